// What the surface shows after a user's clicks tells the truth: a sidebar pane shows only its
// own widgets, a panel title names what the panel shows, the details read as the control reads,
// a value stays inside its custom range, and an inactive panel looks inactive.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "parameters/ParameterControlRules.h"
#include "support/AlertProbe.h"
#include "support/ComboChoice.h"
#include "support/SnapshotFiles.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

#include <functional>

using namespace orvane::test;

namespace
{
constexpr size_t lfosTab = 1, envelopesTab = 4;

class SurfaceTruth : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    MidiRecorder host;
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (true, host.callback(), false, nullptr);

    void SetUp() override
    {
        editor->setVisible (true); // as in its window, so that points find what lies there
        pumpFor (20);
    }

    void click (juce::Component& component)
    {
        clickOn (*editor, component);
        pumpFor (10);
    }

    /** Answers YES when the click asked a question. */
    void answerYesIfAsked()
    {
        for (const auto& button : alertButtons (*editor))
            if (button.startsWith ("YES="))
                return answerAlert (*editor, button.fromFirstOccurrenceOf ("=", false, false).getIntValue());
    }

    /** The VALUE line of the PARAMETER DETAILS text. */
    static juce::String detailsValueLine (const juce::String& details)
    {
        return details.fromFirstOccurrenceOf ("VALUE:\n", false, false).upToFirstOccurrenceOf ("\n", false, false);
    }
};
} // namespace

//==============================================================================================
TEST_F (SurfaceTruth, WhatAPaneOrTitleShowsFollowsTheLastClick)
{
    auto& e = *editor;
    const auto scopeButtonsShown = [&e]
    {
        int shown = 0;
        for (auto& button : e.notesScopeButtons)
            shown += button.isVisible() ? 1 : 0;
        return juce::String (shown);
    };
    const auto modsTitle = [&e] { return e.modOverlay.titleLabel.getText(); };
    const auto settingsTitle = [&e] { return e.settingsPanel.titleLabel.getText(); };

    // Each step is what the user does; then the surface must show the expected text.
    struct Step
    {
        const char* what;
        std::function<void()> act;
        std::function<juce::String()> shown;
        juce::String expected;
    };

    const Step steps[] = {
        { "NOTES in the top pane shows its four scope buttons",
          [&] { chooseItem (e.sidebarTopList, "NOTES"); writeSnapshot (e, "sidebar-notes-pane.png"); }, scopeButtonsShown, "4" },
        { "back to PARAMETER DETAILS hides them",
          [&] { chooseItem (e.sidebarTopList, "PARAMETER DETAILS"); }, scopeButtonsShown, "0" },
        { "a BANK arrow answered YES does not bring them back",
          [&] { click (e.bankStepUpButton); answerYesIfAsked(); writeSnapshot (e, "sidebar-details-after-bank-step.png"); },
          scopeButtonsShown, "0" },
        { "nor does the other BANK arrow",
          [&] { click (e.bankStepDownButton); answerYesIfAsked(); }, scopeButtonsShown, "0" },

        { "ENV 1's MOD 1 opens the ENV 1 section",
          [&] { click (e.pageTabButtons[envelopesTab]); click (e.envelopePanel.modButtons[0]); }, modsTitle, "ENV 1 MODS" },
        { "the S&H MOD after it opens the LFO section under its own title",
          [&] { click (e.modOverlay.closeButton); click (e.pageTabButtons[lfosTab]); click (e.lfoTabButtons[3]);
                click (e.sampleHoldPanel.modButton); }, modsTitle, "LFO MODS" },
        { "and ENV 1's MOD 1 after an LFO one is titled for the envelope again",
          [&] { click (e.modOverlay.closeButton); click (e.pageTabButtons[envelopesTab]); click (e.envelopePanel.modButtons[0]); },
          modsTitle, "ENV 1 MODS" },

        { "PROGRAM SETTINGS opens under its title",
          [&] { click (e.modOverlay.closeButton); click (e.topMenuButtons[1]); }, settingsTitle, "Program Settings" },
        { "GENERATION after it opens under its own",
          [&] { click (e.topMenuButtons[4]); }, settingsTitle, "Generation" },
        { "and keeps it after the BASS category button",
          [&] { click (e.generatorCategoryButtons[0]); pumpFor (50); }, settingsTitle, "Generation" },
    };

    for (const auto& step : steps)
    {
        step.act();
        EXPECT_EQ (step.shown(), step.expected) << step.what;
    }
}

//==============================================================================================
TEST_F (SurfaceTruth, DetailsReadTheRateAsItsBoxShowsIt)
{
    auto& e = *editor;
    click (e.pageTabButtons[lfosTab]);

    struct Case { size_t tab; LfoKnobControlGroup* group; const char* id; double raw; };
    const Case cases[] = {
        { 0, &e.lfoWavePanel.rateGroup, "lfo1.rate", 250 },
        { 2, &e.lfoWavePanel.rateGroup, "lfo3.rate", 3000 },
        { 3, &e.sampleHoldPanel.rateGroup, "sh.rate", 250 },
        { 3, &e.sampleHoldPanel.rateGroup, "sh.rate", 4000 },
    };

    for (const auto& c : cases)
    {
        click (e.lfoTabButtons[c.tab]);
        c.group->knob.setValue (c.raw, juce::sendNotificationSync); // where a drag leaves it
        pumpFor (5);

        auto* control = e.findParameterControl (c.id);
        ASSERT_NE (control, nullptr) << c.id;
        const auto boxText = c.group->valueBox.getText().toUpperCase();
        ASSERT_TRUE (boxText.endsWith (" HZ")) << c.id << ": " << boxText;

        // The VALUE line of the details is this text; PARAMETER DETAILS shows it as soon as
        // the parameter is the selected one.
        EXPECT_EQ (e.parameterValueText (control->getInfo(), control->getRawValue()), boxText) << c.id;

        if (e.selectedParameterId == c.id)
        {
            EXPECT_EQ (detailsValueLine (e.parameterDetailsDisplay.getText()), boxText) << c.id;
        }
    }
}

//==============================================================================================
TEST_F (SurfaceTruth, ADraggedValueStaysInsideItsCustomRange)
{
    auto& e = *editor;

    // A parameter control: every continuous control whose rising display range holds 20..80 gets
    // a custom maximum of 80 (then a minimum of 20), and its knob and slider are dragged to that
    // end. The raw value nearest 80 can read 80.01.
    int checked = 0;

    for (auto& owned : e.parameterControls)
    {
        auto& control = *owned;
        const auto& info = control.getInfo();
        if (info.controlKind != controlContinuous || ! (info.displayMin < 20.0 && info.displayMax > 80.0))
            continue;

        const auto display = [&control, &info]
        { return controlRawToDisplay (info, control.getRawValue(), info.displayMin, info.displayMax); };

        for (auto* widget : { &control.knob, &control.slider })
        {
            const auto maximumSet = control.applyCustomRange (std::nullopt, 80.0, 0);
            EXPECT_TRUE (maximumSet.isEmpty()) << info.id << ": " << maximumSet;
            widget->setValue (widget->getMaximum(), juce::sendNotificationSync);
            EXPECT_LE (display(), 80.0 + 1.0e-9) << info.id << " reads " << control.valueBox.getText();

            const auto minimumSet = control.applyCustomRange (20.0, std::nullopt, 0);
            EXPECT_TRUE (minimumSet.isEmpty()) << info.id << ": " << minimumSet;
            widget->setValue (widget->getMinimum(), juce::sendNotificationSync);
            EXPECT_GE (display(), 20.0 - 1.0e-9) << info.id << " reads " << control.valueBox.getText();
        }

        control.clearCustomRange();
        ++checked;
    }

    EXPECT_GT (checked, 10);

    // The envelope knobs, whose range is typed in seconds: a custom maximum of 80 s.
    click (e.pageTabButtons[envelopesTab]);

    for (auto& row : e.envelopePanel.rows)
    {
        if (! row.hasTime)
            continue;

        auto& knob = row.timeKnob;
        EXPECT_TRUE (knob.validateCustomRange (std::nullopt, 80.0, A6KnobResponseCurve::linear).isEmpty());
        knob.setValue (knob.getMaximum(), juce::sendNotificationSync);
        EXPECT_LE (knob.formatRangeValue (knob.getValue()).getDoubleValue(), 80.0) << knob.formatRangeValue (knob.getValue());
        knob.clearCustomRange();
    }
}

//==============================================================================================
TEST_F (SurfaceTruth, TheSampleAndHoldTabShowsTheWavePanelInactive)
{
    auto& e = *editor;
    auto& wave = e.lfoWavePanel;
    click (e.pageTabButtons[lfosTab]);

    const auto enabledStates = [&wave]
    {
        juce::StringArray states;

        for (auto* control : std::initializer_list<juce::Component*> { &wave.waveTypeBox, &wave.polarizationBox, &wave.rateGroup.knob,
                                                                       &wave.rateGroup.slider, &wave.rateGroup.valueBox,
                                                                       &wave.levelGroup.knob, &wave.pwmWidthGroup.slider })
            states.add (control->isEnabled() ? "on" : "off");

        return states.joinIntoString (" ");
    };

    EXPECT_EQ (enabledStates(), "on on on on on on on");

    click (e.lfoTabButtons[3]);
    EXPECT_EQ (enabledStates(), "off off off off off off off");
    EXPECT_TRUE (e.sampleHoldPanel.rateGroup.knob.isEnabled()) << "the S&H panel itself edits the slot";
    EXPECT_GT (writeSnapshot (wave, "lfo-wave-panel-sample-hold-inactive.png").getSize(), 1000);

    click (e.lfoTabButtons[1]);
    EXPECT_EQ (enabledStates(), "on on on on on on on");
}

//==============================================================================================
TEST_F (SurfaceTruth, NoWidgetOfTheSurfaceTakesTheKeyboardFocusOfItsOwn)
{
    // Only text fields and the overlays that handle keys may hold the focus; a button that
    // holds it clicks itself on Return, a drop-down takes the arrow keys. (The window tests
    // click them on screen.)
    juce::StringArray grabbing;

    std::function<void (juce::Component&)> visit = [&] (juce::Component& component)
    {
        const auto isWidget = dynamic_cast<juce::Button*> (&component) != nullptr || dynamic_cast<juce::Slider*> (&component) != nullptr
                           || dynamic_cast<juce::ComboBox*> (&component) != nullptr;

        if (isWidget && component.getWantsKeyboardFocus())
            grabbing.add (component.getName().isNotEmpty() ? component.getName() : juce::String (typeid (component).name()));

        for (auto* child : component.getChildren())
            visit (*child);
    };

    auto& e = *editor;

    for (auto& tab : e.pageTabButtons)
    {
        click (tab);
        visit (e);
    }

    EXPECT_TRUE (grabbing.isEmpty()) << grabbing.size() << " widgets, first " << grabbing[0];
}
