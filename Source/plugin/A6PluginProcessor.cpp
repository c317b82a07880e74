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

/** The surface's share of one tick for host changes. The timer may run on the host's own UI
    thread, which must get its turn whatever the host sends: what does not fit waits for the
    next tick, and is then delivered with the latest value it has. */
constexpr double hostChangeMillisecondsPerTick = 4.0;
} // namespace

A6PluginProcessor::A6PluginProcessor()
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      queues (hostParameterTable.size()),
      hostWrites (std::make_unique<std::atomic<std::uint32_t>[]> (hostParameterTable.size())),
      surfaceValuesSeen (hostParameterTable.size()),
      rowsAwaitingSurface (hostParameterTable.size(), false)
{
    changedRows.reserve (hostParameterTable.size());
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
    savedEditorState = juce::var();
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

        if (index >= 0)
        {
            rowsByParameterIndex.resize (juce::jmax (rowsByParameterIndex.size(), static_cast<size_t> (index) + 1), -1);
            rowsByParameterIndex[static_cast<size_t> (index)] = static_cast<int> (hostParameters.size() - 1);
        }
    }
}

void A6PluginProcessor::parameterValueChanged (int parameterIndex, float newValue)
{
    // The listener call of an editor edit passed on to the host. A host change of the same
    // parameter at that moment carries another value and still counts.
    if (parameterIndex == parameterSetFromEditor.load() && std::abs (newValue - valueSetFromEditor.load()) <= unchangedTolerance)
        return;

    if (parameterIndex < 0 || static_cast<size_t> (parameterIndex) >= rowsByParameterIndex.size())
        return;

    const auto row = rowsByParameterIndex[static_cast<size_t> (parameterIndex)];

    if (row < 0)
        return;

    // Only the mark: the timer reads the value the parameter has then, so a host that moves
    // hundreds of parameters per block from several threads costs one store each, and no
    // parameter's last value can be lost to a full or busy queue.
    hostWrites[static_cast<size_t> (row)].fetch_add (1);
    queues.markParameterChanged (row);
}

int A6PluginProcessor::hostValueOf (size_t row) const
{
    return normalisedToA6Value (hostParameterTable[row], hostParameters[row]->getValue());
}

std::uint32_t A6PluginProcessor::hostWritesOf (size_t row) const noexcept
{
    return hostWrites[row].load();
}

void A6PluginProcessor::reportToHost (size_t row, int value, std::uint32_t writesBefore)
{
    auto* parameter = hostParameters[row];

    if (parameter == nullptr)
        return;

    const auto normalised = a6ValueToNormalised (hostParameterTable[row], value);

    if (std::abs (parameter->getValue() - normalised) <= unchangedTolerance)
        return;

    parameter->beginChangeGesture();

    // A host that moves the row meanwhile (automation on another thread, or its answer to the
    // gesture) keeps its value: the surface takes it with the next tick.
    if (hostWritesOf (row) == writesBefore && ! queues.isParameterChangeWaiting (static_cast<int> (row)))
    {
        valueSetFromEditor.exchange (normalised);
        parameterSetFromEditor.exchange (parameterIndices[row]);
        parameter->setValueNotifyingHost (normalised);
        parameterSetFromEditor.exchange (noParameter);
    }

    parameter->endChangeGesture();
}

void A6PluginProcessor::setSilently (size_t row, int value)
{
    if (auto* parameter = hostParameters[row])
    {
        hostWrites[row].fetch_add (1);
        parameter->setValue (a6ValueToNormalised (hostParameterTable[row], value));
    }
}

void A6PluginProcessor::setHostParameterFromEditor (const juce::String& targetId, int value)
{
    const auto row = findHostParameterIndex (targetId);

    if (row < 0)
        return;

    // An edit the surface makes while a host opens its editor on another thread (holding the
    // message thread) would not reach the host: the next tick's comparison reports it.
    if (! juce::MessageManager::existsAndIsCurrentThread())
    {
        comparisonDue = true;
        return;
    }

    const auto index = static_cast<size_t> (row);
    reportToHost (index, value, hostWritesOf (index));

    // Reported: the comparison has nothing more to tell of it.
    surfaceValuesSeen[index] = value;
}

a6::HostTargetValues* A6PluginProcessor::surfaceValues() const
{
    return dynamic_cast<a6::HostTargetValues*> (editorHost.get());
}

std::optional<int> A6PluginProcessor::surfaceValueOf (size_t row) const
{
    auto* values = surfaceValues();

    if (values == nullptr || row >= surfaceTargets.size())
        return std::nullopt;

    return values->readHostTargetValue (surfaceTargets[row]);
}

void A6PluginProcessor::deliverHostParameterChanges()
{
    auto* values = surfaceValues();

    if (values == nullptr || ! (hostChangesLeft || queues.mayHaveChangedParameters()))
        return;

    queues.listChangedParameters (changedRows);
    const auto started = juce::Time::getMillisecondCounterHiRes();
    size_t delivered = 0;

    values->beginHostTargetChanges();

    for (const auto row : changedRows)
    {
        // Oldest first, so a row that waited is never passed over for long.
        if (delivered > 0 && juce::Time::getMillisecondCounterHiRes() - started >= hostChangeMillisecondsPerTick)
            break;

        ++delivered;
        queues.takeParameterChange (row);
        const auto index = static_cast<size_t> (row);
        const auto value = hostValueOf (index);

        // A host may hand one change over twice (as an edit and again in the next block, off
        // the A6's grid of values): what the surface shows already is not sent again.
        if (surfaceValueOf (index) != value)
            values->applyHostTargetChange (surfaceTargets[index], value);

        // What the surface holds now came from the host: no comparison reports it back, also
        // where the surface holds it on its own grid of values.
        surfaceValuesSeen[index] = surfaceValueOf (index);
    }

    values->endHostTargetChanges();
    hostChangesLeft = delivered < changedRows.size();
}

void A6PluginProcessor::takeSurfaceChanges (HostTake take)
{
    for (size_t row = 0; row < hostParameters.size(); ++row)
    {
        const auto writesBefore = hostWritesOf (row);

        if (queues.isParameterChangeWaiting (static_cast<int> (row)))
            continue;

        const auto value = surfaceValueOf (row);

        // Only what the surface changed itself: a value the host is moving at this moment is
        // not pushed back over it.
        if (value == surfaceValuesSeen[row])
            continue;

        surfaceValuesSeen[row] = value;

        if (! value.has_value())
            continue;

        if (take == HostTake::asReports)
            reportToHost (row, *value, writesBefore);
        else if (! isSameHostValue (hostParameterTable[row], *value, hostValueOf (row)))
            setSilently (row, *value);
    }
}

void A6PluginProcessor::applyWaitingRestore (HostTake take)
{
    auto* values = surfaceValues();

    if (values == nullptr)
        return;

    juce::var editorState;
    std::vector<bool> rows (hostParameters.size(), false);

    {
        const juce::ScopedLock lock (stateLock);

        if (! restoreWaiting)
            return;

        restoreWaiting = false;
        editorState = pendingEditorState;
        std::swap (rows, rowsAwaitingSurface);
    }

    // In table order: an effect's algorithm comes before the cells it gives a meaning. What
    // the host holds beyond the editor state (interface values, effect cells, routes) goes
    // first, so that the editor state meets the project's effect, which its Wedge preset
    // belongs to. A row the host has moved since waits for that change.
    for (size_t row = 0; row < rows.size(); ++row)
    {
        if (! rows[row] || queues.isParameterChangeWaiting (static_cast<int> (row)))
            continue;

        // Compared again below whatever the surface showed before: the surface may hold the
        // project's value on its own grid, the same as it held.
        surfaceValuesSeen[row].reset();
        const auto value = hostValueOf (row);

        if (const auto shown = surfaceValueOf (row); shown.has_value() && ! isSameHostValue (hostParameterTable[row], *shown, value))
            values->restoreHostTargetValue (surfaceTargets[row], value);
    }

    if (isJsonObject (editorState))
    {
        auto* sink = dynamic_cast<a6::EditorStateSink*> (editorHost.get());

        // A surface that cannot take the state now is given it again later.
        if (sink == nullptr || ! sink->restoreEditorState (editorState))
        {
            const juce::ScopedLock lock (stateLock);
            restoreWaiting = true;
        }
        else
        {
            const juce::ScopedLock lock (stateLock);

            if (pendingEditorState == editorState)
                pendingEditorState = juce::var();
        }
    }

    // The host reads what the surface holds, also where the surface holds a project's value
    // on its own grid of values.
    takeSurfaceChanges (take);
    publishEditorState();
}

void A6PluginProcessor::publishEditorState()
{
    auto* sink = dynamic_cast<a6::EditorStateSink*> (editorHost.get());
    auto* values = surfaceValues();

    if (sink == nullptr || values == nullptr)
        return;

    auto state = sink->getEditorState();
    surfaceRevisionSeen = values->projectStateRevision();

    const juce::ScopedLock lock (stateLock);

    // A restored state the surface has not taken yet is what the project holds until it has.
    if (! restoreWaiting && isJsonObject (state))
        savedEditorState = std::move (state);
}

void A6PluginProcessor::deliverStatusLines()
{
    auto* log = dynamic_cast<a6::HostStatusLog*> (editorHost.get());

    if (log == nullptr)
        return;

    juce::StringArray lines;

    {
        const juce::ScopedLock lock (stateLock);
        lines.swapWith (statusLinesForSurface);
    }

    for (const auto& line : lines)
        log->appendHostStatusLine (line);
}

void A6PluginProcessor::queueMidiForHost (const juce::MidiMessage& message)
{
    queues.queueOutgoingMidi (message);
}

//==============================================================================
void A6PluginProcessor::timerCallback()
{
    std::vector<juce::MidiMessage> midi;

    // A project restored on another thread reaches the surface first; the host has read its
    // values back already, so what the surface holds differently is reported.
    applyWaitingRestore (HostTake::asReports);
    deliverStatusLines();

    queues.takeIncomingMidi (midi);

    // The first host change creates the surface, before the change is taken: what the new
    // surface takes from the host leaves the waiting change to be delivered as one.
    if (editorHost == nullptr && queues.mayHaveChangedParameters())
        for (size_t row = 0; row < hostParameters.size(); ++row)
            if (queues.isParameterChangeWaiting (static_cast<int> (row)))
            {
                getOrCreateEditorHost();
                break;
            }

    // Host MIDI that arrives before the editor surface exists is dropped: the surface is
    // created for automation only.
    if (! midi.empty() && editorHost != nullptr)
        if (auto* sink = dynamic_cast<a6::HostMidiInputSink*> (editorHost.get()))
            for (const auto& message : midi)
                sink->handleHostMidiMessage (message);

    deliverHostParameterChanges();

    auto* values = surfaceValues();

    if (values == nullptr)
        return;

    // Nothing is compared or published while the surface has changed nothing.
    if (! comparisonDue && values->projectStateRevision() == surfaceRevisionSeen)
        return;

    comparisonDue = false;
    takeSurfaceChanges (HostTake::asReports);
    publishEditorState();
}

juce::Component& A6PluginProcessor::getOrCreateEditorHost()
{
    if (editorHost == nullptr)
    {
        auto host = std::make_unique<OrvaneScaledHost> (
            true,
            [this] (const juce::MidiMessage& message) { queueMidiForHost (message); },
            false,
            [this] (const juce::String& targetId, int value) { setHostParameterFromEditor (targetId, value); });

        for (const auto& row : hostParameterTable)
            surfaceTargets.push_back (host->resolveHostTarget (row.targetId));

        editorHost = std::move (host);

        // A project restored before the surface existed: the host read its values long ago,
        // so whatever the surface holds differently is reported. So is any other value the
        // new surface holds differently (none, while the defaults are what it shows). A host
        // that opens the editor on another thread (holding the message thread meanwhile)
        // hears of none of it there: the next tick reports it.
        if (juce::MessageManager::existsAndIsCurrentThread())
        {
            applyWaitingRestore (HostTake::asReports);
            takeSurfaceChanges (HostTake::asReports);
            publishEditorState();
        }
        else
        {
            comparisonDue = true;
        }
    }

    return *editorHost;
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

void A6PluginProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // On the surface's own thread the state is taken fresh; on any other the one the surface
    // last published serves, without waiting for a thread the host may be holding.
    if (juce::MessageManager::existsAndIsCurrentThread() && editorHost != nullptr)
        publishEditorState();

    juce::var editorState;

    {
        const juce::ScopedLock lock (stateLock);
        editorState = savedEditorState;
    }

    // What the host last set is what the project keeps.
    std::vector<int> values;
    values.reserve (hostParameters.size());

    for (size_t row = 0; row < hostParameters.size(); ++row)
        values.push_back (hostValueOf (row));

    const auto size = getEditorSize();
    destData = writePluginStateBlob (size.width, size.height, editorStateWithHostValues (editorState, values),
                                     writeHostParameterValues (values));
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

    // The host reads every parameter back once the state is restored: each holds what it
    // held when the project was saved, the editor state's values first, at once and on any
    // thread. The surface takes them on its own thread.
    const auto restored = restoredHostParameterValues (contents->editorState, contents->hostParameterValues);
    std::vector<bool> restoredRows (hostParameters.size(), false);
    auto anyRestored = false;

    for (size_t row = 0; row < restored.size() && row < hostParameters.size(); ++row)
    {
        if (restored[row].has_value())
        {
            setSilently (row, *restored[row]);
            restoredRows[row] = anyRestored = true;
        }
    }

    {
        const juce::ScopedLock lock (stateLock);

        // Beside an editor state, the rows the saved values would have given take what a fresh
        // surface shows.
        if (contents->hostValuesRefusal.isNotEmpty())
            statusLinesForSurface.add ("Plug-in state: the project's saved host values could not be read ("
                                       + contents->hostValuesRefusal + "). "
                                       + (isJsonObject (contents->editorState) ? "Its interface, effect and route values are those of a new instance.\n"
                                                                               : "The host parameters keep their values.\n"));

        if (isJsonObject (contents->editorState))
        {
            pendingEditorState = contents->editorState;
            savedEditorState = contents->editorState;
        }

        for (size_t row = 0; row < restoredRows.size(); ++row)
            rowsAwaitingSurface[row] = rowsAwaitingSurface[row] || restoredRows[row];

        restoreWaiting = restoreWaiting || isJsonObject (pendingEditorState) || anyRestored;
    }

    // On the surface's own thread the surface takes the project now, and the host reads what
    // it then holds.
    if (juce::MessageManager::existsAndIsCurrentThread() && editorHost != nullptr)
        applyWaitingRestore (HostTake::silently);
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new A6PluginProcessor();
}
