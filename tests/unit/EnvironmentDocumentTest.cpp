/*
 * Checks the conversion between EnvironmentContent and its JSON document in both directions.
 * Content starts from a reset state, is edited slot by slot, built into a document, turned into
 * text, parsed and read back over a second starting content. Golden tests pin the exact text, the
 * round trip compares whole tables, and the remaining tests feed the reader rejected or odd
 * documents. The bank index ties it together: 0 to 2 are program banks, 3 and 4 are mix banks, and
 * the document refers to them by the ids in bankIds.
 */
#include <gtest/gtest.h>

#include "library/DocumentJson.h"
#include "library/EnvironmentDocument.h"
#include "support/SimulatedA6.h"

using namespace orvane::test;

namespace
{
// Position is the bank index, so the order matters: reading "MIX (USER)" has to fill bank 3. The
// same table is passed to the writer and the reader.
const BankTable<juce::String> bankIds { "USER", "PRESET1", "PRESET2", "MIX (USER)", "MIX (PRESET)" };

// Returns a reference, so a call can stand on the left of an assignment as well as in a
// comparison. Both indices must be in range; a negative one would become a huge size_t.
template <typename Table>
auto& at (Table& table, int bank, int program)
{
    return table[static_cast<size_t> (bank)][static_cast<size_t> (program)];
}

// Each call builds a new content owned by the caller, so edits made to one do not show up in
// another. The selection arguments let a test tell a kept starting selection from one read out of
// a document.
std::unique_ptr<EnvironmentContent> resetContent (int selectedBank = 0, int selectedProgram = 0)
{
    return makeResetEnvironmentContent (makeFactoryProgramNames(), bankIds, selectedBank, selectedProgram);
}

// Passed to the builders as the lookup from preset number to name, so preset 12 appears in the
// document as "Wedge 12".
juce::String wedgeName (int preset)
{
    return "Wedge " + juce::String (preset);
}

// Backslashes are doubled before quotes are escaped. In the other order the backslash added for a
// quote would itself be doubled, and the quote would end the string early. Control characters pass
// through unchanged, so this suits plain names only.
juce::String jsonString (const juce::String& text)
{
    return "\"" + text.replace ("\\", "\\\\").replace ("\"", "\\\"") + "\"";
}

juce::MemoryBlock block (const Bytes& bytes)
{
    return { bytes.data(), bytes.size() };
}

// The second raw value is one above the first, so mixing up the two entries would show: parameters
// (7) holds 7 and 8.
juce::var parameters (int rawValue)
{
    return juce::Array<juce::var> { makeParameterEntry ("osc1.semitone", rawValue, 1, "OSC 1 TUNING"),
                                    makeParameterEntry ("lfo1.speed", rawValue + 1, 4, "LFO 1") };
}

juce::var toolState (int morph)
{
    // DynamicObject is reference counted, and the returned var takes over its lifetime, so no
    // delete is needed. Properties are written in the order they are set, which the golden text
    // below depends on: version, then morph.
    auto* state = new juce::DynamicObject();
    state->setProperty ("version", 1);
    state->setProperty ("morph", morph);
    return juce::var (state);
}

// Goes through real text instead of handing the built document straight to the reader, so escaping
// and parsing are covered too. The previous content of read is replaced, and it is null when the
// document is rejected, so callers assert on it before use. The parsed document is returned for
// checks on what was written, apart from what was loaded.
juce::var readBack (const EnvironmentContent& written, const EnvironmentContent& startingPoint,
                    std::unique_ptr<EnvironmentContent>& read)
{
    const auto text = libraryDocumentText (buildEnvironmentDocument (written, bankIds, wedgeName));
    const auto parsed = parseLibraryDocument (text);
    read = readEnvironmentDocument (parsed, startingPoint, bankIds);
    return parsed;
}

/** Every table as text, for whole-table comparisons. */
juce::String describe (const EnvironmentContent& content)
{
    juce::StringArray lines;

    for (int bank = 0; bank < libraryBankCount; ++bank)
    {
        lines.add ("bank " + juce::String (bank) + " " + content.bankNames[static_cast<size_t> (bank)] + " | "
                   + content.bankNotes[static_cast<size_t> (bank)]);

        for (int program = 0; program < librarySlotsPerBank; ++program)
        {
            // A dump is represented by its first 64 hex digits, which is 32 bytes, followed by its
            // full size. That keeps a failed comparison readable, and an empty dump still shows as
            // size 0.
            const auto& dump = at (content.programDumps, bank, program);
            lines.add (juce::String (bank) + "/" + juce::String (program) + " " + at (content.programNames, bank, program)
                       + " | " + at (content.slotTags, bank, program).joinIntoString (",")
                       + " | " + at (content.slotNotes, bank, program)
                       + " | " + juce::String (at (content.slotWedgePresets, bank, program))
                       + " | " + libraryDocumentText (at (content.slotParameters, bank, program))
                       + " | " + libraryDocumentText (at (content.slotToolStates, bank, program))
                       + " | " + juce::String::toHexString (dump.getData(), static_cast<int> (dump.getSize()), 0).substring (0, 64)
                       + " " + juce::String (static_cast<int> (dump.getSize())));
        }
    }

    lines.add ("tags " + juce::StringArray (content.tagNames.data(), libraryTagCount).joinIntoString (","));
    lines.add ("notes " + content.environmentNotes);
    lines.add ("selection " + juce::String (content.selectedBank) + "/" + juce::String (content.selectedProgram));
    return lines.joinIntoString ("\n");
}
} // namespace

TEST (EnvironmentDocument, GeneratedEnvironmentGolden)
{
    const auto content = resetContent();

    // Spelled out by hand, so a change to the factory vocabulary or its order makes the comparison
    // fail.
    static constexpr const char* tagWords[] {
        "favorite", "bass", "lead", "pad", "pluck", "bell", "brass", "keys", "strings-choir", "atmosphere", "seq-arp",
        "percussion", "fx", "ambient", "arp", "bright", "dark", "drone", "layer", "mono", "noise", "poly", "split", "custom"
    };

    juce::StringArray tags;

    for (const auto* word : tagWords)
        tags.add ("{\"name\": \"" + juce::String (word) + "\"}");

    juce::StringArray banks;

    for (int bank = 0; bank < libraryBankCount; ++bank)
    {
        juce::StringArray slots;

        // A reset slot carries just these keys. Wedge preset, parameters, dump and control pages
        // are left out entirely when unset, not written as null or empty.
        for (int program = 0; program < librarySlotsPerBank; ++program)
            slots.add ("{\"index\": " + juce::String (program) + ", \"type\": \"" + (bank > 2 ? "mix" : "program")
                       + "\", \"name\": " + jsonString (factoryProgramName (bank, program))
                       + ", \"tags\": [], \"notes\": \"\", \"source\": \"factory-default\"}");

        // In a reset bank the id, name and displayName are the same text; only after a rename do
        // the last two differ from the id.
        const auto id = jsonString (bankIds[static_cast<size_t> (bank)]);
        banks.add ("{\"id\": " + id + ", \"name\": " + id + ", \"displayName\": " + id + ", \"kind\": \""
                   + (bank > 2 ? "mix-bank" : "program-bank") + "\", \"notes\": \"\", \"slots\": ["
                   + slots.joinIntoString (", ") + "]}");
    }

    // The comparison is on the whole string, so key order and spacing are part of what is pinned,
    // not just the values.
    const auto expected = "{\"format\": \"A6Exchange\", \"extension\": \".a6x\", \"version\": 1, "
                          "\"name\": \"Orvane Factory Default\", "
                          "\"description\": \"Factory default Orvane environment with starter patch tags.\", "
                          "\"createdBy\": \"Orvane\", \"programFileExtension\": \".a6p\", \"mixFileExtension\": \".a6m\", "
                          "\"bankFileExtension\": \".a6b\", \"notes\": \"\", \"tags\": ["
                        + tags.joinIntoString (", ") + "], \"banks\": [" + banks.joinIntoString (", ")
                        + "], \"lastSelection\": {\"bank\": \"USER\", \"program\": 0}}";

    EXPECT_EQ (libraryDocumentText (buildEnvironmentDocument (*content, bankIds, wedgeName)), expected);
}

TEST (EnvironmentDocument, SlotWithEverythingGolden)
{
    auto content = resetContent (3, 77);

    // The same data goes into a program bank and a mix bank, so any difference between the two
    // slot texts comes from the kind of bank alone.
    for (const int bank : { 0, 3 })
    {
        at (content->programNames, bank, 5) = "Deep Abyss Bass";
        at (content->slotTags, bank, 5) = { "bass", "dark" };
        at (content->slotNotes, bank, 5) = "n";
        at (content->slotWedgePresets, bank, 5) = 12;
        at (content->slotParameters, bank, 5) = juce::Array<juce::var> { makeParameterEntry ("osc1.semitone", 64, 1, "OSC 1 TUNING") };
        at (content->slotToolStates, bank, 5) = toolState (50);
        // Three bytes make exactly one base64 group without padding: F0 01 F7 becomes "8AH3", and
        // rawByteLength is 3.
        at (content->programDumps, bank, 5) = block ({ 0xF0, 0x01, 0xF7 });
    }

    const juce::String wedge ("{\"schema\": \"a6.wedge-preset-assignment.v1\", \"group\": \"Alesis Wedge\", \"program\": 12, \"name\": \"Wedge 12\"}");
    const juce::String parametersText ("[{\"id\": \"osc1.semitone\", \"rawValue\": 64, \"page\": \"OSC 1\", \"section\": \"OSC 1 TUNING\"}]");

    // Having a dump changes the source from "factory-default" to "cached-program-sysex" and adds
    // the two dump keys between parameters and controlPages.
    EXPECT_EQ (libraryDocumentText (buildEnvironmentSlot (*content, 0, 5, wedgeName)),
               "{\"index\": 5, \"type\": \"program\", \"name\": \"Deep Abyss Bass\", \"tags\": [\"bass\", \"dark\"], \"notes\": \"n\", "
               "\"source\": \"cached-program-sysex\", \"wedgePreset\": " + wedge + ", \"parameters\": " + parametersText
               + ", \"rawByteLength\": 3, \"sysexBase64\": \"8AH3\", \"controlPages\": {\"version\": 1, \"morph\": 50}}");

    // Mix slots never carry Program dumps.
    EXPECT_EQ (libraryDocumentText (buildEnvironmentSlot (*content, 3, 5, wedgeName)),
               "{\"index\": 5, \"type\": \"mix\", \"name\": \"Deep Abyss Bass\", \"tags\": [\"bass\", \"dark\"], \"notes\": \"n\", "
               "\"source\": \"factory-default\", \"wedgePreset\": " + wedge + ", \"parameters\": " + parametersText
               + ", \"controlPages\": {\"version\": 1, \"morph\": 50}}");

    // The written name is trimmed, its tab becomes a space, and the result is cut to 16
    // characters. Trimming has to come first: cutting the raw text would spend two of the 16 on
    // the leading spaces.
    content->bankNames[3] = "  My\tMixes and more than sixteen";
    content->bankNotes[3] = "bank notes";
    const auto bank = buildEnvironmentBank (*content, bankIds, 3, wedgeName);
    EXPECT_EQ (bank["id"].toString(), "MIX (USER)");
    EXPECT_EQ (bank["name"].toString(), "My Mixes and mor");
    EXPECT_EQ (bank["displayName"].toString(), "My Mixes and mor");
    EXPECT_EQ (bank["kind"].toString(), "mix-bank");
    EXPECT_EQ (bank["notes"].toString(), "bank notes");
    EXPECT_EQ (bank["slots"].size(), 128);

    const auto document = buildEnvironmentDocument (*content, bankIds, wedgeName);
    // The selection names the bank by its id, so it still resolves although the bank was renamed
    // above.
    EXPECT_EQ (libraryDocumentText (document["lastSelection"]), "{\"bank\": \"MIX (USER)\", \"program\": 77}");
}

TEST (EnvironmentDocument, RoundTripOfEveryTable)
{
    // Bank 4 and program 93 differ from the 0 and 0 of the content that is read into, so a
    // selection that was not loaded would show.
    auto written = resetContent (4, 93);
    const auto& vocabulary = makeFactoryTagNames();

    for (int bank = 0; bank < libraryBankCount; ++bank)
    {
        for (int program = 0; program < librarySlotsPerBank; ++program)
        {
            // Gives each slot its own number: bank 2, program 5 is 2 * 128 + 5 = 261. The values
            // below derive from it, so data landing in the wrong slot changes the description.
            const auto n = bank * librarySlotsPerBank + program;
            const auto name = "Slot " + juce::String (bank) + "-" + juce::String (program);
            at (written->programNames, bank, program) = name;
            // In vocabulary order, as the reader keeps them.
            at (written->slotTags, bank, program) = { vocabulary[static_cast<size_t> (n % 12)],
                                                      vocabulary[static_cast<size_t> (12 + n % 12)] };
            // The music note, the quote and the line break exercise UTF-8 and JSON escaping on the
            // way out and back.
            at (written->slotNotes, bank, program) = juce::String (juce::CharPointer_UTF8 ("Notes \xe2\x99\xab \"")) + juce::String (n) + "\nline 2";
            // Multiples of 3 have no preset, marked by -1. The others stay within 1 to 227: 229
            // wraps to 1, while 228 is itself a multiple of 3 and gets -1.
            at (written->slotWedgePresets, bank, program) = n % 3 == 0 ? -1 : n % 228;
            // A void var means nothing is stored. Leaving out multiples of 5 here and of 7 on the
            // next line produces slots with both, either one or neither.
            at (written->slotParameters, bank, program) = n % 5 == 0 ? juce::var() : parameters (n);
            at (written->slotToolStates, bank, program) = n % 7 == 0 ? juce::var() : toolState (n);

            // Dumps go only into banks 0 to 2. A mix slot's dump is not written, so putting one
            // there would make the two descriptions differ. Even numbers stay empty to cover
            // program slots without a dump.
            if (bank <= 2 && n % 2 == 1)
                at (written->programDumps, bank, program) = block (storedProgramDump (neutralProgramImage (name), bank, program));
        }

        written->bankNames[static_cast<size_t> (bank)] = "Bank Name " + juce::String (bank);
        written->bankNotes[static_cast<size_t> (bank)] = "Bank notes " + juce::String (bank);
    }

    written->environmentNotes = "The whole environment";

    std::unique_ptr<EnvironmentContent> read;
    // Reading starts from an untouched reset content, so each edited value that matches must have
    // come through the document.
    readBack (*written, *resetContent(), read);
    ASSERT_NE (read, nullptr);
    EXPECT_EQ (describe (*read), describe (*written));

    // Renamed tags are written, but a load brings the vocabulary back.
    written->tagNames[1] = "808";
    const auto parsed = readBack (*written, *resetContent(), read);
    EXPECT_EQ (parsed["tags"][1]["name"].toString(), "808");
    ASSERT_NE (read, nullptr);
    EXPECT_EQ (read->tagNames, makeFactoryTagNames());
}

TEST (EnvironmentDocument, DocumentsThatAreNotEnvironmentsAreRejected)
{
    // Acceptance needs a format that is exactly the string "A6Exchange", with case and trailing
    // space counting, and banks that is an array. Missing keys, other types and text cut off in
    // the middle all have to give null instead of a partly filled content.
    const char* cases[] {
        "",
        "not json",
        "[]",
        "\"A6Exchange\"",
        "42",
        "{\"format\": \"a6exchange\", \"banks\": []}",
        "{\"format\": \"A6Exchange \", \"banks\": []}",
        "{\"format\": \"A6EXCHANGE\", \"banks\": []}",
        "{\"banks\": []}",
        "{\"format\": 1, \"banks\": []}",
        "{\"format\": [\"A6Exchange\"], \"banks\": []}",
        "{\"format\": \"A6Exchange\"}",
        "{\"format\": \"A6Exchange\", \"banks\": {}}",
        "{\"format\": \"A6Exchange\", \"banks\": \"USER\"}",
        "{\"format\": \"A6Exchange\", \"banks\": null}",
        "{\"format\": \"A6Exchange\", \"banks\": [{\"id\": \"USER\", \"slots\": [{\"name\": \"cut off\"",
    };

    for (const auto* text : cases)
        EXPECT_EQ (readEnvironmentDocument (parseLibraryDocument (text), *resetContent(), bankIds), nullptr) << text;

    // An empty banks array is enough to be accepted; banks that are not listed are no reason to
    // reject.
    EXPECT_NE (readEnvironmentDocument (parseLibraryDocument ("{\"format\": \"A6Exchange\", \"banks\": []}"), *resetContent(), bankIds),
               nullptr);
}

TEST (EnvironmentDocument, OddValuesInsideAnAcceptedDocument)
{
    // Builds a well-formed dump addressed to bank 2 and the given program, encoded as the document
    // stores it. The slot under MIX (PRESET) gets one as well, so its absence after reading is due
    // to the bank kind and not to bad data.
    const auto validDump = [] (int program)
    {
        const auto dump = storedProgramDump (neutralProgramImage ("Dumped"), 2, program);
        return juce::Base64::toBase64 (dump.data(), dump.size());
    };

    // Each oddity sits beside usable entries, so the checks below also show that a bad value costs
    // only itself: the number and string among the banks and the "junk" slot are skipped, and
    // reading goes on after them.
    const auto text = "{\"format\": \"A6Exchange\", \"notes\": [\"x\"], \"banks\": [5, \"USER\", "
                      "{\"id\": \"MIX (PRESET)\", \"displayName\": \"  Live\\tSet  \", \"notes\": 7, \"kind\": \"program-bank\", \"slots\": ["
                      "{\"name\": \"A name of thirty characters xx\"}, "
                      "{\"index\": 300, \"name\": \"Top\", \"tags\": [\"Bass\", \"bass\", \"wobble\", 3, \"FX\"], \"wedgePreset\": {\"program\": 228}}, "
                      "\"junk\", "
                      "{\"index\": \"12\", \"wedgePreset\": {\"name\": \"x\"}, \"sysexBase64\": \"" + validDump (12) + "\", \"parameters\": []}, "
                      "{\"index\": 13, \"wedgePreset\": {\"program\": \"7\"}, \"tags\": \"bass\"}]}, "
                      "{\"id\": \"USER\", \"name\": \"Mine\", \"displayName\": \"\", \"slots\": {\"index\": 0, \"name\": \"no\"}}, "
                      "{\"id\": \"user\", \"name\": \"Lower case id\", \"slots\": [{\"index\": 1, \"name\": \"no\"}]}, "
                      "{\"id\": \"PRESET1\", \"displayName\": \"\\u00e9\\u00e9\"}, "
                      "{\"id\": \"PRESET2\", \"slots\": ["
                      "{\"index\": 3, \"name\": \"Kept\", \"sysexBase64\": \"not base64!\"}, "
                      "{\"index\": 4, \"sysexBase64\": \"" + validDump (4) + "\"}, "
                      "{\"index\": 5, \"controlPages\": [1], \"parameters\": \"x\", \"notes\": {\"a\": 1}}, "
                      "{\"index\": 6, \"name\": \"First\", \"notes\": \"first\"}, "
                      "{\"index\": 6, \"name\": \"\"}]}"
                      "], \"lastSelection\": {\"bank\": 1, \"program\": 5}}";

    // The starting content has its own selection and a renamed tag, which separates what the
    // reader keeps from it (bank 2) from what it restores (the factory tag names).
    auto start = resetContent (2, 40);
    start->tagNames[0] = "renamed";
    const auto read = readEnvironmentDocument (parseLibraryDocument (text), *start, bankIds);
    ASSERT_NE (read, nullptr);

    // Notes given as an array read as empty text, whereas the number 7 in the bank notes below is
    // taken as "7".
    EXPECT_EQ (read->environmentNotes, "");
    EXPECT_EQ (read->tagNames, makeFactoryTagNames());

    // MIX (PRESET)
    EXPECT_EQ (read->bankNames[4], "Live Set");
    EXPECT_EQ (read->bankNotes[4], "7");
    // This slot has no index and is first in its array, so it lands at program 0. Its 30
    // characters survive whole; the 16 character cut seen for bank names does not apply here.
    EXPECT_EQ (at (read->programNames, 4, 0), "A name of thirty characters xx");
    // Index 300 is limited to the last program, 127.
    EXPECT_EQ (at (read->programNames, 4, 127), "Top");
    // Matching ignores case and stores the vocabulary's spelling. "Bass" and "bass" collapse into
    // one, while "wobble" and 3 are not in the vocabulary and are dropped.
    EXPECT_EQ (at (read->slotTags, 4, 127), juce::StringArray ({ "bass", "fx" }));
    // Unlike the slot index, a preset number past the end is not limited: 228 turns into "no
    // preset".
    EXPECT_EQ (at (read->slotWedgePresets, 4, 127), -1);
    // A wedge preset object without a program number also means none. The slot was found through
    // its index "12", so numbers given as text are accepted.
    EXPECT_EQ (at (read->slotWedgePresets, 4, 12), -1);
    // An empty parameter array loads as void, the same as no parameters at all.
    EXPECT_TRUE (at (read->slotParameters, 4, 12).isVoid());
    EXPECT_EQ (at (read->programDumps, 4, 12).getSize(), 0u); // Mix banks keep no dumps
    EXPECT_EQ (at (read->slotWedgePresets, 4, 13), 7);
    EXPECT_TRUE (at (read->slotTags, 4, 13).isEmpty());

    // USER: the name, but "slots" is not an array; a lower-case id is no bank
    EXPECT_EQ (read->bankNames[0], "Mine");
    EXPECT_EQ (at (read->programNames, 0, 0), factoryProgramName (0, 0));
    EXPECT_EQ (at (read->programNames, 0, 1), factoryProgramName (0, 1));

    // PRESET1: a name with nothing printable falls back to the id
    EXPECT_EQ (read->bankNames[1], "PRESET1");

    // PRESET2
    EXPECT_EQ (at (read->programNames, 2, 3), "Kept");
    // Text that does not decode as base64 leaves the dump empty without costing the slot its name.
    EXPECT_EQ (at (read->programDumps, 2, 3).getSize(), 0u);
    EXPECT_EQ (at (read->programDumps, 2, 4), block (storedProgramDump (neutralProgramImage ("Dumped"), 2, 4)));
    // Control pages must be an object and parameters an array; other types load as void.
    EXPECT_TRUE (at (read->slotToolStates, 2, 5).isVoid());
    EXPECT_TRUE (at (read->slotParameters, 2, 5).isVoid());
    EXPECT_EQ (at (read->slotNotes, 2, 5), "");
    // A later object for the same program overwrites the earlier one; an empty name keeps the factory name.
    EXPECT_EQ (at (read->programNames, 2, 6), "First");
    // The second object for program 6 has no notes, so the earlier "first" is cleared. Its empty
    // name writes nothing, which is why "First" is still there.
    EXPECT_EQ (at (read->slotNotes, 2, 6), "");

    // MIX (USER) was not in the document: reset state
    EXPECT_EQ (read->bankNames[3], "MIX (USER)");
    EXPECT_EQ (at (read->programNames, 3, 0), factoryProgramName (3, 0));

    // "bank": 1 is no id: the bank stays, the program is taken
    EXPECT_EQ (read->selectedBank, 2);
    EXPECT_EQ (read->selectedProgram, 5);
}

TEST (EnvironmentDocument, SelectionIsReadWhenGiven)
{
    // The selection text is spliced in right after the banks array, so it must be empty or begin
    // with a comma.
    struct Case
    {
        const char* selection;
        int bank, program;
    };

    // Without a selection object the starting 2 and 40 stay. Within one, bank and program are
    // handled separately: an unknown bank keeps 2, a missing program becomes 0 instead of staying
    // 40, and numbers are limited to 0 to 127, so 300 gives 127 and -4 gives 0.
    const Case cases[] {
        { "", 2, 40 },
        { ", \"lastSelection\": \"USER\"", 2, 40 },
        { ", \"lastSelection\": {\"bank\": \"MIX (USER)\", \"program\": 9}", 3, 9 },
        { ", \"lastSelection\": {\"bank\": \"MIX (USER)\"}", 3, 0 },
        { ", \"lastSelection\": {\"bank\": \"Nowhere\", \"program\": 300}", 2, 127 },
        { ", \"lastSelection\": {\"bank\": \"USER\", \"program\": -4}", 0, 0 },
    };

    for (const auto& c : cases)
    {
        const auto read = readEnvironmentDocument (parseLibraryDocument (juce::String ("{\"format\": \"A6Exchange\", \"banks\": []")
                                                                         + c.selection + "}"),
                                                   *resetContent (2, 40), bankIds);
        // Stops the test before a null result is dereferenced, and prints the selection text to
        // identify the failing case.
        ASSERT_NE (read, nullptr) << c.selection;
        EXPECT_EQ (read->selectedBank, c.bank) << c.selection;
        EXPECT_EQ (read->selectedProgram, c.program) << c.selection;
    }
}
