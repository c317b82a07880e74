/*
 * Compares and rewrites effect cell labels, for the most part in a normalised form that ignores
 * case, blanks and hyphens.
 */
#include "effects/DigitalEffectLabels.h"

#include "editor/SharedHelpers.h"

juce::String normalizeEffectLabel (const juce::String& label)
{
    return label.trim().toUpperCase().removeCharacters (" -");
}

juce::String expandEffectLabel (const juce::String& label, int algorithm)
{
    if (algorithm != 0 && algorithm != 1)
        return label;

    const auto normalized = normalizeEffectLabel (label);

    if (normalized == "PDTIME")  return "PRE-DELAY";
    if (normalized == "LDAMP")   return "LOW DAMP";
    if (normalized == "HDAMP")   return "HI DAMP";
    if (normalized == "RELEAS")  return "RELEASE";

    if (algorithm == 1 && normalized == "ELEVEL")
        return "LEVEL";

    return label;
}

bool isEmptyEffectLabel (const juce::String& label)
{
    // Normalising here would strip the hyphens and make a label of five of them count as empty
    // too.
    const auto trimmed = label.trim();
    return trimmed.isEmpty() || isOneOf (trimmed, { "-", "--", "---", "----" }) || trimmed.equalsIgnoreCase ("OFF");
}

bool isPanLabel (const juce::String& label)
{
    // Normalising first lets "1 Pan" match "1PAN".
    return isOneOf (normalizeEffectLabel (label), { "PAN", "1PAN", "2PAN", "3PAN", "4PAN", "5PAN" });
}

bool labelContainsSend (const juce::String& label)
{
    return label.trim().toUpperCase().contains ("SEND");
}
