/*
 * Draws LCD text, panels and label widgets into in-memory images and checks the pixels, along with
 * the areas, styles and stored properties that steer the drawing. A typical test sets the screen
 * flag or a widget's state, paints through blankImage or render, then compares whole images or
 * searches an area for one exact colour. The screen flag and the colour schemes are global, so the
 * fixture restores them after each test. Several checks exist only to show that something was
 * drawn, since two blank images would also compare equal.
 */
#include <gtest/gtest.h>

#include "editor/ComponentPropertyKeys.h"
#include "support/TestEnvironment.h"
#include "widgets/A6LcdLabel.h"
#include "widgets/A6NormalizedHeaderLabel.h"
#include "widgets/A6PanelBadgeLabel.h"
#include "widgets/A6SettingsLcdTextDisplay.h"
#include "widgets/LcdColourPalette.h"
#include "widgets/LcdPaletteStyling.h"

#include <set>

namespace
{
/** Keeps the program-wide screen flag and palettes as the test found them. */
class LcdPainting : public ::testing::Test
{
protected:
    // Runs even when an ASSERT ends a test body early, so a flag left at false cannot reach the
    // next test. It writes fixed values rather than saved ones: the colour checks here count on
    // scheme 1 as their starting point.
    void TearDown() override
    {
        realisticLcdScreen = true;
        setLcdColourScheme (1);
    }
};

juce::Image blankImage (int width, int height)
{
    // The last argument clears the image. Pixels that nothing paints then read as transparent
    // black, which allTransparent and the per-pixel checks depend on.
    return juce::Image (juce::Image::ARGB, width, height, true);
}

// The component needs its bounds set first, because its size becomes the image size. No window is
// needed: paintEntireComponent draws the component and its children straight into the image, and
// the true makes it ignore the component's own alpha level.
juce::Image render (juce::Component& component)
{
    auto image = blankImage (component.getWidth(), component.getHeight());
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
    return image;
}

bool sameImages (const juce::Image& a, const juce::Image& b)
{
    // Images of different size count as different, and the loops below can then use one pair of
    // bounds for both.
    if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight())
        return false;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

// Matches the whole ARGB value, so an anti-aliased pixel that is only partly the colour does not
// count. Right and bottom are exclusive: { 5, 0, 7, 14 } searches columns 5 to 11 and rows 0 to
// 13.
bool anyPixelMatches (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour)
{
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y) == colour)
                return true;

    return false;
}

bool allTransparent (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() != 0)
                return false;

    return true;
}

// Fixing the dot size takes fitting out of the result, and topLeft puts the first dot column at
// the area's left edge, so tests can work out pixel positions by hand. Opaque red and blue are
// easy to find exactly. The unlit grid is left at its default, and the glyph test relies on that
// drawing nothing.
LcdTextStyle forcedStyle (float dotSize, LcdFontVariant variant)
{
    LcdTextStyle style;
    style.justification = juce::Justification::topLeft;
    style.litColour = juce::Colours::red;
    style.unlitColour = juce::Colours::blue;
    style.fontVariant = variant;
    style.forcedPixelSize = dotSize;
    return style;
}
} // namespace

// Rebuilds the expected picture from the font table and compares all pixels, so a missing dot and
// a stray one both fail.
TEST_F (LcdPainting, GlyphDotsLandOnTheirSquares)
{
    // Q has no offsets; i and the comma sit one column right and one or nine rows down.
    const juce::String text ("Qi,");
    auto image = blankImage (60, 40);
    {
        // The inner scope ends the Graphics object before the image is read.
        juce::Graphics g (image);
        drawLcdText (g, text, { 3, 4, 57, 30 }, forcedStyle (2.0f, LcdFontVariant::normalized));
    }

    std::set<std::pair<int, int>> litPixels;
    // Counts dot columns, not pixels; the factor 2 for the dot size comes in only when a dot is
    // turned into pixels.
    int pen = 0;

    for (auto character : toLcdAscii (text))
    {
        const auto& glyph = LcdBitmapFont::findGlyph (static_cast<juce::uint8> (character), LcdFontVariant::normalized);

        // Each lit cell becomes a 2 x 2 block, offset by the text area's origin 3, 4. The comma
        // sits nine rows down, so its top row lands on y = 4 + 9 * 2 = 22 and 23; the i sits one
        // row down and starts at y = 6.
        for (int r = 0; r < glyph.height; ++r)
            for (int c = 0; c < glyph.width; ++c)
                if (glyph.isLit (r, c))
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx)
                            litPixels.insert ({ 3 + (pen + glyph.xOffset + c) * 2 + dx, 4 + (glyph.yOffset + r) * 2 + dy });

        // Moves by the advance rather than the glyph width, because the two can differ and the
        // next character starts after the advance.
        pen += glyph.advance;
    }

    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
        {
            const bool lit = litPixels.count ({ x, y }) > 0;
            // ASSERT stops at the first wrong pixel; EXPECT could print up to 60 * 40 = 2400
            // failures for a single shifted glyph.
            ASSERT_EQ (image.getPixelAt (x, y), lit ? juce::Colours::red : juce::Colours::transparentBlack)
                << "pixel " << x << ", " << y;
        }
}

TEST_F (LcdPainting, UnlitGridCoversTheTextColumnsOnly)
{
    auto style = forcedStyle (1.0f, LcdFontVariant::normalized);
    style.drawUnlitGrid = true;

    auto image = blankImage (40, 20);
    {
        juce::Graphics g (image);
        drawLcdText (g, "a|~", { 0, 0, 40, 20 }, style);  // 21 columns
    }

    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
        {
            // With one pixel per dot, 21 columns and 14 rows fill x 0 to 20 and y 0 to 13. The
            // text area spans the whole image, so the 19 columns and 6 rows left over show that
            // the grid follows the text and not the area.
            const bool inGrid = x < 21 && y < 14;
            EXPECT_EQ (image.getPixelAt (x, y).getAlpha() != 0, inGrid) << x << ", " << y;

            // The first 7 columns belong to the a. From there on, the bar and tilde still take up
            // columns and get grid dots, but no lit ones.
            if (x >= 7)
            {
                EXPECT_NE (image.getPixelAt (x, y), juce::Colours::red) << "the bar and tilde light nothing";
            }
        }

    // Without this check, a text with no lit dots at all would pass the loop above.
    EXPECT_TRUE (anyPixelMatches (image, { 0, 0, 7, 14 }, juce::Colours::red));
}

TEST_F (LcdPainting, OriginalDisplayShowsNoEqualsSign)
{
    // Both variants draw the same text; only the original one is expected to leave the middle cell
    // dark.
    for (auto variant : { LcdFontVariant::original, LcdFontVariant::normalized })
    {
        auto image = blankImage (30, 20);
        {
            juce::Graphics g (image);
            drawLcdText (g, "1=2", { 0, 0, 30, 20 }, forcedStyle (1.0f, variant));
        }

        // '1' advances 5 columns; the '=' cell spans columns 5..11.
        EXPECT_EQ (anyPixelMatches (image, { 5, 0, 7, 14 }, juce::Colours::red), variant == LcdFontVariant::normalized);
        // The digits must be lit in both variants, so a dark middle cell cannot come from the text
        // failing to draw. The 2 is looked for from column 5 + 7 = 12, which means an equals sign
        // that shows nothing still keeps its seven columns.
        EXPECT_TRUE (anyPixelMatches (image, { 0, 0, 5, 14 }, juce::Colours::red));
        EXPECT_TRUE (anyPixelMatches (image, { 12, 0, 7, 14 }, juce::Colours::red));
    }
}

TEST_F (LcdPainting, FlatAndRealisticPanels)
{
    const auto background = juce::Colour (0xffc9d900);
    const auto outline = juce::Colour (0xff354000);

    // The panel function takes no argument for the screen type; it follows this flag at the time
    // of the call, so the flag has to be set before each drawing.
    realisticLcdScreen = false;
    auto flat = blankImage (20, 10);
    {
        juce::Graphics g (flat);
        drawLcdPanelBackground (g, { 0.0f, 0.0f, 20.0f, 10.0f }, background, juce::Colours::black, outline);
    }

    // The outline covers exactly the edge pixels, at three quarters of its strength.
    const auto edge = background.interpolatedWith (outline, 191.0f / 255.0f);
    EXPECT_EQ (flat.getPixelAt (10, 5), background);
    EXPECT_EQ (flat.getPixelAt (1, 5), background);
    // One step of tolerance allows for rounding in the blend. Red goes from 201 three quarters of
    // the way to 53, which gives about 90.
    EXPECT_NEAR (flat.getPixelAt (0, 5).getRed(), edge.getRed(), 1);
    EXPECT_NEAR (flat.getPixelAt (0, 5).getGreen(), edge.getGreen(), 1);
    EXPECT_NEAR (flat.getPixelAt (19, 9).getGreen(), edge.getGreen(), 1);
    // The flat panel fills its corner pixel, while the realistic one further down leaves it
    // transparent.
    EXPECT_EQ (flat.getPixelAt (0, 0).getAlpha(), 255);

    realisticLcdScreen = true;
    auto realistic = blankImage (40, 20);
    {
        juce::Graphics g (realistic);
        drawLcdPanelBackground (g, { 0.0f, 0.0f, 40.0f, 20.0f }, background, juce::Colours::black, outline);
    }

    EXPECT_EQ (realistic.getPixelAt (0, 0).getAlpha(), 0);      // rounded corner
    EXPECT_EQ (realistic.getPixelAt (20, 10).getAlpha(), 255);
    // Rows 2 and 17 lie equally far from the top and bottom edges of the 20 pixel panel, so the
    // difference is shading that runs from light to dark.
    EXPECT_GT (realistic.getPixelAt (20, 2).getBrightness(), realistic.getPixelAt (20, 17).getBrightness());
}

TEST_F (LcdPainting, LcdLabelWithoutBitmapFontFollowsTheScreenType)
{
    A6LcdLabel lcd;
    juce::Label plain;

    // The cast gives both list entries the same type, which the braced list needs. Identical
    // settings leave the class as the only difference between the two labels.
    for (juce::Label* label : { static_cast<juce::Label*> (&lcd), &plain })
    {
        label->setBounds (0, 0, 120, 30);
        label->setText ("BANK", juce::dontSendNotification);
        label->setFont (juce::Font (18.0f, juce::Font::bold));
        label->setJustificationType (juce::Justification::centred);
        applyLcdPalette (*label, true);
    }

    realisticLcdScreen = false;
    // On the flat screen and without the bitmap font, the LCD label has to match a stock
    // juce::Label pixel for pixel.
    EXPECT_TRUE (sameImages (render (lcd), render (plain)));

    realisticLcdScreen = true;
    const auto realistic = render (lcd);
    EXPECT_FALSE (sameImages (realistic, render (plain)));
    // A transparent corner shows that the rounded, realistic panel was painted in place of the
    // label's plain background.
    EXPECT_EQ (realistic.getPixelAt (0, 0).getAlpha(), 0);
    EXPECT_TRUE (anyPixelMatches (realistic, { 0, 0, 120, 30 }, juce::Colour (0xff1a2200)));  // the text

    // Back on the flat screen, the bitmap font is the only thing left that can make the two labels
    // differ.
    lcd.setUseLcdFont (true);
    realisticLcdScreen = false;
    const auto bitmap = render (lcd);
    EXPECT_FALSE (sameImages (bitmap, render (plain)));
    // Row 1 lies inside the one pixel outline and above the text area, which starts at row 3 for a
    // label of this height, so it shows the bare background colour.
    EXPECT_EQ (bitmap.getPixelAt (60, 1), juce::Colour (0xffc9d900));
}

TEST_F (LcdPainting, LcdLabelTextAreaFollowsLayoutOverrides)
{
    A6LcdLabel label;
    label.setBounds (0, 0, 100, 30);
    // The default insets are 4 and 3 on each side: 100 - 8 = 92 wide and 30 - 6 = 24 high.
    EXPECT_EQ (label.getLcdTextArea(), juce::Rectangle<int> (4, 3, 92, 24));

    auto& properties = label.getProperties();
    properties.set (PropertyKeys::layoutEditorLcdVerticalShift, 20);
    properties.set (PropertyKeys::layoutEditorLcdHorizontalInset, -3);
    properties.set (PropertyKeys::layoutEditorLcdVerticalInset, 5);
    // The inset of -3 counts as 0, and the shift of 20 is cut to 12: y = 5 + 12 = 17. The height
    // is 30 - 2 * 5 = 20, as the shift moves the area without resizing it.
    EXPECT_EQ (label.getLcdTextArea(), juce::Rectangle<int> (0, 17, 100, 20));

    properties.set (PropertyKeys::layoutEditorLcdVerticalShift, -40);
    // The limit holds upwards too: 5 - 12 = -7. The area may therefore start above the label's own
    // top edge.
    EXPECT_EQ (label.getLcdTextArea().getY(), -7);

    EXPECT_FLOAT_EQ (label.getLcdTextStyle().fitFactor, 0.88f);
    // A scale of 0 counts as not set and gives the default 0.88 again, just as a missing property
    // does.
    properties.set (PropertyKeys::layoutEditorLcdTextScale, 0.0);
    EXPECT_FLOAT_EQ (label.getLcdTextStyle().fitFactor, 0.88f);
    properties.set (PropertyKeys::layoutEditorLcdTextScale, 0.6);
    EXPECT_FLOAT_EQ (label.getLcdTextStyle().fitFactor, 0.6f);
}

TEST_F (LcdPainting, LcdLabelDefaults)
{
    A6LcdLabel label;
    EXPECT_FALSE (label.getUseLcdFont());
    EXPECT_EQ (label.getJustificationType().getFlags(), juce::Justification::centred);
    EXPECT_FLOAT_EQ (label.getFont().getHeight(), 18.0f);
    EXPECT_TRUE (label.getFont().isBold());
    EXPECT_EQ (label.findColour (juce::Label::backgroundColourId), juce::Colour (0xffc9d900));
    // The constructor sets this mark itself, so a restyle by marks finds the label without a prior
    // applyLcdPalette call.
    EXPECT_TRUE (static_cast<bool> (label.getProperties()[PropertyKeys::a6LcdPaletteLabel]));

    // Negative insets are raised to 0 before they are stored, so the getter and the property
    // agree.
    label.setLcdInsets (-2, 0);
    EXPECT_EQ (label.getDefaultHorizontalInset(), 0);
    EXPECT_EQ (label.getDefaultVerticalInset(), 0);
    EXPECT_EQ (static_cast<int> (label.getProperties()[PropertyKeys::layoutEditorDefaultLcdHorizontalInset]), 0);
    // A missing property converts to 0 as well, so only contains can show that a 0 was really
    // stored.
    EXPECT_TRUE (label.getProperties().contains (PropertyKeys::layoutEditorDefaultLcdVerticalInset));

    // Resetting removes the key instead of writing 0, which keeps "no default shift" distinct from
    // a shift of 0.
    label.resetLcdVerticalShift();
    EXPECT_FALSE (label.getProperties().contains (PropertyKeys::layoutEditorDefaultLcdVerticalShift));
}

TEST_F (LcdPainting, DisabledLcdLabelFadesOnlyItsLitDots)
{
    juce::Component parent;
    A6LcdLabel label;
    parent.addAndMakeVisible (label);

    EXPECT_EQ (label.getLcdTextStyle().litColour.getAlpha(), 255);
    // Only the parent is disabled. A JUCE component counts as disabled when one of its parents is,
    // so the label must ask for its effective state.
    parent.setEnabled (false);

    const auto style = label.getLcdTextStyle();
    EXPECT_EQ (style.litColour.getAlpha(), 97);   // 255 x 0.38, rounded
    EXPECT_EQ (style.unlitColour.getAlpha(), 11);
    // Putting the alpha back to 255 gives the scheme 1 text colour, so fading changes the alpha
    // and leaves the colour itself alone.
    EXPECT_EQ (style.litColour.withAlpha (juce::uint8 { 255 }), juce::Colour (0xff1a2200));
    EXPECT_TRUE (style.drawUnlitGrid);
    EXPECT_FLOAT_EQ (style.minimumPixelSize, 0.65f);
    EXPECT_FLOAT_EQ (style.unlitGridMinimumPixelSize, 1.9f);
}

TEST_F (LcdPainting, BadgeClicksAndLook)
{
    juce::Component parent;
    A6PanelBadgeLabel badge;
    parent.addAndMakeVisible (badge);
    parent.setBounds (0, 0, 100, 40);
    badge.setBounds (0, 0, 60, 20);

    // Both start as true, so a getter that wrote nothing would fail the two checks below.
    bool self = true, children = true;
    badge.getInterceptsMouseClicks (self, children);
    EXPECT_FALSE (self);
    EXPECT_FALSE (children);

    int clicks = 0;
    // Setting a handler is what makes the badge take clicks; without one they pass through to
    // whatever lies behind it.
    badge.setOnClick ([&clicks] { ++clicks; });
    badge.getInterceptsMouseClicks (self, children);
    EXPECT_TRUE (self);
    EXPECT_FALSE (children);

    // Built by hand because mouseUp is called directly, with no window or real mouse. It describes
    // one undragged click at 10, 10, inside the 60 x 20 badge.
    const juce::MouseEvent event (juce::Desktop::getInstance().getMainMouseSource(), { 10.0f, 10.0f }, {},
                                  juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &badge, &badge,
                                  juce::Time::getCurrentTime(), { 10.0f, 10.0f }, juce::Time::getCurrentTime(), 1, false);
    badge.mouseUp (event);
    EXPECT_EQ (clicks, 1);

    parent.setEnabled (false);
    // The direct call goes round the normal mouse dispatch, so the count can stay at 1 only if
    // mouseUp checks the enabled state itself.
    badge.mouseUp (event);
    EXPECT_EQ (clicks, 1);
    // The badge has been given no text, so its centre shows the plain fill: grey while disabled,
    // blue once enabled again.
    EXPECT_EQ (render (badge).getPixelAt (30, 10), juce::Colour (0xff8b8d8f));

    parent.setEnabled (true);
    EXPECT_EQ (render (badge).getPixelAt (30, 10), juce::Colour (0xff17457d));

    // Removing the handler makes the badge let clicks through again.
    badge.setOnClick (nullptr);
    badge.getInterceptsMouseClicks (self, children);
    EXPECT_FALSE (self);
}

TEST_F (LcdPainting, BadgeTextAreaAndShift)
{
    A6PanelBadgeLabel badge;
    badge.setBounds (0, 0, 30, 20);
    // The default insets are 4 at the sides and 1 at top and bottom: 30 - 8 = 22 and 20 - 2 = 18.
    EXPECT_EQ (badge.getTextArea(), juce::Rectangle<int> (4, 1, 22, 18));

    badge.setDefaultTextVerticalShift (-1);
    EXPECT_EQ (static_cast<int> (badge.getProperties()[PropertyKeys::layoutEditorDefaultTextVerticalShift]), -1);
    EXPECT_EQ (badge.getTextArea().getY(), 0);

    badge.getProperties().set (PropertyKeys::layoutEditorTextVerticalShift, 30);
    // The layout editor's shift of 30 is cut to 12, the same limit as for the LCD label: 1 + 12 =
    // 13.
    EXPECT_EQ (badge.getTextArea().getY(), 13);

    // No room between the insets: the badge is drawn without its text.
    badge.getProperties().remove (PropertyKeys::layoutEditorTextVerticalShift);
    badge.setTextInsets (16, 16, 2);
    // The side insets need 32 of 30 pixels, so the width stops at 0 instead of going negative.
    // With the default shift of -1 in force again, y = 2 - 1 = 1, and the height is 20 - 2 - 1 =
    // 17.
    EXPECT_EQ (badge.getTextArea(), juce::Rectangle<int> (16, 1, 0, 17));

    // Painted before the text is set, as the reference for a badge that has lost its text.
    const auto empty = render (badge);
    badge.setText ("CLEAR ALL TAGS", juce::dontSendNotification);
    EXPECT_TRUE (sameImages (render (badge), empty));
}

TEST_F (LcdPainting, HeaderLabelDrawsCapitalsAndTruncates)
{
    A6NormalizedHeaderLabel lower, upper;

    for (auto* label : { &lower, &upper })
    {
        label->setBounds (0, 0, 120, 30);
        label->setColour (juce::Label::textColourId, juce::Colours::white);
    }

    lower.setText ("Tags", juce::dontSendNotification);
    upper.setText ("TAGS", juce::dontSendNotification);
    const auto image = render (lower);
    EXPECT_TRUE (sameImages (image, render (upper)));
    // Two blank labels would also be equal, so this makes sure that text was drawn.
    EXPECT_TRUE (anyPixelMatches (image, { 0, 0, 120, 30 }, juce::Colours::white));

    // 90 columns do not fit 60 pixels at the smallest dot size of 1.75: whole characters go.
    const auto placement = placeLcdText ("TAGS AND MORE", { 0, 0, 60, 30 }, upper.getLcdTextStyle());
    // Has to be an ASSERT, as the next lines dereference the optional. At 1.75 pixels a dot, 60
    // pixels hold 34 whole columns; the space after TAGS still fits and is kept.
    ASSERT_TRUE (placement.has_value());
    EXPECT_EQ (placement->text, "TAGS ");
    EXPECT_FLOAT_EQ (placement->pixelSize, 1.75f);
}

TEST_F (LcdPainting, SettingsDisplayConfiguration)
{
    A6SettingsLcdTextDisplay display;
    EXPECT_EQ (display.getMaxLines(), 2);
    EXPECT_EQ (display.getHorizontalInset(), 5);
    EXPECT_EQ (display.getVerticalInset(), 4);
    EXPECT_FLOAT_EQ (display.getFont().getHeight(), 13.0f);
    EXPECT_EQ (display.getJustificationType().getFlags(), juce::Justification::centredLeft);
    EXPECT_TRUE (static_cast<bool> (display.getProperties()[PropertyKeys::a6LcdPaletteLabel]));

    // A line count of 0 is raised to 1, while the 6 below is taken as it is.
    display.setTextStyle (15.0f, juce::Justification::topLeft, 0);
    EXPECT_EQ (display.getMaxLines(), 1);
    display.setTextStyle (15.0f, juce::Justification::topLeft, 6);
    EXPECT_EQ (display.getMaxLines(), 6);

    display.setTextInsets (-1, 7);
    EXPECT_EQ (display.getHorizontalInset(), 0);
    EXPECT_EQ (display.getVerticalInset(), 7);
    EXPECT_EQ (static_cast<int> (display.getProperties()[PropertyKeys::layoutEditorDefaultLcdVerticalInset]), 7);

    display.enableNameValueLayout();
    // A name without a value section stays in the multi-line layout; the sectioned one appears
    // once both headings are there.
    display.setDisplayText ("NAME:\nCUTOFF\n");
    EXPECT_EQ (display.getCurrentLayout(), SettingsLcdLayout::multiLine);
    display.setDisplayText ("NAME:\nCUTOFF\nVALUE:\n64\n");
    EXPECT_EQ (display.getCurrentLayout(), SettingsLcdLayout::sectioned);

    display.setLcdFontVariant (LcdFontVariant::normalized);
    EXPECT_EQ (display.getLcdFontVariant(), LcdFontVariant::normalized);

    // Details text wraps at the width measured in its 14.5 px bold font.
    display.setDisplayText ("DETAILS:\nThe filter sweeps down slowly");
    // At 1000 pixels nothing wraps: one line for the heading and one for the text.
    EXPECT_EQ (display.buildDetailsLines (1000).size(), 2u);

    const auto narrow = display.buildDetailsLines (90);
    EXPECT_GT (narrow.size(), 3u);
    juce::StringArray words;

    for (size_t i = 1; i < narrow.size(); ++i)
    {
        EXPECT_EQ (narrow[i].continuation, i > 1);
        words.add (narrow[i].text);
    }

    // Joining with single spaces gives the sentence back, so wrapping breaks between words and
    // neither loses one nor leaves spaces at the line ends.
    EXPECT_EQ (words.joinIntoString (" "), "The filter sweeps down slowly");
}

TEST_F (LcdPainting, SettingsDisplayDiagnosticModeAndFading)
{
    juce::Component parent;
    A6SettingsLcdTextDisplay display;
    parent.addAndMakeVisible (display);
    display.setBounds (0, 0, 400, 200);
    display.enableNameValueLayout();
    display.setDisplayText ("NAME:\nRAW VALUE: 2048\nID: filter.cutoff\nnotes");

    display.setDiagnosticLines (true);
    // 390 is the 400 pixel width less the 5 pixel inset on both sides. In diagnostic mode all four
    // text lines are kept.
    EXPECT_EQ (display.buildSectionLines (390).size(), 4u);

    display.setDiagnosticLines (false);
    const auto lines = display.buildSectionLines (390);
    // The ID line is gone. ASSERT protects the indexing below from a shorter list.
    ASSERT_EQ (lines.size(), 3u);   // NAME:, the value, notes
    EXPECT_EQ (lines[1].kind, SectionLine::value);  // the raw value line right after NAME: is the value
    EXPECT_FALSE (lines[2].emphasised);

    display.setDisplayText ("VALUE:\n64\nRAW VALUE: 2048\nnotes");
    // The same notes line is emphasised below VALUE: but was not below NAME:, so emphasis depends
    // on the section a line falls in.
    EXPECT_TRUE (display.buildSectionLines (390).back().emphasised);

    EXPECT_EQ (display.getEffectiveTextColour().getAlpha(), 255);
    parent.setEnabled (false);
    // Fades less than the lit dots of the LCD label, which drop to 97 when disabled.
    EXPECT_EQ (display.getEffectiveTextColour().getAlpha(), 115);  // 255 x 0.45, rounded
}

TEST_F (LcdPainting, SettingsDisplayWithoutRoomDrawsNothing)
{
    A6SettingsLcdTextDisplay display;
    display.enableNameValueLayout();
    display.enableDetailsLayout();
    display.setDisplayText ("NAME:\nCUTOFF\nVALUE:\n64\n");

    display.setBounds (0, 0, 10, 100);   // narrower than twice the inset
    // 10 - 2 * 5 leaves no width for text. The whole image stays transparent, so the display
    // paints no background of its own in this layout.
    EXPECT_TRUE (allTransparent (render (display)));

    display.setBounds (0, 0, 200, 100);
    // The counterpart with enough room, to show that the blank results come from the missing
    // space.
    EXPECT_FALSE (allTransparent (render (display)));
    // 100 - 2 * 4 = 92, so no height is left for text.
    display.setReservedBottomHeight (92);  // the whole inner height
    EXPECT_TRUE (allTransparent (render (display)));

    // Repeats the check for the details text, which is laid out by a different function from the
    // name and value sections.
    display.setDisplayText ("DETAILS:\nsome text\n");
    EXPECT_TRUE (allTransparent (render (display)));
    display.setReservedBottomHeight (0);
    EXPECT_FALSE (allTransparent (render (display)));
}

// With one line and no section layout, the display has to give the same pixels as its base class,
// on both screen types.
TEST_F (LcdPainting, SingleLineSettingsDisplayPaintsLikeAnLcdLabel)
{
    for (bool realistic : { false, true })
    {
        realisticLcdScreen = realistic;

        A6SettingsLcdTextDisplay display;
        A6LcdLabel label;
        display.setTextStyle (13.0f, juce::Justification::centredLeft, 1);
        // The LCD label's own default is 18 pixels, so it needs the display's 13 pixel bold font
        // for a fair comparison.
        label.setFont (juce::Font (13.0f, juce::Font::bold));
        label.setJustificationType (juce::Justification::centredLeft);

        for (A6LcdLabel* l : { static_cast<A6LcdLabel*> (&display), &label })
        {
            l->setBounds (0, 0, 200, 28);
            l->setUseLcdFont (true);
            l->setText ("ON THE PANEL TAB:", juce::dontSendNotification);
        }

        EXPECT_TRUE (sameImages (render (display), render (label))) << realistic;
    }
}
