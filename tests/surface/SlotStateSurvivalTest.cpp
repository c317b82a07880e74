// What the user sets on a slot is what gets saved: a Wedge preset assignment survives every
// Program dump the editor applies that holds the preset's effect (a slot's cached dump on
// selection, a Program document, a Bank document, an edit buffer from the A6), and the tools
// assigned on the current Program reach every file written without another slot being selected
// first.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "effects/DigitalEffectNames.h"
#include "effects/EffectPresets.h"
#include "library/DocumentJson.h"
#include "midi/MonotonicClock.h"
#include "overlays/SidebarPageId.h"
#include "support/AlertProbe.h"
#include "support/ComboChoice.h"
#include "support/EditorPorts.h"
#include "support/FakeFileChooserLauncher.h"
#include "support/InMemoryMidiBackend.h"
#include "support/ProgramImageBuilder.h"
#include "support/SimulatedA6.h"
#include "support/SnapshotFiles.h"
#include "support/StatusLogReading.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

#include <map>
#include <set>
#include <thread>

using namespace orvane::test;

namespace
{
constexpr int librarianPage = 3;
constexpr int loadProgramCommand = 1;
constexpr int saveBankCommand = 4;
constexpr int loadBankCommand = 5;

juce::var readJson (const juce::File& file)
{
    return parseLibraryDocument (file.loadFileAsString());
}

juce::String base64Of (const Bytes& bytes)
{
    return juce::Base64::toBase64 (bytes.data(), bytes.size());
}

/** The "wedgePreset" object of a slot, as documents carry it. */
juce::String wedgeJson (int preset)
{
    return "{\"schema\": \"a6.wedge-preset-assignment.v1\", \"group\": \"Alesis Wedge\", \"program\": " + juce::String (preset) + "}";
}

class SlotStateSurvival : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    std::unique_ptr<MainComponent> editor;
    FakeFileChooserLauncher* dialogs = nullptr;

    void SetUp() override { start(); }

    /** An editor on an empty library: the environment of the round before is gone. */
    void startWithEmptyLibrary()
    {
        const auto environment = editor->getDefaultEnvironmentFile();
        editor.reset();
        ASSERT_TRUE (environment.deleteFile());
        start();
    }

    /** The two panes show MACROS and MORPH KNOB, as the user chooses them in the pane lists. */
    void showMacrosAndMorphKnob()
    {
        editor->sidebarTopList.setSelectedId (sidebarMacros, juce::sendNotificationSync);
        editor->sidebarBottomList.setSelectedId (sidebarMorphKnob, juce::sendNotificationSync);
        pumpFor (20);
    }

    static bool visibleOnSurface (const juce::Component& component, const MainComponent& surface)
    {
        for (auto* c = &component; c != nullptr && c != &surface; c = c->getParentComponent())
            if (! c->isVisible())
                return false;

        return true;
    }

    /** Turns to the page that shows the widget, as the user turns to it with the page tabs;
        false when no page shows it on top. */
    bool showOnItsPage (juce::Component& widget)
    {
        const auto onTop = [this, &widget]
        {
            auto* hit = editor->getComponentAt (editor->getLocalPoint (&widget, widget.getLocalBounds().getCentre()));
            return visibleOnSurface (widget, *editor) && (hit == &widget || widget.isParentOf (hit));
        };

        for (auto& tab : editor->pageTabButtons)
        {
            if (onTop())
                return true;

            clickOn (*editor, tab);
            pumpFor (20);
        }

        return onTop();
    }

    /** The knob of a parameter control, with the page that shows it turned to. */
    ParameterControl* knobOnItsPage (const juce::String& parameterId)
    {
        auto* control = editor->findParameterControl (parameterId);
        return control != nullptr && showOnItsPage (control->knob) ? control : nullptr;
    }

    /** MACROS: ASSIGN, the macro, the parameter, ASSIGN off. */
    void assignMacroThroughItsControls (int macro, ParameterControl& parameter)
    {
        clickOn (*editor, editor->macroAssignModeButton);
        ASSERT_TRUE (editor->macroAssignMode);
        clickOn (*editor, editor->macroLabels[static_cast<size_t> (macro)]);
        clickPartOf (*editor, parameter, parameter.knob);
        clickOn (*editor, editor->macroAssignModeButton);
        ASSERT_FALSE (editor->macroAssignMode);
    }

    /** MORPH KNOB: ASSIGN, the slot, the parameter, ASSIGN off. */
    void assignMorphSlotThroughItsControls (int slot, ParameterControl& parameter)
    {
        clickOn (*editor, editor->morphModeButtons[1]);
        ASSERT_TRUE (editor->morphAssignMode);
        clickOn (*editor, editor->morphSlotDisplays[static_cast<size_t> (slot)]);
        clickPartOf (*editor, parameter, parameter.knob);
        clickOn (*editor, editor->morphModeButtons[1]);
        ASSERT_FALSE (editor->morphAssignMode);
    }

    void start()
    {
        editor.reset();
        editor = std::make_unique<MainComponent> (true, nullptr, false, nullptr);
        editor->setSize (1280, 1024);
        editor->setVisible (true); // as in its window, so that points find what lies there
        editor->fileChooserLauncher.reset (dialogs = new FakeFileChooserLauncher());
        pumpFor (20);
    }

    juce::File libraryFile (const juce::String& folder, const juce::String& name) const
    {
        return editor->getLibraryRootDirectory().getChildFile (folder).getChildFile (name);
    }

    /** The user picks a Wedge preset in the WEDGE PRESET list of the EFFECTS page. */
    void pickWedgePreset (int preset)
    {
        editor->selectPage (9);
        editor->wedgePresetSelector.setSelectedId (preset + 1, juce::sendNotificationSync);
        pumpFor (20);
    }

    /** A storage button of the Librarian settings page, clicked where it lies. */
    void clickStorageButton (int command)
    {
        if (! editor->isSettingsPageOpen (librarianPage))
            clickOn (*editor, editor->topMenuButtons[static_cast<size_t> (librarianPage)]);

        ASSERT_TRUE (editor->isSettingsPageOpen (librarianPage));
        clickOn (*editor, editor->storageActionButtons[static_cast<size_t> (command)]);
        pumpFor (20);
    }

    /** The A6 sends its Program edit buffer; its messages arrive on a thread of their own. */
    void a6SendsEditBuffer (const Bytes& dump)
    {
        std::thread midi ([this, &dump]
        {
            editor->handleIncomingMidiMessage (nullptr, juce::MidiMessage (dump.data(), static_cast<int> (dump.size())));
        });
        midi.join();
        pumpFor (100);
    }

    /** The environment written once the requested save is due. */
    void waitForDueEnvironmentSave()
    {
        MonotonicClock::advanceForTesting (1000);
        ASSERT_TRUE (pumpUntil ([this] { return ! editor->environmentSaveRequest.pending; }, 3000));
    }

    /** The slot's Wedge preset in the current environment file; -1 when it has none. */
    int wedgeOnDisk (int bank, int program) const
    {
        const auto slot = readJson (editor->currentEnvironmentFile)["banks"][bank]["slots"][program];
        return slot.getDynamicObject() != nullptr && slot["wedgePreset"].isObject() ? static_cast<int> (slot["wedgePreset"]["program"]) : -1;
    }

    int wedgeOnScreen() const { return editor->wedgePresetSelector.getSelectedId() - 1; }
};
} // namespace

//==============================================================================================
TEST_F (SlotStateSurvival, AWedgeAssignmentSurvivesEveryDumpOfItsEffectTheEditorApplies)
{
    // The dumps hold Large Hall, as the three presets used here do.
    const auto dumpFor = [] (const juce::String& name, int program) { return storedProgramDump (neutralProgramImage (name), 0, program); };
    for (const auto preset : { 4, 8, 158 })
        ASSERT_EQ (findEffectPreset (preset)->algorithm, 0) << preset;

    const auto programDocument = libraryFile ("Programs", "Hall Pad.a6p");
    ASSERT_TRUE (programDocument.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (programDocument.replaceWithText ("{\"type\": \"program\", \"name\": \"Hall Pad\", \"wedgePreset\": " + wedgeJson (8)
                                                  + ", \"sysexBase64\": \"" + base64Of (dumpFor ("Hall Pad", 5)) + "\"}"));

    const auto bankDocument = libraryFile ("Banks", "Halls.a6b");
    ASSERT_TRUE (bankDocument.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (bankDocument.replaceWithText ("{\"type\": \"program-bank\", \"name\": \"Halls\", \"slots\": [{\"index\": 5, \"name\": "
                                               "\"Bank Hall\", \"wedgePreset\": " + wedgeJson (158) + ", \"sysexBase64\": \""
                                               + base64Of (dumpFor ("Bank Hall", 5)) + "\"}]}"));

    const auto cached5 = dumpFor ("Pad", 5); // the slot's dump before each road

    const struct
    {
        const char* road;
        std::function<void()> applyDump;
        int expected; // the picked preset, or the document's own
    } roads[] {
        { "the slot's cached dump when it is selected again", [this]
          {
              clickOn (*editor, editor->programUpButton);
              ASSERT_EQ (editor->getSelectedProgram(), 6);
              clickOn (*editor, editor->programDownButton);
              ASSERT_EQ (editor->getSelectedProgram(), 5);
          }, 4 },
        { "a Program document loaded into the slot", [this, &programDocument]
          {
              clickStorageButton (loadProgramCommand);
              ASSERT_TRUE (dialogs->answer (programDocument));
              answerAlert (*editor, 0); // NOT NOW: nothing goes to the A6
          }, 8 },
        { "a Bank document loaded into the bank", [this, &bankDocument]
          {
              clickStorageButton (loadBankCommand);
              ASSERT_TRUE (dialogs->answer (bankDocument));
              ASSERT_EQ (alertTitle (*editor), "Load Bank");
              answerAlert (*editor, 1);
          }, 158 },
        { "an edit buffer the A6 sends", [this, &cached5]
          {
              // The refresh that follows a selection with MONITOR watching the MIDI traffic.
              // This editor has no MIDI output to send the request on: the request stands as
              // sending it leaves it.
              editor->editBufferRequestPending.store (true);
              const auto refreshed = editBufferDump (neutralProgramImage ("Refreshed"));
              a6SendsEditBuffer (refreshed);
              juce::MemoryBlock kept;
              ASSERT_TRUE (editor->readProgramSysexCache (0, 5, kept));
              ASSERT_NE (kept, juce::MemoryBlock (cached5.data(), cached5.size())) << "the edit buffer was applied";
              waitForDueEnvironmentSave();
          }, 4 },
    };

    for (const auto& road : roads)
    {
        SCOPED_TRACE (road.road);
        startWithEmptyLibrary();
        editor->storeProgramSysex (0, 5, juce::MemoryBlock (cached5.data(), cached5.size()));
        editor->applyProgramSelection (0, 5, "test");
        pickWedgePreset (4);
        ASSERT_EQ (editor->wedgePresetAssignments[0][5], 4);
        ASSERT_EQ (wedgeOnDisk (0, 5), 4);

        road.applyDump();

        EXPECT_EQ (editor->wedgePresetAssignments[0][5], road.expected);
        EXPECT_EQ (wedgeOnScreen(), road.expected) << "the WEDGE PRESET list shows the slot's assignment";
        EXPECT_EQ (wedgeOnDisk (0, 5), road.expected) << "the environment holds it";

        // And it is still there when the editor starts again.
        editor->finishBackgroundFileWrites();
        start();
        EXPECT_EQ (editor->wedgePresetAssignments[0][5], road.expected);
        EXPECT_EQ (wedgeOnScreen(), road.expected);
    }

    // A person looks at the EFFECTS page after the last road and the restart.
    editor->selectPage (9);
    pumpFor (50);
    EXPECT_TRUE (writeSnapshot (*editor, "wedge-assignment-after-edit-buffer-and-restart.png").existsAsFile());
}

//==============================================================================================
TEST_F (SlotStateSurvival, ToolsAssignedOnTheCurrentProgramReachEveryFileWritten)
{
    const struct
    {
        const char* save;
        std::function<juce::var()> writeAndRead; // the current slot's object in the file written
    } saves[] {
        { "Save Bank", [this]
          {
              clickStorageButton (saveBankCommand);
              const auto file = libraryFile ("Banks", "Tools.a6b");
              EXPECT_TRUE (dialogs->answer (file));
              return readJson (file)["slots"][0];
          } },
        { "Save Environment", [this]
          {
              // No control offers it; the operation is there all the same.
              editor->chooseEnvironmentFileToSave();
              const auto file = libraryFile ("Environments", "Tools.a6x");
              EXPECT_TRUE (dialogs->answer (file));
              return readJson (file)["banks"][0]["slots"][0];
          } },
        { "the backup before a sync", [this]
          {
              return readJson (editor->backupEnvironmentBeforeSync())["banks"][0]["slots"][0];
          } },
        { "an edit-buffer save, then a restart", [this]
          {
              editor->editBufferRequestPending.store (true); // as a refresh request leaves it
              a6SendsEditBuffer (editBufferDump (neutralProgramImage ("Refreshed")));
              waitForDueEnvironmentSave();
              editor->finishBackgroundFileWrites();
              start();
              return readJson (editor->currentEnvironmentFile)["banks"][0]["slots"][0];
          } },
    };

    for (const auto& save : saves)
    {
        SCOPED_TRACE (save.save);
        startWithEmptyLibrary();
        ASSERT_EQ (editor->getSelectedProgram(), 0);
        ASSERT_FALSE (editor->autoSaveTools) << "AUTO SAVE TOOLS is off by default";
        showMacrosAndMorphKnob();

        const juce::String parameterId ("prefilter.osc1");
        auto* parameter = knobOnItsPage (parameterId);
        ASSERT_NE (parameter, nullptr) << "the OSC 1 level knob is on no page";
        assignMacroThroughItsControls (2, *parameter);
        assignMorphSlotThroughItsControls (0, *parameter);
        ASSERT_EQ (editor->macroTargets[2], parameterId);
        ASSERT_EQ (editor->morphSlots[0].parameterId, parameterId);

        const auto slot = save.writeAndRead();

        EXPECT_EQ (slot["controlPages"]["macros"]["controls"][2]["parameterId"].toString(), parameterId);
        EXPECT_EQ (slot["controlPages"]["morph"]["slots"][0]["parameterId"].toString(), parameterId);

        // On the surface too: after the restart the tools are back.
        EXPECT_EQ (editor->macroTargets[2], parameterId);
        EXPECT_EQ (editor->morphSlots[0].parameterId, parameterId);
    }

    showMacrosAndMorphKnob();
    EXPECT_TRUE (writeSnapshot (*editor, "tools-after-edit-buffer-save-and-restart.png").existsAsFile());
}

//==============================================================================================
namespace
{
/** A "parameters" array as documents carry it: OSC 1 semitone and filter 1 frequency. */
juce::String parametersJson (int semitone, int frequency)
{
    return "[{\"id\": \"osc1.semitone\", \"rawValue\": " + juce::String (semitone) + "}, {\"id\": \"filter1.frequency\", \"rawValue\": "
         + juce::String (frequency) + "}]";
}

/** The raw value an array of stored values holds for a parameter; -1 when it holds none. */
int storedRaw (const juce::var& parameters, const juce::String& id)
{
    if (const auto* entries = parameters.getArray())
        for (const auto& entry : *entries)
            if (entry["id"].toString() == id)
                return static_cast<int> (entry["rawValue"]);

    return -1;
}

/** The stored values of every Program slot, as one text per bank. */
juce::StringArray programSlotValues (const MainComponent& editor)
{
    juce::StringArray banks;

    for (size_t bank = 0; bank < 3; ++bank)
    {
        juce::String text;

        for (const auto& parameters : editor.slotParameters[bank])
            text << juce::JSON::toString (parameters, true) << "\n";

        banks.add (text);
    }

    return banks;
}
} // namespace

TEST_F (SlotStateSurvival, ABankLoadKeepsTheValuesItReadForEverySlotItCarries)
{
    // The library the editor starts on: USER 000 and MIX (USER) 000 have values of their own,
    // and USER 000 is shown.
    const auto environment = editor->getDefaultEnvironmentFile();
    editor.reset();
    ASSERT_TRUE (environment.replaceWithText (
        "{\"format\": \"A6Exchange\", \"banks\": [{\"id\": \"USER\", \"slots\": [{\"index\": 0, \"parameters\": " + parametersJson (2300, 1500)
        + "}]}, {\"id\": \"MIX (USER)\", \"slots\": [{\"index\": 0, \"parameters\": " + parametersJson (1900, 700)
        + "}]}], \"lastSelection\": {\"bank\": \"USER\", \"program\": 0}}"));
    start();

    const auto onScreen = [this] (const char* id) { return editor->findParameterControl (id)->getRawValue(); };
    ASSERT_EQ (onScreen ("osc1.semitone"), 2300);
    ASSERT_EQ (onScreen ("filter1.frequency"), 1500);

    // Banks saved before any Program dump was received: values, no dumps.
    const auto programBank = libraryFile ("Banks", "Values.a6b");
    ASSERT_TRUE (programBank.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (programBank.replaceWithText ("{\"type\": \"program-bank\", \"name\": \"Values\", \"slots\": ["
                                              "{\"index\": 0, \"name\": \"Loaded Zero\", \"parameters\": " + parametersJson (2100, 1024) + "}, "
                                              "{\"index\": 3, \"name\": \"Loaded Three\", \"parameters\": " + parametersJson (2200, 900) + "}]}"));
    const auto mixBank = libraryFile ("Banks", "Mixes.a6b");
    ASSERT_TRUE (mixBank.replaceWithText ("{\"type\": \"mix-bank\", \"name\": \"Mixes\", \"slots\": "
                                          "[{\"index\": 0, \"name\": \"Loaded Mix\", \"parameters\": " + parametersJson (2000, 800) + "}]}"));

    const auto loadBank = [this] (const juce::File& file)
    {
        clickStorageButton (loadBankCommand);
        ASSERT_TRUE (dialogs->answer (file));
        ASSERT_EQ (alertTitle (*editor), "Load Bank");
        clickAlertButton (*editor, 1); // LOAD
    };

    const auto onDisk = [this] (int bank, int program, const char* id)
    {
        editor->finishBackgroundFileWrites();
        return storedRaw (readJson (editor->currentEnvironmentFile)["banks"][bank]["slots"][program]["parameters"], id);
    };

    // An edit on screen belongs to what the load replaces: after it nothing is edited.
    auto* level = knobOnItsPage ("prefilter.osc1");
    ASSERT_NE (level, nullptr);
    level->knob.setValue (level->knob.getValue() + 3.0, juce::sendNotificationSync);
    ASSERT_TRUE (editor->programEdited);

    // The Program bank: the current slot shows what the file gave it, and the environment
    // holds the file's values, also once the editor has started again.
    loadBank (programBank);
    EXPECT_FALSE (editor->programEdited);

    for (const auto restarted : { false, true })
    {
        SCOPED_TRACE (restarted ? "after a restart" : "after the load");

        if (restarted)
            start();

        EXPECT_EQ (editor->describeSlot (editor->selectedBank, editor->getSelectedProgram()), "USER 000");
        EXPECT_EQ (editor->programNames[0][0], "Loaded Zero");
        EXPECT_EQ (onScreen ("osc1.semitone"), 2100);
        EXPECT_EQ (onScreen ("filter1.frequency"), 1024);
        EXPECT_EQ (storedRaw (editor->slotParameters[0][0], "osc1.semitone"), 2100);
        EXPECT_EQ (storedRaw (editor->slotParameters[0][3], "filter1.frequency"), 900);
        EXPECT_EQ (onDisk (0, 0, "osc1.semitone"), 2100);
        EXPECT_EQ (onDisk (0, 0, "filter1.frequency"), 1024);
        EXPECT_EQ (onDisk (0, 3, "osc1.semitone"), 2200);
        EXPECT_EQ (onDisk (0, 3, "filter1.frequency"), 900);
    }

    // Tools assigned on USER 000 stay with it.
    showMacrosAndMorphKnob();
    auto* parameter = knobOnItsPage ("prefilter.osc1");
    ASSERT_NE (parameter, nullptr);
    assignMorphSlotThroughItsControls (0, *parameter);
    const auto programValues = programSlotValues (*editor);

    // An edit made on USER 000 just before stays with it.
    const auto before = onScreen ("prefilter.osc1");
    parameter->knob.setValue (parameter->knob.getValue() + 5.0, juce::sendNotificationSync);
    const auto edited = onScreen ("prefilter.osc1");
    ASSERT_NE (edited, before);

    // The Mix bank goes to MIX (USER) and shows its slot there; no other Program slot changes.
    loadBank (mixBank);

    EXPECT_EQ (editor->describeSlot (editor->selectedBank, editor->getSelectedProgram()), "MIX (USER) 000");
    EXPECT_EQ (onScreen ("osc1.semitone"), 2000);
    EXPECT_EQ (onScreen ("filter1.frequency"), 800);
    EXPECT_EQ (onDisk (3, 0, "osc1.semitone"), 2000);
    EXPECT_EQ (onDisk (3, 0, "filter1.frequency"), 800);
    const auto nowStored = programSlotValues (*editor);
    EXPECT_EQ (nowStored[1], programValues[1]);
    EXPECT_EQ (nowStored[2], programValues[2]);
    EXPECT_EQ (storedRaw (editor->slotParameters[0][0], "prefilter.osc1"), edited);
    EXPECT_EQ (onDisk (0, 0, "prefilter.osc1"), edited);
    EXPECT_EQ (onDisk (0, 0, "osc1.semitone"), 2100);
    EXPECT_EQ (onDisk (0, 3, "osc1.semitone"), 2200);
    EXPECT_EQ (onDisk (0, 0, "filter1.frequency"), 1024);
    EXPECT_FALSE (editor->isAnyMorphSlotAssigned()) << "MIX (USER) 000 has no tools of its own";
    const auto banksOnDisk = readJson (editor->currentEnvironmentFile)["banks"];
    EXPECT_FALSE (banksOnDisk[3]["slots"][0].hasProperty ("controlPages"));
    EXPECT_EQ (banksOnDisk[0]["slots"][0]["controlPages"]["morph"]["slots"][0]["parameterId"].toString(), "prefilter.osc1");

    // A person looks at the Mix slot shown, with the Librarian page closed again.
    clickOn (*editor, editor->topMenuButtons[static_cast<size_t> (librarianPage)]);
    pumpFor (20);
    EXPECT_TRUE (writeSnapshot (*editor, "mix-bank-loaded.png").existsAsFile());
}

//==============================================================================================
namespace
{
constexpr int saveProgramCommand = 0;
constexpr int saveMixCommand = 2;
constexpr int loadMixCommand = 3;
constexpr int programSettingsPage = 1;

/** A "parameters" array of one F1 FREQUENCY value. */
juce::String frequencyJson (int raw)
{
    return "[{\"id\": \"filter1.frequency\", \"rawValue\": " + juce::String (raw) + "}]";
}

/** The USER slots followed through every way of leaving them and coming back. */
struct FollowedSlot
{
    int program;
    const char* name;
    const char* kind;
};

const FollowedSlot followedSlots[] {
    { 1, "Own Values", "a slot with values of its own" },
    { 2, "Borrowing", "a slot without values of its own" },
    { 3, "Saved Own", "a slot with values of its own, named as a saved Program document" },
    { 4, "Saved Only", "a slot without values of its own, named as a saved Program document" },
};

/** What the user sets on every followed slot: F1 FREQUENCY, and the square wave's width and
    level on both oscillators, which a slot without a dump gets from its stored values alone. */
const char* const followedIds[] { "filter1.frequency", "osc1.pwm", "osc1.env1level", "osc2.pwm", "osc2.env1level" };
const char* const squareWaveIds[] { "osc1.pwm", "osc1.env1level", "osc2.pwm", "osc2.env1level" };

/** A USER slot without values of its own that is only ever browsed. */
constexpr int browsedOnlyProgram = 9;

bool startsWithoutValues (int bank, int program)
{
    return bank == 0 && (program == 2 || program == 4 || program == browsedOnlyProgram);
}

/** The F1 FREQUENCY each slot of the starting library holds: another value in every slot. */
int startingFrequency (int bank, int program)
{
    return 200 + bank * 600 + program * 4;
}

/** The saved Program documents of slots 3 and 4 hold values no slot holds. */
constexpr int savedOwnDocumentFrequency = 1111;
constexpr int savedOnlyDocumentFrequency = 1113;

/** An environment in which every slot but those that start without values has values of its
    own; slot names as followedSlots gives them. */
juce::String environmentJson (int frequencyOffset, int lastProgram)
{
    const char* ids[] { "USER", "PRESET1", "PRESET2", "MIX (USER)", "MIX (PRESET)" };
    juce::StringArray banks;

    for (int bank = 0; bank < 5; ++bank)
    {
        juce::StringArray slots;

        for (int program = 0; program < 128; ++program)
        {
            juce::String slot ("{\"index\": " + juce::String (program));

            for (const auto& followed : followedSlots)
                if (bank == 0 && followed.program == program)
                    slot << ", \"name\": \"" << followed.name << "\"";

            if (! startsWithoutValues (bank, program))
                slot << ", \"parameters\": " << frequencyJson (startingFrequency (bank, program) + frequencyOffset);

            slots.add (slot + "}");
        }

        banks.add ("{\"id\": \"" + juce::String (ids[bank]) + "\", \"slots\": [" + slots.joinIntoString (", ") + "]}");
    }

    return "{\"format\": \"A6Exchange\", \"banks\": [" + banks.joinIntoString (", ") + "], \"lastSelection\": {\"bank\": \"USER\", "
           "\"program\": " + juce::String (lastProgram) + "}}";
}

class SlotValuesOnReturn : public SlotStateSurvival
{
protected:
    juce::File otherEnvironment, visitingMix, visitingMixBank, visitingProgram;

    /** The A6 on MIDI ports of their own, once a test connects it. */
    std::unique_ptr<InMemoryMidiBackend> midiPorts;
    std::unique_ptr<SimulatedA6> a6;

    void TearDown() override
    {
        // The editor closes its ports while they are still there.
        editor.reset();

        if (midiPorts != nullptr)
            midiPorts->connect (nullptr, "out-a6");
    }

    /** The A6, its edit buffer holding a Program of that name on USER 001, is connected: the
        user opens its ports in MIDI SETTINGS and answers the Initial A6 Sync question with
        INITIAL SYNC, which reads the edit buffer into USER 001 and caches its dump there. */
    void syncUserProgram1FromTheA6 (const juce::String& name)
    {
        if (midiPorts == nullptr)
        {
            midiPorts = std::make_unique<InMemoryMidiBackend>();
            midiPorts->setInputs (midiDevices ({ { "A6 In", "in-a6" } }));
            midiPorts->setOutputs (midiDevices ({ { "A6 Out", "out-a6" } }));
            a6 = std::make_unique<SimulatedA6> (midiPorts->senderFrom ("in-a6"));
            midiPorts->connect (a6.get(), "out-a6");
        }

        a6->editBuffer = neutralProgramImage (name);
        a6->setLastSelection (0, 1, 3, 0);

        ASSERT_TRUE (openFirstA6Ports (*editor));
        ASSERT_EQ (alertTitle (*editor), "Initial A6 Sync");
        clickAlertButton (*editor, 1); // INITIAL SYNC
        ASSERT_TRUE (pumpUntil ([this] { return ! editor->syncOverlay.isVisible(); }, 60000)) << "the sync did not end";
        ASSERT_EQ (editor->syncOverlay.getMessage(), "Sync complete.");
        ASSERT_EQ (editor->describeSlot (editor->selectedBank, editor->getSelectedProgram()), editor->describeSlot (0, 1));

        juce::MemoryBlock cached;
        ASSERT_TRUE (editor->readProgramSysexCache (0, 1, cached));
        const auto expected = editBufferDump (a6->editBuffer);
        ASSERT_EQ (cached, juce::MemoryBlock (expected.data(), expected.size()));
    }

    /** The starting library, its saved documents, and an editor on it. */
    void startOnTheLibrary()
    {
        const auto root = editor->getLibraryRootDirectory();
        const auto environment = editor->getDefaultEnvironmentFile();
        editor.reset();

        const auto write = [] (const juce::File& file, const juce::String& text)
        {
            ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
            ASSERT_TRUE (file.replaceWithText (text));
        };

        write (environment, environmentJson (0, 0));
        otherEnvironment = environment.getSiblingFile ("Elsewhere.a6x");
        write (otherEnvironment, environmentJson (2, 7));
        write (root.getChildFile ("Programs/Saved-Own.a6p"),
               "{\"type\": \"program\", \"name\": \"Saved Own\", \"parameters\": " + frequencyJson (savedOwnDocumentFrequency) + "}");
        write (root.getChildFile ("Programs/Saved-Only.a6p"),
               "{\"type\": \"program\", \"name\": \"Saved Only\", \"parameters\": " + frequencyJson (savedOnlyDocumentFrequency) + "}");
        visitingProgram = root.getChildFile ("Programs/Visiting/Visiting.a6p");
        write (visitingProgram, "{\"type\": \"program\", \"name\": \"Visiting\", \"parameters\": " + frequencyJson (3001) + "}");
        visitingMix = root.getChildFile ("Mixes/Visiting.a6m");
        write (visitingMix, "{\"type\": \"mix\", \"name\": \"Visiting Mix\", \"parameters\": " + frequencyJson (3003) + "}");

        juce::StringArray bankSlots;
        for (int program = 0; program < 128; ++program)
            bankSlots.add ("{\"index\": " + juce::String (program) + ", \"name\": \"Visiting " + juce::String (program)
                           + "\", \"parameters\": " + frequencyJson (3005 + program * 4) + "}");
        visitingMixBank = root.getChildFile ("Banks/Visiting.a6b");
        write (visitingMixBank, "{\"type\": \"mix-bank\", \"name\": \"Visits\", \"slots\": [" + bankSlots.joinIntoString (", ") + "]}");

        start();
    }

    int onScreen (const char* id) { return editor->findParameterControl (id)->getRawValue(); }
    int frequencyOnScreen() { return onScreen ("filter1.frequency"); }

    int stored (int bank, int program, const char* id) const
    {
        return storedRaw (editor->slotParameters[static_cast<size_t> (bank)][static_cast<size_t> (program)], id);
    }

    int frequencyStored (int bank, int program) const { return stored (bank, program, "filter1.frequency"); }

    /** The user turns a knob on its page, by a drag of the given length (upwards from the
        lower half of its range, downwards from the upper half); the value it now has. The
        square wave's width and level are the knobs of the OSC WAVES panels. */
    int turn (const char* id, int pixels = 40)
    {
        const auto before = onScreen (id);
        const auto upwards = before > 2048 ? -pixels : pixels;
        const juce::String name (id);

        if (name.endsWith (".pwm") || name.endsWith (".env1level"))
        {
            auto& panel = editor->oscWavesPanels[name.startsWith ("osc1") ? 0 : 1];
            auto& knob = name.endsWith (".pwm") ? panel.widthKnob : panel.levelKnob;
            EXPECT_TRUE (showOnItsPage (knob)) << id << " is on no page";
            dragOn (*editor, knob, upwards);
        }
        else
        {
            auto* control = knobOnItsPage (id);
            EXPECT_NE (control, nullptr) << id << " is on no page";

            if (control == nullptr)
                return -1;

            dragPartOf (*editor, *control, control->knob, upwards);
        }

        pumpFor (20);
        EXPECT_NE (onScreen (id), before) << "the drag turned " << id;
        EXPECT_TRUE (editor->programEdited);
        return onScreen (id);
    }

    int turnFrequency() { return turn ("filter1.frequency"); }

    void click (const juce::Component& component)
    {
        clickOn (*editor, component);
        pumpFor (20);
    }

    void selectUserProgram (int program)
    {
        ASSERT_EQ (editor->selectedBank, 0);
        ASSERT_LT (program, 10);
        click (editor->programNumberButtons[static_cast<size_t> (program)]);
        ASSERT_EQ (editor->describeSlot (editor->selectedBank, editor->getSelectedProgram()), editor->describeSlot (0, program));
    }

    /** PROGRAM SETTINGS: a switch clicked when it is not as wanted (the settings file keeps it
        from one start to the next). */
    void setProgramSetting (juce::Button& toggle, const bool& setting, bool on)
    {
        if (setting != on)
        {
            click (editor->topMenuButtons[programSettingsPage]);
            click (toggle);
            click (editor->topMenuButtons[programSettingsPage]);
        }

        ASSERT_EQ (setting, on);
        ASSERT_FALSE (editor->settingsPanel.isVisible());
    }

    void setUnsavedWarnings (bool on) { setProgramSetting (editor->unsavedWarningsToggle, editor->unsavedWarningsEnabled, on); }

    /** A storage button of the LIBRARIAN page, its dialog answered with the file, and the page
        closed again so that the surface lies open. */
    void loadThroughStorageButton (int command, const juce::File& file)
    {
        clickStorageButton (command);
        ASSERT_TRUE (dialogs->answer (file));
        pumpFor (20);

        if (alertTitle (*editor) == "Load Bank")
            clickAlertButton (*editor, 1);

        if (alertTitle (*editor) == "Transfer Loaded Program")
            clickAlertButton (*editor, 0); // NOT NOW

        click (editor->topMenuButtons[static_cast<size_t> (librarianPage)]);
        ASSERT_FALSE (editor->settingsPanel.isVisible());
    }

    /** The A6's own Program Change, through the MIDI input, after the echo of the editor's own
        last selection has passed. */
    void a6SelectsProgram (int program)
    {
        MonotonicClock::advanceForTesting (9000);
        const auto message = juce::MidiMessage::programChange (1, program);
        std::thread midi ([this, &message] { editor->handleIncomingMidiMessage (nullptr, message); });
        midi.join();
        pumpUntil ([this, program] { return editor->getSelectedProgram() == program || editor->alertOverlay != nullptr; }, 3000);
        pumpFor (20);
    }

    void answerUnsavedQuestionIfAsked (bool warningsOn, bool asks)
    {
        if (warningsOn && asks)
        {
            ASSERT_EQ (alertTitle (*editor), "Unsaved Program Changes");
            clickAlertButton (*editor, 1); // YES
        }

        EXPECT_EQ (editor->alertOverlay, nullptr);
    }

    /** COLLAPSE, when Program Selection is open: the panel covers the pages. */
    void collapseProgramSelection()
    {
        if (editor->programSelectionPanel.isVisible())
            click (editor->programSelectionButton);

        ASSERT_FALSE (editor->programSelectionPanel.isVisible());
    }

    void restart()
    {
        editor->finishBackgroundFileWrites();
        start();
    }

    void expectSlotShows (int bank, int program, int frequency, const char* when)
    {
        SCOPED_TRACE (when);
        EXPECT_EQ (editor->describeSlot (editor->selectedBank, editor->getSelectedProgram()), editor->describeSlot (bank, program));
        EXPECT_EQ (frequencyOnScreen(), frequency) << "on screen";
        EXPECT_EQ (frequencyStored (bank, program), frequency) << "stored for the slot";
    }

    /** Every followed value on screen and stored for the slot. */
    void expectSlotShowsValues (int bank, int program, std::map<juce::String, int> values, const char* when)
    {
        SCOPED_TRACE (when);
        EXPECT_EQ (editor->describeSlot (editor->selectedBank, editor->getSelectedProgram()), editor->describeSlot (bank, program));

        for (const auto* id : followedIds)
        {
            EXPECT_EQ (onScreen (id), values[id]) << id << " on screen";
            EXPECT_EQ (stored (bank, program, id), values[id]) << id << " stored for the slot";
        }
    }
};

struct Way
{
    const char* name;
    bool asks;         // whether leaving an edited slot this way asks first
    bool leavesSlot;   // whether the editor shows another slot in between
    bool comeBackAsks; // whether coming back from an edited slot in between asks first
    std::function<void (int program)> leave, comeBack;
};
} // namespace

TEST_F (SlotValuesOnReturn, ASlotShowsTheLastValuesSetOrLoadedThereWheneverTheUserComesBack)
{
    const auto backToUser = [this] (int)
    {
        // From a Mix bank up through MIX (PRESET) to USER; the edit made on the Mix slot asks
        // at the first step.
        click (editor->bankStepUpButton);

        if (alertTitle (*editor) == "Unsaved Program Changes")
            clickAlertButton (*editor, 1); // YES

        click (editor->bankStepUpButton);
    };

    const Way ways[] {
        { "a program number button", true, true, true, [this] (int) { click (editor->programNumberButtons[7]); },
          [this] (int p) { click (editor->programNumberButtons[static_cast<size_t> (p)]); } },
        { "a program group button", true, true, true, [this] (int) { click (editor->programGroupButtons[1]); },
          [this] (int) { click (editor->programGroupButtons[0]); } },
        { "a program step", true, true, true, [this] (int) { click (editor->programUpButton); }, [this] (int) { click (editor->programDownButton); } },
        { "a bank step", true, true, true, [this] (int) { click (editor->bankStepUpButton); }, [this] (int) { click (editor->bankStepDownButton); } },
        { "the program browser", true, true, true,
          [this] (int)
          {
              click (editor->programSelectionButton);
              ASSERT_TRUE (editor->programSelectionPanel.isVisible());
              click (editor->programListButtons[7]);
          },
          [this] (int p)
          {
              click (editor->programSelectionButton);
              ASSERT_TRUE (editor->programSelectionPanel.isVisible());
              click (editor->programListButtons[static_cast<size_t> (p)]);
          } },
        { "a Program Change from the A6", true, true, true, [this] (int) { a6SelectsProgram (7); }, [this] (int p) { a6SelectsProgram (p); } },
        { "LOAD MIX", false, true, false, [this] (int) { loadThroughStorageButton (loadMixCommand, visitingMix); }, backToUser },
        { "LOAD BANK of Mixes", false, true, false, [this] (int) { loadThroughStorageButton (loadBankCommand, visitingMixBank); }, backToUser },
        // No control offers the environment commands; the operation is there all the same.
        { "LOAD ENVIRONMENT", false, true, false, [this] (int) { editor->loadEnvironmentFile (otherEnvironment); },
          [this] (int) { editor->loadEnvironmentFile (editor->getDefaultEnvironmentFile()); } },
        { "a restart", false, false, false, [this] (int) { restart(); }, [] (int) {} },
    };

    for (const auto& way : ways)
    {
        for (const auto warningsOn : { true, false })
        {
            if (! warningsOn && ! way.asks)
                continue;

            SCOPED_TRACE (juce::String (way.name) + (warningsOn ? ", unsaved warnings on" : ", unsaved warnings off"));
            startOnTheLibrary();

            setUnsavedWarnings (warningsOn);

            // Browsing past a slot without values of its own gives it none.
            selectUserProgram (browsedOnlyProgram);
            selectUserProgram (0);

            std::map<int, std::map<juce::String, int>> edited;

            for (const auto& slot : followedSlots)
            {
                SCOPED_TRACE (slot.kind);
                selectUserProgram (slot.program);

                // A slot's own values win over a saved document of its name; a document fills
                // only a slot without values of its own.
                if (slot.program == 1 || slot.program == 3)
                {
                    EXPECT_EQ (frequencyOnScreen(), startingFrequency (0, slot.program));
                }
                else if (slot.program == 4)
                {
                    EXPECT_EQ (frequencyOnScreen(), savedOnlyDocumentFrequency);
                }

                // Each slot gets square-wave values of its own: a drag of another length on each.
                auto& values = edited[slot.program];

                for (const auto* id : followedIds)
                    values[id] = turn (id, 24 + 8 * slot.program);

                way.leave (slot.program);
                answerUnsavedQuestionIfAsked (warningsOn, way.asks);
                collapseProgramSelection();
                EXPECT_EQ (editor->describeSlot (editor->selectedBank, editor->getSelectedProgram()) != editor->describeSlot (0, slot.program),
                           way.leavesSlot);

                // The slot shown in between gets square-wave values of its own too, which
                // must not follow the user back.
                if (way.leavesSlot)
                    for (const auto* id : squareWaveIds)
                        turn (id, 100);

                way.comeBack (slot.program);
                answerUnsavedQuestionIfAsked (warningsOn, way.comeBackAsks);
                collapseProgramSelection();

                expectSlotShowsValues (0, slot.program, values, "back on the slot");
            }

            restart();

            // The editor starts on the slot the environment was last written with.
            for (int step = 0; step < 5 && editor->selectedBank != 0; ++step)
                click (editor->bankStepUpButton);

            for (const auto& slot : followedSlots)
            {
                SCOPED_TRACE (slot.kind);
                selectUserProgram (slot.program);
                expectSlotShowsValues (0, slot.program, edited[slot.program], "after a restart");
            }

            EXPECT_EQ (frequencyStored (0, browsedOnlyProgram), -1) << "browsing stored no values for USER 009";

            // The values told the slots apart: no two followed slots got the same.
            for (const auto* id : squareWaveIds)
            {
                std::set<int> distinct;

                for (const auto& slot : followedSlots)
                    distinct.insert (edited[slot.program][id]);

                EXPECT_EQ (distinct.size(), std::size (followedSlots)) << id;
            }
        }
    }
}

TEST_F (SlotValuesOnReturn, AfterARestartOnAMixSlotTheSelectorAndTheSaveCommandsNameThatSlot)
{
    startOnTheLibrary();
    selectUserProgram (1);
    loadThroughStorageButton (loadMixCommand, visitingMix);
    ASSERT_EQ (editor->describeSlot (editor->selectedBank, editor->getSelectedProgram()), "MIX (USER) 001");

    restart();

    EXPECT_EQ (editor->describeSlot (editor->selectedBank, editor->getSelectedProgram()), "MIX (USER) 001");
    EXPECT_EQ (editor->programSelectorBankLabel.getText(), "MIX (USER)");
    EXPECT_EQ (editor->programNumberDisplay.getText(), "001");
    EXPECT_EQ (editor->programNameEditor.getText(), "Visiting Mix");
    EXPECT_TRUE (editor->mixBankLed.getImage() == editor->ledOnColour (editor->mixBankLed)) << "the MIX LED is lit";
    EXPECT_TRUE (editor->programBankLed.getImage() == editor->ledOffImage) << "the PROGRAM LED is dark";
    EXPECT_FALSE (editor->mixSettingsButton.isEnabled()) << "MIX SETTINGS waits for the A6's mode";
    EXPECT_EQ (frequencyOnScreen(), 3003);

    // SAVE PROGRAM does not take a Mix slot; SAVE MIX proposes and writes this one.
    clickStorageButton (saveProgramCommand);
    EXPECT_FALSE (dialogs->isOpen());
    clickStorageButton (saveMixCommand);
    ASSERT_TRUE (dialogs->isOpen());
    const auto proposed = dialogs->requests.back().start;
    EXPECT_EQ (proposed, libraryFile ("Mixes", "Visiting-Mix.a6m"));
    ASSERT_TRUE (dialogs->answer (proposed));

    const auto saved = readJson (proposed);
    EXPECT_EQ (saved["bank"].toString(), "MIX (USER)");
    EXPECT_EQ (static_cast<int> (saved["program"]), 1);
    EXPECT_EQ (saved["name"].toString(), "Visiting Mix");
    EXPECT_EQ (storedRaw (saved["parameters"], "filter1.frequency"), 3003);

    click (editor->topMenuButtons[static_cast<size_t> (librarianPage)]);
    EXPECT_TRUE (writeSnapshot (*editor, "mix-slot-after-restart.png").existsAsFile());
}

TEST_F (SlotValuesOnReturn, LoadProgramOnAMixSlotKeepsTheEditThereAndFillsTheProgramSlot)
{
    startOnTheLibrary();
    selectUserProgram (1);
    click (editor->bankStepDownButton);
    click (editor->bankStepDownButton);
    ASSERT_EQ (editor->describeSlot (editor->selectedBank, editor->getSelectedProgram()), "MIX (USER) 001");
    const auto edited = turnFrequency();

    // The Program document goes to the Program bank, into the same number, without a question.
    loadThroughStorageButton (loadProgramCommand, visitingProgram);
    expectSlotShows (0, 1, 3001, "the loaded Program");
    EXPECT_FALSE (editor->programEdited);

    click (editor->bankStepDownButton);
    click (editor->bankStepDownButton);
    expectSlotShows (3, 1, edited, "back on the Mix slot");

    // The editor starts where the load left it, the environment's last selection.
    restart();
    expectSlotShows (0, 1, 3001, "the Program slot after a restart");
    click (editor->bankStepDownButton);
    click (editor->bankStepDownButton);
    expectSlotShows (3, 1, edited, "the Mix slot after a restart");

    // LOAD PROGRAM onto the Program slot shown replaces the edit made there: nothing is left
    // to ask about when the user moves on.
    click (editor->bankStepUpButton);
    click (editor->bankStepUpButton);
    turnFrequency();
    loadThroughStorageButton (loadProgramCommand, visitingProgram);
    expectSlotShows (0, 1, 3001, "the Program loaded over an edit");
    EXPECT_FALSE (editor->programEdited);
    selectUserProgram (7);
    EXPECT_EQ (editor->alertOverlay, nullptr);
}

TEST_F (SlotValuesOnReturn, ASaveOfWhatTheScreenShowsLeavesNothingUnsaved)
{
    struct Case
    {
        const char* save;
        int command; // -1: nothing saved
        int bank;
        const char* folder;
        const char* file;
        /** The slot holds the dump of a sync: the dump, not the file, comes back to the screen. */
        bool syncedDump = false;
    };

    const Case cases[] {
        { "nothing saved", -1, 0, nullptr, nullptr },
        { "SAVE PROGRAM", saveProgramCommand, 0, "Programs", "Save.a6p" },
        { "SAVE MIX", saveMixCommand, 3, "Mixes", "Save.a6m" },
        { "SAVE BANK", saveBankCommand, 0, "Banks", "Save.a6b" },
        { "SAVE BANK, on a slot synced from the A6", saveBankCommand, 0, "Banks", "Synced.a6b", true },
    };

    for (const auto& c : cases)
    {
        for (const auto edit : { true, false })
        {
            SCOPED_TRACE (juce::String (c.save) + (edit ? ", edited" : ", not edited"));
            startOnTheLibrary();
            ASSERT_TRUE (editor->unsavedWarningsEnabled) << "the question is asked by default";

            // USER 001, or MIX (USER) 001 two bank steps down from it.
            selectUserProgram (1);

            if (c.bank == 3)
            {
                click (editor->bankStepDownButton);
                click (editor->bankStepDownButton);
            }

            auto dumpValue = -1;

            if (c.syncedDump)
            {
                syncUserProgram1FromTheA6 ("Synced Pad");
                dumpValue = frequencyOnScreen();
                ASSERT_NE (dumpValue, startingFrequency (0, 1)) << "the screen shows the dump";
            }

            ASSERT_EQ (editor->describeSlot (editor->selectedBank, editor->getSelectedProgram()), editor->describeSlot (c.bank, 1));
            const auto value = edit ? turnFrequency() : frequencyOnScreen();

            if (c.command >= 0)
            {
                const auto file = libraryFile (c.folder, (edit ? "Edited " : "Unedited ") + juce::String (c.file));
                clickStorageButton (c.command);
                ASSERT_TRUE (dialogs->answer (file));
                pumpFor (20);

                // The file holds what the screen shows.
                const auto saved = readJson (file);
                const auto parameters = c.command == saveBankCommand ? saved["slots"][1]["parameters"] : saved["parameters"];
                EXPECT_EQ (storedRaw (parameters, "filter1.frequency"), value);

                if (c.command == saveBankCommand)
                {
                    EXPECT_EQ (saved["slots"][1].hasProperty ("sysexBase64"), c.syncedDump) << "the slot's dump goes with it";
                }

                click (editor->topMenuButtons[static_cast<size_t> (librarianPage)]);
            }

            // Another slot: the question only for an edit that will not be seen again, as no
            // file holds it or the slot's dump wins over the file.
            click (editor->programNumberButtons[7]);
            const auto asked = alertTitle (*editor) == "Unsaved Program Changes";
            EXPECT_EQ (asked, edit && (c.command < 0 || c.syncedDump));

            if (asked)
                clickAlertButton (*editor, 1); // YES

            ASSERT_EQ (editor->describeSlot (editor->selectedBank, editor->getSelectedProgram()), editor->describeSlot (c.bank, 7));

            // Back again, the slot shows the value saved, or the edit kept with it, or its dump.
            click (editor->programNumberButtons[1]);
            EXPECT_EQ (alertTitle (*editor), "");

            if (c.syncedDump)
            {
                EXPECT_EQ (frequencyOnScreen(), dumpValue) << "back on the slot, its dump";
                continue;
            }

            expectSlotShows (c.bank, 1, value, "back on the slot");
        }
    }
}

//==============================================================================================
namespace
{
/** "020  DEEP PLATE", a Large Plate: neither the effect a new editor shows nor the dump's. */
constexpr int deepPlate = 20;
constexpr const char* deepPlateItem = "020  DEEP PLATE";
constexpr int monoDelay = 12;

/** The algorithm's name as the EFFECT selector lists it. */
juce::String effectItem (int algorithm)
{
    return juce::String (algorithmName (algorithm)).toUpperCase();
}
} // namespace

TEST_F (SlotValuesOnReturn, TheWedgePresetShownIsAlwaysOneOfTheEffectShown)
{
    const auto chamber = effectItem (4);

    // The EFFECTS page turned to with its tab, and a pick from a selector's menu after the
    // click that opens it. Another algorithm is read back from the A6: without one the
    // overlay says so and goes again, and only then does the surface take clicks.
    const auto choose = [this] (juce::ComboBox& selector, const juce::String& item)
    {
        ASSERT_TRUE (showOnItsPage (selector));
        click (selector);
        chooseItem (selector, item);
        pumpFor (150); // the algorithm is applied through the message loop, and again 80 ms later
        ASSERT_TRUE (pumpUntil ([this] { return ! editor->effectReadbackOverlay.isVisible(); }, 10000));
    };

    const auto selectSlot = [this] (int program)
    {
        click (editor->programNumberButtons[static_cast<size_t> (program)]);

        if (alertTitle (*editor) == "Unsaved Program Changes")
            clickAlertButton (*editor, 1); // YES

        ASSERT_EQ (editor->describeSlot (editor->selectedBank, editor->getSelectedProgram()), editor->describeSlot (0, program));
    };

    // Each document under a name of its own, so that no save asks before it overwrites.
    int saves = 0;
    const auto saveProgram = [this, &saves] (const juce::String& name)
    {
        const auto file = libraryFile ("Programs", name + " " + juce::String (++saves) + ".a6p");
        clickStorageButton (saveProgramCommand);
        EXPECT_TRUE (dialogs->answer (file));
        pumpFor (20);
        EXPECT_EQ (alertTitle (*editor), "");
        click (editor->topMenuButtons[static_cast<size_t> (librarianPage)]);
        return std::make_pair (file, readJson (file));
    };

    // USER 006, shown, takes the A6's Program there, a Mono Delay, in an Initial Sync; the
    // editor is then started again without the A6, as it is used here.
    const auto syncUser006 = [this, &selectSlot]
    {
        selectSlot (6);

        InMemoryMidiBackend backend;
        backend.setInputs (midiDevices ({ { "A6 In", "in-a6" } }));
        backend.setOutputs (midiDevices ({ { "A6 Out", "out-a6" } }));
        SimulatedA6 device (backend.senderFrom ("in-a6"));
        const auto program = ProgramImageBuilder ("Delay Pad").byte (1908, monoDelay).image();
        device.programBanks[0][6] = program;
        device.editBuffer = program;
        device.setLastSelection (0, 6, 3, 0);
        backend.connect (&device, "out-a6");

        ASSERT_TRUE (openFirstA6Ports (*editor));
        ASSERT_EQ (alertTitle (*editor), "Initial A6 Sync");
        clickAlertButton (*editor, 1); // INITIAL SYNC
        ASSERT_TRUE (pumpUntil ([this] { return ! editor->syncOverlay.isVisible(); }, 60000));
        ASSERT_EQ (editor->syncOverlay.getMessage(), "Sync complete.");
        ASSERT_EQ (editor->effectSelector.getText(), effectItem (monoDelay));

        restart(); // the editor closes its ports while the backend is still there
        backend.connect (nullptr, {});
    };

    const struct
    {
        const char* kind;
        int program, otherProgram;
        bool withDump;
    } kinds[] {
        { "a slot without a dump", 0, 1, false },
        { "a slot with a dump", 6, 5, true },
    };

    const struct
    {
        const char* road;
        std::function<void (int program, int otherProgram)> take;
        bool appliesTheSlot; // in the editor that was watched
    } roads[] {
        { "leave and return after another slot changed the effect", [&] (int program, int otherProgram)
          {
              selectSlot (otherProgram);
              choose (editor->effectSelector, chamber);
              selectSlot (program);
          }, true },
        { "LOAD PROGRAM of a document carrying wedgePreset", [&] (int, int)
          {
              const auto [file, saved] = saveProgram ("Wedge");
              ASSERT_EQ (static_cast<int> (saved["wedgePreset"]["program"]), deepPlate) << "written while it holds";
              choose (editor->effectSelector, chamber);
              ASSERT_EQ (wedgeOnScreen(), -1) << "another effect chosen clears it";
              loadThroughStorageButton (loadProgramCommand, file);
          }, true },
        { "a restart", [&] (int, int) { restart(); }, false },
    };

    // The line a clearing writes in diagnostic mode, with MONITOR shown.
    const juce::String clearedByTheDump ("Cleared current Program's Wedge preset assignment: Program dump holds another digital-effect algorithm.\n");

    for (const auto& kind : kinds)
    {
        for (const auto& road : roads)
        {
            SCOPED_TRACE (juce::String (kind.kind) + ", " + road.road);

            // No document of an earlier row stands in for the slot, named as they are.
            ASSERT_TRUE (editor->getLibraryRootDirectory().getChildFile ("Programs").deleteRecursively());
            startWithEmptyLibrary();

            if (kind.withDump)
                syncUser006();

            selectSlot (kind.program);
            choose (editor->wedgePresetSelector, deepPlateItem);
            ASSERT_EQ (editor->effectSelector.getText(), effectItem (findEffectPreset (deepPlate)->algorithm));

            setProgramSetting (editor->diagnosticModeToggle, editor->diagnosticMode, true);
            showMonitorPane (*editor, true);
            takeStatusLog (*editor);

            road.take (kind.program, kind.otherProgram);

            if (road.appliesTheSlot)
            {
                EXPECT_EQ (takeStatusLog (*editor).contains (clearedByTheDump), kind.withDump) << "the clearing's line";
            }

            // The A6's mode is known again for the next sync.
            setProgramSetting (editor->diagnosticModeToggle, editor->diagnosticMode, false);

            ASSERT_EQ (editor->describeSlot (editor->selectedBank, editor->getSelectedProgram()), editor->describeSlot (0, kind.program));
            ASSERT_TRUE (showOnItsPage (editor->wedgePresetSelector));

            // A dump is what the A6 holds for the slot and wins; without one the preset is the
            // slot's own effect and comes back with it.
            const auto shown = wedgeOnScreen();
            EXPECT_EQ (shown, kind.withDump ? -1 : deepPlate);

            if (kind.withDump)
            {
                EXPECT_EQ (editor->effectSelector.getText(), effectItem (monoDelay)) << "the dump's effect";
            }

            // What the selector names, the effects hold.
            if (shown < 0)
            {
                EXPECT_EQ (editor->wedgePresetSelector.getTextWhenNothingSelected(), "SELECT PRESET");
            }
            else
            {
                EXPECT_EQ (editor->effectSelector.getText(), effectItem (findEffectPreset (shown)->algorithm)) << "the preset's own effect";
            }

            const auto saved = saveProgram ("Check").second;
            EXPECT_EQ (saved.getDynamicObject()->hasProperty ("wedgePreset"), shown >= 0);

            if (shown >= 0)
            {
                EXPECT_EQ (static_cast<int> (saved["wedgePreset"]["program"]), shown);
            }
        }
    }

    // A person looks at the EFFECTS page after the last row.
    ASSERT_TRUE (showOnItsPage (editor->wedgePresetSelector));

    EXPECT_TRUE (writeSnapshot (*editor, "wedge-preset-beside-the-dump-after-restart.png").existsAsFile());
}
