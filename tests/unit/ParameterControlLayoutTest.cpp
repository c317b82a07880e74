/*
 * Pins down the pixel geometry of parameter controls and the list of parts that can be laid out
 * for them. A row from the parameter table, sometimes with its kind replaced, goes into
 * layoutParameterControl with two flags and a size, and the rectangles that come back are compared
 * exactly. The id and kind of the row choose the layout, and the width then decides between wide
 * and compact forms. The sizes include cramped ones, where some parts shrink to zero and others
 * keep their size and hang over the edge. No component is created, so the tests share no state.
 */
#include <gtest/gtest.h>

#include "parameters/A6ParameterTable.h"
#include "parameters/ParameterControlLayout.h"
#include "support/ParameterRow.h"

#include <string>

using orvane::test::parameterRow;

namespace
{
using Rect = juce::Rectangle<int>;

// Copies the row and replaces its kind alone; the tests use it to get a momentary button from a
// toggle row.
A6ParameterInfo withKind (const char* id, int kind)
{
    auto info = parameterRow (id);
    info.controlKind = kind;
    return info;
}

// Comparing as text makes a failed check print the four numbers, x, y, width and height.
std::string str (const Rect& r)
{
    return r.toString().toStdString();
}
} // namespace

TEST (ParameterControlLayout, PreferredHeights)
{
    struct Case
    {
        const char* id;
        int height;
    };

    // The height depends on the parameter and not just on its kind of control: a filter's
    // frequency takes 78, while its resonance and key tracking take 46.
    const Case cases[] {
        { "prefilter.osc1", 77 },      { "postfilter.osc1", 77 },   { "postfilter.noiseext", 77 },
        { "filter1.frequency", 78 },   { "filter2.frequency", 78 }, { "filter2.resonance", 46 },
        { "filter1.keytrack", 46 },    { "osc1.saw", 40 },          { "lfo1.enable", 40 },
        { "performance.detune", 56 },  { "env1.attacktime", 56 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (preferredControlHeight (parameterRow (c.id)), c.height) << c.id;
}

TEST (ParameterControlLayout, GenericRowIsWideFrom560)
{
    const auto& detune = parameterRow ("performance.detune");

    const auto wide = layoutParameterControl (detune, false, false, 560, 56);
    EXPECT_EQ (wide.kind, ParameterControlLayoutKind::genericWide);
    EXPECT_EQ (str (wide.nameLabel), str ({ 0, 0, 210, 56 }));
    // The row is filled from both ends. Send takes the last 70 (490 to 560), the value box the 175
    // before it after a gap of 8 (307 to 482), and the slider what remains between knob and box,
    // 282 to 299.
    EXPECT_EQ (str (wide.sendButton), str ({ 490, 0, 70, 56 }));
    EXPECT_EQ (str (wide.valueBox), str ({ 307, 0, 175, 56 }));
    EXPECT_EQ (str (wide.knob), str ({ 222, 4, 48, 48 }));
    EXPECT_EQ (str (wide.slider), str ({ 282, 0, 17, 56 }));
    EXPECT_FALSE (wide.showsModRow);

    // One pixel below the limit switches to the compact form, with gaps of 5 instead of 8 and a
    // narrower send button.
    const auto compact = layoutParameterControl (detune, false, false, 559, 56);
    EXPECT_EQ (compact.kind, ParameterControlLayoutKind::genericCompact);
    EXPECT_EQ (str (compact.nameLabel), str ({ 0, 0, 150, 56 }));     // W/3 clamped to 150
    EXPECT_EQ (str (compact.sendButton), str ({ 503, 0, 56, 56 }));
    EXPECT_EQ (str (compact.valueBox), str ({ 390, 0, 108, 56 }));    // W/4 clamped to 108
    EXPECT_EQ (str (compact.knob), str ({ 158, 3, 38, 50 }));
    // The slider takes up the slack: it runs from 204 to 385, 5 short of the value box at 390.
    EXPECT_EQ (str (compact.slider), str ({ 204, 0, 181, 56 }));

    // Narrow: the name and value widths stop at their lower clamps, the parts never go negative.
    const auto narrow = layoutParameterControl (detune, false, false, 290, 56);
    // 290 / 3 = 96 is raised to 108 for the name, and 290 / 4 = 72 is raised to 74 for the value
    // box.
    EXPECT_EQ (str (narrow.nameLabel), str ({ 0, 0, 108, 56 }));
    EXPECT_EQ (str (narrow.sendButton), str ({ 234, 0, 56, 56 }));
    EXPECT_EQ (str (narrow.valueBox), str ({ 155, 0, 74, 56 }));
    // Between the gaps only 113 to 150 is left, 37 pixels. The knob's column takes them whole,
    // less 3 on both sides gives 31, and the slider gets none.
    EXPECT_EQ (str (narrow.knob), str ({ 116, 3, 31, 50 }));
    EXPECT_EQ (str (narrow.slider), str ({ 150, 0, 0, 56 }));

    const auto tiny = layoutParameterControl (detune, false, false, 120, 56);
    EXPECT_EQ (str (tiny.nameLabel), str ({ 0, 0, 108, 56 }));
    // The name and its gap use 113 of the 120 pixels, so the send button gets 7 of its 56 and the
    // parts placed after it get nothing.
    EXPECT_EQ (tiny.sendButton.getWidth(), 7);
    EXPECT_EQ (tiny.valueBox.getWidth(), 0);
    EXPECT_EQ (tiny.knob.getWidth(), 0);
    EXPECT_EQ (tiny.slider.getWidth(), 0);
}

// The first flag puts an LED beside a toggle, the second replaces the option buttons with a cycle
// key and polarity LEDs.
TEST (ParameterControlLayout, ButtonKindsInTheGenericRow)
{
    // A toggle with its LED beside it.
    const auto toggle = layoutParameterControl (parameterRow ("osc1.square"), true, false, 600, 40);
    // Button and LED keep fixed sizes and are centred in the height: (40 - 22) / 2 = 9 and (40 -
    // 20) / 2 = 10.
    EXPECT_EQ (str (toggle.toggleButton), str ({ 219, 9, 22, 22 }));
    EXPECT_EQ (str (toggle.toggleLed), str ({ 251, 10, 20, 20 }));

    // Without the LED the toggle takes up to 110 (compact 96) with its own label.
    EXPECT_EQ (str (layoutParameterControl (parameterRow ("lfo1.enable"), false, false, 600, 40).toggleButton), str ({ 218, 0, 110, 40 }));
    EXPECT_EQ (str (layoutParameterControl (parameterRow ("lfo1.enable"), false, false, 500, 40).toggleButton), str ({ 155, 0, 96, 40 }));

    // The saw's cycle key and polarity LEDs run out of room at the right: what is left, never more.
    const auto saw = layoutParameterControl (parameterRow ("osc1.saw"), false, true, 400, 40);
    // 400 / 3 = 133 and 400 / 4 = 100 lie within the clamps, so here the widths follow the row.
    EXPECT_EQ (str (saw.nameLabel), str ({ 0, 0, 133, 40 }));
    EXPECT_EQ (str (saw.valueBox), str ({ 239, 0, 100, 40 }));
    EXPECT_EQ (str (saw.cycleButton), str ({ 139, 9, 22, 22 }));
    EXPECT_EQ (str (saw.positiveLed), str ({ 168, 10, 20, 20 }));
    EXPECT_EQ (str (saw.positiveLabel), str ({ 189, 0, 30, 40 }));
    EXPECT_EQ (str (saw.negativeLed), str ({ 219, 10, 20, 20 }));
    // The room for the parts ends at 234, 5 before the value box. The LED keeps its 20 pixels up
    // to 239, while its label is cut to a width of 0.
    EXPECT_EQ (str (saw.negativeLabel), str ({ 234, 0, 0, 40 }));
    // With the cycle key in use the option buttons stay empty.
    EXPECT_TRUE (saw.choiceButtons[0].isEmpty());

    const auto sawWide = layoutParameterControl (parameterRow ("osc1.saw"), false, true, 800, 40);
    EXPECT_EQ (str (sawWide.cycleButton), str ({ 219, 9, 22, 22 }));
    EXPECT_EQ (str (sawWide.positiveLed), str ({ 251, 10, 20, 20 }));
    EXPECT_EQ (str (sawWide.positiveLabel), str ({ 272, 0, 34, 40 }));
    EXPECT_EQ (str (sawWide.negativeLed), str ({ 315, 10, 20, 20 }));
    EXPECT_EQ (str (sawWide.negativeLabel), str ({ 336, 0, 34, 40 }));

    // Option buttons, one per option, the last one cut by the value box.
    const auto sync = layoutParameterControl (parameterRow ("osc2.sync"), false, false, 700, 40);
    // The buttons are 76 wide with gaps of 8, so they start at 218, 302 and 386. The room ends at
    // 439, 8 before the value box at 447, which leaves 53 for the third.
    EXPECT_EQ (str (sync.choiceButtons[0]), str ({ 218, 0, 76, 40 }));
    EXPECT_EQ (str (sync.choiceButtons[1]), str ({ 302, 0, 76, 40 }));
    EXPECT_EQ (str (sync.choiceButtons[2]), str ({ 386, 0, 53, 40 }));

    const auto momentary = layoutParameterControl (withKind ("lfo1.enable", controlMomentaryButton), false, false, 700, 40);
    // The momentary button takes up to 150 in the wide form and 120 in the compact one; 559 is the
    // widest compact row.
    EXPECT_EQ (str (momentary.momentaryButton), str ({ 218, 0, 150, 40 }));
    EXPECT_EQ (layoutParameterControl (withKind ("lfo1.enable", controlMomentaryButton), false, false, 559, 40).momentaryButton.getWidth(), 120);
}

TEST (ParameterControlLayout, PostFilterSources)
{
    const auto& info = parameterRow ("postfilter.noiseext");

    const auto g = layoutParameterControl (info, false, false, 300, 77);
    EXPECT_EQ (g.kind, ParameterControlLayoutKind::postFilterSources);
    EXPECT_TRUE (g.showsSources);
    EXPECT_TRUE (g.showsModRow);
    // Parts that this kind lacks come back as empty rectangles.
    EXPECT_TRUE (g.sendButton.isEmpty() && g.valueBox.isEmpty() && g.knob.isEmpty() && g.slider.isEmpty());
    // The button (24), a gap of 1 and the name (30) form a block 55 high, centred in the height:
    // (77 - 55) / 2 = 11. Sideways the button is centred on the column from 10 to 86.
    EXPECT_EQ (str (g.sourceButton), str ({ 36, 11, 24, 24 }));
    EXPECT_EQ (str (g.nameLabel), str ({ 10, 36, 76, 30 }));
    EXPECT_EQ (str (g.sourceLeds[0]), str ({ 88, 13, 14, 14 }));
    EXPECT_EQ (str (g.sourceLabels[0]), str ({ 106, 11, 82, 18 }));
    // The source rows are 18 high, so the third LED lies 2 * 18 = 36 below the first.
    EXPECT_EQ (str (g.sourceLeds[2]), str ({ 88, 49, 14, 14 }));
    EXPECT_EQ (str (g.modButton), str ({ 190, 52, 24, 24 }));
    EXPECT_EQ (str (g.modLabel), str ({ 218, 52, 32, 24 }));
    EXPECT_EQ (str (g.modLed), str ({ 254, 55, 18, 18 }));
    EXPECT_EQ (g.nameFontHeight, 12.0f);
    EXPECT_TRUE (g.nameCentred);

    // At 76 and below the button column takes the whole width and the rows have none.
    const auto narrow = layoutParameterControl (info, false, false, 76, 77);
    EXPECT_EQ (str (narrow.sourceButton), str ({ 36, 11, 24, 24 }));
    EXPECT_EQ (str (narrow.sourceLeds[0]), str ({ 86, 13, 14, 14 }));
    EXPECT_EQ (str (narrow.sourceLabels[0]), str ({ 100, 11, 0, 18 }));

    const auto narrower = layoutParameterControl (info, false, false, 50, 40);
    // The block of 55 does not shrink: (40 - 55) / 2 gives -7, so the button starts above the top
    // edge. The column narrows to 50, and the button's centre moves to 10 + 25 = 35.
    EXPECT_EQ (str (narrower.sourceButton), str ({ 23, -7, 24, 24 }));
    EXPECT_EQ (str (narrower.nameLabel), str ({ 10, 18, 50, 30 }));
}

TEST (ParameterControlLayout, MixLevelKnob)
{
    const auto& info = parameterRow ("prefilter.subosc2");
    // The checks below hold for the mix level layout only, so the test stops if the row is not
    // one.
    ASSERT_TRUE (isMixLevelKnob (info));
    EXPECT_FALSE (isMixLevelKnob (parameterRow ("postfilter.noiseext")));
    EXPECT_FALSE (isMixLevelKnob (parameterRow ("filter1.resonance")));

    const auto g = layoutParameterControl (info, false, false, 200, 77);
    EXPECT_EQ (g.kind, ParameterControlLayoutKind::mixLevel);
    // The knob is centred in a column 64 wide and in the 77 - 18 = 59 above the name: (64 - 38) /
    // 2 = 13 and (59 - 38) / 2 = 10.
    EXPECT_EQ (str (g.knob), str ({ 13, 10, 38, 38 }));
    EXPECT_EQ (str (g.nameLabel), str ({ 13, 49, 106, 18 }));
    EXPECT_EQ (str (g.valueBox), str ({ 142, 16, 58, 26 }));
    EXPECT_EQ (str (g.slider), str ({ 66, 10, 70, 38 }));
    EXPECT_TRUE (g.sendButton.isEmpty());
    EXPECT_EQ (str (g.modButton), str ({ 98, 53, 24, 24 }));
    EXPECT_EQ (g.nameFontHeight, 12.5f);
    EXPECT_FALSE (g.nameCentred);

    // The knob area is H - 18, or nothing below a height of 19.
    EXPECT_EQ (str (layoutParameterControl (info, false, false, 200, 18).knob), str ({ 13, -19, 38, 38 }));
    // The name's top stays 28 above the bottom edge whatever the height: 77 - 28 = 49, 18 - 28 =
    // -10 and 19 - 28 = -9.
    EXPECT_EQ (str (layoutParameterControl (info, false, false, 200, 18).nameLabel), str ({ 13, -10, 106, 18 }));
    // One pixel of knob area moves the knob from -19 to -18; its size of 38 is kept even where it
    // does not fit.
    EXPECT_EQ (str (layoutParameterControl (info, false, false, 200, 19).knob), str ({ 13, -18, 38, 38 }));
    EXPECT_EQ (str (layoutParameterControl (info, false, false, 200, 19).nameLabel), str ({ 13, -9, 106, 18 }));

    // At 64 wide the knob column takes everything.
    const auto narrow = layoutParameterControl (info, false, false, 64, 77);
    EXPECT_EQ (narrow.valueBox.getWidth(), 0);
    EXPECT_EQ (narrow.slider.getWidth(), 0);
}

TEST (ParameterControlLayout, FilterRows)
{
    const auto frequency = layoutParameterControl (parameterRow ("filter1.frequency"), false, false, 300, 78);
    EXPECT_EQ (frequency.kind, ParameterControlLayoutKind::filterFrequency);
    EXPECT_EQ (str (frequency.knob), str ({ 8, 5, 62, 62 }));
    // The label is wider than the knob's column and centred on the knob at x = 39, so it starts at
    // 39 - 62 = -23, left of the control.
    EXPECT_EQ (str (frequency.nameLabel), str ({ -23, 68, 124, 16 }));
    EXPECT_EQ (str (frequency.valueBox), str ({ 236, 26, 64, 26 }));
    EXPECT_EQ (str (frequency.slider), str ({ 79, 5, 152, 62 }));
    EXPECT_TRUE (frequency.sendButton.isEmpty());
    EXPECT_FALSE (frequency.showsModRow);

    const auto frequencyNarrow = layoutParameterControl (parameterRow ("filter2.frequency"), false, false, 78, 78);
    // The knob's column uses up the full 78, yet the value box keeps its width of 64 and is
    // centred on x = 78, which puts it at 46 and past the right edge. The slider gives way
    // instead.
    EXPECT_EQ (str (frequencyNarrow.valueBox), str ({ 46, 26, 64, 26 }));
    EXPECT_EQ (frequencyNarrow.slider.getWidth(), 0);

    const auto other = layoutParameterControl (parameterRow ("filter2.keytrack"), false, false, 300, 46);
    EXPECT_EQ (other.kind, ParameterControlLayoutKind::filterOther);
    EXPECT_EQ (str (other.knob), str ({ 6, 7, 28, 28 }));
    // Centred on the knob at x = 20: 20 - 58 = -38.
    EXPECT_EQ (str (other.nameLabel), str ({ -38, 36, 116, 16 }));
    EXPECT_EQ (str (other.valueBox), str ({ 242, 10, 58, 26 }));
    EXPECT_EQ (str (other.slider), str ({ 40, 7, 198, 28 }));
    EXPECT_EQ (other.nameFontHeight, 12.0f);
    EXPECT_TRUE (other.nameCentred);
}

TEST (ParameterControlLayout, PartLayoutTargets)
{
    // Writes the specs as one line of text, with a button's default style in square brackets and a
    // star for an LED, so that the order of the parts is checked along with their properties.
    const auto tokens = [] (const std::vector<PartLayoutTargetSpec>& specs)
    {
        juce::StringArray result;

        for (const auto& spec : specs)
            result.add (spec.token + (spec.button ? "[" + spec.defaultButtonStyle + "]" : juce::String())
                        + (spec.led ? "*" : ""));

        return result.joinIntoString (" ");
    };

    EXPECT_EQ (tokens (partLayoutTargetSpecs (parameterRow ("performance.detune"), false, false)),
               "label knob slider value send[darkGrey]");
    // The LED target is listed whether or not the flag is set, as lfo1.enable shows below; the
    // flag and the parameter decide the toggle's default style.
    EXPECT_EQ (tokens (partLayoutTargetSpecs (parameterRow ("osc1.square"), true, false)),
               "label toggle[black] led* inlineLabel value send[darkGrey]");
    EXPECT_EQ (tokens (partLayoutTargetSpecs (parameterRow ("osc1.filterfm"), true, false)),
               "label toggle[darkGrey] led* inlineLabel value send[darkGrey]");
    EXPECT_EQ (tokens (partLayoutTargetSpecs (parameterRow ("lfo1.enable"), false, false)),
               "label toggle[flat] led* inlineLabel value send[darkGrey]");
    // Here the option buttons are listed beside the cycle key, although the layout with the same
    // flags leaves them empty.
    EXPECT_EQ (tokens (partLayoutTargetSpecs (parameterRow ("osc1.saw"), false, true)),
               "label cycleButton[black] positiveLed* negativeLed* positiveLabel negativeLabel choice1[flat] choice2[flat] choice3[flat] value send[darkGrey]");
    EXPECT_EQ (tokens (partLayoutTargetSpecs (withKind ("lfo1.enable", controlMomentaryButton), false, false)),
               "label button[flat] value send[darkGrey]");

    const auto specs = partLayoutTargetSpecs (parameterRow ("performance.detune"), false, false);
    // The indices follow the order checked above: 1 is the knob, 2 the slider and 3 the value box.
    // Knob and slider name their size differently.
    EXPECT_EQ (specs[1].sizeKey, "DIAM");
    EXPECT_EQ (specs[2].sizeKey, "THUMB");
    EXPECT_EQ (specs[3].displayName, "Value Box");
    EXPECT_TRUE (specs[3].fontSize && specs[3].bold && ! specs[3].text && ! specs[3].visualSize);

    // The raw range comes first. A toggle adds its off and on values, and a parameter with options
    // adds its labels with their raw values.
    EXPECT_EQ (partLayoutDescription (parameterRow ("performance.detune")), "Raw 0-4095");
    EXPECT_EQ (partLayoutDescription (parameterRow ("lfo1.enable")), "Raw 0-4095 / Off 0 / On 2049");
    EXPECT_EQ (partLayoutDescription (parameterRow ("osc2.sync")), "Raw 0-2 / Values Off=0 Hard=1 Soft=2");
}
