#include "editor/OrvaneScaledHost.h"

#include "editor/DesignFit.h"
#include "editor/HostParameterDispatch.h"

OrvaneScaledHost::OrvaneScaledHost (bool directHardwareMidiAllowed,
                                    std::function<void (const juce::MidiMessage&)> sendMidiToHost,
                                    bool autoOpenHardwareMidi,
                                    std::function<void (const juce::String&, int)> notifyHostParameterChange,
                                    std::function<void (const juce::String&, bool)> notifyHostGesture)
    : mainComponent (directHardwareMidiAllowed, std::move (sendMidiToHost),
                     autoOpenHardwareMidi, std::move (notifyHostParameterChange), std::move (notifyHostGesture))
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
    applyHostChange (::resolveHostTarget (mainComponent, targetId), value);
}

void OrvaneScaledHost::applyHostChange (const HostTarget& target, int value)
{
    applyHostParameterChange (mainComponent, target, value);
    mainComponent.refreshDetailsAfterHostChange (target);
}

juce::var OrvaneScaledHost::getEditorState()
{
    return mainComponent.writePluginSurfaceState();
}

bool OrvaneScaledHost::restoreEditorState (const juce::var& state)
{
    return mainComponent.restorePluginSurfaceState (state);
}

void OrvaneScaledHost::restoreNewInstanceEditorState()
{
    mainComponent.restoreNewInstanceSurfaceState();
}

int OrvaneScaledHost::resolveHostTarget (const juce::String& targetId)
{
    hostTargets.push_back (::resolveHostTarget (mainComponent, targetId));
    return static_cast<int> (hostTargets.size()) - 1;
}

void OrvaneScaledHost::applyHostTargetChange (int target, int value)
{
    if (juce::isPositiveAndBelow (target, static_cast<int> (hostTargets.size())))
        applyHostChange (hostTargets[static_cast<size_t> (target)], value);
}

void OrvaneScaledHost::beginHostTargetChanges()
{
    mainComponent.beginHostChanges();
}

void OrvaneScaledHost::endHostTargetChanges()
{
    mainComponent.endHostChanges();
}

std::optional<int> OrvaneScaledHost::readHostTargetValue (int target)
{
    if (! juce::isPositiveAndBelow (target, static_cast<int> (hostTargets.size())))
        return std::nullopt;

    return mainComponent.readTargetValue (hostTargets[static_cast<size_t> (target)]);
}

bool OrvaneScaledHost::restoreHostTargetValue (int target, int value)
{
    return juce::isPositiveAndBelow (target, static_cast<int> (hostTargets.size()))
        && mainComponent.restoreTargetValue (hostTargets[static_cast<size_t> (target)], value);
}

std::uint64_t OrvaneScaledHost::projectStateRevision() const
{
    return mainComponent.projectStateRevision;
}

void OrvaneScaledHost::appendHostStatusLine (const juce::String& line)
{
    mainComponent.appendStatusLog (line);
}
