// User preset names, file names, documents, readers, folder rewrites, sections and the factory
// preset builders, without the editor.
#include <gtest/gtest.h>

#include "library/DocumentJson.h"
#include "library/LibraryNames.h"
#include "parameters/A6ParameterTable.h"
#include "support/TestEnvironment.h"
#include "tools/FactoryUserPresets.h"
#include "tools/UserPresetSections.h"
#include "tools/UserPresets.h"

namespace
{
// Gives the readers the same bounded parser that the tests use on stored files. Text that is no
// preset document still yields a var, and the reader is then expected to refuse it.
juce::var parse (const char* text)
{
    return parseBoundedJson (text);
}

/** A folder of its own for one test, deleted afterwards. */
struct ScratchFolder
{
    // createTempFile just picks an unused name in the temporary folder and puts nothing on disk.
    // The constructor has to make the directory before write can place files in it.
    juce::File folder = juce::File::createTempFile ("user-presets");

    ScratchFolder() { folder.createDirectory(); }
    // Runs on a failed ASSERT as well, because that returns from the test body, so files and
    // sub-folders of a failed test are removed too.
    ~ScratchFolder() { folder.deleteRecursively(); }

    // Returns the file so that a test can enter it in the set of files its list owns.
    juce::File write (const juce::String& name, const juce::String& text) const
    {
        auto file = folder.getChildFile (name);
        file.replaceWithText (text);
        return file;
    }

    // Lists files and sub-folders alike, in one string that a test can compare whole. The sort
    // respects case, so capitals come first: "Old" stands before "broken.A6PRESET".
    juce::String fileNames() const
    {
        juce::StringArray names;

        for (const auto& file : folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*"))
            names.add (file.getFileName());

        names.sort (false);
        return names.joinIntoString ("|");
    }
};

// Builds a preset with one parameter. Its value serves as a marker that shows which of two presets
// with the same name ended up in a list or file.
EffectsUserPreset effectsPreset (const juce::String& name, int value)
{
    return { name, 3, { { 3331, value } } };
}

// Pairs each name with its finished document text, in list order, which is the form
// rewriteUserPresetFolder takes. The folder code therefore needs no knowledge of the preset kind.
std::vector<UserPresetFileText> texts (const std::vector<EffectsUserPreset>& list)
{
    std::vector<UserPresetFileText> documents;

    for (const auto& preset : list)
        documents.push_back ({ preset.name, userPresetDocumentText (effectsUserPresetDocument (preset)) });

    return documents;
}

// The id must name a row of the table, since the lookup result is dereferenced at once.
const A6ParameterInfo& parameter (const char* id)
{
    return *findParameterInfo (id);
}
} // namespace

//==============================================================================================
TEST (UserPresetNames, FileNamesKeepEveryNameInsideItsFolder)
{
    struct Case
    {
        juce::String name, fileName;
    };

    // The suffix is the name's hash in hexadecimal, built as hash * 101 + character. For "abc"
    // that is (97 * 101 + 98) * 101 + 99 = 999494, or f4046. Changing the hash or the base would
    // rename the files of presets already stored, so the names are pinned literally.
    const Case cases[] {
        { "abc", "abc-f4046.a6preset" },
        { "A/B", "AB-a30e6.a6preset" },                           // the hash is of the whole name
        { "??", "Preset-191a.a6preset" },                         // nothing left of the base
        { "PERCUSSIVE", "PERCUSSIVE-c8ba06642f43b911.a6preset" }, // the hash wraps at 64 bits
        { "../..", "....-1202b00af.a6preset" },
        { "a\tb\nc", "abc-25a40d33d.a6preset" },                 // no control characters in a file name
        // A device name before the first dot names the device on Windows, whatever follows.
        { "Aux.Send", "Aux_.Send-1934449e0b0bde.a6preset" },
        { "con.txt", "con_.txt-60a696d3c53a.a6preset" },
        { "NUL.txt", "NUL_.txt-4c1fe60f7319.a6preset" },
        { "prn.", "prn_.-6f2aee6.a6preset" },
        { "LPT9.a", "LPT9_.a-bbefa746e8.a6preset" },
        { "CONIN$.x", "CONIN$_.x-19d233d1652545.a6preset" },
        { "? CON.x", " CON_.x-3d22ad6031d9.a6preset" },
        { "a.b", "a.b-f2bc1.a6preset" },
        { "~Dark", "~Dark-311bf9cf0.a6preset" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (userPresetFileName (c.name), c.fileName) << c.name;
        EXPECT_TRUE (isSafeFileNameComponent (userPresetFileName (c.name))) << c.name;
    }

    // Whatever a name holds, its file name is one every file system takes.
    const char* const awkward[] { "CON", "aux", "COM1.", "lpt\xc2\xb9.x", ". .", "...", "a. ", "x\xc2\x85y", "\xf0\x9f\x8e\xb9 Keys",
                                   "\xe2\x80\xae", "CONOUT$.log", "com0.1.2", "  NUL  .  x" };

    for (const auto& text : awkward)
    {
        // Names are normalised first, as they are before being stored. The literals hold UTF-8
        // bytes, so they must go through fromUTF8 to become the intended characters.
        const auto name = normaliseUserPresetName (juce::String::fromUTF8 (text));
        EXPECT_TRUE (isSafeFileNameComponent (userPresetFileName (name))) << name << " -> " << userPresetFileName (name);
    }

    // Names whose file names would coincide, also ignoring case, get numbers in list order.
    EXPECT_EQ (userPresetFileName ("X\"\x7f"), userPresetFileName ("X#\x1a")) << "the same hash, the same base";
    // The two names collide by arithmetic: 34 * 101 + 127 and 35 * 101 + 26 are both 3561, and the
    // characters after X are dropped from the base. The first keeps the plain name, later ones get
    // -2 and -3. The last entry repeats the first name exactly and is numbered as well.
    EXPECT_EQ (userPresetFileNames ({ "X\"\x7f", "abc", "X#\x1a", "X\"\x7f" }),
               juce::StringArray ({ "X-dc081.a6preset", "abc-f4046.a6preset", "X-dc081-2.a6preset", "X-dc081-3.a6preset" }));

    // A 30-character name is stored as its first 24 characters, and its file name shows those.
    const auto stored = normaliseUserPresetName ("  ABCDEFGHIJKLMNOPQRSTUVWXYZ0123  ");
    // Outer blanks go before the cut at 24 characters. Cutting first would spend two places on the
    // leading blanks and keep just 22 letters.
    EXPECT_EQ (stored, "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_TRUE (userPresetFileName (stored).startsWith ("ABCDEFGHIJKLMNOPQRSTUVWX-"));
    EXPECT_EQ (normaliseUserPresetName ("   "), "");

    // A blank at the cut is not stored: the name stored is the name every reader gives back,
    // so a later capture under the same typed name finds its own reloaded preset.
    const auto typed = "Big Warm Pad For String Section";
    // The first 24 characters are "Big Warm Pad For String " with a blank as the 24th, so a second
    // trim after the cut leaves 23.
    EXPECT_EQ (normaliseUserPresetName (typed), "Big Warm Pad For String");
    const EnvelopeUserPreset preset { normaliseUserPresetName (typed), { { "env2.attacktime", 100 } } };
    // The envelope index counts from zero, so 1 goes with the "env2." ids. Writing and reading
    // must be given the same index, or the reader drops the parameters as belonging to another
    // envelope.
    const auto reloaded = readEnvelopeUserPreset (parseBoundedJson (userPresetDocumentText (envelopeUserPresetDocument (1, preset))), 1);
    ASSERT_TRUE (reloaded.has_value());
    EXPECT_EQ (reloaded->name, preset.name);
    // Normalising the typed name again has to meet the reloaded one. Otherwise storing under the
    // same typed text would add a second preset instead of replacing the first.
    EXPECT_EQ (normaliseUserPresetName (typed), reloaded->name);

    EXPECT_TRUE (isSameUserPresetName ("warm hall", "WARM HALL"));
    EXPECT_FALSE (isSameUserPresetName ("warm hall", "WARM HALL 2"));
}

TEST (UserPresetNames, StoreReplacesTheSameNameInPlaceAndRemoveMovesTheSelection)
{
    std::vector<EffectsUserPreset> list { effectsPreset ("A", 1), effectsPreset ("WARM HALL", 2), effectsPreset ("C", 3) };

    // The return value is the index where the preset now sits: 1 for the replaced entry, and 3 for
    // "D", which is appended. A replacement also takes over the new spelling of the name.
    EXPECT_EQ (storeUserPreset (list, effectsPreset ("warm hall", 9)), 1);
    EXPECT_EQ (userPresetNames (list), juce::StringArray ({ "A", "warm hall", "C" }));
    EXPECT_EQ (list[1].parameters[0].value, 9);
    EXPECT_EQ (storeUserPreset (list, effectsPreset ("D", 4)), 3);

    struct Case
    {
        int size, removed;
        std::optional<int> selection;
    };

    // The result is the index to select next. Removing 2 of 5 selects the entry that moved up into
    // place 2, removing the last selects the one before it, and emptying the list gives -1. An
    // index outside the list gives no value, which keeps "nothing removed" apart from "nothing
    // left".
    for (const auto& c : { Case { 5, 2, 2 }, Case { 5, 4, 3 }, Case { 1, 0, -1 }, Case { 3, 3, std::nullopt }, Case { 3, -1, std::nullopt } })
    {
        std::vector<EffectsUserPreset> presets;

        for (int i = 0; i < c.size; ++i)
            presets.push_back (effectsPreset (juce::String (i), i));

        EXPECT_EQ (removeUserPreset (presets, c.removed), c.selection) << c.size << " " << c.removed;
    }
}

//==============================================================================================
TEST (UserPresetDocuments, OneLineDocumentsOfEachKind)
{
    // The name holds a quote and a non-ASCII letter: the quote must be escaped, while the letter
    // is written as plain UTF-8. The whole text is compared, so key order and spacing are part of
    // what is fixed.
    const EffectsUserPreset effects { juce::String::fromUTF8 ("Hall \"\xc3\xbc\""), 1, { { 3331, 0 }, { 3609, 2375 } } };
    EXPECT_EQ (userPresetDocumentText (effectsUserPresetDocument (effects)),
               juce::String::fromUTF8 ("{\"schema\": \"a6.effects-user-preset.v1\", \"type\": \"effects\", \"name\": \"Hall \\\"\xc3\xbc\\\"\", "
                                       "\"digitalEffect\": 1, \"parameters\": [{\"nrpn\": 3331, \"value\": 0}, {\"nrpn\": 3609, \"value\": 2375}]}"));

    const EnvelopeUserPreset envelope { "PAD", { { "env2.attacktime", 100 } } };
    // The index passed is 1 but the document says "envelope": 2, because the file counts envelopes
    // from one, as the ids do.
    EXPECT_EQ (userPresetDocumentText (envelopeUserPresetDocument (1, envelope)),
               "{\"schema\": \"a6.envelope-user-preset.v1\", \"type\": \"envelope\", \"envelope\": 2, \"name\": \"PAD\", "
               "\"parameters\": [{\"id\": \"env2.attacktime\", \"value\": 100}]}");

    const SectionUserPreset section { "GLIDE", { { "performance.lowerportamento.time", 12 } }, { { 3976, 1 } } };
    EXPECT_EQ (userPresetDocumentText (sectionUserPresetDocument ("portamento", section)),
               "{\"schema\": \"a6.section-user-preset.v1\", \"type\": \"section\", \"section\": \"portamento\", \"name\": \"GLIDE\", "
               "\"parameters\": [{\"id\": \"performance.lowerportamento.time\", \"value\": 12}], "
               "\"interface\": [{\"nrpn\": 3976, \"value\": 1}]}");

    // Empty lists are written as empty arrays rather than left out, so each section document has
    // the same keys.
    EXPECT_EQ (userPresetDocumentText (sectionUserPresetDocument ("filter-2", { "EMPTY", {}, {} })),
               "{\"schema\": \"a6.section-user-preset.v1\", \"type\": \"section\", \"section\": \"filter-2\", \"name\": \"EMPTY\", "
               "\"parameters\": [], \"interface\": []}");
}

TEST (UserPresetDocuments, ReadersClampWhatTheyMustAndSaturateHugeNumbers)
{
    const auto effects = readEffectsUserPreset (parse (
        "{\"name\": \"  FX  \", \"digitalEffect\": 40, \"parameters\": [{\"nrpn\": 3331, \"value\": 5000}, {\"nrpn\": -1, \"value\": 1},"
        " 7, {\"nrpn\": 3332, \"value\": 1e300}, {\"nrpn\": 3333, \"value\": -1e999}, {\"nrpn\": 1e300, \"value\": 12.5}]}"));
    ASSERT_TRUE (effects.has_value());
    EXPECT_EQ (effects->name, "FX");
    EXPECT_EQ (effects->digitalEffect, 28);
    // Four of the six entries survive: the negative nrpn and the bare number 7 are dropped.
    // Asserting the size first keeps the indexing below within bounds.
    ASSERT_EQ (effects->parameters.size(), 4u);
    EXPECT_EQ (effects->parameters[0].value, 4095);
    EXPECT_EQ (effects->parameters[1].value, 4095);
    EXPECT_EQ (effects->parameters[2].value, 0);
    // A number too large for an int ends at the int maximum. Converting such a double directly
    // would be undefined behaviour in C++, so the reader has to limit it first.
    EXPECT_EQ (effects->parameters[3].nrpn, std::numeric_limits<int>::max());
    // 12.5 is rounded to 13, not cut to 12.
    EXPECT_EQ (effects->parameters[3].value, 13);

    // A missing parameter list is accepted as an empty one, and a negative effect number is raised
    // to 0. The effect range is thus 0 to 28, with 40 above lowered to its top.
    const auto noParameters = readEffectsUserPreset (parse ("{\"name\": \"BARE\", \"digitalEffect\": -3}"));
    ASSERT_TRUE (noParameters.has_value());
    EXPECT_EQ (noParameters->digitalEffect, 0);
    EXPECT_TRUE (noParameters->parameters.empty());

    // A document that is no object, or whose name is absent or blank, gives no preset. The name is
    // the one field here that cannot be filled in with a default.
    for (const auto* broken : { "[1, 2]", "42", "", "{\"name\": \"   \"}", "{\"digitalEffect\": 2}" })
        EXPECT_FALSE (readEffectsUserPreset (parse (broken)).has_value()) << broken;

    // The folder decides the envelope: ids of another envelope are dropped; values are not clamped.
    const auto envelope = readEnvelopeUserPreset (parse ("{\"envelope\": 3, \"name\": \"MIX\", \"parameters\": ["
                                                         "{\"id\": \"env1.attacktime\", \"value\": 99999}, {\"id\": \"env2.attacktime\", \"value\": 5},"
                                                         "{\"id\": \"env10.shape\", \"value\": 5}, {\"id\": \"ENV1.shape\", \"value\": 5}]}"),
                                                  0);
    ASSERT_TRUE (envelope.has_value());
    // The index 0 passed to the reader selects "env1." and the document's own "envelope": 3 does
    // not count. The match includes the dot and the case, so "env10.shape" and "ENV1.shape" are
    // dropped too.
    ASSERT_EQ (envelope->parameters.size(), 1u);
    EXPECT_EQ (envelope->parameters[0].id, "env1.attacktime");
    EXPECT_EQ (envelope->parameters[0].value, 99999);

    const auto section = readSectionUserPreset (parse ("{\"section\": \"portamento\", \"name\": \"S\", \"parameters\": [{\"id\": \"x.y\", "
                                                       "\"value\": 70000}], \"interface\": [{\"nrpn\": 3976, \"value\": 1}, 3]}"));
    ASSERT_TRUE (section.has_value());
    EXPECT_EQ (section->sectionId, "portamento");
    // Unlike the effects reader, this one keeps the unknown id "x.y" and the value 70000 as they
    // stand. Code that uses the result cannot assume known ids or values in range.
    EXPECT_EQ (section->preset.parameters[0].value, 70000);
    ASSERT_EQ (section->preset.interfaceValues.size(), 1u);

    // A section that is not one of the thirteen would become a folder of its own.
    for (const auto* id : { "", "../Effects", "Portamento", "sections" })
        EXPECT_FALSE (readSectionUserPreset (parse (("{\"section\": \"" + juce::String (id) + "\", \"name\": \"S\"}").toRawUTF8())).has_value())
            << id;
}

//==============================================================================================
TEST (UserPresetFolders, RewriteDeletesOnlyTheFilesTheListOwned)
{
    ScratchFolder scratch;
    const auto& folder = scratch.folder;
    // Records which files belong to the list. It is passed to each rewrite and updated by it, so
    // the same set must be carried from call to call.
    UserPresetFileSet owned;

    // Loaded by the list: a file someone renamed by hand. Never loaded: a broken file, a second
    // file of a name already loaded, a file of another kind and a sub-folder.
    owned.push_back ({ scratch.write ("mine.a6preset", "{}"), "WARM HALL" });
    scratch.write ("broken.A6PRESET", "not json");
    scratch.write ("WARM HALL copy.a6preset", "{\"name\": \"WARM HALL\"}");
    scratch.write ("notes.txt", "keep");
    folder.getChildFile ("Old").createDirectory();

    std::vector<EffectsUserPreset> list { effectsPreset ("WARM HALL", 1) };
    // "mine.a6preset" is in the owned set and is replaced by a file with the computed name. The
    // other entries were never owned, so they stay, whatever their extension or content.
    ASSERT_TRUE (rewriteUserPresetFolder (folder, texts (list), owned).succeeded());
    EXPECT_EQ (scratch.fileNames(), "Old|WARM HALL copy.a6preset|" + userPresetFileName ("WARM HALL") + "|broken.A6PRESET|notes.txt");

    // The same name in another spelling replaces the preset and its file.
    storeUserPreset (list, effectsPreset ("warm hall", 2));
    ASSERT_TRUE (rewriteUserPresetFolder (folder, texts (list), owned).succeeded());
    // The two spellings hash differently and so have different file names. Writing the new one
    // does not overwrite the old one, which must be deleted through the owned set.
    EXPECT_TRUE (folder.getChildFile (userPresetFileName ("warm hall")).existsAsFile());
    EXPECT_FALSE (folder.getChildFile (userPresetFileName ("WARM HALL")).existsAsFile());
    EXPECT_EQ (folder.getChildFile (userPresetFileName ("warm hall")).loadFileAsString(),
               userPresetDocumentText (effectsUserPresetDocument (list[0])));

    // Removing the last preset removes its file and nothing else.
    ASSERT_EQ (removeUserPreset (list, 0), -1);
    ASSERT_TRUE (rewriteUserPresetFolder (folder, texts (list), owned).succeeded());
    EXPECT_EQ (scratch.fileNames(), "Old|WARM HALL copy.a6preset|broken.A6PRESET|notes.txt");
    EXPECT_TRUE (owned.empty());
}

TEST (UserPresetFolders, NamesThatLookLikePathsAreWrittenInsideTheFolderAndReadBack)
{
    ScratchFolder scratch;
    UserPresetFileSet owned;

    // The framework's path functions read a leading "~" as the home folder.
    std::vector<EffectsUserPreset> list;

    // The names must stay distinct after normalising, as a repeated one would replace an earlier
    // entry and the count of 7 below would fail. " ~x" loses its blank, which puts the tilde in
    // front.
    for (const auto* typed : { "~Dark", " ~x", "~", "..", "a/b", "CON", "~root" })
        storeUserPreset (list, effectsPreset (normaliseUserPresetName (typed), 1));

    ASSERT_TRUE (rewriteUserPresetFolder (scratch.folder, texts (list), owned).succeeded());
    ASSERT_EQ (owned.size(), 7u);

    // Checks where the files really are: a name taken as a path would show up as a different
    // parent folder.
    for (const auto& entry : owned)
        EXPECT_EQ (entry.file.getParentDirectory(), scratch.folder) << entry.file.getFullPathName();

    juce::StringArray names;

    // Names are taken from the documents, not from the file names, since a file name loses
    // characters: "a/b" can be recovered just from the JSON.
    for (const auto& file : listUserPresetFiles (scratch.folder))
        if (const auto preset = readEffectsUserPreset (parseBoundedJson (file.loadFileAsString())))
            names.add (preset->name);

    names.sort (false);
    EXPECT_EQ (names, juce::StringArray ({ "..", "CON", "a/b", "~", "~Dark", "~root", "~x" }));

    // A later store in the folder still writes.
    storeUserPreset (list, effectsPreset ("After", 2));
    EXPECT_TRUE (rewriteUserPresetFolder (scratch.folder, texts (list), owned).succeeded());
    EXPECT_EQ (listUserPresetFiles (scratch.folder).size(), 8);
}

TEST (UserPresetFolders, APresetThatCannotBeWrittenKeepsItsOldFileAndStopsNothingElse)
{
    ScratchFolder scratch;
    const auto& folder = scratch.folder;
    UserPresetFileSet owned;
    std::vector<EffectsUserPreset> list { effectsPreset ("A", 1), effectsPreset ("B", 2), effectsPreset ("C", 3) };
    ASSERT_TRUE (rewriteUserPresetFolder (folder, texts (list), owned).succeeded());

    // "b" replaces B, but a folder stands where its file would go; C is removed.
    ASSERT_TRUE (folder.getChildFile (userPresetFileName ("b")).createDirectory().wasOk());
    // The copy leaves list as it was before the store, so the test can go back to it later. The
    // owned set is not copied: it has to follow what is really on disk after the failed rewrite.
    auto stored = list;
    storeUserPreset (stored, effectsPreset ("b", 9));
    // Index 2 is still C, because "b" took the place of B at index 1.
    removeUserPreset (stored, 2);
    const auto write = rewriteUserPresetFolder (folder, texts (stored), owned);

    EXPECT_FALSE (write.succeeded());
    // failures holds file names, while failedPresets, used at the end of this test, holds preset
    // names.
    EXPECT_EQ (write.failures, juce::StringArray (userPresetFileName ("b")));
    EXPECT_TRUE (write.failedOnlyFor ("b"));
    EXPECT_FALSE (write.failedOnlyFor ("A"));

    // B's old file is its only copy and stays; the removed C does not come back.
    EXPECT_TRUE (folder.getChildFile (userPresetFileName ("A")).existsAsFile());
    // The value 2 proves this is the old content. Deleting B's file before its replacement was
    // written would have lost the preset.
    EXPECT_EQ (readEffectsUserPreset (parseBoundedJson (folder.getChildFile (userPresetFileName ("B")).loadFileAsString()))->parameters[0].value, 2);
    EXPECT_FALSE (folder.getChildFile (userPresetFileName ("C")).exists());
    // A's file and B's old file remain owned. If B's were forgotten here, no later rewrite could
    // remove it.
    ASSERT_EQ (owned.size(), 2u);

    // The list as it was before the store writes again, and later changes go through.
    removeUserPreset (list, 2);
    storeUserPreset (list, effectsPreset ("D", 4));
    EXPECT_TRUE (rewriteUserPresetFolder (folder, texts (list), owned).succeeded());
    // Index 1 is B, so its old file now goes as well. The directory named for "b" still appears in
    // the listing, since it never belonged to the list.
    removeUserPreset (list, 1);
    EXPECT_TRUE (rewriteUserPresetFolder (folder, texts (list), owned).succeeded());
    EXPECT_EQ (scratch.fileNames(), userPresetFileName ("A") + "|" + userPresetFileName ("D") + "|" + userPresetFileName ("b"));

    // A folder that cannot be made fails every preset.
    const auto none = rewriteUserPresetFolder (folder.getChildFile (userPresetFileName ("A")).getChildFile ("x"), texts (list), owned);
    EXPECT_EQ (none.failedPresets, juce::StringArray ({ "A", "D" }));
    // False because D failed as well: the answer is true just when the given preset is the sole
    // failure.
    EXPECT_FALSE (none.failedOnlyFor ("A"));
}

TEST (UserPresetFolders, ListingTakesEveryCaseOfTheExtensionAndHiddenFilesInPathOrder)
{
    ScratchFolder scratch;

    for (const auto* name : { "b.a6preset", "A.A6Preset", ".hidden.a6preset", "c.a6preset.bak", "C.a6preset" })
        scratch.write (name, "{}");

    // A directory with the preset extension must not be listed, as reading it as a file could not
    // give a preset.
    scratch.folder.getChildFile ("d.a6preset").createDirectory();

    juce::StringArray names;

    for (const auto& file : listUserPresetFiles (scratch.folder))
        names.add (file.getFileName());

    // The order ignores case, with b between A and C, unlike the sort in ScratchFolder::fileNames.
    // A fixed order matters because it becomes the load order, whatever order the file system
    // reports.
    EXPECT_EQ (names, juce::StringArray ({ ".hidden.a6preset", "A.A6Preset", "b.a6preset", "C.a6preset" }));
    EXPECT_TRUE (listUserPresetFiles (scratch.folder.getChildFile ("missing")).isEmpty());
}

//==============================================================================================
TEST (UserPresetSections, TitlesAndMembers)
{
    struct TitleCase
    {
        const char *id, *title;
    };

    // The last case is an id without a title of its own: its hyphens become blanks and its letters
    // capitals.
    for (const auto& c : { TitleCase { "dynamics-env2", "ENV 2 DYNAMICS" }, TitleCase { "wave-type-lfo3", "LFO 3 WAVE TYPE" },
                           TitleCase { "filter-2", "FILTER 2 (24dB)" }, TitleCase { "wheel-assign", "PITCH WHEEL & MOD WHEEL ASSIGN" },
                           TitleCase { "portamento", "PORTAMENTO" }, TitleCase { "my-own-section", "MY OWN SECTION" } })
        EXPECT_EQ (sectionUserPresetTitle (c.id), c.title) << c.id;

    // Every parameter of the table, by section, in table order.
    const std::pair<const char*, juce::StringArray> expected[] {
        { "dynamics-env2", { "env2.keytrack", "env2.leveltrack", "env2.velocitymod", "env2.releasemod" } },
        { "sample-and-hold", { "sh.samplesource", "sh.level", "sh.offset", "sh.rate", "sh.enable" } },
        { "portamento", { "performance.lowerportamento.time", "performance.lowerportamento.offset" } },
        { "wheel-assign", { "performance.wheel.toprange", "performance.wheel.bottomrange", "performance.wheel.scale" } },
        { "filter-2", { "filter2.frequency", "filter2.resonance", "filter2.keytrack", "filter2.env2amount" } },
    };

    for (const auto& [section, ids] : expected)
    {
        juce::StringArray members;

        // Walking the table, not the expected list, also catches a parameter that a section takes
        // by mistake.
        for (const auto& info : a6ParameterTable)
            if (sectionPresetIncludesParameter (section, info.id))
                members.add (info.id);

        EXPECT_EQ (members, ids) << section;
    }

    int lfo2Members = 0;

    for (const auto& info : a6ParameterTable)
        lfo2Members += sectionPresetIncludesParameter ("wave-type-lfo2", info.id) ? 1 : 0;

    EXPECT_EQ (lfo2Members, 10);
    // "keybase" belongs to the envelope but not to its dynamics section, so membership cannot be
    // decided by the "env1." prefix alone. An unknown section has no members.
    EXPECT_FALSE (sectionPresetIncludesParameter ("dynamics-env1", "env1.keybase"));
    EXPECT_FALSE (sectionPresetIncludesParameter ("nowhere", "env1.keytrack"));
}

//==============================================================================================
TEST (FactoryUserPresets, BuildersAndTables)
{
    // A downward display range maps linearly: -5 of 0..-48 is round(5 / 48 x 4095).
    EXPECT_EQ (rawFromDownwardDisplay (parameter ("performance.wheel.bottomrange"), -5.0), 427);
    // A value above the top of the falling range gives raw 0 and one below its bottom gives 4095,
    // so both ends are clamped.
    EXPECT_EQ (rawFromDownwardDisplay (parameter ("performance.wheel.bottomrange"), 10.0), 0);
    EXPECT_EQ (rawFromDownwardDisplay (parameter ("performance.wheel.bottomrange"), -99.0), 4095);

    const auto presets = factoryEffectsPresets();
    ASSERT_EQ (presets.size(), 5u);
    EXPECT_EQ (userPresetNames (presets), juce::StringArray ({ "WARM HALL", "TIGHT ROOM", "SLAP DELAY", "WIDE CHORUS", "GRIT PLATE" }));

    // Turns the parameters into "nrpn=value" pairs in stored order, so one comparison covers the
    // values and their sequence. The order is not numeric: 3336 comes before 3334.
    const auto values = [] (const EffectsUserPreset& preset)
    {
        juce::StringArray pairs;

        for (const auto& entry : preset.parameters)
            pairs.add (juce::String (entry.nrpn) + "=" + juce::String (entry.value));

        return pairs.joinIntoString (" ");
    };

    EXPECT_EQ (presets[0].digitalEffect, 1);
    EXPECT_EQ (values (presets[0]), "3331=0 3332=0 3333=1011 3336=0 3334=0 3335=0 3604=1147 3605=2048 3606=1433 3607=2948 3608=2948 "
                                    "3609=2375 3610=2293 3611=491 3612=2539 3613=2867 3614=2252");
    EXPECT_EQ (presets[4].digitalEffect, 7);
    EXPECT_EQ (values (presets[4]), "3331=901 3332=2375 3333=2039 3336=4095 3334=0 3335=0 3604=983 3605=2048 3606=1229 3607=2703 "
                                    "3608=2703 3609=1802 3610=2457 3611=328 3612=2375 3613=2539");

    // Sections: without controls every display value is 0, raw and interface values as written.
    const FactoryPresetConversions none { [] (const juce::String&, double) { return 0; },
                                          [] (const juce::String& id) -> std::optional<int> { return id == "lfo2.enable" ? 2050 : 7; } };
    EXPECT_EQ (factoryEnvelopePresets (none, 2)[0].parameters.size(), 33u);
    EXPECT_EQ (factoryEnvelopePresets (none, 2)[0].parameters[6].id, "env3.shape");
    EXPECT_EQ (factoryEnvelopePresets (none, 2)[0].parameters[6].value, 1367);

    const auto waves = factoryWaveTypePresets (none, 1);
    ASSERT_EQ (waves.size(), 5u);
    EXPECT_EQ (waves[2].name, "VIBRATO");
    EXPECT_EQ (waves[2].parameters[8].id, "lfo2.enable");
    // 2050 is what the second conversion returns for this id, which shows that the enable value is
    // asked for and not fixed in the preset.
    EXPECT_EQ (waves[2].parameters[8].value, 2050);

    // The sum catches a preset lost from any of the builders. It starts with the 5 effects presets
    // and adds the three per-index kinds for indices 0 to 2, then the remaining sections.
    auto total = presets.size();

    for (int i = 0; i < 3; ++i)
        total += factoryEnvelopePresets (none, i).size() + factoryDynamicsPresets (none, i).size() + factoryWaveTypePresets (none, i).size();

    for (const auto& section : factorySectionPresets (none))
        total += section.presets.size();

    EXPECT_EQ (total, 83u);

    // A first seed set's wave type of the same name is replaced in place; other lists only add.
    std::vector<SectionUserPreset> list { { "vibrato", { { "lfo2.rate", 1 } }, {} }, { "MINE", {}, {} } };
    // True means the list changed. "vibrato" matches "VIBRATO" without regard to case, and its
    // single parameter gives way to the full set of 10, the same number that wave-type-lfo2 counts
    // as members.
    EXPECT_TRUE (addOrReplaceFactorySectionPreset (list, 1, waves[2]));
    EXPECT_EQ (list[0].name, "VIBRATO");
    EXPECT_EQ (list[0].parameters.size(), 10u);
    // With 0 the entry of that name is left alone and the answer is false. The next call adds a
    // name not yet present, which takes the list from 2 to 3.
    EXPECT_FALSE (addOrReplaceFactorySectionPreset (list, 0, waves[2]));
    EXPECT_TRUE (addOrReplaceFactorySectionPreset (list, 1, waves[3]));
    EXPECT_EQ (list.size(), 3u);
}
