// Renders a test page of the LCD widgets to PNG so that a person can look at them.
// Set ORVANE_SNAPSHOT_DIR to a folder to keep the images; without it the page is still
// rendered and checked, but nothing is written.
#include <gtest/gtest.h>

#include "editor/ComponentPropertyKeys.h"
#include "widgets/A6LcdLabel.h"
#include "widgets/A6NormalizedHeaderLabel.h"
#include "widgets/A6PanelBadgeLabel.h"
#include "widgets/A6SettingsLcdTextDisplay.h"
#include "widgets/LcdColourPalette.h"
#include "widgets/LcdPaletteStyling.h"

#include <functional>
#include <memory>
#include <vector>

namespace
{
/** Every glyph of one font variant, in rows of 32 characters. */
class GlyphChart final : public juce::Component
{
public:
    GlyphChart (LcdFontVariant v, juce::Colour lit) : variant (v), litColour (lit) {}

    void paint (juce::Graphics& g) override
    {
        // Both charts share these settings and differ only in the font variant. The unlit grid
        // uses the lit colour at alpha 20 of 255, so it stays faint beside the lit dots.
        LcdTextStyle style;
        style.justification = juce::Justification::topLeft;
        style.litColour = litColour;
        style.unlitColour = litColour.withAlpha (juce::uint8 { 20 });
        style.fontVariant = variant;
        style.drawUnlitGrid = true;
        style.forcedPixelSize = 2.0f;

        // The rows start at 0x20, 0x40 and 0x60. The jmin stops the last one before 0x7f (DEL), so
        // it holds 31 characters, 0x60 to 0x7e, instead of 32.
        for (int row = 0; row < 3; ++row)
        {
            juce::String line;

            for (int code = 0x20 + row * 32; code < juce::jmin (0x7f, 0x20 + (row + 1) * 32); ++code)
                line += juce::String::charToString (static_cast<juce::juce_wchar> (code));

            // Rows lie 32 px apart and are 30 px high, so three of them fill the 96 px that the
            // page gives a chart.
            drawLcdText (g, line, { 0, row * 32, getWidth(), 30 }, style);
        }
    }

private:
    LcdFontVariant variant;
    juce::Colour litColour;
};

/** The page: LCD labels in the three schemes, badges, headers, the settings display's
    layouts and both glyph tables. */
class LcdWidgetPage final : public juce::Component
{
public:
    LcdWidgetPage()
    {
        // The test asserts this size and counts pixels in fixed areas of the page, so moving a
        // widget it looks at means moving that area too.
        setSize (1280, 900);

        addHeader ("lcd labels: yellow, blue, black", { 20, 10, 600, 24 });

        for (int scheme = 1; scheme <= 3; ++scheme)
        {
            // The scheme has to be set before the row's labels are built. Scheme 1 is back before
            // the page is painted, yet the test expects white dots in the third row, so a label
            // must keep the colours it was given here.
            setLcdColourScheme (scheme);
            // Schemes 1, 2 and 3 land at y 44, 92 and 140. The test samples 3 px inside the first
            // and third rows, at 47 and 143.
            const int y = 44 + (scheme - 1) * 48;

            addLcd ("A6 ANDROMEDA 0123456789", { 20, y, 300, 38 }, true, LcdFontVariant::original, true);
            addLcd ("PROG 1=2 $ @ ; ] NORMAL", { 330, y, 300, 38 }, true, LcdFontVariant::normalized, true);
            addLcd ("INACTIVE", { 640, y, 150, 38 }, true, LcdFontVariant::original, false);
            addLcd ("COMPUTER FONT", { 800, y, 180, 38 }, false, LcdFontVariant::original, true);

            auto& disabled = addLcd ("DISABLED", { 990, y, 130, 38 }, true, LcdFontVariant::original, true);
            disabled.setEnabled (false);

            auto& valueBox = addLcd ("-63", { 1130, y, 70, 38 }, true, LcdFontVariant::normalized, true);
            // This runs after addLcd has applied the ordinary palette, so the value box palette
            // has the last word on this label.
            applyValueBoxPalette (valueBox, true);
        }

        // The scheme is shared state and the loop leaves it at 3. Without this line the displays
        // below, and later tests in the same process, would start from the black scheme.
        setLcdColourScheme (1);

        addHeader ("badges", { 20, 194, 300, 22 });
        addBadge ("CLEAR ALL TAGS", { 20, 222, 130, 22 }, juce::Colour (0xff17457d), true);
        addBadge ("PROGRAM GROUP", { 160, 222, 130, 22 }, juce::Colour (0xff8d2c4d), true);
        addBadge ("DISABLED", { 300, 222, 100, 22 }, juce::Colour (0xff17457d), false);

        addHeader ("settings lcd text display", { 20, 256, 600, 22 });

        auto& details = addDisplay ({ 20, 284, 300, 250 });
        details.enableNameValueLayout();
        details.setDiagnosticLines (false);
        details.setDisplayText ("NAME:\nOSC 1 SEMITONE\nVALUE:\n+12 SEMITONES\nRAW VALUE: 2060\n"
                                "ID: osc1.semitone\nCOPY/PASTE: 2060\n"
                                "Transposes oscillator 1 in semitone steps over five octaves.");

        auto& help = addDisplay ({ 330, 284, 300, 250 });
        help.enableParameterHelpLayout();
        help.setLcdFontVariant (LcdFontVariant::normalized);
        help.setDisplayText ("PARAMETER NAME:\nFILTER CUTOFF\nDESCRIPTION:\n"
                             "Sets the corner frequency of the 2-pole and 4-pole filters.\n"
                             "TIPS:\nTurn it down slowly while a chord holds to hear the sweep.");

        auto& detailsPage = addDisplay ({ 640, 284, 300, 250 });
        detailsPage.enableDetailsLayout();
        detailsPage.setTextInsets (10, 8);
        // The text starts with a blank line and ends with two, so the picture also shows how the
        // details layout treats empty lines at its edges.
        detailsPage.setDisplayText ("\nDETAILS:\nThe A6 keeps 16 voices. Each voice has two oscillators, "
                                    "a sub oscillator, two filters and seven envelopes.\n\n"
                                    "Changes are sent over NRPN as you turn a knob.\n\n");

        auto& notes = addDisplay ({ 950, 284, 300, 120 });
        notes.setTextStyle (13.0f, juce::Justification::topLeft, 6);
        notes.setDisplayText ("ON THE PANEL TAB: set MIDI OUT to the A6's input and MIDI IN to its output, "
                              "then press START SYNC.");

        auto& single = addDisplay ({ 950, 414, 300, 30 });
        single.setTextStyle (13.0f, juce::Justification::centredLeft, 1);
        single.setUseLcdFont (true);
        single.setDisplayText ("ON THE MIDI TAB:");

        addHeader ("glyphs: original", { 20, 548, 600, 22 });
        // The test counts bright pixels in exactly this rectangle, and in the one of the second
        // chart below.
        addChart (LcdFontVariant::original, { 20, 576, 1240, 96 });
        addHeader ("glyphs: normalized", { 20, 680, 600, 22 });
        addChart (LcdFontVariant::normalized, { 20, 708, 1240, 96 });
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colour (0xff17457d));
    }

private:
    // Builds one label and returns it so that the caller can change it further, as the disabled
    // label and the value box do. The reference stays valid as long as the page lives.
    A6LcdLabel& addLcd (const juce::String& text, juce::Rectangle<int> bounds, bool lcdFont, LcdFontVariant variant, bool active)
    {
        auto& label = own (std::make_unique<A6LcdLabel>(), bounds);
        label.setText (text, juce::dontSendNotification);
        label.setUseLcdFont (lcdFont);
        label.setLcdFontVariant (variant);
        applyLcdPalette (label, active);
        return label;
    }

    void addHeader (const juce::String& text, juce::Rectangle<int> bounds)
    {
        auto& label = own (std::make_unique<A6NormalizedHeaderLabel>(), bounds);
        label.setText (text, juce::dontSendNotification);
        label.setJustificationType (juce::Justification::centredLeft);
        label.setColour (juce::Label::textColourId, juce::Colours::white);
    }

    void addBadge (const juce::String& text, juce::Rectangle<int> bounds, juce::Colour colour, bool enabled)
    {
        auto& badge = own (std::make_unique<A6PanelBadgeLabel>(), bounds);
        badge.setText (text, juce::dontSendNotification);
        badge.setBadgeColour (colour);
        badge.setDefaultTextVerticalShift (-1);
        badge.setOnClick ([] {});
        badge.setEnabled (enabled);
    }

    A6SettingsLcdTextDisplay& addDisplay (juce::Rectangle<int> bounds)
    {
        return own (std::make_unique<A6SettingsLcdTextDisplay>(), bounds);
    }

    void addChart (LcdFontVariant variant, juce::Rectangle<int> bounds)
    {
        own (std::make_unique<GlyphChart> (variant, juce::Colour (0xffe8f6e0)), bounds);
    }

    // Hands the widget to the page. addAndMakeVisible takes a plain reference and no ownership, so
    // the vector is what keeps the widget alive.
    template <typename Widget>
    Widget& own (std::unique_ptr<Widget> widget, juce::Rectangle<int> bounds)
    {
        // The reference is taken before the move empties the pointer. It stays good afterwards,
        // because moving a unique_ptr or growing the vector does not move the widget itself.
        auto& ref = *widget;
        ref.setBounds (bounds);
        addAndMakeVisible (ref);
        widgets.push_back (std::move (widget));
        return ref;
    }

    // Owns the children. As a member it is destroyed before the Component base, so the widgets can
    // still detach themselves from a living parent.
    std::vector<std::unique_ptr<juce::Component>> widgets;
};

// The ASSERT macros need a void function and return from this one only. A failed write marks the
// test as failed, but the caller carries on.
void writeSnapshot (const juce::Image& image, const juce::String& fileName)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("ORVANE_SNAPSHOT_DIR", {});

    if (folder.isEmpty())
        return;

    const juce::File directory (folder);
    ASSERT_TRUE (directory.createDirectory().wasOk());

    const auto file = directory.getChildFile (fileName);
    // A juce::FileOutputStream opens an existing file at its end. Without the delete, a second run
    // would append its PNG to the old one.
    file.deleteFile();
    juce::FileOutputStream stream (file);
    ASSERT_TRUE (stream.openedOk());
    juce::PNGImageFormat png;
    ASSERT_TRUE (png.writeImageToStream (image, stream));
}

// Counts the pixels of the area that satisfy the predicate. The right and bottom edges are
// exclusive, so an area of 292 by 32 looks at 9344 pixels.
int countPixels (const juce::Image& image, juce::Rectangle<int> area, const std::function<bool (juce::Colour)>& matches)
{
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (matches (image.getPixelAt (x, y)))
                ++count;

    return count;
}

// Brightness is the largest colour channel. The page background 0x17457d has 0x7d / 255, about
// 0.49, and so counts neither as dark nor as bright.
bool isDark (juce::Colour c)   { return c.getBrightness() < 0.3f; }
// The saturation limit keeps a strongly coloured screen from passing as white. The chart colour
// 0xe8f6e0 passes, with a brightness of about 0.96 and a saturation of about 0.09.
bool isBright (juce::Colour c) { return c.getBrightness() > 0.8f && c.getSaturation() < 0.2f; }
} // namespace

TEST (LcdWidgetSnapshot, RendersTheLcdWidgetPage)
{
    for (bool realistic : { true, false })
    {
        // Set before the page is built, so that construction and painting both see the same mode.
        realisticLcdScreen = realistic;

        LcdWidgetPage page;
        // At scale 1.0 one image pixel is one page unit, so the areas below can be written in the
        // page's own coordinates.
        const auto image = page.createComponentSnapshot (page.getLocalBounds(), true, 1.0f);
        ASSERT_EQ (image.getWidth(), 1280);
        ASSERT_EQ (image.getHeight(), 900);

        // The yellow label shows dark dots on its yellow screen, the black one white dots.
        EXPECT_GT (countPixels (image, { 24, 47, 292, 32 }, isDark), 100);
        EXPECT_GT (countPixels (image, { 24, 143, 292, 32 }, isBright), 100);
        // Both glyph charts light dots.
        EXPECT_GT (countPixels (image, { 20, 576, 1240, 96 }, isBright), 1000);
        // A chart area has 119040 pixels, so this limit proves that glyphs were lit, not that
        // their shapes are right. The shapes are left to the person looking at the image.
        EXPECT_GT (countPixels (image, { 20, 708, 1240, 96 }, isBright), 1000);

        // The two modes get different names, so the second pass does not overwrite the first
        // picture.
        writeSnapshot (image, realistic ? "lcd-widgets-realistic.png" : "lcd-widgets-flat.png");
    }

    // The flag is global and the last pass left it false. Tests that run later in the same process
    // start from true again.
    realisticLcdScreen = true;
}
