// The MODS overlay, the under-construction overlays of SEQUENCER, TRACKING and CROUTES, the
// credits panel and the dismiss layers behind them: building, opening, closing and placing.
#include "editor/MainComponent.h"

#include "editor/SharedHelpers.h"
#include "parameters/ParameterHelpTexts.h"

namespace
{
// The MODS sections 5, 6 and 7 belong to envelopes 1, 2 and 3.
constexpr int firstEnvelopeModsSection = 5;
} // namespace

//==============================================================================================
void MainComponent::buildOverlayPanels()
{
    // addChildComponent adds the overlay without showing it; openModOverlay makes it visible.
    addChildComponent (modOverlay);
    modOverlay.setLookAndFeels (&smallLightGreyButtonLook, &knobLook, &sliderLook);
    modOverlay.setPanelColour (getLayoutBaseColour());
    modOverlay.setLedImages (ledOnImage, ledOffImage);
    modOverlay.setColouredLedImages (ledRedImage, ledOrangeImage, ledWhiteImage);

    modOverlay.onClose = [this]
    {
        modOverlay.setVisible (false);
        resized();
    };
    modOverlay.onEnableChanged = [this] (const juce::String& destination, bool enabled) { setModRouteEnabled (destination, enabled); };
    modOverlay.onRouteChanged = [this] (const juce::String& destination, const juce::String& field, int category, int source,
                                        int type, double level, double offset)
    {
        setModRouteField (destination, field, category, source, type, level, offset);
    };

    addChildComponent (overlayPanelsDismissLayer);
    overlayPanelsDismissLayer.onDismiss = [this] { hideOverlayPanels(); };

    for (auto* panel : { &sequencerOverlay, &trackingOverlay, &croutesOverlay })
    {
        addChildComponent (*panel);
        panel->setPanelColour (getLayoutBaseColour());
        panel->onClose = [this] { hideOverlayPanels(); };
    }

    sequencerButton.onClick = [this] { showExclusiveOverlay (sequencerOverlay); };
    trackingButton.onClick = [this] { showExclusiveOverlay (trackingOverlay); };
    croutesButton.onClick = [this] { showExclusiveOverlay (croutesOverlay); };

    creditsPanel.setTitle (makeVersionTitle());
    addChildComponent (creditsDismissLayer);
    addChildComponent (creditsPanel);
    // Closing only clears the flag. placeCreditsPanel turns the flag into visibility, so the layer
    // and the panel cannot get out of step.
    creditsDismissLayer.onDismiss = [this]
    {
        creditsShown = false;
        resized();
    };
}

void MainComponent::applyLayoutColourToOverlayPanels()
{
    const auto base = getLayoutBaseColour();
    modOverlay.setPanelColour (base);

    for (auto* panel : { &sequencerOverlay, &trackingOverlay, &croutesOverlay })
        panel->setPanelColour (base);
}

void MainComponent::hideConstructionOverlays()
{
    for (auto* panel : { &sequencerOverlay, &trackingOverlay, &croutesOverlay })
        panel->setVisible (false);
}

//==============================================================================================
void MainComponent::openModOverlay (const juce::String& destination, int section)
{
    helpKey = modDestinationHelpKey (destination);
    refreshParameterHelpPanel();

    modOverlay.showSection (section);
    modOverlay.selectDestination (destination);
    // Visible before resized: placeModOverlay raises the overlay only when it is visible. toFront
    // (false) then raises it without taking keyboard focus.
    modOverlay.setVisible (true);
    resized();
    modOverlay.toFront (false);
}

void MainComponent::toggleModOverlay (const juce::String& destination, int section)
{
    // Only the same destination in the same section closes the overlay. With ENV 1 MOD 2 open,
    // asking for ENV 1 MOD 3 switches to it instead.
    if (modOverlay.isVisible() && modOverlay.currentDestination() == destination && modOverlay.currentSection() == section)
    {
        modOverlay.setVisible (false);
        resized();
        return;
    }

    openModOverlay (destination, section);
}

void MainComponent::hideModOverlay()
{
    // Returning here spares a new layout when there is nothing to hide.
    if (! modOverlay.isVisible())
        return;

    modOverlay.setVisible (false);
    resized();
}

void MainComponent::followEnvelopeTabInModOverlay (int envelope)
{
    const auto section = modOverlay.currentSection();

    // Changing the envelope tab never opens the overlay, and it leaves sections outside 5 to 7 as
    // they are.
    if (! modOverlay.isVisible() || section < firstEnvelopeModsSection || section > firstEnvelopeModsSection + 2)
        return;

    // The MOD number stays, the envelope follows the tab.
    const auto modNumber = juce::jlimit (1, 3, modOverlay.currentDestination().getTrailingIntValue());
    // Envelopes count from 0 here but from 1 in destination names. With ENV 1 MOD 2 shown,
    // envelope 2 gives e = 2 and opens ENV 3 MOD 2 in section 5 + 2 = 7.
    const auto e = juce::jlimit (0, 2, envelope);
    openModOverlay ("ENV " + juce::String (e + 1) + " MOD " + juce::String (modNumber), firstEnvelopeModsSection + e);
}

//==============================================================================================
void MainComponent::storeModRouteState (int index, const ModRouteState& state)
{
    // An index outside the route table is dropped, which also keeps the cast to size_t below from
    // turning a negative index into a huge one.
    if (index < 0 || index >= modRouteCount)
        return;

    noteStoredValue (HostTarget::modRouteStore (modRouteTable[static_cast<size_t> (index)].name));

    // The values go to the overlay even while it is hidden.
    modOverlay.setRouteValues (modRouteTable[static_cast<size_t> (index)].name, state.enabled, state.category, state.source,
                               state.destination, state.level, state.offset);
}

//==============================================================================================
void MainComponent::placeModOverlay (juce::Rectangle<int> viewport)
{
    // The height follows the number of destinations on show and the bottom edge stays put, so the
    // overlay grows upwards. In a viewport ending at 700, a height of 200 starts at 700 - 200 =
    // 500.
    const auto height = modOverlayHeight (modOverlay.visibleDestinationCount());
    modOverlay.setBounds (viewport.getX(), viewport.getBottom() - height, viewport.getWidth(), height);

    if (modOverlay.isVisible())
        modOverlay.toFront (false);
}

void MainComponent::placeConstructionOverlays (juce::Rectangle<int> viewport)
{
    const auto bounds = placePageOverlays (viewport).construction;

    for (auto* panel : { &sequencerOverlay, &trackingOverlay, &croutesOverlay })
    {
        // Hidden panels get their bounds too, but only a visible one is raised.
        panel->setBounds (bounds);

        if (panel->isVisible())
            panel->toFront (false);
    }
}

void MainComponent::placeCreditsPanel()
{
    creditsDismissLayer.setVisible (creditsShown);
    creditsPanel.setVisible (creditsShown);

    if (! creditsShown)
        return;

    creditsDismissLayer.setBounds (getLocalBounds());
    creditsPanel.setBounds (creditsPanelBounds (getWidth(), getHeight()));
    // The layer goes up first and the panel after it. The other way round the layer would cover
    // the panel and catch its clicks.
    creditsDismissLayer.toFront (false);
    creditsPanel.toFront (false);
}
