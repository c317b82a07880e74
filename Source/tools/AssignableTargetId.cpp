#include "tools/AssignableTargetId.h"

#include "parameters/ModulationRoutes.h"

#include <array>

namespace
{
constexpr const char* interfacePrefix = "__interface:";
constexpr const char* modPrefix = "__mod:";

// Field words by code 1..5.
constexpr std::array<const char*, 5> modFieldWords { "enable", "source", "destination", "level", "offset" };
constexpr std::array<const char*, 5> modFieldDisplaySuffixes { " ENABLE", " SOURCE", " DESTINATION", " LEVEL", " OFFSET" };
} // namespace

juce::String makeInterfaceTargetId (int nrpn)
{
    return juce::String (interfacePrefix) + juce::String (nrpn);
}

std::optional<int> parseInterfaceTargetId (const juce::String& id)
{
    if (! id.startsWith (interfacePrefix))
        return std::nullopt;

    const auto digits = id.substring (juce::String (interfacePrefix).length());
    if (digits.isEmpty() || digits.length() > 9 || ! digits.containsOnly ("0123456789"))
        return std::nullopt;

    return digits.getIntValue();
}

juce::String makeModTargetId (const juce::String& routeName, int fieldCode)
{
    const auto word = fieldCode >= 1 && fieldCode <= 5 ? modFieldWords[static_cast<size_t> (fieldCode - 1)] : "tab";
    return juce::String (modPrefix) + routeName.trim() + ":" + word;
}

std::optional<int> parseModTargetField (const juce::String& fieldName)
{
    for (size_t i = 0; i < modFieldWords.size(); ++i)
        if (fieldName == modFieldWords[i])
            return static_cast<int> (i) + 1;

    return std::nullopt;
}

std::optional<ModRouteField> parseModTargetId (const juce::String& id)
{
    if (! id.startsWith (modPrefix))
        return std::nullopt;

    const auto rest = id.substring (juce::String (modPrefix).length());
    const auto colon = rest.lastIndexOfChar (':');
    const auto routeName = (colon >= 0 ? rest.substring (0, colon) : rest).trim();
    const auto fieldWord = (colon >= 0 ? rest.substring (colon + 1) : rest).trim().toLowerCase();

    const auto fieldCode = parseModTargetField (fieldWord);
    const auto routeIndex = modRouteIndex (routeName);

    if (! fieldCode || routeName.isEmpty() || routeIndex < 0)
        return std::nullopt;

    const auto& row = modRouteTable[static_cast<size_t> (routeIndex)];
    const std::array<int, 5> nrpns { row.enableNrpn, row.sourceNrpn, row.destinationNrpn, row.levelNrpn, row.offsetNrpn };
    const auto slot = static_cast<size_t> (*fieldCode - 1);

    if (nrpns[slot] < 0)
        return std::nullopt;

    ModRouteField field;
    field.route = routeName;
    field.fieldCode = *fieldCode;
    field.displayName = routeName + modFieldDisplaySuffixes[slot];
    field.nrpn = nrpns[slot];
    field.rawMinimum = 0;
    field.rawMaximum = *fieldCode == 1 ? juce::jmax (1, row.enableOnValue) : 4095;
    return field;
}

juce::String makeEffectTargetId (int column, int row, int nrpn)
{
    return "__effect:" + juce::String (nrpn) + ":" + juce::String (column) + ":" + juce::String (row);
}

std::optional<EffectTarget> parseEffectTargetId (const juce::String& id)
{
    const juce::String prefix ("__effect:");

    if (! id.startsWith (prefix))
        return std::nullopt;

    juce::StringArray pieces;
    pieces.addTokens (id.substring (prefix.length()), ":", {});
    pieces.trim();
    pieces.removeEmptyStrings();

    if (pieces.size() != 3)
        return std::nullopt;

    int numbers[3] {};

    for (int i = 0; i < 3; ++i)
    {
        // A number the id cannot hold (not decimal digits, or too long) names no cell.
        const auto& piece = pieces[i];
        if (piece.length() > 9 || ! piece.containsOnly ("0123456789"))
            return std::nullopt;

        numbers[i] = piece.getIntValue();
    }

    if (numbers[1] > 5 || numbers[2] > 5)
        return std::nullopt;

    return EffectTarget { numbers[0], numbers[1], numbers[2] };
}
