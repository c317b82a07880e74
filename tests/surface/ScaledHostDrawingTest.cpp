// The surface drawn through the scaled host at window sizes other than the design size: a
// window made small and then large again must draw every page as a window that was never
// resized does, and the small window must show the same surface, only smaller.
#include <gtest/gtest.h>

#include "editor/OrvaneScaledHost.h"
#include "support/SnapshotFiles.h"
#include "support/SurfaceClicks.h"
#include "support/StatusLogReading.h"
#include "support/TestEnvironment.h"

#include <cmath>
#include <cstdlib>

using namespace orvane::test;

namespace
{
juce::Image render (OrvaneScaledHost& host)
{
    return host.createComponentSnapshot (host.getLocalBounds(), true, 1.0f);
}

/** Switches the page the way a user does: a click on its tab. */
void showPage (OrvaneScaledHost& host, int page)
{
    auto& surface = host.getMainComponent();
    clickOn (surface, surface.pageTabButtons[static_cast<size_t> (page)]);
    pumpFor (20);
}

juce::String pageName (OrvaneScaledHost& host, int page)
{
    return host.getMainComponent().pageTabButtons[static_cast<size_t> (page)].getButtonText().retainCharacters (
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
}

struct PixelDifference
{
    int largest = 0;          ///< per channel, 0 to 255
    juce::Point<int> where;   ///< a pixel where it is largest
};

PixelDifference pixelDifference (const juce::Image& a, const juce::Image& b)
{
    PixelDifference result;

    for (int y = 0; y < a.getHeight(); ++y)
    {
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y);
            const auto q = b.getPixelAt (x, y);
            const auto d = juce::jmax (std::abs (p.getRed() - q.getRed()), std::abs (p.getGreen() - q.getGreen()),
                                       std::abs (p.getBlue() - q.getBlue()));

            if (d > result.largest)
                result = { d, { x, y } };
        }
    }

    return result;
}

/** The picture's mean brightness over a grid of cells that cover the same part of the surface
    at any picture size: a uniformly scaled drawing gives nearly the same grid at every size,
    while a cut or misplaced widget, or a band drawn at the wrong scale, changes its cells. */
std::vector<float> cellMeans (const juce::Image& image, int columns, int rows)
{
    std::vector<double> sums (static_cast<size_t> (columns * rows));
    std::vector<int> counts (sums.size());

    for (int y = 0; y < image.getHeight(); ++y)
    {
        const auto row = y * rows / image.getHeight();

        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto cell = static_cast<size_t> (row * columns + x * columns / image.getWidth());
            const auto p = image.getPixelAt (x, y);
            sums[cell] += (p.getRed() + p.getGreen() + p.getBlue()) / 3.0;
            ++counts[cell];
        }
    }

    std::vector<float> means;

    for (size_t i = 0; i < sums.size(); ++i)
        means.push_back (counts[i] > 0 ? static_cast<float> (sums[i] / counts[i]) : 0.0f);

    return means;
}

/** The largest difference of cell brightness between two pictures of the surface at any sizes. */
float largestCellDifference (const juce::Image& a, const juce::Image& b, int columns, int rows, juce::Point<int>& cell)
{
    const auto meansA = cellMeans (a, columns, rows);
    const auto meansB = cellMeans (b, columns, rows);
    float largest = 0.0f;

    for (size_t i = 0; i < meansA.size(); ++i)
    {
        const auto d = std::abs (meansA[i] - meansB[i]);

        if (d > largest)
        {
            largest = d;
            cell = { static_cast<int> (i) % columns, static_cast<int> (i) / columns };
        }
    }

    return largest;
}

constexpr int pageCount = 6;

class ScaledHostDrawing : public ::testing::Test
{
protected:
    TemporaryAppData appData;

    static std::unique_ptr<OrvaneScaledHost> makeHost()
    {
        auto host = std::make_unique<OrvaneScaledHost> (true, nullptr, false, nullptr);
        host->setVisible (true);
        pumpFor (20); // the page refreshes that construction leaves for the message loop
        return host;
    }
};

//==============================================================================================
TEST_F (ScaledHostDrawing, EveryPageDrawsTheSameAfterTheWindowWasSmall)
{
    // Every page as a window that keeps the design size shows it.
    std::vector<juce::Image> designSize;
    {
        const auto reference = makeHost();

        for (int page = 0; page < pageCount; ++page)
        {
            showPage (*reference, page);
            clearStartupLog (reference->getMainComponent()); // MONITOR shows the same in every render
            designSize.push_back (render (*reference));
            writeSnapshotPng (designSize.back(), "scaled-host-1280-reference-" + pageName (*reference, page) + ".png");
        }
    }

    // The user's window: drawn at the design size, made as small as the design's aspect at
    // 900 by 720 (each page first opened there), then as large as before.
    const auto host = makeHost();
    render (*host);
    host->setSize (900, 720);

    for (int page = 0; page < pageCount; ++page)
    {
        SCOPED_TRACE ("900 x 720, " + pageName (*host, page).toStdString());
        showPage (*host, page);
        clearStartupLog (host->getMainComponent());
        const auto small = render (*host);
        writeSnapshotPng (small, "scaled-host-900-" + pageName (*host, page) + ".png");

        // 40 by 32 cells of 32 design pixels: a page drawn smaller, not cut, shifted or overdrawn.
        juce::Point<int> cell;
        const auto difference = largestCellDifference (small, designSize[static_cast<size_t> (page)], 40, 32, cell);
        // Resampled fine text moves a cell's mean by up to about 14; a cut or shifted page by far more.
        EXPECT_LT (difference, 20.0f) << "design cell " << cell.toString() << " (32 x 32 design pixels)";
    }

    host->setSize (1280, 1024);

    for (int page = 0; page < pageCount; ++page)
    {
        SCOPED_TRACE ("back at 1280 x 1024, " + pageName (*host, page).toStdString());
        showPage (*host, page);
        clearStartupLog (host->getMainComponent());
        const auto large = render (*host);
        writeSnapshotPng (large, "scaled-host-1280-after-900-" + pageName (*host, page) + ".png");

        const auto difference = pixelDifference (large, designSize[static_cast<size_t> (page)]);
        EXPECT_LE (difference.largest, 1) << "at " << difference.where.toString();
    }
}
} // namespace
