#include <gtest/gtest.h>

#include "plugin/HostParameterState.h"

namespace
{
size_t rowOf (const char* hostId)
{
    for (size_t i = 0; i < hostParameterTable.size(); ++i)
        if (juce::String (hostParameterTable[i].hostId) == hostId)
            return i;

    ADD_FAILURE() << hostId;
    return 0;
}

int defaultOf (const char* hostId)
{
    return hostParameterTable[rowOf (hostId)].defaultValue;
}

juce::var json (const char* text)
{
    return juce::JSON::parse (text);
}
} // namespace

TEST (HostParameterState, SavedValuesAreEveryRowsValueByHostIdClampedToItsRange)
{
    std::vector<int> values (hostParameterTable.size(), 0);
    values[rowOf ("a6_performance_tempo")] = 1024;
    values[rowOf ("a6_osc1_saw")] = 7;              // beyond the row's 0..2
    values[rowOf ("a6_env1_key_base")] = -3;

    const auto saved = writeHostParameterValues (values);
    ASSERT_TRUE (saved.isArray());
    ASSERT_EQ (saved.size(), static_cast<int> (hostParameterTable.size()));
    EXPECT_EQ (juce::JSON::toString (saved[0], true), R"({"id": "a6_performance_tempo", "value": 1024})");
    EXPECT_EQ (juce::JSON::toString (saved[static_cast<int> (rowOf ("a6_osc1_saw"))], true), R"({"id": "a6_osc1_saw", "value": 2})");
    EXPECT_EQ (juce::JSON::toString (saved[static_cast<int> (rowOf ("a6_env1_key_base"))], true), R"({"id": "a6_env1_key_base", "value": 0})");
    EXPECT_EQ (saved[494]["id"].toString(), "a6_mod_sequencer_mod_offset");
}

TEST (HostParameterState, TheEditorStateWinsWhereItHoldsARowAndTheSavedValueElsewhere)
{
    const auto editorState = json (R"({"parameters": [
        {"id": "performance.tempo", "rawValue": 3396},
        {"id": "osc1.saw", "rawValue": 1},
        {"id": "performance.portamento.time", "rawValue": 5},
        {"id": "osc1.saw", "rawValue": 2},
        {"id": "env1.keybase", "rawValue": 900},
        {"id": "osc1.cents"},
        "not an entry"]})");
    const auto saved = json (R"([{"id": "a6_performance_tempo", "value": 1024}, {"id": "a6_fx_voice_level", "value": 7},
        {"id": "a6_mod_osc1_mod1_level", "value": "x"}, {"id": "a6_unknown", "value": 5}, {"id": "a6_fx_grid_r1_c1", "value": 5000},
        {"id": "a6_lfo1_rate", "value": 12.9}, {"id": "a6_fx_voice_level", "value": 300}, {"id": "a6_lfo2_rate"}, [1]])");

    const auto restored = restoredHostParameterValues (editorState, saved);
    ASSERT_EQ (restored.size(), hostParameterTable.size());

    struct Case
    {
        const char* hostId;
        std::optional<int> expected;
    };

    const Case cases[] {
        { "a6_performance_tempo", 3396 },      // the editor state's value, not the saved one
        { "a6_osc1_saw", 2 },                  // the last entry of an id, as the editor applies them
        { "a6_env1_key_base", 127 },           // clamped into the row's range
        { "a6_osc1_cents", 0 },                // an entry without a value reads 0, as the editor reads it
        { "a6_fx_voice_level", 300 },          // a row the editor state does not hold, its last entry
        { "a6_fx_grid_r1_c1", 4095 },
        { "a6_lfo1_rate", 12 },
        // What the state does not hold is what a fresh surface shows: a value that is not a
        // number, a missing one, a row in neither.
        { "a6_mod_osc1_mod1_level", defaultOf ("a6_mod_osc1_mod1_level") },
        { "a6_lfo2_rate", defaultOf ("a6_lfo2_rate") },
        { "a6_performance_detune", defaultOf ("a6_performance_detune") },
    };

    for (const auto& c : cases)
        EXPECT_EQ (restored[rowOf (c.hostId)], c.expected) << c.hostId;

    // A number beyond a double, or a whole number beyond any integer, counts as the nearer end
    // of its row's range, as 1e308 does.
    const auto huge = restoredHostParameterValues (json ("{}"), json (R"([{"id": "a6_lfo1_rate", "value": 1e309},
        {"id": "a6_lfo2_rate", "value": -1e309}, {"id": "a6_performance_tempo", "value": 1e308},
        {"id": "a6_performance_detune", "value": 99999999999999999999999999999999999999999}])"));
    EXPECT_EQ (huge[rowOf ("a6_lfo1_rate")], hostParameterTable[rowOf ("a6_lfo1_rate")].maximum);
    EXPECT_EQ (huge[rowOf ("a6_lfo2_rate")], hostParameterTable[rowOf ("a6_lfo2_rate")].minimum);
    EXPECT_EQ (huge[rowOf ("a6_performance_tempo")], hostParameterTable[rowOf ("a6_performance_tempo")].maximum);
    EXPECT_EQ (huge[rowOf ("a6_performance_detune")], hostParameterTable[rowOf ("a6_performance_detune")].maximum);

    // An older state without saved values gives the rows beyond its editor state their
    // defaults too; a state that holds neither gives no row a value.
    EXPECT_EQ (restoredHostParameterValues (editorState, {})[rowOf ("a6_fx_voice_level")], defaultOf ("a6_fx_voice_level"));
    EXPECT_EQ (restoredHostParameterValues (editorState, {})[rowOf ("a6_performance_tempo")], 3396);

    for (const auto& nothing : restoredHostParameterValues (json ("[1, 2]"), juce::var ("text")))
        EXPECT_FALSE (nothing.has_value());
}

TEST (HostParameterState, ARestoredRowKeepsTheProjectsValueUntilTheHostSetsIt)
{
    const struct
    {
        const char* name;
        std::optional<int> restored;
        std::uint32_t writesAfterRestore, writesNow;
        bool keeps;
    } cases[] {
        { "the project holds the row and the host has not touched it since", 1200, 7, 7, true },
        { "the host set the row after the restore did, also where the surface took it at once", 1200, 7, 8, false },
        { "the project holds nothing for the row", std::nullopt, 7, 7, false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (rowKeepsRestoredValue (c.restored, c.writesAfterRestore, c.writesNow), c.keeps) << c.name;
}
