// The PERFORMANCE page's tables and conversions and the geometry of the PERFORMANCE and LFOs
// pages, without an editor.
#include <gtest/gtest.h>

#include "pages/PerformanceLayout.h"
#include "pages/PerformanceWidgets.h"

using namespace performancelayout;

namespace
{
constexpr int pageWidth = 922;
// The top edge at 2 instead of 0 shows whether a layout adds the page's origin to the positions it
// computes.
const Rect designPage { 0, 2, pageWidth, 700 };

// An empty text means that the send carries no value text, and this is checked too. The action is
// printed with the later fields to identify the entry of a table.
void expectSend (const InterfaceSend& send, const char* action, int nrpn, int value, const char* text)
{
    EXPECT_EQ (send.actionText, action);
    EXPECT_EQ (send.nrpn, nrpn) << action;
    EXPECT_EQ (send.value, value) << action;
    EXPECT_EQ (send.valueText, text) << action;
}
} // namespace

//==============================================================================================
TEST (PerformanceWidgets, ComboSendsFollowTheirRules)
{
    // id is the one-based combo item id; value is the raw number expected in the send.
    struct Case
    {
        int combo, id;
        const char* action;
        int nrpn, value;
    };

    // ASSIGN sends its second item as 0, the opposite of POLYPHONY; the ENABLE lists step by
    // quarters; STEP SIZE sends the table's uneven values.
    const Case cases[] {
        { assignCombo, 2, "KEYBOARD ASSIGN LOWEST", 3718, 0 },
        { assignCombo, 1, "KEYBOARD ASSIGN ROTARY", 3718, 4095 },
        { assignCombo, 0, "KEYBOARD ASSIGN ROTARY", 3718, 4095 },
        { polyphonyCombo, 2, "KEYBOARD POLYPHONY MONO", 3716, 4095 },
        { clockStartCombo, 1, "CLOCK START NORMAL", 652, 0 },
        { portamentoSpeedCombo, 2, "PORTAMENTO SPEED 1 SPEED", 3981, 4095 },
        { clockModVoxCombo, 2, "CLOCK MOD VOX OLDEST", 643, 2048 },
        { portamentoFilterEnableCombo, 4, "PORTAMENTO FILTER ENABLE FILT1 + FILT2", 3979, 3072 },
        { portamentoOscEnableCombo, 2, "PORTAMENTO OSC ENABLE OSC1", 3978, 1024 },
        { portamentoOscEnableCombo, 1, "PORTAMENTO OSC ENABLE NONE", 3978, 0 },
        { portamentoKeyboardCombo, 4, "PORTAMENTO KEYBOARD OLDEST", 3983, 4095 },
        { portamentoKeyboardCombo, 2, "PORTAMENTO KEYBOARD OFFSET", 3983, 1365 },
        { portamentoModeCombo, 3, "PORTAMENTO MODE LEGATO 2", 3980, 4095 },
        { arpTypeCombo, 3, "ARP TYPE", 903, 2730 },
        { arpSyncSourceCombo, 2, "ARP SYNC SOURCE", 907, 2048 },
        { arpStepSizeCombo, 51, "ARP STEP SIZE", 908, 4059 },
        { arpStepSizeCombo, 1, "ARP STEP SIZE", 908, 0 },
        { arpStepSizeCombo, 10, "ARP STEP SIZE", 908, 1327 },
        { arpStepSizeCombo, 0, "ARP STEP SIZE", 908, 0 },
        { arpStepSizeCombo, 60, "ARP STEP SIZE", 908, 4059 },
    };

    for (const auto& c : cases)
    {
        const auto items = performanceComboItems (c.combo);
        // Ids 0 and 60 lead to indexes -1 and 59, outside the list, where a JUCE string array
        // gives an empty string. The local copy keeps the text alive for the pointer passed on
        // below.
        const auto shown = items[c.id - 1];
        // Evenly spread lists cover 0 to 4095: the second of four portamento KEYBOARD items sends
        // 4095 / 3 = 1365. The quarter lists multiply the index by 1024 instead, so their fourth
        // item sends 3072 and not 4095. Step size ids outside the list take the nearest end, so 60
        // sends the last value, 4059.
        expectSend (performanceComboSend (c.combo, c.id, c.id - 1, items.size(), shown), c.action, c.nrpn, c.value,
                    shown.toRawUTF8());
    }
}

TEST (PerformanceWidgets, StepSizeTableKeepsItsUnevenValues)
{
    // Asserted first, because the checks below use one index for both the combo list and the raw
    // table.
    ASSERT_EQ (performanceComboItems (arpStepSizeCombo).size(), arpStepSizeCount);
    EXPECT_EQ (arpStepSizeName (quarterNoteStepSizeId - 1), "QUARTER NOTE");

    const std::pair<const char*, int> probes[] { { "32ND NOTE", 110 }, { "17 BARS", 2751 }, { "18 BARS", 2754 },
                                                 { "40 BARS", 3265 }, { "124 BARS", 4059 } };

    // Looking the index up by name ties the order of the combo items to the order of the raw
    // values.
    for (const auto& [name, raw] : probes)
        EXPECT_EQ (arpStepSizeRaw (performanceComboItems (arpStepSizeCombo).indexOf (name)), raw) << name;

    // Starts at 1 because each entry is compared with the one before. Two equal values would leave
    // two step sizes that a raw value can't tell apart.
    for (int i = 1; i < arpStepSizeCount; ++i)
        EXPECT_GT (arpStepSizeRaw (i), arpStepSizeRaw (i - 1)) << arpStepSizeName (i);
}

TEST (PerformanceWidgets, SwitchesSendOneOrFullScale)
{
    // The portamento and pitch wheel switches send 1 for on and name the state in both texts.
    expectSend (performanceToggleSend (portamentoEnableToggle, true), "PORTAMENTO ENABLE ON", 3976, 1, "ON");
    expectSend (performanceToggleSend (portamentoEnableToggle, false), "PORTAMENTO ENABLE OFF", 3976, 0, "OFF");
    expectSend (performanceToggleSend (pitchWheelOsc2Toggle, true), "PITCH WHEEL OSC 2 ON", 3846, 1, "ON");
    // The arpeggiator switches send full scale for on and leave the value text empty.
    expectSend (performanceToggleSend (arpRunToggle, true), "ARP RUN", 897, 4095, "");
    expectSend (performanceToggleSend (arpTriggerToggle, false), "ARP TRIGGER ENABLE", 910, 0, "");
}

TEST (PerformanceWidgets, ArpeggiatorTriggerSends)
{
    // The level spreads -100 to 100 over 0 to 4095, so 0 falls on 2047.5 and rounds up to 2048.
    expectSend (arpTriggerSend (arpTriggerLevelField, -100.0), "ARP TRIGGER LEVEL", 912, 0, "-100");
    expectSend (arpTriggerSend (arpTriggerLevelField, 0.0), "ARP TRIGGER LEVEL", 912, 2048, "0");
    expectSend (arpTriggerSend (arpTriggerLevelField, 100.0), "ARP TRIGGER LEVEL", 912, 4095, "100");
    expectSend (arpTriggerSend (arpRetriggerField, 1.0), "ARP RE-TRIGGER", 914, 4095, "");
    // The mode is already a raw value here and passes through unchanged.
    expectSend (arpTriggerSend (arpTriggerModeField, 2730.0), "ARP TRIGGER MODE", 916, 2730, "");
}

TEST (PerformanceWidgets, Conversions)
{
    struct IntCase
    {
        const char* what;
        int actual, expected;
    };

    // An index maps to index * 4095 / (count - 1); a single item would divide by zero and has to
    // give 0. The way back takes the nearest position: of three items, 1024 * 2 / 4095 = 0.5001
    // gives the second, while 1023 gives 0.4996 and so the first. Input out of range is not
    // handled alike: envelopeCurveTypeToRaw (9) falls back to 0, curveTypeForRaw (9000) is held to
    // 8 and nextVoiceMixRoute (3) wraps to 1.
    const IntCase cases[] {
        { "combo raw, two items, second", comboIndexToRaw (1, 2), 4095 },
        { "combo raw, three items, middle", comboIndexToRaw (1, 3), 2048 },
        { "combo raw, four items, third", comboIndexToRaw (2, 4), 2730 },
        { "combo raw, index past the end", comboIndexToRaw (9, 4), 4095 },
        { "combo raw, nothing selected", comboIndexToRaw (-1, 4), 0 },
        { "combo raw, one item", comboIndexToRaw (0, 1), 0 },
        { "combo id, 1024 of three", comboIdForRaw (1024, 3), 2 },
        { "combo id, 1023 of three", comboIdForRaw (1023, 3), 1 },
        { "combo id, above range", comboIdForRaw (9000, 3), 3 },
        { "combo id, empty list", comboIdForRaw (4095, 0), 0 },
        { "quarter step id 4", quarterStepRaw (4), 3072 },
        { "quarter step id 5", quarterStepRaw (5), 0 },
        { "bipolar -100", bipolarPercentToRaw (-100.0), 0 },
        { "bipolar 0", bipolarPercentToRaw (0.0), 2048 },
        { "bipolar 100", bipolarPercentToRaw (100.0), 4095 },
        { "bipolar beyond", bipolarPercentToRaw (250.0), 4095 },
        { "curve raw EXP 1", envelopeCurveTypeToRaw (1), 457 },
        { "curve raw S-CURVE 2", envelopeCurveTypeToRaw (8), 3641 },
        { "curve raw out of range", envelopeCurveTypeToRaw (9), 0 },
        { "curve of 685 (a tie)", curveTypeForRaw (685), 1 },
        { "curve of 686", curveTypeForRaw (686), 2 },
        { "curve of a negative raw", curveTypeForRaw (-500), 0 },
        { "curve of 9000", curveTypeForRaw (9000), 8 },
        { "route MAIN", voiceMixRouteRaw (1), 1365 },
        { "route OFF", voiceMixRouteRaw (3), 4095 },
        { "route after OFF", nextVoiceMixRoute (3), 1 },
        { "KILLER", distortionTypeRaw (4), 4095 },
        { "EASY", distortionTypeRaw (1), 1011 },
        { "no type", distortionTypeRaw (0), 1011 },
        { "ENV 2 MOD 3", envelopeIndexFromLabel ("ENV 2 MOD 3"), 2 },
        { "label without number", envelopeIndexFromLabel ("ENV 2 MOD X"), 0 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.actual, c.expected) << c.what;

    // Both arguments count from 0 and are held to their range before 1 is added: 5 becomes ENV 3
    // and -1 becomes MOD 1.
    EXPECT_EQ (envelopeModLabel (5, -1), "ENV 3 MOD 1");
    EXPECT_EQ (envelopeModLabel (0, 2), "ENV 1 MOD 3");
    // The first index decides unless it is negative; then the second one does. Both count from 0
    // and are held to the three envelopes, so 7 gives env3 and -3 gives env1.
    EXPECT_EQ (envelopeParameterIdFor ("attacktime", -1, 1), "env2.attacktime");
    EXPECT_EQ (envelopeParameterIdFor ("attacktime", -1, -3), "env1.attacktime");
    EXPECT_EQ (envelopeParameterIdFor ("attacktime", 7, 0), "env3.attacktime");
    EXPECT_EQ (makeLfoParameterId (0, "rate"), "lfo1.rate");
    EXPECT_EQ (makeLfoParameterId (2, "rate"), "lfo3.rate");
    // Unlike the envelope ids, an LFO index outside 0 to 2 gives an empty id instead of the
    // nearest one.
    EXPECT_EQ (makeLfoParameterId (3, "rate"), "");
    EXPECT_EQ (makeLfoParameterId (-1, "rate"), "");
    // With the flag set, values closer to 0 than 0.5 snap to it; -0.5 stays, so the limit itself
    // is excluded.
    EXPECT_DOUBLE_EQ (snapPercentPairValue (0.4, true), 0.0);
    EXPECT_DOUBLE_EQ (snapPercentPairValue (0.4, false), 0.4);
    EXPECT_DOUBLE_EQ (snapPercentPairValue (-0.5, true), -0.5);
}

//==============================================================================================
TEST (PerformanceLayout, PerformancePageAtDesignWidth)
{
    const auto page = layoutPerformancePage (designPage);

    // Each entry pairs a computed rectangle with the expected x, y, width and height. The bands
    // add up downwards: the trigger header at 334 is 28 high, a gap of 6 puts its panel at 368,
    // and 368 + 124 + 8 gives the wheel header at 500.
    const std::pair<const char*, std::pair<Rect, Rect>> cases[] {
        { "CLOCK header", { page.clockHeader, { 0, 2, 453, 28 } } },
        { "KEYBOARD MODE header", { page.keyboardHeader, { 469, 2, 453, 28 } } },
        { "ARPEGGIATOR SETTINGS header", { page.arpeggiatorHeader, { 0, 168, 922, 28 } } },
        { "ARPEGGIATOR TRIGGER header", { page.arpeggiatorTriggerHeader, { 0, 334, 922, 28 } } },
        { "trigger panel", { page.arpeggiatorTriggerPanel, { 0, 368, 922, 124 } } },
        { "wheel header", { page.wheelHeader, { 0, 500, 453, 28 } } },
        { "PORTAMENTO header", { page.portamentoHeader, { 469, 500, 453, 28 } } },
        { "TEMPO knob", { page.rows[tempoRow].knob, { 6, 40, 38, 38 } } },
        { "TEMPO slider", { page.rows[tempoRow].slider, { 50, 42, 128, 38 } } },
        { "TEMPO value", { page.rows[tempoRow].valueBox, { 186, 51, 74, 28 } } },
        { "START", { page.combos[clockStartCombo].box, { 0, 123, 112, 30 } } },
        { "ASSIGN", { page.combos[assignCombo].box, { 731, 123, 128, 30 } } },
        { "RUN button", { page.toggles[arpRunToggle].button, { 808, 204, 24, 24 } } },
        { "RUN LED", { page.toggles[arpRunToggle].led, { 840, 230, 18, 18 } } },
        { "TOP CURVE", { page.curves[wheelTopCurve].box, { 0, 621, 96, 34 } } },
        { "BOTTOM CURVE", { page.curves[wheelBottomCurve].box, { 104, 621, 96, 34 } } },
        { "MOD CURVE", { page.curves[modWheelCurve].box, { 208, 621, 96, 34 } } },
        { "OSC 1 button", { page.toggles[pitchWheelOsc1Toggle].button, { 333, 602, 24, 24 } } },
        { "OSC 2 button", { page.toggles[pitchWheelOsc2Toggle].button, { 407, 602, 24, 24 } } },
        { "ENABLE button", { page.toggles[portamentoEnableToggle].button, { 490, 536, 24, 24 } } },
        { "ENABLE LED", { page.toggles[portamentoEnableToggle].led, { 517, 562, 18, 18 } } },
        // The cells that run out of width at 922 pixels.
        { "TRANSPOSE value", { page.rows[transposeRow].valueBox, { 889, 117, 56, 28 } } },
        { "TRIG caption", { page.toggles[arpTriggerToggle].caption, { 910, 296, 12, 19 } } },
        { "portamento CURVE", { page.curves[portamentoCurve].caption, { 881, 534, 41, 18 } } },
        { "portamento MOD caption", { page.toggles[portamentoModToggle].caption, { 861, 628, 44, 19 } } },
    };

    for (const auto& [name, rects] : cases)
        EXPECT_EQ (rects.first, rects.second) << name;

    // The top arpeggiator row's cells begin at 0, 150, 342, 582, 700 and 782 (knobs sit inside
    // their cells: 6 pixels in a wide cell, 3 in a compact one).
    const std::pair<int, int> arpCellStarts[] { { page.combos[arpSyncSourceCombo].caption.getX(), 0 },
                                                { page.rows[arpLocalBpmRow].knob.getX() - 6, 150 },
                                                { page.rows[arpLengthRow].knob.getX() - 6, 342 },
                                                { page.rows[arpOctaveRow].knob.getX() - 3, 582 },
                                                { page.toggles[arpLatchToggle].caption.getX(), 700 },
                                                { page.toggles[arpRunToggle].caption.getX(), 782 } };

    for (const auto& [actual, expected] : arpCellStarts)
        EXPECT_EQ (actual, expected);

    EXPECT_EQ (page.combos[arpStepSizeCombo].caption.getY(), 268);

    // Only the lower portamento pair is placed; compact cells never show a slider.
    EXPECT_FALSE (page.rowPlaced[portamentoTimeRow]);
    EXPECT_FALSE (page.rowPlaced[portamentoOffsetRow]);
    EXPECT_TRUE (page.rowPlaced[lowerPortamentoTimeRow]);
    EXPECT_TRUE (page.rows[tempoRow].showSlider);
    EXPECT_FALSE (page.rows[unisonRow].showSlider);
    // A hidden slider also has no area, so showSlider and the rectangle have to agree.
    EXPECT_TRUE (page.rows[unisonRow].slider.isEmpty());
}

TEST (PerformanceLayout, BandsTakeTheNaturalHeights)
{
    const auto performance = layoutPerformancePage (designPage);
    // The last band measures 158 from the top of its header: 500 + 158 = 658, the page's top of 2
    // plus 656. performancePageHeight has to follow when a band changes.
    EXPECT_EQ (performance.wheelHeader.getY() + 158, designPage.getY() + performancePageHeight);

    const auto lfo = layoutLfoPage (designPage);
    // The lowest panel ends at 516 + 106 = 622, which makes the height 620.
    EXPECT_EQ (lfo.syncPanel.getBottom(), designPage.getY() + lfoPageHeight);
}

TEST (PerformanceLayout, ArpeggiatorWidthsScaleBetweenTheirLimits)
{
    // Widths of SYNC SOURCE, LOCAL BPM, LENGTH, OCTAVE, LATCH, RUN.
    const auto widths = [] (int bodyWidth)
    {
        // The scale fits (width - 36) / 822 and stops growing at 1: 822 is the sum of the six
        // design widths and 36 that of the gaps between the cells. scaledWidth takes the design
        // width and then the smallest width allowed.
        const auto scale = arpeggiatorScale (bodyWidth);
        return std::vector<int> { scaledWidth (142, 124, scale), scaledWidth (184, 162, scale), scaledWidth (232, 192, scale),
                                  scaledWidth (112, 92, scale),  scaledWidth (76, 56, scale),   scaledWidth (76, 56, scale) };
    };

    EXPECT_EQ (widths (36), (std::vector<int> { 124, 162, 192, 92, 56, 56 }));
    EXPECT_EQ (widths (0), widths (36));
    EXPECT_EQ (widths (858), (std::vector<int> { 142, 184, 232, 112, 76, 76 }));
    EXPECT_EQ (widths (2000), widths (858));
    EXPECT_EQ (widths (447), (std::vector<int> { 124, 162, 192, 92, 56, 56 }));   // half scale: 71, 92 ...
    // The scale is 664 / 822 here, which would make LENGTH 187 wide, so its minimum applies. At
    // 800 it is 764 / 822 and gives 215.6, rounded to 216.
    EXPECT_EQ (widths (700)[2], 192);
    EXPECT_EQ (widths (800)[2], 216);

    // A narrow page: the last cells of the top row get width 0 and keep their place.
    const auto narrow = layoutPerformancePage ({ 0, 2, 500, 700 });
    // At their smallest the cells and gaps need 682 + 36 = 718 pixels. Only 500 are there, so RUN
    // is held at the right edge.
    EXPECT_EQ (narrow.toggles[arpRunToggle].caption.getWidth(), 0);
    EXPECT_EQ (narrow.toggles[arpRunToggle].caption.getX(), 500);
}

TEST (PerformanceLayout, ColumnsAndSelectorsFollowTheBodyWidth)
{
    for (const auto width : { 922, 923, 100 })
    {
        const auto page = layoutPerformancePage ({ 0, 0, width, 700 });
        // Integer division leaves the odd pixel to the right column: 923 gives 453 on the left and
        // 454 on the right.
        const auto left = (width - 16) / 2;
        EXPECT_EQ (page.clockHeader.getWidth(), left) << width;
        EXPECT_EQ (page.keyboardHeader.getWidth(), width - left - 16) << width;
    }

    // SPEED and MODE stay 86 wide below a 614-pixel portamento body; the three lower selectors
    // below 461 pixels.
    const auto speedWidth = [] (int pageWidth)
    { return layoutPerformancePage ({ 0, 0, pageWidth, 700 }).combos[portamentoSpeedCombo].box.getWidth(); };
    const auto enableWidth = [] (int pageWidth)
    { return layoutPerformancePage ({ 0, 0, pageWidth, 700 }).combos[portamentoOscEnableCombo].box.getWidth(); };

    // The argument reverses the column split: a page of 2 * 612 + 16 has a portamento body 612
    // wide. From there to 700 the body gains 88 pixels and SPEED half of that, 44.
    EXPECT_EQ (speedWidth (2 * 612 + 16), 86);
    EXPECT_EQ (speedWidth (2 * 700 + 16), 130);
    EXPECT_EQ (enableWidth (2 * 460 + 16), 86);
    EXPECT_EQ (enableWidth (2 * 500 + 16), 100);
}

TEST (PerformanceLayout, LfoPageAtDesignWidth)
{
    const auto page = layoutLfoPage (designPage);

    // Four tabs of 226 with gaps of 6 fill the 922 pixels, so tab 4 starts at 3 * 232 = 696. SYNC
    // is one tab wide, and SAMPLE & HOLD takes the 680 left after a gap of 16.
    const std::pair<const char*, std::pair<Rect, Rect>> cases[] {
        { "tab 1", { page.tabs[0], { 0, 2, 226, 30 } } },
        { "tab 2", { page.tabs[1], { 232, 2, 226, 30 } } },
        { "tab 4", { page.tabs[3], { 696, 2, 226, 30 } } },
        { "wave panel", { page.wavePanel, { 0, 38, 922, 290 } } },
        { "TRIGGER header", { page.triggerHeader, { 0, 338, 922, 24 } } },
        { "trigger panel", { page.triggerPanel, { 0, 365, 922, 116 } } },
        { "SYNC header", { page.syncHeader, { 0, 489, 226, 24 } } },
        { "SAMPLE & HOLD header", { page.sampleHoldHeader, { 242, 489, 680, 24 } } },
        { "sync panel", { page.syncPanel, { 0, 516, 226, 106 } } },
        { "sample and hold panel", { page.sampleHoldPanel, { 242, 516, 680, 106 } } },
    };

    for (const auto& [name, rects] : cases)
        EXPECT_EQ (rects.first, rects.second) << name;
}
