/*
 * Checks the library tables that the editor keeps in memory: names, tags, notes, parameter values,
 * source files, cached dumps and the kept Mix image. A test builds a fresh editor on temporary app
 * data, changes tables directly or through the editor's methods, and reads the same public fields
 * back. Slots are addressed as bank then program, with banks 0 to 4 and programs 0 to 127. Much of
 * the checking is at the edges, because some methods clamp a bank that is out of range while
 * others ignore the call.
 */
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
// The members are constructed in the order written and destroyed in reverse, so the temporary app
// data exists before the editor starts and outlives it. Keep appData first.
class LibraryModel : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    MainComponent editor { true, {}, false, {} };

    // Returns a reference into the table, so the same call can read or assign a slot. Nothing is
    // range-checked here: a negative index would turn into a huge size_t, so callers pass valid
    // slots only.
    template <typename Table>
    static auto& at (Table& table, int bank, int program)
    {
        return table[static_cast<size_t> (bank)][static_cast<size_t> (program)];
    }

    // Builds a new one-entry array on each call. Copies of the returned var share that array,
    // which is what lets StoredParameterValues compare array pointers to tell sharing from
    // copying.
    juce::var parametersArray (int rawValue)
    {
        return juce::Array<juce::var> { makeParameterEntry ("osc1.semitone", rawValue, 1, "OSC 1 TUNING") };
    }

    /** Puts something other than its reset value into every table. */
    void fillEveryTable()
    {
        for (int bank = 0; bank < libraryBankCount; ++bank)
        {
            for (int program = 0; program < librarySlotsPerBank; ++program)
            {
                at (editor.programNames, bank, program) = "Renamed";
                at (editor.slotTags, bank, program) = juce::StringArray { "bass", "pad" };
                at (editor.slotNotes, bank, program) = "note";
                at (editor.wedgePresetAssignments, bank, program) = 12;
                at (editor.slotParameters, bank, program) = parametersArray (7);
                at (editor.slotToolStates, bank, program) = juce::var (new juce::DynamicObject());
                at (editor.slotProgramFiles, bank, program) = juce::File ("/library/Programs/x.a6p");
                // The explicit length of 2 keeps the literal's terminating zero out of the block.
                // The reset test later expects a size of 0, so any content would do here.
                at (editor.programSysexCache, bank, program).append ("\xF0\xF7", 2);
                at (editor.programSysexCacheValid, bank, program) = true;
            }

            editor.bankFiles[static_cast<size_t> (bank)] = juce::File ("/library/Banks/b.a6b");
            editor.bankNotes[static_cast<size_t> (bank)] = "bank note";
            editor.bankNames[static_cast<size_t> (bank)] = "My Bank";
        }

        // One flagged slot is enough, because the reset test looks at this flag in all slots of
        // all banks.
        at (editor.slotInBankFile, 1, 2) = true;
        editor.environmentNotes = "environment note";
        editor.selectedWedgePreset = 5;
    }
};

TEST_F (LibraryModel, ConstructionValues)
{
    // Comparing whole arrays fixes the number and the order of the bank ids. Other tests rely on
    // the positions, such as index 4 being "MIX (PRESET)".
    EXPECT_EQ (juce::StringArray (editor.bankIds.data(), libraryBankCount),
               juce::StringArray ({ "USER", "PRESET1", "PRESET2", "MIX (USER)", "MIX (PRESET)" }));
    EXPECT_EQ (editor.tagNames[0], "favorite");
    EXPECT_EQ (editor.tagNames[23], "custom");
    EXPECT_EQ (at (editor.factoryProgramNames, 0, 0), "Astrology Sweep");
    EXPECT_EQ (editor.selectedBank, 0);
    EXPECT_EQ (editor.getSelectedProgram(), 0);
    EXPECT_EQ (editor.selectedWedgePreset, -1);
    // -1 lies outside banks 0 to 4, so the image of a fresh editor belongs to no real bank.
    EXPECT_EQ (editor.keptMixImage.bank, -1);
}

TEST_F (LibraryModel, ResetGivesEveryTableItsResetValue)
{
    // Everything is moved away from its reset value first, so a table that the reset forgot would
    // show up below.
    fillEveryTable();
    editor.tagNames[3] = "pads";
    editor.selectedBank = 3;
    editor.selectedProgramTens = 50;
    editor.selectedProgramUnits = 4;
    // The tool slot starts at 1/99, away from the selected slot 3/54, so the checks at the end can
    // see that the reset moved it.
    editor.toolSlotBank = 1;
    editor.toolSlotProgram = 99;
    editor.currentEnvironmentFile = juce::File ("/library/Environments/Mine.a6x");

    editor.resetLibrary();

    for (int bank = 0; bank < libraryBankCount; ++bank)
    {
        for (int program = 0; program < librarySlotsPerBank; ++program)
        {
            // The same expectations run for 5 x 128 slots. The trace adds "bank/program" to a
            // failure, which would otherwise not say which slot was wrong.
            SCOPED_TRACE (juce::String (bank) + "/" + juce::String (program));
            EXPECT_EQ (at (editor.programNames, bank, program), at (editor.factoryProgramNames, bank, program));
            EXPECT_TRUE (at (editor.slotTags, bank, program).isEmpty());
            EXPECT_TRUE (at (editor.slotNotes, bank, program).isEmpty());
            EXPECT_EQ (at (editor.wedgePresetAssignments, bank, program), -1);
            EXPECT_TRUE (at (editor.slotParameters, bank, program).isVoid());
            EXPECT_TRUE (at (editor.slotToolStates, bank, program).isVoid());
            EXPECT_EQ (at (editor.slotProgramFiles, bank, program), juce::File());
            EXPECT_FALSE (at (editor.slotInBankFile, bank, program));
            EXPECT_EQ (at (editor.programSysexCache, bank, program).getSize(), 0u);
            EXPECT_FALSE (at (editor.programSysexCacheValid, bank, program));
        }

        EXPECT_EQ (editor.bankFiles[static_cast<size_t> (bank)], juce::File());
        EXPECT_TRUE (editor.bankNotes[static_cast<size_t> (bank)].isEmpty());
        // A bank name goes back to the bank's id, not to an empty string.
        EXPECT_EQ (editor.bankNames[static_cast<size_t> (bank)], editor.bankIds[static_cast<size_t> (bank)]);
    }

    // The loop only compares two tables with each other. These literals pin the content too: the
    // last Mix slot has a factory name, while slot 2/50 has an empty one.
    EXPECT_EQ (at (editor.programNames, 4, 127), "Multitimbral Mix");
    EXPECT_EQ (at (editor.programNames, 2, 50), "");
    EXPECT_TRUE (editor.environmentNotes.isEmpty());
    EXPECT_EQ (editor.selectedWedgePreset, -1);

    // Tag names, the selection and the environment file stay; the tool slot is the current slot.
    EXPECT_EQ (editor.tagNames[3], "pads");
    EXPECT_EQ (editor.selectedBank, 3);
    EXPECT_EQ (editor.getSelectedProgram(), 54);
    EXPECT_EQ (editor.currentEnvironmentFile, juce::File ("/library/Environments/Mine.a6x"));
    EXPECT_EQ (editor.toolSlotBank, 3);
    EXPECT_EQ (editor.toolSlotProgram, 54);
}

TEST_F (LibraryModel, ToolSlotAfterClearingToolStatesIsTheClampedCurrentSlot)
{
    // Both parts of the selection are out of range: 120 + 9 = 129 is held at 127, and bank 9 at 4.
    // The tool slot has to take these clamped values, since it is used as a table position.
    editor.selectedBank = 9;
    editor.selectedProgramTens = 120;
    editor.selectedProgramUnits = 9;
    editor.clearSlotToolStates();

    EXPECT_EQ (editor.getSelectedProgram(), 127);
    EXPECT_EQ (editor.toolSlotBank, 4);
    EXPECT_EQ (editor.toolSlotProgram, 127);
}

TEST_F (LibraryModel, NamesOfBanks)
{
    // The bank is given as a caller would pass it, possibly out of range. The cases show the rule
    // for the displayed name: surrounding blanks go, 16 characters remain at most, and a name made
    // of a tab, accented letters and a newline counts as empty, so the bank id is shown.
    struct Case { int bank; juce::String userName; juce::String shown; };
    const Case cases[] = {
        { 2, "", "PRESET2" },
        { 2, "\t" + juce::String::fromUTF8 ("\xc3\xa9\xc3\xa9") + "\n", "PRESET2" },
        { 0, "  My Bank  ", "My Bank" },
        { 1, "A bank name longer than sixteen", "A bank name long" },
        { 9, "Mixes", "Mixes" },
        { -4, "Users", "Users" },
    };

    for (const auto& c : cases)
    {
        // Several cases end up in the same bank, for example 0 and -4, so the names are reset to
        // keep one case from feeding the next.
        editor.resetBankNames();
        // The table itself cannot take 9 or -4. Clamping stores these names in banks 4 and 0,
        // where bankDisplayName must find them when given the unclamped number.
        editor.bankNames[static_cast<size_t> (clampLibraryBank (c.bank))] = c.userName;
        EXPECT_EQ (editor.bankDisplayName (c.bank), c.shown) << c.bank << " " << c.userName;
    }

    editor.resetBankNames();
    EXPECT_EQ (editor.bankDisplayName (9), "MIX (PRESET)");

    // The default name ignores any user name and clamps as well: bank 7 reads as bank 4.
    editor.selectedBank = 7;
    EXPECT_EQ (editor.selectedBankDefaultName(), "MIX (PRESET)");
    editor.selectedBank = 1;
    EXPECT_EQ (editor.selectedBankDefaultName(), "PRESET1");
}

TEST_F (LibraryModel, SourceFilesOfSlotsAndBanks)
{
    const juce::File programFile ("/library/Programs/Lead.a6p");
    const juce::File bankFile ("/library/Banks/Users.a6b");

    // Two slots get the same Program file. Later only slot 5 gets its file back, so slot 6 can
    // show that its neighbour's change left it in the bank file.
    editor.setSlotSourceFile (0, 5, programFile);
    editor.setSlotSourceFile (0, 6, programFile);
    EXPECT_EQ (at (editor.slotProgramFiles, 0, 5), programFile);

    // A bank file takes over every slot of its bank.
    editor.setBankSourceFile (0, bankFile);
    EXPECT_EQ (editor.bankFiles[0], bankFile);

    for (int program = 0; program < librarySlotsPerBank; ++program)
    {
        EXPECT_EQ (at (editor.slotProgramFiles, 0, program), juce::File());
        EXPECT_TRUE (at (editor.slotInBankFile, 0, program));
    }

    // A later Program file of one slot takes that slot out of the bank file only.
    editor.setSlotSourceFile (0, 5, programFile);
    EXPECT_EQ (at (editor.slotProgramFiles, 0, 5), programFile);
    EXPECT_FALSE (at (editor.slotInBankFile, 0, 5));
    EXPECT_TRUE (at (editor.slotInBankFile, 0, 4));
    EXPECT_TRUE (at (editor.slotInBankFile, 0, 6));

    // Out-of-range slots are ignored, banks are clamped.
    const auto before = editor.slotProgramFiles;
    // The pairs lie one step outside each end of the bank and program ranges.
    const std::pair<int, int> outside[] = { { 5, 0 }, { -1, 0 }, { 0, 128 }, { 0, -1 } };
    for (const auto& [bank, program] : outside)
        editor.setSlotSourceFile (bank, program, programFile);
    // Comparing the whole table also catches a write that was clamped into a valid slot, such as
    // -1/0 landing in 0/0.
    EXPECT_EQ (editor.slotProgramFiles, before);

    // Unlike the slot calls above, this one clamps: bank 9 becomes bank 4, and its last slot is
    // marked too.
    editor.setBankSourceFile (9, bankFile);
    EXPECT_EQ (editor.bankFiles[4], bankFile);
    EXPECT_TRUE (at (editor.slotInBankFile, 4, 127));

    editor.clearSlotSourceFiles();
    EXPECT_EQ (editor.bankFiles[0], juce::File());
    EXPECT_FALSE (at (editor.slotInBankFile, 0, 4));
    EXPECT_EQ (at (editor.slotProgramFiles, 0, 5), juce::File());
}

TEST_F (LibraryModel, StoredParameterValues)
{
    const auto stored = parametersArray (12);
    juce::DynamicObject::Ptr document (new juce::DynamicObject());

    // A missing document and a document without the key are both answered with false, so a caller
    // can pass on whatever it has parsed.
    EXPECT_FALSE (editor.readSlotParameters (0, 0, nullptr));
    EXPECT_FALSE (editor.readSlotParameters (0, 0, document.get())) << "no parameters key";

    document->setProperty ("parameters", stored);
    ASSERT_TRUE (editor.readSlotParameters (0, 3, document.get()));
    // getArray returns the address of the var's array. Equal addresses mean that the slot and the
    // document hold one array, so a change made through either would be seen by both.
    EXPECT_EQ (at (editor.slotParameters, 0, 3).getArray(), stored.getArray()) << "shared, not copied";

    // Values that are not a non-empty array leave the slot as it was.
    for (const auto& value : { juce::var (juce::Array<juce::var>()), juce::var ("text"), juce::var (5) })
    {
        juce::DynamicObject::Ptr other (new juce::DynamicObject());
        other->setProperty ("parameters", value);
        EXPECT_FALSE (editor.readSlotParameters (0, 3, other.get()));
        EXPECT_EQ (at (editor.slotParameters, 0, 3).getArray(), stored.getArray());
    }

    // The document is valid here, so the refusal comes from the slot alone: bank 5 and program 128
    // are the first values past the end.
    EXPECT_FALSE (editor.readSlotParameters (5, 3, document.get()));
    EXPECT_FALSE (editor.readSlotParameters (0, 128, document.get()));

    juce::DynamicObject::Ptr written (new juce::DynamicObject());
    // A slot without values writes no key at all, so reading the document back gives false instead
    // of an empty array.
    editor.writeSlotParameters (written.get(), 0, 4);
    EXPECT_FALSE (written->hasProperty ("parameters")) << "the slot has no stored values";
    editor.writeSlotParameters (written.get(), 0, 3);
    EXPECT_EQ (written->getProperty ("parameters").getArray(), stored.getArray());
    // There is nothing to expect from a null target; the line passes if the call returns without
    // touching it.
    editor.writeSlotParameters (nullptr, 0, 3);

    EXPECT_EQ (juce::JSON::toString (stored, true),
               R"([{"id": "osc1.semitone", "rawValue": 12, "page": "OSC 1", "section": "OSC 1 TUNING"}])");

    // Both calls must be ignored. If the bank were clamped, -1/3 would become 0/3 and wipe the
    // slot checked next.
    editor.clearSlotParameters (0, 128);
    editor.clearSlotParameters (-1, 3);
    EXPECT_FALSE (at (editor.slotParameters, 0, 3).isVoid());
    editor.clearSlotParameters (0, 3);
    EXPECT_TRUE (at (editor.slotParameters, 0, 3).isVoid());
}

TEST_F (LibraryModel, KeptMixImageBelongsToOneMixSlot)
{
    // This is the smallest image the editor accepts as a Mix in this test: 1024 bytes starting
    // with 0xB6. The variants below each break one condition and leave the others intact.
    std::vector<juce::uint8> mix (1024, 0);
    mix[0] = 0xB6;
    mix[1] = 0x0A;

    editor.keptMixImage = { mix, 3, 5 };
    EXPECT_TRUE (editor.hasCachedMixForSlot (3, 5));
    EXPECT_FALSE (editor.hasCachedMixForSlot (3, 6));
    EXPECT_FALSE (editor.hasCachedMixForSlot (4, 5));

    // The current slot is tens plus units, 0 + 5, so this asks about the same slot 3/5 as the
    // direct call above.
    editor.selectedBank = 3;
    editor.selectedProgramTens = 0;
    editor.selectedProgramUnits = 5;
    EXPECT_TRUE (editor.hasCachedMixForCurrentSlot());

    // One byte short, at 1023, is enough to reject the image although its slot matches.
    auto shortImage = mix;
    shortImage.pop_back();
    editor.keptMixImage = { shortImage, 3, 5 };
    EXPECT_FALSE (editor.hasCachedMixForSlot (3, 5));

    auto programImage = mix;
    // Only the first byte differs from the accepted image, so the rejection rests on that byte.
    programImage[0] = 0xA6;
    editor.keptMixImage = { programImage, 3, 5 };
    EXPECT_FALSE (editor.hasCachedMixForSlot (3, 5));

    editor.keptMixImage = { mix, 4, 5 };
    EXPECT_FALSE (editor.hasCachedMixForSlot (3, 5));

    editor.keptMixImage = { mix, 2, 5 };
    EXPECT_FALSE (editor.hasCachedMixForSlot (2, 5)) << "a Program bank holds no Mix";
}

TEST_F (LibraryModel, SlotTagsHoldVocabularyWordsOnly)
{
    // Matching ignores case, "techno" is dropped and the second "pad" merges with the first. The
    // result follows neither the order given nor the alphabet: "favorite", the first of the
    // editor's tag names, comes first.
    editor.setSlotTags (1, 7, { "Pad", "techno", "BASS", "pad", "favorite" });
    EXPECT_EQ (at (editor.slotTags, 1, 7), juce::StringArray ({ "favorite", "bass", "pad" }));

    // Slots out of range are ignored. If bank 5 were clamped, the tag would turn up in 4/7, which
    // is why that slot is checked.
    editor.setSlotTags (5, 7, { "bass" });
    editor.setSlotTags (1, 128, { "bass" });
    EXPECT_EQ (at (editor.slotTags, 4, 7), juce::StringArray());

    editor.clearSlotTags();
    EXPECT_TRUE (at (editor.slotTags, 1, 7).isEmpty());
}
} // namespace
