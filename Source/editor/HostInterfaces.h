#pragma once

#include <juce_core/juce_core.h>
#include <juce_audio_basics/juce_audio_basics.h>

#include <cstdint>
#include <optional>

/** The small interfaces through which a plug-in host talks to the editor surface. */
namespace a6
{
/** Takes one MIDI message that the host delivered from the A6. */
class HostMidiInputSink
{
public:
    virtual ~HostMidiInputSink() = default;
    virtual void handleHostMidiMessage (const juce::MidiMessage& message) = 0;
};

/** Takes a host parameter change as a target id and an integer A6 value. */
class HostParameterInputSink
{
public:
    virtual ~HostParameterInputSink() = default;
    virtual void handleHostParameterChange (const juce::String& targetId, int value) = 0;
};

/** Gives and restores the editor state that the host stores with its project. */
class EditorStateSink
{
public:
    virtual ~EditorStateSink() = default;
    virtual juce::var getEditorState() = 0;
    virtual bool restoreEditorState (const juce::var& state) = 0;
    /** Restores the editor state a new instance opens with, for a project saved without one. */
    virtual void restoreNewInstanceEditorState() = 0;
};
/** Takes a line for the editor's status log (MONITOR) from the plug-in around it. */
class HostStatusLog
{
public:
    virtual ~HostStatusLog() = default;
    virtual void appendHostStatusLine (const juce::String& line) = 0;
};

/** Reads the editor's value of a host parameter's target, and puts a value from a restored
    project back on the editor. A target is resolved once; its reads and restores take the
    number it was given. */
class HostTargetValues
{
public:
    virtual ~HostTargetValues() = default;
    /** The number under which the target is read and restored from now on. */
    virtual int resolveHostTarget (const juce::String& targetId) = 0;
    /** A host change of the target, as HostParameterInputSink takes one by its id. */
    virtual void applyHostTargetChange (int target, int value) = 0;
    /** Host changes applied between these two calls refresh what they show once, at the end,
        rather than each on its own. */
    virtual void beginHostTargetChanges() = 0;
    virtual void endHostTargetChanges() = 0;
    /** The editor's value of the target, or none where the editor holds none now. */
    virtual std::optional<int> readHostTargetValue (int target) = 0;
    /** Shows the value without sending it to the A6 or reporting it back; false where the
        editor holds no value for the target. */
    virtual bool restoreHostTargetValue (int target, int value) = 0;
    /** Moves whenever the editor may have changed what a host project keeps of it: a target's
        value (also one it did not report to the host), or the rest of its editor state. While
        it stays, nothing needs comparing or saving again. A host change moves it only for what
        it changes beyond its own target. */
    virtual std::uint64_t projectStateRevision() const = 0;
};
} // namespace a6
