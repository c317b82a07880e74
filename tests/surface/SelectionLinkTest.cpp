// The editor's slot and the A6's program selection in step: what the A6 receives when a slot is
// selected here, how its Bank Select and Program Change move the editor, and the echo windows
// that keep the A6's answers from moving it back.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "support/InMemoryMidiBackend.h"
#include "support/TestEnvironment.h"
#include "support/VirtualDelayScheduler.h"
#include "support/StatusLogReading.h"

using namespace orvane::test;

namespace
{
using M = juce::MidiMessage;

// Messages are compared as text, in the spaced hex form that hexBytes gives. These first two
// differ only in the byte before F7.
const juce::String programMode = "F0 00 00 0E 1D 0D 00 F7";
const juce::String mixMode = "F0 00 00 0E 1D 0D 01 F7";
const juce::String editBufferRequest = "F0 00 00 0E 1D 03 10 F7";

// A comparable copy of one queued selection. The -1 defaults lie outside the bank and program
// numbers, so a default value can stand for an empty queue.
struct Selection
{
    int bank = -1, program = -1;
    bool refreshEditor = false;

    bool operator== (const Selection& other) const
    {
        return bank == other.bank && program == other.program && refreshEditor == other.refreshEditor;
    }
};

// GoogleTest prints values through this operator, so a failed comparison shows the slot instead of
// raw bytes.
std::ostream& operator<< (std::ostream& out, const Selection& s)
{
    return out << "(" << s.bank << ", " << s.program << (s.refreshEditor ? ", refresh)" : ")");
}

const Selection none {};

// Counts matches that do not overlap, since each search starts after the whole of the last match.
// For "aXbX" and "X" the index goes 1, 3, then -1, which gives 2.
int occurrences (const juce::String& text, const juce::String& part)
{
    int count = 0;
    for (auto index = text.indexOf (part); index >= 0; index = text.indexOf (index + part.length(), part))
        ++count;
    return count;
}

/** The line a slot without a dump or stored values leaves each time its values are applied. */
juce::String noLocalData (const juce::String& slot)
{
    return "No local Program data available for " + slot
         + "; mapped Program controls were not changed. Load/sync a Program dump or save editor parameter values for this slot.\n";
}

// Runs a real editor against a recorded MIDI output and a virtual clock. Input goes in through
// fromA6, which at most queues a selection; timerCallback, called by hand, then moves the editor.
// Tests can therefore look at the queue between the two steps.
class SelectionLink : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    VirtualDelayScheduler scheduler;
    MidiRecorder a6;
    // Declared last and so destroyed first, while the recorder, the scheduler and the temporary
    // folder still exist.
    std::unique_ptr<MainComponent> editor;

    void SetUp() override { startEditor (true); }

    // Also called inside tests to replace the editor from SetUp, which gives each table case fresh
    // echo records and an empty queue. Without output the callback is null, which the editor
    // treats as no open MIDI output.
    void startEditor (bool withOutput)
    {
        editor = std::make_unique<MainComponent> (true, withOutput ? a6.callback() : nullptr, false, nullptr);
        // From here on, work delayed through this hook waits until a test advances the scheduler,
        // so times such as 449 and 450 ms can be told apart exactly.
        editor->runAfterDelay = scheduler.hook();
        clearStartupLog (*editor);
        // Several expected lines, such as those for a Bank Select or an ignored channel, are
        // written only while the input monitor is on.
        editor->midiInputMonitorFlag = true;
        // Throws away whatever was sent during construction, so that sent() starts empty.
        a6.take();
    }

    // Channels count from 1. The values are stored unchecked, so the tables can also pass 0 or 40
    // to see how the editor limits them.
    void configure (int bankSelectType, int programChannel, int mixChannel)
    {
        editor->a6GlobalState.bankSelectType = bankSelectType;
        editor->a6GlobalState.programChannel = programChannel;
        editor->a6GlobalState.mixChannel = mixChannel;
    }

    // Puts the editor on a slot without sending anything to the A6 or opening an echo window. The
    // bank set here is also the one an incoming Program Change falls back on when no usable Bank
    // Select came with it.
    void select (int bank, int program)
    {
        editor->selectedBank = bank;
        editor->setSelectedProgramNumber (program);
        editor->publishSelectedBank();
    }

    // Empties the recorder, so each call returns only what was sent since the call before. A bare
    // call serves to discard messages.
    juce::StringArray sent()
    {
        juce::StringArray hex;
        for (const auto& message : a6.take())
            hex.add (hexBytes (message));
        return hex;
    }

    // Delivers on the test's own thread, so the result can be checked as soon as this returns.
    void fromA6 (const std::vector<M>& messages)
    {
        for (const auto& message : messages)
            editor->handleHostMidiMessage (message);
    }

    // Peeks without removing the entry, so a later timerCallback still finds it.
    Selection queued() const
    {
        const auto entry = editor->queuedHardwareSelection.peek();
        return entry.has_value() ? Selection { entry->bank, entry->program, entry->refreshEditor } : none;
    }

    juce::String slot() const { return editor->describeSlot (editor->selectedBank, editor->getSelectedProgram()); }

    /** The status log, with the lines the MIDI side queued, from this point on; without the
        input monitor's trace of every message. */
    juce::String takeLog()
    {
        // Lines from the MIDI side wait in a queue of their own and reach the log only when
        // flushed, so this must come before the text is read.
        editor->flushQueuedDiagnosticLines();
        juce::String text;

        for (const auto& line : juce::StringArray::fromLines (editor->statusLog.getText()))
            if (! line.startsWith ("MIDI Input: "))
                text << line << "\n";

        editor->statusLog.clear();
        // The length is kept beside the text, so both are reset together.
        editor->statusLogLength = 0;
        // A log that ends in a newline splits into one extra empty line, so the loop writes one
        // newline too many: "a\n" becomes "a\n\n" and is cut back here. An empty log stays empty.
        return text.dropLastCharacters (1);
    }
};
} // namespace

//==============================================================================================
TEST_F (SelectionLink, OutgoingSelectionTable)
{
    struct Case
    {
        const char* name;
        int bank, program, bankSelectType, programChannel, mixChannel;
        juce::StringArray messages;
        juce::String logLine;
    };

    // Type 1 sends the bank in CC 0 only, type 2 in CC 32 only, and other types send CC 0 as zero
    // with the bank in CC 32. PRESET1 on channel 3 with type 1 gives B2 00 01, then C2 0A: status
    // B0 plus 3 - 1, controller 0, bank 1, then program 10. The Mix banks 3 and 4 go out as banks
    // 0 and 1 on the Mix channel.
    const Case cases[] {
        { "USER, type 0", 0, 5, 0, 1, 2, lines ({ programMode, "B0 00 00", "B0 20 00", "C0 05" }),
          "Sent A6 Program select from bank button: ch=1 bank=0 program=005 bank-select-type=0.\n" },
        { "PRESET1, type 1, channel 3", 1, 10, 1, 3, 2, lines ({ programMode, "B2 00 01", "C2 0A" }),
          "Sent A6 Program select from bank button: ch=3 bank=1 program=010 bank-select-type=1.\n" },
        { "PRESET2, type 2, channel 16", 2, 127, 2, 16, 2, lines ({ programMode, "BF 20 02", "CF 7F" }),
          "Sent A6 Program select from bank button: ch=16 bank=2 program=127 bank-select-type=2.\n" },
        { "any other type sends like type 0", 2, 64, 7, 1, 2, lines ({ programMode, "B0 00 00", "B0 20 02", "C0 40" }),
          "Sent A6 Program select from bank button: ch=1 bank=2 program=064 bank-select-type=7.\n" },
        { "MIX (USER) on the Mix channel", 3, 0, 0, 1, 10, lines ({ mixMode, "B9 00 00", "B9 20 00", "C9 00" }),
          "Sent A6 Mix select from bank button: ch=10 bank=0 program=000 bank-select-type=0.\n" },
        { "MIX (PRESET), type 1", 4, 42, 1, 1, 2, lines ({ mixMode, "B1 00 01", "C1 2A" }),
          "Sent A6 Mix select from bank button: ch=2 bank=1 program=042 bank-select-type=1.\n" },
        { "MIX (PRESET), type 2", 4, 99, 2, 1, 16, lines ({ mixMode, "BF 20 01", "CF 63" }),
          "Sent A6 Mix select from bank button: ch=16 bank=1 program=099 bank-select-type=2.\n" },
        { "a Program channel below 1 is 1", 0, 1, 0, 0, 2, lines ({ programMode, "B0 00 00", "B0 20 00", "C0 01" }),
          "Sent A6 Program select from bank button: ch=1 bank=0 program=001 bank-select-type=0.\n" },
        { "a Mix channel above 16 is 16", 3, 1, 1, 1, 40, lines ({ mixMode, "BF 00 00", "CF 01" }),
          "Sent A6 Mix select from bank button: ch=16 bank=0 program=001 bank-select-type=1.\n" },
    };

    for (const auto& c : cases)
    {
        startEditor (true);
        configure (c.bankSelectType, c.programChannel, c.mixChannel);
        select (c.bank, c.program);
        // Stands for a selection made at the A6 just before. Left in the queue, it would move the
        // editor off the slot chosen here at the next timer call.
        editor->queuedHardwareSelection.write (1, 1, true);
        takeLog();

        editor->sendBankProgramSelect ("bank button");

        // The comparison includes the order: the mode message comes first, then the Bank Select,
        // and the Program Change last, because a Bank Select takes effect with the Program Change
        // that follows it.
        EXPECT_EQ (sent(), c.messages) << c.name;
        EXPECT_EQ (takeLog(), c.logLine) << c.name;
        EXPECT_EQ (queued(), none) << c.name << ": a selection from the A6 waiting for the timer is dropped";
        EXPECT_TRUE (editor->a6ModeKnown.load()) << c.name;
        EXPECT_EQ (editor->currentProgramDisplay.getText(), editor->programNames[static_cast<size_t> (c.bank)][static_cast<size_t> (c.program)])
            << c.name << ": the name and hints show the selected slot";

        // The record holds the editor's own bank number, 3 or 4 for a Mix slot, not the 0 or 1
        // that was sent.
        const auto echo = editor->selectionEcho.snapshot();
        EXPECT_TRUE (echo.pending && echo.bank == c.bank && echo.program == c.program) << c.name;
        EXPECT_TRUE (editor->isSelectionEchoWindowActive()) << c.name;
    }
}

TEST_F (SelectionLink, NoOutputStillExpectsTheEcho)
{
    startEditor (false);
    select (1, 20);
    editor->queuedHardwareSelection.write (0, 3, true);

    // Nothing can be sent, yet the queue is cleared and the echo window opened as for a real send.
    // Only the A6's mode stays unknown, since no mode message went out.
    editor->sendBankProgramSelect ("program selection");

    EXPECT_EQ (takeLog(), "No MIDI output is open. Cannot send A6 bank/program selection from program selection.\n");
    EXPECT_FALSE (editor->a6ModeKnown.load());
    EXPECT_EQ (queued(), none);

    // The A6 (on an input without an output, say) answering within 8000 ms is the echo.
    scheduler.advance (7900);
    // Sets the state that a CC 32 of 1 would leave, without sending the controller, so the Program
    // Change below names PRESET1 020, the slot the window expects.
    editor->bankSelectState[0].lsb = 1;
    editor->bankSelectState[0].received = true;
    fromA6 ({ M::programChange (1, 20) });
    EXPECT_EQ (queued(), none);
    EXPECT_FALSE (editor->selectionEcho.snapshot().pending) << "the echo ends the window";
}

TEST_F (SelectionLink, MonitoredEditBufferRefreshAfterAProgramSelection)
{
    struct Case
    {
        const char* name;
        bool monitorShown, inputMonitor, outputMonitor;
        int bank;
        bool moveAway;
        bool requested;
    };

    // A request needs all of these at once: MONITOR shown, at least one of the two monitors on, a
    // Program bank, and the same slot still selected when the delay ends. Each refused case breaks
    // just one of them.
    const Case cases[] {
        { "input monitor on", true, true, false, 0, false, true },
        { "output monitor on", true, false, true, 2, false, true },
        { "both monitors off", true, false, false, 0, false, false },
        { "MONITOR hidden", false, true, true, 0, false, false },
        { "a Mix bank never", true, true, true, 3, false, false },
        { "the selection moved on meanwhile", true, true, true, 1, true, false },
    };

    for (const auto& c : cases)
    {
        startEditor (true);
        clearStartupLog (*editor);
        showMonitorPane (*editor, c.monitorShown);
        editor->midiInputMonitorFlag = c.inputMonitor;
        editor->midiOutputMonitorFlag = c.outputMonitor;
        select (c.bank, 17);
        editor->sendBankProgramSelect ("bank button");
        // Drops the messages of the selection itself, so that the check at 449 ms sees only what
        // the delay adds.
        sent();

        // With the single millisecond added below, this pins the delay at 450 ms: nothing goes out
        // at 449.
        scheduler.advance (449);
        EXPECT_TRUE (sent().isEmpty()) << c.name;

        // Only the program changes, from 17 to 18, so the check made when the delay ends has to
        // compare more than the bank.
        if (c.moveAway)
            select (c.bank, 18);

        scheduler.advance (1);
        EXPECT_EQ (sent().contains (editBufferRequest), c.requested) << c.name;
    }
}

//==============================================================================================
TEST_F (SelectionLink, IncomingSelectionTable)
{
    struct Case
    {
        const char* name;
        int bankSelectType, programChannel, mixChannel, currentBank;
        std::vector<M> messages;
        Selection expected;
    };

    // Type 1 reads the bank from CC 0, type 2 from CC 32, and type 0 from CC 32 or, when none
    // came, from CC 0. In the left-over case CC 0 = 2 serves program 1; the later CC 32 = 1 counts
    // as a new Bank Select, but type 1 still reads the stored CC 0, which gives bank 2, program 9.
    // On the Mix channel 3 is added to the bank, so 1 becomes 4, and no refresh is asked for.
    const Case cases[] {
        { "type 0, no Bank Select: the current bank", 0, 1, 2, 1, { M::programChange (1, 7) }, { 1, 7, true } },
        { "type 0, CC 0 = 0 and CC 32 = 1", 0, 1, 2, 0,
          { M::controllerEvent (1, 0, 0), M::controllerEvent (1, 32, 1), M::programChange (1, 10) }, { 1, 10, true } },
        { "type 0, a lone CC 0 counts when no CC 32 came", 0, 1, 2, 0,
          { M::controllerEvent (1, 0, 2), M::programChange (1, 3) }, { 2, 3, true } },
        { "type 1, CC 0 = 2", 1, 4, 2, 0, { M::controllerEvent (4, 0, 2), M::programChange (4, 9) }, { 2, 9, true } },
        { "type 1, a lone CC 32 without any CC 0: the current bank", 1, 1, 2, 1,
          { M::controllerEvent (1, 32, 2), M::programChange (1, 4) }, { 1, 4, true } },
        { "type 1, a lone CC 32 takes the CC 0 left from before", 1, 1, 2, 0,
          { M::controllerEvent (1, 0, 2), M::programChange (1, 1), M::controllerEvent (1, 32, 1), M::programChange (1, 9) },
          { 2, 9, true } },
        { "type 2, CC 32 = 2", 2, 1, 2, 0, { M::controllerEvent (1, 32, 2), M::programChange (1, 6) }, { 2, 6, true } },
        { "type 2, a lone CC 0: the current bank", 2, 1, 2, 1, { M::controllerEvent (1, 0, 2), M::programChange (1, 6) }, { 1, 6, true } },
        { "the Bank Select counts for one Program Change only", 0, 1, 2, 0,
          { M::controllerEvent (1, 32, 2), M::programChange (1, 1), M::programChange (1, 8) }, { 0, 8, true } },
        { "Mix channel, CC 32 = 1: MIX (PRESET)", 0, 1, 5, 0,
          { M::controllerEvent (5, 0, 0), M::controllerEvent (5, 32, 1), M::programChange (5, 12) }, { 4, 12, false } },
        { "Mix channel, CC 32 = 0: MIX (USER)", 2, 1, 5, 0, { M::controllerEvent (5, 32, 0), M::programChange (5, 0) }, { 3, 0, false } },
        { "Mix channel, bank 2 is out of range: the current bank", 0, 1, 5, 0,
          { M::controllerEvent (5, 32, 2), M::programChange (5, 12) }, { 0, 12, true } },
        { "Program channel, bank 3 is out of range: the current bank", 0, 1, 5, 2,
          { M::controllerEvent (1, 32, 3), M::programChange (1, 12) }, { 2, 12, true } },
        { "the Program channel wins when both are the same", 0, 3, 3, 0,
          { M::controllerEvent (3, 32, 1), M::programChange (3, 2) }, { 1, 2, true } },
        { "another channel is ignored", 0, 1, 2, 0, { M::controllerEvent (9, 32, 1), M::programChange (9, 5) }, none },
    };

    for (const auto& c : cases)
    {
        startEditor (true);
        configure (c.bankSelectType, c.programChannel, c.mixChannel);
        // The current bank is the expected result wherever the Bank Select is absent, out of range
        // or of the wrong kind for the type.
        select (c.currentBank, 0);

        fromA6 (c.messages);
        // Where a case holds two Program Changes, the second one's selection is compared.
        EXPECT_EQ (queued(), c.expected) << c.name;
        // An answer here would reach the A6 as a selection of its own and could set the two moving
        // each other.
        EXPECT_TRUE (sent().isEmpty()) << c.name << ": nothing goes back";
    }
}

TEST_F (SelectionLink, IncomingMonitorLines)
{
    configure (0, 1, 5);
    takeLog();

    // The pair of CC 0 and CC 32 gives a single Bank Select line. The Mix message on channel 5
    // then shows bank 1 turned into the editor's bank 4, and channel 7 belongs to neither side.
    fromA6 ({ M::controllerEvent (1, 0, 0), M::controllerEvent (1, 32, 2), M::programChange (1, 10) });
    fromA6 ({ M::controllerEvent (5, 32, 1), M::programChange (5, 3) });
    fromA6 ({ M::programChange (7, 3) });
    EXPECT_EQ (takeLog(),
               "Received A6 Bank Select: ch=1 bank=2 -> PRESET2. Waiting for Program Change before moving the bottom-bar selector.\n"
               "Queued app Program selection from incoming A6 Program Change: ch=1 bank=2 program=010.\n"
               "Received A6 Bank Select: ch=5 bank=1 -> MIX (PRESET). Waiting for Program Change before moving the bottom-bar selector.\n"
               "Queued app Program selection from incoming A6 Program Change: ch=5 bank=4 program=003. No Program dump will be "
               "requested because Mix banks do not use the Program edit-buffer refresh.\n"
               "Ignored Program Change on ch=7 program=003 because it does not match the A6 Program or Mix select channel.\n");

    // Without the input monitor only the queued line stays; a Bank Select out of range says nothing.
    editor->midiInputMonitorFlag = false;
    // Bank 9 does not exist, so program 4 falls back to the editor's current bank, USER. The
    // Program Change on channel 7 is still ignored, but now leaves no line.
    fromA6 ({ M::controllerEvent (1, 32, 9), M::programChange (1, 4), M::programChange (7, 3) });
    EXPECT_EQ (takeLog(), "Queued app Program selection from incoming A6 Program Change: ch=1 bank=0 program=004.\n");
}

TEST_F (SelectionLink, EchoOfTheEditorsOwnSelection)
{
    configure (0, 1, 2);
    select (0, 5);
    editor->sendBankProgramSelect ("bank button");
    takeLog();

    // The A6 answers the selection: ignored, and the window closes.
    fromA6 ({ M::programChange (1, 5) });
    EXPECT_EQ (queued(), none);
    // The window is used up by one match. If it stayed open, a user choosing the same slot again
    // at the A6 would be ignored for the rest of the 8000 ms.
    EXPECT_FALSE (editor->selectionEcho.snapshot().pending);
    EXPECT_EQ (takeLog(), "Ignored echoed A6 Program Change for app-selected USER 005.\n");

    // A second identical Program Change is the user at the A6: queued, and it re-applies the slot.
    fromA6 ({ M::programChange (1, 5) });
    EXPECT_EQ (queued(), (Selection { 0, 5, true }));
    // The queue is emptied only when the timer runs; the slot was already on show, so the proof of
    // the re-apply is the line its values leave.
    editor->timerCallback();
    EXPECT_EQ (queued(), none);
    EXPECT_EQ (slot(), "USER 005");
    EXPECT_TRUE (takeLog().contains (noLocalData ("USER 005")));

    // After the window the same answer is a selection of its own.
    editor->sendBankProgramSelect ("bank button");
    scheduler.advance (8000);
    // At exactly 8000 ms the window no longer counts as active, although its record is cleared
    // only by the next Program Change or timer call.
    EXPECT_FALSE (editor->isSelectionEchoWindowActive());
    fromA6 ({ M::programChange (1, 5) });
    EXPECT_EQ (queued(), (Selection { 0, 5, true }));
    EXPECT_FALSE (editor->selectionEcho.snapshot().pending) << "the expired record is cleared";

    // The timer clears an expired record by itself.
    editor->sendBankProgramSelect ("bank button");
    // 7900 ms is still inside the window, so the timer must leave the record alone; the 100 ms
    // added below reach the limit of 8000.
    scheduler.advance (7900);
    editor->timerCallback();
    EXPECT_TRUE (editor->selectionEcho.snapshot().pending);
    scheduler.advance (100);
    editor->timerCallback();
    EXPECT_FALSE (editor->selectionEcho.snapshot().pending);
}

TEST_F (SelectionLink, OverridesDuringTheEchoWindow)
{
    configure (0, 1, 2);
    select (0, 5);
    editor->sendBankProgramSelect ("bank button");
    takeLog();

    // Another slot chosen at the A6 within the window overrides the editor's selection.
    fromA6 ({ M::programChange (1, 9) });
    // Program 9 is not the expected 5, so it is queued and the window closes, which lets the A6's
    // later messages through as selections.
    EXPECT_EQ (queued(), (Selection { 0, 9, true }));
    EXPECT_FALSE (editor->selectionEcho.snapshot().pending);
    EXPECT_EQ (takeLog(), "Accepted incoming A6 Program Change as a hardware selection override: USER 009.\n"
                          "Queued app Program selection from incoming A6 Program Change: ch=1 bank=0 program=009.\n");

    // The editor selects anew before the timer runs: the queued entry loses to it.
    select (2, 3);
    // Opens a window for the new slot without sending anything, while USER 009 is still queued.
    // When the timer compares the two, the editor's newer choice wins.
    editor->expectSelectionEcho (2, 3);
    editor->timerCallback();
    EXPECT_EQ (slot(), "PRESET2 003");
    EXPECT_EQ (takeLog(), "SYNC: ignored incoming A6 selector update USER 009 because the app-selected bottom-bar program is PRESET2 003.\n");

    // A Bank Select for another bank ends the window at once; the Program Change that follows
    // is a selection.
    fromA6 ({ M::controllerEvent (1, 0, 0), M::controllerEvent (1, 32, 1) });
    // The window expects bank 2 and CC 32 names bank 1, so it ends before any Program Change
    // arrives.
    EXPECT_FALSE (editor->selectionEcho.snapshot().pending);
    EXPECT_EQ (takeLog(), "Accepted incoming A6 Bank Select as a hardware selection override.\n"
                          "Received A6 Bank Select: ch=1 bank=1 -> PRESET1. Waiting for Program Change before moving the bottom-bar selector.\n");
    fromA6 ({ M::programChange (1, 3) });
    EXPECT_EQ (queued(), (Selection { 1, 3, true }));

    // A Bank Select for the expected bank keeps the window.
    editor->expectSelectionEcho (2, 3);
    // The CC 0 of 0 that comes first must not be taken for bank 0, or the window would close
    // before CC 32 names the expected bank 2.
    fromA6 ({ M::controllerEvent (1, 0, 0), M::controllerEvent (1, 32, 2) });
    EXPECT_TRUE (editor->selectionEcho.snapshot().pending);

    // An entry that is the slot on show but not the one the editor just asked for is dropped too.
    takeLog();
    // The queued entry now equals the slot on show, but the window still expects PRESET2 003. The
    // timer compares the entry with the expected slot too, and so drops it.
    select (2, 40);
    editor->queuedHardwareSelection.write (2, 40, true);
    editor->timerCallback();
    EXPECT_EQ (slot(), "PRESET2 040");
    EXPECT_EQ (takeLog(), "Ignored incoming queued A6 selection PRESET2 040 because the app just selected PRESET2 003.\n");
}

TEST_F (SelectionLink, ActivationRefreshEchoes)
{
    configure (0, 1, 2);
    editor->scheduleActivationRefresh (1, 0, 0, false, "loaded Program");
    // By now the refresh has stepped to the neighbour, program 1, and it returns to program 0 only
    // 260 ms later. The A6 may echo both steps, and neither is a choice made by its user.
    scheduler.advance (1800);
    sent();
    takeLog();

    fromA6 ({ M::programChange (1, 1) });
    EXPECT_EQ (queued(), none);
    EXPECT_EQ (takeLog(), "Ignored echoed A6 Program Change from loaded Program activation refresh: USER 001.\n");

    scheduler.advance (260);
    fromA6 ({ M::programChange (1, 0) });
    EXPECT_EQ (queued(), none) << "the return is an echo and closes the record";
    // A deadline of 0 marks the record as closed.
    EXPECT_EQ (editor->activationRefreshEcho.snapshot().deadline, 0);

    fromA6 ({ M::programChange (1, 1) });
    EXPECT_EQ (queued(), (Selection { 0, 1, true })) << "after the return the neighbour is a selection again";

    // The record runs out after 4500 ms even without the return.
    editor->scheduleActivationRefresh (1, 0, 0, false, "loaded Program");
    scheduler.advance (1800);
    // The selection queued at the end of the first half is removed, so that an empty queue below
    // shows the echo being ignored.
    editor->queuedHardwareSelection.clear();
    // 4400 ms after the step the record still holds; the 100 ms added below bring it to 4500,
    // where the same message becomes a selection.
    scheduler.advance (4400);
    fromA6 ({ M::programChange (1, 1) });
    EXPECT_EQ (queued(), none);
    scheduler.advance (100);
    fromA6 ({ M::programChange (1, 1) });
    EXPECT_EQ (queued(), (Selection { 0, 1, true }));
}

//==============================================================================================
TEST_F (SelectionLink, TheTimerMovesTheEditorToTheA6sSelection)
{
    configure (0, 1, 2);
    takeLog();

    fromA6 ({ M::controllerEvent (1, 0, 0), M::controllerEvent (1, 32, 1), M::programChange (1, 10) });
    takeLog();
    // The queued slot reaches the editor only here: the timer changes the slot, the bank label and
    // the buttons, and marks the A6's mode as known.
    editor->timerCallback();

    EXPECT_EQ (slot(), "PRESET1 010");
    EXPECT_EQ (editor->programSelectorBankLabel.getText(), "PRESET1");
    EXPECT_TRUE (editor->a6ModeKnown.load());
    EXPECT_TRUE (editor->bankStepDownButton.isEnabled() && editor->bankStepUpButton.isEnabled());
    // The slot is shown, its values applied once.
    EXPECT_EQ (takeLog(), noLocalData ("PRESET1 010") + "SYNC: matched app to A6 Global state: PRESET1 010.\n\n");

    // With the input monitor on, a moved Program selection is re-read from the A6 450 ms later.
    scheduler.advance (450);
    // This request depends on the input monitor that startEditor turned on; no selection was sent
    // from the editor.
    EXPECT_TRUE (sent().contains (editBufferRequest));
    EXPECT_EQ (editor->selectedBankShared.load(), 1) << "Program Changes without a Bank Select now name PRESET1";

    // A Mix slot: no Program refresh; stored values only when the slot has some.
    fromA6 ({ M::controllerEvent (2, 32, 0), M::programChange (2, 7) });
    takeLog();
    editor->timerCallback();
    EXPECT_EQ (slot(), "MIX (USER) 007");
    EXPECT_EQ (takeLog(), (noLocalData ("MIX (USER) 007") + "SYNC: matched app to A6 Global state: MIX (USER) 007.\n\n"
                                     "Skipped A6 Program edit-buffer refresh for MIX (USER) 007: Mix banks do not use the Program "
                                     "edit-buffer refresh.\n"));
    // Well past the 450 ms after which a Program slot would have been re-read.
    scheduler.advance (1000);
    EXPECT_TRUE (sent().isEmpty());

    juce::Array<juce::var> parameters;
    parameters.add (juce::var ("stored"));
    // Any stored entry makes the slot count as having values. Showing the slot and using its
    // stored values must not apply them twice, so the line may appear just once.
    editor->slotParameters[3][8] = parameters;
    fromA6 ({ M::programChange (2, 8) });
    editor->timerCallback();
    EXPECT_EQ (occurrences (takeLog(), noLocalData ("MIX (USER) 008")), 1) << "a Mix slot with stored values is applied once";

    // The same slot again: its unsaved edits stay.
    editor->programEdited = true;
    fromA6 ({ M::programChange (2, 8) });
    // A Mix entry carries no refresh flag, so choosing the slot already on show reloads nothing. A
    // Program slot chosen again at the A6 is applied anew, as the echo test shows.
    editor->timerCallback();
    EXPECT_TRUE (editor->programEdited);
    editor->programEdited = false;

    // The A6's last selection from a Global dump moves the editor without re-reading anything
    // beyond showing the slot.
    takeLog();
    // Written straight to the queue with the refresh flag off, a combination that a Program Change
    // for a Program bank does not produce.
    editor->queuedHardwareSelection.write (2, 100, false);
    editor->timerCallback();
    EXPECT_EQ (slot(), "PRESET2 100");
    EXPECT_EQ (occurrences (takeLog(), noLocalData ("PRESET2 100")), 1);
}

TEST_F (SelectionLink, RestoreExpectedSelectionDuringTheWindow)
{
    select (0, 0);
    EXPECT_FALSE (editor->restoreExpectedSelection ("Program display refresh")) << "no window";

    // The window expects PRESET1 020 while the editor still shows USER 000, which is the mismatch
    // the restore has to repair.
    editor->expectSelectionEcho (1, 20);
    takeLog();
    EXPECT_TRUE (editor->restoreExpectedSelection ("Program display refresh"));
    EXPECT_EQ (slot(), "PRESET1 020");
    EXPECT_EQ (editor->programSelectorBankLabel.getText(), "PRESET1");
    EXPECT_EQ (takeLog(), "Restored bottom-bar Program selector to app-selected PRESET1 020 during Program display refresh.\n");
    // The window is still open, but the slot already matches it, so there is nothing to restore
    // and the result is false.
    EXPECT_FALSE (editor->restoreExpectedSelection ("Program display refresh")) << "already there";

    // Bank 4 is the last one, so 5 names no slot. The editor is put back on USER 000 so that a
    // match cannot be the reason for the refusal.
    editor->expectSelectionEcho (5, 20);
    select (0, 0);
    EXPECT_FALSE (editor->restoreExpectedSelection ("Program number display refresh")) << "not a slot";

    // This slot does exist and differs from the one on show, so only the 8000 ms that pass can
    // make the restore refuse.
    editor->expectSelectionEcho (4, 1);
    scheduler.advance (8000);
    EXPECT_FALSE (editor->restoreExpectedSelection ("Program number display refresh")) << "window over";
    EXPECT_EQ (slot(), "USER 000");
}

TEST (SelectionLinkThroughTheInputThread, TheA6MovesTheEditor)
{
    // The A6's messages arrive on the input's own thread, as from a MIDI driver.
    TemporaryAppData appData;
    // Declared before the editor, so it is there when the editor lists its devices and is
    // destroyed after it.
    InMemoryMidiBackend backend;
    backend.setInputs (midiDevices ({ { "A6 In", "in-a6" } }));
    MainComponent editor (true, nullptr, false, nullptr);
    editor.refreshMidiDevices();
    // Item ids in a JUCE ComboBox start at 1, since 0 means nothing is selected, so this picks the
    // one input listed.
    editor.a6InputDeviceList.setSelectedId (1);
    ASSERT_TRUE (editor.openA6MidiInput());
    editor.a6GlobalState.bankSelectType = 2;
    editor.a6GlobalState.programChannel = 6;

    for (const auto& message : { M::controllerEvent (6, 32, 2), M::programChange (6, 77) })
        backend.deliverFrom ("in-a6", message);
    // Waits until the input thread has handed both messages over. That only queues the selection;
    // the editor has not necessarily moved yet.
    backend.waitUntilDelivered();

    // No virtual scheduler or direct timerCallback is used here: pumping the message loop lets the
    // editor's own timer take the entry, within 2000 ms.
    ASSERT_TRUE (pumpUntil ([&] { return editor.selectedBank == 2; }, 2000));
    EXPECT_EQ (editor.getSelectedProgram(), 77);
    // The entry is removed once applied, so the next timer call does not select the slot again.
    EXPECT_FALSE (editor.queuedHardwareSelection.peek().has_value());
}
