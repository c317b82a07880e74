/*
 * Checks the envelope curves from the bare formula up to the painted pixels. The shape function is
 * compared with a table of values first; the interpolation, the knob response and the point lists
 * are then checked against the same shapes. The remaining tests drive a display object through its
 * setters, a hand-made mouse event and an off-screen render. Each works on display objects of its
 * own, so no setting carries over from one case to the next.
 */
#include <gtest/gtest.h>

#include "panels/EnvelopeCurveDisplay.h"
#include "support/ScopedLcdLook.h"
#include "widgets/A6KnobResponseCurve.h"
#include "widgets/LcdColourPalette.h"
#include "widgets/LcdDrawing.h"

#include <cmath>

namespace
{
/** Counts the repaints the display asks for. */
class WatchedCurveDisplay final : public EnvelopeCurveDisplay
{
public:
    // Counts calls of requestRepaint(). The override does not call the base class, so nothing is
    // really repainted and no window is needed.
    int repaints = 0;

protected:
    void requestRepaint() override { ++repaints; }
};

// Paints the component and its children into a transparent image without putting them on screen.
// Each side is at least 1 pixel, since an image needs a non-empty size even when the component has
// none.
juce::Image render (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, juce::jmax (component.getWidth(), 1), juce::jmax (component.getHeight(), 1), true);
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
    return image;
}
} // namespace

using orvane::test::ScopedLcdLook;

TEST (EnvelopeCurves, ShapeTableAndNames)
{
    struct Case
    {
        int curve;
        const char* name;
        // Expected shape at 0, 25, 50 and 100 % of the time. EXP 1 fits t squared (0.25 gives
        // 0.0625) and EXP 3 the sixth power (0.5 gives 1/64). The LOG curves mirror the EXP ones:
        // LOG 1 at 0.25 is 1 - 0.75 * 0.75 = 0.4375. S-CURVE 2 misses both ends by 0.078166.
        float at0, at25, at50, at100;
    };

    // Curves outside 0..8 behave as LINEAR and have no name.
    const Case cases[] {
        { 0, "LINEAR", 0.0f, 0.25f, 0.5f, 1.0f },
        { 1, "EXP 1", 0.0f, 0.0625f, 0.25f, 1.0f },
        { 2, "EXP 2", 0.0f, 0.010309f, 0.101532f, 1.0f },
        { 3, "EXP 3", 0.0f, 0.000244f, 0.015625f, 1.0f },
        { 4, "LOG 1", 0.0f, 0.4375f, 0.75f, 1.0f },
        { 5, "LOG 2", 0.0f, 0.613008f, 0.898468f, 1.0f },
        { 6, "LOG 3", 0.0f, 0.822021f, 0.984375f, 1.0f },
        { 7, "S-CURVE 1", 0.0f, 0.146447f, 0.5f, 1.0f },
        { 8, "S-CURVE 2", 0.078166f, 0.338820f, 0.5f, 0.921834f },
        { -1, "", 0.0f, 0.25f, 0.5f, 1.0f },
        { 9, "", 0.0f, 0.25f, 0.5f, 1.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.curve);
        EXPECT_EQ (curveName (c.curve), juce::String (c.name));
        // The tolerance matches the table, which is rounded to six decimals.
        EXPECT_NEAR (curveShape (c.curve, 0.0f), c.at0, 1.0e-6f);
        EXPECT_NEAR (curveShape (c.curve, 0.25f), c.at25, 1.0e-6f);
        EXPECT_NEAR (curveShape (c.curve, 0.5f), c.at50, 1.0e-6f);
        EXPECT_NEAR (curveShape (c.curve, 1.0f), c.at100, 1.0e-6f);

        // t is clamped before the shape is applied.
        EXPECT_EQ (curveShape (c.curve, -0.5f), curveShape (c.curve, 0.0f));
        // Exact equality is right here: after clamping, both calls work on the same number.
        EXPECT_EQ (curveShape (c.curve, 3.0f), curveShape (c.curve, 1.0f));
    }
}

TEST (EnvelopeCurves, LerpClampsTheFractionButNotTheResult)
{
    EXPECT_FLOAT_EQ (curveLerp (0.5f, 1.5f, EnvelopeCurveDisplay::Linear, 1.0f), 1.5f);
    EXPECT_FLOAT_EQ (curveLerp (0.5f, 1.5f, EnvelopeCurveDisplay::Linear, 2.0f), 1.5f);
    // EXP 1 gives 0.25 at half time, so the result is 1 + (-1 - 1) * 0.25 = 0.5. The end value may
    // lie below the start value.
    EXPECT_FLOAT_EQ (curveLerp (1.0f, -1.0f, EnvelopeCurveDisplay::Exp1, 0.5f), 0.5f);
    // The fraction -1 counts as 0, so the start value comes back as it is, although it lies below
    // 0.
    EXPECT_FLOAT_EQ (curveLerp (-0.2f, 0.8f, EnvelopeCurveDisplay::Log3, -1.0f), -0.2f);
}

TEST (EnvelopeCurves, KnobResponseAgreesWithTheEnvelopeShapes)
{
    // The knob's S-CURVE 2 is the envelope shape stretched to reach both ends.
    const auto bottom = curveShape (EnvelopeCurveDisplay::SCurve2, 0.0f);
    // The two end values, about 0.078 and 0.922, are read from the function itself, so the
    // stretching below follows if the shape is changed.
    const auto top = curveShape (EnvelopeCurveDisplay::SCurve2, 1.0f);

    // The same index is passed to both functions, so the knob curves must keep the numbering of
    // the envelope curves.
    for (int curve = 0; curve < knobResponseCurveCount; ++curve)
    {
        for (int i = 0; i <= 200; ++i)
        {
            const auto t = static_cast<float> (i) / 200.0f;
            auto shape = curveShape (curve, t);

            if (curve == EnvelopeCurveDisplay::SCurve2)
                shape = juce::jlimit (0.0f, 1.0f, (shape - bottom) / (top - bottom));

            // ASSERT ends the test at the first deviation, so a wrong curve does not print up to
            // 201 failures.
            ASSERT_NEAR (applyKnobCurve (curve, static_cast<double> (t)), static_cast<double> (shape), 2.0e-6)
                << "curve " << curve << " at " << t;
        }
    }
}

TEST (EnvelopeCurveDisplay, CurvePointsFollowDirectionAndStretching)
{
    // This width gives 48 points, 2 pixels apart, so point i stands for the time i / 47. The
    // indices used below depend on it.
    constexpr float width = 94.0f, height = 47.0f;

    // Stretched, S-CURVE 2 runs exactly from the bottom left to the top right; plain, it
    // starts about 8 % of the height above the bottom.
    const auto stretched = EnvelopeCurveDisplay::curvePoints (EnvelopeCurveDisplay::SCurve2, true, true, width, height);
    ASSERT_EQ (stretched.size(), 48);
    EXPECT_EQ (stretched.getFirst(), juce::Point<float> (0.0f, height));
    EXPECT_EQ (stretched.getLast(), juce::Point<float> (width, 0.0f));

    const auto plain = EnvelopeCurveDisplay::curvePoints (EnvelopeCurveDisplay::SCurve2, true, false, width, height);
    // y grows downwards, so a level v lies at height * (1 - v): the plain curve starts at about
    // 43.3 of 47.
    EXPECT_NEAR (plain.getFirst().y, height * (1.0f - 0.078166f), 1.0e-3f);

    // Stretching touches only S-CURVE 2.
    EXPECT_EQ (EnvelopeCurveDisplay::curvePoints (EnvelopeCurveDisplay::SCurve1, true, true, width, height),
               EnvelopeCurveDisplay::curvePoints (EnvelopeCurveDisplay::SCurve1, true, false, width, height));

    // Falling LOG 3 drops steeply from the top left: a fifth of the width in, it is past half way down.
    const auto log3 = EnvelopeCurveDisplay::curvePoints (EnvelopeCurveDisplay::Log3, false, false, width, height);
    EXPECT_EQ (log3.getFirst(), juce::Point<float> (0.0f, 0.0f));
    // Point 9 is at t = 9 / 47, about 0.19, where LOG 3 has reached about 0.72. Falling, that lies
    // about 34 pixels down, past the middle at 23.5.
    EXPECT_GT (log3[9].y, height / 2.0f);
    EXPECT_EQ (log3.getLast(), juce::Point<float> (width, height));

    // Rising EXP 3 stays near the bottom until about two thirds of the width.
    const auto exp3 = EnvelopeCurveDisplay::curvePoints (EnvelopeCurveDisplay::Exp3, true, false, width, height);
    // Point 31 is at t of about 0.66, and its sixth power is about 0.08, so the curve is still in
    // the lowest tenth.
    EXPECT_GT (exp3[31].y, height * 0.9f);

    // A curve outside 0..8 is a straight line.
    const auto unknown = EnvelopeCurveDisplay::curvePoints (42, true, true, width, height);
    EXPECT_NEAR (unknown[20].y, height - height * 20.0f / 47.0f, 1.0e-4f);
}

TEST (EnvelopeCurveDisplay, SettersRepaintOnlyOnChangeExceptClickable)
{
    struct Case
    {
        const char* name;
        std::function<void (EnvelopeCurveDisplay&)> action;
        int expectedRepaints;
    };

    // The rows expecting 0 also pin down the defaults: LINEAR, rising and not selected.
    // setClickable() asks for a repaint even when its value stays the same.
    const Case cases[] {
        { "same curve", [] (auto& d) { d.setCurve (EnvelopeCurveDisplay::Linear); }, 0 },
        { "new curve", [] (auto& d) { d.setCurve (EnvelopeCurveDisplay::Log2); }, 1 },
        { "same rising", [] (auto& d) { d.setRising (true); }, 0 },
        { "falling", [] (auto& d) { d.setRising (false); }, 1 },
        { "same selection", [] (auto& d) { d.setSelected (false); }, 0 },
        { "selected", [] (auto& d) { d.setSelected (true); }, 1 },
        { "clickable unchanged", [] (auto& d) { d.setClickable (true); }, 1 },
        { "stretching twice", [] (auto& d) { d.setNormalisedSCurve2(); d.setNormalisedSCurve2(); }, 1 },
    };

    for (const auto& c : cases)
    {
        WatchedCurveDisplay display;
        c.action (display);
        EXPECT_EQ (display.repaints, c.expectedRepaints) << c.name;
    }
}

TEST (EnvelopeCurveDisplay, MouseUpCallsOnClickOnlyWhileClickableAndNeverChangesTheCurve)
{
    EnvelopeCurveDisplay display;
    display.setSize (90, 38);
    display.setCurve (EnvelopeCurveDisplay::Exp2);
    int clicks = 0;
    display.onClick = [&clicks] { ++clicks; };

    auto source = juce::Desktop::getInstance().getMainMouseSource();
    // The event is handed straight to mouseUp(), past the component's hit test. The second call
    // below therefore shows that the display itself checks whether it is clickable.
    const juce::MouseEvent up (source, { 10.0f, 10.0f }, juce::ModifierKeys(), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                               &display, &display, juce::Time::getCurrentTime(), { 10.0f, 10.0f },
                               juce::Time::getCurrentTime(), 1, false);

    display.mouseUp (up);
    EXPECT_EQ (clicks, 1);
    EXPECT_EQ (display.getCurve(), EnvelopeCurveDisplay::Exp2);

    display.setClickable (false);
    display.mouseUp (up);
    EXPECT_EQ (clicks, 1);

    // Both start as true, so the two false results must have been written by the call.
    bool interceptsSelf = true, interceptsChildren = true;
    display.getInterceptsMouseClicks (interceptsSelf, interceptsChildren);
    EXPECT_FALSE (interceptsSelf);
    EXPECT_FALSE (interceptsChildren);
}

TEST (EnvelopeCurveDisplay, PaintsActiveColoursOnlyWhenClickableAndEnabled)
{
    const ScopedLcdLook look (lcdSchemeBlue, false);
    const auto& palette = getLcdPalette();

    struct Case
    {
        bool clickable, parentEnabled, selected;
        bool expectActive;
    };

    const Case cases[] {
        { true, true, false, true },
        { false, true, false, false },
        { true, false, false, false },
        { true, true, true, true },
    };

    for (const auto& c : cases)
    {
        // The parent is declared first, so the display is destroyed before it. Disabling the
        // parent also disables the child, which is how the third case makes a clickable display
        // inactive.
        juce::Component parent;
        EnvelopeCurveDisplay display;
        parent.addAndMakeVisible (display);
        parent.setSize (90, 38);
        display.setBounds (parent.getLocalBounds());
        display.setClickable (c.clickable);
        display.setSelected (c.selected);
        parent.setEnabled (c.parentEnabled);

        const auto image = render (display);
        SCOPED_TRACE (testing::Message() << c.clickable << c.parentEnabled << c.selected);

        // Inside the frame and off the grid and the curve: the panel's background.
        EXPECT_EQ (image.getPixelAt (5, 4), palette.background (c.expectActive));

        // The curve crosses a column between grid lines in the palette's line colour.
        const auto line = palette.text (c.expectActive);
        // Anti-aliasing blends the line with its background, so an exact colour match cannot be
        // expected. The scan down column 36 keeps the smallest difference in brightness plus hue,
        // and one pixel below 0.1 is enough.
        auto closest = 1.0f;

        for (int y = 6; y <= 20; ++y)
        {
            const auto pixel = image.getPixelAt (36, y);
            closest = juce::jmin (closest, std::abs (pixel.getBrightness() - line.getBrightness())
                                               + std::abs (pixel.getHue() - line.getHue()));
        }

        EXPECT_LT (closest, 0.1f) << "no curve drawn";

        // The selection outline sits on the frame.
        if (c.selected)
        {
            EXPECT_EQ (image.getPixelAt (1, 20), juce::Colour (0xff17457d));
        }
    }
}
