/*
 * Paints an LCD panel that shows a signal flow page, an effect routing page or plain label text,
 * and holds the state behind them. Setters only store values and ask for a repaint; paint then
 * draws the background, picks the page and hands it the area inside the margins. The pages are
 * built from shared primitives, and the box primitives return their bounds so that wires can be
 * attached to them, which means a box has to be drawn before its wires. Topology flags stay up
 * until clearRoutingTopology is called, so a caller changing topology clears first and then calls
 * the setter for the new one.
 */
#include "widgets/RoutingLcdDisplay.h"

#include "widgets/LcdColourPalette.h"
#include "widgets/LookDrawingHelpers.h"

#include <cmath>

namespace
{
const juce::Colour dimWireColour { 0xff626860 };
// The leading byte is alpha: this shadow is black at 20 percent, and the two block fills below are
// about 53 percent opaque, so what was painted earlier shows through them.
const juce::Colour shadowColour { 0x33000000 };
const juce::Colour activeBlockFill { 0x88f4f4f0 };
const juce::Colour inactiveBlockFill { 0x8891948f };

juce::Font boldFont (float height)
{
    return LookDrawing::makeFont (height, true);
}

// Rounds position and size separately, so the right edge can differ from the rounded float edge: x
// = 10.4 with width 20.4 gives 10 and 20, ending at 30 although the float box ends at 30.8. The
// size therefore depends only on the width and height, not on where the box sits.
juce::Rectangle<int> roundedBox (juce::Rectangle<float> box)
{
    return { juce::roundToInt (box.getX()), juce::roundToInt (box.getY()), juce::roundToInt (box.getWidth()),
             juce::roundToInt (box.getHeight()) };
}
} // namespace

// Compares field by field, so a field added to the struct has to be added here as well or changes
// to it will go unnoticed by callers that compare.
bool SignalFlowLevels::operator== (const SignalFlowLevels& other) const noexcept
{
    return voiceMixLevel == other.voiceMixLevel && voiceMixPan == other.voiceMixPan && distortionSend == other.distortionSend
        && distortionOutput == other.distortionOutput && effectsSend == other.effectsSend
        && effectsOutput == other.effectsOutput && voiceToMain == other.voiceToMain && voiceToAux == other.voiceToAux
        && distortionToMain == other.distortionToMain && distortionToDfx1 == other.distortionToDfx1
        && distortionToDfx2 == other.distortionToDfx2;
}

// Adds up what reaches the main output. A voice level of 100 sent to main, a distortion send of 0
// with output 50, and an effects send of 20 with output 30 give 100 + 0 + 30 = 130. drawSignalFlow
// works out the same three parts for its labels, so a change to these rules belongs in both
// places.
int totalMainOutput (const SignalFlowLevels& levels) noexcept
{
    const auto distortionActive = levels.distortionSend != 0;
    // The effects also count with their own send at 0, as long as the distortion is fed and routed
    // into one of its two effects inputs.
    const auto effectsPathActive = levels.effectsSend != 0
                                   || (distortionActive && (levels.distortionToDfx1 || levels.distortionToDfx2));
    const auto voiceMain = levels.voiceToMain ? levels.voiceMixLevel : 0;
    const auto distortionMain = distortionActive && levels.distortionToMain ? levels.distortionOutput : 0;
    const auto effectsMain = effectsPathActive ? levels.effectsOutput : 0;
    return voiceMain + distortionMain + effectsMain;
}

// Turns a signed pan into text: 0 gives "C", 12 gives "R 12" and -12 gives "L 12".
juce::String routingPanText (int value)
{
    if (value == 0)
        return "C";

    // The parentheses are needed because + binds tighter than the conditional operator.
    return (value > 0 ? "R " : "L ") + juce::String (std::abs (value));
}

// Spells out OUT as OUTPUT and moves it to a second line, which drawValueBox recognises by the
// line break: "Delay Out" becomes "DELAY" over "OUTPUT", and "Delay Out 1" becomes "DELAY" over
// "OUTPUT 1".
juce::String outputCaptionText (const juce::String& name)
{
    auto text = name.trim().toUpperCase();

    if (text.endsWith (" OUT"))
        return text.dropLastCharacters (4).trim() + "\nOUTPUT";

    // Trimming has removed any leading space, so a bare OUT does not match the test above and
    // needs its own case.
    if (text == "OUT")
        return "OUTPUT";

    return text.replace (" OUT", "\nOUTPUT");
}

//==============================================================================================
RoutingLcdDisplay::RoutingLcdDisplay() = default;
RoutingLcdDisplay::~RoutingLcdDisplay() = default;

// Leaves the digital effects mode as it is. paint tests this mode first, so the effects page shows
// only while this one is off.
void RoutingLcdDisplay::setSignalFlowMode (bool on)
{
    signalFlowMode = on;
    repaint();
}

void RoutingLcdDisplay::setDigitalEffectsMode (bool on)
{
    digitalEffectsMode = on;
    repaint();
}

void RoutingLcdDisplay::setLcdFontOptions (bool shouldUseLcdFont, LcdFontVariant variant)
{
    // Unchanged options return early and cause no repaint.
    if (useLcdFont == shouldUseLcdFont && lcdFontVariant == variant)
        return;

    useLcdFont = shouldUseLcdFont;
    lcdFontVariant = variant;
    repaint();
}

void RoutingLcdDisplay::setSignalFlowLevels (const SignalFlowLevels& levels)
{
    signalFlowLevels = levels;
    repaint();
}

// Lowers all four topology flags, which brings back the single effect layout. Names, levels and
// mix values stay stored and are overwritten by the next setter that uses them.
void RoutingLcdDisplay::clearRoutingTopology()
{
    if (! (parallelTopology || dualMonoTopology || multiChainTopology || tripleChainTopology))
        return;

    parallelTopology = dualMonoTopology = multiChainTopology = tripleChainTopology = false;
    repaint();
}

// This name appears only in the single effect layout, where an empty one is shown as EFFECT. The
// other layouts use the numbered names.
void RoutingLcdDisplay::setEffectName (const juce::String& name)
{
    effectName = name.toUpperCase();
    repaint();
}

// The flag switches the single layout between its two geometries. The value shares its field with
// setDualMonoRouting, so the later of the two calls decides what a PAN box shows.
void RoutingLcdDisplay::setPanParameter (bool present, int value)
{
    hasPanParameter = present;
    panValue = value;
    repaint();
}

// Only raises its own flag. Because drawDigitalEffects tests this flag first, a topology set
// afterwards stays hidden until clearRoutingTopology has been called.
void RoutingLcdDisplay::setParallelRouting (int blend, const juce::String& effect1, const juce::String& effect2,
                                            const juce::String& output1, int level1, const juce::String& output2, int level2)
{
    parallelTopology = true;
    blendValue = blend;
    effect1Name = effect1.toUpperCase();
    effect2Name = effect2.toUpperCase();
    output1Name = output1.toUpperCase();
    output1Level = level1;
    output2Name = output2.toUpperCase();
    output2Level = level2;
    repaint();
}

// Stores left and right in the same numbered fields the parallel layout uses for its first and
// second effect, so the two setups cannot be held at once.
void RoutingLcdDisplay::setDualMonoRouting (int pan, const juce::String& leftEffect, const juce::String& rightEffect,
                                            const juce::String& leftOutput, int leftLevel, const juce::String& rightOutput,
                                            int rightLevel)
{
    dualMonoTopology = true;
    panValue = pan;
    effect1Name = leftEffect.toUpperCase();
    effect2Name = rightEffect.toUpperCase();
    output1Name = leftOutput.toUpperCase();
    output1Level = leftLevel;
    output2Name = rightOutput.toUpperCase();
    output2Level = rightLevel;
    repaint();
}

// The flag raised here is tested last, so this layout appears only when the other three are down.
// The mix value shares its field with the first mix of the triple chain.
void RoutingLcdDisplay::setMultiChainRouting (int mix, const juce::String& effect1, const juce::String& effect2)
{
    multiChainTopology = true;
    mix1Value = mix;
    effect1Name = effect1.toUpperCase();
    effect2Name = effect2.toUpperCase();
    repaint();
}

void RoutingLcdDisplay::setTripleChainRouting (int mix1, int mix2, const juce::String& effect1, const juce::String& effect2,
                                               const juce::String& effect3)
{
    tripleChainTopology = true;
    mix1Value = mix1;
    mix2Value = mix2;
    effect1Name = effect1.toUpperCase();
    effect2Name = effect2.toUpperCase();
    effect3Name = effect3.toUpperCase();
    repaint();
}

//==============================================================================================
juce::Colour RoutingLcdDisplay::litColour() const
{
    // Looked up at each use, so the lit parts follow the label's text colour when it changes. The
    // dim colour is a constant and does not.
    return findColour (juce::Label::textColourId);
}

juce::Colour RoutingLcdDisplay::dimColour() const
{
    return dimWireColour;
}

// Draws the background in one of two styles, then one page. Signal flow comes before digital
// effects, and with both modes off the label's own text is drawn on one line at the top.
void RoutingLcdDisplay::paint (juce::Graphics& g)
{
    const auto width = static_cast<float> (getWidth());
    const auto height = static_cast<float> (getHeight());
    // The half pixel inset centres the outline on pixels and keeps it inside the component. The
    // jmax calls here and below stop a very small component from producing negative sizes.
    const juce::Rectangle<float> frame { 0.5f, 0.5f, juce::jmax (width - 1.0f, 0.0f), juce::jmax (height - 1.0f, 0.0f) };
    const auto background = findColour (juce::Label::backgroundColourId);
    const auto text = findColour (juce::Label::textColourId);
    const auto outline = findColour (juce::Label::outlineColourId);

    if (realisticLcdScreen)
    {
        drawLcdPanelBackground (g, frame, background, text, outline);
    }
    else
    {
        g.setColour (background);
        g.fillRoundedRectangle (frame, 5.0f);
        g.setColour (juce::Colour (0xff1a1d1b));
        g.drawRoundedRectangle (frame, 5.0f, 1.2f);
        g.setColour (juce::Colours::white.withAlpha (0.18f));
        g.drawRoundedRectangle ({ 2.5f, 2.5f, juce::jmax (width - 5.0f, 0.0f), juce::jmax (height - 5.0f, 0.0f) }, 4.0f, 0.8f);
    }

    // Sets up the plain text case; the page drawing functions choose their own colours and fonts
    // as they go.
    g.setColour (text);
    g.setFont (getFont());

    // Equal margins on opposite sides: a component of 300 by 150 leaves an area of 286 by 138
    // starting at 7, 6.
    const juce::Rectangle<int> area { 7, 6, juce::jmax (getWidth() - 14, 0), juce::jmax (getHeight() - 12, 0) };

    if (signalFlowMode)
        drawSignalFlow (g, area);
    else if (digitalEffectsMode)
        drawDigitalEffects (g, area);
    else
        g.drawFittedText (getText(), { 8, 7, juce::jmax (getWidth() - 16, 0), juce::jmax (getHeight() - 14, 0) },
                          juce::Justification::centredTop, 1);
}

//==============================================================================================
// Drawing primitives

RoutingLcdDisplay::Box RoutingLcdDisplay::drawValueBox (juce::Graphics& g, Box bounds, const juce::String& title,
                                                        const juce::String& value, bool active)
{
    // Draws a small panel with a title above a value and returns the bounds it was given, not the
    // slightly smaller panel, so wires attach at the same place in both screen styles.
    auto panel = bounds;

    if (realisticLcdScreen)
    {
        g.setColour (shadowColour);
        // The shadow goes down first, shifted left and down, so that the panel covers all but its
        // edge.
        g.fillRoundedRectangle (bounds.translated (-1.5f, 1.5f), 3.0f);
        panel = bounds.reduced (0.5f);
        panel.setSize (juce::jmax (0.0f, panel.getWidth()), juce::jmax (0.0f, panel.getHeight()));
    }

    const auto& palette = getValueBoxPalette();
    drawLcdPanelBackground (g, panel, palette.background (active), palette.text (active), palette.outline (active));

    const auto box = roundedBox (bounds);
    const auto twoLines = title.containsChar ('\n');
    // Height reserved for the title, 18 for two lines and 13 for one, a few pixels more than the
    // text rectangle itself. The value gets what remains.
    const auto band = twoLines ? 18 : 13;
    const auto textColour = palette.text (active);

    g.setColour (textColour);
    g.setFont (boldFont (8.0f));
    g.drawFittedText (title, { box.getX() + 2, box.getY() + 1, juce::jmax (box.getWidth() - 4, 0), twoLines ? 14 : 9 },
                      juce::Justification::centredTop, twoLines ? 2 : 1);

    // A box 28 high leaves 28 - 13 - 2 = 13 for the value under a one line title, but only 8 under
    // a two line one, so a longer title costs value height.
    const juce::Rectangle<int> valueArea { box.getX() + 3, box.getY() + band + 1, juce::jmax (box.getWidth() - 6, 0),
                                           juce::jmax (juce::jmax (box.getHeight() - band, 0) - 2, 0) };

    if (useLcdFont)
    {
        LcdTextStyle style;
        style.justification = juce::Justification::centred;
        style.litColour = textColour;
        // The cast selects the 8 bit overload of withAlpha; a plain int would be ambiguous between
        // that and the float one. 0x0b out of 255 is about 4 percent, a faint trace of the unlit
        // dots.
        style.unlitColour = textColour.withAlpha (static_cast<juce::uint8> (0x0b));
        style.fontVariant = lcdFontVariant;
        style.drawUnlitGrid = true;
        style.minimumPixelSize = 0.55f;
        style.unlitGridMinimumPixelSize = 1.65f;
        style.verticalOffset = 2.0f;
        style.fitFactor = 1.0f;
        drawLcdText (g, value, valueArea, style);
    }
    else
    {
        g.setFont (boldFont (10.0f));
        g.drawFittedText (value, valueArea, juce::Justification::centred, 1);
    }

    return bounds;
}

// Draws a named block with shadow, fill and outline, in that order because the fill is
// translucent. Text may wrap to two lines. Like drawValueBox it returns the given bounds for
// attaching wires.
RoutingLcdDisplay::Box RoutingLcdDisplay::drawStageBlock (juce::Graphics& g, Box bounds, const juce::String& text, bool active)
{
    g.setColour (shadowColour);
    g.fillRoundedRectangle (bounds.translated (-1.5f, 1.5f), 3.0f);
    g.setColour (active ? activeBlockFill : inactiveBlockFill);
    g.fillRoundedRectangle (bounds, 3.0f);

    const auto colour = active ? litColour() : dimColour();
    g.setColour (colour);
    g.drawRoundedRectangle (bounds, 3.0f, 1.0f);

    const auto box = roundedBox (bounds);
    g.setFont (boldFont (8.0f));
    g.drawFittedText (text, box.reduced (2), juce::Justification::centred, 2);
    return bounds;
}

// Draws a line through the points, optionally ending in an arrowhead that follows the direction of
// the last segment. Active selects the colour and solid the line style, independently. The flags
// come in the order arrow, active, solid, whereas drawArrow takes solid before active; as all are
// bool, a swapped pair still compiles.
void RoutingLcdDisplay::drawWire (juce::Graphics& g, const std::vector<juce::Point<float>>& points, bool arrow, bool active,
                                  bool solid)
{
    // Also protects the arrowhead code below, which reads the second to last point.
    if (points.size() < 2)
        return;

    g.setColour (active ? litColour() : dimColour());
    const float dashes[] { 3.0f, 3.0f };

    for (size_t i = 1; i < points.size(); ++i)
    {
        auto start = points[i - 1];
        auto end = points[i];

        if (arrow && i == points.size() - 1)
        {
            const auto length = start.getDistanceFrom (end);

            // Pulls the end back by 4 so that the blunt line end lies under the head, which is
            // about 5 long, and does not show past the tip. A segment from y = 0 to y = 20 stops
            // at 16. The length test avoids dividing by zero when the two points coincide.
            if (length > 0.01f)
                end = end - (end - start) * (4.0f / length);
        }

        const juce::Line<float> line { start, end };

        if (solid)
            g.drawLine (line, 1.2f);
        else
            g.drawDashedLine (line, dashes, 2, 1.0f);
    }

    // Uses the original points, not the shortened end, so the tip lands exactly on the last point.
    if (arrow)
        drawArrowHead (g, points[points.size() - 2], points.back());
}

// Fills a triangle whose two sides run back 6 from the tip, each 0.55 radians off the line, so it
// fits any direction. It uses the colour already set on g. If both points coincide the angle is 0
// and the head points right.
void RoutingLcdDisplay::drawArrowHead (juce::Graphics& g, juce::Point<float> from, juce::Point<float> tip)
{
    const auto angle = std::atan2 (tip.y - from.y, tip.x - from.x);
    juce::Path head;
    head.addTriangle (tip, tip - juce::Point<float> (6.0f * std::cos (angle - 0.55f), 6.0f * std::sin (angle - 0.55f)),
                      tip - juce::Point<float> (6.0f * std::cos (angle + 0.55f), 6.0f * std::sin (angle + 0.55f)));
    g.fillPath (head);
}

// A shortcut for level arrows running left to right: the shaft is shortened in x only and the head
// is fixed pointing right. Lines in other directions go through drawWire, which turns its head.
void RoutingLcdDisplay::drawArrow (juce::Graphics& g, float x0, float y0, float x1, float y1, bool solid, bool active)
{
    g.setColour (active ? litColour() : dimColour());
    const juce::Line<float> line { x0, y0, x1 - 4.0f, y1 };
    const float dashes[] { 3.0f, 3.0f };

    if (solid)
        g.drawLine (line, 1.2f);
    else
        g.drawDashedLine (line, dashes, 2, 1.0f);

    juce::Path head;
    head.addTriangle (x1, y1, x1 - 6.0f, y1 - 3.5f, x1 - 6.0f, y1 + 3.5f);
    g.fillPath (head);
}

// A circle of radius 6 with a plus sign, in the lit colour. The circle is not filled, so callers
// end their arrows 6 from the centre to keep them out of it.
void RoutingLcdDisplay::drawSummingJunction (juce::Graphics& g, float cx, float cy)
{
    g.setColour (litColour());
    g.drawEllipse (cx - 6.0f, cy - 6.0f, 12.0f, 12.0f, 1.2f);
    g.drawLine (cx - 3.5f, cy, cx + 3.5f, cy, 1.1f);
    g.drawLine (cx, cy - 3.5f, cx, cy + 3.5f, 1.1f);
}

// Runs level to the junction's column and then vertically into its rim. For a junction at y = 50
// entered from below, the last segment goes from 68 to 56, leaving 12 for the arrowhead. The
// offsets are negative from above because y grows downwards.
void RoutingLcdDisplay::drawJunctionElbow (juce::Graphics& g, float x0, float y0, float jx, float jy, bool fromAbove)
{
    const auto d1 = fromAbove ? -18.0f : 18.0f;
    const auto d2 = fromAbove ? -6.0f : 6.0f;
    drawWire (g, { { x0, y0 }, { jx, y0 }, { jx, jy + d1 }, { jx, jy + d2 } }, true, true, true);
}

void RoutingLcdDisplay::drawPortLabel (juce::Graphics& g, const juce::String& text, float x, float y, float width, bool active)
{
    g.setColour (active ? litColour() : dimColour());
    g.setFont (boldFont (9.0f));
    // The casts drop the fraction instead of rounding as roundedBox does, so a label at 59.5
    // starts at 59.
    g.drawFittedText (text, { static_cast<int> (x), static_cast<int> (y), static_cast<int> (width), 12 },
                      juce::Justification::centred, 1);
}

// Caption and value together take 21 pixels: the value row starts 10 below y, overlapping the 12
// high caption row by 2.
void RoutingLcdDisplay::drawMainOutputLabel (juce::Graphics& g, float x, float y, float width, int value, bool active)
{
    g.setColour (active ? litColour() : dimColour());
    g.setFont (boldFont (9.0f));
    g.drawFittedText ("MAIN", { static_cast<int> (x), static_cast<int> (y), static_cast<int> (width), 12 },
                      juce::Justification::centred, 1);
    g.setFont (boldFont (8.0f));
    g.drawFittedText (juce::String (value), { static_cast<int> (x), static_cast<int> (y + 10.0f), static_cast<int> (width), 11 },
                      juce::Justification::centred, 1);
}

void RoutingLcdDisplay::drawTotalMainOutput (juce::Graphics& g, juce::Rectangle<int> area, int total)
{
    // The row is at most 12 high and is measured up from the bottom edge, so in a shorter area it
    // shrinks instead of starting above it.
    const auto rowHeight = juce::jmax (0, juce::jmin (area.getHeight(), 12));
    g.setColour (litColour());
    g.setFont (boldFont (9.8f));
    g.drawFittedText ("TOTAL MAIN OUTPUT: " + juce::String (total),
                      { area.getX() + 2, area.getBottom() - rowHeight, juce::jmax (area.getWidth() - 4, 0), rowHeight },
                      juce::Justification::centred, 1);
}

// area is a copy, so cutting the heading row off it leaves the caller's rectangle alone; the
// caller has to go on with the returned one. A height of 138 comes back as 125.
juce::Rectangle<int> RoutingLcdDisplay::drawHeading (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& heading)
{
    g.setColour (litColour());
    g.setFont (boldFont (11.5f));
    const auto row = area.removeFromTop (juce::jmin (area.getHeight(), 13));
    g.drawFittedText (heading, row, juce::Justification::centred, 1);
    return area;
}

//==============================================================================================
// SIGNAL FLOW

void RoutingLcdDisplay::drawSignalFlow (juce::Graphics& g, juce::Rectangle<int> area)
{
    // Draws the page from the voice box outwards, each stage before the wires that use its bounds.
    // Throughout, dim means that no signal is present, while dashed means that a route is switched
    // off.
    const auto& L = signalFlowLevels;
    const auto heading = getText().isEmpty() ? juce::String ("SIGNAL FLOW") : getText().toUpperCase();
    const auto rest = drawHeading (g, area, heading);
    const auto X = static_cast<float> (rest.getX());
    const auto Y = static_cast<float> (rest.getY());
    const auto W = static_cast<float> (rest.getWidth());
    const auto H = static_cast<float> (rest.getHeight());

    // The same rules as in totalMainOutput, kept apart here because each part is also printed
    // beside its own arrow and decides which elements are lit.
    const auto distortionActive = L.distortionSend != 0;
    const auto sendActive = L.effectsSend != 0;
    const auto effectsActive = sendActive || (distortionActive && (L.distortionToDfx1 || L.distortionToDfx2));
    const auto voiceMain = L.voiceToMain ? L.voiceMixLevel : 0;
    const auto distortionMain = distortionActive && L.distortionToMain ? L.distortionOutput : 0;
    const auto effectsMain = effectsActive ? L.effectsOutput : 0;
    const auto outX = X + 0.9f * W;
    const auto labelX = X + 0.89f * W;

    const auto V = drawValueBox (g, { X + 0.01f * W, Y + 0.04f * H, 45.0f, 28.0f }, "VOICE MIX\nLEVEL",
                                 juce::String (L.voiceMixLevel), true);
    const auto P = drawValueBox (g, { X + 0.31f * W, V.getY(), 43.0f, 28.0f }, "PAN", routingPanText (L.voiceMixPan), true);
    drawArrow (g, V.getRight(), V.getCentreY(), P.getX(), P.getCentreY(), true, true);
    // The voice lines stay lit even when unrouted and only turn dashed; their labels go dim, and
    // the main figure then reads 0.
    drawArrow (g, P.getRight(), P.getY() + 8.0f, outX, P.getY() + 8.0f, L.voiceToAux, true);
    drawArrow (g, P.getRight(), P.getBottom() - 8.0f, outX, P.getBottom() - 8.0f, L.voiceToMain, true);
    drawPortLabel (g, "AUX", labelX, P.getY() + 1.0f, 42.0f, L.voiceToAux);
    drawMainOutputLabel (g, labelX, P.getBottom() - 15.0f, 42.0f, voiceMain, L.voiceToMain);

    const auto DS = drawValueBox (g, { X + 0.18f * W, Y + 0.34f * H, 43.0f, 26.0f }, "SEND", juce::String (L.distortionSend),
                                  distortionActive);
    const auto FS = drawValueBox (g, { X + 0.18f * W, Y + 0.72f * H, 43.0f, 26.0f }, "SEND", juce::String (L.effectsSend),
                                  sendActive);
    // The line down from the voice box is drawn in two parts. This upper part serves both sends,
    // so it is lit when either is in use; the lower part leads only to the effects send and
    // follows that one alone.
    drawWire (g, { { V.getCentreX(), V.getBottom() }, { V.getCentreX(), DS.getCentreY() } }, false,
              distortionActive || effectsActive, true);
    drawWire (g, { { V.getCentreX(), DS.getCentreY() }, { V.getCentreX(), FS.getCentreY() } }, false, sendActive, true);
    drawArrow (g, V.getCentreX(), DS.getCentreY(), DS.getX(), DS.getCentreY(), true, distortionActive);
    const auto AD = drawStageBlock (g, { X + 0.4f * W, DS.getY(), 54.0f, DS.getHeight() }, "ANALOG\nDIST.", distortionActive);
    drawArrow (g, DS.getRight(), DS.getCentreY(), AD.getX(), AD.getCentreY(), true, distortionActive);
    const auto DO = drawValueBox (g, { X + 0.66f * W, Y + 0.34f * H, 43.0f, 26.0f }, "OUTPUT",
                                  juce::String (L.distortionOutput), distortionActive);
    drawArrow (g, AD.getRight(), AD.getCentreY(), DO.getX(), DO.getCentreY(), true, distortionActive);
    drawArrow (g, V.getCentreX(), FS.getCentreY(), FS.getX(), FS.getCentreY(), true, sendActive);
    // Lit by effectsActive, not sendActive: when only the distortion feeds the effects, this block
    // is lit while the SEND box before it stays dim.
    const auto DE = drawStageBlock (g, { X + 0.4f * W, Y + 0.72f * H, 54.0f, 26.0f }, "DIGITAL\nEFFECTS", effectsActive);
    drawArrow (g, FS.getRight(), FS.getCentreY(), DE.getX(), DE.getCentreY(), true, sendActive);
    const auto FO = drawValueBox (g, { X + 0.66f * W, Y + 0.72f * H, 43.0f, 26.0f }, "OUTPUT",
                                  juce::String (L.effectsOutput), effectsActive);
    drawArrow (g, DO.getRight(), DO.getY() + 6.0f, outX, DO.getY() + 6.0f, L.distortionToMain, distortionActive);

    // Unlike the voice and effects labels, which go dim, this one is left out when nothing arrives
    // from the distortion.
    if (distortionActive && L.distortionToMain)
        drawMainOutputLabel (g, labelX, DO.getY() - 1.0f, 42.0f, distortionMain, true);

    // The two feeds from the distortion output run in separate lanes, 12 and 22 above the effects
    // block, and turn down 14 and 6 to the right of the output box. They enter the block near its
    // right and left ends. Changing one of these offsets can make the lanes cross.
    drawWire (g, { { DO.getRight(), DO.getCentreY() }, { DO.getRight() + 14.0f, DO.getCentreY() },
                   { DO.getRight() + 14.0f, DE.getY() - 12.0f }, { DE.getRight() - 8.0f, DE.getY() - 12.0f },
                   { DE.getRight() - 8.0f, DE.getY() } },
              true, distortionActive && L.distortionToDfx1, L.distortionToDfx1);
    drawWire (g, { { DO.getRight(), DO.getBottom() - 6.0f }, { DO.getRight() + 6.0f, DO.getBottom() - 6.0f },
                   { DO.getRight() + 6.0f, DE.getY() - 22.0f }, { DE.getX() + 9.0f, DE.getY() - 22.0f },
                   { DE.getX() + 9.0f, DE.getY() } },
              true, distortionActive && L.distortionToDfx2, L.distortionToDfx2);
    drawArrow (g, DE.getRight(), DE.getCentreY(), FO.getX(), FO.getCentreY(), true, effectsActive);
    // Two arrows leave the effects output, 6 above and 6 below its centre, but they share one
    // label and one figure.
    drawArrow (g, FO.getRight(), FO.getY() + 7.0f, X + 0.91f * W, FO.getY() + 7.0f, true, effectsActive);
    drawArrow (g, FO.getRight(), FO.getBottom() - 7.0f, X + 0.91f * W, FO.getBottom() - 7.0f, true, effectsActive);
    drawMainOutputLabel (g, labelX, FO.getY() + 5.0f, 42.0f, effectsMain, effectsActive);
    // Sums the very figures printed beside the arrows, so the total agrees with what the page
    // shows. It is drawn last, over the bottom rows of the same area the diagram uses.
    drawTotalMainOutput (g, rest, voiceMain + distortionMain + effectsMain);
}
