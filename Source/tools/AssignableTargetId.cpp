#include "tools/AssignableTargetId.h"

#include "parameters/ModulationRoutes.h"

#include <array>
#include <limits>

namespace
{
constexpr const char* interfacePrefix = "__interface:";
constexpr const char* modPrefix = "__mod:";
constexpr const char* macroPrefix = "__macro";
constexpr const char* effectPrefix = "__effect:";

// Field words by code 1..5.
constexpr std::array<const char*, 5> modFieldWords { "enable", "source", "destination", "level", "offset" };
constexpr std::array<const char*, 5> modFieldDisplaySuffixes { " ENABLE", " SOURCE", " DESTINATION", " LEVEL", " OFFSET" };
} // namespace

juce::String makeInterfaceTargetId (int nrpn)
{
    return juce::String (interfacePrefix) + juce::String (nrpn);
}

int readTargetIdNumber (const juce::String& text) noexcept
{
    auto p = text.getCharPointer();

    while (juce::CharacterFunctions::isWhitespace (*p))
        ++p;

    auto negative = false;

    if (*p == '+' || *p == '-')
        negative = (p.getAndAdvance() == '-');

    juce::int64 value = 0;
    constexpr juce::int64 limit = static_cast<juce::int64> (std::numeric_limits<int>::max()) + 1;

    while (juce::CharacterFunctions::isDigit (*p))
        value = juce::jmin (limit, value * 10 + static_cast<juce::int64> (p.getAndAdvance() - '0'));

    if (negative)
        return static_cast<int> (-value);

    return static_cast<int> (juce::jmin (value, static_cast<juce::int64> (std::numeric_limits<int>::max())));
}

int parseMacroTargetId (const juce::String& id)
{
    if (! id.startsWith (macroPrefix))
        return -1;

    const auto number = readTargetIdNumber (id.substring (juce::String (macroPrefix).length()));
    return number >= 1 && number <= 8 ? number - 1 : -1;
}

bool isMorphOrMacroTargetId (const juce::String& id)
{
    return id == morphTargetId || parseMacroTargetId (id) >= 0;
}

juce::String makeEffectTargetId (int column, int row, int nrpn)
{
    return juce::String (effectPrefix) + juce::String (nrpn) + ":" + juce::String (column) + ":" + juce::String (row);
}

std::optional<EffectTarget> parseEffectTargetId (const juce::String& id)
{
    if (! id.startsWith (effectPrefix))
        return std::nullopt;

    auto pieces = juce::StringArray::fromTokens (id.substring (juce::String (effectPrefix).length()), ":", {});
    pieces.trim();
    pieces.removeEmptyStrings();

    if (pieces.size() != 3)
        return std::nullopt;

    EffectTarget target { readTargetIdNumber (pieces[0]), readTargetIdNumber (pieces[1]), readTargetIdNumber (pieces[2]) };

    if (target.nrpn < 0 || target.column < 0 || target.row < 0 || target.column > 5 || target.row > 5)
        return std::nullopt;

    return target;
}

std::optional<int> parseInterfaceTargetId (const juce::String& id)
{
    if (! id.startsWith (interfacePrefix))
        return std::nullopt;

    const auto nrpn = readTargetIdNumber (id.substring (juce::String (interfacePrefix).length()));

    if (nrpn < 0)
        return std::nullopt;

    return nrpn;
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
