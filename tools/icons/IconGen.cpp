// Makes the program's desktop icons from its logo artwork: the emblem at the logo's left end
// (a knob's travel around a knob) is cut out and set on a tile of the editor surface's colour,
// one PNG per size, as an icon theme lays them out:
//   OrvaneIconGen <logo.png> <output folder> <size>...
// writes <output folder>/hicolor/<size>x<size>/apps/orvane.png for each size.
#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
bool isColumnEmpty (const juce::Image::BitmapData& pixels, int x)
{
    for (int y = 0; y < pixels.height; ++y)
        if (pixels.getPixelColour (x, y).getAlpha() != 0)
            return false;

    return true;
}

bool isRowEmpty (const juce::Image::BitmapData& pixels, int y, juce::Range<int> columns)
{
    for (int x = columns.getStart(); x < columns.getEnd(); ++x)
        if (pixels.getPixelColour (x, y).getAlpha() != 0)
            return false;

    return true;
}

/** The emblem's bounds: the first run of columns that hold any ink, up to the clear gap before
    the wordmark, and the rows of ink within it. Empty when the logo has no such gap. */
juce::Rectangle<int> emblemBounds (const juce::Image& logo)
{
    const juce::Image::BitmapData pixels (logo, juce::Image::BitmapData::readOnly);
    int left = 0;

    while (left < pixels.width && isColumnEmpty (pixels, left))
        ++left;

    auto right = left;

    while (right < pixels.width && ! isColumnEmpty (pixels, right))
        ++right;

    if (left == right || right == pixels.width)
        return {};

    const juce::Range<int> columns (left, right);
    int top = 0, bottom = pixels.height;

    while (top < bottom && isRowEmpty (pixels, top, columns))
        ++top;

    while (bottom > top && isRowEmpty (pixels, bottom - 1, columns))
        --bottom;

    return { left, top, right - left, bottom - top };
}

/** The image scaled to the given size in halving steps: each step averages neighbouring pixels,
    so thin strokes stay whole at the small sizes instead of breaking up. */
juce::Image scaledDown (juce::Image image, int width, int height)
{
    while (image.getWidth() >= width * 2 && image.getHeight() >= height * 2)
        image = image.rescaled (image.getWidth() / 2, image.getHeight() / 2, juce::Graphics::highResamplingQuality);

    return image.rescaled (width, height, juce::Graphics::highResamplingQuality);
}

juce::Image makeIcon (const juce::Image& emblem, int size)
{
    juce::Image icon (juce::Image::ARGB, size, size, true);
    juce::Graphics g (icon);

    const auto tile = juce::Rectangle<float> (static_cast<float> (size), static_cast<float> (size)).reduced (size / 32.0f);
    g.setColour (juce::Colour (0xff181818));
    g.fillRoundedRectangle (tile, tile.getWidth() * 0.18f);

    // The emblem fills most of the tile, kept in its own proportions and centred.
    const auto area = tile.reduced (tile.getWidth() * 0.1f).getSmallestIntegerContainer();
    const auto scale = juce::jmin (area.getWidth() / static_cast<float> (emblem.getWidth()),
                                   area.getHeight() / static_cast<float> (emblem.getHeight()));
    const auto width = juce::jmax (1, juce::roundToInt (emblem.getWidth() * scale));
    const auto height = juce::jmax (1, juce::roundToInt (emblem.getHeight() * scale));
    g.drawImageAt (scaledDown (emblem, width, height), area.getX() + (area.getWidth() - width) / 2,
                   area.getY() + (area.getHeight() - height) / 2);
    return icon;
}

bool writePng (const juce::File& file, const juce::Image& image)
{
    file.getParentDirectory().createDirectory();
    file.deleteFile();
    juce::FileOutputStream stream (file);

    if (! stream.openedOk() || ! juce::PNGImageFormat().writeImageToStream (image, stream))
    {
        std::cerr << "could not write " << file.getFullPathName() << "\n";
        return false;
    }

    return true;
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc < 4)
    {
        std::cerr << "usage: OrvaneIconGen <logo.png> <output folder> <size>...\n";
        return 2;
    }

    // JUCE's graphics keep shared caches that its initialiser sets up and clears again.
    const juce::ScopedJuceInitialiser_GUI juce;
    const auto here = juce::File::getCurrentWorkingDirectory();
    const auto logoFile = here.getChildFile (argv[1]);
    const auto logo = juce::ImageFileFormat::loadFrom (logoFile).convertedToFormat (juce::Image::ARGB);
    const auto bounds = logo.isValid() ? emblemBounds (logo) : juce::Rectangle<int>();

    if (bounds.isEmpty())
    {
        std::cerr << "no emblem found at the left of " << logoFile.getFullPathName() << "\n";
        return 1;
    }

    const auto emblem = logo.getClippedImage (bounds).createCopy();
    const auto folder = here.getChildFile (argv[2]).getChildFile ("hicolor");
    auto ok = true;

    for (int i = 3; i < argc; ++i)
    {
        const auto size = juce::String (argv[i]).getIntValue();

        if (size < 16 || size > 1024)
        {
            std::cerr << "not an icon size: " << argv[i] << "\n";
            return 2;
        }

        const auto name = juce::String (size) + "x" + juce::String (size);
        ok = writePng (folder.getChildFile (name).getChildFile ("apps").getChildFile ("orvane.png"), makeIcon (emblem, size)) && ok;
    }

    return ok ? 0 : 1;
}
