#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

/** One editor parameter a generation sets: kind 1 is a display value, 0 a raw value. */
struct GeneratedParameterEdit
{
    juce::String parameterId;
    int kind = 1;
    double value = 0.0;

    bool operator== (const GeneratedParameterEdit& other) const noexcept
    {
        return parameterId == other.parameterId && kind == other.kind && value == other.value;
    }
};

/** One interface NRPN a generation sets; also an entry of the list sent to the A6. */
struct GeneratedNrpnEdit
{
    juce::String label;
    int nrpn = 0;
    int value = 0;

    bool operator== (const GeneratedNrpnEdit& other) const noexcept
    {
        return label == other.label && nrpn == other.nrpn && value == other.value;
    }
};

/** The two ordered edit lists of a generation. Setting a key already in a list replaces its
    value in place, so the order of first insertion is the order of applying and sending. */
struct GeneratedEditLists
{
    std::vector<GeneratedParameterEdit> parameterEdits;
    std::vector<GeneratedNrpnEdit> interfaceEdits;

    void setParameterEdit (const juce::String& parameterId, int kind, double value);
    void setDisplayEdit (const juce::String& parameterId, double value) { setParameterEdit (parameterId, 1, value); }
    void setRawEdit (const juce::String& parameterId, double value) { setParameterEdit (parameterId, 0, value); }
    void setInterfaceEdit (const juce::String& label, int nrpn, int value);

    /** The edit of a parameter id, or null. */
    const GeneratedParameterEdit* findParameterEdit (const juce::String& parameterId) const noexcept;
    /** The edit of an NRPN, or null. */
    const GeneratedNrpnEdit* findInterfaceEdit (int nrpn) const noexcept;
};

/** Writes the edits of one modulation route: ENABLE ON, SOURCE, DESTINATION (when the route has
    one), LEVEL and OFFSET. An unknown route writes nothing. */
void setModRouteEdits (GeneratedEditLists& lists, const juce::String& routeName, int sourceCategory, int sourceIndex,
                       int destinationIndex, double level, double offset);

/** Resets the trigger, loop and tracking fields of envelope 1, 2 or 3 to their plain values. */
void setEnvelopeResetEdits (GeneratedEditLists& lists, int envelope);

/** Scale the levels down so their positive sum is the limit, when it exceeds it, and add the
    note "<label> gain scaled from <sum> to <limit>". */
void scalePreFilterGains (const std::array<double*, 6>& levels, double limit, const juce::String& label, juce::StringArray& notes);
void scalePostFilterGains (const std::array<double*, 5>& levels, double limit, const juce::String& label, juce::StringArray& notes);
