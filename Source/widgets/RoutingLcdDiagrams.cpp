// The DIGITAL EFFECTS diagrams of the routing display: one per routing configuration of the
// A6's algorithms. Every element is drawn lit and every wire solid.
#include "widgets/RoutingLcdDisplay.h"

#include "widgets/LookDrawingHelpers.h"

// Picks one diagram for the DIGITAL EFFECTS page by testing the topology flags in a fixed order.
// The setters in RoutingLcdDisplay.cpp raise their own flag and leave the others alone, so with
// two flags up the earlier test wins: parallel over dual mono over triple chain over multi chain.
// With no flag up the single effect layout is drawn.
void RoutingLcdDisplay::drawDigitalEffects (juce::Graphics& g, juce::Rectangle<int> area)
{
    // The heading takes its row off the top, and the diagrams place themselves by fractions of
    // what is left. A new element should be placed from X, Y, W and H, not from area, or it will
    // collide with the heading.
    const auto rest = drawHeading (g, area, "DIGITAL EFFECTS");
    const auto X = static_cast<float> (rest.getX());
    const auto Y = static_cast<float> (rest.getY());
    const auto W = static_cast<float> (rest.getWidth());
    const auto H = static_cast<float> (rest.getHeight());
    // Integer division keeps the centre column on a whole pixel: a width of 201 gives 100.
    const auto halfWidth = rest.getWidth() / 2;

    if (parallelTopology)
        drawParallelRouting (g, X, Y, W, H);
    else if (dualMonoTopology)
        drawDualMonoRouting (g, X, Y, W, H);
    else if (tripleChainTopology)
        drawTripleChainRouting (g, X, Y, W, H, halfWidth);
    else if (multiChainTopology)
        drawMultiChainRouting (g, X, Y, W, H, halfWidth);
    else
        drawSingleRouting (g, X, Y, W, H, halfWidth);
}

// xIn and xOut are centre lines, so each label starts half its own width to the left: 38 for 76,
// 36 for 72. yTop and yBot mark the rows; a label runs from 7 above its row to 5 below it, which
// is why wires leaving the upper label start at yTop + 7. The output port names are left to the
// callers, because the parallel diagram puts them at its output boxes.
void RoutingLcdDisplay::drawInputOutputCaptions (juce::Graphics& g, float xIn, float xOut, float Y, float H, float yTop, float yBot)
{
    drawPortLabel (g, "INPUTS", xIn - 38.0f, Y + 0.05f * H, 76.0f, true);
    drawPortLabel (g, "OUTPUTS", xOut - 36.0f, Y + 0.05f * H, 72.0f, true);
    drawPortLabel (g, "LEFT IN", xIn - 38.0f, yTop - 7.0f, 76.0f, true);
    drawPortLabel (g, "RIGHT IN", xIn - 38.0f, yBot - 7.0f, 76.0f, true);
}

// Draws one effect in one of two geometries. With a pan parameter both inputs enter a PAN box and
// two lines run on through the effect; without one the inputs are summed to a single line, which
// splits again after the effect. Both branches finish at xR on the two output rows, where the
// shared arrows at the end take over.
void RoutingLcdDisplay::drawSingleRouting (juce::Graphics& g, float X, float Y, float W, float H, int halfWidth)
{
    const auto P = hasPanParameter;
    const auto yTop = Y + (P ? 0.18f : 0.31f) * H;
    const auto yBot = Y + (P ? 0.86f : 0.73f) * H;
    const auto yMid = Y + 0.52f * H;
    const auto xIn = X + (P ? 0.13f : 0.075f) * W;
    const auto inWidth = P ? 76.0f : 78.0f;
    const auto xOut = P ? X + 0.76f * W + 32.0f : X + 0.89f * W;
    const auto xR = X + (P ? 0.72f : 0.73f) * W;

    drawPortLabel (g, "INPUTS", xIn - inWidth / 2.0f, Y + 0.05f * H, inWidth, true);
    drawPortLabel (g, "OUTPUTS", xOut - 32.0f, Y + 0.05f * H, 64.0f, true);
    drawPortLabel (g, "LEFT IN", xIn - inWidth / 2.0f, yTop - 7.0f, inWidth, true);
    drawPortLabel (g, "RIGHT IN", xIn - inWidth / 2.0f, yBot - 7.0f, inWidth, true);
    // The offsets are half the label widths, 49 and 58, so both output names are centred on xOut.
    // These left edges are also where the final arrows stop.
    const auto leftOutX = xOut - 24.5f;
    const auto rightOutX = xOut - 29.0f;
    drawPortLabel (g, "LEFT OUT", leftOutX, yTop - 7.0f, 49.0f, true);
    drawPortLabel (g, "RIGHT OUT", rightOutX, yBot - 7.0f, 58.0f, true);

    // 47.5 is half the block width of 95. With X = 7 and a halfWidth of 100 the block starts at
    // 59.5 and its centre is at 107.
    const auto blockX = static_cast<float> (static_cast<int> (X) + halfWidth) - 47.5f;
    // With pan the block is centred on yMid. Without pan its top is at 0.39 * H while its wires
    // run at yMid, 0.13 * H further down, so the wire height inside the block varies with H and
    // meets the middle near H = 131.
    const auto E = drawStageBlock (g, P ? Box { blockX, yMid - 16.0f, 95.0f, 32.0f } : Box { blockX, Y + 0.39f * H, 95.0f, 34.0f },
                                   effectName.isEmpty() ? juce::String ("EFFECT") : effectName, true);

    if (P)
    {
        // The box is centred on X + 0.13 * W, the same value xIn has in this layout, so the two
        // input wires drop straight from the labels.
        const auto PB = drawValueBox (g, { X + 0.13f * W - 22.5f, yMid - 14.0f, 45.0f, 28.0f }, "PAN", routingPanText (panValue), true);
        drawWire (g, { { PB.getCentreX(), yTop + 7.0f }, { PB.getCentreX(), PB.getY() } }, true, true, true);
        drawWire (g, { { PB.getCentreX(), yBot - 7.0f }, { PB.getCentreX(), PB.getBottom() } }, true, true, true);
        // The different insets make these arrows level: the box is 28 high and the block 32, so 8
        // and 10 from their tops both give yMid - 6, and from the bottoms yMid + 6. drawArrow
        // draws its head pointing right whatever the slope, so changing one height means changing
        // its inset too.
        drawArrow (g, PB.getRight(), PB.getY() + 8.0f, E.getX(), E.getY() + 10.0f, true, true);
        drawArrow (g, PB.getRight(), PB.getBottom() - 8.0f, E.getX(), E.getBottom() - 10.0f, true, true);
        // No arrowhead here, since the line continues from the corner at xR as the arrow drawn
        // below.
        drawWire (g, { { E.getRight(), E.getY() + 9.0f }, { xR, E.getY() + 9.0f }, { xR, yTop } }, false, true, true);
        drawWire (g, { { E.getRight(), E.getBottom() - 9.0f }, { xR, E.getBottom() - 9.0f }, { xR, yBot } }, false, true, true);
    }
    else
    {
        const auto xJ = X + 0.24f * W;
        // Both inputs run to the centre of the junction, and the arrow leaves from its rim, 6 to
        // the right.
        drawWire (g, { { X + 0.19f * W, yTop }, { xJ, yTop }, { xJ, yMid } }, false, true, true);
        drawWire (g, { { X + 0.19f * W, yBot }, { xJ, yBot }, { xJ, yMid } }, false, true, true);
        drawSummingJunction (g, xJ, yMid);
        drawArrow (g, xJ + 6.0f, yMid, E.getX(), yMid, true, true);
        drawWire (g, { { E.getRight(), yMid }, { xR, yMid }, { xR, yTop } }, false, true, true);
        // Starts at the corner of the wire above, so the one effect output feeds both rows.
        drawWire (g, { { xR, yMid }, { xR, yBot } }, false, true, true);
    }

    drawArrow (g, xR, yTop, leftOutX - 2.0f, yTop, true, true);
    drawArrow (g, xR, yBot, rightOutX - 2.0f, yBot, true, true);
}

// Draws two effects side by side, each fed from the BLEND box and each with its own output level.
// The upper line of each output box goes to the left sum and the lower line to the right sum, so
// both effects reach both outputs.
void RoutingLcdDisplay::drawParallelRouting (juce::Graphics& g, float X, float Y, float W, float H)
{
    const auto yTop = Y + 0.2f * H;
    const auto yBot = Y + 0.83f * H;
    const auto xIn = X + 0.06f * W + 5.0f;
    const auto xOut = X + 0.94f * W;
    const auto xJ1 = X + 0.77f * W;
    const auto xJ2 = X + 0.82f * W;

    drawInputOutputCaptions (g, xIn, xOut, Y, H, yTop, yBot);

    const auto B = drawValueBox (g, { xIn - 23.0f, Y + 0.52f * H - 15.0f, 46.0f, 30.0f }, "BLEND", juce::String (blendValue), true);
    drawWire (g, { { xIn, yTop + 7.0f }, { xIn, B.getY() } }, true, true, true);
    drawWire (g, { { xIn, yBot - 7.0f }, { xIn, B.getBottom() } }, true, true, true);

    const auto E1 = drawStageBlock (g, { X + 0.28f * W - 1.0f, Y + 0.25f * H, 46.0f, 28.0f }, effect1Name, true);
    const auto E2 = drawStageBlock (g, { X + 0.28f * W - 1.0f, Y + 0.64f * H, 46.0f, 28.0f }, effect2Name, true);
    // Both effect blocks share one left edge, so this midpoint serves as the bend for both feeds.
    // With W = 300 the box ends at X + 46 and the blocks start at X + 83, which puts the bend at X
    // + 64.5.
    const auto xS = (B.getRight() + E1.getX()) / 2.0f;
    drawWire (g, { { B.getRight(), B.getY() + 9.0f }, { xS, B.getY() + 9.0f }, { xS, E1.getCentreY() }, { E1.getX(), E1.getCentreY() } },
              true, true, true);
    drawWire (g, { { B.getRight(), B.getBottom() - 9.0f }, { xS, B.getBottom() - 9.0f }, { xS, E2.getCentreY() },
                   { E2.getX(), E2.getCentreY() } },
              true, true, true);

    // The output boxes copy the top and height of their effect blocks, so equal insets of 8 give
    // level arrows between them.
    const auto O1 = drawValueBox (g, { X + 0.48f * W + 10.0f, E1.getY(), 52.0f, 28.0f }, outputCaptionText (output1Name),
                                  juce::String (output1Level), true);
    const auto O2 = drawValueBox (g, { X + 0.48f * W + 10.0f, E2.getY(), 52.0f, 28.0f }, outputCaptionText (output2Name),
                                  juce::String (output2Level), true);
    drawArrow (g, E1.getRight(), E1.getY() + 8.0f, O1.getX(), O1.getY() + 8.0f, true, true);
    drawArrow (g, E1.getRight(), E1.getBottom() - 8.0f, O1.getX(), O1.getBottom() - 8.0f, true, true);
    drawArrow (g, E2.getRight(), E2.getY() + 8.0f, O2.getX(), O2.getY() + 8.0f, true, true);
    drawArrow (g, E2.getRight(), E2.getBottom() - 8.0f, O2.getX(), O2.getBottom() - 8.0f, true, true);

    // The labels are 12 high: this one ends at the top edge of its box and the other begins at the
    // bottom edge of its box. The last two wires stop at those same edges, so moving a label means
    // moving its wire end.
    drawPortLabel (g, "LEFT OUT", xOut - 32.0f, O1.getY() - 12.0f, 64.0f, true);
    drawPortLabel (g, "RIGHT OUT", xOut - 35.0f, O2.getBottom(), 70.0f, true);

    // Arrows stop 6 short of a junction centre, which is the radius of the circle
    // drawSummingJunction draws.
    drawArrow (g, O1.getRight(), O1.getY() + 8.0f, xJ1 - 6.0f, O1.getY() + 8.0f, true, true);
    // The elbows carry the crossed pair: the second effect rises to the left sum and the first
    // drops to the right sum. xJ1 and xJ2 differ so that the two vertical runs do not overlap;
    // where the lines cross without a circle, they are not joined.
    drawJunctionElbow (g, O2.getRight(), O2.getY() + 8.0f, xJ1, O1.getY() + 8.0f, false);
    drawJunctionElbow (g, O1.getRight(), O1.getBottom() - 8.0f, xJ2, O2.getBottom() - 8.0f, true);
    drawArrow (g, O2.getRight(), O2.getBottom() - 8.0f, xJ2 - 6.0f, O2.getBottom() - 8.0f, true, true);
    drawSummingJunction (g, xJ1, O1.getY() + 8.0f);
    drawSummingJunction (g, xJ2, O2.getBottom() - 8.0f);
    drawWire (g, { { xJ1 + 6.0f, O1.getY() + 8.0f }, { xOut, O1.getY() + 8.0f }, { xOut, O1.getY() } }, true, true, true);
    drawWire (g, { { xJ2 + 6.0f, O2.getBottom() - 8.0f }, { xOut, O2.getBottom() - 8.0f }, { xOut, O2.getBottom() } }, true, true, true);
}

// Draws two separate channels after the PAN box: each effect feeds its own output box and its own
// port, with no summing junction.
void RoutingLcdDisplay::drawDualMonoRouting (juce::Graphics& g, float X, float Y, float W, float H)
{
    const auto yTop = Y + 0.22f * H;
    const auto yMid = Y + 0.52f * H;
    const auto yBot = Y + 0.84f * H;
    const auto xIn = X + 0.13f * W;
    const auto xOut = X + 0.88f * W;
    const auto xS = X + 0.25f * W;
    // Distance of each channel's centre from the middle row. The blocks are 30 high, so they stay
    // apart while 2 * d exceeds 30; with H = 120, d is 20.4 and the gap between them is 10.8.
    const auto d = 0.17f * H;

    drawInputOutputCaptions (g, xIn, xOut, Y, H, yTop, yBot);

    const auto PB = drawValueBox (g, { xIn - 23.0f, yMid - 15.0f, 46.0f, 30.0f }, "PAN", routingPanText (panValue), true);
    drawWire (g, { { xIn, yTop + 7.0f }, { xIn, PB.getY() } }, true, true, true);
    drawWire (g, { { xIn, yBot - 7.0f }, { xIn, PB.getBottom() } }, true, true, true);

    const auto EL = drawStageBlock (g, { X + 0.3f * W, yMid - d - 15.0f, 58.0f, 30.0f }, effect1Name, true);
    const auto ER = drawStageBlock (g, { X + 0.3f * W, yMid + d - 15.0f, 58.0f, 30.0f }, effect2Name, true);
    drawWire (g, { { PB.getRight(), PB.getY() + 8.0f }, { xS, PB.getY() + 8.0f }, { xS, EL.getCentreY() }, { EL.getX(), EL.getCentreY() } },
              true, true, true);
    drawWire (g, { { PB.getRight(), PB.getBottom() - 8.0f }, { xS, PB.getBottom() - 8.0f }, { xS, ER.getCentreY() },
                   { ER.getX(), ER.getCentreY() } },
              true, true, true);

    // Uses the name as given, without outputCaptionText, so a trailing OUT is not moved to a
    // second title line as it is in the parallel diagram.
    const auto OL = drawValueBox (g, { X + 0.56f * W, EL.getY(), 48.0f, 30.0f }, output1Name.trim().toUpperCase(),
                                  juce::String (output1Level), true);
    const auto OR = drawValueBox (g, { X + 0.56f * W, ER.getY(), 48.0f, 30.0f }, output2Name.trim().toUpperCase(),
                                  juce::String (output2Level), true);
    drawArrow (g, EL.getRight(), EL.getCentreY(), OL.getX(), OL.getCentreY(), true, true);
    drawArrow (g, ER.getRight(), ER.getCentreY(), OR.getX(), OR.getCentreY(), true, true);

    drawPortLabel (g, "LEFT OUT", xOut - 24.5f, yTop - 7.0f, 49.0f, true);
    drawPortLabel (g, "RIGHT OUT", xOut - 29.0f, yBot - 7.0f, 58.0f, true);
    // Ends at yTop + 5, the bottom edge of the 12 high label; the lower wire ends at yBot - 7, the
    // top edge of its label.
    drawWire (g, { { OL.getRight(), OL.getCentreY() }, { xOut, OL.getCentreY() }, { xOut, yTop + 5.0f } }, true, true, true);
    drawWire (g, { { OR.getRight(), OR.getCentreY() }, { xOut, OR.getCentreY() }, { xOut, yBot - 7.0f } }, true, true, true);
}

// Draws two effects in series with a mix box between them. The inputs go both into the first
// effect and around it to the mix box, whose single output feeds the second effect.
void RoutingLcdDisplay::drawMultiChainRouting (juce::Graphics& g, float X, float Y, float W, float H, int halfWidth)
{
    const auto yTop = Y + 0.22f * H;
    const auto yBot = Y + 0.84f * H;
    const auto yMid = Y + 0.52f * H;
    const auto xIn = X + 0.13f * W;
    const auto xOut = X + 0.88f * W;

    drawInputOutputCaptions (g, xIn, xOut, Y, H, yTop, yBot);

    const auto E1 = drawStageBlock (g, { xIn - 27.0f, (yTop + yBot) / 2.0f - 18.0f, 54.0f, 34.0f }, effect1Name, true);
    const auto M = drawValueBox (g, { static_cast<float> (static_cast<int> (X) + halfWidth) - 29.0f, yMid - 18.0f, 58.0f, 36.0f },
                                 "EFFECT\nMIX", juce::String (mix1Value), true);
    const auto E2 = drawStageBlock (g, { xOut - 27.0f, yMid - 17.0f, 54.0f, 34.0f }, effect2Name, true);

    drawWire (g, { { xIn, yTop + 8.0f }, { E1.getCentreX(), E1.getY() } }, true, true, true);
    drawWire (g, { { xIn, yBot - 10.0f }, { E1.getCentreX(), E1.getBottom() } }, true, true, true);
    // The path around the first effect follows the label rows and turns into the mix box from
    // above and below. It starts 27 from the label centre, inside the label's 76 wide box, so a
    // longer caption would run into the wire.
    drawWire (g, { { xIn + 27.0f, yTop }, { M.getCentreX(), yTop }, { M.getCentreX(), M.getY() } }, true, true, true);
    drawWire (g, { { xIn + 27.0f, yBot }, { M.getCentreX(), yBot }, { M.getCentreX(), M.getBottom() } }, true, true, true);
    // The first effect is centred between the input rows and the mix box on yMid, so the ends of
    // these arrows differ by 0.01 * H - 1: level at H = 100 and one pixel off at H = 200.
    drawArrow (g, E1.getRight(), E1.getY() + 9.0f, M.getX(), M.getY() + 10.0f, true, true);
    drawArrow (g, E1.getRight(), E1.getBottom() - 9.0f, M.getX(), M.getBottom() - 10.0f, true, true);
    drawArrow (g, M.getRight(), M.getCentreY(), E2.getX(), E2.getCentreY(), true, true);

    drawPortLabel (g, "LEFT OUT", xOut - 24.5f, yTop - 7.0f, 49.0f, true);
    drawPortLabel (g, "RIGHT OUT", xOut - 29.0f, yBot - 7.0f, 58.0f, true);
    drawWire (g, { { E2.getCentreX(), E2.getY() }, { xOut, yTop + 5.0f } }, true, true, true);
    drawWire (g, { { E2.getCentreX(), E2.getBottom() }, { xOut, yBot - 7.0f } }, true, true, true);
}

// Draws three effects in series with a mix box after the first and the second. The blocks are 38
// wide and the mix boxes 45, all in one row of equal height, so equal insets give level arrows.
void RoutingLcdDisplay::drawTripleChainRouting (juce::Graphics& g, float X, float Y, float W, float H, int halfWidth)
{
    const auto yTop = Y + 0.22f * H;
    const auto yBot = Y + 0.84f * H;
    const auto yRow = Y + 0.52f * H - 18.0f;
    const auto xIn = X + 0.06f * W;
    const auto xOut = X + 0.94f * W;
    const auto xE2 = static_cast<float> (static_cast<int> (X) + halfWidth) - 19.0f;
    const auto xE3 = xOut - 19.0f;
    // The free space between the second and third effect, less one mix box, is split into two
    // equal gaps, and the left half reuses the gap. With X = 7 and W = 300, xE2 is 138 and xE3 is
    // 270, so the gap is 24.5, xM1 is 68.5 and xE1 is 6. The first effect is then centred on 25,
    // which is xIn. The gap stays positive only above a width of about 189.
    const auto gap = (xE3 - (xE2 + 38.0f) - 45.0f) / 2.0f;
    const auto xM1 = xE2 - gap - 45.0f;
    const auto xE1 = xM1 - gap - 38.0f;
    const auto xM2 = xE2 + 38.0f + gap;

    drawInputOutputCaptions (g, xIn, xOut, Y, H, yTop, yBot);

    const auto E1 = drawStageBlock (g, { xE1, yRow, 38.0f, 36.0f }, effect1Name, true);
    const auto M1 = drawValueBox (g, { xM1, yRow, 45.0f, 36.0f }, "EFFECT 1\nMIX", juce::String (mix1Value), true);
    const auto E2 = drawStageBlock (g, { xE2, yRow, 38.0f, 36.0f }, effect2Name, true);
    const auto M2 = drawValueBox (g, { xM2, yRow, 45.0f, 36.0f }, "EFFECT 2\nMIX", juce::String (mix2Value), true);
    const auto E3 = drawStageBlock (g, { xE3, yRow, 38.0f, 36.0f }, effect3Name, true);

    drawWire (g, { { xIn, yTop + 8.0f }, { E1.getCentreX(), E1.getY() } }, true, true, true);
    drawWire (g, { { xIn, yBot - 10.0f }, { E1.getCentreX(), E1.getBottom() } }, true, true, true);

    // Each mix box also receives both inputs directly, from above and below. The second pass runs
    // over the first one's horizontal stretch, so on screen it looks like one line with two taps.
    for (const auto* mix : { &M1, &M2 })
    {
        drawWire (g, { { xIn + 25.0f, yTop }, { mix->getCentreX(), yTop }, { mix->getCentreX(), mix->getY() } }, true, true, true);
        drawWire (g, { { xIn + 25.0f, yBot }, { mix->getCentreX(), yBot }, { mix->getCentreX(), mix->getBottom() } }, true, true, true);
    }

    drawArrow (g, E1.getRight(), E1.getY() + 8.0f, M1.getX(), M1.getY() + 8.0f, true, true);
    drawArrow (g, E1.getRight(), E1.getBottom() - 8.0f, M1.getX(), M1.getBottom() - 8.0f, true, true);
    // A mix box passes on one centred line, while an effect passes on two.
    drawArrow (g, M1.getRight(), M1.getCentreY(), E2.getX(), E2.getCentreY(), true, true);
    drawArrow (g, E2.getRight(), E2.getY() + 8.0f, M2.getX(), M2.getY() + 8.0f, true, true);
    drawArrow (g, E2.getRight(), E2.getBottom() - 8.0f, M2.getX(), M2.getBottom() - 8.0f, true, true);
    drawArrow (g, M2.getRight(), M2.getCentreY(), E3.getX(), E3.getCentreY(), true, true);

    drawPortLabel (g, "LEFT OUT", xOut - 24.5f, yTop - 7.0f, 49.0f, true);
    drawPortLabel (g, "RIGHT OUT", xOut - 29.0f, yBot - 7.0f, 58.0f, true);
    drawWire (g, { { E3.getCentreX(), E3.getY() }, { xOut, yTop + 5.0f } }, true, true, true);
    drawWire (g, { { E3.getCentreX(), E3.getBottom() }, { xOut, yBot - 7.0f } }, true, true, true);
}
