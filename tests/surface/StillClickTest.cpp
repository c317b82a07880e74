// A press and release that does not move: on every knob and slider thumb of every page, before
// and after a preset load, it leaves the value where it was, sends nothing to the A6, reports
// nothing to the host and leaves the Program unedited.
#include <gtest/gtest.h>

#include "OrvaneBinaryData.h"
#include "editor/MainComponent.h"
#include "support/ComboChoice.h"
#include "support/MidiStreams.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <typeinfo>

using namespace orvane::test;

namespace
{
class StillClicks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor->setVisible (true);
        pumpFor (30);
        host.take();
        reports.clear();
    }

    /** Visible with all its parents up to the surface, and enabled. */
    bool pressable (const juce::Component& c) const
    {
        for (auto* p = &c; p != nullptr && p != editor.get(); p = p->getParentComponent())
            if (! p->isVisible())
                return false;

        return editor->isParentOf (&c) && c.isEnabled() && ! c.getLocalBounds().isEmpty();
    }

    void collectSliders (juce::Component& parent, std::vector<juce::Component::SafePointer<juce::Slider>>& found) const
    {
        for (auto* child : parent.getChildren())
        {
            if (auto* slider = dynamic_cast<juce::Slider*> (child); slider != nullptr && pressable (*slider))
                found.emplace_back (slider);

            collectSliders (*child, found);
        }
    }

    /** Where a user takes hold of it: the middle of a knob, the thumb of a linear slider. */
    static juce::Point<float> holdPoint (juce::Slider& slider)
    {
        const auto centre = slider.getLocalBounds().toFloat().getCentre();
        const auto style = slider.getSliderStyle();

        if (style == juce::Slider::LinearHorizontal)
            return { slider.getPositionOfValue (slider.getValue()), centre.y };

        if (style == juce::Slider::LinearVertical)
            return { centre.x, slider.getPositionOfValue (slider.getValue()) };

        return centre;
    }

    /** Scrolls the page, as the user would, until the point is in view. */
    void scrollIntoView (juce::Component& c, juce::Point<float> local)
    {
        auto& viewport = editor->pageViewport;

        if (! viewport.isParentOf (&c))
            return;

        const auto onSurface = editor->getLocalPoint (&c, local).roundToInt();

        if (viewport.getBounds().reduced (4).contains (onSurface))
            return;

        const auto y = editor->pageAreaComponent.getLocalPoint (&c, local).roundToInt().getY();
        viewport.setViewPosition (viewport.getViewPositionX(), juce::jmax (0, y - viewport.getHeight() / 2));
    }

    static juce::String describe (const juce::Slider& slider)
    {
        juce::String text;

        for (auto* c = static_cast<const juce::Component*> (&slider); c != nullptr; c = c->getParentComponent())
        {
            text = juce::String (typeid (*c).name()) + (c->getName().isNotEmpty() ? "'" + c->getName() + "'" : juce::String())
                   + (text.isEmpty() ? "" : " > ") + text;

            if (dynamic_cast<const MainComponent*> (c) != nullptr)
                break;
        }

        return text + " " + slider.getBounds().toString();
    }

    struct Presses
    {
        std::vector<const juce::Slider*> pressed;
        juce::StringArray faults;

        bool includes (const juce::Slider& s) const { return std::find (pressed.begin(), pressed.end(), &s) != pressed.end(); }
    };

    /** A still press and release on every knob and slider thumb the surface shows now. */
    Presses pressEverySliderInPlace()
    {
        std::vector<juce::Component::SafePointer<juce::Slider>> sliders;
        collectSliders (*editor, sliders);
        Presses presses;

        for (auto& safe : sliders)
        {
            if (safe == nullptr || ! pressable (*safe))
                continue;

            auto& slider = *safe;
            const auto local = holdPoint (slider);
            scrollIntoView (slider, local);
            const auto point = editor->getLocalPoint (&slider, local).roundToInt();
            auto* hit = editor->getComponentAt (point);

            if (hit != &slider && ! slider.isParentOf (hit))
                continue; // covered: out of the user's reach

            const auto before = slider.getValue();
            const auto editedBefore = editor->programEdited;
            clickAt (*editor, point);
            pumpFor (2);
            presses.pressed.push_back (&slider);

            const auto sent = nrpnsIn (host.take());
            juce::StringArray reported;

            for (const auto& r : reports)
                reported.add (r.id + "=" + juce::String (r.value));

            reports.clear();

            if (safe == nullptr)
                continue;

            if (! sent.isEmpty() || ! reported.isEmpty() || slider.getValue() != before || editor->programEdited != editedBefore)
                presses.faults.add (describe (slider) + ": sent [" + sent.joinIntoString (" ") + "], reported ["
                                    + reported.joinIntoString (" ") + "], value " + juce::String (before, 9) + " -> "
                                    + juce::String (slider.getValue(), 9) + (editor->programEdited != editedBefore ? ", edited" : ""));
        }

        return presses;
    }

    TemporaryAppData appData;
    MidiRecorder host;
    std::vector<HostReport> reports;
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (
        true, host.callback(), false, [this] (const juce::String& id, int value) { reports.push_back ({ id, value }); });
};
} // namespace

//==============================================================================================
TEST_F (StillClicks, NoKnobOrThumbOfAnyPageSendsOnAPressThatDoesNotMove)
{
    auto& e = *editor;

    // The sidebar shows the two tools that have knobs of their own.
    chooseItem (e.sidebarTopList, "MORPH KNOB");
    chooseItem (e.sidebarBottomList, "MACROS");

    // Every page, and the LFOs page's S&H tab, which shows panels of its own.
    std::vector<std::vector<juce::Button*>> views;

    for (auto& tab : e.pageTabButtons)
        views.push_back ({ &tab });

    views.push_back ({ &e.pageTabButtons[1], &e.lfoTabButtons[3] });

    for (const auto& clicks : views)
    {
        juce::String view;

        for (auto* button : clicks)
        {
            clickOn (e, *button);
            view << button->getButtonText() << " ";
        }

        SCOPED_TRACE (view);
        pumpFor (20);
        host.take();
        reports.clear();

        const auto presses = pressEverySliderInPlace();
        EXPECT_GE (presses.pressed.size(), 6u) << "the view's knobs and sliders were in reach";
        EXPECT_EQ (presses.faults.joinIntoString ("\n"), "");
        EXPECT_FALSE (e.programEdited);
    }

    EXPECT_TRUE (e.lfoTabButtons[3].getToggleState()) << "the S&H tab was shown";
}

TEST_F (StillClicks, AfterAnEnvelopePresetLoadTheStageControlsSendNothing)
{
    auto& e = *editor;
    clickOn (e, e.pageTabButtons[4]);
    pumpFor (20);

    for (size_t envelope = 0; envelope < e.envelopeTabButtons.size(); ++envelope)
    {
        SCOPED_TRACE ("ENV " + juce::String (envelope + 1));
        clickOn (e, e.envelopeTabButtons[envelope]);
        clickOn (e, e.envelopePresetButtons[envelope]);
        pumpFor (20);
        ASSERT_NE (e.envelopePresetOverlay, nullptr);
        auto& overlay = *e.envelopePresetOverlay;
        const auto names = e.envelopeUserPresetNames (static_cast<int> (envelope));
        ASSERT_FALSE (names.isEmpty());
        chooseItem (overlay.presetList, names[names.size() - 1]);
        clickOn (e, overlay.loadButton);
        clickOn (e, overlay.closeButton);
        pumpFor (20);
        ASSERT_EQ (e.envelopePresetOverlay, nullptr);
        EXPECT_FALSE (nrpnsIn (host.take()).isEmpty()) << "the preset went out";
        reports.clear();

        const auto presses = pressEverySliderInPlace();
        EXPECT_EQ (presses.faults.joinIntoString ("\n"), "");

        // Every TIME knob and slider was among them.
        for (const auto& row : e.envelopePanel.rows)
        {
            if (! row.hasTime)
                continue;

            EXPECT_TRUE (presses.includes (row.timeKnob)) << describe (row.timeKnob);
            EXPECT_TRUE (presses.includes (row.timeSlider)) << describe (row.timeSlider);
        }
    }
}

//==============================================================================================
namespace
{
/** A mouse event on a slider at a point of its own, for a press that started at downAt. */
juce::MouseEvent sliderEvent (juce::Slider& slider, juce::Point<float> at, juce::Point<float> downAt, bool buttonDown, bool dragged)
{
    const auto now = juce::Time::getCurrentTime();
    const auto mods = buttonDown ? juce::ModifierKeys::leftButtonModifier : juce::ModifierKeys();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), at, juce::ModifierKeys (mods), 0.0f, 0.0f, 0.0f, 0.0f,
                             0.0f, &slider, &slider, now, downAt, now, 1, dragged);
}

void setUp (A6Slider& slider, juce::Slider::SliderStyle style, const juce::NormalisableRange<double>& range,
            juce::Rectangle<int> bounds, double value, int& changes)
{
    slider.setSliderStyle (style);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    slider.setNormalisableRange (range);
    slider.setBounds (bounds);
    slider.setValue (value, juce::dontSendNotification);
    slider.onValueChange = [&changes] { ++changes; };
}

/** A value of the range that JUCE's own press, a trip through the proportion and back, moves. */
double valueAPressWouldNudge (const juce::NormalisableRange<double>& range)
{
    for (double v = 1.0; v < range.end; v += 1.0)
        if (range.convertFrom0to1 (range.convertTo0to1 (v)) != v)
            return v;

    ADD_FAILURE() << "every value survives the round trip";
    return 1.0;
}
} // namespace

TEST (SliderPresses, KnobsAndThumbsKeepTheirValueWhileTracksAndDragsMoveIt)
{
    // The range of an envelope time: raw units, skewed, no interval.
    juce::NormalisableRange<double> range (0.0, 4095.0);
    range.setSkewForCentre (128.0);
    const auto start = valueAPressWouldNudge (range);

    A6Slider knob;
    auto knobChanges = 0;
    setUp (knob, juce::Slider::RotaryHorizontalVerticalDrag, range, { 0, 0, 40, 40 }, start, knobChanges);

    // A press anywhere on the knob and its release: nothing moves, no handler runs.
    const juce::Point<float> centre (20.0f, 20.0f), offCentre (31.0f, 9.0f);

    for (const auto at : { centre, offCentre })
    {
        knob.mouseDown (sliderEvent (knob, at, at, true, false));
        knob.mouseUp (sliderEvent (knob, at, at, false, false));
        EXPECT_EQ (knob.getValue(), start);
        EXPECT_EQ (knobChanges, 0);
    }

    // A drag moves it; a drag that comes back to where it started leaves it exactly as it was.
    knob.mouseDown (sliderEvent (knob, centre, centre, true, false));
    knob.mouseDrag (sliderEvent (knob, centre.translated (0.0f, -20.0f), centre, true, true));
    EXPECT_GT (knob.getValue(), start);
    knob.mouseDrag (sliderEvent (knob, centre, centre, true, true));
    knob.mouseUp (sliderEvent (knob, centre, centre, false, true));
    EXPECT_EQ (knob.getValue(), start);

    A6Slider slider;
    auto sliderChanges = 0;
    setUp (slider, juce::Slider::LinearHorizontal, range, { 0, 0, 240, 30 }, start, sliderChanges);
    const auto thumb = slider.getPositionOfValue (start);
    const auto along = [&slider] { return slider.getPositionOfValue (slider.getValue()); };

    // A press on the thumb, off its centre, takes hold of it where it stands.
    const juce::Point<float> onThumb (thumb + 4.0f, 15.0f);
    slider.mouseDown (sliderEvent (slider, onThumb, onThumb, true, false));
    EXPECT_EQ (slider.getValue(), start);
    EXPECT_EQ (sliderChanges, 0);

    // Dragged, it follows the mouse pixel for pixel from there, and back.
    slider.mouseDrag (sliderEvent (slider, onThumb.translated (30.0f, 0.0f), onThumb, true, true));
    EXPECT_NEAR (along(), thumb + 30.0f, 0.5f);
    slider.mouseDrag (sliderEvent (slider, onThumb, onThumb, true, true));
    slider.mouseUp (sliderEvent (slider, onThumb, onThumb, false, true));
    EXPECT_EQ (slider.getValue(), start);

    // A press on the track away from the thumb jumps there, as it always did.
    const juce::Point<float> onTrack (thumb + 60.0f, 15.0f);
    slider.mouseDown (sliderEvent (slider, onTrack, onTrack, true, false));
    slider.mouseUp (sliderEvent (slider, onTrack, onTrack, false, false));
    EXPECT_NEAR (along(), thumb + 60.0f, 0.5f);
    EXPECT_EQ (slider.getSliderSnapsToMousePosition(), true) << "the hold ends with the release";
    EXPECT_EQ (slider.getMouseDragSensitivity(), 250);
}

TEST (SliderPresses, TheDrawnFaderCapHoldsItsValueAtEitherEndOfTheSlot)
{
    // At the ends of the slot the cap is drawn inward of the value's place, farther than
    // JUCE's own thumb radius reaches: a press anywhere on the cap as drawn holds the value.
    A6ImageSliderLookAndFeel look (OrvaneBinaryData::A6Slider_png, static_cast<size_t> (OrvaneBinaryData::A6Slider_pngSize));
    const juce::NormalisableRange<double> range (0.0, 4095.0, 1.0);

    for (const auto style : { juce::Slider::LinearHorizontal, juce::Slider::LinearVertical })
    {
        for (const auto value : { range.start, range.end })
        {
            SCOPED_TRACE (juce::String (style == juce::Slider::LinearVertical ? "vertical" : "horizontal") + " at " + juce::String (value));
            A6Slider slider;
            auto changes = 0;
            setUp (slider, style, range, style == juce::Slider::LinearVertical ? juce::Rectangle<int> (0, 0, 62, 240) : juce::Rectangle<int> (0, 0, 240, 62),
                   value, changes);
            slider.setLookAndFeel (&look);

            const auto cap = look.getCapBounds (slider);
            ASSERT_FALSE (cap.isEmpty());

            for (const auto share : { 0.1f, 0.5f, 0.9f })
            {
                const auto at = style == juce::Slider::LinearVertical ? juce::Point<float> (cap.getCentreX(), cap.getY() + share * cap.getHeight())
                                                                      : juce::Point<float> (cap.getX() + share * cap.getWidth(), cap.getCentreY());
                slider.mouseDown (sliderEvent (slider, at, at, true, false));
                slider.mouseUp (sliderEvent (slider, at, at, false, false));
                EXPECT_EQ (slider.getValue(), value) << at.toString();
            }

            EXPECT_EQ (changes, 0);
            slider.setLookAndFeel (nullptr);
        }
    }
}
