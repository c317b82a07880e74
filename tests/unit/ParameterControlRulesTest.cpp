/*
 * Checks the rules that turn a parameter's raw value into a display number, a text and a widget
 * scale, and turn typed or displayed numbers back into raw values. The tests look up table rows by
 * id through parameterRow, pass fixed numbers to a rule function and compare the results, mostly
 * from a local table of cases. Where a test needs a row the table does not offer, it copies one
 * and changes the copy. The local helpers pass the row's full display range, while direct calls
 * can pass a narrower one. No test leaves state behind for another.
 */
#include <gtest/gtest.h>

#include "parameters/A6ParameterTable.h"
#include "parameters/ParameterControlRules.h"
#include "parameters/ParameterTexts.h"
#include "support/ParameterRow.h"

#include <cmath>
#include <limits>
#include <string>

using orvane::test::parameterRow;

namespace
{
/** The value text of a raw value over the row's whole display range. */
juce::String textOf (const char* id, int raw)
{
    const auto& info = parameterRow (id);
    return controlValueText (info, raw, info.displayMin, info.displayMax);
}

// The numeric counterpart of textOf: it exposes the converted value before any formatting, so
// rounding done by the conversion itself can be told from rounding done by the text.
double displayOf (const char* id, int raw)
{
    const auto& info = parameterRow (id);
    return controlRawToDisplay (info, raw, info.displayMin, info.displayMax);
}

std::optional<double> none() { return std::nullopt; }
} // namespace

// These rows have a dead zone around the centre, so the first step away from 0 is a jump. For
// osc1.semitone the points from 1 to 59 lie 32 raw steps apart: 2119 + 58 * 32 = 3975. The next
// step would be 4007, but 60 goes straight to the end of the range, 4095. Input past the end, such
// as 75, lands there too, and -0.4 stays on the centre value 2048. The cents and fine rows have
// other dead zone widths, so one row's numbers cannot be reused for another.
TEST (ParameterControlRules, TuningScalesConvertDisplayToRaw)
{
    struct Case
    {
        const char* id;
        double display;
        int raw;
    };

    const Case cases[] {
        { "osc1.semitone", 0.0, 2048 },  { "osc1.semitone", 1.0, 2119 },  { "osc1.semitone", -1.0, 2007 },
        { "osc1.semitone", 59.0, 3975 }, { "osc1.semitone", 60.0, 4095 }, { "osc1.semitone", -60.0, 0 },
        { "osc1.semitone", 75.0, 4095 }, { "osc1.semitone", -0.4, 2048 },
        { "osc2.cents", 1.0, 2095 },     { "osc2.cents", -1.0, 2015 },    { "osc2.cents", -100.0, 0 },
        { "osc1.fine", 1.0, 2119 },      { "osc1.fine", -1.0, 1991 },     { "osc1.fine", 100.0, 4095 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (controlDisplayToRaw (parameterRow (c.id), c.display), c.raw) << c.id << " " << c.display;
}

// Precision, unit and the word for zero depend on the row, not on the number: raw 0 reads OFF for
// a switchable time, 2 ms for the attack time and 1 for the voice count. The wheel scale shows the
// centre snap: 2046 / 4095 of 100 is 49.96 and stays, while 2047 would give 49.99 and 2048 would
// give 50.01, and both read 50.00.
TEST (ParameterControlRules, ValueTextsOfContinuousRows)
{
    struct Case
    {
        const char* id;
        int raw;
        const char* text;
    };

    const Case cases[] {
        { "performance.detune", 2048, "50" },
        { "performance.detune", 4095, "100" },
        { "performance.detune", 99999, "100" },             // clamped to the raw range
        { "performance.wheel.scale", 2047, "50.00" },        // snapped to the centre
        { "performance.wheel.scale", 2048, "50.00" },
        { "performance.wheel.scale", 2046, "49.96" },
        { "performance.portamento.time", 0, "OFF" },
        { "env1.delaytime", 0, "OFF" },                      // a switchable time
        { "env1.attacktime", 0, "2 ms" },                    // never off
        { "env1.attacktime", 4095, "131.07 s" },
        { "filter1.frequency", 0, "0.0218" },
        { "filter1.frequency", 4095, "22.3482" },
        { "filter2.frequency", 4095, "44.6960" },
        { "performance.tempo", 0, "0.458" },
        { "performance.tempo", 4095, "500.000" },
        { "osc1.env1pitch.amount", 0, "-100.00" },
        { "osc1.semitone", 2048, "0" },
        { "osc1.semitone", 2119, "1" },
        { "performance.monovox", 0, "1" },
        { "performance.transpose", 2048, "0" },
        { "lfo1.delay", 0, "0" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (textOf (c.id, c.raw), c.text) << c.id << " raw " << c.raw;
}

TEST (ParameterControlRules, ValueTextsOfButtonKinds)
{
    EXPECT_EQ (textOf ("lfo1.enable", 0), "Off");
    EXPECT_EQ (textOf ("lfo1.enable", 2049), "On");
    EXPECT_EQ (textOf ("lfo1.enable", 5), "On");             // anything but the off value
    EXPECT_EQ (textOf ("osc1.square", -3), "Off");           // clamped before the comparison
    // Rows with options look the raw value up among them and show that option's name; 7 matches
    // none of them in osc2.sync and reads Custom below.
    EXPECT_EQ (textOf ("osc2.sync", 1), "Hard");
    EXPECT_EQ (textOf ("osc1.saw", 2), "Neg");
    EXPECT_EQ (textOf ("osc2.sync", 7), "Custom");

    // Plain auto copies the row, so changing its control kind stays inside this test. Raw 0 would
    // read Off on the unchanged row; the momentary kind shows the same word without regard to on
    // and off.
    auto momentary = parameterRow ("osc1.square");
    momentary.controlKind = controlMomentaryButton;
    EXPECT_EQ (controlValueText (momentary, 0, 0.0, 1.0), "Press");

    auto unknown = momentary;
    // A kind number with no rule of its own must still give a text, and it falls through to the
    // one for momentary buttons.
    unknown.controlKind = 42;
    EXPECT_EQ (controlValueText (unknown, 0, 0.0, 1.0), "Press");
}

TEST (ParameterControlRules, DisplayValuesClampIntoTheGivenRange)
{
    // The row's own display range is 0 to 100. Raw 0 converts to 0 and is lifted to 20, and raw
    // 4095 converts to 100 and is cut to 80. Raw 2048 would be 50.01 by plain proportion, so the
    // exact 50.0 also relies on the centre snap.
    const auto& detune = parameterRow ("performance.detune");
    EXPECT_EQ (controlRawToDisplay (detune, 0, 20.0, 80.0), 20.0);
    EXPECT_EQ (controlRawToDisplay (detune, 4095, 20.0, 80.0), 80.0);
    EXPECT_EQ (controlRawToDisplay (detune, 2048, 20.0, 80.0), 50.0);

    auto flat = detune;
    // With rawMax equal to rawMin there is no width to divide by, so the conversion has to return
    // early. The result is the row's own minimum, 0, even though it lies below the requested 20.
    flat.rawMax = flat.rawMin;
    EXPECT_EQ (controlRawToDisplay (flat, 1234, 20.0, 80.0), 0.0) << "an empty raw range gives displayMin unclamped";
}

TEST (ParameterControlRules, WheelBottomRangeConvertsOverItsWholeFallingRange)
{
    // 0 at raw 0 down to -48 at raw 4095, in both directions.
    const auto& info = parameterRow ("performance.wheel.bottomrange");
    // An assertion that ends the test, because every number below presumes a range that falls.
    ASSERT_TRUE (hasFallingDisplayRange (info));

    struct Case
    {
        double display;
        int raw;
    };

    // One display step is 4095 / 48 = 85.3125 raw steps. So -1 gives 85, -24 gives 2047.5 and
    // rounds up to 2048, and -30 gives 2559.375 and rounds down to 2559. The last two cases lie
    // outside the range and stop at the nearer end: 5 at raw 0 and -60 at raw 4095.
    const Case toRaw[] { { 0.0, 0 }, { -1.0, 85 }, { -24.0, 2048 }, { -30.0, 2559 }, { -48.0, 4095 }, { 5.0, 0 }, { -60.0, 4095 } };

    for (const auto& c : toRaw)
        EXPECT_EQ (controlDisplayToRaw (info, c.display), c.raw) << c.display;

    EXPECT_EQ (textOf ("performance.wheel.bottomrange", 0), "0");
    EXPECT_EQ (textOf ("performance.wheel.bottomrange", 2048), "-24");
    EXPECT_EQ (textOf ("performance.wheel.bottomrange", 4095), "-48");
    // Plain proportion would give about -29.996 here, so the conversion must round to a whole
    // number. The exact comparisons in the loop below depend on the same rounding.
    EXPECT_EQ (displayOf ("performance.wheel.bottomrange", 2559), -30.0);

    // Every whole display value has to survive the trip to raw and back, or an entered number
    // would change by itself.
    for (int display = 0; display >= -48; --display)
        EXPECT_EQ (displayOf ("performance.wheel.bottomrange", controlDisplayToRaw (info, display)), display);

    // The negated values rise from 0 to 48, which gives both widgets an ascending range to work
    // on.
    EXPECT_EQ (knobScaleOf (info), WidgetScale::negatedDisplay);
    EXPECT_EQ (sliderScaleOf (info), WidgetScale::negatedDisplay);
}

TEST (ParameterControlRules, WidgetScales)
{
    struct Case
    {
        const char* id;
        WidgetScale knob, slider;
    };

    const Case cases[] {
        { "performance.detune", WidgetScale::display, WidgetScale::display },
        { "osc1.semitone", WidgetScale::raw, WidgetScale::display },
        { "osc1.cents", WidgetScale::display, WidgetScale::display },
        { "env2.release1time", WidgetScale::raw, WidgetScale::raw },
        { "lfo3.delay", WidgetScale::raw, WidgetScale::raw },
        { "filter2.frequency", WidgetScale::raw, WidgetScale::raw },
        { "filter2.resonance", WidgetScale::display, WidgetScale::display },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (knobScaleOf (parameterRow (c.id)), c.knob) << c.id;
        EXPECT_EQ (sliderScaleOf (parameterRow (c.id)), c.slider) << c.id;
    }
}

TEST (ParameterControlRules, InitialValues)
{
    struct Case
    {
        const char* id;
        double centre;
        double display;
    };

    // The centre is passed in by the caller, and 52 is used so that a row which takes it over can
    // be told from one whose own value is 50. Only the two pwm rows here return it; the others
    // ignore it.
    const Case cases[] {
        { "performance.detune", 52.0, 50.0 },
        { "osc1.pwm", 52.0, 52.0 },
        { "osc2.pwm", 50.0, 50.0 },
        { "osc1.env1level", 52.0, 50.0 },
        { "osc1.env1pitch.amount", 52.0, 0.0 },
        { "performance.transpose", 52.0, 0.0 },
        { "performance.monovox", 52.0, 1.0 },
        { "performance.wheel.bottomrange", 52.0, 0.0 },
        { "performance.tempo", 52.0, 0.458 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (initialDisplayValue (parameterRow (c.id), c.centre), c.display) << c.id;

    EXPECT_EQ (defaultRawOfKind (parameterRow ("osc2.sync")), 0);
    EXPECT_EQ (defaultRawOfKind (parameterRow ("lfo2.enable")), 0);

    // The same row gave 0 a moment ago, so the changed control kind alone accounts for 2050.
    auto momentary = parameterRow ("lfo2.enable");
    momentary.controlKind = controlMomentaryButton;
    EXPECT_EQ (defaultRawOfKind (momentary), 2050);

    auto noOptions = parameterRow ("osc2.sync");
    noOptions.optionCount = 0;
    // Set to 1 so that the fallback to the off value cannot be mistaken for the 0 this row gives
    // while it has options.
    noOptions.offRaw = 1;
    EXPECT_EQ (defaultRawOfKind (noOptions), 1);
}

TEST (ParameterControlRules, CycleAndPostFilterSourceSteps)
{
    EXPECT_EQ (nextCycleRaw (0), 1);
    EXPECT_EQ (nextCycleRaw (1), 2);
    EXPECT_EQ (nextCycleRaw (2), 0);
    // A value outside the cycle continues as if it were 0. Clamping it to 2 first would give 0
    // instead.
    EXPECT_EQ (nextCycleRaw (9), 1);

    // Eight presses walk through the eight LED combinations and back to none.
    int raw = 0;

    // The raw value is fed back on each press, so an error in one step would carry into the next.
    // The expected bits are the step number, and step % 8 turns the eighth press into 0.
    for (int step = 1; step <= 8; ++step)
    {
        raw = nextPostFilterSourceRaw (raw);
        EXPECT_EQ (postFilterSourceBits (raw), step % 8) << "step " << step;
    }

    EXPECT_EQ (raw, 0);
    EXPECT_EQ (nextPostFilterSourceRaw (4095), 0);
    EXPECT_EQ (postFilterSourceBits (4095), 7);
    // Eight combinations spread over 0 to 4095 lie 4095 / 7 = 585 apart. The border between the
    // first two is 292.5, so 292 still counts as 0 and 293 already as 1.
    EXPECT_EQ (postFilterSourceBits (292), 0);
    EXPECT_EQ (postFilterSourceBits (293), 1);
}

TEST (ParameterControlRules, CustomRangeChecks)
{
    struct Case
    {
        const char* id;
        // An empty optional means that no limit was entered, and the row's own end applies: a
        // minimum of 100 with no maximum fails because the maximum is then 100 as well.
        std::optional<double> minimum, maximum;
        int curve;
        const char* error;
        bool clears;
        std::optional<double> keptMinimum, keptMaximum;
    };

    // NaN is neither below nor above any number, so a range check that only looks for values
    // outside the limits would let it pass.
    const auto nan = std::numeric_limits<double>::quiet_NaN();

    // Limits are tested against the normal range before their order, which is why 101 with no
    // maximum reports the range and not the order. Limits equal to the row's own ends, within a
    // tiny tolerance, clear the custom range, but only with curve 0. A limit at the row's end is
    // kept as empty, as 20 to 100 with curve 1 shows. The pair 50 and 50.01 is ordered but both
    // round to raw 2048, leaving a single value.
    const Case cases[] {
        { "performance.detune", none(), none(), 0, "", true, none(), none() },
        { "performance.detune", 0.0, 100.0, 0, "", true, none(), none() },
        { "performance.detune", 0.00000005, 99.99999995, 0, "", true, none(), none() },
        { "performance.detune", 20.0, 10.0, 0, "Minimum must be less than maximum.", false, none(), none() },
        { "performance.detune", 100.0, none(), 0, "Minimum must be less than maximum.", false, none(), none() },
        { "performance.detune", -5.0, none(), 0, "Minimum must be within the normal range.", false, none(), none() },
        { "performance.detune", 101.0, none(), 0, "Minimum must be within the normal range.", false, none(), none() },
        { "performance.detune", nan, none(), 0, "Minimum must be within the normal range.", false, none(), none() },
        { "performance.detune", none(), 120.0, 0, "Maximum must be within the normal range.", false, none(), none() },
        { "performance.detune", none(), -1.0, 0, "Maximum must be within the normal range.", false, none(), none() },
        { "performance.detune", 50.0, 50.01, 0, "Custom range must contain at least two parameter values.", false, none(), none() },
        { "performance.detune", none(), none(), 3, "", false, none(), none() },
        { "performance.detune", 0.0, 100.0, 7, "", false, none(), none() },
        { "performance.detune", 20.0, 80.0, 0, "", false, 20.0, 80.0 },
        { "performance.detune", 20.0, 100.0, 1, "", false, 20.0, none() },
        // The knob of a falling range starts at 0: its minimum is the larger number.
        { "performance.wheel.bottomrange", -12.0, -36.0, 0, "", false, -12.0, -36.0 },
        { "performance.wheel.bottomrange", none(), -24.0, 0, "", false, none(), -24.0 },
        { "performance.wheel.bottomrange", -36.0, -12.0, 0, "Minimum must be less than maximum.", false, none(), none() },
        { "performance.wheel.bottomrange", 5.0, none(), 0, "Minimum must be within the normal range.", false, none(), none() },
        { "performance.wheel.bottomrange", none(), -50.0, 0, "Maximum must be within the normal range.", false, none(), none() },
        { "performance.wheel.bottomrange", 0.0, -48.0, 0, "", true, none(), none() },
        // Semitones: 0.2 and 0.4 both lie in the dead zone around 0.
        { "osc1.semitone", 0.2, 0.4, 0, "Custom range must contain at least two parameter values.", false, none(), none() },
    };

    for (const auto& c : cases)
    {
        const auto check = checkCustomRange (parameterRow (c.id), c.minimum, c.maximum, c.curve);
        const auto label = std::string (c.id) + " " + (c.minimum ? std::to_string (*c.minimum) : "-") + " "
                           + (c.maximum ? std::to_string (*c.maximum) : "-") + " curve " + std::to_string (c.curve);
        EXPECT_EQ (check.error, c.error) << label;
        EXPECT_EQ (check.clears, c.clears) << label;

        // The kept limits matter only for a range that is accepted and stored, so those columns
        // are not compared for errors and clears.
        if (check.error.isEmpty() && ! check.clears)
        {
            EXPECT_EQ (check.minimum, c.keptMinimum) << label;
            EXPECT_EQ (check.maximum, c.keptMaximum) << label;
        }
    }
}

TEST (ParameterControlRules, RangePopupNumbers)
{
    // Time rows count in units of 2 ms but the popup shows seconds: 65535 * 0.002 = 131.070. The
    // way back divides, so an entered 1.0 becomes 500. Other rows pass their number through
    // unchanged.
    EXPECT_EQ (rangePopupNumberText (parameterRow ("env1.attacktime"), 65535.0), "131.070");
    EXPECT_EQ (rangePopupNumberText (parameterRow ("env1.attacktime"), 0.0), "0.000");
    EXPECT_EQ (rangePopupNumberText (parameterRow ("lfo1.delay"), 500.0), "1.000");
    EXPECT_EQ (rangePopupNumberText (parameterRow ("performance.detune"), 50.0), "50");
    EXPECT_EQ (rangePopupNumberText (parameterRow ("filter1.frequency"), 0.0218), "0.0218");
    EXPECT_EQ (rangePopupNumberText (parameterRow ("performance.tempo"), 0.458), "0.458");
    EXPECT_EQ (rangePopupNumberText (parameterRow ("performance.wheel.bottomrange"), -48.0), "-48");

    EXPECT_EQ (rangePopupNumberToDisplay (parameterRow ("env1.attacktime"), 1.0), 500.0);
    EXPECT_EQ (rangePopupNumberToDisplay (parameterRow ("performance.detune"), 1.0), 1.0);
}

TEST (ParameterControlRules, ParseDisplayNumber)
{
    struct Case
    {
        const char* text;
        std::optional<double> value;
    };

    // A number must come first, after optional spaces; what follows it, such as % or dB, is
    // ignored. Text without a leading number gives an empty result rather than 0, which would be a
    // valid entry. 1e999 exceeds the range of a double and is refused instead of becoming
    // infinity.
    const Case cases[] {
        { "", none() },          { "   ", none() },     { "25%", 25.0 },    { " 7 ", 7.0 },
        { " 7 % ", 7.0 },        { "%", none() },       { "abc", none() },  { "x5", none() },
        { "-3.5 dB", -3.5 },     { "+2", 2.0 },         { ".5", 0.5 },      { "1e999", none() },
    };

    for (const auto& c : cases)
        EXPECT_EQ (parseDisplayNumber (c.text), c.value) << "'" << c.text << "'";
}

TEST (ParameterControlRules, SnapsMiddleRawValuesToTheCentre)
{
    // The middle of 0 to 4095 is 2047.5, so no raw value hits it and both neighbours have to count
    // as the centre. The raw value decides, not how close the display value is.
    const auto& scale = parameterRow ("performance.wheel.scale");
    EXPECT_EQ (snapDisplayValueToCentre (scale, 2047, 49.99), 50.0);
    EXPECT_EQ (snapDisplayValueToCentre (scale, 2048, 50.01), 50.0);
    EXPECT_EQ (snapDisplayValueToCentre (scale, 2046, 49.96), 49.96);
    EXPECT_EQ (snapDisplayValueToCentre (parameterRow ("osc1.env1pitch.offset"), 2048, 0.01), 0.01) << "not a linear row";
}
