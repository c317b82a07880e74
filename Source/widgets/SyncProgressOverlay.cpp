#include "widgets/SyncProgressOverlay.h"

#include "widgets/LookDrawingHelpers.h"

#include <cmath>

SyncProgressOverlay::SyncProgressOverlay()
{
    cancelButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff17457d));
    cancelButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff255f9f));
    cancelButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    cancelButton.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    cancelButton.onClick = [this] { cancelPressed(); };
    addChildComponent (cancelButton);

    setInterceptsMouseClicks (true, true);
    setWantsKeyboardFocus (true);
    setVisible (false);
}

void SyncProgressOverlay::setTitle (const juce::String& text)
{
    auto trimmed = text.trim();

    if (trimmed.isEmpty())
        trimmed = "A6 Progress";

    if (trimmed != title)
    {
        title = trimmed;
        repaintPanel();
    }
}

void SyncProgressOverlay::setProgress (double fraction, const juce::String& messageText)
{
    // NaN fails both comparisons of jlimit's clamp; treat it as no progress.
    showState (std::isnan (fraction) ? 0.0 : juce::jlimit (0.0, 1.0, fraction), true, messageText);
}

void SyncProgressOverlay::setFailure (const juce::String& messageText)
{
    showState (0.0, false, messageText);
}

void SyncProgressOverlay::showState (double fraction, bool showProgress, const juce::String& messageText)
{
    if (fraction == progress && showProgress == progressShown && messageText == message)
        return;

    progress = fraction;
    progressShown = showProgress;
    message = messageText;
    repaintPanel();
}

void SyncProgressOverlay::repaintPanel()
{
    // The surface behind the overlay is dimmed the same whatever the panel says: a job that
    // reports its progress often must not have the whole editor painted again each time.
    repaint (getPanelBounds());
}

void SyncProgressOverlay::setCancelEnabled (bool shouldBeEnabled)
{
    cancelButton.setVisible (shouldBeEnabled);
    cancelButton.setEnabled (shouldBeEnabled);
    resized();
}

void SyncProgressOverlay::setOnCancel (std::function<void()> callback)
{
    onCancel = std::move (callback);
}

void SyncProgressOverlay::cancelPressed()
{
    if (! cancelButton.isVisible() || ! LookDrawing::isEnabledWithParents (cancelButton))
        return;

    cancelButton.setEnabled (false);

    if (onCancel != nullptr)
        onCancel();
}

juce::Rectangle<int> SyncProgressOverlay::getPanelBounds() const
{
    return { (getWidth() - 430) / 2, (getHeight() - 212) / 2, 430, 212 };
}

bool SyncProgressOverlay::keyPressed (const juce::KeyPress& key)
{
    const auto modifiers = key.getModifiers();

    if (key.getKeyCode() != juce::KeyPress::escapeKey || modifiers.isShiftDown() || modifiers.isCtrlDown()
        || modifiers.isAltDown() || ! cancelButton.isVisible())
        return false;

    if (LookDrawing::isEnabledWithParents (cancelButton))
        cancelPressed();

    return true;
}

void SyncProgressOverlay::resized()
{
    const auto panel = getPanelBounds();
    cancelButton.setBounds (panel.getX() + 160, panel.getY() + 162, 110, 32);
}

void SyncProgressOverlay::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black.withAlpha (static_cast<juce::uint8> (107)));

    const auto panel = getPanelBounds();
    const auto panelArea = panel.toFloat();
    g.setColour (juce::Colour (0xff202020));
    g.fillRoundedRectangle (panelArea, 8.0f);
    g.setColour (juce::Colour (0xffc9c9c5));
    g.drawRoundedRectangle (panelArea.getX() + 0.5f, panelArea.getY() + 0.5f, 429.0f, 211.0f, 8.0f, 1.0f);

    juce::Rectangle<int> content (panel.getX() + 24, panel.getY() + 20, 382, 172);

    const auto titleRow = content.removeFromTop (28);
    g.setColour (juce::Colours::white);
    g.setFont (LookDrawing::makeFont (20.0f, true));
    g.drawFittedText (title, titleRow, juce::Justification::centredLeft, 1);

    content.removeFromTop (12);

    // Without a bar the message takes its place under the title.
    if (progressShown)
    {
        const auto bar = content.removeFromTop (24).toFloat();
        g.setColour (juce::Colour (0xff0f0f0f));
        g.fillRoundedRectangle (bar, 4.0f);
        g.setColour (juce::Colour (0xffc9d900));
        g.fillRoundedRectangle (bar.withWidth (juce::jmax (0.0f, static_cast<float> (progress) * 382.0f)), 4.0f);
        g.setColour (juce::Colours::white.withAlpha (static_cast<juce::uint8> (89)));
        g.drawRoundedRectangle (bar.getX() + 0.5f, bar.getY() + 0.5f, bar.getWidth() - 1.0f, bar.getHeight() - 1.0f, 4.0f, 1.0f);
        content.removeFromTop (12);
    }

    g.setColour (juce::Colour (0xffd3d3d3));
    g.setFont (LookDrawing::makeFont (14.0f, false));
    g.drawFittedText (message, content.removeFromTop (38), juce::Justification::topLeft, 2);
}
