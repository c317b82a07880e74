#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <deque>
#include <string>

namespace orvane::test
{
/** PNG data of flat synthetic images, in distinct colours, so that a test can tell by one
    pixel which image a look drew. The data stays alive for the whole run: the image cache
    keys decoded images by the data's address, and a freed block reused at the same address
    would bring back an older image. */
class SyntheticPng
{
public:
    /** Bytes of one encoded image. */
    struct Data
    {
        const std::string* bytes;

        const void* getData() const noexcept { return bytes->data(); }
        size_t getSize() const noexcept { return bytes->size(); }
    };

    /** A solid image of one colour. */
    static Data solid (int width, int height, juce::Colour colour)
    {
        juce::Image image (juce::Image::ARGB, width, height, true);
        image.clear (image.getBounds(), colour);
        return store (image);
    }

    /** An image whose top half is one colour and bottom half another. */
    static Data split (int width, int height, juce::Colour top, juce::Colour bottom)
    {
        juce::Image image (juce::Image::ARGB, width, height, true);
        image.clear ({ 0, 0, width, height / 2 }, top);
        image.clear ({ 0, height / 2, width, height - height / 2 }, bottom);
        return store (image);
    }

private:
    static Data store (const juce::Image& image)
    {
        // Plain strings: they may outlive JUCE's leak detectors at exit.
        static std::deque<std::string> blocks;

        juce::MemoryOutputStream stream;
        juce::PNGImageFormat().writeImageToStream (image, stream);
        blocks.emplace_back (static_cast<const char*> (stream.getData()), stream.getDataSize());
        return { &blocks.back() };
    }
};

/** Paints a component into a cleared ARGB image of its size (no display needed). */
inline juce::Image paintToImage (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, juce::jmax (1, component.getWidth()), juce::jmax (1, component.getHeight()), true);
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
    return image;
}

/** True when two colours differ by at most the tolerance in every channel. */
inline bool coloursNear (juce::Colour a, juce::Colour b, int tolerance = 2)
{
    return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
        && std::abs (a.getBlue() - b.getBlue()) <= tolerance && std::abs (a.getAlpha() - b.getAlpha()) <= tolerance;
}

inline std::string describe (juce::Colour c)
{
    return c.toDisplayString (true).toStdString();
}
} // namespace orvane::test
