#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "overlays/AlertButton.h"
#include "widgets/A6AlertButtonLookAndFeel.h"

#include <functional>
#include <memory>
#include <vector>

/** A notice or question over the whole editor surface: it dims the surface and shows a
    centred panel with a title band, a message and a row (or rows) of buttons.

    It reports at most one result: the first button clicked, or 0 for Escape. It never
    calls its callback from its destructor. */
class A6AlertOverlay : public juce::Component
{
public:
    A6AlertOverlay (const juce::String& title, const juce::String& message, juce::Colour accent,
                    std::vector<AlertButton> buttons, std::function<void (int)> onResult, bool compact);
    ~A6AlertOverlay() override;

    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void resized() override;

    /** The panel inside the overlay, recomputed from the overlay's size each time. */
    juce::Rectangle<int> panelBounds() const;

    /** Height the panel wants at this width: message, button rows and margins. */
    int preferredPanelHeight (int panelWidth) const;

    /** Rows the buttons wrap into at this panel width; at least 1. */
    int countButtonRows (int panelWidth) const;

    /** Width of one button for its text: the bold 13-point text width + 30, within 86..205. */
    static int buttonWidthForText (const juce::String& text);

    bool isResolved() const noexcept { return resolved; }
    bool isCompact() const noexcept { return compact; }
    const juce::String& getTitle() const noexcept { return title; }
    const juce::String& getMessage() const noexcept { return message; }

    /** The buttons as the caller gave them (text and result). */
    const std::vector<AlertButton>& getButtons() const noexcept { return buttons; }

    /** The button components, in the caller's order. */
    const std::vector<std::unique_ptr<juce::TextButton>>& getButtonComponents() const noexcept { return buttonComponents; }

private:
    void deliver (int result);
    std::vector<std::vector<int>> wrapButtonsIntoRows (int panelWidth) const;
    juce::AttributedString messageText (float lineWidth) const;
    juce::Rectangle<int> messageArea (juce::Rectangle<int> panel) const;

    juce::String title, message;
    juce::Colour accent;
    std::vector<AlertButton> buttons;
    std::vector<int> buttonWidths;
    std::vector<std::unique_ptr<juce::TextButton>> buttonComponents;
    std::function<void (int)> onResult;
    A6AlertButtonLookAndFeel buttonLook;
    bool resolved = false;
    bool compact = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6AlertOverlay)
};
