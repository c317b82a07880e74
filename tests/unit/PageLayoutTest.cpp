// The geometry of the FILTERS, OSCILLATORS and ENVELOPES pages, the general section flow and
// the page height rules, computed from the parameter rows alone.
#include <gtest/gtest.h>

#include "pages/FiltersPageLayout.h"
#include "pages/PageHeights.h"
#include "pages/SectionLayouts.h"
#include "pages/SectionPresetButtons.h"
#include "parameters/A6ParameterTable.h"

#include <map>
#include <string>

using namespace pagegeometry;

namespace
{
// Rectangles are compared as "x y width height" text, which makes a failed expectation readable.
std::string str (const Rect& r)
{
    return r.toString().toStdString();
}

/** The page rectangle of a page content component of this size. */
Rect pageRect (int width, int contentHeight)
{
    // The rectangle starts 2 px down and is 4 px shorter than the content: 672 gives y 2 to 670.
    // Contents under 4 px give height 0 instead of a negative one.
    return { 0, 2, juce::jmax (0, width), juce::jmax (0, contentHeight - 4) };
}

ParameterRows tableRows()
{
    // Holds pointers into the shared table, in table order. The loop variable has to be a
    // reference, or the pointers would lead to a copy that is gone after each pass.
    ParameterRows rows;

    for (const auto& row : a6ParameterTable)
        rows.push_back (&row);

    return rows;
}

// Drops the rows with the given ids and keeps the others in table order, so a test can see how a
// layout closes up around missing controls. Ids are compared by content, and one that matches no
// row has no effect.
ParameterRows tableRowsWithout (std::initializer_list<const char*> ids)
{
    auto rows = tableRows();
    rows.erase (std::remove_if (rows.begin(), rows.end(),
                                [&ids] (const A6ParameterInfo* row)
                                {
                                    for (const auto* id : ids)
                                        if (juce::String (row->id) == id)
                                            return true;
                                    return false;
                                }),
                rows.end());
    return rows;
}

// The returned function refers to the caller's rows, so they must outlive it. That is why the
// tests keep the rows in a named variable instead of passing tableRows() straight in.
ControlExists existsIn (const ParameterRows& rows)
{
    return [&rows] (const juce::String& id) { return hasRow (rows, id); };
}

// Keyed by id, so the comparison does not depend on the order in which the layout lists its
// controls. If an id were placed twice, the later rectangle would replace the earlier one here.
std::map<std::string, std::string> placedById (const FiltersPageLayout& layout)
{
    std::map<std::string, std::string> placed;

    for (const auto& control : layout.controls)
        placed[control.id.toStdString()] = str (control.bounds);

    return placed;
}

/** Every rectangle a FILTERS layout gives a widget. */
std::vector<Rect> allRects (const FiltersPageLayout& layout)
{
    std::vector<Rect> rects { layout.postFilterMixHeader, layout.filterHeaders[0], layout.filterHeaders[1] };

    // This header is missing when the header pool is used up, so it is added only if present; the
    // three above exist in each layout.
    if (layout.preFilterMixHeader)
        rects.push_back (*layout.preFilterMixHeader);

    for (const auto& s : layout.switches)
        rects.insert (rects.end(), { s.caption, s.button, s.led });
    for (const auto& s : layout.selectors)
        rects.insert (rects.end(), { s.caption, s.selector });
    for (const auto& m : layout.modRows)
        rects.insert (rects.end(), { m.button, m.caption, m.led });
    for (const auto& c : layout.controls)
        rects.push_back (c.bounds);

    return rects;
}

// Covers just the lists of a section layout. The FM, sync and noise/ext rectangles of the
// oscillators page are separate members, which the tiny-page test adds itself.
std::vector<Rect> allRects (const SectionLayout& layout)
{
    std::vector<Rect> rects;

    for (const auto& h : layout.headers)
        rects.push_back (h.bounds);
    for (const auto& c : layout.controls)
        rects.push_back (c.bounds);
    for (const auto& p : layout.oscillatorPanels)
        rects.push_back (p.band);

    return rects;
}

// One entry per header, as pool index, title and bounds: "0 ALPHA 0 10 600 30" is header 0, titled
// ALPHA, at x 0 and y 10, 600 wide and 30 high. A single comparison thus checks number, order,
// titles and places.
std::string headerList (const SectionLayout& layout)
{
    juce::StringArray texts;

    for (const auto& h : layout.headers)
        texts.add (juce::String (h.poolIndex) + " " + h.title + " " + h.bounds.toString());

    return texts.joinIntoString (" | ").toStdString();
}

std::string panelBand (const SectionLayout& layout, OscillatorPanel panel, int oscillator)
{
    for (const auto& p : layout.oscillatorPanels)
        if (p.panel == panel && p.oscillator == oscillator)
            return str (p.band);

    // Lets a test state that a panel must be absent by comparing with a plain string.
    return "none";
}

/** A row of a synthetic parameter table. */
A6ParameterInfo syntheticRow (const char* id, const char* section, int pageGroup, int controlKind)
{
    // Starts from the first row of the real table, so fields not set below carry that row's
    // values.
    auto row = a6ParameterTable.front();
    row.id = id;
    row.section = section;
    row.pageGroup = pageGroup;
    row.controlKind = controlKind;
    return row;
}
} // namespace

//==============================================================================================
TEST (PageGeometry, CutsNeverTakeMoreThanIsLeftNorLessThanNothing)
{
    // Each cut returns a strip and shrinks the area it came from, so these lines depend on their
    // order: of 50 px the first takes 30, the second gets the remaining 20 and the third 0. A
    // negative amount counts as 0 and leaves the area at y 70.
    Rect area { 10, 20, 100, 50 };
    EXPECT_EQ (str (cutTop (area, 30)), str ({ 10, 20, 100, 30 }));
    EXPECT_EQ (str (cutTop (area, 30)), str ({ 10, 50, 100, 20 }));
    EXPECT_EQ (str (cutTop (area, 30)), str ({ 10, 70, 100, 0 }));
    EXPECT_EQ (str (cutTop (area, -5)), str ({ 10, 70, 100, 0 }));

    Rect band { 0, 0, 40, 10 };
    EXPECT_EQ (str (cutLeft (band, -3)), str ({ 0, 0, 0, 10 }));
    EXPECT_EQ (str (cutLeft (band, 50)), str ({ 0, 0, 40, 10 }));

    // Two equal columns for an even width; a band narrower than the gap gives empty columns.
    const auto even = splitColumns ({ 0, 0, 922, 10 }, 16);
    // (922 - 16) / 2 = 453 per column, and the right one starts at 453 + 16 = 469.
    EXPECT_EQ (str (even.left), str ({ 0, 0, 453, 10 }));
    EXPECT_EQ (str (even.right), str ({ 469, 0, 453, 10 }));
    const auto narrow = splitColumns ({ 0, 0, 10, 10 }, 16);
    EXPECT_EQ (narrow.left.getWidth(), 0);
    EXPECT_EQ (narrow.right.getWidth(), 0);
}

TEST (PageGeometry, PresetButtonsSitAtTheRightEndOfTheirHeader)
{
    // The button is 44 x 20, ends 4 px before the header's right edge and is centred vertically: 0
    // + 922 - 4 - 44 = 874 and 2 + (26 - 20) / 2 = 5. For the 30 px header the same sum gives x
    // -8, left of the header, so the button is held at 10.
    const std::pair<Rect, Rect> cases[] {
        { { 0, 2, 922, 26 }, { 874, 5, 44, 20 } },
        { { 468, 234, 454, 26 }, { 874, 237, 44, 20 } },
        { { 0, 2, 303, 30 }, { 255, 7, 44, 20 } },
        { { 10, 0, 30, 25 }, { 10, 2, 44, 20 } },   // narrower than the button: at its left edge, full size
    };

    for (const auto& [header, button] : cases)
        EXPECT_EQ (str (presetButtonOnHeader (header)), str (button)) << str (header);
}

//==============================================================================================
TEST (FiltersPageLayout, DesignWidthPlacesEveryWidget)
{
    const auto rows = tableRows();
    const auto layout = layoutFiltersPage (pageRect (922, 672), true, existsIn (rows));

    ASSERT_TRUE (layout.preFilterMixHeader.has_value());
    // Down the page: the header ends at 28, the two mix rows fill 28 to 105 and 109 to 186, the
    // switch row 192 to 220, and the filter headers start at 234. Across, two filter columns of
    // 454 with 14 between them make 922.
    EXPECT_EQ (str (*layout.preFilterMixHeader), str ({ 0, 2, 922, 26 }));
    EXPECT_EQ (str (layout.filterHeaders[0]), str ({ 0, 234, 454, 26 }));
    EXPECT_EQ (str (layout.filterHeaders[1]), str ({ 468, 234, 454, 26 }));
    EXPECT_EQ (str (layout.postFilterMixHeader), str ({ 0, 446, 922, 26 }));

    // In the 28 px switch row the caption is followed by 6 px, a 24 px button, 4 px and the LED:
    // 106 + 6 = 112 and 112 + 24 + 4 = 140. The gaps between the five groups are (922 - 870) / 4 =
    // 13, so the last selector ends at 922.
    EXPECT_EQ (str (layout.switches[0].caption), str ({ 0, 197, 106, 18 }));
    EXPECT_EQ (str (layout.switches[0].button), str ({ 112, 194, 24, 24 }));
    EXPECT_EQ (str (layout.switches[0].led), str ({ 140, 202, 18, 18 }));
    EXPECT_EQ (str (layout.switches[1].button), str ({ 269, 194, 24, 24 }));
    EXPECT_EQ (str (layout.switches[2].button), str ({ 406, 194, 24, 24 }));
    EXPECT_EQ (str (layout.selectors[0].caption), str ({ 465, 197, 112, 18 }));
    EXPECT_EQ (str (layout.selectors[0].selector), str ({ 583, 192, 76, 28 }));
    EXPECT_EQ (str (layout.selectors[1].selector), str ({ 776, 192, 146, 28 }));

    // The third FILTER MOD cell of each filter gets only 22 px: its button moves 1 px left.
    const int modButtonX[] { 232, 332, 431, 700, 800, 899 };

    // Entries 0 to 2 belong to filter 1 and 3 to 5 to filter 2, 468 px further right. Cells start
    // 100 px apart from 232; the third has 222 - 200 = 22 px left, and a 24 px button centred
    // there starts at 431, not 432.
    for (size_t k = 0; k < 6; ++k)
        EXPECT_EQ (str (layout.modRows[k].button), str ({ modButtonX[k], 403, 24, 24 })) << k;

    EXPECT_EQ (str (layout.modRows[0].caption), str ({ 256, 406, 44, 18 }));
    EXPECT_EQ (str (layout.modRows[0].led), str ({ 300, 406, 18, 18 }));

    // Lists every control the page places, so the map comparison fails for an extra or a missing
    // control as well as for a shifted one. Three mix columns of 298 with gaps of 14 make 922, and
    // each filter's half columns are (454 - 10) / 2 = 222.
    const std::map<std::string, std::string> expected {
        { "prefilter.osc1", str ({ 0, 28, 298, 77 }) },       { "prefilter.osc2", str ({ 312, 28, 298, 77 }) },
        { "prefilter.ringmod", str ({ 624, 28, 298, 77 }) },  { "prefilter.subosc1", str ({ 0, 109, 298, 77 }) },
        { "prefilter.subosc2", str ({ 312, 109, 298, 77 }) }, { "prefilter.noiseext", str ({ 624, 109, 298, 77 }) },
        { "filter1.frequency", str ({ 0, 264, 454, 78 }) },   { "filter1.resonance", str ({ 0, 344, 222, 46 }) },
        { "filter1.keytrack", str ({ 232, 344, 222, 46 }) },  { "filter1.env2amount", str ({ 0, 392, 222, 46 }) },
        { "filter2.frequency", str ({ 468, 264, 454, 78 }) }, { "filter2.resonance", str ({ 468, 344, 222, 46 }) },
        { "filter2.keytrack", str ({ 700, 344, 222, 46 }) },  { "filter2.env2amount", str ({ 468, 392, 222, 46 }) },
        { "postfilter.osc1", str ({ 0, 476, 298, 77 }) },     { "postfilter.osc2", str ({ 312, 476, 298, 77 }) },
        { "postfilter.ringmod", str ({ 624, 476, 298, 77 }) }, { "postfilter.subosc1", str ({ 0, 554, 298, 77 }) },
        { "postfilter.subosc2", str ({ 312, 554, 298, 77 }) }, { "postfilter.noiseext", str ({ 624, 554, 298, 77 }) },
    };

    EXPECT_EQ (placedById (layout), expected);
    EXPECT_EQ (2 + filtersPageHeight, 631) << "the last row ends at the page's natural height";
}

TEST (FiltersPageLayout, PoolMissingControlsAndBandWidthsShiftTheRows)
{
    const auto rows = tableRows();

    // With the header pool used up the first mix row starts at the top.
    const auto noHeader = layoutFiltersPage (pageRect (922, 672), false, existsIn (rows));
    EXPECT_FALSE (noHeader.preFilterMixHeader.has_value());
    // The 26 px of the missing header go to the rows: the first mix row moves from 28 to 2 and the
    // lower header from 446 to 420.
    EXPECT_EQ (placedById (noHeader).at ("prefilter.osc1"), str ({ 0, 2, 298, 77 }));
    EXPECT_EQ (str (noHeader.postFilterMixHeader), str ({ 0, 420, 922, 26 }));

    // A missing control leaves its place empty; a missing resonance moves key track to the
    // column's edge and a missing frequency moves the rows below it up.
    const auto without = tableRowsWithout ({ "prefilter.osc2", "filter1.resonance", "filter2.frequency" });
    const auto partial = placedById (layoutFiltersPage (pageRect (922, 672), true, existsIn (without)));
    EXPECT_EQ (partial.count ("prefilter.osc2"), 0u);
    EXPECT_EQ (partial.at ("prefilter.ringmod"), str ({ 624, 28, 298, 77 }));
    // Only the control's own size closes up; the gap beside it stays. Key track lands at 0 + 10,
    // not at 0, and filter 2's resonance at 264 + 2 = 266, with the 78 px of the frequency gone.
    EXPECT_EQ (partial.at ("filter1.keytrack"), str ({ 10, 344, 222, 46 }));
    EXPECT_EQ (partial.at ("filter2.resonance"), str ({ 468, 266, 222, 46 }));

    // A band wider than 870 px spreads the switch row with equal gaps; a narrow one clips it.
    const auto wide = layoutFiltersPage (pageRect (1000, 672), true, existsIn (rows));
    // 158 is the width of the first switch group and 32 the gap, 130 / 4 rounded down. The 2 px
    // lost by rounding remain at the right, so the last selector ends at 998.
    EXPECT_EQ (wide.switches[1].caption.getX(), 158 + 32);
    EXPECT_EQ (wide.selectors[1].selector.getRight(), 998) << "four gaps of (1000 - 870) / 4";

    const auto narrow = layoutFiltersPage (pageRect (500, 672), true, existsIn (rows));
    EXPECT_EQ (narrow.switches[2].caption.getX(), 302);
    // The selector is cut from 76 to 68 px so that it ends at the band's edge, 432 + 68 = 500.
    // Nothing is left for the second caption and selector, which must come out with width 0, not
    // negative.
    EXPECT_EQ (str (narrow.selectors[0].selector), str ({ 432, 192, 68, 28 }));
    EXPECT_EQ (narrow.selectors[1].caption.getWidth(), 0);
    EXPECT_EQ (narrow.selectors[1].selector.getWidth(), 0);
}

//==============================================================================================
TEST (OscillatorsPageLayout, DesignWidthBandsHeadersAndHiddenControls)
{
    const auto rows = tableRows();
    // The first number is the next free header and the second the pool's size. Laying out the page
    // moves the first on, so a pool that has been used cannot serve another independent layout.
    HeaderPool pool { 0, 40 };
    const auto layout = layoutOscillatorsPage (pageRect (922, 682), rows, pool);

    EXPECT_EQ (headerList (layout),
               "0 OSC 1 TUNING 0 2 453 30 | 1 OSC 1 WAVES 0 161 453 30 | 2 OSC 2 TUNING 469 2 453 30 | "
               "3 OSC 2 WAVES 469 161 453 30 | 4 ENV 1 TO OSC 1 PITCH 0 456 453 30 | 5 ENV 1 TO OSC 2 PITCH 469 456 453 30");
    // Only the six headers listed above come from the pool; the FM, sync and noise/ext headers are
    // separate members and use none of it.
    EXPECT_EQ (pool.next, 6);

    EXPECT_EQ (panelBand (layout, OscillatorPanel::tuning, 1), str ({ 0, 32, 453, 118 }));
    EXPECT_EQ (panelBand (layout, OscillatorPanel::tuning, 2), str ({ 469, 32, 453, 118 }));
    EXPECT_EQ (panelBand (layout, OscillatorPanel::waves, 1), str ({ 0, 197, 453, 128 }));
    EXPECT_EQ (panelBand (layout, OscillatorPanel::waves, 2), str ({ 469, 197, 453, 128 }));
    EXPECT_EQ (panelBand (layout, OscillatorPanel::envPitch, 1), str ({ 0, 486, 453, 84 }));
    EXPECT_EQ (panelBand (layout, OscillatorPanel::envPitch, 2), str ({ 469, 486, 453, 84 }));

    // FM and sync share one band across both oscillator columns: 759 + 12 + 151 = 922. Both
    // headers end at 372, where their panels begin.
    EXPECT_EQ (str (layout.fmHeader), str ({ 0, 342, 759, 30 }));
    EXPECT_EQ (str (layout.syncHeader), str ({ 771, 342, 151, 30 }));
    EXPECT_EQ (str (layout.fmPanel), str ({ 0, 372, 759, 84 }));
    EXPECT_EQ (str (layout.syncPanel), str ({ 771, 372, 151, 84 }));
    EXPECT_EQ (str (layout.noiseExtHeader), str ({ 0, 576, 922, 30 }));
    // The page rectangle ends at 2 + 678 = 680, so the panel that starts at 606 gets the remaining
    // 74 px.
    EXPECT_EQ (str (layout.noiseExtPanel), str ({ 0, 606, 922, 74 })) << "682 exceeds the 678 px page rectangle";

    // Every control of the oscillator groups is one a panel stands in for.
    for (const auto* row : rows)
    {
        if (row->pageGroup == pageOsc1 || row->pageGroup == pageOsc2)
        {
            EXPECT_TRUE (layout.hiddenControlIds.contains (row->id)) << row->id;
        }
    }

    EXPECT_EQ (oscillatorsPageHeight (rows), 682);
}

TEST (OscillatorsPageLayout, PoolAndMissingRowsChangeTheBands)
{
    // A pool with four headers left after two others: the envelope-pitch panels go to the top
    // of their band.
    HeaderPool pool { 2, 6 };
    // Four free headers cover tuning and waves of both oscillators and none is left for envelope
    // pitch. Its panels then begin at 456, where the header would have been, instead of 486.
    const auto short4 = layoutOscillatorsPage (pageRect (922, 682), tableRows(), pool);
    EXPECT_EQ (short4.headers.front().poolIndex, 2);
    EXPECT_EQ (short4.headers.size(), 4u);
    EXPECT_EQ (panelBand (short4, OscillatorPanel::envPitch, 1), str ({ 0, 456, 453, 84 }));

    // Without the saw rows the tuning band shrinks to 206; without "osc2.sine" OSC 2 shows no
    // waves panel and keeps its wave controls.
    const auto rows = tableRowsWithout ({ "osc1.saw", "osc2.saw", "osc2.sine" });
    // Dropping the saw rows shortens the layout by 128 px, and the values have to agree on that:
    // the page goes from 682 to 554 and the FM header below from 342 to 214.
    EXPECT_EQ (oscillatorTuningBandHeight (rows, 1), 206);
    EXPECT_EQ (oscillatorsPageHeight (rows), 554);

    HeaderPool fullPool { 0, 40 };
    const auto layout = layoutOscillatorsPage (pageRect (922, 682), rows, fullPool);
    EXPECT_EQ (str (layout.fmHeader), str ({ 0, 214, 759, 30 }));
    EXPECT_EQ (panelBand (layout, OscillatorPanel::waves, 2), "none");
    // A control may be hidden only if a panel stands in for it. Without its waves panel,
    // oscillator 2 must keep its square control visible, or the user could not reach it at all.
    EXPECT_FALSE (layout.hiddenControlIds.contains ("osc2.square"));
    EXPECT_TRUE (layout.hiddenControlIds.contains ("osc1.square"));
}

TEST (EnvelopesPageLayout, TabsPresetButtonsAndPanelBand)
{
    // Each tab is (922 - 2 x 6) / 3 = 303 px wide, which leaves 1 px at the right. The preset
    // buttons follow the header rule tested above: 0 + 303 - 4 - 44 = 255 for the first tab.
    const auto layout = layoutEnvelopesPage (pageRect (922, 672));
    const int tabX[] { 0, 309, 618 };
    const int presetX[] { 255, 564, 873 };

    for (size_t k = 0; k < 3; ++k)
    {
        EXPECT_EQ (str (layout.tabs[k]), str ({ tabX[k], 2, 303, 30 })) << k;
        EXPECT_EQ (str (layout.presetButtons[k]), str ({ presetX[k], 7, 44, 20 })) << k;
    }

    // The panel starts 6 px below the tabs, at 2 + 30 + 6 = 38, and ends at 660. After 10 px more
    // the page is used up, so the rest begins at 670 with height 0.
    EXPECT_EQ (str (layout.panel), str ({ 0, 38, 922, 622 }));
    EXPECT_EQ (str (layout.rest), str ({ 0, 670, 922, 0 }));
    EXPECT_EQ (2 + envelopesPageFixedHeight, 670);
}

TEST (PageLayouts, TinyPagesGiveNoNegativeSizes)
{
    const auto rows = tableRows();

    // The sizes cover a page with width but no height, pages with neither to spare, a narrow but
    // tall one, and a content height below the 4 px that pageRect takes off.
    for (const auto& [width, contentHeight] : { std::pair { 922, 4 }, std::pair { 4, 4 }, std::pair { 0, 0 },
                                                std::pair { 20, 300 }, std::pair { 100, 2 } })
    {
        SCOPED_TRACE (juce::String (width) + " x " + juce::String (contentHeight));
        const auto page = pageRect (width, contentHeight);
        std::vector<Rect> rects = allRects (layoutFiltersPage (page, true, existsIn (rows)));

        HeaderPool pool { 0, 40 };
        const auto oscillators = layoutOscillatorsPage (page, rows, pool);
        const auto sections = allRects (oscillators);
        rects.insert (rects.end(), sections.begin(), sections.end());
        rects.insert (rects.end(), { oscillators.fmHeader, oscillators.syncHeader, oscillators.fmPanel, oscillators.syncPanel,
                                     oscillators.noiseExtHeader, oscillators.noiseExtPanel });

        const auto envelopes = layoutEnvelopesPage (page);
        rects.insert (rects.end(), envelopes.tabs.begin(), envelopes.tabs.end());
        rects.insert (rects.end(), { envelopes.panel, envelopes.rest });

        // The section flow cuts its area down as it goes, so it works on a copy. It also gets a
        // fresh pool, because the oscillators page has already taken headers from the other one.
        auto area = page;
        HeaderPool flowPool { 0, 40 };
        const auto flow = allRects (flowParameterSections (area, rows, pageOsc2, nullptr, flowPool));
        rects.insert (rects.end(), flow.begin(), flow.end());

        for (const auto& r : rects)
            EXPECT_TRUE (r.getWidth() >= 0 && r.getHeight() >= 0) << str (r);

        // Up to 4 px of content the page rectangle has height 0, so even the last panel on the
        // page must have none.
        if (contentHeight <= 4)
        {
            EXPECT_EQ (oscillators.noiseExtPanel.getHeight(), 0);
        }
    }
}

//==============================================================================================
TEST (SectionFlow, SyntheticTableFlowsAndMeasuresAlike)
{
    // One section interrupted by another and resumed; a cents-fine pair side by side.
    const A6ParameterInfo table[] {
        syntheticRow ("x.alpha", "ALPHA", 7, controlContinuous),
        syntheticRow ("x.cents", "ALPHA", 7, controlContinuous),
        syntheticRow ("x.fine", "ALPHA", 7, controlContinuous),
        syntheticRow ("y.other", "ALPHA", 6, controlContinuous),   // another group: skipped
        syntheticRow ("x.beta", "BETA", 7, controlToggle),
        syntheticRow ("x.bridge", "Envelope Bridge", 7, controlContinuous),
        syntheticRow ("x.again", "ALPHA", 7, controlContinuous),
    };

    // The position in this list is the index that the placed controls report. The row of the other
    // group at 3 and the "Envelope Bridge" row at 5 still count, which is why the expected keys
    // are 0, 1, 2, 4 and 6.
    ParameterRows rows;
    for (const auto& row : table)
        rows.push_back (&row);

    struct Case
    {
        int poolSize;
        const char* headers;
        std::map<int, std::string> controls;
        // Where the area starts after the flow has cut everything off its top.
        int bottom;
    };

    // With one header: 10 + 30 + 6 = 46 for the first control, then 56 + 5 per continuous row and
    // 40 + 5 for the toggle, ending at 274. BETA and the resumed ALPHA then follow without a
    // title. Three headers add 2 x 36 = 72, hence 346. The paired controls are (600 - 10) / 2 =
    // 295 wide.
    const Case cases[] {
        { 1, "0 ALPHA 0 10 600 30",
          { { 0, str ({ 0, 46, 600, 56 }) }, { 1, str ({ 0, 107, 295, 56 }) }, { 2, str ({ 305, 107, 295, 56 }) },
            { 4, str ({ 0, 168, 600, 40 }) }, { 6, str ({ 0, 213, 600, 56 }) } },
          274 },
        { 3, "0 ALPHA 0 10 600 30 | 1 BETA 0 168 600 30 | 2 ALPHA 0 249 600 30",
          { { 0, str ({ 0, 46, 600, 56 }) }, { 1, str ({ 0, 107, 295, 56 }) }, { 2, str ({ 305, 107, 295, 56 }) },
            { 4, str ({ 0, 204, 600, 40 }) }, { 6, str ({ 0, 285, 600, 56 }) } },
          346 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.poolSize);
        // Far taller than the rows need, so no control is clipped and the bottom shows the true
        // height.
        Rect area { 0, 10, 600, 5000 };
        HeaderPool pool { 0, c.poolSize };
        const auto flow = flowParameterSections (area, rows, 7, nullptr, pool);

        EXPECT_EQ (headerList (flow), c.headers);

        std::map<int, std::string> placed;
        for (const auto& control : flow.controls)
            placed[control.index] = str (control.bounds);

        EXPECT_EQ (placed, c.controls);
        EXPECT_EQ (area.getY(), c.bottom);
        // The measuring function must agree with the real flow, as pages are sized by it before
        // they are laid out. The area began at 10, so the first case measures 274 - 10 = 264.
        EXPECT_EQ (sectionFlowHeight (rows, 7, nullptr, c.poolSize), c.bottom - 10);
    }

    // The filter drops controls beyond the shared rules.
    Rect area { 0, 0, 600, 5000 };
    HeaderPool pool { 0, 3 };
    const auto filtered = flowParameterSections (area, rows, 7, [] (const A6ParameterInfo& row) { return juce::String (row.id) != "x.beta"; },
                                                 pool);
    // The unfiltered flow places five controls; the toggle is the one the filter takes away.
    EXPECT_EQ (filtered.controls.size(), 4u);
}

TEST (SectionFlow, OscillatorGroupUsesItsPanelsAndMatchesItsHeight)
{
    const auto rows = tableRows();
    Rect area { 0, 2, 922, 5000 };
    HeaderPool pool { 0, 40 };
    const auto flow = flowParameterSections (area, rows, pageOsc2, nullptr, pool);

    // The first header ends at 32, and 6 px plus two rows of 56 + 5 lead to the next one at 160.
    // The tuning panel sits directly below its header at 190, whereas the waves panel leaves 6 px:
    // 388 + 6 = 394.
    EXPECT_EQ (headerList (flow),
               "0 NZEXT OSCILLATOR MODULATION 0 2 922 30 | 1 OSC 2 TUNING 0 160 922 30 | "
               "2 OSC 2 WAVES 0 358 922 30 | 3 ENV 1 TO OSC 2 PITCH 0 527 922 30");
    EXPECT_EQ (panelBand (flow, OscillatorPanel::tuning, 2), str ({ 0, 190, 922, 118 }));
    EXPECT_EQ (panelBand (flow, OscillatorPanel::waves, 2), str ({ 0, 394, 922, 128 }));
    EXPECT_EQ (panelBand (flow, OscillatorPanel::envPitch, 2), str ({ 0, 557, 922, 84 }));

    // The two NZEXT rows of oscillator 2 and the sync switch (hidden under its panel) keep
    // their full-width rows.
    ASSERT_EQ (flow.controls.size(), 3u);
    // The index leads back into the rows passed to the flow, so it has to be looked up in that
    // same list.
    EXPECT_EQ (juce::String (rows[(size_t) flow.controls[2].index]->id), "osc2.sync");
    EXPECT_EQ (str (flow.controls[2].bounds), str ({ 0, 313, 922, 40 }));
    // The switch is placed and hidden at once: its row keeps its 40 px in the flow although the
    // control is not shown.
    EXPECT_TRUE (flow.hiddenControlIds.contains ("osc2.sync"));

    // The flow leaves the area's top at its end; taking off the starting y of 2 gives the height
    // used.
    EXPECT_EQ (sectionFlowHeight (rows, pageOsc2, nullptr, 40), area.getY() - 2);
    EXPECT_EQ (sectionFlowHeight (rows, pageEnvelopes, nullptr, 40), 0) << "the envelope rows all stand in the bridge";
}

//==============================================================================================
TEST (PageHeights, NaturalHeightsPerPage)
{
    const auto rows = tableRows();
    // The flow height counts only for some pages: page 5 adds it to its fixed 668, so 40 gives
    // 708, and page 2 consists of nothing else. On page 6 the effects band decides: 0 and 6
    // columns give the same height and 8 columns add 52 px.
    const std::tuple<int, int, int, int> cases[] {
        // page, section flow height, effects band columns, natural height
        { 0, 0, 6, 656 }, { 1, 0, 6, 682 }, { 3, 0, 6, 629 }, { 4, 0, 6, 620 },
        { 5, 0, 6, 668 }, { 5, 40, 6, 708 }, { 2, 512, 6, 512 }, { 6, 0, 6, 590 },
        { 6, 0, 0, 590 }, { 6, 0, 8, 642 },
    };

    for (const auto& [page, flow, columns, height] : cases)
        EXPECT_EQ (naturalPageHeight (page, rows, flow, columns), height) << page << "/" << flow << "/" << columns;

    EXPECT_EQ (pageKeyForTab (3), "page3");
}

TEST (PageHeights, BeforeAndAfterTheLayout)
{
    constexpr int view = 672;

    // Without a stored height the larger of natural height and view wins: 682 stays, while 629
    // grows to 672. A stored 900 takes precedence over the natural height. A stored 50 is too
    // small to use, yet the result is the view and not the natural 900.
    EXPECT_EQ (contentHeightBeforeLayout (std::nullopt, 682, view), 682);
    EXPECT_EQ (contentHeightBeforeLayout (std::nullopt, 629, view), view);
    EXPECT_EQ (contentHeightBeforeLayout (900, 629, view), 900);
    EXPECT_EQ (contentHeightBeforeLayout (50, 900, view), view) << "a stored height counts from 100 up";

    struct Case
    {
        // The content height before the layout and the lowest visible edge after it.
        int current, bottom;
        std::optional<int> stored;
        int settled;
    };

    // A visible bottom within 16 px of the view settles on the view, even with 1200 stored. Beyond
    // that, the larger of bottom and stored height wins: 900 and 700 give 900, 700 and 1200 give
    // 1200. The stored height cannot cut content off, except when it lies within 16 px of the view
    // and pins it.
    const Case cases[] {
        { 682, view + 16, std::nullopt, view },       // ends within 16 px below the view: no scrolling
        { 682, view + 17, std::nullopt, view + 17 },  // 17 px below: grows to its bottom
        { 682, 900, 700, 900 },
        { 682, 700, 1200, 1200 },                     // a larger stored height scrolls further
        { 682, 500, 1200, view },
        { 682, 900, view + 16, view },                // a stored height within 16 px pins the view
        { 900, 0, std::nullopt, 900 },                // nothing visible: the height from before stays
        { 500, 300, std::nullopt, view },
    };

    for (const auto& c : cases)
        EXPECT_EQ (settledContentHeight (c.current, c.bottom, c.stored, view), c.settled)
            << c.current << "/" << c.bottom << "/" << c.stored.value_or (-1);

    // Up to 8 px of overflow are tolerated without a scroll bar: 680 shows none, 681 does.
    EXPECT_FALSE (showsVerticalScrollBar (view + 8, view));
    EXPECT_TRUE (showsVerticalScrollBar (view + 9, view));
}

//==============================================================================================
TEST (FilterSelectors, RawValuesAndNearestItems)
{
    // Item ids count from 1, so id 4 is the last of the four filter 2 inputs. Ids outside the list
    // go to the nearest end: 9 gives the last raw value, 0 and -2 the first.
    const std::tuple<const std::vector<int>*, int, int> sent[] {
        { &filter2InputRaws, 4, 3074 }, { &filter2InputRaws, 3, 2051 }, { &filter2InputRaws, 0, 0 },
        { &filter2InputRaws, 9, 3074 }, { &noiseExtSourceRaws, 5, 3277 }, { &noiseExtSourceRaws, -2, 0 },
    };

    for (const auto& [raws, id, raw] : sent)
        EXPECT_EQ (rawForSelectorItem (*raws, id), raw) << id;

    // An empty list has no end to fall back on and gives 0.
    EXPECT_EQ (rawForSelectorItem ({}, 2), 0);

    // Goes the other way, from a raw value to the item shown. On a tie the lower item wins, so
    // 1538 stays on item 2; 1539 is 512 away from 2051 and 514 from the value before it, so it
    // moves to item 3.
    const std::tuple<const std::vector<int>*, int, int> nearest[] {
        { &noiseExtSourceRaws, 410, 1 },     // halfway between OFF and WHITE: the first
        { &filter2InputRaws, 1538, 2 },      // halfway between MIX and NOTCH: the first
        { &filter2InputRaws, 1539, 3 },
        { &filter2InputRaws, -500, 1 },      // out of range: the ends
        { &noiseExtSourceRaws, 16383, 5 },
        { &filter2InputRaws, 3074, 4 },
    };

    for (const auto& [raws, raw, item] : nearest)
        EXPECT_EQ (nearestSelectorItem (*raws, raw), item) << raw;

    // Even with an empty list the answer is item 1, not 0.
    EXPECT_EQ (nearestSelectorItem ({}, 100), 1);
}

TEST (FilterSelectors, FilterModRouteNames)
{
    // Rows run through filter 1's three slots and then filter 2's, so row 3 is the first slot of
    // filter 2. Rows outside 0 to 5 have no name.
    const std::pair<int, const char*> cases[] { { 0, "FILTER 1 MOD 1" }, { 2, "FILTER 1 MOD 3" }, { 3, "FILTER 2 MOD 1" },
                                                { 5, "FILTER 2 MOD 3" }, { 6, "" }, { -1, "" } };

    for (const auto& [row, name] : cases)
    {
        EXPECT_EQ (filterModRouteName (row), name) << row;

        // Only real names are turned back into rows; the empty one stands for several rows and has
        // no way back.
        if (*name != 0)
        {
            EXPECT_EQ (filterModRowOfRoute (name), row);
        }
    }

    // The name must match exactly: lower case or a filter that does not exist gives -1, not a
    // nearby row.
    EXPECT_EQ (filterModRowOfRoute ("filter 1 mod 1"), -1);
    EXPECT_EQ (filterModRowOfRoute ("FILTER 3 MOD 1"), -1);
}

TEST (SectionPresets, SectionIdsOfThePanelPresetButtons)
{
    // The argument counts from 0 and the id from 1, so envelope 2 gives "dynamics-env3".
    const std::pair<int, const char*> dynamics[] { { 0, "dynamics-env1" }, { 2, "dynamics-env3" } };

    for (const auto& [envelope, id] : dynamics)
        EXPECT_EQ (dynamicsPresetSectionId (envelope), id);

    // Only tabs 0 to 2 have such a section; the tab after them and a negative one give an empty
    // id.
    const std::pair<int, const char*> waveTypes[] { { 0, "wave-type-lfo1" }, { 2, "wave-type-lfo3" }, { 3, "" }, { -1, "" } };

    for (const auto& [tab, id] : waveTypes)
        EXPECT_EQ (waveTypePresetSectionId (tab), id) << tab;
}
