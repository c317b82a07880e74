/*
 * Pins the tag vocabulary and the functions that clean tag lists against it. Raw text is first
 * judged word by word, then whole lists are filtered into vocabulary order, and finally JSON
 * documents go through parseJson and are read in two stages: normalised tags, then the vocabulary
 * words among them. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "library/TagList.h"

namespace
{
juce::var parseJson (const char* text)
{
    return juce::JSON::parse (juce::String (text));
}

TEST (TagVocabulary, TwentyFourWordsInTagOrderThatFitTheTagNameRules)
{
    const juce::StringArray expected {
        "favorite", "bass", "lead", "pad", "pluck", "bell", "brass", "keys",
        "strings-choir", "atmosphere", "seq-arp", "percussion", "fx", "ambient", "arp", "bright",
        "dark", "drone", "layer", "mono", "noise", "poly", "split", "custom"
    };

    EXPECT_EQ (tagVocabulary(), expected);

    // Each word must already be in normal form. If normalising changed one, a tag cleaned before
    // the lookup could not match its own vocabulary entry.
    for (const auto& word : tagVocabulary())
        EXPECT_EQ (normalizeTagName (word), word);
}

TEST (TagVocabulary, KnownAndExportableTags)
{
    struct Case { const char* text; bool known; bool exportable; };
    // Matching ignores case and outer blanks, but "seq arp" with a blank in place of the hyphen is
    // unknown. "favorite" and "custom" are known yet not exportable, so the two answers have to be
    // tested apart.
    const Case cases[] = {
        { " Favorite ", true, false },
        { "CUSTOM", true, false },
        { "Seq-Arp", true, true },
        { "  bass\t", true, true },
        { "techno", false, false },
        { "seq arp", false, false },
        { "", false, false },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (isKnownTag (c.text), c.known) << c.text;
        EXPECT_EQ (isExportableTag (c.text), c.exportable) << c.text;
    }
}

TEST (TagLists, FilterKeepsVocabularyWordsInVocabularyOrderOnce)
{
    // The two spellings of "bass" collapse into one entry and "CUSTOM" moves behind "lead", its
    // vocabulary place. " pad" is absent from the expected lists: the filter folds case but does
    // not trim.
    const juce::StringArray tags { "CUSTOM", "bass", "Bass", "lead", "techno", " pad" };

    EXPECT_EQ (filterKnownTags (tags), juce::StringArray ({ "bass", "lead", "custom" }));
    EXPECT_EQ (exportableTags (tags), juce::StringArray ({ "bass", "lead" }));
    EXPECT_EQ (filterKnownTags ({ "favorite", "split", "custom" }), juce::StringArray ({ "favorite", "split", "custom" }));
    EXPECT_TRUE (exportableTags ({ "favorite", "custom" }).isEmpty());
}

TEST (TagLists, DocumentTagArraysAreCleaned)
{
    struct Case { const char* json; juce::StringArray normalized; juce::StringArray documentTags; };
    // Numbers and booleans are taken as text, so 5 becomes "5" and true becomes "1", while
    // objects, nested arrays and null drop out. A plain string under "tags" is not split at its
    // commas.
    const Case cases[] = {
        { R"({"tags": [" Bass ", "bass", "BASS", 5, "", "x y"]})", { "bass", "5", "xy" }, { "bass" } },
        { R"({"tags": ["Strings-Choir", "PAD!", "favorite", "pad"]})", { "strings-choir", "pad", "favorite" },
          { "favorite", "pad", "strings-choir" } },
        { R"({"tags": [{"name": "bass"}, ["lead"], null, true]})", { "1" }, {} },
        { R"({"tags": "bass, lead"})", {}, {} },
        { R"({"tags": {}})", {}, {} },
        { R"({"name": "no tags"})", {}, {} },
    };

    for (const auto& c : cases)
    {
        const auto document = parseJson (c.json);
        EXPECT_EQ (normalizeTagArray (document["tags"]), c.normalized) << c.json;
        EXPECT_EQ (readDocumentTags (document.getDynamicObject()), c.documentTags) << c.json;
    }

    EXPECT_TRUE (readDocumentTags (nullptr).isEmpty());
}

TEST (TagLists, ToVarArrayKeepsOrder)
{
    // The repeated "lead" must survive: this conversion neither sorts nor removes duplicates.
    const auto array = toVarArray ({ "lead", "bass", "lead" });
    EXPECT_EQ (juce::JSON::toString (array, true), R"(["lead", "bass", "lead"])");
    EXPECT_EQ (juce::JSON::toString (toVarArray ({}), true), "[]");
}
} // namespace
