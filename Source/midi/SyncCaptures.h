#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** The big-endian word at offset: offset, unsigned, signed and percentOf32768; void when
    offset + 1 lies outside the image. */
juce::var describeImageWord (const std::vector<juce::uint8>& image, int offset);

/** Appends the word at 398 + 2 x parameterIndex followed by its chart name and index, when
    that word lies inside the image. */
void appendChartCandidate (juce::Array<juce::var>& candidates, const std::vector<juce::uint8>& image,
                           const juce::String& name, int parameterIndex);

/** True for a dump the sync capture unpacks: at least 10 bytes, F0 first, F7 last and 00 (a
    stored Program) as its sixth byte. */
bool isStoredProgramDumpForCapture (const juce::MemoryBlock& dump);

/** The file-name part of a received Program: "program-" and the program in three digits. */
juce::String syncCaptureProgramStem (int program);

/** The JSON description of one received Program of a synced bank. */
juce::var makeSyncProgramCapture (int bankNumber, const juce::String& bankName, int program, const juce::String& name,
                                  int rawByteLength, const std::vector<juce::uint8>& image);

/** One manifest entry: the Program, its files and whether each was written. */
struct SyncCaptureSlot
{
    int program = 0;
    juce::String name;
    bool savedRaw = false;
    bool savedUnpacked = false;
    bool savedJson = false;
};

/** The manifest of one sync capture folder. */
juce::var makeSyncCaptureManifest (const juce::String& capturedAt, int bankNumber, const juce::String& bankName,
                                   const std::vector<SyncCaptureSlot>& slots);
