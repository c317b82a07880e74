// The top-bar settings panel as a user meets it: top-bar buttons and the dismiss layer open,
// switch and close it, the pages lie where the frame puts them, the MIDI page reports on its
// ports, the help displays explain the control under the mouse, Send Shown Values, and the
// Generation page's buttons. Clicks are dispatched to the component that lies under the
// point, as the surface's hit testing finds it.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "overlays/SettingsHelpTexts.h"
#include "support/AlertProbe.h"
#include "support/InMemoryMidiBackend.h"
#include "support/MidiStreams.h"
#include "support/SnapshotFiles.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

#include <set>

using namespace orvane::test;

namespace
{
using Rect = juce::Rectangle<int>;
using Point = juce::Point<int>;

// Clicks go through the surface: componentAt() finds what is on top at a point, clickButtonAt()
// demands a button there, and clickButton() waits for its handler. A test thus also fails when a
// button it clicks is hidden or covered.
class SettingsPanel : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    InMemoryMidiBackend backend;
    MidiRecorder host;
    // Last member, so it is destroyed before the backend and the recorder. It is built in SetUp()
    // and not here, so that a test can restart it with another host callback.
    std::unique_ptr<MainComponent> editor;

    void SetUp() override { startEditor (nullptr); }

    void startEditor (std::function<void (const juce::MidiMessage&)> hostMidi)
    {
        // Goes first so that the old editor is gone before the new one is built; the assignment
        // alone would build the new one while the old still lived.
        editor.reset();
        editor = std::make_unique<MainComponent> (true, std::move (hostMidi), false, nullptr);
        editor->setVisible (true); // as in its window, so that points find what lies there
        pumpFor (20);
    }

    /** What lies under a point of the surface and takes clicks there. */
    juce::Component* componentAt (Point point) const { return editor->getComponentAt (point); }

    void pressAt (Point point, int clicks = 1, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        // Qualified because the plain name would find this member instead of the helper.
        orvane::test::pressAt (*editor, point, clicks, mods);
    }

    /** A click on the button under the point; fails when something else lies on top. */
    void clickButtonAt (Point point)
    {
        // Gives null both for an empty spot and for a component that is not a button. The
        // assertion then leaves only this helper; the calling test carries on.
        auto* button = dynamic_cast<juce::Button*> (componentAt (point));
        ASSERT_NE (button, nullptr) << "no button on top at " << point.toString();
        clickButton (*button);
    }

    void clickButton (juce::Button& button)
    {
        bool clicked = false;
        const auto previous = button.onClick;
        // The wrapper notes the click and then runs the button's own handler, which it holds by
        // copy since onClick is being replaced.
        button.onClick = [&clicked, previous] { clicked = true; if (previous) previous(); };
        // triggerClick() only posts a message, and a disabled button ignores it. So the message
        // loop is pumped until the handler has run, and a click on a disabled button fails after
        // 3000 ms.
        button.triggerClick();
        ASSERT_TRUE (pumpUntil ([&clicked] { return clicked; }, 3000));
        // Puts the button's own handler back, because the wrapper refers to a flag that is local
        // to this call.
        button.onClick = previous;
    }

    // The buttons lie 205 apart: button 0 is centred at (334, 81) and button 4 at x = 334 + 205 *
    // 4 = 1154.
    static Point topBarButtonCentre (int i) { return { 334 + 205 * i, 81 }; }

    void setDiagnosticMode (bool on)
    {
        editor->diagnosticModeToggle.setToggleState (on, juce::sendNotificationSync);
    }

    /** Opens a page unless it is open already (its button would close it). */
    void openPage (int page)
    {
        if (! editor->isSettingsPageOpen (page))
            editor->showSettingsPage (page);
    }

    juce::String panelTitle() const { return editor->settingsPanel.titleLabel.getText(); }
    juce::String midiHelp() const { return editor->midiSettingsHelpDisplay.getText(); }
};
} // namespace

//==============================================================================================
TEST_F (SettingsPanel, TopBarButtonsAndTheDismissLayerOpenSwitchAndClose)
{
    // press0 to press4 must stay first and in order: the cast below turns them into button numbers
    // 0 to 4.
    enum Action { press0, press1, press2, press3, press4, dismiss, closeButton, openProgramSelection };
    // Page -1 stands for a closed panel; height and title are then not looked at.
    struct Step { Action action; int page; int height; const char* title; };
    // One editor walks through all steps, each starting where the last one ended. Button 4 pressed
    // twice opens and closes; button 2 after button 0 switches pages without closing. The later
    // steps close by the layer, the close button and Program Selection.
    const Step steps[] = {
        { press4, 4, 420, "Generation" },
        { press4, -1, 0, "" },
        { press0, 0, 470, "A6 Settings" },
        { press2, 2, 370, "MIDI Settings" },
        { dismiss, -1, 0, "" },
        { press1, 1, 470, "Program Settings" },
        { press3, 3, 370, "Librarian" },
        { closeButton, -1, 0, "" },
        { press2, 2, 370, "MIDI Settings" },
        { openProgramSelection, -1, 0, "" },
        { press0, 0, 470, "A6 Settings" },
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (static_cast<int> (step.action));

        switch (step.action)
        {
            // The tallest page in the table ends at 116 + 470 = 586, so y = 700 is below them all.
            case dismiss:              pressAt ({ 640, 700 }); break; // far from the panel
            case closeButton:          clickButton (editor->settingsPanel.closeButton); break;
            case openProgramSelection: editor->showProgramSelectionPanel(); break;
            case press0: case press1: case press2: case press3: case press4:
                clickButtonAt (topBarButtonCentre (static_cast<int> (step.action)));
                break;
        }

        EXPECT_EQ (editor->currentSettingsPage, step.page);
        EXPECT_EQ (editor->settingsPanel.isVisible(), step.page >= 0);
        EXPECT_EQ (editor->settingsDismissLayer.isVisible(), step.page >= 0);

        if (step.page >= 0)
        {
            EXPECT_EQ (editor->settingsPanel.getBounds(), Rect (12, 116, 1256, step.height));
            EXPECT_EQ (panelTitle(), juce::String (step.title));
            EXPECT_EQ (editor->settingsDismissLayer.getBounds(), editor->getLocalBounds());

            // Above the layer: the page buttons and the open page's controls; elsewhere the
            // layer takes the click.
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ (componentAt (topBarButtonCentre (i)), &editor->topMenuButtons[static_cast<size_t> (i)]) << i;

            EXPECT_EQ (componentAt ({ 640, 700 }), &editor->settingsDismissLayer);
        }
    }

    // Program Selection closed the settings panel and now gives way to it again.
    EXPECT_FALSE (editor->programSelectionPanel.isVisible());
    // The last step left the A6 page open, so its sync button must be on top again, with nothing
    // of Program Selection over it.
    EXPECT_EQ (componentAt (editor->programSyncButton.getBounds().getCentre()), &editor->programSyncButton);
}

TEST_F (SettingsPanel, PagesLieWhereTheFrameSaysInBothModes)
{
    struct Case { int page; juce::Component& control; Rect bounds; };

    for (const auto diagnostic : { false, true })
    {
        SCOPED_TRACE (diagnostic);
        setDiagnosticMode (diagnostic);
        auto& e = *editor;

        // The bounds double as surface points in the hit test below, so they are in the editor's
        // coordinates. The cases are grouped by page, and openPage() leaves a page alone that is
        // already open.
        const Case cases[] = {
            { 0, e.programSyncButton, { 28, 210, 145, 34 } },
            { 0, e.a6SettingsHelpDisplay, { 946, 170, 306, 404 } },
            { 1, e.diagnosticModeToggle, { 126, 270, 92, 28 } },
            { 1, e.layoutColourList, { 681, 392, 206, 28 } },
            { 1, e.digitalEffectParameterVisibilityList, { 69, 539, 206, 28 } },
            { 1, e.programSettingsCaptions[13], { 28, 254, 288, 13 } },
            { 2, e.a6InputDeviceList, { 128, 212, 620, 32 } },
            { 2, e.a6OutputDeviceList, { 128, 254, 620, 32 } },
            { 2, e.controllerInputDeviceList, { 128, 296, 430, 32 } },
            { 2, e.controllerDecodeModeList, { 128, 338, 150, 32 } },
            { 2, e.midiSettingsHelpDisplay, { 946, 170, 306, 304 } },
            { 3, e.storageActionButtons[10], { 418, 432, 332, 34 } },
            { 4, e.generatorCategoryButtons[0], { 30, 170, 143, 34 } },
            { 4, e.generationRangeSlider, { 80, 260, 270, 30 } },
        };

        for (const auto& c : cases)
        {
            openPage (c.page);

            EXPECT_EQ (c.control.getBounds(), c.bounds) << c.page << " " << c.control.getName();
            EXPECT_TRUE (c.control.isVisible()) << c.page;
            // A combo box or text display can have a child over its centre, so a hit on a child
            // counts as a hit on the control.
            EXPECT_TRUE (componentAt (c.control.getBounds().getCentre()) == &c.control
                         || c.control.isParentOf (componentAt (c.control.getBounds().getCentre())))
                << "covered: " << c.page;
        }

        // The Generation page's right column exists only in diagnostic mode.
        openPage (4);
        EXPECT_EQ (e.generatorRatingButtons[0].isVisible(), diagnostic);
        EXPECT_EQ (e.captureFxMapButton.isVisible(), diagnostic);
        // Outside diagnostic mode the button is not just hidden: its bounds are empty.
        EXPECT_EQ (e.generatorRatingButtons[0].getBounds(), diagnostic ? Rect (590, 260, 108, 30) : Rect());

        // Switching the mode while the page is open follows at once.
        setDiagnosticMode (! diagnostic);
        EXPECT_EQ (e.captureFxMapButton.isVisible(), ! diagnostic);
        EXPECT_EQ (e.currentSettingsPage, 4);
        setDiagnosticMode (diagnostic);

        // Only the open page shows.
        EXPECT_FALSE (e.programSyncButton.isVisible());
        // Page 4 is open here, so the controls of pages 0 and 1 must be gone; after closing, those
        // of page 4 must be too.
        EXPECT_FALSE (e.layoutColourList.isVisible());
        e.closeSettingsPanel();
        EXPECT_FALSE (e.generatorCategoryButtons[0].isVisible());
        EXPECT_FALSE (e.generationHelpDisplay.isVisible());
    }
}

TEST_F (SettingsPanel, TogglesAndTheLayoutButtonShowTheirState)
{
    auto& e = *editor;
    e.showSettingsPage (1);
    EXPECT_EQ (e.diagnosticModeToggle.getButtonText(), juce::String ("OFF"));
    // The component keeps its opacity in 8 bits: 0.72 becomes 184 / 255 = 0.7216, hence the
    // tolerance. 1.0 survives exactly.
    EXPECT_NEAR (e.diagnosticModeToggle.getAlpha(), 0.72f, 0.005f);
    EXPECT_FALSE (e.layoutModeButton.isVisible());

    setDiagnosticMode (true);
    EXPECT_EQ (e.diagnosticModeToggle.getButtonText(), juce::String ("ON"));
    EXPECT_FLOAT_EQ (e.diagnosticModeToggle.getAlpha(), 1.0f);
    EXPECT_EQ (e.diagnosticModeToggle.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff202326));
    EXPECT_TRUE (e.layoutModeButton.isVisible());
    EXPECT_EQ (e.layoutModeButton.getButtonText(), juce::String ("LAYOUT"));
    EXPECT_EQ (componentAt (e.layoutModeButton.getBounds().getCentre()), &e.layoutModeButton);

    // Generation options: ANALOG DIST starts on; MONO and POLY take turns.
    e.showSettingsPage (4);
    struct Click { juce::Button& button; bool analog, mono, poly; };
    // The clicks build on each other. The first turns ANALOG DIST off and it stays off; MONO goes
    // on, POLY takes over from it, and a second click on POLY leaves neither on.
    const Click clicks[] = {
        { e.analogDistortionOptionButton, false, false, false },
        { e.forceMonoButton, false, true, false },
        { e.forcePolyButton, false, false, true },
        { e.forcePolyButton, false, false, false },
    };

    // The toggle look outlives a change of the layout colours.
    EXPECT_TRUE (e.analogDistortionOptionButton.getToggleState());
    EXPECT_EQ (e.analogDistortionOptionButton.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff202326));
    // Works although the list is on page 1 and page 4 is open. The lit button must keep
    // 0xff202326, and the unlit one shows 0xff090a0b.
    e.layoutColourList.setSelectedId (2, juce::sendNotificationSync);
    EXPECT_EQ (e.analogDistortionOptionButton.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff202326));
    EXPECT_EQ (e.forceMonoButton.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff090a0b));

    for (const auto& c : clicks)
    {
        clickButtonAt (c.button.getBounds().getCentre());
        EXPECT_EQ (e.analogDistortionOptionButton.getToggleState(), c.analog);
        EXPECT_EQ (e.forceMonoButton.getToggleState(), c.mono);
        EXPECT_EQ (e.forcePolyButton.getToggleState(), c.poly);
        EXPECT_NEAR (e.forceMonoButton.getAlpha(), c.mono ? 1.0f : 0.72f, 0.005f);
    }

    EXPECT_EQ (e.generatorVoiceModePreference, 0);
    EXPECT_FALSE (e.generatorAllowsAnalogDistortion);
}

TEST_F (SettingsPanel, MidiPageReportsScansAndOpensOnlyWhileOpen)
{
    auto& e = *editor;
    const auto startText = midiHelp();

    // Closed page: the report is dropped.
    e.scanMidiDevices();
    EXPECT_EQ (midiHelp(), startText);

    e.showSettingsPage (2);
    clickButtonAt (e.scanMidiDevicesButton.getBounds().getCentre());
    EXPECT_EQ (midiHelp(), juce::String ("MIDI DEVICE SCAN\nDevice list refreshed.\n\nInputs found: 0\nOutputs found: 0\n\n"
                                         "Select the A6 input and output above, then open each port when you are ready."));

    // With no device listed there is nothing to open, and the page reports the failure instead of
    // keeping the scan's text.
    clickButtonAt (e.openA6InputButton.getBounds().getCentre());
    EXPECT_EQ (midiHelp(), juce::String ("MIDI INPUT\nCould not open the selected A6 input.\n\nCheck the selected device and try again."));

    backend.setInputs (midiDevices ({ { "A6 In", "in-a6" }, { "Pad Keys", "in-keys" } }));
    backend.setOutputs (midiDevices ({ { "A6 Out", "out-a6" } }));
    // The device is listed and counted but refuses to open, so the input and output cases below
    // end differently.
    backend.failToOpen ("out-a6");
    clickButtonAt (e.scanMidiDevicesButton.getBounds().getCentre());
    EXPECT_TRUE (midiHelp().contains ("Inputs found: 2\nOutputs found: 1\n"));

    // No notification, so that the buttons clicked below do the opening. The ids count from 1:
    // controller id 2 is the second input, Pad Keys.
    e.a6InputDeviceList.setSelectedId (1, juce::dontSendNotification);
    e.a6OutputDeviceList.setSelectedId (1, juce::dontSendNotification);
    e.controllerInputDeviceList.setSelectedId (2, juce::dontSendNotification);

    struct Case { juce::Button& button; const char* text; };
    const Case cases[] = {
        { e.openA6InputButton, "MIDI INPUT\nOpened selected A6 input:\nA6 In\n\nInput receives knob, button, and NRPN changes from the Andromeda." },
        { e.openA6OutputButton, "MIDI OUTPUT\nCould not open the selected A6 output.\n\nCheck the selected device and try again." },
        { e.openControllerInputButton, "MIDI CONTROLLER\nOpened selected controller input:\nPad Keys\n\nUse MIDI CONTROL in the sidebar to learn mappings." },
    };

    for (const auto& c : cases)
    {
        clickButtonAt (c.button.getBounds().getCentre());
        EXPECT_EQ (midiHelp(), juce::String (c.text));
    }

    e.closeSettingsPanel();
    // On an open page this would put up the MIDI INPUT text. With the page closed, the
    // controller's text from the last case stays.
    e.openSelectedA6Input();
    EXPECT_EQ (midiHelp(), juce::String (cases[2].text));
    editor.reset(); // before the backend
}

TEST_F (SettingsPanel, HelpDisplaysExplainTheControlUnderTheMouse)
{
    auto& e = *editor;
    namespace Help = SettingsHelpTexts;

    struct Case { int page; juce::Component& under; A6SettingsLcdTextDisplay& display; juce::String text; };
    // Captions explain as well as their controls do. The child of layoutColourList stands for a
    // combo box's inner parts, which receive the mouse in its place: the text must still be that
    // of the list.
    const Case cases[] = {
        { 0, e.oscEngineCaption, e.a6SettingsHelpDisplay, Help::hoverText (Help::A6Control::oscEngine) },
        { 0, e.systemSyncButton, e.a6SettingsHelpDisplay, Help::hoverText (Help::A6Control::systemSync) },
        { 1, e.programSettingsCaptions[6], e.programSettingsHelpDisplay, Help::hoverText (Help::ProgramControl::layoutColour) },
        { 1, *e.layoutColourList.getChildComponent (0), e.programSettingsHelpDisplay, Help::hoverText (Help::ProgramControl::layoutColour) },
        { 1, e.resetWarningsButton, e.programSettingsHelpDisplay, Help::hoverText (Help::ProgramControl::resetWarnings) },
        { 2, e.midiSettingsCaptions[3], e.midiSettingsHelpDisplay, Help::hoverText (Help::MidiControl::a6OutputChannel) },
        { 2, e.sendImmediately, e.midiSettingsHelpDisplay, Help::hoverText (Help::MidiControl::sendImmediately) },
        { 3, e.storageActionButtons[9], e.librarianHelpDisplay, Help::librarianHoverText (9) },
        { 4, e.generatorCategoryButtons[2], e.generationHelpDisplay,
          "PAD\nCategory recipe button restored for visibility. It remains disabled until its safe generation recipe has been verified." },
        { 4, e.generationCaptions[3], e.generationHelpDisplay, Help::hoverText (Help::GenerationControl::generationRange) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text.upToFirstOccurrenceOf ("\n", false, false));
        openPage (c.page);
        // Read after the page is open and before the mouse enters, as this is what mouseExit() has
        // to bring back.
        const auto defaultText = c.display.getText();
        const auto event = mouseEventAt (c.under, e, {}, 0, {});

        e.mouseEnter (event);
        EXPECT_EQ (c.display.getText(), c.text);

        // The panel's background keeps the text; leaving the control restores the default.
        e.mouseMove (mouseEventAt (e.settingsPanel, e, { 600, 140 }, 0, {}));
        EXPECT_EQ (c.display.getText(), c.text);
        e.mouseExit (event);
        EXPECT_EQ (c.display.getText(), defaultText);
    }

    // A closed page, or one that is not current, never changes.
    e.showSettingsPage (0);
    // Page 0 is open, so hovering over a control of page 1 must leave that page's display alone.
    const auto programText = e.programSettingsHelpDisplay.getText();
    e.mouseMove (mouseEventAt (e.resetWarningsButton, e, {}, 0, {}));
    EXPECT_EQ (e.programSettingsHelpDisplay.getText(), programText);
    e.closeSettingsPanel();
    const auto a6Text = e.a6SettingsHelpDisplay.getText();
    e.mouseMove (mouseEventAt (e.programSyncButton, e, {}, 0, {}));
    EXPECT_EQ (e.a6SettingsHelpDisplay.getText(), a6Text);
}

TEST_F (SettingsPanel, SendShownValuesSendsThePageShownAndSaysWhatHappened)
{
    startEditor (host.callback());
    auto& e = *editor;

    // The OSCILLATORS page shows OSC 1 and OSC 2; the FILTERS page its own group only.
    struct Case { int tab; std::set<int> groups; const char* sentNrpn; const char* unsentNrpn; };
    // NRPN 2304 works both ways: it must be missing from the OSCILLATORS page's messages and
    // present in those of the FILTERS page.
    const Case cases[] = { { 2, { 1, 2 }, "2048", "2304" }, { 3, { 3 }, "2304", "1920" } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.tab);
        e.selectPage (c.tab);
        e.showSettingsPage (2);
        // The toggle goes off before the recorder is emptied, so that what take() returns after
        // the click is due to the button alone.
        e.sendImmediately.setToggleState (false, juce::sendNotificationSync);
        host.take();

        clickButtonAt (e.sendShownValuesButton.getBounds().getCentre());
        const auto sent = nrpnsIn (host.take());

        // The same as sending each control of the shown groups in turn, nothing more.
        for (auto& control : e.parameterControls)
            if (c.groups.count (control->getInfo().pageGroup) > 0)
                e.sendControlNrpn (control->getInfo(), control->getRawValue());

        // The recorder now holds just the reference messages. Order and number are compared as
        // well as values, so a doubled or skipped control shows up.
        EXPECT_EQ (sent, nrpnsIn (host.take()));

        // Keeps what stands before the equals sign, so 2048=100 becomes 2048. In a set the count
        // is 0 or 1, however often a number was sent.
        const auto numbers = [&sent]
        {
            std::set<juce::String> found;
            for (const auto& nrpn : sent)
                found.insert (nrpn.upToFirstOccurrenceOf ("=", false, false));
            return found;
        }();

        EXPECT_EQ (numbers.count (c.sentNrpn), 1u);
        EXPECT_EQ (numbers.count (c.unsentNrpn), 0u);

        EXPECT_EQ (panelTitle(), juce::String ("Send Shown Values"));
        EXPECT_TRUE (editor->settingsPanel.bodyLabel.getText().startsWith ("The editor sent every value currently shown on this page."));
        // The answer stands in the panel without a page being open: the page is -1 and its button
        // is hidden, but the panel stays, 190 high.
        EXPECT_EQ (e.currentSettingsPage, -1);
        EXPECT_FALSE (e.sendShownValuesButton.isVisible());
        EXPECT_EQ (e.settingsPanel.getBounds(), Rect (12, 116, 1256, 190));
    }

    // No output at all: nothing goes out, and the panel says so.
    backend.setOutputs (midiDevices ({ { "A6 Out", "out-a6" } }));
    // Without a host callback the way out is a port. The refresh lists the output but nothing
    // opens it, so the button has nowhere to send.
    startEditor (nullptr);
    editor->refreshMidiDevices();
    editor->selectPage (2);
    editor->showSettingsPage (2);
    clickButtonAt (editor->sendShownValuesButton.getBounds().getCentre());
    EXPECT_TRUE (backend.allSent().empty());
    EXPECT_EQ (editor->settingsPanel.bodyLabel.getText(),
               juce::String ("No MIDI output is open. Open the A6 output on the MIDI SETTINGS page, then press Send Shown Values again."));
    EXPECT_TRUE (editor->settingsPanel.isVisible());
    editor.reset();
}

TEST_F (SettingsPanel, GenerationButtonsCallTheGenerator)
{
    auto& e = *editor;
    e.showSettingsPage (4);
    // The page is already open; switching the mode brings up its right column, where the FX map
    // and rating buttons are.
    setDiagnosticMode (true);

    // With no tagged Program the export says so at once.
    clickButtonAt (e.createTagHashFileButton.getBounds().getCentre());
    EXPECT_EQ (alertTitle (e), "Tag Hash Export");
    // The alert is removed without an answer, or it would be in the way of the buttons clicked
    // next.
    e.alertOverlay.reset();

    // Each capture button asks for the A6's edit buffer, which needs an output.
    struct Case { juce::Button& button; const char* status; };
    // No output is opened in this test, so each click ends at its own message.
    const Case cases[] = {
        { e.tagReferenceButton, "Open the A6 MIDI output before capturing a bass reference." },
        { e.captureFxMapButton, "Open the A6 MIDI output before capturing FX map data." },
        { e.captureFilterMapButton, "Open the A6 MIDI output before capturing filter map data." },
    };

    for (const auto& c : cases)
    {
        e.generatorStatusLabel.setText ({}, juce::dontSendNotification);
        clickButtonAt (c.button.getBounds().getCentre());
        EXPECT_EQ (e.generatorStatusLabel.getText(), c.status);
    }

    // BASS generates a Program; each rating button then rates it with its reason.
    clickButtonAt (e.generatorCategoryButtons[0].getBounds().getCentre());
    // The ratings below need a generated Program, so the test stops here without one.
    ASSERT_TRUE (e.lastGeneratedProgram.hasGeneration);

    struct Rating { juce::Button& button; const char* rating; const char* reason; };
    // Buttons 2 to 5 all rate "bad"; 3 to 5 add a reason and 2 leaves it empty, which is why both
    // fields are checked.
    const Rating ratings[] = {
        { e.generatorRatingButtons[0], "safe", "" },
        { e.generatorRatingButtons[1], "experimental", "" },
        { e.generatorRatingButtons[2], "bad", "" },
        { e.generatorRatingButtons[3], "bad", "not-bass" },
        { e.generatorRatingButtons[4], "bad", "does-not-play" },
        { e.generatorRatingButtons[5], "bad", "too-experimental" },
    };

    for (const auto& r : ratings)
    {
        e.generationBusy = false;
        clickButtonAt (r.button.getBounds().getCentre());
        EXPECT_EQ (e.lastGeneratorRating, juce::String (r.rating)) << r.rating << " " << r.reason;
        EXPECT_EQ (e.lastGeneratorBadReason, juce::String (r.reason)) << r.rating << " " << r.reason;
    }

    // GEN RANGE snaps as it is dragged.
    struct Range { double dragged, shown, stored; };
    // 23 is 2 away from 25 and snaps to it, 22 is 3 away and stays, and 52 snaps back to 50. The
    // stored amount is the snapped value over 100, so 23 gives 0.25.
    for (const auto& r : { Range { 23, 25, 0.25 }, Range { 22, 22, 0.22 }, Range { 52, 50, 0.5 }, Range { 100, 100, 1.0 } })
    {
        // The handler runs inside this call and corrects the slider itself, so getValue() already
        // returns the snapped value.
        e.generationRangeSlider.setValue (r.dragged, juce::sendNotificationSync);
        EXPECT_DOUBLE_EQ (e.generationRangeSlider.getValue(), r.shown) << r.dragged;
        EXPECT_DOUBLE_EQ (e.generatorExperimentalAmount, r.stored) << r.dragged;
    }

    // TAG REF captures only for BASS.
    e.generatorCategory = 3;
    e.generationBusy = false;
    // The category was set straight into its field, so the buttons are brought into line by hand.
    e.refreshGenerationPageButtons();
    e.generatorStatusLabel.setText ({}, juce::dontSendNotification);
    // The click is delivered, as clickButton() waits for the handler. No output is open, so for
    // BASS the status would ask for one; here it stays empty.
    clickButtonAt (e.tagReferenceButton.getBounds().getCentre());
    EXPECT_EQ (e.generatorStatusLabel.getText(), "");
}

TEST_F (SettingsPanel, PagesRenderedForALook)
{
    auto& e = *editor;
    // Indexed by page number, so the order must be that of the pages.
    const char* names[] { "a6-settings", "program-settings", "midi-settings", "librarian", "generation" };

    for (const auto diagnostic : { false, true })
    {
        setDiagnosticMode (diagnostic);

        for (int page = 0; page < 5; ++page)
        {
            // Only Generation gets a second picture: the loops write five files and then
            // settings-generation-diagnostic.png.
            if (diagnostic && page != 4)
                continue;

            openPage (page);
            // At scale 1.0 a pixel is a surface point, so the pixel (1000, 200) compared below
            // lies in the help area that starts at x = 946.
            const auto image = e.createComponentSnapshot (e.getLocalBounds(), true, 1.0f);
            const auto file = writeSnapshotPng (image, juce::String ("settings-") + names[page]
                                                           + (diagnostic ? "-diagnostic" : "") + ".png");
            EXPECT_TRUE (file.existsAsFile());

            // The help display is painted: not the panel's plain background.
            EXPECT_NE (image.getPixelAt (1000, 200), image.getPixelAt (20, 580)) << names[page];
        }
    }

    // Send Shown Values' answer stands in the panel on its own.
    openPage (2);
    // There is no open port and no host callback to send to, so the picture shows the answer about
    // the missing output.
    e.sendShownValues();
    EXPECT_TRUE (writeSnapshot (e, "settings-send-shown-values.png").existsAsFile());
}

