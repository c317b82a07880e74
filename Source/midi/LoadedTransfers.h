#pragma once

#include "library/LibraryModel.h"

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

/** The pieces of the transfers of loaded Programs and Banks to the A6 that need no editor:
    rebuilding dumps for a target slot, checking a bank, labels and pacing. */
namespace LoadedTransfers
{
/** Delays of the loaded Program transfer and of the activation refresh, in milliseconds. */
constexpr int programDumpDelayMilliseconds = 220;
constexpr int activationFirstStepMilliseconds = 1800;
constexpr int activationReturnMilliseconds = 260;

/** Delays of the Bank transfer: before the first dump, between dumps, and before the
    overlay hides after success, failure or cancel. */
constexpr int bankFirstDumpDelayMilliseconds = 100;
constexpr int bankDumpIntervalMilliseconds = 900;
constexpr int bankOverlaySuccessHideMilliseconds = 1800;
constexpr int bankOverlayFailureHideMilliseconds = 2600;
constexpr int bankOverlayCancelHideMilliseconds = 1800;

/** A stored or edit-buffer Program dump rebuilt as a stored dump (opcode 00) for a bank byte
    and program, 2350 bytes; empty with a reason in error when it cannot be. error is
    emptied first. */
juce::MemoryBlock rebuildStoredProgramDump (const juce::MemoryBlock& dump, int bankByte, int program, juce::String& error);

/** The 128 dumps of a Bank transfer, each rebuilt for the target bank byte and its program;
    an empty source counts as missing. Empty, with the reason in error, unless all 128 are
    present and valid. */
std::vector<juce::MemoryBlock> buildBankTransferDumps (const std::array<juce::MemoryBlock, librarySlotsPerBank>& sources,
                                                       int targetBankByte, juce::String& error);

/** "USER (A6 bank byte 0)", "PRESET 1 (A6 bank byte 1)", "PRESET 2 (A6 bank byte 2)". */
juce::String bankTransferTargetLabel (int targetBankByte);

/** Whether a progress line is written after the sent-th of total dumps: the first, every
    sixteenth and the last. */
bool isBankTransferProgressStep (int sent, int total) noexcept;
} // namespace LoadedTransfers
