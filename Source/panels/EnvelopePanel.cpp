/*
 * Builds the envelope editor and keeps its widgets, two playback displays, LEDs and stored values
 * in step for three envelopes, one shown at a time. Values of the three live in editStates, and
 * the widgets hold those of shownEnvelope. A user's move goes from the widget to its handler, into
 * the shown state, on to the value boxes and displays, and out through a callback. Values from the
 * program go into editStates first, and applyEditState then writes them to the widgets. The shared
 * `updating` flag is set during such writes so that handlers do not report them as the user's.
 * Refreshes read the widgets, so the widgets must be written first.
 */
#include "panels/EnvelopePanel.h"

#include "device/MeasuredCurves.h"
#include "editor/ComponentPropertyKeys.h"
#include "panels/PanelControls.h"
#include "panels/PanelWidgetHelpers.h"
#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"

#include <cmath>
#include <vector>

namespace
{
constexpr float captionFontHeight = 11.5f;
// Times are held as raw knob values up to this limit. envelopeTimeUnits turns them into the
// envelope-time units used by the displays, of which one is 2 ms.
constexpr double maximumTimeRaw = 4095.0;

/** Default curves of ENV 1..3, rows 0..6. */
constexpr int defaultCurves[3][7] { { 3, 0, 2, 5, 0, 0, 5 }, { 3, 6, 5, 0, 0, 5, 4 }, { 4, 4, 2, 6, 0, 0, 4 } };
const char* const graphTitles[] { "ENV 1 (PITCH)", "ENV 2 (FILTER)", "ENV 3 (AMP)" };
// The names handed to the displays, one for each stage. The rows have titles of their own, such as
// "D2 / SUS", because a row can edit values of two stages.
const char* const shortNames[] { "DELAY", "ATTACK", "D1", "D2", "SUSTAIN", "R1", "R2" };
const char* const curveCaptions[] { "SMOOTH CURVE", "ATTACK CURVE", "D1 CURVE", "D2 CURVE", "", "R1 CURVE", "R2 CURVE" };
const char* const amountCaptions[] { "KEY TRACK", "LEVEL TRACK", "VELOCITY MOD", "RELEASE MOD" };

constexpr int attackRow = 1;
// Row 3 edits Decay 2's time and also the sustain level. Row 4 stands for the sustain stage in the
// stage arrays but has no controls to show.
constexpr int sustainLevelRow = 3;
constexpr int sustainRow = 4;
// Rows 0 and 6 have no ordinary level, and their level widgets are used for something else: a
// smoothing time in row 0 and the R2 offset in row 6.
constexpr int smoothRow = 0;
constexpr int offsetRow = 6;
constexpr int env3 = 2;

/** Within this distance of the centre the R2 OFFSET is 0. */
constexpr double offsetDeadZone = 5.0;

/** The centre of the time knobs' travel for each response; LINEAR has none. */
double timeKnobCentre (int responsiveness)
{
    // Half of the knob's travel lies below this value. With the full range reaching 4095, a centre
    // of 128 gives short times far more room than 512 does.
    return responsiveness == 2 ? 512.0 : 128.0;
}

/** Takes up to n from one side; a negative n gives the space back (the next block overlaps). */
juce::Rectangle<int> takeLeft (juce::Rectangle<int>& area, int n)
{
    // A negative n moves the area's left edge outwards while its right edge stays: -6 turns a left
    // edge at 100 into 94. The rectangle returned then is empty, and callers ignore it.
    if (n < 0)
    {
        area.setLeft (area.getX() + n);
        return { area.getX(), area.getY(), 0, area.getHeight() };
    }

    return area.removeFromLeft (juce::jmin (n, area.getWidth()));
}

juce::Rectangle<int> takeRight (juce::Rectangle<int>& area, int n)
{
    // The mirror image of takeLeft: with n = -6 a right edge at 500 becomes 506, so the next block
    // taken from the right overlaps the previous one by 6.
    if (n < 0)
    {
        area.setRight (area.getRight() - n);
        return { area.getRight(), area.getY(), 0, area.getHeight() };
    }

    return area.removeFromRight (juce::jmin (n, area.getWidth()));
}

juce::Rectangle<int> takeTop (juce::Rectangle<int>& area, int n)
{
    // Unlike the sideways versions this never gives space back. When the panel is too low, the
    // later blocks come out shorter and finally with no height.
    return area.removeFromTop (juce::jlimit (0, juce::jmax (0, area.getHeight()), n));
}

int centredY (juce::Rectangle<int> band, int height)
{
    // A 28-high box in a 40-high band starts 6 down. Something taller than its band sticks out
    // above and below.
    return band.getY() + (band.getHeight() - height) / 2;
}

/** A caption and a drop-down in a block: the caption at its offset, the box at boxOffset, or
    centred on the space after that offset when the block is too narrow for it. */
void placeCaptionAndBox (juce::Rectangle<int> block, juce::Label& caption, int captionOffset, int captionWidth,
                         juce::ComboBox& box, int boxOffset, int boxWidth)
{
    caption.setBounds (block.getX() + captionOffset, block.getY(), captionWidth, block.getHeight());

    const auto space = block.getRight() - (block.getX() + boxOffset);
    // The box never shrinks. In a block 110 wide with the box at 52 there are 58 left for a width
    // of 92, so it moves 17 to the left and overhangs on both sides.
    const auto x = block.getX() + boxOffset + (space >= boxWidth ? 0 : (space - boxWidth) / 2);
    box.setBounds (x, centredY (block, 28), boxWidth, 28);
}

void addItems (juce::ComboBox& box, const juce::StringArray& texts, int selectedId)
{
    // Item IDs start at 1 because a ComboBox uses 0 for "nothing selected". An ID is therefore one
    // more than the position in the list, and the stored states hold IDs.
    for (int i = 0; i < texts.size(); ++i)
        box.addItem (texts[i], i + 1);

    box.setSelectedId (selectedId, juce::dontSendNotification);
}

void applyDropdownEnabled (juce::ComboBox& box, bool enabled)
{
    applyDropdownPalette (box, enabled);
    // Full opacity leaves it to the palette to show whether the box is enabled.
    box.setAlpha (1.0f);
}

void setLook (juce::Component& component, juce::LookAndFeel* look)
{
    panelwidgets::setLookIfDifferent (component, look);
}

int selectedIdOr (const juce::ComboBox& box, int fallback)
{
    // 0 means that no item is selected, which must not get into a stored state.
    const auto id = box.getSelectedId();
    return id != 0 ? id : fallback;
}
} // namespace

//==============================================================================================
double clampEnvelopeTimeRaw (double value, bool allowZero)
{
    // Written as a negated comparison so that NaN also ends up here and counts as off.
    if (allowZero && ! (value > 0.0001))
        return 0.0;

    // With zero not allowed, NaN and infinity become 1. The lower limit comes after the rounding,
    // so 0.3 gives 1 and not 0, and 5000 gives 4095.
    return juce::jlimit (1.0, maximumTimeRaw, std::round (std::isfinite (value) ? value : 1.0));
}

double envelopeTimeUnits (double value, bool allowZero)
{
    const auto raw = clampEnvelopeTimeRaw (value, allowZero);

    // A time that is off has to stay 0; the limit below would turn it into 1 unit.
    if (raw <= 0.0)
        return 0.0;

    return juce::jlimit (1.0, 65535.0, envelopeTimeToDisplay (static_cast<int> (raw)));
}

juce::String formatEnvelopeTimeRaw (double value, bool allowZero)
{
    if (allowZero && ! (value > 0.0001))
        return "OFF";

    // One unit is 0.002 s, so 250 units read "500 ms" and 750 read "1.50 s". OFF has been dealt
    // with above, hence the false.
    const auto seconds = envelopeTimeUnits (value, false) * 0.002;

    if (seconds < 1.0)
        return juce::String (juce::roundToInt (seconds * 1000.0)) + " ms";

    return juce::String (seconds, 2) + " s";
}

juce::String envelopeKeyBaseName (int note)
{
    static const char* const names[] { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    const auto n = juce::jlimit (0, 127, note);
    // Note 60 gives 60 / 12 - 1 = 4, so "C4". Notes 0 to 11 fall in octave -1 and get a space
    // before the minus sign, as in "C -1".
    const auto octave = n / 12 - 1;
    return juce::String (names[n % 12]) + (octave < 0 ? " " : "") + juce::String (octave);
}

//==============================================================================================
struct EnvelopePanel::RowSpec
{
    const char* name;
    // The flags decide which of a row's widgets show and which values setEnvelopeValues accepts
    // for it. timeAllowsZero lets the time be switched off.
    bool hasTime, hasLevel, hasCurve, timeAllowsZero;
    // The time is a raw knob value, not seconds or milliseconds; the level is a percentage.
    double time, level;
};

// The order matters: the rows are built before makeSmoothRow and makeOffsetRow change two of them,
// the states are seeded from the finished widgets, and the refreshes come last because they read
// widgets and states that must already be filled in.
EnvelopePanel::EnvelopePanel()
{
    for (auto* component : std::initializer_list<juce::Component*> { &graph, &loopDisplay, &polarityCaption, &polarityBox,
                                                                     &triggerButton, &testCaption, &testButton, &retriggerButton,
                                                                     &loopStartCaption, &loopStartBox, &loopEndCaption, &loopEndBox })
        addAndMakeVisible (component);

    for (int slot = 0; slot < 3; ++slot)
    {
        auto& button = modButtons[static_cast<size_t> (slot)];
        auto& caption = modCaptions[static_cast<size_t> (slot)];
        auto& led = modLeds[static_cast<size_t> (slot)];
        addAndMakeVisible (button);
        addAndMakeVisible (caption);
        addAndMakeVisible (led);
        button.setButtonText ({});
        stylePanelCaption (caption, "MOD " + juce::String (slot + 1), captionFontHeight, juce::Justification::centredLeft);
        led.setImagePlacement (juce::RectanglePlacement::stretchToFit);
        led.setImage (ledLook.ledOffImage);
        // The slot is fixed when the button is built, but shownEnvelope is read at the click, so
        // the same three buttons serve whichever envelope is on show.
        button.onClick = [this, slot]
        {
            if (onModAssignClicked != nullptr)
                onModAssignClicked (shownEnvelope, slot);
        };
    }

    for (auto* component : std::initializer_list<juce::Component*> { &loopCountCaption, &loopCountBox, &loopTypeCaption, &loopTypeBox })
        addAndMakeVisible (component);

    for (auto* box : { &polarityBox, &loopStartBox, &loopEndBox, &loopCountBox, &loopTypeBox, &resetBox, &keyBaseBox })
        applyDropdownEnabled (*box, true);

    stylePanelCaption (polarityCaption, "POLAR", captionFontHeight, juce::Justification::centredRight);
    stylePanelCaption (testCaption, "TEST", captionFontHeight);
    // The column is only as wide as the button: the caption squeezes rather than truncates.
    testCaption.setMinimumHorizontalScale (0.5f);
    stylePanelCaption (loopStartCaption, "LOOP\nSTART", captionFontHeight);
    stylePanelCaption (loopEndCaption, "END", captionFontHeight, juce::Justification::centredRight);
    stylePanelCaption (loopCountCaption, "COUNT", captionFontHeight, juce::Justification::centredRight);
    stylePanelCaption (loopTypeCaption, "LOOP\nTYPE", captionFontHeight);

    addItems (polarityBox, { "POSITIVE", "NEGATIVE" }, 1);
    polarityBox.onChange = [this] { polarityChanged(); };

    for (auto* button : { &triggerButton, &retriggerButton })
    {
        button->setColour (juce::TextButton::buttonColourId, juce::Colour (0xff17457d));
        button->setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    }

    triggerButton.setButtonText ("TRIGGER");
    triggerButton.onClick = [this] { if (onTriggerClicked != nullptr) onTriggerClicked(); };
    testButton.setButtonText ({});
    // A state change and not a click, because the gate needs both the press and the release.
    testButton.onStateChange = [this] { testButtonChanged(); };
    retriggerButton.setButtonText ("RE-TRIGGER");
    retriggerButton.onClick = [this] { if (onRetriggerClicked != nullptr) onRetriggerClicked(); };

    // Here ID n stands for stage n - 1, from DELAY = 0 to SUSTAIN = 4. loopStartStage does the
    // conversion.
    addItems (loopStartBox, { "DELAY", "ATTACK", "DECAY 1", "DECAY 2", "SUSTAIN" }, 1);
    loopStartBox.onChange = [this] { loopStartChanged(); };
    // This list begins at ATTACK, so the ID equals the stage number: 4, the initial choice, is
    // SUSTAIN.
    addItems (loopEndBox, { "ATTACK", "DECAY 1", "DECAY 2", "SUSTAIN", "RELEASE 1", "RELEASE 2" }, 4);
    loopEndBox.onChange = [this] { loopEndChanged(); };

    // The three words take IDs 1 to 3 and the numbers follow, so a count of n has ID n + 3 and the
    // last one, 240, has 243. setEnvelopeValues limits the count to that.
    juce::StringArray counts { "OFF", "SUSTAIN", "INFINITE" };

    for (int n = 1; n <= 240; ++n)
        counts.add (juce::String (n));

    addItems (loopCountBox, counts, 1);
    loopCountBox.onChange = [this] { loopCountChanged(); };
    addItems (loopTypeBox, { "FORWARD", "REVERSE", "ROCK N' ROLL" }, 1);
    loopTypeBox.onChange = [this] { loopTypeChanged(); };

    addAndMakeVisible (header);
    addAndMakeVisible (userPresetsButton);
    userPresetsButton.getProperties().set (PropertyKeys::a6LayoutExcludeFromLegacyOrder, true);
    userPresetsButton.setButtonText ({});
    userPresetsButton.setName ("Dynamics User Presets");
    userPresetsButton.setTooltip ("OPEN DYNAMICS USER PRESETS");
    userPresetsButton.onClick = [this] { if (onUserPresetsClicked != nullptr) onUserPresetsClicked(); };

    for (auto* component : std::initializer_list<juce::Component*> { &resetCaption, &resetBox, &keyBaseCaption, &keyBaseBox,
                                                                     &sustainPedalCaption, &sustainPedalButton, &sustainPedalLed })
        addAndMakeVisible (component);

    stylePanelCaption (resetCaption, "RESET", captionFontHeight, juce::Justification::centredRight);
    stylePanelCaption (keyBaseCaption, "KEY BASE:", captionFontHeight, juce::Justification::centredRight);
    stylePanelCaption (sustainPedalCaption, "SUSTAIN\nPEDAL", captionFontHeight);
    sustainPedalButton.setButtonText ({});
    sustainPedalLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    sustainPedalLed.setImage (ledLook.ledOffImage);
    sustainPedalButton.onClick = [this] { sustainPedalClicked(); };

    addItems (resetBox, { "NORMAL", "LEGATO", "REASSIGN", "ANALOG" }, 1);
    resetBox.onChange = [this] { resetChanged(); };

    juce::StringArray notes;

    for (int note = 0; note < 128; ++note)
        notes.add (envelopeKeyBaseName (note));

    // ID 61 is note 60, shown as C4.
    addItems (keyBaseBox, notes, 61);
    keyBaseBox.onChange = [this] { keyBaseChanged(); };

    for (int index = 0; index < 4; ++index)
        buildAmountGroup (index, amountCaptions[index]);

    // Velocity and release modulation have a knob and a value box but no slider. layoutBottomArea
    // reads showSlider to place the box beside the knob.
    for (auto index : { 2, 3 })
    {
        auto& group = amountGroups[static_cast<size_t> (index)];
        group.showSlider = false;
        group.slider.setVisible (false);
    }

    addAndMakeVisible (loopCaption);
    stylePanelCaption (loopCaption, "LOOP", captionFontHeight);

    // In each entry the four flags stand for time, level, curve and zero time allowed, followed by
    // the starting time and level. R2 has no level of its own because it always ends at 0.
    static const RowSpec specs[rowCount] {
        { "DELAY", true, false, false, true, 18.0, 1.0 },     { "ATTACK", true, true, true, false, 45.0, 100.0 },
        { "D1 / D2", true, true, true, true, 38.0, 70.0 },    { "D2 / SUS", true, true, true, true, 24.0, 45.0 },
        { "SUSTAIN", false, false, false, true, 0.0, 0.0 },   { "R1", true, true, true, true, 38.0, 18.0 },
        { "R2", true, false, true, false, 44.0, 0.0 },
    };

    for (int row = 0; row < rowCount; ++row)
        buildStageRow (row, specs[row]);

    // These two have to follow buildStageRow, which gives every row percentage levels and a level
    // title that they replace.
    makeSmoothRow();
    makeOffsetRow();

    for (int row = 0; row < rowCount; ++row)
        if (row != sustainRow)
            buildCurveCaption (row, curveCaptions[row]);

    // Copies what the widgets now hold into the three states, so it comes after the last value set
    // above.
    seedEditStates();
    refreshValueBoxes();
    updateGraphTitle();
    updateSmoothControlsEnabled();
    updatePolarityLock();
    enableLoopControls();
    updateLoopEndChoices();
    refreshStageLeds();
    refreshEnvelopeModel();
}

EnvelopePanel::~EnvelopePanel() = default;

//==============================================================================================
// Building

void EnvelopePanel::applyTimeRange (juce::Slider& widget, double minimum) const
{
    // Without an interval the knob moves smoothly between whole raw values; clampEnvelopeTimeRaw
    // does the rounding when a time is used or reported.
    juce::NormalisableRange<double> range (minimum, maximumTimeRaw);

    // Response 1 is linear and needs nothing more, as a fresh range has no skew. This also makes
    // switching back to linear work.
    if (timeResponsiveness != 1)
        range.setSkewForCentre (timeKnobCentre (timeResponsiveness));

    widget.setNormalisableRange (range);
}

void EnvelopePanel::setUpTimeConverters (A6CustomRangeSlider& knob, bool allowZero)
{
    // The first function turns a raw value into seconds for display and the second turns typed
    // seconds back into a raw value. Both treat 0 as off when the row allows it.
    knob.setValueTextConverters (
        [allowZero] (double raw)
        {
            if (allowZero && raw <= 0.0001)
                return 0.0;

            return envelopeTimeToDisplay (juce::jlimit (0, 4095, juce::roundToInt (raw))) * 0.002;
        },
        [allowZero] (double seconds)
        {
            if (allowZero && seconds <= 0.0001)
                return 0.0;

            // Raised to at least one unit of 2 ms, so typing 0 into a time that cannot be off
            // gives the shortest time.
            return static_cast<double> (envelopeTimeFromDisplay (juce::jmax (seconds, 0.002) / 0.002));
        },
        "SECONDS");
}

// Every row gets the full set of widgets, and the flags only decide which are visible. Other code
// can therefore loop over all rows and read any knob without checking that it exists.
void EnvelopePanel::buildStageRow (int index, const RowSpec& spec)
{
    auto& row = rows[static_cast<size_t> (index)];
    row.hasTime = spec.hasTime;
    row.hasLevel = spec.hasLevel;
    row.hasCurve = spec.hasCurve;
    row.timeAllowsZero = spec.timeAllowsZero;

    addAndMakeVisible (row.led);
    row.led.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    row.led.setImage (ledLook.ledOffImage);

    for (auto* label : { &row.nameLabel, &row.timeCaption, &row.levelCaption })
        addAndMakeVisible (label);

    const juce::String name (spec.name);
    stylePanelCaption (row.nameLabel, name, captionFontHeight);
    stylePanelCaption (row.timeCaption, "TIME", captionFontHeight);
    stylePanelCaption (row.levelCaption, "LEVEL", captionFontHeight);
    row.nameLabel.setJustificationType (juce::Justification::centredLeft);
    row.nameLabel.setFont (LookDrawing::makeFont (14.0f, true));

    for (auto* widget : std::initializer_list<juce::Component*> { &row.timeKnob, &row.timeSlider, &row.levelKnob, &row.levelSlider })
        addAndMakeVisible (widget);

    const auto timeMinimum = row.timeAllowsZero ? 0.0 : 1.0;
    setUpPanelKnob (row.timeKnob, timeMinimum, maximumTimeRaw, 0.0);
    setUpPanelRangeWidget (row.timeSlider, timeMinimum, maximumTimeRaw, 0.0, juce::Slider::LinearHorizontal);
    // Applied after the general set-up, so that the range with the chosen response is the one that
    // stays.
    applyTimeRange (row.timeKnob, timeMinimum);
    applyTimeRange (row.timeSlider, timeMinimum);
    setUpPanelKnob (row.levelKnob, -100.0, 100.0, 0.01);
    setUpPanelRangeWidget (row.levelSlider, -100.0, 100.0, 0.01, juce::Slider::LinearHorizontal);

    row.timeKnob.setRangeTitleProvider ([name] { return name + " TIME"; }, &row.timeSlider);
    setUpTimeConverters (row.timeKnob, row.timeAllowsZero);
    row.levelKnob.setRangeTitleProvider ([name] { return name + " LEVEL"; }, &row.levelSlider);

    // Set after the ranges, because a Slider limits a value to the range it has at that moment.
    row.timeKnob.setValue (spec.time, juce::dontSendNotification);
    row.timeSlider.setValue (spec.time, juce::dontSendNotification);
    row.levelKnob.setValue (spec.level, juce::dontSendNotification);
    row.levelSlider.setValue (spec.level, juce::dontSendNotification);

    // Added hidden; the row's flags decide on visibility just below.
    addChildComponent (row.timeValueBox);
    addChildComponent (row.levelValueBox);
    addChildComponent (row.curveDisplay);
    applyValueBoxPalette (row.timeValueBox, true);
    applyValueBoxPalette (row.levelValueBox, true);

    for (auto* component : std::initializer_list<juce::Component*> { &row.timeCaption, &row.timeKnob, &row.timeSlider, &row.timeValueBox })
        component->setVisible (row.hasTime);

    for (auto* component : std::initializer_list<juce::Component*> { &row.levelCaption, &row.levelKnob, &row.levelSlider, &row.levelValueBox })
        component->setVisible (row.hasLevel);

    // The DELAY row gets its smooth-time flag only later, in makeSmoothRow, which shows that row's
    // curve itself.
    const auto showsCurve = row.hasCurve || row.levelIsSmoothTime;
    row.curveDisplay.setVisible (showsCurve);
    row.curveDisplay.setClickable (showsCurve);

    // Knob and slider are two views of one value. Each passes itself first as the one that moved
    // and its partner second, so one handler can bring the partner along.
    row.timeKnob.onValueChange = [this, index] { auto& r = rows[static_cast<size_t> (index)]; timeMoved (index, r.timeKnob, r.timeSlider); };
    row.timeSlider.onValueChange = [this, index] { auto& r = rows[static_cast<size_t> (index)]; timeMoved (index, r.timeSlider, r.timeKnob); };
    row.levelKnob.onValueChange = [this, index] { auto& r = rows[static_cast<size_t> (index)]; levelMoved (index, r.levelKnob, r.levelSlider); };
    row.levelSlider.onValueChange = [this, index] { auto& r = rows[static_cast<size_t> (index)]; levelMoved (index, r.levelSlider, r.levelKnob); };
    row.curveDisplay.onClick = [this, index] { curveClicked (index); };
    row.curveDisplay.onCurveChanged = [this, index] (EnvelopeCurveDisplay::Curve curve) { curveChanged (index, curve); };

    // Dragging a time shows its stage in the graph; dragging a level marks the point it sets.
    if (row.hasTime)
    {
        for (auto* widget : std::initializer_list<juce::Slider*> { &row.timeKnob, &row.timeSlider })
        {
            widget->onDragStart = [this, index] { graph.setHighlightedStage (index); };
            widget->onDragEnd = [this] { graph.clearHighlights(); };
        }
    }

    // Gives the graph point that a row's level sets. A stage ends at the point after it, so ATTACK
    // (row 1) sets point 2 and D2 / SUS (row 3) sets point 4, where sustain begins. -1 marks rows
    // without such a point.
    static constexpr int pointOfRow[rowCount] { -1, 2, 3, 4, -1, 6, -1 };

    if (row.hasLevel && pointOfRow[index] >= 0)
    {
        for (auto* widget : std::initializer_list<juce::Slider*> { &row.levelKnob, &row.levelSlider })
        {
            widget->onDragStart = [this, index] { graph.setHighlightedPoint (pointOfRow[index]); };
            widget->onDragEnd = [this] { graph.clearHighlights(); };
        }
    }
}

// Turns the DELAY row's unused level widgets into a time control for the loop's return jump, which
// pushLoopSettingsToDisplays hands to the displays.
void EnvelopePanel::makeSmoothRow()
{
    auto& row = rows[smoothRow];
    row.levelIsSmoothTime = true;
    // Replaces the range of -100..100 with raw times. The minimum is 1 because this time cannot be
    // switched off, which is also why the converters get false.
    setUpPanelKnob (row.levelKnob, 1.0, maximumTimeRaw, 0.0);
    setUpPanelRangeWidget (row.levelSlider, 1.0, maximumTimeRaw, 0.0, juce::Slider::LinearHorizontal);
    applyTimeRange (row.levelKnob, 1.0);
    applyTimeRange (row.levelSlider, 1.0);
    row.levelKnob.setRangeTitleProvider ([] { return juce::String ("DELAY SMOOTH"); }, &row.levelSlider);
    setUpTimeConverters (row.levelKnob, false);
    row.levelKnob.setValue (1.0, juce::dontSendNotification);
    row.levelSlider.setValue (1.0, juce::dontSendNotification);
    row.curveDisplay.setVisible (true);
    row.curveDisplay.setClickable (true);
}

// The R2 row keeps the percentage range from buildStageRow and only needs a new title and a start
// at 0. Its widgets are hidden until layoutStageRow sees the flag and shows them.
void EnvelopePanel::makeOffsetRow()
{
    auto& row = rows[offsetRow];
    row.levelIsOffset = true;
    row.levelKnob.setRangeTitleProvider ([] { return juce::String ("R2 OFFSET"); }, &row.levelSlider);
    row.levelKnob.setValue (0.0, juce::dontSendNotification);
    row.levelSlider.setValue (0.0, juce::dontSendNotification);
}

void EnvelopePanel::buildCurveCaption (int index, const juce::String& text)
{
    auto& caption = rows[static_cast<size_t> (index)].curveCaption;
    addAndMakeVisible (caption);
    stylePanelCaption (caption, text, 8.8f);
    // Clicks pass through the caption to whatever lies beneath it.
    caption.setInterceptsMouseClicks (false, false);
}

void EnvelopePanel::buildAmountGroup (int index, const juce::String& caption)
{
    KnobControlGroup::Setup setup;
    setup.captionText = caption;
    setup.captionFontHeight = captionFontHeight;
    setup.minimum = -100.0;
    setup.maximum = 100.0;
    setup.interval = 0.01;
    setup.decimals = 2;

    KnobControlGroup::Handlers handlers;
    // The groups get the address of the panel's own flag, so one guard covers them and the stage
    // rows alike.
    handlers.updating = &updating;
    handlers.guardsHandlers = true;
    // Looks up the shown state at the moment of the change, so the value goes to the envelope on
    // show then and not to the one shown when the group was built.
    handlers.store = [this, index] (double value) { shownState().amounts[static_cast<size_t> (index)] = value; };
    handlers.report = [this, index] (double value)
    {
        if (onAmountChanged != nullptr)
            onAmountChanged (index, value);
    };

    amountGroups[static_cast<size_t> (index)].setUp (*this, setup, std::move (handlers));
}

//==============================================================================================
// Handlers

EnvelopeEditState& EnvelopePanel::shownState() noexcept
{
    // Relies on shownEnvelope staying within 0..2; selectEnvelope limits it before storing it.
    return editStates[static_cast<size_t> (shownEnvelope)];
}

void EnvelopePanel::timeMoved (int index, juce::Slider& moved, juce::Slider& other)
{
    // Stops a change made by the panel itself, or in answer to a callback below, from being
    // handled as a new move.
    if (updating)
        return;

    clearStageSelection();
    // Stays set until the method returns, so the callback at the end also runs under it: a
    // listener that writes values back does not start another round.
    const juce::ScopedValueSetter<bool> guard (updating, true);
    auto& row = rows[static_cast<size_t> (index)];
    const auto value = moved.getValue();

    // Has to come before the refreshes. They read the time knob, which still holds the old value
    // when it was the slider that moved.
    other.setValue (value, juce::dontSendNotification);
    shownState().stages[static_cast<size_t> (index)].time = value;
    refreshValueBoxes();
    refreshEnvelopeModel();

    // The state keeps the exact widget position, while the listener gets the whole raw value: 45.4
    // is stored and 45 is reported.
    if (onStageTimeChanged != nullptr)
        onStageTimeChanged (index, clampEnvelopeTimeRaw (value, row.timeAllowsZero));
}

void EnvelopePanel::levelMoved (int index, juce::Slider& moved, juce::Slider& other)
{
    if (updating)
        return;

    clearStageSelection();
    const juce::ScopedValueSetter<bool> guard (updating, true);
    auto& row = rows[static_cast<size_t> (index)];
    auto value = moved.getValue();

    // The offset finds its centre.
    if (row.levelIsOffset && std::abs (value) <= offsetDeadZone)
    {
        value = 0.0;
        // Written back to the widget that moved as well, so dragging the offset to 3.2 shows and
        // stores 0 on knob and slider.
        moved.setValue (value, juce::dontSendNotification);
    }

    other.setValue (value, juce::dontSendNotification);
    shownState().stages[static_cast<size_t> (index)].level = value;
    refreshValueBoxes();
    refreshEnvelopeModel();

    // In the DELAY row this is a smoothing time and goes out as a whole raw value from 1 to 4095.
    // In the other rows it is a percentage and goes out unrounded.
    if (onStageLevelChanged != nullptr)
        onStageLevelChanged (index, row.levelIsSmoothTime ? juce::jlimit (1.0, maximumTimeRaw, std::round (value)) : value);
}

void EnvelopePanel::curveClicked (int index)
{
    auto& display = rows[static_cast<size_t> (index)].curveDisplay;

    // The first click on a curve only selects its stage; further clicks on the selected one step
    // through the nine shapes, with 8 followed by 0.
    if (index == selectedStage)
    {
        // A curve that came in outside 0..8 counts as LINEAR, so stepping never leaves the nine.
        const auto current = static_cast<int> (display.getCurve());
        const auto next = static_cast<EnvelopeCurveDisplay::Curve> (((current >= 0 && current <= 8 ? current : 0) + 1) % 9);
        display.setCurve (next);

        // Goes through the display's own callback, so a step made by clicking is stored and
        // reported by curveChanged like other curve changes.
        if (display.onCurveChanged != nullptr)
            display.onCurveChanged (next);

        return;
    }

    selectStage (index);

    if (! updating && onStageSelected != nullptr)
        onStageSelected (index);
}

// Storing and redrawing happen even while `updating` is set; only the two reports are held back. A
// changed curve also reports its stage as selected, after the curve itself.
void EnvelopePanel::curveChanged (int index, EnvelopeCurveDisplay::Curve curve)
{
    shownState().stages[static_cast<size_t> (index)].curve = static_cast<int> (curve);
    refreshEnvelopeModel();

    if (! updating && onStageCurveChanged != nullptr)
        onStageCurveChanged (index, curve);

    if (! updating && onStageSelected != nullptr)
        onStageSelected (index);
}

void EnvelopePanel::testButtonChanged()
{
    // A momentary gate: the displays play the held envelope while TEST is down and the release after.
    const auto pressed = testButton.getState() == juce::Button::buttonDown;
    // Any state other than pressed closes the gate, a mouse merely hovering over the button
    // included.
    graph.setGate (pressed);
    loopDisplay.setGate (pressed);
}

void EnvelopePanel::polarityChanged()
{
    // ENV 3 stores positive whatever the box says, in keeping with the lock in updatePolarityLock.
    shownState().polarityId = shownEnvelope == env3 ? 1 : polarityBox.getSelectedId();
    refreshEnvelopeModel();

    if (! updating && onPolarityChanged != nullptr)
        onPolarityChanged (polarityBox.getSelectedId());
}

void EnvelopePanel::loopStartChanged()
{
    shownState().loopStartId = loopStartBox.getSelectedId();
    enableLoopControls();
    updateSmoothControlsEnabled();
    // May move the loop end to a later stage, so it has to run before the LEDs and displays are
    // refreshed from that box. If it does, the new end is reported before the new start is.
    updateLoopEndChoices();
    refreshStageLeds();
    refreshEnvelopeModel();

    if (! updating && onLoopStartChanged != nullptr)
        onLoopStartChanged (loopStartBox.getSelectedId());
}

void EnvelopePanel::loopEndChanged()
{
    shownState().loopEndId = loopEndBox.getSelectedId();
    // The loop end affects which stage LEDs are lit and where the displays draw the region; the
    // choice of loop start stays as it is.
    refreshStageLeds();
    refreshEnvelopeModel();

    if (! updating && onLoopEndChanged != nullptr)
        onLoopEndChanged (loopEndBox.getSelectedId());
}

void EnvelopePanel::loopCountChanged()
{
    shownState().loopCountId = loopCountBox.getSelectedId();
    refreshStageLeds();
    refreshEnvelopeModel();

    if (! updating && onLoopCountChanged != nullptr)
        onLoopCountChanged (loopCountBox.getSelectedId());
}

void EnvelopePanel::loopTypeChanged()
{
    shownState().loopTypeId = loopTypeBox.getSelectedId();
    // The smoothing controls depend on the loop type, so they are updated along with it.
    updateSmoothControlsEnabled();
    refreshEnvelopeModel();

    if (! updating && onLoopTypeChanged != nullptr)
        onLoopTypeChanged (loopTypeBox.getSelectedId());
}

void EnvelopePanel::resetChanged()
{
    // Neither the displays nor the LEDs use the reset mode, so storing and reporting it is enough.
    shownState().resetModeId = resetBox.getSelectedId();

    if (! updating && onResetModeChanged != nullptr)
        onResetModeChanged (resetBox.getSelectedId());
}

void EnvelopePanel::keyBaseChanged()
{
    shownState().keyBaseId = keyBaseBox.getSelectedId();

    if (! updating && onKeyBaseChanged != nullptr)
        onKeyBaseChanged (keyBaseBox.getSelectedId());
}

void EnvelopePanel::sustainPedalClicked()
{
    // The button itself holds no state. This flag does, for the shown envelope, and applyEditState
    // reloads it when another one is shown.
    sustainPedalOn = ! sustainPedalOn;
    shownState().sustainPedal = sustainPedalOn;
    refreshSustainPedalLed();

    if (! updating && onSustainPedalChanged != nullptr)
        onSustainPedalChanged (sustainPedalOn);
}

void EnvelopePanel::clearStageSelection()
{
    // -1 means that no stage is selected. Moving a time or a level comes through here as well, so
    // the next click on a curve selects its stage again before it changes the shape.
    if (selectedStage < 0)
        return;

    selectedStage = -1;

    for (auto& row : rows)
        if (row.curveDisplay.isSelected())
            row.curveDisplay.setSelected (false);
}

void EnvelopePanel::selectStage (int index)
{
    selectedStage = index;

    // Sets all rows and not just the new one, which also clears the previous selection.
    for (int row = 0; row < rowCount; ++row)
        rows[static_cast<size_t> (row)].curveDisplay.setSelected (row == index);
}

//==============================================================================================
// Editor operations

void EnvelopePanel::setEnvelopeValues (int envelope, const std::array<double, 7>& times, const std::array<double, 7>& levels,
                                       const std::array<double, 4>& amounts, int polarityId, int loopStartId, int loopEndId,
                                       int loopCountId, int loopTypeId, int resetModeId, int keyBaseId, bool sustainPedal)
{
    // An envelope number out of range is limited to 0..2, not refused. The curves are not among
    // these values; they come in through setStageCurve.
    const auto e = juce::jlimit (0, 2, envelope);
    auto& state = editStates[static_cast<size_t> (e)];

    // The row's flags decide which entries count. Times and levels given for controls that a row
    // does not have are ignored and the state keeps what it had.
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const auto& row = rows[i];
        auto& stage = state.stages[i];

        if (row.hasTime)
            stage.time = juce::jlimit (row.timeAllowsZero ? 0.0 : 1.0, maximumTimeRaw, times[i]);

        // The DELAY row's level entry is a raw smoothing time. ATTACK and all levels of ENV 3
        // start at 0 and the others at -100, the same limits that levelMinimum gives the widgets;
        // the offset may be negative for every envelope.
        if (row.levelIsSmoothTime)
            stage.level = juce::jlimit (1.0, maximumTimeRaw, levels[i]);
        else if (row.hasLevel)
            stage.level = juce::jlimit (static_cast<int> (i) == attackRow || e == env3 ? 0.0 : -100.0, 100.0, levels[i]);
        else if (row.levelIsOffset)
            stage.level = juce::jlimit (-100.0, 100.0, levels[i]);
    }

    for (size_t i = 0; i < amounts.size(); ++i)
        state.amounts[i] = juce::jlimit (-100.0, 100.0, amounts[i]);

    // The IDs are limited to the items in their boxes, so a value out of range selects the first
    // or last item.
    state.polarityId = e == env3 ? 1 : juce::jlimit (1, 2, polarityId);
    state.loopStartId = juce::jlimit (1, 5, loopStartId);
    state.loopEndId = juce::jlimit (1, 6, loopEndId);
    state.loopCountId = juce::jlimit (1, 243, loopCountId);
    state.loopTypeId = juce::jlimit (1, 3, loopTypeId);
    state.resetModeId = juce::jlimit (1, 4, resetModeId);
    state.keyBaseId = juce::jlimit (1, 128, keyBaseId);
    state.sustainPedal = sustainPedal;

    // Values for an envelope that is not on show wait in its state until selectEnvelope brings it
    // up.
    if (e == shownEnvelope)
        applyEditState (e);
}

void EnvelopePanel::setStageCurve (int envelope, int stage, int curve)
{
    // A wrong stage is ignored, whereas a wrong envelope is limited to the nearest one.
    if (stage < 0 || stage >= rowCount)
        return;

    const auto e = juce::jlimit (0, 2, envelope);
    // Stored as given, without a check against the nine shapes.
    editStates[static_cast<size_t> (e)].stages[static_cast<size_t> (stage)].curve = curve;

    if (e != shownEnvelope)
        return;

    // Keeps a curve set by the program from being reported as the user's choice.
    const juce::ScopedValueSetter<bool> guard (updating, true);
    rows[static_cast<size_t> (stage)].curveDisplay.setCurve (static_cast<EnvelopeCurveDisplay::Curve> (curve));
    refreshEnvelopeModel();
}

void EnvelopePanel::selectEnvelope (int envelope)
{
    const auto e = juce::jlimit (0, 2, envelope);

    // The knobs are told which envelope they now stand for before applyEditState gives them its
    // values.
    for (auto& row : rows)
    {
        row.timeKnob.setContextKey (e);
        row.levelKnob.setContextKey (e);
    }

    for (auto& group : amountGroups)
        group.knob.setContextKey (e);

    // Selecting the envelope already on show keeps the selected stage and the graph's highlight,
    // but its values are still written to the widgets again below.
    if (e != shownEnvelope)
    {
        clearStageSelection();
        shownEnvelope = e;
        graph.clearHighlights();
    }

    applyEditState (shownEnvelope);
}

void EnvelopePanel::setTimeResponsiveness (int responsiveness)
{
    const auto r = juce::jlimit (1, 3, responsiveness);

    if (r == timeResponsiveness)
        return;

    // Has to be stored first, because applyTimeRange reads it when it builds the new ranges.
    timeResponsiveness = r;

    const auto reapply = [this] (A6CustomRangeSlider& knob, juce::Slider& slider, double minimum)
    {
        // The raw value is saved before the range changes and set again on both widgets
        // afterwards. Only the position on the dial changes, so nothing is stored or reported.
        const auto value = knob.getValue();
        applyTimeRange (knob, minimum);
        applyTimeRange (slider, minimum);
        knob.adoptCurrentRangeAsNormal();
        knob.setValue (value, juce::dontSendNotification);
        slider.setValue (value, juce::dontSendNotification);
    };

    for (auto& row : rows)
        if (row.hasTime)
            reapply (row.timeKnob, row.timeSlider, row.timeAllowsZero ? 0.0 : 1.0);

    // The smoothing time sits in level widgets, so the loop over the time knobs does not reach it.
    reapply (rows[smoothRow].levelKnob, rows[smoothRow].levelSlider, 1.0);
}

void EnvelopePanel::setModAssignLed (int envelope, int slot, bool lit)
{
    const auto e = juce::jlimit (0, 2, envelope);
    // Kept for all three envelopes, so that refreshModAssignLeds can show the right lights after a
    // switch.
    modAssignLit[static_cast<size_t> (e)][static_cast<size_t> (juce::jlimit (0, 2, slot))] = lit;

    if (e == shownEnvelope)
        refreshModAssignLeds();
}

bool EnvelopePanel::isModAssignLit (int envelope, int slot) const
{
    return modAssignLit[static_cast<size_t> (juce::jlimit (0, 2, envelope))][static_cast<size_t> (juce::jlimit (0, 2, slot))];
}

int EnvelopePanel::getStageTimeRaw (int stage) const
{
    if (stage < 0 || stage >= rowCount)
        return 1;

    const auto& row = rows[static_cast<size_t> (stage)];

    if (! row.hasTime)
        return 1;

    const auto raw = static_cast<int> (clampEnvelopeTimeRaw (row.timeKnob.getValue(), row.timeAllowsZero));
    // Here a time that is off counts as 1, the same answer as for a stage without a time or a
    // stage number out of range. The value comes from the knob and so belongs to the shown
    // envelope.
    return raw == 0 ? 1 : raw;
}

const EnvelopeEditState& EnvelopePanel::getEditState (int envelope) const
{
    return editStates[static_cast<size_t> (juce::jlimit (0, 2, envelope))];
}

// Writes a stored state to the widgets. Both callers pass the shown envelope, and it has to be
// that one: the level ranges, the title and the mod LEDs follow shownEnvelope and not this
// argument.
void EnvelopePanel::applyEditState (int envelope)
{
    // Lasts to the end of the method, so that the handlers do not store or report values while the
    // widgets hold a mix of the old and the new envelope.
    const juce::ScopedValueSetter<bool> guard (updating, true);
    const auto e = juce::jlimit (0, 2, envelope);
    const auto& state = editStates[static_cast<size_t> (e)];

    // The level knobs take this envelope's ranges before its levels, so that a level another
    // envelope's range would cut off (ENV 3 has no negative levels) arrives whole.
    applyLevelRanges();

    for (size_t i = 0; i < rows.size(); ++i)
    {
        auto& row = rows[i];
        const auto& stage = state.stages[i];
        row.timeKnob.setValue (stage.time, juce::dontSendNotification);
        row.timeSlider.setValue (stage.time, juce::dontSendNotification);
        row.levelKnob.setValue (stage.level, juce::dontSendNotification);
        // Takes the value from the knob after the knob has fitted it to its range, so the two
        // cannot drift apart.
        row.levelSlider.setValue (row.levelKnob.getValue(), juce::dontSendNotification);
        row.curveDisplay.setCurve (static_cast<EnvelopeCurveDisplay::Curve> (stage.curve));
    }

    polarityBox.setSelectedId (e == env3 ? 1 : state.polarityId, juce::dontSendNotification);
    loopStartBox.setSelectedId (state.loopStartId, juce::dontSendNotification);
    loopEndBox.setSelectedId (state.loopEndId, juce::dontSendNotification);
    loopCountBox.setSelectedId (state.loopCountId, juce::dontSendNotification);
    loopTypeBox.setSelectedId (state.loopTypeId, juce::dontSendNotification);
    resetBox.setSelectedId (state.resetModeId, juce::dontSendNotification);
    keyBaseBox.setSelectedId (state.keyBaseId, juce::dontSendNotification);

    sustainPedalOn = state.sustainPedal;

    for (size_t i = 0; i < amountGroups.size(); ++i)
    {
        amountGroups[i].knob.setValue (state.amounts[i], juce::dontSendNotification);
        amountGroups[i].slider.setValue (state.amounts[i], juce::dontSendNotification);
    }

    // Comes after all the widgets have been written, because these calls read them and not the
    // state.
    refreshValueBoxes();
    updateGraphTitle();
    refreshModAssignLeds();
    refreshSustainPedalLed();
    updatePolarityLock();
    enableLoopControls();
    // With `updating` set this only enables or disables the choices. A stored loop end that does
    // not lie after the start is left as it is.
    updateLoopEndChoices();
    updateSmoothControlsEnabled();
    refreshStageLeds();
    refreshEnvelopeModel();
}

// Reads the widgets and not editStates, which makes it fit for seeding the states. The fallback
// IDs are the choices the constructor starts with, such as 4 for SUSTAIN and 61 for C4.
EnvelopeEditState EnvelopePanel::captureEditState() const
{
    EnvelopeEditState state;

    for (size_t i = 0; i < rows.size(); ++i)
        state.stages[i] = { rows[i].timeKnob.getValue(), rows[i].levelKnob.getValue(), static_cast<int> (rows[i].curveDisplay.getCurve()) };

    for (size_t i = 0; i < amountGroups.size(); ++i)
        state.amounts[i] = amountGroups[i].knob.getValue();

    state.polarityId = selectedIdOr (polarityBox, 1);
    state.loopStartId = selectedIdOr (loopStartBox, 1);
    state.loopEndId = selectedIdOr (loopEndBox, 4);
    state.loopCountId = selectedIdOr (loopCountBox, 1);
    state.loopTypeId = selectedIdOr (loopTypeBox, 1);
    state.resetModeId = selectedIdOr (resetBox, 1);
    state.keyBaseId = selectedIdOr (keyBaseBox, 61);
    state.sustainPedal = sustainPedalOn;
    return state;
}

void EnvelopePanel::seedEditStates()
{
    const auto built = captureEditState();

    // The three envelopes start out with the same times, levels and settings; only their curves
    // differ.
    for (size_t e = 0; e < editStates.size(); ++e)
    {
        editStates[e] = built;

        for (size_t i = 0; i < rows.size(); ++i)
            editStates[e].stages[i].curve = defaultCurves[e][i];
    }

    // The curve displays have not been given their defaults yet. They get them here from the shown
    // state, without any report.
    const juce::ScopedValueSetter<bool> guard (updating, true);

    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].curveDisplay.setCurve (static_cast<EnvelopeCurveDisplay::Curve> (shownState().stages[i].curve));
}

//==============================================================================================
// Refreshes

int EnvelopePanel::loopStartStage() const
{
    // DELAY has ID 1 and is stage 0. With nothing selected the loop counts as starting at DELAY.
    const auto id = loopStartBox.getSelectedId();
    return id > 0 ? id - 1 : 0;
}

int EnvelopePanel::loopEndStage() const
{
    // The ID is already the stage number. With nothing selected the answer is -1, which lies
    // before any start and so leaves the loop LEDs dark.
    const auto id = loopEndBox.getSelectedId();
    return id > 0 ? id : -1;
}

double EnvelopePanel::levelMinimum (int index) const
{
    const auto& row = rows[static_cast<size_t> (index)];
    // ATTACK and the levels of ENV 3 begin at 0, and the offset reaches down to -100 for every
    // envelope. The result depends on shownEnvelope, so the ranges have to be applied again after
    // a switch.
    return row.levelIsOffset || (shownEnvelope != env3 && index != attackRow) ? -100.0 : 0.0;
}

void EnvelopePanel::applyLevelRanges()
{
    auto moved = false;

    for (int index = 0; index < rowCount; ++index)
    {
        auto& row = rows[static_cast<size_t> (index)];

        // The smoothing time shares the level widgets but has a time range, which a limit of 100
        // would cut short.
        if (! (row.hasLevel || row.levelIsOffset) || row.levelIsSmoothTime)
            continue;

        const auto minimum = levelMinimum (index);
        const auto before = row.levelKnob.getValue();
        const auto clamped = juce::jlimit (minimum, 100.0, before);
        // Compares both widgets with the limited value, so the text is redrawn when either of them
        // has to move.
        moved = moved || std::abs (before - clamped) > 0.0001 || std::abs (row.levelSlider.getValue() - clamped) > 0.0001;

        for (auto* widget : std::initializer_list<juce::Slider*> { &row.levelKnob, &row.levelSlider })
        {
            // The range is set only when its minimum really changes, as this runs on each refresh
            // of the model, including those during a drag.
            if (std::abs (widget->getMinimum() - minimum) > 0.0001)
                widget->setRange (minimum, 100.0, 0.01);

            widget->setValue (clamped, juce::dontSendNotification);
        }
    }

    if (moved)
        refreshValueBoxes();
}

void EnvelopePanel::refreshEnvelopeModel()
{
    // Comes first so that the displays never get a level outside the shown envelope's range.
    applyLevelRanges();

    EnvelopeStages stages;

    for (size_t i = 0; i < rows.size(); ++i)
    {
        const auto& row = rows[i];
        auto& stage = stages[i];
        stage.name = shortNames[i];
        // The displays work in envelope-time units and not in raw knob values. A time that is off
        // stays 0 and takes no width in the graph.
        stage.time = row.hasTime ? envelopeTimeUnits (row.timeKnob.getValue(), row.timeAllowsZero) : 0.0;
        // Rows without a level give 0, which keeps the smoothing time of row 0 and the offset of
        // row 6 from being taken for levels.
        stage.level = row.hasLevel ? row.levelKnob.getValue() : 0.0;
        stage.curve = static_cast<int> (row.curveDisplay.getCurve());
        stage.hasLevel = row.hasLevel;
    }

    // The D2 / SUS row's level is the sustain level.
    stages[sustainRow].level = stages[sustainLevelRow].level;
    graph.setStages (stages);
    loopDisplay.setStages (stages);

    // The offset goes out separately as -1..1 and is not turned round by the polarity.
    const auto offset = static_cast<float> (rows[offsetRow].levelKnob.getValue() / 100.0);
    const auto negative = polarityBox.getSelectedId() == 2;
    graph.setOffset (offset);
    loopDisplay.setOffset (offset);
    graph.setNegativePolarity (negative);
    loopDisplay.setNegativePolarity (negative);

    // The curve icons are drawn rising or falling by comparing neighbouring levels after the
    // polarity is applied. An attack of 100 and a D1 of 70 fall, but as -100 and -70 they rise.
    // The offset can be left out because the graph adds it to every level alike.
    const auto m = negative ? -1.0 : 1.0;
    const auto level = [this, m] (int index) { return rows[static_cast<size_t> (index)].levelKnob.getValue() * m; };
    const auto a = level (1), d1 = level (2), d2 = level (3), r1 = level (5);
    rows[0].curveDisplay.setRising (true);
    rows[1].curveDisplay.setRising (a >= 0.0);
    rows[2].curveDisplay.setRising (d1 >= a);
    rows[3].curveDisplay.setRising (d2 >= d1);
    rows[5].curveDisplay.setRising (r1 >= d2);
    // R2 ends at 0, so it rises only when R1's level is 0 or below.
    rows[6].curveDisplay.setRising (0.0 >= r1);

    pushLoopSettingsToDisplays();
}

void EnvelopePanel::pushLoopSettingsToDisplays()
{
    const auto countId = loopCountBox.getSelectedId();
    const auto loopOn = countId != 1;
    // Limited to the five stages in which a loop can start, DELAY to SUSTAIN.
    const auto start = juce::jlimit (-1, 4, loopStartStage());
    // RELEASE 2 (6) reaches the displays as 5, their last loop end.
    const auto end = juce::jlimit (-1, 5, loopEndStage());
    const auto type = juce::jlimit (1, 3, loopTypeBox.getSelectedId());
    const auto& smooth = rows[smoothRow];
    // The SMOOTH control of the DELAY row gives the duration of the jump back, in the same units
    // as the stage times, and never less than 1.
    const auto returnTime = juce::jmax (1.0, envelopeTimeUnits (smooth.levelKnob.getValue(), false));
    const auto returnCurve = static_cast<int> (smooth.curveDisplay.getCurve());

    // Both displays get the same settings, so region and playhead agree between them. The count
    // goes out as its box ID, with 1, which means OFF, when nothing is selected.
    for (auto* display : std::initializer_list<EnvelopePlaybackComponent*> { &graph, &loopDisplay })
        display->setLoopSettings (loopOn, start, end, juce::jmax (1, countId), type, returnTime, returnCurve);
}

// Takes the texts from the knobs and not the sliders, so a handler has to bring the knob up to
// date before calling this.
void EnvelopePanel::refreshValueBoxes()
{
    for (auto& row : rows)
    {
        if (row.hasTime)
        {
            const auto value = row.timeKnob.getValue();
            row.timeValueBox.setText (formatEnvelopeTimeRaw (value, row.timeAllowsZero), juce::dontSendNotification);
            // A time that is off gets the palette's disabled look, although its controls can still
            // be used.
            applyValueBoxPalette (row.timeValueBox, clampEnvelopeTimeRaw (value, row.timeAllowsZero) > 0.0);
        }

        if (row.levelIsSmoothTime)
            row.levelValueBox.setText (formatEnvelopeTimeRaw (row.levelKnob.getValue(), false), juce::dontSendNotification);
        else if (row.hasLevel || row.levelIsOffset)
            row.levelValueBox.setText (juce::String (row.levelKnob.getValue(), 2), juce::dontSendNotification);
    }

    for (auto& group : amountGroups)
        group.refreshValueText();
}

void EnvelopePanel::refreshStageLeds()
{
    const auto countId = loopCountBox.getSelectedId();
    const auto start = loopStartStage();
    const auto end = loopEndStage();
    // Count ID 1 is OFF. A loop also has to end after the stage in which it starts, otherwise no
    // LED is lit.
    const auto loopOn = countId > 1 && start >= 0 && end > start;

    for (int index = 0; index < rowCount; ++index)
    {
        // The sustain row has no place in the layout, so its LED stays dark and row 3 shows its
        // part. A loop from SUSTAIN (4) to RELEASE 1 (5) therefore lights rows 3 and 5.
        auto lit = loopOn && index != sustainRow;

        // The D2 / SUS row stands for both DECAY 2 and SUSTAIN.
        if (index == sustainLevelRow)
            lit = lit && start <= 4 && end >= 3;
        else
            lit = lit && start <= index && index <= end;

        ledLook.showLed (rows[static_cast<size_t> (index)].led, lit);
    }
}

void EnvelopePanel::refreshModAssignLeds()
{
    for (size_t slot = 0; slot < modLeds.size(); ++slot)
        ledLook.showLed (modLeds[slot], modAssignLit[static_cast<size_t> (shownEnvelope)][slot]);
}

void EnvelopePanel::refreshSustainPedalLed()
{
    ledLook.showLed (sustainPedalLed, sustainPedalOn);
}

void EnvelopePanel::updateLoopEndChoices()
{
    const auto start = loopStartStage();
    auto firstEnabled = 0;

    for (int id = 1; id <= 6; ++id)
    {
        // A loop must end in a later stage than it starts in. With the start at DECAY 1 (stage 2),
        // ATTACK and DECAY 1 are disabled and DECAY 2 is the first one left.
        const auto enabled = start < 0 || id > start;
        loopEndBox.setItemEnabled (id, enabled);

        if (enabled && firstEnabled == 0)
            firstEnabled = id;
    }

    // The end is changed only when the new start has caught up with it, and not while a stored
    // state is being shown.
    if (updating || start < 0 || loopEndStage() > start || firstEnabled == 0)
        return;

    // Set without a notification, so loopEndChanged does not run; the state and the report are
    // therefore seen to here. The LEDs and displays are left to the caller.
    loopEndBox.setSelectedId (firstEnabled, juce::dontSendNotification);
    shownState().loopEndId = firstEnabled;

    if (onLoopEndChanged != nullptr)
        onLoopEndChanged (firstEnabled);
}

void EnvelopePanel::enableLoopControls()
{
    // These stay usable while the loop count is OFF, so the loop can be set up before it is
    // switched on.
    for (auto* component : std::initializer_list<juce::Component*> { &loopEndCaption, &loopEndBox, &loopCountCaption,
                                                                     &loopCountBox, &loopTypeCaption, &loopTypeBox })
        component->setEnabled (true);

    for (auto* box : { &loopEndBox, &loopCountBox, &loopTypeBox })
        applyDropdownEnabled (*box, true);

    // The displays get the settings here too, so callers do not have to push them separately after
    // a change of the loop start.
    pushLoopSettingsToDisplays();
}

void EnvelopePanel::updatePolarityLock()
{
    // ENV 3 drives the amplifier: it has no negative polarity.
    const auto locked = shownEnvelope == env3;

    // Set without a notification: this is part of showing ENV 3 and not a choice by the user.
    if (locked)
        polarityBox.setSelectedId (1, juce::dontSendNotification);

    polarityBox.setEnabled (! locked);
    applyDropdownEnabled (polarityBox, ! locked);
}

void EnvelopePanel::updateSmoothControlsEnabled()
{
    // A ROCK N' ROLL loop has no return jump to smooth.
    const auto enabled = loopTypeBox.getSelectedId() != 3;
    auto& row = rows[smoothRow];

    // The time part of the DELAY row stays enabled, since the delay itself applies to any loop
    // type.
    for (auto* component : std::initializer_list<juce::Component*> { &row.levelCaption, &row.levelKnob, &row.levelSlider,
                                                                     &row.levelValueBox, &row.curveDisplay })
        component->setEnabled (enabled);

    // The curve display has a click setting of its own, which is switched along with its enabled
    // state.
    row.curveDisplay.setClickable (enabled);
    applyValueBoxPalette (row.levelValueBox, enabled);
}

void EnvelopePanel::updateGraphTitle()
{
    graph.setTitle (graphTitles[shownEnvelope]);
    graph.repaint();
}

void EnvelopePanel::refreshAll()
{
    refreshValueBoxes();
    refreshEnvelopeModel();
    repaint();
}

//==============================================================================================
// Looks

void EnvelopePanel::refreshAllLeds()
{
    refreshModAssignLeds();
    refreshSustainPedalLed();
    refreshStageLeds();
}

void EnvelopePanel::setLedColour (const juce::String& name)
{
    // The LEDs are redrawn only when ledLook answers that they need it.
    if (ledLook.setLedColour (name))
        refreshAllLeds();
}

void EnvelopePanel::setLedOnImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white)
{
    // A juce::ImageComponent keeps the image it was last given, so new pictures appear only after
    // each LED has been shown again.
    ledLook.setLedOnImages (red, orange, white);
    refreshAllLeds();
}

void EnvelopePanel::setLedBaseImages (const juce::Image& lit, const juce::Image& unlit)
{
    ledLook.setLedBaseImages (lit, unlit);

    // Puts each row's LED on the unlit picture first; refreshAllLeds at the end then lights those
    // that should be on.
    for (auto& row : rows)
    {
        row.led.setImage (ledLook.ledOffImage, juce::RectanglePlacement::stretchToFit);
        row.led.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    }

    for (auto& led : modLeds)
        led.setImagePlacement (juce::RectanglePlacement::stretchToFit);

    sustainPedalLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    refreshAllLeds();
}

void EnvelopePanel::setDisplayColour (juce::Colour colour)
{
    graph.setDisplayColour (colour);
    loopDisplay.setDisplayColour (colour);
}

void EnvelopePanel::setAccentColour (juce::Colour colour)
{
    header.setHeaderColour (colour);
    header.repaint();

    // Replaces the blue that the constructor gave these two buttons; their white text stays.
    for (auto* button : { &triggerButton, &retriggerButton })
        button->setColour (juce::TextButton::buttonColourId, colour);
}

// A JUCE component does not own its look-and-feel, so the caller has to keep the object alive for
// as long as the widgets use it. The same goes for the setters that follow.
void EnvelopePanel::setKnobLookAndFeel (juce::LookAndFeel* look)
{
    for (auto& row : rows)
    {
        setLook (row.timeKnob, look);
        setLook (row.levelKnob, look);
    }

    for (auto& group : amountGroups)
        setLook (group.knob, look);
}

void EnvelopePanel::setSliderLookAndFeel (juce::LookAndFeel* look)
{
    for (auto& row : rows)
    {
        setLook (row.timeSlider, look);
        setLook (row.levelSlider, look);
    }

    for (auto& group : amountGroups)
        setLook (group.slider, look);
}

void EnvelopePanel::setLedButtonLookAndFeel (juce::LookAndFeel* look)
{
    for (auto& button : modButtons)
        setLook (button, look);

    // The sustain pedal button shares the look of the three mod buttons, while TEST has a setter
    // of its own.
    setLook (sustainPedalButton, look);
}

void EnvelopePanel::setTestButtonLookAndFeel (juce::LookAndFeel* look)
{
    setLook (testButton, look);
}

void EnvelopePanel::setUserPresetsButtonLookAndFeel (juce::LookAndFeel* look)
{
    setLook (userPresetsButton, look);
}

//==============================================================================================
// Layout

void EnvelopePanel::layoutHeaderCornerButton()
{
    const auto h = header.getBounds();
    // The button is 44 wide and ends 4 before the header's right edge. It is limited to the
    // header's left edge when the header is narrower than that.
    userPresetsButton.setBounds (juce::jmax (h.getX(), h.getRight() - 48), h.getY() + h.getHeight() / 2 - 10, 44, 20);
    // The header is a sibling covering the same spot, so the button has to be in front to be seen
    // and clicked. The false leaves the keyboard focus where it is.
    userPresetsButton.toFront (false);
}

void EnvelopePanel::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();
    auto area = getLocalBounds();

    auto top = takeTop (area, juce::jmin (height, 156));
    // The 92 are the mod column of 72 and a gap of 10 on each side of it. Half of the rest goes to
    // the graph and what is left to the loop display: a width of 700 gives 304 each.
    graph.setBounds (takeLeft (top, juce::jlimit (0, juce::jmax (0, width), (width - 92) / 2)));
    takeLeft (top, 10);
    layoutModAssignColumn (takeLeft (top, 72));
    takeLeft (top, 10);
    loopDisplay.setBounds (top);

    layoutControlLine (takeTop (area, 40));
    takeTop (area, 6);

    std::vector<EnvelopeStageRow*> placed;

    // The sustain row has neither time, level nor curve and is left out, so six rows are placed.
    for (auto& row : rows)
        if (row.hasTime || row.hasLevel || row.hasCurve)
            placed.push_back (&row);

    const auto n = static_cast<int> (placed.size());
    auto spacing = 0;

    // The 114 are what comes below the rows: 5 + 22 + 2 for the header and its gaps, and 40 + 5 +
    // 40 for the two bottom lines. With 400 left and six rows this gives (400 - 240 - 114) / 5 =
    // 9. At most 11 is used, and none when it is tight.
    if (n > 1)
        spacing = juce::jlimit (0, 11, (area.getHeight() - 40 * n - 114) / (n - 1));

    for (int i = 0; i < n; ++i)
    {
        layoutStageRow (takeTop (area, 40), *placed[static_cast<size_t> (i)]);

        if (i == 0)
        {
            // The caption takes its place from the first row's LED, so that row must have been
            // laid out already. It is 18 wider on each side, which keeps it centred over the LED.
            const auto led = placed[0]->led.getBounds();
            loopCaption.setBounds (led.getX() - 18, led.getY() - 15, led.getWidth() + 36, 12);
        }

        if (i < n - 1)
            takeTop (area, spacing);
    }

    takeTop (area, 5);
    header.setBounds (takeTop (area, 22));
    layoutHeaderCornerButton();
    takeTop (area, 2);
    layoutBottomArea (area);
}

void EnvelopePanel::layoutModAssignColumn (juce::Rectangle<int> band)
{
    const auto x = band.getX();
    const auto w = band.getWidth();

    for (size_t slot = 0; slot < modButtons.size(); ++slot)
    {
        // Three slots of 44 with two gaps of 7 need 146, which fits the 156 of the top area. In a
        // lower panel the last slots shrink.
        const auto slotBand = takeTop (band, 44);
        takeTop (band, 7);
        const auto sh = slotBand.getHeight();

        auto& caption = modCaptions[slot];

        // The constructor sets these captions left-aligned; here they change once to centred,
        // without a repaint at each later layout.
        if (caption.getJustificationType() != juce::Justification::centred)
        {
            caption.setJustificationType (juce::Justification::centred);
            caption.repaint();
        }

        const auto captionHeight = juce::jmin (sh, 16);
        caption.setBounds (x, slotBand.getY(), w, captionHeight);

        // Button and LED form a pair around the middle: the button starts 26 to the left of it and
        // the LED 7 to the right. In a column 72 wide the button covers 10..34 and the LED 43..58.
        auto buttonX = x + w / 2 - 26;

        if (w < 24)
            buttonX -= (24 - w) / 2;

        // Centres the button in the space under the caption: 44 - 16 - 24 leaves 4, so it starts 2
        // below.
        const auto buttonY = slotBand.getY() + captionHeight + (sh - captionHeight - 24) / 2;
        modButtons[slot].setBounds (buttonX, buttonY, 24, 24);
        modLeds[slot].setBounds (x + w / 2 + 7, buttonY + 10, 15, 15);
    }
}

void EnvelopePanel::layoutControlLine (juce::Rectangle<int> band)
{
    const auto y = band.getY();
    const auto h = band.getHeight();

    // The loop blocks are taken from the right edge inwards, from type to start, so they get their
    // space first when the line is narrow. The negative gaps let neighbouring blocks overlap a
    // little to save width.
    placeCaptionAndBox (takeRight (band, 144), loopTypeCaption, 4, 50, loopTypeBox, 52, 92);
    takeRight (band, 1);
    // Even at full width this block leaves 150 - 54 = 96 for a box of 100, so placeCaptionAndBox
    // moves the box 2 to the left.
    placeCaptionAndBox (takeRight (band, 150), loopCountCaption, 2, 48, loopCountBox, 54, 100);
    takeRight (band, -1);
    placeCaptionAndBox (takeRight (band, 136), loopEndCaption, 4, 34, loopEndBox, 38, 100);
    takeRight (band, -6);
    placeCaptionAndBox (takeRight (band, 152), loopStartCaption, 2, 50, loopStartBox, 56, 100);

    const auto polar = takeLeft (band, 144);
    polarityCaption.setBounds (polar.getX(), y, juce::jmin (42, polar.getWidth()), h);
    polarityBox.setBounds (polar.getX() + 44, centredY (polar, 28), 100, 28);
    takeLeft (band, 4);
    takeLeft (band, 2);

    const auto trigger = takeLeft (band, 82);
    triggerButton.setBounds (trigger.getX(), centredY (trigger, 28), trigger.getWidth(), 28);

    auto testColumn = takeLeft (band, 28);
    testCaption.setBounds (testColumn.getX(), y, testColumn.getWidth(), juce::jmin (h, 12));
    // Takes the caption's height off the column first, so the button is centred in what remains: 2
    // down in the 28 left of a 40-high line.
    takeTop (testColumn, juce::jmin (h, 12));
    testButton.setBounds (testColumn.getX() + (testColumn.getWidth() - 24) / 2, centredY (testColumn, 24), 24, 24);

    takeLeft (band, 3);
    // RE-TRIGGER gets all the width left between the TEST column and the loop blocks, so it is the
    // button that shrinks first in a narrow panel.
    retriggerButton.setBounds (band.getX(), centredY (band, 28), band.getWidth(), 28);
}

void EnvelopePanel::layoutStageRow (juce::Rectangle<int> band, EnvelopeStageRow& row)
{
    const auto y = band.getY();
    const auto h = band.getHeight();

    const auto ledColumn = takeLeft (band, 30);
    row.led.setBounds (ledColumn.getX() + 8, y + h / 2 - 8, juce::jmin (16, juce::jmax (0, ledColumn.getWidth() - 8)), 16);
    row.nameLabel.setBounds (takeLeft (band, 68));
    takeLeft (band, 8);

    // buildStageRow gives every row the text "LEVEL"; the two rows that use these widgets for
    // something else get their own word here.
    row.levelCaption.setText (row.levelIsSmoothTime ? "SMOOTH" : row.levelIsOffset ? "OFFSET" : "LEVEL", juce::dontSendNotification);
    const auto showsLevel = row.hasLevel || row.levelIsSmoothTime || row.levelIsOffset;

    // Shows the level widgets of the DELAY and R2 rows, which buildStageRow hid because those rows
    // have no ordinary level.
    for (auto* component : std::initializer_list<juce::Component*> { &row.levelCaption, &row.levelKnob, &row.levelSlider, &row.levelValueBox })
        component->setVisible (showsLevel);

    const auto available = band.getWidth();
    // The 106 are the curve display of 90 and a gap of 8 on each side. The level group gets half
    // of the rest but at least 180, and the time group at least 120 if the band has it. With 500
    // available both get 197; with 400 the time group gets 120 and the level group 174.
    const auto timeWidth = juce::jmin (available, juce::jmax (120, available - juce::jmax ((available - 106) / 2, 180) - 106));

    const auto layoutGroup = [] (juce::Rectangle<int> group, juce::Label& caption, juce::Slider& knob, juce::Slider& slider,
                                 juce::Label& valueBox)
    {
        // The knob sits in a column of 36 on the left, the value box takes 72 on the right, and
        // the slider gets what lies between, less a gap of 5. A group 197 wide leaves 84 for the
        // slider.
        const auto column = group.withWidth (juce::jmin (group.getWidth(), 36));
        knob.setBounds (column.getX() + (column.getWidth() - 32) / 2, centredY (group, 32), 32, 32);
        caption.setBounds (knob.getX() - 18, knob.getBottom() - 1, knob.getWidth() + 36, 12);
        // In a group narrower than the value box, the box starts at the group's left edge and not
        // before it. The slider's width then comes out as 0.
        const auto boxX = group.getWidth() >= 72 ? group.getRight() - 72 : group.getX();
        valueBox.setBounds (boxX, centredY (group, 23), 72, 23);
        slider.setBounds (column.getRight(), knob.getY(), juce::jmax (0, boxX - 5 - column.getRight()), knob.getHeight());
    };

    layoutGroup (takeLeft (band, timeWidth), row.timeCaption, row.timeKnob, row.timeSlider, row.timeValueBox);
    takeLeft (band, 8);

    const auto curveArea = takeLeft (band, 90);
    // Stays 1 clear of the band at top and bottom, and has no height in a band lower than 3, where
    // the subtraction could go negative.
    row.curveDisplay.setBounds (curveArea.getX(), curveArea.getY() + 1, curveArea.getWidth(),
                                curveArea.getHeight() < 3 ? 0 : curveArea.getHeight() - 2);

    if (row.levelIsSmoothTime)
        row.curveDisplay.setVisible (true);

    const auto showsCaption = row.curveCaption.getText().isNotEmpty() && row.curveDisplay.isVisible();
    row.curveCaption.setVisible (showsCaption);

    if (showsCaption)
    {
        const auto display = row.curveDisplay.getBounds();
        // The caption starts where the 40-high band ends and lies in the space between rows. When
        // the spacing falls below its height of 10, it reaches into the next row.
        row.curveCaption.setBounds (display.getX(), display.getBottom() + 1, display.getWidth(), 10);
    }

    takeLeft (band, 8);
    // The level group takes whatever is left of the band, so it also absorbs the odd pixel from
    // halving the width.
    layoutGroup (band, row.levelCaption, row.levelKnob, row.levelSlider, row.levelValueBox);
}

void EnvelopePanel::layoutBottomArea (juce::Rectangle<int> band)
{
    const auto captionAndCombo = [] (juce::Rectangle<int>& line, juce::Label& caption, juce::ComboBox& box, int boxWidth)
    {
        // The line is passed by reference, so the block is cut off it and the caller goes on with
        // the rest. A box too wide for its block is centred on the space after the caption, as in
        // placeCaptionAndBox.
        const auto block = takeLeft (line, 70 + 5 + boxWidth);
        caption.setBounds (block.getX(), block.getY(), juce::jmin (70, block.getWidth()), block.getHeight());
        const auto space = block.getRight() - (block.getX() + 75);
        const auto x = block.getX() + 75 + (space >= boxWidth ? 0 : (space - boxWidth) / 2);
        box.setBounds (x, centredY (block, 28), boxWidth, 28);
    };

    // With a slider the value box goes to the group's right edge and the slider fills the middle.
    // Without one the box moves up to 5 beside the knob and the slider gets empty bounds.
    const auto knobGroup = [] (juce::Rectangle<int> group, KnobControlGroup& g)
    {
        const auto column = group.withWidth (juce::jmin (group.getWidth(), 38));
        g.knob.setBounds (column.getX() + (column.getWidth() - 32) / 2, centredY (group, 32), 32, 32);
        g.caption.setBounds (g.knob.getX() - 32, g.knob.getBottom() - 1, g.knob.getWidth() + 64, 12);
        // Visibility is set at each layout from showSlider, so the flag is what counts and not an
        // earlier setVisible.
        g.slider.setVisible (g.showSlider);

        if (g.showSlider)
        {
            const auto boxX = group.getRight() - 52;
            g.valueBox.setBounds (boxX, centredY (group, 23), 52, 23);
            g.slider.setBounds (column.getRight(), g.knob.getY(), juce::jmax (0, boxX - 5 - column.getRight()), g.knob.getHeight());
        }
        else
        {
            g.valueBox.setBounds (column.getRight() + 5, centredY (group, 23), 52, 23);
            g.slider.setBounds ({});
        }
    };

    const auto twoGroups = [&knobGroup] (juce::Rectangle<int> line, KnobControlGroup& first, KnobControlGroup& second)
    {
        const auto r = line.getWidth();
        // Two groups share the line with a gap of 10 between them: 410 gives 200 each, and an odd
        // pixel goes to the second.
        knobGroup (takeLeft (line, juce::jlimit (0, juce::jmax (0, r), (r - 10) / 2)), first);
        takeLeft (line, 10);
        knobGroup (line, second);
    };

    // The first line holds RESET with key and level tracking, the second KEY BASE and the sustain
    // pedal with velocity and release modulation. Both are 40 high with 5 between, the 85 that
    // resized keeps free for them.
    auto line1 = takeTop (band, 40);
    captionAndCombo (line1, resetCaption, resetBox, 122);
    takeLeft (line1, 18);
    twoGroups (line1, amountGroups[0], amountGroups[1]);

    takeTop (band, 5);
    auto line2 = takeTop (band, 40);
    captionAndCombo (line2, keyBaseCaption, keyBaseBox, 78);
    takeLeft (line2, 8);

    const auto pedal = takeLeft (line2, 130);
    const auto captionWidth = juce::jmin (pedal.getWidth(), 70);
    sustainPedalCaption.setBounds (pedal.getX(), line2.getY() + 11, captionWidth, 28);
    sustainPedalButton.setBounds (pedal.getX() + captionWidth + 2, line2.getY() + 4, 24, 24);
    // The LED touches the button's lower edge and is set a little to the left of its middle: it
    // starts 17 left of the centre and is 15 wide.
    sustainPedalLed.setBounds (sustainPedalButton.getX() + 24 / 2 - 17, sustainPedalButton.getBottom() - 1, 15, 15);

    takeLeft (line2, 8);
    twoGroups (line2, amountGroups[2], amountGroups[3]);
}
