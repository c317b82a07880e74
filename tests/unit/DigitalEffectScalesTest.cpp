// The value scales of the digital-effect parameters: which scale a cell uses, stored bytes as
// 12-bit values, the captured exceptions, and 12-bit values as the numbers the A6 shows.
#include <gtest/gtest.h>

#include "effects/DigitalEffectScales.h"
#include "effects/DigitalEffectTable.h"

#include <map>

// Each table row adds one to the count of its scale id, so the expected counts add up to
// digitalEffectParameterCount, 567. A row that no rule claims would be counted under the empty id,
// which the expected map does not hold, and the comparison would fail.
TEST (DigitalEffectScales, ScaleOfEveryCellTalliesWithTheTable)
{
    std::map<juce::String, int> tally;

    for (int i = 0; i < digitalEffectParameterCount; ++i)
    {
        // The algorithm is derived from the row's parameter id. An id with an unknown prefix gives
        // -1, and the scale rules would then be asked about an algorithm that does not exist.
        const auto& row = digitalEffectParameterTable()[i];
        ++tally[effectScaleIdFor (effectFamilyOfMapping (row), row.label, row.nrpn)];
    }

    const std::map<juce::String, int> expected {
        { "percent-0-100", 105 }, { "frequency-top-off", 65 }, { "time-0-250ms", 60 },
        { "digital-fx-out-0.00-100.00-whole-number-captured", 37 }, { "frequency-bottom-off", 34 }, { "time-0-500ms", 30 },
        { "unipolar-percent-0.00-100.00-reused", 29 }, { "rate-0-6.470hz", 28 }, { "bipolar-99", 23 }, { "positive-255", 20 },
        { "positive-99", 20 }, { "text-selector-2", 18 }, { "room-family-decay", 14 }, { "positive-9", 14 }, { "bipolar-50", 13 },
        { "gated-percent-0-100", 11 }, { "positive-50", 7 }, { "positive-24", 6 }, { "config-pan", 6 }, { "positive-4", 4 },
        { "bipolar-12", 4 }, { "hall-reverb-decay", 3 }, { "plate-decay", 3 }, { "text-selector-4", 3 },
        { "time-0-500ms-fine-capture-required", 2 }, { "gated-time-0-500ms", 2 }, { "large-hall-decay", 1 },
        { "ambience-decay", 1 }, { "large-plate-decay", 1 }, { "time-100-600ms", 1 }, { "positive-54", 1 },
        { "stereo-room-width-0-100-captured", 1 },
    };

    // The maps are compared whole. A cell that moves from one listed scale to another changes two
    // counts, and a scale id that appears or vanishes also fails, so a change to the table or the
    // rules has to be matched in the counts.
    EXPECT_EQ (tally, expected);
}

// A label alone does not settle the scale: the algorithm and the NRPN take part too. An empty id
// is the answer when no rule applies.
TEST (DigitalEffectScales, ScaleRulesThatDependOnTheAlgorithm)
{
    struct Case
    {
        int algorithm;
        const char* label;
        int nrpn;
        const char* scale;
    };

    // Neighbouring cases differ in as little as possible. HDAMP at 3619 changes scale between
    // algorithms 6 and 7, while algorithm 10 has two DECAY cells told apart by NRPN: 3609 is the
    // plate and 3621 the hall. " out-l " shows that case, outer blanks and the hyphen do not
    // matter to the label.
    const Case cases[] {
        { 6, "HDAMP", 3619, "frequency-bottom-off" },
        { 7, "HDAMP", 3619, "frequency-top-off" },
        { 12, "LOCUT", 3613, "frequency-top-off" },
        { 13, "LDAMP", 3613, "frequency-bottom-off" },
        { 12, "DEPTH", 3617, "time-0-250ms" },
        { 0, "DEPTH", 3622, "percent-0-100" },
        { 17, "WIDTH", 3633, "bipolar-99" },
        { 2, "WIDTH", 3622, "stereo-room-width-0-100-captured" },
        { 10, "DECAY", 3609, "plate-decay" },
        { 10, "DECAY", 3621, "hall-reverb-decay" },
        { 9, "DECAY", 3621, "plate-decay" },
        { 20, "DECAY", 3615, "room-family-decay" },
        { 11, "DECAY", 3609, "" },                     // a DECAY no rule claims
        { 1, "PDTIME", 3615, "time-0-500ms-fine-capture-required" },
        { 4, "PDTIME", 3611, "time-0-500ms" },
        { 27, "TRIG", 3630, "text-selector-2" },
        { 16, "TRIG", 3621, "text-selector-4" },
        { 16, "RELEAS", 3623, "positive-255" },
        { 21, "RELEAS", 3635, "time-0-500ms" },
        { 14, "MFDBK", 3638, "percent-0-100" },
        { 14, "3FDBK", 3624, "positive-99" },
        { 19, "2LEVEL", 3617, "positive-99" },
        { 1, "ELEVEL", 3623, "percent-0-100" },
        { 0, " out-l ", 3608, "digital-fx-out-0.00-100.00-whole-number-captured" },
        { 0, "NOTHING", 3610, "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (effectScaleIdFor (c.algorithm, c.label, c.nrpn), juce::String (c.scale)) << c.algorithm << " " << c.label;
}

// The conversion takes a step number, limits it to the scale's range and spreads it over 0 to
// 4095. The result is an optional, so an unsupported scale can be told from a valid 0.
TEST (DigitalEffectScales, StoredBytesAsTwelveBitValues)
{
    struct Case
    {
        const char* scale;
        int storedByte;
        int value;
    };

    // The spacing differs by scale, even for the same number of steps. Step 24 of "positive-24" is
    // 24 * 164 = 3936, but step 24 of "bipolar-12" is 24 * 4096 / 25 = 3932.16, rounded up to
    // 3933. The percent scale uses 40 a step, so byte 200 is limited to 100 and gives 4000;
    // "positive-255" uses 16 a step, so byte 300 gives 255 * 16 = 4080.
    const Case cases[] {
        { "positive-99", 99, 4056 },
        { "positive-99", 0, 0 },
        { "bipolar-12", 24, 3933 },
        { "bipolar-99", 198, 4076 },
        { "bipolar-50", 50, 2028 },
        { "text-selector-4", 3, 3072 },
        { "text-selector-2", 1, 2048 },
        { "text-selector-2", 9, 2048 },          // limited to the last step
        { "percent-0-100", 200, 4000 },
        { "large-hall-decay", 100, 4000 },
        { "positive-255", 300, 4080 },
        { "frequency-top-off", 255, 4080 },
        { "time-0-500ms", 50, 4050 },
        { "gated-time-0-500ms", 60, 4050 },
        { "positive-54", 54, 4050 },
        { "positive-24", 24, 3936 },
        { "positive-9", 9, 3690 },
        { "positive-4", 4, 3280 },
    };

    // Comparing against a filled optional makes an empty result a plain test failure; reading the
    // value from an empty optional would not be reliable.
    for (const auto& c : cases)
        EXPECT_EQ (effectByteToControlValue (c.scale, c.storedByte), std::optional<int> (c.value)) << c.scale << " " << c.storedByte;

    // A negative byte is limited to step 0 and still succeeds, unlike an unknown scale, which
    // returns no value.
    for (const auto* scale : { "positive-99", "bipolar-12", "percent-0-100", "positive-255", "time-0-500ms", "text-selector-4" })
        EXPECT_EQ (effectByteToControlValue (scale, -5), std::optional<int> (0)) << scale;

    // Scales without a conversion, and ids that differ only in letter case, fail.
    for (const auto* scale : { "config-pan", "unipolar-percent-0.00-100.00-reused", "", "Percent-0-100" })
        for (const auto storedByte : { 0, 50, 255 })
            EXPECT_FALSE (effectByteToControlValue (scale, storedByte).has_value()) << scale;
}

// Some stored bytes do not follow their scale's formula and are looked up first. Byte 50 of
// "large-plate-decay" gives 2760, while byte 51 returns to the normal 51 * 40 = 2040, so the
// values do not rise steadily across the exception. The same byte 50 on "plate-decay" is the
// normal 2000.
TEST (DigitalEffectScales, CapturedValues)
{
    EXPECT_EQ (storedEffectByteToControlValue ("large-plate-decay", 50), std::optional<int> (2760));
    EXPECT_EQ (storedEffectByteToControlValue ("large-plate-decay", 51), std::optional<int> (2040));
    EXPECT_EQ (storedEffectByteToControlValue ("plate-decay", 50), std::optional<int> (2000));
    // The hall exception belongs to byte 61, which by the formula would give 61 * 40 = 2440. Its
    // neighbour 60 has no entry and yields an empty optional.
    EXPECT_EQ (capturedHallDecayValue (61), std::optional<int> (2520));
    EXPECT_FALSE (capturedHallDecayValue (60).has_value());
    // This look-up takes the stored byte, whereas largePlateDecaySeconds takes the 12-bit value.
    // They hold different times for the same setting, 1.467 and 1.489, and the hall pair differs
    // likewise, 4.856 and 4.86, so one cannot stand in for the other.
    EXPECT_EQ (capturedLargePlateDecaySeconds (50), std::optional<double> (1.467));
    EXPECT_FALSE (capturedLargePlateDecaySeconds (49).has_value());
    EXPECT_EQ (capturedHallDecaySeconds (61), std::optional<double> (4.856));

    // The shown times replace the table entries the captured values would otherwise give.
    EXPECT_DOUBLE_EQ (largePlateDecaySeconds (2760), 1.489);
    // Without the exception 2520 would select table entry 2520 / 40 = 63.
    EXPECT_DOUBLE_EQ (hallReverbDecaySeconds (2520), 4.86);

    struct Case
    {
        int algorithm;
        const char* label;
        int nrpn;
        int storedByte;
        std::optional<int> value;
    };

    // An override applies when algorithm, label, NRPN and stored byte all match. Algorithm 28
    // turns PDMIX byte 50 into 400, where the percent formula would give 2000, and DENS byte 0
    // into 2000 instead of 0. Changing just the byte, the NRPN or the algorithm gives an empty
    // optional.
    const Case cases[] {
        { 23, "FDBK", 3623, 20, 433 },
        { 23, "FBHPF", 3630, 9, 0 },
        { 28, "PDTIME", 3612, 50, 1600 },
        { 28, "PDMIX", 3613, 50, 400 },
        { 28, "DENS", 3615, 0, 2000 },
        { 28, "DIFF", 3616, 0, 2000 },
        { 28, "HOLD", 3619, 80, 0 },
        { 28, "RELEAS", 3620, 100, 0 },
        { 28, " dens ", 3615, 0, 2000 },           // the label is compared in its normalised form
        { 28, "DENS", 3615, 1, std::nullopt },
        { 28, "DENS", 3627, 0, std::nullopt },     // the delay's DENS
        { 21, "DENS", 3615, 0, std::nullopt },
    };

    for (const auto& c : cases)
        EXPECT_EQ (capturedEffectValueOverride (c.algorithm, c.label, c.nrpn, c.storedByte), c.value) << c.label;
}

// These functions turn a 12-bit value into the number on the display. Values outside 0 to 4095 are
// limited first: -7 reads the first ambience entry and 9999 the last large-plate entry.
TEST (DigitalEffectScales, DisplayConversions)
{
    struct Case
    {
        const char* name;
        // A lambda without captures converts to this plain function pointer, which lets the
        // frequency cases fix their second argument while all cases share one table type.
        double (*convert) (int);
        int value;
        double expected;
    };

    // Decay times use steps of 40 and round down: 2048 gives entry 51, and 3999 still gives entry
    // 99. Rates and frequencies use steps of 16, so 4079 is step 254 and 4080 is step 255. The top
    // rate is a fixed 6.47, not 255 * 0.0254 = 6.477. With "off" at the bottom the frequency table
    // is shifted by one, so step 1 reads entry 0.
    const Case cases[] {
        { "large hall top", [] (int v) { return largeHallDecaySeconds (v); }, 4000, 242.42 },
        { "large hall middle", [] (int v) { return largeHallDecaySeconds (v); }, 2000, 3.4 },
        { "large hall 51", [] (int v) { return largeHallDecaySeconds (v); }, 2048, 3.477 },
        { "large hall 99", [] (int v) { return largeHallDecaySeconds (v); }, 3960, 222.805 },
        { "hall 25", [] (int v) { return hallReverbDecaySeconds (v); }, 1000, 2.395 },
        { "hall 99", [] (int v) { return hallReverbDecaySeconds (v); }, 3999, 131.642 },
        { "room 1", [] (int v) { return roomFamilyDecaySeconds (v); }, 40, 1.01 },
        { "room 75", [] (int v) { return roomFamilyDecaySeconds (v); }, 3000, 5.265 },
        { "plate 2", [] (int v) { return plateDecaySeconds (v); }, 80, 1.637 },
        { "plate 99", [] (int v) { return plateDecaySeconds (v); }, 3960, 54.41 },
        { "ambience 0", [] (int v) { return ambienceDecaySeconds (v); }, -7, 0.65 },
        { "ambience 75", [] (int v) { return ambienceDecaySeconds (v); }, 3000, 2.21 },
        { "large plate 25", [] (int v) { return largePlateDecaySeconds (v); }, 1000, 0.642 },
        { "large plate 97", [] (int v) { return largePlateDecaySeconds (v); }, 3880, 14.318 },
        { "large plate top", [] (int v) { return largePlateDecaySeconds (v); }, 9999, 65.535 },
        { "rate below the top", [] (int v) { return effectRateHz (v); }, 4079, 254 * 0.0254 },
        { "rate at the top", [] (int v) { return effectRateHz (v); }, 4080, 6.47 },
        { "frequency bottom-off step 1", [] (int v) { return effectFrequencyKilohertz (v, true); }, 16, 0.029 },
        { "frequency bottom-off step 0", [] (int v) { return effectFrequencyKilohertz (v, true); }, 0, 0.029 },
        { "frequency top-off step 254", [] (int v) { return effectFrequencyKilohertz (v, false); }, 4079, 41.3 },
        { "frequency top-off step 255", [] (int v) { return effectFrequencyKilohertz (v, false); }, 4095, 41.3 },
        { "frequency 128", [] (int v) { return effectFrequencyKilohertz (v, false); }, 128 * 16, 5.23 },
        { "signed percent bottom", [] (int v) { return effectSignedPercent (v); }, 0, -100.0 },
        { "signed percent centre", [] (int v) { return effectSignedPercent (v); }, 2048, 0.0 },
        { "signed percent 4094", [] (int v) { return effectSignedPercent (v); }, 4094, 99.9 },
        { "signed percent top", [] (int v) { return effectSignedPercent (v); }, 4095, 100.0 },
        { "signed percent rounds away", [] (int v) { return effectSignedPercent (v); }, 2047, -0.05 },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (c.convert (c.value), c.expected, 1.0e-9) << c.name;

    // "Off" covers a whole step of 16: values up to 15 at the bottom, or from 4080 at the top. The
    // frequency conversion still returns a number there, 0.029 or 41.3, so "off" has to be asked
    // for separately.
    EXPECT_TRUE (isEffectFrequencyOff (15, true));
    EXPECT_FALSE (isEffectFrequencyOff (16, true));
    EXPECT_TRUE (isEffectFrequencyOff (4080, false));
    EXPECT_FALSE (isEffectFrequencyOff (4079, false));
    EXPECT_TRUE (isEffectFrequencyOff (-3, true));
}

TEST (DigitalEffectScales, StepConversions)
{
    struct Case
    {
        const char* name;
        // In C++17 noexcept is part of the function type, so a conversion that loses it can no
        // longer be stored here and the test stops compiling.
        int (*convert) (int) noexcept;
        int value;
        int expected;
    };

    // Most cases check that 4095 reaches the last step. The 3279 case sits one below 4 * 820 =
    // 3280, the value that stored byte 4 of "positive-4" converts to, and so still reads as step
    // 3. Value 2048 falls on 0 for the odd-sized bipolar scales: 2048 * 25 / 4096 = 12.5, cut to
    // step 12 of 0 to 24.
    const Case cases[] {
        { "byte step", effectByteStep, 4095, 255 },
        { "percent step", effectPercentStep, 4095, 100 },
        { "percent step negative", effectPercentStep, -40, 0 },
        { "step 99", effectStep99, 4095, 99 },
        { "step 50", effectStep50, 4095, 50 },
        { "step 54", effectStep54, 4095, 54 },
        { "step 24", effectStep24, 4095, 24 },
        { "step 9", effectStep9, 4095, 9 },
        { "step 4", effectStep4, 3279, 3 },
        { "bipolar 99 bottom", effectBipolar99, 0, -99 },
        { "bipolar 99 top", effectBipolar99, 5000, 99 },
        { "bipolar 50 centre", effectBipolar50, 2048, 0 },
        { "semitones centre", effectBipolar12, 2048, 0 },
        { "semitones top", effectBipolar12, 4095, 12 },
        { "250 ms", effectTime250Ms, 4095, 250 },
        { "500 ms fine", effectTime500MsFine, 4095, 500 },
        { "500 ms", effectTime500Ms, 4095, 500 },
        { "100 to 600 ms bottom", effectTime100To600Ms, 0, 100 },
        { "100 to 600 ms top", effectTime100To600Ms, 4095, 600 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.convert (c.value), c.expected) << c.name;

    // Choice indices use 4096, choice values 4095; they are not inverse at every step.
    EXPECT_EQ (effectOptionIndex (2047, 2), 0);
    EXPECT_EQ (effectOptionIndex (2048, 2), 1);
    EXPECT_EQ (effectOptionIndex (4095, 4), 3);
    EXPECT_EQ (effectOptionIndex (100, 1), 0);
    // The raw value is rounded up: 1 * 4095 / 4 = 1023.75 becomes 1024. An index beyond the last
    // choice is limited, so 9 of 4 counts as 3, and a single choice gives 0.
    EXPECT_EQ (effectOptionRaw (1, 4), 1024);
    EXPECT_EQ (effectOptionRaw (9, 4), 3072);
    EXPECT_EQ (effectOptionRaw (-1, 4), 0);
    EXPECT_EQ (effectOptionRaw (1, 1), 0);
    // The percentage is rounded to a whole number before it is scaled: 37.5 becomes 38, and 38 *
    // 40 = 1520. Scaling first would give 1500.
    EXPECT_EQ (effectPercentToRaw (37.5), 1520);
    EXPECT_EQ (effectPercentToRaw (150.0), 4000);
    EXPECT_EQ (effectPercentToRaw (-3.0), 0);
    EXPECT_EQ (stepIndexToControlValue (5, 1), 0);
    // The arguments are the step, the highest step and the spacing: 300 is limited to 100, then
    // 100 * 40 = 4000.
    EXPECT_EQ (scaledStepToControlValue (300, 100, 40), 4000);

    EXPECT_EQ (effectDirectionText (2048), "FORWARD");
    EXPECT_EQ (effectDirectionText (2047), "REVERSE");
    EXPECT_EQ (effectDirectionText (99999), "FORWARD");
    EXPECT_EQ (effectDirectionText (-1), "REVERSE");
}

TEST (DigitalEffectScales, ValueTablesRiseAndHoldTheirKnownEntries)
{
    const auto rises = [] (const auto& table)
    {
        // Equal neighbours fail as well, because each entry has to be greater than the one before
        // it.
        for (size_t i = 1; i < table.size(); ++i)
            if (! (table[i] > table[i - 1]))
                return false;

        return true;
    };

    EXPECT_TRUE (rises (effectFrequencyTable));

    // The braced list needs one common pointer type, so the six decay tables have to keep the same
    // type as each other.
    for (const auto* table : { &largeHallDecayTable, &hallReverbDecayTable, &roomFamilyDecayTable, &ambienceDecayTable,
                               &plateDecayTable, &largePlateDecayTable })
        EXPECT_TRUE (rises (*table));

    const std::map<int, double> frequencies { { 0, 0.029 }, { 1, 0.059 }, { 2, 0.088 }, { 3, 0.117 }, { 16, 0.513 },
                                              { 32, 1.03 }, { 33, 1.06 }, { 64, 2.18 }, { 96, 3.55 }, { 100, 3.74 },
                                              { 128, 5.23 }, { 160, 7.39 }, { 192, 10.4 }, { 200, 11.4 }, { 224, 15.7 },
                                              { 250, 29.3 }, { 251, 31.0 }, { 252, 33.1 }, { 253, 36.1 }, { 254, 41.3 } };

    for (const auto& [index, kilohertz] : frequencies)
        EXPECT_DOUBLE_EQ (effectFrequencyTable[static_cast<size_t> (index)], kilohertz) << index;

    // Three decimals below 1 kHz and three significant digits above.
    for (const auto kilohertz : effectFrequencyTable)
    {
        // The factor moves the last permitted decimal to the units place: 0.513 * 1000 = 513, 5.23
        // * 100 = 523 and 41.3 * 10 = 413. An entry with a digit too many leaves a fraction; the
        // small tolerance absorbs binary rounding.
        const auto scale = kilohertz < 1.0 ? 1000.0 : (kilohertz < 10.0 ? 100.0 : 10.0);
        EXPECT_NEAR (kilohertz * scale, std::round (kilohertz * scale), 1.0e-6) << kilohertz;
    }

    // Large Plate rises by exactly 3 ms a step up to entry 50.
    for (size_t i = 0; i <= 50; ++i)
        EXPECT_NEAR (largePlateDecayTable[i], 0.567 + 0.003 * static_cast<double> (i), 1.0e-9) << i;

    // Above entry 50 the 3 ms rule no longer holds: it would put entry 60 at 0.747, but the table
    // has 1.037. These samples therefore pin single entries.
    const std::map<int, double> largePlate { { 60, 1.037 }, { 75, 1.789 }, { 90, 3.079 }, { 96, 7.798 }, { 98, 20.838 } };

    for (const auto& [index, seconds] : largePlate)
        EXPECT_DOUBLE_EQ (largePlateDecayTable[static_cast<size_t> (index)], seconds) << index;

    // Index 100 is the entry for the highest percent step, so the table needs at least 101
    // entries.
    const std::map<int, double> plate { { 1, 1.405 }, { 10, 1.898 }, { 25, 2.1 }, { 50, 3.538 }, { 100, 81.309 } };

    for (const auto& [index, seconds] : plate)
        EXPECT_DOUBLE_EQ (plateDecayTable[static_cast<size_t> (index)], seconds) << index;

    const std::map<int, double> ambience { { 1, 0.657 }, { 25, 0.892 }, { 50, 1.094 }, { 99, 20.598 }, { 100, 22.364 } };

    for (const auto& [index, seconds] : ambience)
        EXPECT_DOUBLE_EQ (ambienceDecayTable[static_cast<size_t> (index)], seconds) << index;
}
