/*
 * Checks how bank documents are recognised, how their slots are found or added, and how slot keys
 * are written. Most tests parse a small JSON text, run one library function on it and compare the
 * resulting text or keys, so the order of the keys is part of what is checked. Nothing here reads
 * or writes a file.
 */
#include <gtest/gtest.h>

#include "library/BankDocument.h"
#include "library/DocumentJson.h"

namespace
{
// Lists the keys in the order the object stores them; a value that is not an object gives an empty
// list.
juce::StringArray keysOf (const juce::var& object)
{
    juce::StringArray keys;

    if (auto* dynamic = object.getDynamicObject())
        for (const auto& property : dynamic->getProperties())
            keys.add (property.name.toString());

    return keys;
}
} // namespace

TEST (BankDocument, Kind)
{
    struct Case
    {
        const char* json;
        BankDocumentKind kind;
    };

    // A non-empty type decides alone, so "program" is not rescued by a matching kind; kind counts
    // only when type is empty or missing. The comparison is case-sensitive, and slots must be an
    // array, though it may be empty.
    const Case cases[] {
        { R"({"type": "program-bank", "slots": []})", BankDocumentKind::programBank },
        { R"({"type": "mix-bank", "slots": []})", BankDocumentKind::mixBank },
        { R"({"type": "", "kind": "mix-bank", "slots": []})", BankDocumentKind::mixBank },
        { R"({"kind": "program-bank", "slots": []})", BankDocumentKind::programBank },
        { R"({"type": "program", "kind": "program-bank", "slots": []})", BankDocumentKind::none },
        { R"({"type": "Program-bank", "slots": []})", BankDocumentKind::none },
        { R"({"type": "program-bank", "slots": {}})", BankDocumentKind::none },
        { R"({"type": "program-bank"})", BankDocumentKind::none },
        { R"(["program-bank"])", BankDocumentKind::none },
        { "not json", BankDocumentKind::none },
    };

    for (const auto& c : cases)
        EXPECT_EQ (readBankDocumentKind (parseLibraryDocument (c.json)), c.kind) << c.json;
}

TEST (BankDocument, ReferencedProgramFilesStayInTheirFolder)
{
    const juce::File folder ("/library/Programs");

    EXPECT_EQ (referencedProgramFile (folder, "Warm-Pad.a6p"), folder.getChildFile ("Warm-Pad.a6p"));

    // Parent steps, absolute paths, subfolders, drive letters, an empty name and a value that is
    // not text all give the empty File, so a document cannot point outside its folder.
    for (const auto& escaping : { juce::var ("../Other/Warm-Pad.a6p"), juce::var (".."), juce::var ("/etc/passwd"),
                                  juce::var ("Sub/Warm-Pad.a6p"), juce::var ("C:\\Warm-Pad.a6p"), juce::var (""), juce::var (7) })
        EXPECT_EQ (referencedProgramFile (folder, escaping), juce::File()) << escaping.toString();
}

TEST (BankDocument, SlotEntriesFindOrAppend)
{
    // The list holds a bare number, which is passed over, and an index written as text, which
    // still counts as 4.
    auto document = parseLibraryDocument (R"({"type": "mix-bank", "slots": [3, {"index": "4"}, {"index": 4, "name": "second"}]})");
    auto* root = document.getDynamicObject();

    EXPECT_EQ (findOrAddBankDocumentSlot (*root, 3, 4), document["slots"][1].getDynamicObject()) << "the first entry of that index";

    auto* added = findOrAddBankDocumentSlot (*root, 3, 9);
    EXPECT_EQ (document["slots"].size(), 4);
    EXPECT_EQ (libraryDocumentText (juce::var (added)), R"({"index": 9, "type": "mix"})");

    // A slots value that is not an array is replaced by a new array holding the added entry.
    auto noSlots = parseLibraryDocument (R"({"slots": "broken"})");
    findOrAddBankDocumentSlot (*noSlots.getDynamicObject(), 0, 2);
    EXPECT_EQ (libraryDocumentText (noSlots), R"({"slots": [{"index": 2, "type": "program"}]})");
}

TEST (BankDocument, SlotKeysChangeInPlaceAndNewOnesComeLast)
{
    auto document = parseLibraryDocument (R"({"notes": "old", "index": 2, "name": "Old", "extra": true})");
    SlotDocumentKeys keys;
    keys.name = "Warm  Pad";
    keys.bankId = "USER";
    keys.program = 2;
    keys.notes = "new";
    keys.tags = { "pad" };

    updateSlotDocumentKeys (*document.getDynamicObject(), keys);

    // Keys already present keep their place and unknown ones such as extra survive. The normalised
    // name is in lower case with the double space reduced to one. The bank number was not set and
    // is written as 0.
    EXPECT_EQ (libraryDocumentText (document),
               R"({"notes": "new", "index": 2, "name": "Warm  Pad", "extra": true, "normalizedName": "warm pad", "bank": "USER", )"
               R"("bankNumber": 0, "program": 2, "tags": ["pad"]})");
}

TEST (BankDocument, SlotEntryKeys)
{
    BankSlotInputs mix;
    mix.index = 4;
    mix.isMix = true;
    mix.name = "Live";
    // The dump is filled in on purpose, to show that it is ignored for a Mix.
    mix.programDump = juce::MemoryBlock (10, true);
    mix.parameters = juce::Array<juce::var>();
    mix.controlPages = juce::var (new juce::DynamicObject());

    // The empty controlPages object is kept, unlike the empty parameter list, and tags and notes
    // appear although they were not set.
    EXPECT_EQ (keysOf (buildBankSlotEntry (mix)), juce::StringArray ({ "index", "type", "name", "normalizedName", "tags", "notes", "controlPages" }))
        << "a Mix slot carries no SysEx and an empty parameter list is left out";
}
