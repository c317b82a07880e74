// Wedge presets: which preset belongs to which library slot, the WEDGE PRESET selector, and
// applying a chosen preset to the editor and sending it to the A6 at the A6's pace, with the
// echoes of that transfer kept from clearing the assignment again.
#include "editor/MainComponent.h"

#include "effects/DigitalEffectNames.h"
#include "device/NrpnMessages.h"
#include "effects/DigitalEffectTable.h"
#include "effects/DigitalEffectValues.h"
#include "library/WedgePresetAssignment.h"
#include "midi/MonotonicClock.h"
#include "widgets/LcdPaletteStyling.h"

#include <type_traits>

namespace
{
constexpr int wedgeSettingsDelayMs = 80;
constexpr int wedgeStepDelayMs = 18;
constexpr int wedgeValuesPerStep = 3;
constexpr int wedgeSuccessHideMs = 650;
constexpr int wedgeFailureHideMs = 1600;

const juce::String middleDot = juce::String::fromUTF8 (" \xc2\xb7 ");

juce::String threeDigits (int number)
{
    return juce::String (number).paddedLeft ('0', 3);
}

juce::String estimateText (const EffectPreset& preset)
{
    // In floating point: the whole transfer takes well under a second.
    return "about " + juce::String (preset.estimatedTransferMs() / 1000.0, 1) + " seconds total";
}

template <typename Table>
auto* slotEntry (Table& table, int bank, int program)
{
    using Entry = std::remove_reference_t<decltype (table[0][0])>;

    if (! juce::isPositiveAndBelow (bank, libraryBankCount) || ! juce::isPositiveAndBelow (program, librarySlotsPerBank))
        return static_cast<Entry*> (nullptr);

    return &table[static_cast<size_t> (bank)][static_cast<size_t> (program)];
}

bool isWedgePresetIndex (int preset) noexcept
{
    return juce::isPositiveAndBelow (preset, wedgePresetCount);
}
} // namespace

//==============================================================================================
// Assignment

juce::var MainComponent::writeWedgePresetAssignment (int bank, int program) const
{
    if (! juce::isPositiveAndBelow (bank, libraryBankCount) || ! juce::isPositiveAndBelow (program, librarySlotsPerBank))
        return {};

    const auto preset = wedgePresetAssignments[static_cast<size_t> (bank)][static_cast<size_t> (program)];
    return makeWedgePresetAssignment (preset, wedgePresetName (preset));
}

bool MainComponent::readWedgePresetAssignment (int bank, int program, const juce::DynamicObject* slotObject)
{
    const auto preset = slotObject != nullptr ? readWedgePresetProgram (slotObject->getProperty ("wedgePreset")) : -1;

    if (auto* entry = slotEntry (wedgePresetAssignments, bank, program))
        *entry = preset;

    return isWedgePresetIndex (preset);
}

int* MainComponent::shownWedgePresetEntry()
{
    if (hostProjectSound.isShown())
        return &hostProjectSound.wedgePreset();

    return slotEntry (wedgePresetAssignments, selectedBank, getSelectedProgram());
}

const int* MainComponent::shownWedgePresetEntry() const
{
    if (hostProjectSound.isShown())
        return &hostProjectSound.wedgePreset();

    return slotEntry (wedgePresetAssignments, selectedBank, getSelectedProgram());
}

int MainComponent::wedgePresetShown() const
{
    const auto* entry = shownWedgePresetEntry();

    if (entry == nullptr || ! isWedgePresetIndex (*entry))
        return -1;

    if (hostProjectSound.isShown())
        if (const auto* preset = findEffectPreset (*entry);
            preset == nullptr || preset->algorithm != juce::jlimit (0, digitalEffectAlgorithmCount - 1, digitalEffectAlgorithm))
            return -1;

    return *entry;
}

void MainComponent::refreshWedgePresetSelector()
{
    const auto preset = wedgePresetShown();

    // The preset shown is one a host project keeps; a refresh that shows the same one is none.
    if (preset != wedgePresetLastShown)
    {
        wedgePresetLastShown = preset;
        noteProjectStateChange();
    }

    if (! isWedgePresetIndex (preset))
    {
        selectedWedgePreset = -1;
        wedgePresetSelector.setSelectedId (0, juce::dontSendNotification);
    }
    else
    {
        selectedWedgePreset = preset;
        wedgePresetSelector.setSelectedId (0, juce::dontSendNotification);
        selectComboBoxItemById (wedgePresetSelector, preset + 1);
    }

    applyDropdownPalette (wedgePresetSelector, selectedWedgePreset >= 0);
    wedgePresetSelector.repaint();
}

void MainComponent::onWedgePresetSelected()
{
    const auto id = wedgePresetSelector.getSelectedId();

    if (id < 1)
        return;

    selectedWedgePreset = isWedgePresetIndex (id - 1) ? id - 1 : -1;

    // The assignment is stored and saved before anything is sent: a transfer that fails still
    // leaves the Program knowing its preset.
    if (auto* entry = shownWedgePresetEntry())
        *entry = selectedWedgePreset;

    applyActiveDropdownPalette (wedgePresetSelector);
    wedgePresetSelector.repaint();
    saveEnvironment();

    applyWedgePreset (selectedWedgePreset);

    selectInterfaceTarget ("WEDGE PRESET", -1, selectedWedgePreset, -1, 227, wedgePresetName (selectedWedgePreset), {}, true);

    juce::MessageManager::callAsync ([self = postedMessageTarget]
    {
        if (auto* editor = self.getComponent())
            editor->refreshWedgePresetSelector();
    });
}

void MainComponent::clearWedgePresetAssignment (const juce::String& reason, bool save)
{
    auto* entry = shownWedgePresetEntry();

    if (entry == nullptr || ! isWedgePresetIndex (*entry))
    {
        refreshWedgePresetSelector();
        return;
    }

    *entry = -1;
    refreshWedgePresetSelector();

    if (save)
        saveEnvironment();

    if (diagnosticMode)
        appendMonitorLog ("Cleared current Program's Wedge preset assignment: " + reason + ".\n");
}

void MainComponent::keepWedgePresetWithShownEffect (bool effectFromDump, const juce::String& reason, bool save)
{
    const auto* entry = shownWedgePresetEntry();
    const auto* preset = entry != nullptr && isWedgePresetIndex (*entry) ? findEffectPreset (*entry) : nullptr;

    // Only the algorithm is compared: the preset's values may have been tuned on its CONFIG
    // screen, which leaves the assignment in place.
    if (preset != nullptr && preset->algorithm != juce::jlimit (0, digitalEffectAlgorithmCount - 1, digitalEffectAlgorithm))
    {
        // A dump is what the A6 holds for the slot, and it wins over the name of a preset.
        // Without one the preset is all the slot knows of its effect: it is shown, as stored
        // values are, and goes to the A6 only with the rest of the Program.
        if (effectFromDump)
        {
            clearWedgePresetAssignment (reason, false);

            // Written with the next save, not now: a dump is applied while a selection or a
            // load is under way, before the values on screen belong to the slot they are
            // stored for.
            if (save)
                requestEnvironmentSave();
        }
        else
        {
            showWedgePresetEffect (*preset);
        }
    }

    refreshWedgePresetSelector();
}

//==============================================================================================
// Applying and sending

void MainComponent::applyWedgePreset (int preset)
{
    // Abandons any transfer still running: its delayed steps find another number and stop.
    ++wedgeTransferGeneration;
    wedgeTransferPreset = nullptr;
    effectReadbackCache.clear();
    wedgeTransferNextValue = 0;
    wedgeTransferOverlay.setVisible (false);

    const auto* found = findEffectPreset (preset);

    // A preset without data changes nothing, so the chosen effects user preset still holds.
    if (found == nullptr)
    {
        appendMonitorLog ("WEDGE PRESET " + threeDigits (preset) + ": captured A6 settings have not been embedded yet; nothing was sent.\n");
        return;
    }

    showWedgePresetEffect (*found);

    if (hasMidiOutput())
        startWedgePresetTransfer (*found);
    else
        appendMonitorLog ("WEDGE PRESET " + threeDigits (preset) + " " + found->name
                          + " applied to the editor; MIDI output is not open, so nothing was sent to the A6.\n");
}

void MainComponent::showWedgePresetEffect (const EffectPreset& preset)
{
    setDigitalEffectAlgorithm (preset.algorithm, false, true);

    for (const auto& pair : preset.values)
        applyInterfaceValue (pair.nrpn, juce::jlimit (0, 4095, pair.value), false);

    // The effects no longer come from the user preset that was chosen before.
    selectedEffectsUserPreset = -1;
    refreshEffectsRouting();
    repaint();
}

void MainComponent::startWedgePresetTransfer (const EffectPreset& preset)
{
    const auto transfer = ++wedgeTransferGeneration;
    wedgeTransferPreset = &preset;
    wedgeTransferNextValue = 0;
    wedgeTransferStartMs = MonotonicClock::nowMilliseconds();

    const auto units = static_cast<double> (preset.values.size() + 2);

    wedgeTransferOverlay.setTitle ("Sending Wedge " + threeDigits (preset.number));
    wedgeTransferOverlay.setCancelEnabled (false);
    wedgeTransferOverlay.resized();
    wedgeTransferOverlay.setProgress (0.0, "Selecting " + effectDisplayName (preset.algorithm) + middleDot + estimateText (preset));
    wedgeTransferOverlay.setBounds (getLocalBounds());
    wedgeTransferOverlay.setVisible (true);
    wedgeTransferOverlay.toFront (false);

    const auto algorithmValue = algorithmIndexToRaw (juce::jlimit (0, 28, preset.algorithm));
    effectReadbackCache.expect (preset, algorithmValue, MonotonicClock::nowMilliseconds());
    sendInterfaceNrpn ("WEDGE PRESET DIGITAL EFFECT", NrpnMessages::digitalEffectAlgorithmNrpn, algorithmValue, false, {}, {});

    wedgeTransferOverlay.setProgress (1.0 / units, "A6 effect selected; sending settings...");

    runAfterDelay (wedgeSettingsDelayMs, [self = postedMessageTarget, transfer]
    {
        if (auto* editor = self.getComponent())
            editor->sendWedgePresetSettingsStep (transfer);
    });
}

void MainComponent::sendWedgePresetSettingsStep (int transfer)
{
    if (transfer != wedgeTransferGeneration || wedgeTransferPreset == nullptr)
        return;

    if (! hasMidiOutput())
    {
        finishWedgePresetTransfer (transfer, false, "MIDI output closed before the preset finished.");
        return;
    }

    const auto& preset = *wedgeTransferPreset;
    const auto total = static_cast<int> (preset.values.size());

    for (int i = 0; i < wedgeValuesPerStep && wedgeTransferNextValue < total; ++i)
    {
        const auto& pair = preset.values[static_cast<size_t> (wedgeTransferNextValue)];
        sendInterfaceNrpn ("WEDGE PRESET " + juce::String (preset.name), pair.nrpn, pair.value, false, {}, {});
        ++wedgeTransferNextValue;
    }

    const auto sent = wedgeTransferNextValue;
    const auto fraction = static_cast<double> (sent + 1) / static_cast<double> (total + 2);
    wedgeTransferOverlay.setProgress (fraction, "Sending setting " + juce::String (sent) + " of " + juce::String (total) + middleDot
                                                    + estimateText (preset));

    if (sent < total)
    {
        runAfterDelay (wedgeStepDelayMs, [self = postedMessageTarget, transfer]
        {
            if (auto* editor = self.getComponent())
                editor->sendWedgePresetSettingsStep (transfer);
        });
        return;
    }

    wedgeTransferOverlay.setProgress (fraction, "Settings sent; opening the A6 Digital Effects CONFIG screen...");
    runAfterDelay (wedgeStepDelayMs, [self = postedMessageTarget, transfer]
    {
        if (auto* editor = self.getComponent())
            editor->selectA6EffectsConfigScreen (transfer);
    });
}

void MainComponent::selectA6EffectsConfigScreen (int transfer)
{
    if (transfer != wedgeTransferGeneration || wedgeTransferPreset == nullptr)
        return;

    if (! hasMidiOutput())
    {
        finishWedgePresetTransfer (transfer, false, "MIDI output closed before the Digital Effects CONFIG screen selection.");
        return;
    }

    static constexpr juce::uint8 configScreen[] { 0xf0, 0x00, 0x00, 0x0e, 0x1d, 0x0e, 0x1c, 0x00, 0x00, 0x00, 0x01, 0xf7 };
    sendMidiToA6 (juce::MidiMessage (configScreen, static_cast<int> (sizeof (configScreen))));

    if (diagnosticMode)
        appendMonitorLog ("WEDGE PRESET: selected A6 Digital Effects CONFIG screen via MIDI-edit SysEx F0 00 00 0E 1D 0E 1C 00 00 00 01 F7\n");

    finishWedgePresetTransfer (transfer, true, {});
}

void MainComponent::finishWedgePresetTransfer (int transfer, bool success, const juce::String& message)
{
    if (transfer != wedgeTransferGeneration)
        return;

    const juce::String name = wedgeTransferPreset != nullptr ? juce::String (wedgeTransferPreset->name) : juce::String ("Wedge preset");
    const auto elapsed = juce::jmax<juce::int64> (0, MonotonicClock::nowMilliseconds() - wedgeTransferStartMs);

    if (success)
        wedgeTransferOverlay.setProgress (1.0, name + " sent to A6 in " + juce::String (elapsed) + " ms.");
    else
        wedgeTransferOverlay.setProgress (0.0, message);

    wedgeTransferOverlay.repaint();

    // The A6 may still echo the last values after the final message.
    effectReadbackCache.extendWindows (MonotonicClock::nowMilliseconds());
    wedgeTransferPreset = nullptr;
    wedgeTransferNextValue = 0;

    appendMonitorLog (success ? "WEDGE PRESET: " + name + " transfer complete in " + juce::String (elapsed) + " ms.\n"
                              : "WEDGE PRESET: " + message + "\n");

    runAfterDelay (success ? wedgeSuccessHideMs : wedgeFailureHideMs, [self = postedMessageTarget, transfer]
    {
        if (auto* editor = self.getComponent(); editor != nullptr && transfer == editor->wedgeTransferGeneration)
            editor->wedgeTransferOverlay.setVisible (false);
    });
}

bool MainComponent::isEffectReadbackEcho (int nrpn, int value) const
{
    return effectReadbackCache.isExpectedEcho (nrpn, value, MonotonicClock::nowMilliseconds());
}
