/*
 * Lays out and paints a rounded panel whose title, body and button are child components over a
 * colour or an image. The setters store state that paint reads later, and drawImageCoveringArea
 * works out where the background image goes. The title label stays the source of the title's text,
 * colour and bounds even when hidden, because drawTitleAsLcdText reads them from it. Closing runs
 * from the button through closeClicked to the stored callback.
 */
#include "widgets/TopBarExpansionPanel.h"

#include "widgets/LcdDrawing.h"

#include "widgets/LookDrawingHelpers.h"

void drawImageCoveringArea (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> area, juce::Point<float> focus,
                            CoveringImageCache& cache)
{
    // The scale below divides by both dimensions.
    if (image.getWidth() <= 0 || image.getHeight() <= 0)
        return;

    const auto imageWidth = static_cast<float> (image.getWidth());
    const auto imageHeight = static_cast<float> (image.getHeight());
    const auto target = area.toFloat();
    // The larger ratio wins, so both directions are covered: a 400 by 100 image on a 600 by 200
    // area gets max (1, 2, 1.5) = 2 and becomes 800 by 200.
    const auto scale = juce::jmax (1.0f, target.getHeight() / imageHeight, target.getWidth() / imageWidth);
    const auto width = scale * imageWidth;
    const auto height = scale * imageHeight;

    // With that 800 wide image on an area from 0 to 600, a focus at 300 gives x = -100, which
    // stays; a focus at 500 gives 100, which the limits below pull back to 0.
    auto x = focus.x - width / 2.0f;
    auto y = focus.y - height / 2.0f;

    // Cover the whole area: no edge of the area may be left uncovered.
    x = juce::jmin (x, target.getX());
    // The two limits cannot conflict: the scaled image is at least as wide as the area, so this
    // lower limit is not above the area's left edge.
    x = juce::jmax (x, target.getRight() - width);
    y = juce::jmin (y, target.getY());
    y = juce::jmax (y, target.getBottom() - height);

    cache.draw (g, image, { x, y, width, height }, area);
}

TopBarExpansionPanel::TopBarExpansionPanel()
{
    titleLabel.setJustificationType (juce::Justification::centredLeft);
    titleLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    titleLabel.setFont (LookDrawing::makeFont (18.0f, true));

    bodyLabel.setJustificationType (juce::Justification::topLeft);
    bodyLabel.setColour (juce::Label::textColourId, juce::Colour (0xffd3d3d3));
    bodyLabel.setFont (LookDrawing::makeFont (14.0f, false));

    closeButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff090a0b));
    closeButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff202326));
    closeButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    closeButton.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    closeButton.onClick = [this] { closeClicked(); };

    addAndMakeVisible (titleLabel);
    addAndMakeVisible (bodyLabel);
    addAndMakeVisible (closeButton);

    setInterceptsMouseClicks (true, true);
}

void TopBarExpansionPanel::showMessage (const juce::String& titleText, const juce::String& bodyText)
{
    titleLabel.setText (titleText, juce::dontSendNotification);
    bodyLabel.setText (bodyText, juce::dontSendNotification);
    setVisible (true);
    // False brings the panel forward without taking the keyboard focus.
    toFront (false);
}

void TopBarExpansionPanel::setPaintsTitle()
{
    titlePainted = true;
    // Only the label's visibility changes; its text, colour and bounds remain in use for painting.
    titleLabel.setVisible (false);
    repaint();
}

void TopBarExpansionPanel::setTextColours (juce::Colour titleColour, juce::Colour bodyColour)
{
    titleLabel.setColour (juce::Label::textColourId, titleColour);
    bodyLabel.setColour (juce::Label::textColourId, bodyColour);
}

void TopBarExpansionPanel::setBackgroundColour (juce::Colour colour)
{
    backgroundColour = colour;
    repaint();
}

void TopBarExpansionPanel::setImageFocusArea (juce::Rectangle<int> area)
{
    imageFocusArea = area;
    repaint();
}

void TopBarExpansionPanel::setImage (const juce::Image& image)
{
    backgroundImage = image;
    repaint();
}

void TopBarExpansionPanel::setTitleJustification (juce::Justification justification)
{
    // Kept beside the label's own setting because the painted title takes its justification from
    // this field.
    titleJustification = justification;
    titleLabel.setJustificationType (justification);
}

void TopBarExpansionPanel::setOnClose (std::function<void()> callback)
{
    onClose = std::move (callback);
}

void TopBarExpansionPanel::closeClicked()
{
    // Hidden first, so the callback finds the panel already closed and may show it again.
    setVisible (false);

    if (onClose != nullptr)
        onClose();
}

void TopBarExpansionPanel::resized()
{
    // Margins are 16 at the sides and 12 above and below. A panel of 332 by 212 leaves 300 by 188:
    // the button sits at x 252, and the body starts at y 48 with a height of 152.
    const auto w = juce::jmax (0, getWidth() - 32);
    const auto h = juce::jmax (0, getHeight() - 24);
    const auto buttonWidth = juce::jmin (w, 64);
    const auto t = juce::jmin (h, 28);
    // Title row and gap take only what height there is, so the body's height never goes negative:
    // with h = 30 the row gets 28, the gap 2 and the body 0.
    const auto gap = juce::jmin (h - t, 8);

    closeButton.setBounds (w - buttonWidth + 16, 12, buttonWidth, t);
    titleLabel.setBounds (16, 12, w, t);
    bodyLabel.setBounds (16, 12 + t + gap, w, h - t - gap);
}

void TopBarExpansionPanel::paint (juce::Graphics& g)
{
    const auto width = static_cast<float> (getWidth());
    const auto height = static_cast<float> (getHeight());
    const auto hasImage = backgroundImage.isValid();

    // The shadow, 4 pixels lower, has to be painted before the body that covers it.
    g.setColour (juce::Colours::black.withAlpha (static_cast<juce::uint8> (89)));
    g.fillRoundedRectangle ({ 0.0f, 4.0f, width, height }, 8.0f);

    if (hasImage)
    {
        // This base shows through wherever the image is transparent.
        g.setColour (juce::Colour (0xffc9c9c5));
        g.fillRoundedRectangle ({ 0.0f, 0.0f, width, height }, 8.0f);

        // Restores the clip at the end of this block, so the rounded clip does not affect the
        // border and strip below.
        juce::Graphics::ScopedSaveState state (g);
        juce::Path clip;
        clip.addRoundedRectangle (0.0f, 0.0f, width, height, 8.0f);
        g.reduceClipRegion (clip);

        auto focus = getLocalBounds().getCentre().toFloat();

        // The focus area is in the parent's coordinates, so the panel's position is subtracted: an
        // area from x 100 to 150 with the panel at x 40 gives a local centre of 85.
        if (imageFocusArea.getWidth() > 0 && imageFocusArea.getHeight() > 0)
            focus = (imageFocusArea - getPosition()).toFloat().getCentre();

        drawImageCoveringArea (g, backgroundImage, getLocalBounds(), focus, backgroundCache);
    }
    else
    {
        g.setColour (backgroundColour);
        g.fillRoundedRectangle ({ 0.0f, 0.0f, width, height }, 8.0f);
    }

    g.setColour (hasImage ? juce::Colour (0xff4a4a4a) : juce::Colours::white.withAlpha (static_cast<juce::uint8> (115)));
    // Inset by half a pixel so the one pixel stroke stays within the bounds.
    g.drawRoundedRectangle ({ 0.5f, 0.5f, juce::jmax (0.0f, width - 1.0f), juce::jmax (0.0f, height - 1.0f) }, 8.0f, 1.0f);

    g.setColour (hasImage ? juce::Colour::fromRGBA (0x8f, 0xd9, 0x6d, 89)
                          : juce::Colours::white.withAlpha (static_cast<juce::uint8> (41)));
    g.fillRoundedRectangle ({ 0.0f, 0.0f, width, juce::jmin (height, 3.0f) }, 2.0f);

    if (titlePainted)
        drawTitleAsLcdText (g);
}

void TopBarExpansionPanel::drawTitleAsLcdText (juce::Graphics& g) const
{
    const auto colour = titleLabel.findColour (juce::Label::textColourId);

    LcdTextStyle style;
    style.justification = titleJustification;
    style.litColour = colour;
    style.unlitColour = colour.withAlpha (static_cast<juce::uint8> (10));
    style.fontVariant = LcdFontVariant::normalized;
    style.drawUnlitGrid = false;
    style.minimumPixelSize = 1.5f;
    style.unlitGridMinimumPixelSize = 2.0f;
    style.fitFactor = 1.0f;
    // Upper case applies to the painting only; the label keeps the text as it was set.
    drawLcdText (g, titleLabel.getText().toUpperCase(), titleLabel.getBounds(), style);
}
