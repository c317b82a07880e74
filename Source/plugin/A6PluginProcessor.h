#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "editor/HostInterfaces.h"
#include "plugin/HostTrafficQueues.h"
#include "plugin/PluginWindowState.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

/** The plug-in: carries MIDI between the host and the editor surface, turns host automation
    of the 495 host parameters into editor values and editor edits into host parameter
    changes, and keeps the editor size and editor state in the host's project. It owns the
    editor surface from first need to its own end, so the surface keeps its state while the
    editor window closes and opens. The plug-in makes no sound.

    A host may save and restore its project from any thread, also while it holds the thread
    the surface runs on: neither ever waits for that thread. A save takes the host parameters'
    values and the editor state the surface last published; a restore sets the host
    parameters at once and leaves the rest for the surface to take on its own thread. Of
    restores that come close together, the last wins: the host parameters, the surface and
    the next save end on it, as a new instance restored with it ends. */
class A6PluginProcessor : public juce::AudioProcessor,
                          public juce::AudioProcessorParameter::Listener
{
public:
    A6PluginProcessor();
    /** Any thread. Waits for nothing a host may hold: the surface ends on its own thread,
        at once when this is it, otherwise as soon as that thread comes to it. */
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
    class MessageThreadLink;
    class SurfaceKeeper;

    /** The timer's work, every 33 ms on the message thread. */
    void tick();
    void createHostParameters();
    void queueMidiForHost (const juce::MidiMessage& message);
    void setHostParameterFromEditor (const juce::String& targetId, int value);
    /** The surface opens or closes the gesture of a user's action on the target. While it is
        open, the values the surface reports of the row go to the host inside it, the host's own
        writes to the row do not reach the surface, and its end leaves the host holding the
        surface's value. */
    void setHostGestureFromEditor (const juce::String& targetId, bool starting);
    void endUserGesture (size_t row);
    /** Passes an editor value on to the row's parameter; the listener knows it for the
        editor's own. */
    void setFromEditor (size_t row, float normalised);

    /** The A6 value a row's host parameter holds. Any thread. */
    int hostValueOf (size_t row) const;
    /** How many times the host (or a restored project) has set the row's parameter. */
    std::uint32_t hostWritesOf (size_t row) const noexcept;
    /** Whether the host may be told of a value now: not while a restore is under way or
        waits for the surface, whose reading of the row it would replace. */
    bool mayReportToHost() const noexcept;
    /** Tells the host of the row's value inside a gesture, as an edit on the surface; nothing
        when the parameter holds it already (unless told again), or when the host has set the
        row since writesBefore (also from within the gesture's start): what the host sets
        stands. False when the report must wait (see mayReportToHost). */
    bool reportToHost (size_t row, int value, std::uint32_t writesBefore, bool evenWhenHeld = false);
    /** Gives the row's parameter a value of a restored project: no listener hears of it, so
        neither the surface nor the host takes it as a change. Counted as a host write. */
    void setSilently (size_t row, int value);

    a6::HostTargetValues* surfaceValues() const;
    std::optional<int> surfaceValueOf (size_t row) const;
    /** Host changes the surface does not show yet go to it, each as an edit that sends, the
        oldest first, as many as the tick's share of time takes; the rest wait. */
    void deliverHostParameterChanges();
    /** How the host parameters take values the surface changed: silently (while the host
        restores a project, which it reads back afterwards) or as reports to the host. */
    enum class HostTake { silently, asReports };
    /** Each row whose surface value differs from the value last seen there goes to its host
        parameter, unless the host has a change of it waiting, or has set it since the count
        writesSince gives (when given). Stops where a restore comes meanwhile. */
    void takeSurfaceChanges (HostTake take, const std::vector<std::uint32_t>* writesSince = nullptr);
    /** The rows and the editor state of the last restored project go onto the surface, and
        the host parameters take what the surface then holds. */
    void applyWaitingRestore (HostTake take);
    /** Reports again what the host may have dropped while it restored a project. */
    void repeatReportsAroundRestores();
    /** The editor state the surface holds now becomes the one a save writes. */
    void publishEditorState();
    /** The status lines waiting for the surface go to its log. */
    void deliverStatusLines();

    HostTrafficQueues queues;
    std::shared_ptr<MessageThreadLink> link;

    std::vector<juce::AudioProcessorParameter*> hostParameters;
    std::vector<int> parameterIndices;
    /** The table row of each processor-wide parameter index; -1 for the framework's own. */
    std::vector<int> rowsByParameterIndex;
    /** Per row, how many times the host or a restore has set its parameter. */
    std::unique_ptr<std::atomic<std::uint32_t>[]> hostWrites;

    // Message thread only: the surface, each row's target on it, the value last seen there,
    // the surface's revision when it was last compared with the host, and whether a comparison
    // is due whatever the revision.
    juce::Component* editorHost = nullptr;
    /** Owns the surface, which ends with it: when the processor ends, or with the framework,
        which a host may end (with the last instance's component) before the processor. */
    SurfaceKeeper* surfaceKeeper = nullptr;
    std::vector<int> surfaceTargets;
    std::vector<std::optional<int>> surfaceValuesSeen;
    std::uint64_t surfaceRevisionSeen = 0;
    bool comparisonDue = false;
    /** The rows whose host change waits, listed at the tick; whether some were left for the
        next one. */
    std::vector<int> changedRows;
    bool hostChangesLeft = false;
    /** When each row was last reported to the host (the millisecond counter), and the end of
        the last restore whose neighbouring reports have been made again. */
    std::vector<std::uint32_t> lastReportedAt;
    std::uint32_t restoreEndSeen = 0;
    /** The rows whose gesture a user's action on the surface holds open. */
    std::vector<bool> userGestureOpen;

    /** A restored project the surface has not taken yet. */
    struct WaitingRestore
    {
        bool waiting = false;
        /** The project's editor state; void for a project without one, which the surface
            takes as a new instance's. */
        juce::var editorState;
        /** Each row's restored value. */
        std::vector<std::optional<int>> values;
        /** Each row's host write count once the restore had set it: a row counted further
            has been set by the host since. */
        std::vector<std::uint32_t> writesAfterRestore;
        std::uint64_t generation = 0;
    };

    /** One restore sets the host parameters at a time, and a save reads them between two. */
    std::mutex restoreOrder;
    /** Guards what a save or a restore on any thread hands to the message thread and back.
        Held only to copy or swap a few values, never while calling the host or the surface. */
    juce::CriticalSection stateLock;
    /** The editor state a save writes: the one the surface last published, or that of a
        restored project it has not taken yet. */
    juce::var savedEditorState;
    WaitingRestore waitingRestore;
    /** Lines for the surface's status log, from a restore on any thread. */
    juce::StringArray statusLinesForSurface;
    /** Moves with every restore that carries a sound; how many restores are in progress,
        whether one waits for the surface, and the millisecond counter when the last began and
        ended. */
    std::atomic<std::uint64_t> restoreGeneration { 0 };
    std::atomic<int> restoresUnderWay { 0 };
    std::atomic<bool> restoreWaitsForSurface { false };
    std::atomic<std::uint32_t> lastRestoreStartedAt { 0 }, lastRestoreEndedAt { 0 };

    std::atomic<int> editorWidth { 0 }, editorHeight { 0 };
    /** The processor-wide index of the parameter an editor edit is being passed to, and the
        value it passes, while that happens; the listener ignores that change of it. */
    static constexpr int noParameter = -1;
    std::atomic<int> parameterSetFromEditor { noParameter };
    std::atomic<float> valueSetFromEditor { 0.0f };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6PluginProcessor)
};
