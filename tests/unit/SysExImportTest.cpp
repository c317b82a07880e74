/*
 * Checks how SysEx bytes become library documents. Simulated stored and edit-buffer dumps go
 * through validation or analysis, the result is written as a document, and its properties are read
 * back by key. The small helpers turn blocks, property order and Base64 text into values that can
 * be compared directly. Both kinds of document are written with the same source file and import
 * time, and their digests are expected under the same key names.
 */
#include <gtest/gtest.h>

#include "library/DocumentJson.h"
#include "library/SysExImport.h"
#include "support/ScopedTimeZone.h"
#include "support/SimulatedA6.h"

using namespace orvane::test;

namespace
{
juce::MemoryBlock block (const Bytes& bytes)
{
    return { bytes.data(), bytes.size() };
}

// Joins the property names in the order the object holds them, so a comparison also catches keys
// that moved. A value that is not an object gives an empty string.
juce::String keysOf (const juce::var& value)
{
    juce::StringArray keys;

    if (auto* object = value.getDynamicObject())
        for (const auto& property : object->getProperties())
            keys.add (property.name.toString());

    return keys.joinIntoString (" ");
}

// The result of the decoding is not checked here; text that fails to decode shows up as a block
// that differs from the expected dump.
juce::MemoryBlock fromBase64 (const juce::var& text)
{
    juce::MemoryOutputStream out;
    juce::Base64::convertFromBase64 (out, text.toString());
    return out.getMemoryBlock();
}

const juce::File source ("/library/Incoming/My Bank.syx");
// JUCE counts months from zero, so the 3 is April, as in the expected "2024-04-01".
const juce::Time importedAt (2024, 3, 1, 9, 5, 7, 25, true);
// These keys close both a Program document and a bank slot, in this order.
const juce::String digestKeys ("programPayloadSha256 nameNeutralPayloadSha256 packedPayloadSha256 rawSysExSha256");
} // namespace

TEST (SysExImport, ProgramDocumentsKeepTheDumpAsFoundAndNameTheA6sOwnSlotOnlyForStoredDumps)
{
    const ScopedTimeZone zone ("UTC0");
    // The blanks around the name are deliberate: the document must show "Warm Pad". The
    // edit-buffer dump has an empty name and must get "Imported Program".
    const auto stored = storedProgramDump (neutralProgramImage ("  Warm Pad "), 2, 5);
    const auto editBuffer = editBufferDump (neutralProgramImage (""));

    // The second element holds the keys expected only for that kind of dump. It ends with a blank
    // when filled, so the joined key list below stays correctly spaced in both cases.
    for (const auto& [dump, keys, dumpType, name] :
         { std::tuple { stored, "bankNumber program ", "stored-program", "Warm Pad" },
           std::tuple { editBuffer, "", "program-edit-buffer", "Imported Program" } })
    {
        ImportedProgram program;
        juce::String error;
        // Stops the test on failure, since everything below reads the program filled in here.
        ASSERT_TRUE (validateProgramDumpForImport (block (dump), program, error)) << error;

        const auto document = writeImportedProgramDocument (program, source, importedAt);

        EXPECT_EQ (keysOf (document), "schema type extension name normalizedName source importedAt originalSysexFile originalSysexPath "
                                      "a6ProgramDumpOpcode dumpType mappedParameterCount tags notes " + juce::String (keys)
                                          + "rawByteLength sysexBase64 " + digestKeys);
        EXPECT_EQ (document["name"].toString(), name);
        EXPECT_EQ (document["source"].toString(), "orvane-sysex-import");
        EXPECT_EQ (document["importedAt"].toString(), "2024-04-01T09:05:07.025Z");
        EXPECT_EQ (document["originalSysexFile"].toString(), "My Bank.syx");
        EXPECT_EQ (document["originalSysexPath"].toString(), source.getFullPathName());
        EXPECT_EQ (document["dumpType"].toString(), dumpType);
        // The opcode is expected to be the sixth byte of the dump itself, not a value derived from
        // its type.
        EXPECT_EQ (static_cast<int> (document["a6ProgramDumpOpcode"]), dump[5]);
        EXPECT_EQ (static_cast<int> (document["rawByteLength"]), static_cast<int> (dump.size()));
        EXPECT_GT (static_cast<int> (document["mappedParameterCount"]), 0);
        // The Base64 text must give back the whole message byte for byte.
        EXPECT_EQ (fromBase64 (document["sysexBase64"]), block (dump));
    }

    ImportedProgram storedProgram;
    juce::String error;
    // The result is not checked again, because the loop above has already required the same dump
    // to validate.
    validateProgramDumpForImport (block (stored), storedProgram, error);
    EXPECT_EQ (static_cast<int> (writeImportedProgramDocument (storedProgram, source, importedAt)["bankNumber"]), 2);
    EXPECT_EQ (static_cast<int> (writeImportedProgramDocument (storedProgram, source, importedAt)["program"]), 5);
}

// Uses 130 messages, two more than a bank has places, so that position and program byte can be
// told apart and the upper limit is reached.
TEST (SysExImport, BankDocumentSlotsFollowTheFileAndTheirIndexStaysWithinTheBank)
{
    const ScopedTimeZone zone ("UTC0");
    std::vector<Bytes> messages;

    // An edit-buffer dump first, then stored dumps up to position 129.
    messages.push_back (editBufferDump (neutralProgramImage ("First")));

    // The program byte is (i * 7) % 128, which differs from the position in the slots checked
    // below: message 2 carries 14. Message 3 is an edit-buffer dump in the middle of the stored
    // ones.
    for (int i = 1; i < 130; ++i)
        messages.push_back (i == 3 ? editBufferDump (neutralProgramImage ("Third"))
                                   : storedProgramDump (neutralProgramImage ("P" + juce::String (i)), 1, (i * 7) % 128));

    juce::MemoryBlock bytes;

    for (const auto& message : messages)
        bytes.append (message.data(), message.size());

    SysExImportAnalysis analysis;
    juce::String error;
    ASSERT_TRUE (analyseSysExBytes (bytes, analysis, error)) << error;

    const auto document = writeImportedBankDocument (analysis, source, importedAt);
    // Refers to the array inside the document, so the document has to stay alive while slots is
    // used.
    const auto& slots = *document["slots"].getArray();

    EXPECT_EQ (keysOf (document), "schema type extension name displayName normalizedName source importedAt originalSysexFile "
                                  "originalSysexPath bankNumber notes slots");
    // The names come from the file name without its extension, and normalizedName is lower-cased.
    EXPECT_EQ (document["name"].toString(), "My Bank");
    EXPECT_EQ (document["displayName"].toString(), "My Bank");
    EXPECT_EQ (document["normalizedName"].toString(), "my bank");
    EXPECT_EQ (static_cast<int> (document["bankNumber"]), -1) << "the file begins with an edit-buffer dump";
    // Every message gets a slot, even where two share an index: messages 1 and 129 both carry
    // program byte 7.
    ASSERT_EQ (slots.size(), 130);
    EXPECT_EQ (keysOf (slots[0]), "index type name normalizedName tags notes rawByteLength sysexBase64 " + digestKeys);

    // An edit-buffer dump is placed by its position, a stored dump by its program byte.
    EXPECT_EQ (static_cast<int> (slots[0]["index"]), 0);
    EXPECT_EQ (static_cast<int> (slots[3]["index"]), 3);
    EXPECT_EQ (static_cast<int> (slots[2]["index"]), 14);
    EXPECT_EQ (static_cast<int> (slots[129]["index"]), (129 * 7) % 128);
    EXPECT_EQ (slots[3]["name"].toString(), "Third");
    EXPECT_EQ (fromBase64 (slots[5]["sysexBase64"]), block (messages[5]));

    // Past position 127 an edit-buffer dump keeps the last program.
    SysExImportAnalysis late;
    // Default programs are enough here, as they count as edit-buffer dumps. Position 130 is past
    // the end and must be held at 127.
    late.programs.resize (131);
    EXPECT_EQ (static_cast<int> (writeImportedBankDocument (late, source, importedAt)["slots"][130]["index"]), 127);
}

// The stem uses the program number of a stored dump, here 5 although the position passed is 9, and
// otherwise the position. Numbers are padded to three digits but not cut, so 1234 keeps all four.
TEST (SysExImport, ASplitNamesEveryProgramFileEvenWithoutAUsableName)
{
    ImportedProgram stored;
    stored.program = 5;
    // Left at its defaults, so it has no program number of its own and the position decides.
    ImportedProgram editBuffer;

    EXPECT_EQ (importedProgramFallbackStem (stored, 9), "program-005");
    EXPECT_EQ (importedProgramFallbackStem (editBuffer, 12), "program-012");
    EXPECT_EQ (importedProgramFallbackStem (editBuffer, 1234), "program-1234");
}
