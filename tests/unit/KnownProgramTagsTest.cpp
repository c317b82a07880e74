/*
 * Checks the table of program tags from its JSON text through to the file in a library folder. The
 * parsing tests expand short digest placeholders, hand the text to a table and compare its
 * records, flattened to single strings, with an expected list, so a wrong field, a wrong order or
 * an extra record shows up. The disk tests work in a temporary root of their own and cover
 * installing the default once, failing without leftovers, and falling back to the compiled-in text
 * when the file cannot be used. No state passes from one test to another.
 */
#include <gtest/gtest.h>

#include "library/KnownProgramTags.h"
#include "library/LibraryFolders.h"
#include "support/ScopedFileSizeLimit.h"

#include <vector>

namespace
{
// Three distinct digests of 64 hex digits. Only the second holds letters, so it is the one whose
// upper-case form differs and can show that case is normalised.
const juce::String d1 ("1111111111111111111111111111111111111111111111111111111111111111");
const juce::String d2 ("abcdefabcdefabcdefabcdefabcdefabcdefabcdefabcdefabcdefabcdef0123");
const juce::String d3 ("0000000000000000000000000000000000000000000000000000000000000009");

/** One record in a compact form: name|source|payload|nameNeutral|packed|raw|tag,tag. */
juce::String describe (const TagAssociation& r)
{
    // The fields are joined in the same order as in record() below; the two must change together
    // or the comparisons fail. An empty digest stays visible as an empty place between the bars,
    // so a digest read into the wrong field is noticed.
    return r.name + "|" + r.source + "|" + r.programPayloadSha256 + "|" + r.nameNeutralPayloadSha256 + "|"
         + r.packedPayloadSha256 + "|" + r.rawSysExSha256 + "|" + r.tags.joinIntoString (",");
}

// Builds the expected side of a comparison in describe()'s layout. The tags come already joined by
// plain commas, so a tag that kept a blank around it would not match.
juce::String record (const juce::String& name, const juce::String& source, const juce::String& payload,
                     const juce::String& nameNeutral, const juce::String& packed, const juce::String& raw,
                     const juce::String& tags)
{
    return name + "|" + source + "|" + payload + "|" + nameNeutral + "|" + packed + "|" + raw + "|" + tags;
}

std::vector<juce::String> describeAll (const TagAssociationTable& table)
{
    std::vector<juce::String> result;

    // Table order is kept, because the tests also pin the order in which records are read.
    for (const auto& r : table.getRecords())
        result.push_back (describe (r));

    return result;
}

/** A digest split into groups of eight by dashes and blanks. */
juce::String grouped (const juce::String& digest)
{
    juce::String result;

    // The separator depends on the offset: none at 0, a dash at 8, a blank at 16, a dash at 24 and
    // so on. The first digest starts as "11111111-11111111 11111111-", which puts both separators
    // into one text.
    for (int i = 0; i < digest.length(); i += 8)
        result << (i == 0 ? "" : (i % 16 == 0 ? " " : "-")) << digest.substring (i, i + 8);

    return result;
}

/** Replaces D1, D2 and D3 in a JSON text by the digests, U2 by D2 in upper case and G1 by D1
    in groups. */
juce::String withDigests (const juce::String& json)
{
    // The replacements are case-sensitive and chained, so no inserted digest may contain a later
    // placeholder. In the upper-case digest a D is followed by E, and the other digests have no
    // capital D, so nothing is expanded twice. Titles and keys in the JSON must avoid the
    // placeholders too.
    return json.replace ("U2", d2.toUpperCase()).replace ("G1", grouped (d1))
               .replace ("D1", d1).replace ("D2", d2).replace ("D3", d3);
}

// One text with the outcome of parsing it. A null json stands for the default table text, error is
// compared on success as well, where it must be empty, and records are listed in reading order.
struct ParseCase
{
    const char* title;
    const char* json;
    bool ok;
    const char* error;
    std::vector<juce::String> records;
};

// A record in a bank takes the bank's name as its source unless it has its own, so one bank gives
// both "Factory" and "Own". A bank named by the number 7 gives "7", and one without a name leaves
// the default source. Within a bank, programs come before slots even where the text lists the
// slots first.
TEST (KnownProgramTags, ParserReadsEveryAcceptedShape)
{
    // The source given to records that name none, such as the "Lead" program read from the hashes
    // object.
    const auto src = juce::String ("KnownProgramTags.json");

    // In the fallback case the flat packed digest D1 beats D2 from the hashes object, while the
    // empty flat program digest gives way to D3. Among aliases, presence is enough: an empty
    // "name" hides "programName", and an empty "source" hides the bank "B", so the default source
    // is used. Of the three decorated digests only the prefixed and the grouped one give records;
    // the 0x form is dropped. Top-level arrays are read as programs, entries, records and then
    // banks, whatever their order in the text.
    const ParseCase cases[] = {
        { "top-level array with aliases and text tags",
          R"([{"title": "Pad One", "collection": "Disk 3", "sha256": "U2", "tags": " bass; mono ,pad , "},
              {"title": "Pad Two", "collection": "Disk 3", "sha256": "D1", "tags": "bass;mono,pad,"}])",
          true, "",
          { record ("Pad One", "Disk 3", d2, "", "", "", "bass,mono,pad"),
            record ("Pad Two", "Disk 3", d1, "", "", "", "bass,mono,pad") } },

        { "digest from the hashes object",
          R"({"programs": [{"name": "Lead", "hashes": {"nameNeutralProgramSha256": "D1", "rawSha256": "D3"}, "tags": ["lead"]}]})",
          true, "",
          { record ("Lead", src, "", d1, "", d3, "lead") } },

        { "a flat key wins over the hashes object; an empty flat key falls back",
          R"({"programs": [{"packedPayloadSha256": "D1", "programSha256": "", "hashes": {"packedPayloadSha256": "D2", "programSha256": "D3"}, "tags": ["x"]}]})",
          true, "",
          { record ("", src, d3, "", d1, "", "x") } },

        { "the first present key decides, even when empty",
          R"({"programs": [{"name": "", "programName": "Lead", "bank": "B", "source": "", "hash": "D1", "tags": ["a"]}]})",
          true, "",
          { record ("", src, d1, "", "", "", "a") } },

        { "prefixed, grouped and 0x digests",
          R"([{"sha256": "SHA256:D1", "tags": ["a"]}, {"sha256": "G1", "tags": ["b"]}, {"sha256": "0xD1", "tags": ["c"]}])",
          true, "",
          { record ("", src, d1, "", "", "", "a"), record ("", src, d1, "", "", "", "b") } },

        { "programs, entries and records, then banks",
          R"({"banks": [{"name": "Factory", "slots": [{"sha256": "D3", "tags": ["s"]}], "programs": [{"sha256": "D2", "tags": ["p"]}, {"sha256": "D2", "source": "Own", "tags": ["o"]}]},
                        {"programs": [{"sha256": "D1", "tags": ["nameless"]}]},
                        {"bank": 7, "programs": [{"sha256": "D1", "tags": ["seven"]}]},
                        "not a bank"],
              "records": [{"sha256": "D3", "tags": ["r"]}],
              "entries": [{"sha256": "D2", "tags": ["e"]}],
              "programs": [{"sha256": "D1", "tags": ["p0"]}]})",
          true, "",
          { record ("", src, d1, "", "", "", "p0"), record ("", src, d2, "", "", "", "e"),
            record ("", src, d3, "", "", "", "r"), record ("", "Factory", d2, "", "", "", "p"),
            record ("", "Own", d2, "", "", "", "o"), record ("", "Factory", d3, "", "", "", "s"),
            record ("", src, d1, "", "", "", "nameless"), record ("", "7", d1, "", "", "", "seven") } },

        { "records without tags or without a digest are skipped",
          R"([{"sha256": "D1"}, {"sha256": "D1", "tags": []}, {"sha256": "D1", "tags": " , ;"}, {"tags": ["a"]},
              {"sha256": "short", "tags": ["a"]}, 42, "text", null, {"rawSysexSha256": "D2", "tags": ["kept"]}])",
          true, "",
          { record ("", src, "", "", "", d2, "kept") } },

        { "tag arrays drop blanks and exact repeats; texts keep repeats",
          R"([{"sha256": "D1", "tags": ["bass", "Bass", "bass", " ", 5]}, {"sha256": "D2", "tags": "bass,bass"}])",
          true, "",
          { record ("", src, d1, "", "", "", "bass,Bass,5"), record ("", src, d2, "", "", "", "bass,bass") } },

        { "keys that hold no array are skipped",
          R"({"programs": {"sha256": "D1", "tags": ["a"]}, "entries": "x", "banks": {"programs": []}})",
          true, "", {} },

        { "the installed default gives an empty table", nullptr, true, "", {} },

        { "malformed", R"({"programs": [)", false, "The tag association table is not valid JSON.", {} },
        { "empty text", "", false, "The tag association table is not valid JSON.", {} },
        { "null", "null", false, "The tag association table is not valid JSON.", {} },
        { "number", "42", false, "The tag association table must be a JSON object or array.", {} },
        { "string", R"("programs")", false, "The tag association table must be a JSON object or array.", {} },
        { "boolean", "true", false, "The tag association table must be a JSON object or array.", {} },
    };

    for (const auto& c : cases)
    {
        // The null pointer has to be caught before a string is built from it. An empty text is a
        // different case, one that must fail.
        const auto text = c.json == nullptr ? defaultKnownProgramTagsText() : withDigests (juce::String (c.json));
        TagAssociationTable table;
        // The table starts with one record and the error with a text, so the checks show that
        // parse() starts afresh: success empties the error, and a failure drops the old record
        // too.
        table.readRecord (juce::JSON::parse (withDigests (R"({"sha256": "D1", "tags": ["stale"]})")), "old");
        juce::String error ("stale error");

        EXPECT_EQ (table.parse (text, src, error), c.ok) << c.title;
        EXPECT_EQ (error, c.error) << c.title;
        EXPECT_EQ (describeAll (table), c.records) << c.title;
    }
}

TEST (KnownProgramTags, SmallReaders)
{
    const auto object = juce::JSON::parse (R"({"a": "  x ", "b": 12, "c": 1.5, "d": null, "e": {"k": 1}, "f": ""})");
    const auto* o = object.getDynamicObject();

    // Keys are tried in the order given and missing ones are passed over, so "a" answers here,
    // with its blanks trimmed.
    EXPECT_EQ (readFirstStringProperty (o, { "missing", "a", "b" }), "x");
    EXPECT_EQ (readFirstStringProperty (o, { "b" }), "12");
    EXPECT_EQ (readFirstStringProperty (o, { "c" }), "1.5");
    // A key that is present ends the search even when it holds nothing usable: null, an object and
    // an empty text all give "" and never reach "a".
    EXPECT_EQ (readFirstStringProperty (o, { "d", "a" }), "");
    EXPECT_EQ (readFirstStringProperty (o, { "e", "a" }), "");
    EXPECT_EQ (readFirstStringProperty (o, { "f", "a" }), "");
    EXPECT_EQ (readFirstStringProperty (o, { "missing" }), "");
    // A null object reads like one without keys. Callers can thus pass on getDynamicObject()
    // unchecked, which is null for a var that holds no object.
    EXPECT_EQ (readFirstStringProperty (nullptr, { "a" }), "");

    const auto fallback = juce::JSON::parse (R"({"f": "from fallback"})");
    // Between the two objects an empty result does move on to the next one, unlike an empty value
    // among the aliases within a single object.
    EXPECT_EQ (readAliasedString (o, fallback.getDynamicObject(), { "f" }), "from fallback");
    EXPECT_EQ (readAliasedString (o, fallback.getDynamicObject(), { "a" }), "x");
    EXPECT_EQ (readAliasedString (nullptr, fallback.getDynamicObject(), { "f" }), "from fallback");

    struct Case { const char* json; juce::StringArray tags; };
    // An array keeps each different tag once, and case counts, so "bass" and "Bass" both stay. A
    // text is only split and trimmed, so its repeats remain. A lone number becomes one tag and an
    // object gives none.
    const Case cases[] = {
        { R"(["bass", "Bass", "bass", " "])", { "bass", "Bass" } },
        { R"("bass,bass")", { "bass", "bass" } },
        { R"(" bass; mono ,pad , ")", { "bass", "mono", "pad" } },
        { R"(7)", { "7" } },
        { R"({})", {} },
        { R"("")", {} },
    };

    // JSON::fromString also accepts bare values such as 7 or a quoted text, where JSON::parse
    // takes only objects and arrays.
    for (const auto& c : cases)
        EXPECT_EQ (readTagList (juce::JSON::fromString (c.json)), c.tags) << c.json;

    EXPECT_TRUE (readTagList (juce::var()).isEmpty());
}

/** A fresh temporary library root, deleted afterwards. */
struct TemporaryRoot
{
    // createTempFile only picks an unused name, so the directory is made here. The destructor also
    // runs when an ASSERT or GTEST_SKIP returns early from a test.
    TemporaryRoot() { root.createDirectory(); }
    ~TemporaryRoot() { root.deleteRecursively(); }

    // Must stay declared before table: members are initialised in declaration order, and table is
    // built from root.
    juce::File root = juce::File::createTempFile ("orvane-tags");
    juce::File table = root.getChildFile ("KnownProgramTags.json");
};

TEST (KnownProgramTags, DefaultTableIsInstalledOnceWithCrLfLineEnds)
{
    const auto bundled = defaultKnownProgramTagsText();
    // The text has 16 line feeds, and each gains a carriage return on disk: 524 + 16 gives the 540
    // bytes expected below.
    ASSERT_EQ (bundled.getNumBytesAsUTF8(), 524u);
    EXPECT_TRUE (bundled.startsWith ("{\n  \"schema\": \"a6.program-tag-associations.v1\",\n  \"version\": 1,\n"));
    EXPECT_TRUE (bundled.endsWith ("    \"tags\": [\n      \"bass\",\n      \"mono\"\n    ]\n  }\n}\n"));

    TemporaryRoot temporary;
    // Preparing the library folders is what installs the table, so no separate install call is
    // needed.
    ensureLibraryFolders ({ temporary.root, {} });

    juce::MemoryBlock written;
    ASSERT_TRUE (temporary.table.loadFileAsData (written));
    EXPECT_EQ (written.getSize(), 540u);
    EXPECT_EQ (written.toString(), bundled.replace ("\n", "\r\n"));

    // No temporary file is left beside it.
    EXPECT_EQ (temporary.root.getNumberOfChildFiles (juce::File::findFiles), 1);

    // An edited table is never replaced.
    ASSERT_TRUE (temporary.table.replaceWithText ("[]"));
    // False says that nothing was installed. The folder preparation that follows must leave the
    // edit alone as well.
    EXPECT_FALSE (installDefaultKnownProgramTags (temporary.root));
    ensureLibraryFolders ({ temporary.root, {} });
    EXPECT_EQ (temporary.table.loadFileAsString(), "[]");

    // Not even when it is empty.
    ASSERT_TRUE (temporary.table.replaceWithText (""));
    // The presence of the file decides, not its size or content, so it stays at zero bytes.
    EXPECT_FALSE (installDefaultKnownProgramTags (temporary.root));
    EXPECT_EQ (temporary.table.getSize(), 0);
}

TEST (KnownProgramTags, AFailedInstallLeavesNoFileSoTheNextOneTriesAgain)
{
    TemporaryRoot temporary;

    {
        // A full disk: an empty table left behind would never be replaced.
        const orvane::test::ScopedFileSizeLimit full (100);

        // The limit of 100 bytes is below the 540 the table needs, so the write cannot finish.
        // Where no limit can be set the install would succeed and the check would mean nothing,
        // hence the skip.
        if (! full.isEffective())
            GTEST_SKIP() << "the file size cannot be limited here";

        EXPECT_FALSE (installDefaultKnownProgramTags (temporary.root));
    }

    EXPECT_FALSE (temporary.table.exists());
    // Counts every file in the root, so a partly written temporary one would be caught too.
    EXPECT_EQ (temporary.root.getNumberOfChildFiles (juce::File::findFiles), 0);

    // The limit went out of scope with the block above, so this attempt can write in full. It also
    // depends on the failed one having left no table, since an existing file is not replaced.
    EXPECT_TRUE (installDefaultKnownProgramTags (temporary.root));
    EXPECT_EQ (temporary.table.getSize(), 540);
}

TEST (KnownProgramTags, ADamagedTableIsRefusedNotParsed)
{
    // The user edits this file by hand; deep nesting or a huge number must not crash the reader.
    const std::pair<const char*, juce::String> cases[] {
        { "50,000 nested brackets", juce::String::repeatedString ("[", 50000) },
        { "a huge exponent", R"([1e8888888888])" },
    };

    for (const auto& [what, text] : cases)
    {
        // Both texts must end in the ordinary message. A reader that went one call deeper for each
        // bracket could exhaust the stack before it reported anything.
        TagAssociationTable table;
        juce::String error;
        EXPECT_FALSE (table.parse (text, "test", error)) << what;
        EXPECT_EQ (error, "The tag association table is not valid JSON.") << what;
    }

    // A huge integer is the large number it reads as, the table around it is read.
    TagAssociationTable table;
    juce::String error;
    // The number is 2^64 + 1, too large for a 64-bit integer. Only success is checked, because a
    // record without a digest and tags is not kept.
    EXPECT_TRUE (table.parse (R"({"programs": [{"name": "x", "program": 18446744073709551617}]})", "test", error)) << error;
}

TEST (KnownProgramTags, LoadingFallsBackToTheCompiledInCopy)
{
    TemporaryRoot temporary;
    juce::String error;
    TagAssociationTable table;

    // A missing file, a File without a path and a directory all give the same error, so only an
    // existing regular file counts as a table.
    EXPECT_FALSE (table.loadFromFile (temporary.table, error));
    EXPECT_EQ (error, "The tag association table does not exist.");
    EXPECT_FALSE (table.loadFromFile (juce::File(), error));
    EXPECT_EQ (error, "The tag association table does not exist.");
    EXPECT_FALSE (table.loadFromFile (temporary.root, error));
    EXPECT_EQ (error, "The tag association table does not exist.");

    ASSERT_TRUE (temporary.table.replaceWithText (""));
    // An empty file gets a message of its own here, whereas parse() given an empty text calls it
    // invalid JSON.
    EXPECT_FALSE (table.loadFromFile (temporary.table, error));
    EXPECT_EQ (error, "The tag association table is empty or could not be read.");

    // Missing, empty, "null" and scalar files give the compiled-in copy: an empty table.
    for (const char* text : { "", "null", "42" })
    {
        // loadKnownProgramTags returns a table and no error, so a file it cannot use shows only in
        // the result, here the compiled-in table without records.
        temporary.table.replaceWithText (text);
        EXPECT_TRUE (loadKnownProgramTags (temporary.root).getRecords().empty()) << text;
    }

    temporary.table.deleteFile();
    EXPECT_TRUE (loadKnownProgramTags (temporary.root).getRecords().empty());

    // A usable file is read, records named after the file.
    ASSERT_TRUE (temporary.table.replaceWithText (withDigests (R"({"programs": [{"name": "Pad", "sha256": "D1", "tags": ["pad"]}]})")));
    // A single record proves that the file was read, since the compiled-in text gives none.
    const auto loaded = loadKnownProgramTags (temporary.root);
    ASSERT_EQ (loaded.getRecords().size(), 1u);
    EXPECT_EQ (describe (loaded.getRecords().front()), record ("Pad", "KnownProgramTags.json", d1, "", "", "", "pad"));

    // The installed default parses without records: an empty table.
    temporary.table.deleteFile();
    // The default can be written only because the table was deleted just before; an existing one
    // would be kept.
    ensureLibraryFolders ({ temporary.root, {} });
    EXPECT_TRUE (loadKnownProgramTags (temporary.root).getRecords().empty());

    // Records of the compiled-in copy carry its own source name.
    TagAssociationTable bundled;
    bundled.parse (withDigests (R"([{"sha256": "D1", "tags": ["x"]}])"), bundledKnownProgramTagsSourceName, error);
    EXPECT_EQ (bundled.getRecords().front().source, "bundled KnownProgramTags.json");
}
} // namespace
