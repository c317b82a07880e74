/*
 * Translates the fields of a modulation route into raw values and display text, in two directions.
 * An edit is looked up in the route table, converted, and packed by makeSend() into one complete
 * send; the read functions start from the stored ModRouteStates instead. Both directions use the
 * same conversions, so a value that was sent and then stored unchanged gives the same raw number
 * again. An empty optional or empty text marks a route or field that cannot be served.
 */
#include "parameters/ModRouteFields.h"

#include "parameters/ModulationNames.h"
#include "parameters/ParameterTexts.h"
#include "device/ValueMapping.h"
#include "tools/AssignableTargetId.h"

namespace
{
/** The raw value of a source on a route's source NRPN; -1 for a source that does not exist. */
int sourceRawForRoute (const ModRouteNrpns& row, int category, int index) noexcept
{
    return modRouteUsesCategorySourceOrder (row.name) ? modSourceRaw (category, index)
                                                      : rawForModSource (category, index);
}

// The route name starts the action text and also forms the target id with the field code, so the
// log entry and the id refer to the same route. The suffix must bring its own leading blank.
ModRouteFieldSend makeSend (const ModRouteNrpns& row, int fieldCode, const char* actionSuffix,
                            int nrpn, int raw, const juce::String& valueText)
{
    const juce::String route (row.name);
    return { route + actionSuffix, nrpn, raw, valueText, makeModTargetId (route, fieldCode) };
}

// The pointer refers into the caller's array and is valid only as long as that array. An unknown
// name gives null.
const ModRouteState* storedRoute (const juce::String& routeName, const ModRouteStates& routes) noexcept
{
    const auto index = modRouteIndex (routeName);
    return index < 0 ? nullptr : &routes[static_cast<size_t> (index)];
}
} // namespace

std::optional<ModRouteFieldSend> modRouteEnableSend (const juce::String& routeName, bool on)
{
    const auto row = modRouteNrpns (routeName);

    // A route can be in the table and still have no enable NRPN, which is marked by a negative
    // number.
    if (! row || row->enableNrpn < 0)
        return std::nullopt;

    return makeSend (*row, modFieldEnable, " ENABLE", row->enableNrpn,
                     on ? row->enableOnValue : row->enableOffValue, on ? "ON" : "OFF");
}

// Field names are matched exactly, and just the arguments of the named field are read: category
// and index for "source", destination for "destination", and so on.
std::optional<ModRouteFieldSend> modRouteFieldSend (const juce::String& routeName, const juce::String& fieldName,
                                                    int category, int index, int destination,
                                                    double level, double offset)
{
    const auto row = modRouteNrpns (routeName);

    if (! row)
        return std::nullopt;

    if (fieldName == "source")
    {
        const auto raw = sourceRawForRoute (*row, category, index);

        if (raw < 0)
            return std::nullopt;

        return makeSend (*row, modFieldSource, " SOURCE", row->sourceNrpn, raw, modSourceName (category, index));
    }

    if (fieldName == "destination")
    {
        // The raw value is checked before the name is built, because modRouteDestinationName()
        // falls back to a first entry and would give a plausible name for a destination the route
        // cannot take.
        const auto raw = row->destinationRaw (destination);

        if (row->destinationNrpn < 0 || raw < 0)
            return std::nullopt;

        return makeSend (*row, modFieldDestination, " DESTINATION", row->destinationNrpn, raw,
                         modRouteDestinationName (row->name, destination));
    }

    // The wire gets the converted raw value, while the text keeps the display value with two
    // decimals.
    if (fieldName == "level")
        return makeSend (*row, modFieldLevel, " LEVEL", row->levelNrpn, modLevelFromDisplay (level),
                         fixedDecimalText (level, 2));

    if (fieldName == "offset")
        return makeSend (*row, modFieldOffset, " OFFSET", row->offsetNrpn, bipolarPercentFromDisplay (offset),
                         fixedDecimalText (offset, 2));

    return std::nullopt;
}

std::optional<int> modRouteFieldRawFor (const juce::String& routeName, int fieldCode, const ModRouteStates& routes)
{
    const auto* state = storedRoute (routeName, routes);
    const auto row = modRouteNrpns (routeName);

    if (state == nullptr || ! row)
        return std::nullopt;

    // Stays empty for an unknown field code, which the final return passes on as "no value".
    std::optional<int> raw;

    switch (fieldCode)
    {
        case modFieldEnable:      raw = state->enabled ? row->enableOnValue : row->enableOffValue; break;
        case modFieldSource:      raw = sourceRawForRoute (*row, state->category, state->source); break;
        case modFieldDestination: raw = row->destinationRaw (state->destination); break;
        case modFieldLevel:       raw = modLevelFromDisplay (state->level); break;
        case modFieldOffset:      raw = bipolarPercentFromDisplay (state->offset); break;
        default:                  break;
    }

    // A source or destination the route cannot take has no raw value to show or report.
    if (raw && *raw < 0)
        return std::nullopt;

    return raw;
}

juce::String modRouteFieldTextFor (const juce::String& routeName, int fieldCode, const ModRouteStates& routes)
{
    const auto* state = storedRoute (routeName, routes);

    if (state == nullptr)
        return {};

    switch (fieldCode)
    {
        case modFieldEnable:      return state->enabled ? "ON" : "OFF";
        case modFieldSource:      return modSourceName (state->category, state->source);
        case modFieldDestination: return modRouteDestinationName (routeName, state->destination);
        case modFieldLevel:       return fixedDecimalText (state->level, 2);
        case modFieldOffset:      return fixedDecimalText (state->offset, 2);
        default:                  return {};
    }
}
