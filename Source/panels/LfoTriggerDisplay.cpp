/*
 * Draws a stylised trace of a modulation source with a trigger level across it, and marks where
 * that trace would fire. The caller picks a curve with triggerSourceCurveFor and hands it to
 * setPicture with a polarity and a level; these are stored and a repaint is requested. paint then
 * takes its geometry from TriggerPlotArea, its firings from triggerPlotPoints and its line from
 * triggerSourceValue. The curves depend on nothing but time, so the search for firings and the
 * drawing can sample them separately and still agree.
 */
#include "panels/LfoTriggerDisplay.h"

#include "widgets/LcdColourPalette.h"
#include "widgets/LcdDrawing.h"
#include "widgets/LookDrawingHelpers.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace
{
// The number of steps between samples. triggerPlotPoints and paint must both use it, or the
// markers would no longer sit on corners of the drawn line.
constexpr int sampleCount = 220;

double smoothStep (double t, double from, double to) noexcept
{
    const auto u = juce::jlimit (0.0, 1.0, (t - from) / (to - from));
    return 3.0 * u * u - 2.0 * u * u * u;
}

/** The value of the last (time, value) pair whose time is not above t; 0 before the first. */
double stepsValue (std::initializer_list<std::pair<double, double>> steps, double t) noexcept
{
    auto value = 0.0;

    for (const auto& [time, stepValue] : steps)
    {
        // Stopping at the first later time relies on the pairs being listed in ascending time.
        if (time > t)
            break;

        value = stepValue;
    }

    return value;
}

/** n equal steps across the plot. */
double equalStepsValue (std::initializer_list<double> values, double t) noexcept
{
    const auto n = static_cast<int> (values.size());
    // The clamp is for t = 1, where floor (n * t) is n, one past the end. With 12 values t = 0.5
    // picks index 6, and t = 1 picks index 11. The list must hold at least one value.
    const auto index = juce::jlimit (0, n - 1, static_cast<int> (std::floor (n * t)));
    return *(values.begin() + index);
}

// The ranges include their start and exclude their end.
bool inAnyRange (std::initializer_list<std::pair<double, double>> ranges, double t) noexcept
{
    for (const auto& [from, to] : ranges)
        if (t >= from && t < to)
            return true;

    return false;
}

double fractionalPart (double x) noexcept
{
    return x - std::floor (x);
}

// Each key time already reached adds 45, which then decays exponentially with a time constant of
// 0.09, so keys close together pile up. The first key gives 45; at the second, 0.06 later, about
// 23 of it is left and the sum is about 68. The quick run near the end passes 100 and is capped.
double keyTriggerRateValue (double t) noexcept
{
    auto sum = 0.0;

    for (const auto keyTime : { 0.10, 0.16, 0.22, 0.28, 0.48, 0.69, 0.73, 0.77, 0.81, 0.85 })
        if (keyTime <= t)
            sum += 45.0 * std::exp (-(t - keyTime) / 0.09);

    return juce::jmin (100.0, sum);
}

struct PolarityLook
{
    const char* shortCaption;
    juce::uint32 colour;
};

// Indexed by the TriggerPolarity value, so the order here must follow that enum.
constexpr PolarityLook polarityLooks[] {
    { "POS", 0xff188a38 }, { "NEG", 0xffc33333 }, { "BI", 0xff2469c9 },
    { "ABS POS", 0xff8844c8 }, { "ABS NEG", 0xffd86419 }, { "ABS BI", 0xff008da2 }
};

const PolarityLook& polarityLook (int polarity) noexcept
{
    // The range check keeps an unknown polarity inside the table by giving it the first entry.
    return polarityLooks[juce::isPositiveAndBelow (polarity, 6) ? polarity : 0];
}

bool isAbsolutePolarity (int polarity) noexcept
{
    return polarity == triggerAbsolutePositive || polarity == triggerAbsoluteNegative || polarity == triggerAbsoluteBipolar;
}
} // namespace

double triggerSourceValue (TriggerSourceCurve curve, double t) noexcept
{
    constexpr auto pi = juce::MathConstants<double>::pi;

    switch (curve)
    {
        case TriggerSourceCurve::lfo:
            // Two full cycles across the plot, with the first peak of 100 at t = 0.125.
            return 100.0 * std::sin (2.0 * pi * fractionalPart (2.0 * t));

        case TriggerSourceCurve::aftertouch:
            if (t < 0.12) return 0.0;
            if (t < 0.27) return 80.0 * smoothStep (t, 0.12, 0.27);
            if (t < 0.42) return 80.0 - 25.0 * smoothStep (t, 0.27, 0.42);
            if (t < 0.58) return 55.0 + 35.0 * std::sin (pi * (t - 0.42) / 0.16);
            if (t < 0.70) return 90.0 * (1.0 - smoothStep (t, 0.58, 0.70));
            if (t < 0.84) return 0.0;
            return 55.0 * smoothStep (t, 0.84, 1.00);

        case TriggerSourceCurve::controller:
            return stepsValue ({ { 0.12, 20 }, { 0.25, 65 }, { 0.38, 65 }, { 0.50, 15 }, { 0.68, 90 }, { 0.86, 35 } }, t);

        case TriggerSourceCurve::pitchWheel:
            // The neighbouring pieces meet in value where they change over: 75 at 0.30, 0 at 0.43
            // and -85 at 0.58. When changing one amplitude, change it in the piece next to it too,
            // or the trace jumps and may gain a firing.
            if (t < 0.15) return 0.0;
            if (t < 0.30) return 75.0 * smoothStep (t, 0.15, 0.30);
            if (t < 0.43) return 75.0 * (1.0 - smoothStep (t, 0.30, 0.43));
            if (t < 0.58) return -85.0 * smoothStep (t, 0.43, 0.58);
            if (t < 0.75) return -85.0 * (1.0 - smoothStep (t, 0.58, 0.75));
            return 0.0;

        case TriggerSourceCurve::ribbon:
            return stepsValue ({ { 0.10, -70 }, { 0.24, -20 }, { 0.38, 45 }, { 0.52, 90 }, { 0.68, 0 }, { 0.80, 30 }, { 0.92, 0 } }, t);

        case TriggerSourceCurve::velocity:
            return stepsValue ({ { 0.10, 25 }, { 0.25, 70 }, { 0.42, 40 }, { 0.62, 95 }, { 0.82, 55 } }, t);

        case TriggerSourceCurve::keyNumber:
            return stepsValue ({ { 0, -60 }, { 0.12, -20 }, { 0.24, 5 }, { 0.36, 45 }, { 0.52, 80 }, { 0.68, 20 }, { 0.84, -35 } }, t);

        case TriggerSourceCurve::gate:
            return inAnyRange ({ { 0.08, 0.32 }, { 0.42, 0.64 }, { 0.76, 0.92 } }, t) ? 90.0 : 0.0;

        case TriggerSourceCurve::keysHeld:
            return stepsValue ({ { 0.10, 20 }, { 0.22, 40 }, { 0.34, 60 }, { 0.48, 40 }, { 0.62, 80 }, { 0.78, 40 }, { 0.90, 0 } }, t);

        case TriggerSourceCurve::keyTriggerRate:
            return keyTriggerRateValue (t);

        case TriggerSourceCurve::envelope:
            if (t < 0.10) return 0.0;
            // Rises to 95, settles to 60, holds until 0.70 and falls back to 0 at 0.92. The 35
            // taken off must stay the difference between 95 and the held 60.
            if (t < 0.25) return 95.0 * smoothStep (t, 0.10, 0.25);
            if (t < 0.42) return 95.0 - 35.0 * smoothStep (t, 0.25, 0.42);
            if (t < 0.70) return 60.0;
            if (t < 0.92) return 60.0 * (1.0 - smoothStep (t, 0.70, 0.92));
            return 0.0;

        case TriggerSourceCurve::sampleAndHold:
            return equalStepsValue ({ -70, 35, 85, -25, 10, 60, -90, 45, -5, 95, -35, 20 }, t);

        case TriggerSourceCurve::random:
            return equalStepsValue ({ 30, -80, 55, 5, -45, 90, -15, 70, -95, 35 }, t);

        case TriggerSourceCurve::sequencer:
            return stepsValue ({ { 0, -60 }, { 0.08, -10 }, { 0.16, 35 }, { 0.24, 70 }, { 0.32, 20 }, { 0.40, 80 }, { 0.48, 0 },
                                 { 0.56, -45 }, { 0.64, 65 }, { 0.72, 25 }, { 0.80, 95 }, { 0.88, -15 }, { 0.96, 40 } }, t);

        case TriggerSourceCurve::trackStep:
            return stepsValue ({ { 0, -80 }, { 0.14, -55 }, { 0.28, -10 }, { 0.42, 35 }, { 0.56, 35 }, { 0.70, 75 }, { 0.84, 100 } }, t);

        case TriggerSourceCurve::trackLevel:
            // A ramp from -80 to 100 with a small two-cycle ripple on it. The ripple is zero at
            // both ends, so the trace still starts at -80 and finishes at 100.
            return 12.0 * std::sin (4.0 * pi * t) + 180.0 * smoothStep (t, 0.05, 0.92) - 80.0;

        case TriggerSourceCurve::portamento:
            if (t < 0.12) return 0.0;
            if (t < 0.34) return 80.0 * (1.0 - smoothStep (t, 0.12, 0.34));
            if (t < 0.52) return 0.0;
            if (t < 0.74) return -80.0 * (1.0 - smoothStep (t, 0.52, 0.74));
            return 0.0;

        case TriggerSourceCurve::clock:
            // Pulses 0.08 of an eighth wide, which is 0.01 of the plot or 2.2 sample steps, so
            // none can slip between two samples. A pulse much narrower than one step could vanish
            // from both the trace and the count.
            return fractionalPart (8.0 * t) < 0.08 ? 100.0 : 0.0;

        case TriggerSourceCurve::triggers:
            return inAnyRange ({ { 0.10, 0.14 }, { 0.25, 0.29 }, { 0.47, 0.51 }, { 0.82, 0.86 } }, t) ? 100.0 : 0.0;
    }

    // Reached for a value outside the enum; the switch has no default case.
    return 0.0;
}

TriggerSourceCurve triggerSourceCurveFor (const juce::String& category, const juce::String& type)
{
    using C = TriggerSourceCurve;

    if (category == "LFOS")               return C::lfo;
    if (category == "ENVELOPES")          return C::envelope;
    // Within a known category an unmatched type still gets that category's general curve, here
    // random.
    if (category == "RANDOM / S&H")       return type == "SAMPLE AND HOLD LVL" ? C::sampleAndHold : C::random;
    if (category == "TRACKING GENERATOR") return type == "TRACK GEN STEP" ? C::trackStep : C::trackLevel;

    if (category == "SEQUENCER / ARP")
    {
        if (type == "ARP KEY NUMBER") return C::keyNumber;
        if (type == "ARP VELOCITY")   return C::velocity;
        return C::sequencer;
    }

    if (category == "PORTAMENTO")           return C::portamento;
    if (category == "CLOCK / TRANSPORT")    return C::clock;
    if (category == "ENVELOPE STAGE GATES") return C::triggers;
    if (category == "EXTERNAL / MIDI CC")   return type.startsWith ("EXT TRIGGER") ? C::triggers : C::controller;

    if (category == "KEYBOARD / VOICE" || category == "PROGRAM / KEY STATE")
    {
        // The tests run from top to bottom and the first match wins, so a caption holding both KEY
        // NUMBER and VEL would be drawn as a key number.
        if (type.contains ("KEY NUMBER"))  return C::keyNumber;
        if (type.contains ("VEL"))         return C::velocity;
        if (type.contains ("AFTERTOUCH"))  return C::aftertouch;
        if (type == "KEY TRIG RATE")       return C::keyTriggerRate;
        if (type == "PGM NUMKEYS ON")      return C::keysHeld;
        if (type == "PGM KEY TRIGGER")     return C::triggers;
        if (type == "PGM KEY DOWN")        return C::gate;
        return C::controller;
    }

    if (category == "PERFORMANCE CONTROLS")
    {
        if (type == "PITCH WHEEL")                         return C::pitchWheel;
        if (type.startsWith ("RIBBON"))                    return C::ribbon;
        if (type == "SUSTAIN PEDAL" || type == "FOOT SWITCH") return C::gate;
        return C::controller;
    }

    return C::controller;
}

bool triggerCrossing (int polarity, double a, double b, double level) noexcept
{
    // The start sample is excluded and the end sample included, so a sample exactly on the level
    // counts once. For 10, 20, 30 with the level at 20, the step 10 to 20 fires and the step 20 to
    // 30 does not.
    const auto rises = [a, b] (double c) { return a < b && a < c && c <= b; };
    const auto falls = [a, b] (double c) { return a > b && a > c && c >= b; };
    const auto magnitude = std::abs (level);

    switch (polarity)
    {
        case triggerPositive:         return rises (level);
        case triggerNegative:         return falls (level);
        case triggerBipolar:          return rises (level) || falls (level);
        // The absolute polarities test the lines at plus and minus the level, so the level's sign
        // makes no difference. A step that passes both lines, such as -90 to 95 at level 50, still
        // gives one firing.
        case triggerAbsolutePositive: return rises (magnitude) || rises (-magnitude);
        case triggerAbsoluteNegative: return falls (magnitude) || falls (-magnitude);
        case triggerAbsoluteBipolar:  return rises (magnitude) || rises (-magnitude) || falls (magnitude) || falls (-magnitude);
        default:                      return false;
    }
}

juce::String polarityShortCaption (int polarity)
{
    return polarityLook (polarity).shortCaption;
}

juce::Colour polarityColour (int polarity)
{
    return juce::Colour (polarityLook (polarity).colour);
}

TriggerPlotArea TriggerPlotArea::forSize (int componentWidth, int componentHeight) noexcept
{
    // Each size is floored at 0, so a tiny component yields an empty plot and no negative sizes.
    // For 400 by 112 the plot is 386 wide, the caption 15 high, the plot top 22 and the plot
    // height 85.
    TriggerPlotArea area;
    area.width = juce::jmax (componentWidth - 2, 0);
    area.height = juce::jmax (componentHeight - 2, 0);
    area.plotWidth = juce::jmax (area.width - 12, 0);

    const auto h2 = juce::jmax (area.height - 8, 0);
    area.captionHeight = juce::jmin (h2, 15);
    const auto rest = h2 - area.captionHeight;
    area.top = area.captionHeight + 5 + juce::jmin (rest, 2);
    area.plotHeight = rest - juce::jmin (rest, 2);
    return area;
}

float TriggerPlotArea::xFor (double t) const noexcept
{
    // The 7 is the left inset that paint also uses for the caption and the level lines; change
    // them together.
    return static_cast<float> (7.0 + t * plotWidth);
}

float TriggerPlotArea::yFor (double value) const noexcept
{
    // Zero sits at mid-height and 100 is 0.42 of the height away, leaving a margin of 8 percent
    // above and below. With top 22 and height 85, the values 100, 0 and -100 land at 28.8, 64.5
    // and 100.2.
    return static_cast<float> (top + 0.5 * plotHeight - (value / 100.0) * 0.42 * plotHeight);
}

std::vector<TriggerPlotPoint> triggerPlotPoints (TriggerSourceCurve curve, int polarity, double level, const TriggerPlotArea& area)
{
    std::vector<TriggerPlotPoint> points;
    // The search begins with the second sample, since a firing needs one before it. The clock
    // curve starts high, so that pulse is not counted with a rising polarity, but the one at t = 1
    // is: eight firings at level 50.
    auto previous = triggerSourceValue (curve, 0.0);

    for (int i = 1; i <= sampleCount; ++i)
    {
        const auto t = static_cast<double> (i) / sampleCount;
        const auto value = triggerSourceValue (curve, t);

        // The marker goes on the sample that ends the step, without interpolation, so on a jump it
        // sits at the new value and not on the level line.
        if (triggerCrossing (polarity, previous, value, level))
            points.push_back ({ area.xFor (t), area.yFor (value), value > previous });

        previous = value;
    }

    return points;
}

juce::String triggerPictureCaption (const juce::String& sourceCaption, int polarity, int triggerCount)
{
    // For the velocity curve, bipolar at level 50, the count is 3: up to 70, down to 40 and up to
    // 95.
    return sourceCaption + "  |  " + polarityShortCaption (polarity) + "  |  " + juce::String (triggerCount) + " TRIG";
}

//==============================================================================================
void LfoTriggerDisplay::setPicture (int newPolarity, TriggerSourceCurve curve, const juce::String& caption, double newLevel)
{
    polarity = newPolarity;
    sourceCurve = curve;
    sourceCaption = caption;
    level = juce::jlimit (-100.0, 100.0, newLevel);
    repaint();
}

void LfoTriggerDisplay::paint (juce::Graphics& g)
{
    const auto area = TriggerPlotArea::forSize (getWidth(), getHeight());
    const auto& palette = getLcdPalette();
    const auto text = palette.text (true);

    drawLcdPanelBackground (g, juce::Rectangle<int> (1, 1, area.width, area.height).toFloat(), palette.background (true), text,
                            palette.outline (true));

    // Found before the caption is drawn because the caption shows their count; the markers reuse
    // the same list at the end.
    const auto points = triggerPlotPoints (sourceCurve, polarity, level, area);
    const auto pw = static_cast<float> (area.plotWidth);
    const auto colour = polarityColour (polarity);

    g.setColour (text);
    g.setFont (LookDrawing::makeFont (10.5f, true));
    g.drawFittedText (triggerPictureCaption (sourceCaption, polarity, static_cast<int> (points.size())),
                      { 7, 5, area.plotWidth, area.captionHeight }, juce::Justification::centredLeft, 1);

    if (area.plotWidth > 0)
    {
        // The cast selects the overload that takes an alpha of 0 to 255; the float overload
        // expects 0 to 1.
        g.setColour (text.withAlpha (static_cast<juce::uint8> (56)));

        for (const auto value : { -100.0, 100.0 })
            g.fillRect (7, juce::roundToInt (area.yFor (value)), area.plotWidth, 1);
    }

    const auto dashedAcross = [&g, pw] (float y, std::initializer_list<float> pattern, float thickness)
    {
        // The pattern is one dash length and one gap length, so it must hold two values.
        const float dashes[] { *pattern.begin(), *(pattern.begin() + 1) };
        g.drawDashedLine ({ 7.0f, y, 7.0f + pw, y }, dashes, 2, thickness);
    };

    g.setColour (text.withAlpha (static_cast<juce::uint8> (107)));
    dashedAcross (area.yFor (0.0), { 2.0f, 3.0f }, 1.2f);

    g.setColour (colour.withAlpha (static_cast<juce::uint8> (219)));

    if (isAbsolutePolarity (polarity))
    {
        dashedAcross (area.yFor (std::abs (level)), { 5.0f, 4.0f }, 1.4f);
        dashedAcross (area.yFor (-std::abs (level)), { 5.0f, 4.0f }, 1.4f);
    }
    else
    {
        dashedAcross (area.yFor (level), { 5.0f, 4.0f }, 1.4f);
    }

    juce::Path trace;

    for (int i = 0; i <= sampleCount; ++i)
    {
        const auto t = static_cast<double> (i) / sampleCount;
        const juce::Point<float> point { area.xFor (t), area.yFor (triggerSourceValue (sourceCurve, t)) };

        if (i == 0)
            trace.startNewSubPath (point);
        else
            trace.lineTo (point);
    }

    const juce::PathStrokeType roundStroke (1.8f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    g.setColour (text);
    g.strokePath (trace, roundStroke);

    // Drawn after the trace so that the halo and the dot lie on top of it.
    for (const auto& point : points)
    {
        g.setColour (colour.withAlpha (static_cast<juce::uint8> (71)));
        g.fillEllipse (point.x - 5.0f, point.y - 5.0f, 10.0f, 10.0f);
        g.setColour (colour);
        g.fillEllipse (point.x - 2.7f, point.y - 2.7f, 5.4f, 5.4f);

        // Screen y grows downwards, so a rising firing gets its chevron below the dot with the tip
        // up, and a falling one above the dot with the tip down.
        const auto direction = point.rising ? 1.0f : -1.0f;
        juce::Path chevron;
        chevron.startNewSubPath (point.x - 5.0f, point.y + 8.0f * direction);
        chevron.lineTo (point.x, point.y + 3.0f * direction);
        chevron.lineTo (point.x + 5.0f, point.y + 8.0f * direction);
        g.strokePath (chevron, juce::PathStrokeType (1.1f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
}
