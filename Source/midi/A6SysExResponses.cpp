/*
 * Recognises and reads A6 SysEx answers, builds the edit-buffer request and words the log lines
 * about them. A Global dump goes through readGlobalDump into a set of fields;
 * globalSelectionApplies decides from these whether the selection counts, and describeGlobalDump
 * asks the same function so that its text follows that decision. The functions keep no state: what
 * the caller already holds, such as channels and the sync mode, comes in as arguments.
 */
#include "midi/A6SysExResponses.h"

#include "library/FactoryNames.h"
#include "midi/SyncState.h"

#include <iterator>

namespace
{
constexpr juce::uint8 a6Head[] { 0xF0, 0x00, 0x00, 0x0E, 0x1D };
// Packed data starts after the five head bytes and the opcode at index 5.
constexpr int firstPackedByte = 6;
constexpr int unclassifiedShownBytes = 24;

juce::String hexByte (int value)
{
    // The mask keeps the two table indices within 0 to 15. For 0x1D the high half gives "1" and
    // the low half, 13, gives "D".
    static const char* digits = "0123456789ABCDEF";
    const auto byte = value & 0xFF;
    return juce::String::charToString (digits[byte >> 4]) + juce::String::charToString (digits[byte & 0x0F]);
}

bool beginsWithA6Head (const juce::uint8* bytes, int length) noexcept
{
    if (bytes == nullptr || length < static_cast<int> (std::size (a6Head)))
        return false;

    for (size_t i = 0; i < std::size (a6Head); ++i)
        if (bytes[i] != a6Head[i])
            return false;

    return true;
}

/** A byte field before the selection pairs: its value when present and within the range. */
int readByteField (const ByteVector& data, int offset, int minimum, int maximum) noexcept
{
    // A missing field and a value out of range both give -1, so a short dump needs no separate
    // handling by the caller.
    if (offset < 0 || static_cast<size_t> (offset) >= data.size())
        return -1;

    const int value = data[static_cast<size_t> (offset)];
    return value >= minimum && value <= maximum ? value : -1;
}
} // namespace

bool isA6MessageOfOpcode (const juce::uint8* bytes, int length, A6SysExOpcode opcode, int minimumLength) noexcept
{
    // The opcode byte is read last, after the header and length tests have passed.
    return isA6SysEx (bytes, length) && length >= minimumLength && bytes[5] == static_cast<juce::uint8> (opcode);
}

juce::MidiMessage programEditBufferRequestMessage()
{
    static constexpr juce::uint8 request[] { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x03, 0x10, 0xF7 };
    return juce::MidiMessage (request, static_cast<int> (std::size (request)));
}

int readSelectionPair (const ByteVector& data, int offset) noexcept
{
    // Both bytes of the pair must be present, hence the 2 added to the offset.
    if (offset < 0 || data.size() < static_cast<size_t> (offset) + 2)
        return -1;

    const int first = data[static_cast<size_t> (offset)];
    const int second = data[static_cast<size_t> (offset) + 1];

    // The value may sit in either byte as long as the other is zero: 0,5 and 5,0 both read as 5,
    // and 0,0 reads as 0. A pair such as 3,4 is ambiguous and gives -1, as does 0,200.
    if (first == 0 && second <= 127)
        return second;

    if (second == 0 && first <= 127)
        return first;

    return -1;
}

GlobalDumpFields readGlobalDump (const juce::uint8* bytes, int length)
{
    GlobalDumpFields fields;

    // Between the opcode and the closing F7; a shorter message carries nothing.
    if (bytes == nullptr || length <= firstPackedByte + 1)
        return fields;

    // The six leading bytes and the closing F7 are left out, so a message of 20 bytes passes 13
    // packed bytes on.
    const auto data = unpackSevenBit (bytes + firstPackedByte, length - firstPackedByte - 1);
    fields.unpackedLength = static_cast<int> (data.size());
    fields.mixChannel = readByteField (data, GlobalDumpOffsets::mixChannel, 1, 16);
    fields.programChannel = readByteField (data, GlobalDumpOffsets::programChannel, 1, 16);
    fields.bankSelectType = readByteField (data, GlobalDumpOffsets::bankSelectType, 0, 2);
    fields.lastProgram = readSelectionPair (data, GlobalDumpOffsets::lastProgram);
    fields.lastProgramBank = readSelectionPair (data, GlobalDumpOffsets::lastProgramBank);
    fields.lastMix = readSelectionPair (data, GlobalDumpOffsets::lastMix);
    fields.lastMixBank = readSelectionPair (data, GlobalDumpOffsets::lastMixBank);
    return fields;
}

bool globalSelectionApplies (const GlobalDumpFields& fields, bool programModeAsserted) noexcept
{
    // readSelectionPair accepts values up to 127, so the bank needs its own upper limit of 2 here.
    return programModeAsserted && fields.lastProgram >= 0 && fields.lastProgramBank >= 0 && fields.lastProgramBank <= 2;
}

juce::String describeGlobalDump (const GlobalDumpFields& fields, int messageLength, int heldProgramChannel,
                                 int heldMixChannel, int heldBankSelectType, bool programModeAsserted)
{
    juce::String text;
    // The channels and the bank-select type logged here are the held values passed in, which need
    // not equal those in the fields.
    text << "SYNC: received A6 Global dump raw-bytes=" << messageLength << " unpacked-bytes=" << fields.unpackedLength << "\n"
         << "SYNC: A6 MIDI select settings program-channel=" << heldProgramChannel << " mix-channel=" << heldMixChannel
         << " bank-select-type=" << heldBankSelectType << ".\n";

    // Unreadable selections must be dealt with first, since the later branches print both numbers.
    if (fields.lastProgram < 0 || fields.lastProgramBank < 0)
        text << "SYNC: could not parse Program bank/program from A6 Global offsets 15842/15844.\n";
    else if (globalSelectionApplies (fields, programModeAsserted))
        text << "SYNC: PROGRAM mode was explicitly selected. Applying active Program bank=" << fields.lastProgramBank
             << " program=" << threeDigitProgram (fields.lastProgram) << " to the editor.\n";
    else
        text << "SYNC: A6 Global reports last selected Program bank=" << fields.lastProgramBank
             << " program=" << threeDigitProgram (fields.lastProgram)
             << ". Ignoring this selector field because PROGRAM mode was not asserted for this request.\n";

    if (fields.lastMix >= 0 && fields.lastMixBank >= 0)
        text << "SYNC: A6 Global also reports last selected Mix bank=" << fields.lastMixBank
             << " mix=" << threeDigitProgram (fields.lastMix) << ".\n";

    return text + "\n";
}

juce::String describeUnclassifiedSysExText (const juce::uint8* bytes, int length, bool duringSync, int syncEditBufferCount)
{
    // A null pointer counts as an empty message. With length 0 none of the reads below touches the
    // bytes.
    if (bytes == nullptr)
        length = 0;

    juce::String text;
    text << "SYNC: received SysEx bytes=" << length;

    if (duringSync)
        text << " response=" << syncEditBufferCount;

    if (length >= 6 && beginsWithA6Head (bytes, length))
    {
        text << " A6=yes";

        if (length > 5)
            text << " opcode=0x" << hexByte (bytes[5]);
        // The byte after the opcode is shown from seven bytes on; a message of six ends with its
        // opcode.
        if (length > 6)
            text << " sub=0x" << hexByte (bytes[6]);
    }
    else
    {
        text << " A6=no";
    }

    text << " first-bytes=";

    // A message of 30 bytes shows its first 24 followed by " ...", while one of exactly 24 is
    // shown whole without the dots.
    for (int i = 0; i < juce::jmin (length, unclassifiedShownBytes); ++i)
        text << (i > 0 ? " " : "") << hexByte (bytes[i]);

    if (length > unclassifiedShownBytes)
        text << " ...";

    text << "\n";

    if (duringSync)
        text << "SYNC: unclassified SysEx logged during sync; edit-buffer progress is only advanced by parsed Program edit-buffer dumps.\n";

    return text;
}

juce::String threeDigitProgram (int program)
{
    // Numbers are clamped before padding: 5 gives "005", 200 gives "127" and -1 gives "000".
    return juce::String (juce::jlimit (0, 127, program)).paddedLeft ('0', 3);
}

juce::String describeSlotLabel (int bank, int program)
{
    // The range test guards the table lookup. A bank outside it is named by number, so bank 9 with
    // program 4 would read "bank 9 004" if the table has no such entry.
    const auto bankName = bank >= 0 && bank < libraryBankCount ? juce::String (factoryBankIds[static_cast<size_t> (bank)])
                                                               : "bank " + juce::String (bank);
    return bankName + " " + threeDigitProgram (program);
}

juce::String bankReceiveCompleteText (int job, int bank)
{
    // The bank's word is its slot label up to the first space, such as "USER".
    const auto bankWord = describeSlotLabel (bank, 0).upToFirstOccurrenceOf (" ", false, false);

    // A job without a text of its own yields an empty string.
    switch (job)
    {
        case bankReceiveTagHashExport:
            return "TAG HASH EXPORT: received all 128 Program dumps for " + bankWord + ".\n\n";
        case bankReceiveSystemSync:
            return "SYSTEM SYNC: received all 128 Program dumps for " + bankWord + ".\n\n";
        case bankReceiveBankSync:
            return "BANK SYNC: received all 128 Program dumps for current bank. Comparing names with the loaded environment.\n\n";
        default:
            return {};
    }
}
