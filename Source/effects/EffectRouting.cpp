/*
 * Answers questions about an algorithm's routing from its name, its number or the texts of its
 * CONFIG column. The functions are independent of each other and keep no state. The two row
 * searches take the column as a snapshot and differ in how strictly they compare names.
 */
#include "effects/EffectRouting.h"

#include "effects/DigitalEffectLabels.h"

juce::String effectRoutingConfigurationOf (const juce::String& algorithmName)
{
    struct Group
    {
        const char* configuration;
        std::initializer_list<const char*> names;
    };

    // The name has to match as a whole, apart from case. Any name not listed here falls through to
    // "Single", so a new algorithm with another routing needs an entry.
    static const Group groups[] {
        { "Stereo", { "Stereo Room", "Stereo Chorus/Flanger", "Quad Chorus", "Quad Pitch Shifter" } },
        { "Parallel", { "Room + Hall", "Room + Plate", "Plate + Hall", "Room + Delay", "Room + Chorus", "Room + Flange" } },
        { "Dual Mono", { "Chorus:Chorus", "Delay:Delay" } },
        { "Multi Chain", { "Lezlie > Room", "Delay > Room", "Chorus > Room", "Room > Flange", "Room > Delay" } },
        { "Triple Chain", { "Flange > Delay > Room" } },
    };

    for (const auto& group : groups)
        for (const auto* name : group.names)
            if (algorithmName.equalsIgnoreCase (name))
                return group.configuration;

    return "Single";
}

bool isParallelEffectAlgorithm (int algorithm) noexcept
{
    return (algorithm >= 8 && algorithm <= 10) || (algorithm >= 25 && algorithm <= 27);
}

juce::StringArray splitRouteText (const juce::String& text, const juce::String& separator)
{
    juce::StringArray parts;
    auto rest = text;

    // Only a chain is cut at the slash: "A > B / C" split at ">" gives "A" and "B", while "A / B"
    // keeps both sides for a split at "/".
    if (rest.contains (">"))
    {
        if (rest.contains ("/"))
            rest = rest.upToFirstOccurrenceOf ("/", false, false);

        rest = rest.trim();
    }

    // An empty separator would be found at position 0 again and again without using up any text,
    // so the loop below must not see it.
    if (separator.isEmpty())
        return rest.trim().isEmpty() ? parts : juce::StringArray (rest.trim());

    while (rest.isNotEmpty())
    {
        const auto at = rest.indexOf (separator);

        if (at < 0)
        {
            if (rest.trim().isNotEmpty())
                parts.add (rest.trim());

            break;
        }

        if (const auto part = rest.substring (0, at).trim(); part.isNotEmpty())
            parts.add (part);

        rest = rest.substring (at + separator.length());
    }

    return parts;
}

DigitalEffectConfigRowMatch findEffectConfigRow (const EffectConfigColumn& column, const juce::StringArray& names, int n)
{
    auto count = 0;

    for (size_t row = 0; row < column.labels.size(); ++row)
    {
        const auto label = column.labels[row].trim();

        if (isEmptyEffectLabel (label))
            continue;

        auto matches = false;

        for (const auto& rawName : names)
        {
            const auto name = rawName.trim();

            // The empty string is contained in any label, so a blank name is kept out of the last
            // test.
            if (label.equalsIgnoreCase (name) || (name.equalsIgnoreCase ("SEND") && labelContainsSend (label))
                || (name.isNotEmpty() && label.contains (name)))
            {
                matches = true;
                break;
            }
        }

        // The count rises only on a matching row and is compared before it rises: for n = 1 the
        // first match compares 0 and is passed over, the second compares 1 and is returned.
        if (matches && count++ == n)
            return { label, juce::roundToInt (column.values[row]), true };
    }

    return {};
}

int effectConfigValue (const EffectConfigColumn& column, const juce::StringArray& names, bool sum)
{
    auto total = 0;
    auto any = false;

    for (size_t row = 0; row < column.labels.size(); ++row)
    {
        const auto label = column.labels[row].trim();

        for (const auto& rawName : names)
        {
            const auto name = rawName.trim();

            if (label.equalsIgnoreCase (name) || (name == "SEND" && label.contains ("SEND"))
                || (name == "OUT" && label.containsIgnoreCase ("OUT")) || (name.isNotEmpty() && label.containsIgnoreCase (name)))
            {
                const auto value = juce::roundToInt (column.values[row]);

                if (! sum)
                    return value;

                total += value;
                any = true;
                // Leaving the name loop counts a row once even if several names fit it. Two OUT
                // rows at 40 and 60 give 100 with sum, and 40 without.
                break;
            }
        }
    }

    return any ? total : 0;
}
