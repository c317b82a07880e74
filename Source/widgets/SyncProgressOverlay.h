#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** Dims the editor surface and shows a fixed-size progress panel: title, progress bar, a
    message of up to two lines and an optional CANCEL button (also reached by Escape). */
class SyncProgressOverlay : public juce::Component
{
public:
    SyncProgressOverlay();

    /** The text trimmed; an empty result becomes "A6 Progress". */
    void setTitle (const juce::String& text);
    const juce::String& getTitle() const noexcept { return title; }

    /** The fraction is clamped to 0..1. Shows the progress bar. Only the panel repaints: the
        dimmed surface around it stays as it is. */
    void setProgress (double fraction, const juce::String& messageText);
    double getProgress() const noexcept { return progress; }
    const juce::String& getMessage() const noexcept { return message; }

    /** The job ended without what it was for: the message says why, and no bar is drawn, so
        that nothing suggests a part was done. The next setProgress shows the bar again. */
    void setFailure (const juce::String& messageText);
    bool isProgressShown() const noexcept { return progressShown; }

    /** Shows and enables CANCEL, or hides and disables it. */
    void setCancelEnabled (bool shouldBeEnabled);
    void setOnCancel (std::function<void()> callback);

    /** Acts only while CANCEL is visible and enabled; disables it, so a second press does nothing. */
    void cancelPressed();

    /** The panel, centred in the overlay: 430 by 212. */
    juce::Rectangle<int> getPanelBounds() const;

    bool keyPressed (const juce::KeyPress&) override;
    void resized() override;
    void paint (juce::Graphics&) override;

    juce::TextButton cancelButton { "CANCEL" };

private:
    void showState (double fraction, bool showProgress, const juce::String& messageText);
    void repaintPanel();

    juce::String title { "Syncing A6" };
    double progress = 0.0;
    bool progressShown = true;
    juce::String message { "Starting sync..." };
    std::function<void()> onCancel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SyncProgressOverlay)
};
