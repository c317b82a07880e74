#pragma once

#include <juce_core/juce_core.h>

/** A macro caption as it fits under a knob: upper case, trimmed, line breaks and tabs read
    as blanks, runs of blanks read as one, at most 12 characters (trailing blanks of the cut
    dropped); "MACRO" when nothing is left. */
juce::String normaliseMacroLabelText (const juce::String& text);
