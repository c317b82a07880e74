// The parameter value clipboard and the rules over the set of parameter controls.
#include <gtest/gtest.h>

#include "parameters/A6ParameterTable.h"
#include "parameters/ParameterClipboard.h"
#include "parameters/ParameterControlSet.h"
#include "support/ParameterRow.h"

#include <memory>
#include <tuple>
#include <vector>

using orvane::test::parameterRow;

namespace
{
/** A row of another kind than the table holds, derived from a real one. */
A6ParameterInfo withKind (const char* id, int32_t kind, int32_t offRaw, int32_t onRaw)
{
    // auto makes a copy, so the changes do not reach the row it came from. Range, options and
    // decimals stay as they were.
    auto info = parameterRow (id);
    info.controlKind = kind;
    info.offRaw = offRaw;
    info.onRaw = onRaw;
    return info;
}
} // namespace

TEST (ParameterClipboard, CopiesTheDescriptionAndValue)
{
    // Raw value 2 is one of the three option values; the copy carries the options along with it,
    // so it can later be compared with a target without the source row.
    const auto copy = makeParameterClipboard (parameterRow ("osc2.sync"), 2);

    EXPECT_TRUE (copy.valid);
    EXPECT_EQ (copy.id, "osc2.sync");
    EXPECT_EQ (copy.name, "Sync");
    EXPECT_EQ (copy.controlKind, controlEnumButtons);
    EXPECT_EQ (copy.rawValue, 2);
    EXPECT_EQ (copy.optionCount, 3);
    EXPECT_EQ (copy.optionRaws, (std::array<int32_t, 3> { 0, 1, 2 }));
    EXPECT_EQ (copy.optionLabels[1], "Hard");

    // A default value stands for an empty clipboard: not valid, with a display step of 1 and empty
    // labels.
    const CopiedParameterValue empty;
    EXPECT_FALSE (empty.valid);
    EXPECT_EQ (empty.displayStep, 1.0);
    EXPECT_TRUE (empty.optionLabels[2].isEmpty());
}

TEST (ParameterClipboard, CompatibilityTable)
{
    struct Case
    {
        const char* name;
        A6ParameterInfo source;
        int raw;
        A6ParameterInfo target;
        bool compatible;
    };

    // These variants each change one field of a row that is otherwise compatible with its source,
    // so a failing case points to the rule that broke.
    auto narrowKeytrack = parameterRow ("filter2.keytrack");
    narrowKeytrack.rawMax = 2000;
    auto otherDecimals = parameterRow ("filter2.keytrack");
    otherDecimals.decimals = 1;
    auto nearStep = parameterRow ("filter2.keytrack");
    // Steps are compared with a tolerance of 1e-6: a difference of 5e-7 still matches, one of 2e-6
    // does not.
    nearStep.displayStep += 5.0e-7;
    auto otherStep = parameterRow ("filter2.keytrack");
    otherStep.displayStep += 2.0e-6;
    auto otherOptionRaw = parameterRow ("osc2.saw");
    otherOptionRaw.options[2].raw = 3;

    const auto latched = withKind ("osc1.sine", controlLatchedButton, 0, 1);
    const auto toggle = withKind ("osc1.sine", controlToggle, 0, 1);
    // Off and on are swapped here, so the same raw value would mean the opposite state.
    const auto toggleOtherOn = withKind ("osc1.sine", controlToggle, 1, 0);
    const auto momentary = withKind ("osc1.sine", controlMomentaryButton, 0, 1);

    // Raw 10 fits below the narrowed maximum of 2000 and is still refused: the ranges must be
    // equal, not just contain the value. The latched pair accepts raw 7 although its on value is
    // 1. A momentary button is refused even against an identical row, as it holds no lasting value
    // to paste.
    const Case cases[] {
        { "same mapping, ranges, decimals", parameterRow ("filter1.keytrack"), 4095, parameterRow ("filter2.keytrack"), true },
        { "display maximum differs", parameterRow ("filter1.frequency"), 100, parameterRow ("filter2.frequency"), false },
        { "same options", parameterRow ("osc1.saw"), 2, parameterRow ("osc2.saw"), true },
        { "option labels differ", parameterRow ("osc1.saw"), 1, parameterRow ("osc2.sync"), false },
        { "option raw differs", parameterRow ("osc1.saw"), 1, otherOptionRaw, false },
        { "kinds differ", parameterRow ("osc1.saw"), 1, parameterRow ("osc1.filterfm"), false },
        { "value outside the target's raw range", parameterRow ("filter1.keytrack"), 3000, narrowKeytrack, false },
        { "raw maximum differs at all", parameterRow ("filter1.keytrack"), 10, narrowKeytrack, false },
        { "decimals differ", parameterRow ("filter1.keytrack"), 10, otherDecimals, false },
        { "step within 1e-6", parameterRow ("filter1.keytrack"), 10, nearStep, true },
        { "step beyond 1e-6", parameterRow ("filter1.keytrack"), 10, otherStep, false },
        { "latched to latched", parameterRow ("osc1.sine"), 1, parameterRow ("osc2.sine"), true },
        { "latched value not range checked", latched, 7, parameterRow ("osc2.sine"), true },
        { "toggle to toggle", toggle, 1, toggle, true },
        { "toggle with other on value", toggle, 1, toggleOtherOn, false },
        { "toggle to latched", toggle, 1, latched, false },
        { "momentary to momentary", momentary, 1, momentary, false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (isParameterClipboardCompatible (makeParameterClipboard (c.source, c.raw), c.target), c.compatible) << c.name;

    EXPECT_FALSE (isParameterClipboardCompatible (CopiedParameterValue {}, parameterRow ("filter1.keytrack"))) << "nothing copied";
}

TEST (ParameterControlSet, ControlsOfAnNrpn)
{
    // The least that controlIndicesWithNrpn needs from a control: an element reached through a
    // pointer, with getInfo().
    struct Control
    {
        A6ParameterInfo info;
        const A6ParameterInfo& getInfo() const { return info; }
    };

    // Only the id changes, so the copy keeps the NRPN of osc1.semitone and gives two controls with
    // the same number.
    auto shared = parameterRow ("osc1.semitone");
    shared.id = "test.semitone.copy";

    std::vector<std::unique_ptr<Control>> controls;
    for (const auto& info : { parameterRow ("osc1.semitone"), parameterRow ("osc1.cents"), shared, parameterRow ("performance.portamento.time") })
        controls.push_back (std::make_unique<Control> (Control { info }));

    // The result holds positions in the vector, in ascending order. Both semitone rows carry 1920,
    // at 0 and 2. The value -1 is matched like any other number and finds the portamento row at 3,
    // and a number that no control has gives an empty list.
    EXPECT_EQ (controlIndicesWithNrpn (controls, 1920), (std::vector<int> { 0, 2 }));
    EXPECT_EQ (controlIndicesWithNrpn (controls, -1), (std::vector<int> { 3 }));
    EXPECT_TRUE (controlIndicesWithNrpn (controls, 77).empty());
}

TEST (ParameterControlSet, SectionHeadersOfTheTable)
{
    const auto titles = sectionHeaderTitles (a6ParameterTable);

    // The NZEXT rows span two page groups but stand together, so they share one header.
    EXPECT_EQ (titles.size(), 19);
    EXPECT_EQ (titles[0], "CLOCK");
    EXPECT_EQ (titles[7], "NZEXT OSCILLATOR MODULATION");
    EXPECT_EQ (titles[18], "Envelope Bridge");

    // A section that comes back after another starts a second header.
    const A6ParameterInfo rows[] { parameterRow ("osc1.semitone"), parameterRow ("osc1.cents"), parameterRow ("osc1.sine"), parameterRow ("osc1.fine") };
    // Only neighbouring rows are merged: semitone and cents share the first header, sine opens the
    // second, and fine returns to the first title but gets a header of its own. Reordering the
    // rows can therefore change the number of headers.
    EXPECT_EQ (sectionHeaderTitles (rows), juce::StringArray ({ "OSC 1 TUNING", "OSC 1 WAVES", "OSC 1 TUNING" }));
}

TEST (ParameterControlSet, ModOverlaySections)
{
    // The section follows from the parameter id alone; no table row is passed in.
    EXPECT_EQ (modOverlaySectionForMixParameter ("prefilter.osc1"), 2);
    EXPECT_EQ (modOverlaySectionForMixParameter ("postfilter.subosc1"), 4);
}
