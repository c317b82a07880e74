#include "editor/SurfaceLayout.h"

#include "device/Rounding.h"
#include "editor/DesignFit.h"

namespace
{
/** A rectangle whose negative width or height becomes 0. */
juce::Rectangle<int> nonNegative (int x, int y, int width, int height)
{
    return { x, y, juce::jmax (0, width), juce::jmax (0, height) };
}

juce::Rectangle<int> inset (juce::Rectangle<int> r, int dx, int dy)
{
    return nonNegative (r.getX() + dx, r.getY() + dy, r.getWidth() - 2 * dx, r.getHeight() - 2 * dy);
}

/** Lays a run of equal cells out from x within a width budget: each cell takes at most its
    width of what is left, and so does the gap after it. */
template <size_t count>
void placeRun (std::array<juce::Rectangle<int>, count>& cells, int x, int y, int budget, int cellWidth, int gap,
               int height)
{
    auto left = juce::jmax (0, budget);
    cellWidth = juce::jmax (0, cellWidth);

    for (auto& cell : cells)
    {
        const auto width = juce::jmin (left, cellWidth);
        cell = { x, y, width, height };
        left -= width;
        const auto step = juce::jmin (left, gap);
        left -= step;
        x += width + step;
    }
}
} // namespace

int scaleLength (int designLength, double scale) noexcept
{
    if (designLength <= 0)
        return 0;

    return juce::jmax (1, roundHalfAwayToInt (designLength * scale));
}

SurfaceLayout computeSurfaceLayout (juce::Rectangle<int> bounds, const SurfaceLayoutMetrics& metrics)
{
    SurfaceLayout layout;
    const auto fit = fitDesignRectangle (bounds, { metrics.designWidth, metrics.designHeight });
    layout.bounds = bounds;
    layout.fitted = fit.fitted;
    layout.scale = fit.scale;

    const auto s = [&layout] (int length) { return scaleLength (length, layout.scale); };

    const auto margin = s (metrics.outerMargin);
    const auto content = inset (layout.fitted, margin, margin);
    layout.content = content;

    layout.topBar = { content.getX(), content.getY(), content.getWidth(), juce::jmin (content.getHeight(), s (metrics.topBarHeight)) };
    auto rest = content.getHeight() - layout.topBar.getHeight();
    auto y = content.getY() + layout.topBar.getHeight();

    const auto gapBelowTopBar = juce::jmin (rest, s (metrics.verticalGap));
    rest -= gapBelowTopBar;
    y += gapBelowTopBar;

    const auto bottomHeight = juce::jmin (rest, s (metrics.bottomBarHeight));
    layout.bottomBar = { content.getX(), content.getBottom() - bottomHeight, content.getWidth(), bottomHeight };
    rest -= bottomHeight;
    rest -= juce::jmin (rest, s (metrics.verticalGap));

    const auto sidebarWidth = juce::jmin (content.getWidth(), s (metrics.sidebarWidth));
    layout.sidebar = { content.getX(), y, sidebarWidth, rest };

    const auto bodyWidth = content.getWidth() - sidebarWidth;
    const auto gapBesideSidebar = juce::jmin (bodyWidth, s (metrics.horizontalGap));
    layout.body = { content.getX() + sidebarWidth + gapBesideSidebar, y, bodyWidth - gapBesideSidebar, rest };

    layout.topBarInner = inset (layout.topBar, s (metrics.barInsetX), s (metrics.barInsetY));
    layout.bottomBarInner = inset (layout.bottomBar, s (metrics.barInsetX), s (metrics.barInsetY));
    layout.sidebarInner = inset (layout.sidebar, s (metrics.panelInset), s (metrics.panelInset));
    layout.bodyInner = inset (layout.body, s (metrics.panelInset), s (metrics.panelInset));
    return layout;
}

SidebarPanes splitSidebarPanes (juce::Rectangle<int> sidebarInner, double scale)
{
    SidebarPanes panes;
    const auto h = sidebarInner.getHeight();
    panes.gap = scaleLength (10, scale);
    const auto half = juce::jmax (0, (h - panes.gap) / 2);
    const auto topHeight = juce::jmin (h, half);

    panes.top = { sidebarInner.getX(), sidebarInner.getY(), sidebarInner.getWidth(), topHeight };
    panes.bottom = { sidebarInner.getX(), sidebarInner.getY() + topHeight + juce::jmin (h - topHeight, panes.gap),
                     sidebarInner.getWidth(), half };
    panes.stripY = sidebarInner.getY() + topHeight;
    return panes;
}

TopBarPlacement placeTopBar (juce::Rectangle<int> inner, double scale, juce::Point<int> logoImageSize, bool diagnosticMode)
{
    const auto s = [scale] (int length) { return scaleLength (length, scale); };
    const auto X = inner.getX(), Y = inner.getY(), W = inner.getWidth(), H = inner.getHeight();
    TopBarPlacement placement;

    auto logoWidth = 0;

    if (H > 0)
    {
        const auto aspect = logoImageSize.x > 0 && logoImageSize.y > 0
                                ? static_cast<double> (logoImageSize.x) / static_cast<double> (logoImageSize.y)
                                : 2.12;
        logoWidth = juce::jmin (W, juce::jmax (1, roundHalfAwayToInt (H * aspect)));
    }

    placement.logo = { X, Y, logoWidth, H };

    auto x = X + logoWidth + juce::jmin (W - logoWidth, s (16));
    auto remaining = juce::jmax (0, X + W - x);

    const auto h1 = juce::jmin (H, s (30));
    const auto gap = juce::jmin (H - h1, s (12));
    const auto h2 = juce::jmin (H - h1 - gap, s (34));
    const auto rowY = Y + h1 + gap;

    if (diagnosticMode)
    {
        const auto buttonWidth = juce::jmin (remaining, s (138));
        placement.layoutButton = { x + remaining - buttonWidth, rowY, buttonWidth, h2 };
        placement.lastNrpn = { x, Y, remaining, h1 };
        remaining -= buttonWidth + juce::jmin (remaining - buttonWidth, s (6));
    }

    placeRun (placement.menuButtons, x, rowY, remaining, (remaining - 4 * s (6)) / 5, s (6), h2);
    return placement;
}

PageBodyPlacement placePageBody (juce::Rectangle<int> inner, double scale)
{
    const auto s = [scale] (int length) { return scaleLength (length, scale); };
    const auto X = inner.getX(), Y = inner.getY(), W = inner.getWidth(), H = inner.getHeight();
    PageBodyPlacement placement;

    const auto tabHeight = juce::jmin (H, s (36));
    placeRun (placement.tabs, X, Y, W, (W - 5 * s (6)) / 6, s (6), tabHeight);

    const auto gap = juce::jmin (H - tabHeight, s (8));
    placement.viewport = { X, Y + tabHeight + gap, W, H - tabHeight - gap };
    return placement;
}

PageOverlayPlacement placePageOverlays (juce::Rectangle<int> viewport)
{
    PageOverlayPlacement placement;
    const auto bottom = viewport.getBottom();

    placement.envelopeTrigger = { viewport.getX(), viewport.getY(), viewport.getWidth(), 198 };

    const auto mixHeight = juce::jmin (viewport.getHeight(), 642);
    placement.mixSettings = { viewport.getX(), bottom - mixHeight, viewport.getWidth(), mixHeight };

    const auto constructionHeight = juce::jmax (320, 2 * viewport.getHeight() / 3);
    placement.construction = { viewport.getX(), bottom - constructionHeight, viewport.getWidth(), constructionHeight };
    return placement;
}

int modOverlayHeight (int destinationButtonCount) noexcept
{
    if (destinationButtonCount <= 5)
        return 268;

    return destinationButtonCount <= 10 ? 306 : 346;
}

BottomBarPlacement placeBottomBar (juce::Rectangle<int> inner)
{
    const auto X = inner.getX(), Y = inner.getY(), W = inner.getWidth(), H = inner.getHeight();
    BottomBarPlacement p;

    const auto r1 = juce::jmin (H, 30);
    const auto Y2 = Y + r1 + juce::jmin (H - r1, 12);
    const auto R2 = H - r1 - juce::jmin (H - r1, 12);
    const auto A = X + W / 2 - 371;

    p.bankName = { A - 219, Y, 108, r1 };
    p.expand = { A, Y, 112, r1 };
    p.programNumber = { A - 101, Y, 82, r1 };
    p.patchName = { A + 122, Y, 368, r1 };
    p.mixSettings = { p.patchName.getRight() + 8, Y, 124, r1 };
    p.sequencer = { p.mixSettings.getX() + 132, Y, 112, r1 };
    // TRACKING and CLEAR KNOBS sit right of the LED column: under SEQUENCER they would cover
    // PROGRAM GROUP 100 to 120 and PROGRAM NUMBER 9 and take their clicks.
    p.tracking = { A + 881, p.sequencer.getBottom() + 7, 112, 30 };
    p.clearKnobs = { p.tracking.getX(), p.tracking.getBottom() + 4, 112, 30 };

    p.bankLabel = { A - 219, Y2, 108, 20 };
    p.bankLeft = { A - 219, Y2 + 25, 50, 20 };
    p.bankRight = { A - 161, Y2 + 25, 50, 20 };
    p.numberEntryLabel = { A - 101, Y2, 82, 20 };
    p.programGroupLabel = { A, Y2, 112, 20 };
    p.programUp = { A - 86, Y2 + 25, 52, 20 };
    p.programDown = { A - 86, p.programUp.getBottom() + 5, 52, 20 };

    const auto ledHeight = juce::jmin (R2, 20);
    p.programLed = { A + 760, Y2, 20, ledHeight };
    p.programLedLabel = { A + 787, Y2, 83, ledHeight };
    const auto mixLedY = Y2 + ledHeight + juce::jmin (R2 - ledHeight, 14);
    const auto mixLedHeight = juce::jmin (juce::jmax (0, R2 - ledHeight - juce::jmin (R2 - ledHeight, 14)), 20);
    p.mixLed = { A + 760, mixLedY, 20, mixLedHeight };
    p.mixLedLabel = { A + 787, mixLedY, 83, mixLedHeight };

    placeRun (p.groupButtons, A + 122, Y2, 620, 44, 4, 20);

    for (size_t i = 0; i < p.groupButtons.size(); ++i)
        p.groupLabels[i] = p.groupButtons[i].withY (Y2 + 20).withHeight (14);

    const auto Y3 = Y2 + juce::jmin (R2, 34) + juce::jmin (R2 - juce::jmin (R2, 34), 5);
    p.programNumberLabel = { A, Y3, 112, 20 };
    placeRun (p.numberButtons, A + 194, Y3, 476, 44, 4, 20);

    for (size_t i = 0; i < p.numberButtons.size(); ++i)
        p.numberLabels[i] = p.numberButtons[i].withY (Y3 + 20).withHeight (14);

    return p;
}

juce::Rectangle<int> programSelectionPanelBounds (const SurfaceLayout& layout)
{
    const auto height = juce::jmax (360, layout.bottomBar.getY() - layout.topBar.getBottom() - 12);
    return { layout.bottomBar.getX(), layout.bottomBar.getY() - height, layout.bottomBar.getWidth(), height };
}

juce::Rectangle<int> programSelectionBoxBounds (juce::Rectangle<int> panel)
{
    const auto available = juce::jmax (0, panel.getHeight() - 24);
    const auto title = juce::jmin (36, available);
    const auto rest = available - title;
    const auto height = juce::jmin (132, rest);
    return nonNegative (panel.getX() + 16, panel.getY() + 12 + title + rest - height, panel.getWidth() - 32, height);
}

juce::Rectangle<int> creditsPanelBounds (int surfaceWidth, int surfaceHeight) noexcept
{
    const auto width = juce::jmax (0, juce::jmin (surfaceWidth - 32, 320));
    return { (surfaceWidth - width) / 2, (surfaceHeight - 188) / 2, width, 188 };
}

juce::Rectangle<float> textureCoveringRectangle (juce::Point<int> imageSize, juce::Rectangle<int> area, juce::Point<int> centre)
{
    if (imageSize.x < 1 || imageSize.y < 1)
        return {};

    const auto imageWidth = static_cast<float> (imageSize.x);
    const auto imageHeight = static_cast<float> (imageSize.y);
    const auto scale = juce::jmax (static_cast<float> (area.getHeight()) / imageHeight,
                                   static_cast<float> (area.getWidth()) / imageWidth, 1.0f);
    const auto drawnWidth = scale * imageWidth;
    const auto drawnHeight = scale * imageHeight;

    const auto place = [] (int start, int length, int centreOfArea, float drawn)
    {
        auto position = juce::jmin (static_cast<float> (start), static_cast<float> (centreOfArea) - drawn / 2.0f);

        if (static_cast<float> (start + length) > position + drawn)
            position = static_cast<float> (start + length) - drawn;

        return position;
    };

    return { place (area.getX(), area.getWidth(), centre.x, drawnWidth),
             place (area.getY(), area.getHeight(), centre.y, drawnHeight), drawnWidth, drawnHeight };
}
