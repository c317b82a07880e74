// Transfers of loaded Programs and Banks to the A6: the offers after a document is loaded, the
// loaded Program sent to the selected USER slot and reloaded there, and the paced Bank transfer
// under its progress overlay. Every step runs on the message thread; a delayed step does nothing
// once the editor is gone and re-checks the output before it sends.
#include "editor/MainComponent.h"

#include "midi/A6SysExResponses.h"
#include "midi/LoadedTransfers.h"
#include "midi/MonotonicClock.h"
#include "midi/SelectionLink.h"

namespace
{
constexpr const char* transferProgramTitle = "Transfer Loaded Program";
constexpr const char* transferBankTitle = "Transfer Loaded Bank";

using SafeEditor = juce::Component::SafePointer<MainComponent>;

juce::MidiMessage sysExMessage (const juce::MemoryBlock& bytes)
{
    return juce::MidiMessage (bytes.getData(), static_cast<int> (bytes.getSize()));
}

juce::MidiMessage programChange (int channel, int program)
{
    return juce::MidiMessage (0xC0 | (juce::jlimit (1, 16, channel) - 1), program & 0x7F);
}
} // namespace

//==============================================================================================
// A loaded Program

void MainComponent::sendLoadedProgramDump()
{
    if (! hasMidiOutput())
    {
        appendMonitorLog ("No MIDI output is open. Open the A6 MIDI output before sending the loaded Program dump.\n");
        return;
    }

    if (loadedProgramDump.getSize() < 2)
    {
        appendMonitorLog ("No loaded Program SysEx dump is available to send to the A6.\n");
        return;
    }

    if (selectedBank != 0)
    {
        const juce::String text ("Select the USER bank before sending a loaded Program SysEx dump. The A6 can receive stored Program "
                                 "dumps into USER locations; this transfer uses the currently selected USER Program number.");
        appendMonitorLog (text + "\n");
        showOkAlert (transferProgramTitle, text);
        return;
    }

    const auto program = getSelectedProgram();
    juce::String error;
    const auto rebuilt = LoadedTransfers::rebuildStoredProgramDump (loadedProgramDump, 0, program, error);

    if (rebuilt.isEmpty())
    {
        appendMonitorLog ("Loaded Program SysEx dump was not sent: " + error + "\n");
        showOkAlert (transferProgramTitle, error);
        return;
    }

    const auto channel = juce::jlimit (1, 16, a6GlobalState.programChannel.load());

    queuedHardwareSelection.clear();
    expectSelectionEcho (0, program);
    sendModeSelect (false);
    sendBankSelect (channel, 0);
    sendMidiToA6 (programChange (channel, program));
    appendMonitorLog ("Selected A6 USER " + threeDigitProgram (program) + " before sending loaded Program SysEx dump.\n");

    runAfterDelay (LoadedTransfers::programDumpDelayMilliseconds, [safeThis = SafeEditor (this), rebuilt, channel, program]
    {
        if (safeThis == nullptr)
            return;

        if (! safeThis->hasMidiOutput())
        {
            safeThis->appendMonitorLog ("Loaded Program SysEx dump was not sent because the MIDI output was closed.\n");
            return;
        }

        if (static_cast<int> (rebuilt.getSize()) != A6SysExSizes::storedProgramDumpLength)
        {
            safeThis->appendMonitorLog ("Loaded Program SysEx dump was not sent because the rebuilt transfer message is invalid.\n");
            return;
        }

        safeThis->sendMidiToA6 (sysExMessage (rebuilt));
        safeThis->loadedProgramDump = rebuilt;
        safeThis->storeProgramSysex (0, program, rebuilt);
        safeThis->scheduleActivationRefresh (channel, 0, program, true, "loaded Program");
        safeThis->appendMonitorLog ("Sent loaded Program SysEx dump to A6 USER " + threeDigitProgram (program) + ": "
                                    + juce::String (A6SysExSizes::storedProgramDumpLength)
                                    + " bytes, opcode 00, bank 0. A delayed Program Change refresh will reload the transferred slot on the A6.\n");
    });
}

void MainComponent::scheduleActivationRefresh (int channel, int bank, int program, bool checkSelection, const juce::String& label)
{
    const auto targetBank = juce::jlimit (0, lastProgramBank, bank);
    const auto target = clampLibraryProgram (program);

    runAfterDelay (LoadedTransfers::activationFirstStepMilliseconds,
                   [safeThis = SafeEditor (this), channel, targetBank, target, checkSelection, label]
    {
        if (safeThis == nullptr)
            return;

        auto& editor = *safeThis;

        if (! editor.hasMidiOutput())
        {
            editor.appendMonitorLog ("Skipped " + label + " activation refresh because the MIDI output was closed.\n");
            return;
        }

        if (checkSelection && (editor.selectedBank != targetBank || editor.getSelectedProgram() != target))
        {
            editor.appendMonitorLog ("Skipped " + label + " activation refresh because the editor selection changed after transfer.\n");
            return;
        }

        // The A6 reloads a slot only when it is selected anew: select the neighbour briefly.
        const auto other = SelectionLink::activationNeighbour (target);

        editor.queuedHardwareSelection.clear();
        editor.activationRefreshEcho.arm (targetBank, other, target,
                                          MonotonicClock::nowMilliseconds() + SelectionLink::activationEchoMilliseconds);
        editor.sendModeSelect (false);
        editor.sendBankSelect (channel, targetBank);
        editor.sendMidiToA6 (programChange (channel, other));

        editor.runAfterDelay (LoadedTransfers::activationReturnMilliseconds, [safeThis, channel, targetBank, target, other, label]
        {
            if (safeThis == nullptr)
                return;

            auto& later = *safeThis;

            if (! later.hasMidiOutput())
            {
                later.activationRefreshEcho.clear();
                later.appendMonitorLog (label + " activation refresh could not return to the target slot because the MIDI output was closed.\n");
                return;
            }

            later.queuedHardwareSelection.clear();
            later.sendModeSelect (false);
            later.sendBankSelect (channel, targetBank);
            later.sendMidiToA6 (programChange (channel, target));
            later.selectionEcho.clear();
            later.appendMonitorLog ("Activated " + label + " on A6 " + later.describeSlot (targetBank, target) + " by briefly selecting "
                                    + later.describeSlot (targetBank, other) + " and returning to the transferred slot.\n");
        });
    });
}

void MainComponent::offerLoadedProgram (const juce::String& kind, const juce::String& message, const juce::String& buttonText)
{
    const SafeEditor safeThis (this);

    if (kind != "Program" || loadedProgramDump.isEmpty())
    {
        showAlertOverlay ("Transfer Loaded " + kind, message, { { buttonText, 1 }, { "NOT NOW", 0 } }, [safeThis, kind] (int result)
        {
            if (safeThis == nullptr)
                return;

            if (result == 1)
                safeThis->transferEditorValuesToA6();
            else
                safeThis->appendMonitorLog ("Loaded " + kind + " transfer to A6 skipped.\n");
        });
        return;
    }

    showAlertOverlay (transferProgramTitle,
                      message + "\n\nThis Program file includes a raw A6 Program SysEx dump. You can send that dump to the currently "
                                "selected USER slot, or send the editor's current parameter values.",
                      { { "SEND TO USER SLOT", 1 }, { "SEND EDITOR VALUES", 2 }, { "NOT NOW", 0 } }, [safeThis] (int result)
    {
        if (safeThis == nullptr)
            return;

        if (result == 1)
            safeThis->sendLoadedProgramDump();
        else if (result == 2)
            safeThis->transferEditorValuesToA6();
        else
            safeThis->appendMonitorLog ("Loaded Program transfer to A6 skipped.\n");
    });
}

//==============================================================================================
// A loaded Bank

void MainComponent::offerLoadedBank (const juce::File& file, const juce::var& document)
{
    showAlertOverlay ("Load Bank", "Bank File Loaded.  Would you like to load this bank locally for editing?",
                      { { "LOAD", 1 }, { "CANCEL", 0 } },
                      [safeThis = SafeEditor (this), file, document] (int result)
    {
        if (safeThis == nullptr)
            return;

        if (result == 1)
        {
            BankLoadResult loaded;
            safeThis->loadBankFile (loaded, file, document);
        }
        else
        {
            safeThis->appendMonitorLog ("Bank file load cancelled: " + file.getFullPathName() + "\n");
        }
    });
}

void MainComponent::offerLoadedBankTransfer (int sourceBank)
{
    showAlertOverlay (transferBankTitle,
                      "Bank File Loaded.  Would you like to transfer this bank to the Andromeda?  (Loading may take a couple of minutes).",
                      { { "USER", 1 }, { "PRESET 1", 2 }, { "PRESET 2", 3 }, { "CANCEL", 0 } },
                      [safeThis = SafeEditor (this), sourceBank] (int result)
    {
        if (safeThis == nullptr)
            return;

        if (result >= 1 && result <= 3)
            safeThis->transferLoadedBank (sourceBank, result - 1, LoadedTransfers::bankTransferTargetLabel (result - 1));
        else
            safeThis->appendMonitorLog ("Loaded Bank transfer to A6 skipped.\n");
    });
}

std::vector<juce::MemoryBlock> MainComponent::validateLoadedBankForTransfer (int sourceBank, int targetBankByte, juce::String& error)
{
    std::array<juce::MemoryBlock, librarySlotsPerBank> sources;

    if (sourceBank >= 0 && sourceBank <= lastProgramBank)
        for (int program = 0; program < librarySlotsPerBank; ++program)
            readProgramSysexCache (sourceBank, program, sources[static_cast<size_t> (program)]);

    return LoadedTransfers::buildBankTransferDumps (sources, targetBankByte, error);
}

void MainComponent::transferLoadedBank (int sourceBank, int targetBankByte, const juce::String& targetLabel)
{
    if (! hasMidiOutput())
    {
        appendMonitorLog ("No MIDI output is open. Open the A6 MIDI output before transferring a loaded Bank.\n");
        return;
    }

    juce::String error;
    auto dumps = validateLoadedBankForTransfer (sourceBank, targetBankByte, error);

    // A refused bank leaves a transfer already running alone.
    if (dumps.empty())
    {
        appendMonitorLog ("Loaded Bank transfer to A6 cancelled: " + error + "\n");
        showOkAlert (transferBankTitle, error);
        return;
    }

    const auto id = ++bankTransferGeneration;
    const auto shared = std::make_shared<const std::vector<juce::MemoryBlock>> (std::move (dumps));
    const auto channel = juce::jlimit (1, 16, a6GlobalState.programChannel.load());
    const auto program = getSelectedProgram();

    // Each stored dump names its own bank and program: no selection goes before them.
    sendModeSelect (false);

    bankTransferOverlay.setTitle ("Sending Bank to A6");
    bankTransferOverlay.setCancelEnabled (true);
    bankTransferOverlay.setProgress (0.0, "Preparing 128 Program dumps for " + targetLabel + "...");
    bankTransferOverlay.setBounds (0, 0, getWidth(), getHeight());
    bankTransferOverlay.setVisible (true);
    bankTransferOverlay.toFront (false);

    if (bankTransferOverlay.isShowing())
        bankTransferOverlay.grabKeyboardFocus();

    appendMonitorLog ("Starting loaded Bank transfer to A6 " + targetLabel
                      + ": 128 Program dumps. Keep A6 SysEx receive enabled; transfer will take about two minutes.\n");

    runAfterDelay (LoadedTransfers::bankFirstDumpDelayMilliseconds,
                   [safeThis = SafeEditor (this), shared, id, targetBankByte, program, channel, targetLabel]
    {
        if (safeThis != nullptr)
            safeThis->sendNextTransferStep (shared, 0, id, targetBankByte, program, channel, targetLabel);
    });
}

void MainComponent::sendNextTransferStep (TransferDumps dumps, int index, int id, int targetBankByte, int program, int channel,
                                          const juce::String& label)
{
    if (dumps == nullptr || id != bankTransferGeneration.load())
        return;

    if (! hasMidiOutput())
    {
        appendMonitorLog ("Loaded Bank transfer to A6 stopped because the MIDI output was closed.\n");
        finishBankTransfer (id, false, "Transfer stopped: the MIDI output was closed.");
        return;
    }

    const auto total = static_cast<int> (dumps->size());

    if (index < 0 || index >= total)
        return;

    const auto& dump = (*dumps)[static_cast<size_t> (index)];

    if (dump.isEmpty())
    {
        appendMonitorLog ("Loaded Bank transfer to A6 stopped because a Program dump was empty.\n");
        finishBankTransfer (id, false, "Transfer stopped: a Program dump was empty.");
        return;
    }

    sendMidiToA6 (sysExMessage (dump));
    const auto sent = index + 1;
    showBankTransferProgress (id, sent, total, label);

    if (LoadedTransfers::isBankTransferProgressStep (sent, total))
        appendMonitorLog ("Loaded Bank transfer to A6 " + label + ": sent " + juce::String (sent) + "/" + juce::String (total)
                          + " Program dumps.\n");

    if (sent < total)
    {
        runAfterDelay (LoadedTransfers::bankDumpIntervalMilliseconds,
                       [safeThis = SafeEditor (this), dumps, sent, id, targetBankByte, program, channel, label]
        {
            if (safeThis != nullptr)
                safeThis->sendNextTransferStep (dumps, sent, id, targetBankByte, program, channel, label);
        });
        return;
    }

    appendMonitorLog ("Loaded Bank transfer to A6 " + label + " complete.\n");
    scheduleActivationRefresh (channel, targetBankByte, program, false, "loaded Bank");
    finishBankTransfer (id, true, "Bank transfer complete: sent " + juce::String (sent) + " of " + juce::String (total) + " Programs.");
}

void MainComponent::showBankTransferProgress (int id, int sent, int total, const juce::String& label)
{
    if (id != bankTransferGeneration.load() || ! bankTransferOverlay.isVisible())
        return;

    bankTransferOverlay.setProgress (total > 0 ? static_cast<double> (sent) / static_cast<double> (total) : 0.0,
                                     "Sending Program " + juce::String (sent) + " of " + juce::String (total) + " to " + label + "...");
}

void MainComponent::finishBankTransfer (int id, bool success, const juce::String& text)
{
    if (id != bankTransferGeneration.load())
        return;

    bankTransferOverlay.setCancelEnabled (false);
    bankTransferOverlay.setProgress (success ? 1.0 : 0.0, text);
    hideBankTransferOverlayLater (id, success ? LoadedTransfers::bankOverlaySuccessHideMilliseconds
                                              : LoadedTransfers::bankOverlayFailureHideMilliseconds);
}

void MainComponent::cancelBankTransfer()
{
    if (! bankTransferOverlay.isVisible())
        return;

    const auto id = ++bankTransferGeneration;
    bankTransferOverlay.setCancelEnabled (false);
    bankTransferOverlay.setProgress (0.0, "Bank transfer cancelled.");
    appendMonitorLog ("Loaded Bank transfer to A6 cancelled by user.\n");
    hideBankTransferOverlayLater (id, LoadedTransfers::bankOverlayCancelHideMilliseconds);
}

void MainComponent::hideBankTransferOverlayLater (int id, int delayMilliseconds)
{
    runAfterDelay (delayMilliseconds, [safeThis = SafeEditor (this), id]
    {
        if (safeThis != nullptr && safeThis->bankTransferGeneration.load() == id)
            safeThis->bankTransferOverlay.setVisible (false);
    });
}
