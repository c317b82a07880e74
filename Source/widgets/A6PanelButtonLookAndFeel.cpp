/*
 * Draws text buttons and toggle buttons from two key images, with an optional outline and a white
 * legend. Both background entry points go through drawKeyFace(), which picks the image, stretches
 * it through a shared cache, adds the hover tint and finishes with the outline. The legend helpers
 * are static and drawButtonText() uses the same ones, so other code can ask where and how a legend
 * will appear without painting it.
 */
#include "widgets/A6PanelButtonLookAndFeel.h"

#include "editor/ComponentPropertyKeys.h"
#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"

#include <cmath>

A6PanelButtonLookAndFeel::A6PanelButtonLookAndFeel (const void* normalPngData, size_t normalPngSize,
                                                    const void* pressedPngData, size_t pressedPngSize)
    : normalImage (LookDrawing::decodePng (normalPngData, normalPngSize)),
      pressedImage (LookDrawing::decodePng (pressedPngData, pressedPngSize))
{
}

// Colour and thickness are kept even when the outline ends up off, and a fully transparent colour
// or a thickness of 0 gives false even if on was asked for. A look-and-feel owns no component, so
// the buttons using it must be repainted by the caller.
bool A6PanelButtonLookAndFeel::setFocusOutline (bool shouldBeOn, juce::Colour colour, float thickness)
{
    outlineColour = colour;
    outlineThickness = thickness;
    outlineOn = shouldBeOn && colour.getAlpha() > 0 && thickness > 0.0f;
    return outlineOn;
}

void A6PanelButtonLookAndFeel::drawKeyFace (juce::Graphics& g, juce::Button& button,
                                            bool highlighted, bool down, Shape shape)
{
    const auto width = static_cast<float> (button.getWidth());
    const auto height = static_cast<float> (button.getHeight());
    const juce::Rectangle<float> bounds (0.0f, 0.0f, width, height);
    const auto pressed = down || button.getToggleState();

    // A pressed or toggled key without a pressed image shows the normal one, and it gets no hover
    // tint either, because the tint depends on the state and not on the image chosen.
    const auto& image = (pressed && pressedImage.isValid()) ? pressedImage : normalImage;

    // Without an image the state shows in the fill shade alone; hovering changes nothing on this
    // path.
    if (! image.isValid())
    {
        g.setColour (juce::Colour (pressed ? 0xff101010 : 0xff242424));

        if (shape == Shape::ellipse)
            g.fillEllipse (bounds);
        else
            g.fillRoundedRectangle (bounds, 8.0f);
    }
    else
    {
        stretchedFaces.draw (g, image, bounds, button.getLocalBounds());

        if (highlighted && ! pressed)
        {
            const juce::Rectangle<float> inner (3.0f, 3.0f, juce::jmax (0.0f, width - 6.0f), juce::jmax (0.0f, height - 6.0f));
            g.setColour (juce::Colours::white.withAlpha (static_cast<juce::uint8> (20)));

            if (shape == Shape::ellipse)
                g.fillEllipse (inner);
            else
                g.fillRoundedRectangle (inner, 7.0f);
        }
    }

    // Drawn last so that the outline lies over the face and the tint.
    drawFocusOutline (g, bounds);
}

void A6PanelButtonLookAndFeel::drawFocusOutline (juce::Graphics& g, juce::Rectangle<float> area) const
{
    if (! outlineOn)
        return;

    const auto thickness = juce::jmax (outlineThickness, 0.1f);
    // Half the thickness keeps the stroke inside the area, and the further 0.5 leaves a small gap
    // at the edge. At thickness 1.5 each side moves in by 1.25, so a 100 x 40 key gives 97.5 x
    // 37.5.
    area = area.reduced (thickness / 2.0f + 0.5f);

    if (area.getWidth() <= 0.0f || area.getHeight() <= 0.0f)
        return;

    g.setColour (outlineColour);

    // The outline follows the proportions and not the Shape of the face: sides within one pixel of
    // each other give an ellipse, otherwise the ends are half circles, with radius 18.75 for a
    // height of 37.5.
    if (std::abs (area.getWidth() - area.getHeight()) <= 1.0f)
        g.drawEllipse (area, thickness);
    else
        g.drawRoundedRectangle (area, area.getHeight() / 2.0f, thickness);
}

void A6PanelButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                     bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    drawKeyFace (g, button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown, Shape::roundedRectangle);
}

void A6PanelButtonLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button,
                                                 bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    drawKeyFace (g, button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown, Shape::ellipse);

    const auto text = button.getButtonText();

    if (text.isEmpty())
        return;

    const auto fontSize = getPositiveFloatProperty (button, PropertyKeys::layoutEditorFontSize, 14.0f);
    LookDrawing::drawFittedText (g, text, LookDrawing::makeFont (fontSize, true), juce::Colours::white,
                                 { 6, 6, juce::jmax (0, button.getWidth() - 12), juce::jmax (0, button.getHeight() - 12) },
                                 juce::Justification::centred, 1);
}

juce::Rectangle<int> A6PanelButtonLookAndFeel::legendArea (const juce::TextButton& button)
{
    auto offset = 0;

    // The property is read as a raw var so that negative and zero offsets count too. An offset of
    // 2.5 rounds to 3 and -2.5 to -3; on an 80 x 30 button an offset of 3 gives x 2, y 5, width
    // 76, height 26.
    if (const auto* value = button.getProperties().getVarPointer (PropertyKeys::layoutEditorButtonTextVerticalOffset))
        offset = static_cast<int> (std::lround (static_cast<double> (*value))); // halves away from zero

    return { 2, 2 + offset, juce::jmax (0, button.getWidth() - 4), juce::jmax (0, button.getHeight() - 4) };
}

juce::Font A6PanelButtonLookAndFeel::legendFont (const juce::TextButton& button)
{
    return LookDrawing::makeFont (getPositiveFloatProperty (button, PropertyKeys::layoutEditorFontSize, 16.0f), true);
}

TextFitting::FittedText A6PanelButtonLookAndFeel::fitLegend (const juce::TextButton& button)
{
    // A legend too long for its key at its own size is set smaller, on two lines where the key
    // is tall enough, rather than cut short.
    return TextFitting::fitWhole (button.getButtonText(), legendFont (button), legendArea (button), minimumLegendHeight);
}

void A6PanelButtonLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    if (button.getButtonText().isEmpty())
        return;

    // The key faces are photographs of dark keys: the legend stays white even when disabled.
    TextFitting::drawFitted (g, fitLegend (button), legendFont (button), juce::Colours::white, legendArea (button),
                             juce::Justification::centred);
}
