#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** A label drawn as a small rounded coloured badge. With a click callback it acts as a
    button; without one, clicks fall through to the component below. */
class A6PanelBadgeLabel : public juce::Label
{
public:
    A6PanelBadgeLabel();

    /** The callback run when the enabled badge is clicked; the badge takes mouse clicks
        exactly while a callback is set. */
    void setOnClick (std::function<void()> callback);

    /** The fill colour of the badge. */
    void setBadgeColour (juce::Colour colour);
    juce::Colour getBadgeColour() const noexcept { return badgeColour; }

    /** The downward text shift used when the layout editor sets none; also published as
        layoutEditorDefaultTextVerticalShift. */
    void setDefaultTextVerticalShift (int shift);

    /** Text insets from the left, right and top edges; the bottom inset becomes 1. */
    void setTextInsets (int left, int right, int top);

    /** The rectangle the text is fitted into, after the layout editor's shift. */
    juce::Rectangle<int> getTextArea() const;

    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

private:
    int leftInset = 4, rightInset = 4, topInset = 1, bottomInset = 1;
    int defaultTextVerticalShift = 0;
    juce::Colour badgeColour { 0xff17457d };
    std::function<void()> onClick;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6PanelBadgeLabel)
};
