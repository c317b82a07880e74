// The A6's MIDI ports, the external controller input and the one road of outgoing MIDI.
#include "editor/MainComponent.h"

#include "device/NrpnMessages.h"
#include "midi/MidiMessageDescription.h"
#include "midi/MidiPortRules.h"
#include "overlays/Preferences.h"

namespace
{
namespace Keys = PreferenceKeys;

constexpr const char* midiSetupAlertTitle = "A6 MIDI Setup";

bool isDevicePosition (int itemId, const juce::Array<juce::MidiDeviceInfo>& devices)
{
    return itemId >= 1 && itemId <= devices.size();
}

/** Clears a device selector and offers the named devices of a list, item id = position. */
void fillDeviceSelector (juce::ComboBox& selector, const juce::Array<juce::MidiDeviceInfo>& devices)
{
    for (int i = 0; i < devices.size(); ++i)
        if (devices.getReference (i).name.isNotEmpty())
            selector.addItem (devices.getReference (i).name, i + 1);
}
} // namespace

//==============================================================================================
void MainComponent::sendMidiToA6 (const juce::MidiMessage& message)
{
    if (a6MidiOutput == nullptr && sendMidiToHost == nullptr)
        return;

    if (monitorShown.load() && midiOutputMonitorFlag.load())
        queueDiagnosticLine (describeMidiMessage ("MIDI Output", message));

    // Never both: with a hardware output open, the host route stays silent. The host paces
    // its own route (the plug-in's processor lets out a block's worth at a time).
    if (a6MidiOutput != nullptr)
    {
        hardwareMidiOutput.push (message);
        pumpHardwareMidiOutput();
    }
    else
    {
        sendMidiToHost (message);
    }
}

void MainComponent::pumpHardwareMidiOutput()
{
    if (a6MidiOutput == nullptr)
        return;

    const auto delay = hardwareMidiOutput.pump (*a6MidiOutput);

    if (delay < 0 || hardwareMidiOutput.pumpScheduled)
        return;

    hardwareMidiOutput.pumpScheduled = true;
    runAfterDelay (delay, [safeThis = juce::Component::SafePointer<MainComponent> (this)]
    {
        if (safeThis == nullptr)
            return;

        safeThis->hardwareMidiOutput.pumpScheduled = false;
        safeThis->pumpHardwareMidiOutput();
    });
}

bool MainComponent::hasMidiOutput() const
{
    return a6MidiOutput != nullptr || sendMidiToHost != nullptr;
}

int MainComponent::nrpnSendChannel() const
{
    return NrpnMessages::chooseSendChannel (outputSendChannel.load(), lastReceivedNrpn.channel.load());
}

//==============================================================================================
void MainComponent::refreshMidiDevices()
{
    if (! directHardwareMidiAllowed)
    {
        availableMidiInputs.clear();
        availableMidiOutputs.clear();

        for (auto* selector : { &a6InputDeviceList, &a6OutputDeviceList, &controllerInputDeviceList })
            selector->clear (juce::dontSendNotification);

        appendMonitorLog ("Plugin mode: use the DAW's MIDI routing. Direct hardware MIDI scanning is disabled for this build.\n\n");
        return;
    }

    auto& backend = MidiPortBackend::getCurrent();
    availableMidiInputs = backend.getAvailableInputs();
    availableMidiOutputs = backend.getAvailableOutputs();

    for (auto* selector : { &a6InputDeviceList, &a6OutputDeviceList, &controllerInputDeviceList })
        selector->clear (juce::dontSendNotification);

    fillDeviceSelector (a6InputDeviceList, availableMidiInputs);
    fillDeviceSelector (controllerInputDeviceList, availableMidiInputs);
    fillDeviceSelector (a6OutputDeviceList, availableMidiOutputs);

    a6InputDeviceList.setSelectedId (findSavedMidiPortIndex (availableMidiInputs, Keys::a6InputIdentifier, Keys::a6InputName),
                                     juce::dontSendNotification);

    if (const auto controller = findSavedMidiPortIndex (availableMidiInputs, Keys::controllerInputIdentifier, Keys::controllerInputName);
        controller > 0)
        controllerInputDeviceList.setSelectedId (controller, juce::dontSendNotification);

    a6OutputDeviceList.setSelectedId (findSavedMidiPortIndex (availableMidiOutputs, Keys::a6OutputIdentifier, Keys::a6OutputName),
                                      juce::dontSendNotification);

    if (monitorShown.load())
    {
        // The listing takes the log's place (the standalone lists the devices a second after
        // start-up) and the view goes to its end: files found damaged are told again after it,
        // where the user sees them, or they would never learn of them.
        const auto report = MidiPortRules::buildDeviceReport (availableMidiInputs, availableMidiOutputs) + damagedFileReport;
        statusLog.setText (report, juce::dontSendNotification);
        statusLogLength = report.length();
        statusLog.moveCaretToEnd();
        trimStatusLog();
    }

    autoConnectSavedMidiPorts();

    if (! controllerAutoConnectDone && controllerMidiInput == nullptr)
    {
        controllerAutoConnectDone = true;

        if (hasSavedMidiPort (Keys::controllerInputIdentifier, Keys::controllerInputName))
        {
            if (const auto index = findSavedMidiPortIndex (availableMidiInputs, Keys::controllerInputIdentifier, Keys::controllerInputName);
                index > 0)
            {
                controllerInputDeviceList.setSelectedId (index, juce::dontSendNotification);
                appendMonitorLog ("Auto-connecting MIDI controller input...\n");
                openControllerInput();
            }
            else
            {
                appendMonitorLog ("Previously opened MIDI controller input was not found for auto-connect.\n\n");
            }
        }
    }
}

void MainComponent::autoConnectSavedMidiPorts()
{
    if (midiAutoConnectDone)
        return;

    midiAutoConnectDone = true;

    if (! hasSavedMidiPort (Keys::a6InputIdentifier, Keys::a6InputName)
        || ! hasSavedMidiPort (Keys::a6OutputIdentifier, Keys::a6OutputName))
    {
        appendMonitorLog ("No saved A6 MIDI ports. Select the MIDI input and output connected to your A6, then open both ports.\n\n");
        return;
    }

    const auto input = findSavedMidiPortIndex (availableMidiInputs, Keys::a6InputIdentifier, Keys::a6InputName);
    const auto output = findSavedMidiPortIndex (availableMidiOutputs, Keys::a6OutputIdentifier, Keys::a6OutputName);

    if (input == 0 && output == 0)
    {
        appendMonitorLog ("Previously opened A6 MIDI ports were not found for auto-connect.\n\n");
        showOkAlert (midiSetupAlertTitle,
                     "The previously opened A6 MIDI ports were not found. Select the correct MIDI input and output, then open both ports.");
        return;
    }

    appendMonitorLog ("Auto-connecting saved A6 MIDI ports...\n");

    // The input first: the Initial A6 Sync question then comes from the output's open, with
    // both ports in place.
    if (input > 0)
    {
        a6InputDeviceList.setSelectedId (input, juce::dontSendNotification);
        openA6MidiInput();
    }
    else
    {
        appendMonitorLog ("Previously opened A6 MIDI input was not found.\n");
    }

    if (output > 0)
    {
        a6OutputDeviceList.setSelectedId (output, juce::dontSendNotification);
        openA6MidiOutput();
    }
    else
    {
        appendMonitorLog ("Previously opened A6 MIDI output was not found.\n");
    }

    appendMonitorLog ("\n");

    if (input == 0 || output == 0)
        showOkAlert (midiSetupAlertTitle,
                     "One previously opened A6 MIDI port was found, but the matching input/output pair is incomplete. Check the MIDI selections.");
}

//==============================================================================================
bool MainComponent::openA6MidiInput()
{
    if (! directHardwareMidiAllowed)
    {
        appendMonitorLog ("Plugin mode: direct hardware MIDI input is disabled.\n");
        return false;
    }

    const auto itemId = a6InputDeviceList.getSelectedId();

    if (! isDevicePosition (itemId, availableMidiInputs))
    {
        appendMonitorLog ("No MIDI input selected.\n");
        return false;
    }

    if (a6MidiInput != nullptr)
    {
        a6MidiInput->stop();
        a6MidiInput.reset();
    }

    a6InputOpen = false;
    initialSyncOffered = false;
    a6ModeKnown.exchange (false);
    refreshProgramNameAndHints();

    const auto device = availableMidiInputs[itemId - 1];
    auto port = MidiPortBackend::getCurrent().openInput (device.identifier, *this);

    if (port == nullptr)
    {
        appendMonitorLog ("Could not open MIDI input: " + device.name + "\n");
        return false;
    }

    // Nothing delivers A6 messages now: the old port is gone and the new one is not started.
    resetA6NrpnAssembly();

    a6MidiInput = std::move (port);
    a6MidiInput->start();
    currentA6Input = device;
    a6InputOpen = true;

    appendMonitorLog ("Opened MIDI input: " + device.name + "\n");
    appendMonitorLog ("Move a mapped A6 control.\n\n");

    confirmChangedMidiConnection();
    return true;
}

bool MainComponent::openA6MidiOutput()
{
    if (! directHardwareMidiAllowed)
    {
        appendMonitorLog ("Plugin mode: direct hardware MIDI output is disabled.\n");
        return false;
    }

    const auto itemId = a6OutputDeviceList.getSelectedId();

    if (! isDevicePosition (itemId, availableMidiOutputs))
    {
        appendMonitorLog ("No MIDI output selected.\n");
        return false;
    }

    // What still waits for the old cable goes to it before it closes.
    hardwareMidiOutput.flush (a6MidiOutput.get());

    a6MidiOutput.reset();
    a6OutputOpen = false;
    initialSyncOffered = false;
    a6ModeKnown.exchange (false);
    refreshProgramNameAndHints();

    const auto device = availableMidiOutputs[itemId - 1];
    auto port = MidiPortBackend::getCurrent().openOutput (device.identifier);

    if (port == nullptr)
    {
        appendMonitorLog ("Could not open MIDI output: " + device.name + "\n");
        return false;
    }

    a6MidiOutput = std::move (port);
    currentA6Output = device;
    a6OutputOpen = true;

    appendMonitorLog ("Opened MIDI output: " + device.name + "\n\n");

    confirmChangedMidiConnection();
    return true;
}

bool MainComponent::openControllerInput()
{
    if (! directHardwareMidiAllowed)
    {
        appendMonitorLog ("Plugin mode: direct hardware MIDI controller input is disabled.\n");
        return false;
    }

    const auto itemId = controllerInputDeviceList.getSelectedId();

    if (! isDevicePosition (itemId, availableMidiInputs))
    {
        appendMonitorLog ("No MIDI controller input selected.\n");
        return false;
    }

    if (controllerMidiInput != nullptr)
    {
        controllerMidiInput->stop();
        controllerInputSource.store (nullptr);
        controllerMidiInput.reset();
    }

    const auto device = availableMidiInputs[itemId - 1];
    auto port = MidiPortBackend::getCurrent().openInput (device.identifier, *this);

    if (port == nullptr)
    {
        appendMonitorLog ("Could not open MIDI controller input: " + device.name + "\n");
        return false;
    }

    // The controller's decoder starts afresh; its thread is quiet until the port starts.
    resetControllerDecoding();

    clearMidiEventHistory();

    controllerMidiInput = std::move (port);
    controllerInputSource.store (controllerMidiInput->getJuceInput());
    controllerMidiInput->start();
    saveControllerInputSettings();

    appendMonitorLog ("Opened MIDI controller input: " + device.name + " on channel " + controllerChannelList.getText()
                      + " in " + controllerDecodeModeList.getText() + " mode.\n\n");
    return true;
}

void MainComponent::closeMidiPorts()
{
    for (auto* input : { a6MidiInput.get(), controllerMidiInput.get() })
        if (input != nullptr)
            input->stop();

    controllerInputSource.store (nullptr);
    a6MidiInput.reset();
    controllerMidiInput.reset();
    hardwareMidiOutput.flush (a6MidiOutput.get());
    a6MidiOutput.reset();
    a6InputOpen = false;
    a6OutputOpen = false;
}

//==============================================================================================
void MainComponent::confirmChangedMidiConnection()
{
    if (initialSyncOffered || diagnosticMode || ! (a6InputOpen && a6OutputOpen))
        return;

    const auto remembered = hasSavedMidiPort (Keys::a6InputIdentifier, Keys::a6InputName)
                         && hasSavedMidiPort (Keys::a6OutputIdentifier, Keys::a6OutputName);
    const auto changed = remembered
                      && (! matchesSavedMidiPort (currentA6Input, Keys::a6InputIdentifier, Keys::a6InputName)
                          || ! matchesSavedMidiPort (currentA6Output, Keys::a6OutputIdentifier, Keys::a6OutputName));

    initialSyncOffered = true;
    a6ModeKnown.exchange (false);
    refreshProgramNameAndHints();

    const auto message = MidiPortRules::initialSyncPromptMessage (changed,
                                                                  savedMidiPortLabel (Keys::a6InputIdentifier, Keys::a6InputName),
                                                                  currentA6Input.name,
                                                                  savedMidiPortLabel (Keys::a6OutputIdentifier, Keys::a6OutputName),
                                                                  currentA6Output.name);

    appendMonitorLog (changed ? "A6 MIDI connection changed. Initial sync is required to establish Program mode and bank state.\n"
                              : "A6 MIDI ports are ready. Initial sync is required to establish Program mode and bank state.\n");

    showAlertOverlay ("Initial A6 Sync", message, { { "INITIAL SYNC", 1 }, { "NOT NOW", 0 } },
                      [safeThis = juce::Component::SafePointer<MainComponent> (this)] (int result)
                      {
                          if (safeThis != nullptr)
                              safeThis->handleInitialSyncChoice (result);
                      });
}

void MainComponent::handleInitialSyncChoice (int result)
{
    // Either answer confirms this pair as the A6's ports.
    rememberOpenedA6Ports();

    if (result == 1)
    {
        startProgramSync();
        return;
    }

    appendMonitorLog ("Initial A6 sync deferred. A6 mode remains unknown until sync or an editor bank/program selection establishes it.\n");
    applyStoredEditorParameterValues();
}

//==============================================================================================
bool MainComponent::hasSavedMidiPort (juce::StringRef identifierKey, juce::StringRef nameKey) const
{
    if (settingsFile == nullptr)
        return false;

    return settingsFile->getValue (identifierKey).isNotEmpty() || settingsFile->getValue (nameKey).isNotEmpty();
}

int MainComponent::findSavedMidiPortIndex (const juce::Array<juce::MidiDeviceInfo>& devices,
                                           juce::StringRef identifierKey, juce::StringRef nameKey) const
{
    if (settingsFile == nullptr)
        return 0;

    return MidiPortRules::findSavedPortIndex (devices, { settingsFile->getValue (identifierKey), settingsFile->getValue (nameKey) });
}

bool MainComponent::matchesSavedMidiPort (const juce::MidiDeviceInfo& device, juce::StringRef identifierKey, juce::StringRef nameKey) const
{
    if (settingsFile == nullptr)
        return false;

    return MidiPortRules::matchesSavedPort (device, { settingsFile->getValue (identifierKey), settingsFile->getValue (nameKey) });
}

juce::String MainComponent::savedMidiPortLabel (juce::StringRef identifierKey, juce::StringRef nameKey) const
{
    if (settingsFile == nullptr)
        return "None";

    return MidiPortRules::savedPortLabel ({ settingsFile->getValue (identifierKey), settingsFile->getValue (nameKey) });
}

void MainComponent::rememberOpenedA6Ports()
{
    if (settingsFile == nullptr || ! (a6InputOpen && a6OutputOpen))
        return;

    settingsFile->setValue (Keys::a6InputIdentifier, currentA6Input.identifier);
    settingsFile->setValue (Keys::a6InputName, currentA6Input.name);
    settingsFile->setValue (Keys::a6OutputIdentifier, currentA6Output.identifier);
    settingsFile->setValue (Keys::a6OutputName, currentA6Output.name);
    saveSettingsFile();
}

void MainComponent::saveControllerInputSettings()
{
    if (settingsFile == nullptr)
        return;

    const auto itemId = controllerInputDeviceList.getSelectedId();

    if (isDevicePosition (itemId, availableMidiInputs))
    {
        const auto& device = availableMidiInputs.getReference (itemId - 1);
        settingsFile->setValue (Keys::controllerInputIdentifier, device.identifier);
        settingsFile->setValue (Keys::controllerInputName, device.name);
    }

    settingsFile->setValue (Keys::controllerListenChannel,
                            juce::jlimit (0, Preferences::Limits::maxChannel,
                                          Preferences::listIdToChannel (controllerChannelList.getSelectedId())));
    settingsFile->setValue (Keys::controllerDecodeMode,
                            juce::jlimit (1, Preferences::Limits::maxDecodeMode, controllerDecodeModeList.getSelectedId()));
    saveSettingsFile();
}
