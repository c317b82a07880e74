// Incoming NRPN values on their way to the parameters: the pending slots the MIDI thread
// fills, the hold that keeps stale values away while a Program loads, the NRPN queue's drain,
// the envelope echo test and the diagnostic "Last NRPN" label.
#include "editor/MainComponent.h"

#include "parameters/IncomingNrpnValues.h"
#include "device/NrpnMessages.h"
#include "parameters/NrpnNames.h"
#include "midi/MonotonicClock.h"

//==============================================================================================
void MainComponent::queuePendingControlValue (juce::StringRef parameterId, int value, bool highlight)
{
    // The row is the distance of the found entry from the start of a6ParameterTable, so
    // findParameterInfo must return a pointer into that table. An unknown id stores nothing.
    if (const auto* info = findParameterInfo (parameterId))
        storePendingControlValue (static_cast<int> (info - a6ParameterTable.data()), scaleIncomingNrpnValue (*info, value), highlight);
}

void MainComponent::storePendingControlValue (int row, int value, bool highlight) noexcept
{
    if (row < 0 || row >= a6ParameterCount)
        return;

    // A newer value replaces one the timer has not taken yet.
    pendingControlValues.values[static_cast<size_t> (row)].exchange (value);

    // The flag is only ever raised here. A value without highlight that replaces a highlighted one
    // leaves the earlier request for a highlight standing.
    if (highlight)
        pendingControlValues.highlight[static_cast<size_t> (row)].store (true);
}

bool MainComponent::queueOsc2ToOsc1AmountFromMidi (int value, bool highlight)
{
    queuePendingControlValue ("osc2toosc1.softamount", value, false);

    // One amount goes to each destination whose bit is set in the mask: 1 for linfm, 2 for expfm,
    // 4 for pwm. A mask of 5 stores it for linfm and pwm; a mask of 0 leaves only softamount,
    // which never asks for a highlight.
    const auto mask = osc2ToOsc1DestinationMask (osc2ToOsc1AssignRaw());

    if ((mask & 1) != 0)
        queuePendingControlValue ("osc2toosc1.linfm", value, highlight);
    if ((mask & 2) != 0)
        queuePendingControlValue ("osc2toosc1.expfm", value, highlight);
    if ((mask & 4) != 0)
        queuePendingControlValue ("osc2toosc1.pwm", value, highlight);

    return true;
}

int MainComponent::osc2ToOsc1AssignRaw() const noexcept
{
    return osc2ToOsc1AssignShared.load();
}

// An echo must be an envelope parameter, carry the NRPN sent last and arrive inside the echo
// window. Only the last sent number is kept, so an NRPN sent before it no longer counts as an
// echo.
bool MainComponent::isEnvelopeNrpnEcho (const A6ParameterInfo& info, int nrpn) const
{
    return NrpnMessages::isEnvelopeParameterId (info.id) && nrpn == lastSentEnvelopeNrpn.load()
        && NrpnMessages::echoWindowCovers (envelopeEchoDeadline.load(), MonotonicClock::nowMilliseconds());
}

//==============================================================================================
bool MainComponent::isIncomingNrpnHoldActive() const
{
    // Any one of the three conditions is enough: ticks still to run, an edit buffer request still
    // open, or a deadline not yet reached.
    return incomingHoldTicks.load() > 0 || editBufferRequestPending.load()
        || MonotonicClock::nowMilliseconds() < incomingHoldUntilMs.load();
}

void MainComponent::holdIncomingNrpns()
{
    // Compare-and-swap: a later deadline set meanwhile is never moved back.
    const auto deadline = MonotonicClock::nowMilliseconds() + incomingHoldMilliseconds;
    auto current = incomingHoldUntilMs.load();

    // A failed exchange puts the stored deadline into current, and the comparison is made again.
    // With 5000 stored and a deadline of 4800 the loop ends at once and 5000 stays.
    while (deadline > current && ! incomingHoldUntilMs.compare_exchange_weak (current, deadline))
    {
    }

    // Values already queued when the hold begins are dropped, so they cannot be applied to the
    // Program that is loading.
    discardIncomingNrpnQueue();
}

void MainComponent::drainIncomingNrpnQueue()
{
    std::vector<IncomingNrpn> entries;

    {
        const juce::ScopedLock lock (incomingNrpnLock);
        // The lock covers only the taking of the entries. They are applied after it is released,
        // so a thread that adds to the queue does not wait for widget updates.
        entries = incomingNrpnQueue.takeAll();
    }

    for (const auto& entry : entries)
        applyIncomingInterfaceNrpn (entry.nrpn, entry.value, entry.nrpn == NrpnMessages::digitalEffectAlgorithmNrpn);
}

void MainComponent::discardIncomingNrpnQueue()
{
    // Declared before the lock and so destroyed after it: the entries are freed once the lock has
    // been released.
    std::vector<IncomingNrpn> released;

    const juce::ScopedLock lock (incomingNrpnLock);
    released = incomingNrpnQueue.takeAll();
}

//==============================================================================================
void MainComponent::configureIncomingMidiWidgets()
{
    followIncomingToggle.setToggleState (true, juce::dontSendNotification);
    // addChildComponent adds a widget without showing it, so both stay hidden until something
    // makes them visible; for the label that is updateLastNrpnLabel.
    addChildComponent (followIncomingToggle);

    lastNrpnLabel.setJustificationType (juce::Justification::centredLeft);
    lastNrpnLabel.setColour (juce::Label::textColourId, juce::Colour (0xd1ffffff));
    addChildComponent (lastNrpnLabel);
    updateLastNrpnLabel();
}

void MainComponent::updateLastNrpnLabel()
{
    lastNrpnLabel.setVisible (diagnosticMode);
    refreshLastNrpnLabel();
}

void MainComponent::refreshLastNrpnLabel()
{
    if (! diagnosticMode)
    {
        lastNrpnLabel.setText ({}, juce::dontSendNotification);
        return;
    }

    const auto last = readLastReceivedNrpn();
    // A negative number means that there is no received NRPN to name, so the lookup is skipped and
    // the name stays empty.
    const auto name = last.number >= 0 ? nameForNrpn (last.number, last.value) : juce::String();

    lastNrpnLabel.setText (lastNrpnLabelText (last.number, last.value, last.channel, name), juce::dontSendNotification);
    lastNrpnLabel.setColour (juce::Label::textColourId, juce::Colour (0xd1ffffff));
}

// Tries three sources in order and takes the first name that is not empty: the parameter table,
// the description of the interface NRPN, then the effect cell. The value matters only to the
// first.
juce::String MainComponent::nameForNrpn (int nrpn, int value)
{
    if (const auto name = tableNameForNrpn (nrpn, value); name.isNotEmpty())
        return name;

    if (const auto description = describeInterfaceNrpn (nrpn); description && description->displayName.isNotEmpty())
        return description->displayName;

    return effectCellNameForNrpn (nrpn);
}
