// Draws the images compiled into the editor and writes them as PNG files.
//
// Everything is drawn with juce::Graphics from simple shapes and gradients, so the images
// are ours and can be regenerated at any time:  OrvaneImageGen <output folder>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <vector>

namespace
{
using juce::Colour;
using juce::Graphics;
using juce::Rectangle;

// Paints the editor's images in memory, writes them as PNG files and can gather them on one
// contact sheet. main() passes a painter to draw(), which runs it on a clear ARGB image; the
// result goes to emit(), which calls writePng() and keeps the image in a list that
// makeContactSheet() tiles at the end. makeTexture() bypasses draw() and computes an opaque image
// pixel by pixel. Painters share no state and random details use fixed seeds, so a rerun repeats
// the same pattern. The help diagrams go through the same painters twice, once with dark and once
// with light Ink.
constexpr float pi = juce::MathConstants<float>::pi;

//==================================================================================================
// Keys

struct KeyStyle
{
    Colour face;         // the plastic's mid tone
    Colour rim;          // the dark edge around the cap
    // Read only for the unpressed look: drawKey() adds up to 0.3 of brightening at the face's top
    // and up to 0.22 of alpha on the lip. A pressed key uses fixed values instead.
    float lightness;     // strength of the top highlight, 0..1
};

/** A hardware key cap seen from the front: a dark rim, a slightly domed face lit from above,
    and when pressed a face that sits lower, darker and smaller inside the rim. */
void drawKey (Graphics& g, Rectangle<float> bounds, const KeyStyle& style, bool pressed, bool round)
{
    // Insets, strokes and shadow are fractions of the shorter side, so a key keeps its look at
    // other sizes. A 512 x 256 key has minSide 256, which gives a corner radius of 40.96.
    const auto minSide = juce::jmin (bounds.getWidth(), bounds.getHeight());
    const auto corner = round ? minSide / 2.0f : minSide * 0.16f;

    // Outline of the cap at a given inset. The corner radius shrinks with the inset so nested
    // outlines stay parallel, with a floor of 2 for large insets. A round key becomes an ellipse
    // that fills the rectangle, so 510 x 512 is very slightly oval.
    auto shape = [round, &corner] (Rectangle<float> r, float shrink)
    {
        juce::Path p;
        r = r.reduced (shrink);
        if (round)
            p.addEllipse (r);
        else
            p.addRoundedRectangle (r, juce::jmax (2.0f, corner - shrink));
        return p;
    };

    // Shadow and rim.
    g.setColour (Colour (0x66000000));
    // The shadow fills the full bounds and the rim covers it except for a narrow fringe, 5.12
    // pixels when minSide is 256. Nothing is meant to reach beyond the bounds, since callers make
    // the image exactly that size.
    g.fillPath (shape (bounds, 0.0f));
    const auto rimPath = shape (bounds, minSide * 0.02f);
    g.setGradientFill (juce::ColourGradient (style.rim.brighter (0.25f), bounds.getCentreX(), bounds.getY(),
                                             style.rim.darker (0.6f), bounds.getCentreX(), bounds.getBottom(), false));
    g.fillPath (rimPath);

    // Face.
    const auto inset = minSide * (pressed ? 0.085f : 0.06f);
    // For minSide 256 the face is inset by 15.36 pixels, or by 21.76 when pressed and then moved
    // down by 3.07. That still leaves 18.69 pixels at the bottom, so the moved face stays inside
    // the rim.
    const auto faceArea = bounds.reduced (inset).translated (0.0f, pressed ? minSide * 0.012f : 0.0f);
    const auto face = pressed ? style.face.darker (0.35f) : style.face;
    const auto facePath = shape (faceArea, 0.0f);

    juce::ColourGradient faceFill (face.brighter (pressed ? 0.05f : 0.3f * style.lightness + 0.1f), faceArea.getCentreX(), faceArea.getY(),
                                   face.darker (pressed ? 0.05f : 0.35f), faceArea.getCentreX(), faceArea.getBottom(), false);
    // Pins the plain face colour slightly below the middle. Without this stop the gradient would
    // blend straight from the bright top to the dark bottom and the key would lose its stated mid
    // tone.
    faceFill.addColour (0.55, face);
    g.setGradientFill (faceFill);
    g.fillPath (facePath);

    // A thin bright lip along the upper edge, a darker one along the lower.
    g.saveState();
    // The clip keeps the lip and the inner shadow inside the face. It must be undone before the
    // outline is stroked, hence the saved state around this block.
    g.reduceClipRegion (facePath);
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (pressed ? 0.06f : 0.22f * style.lightness + 0.05f),
                                             faceArea.getCentreX(), faceArea.getY(),
                                             juce::Colours::white.withAlpha (0.0f), faceArea.getCentreX(), faceArea.getY() + faceArea.getHeight() * 0.45f,
                                             false));
    g.fillPath (shape (faceArea, 0.0f));

    // Soft inner shadow when pressed: the cap sits below the panel surface.
    if (pressed)
    {
        juce::DropShadow inner (Colour (0xcc000000), juce::roundToInt (minSide * 0.08f), { 0, juce::roundToInt (minSide * 0.02f) });
        // An inner shadow is made by casting a normal one from everything around the face: a large
        // rectangle with the face cut out as a hole. The rectangle reaches minSide beyond the
        // bounds, so the shadow of its own outer edge never gets near the face.
        juce::Path outside;
        outside.addRectangle (bounds.expanded (minSide));
        outside.addPath (facePath);
        // Even-odd filling turns the face into a hole whichever way the two outlines run. With
        // non-zero winding, outlines running the same way would fill the hole and no shadow would
        // fall inward.
        outside.setUsingNonZeroWinding (false);
        inner.drawForPath (g, outside);
    }
    g.restoreState();

    // The outline is inset by half its own width, so its outer edge lies on the face's edge: for
    // minSide 256 the inset is 1.02 and the stroke 2.05 wide.
    g.setColour (Colour (0x40ffffff).withMultipliedAlpha (pressed ? 0.3f : 1.0f));
    g.strokePath (shape (faceArea, minSide * 0.004f), juce::PathStrokeType (minSide * 0.008f));
}

//==================================================================================================
// Knob

void drawKnob (Graphics& g, int size, Colour pointer, Colour ring)
{
    // The three main measures scale with size: at 512 the centre is 256, the skirt's radius 250.88
    // and the cap's 189.44. Stroke widths and small gaps below are fixed pixel counts, so they
    // look heavier on a smaller knob.
    const auto c = size / 2.0f;
    const auto skirt = size * 0.49f;
    const auto cap = size * 0.37f;

    // Skirt with knurled edge.
    g.setGradientFill (juce::ColourGradient (Colour (0xff3a3c3f), c, c - skirt, Colour (0xff0c0d0e), c, c + skirt, false));
    g.fillEllipse (c - skirt, c - skirt, 2 * skirt, 2 * skirt);

    constexpr int ridges = 60;
    for (int i = 0; i < ridges; ++i)
    {
        // Angles run clockwise from twelve o'clock, which is why x takes the sine and y subtracts
        // the cosine. Ridge 15 of 60 has a = pi / 2 and points to the right.
        const auto a = 2.0f * pi * static_cast<float> (i) / ridges;
        // Ranges from 0 to 1 and peaks at a = -0.6, about 34 degrees left of the top, so the
        // ridges seem lit from the upper left. Their alpha then runs from 0.05 to 0.17.
        const auto light = 0.5f + 0.5f * std::cos (a + 0.6f);
        juce::Path ridge;
        ridge.startNewSubPath (c + std::sin (a) * (cap + 8.0f), c - std::cos (a) * (cap + 8.0f));
        ridge.lineTo (c + std::sin (a) * (skirt - 4.0f), c - std::cos (a) * (skirt - 4.0f));
        g.setColour (Colour::fromFloatRGBA (1.0f, 1.0f, 1.0f, 0.05f + 0.12f * light));
        g.strokePath (ridge, juce::PathStrokeType (3.0f));
    }

    g.setColour (Colour (0xff050505));
    // The ellipse is inset by half the 4 pixel stroke, so the dark edge ends exactly on the
    // skirt's radius.
    g.drawEllipse (c - skirt + 2.0f, c - skirt + 2.0f, 2 * skirt - 4.0f, 2 * skirt - 4.0f, 4.0f);

    // Cap: machined top, lit from above.
    g.setColour (Colour (0xff000000).withAlpha (0.6f));
    // This shadow starts level with the cap's top but reaches 6 pixels past each side and 14 below
    // it. It has to be painted before the cap, which hides the rest of it.
    g.fillEllipse (c - cap - 6.0f, c - cap, 2 * cap + 12.0f, 2 * cap + 14.0f);
    juce::ColourGradient capFill (Colour (0xff4a4d51), c, c - cap, Colour (0xff161719), c, c + cap, false);
    capFill.addColour (0.5, Colour (0xff26282b));
    g.setGradientFill (capFill);
    g.fillEllipse (c - cap, c - cap, 2 * cap, 2 * cap);

    // Eight faint rings at ninths of the cap's radius suggest turning marks. The ninth would fall
    // on the cap's edge, which gets its own dark outline further down.
    for (int i = 1; i < 9; ++i)
    {
        const auto r = cap * static_cast<float> (i) / 9.0f;
        g.setColour (Colour::fromFloatRGBA (1.0f, 1.0f, 1.0f, 0.025f));
        g.drawEllipse (c - r, c - r, 2 * r, 2 * r, 1.5f);
    }

    // The sheen fades to nothing at the knob's centre, so the part of the ellipse that reaches
    // below the centre adds no light.
    g.setGradientFill (juce::ColourGradient (Colour (0x38ffffff), c, c - cap, Colour (0x00ffffff), c, c, false));
    g.fillEllipse (c - cap * 0.82f, c - cap * 0.95f, cap * 1.64f, cap * 1.1f);

    // A transparent colour, such as a default Colour(), means no ring. The ring's stroke covers
    // the radii from cap + 0.5 to cap + 9.5 and hides the inner ends of the ridges, so it has to
    // come after them.
    if (! ring.isTransparent())
    {
        g.setColour (ring);
        g.drawEllipse (c - cap - 5.0f, c - cap - 5.0f, 2 * cap + 10.0f, 2 * cap + 10.0f, 9.0f);
    }

    g.setColour (Colour (0xff000000).withAlpha (0.8f));
    g.drawEllipse (c - cap, c - cap, 2 * cap, 2 * cap, 3.0f);

    // Pointer at twelve o'clock (the knob's centre position), on the cap and on the skirt.
    juce::Path line;
    // Runs from 22 to 90 percent of the cap's radius. It is stroked twice, first 26 wide in a dark
    // shade and then 17 wide in the pointer colour, which leaves a dark border of 4.5 pixels on
    // each side.
    line.startNewSubPath (c, c - cap * 0.22f);
    line.lineTo (c, c - cap * 0.9f);
    g.setColour (pointer.darker (0.8f).withAlpha (0.7f));
    g.strokePath (line, juce::PathStrokeType (26.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    g.setColour (pointer);
    g.strokePath (line, juce::PathStrokeType (17.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

    juce::Path notch;
    // Rounded ends add 6 pixels to each end of this 12 pixel stroke, so the notch covers cap + 8
    // to skirt - 4, the same span as the ridges. It takes the pointer colour that is still set
    // from the stroke before.
    notch.startNewSubPath (c, c - cap - 14.0f);
    notch.lineTo (c, c - skirt + 10.0f);
    g.strokePath (notch, juce::PathStrokeType (12.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

//==================================================================================================
// Fader cap (upright; the slider look turns it for vertical sliders)

void drawFaderCap (Graphics& g, int width, int height)
{
    // The margin of 4 pixels leaves room for the shadow, which is the body expanded by 3. For 189
    // x 512 the body is 181 x 504.
    const Rectangle<float> body (4.0f, 4.0f, width - 8.0f, height - 8.0f);

    g.setColour (Colour (0x88000000));
    g.fillRoundedRectangle (body.expanded (3.0f), 26.0f);

    // Both end points have the same y, so the shading runs purely from left to right. The stops at
    // 0.18 and 0.82 mirror each other and make two bright ridges beside a darker middle.
    juce::ColourGradient sides (Colour (0xff141517), body.getX(), 0.0f, Colour (0xff141517), body.getRight(), 0.0f, false);
    sides.addColour (0.18, Colour (0xff45484c));
    sides.addColour (0.5, Colour (0xff2a2c2f));
    sides.addColour (0.82, Colour (0xff45484c));
    g.setGradientFill (sides);
    g.fillRoundedRectangle (body, 22.0f);

    // A concave grip in the middle, shaded across the long axis.
    const auto grip = body.reduced (22.0f, 40.0f);
    // Dark at both ends and lighter between them, the reverse of a raised shape lit from above, so
    // the surface reads as hollow.
    juce::ColourGradient dip (Colour (0xff101112), 0.0f, grip.getY(), Colour (0xff101112), 0.0f, grip.getBottom(), false);
    dip.addColour (0.3, Colour (0xff2f3236));
    dip.addColour (0.7, Colour (0xff2f3236));
    g.setGradientFill (dip);
    g.fillRoundedRectangle (grip, 14.0f);

    g.setColour (Colour (0x30ffffff));
    g.drawRoundedRectangle (body.reduced (2.0f), 20.0f, 3.0f);

    // The position line along the cap's centre.
    const auto cx = width / 2.0f;
    g.setColour (Colour (0xff000000).withAlpha (0.6f));
    g.fillRoundedRectangle (cx - 9.0f, body.getY() + 14.0f, 18.0f, body.getHeight() - 28.0f, 9.0f);
    g.setColour (Colour (0xfff2f2ee));
    g.fillRoundedRectangle (cx - 5.0f, body.getY() + 18.0f, 10.0f, body.getHeight() - 36.0f, 5.0f);
}

//==================================================================================================
// LEDs

void drawLed (Graphics& g, int width, int height, Colour lit, bool on)
{
    const auto cx = width / 2.0f;
    const auto cy = height / 2.0f;
    // Taken from the shorter side so the LED stays circular in an image that isn't square: 126 x
    // 128 gives a bezel radius of 57.96 and a lens radius of about 45.2.
    const auto bezel = juce::jmin (width, height) * 0.46f;
    const auto lens = bezel * 0.78f;

    g.setGradientFill (juce::ColourGradient (Colour (0xff5a5d60), cx, cy - bezel, Colour (0xff0e0f10), cx, cy + bezel, false));
    g.fillEllipse (cx - bezel, cy - bezel, 2 * bezel, 2 * bezel);
    g.setColour (Colour (0xff050505));
    g.fillEllipse (cx - lens - 3.0f, cy - lens - 3.0f, 2 * lens + 6.0f, 2 * lens + 6.0f);

    if (on)
    {
        // Light spilling onto the bezel, fading from the centre to the bezel's edge. The lens is
        // painted over the middle later, so only the weak outer part remains visible, starting at
        // roughly 0.12 alpha beside the lens.
        g.setGradientFill (juce::ColourGradient (lit.withAlpha (0.55f), cx, cy, lit.withAlpha (0.0f), cx + bezel, cy, true));
        g.fillEllipse (cx - bezel, cy - bezel, 2 * bezel, 2 * bezel);

        // A radial gradient: nearly white in the centre, the pure LED colour at 45 percent and a
        // darker shade at the rim. Its centre sits a little above the middle of the lens.
        juce::ColourGradient glass (Colour (0xffffffff).interpolatedWith (lit, 0.25f), cx, cy - lens * 0.1f, lit.darker (0.45f), cx + lens, cy, true);
        glass.addColour (0.45, lit);
        g.setGradientFill (glass);
    }
    else
    {
        // An unlit lens keeps a trace of its colour: saturation drops to 0.25 and brightness to
        // 0.26, then it fades to almost black at the rim.
        juce::ColourGradient glass (lit.withSaturation (0.25f).withBrightness (0.26f), cx, cy - lens * 0.3f,
                                    Colour (0xff0b0c0c), cx + lens, cy, true);
        g.setGradientFill (glass);
    }

    // Uses the gradient that the branch above left set, so both branches must end by setting the
    // lens fill.
    g.fillEllipse (cx - lens, cy - lens, 2 * lens, 2 * lens);

    // Specular reflection of the lens.
    g.setGradientFill (juce::ColourGradient (Colour (on ? 0xb0ffffff : 0x50ffffff), cx, cy - lens,
                                             Colour (0x00ffffff), cx, cy - lens * 0.1f, false));
    // The highlight's ellipse ends at cy - lens * 0.1, where its gradient reaches zero alpha, so
    // it has no visible lower edge.
    g.fillEllipse (cx - lens * 0.62f, cy - lens * 0.9f, lens * 1.24f, lens * 0.8f);
}

//==================================================================================================
// Logos

void drawLogo (Graphics& g, int height, Colour accent)
{
    // Asks for the typeface by name. Where it isn't installed JUCE substitutes another one, and
    // the letter widths, the bar and the subtitle's area change with it.
    const auto font = [] (float size, bool bold) { return juce::Font ("DejaVu Sans", size, bold ? juce::Font::bold : juce::Font::plain); };

    // Emblem: a knob's travel as an arc with its pointer, the editor's own mark.
    const auto cx = 92.0f, cy = height / 2.0f, r = 62.0f;
    juce::Path track;
    // Angles are radians clockwise from twelve o'clock, so -2.4 to 2.4 is about 137 degrees to
    // each side and leaves the gap at the bottom. With the stroke, the emblem spans x = 23 to 161.
    track.addCentredArc (cx, cy, r, r, 0.0f, -2.4f, 2.4f, true);
    g.setColour (Colour (0x55ffffff));
    g.strokePath (track, juce::PathStrokeType (14.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

    juce::Path value;
    // Ends at 0.9 radians, the angle the pointer below is drawn at. Change both together or the
    // pointer no longer meets the end of the coloured arc.
    value.addCentredArc (cx, cy, r, r, 0.0f, -2.4f, 0.9f, true);
    g.setColour (accent);
    g.strokePath (value, juce::PathStrokeType (14.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

    g.setColour (Colour (0xffffffff));
    g.fillEllipse (cx - 34.0f, cy - 34.0f, 68.0f, 68.0f);
    g.setColour (Colour (0xff111214));
    g.fillEllipse (cx - 28.0f, cy - 28.0f, 56.0f, 56.0f);
    juce::Path pointer;
    pointer.startNewSubPath (cx, cy);
    // Turns the clockwise angle into an offset: 24 * sin (0.9) is about 18.8 to the right and 24 *
    // cos (0.9) about 14.9 upwards, since y grows downwards.
    pointer.lineTo (cx + std::sin (0.9f) * 24.0f, cy - std::cos (0.9f) * 24.0f);
    g.setColour (accent);
    g.strokePath (pointer, juce::PathStrokeType (8.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

    // Wordmark, letter-spaced.
    const juce::String word ("ORVANE");
    // Must stay clear of the emblem, which ends at x = 161. IconGen.cpp cuts the emblem out of a
    // logo at the first fully transparent column after it, so text or glow bridging this gap would
    // spoil the icons.
    auto x = 180.0f;
    const auto wordFont = font (74.0f, true);
    g.setFont (wordFont);
    g.setColour (Colour (0xffffffff));

    // Letters are placed one at a time to add 5 pixels after each. x stays a float and is rounded
    // only for drawing, so rounding errors don't build up along the word.
    for (auto ch : word)
    {
        const juce::String letter = juce::String::charToString (ch);
        g.drawSingleLineText (letter, juce::roundToInt (x), juce::roundToInt (cy + 14.0f));
        x += wordFont.getStringWidthFloat (letter) + 5.0f;
    }

    g.setColour (accent);
    // After the loop x lies 5 pixels beyond the last letter. Taking 187 off removes that spacing
    // and the bar's own start at 182: if x ended at 500, the bar would be 313 wide and end at 495.
    g.fillRoundedRectangle (182.0f, cy + 30.0f, x - 187.0f, 6.0f, 3.0f);

    g.setColour (Colour (0xddffffff));
    g.setFont (font (21.0f, true));
    // The two escaped bytes are one middle dot in UTF-8, so the text has to go through fromUTF8().
    // Its area has the bar's left edge and width, which centres it under the word.
    g.drawText (juce::String::fromUTF8 ("A6 EDITOR  \xc2\xb7  LIBRARIAN"), Rectangle<float> (182.0f, cy + 42.0f, x - 187.0f, 28.0f),
                juce::Justification::centred, false);
}

//==================================================================================================
// Grey texture: brushed light grey, subtle enough to sit behind text.

juce::Image makeTexture (int width, int height)
{
    juce::Image image (juce::Image::RGB, width, height, true);
    // A fixed seed gives the same grain on each run, so regenerating the file doesn't change the
    // picture. The order of the random calls matters too: an extra one shifts the rest of the
    // pattern.
    juce::Random random (0xa6a6);

    std::vector<float> rowShade (static_cast<size_t> (height));
    float drift = 0.0f;
    for (auto& shade : rowShade)
    {
        // A random walk that leaks: each row keeps 90 percent of the previous shade and adds at
        // most 0.6 either way. Neighbouring rows stay alike, and the shade can't pass 0.6 / (1 -
        // 0.9) = 6 in either direction.
        drift = drift * 0.9f + (random.nextFloat() - 0.5f) * 1.2f;
        shade = drift;
    }

    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
    {
        // Long horizontal strokes: the value changes only now and then along a row.
        auto streak = 0;
        // Pixels left in the current streak. Starting at 0 makes the first pixel of each row pick
        // a new streak.
        auto left = 0;

        for (int x = 0; x < width; ++x)
        {
            // The test reads left before lowering it, so a streak covers left + 1 pixels: with
            // values from 20 to 139 that is 21 to 140 pixels. Each streak shifts the grey by -1, 0
            // or 1.
            if (left-- <= 0)
            {
                streak = random.nextInt (3) - 1;
                left = 20 + random.nextInt (120);
            }

            // Darkens towards the left and right sides with the square of the distance from the
            // middle. At width 1672, x = 836 gives 1.0 and x = 0 gives 0.95, so a base of 196
            // falls to about 186 at the edge.
            const auto vignette = 1.0f - 0.05f * std::pow (std::abs (x - width / 2.0f) / (width / 2.0f), 2.0f);
            const auto level = juce::jlimit (0, 255, juce::roundToInt ((196.0f + rowShade[static_cast<size_t> (y)] + streak) * vignette));
            // Blue is 4 lower than red and green, which warms the grey slightly: level 196 becomes
            // 196, 196, 192.
            pixels.setPixelColour (x, y, Colour (static_cast<juce::uint8> (level), static_cast<juce::uint8> (level),
                                                 static_cast<juce::uint8> (juce::jmax (0, level - 4))));
        }
    }

    return image;
}

//==================================================================================================
// Help illustrations: plain diagrams in one line colour on a transparent background.

struct Ink
{
    // The palette of one diagram. line is used for axes and text, faint for guide lines and accent
    // for what the diagram is about. Painters take their colours only from here, which lets one
    // painter serve both light and dark backgrounds.
    Colour line, faint, accent;
};

juce::Font labelFont (float size)
{
    return juce::Font ("DejaVu Sans", size, juce::Font::bold);
}

// Leaves its colour and font set on g, so a caller that draws shapes afterwards has to set its own
// colour again. Ellipses are off, so the area must be wide enough for the whole text.
void label (Graphics& g, const Ink& ink, const juce::String& text, Rectangle<float> area,
            juce::Justification justification = juce::Justification::centred, float size = 30.0f)
{
    g.setColour (ink.line);
    g.setFont (labelFont (size));
    g.drawText (text, area, justification, false);
}

// The tip lands exactly on the second point. The head is four times the line's thickness in both
// width and length, so a line of 5 gets a head of 20 x 20.
void arrow (Graphics& g, Colour colour, juce::Point<float> from, juce::Point<float> to, float thickness = 5.0f)
{
    juce::Path p;
    p.addArrow ({ from, to }, thickness, thickness * 4.0f, thickness * 4.0f);
    g.setColour (colour);
    g.fillPath (p);
}

// Draws both axes from the plot's bottom left corner, 30 pixels past its top and right edges. The
// names lie outside the plot as well, so callers must leave room: about 60 pixels on the left and
// 52 below.
void axes (Graphics& g, const Ink& ink, Rectangle<float> plot, const juce::String& xName, const juce::String& yName)
{
    arrow (g, ink.line, plot.getBottomLeft(), { plot.getRight() + 30.0f, plot.getBottom() }, 5.0f);
    arrow (g, ink.line, plot.getBottomLeft(), { plot.getX(), plot.getY() - 30.0f }, 5.0f);
    label (g, ink, xName, { plot.getRight() - 300.0f, plot.getBottom() + 12.0f, 330.0f, 40.0f }, juce::Justification::centredRight, 26.0f);

    g.saveState();
    // Turns the text a quarter anticlockwise so it reads upwards. The pivot is the centre of the
    // label's area, plot.getX() - 40 and plot.getY() + 150, so the label turns in place. The
    // restored state keeps later drawing upright.
    g.addTransform (juce::AffineTransform::rotation (-pi / 2.0f, plot.getX() - 40.0f, plot.getY() + 150.0f));
    label (g, ink, yName, { plot.getX() - 190.0f, plot.getY() + 130.0f, 300.0f, 40.0f }, juce::Justification::centred, 26.0f);
    g.restoreState();
}

// Repeats 14 pixels drawn and 10 skipped. The 2 passed on is the length of the dashes array and
// must follow it if the pattern changes.
void dashedLine (Graphics& g, Colour colour, juce::Line<float> line, float thickness = 3.0f)
{
    const float dashes[] { 14.0f, 10.0f };
    g.setColour (colour);
    g.drawDashedLine (line, dashes, 2, thickness);
}

// Plots a function whose input runs from 0 to 1 across the plot and whose result is a fraction of
// its height, measured upwards. On a plot 378 high, 0.5 lies 189 pixels above the bottom. Results
// aren't clamped, so values above 1 leave the plot.
void strokeCurve (Graphics& g, Colour colour, Rectangle<float> plot, const std::function<float (float)>& shape, float thickness = 7.0f)
{
    juce::Path curve;
    for (int i = 0; i <= 400; ++i)
    {
        const auto x = static_cast<float> (i) / 400.0f;
        const juce::Point<float> p (plot.getX() + x * plot.getWidth(), plot.getBottom() - shape (x) * plot.getHeight());
        if (i == 0)
            curve.startNewSubPath (p);
        else
            curve.lineTo (p);
    }
    g.setColour (colour);
    g.strokePath (curve, juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

void drawBassBoost (Graphics& g, int width, int height, const Ink& ink)
{
    const Rectangle<float> plot (140.0f, 70.0f, width - 260.0f, height - 170.0f);
    axes (g, ink, plot, "FREQUENCY", "LEVEL");

    // The 0 dB level as a fraction of the plot's height. The dashed line, the curve, the arrow and
    // the label below share it, so the diagram stays consistent when it moves.
    const auto flat = 0.35f;
    dashedLine (g, ink.faint, { plot.getX(), plot.getBottom() - flat * plot.getHeight(), plot.getRight(), plot.getBottom() - flat * plot.getHeight() });

    // A low shelf: raised below the turnover, flat above it.
    const auto turnover = 0.38f;
    // A logistic step: about 0.8 at the left edge, 0.575 at the turnover, where exp (0) makes the
    // divisor 2, and practically 0.35 at the right edge. The factor 18 sets how steep the change
    // is.
    strokeCurve (g, ink.accent, plot, [=] (float x) { return flat + 0.45f / (1.0f + std::exp ((x - turnover) * 18.0f)); });

    const auto tx = plot.getX() + turnover * plot.getWidth();
    dashedLine (g, ink.faint, { tx, plot.getY(), tx, plot.getBottom() });
    label (g, ink, "TURNOVER", { tx - 120.0f, plot.getBottom() + 12.0f, 240.0f, 40.0f }, juce::Justification::centred, 26.0f);

    const auto boostX = plot.getX() + 60.0f;
    // The tip stops at 0.78, just under the curve, which is at about 0.8 here. The label beside it
    // sits at 0.57, roughly halfway up the arrow.
    arrow (g, ink.line, { boostX, plot.getBottom() - flat * plot.getHeight() }, { boostX, plot.getBottom() - 0.78f * plot.getHeight() }, 4.0f);
    label (g, ink, "BOOST", { boostX + 20.0f, plot.getBottom() - 0.57f * plot.getHeight() - 20.0f, 200.0f, 40.0f },
           juce::Justification::centredLeft);
    label (g, ink, "0 dB", { plot.getRight() - 160.0f, plot.getBottom() - flat * plot.getHeight() - 48.0f, 160.0f, 40.0f },
           juce::Justification::centredRight, 26.0f);
}

void drawPassFilter (Graphics& g, int width, int height, const Ink& ink)
{
    const Rectangle<float> plot (140.0f, 70.0f, width - 260.0f, height - 170.0f);
    axes (g, ink, plot, "FREQUENCY", "LEVEL");

    const auto cutoff = 0.5f;
    const auto cx = plot.getX() + cutoff * plot.getWidth();
    dashedLine (g, ink.faint, { cx, plot.getY(), cx, plot.getBottom() });
    label (g, ink, "CUTOFF", { cx - 120.0f, plot.getBottom() + 12.0f, 240.0f, 40.0f }, juce::Justification::centred, 26.0f);

    // The level falls as in a fourth-order Butterworth filter. At the cutoff the ratio is 1, so
    // both curves pass through 0.8 / sqrt (2), about 0.57, and cross on the dashed line. The added
    // 0.05 keeps the high pass from dividing by zero at x = 0.
    strokeCurve (g, ink.accent, plot, [=] (float x) { return 0.8f / std::sqrt (1.0f + std::pow ((x + 0.05f) / (cutoff + 0.05f), 8.0f)); });
    strokeCurve (g, ink.line, plot, [=] (float x) { return 0.8f / std::sqrt (1.0f + std::pow ((cutoff + 0.05f) / (x + 0.05f), 8.0f)); }, 5.0f);

    label (g, ink, "LOW PASS", { plot.getX() + 20.0f, plot.getY() + 20.0f, 300.0f, 40.0f }, juce::Justification::centredLeft);
    label (g, ink, "HIGH PASS", { plot.getRight() - 320.0f, plot.getY() + 20.0f, 300.0f, 40.0f }, juce::Justification::centredRight);
}

// A vertical line up from the time axis; x and level are fractions of the plot's width and height,
// as in strokeCurve().
void spike (Graphics& g, Colour colour, Rectangle<float> plot, float x, float level, float thickness = 7.0f)
{
    const auto px = plot.getX() + x * plot.getWidth();
    g.setColour (colour);
    g.drawLine (px, plot.getBottom(), px, plot.getBottom() - level * plot.getHeight(), thickness);
}

// A span with end ticks and its text above it. The text area reaches 60 pixels beyond each end, so
// a short span can still carry a longer name.
void bracket (Graphics& g, const Ink& ink, float x1, float x2, float y, const juce::String& text)
{
    g.setColour (ink.line);
    g.drawLine (x1, y, x2, y, 3.0f);
    g.drawLine (x1, y - 12.0f, x1, y + 12.0f, 3.0f);
    g.drawLine (x2, y - 12.0f, x2, y + 12.0f, 3.0f);
    label (g, ink, text, { x1 - 60.0f, y - 52.0f, x2 - x1 + 120.0f, 40.0f }, juce::Justification::centred, 26.0f);
}

void drawEarlyReflections (Graphics& g, int width, int height, const Ink& ink)
{
    const Rectangle<float> plot (140.0f, 110.0f, width - 260.0f, height - 210.0f);
    axes (g, ink, plot, "TIME", "LEVEL");

    spike (g, ink.line, plot, 0.04f, 0.92f, 9.0f);

    // Pairs of time and level, as fractions of the plot. The first time, 0.16, and the last, 0.41,
    // are repeated below as the ends of the pre-delay and of the bracket, so they have to be
    // changed together.
    const float reflections[][2] { { 0.16f, 0.62f }, { 0.2f, 0.48f }, { 0.245f, 0.55f }, { 0.29f, 0.38f },
                                   { 0.33f, 0.42f }, { 0.37f, 0.3f }, { 0.41f, 0.27f } };
    for (const auto& r : reflections)
        spike (g, ink.accent, plot, r[0], r[1]);

    // The dense tail that follows, as a decaying envelope.
    juce::Random random (6);
    // Each line has at most 0.26 of the height, decays at the same rate as the envelope and is
    // scaled by a random 0.55 to 1. The envelope starts at 0.28, so the lines stay just beneath
    // it.
    for (float x = 0.46f; x < 0.98f; x += 0.008f)
        spike (g, ink.faint, plot, x, 0.26f * std::exp (-(x - 0.46f) * 5.0f) * (0.55f + 0.45f * random.nextFloat()), 3.0f);

    const auto at = [&plot] (float x) { return plot.getX() + x * plot.getWidth(); };

    juce::Path envelope;
    for (int i = 0; i <= 200; ++i)
    {
        // Covers only 0.46 to 0.98, the stretch of the tail. strokeCurve() always spans the whole
        // plot, so the path is built here instead.
        const auto x = 0.46f + 0.52f * static_cast<float> (i) / 200.0f;
        const juce::Point<float> p (at (x), plot.getBottom() - 0.28f * std::exp (-(x - 0.46f) * 5.0f) * plot.getHeight());
        if (i == 0)
            envelope.startNewSubPath (p);
        else
            envelope.lineTo (p);
    }
    g.setColour (ink.line);
    g.strokePath (envelope, juce::PathStrokeType (3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

    label (g, ink, "DIRECT", { at (0.04f) - 20.0f, plot.getY() - 70.0f, 240.0f, 40.0f }, juce::Justification::centredLeft);

    // The pre-delay runs under the time axis, from the direct sound to the first reflection.
    const auto preDelayY = plot.getBottom() + 40.0f;
    g.setColour (ink.line);
    // Drawn without bracket(), which would put the text above the line and so across the time
    // axis. Here the text goes underneath.
    g.drawLine (at (0.04f), preDelayY, at (0.16f), preDelayY, 3.0f);
    g.drawLine (at (0.04f), preDelayY - 12.0f, at (0.04f), preDelayY + 12.0f, 3.0f);
    g.drawLine (at (0.16f), preDelayY - 12.0f, at (0.16f), preDelayY + 12.0f, 3.0f);
    label (g, ink, "PRE-DELAY", { at (0.04f) - 40.0f, preDelayY + 14.0f, at (0.16f) - at (0.04f) + 80.0f, 36.0f },
           juce::Justification::centred, 24.0f);
    bracket (g, ink, at (0.16f), at (0.41f), plot.getY() + 10.0f, "EARLY REFLECTIONS");
    label (g, ink, "REVERB TAIL", { at (0.55f), plot.getY() + 120.0f, 400.0f, 40.0f }, juce::Justification::centredLeft);
}

void drawDiffusion (Graphics& g, int width, int height, const Ink& ink)
{
    // Two equal rows after 80 pixels are set aside: at a height of 548 each gets 234, and their
    // plots start at y = 80 and y = 314.
    const auto rowHeight = (height - 80.0f) / 2.0f;

    const auto row = [&] (int index, const juce::String& name, int echoes, float spread)
    {
        const Rectangle<float> plot (420.0f, 50.0f + index * rowHeight + 30.0f, width - 480.0f, rowHeight - 70.0f);
        label (g, ink, name, { 30.0f, plot.getY(), 360.0f, plot.getHeight() }, juce::Justification::centredLeft);

        g.setColour (ink.line);
        g.drawLine (plot.getX(), plot.getBottom(), plot.getRight(), plot.getBottom(), 4.0f);

        // Seeding with the echo count gives each row its own pattern and repeats it on the next
        // run.
        juce::Random random (static_cast<juce::int64> (echoes));
        for (int i = 0; i < echoes; ++i)
        {
            // Even steps with a random shift of up to 0.01. With 9 echoes the step is 0.1 and the
            // shift hardly shows; with 90 the step is 0.01, so the shift is as large as the step
            // and the echoes look irregular.
            const auto x = 0.04f + spread * static_cast<float> (i) / static_cast<float> (echoes) + random.nextFloat() * 0.01f;
            const auto level = std::exp (-x * 2.4f) * (0.55f + 0.45f * random.nextFloat());
            spike (g, i == 0 ? ink.line : ink.accent, plot, x, level, echoes > 30 ? 3.0f : 7.0f);
        }
    };

    row (0, "LOW DIFFUSION", 9, 0.9f);
    row (1, "HIGH DIFFUSION", 90, 0.9f);

    label (g, ink, "TIME", { width - 260.0f, height - 50.0f, 220.0f, 40.0f }, juce::Justification::centredRight, 26.0f);
}

void drawTriggeredFlange (Graphics& g, int width, int height, const Ink& ink)
{
    const Rectangle<float> plot (120.0f, 90.0f, width - 200.0f, height - 190.0f);
    axes (g, ink, plot, "TIME", "DELAY");

    // Shared by the arrow, the dashed line and the curve, so the sweep starts exactly where the
    // trigger is marked.
    const auto trigger = 0.12f;
    const auto tx = plot.getX() + trigger * plot.getWidth();
    arrow (g, ink.line, { tx, plot.getY() - 60.0f }, { tx, plot.getY() + 10.0f }, 5.0f);
    label (g, ink, "TRIGGER", { tx - 10.0f, plot.getY() - 80.0f, 240.0f, 40.0f }, juce::Justification::centredLeft);
    dashedLine (g, ink.faint, { tx, plot.getY() + 10.0f, tx, plot.getBottom() });

    strokeCurve (g, ink.accent, plot, [=] (float x)
    {
        if (x < trigger)
            return 0.15f;
        // Progress of the sweep, held at 1 once it is over. It takes 0.6 of the plot's width, so
        // it ends at x = 0.72 and the curve stays flat from there on.
        const auto t = juce::jmin (1.0f, (x - trigger) / 0.6f);
        // Half a cosine wave eases the delay in and out: 0.15 at the trigger, 0.475 halfway at x =
        // 0.42 and 0.8 at the end. It begins at the level returned before the trigger, so the
        // curve has no jump.
        return 0.15f + 0.65f * (0.5f - 0.5f * std::cos (pi * t));
    });

    label (g, ink, "SWEEP", { plot.getX() + 0.36f * plot.getWidth(), plot.getY() + 60.0f, 200.0f, 40.0f }, juce::Justification::centredLeft);
}

void box (Graphics& g, const Ink& ink, Rectangle<float> area, const juce::String& text)
{
    g.setColour (ink.line);
    g.drawRoundedRectangle (area, 10.0f, 5.0f);
    label (g, ink, text, area);
}

void drawChorusFlange (Graphics& g, int width, int height, const Ink& ink)
{
    // Height of the signal path. The boxes, the mixer and the feedback loop are placed from it,
    // while the dry path's upper line is fixed at y = 60.
    const auto mid = height * 0.42f;
    const Rectangle<float> delay (300.0f, mid - 50.0f, 220.0f, 100.0f);
    const Rectangle<float> lfo (300.0f, height - 150.0f, 220.0f, 90.0f);
    const auto mixX = width - 200.0f;

    label (g, ink, "IN", { 20.0f, mid - 25.0f, 90.0f, 50.0f }, juce::Justification::centredLeft);
    // withX() on the box's centre gives the middle of its left edge. The other connections use the
    // same trick with withY() for the top and bottom edges.
    arrow (g, ink.line, { 90.0f, mid }, delay.getCentre().withX (delay.getX()), 5.0f);
    box (g, ink, delay, "DELAY");
    box (g, ink, lfo, "LFO");
    arrow (g, ink.accent, lfo.getCentre().withY (lfo.getY()), delay.getCentre().withY (delay.getBottom()), 5.0f);

    // Dry path over the top.
    g.setColour (ink.line);
    g.drawLine (160.0f, mid, 160.0f, 60.0f, 5.0f);
    g.drawLine (160.0f, 60.0f, mixX, 60.0f, 5.0f);
    // Ends at mid - 36 because the mixer's circle has a radius of 36; the wet path stops at its
    // rim in the same way.
    arrow (g, ink.line, { mixX, 60.0f }, { mixX, mid - 36.0f }, 5.0f);
    label (g, ink, "DRY", { 200.0f, 64.0f, 120.0f, 40.0f }, juce::Justification::centredLeft, 26.0f);

    // Wet path into the mixer.
    arrow (g, ink.line, delay.getCentre().withX (delay.getRight()), { mixX - 36.0f, mid }, 5.0f);
    g.setColour (ink.line);
    g.drawEllipse (mixX - 36.0f, mid - 36.0f, 72.0f, 72.0f, 5.0f);
    label (g, ink, "+", { mixX - 36.0f, mid - 36.0f, 72.0f, 72.0f }, juce::Justification::centred, 44.0f);
    arrow (g, ink.line, { mixX + 36.0f, mid }, { static_cast<float> (width) - 70.0f, mid }, 5.0f);
    label (g, ink, "OUT", { static_cast<float> (width) - 80.0f, mid + 20.0f, 80.0f, 40.0f }, juce::Justification::centredRight, 26.0f);

    // Feedback from the delay's output back to its input.
    const auto fbY = mid + 90.0f;
    const auto fbRight = delay.getRight() + 80.0f;
    g.setColour (ink.accent);
    g.drawLine (fbRight, mid, fbRight, fbY, 5.0f);
    g.drawLine (fbRight, fbY, delay.getX() - 60.0f, fbY, 5.0f);
    // The tip stops 8 pixels under the signal path so the arrowhead stays visible instead of
    // merging with the line.
    arrow (g, ink.accent, { delay.getX() - 60.0f, fbY }, { delay.getX() - 60.0f, mid + 8.0f }, 5.0f);
    label (g, ink, "FEEDBACK", { delay.getRight() + 90.0f, fbY - 20.0f, 200.0f, 40.0f }, juce::Justification::centredLeft, 26.0f);
}

//==================================================================================================

bool writePng (const juce::File& folder, const juce::String& name, const juce::Image& image)
{
    // The folder has to exist already; main() creates it before the first image is written.
    const auto file = folder.getChildFile (name);
    // juce::FileOutputStream opens an existing file at its end. Without deleting it first, the new
    // PNG would be appended to the old one and viewers would still show the old picture.
    file.deleteFile();
    juce::FileOutputStream stream (file);

    if (! stream.openedOk() || ! juce::PNGImageFormat().writeImageToStream (image, stream))
    {
        std::cerr << "could not write " << file.getFullPathName() << "\n";
        return false;
    }

    stream.flush();
    // The stream began with an empty file, so its position is the file's size in bytes.
    std::cout << name << "  " << image.getWidth() << " x " << image.getHeight() << "  " << stream.getPosition() << " bytes\n";
    return true;
}

/** All images side by side over the surface's dark grey and the top panel's light grey,
    for a person to look at; not part of the program. */
juce::Image makeContactSheet (const std::vector<std::pair<juce::String, juce::Image>>& images)
{
    constexpr int cell = 220, columns = 6;
    // Rounds up, so a partly filled last row still gets its space: 34 images in 6 columns give (34
    // + 5) / 6 = 6 rows.
    const auto rows = (static_cast<int> (images.size()) + columns - 1) / columns;
    juce::Image sheet (juce::Image::RGB, cell * columns * 2, cell * rows, true);
    Graphics g (sheet);
    g.setImageResamplingQuality (Graphics::highResamplingQuality);

    // The sheet has two halves of six columns each, dark on the left and light on the right. Each
    // image appears in the same cell of both, which shows how its transparent edges sit on either
    // background.
    for (int half = 0; half < 2; ++half)
    {
        g.setColour (Colour (half == 0 ? 0xff202020 : 0xffc9c9c5));
        g.fillRect (half * cell * columns, 0, cell * columns, cell * rows);
    }

    for (size_t i = 0; i < images.size(); ++i)
    {
        const auto column = static_cast<int> (i) % columns;
        const auto row = static_cast<int> (i) / columns;

        for (int half = 0; half < 2; ++half)
        {
            // The image gets 200 x 180 of a 220 x 220 cell, and the 24 pixels below it take the
            // file name. Images are fitted into that area in their own proportions.
            const Rectangle<float> area (static_cast<float> (half * cell * columns + column * cell + 10), static_cast<float> (row * cell + 10),
                                         cell - 20.0f, cell - 40.0f);
            g.drawImage (images[i].second, area, juce::RectanglePlacement::centred);
            g.setColour (half == 0 ? Colour (0xffd0d0d0) : Colour (0xff202020));
            g.setFont (12.0f);
            g.drawText (images[i].first, area.withY (area.getBottom()).withHeight (24.0f), juce::Justification::centred, true);
        }
    }

    return sheet;
}

// Runs the painter on a fully transparent image. The painter is called before this returns and
// isn't kept, so callers can let their lambdas capture local variables by reference.
juce::Image draw (int width, int height, const std::function<void (Graphics&)>& painter)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    Graphics g (image);
    g.setImageResamplingQuality (Graphics::highResamplingQuality);
    painter (g);
    return image;
}
} // namespace

int main (int argc, char* argv[])
{
    // Declared before the images and lists so that it is destroyed after them; JUCE's graphics and
    // fonts need it for as long as they are in use.
    const juce::ScopedJuceInitialiser_GUI juce;
    juce::StringArray arguments;
    for (int i = 1; i < argc; ++i)
        arguments.add (argv[i]);

    // --sheet FILE also writes all images on one page for a person to check.
    const auto sheetIndex = arguments.indexOf ("--sheet");
    const auto sheetFile = sheetIndex >= 0 ? juce::File::getCurrentWorkingDirectory().getChildFile (arguments[sheetIndex + 1]) : juce::File();
    // Takes out the option and its file name, so the output folder is the first argument left
    // wherever the option stood: "--sheet all.png out" leaves "out".
    if (sheetIndex >= 0)
        arguments.removeRange (sheetIndex, 2);

    // Without a folder argument the images go to the current directory. getChildFile() also
    // accepts an absolute path and then ignores the directory it is called on.
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (arguments.isEmpty() ? "." : arguments[0]);
    folder.createDirectory();

    auto ok = true;
    std::vector<std::pair<juce::String, juce::Image>> drawn;
    const auto emit = [&] (const juce::String& name, const juce::Image& image)
    {
        // writePng() stands before && ok so that it is still called after an earlier failure. One
        // bad file then doesn't stop the rest, but it does make the exit code 1.
        ok = writePng (folder, name, image) && ok;
        // juce::Image is a shared handle, so this keeps the pixels alive for the contact sheet
        // without copying them.
        drawn.emplace_back (name, image);
    };

    // Keys: the two large rectangular keys and the three small round ones, normal and pressed.
    const KeyStyle black { Colour (0xff1d1e20), Colour (0xff050506), 0.6f };
    const KeyStyle grey { Colour (0xff6e7073), Colour (0xff1b1c1d), 0.8f };
    const KeyStyle darkGrey { Colour (0xff3b3d40), Colour (0xff0b0b0c), 0.7f };
    const KeyStyle lightGrey { Colour (0xffa9abad), Colour (0xff2b2c2e), 0.9f };

    // Makes the image exactly as large as the key, with no margin around it.
    const auto key = [] (int w, int h, const KeyStyle& style, bool pressed, bool round)
    { return draw (w, h, [&] (Graphics& g) { drawKey (g, { 0.0f, 0.0f, static_cast<float> (w), static_cast<float> (h) }, style, pressed, round); }); };

    emit ("LargeBlack.png", key (512, 256, black, false, false));
    emit ("LargeBlackDepressed.png", key (512, 256, black, true, false));
    emit ("LargeGrey.png", key (512, 254, grey, false, false));
    emit ("LargeGreyDepressed.png", key (512, 256, grey, true, false));
    emit ("SmallBlackButton.png", key (510, 512, black, false, true));
    emit ("SmallBlackButtonDepressed.png", key (510, 512, black, true, true));
    emit ("SmallDarkGreyButton.png", key (510, 512, darkGrey, false, true));
    emit ("SmallDarkGreyButtonDepressed.png", key (510, 512, darkGrey, true, true));
    emit ("SmallLightGreyButton.png", key (510, 512, lightGrey, false, true));
    emit ("SmallLightGreyButtonDepressed.png", key (510, 512, lightGrey, true, true));

    // The default Colour() is transparent, which tells drawKnob() to leave out the ring; the red
    // knob passes a real colour.
    emit ("A6KnobWhite.png", draw (512, 512, [] (Graphics& g) { drawKnob (g, 512, Colour (0xfff4f4f0), Colour()); }));
    emit ("A6KnobRed.png", draw (512, 512, [] (Graphics& g) { drawKnob (g, 512, Colour (0xffff3a30), Colour (0xffd4261e)); }));
    emit ("A6Slider.png", draw (189, 512, [] (Graphics& g) { drawFaderCap (g, 189, 512); }));

    emit ("A6LEDOn.png", draw (126, 128, [] (Graphics& g) { drawLed (g, 126, 128, Colour (0xff3cff5c), true); }));
    emit ("A6LEDOff.png", draw (126, 128, [] (Graphics& g) { drawLed (g, 126, 128, Colour (0xff3cff5c), false); }));
    emit ("A6LEDRed.png", draw (126, 128, [] (Graphics& g) { drawLed (g, 126, 128, Colour (0xffff3a2e), true); }));
    emit ("A6LEDOrange.png", draw (126, 128, [] (Graphics& g) { drawLed (g, 126, 128, Colour (0xffff9c1c), true); }));
    emit ("A6LEDWhite.png", draw (126, 128, [] (Graphics& g) { drawLed (g, 126, 128, Colour (0xffeef4ff), true); }));

    emit ("OrvaneLogo.png", draw (512, 241, [] (Graphics& g) { drawLogo (g, 241, Colour (0xff5f9cff)); }));
    emit ("OrvaneLogoLimitedRed.png", draw (512, 241, [] (Graphics& g) { drawLogo (g, 241, Colour (0xffff5a7a)); }));
    emit ("OrvaneLogoHeckBlack.png", draw (512, 241, [] (Graphics& g) { drawLogo (g, 241, Colour (0xffb8bcc0)); }));

    // Passed to emit() directly, since makeTexture() returns a finished image that covers its
    // whole area and needs no transparent canvas.
    emit ("BottomBarGreyTexture.png", makeTexture (1672, 941));

    struct Help
    {
        const char* name;
        int width, height;
        // A plain function pointer, so each diagram's painter must have exactly this signature. A
        // new diagram needs only its painter and a row in the table below, and it gets both colour
        // versions.
        void (*painter) (Graphics&, int, int, const Ink&);
    };

    const Help helps[] {
        { "ParameterHelpBassBoost", 1222, 548, drawBassBoost },
        { "ParameterHelpDiffusion", 1222, 548, drawDiffusion },
        { "ParameterHelpEarlyReflections", 1400, 548, drawEarlyReflections },
        { "ParameterHelpPassFilter", 1222, 548, drawPassFilter },
        { "ParameterHelpTriggeredFlange", 697, 548, drawTriggeredFlange },
        { "ParameterHelpChorusFlange", 894, 533, drawChorusFlange },
    };

    // In both palettes faint is the line colour at alpha 0x99, which is 60 percent, so guide lines
    // blend with whatever background lies behind the diagram.
    const Ink darkInk { Colour (0xff17191b), Colour (0x9917191b), Colour (0xff17457d) };
    const Ink lightInk { Colour (0xfff2f2ee), Colour (0x99f2f2ee), Colour (0xff8fc2ff) };

    for (const auto& help : helps)
    {
        emit (juce::String (help.name) + ".png", draw (help.width, help.height, [&] (Graphics& g) { help.painter (g, help.width, help.height, darkInk); }));
        // The suffix names the colour of the ink, not of the background: these versions have light
        // lines and are meant to be seen on something dark.
        emit (juce::String (help.name) + "White.png", draw (help.width, help.height, [&] (Graphics& g) { help.painter (g, help.width, help.height, lightInk); }));
    }

    // Comes last because the sheet needs the complete list. It calls writePng() directly, so the
    // sheet doesn't go into the list itself and can be saved outside the image folder.
    if (sheetFile != juce::File())
        ok = writePng (sheetFile.getParentDirectory(), sheetFile.getFileName(), makeContactSheet (drawn)) && ok;

    return ok ? 0 : 1;
}
