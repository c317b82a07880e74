/*
 * Describes the loop settings of the three envelopes in words and records them in a trace document
 * for comparing one dump with the next. Two scales must be kept apart: raw control values of
 * 0..4095, named after the nearest anchor, and the small codes packed into the image, named by
 * loopEndCodeName and loopTypeCodeName. Image bytes are fetched through byteAt or
 * describeByteField, which both allow for a short image. makeEnvelopeLoopTraceDocument puts the
 * decoder's values, the raw bytes and the differences from an earlier image side by side.
 */
#include "generator/EnvelopeLoopTrace.h"

#include "generator/CaptureFiles.h"
#include "parameters/A6ParameterTable.h"

#include <cstdlib>

namespace
{
// A raw value and the name it stands for. Tables of these are listed in ascending order, which
// decides ties in nearestName.
struct Anchor
{
    int value;
    const char* name;
};

// The A6 spreads its stage choices unevenly over 0..4095; each value is named after the
// nearest of these points.
constexpr std::array<Anchor, 6> loopStartStageNames { {
    { 0, "DELAY" }, { 829, "ATTACK" }, { 1638, "DECAY 1" }, { 2723, "DECAY 2" }, { 3276, "SUSTAIN" }, { 4095, "SUSTAIN" } } };

// The boundaries lie half way between neighbours: 411 is as far from 0 as from 822 and stays
// ATTACK, while 412 is DECAY 1.
constexpr std::array<Anchor, 6> loopEndStageNames { {
    { 0, "ATTACK" }, { 822, "DECAY 1" }, { 1641, "DECAY 2" }, { 2458, "SUSTAIN" }, { 3265, "RELEASE 1" }, { 4095, "RELEASE 2" } } };

// With these points 0..684 is FORWARD, 685..2020 is REVERSE and everything above is ROCK N' ROLL.
constexpr std::array<Anchor, 3> loopTypeNames { { { 0, "FORWARD" }, { 1368, "REVERSE" }, { 2673, "ROCK N' ROLL" } } };

enum class LoopKind
{
    start,
    end,
    type
};

struct LoopNrpn
{
    int nrpn;
    const char* label;
    LoopKind kind;
};

// The envelopes repeat the same pattern 128 NRPNs apart: 2723, 2851, 2979. An NRPN between the
// listed ones, such as 2725, has no entry, so envelopeLoopEditText returns an empty string for it.
constexpr std::array<LoopNrpn, 9> loopNrpns { {
    { 2723, "ENV1 Loop Start", LoopKind::start }, { 2724, "ENV1 Loop End", LoopKind::end }, { 2726, "ENV1 Loop Type", LoopKind::type },
    { 2851, "ENV2 Loop Start", LoopKind::start }, { 2852, "ENV2 Loop End", LoopKind::end }, { 2854, "ENV2 Loop Type", LoopKind::type },
    { 2979, "ENV3 Loop Start", LoopKind::start }, { 2980, "ENV3 Loop End", LoopKind::end }, { 2982, "ENV3 Loop Type", LoopKind::type },
} };

template <size_t size>
juce::String nearestName (const std::array<Anchor, size>& anchors, int value)
{
    // Limiting the value first also keeps the subtractions below from overflowing on extreme
    // input.
    const auto clamped = juce::jlimit (0, 4095, value);
    const auto* best = &anchors.front();

    // Strictly nearer only: on a tie the earlier entry keeps the name.
    for (const auto& anchor : anchors)
        if (std::abs (clamped - anchor.value) < std::abs (clamped - best->value))
            best = &anchor;

    return best->name;
}

/** The byte at offset, or nothing outside the image. */
std::optional<int> byteAt (const std::vector<juce::uint8>& image, int offset)
{
    // Gives nothing rather than 0, because 0 is a valid byte and a valid code.
    if (offset < 0 || static_cast<size_t> (offset) >= image.size())
        return std::nullopt;

    return image[static_cast<size_t> (offset)];
}

// Reports the three packed loop bytes of one envelope block as they stand, followed by the codes
// cut out of them, so a wrong decode can be traced back to its byte.
juce::DynamicObject::Ptr documentedBytes (const std::vector<juce::uint8>& image, int base)
{
    juce::DynamicObject::Ptr bytes (new juce::DynamicObject());
    const auto type = byteAt (image, base + envelopeLoopTypeByte);
    const auto count = byteAt (image, base + envelopeLoopCountByte);
    const auto stages = byteAt (image, base + envelopeLoopStageByte);

    for (const auto& [key, value] : { std::pair<const char*, std::optional<int>> { "byte52", type },
                                      std::pair<const char*, std::optional<int>> { "byte54", count },
                                      std::pair<const char*, std::optional<int>> { "byte65", stages } })
    {
        // A missing byte is written as -1 with an empty hex text; no real byte can be negative.
        // The byte numbers in the keys are fixed text and do not follow the offset constants.
        bytes->setProperty (key, value.value_or (-1));
        bytes->setProperty (juce::String (key) + "Hex", value ? byteHexText (*value) : juce::String());
    }

    if (stages)
    {
        // One byte holds both stages: 0x14 gives end code 4 and start code 1. The codes are left
        // out when the byte is missing, so no reader mistakes a default for a decoded value.
        bytes->setProperty ("currentDecoderLoopEndCodeLowNibble", *stages & 15);
        bytes->setProperty ("currentDecoderLoopStartCodeHighNibble", (*stages >> 4) & 15);
    }

    if (type)
        bytes->setProperty ("currentDecoderLoopTypeCodeBits4to5", (*type >> 4) & 3);

    if (count)
        bytes->setProperty ("currentDecoderLoopCountByte", *count);

    return bytes;
}
} // namespace

juce::String envelopeLoopEditText (int nrpn, int value)
{
    for (const auto& entry : loopNrpns)
    {
        if (entry.nrpn != nrpn)
            continue;

        // The kind picks the table, since the same number means different things: 1641 is DECAY 2
        // as a loop end but REVERSE as a loop type. NRPN 2724 with value 1700 gives "ENV1 Loop End
        // -> DECAY 2".
        const auto name = entry.kind == LoopKind::start ? nearestName (loopStartStageNames, value)
                        : entry.kind == LoopKind::end   ? nearestName (loopEndStageNames, value)
                                                        : nearestName (loopTypeNames, value);
        return juce::String (entry.label) + " -> " + name;
    }

    return {};
}

juce::String loopEndStageName (int raw)
{
    return nearestName (loopEndStageNames, raw);
}

juce::String loopTypeName (int raw)
{
    return nearestName (loopTypeNames, raw);
}

juce::String loopEndCodeName (int code)
{
    // The packed codes run opposite to the raw values: code 0 is the last stage and code 5 the
    // first. A nibble can also hold 6..15, which are reported as UNKNOWN.
    static constexpr std::array<const char*, 6> names { "RELEASE 2", "RELEASE 1", "SUSTAIN", "DECAY 2", "DECAY 1", "ATTACK" };
    return code >= 0 && code < static_cast<int> (names.size()) ? names[static_cast<size_t> (code)] : "UNKNOWN";
}

juce::String loopTypeCodeName (int code)
{
    // Anything but 0 and 1 takes the last name, so both 2 and 3 of the two-bit field read ROCK N'
    // ROLL.
    return code == 0 ? "FORWARD" : code == 1 ? "REVERSE" : "ROCK N' ROLL";
}

juce::String envelopeLoopMonitorLine (const std::vector<juce::uint8>& image, const EnvelopeLoopBlock& block,
                                      const juce::String& editorEndText, const juce::String& editorTypeText)
{
    const auto endOffset = block.baseOffset + envelopeLoopStageByte;
    const auto typeOffset = block.baseOffset + envelopeLoopTypeByte;
    // Each byte is looked up once and tested at each use, so with a short image the line keeps its
    // shape and shows n/a for the hex, code and name. A stage byte of 0x14 reads "=0x14 code 4 ->
    // DECAY 1". The editor texts are inserted as given, next to the dump's view.
    const auto end = byteAt (image, endOffset);
    const auto type = byteAt (image, typeOffset);
    const juce::String missing ("n/a");

    juce::String line;
    line << "  " << block.label << " END byte " << endOffset << "=" << (end ? byteHexText (*end) : missing)
         << " code " << (end ? juce::String (*end & 15) : missing) << " -> " << (end ? loopEndCodeName (*end & 15) : missing)
         << ", " << editorEndText
         << "; TYPE byte " << typeOffset << "=" << (type ? byteHexText (*type) : missing)
         << " code " << (type ? juce::String ((*type >> 4) & 3) : missing) << " -> "
         << (type ? loopTypeCodeName ((*type >> 4) & 3) : missing) << ", " << editorTypeText << "\n";
    return line;
}

juce::String envelopeLoopParameterSuffix (const juce::String& parameterId)
{
    // Splits at the first dot, so env1.loopstart gives loopstart. The comparisons are
    // case-sensitive and exact; any other id gives an empty string, which the trace uses as its
    // filter.
    const auto prefix = parameterId.upToFirstOccurrenceOf (".", false, false);
    const auto suffix = parameterId.fromFirstOccurrenceOf (".", false, false);

    if (! parameterId.containsChar ('.') || (prefix != "env1" && prefix != "env2" && prefix != "env3"))
        return {};

    return suffix == "loopstart" || suffix == "loopend" || suffix == "loopcount" || suffix == "looptype" ? suffix : juce::String();
}

juce::var makeEnvelopeLoopTraceDocument (const EnvelopeLoopTraceContext& context, const std::vector<juce::uint8>& image,
                                         const std::optional<std::vector<juce::uint8>>& previousImage,
                                         const DecodedProgram& decoded, const LoopControlLookup& controlValue)
{
    juce::DynamicObject::Ptr document (new juce::DynamicObject());
    document->setProperty ("schema", "a6.envelope-loop-trace.v1");
    document->setProperty ("captureFormatVersion", 1);
    document->setProperty ("type", "envelope-loop-trace");
    document->setProperty ("source", context.source);
    document->setProperty ("capturedAt", context.capturedAt);
    document->setProperty ("patchName", context.patchName);
    document->setProperty ("appBank", context.appBank);
    document->setProperty ("appBankNumber", context.appBankNumber);
    document->setProperty ("appProgram", context.appProgram);
    document->setProperty ("selectedEnvelopeTab", context.selectedEnvelopeTab);
    document->setProperty ("rawSysExFile", context.rawSysExFile);
    document->setProperty ("unpackedFile", context.unpackedFile);
    document->setProperty ("rawByteLength", context.rawByteLength);
    document->setProperty ("unpackedByteLength", static_cast<int> (image.size()));
    // Needed to read the change list: an empty list means "nothing changed" only if there was an
    // earlier image to compare with.
    document->setProperty ("previousTraceWasAvailable", previousImage.has_value());

    juce::Array<juce::var> mapped;

    for (const auto& value : decoded.parameterValues)
    {
        const auto suffix = envelopeLoopParameterSuffix (value.parameterId);

        if (suffix.isEmpty())
            continue;

        juce::DynamicObject::Ptr entry (new juce::DynamicObject());
        entry->setProperty ("parameterId", value.parameterId);
        entry->setProperty ("suffix", suffix);
        entry->setProperty ("valueKind", value.isDisplayValue ? "display" : "raw");
        entry->setProperty ("decoderValue", static_cast<int> (value.value));

        if (const auto* info = findParameterInfo (value.parameterId))
            entry->setProperty ("nrpn", static_cast<int> (info->nrpn));

        // The lookup is optional, and it may also have no answer for an id; in both cases the two
        // control fields are left out and the decoder's value stands alone.
        if (controlValue != nullptr)
        {
            if (const auto control = controlValue (value.parameterId))
            {
                entry->setProperty ("controlRawValueAfterApply", control->raw);
                entry->setProperty ("controlDisplayValueAfterApply", control->display);
            }
        }

        mapped.add (entry.get());
    }

    document->setProperty ("mappedLoopValues", mapped);

    juce::Array<juce::var> blocks, changes;

    for (const auto& block : envelopeLoopBlocks)
    {
        const auto base = block.baseOffset;
        juce::DynamicObject::Ptr entry (new juce::DynamicObject());
        entry->setProperty ("id", juce::String (block.id));
        entry->setProperty ("number", block.number);
        entry->setProperty ("baseOffset", base);
        entry->setProperty ("documentedDecoderBytes", documentedBytes (image, base).get());

        juce::Array<juce::var> window;

        // Runs over the full block length even when the image is shorter; describeByteField marks
        // the offsets beyond the end as unavailable, so each window has the same number of
        // entries.
        for (int offset = base; offset < base + envelopeLoopBlockLength; ++offset)
            window.add (describeByteField (image, offset, base));

        entry->setProperty ("byteWindow", window);
        blocks.add (entry.get());

        // Without an earlier image the block itself is still recorded; only the comparison is
        // skipped.
        if (! previousImage)
            continue;

        for (int offset = base; offset < base + envelopeLoopBlockLength; ++offset)
        {
            const auto before = byteAt (*previousImage, offset);
            const auto after = byteAt (image, offset);

            // Only offsets present in both images are compared, so a difference in image length
            // does not show up as a change.
            if (! before || ! after || *before == *after)
                continue;

            juce::DynamicObject::Ptr change (new juce::DynamicObject());
            // Changes of all blocks go into one flat list, so each one names its envelope. The
            // relative offset lets the same field be matched across envelopes.
            change->setProperty ("envelope", juce::String (block.id));
            change->setProperty ("offset", offset);
            change->setProperty ("relativeOffset", offset - base);
            change->setProperty ("before", *before);
            change->setProperty ("beforeHex", byteHexText (*before));
            change->setProperty ("after", *after);
            change->setProperty ("afterHex", byteHexText (*after));
            changes.add (change.get());
        }
    }

    document->setProperty ("envelopeBlocks", blocks);
    document->setProperty ("changesFromPreviousTrace", changes);
    document->setProperty ("changeCountFromPreviousTrace", changes.size());
    return document.get();
}
