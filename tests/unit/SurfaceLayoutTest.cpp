/*
 * Checks the arithmetic that places the parts of the editor surface, from the whole window down to
 * single buttons. computeSurfaceLayout() divides the window into bars, sidebar and body, and the
 * other placing functions divide those areas further. The inner rectangles of the design size case
 * reappear as literals in the sidebar, top bar, page body and bottom bar tests, so a change to
 * that case has to be carried into them. Cramped or empty areas are tried as well, because sizes
 * must stop at zero instead of turning negative.
 */
#include <gtest/gtest.h>

#include "editor/SurfaceLayout.h"

namespace
{
using Rect = juce::Rectangle<int>;

// The tables fill this by position, so the order of the members is the order of the rectangles in
// each case.
struct LayoutCase
{
    const char* name;
    Rect bounds;
    Rect content, topBar, bottomBar, sidebar, body, topBarInner, bottomBarInner, sidebarInner, bodyInner;
    double scale;
};

TEST (SurfaceLayout, RectanglesForAnyBounds)
{
    // At the design size the margin is 12 and the gap between parts is 10: the top bar ends at
    // 124, the sidebar starts at 134 and ends at 874, and the bottom bar starts at 884. The 10 by
    // 10 window keeps the 1280 to 1024 shape, so an area 10 wide and 8 high is centred at y 1, and
    // a margin of one pixel leaves 1, 2, 8, 6. Its true ratio of about 0.008 is raised to the
    // smallest scale, 0.01.
    const LayoutCase cases[] = {
        { "design size", { 0, 0, 1280, 1024 },
          { 12, 12, 1256, 1000 }, { 12, 12, 1256, 112 }, { 12, 884, 1256, 128 }, { 12, 134, 300, 740 },
          { 322, 134, 946, 740 }, { 24, 22, 1232, 92 }, { 24, 894, 1232, 108 }, { 24, 146, 276, 716 },
          { 334, 146, 922, 716 }, 1.0 },
        { "half size", { 0, 0, 640, 512 },
          { 6, 6, 628, 500 }, { 6, 6, 628, 56 }, { 6, 442, 628, 64 }, { 6, 67, 150, 370 },
          { 161, 67, 473, 370 }, { 12, 11, 616, 46 }, { 12, 447, 616, 54 }, { 12, 73, 138, 358 },
          { 167, 73, 461, 358 }, 0.5 },
        // Empty bounds: the steps run on the empty fitted rectangle, so every rectangle is
        // empty where the margins and insets put it.
        { "empty", { 0, 0, 0, 0 },
          { 12, 12, 0, 0 }, { 12, 12, 0, 0 }, { 12, 12, 0, 0 }, { 12, 12, 0, 0 },
          { 12, 12, 0, 0 }, { 24, 22, 0, 0 }, { 24, 22, 0, 0 }, { 24, 24, 0, 0 },
          { 24, 24, 0, 0 }, 1.0 },
        // Scale 0.01: every metric shrinks to one pixel; nothing may turn negative.
        { "10 by 10", { 0, 0, 10, 10 },
          { 1, 2, 8, 6 }, { 1, 2, 8, 1 }, { 1, 7, 8, 1 }, { 1, 4, 3, 2 },
          { 5, 4, 4, 2 }, { 2, 3, 6, 0 }, { 2, 8, 6, 0 }, { 2, 5, 1, 0 },
          { 6, 5, 2, 0 }, 0.01 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto layout = computeSurfaceLayout (c.bounds);
        EXPECT_EQ (layout.bounds, c.bounds);
        EXPECT_EQ (layout.content, c.content);
        EXPECT_EQ (layout.topBar, c.topBar);
        EXPECT_EQ (layout.bottomBar, c.bottomBar);
        EXPECT_EQ (layout.sidebar, c.sidebar);
        EXPECT_EQ (layout.body, c.body);
        EXPECT_EQ (layout.topBarInner, c.topBarInner);
        EXPECT_EQ (layout.bottomBarInner, c.bottomBarInner);
        EXPECT_EQ (layout.sidebarInner, c.sidebarInner);
        EXPECT_EQ (layout.bodyInner, c.bodyInner);
        EXPECT_DOUBLE_EQ (layout.scale, c.scale);
    }
}

TEST (SurfaceLayout, ScaleLengthRoundsHalvesAwayAndKeepsOnePixel)
{
    // 10 at 0.25 is 2.5 and rounds to 3. A positive length never disappears, so 10 at 0.01 is 1
    // and not 0, while zero and negative lengths give 0.
    const std::tuple<int, double, int> cases[] {
        { 0, 1.0, 0 }, { -4, 2.0, 0 }, { 12, 0.5, 6 }, { 10, 0.25, 3 }, { 10, 0.01, 1 }, { 7, 0.5, 4 }, { 300, 1.5, 450 },
    };

    for (const auto& [length, scale, expected] : cases)
        EXPECT_EQ (scaleLength (length, scale), expected) << length << " at " << scale;
}

TEST (SurfaceLayout, SidebarPanesAndTheStripBetweenThem)
{
    // The gap is taken off before halving: (716 - 10) / 2 = 353. The strip fills the gap, from 146
    // + 353 = 499 up to the lower pane at 509.
    const auto design = splitSidebarPanes ({ 24, 146, 276, 716 }, 1.0);
    EXPECT_EQ (design.top, Rect (24, 146, 276, 353));
    EXPECT_EQ (design.bottom, Rect (24, 509, 276, 353));
    EXPECT_EQ (design.stripY, 499);
    EXPECT_EQ (design.gap, 10);

    // Less height than the gap: no pane gets a negative height.
    const auto tiny = splitSidebarPanes ({ 0, 0, 50, 6 }, 1.0);
    EXPECT_EQ (tiny.top.getHeight(), 0);
    // The lower pane stays inside the area, at its bottom edge, and does not start at the full gap
    // of 10.
    EXPECT_EQ (tiny.bottom, Rect (0, 6, 50, 0));
}

TEST (SurfaceLayout, TopBarWithAndWithoutDiagnosticMode)
{
    const Rect inner { 24, 22, 1232, 92 };
    const juce::Point<int> logo512x241 { 512, 241 };

    const auto plain = placeTopBar (inner, 1.0, logo512x241, false);
    // The logo takes the bar's height and the width follows from the image: 92 * 512 / 241 = 195.
    EXPECT_EQ (plain.logo, Rect (24, 22, 195, 92));
    EXPECT_TRUE (plain.layoutButton.isEmpty());
    EXPECT_TRUE (plain.lastNrpn.isEmpty());

    // The buttons share the 1021 pixels right of the logo with four gaps of 6: (1021 - 24) / 5
    // gives 199, rounded down, and a pitch of 205.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (plain.menuButtons[(size_t) i], Rect (235 + 205 * i, 64, 199, 34)) << i;

    const auto diagnostic = placeTopBar (inner, 1.0, logo512x241, true);
    EXPECT_EQ (diagnostic.layoutButton, Rect (1118, 64, 138, 34));
    EXPECT_EQ (diagnostic.lastNrpn, Rect (235, 22, 1021, 30));

    // The layout button and its gap leave 877 pixels, so each menu button narrows to (877 - 24) /
    // 5 = 170.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (diagnostic.menuButtons[(size_t) i], Rect (235 + 176 * i, 64, 170, 34)) << i;

    // An image that did not decode gives the logo the aspect 2.12.
    EXPECT_EQ (placeTopBar (inner, 1.0, {}, false).logo, Rect (24, 22, 195, 92));
    // A height of zero has no aspect ratio, so the fallback applies here too: 92 * 2.12 = 195.
    EXPECT_EQ (placeTopBar (inner, 1.0, { 100, 0 }, false).logo.getWidth(), 195);

    // A bar too small for its rows gives empty rectangles, never negative ones.
    const auto cramped = placeTopBar ({ 0, 0, 30, 5 }, 1.0, logo512x241, true);

    for (const auto& r : cramped.menuButtons)
        EXPECT_GE (r.getWidth(), 0);

    EXPECT_GE (cramped.layoutButton.getWidth(), 0);
    EXPECT_EQ (placeTopBar ({ 0, 0, 100, 0 }, 1.0, logo512x241, false).logo.getWidth(), 0);
}

TEST (SurfaceLayout, PageBodyTabsViewportAndOverlays)
{
    const auto body = placePageBody ({ 334, 146, 922, 716 }, 1.0);

    // Six tabs with five gaps of 6: (922 - 30) / 6 gives 148, rounded down, and a pitch of 154.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ (body.tabs[(size_t) i], Rect (334 + 154 * i, 146, 148, 36)) << i;

    EXPECT_EQ (body.viewport, Rect (334, 190, 922, 672));

    const auto overlays = placePageOverlays (body.viewport);
    EXPECT_EQ (overlays.mixSettings, Rect (334, 220, 922, 642));
    // Two thirds of the viewport's height, 672 * 2 / 3 = 448, set against its bottom edge at 862.
    EXPECT_EQ (overlays.construction, Rect (334, 414, 922, 448));
    EXPECT_EQ (overlays.envelopeTrigger, Rect (334, 190, 922, 198));
    EXPECT_EQ (placePageOverlays ({ 0, 0, 100, 300 }).construction.getHeight(), 320) << "never lower than 320";
    EXPECT_EQ (placePageOverlays ({ 0, 0, 100, 300 }).mixSettings.getHeight(), 300);

    // The height depends on the number of started rows of five buttons, so 6 and 10 give the same
    // result and 11 opens a third row.
    const std::pair<int, int> modHeights[] { { 5, 268 }, { 6, 306 }, { 10, 306 }, { 11, 346 } };

    for (const auto& [buttons, height] : modHeights)
        EXPECT_EQ (modOverlayHeight (buttons), height) << buttons;

    const auto cramped = placePageBody ({ 0, 0, 20, 10 }, 1.0);

    for (const auto& tab : cramped.tabs)
        EXPECT_GE (tab.getWidth(), 0);

    // The tab row and the space below it need 44 pixels, more than the 10 available, so nothing is
    // left for the viewport.
    EXPECT_EQ (cramped.viewport.getHeight(), 0);
}

TEST (SurfaceLayout, BottomBarAtTheDesignSize)
{
    const auto p = placeBottomBar ({ 24, 894, 1232, 108 });

    const std::pair<Rect, Rect> cases[] {
        { p.bankName, { 50, 894, 108, 30 } },        { p.programNumber, { 168, 894, 82, 30 } },
        { p.expand, { 269, 894, 112, 30 } },         { p.patchName, { 391, 894, 368, 30 } },
        { p.mixSettings, { 767, 894, 124, 30 } },    { p.sequencer, { 899, 894, 112, 30 } },
        { p.tracking, { 1150, 931, 112, 30 } },      { p.clearKnobs, { 1150, 965, 112, 30 } },
        { p.bankLabel, { 50, 936, 108, 20 } },       { p.bankLeft, { 50, 961, 50, 20 } },
        { p.bankRight, { 108, 961, 50, 20 } },       { p.numberEntryLabel, { 168, 936, 82, 20 } },
        { p.programGroupLabel, { 269, 936, 112, 20 } }, { p.programUp, { 183, 961, 52, 20 } },
        { p.programDown, { 183, 986, 52, 20 } },     { p.programLed, { 1029, 936, 20, 20 } },
        { p.programLedLabel, { 1056, 936, 83, 20 } }, { p.mixLed, { 1029, 970, 20, 20 } },
        { p.mixLedLabel, { 1056, 970, 83, 20 } },    { p.programNumberLabel, { 269, 975, 112, 20 } },
    };

    // The pairs carry no names, so the index in the message is what identifies a failing one.
    for (size_t i = 0; i < std::size (cases); ++i)
        EXPECT_EQ (cases[i].first, cases[i].second) << i;

    for (int g = 0; g < 13; ++g)
    {
        EXPECT_EQ (p.groupButtons[(size_t) g], Rect (391 + 48 * g, 936, 44, 20)) << g;
        EXPECT_EQ (p.groupLabels[(size_t) g], Rect (391 + 48 * g, 956, 44, 14)) << g;
    }

    for (int n = 0; n < 10; ++n)
    {
        // The ten number buttons have the pitch of the thirteen group buttons and are centred
        // below them: three columns fewer shift the start by 1.5 * 48 = 72, from 391 to 463.
        EXPECT_EQ (p.numberButtons[(size_t) n], Rect (463 + 48 * n, 975, 44, 20)) << n;
        EXPECT_EQ (p.numberLabels[(size_t) n], Rect (463 + 48 * n, 995, 44, 14)) << n;
    }

    // TRACKING and CLEAR KNOBS leave every PROGRAM GROUP and PROGRAM NUMBER button clickable.
    for (const auto& tool : { p.tracking, p.clearKnobs })
    {
        for (const auto& button : p.groupButtons)
            EXPECT_FALSE (tool.intersects (button));

        for (const auto& button : p.numberButtons)
            EXPECT_FALSE (tool.intersects (button));
    }

    const auto flat = placeBottomBar ({ 0, 0, 800, 0 });
    EXPECT_EQ (flat.mixLed.getHeight(), 0);
    EXPECT_EQ (flat.bankName.getHeight(), 0);
}

TEST (SurfaceLayout, PanelsOverTheSurface)
{
    const auto layout = computeSurfaceLayout ({ 0, 0, 1280, 1024 });
    // The panel starts 12 below the top bar, at 124 + 12 = 136, and ends where the bottom bar
    // starts, at 884.
    EXPECT_EQ (programSelectionPanelBounds (layout), Rect (12, 136, 1256, 748));
    // The box is inset by 16 at the sides and 12 at the bottom: 884 - 12 - 132 = 740.
    EXPECT_EQ (programSelectionBoxBounds ({ 12, 136, 1256, 748 }), Rect (28, 740, 1224, 132));
    EXPECT_EQ (programSelectionBoxBounds ({ 0, 0, 20, 10 }), Rect (16, 12, 0, 0));

    // Centred on the surface: (1280 - 320) / 2 = 480 and (1024 - 188) / 2 = 418.
    EXPECT_EQ (creditsPanelBounds (1280, 1024), Rect (480, 418, 320, 188));
    EXPECT_EQ (creditsPanelBounds (340, 400).getWidth(), 308) << "w - 32 on a surface narrower than 352";
    EXPECT_EQ (creditsPanelBounds (10, 400).getWidth(), 0);
}

TEST (SurfaceLayout, TextureCoversTheAreaAroundItsCentre)
{
    // The image must leave no part of the area bare, and this comes before the wish to centre it.
    // With the centre at x 0 it would span -836 to 836 and miss the right side of a 1600-pixel
    // area, so it moves to 1600 - 1672 = -72.
    const juce::Point<int> texture { 1672, 941 };

    // Larger than the area: drawn at its own size, centred on the centre.
    EXPECT_EQ (textureCoveringRectangle (texture, { 0, 0, 300, 100 }, { 150, 50 }),
               juce::Rectangle<float> (150.0f - 836.0f, 50.0f - 470.5f, 1672.0f, 941.0f));

    // A centre near the left edge: the image is moved so it still covers the right edge.
    EXPECT_EQ (textureCoveringRectangle (texture, { 0, 0, 1600, 100 }, { 0, 50 }).getX(), 1600.0f - 1672.0f);

    // Taller than the image: scaled up until it covers.
    const auto tall = textureCoveringRectangle (texture, { 10, 20, 100, 1882 }, { 60, 961 });
    // 1882 / 941 = 2, so both sides double and the proportions stay. The image is then exactly as
    // high as the area, which runs from 20 to 1902.
    EXPECT_FLOAT_EQ (tall.getHeight(), 1882.0f);
    EXPECT_FLOAT_EQ (tall.getWidth(), 3344.0f);
    EXPECT_LE (tall.getY(), 20.0f);
    EXPECT_GE (tall.getBottom(), 1902.0f);

    // A texture without width cannot be scaled to cover anything, so the result is empty.
    EXPECT_TRUE (textureCoveringRectangle ({ 0, 10 }, { 0, 0, 10, 10 }, { 5, 5 }).isEmpty());
}
} // namespace
