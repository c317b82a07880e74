// Alerts and confirmations of the editor surface.
#include "editor/MainComponent.h"

void MainComponent::showAlertOverlay (const juce::String& title, const juce::String& message, std::vector<AlertButton> buttons,
                                      std::function<void (int)> onResult, bool compact)
{
    juce::Component::SafePointer<MainComponent> safeThis (this);
    // The title band takes the layout's base colour.
    const auto accent = getLayoutBaseColour();

    // The alert on screen goes without a word: its caller never hears from it.
    alertOverlay.reset();

    // Set once the overlay exists, so the delivery step removes only the alert that produced
    // the result and leaves a newer one on screen.
    auto producer = std::make_shared<juce::Component::SafePointer<A6AlertOverlay>>();

    auto deliverLater = [safeThis, producer, callback = std::move (onResult)] (int result)
    {
        juce::MessageManager::callAsync ([safeThis, producer, callback, result]
        {
            if (safeThis == nullptr)
                return;

            if (auto* producing = producer->getComponent(); producing != nullptr && safeThis->alertOverlay.get() == producing)
                safeThis->alertOverlay.reset();

            if (callback != nullptr)
                callback (result);

            if (safeThis != nullptr && safeThis->alertOverlay == nullptr)
                safeThis->giveKeysToOpenOverlay();
        });
    };

    alertOverlay = std::make_unique<A6AlertOverlay> (title, message, accent, std::move (buttons), std::move (deliverLater), compact);
    *producer = alertOverlay.get();

    addAndMakeVisible (*alertOverlay);
    layoutAlertOverlay();
}

void MainComponent::giveKeysToOpenOverlay()
{
    // A question asked over an open overlay (DELETE in a user preset list) takes the keys while
    // it is shown; once answered they go back to that overlay, so that Escape closes it.
    for (auto* open : std::initializer_list<juce::Component*> { programRenameOverlay.get(), effectsPresetOverlay.get(),
                                                                envelopePresetOverlay.get(), sectionPresetOverlay.get() })
    {
        if (open != nullptr && open->isShowing())
        {
            open->grabKeyboardFocus();
            return;
        }
    }
}

void MainComponent::showOkAlert (const juce::String& title, const juce::String& message)
{
    showAlertOverlay (title, message, { { "OK", 0 } }, [] (int) {}, false);
}

void MainComponent::layoutAlertOverlay()
{
    if (alertOverlay == nullptr)
        return;

    alertOverlay->setBounds (getLocalBounds());
    alertOverlay->toFront (false);

    if (alertOverlay->isShowing())
        alertOverlay->grabKeyboardFocus();
}

void MainComponent::layoutOwnedOverlays()
{
    for (auto* overlay : std::initializer_list<juce::Component*> { effectsPresetOverlay.get(), envelopePresetOverlay.get(),
                                                                  sectionPresetOverlay.get() })
    {
        if (overlay != nullptr)
        {
            overlay->setBounds (getLocalBounds());
            overlay->toFront (false);
        }
    }

    layoutAlertOverlay();
    layoutProgramRenameOverlay();
}
