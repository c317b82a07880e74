#pragma once

#include "parameters/A6ParameterInfo.h"

#include <juce_core/juce_core.h>

/** What last changed the value the PARAMETER DETAILS page shows. */
enum ParameterChangeSource : int
{
    changeSourceEditor = 0,
    changeSourceA6Midi = 1,
    changeSourceMacro = 2,
    changeSourceMorph = 3
};

/** The name shown after "CURRENT CONTROL: ": "EDITOR", "A6/MIDI", "MACRO" or "MORPH"; any
    other value counts as "EDITOR". */
juce::String parameterChangeSourceName (int changeSource);

/** The text the details page shows before anything has been selected. */
juce::String defaultParameterDetailsText();

/** The SECTION line of a parameter: the envelope, LFO or S&H with the part of it the
    parameter belongs to ("ENV 3 (AMP) / LOOP", "LFO 1 / SYNC"), else the row's section. */
juce::String parameterSectionText (const A6ParameterInfo& info);

/** What the details texts need besides the value itself. */
struct ParameterDetailsContext
{
    /** The diagnostic form: control kind, mapping, copy/paste and id in place of the change
        source and modulation lines. */
    bool diagnosticMode = false;
    /** A ParameterChangeSource. */
    int changeSource = changeSourceEditor;
    /** Whether any modulation route can act on the value (MOD CAPABLE). */
    bool modCapable = false;
    /** The routes acting on it now (MOD SET), "NONE" when none. */
    juce::String modulationSet { "NONE" };
};

/** The details text of a parameter at a raw value, sectioned under upper-case headings.
    valueText is the VALUE line as every caller shows it (upper case). */
juce::String parameterInfoText (const A6ParameterInfo& info, int raw, const juce::String& valueText,
                                const ParameterDetailsContext& context);

/** The details text of an interface value (an A6 value addressed by a bare NRPN, a route
    field or a digital-effects cell). The value is shown clamped to minimum..maximum; an
    empty valueText is replaced by the value's named text. A negative NRPN is "NOT WIRED". */
juce::String interfaceInfoText (const juce::String& name, int nrpn, int value, int minimum, int maximum,
                                const juce::String& valueText, const ParameterDetailsContext& context);

/** The value clamped to minimum..maximum as the details show it: below the minimum gives
    the minimum, else above the maximum gives the maximum (also when the range is reversed). */
int clampInterfaceValue (int value, int minimum, int maximum) noexcept;
