// The pure side of the A6's SysEx answers: the Global dump's fields and log text, the frame
// test, the texts of unclassified SysEx, slot labels and the edit-buffer log line.
#include <gtest/gtest.h>

#include "midi/A6SysExResponses.h"
#include "midi/EditBufferPurposes.h"
#include "midi/SyncState.h"
#include "support/SimulatedA6.h"

using namespace orvane::test;

namespace
{
// Checks how answers from the A6 are read and put into words, with messages built in memory and no
// MIDI port. Global data is packed into a dump, read back into fields and then described as log
// text, so one table of cases covers both the reading and the wording. The other tests cover the
// byte pairs and the frame test on their own, then the texts for unclassified SysEx, slots,
// finished banks and edit buffers. Most texts are compared in full, so a change of wording in the
// log fails here.
GlobalDumpFields fieldsOf (const Bytes& message)
{
    return readGlobalDump (message.data(), static_cast<int> (message.size()));
}
} // namespace

TEST (GlobalDumpFields, FixturesWithAndWithoutTheProgramModeMark)
{
    using G = std::pair<size_t, int>;
    const auto full = GlobalData::length;

    // One Global dump and what must come of it. The numbers are the expected fields, where -1
    // means that the value is out of range or can't be read from the data.
    struct Case
    {
        const char* name;
        Bytes data;
        int mix, program, type, lastProgram, lastBank, lastMix, lastMixBank;
        const char* selectionLineWithMark;      // the third line when PROGRAM mode was asserted
        const char* selectionLineWithoutMark;
        // Whether a fourth line reports the Mix selection. It needs both the Mix and its bank: one
        // broken pair is enough to drop it.
        bool mixLine;
    };

    // The same selection, Program 5 in bank 1, gives the first text with the mark and the second
    // without it. The third appears whatever the mark says, as soon as the Program or its bank
    // can't be read.
    const auto applying = "SYNC: PROGRAM mode was explicitly selected. Applying active Program bank=1 program=005 to the editor.\n";
    const auto ignoring = "SYNC: A6 Global reports last selected Program bank=1 program=005. Ignoring this selector field because PROGRAM mode was not asserted for this request.\n";
    const auto unparsed = "SYNC: could not parse Program bank/program from A6 Global offsets 15842/15844.\n";

    // Each G is an offset and the byte put there. A selection takes two bytes, one of them zero:
    // the Program at 15842, its bank at 15844, the Mix at 15846 and its bank at 15848. Data of
    // 15845 bytes ends at offset 15844, so the Program still reads as 5 while its bank lacks the
    // second byte and gives -1.
    const Case cases[] {
        { "valid", globalDataWith (full, { G { 14, 3 }, G { 15, 16 }, G { 16, 2 }, G { 15843, 5 }, G { 15845, 1 }, G { 15847, 9 }, G { 15849, 1 } }),
          3, 16, 2, 5, 1, 9, 1, applying, ignoring, true },
        { "pairs written the other way round", globalDataWith (full, { G { 15842, 5 }, G { 15844, 1 } }),
          1, 1, 0, 5, 1, 0, 0, applying, ignoring, true },
        { "too short for the selections", globalDataWith (200, { G { 14, 4 }, G { 15, 5 }, G { 16, 1 } }),
          4, 5, 1, -1, -1, -1, -1, unparsed, unparsed, false },
        { "too short for the bank of the selection", globalDataWith (15845, { G { 15843, 5 } }),
          1, 1, 0, 5, -1, -1, -1, unparsed, unparsed, false },
        { "too short for the Bank Select type", globalDataWith (16, { G { 14, 7 }, G { 15, 8 } }),
          7, 8, -1, -1, -1, -1, -1, unparsed, unparsed, false },
        { "channels and type out of range", globalDataWith (full, { G { 14, 0 }, G { 15, 17 }, G { 16, 3 }, G { 15843, 5 }, G { 15845, 1 } }),
          -1, -1, -1, 5, 1, 0, 0, applying, ignoring, true },
        { "both bytes of a pair set", globalDataWith (full, { G { 15842, 1 }, G { 15843, 5 }, G { 15845, 1 } }),
          1, 1, 0, -1, 1, 0, 0, unparsed, unparsed, true },
        { "a pair above 127", globalDataWith (full, { G { 15843, 5 }, G { 15845, 128 } }),
          1, 1, 0, 5, -1, 0, 0, unparsed, unparsed, true },
        { "a Mix pair broken", globalDataWith (full, { G { 15843, 5 }, G { 15845, 1 }, G { 15846, 2 }, G { 15847, 2 } }),
          1, 1, 0, 5, 1, -1, 0, applying, ignoring, false },
        { "a selection in a bank beyond the Program banks", globalDataWith (full, { G { 15843, 5 }, G { 15845, 3 } }),
          1, 1, 0, 5, 3, 0, 0,
          "SYNC: A6 Global reports last selected Program bank=3 program=005. Ignoring this selector field because PROGRAM mode was not asserted for this request.\n",
          "SYNC: A6 Global reports last selected Program bank=3 program=005. Ignoring this selector field because PROGRAM mode was not asserted for this request.\n", true },
        { "no data at all", {}, -1, -1, -1, -1, -1, -1, -1, unparsed, unparsed, false },
    };

    for (const auto& c : cases)
    {
        const auto message = globalDump (c.data);
        const auto fields = fieldsOf (message);

        // The expected length goes through the same packing and unpacking as the message, instead
        // of being taken from the size of the case's data.
        EXPECT_EQ (fields.unpackedLength, static_cast<int> (a6Unpack (a6Pack (c.data)).size())) << c.name;
        EXPECT_EQ (fields.mixChannel, c.mix) << c.name;
        EXPECT_EQ (fields.programChannel, c.program) << c.name;
        EXPECT_EQ (fields.bankSelectType, c.type) << c.name;
        EXPECT_EQ (fields.lastProgram, c.lastProgram) << c.name;
        EXPECT_EQ (fields.lastProgramBank, c.lastBank) << c.name;
        EXPECT_EQ (fields.lastMix, c.lastMix) << c.name;
        EXPECT_EQ (fields.lastMixBank, c.lastMixBank) << c.name;

        for (const auto mark : { true, false })
        {
            // The settings 2, 3 and 1 are passed in, not taken from the fields, so the second line
            // reads the same for every case, even where the dump's own channels are -1.
            const auto text = describeGlobalDump (fields, static_cast<int> (message.size()), 2, 3, 1, mark);
            const auto lines = juce::StringArray::fromLines (text);
            const auto header = "SYNC: received A6 Global dump raw-bytes=" + juce::String (static_cast<int> (message.size()))
                              + " unpacked-bytes=" + juce::String (fields.unpackedLength);

            EXPECT_EQ (lines[0], header) << c.name;
            EXPECT_EQ (lines[1], "SYNC: A6 MIDI select settings program-channel=2 mix-channel=3 bank-select-type=1.") << c.name;
            // Splitting into lines drops the line breaks, so one is put back before the
            // comparison.
            EXPECT_EQ (lines[2] + "\n", mark ? c.selectionLineWithMark : c.selectionLineWithoutMark) << c.name << (mark ? " marked" : "");
            // Without a Mix line the text may have no such entry. JUCE then returns an empty
            // string for the index, which doesn't start with the phrase.
            EXPECT_EQ (lines[3].startsWith ("SYNC: A6 Global also reports last selected Mix bank="), c.mixLine) << c.name;
            EXPECT_TRUE (text.endsWith (".\n\n")) << c.name;
            // A selection applies only with the mark and only if its marked line is the applying
            // one. Bank 3 reads well but is no Program bank, so it's ignored with the mark too.
            EXPECT_EQ (globalSelectionApplies (fields, mark), mark && juce::String (c.selectionLineWithMark) == applying) << c.name;
        }
    }

    // The Mix line reads the Mix selection in three digits.
    const auto fields = fieldsOf (globalDump (globalDataWith (full, { G { 15847, 9 }, G { 15849, 1 } })));
    EXPECT_TRUE (describeGlobalDump (fields, 10, 1, 1, 0, false).contains ("SYNC: A6 Global also reports last selected Mix bank=1 mix=009.\n"));
}

TEST (GlobalDumpFields, SelectionPairsAndFrames)
{
    const Bytes data { 0, 0, 0, 7, 7, 0, 0, 128, 128, 0, 1 };

    struct Case { int offset, expected; };
    // Offset 2 holds 0 and 7 and offset 4 holds 7 and 0: both give 7. Offset 3 holds 7 twice,
    // which is ambiguous, and offset 6 reaches 128, above the range. At offset 10 the second byte
    // would lie past the end. Two zeros, at offset 0, are a valid 0.
    const Case cases[] { { 0, 0 }, { 2, 7 }, { 4, 7 }, { 3, -1 }, { 6, -1 }, { 7, -1 }, { 8, -1 }, { 9, 1 }, { 10, -1 }, { -1, -1 }, { 1000, -1 } };

    for (const auto& c : cases)
        EXPECT_EQ (readSelectionPair (data, c.offset), c.expected) << c.offset;

    // The frame: head, opcode, closing F7 and the minimum length; opcodes are not mixed up.
    const auto edit = editBufferDump (neutralProgramImage ("X"));
    // The minimum length comes from the caller, because it differs from one opcode to another.
    const auto ok = [] (const Bytes& bytes, A6SysExOpcode opcode, int minimum)
    {
        return isA6MessageOfOpcode (bytes.data(), static_cast<int> (bytes.size()), opcode, minimum);
    };

    EXPECT_TRUE (ok (edit, A6SysExOpcode::programEditBufferDump, 8));
    EXPECT_FALSE (ok (edit, A6SysExOpcode::storedProgramDump, 8));
    EXPECT_TRUE (ok ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x08, 0x01, 0xF7 }, A6SysExOpcode::globalDump, 8));
    // From here each message breaks one rule: 7 bytes where 8 are needed, 9 where 10 are needed,
    // no closing F7, and a wrong fifth byte.
    EXPECT_FALSE (ok ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x08, 0xF7 }, A6SysExOpcode::globalDump, 8));
    EXPECT_FALSE (ok ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x00, 0x00, 0x00, 0xF7 }, A6SysExOpcode::storedProgramDump, 10));
    EXPECT_FALSE (ok ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x08, 0x01, 0x00 }, A6SysExOpcode::globalDump, 8));
    EXPECT_FALSE (ok ({ 0xF0, 0x00, 0x00, 0x0E, 0x1C, 0x08, 0x01, 0xF7 }, A6SysExOpcode::globalDump, 8));
    // A null pointer is refused even though the length given with it would be enough.
    EXPECT_FALSE (isA6MessageOfOpcode (nullptr, 8, A6SysExOpcode::globalDump, 8));
    EXPECT_EQ (readGlobalDump (nullptr, 100).unpackedLength, 0);
}

TEST (SysExResponseTexts, UnclassifiedSysEx)
{
    struct Case
    {
        Bytes bytes;
        bool duringSync;
        const char* text;
    };

    // The opcode is the sixth byte, whatever it is: in the 6-byte message that is the closing F7
    // itself, and there is no sub byte to show. The response number 2 is passed each time but
    // appears only during a sync, which also adds the second line. Four bytes are too few for the
    // A6 head, so they count as foreign.
    const Case cases[] {
        { { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 }, false, "SYNC: received SysEx bytes=6 A6=no first-bytes=F0 7E 7F 06 01 F7\n" },
        { { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0xF7 }, false, "SYNC: received SysEx bytes=6 A6=yes opcode=0xF7 first-bytes=F0 00 00 0E 1D F7\n" },
        { { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0a, 0x1f, 0xF7 }, true,
          "SYNC: received SysEx bytes=8 response=2 A6=yes opcode=0x0A sub=0x1F first-bytes=F0 00 00 0E 1D 0A 1F F7\n"
          "SYNC: unclassified SysEx logged during sync; edit-buffer progress is only advanced by parsed Program edit-buffer dumps.\n" },
        { { 0xF0, 0x00, 0x00, 0x0E }, false, "SYNC: received SysEx bytes=4 A6=no first-bytes=F0 00 00 0E\n" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (describeUnclassifiedSysExText (c.bytes.data(), static_cast<int> (c.bytes.size()), c.duringSync, 2), c.text);

    // Only the first 24 bytes are shown.
    const auto dump = storedProgramDump (neutralProgramImage ("Long"), 1, 200 & 0x7F);
    const auto text = describeUnclassifiedSysExText (dump.data(), static_cast<int> (dump.size()), false, 0);
    // 200 & 0x7F is 72, or 48 hex, which shows as the eighth byte.
    EXPECT_TRUE (text.startsWith ("SYNC: received SysEx bytes=2350 A6=yes opcode=0x00 sub=0x01 first-bytes=F0 00 00 0E 1D 00 01 48 "));
    EXPECT_TRUE (text.endsWith (" ...\n"));
    // Each byte takes two digits and a space, and the last space belongs to the dots: 24 * 3 - 1 =
    // 71 characters.
    EXPECT_EQ (text.fromFirstOccurrenceOf ("first-bytes=", false, false).upToFirstOccurrenceOf (" ...", false, false).length(), 24 * 3 - 1);
}

TEST (SysExResponseTexts, SlotLabelsAndBankCompletion)
{
    EXPECT_EQ (describeSlotLabel (0, 5), "USER 005");
    EXPECT_EQ (describeSlotLabel (4, 127), "MIX (PRESET) 127");
    // A bank without a name shows its number, and the program is held within 0 to 127: 200 becomes
    // 127 here, and -3 becomes 000 below.
    EXPECT_EQ (describeSlotLabel (7, 200), "bank 7 127");
    EXPECT_EQ (describeSlotLabel (-1, -3), "bank -1 000");

    // The bank sync text speaks of the current bank and leaves out the number passed; the next two
    // name the bank.
    EXPECT_EQ (bankReceiveCompleteText (bankReceiveBankSync, 1),
               "BANK SYNC: received all 128 Program dumps for current bank. Comparing names with the loaded environment.\n\n");
    EXPECT_EQ (bankReceiveCompleteText (bankReceiveSystemSync, 2), "SYSTEM SYNC: received all 128 Program dumps for PRESET2.\n\n");
    EXPECT_EQ (bankReceiveCompleteText (bankReceiveTagHashExport, 0), "TAG HASH EXPORT: received all 128 Program dumps for USER.\n\n");
    EXPECT_EQ (bankReceiveCompleteText (bankReceiveNone, 0), "");
}

TEST (SysExResponseTexts, EditBufferLogLine)
{
    // Without a purpose only the refresh of the editor is reported. The flag just chooses the word
    // in front.
    EditBufferPurposes none;
    EXPECT_EQ (describeEditBufferReceived (none, true), "REFRESH: received Program edit buffer; queued mapped OSC/ENV/LFO/S&H UI refresh.\n");
    EXPECT_EQ (describeEditBufferReceived (none, false), "SYNC: received Program edit buffer; queued mapped OSC/ENV/LFO/S&H UI refresh.\n");
    EXPECT_FALSE (none.hasAnyPurpose());

    EditBufferPurposes all;
    // 0 is a real readback number: it counts as a purpose, and the readback is named in the text
    // below.
    all.readbackId = 0;
    all.bassReferenceCapture = all.fxMapCapture = all.filterMapCapture = true;
    all.sysExExport = { true, "/tmp/x.syx", "A6 Program" };
    EXPECT_TRUE (all.hasAnyPurpose());
    // The purposes are joined with "and" in a fixed order, not the order in which they were set.
    EXPECT_EQ (describeEditBufferReceived (all, true),
               "REFRESH: received Program edit buffer; queued Digital Effects parameter readback and bass reference capture"
               " and FX map capture and filter map capture and SysEx export.\n");

    // The request flag alone makes it a purpose, with the other export fields left at their
    // defaults.
    EditBufferPurposes exportOnly;
    exportOnly.sysExExport.requested = true;
    EXPECT_TRUE (exportOnly.hasAnyPurpose());
}
