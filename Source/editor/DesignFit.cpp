/*
 * Finds the largest centred rectangle with the design's proportions that fits the given bounds,
 * and the scale from design to fitted size. Empty bounds return early with only the bounds filled
 * in.
 */
#include "editor/DesignFit.h"

#include "device/Rounding.h"

DesignFit fitDesignRectangle (juce::Rectangle<int> bounds, juce::Point<int> designSize)
{
    DesignFit fit;
    fit.bounds = bounds;

    const auto designWidth = juce::jmax (1, designSize.x);
    const auto designHeight = juce::jmax (1, designSize.y);

    if (bounds.getWidth() <= 0 || bounds.getHeight() <= 0)
        return fit;

    const auto boundsAspect = static_cast<double> (bounds.getWidth()) / static_cast<double> (bounds.getHeight());
    const auto designAspect = static_cast<double> (designWidth) / static_cast<double> (designHeight);

    int fittedWidth = 0;
    int fittedHeight = 0;
    double scale = 1.0;

    // Bounds relatively wider than the design are limited by height: 800x600 in 1000x500 gives
    // 667x500, scale 0.833, moved right by 167.
    if (boundsAspect >= designAspect)
    {
        fittedHeight = bounds.getHeight();
        fittedWidth = roundHalfAwayToInt (bounds.getHeight() * designAspect);
        // Keeps a very thin result at least one pixel wide and within the bounds.
        fittedWidth = fittedWidth < 1 ? 1 : juce::jmin (fittedWidth, bounds.getWidth());
        scale = static_cast<double> (bounds.getHeight()) / designHeight;
    }
    else
    {
        fittedWidth = bounds.getWidth();
        fittedHeight = roundHalfAwayToInt (bounds.getWidth() / designAspect);
        fittedHeight = fittedHeight < 1 ? 1 : juce::jmin (fittedHeight, bounds.getHeight());
        scale = static_cast<double> (bounds.getWidth()) / designWidth;
    }

    // The floor affects the scale alone; the fitted size is not enlarged to match.
    fit.scale = juce::jmax (scale, 0.01);
    fit.fitted = { bounds.getX() + (bounds.getWidth() / 2 - fittedWidth / 2),
                   bounds.getY() + (bounds.getHeight() / 2 - fittedHeight / 2),
                   fittedWidth,
                   fittedHeight };
    return fit;
}
