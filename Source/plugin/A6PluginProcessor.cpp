#include "plugin/A6PluginProcessor.h"

#include "editor/HostInterfaces.h"
#include "editor/PluginSurfaceState.h"
#include "editor/OrvaneScaledHost.h"
#include "plugin/A6PluginEditor.h"
#include "plugin/HostParameterState.h"
#include "plugin/HostParameterTable.h"
#include "plugin/PluginStateBlob.h"
#include "device/NrpnMessages.h"
#include "tools/AssignableTargetId.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr int timerPeriodMilliseconds = 33;

/** The longest pause between two ticks, and the lateness of a tick that is only the timer's
    own unevenness. */
constexpr int longestPauseMilliseconds = 1000;
constexpr int timerJitterMilliseconds = 5;
constexpr float unchangedTolerance = 0.000001f;

/** After a restore has ended, the time in which the host still reads the parameters back
    (nothing is reported meanwhile), after which the reports made close to the restore are made
    again: the host may have dropped one it took while it restored, or written over it. */
constexpr std::uint32_t restoreSettleMilliseconds = 100;
constexpr std::uint32_t reportsBeforeRestoreMilliseconds = 100;

/** The surface's share of one tick for host changes. The timer may run on the host's own UI
    thread, which must get its turn whatever the host sends: what does not fit waits for the
    next tick, and is then delivered with the latest value it has. */
constexpr double hostChangeMillisecondsPerTick = 4.0;

/** A row of a digital-effects cell, which the surface holds only while the algorithm shows it. */
bool isEffectCellRow (size_t row)
{
    static const auto cellRows = []
    {
        std::vector<bool> cells;

        for (const auto& spec : hostParameterTable)
            cells.push_back (parseEffectTargetId (spec.targetId).has_value());

        return cells;
    }();

    return cellRows[row];
}
} // namespace

//==============================================================================
/** What the message thread reaches the processor through: the timer and the surface's
    callbacks. It lives on after the processor until the message thread has let go of it, so
    that a processor ended on another thread never waits for that thread, only for its own
    work in progress there. */
class A6PluginProcessor::MessageThreadLink final : private juce::Timer
{
public:
    explicit MessageThreadLink (A6PluginProcessor& owner) : processor (&owner) {}
    ~MessageThreadLink() override { stopTimer(); }

    void start() { pauseBeforeNextTick (timerPeriodMilliseconds); }

    /** Does the work with the processor while it lives. */
    template <typename Work>
    void withProcessor (Work&& work)
    {
        const juce::ScopedLock lock (processorLock);

        if (processor != nullptr)
            work (*processor);
    }

    /** The processor goes: nothing reaches it from here on. */
    void detach()
    {
        {
            const juce::ScopedLock lock (processorLock);
            processor = nullptr;
        }

        stopTimer();
    }

    /** No more ticks: the framework that runs them ends. */
    void stopTicking() { stopTimer(); }

private:
    void timerCallback() override
    {
        const auto late = static_cast<std::int32_t> (juce::Time::getMillisecondCounter() - dueAt);
        const juce::ScopedLock lock (processorLock);

        if (processor == nullptr)
        {
            stopTimer();
            return;
        }

        processor->tick();

        // The host may run this timer on its own UI thread, whose loop lets go only once no
        // message waits. A thread kept busy past this timer's schedule (the repaints a tick
        // leads to, other plug-ins, a slow machine) gets a longer pause before the next tick,
        // so that the host's loop always has its turn between two ticks.
        pauseBeforeNextTick (timerPeriodMilliseconds + 2 * juce::jmax (0, late - timerJitterMilliseconds));
    }

    void pauseBeforeNextTick (int milliseconds)
    {
        const auto pause = juce::jlimit (timerPeriodMilliseconds, longestPauseMilliseconds, milliseconds);
        dueAt = juce::Time::getMillisecondCounter() + static_cast<std::uint32_t> (pause);
        startTimer (pause);
    }

    juce::CriticalSection processorLock;
    A6PluginProcessor* processor;
    /** When the timer is due next (the millisecond counter); timer callbacks only. */
    std::uint32_t dueAt = 0;
};

//==============================================================================
/** Owns the surface, and ends it within the framework's life: at the processor's end, on the
    message thread, or with the framework itself, which a host may end before the processor (the
    last instance's component goes first and takes the framework with it; its edit controller,
    which holds the processor, goes later, on any thread). */
class A6PluginProcessor::SurfaceKeeper final : private juce::DeletedAtShutdown
{
public:
    SurfaceKeeper (std::unique_ptr<juce::Component> surfaceToKeep, std::shared_ptr<MessageThreadLink> linkToUse)
        : surface (std::move (surfaceToKeep)), link (std::move (linkToUse))
    {
    }

    ~SurfaceKeeper() override
    {
        // Off the message thread only as the framework ends, on the thread that ends it, after
        // its message thread has stopped: this one takes its place for the surface's end.
        if (! juce::MessageManager::existsAndIsCurrentThread())
            if (auto* messages = juce::MessageManager::getInstanceWithoutCreating())
                messages->setCurrentThreadAsMessageThread();

        // A processor that outlives the framework has no surface from here on, and no ticks.
        link->withProcessor ([] (A6PluginProcessor& owner)
        {
            owner.editorHost = nullptr;
            owner.surfaceKeeper = nullptr;
        });
        link->stopTicking();
        surface.reset();
    }

    juce::Component& getSurface() noexcept { return *surface; }

private:
    std::unique_ptr<juce::Component> surface;
    std::shared_ptr<MessageThreadLink> link;

    JUCE_DECLARE_WEAK_REFERENCEABLE (SurfaceKeeper)
};

//==============================================================================
A6PluginProcessor::A6PluginProcessor()
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      queues (hostParameterTable.size()),
      link (std::make_shared<MessageThreadLink> (*this)),
      hostWrites (std::make_unique<std::atomic<std::uint32_t>[]> (hostParameterTable.size())),
      surfaceValuesSeen (hostParameterTable.size()),
      lastReportedAt (hostParameterTable.size(), 0),
      userGestureOpen (hostParameterTable.size(), false)
{
    changedRows.reserve (hostParameterTable.size());
    createHostParameters();
    link->start();
}

A6PluginProcessor::~A6PluginProcessor()
{
    for (auto* parameter : hostParameters)
        parameter->removeListener (this);

    link->detach();

    // Nothing reaches the processor from the message thread any more: a gesture the surface
    // held open ends with it.
    for (size_t row = 0; row < userGestureOpen.size(); ++row)
    {
        if (userGestureOpen[row] && hostParameters[row] != nullptr)
            hostParameters[row]->endChangeGesture();

        userGestureOpen[row] = false;
    }

    // The surface ends on its own thread. A host may end the plug-in on another while it holds
    // its own UI thread, which may be the one the surface runs on: the surface and the link
    // then go as soon as that thread comes to them (or with the framework itself), and a tick
    // the framework was about to call there still finds the link.
    // A surface the framework ended already has gone with it.
    if (surfaceKeeper == nullptr)
        return;

    if (juce::MessageManager::existsAndIsCurrentThread())
    {
        delete surfaceKeeper;
        return;
    }

    juce::MessageManager::callAsync ([keeper = juce::WeakReference<SurfaceKeeper> (surfaceKeeper)]
    {
        delete keeper.get();
    });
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

bool A6PluginProcessor::mayReportToHost() const noexcept
{
    // A host reads the parameters back right after it has handed the plug-in its state, on its
    // own thread: that, too, is the restore.
    return restoresUnderWay.load() == 0 && ! restoreWaitsForSurface.load()
        && juce::Time::getMillisecondCounter() - lastRestoreEndedAt.load() >= restoreSettleMilliseconds;
}

bool A6PluginProcessor::reportToHost (size_t row, int value, std::uint32_t writesBefore, bool evenWhenHeld)
{
    auto* parameter = hostParameters[row];

    if (parameter == nullptr)
        return true;

    const auto normalised = a6ValueToNormalised (hostParameterTable[row], value);

    if (! evenWhenHeld && std::abs (parameter->getValue() - normalised) <= unchangedTolerance)
        return true;

    // While the host restores a project, the project decides what the row holds: a report
    // would race the host's own calls, and a reading of the surface from before the project
    // would push an older value over it.
    if (! mayReportToHost())
        return false;

    lastReportedAt[row] = juce::Time::getMillisecondCounter();

    // Inside the gesture of the user's action: what the user moves is what the host records,
    // whatever the host wrote to the row meanwhile.
    if (userGestureOpen[row])
    {
        setFromEditor (row, normalised);
        return true;
    }

    parameter->beginChangeGesture();

    // A host that moves the row meanwhile (automation on another thread, or its answer to the
    // gesture) keeps its value: the surface takes it with the next tick.
    if (hostWritesOf (row) == writesBefore && ! queues.isParameterChangeWaiting (static_cast<int> (row)) && mayReportToHost())
        setFromEditor (row, normalised);

    parameter->endChangeGesture();
    return true;
}

void A6PluginProcessor::setFromEditor (size_t row, float normalised)
{
    valueSetFromEditor.exchange (normalised);
    parameterSetFromEditor.exchange (parameterIndices[row]);
    hostParameters[row]->setValueNotifyingHost (normalised);
    parameterSetFromEditor.exchange (noParameter);
}

void A6PluginProcessor::setHostGestureFromEditor (const juce::String& targetId, bool starting)
{
    const auto row = findHostParameterIndex (targetId);

    if (row < 0 || hostParameters[static_cast<size_t> (row)] == nullptr || ! juce::MessageManager::existsAndIsCurrentThread())
        return;

    const auto index = static_cast<size_t> (row);

    if (! starting)
    {
        endUserGesture (index);
        return;
    }

    if (userGestureOpen[index])
        return;

    userGestureOpen[index] = true;
    hostParameters[index]->beginChangeGesture();
}

void A6PluginProcessor::endUserGesture (size_t row)
{
    if (! userGestureOpen[row])
        return;

    // The host may have written to the row while the user held it (automation playing until
    // the host saw the touch, or its answer to the gesture's start): the host keeps the value
    // the user left, which the surface and the A6 hold.
    if (const auto value = surfaceValueOf (row); value.has_value() && mayReportToHost())
    {
        if (! isSameHostValue (hostParameterTable[row], *value, hostValueOf (row)))
            setFromEditor (row, a6ValueToNormalised (hostParameterTable[row], *value));

        surfaceValuesSeen[row] = value;
    }

    userGestureOpen[row] = false;
    hostParameters[row]->endChangeGesture();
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

    // Reported: the comparison has nothing more to tell of it. One that must wait is compared
    // again at the next tick.
    if (reportToHost (index, value, hostWritesOf (index)))
        surfaceValuesSeen[index] = value;
    else
        comparisonDue = true;
}

a6::HostTargetValues* A6PluginProcessor::surfaceValues() const
{
    return dynamic_cast<a6::HostTargetValues*> (editorHost);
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

    // The effect's algorithm gives the effect cells their meaning: a change of it goes before
    // any of theirs, so that the cells the host sets with it land in its grid. It keeps its
    // place otherwise, so that a costly algorithm cannot hold the other rows back.
    static const auto algorithmRow = findHostParameterIndex (makeInterfaceTargetId (NrpnMessages::digitalEffectAlgorithmNrpn));
    const auto isEffectCell = [] (int row) { return isEffectCellRow (static_cast<size_t> (row)); };

    if (const auto algorithm = std::find (changedRows.begin(), changedRows.end(), algorithmRow); algorithm != changedRows.end())
        if (const auto firstCell = std::find_if (changedRows.begin(), algorithm, isEffectCell); firstCell != algorithm)
            std::rotate (firstCell, algorithm, algorithm + 1);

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

        // The user holds the row: the host's write does not take the control out of the
        // user's hand, and the gesture's end gives the host the user's value.
        if (userGestureOpen[index])
            continue;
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

void A6PluginProcessor::takeSurfaceChanges (HostTake take, const std::vector<std::uint32_t>* writesSince)
{
    const auto generation = restoreGeneration.load();

    for (size_t row = 0; row < hostParameters.size(); ++row)
    {
        // A project restored meanwhile decides; the surface takes it at the next tick.
        if (restoreGeneration.load() != generation)
        {
            comparisonDue = true;
            return;
        }

        const auto writesBefore = writesSince != nullptr ? (*writesSince)[row] : hostWritesOf (row);

        if (queues.isParameterChangeWaiting (static_cast<int> (row)))
            continue;

        auto value = surfaceValueOf (row);

        // Only what the surface changed itself: a value the host is moving at this moment is
        // not pushed back over it.
        if (value == surfaceValuesSeen[row])
            continue;

        // An effect cell the algorithm shows again held no value while it was away, and its
        // knob may still hold whatever an earlier project or effect left there: the cell
        // takes what the host kept for it, the project's value.
        if (value.has_value() && ! surfaceValuesSeen[row].has_value() && isEffectCellRow (row)
            && ! isSameHostValue (hostParameterTable[row], *value, hostValueOf (row)))
        {
            surfaceValues()->restoreHostTargetValue (surfaceTargets[row], hostValueOf (row));
            value = surfaceValueOf (row);
        }

        if (value.has_value())
        {
            if (take == HostTake::silently)
            {
                if (! isSameHostValue (hostParameterTable[row], *value, hostValueOf (row)))
                    setSilently (row, *value);
            }
            else if (! reportToHost (row, *value, writesBefore))
            {
                // Not seen yet: compared again once the host may hear of it.
                comparisonDue = true;
                continue;
            }
        }

        surfaceValuesSeen[row] = value;
    }
}

void A6PluginProcessor::applyWaitingRestore (HostTake take)
{
    auto* values = surfaceValues();
    auto* sink = dynamic_cast<a6::EditorStateSink*> (editorHost);

    if (values == nullptr || sink == nullptr)
        return;

    WaitingRestore restore;

    {
        const juce::ScopedLock lock (stateLock);

        if (! waitingRestore.waiting)
            return;

        restore = waitingRestore;
        waitingRestore.waiting = false;
        restoreWaitsForSurface = false;
    }

    // In table order: an effect's algorithm comes before the cells it gives a meaning. What
    // the host holds beyond the editor state (interface values, effect cells, routes) goes
    // first, so that the editor state meets the project's effect, which its Wedge preset
    // belongs to. A row the host has moved since waits for that change. The values are the
    // project's own, whatever the parameters hold now.
    for (size_t row = 0; row < restore.values.size() && row < surfaceTargets.size(); ++row)
    {
        // A host change the surface took while the restore was still under way (after the
        // restore had set the row) stays, as the host holds it.
        if (! rowKeepsRestoredValue (restore.values[row], restore.writesAfterRestore[row], hostWritesOf (row))
            || queues.isParameterChangeWaiting (static_cast<int> (row)))
            continue;

        // Compared again below whatever the surface showed before: the surface may hold the
        // project's value on its own grid, the same as it held.
        surfaceValuesSeen[row].reset();
        const auto value = *restore.values[row];

        if (const auto shown = surfaceValueOf (row); shown.has_value() && ! isSameHostValue (hostParameterTable[row], *shown, value))
            values->restoreHostTargetValue (surfaceTargets[row], value);
    }

    // A project saved without an editor state opens as a new instance does.
    if (isJsonObject (restore.editorState))
        sink->restoreEditorState (restore.editorState);
    else
        sink->restoreNewInstanceEditorState();

    // A later project decides what the host reads; the surface takes it at the next tick.
    if (restoreGeneration.load() != restore.generation)
        return;

    // The host reads what the surface holds, also where the surface holds a project's value
    // on its own grid of values; a row the host has set since keeps the host's value.
    takeSurfaceChanges (take, &restore.writesAfterRestore);
    publishEditorState();
}

void A6PluginProcessor::repeatReportsAroundRestores()
{
    const auto ended = lastRestoreEndedAt.load();

    if (ended == restoreEndSeen || ! mayReportToHost())
        return;

    const auto from = lastRestoreStartedAt.load() - reportsBeforeRestoreMilliseconds;

    for (size_t row = 0; row < hostParameters.size(); ++row)
    {
        // The counter may wrap: what lies in the window is what lies a short way past its start.
        if (lastReportedAt[row] - from > ended + restoreSettleMilliseconds - from || queues.isParameterChangeWaiting (static_cast<int> (row)))
            continue;

        if (const auto value = surfaceValueOf (row))
            if (! reportToHost (row, *value, hostWritesOf (row), true))
                return;   // tried again at the next tick, with the rest
    }

    restoreEndSeen = ended;
}

void A6PluginProcessor::publishEditorState()
{
    auto* sink = dynamic_cast<a6::EditorStateSink*> (editorHost);
    auto* values = surfaceValues();

    if (sink == nullptr || values == nullptr)
        return;

    auto state = sink->getEditorState();
    surfaceRevisionSeen = values->projectStateRevision();

    const juce::ScopedLock lock (stateLock);

    // A restored state the surface has not taken yet is what the project holds until it has.
    if (! waitingRestore.waiting && isJsonObject (state))
        savedEditorState = std::move (state);
}

void A6PluginProcessor::deliverStatusLines()
{
    auto* log = dynamic_cast<a6::HostStatusLog*> (editorHost);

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
void A6PluginProcessor::tick()
{
    std::vector<juce::MidiMessage> midi;

    // A project restored on another thread reaches the surface first; the host has read its
    // values back already, so what the surface holds differently is reported.
    applyWaitingRestore (HostTake::asReports);
    repeatReportsAroundRestores();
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
        if (auto* sink = dynamic_cast<a6::HostMidiInputSink*> (editorHost))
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
        // The surface may outlive the processor for a moment (see the destructor): it reaches
        // the processor through the link only.
        auto host = std::make_unique<OrvaneScaledHost> (
            true,
            [keptLink = link] (const juce::MidiMessage& message)
            {
                keptLink->withProcessor ([&message] (A6PluginProcessor& owner) { owner.queueMidiForHost (message); });
            },
            false,
            [keptLink = link] (const juce::String& targetId, int value)
            {
                keptLink->withProcessor ([&targetId, value] (A6PluginProcessor& owner) { owner.setHostParameterFromEditor (targetId, value); });
            },
            [keptLink = link] (const juce::String& targetId, bool starting)
            {
                keptLink->withProcessor ([&targetId, starting] (A6PluginProcessor& owner) { owner.setHostGestureFromEditor (targetId, starting); });
            });

        // Out of sight until an editor window shows it.
        host->setOnScreen (false);

        for (const auto& row : hostParameterTable)
            surfaceTargets.push_back (host->resolveHostTarget (row.targetId));

        editorHost = host.get();
        surfaceKeeper = new SurfaceKeeper (std::move (host), link);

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
    std::vector<int> values;
    values.reserve (hostParameters.size());

    {
        // Between two restores, never inside one.
        const std::lock_guard<std::mutex> order (restoreOrder);
        const juce::ScopedLock lock (stateLock);
        editorState = savedEditorState;

        // What the host last set is what the project keeps; a project the surface has not
        // taken yet is kept as restored, but for the rows the host has set since.
        const auto& restore = waitingRestore;

        for (size_t row = 0; row < hostParameters.size(); ++row)
        {
            if (restore.waiting && rowKeepsRestoredValue (restore.values[row], restore.writesAfterRestore[row], hostWritesOf (row)))
                values.push_back (*restore.values[row]);
            else
                values.push_back (hostValueOf (row));
        }
    }

    const auto size = getEditorSize();
    destData = writePluginStateBlob (size.width, size.height, editorStateWithHostValues (editorState, values),
                                     writeHostParameterValues (values));
}

void A6PluginProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Nothing is reported to the host while it restores: it may drop a report or write over
    // it. What was reported close to a restore is reported again once it is over.
    restoresUnderWay.fetch_add (1);
    lastRestoreStartedAt = juce::Time::getMillisecondCounter();
    const juce::ScopeGuard endOfRestore { [this]
    {
        lastRestoreEndedAt = juce::Time::getMillisecondCounter();
        restoresUnderWay.fetch_sub (1);
    } };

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
    auto restored = restoredHostParameterValues (contents->editorState, contents->hostParameterValues);
    restored.resize (hostParameters.size());
    const auto carriesSound = std::any_of (restored.begin(), restored.end(), [] (const auto& value) { return value.has_value(); });

    {
        // One restore after the other: the last one to come is the one that stands.
        const std::lock_guard<std::mutex> order (restoreOrder);
        std::vector<std::uint32_t> writes (hostParameters.size());

        for (size_t row = 0; row < restored.size(); ++row)
        {
            if (restored[row].has_value())
                setSilently (row, *restored[row]);

            writes[row] = hostWritesOf (row);
        }

        const juce::ScopedLock lock (stateLock);

        // Beside an editor state, the rows the saved values would have given take what a fresh
        // surface shows.
        if (contents->hostValuesRefusal.isNotEmpty())
            statusLinesForSurface.add ("Plug-in state: the project's saved host values could not be read ("
                                       + contents->hostValuesRefusal + "). "
                                       + (isJsonObject (contents->editorState) ? "Its interface, effect and route values are those of a new instance.\n"
                                                                               : "The host parameters keep their values.\n"));

        // A project with a sound replaces whatever an earlier one left waiting. Without an
        // editor state of its own it opens as a new instance does, and a save writes none
        // until the surface has opened it.
        if (carriesSound)
        {
            waitingRestore.waiting = true;
            waitingRestore.editorState = isJsonObject (contents->editorState) ? contents->editorState : juce::var();
            waitingRestore.values = std::move (restored);
            waitingRestore.writesAfterRestore = std::move (writes);
            waitingRestore.generation = restoreGeneration.fetch_add (1) + 1;
            restoreWaitsForSurface = true;
            savedEditorState = waitingRestore.editorState;
        }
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
