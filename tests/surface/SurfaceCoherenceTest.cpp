// The surface as a new user meets it: MONITOR writes from the start, open overlays stay on
// top through re-layouts, LOADs and colour changes, and the colour scheme and DEFAULT LED
// COLOR reach alerts and LEDs at once.
#include <gtest/gtest.h>

#include "device/NrpnMessages.h"
#include "editor/MainComponent.h"
#include "effects/DigitalEffectLabels.h"
#include "overlays/SidebarPageId.h"
#include "pages/SectionPresetButtons.h"
#include "widgets/CustomRangePopup.h"
#include "support/AlertProbe.h"
#include "support/ComboChoice.h"
#include "support/MidiStreams.h"
#include "support/SnapshotFiles.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
struct ClipboardInMemory final : TextClipboard
{
    juce::String text;
    void copyText (const juce::String& t) override { text = t; }
    juce::String pasteText() override { return text; }
};

class SurfaceCoherence : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor->setVisible (true);
        pumpFor (30);
        host.take();
    }

    /** The component a click on the surface at this point would reach. */
    juce::Component* hitAt (juce::Point<int> point) { return editor->getComponentAt (point); }

    juce::Point<int> centreOf (const juce::Component& c) const
    {
        return editor->getLocalPoint (&c, c.getLocalBounds().getCentre());
    }

    /** Visible with all its parents up to the surface (no window is open, so nothing is
        "showing"). */
    bool shownOnSurface (const juce::Component& c) const
    {
        for (auto* p = &c; p != nullptr && p != editor.get(); p = p->getParentComponent())
            if (! p->isVisible())
                return false;

        return editor->isParentOf (&c);
    }

    static bool covers (const juce::Component* overlay, const juce::Component* hit)
    {
        return overlay != nullptr && hit != nullptr && (hit == overlay || overlay->isParentOf (hit));
    }

    /** Scrolls the page, as the user would, until the component's centre is in view. */
    void scrollIntoView (const juce::Component& c)
    {
        auto& viewport = editor->pageViewport;

        if (viewport.getBounds().contains (centreOf (c)))
            return;

        const auto y = editor->pageAreaComponent.getLocalPoint (&c, juce::Point<int>()).getY();
        viewport.setViewPosition (0, juce::jmax (0, y - 40));
    }

    void hostSendsNrpn (int number, int value)
    {
        for (const auto& message : NrpnMessages::makeNrpnMessages (1, number, value))
            editor->handleHostMidiMessage (message);
    }

    TemporaryAppData appData;
    MidiRecorder host;
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (true, host.callback(), false, nullptr);
};
} // namespace

//==============================================================================================
TEST_F (SurfaceCoherence, MonitorLogsFromTheStartAndCopyLogCopiesIt)
{
    auto& e = *editor;
    auto* clipboard = new ClipboardInMemory();
    e.toolClipboard.reset (clipboard);
    ASSERT_TRUE (shownOnSurface (e.statusLog)) << "MONITOR is one of the default panes";

    clickOn (e, e.pageTabButtons[3]);
    pumpFor (20);
    EXPECT_TRUE (e.statusLog.getText().contains ("Page changed to FILTERS.\n")) << e.statusLog.getText();

    // A settings change made with clicks: PROGRAM SETTINGS, then RESET WARNINGS.
    clickOn (e, e.topMenuButtons[1]);
    pumpFor (20);
    ASSERT_TRUE (shownOnSurface (e.resetWarningsButton));
    clickOn (e, e.resetWarningsButton);
    pumpFor (20);
    EXPECT_TRUE (e.statusLog.getText().contains ("Warnings reset. Previously dismissed warning messages will be shown again.\n"));

    // A click beside the settings panel closes it; then COPY LOG is in reach.
    if (hitAt (centreOf (e.copyLogButton)) != &e.copyLogButton)
        clickAt (e, centreOf (e.copyLogButton));

    pumpFor (20);
    ASSERT_EQ (hitAt (centreOf (e.copyLogButton)), &e.copyLogButton);
    const auto before = e.statusLog.getText();
    clickOn (e, e.copyLogButton);
    pumpFor (20);
    EXPECT_EQ (clipboard->text, before);
    EXPECT_TRUE (clipboard->text.contains ("Page changed to FILTERS.\n"));
    EXPECT_TRUE (clipboard->text.contains ("Warnings reset."));
    EXPECT_TRUE (e.statusLog.getText().endsWith ("Copied log to clipboard.\n"));

    // Without MONITOR in either pane nothing is written.
    chooseItem (e.sidebarBottomList, "MORPH KNOB");
    EXPECT_FALSE (e.monitorShown.load());
    clickOn (e, e.pageTabButtons[0]);
    pumpFor (20);
    chooseItem (e.sidebarBottomList, "MONITOR");
    EXPECT_FALSE (e.statusLog.getText().contains ("Page changed to PERFORMANCE."));
}

TEST (SurfaceCoherencePlugin, ThePluginModeLineReachesTheMonitorOfADefaultEditor)
{
    TemporaryAppData appData;
    MainComponent plugin { true, [] (const juce::MidiMessage&) {}, false, [] (const juce::String&, int) {} };
    EXPECT_TRUE (plugin.statusLog.getText().startsWith ("Plugin mode: direct hardware MIDI ports are available as a manual fallback."))
        << plugin.statusLog.getText();

    // The standalone program opens its ports itself (a second later; the editor is gone by then).
    MainComponent standalone { true, {}, true, {} };
    EXPECT_FALSE (standalone.statusLog.getText().contains ("Plugin mode:"));
}

//==============================================================================================
// Stacking: a click on a bottom-bar button while an overlay is open reaches the overlay.

TEST_F (SurfaceCoherence, UserPresetOverlaysStayAboveTheSurfaceAfterLoadRelayoutAndColourChange)
{
    auto& e = *editor;
    const auto programButton = centreOf (e.programGroupButtons[3]);
    const auto sidebarSelector = centreOf (e.sidebarTopList);

    struct Case
    {
        const char* name;
        int tab;
        std::function<juce::Button&()> opener;
        std::unique_ptr<EffectsUserPresetOverlay> MainComponent::* overlay;
    };

    const Case cases[] {
        { "effects", 5, [&]() -> juce::Button& { return e.effectsUserPresetsButton; }, &MainComponent::effectsPresetOverlay },
        { "envelope", 4, [&]() -> juce::Button& { return e.envelopePresetButtons[0]; }, &MainComponent::envelopePresetOverlay },
        { "section", 0, [&]() -> juce::Button& { return e.sectionPresetButtons[arpeggiatorSettingsPresets]; },
          &MainComponent::sectionPresetOverlay },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        clickOn (e, e.pageTabButtons[static_cast<size_t> (c.tab)]);
        pumpFor (20);
        ASSERT_TRUE (shownOnSurface (c.opener()));
        scrollIntoView (c.opener());
        clickOn (e, c.opener());
        pumpFor (20);
        auto* overlay = (e.*c.overlay).get();
        ASSERT_NE (overlay, nullptr);
        EXPECT_TRUE (covers (overlay, hitAt (programButton)));

        // LOAD keeps the overlay open and lays the surface out again.
        ASSERT_TRUE (overlay->loadButton.isEnabled());
        clickOn (e, overlay->loadButton);
        pumpFor (60);
        ASSERT_EQ ((e.*c.overlay).get(), overlay);
        EXPECT_TRUE (covers (overlay, hitAt (programButton))) << "after LOAD";
        EXPECT_TRUE (covers (overlay, hitAt (sidebarSelector))) << "after LOAD";

        e.resized();
        EXPECT_TRUE (covers (overlay, hitAt (programButton))) << "after a re-layout";

        chooseItem (e.layoutColourList, "LIMITED RED");
        EXPECT_TRUE (covers (overlay, hitAt (programButton))) << "after a colour change";
        chooseItem (e.layoutColourList, "CLASSIC BLUE");

        const auto program = e.getSelectedProgram();
        clickAt (e, programButton);
        pumpFor (20);
        EXPECT_EQ (e.getSelectedProgram(), program);

        // The click landed on the overlay's dimmed backdrop, which may close it; X closes it
        // otherwise.
        if (auto* stillOpen = (e.*c.overlay).get())
            clickOn (e, stillOpen->closeButton);

        pumpFor (20);
        EXPECT_EQ ((e.*c.overlay).get(), nullptr);
    }
}

TEST_F (SurfaceCoherence, AlertAndRenameOverlaysStayAboveTheSurface)
{
    auto& e = *editor;
    const auto programButton = centreOf (e.programGroupButtons[3]);
    const auto relayouts = [&] (const juce::Component* overlay)
    {
        EXPECT_TRUE (covers (overlay, hitAt (programButton)));
        e.resized();
        EXPECT_TRUE (covers (overlay, hitAt (programButton))) << "after a re-layout";
        chooseItem (e.layoutColourList, "HECK BLACK");
        EXPECT_TRUE (covers (overlay, hitAt (programButton))) << "after a colour change";
        chooseItem (e.layoutColourList, "CLASSIC BLUE");
    };

    // Before the Initial Sync a double click on the Program name explains why it cannot rename.
    clickOn (e, e.currentProgramDisplay, 2);
    pumpFor (20);
    ASSERT_EQ (alertMessage (e), "Initial Sync is required before renaming an A6 Program.");
    relayouts (e.alertOverlay.get());
    answerAlert (e, 0);

    e.a6ModeKnown = true;   // as after the Initial Sync
    clickOn (e, e.currentProgramDisplay, 2);
    pumpFor (20);
    ASSERT_NE (e.programRenameOverlay, nullptr);
    relayouts (e.programRenameOverlay.get());
}

TEST_F (SurfaceCoherence, TheMixDismissLayerTakesClicksOnTheBottomBar)
{
    auto& e = *editor;

    // MIX SETTINGS takes clicks in a Mix bank once the A6's mode is known (after the Initial Sync).
    e.a6ModeKnown = true;
    e.selectedBank = 3;
    e.refreshBankKindButtons();
    ASSERT_TRUE (e.mixSettingsButton.isEnabled());

    const auto programButton = centreOf (e.programGroupButtons[3]);
    const auto program = e.getSelectedProgram();

    for (const auto* step : { "open", "re-layout", "colour change" })
    {
        SCOPED_TRACE (step);
        clickOn (e, e.mixSettingsButton);
        pumpFor (20);
        ASSERT_TRUE (e.mixSettingsOverlay.isVisible());

        if (juce::String (step) == "re-layout")
            e.resized();
        else if (juce::String (step) == "colour change")
            chooseItem (e.layoutColourList, "LIMITED RED");

        EXPECT_EQ (hitAt (programButton), &e.overlayPanelsDismissLayer);
        EXPECT_EQ (hitAt (centreOf (e.mixSettingsButton)), &e.mixSettingsButton) << "the button that closes it stays above";

        clickAt (e, programButton);
        pumpFor (20);
        EXPECT_FALSE (e.mixSettingsOverlay.isVisible());
        EXPECT_EQ (e.getSelectedProgram(), program);
    }
}

//==============================================================================================
// Colours

TEST_F (SurfaceCoherence, SchemesAndLedColoursReachAlertsAndLitLedsAtOnce)
{
    auto& e = *editor;

    // Light the LEDs as the A6 and the user do: values from the A6, LEARN, ASSIGN MODE, tag edit.
    for (const auto nrpn : { 648, 3975, 3977, 3845, 897 })
        hostSendsNrpn (nrpn, 1);

    auto& toggles = e.performanceToggles;
    ASSERT_TRUE (pumpUntil ([&] { return toggles[arpRunToggle].button.getToggleState(); }, 6000));

    chooseItem (e.sidebarTopList, "MIDI CONTROL");
    clickOn (e, e.midiLearnButton);
    chooseItem (e.sidebarTopList, "MACROS");
    clickOn (e, e.macroAssignModeButton);
    pumpFor (20);
    ASSERT_TRUE (e.macroAssignMode);

    clickOn (e, e.currentProgramDisplay);
    pumpFor (20);
    ASSERT_TRUE (e.programSelectionPanel.isVisible());
    clickOn (e, e.tagModeButton);
    pumpFor (20);
    ASSERT_TRUE (e.isTagEditMode());

    const std::vector<std::pair<const char*, const juce::ImageComponent*>> leds {
        { "clock mod", &toggles[clockModToggle].led },        { "portamento", &toggles[portamentoEnableToggle].led },
        { "portamento mod", &toggles[portamentoModToggle].led }, { "pitch wheel osc 1", &toggles[pitchWheelOsc1Toggle].led },
        { "arp run", &toggles[arpRunToggle].led },            { "MIDI learn", &e.midiLearnLed },
        { "macro assign", &e.macroAssignLed },                { "tag edit", &e.tagEditLed },
    };

    struct Scheme { const char* name; juce::uint32 base; };
    struct Led { const char* name; const juce::Image& image; };

    const Scheme schemes[] { { "CLASSIC BLUE", 0xff17457d }, { "LIMITED RED", 0xff8d2c4d }, { "HECK BLACK", 0xff090a0b } };
    const Led ledColours[] { { "ORANGE", e.ledOrangeImage }, { "RED", e.ledRedImage }, { "WHITE", e.ledWhiteImage },
                             { "GREEN", e.ledOnImage } };

    for (const auto& scheme : schemes)
    {
        for (const auto& led : ledColours)
        {
            SCOPED_TRACE (juce::String (scheme.name) + " / " + led.name);
            chooseItem (e.layoutColourList, scheme.name);
            chooseItem (e.defaultLedColourList, led.name);

            for (const auto& [name, component] : leds)
                EXPECT_TRUE (component->getImage() == led.image) << name;

            // The alert's title band, read from its picture.
            e.showOkAlert ("NOTICE", "Something to say.");
            auto* alert = e.alertOverlay.get();
            const auto panel = alert->panelBounds();
            const auto picture = alert->createComponentSnapshot (alert->getLocalBounds(), true, 1.0f);
            EXPECT_EQ (picture.getPixelAt (panel.getX() + 28, panel.getY() + 35).getARGB(), scheme.base);
            answerAlert (e, 0);
        }
    }
}

TEST_F (SurfaceCoherence, ALayoutColourChangeKeepsTheSelectorButtonsStyleOverrides)
{
    auto& e = *editor;
    A6LayoutOverrideStore::StyleOverride style;
    style.buttonStyle = "greyRectangle";
    e.layoutOverrideStore.setStyleOverride ("bottom.programNumber.button.3", style, false);
    e.resized();
    ASSERT_EQ (e.buttonStyleOfComponent (e.programNumberButtons[3]), "greyRectangle");

    chooseItem (e.layoutColourList, "HECK BLACK");
    EXPECT_EQ (e.buttonStyleOfComponent (e.programNumberButtons[3]), "greyRectangle");
    EXPECT_EQ (e.buttonStyleOfComponent (e.programNumberButtons[4]), "blackRectangle");
}

TEST_F (SurfaceCoherence, SnapshotsUnderHeckBlack)
{
    auto& e = *editor;
    chooseItem (e.layoutColourList, "HECK BLACK");
    clickOn (e, e.pageTabButtons[0]);
    hostSendsNrpn (648, 1);
    pumpFor (60);
    EXPECT_TRUE (writeSnapshot (e, "heck-black-performance.png").existsAsFile());

    clickOn (e, e.pageTabButtons[5]);
    pumpFor (30);
    EXPECT_TRUE (writeSnapshot (e, "heck-black-effects.png").existsAsFile());

    e.showAlertOverlay ("DELETE PRESET", "ARE YOU SURE YOU WANT TO DELETE \"WARM HALL\"?", { { "CANCEL", 0 }, { "DELETE", 1 } },
                        [] (int) {});
    EXPECT_TRUE (writeSnapshot (e, "heck-black-alert.png").existsAsFile());
}

//==============================================================================================
TEST_F (SurfaceCoherence, SmallerLooksAndTexts)
{
    auto& e = *editor;

    // ENV 1 TO OSC n PITCH ENABLE wears the dark grey key.
    for (const auto oscillator : { 1, 2 })
        EXPECT_EQ (e.buttonStyleOfComponent (e.oscEnvPitchPanel (oscillator).enableButton), "darkGrey") << oscillator;

    // A parameter's own range popup shows its normal range at full brightness; a section
    // knob's popup keeps the dimmer texts.
    auto* control = e.findParameterControl ("filter1.resonance");
    ASSERT_NE (control, nullptr);
    const auto own = control->createRangePopup();
    ASSERT_NE (own, nullptr);
    EXPECT_EQ (own->normalRangeLabel.findColour (juce::Label::textColourId), juce::Colours::white);
    EXPECT_EQ (own->minimumCaption.findColour (juce::Label::textColourId).getARGB(), 0xdbffffffu);
    const auto section = e.digitalEffectKnobs[0][0].createCustomRangePopup();
    ASSERT_NE (section, nullptr);
    EXPECT_EQ (section->normalRangeLabel.findColour (juce::Label::textColourId).getARGB(), 0xa8ffffffu);
    EXPECT_EQ (section->curveCaption.findColour (juce::Label::textColourId).getARGB(), 0xd1ffffffu);

    // A grid knob under an empty or placeholder label names the kind of value instead.

    for (int algorithm = 0; algorithm < 29; ++algorithm)
    {
        e.digitalEffectAlgorithm = algorithm;

        for (int column = 0; column < 6; ++column)
        {
            for (int row = 0; row < 6; ++row)
            {
                auto& knob = e.digitalEffectKnobs[static_cast<size_t> (column)][static_cast<size_t> (row)];
                const auto label = e.digitalEffectCellLabel (column, row);
                const auto empty = isEmptyEffectLabel (label);
                EXPECT_EQ (knob.getRangeTitle(), empty ? juce::String ("DIGITAL EFFECT PARAMETER") : label)
                    << algorithm << " " << column << " " << row;
            }
        }
    }

    e.digitalEffectAlgorithm = 0;

    // The effects user-preset button says what it is and stays at the right end of its header
    // when the layout moves the header.
    clickOn (e, e.pageTabButtons[5]);
    pumpFor (20);
    EXPECT_EQ (e.effectsUserPresetsButton.getButtonText(), "Effects User Presets");
    EXPECT_EQ (e.effectsUserPresetsButton.findColour (juce::TextButton::buttonColourId), e.getLayoutBaseColour());
    e.layoutOverrideStore.setTargetBounds ("editor.effects.digital.grid.header", { 40, 300, 400, 28 }, false);
    e.resized();
    const auto header = e.digitalEffectsHeader.getBounds();
    ASSERT_EQ (header, juce::Rectangle<int> (40, 300, 400, 28));
    EXPECT_EQ (e.effectsUserPresetsButton.getBounds(), juce::Rectangle<int> (header.getRight() - 48, 304, 44, 20));
}
