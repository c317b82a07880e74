// Finding a slot's Program document in the library: which documents match, how they are
// scored, and how the folder walk treats order, foreign files and link cycles.
#include <gtest/gtest.h>

#include "library/ProgramDocumentLookup.h"

namespace
{
// The returned var holds the reference-counted object, so a test has to keep that var alive for as
// long as it uses the pointer from getDynamicObject(). A key given twice keeps its last value.
juce::var object (std::initializer_list<std::pair<const char*, juce::var>> members)
{
    auto* o = new juce::DynamicObject();
    for (const auto& [key, value] : members)
        o->setProperty (key, value);
    return juce::var (o);
}

juce::var parametersArray()
{
    return juce::Array<juce::var> { object ({ { "id", "osc1.semitone" }, { "rawValue", 12 } }) };
}

// The slot's name is passed in already normalized, so just the document's side varies. Either name
// key is enough: the first case matches through normalizedName although its name is "x", the last
// through name although its normalizedName is "other".
TEST (ProgramDocumentLookup, NameMatching)
{
    struct Case
    {
        const char* name;
        juce::var document;
        bool matches;
    } const cases[] {
        { "normalizedName in lower case", object ({ { "type", "program" }, { "name", "x" }, { "normalizedName", "bright pad" } }), true },
        { "name differing in case and blanks", object ({ { "type", "program" }, { "name", "BRIGHT   Pad" } }), true },
        { "one character more", object ({ { "type", "program" }, { "name", "Bright Pads" } }), false },
        { "another type", object ({ { "type", "mix" }, { "name", "Bright Pad" } }), false },
        { "name matches although normalizedName differs", object ({ { "type", "program" }, { "name", "Bright Pad" }, { "normalizedName", "other" } }), true },
    };

    for (const auto& c : cases)
        EXPECT_EQ (programDocumentMatchesSlot (*c.document.getDynamicObject(), "bright pad"), c.matches) << c.name;

    // Two empty names are equal as texts, yet they must not match, or a slot without a name would
    // pick up a nameless document.
    EXPECT_FALSE (programDocumentMatchesSlot (*object ({ { "type", "program" }, { "name", "" } }).getDynamicObject(), ""));
}

// Every case is scored for bank 0, program 5 and the stem "bright-pad". Matching both numbers adds
// 1000 to the base of 10, while the program number alone adds nothing. The case with everything
// but the slot reaches 215, far below 1010, so good contents cannot outweigh the right slot.
TEST (ProgramDocumentLookup, Scores)
{
    struct Case
    {
        const char* name;
        juce::var document;
        juce::String stem;
        bool inSubfolder;
        int score;
    } const cases[] {
        { "same bank and program", object ({ { "bankNumber", 0 }, { "program", 5 } }), "x", false, 1010 },
        { "other program", object ({ { "bankNumber", 0 }, { "program", 6 } }), "x", false, 10 },
        { "program only", object ({ { "program", 5 } }), "x", false, 10 },
        { "everything but the slot", object ({ { "program", 9 }, { "rawByteLength", 2350 }, { "sysexBase64", "AAA=" }, { "parameters", parametersArray() } }),
          "BRIGHT-PAD", true, 10 + 100 + 80 + 10 + 10 + 5 },
        { "a raw length of 20000", object ({ { "rawByteLength", 20000 } }), "x", false, 30 },
        { "a raw length of 0", object ({ { "rawByteLength", 0 } }), "x", false, 10 },
        { "an empty parameters array", object ({ { "parameters", juce::Array<juce::var>() } }), "x", false, 10 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (scoreProgramDocument (*c.document.getDynamicObject(), 0, 5, c.stem, "bright-pad", c.inSubfolder), c.score) << c.name;
}

class ProgramDocumentTree : public ::testing::Test
{
protected:
    juce::TemporaryFile temporary;
    juce::File programs;

    // TemporaryFile only picks an unused path, so the folder is made here, together with its
    // missing parent. If that fails, the fatal assertion keeps the test body from running.
    void SetUp() override
    {
        programs = temporary.getFile().getChildFile ("Programs");
        ASSERT_TRUE (programs.createDirectory());
    }

    void TearDown() override { temporary.getFile().deleteRecursively(); }

    juce::File put (const juce::String& path, const juce::String& text)
    {
        const auto file = programs.getChildFile (path);
        file.getParentDirectory().createDirectory();
        file.replaceWithText (text);
        return file;
    }
};

TEST_F (ProgramDocumentTree, TheSlotsOwnDocumentWinsOverABetterNamedOne)
{
    // Program 9 is not the wanted slot, so this one stays within the 215 points of the score
    // table, against at least 1010 for the document in the subfolder.
    put ("Bright-Pad.a6p", R"({"type": "program", "name": "Bright Pad", "program": 9, "rawByteLength": 2350, "sysexBase64": "AAA="})");
    const auto own = put ("old/whatever.a6p", R"({"type": "program", "name": "bright pad", "bankNumber": 0, "program": 5})");
    put ("broken.a6p", "{ not json");
    // The contents fit the slot as well as the winner's do, so only the extension keeps this file
    // out.
    put ("notes.txt", R"({"type": "program", "name": "Bright Pad", "bankNumber": 0, "program": 5})");

    EXPECT_EQ (findBestProgramDocument (programs, 0, 5, "  Bright Pad "), own);
    EXPECT_EQ (findBestProgramDocument (programs, 0, 5, "   "), juce::File());
    // Bank and program still match a document here. The name decides first whether a document
    // counts at all, and the score only ranks those that pass.
    EXPECT_EQ (findBestProgramDocument (programs, 0, 5, "Dark Pad"), juce::File());
}

TEST_F (ProgramDocumentTree, EqualScoresKeepTheFirstInPathOrder)
{
    // Neither document names a slot or has a matching stem, and both lie one folder down, so their
    // scores are equal and a later one must not replace the first.
    const auto first = put ("a/one.a6p", R"({"type": "program", "name": "Pad"})");
    put ("b/two.a6p", R"({"type": "program", "name": "Pad"})");

    EXPECT_EQ (findBestProgramDocument (programs, 1, 3, "Pad"), first);
}

TEST_F (ProgramDocumentTree, ALinkBackToAnOuterFolderIsWalkedOnce)
{
    const auto only = put ("inner/pad.a6p", R"({"type": "program", "name": "Pad"})");
    // The link leads from inner back to Programs. A walk that followed it each time would meet the
    // same document again as inner/loop/inner/pad.a6p, and so on without end.
    ASSERT_TRUE (programs.createSymbolicLink (programs.getChildFile ("inner/loop"), true));

    const auto candidates = findProgramDocumentCandidates (programs);
    EXPECT_EQ (candidates.size(), 1);
    EXPECT_EQ (findBestProgramDocument (programs, 0, 0, "Pad"), only);
}
} // namespace

namespace
{
TEST_F (ProgramDocumentTree, ADocumentChangedSinceTheLastSearchIsReadAgain)
{
    const auto file = put ("pad.a6p", R"({"type": "program", "name": "Pad"})");
    EXPECT_EQ (findBestProgramDocument (programs, 0, 0, "Pad"), file);

    // The same size: only the new modification time tells the names were changed.
    const auto before = file.getLastModificationTime();
    ASSERT_TRUE (file.replaceWithText (R"({"type": "program", "name": "Pit"})"));
    // The time is set by hand because two writes in quick succession can end up with the same time
    // stamp.
    ASSERT_TRUE (file.setLastModificationTime (before + juce::RelativeTime::seconds (5.0)));
    EXPECT_EQ (findBestProgramDocument (programs, 0, 0, "Pad"), juce::File());
    EXPECT_EQ (findBestProgramDocument (programs, 0, 0, "Pit"), file);

    // Another size with the same time, and a document added since.
    ASSERT_TRUE (file.replaceWithText (R"({"type": "program", "name": "Bright"})"));
    ASSERT_TRUE (file.setLastModificationTime (before + juce::RelativeTime::seconds (5.0)));
    const auto added = put ("lead.a6p", R"({"type": "program", "name": "Lead"})");
    EXPECT_EQ (findBestProgramDocument (programs, 0, 0, "Bright"), file);
    EXPECT_EQ (findBestProgramDocument (programs, 0, 0, "Lead"), added);
}
} // namespace
