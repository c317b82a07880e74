#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "editor/HostInterfaces.h"
#include "plugin/HostTrafficQueues.h"
#include "plugin/PluginWindowState.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

/** The plug-in: carries MIDI between the host and the editor surface, turns host automation
    of the 495 host parameters into editor values and editor edits into host parameter
    changes, and keeps the editor size and editor state in the host's project. It owns the
    editor surface from first need to its own end, so the surface keeps its state while the
    editor window closes and opens. The plug-in makes no sound. */
class A6PluginProcessor : public juce::AudioProcessor,
                          public juce::AudioProcessorParameter::Listener,
                          private juce::Timer
{
public:
    A6PluginProcessor();
    ~A6PluginProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    using juce::AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;

    /** There is no sound to bypass, and passing the host's MIDI through (the framework's
        default) would send the A6's own messages back to it: a bypassed plug-in keeps
        carrying MIDI as usual. */
    using juce::AudioProcessor::processBlockBypassed;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return true; }
    bool isMidiEffect() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    /** The one program is the sound the project holds; hosts list it under this name. */
    const juce::String getProgramName (int) override { return "Default"; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int, bool) override {}

    /** The editor surface, created on first need and kept for the processor's life. Message
        thread only. */
    juce::Component& getOrCreateEditorHost();

    /** The editor window size kept for the project and the next window, normalised. */
    EditorSize getEditorSize() const noexcept;
    void setEditorSize (int width, int height) noexcept;

private:
    void timerCallback() override;
    void createHostParameters();
    void queueMidiForHost (const juce::MidiMessage& message);
    void setHostParameterFromEditor (const juce::String& targetId, int value);
    void applyPendingEditorState();
    juce::var currentEditorState();

    /** The A6 value a row's host parameter holds. */
    int hostValueOf (size_t row) const;
    /** Tells the host of the row's new value inside a gesture, as an edit on the surface;
        nothing when the parameter already holds it. */
    void reportToHost (size_t row, int value);
    /** Gives the row's parameter a value of a restored project: no listener hears of it, so
        neither the surface nor the host takes it as a change. */
    void setSilently (size_t row, int value);

    a6::HostTargetValues* surfaceValues() const;
    /** Host changes the surface does not show yet go to it, each as an edit that sends. */
    void deliverHostParameterChanges (const std::vector<int>& rows);
    /** The surface shows the host parameters' values of these rows, without sending them. */
    void putHostValuesOnSurface (const std::vector<bool>& rows);
    /** How the host parameters take the surface's values: silently (while the host restores a
        project, which then reads them), as reports to the host, or as reports of the values
        the surface changed since it was last compared, leaving the host's own moves alone. */
    enum class SurfaceTake { silently, asReports, changesAsReports };
    /** The host parameters of rows first..last - 1 take the surface's values. Rows with a host
        change waiting are left to that change. */
    void takeSurfaceValues (size_t first, size_t last, SurfaceTake take);
    /** Every row's A6 value for a saved state: the surface's where it holds one, which the
        host parameters may not have taken yet, else the host parameter's. */
    std::vector<int> valuesToSave();

    HostTrafficQueues queues;

    std::vector<juce::AudioProcessorParameter*> hostParameters;
    std::vector<int> parameterIndices;
    std::vector<juce::String> targetIds;
    /** The table row of each processor-wide parameter index; -1 for the framework's own. */
    std::vector<int> rowsByParameterIndex;

    /** Rows a restored project set while there was no surface: the surface takes their values
        when it is created. */
    std::vector<bool> rowsAwaitingSurface;
    /** The first row of the next slice the timer compares with the surface, and the surface's
        value of each row when it was last compared. */
    size_t nextComparedRow = 0;
    std::vector<std::optional<int>> surfaceValuesSeen;

    std::unique_ptr<juce::Component> editorHost;
    juce::var pendingEditorState;

    std::atomic<int> editorWidth { 0 }, editorHeight { 0 };
    /** The processor-wide index of the parameter an editor edit is being passed to, while
        that happens; the listener ignores that parameter's change. */
    static constexpr int noParameter = -1;
    std::atomic<int> parameterSetFromEditor { noParameter };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6PluginProcessor)
};
