// Selecting a Program from the bottom bar, the browser and the arrow keys: what the A6 receives,
// the question before unsaved edits are dropped, the values a slot brings (a decoded dump, its
// library document or its stored values) and the tag filter and tag edit mode.
#include <gtest/gtest.h>

#include "device/ProgramDumpDecoder.h"
#include "editor/MainComponent.h"
#include "effects/DigitalEffectReadback.h"
#include "library/LibraryFolders.h"
#include "parameters/ModulationRoutes.h"
#include "support/AlertProbe.h"
#include "support/ComboChoice.h"
#include "support/SnapshotFiles.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"
#include "support/StatusLogReading.h"

using namespace orvane::test;

namespace
{
const juce::String programMode = "F0 00 00 0E 1D 0D 00 F7";

class ProgramSelection : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    MidiRecorder a6;
    std::unique_ptr<MainComponent> editor;

    void SetUp() override
    {
        editor = std::make_unique<MainComponent> (true, a6.callback(), false, nullptr);
        clearStartupLog (*editor);
        editor->a6GlobalState.bankSelectType = 0;
        editor->a6GlobalState.programChannel = 1;
        editor->a6GlobalState.mixChannel = 2;
        pumpFor (20);
        takeLog();
        a6.take();
    }

    juce::StringArray sent()
    {
        juce::StringArray hex;
        for (const auto& message : a6.take())
            hex.add (hexBytes (message));
        return hex;
    }

    juce::String takeLog()
    {
        const auto text = editor->statusLog.getText();
        editor->statusLog.clear();
        editor->statusLogLength = 0;
        return text;
    }

    ParameterControl& control (const char* id) { return *editor->findParameterControl (id); }
    juce::String slot() const { return editor->describeSlot (editor->selectedBank, editor->getSelectedProgram()); }

    void storeSemitone (int bank, int program, int raw)
    {
        editor->slotParameters[static_cast<size_t> (bank)][static_cast<size_t> (program)]
            = juce::Array<juce::var> { makeParameterEntry ("osc1.semitone", raw, 1, "OSC 1 TUNING") };
    }
};

TEST_F (ProgramSelection, EverySourceEndsInTheA6Selection)
{
    // USER 017 from the NUMBER buttons at tens 10.
    editor->setSelectedProgramNumber (12);
    editor->programNumberButtons[7].onClick();
    EXPECT_EQ (slot(), "USER 017");
    EXPECT_EQ (sent(), lines ({ programMode, "B0 00 00", "B0 20 00", "C0 11" }));
    EXPECT_EQ (editor->programNumberDisplay.getText(), "017");
    EXPECT_TRUE (takeLog().contains ("Selected USER 017 " + editor->programNames[0][17] + ".\n"));

    struct Case
    {
        const char* name;
        std::function<void()> act;
        const char* slot;
        const char* reason;
    };

    const Case cases[] {
        { "group 120 keeps the units as far as 127", [this] { editor->programGroupButtons[12].onClick(); }, "USER 127", "program group button" },
        { "program step wraps", [this] { editor->programUpButton.onClick(); }, "USER 000", "program browser" },
        { "browser button", [this] { editor->programListButtons[120].onClick(); }, "USER 120", "program browser" },
        { "arrow Right wraps to column 0", [this] { editor->moveProgramBrowserSelection (0, 1); }, "USER 008", "program browser" },
        { "bank step down wraps to MIX (PRESET)", [this] { editor->bankStepDownButton.onClick(); }, "MIX (PRESET) 008", "bank button" },
    };

    for (const auto& c : cases)
    {
        c.act();
        EXPECT_EQ (slot(), c.slot) << c.name;
        EXPECT_EQ (sent().size(), 4) << c.name;
        EXPECT_TRUE (takeLog().contains ("select from " + juce::String (c.reason) + ":")) << c.name;
    }

    EXPECT_EQ (editor->programSelectorBankLabel.getText(), "MIX (PRESET)");
    EXPECT_TRUE (editor->mixSettingsButton.isEnabled()) << "a Mix bank, and sending made the A6 mode known";
    editor->a6ModeKnown = false;
    editor->refreshBankKindButtons();
    EXPECT_FALSE (editor->mixSettingsButton.isEnabled()) << "a Mix bank while the A6 mode is unknown";
}

TEST_F (ProgramSelection, TheQuestionBeforeUnsavedEditsAreDropped)
{
    storeSemitone (0, 5, 2300);
    editor->programEdited = true;

    editor->programListButtons[5].onClick();
    EXPECT_EQ (alertTitle (*editor), "Unsaved Program Changes");
    EXPECT_EQ (alertMessage (*editor), "The changes made to this program have not been saved on your local machine yet.  Do you want to proceed?");
    EXPECT_EQ (alertButtons (*editor), lines ({ "YES=1", "NO=0" }));

    // A second request while it is open is dropped, never to run.
    editor->bankStepUpButton.onClick();
    answerAlert (*editor, 0);
    EXPECT_EQ (slot(), "USER 000");
    EXPECT_TRUE (editor->programEdited);
    EXPECT_TRUE (sent().isEmpty());
    EXPECT_TRUE (takeLog().contains ("Program change cancelled; current program has unsaved local edits.\n"));
    EXPECT_EQ (editor->alertOverlay, nullptr);

    // Re-selecting the current slot never asks, and its edits stay.
    editor->programListButtons[0].onClick();
    EXPECT_EQ (editor->alertOverlay, nullptr);
    EXPECT_TRUE (editor->programEdited);
    EXPECT_EQ (sent().size(), 4);

    // YES moves, the edits are dropped and the slot's own values come back.
    editor->programListButtons[5].onClick();
    answerAlert (*editor, 1);
    EXPECT_EQ (slot(), "USER 005");
    EXPECT_FALSE (editor->programEdited);
    EXPECT_EQ (control ("osc1.semitone").getRawValue(), 2300);

    // With the warnings off nothing is asked.
    editor->programEdited = true;
    editor->unsavedWarningsEnabled = false;
    editor->programListButtons[6].onClick();
    EXPECT_EQ (editor->alertOverlay, nullptr);
    EXPECT_EQ (slot(), "USER 006");
    EXPECT_FALSE (editor->programEdited);
}

TEST_F (ProgramSelection, AQuestionAnotherAlertReplacedNoLongerBlocksSelections)
{
    editor->programEdited = true;
    editor->programListButtons[5].onClick();
    editor->showOkAlert ("Something else", "Another notice.");
    answerAlert (*editor, 0);

    editor->programListButtons[9].onClick();
    EXPECT_EQ (alertTitle (*editor), "Unsaved Program Changes");
}

TEST_F (ProgramSelection, SlotValuesComeFromTheDocumentOrStoredValuesAndNothingIsEchoed)
{
    // A slot named like a document in the library takes that document's values.
    const auto programs = editor->getLibraryFolders().programs();
    ASSERT_TRUE (programs.getChildFile ("Pads").createDirectory());
    editor->programNames[0][3] = "Glass  Pad";
    ASSERT_TRUE (programs.getChildFile ("Pads/glass.a6p")
                     .replaceWithText (R"({"type": "program", "name": "Glass Pad", "bankNumber": 0, "program": 3, )"
                                       R"("parameters": [{"id": "osc1.semitone", "rawValue": 2100}]})"));

    editor->programListButtons[3].onClick();
    EXPECT_EQ (control ("osc1.semitone").getRawValue(), 2100);
    const auto log = takeLog();
    EXPECT_TRUE (log.contains ("Loaded cached Program data for USER 003 from glass.a6p.\n")) << log;
    EXPECT_TRUE (log.contains ("Applied 1 stored editor parameter values for USER 003.\n")) << log;
    EXPECT_FALSE (editor->programEdited);
    EXPECT_EQ (sent().size(), 4) << "the selection itself, and no value of the slot";

    // A slot without any data keeps the values on screen but does not take them as its own.
    editor->programListButtons[4].onClick();
    EXPECT_EQ (control ("osc1.semitone").getRawValue(), 2100);
    EXPECT_TRUE (takeLog().contains ("No local Program data available for USER 004"));
    editor->programListButtons[5].onClick();
    editor->saveEnvironment();
    EXPECT_FALSE (isNonEmptyParametersArray (editor->slotParameters[0][4])) << "USER 004 must not store USER 003's values";
}

TEST_F (ProgramSelection, EachSlotChangeWritesTheSlotsStatusLineOnce)
{
    editor->setVisible (true); // as in its window, so that clicks find the buttons
    storeSemitone (0, 3, 2300);
    const auto noData = [] (const char* slot)
    {
        return "No local Program data available for " + juce::String (slot)
             + "; mapped Program controls were not changed. Load/sync a Program dump or save editor parameter values for this slot.\n";
    };

    const struct
    {
        const char* click;
        juce::Component* button;
        const char* slot;
        juce::String line;
    } cases[] {
        { "a program number button, to stored values", &editor->programNumberButtons[3], "USER 003",
          "Applied 1 stored editor parameter values for USER 003.\n" },
        { "a program number button, to nothing", &editor->programNumberButtons[4], "USER 004", noData ("USER 004") },
        { "the program step button", &editor->programUpButton, "USER 005", noData ("USER 005") },
        { "a bank step button", &editor->bankStepUpButton, "PRESET1 005", noData ("PRESET1 005") },
    };

    for (const auto& c : cases)
    {
        takeLog();
        clickOn (*editor, *c.button);
        ASSERT_EQ (slot(), c.slot) << c.click;
        const auto log = takeLog();
        EXPECT_EQ (log.indexOf (c.line), log.lastIndexOf (c.line)) << c.click << ": " << log;
        EXPECT_TRUE (log.contains (c.line)) << c.click << ": " << log;
    }
}

TEST_F (ProgramSelection, TheHostFollowsValuesASlotBringsAndNothingElse)
{
    juce::StringArray reports;
    MidiRecorder out;
    MainComponent hosted (true, out.callback(), false, [&reports] (const juce::String& id, int value)
                          { reports.add (id + "=" + juce::String (value)); });
    hosted.a6GlobalState.programChannel = 1;
    pumpFor (20);
    out.take();
    reports.clear();

    hosted.programNames[0][3] = "Host Pad";
    const auto programs = hosted.getLibraryFolders().programs();
    ASSERT_TRUE (programs.createDirectory());
    ASSERT_TRUE (programs.getChildFile ("host pad.a6p")
                     .replaceWithText (R"({"type": "program", "name": "Host Pad", "parameters": [{"id": "filter1.frequency", "rawValue": 1024}]})"));

    // The A6 selects USER 003: the editor follows, the host's parameter moves, no controller goes out.
    hosted.handleHostMidiMessage (juce::MidiMessage::programChange (1, 3));
    hosted.timerCallback();
    EXPECT_EQ (hosted.describeSlot (hosted.selectedBank, hosted.getSelectedProgram()), "USER 003");
    EXPECT_TRUE (reports.contains ("filter1.frequency=1024")) << reports.joinIntoString (", ");

    for (const auto& message : out.take())
        EXPECT_FALSE (message.isController()) << message.getDescription();

    // Re-applying the same values reports nothing new.
    reports.clear();
    hosted.applyStoredEditorParameterValues();
    EXPECT_TRUE (reports.isEmpty()) << reports.joinIntoString (", ");
}

//==============================================================================================
DecodedProgram decodedWithEffectByte (std::optional<int> algorithmValue)
{
    DecodedProgram program;
    if (algorithmValue.has_value())
        program.interfaceValues.push_back ({ 3603, *algorithmValue, 0, -1 });
    program.interfaceValues.push_back ({ 3609, 77, 1, 0 });
    return program;
}

TEST_F (ProgramSelection, ApplyingADecodedProgram)
{
    const std::pair<std::optional<int>, int> algorithms[] { { 4095, 28 }, { 140, 0 }, { 142, 1 }, { std::nullopt, -1 } };

    // The stored byte lands in the cell its algorithm stores first, converted by the cell's scale.
    for (const auto& [value, algorithm] : algorithms)
    {
        SCOPED_TRACE (value.value_or (-1));
        const auto mapping = digitalEffectMappingAt (juce::jmax (0, algorithm), 0);
        ASSERT_TRUE (mapping.has_value());
        editor->setDigitalEffectAlgorithm (juce::jmax (0, algorithm), false, true);
        editor->applyDigitalEffectCellRaw (mapping->column, mapping->row, 0);

        editor->applyDecodedProgramToEditor (decodedWithEffectByte (value));

        const auto shown = editor->describeDigitalEffectCell (mapping->column, mapping->row)->currentRaw;
        if (algorithm < 0)
        {
            EXPECT_EQ (shown, 0) << "without an algorithm the byte names no cell";
            continue;
        }

        const auto expected = storedEffectByteToGridRaw (algorithm, mapping->label, mapping->nrpn, 77);
        ASSERT_TRUE (expected.has_value());
        EXPECT_GT (*expected, 0);
        EXPECT_NEAR (shown, *expected, 41);
    }

    // Routes are kept within what the A6 can hold.
    DecodedProgram routes;
    routes.modRoutes.push_back ({ modRouteTable[0].name, true, 0, 2, 3, 150.0, -300.0 });
    editor->applyDecodedProgramToEditor (routes);
    const auto& state = editor->modOverlay.routeStates()[0];
    EXPECT_TRUE (state.enabled);
    EXPECT_EQ (state.category, 1);
    EXPECT_EQ (state.source, 2);
    EXPECT_EQ (state.destination, 3);
    EXPECT_EQ (state.level, 100.0);
    EXPECT_EQ (state.offset, -100.0);

    // Curves: a dump with them fills the table; one without clears only the flag.
    DecodedProgram curves;
    curves.hasEnvelopeCurves = true;
    curves.envelopeCurves[1] = { 1, 2, 3, 4, 0, 5, 6 };
    editor->applyDecodedProgramToEditor (curves);
    EXPECT_TRUE (editor->envelopeCurvesFromDecodedDump);
    editor->applyDecodedProgramToEditor (DecodedProgram {});
    EXPECT_FALSE (editor->envelopeCurvesFromDecodedDump);
    EXPECT_EQ (editor->envelopeStageCurveTypes[1][6], 6);

    // A display value beyond a custom range lands on the range's end; nothing is sent or edited.
    auto& semitone = control ("osc1.semitone");
    ASSERT_EQ (semitone.applyCustomRange (std::nullopt, 5.0, 0), "");
    DecodedProgram tuning;
    tuning.addDisplayValue ("osc1.semitone", 7);
    tuning.addValue ("no.such.parameter", 5);
    editor->applyDecodedProgramToEditor (tuning);
    EXPECT_EQ (semitone.getRawValue(), semitone.displayToRawValue (5.0));
    EXPECT_FALSE (editor->programEdited);
    EXPECT_TRUE (sent().isEmpty());
}

//==============================================================================================
TEST_F (ProgramSelection, TagFilterEditModeAndErase)
{
    const int bass = 1;
    ASSERT_EQ (editor->tagNames[1], "bass");
    editor->slotTags[0][5] = { "Bass" };
    editor->slotTags[0][126] = { "bass", "dark" };
    editor->refreshTagButtons();
    EXPECT_FALSE (editor->tagButtons[3].isEnabled()) << "no Program of the bank carries pad";

    // Filter mode: the list and the steps skip what the filter rejects.
    editor->tagButtons[static_cast<size_t> (bass)].setToggleState (true, juce::dontSendNotification);
    editor->tagButtonClicked (bass);
    EXPECT_EQ (editor->tagFilter, juce::StringArray ("bass"));
    EXPECT_TRUE (editor->programListButtons[5].isEnabled());
    EXPECT_FALSE (editor->programListButtons[6].isEnabled());
    editor->setSelectedProgramNumber (127);
    editor->stepProgramSelection (1);
    EXPECT_EQ (slot(), "USER 005");
    editor->stepProgramSelection (-1);
    EXPECT_EQ (slot(), "USER 126");

    // Edit mode empties the filter and tags the current Program, saving the environment.
    editor->tagModeButton.setToggleState (true, juce::dontSendNotification);
    editor->refreshTagEditMode();
    EXPECT_TRUE (editor->tagFilter.isEmpty());
    EXPECT_EQ (editor->clearAllTagsBadge.getText(), "ERASE ALL TAGS");
    editor->tagButtons[3].setToggleState (true, juce::dontSendNotification);
    editor->tagButtonClicked (3);
    EXPECT_EQ (editor->slotTags[0][126], lines ({ "bass", "dark", "pad" }));
    EXPECT_TRUE (editor->currentEnvironmentFile.loadFileAsString().contains ("\"pad\""));
    EXPECT_EQ (editor->tagButtons[3].getTooltip(), "This tag is assigned to the current Program. Click to remove it.");

    // ERASE asks, then removes the tag in any case from this bank only.
    editor->slotTags[1][0] = { "pad" };
    editor->tagButtons[static_cast<size_t> (bass)].setToggleState (true, juce::dontSendNotification);
    editor->tagButtonClicked (bass);
    editor->clearTagsBadgeClicked();
    EXPECT_EQ (alertTitle (*editor), "Erase Tags");
    answerAlert (*editor, 1);
    EXPECT_TRUE (editor->slotTags[0][5].isEmpty());
    EXPECT_EQ (editor->slotTags[0][126], lines ({ "dark", "pad" }));
    EXPECT_EQ (editor->slotTags[1][0], juce::StringArray ("pad"));

    // A tag slot renamed: the first matching entry of each list follows.
    editor->renameTag (16, "Deep-Dark!");
    EXPECT_EQ (editor->tagNames[16], "deep-dark");
    EXPECT_EQ (editor->slotTags[0][126], lines ({ "deep-dark", "pad" }));
    EXPECT_EQ (editor->tagButtons[16].getButtonText(), "deep-dark");
}

TEST_F (ProgramSelection, MonitorTogglesSetTheirFlagLedAndLogLine)
{
    const struct
    {
        juce::TextButton& toggle;
        std::atomic<bool>& flag;
        juce::ImageComponent& led;
        const char* name;
    } toggles[] { { editor->midiInMonitorButton, editor->midiInputMonitorFlag, editor->midiInMonitorLed, "MIDI input monitor" },
                  { editor->midiOutMonitorButton, editor->midiOutputMonitorFlag, editor->midiOutMonitorLed, "MIDI output monitor" } };

    for (const auto& t : toggles)
    {
        for (const auto on : { true, false })
        {
            t.toggle.setToggleState (on, juce::dontSendNotification);
            t.toggle.onClick();
            EXPECT_EQ (t.flag.load(), on) << t.name;
            EXPECT_TRUE (t.led.getImage() == (on ? editor->ledOnColour (t.led) : editor->ledOffImage)) << t.name;
            EXPECT_EQ (takeLog(), juce::String (t.name) + (on ? " enabled.\n" : " disabled.\n"));
        }
    }
}

//==============================================================================================
// The browser as a user reaches it: an editor with default settings, on screen, EXPAND clicked.
class ProgramBrowserByClicks : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    MidiRecorder a6;
    std::unique_ptr<MainComponent> editor;

    void SetUp() override
    {
        editor = std::make_unique<MainComponent> (true, a6.callback(), false, nullptr);
        editor->setVisible (true); // as in its window, so that points find what lies there
        pumpFor (20);
        a6.take();
    }

    juce::StringArray sent()
    {
        juce::StringArray hex;
        for (const auto& message : a6.take())
            hex.add (hexBytes (message));
        return hex;
    }

    void click (const juce::Component& component)
    {
        clickOn (*editor, component);
        pumpFor (20);
    }

    /** Clicks into a name editor and types over its text, then Return. The surface has no
        window here, so no click can give the editor the keyboard focus: the keys go to the
        editor the click would have focused. */
    void typeName (juce::TextEditor& field, const juce::String& name)
    {
        click (field);
        field.keyPressed (juce::KeyPress ('a', juce::ModifierKeys::commandModifier, 0));

        for (const auto character : name)
            field.keyPressed (juce::KeyPress (static_cast<int> (character), {}, character));

        field.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        pumpFor (20);
    }

    std::vector<juce::Component*> browserControls()
    {
        auto& e = *editor;
        std::vector<juce::Component*> all { &e.tagsHeader,        &e.tagModeButton,    &e.editTagsLabel,  &e.tagEditLed,
                                            &e.clearAllTagsBadge, &e.programNameLabel, &e.programNameEditor,
                                            &e.bankNameLabel,     &e.bankNameEditor };
        for (auto& button : e.programListButtons)
            all.push_back (&button);
        for (auto& button : e.tagButtons)
            all.push_back (&button);
        return all;
    }

    /** The environment document on disk, read back. */
    juce::var environment()
    {
        editor->finishBackgroundFileWrites();
        return juce::JSON::parse (editor->currentEnvironmentFile);
    }

    static juce::var slotOf (const juce::var& document, int bank, int program)
    {
        return document["banks"][bank]["slots"][program];
    }

    /** The highlight of a tag button: lit, and in the colours of the LCD COLOR. */
    void expectTagLit (int tag, juce::Colour on, juce::Colour text, const char* when)
    {
        const auto& button = editor->tagButtons[static_cast<size_t> (tag)];
        EXPECT_TRUE (button.getToggleState()) << when;
        EXPECT_EQ (button.findColour (juce::TextButton::buttonOnColourId), on) << when;
        EXPECT_EQ (button.findColour (juce::TextButton::textColourOnId), text) << when;
    }
};

TEST_F (ProgramBrowserByClicks, ExpandShowsTheBrowserWhoseButtonsSelectTagAndFilter)
{
    auto& e = *editor;
    const int pad = 3;
    ASSERT_EQ (e.tagNames[pad], "pad");

    // After start-up the name display shows the slot, here that the A6's mode is unknown.
    EXPECT_EQ (e.currentProgramDisplay.getText(), "MODE UNKNOWN - PLEASE SYNC");
    EXPECT_EQ (e.programNameEditor.getText(), e.programNames[0][0]);

    for (auto* control : browserControls())
        EXPECT_FALSE (control->isVisible()) << control->getName();

    click (e.programSelectionButton);
    ASSERT_TRUE (e.programSelectionPanel.isVisible());
    EXPECT_EQ (e.programSelectionButton.getButtonText(), juce::String ("COLLAPSE"));

    // Every control is shown inside the panel and takes the clicks at its place.
    for (auto* control : browserControls())
    {
        EXPECT_TRUE (control->isVisible()) << control->getName();
        EXPECT_TRUE (e.programSelectionPanel.getBounds().contains (control->getBounds())) << control->getBounds().toString();
    }

    EXPECT_EQ (e.getComponentAt (e.programListButtons[17].getBounds().getCentre()), &e.programListButtons[17]);
    EXPECT_EQ (e.programListButtons[17].getBounds(), juce::Rectangle<int> (181, 218, 147, 28));
    EXPECT_FALSE (e.tagNameEditor.isVisible());
    EXPECT_FALSE (e.tagNameLabel.isVisible());

    // A program button selects its slot on the A6 too.
    click (e.programListButtons[17]);
    EXPECT_EQ (e.describeSlot (e.selectedBank, e.getSelectedProgram()), "USER 017");
    EXPECT_EQ (sent(), lines ({ programMode, "B0 00 00", "B0 20 00", "C0 11" }));
    EXPECT_EQ (e.programNumberDisplay.getText(), "017");
    EXPECT_EQ (e.currentProgramDisplay.getText(), e.programNames[0][17]) << "the A6's mode is known once selected";
    EXPECT_EQ (e.programListButtons[17].findColour (juce::TextButton::buttonColourId), juce::Colour (0xffc9d900));
    EXPECT_TRUE (e.programSelectionPanel.isVisible());

    // EDIT TAGS: the tag buttons tag the current Program, which the environment keeps.
    click (e.tagModeButton);
    EXPECT_TRUE (e.tagEditLed.getImage() == e.ledOnColour (e.tagEditLed));
    EXPECT_EQ (e.clearAllTagsBadge.getText(), "ERASE ALL TAGS");
    click (e.tagButtons[pad]);
    EXPECT_EQ (e.slotTags[0][17], juce::StringArray ("pad"));
    EXPECT_EQ (slotOf (environment(), 0, 17)["tags"][0].toString(), "pad");
    expectTagLit (pad, juce::Colour (0xffc9d900), juce::Colour (0xff1a2200), "the current Program's tag");
    EXPECT_EQ (e.selectedTagIndex, pad);

    // Filter mode: the tag lists only the Programs that carry it, and stays lit through a
    // new layout, a colour change and a reopened panel.
    click (e.tagModeButton);
    EXPECT_EQ (e.clearAllTagsBadge.getText(), "CLEAR ALL TAGS");
    click (e.tagButtons[pad]);
    EXPECT_EQ (e.tagFilter, juce::StringArray ("pad"));
    EXPECT_TRUE (e.programListButtons[17].isEnabled());
    EXPECT_FALSE (e.programListButtons[18].isEnabled());
    expectTagLit (pad, juce::Colour (0xffc9d900), juce::Colour (0xff1a2200), "filter");

    e.setSize (e.getWidth() + 40, e.getHeight() + 30);
    expectTagLit (pad, juce::Colour (0xffc9d900), juce::Colour (0xff1a2200), "after a new layout");
    EXPECT_TRUE (e.tagButtons[pad].isVisible());

    // COLLAPSE hides the browser and forgets the tag last clicked in edit mode.
    click (e.programSelectionButton);
    EXPECT_FALSE (e.programSelectionPanel.isVisible());
    EXPECT_EQ (e.selectedTagIndex, -1);

    for (auto* control : browserControls())
        EXPECT_FALSE (control->isVisible()) << control->getName();

    click (e.topMenuButtons[1]);
    ASSERT_TRUE (e.lcdColourList.isVisible()) << "PROGRAM SETTINGS is open";
    chooseItem (e.lcdColourList, "BLACK");
    click (e.topMenuButtons[1]);
    ASSERT_FALSE (e.settingsPanel.isVisible());

    click (e.programSelectionButton);
    ASSERT_TRUE (e.programSelectionPanel.isVisible());
    expectTagLit (pad, juce::Colour (0xffffffff), juce::Colour (0xff000000), "reopened under LCD COLOR BLACK");
    EXPECT_FALSE (e.programListButtons[18].isEnabled()) << "the filter is kept while the editor runs";
    EXPECT_TRUE (writeSnapshot (e, "program-browser.png").existsAsFile());

    click (e.clearAllTagsBadge);
    EXPECT_TRUE (e.tagFilter.isEmpty());
    EXPECT_TRUE (e.programListButtons[18].isEnabled());
}

TEST_F (ProgramBrowserByClicks, NamesTypedIntoTheBrowserRenameTheSlotAndTheBank)
{
    auto& e = *editor;

    click (e.programSelectionButton);
    click (e.programListButtons[5]);
    ASSERT_EQ (sent().size(), 4);
    ASSERT_FALSE (e.programNameEditor.isReadOnly()) << "a USER slot of an A6 whose mode is known";

    typeName (e.programNameEditor, "Warm Pad");
    EXPECT_EQ (e.programNames[0][5], "Warm Pad");
    EXPECT_EQ (slotOf (environment(), 0, 5)["name"].toString(), "Warm Pad");
    EXPECT_EQ (e.programListButtons[5].getButtonText(), "005  Warm Pad");
    EXPECT_EQ (e.currentProgramDisplay.getText(), "Warm Pad");
    EXPECT_EQ (sent().size(), 1) << "the A6's edit buffer is asked for, to take the name";

    // A name longer than the A6 takes is cut at 16 characters by the editor itself.
    typeName (e.bankNameEditor, "My Studio Favourites");
    EXPECT_EQ (e.bankNames[0], "My Studio Favour");
    EXPECT_EQ (environment()["banks"][0]["name"].toString(), "My Studio Favour");

    // The rename is an edit of the current Program: leaving it asks first.
    click (e.programListButtons[6]);
    EXPECT_EQ (alertTitle (e), "Unsaved Program Changes");
    clickAlertButton (e, 1);
    EXPECT_EQ (e.describeSlot (e.selectedBank, e.getSelectedProgram()), "USER 006");
    EXPECT_EQ (sent().size(), 4);
    EXPECT_EQ (e.programNameEditor.getText(), e.programNames[0][6]);
    EXPECT_EQ (e.bankNameEditor.getText(), "My Studio Favour");

    // Outside the USER bank the program name cannot be typed over.
    click (e.programSelectionButton);
    ASSERT_FALSE (e.programSelectionPanel.isVisible());
    click (e.bankStepUpButton);
    click (e.programSelectionButton);
    EXPECT_EQ (e.programSelectorBankLabel.getText(), "PRESET1");
    EXPECT_TRUE (e.programNameEditor.isReadOnly());
}
} // namespace
