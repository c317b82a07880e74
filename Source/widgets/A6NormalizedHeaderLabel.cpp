/*
 * Draws the label's text in bitmap-font capitals across its full bounds, building the style afresh
 * at each paint so that a new text colour needs no extra call.
 */
#include "widgets/A6NormalizedHeaderLabel.h"

LcdTextStyle A6NormalizedHeaderLabel::getLcdTextStyle() const
{
    const auto text = findColour (juce::Label::textColourId);

    LcdTextStyle style;
    style.justification = getJustificationType();
    style.litColour = text;
    style.unlitColour = text.withAlpha (juce::uint8 { 9 });
    style.fontVariant = LcdFontVariant::normalized;
    style.drawUnlitGrid = false;
    style.minimumPixelSize = 1.75f;
    style.unlitGridMinimumPixelSize = 2.0f;
    style.verticalOffset = 0.0f;
    style.fitFactor = 1.0f;
    style.forcedPixelSize = 0.0f;
    return style;
}

void A6NormalizedHeaderLabel::paint (juce::Graphics& g)
{
    // Capitals are made while drawing, so getText() still returns the text as it was set.
    drawLcdText (g, getText().toUpperCase(), getLocalBounds(), getLcdTextStyle());
}
