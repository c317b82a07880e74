#include "widgets/A6ValueBoxLabelLookAndFeel.h"

#include "editor/ComponentPropertyKeys.h"
#include "widgets/LookDrawingHelpers.h"

namespace
{
//==================================================================================================
// LCD screen drawing of the value box. These three stand in for the shared LCD panel, screen
// flag and bitmap-font text drawing, with the same inputs, until the value box draws with them.

bool valueBoxScreenIsRealistic()
{
    return true;
}

void drawValueBoxScreen (juce::Graphics& g, juce::Rectangle<float> area,
                         juce::Colour background, juce::Colour, juce::Colour outline)
{
    g.setColour (background);
    g.fillRoundedRectangle (area, valueBoxScreenIsRealistic() ? 5.0f : 0.0f);
    g.setColour (outline.withAlpha (static_cast<juce::uint8> (191)));
    g.drawRoundedRectangle (area.reduced (0.5f), valueBoxScreenIsRealistic() ? 5.0f : 0.0f, 1.0f);
}

void drawValueBoxLcdText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                          juce::Justification justification, juce::Colour lit, juce::Colour /*unlit*/,
                          int /*fontVariant*/, float fitFactor)
{
    if (text.isEmpty() || area.getWidth() <= 0 || area.getHeight() <= 0)
        return;

    g.setColour (lit);
    g.setFont (juce::Font (juce::Font::getDefaultMonospacedFontName(),
                           static_cast<float> (area.getHeight()) * juce::jlimit (0.25f, 1.0f, fitFactor), juce::Font::bold));
    g.drawFittedText (text, area, justification, 1, 0.8f);
}
} // namespace

juce::Rectangle<int> A6ValueBoxLabelLookAndFeel::textArea (const juce::Label& label) const
{
    auto h = LookDrawing::readIntProperty (label, PropertyKeys::layoutEditorLcdHorizontalInset, 5);
    auto v = LookDrawing::readIntProperty (label, PropertyKeys::layoutEditorLcdVerticalInset, useLcdFont ? 4 : 2);

    if (h < 1)
        h = 0;
    if (v < 1)
        v = 0;

    return { h, v, juce::jmax (0, label.getWidth() - 2 * h), juce::jmax (0, label.getHeight() - 2 * v) };
}

void A6ValueBoxLabelLookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto width = label.getWidth();
    const auto height = label.getHeight();

    if (width <= 0 || height <= 0)
        return;

    const auto inset = valueBoxScreenIsRealistic() ? 0.5f : 0.0f;
    const auto textColour = label.findColour (juce::Label::textColourId);

    drawValueBoxScreen (g,
                        { inset, inset, juce::jmax (0.0f, static_cast<float> (width) - 2.0f * inset),
                          juce::jmax (0.0f, static_cast<float> (height) - 2.0f * inset) },
                        label.findColour (juce::Label::backgroundColourId), textColour,
                        label.findColour (juce::Label::outlineColourId));

    auto area = textArea (label);

    auto lit = textColour;
    if (! LookDrawing::isEnabledWithParents (label))
        lit = LookDrawing::withAlphaScaled (textColour, 0.38f);

    if (useLcdFont)
    {
        const auto shift = juce::jlimit (-12, 12, LookDrawing::readIntProperty (label, PropertyKeys::layoutEditorLcdVerticalShift,
                                                                                defaultVerticalShift));
        area.translate (0, shift);

        drawValueBoxLcdText (g, label.getText(), area, label.getJustificationType(), lit,
                             textColour.withAlpha (static_cast<juce::uint8> (11)), fontVariant,
                             LookDrawing::readPositiveFloatProperty (label, PropertyKeys::layoutEditorLcdTextScale, 0.84f));
    }
    else
    {
        g.setColour (lit);
        g.setFont (label.getFont());
        g.drawFittedText (label.getText(), area, label.getJustificationType(), 1, 0.8f);
    }
}
