#pragma once

#include "parameters/ModRouteFields.h"

#include <juce_core/juce_core.h>

#include <vector>

/** A route and one of its destinations; a destination index of 0 or less means any
    destination of the route. */
struct ModRouteDestinationPair
{
    juce::String route;
    int destinationIndex = 0;

    bool operator== (const ModRouteDestinationPair& other) const
    {
        return route == other.route && destinationIndex == other.destinationIndex;
    }
};

/** The name of a source category ("KEYBOARD / VOICE" ...); "UNKNOWN" outside 1..12. */
juce::String modSourceCategoryName (int category);

/** The name of a modulation source; the category's name for an index past the category's
    sources (up to 21); "UNKNOWN" for a category outside 1..12 or an index outside 1..21. */
juce::String modSourceName (int category, int index);

/** The name of the source a raw value selects in the A6 source order. */
juce::String modSourceNameForRaw (int raw);

/** The name of a route's destination by 1-based index (indexes below 2 give the first,
    indexes past the end the first as well). Routes with one fixed destination are named
    after themselves: "OSC 1 LEVEL MOD" gives "OSC 1 LEVEL". */
juce::String modRouteDestinationName (const juce::String& routeName, int destinationIndex);

/** The routes and destinations that act on a parameter, in a fixed order; empty when none. */
std::vector<ModRouteDestinationPair> modDestinationsForParameter (const juce::String& parameterId);

/** The routes and destinations that act on an interface control (voice mix pan, analog
    distortion send); empty for any other. */
std::vector<ModRouteDestinationPair> modDestinationsForInterface (const juce::String& interfaceName, int nrpn);

/** The DIGITAL EFFECTS MOD destinations that act on a digital-effects grid cell by its label:
    the three sends for a send label, the pan for a pan label, else none. */
std::vector<ModRouteDestinationPair> modDestinationsForEffectLabel (const juce::String& label);

/** The MOD SET text: for each pair whose route is enabled and set to that destination (any
    destination for index 0), the route and its source as "ROUTE BY SOURCE", joined by ", ";
    "NONE" when nothing qualifies. The routes' values are given in route-table order. */
juce::String modulationSetTextFor (const std::vector<ModRouteDestinationPair>& pairs,
                                   const ModRouteStates& routes);
