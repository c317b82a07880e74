#pragma once

#include "device/ProgramDumpDecoder.h"

#include <juce_core/juce_core.h>

/** A pending export of the A6's current Program as raw SysEx. */
struct SysExExportRequest
{
    bool requested = false;
    juce::String filePath;
    juce::String kindLabel;
};

/** What a Program edit-buffer dump was asked for besides refreshing the editor, taken all at
    once when the first dump arrives. */
struct EditBufferPurposes
{
    bool bassReferenceCapture = false;
    bool fxMapCapture = false;
    bool filterMapCapture = false;
    /** The digital-effects readback that asked, -1 for none. */
    int readbackId = -1;
    /** The readback progress number current when the dump arrived, -1 without a readback. */
    int readbackNumber = -1;
    SysExExportRequest sysExExport;

    bool hasReadback() const noexcept { return readbackId >= 0; }

    /** True when a capture, an export or a readback waits for the dump. */
    bool hasAnyPurpose() const noexcept;
};

/** A decoded Program edit buffer on its way to the message thread. */
struct ProgramEditBufferMessage
{
    DecodedProgram program;
    juce::MemoryBlock rawDump;
    EditBufferPurposes purposes;
    /** True when the dump answered an edit-buffer request, false when it answered the sync. */
    bool refresh = false;
};

/** An edit buffer that did not decode, for the purposes that can use its raw bytes. */
struct ProgramEditBufferFailureMessage
{
    juce::MemoryBlock rawDump;
    EditBufferPurposes purposes;
};

/** The line queued when an edit buffer decoded: "REFRESH" or "SYNC", the main use and each
    further purpose in a fixed order. */
juce::String describeEditBufferReceived (const EditBufferPurposes& purposes, bool refresh);
