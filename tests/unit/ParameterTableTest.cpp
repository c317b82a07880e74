/*
 * Checks the parameter table from several sides, so that a changed row, a shifted row or a broken
 * look-up is noticed. One pass over the whole table tests rules that hold for every row, such as
 * unique ids and value ranges. Other tests pin the order of the sections, the exact values of
 * chosen rows, the button options and the likeness of the repeated LFO and envelope blocks. The
 * remaining ones cover the look-ups by id and by NRPN and the names of the numeric constants. Many
 * expectations refer to rows by index, so inserting or moving a row means updating these lists
 * together.
 */
#include <gtest/gtest.h>

#include "parameters/A6ParameterTable.h"
#include "device/ValueMapping.h"

#include <cstring>
#include <set>
#include <string>
#include <type_traits>

namespace
{
// Fails the build if a row gains a member such as std::string that owns memory; texts in a row
// have to stay plain pointers.
static_assert (std::is_trivially_copyable_v<A6ParameterInfo>, "rows are plain records held by value");

// Compares character ranges directly, so the result does not depend on the locale. An underscore
// is rejected, which keeps parameter ids apart from interface keys such as "keyboard_start".
bool isLowerCaseId (const std::string& id)
{
    if (id.empty())
        return false;

    for (auto ch : id)
        if (! ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '.'))
            return false;

    return true;
}

// Walks the table once, checks each row by itself and gathers ids, NRPNs and sections in sets to
// find duplicates across rows. The totals at the end tie the sets back to the number of rows.
TEST (A6ParameterTable, WholeTableKeepsItsInvariants)
{
    ASSERT_EQ (a6ParameterTable.size(), 233u);
    ASSERT_EQ (a6ParameterCount, 233);

    // NRPN blocks the A6 uses for sound parameters.
    const std::set<int> nrpnBlocks { 5, 7, 8, 9, 10, 11, 15, 16, 17, 18, 19, 20, 21, 22, 23, 29, 30, 31, 32, 35 };

    std::set<std::string> ids;
    std::set<int> nrpns;
    std::set<std::string> finishedSections;
    std::string currentSection;
    int unwired = 0;

    for (size_t index = 0; index < a6ParameterTable.size(); ++index)
    {
        const auto& row = a6ParameterTable[index];
        // Failures name the row by index and id, since the checks below mostly compare bare
        // numbers.
        SCOPED_TRACE (std::to_string (index) + " " + row.id);

        EXPECT_TRUE (isLowerCaseId (row.id));
        EXPECT_TRUE (ids.insert (row.id).second) << "duplicate id";
        EXPECT_GT (std::strlen (row.name), 0u);

        if (row.nrpn == -1)
        {
            // -1 marks a row without an NRPN. Such rows are counted and kept out of the set, where
            // the second one would be reported as a duplicate.
            ++unwired;
        }
        else
        {
            EXPECT_GE (row.nrpn, 0);
            // 16383 is the largest NRPN, as its number is made of two 7-bit halves: 127 * 128 +
            // 127.
            EXPECT_LE (row.nrpn, 16383);
            // Dividing by 128 leaves the upper half of the number, the block. The tempo's 640 lies
            // in block 5, and 3843 lies in block 30, which starts at 3840.
            EXPECT_TRUE (nrpnBlocks.count (row.nrpn / 128) == 1) << "NRPN " << row.nrpn;
            EXPECT_TRUE (nrpns.insert (row.nrpn).second) << "duplicate NRPN " << row.nrpn;
        }

        // Sections are contiguous runs of rows.
        if (currentSection != row.section)
        {
            // A section enters the set when the next one begins, so meeting it again means that
            // its rows are not together. For the order A, A, B, A the last row fails, because A
            // was finished when B began. The page is not looked at, so one section may continue on
            // another page.
            EXPECT_EQ (finishedSections.count (row.section), 0u) << "section split: " << row.section;
            finishedSections.insert (currentSection);
            currentSection = row.section;
        }

        // The range checks on pages and mappings rely on the order of the constants. One added
        // beyond either end has to be admitted here before a row may use it.
        EXPECT_GE (row.pageGroup, pagePerformance);
        EXPECT_LE (row.pageGroup, pageEnvelopes);
        EXPECT_TRUE (row.controlKind == controlContinuous || row.controlKind == controlEnumButtons
                     || row.controlKind == controlLatchedButton);
        EXPECT_GE (row.valueMapping, mappingLinear);
        EXPECT_LE (row.valueMapping, mappingFilterResonance);

        EXPECT_EQ (row.rawMin, 0);
        EXPECT_GT (row.rawMax, row.rawMin);
        EXPECT_LE (row.rawMax, 4096);
        EXPECT_GT (row.displayStep, 0.0);
        EXPECT_GE (row.decimals, 0);
        // The two ends must differ but may run downwards: the bottom range of the pitch wheel goes
        // from 0 to -48.
        EXPECT_NE (row.displayMin, row.displayMax);
        EXPECT_EQ (row.offRaw, 0);

        if (row.controlKind == controlContinuous)
        {
            // For a continuous control the off and on values are simply the two ends of the raw
            // range.
            EXPECT_EQ (row.offRaw, row.rawMin);
            EXPECT_EQ (row.onRaw, row.rawMax);
        }
        else
        {
            // A button's on value may lie below the maximum: osc1.saw switches on with 1 out of 2,
            // and lfo1.enable with 2049 out of 4095.
            EXPECT_GT (row.onRaw, row.offRaw);
            EXPECT_LE (row.onRaw, row.rawMax);
            EXPECT_EQ (row.displayStep, 1.0);
        }

        // Options: only ENUM BUTTONS rows have them; each selects a distinct raw in range.
        EXPECT_GE (row.optionCount, 0);
        EXPECT_LE (row.optionCount, 3);
        // Holds in both directions: an ENUM BUTTONS row without options fails, and so does any
        // other row that has some.
        EXPECT_EQ (row.optionCount > 0, row.controlKind == controlEnumButtons);
        std::set<int> optionRaws;

        // Visits all three slots, the unused ones included, because those have a fixed content
        // too.
        for (int i = 0; i < 3; ++i)
        {
            const auto& option = row.options[(size_t) i];

            if (i < row.optionCount)
            {
                EXPECT_GT (std::strlen (option.label), 0u);
                EXPECT_GE (option.raw, row.rawMin);
                EXPECT_LE (option.raw, row.rawMax);
                EXPECT_TRUE (optionRaws.insert (option.raw).second);
            }
            else
            {
                // An unused slot holds an empty label, not null, and the raw value 0.
                ASSERT_NE (option.label, nullptr);
                EXPECT_STREQ (option.label, "");
                EXPECT_EQ (option.raw, 0);
            }
        }

        // The reserved fields have the same content in every row, so a row that starts to use one
        // of them fails here.
        const std::array<int32_t, 5> reserved { -1, -1, -1, -1, 0 };
        EXPECT_EQ (row.reserved, reserved);
    }

    // The figures add up: 231 rows with distinct NRPNs and 2 without make 233. A duplicate NRPN
    // would lower the size of the set.
    EXPECT_EQ (unwired, 2);
    EXPECT_EQ (ids.size(), 233u);
    EXPECT_EQ (nrpns.size(), 231u);
}

// A stretch of rows that share section and page. Both indices are inclusive, so a single row has
// equal first and last.
struct SectionRun
{
    int first;
    int last;
    const char* section;
    int pageGroup;
};

// Goes through the stretches in order and compares the section and the page of each row inside
// them.
TEST (A6ParameterTable, SectionsAndPagesInTableOrder)
{
    // The NZEXT section appears twice because its rows 26 to 29 belong to the first oscillator's
    // page and 30 and 31 to the second's. The last stretch holds 99 rows, three envelopes of 33.
    // The LFO stretch holds 58: three blocks of 16 and then ten more rows from index 124.
    const SectionRun runs[] {
        { 0, 0, "CLOCK", pagePerformance },
        { 1, 4, "KEYBOARD MODE", pagePerformance },
        { 5, 10, "ARPEGGIATOR", pagePerformance },
        { 11, 14, "PORTAMENTO", pagePerformance },
        { 15, 17, "PITCH WHEEL & MOD WHEEL ASSIGN", pagePerformance },
        { 18, 20, "OSC 1 TUNING", pageOsc1 },
        { 21, 25, "OSC 2 TO OSC 1 FM", pageOsc1 },
        { 26, 29, "NZEXT OSCILLATOR MODULATION", pageOsc1 },
        { 30, 31, "NZEXT OSCILLATOR MODULATION", pageOsc2 },
        { 32, 38, "OSC 1 WAVES", pageOsc1 },
        { 39, 41, "ENV 1 TO OSC 1 PITCH", pageOsc1 },
        { 42, 45, "OSC 2 TUNING", pageOsc2 },
        { 46, 52, "OSC 2 WAVES", pageOsc2 },
        { 53, 55, "ENV 1 TO OSC 2 PITCH", pageOsc2 },
        { 56, 61, "PRE-FILTER MIX", pagePreFilterMix },
        { 62, 65, "FILTER 1 (12dB)", pagePreFilterMix },
        { 66, 69, "FILTER 2 (24 dB)", pagePreFilterMix },
        { 70, 75, "POST FILTER MIX", pagePreFilterMix },
        { 76, 133, "LFO Bridge", pageLfos },
        { 134, 232, "Envelope Bridge", pageEnvelopes },
    };

    int expectedNext = 0;

    for (const auto& run : runs)
    {
        // Each stretch must begin right after the one before it, so a gap or an overlap in the
        // list is reported here.
        EXPECT_EQ (run.first, expectedNext);
        expectedNext = run.last + 1;

        for (int i = run.first; i <= run.last; ++i)
        {
            const auto& row = a6ParameterTable[(size_t) i];
            SCOPED_TRACE (row.id);
            EXPECT_STREQ (row.section, run.section);
            EXPECT_EQ (row.pageGroup, run.pageGroup);
        }
    }

    // Shows that the list reaches the end of the table. Rows appended there fail here until a
    // stretch covers them.
    EXPECT_EQ (expectedNext, a6ParameterCount);
}

// The expected content of one row. The lowest raw value and the off value have no field, as the
// test expects 0 for both in every case.
struct RowCase
{
    int index;
    const char* id;
    const char* name;
    int nrpn;
    int rawMax;
    double displayMin;
    double displayMax;
    double step;
    int decimals;
    int mapping;
    int kind;
    int onRaw;
};

// Compares chosen rows field by field with written-out values. The general rules cannot find a
// wrong but plausible number, such as an NRPN that is free and in a permitted block.
TEST (A6ParameterTable, RowsHoldTheInstrumentsValues)
{
    // Rows that look alike differ in places. The three LFO enable rows have their own on values,
    // 2049, 2050 and 2069, and the two envelope pitch switches use 4096 where other rows stop at
    // 4095. The portamento time and offset are the two rows without an NRPN.
    const RowCase cases[] {
        { 0, "performance.tempo", "Tempo", 640, 4095, 0.458, 500, 0.001, 3, mappingTempo, controlContinuous, 4095 },
        { 2, "performance.unisonx", "Unison X", 3715, 4095, 0, 16, 1, 0, mappingUnisonX, controlContinuous, 4095 },
        { 5, "performance.arp.localbpm", "Local BPM", 900, 4095, 0.46, 600, 0.01, 2, mappingTempoFit, controlContinuous, 4095 },
        { 6, "performance.arp.length", "Length", 902, 4095, 0, 100, 0.01, 2, mappingArpLength, controlContinuous, 4095 },
        { 11, "performance.portamento.time", "Time", -1, 4095, 0, 32.77, 0.01, 2, mappingPortamentoTime, controlContinuous, 4095 },
        { 12, "performance.portamento.offset", "Offset", -1, 4095, -127, 127, 1, 0, mappingLinear, controlContinuous, 4095 },
        { 16, "performance.wheel.bottomrange", "Bottom Range", 3843, 4095, 0, -48, 1, 0, mappingLinear, controlContinuous, 4095 },
        { 17, "performance.wheel.scale", "Scale", 4099, 4095, 0, 100, 0.01, 2, mappingLinear, controlContinuous, 4095 },
        { 18, "osc1.semitone", "Semitone", 1920, 4095, -60, 60, 1, 0, mappingSemitoneDeadZone, controlContinuous, 4095 },
        { 19, "osc1.cents", "Cents", 1921, 4095, -100, 100, 1, 0, mappingOscCentsLowerDisplay, controlContinuous, 4095 },
        { 20, "osc1.fine", "Fine", 1922, 4095, -100, 100, 1, 0, mappingOscFineLowerDisplay, controlContinuous, 4095 },
        { 26, "osc.nzext.source", "NZEXT Source", 1925, 3075, 0, 3, 1, 0, mappingLinear, controlContinuous, 3075 },
        { 31, "osc.nzext.osc2pwm", "OSC 2 PWM", 1930, 4095, 0, 100, 0.01, 2, mappingUnipolarPercent, controlContinuous, 4095 },
        { 32, "osc1.square", "SQR", 1940, 1, 0, 1, 1, 0, mappingLinear, controlLatchedButton, 1 },
        { 36, "osc1.saw", "Saw", 1939, 2, 0, 2, 1, 0, mappingLinear, controlEnumButtons, 1 },
        { 39, "osc1.env1pitch.enable", "Enable", 1952, 4096, 0, 1, 1, 0, mappingLinear, controlLatchedButton, 4096 },
        { 45, "osc2.sync", "Sync", 2070, 2, 0, 2, 1, 0, mappingLinear, controlEnumButtons, 2 },
        { 53, "osc2.env1pitch.enable", "Enable", 2067, 4096, 0, 1, 1, 0, mappingLinear, controlLatchedButton, 4096 },
        { 62, "filter1.frequency", "Frequency", 2304, 4095, 0.0218, 22.3482, 0.0001, 4, mappingFilterFrequency, controlContinuous, 4095 },
        { 66, "filter2.frequency", "Frequency", 2432, 4095, 0.0218, 44.696, 0.0001, 4, mappingFilterFrequency, controlContinuous, 4095 },
        { 67, "filter2.resonance", "Resonance", 2433, 4095, 0, 100, 0.01, 2, mappingFilterResonance, controlContinuous, 4095 },
        { 71, "postfilter.subosc1", "FILTER 1 LOW PASS", 2560, 4095, 0, 100, 0.01, 2, mappingUnipolarPercent, controlContinuous, 4095 },
        { 75, "postfilter.noiseext", "Post Filter Sources", 2572, 4095, 0, 7, 1, 0, mappingLinear, controlContinuous, 4095 },
        { 77, "lfo1.rate", "LFO 1 Rate", 1034, 4095, 0.0076295, 25, 0.0001, 2, mappingLfoRate, controlContinuous, 4095 },
        { 78, "lfo1.delay", "LFO 1 Delay", 1041, 4095, 0, 65535, 1, 0, mappingEnvelopeTime, controlContinuous, 4095 },
        { 87, "lfo1.enable", "LFO 1 Enable", 1035, 4095, 0, 1, 1, 0, mappingLinear, controlLatchedButton, 2049 },
        { 89, "lfo1.freerun", "LFO 1 Freerun", 1032, 4095, 0, 1, 1, 0, mappingLinear, controlLatchedButton, 4095 },
        { 93, "lfo2.rate", "LFO 2 Rate", 1162, 4095, 0.0076295, 25, 0.0001, 2, mappingLfoRate, controlContinuous, 4095 },
        { 103, "lfo2.enable", "LFO 2 Enable", 1163, 4095, 0, 1, 1, 0, mappingLinear, controlLatchedButton, 2050 },
        { 119, "lfo3.enable", "LFO 3 Enable", 1291, 4095, 0, 1, 1, 0, mappingLinear, controlLatchedButton, 2069 },
        { 123, "lfo3.periodsize", "LFO 3 Period Size", 1305, 4095, 0, 4095, 1, 0, mappingLinear, controlContinuous, 4095 },
        { 124, "sh.samplesource", "S&H Sample Source", 1410, 4095, 0, 4095, 1, 0, mappingLinear, controlContinuous, 4095 },
        { 125, "sh.level", "S&H Level", 1412, 4095, -100, 100, 0.01, 2, mappingModLevel, controlContinuous, 4095 },
        { 127, "sh.rate", "S&H Rate", 1423, 4095, 0.02, 100, 0.01, 2, mappingSampleHoldRate, controlContinuous, 4095 },
        { 128, "sh.enable", "S&H Enable", 1413, 4095, 0, 1, 1, 0, mappingLinear, controlLatchedButton, 4095 },
        { 134, "env1.delaytime", "ENV 1 Delay Time", 2688, 4095, 0, 65535, 1, 0, mappingLinear, controlContinuous, 4095 },
        { 136, "env1.decay1time", "ENV 1 Decay 1 Time", 2690, 4095, 0, 65535, 1, 0, mappingLinear, controlContinuous, 4095 },
        { 145, "env1.attacklevel", "ENV 1 Attack Level", 2699, 4095, -100, 100, 0.01, 2, mappingBipolarPercent, controlContinuous, 4095 },
        { 156, "env1.loopcount", "ENV 1 Loop Count", 2725, 4095, 0, 255, 1, 0, mappingLinear, controlContinuous, 4095 },
        { 163, "env1.keybase", "ENV 1 Key Base", 2733, 127, 0, 127, 1, 0, mappingLinear, controlContinuous, 127 },
        { 167, "env2.delaytime", "ENV 2 Delay Time", 2816, 4095, 0, 65535, 1, 0, mappingLinear, controlContinuous, 4095 },
        { 174, "env2.decay2level", "ENV 2 Decay 2 Level", 2823, 4095, -100, 100, 0.01, 2, mappingBipolarPercent, controlContinuous, 4095 },
        { 196, "env2.keybase", "ENV 2 Key Base", 2861, 127, 0, 127, 1, 0, mappingLinear, controlContinuous, 127 },
        { 200, "env3.delaytime", "ENV 3 Delay Time", 2944, 4095, 0, 65535, 1, 0, mappingLinear, controlContinuous, 4095 },
        { 207, "env3.decay2level", "ENV 3 Decay 2 Level", 2951, 4095, 0, 100, 0.01, 2, mappingUnipolarPercent, controlContinuous, 4095 },
        { 208, "env3.sustainlevel", "ENV 3 Sustain Level", 2952, 4095, 0, 100, 0.01, 2, mappingUnipolarPercent, controlContinuous, 4095 },
        { 209, "env3.release2level", "ENV 3 Release 2 Level", 2953, 4095, 0, 100, 0.01, 2, mappingUnipolarPercent, controlContinuous, 4095 },
        { 210, "env3.offsetlevel", "ENV 3 Offset Level", 2954, 4095, -100, 100, 0.01, 2, mappingBipolarPercent, controlContinuous, 4095 },
        { 211, "env3.attacklevel", "ENV 3 Attack Level", 2955, 4095, 0, 100, 0.01, 2, mappingEnv3AttackLevel, controlContinuous, 4095 },
        { 232, "env3.releasemod", "ENV 3 Release Mod", 2992, 4095, -100, 100, 0.01, 2, mappingBipolarPercent, controlContinuous, 4095 },
    };

    for (const auto& c : cases)
    {
        // Rows are fetched by index and not by id, so a moved row fails on its id first.
        const auto& row = a6ParameterTable[(size_t) c.index];
        SCOPED_TRACE (c.id);
        EXPECT_STREQ (row.id, c.id);
        EXPECT_STREQ (row.name, c.name);
        EXPECT_EQ (row.nrpn, c.nrpn);
        EXPECT_EQ (row.rawMin, 0);
        EXPECT_EQ (row.rawMax, c.rawMax);
        // EXPECT_DOUBLE_EQ allows for the last few bits of rounding but no visible difference.
        EXPECT_DOUBLE_EQ (row.displayMin, c.displayMin);
        EXPECT_DOUBLE_EQ (row.displayMax, c.displayMax);
        EXPECT_DOUBLE_EQ (row.displayStep, c.step);
        EXPECT_EQ (row.decimals, c.decimals);
        EXPECT_EQ (row.valueMapping, c.mapping);
        EXPECT_EQ (row.controlKind, c.kind);
        EXPECT_EQ (row.offRaw, 0);
        EXPECT_EQ (row.onRaw, c.onRaw);
    }
}

// Checks the labels and raw values of the button rows. It first counts such rows in the table, so
// that a new one cannot go without a case here.
TEST (A6ParameterTable, EnumButtonRowsCarryTheirOptions)
{
    struct OptionCase { const char* id; const char* labels[3]; int raws[3]; };
    const OptionCase cases[] {
        { "osc1.saw", { "Off", "Pos", "Neg" }, { 0, 1, 2 } },
        { "osc2.saw", { "Off", "Pos", "Neg" }, { 0, 1, 2 } },
        { "osc2.sync", { "Off", "Hard", "Soft" }, { 0, 1, 2 } },
    };

    int enumRows = 0;

    for (const auto& row : a6ParameterTable)
        enumRows += row.controlKind == controlEnumButtons ? 1 : 0;

    EXPECT_EQ (enumRows, 3);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        const auto* row = findParameterInfo (c.id);
        ASSERT_NE (row, nullptr);
        // The three options are read next, so a different count ends the test.
        ASSERT_EQ (row->optionCount, 3);

        for (size_t i = 0; i < 3; ++i)
        {
            EXPECT_STREQ (row->options[i].label, c.labels[i]);
            // In these rows an option's raw value equals its position. The on value of a row picks
            // one of the options: for osc1.saw it is 1, "Pos", and for osc2.sync it is 2, "Soft".
            EXPECT_EQ (row->options[i].raw, c.raws[i]);
        }
    }
}

// LFO 2 and 3 repeat LFO 1, and ENV 2 and 3 repeat ENV 1, with their own number in the id
// prefix and name prefix and the NRPN one or two blocks further on.
TEST (A6ParameterTable, RepeatedBlocksMirrorTheirFirstBlock)
{
    // One copied block: the first row of the original, the number of rows, the first row of the
    // copy, the prefixes to exchange and the distance between the NRPNs.
    struct Repeat { int source; int count; int copy; const char* fromId; const char* toId;
                    const char* fromName; const char* toName; int nrpnOffset; };
    // The blocks follow one another without a gap: 76 + 16 = 92 and 92 + 16 = 108 for the LFOs,
    // 134 + 33 = 167 and 167 + 33 = 200 for the envelopes. One NRPN block is 128 numbers, so the
    // third copy lies 256 away.
    const Repeat repeats[] {
        { 76, 16, 92, "lfo1.", "lfo2.", "LFO 1 ", "LFO 2 ", 128 },
        { 76, 16, 108, "lfo1.", "lfo3.", "LFO 1 ", "LFO 3 ", 256 },
        { 134, 33, 167, "env1.", "env2.", "ENV 1 ", "ENV 2 ", 128 },
        { 134, 33, 200, "env1.", "env3.", "ENV 1 ", "ENV 3 ", 256 },
    };

    // These rows differ from their originals on purpose and skip the value comparison, though not
    // the checks of id, name, NRPN and raw range. For example, env3.decay2level runs from 0 to
    // 100, while its counterpart in envelope 2 runs from -100 to 100.
    const std::set<std::string> ownValues { "lfo2.enable", "lfo3.enable", "env3.decay2level", "env3.sustainlevel",
                                            "env3.release2level", "env3.attacklevel" };

    for (const auto& r : repeats)
    {
        for (int i = 0; i < r.count; ++i)
        {
            const auto& a = a6ParameterTable[(size_t) (r.source + i)];
            const auto& b = a6ParameterTable[(size_t) (r.copy + i)];
            SCOPED_TRACE (b.id);

            const std::string aId (a.id), aName (a.name);
            // rfind with position 0 finds the prefix only at the very start, so 0 means that the
            // id begins with it. It has to hold before the prefix is cut off below.
            ASSERT_EQ (aId.rfind (r.fromId, 0), 0u);
            ASSERT_EQ (aName.rfind (r.fromName, 0), 0u);
            // Exchanges the prefix and keeps the rest: "lfo1.rate" without "lfo1." is "rate",
            // which gives "lfo2.rate". Its NRPN follows the same way, 1034 + 128 = 1162.
            EXPECT_EQ (std::string (b.id), r.toId + aId.substr (std::strlen (r.fromId)));
            EXPECT_EQ (std::string (b.name), r.toName + aName.substr (std::strlen (r.fromName)));
            EXPECT_EQ (b.nrpn, a.nrpn + r.nrpnOffset);
            EXPECT_STREQ (b.section, a.section);
            EXPECT_EQ (b.pageGroup, a.pageGroup);
            EXPECT_EQ (b.controlKind, a.controlKind);
            EXPECT_EQ (b.rawMax, a.rawMax);
            EXPECT_EQ (b.offRaw, a.offRaw);
            EXPECT_EQ (b.optionCount, a.optionCount);

            if (ownValues.count (b.id) == 0)
            {
                EXPECT_EQ (b.onRaw, a.onRaw);
                EXPECT_EQ (b.displayMin, a.displayMin);
                EXPECT_EQ (b.displayMax, a.displayMax);
                EXPECT_EQ (b.displayStep, a.displayStep);
                EXPECT_EQ (b.decimals, a.decimals);
                EXPECT_EQ (b.valueMapping, a.valueMapping);
            }
        }
    }
}

// The look-ups must return pointers to the table's own rows, which is why addresses are compared
// and not contents.
TEST (A6ParameterTable, LooksUpRowsByExactIdAndByNrpn)
{
    ASSERT_EQ (findParameterInfo ("osc1.semitone"), &a6ParameterTable[18]);
    EXPECT_EQ (findParameterInfo (juce::String ("osc1.semitone")), &a6ParameterTable[18]);

    // The match is exact: different case, a space at either end, a shortened id or a mere prefix
    // finds nothing. This differs from the help look-up, which ignores case for digital-effect
    // cells.
    for (const char* miss : { "OSC1.SEMITONE", "osc1.semitone ", " osc1.semitone", "osc1.semiton", "", "osc1" })
        EXPECT_EQ (findParameterInfo (miss), nullptr) << "'" << miss << "'";

    // Two rows have -1, and the first of them is returned. Finding a row this way therefore does
    // not mean that it has an NRPN.
    EXPECT_EQ (findParameterInfoByNrpn (-1), &a6ParameterTable[11]);
    EXPECT_STREQ (findParameterInfoByNrpn (2690)->id, "env1.decay1time");

    // Besides numbers outside the range this includes 3713, which lies in block 29. That block is
    // in use, but no row has this number.
    for (int miss : { 0, 1, 16383, 16384, -2, 3713 })
        EXPECT_EQ (findParameterInfoByNrpn (miss), nullptr) << miss;

    // The reference matters: with a copy, &row would not be the address of the table's row.
    for (const auto& row : a6ParameterTable)
    {
        EXPECT_EQ (findParameterInfo (row.id), &row);

        // Rows without an NRPN are left out, because for the second of them the look-up returns
        // the first.
        if (row.nrpn >= 0)
        {
            EXPECT_EQ (findParameterInfoByNrpn (row.nrpn), &row);
        }
    }

    EXPECT_STREQ (a6ParameterTable.back().id, "env3.releasemod");
    EXPECT_EQ (a6ParameterTable.back().nrpn, 2992);
}

// The position in each list is the number of the constant, so reordering constants without their
// names fails here.
TEST (A6ParameterTable, NamesOfPageGroupsControlKindsAndMappings)
{
    const char* const pages[] { "PERFORMANCE", "OSC 1", "OSC 2", "PRE-FILTER MIX", "LFOs", "ENVELOPES", "EFFECTS" };

    for (int i = 0; i < 7; ++i)
        EXPECT_STREQ (sectionName (i), pages[i]);

    // A page number out of range gives an empty text, whereas the kinds and mappings below answer
    // "UNKNOWN".
    for (int outside : { -1, 7, 1000, -1000 })
        EXPECT_STREQ (sectionName (outside), "");

    const char* const kinds[] { "CONTINUOUS", "TOGGLE", "ENUM BUTTONS", "LATCHED BUTTON", "MOMENTARY BUTTON" };

    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ (parameterControlKindName (i), kinds[i]);

    // The first number past the list and -1 check both edges of the range.
    EXPECT_STREQ (parameterControlKindName (5), "UNKNOWN");
    EXPECT_STREQ (parameterControlKindName (-1), "UNKNOWN");

    const char* const mappings[] { "LINEAR", "SEMITONE DEAD ZONE", "OSC CENTS LOWER DISPLAY", "OSC FINE LOWER DISPLAY",
                                   "A6 UNIPOLAR PERCENT", "A6 BIPOLAR PERCENT", "A6 MOD LEVEL", "A6 ENVELOPE TIME",
                                   "ENV 3 ATTACK LEVEL", "TEMPO", "TEMPO FIT", "ARP LENGTH", "UNISON X",
                                   "PORTAMENTO TIME", "SAMPLE/HOLD RATE", "LFO RATE", "FILTER FREQUENCY",
                                   "FILTER RESONANCE" };

    for (int i = 0; i < 18; ++i)
        EXPECT_STREQ (valueMappingName (i), mappings[i]);

    EXPECT_STREQ (valueMappingName (18), "UNKNOWN");
    EXPECT_STREQ (valueMappingName (-1), "UNKNOWN");
}
} // namespace
