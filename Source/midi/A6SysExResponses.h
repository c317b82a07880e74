#pragma once

#include "device/A6SysEx.h"

#include <juce_audio_basics/juce_audio_basics.h>

/** The pure side of the A6's SysEx answers: frame tests, the Global dump's fields and the
    log texts. Nothing here keeps state, so every function is safe on the MIDI thread. */

/** True when the message begins F0 00 00 0E 1D opcode, ends with F7 and has at least
    minimumLength bytes (and never fewer than 8). */
bool isA6MessageOfOpcode (const juce::uint8* bytes, int length, A6SysExOpcode opcode, int minimumLength) noexcept;

/** The request for the A6's Program edit buffer: F0 00 00 0E 1D 03 10 F7. */
juce::MidiMessage programEditBufferRequestMessage();

/** Offsets of the Global dump's fields in its unpacked data. */
namespace GlobalDumpOffsets
{
constexpr int mixChannel = 14;
constexpr int programChannel = 15;
constexpr int bankSelectType = 16;
constexpr int lastProgram = 15842;
constexpr int lastProgramBank = 15844;
constexpr int lastMix = 15846;
constexpr int lastMixBank = 15848;
} // namespace GlobalDumpOffsets

/** What a Global dump says; -1 for every field it does not hold or holds out of range. */
struct GlobalDumpFields
{
    int unpackedLength = 0;
    int mixChannel = -1;        ///< 1..16
    int programChannel = -1;    ///< 1..16
    int bankSelectType = -1;    ///< 0..2
    int lastProgram = -1;       ///< 0..127
    int lastProgramBank = -1;   ///< 0..127
    int lastMix = -1;
    int lastMixBank = -1;
};

/** A selection field stored as two bytes: valid only when one byte is 0 and the other
    0..127, which is then the value (two zeros give 0). -1 for any other pair and for data
    too short to hold both bytes. */
int readSelectionPair (const ByteVector& data, int offset) noexcept;

/** Unpacks everything between the opcode (byte 5) and the last byte and reads the fields
    that are there. The frame is not checked; a message of 7 bytes or fewer gives no data. */
GlobalDumpFields readGlobalDump (const juce::uint8* bytes, int length);

/** True when the Global dump's last Program selection may move the editor: a PROGRAM-mode
    select asked for it, and the selection is valid and names a Program bank (0..2). */
bool globalSelectionApplies (const GlobalDumpFields& fields, bool programModeAsserted) noexcept;

/** The log text of a Global dump: what arrived, the channels and type now held, what happens
    to the last selection; ends with an empty line. */
juce::String describeGlobalDump (const GlobalDumpFields& fields, int messageLength, int heldProgramChannel,
                                 int heldMixChannel, int heldBankSelectType, bool programModeAsserted);

/** The log text of a SysEx message that no handler took; with duringSync it names the sync's
    edit-buffer count and adds a second line. */
juce::String describeUnclassifiedSysExText (const juce::uint8* bytes, int length, bool duringSync, int syncEditBufferCount);

/** A program number as three digits with leading zeros, the number limited to 0..127. */
juce::String threeDigitProgram (int program);

/** "USER 005": the bank's fixed name ("bank " + number outside 0..4), a space and the
    program limited to 0..127 as three digits. */
juce::String describeSlotLabel (int bank, int program);

/** The line queued when a bank receive has all 128 Programs, by job kind. */
juce::String bankReceiveCompleteText (int job, int bank);
