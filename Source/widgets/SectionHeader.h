#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The coloured title bar above a group of parameter controls; it can be highlighted and clicked. */
class SectionHeader : public juce::Component
{
public:
    explicit SectionHeader (const juce::String& title);

    void setTitle (const juce::String& newTitle);
    const juce::String& getTitle() const noexcept { return title; }

    void setHeaderColour (juce::Colour newColour);
    juce::Colour getHeaderColour() const noexcept { return headerColour; }

    /** A highlighted header gets a white outline; repaints only on a change. */
    void setHighlighted (bool shouldBeHighlighted);
    bool isHighlighted() const noexcept { return highlighted; }

    /** Called on every mouse-up over the header, whether it is enabled or not. */
    std::function<void()> onClick;

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    juce::String title;
    juce::Colour headerColour { 0xff17457d };
    bool highlighted = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SectionHeader)
};
