/*
 * Keeps a pulse width, a level and an on state, and draws them as two pulses on an LCD panel. The
 * setters store a value and ask for a repaint when it changed; paint() reads the stored state and
 * gets the outline from pulsePath, which depends on its arguments alone.
 */
#include "panels/A6SquareWaveDisplay.h"

#include "widgets/LcdColourPalette.h"
#include "widgets/LcdDrawing.h"

void A6SquareWaveDisplay::setWidthAndLevel (double newWidth, double newLevel)
{
    newWidth = juce::jlimit (0.0, 100.0, newWidth);
    newLevel = juce::jlimit (0.0, 100.0, newLevel);

    // Compared after clamping, so going from 120 to 130 changes nothing. A skipped change is not
    // stored either, so tiny steps add up until they pass the threshold.
    if (std::abs (newWidth - width) < 0.001 && std::abs (newLevel - level) < 0.001)
        return;

    width = newWidth;
    level = newLevel;
    repaint();
}

void A6SquareWaveDisplay::setSquareOn (bool on)
{
    if (on == squareOn)
        return;

    squareOn = on;
    repaint();
}

// For a display of 102 x 66 at 50 percent each, the base line is at y 58, the pulse top at 33, and
// the pulses run from x 9 to 34 and from 59 to 84. At width 100 the first pulse ends where the
// second starts, and the second is cut off at the right edge, 101.
juce::Path A6SquareWaveDisplay::pulsePath (int displayWidth, int displayHeight, double pulseWidth, double pulseLevel)
{
    const auto w2 = static_cast<float> (juce::jmax (displayWidth - 2, 0));
    const auto v = static_cast<float> (juce::jmax (displayHeight - 2 - 14, 0));
    const auto y0 = v + 8.0f;
    const auto y1 = y0 - static_cast<float> (pulseLevel / 100.0) * v;
    const auto high = static_cast<float> (pulseWidth / 100.0) * w2 / 2.0f;
    const auto periodStart = w2 / 2.0f + 9.0f;
    const auto secondEnd = juce::jmin (w2 + 1.0f, periodStart + high);

    juce::Path path;
    path.startNewSubPath (1.0f, y0);

    for (const auto& [x, y] : { std::pair { 9.0f, y0 }, std::pair { 9.0f, y1 }, std::pair { 9.0f + high, y1 },
                                std::pair { 9.0f + high, y0 }, std::pair { periodStart, y0 }, std::pair { periodStart, y1 },
                                std::pair { secondEnd, y1 }, std::pair { secondEnd, y0 }, std::pair { w2 + 1.0f, y0 } })
        path.lineTo (x, y);

    return path;
}

void A6SquareWaveDisplay::paint (juce::Graphics& g)
{
    const auto& palette = getLcdPalette();
    const auto area = juce::Rectangle<int> (1, 1, juce::jmax (getWidth() - 2, 0), juce::jmax (getHeight() - 2, 0)).toFloat();
    drawLcdPanelBackground (g, area, palette.background (squareOn), palette.text (squareOn), palette.outline (squareOn));

    if (! squareOn)
        return;

    g.setColour (palette.text (true));
    g.strokePath (pulsePath (getWidth(), getHeight(), width, level),
                  juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}
