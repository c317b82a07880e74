/*
 * Tells whether a dump has a use beyond the editor refresh, and words the log line for it.
 */
#include "midi/EditBufferPurposes.h"

bool EditBufferPurposes::hasAnyPurpose() const noexcept
{
    return bassReferenceCapture || fxMapCapture || filterMapCapture || hasReadback() || sysExExport.requested;
}

juce::String describeEditBufferReceived (const EditBufferPurposes& purposes, bool refresh)
{
    juce::String text (refresh ? "REFRESH" : "SYNC");

    // A readback replaces the UI refresh as the main use, while the captures and the export are
    // added to either, so several can follow in one line.
    text << (purposes.hasReadback() ? ": received Program edit buffer; queued Digital Effects parameter readback"
                                    : ": received Program edit buffer; queued mapped OSC/ENV/LFO/S&H UI refresh");

    if (purposes.bassReferenceCapture)
        text << " and bass reference capture";
    if (purposes.fxMapCapture)
        text << " and FX map capture";
    if (purposes.filterMapCapture)
        text << " and filter map capture";
    if (purposes.sysExExport.requested)
        text << " and SysEx export";

    return text + ".\n";
}
