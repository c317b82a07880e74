// MIDI CONTROL's moving half: LEARN, the timer's drain of the controller queues, and putting
// an incoming controller value into its target.
#include "editor/MainComponent.h"

#include "device/ValueMapping.h"
#include "effects/DigitalEffectLabels.h"
#include "effects/DigitalEffectValues.h"
#include "parameters/ModRouteFields.h"
#include "tools/ControllerDispatch.h"
#include "tools/UnitScaling.h"

#include <cmath>

//==============================================================================================
// Learning

void MainComponent::onMidiLearnClicked()
{
    // The button's toggle state is the request: the flag takes it over before
    // refreshMidiLearnButton reads the flag back into the LED and the button. Dropping the
    // remembered capture means that a controller learned before the click can no longer be
    // upgraded.
    midiLearnArmed.exchange (midiLearnButton.getToggleState());
    resetMidiLearnState();
    clearMidiEventHistory();
    refreshMidiLearnButton();
    refreshMidiControlPage();
}

void MainComponent::refreshMidiLearnButton()
{
    const auto learning = midiLearnArmed.load();
    setLedState (midiLearnLed, learning);
    midiLearnButton.setToggleState (learning, juce::dontSendNotification);
}

void MainComponent::resetMidiLearnState()
{
    // An empty target is what upgradeLearnedMidiControl reads as nothing left to upgrade.
    midiLearnCapture = {};
}

// Takes all queued candidates at once and learns from the best of them. False means nothing was
// learned; deferred then tells the caller whether half-finished messages were put back for a later
// round.
bool MainComponent::learnFromQueuedCandidates (bool& deferred)
{
    deferred = false;
    std::vector<MidiMonitorEntry> candidates;

    {
        const juce::ScopedLock lock (controllerHistoryLock);
        // Swapping keeps the lock short, and the ranking below works on a private list.
        candidates.swap (midiLearnCandidates);
    }

    // Candidates swapped out while learning is off are dropped here.
    if (candidates.empty() || ! midiLearnArmed.load())
        return false;

    const auto now = controllerClock();
    std::vector<MidiMonitorEntry> heldBack;
    const MidiMonitorEntry* best = nullptr;

    // Ages rather than raw times, so that the pick survives the counter's wrap.
    const auto isBetter = [now] (const MidiMonitorEntry& candidate, const MidiMonitorEntry& current)
    {
        // Higher priority wins, then a candidate that carries text, then the younger one. With now
        // at 5, a time of 0xFFFFFFFE gives age 7 and a time of 3 gives age 2, so the second wins
        // although its raw number is smaller. Full ties keep the earlier candidate.
        if (candidate.priority != current.priority)
            return candidate.priority > current.priority;

        if (candidate.text.isNotEmpty() != current.text.isNotEmpty())
            return candidate.text.isNotEmpty();

        return static_cast<juce::uint32> (now - candidate.time) < static_cast<juce::uint32> (now - current.time);
    };

    for (const auto& candidate : candidates)
    {
        if (candidate.source.controller < 0)
            continue;

        // The first half of a 14-bit pair or of an NRPN waits briefly for the rest.
        if (candidate.source.inputType == midiControlCc7 && candidate.pairable != 0
            && static_cast<juce::uint32> (now - candidate.time) < 35u)
        {
            // A copy is kept, because the list it came from is gone after this call.
            heldBack.push_back (candidate);
            continue;
        }

        if (best == nullptr || isBetter (candidate, *best))
            best = &candidate;
    }

    if (best != nullptr)
    {
        // A finished candidate beats the held-back ones, which are dropped with this return. Text
        // naming an assignable target picks that target; otherwise the selected one is learned.
        const auto text = best->text.trim();
        const auto target = isAssignableTargetId (text) ? text : selectedTargetId;
        // learnMidiControl normalises the source it is given, so it gets a copy.
        auto source = best->source;
        return learnMidiControl (target, source);
    }

    if (! heldBack.empty())
    {
        const juce::ScopedLock lock (controllerHistoryLock);
        // They go back in front of whatever was queued since the swap, so the cut below drops them
        // first when the list exceeds its maximum.
        midiLearnCandidates.insert (midiLearnCandidates.begin(), heldBack.begin(), heldBack.end());

        if (midiLearnCandidates.size() > static_cast<size_t> (maxMidiLearnCandidates))
            midiLearnCandidates.erase (midiLearnCandidates.begin(), midiLearnCandidates.end() - maxMidiLearnCandidates);

        deferred = true;
    }

    return false;
}

bool MainComponent::learnMidiControl (const juce::String& targetId, MidiControlAssignment& source)
{
    const auto target = targetId.trim();

    if (! midiLearnArmed.load() || ! isAssignableTargetId (target))
        return false;

    // Normalised before use, so that the assignment and the remembered capture hold the same
    // source.
    source.normalise();
    assignMidiControl (target, describeTargetId (target), source, true);

    // A source of this type can still turn out to be part of a finer message, so target, source
    // and time are kept for upgradeLearnedMidiControl. Other types need no second look.
    if (source.inputType == midiControlCc7)
        midiLearnCapture = { target, source, controllerClock() };
    else
        resetMidiLearnState();

    midiLearnArmed.exchange (false);
    refreshMidiLearnButton();
    refreshMidiControlPage();
    resized();
    return true;
}

bool MainComponent::upgradeLearnedMidiControl (const ControllerEvent& event)
{
    if (midiLearnCapture.target.isEmpty() || event.kind == midiControlCc7)
        return false;

    // The capture lives for 1000 clock counts, and the unsigned difference holds across the
    // counter's wrap. A capture that is too old, or whose target is no longer assignable, is
    // forgotten.
    if (static_cast<juce::uint32> (controllerClock() - midiLearnCapture.time) > 1000u || ! isAssignableTargetId (midiLearnCapture.target))
    {
        resetMidiLearnState();
        return false;
    }

    auto candidate = classifyControllerEvent (event);

    // A candidate that is no upgrade leaves the capture in place, so a later event within the time
    // limit may still match.
    if (candidate.inputType == midiControlCc7 || ! isMidiLearnUpgrade (midiLearnCapture.source, candidate))
        return false;

    // The target is copied first because the reset empties the capture.
    const auto target = midiLearnCapture.target;
    resetMidiLearnState();
    return assignMidiControl (target, describeTargetId (target), candidate, true);
}

//==============================================================================================
// Dispatch

void MainComponent::drainControllerQueue()
{
    auto deferred = false;

    // Learning comes before dispatch. After a successful learn the queued events stay where they
    // are until a later call.
    if (learnFromQueuedCandidates (deferred))
    {
        refreshMidiControlPage();
        return;
    }

    if (deferred || midiLearnArmed.load())
        return;

    std::vector<ControllerEvent> events;

    {
        const juce::ScopedLock lock (controllerHistoryLock);
        events.swap (controllerEventQueue);
    }

    if (events.empty())
        return;

    const auto kept = coalesceControllerEvents (events);
    auto changed = false;

    // The call stands left of || so that it runs for every kept event; the other way round, the
    // first true would skip the rest. All upgrades finish before the dispatch loop, so the same
    // events can reach the new assignment.
    for (const auto& event : kept)
        changed = upgradeLearnedMidiControl (event) || changed;

    for (const auto& event : kept)
        changed = dispatchControllerEvent (event) || changed;

    if (changed)
        refreshMidiControlPage();
}

bool MainComponent::dispatchControllerEvent (const ControllerEvent& event)
{
    // The first assignment that receives the event decides, even when applying the value fails;
    // the CC numbers below are then not tried.
    for (const auto& [targetId, assignment] : midiControlAssignments)
        if (midiControlAssignmentReceives (assignment, event))
            return applyValueToTarget (targetId, event);

    // A target known by its CC number hears that controller on every channel.
    if (event.kind == midiControlCc7)
        for (const auto& [targetId, number] : midiControlCcNumbers)
            if (juce::jlimit (-1, 127, number) == event.controller)
                return applyValueToTarget (targetId, event);

    return false;
}

// Special ids are recognised by name or prefix before the parameter lookup, and each branch
// stretches the same 0..1 position over its own range. False tells the dispatcher that no value
// was applied.
bool MainComponent::applyValueToTarget (const juce::String& targetId, const ControllerEvent& event)
{
    const auto x = controllerEventUnitValue (event);

    // The knobs keep their interval of 1: what they show is the value applied.
    const auto moveKnob = [x] (juce::Slider& knob)
    {
        // Set silently, since the caller runs the knob's change method itself right afterwards. A
        // position of 0.5 puts the knob at 50.
        knob.setValue (juce::jlimit (0.0, 100.0, 100.0 * x), juce::dontSendNotification);
    };

    if (targetId == morphTargetId)
    {
        moveKnob (morphKnob);
        morphKnobChanged();
        return true;
    }

    if (const auto macro = parseMacroTargetId (targetId); macro >= 0)
    {
        moveKnob (macroSliders[static_cast<size_t> (macro)]);
        macroKnobChanged (macro);
        return true;
    }

    if (targetId.startsWith ("__mod:"))
    {
        const auto field = parseModTargetId (targetId);
        return field.has_value() && applyValueToModTarget (*field, unitToRawRange (x, field->rawMinimum, field->rawMaximum));
    }

    if (const auto nrpn = parseInterfaceTargetId (targetId))
    {
        const auto description = describeInterfaceNrpn (*nrpn);

        if (! description.has_value()
            || ! applyValueToInterfaceTarget (*description, unitToRawRange (x, description->rawMinimum, description->rawMaximum)))
            return false;

        refreshDetailsForTarget (targetId);
        return true;
    }

    if (targetId.startsWith ("__effect:"))
    {
        const auto cell = resolveEffectTargetId (targetId);

        if (! cell.has_value() || ! applyValueToEffectTarget (*cell, unitToRawRange (x, 0, 4095)))
            return false;

        refreshDetailsForTarget (targetId);
        return true;
    }

    auto* control = findParameterControl (targetId);

    if (control == nullptr)
        return false;

    control->setRawValueAndNotify (unitToParameterRaw (x, control->getInfo()));
    return true;
}

//==============================================================================================
// Raw values into route fields and effect cells

bool MainComponent::applyValueToEffectTarget (const EffectCellRef& cell, int raw)
{
    // Checked before the 6 by 6 knob grid is indexed with these numbers.
    if (cell.column < 0 || cell.column >= 6 || cell.row < 0 || cell.row >= 6)
        return false;

    const auto label = digitalEffectCellLabel (cell.column, cell.row);

    if (isEmptyEffectLabel (label))
        return false;

    // The cell's own change handler sends the value and reports it.
    const auto value = digitalEffectRawToValue (cell.column, label, juce::jlimit (0, 4095, raw), isPanLabel (label));
    digitalEffectKnobs[static_cast<size_t> (cell.column)][static_cast<size_t> (cell.row)].setValue (value, juce::sendNotificationSync);
    return true;
}

// Changes one field in a copy of the route; storing and sending are left to applyValueToModTarget.
// An unknown route or field code gives no route.
std::optional<ModRouteState> MainComponent::modRouteWithFieldValue (const ModRouteField& field, int raw) const
{
    const auto row = modRouteNrpns (field.route);
    const auto index = row.has_value() ? modRouteIndex (row->name) : -1;

    if (index < 0)
        return std::nullopt;

    auto route = modOverlay.routeStates()[static_cast<size_t> (index)];
    // The upper limit is raised to the minimum if the range is reversed, because jlimit needs its
    // limits in order.
    const auto v = juce::jlimit (field.rawMinimum, juce::jmax (field.rawMinimum, field.rawMaximum), raw);

    switch (field.fieldCode)
    {
        case modFieldEnable:
            route.enabled = v > 0;
            break;

        case modFieldSource:
        {
            // Category and index both come from the one raw value, and S&H MOD divides the range
            // differently from the other routes.
            const auto source = juce::String (row->name) == "S&H MOD" ? modSourceFromRawEvenSteps (v) : modSourceFromRawByThresholds (v);
            route.category = source.category;
            route.source = source.index;
            break;
        }

        case modFieldDestination: route.destination = row->destinationIndexForRaw (v); break;
        case modFieldLevel:       route.level = modLevelToDisplay (v); break;
        case modFieldOffset:      route.offset = bipolarPercentToDisplay (v); break;
        default:                  return std::nullopt;
    }

    return route;
}

bool MainComponent::applyValueToModTarget (const ModRouteField& field, int raw)
{
    const auto route = modRouteWithFieldValue (field, raw);

    if (! route.has_value())
        return false;

    // The row exists here, because modRouteWithFieldValue gives no route without one.
    const juce::String routeName (modRouteNrpns (field.route)->name);

    // Both setters store the route in the MODS overlay and send it.
    if (field.fieldCode == modFieldEnable)
    {
        setModRouteEnabled (routeName, route->enabled);
    }
    else
    {
        // The blank entries let the field code index the table directly, so the codes and this
        // order must change together.
        static constexpr const char* fieldNames[] { "", "", "source", "destination", "level", "offset" };
        setModRouteField (routeName, fieldNames[field.fieldCode], route->category, route->source, route->destination, route->level,
                          route->offset);
    }

    // The details are redrawn only when this very field is the selected target, and not while a
    // host parameter change is being applied.
    if (! applyingHostParameterChange && makeModTargetId (routeName, field.fieldCode) == selectedTargetId)
    {
        showDetailsForSelectedTarget();
        refreshMidiControlPage();
    }

    return true;
}
