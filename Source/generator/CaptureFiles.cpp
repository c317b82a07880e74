/*
 * Turns an unpacked Program image and its decoded values into the JSON document of a capture, and
 * supplies the status text and file names that go with it. makeCaptureDocument joins two views:
 * the decoder's values, matched to the A6 parameter table by id, and the image itself, read as
 * bytes and big-endian 16-bit windows. The window readers return 0 outside the image, so code that
 * must tell a missing byte from a zero checks the range first. captureSavedText counts arrays in
 * the finished document, so the document has to be built before it.
 */
#include "generator/CaptureFiles.h"

#include "device/A6SysEx.h"
#include "parameters/A6ParameterTable.h"

#include <cmath>
#include <set>

namespace
{
bool byteAvailable (const std::vector<juce::uint8>& image, int offset) noexcept
{
    // The sign test comes first because a negative offset cast to size_t would become a huge
    // index.
    return offset >= 0 && static_cast<size_t> (offset) < image.size();
}

bool windowAvailable (const std::vector<juce::uint8>& image, int offset) noexcept
{
    // Both bytes of the window must exist. Adding 1 to the offset, rather than taking 1 from the
    // size, keeps the test right for an empty image, where size() - 1 would wrap round to the
    // largest size_t.
    return offset >= 0 && static_cast<size_t> (offset) + 1 < image.size();
}

/** Numbers in documents are written as the JSON writer takes them: 32-bit integers. */
juce::var number (int value)
{
    return juce::var (value);
}

/** The five values of a 16-bit window: offset, unsigned, signed and the two 12-bit scalings. */
juce::DynamicObject::Ptr describeWindow (const std::vector<juce::uint8>& image, int offset)
{
    // The unsigned reading feeds both scalings. A window of FF 38 is 65336 unsigned and -200
    // signed, and its ASIC scaling is 4095, because that scale tops out at 32768. An offset
    // without a full window would give zeros here, so the callers stop their loops one byte before
    // the end.
    const auto value = readUInt16BigEndian (image, offset);
    juce::DynamicObject::Ptr entry (new juce::DynamicObject());
    entry->setProperty ("offset", number (offset));
    entry->setProperty ("unsigned", number (value));
    entry->setProperty ("signed", number (readInt16BigEndian (image, offset)));
    entry->setProperty ("raw4095FromUnsigned16", number (unsigned16ToRaw4095 (value)));
    entry->setProperty ("raw4095FromAsicControl", number (asicControlToRaw4095 (value)));
    return entry;
}

// Copies the table's description of a parameter into an entry, so that a capture can be read
// without the table. The ranges are optional: the coverage and mapped entries carry them, the
// shorter list of unmapped parameters does not.
void addParameterTableFields (juce::DynamicObject& entry, const A6ParameterInfo& info, bool withRanges)
{
    entry.setProperty ("nrpn", number (info.nrpn));
    entry.setProperty ("displayName", juce::String (info.name));
    entry.setProperty ("sectionName", juce::String (info.section));

    if (withRanges)
    {
        entry.setProperty ("rawMin", number (info.rawMin));
        entry.setProperty ("rawMax", number (info.rawMax));
        entry.setProperty ("displayMin", info.displayMin);
        entry.setProperty ("displayMax", info.displayMax);
    }
}

int countOf (const juce::var& document, const char* key)
{
    // A key that is absent or holds something other than an array counts as 0. The keys passed in
    // must match the property names makeCaptureDocument writes, or the status text reports 0
    // without any error.
    if (const auto* array = document.getProperty (key, {}).getArray())
        return array->size();

    return 0;
}

juce::String pathLines (const CaptureKind& kind, const juce::File& jsonFile, const juce::File& sysExFile)
{
    // Ends with an empty line, which separates one capture's status block from the next.
    return kind.label + ": JSON " + jsonFile.getFullPathName() + "\n" + kind.label + ": Raw SysEx " + sysExFile.getFullPathName() + "\n\n";
}
} // namespace

std::vector<juce::uint8> unpackProgramDumpMessage (const juce::uint8* bytes, int length)
{
    // An empty result is the only sign of failure, so callers have to test for it: an empty image
    // still makes a valid document, just one with no bytes, shorts or words.
    return unpackProgramDump (bytes, length);
}

int readUInt16BigEndian (const std::vector<juce::uint8>& image, int offset) noexcept
{
    if (! windowAvailable (image, offset))
        return 0;

    const auto index = static_cast<size_t> (offset);
    // Widening to int before the shift keeps the result in 0..65535: bytes 12 34 (hex) give 0x12 *
    // 256 + 0x34 = 4660.
    return (static_cast<int> (image[index]) << 8) | static_cast<int> (image[index + 1]);
}

int readInt16BigEndian (const std::vector<juce::uint8>& image, int offset) noexcept
{
    if (! windowAvailable (image, offset))
        return 0;

    const auto index = static_cast<size_t> (offset);
    // Only the high byte carries the sign; the low byte is added unsigned. FF 38 gives -1 * 256 +
    // 56 = -200. Multiplying by 256 avoids shifting a negative number left.
    return static_cast<int> (static_cast<juce::int8> (image[index])) * 256 + static_cast<int> (image[index + 1]);
}

int unsigned16ToRaw4095 (int value) noexcept
{
    const auto clamped = juce::jlimit (0, 65535, value);
    // The product is formed in double, so nothing is cut off before rounding: 32768 gives 2047.53
    // and so 2048, and 65535 gives exactly 4095.
    const auto scaled = std::round (static_cast<double> (clamped) * 4095.0 / 65535.0);
    return juce::jlimit (0, 4095, static_cast<int> (scaled));
}

int asicControlToRaw4095 (int value) noexcept
{
    // Full scale is 32768 here, not 65535, so 16384 is half way: 2047.5, which rounds to 2048. A
    // window whose top bit is set clamps to 4095, even though its signed reading is negative.
    const auto clamped = juce::jlimit (0, 32768, value);
    const auto scaled = std::round (static_cast<double> (clamped) * 4095.0 * (1.0 / 32768.0));
    return juce::jlimit (0, 4095, static_cast<int> (scaled));
}

juce::String byteHexText (int byte)
{
    // The mask keeps the low eight bits, so a negative int cannot give more than two digits. Only
    // the digits are upper-cased, not the prefix: 10 gives 0x0A.
    return "0x" + juce::String::toHexString (byte & 0xff).paddedLeft ('0', 2).toUpperCase();
}

juce::var describeByteField (const std::vector<juce::uint8>& image, int offset, int baseOffset)
{
    // A trace describes hundreds of bytes: the names are looked up in the identifier pool once.
    struct Names
    {
        const juce::Identifier offset { "offset" }, relativeOffset { "relativeOffset" }, available { "available" },
            unsignedByte { "unsigned" }, hex { "hex" }, lowNibble { "lowNibble" }, highNibble { "highNibble" },
            bits0to1 { "bits0to1" }, bits2to3 { "bits2to3" }, bits4to5 { "bits4to5" }, bits6to7 { "bits6to7" },
            unsignedShort { "unsignedShort" }, signedShort { "signedShort" }, raw4095FromUnsigned16 { "raw4095FromUnsigned16" },
            raw4095FromAsicControl { "raw4095FromAsicControl" };
    };

    // Built on the first call and shared by all later ones; initialisation of a function-local
    // static is thread-safe in C++, and the names are not changed afterwards.
    static const Names names;

    juce::DynamicObject::Ptr field (new juce::DynamicObject());
    field->setProperty (names.offset, number (offset));
    field->setProperty (names.relativeOffset, number (offset - baseOffset));
    // Written even for an offset outside the image, so a reader can tell a missing byte, which has
    // no value fields, from a byte that is 0.
    field->setProperty (names.available, byteAvailable (image, offset));

    if (byteAvailable (image, offset))
    {
        const int byte = image[static_cast<size_t> (offset)];
        field->setProperty (names.unsignedByte, number (byte));
        field->setProperty (names.hex, byteHexText (byte));
        // The same byte is cut up in several ways so that packed fields can be spotted by eye. For
        // 0xB4 the nibbles are 4 and 11, and the bit pairs from the bottom up are 0, 1, 3 and 2.
        field->setProperty (names.lowNibble, number (byte & 15));
        field->setProperty (names.highNibble, number ((byte >> 4) & 15));
        field->setProperty (names.bits0to1, number (byte & 3));
        field->setProperty (names.bits2to3, number ((byte >> 2) & 3));
        field->setProperty (names.bits4to5, number ((byte >> 4) & 3));
        field->setProperty (names.bits6to7, number ((byte >> 6) & 3));

        // The last byte of the image has no successor, so it gets its byte fields but none of the
        // 16-bit ones.
        if (windowAvailable (image, offset))
        {
            const auto value = readUInt16BigEndian (image, offset);
            field->setProperty (names.unsignedShort, number (value));
            field->setProperty (names.signedShort, number (readInt16BigEndian (image, offset)));
            field->setProperty (names.raw4095FromUnsigned16, number (unsigned16ToRaw4095 (value)));
            field->setProperty (names.raw4095FromAsicControl, number (asicControlToRaw4095 (value)));
        }
    }

    return field.get();
}

juce::var makeCaptureDocument (const CaptureKind& kind, const CaptureDocumentContext& context,
                               const std::vector<juce::uint8>& image, const DecodedProgram& decoded)
{
    juce::DynamicObject::Ptr document (new juce::DynamicObject());
    document->setProperty ("schema", kind.schema);
    document->setProperty ("captureFormatVersion", 2);
    document->setProperty ("type", kind.type);
    document->setProperty ("category", kind.category);

    // An index of -1 marks a capture outside any checklist; its document leaves the step fields
    // out altogether instead of writing empty ones.
    if (kind.captureStepIndex >= 0)
    {
        document->setProperty ("captureStepIndex", kind.captureStepIndex);
        document->setProperty ("captureStepId", kind.captureStepId);
        document->setProperty ("captureStepGroup", kind.captureStepGroup);
        document->setProperty ("captureStepTarget", kind.captureStepTarget);
        document->setProperty ("captureStepInstruction", kind.captureStepInstruction);

        // Checked apart from the index because a baseline step has a valid index but no NRPN.
        if (kind.captureStepNrpn >= 0)
            document->setProperty ("captureStepNrpn", kind.captureStepNrpn);
    }

    document->setProperty ("source", "a6-program-edit-buffer");
    document->setProperty ("capturedAt", context.capturedAt);
    document->setProperty ("name", context.name);
    document->setProperty ("appBank", context.appBank);
    document->setProperty ("appBankNumber", context.appBankNumber);
    document->setProperty ("appProgram", context.appProgram);
    document->setProperty ("rawSysExFile", context.rawSysExFile);
    document->setProperty ("unpackedFile", context.unpackedFile);
    document->setProperty ("rawByteLength", context.rawByteLength);
    document->setProperty ("unpackedByteLength", static_cast<int> (image.size()));

    // Collects the ids the decoder delivered, for the coverage pass below. This loop must
    // therefore finish before the table is walked, or decoded parameters would be listed as
    // unmapped.
    std::set<juce::String> mappedIds;
    juce::Array<juce::var> mapped;

    for (const auto& value : decoded.parameterValues)
    {
        mappedIds.insert (value.parameterId);
        juce::DynamicObject::Ptr entry (new juce::DynamicObject());
        entry->setProperty ("parameterId", value.parameterId);
        entry->setProperty ("valueKind", value.isDisplayValue ? "display" : "raw");
        entry->setProperty ("value", static_cast<int> (value.value));
        entry->setProperty ("captureStatus", "mapped");
        entry->setProperty ("captureSource", "program-dump-decoder");

        // A decoded id that the table does not know still gets an entry, only without NRPN, names
        // and ranges.
        if (const auto* info = findParameterInfo (value.parameterId))
            addParameterTableFields (*entry, *info, true);

        mapped.add (entry.get());
    }

    document->setProperty ("mappedParameterValues", mapped);

    juce::Array<juce::var> coverage, unmapped;

    // Walks the table rather than the decoded values, so each table row appears once in the
    // coverage, and the rows without a decoded value appear in the unmapped list as well.
    for (const auto& info : a6ParameterTable)
    {
        const auto isMapped = mappedIds.count (juce::String (info.id)) > 0;
        juce::DynamicObject::Ptr entry (new juce::DynamicObject());
        entry->setProperty ("parameterId", juce::String (info.id));
        addParameterTableFields (*entry, info, true);
        entry->setProperty ("captureStatus", isMapped ? "mapped" : "needsDecoder");
        // Says only that there is an image at all, so it has the same value in each entry of one
        // document.
        entry->setProperty ("hasRawCapture", ! image.empty());
        coverage.add (entry.get());

        if (! isMapped)
        {
            juce::DynamicObject::Ptr missing (new juce::DynamicObject());
            missing->setProperty ("parameterId", juce::String (info.id));
            addParameterTableFields (*missing, info, false);
            // A negative NRPN in the table means the parameter has none; the two reasons keep that
            // case apart from a parameter that has an NRPN but no decoded value.
            missing->setProperty ("reason", info.nrpn < 0 ? "editor parameter has no NRPN mapping yet"
                                                           : "raw data captured, semantic decoder not mapped yet");
            unmapped.add (missing.get());
        }
    }

    document->setProperty ("editorParameterCoverage", coverage);
    document->setProperty ("unmappedEditorParameters", unmapped);

    juce::Array<juce::var> modStates;

    for (const auto& route : decoded.modRoutes)
    {
        juce::DynamicObject::Ptr entry (new juce::DynamicObject());
        entry->setProperty ("tabName", juce::String (route.name));
        entry->setProperty ("enabled", route.enabled);
        entry->setProperty ("sourceCategoryId", static_cast<int> (route.sourceCategory));
        entry->setProperty ("sourceTypeId", static_cast<int> (route.sourceType));
        entry->setProperty ("destinationId", static_cast<int> (route.destination));
        entry->setProperty ("level", route.level);
        entry->setProperty ("offset", route.offset);
        modStates.add (entry.get());
    }

    document->setProperty ("modPanelStates", modStates);

    juce::Array<juce::var> curves;

    // Without curves the array stays empty, but the property is still written, so readers can rely
    // on the key.
    if (decoded.hasEnvelopeCurves)
    {
        // Pairs each JSON key with its position in an envelope's curve row. Position 4 is skipped
        // on purpose of the table, so the positions cannot be replaced by a running count.
        static constexpr std::array<std::pair<const char*, size_t>, 6> curveKeys { {
            { "smooth", 0 }, { "attack", 1 }, { "decay1", 2 }, { "decay2", 3 }, { "release1", 5 }, { "release2", 6 } } };

        for (size_t envelope = 0; envelope < decoded.envelopeCurves.size(); ++envelope)
        {
            juce::DynamicObject::Ptr entry (new juce::DynamicObject());
            entry->setProperty ("envelope", static_cast<int> (envelope) + 1);

            for (const auto& [key, index] : curveKeys)
                entry->setProperty (key, static_cast<int> (decoded.envelopeCurves[envelope][index]));

            curves.add (entry.get());
        }
    }

    document->setProperty ("envelopeStageCurveIds", curves);

    // As a signed int the size can be compared with offset + 1 below; an empty image then simply
    // runs none of the loops.
    const auto size = static_cast<int> (image.size());
    juce::Array<juce::var> bytes, shorts, words;
    bytes.ensureStorageAllocated (size);

    for (int offset = 0; offset < size; ++offset)
    {
        juce::DynamicObject::Ptr entry (new juce::DynamicObject());
        entry->setProperty ("offset", offset);
        entry->setProperty ("unsigned", static_cast<int> (image[static_cast<size_t> (offset)]));
        bytes.add (entry.get());
    }

    // Windows overlap, one starting at each byte but the last: a 2048-byte image gives 2047 of
    // them. This covers 16-bit values at odd offsets, which the word list below would split.
    for (int offset = 0; offset + 1 < size; ++offset)
        shorts.add (describeWindow (image, offset).get());

    // From offset 398 on the words line up with the A6's parameter chart, whose NRPN
    // candidates begin at 1640.
    for (int offset = 0; offset + 1 < size; offset += 2)
    {
        auto entry = describeWindow (image, offset);

        if (offset >= 398)
        {
            // Offset 398 is index 0 and candidate 1640; offset 400 is index 1 and candidate 1641.
            // Both the start and the step of two must stay even, or the words would no longer meet
            // offset 398.
            const auto chartIndex = (offset - 398) / 2;
            entry->setProperty ("chartParameterIndex", chartIndex);
            entry->setProperty ("genericNrpnCandidate", 1640 + chartIndex);
        }

        words.add (entry.get());
    }

    document->setProperty ("unpackedByteValues", bytes);
    document->setProperty ("unpackedShortValues", shorts);
    document->setProperty ("unpackedWordValues", words);
    // The three flags are copied from the context. The document cannot observe its own file being
    // written, so savedJson has to be settled by the caller beforehand.
    document->setProperty ("savedRaw", context.savedRaw);
    document->setProperty ("savedUnpacked", context.savedUnpacked);
    document->setProperty ("savedJson", context.savedJson);
    // The returned var holds its own reference to the object, so the document outlives the local
    // pointer.
    return document.get();
}

juce::String captureSavedText (const CaptureKind& kind, const juce::String& name, const juce::var& document,
                               const juce::File& jsonFile, const juce::File& sysExFile)
{
    juce::String text;
    text << kind.label << ": saved reference \"" << name << "\" with " << countOf (document, "mappedParameterValues")
         << " mapped parameter values, " << countOf (document, "unmappedEditorParameters")
         << " editor parameters still needing semantic decoders, " << countOf (document, "unpackedByteValues") << " raw bytes, "
         << countOf (document, "unpackedShortValues") << " short-window values, and " << countOf (document, "unpackedWordValues")
         << " unpacked word values.\n";

    if (kind.captureStepIndex >= 0)
    {
        // The step number is the index as stored, counted from 0 and padded: index 7 reads "step
        // 007".
        text << kind.label << ": step " << paddedStepNumber (kind.captureStepIndex) << " " << kind.captureStepId;

        if (kind.captureStepNrpn >= 0)
            text << " / NRPN " << kind.captureStepNrpn;

        text << "\n";
    }

    return text + pathLines (kind, jsonFile, sysExFile);
}

juce::String captureNotSavedText (const CaptureKind& kind, const juce::String& name,
                                  const juce::File& jsonFile, const juce::File& sysExFile)
{
    return kind.label + ": could not save the capture files for \"" + name + "\".\n" + pathLines (kind, jsonFile, sysExFile);
}

juce::String firstUnusedCaptureBaseName (const juce::File& folder, const juce::String& stem)
{
    const auto used = [&folder] (const juce::String& base)
    {
        // All three extensions are tested, so one leftover file is enough to rule out a base name
        // and the files of a capture can share one.
        for (const auto* extension : { captureSysExExtension, captureUnpackedExtension, captureJsonExtension })
            if (folder.getChildFile (base + extension).exists())
                return true;

        return false;
    };

    auto base = stem;

    // Numbering starts at 2 because the bare stem is the first. If take.json and take-2.syx exist,
    // the result is take-3. Nothing is created here, so the same name comes back until one of its
    // files has been written.
    for (int number = 2; used (base); ++number)
        base = stem + "-" + juce::String (number);

    return base;
}

juce::String captureFileTimeStamp (const juce::Time& time)
{
    // Fields run from year to second at fixed width, so sorting by name also sorts by time. Two
    // captures within one second get the same stamp.
    return time.formatted ("%Y%m%d-%H%M%S");
}

juce::String paddedStepNumber (int number)
{
    // 7 becomes "007" and 1234 stays as it is. The sign would count as a character, so callers
    // pass numbers from 0 up.
    return juce::String (number).paddedLeft ('0', 3);
}
