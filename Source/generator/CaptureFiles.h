#pragma once

#include "device/ProgramDumpDecoder.h"

#include <juce_core/juce_core.h>

#include <vector>

/** What one capture of a Program edit buffer is: where its files go, how its status lines
    and JSON document are labelled, and, for a checklist capture, the step it records. */
struct CaptureKind
{
    juce::File folder;
    juce::String label;              ///< prefix of every status line, e.g. "FX MAP"
    juce::String folderDescription;  ///< the folder in the failure text
    juce::String schema;
    juce::String type;
    juce::String category;
    juce::String fallbackStem;       ///< file-name stem when the Program name gives none
    juce::String filePrefix;         ///< between the time stamp and the name stem; may be empty
    int captureStepIndex = -1;
    juce::String captureStepId;
    juce::String captureStepGroup;
    juce::String captureStepTarget;
    juce::String captureStepInstruction;
    int captureStepNrpn = -1;
};

/** The status text of a capture and whether it counts as saved: its .syx and .json files
    were both written. */
struct CaptureResult
{
    juce::String text;
    bool saved = false;
};

/** The 2048-byte Program image of a Program dump message; empty when the header or size is
    not that of a Program dump. */
std::vector<juce::uint8> unpackProgramDumpMessage (const juce::uint8* bytes, int length);

/** The big-endian 16-bit value whose high byte is at offset: 0..65535 unsigned, or
    -32768..32767 with the high byte read as signed. 0 unless both bytes lie in the image. */
int readUInt16BigEndian (const std::vector<juce::uint8>& image, int offset) noexcept;
int readInt16BigEndian (const std::vector<juce::uint8>& image, int offset) noexcept;

/** A 16-bit value scaled to a 12-bit control value: v (clamped to 0..65535) x 4095 / 65535,
    rounded half away from zero. */
int unsigned16ToRaw4095 (int value) noexcept;

/** The A6's control word scaled to a 12-bit control value: v (clamped to 0..32768) x 4095
    / 32768, rounded half away from zero; 32768 and above give 4095. */
int asicControlToRaw4095 (int value) noexcept;

/** "0x" and the byte in two upper-case hexadecimal digits. */
juce::String byteHexText (int byte);

/** The byte at offset and the 16-bit window starting there, described for a capture: offset,
    relativeOffset (from base) and available, then the byte's fields when it lies in the
    image, and the window's values when the next byte does too. */
juce::var describeByteField (const std::vector<juce::uint8>& image, int offset, int baseOffset);

/** Everything the capture document says besides what it reads from the image and the
    decoded Program. */
struct CaptureDocumentContext
{
    juce::String capturedAt;         ///< ISO 8601 with milliseconds and offset
    juce::String name;
    juce::String appBank;
    int appBankNumber = 0;
    int appProgram = 0;
    juce::String rawSysExFile;
    juce::String unpackedFile;
    int rawByteLength = 0;
    bool savedRaw = false;
    bool savedUnpacked = false;
    bool savedJson = true;
};

/** The JSON document of a capture: the kind's labels and step, the context, the decoded
    values beside the parameter table, and every byte, overlapping 16-bit window and word of
    the image. */
juce::var makeCaptureDocument (const CaptureKind& kind, const CaptureDocumentContext& context,
                               const std::vector<juce::uint8>& image, const DecodedProgram& decoded);

/** The status lines of a written capture: the counts of the document, the checklist step
    when there is one, and the paths of its JSON and SysEx files. */
juce::String captureSavedText (const CaptureKind& kind, const juce::String& name, const juce::var& document,
                               const juce::File& jsonFile, const juce::File& sysExFile);

/** The status lines of a capture whose .syx or .json file could not be written. */
juce::String captureNotSavedText (const CaptureKind& kind, const juce::String& name,
                                  const juce::File& jsonFile, const juce::File& sysExFile);

/** The base name (without extension) in the folder for a capture: the stem itself, or the
    stem with "-2", "-3" ... when a file of the triple already holds that name, so that a
    capture never replaces an earlier one. */
juce::String firstUnusedCaptureBaseName (const juce::File& folder, const juce::String& stem);

/** The three extensions of a capture, in the order they are written. */
inline constexpr const char* captureSysExExtension = ".syx";
inline constexpr const char* captureUnpackedExtension = ".unpacked.bin";
inline constexpr const char* captureJsonExtension = ".json";

/** "%Y%m%d-%H%M%S", the time stamp that leads capture file names. */
juce::String captureFileTimeStamp (const juce::Time& time);

/** A three-digit decimal number, longer when it needs more digits. */
juce::String paddedStepNumber (int number);
