#include "plugin/A6PluginProcessor.h"

#include "editor/HostInterfaces.h"
#include "editor/PluginSurfaceState.h"
#include "editor/OrvaneScaledHost.h"
#include "plugin/A6PluginEditor.h"
#include "plugin/HostParameterState.h"
#include "plugin/HostParameterTable.h"
#include "plugin/PluginStateBlob.h"

#include <cmath>
#include <utility>

namespace
{
constexpr int timerPeriodMilliseconds = 33;
constexpr float unchangedTolerance = 0.000001f;

// Most of what the surface changes reaches the host at once; the rest (a route or an effect
// cell a dump or a selection set) is found by comparing the host parameters with the surface,
// a slice of them per tick, so that the whole set is compared about four times a second.
constexpr size_t rowsComparedPerTick = 64;
} // namespace

A6PluginProcessor::A6PluginProcessor()
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      queues (hostParameterTable.size()),
      rowsAwaitingSurface (hostParameterTable.size(), false),
      surfaceValuesSeen (hostParameterTable.size())
{
    createHostParameters();
    startTimer (timerPeriodMilliseconds);
}

A6PluginProcessor::~A6PluginProcessor()
{
    for (auto* parameter : hostParameters)
        parameter->removeListener (this);

    // The host may end the plug-in on a thread other than the one running the editor
    // surface's timers and callbacks: the surface goes while that thread stands still.
    const juce::MessageManagerLock messageManagerLock;

    stopTimer();
    pendingEditorState = juce::var();
    editorHost.reset();
}

const juce::String A6PluginProcessor::getName() const
{
    return JucePlugin_Name;
}

void A6PluginProcessor::prepareToPlay (double, int) {}
void A6PluginProcessor::releaseResources() {}

bool A6PluginProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();
    return output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo() || output.isDisabled();
}

void A6PluginProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    buffer.clear();

    // A busy lock loses this block's incoming MIDI rather than make the audio thread wait.
    if (! midi.isEmpty())
        queues.appendIncomingMidi (midi);

    midi.clear();
    queues.emitOutgoingMidi (midi, buffer.getNumSamples(), getSampleRate());
}

void A6PluginProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    processBlock (buffer, midi);
}

juce::AudioProcessorEditor* A6PluginProcessor::createEditor()
{
    return new A6PluginEditor (*this);
}

//==============================================================================
void A6PluginProcessor::createHostParameters()
{
    hostParameters.reserve (hostParameterTable.size());
    parameterIndices.reserve (hostParameterTable.size());
    targetIds.reserve (hostParameterTable.size());
    rowsByParameterIndex.clear();

    for (const auto& row : hostParameterTable)
    {
        std::unique_ptr<juce::RangedAudioParameter> parameter;
        const juce::ParameterID id (row.hostId, 1);

        if (row.choiceCount > 0 && row.choiceLabels != nullptr)
        {
            juce::StringArray labels;

            for (int i = 0; i < row.choiceCount; ++i)
                labels.add (row.choiceLabels[i]);

            parameter = std::make_unique<juce::AudioParameterChoice> (id, row.shortName, labels,
                                                                      nearestChoiceIndex (row, row.defaultValue));
        }
        else
        {
            parameter = std::make_unique<juce::AudioParameterInt> (id, row.shortName, row.minimum, row.maximum,
                                                                   juce::jlimit (row.minimum, row.maximum, row.defaultValue));
        }

        auto* added = parameter.get();
        addParameter (parameter.release());
        added->addListener (this);

        const auto index = getParameters().indexOf (added);
        hostParameters.push_back (added);
        parameterIndices.push_back (index);
        targetIds.emplace_back (row.targetId);

        if (index >= 0)
        {
            rowsByParameterIndex.resize (juce::jmax (rowsByParameterIndex.size(), static_cast<size_t> (index) + 1), -1);
            rowsByParameterIndex[static_cast<size_t> (index)] = static_cast<int> (hostParameters.size() - 1);
        }
    }
}

void A6PluginProcessor::parameterValueChanged (int parameterIndex, float)
{
    // The listener call of an editor edit passed on to the host; a host change of another
    // parameter at the same moment still counts.
    if (parameterIndex == parameterSetFromEditor.load())
        return;

    if (parameterIndex < 0 || static_cast<size_t> (parameterIndex) >= rowsByParameterIndex.size())
        return;

    // Only the mark: the timer reads the value the parameter has then, so a host that moves
    // hundreds of parameters per block from several threads costs one store each, and no
    // parameter's last value can be lost to a full or busy queue.
    queues.markParameterChanged (rowsByParameterIndex[static_cast<size_t> (parameterIndex)]);
}

void A6PluginProcessor::setHostParameterFromEditor (const juce::String& targetId, int value)
{
    const auto row = findHostParameterIndex (targetId);

    if (row >= 0)
        reportToHost (static_cast<size_t> (row), value);
}

int A6PluginProcessor::hostValueOf (size_t row) const
{
    return normalisedToA6Value (hostParameterTable[row], hostParameters[row]->getValue());
}

void A6PluginProcessor::reportToHost (size_t row, int value)
{
    auto* parameter = hostParameters[row];

    if (parameter == nullptr)
        return;

    const auto normalised = a6ValueToNormalised (hostParameterTable[row], value);

    if (std::abs (parameter->getValue() - normalised) <= unchangedTolerance)
        return;

    parameterSetFromEditor.exchange (parameterIndices[row]);
    parameter->beginChangeGesture();
    parameter->setValueNotifyingHost (normalised);
    parameter->endChangeGesture();
    parameterSetFromEditor.exchange (noParameter);
}

void A6PluginProcessor::setSilently (size_t row, int value)
{
    if (auto* parameter = hostParameters[row])
        parameter->setValue (a6ValueToNormalised (hostParameterTable[row], value));
}

a6::HostTargetValues* A6PluginProcessor::surfaceValues() const
{
    return dynamic_cast<a6::HostTargetValues*> (editorHost.get());
}

void A6PluginProcessor::deliverHostParameterChanges (const std::vector<int>& rows)
{
    auto* sink = dynamic_cast<a6::HostParameterInputSink*> (editorHost.get());
    auto* shown = surfaceValues();

    if (sink == nullptr)
        return;

    for (const auto row : rows)
    {
        const auto index = static_cast<size_t> (row);
        const auto value = hostValueOf (index);

        // A host may hand one change over twice (as an edit and again in the next block, off
        // the A6's grid of values): what the surface shows already is not sent again.
        if (shown != nullptr)
            if (const auto current = shown->readHostTargetValue (targetIds[index]); current.has_value() && *current == value)
                continue;

        sink->handleHostParameterChange (targetIds[index], value);
    }
}

void A6PluginProcessor::putHostValuesOnSurface (const std::vector<bool>& rows)
{
    auto* shown = surfaceValues();

    if (shown == nullptr)
        return;

    // In table order: an effect's algorithm comes before the cells it gives a meaning.
    for (size_t row = 0; row < rows.size() && row < hostParameters.size(); ++row)
    {
        if (! rows[row] || queues.isParameterChangeWaiting (static_cast<int> (row)))
            continue;

        const auto value = hostValueOf (row);
        const auto current = shown->readHostTargetValue (targetIds[row]);

        if (current.has_value()
            && std::abs (a6ValueToNormalised (hostParameterTable[row], *current) - a6ValueToNormalised (hostParameterTable[row], value))
                   > unchangedTolerance)
            shown->restoreHostTargetValue (targetIds[row], value);
    }
}

void A6PluginProcessor::takeSurfaceValues (size_t first, size_t last, SurfaceTake take)
{
    auto* shown = surfaceValues();

    if (shown == nullptr)
        return;

    for (auto row = first; row < last && row < hostParameters.size(); ++row)
    {
        if (queues.isParameterChangeWaiting (static_cast<int> (row)))
            continue;

        const auto value = shown->readHostTargetValue (targetIds[row]);

        // Only what the surface changed itself: a value the host is moving at this moment is
        // not pushed back over it.
        if (take == SurfaceTake::changesAsReports && value == surfaceValuesSeen[row])
            continue;

        surfaceValuesSeen[row] = value;

        if (! value.has_value())
            continue;

        if (take == SurfaceTake::silently)
            setSilently (row, *value);
        else
            reportToHost (row, *value);
    }
}

std::vector<int> A6PluginProcessor::valuesToSave()
{
    auto* shown = surfaceValues();
    std::vector<int> values;
    values.reserve (hostParameters.size());

    for (size_t row = 0; row < hostParameters.size(); ++row)
    {
        const auto surfaceValue = shown != nullptr ? shown->readHostTargetValue (targetIds[row]) : std::nullopt;
        values.push_back (surfaceValue.value_or (hostValueOf (row)));
    }

    return values;
}

void A6PluginProcessor::queueMidiForHost (const juce::MidiMessage& message)
{
    queues.queueOutgoingMidi (message);
}

//==============================================================================
void A6PluginProcessor::timerCallback()
{
    std::vector<juce::MidiMessage> midi;
    std::vector<int> changedRows;

    queues.takeIncomingMidi (midi);

    // The first host change creates the surface, before the change is taken: what the new
    // surface takes from the host leaves the waiting change to be delivered as one.
    if (editorHost == nullptr)
        for (size_t row = 0; row < hostParameters.size(); ++row)
            if (queues.isParameterChangeWaiting (static_cast<int> (row)))
            {
                getOrCreateEditorHost();
                break;
            }

    queues.takeChangedParameters (changedRows);

    // Host MIDI that arrives before the editor surface exists is dropped: the surface is
    // created for automation only.
    if (! midi.empty() && editorHost != nullptr)
        if (auto* sink = dynamic_cast<a6::HostMidiInputSink*> (editorHost.get()))
            for (const auto& message : midi)
                sink->handleHostMidiMessage (message);

    if (! changedRows.empty())
        deliverHostParameterChanges (changedRows);

    if (editorHost != nullptr)
    {
        const auto first = nextComparedRow;
        takeSurfaceValues (first, first + rowsComparedPerTick, SurfaceTake::changesAsReports);
        nextComparedRow = first + rowsComparedPerTick < hostParameters.size() ? first + rowsComparedPerTick : 0;
    }
}

juce::Component& A6PluginProcessor::getOrCreateEditorHost()
{
    if (editorHost == nullptr)
    {
        editorHost = std::make_unique<OrvaneScaledHost> (
            true,
            [this] (const juce::MidiMessage& message) { queueMidiForHost (message); },
            false,
            [this] (const juce::String& targetId, int value) { setHostParameterFromEditor (targetId, value); });

        // What a project restored before the surface existed holds beyond the editor state
        // (interface values, effect cells, routes) goes on the surface too: first, so that the
        // editor state meets the project's effect, which its Wedge preset belongs to.
        putHostValuesOnSurface (std::exchange (rowsAwaitingSurface, std::vector<bool> (hostParameters.size(), false)));
        applyPendingEditorState();
        takeSurfaceValues (0, hostParameters.size(), SurfaceTake::asReports);
    }

    return *editorHost;
}

void A6PluginProcessor::applyPendingEditorState()
{
    if (! isJsonObject (pendingEditorState) || editorHost == nullptr)
        return;

    if (auto* sink = dynamic_cast<a6::EditorStateSink*> (editorHost.get()))
        if (sink->restoreEditorState (pendingEditorState))
            pendingEditorState = juce::var();
}

//==============================================================================
EditorSize A6PluginProcessor::getEditorSize() const noexcept
{
    return normaliseEditorSize (editorWidth.load(), editorHeight.load());
}

void A6PluginProcessor::setEditorSize (int width, int height) noexcept
{
    const auto size = normaliseEditorSize (width, height);
    editorWidth.exchange (size.width);
    editorHeight.exchange (size.height);
}

juce::var A6PluginProcessor::currentEditorState()
{
    if (editorHost != nullptr)
    {
        if (auto* sink = dynamic_cast<a6::EditorStateSink*> (editorHost.get()))
            return sink->getEditorState();

        return {};
    }

    return isJsonObject (pendingEditorState) ? pendingEditorState : juce::var();
}

void A6PluginProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    const auto size = getEditorSize();
    juce::var editorState;
    std::vector<int> values;

    {
        // Before the host lends the plug-in its own message thread, JUCE runs the plug-in's
        // messages on a thread of its own, while the host saves on its UI thread: the
        // surface is read while the plug-in's message thread stands still.
        const juce::MessageManagerLock messageManagerLock;
        editorState = currentEditorState();
        values = valuesToSave();
    }

    destData = writePluginStateBlob (size.width, size.height, editorState, writeHostParameterValues (values));
}

void A6PluginProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 0)
        return;

    // The blob comes from the host's project: outside input, read defensively.
    const auto contents = readPluginStateBlob (data, static_cast<size_t> (sizeInBytes));

    if (! contents.has_value())
        return;

    // An open window keeps its size; the next window takes this one.
    setEditorSize (contents->editorWidth, contents->editorHeight);

    const juce::MessageManagerLock messageManagerLock;

    if (isJsonObject (contents->editorState))
        pendingEditorState = contents->editorState;

    // The host reads every parameter back once the state is restored: each must hold what it
    // held when the project was saved, the editor state's values first. An older state
    // without saved values leaves the rows its editor state does not hold as they are.
    const auto restored = restoredHostParameterValues (contents->editorState, contents->hostParameterValues);
    std::vector<bool> restoredRows (hostParameters.size(), false);

    for (size_t row = 0; row < restored.size() && row < hostParameters.size(); ++row)
    {
        if (restored[row].has_value())
        {
            setSilently (row, *restored[row]);
            restoredRows[row] = true;
        }
    }

    if (editorHost == nullptr)
    {
        for (size_t row = 0; row < restoredRows.size(); ++row)
            rowsAwaitingSurface[row] = rowsAwaitingSurface[row] || restoredRows[row];

        return;
    }

    putHostValuesOnSurface (restoredRows);
    applyPendingEditorState();
    takeSurfaceValues (0, hostParameters.size(), SurfaceTake::silently);
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new A6PluginProcessor();
}
