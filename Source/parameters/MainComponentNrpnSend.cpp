// NRPN sending: the values of parameters and interface controls on their way to the A6,
// the record of recent sends that recognises the A6's echo, the settled second sends and the
// reports to the plug-in host.
#include "editor/MainComponent.h"

#include "device/NrpnMessages.h"
#include "midi/MonotonicClock.h"
#include "widgets/UserInputScope.h"

namespace
{
// Shared by the control and interface send paths, so both log the same line when no output is
// open.
constexpr const char* noOutputLine = "No MIDI output is open. Open the A6 MIDI output first.\n";

// Zero-based slot of an effect value in digitalEffectSendGenerations. Call it only after
// isDigitalEffectValueNrpn() has accepted the number, since a lower one would give a negative
// index.
int digitalEffectIndex (int nrpn) noexcept
{
    return nrpn - NrpnMessages::firstDigitalEffectValueNrpn;
}

bool isDigitalEffectValueNrpn (int nrpn) noexcept
{
    return nrpn >= NrpnMessages::firstDigitalEffectValueNrpn && nrpn <= NrpnMessages::lastDigitalEffectValueNrpn;
}

// The deadline is on the monotonic clock, so it may only be compared with that clock's time, as
// isInterfaceNrpnEcho() does.
juce::int64 echoDeadlineFromNow() noexcept
{
    return MonotonicClock::nowMilliseconds() + NrpnMessages::echoWindowMilliseconds;
}
} // namespace

// Sends the messages in the order makeNrpnMessages() gives them. It neither checks for an open
// output nor limits the value, so callers do both beforehand.
void MainComponent::sendNrpnMessages (int channel, int nrpn, int value)
{
    for (const auto& message : NrpnMessages::makeNrpnMessages (channel, nrpn, value))
        sendMidiToA6 (message);

    // The monitor text is built only when the monitor is shown and its output option is on, so an
    // ordinary send does not pay for it.
    if (monitorShown.load() && midiOutputMonitorFlag.load())
        queueDiagnosticLine (NrpnMessages::describeOutgoingNrpn (channel, nrpn, value));
}

// Sends a table parameter within the raw range of its row. Apart from the noise/ext case below, it
// does not report to the host; that is left to reportParameterToHost().
void MainComponent::sendControlNrpn (const A6ParameterInfo& info, int rawValue)
{
    // A row with a negative number has nothing to send to, so it is logged and dropped even when
    // an output is open.
    if (info.nrpn < 0)
    {
        appendMonitorLog (juce::String (info.name) + " is present for layout testing but is not wired to an A6 NRPN yet.\n");
        return;
    }

    if (! hasMidiOutput())
    {
        appendMonitorLog (noOutputLine);
        return;
    }

    // This one control stands for three on/off switches on the A6. It leaves here before the
    // bookkeeping below because each of its three sends does its own in sendInterfaceNrpn().
    if (juce::StringRef (info.id) == juce::StringRef ("postfilter.noiseext"))
    {
        sendPostFilterSources (rawValue);
        return;
    }

    const auto value = juce::jlimit (static_cast<int> (info.rawMin), static_cast<int> (info.rawMax), rawValue);
    const auto channel = nrpnSendChannel();
    sendNrpnMessages (channel, info.nrpn, value);

    // The limited value is recorded, not the requested one, so the record matches what went out.
    lastSentNrpn.store (info.nrpn);
    lastSentNrpnValue.store (value);

    // Envelope sends keep the number and a deadline of their own but no value, unlike the
    // interface record, which also holds the value.
    if (NrpnMessages::isEnvelopeParameterId (info.id))
    {
        lastSentEnvelopeNrpn.store (info.nrpn);
        envelopeEchoDeadline.store (echoDeadlineFromNow());
    }

    if (diagnosticMode)
        appendMonitorLog ("Sent NRPN to A6: ch=" + juce::String (channel) + " parameter=" + juce::String (info.nrpn)
                          + " name=\"" + juce::String (info.name) + "\" value=" + juce::String (value) + " "
                          + NrpnMessages::controllerBytesText (info.nrpn, value) + "\n");
}

// The order matters: the surface, the macro and morph tools and the host are updated first and the
// output is checked afterwards, so an edit still takes effect in the editor and the host when no
// MIDI output is open.
void MainComponent::sendInterfaceNrpn (const juce::String& actionText, int nrpn, int value, bool selectDetails,
                                       const juce::String& valueText, const juce::String& hostTargetId)
{
    // Two 7-bit data bytes hold at most 127 * 128 + 127 = 16383.
    value = juce::jlimit (0, 16383, value);

    // During a wedge transfer, effect values neither clear the preset assignment nor get a settled
    // repeat.
    const auto wedgeTransfer = wedgeTransferPreset != nullptr;

    // Outside a transfer, a new algorithm or a value in this number range means the effect no
    // longer matches the assigned wedge preset.
    if (! wedgeTransfer
        && (nrpn == NrpnMessages::digitalEffectAlgorithmNrpn
            || (nrpn >= NrpnMessages::firstWedgeRelevantNrpn && nrpn <= NrpnMessages::lastDigitalEffectValueNrpn)))
        clearWedgePresetAssignment ("digital-effect value sent");

    if (selectDetails)
        selectInterfaceTarget (actionText, nrpn, value, 0, 16383, valueText, hostTargetId, true);

    syncMacroKnobsWithInterfaceNrpn (nrpn, value);
    syncMorphSlotsWithInterfaceNrpn (nrpn, value);

    // An explicit target id wins over the one made from the number, and a negative number without
    // an id reports nothing. The host value stops at 4095: a value of 5000 is reported as 4095
    // while the A6 still gets 5000.
    if (hostTargetId.isNotEmpty())
        reportEditToHost (hostTargetId, juce::jmin (value, 4095));
    else if (nrpn >= 0)
        reportEditToHost (makeInterfaceTargetId (nrpn), juce::jmin (value, 4095));

    if (! hasMidiOutput())
    {
        appendMonitorLog (noOutputLine);
        return;
    }

    const auto channel = nrpnSendChannel();

    if (nrpn == NrpnMessages::digitalEffectAlgorithmNrpn)
    {
        // A new algorithm gives every cell a new meaning: no older cell value may follow it.
        for (auto& generation : digitalEffectSendGenerations)
            ++generation;

        sendNrpnMessages (channel, nrpn, value);
    }
    else
    {
        sendNrpnMessages (channel, nrpn, value);

        if (isDigitalEffectValueNrpn (nrpn) && ! wedgeTransfer)
        {
            const auto index = digitalEffectIndex (nrpn);
            // Each send of a cell takes a new generation, and its repeat runs only if that is
            // still the latest. Three quick sends numbered 5, 6 and 7 leave the counter at 7, so
            // the repeats of 5 and 6 drop out and only the last value is repeated.
            const auto generation = ++digitalEffectSendGenerations[static_cast<size_t> (index)];

            // The repeat must not come before the effect has settled, so not on a bare JUCE timer
            // (which can fire a timer-thread cycle early).
            runAfterDelay (NrpnMessages::digitalEffectSettleMilliseconds,
                           [safeThis = juce::Component::SafePointer<MainComponent> (this), nrpn, value, index, generation]
                           {
                               // The editor can be deleted during the delay; the SafePointer is
                               // then null and the repeat is dropped.
                               if (safeThis != nullptr)
                                   safeThis->resendSettledDigitalEffectNrpn (nrpn, value, index, generation);
                           });
        }
    }

    lastSentNrpn.store (nrpn);
    lastSentNrpnValue.store (value);

    // Only a real parameter number can come back as an echo, so a negative one leaves the earlier
    // echo record alone.
    if (nrpn >= 0)
    {
        lastSentInterfaceNrpn.store (nrpn);
        lastSentInterfaceValue.store (value);
        interfaceEchoDeadline.store (echoDeadlineFromNow());
    }

    showFxMapLastEdit (actionText, nrpn, value);

    if (diagnosticMode)
        appendMonitorLog ("Sent interface NRPN to A6: ch=" + juce::String (channel) + " action=\"" + actionText
                          + "\" parameter=" + juce::String (nrpn) + " value=" + juce::String (value) + " "
                          + NrpnMessages::controllerBytesText (nrpn, value) + "\n");
}

// Repeats an effect value once it has settled. It calls sendNrpnMessages() directly because
// sendInterfaceNrpn() would report to the host again and schedule another repeat after this one,
// without end.
void MainComponent::resendSettledDigitalEffectNrpn (int nrpn, int value, int index, int generation)
{
    if (index < 0 || index >= static_cast<int> (digitalEffectSendGenerations.size()))
        return;

    // All of this can have changed during the delay: a newer value or algorithm raised the
    // generation, a wedge transfer began, or the output was closed.
    if (digitalEffectSendGenerations[static_cast<size_t> (index)].load() != generation
        || wedgeTransferPreset != nullptr || ! hasMidiOutput())
        return;

    sendNrpnMessages (nrpnSendChannel(), nrpn, value);

    lastSentNrpn.store (nrpn);
    lastSentNrpnValue.store (value);
    lastSentInterfaceNrpn.store (nrpn);
    lastSentInterfaceValue.store (value);
    // The echo window starts again, so the A6's answer to the repeat is recognised as well as the
    // answer to the first send.
    interfaceEchoDeadline.store (echoDeadlineFromNow());

    if (diagnosticMode)
        appendMonitorLog ("Re-sent settled Digital Effects NRPN: parameter=" + juce::String (nrpn) + " value=" + juce::String (value) + "\n");
}

// Sends all three switches, the ones that are off included, so a source that was on before is
// turned off. The sends do not select details, which leaves the selection where it is.
void MainComponent::sendPostFilterSources (int rawValue)
{
    // Bits 0, 1 and 2 stand for oscillator 1 sine, oscillator 2 sine and ring mod. A switch value
    // of 5 (binary 101) sends 1, 0 and 1.
    const auto switches = NrpnMessages::postFilterSourceSwitches (rawValue);

    sendInterfaceNrpn ("PRE-FILTER SOURCE OSC 1 SINE", NrpnMessages::postFilterOsc1SineNrpn, switches & 1, false, {},
                       "postfilter.source.osc1sine");
    sendInterfaceNrpn ("PRE-FILTER SOURCE OSC 2 SINE", NrpnMessages::postFilterOsc2SineNrpn, (switches >> 1) & 1, false, {},
                       "postfilter.source.osc2sine");
    sendInterfaceNrpn ("PRE-FILTER SOURCE RING MOD", NrpnMessages::postFilterRingModNrpn, (switches >> 2) & 1, false, {},
                       "postfilter.source.ringmod");
}

// Plans a second send of an oscillator tuning value; other parameters are ignored. One generation
// counter serves both oscillators, so a later tuning edit on either one cancels the pending
// repeat.
void MainComponent::scheduleOscTuningResend (const A6ParameterInfo& info, int rawValue)
{
    if (! NrpnMessages::isOscTuningParameterId (info.id))
        return;

    const auto generation = ++oscTuningResendGeneration;

    runAfterDelay (NrpnMessages::oscTuningResendMilliseconds,
                   [safeThis = juce::Component::SafePointer<MainComponent> (this), id = juce::String (info.id), rawValue, generation]
                   {
                       if (safeThis != nullptr)
                           safeThis->resendOscTuningValue (id, rawValue, generation);
                   });
}

// The repeat goes through sendControlNrpn(), which schedules nothing, so each edit leads to one
// repeat at most.
void MainComponent::resendOscTuningValue (const juce::String& parameterId, int rawValue, int generation)
{
    // Any tuning send of either oscillator since then supersedes this one.
    if (oscTuningResendGeneration.load() != generation)
        return;

    // The value goes again only while the parameter's control still holds it.
    if (const auto* control = findParameterControl (parameterId); control != nullptr && control->getRawValue() == rawValue)
        sendControlNrpn (control->getInfo(), rawValue);
}

// A change that the host itself is applying is not reported back, which would otherwise loop
// between host and editor.
void MainComponent::reportParameterToHost (const A6ParameterInfo& info, int rawValue)
{
    if (applyingHostParameterChange || notifyHostParameterChange == nullptr || juce::String (info.id).isEmpty())
        return;

    notifyHostParameterChange (info.id, juce::jlimit (static_cast<int> (info.rawMin), static_cast<int> (info.rawMax), rawValue));
}

void MainComponent::reportTargetToHost (const juce::String& targetId, int value, int minimum, int maximum)
{
    if (applyingHostParameterChange || notifyHostParameterChange == nullptr || targetId.isEmpty())
        return;

    // The upper limit is raised to the minimum when the two are reversed, because jlimit needs
    // ordered limits: 10 and 4 become 10 and 10.
    notifyHostParameterChange (targetId, juce::jlimit (minimum, juce::jmax (minimum, maximum), value));
}

// Reports an edit together with its touch gesture. The gesture's start goes out before the value,
// so the host sees the value inside the gesture.
void MainComponent::reportEditToHost (const juce::String& targetId, int value)
{
    if (applyingHostParameterChange || notifyHostParameterChange == nullptr || targetId.isEmpty())
        return;

    if (notifyHostGesture != nullptr)
    {
        const auto pressed = isSurfacePressUnderWay();

        // Only a press on the surface or a user step, such as a wheel turn, can open a gesture; a
        // value changed by code alone is reported without one. noteValue() decides whether this
        // value starts a new gesture.
        if ((pressed || UserInputScope::isStepBeingHandled())
            && hostEditGestures.noteValue (targetId, juce::Time::getMillisecondCounterHiRes(), pressed))
            notifyHostGesture (targetId, true);
    }

    notifyHostParameterChange (targetId, value);
}

void MainComponent::endHostGestures (const juce::StringArray& targetIds)
{
    if (notifyHostGesture == nullptr)
        return;

    for (const auto& targetId : targetIds)
        notifyHostGesture (targetId, false);
}

// Ends gestures in two ways: those held by a press when the press is over, and those made of steps
// once the steps have paused.
void MainComponent::endHostGesturesDueNow()
{
    if (! hostEditGestures.hasOpenGestures())
        return;

    // A release that never reached the surface (its widget went while the button was down, or
    // the window closed under the mouse) still ends what the press held: no button is down.
    if (! isShowing() || juce::Desktop::getInstance().getNumDraggingMouseSources() == 0)
        surfacePressListener.pressed = false;

    if (! isSurfacePressUnderWay())
        endHostGestures (hostEditGestures.pressEnded());

    // A step that moved nothing (the wheel turned on at a control's end) keeps the touch.
    hostEditGestures.noteStep (UserInputScope::lastStepStartedAt());
    // This follows noteStep() so that the latest step counts before the pause is measured.
    endHostGestures (hostEditGestures.takeEndedByPause (juce::Time::getMillisecondCounterHiRes()));
}

// Number, value and time must all match the latest interface send. After sending 100, an incoming
// 101 for the same number is a real change on the A6 and not an echo, even within the window.
bool MainComponent::isInterfaceNrpnEcho (int nrpn, int value) const
{
    return nrpn == lastSentInterfaceNrpn.load() && value == lastSentInterfaceValue.load()
        && NrpnMessages::echoWindowCovers (interfaceEchoDeadline.load(), MonotonicClock::nowMilliseconds());
}

// Steps the last received NRPN value up or down by one and sends it. A direction of zero counts as
// up, and the result is true on every path, including those that send nothing.
bool MainComponent::sendDiagnosticNrpnNudge (int direction)
{
    const auto diagnosticLog = [this] (const juce::String& line)
    {
        if (diagnosticMode)
            appendMonitorLog (line);
    };

    const auto last = readLastReceivedNrpn();
    const auto nrpn = last.number;
    const auto value = last.value;

    if (nrpn < 0 || value < 0)
    {
        diagnosticLog ("Diagnostic NRPN nudge skipped: no last NRPN value is available.\n");
        return true;
    }

    if (! hasMidiOutput())
    {
        appendMonitorLog ("No MIDI output is open. Open the A6 MIDI output before using diagnostic NRPN nudges.\n");
        return true;
    }

    // At a limit the step is cut back to the same value: 0 stepped down gives -1, limited to 0.
    // The comparison below then stops without sending.
    const auto nudged = juce::jlimit (0, 16383, direction >= 0 ? value + 1 : value - 1);

    if (nudged == value)
    {
        diagnosticLog ("Diagnostic NRPN nudge stopped at raw boundary: parameter=" + juce::String (nrpn)
                       + " value=" + juce::String (value) + "\n");
        return true;
    }

    const auto channel = nrpnSendChannel();
    sendNrpnMessages (channel, nrpn, nudged);

    // The next nudge steps on from the value just sent.
    storeLastReceivedNrpn (nrpn, nudged, channel, last.matched);
    lastSentNrpn.store (nrpn);
    lastSentNrpnValue.store (nudged);
    refreshLastNrpnLabel();

    diagnosticLog ("Diagnostic NRPN nudge sent: ch=" + juce::String (channel) + " parameter=" + juce::String (nrpn)
                   + " value=" + juce::String (nudged) + " " + NrpnMessages::controllerBytesText (nrpn, nudged) + "\n");
    return true;
}
