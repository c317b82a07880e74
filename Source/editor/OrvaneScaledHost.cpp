#include "editor/OrvaneScaledHost.h"

#include "editor/DesignFit.h"
#include "editor/HostParameterDispatch.h"

OrvaneScaledHost::OrvaneScaledHost (bool directHardwareMidiAllowed,
                                    std::function<void (const juce::MidiMessage&)> sendMidiToHost,
                                    bool autoOpenHardwareMidi,
                                    std::function<void (const juce::String&, int)> notifyHostParameterChange)
    : mainComponent (directHardwareMidiAllowed, std::move (sendMidiToHost),
                     autoOpenHardwareMidi, std::move (notifyHostParameterChange))
{
    setSize (designSurfaceWidth, designSurfaceHeight);
    addAndMakeVisible (mainComponent);
    updateScaleTransform();
}

void OrvaneScaledHost::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff181818));
}

void OrvaneScaledHost::resized()
{
    updateScaleTransform();
}

void OrvaneScaledHost::updateScaleTransform()
{
    const auto fit = fitDesignRectangle (getLocalBounds(), { designSurfaceWidth, designSurfaceHeight });

    mainComponent.setTransform ({});
    mainComponent.setBounds (0, 0, designSurfaceWidth, designSurfaceHeight);
    mainComponent.setTransform (juce::AffineTransform::scale (static_cast<float> (fit.scale))
                                    .translated (static_cast<float> (fit.fitted.getX()),
                                                 static_cast<float> (fit.fitted.getY())));
}

void OrvaneScaledHost::handleHostMidiMessage (const juce::MidiMessage& message)
{
    mainComponent.handleHostMidiMessage (message);
}

void OrvaneScaledHost::handleHostParameterChange (const juce::String& targetId, int value)
{
    applyHostParameterChange (mainComponent, targetId, value);
}

juce::var OrvaneScaledHost::getEditorState()
{
    return mainComponent.writePluginSurfaceState();
}

bool OrvaneScaledHost::restoreEditorState (const juce::var& state)
{
    return mainComponent.restorePluginSurfaceState (state);
}

std::optional<int> OrvaneScaledHost::readHostTargetValue (const juce::String& targetId)
{
    return mainComponent.readTargetValue (targetId);
}

bool OrvaneScaledHost::restoreHostTargetValue (const juce::String& targetId, int value)
{
    return mainComponent.restoreTargetValue (targetId, value);
}
