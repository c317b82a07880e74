/*
 * Checks how a design of fixed proportions is scaled to the largest size that fits given bounds
 * and centred there. Bounds without an area give an empty rectangle and a scale of 1, so callers
 * never get a scale of 0.
 */
#include <gtest/gtest.h>

#include "editor/DesignFit.h"

namespace
{
struct FitCase
{
    const char* name;
    juce::Rectangle<int> bounds;
    juce::Rectangle<int> fitted;
    double scale;
};

// The scale has a floor that the fitted size ignores: 5 / 1280 is about 0.004 and is reported as
// 0.01, while the rectangle stays 5 by 4.
TEST (DesignFit, FitsTheDesignRectangleIntoAnyBounds)
{
    const FitCase cases[] = {
        { "exact", { 0, 0, 1280, 1024 }, { 0, 0, 1280, 1024 }, 1.0 },
        { "half size", { 0, 0, 640, 512 }, { 0, 0, 640, 512 }, 0.5 },
        { "wide", { 0, 0, 2000, 1024 }, { 360, 0, 1280, 1024 }, 1.0 },
        { "tall", { 0, 0, 1280, 2000 }, { 0, 488, 1280, 1024 }, 1.0 },
        { "offset bounds", { 100, 50, 1280, 1024 }, { 100, 50, 1280, 1024 }, 1.0 },
        { "zero width", { 0, 0, 0, 500 }, { 0, 0, 0, 0 }, 1.0 },
        { "zero height", { 0, 0, 500, 0 }, { 0, 0, 0, 0 }, 1.0 },
        { "negative size", { 10, 10, -5, 40 }, { 0, 0, 0, 0 }, 1.0 },
        { "tiny, scale floor", { 0, 0, 5, 5 }, { 0, 0, 5, 4 }, 0.01 },
        { "one pixel", { 0, 0, 1, 1 }, { 0, 0, 1, 1 }, 0.01 },
        // Fitted 801 high (800.8 rounded); each half is truncated: 1002 / 2 - 801 / 2 = 101.
        { "odd fitted height", { 0, 0, 1001, 1002 }, { 0, 101, 1001, 801 }, 1001.0 / 1280.0 },
        // 1003 x 800: fitted 1000 wide, leftover 3 pixels: 1 left, 2 right.
        { "odd leftover, wide", { 0, 0, 1003, 800 }, { 1, 0, 1000, 800 }, 800.0 / 1024.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto fit = fitDesignRectangle (c.bounds, { 1280, 1024 });
        EXPECT_EQ (fit.bounds, c.bounds);
        EXPECT_EQ (fit.fitted, c.fitted);
        EXPECT_DOUBLE_EQ (fit.scale, c.scale);
    }
}

// The design counts as 1 by 1, so the height limits the scale to 200 and the spare 100 pixels
// leave 50 on the left.
TEST (DesignFit, DegenerateDesignSizeCountsAsOnePixel)
{
    const auto fit = fitDesignRectangle ({ 0, 0, 300, 200 }, { 0, -4 });
    EXPECT_EQ (fit.fitted, juce::Rectangle<int> (50, 0, 200, 200));
    EXPECT_DOUBLE_EQ (fit.scale, 200.0);
}
} // namespace
