/*
 * Turns a parameter row, two presentation flags and a size into rectangles for the parts of one
 * control, measured from the control's top-left corner. parameterControlLayoutKind picks an
 * arrangement from the row's id, kind and page group, and from the width when none of these
 * decides. layoutParameterControl then hands an empty geometry to the matching helper, which cuts
 * strips off the free area or places parts at fixed offsets. The same id tests drive
 * preferredControlHeight, so a new arrangement has to be added to both. A separate pair of
 * functions describes the parts to the layout editor. Nothing is kept between calls, so equal
 * arguments give equal results.
 */
#include "parameters/ParameterControlLayout.h"

#include "parameters/ParameterControlRules.h"

#include <algorithm>
#include <string_view>

namespace
{
using Rect = juce::Rectangle<int>;

// A null id becomes an empty view, so the comparisons below fail for such a row and it falls
// through to the generic arrangement.
std::string_view idOf (const A6ParameterInfo& info) noexcept
{
    return info.id != nullptr ? std::string_view (info.id) : std::string_view();
}

bool idStartsWith (const A6ParameterInfo& info, std::string_view prefix) noexcept
{
    // substr shortens its count to what the id holds, so an id shorter than the prefix compares
    // unequal and needs no length check.
    return idOf (info).substr (0, prefix.size()) == prefix;
}

bool isFilterRow (const A6ParameterInfo& info) noexcept
{
    return idStartsWith (info, "filter1.") || idStartsWith (info, "filter2.");
}

// Strips never take more than what is left, nor a negative amount.
Rect takeLeft (Rect& area, int amount)   { return area.removeFromLeft (std::max (0, amount)); }
Rect takeRight (Rect& area, int amount)  { return area.removeFromRight (std::max (0, amount)); }

// Places button, label and LED from left to right, each centred vertically in the row. Both
// callers pass a row 82 wide, which is filled exactly: 24 + 4 + 32 + 4 + 18. In a narrower row
// only the two gaps shrink, down to 0; the parts keep their sizes.
void placeModRow (ParameterControlGeometry& g, Rect row)
{
    g.showsModRow = true;
    const auto y = row.getY();
    const auto h = row.getHeight();

    g.modButton = { row.getX(), y + (h - 24) / 2, 24, 24 };
    const auto afterButton = std::clamp (row.getWidth() - 24, 0, 4);
    g.modLabel = { g.modButton.getRight() + afterButton, y + (h - 24) / 2, 32, 24 };
    const auto afterLabel = std::clamp (row.getWidth() - 24 - afterButton - 32, 0, 4);
    g.modLed = { g.modLabel.getRight() + afterLabel, y + (h - 18) / 2, 18, 18 };
}

void layoutPostFilterSources (ParameterControlGeometry& g, int w, int h)
{
    g.showsSources = true;
    g.nameFontHeight = 12.0f;
    g.nameCentred = true;

    // The button and the name under it share a centre line. With b = 76 the button starts at 38 +
    // 10 - 12 = 36 and is centred on 48, and so is the name, which starts at 10. The 55 is the
    // height of the whole stack: button 24, gap 1, name 30.
    const auto b = std::min (w, 76);
    g.sourceButton = { b / 2 + 10 - 12, (h - 55) / 2, 24, 24 };
    g.nameLabel = { 10, g.sourceButton.getBottom() + 1, b, 30 };

    // As the width runs out, the gap and then the source rows shrink to 0 instead of going
    // negative.
    const auto gap = std::min (w - b, 2);
    const auto rowX = 10 + b + gap;
    const auto rowWidth = std::min (w - b - gap, 100);

    for (size_t i = 0; i < 3; ++i)
    {
        // The three rows are 18 high and centred as a block of 54 around the middle. At height 77
        // they start at 11, 29 and 47.
        const auto rowY = h / 2 + 18 * static_cast<int> (i) - 27;
        g.sourceLeds[i] = { rowX, rowY + (18 - 14) / 2, 14, 14 };
        const auto afterLed = std::clamp (rowWidth - 14, 0, 4);
        const auto rest = std::max (0, rowWidth - 14 - afterLed);
        g.sourceLabels[i] = { rowX + 14 + afterLed, rowY, std::min (rest, 82), 18 };
    }

    // Measured from the right and bottom edges, unlike the parts above. At width 300 the row
    // starts at 190, just past the source labels, which end at 188.
    placeModRow (g, { w - 110, h - 25, 82, 24 });
}

void layoutMixLevel (ParameterControlGeometry& g, int w, int h)
{
    g.nameFontHeight = 12.5f;

    const auto column = std::min (w, 64);
    // The bottom 18 pixels are kept for the name. A control lower than that gets a knob area of 0
    // rather than a negative one, and the name takes the height there is.
    const auto knobAreaHeight = h < 19 ? 0 : h - 18;
    g.knob = { (column - 38) / 2, (knobAreaHeight - 38) / 2, 38, 38 };
    g.nameLabel = { g.knob.getX(), knobAreaHeight - 10, 106, std::min (h - knobAreaHeight, 18) };

    Rect rest (column, 0, std::max (0, w - column), h);
    takeLeft (rest, std::min (rest.getWidth(), 2));
    // The value box is cut off before the slider, so on a narrow control the slider is the first
    // to lose its width.
    const auto valueStrip = takeRight (rest, std::min (rest.getWidth(), 58));
    g.valueBox = { valueStrip.getX(), g.knob.getY() + 6, valueStrip.getWidth(), 26 };
    takeRight (rest, std::min (rest.getWidth(), 6));
    g.slider = { rest.getX(), g.knob.getY(), rest.getWidth(), 38 };

    // The 73 is the distance from the row's start to the middle of its LED (24 + 4 + 32 + 4 + 9),
    // which puts the LED centred below the value box. At height 77 the knob starts at 10, so the
    // row runs from 53 to 77 and ends at the bottom edge.
    placeModRow (g, { g.valueBox.getX() + g.valueBox.getWidth() / 2 - 73, g.knob.getY() + 43, 82, 24 });
}

/** The knob column with the name centred under the knob, then the value box at the right and
    the slider between them. */
void layoutFilterRow (ParameterControlGeometry& g, int w, int h, bool frequency)
{
    const auto columnWidth = frequency ? 78 : 40;
    const auto knobSize = frequency ? 62 : 28;
    const auto knobLift = frequency ? 3 : 2;
    const auto nameWidth = frequency ? 124 : 116;
    const auto valueWidth = frequency ? 64 : 58;
    const auto sliderGap = frequency ? 5 : 4;

    g.nameFontHeight = frequency ? 12.5f : 12.0f;
    g.nameCentred = true;

    const auto column = std::min (w, columnWidth);
    g.knob = { (column - knobSize) / 2, (h - knobSize) / 2 - knobLift, knobSize, knobSize };
    // The name is wider than the knob, so half of the negative difference moves it left until both
    // share a centre line.
    g.nameLabel = { g.knob.getX() + (knobSize - nameWidth) / 2, g.knob.getBottom() + 1, nameWidth, 16 };

    Rect rest (column, 0, std::max (0, w - column), h);

    if (frequency)
        takeLeft (rest, std::min (rest.getWidth(), 1));

    // The strip fixes only the centre of the box. The box itself is 26 high and keeps its full
    // width even when less was left to cut.
    g.valueBox = takeRight (rest, std::min (rest.getWidth(), valueWidth)).withSizeKeepingCentre (valueWidth, 26);
    takeRight (rest, std::min (rest.getWidth(), sliderGap));
    g.slider = { rest.getX(), g.knob.getY(), rest.getWidth(), knobSize };
}

// The name is cut off at the left, then SEND and the value box at the right; the widgets of the
// row's kind share what remains. At width 400 the compact form gives 133 to the name, 56 to SEND,
// 100 to the value box and 15 to gaps, leaving 96: a knob strip of 44, a gap of 5 and a slider of
// 47. Cutting in another order changes which part is squeezed first.
void layoutGeneric (ParameterControlGeometry& g, const A6ParameterInfo& info, bool toggleUsesLed,
                    bool sawUsesLeds, int w, int h)
{
    const auto wide = g.kind == ParameterControlLayoutKind::genericWide;
    const auto nameWidth = wide ? 210 : std::clamp (w / 3, 108, 150);
    const auto valueWidth = wide ? 175 : std::clamp (w / 4, 74, 108);
    const auto sendWidth = wide ? 70 : 56;
    const auto gap = wide ? 8 : 5;

    Rect area (0, 0, std::max (0, w), std::max (0, h));
    g.nameLabel = takeLeft (area, nameWidth);
    takeLeft (area, gap);
    g.sendButton = takeRight (area, sendWidth);
    takeRight (area, gap);
    g.valueBox = takeRight (area, valueWidth);
    takeRight (area, gap);

    switch (info.controlKind)
    {
        case controlContinuous:
        {
            const auto strip = takeLeft (area, wide ? 56 : 44);
            const auto limit = wide ? 4 : 3;
            // The inset is at most a third of each side, so a very low row still leaves some knob:
            // at height 6 it is 2 above and below instead of 3 or 4.
            g.knob = strip.reduced (std::min (strip.getWidth() / 3, limit), std::min (h / 3, limit));
            takeLeft (area, gap);
            g.slider = area;
            break;
        }

        case controlToggle:
        case controlLatchedButton:
            if (toggleUsesLed)
            {
                // The strip is wider than its contents (24 + 8 + 22 = 54 of 62, or 51 of 56 when
                // compact), so a wider gap or LED has to fit in that reserve.
                auto strip = takeLeft (area, wide ? 62 : 56);
                g.toggleButton = takeLeft (strip, 24).withSizeKeepingCentre (22, 22);
                takeLeft (strip, gap);
                g.toggleLed = takeLeft (strip, 22).withSizeKeepingCentre (20, 20);
            }
            else
            {
                g.toggleButton = takeLeft (area, wide ? 110 : 96);
            }
            break;

        case controlEnumButtons:
            if (sawUsesLeds)
            {
                const auto labelWidth = wide ? 34 : 30;
                // Key, two LEDs, two labels and two gaps need 152 of the 170, or 138 of the 150
                // when compact. Anything beyond the strip would be cut to what is left.
                auto strip = takeLeft (area, wide ? 170 : 150);
                g.cycleButton = takeLeft (strip, 24).withSizeKeepingCentre (22, 22);
                takeLeft (strip, gap);
                g.positiveLed = takeLeft (strip, 22).withSizeKeepingCentre (20, 20);
                g.positiveLabel = takeLeft (strip, labelWidth);
                takeLeft (strip, gap);
                g.negativeLed = takeLeft (strip, 22).withSizeKeepingCentre (20, 20);
                g.negativeLabel = takeLeft (strip, labelWidth);
            }
            else
            {
                // Limits the loop to the three elements of choiceButtons, whatever the row's count
                // says. Buttons past the count keep empty bounds.
                const auto count = std::clamp (info.optionCount, 0, 3);

                for (size_t i = 0; i < static_cast<size_t> (count); ++i)
                {
                    g.choiceButtons[i] = takeLeft (area, wide ? 76 : 60);
                    takeLeft (area, gap);
                }
            }
            break;

        case controlMomentaryButton:
            g.momentaryButton = takeLeft (area, wide ? 150 : 120);
            break;

        // Other kinds get only the name, value box and SEND; the middle stays empty.
        default:
            break;
    }
}
} // namespace

//==============================================================================
bool isPostFilterSourcesControl (const A6ParameterInfo& info) noexcept
{
    return idOf (info) == "postfilter.noiseext";
}

bool isMixLevelKnob (const A6ParameterInfo& info) noexcept
{
    // The id "postfilter.noiseext" also begins with "postfilter.", so it has to be excluded by
    // name here.
    return info.controlKind == controlContinuous && info.pageGroup == pagePreFilterMix
           && (idStartsWith (info, "prefilter.")
               || (idStartsWith (info, "postfilter.") && ! isPostFilterSourcesControl (info)));
}

// The order matters: an id that passes the frequency test can also begin with "filter1." or
// "filter2.", so the narrower test comes first. The width counts only for rows that match none of
// the tests: 559 is compact, 560 is wide.
ParameterControlLayoutKind parameterControlLayoutKind (const A6ParameterInfo& info, int width) noexcept
{
    if (isPostFilterSourcesControl (info))
        return ParameterControlLayoutKind::postFilterSources;

    if (isMixLevelKnob (info))
        return ParameterControlLayoutKind::mixLevel;

    if (isFilterFrequencyParameterId (info.id))
        return ParameterControlLayoutKind::filterFrequency;

    if (isFilterRow (info))
        return ParameterControlLayoutKind::filterOther;

    return width >= 560 ? ParameterControlLayoutKind::genericWide : ParameterControlLayoutKind::genericCompact;
}

int preferredControlHeight (const A6ParameterInfo& info) noexcept
{
    if (isMixLevelKnob (info) || isPostFilterSourcesControl (info))
        return 77;

    if (isFilterFrequencyParameterId (info.id))
        return 78;

    if (isFilterRow (info))
        return 46;

    // Needs no width, because the wide and compact forms share one height.
    return info.controlKind != controlContinuous ? 40 : 56;
}

ParameterControlGeometry layoutParameterControl (const A6ParameterInfo& info, bool toggleUsesLed,
                                                 bool sawUsesLeds, int width, int height)
{
    // All bounds start empty and a helper sets only the parts it uses. The special arrangements
    // therefore leave SEND empty, and the two presentation flags affect the generic ones alone.
    ParameterControlGeometry g;
    g.kind = parameterControlLayoutKind (info, width);

    switch (g.kind)
    {
        case ParameterControlLayoutKind::postFilterSources:  layoutPostFilterSources (g, width, height); break;
        case ParameterControlLayoutKind::mixLevel:           layoutMixLevel (g, width, height); break;
        case ParameterControlLayoutKind::filterFrequency:    layoutFilterRow (g, width, height, true); break;
        case ParameterControlLayoutKind::filterOther:        layoutFilterRow (g, width, height, false); break;

        case ParameterControlLayoutKind::genericWide:
        case ParameterControlLayoutKind::genericCompact:
            layoutGeneric (g, info, toggleUsesLed, sawUsesLeds, width, height);
            break;
    }

    return g;
}

//==============================================================================
std::vector<PartLayoutTargetSpec> partLayoutTargetSpecs (const A6ParameterInfo& info, bool toggleUsesLed, bool sawUsesLeds)
{
    // Both presentations of a toggle or an option row are listed, whatever the flags say; the
    // flags change only the default button styles set at the end.
    const auto kind = info.controlKind;
    const auto isToggle = kind == controlToggle || kind == controlLatchedButton;
    const auto isEnum = kind == controlEnumButtons;

    std::vector<PartLayoutTargetSpec> specs;

    const auto add = [&specs] (const juce::String& token, const juce::String& displayName, const juce::String& role,
                               const juce::String& sizeKey, bool font, bool visual, bool text, bool bold)
    {
        PartLayoutTargetSpec spec;
        spec.token = token;
        spec.displayName = displayName;
        spec.role = role;
        spec.sizeKey = sizeKey;
        spec.fontSize = font;
        spec.visualSize = visual;
        spec.text = text;
        spec.bold = bold;
        // Taken from the role, not the token, so "positiveLed" and "negativeLed" count as LEDs
        // too.
        spec.led = role == "LED";
        specs.push_back (spec);
    };

    add ("label", "Label", "Label", {}, true, false, true, true);

    if (kind == controlContinuous)
    {
        add ("knob", "Knob", "Knob", "DIAM", false, true, false, false);
        add ("slider", "Slider", "Slider", "THUMB", false, true, false, false);
    }

    if (isToggle)
    {
        add ("toggle", "Toggle", "Toggle", "SIZE", true, true, true, false);
        add ("led", "LED", "LED", "DIAM", false, true, false, false);
        add ("inlineLabel", "Inline Label", "Inline Label", {}, true, false, true, true);
    }

    if (isEnum)
    {
        add ("cycleButton", "Cycle Button", "Cycle Button", "SIZE", true, true, true, false);
        add ("positiveLed", "Positive LED", "LED", "DIAM", false, true, false, false);
        add ("negativeLed", "Negative LED", "LED", "DIAM", false, true, false, false);
        add ("positiveLabel", "Positive Label", "Label", {}, true, false, true, true);
        add ("negativeLabel", "Negative Label", "Label", {}, true, false, true, true);

        // Tokens count from 1, so "choice1" stands for choiceButtons[0].
        for (int n = 1; n <= std::clamp (info.optionCount, 0, 3); ++n)
            add ("choice" + juce::String (n), "Choice " + juce::String (n), "Choice Button", "SIZE", true, true, true, false);
    }

    if (kind == controlMomentaryButton)
        add ("button", "Button", "Button", "SIZE", true, true, true, false);

    add ("value", "Value Box", "Value Box", {}, true, false, false, true);
    add ("send", "Send Button", "Send Button", "SIZE", true, true, true, false);

    const auto id = idOf (info);
    const auto isOscWaveSwitch = id == "osc1.square" || id == "osc1.triangle" || id == "osc1.sine"
                                 || id == "osc2.square" || id == "osc2.triangle" || id == "osc2.sine";

    // The first matching branch wins. A toggle without its LED falls through to the last one and
    // becomes "flat", as does a cycle button without LEDs. Parts that are not buttons keep an
    // empty style.
    for (auto& spec : specs)
    {
        spec.button = spec.token == "toggle" || spec.token == "cycleButton" || spec.token == "button"
                      || spec.token == "send" || spec.token.startsWith ("choice");

        if (spec.token == "toggle" && toggleUsesLed)
            spec.defaultButtonStyle = isOscWaveSwitch ? "black" : "darkGrey";
        else if (spec.token == "cycleButton" && sawUsesLeds)
            spec.defaultButtonStyle = "black";
        else if (spec.token == "send")
            spec.defaultButtonStyle = "darkGrey";
        else if (spec.button && (spec.role.contains ("Button") || spec.role.contains ("Toggle")))
            spec.defaultButtonStyle = "flat";
    }

    return specs;
}

// A toggle with range 0 to 127 gives "Raw 0-127 / Off 0 / On 127". Option rows append each label
// with its raw value, and the remaining kinds show the range alone.
juce::String partLayoutDescription (const A6ParameterInfo& info)
{
    auto text = "Raw " + juce::String (info.rawMin) + "-" + juce::String (info.rawMax);

    if (info.controlKind == controlToggle || info.controlKind == controlLatchedButton)
    {
        text << " / Off " << info.offRaw << " / On " << info.onRaw;
    }
    else if (info.controlKind == controlEnumButtons)
    {
        text << " / Values";

        for (size_t i = 0; i < static_cast<size_t> (std::clamp (info.optionCount, 0, 3)); ++i)
            text << " " << info.options[i].label << "=" << info.options[i].raw;
    }

    return text;
}
