/*
 * Paints a label as a small LCD screen, or hands over to juce::Label when neither the bitmap font
 * nor the realistic screen is in use. Setters store the state and repaint; paint() then reads it
 * back through getLcdTextArea() and getLcdTextStyle(). Layout overrides are looked up in the
 * component properties on each call, with the stored defaults as fallback, so an edited property
 * takes effect at the next paint without passing through a setter.
 */
#include "widgets/A6LcdLabel.h"

#include "editor/ComponentPropertyKeys.h"
#include "widgets/LcdColourPalette.h"
#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"

A6LcdLabel::A6LcdLabel()
{
    setJustificationType (juce::Justification::centred);
    setFont (juce::Font (18.0f, juce::Font::bold));
    applyLcdPalette (*this, true);
}

// Returns early when nothing changes, so repeated calls with the same value cost no repaint.
void A6LcdLabel::setUseLcdFont (bool shouldUseLcdFont)
{
    if (useLcdFont == shouldUseLcdFont)
        return;

    useLcdFont = shouldUseLcdFont;
    repaint();
}

void A6LcdLabel::setLcdFontVariant (LcdFontVariant variant)
{
    if (fontVariant == variant)
        return;

    fontVariant = variant;
    repaint();
}

void A6LcdLabel::setLcdInsets (int horizontal, int vertical)
{
    // The clamped values are stored and published, so the properties hold what getLcdTextArea()
    // falls back on: insets of (-3, 5) become 0 and 5.
    defaultHorizontalInset = juce::jmax (0, horizontal);
    defaultVerticalInset = juce::jmax (0, vertical);
    getProperties().set (PropertyKeys::layoutEditorDefaultLcdHorizontalInset, defaultHorizontalInset);
    getProperties().set (PropertyKeys::layoutEditorDefaultLcdVerticalInset, defaultVerticalInset);
    repaint();
}

void A6LcdLabel::resetLcdVerticalShift()
{
    if (defaultVerticalShift == 0)
        return;

    defaultVerticalShift = 0;
    getProperties().set (PropertyKeys::layoutEditorDefaultLcdVerticalShift, 0);
    repaint();
}

juce::Rectangle<int> A6LcdLabel::getLcdTextArea() const
{
    // Overrides are clamped again here because the properties can hold values that did not come
    // through setLcdInsets(). The shift moves the rectangle without shrinking it: a 100 x 30 label
    // with insets 4 and 3 and a shift of 2 gives x 4, y 5, width 92, height 24.
    const auto horizontal = juce::jmax (0, getIntProperty (*this, PropertyKeys::layoutEditorLcdHorizontalInset, defaultHorizontalInset));
    const auto vertical = juce::jmax (0, getIntProperty (*this, PropertyKeys::layoutEditorLcdVerticalInset, defaultVerticalInset));
    const auto shift = juce::jlimit (-12, 12, getIntProperty (*this, PropertyKeys::layoutEditorLcdVerticalShift, defaultVerticalShift));

    return { horizontal, vertical + shift,
             juce::jmax (0, getWidth() - 2 * horizontal), juce::jmax (0, getHeight() - 2 * vertical) };
}

juce::Colour A6LcdLabel::getLitColour() const
{
    const auto text = findColour (juce::Label::textColourId);
    return isEnabled() ? text : withScaledLcdAlpha (text, 0.38);
}

LcdTextStyle A6LcdLabel::getLcdTextStyle() const
{
    LcdTextStyle style;
    style.justification = getJustificationType();
    style.litColour = getLitColour();
    // The grid stays at full strength on a disabled label; only the lit dots fade.
    style.unlitColour = findColour (juce::Label::textColourId).withAlpha (juce::uint8 { 11 });
    style.fontVariant = fontVariant;
    style.drawUnlitGrid = true;
    style.minimumPixelSize = 0.65f;
    style.unlitGridMinimumPixelSize = 1.9f;
    style.verticalOffset = 0.0f;
    style.fitFactor = getPositiveFloatProperty (*this, PropertyKeys::layoutEditorLcdTextScale, 0.88f);
    style.forcedPixelSize = 0.0f;
    return style;
}

void A6LcdLabel::paint (juce::Graphics& g)
{
    // The test order gives three results: plain label, bitmap text on a panel, or, on a realistic
    // screen without the bitmap font, fitted text in the label's own font. That last path uses
    // fixed margins of 4 and 2 and ignores the LCD insets and shift.
    if (! useLcdFont && ! realisticLcdScreen)
    {
        juce::Label::paint (g);
        return;
    }

    const auto inset = realisticLcdScreen ? 0.5f : 0.0f;
    const auto width = static_cast<float> (getWidth());
    const auto height = static_cast<float> (getHeight());
    drawLcdPanelBackground (g,
                            { inset, inset, juce::jmax (0.0f, width - 2.0f * inset), juce::jmax (0.0f, height - 2.0f * inset) },
                            findColour (juce::Label::backgroundColourId),
                            findColour (juce::Label::textColourId),
                            findColour (juce::Label::outlineColourId));

    if (useLcdFont)
    {
        drawLcdText (g, getText(), getLcdTextArea(), getLcdTextStyle());
        return;
    }

    LookDrawing::drawFittedText (g, getText(), getFont(), getLitColour(),
                                 { 4, 2, juce::jmax (0, getWidth() - 8), juce::jmax (0, getHeight() - 4) },
                                 getJustificationType(), 1, 0.8f);
}
