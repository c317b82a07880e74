#pragma once

#include "parameters/ModRouteFields.h"

#include <juce_core/juce_core.h>

#include <optional>

// The decisions of the incoming NRPN chain that need no surface: which A6 page or route an NRPN
// names, what a received value becomes in a route's stored values, and the item or flag a
// value selects on the performance, mix and effects widgets. Pure functions of constant data.

/** The modulation page the A6 shows when it sends one of its route page NRPNs. */
struct ModRoutePage
{
    juce::String route;
    int section = 0;   ///< the MODS overlay section 0..9
};

/** The page of a route page NRPN (641, 824, 917, 3977, 1033 ...); none for any other NRPN. */
std::optional<ModRoutePage> modRoutePageForNrpn (int nrpn);

/** The page tab that shows a MODS overlay section: 2 for 0, 1 for 1, 3 for 2..4, 4 for 5..7,
    5 for 8, else 0. */
int pageTabForModSection (int section) noexcept;

/** The LFO tab a route's page shows: 0..2 for "LFO n MOD", 3 for "S&H MOD", else -1. */
int lfoTabForModRoute (const juce::String& route) noexcept;

/** The route field an NRPN addresses: the first route in table order with that NRPN among
    its enable, source, destination (when it has one), level and offset NRPNs. */
struct IncomingRouteField
{
    int routeIndex = -1;
    int fieldCode = 0;   ///< ModRouteFieldCode
};

std::optional<IncomingRouteField> incomingRouteFieldForNrpn (int nrpn);

/** A route's stored values after a received value c (already clamped to 0..16383) for a
    field. The enable NRPN of a route that shares it with its source (PORTAMENTO MOD) takes
    values above 1 as a source. fieldCode is updated to the field the value changed. */
ModRouteState applyIncomingRouteValue (const ModRouteState& stored, int routeIndex, int& fieldCode, int c);

//==============================================================================================
// Performance, mix and effects values

/** 1 for values below 2048, else 2: the two-item drop-downs the A6 splits at the middle. */
int halfItemForValue (int c) noexcept;

/** PORTAMENTO OSC ENABLE and FILTER ENABLE: item 1 up to 511, 2 up to 1535, 3 up to 2559, else 4. */
int portamentoEnableItemForValue (int c) noexcept;

/** NOISE/EXT SOURCE: 0..4 name an item (0, 820, 1639, 2457, 3277), other values are raw. */
int noiseExtSourceValue (int c) noexcept;

/** FILTER 2 INPUT: 0..7 name an item by their low two bits (0, 1025, 2051, 3074), other values
    are raw. */
int filter2InputValue (int c) noexcept;

/** The post-filter source raw value after switching one of its sources (bit 1 OSC 1 SINE,
    2 OSC 2 SINE, 4 RING MOD) on or off: the eighths of the present raw value with the bit
    changed, as the raw value of that step. */
int postFilterSourcesRawWithBit (int presentRaw, int bit, bool on) noexcept;

/** DIST. TYPE item 1..4 nearest to v (1011, 2039, 3067, 4095), the lower item on a tie. */
int distortionTypeItemForValue (int v) noexcept;

/** Voice mix output 1 MAIN, 2 AUX, 3 OFF nearest to v (1365, 2730, 4095), the lower on a tie. */
int voiceMixRouteForValue (int v) noexcept;

/** Every digital-effect value, CONFIG rows included, travels on an NRPN in this range. */
constexpr int firstDigitalEffectValueNrpn = 3604;
constexpr int lastDigitalEffectValueNrpn = 3638;

