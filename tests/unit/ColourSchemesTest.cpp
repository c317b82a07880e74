/*
 * Runs tables of inputs through the small rules that decide how the editor looks: layout colours,
 * LED colours, button style names and which controls a page shows. The rules map values to values,
 * so the tests share no state and can run in any order. Rows with unknown ids, names and tabs
 * stand beside the ordinary ones, because falling back to a usable result is part of what is
 * checked. Each loop adds its inputs to the failure message, which is how a failing row is found.
 */
#include <gtest/gtest.h>

#include "editor/ComponentPropertyKeys.h"
#include "overlays/ColourSchemes.h"
#include "pages/PageVisibility.h"
#include "support/ParameterRow.h"
#include "widgets/ButtonStyles.h"

namespace
{
TEST (ColourSchemes, LayoutColoursOfEachScheme)
{
    struct Case
    {
        int id;
        juce::uint32 base, highlight, light;
        bool heckBlack;
    };

    // Ids outside 1 to 3 go to the nearer end: -1 and 0 give the colours of 1, and 9 gives those
    // of 3 and counts as HECK BLACK too. A setting with an unexpected number therefore still
    // yields a full set of colours.
    const Case cases[] {
        { -1, 0xff17457d, 0xff1f5a9a, 0xff5783b3, false },
        { 0, 0xff17457d, 0xff1f5a9a, 0xff5783b3, false },
        { 1, 0xff17457d, 0xff1f5a9a, 0xff5783b3, false },
        { 2, 0xff8d2c4d, 0xff9e4c68, 0xffb17086, false },
        { 3, 0xff090a0b, 0xff202326, 0xff4b4e50, true },
        { 9, 0xff090a0b, 0xff202326, 0xff4b4e50, true },
    };

    for (const auto& c : cases)
    {
        const auto colours = layoutColoursFor (c.id);
        EXPECT_EQ (colours.base.getARGB(), c.base) << c.id;
        EXPECT_EQ (colours.highlight.getARGB(), c.highlight) << c.id;
        EXPECT_EQ (colours.light.getARGB(), c.light) << c.id;
        EXPECT_EQ (isHeckBlackLayoutId (c.id), c.heckBlack) << c.id;
    }

    // Lightening keeps alpha and truncates each channel.
    EXPECT_EQ (lightenColour (juce::Colour (0x80000000), 0.5f).getARGB(), 0x807f7f7fu);
}

TEST (ColourSchemes, DarkArtworkPanelFillAndLayoutText)
{
    // Either setting is enough for dark artwork: layout 3 with any LCD, or an LCD number of 2 or
    // more with any layout. Only rows where both stay below those values expect false.
    const std::tuple<int, int, bool> artwork[] { { 1, 1, false }, { 2, 1, false }, { 3, 1, true }, { 1, 2, true },
                                                 { 1, 3, true },  { 2, 0, false }, { 0, 9, true } };

    for (const auto& [layout, lcd, dark] : artwork)
        EXPECT_EQ (prefersDarkArtworkFor (layout, lcd), dark) << layout << "/" << lcd;

    EXPECT_EQ (surfacePanelFill (true).getARGB(), 0xff000000u);
    EXPECT_EQ (surfacePanelFill (false).getARGB(), 0xffc9c9c5u);

    // Brightness 0.25 counts as layout text under every scheme, 0.5 only under HECK BLACK,
    // 0.99 never; an invisible colour never does.
    const std::tuple<juce::uint32, bool, bool> texts[] {
        { 0xff404040, true, true }, { 0xff808080, false, true }, { 0xfffcfcfc, false, false },
        { 0xff102040, true, true }, { 0x00101010, false, false },
    };

    for (const auto& [argb, otherSchemes, heckBlack] : texts)
    {
        // 0xff102040 is there because it isn't grey. HSB brightness is the largest channel, 0x40 /
        // 255 = 0.25, so a dark blue is treated like the dark grey 0xff404040.
        EXPECT_EQ (isLayoutTextColour (juce::Colour (argb), false), otherSchemes) << juce::String::toHexString ((int) argb);
        EXPECT_EQ (isLayoutTextColour (juce::Colour (argb), true), heckBlack) << juce::String::toHexString ((int) argb);
    }
}

TEST (ColourSchemes, LitLedColourAndImage)
{
    struct Case
    {
        juce::var own;
        int defaultLedColour;
        bool filterBypass;
        const char* colour;
    };

    // The control's own colour wins, even over the bypass. Without a usable one, the bypass gives
    // orange, and only then does the default number count, with 0 and 7 falling back to green. An
    // own name is trimmed but must match in case and be an LED colour: "Red" and "blue" are
    // ignored, so "Red" with default 2 ends as orange.
    const Case cases[] {
        { {}, 1, false, "green" },        { {}, 4, false, "white" },         { {}, 4, true, "orange" },
        { {}, 3, false, "red" },          { {}, 0, false, "green" },         { {}, 7, false, "green" },
        { "red", 1, false, "red" },       { "red", 4, true, "red" },         { " white ", 2, false, "white" },
        { "Red", 2, false, "orange" },    { "blue", 1, true, "orange" },     { "", 3, false, "red" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (litLedColourName (c.own, defaultLedColourName (c.defaultLedColour), c.filterBypass), c.colour)
            << c.own.toString() << " / " << c.defaultLedColour << (c.filterBypass ? " / bypass" : "");
}

TEST (ButtonStyles, NamesAliasesAndUnknownNames)
{
    // Names are trimmed but compared with case, so " largeGrey " is known and "LargeGrey" is not.
    // Several older-looking spellings are accepted on the way in, and only the canonical name is
    // written out.
    const std::tuple<const char*, ButtonStyle, const char*> cases[] {
        { "blackRectangle", ButtonStyle::blackRectangle, "blackRectangle" },
        { " largeGrey ", ButtonStyle::greyRectangle, "greyRectangle" },
        { "LargeGrey", ButtonStyle::none, "flat" },
        { "smallBlack", ButtonStyle::black, "black" },
        { "smallGrey", ButtonStyle::darkGrey, "darkGrey" },
        { "largeBlack", ButtonStyle::blackRectangle, "blackRectangle" },
        { "lightGrey", ButtonStyle::lightGrey, "lightGrey" },
        { "topBar", ButtonStyle::topBar, "topBar" },
        { "panel", ButtonStyle::panel, "panel" },
        { "flat", ButtonStyle::flat, "flat" },
        { "default", ButtonStyle::none, "flat" },
        { "DEFAULT", ButtonStyle::none, "flat" },
        { "", ButtonStyle::none, "flat" },
    };

    for (const auto& [name, style, canonical] : cases)
    {
        EXPECT_EQ (buttonStyleFromName (name), style) << "'" << name << "'";
        // Converting there and back doesn't always keep the value: none is written as "flat", and
        // reading "flat" gives ButtonStyle::flat.
        EXPECT_EQ (buttonStyleName (buttonStyleFromName (name)), canonical) << "'" << name << "'";
    }
}

TEST (PageVisibility, ControlsShownPerPage)
{
    using orvane::test::parameterRow;

    struct Case
    {
        const char* id;
        int page;
        int envelope;
        bool shown;
    };

    // Pages count from 0. A control may belong to more than one page, as osc2.semitone does to 1
    // and 2. Page 6 doesn't exist and shows nothing, not even a control of page 0.
    const Case cases[] {
        { "performance.tempo", 0, 0, true },       { "performance.arp.length", 0, 0, false },
        { "osc1.semitone", 1, 0, true },           { "osc2.semitone", 1, 0, true },
        { "osc2.semitone", 2, 0, true },           { "osc1.semitone", 2, 0, false },
        { "filter1.frequency", 3, 0, true },       { "osc1.semitone", 3, 0, false },
        { "env1.attacktime", 5, 0, false },        { "performance.tempo", 6, 0, false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (isControlShownOnPage (parameterRow (c.id), c.page, c.envelope), c.shown) << c.id << " on page " << c.page;

    // Outside the bridge section the envelope tests take the id or the section.
    A6ParameterInfo envelopeRow = parameterRow ("env2.attacktime");
    // The row is a copy, so the table itself is untouched. The envelope argument counts from 0,
    // which makes 1 stand for ENV 2.
    envelopeRow.section = "ENV 2 STAGES";
    EXPECT_TRUE (isControlShownOnPage (envelopeRow, 5, 1));
    EXPECT_FALSE (isControlShownOnPage (envelopeRow, 5, 0));

    A6ParameterInfo arpeggiatorSection = parameterRow ("performance.tempo");
    // Only the section changes. The same id was shown on page 0 in the table above, so the section
    // alone is enough to make it a grid control and take it off that page.
    arpeggiatorSection.section = "ARPEGGIATOR";
    EXPECT_TRUE (isArpeggiatorGridControl (arpeggiatorSection));
    EXPECT_FALSE (isControlShownOnPage (arpeggiatorSection, 0, 0));

    // Captions behave differently from visibility: a tab outside the range gets the caption of
    // page 0.
    const std::pair<int, const char*> captions[] { { -1, "PERFORMANCE" }, { 0, "PERFORMANCE" }, { 1, "LFOs" },
                                                   { 5, "EFFECTS" }, { 6, "PERFORMANCE" } };

    for (const auto& [tab, caption] : captions)
        EXPECT_EQ (pageTabCaption (tab), caption) << tab;
}
} // namespace
