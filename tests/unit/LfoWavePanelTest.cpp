// The LFO wave panel, its pictures and the SYNC panel without the editor: the rate curve and
// texts, the item tables, the picture's functions and what the panels report and show.
#include <gtest/gtest.h>

#include "device/LfoTables.h"
#include "device/ProgramDumpConversions.h"
#include "panels/LfoSyncPanel.h"
#include "panels/LfoWavePanel.h"
#include "support/ComboChoice.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
using Rect = juce::Rectangle<int>;

/** The panel at its page size, with every callback noting what it reported. */
class RecordedWavePanel
{
public:
    // Edits are written in the units the callbacks deliver, such as Hz for the rate, while shape
    // and polarity arrive as raw values. The rate gets four decimals because its lowest value,
    // 0.0076295 Hz, would read 0.01 with two. Row callbacks also write their row index, so a
    // report from the wrong row is caught.
    RecordedWavePanel()
    {
        panel.setSize (922, 290);
        panel.onWaveTypeChanged = [this] (int v) { reports.add ("shape " + juce::String (v)); };
        panel.onPolarityChanged = [this] (int v) { reports.add ("polarity " + juce::String (v)); };
        panel.onRateChanged = [this] (double v) { reports.add ("rate " + juce::String (v, 4)); };
        panel.onPhaseChanged = [this] (double v) { reports.add ("phase " + juce::String (v, 2)); };
        panel.onLevelChanged = [this] (double v) { reports.add ("level " + juce::String (v, 2)); };
        panel.onDelayChanged = [this] (double v) { reports.add ("delay " + juce::String (v, 2)); };
        panel.onOffsetChanged = [this] (double v) { reports.add ("offset " + juce::String (v, 2)); };
        panel.onPwmWidthChanged = [this] (double v) { reports.add ("width " + juce::String (v, 2)); };
        panel.onStartsOnChanged = [this] (int i, bool vox) { reports.add ("startson " + juce::String (i) + (vox ? " vox" : " trigger")); };
        panel.onLfoEnableChanged = [this] (int i, bool on) { reports.add ("enable " + juce::String (i) + (on ? " on" : " off")); };
        panel.onModClicked = [this] (int i) { reports.add ("mod " + juce::String (i)); };
        panel.onUserPresetsClicked = [this] { reports.add ("presets"); };
    }

    // Clears what it returns. Tests rely on this to tie a report to the edit just made, and
    // compare with an empty string to prove that a setter stayed silent.
    juce::String takeReports()
    {
        const auto text = reports.joinIntoString (", ");
        reports.clear();
        return text;
    }

    LfoWavePanel panel;
    juce::StringArray reports;
};

// Follows the same path as a rate box, from raw value to Hz to text, so the curve's rounding can
// be checked without a panel.
juce::String rateText (double raw)
{
    return formatKnobGroupValue (LfoRateCurve::rateHzFromRaw (raw), 2, " Hz");
}
} // namespace

//==============================================================================================
TEST (LfoTables, RateCurveReadsBothWays)
{
    // The curve reaches 25 Hz at raw 3814 and stays there, so 4095 and 5000 read the same. Below 0
    // it holds the lowest rate.
    const std::pair<double, double> rawToHz[] {
        { -10, 0.0076295 }, { 0, 0.0076295 }, { 767, 0.45 }, { 3814, 25.0 }, { 4095, 25.0 }, { 5000, 25.0 },
    };

    for (const auto& [raw, hz] : rawToHz)
        EXPECT_NEAR (LfoRateCurve::rateHzFromRaw (raw), hz, 1.0e-9) << raw;

    EXPECT_EQ (rateText (3000), "5.36 Hz");
    EXPECT_EQ (rateText (4095), "25.00 Hz");

    // The knob's interval of 1 rounds the fractional raw value.
    const std::pair<double, double> hzToRaw[] { { 25.0, 3814 }, { 30.0, 3814 }, { 10.0, 3410 }, { 0.45, 767 }, { 0.0076295, 0 }, { 0.001, 0 }, { -4.0, 0 } };

    // The flat top makes the way back ambiguous, and the lowest raw value wins: 25 Hz gives 3814,
    // not 4095. Rates outside the curve, even negative ones, end at raw 0 or 3814.
    for (const auto& [hz, raw] : hzToRaw)
        EXPECT_EQ (juce::roundToInt (LfoRateCurve::rateRawFromHz (hz)), raw) << hz;

    // The decoder places a dump's rate on the same curve.
    EXPECT_EQ (lfoRateFromPeriod (1111), juce::roundToInt (LfoRateCurve::rateRawFromHz (500.0 / 1111)));
}

TEST (LfoTables, DelayTexts)
{
    // One unit is two milliseconds: 499 gives 998 M, and 500 is the first value shown in seconds.
    // A small but real delay such as 0.4 shows the shortest step instead of OFF, while 0.0001
    // still counts as off. Values above 65535 read like 65535, whose 131070 milliseconds appear as
    // 131.07 S.
    const std::pair<double, const char*> cases[] {
        { 0, "OFF" }, { 0.0001, "OFF" }, { 0.4, "2 M" }, { 1, "2 M" }, { 499, "998 M" }, { 500, "1.00 S" }, { 65535, "131.07 S" }, { 70000, "131.07 S" },
    };

    for (const auto& [value, text] : cases)
        EXPECT_EQ (formatDelayText (value), text) << value;
}

TEST (LfoTables, ItemRawsSentAndReceived)
{
    // Item ids start at 1. An id outside the list, such as 0 for nothing selected, falls back to
    // the first item's raw value, which is 0 for the wave types but 4095 for the polarities.
    const std::pair<int, int> waveTypes[] { { 1, 0 }, { 2, 800 }, { 3, 1600 }, { 4, 2400 }, { 5, 3200 }, { 6, 4095 }, { 0, 0 }, { 7, 0 } };
    for (const auto& [id, raw] : waveTypes)
        EXPECT_EQ (lfoWaveTypeRawForId (id), raw) << id;

    const std::pair<int, int> polarities[] { { 1, 4095 }, { 2, 2050 }, { 3, 0 }, { 0, 4095 }, { 4, 4095 } };
    for (const auto& [id, raw] : polarities)
        EXPECT_EQ (lfoPolarityRawForId (id), raw) << id;

    // The decoder's dump codes give the same raws as the surface's items.
    EXPECT_EQ (lfoShapeToRaw (2), lfoWaveTypeRawForId (3));
    EXPECT_EQ (lfoPolarityToRaw (0), lfoPolarityRawForId (2));

    // Received raws are read in bands with edges at 1024/1025 and 3072/3073. The values sent must
    // fall inside the band of their own item, or a choice would come back as another one: 2050
    // lies between 1025 and 3072 and so returns id 2.
    const std::pair<int, int> received[] { { 0, 1 }, { 1024, 1 }, { 1025, 2 }, { 3072, 2 }, { 3073, 3 }, { 4095, 3 } };
    for (const auto& [raw, id] : received)
        EXPECT_EQ (lfoSyncSourceIdForRaw (raw), id) << raw;

    const std::pair<int, int> sent[] { { 1, 0 }, { 2, 2050 }, { 3, 4095 }, { 0, 0 } };
    for (const auto& [id, raw] : sent)
        EXPECT_EQ (lfoSyncSourceRawForId (id), raw) << id;
}

TEST (LfoTables, NearestStepSizeKeepsTheShorterOnATie)
{
    // Raws between two rows go to the nearer one, and values below the table go to its first row,
    // so -300 still gives a valid index into the array.
    const std::pair<int, const char*> cases[] {
        { 1327, "QUARTER NOTE" }, { 1720, "1 BAR" }, { 2752, "17 BARS" }, { 3261, "32 BARS" }, { 4095, "124 BARS" }, { 0, "32ND TRIPLET" },
        { -300, "32ND TRIPLET" }, { 55, "32ND TRIPLET" },
    };

    for (const auto& [raw, text] : cases)
        EXPECT_STREQ (periodSizeSteps[static_cast<size_t> (nearestPeriodSizeStep (raw))].text, text) << raw;

    // The raws must rise strictly. Two rows with the same raw would be equally near to any value,
    // and one of them could never be picked. The loop starts at 1 because it looks back one row.
    for (size_t row = 1; row < periodSizeSteps.size(); ++row)
        EXPECT_LT (periodSizeSteps[row - 1].raw, periodSizeSteps[row].raw) << row;

    EXPECT_EQ (periodSizeStepToRaw (39), 3257);
}

//==============================================================================================
TEST (LfoWaveDisplay, CyclesGrowWithTheLogarithmOfTheRate)
{
    // The count runs from 1 cycle at the lowest rate to 6 at 25 Hz and is limited at both ends.
    // The square root of the two end rates is their geometric mean, the midpoint on a logarithmic
    // scale, so it must give (1 + 6) / 2 = 3.5.
    EXPECT_DOUBLE_EQ (cyclesShown (0.0076295), 1.0);
    EXPECT_DOUBLE_EQ (cyclesShown (0.001), 1.0);
    EXPECT_NEAR (cyclesShown (25.0), 6.0, 1.0e-9);
    EXPECT_NEAR (cyclesShown (100.0), 6.0, 1.0e-9);
    EXPECT_NEAR (cyclesShown (std::sqrt (0.0076295 * 25.0)), 3.5, 1.0e-9);
}

TEST (LfoWaveDisplay, WaveValuesPolarityAndPlacement)
{
    struct Case
    {
        int shape;
        double width, t, value;
    };

    // The triangle with width 99 climbs from -1 to 1 until t 0.99, so it passes 0 at 0.495, and it
    // falls through 0 again at 0.995, the middle of the last hundredth. The square at t 1.2 equals
    // t 0.2, since the time wraps at a whole cycle. Shapes 4 and 5 have no calculated curve and
    // give 0.
    const Case waves[] {
        { 1, 50, 0.25, 0.5 },  { 1, 51, 0.25, -0.5 },  // SAW: falling up to 50, rising above
        { 0, 25, 0.2, 1.0 },   { 0, 25, 0.3, -1.0 },   { 0, 25, 1.2, 1.0 },  // SQUARE a quarter high
        { 2, 99, 0.495, 0.0 }, { 2, 99, 0.995, 0.0 },  // TRIANGLE rises for 99 % of the cycle
        { 3, 50, 0.25, 1.0 },  { 4, 50, 0.25, 0.0 },   { 5, 50, 0.25, 0.0 },
    };

    for (const auto& c : waves)
    {
        // Fresh settings for every case keep one case's shape or width from reaching the next;
        // fields that are not set stay at their defaults.
        LfoWaveSettings s;
        s.shape = c.shape;
        s.pwmWidth = c.width;
        EXPECT_NEAR (waveValueAt (s, c.t), c.value, 1.0e-9) << c.shape << " width " << c.width << " t " << c.t;
    }

    struct PolarityCase
    {
        int polarity;
        double level, value, result;
    };

    // Polarity 0 squeezes -1..1 into 0..1, polarity 2 into -1..0, and polarity 1 leaves it as it
    // is; the level then scales the result. So polarity 0 at level 50 turns 1 into 0.5, and
    // polarity 2 turns 1 into 0.
    const PolarityCase polarities[] {
        { 0, 100, 1, 1 }, { 0, 100, -1, 0 }, { 0, 50, 1, 0.5 }, { 2, 100, 1, 0 }, { 2, 100, -1, -1 },
        { 1, 100, -1, -1 }, { 1, 0, 1, 0 }, { 7, 50, 1, 0.5 },
    };

    for (const auto& c : polarities)
    {
        LfoWaveSettings s;
        s.polarity = c.polarity;
        s.level = c.level;
        EXPECT_NEAR (applyPolarity (s, c.value), c.result, 1.0e-9) << c.polarity << " " << c.level << " " << c.value;
    }

    // A plot 80 high from y 2: +1 at the top, -1 at the bottom, the offset lifts by half the height.
    const juce::Rectangle<float> plot (2, 2, 100, 80);
    // Offset and wave are added and then limited to the plot. The centre is y 42 and half the
    // height is 40, so offset -50 gives 42 + 20 = 62. Offset 100 with value 1 would land at -38
    // and is held at the top edge, 2.
    const std::tuple<double, double, float> places[] {
        { 0, 0, 42.0f }, { 0, 1, 2.0f }, { 0, -1, 82.0f }, { 100, 0, 2.0f }, { 100, 1, 2.0f }, { -50, 0, 62.0f }, { -100, -1, 82.0f },
    };

    for (const auto& [offset, value, y] : places)
    {
        LfoWaveSettings s;
        s.offset = offset;
        EXPECT_FLOAT_EQ (valueToY (s, value, plot), y) << offset << " " << value;
    }
}

// Shape and polarity are stored as given, even when they name nothing known, so code that reads
// them has to cope with such numbers. The phase wraps instead of being limited: -90 becomes 270
// and 725 becomes 5. The width stops at 1 and 99, which leaves both parts of a cycle some length.
TEST (LfoWaveDisplay, SetWaveKeepsValuesInTheirRanges)
{
    LfoWaveDisplay display;
    display.setWave (9, 5, 80.0, -90.0, 140.0, -300.0, 0.0);
    const auto& s = display.getSettings();
    EXPECT_EQ (s.shape, 9);
    EXPECT_EQ (s.polarity, 5);
    EXPECT_DOUBLE_EQ (s.rateHz, 25.0);
    EXPECT_DOUBLE_EQ (s.phaseDegrees, 270.0);
    EXPECT_DOUBLE_EQ (s.level, 100.0);
    EXPECT_DOUBLE_EQ (s.offset, -100.0);
    EXPECT_DOUBLE_EQ (s.pwmWidth, 1.0);

    display.setWave (0, 0, 1.0, 725.0, 50.0, 0.0, 120.0);
    EXPECT_DOUBLE_EQ (display.getSettings().phaseDegrees, 5.0);
    EXPECT_DOUBLE_EQ (display.getSettings().pwmWidth, 99.0);
}

TEST (LfoWaveDisplay, SquareHasVerticalEdgesAtTheWidthAndTheCycleEnd)
{
    // One cycle across 100 pixels, high for the first quarter: an edge down at x 27, back up at 102.
    LfoWaveSettings s;
    // Polarity 1 leaves the square at its full -1..1, so its two levels fall on the top and bottom
    // of the plot, y 2 and 82.
    s.shape = 0;
    s.polarity = 1;
    s.pwmWidth = 25;
    const auto path = lfoWavePath (s, { 2, 2, 100, 80 });

    juce::Array<juce::Point<float>> points;
    // For the start of a sub-path and for a straight line, x1 and y1 are the point reached. This
    // reading works because the square is built from straight lines; a curve segment would hold a
    // control point there.
    for (juce::Path::Iterator it (path); it.next();)
        points.add ({ it.x1, it.y1 });

    // An edge is vertical if two consecutive points share the same x. The order of the y values
    // matters, so an edge up is not taken for an edge down.
    const auto hasVerticalEdge = [&] (float x, float fromY, float toY)
    {
        for (int i = 1; i < points.size(); ++i)
            if (std::abs (points[i - 1].x - x) < 0.01f && std::abs (points[i].x - x) < 0.01f
                && std::abs (points[i - 1].y - fromY) < 0.01f && std::abs (points[i].y - toY) < 0.01f)
                return true;
        return false;
    };

    EXPECT_TRUE (hasVerticalEdge (27.0f, 2.0f, 82.0f));
    EXPECT_TRUE (hasVerticalEdge (102.0f, 82.0f, 2.0f)) << "the next cycle starts at the right edge";
    EXPECT_EQ (points.getFirst(), juce::Point<float> (2.0f, 2.0f));
    EXPECT_EQ (points.getLast(), juce::Point<float> (102.0f, 2.0f));

    // A point between the two levels would mean that an edge is drawn as a slope or that the curve
    // was smoothed.
    for (int i = 1; i < points.size(); ++i)
        EXPECT_TRUE (points[i].y == 2.0f || points[i].y == 82.0f) << "only the two levels, at " << points[i].x;

    // Random and noise give no path at all, so whatever draws them cannot rely on this function.
    EXPECT_TRUE (lfoWavePath ({ 4 }, { 2, 2, 100, 80 }).isEmpty());
    EXPECT_TRUE (lfoWavePath ({ 5 }, { 2, 2, 100, 80 }).isEmpty());
}

// At 3 by 2 pixels almost nothing is left for the plot, which is where divisions by the width or
// inverted rectangles would show. The shapes cover the square, the sine and one without a path.
// There is no expectation: the test passes if painting returns.
TEST (LfoWaveDisplay, TinyDisplayPaintsWithoutFailing)
{
    for (const auto shape : { 0, 3, 4 })
    {
        LfoWaveDisplay display;
        display.setWave (shape, 0, 1.0, 0.0, 100.0, 0.0, 50.0);
        display.setSize (3, 2);
        juce::Image image (juce::Image::ARGB, 3, 2, true);
        juce::Graphics g (image);
        // Paints straight into the image, so the display needs neither a window nor a parent.
        display.paintEntireComponent (g, true);
    }
}

//==============================================================================================
TEST (LfoWavePanel, KnobsShowAndReportDisplayUnits)
{
    // The callbacks live in the recorder while the edits go to its panel, so the panel is used by
    // reference; a separate one would have nothing attached.
    RecordedWavePanel recorded;
    auto& panel = recorded.panel;

    struct Case
    {
        LfoKnobControlGroup& group;
        double knob;
        const char* text;
        const char* report;
    };

    // Knobs work in control units, but text and report use display units: rate knob 767 shows 0.45
    // Hz and reports 0.4500. The delay is the exception, reporting its raw count next to a text in
    // time units. Offset 1.5 falls into the dead zone around 0 and 2.5 does not.
    const Case cases[] {
        { panel.rateGroup, 767, "0.45 Hz", "rate 0.4500" },
        { panel.rateGroup, 4095, "25.00 Hz", "rate 25.0000" },
        { panel.offsetGroup, 1.5, "0.00", "offset 0.00" },
        { panel.offsetGroup, 2.5, "2.50", "offset 2.50" },
        { panel.delayGroup, 0, "OFF", "delay 0.00" },
        { panel.delayGroup, 1, "2 M", "delay 1.00" },
        { panel.delayGroup, 500, "1.00 S", "delay 500.00" },
        { panel.levelGroup, 33.5, "33.50", "level 33.50" },
        { panel.phaseGroup, 90, "90", "phase 90.00" },
        { panel.pwmWidthGroup, 12, "12.00", "width 12.00" },
    };

    for (const auto& c : cases)
    {
        // Setting a slider to the value it already has notifies nobody. Knob and slider are
        // therefore first moved silently to an end other than the target: the delay case 0 is the
        // knob's minimum, so it starts from the maximum. This also makes the later check that the
        // slider follows meaningful.
        const auto elsewhere = c.knob == c.group.knob.getMinimum() ? c.group.knob.getMaximum() : c.group.knob.getMinimum();
        c.group.knob.setValue (elsewhere, juce::dontSendNotification);
        c.group.slider.setValue (elsewhere, juce::dontSendNotification);
        c.group.knob.setValue (c.knob, juce::sendNotificationSync);
        EXPECT_EQ (c.group.valueBox.getText(), c.text) << c.report;
        EXPECT_EQ (recorded.takeReports(), c.report);
        EXPECT_DOUBLE_EQ (c.group.slider.getValue(), c.group.knob.getValue()) << "the slider follows: " << c.report;
    }

    EXPECT_DOUBLE_EQ (panel.offsetGroup.knob.getValue(), 2.5);

    // The slider drives the knob the same way.
    panel.offsetGroup.slider.setValue (-1.0, juce::sendNotificationSync);
    EXPECT_DOUBLE_EQ (panel.offsetGroup.knob.getValue(), 0.0);
    EXPECT_DOUBLE_EQ (panel.offsetGroup.slider.getValue(), 0.0) << "snapped into the dead zone";
    EXPECT_EQ (recorded.takeReports(), "offset 0.00");

    // The model holds the last edit of each control in display units: the second rate case left 25
    // Hz and the last delay case 500.
    const auto& model = panel.getLfoModel (0);
    EXPECT_NEAR (model.rateHz, 25.0, 1.0e-9);
    EXPECT_DOUBLE_EQ (model.delay, 500.0);
    EXPECT_DOUBLE_EQ (model.pwmWidth, 12.0);
}

TEST (LfoWavePanel, DropdownsReportRawsAndBlankTheWidthWhereThereIsNone)
{
    RecordedWavePanel recorded;
    auto& panel = recorded.panel;

    // The shape without a width blanks the box but keeps the stored value, which is why SQUARE and
    // SAW read 50.00 again after three shapes without one.
    const std::tuple<const char*, const char*, bool> waves[] {
        { "TRIANGLE", "shape 1600", true }, { "SINE", "shape 2400", false }, { "RANDOM", "shape 3200", false },
        { "NOISE", "shape 4095", false }, { "SQUARE", "shape 0", true }, { "SAW", "shape 800", true },
    };

    for (const auto& [item, report, hasWidth] : waves)
    {
        chooseItem (panel.waveTypeBox, item);
        EXPECT_EQ (recorded.takeReports(), report);
        EXPECT_EQ (panel.pwmWidthGroup.valueBox.getText(), hasWidth ? "50.00" : "") << item;
        // Dropdown ids start at 1 and the picture's shapes at 0, hence the difference of one.
        EXPECT_EQ (panel.waveDisplays[0].getSettings().shape, panel.waveTypeBox.getSelectedId() - 1) << item;
    }

    chooseItem (panel.polarizationBox, "BI-POLARIZED");
    chooseItem (panel.polarizationBox, "NEGATIVE");
    chooseItem (panel.polarizationBox, "POSITIVE");
    EXPECT_EQ (recorded.takeReports(), "polarity 2050, polarity 0, polarity 4095");
}

TEST (LfoWavePanel, SettersCallNoCallbackAndOtherSlotsOnlyChangeTheirPicture)
{
    RecordedWavePanel recorded;
    auto& panel = recorded.panel;

    // The arguments are slot, wave id, polarity id, rate in Hz, phase, level, delay, offset and
    // width. The rate and the offset are checked on the controls themselves, which shows that the
    // Hz value was turned back into the knob's raw 767.
    panel.setLfoModel (0, 3, 2, 0.45, 90, 80, 500, -40, 30);
    EXPECT_EQ (panel.waveTypeBox.getText(), "TRIANGLE");
    EXPECT_EQ (panel.polarizationBox.getText(), "BI-POLARIZED");
    EXPECT_DOUBLE_EQ (panel.rateGroup.knob.getValue(), 767.0);
    EXPECT_EQ (panel.rateGroup.valueBox.getText(), "0.45 Hz");
    EXPECT_EQ (panel.delayGroup.valueBox.getText(), "1.00 S");
    EXPECT_DOUBLE_EQ (panel.offsetGroup.slider.getValue(), -40.0);

    // Another slot: only its picture changes.
    panel.setLfoModel (2, 4, 3, 25.0, 0, 50, 0, 0, 50);
    EXPECT_EQ (panel.waveTypeBox.getText(), "TRIANGLE");
    EXPECT_DOUBLE_EQ (panel.rateGroup.knob.getValue(), 767.0);
    // Wave id 4 and polarity id 3 arrive in the picture as 3 and 2, because it counts from 0. Slot
    // 1 was not addressed and still has shape 0.
    EXPECT_EQ (panel.waveDisplays[2].getSettings().shape, 3);
    EXPECT_EQ (panel.waveDisplays[2].getSettings().polarity, 2);
    EXPECT_EQ (panel.waveDisplays[1].getSettings().shape, 0);

    panel.setLfoToggles (1, false, false);
    // There is no row 5. The call has to be ignored and not redirected to the first row, which the
    // check that row 0 is still enabled confirms.
    panel.setLfoToggles (5, false, false);
    panel.setModActive (2, true);
    panel.selectLfo (2);
    EXPECT_EQ (panel.waveTypeBox.getText(), "SINE");
    EXPECT_EQ (panel.rateGroup.valueBox.getText(), "25.00 Hz");
    panel.selectLfo (0);
    EXPECT_EQ (recorded.takeReports(), "");
    // Choice 0 stands for vox and choice 1 for trigger, so passing false selects 1.
    EXPECT_EQ (panel.lfoRows[1].startsOnChoice, 1);
    EXPECT_FALSE (panel.lfoRows[1].lfoEnabled);
    EXPECT_TRUE (panel.lfoRows[2].modActive);
    EXPECT_TRUE (panel.lfoRows[0].lfoEnabled);

    // A model arrives in display units and is kept as given; the controls clamp.
    panel.setLfoModel (0, 1, 1, 0.001, 0, 100, 0, 0, 50);
    // Model and knob may therefore differ: the model says 0.001 Hz while the knob rests on its
    // minimum. Reading the rate back from the knob would lose the given value.
    EXPECT_DOUBLE_EQ (panel.getLfoModel (0).rateHz, 0.001);
    EXPECT_DOUBLE_EQ (panel.rateGroup.knob.getValue(), 0.0);
    EXPECT_EQ (recorded.takeReports(), "");
}

TEST (LfoWavePanel, SelectingTheSampleHoldSlotKeepsTheControls)
{
    RecordedWavePanel recorded;
    auto& panel = recorded.panel;
    // Fills a slot that is not selected, with SAW and level 100, so that the later checks can tell
    // its values from the defaults of slot 0.
    panel.setLfoModel (1, 2, 1, 4.0, 0, 100, 0, 0, 50);

    // Slot numbers are limited to 0..3, so 7 selects 3 and -1 selects 0. Slot 3 has no picture or
    // row of its own; with it selected, none of the three pictures is marked and the presets
    // button is disabled.
    const std::tuple<int, int, bool> selections[] { { 1, 1, true }, { 3, 3, false }, { 7, 3, false }, { -1, 0, true } };

    for (const auto& [slot, shown, presets] : selections)
    {
        panel.selectLfo (slot);
        EXPECT_EQ (panel.getSelectedLfo(), shown) << slot;
        EXPECT_EQ (panel.userPresetsButton.isEnabled(), presets) << slot;

        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ (panel.waveDisplays[static_cast<size_t> (i)].isSelected(), i == shown) << slot;
            EXPECT_EQ (panel.lfoRows[static_cast<size_t> (i)].lfoBadge.isEnabled(), i == shown) << slot;
        }

        EXPECT_EQ (panel.rateGroup.knob.getContextKey(), shown);
    }

    // On the S&H slot the controls keep LFO 2's values and edits store nothing, yet still report.
    panel.selectLfo (1);
    panel.selectLfo (3);
    EXPECT_EQ (panel.waveTypeBox.getText(), "SAW");
    panel.levelGroup.knob.setValue (20.0, juce::sendNotificationSync);
    EXPECT_EQ (recorded.takeReports(), "level 20.00");
    // Both models still read 100 after the edit to 20. Writing the edit to the LFO whose values
    // are still visible would be easy to do by mistake, and this check catches it.
    EXPECT_DOUBLE_EQ (panel.getLfoModel (1).level, 100.0);
    EXPECT_DOUBLE_EQ (panel.getLfoModel (3).level, 100.0);
}

TEST (LfoWavePanel, RowSwitchesReportTheirOwnLfo)
{
    RecordedWavePanel recorded;
    auto& panel = recorded.panel;
    // The two images have the same size and content but separate pixel data, and equality goes by
    // that data, so the LED checks can tell them apart.
    const juce::Image lit (juce::Image::RGB, 2, 2, true), unlit (juce::Image::RGB, 2, 2, true);
    panel.setLedBaseImages (lit, unlit);

    auto& row = panel.lfoRows[1];
    row.startsOnButton.triggerClick();
    // Pumped between the two clicks because the LEDs are checked in the state after the first one;
    // the second click switches back to vox.
    pumpFor (20);
    EXPECT_TRUE (row.choiceLeds[1].getImage() == lit);
    EXPECT_TRUE (row.choiceLeds[0].getImage() == unlit);
    row.startsOnButton.triggerClick();
    // These clicks wait in the message queue together and are delivered in the order they were
    // posted, which the expected report string depends on.
    row.enableButton.triggerClick();
    panel.userPresetsButton.triggerClick();
    pumpFor (20);
    EXPECT_EQ (recorded.takeReports(), "startson 1 trigger, startson 1 vox, enable 1 off, presets");
    EXPECT_TRUE (row.enableLed.getImage() == unlit);

    // With a MOD handler the LED waits for the editor; without one it toggles.
    row.modButton.triggerClick();
    pumpFor (20);
    EXPECT_EQ (recorded.takeReports(), "mod 1");
    EXPECT_FALSE (row.modActive);
    // The editor's answer to the click is simulated here: the row lights its LED once it is told
    // that the modulation is active.
    panel.setModActive (1, true);
    EXPECT_TRUE (row.modLed.getImage() == lit);

    // Clearing the handler brings back the built-in toggle. Another row is used because row 1 is
    // already active and would be switched off.
    panel.onModClicked = nullptr;
    panel.lfoRows[2].modButton.triggerClick();
    pumpFor (20);
    EXPECT_TRUE (panel.lfoRows[2].modActive);
    EXPECT_TRUE (panel.lfoRows[2].modLed.getImage() == lit);
}

//==============================================================================================
TEST (LfoWavePanel, LayoutAtPageSize)
{
    LfoWavePanel panel;
    panel.setSize (922, 290);

    // Pointers keep different component types in one table. The numbers fit together: the rate
    // caption is centred under its knob, 135 + 47 = 163 + 19 = 182, and a badge starts where its
    // picture ends, 176 + 86 = 262.
    const std::pair<juce::Component*, Rect> placed[] {
        { &panel.waveTypeBadge, { 0, 2, 922, 24 } },
        { &panel.userPresetsButton, { 874, 4, 44, 20 } },
        { &panel.waveTypeBox, { 0, 40, 150, 30 } },
        { &panel.waveShapeLabel, { 0, 71, 150, 12 } },
        { &panel.rateGroup.knob, { 163, 37, 38, 38 } },
        { &panel.rateGroup.caption, { 135, 74, 94, 18 } },
        { &panel.rateGroup.valueBox, { 380, 47, 72, 26 } },
        { &panel.rateGroup.slider, { 204, 37, 170, 38 } },
        { &panel.phaseGroup.knob, { 473, 37, 38, 38 } },
        { &panel.levelGroup.knob, { 705, 37, 38, 38 } },
        { &panel.polarizationLabel, { 0, 98, 152, 18 } },
        { &panel.polarizationBox, { 0, 116, 152, 30 } },
        { &panel.delayGroup.knob, { 163, 110, 38, 38 } },
        { &panel.offsetGroup.knob, { 421, 110, 38, 38 } },
        { &panel.pwmWidthGroup.valueBox, { 850, 120, 72, 26 } },
        { &panel.waveDisplays[0], { 0, 176, 150, 86 } },
        { &panel.lfoRows[0].lfoBadge, { 0, 262, 150, 16 } },
        { &panel.waveDisplays[1], { 308, 176, 150, 86 } },
        { &panel.waveDisplays[2], { 616, 176, 150, 86 } },
        { &panel.lfoRows[0].startsOnLabel, { 154, 176, 70, 20 } },
        { &panel.lfoRows[0].startsOnButton, { 177, 200, 24, 24 } },
        { &panel.lfoRows[0].choiceLeds[0], { 224, 177, 18, 18 } },
        { &panel.lfoRows[0].choiceLabels[0], { 243, 176, 61, 20 } },
        { &panel.lfoRows[0].choiceLeds[1], { 224, 197, 18, 18 } },
        { &panel.lfoRows[0].choiceLabels[1], { 243, 196, 61, 20 } },
        { &panel.lfoRows[0].enableLabel, { 154, 260, 56, 18 } },
        { &panel.lfoRows[0].enableButton, { 183, 239, 24, 24 } },
        { &panel.lfoRows[0].enableLed, { 206, 260, 18, 18 } },
    };

    for (const auto& [component, bounds] : placed)
        EXPECT_EQ (component->getBounds(), bounds) << component->getName() << " " << component->getBounds().toString();

    // The MOD group ends where the word TRIGGER ends, whatever the font measures.
    for (auto& row : panel.lfoRows)
    {
        // The width of the word depends on the font, so no fixed x can be expected here. The
        // checks bracket the end between 20 pixels into the label and its right edge, then place
        // button, label and LED relative to it.
        const auto trigger = row.choiceLabels[1].getBounds();
        const auto end = row.modLed.getX() + 24;
        EXPECT_GT (end, trigger.getX() + 20);
        EXPECT_LE (end, trigger.getRight());
        EXPECT_EQ (row.modButton.getX(), end - 47);
        EXPECT_EQ (row.modLabel.getBounds(), Rect (end - 64, 260, 36, 18));
        EXPECT_EQ (row.modLed.getY(), 260);
    }

    // Laying out again at the same size must not move anything, so positions have to be worked out
    // from the bounds and not from where a component was before.
    const auto before = panel.lfoRows[2].modLed.getBounds();
    panel.resized();
    EXPECT_EQ (panel.lfoRows[2].modLed.getBounds(), before);
}

TEST (LfoWavePanel, LayoutShrinksLastPiecesFirst)
{
    LfoWavePanel panel;
    panel.setSize (500, 290);

    // When space runs out, the slider gives way first: its width falls to 0 while the knob and the
    // value box keep their sizes, even though the box then starts at 187 and covers part of the
    // knob, which ends at 201. The pictures keep their width too and just move closer, 168 apart
    // instead of 308.
    const std::pair<juce::Component*, Rect> narrow[] {
        { &panel.waveTypeBox, { 0, 40, 150, 30 } },
        { &panel.rateGroup.knob, { 163, 37, 38, 38 } },
        { &panel.rateGroup.valueBox, { 187, 47, 72, 26 } },
        { &panel.rateGroup.slider, { 204, 37, 0, 38 } },
        { &panel.phaseGroup.knob, { 262, 37, 38, 38 } },
        { &panel.levelGroup.knob, { 388, 37, 38, 38 } },
        { &panel.levelGroup.valueBox, { 429, 47, 72, 26 } },
        { &panel.waveDisplays[0], { 0, 176, 150, 86 } },
        { &panel.waveDisplays[1], { 168, 176, 150, 86 } },
        { &panel.waveDisplays[2], { 336, 176, 150, 86 } },
    };

    for (const auto& [component, bounds] : narrow)
        EXPECT_EQ (component->getBounds(), bounds) << component->getBounds().toString();

    // With less height the lower parts shrink: the picture keeps 22 of its 86 pixels, the badge
    // gets none, and the rows above stay in place.
    panel.setSize (922, 200);
    EXPECT_EQ (panel.waveDisplays[1].getBounds(), Rect (308, 176, 150, 22));
    EXPECT_EQ (panel.lfoRows[1].lfoBadge.getHeight(), 0);
    EXPECT_EQ (panel.polarizationBox.getBounds(), Rect (0, 116, 152, 30));

    // In a rectangle narrower than the knob column the value box straddles the right edge.
    panel.setSize (40, 290);
    // At this width the space left for the slider would be negative, so the check makes sure that
    // the width stops at 0.
    EXPECT_EQ (panel.levelGroup.slider.getWidth(), 0);
}

//==============================================================================================
TEST (LfoSyncPanel, ReportsRawsAndShowsEachSlotsChoice)
{
    // The panel is never given a size here, so choices and stored values have to work without a
    // layout.
    LfoSyncPanel panel;
    juce::StringArray reports;
    panel.onSyncSourceChanged = [&] (int raw) { reports.add ("source " + juce::String (raw)); };
    panel.onStepSizeChanged = [&] (int raw) { reports.add ("step " + juce::String (raw)); };
    EXPECT_EQ (panel.stepSizeBox.getText(), "QUARTER NOTE");
    EXPECT_EQ (panel.stepSizeBox.getNumItems(), 51);

    // Choices go out as the raw value of the item, and a step size as the raw value of its row,
    // 1729 for 2 BARS.
    chooseItem (panel.syncSourceBox, "MIDI CLOCK");
    chooseItem (panel.syncSourceBox, "A6 GLOBAL CLOCK");
    chooseItem (panel.syncSourceBox, "LOCAL LFO CLOCK");
    chooseItem (panel.stepSizeBox, "2 BARS");
    EXPECT_EQ (reports.joinIntoString (", "), "source 4095, source 2050, source 0, step 1729");
    reports.clear();

    // Pushed values: the selected slot shows them at once, another slot when it is selected.
    panel.setSyncValues (0, 3073, 1720);
    EXPECT_EQ (panel.syncSourceBox.getText(), "MIDI CLOCK");
    EXPECT_EQ (panel.stepSizeBox.getText(), "1 BAR");
    panel.setSyncValues (3, 1025, 3261);
    EXPECT_EQ (panel.stepSizeBox.getText(), "1 BAR");

    panel.selectLfo (3);
    // The first item is renamed for the sample-and-hold slot. Its meaning and position stay the
    // same, so the raw values need no second table.
    EXPECT_EQ (panel.syncSourceBox.getItemText (0), "LOCAL S&H CLOCK");
    EXPECT_EQ (panel.syncSourceBox.getText(), "A6 GLOBAL CLOCK");
    EXPECT_EQ (panel.stepSizeBox.getText(), "32 BARS");
    // Raw 1024 is the last value of the local clock's band, and a negative step size goes to the
    // shortest step.
    panel.setSyncValuesForSelected (1024, -20);
    EXPECT_EQ (panel.syncSourceBox.getText(), "LOCAL S&H CLOCK");
    EXPECT_EQ (panel.stepSizeBox.getText(), "32ND TRIPLET");

    // A negative slot selects slot 0, which must bring back both its own item name and the values
    // pushed to it earlier.
    panel.selectLfo (-4);
    EXPECT_EQ (panel.syncSourceBox.getItemText (0), "LOCAL LFO CLOCK");
    EXPECT_EQ (panel.syncSourceBox.getText(), "MIDI CLOCK");
    EXPECT_EQ (reports.joinIntoString (", "), "") << "pushed values are not reported";
}

TEST (LfoSyncPanel, Layout)
{
    LfoSyncPanel panel;
    panel.setSize (226, 106);
    // The rows stack from the top as 18 for a label, 2 gap, 30 for a box and 4 gap, which puts the
    // second label at 54 and its box at 74.
    EXPECT_EQ (panel.syncSourceLabel.getBounds(), Rect (0, 0, 226, 18));
    EXPECT_EQ (panel.syncSourceBox.getBounds(), Rect (0, 20, 226, 30));
    EXPECT_EQ (panel.stepSizeLabel.getBounds(), Rect (0, 54, 226, 18));
    EXPECT_EQ (panel.stepSizeBox.getBounds(), Rect (0, 74, 226, 30));

    // A height of 60 is used up from the top: the second label keeps the 6 pixels that remain
    // below 54, and the last box gets height 0 instead of overlapping what is above it.
    panel.setSize (226, 60);
    EXPECT_EQ (panel.syncSourceBox.getBounds(), Rect (0, 20, 226, 30));
    EXPECT_EQ (panel.stepSizeLabel.getBounds(), Rect (0, 54, 226, 6));
    EXPECT_EQ (panel.stepSizeBox.getHeight(), 0);
}
