#pragma once

#include <juce_core/juce_core.h>

/** The comparison form of a cell label: trimmed, upper case, without blanks and '-'
    ("OUT L" is "OUTL", "PRE-DELAY" is "PREDELAY"). */
juce::String normalizeEffectLabel (const juce::String& label);

/** The label a cell shows: Large Hall and Hall Reverb spell a few labels out ("PDTIME" reads
    "PRE-DELAY", "LDAMP" "LOW DAMP", "HDAMP" "HI DAMP", "RELEAS" "RELEASE", and Hall Reverb's
    "ELEVEL" "LEVEL"); every other label stays as passed. */
juce::String expandEffectLabel (const juce::String& label, int algorithm);

/** True for a label that marks a cell without a parameter: blank, "-" .. "----" or "OFF". */
bool isEmptyEffectLabel (const juce::String& label);

/** True for a pan parameter: "PAN" or "1PAN".."5PAN". Pans run -100..100. */
bool isPanLabel (const juce::String& label);

/** True when the label, trimmed and upper-cased, contains "SEND". */
bool labelContainsSend (const juce::String& label);
