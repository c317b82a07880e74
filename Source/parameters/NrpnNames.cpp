#include "parameters/NrpnNames.h"

#include "parameters/A6ParameterTable.h"
#include "parameters/ModulationRoutes.h"
#include "tools/AssignableTargetId.h"

#include <array>

std::optional<EnvelopePageNrpn> envelopePageForNrpn (int nrpn) noexcept
{
    struct Row
    {
        int nrpn;
        EnvelopePageNrpn page;
    };

    using Page = EnvelopePageNrpn::Page;

    static constexpr std::array<Row, 6> rows { {
        { 2706, { 0, Page::trigger, "ENV 1 Trigger" } },
        { 2711, { 0, Page::loop, "ENV 1 Loop Settings" } },
        { 2834, { 1, Page::trigger, "ENV 2 Trigger" } },
        { 2839, { 1, Page::loop, "ENV 2 Loop Settings" } },
        { 2962, { 2, Page::trigger, "ENV 3 Trigger" } },
        { 2967, { 2, Page::loop, "ENV 3 Loop/Page" } },
    } };

    for (const auto& row : rows)
        if (row.nrpn == nrpn)
            return row.page;

    return std::nullopt;
}

juce::String modRouteFieldNameForNrpn (int nrpn, int value)
{
    for (const auto& route : modRouteTable)
    {
        // A value above 1 is no enable state, so a shared NRPN reads as the source first.
        const std::array<int, 6> fieldOrder { value > 1 ? modFieldSource : -1,
                                              modFieldEnable,
                                              value > 1 ? -1 : modFieldSource,
                                              modFieldDestination,
                                              modFieldLevel,
                                              modFieldOffset };
        const std::array<int, 5> fieldNrpns { route.enableNrpn, route.sourceNrpn, route.destinationNrpn,
                                              route.levelNrpn, route.offsetNrpn };

        for (const auto fieldCode : fieldOrder)
        {
            if (fieldCode < modFieldEnable || fieldNrpns[static_cast<size_t> (fieldCode - 1)] != nrpn)
                continue;

            if (const auto field = parseModTargetId (makeModTargetId (route.name, fieldCode));
                field && field->nrpn == nrpn && field->displayName.isNotEmpty())
                return field->displayName;
        }
    }

    return {};
}

juce::String tableNameForNrpn (int nrpn, int value)
{
    if (const auto page = envelopePageForNrpn (nrpn))
        return page->text;

    if (nrpn >= 0)
        if (const auto* info = findParameterInfoByNrpn (nrpn))
            return info->name;

    return modRouteFieldNameForNrpn (nrpn, value);
}

juce::String lastNrpnLabelText (int number, int value, int channel, const juce::String& name)
{
    if (number < 0)
        return "Last NRPN: none";

    return "Last NRPN: ch " + juce::String (channel) + " / " + juce::String (number) + " = " + juce::String (value)
         + (name.isNotEmpty() ? " (" + name + ")" : juce::String (" (unmapped)"));
}
