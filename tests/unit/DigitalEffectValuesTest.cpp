// A grid cell's display value against its raw value, by kind of cell, and the raw forms of
// the algorithm selection and the two analog settings beside the effects.
#include <gtest/gtest.h>

#include "effects/DigitalEffectValues.h"
#include "effects/EffectSliderPair.h"

#include <limits>

TEST (DigitalEffectValues, DisplayValueToRawByKindOfCell)
{
    struct Case
    {
        int column;
        const char* label;
        double value;
        bool bipolar;
        int raw;
    };

    // Values beyond the scale stop at its ends, and for outputs the upper end is 4000, not 4095.
    // NaN needs its own row because comparisons with it are false, so a plain clamp may let it
    // through to an int conversion that is undefined.
    const Case cases[] {
        // Pans: -100..100, a value within 0.5 of 0 is the centre.
        { 0, "PAN", -0.4, true, 2048 },
        { 0, "PAN", 0.3, true, 2048 },
        { 0, "PAN", -100.0, true, 0 },
        { 0, "PAN", 100.0, true, 4095 },
        { 3, "1PAN", 50.0, true, 3071 },
        // Outputs: whole steps of 40.
        { 0, "OUT", 37.5, false, 1520 },
        { 0, "RM OUT", 37.4, false, 1480 },
        { 0, "out l", 62.4, false, 2480 },
        { 0, "HL OUT", 140.0, false, 4000 },
        { 0, "OUT R", -3.0, false, 0 },
        // Output and send cells exist only in column 0.
        { 3, "OUT L", 37.5, false, 1536 },
        { 2, "SEND", 50.0, false, 2048 },
        // Sends: the A6's unipolar percent scale.
        { 0, "SEND", 0.0, false, 0 },
        { 0, "SEND", -1.0, false, 0 },
        { 0, "SEND", 100.0, false, 4095 },
        { 0, "SEND", 250.0, false, 4095 },
        // Ordinary cells.
        { 1, "DECAY", 100.0, false, 4095 },
        { 1, "DECAY", 0.0, false, 0 },
        { 1, "DECAY", 150.0, false, 4095 },
        { 1, "DECAY", -5.0, false, 0 },
        { 1, "DECAY", 50.0, false, 2048 },
        { 1, "DECAY", std::numeric_limits<double>::quiet_NaN(), false, 0 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (digitalEffectValueToRaw (c.column, c.label, c.value, c.bipolar), c.raw)
            << c.column << " " << c.label << " " << c.value;

    // A send value goes to the raw value whose display is nearest it.
    const auto fifty = digitalEffectValueToRaw (0, "SEND", 50.0, false);
    // Neighbouring raw values lie about 0.024 apart, so this tolerance accepts raw 2048 and
    // neither neighbour.
    EXPECT_NEAR (digitalEffectRawToValue (0, "SEND", fifty, false), 50.0, 0.005);
}

// Outputs are cut down to whole steps here, not rounded: 3999 / 40 is 99.975 and shows 99. Sends
// divide by 4096 and round to two decimals, so 4094 gives 99.95 where the ordinary scale would
// give 99.98; 4095 is still a full 100.
TEST (DigitalEffectValues, RawToDisplayValueByKindOfCell)
{
    struct Case
    {
        int column;
        const char* label;
        int raw;
        bool bipolar;
        double value;
    };

    const Case cases[] {
        { 0, "PAN", 0, true, -100.0 },
        { 0, "PAN", 4095, true, 100.0 },
        { 0, "OUT", 1520, false, 38.0 },
        { 0, "OUT", 4095, false, 100.0 },
        { 0, "OUT", 4000, false, 100.0 },
        { 0, "OUT", 3999, false, 99.0 },
        { 0, "OUT", -1, false, 0.0 },
        { 0, "SEND", 4094, false, 99.95 },
        { 0, "SEND", 4095, false, 100.0 },
        { 0, "SEND", -20, false, 0.0 },
        { 1, "LPF", 4095, false, 100.0 },
        { 1, "LPF", 9999, false, 100.0 },
        { 1, "LPF", -9, false, 0.0 },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (digitalEffectRawToValue (c.column, c.label, c.raw, c.bipolar), c.value, 1.0e-9)
            << c.column << " " << c.label << " " << c.raw;

    // The pan centre reads a hair above 0, which every text shows as the centre.
    EXPECT_NEAR (rawToPercent (2048, true), 0.024, 0.001);
    EXPECT_NEAR (rawToPercent (2048, false), 50.012, 0.001);
    // The way back has to round to the nearest raw value, since truncating could lose a step to
    // floating-point error.
    EXPECT_EQ (percentToRaw (rawToPercent (1234, false), false), 1234);
}

// SEND must be the whole label, while OUT may stand at either end of it. Blanks around the label
// and its case do not matter, but the column must be 0.
TEST (DigitalEffectValues, CellKindsByColumnAndLabel)
{
    EXPECT_TRUE (isSendConfigLabel (0, " send "));
    EXPECT_FALSE (isSendConfigLabel (1, "SEND"));
    EXPECT_FALSE (isSendConfigLabel (0, "SENDS"));
    EXPECT_TRUE (isOutputConfigLabel (0, "OUT L"));
    EXPECT_TRUE (isOutputConfigLabel (0, "fl-out"));
    EXPECT_FALSE (isOutputConfigLabel (3, "OUT L"));
    EXPECT_FALSE (isOutputConfigLabel (0, "MIX"));
}

TEST (DigitalEffectValues, SelectionAndAnalogSettingsAsRawValues)
{
    // The 29 algorithms share the raw range evenly, and the index maps to the first whole number
    // of its band: 4095 / 29 is 141.2, so algorithm 1 gives 142. Indexes outside 0 to 28 go to the
    // nearest end.
    const std::pair<int, int> algorithms[] { { -3, 0 }, { 0, 0 }, { 1, 142 }, { 8, 1130 }, { 28, 3954 }, { 40, 3954 } };

    for (const auto& [algorithm, raw] : algorithms)
        EXPECT_EQ (algorithmIndexToRaw (algorithm), raw) << algorithm;

    // Every algorithm's raw value reads back as that algorithm.
    for (int algorithm = 0; algorithm <= 28; ++algorithm)
        EXPECT_EQ (algorithmIndexFromRaw (algorithmIndexToRaw (algorithm)), algorithm);

    // Dividing the top raw value by the band width gives 29, one past the last algorithm, so the
    // result has to be capped.
    EXPECT_EQ (algorithmIndexFromRaw (4095), 28);
    EXPECT_EQ (algorithmIndexFromRaw (-100), 0);

    // Types count from 1 and lie 1028 apart, ending at 4095; 0 and 9 are taken as 1 and 4.
    const std::pair<int, int> types[] { { 0, 1011 }, { 1, 1011 }, { 2, 2039 }, { 3, 3067 }, { 4, 4095 }, { 9, 4095 } };

    for (const auto& [type, raw] : types)
        EXPECT_EQ (analogDistortionTypeToRaw (type), raw) << type;

    // Routes also count from 1, at 1365 (a third of 4095) apiece.
    const std::pair<int, int> routes[] { { -1, 1365 }, { 1, 1365 }, { 2, 2730 }, { 3, 4095 }, { 4, 4095 } };

    for (const auto& [route, raw] : routes)
        EXPECT_EQ (voiceMixOutputToRaw (route), raw) << route;
}

// One raw value must reach both sliders and the label without telling any listener. The centre row
// shows that value and text may differ: the sliders hold about 0.024 while the label reads "C".
TEST (DigitalEffectValues, RawValueShownOnAKnobSliderPair)
{
    struct Listener : juce::Slider::Listener
    {
        void sliderValueChanged (juce::Slider*) override { ++changes; }
        int changes = 0;
    };

    struct Case
    {
        bool bipolar;
        int raw;
        double value;
        const char* text;
    };

    const Case cases[] {
        { false, 4095, 100.0, "100.0" },
        { false, 0, 0.0, "0.0" },
        { false, -50, 0.0, "0.0" },
        { true, 2048, 200.0 * 2048 / 4095 - 100.0, "C" },
        { true, 0, -100.0, "L 100.0" },
        { true, 3071, 200.0 * 3071 / 4095 - 100.0, "R 50.0" },
    };

    for (const auto& c : cases)
    {
        juce::Slider knob, slider;
        juce::Label valueLabel;
        // A new slider spans 0 to 10 and would clip these values, so both get the full pan range,
        // which also holds the unipolar cases.
        knob.setRange (-100.0, 100.0);
        slider.setRange (-100.0, 100.0);
        Listener listener;
        knob.addListener (&listener);
        slider.addListener (&listener);

        setSliderPairFromRaw (knob, slider, valueLabel, c.bipolar, c.raw);

        EXPECT_NEAR (knob.getValue(), c.value, 1.0e-9) << c.raw;
        EXPECT_NEAR (slider.getValue(), c.value, 1.0e-9) << c.raw;
        EXPECT_EQ (valueLabel.getText(), juce::String (c.text)) << c.raw;
        EXPECT_EQ (listener.changes, 0);

        // The listener is declared after the sliders and so is destroyed before them; removing it
        // first leaves them no dangling pointer.
        knob.removeListener (&listener);
        slider.removeListener (&listener);
    }
}
