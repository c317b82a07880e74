// The plug-in's editor window in JUCE's VST 3 host. Needs a display: these run under Xvfb
// (see CMakeLists.txt) and are skipped elsewhere.
#include <gtest/gtest.h>

#include "HostWindow.h"
#include "HostedPlugin.h"
#include "PluginProject.h"
#include "Vst3Instance.h"
#include "support/TestEnvironment.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <iostream>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

using namespace orvane::test;

namespace
{
juce::String sizeText (juce::Component& component)
{
    return juce::String (component.getWidth()) + "x" + juce::String (component.getHeight());
}

juce::String savedSize (HostedPlugin& plugin)
{
    const auto state = plugin.saveState();
    const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize()));
    return xml != nullptr ? xml->getStringAttribute ("editorWidth") + "x" + xml->getStringAttribute ("editorHeight") : "(no state)";
}

juce::String savedSelection (HostedPlugin& plugin)
{
    const auto state = plugin.saveState();
    const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize()));
    const auto* child = xml != nullptr ? xml->getChildByName ("EditorStateJson") : nullptr;

    if (child == nullptr)
        return "(no document)";

    const auto document = juce::JSON::parse (child->getAllSubText());
    return "bank " + document["selectedBankIndex"].toString() + " program " + document["selectedProgramIndex"].toString()
         + " page " + document["selectedPageTabIndex"].toString();
}

juce::String windowStateFileSize()
{
    const auto file = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                          .getChildFile ("Orvane").getChildFile ("PluginWindowState.xml");
    const auto xml = juce::XmlDocument::parse (file);
    return xml != nullptr && xml->hasTagName ("OrvanePluginWindowState")
             ? xml->getStringAttribute ("editorWidth") + "x" + xml->getStringAttribute ("editorHeight")
             : "(no file)";
}

/** Ends the test run unless the flag is set within the time: a call that never returns would
    otherwise hold the run until its time limit, and say nothing of what hung. */
void endRunUnlessSetWithin (const std::atomic<bool>& flag, int milliseconds, const std::string& what)
{
    for (int waited = 0; waited < milliseconds && ! flag; waited += 10)
        std::this_thread::sleep_for (std::chrono::milliseconds (10));

    if (! flag)
    {
        std::cerr << what << std::endl;
        std::_Exit (1);
    }
}
/** Runs the host's message loop one turn at a time for the uncounted time and then the counted
    time: the longest turn of those that began in the counted time. A turn that never ends ends
    the test run. */
double longestLoopTurn (int uncountedMilliseconds, int countedMilliseconds)
{
    std::atomic<double> turnStarted { juce::Time::getMillisecondCounterHiRes() };
    std::atomic<bool> watching { true };
    std::thread watchdog ([&]
    {
        while (watching)
        {
            if (juce::Time::getMillisecondCounterHiRes() - turnStarted.load() > 20000.0)
            {
                std::cerr << "the host's message loop stayed in one turn for 20 s" << std::endl;
                std::_Exit (1);
            }

            std::this_thread::sleep_for (std::chrono::milliseconds (50));
        }
    });

    const auto counted = juce::Time::getMillisecondCounterHiRes() + uncountedMilliseconds;
    const auto end = counted + countedMilliseconds;
    auto longest = 0.0;

    while (juce::Time::getMillisecondCounterHiRes() < end)
    {
        const auto started = juce::Time::getMillisecondCounterHiRes();
        turnStarted = started;
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);

        if (started >= counted)
            longest = juce::jmax (longest, juce::Time::getMillisecondCounterHiRes() - started);
    }

    watching = false;
    watchdog.join();
    return longest;
}
} // namespace

class PluginEditorWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (! isDisplayAvailable())
            GTEST_SKIP() << "needs a display";

        internWindowManagerAtoms();
    }

    static std::unique_ptr<HostWindow> open (HostedPlugin& plugin) { return openHostWindow (plugin); }
    static void close (std::unique_ptr<HostWindow>& window) { closeHostWindow (window); }

    TemporaryAppData appData;
};

TEST_F (PluginEditorWindow, OpensAtTheDesignSizeAndRemembersEveryAcceptedSize)
{
    HostedPlugin plugin;

    // A project without a window size, whose editor shows bank 2, program 37, page tab 4.
    juce::XmlElement project ("OrvanePluginState");
    project.createNewChildElement ("EditorStateJson")
        ->addTextElement (R"({"selectedPageTabIndex": 4, "selectedBankIndex": 2, "selectedProgramIndex": 37})");
    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (project, state);
    plugin.restoreState (state);

    plugin.startAudio();

    auto window = open (plugin);
    ASSERT_NE (window, nullptr);
    auto& editor = window->getEditor();

    ASSERT_TRUE (pumpUntil ([&] { return sizeText (editor) == "1280x1024"; }, 5000)) << sizeText (editor);
    ASSERT_TRUE (pumpUntil ([&] { return windowStateFileSize() == "1280x1024"; }, 5000)) << windowStateFileSize();
    EXPECT_EQ (savedSize (plugin), "1280x1024");

    // A resize is recorded in the project and in the file.
    editor.setSize (1500, 1200);
    ASSERT_TRUE (pumpUntil ([&] { return windowStateFileSize() == "1500x1200"; }, 5000)) << windowStateFileSize();
    EXPECT_EQ (sizeText (editor), "1500x1200");
    EXPECT_EQ (savedSize (plugin), "1500x1200");

    // A request off the aspect ratio: the plug-in's size rules fit it into the requested
    // rectangle at 1.25, and what the window gets is what is recorded.
    editor.setSize (1500, 1000);
    ASSERT_TRUE (pumpUntil ([&] { return windowStateFileSize() == "1250x1000"; }, 5000)) << windowStateFileSize();
    EXPECT_EQ (sizeText (editor), "1250x1000");
    EXPECT_EQ (savedSize (plugin), "1250x1000");

    // Below the limits, the window stops at them.
    editor.setSize (700, 500);
    ASSERT_TRUE (pumpUntil ([&] { return windowStateFileSize() == "750x600"; }, 5000)) << windowStateFileSize();
    EXPECT_EQ (sizeText (editor), "750x600");

    editor.setSize (1600, 1280);
    ASSERT_TRUE (pumpUntil ([&] { return savedSize (plugin) == "1600x1280"; }, 5000));

    // The window closes; the surface stays with the plug-in and the next window takes the size.
    close (window);

    window = open (plugin);
    ASSERT_NE (window, nullptr);
    EXPECT_TRUE (pumpUntil ([&] { return sizeText (window->getEditor()) == "1600x1280"; }, 5000)) << sizeText (window->getEditor());
    close (window);

    // The editor surface that the first window took the project's document into is the one
    // still there.
    EXPECT_EQ (savedSelection (plugin), "bank 2 program 37 page 4");

    // A new instance without a size of its own opens at the size last used anywhere.
    HostedPlugin another;
    auto anotherWindow = open (another);
    ASSERT_NE (anotherWindow, nullptr);
    EXPECT_TRUE (pumpUntil ([&] { return sizeText (anotherWindow->getEditor()) == "1600x1280"; }, 5000))
        << sizeText (anotherWindow->getEditor());
    close (anotherWindow);
}

TEST_F (PluginEditorWindow, AHostThatShowsTheDesignSizeGetsTheStoredSizeBack)
{
    HostedPlugin plugin;

    // The project stored 1600 by 1280.
    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (*juce::parseXML ("<OrvanePluginState editorWidth=\"1600\" editorHeight=\"1280\"/>"), state);
    plugin.restoreState (state);

    auto window = open (plugin);
    ASSERT_NE (window, nullptr);
    auto& editor = window->getEditor();
    ASSERT_TRUE (pumpUntil ([&] { return sizeText (editor) == "1600x1280"; }, 5000)) << sizeText (editor);

    // The host puts the window back to the surface's design size right after showing it.
    editor.setSize (1280, 1024);
    pumpFor (50);

    EXPECT_TRUE (pumpUntil ([&] { return sizeText (editor) == "1600x1280"; }, 2000)) << sizeText (editor);
    EXPECT_EQ (savedSize (plugin), "1600x1280");
    EXPECT_EQ (windowStateFileSize(), "1600x1280");

    close (window);
}

TEST_F (PluginEditorWindow, TheEditorWindowMovesNoHostValueAndAProjectRestoresIntoIt)
{
    HostedPlugin first;
    first.startAudio();
    const auto saved = setProjectValues (first);
    const auto state = first.saveState();

    // Opening, resizing and closing the editor of the instance that set them moves none of
    // the values (a value off the A6's grid stays where the host put it).
    {
        ReportCounter reports (first);
        auto window = open (first);
        ASSERT_NE (window, nullptr);
        window->getEditor().setSize (1500, 1200);
        close (window);
        EXPECT_EQ (reports.rowsChangedBut(), "");
        EXPECT_EQ (reports.gestures.load(), 0);
        EXPECT_EQ (differingRows (hostValues (first), saved), "");
        EXPECT_EQ (editorStateOf (first.saveState()), editorStateOf (state));
    }

    // A fresh instance whose editor is open takes the project as a reopened one does.
    HostedPlugin second;
    second.startAudio();
    ReportCounter reports (second);
    auto window = open (second);
    ASSERT_NE (window, nullptr);
    pumpFor (800);
    EXPECT_EQ (reports.rowsChangedBut(), "");
    EXPECT_EQ (differingRows (hostValues (second), tableDefaults()), "");
    second.takeMidiFromPlugin();

    second.restoreState (state);
    EXPECT_EQ (differingRows (hostValues (second), saved), "");
    EXPECT_EQ (reports.gestures.load(), 0);

    // The surface shows what the host holds: comparing them for a while moves nothing, the
    // A6 hears nothing, and the surface's own values are the project's.
    reports.reset();
    pumpFor (800);
    close (window);
    EXPECT_EQ (reports.rowsChangedBut(), "");
    EXPECT_EQ (differingRows (hostValues (second), saved), "");
    EXPECT_TRUE (second.takeMidiFromPlugin().empty());

    const auto shown = savedEditorValues (second.saveState());

    for (size_t row = 0; row < 231; ++row)
        EXPECT_EQ (shown.at (hostParameterTable[row].targetId), saved[row]) << hostParameterTable[row].shortName;

    EXPECT_EQ (second.saveState(), second.saveState());
}

TEST_F (PluginEditorWindow, AValueOffTheSurfacesStepsRestoredBeforeItsSurfaceIsWhatTheHostReadsOnceTheEditorOpened)
{
    HostedPlugin first;
    first.startAudio();
    ASSERT_TRUE (moveAndSettle (first, "F1 Freq", 0.5f));

    // Saved values the surface holds on its own grid: a level between two of its steps, a
    // source value no source has.
    auto state = withSavedHostValue (first.saveState(), "a6_fx_voice_level", 2080);
    state = withSavedHostValue (state, "a6_mod_osc1_mod1_source", 4095);

    // Restored into a fresh instance, whose surface comes with its editor.
    HostedPlugin second;
    second.startAudio();
    second.restoreState (state);
    EXPECT_EQ (hostValues (second)[rowOfHostId ("a6_fx_voice_level")], 2080);
    EXPECT_EQ (hostValues (second)[rowOfHostId ("a6_mod_osc1_mod1_source")], 4095);

    auto window = open (second);
    ASSERT_NE (window, nullptr);
    std::vector<BlockMidi> midi;
    EXPECT_TRUE (collectUntilQuiet (second, midi));
    close (window);

    // The host reads what the surface holds, which is what the next save writes.
    const auto saved = second.saveState();
    EXPECT_EQ (differingRows (hostValues (second), savedHostValues (saved)), "");
    EXPECT_NE (savedHostValues (saved)[rowOfHostId ("a6_fx_voice_level")], 2080);
    EXPECT_NE (savedHostValues (saved)[rowOfHostId ("a6_mod_osc1_mod1_source")], 4095);
}

TEST_F (PluginEditorWindow, AValueTheHostSetsWhileTheSurfaceIsComparedWithItStays)
{
    HostedPlugin plugin;
    plugin.startAudio();
    ASSERT_TRUE (moveAndSettle (plugin, "F1 Freq", 0.5f));

    // With the editor open the plug-in's timer runs on this thread, one tick whenever the
    // loop turns.
    auto window = open (plugin);
    ASSERT_NE (window, nullptr);
    pumpFor (800);
    plugin.takeMidiFromPlugin();

    // A project whose VOICE MIX LEVEL lies between two of the surface's steps, restored from a
    // worker thread: the surface takes it at its next tick and compares it with the host,
    // which then reads the surface's step.
    const auto level = rowOfHostId ("a6_fx_voice_level");
    const auto project = withSavedHostValue (plugin.saveState(), "a6_fx_voice_level", 2080);

    // The host answers the gesture the plug-in opens for that report by moving the level
    // itself, as automation of it would at that moment.
    struct MoveOnGesture final : juce::AudioProcessorParameter::Listener
    {
        MoveOnGesture (HostedPlugin& p, int r) : plugin (p), row (r) {}
        void parameterValueChanged (int, float) override {}
        void parameterGestureChanged (int index, bool starting) override
        {
            if (starting && index == row && ! moved)
            {
                moved = true;
                plugin.get().getParameters()[index]->setValueNotifyingHost (movedTo);
            }
        }

        HostedPlugin& plugin;
        const int row;
        const float movedTo = 0.3f;
        bool moved = false;
    } host (plugin, static_cast<int> (level));
    plugin.get().getParameters()[static_cast<int> (level)]->addListener (&host);

    // The restore comes from a worker thread, as a JUCE-based host makes it; a hang ends the
    // test run.
    std::atomic<bool> restored { false };
    std::thread worker ([&] { plugin.restoreState (project); restored = true; });
    std::thread watchdog ([&] { endRunUnlessSetWithin (restored, 30000, "the restore never returned"); });
    EXPECT_TRUE (pumpUntil ([&] { return restored.load(); }, 5000));
    worker.join();
    watchdog.join();
    const auto compared = pumpUntil ([&] { return host.moved; }, 5000);
    std::vector<BlockMidi> midi;
    EXPECT_TRUE (collectUntilQuiet (plugin, midi));
    plugin.get().getParameters()[static_cast<int> (level)]->removeListener (&host);
    close (window);
    ASSERT_TRUE (compared) << "the surface did not pass its step of the level to the host";

    // The host's value stands, and the surface has taken it to the A6 (VOICE MIX LEVEL 30.0,
    // on the surface's own step).
    const auto hostLevel = hostValues (plugin)[level];
    EXPECT_EQ (hostLevel, normalisedToA6Value (hostParameterTable[level], host.movedTo));
    const auto sent = lastNrpnValues (midi, "after the host's move");
    ASSERT_EQ (sent.count ({ 1, 3072 }), 1u);
    EXPECT_NEAR (sent.at ({ 1, 3072 }), hostLevel, 1);
}

TEST_F (PluginEditorWindow, ASaveOrARestoreFromAnotherThreadFinishesWhileTheHostHoldsItsMessageThread)
{
    // A project to restore, from an instance the host set values in.
    juce::MemoryBlock project;
    std::vector<int> projectValues;

    {
        HostedPlugin source;
        source.startAudio();
        projectValues = setProjectValues (source);
        project = source.saveState();
    }

    // A host that holds its message thread for the call; with the editor closed, also one that
    // serialises its calls, whose parameter listener waits for the lock it holds across the
    // save. (Across a restore, JUCE's own host then stops itself: it resets every parameter
    // while its listener, called by the plug-in, holds one of them.)
    const struct
    {
        const char* name;
        bool editorOpen;
        bool restore;
        bool serialisingHost;
    } cases[] {
        { "a save with the editor open", true, false, false },
        { "a restore with the editor open", true, true, false },
        { "a save while the plug-in's thread waits for the host", false, false, true },
        { "a restore with the editor closed", false, true, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        HostedPlugin plugin;
        plugin.startAudio();
        ASSERT_TRUE (moveAndSettle (plugin, "F1 Freq", 0.5f));
        auto window = c.editorOpen ? open (plugin) : nullptr;
        pumpFor (800);

        // The host's lock and its parameter listener, which waits for it while armed.
        std::mutex hostLock;
        std::atomic<bool> armed { false }, waiting { false };
        struct Listener final : juce::AudioProcessorParameter::Listener
        {
            std::function<void()> onChange;
            void parameterValueChanged (int, float) override { onChange(); }
            void parameterGestureChanged (int, bool) override {}
        } listener;
        listener.onChange = [&]
        {
            // Only a report the plug-in makes on its own thread, not the host's own change.
            if (! juce::MessageManager::existsAndIsCurrentThread() && armed.exchange (false))
            {
                waiting = true;
                const std::lock_guard<std::mutex> wait (hostLock);
            }
        };

        for (int row = 0; row < hostParameterCount; ++row)
            plugin.get().getParameters()[row]->addListener (&listener);

        // The call runs on a worker thread, as a JUCE-based host makes it: JUCE's host holds
        // its own message thread meanwhile. A hang ends the test run.
        std::atomic<bool> locked { false }, go { false }, done { false };
        juce::MemoryBlock saved;
        std::thread worker ([&]
        {
            const std::lock_guard<std::mutex> hold (hostLock);
            locked = true;

            while (! go)
                std::this_thread::sleep_for (std::chrono::milliseconds (1));

            if (c.restore)
                plugin.restoreState (project);
            else
                saved = plugin.saveState();

            done = true;
        });
        std::thread watchdog ([&] { endRunUnlessSetWithin (done, 60000, std::string (c.name) + ": the call never returned"); });

        ASSERT_TRUE (pumpUntil ([&] { return locked.load(); }, 5000));

        if (c.serialisingHost)
        {
            // The plug-in's own thread reports a value from the A6 to the host and waits in its
            // listener.
            armed = true;
            plugin.sendToPlugin ({ juce::MidiMessage::controllerEvent (1, 99, 18), juce::MidiMessage::controllerEvent (1, 98, 0),
                                   juce::MidiMessage::controllerEvent (1, 6, 8), juce::MidiMessage::controllerEvent (1, 38, 0) });
            EXPECT_TRUE (pumpUntil ([&] { return waiting.load(); }, 10000)) << "nothing was reported to the host";
        }

        const auto started = juce::Time::getMillisecondCounterHiRes();
        go = true;
        EXPECT_TRUE (pumpUntil ([&] { return done.load(); }, 5000));
        EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - started, 5000.0);
        worker.join();
        watchdog.join();
        armed = false;

        std::vector<BlockMidi> midi;
        EXPECT_TRUE (collectUntilQuiet (plugin, midi));

        for (int row = 0; row < hostParameterCount; ++row)
            plugin.get().getParameters()[row]->removeListener (&listener);

        // What was handed over is exact: a restored project is what a save then writes and
        // the host reads; a save is what the message thread saves.
        if (c.restore)
        {
            EXPECT_EQ (plugin.saveState(), project);
            EXPECT_EQ (differingRows (hostValues (plugin), projectValues), "");
        }
        else if (! c.serialisingHost)
        {
            EXPECT_EQ (saved, plugin.saveState());
        }
        else
        {
            // The report in flight may have moved a value since; saved once more from the
            // worker with nothing in flight, the two agree.
            juce::MemoryBlock again;
            std::atomic<bool> savedAgain { false };
            std::thread saver ([&] { again = plugin.saveState(); savedAgain = true; });
            EXPECT_TRUE (pumpUntil ([&] { return savedAgain.load(); }, 5000));
            saver.join();
            EXPECT_EQ (again, plugin.saveState());
        }

        if (window != nullptr)
            close (window);
    }
}

TEST_F (PluginEditorWindow, AutomationOfEveryRowEveryBlockLeavesTheHostsLoopFreeAndEndsOnTheLastValues)
{
    // With the editor open, the plug-in's timer runs inside this thread's message loop: a tick
    // that outlasts its period would keep the loop in the plug-in for good. A turn may still
    // hold one repaint of the whole surface (the readback's overlay dims it when the first new
    // effect comes), which a debug build under load takes a few hundred milliseconds to paint.
    constexpr int automatedMilliseconds = 3000;
    constexpr double longestTurnMilliseconds = 1000.0;

    std::vector<float> lastValues;
    std::vector<BlockMidi> automatedMidi;
    double longestTurn = 0.0;

    {
        HostedPlugin plugin;
        auto window = open (plugin);
        ASSERT_NE (window, nullptr);
        pumpFor (800);

        const auto& parameters = plugin.get().getParameters();
        const std::vector<juce::AudioProcessorParameter*> ours (parameters.begin(), parameters.begin() + hostParameterCount);

        // The host's audio thread moves every row before each block, at the pace of real time.
        AutomationEveryBlock automation (plugin, ours, 3);

        longestTurn = longestLoopTurn (0, automatedMilliseconds);

        // What follows runs the loop for many turns at a time, at the pace of the MIDI out.
        automation.stop();

        // The last values stand; the blocks go on, as the transport of a DAW runs on.
        for (auto* parameter : ours)
            lastValues.push_back (parameter->getValue());

        plugin.startAudio();
        EXPECT_TRUE (collectUntilQuiet (plugin, automatedMidi));

        // The host holds the last values; nothing the surface holds differs from them.
        ReportCounter reports (plugin);
        pumpFor (300);
        EXPECT_EQ (reports.rowsChangedBut(), "");

        for (int row = 0; row < hostParameterCount; ++row)
            EXPECT_EQ (parameters[row]->getValue(), lastValues[static_cast<size_t> (row)]) << hostParameterTable[static_cast<size_t> (row)].shortName;

        plugin.stopAudio();
        close (window);
    }

    EXPECT_LT (longestTurn, longestTurnMilliseconds) << "the longest turn of the host's message loop";
    RecordProperty ("longestTurnMilliseconds", juce::String (longestTurn, 1).toStdString());

    expectEndedAsACalmInstance (automatedMidi, lastValues, "automated");
}

TEST_F (PluginEditorWindow, TheLongestTurnOfTheHostsLoopWithTheEffectMovedEveryBlockBesideOneWithAnEffectCellMoved)
{
    // The editor open on the page a new instance shows, the EFFECTS page, and the host moves
    // one lane before every block for a few seconds. Every new algorithm is a pick: the A6
    // (which does not answer here) is asked for its values, the overlay says so, and the grid
    // shows the new effect, but what the host's loop gives for it each turn is about what an
    // effect cell's lane costs. The first second, in which the overlay comes up over the whole
    // editor once, is not counted.
    constexpr int settleMilliseconds = 1000, measuredMilliseconds = 3000;

    const auto longestTurnMoving = [&] (const char* shortName)
    {
        HostedPlugin plugin;
        auto window = open (plugin);
        EXPECT_NE (window, nullptr);
        pumpFor (800);

        auto* lane = plugin.parameterNamed (shortName);

        if (lane == nullptr)
        {
            ADD_FAILURE() << shortName;
            close (window);
            return 0.0;
        }

        AutomationEveryBlock automation (plugin, { lane }, 7);
        const auto longest = longestLoopTurn (settleMilliseconds, measuredMilliseconds);
        automation.stop();
        close (window);
        return longest;
    };

    const auto cell = longestTurnMoving ("FX R1C1");
    const auto effect = longestTurnMoving ("FX Effect");
    RecordProperty ("longestTurnMillisecondsEffectCell", juce::String (cell, 1).toStdString());
    RecordProperty ("longestTurnMillisecondsEffect", juce::String (effect, 1).toStdString());
    std::cout << "longest turn of the host's loop: FX R1C1 " << juce::String (cell, 1) << " ms, FX Effect "
              << juce::String (effect, 1) << " ms" << std::endl;

    // A turn of either holds one repaint of what changed, and the grid of a new effect is
    // larger than one cell: how much longer a debug build under load takes to paint it is no
    // figure to hold a test to. What must never come back is a layout and repaint of the
    // whole surface at every step, which held the loop for most of a second in such a build.
    EXPECT_LT (effect, 750.0);
    EXPECT_LT (cell, 750.0);
}

namespace
{
/** Sets an A6 parameter's entry in an editor state document's "parameters". */
void setEditorParameter (juce::DynamicObject& document, const char* id, int rawValue)
{
    if (auto* entries = document.getProperty ("parameters").getArray())
        for (auto& entry : *entries)
            if (entry["id"].toString() == id)
                entry.getDynamicObject()->setProperty ("rawValue", rawValue);
}

/** The host's listener on one parameter: the first time the plug-in reports a value of it on
    the host's own thread (the editor open), the host restores another project at that moment,
    from within the report. */
class RestoreOnReport final : public juce::AudioProcessorParameter::Listener
{
public:
    RestoreOnReport (HostedPlugin& pluginToWatch, size_t rowToWatch, const juce::MemoryBlock& projectToRestore)
        : plugin (pluginToWatch), row (static_cast<int> (rowToWatch)), project (projectToRestore)
    {
        plugin.get().getParameters()[row]->addListener (this);
    }

    ~RestoreOnReport() override
    {
        plugin.get().getParameters()[row]->removeListener (this);
    }

    void parameterValueChanged (int, float) override
    {
        if (! armed || restored || restoring)
            return;

        const juce::ScopedValueSetter<bool> inRestore (restoring, true);
        plugin.restoreState (project);
        restored = true;
    }

    void parameterGestureChanged (int, bool starting) override
    {
        // The plug-in opens its gesture for the report: from here on a change is its report.
        armed = armed || starting;
    }

    bool restored = false;

private:
    HostedPlugin& plugin;
    const int row;
    const juce::MemoryBlock& project;
    bool armed = false, restoring = false;
};

/** What an instance ends with: the host's values and what it saves. */
struct RestoreOutcome
{
    std::vector<int> hostValues;
    juce::MemoryBlock saved;
};

/** Runs the message loop until the plug-in has gone quiet and its surface has compared itself
    with the host. */
void settle (HostedPlugin& plugin)
{
    std::vector<BlockMidi> midi;
    EXPECT_TRUE (collectUntilQuiet (plugin, midi));
    pumpFor (300);
}

RestoreOutcome outcomeOf (HostedPlugin& plugin)
{
    return { hostValues (plugin), plugin.saveState() };
}
} // namespace

TEST_F (PluginEditorWindow, TheLastRestoreWinsWhateverItsTimingAndThreadAndEndsAsANewInstanceRestoredWithIt)
{
    // A holds VOICE MIX LEVEL between two of the surface's steps, so that taking it reports the
    // surface's step to the host; B holds other values and stands on another slot; C is B as
    // an instance saves it whose surface never existed (no editor state, P Tempo 0).
    juce::MemoryBlock base;

    {
        HostedPlugin source;
        source.startAudio();
        setProjectValues (source);
        base = source.saveState();
    }

    const auto projectA = withSavedHostValue (base, "a6_fx_voice_level", 1000);
    const auto projectB = withEditorState (withSavedHostValue (base, "a6_fx_voice_level", 3000), [] (juce::DynamicObject& document)
    {
        document.setProperty ("selectedProgramIndex", 9);
        setEditorParameter (document, "performance.tempo", 1024);
    });
    const auto projectC = withSavedHostValue (withEditorState (projectB, {}), "a6_performance_tempo", 0);

    // The instance in use stands on USER 2/37 with morph 64, MACRO 3 on the morph knob and
    // Wedge preset 12.
    const auto inUse = withEditorState (base, [] (juce::DynamicObject& document)
    {
        document.setProperty ("selectedBankIndex", 2);
        document.setProperty ("selectedProgramIndex", 37);
        document.setProperty ("controlPages", juce::JSON::parse (R"({"version": 1, "morph": {"value": 64},
            "macros": {"controls": [{"index": 2, "parameterId": "__morph", "value": 33}]}})"));
        document.setProperty ("wedgePreset", juce::JSON::parse (R"({"schema": "a6.wedge-preset-assignment.v1",
            "group": "Alesis Wedge", "program": 12, "name": "Cedar Room"})"));
    });

    // What a new instance ends with, restored with each project once its surface exists.
    std::map<const juce::MemoryBlock*, RestoreOutcome> newInstance;

    for (const auto* project : { &projectB, &projectC })
    {
        HostedPlugin fresh;
        fresh.startAudio();
        ASSERT_TRUE (moveAndSettle (fresh, "F1 Freq", 0.5f));
        fresh.restoreState (*project);
        settle (fresh);
        newInstance[project] = outcomeOf (fresh);
    }

    // A project without an editor state opens as a new instance does: on the first slot, with
    // fresh tools and no Wedge preset.
    const auto opened = juce::JSON::parse (editorStateOf (newInstance.at (&projectC).saved));
    EXPECT_EQ (opened["selectedBankIndex"].toString() + "/" + opened["selectedProgramIndex"].toString(), "0/0");
    EXPECT_FALSE (opened.hasProperty ("wedgePreset"));
    EXPECT_EQ (static_cast<double> (opened["controlPages"]["morph"]["value"]), 50.0);

    const auto fromWorker = [] (HostedPlugin& plugin, std::vector<const juce::MemoryBlock*> projects)
    {
        std::atomic<bool> done { false };
        std::thread worker ([&] { for (const auto* project : projects) plugin.restoreState (*project); done = true; });
        std::thread watchdog ([&] { endRunUnlessSetWithin (done, 30000, "a restore from a worker never returned"); });
        EXPECT_TRUE (pumpUntil ([&] { return done.load(); }, 20000));
        worker.join();
        watchdog.join();
    };

    const struct
    {
        const char* name;
        bool editorOpen;
        std::function<void (HostedPlugin&)> restore;
        const juce::MemoryBlock* last;
    } cases[] {
        { "B comes from within the surface's report of A", true, [&] (HostedPlugin& plugin)
          {
              // A comes from a worker, so that the surface takes it at its next tick and reports
              // its step of A's level then.
              RestoreOnReport host (plugin, rowOfHostId ("a6_fx_voice_level"), projectB);
              fromWorker (plugin, { &projectA });
              EXPECT_TRUE (pumpUntil ([&] { return host.restored; }, 10000)) << "the surface reported no step of A's level";
          }, &projectB },
        { "B 20 ms after A, while the surface may be taking it", false, [&] (HostedPlugin& plugin)
          {
              plugin.restoreState (projectA);
              pumpFor (20);
              plugin.restoreState (projectB);
          }, &projectB },
        { "B 60 ms after A", false, [&] (HostedPlugin& plugin)
          {
              plugin.restoreState (projectA);
              pumpFor (60);
              plugin.restoreState (projectB);
          }, &projectB },
        { "A and B back to back on the surface's own thread", true, [&] (HostedPlugin& plugin)
          {
              plugin.restoreState (projectA);
              plugin.restoreState (projectB);
          }, &projectB },
        { "A and then C, without an editor state, before a tick", false, [&] (HostedPlugin& plugin)
          {
              plugin.restoreState (projectA);
              plugin.restoreState (projectC);
          }, &projectC },
        { "C and then B before a tick", false, [&] (HostedPlugin& plugin)
          {
              plugin.restoreState (projectC);
              plugin.restoreState (projectB);
          }, &projectB },
        { "C into an instance in use", false, [&] (HostedPlugin& plugin) { plugin.restoreState (projectC); }, &projectC },
        { "C on the surface's own thread", true, [&] (HostedPlugin& plugin)
          {
              plugin.restoreState (projectA);
              plugin.restoreState (projectC);
          }, &projectC },
        { "A and B from a worker, the editor open", true, [&] (HostedPlugin& plugin) { fromWorker (plugin, { &projectA, &projectB }); }, &projectB },
        { "A and C from a worker, the editor closed", false, [&] (HostedPlugin& plugin) { fromWorker (plugin, { &projectA, &projectC }); }, &projectC },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        HostedPlugin plugin;
        plugin.startAudio();
        ASSERT_TRUE (moveAndSettle (plugin, "F1 Freq", 0.5f));
        plugin.restoreState (inUse);
        settle (plugin);

        auto window = c.editorOpen ? open (plugin) : nullptr;
        pumpFor (c.editorOpen ? 800 : 0);
        c.restore (plugin);
        settle (plugin);

        if (window != nullptr)
            close (window);

        const auto ended = outcomeOf (plugin);
        const auto& expected = newInstance.at (c.last);
        EXPECT_EQ (differingRows (ended.hostValues, expected.hostValues), "");
        EXPECT_EQ (differingRows (savedHostValues (ended.saved), savedHostValues (expected.saved)), "");
        EXPECT_EQ (editorStateOf (ended.saved), editorStateOf (expected.saved));
    }
}

TEST_F (PluginEditorWindow, AnInstanceAHostEndsOnAnotherThreadWhileItHoldsItsOwnEndsWithoutWaitingForIt)
{
    // One instance's editor is open: the plug-ins' message thread is now this one, the host's.
    HostedPlugin shown;
    shown.startAudio();
    auto window = open (shown);
    ASSERT_NE (window, nullptr);
    pumpFor (800);

    // Another instance, made through the VST 3 interfaces as a host that is not built on JUCE
    // makes one; a host change gives it its editor surface.
    auto other = std::make_unique<Vst3Instance> (pluginBundle());
    ASSERT_TRUE (other->isValid());
    other->setParameter (0, 0.7);
    const auto hasSurface = [&]
    {
        const auto xml = stateXml (other->savedState());
        return xml != nullptr && xml->getChildByName ("EditorStateJson") != nullptr;
    };
    ASSERT_TRUE (pumpUntil (hasSurface, surfaceTimeoutMilliseconds)) << "the instance made no surface";

    // The host lets the component go on its own thread, then ends the edit controller, which
    // holds the plug-in's last reference, on a worker thread while it holds its own: the
    // plug-in's end must not wait for that thread.
    other->endComponent();
    std::atomic<bool> ended { false };
    std::thread worker ([&] { other->endController(); ended = true; });
    endRunUnlessSetWithin (ended, 10000, "ending an instance waited for the thread the host held");
    worker.join();
    other.reset();

    // The ended instance's surface goes once this thread comes to it; the one shown goes on.
    pumpFor (500);
    ASSERT_TRUE (moveAndSettle (shown, "F1 Freq", 0.25f));
    close (window);
}

TEST_F (PluginEditorWindow, TheLastInstanceInTheProcessEndsWithinTheFrameworksLifeAndANewOneHasItsSurfaceAndEditor)
{
    // The module is loaded, and no instance of it is left.
    {
        HostedPlugin first;
        pumpFor (200);
    }

    // What the plug-in's framework writes of failed assertions and leaked objects goes to the
    // standard error, which the test reads for the time of the instance's end.
    const auto captured = juce::File::createTempFile ("stderr");
    std::fflush (stderr);
    const auto savedError = ::dup (2);
    const auto capture = ::open (captured.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2 (capture, 2);

    // The only instance in the process, made through the VST 3 interfaces; a host change gives
    // it its editor surface.
    auto last = std::make_unique<Vst3Instance> (pluginBundle());
    ASSERT_TRUE (last->isValid());
    last->setParameter (0, 0.7);
    ASSERT_TRUE (pumpUntil ([&]
    {
        const auto xml = stateXml (last->savedState());
        return xml != nullptr && xml->getChildByName ("EditorStateJson") != nullptr;
    }, surfaceTimeoutMilliseconds)) << "the instance made no surface";

    // The host ends it as Steinberg's and JUCE's hosts do: the component first, here, then the
    // edit controller, which holds the plug-in's last reference, on a worker thread.
    last->endComponent();
    std::atomic<bool> ended { false };
    std::thread worker ([&] { last->endController(); ended = true; });
    endRunUnlessSetWithin (ended, 10000, "ending the last instance waited");
    worker.join();
    pumpFor (1000);

    std::fflush (stderr);
    ::dup2 (savedError, 2);
    ::close (savedError);
    ::close (capture);
    const auto written = captured.loadFileAsString();
    captured.deleteFile();
    EXPECT_FALSE (written.contains ("Assertion")) << written;
    EXPECT_FALSE (written.contains ("Leaked")) << written;
    last.reset();

    // A new instance in the same process has its surface and its editor.
    HostedPlugin next;
    next.startAudio();
    auto window = open (next);
    ASSERT_NE (window, nullptr);
    pumpFor (800);
    EXPECT_TRUE (moveAndSettle (next, "F1 Freq", 0.25f));
    EXPECT_NE (editorStateOf (next.saveState()), "(none)");
    close (window);
}
