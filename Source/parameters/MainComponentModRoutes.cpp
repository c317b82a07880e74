// Modulation routes: the surface's changes of a route field go to the A6 at once, the stored
// values of the 47 routes, the readers of a field's raw value and text, and the indicators
// that show which routes are on.
#include "editor/MainComponent.h"

#include "pages/FiltersPageLayout.h"
#include "parameters/ModulationRoutes.h"

namespace
{
/** The route-table index of a route by name or alias, or -1. */
int storedRouteIndex (const juce::String& routeName)
{
    const auto row = modRouteNrpns (routeName);
    return row ? modRouteIndex (row->name) : -1;
}
} // namespace

void MainComponent::setModRouteEnabled (const juce::String& routeName, bool on)
{
    if (const auto index = storedRouteIndex (routeName); index >= 0)
    {
        auto state = modOverlay.routeStates()[static_cast<size_t> (index)];

        if (state.enabled != on)
        {
            state.enabled = on;
            storeModRouteState (index, state);
        }
    }

    updateModRouteIndicator (routeName, on);
    refreshSelectedParameterDetails();

    if (const auto send = modRouteEnableSend (routeName, on))
        sendInterfaceNrpn (send->actionText, send->nrpn, send->rawValue, true, send->valueText, send->targetId);
}

void MainComponent::setModRouteField (const juce::String& routeName, const juce::String& fieldName, int category, int index,
                                      int destination, double level, double offset)
{
    const auto routeIndex = storedRouteIndex (routeName);

    if (routeIndex < 0)
        return;

    refreshSelectedParameterDetails();

    const auto send = modRouteFieldSend (routeName, fieldName, category, index, destination, level, offset);

    if (! send)
        return;

    // Only a value the route can take is kept, so the readers never show one the A6 lacks. An
    // edit made in the MODS overlay is stored there already.
    auto state = modOverlay.routeStates()[static_cast<size_t> (routeIndex)];
    const auto before = state;

    if (fieldName == "source")
    {
        state.category = category;
        state.source = index;
    }
    else if (fieldName == "destination")
    {
        state.destination = destination;
    }
    else if (fieldName == "level")
    {
        state.level = level;
    }
    else if (fieldName == "offset")
    {
        state.offset = offset;
    }

    if (state.category != before.category || state.source != before.source || state.destination != before.destination
        || state.level != before.level || state.offset != before.offset)
        storeModRouteState (routeIndex, state);

    sendInterfaceNrpn (send->actionText, send->nrpn, send->rawValue, true, send->valueText, send->targetId);
}

std::optional<int> MainComponent::modRouteFieldRaw (const juce::String& routeName, int fieldCode) const
{
    return modRouteFieldRawFor (routeName, fieldCode, modOverlay.routeStates());
}

juce::String MainComponent::modRouteFieldText (const juce::String& routeName, int fieldCode) const
{
    return modRouteFieldTextFor (routeName, fieldCode, modOverlay.routeStates());
}

juce::String MainComponent::modulationSetText (const std::vector<ModRouteDestinationPair>& pairs) const
{
    return modulationSetTextFor (pairs, modOverlay.routeStates());
}

void MainComponent::updateModRouteIndicator (const juce::String& routeName, bool on)
{
    // The route's own name stands for its aliases.
    const auto row = modRouteNrpns (routeName);
    const auto name = row ? juce::String (row->name) : routeName;

    if (const auto* parameterId = mixParameterForModDestination (name))
    {
        if (auto* control = findParameterControlForCString (parameterId))
            control->setModLedLit (on);
    }
    else if (name == "S&H MOD")
    {
        sampleHoldPanel.setModAssigned (on);
    }
    else if (name == "LFO 1 MOD" || name == "LFO 2 MOD" || name == "LFO 3 MOD")
    {
        lfoWavePanel.setModActive (name.substring (4, 5).getIntValue() - 1, on);
    }
    else if (name == "CLOCK MOD")
    {
        clockModEnabled = on;
        refreshClockModIndicator();
    }
    else if (name == "ARP MOD")
    {
        arpModEnabled = on;
        refreshArpeggiatorSwitches();
    }
    else if (name == "PORTAMENTO MOD")
    {
        portamentoModEnabled = on;
        refreshPortamentoModIndicator();
    }
    else if (name == "VOICE MIX MOD")
    {
        setLedState (effectsModButtons[0].led, on);
    }
    else if (name == "ANALOG DISTORTION MOD")
    {
        setLedState (effectsModButtons[1].led, on);
    }
    else if (name == "DIGITAL EFFECTS MOD")
    {
        setLedState (effectsModButtons[2].led, on);
    }
    else if (name == "OSC1 OSC2FM")
    {
        osc2ToOsc1FmPanel.setModIndicator (on);
    }
    else if (const auto filterModRow = filterModRowOfRoute (name); filterModRow >= 0)
    {
        showFilterModRouteLed (filterModRow, on);
    }
    else if (! showEnvelopeModRouteLed (name, on))
    {
        showOscillatorModRouteLed (name, on);
    }

    // The envelope panel shows its routes' LEDs once it is on the surface.
    pageAreaComponent.repaint();
}
