#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The overlay that SEQUENCER, TRACKING and CROUTES open: a title band, the section's
    message and a CLOSE button. */
class ConstructionOverlayPanel : public juce::Component
{
public:
    ConstructionOverlayPanel (const juce::String& title, const juce::String& message);
    ~ConstructionOverlayPanel() override;

    /** The band, outline and CLOSE colour; CLOSE shows a lightened form while toggled on. */
    void setPanelColour (juce::Colour colour);
    juce::Colour getPanelColour() const noexcept { return panelColour; }

    void paint (juce::Graphics& g) override;
    void resized() override;

    std::function<void()> onClose;

    juce::Label titleLabel, messageLabel;
    juce::TextButton closeButton { "CLOSE" };

private:
    juce::Colour panelColour { 0xff17457d };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ConstructionOverlayPanel)
};

/** Each of red, green and blue moved towards white: 255 - (255 - c) x 0.8474576, truncated;
    alpha kept. */
juce::Colour lightenedPanelColour (juce::Colour colour) noexcept;
