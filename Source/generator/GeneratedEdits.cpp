/*
 * Collects the edits of a generation in two lists, one keyed by parameter id and one by NRPN, and
 * fills them with ready-made groups. Both setters search linearly and overwrite a match where it
 * stands, so the last value wins while the first position stays. The route and envelope helpers
 * write only through these setters, so whatever is set after them for the same key replaces their
 * value. The gain scaling is separate: it changes the caller's levels in place and never touches
 * the lists.
 */
#include "generator/GeneratedEdits.h"

#include "device/ValueMapping.h"
#include "parameters/ModulationRoutes.h"

void GeneratedEditLists::setParameterEdit (const juce::String& parameterId, int kind, double value)
{
    for (auto& edit : parameterEdits)
    {
        if (edit.parameterId == parameterId)
        {
            // Kind is replaced along with value, so a raw edit can turn a display edit of the same
            // parameter into a raw one.
            edit.kind = kind;
            edit.value = value;
            return;
        }
    }

    parameterEdits.push_back ({ parameterId, kind, value });
}

void GeneratedEditLists::setInterfaceEdit (const juce::String& label, int nrpn, int value)
{
    for (auto& edit : interfaceEdits)
    {
        if (edit.nrpn == nrpn)
        {
            // The NRPN alone is the key; the label follows the latest caller.
            edit.label = label;
            edit.value = value;
            return;
        }
    }

    interfaceEdits.push_back ({ label, nrpn, value });
}

// The returned pointer aims into the vector, so a later edit that appends an entry can leave it
// dangling. Use it before setting more.
const GeneratedParameterEdit* GeneratedEditLists::findParameterEdit (const juce::String& parameterId) const noexcept
{
    for (const auto& edit : parameterEdits)
        if (edit.parameterId == parameterId)
            return &edit;

    return nullptr;
}

const GeneratedNrpnEdit* GeneratedEditLists::findInterfaceEdit (int nrpn) const noexcept
{
    for (const auto& edit : interfaceEdits)
        if (edit.nrpn == nrpn)
            return &edit;

    return nullptr;
}

void setModRouteEdits (GeneratedEditLists& lists, const juce::String& routeName, int sourceCategory, int sourceIndex,
                       int destinationIndex, double level, double offset)
{
    const auto row = modRouteNrpns (routeName);

    if (! row.has_value())
        return;

    // The route's source NRPN counts sources the way the A6 does for that route, the same
    // encoding every other send of a route source uses.
    const auto sourceRaw = modRouteUsesCategorySourceOrder (row->name) ? modSourceRaw (sourceCategory, sourceIndex)
                                                                       : rawForModSource (sourceCategory, sourceIndex);

    lists.setInterfaceEdit (routeName + " ENABLE ON", row->enableNrpn, row->enableOnValue);

    // A negative raw source drops just the SOURCE edit; the other edits of the route are still
    // written.
    if (sourceRaw >= 0)
        lists.setInterfaceEdit (routeName + " SOURCE", row->sourceNrpn, sourceRaw);

    // A negative destination NRPN marks a route without a selectable destination.
    if (row->destinationNrpn >= 0)
    {
        const auto destinationRaw = row->destinationRaw (destinationIndex);

        if (destinationRaw >= 0)
            lists.setInterfaceEdit (routeName + " DESTINATION", row->destinationNrpn, destinationRaw);
    }

    lists.setInterfaceEdit (routeName + " LEVEL", row->levelNrpn, modLevelFromDisplay (level));
    lists.setInterfaceEdit (routeName + " OFFSET", row->offsetNrpn, bipolarPercentFromDisplay (offset));
}

void setEnvelopeResetEdits (GeneratedEditLists& lists, int envelope)
{
    struct ResetField
    {
        const char* suffix;
        int kind;
        double value;
    };

    // Kind 0 entries are raw values, kind 1 display values. Everything goes to zero except
    // keybase, which goes to 60.
    static constexpr ResetField fields[] {
        { "triggerenable", 0, 0 }, { "triggermode", 0, 0 }, { "triggersource", 0, 0 }, { "triggerlevel", 1, 0 },
        { "triggerpolarity", 0, 0 }, { "trigselect", 0, 0 }, { "retriggerstage", 0, 0 }, { "loopstart", 1, 0 },
        { "loopend", 1, 0 }, { "loopcount", 1, 0 }, { "looptype", 0, 0 }, { "sustainpedal", 0, 0 },
        { "keytrack", 1, 0 }, { "keybase", 1, 60 }, { "leveltrack", 1, 0 }, { "velocitymod", 1, 0 },
        { "releasemod", 1, 0 }, { "reset", 0, 0 }
    };

    // Envelope 2 gives ids such as "env2.loopstart". The number is not checked here.
    const auto prefix = "env" + juce::String (envelope) + ".";

    for (const auto& field : fields)
        lists.setParameterEdit (prefix + field.suffix, field.kind, field.value);
}

namespace
{
template <size_t count>
void scaleGains (const std::array<double*, count>& levels, double limit, const juce::String& label, juce::StringArray& notes)
{
    double sum = 0.0;

    // Levels at or below zero do not count toward the sum, so they cannot hide an excess of the
    // positive ones.
    for (const auto* level : levels)
        if (*level > 0.0)
            sum += *level;

    // The second test keeps a negative limit from leading to a division by a zero sum.
    if (sum > limit && sum > 0.0)
    {
        // Two levels of 60 with a limit of 90 sum to 120, so the factor is 0.75 and both become
        // 45. The proportions between the levels are kept.
        const auto factor = limit / sum;

        for (auto* level : levels)
            *level *= factor;

        notes.add (label + " gain scaled from " + juce::String (sum, 1) + " to " + juce::String (limit, 1));
    }
}
} // namespace

void scalePreFilterGains (const std::array<double*, 6>& levels, double limit, const juce::String& label, juce::StringArray& notes)
{
    scaleGains (levels, limit, label, notes);
}

void scalePostFilterGains (const std::array<double*, 5>& levels, double limit, const juce::String& label, juce::StringArray& notes)
{
    scaleGains (levels, limit, label, notes);
}
