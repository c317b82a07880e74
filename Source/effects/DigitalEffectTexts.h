#pragma once

#include <juce_core/juce_core.h>

/** The texts of the digital-effect cells as the A6 writes them: values in their own units
    ("242.42s", "41.3K", "OFF", "L23.40"), ranges, and the long names of the short labels. */

/** x with three decimals, trailing zeros and a trailing point removed (3.4, 2, 242.42). */
juce::String formatTrimmedNumber (double x);

/** Seconds: formatTrimmedNumber and "s" (3.4s). */
juce::String formatSecondsText (double seconds);

/** Kilohertz as "513 Hz" up to 1 kHz, else formatTrimmedNumber and "K" (1.06K). */
juce::String formatFrequencyText (double kilohertz);

/** The generic text: 0..100 with one decimal, or a pan as "C", "L 23.4" or "R 23.4". */
juce::String percentOrPanText (double value, bool isPan);

/** True for the DECAY cells that use the room decay table. */
bool isRoomDecayParameter (int algorithm, int nrpn);

/** The value text of a cell of an algorithm (clamped to 0..28) from its label, display value
    and NRPN. */
juce::String digitalEffectValueTextFor (int algorithm, const juce::String& label, double value, int nrpn);

/** The range text of the same cell. */
juce::String digitalEffectRangeTextFor (int algorithm, const juce::String& label, int nrpn);

//==============================================================================
/** The long name of one short word ("PDMIX" is "Pre-delay Mix"); any other word unchanged. */
juce::String expandEffectAbbreviation (const juce::String& word);

/** The long name of a cell label with its side, part and section prefixes ("LRATE" is "Left
    Rate", "2SEMI" "Part 2 Semitone", "CFBLPF" "Chorus Feedback Low Pass Filter"); empty for
    an empty label. */
juce::String effectParameterLongName (const juce::String& label);

/** A screen as the details name it: "PARAM3" is "PG3", anything else trimmed and upper-cased. */
juce::String effectScreenTitle (const juce::String& word);
