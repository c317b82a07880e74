/*
 * Draws the picture of one LFO wave from its settings. setWave limits and stores the values, and
 * paint turns them into a path. A value of the bare shape passes through applyPolarity, which adds
 * level and polarity, then through valueToY, which adds the offset and gives the pixel height. The
 * free functions hold no state, but the path builders rely on settings that limitLfoWaveSettings
 * has already limited. RANDOM and NOISE have no curve and are shown as a word instead.
 */
#include "panels/LfoWaveDisplay.h"

#include "widgets/LcdColourPalette.h"
#include "widgets/LcdDrawing.h"
#include "widgets/LookDrawingHelpers.h"

#include <cmath>

namespace
{
// Both ends serve as clamping limits and as the ends of the logarithmic scale in cyclesShown.
// rateSpan is written out as their ratio, so it has to change with either of them.
constexpr double slowestRateHz = 0.0076295;
constexpr double fastestRateHz = 25.0;
/** 25 / 0.0076295: the ratio of the fastest to the slowest rate. */
constexpr double rateSpan = 3276.7547021429978;

// These are the shape numbers given to setWave. LfoWavePanel derives them by subtracting 1 from
// its dropdown ids, so this order has to match the dropdown's.
enum WaveShape
{
    squareShape = 0,
    sawShape,
    triangleShape,
    sineShape,
    randomShape,
    noiseShape
};

// floor rounds downwards for negative numbers too, so the result stays in one cycle: -0.25 gives
// 0.75.
double fractionOf (double x) noexcept
{
    return x - std::floor (x);
}

/** The y of a square's level: high while inside the width. */
float squareY (const LfoWaveSettings& s, bool high, juce::Rectangle<float> plot) noexcept
{
    return valueToY (s, applyPolarity (s, high ? 1.0 : -1.0), plot);
}

// Samples the wave at even distances and joins the points with straight lines. The jump of a SAW
// therefore becomes a very steep line between two neighbouring points.
juce::Path smoothWavePath (const LfoWaveSettings& s, juce::Rectangle<float> plot)
{
    constexpr int points = 160;
    const auto cycles = cyclesShown (s.rateHz);
    juce::Path path;

    for (int i = 0; i < points; ++i)
    {
        // Dividing by points - 1 makes u run from exactly 0 to exactly 1, so the curve reaches
        // both edges of the plot.
        const auto u = i / static_cast<double> (points - 1);
        const auto value = applyPolarity (s, waveValueAt (s, u * cycles + s.phaseDegrees / 360.0));
        const juce::Point<float> point (plot.getX() + static_cast<float> (u) * plot.getWidth(), valueToY (s, value, plot));

        if (i == 0)
            path.startNewSubPath (point);
        else
            path.lineTo (point);
    }

    return path;
}

// Walks the plot in 80 steps and inserts a vertical line at the exact position of a level change,
// so edges don't lean or snap to the step grid. With one cycle, phase 0 and width 50, step 40 runs
// from 0.4875 to 0.5, and its edge lands in the middle of the plot.
juce::Path squareWavePath (const LfoWaveSettings& s, juce::Rectangle<float> plot)
{
    constexpr int steps = 80;
    const auto n = cyclesShown (s.rateHz);
    const auto p0 = s.phaseDegrees / 360.0;
    const auto c = s.pwmWidth / 100.0;

    juce::Path path;
    auto prevY = valueToY (s, applyPolarity (s, waveValueAt (s, p0)), plot);
    path.startNewSubPath (plot.getX(), prevY);

    for (int i = 1; i <= steps; ++i)
    {
        const auto a = (i - 1) / static_cast<double> (steps) * n + p0;
        const auto b = i / static_cast<double> (steps) * n + p0;
        const auto fa = fractionOf (a);
        const auto fb = fractionOf (b);
        const auto x = plot.getX() + static_cast<float> (i) / steps * plot.getWidth();
        const auto y = squareY (s, fb < c, plot);

        // One edge per step at most; a cycle boundary goes before the width point.
        auto edge = -1.0;

        if (fb < fa)
            edge = std::floor (a) + 1.0;
        else if (fa < c && fb >= c)
            edge = std::floor (a) + c;

        // -1 stands for a step without an edge. Real edge positions can't be negative, because the
        // limited phase makes every step start at 0 or later.
        if (edge >= 0.0)
        {
            const auto edgeX = plot.getX() + static_cast<float> ((edge - p0) / n) * plot.getWidth();
            path.lineTo (edgeX, prevY);
            path.lineTo (edgeX, y);
        }

        path.lineTo (x, y);
        prevY = y;
    }

    return path;
}
} // namespace

//==============================================================================================
LfoWaveSettings limitLfoWaveSettings (const LfoWaveSettings& settings) noexcept
{
    auto limited = settings;
    limited.rateHz = juce::jlimit (slowestRateHz, fastestRateHz, settings.rateHz);
    limited.phaseDegrees = std::fmod (settings.phaseDegrees, 360.0);

    // fmod keeps the sign of its input, so a phase of -90 stays -90 and becomes 270 here.
    if (limited.phaseDegrees < 0.0)
        limited.phaseDegrees += 360.0;

    limited.level = juce::jlimit (0.0, 100.0, settings.level);
    limited.offset = juce::jlimit (-100.0, 100.0, settings.offset);
    limited.pwmWidth = juce::jlimit (1.0, 99.0, settings.pwmWidth);
    return limited;
}

// At 1 Hz the position is ln(131.07) / ln(3276.75), about 0.60, which shows about 4 cycles. The
// rate has to be above 0 for the logarithm.
double cyclesShown (double rateHz) noexcept
{
    const auto position = std::log (rateHz / slowestRateHz) / std::log (rateSpan);
    return 1.0 + 5.0 * juce::jlimit (0.0, 1.0, position);
}

double waveValueAt (const LfoWaveSettings& s, double t) noexcept
{
    const auto x = fractionOf (t);

    switch (s.shape)
    {
        case squareShape:
            return x < s.pwmWidth / 100.0 ? 1.0 : -1.0;

        case sawShape:
            return s.pwmWidth <= 50.0 ? 1.0 - 2.0 * x : 2.0 * x - 1.0;

        case triangleShape:
        {
            // Keeps both slopes at a length above zero, since each is used as a divisor. At width
            // 25 the peak sits a quarter of the way into the cycle.
            const auto a = juce::jlimit (0.001, 0.999, s.pwmWidth / 100.0);
            return x < a ? 2.0 * x / a - 1.0 : 1.0 - 2.0 * (x - a) / (1.0 - a);
        }

        case sineShape:
            return std::sin (2.0 * juce::MathConstants<double>::pi * x);

        default:
            return 0.0;
    }
}

// The half ranges first shift the wave to one side of zero and then scale it. At level 50 a peak
// of +1 becomes 0.5 in POSITIVE, 0 in NEGATIVE and 0.5 in BI-POLARIZED, while a trough of -1
// becomes 0, -0.5 and -0.5.
double applyPolarity (const LfoWaveSettings& s, double value) noexcept
{
    const auto b = s.level / 100.0;

    switch (s.polarity)
    {
        case 0:  return juce::jlimit (0.0, 1.0, (value + 1.0) / 2.0 * b);
        case 2:  return juce::jlimit (-1.0, 0.0, (value - 1.0) / 2.0 * b);
        default: return juce::jlimit (-1.0, 1.0, value * b);
    }
}

// Screen y grows downwards, so offset and value are subtracted. In a plot 80 high starting at y 0,
// offset 50 and value 0.5 give 40 - 20 - 20 = 0, the top edge; larger values are flattened there.
float valueToY (const LfoWaveSettings& s, double value, juce::Rectangle<float> plot) noexcept
{
    const auto c = plot.getHeight() / 2.0;
    const auto y = plot.getY() + c - (s.offset / 100.0) * c - c * value;
    return static_cast<float> (juce::jlimit (static_cast<double> (plot.getY()), static_cast<double> (plot.getBottom()), y));
}

juce::Path lfoWavePath (const LfoWaveSettings& settings, juce::Rectangle<float> plot)
{
    switch (settings.shape)
    {
        case squareShape: return squareWavePath (settings, plot);
        case sawShape:
        case triangleShape:
        case sineShape:   return smoothWavePath (settings, plot);
        default:          return {};
    }
}

//==============================================================================================
LfoWaveDisplay::LfoWaveDisplay()
{
    setInterceptsMouseClicks (false, false);
}

LfoWaveDisplay::~LfoWaveDisplay() = default;

void LfoWaveDisplay::setWave (int shape, int polarity, double rateHz, double phaseDegrees, double level, double offset, double pwmWidth)
{
    settings = limitLfoWaveSettings ({ shape, polarity, rateHz, phaseDegrees, level, offset, pwmWidth });
    repaint();
}

void LfoWaveDisplay::setSelected (bool shouldBeSelected)
{
    if (selected == shouldBeSelected)
        return;

    selected = shouldBeSelected;
    repaint();
}

void LfoWaveDisplay::paint (juce::Graphics& g)
{
    const auto& palette = getLcdPalette();
    const auto text = palette.text (selected);
    const auto screenWidth = juce::jmax (getWidth() - 2, 0);
    const auto screenHeight = juce::jmax (getHeight() - 2, 0);
    drawLcdPanelBackground (g, juce::Rectangle<int> (1, 1, screenWidth, screenHeight).toFloat(), palette.background (selected),
                            text, palette.outline (selected));

    const juce::Rectangle<float> plot (2.0f, 2.0f, static_cast<float> (juce::jmax (screenWidth - 2, 0)),
                                       static_cast<float> (juce::jmax (screenHeight - 2, 0)));

    // These two leave before the centre line and the stroke, so only the word appears on the
    // background.
    if (settings.shape == randomShape || settings.shape == noiseShape)
    {
        g.setColour (text);
        g.setFont (LookDrawing::makeFont (settings.shape == randomShape ? 17.0f : 20.0f, true));
        const auto p = plot.toNearestInt();
        g.drawFittedText (settings.shape == randomShape ? "RANDOM" : "NOISE",
                          { p.getX() + 4, p.getY() + 1, juce::jmax (p.getWidth() - 8, 0), juce::jmax (p.getHeight() - 2, 0) },
                          juce::Justification::centred, 1);
        return;
    }

    // The dashed line marks the middle of the plot and ignores the offset, so the offset shows as
    // the distance between wave and line.
    const auto middle = plot.getY() + plot.getHeight() / 2.0f;
    const float dashes[] { 2.0f, 3.0f };
    g.setColour (text.withAlpha (static_cast<juce::uint8> (0x7a)));
    g.drawDashedLine ({ plot.getX(), middle, plot.getRight(), middle }, dashes, 2, 1.2f);

    g.setColour (text.withAlpha (1.0f));
    g.strokePath (lfoWavePath (settings, plot),
                  juce::PathStrokeType (1.8f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}
