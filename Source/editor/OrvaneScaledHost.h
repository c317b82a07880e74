#pragma once

#include "editor/HostInterfaces.h"
#include "editor/MainComponent.h"
#include "widgets/WidgetFocus.h"

/** Owns the editor surface and shows its 1280 by 1024 design rectangle uniformly scaled
    into its own bounds. A plug-in host reaches the editor through its interfaces. */
class OrvaneScaledHost : public juce::Component,
                         public a6::HostMidiInputSink,
                         public a6::HostParameterInputSink,
                         public a6::EditorStateSink,
                         public a6::HostTargetValues,
                         public a6::HostStatusLog
{
public:
    OrvaneScaledHost (bool directHardwareMidiAllowed,
                      std::function<void (const juce::MidiMessage&)> sendMidiToHost,
                      bool autoOpenHardwareMidi,
                      std::function<void (const juce::String&, int)> notifyHostParameterChange,
                      std::function<void (const juce::String&, bool)> notifyHostGesture = {});
    ~OrvaneScaledHost() override = default;

    void paint (juce::Graphics&) override;
    void resized() override;

    void handleHostMidiMessage (const juce::MidiMessage& message) override;
    void handleHostParameterChange (const juce::String& targetId, int value) override;
    juce::var getEditorState() override;
    bool restoreEditorState (const juce::var& state) override;
    void restoreNewInstanceEditorState() override;
    int resolveHostTarget (const juce::String& targetId) override;
    void applyHostTargetChange (int target, int value) override;
    void beginHostTargetChanges() override;
    void endHostTargetChanges() override;
    std::optional<int> readHostTargetValue (int target) override;
    bool restoreHostTargetValue (int target, int value) override;
    std::uint64_t projectStateRevision() const override;
    void appendHostStatusLine (const juce::String& line) override;

    MainComponent& getMainComponent() noexcept { return mainComponent; }

    /** Whether the surface is in a window a person sees (see MainComponent::setSurfaceOnScreen):
        a plug-in's surface is only while its editor window is open. */
    void setOnScreen (bool onScreen) { mainComponent.setSurfaceOnScreen (onScreen); }

private:
    void updateScaleTransform();
    void applyHostChange (const HostTarget& target, int value);

    MainComponent mainComponent;
    /** The targets resolved for the host, by the number each was given. */
    std::vector<HostTarget> hostTargets;
    /** The window takes the keyboard focus when it shows; the surface's keys need it. */
    SurfaceFocusKeeper focusKeeper { mainComponent };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvaneScaledHost)
};
