#pragma once

#include <juce_core/juce_core.h>

/** What one of the MORPH KNOB's four slots drives, with its two endpoints. */
struct MorphSlot
{
    enum Kind
    {
        empty = 0,
        editorParameter = 1,
        interfaceNrpn = 2
    };

    int kind = empty;
    juce::String parameterId;     ///< kind 1
    juce::String interfaceName;   ///< kind 2
    int nrpn = -1;                ///< kind 2
    bool panDisplay = false;      ///< kind 2: values shown as pan positions
    int lowRaw = 0, highRaw = 0, currentRaw = 0;

    /** A parameter slot needs its id, an NRPN slot its number. */
    bool isAssigned() const noexcept
    {
        return (kind == editorParameter && parameterId.isNotEmpty()) || (kind == interfaceNrpn && nrpn >= 0);
    }
};
