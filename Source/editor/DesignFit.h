#pragma once

#include <juce_graphics/juce_graphics.h>

/** The design rectangle fitted uniformly into some bounds. */
struct DesignFit
{
    juce::Rectangle<int> bounds;  ///< the rectangle that was fitted into
    juce::Rectangle<int> fitted;  ///< largest rectangle of the design aspect, centred in bounds
    double scale = 1.0;           ///< design pixels to fitted pixels, at least 0.01
};

/** The editor surface's fixed design size. */
constexpr int designSurfaceWidth = 1280;
constexpr int designSurfaceHeight = 1024;

/** Fits a rectangle of designSize's proportions into bounds at the largest uniform scale.
    An odd leftover pixel goes to the right and bottom. */
DesignFit fitDesignRectangle (juce::Rectangle<int> bounds, juce::Point<int> designSize);
