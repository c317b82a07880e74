#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

/** The A6's digital effect runs one of 29 algorithms, 0..28. Each shows a CONFIG screen and
    up to five parameter screens PARAM1..PARAM5 with up to six parameters each; the editor
    keeps them as a grid of six columns (0 CONFIG, 1..5 PARAM1..PARAM5) and six rows. */
inline constexpr int digitalEffectAlgorithmCount = 29;
inline constexpr int digitalEffectParameterCount = 567;

/** The algorithm's display name ("Large Hall" .. "Room > Delay"), or nullptr outside 0..28. */
const char* algorithmName (int algorithm) noexcept;

/** The id word of the algorithm's parameters ("large_hall"), or nullptr outside 0..28. */
const char* algorithmSlug (int algorithm) noexcept;

/** The algorithm's routing configuration: "Single", "Stereo", "Parallel", "Dual Mono",
    "Multi Chain" or "Triple Chain"; nullptr outside 0..28. */
const char* algorithmRoutingConfiguration (int algorithm) noexcept;

/** One used grid cell of one algorithm, as the constant table holds it. */
struct DigitalEffectParameterEntry
{
    const char* effectName;   ///< the algorithm's display name
    const char* screen;       ///< "CONFIG" or "PARAM1".."PARAM5"
    const char* label;        ///< the A6's short label ("RM OUT", "PDTIME")
    int nrpn;                 ///< the NRPN that carries the value
    int column;               ///< 0..5
    int row;                  ///< 0..5
    const char* parameterId;  ///< "effects.digital." + slug + "." + section + "." + label
};

/** The 567 rows, grouped by algorithm; digitalEffectParameterCount entries. */
const DigitalEffectParameterEntry* digitalEffectParameterTable() noexcept;

/** A table row handed to callers, with its algorithm. The texts point into the constant
    table. */
struct DigitalEffectParameterMapping
{
    int algorithm = -1;
    const char* effectName = "";
    const char* screen = "";
    const char* label = "";
    int nrpn = -1;
    int column = -1;
    int row = -1;
};

/** Calls the visitor with every table row whose algorithm is known, in table order. */
void forEachDigitalEffectParameterMapping (const std::function<void (const DigitalEffectParameterMapping&)>& visitor);

/** The algorithm 0..28 of a row, from the slug prefix of its id (ignoring case); -1 when
    none matches. */
int effectFamilyOfMapping (const DigitalEffectParameterEntry& entry) noexcept;

/** The parameters of an algorithm in the order of the Program's stored digital-effect bytes:
    entry i is stored byte i. Empty outside 0..28. Algorithm 23 holds a placeholder (column
    and row -1) for a stored byte the editor does not show; callers skip cells outside the
    grid. */
std::vector<DigitalEffectParameterMapping> mappingsForEffectFamily (int algorithm);

/** The parameter id of a cell of an algorithm: the first row with the NRPN and a matching
    label (an empty label matches any), else the first with matching screen and label, else
    the first with the NRPN. A negative NRPN means unknown. Empty when nothing matches. */
juce::String findEffectMappingId (int algorithm, const juce::String& screen, const juce::String& label, int nrpn);

/** The NRPN of CONFIG row r of an algorithm: that of the first mapping of the algorithm in
    column 0 and row r; -1 when there is none (callers then use 3604 + r). */
int findDigitalEffectConfigNrpn (int algorithm, int row);

/** The comparison form of an effect name or label: trimmed, lower case, without the
    characters " _-:/+>&()[]". */
juce::String normaliseEffectName (const juce::String& name);

/** True when two names or labels name the same thing: equal when trimmed ignoring case, or
    equal in their comparison form. A missing b counts as empty. */
bool effectNamesMatch (const juce::String& a, const char* b);
