// What the section panels are handed: the enumerations a raw value selects, the defaults of
// missing controls and the envelope stage curves.
#include <gtest/gtest.h>

#include "parameters/DisplayModels.h"

#include <map>

namespace
{
/** Controls by id; a missing id is a control the editor does not have. */
ControlLookup lookupOf (std::map<juce::String, ControlReading> controls)
{
    return [controls = std::move (controls)] (const juce::String& id) -> std::optional<ControlReading>
    {
        if (const auto found = controls.find (id); found != controls.end())
            return found->second;

        return std::nullopt;
    };
}

const ControlLookup noControls = lookupOf ({});
} // namespace

TEST (DisplayModels, EnumerationsAtTheirBandEdges)
{
    struct Case
    {
        const char* name;
        int (*convert) (int) noexcept;
        int raw, expected;
    };

    const Case cases[] {
        { "loop start", envelopeLoopStartForRaw, 414, 1 },
        { "loop start", envelopeLoopStartForRaw, 415, 2 },
        { "loop start", envelopeLoopStartForRaw, 2999, 4 },
        { "loop start", envelopeLoopStartForRaw, 3000, 5 },
        { "loop end", envelopeLoopEndForRaw, 410, 1 },
        { "loop end", envelopeLoopEndForRaw, 2049, 3 },
        { "loop end", envelopeLoopEndForRaw, 2050, 4 },
        { "loop end", envelopeLoopEndForRaw, 3680, 6 },
        { "loop type", envelopeLoopTypeForRaw, 683, 1 },
        { "loop type", envelopeLoopTypeForRaw, 684, 2 },
        { "loop type", envelopeLoopTypeForRaw, 2021, 3 },
        { "reset", envelopeResetForRaw, 666, 1 },
        { "reset", envelopeResetForRaw, 3380, 3 },
        { "reset", envelopeResetForRaw, 3381, 4 },
        { "envelope polarity", envelopePolarityForRaw, 2047, 2 },
        { "envelope polarity", envelopePolarityForRaw, 2048, 1 },
        { "LFO polarity", lfoPolarityForRaw, 1023, 3 },
        { "LFO polarity", lfoPolarityForRaw, 1024, 2 },
        { "LFO polarity", lfoPolarityForRaw, 3069, 2 },
        { "LFO polarity", lfoPolarityForRaw, 3070, 1 },
        { "LFO shape", lfoShapeForRaw, 682, 1 },
        { "LFO shape", lfoShapeForRaw, 683, 2 },
        { "LFO shape", lfoShapeForRaw, 3410, 5 },
        { "LFO shape", lfoShapeForRaw, 3411, 6 },
        { "values beyond the raw range are clamped first", envelopeLoopEndForRaw, 16383, 6 },
        { "values beyond the raw range are clamped first", lfoShapeForRaw, -5, 1 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.convert (c.raw), c.expected) << c.name << " " << c.raw;

    // The sync mode reads its low values as the two positions of a switch, the rest as halves.
    const std::pair<int, int> syncCases[] { { 0, -1 }, { 1, 0 }, { 2, 1 }, { 3, 0 }, { 3071, 0 }, { 3072, 1 }, { -4, -1 } };

    for (const auto& [raw, mode] : syncCases)
        EXPECT_EQ (osc2SyncModeForRaw (raw), mode) << raw;
}

TEST (DisplayModels, LoopCountAndKeyBaseFromDisplayValues)
{
    // 241 is the A6's "infinite" and shows as its own item; 242 and above as the one after it.
    const std::pair<double, int> loopCounts[] { { 0.0, 1 }, { -3.0, 1 }, { 0.5, 4 }, { 1.0, 4 }, { 240.0, 243 },
                                                { 241.0, 2 }, { 242.0, 3 }, { 500.0, 3 } };

    for (const auto& [display, item] : loopCounts)
        EXPECT_EQ (envelopeLoopCountForDisplay (display), item) << display;

    const std::pair<double, int> keyBases[] { { -0.6, 1 }, { -0.4, 1 }, { 0.0, 1 }, { 60.0, 61 }, { 126.5, 128 }, { 200.0, 128 } };

    for (const auto& [display, item] : keyBases)
        EXPECT_EQ (envelopeKeyBaseForDisplay (display), item) << display;
}

TEST (DisplayModels, EnvelopeModelFromControlsAndDefaults)
{
    const auto model = envelopeModelValues (lookupOf ({ { "env2.attacktime", { 900, 1.5 } },
                                                        { "env2.sustainlevel", { 3000, 73.0 } },
                                                        { "env2.loopcount", { 100, 241.0 } },
                                                        { "env2.loopend", { 400, 0.0 } },
                                                        { "env2.polarity", { 10, 0.0 } },
                                                        { "env2.sustainpedal", { 2048, 0.0 } },
                                                        { "env1.attacktime", { 5, 0.0 } } }),
                                            2);

    // Times are raw values and stage 4 has none; levels begin with the smoothing raw value.
    EXPECT_EQ (model.times, (std::array<double, 7> { 0, 900, 0, 0, 0, 0, 1 }));
    EXPECT_EQ (model.levels, (std::array<double, 7> { 1, 100, 70, 73, 0, 18, 0 }));
    EXPECT_EQ (model.amounts, (std::array<double, 4> {}));
    EXPECT_EQ (model.polarity, 2);
    EXPECT_EQ (model.loopStart, 1);
    EXPECT_EQ (model.loopEnd, 1);
    EXPECT_EQ (model.loopCount, 2);
    EXPECT_TRUE (model.sustainPedal);

    // An envelope without controls: the panel's defaults, a loop end of 4 and key base C4 (61).
    const auto empty = envelopeModelValues (noControls, 3);
    EXPECT_EQ (empty.polarity, 1);
    EXPECT_EQ (empty.loopStart, 1);
    EXPECT_EQ (empty.loopEnd, 4);
    EXPECT_EQ (empty.loopCount, 1);
    EXPECT_EQ (empty.loopType, 1);
    EXPECT_EQ (empty.reset, 1);
    EXPECT_EQ (empty.keyBase, 61);
    EXPECT_FALSE (empty.sustainPedal);
}

TEST (DisplayModels, LfoModelsFromControlsAndDefaults)
{
    const auto lookup = lookupOf ({ { "lfo2.shape", { 3411, 0.0 } },
                                    { "lfo2.polarity", { 1024, 0.0 } },
                                    { "lfo2.rate", { 767, 2.5 } },
                                    { "lfo2.enable", { 1, 0.0 } },
                                    { "lfo2.startson", { 0, 0.0 } },
                                    { "lfo2.freerun", { 2048, 0.0 } },
                                    { "lfo2.triggersource", { 7, 0.0 } },
                                    { "sh.freerun", { 4095, 0.0 } },
                                    { "sh.periodsize", { 99, 0.0 } },
                                    { "sh.enable", { 2048, 0.0 } } });

    const auto lfo2 = lfoWaveValues (lookup, 2);
    EXPECT_EQ (lfo2.shape, 6);
    EXPECT_EQ (lfo2.polarity, 2);
    // The measured curve of the raw value, not the control's straight-line display value.
    EXPECT_NEAR (lfo2.rate, 0.45, 0.005);
    EXPECT_TRUE (lfo2.enabled);
    EXPECT_TRUE (lfo2.startsOn);

    // Missing controls: a positive sine at the default rate, off, not starting on.
    const auto lfo3 = lfoWaveValues (lookup, 3);
    EXPECT_EQ (lfo3.shape, 1);
    EXPECT_EQ (lfo3.polarity, 1);
    EXPECT_EQ (lfo3.width, 50.0);
    EXPECT_EQ (lfo3.level, 100.0);
    EXPECT_EQ (lfo3.rate, 0.0076295);
    EXPECT_FALSE (lfo3.enabled);
    EXPECT_FALSE (lfo3.startsOn);

    const auto trigger2 = lfoTriggerValues (lookup, 1);
    EXPECT_EQ (trigger2.sourceRaw, 7);
    EXPECT_EQ (trigger2.level, 100.0);
    EXPECT_EQ (trigger2.typeRaw, 1600);
    EXPECT_TRUE (trigger2.hasFreeRun);
    EXPECT_TRUE (trigger2.freeRun);

    // Sample and hold has no free run, whatever a control of that name says.
    const auto triggerSh = lfoTriggerValues (lookup, 3);
    EXPECT_FALSE (triggerSh.hasFreeRun);
    EXPECT_FALSE (triggerSh.freeRun);
    EXPECT_EQ (triggerSh.sourceRaw, 53);

    EXPECT_EQ (lfoSyncValues (lookup, 3).periodSizeRaw, 99);
    EXPECT_EQ (lfoSyncValues (lookup, 0).periodSizeRaw, 1327);
    EXPECT_EQ (lfoSyncValues (lookup, 0).syncSourceRaw, 0);

    const auto sh = sampleHoldValues (lookup);
    EXPECT_TRUE (sh.enabled);
    EXPECT_EQ (sh.sourceRaw, 53);
    EXPECT_EQ (sh.rate, 0.02);
}

TEST (DisplayModels, FmPanelValuesAndSyncMode)
{
    const auto values = osc2ToOsc1FmValues (lookupOf ({ { "osc2toosc1.assign", { 5000, 0.0 } },
                                                        { "osc2toosc1.expfm", { 100, 12.5 } },
                                                        { "osc2.sync", { 3072, 0.0 } } }));
    EXPECT_EQ (values.assignRaw, 4095);
    EXPECT_EQ (values.linearFm, 0.0);
    EXPECT_EQ (values.exponentialFm, 12.5);
    EXPECT_EQ (values.syncMode, 1);

    // Without "osc2.sync" the sync buttons are left as they are.
    EXPECT_FALSE (osc2ToOsc1FmValues (noControls).syncMode.has_value());
}

TEST (DisplayModels, StageCurvesFromTheControlsUntilTheTableHoldsTypes)
{
    std::array<int, 7> stored {};

    // Before anything was stored, smoothing drives stage 0 and the shape the others but 4.
    EXPECT_EQ (envelopeStageCurvesShown (3, 5, stored, false), (std::array<int, 7> { 3, 5, 5, 5, 0, 5, 5 }));

    // A received shape of EXP 2 wins over another value in the shape control.
    ASSERT_TRUE (storeEnvelopeStageCurve (stored, "shape", 2));
    EXPECT_EQ (envelopeStageCurvesShown (3, 7, stored, true), (std::array<int, 7> { 0, 2, 2, 2, 0, 2, 2 }));

    ASSERT_TRUE (storeEnvelopeStageCurve (stored, "smoothslope", 8));
    EXPECT_FALSE (storeEnvelopeStageCurve (stored, "attacktime", 4));
    stored[3] = 40;   // out of range: shown as the last type
    EXPECT_EQ (envelopeStageCurvesShown (0, 0, stored, true), (std::array<int, 7> { 8, 2, 2, 8, 0, 2, 2 }));
}
