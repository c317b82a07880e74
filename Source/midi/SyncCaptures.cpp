/*
 * Builds the JSON descriptions that accompany captured programs: one object for a single program's
 * unpacked image, and a manifest for a whole bank. Nothing is written to disk here; the functions
 * only name the files and report the flags and lengths they are given. Words are read from the
 * image through describeImageWord, which returns a void var outside the image, and callers leave
 * such words out, so a short image gives shorter lists.
 */
#include "midi/SyncCaptures.h"

#include "generator/CaptureFiles.h"

#include <array>

namespace
{
// A name to report and the index from which appendChartCandidate derives the word's place in the
// image.
struct ChartCandidate
{
    const char* name;
    int parameterIndex;
};

// Words of the A6's parameter chart whose meaning is still being checked against the panel.
constexpr std::array<ChartCandidate, 20> chartCandidates { {
    { "OSC_1 BUTTON_SIN", 297 }, { "OSC_1 BUTTON_TRI", 298 }, { "OSC_1 BUTTON_SAW", 299 }, { "OSC_1 BUTTON_SQR", 300 },
    { "OSC_1 POT_SIN", 301 }, { "OSC_1 POT_TRI", 302 }, { "OSC_1 POT_SAW", 303 }, { "OSC_1 POT_SQR", 304 },
    { "PRE_FILT OSC1LEVEL", 399 }, { "PRE_FILT OSC2LEVEL", 400 }, { "PRE_FILT SUBOSC1LEVEL", 401 },
    { "PRE_FILT SUBOSC2LEVEL", 402 }, { "PRE_FILT RINGMODLEVEL", 403 }, { "PRE_FILT NOISEEXTLEVEL", 404 },
    { "PRE_FILT NOISE_POT", 406 }, { "PRE_FILT OSC1_POT", 407 }, { "PRE_FILT OSC1SUB_POT", 408 },
    { "PRE_FILT OSC2_POT", 409 }, { "PRE_FILT OSC2SUB_POT", 410 }, { "PRE_FILT RINGMOD_POT", 411 },
} };

constexpr int firstControlWord = 18, lastControlWord = 104;
constexpr int firstSwitchByte = 108, lastSwitchByte = 115;
// Byte offset of chart index 0; each index takes two bytes, so index 297 is read at 398 + 594 =
// 992.
constexpr int chartBase = 398;
} // namespace

juce::var describeImageWord (const std::vector<juce::uint8>& image, int offset)
{
    // Both bytes of the word must lie inside the image, so the last usable offset is size - 2. The
    // sign is tested first because a negative offset would turn huge in the cast.
    if (offset < 0 || static_cast<size_t> (offset) + 1 >= image.size())
        return {};

    const auto value = readUInt16BigEndian (image, offset);
    juce::DynamicObject::Ptr word (new juce::DynamicObject());
    word->setProperty ("offset", offset);
    word->setProperty ("unsigned", value);
    word->setProperty ("signed", readInt16BigEndian (image, offset));
    // Based on the unsigned value, so 16384 gives 50 and words above 32768 give more than 100.
    word->setProperty ("percentOf32768", static_cast<double> (value) * 100.0 / 32768.0);
    // The var shares ownership of the reference-counted object, which therefore outlives the local
    // pointer.
    return word.get();
}

void appendChartCandidate (juce::Array<juce::var>& candidates, const std::vector<juce::uint8>& image,
                           const juce::String& name, int parameterIndex)
{
    const auto word = describeImageWord (image, chartBase + 2 * parameterIndex);

    // Null when the word lies outside the image; the candidate is then omitted.
    if (auto* object = word.getDynamicObject())
    {
        // word refers to the object rather than holding a copy, so the properties set here are
        // part of what is added below.
        object->setProperty ("name", name);
        object->setProperty ("parameterIndex", parameterIndex);
        candidates.add (word);
    }
}

bool isStoredProgramDumpForCapture (const juce::MemoryBlock& dump)
{
    const auto size = dump.getSize();
    // The size test comes first because it guards the reads at 5 and size - 1. The casts matter
    // where char is signed: 0xF0 would otherwise compare as a negative number.
    return size >= 10 && static_cast<juce::uint8> (dump[0]) == 0xF0 && static_cast<juce::uint8> (dump[5]) == 0x00
        && static_cast<juce::uint8> (dump[size - 1]) == 0xF7;
}

juce::String syncCaptureProgramStem (int program)
{
    // The capture and the manifest both build their file names from this stem, so a change here
    // keeps the two in step but also renames the files they refer to.
    return "program-" + paddedStepNumber (program);
}

juce::var makeSyncProgramCapture (int bankNumber, const juce::String& bankName, int program, const juce::String& name,
                                  int rawByteLength, const std::vector<juce::uint8>& image)
{
    const auto stem = syncCaptureProgramStem (program);
    juce::DynamicObject::Ptr capture (new juce::DynamicObject());
    capture->setProperty ("schema", "a6.program-capture.v1");
    capture->setProperty ("bankNumber", bankNumber);
    capture->setProperty ("bankName", bankName);
    capture->setProperty ("program", program);
    capture->setProperty ("name", name);
    capture->setProperty ("rawSysExFile", stem + captureSysExExtension);
    capture->setProperty ("unpackedFile", stem + captureUnpackedExtension);
    capture->setProperty ("rawByteLength", rawByteLength);
    capture->setProperty ("unpackedByteLength", static_cast<int> (image.size()));

    juce::Array<juce::var> controlWords, switchBytes, candidates;

    // Visits even offsets 18 to 104, at most 44 words.
    for (int offset = firstControlWord; offset <= lastControlWord; offset += 2)
        if (const auto word = describeImageWord (image, offset); ! word.isVoid())
            controlWords.add (word);

    // Both range ends are inclusive, giving at most eight bytes; the size test ends the loop early
    // on a short image.
    for (int offset = firstSwitchByte; offset <= lastSwitchByte && static_cast<size_t> (offset) < image.size(); ++offset)
    {
        const int byte = image[static_cast<size_t> (offset)];
        juce::DynamicObject::Ptr entry (new juce::DynamicObject());
        entry->setProperty ("offset", offset);
        entry->setProperty ("unsigned", byte);
        entry->setProperty ("hex", byteHexText (byte));
        switchBytes.add (entry.get());
    }

    for (const auto& candidate : chartCandidates)
        appendChartCandidate (candidates, image, candidate.name, candidate.parameterIndex);

    // Set only after the loops, since setProperty stores a copy of the array and later additions
    // would not reach it.
    capture->setProperty ("actualAsicControlValues", controlWords);
    capture->setProperty ("actualAsicSwitchBytes", switchBytes);
    capture->setProperty ("chartCandidates", candidates);
    return capture.get();
}

juce::var makeSyncCaptureManifest (const juce::String& capturedAt, int bankNumber, const juce::String& bankName,
                                   const std::vector<SyncCaptureSlot>& slots)
{
    juce::Array<juce::var> entries;
    int savedPrograms = 0;

    for (const auto& slot : slots)
    {
        const auto stem = syncCaptureProgramStem (slot.program);
        juce::DynamicObject::Ptr entry (new juce::DynamicObject());
        entry->setProperty ("program", slot.program);
        entry->setProperty ("name", slot.name);
        // File names are listed whether or not the file was saved; the three flags below tell
        // which exist.
        entry->setProperty ("rawSysExFile", stem + captureSysExExtension);
        entry->setProperty ("unpackedFile", stem + captureUnpackedExtension);
        entry->setProperty ("jsonFile", stem + captureJsonExtension);
        entry->setProperty ("savedRaw", slot.savedRaw);
        entry->setProperty ("savedUnpacked", slot.savedUnpacked);
        entry->setProperty ("savedJson", slot.savedJson);
        entries.add (entry.get());
        // A program counts only when all three of its files were saved; raw and unpacked without
        // JSON adds 0.
        savedPrograms += slot.savedRaw && slot.savedUnpacked && slot.savedJson ? 1 : 0;
    }

    juce::DynamicObject::Ptr manifest (new juce::DynamicObject());
    manifest->setProperty ("schema", "a6.sync-capture.v1");
    manifest->setProperty ("capturedAt", capturedAt);
    manifest->setProperty ("bankNumber", bankNumber);
    manifest->setProperty ("bankName", bankName);
    manifest->setProperty ("savedPrograms", savedPrograms);
    manifest->setProperty ("slots", entries);
    return manifest.get();
}
