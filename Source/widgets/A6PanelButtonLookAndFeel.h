#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/CoveringImageCache.h"
#include "widgets/TextFitting.h"

/** Draws a button as a photograph of one of the A6's hardware keys, normal or pressed.

    The two key faces are decoded from PNG data once, at construction. A missing pressed
    face falls back to the normal one; without any face the key is a dark rounded fill. */
class A6PanelButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    /** Decodes the normal and pressed key faces; null data or a failed decode leaves a face empty. */
    A6PanelButtonLookAndFeel (const void* normalPngData, size_t normalPngSize,
                              const void* pressedPngData, size_t pressedPngSize);

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&,
                         bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&,
                           bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** Stores colour and thickness; the outline is on only when asked and both are visible.
        Returns whether the outline is now on. */
    bool setFocusOutline (bool shouldBeOn, juce::Colour colour, float thickness);

    bool isFocusOutlineOn() const noexcept { return outlineOn; }

    /** The smallest font height a legend is set in to show it whole. */
    static constexpr float minimumLegendHeight = 8.0f;

    /** Where a text button's legend is drawn, in the button's own coordinates. */
    static juce::Rectangle<int> legendArea (const juce::TextButton& button);
    /** The font of a text button's legend before it is fitted: bold, at the button's layout
        font size or 16. */
    static juce::Font legendFont (const juce::TextButton& button);
    /** The legend as the button shows it: its font height and lines. */
    static TextFitting::FittedText fitLegend (const juce::TextButton& button);

    const juce::Image& getNormalImage() const noexcept { return normalImage; }
    const juce::Image& getPressedImage() const noexcept { return pressedImage; }

private:
    enum class Shape
    {
        roundedRectangle,
        ellipse
    };

    void drawKeyFace (juce::Graphics&, juce::Button&, bool highlighted, bool down, Shape);
    void drawFocusOutline (juce::Graphics&, juce::Rectangle<float> area) const;

    juce::Image normalImage, pressedImage;

    /** The key photographs stretched to each button size in use: resampling them on every
        paint cost more than the rest of a page's buttons together. */
    CoveringImageCache stretchedFaces { 64 };
    bool outlineOn = false;
    juce::Colour outlineColour { 0xffffffff };
    float outlineThickness = 1.5f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6PanelButtonLookAndFeel)
};
