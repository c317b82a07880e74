#pragma once

#include <juce_core/juce_core.h>
#include <juce_audio_basics/juce_audio_basics.h>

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
} // namespace a6
