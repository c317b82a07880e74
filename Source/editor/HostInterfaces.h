#pragma once

#include <juce_core/juce_core.h>
#include <juce_audio_basics/juce_audio_basics.h>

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
};
/** Reads the editor's value of a host parameter's target, and puts a value from a restored
    project back on the editor. */
class HostTargetValues
{
public:
    virtual ~HostTargetValues() = default;
    /** The editor's value of the target, or none where the editor holds none. */
    virtual std::optional<int> readHostTargetValue (const juce::String& targetId) = 0;
    /** Shows the value without sending it to the A6 or reporting it back; false where the
        editor holds no value for the target. */
    virtual bool restoreHostTargetValue (const juce::String& targetId, int value) = 0;
};
} // namespace a6
