/*
 * Checks, through tables of cases, the functions that turn an interface parameter's name and NRPN
 * number into display text: its page and section, the name of a raw value, the text of a value
 * within a range, and the text of the range itself. The functions take plain arguments, and no
 * test passes anything to the next. Many rows give only a name or only a number, which shows that
 * either key can decide alone. The last two tables belong together, since a range is mostly
 * written as the texts of its two ends.
 */
#include <gtest/gtest.h>

#include "parameters/InterfaceNrpnTexts.h"

#include <string>

namespace
{
TEST (InterfaceNrpnTexts, PageAndSection)
{
    // An empty name or an nrpn of -1 means "not given", so such a row tests the other key alone.
    struct Case { const char* name; int nrpn; const char* page; const char* section; };
    // Where name and number point to different places the name can win: 2465 alone sorts under
    // FILTERS, but together with "filter engine" it lands in ENGINE OPTIMIZER. That row also shows
    // that case is ignored. With neither key given the result is INTERFACE and OPERATIONAL
    // CONTROL, the same place OSC1 MOD1 LEVEL gets.
    const Case cases[] {
        { "OSC ENGINE", 1793, "A6 SETTINGS", "ENGINE OPTIMIZER" },
        { "filter engine", 2465, "A6 SETTINGS", "ENGINE OPTIMIZER" },
        { "", 1794, "A6 SETTINGS", "ENGINE OPTIMIZER" },
        { "ARP TRIGGER SOURCE", 911, "PERFORMANCE", "ARPEGGIATOR TRIGGER" },
        { "", 916, "PERFORMANCE", "ARPEGGIATOR TRIGGER" },
        { "ARP RE-TRIGGER", 914, "PERFORMANCE", "ARPEGGIATOR TRIGGER" },
        { "ARP RE-TRIGGER", -1, "PERFORMANCE", "ARPEGGIATOR TRIGGER" },
        { "ARP TRIGGER LEVEL", -1, "PERFORMANCE", "ARPEGGIATOR TRIGGER" },
        // Not a trigger value: it sorts by its name.
        { "ARP TRIGGER ENABLE", 40, "PERFORMANCE", "ARPEGGIATOR" },
        { "", 897, "PERFORMANCE", "ARPEGGIATOR" },
        { "ARP STEPS", 898, "PERFORMANCE", "ARPEGGIATOR" },
        { "CLOCK SOURCE", 1, "PERFORMANCE", "CLOCK" },
        { "", 648, "PERFORMANCE", "CLOCK" },
        { "", 643, "PERFORMANCE", "CLOCK" },
        { "", 3716, "PERFORMANCE", "KEYBOARD MODE" },
        { "PORTAMENTO MODE", 1, "PERFORMANCE", "PORTAMENTO" },
        { "", 3984, "PERFORMANCE", "PORTAMENTO" },
        { "", 4099, "PERFORMANCE", "PITCH WHEEL & MOD WHEEL ASSIGN" },
        { "PITCH WHEEL OSC 1", 3845, "PERFORMANCE", "PITCH WHEEL & MOD WHEEL ASSIGN" },
        { "", 2227, "FILTERS", "PRE-FILTER MIX" },
        { "", 2611, "FILTERS", "POST FILTER MIX" },
        { "FILTER BYPASS", 2228, "FILTERS", "FILTERS" },
        { "BP INVERT", 1, "FILTERS", "FILTERS" },
        { "", 2465, "FILTERS", "FILTERS" },
        { "voice mix pan", 3073, "EFFECTS", "VOICE MIX" },
        { "ANALOG DISTORTION TYPE", 3333, "EFFECTS", "ANALOG DISTORTION" },
        { "DIGITAL EFFECTS SELECTION", 3603, "EFFECTS", "DIGITAL EFFECTS" },
        { "OSC1 MOD1 LEVEL", 1983, "INTERFACE", "OPERATIONAL CONTROL" },
        { "", -1, "INTERFACE", "OPERATIONAL CONTROL" },
    };

    for (const auto& c : cases)
    {
        // Both expectations below fail with this trace, and the number is what tells the rows with
        // an empty name apart.
        SCOPED_TRACE (std::string (c.name) + " " + std::to_string (c.nrpn));
        const auto result = interfacePageAndSection (c.name, c.nrpn);
        EXPECT_EQ (result.page, juce::String (c.page));
        EXPECT_EQ (result.section, juce::String (c.section));
    }
}

TEST (InterfaceNrpnTexts, NamedValues)
{
    // No range is passed here, so the function has to know the scale of raw from the parameter
    // itself.
    struct Case { const char* name; int nrpn; int raw; const char* text; };
    // The scales differ by parameter. For 2227 raw is a plain index, held to the ends of the list:
    // 2 is PINK, 7 gives the last name and -1 the first. Others spread their names over 0 to 4095,
    // and the paired rows sit on either side of a switch point: for 916, with two names, 2047 is
    // still NORMAL and 2048 is ADVANCE. On/off parameters count a raw value above 0 as on, so 7
    // reads ON. An empty result means that there is no name for the value, not that the call
    // failed.
    const Case cases[] {
        // On/off by NRPN or name.
        { "", 648, 0, "OFF" }, { "", 648, 7, "ON" }, { "", 3976, 1, "ON" },
        { "FILTER FEEDBACK", -1, 4095, "ON" }, { " pitch wheel osc 2 ", -1, 0, "OFF" },
        { "LFO 2 MOD ENABLE", -1, 1, "ON" }, { "OSC1 MOD1 ENABLE", -1, 0, "OFF" },
        // Named lists, nearest position, the lower one on equal distance.
        { "", 911, 726, "SAMPLE AND HOLD LVL" },
        { "", 913, 2500, "ABSOLUTE NEGATIVE" },
        { "", 915, 1024, "FIRST" }, { "", 915, 1025, "OLDEST" },
        { "", 916, 2047, "NORMAL" }, { "", 916, 2048, "ADVANCE" },
        { "", 2182, 3277, "EXTERNAL" }, { "", 2182, 410, "OFF" }, { "", 2182, 411, "WHITE" },
        { "", 2227, 2, "PINK" }, { "", 2227, 7, "EXTERNAL" }, { "", 2227, -1, "OFF" },
        { "", 2465, 3074, "BANDPASS" },
        { "", 3078, 0, "MAIN" }, { "", 3078, 2047, "MAIN" }, { "", 3078, 2048, "AUX" }, { "", 3078, 4095, "OFF" },
        { "", 3333, 1525, "EASY" }, { "", 3333, 1526, "LIGHT" }, { "", 3333, 4095, "KILLER" },
        // No named value.
        { "", 643, 100, "" }, { "VOICE MIX LEVEL", 3072, 100, "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (interfaceValueText (c.name, c.nrpn, c.raw), juce::String (c.text)) << c.name << " " << c.nrpn << " " << c.raw;
}

TEST (InterfaceNrpnTexts, FieldValueTexts)
{
    // The range travels with the value here, because the toggle and percentage texts depend on
    // where the value lies between min and max.
    struct Case { const char* name; int nrpn; int value, min, max; const char* text; };
    // The output route is a set of bits: 5 is 1 + 4, the first and third switch, hence MAIN +
    // DFX2. Mod levels have their centre at exactly 2048: one straight line from -100 at 0 to 100
    // at 4095 would read 0.02 there, not 0.00. An empty range yields an empty text, as a
    // percentage of it would divide by zero. The source 1089 reads differently for S&H and LFO 1,
    // so the name has to pick the list before the value is looked up.
    const Case cases[] {
        { "ANALOG DISTORTION OUTPUT ROUTE", -1, 5, 0, 7, "MAIN + DFX2" },
        { "ENV 1 CURVE SHAPE", -1, 913, 0, 4095, "EXP 2" },
        // Toggles: off at the minimum; a toggle-like name with an empty range is no toggle.
        { "FILTER BYPASS", 2228, 0, 0, 4095, "OFF" },
        { "FILTER BYPASS", 2228, 1, 0, 4095, "ON" },
        { "", 2610, 4095, 0, 4095, "ON" },
        { "ANALOG DISTORTION DFX1 OUTPUT", 3334, 0, 0, 4095, "OFF" },
        { "LFO 1 MOD ENABLE", 1033, 1, 0, 1, "ON" },
        { "FILTER BYPASS", 2228, 3, 3, 3, "" },
        // Route sources: S&H MOD counts categories, the others use the A6 order.
        { "S&H MOD SOURCE", 1424, 1089, 0, 4095, "SAMPLE AND HOLD LVL" },
        { "LFO 1 MOD SOURCE", 1036, 1089, 0, 4095, "SEQ LEVEL B" },
        { "OSC1 MOD1 SOURCE", 1968, 726, 0, 4095, "SAMPLE AND HOLD LVL" },
        { "S&H TRIGGER SOURCE TYPE", -1, 0, 0, 4095, "OFFSET ONLY" },
        // Route destinations.
        { "ENV 1 MOD 1 DESTINATION", 2743, 2048, 0, 4095, "ENV 1 RELEASE 1 TIME" },
        { "OSC1 OSC2FM DESTINATION", 1971, 2000, 0, 4095, "OSC2 TO OSC1 EXPONENTIAL FM AMOUNT" },
        { "DIGITAL EFFECTS MOD DESTINATION", 3596, 4095, 0, 4095, "DFX PAN" },
        // Route levels and offsets, on their own scales.
        { "CLOCK MOD LEVEL", 651, 0, 0, 4095, "-100.00" },
        { "CLOCK MOD LEVEL", 651, 2048, 0, 4095, "0.00" },
        { "FILTER 1 MOD 2 OFFSET", 2329, 4095, 0, 4095, "100.00" },
        { "OSC1 MOD1 LEVEL", 1983, 0, 0, 4095, "-100.00" },
        { "OSC2 PWM OFFSET", 2089, 2048, 0, 4095, "0.00" },
        // Percents and pans.
        { "VOICE MIX LEVEL", 3072, 4095, 0, 4095, "100.0" },
        { "VOICE MIX PAN", 3073, 2048, 0, 4095, "C" },
        { "VOICE MIX PAN", 3073, 0, 0, 4095, "L 100.0" },
        { "VOICE MIX PAN", 3073, 4095, 0, 4095, "R 100.0" },
        { "", 3620, 2048, 0, 4095, "50.0" },
        // Anything else: the percentage of the range.
        { "SOMETHING", 700, 0, 0, 4095, "0%" },
        { "SOMETHING", 700, 4095, 0, 4095, "100%" },
        { "SOMETHING", 700, 2048, 0, 4095, "50%" },
        { "SOMETHING", 700, 9, 9, 9, "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (interfaceFieldValueText (c.name, c.nrpn, c.value, c.min, c.max), juce::String (c.text))
            << c.name << " " << c.nrpn << " " << c.value;

    // LEVEL or OFFSET is not enough: the accepted names also carry MOD or PWM, which keeps VOICE
    // MIX LEVEL on the 0 to 100 scale instead of -100 to 100.
    EXPECT_TRUE (isModLevelOrOffsetName ("ARP MOD OFFSET"));
    EXPECT_TRUE (isModLevelOrOffsetName ("osc1 pwm level"));
    EXPECT_FALSE (isModLevelOrOffsetName ("VOICE MIX LEVEL"));
    EXPECT_FALSE (isModLevelOrOffsetName ("CLOCK MOD SOURCE"));

    // Either key is enough, and the name may be in mixed case. The neighbouring number 3603 is the
    // effect selection, a list and not a percentage.
    EXPECT_TRUE (isPercentInterface ("", 3604));
    EXPECT_TRUE (isPercentInterface ("Analog Distortion Output", -1));
    EXPECT_FALSE (isPercentInterface ("", 3603));

    // A toggle needs ENABLE as a word of its own, so ENABLED does not count, and it needs a range
    // with two different ends.
    EXPECT_TRUE (isToggleInterface ("ARP TRIGGER ENABLE", -1, 0, 1));
    EXPECT_TRUE (isToggleInterface ("LFO 1 ENABLE SWITCH", -1, 0, 1));
    EXPECT_FALSE (isToggleInterface ("ARP TRIGGER ENABLE", -1, 1, 1));
    EXPECT_FALSE (isToggleInterface ("ENABLED", -1, 0, 1));

    // The number 911 settles it whatever the name says. By name, ARP TRIGGER alone is no match:
    // ENABLE is the on/off switch of the arpeggiator section, and TRIGGERS is another word.
    EXPECT_TRUE (isArpTriggerInterface ("x", 911));
    EXPECT_FALSE (isArpTriggerInterface ("ARP TRIGGER ENABLE", 900));
    EXPECT_FALSE (isArpTriggerInterface ("ARP TRIGGERS", 900));
}

TEST (InterfaceNrpnTexts, RangeTexts)
{
    // There is no current value in a row; the text depends on the parameter and its two ends.
    struct Case { const char* name; int nrpn; int min, max; const char* text; };
    // Most rows read as the text of the minimum, TO, and the text of the maximum. Two short lists,
    // 3078 and 3333, show their names in full, separated by slashes. When both ends are equal the
    // value text would be empty, so the bare numbers appear instead: FILTER BYPASS from 2 to 2
    // reads "2 TO 2", not "OFF TO OFF".
    const Case cases[] {
        { "FILTER BYPASS", 2228, 0, 4095, "OFF TO ON" },
        { "LFO 1 MOD ENABLE", 1033, 0, 1, "OFF TO ON" },
        { "ENV 2 CURVE SHAPE", -1, 0, 4095, "LINEAR TO S-CURVE 2" },
        { "OSC 1 LEVEL MOD LEVEL", 2209, 0, 4095, "-100.00 TO 100.00" },
        { "OSC1 MOD1 OFFSET", 1978, 0, 4095, "-100.00 TO 100.00" },
        { "VOICE MIX PAN", 3073, 0, 4095, "L 100.0 TO R 100.0" },
        { "VOICE MIX LEVEL", 3072, 0, 4095, "0.0 TO 100.0" },
        { "", 913, 0, 4095, "NEGATIVE TO ABSOLUTE POSITIVE" },
        { "", 2182, 0, 4095, "OFF TO EXTERNAL" },
        { "", 2227, 0, 4, "OFF TO EXTERNAL" },
        { "", 2465, 0, 4095, "OFF TO BANDPASS" },
        { "", 3078, 0, 4095, "MAIN / AUX / OFF" },
        { "", 3333, 0, 4095, "EASY / LIGHT / HEAVY / KILLER" },
        // The output route is three switches: its range reads from its own value texts.
        { "ANALOG DISTORTION OUTPUT ROUTE", -1, 0, 7, "OFF TO MAIN + DFX1 + DFX2" },
        { "LFO 1 MOD SOURCE", 1036, 0, 4095, "OFFSET ONLY TO MIDI CC H" },
        { "S&H MOD SOURCE", 1424, 0, 4095, "OFFSET ONLY TO ENV 3 END" },
        { "LFO 2 MOD DESTINATION", 1165, 0, 4095, "FREQUENCY TO OFFSET" },
        { "SOMETHING", 700, 0, 4095, "0% TO 100%" },
        { "SOMETHING", 700, 5, 5, "5 TO 5" },
        { "FILTER BYPASS", 2228, 2, 2, "2 TO 2" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (interfaceRangeText (c.name, c.nrpn, c.min, c.max), juce::String (c.text)) << c.name << " " << c.nrpn;
}
} // namespace
