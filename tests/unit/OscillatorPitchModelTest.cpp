/*
 * Checks how raw semitone, cents and fine settings become a pitch estimate, with and without a
 * measured table. SyntheticModel produces the bytes of a table file, validatePitchTable decides
 * whether they are usable, and estimatePitch then returns the frequency in hundredths of a hertz,
 * together with the pitch word and the level that supplied the answer. Without a valid table the
 * estimate comes from equal temperament around 440 Hz, clamped to a fixed range. The tests load
 * their own tables, except the one that looks at the shared table.
 */
#include <gtest/gtest.h>

#include "SyntheticPitchModel.h"
#include "device/OscillatorPitchModel.h"

#include <cstring>
#include <functional>
#include <map>
#include <vector>

using namespace orvane::test;

namespace
{
//==============================================================================
uint32_t countField (const std::vector<uint8_t>& b, size_t field)
{
    // The block counts are consecutive 32-bit little-endian values that start at offset 12, behind
    // the magic and the version, so field 5 is read from offset 32.
    const auto at = 12 + 4 * field;
    return static_cast<uint32_t> (b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (b[at + 3] << 24));
}

TEST (PitchTable, ValidatesTheFileFormat)
{
    SyntheticModel model;
    model.measured[5] = 6;
    model.level2[1] = 1;
    model.level3[2] = 1;
    model.level4[3] = 1;
    model.level5[4] = 1;
    const auto valid = model.bytes();
    // Two of the damages below take one off this count. It must start above 0, or the subtraction
    // would wrap to 4294967295 and exercise a different failure.
    ASSERT_EQ (countField (valid, 5), 1u);
    ASSERT_EQ (valid.size(), PitchTable::fileSize);

    PitchTable table;
    EXPECT_TRUE (table.validatePitchTable (valid.data(), valid.size()));
    EXPECT_TRUE (table.isValid());
    EXPECT_EQ (table.frequencyAt (0), 10000u);
    // The synthetic frequencies start at 10000 and rise by 3 per position, so the last position
    // gives 206605. A position outside 0 to 65535 answers 0 and is not clamped to the nearest end.
    EXPECT_EQ (table.frequencyAt (65535), 10000u + 3u * 65535u);
    EXPECT_EQ (table.frequencyAt (65536), 0u);
    EXPECT_EQ (table.frequencyAt (-1), 0u);

    struct Damage
    {
        const char* name;
        std::function<void (std::vector<uint8_t>&)> apply;
    };

    // The first five entries change the total length. The others keep it, so they are caught only
    // if the magic, the version or the block counts are examined too. The value 0x01000000 is
    // stored as 00 00 00 01, which equals 1 only when read in the wrong byte order.
    const Damage damages[] {
        { "one byte short", [] (auto& b) { b.pop_back(); } },
        { "one byte long", [] (auto& b) { b.push_back (0); } },
        { "header only", [] (auto& b) { b.resize (headerSize); } },
        { "shorter than the header", [] (auto& b) { b.resize (10); } },
        { "empty", [] (auto& b) { b.clear(); } },
        { "wrong magic", [] (auto& b) { b[7] = '2'; } },
        { "lower-case magic", [] (auto& b) { b[2] = 'a'; } },
        { "version 2", [] (auto& b) { putLittleEndian (b, 8, 2, 4); } },
        { "version 0", [] (auto& b) { putLittleEndian (b, 8, 0, 4); } },
        { "version 1 in the high byte", [] (auto& b) { putLittleEndian (b, 8, 0x01000000, 4); } },
        { "block 0 of 65535 entries, same total size",
          [] (auto& b)
          {
              // 4 bytes fewer in block 0 made up by -1 x 12 + 5 x 5 - 1 x 9 elsewhere.
              putLittleEndian (b, 12, 65535, 4);
              // Only the counts change here, not the data. The sizes they imply still add up to
              // the file length, so a check of the sum alone would accept the file; block 0 needs
              // its own check for 65536 entries.
              putLittleEndian (b, 16, countField (b, 1) - 1, 4);
              putLittleEndian (b, 20, countField (b, 2) + 5, 4);
              putLittleEndian (b, 32, countField (b, 5) - 1, 4);
          } },
        { "block 1 too large to fit", [] (auto& b) { putLittleEndian (b, 16, 0xffffffffu, 4); } },
        { "block 5 one record short", [] (auto& b) { putLittleEndian (b, 32, countField (b, 5) - 1, 4); } },
        { "block 1 one record long", [] (auto& b) { putLittleEndian (b, 16, countField (b, 1) + 1, 4); } },
    };

    for (const auto& damage : damages)
    {
        SCOPED_TRACE (damage.name);
        auto bytes = valid;
        damage.apply (bytes);

        PitchTable damaged;
        EXPECT_FALSE (damaged.validatePitchTable (bytes.data(), bytes.size()));
        EXPECT_FALSE (damaged.isValid());
        EXPECT_EQ (damaged.frequencyAt (0), 0u);

        // A table that was valid before becomes invalid.
        PitchTable reused;
        ASSERT_TRUE (reused.validatePitchTable (valid.data(), valid.size()));
        EXPECT_FALSE (reused.validatePitchTable (bytes.data(), bytes.size()));

        // An unusable table is not an error for estimatePitch. Centred settings fall back to 440
        // Hz, which is 44000 in hundredths of a hertz.
        const auto estimate = estimatePitch (damaged, 2048, 2048, 2048);
        EXPECT_FALSE (estimate.fromTable);
        EXPECT_EQ (estimate.centiHz, 44000);
    }

    PitchTable missing;
    // The size is the correct one, so the null pointer is the only reason to refuse.
    EXPECT_FALSE (missing.validatePitchTable (nullptr, PitchTable::fileSize));
}

TEST (OscillatorPitchModel, EqualTemperamentWithoutAModel)
{
    struct Case { int semitone; int cents; int fine; int32_t centiHz; int s; int c; int f; };
    // Raw 2048 is the centre, and values near it, such as 2024 or 2087, still count as zero steps.
    // Raw 2471 and 2879 give 12 semitones and 50 cents: 440 * 2^(12.5 / 12) is 905.79 Hz, or
    // 90579. Raw values beyond 0 and 4095 act like the nearest end, as -50 and 9999 show.
    const Case cases[] {
        { 2048, 2048, 2048, 44000, 0, 0, 0 },
        { 2024, 2087, 2111, 44000, 0, 0, 0 },
        { 4095, 2048, 2048, 1407861, 60, 0, 0 },     // 14080 Hz clamped to 14078.61
        { 9999, 2048, 2048, 1407861, 60, 0, 0 },
        { 0, 0, 0, 2183, -60, -100, -100 },          // clamped to 21.83 Hz
        { -50, -50, -50, 2183, -60, -100, -100 },
        { 2119, 2048, 2048, 46616, 1, 0, 0 },
        { 2048, 2095, 2048, 44025, 0, 1, 0 },
        { 2048, 2048, 2119, 44003, 0, 0, 1 },
        { 1655, 2048, 2048, 22000, -12, 0, 0 },
        { 2471, 2879, 2048, 90579, 12, 50, 0 },
    };

    const PitchTable noModel;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.semitone << ", " << c.cents << ", " << c.fine);
        const auto e = estimatePitch (noModel, c.semitone, c.cents, c.fine);
        EXPECT_EQ (e.centiHz, c.centiHz);
        EXPECT_EQ (e.semitoneSteps, c.s);
        EXPECT_EQ (e.centsSteps, c.c);
        EXPECT_EQ (e.fineSteps, c.f);
        // The remaining fields describe a table lookup, so they hold neutral values here. Both
        // flags stay false even in the cases where the frequency was clamped, so they do not
        // reveal clamping when there is no table.
        EXPECT_EQ (e.pitchWord, 32768);
        EXPECT_EQ (e.sourceLevel, 0);
        EXPECT_EQ (e.sourceCharacter, 0);
        EXPECT_FALSE (e.fromTable);
        EXPECT_FALSE (e.atMinimum);
        EXPECT_FALSE (e.atMaximum);
    }
}

TEST (OscillatorPitchModel, NoModelIsShippedSoTheSharedModelFallsBack)
{
    EXPECT_FALSE (pitchTable().isValid());
    // The shared table must be invalid both before and after a reset, so that the overload without
    // a table argument takes the fallback.
    resetPitchTable();
    EXPECT_FALSE (pitchTable().isValid());

    const auto e = estimatePitch (2048, 2048, 2048);
    EXPECT_FALSE (e.fromTable);
    EXPECT_EQ (e.centiHz, 44000);
    EXPECT_EQ (estimatePitch (4095, 2048, 2048).centiHz, 1407861);
}

struct ModelCase
{
    const char* name;
    // Changes the model before it is turned into bytes; a change made later would not reach the
    // table.
    std::function<void (SyntheticModel&)> setUp;
    int semitone, cents, fine;
    int32_t centiHz;
    // Here 1 means that no correction applied, 2 to 5 name the correction level used, 6 is a
    // matching measured value and 7 an overridden setting.
    int sourceLevel;
    int character;
    // A value of -1 means that the case does not check the pitch word.
    int pitchWord;
};

TEST (OscillatorPitchModel, CascadeOfTheMeasuredModel)
{
    // Corrections count half positions. An even one moves the position: +4 turns 32768 into 32770.
    // An odd one averages two neighbours: -3 lands between 32766 and 32767, and (108298 + 108301)
    // / 2 is 108299 in integer division. A measured value counts only if it agrees with the
    // result: +1 gives 108305.5, so 108306 is taken, while 108310 is ignored and 108305 stays. An
    // overridden setting beats even a measured record stored under its own key.
    const ModelCase cases[] {
        { "no correction: the pitch word's own frequency", [] (auto&) {},
          2048, 2048, 2048, 10000 + 3 * 32768, 1, 0, 32768 },
        { "level 2 correction of +1 averages two neighbours",
          [] (auto& m) { m.level2[centreLevel2Key] = 1; },
          2048, 2048, 2048, (108304 + 108307) / 2, 2, 1, 32768 },
        { "a measured value equal to the rounded-up average wins",
          [] (auto& m) { m.level2[centreLevel2Key] = 1; m.measured[centreMeasuredKey] = 108306; },
          2048, 2048, 2048, 108306, 6, 1, 32768 },
        { "a measured value equal to neither rounding is ignored",
          [] (auto& m) { m.level2[centreLevel2Key] = 1; m.measured[centreMeasuredKey] = 108310; },
          2048, 2048, 2048, 108305, 2, 1, 32768 },
        { "a measured value equal to an even position's frequency wins",
          [] (auto& m) { m.measured[centreMeasuredKey] = 108304; },
          2048, 2048, 2048, 108304, 6, 0, 32768 },
        { "level 3 before level 2",
          [] (auto& m) { m.level2[centreLevel2Key] = 1; m.level3[centreLevel3Key] = -3; },
          2048, 2048, 2048, (108298 + 108301) / 2, 3, -3, 32768 },
        { "level 4 before level 3",
          [] (auto& m) { m.level3[centreLevel3Key] = -3; m.level4[centreLevel4Key] = 4; },
          2048, 2048, 2048, 10000 + 3 * 32770, 4, 4, 32768 },
        { "level 5 before level 4",
          [] (auto& m) { m.level4[centreLevel4Key] = 4; m.level5[centreLevel5Key] = -1; },
          2048, 2048, 2048, (108301 + 108304) / 2, 5, -1, 32768 },
        { "level 5 keys include the raw semitone",
          [] (auto& m) { m.level5[centreLevel5Key + 1] = -1; },
          2048, 2048, 2048, 108304, 1, 0, 32768 },
        { "one semitone down wraps to the last of fifteen key rows",
          [] (auto& m) { m.level2[953984] = 2; },
          2000, 2048, 2048, 10000 + 3 * 32223, 2, 2, 32222 },
        { "lowest setting: pitch word 0, correction clamped at position 0",
          [] (auto& m) { m.level2[0] = -5; },
          0, 0, 0, 10000, 2, -5, 0 },
        { "highest setting: pitch word 65535",
          [] (auto&) {},
          4095, 4095, 4095, 10000 + 3 * 65535, 1, 0, 65535 },
        { "an overridden setting reports its measured frequency",
          [] (auto& m) { m.measured[(uint64_t { 3843 } * 4096 + 3288) * 4096 + 2135] = 5; },
          3843, 3288, 2135, 1102223, 7, 0, -1 },
        { "another overridden setting",
          [] (auto&) {},
          1519, 2396, 2135, 17666, 7, 0, -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Each case starts from a fresh model, so corrections from one case cannot leak into the
        // next.
        SyntheticModel model;
        c.setUp (model);
        const auto bytes = model.bytes();

        PitchTable table;
        ASSERT_TRUE (table.validatePitchTable (bytes.data(), bytes.size()));

        const auto e = estimatePitch (table, c.semitone, c.cents, c.fine);
        EXPECT_TRUE (e.fromTable);
        EXPECT_EQ (e.centiHz, c.centiHz);
        EXPECT_EQ (e.sourceLevel, c.sourceLevel);
        EXPECT_EQ (e.sourceCharacter, c.character);

        if (c.pitchWord >= 0)
        {
            EXPECT_EQ (e.pitchWord, c.pitchWord);
        }

        // The flags depend on the pitch word alone, not on the corrected frequency or on the level
        // that supplied it.
        EXPECT_EQ (e.atMinimum, e.pitchWord == 0);
        EXPECT_EQ (e.atMaximum, e.pitchWord == 65535);
    }
}

TEST (OscillatorPitchModel, PitchWordFollowsTheSteps)
{
    const auto bytes = SyntheticModel().bytes();
    PitchTable table;
    ASSERT_TRUE (table.validatePitchTable (bytes.data(), bytes.size()));

    struct Case { int semitone; int cents; int fine; int pitchWord; bool atMinimum; bool atMaximum; };
    // The steps are summed in thousandths of a semitone: 1000 per semitone, 10 per cent and 1 per
    // fine step. The sum times 65536 / 120000, rounded to nearest, is the offset from 32768. A sum
    // of +60000 gives offset 32768, one past the last word, so the result is held at 65535 and
    // atMaximum is set.
    const Case cases[] {
        { 2048, 2048, 2048, 32768, false, false },
        { 2119, 2048, 2048, 33314, false, false },   // +1000: 546.13 rounds to 546
        { 2000, 2048, 2048, 32222, false, false },   // -1000
        { 2048, 2095, 2048, 32773, false, false },   // +10: 5.46 rounds to 5
        { 2048, 2048, 2119, 32769, false, false },   // +1: 0.546 rounds to 1
        { 0, 0, 0, 0, true, false },
        { 4095, 4095, 4095, 65535, false, true },
        { 4095, 2048, 2048, 65535, false, true },    // +60000 already past the top
        { 151, 2048, 2048, 546, false, false },      // -59000: -32221.87 rounds to -32222
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.semitone << ", " << c.cents << ", " << c.fine);
        const auto e = estimatePitch (table, c.semitone, c.cents, c.fine);
        EXPECT_EQ (e.pitchWord, c.pitchWord);
        EXPECT_EQ (e.atMinimum, c.atMinimum);
        EXPECT_EQ (e.atMaximum, c.atMaximum);
    }
}
} // namespace
