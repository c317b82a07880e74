// A press and release that does not move: on every knob and slider thumb of every page, before
// and after a preset load, it leaves the value where it was, sends nothing to the A6, reports
// nothing to the host and leaves the Program unedited.
#include <gtest/gtest.h>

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
    const char* const pages[] { "PERFORMANCE", "OSCILLATORS", "FILTERS", "LFOs", "ENVELOPES", "EFFECTS" };

    for (size_t page = 0; page < e.pageTabButtons.size(); ++page)
    {
        SCOPED_TRACE (pages[page]);
        clickOn (e, e.pageTabButtons[page]);
        pumpFor (20);
        host.take();
        reports.clear();

        const auto presses = pressEverySliderInPlace();
        EXPECT_GE (presses.pressed.size(), 4u) << "the page's knobs and sliders were in reach";
        EXPECT_EQ (presses.faults.joinIntoString ("\n"), "");
        EXPECT_FALSE (e.programEdited);
    }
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
