#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** The constant design metrics of the editor surface, in design pixels. */
struct SurfaceLayoutMetrics
{
    int designWidth = 1280;
    int designHeight = 1024;
    int outerMargin = 12;
    int topBarHeight = 112;
    int bottomBarHeight = 128;
    int verticalGap = 10;
    int sidebarWidth = 300;
    int horizontalGap = 10;
    int barInsetX = 12;
    int barInsetY = 10;
    int panelInset = 12;
};

/** The surface's one arrangement: top bar, bottom bar, and between them the sidebar on the
    left and the page body on the right. */
struct SurfaceLayout
{
    juce::Rectangle<int> bounds;
    juce::Rectangle<int> fitted;
    juce::Rectangle<int> content;
    juce::Rectangle<int> topBar;
    juce::Rectangle<int> bottomBar;
    juce::Rectangle<int> sidebar;
    juce::Rectangle<int> body;
    juce::Rectangle<int> topBarInner;
    juce::Rectangle<int> bottomBarInner;
    juce::Rectangle<int> sidebarInner;
    juce::Rectangle<int> bodyInner;
    double scale = 1.0;
};

/** A design length at a scale: 0 for lengths of 0 or less, otherwise at least 1, rounded
    half away from zero. */
int scaleLength (int designLength, double scale) noexcept;

/** The rectangles of the surface for any bounds; too small bounds give empty rectangles,
    never negative sizes. */
SurfaceLayout computeSurfaceLayout (juce::Rectangle<int> bounds, const SurfaceLayoutMetrics& metrics = {});

/** The two sidebar panes and the strip between them. */
struct SidebarPanes
{
    juce::Rectangle<int> top;
    juce::Rectangle<int> bottom;
    int stripY = 0;
    int gap = 0;
};

SidebarPanes splitSidebarPanes (juce::Rectangle<int> sidebarInner, double scale);

/** Where the top bar's widgets go in the top bar's inner rectangle. The LAYOUT button and
    the "Last NRPN" label are empty outside diagnostic mode. */
struct TopBarPlacement
{
    juce::Rectangle<int> logo;
    juce::Rectangle<int> lastNrpn;
    juce::Rectangle<int> layoutButton;
    std::array<juce::Rectangle<int>, 5> menuButtons;
};

/** logoImageSize is the size of the logo image shown; an empty or invalid one gives the logo
    the aspect 2.12. */
TopBarPlacement placeTopBar (juce::Rectangle<int> topBarInner, double scale, juce::Point<int> logoImageSize,
                             bool diagnosticMode);

/** The page tabs and the page viewport in the body's inner rectangle. */
struct PageBodyPlacement
{
    std::array<juce::Rectangle<int>, 6> tabs;
    juce::Rectangle<int> viewport;
};

PageBodyPlacement placePageBody (juce::Rectangle<int> bodyInner, double scale);

/** The overlays that rise from the bottom of the page viewport. */
struct PageOverlayPlacement
{
    juce::Rectangle<int> envelopeTrigger;   ///< both trigger overlays
    juce::Rectangle<int> mixSettings;
    juce::Rectangle<int> construction;      ///< SEQUENCER, TRACKING and CROUTES
};

PageOverlayPlacement placePageOverlays (juce::Rectangle<int> viewport);

/** Height of the MODS overlay for the number of destination buttons it shows. */
int modOverlayHeight (int destinationButtonCount) noexcept;

/** The fixed place of the CROUTES button (PERFORMANCE page only). */
inline const juce::Rectangle<int> croutesButtonBounds { 672, 743, 92, 24 };

/** Where the bottom bar's widgets go in the bottom bar's inner rectangle (design pixels,
    not scaled). */
struct BottomBarPlacement
{
    juce::Rectangle<int> bankName, expand, programNumber, patchName, mixSettings, sequencer, tracking, clearKnobs;
    juce::Rectangle<int> bankLabel, bankLeft, bankRight, numberEntryLabel, programGroupLabel, programUp, programDown;
    juce::Rectangle<int> programLed, programLedLabel, mixLed, mixLedLabel;
    juce::Rectangle<int> programNumberLabel;
    std::array<juce::Rectangle<int>, 13> groupButtons, groupLabels;
    std::array<juce::Rectangle<int>, 10> numberButtons, numberLabels;
};

BottomBarPlacement placeBottomBar (juce::Rectangle<int> bottomBarInner);

/** The Program Selection panel: from the bottom bar up to 12 pixels under the top bar, at
    least 360 high. */
juce::Rectangle<int> programSelectionPanelBounds (const SurfaceLayout& layout);

/** The dark box painted under the lower part of the Program Selection panel. */
juce::Rectangle<int> programSelectionBoxBounds (juce::Rectangle<int> panelBounds);

/** The centred credits panel on a surface of this size. */
juce::Rectangle<int> creditsPanelBounds (int surfaceWidth, int surfaceHeight) noexcept;

/** The rectangle an image of this size is stretched into so that it covers area, never
    smaller than its own size, centred on centre as far as covering allows. Empty for an image
    smaller than 1 pixel. */
juce::Rectangle<float> textureCoveringRectangle (juce::Point<int> imageSize, juce::Rectangle<int> area,
                                                 juce::Point<int> centre);
