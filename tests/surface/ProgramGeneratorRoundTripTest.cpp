// A generated Program is one the A6 takes: every NRPN of the real transfer is a known number
// with a value in its range, a second editor that hears the stream ends with the same values,
// and the Program document of those values reads back unchanged.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "library/DocumentJson.h"
#include "parameters/A6ParameterTable.h"
#include "parameters/ModulationRoutes.h"
#include "support/MidiStreams.h"
#include "support/SimulatedA6.h"
#include "support/TestEnvironment.h"
#include "support/VirtualDelayScheduler.h"

#include <map>
#include <set>

using namespace orvane::test;

namespace
{
/** The interface NRPNs a generation writes besides the parameters and the routes. */
std::set<int> generatorInterfaceNrpns()
{
    std::set<int> numbers { 3716, 3718, 3976, 3978, 3979, 3980, 3981, 3983, 2182, 2228, 2337, 2465, 2609,
                            3072, 3073, 3077, 3078, 3331, 3332, 3333, 3334, 3335, 3336 };

    for (int nrpn = 3603; nrpn <= 3638; ++nrpn)
        numbers.insert (nrpn);

    return numbers;
}

bool isRouteNrpn (int nrpn)
{
    for (const auto& route : modRouteTable)
        for (auto routeNrpn : { route.enableNrpn, route.sourceNrpn, route.destinationNrpn, route.levelNrpn, route.offsetNrpn })
            if (routeNrpn == nrpn)
                return true;

    return false;
}

std::vector<std::pair<int, int>> nrpnPairs (const std::vector<juce::MidiMessage>& stream)
{
    std::vector<std::pair<int, int>> pairs;

    for (const auto& text : nrpnsIn (stream))
        pairs.emplace_back (text.upToFirstOccurrenceOf ("=", false, false).getIntValue(),
                            text.fromFirstOccurrenceOf ("=", false, false).getIntValue());

    return pairs;
}
} // namespace

TEST (ProgramGeneratorRoundTrip, EveryGeneratedValueReachesTheA6AndASecondEditor)
{
    TemporaryAppData appData;
    VirtualDelayScheduler scheduler;
    SimulatedA6 a6 { [] (const juce::MidiMessage&) {} };
    std::vector<juce::MidiMessage> stream;

    MainComponent source { true, [&] (const juce::MidiMessage& m) { stream.push_back (m); a6.receive (m); }, false, {} };
    source.runAfterDelay = scheduler.hook();
    source.outputSendChannel.store (1);

    const auto interfaceNrpns = generatorInterfaceNrpns();

    struct Case
    {
        juce::int64 seed;
        double e;
        int voiceMode;
    };

    for (const auto& c : { Case { 1700000000000, 0.0, 0 }, Case { 1765023333331, 1.0, 1 }, Case { 1765116666655, 0.5, 2 } })
    {
        SCOPED_TRACE (juce::String (c.seed) + " e=" + juce::String (c.e));
        stream.clear();
        source.generatorSeedClock = [seed = c.seed] { return seed; };
        source.generatorExperimentalAmount = c.e;
        source.generatorVoiceModePreference = c.voiceMode;
        source.generateProgram();
        scheduler.advance (5000);
        ASSERT_EQ (source.generatorStatusLabel.getText(), "BASS ready to play.");

        // 1. Every number is known and every value lies in its raw range.
        const auto pairs = nrpnPairs (stream);
        ASSERT_EQ (pairs.size(), static_cast<size_t> (source.lastGeneratedProgram.sendableNrpnCount));
        std::map<int, int> lastValues;

        for (const auto& [nrpn, value] : pairs)
        {
            lastValues[nrpn] = value;

            if (const auto* info = findParameterInfoByNrpn (nrpn))
            {
                EXPECT_GE (value, std::min (info->rawMin, info->rawMax)) << nrpn;
                EXPECT_LE (value, std::max (info->rawMin, info->rawMax)) << nrpn;
            }
            else
            {
                EXPECT_TRUE (isRouteNrpn (nrpn) || interfaceNrpns.count (nrpn) == 1) << nrpn;
                EXPECT_GE (value, 0) << nrpn;
                EXPECT_LE (value, 4095) << nrpn;
            }
        }

        for (const auto& [nrpn, value] : lastValues)
            EXPECT_EQ (a6.nrpnValues()[nrpn], value) << nrpn;

        // 2. A second editor hearing the stream: each control takes the last value of its NRPN,
        //    each interface value goes on along the incoming interface path.
        MainComponent listener { true, {}, false, {} };

        for (const auto& message : stream)
            listener.handleHostMidiMessage (message);

        std::vector<std::pair<ParameterControl*, int>> expected;

        for (const auto& edit : source.lastGeneratedProgram.generatedParameterEdits)
        {
            const auto id = edit["parameterId"].toString();
            auto* control = listener.findParameterControl (id);
            ASSERT_NE (control, nullptr) << id;

            if (control->getInfo().nrpn >= 0)
                expected.emplace_back (control, lastValues.at (control->getInfo().nrpn));
        }

        ASSERT_TRUE (pumpUntil ([&]
        {
            for (const auto& [control, raw] : expected)
                if (control->getRawValue() != raw)
                    return false;
            return true;
        }, 5000));

        // The coalesced display refreshes follow within a few timer ticks.
        pumpFor (300);

        // 3. The Program document of those values reads back to the same values.
        const auto file = appData.getHome().getChildFile ("generated.a6p");
        ASSERT_TRUE (listener.saveDocumentFile (file, listener.writeProgramDocument (false), "Program"));
        const auto document = parseLibraryDocument (file.loadFileAsString());

        MainComponent reader { true, {}, false, {} };
        EXPECT_GT (reader.applyDocumentParameters (document["parameters"]), 0);

        for (const auto& [control, raw] : expected)
            EXPECT_EQ (reader.findParameterControl (control->getInfo().id)->getRawValue(), raw) << control->getInfo().id;
    }
}
