#pragma once

#include <juce_core/juce_core.h>

/** The editor page and section an interface NRPN belongs to, for the PAGE and SECTION lines
    of the details. */
struct InterfacePageAndSection
{
    juce::String page;
    juce::String section;
};

// Interface NRPNs are A6 values without a row in the parameter table, addressed by a display
// name and an NRPN. Names are compared trimmed and in upper case unless a function says
// otherwise; NRPNs are compared exactly.

/** True for the arpeggiator trigger values (NRPN 911..916, or names beginning "ARP TRIGGER "
    and "ARP RE-TRIGGER", but not "ARP TRIGGER ENABLE"). */
bool isArpTriggerInterface (const juce::String& name, int nrpn);

/** The page and section of an interface NRPN; INTERFACE / OPERATIONAL CONTROL when no rule
    places it. */
InterfacePageAndSection interfacePageAndSection (const juce::String& name, int nrpn);

/** The named value of an interface NRPN (ON/OFF, a trigger type, a source, a noise colour ...),
    or empty when it has none. */
juce::String interfaceValueText (const juce::String& name, int nrpn, int raw);

/** True when the value is a percent or pan amount (voice mix level and pan, analog distortion
    send and output, and NRPN 3604..3631). */
bool isPercentInterface (const juce::String& name, int nrpn);

/** True for the name of a route's level or offset field ("OSC1 MOD1 LEVEL" ...). */
bool isModLevelOrOffsetName (const juce::String& name);

/** True when the value is an off/on switch. upperName is the name in upper case. */
bool isToggleInterface (const juce::String& upperName, int nrpn, int rawMinimum, int rawMaximum);

/** The value text of any interface value within its raw range, or empty. */
juce::String interfaceFieldValueText (const juce::String& name, int nrpn, int value, int rawMinimum, int rawMaximum);

/** The RANGE text of an interface value. */
juce::String interfaceRangeText (const juce::String& name, int nrpn, int rawMinimum, int rawMaximum);
