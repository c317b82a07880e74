/*
 * Keeps three tuning values, semitone, cents and fine, in step across a knob, a slider and a value
 * box each, and derives the A4 frequency readout from them. Values enter in two ways: setTuning
 * writes them from outside and stays silent, while a moved knob or slider goes through
 * handleRowValueChange, which stores the value, copies it to the other widget and calls the row's
 * callback. The updating flag separates the two, so that values written by the program are not
 * reported as user changes. The raw values used by the readout change only in setTuning.
 */
#include "panels/Osc1TuningPanel.h"

#include "panels/OscillatorTuning.h"
#include "panels/PanelControls.h"
#include "widgets/LookDrawingHelpers.h"

namespace
{
/** The general form of a value: up to 6 significant digits, no trailing zeros. */
juce::String tuningValueText (double value)
{
    // For example 7.0 gives "7", 12.5 gives "12.5" and -60.0 gives "-60", so whole steps show no
    // decimal point.
    return juce::String::formatted ("%g", value);
}
} // namespace

Osc1TuningPanel::Osc1TuningPanel()
{
    const std::pair<juce::Label*, const char*> captions[] {
        { &semitoneLabel, "SEMITONE" }, { &a4EqualsLabel, "A4 Equals:" }, { &centsLabel, "CENTS" }, { &fineLabel, "FINE" }
    };
    const std::pair<juce::Label*, const char*> captionNames[] {
        { &semitoneLabel, "Semitone Label" }, { &a4EqualsLabel, "A4 Equals Label" }, { &centsLabel, "Cents Label" },
        { &fineLabel, "Fine Label" }, { &semitoneValueBox, "Semitone Value Box" }, { &a4EqualsValueBox, "A4 Equals Value Box" },
        { &centsValueBox, "Cents Value Box" }, { &fineValueBox, "Fine Value Box" }
    };

    for (const auto& [label, name] : captionNames)
        label->setName (name);

    for (const auto& [caption, text] : captions)
        stylePanelCaption (*caption, text, 13.0f);

    for (auto* box : { &semitoneValueBox, &a4EqualsValueBox, &centsValueBox, &fineValueBox })
        stylePanelValueBox (*box, 18.0f);

    // Comes after the loop above so that this smaller font is the last one set on the A4 box.
    a4EqualsValueBox.setFont (LookDrawing::makeFont (14.0f, true));

    // The list type is spelled out because labels of separate roles are handled as plain
    // components here; the later lists need it, as they mix knob, slider and label pointers that
    // have no common deduced type.
    for (auto* component : std::initializer_list<juce::Component*> { &semitoneLabel, &a4EqualsLabel, &centsLabel, &fineLabel,
                                                                      &semitoneValueBox, &a4EqualsValueBox, &centsValueBox, &fineValueBox })
        addAndMakeVisible (component);

    semitoneKnob.setName ("Semitone Knob");
    semitoneSlider.setName ("Semitone Slider");
    centsKnob.setName ("Cents Knob");
    centsSlider.setName ("Cents Slider");
    fineKnob.setName ("Fine Knob");
    fineSlider.setName ("Fine Slider");

    // The limits given here must match the clamps in setTuning: 60 for semitones, 100 for cents
    // and fine.
    setUpRow ({ semitoneKnob, semitoneSlider, semitoneValueBox, semitone, onSemitoneChanged }, "SEMITONE", 60.0);
    setUpRow ({ centsKnob, centsSlider, centsValueBox, cents, onCentsChanged }, "CENTS", 100.0);
    setUpRow ({ fineKnob, fineSlider, fineValueBox, fine, onFineChanged }, "FINE", 100.0);

    // Only the semitone row reports presses.
    for (auto* component : std::initializer_list<juce::Component*> { &semitoneKnob, &semitoneSlider, &semitoneValueBox })
        component->addMouseListener (this, false);
}

// The listeners and looks are detached in the destructor body, while the member widgets still
// exist; the members themselves are destroyed after it.
Osc1TuningPanel::~Osc1TuningPanel()
{
    for (auto* component : std::initializer_list<juce::Component*> { &semitoneKnob, &semitoneSlider, &semitoneValueBox })
        component->removeMouseListener (this);

    // The looks belong to the caller of setKnobLookAndFeel and setSliderLookAndFeel. A JUCE
    // LookAndFeel must not be destroyed while a component still points to it, so each widget lets
    // go here.
    for (auto* widget : std::initializer_list<juce::Slider*> { &semitoneKnob, &semitoneSlider, &centsKnob, &centsSlider, &fineKnob, &fineSlider })
        widget->setLookAndFeel (nullptr);
}

// Row holds only references to members of this panel, so copying it into the lambdas below is
// cheap and stays valid as long as the panel lives. Because the callback is also a reference, a
// function assigned to onCentsChanged after construction is still the one that gets called.
void Osc1TuningPanel::setUpRow (Row row, const juce::String& title, double limit)
{
    addAndMakeVisible (row.knob);
    addAndMakeVisible (row.slider);
    setUpPanelKnob (row.knob, -limit, limit, 1.0);
    setUpPanelRangeWidget (row.slider, -limit, limit, 1.0, juce::Slider::LinearHorizontal);
    // The title is captured by value, since the provider outlives this call and its parameter.
    row.knob.setRangeTitleProvider ([title] { return title; }, &row.slider);

    // Both widgets share one handler with the roles swapped: the first argument is the one that
    // moved, the second the one to bring into line.
    row.knob.onValueChange = [this, row] { handleRowValueChange (row.knob, row.slider, row); };
    row.slider.onValueChange = [this, row] { handleRowValueChange (row.slider, row.knob, row); };
}

//==================================================================================================
void Osc1TuningPanel::setTuning (double newSemitone, double newCents, double newFine, int newRawSemitone, int newRawCents,
                                 int newRawFine)
{
    // A change handler that runs while this scope is open finds updating set and does not call its
    // callback. The setter restores the former value on leaving.
    const juce::ScopedValueSetter<bool> scope (updating, true);

    // Out-of-range input is pulled to the nearest limit, not rejected: a semitone of 72 becomes
    // 60, and a raw value of 5000 becomes 4095.
    semitone = juce::jlimit (-60.0, 60.0, newSemitone);
    cents = juce::jlimit (-100.0, 100.0, newCents);
    fine = juce::jlimit (-100.0, 100.0, newFine);
    rawSemitone = juce::jlimit (0, 4095, newRawSemitone);
    rawCents = juce::jlimit (0, 4095, newRawCents);
    rawFine = juce::jlimit (0, 4095, newRawFine);

    for (auto [knob, slider, value] : { std::tuple<juce::Slider*, juce::Slider*, double> { &semitoneKnob, &semitoneSlider, semitone },
                                        std::tuple<juce::Slider*, juce::Slider*, double> { &centsKnob, &centsSlider, cents },
                                        std::tuple<juce::Slider*, juce::Slider*, double> { &fineKnob, &fineSlider, fine } })
    {
        knob->setValue (value, juce::dontSendNotification);
        slider->setValue (value, juce::dontSendNotification);
    }

    // Both refreshes read the members, so they must follow the assignments above.
    refreshValueBoxes();
    refreshA4Readout();
}

void Osc1TuningPanel::handleRowValueChange (juce::Slider& changed, juce::Slider& twin, Row row)
{
    // row.value refers to the semitone, cents or fine member, so this line updates the panel's own
    // state before anything reads it.
    row.value = changed.getValue();

    {
        // This inner block ends before the test of updating below. If the flag were still set
        // there by this scope, no user change would ever be reported.
        const juce::ScopedValueSetter<bool> scope (updating, true);
        twin.setValue (row.value, juce::dontSendNotification);
    }

    row.valueBox.setText (tuningValueText (row.value), juce::dontSendNotification);

    // True for a user's move, false when the change happens inside setTuning. An unassigned
    // callback is simply skipped.
    if (! updating && row.callback != nullptr)
        row.callback (row.value);

    // Runs after the callback, so if the callback calls setTuning with new raw values, the readout
    // already uses them.
    refreshA4Readout();
}

void Osc1TuningPanel::refreshValueBoxes()
{
    semitoneValueBox.setText (tuningValueText (semitone), juce::dontSendNotification);
    centsValueBox.setText (tuningValueText (cents), juce::dontSendNotification);
    fineValueBox.setText (tuningValueText (fine), juce::dontSendNotification);
}

void Osc1TuningPanel::refreshA4Readout()
{
    const auto tuning = computeOscillatorTuning (rawSemitone, rawCents, rawFine, semitone, cents, fine);
    // Two fixed decimals, unlike the other boxes: 440 shows as "440.00 Hz".
    a4EqualsValueBox.setText (juce::String (tuning.hz, 2) + " Hz", juce::dontSendNotification);
}

//==================================================================================================
void Osc1TuningPanel::setKnobLookAndFeel (juce::LookAndFeel& look)
{
    for (auto* knob : { &semitoneKnob, &centsKnob, &fineKnob })
        setLookAndFeelIfChanged (*knob, look);
}

void Osc1TuningPanel::setSliderLookAndFeel (juce::LookAndFeel& look)
{
    for (auto* slider : { &semitoneSlider, &centsSlider, &fineSlider })
        setLookAndFeelIfChanged (*slider, look);
}

void Osc1TuningPanel::mouseDown (const juce::MouseEvent& event)
{
    // Presses on the panel's own background arrive here too, with the panel as eventComponent; the
    // comparison drops them.
    const auto* source = event.eventComponent;
    const auto onSemitoneRow = source == &semitoneKnob || source == &semitoneSlider || source == &semitoneValueBox;

    if (onSemitoneRow && onSemitoneRowClicked != nullptr)
        onSemitoneRowClicked (event);
}

void Osc1TuningPanel::resized()
{
    auto area = getLocalBounds();

    // Top band: the semitone knob, its slider, value box and the A4 readout.
    auto top = area.removeFromTop (juce::jmin (area.getHeight(), 70));
    const auto knobColumn = top.removeFromLeft (juce::jmin (top.getWidth(), 78));
    const auto knob = centredIn (knobColumn, 62, 62).translated (0, -3);
    semitoneKnob.setBounds (knob);
    semitoneLabel.setBounds (knob.getX() - 12, knob.getY() + 61, 86, 16);

    top.removeFromLeft (juce::jmin (top.getWidth(), 1));
    // The 162 pixels are 54 for the value box, 8 for a gap and 100 for the A4 box.
    auto block = top.removeFromRight (juce::jmin (top.getWidth(), 162));
    semitoneValueBox.setBounds (centredIn (block.removeFromLeft (juce::jmin (block.getWidth(), 54)), 54, 26));
    block.removeFromLeft (juce::jmin (block.getWidth(), 8));
    const auto a4Box = centredIn (block, 100, 26);
    a4EqualsValueBox.setBounds (a4Box);
    a4EqualsLabel.setBounds (a4Box.getX() - 8, a4Box.getY() - 18, 116, 16);

    top.removeFromRight (juce::jmin (top.getWidth(), 5));
    // The slider takes what the fixed parts leave. In a panel 400 wide that is 400 - 78 - 1 - 162
    // - 5 = 154 pixels.
    semitoneSlider.setBounds (top.getX(), knob.getY(), top.getWidth(), 62);

    // Bottom band: cents on the left, fine on the right.
    auto bottom = area.removeFromTop (juce::jmin (area.getHeight(), 50));
    // Stored before the band is cut up, because both rows are placed against the full band.
    const auto bandTop = bottom.getY();
    const auto bandHeight = bottom.getHeight();
    // With a width of 400 each half gets 195 pixels around a gap of 10; with 401 the left half
    // stays at 195 and the right one gets the odd pixel.
    const auto left = bottom.removeFromLeft ((bottom.getWidth() - 10) / 2);
    bottom.removeFromLeft (juce::jmin (bottom.getWidth(), 10));

    const auto layoutRow = [bandTop, bandHeight] (juce::Rectangle<int> half, juce::Slider& rowKnob, juce::Label& caption,
                                                  juce::Slider& slider, juce::Label& valueBox)
    {
        // The strips are cut from a copy of the half: knob column from the left, box and gap from
        // the right. A half of 195 leaves 195 - 40 - 54 - 4 = 97 pixels for the slider.
        const auto column = half.removeFromLeft (juce::jmin (half.getWidth(), 40));
        const auto knobBounds = juce::Rectangle<int> (column.getX() + (column.getWidth() - 28) / 2,
                                                      bandTop + (bandHeight - 28) / 2 - 2, 28, 28);
        rowKnob.setBounds (knobBounds);
        caption.setBounds (knobBounds.getX() - 10, knobBounds.getY() + 27, 48, 16);

        const auto boxStrip = half.removeFromRight (juce::jmin (half.getWidth(), 54));
        valueBox.setBounds (boxStrip.getX() + (boxStrip.getWidth() - 54) / 2, bandTop + (bandHeight - 26) / 2, 54, 26);

        half.removeFromRight (juce::jmin (half.getWidth(), 4));
        slider.setBounds (half.getX(), knobBounds.getY(), half.getWidth(), 28);
    };

    layoutRow (left, centsKnob, centsLabel, centsSlider, centsValueBox);
    layoutRow (bottom, fineKnob, fineLabel, fineSlider, fineValueBox);
}
