/*
 * Drives the section header, the top bar's expansion panel and the sync progress overlay without a
 * window: sizes are set by hand, mouse and key handlers are called directly, and painting goes
 * into an image whose pixels are probed. Geometry is compared as exact rectangles, painted colours
 * with a small tolerance. The overlay tests also follow state from call to call, since a cancel, a
 * failure or a new progress value changes what the next call does.
 */
#include <gtest/gtest.h>

#include "SyntheticImages.h"
#include "widgets/SectionHeader.h"
#include "widgets/SyncProgressOverlay.h"
#include "widgets/TopBarExpansionPanel.h"

using namespace orvane::test;

namespace
{
// Builds a single click at (3, 3) without modifiers or dragging, with the component as both target
// and originator, so that mouseUp can be called without real input.
juce::MouseEvent mouseEventOn (juce::Component& component)
{
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { 3.0f, 3.0f }, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                             &component, &component, juce::Time::getCurrentTime(), { 3.0f, 3.0f },
                             juce::Time::getCurrentTime(), 1, false);
}
} // namespace

TEST (SectionHeader, PaintsItsColourAndOutlineWhenHighlighted)
{
    SectionHeader header ("FILTERS");
    header.setSize (200, 24);
    header.setHeaderColour (juce::Colour (0xff8d2c4d));

    const auto plain = paintToImage (header);
    EXPECT_TRUE (coloursNear (plain.getPixelAt (100, 2), juce::Colour (0xff8d2c4d), 1));
    EXPECT_EQ (plain.getPixelAt (100, 0).getAlpha(), 0) << "a one-pixel margin";

    header.setHighlighted (true);
    const auto highlighted = paintToImage (header);
    // The header colour has a green channel of 0x2c, so a value above 0x80 in the first row inside
    // the margin can come only from the outline.
    EXPECT_GT (highlighted.getPixelAt (100, 1).getGreen(), 0x80) << "white outline along the top";
    EXPECT_TRUE (header.isHighlighted());
}

TEST (SectionHeader, ClicksReachTheCallbackEvenWhenDisabled)
{
    SectionHeader header ("SYNC");
    int clicks = 0;
    // No callback is set yet, so this click must pass without calling an empty function; the count
    // of 1 below belongs to the second click.
    header.mouseUp (mouseEventOn (header));
    header.onClick = [&clicks] { ++clicks; };
    header.setEnabled (false);
    header.mouseUp (mouseEventOn (header));
    EXPECT_EQ (clicks, 1);
}

TEST (TopBarExpansionPanel, LaysOutTitleBodyAndCloseEvenWhenTiny)
{
    TopBarExpansionPanel panel;

    panel.setSize (600, 300);
    // The margins are 16 at the sides and 12 at the top: 600 - 16 - 64 = 520. The title spans 600
    // - 2 * 16 = 568 and so runs on beneath the button. The body starts at 48 and ends 12 above
    // the bottom, which leaves 240.
    EXPECT_EQ (panel.closeButton.getBounds(), juce::Rectangle<int> (520, 12, 64, 28));
    EXPECT_EQ (panel.titleLabel.getBounds(), juce::Rectangle<int> (16, 12, 568, 28));
    EXPECT_EQ (panel.bodyLabel.getBounds(), juce::Rectangle<int> (16, 48, 568, 240));

    panel.setSize (40, 30);
    // The margins leave 40 - 32 = 8 by 30 - 24 = 6, and the button shrinks to that. The body would
    // start at 48, below the panel's end, so its height stops at 0.
    EXPECT_EQ (panel.closeButton.getBounds(), juce::Rectangle<int> (16, 12, 8, 6));
    EXPECT_EQ (panel.bodyLabel.getHeight(), 0);
}

TEST (TopBarExpansionPanel, CloseHidesThenCallsBack)
{
    juce::Component parent;
    parent.setSize (800, 600);
    TopBarExpansionPanel panel;
    // addChildComponent leaves the panel hidden, so it is showMessage that has to make it visible.
    parent.addChildComponent (panel);

    // Starts as true, so the check below also fails if the callback is not run at all.
    bool wasVisibleInCallback = true;
    panel.setOnClose ([&] { wasVisibleInCallback = panel.isVisible(); });

    panel.showMessage ("HELP", "Body text");
    EXPECT_TRUE (panel.isVisible());
    EXPECT_EQ (panel.titleLabel.getText(), "HELP");
    EXPECT_EQ (panel.bodyLabel.getText(), "Body text");

    // Calling an empty std::function throws, so the test stops here if no handler is set.
    ASSERT_NE (panel.closeButton.onClick, nullptr);
    panel.closeButton.onClick();
    EXPECT_FALSE (panel.isVisible());
    EXPECT_FALSE (wasVisibleInCallback);

    panel.setPaintsTitle();
    EXPECT_FALSE (panel.titleLabel.isVisible());
}

TEST (TopBarExpansionPanel, BackgroundColourOrImage)
{
    TopBarExpansionPanel panel;
    panel.setSize (300, 200);
    panel.setBackgroundColour (juce::Colour (0xff204060));

    const auto plain = paintToImage (panel);
    EXPECT_TRUE (coloursNear (plain.getPixelAt (150, 150), juce::Colour (0xff204060), 2)) << describe (plain.getPixelAt (150, 150));

    // At 30 by 20 the image has the panel's 3:2 shape and needs a scale of ten to fill it; the
    // probe at (8, 190) lies close to a corner.
    juce::Image image (juce::Image::RGB, 30, 20, true);
    image.clear (image.getBounds(), juce::Colour (0xff40c040));
    panel.setImage (image);
    const auto withImage = paintToImage (panel);
    EXPECT_TRUE (coloursNear (withImage.getPixelAt (150, 150), juce::Colour (0xff40c040), 2));
    EXPECT_TRUE (coloursNear (withImage.getPixelAt (8, 190), juce::Colour (0xff40c040), 2)) << "covers the whole panel";
}

namespace
{
// The target starts transparent, so a pixel that is not drawn keeps alpha 0. A new cache for each
// call keeps one drawing from affecting the next.
juce::Image drawCovering (const juce::Image& source, juce::Rectangle<int> area, juce::Point<float> focus)
{
    juce::Image target (juce::Image::ARGB, 200, 100, true);
    juce::Graphics g (target);
    CoveringImageCache cache;
    drawImageCoveringArea (g, source, area, focus, cache);
    return target;
}
} // namespace

TEST (TopBarExpansionPanel, CoveringImageScalesUpButNeverDownAndLeavesNoEdgeUncovered)
{
    // Left half red, right half blue.
    juce::Image wide (juce::Image::ARGB, 400, 100, true);
    wide.clear ({ 0, 0, 200, 100 }, juce::Colours::red);
    wide.clear ({ 200, 0, 200, 100 }, juce::Colours::blue);

    // Larger than the area: drawn 1:1 with its centre on the focus point, pushed back so that
    // it still covers the area. Centred on the area's left edge, its right half shows.
    const auto leftFocus = drawCovering (wide, { 0, 0, 200, 100 }, { 0.0f, 50.0f });
    // Centred on x = 0, the 400 wide image spans -200 to 200, so the area shows source columns 200
    // to 400, the blue half.
    EXPECT_TRUE (coloursNear (leftFocus.getPixelAt (5, 50), juce::Colours::blue, 2));
    EXPECT_TRUE (coloursNear (leftFocus.getPixelAt (195, 50), juce::Colours::blue, 2));

    // Centred far to the right: pushed back left until its left edge meets the area's.
    const auto rightFocus = drawCovering (wide, { 0, 0, 200, 100 }, { 500.0f, 50.0f });
    EXPECT_TRUE (coloursNear (rightFocus.getPixelAt (5, 50), juce::Colours::red, 2));
    EXPECT_TRUE (coloursNear (rightFocus.getPixelAt (195, 50), juce::Colours::red, 2));

    const auto centred = drawCovering (wide, { 0, 0, 200, 100 }, { 100.0f, 50.0f });
    // Centred on x = 100 the image spans -100 to 300, which puts the seam between the halves at
    // 100, between the two probes.
    EXPECT_TRUE (coloursNear (centred.getPixelAt (95, 50), juce::Colours::red, 2));
    EXPECT_TRUE (coloursNear (centred.getPixelAt (105, 50), juce::Colours::blue, 2));

    // Smaller than the area: scaled up to cover it.
    juce::Image small (juce::Image::ARGB, 10, 10, true);
    small.clear (small.getBounds(), juce::Colours::green);
    // The width decides the scale: 200 / 10 = 20, while the height needs only 10. The probes sit
    // near opposite corners to catch an uncovered edge.
    const auto scaled = drawCovering (small, { 0, 0, 200, 100 }, { 100.0f, 50.0f });
    EXPECT_TRUE (coloursNear (scaled.getPixelAt (1, 1), juce::Colours::green, 2));
    EXPECT_TRUE (coloursNear (scaled.getPixelAt (198, 98), juce::Colours::green, 2));

    // A null image draws nothing and leaves the target transparent.
    const auto nothing = drawCovering (juce::Image(), { 0, 0, 200, 100 }, { 100.0f, 50.0f });
    EXPECT_EQ (nothing.getPixelAt (100, 50).getAlpha(), 0);
}

TEST (SyncProgressOverlay, TitleFallbackAndProgressClamps)
{
    SyncProgressOverlay overlay;
    EXPECT_EQ (overlay.getTitle(), "Syncing A6");
    EXPECT_EQ (overlay.getMessage(), "Starting sync...");
    EXPECT_FALSE (overlay.isVisible());
    EXPECT_FALSE (overlay.cancelButton.isVisible());

    // A blank title is trimmed to nothing and replaced by a fallback that differs from the initial
    // title.
    overlay.setTitle ("    ");
    EXPECT_EQ (overlay.getTitle(), "A6 Progress");
    overlay.setTitle ("  Sending Bank to A6  ");
    EXPECT_EQ (overlay.getTitle(), "Sending Bank to A6");

    overlay.setSize (1280, 1024);
    // Only the corner of the moved rectangle is used. At this size the panel starts at (425, 406),
    // so the bar starts at (449, 466).
    const auto bar = overlay.getPanelBounds().translated (24, 20 + 28 + 12);
    // Sets the progress before painting, so the getProgress checks that follow a call see the
    // clamped value of that same call.
    const auto barFill = [&] (double fraction)
    {
        overlay.setProgress (fraction, "Program 12 of 128");
        return paintToImage (overlay);
    };

    const auto full = barFill (1.7);
    EXPECT_EQ (overlay.getProgress(), 1.0);
    EXPECT_TRUE (coloursNear (full.getPixelAt (bar.getX() + 370, bar.getY() + 12), juce::Colour (0xffc9d900), 2));

    const auto empty = barFill (-0.2);
    EXPECT_EQ (overlay.getProgress(), 0.0);
    EXPECT_TRUE (coloursNear (empty.getPixelAt (bar.getX() + 10, bar.getY() + 12), juce::Colour (0xff0f0f0f), 2));

    const auto half = barFill (0.5);
    // At one half the fill has to end between 180 and 200 pixels from the bar's left edge.
    EXPECT_TRUE (coloursNear (half.getPixelAt (bar.getX() + 180, bar.getY() + 12), juce::Colour (0xffc9d900), 2));
    EXPECT_TRUE (coloursNear (half.getPixelAt (bar.getX() + 200, bar.getY() + 12), juce::Colour (0xff0f0f0f), 2));

    // NaN fails every ordered comparison, so a plain clamp can let it through; it has to come out
    // as 0.
    overlay.setProgress (std::numeric_limits<double>::quiet_NaN(), "?");
    EXPECT_EQ (overlay.getProgress(), 0.0);

    // A job that ended without what it was for draws no bar, neither fill nor track; the
    // next progress shows it again.
    overlay.setProgress (0.72, "Program 92 of 128");
    overlay.setFailure ("No A6 MIDI output is open.");
    EXPECT_FALSE (overlay.isProgressShown());
    EXPECT_EQ (overlay.getMessage(), "No A6 MIDI output is open.");
    const auto failed = paintToImage (overlay);
    const auto panel = overlay.getPanelBounds();
    auto barPixels = 0;

    // Scans the whole panel for the fill and the track colour, so a bar drawn at another place
    // would be counted too.
    for (int y = panel.getY(); y < panel.getBottom(); ++y)
        for (int x = panel.getX(); x < panel.getRight(); ++x)
            if (const auto c = failed.getPixelAt (x, y); coloursNear (c, juce::Colour (0xffc9d900), 2) || coloursNear (c, juce::Colour (0xff0f0f0f), 2))
                ++barPixels;

    EXPECT_EQ (barPixels, 0);

    EXPECT_TRUE (coloursNear (barFill (0.5).getPixelAt (bar.getX() + 180, bar.getY() + 12), juce::Colour (0xffc9d900), 2));
    EXPECT_TRUE (overlay.isProgressShown());
}

TEST (SyncProgressOverlay, PanelAndCancelGeometry)
{
    SyncProgressOverlay overlay;
    overlay.setSize (1280, 1024);
    overlay.setCancelEnabled (true);
    // The panel is centred: (1280 - 430) / 2 = 425 and (1024 - 212) / 2 = 406. The button is
    // centred in it, 425 + (430 - 110) / 2 = 585, and ends 18 above its bottom.
    EXPECT_EQ (overlay.getPanelBounds(), juce::Rectangle<int> (425, 406, 430, 212));
    EXPECT_EQ (overlay.cancelButton.getBounds(), juce::Rectangle<int> (585, 568, 110, 32));

    overlay.setSize (400, 300);
    // (400 - 430) / 2 = -15: the panel hangs over both sides of a narrower overlay.
    EXPECT_EQ (overlay.getPanelBounds().getX(), -15) << "the panel keeps its size";
    EXPECT_EQ (overlay.getPanelBounds().getWidth(), 430);
}

TEST (SyncProgressOverlay, CancelAndEscapeDeliverExactlyOneCallback)
{
    struct Case
    {
        const char* name;
        bool cancelEnabled;
        juce::KeyPress key;
        bool expectConsumed;
        int expectedCallbacks;
    };

    const auto escape = [] (juce::ModifierKeys mods = {}) { return juce::KeyPress (juce::KeyPress::escapeKey, mods, 0); };

    // Only a plain Escape with CANCEL showing is consumed; the other keys return false, which
    // leaves them for other handlers.
    const Case cases[] {
        { "Escape", true, escape(), true, 1 },
        { "Escape with Ctrl", true, escape (juce::ModifierKeys::ctrlModifier), false, 0 },
        { "Escape with Shift", true, escape (juce::ModifierKeys::shiftModifier), false, 0 },
        { "Escape with Alt", true, escape (juce::ModifierKeys::altModifier), false, 0 },
        { "Escape while CANCEL is hidden", false, escape(), false, 0 },
        { "Return", true, juce::KeyPress (juce::KeyPress::returnKey), false, 0 },
    };

    for (const auto& c : cases)
    {
        // A fresh overlay for each case, because a cancel disables the button and would carry
        // over.
        SyncProgressOverlay overlay;
        int callbacks = 0;
        overlay.setOnCancel ([&callbacks] { ++callbacks; });
        overlay.setCancelEnabled (c.cancelEnabled);

        EXPECT_EQ (overlay.keyPressed (c.key), c.expectConsumed) << c.name;
        EXPECT_EQ (callbacks, c.expectedCallbacks) << c.name;
    }

    // After one cancel the button is disabled: a second press or Escape is swallowed quietly.
    SyncProgressOverlay overlay;
    int callbacks = 0;
    overlay.setOnCancel ([&callbacks] { ++callbacks; });
    overlay.setCancelEnabled (true);

    // The first call disables the button and runs the callback; the second finds it disabled and
    // does nothing. Escape is still consumed afterwards, because the button remains visible.
    overlay.cancelPressed();
    overlay.cancelPressed();
    EXPECT_TRUE (overlay.keyPressed (escape())) << "visible but disabled: consumed";
    EXPECT_EQ (callbacks, 1);
    EXPECT_FALSE (overlay.cancelButton.isEnabled());

    overlay.setCancelEnabled (true);
    EXPECT_TRUE (overlay.keyPressed (escape()));
    EXPECT_EQ (callbacks, 2) << "the owner enabled it again";

    // A disabled parent counts as disabled.
    juce::Component parent;
    parent.addAndMakeVisible (overlay);
    overlay.setCancelEnabled (true);
    // The button itself was just enabled, but juce::Component::isEnabled also takes in the
    // parents, so the cancel is ignored and the count stays at 2.
    parent.setEnabled (false);
    overlay.cancelPressed();
    EXPECT_EQ (callbacks, 2);
}
