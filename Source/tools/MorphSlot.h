#pragma once

#include <juce_core/juce_core.h>

/** What one of the MORPH KNOB's four slots drives. */
struct MorphSlot
{
    enum Kind
    {
        empty = 0,
        editorParameter = 1,
        interfaceNrpn = 2
    };

    int kind = empty;
    juce::String parameterId;
    int nrpn = -1;

    /** A parameter slot needs its id, an NRPN slot its number. */
    bool isAssigned() const noexcept
    {
        return (kind == editorParameter && parameterId.isNotEmpty()) || (kind == interfaceNrpn && nrpn >= 0);
    }
};
