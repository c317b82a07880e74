// The editor's envelopes written into a Program image: the field map, the conversions and the
// bytes the map must never touch.
#include <gtest/gtest.h>

#include "library/EditorEnvelopeImage.h"
#include "support/ProgramImageBuilder.h"

#include <map>
#include <set>

using namespace orvane::test;

namespace
{
// Joined to the prefixes "env1.", "env2." and "env3.", these names give the control ids the writer
// asks its source for.
const juce::StringArray envelopeFields { "delaytime", "attacktime", "decay1time", "decay2time", "decay2level", "sustainlevel",
                                         "release1time", "release2level", "release2time", "smoothtime", "attacklevel",
                                         "offsetlevel", "triggerlevel", "keytrack", "leveltrack", "smoothslope", "velocitymod",
                                         "releasemod", "polarity", "looptype", "sustainpedal", "triggerenable", "trigselect",
                                         "triggerpolarity", "loopcount", "triggermode", "reset", "retriggerstage", "loopstart",
                                         "loopend", "keybase", "shape" };

/** An editor with every envelope control: raw and display values by id, all 0 unless set. */
struct FakeEditor
{
    // Raw and display values are kept apart because the writer takes some fields from one and some
    // from the other: a level uses raw, a time uses display.
    std::map<juce::String, int> raw;
    std::map<juce::String, double> display;

    FakeEditor()
    {
        for (const auto* prefix : { "env1.", "env2.", "env3." })
            for (const auto& field : envelopeFields)
            {
                raw[prefix + field] = 0;
                display[prefix + field] = 0.0;
            }
    }

    // Leaving out displayValue sets the display value to 0, so a field that is read by its display
    // value needs the third argument.
    void set (const juce::String& id, int rawValue, double displayValue = 0.0)
    {
        raw[id] = rawValue;
        display[id] = displayValue;
    }

    // Takes the control out of both maps, so the source answers nullopt. That means the control is
    // missing, which is not the same as a control at 0.
    void remove (const juce::String& id)
    {
        raw.erase (id);
        display.erase (id);
    }

    // The lambdas keep a pointer to this editor, so the editor has to outlive the source it
    // returns. The raw look-up comes first and the display look-up second.
    EnvelopeValueSource source() const
    {
        return { [this] (const juce::String& id) -> std::optional<int>
                 {
                     const auto found = raw.find (id);
                     return found == raw.end() ? std::nullopt : std::optional<int> (found->second);
                 },
                 [this] (const juce::String& id) -> std::optional<double>
                 {
                     const auto found = display.find (id);
                     return found == display.end() ? std::nullopt : std::optional<double> (found->second);
                 } };
    }
};

/** A valid image whose envelope blocks hold a pattern, so untouched bytes show. */
ProgramImage patternedImage()
{
    auto image = ProgramImageBuilder ("Envelope Map").image();

    // Three blocks of 88 bytes, from 1272 up to 1535. Only the low five bits vary, so each byte
    // lies between 0xA0 and 0xBF: none is 0, and a stray write of 0 shows. At 1272 the value is
    // 0xA5 ^ 0x18 = 0xBD.
    for (int offset = 1272; offset < 1272 + 3 * 88; ++offset)
        image[static_cast<size_t> (offset)] = static_cast<juce::uint8> (0xA5 ^ (offset & 0x1F));

    return image;
}

// Seven curve slots for each of the three envelopes, all 0.
constexpr std::array<std::array<int, 7>, 3> noCurves {};

int word (const ProgramImage& image, int offset)
{
    // High byte first: 0x80 followed by 0x08 reads as 32776.
    return image[static_cast<size_t> (offset)] << 8 | image[static_cast<size_t> (offset + 1)];
}

// Writes into a fresh patterned image and expects success with nothing refused, so a test that
// uses this helper only has to look at the bytes. The failure case calls the writer directly.
ProgramImage write (const FakeEditor& editor, bool curvesFromDump = true, const std::array<std::array<int, 7>, 3>& curves = noCurves,
                    int* writes = nullptr)
{
    auto image = patternedImage();
    EnvelopeImageWrite record;
    juce::String error;
    EXPECT_TRUE (writeEnvelopesIntoImage (image, editor.source(), curves, curvesFromDump, record, error)) << error;
    EXPECT_TRUE (record.refused.isEmpty());

    if (writes != nullptr)
        *writes = record.writes;

    return image;
}

TEST (EditorEnvelopeImage, ScaleRawToSteps)
{
    // The rows fit raw * steps / 4095 rounded to the nearest step: 255 * 8 / 4095 is 0.498 and
    // gives 0, while 256 * 8 / 4095 is 0.5001 and gives 1. Raw values outside 0..4095 are held to
    // that range first, and zero steps give 0.
    const std::array<std::array<int, 3>, 7> cases { { { 255, 8, 0 }, { 256, 8, 1 }, { 4095, 8, 8 }, { 9000, 8, 8 }, { -5, 8, 0 },
                                                      { 4095, 0, 0 }, { 2048, 15, 8 } } };

    for (const auto& [raw, steps, expected] : cases)
        EXPECT_EQ (scaleRawToSteps (raw, steps), expected) << raw << " " << steps;
}

TEST (EditorEnvelopeImage, EveryControlGives108WritesAndLeavesUnmappedBytesAlone)
{
    FakeEditor editor;
    int writes = 0;
    const auto image = write (editor, true, noCurves, &writes);
    // 36 writes for each of the three blocks. That is more than the 32 controls of an envelope, so
    // the figure counts writes and not controls.
    EXPECT_EQ (writes, 108);

    // The bytes the map names, per block; everything else must stay as the dump had it.
    std::set<int> mapped;
    // The first 22 bytes of a block are all mapped; after them the map has gaps, which the list
    // below steps around.
    for (int b = 0; b <= 21; ++b)
        mapped.insert (b);
    for (const auto b : { 34, 35, 36, 37, 40, 41, 42, 43, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 64, 65, 72 })
        mapped.insert (b);

    const auto original = patternedImage();

    for (int block : { 1272, 1360, 1448 })
        for (int b = 0; b < 88; ++b)
        {
            const auto offset = block + b;
            const auto o = original[static_cast<size_t> (offset)], n = image[static_cast<size_t> (offset)];

            // Bits 0-2 of byte 52, bit 7 of byte 53 and bits 6-7 of byte 61 are not the map's.
            const auto keptBits = b == 52 ? 0x07 : (b == 53 ? 0x80 : (b == 61 ? 0xC0 : (mapped.count (b) == 0 ? 0xFF : 0)));
            // The mask picks the bits that must survive: 0xFF for an unmapped byte, 0 for a fully
            // mapped one, and a part for the three shared bytes. For byte 52 the mask 0x07 lets
            // bits 3 to 7 change but not bits 0 to 2.
            EXPECT_EQ (n & keptBits, o & keptBits) << "untouched bits of byte " << offset;
        }

    for (int offset = 0; offset < 1272; ++offset)
        ASSERT_EQ (image[static_cast<size_t> (offset)], original[static_cast<size_t> (offset)]) << offset;
    // The blocks end at 1272 + 264 = 1536, the first byte checked here.
    for (int offset = 1272 + 264; offset < 2048; ++offset)
        ASSERT_EQ (image[static_cast<size_t> (offset)], original[static_cast<size_t> (offset)]) << offset;
}

TEST (EditorEnvelopeImage, FieldConversions)
{
    struct Case
    {
        const char* name;
        // Changes a fresh editor in which every control is 0, so a row names only what matters to
        // it.
        std::function<void (FakeEditor&)> setUp;
        // Picks the byte, word or bits to check, so rows of different widths share one table.
        std::function<int (const ProgramImage&)> read;
        int expected;
    };

    // The blocks lie 88 bytes apart. The rows for ENV 2 show that a field lands at the same place
    // within its own block.
    const auto env1 = 1272, env2 = 1360;
    const auto byteAt = [] (int offset) { return [offset] (const ProgramImage& i) { return static_cast<int> (i[static_cast<size_t> (offset)]); }; };
    const auto wordAt = [] (int offset) { return [offset] (const ProgramImage& i) { return word (i, offset); }; };

    // A level spreads raw 0..4095 over a whole word: 2048 * 65535 / 4095 is 32775.5 and rounds to
    // 32776. Percentages become signed words, from 0x8000 for -100 to 0x7FFF for +100; the trigger
    // level has the same range but comes from the raw value. A trigselect of 2048 or more sends
    // the trigger level to word 38 instead of 36 and its polarity to bits 4-6 instead of 0-2.
    const Case cases[] {
        { "attack time is the display value", [] (FakeEditor& e) { e.set ("env1.attacktime", 100, 1234.4); }, wordAt (env1 + 2), 1234 },
        { "time beyond a word is capped", [] (FakeEditor& e) { e.set ("env1.delaytime", 4095, 70000.0); }, wordAt (env1 + 0), 65535 },
        { "level raw 4095", [] (FakeEditor& e) { e.set ("env1.sustainlevel", 4095); }, wordAt (env1 + 10), 0xFFFF },
        { "level raw 2048", [] (FakeEditor& e) { e.set ("env1.sustainlevel", 2048); }, wordAt (env1 + 10), 32776 },
        { "percent -100", [] (FakeEditor& e) { e.set ("env1.keytrack", 0, -100.0); }, wordAt (env1 + 40), 0x8000 },
        { "percent +100", [] (FakeEditor& e) { e.set ("env1.keytrack", 0, 100.0); }, wordAt (env1 + 40), 0x7FFF },
        { "percent 0", [] (FakeEditor& e) { e.set ("env1.offsetlevel", 0, 0.0); }, wordAt (env1 + 34), 0 },
        { "trigger level raw 0", [] (FakeEditor& e) { e.set ("env1.triggerlevel", 0); }, wordAt (env1 + 36), 0x8000 },
        { "trigger level raw 4095", [] (FakeEditor& e) { e.set ("env1.triggerlevel", 4095); }, wordAt (env1 + 36), 0x7FFF },
        { "trigselect 2048 moves the trigger level", [] (FakeEditor& e) { e.set ("env1.trigselect", 2048); e.set ("env1.triggerlevel", 4095); },
          wordAt (env1 + 38), 0x7FFF },
        { "trigselect 2047 polarity in bits 0-2", [] (FakeEditor& e) { e.set ("env1.trigselect", 2047); e.set ("env1.triggerpolarity", 4095); },
          [] (const ProgramImage& i) { return i[1272 + 53] & 0x07; }, 0x07 },
        { "trigselect 2048 polarity in bits 4-6", [] (FakeEditor& e) { e.set ("env1.trigselect", 2048); e.set ("env1.triggerpolarity", 4095); },
          [] (const ProgramImage& i) { return (i[1272 + 53] >> 4) & 0x07; }, 0x07 },
        { "loop count 241", [] (FakeEditor& e) { e.set ("env1.loopcount", 0, 241.0); }, byteAt (env1 + 54), 241 },
        { "loop count 240", [] (FakeEditor& e) { e.set ("env1.loopcount", 0, 240.0); }, byteAt (env1 + 54), 240 },
        { "loop count 242", [] (FakeEditor& e) { e.set ("env1.loopcount", 0, 242.0); }, byteAt (env1 + 54), 255 },
        { "loop count 255", [] (FakeEditor& e) { e.set ("env1.loopcount", 0, 255.0); }, byteAt (env1 + 54), 255 },
        { "loop type 683", [] (FakeEditor& e) { e.set ("env1.looptype", 683); }, [] (const ProgramImage& i) { return (i[1272 + 52] >> 4) & 3; }, 0 },
        { "loop type 684", [] (FakeEditor& e) { e.set ("env1.looptype", 684); }, [] (const ProgramImage& i) { return (i[1272 + 52] >> 4) & 3; }, 1 },
        { "loop type 2020", [] (FakeEditor& e) { e.set ("env1.looptype", 2020); }, [] (const ProgramImage& i) { return (i[1272 + 52] >> 4) & 3; }, 1 },
        { "loop type 2021", [] (FakeEditor& e) { e.set ("env1.looptype", 2021); }, [] (const ProgramImage& i) { return (i[1272 + 52] >> 4) & 3; }, 2 },
        { "loop start 0 and end 4095", [] (FakeEditor& e) { e.set ("env1.loopstart", 0); e.set ("env1.loopend", 4095); }, byteAt (env1 + 65), 0x50 },
        { "loop start 3000 and end 2862", [] (FakeEditor& e) { e.set ("env1.loopstart", 3000); e.set ("env1.loopend", 2862); }, byteAt (env1 + 65), 0x11 },
        { "missing loop end leaves byte 65", [] (FakeEditor& e) { e.remove ("env2.loopend"); }, byteAt (env2 + 65),
          patternedImage()[static_cast<size_t> (1360 + 65)] },
        { "key base", [] (FakeEditor& e) { e.set ("env2.keybase", 60, 60.0); }, byteAt (env2 + 72), 60 },
        { "retrigger stage", [] (FakeEditor& e) { e.set ("env2.retriggerstage", 4095); }, byteAt (env2 + 64), 6 },
    };

    // Loop counts up to 241 are stored as they are, and 242 already becomes 255. Loop type changes
    // between 683 and 684 and between 2020 and 2021, uneven bounds that scaleRawToSteps does not
    // give. Byte 65 holds two nibbles: a loop start of 3000 with an end of 2862 gives 0x11, so the
    // start does not pass the end. With the loop end missing, the byte keeps its pattern value,
    // 0xB4.
    for (const auto& c : cases)
    {
        FakeEditor editor;
        c.setUp (editor);
        EXPECT_EQ (c.read (write (editor)), c.expected) << c.name;
    }
}

TEST (EditorEnvelopeImage, CurvesComeFromTheDumpOrFromTheShapeControls)
{
    std::array<std::array<int, 7>, 3> curves {};
    // Slot order is not byte order: slot 0 goes to byte 60 and slot 1 to byte 55. The 12 in the
    // last slot is above the highest curve, 8, to show the clamp.
    curves[0] = { 1, 2, 3, 4, 0, 5, 12 };

    FakeEditor editor;
    const auto fromDump = write (editor, true, curves);
    EXPECT_EQ (fromDump[1272 + 55], 2);   // attack: slot 1
    EXPECT_EQ (fromDump[1272 + 58], 5);   // release 1: slot 5
    EXPECT_EQ (fromDump[1272 + 59], 8);   // release 2 clamped to 8
    EXPECT_EQ (fromDump[1272 + 60], 1);   // smooth: slot 0

    // Shape 4095 scales to 8, the last curve. With the smooth slope control gone, byte 60 is
    // expected to take the shape's curve as well, so all six curve bytes read 8.
    editor.set ("env2.shape", 4095);
    editor.remove ("env2.smoothslope");
    // The same curve table is passed again, now with curvesFromDump false, to show that it is
    // ignored.
    const auto fromControls = write (editor, false, curves);

    for (int offset = 55; offset <= 60; ++offset)
        EXPECT_EQ (fromControls[static_cast<size_t> (1360 + offset)], 8) << offset;

    EXPECT_EQ (fromControls[1272 + 55], 0);   // ENV 1's shape is 0: the dump's table is not used
}

TEST (EditorEnvelopeImage, AnInvalidImageIsRefusedUntouched)
{
    FakeEditor editor;
    // The usual 2048 bytes, but all 0, which the writer does not accept as a Program.
    ProgramImage image (2048, 0);
    EnvelopeImageWrite record;
    juce::String error;

    EXPECT_FALSE (writeEnvelopesIntoImage (image, editor.source(), noCurves, true, record, error));
    EXPECT_EQ (error, "The cached Program payload could not be decoded before applying editor envelope values.");
    // The image must be judged before the first byte is written: a refusal leaves no partial
    // change, and the record counts no writes.
    EXPECT_EQ (image, ProgramImage (2048, 0));
    EXPECT_EQ (record.writes, 0);
}
} // namespace
