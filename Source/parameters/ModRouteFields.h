#pragma once

#include "parameters/ModulationRoutes.h"

#include <juce_core/juce_core.h>

#include <array>
#include <optional>

/** The stored values of one modulation route, as the MODS overlay keeps them. */
struct ModRouteState
{
    bool enabled = false;
    int category = 1;      ///< source category 1..12
    int source = 1;        ///< 1-based source within the category
    int destination = 1;   ///< 1-based destination (the overlay's type)
    double level = 0.0;    ///< -100..100
    double offset = 0.0;   ///< -100..100
};

/** The values of all 47 routes, indexed by route-table position. */
using ModRouteStates = std::array<ModRouteState, modRouteCount>;

/** One NRPN send of a route field, ready for the interface-NRPN sender: the action text for
    the log, the NRPN and raw value for the wire, the value text for the details panel and
    the route field's target id. */
struct ModRouteFieldSend
{
    juce::String actionText;
    int nrpn = -1;
    int rawValue = 0;
    juce::String valueText;
    juce::String targetId;
};

/** The send that switches a route on or off; none for an unknown route. */
std::optional<ModRouteFieldSend> modRouteEnableSend (const juce::String& routeName, bool on);

/** The send of one edited route field by field name ("source", "destination", "level",
    "offset"); none for an unknown route or field, a source that does not exist, or a
    destination the route cannot take. */
std::optional<ModRouteFieldSend> modRouteFieldSend (const juce::String& routeName, const juce::String& fieldName,
                                                    int category, int index, int destination,
                                                    double level, double offset);

/** The raw value a route field has for the route's stored values: the enable on or off value,
    the source in the route's numbering, the destination's raw value, or the level or offset
    on their scales. None for a route the store does not know, field 0 or other codes, and a
    source or destination without a raw value. */
std::optional<int> modRouteFieldRawFor (const juce::String& routeName, int fieldCode, const ModRouteStates& routes);

/** The text of a route field for the stored values: "ON"/"OFF", the source or destination
    name, or the level or offset with two decimals; empty for an unknown route or field. */
juce::String modRouteFieldTextFor (const juce::String& routeName, int fieldCode, const ModRouteStates& routes);
