#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** One NRPN value a Wedge preset sets. */
struct EffectPresetValue
{
    int nrpn = 0;
    int value = 0;
};

/** A Wedge effect preset: one algorithm and the effect values it sets, in ascending NRPN
    order, which is also the order in which a transfer sends them. The algorithm select (3603)
    never stands in the values: whoever sends a preset sends its algorithm first. */
struct EffectPreset
{
    int number = 0;               ///< 0..227, its position in the table
    const char* name = "";        ///< the record's own name (the selector lists its own texts)
    int algorithm = 0;            ///< 0..27
    std::vector<EffectPresetValue> values;

    /** Milliseconds a paced transfer of this preset takes: the algorithm, 80 ms, then one
        step of three values every 18 ms. */
    int estimatedTransferMs() const noexcept;
};

inline constexpr int effectPresetCount = 228;

/** The 228 presets in number order; built once on first use (safe from any thread) and
    unchanged until the program ends. */
const std::vector<EffectPreset>& effectPresetTable();

/** The preset with this number, or nullptr. */
const EffectPreset* findEffectPreset (int number);

/** The selector's 1-based item number of preset index 0..227; 0 (nothing chosen) otherwise. */
int wedgePresetNumberFromIndex (int index) noexcept;

/** The preset index of selector item number 1..228; -1 (no preset) otherwise. */
int wedgePresetIndexFromNumber (int number) noexcept;

/** The display name of algorithm 0..28, else "Effect " and the number. */
juce::String effectDisplayName (int algorithm);
