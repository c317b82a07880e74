/*
 * Pins the built-in library texts: the bank ids, the tag words and the program names known for
 * certain slots. Program names are read in two ways, from the whole table of
 * makeFactoryProgramNames and through the single lookup factoryProgramName, and both must give the
 * same characters. Slots without a known name must stay empty.
 */
#include <gtest/gtest.h>

#include "library/FactoryNames.h"

#include <set>

namespace
{
TEST (FactoryNames, BankIdsAndTagWords)
{
    const auto ids = makeFactoryBankIds();
    const juce::StringArray expectedIds { "USER", "PRESET1", "PRESET2", "MIX (USER)", "MIX (PRESET)" };

    for (size_t bank = 0; bank < ids.size(); ++bank)
        EXPECT_EQ (ids[bank], expectedIds[static_cast<int> (bank)]);

    const auto tags = makeFactoryTagNames();
    const juce::StringArray expectedTags {
        "favorite", "bass", "lead", "pad", "pluck", "bell", "brass", "keys",
        "strings-choir", "atmosphere", "seq-arp", "percussion", "fx", "ambient", "arp", "bright",
        "dark", "drone", "layer", "mono", "noise", "poly", "split", "custom"
    };

    // A missing or extra tag stops the test here, before the loop would report every tag after it
    // as wrong.
    ASSERT_EQ (static_cast<int> (tags.size()), expectedTags.size());

    for (size_t i = 0; i < tags.size(); ++i)
        EXPECT_EQ (tags[i], expectedTags[static_cast<int> (i)]) << i;
}

TEST (FactoryNames, KnownNamesStandCharacterForCharacter)
{
    struct Case { int bank; int slot; const char* name; };
    const Case cases[] = {
        { 0, 0, "Astrology Sweep" }, { 0, 1, "Organic Battery" }, { 0, 4, "Acidic    +( )+" },
        { 0, 126, "AudInV16->S/HTrg" }, { 0, 127, "AudInV16MIDIGate" },
        { 1, 0, "Brain Activity" }, { 1, 1, "Unknown Lifeform" }, { 1, 126, "Kick'n Snare" }, { 1, 127, "Tchernobeat" },
        { 2, 0, "900lb Pluck Bass" }, { 2, 1, "Sunset MineeLead" }, { 2, 126, "Martian Winds" }, { 2, 127, "Zweeper" },
        { 3, 0, "Bleeding Edge" }, { 3, 1, "Strong Forces" }, { 3, 126, "ConstructionKit7" }, { 3, 127, "ConstructionKit8" },
        { 4, 0, "Modern Science" }, { 4, 1, "Galaxy Boom" }, { 4, 126, "Synthgods!" }, { 4, 127, "Multitimbral Mix" },
    };

    const auto table = makeFactoryProgramNames();
    std::set<std::pair<int, int>> known;

    for (const auto& c : cases)
    {
        EXPECT_EQ (table[static_cast<size_t> (c.bank)][static_cast<size_t> (c.slot)], juce::String (c.name))
            << c.bank << "/" << c.slot;
        // The lookup gives a plain C string, so the characters have to be compared; EXPECT_EQ
        // would compare two addresses.
        EXPECT_STREQ (factoryProgramName (c.bank, c.slot), c.name);
        known.insert ({ c.bank, c.slot });
    }

    // No name is made up for the other slots.
    for (int bank = 0; bank < libraryBankCount; ++bank)
        for (int slot = 0; slot < librarySlotsPerBank; ++slot)
        {
            // The pairs gathered above decide which slots may hold text, so a name added to the
            // library needs its row in cases as well.
            if (known.count ({ bank, slot }) == 0)
            {
                EXPECT_TRUE (table[static_cast<size_t> (bank)][static_cast<size_t> (slot)].isEmpty()) << bank << "/" << slot;
            }
        }

    // Bank -1, bank 5 and slot 128 lie just outside the banks and slots listed above. They must
    // give an empty string, not a null pointer.
    EXPECT_STREQ (factoryProgramName (-1, 0), "");
    EXPECT_STREQ (factoryProgramName (5, 0), "");
    EXPECT_STREQ (factoryProgramName (0, 128), "");
}
} // namespace
