/*
 * Works in a fixed order: case and control characters first, then runs of blanks, and the length
 * cut last on the final text.
 */
#include "MacroLabels.h"

juce::String normaliseMacroLabelText (const juce::String& text)
{
    constexpr int maximumLength = 12;

    auto result = text.toUpperCase().trim().replaceCharacters ("\n\r\t", "   ");

    while (result.contains ("  "))
        result = result.replace ("  ", " ");

    if (result.length() > maximumLength)
        result = result.substring (0, maximumLength).trimEnd();

    return result.isEmpty() ? juce::String ("MACRO") : result;
}
