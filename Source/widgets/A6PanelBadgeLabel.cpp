/*
 * Paints a label as a rounded badge with its text fitted inside, and turns it into a button while
 * a click callback is set. The callback also decides whether the component intercepts the mouse,
 * so the two change together in setOnClick(). Colours, insets and shift are stored by the setters
 * and read when painting.
 */
#include "widgets/A6PanelBadgeLabel.h"

#include "editor/ComponentPropertyKeys.h"
#include "widgets/LcdColourPalette.h"
#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"

A6PanelBadgeLabel::A6PanelBadgeLabel()
{
    setJustificationType (juce::Justification::centred);
    setFont (juce::Font (13.0f, juce::Font::bold));
    setColour (juce::Label::textColourId, juce::Colour (0xffffffff));
    // No callback is set yet, so the badge starts out transparent to the mouse.
    setInterceptsMouseClicks (false, false);
}

void A6PanelBadgeLabel::setOnClick (std::function<void()> callback)
{
    // The member is tested after the move, since the parameter no longer holds the callback by
    // then. Passing nullptr turns clicks off again.
    onClick = std::move (callback);
    setInterceptsMouseClicks (onClick != nullptr, false);
}

void A6PanelBadgeLabel::setBadgeColour (juce::Colour colour)
{
    badgeColour = colour;
    repaint();
}

void A6PanelBadgeLabel::setDefaultTextVerticalShift (int shift)
{
    defaultTextVerticalShift = shift;
    getProperties().set (PropertyKeys::layoutEditorDefaultTextVerticalShift, shift);
    repaint();
}

void A6PanelBadgeLabel::setTextInsets (int left, int right, int top)
{
    leftInset = left;
    rightInset = right;
    topInset = top;
    bottomInset = 1;
    repaint();
}

juce::Rectangle<int> A6PanelBadgeLabel::getTextArea() const
{
    // A shift from the layout editor replaces the default, and either is limited to 12 pixels up
    // or down. With the initial insets, a 60 x 18 badge shifted by 2 has its text at x 4, y 3, 52
    // wide and 16 high.
    const auto shift = juce::jlimit (-12, 12, getIntProperty (*this, PropertyKeys::layoutEditorTextVerticalShift, defaultTextVerticalShift));
    return { leftInset, topInset + shift,
             juce::jmax (0, getWidth() - leftInset - rightInset), juce::jmax (0, getHeight() - topInset - bottomInset) };
}

void A6PanelBadgeLabel::mouseUp (const juce::MouseEvent&)
{
    // Enabled is checked here because disabling a component does not stop it from intercepting the
    // mouse.
    if (isEnabled() && onClick != nullptr)
        onClick();
}

void A6PanelBadgeLabel::paint (juce::Graphics& g)
{
    const bool enabled = isEnabled();
    const juce::Rectangle<float> badge (0.5f, 0.5f,
                                        juce::jmax (0.0f, static_cast<float> (getWidth()) - 1.0f),
                                        juce::jmax (0.0f, static_cast<float> (getHeight()) - 1.0f));

    g.setColour (enabled ? badgeColour : juce::Colour (0xff8b8d8f));
    g.fillRoundedRectangle (badge, 4.0f);

    g.setColour (enabled ? darkenLcdColour (badgeColour, 0.35) : juce::Colour (0xff626466));
    g.drawRoundedRectangle (badge, 4.0f, 1.0f);

    const auto area = getTextArea();

    // A badge too small for its insets still shows its fill and outline, just no text.
    if (area.isEmpty())
        return;

    LookDrawing::drawFittedText (g, getText(), getFont(), enabled ? findColour (juce::Label::textColourId) : juce::Colour (0xffd0d0d0),
                                 area, getJustificationType(), 1);
}
