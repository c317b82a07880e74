#pragma once

#include <juce_core/juce_core.h>

/** The long help of one parameter or digital-effects family: constant ASCII texts, any of
    which may be null or empty. */
struct ParameterHelpEntry
{
    const char* id;            ///< the key the entry is found by
    const char* title;         ///< the parameter's long name
    const char* description;
    const char* tips;
    const char* details;       ///< the expanded help: two paragraphs
};

/** The help entry of a parameter id, interface help key or digital-effects cell id, or
    nullptr when there is none. The entry lives for the whole run. */
const ParameterHelpEntry* findParameterHelp (const juce::String& id);
