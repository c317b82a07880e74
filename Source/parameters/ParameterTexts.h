#pragma once

#include "parameters/A6ParameterInfo.h"

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

/** One named choice of a parameter that is continuous on the wire: the raw position at
    which the A6 shows the label. */
struct NamedChoice
{
    int32_t raw;
    const char* label;
};

/** The position in a choice list whose raw position lies nearest a raw value. The raw value
    is not clamped; on equal distance the earlier (lower) entry wins. 0 for an empty list. */
int nearestChoiceIndex (int raw, const NamedChoice* choices, size_t count) noexcept;

/** The label of the choice whose raw position lies nearest a raw value. */
template <size_t N>
juce::String nearestChoiceLabel (int raw, const NamedChoice (&choices)[N])
{
    return choices[nearestChoiceIndex (raw, choices, N)].label;
}

/** The curve names of the envelope shapes and curve selectors, at their raw positions
    (LINEAR, EXP 1..3, LOG 1..3, S-CURVE 1..2). */
extern const NamedChoice curveShapeChoices[9];

/** The trigger types of the LFOs, S&H, envelopes and arpeggiator, at their raw positions. */
extern const NamedChoice triggerTypeChoices[6];

/** The index 0..50 of the nearest entry of the LFO and S&H period-size table. */
int nearestPeriodSizeIndex (int raw) noexcept;

/** 1, 2 or 3 for ids beginning "env1.", "env2." or "env3." (case-sensitive), else 0. */
int envelopeIndexOfId (const juce::String& id);

/** A value written with a fixed number of decimals; a value that rounds to zero is written
    without a minus sign. */
juce::String fixedDecimalText (double value, int decimals);

//==============================================================================
/** The named value of the parameters that name a discrete choice on a continuous NRPN
    (sources, shapes, clocks, trigger types, loop points, key names, envelope times and
    levels); empty for all others. */
juce::String specialParameterValueText (const A6ParameterInfo& info, int raw);

/** The text of an envelope time, level or tracking key ("delaytime", "sustainlevel" ...);
    empty for other keys. */
juce::String envelopeValueText (const A6ParameterInfo& info, const juce::String& key, int raw);

/** The display value of a raw value computed from the parameter's record alone (without the
    measured tempo, filter frequency and arpeggiator curves a live control applies). */
double parameterDisplayValue (const A6ParameterInfo& info, int raw);

/** The midpoint of a linear row's display range when the raw value is the middle raw value
    (or one of the two middle values) and the display value lies within two display steps of
    that midpoint, so that a centred knob reads the centre and not one step to either side of
    it; otherwise the display value unchanged. */
double snapDisplayValueToCentre (const A6ParameterInfo& info, int raw, double display);

/** The value text by control kind: OFF/ON, the option label, PRESS, or the display value. */
juce::String genericParameterValueText (const A6ParameterInfo& info, int raw);

/** The value text every caller shows, in upper case: the named value when there is one, else
    the live control's text (controlText, empty when there is no control), else the generic
    text. */
juce::String composeParameterValueText (const A6ParameterInfo& info, int raw, const juce::String& controlText);

/** "RAW VALUE: " and the raw value, with its percentage of a non-empty range in parentheses. */
juce::String rawValueText (int raw, int rawMinimum, int rawMaximum);

/** One end of the RANGE line for a display value. */
juce::String rangeValueText (const A6ParameterInfo& info, double displayValue);

/** "NRPN " and the number, "NOT WIRED", or the three NRPNs of the post-filter sources. */
juce::String parameterNrpnText (const A6ParameterInfo& info);

/** The raw values of a parameter's states ("OFF=0 / ON=4095", "Off=0 / Pos=1 / Neg=2");
    empty when it has none. */
juce::String parameterOptionsText (const A6ParameterInfo& info);

/** The short name of a parameter: the name without its section prefix, tagged "F1", "F2",
    "OSC1" or "OSC2" for filter and oscillator parameters. */
juce::String shortParameterLabel (const A6ParameterInfo& info);

/** The name with a leading section prefix ("OSC 1 ", "ENV2 " ...) removed, trimmed. */
juce::String stripSectionPrefix (const juce::String& name);

/** The names of the set bits of a three-bit output route ("MAIN + DFX2"); "OFF" for none or
    a negative value. */
juce::String outputRouteText (int routeBits);
