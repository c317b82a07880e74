/*
 * Draws a label as an LCD panel with its text on top, either in dots or in the label's own font.
 * The layout values come from properties on the label, with defaults for those not set, so one
 * look can serve labels with different insets, shifts and text scales. Both kinds of text share
 * the same inset area and the same dimming when disabled.
 */
#include "widgets/A6ValueBoxLabelLookAndFeel.h"

#include "editor/ComponentPropertyKeys.h"
#include "widgets/LcdDrawing.h"
#include "widgets/LcdPaletteStyling.h"
#include "widgets/LcdColourPalette.h"
#include "widgets/LookDrawingHelpers.h"

namespace
{
void drawValueBoxLcdText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                          juce::Justification justification, juce::Colour lit, juce::Colour unlit,
                          LcdFontVariant fontVariant, float fitFactor)
{
    LcdTextStyle style;
    style.justification = justification;
    style.litColour = lit;
    style.unlitColour = unlit;
    style.fontVariant = fontVariant;
    style.drawUnlitGrid = true;
    style.minimumPixelSize = 0.65f;
    style.unlitGridMinimumPixelSize = 1.9f;
    style.verticalOffset = 0.0f;
    style.fitFactor = fitFactor;
    drawLcdText (g, text, area, style);
}
} // namespace

juce::Rectangle<int> A6ValueBoxLabelLookAndFeel::textArea (const juce::Label& label) const
{
    // The LCD font gets a larger default vertical inset than the plain font. With the defaults, a
    // 60 by 20 label in the LCD font leaves an area of 50 by 12 at (5, 4).
    auto h = getIntProperty (label, PropertyKeys::layoutEditorLcdHorizontalInset, 5);
    auto v = getIntProperty (label, PropertyKeys::layoutEditorLcdVerticalInset, useLcdFont ? 4 : 2);

    // Negative insets count as 0, so the text area never grows beyond the label.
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

    const auto inset = realisticLcdScreen ? 0.5f : 0.0f;
    const auto textColour = label.findColour (juce::Label::textColourId);

    drawLcdPanelBackground (g,
                        { inset, inset, juce::jmax (0.0f, static_cast<float> (width) - 2.0f * inset),
                          juce::jmax (0.0f, static_cast<float> (height) - 2.0f * inset) },
                        label.findColour (juce::Label::backgroundColourId), textColour,
                        label.findColour (juce::Label::outlineColourId));

    auto area = textArea (label);

    auto lit = textColour;
    // Only the lit colour is dimmed; the panel and the unlit dots keep using the full text colour.
    if (! LookDrawing::isEnabledWithParents (label))
        lit = withScaledLcdAlpha (textColour, 0.38f);

    if (useLcdFont)
    {
        // Limited to 12 pixels either way, so a property of 20 shifts by 12. The area moves down
        // for positive values and keeps its size, which means a large shift can carry it past the
        // label's edge.
        const auto shift = juce::jlimit (-12, 12, getIntProperty (label, PropertyKeys::layoutEditorLcdVerticalShift,
                                                                                defaultVerticalShift));
        area.translate (0, shift);

        // The unlit dots take the text's hue at alpha 11 of 255, about 4 %.
        drawValueBoxLcdText (g, label.getText(), area, label.getJustificationType(), lit,
                             textColour.withAlpha (static_cast<juce::uint8> (11)), fontVariant,
                             getPositiveFloatProperty (label, PropertyKeys::layoutEditorLcdTextScale, 0.84f));
    }
    else
    {
        LookDrawing::drawFittedText (g, label.getText(), label.getFont(), lit, area, label.getJustificationType(), 1, 0.8f);
    }
}
