// Coalesced display refreshes: bursts of requests cost one refresh per kind, the wave displays
// redraw three times on the virtual clock, and an editor that has gone gets nothing. Also the
// envelope stage curves the A6's shape values set.
#include <gtest/gtest.h>

#include "device/NrpnMessages.h"
#include "editor/MainComponent.h"
#include "pages/PerformanceWidgets.h"
#include "support/TestEnvironment.h"
#include "support/VirtualDelayScheduler.h"

#include <thread>

using namespace orvane::test;

namespace
{
class DisplayRefresh : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    VirtualDelayScheduler scheduler;
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (true, nullptr, false, nullptr);

    void SetUp() override
    {
        editor->stopTimer();
        editor->runAfterDelay = scheduler.hook();
        pumpFor (20);
    }

    /** Runs the messages posted so far. */
    void deliverPosted() { pumpFor (10); }
};
} // namespace

TEST_F (DisplayRefresh, BurstsCostOneRefreshAndALaterRequestGetsItsOwn)
{
    // The envelope panel shows what "env1.attacktime" held when a refresh ran.
    auto* attack = editor->findParameterControl ("env1.attacktime");
    const auto shown = [this] { return editor->envelopePanel.rows[1].timeKnob.getValue(); };
    attack->setRawValueSilently (1000);

    for (int i = 0; i < 10; ++i)
        editor->requestEnvelopeDisplayRefresh();

    // Requests from the MIDI thread count the same.
    std::thread other ([this] { for (int i = 0; i < 10; ++i) editor->requestEnvelopeDisplayRefresh(); });
    other.join();

    deliverPosted();
    EXPECT_EQ (shown(), 1000.0);
    EXPECT_EQ (editor->asyncRefreshPending[MainComponent::envelopeRefresh].load(), 0);

    // Nothing more was on its way.
    attack->setRawValueSilently (1100);
    deliverPosted();
    EXPECT_EQ (shown(), 1000.0);

    // A request queued behind the refresh's own message (as one made while it runs would be)
    // is not swallowed: the flag is cleared before the refresh starts.
    editor->requestEnvelopeDisplayRefresh();
    juce::MessageManager::callAsync ([this, attack]
    {
        attack->setRawValueSilently (1200);
        editor->requestEnvelopeDisplayRefresh();
    });
    deliverPosted();
    EXPECT_EQ (shown(), 1200.0);

    // Kinds are independent of each other.
    attack->setRawValueSilently (1300);
    editor->findParameterControl ("lfo1.shape")->setRawValueSilently (800);
    editor->findParameterControl ("osc2toosc1.pwm")->setRawValueSilently (4095);
    editor->requestLfoDisplayRefresh();
    editor->requestModulationDisplayRefresh();
    editor->requestModulationDisplayRefresh();
    deliverPosted();
    EXPECT_EQ (editor->lfoWavePanel.waveTypeBox.getText(), "SAW");
    EXPECT_EQ (editor->osc2ToOsc1FmPanel.amountGroups[2].valueBox.getText(), "100");
    EXPECT_EQ (shown(), 1200.0);
}

TEST_F (DisplayRefresh, WaveDisplaysRedrawAtOnceAfter80And240Milliseconds)
{
    // Each redraw shows the width the control holds at that moment; the value is changed
    // silently in between, so only a redraw can bring it to the panel.
    auto& width = *editor->findParameterControl ("osc1.pwm");
    const auto& knob = editor->oscWavesPanels[0].widthKnob;
    const auto setWidth = [&width] (double percent) { width.setRawValueSilently (width.displayToRawValue (percent)); };
    const auto shown = [&knob, &width] { return width.displayToRawValue (knob.getValue()); };

    setWidth (10.0);
    editor->requestWaveDisplayRefresh();
    deliverPosted();
    EXPECT_EQ (shown(), width.getRawValue());
    EXPECT_EQ (scheduler.requestedDelays(), (std::vector<int> { 80, 240 }));

    setWidth (20.0);
    scheduler.advance (79);
    EXPECT_NE (shown(), width.getRawValue());
    scheduler.advance (1);
    EXPECT_EQ (shown(), width.getRawValue());

    // A second request at 100 ms is absorbed by the redraw still to come.
    setWidth (30.0);
    scheduler.advance (20);
    editor->requestWaveDisplayRefresh();
    deliverPosted();
    EXPECT_NE (shown(), width.getRawValue());

    scheduler.advance (139);
    EXPECT_NE (shown(), width.getRawValue());
    scheduler.advance (1);
    EXPECT_EQ (shown(), width.getRawValue());
    EXPECT_EQ (scheduler.pendingCount(), 0u);

    // After the last redraw a request starts a new round.
    setWidth (40.0);
    editor->requestWaveDisplayRefresh();
    deliverPosted();
    EXPECT_EQ (shown(), width.getRawValue());
    EXPECT_EQ (scheduler.pendingCount(), 2u);
}

TEST_F (DisplayRefresh, AnEditorThatHasGoneGetsNothing)
{
    editor->requestWaveDisplayRefresh();
    deliverPosted();
    ASSERT_EQ (scheduler.pendingCount(), 2u);

    for (int kind = 0; kind < MainComponent::asyncRefreshKindCount; ++kind)
        editor->requestAsyncRefresh (kind);

    editor.reset();

    // The posted messages and the two delayed redraws find no editor and do nothing.
    deliverPosted();
    scheduler.advance (240);
    EXPECT_EQ (scheduler.pendingCount(), 0u);
}

TEST_F (DisplayRefresh, RefreshingEveryParameterDisplayPostsEveryKindButTheWaves)
{
    editor->refreshAllParameterDisplays();

    for (int kind = 0; kind < MainComponent::asyncRefreshKindCount; ++kind)
        EXPECT_EQ (editor->asyncRefreshPending[static_cast<size_t> (kind)].load(), kind == MainComponent::waveRefresh ? 0 : 1) << kind;

    deliverPosted();

    for (int kind = 0; kind < MainComponent::asyncRefreshKindCount; ++kind)
        EXPECT_EQ (editor->asyncRefreshPending[static_cast<size_t> (kind)].load(), 0) << kind;
}

TEST_F (DisplayRefresh, ReceivedShapeSetsTheStageCurvesOfItsEnvelope)
{
    auto& smoothing = *editor->findParameterControl ("env2.smoothslope");
    auto& shape = *editor->findParameterControl ("env2.shape");
    smoothing.setRawValueSilently (envelopeCurveTypeToRaw (4));
    shape.setRawValueSilently (envelopeCurveTypeToRaw (6));
    ASSERT_FALSE (editor->envelopeStageCurvesInitialised);

    // Before anything is stored the controls decide.
    EXPECT_EQ (editor->envelopeStageCurvesFor (1), (std::array<int, 7> { 4, 6, 6, 6, 0, 6, 6 }));

    // The A6 sends ENV 2's shape: EXP 2 on every shaped stage, whatever the control shows later.
    editor->storeEnvelopeStageShape ("env2.shape", 913);
    shape.setRawValueSilently (envelopeCurveTypeToRaw (7));
    EXPECT_EQ (editor->envelopeStageCurvesFor (1), (std::array<int, 7> { 4, 2, 2, 2, 0, 2, 2 }));

    // The table was filled from the controls first, so the other envelopes keep theirs.
    EXPECT_TRUE (editor->envelopeStageCurvesInitialised);
    EXPECT_EQ (editor->envelopeStageCurveTypes[0], (std::array<int, 7> {}));

    // Other names and ids outside the envelopes are not stage curves.
    editor->storeEnvelopeStageShape ("env2.attacktime", 3641);
    editor->storeEnvelopeStageShape ("lfo1.shape", 3641);
    EXPECT_EQ (editor->envelopeStageCurvesFor (1), (std::array<int, 7> { 4, 2, 2, 2, 0, 2, 2 }));

    // The timer stores what it applies from the A6.
    editor->pendingControlValues.values[static_cast<size_t> (findParameterInfo ("env2.smoothslope") - a6ParameterTable.data())] =
        envelopeCurveTypeToRaw (8);
    editor->timerCallback();
    EXPECT_EQ (editor->envelopeStageCurveTypes[1][0], 8);
}
