/*
 * Recognises neighbouring rows by id and page group, to decide which share a line and how much
 * space follows them. The pair tests read rows through rowAt and idAt, which accept an index
 * outside the list, so they can be asked about the last row although they also look at i + 1.
 */
#include "pages/PageRows.h"

namespace
{
// Gives null both for an index outside the list and for a null entry, so callers need one check.
const A6ParameterInfo* rowAt (const ParameterRows& rows, int i)
{
    return juce::isPositiveAndBelow (i, static_cast<int> (rows.size())) ? rows[static_cast<size_t> (i)] : nullptr;
}

juce::String idAt (const ParameterRows& rows, int i)
{
    const auto* row = rowAt (rows, i);
    return row != nullptr ? juce::String (row->id) : juce::String();
}
} // namespace

std::optional<int> indexOfRow (const ParameterRows& rows, const juce::String& id)
{
    // Null entries are skipped but still counted, so the result is a position in the full list.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] != nullptr && id == rows[i]->id)
            return static_cast<int> (i);

    return std::nullopt;
}

bool hasRow (const ParameterRows& rows, const juce::String& id)
{
    return indexOfRow (rows, id).has_value();
}

juce::String oscillatorPrefix (int oscillator)
{
    return "osc" + juce::String (oscillator) + ".";
}

bool isCentsFinePair (const ParameterRows& rows, int i, int pageGroup)
{
    const auto* first = rowAt (rows, i);
    const auto* second = rowAt (rows, i + 1);

    return first != nullptr && second != nullptr && first->pageGroup == pageGroup && second->pageGroup == pageGroup
        && juce::String (first->id).endsWith (".cents") && juce::String (second->id).endsWith (".fine");
}

bool isSideBySidePair (const ParameterRows& rows, int i, int pageGroup)
{
    if (isCentsFinePair (rows, i, pageGroup))
        return true;

    const auto first = idAt (rows, i);
    const auto second = idAt (rows, i + 1);

    // Unlike the other pairs, this one is matched by id alone, whatever the page group.
    for (const auto oscillator : { 1, 2 })
    {
        const auto prefix = oscillatorPrefix (oscillator);

        if (first == prefix + "pwm" && second == prefix + "env1level")
            return true;
    }

    if (pageGroup != pagePreFilterMix)
        return false;

    // Pairs "prefilter.osc1" with "prefilter.subosc1"; the order matters, so the reverse is no
    // pair.
    for (const auto* source : { "osc1", "osc2" })
        if (first == juce::String ("prefilter.") + source && second == juce::String ("prefilter.sub") + source)
            return true;

    return first == "prefilter.ringmod" && second == "prefilter.noiseext";
}

int rowGapAfter (const ParameterRows& rows, int i, int pageGroup)
{
    const auto oscillatorGroup = pageGroup == pageOsc1 || pageGroup == pageOsc2;

    // The page group doubles as the oscillator number: group 2 looks for "osc2.semitone" and then
    // for a cents-fine pair at i + 1.
    if (oscillatorGroup && idAt (rows, i) == oscillatorPrefix (pageGroup) + "semitone" && isCentsFinePair (rows, i + 1, pageGroup))
        return 0;

    return 5;
}

int headerGapBelow (const juce::String& title, int oscillator)
{
    if (title == "OSC " + juce::String (oscillator) + " TUNING" || title.startsWith ("ENV 1 TO OSC"))
        return 0;

    return 6;
}
