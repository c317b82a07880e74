// Reading the digital effect's values back from the A6: after an algorithm change the A6 loads
// the effect with settings of its own, which the editor fetches from the Program edit buffer,
// shows in the grid, stores with the slot and records in check files.
#include "editor/MainComponent.h"

#include "device/A6SysEx.h"
#include "effects/DigitalEffectReadback.h"
#include "effects/DigitalEffectScales.h"
#include "tools/AssignableTargetId.h"

namespace
{
constexpr int successHideMs = 220;
constexpr int failureHideMs = 1500;

int currentAlgorithmOf (int algorithm) noexcept
{
    return juce::jlimit (0, 28, algorithm);
}
} // namespace

//==============================================================================================
void MainComponent::scheduleDigitalEffectsReadback (int algorithm)
{
    const auto readback = ++effectReadbackGeneration;
    showEffectReadbackProgress (algorithm, readback);

    runAfterDelay (effectReadbackStartDelayMs, [self = postedMessageTarget, algorithm, readback]
    {
        if (auto* editor = self.getComponent())
            editor->startDigitalEffectsReadback (algorithm, readback, 0);
    });
}

void MainComponent::showEffectReadbackProgress (int algorithm, int readback)
{
    if (readback != effectReadbackGeneration.load())
        return;

    const auto* name = algorithmName (algorithm);
    effectReadbackOverlay.setTitle ("Getting Effect Data");
    effectReadbackOverlay.setProgress (0.12, "Waiting for the A6 to load " + juce::String (name != nullptr ? name : "Digital Effect") + "...");

    // A readback that takes over from another (the host steps through the algorithms) finds
    // the overlay up already: it says what is awaited now, and the editor beneath is neither
    // laid out nor painted again for it.
    if (effectReadbackOverlay.isVisible())
        return;

    effectReadbackOverlay.setBounds (getLocalBounds());
    effectReadbackOverlay.setVisible (true);
    effectReadbackOverlay.toFront (false);

    if (effectReadbackOverlay.isShowing())
        effectReadbackOverlay.grabKeyboardFocus();
}

void MainComponent::startDigitalEffectsReadback (int algorithm, int readback, int attempt)
{
    if (readback != effectReadbackGeneration.load())
        return;

    // The algorithm was replaced before the start (a Wedge preset, a value from the A6): the
    // readback is dropped, and with no newer one its overlay must not stay over the editor. A
    // newer pick on its way takes the overlay over as it stands.
    if (algorithm != currentAlgorithmOf (digitalEffectAlgorithm))
    {
        if (! algorithmPickAwaitsReadback)
            abandonEffectReadbackProgress (readback);

        return;
    }

    const auto showStep = [this, readback] (double fraction, const juce::String& text)
    {
        if (effectReadbackOverlay.isVisible() && readback == effectReadbackGeneration.load())
            effectReadbackOverlay.setProgress (fraction, text);
    };

    if (editBufferRequestPending.load())
    {
        if (attempt < effectReadbackMaxWaits)
        {
            showStep (0.28, "Waiting for another A6 data request to finish...");
            runAfterDelay (effectReadbackWaitMs, [self = postedMessageTarget, algorithm, readback, attempt]
            {
                if (auto* editor = self.getComponent())
                    editor->startDigitalEffectsReadback (algorithm, readback, attempt + 1);
            });
            return;
        }

        appendMonitorLog ("Digital Effects readback was skipped because another A6 Program read is still active.\n");
        finishEffectReadbackProgress (readback, false, "Could not read the effect because another A6 data request is still active.");
        return;
    }

    if (! hasMidiOutput())
    {
        appendMonitorLog ("Digital Effects readback could not start because no A6 MIDI output is open.\n");
        finishEffectReadbackProgress (readback, false, "No A6 MIDI output is open. Effect values were not loaded.");
        return;
    }

    showStep (0.52, "Requesting the current parameter values from the A6...");
    effectReadbackRequested.store (readback);
    requestProgramEditBuffer ("to read the selected Digital Effects parameters", algorithm);

    runAfterDelay (effectReadbackTimeoutMs, [self = postedMessageTarget, algorithm, readback]
    {
        if (auto* editor = self.getComponent())
            editor->onDigitalEffectsReadbackTimeout (algorithm, readback);
    });
}

void MainComponent::onDigitalEffectsReadbackTimeout (int algorithm, int readback)
{
    auto expected = algorithm;

    if (! editBufferReadbackId.compare_exchange_strong (expected, -1))
    {
        // The answer took the id and finishes the readback itself. Another request that took
        // it would leave the readback without an end: it ends here as timed out.
        if (effectReadbackAnswered.load() == readback || readback != effectReadbackGeneration.load())
            return;
    }
    else
    {
        editBufferRequestPending.exchange (false);
    }

    if (readback != effectReadbackGeneration.load())
        return;

    appendMonitorLog ("Digital Effects readback timed out waiting for the A6 Program edit buffer.\n");
    finishEffectReadbackProgress (readback, false, "Timed out waiting for effect data from the A6.");
}

void MainComponent::finishEffectReadbackProgress (int readbackNumber, bool success, const juce::String& text)
{
    if (readbackNumber != effectReadbackGeneration.load() || ! effectReadbackOverlay.isVisible())
        return;

    // Without values nothing was loaded, not a part of them: the overlay says why, with no bar.
    if (success)
        effectReadbackOverlay.setProgress (1.0, text);
    else
        effectReadbackOverlay.setFailure (text);

    runAfterDelay (success ? successHideMs : failureHideMs, [self = postedMessageTarget, readbackNumber]
    {
        if (auto* editor = self.getComponent())
            editor->abandonEffectReadbackProgress (readbackNumber);
    });
}

void MainComponent::abandonEffectReadbackProgress (int readback)
{
    if (readback != effectReadbackGeneration.load())
        return;

    effectReadbackOverlay.setVisible (false);

    if (isShowing())
        grabKeyboardFocus();
}

//==============================================================================================
bool MainComponent::applyDigitalEffectsReadback (const DecodedProgram& program, int readbackId, const juce::MemoryBlock& dump)
{
    const auto algorithm = readbackId;

    if (algorithm != currentAlgorithmOf (digitalEffectAlgorithm))
    {
        appendMonitorLog ("Ignored an older Digital Effects readback after the effect selection changed.\n");
        return false;
    }

    const auto reported = decodedEffectAlgorithm (program);

    if (reported != algorithm)
    {
        appendMonitorLog ("Digital Effects readback was not applied: expected algorithm " + juce::String (algorithm)
                          + ", but the A6 Program dump reported " + juce::String (reported) + ".\n");
        return false;
    }

    int count = 0;

    for (const auto& entry : program.interfaceValues)
    {
        if (entry.kind == 1)
        {
            if (applyStoredDigitalEffectParameters (algorithm, entry.byteIndex, entry.value))
                ++count;
        }
        else if (entry.nrpn >= 3604 && entry.nrpn <= 3638)
        {
            if (applyInterfaceValue (entry.nrpn, juce::jlimit (0, 4095, static_cast<int> (entry.value)), false))
                ++count;
        }
    }

    refreshEffectsRouting();
    storeEditorParametersInSlot (selectedBank, getSelectedProgram());
    saveEnvironment();

    appendMonitorLog ("Read " + juce::String (count) + " visible Digital Effects controls from the A6 for "
                      + juce::String (algorithmName (currentAlgorithmOf (digitalEffectAlgorithm))) + ".\n");
    appendMonitorLog (writeDigitalEffectReadbackCheck (program, dump));
    return true;
}

bool MainComponent::applyStoredDigitalEffectParameters (int algorithm, int index, int storedByte)
{
    const auto mapping = digitalEffectMappingAt (algorithm, index);

    if (! mapping.has_value() || ! juce::isPositiveAndBelow (mapping->column, 6) || ! juce::isPositiveAndBelow (mapping->row, 6))
        return false;

    const juce::String label (mapping->label);
    const auto raw = storedEffectByteToGridRaw (algorithm, label, mapping->nrpn, storedByte);

    if (! raw.has_value())
    {
        if (diagnosticMode)
            appendMonitorLog ("PROGRAM DIGITAL EFFECT: skipped unsupported stored parameter " + label + " (effect " + juce::String (algorithm)
                              + ", NRPN " + juce::String (mapping->nrpn) + ", curve family '"
                              + effectScaleIdFor (algorithm, label, mapping->nrpn) + "').\n");
        return false;
    }

    const auto column = mapping->column;
    const auto row = mapping->row;
    applyDigitalEffectCellRaw (column, row, *raw);

    // Two decays the A6 shows with more precision than the scale's text has.
    std::optional<double> seconds;

    if (algorithm == 6 && label.equalsIgnoreCase ("DECAY"))
        seconds = capturedLargePlateDecaySeconds (storedByte);
    else if (algorithm == 8 && mapping->nrpn == 3621 && label.equalsIgnoreCase ("DECAY"))
        seconds = capturedHallDecaySeconds (storedByte);

    if (seconds.has_value())
        digitalEffectValueBoxes[static_cast<size_t> (column)][static_cast<size_t> (row)].setText (juce::String (*seconds, 3) + "s",
                                                                                               juce::dontSendNotification);

    reportDigitalEffectCellToHost (column, row, *raw);
    syncMorphSlotsWithInterfaceNrpn (mapping->nrpn, *raw);
    return true;
}

juce::String MainComponent::writeDigitalEffectReadbackCheck (const DecodedProgram& program, const juce::MemoryBlock& dump)
{
    ReadbackCheck check;
    check.algorithm = currentAlgorithmOf (digitalEffectAlgorithm);
    check.bankName = selectedBankDefaultName();
    check.bankNumber = selectedBank;
    check.program = getSelectedProgram();
    check.patchName = programNameLabel.getText().trim();
    check.time = juce::Time::getCurrentTime();
    check.rawDump = dump;

    const auto image = unpackProgramDump (static_cast<const juce::uint8*> (dump.getData()), static_cast<int> (dump.getSize()));
    check.unpackedImage = juce::MemoryBlock (image.data(), image.size());

    const auto a = check.algorithm;

    for (int column = 0; column < 6; ++column)
    {
        for (int row = 0; row < 6; ++row)
        {
            const auto cell = describeDigitalEffectCell (column, row);

            if (! cell.has_value())
                continue;

            ReadbackCheckRecord record;
            record.screen = digitalEffectColumnTitle (column);
            record.row = row;
            record.column = column;
            record.parameter = cell->label;
            record.nrpn = cell->nrpn;
            record.curveFamily = effectScaleIdFor (a, cell->label, cell->nrpn);
            record.editorRaw = cell->currentRaw;
            record.editorDisplay = digitalEffectValueBoxes[static_cast<size_t> (column)][static_cast<size_t> (row)].getText().trim();

            for (const auto& entry : program.interfaceValues)
            {
                if (entry.kind == 1)
                {
                    const auto mapping = digitalEffectMappingAt (a, entry.byteIndex);

                    if (! mapping.has_value() || mapping->column != column || mapping->row != row)
                        continue;

                    record.sourceKind = "stored-byte";
                    record.storedSlot = entry.byteIndex;
                    record.sourceValue = entry.value;
                    record.expandedRaw = storedEffectByteToGridRaw (a, cell->label, cell->nrpn, entry.value).value_or (-1);
                    break;
                }

                if (entry.nrpn == cell->nrpn)
                {
                    record.sourceKind = "raw-4095";
                    record.sourceValue = entry.value;
                    record.expandedRaw = entry.value;
                    break;
                }
            }

            check.records.push_back (record);
        }
    }

    return writeReadbackCheckFiles (readbackCheckDocumentsFolder(), check);
}
