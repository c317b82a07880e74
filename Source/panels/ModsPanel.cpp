/*
 * Keeps one sync mode and derives both LEDs from it. Clicks and values set from outside both end
 * in refreshSyncLeds, but only a click calls onSyncModeChanged, so a value pushed in is not
 * reported back. New LED images or colours go through the same refresh.
 */
#include "panels/ModsPanel.h"

#include "panels/PanelControls.h"

ModsPanel::ModsPanel()
{
    const char* const items[] { "HARD", "SOFT" };

    for (size_t i = 0; i < syncButtons.size(); ++i)
    {
        const juce::String item (items[i]);

        auto& button = syncButtons[i];
        button.setName (item + " Sync Button");
        button.setButtonText ({});
        button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff161616));
        button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff161616));
        // The index is captured by value because the loop variable is gone by the time of a click;
        // it doubles as the mode number.
        button.onClick = [this, i] { buttonClicked (static_cast<int> (i)); };
        addAndMakeVisible (button);

        syncLeds[i].setName (item + " Sync LED");
        syncLeds[i].setImagePlacement (juce::RectanglePlacement::stretchToFit);
        addAndMakeVisible (syncLeds[i]);

        syncLabels[i].setName (item + " Sync Label");
        stylePanelCaption (syncLabels[i], item, 12.0f);
        addAndMakeVisible (syncLabels[i]);
    }

    refreshSyncLeds();
}

ModsPanel::~ModsPanel()
{
    // A button does not own its look and feel, so the reference is dropped before the button is
    // destroyed.
    for (auto& button : syncButtons)
        button.setLookAndFeel (nullptr);
}

void ModsPanel::setSyncMode (int mode)
{
    syncMode = juce::jlimit (-1, 1, mode);
    refreshSyncLeds();
    repaint();
}

void ModsPanel::refreshSyncLeds()
{
    for (size_t i = 0; i < syncLeds.size(); ++i)
    {
        // Mode -1 equals no index, which leaves both LEDs unlit.
        leds.showLed (syncLeds[i], static_cast<int> (i) == syncMode);
        syncLeds[i].repaint();
    }
}

void ModsPanel::buttonClicked (int item)
{
    // A click on the lit mode switches sync off.
    syncMode = syncMode == item ? -1 : item;
    refreshSyncLeds();

    // The mode is already stored here, so a callback that calls getSyncMode sees the new value.
    // Calling an empty std::function would throw, hence the check.
    if (onSyncModeChanged != nullptr)
        onSyncModeChanged (syncMode);
}

void ModsPanel::setLedColour (const juce::String& colourName)
{
    if (leds.setLedColour (colourName))
        refreshSyncLeds();
}

void ModsPanel::setLedOnImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white)
{
    leds.setLedOnImages (red, orange, white);
    refreshSyncLeds();
}

void ModsPanel::setLedBaseImages (const juce::Image& lit, const juce::Image& unlit)
{
    leds.setLedBaseImages (lit, unlit);
    refreshSyncLeds();
}

void ModsPanel::setButtonLookAndFeel (juce::LookAndFeel& look)
{
    for (auto& button : syncButtons)
        setLookAndFeelIfChanged (button, look);
}

void ModsPanel::resized()
{
    const auto width = getWidth();
    // Two equal columns with a gap of 18: width 218 gives columns of 100 starting at 0 and 118,
    // with centres 50 and 168. Below 18 the half is zero or negative, and the clamps keep both
    // column widths at 0.
    const auto half = (width - 18) / 2;
    const auto firstWidth = juce::jmax (0, juce::jmin (width, half));
    const auto gap = juce::jmin (width - firstWidth, 18);
    const auto secondX = firstWidth + gap;
    const auto secondWidth = juce::jmax (0, juce::jmin (width - secondX, half));
    const int centres[] { firstWidth / 2, secondX + secondWidth / 2 };

    for (size_t i = 0; i < syncButtons.size(); ++i)
    {
        const auto cx = centres[i];
        syncButtons[i].setBounds (cx - 12, 8, 24, 24);
        syncLeds[i].setBounds (cx + 9, 29, 18, 18);
        syncLabels[i].setBounds (cx - 20, 45, 40, 18);
    }
}
