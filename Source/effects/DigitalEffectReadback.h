#pragma once

#include "device/ProgramDumpDecoder.h"
#include "effects/DigitalEffectTable.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

/** The algorithm whose stored bytes a decoded Program dump carries: its first NRPN 3603 value
    on the 29 algorithms, -1 when it has none. */
int decodedEffectAlgorithm (const DecodedProgram& program);

/** Entry index of an algorithm's parameter list: the parameter stored in digital-effect byte
    index of the Program image. None outside 0..28 or beyond the list. Built once, from any
    thread. */
std::optional<DigitalEffectParameterMapping> digitalEffectMappingAt (int algorithm, int index);

/** The grid's 12-bit value for a stored effect byte of the parameter (label, nrpn) of an
    algorithm: the scale's conversion with the values captured on the A6 in place of it where
    they differ; none when the scale cannot convert the byte. */
std::optional<int> storedEffectByteToGridRaw (int algorithm, const juce::String& label, int nrpn, int storedByte);

/** One grid cell of a readback check: where its value came from and what the editor shows. */
struct ReadbackCheckRecord
{
    juce::String screen;
    int row = 0;
    int column = 0;
    juce::String parameter;
    int nrpn = -1;
    juce::String sourceKind { "missing" };   ///< "stored-byte", "raw-4095" or "missing"
    int storedSlot = -1;
    int sourceValue = -1;
    juce::String curveFamily;
    int expandedRaw = -1;
    int editorRaw = 0;
    juce::String editorDisplay;
};

/** Everything one set of readback check files holds. */
struct ReadbackCheck
{
    int algorithm = 0;
    juce::String bankName;
    int bankNumber = 0;
    int program = 0;
    juce::String patchName;
    juce::Time time;
    std::vector<ReadbackCheckRecord> records;
    juce::MemoryBlock rawDump;        ///< the dump as received, F0 .. F7
    juce::MemoryBlock unpackedImage;  ///< empty when the dump could not be unpacked
};

/** "large-hall", "hall-reverb", else the name in lower case letters and digits only. */
juce::String readbackCheckSlug (int algorithm);

/** The algorithm's folder under <documents>/A6DisplayMapperRuns. */
juce::File readbackCheckFolder (const juce::File& documents, int algorithm);

/** The check document on one line (schema "a6.digital-effects-readback-check.v1"). */
juce::String readbackCheckJson (const ReadbackCheck& check, const juce::String& rawSysExFile, const juce::String& unpackedFile);

/** The check table, header first, CR LF line ends. */
juce::String readbackCheckCsv (const ReadbackCheck& check);

/** Writes the JSON, CSV, SysEx and unpacked files with their "latest-" copies, each through a
    temporary file, stopping at the first failure; returns the report for the status log. */
juce::String writeReadbackCheckFiles (const juce::File& documents, const ReadbackCheck& check);
