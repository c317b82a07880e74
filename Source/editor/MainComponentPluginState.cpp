// The editor state document kept by a plug-in host.
#include "editor/MainComponent.h"

juce::var MainComponent::writePluginSurfaceState()
{
    return {};
}

bool MainComponent::restorePluginSurfaceState (const juce::var&)
{
    return false;
}
