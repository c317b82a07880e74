// What the host sees of a user's hand on the plug-in's editor: the pointer, the wheel and the
// keys on the X server, taken by the plug-in's own window, and the gestures and values that
// reach the host through the VST 3 interfaces. Needs a display: these run under Xvfb (see
// CMakeLists.txt) and are skipped elsewhere.
#include <gtest/gtest.h>

#include "HostWindow.h"
#include "HostedPlugin.h"
#include "PluginProject.h"
#include "PointerOnScreen.h"
#include "support/SurfacePoints.h"
#include "support/TestEnvironment.h"

#include <X11/keysym.h>

#include <mutex>

using namespace orvane::test;

namespace
{
/** What the host hears of each of the plug-in's parameters, in order: "begin", the A6 value
    of each change, "end". What the test itself sets, as the host's automation, is left out. */
class HostHearing final : public juce::AudioProcessorParameter::Listener
{
public:
    explicit HostHearing (HostedPlugin& pluginToWatch) : plugin (pluginToWatch)
    {
        for (int row = 0; row < hostParameterCount; ++row)
            plugin.get().getParameters()[row]->addListener (this);
    }

    ~HostHearing() override
    {
        for (int row = 0; row < hostParameterCount; ++row)
            plugin.get().getParameters()[row]->removeListener (this);
    }

    void parameterValueChanged (int index, float value) override
    {
        if (index < hostParameterCount && ! hostWriting)
            add (index, juce::String (normalisedToA6Value (hostParameterTable[static_cast<size_t> (index)], value)));
    }

    void parameterGestureChanged (int index, bool starting) override
    {
        if (index < hostParameterCount && ! hostWriting)
            add (index, starting ? "begin" : "end");
    }

    /** The host's automation moves a row, as playback of a lane does. */
    void writeAsTheHost (size_t row, float normalised)
    {
        const juce::ScopedValueSetter<bool> writing (hostWriting, true);
        plugin.get().getParameters()[static_cast<int> (row)]->setValueNotifyingHost (normalised);
    }

    juce::StringArray of (size_t row) const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return heard[row];
    }

    /** The short names of the rows that heard anything. */
    juce::StringArray rowsHeard() const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        juce::StringArray rows;

        for (size_t row = 0; row < heard.size(); ++row)
            if (! heard[row].isEmpty())
                rows.add (hostParameterTable[row].shortName);

        return rows;
    }

    /** When the row last heard anything (the millisecond counter). */
    double lastHeardAt (size_t row) const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return heardAt[row];
    }

    void clear()
    {
        const std::lock_guard<std::mutex> lock (mutex);

        for (auto& row : heard)
            row.clear();
    }

private:
    void add (int index, const juce::String& event)
    {
        const std::lock_guard<std::mutex> lock (mutex);
        heard[static_cast<size_t> (index)].add (event);
        heardAt[static_cast<size_t> (index)] = juce::Time::getMillisecondCounterHiRes();
    }

    HostedPlugin& plugin;
    mutable std::mutex mutex;
    std::array<juce::StringArray, hostParameterCount> heard;
    std::array<double, hostParameterCount> heardAt {};
    bool hostWriting = false;
};

/** Whether a row heard one gesture with every value inside it: "begin", at least minValues
    values, "end". */
::testing::AssertionResult isOneGesture (const juce::StringArray& events, int minValues)
{
    const auto text = events.joinIntoString (" ");

    if (events.size() < 2 || events[0] != "begin" || events[events.size() - 1] != "end")
        return ::testing::AssertionFailure() << "not one gesture around its values: " << text;

    for (int i = 1; i < events.size() - 1; ++i)
        if (events[i] == "begin" || events[i] == "end")
            return ::testing::AssertionFailure() << "more than one gesture: " << text;

    if (events.size() - 2 < minValues)
        return ::testing::AssertionFailure() << "fewer than " << minValues << " values: " << text;

    return ::testing::AssertionSuccess();
}

/** The project the instance opens: its morph knob moves P Tempo and VOICE MIX LEVEL. */
juce::MemoryBlock projectWithAMorphOfTwoRows()
{
    return stateBlob ({}, R"({"schema": "orvane.plugin-state.v1",
        "version": 1, "selectedPageTabIndex": 0, "selectedBankIndex": 0, "selectedProgramIndex": 0,
        "controlPages": {"version": 1, "morph": {"value": 50, "slots": [
            {"index": 0, "source": "parameter", "parameterId": "performance.tempo", "lowRaw": 500, "highRaw": 3500, "currentRaw": 2000},
            {"index": 1, "source": "interfaceNrpn", "interfaceName": "VOICE MIX LEVEL", "interfaceNrpn": 3072,
             "interfaceUsesPanDisplay": false, "lowRaw": 1000, "highRaw": 4000, "currentRaw": 2500}]}}})");
}
} // namespace

class PluginEditorWindowGestures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (! isDisplayAvailable())
            GTEST_SKIP() << "needs a display";

        if (! hand.isAvailable())
            GTEST_SKIP() << "the X server has no test extension";

        internWindowManagerAtoms();
        plugin = std::make_unique<HostedPlugin>();
    }

    /** The plug-in's editor in a window of the host, shown at the surface's design size, so
        that a design point of the surface is a point of the editor. */
    void openEditor()
    {
        window = openHostWindow (*plugin);
        ASSERT_NE (window, nullptr);
        editor = &window->getEditor();
        window->setTopLeftPosition (40, 40);
        ASSERT_TRUE (pumpUntil ([this] { return editor->getWidth() == 1280 && editor->isShowing(); }, surfaceTimeoutMilliseconds));
        pumpFor (1500);
    }

    /** The playing instance's editor open, with the page of this tab shown. */
    void openOnPage (surfacePoints::Point tab)
    {
        plugin->startAudio();
        openEditor();

        if (HasFatalFailure())
            return;

        hand.click (at (tab));
        pumpFor (800);
    }

    juce::Point<int> at (surfacePoints::Point point) const
    {
        return editor->getScreenPosition() + juce::Point<int> (point.x, point.y);
    }

    void TearDown() override
    {
        // The editor goes before its plug-in.
        if (window != nullptr)
            closeHostWindow (window);

        plugin.reset();
    }

    TemporaryAppData appData;
    PointerOnScreen hand;
    std::unique_ptr<HostedPlugin> plugin;
    juce::AudioProcessorEditor* editor = nullptr;
    std::unique_ptr<HostWindow> window;
};

TEST_F (PluginEditorWindowGestures, EachActionOfTheUserIsOneGesturePerRowFromGrabToRelease)
{
    plugin->restoreState (projectWithAMorphOfTwoRows());
    plugin->startAudio();

    openEditor();
    ASSERT_FALSE (HasFatalFailure());

    HostHearing host (*plugin);

    const auto tempo = rowNamed ("P Tempo");
    const auto level = rowNamed ("FX Voice Lvl");
    const auto voiceOut = rowNamed ("FX Voice Out");
    const auto distortionType = rowNamed ("FX Dist Type");

    const struct
    {
        const char* name;
        std::function<void()> goThere;
        std::function<void()> act;
        std::vector<size_t> rows;
        int minValues;
    } cases[] {
        { "a knob dragged and held before its release",
          [&] { hand.click (at (surfacePoints::performanceTab)); },
          [&]
          {
              hand.drag (at (surfacePoints::tempoKnob), { 0, -80 }, true);
              pumpFor (900);
              hand.release();
          },
          { tempo }, 8 },
        { "a slider dragged",
          [&] { hand.click (at (surfacePoints::effectsTab)); },
          [&] { hand.drag (at (surfacePoints::voiceMixLevelSlider), { -60, 0 }); },
          { level }, 8 },
        { "a switch clicked",
          [&] { hand.click (at (surfacePoints::effectsTab)); },
          [&] { hand.click (at (surfacePoints::voiceOutputSwitch)); },
          { voiceOut }, 1 },
        { "an item picked from a selector's list",
          [&] { hand.click (at (surfacePoints::effectsTab)); },
          [&]
          {
              hand.click (at (surfacePoints::distortionTypeSelector));
              pumpFor (300);
              hand.key (XK_Down);
              hand.key (XK_Return);
          },
          { distortionType }, 1 },
        { "twelve clicks of the wheel on a knob",
          [&] { hand.click (at (surfacePoints::performanceTab)); hand.moveTo (at (surfacePoints::tempoKnob)); },
          [&]
          {
              for (int click = 0; click < 12; ++click)
              {
                  hand.wheel (true);
                  pumpFor (40);
              }
          },
          { tempo }, 12 },
        { "the morph knob dragged",
          [&]
          {
              // The lower sidebar pane shows the MORPH KNOB, picked from its page list.
              hand.click (at (surfacePoints::lowerSidebarPageList));
              pumpFor (300);
              hand.key (XK_Down);
              hand.key (XK_Down);
              hand.key (XK_Return);
          },
          [&] { hand.drag (at (surfacePoints::morphKnob), { 0, -60 }); },
          { tempo, level }, 8 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        c.goThere();
        pumpFor (800);
        host.clear();

        c.act();
        ASSERT_TRUE (pumpUntil ([&]
        {
            for (const auto row : c.rows)
                if (host.of (row).isEmpty() || host.of (row)[host.of (row).size() - 1] != "end")
                    return false;

            return true;
        }, 5000));

        for (const auto row : c.rows)
        {
            SCOPED_TRACE (hostParameterTable[row].shortName);
            const auto heard = host.of (row);
            EXPECT_TRUE (isOneGesture (heard, c.minValues));

            // The gesture ends with the action, and the host keeps its last value.
            EXPECT_EQ (normalisedToA6Value (hostParameterTable[row], plugin->get().getParameters()[static_cast<int> (row)]->getValue()),
                       heard[heard.size() - 2].getIntValue());
        }

        // Nothing else moved.
        auto others = host.rowsHeard();

        for (const auto row : c.rows)
            others.removeString (hostParameterTable[row].shortName);

        EXPECT_EQ (others.joinIntoString (", "), "");
    }
}

TEST_F (PluginEditorWindowGestures, WheelStepsEndTheirGestureAfterAPauseAndAHostWriteDuringADragLeavesTheUsersValues)
{
    openOnPage (surfacePoints::performanceTab);
    ASSERT_FALSE (HasFatalFailure());
    const auto tempo = rowNamed ("P Tempo");
    HostHearing host (*plugin);

    // Wheel steps a little apart stay one gesture; it ends once they have paused.
    host.clear();
    hand.moveTo (at (surfacePoints::tempoKnob));
    hand.wheel (true);
    pumpFor (300);
    hand.wheel (true);
    pumpFor (300);
    hand.wheel (true);
    const auto lastStepAt = juce::Time::getMillisecondCounterHiRes();
    pumpFor (200);
    EXPECT_EQ (host.of (tempo).indexOf ("end"), -1) << host.of (tempo).joinIntoString (" ");
    ASSERT_TRUE (pumpUntil ([&] { return host.of (tempo).contains ("end"); }, 3000));
    EXPECT_TRUE (isOneGesture (host.of (tempo), 3));
    EXPECT_GE (host.lastHeardAt (tempo) - lastStepAt, 400.0);
    EXPECT_LE (host.lastHeardAt (tempo) - lastStepAt, 1500.0);

    // Turned on past its end of travel, the knob moves no further, and the turn is still one
    // touch until the wheel rests.
    host.clear();
    for (int click = 0; click < 40; ++click)
    {
        hand.wheel (false);
        pumpFor (60);
    }
    const auto lastClickAt = juce::Time::getMillisecondCounterHiRes();
    ASSERT_TRUE (pumpUntil ([&] { return host.of (tempo).contains ("end"); }, 3000));
    EXPECT_TRUE (isOneGesture (host.of (tempo), 1));
    EXPECT_EQ (host.of (tempo)[host.of (tempo).size() - 2], "0") << host.of (tempo).joinIntoString (" ");
    EXPECT_GE (host.lastHeardAt (tempo) - lastClickAt, 400.0);

    // The host's automation writes the row in the middle of a drag (a lane playing until the
    // host sees the touch): the user's next values still reach the host, the surface stays in
    // the user's hand, and the host ends on the user's last value.
    host.clear();
    const auto writtenByHost = 0.02f;
    hand.drag (at (surfacePoints::tempoKnob), { 0, -80 }, false, [&] (int step)
    {
        if (step == 8)
            host.writeAsTheHost (tempo, writtenByHost);
    });
    ASSERT_TRUE (pumpUntil ([&] { return host.of (tempo).contains ("end"); }, 3000));
    pumpFor (300);

    const auto heard = host.of (tempo);
    EXPECT_TRUE (isOneGesture (heard, 12));
    const auto last = heard[heard.size() - 2].getIntValue();
    EXPECT_EQ (normalisedToA6Value (hostParameterTable[tempo], plugin->get().getParameters()[static_cast<int> (tempo)]->getValue()), last);
    EXPECT_NE (last, normalisedToA6Value (hostParameterTable[tempo], writtenByHost));

    // The A6 ends on the user's value too (TEMPO is NRPN 640).
    std::vector<BlockMidi> midi;
    EXPECT_TRUE (collectUntilQuiet (*plugin, midi));
    const auto sent = lastNrpnValues (midi, "after the drag");
    ASSERT_EQ (sent.count ({ 1, 640 }), 1u);
    EXPECT_EQ (sent.at ({ 1, 640 }), last);
}

TEST_F (PluginEditorWindowGestures, AGestureEndsWhenTheEditorClosesUnderTheHeldMouse)
{
    openOnPage (surfacePoints::performanceTab);
    ASSERT_FALSE (HasFatalFailure());
    const auto tempo = rowNamed ("P Tempo");
    HostHearing host (*plugin);

    // The host closes the editor while the user holds the knob; the release reaches no window
    // of the plug-in.
    hand.drag (at (surfacePoints::tempoKnob), { 0, -40 }, true);
    ASSERT_TRUE (host.of (tempo).contains ("begin"));
    window.reset();
    pumpFor (300);
    hand.release();

    EXPECT_TRUE (pumpUntil ([&] { return host.of (tempo).contains ("end"); }, 3000)) << host.of (tempo).joinIntoString (" ");
    EXPECT_TRUE (isOneGesture (host.of (tempo), 5));
}
