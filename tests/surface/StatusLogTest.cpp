/*
 * Checks the editor's status log and the MIDI event lists next to it by driving a real
 * MainComponent and reading its fields. Text reaches the log by a direct append, by a monitor
 * append that depends on the pane being shown, or through a queue that other threads fill and a
 * flush empties. The stored log changes at once, while the text area catches up later, so display
 * checks pump messages first. The log text and its separately kept length have to agree, and
 * trimming relies on both.
 */
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "overlays/SidebarPageId.h"
#include "support/TestEnvironment.h"

#include <thread>

using namespace orvane::test;

namespace
{
// GoogleTest builds a new fixture for each test, so the log, queue and learn state of one test
// never reach the next.
class StatusLog : public ::testing::Test
{
protected:
    // Declared before the editor so that it is constructed first and destroyed last.
    TemporaryAppData appData;
    MainComponent editor { true, {}, false, {} };

    void SetUp() override
    {
        // The start-up size reaches the log once it has settled; what follows starts after it.
        pumpUntil ([this] { return logText().contains ("Window size:"); }, 2000);
        // The length is a field of its own, so text and count are reset together.
        editor.statusLog.clear();
        editor.statusLogLength = 0;
    }

    // Reads the stored log through the class's own getText; shownText names the juce::TextEditor
    // base instead and can lag behind this.
    juce::String logText() const { return editor.statusLog.getText(); }
    /** What the MONITOR text area shows, which follows the log on its display tick. */
    juce::String shownText() const { return editor.statusLog.juce::TextEditor::getText(); }

    // The synchronous notification runs the list's change handler before the call returns, so the
    // next line of a test already sees the new pane.
    void hideMonitor() { editor.sidebarBottomList.setSelectedId (sidebarMorphKnob, juce::sendNotificationSync); }
    void showMonitor() { editor.sidebarBottomList.setSelectedId (sidebarMonitor, juce::sendNotificationSync); }

    /** Puts text into the log as if it had been appended, without the trim. */
    void setLog (const juce::String& text)
    {
        editor.statusLog.setText (text, juce::dontSendNotification);
        editor.statusLogLength = text.length();
    }
};

const juce::String marker = "[older diagnostic log discarded]\n";

TEST_F (StatusLog, AppendsAtTheEndWhateverIsSelected)
{
    editor.appendStatusLog ("first line\n");
    // The selection below needs the text on display: JUCE limits a highlighted region to the text
    // the editor holds.
    ASSERT_TRUE (pumpUntil ([this] { return shownText() == "first line\n"; }, 2000));
    editor.statusLog.setHighlightedRegion ({ 0, 5 });
    editor.appendStatusLog ("second line\n");

    EXPECT_EQ (logText(), "first line\nsecond line\n");
    EXPECT_EQ (editor.statusLogLength, logText().length());

    // The text area shows the new end with the selection gone and the caret at the end.
    ASSERT_TRUE (pumpUntil ([this] { return shownText() == logText(); }, 2000));
    // The two lines have 11 and 12 characters, so the expected caret is an empty range at 23.
    EXPECT_EQ (editor.statusLog.getHighlightedRegion(), juce::Range<int>::emptyRange (logText().length()));

    editor.statusLog.setHighlightedRegion ({ 0, 5 });
    editor.appendStatusLog ({});
    EXPECT_EQ (logText(), "first line\nsecond line\n");
    EXPECT_FALSE (editor.statusLog.hasTextToShow()) << "an empty text leaves the text area and its selection alone";
    EXPECT_EQ (editor.statusLog.getHighlightedRegion(), juce::Range<int> (0, 5));
}

TEST_F (StatusLog, MonitorLogNeedsTheMonitorShown)
{
    // MONITOR is one of the panes an editor starts with.
    editor.appendMonitorLog ("shown\n");
    EXPECT_EQ (logText(), "shown\n");

    hideMonitor();
    editor.appendMonitorLog ("hidden\n");
    EXPECT_EQ (logText(), "shown\n");
}

// Log-like text: words separated by spaces (the text area wraps at spaces; one giant word
// would only measure JUCE's wrapping).
juce::String words (int length, char letter)
{
    // One more five-character group than the whole groups needed, then cut to size: 31499 / 5 + 1
    // gives 6300 groups, 31500 characters, cut to 31499. The result contains no line feed.
    return juce::String::repeatedString (juce::String::charToString (letter) + "bcd ", length / 5 + 1).substring (0, length);
}

// A trim keeps the last 32000 characters, so 60000 are cut at 28000. The kept text then moves on
// to the character after the first line feed found there, unless that would leave nothing.
TEST_F (StatusLog, TrimKeepsTheTailFromALineStart)
{
    struct TrimCase { const char* name; juce::String log; juce::String expected; };

    const auto plain = words (60000, 'a');

    // The line feed sits at index 28500, so the kept text starts at 28501.
    auto withFeed = words (28500, 'b') + "\n" + words (31499, 'c');
    withFeed = withFeed.replaceSection (100, 1, "\n");   // a line feed before the cut point is ignored

    // Starting after this line feed, at index 59999, would keep nothing, so the cut stays at
    // 28000.
    const auto feedAtEnd = words (59999, 'd') + "\n";

    const TrimCase cases[] = {
        { "no line feed in the tail", plain, marker + plain.substring (28000) },
        { "first line feed after the cut point", withFeed, marker + withFeed.substring (28501) },
        { "only line feed is the last character", feedAtEnd, marker + feedAtEnd.substring (28000) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The expected cut positions hold for exactly this length.
        ASSERT_EQ (c.log.length(), 60000);
        setLog (c.log);
        editor.trimStatusLog();
        EXPECT_EQ (logText(), c.expected);
        EXPECT_EQ (editor.statusLogLength, c.expected.length());
    }
}

TEST_F (StatusLog, CountsCharactersNotBytes)
{
    // 26000 characters of which half take two bytes: no trim at 39000 bytes.
    const auto umlauts = juce::String::repeatedString (juce::String::fromUTF8 ("\xc3\xa4 "), 13000);
    editor.appendStatusLog (umlauts);
    EXPECT_EQ (editor.statusLogLength, 26000);
    EXPECT_EQ (logText(), umlauts);

    editor.appendStatusLog (umlauts);   // 52000 characters: trimmed to the last 32000
    EXPECT_EQ (logText(), marker + juce::String::repeatedString (juce::String::fromUTF8 ("\xc3\xa4 "), 16000));
    EXPECT_TRUE (pumpUntil ([this] { return shownText() == logText(); }, 2000)) << "the text area shows the trimmed log";
}

TEST_F (StatusLog, DriftedCountIsCorrectedWithoutTrimming)
{
    setLog ("short\n");
    // The count claims 60000 for a text of six characters; the trim has to measure the real text
    // before it discards any.
    editor.statusLogLength = 60000;
    editor.trimStatusLog();
    EXPECT_EQ (logText(), "short\n");
    EXPECT_EQ (editor.statusLogLength, 6);
}

TEST_F (StatusLog, LinesFromAnotherThreadArriveInOrderWithinTheBound)
{

    std::thread producer ([this]
    {
        for (int i = 0; i < 250; ++i)
            editor.queueDiagnosticLine ("line " + juce::String (i) + "\n");
    });
    // Joining first means the flush sees all 250 lines. No messages are pumped meanwhile, so no
    // timer callback can empty the queue halfway and let more lines through.
    producer.join();

    editor.flushQueuedDiagnosticLines();

    juce::String expected;
    for (int i = 50; i < 250; ++i)
        expected << "line " << i << "\n";
    EXPECT_EQ (logText(), expected);

    editor.flushQueuedDiagnosticLines();
    EXPECT_EQ (logText(), expected) << "a flush empties the queue";
}

TEST_F (StatusLog, TimerFlushesQueuedLinesFromAConcurrentProducer)
{
    std::atomic<bool> done { false };

    std::thread producer ([this, &done]
    {
        // 150 lines stay below the queue's bound of 200, so none is lost however late the timer
        // runs.
        for (int i = 0; i < 150; ++i)
        {
            editor.queueDiagnosticLine ("n" + juce::String (i) + "\n");
            // The pauses spread the lines out, so that flushes can fall between them.
            if (i % 10 == 0)
                std::this_thread::sleep_for (std::chrono::milliseconds (5));
        }
        done = true;
    });

    pumpUntil ([&done] { return done.load(); }, 5000);
    // The thread uses done and the editor by reference, so it must end before either goes away,
    // even if the wait above timed out.
    producer.join();
    pumpUntil ([this] { return logText().endsWith ("n149\n"); }, 1000);

    juce::String expected;
    for (int i = 0; i < 150; ++i)
        expected << "n" << i << "\n";
    EXPECT_EQ (logText(), expected);
}

TEST_F (StatusLog, LinesOfferedWhileTheMonitorIsHiddenAreGone)
{
    EXPECT_TRUE (editor.queueDiagnosticLine ("queued before hiding\n"));
    hideMonitor();
    EXPECT_FALSE (editor.queueDiagnosticLine ("never\n"));
    // One flush runs while hidden and one after showing again, so a line kept back by either route
    // would turn up in the log.
    editor.flushQueuedDiagnosticLines();
    showMonitor();
    editor.flushQueuedDiagnosticLines();

    EXPECT_EQ (logText(), "");
}

TEST_F (StatusLog, ControllerEventsAreBoundedAndLearningDivertsThem)
{
    for (int i = 0; i < 129; ++i)
    {
        ControllerEvent event;
        event.controller = i % 128;
        // Controller 0 comes round again at the 129th event, so the value tells first and last
        // apart.
        event.value = i;
        editor.recordMidiEvent (event);
    }

    ASSERT_EQ (editor.controllerEventQueue.size(), 128u);
    EXPECT_EQ (editor.controllerEventQueue.front().value, 1) << "the 129th pushes out the first";
    EXPECT_EQ (editor.controllerEventQueue.back().value, 128);

    // Emptied first, so that the check below proves the armed event bypassed the queue.
    editor.clearMidiEventHistory();
    editor.midiLearnArmed = true;

    ControllerEvent event;
    event.kind = midiControlCc7;
    event.channel = 3;
    event.controller = 20;
    event.pairable = true;
    editor.recordMidiEvent (event);

    EXPECT_TRUE (editor.controllerEventQueue.empty());
    ASSERT_EQ (editor.midiLearnCandidates.size(), 1u);
    EXPECT_EQ (editor.midiLearnCandidates[0].source.controller, 20);
    EXPECT_EQ (editor.midiLearnCandidates[0].priority, 1);
    EXPECT_EQ (editor.midiLearnCandidates[0].pairable, 1);
}

TEST_F (StatusLog, LearnCandidatesAreNormalised)
{
    struct LearnCase { MidiControlAssignment source; bool recorded; int channel; int lsb; };
    // An unset second controller becomes 7 + 32 = 39, but 0 for controller 40, which lies outside
    // the 0 to 31 that MIDI pairs. Channel 20 is limited to 16, and a negative controller is
    // rejected.
    const LearnCase cases[] = {
        { { midiControlCc14, 1, 7, -1 }, true, 1, 39 },
        { { midiControlCc14, 1, 40, -1 }, true, 1, 0 },
        { { midiControlCc7, 20, 5, 3 }, true, 16, 3 },
        { { midiControlCc7, 1, -5, 0 }, false, 0, 0 },
    };

    for (const auto& c : cases)
    {
        editor.clearMidiEventHistory();
        // A copy, because the call changes its argument and the cases are const.
        auto source = c.source;

        editor.midiLearnArmed = false;
        editor.recordMidiMonitorEvent (source, "x", 0);
        EXPECT_TRUE (editor.midiLearnCandidates.empty()) << "nothing is recorded while learning is off";

        editor.midiLearnArmed = true;
        editor.recordMidiMonitorEvent (source, "  NAME  ", 0);
        ASSERT_EQ (editor.midiLearnCandidates.size(), c.recorded ? 1u : 0u);

        if (c.recorded)
        {
            EXPECT_EQ (editor.midiLearnCandidates[0].source.channel, c.channel);
            EXPECT_EQ (editor.midiLearnCandidates[0].source.lsbController, c.lsb);
            EXPECT_EQ (editor.midiLearnCandidates[0].text, "NAME");
            EXPECT_EQ (source.lsbController, c.lsb) << "the caller's record is normalised in place";
        }
    }

    // Learning is still armed and the rejected last case left the list empty. Entries 129 and 130
    // repeat controllers 0 and 1.
    for (int i = 0; i < 130; ++i)
    {
        MidiControlAssignment source { midiControlNrpn, 1, i % 128, 0 };
        editor.recordMidiMonitorEvent (source, {}, 0);
    }
    EXPECT_EQ (editor.midiLearnCandidates.size(), 128u);
}
} // namespace
