/*
 * Checks which folders and paths the library code produces, how it reads the stored root setting,
 * how it finds a developer source tree, and the exact help text. Tests that create files work
 * inside a TemporaryFolder, which is deleted when the test ends. The layout tests run
 * ensureLibraryFolders and compare listTree, which reads the disk, with an expected list spelled
 * out by hand. Whole lists are compared entry by entry, so an extra folder fails as much as a
 * missing one, and both sides must be sorted the same way.
 */
#include <gtest/gtest.h>

#include "library/LibraryFolders.h"

namespace
{
/** A fresh temporary folder, deleted afterwards. */
struct TemporaryFolder
{
    // createTempFile only picks an unused path, so the folder itself has to be made here. The
    // member below is already initialised when this body runs.
    TemporaryFolder() { folder.createDirectory(); }
    ~TemporaryFolder() { folder.deleteRecursively(); }

    juce::File folder = juce::File::createTempFile ("orvane-library");
};

/** Every folder and file under a root, as sorted relative paths with '/' ("x/" for a folder). */
juce::StringArray listTree (const juce::File& root)
{
    juce::StringArray entries;

    for (const auto& entry : juce::RangedDirectoryIterator (root, true, "*", juce::File::findFilesAndDirectories))
    {
        auto path = entry.getFile().getRelativePathFrom (root).replaceCharacter ('\\', '/');
        entries.add (entry.isDirectory() ? path + "/" : path);
    }

    // The iterator promises no order, so the list is sorted, with case counted, before it is
    // compared.
    entries.sort (false);
    return entries;
}

// The two folder names are parameters because they are written with a space under a library root
// ("Sync Captures") and without one in a source tree ("SyncCaptures").
juce::StringArray expectedTree (const juce::String& syncCaptures, const juce::String& intake)
{
    juce::StringArray expected {
        "Banks/", "Environments/", "KnownProgramTags.json", "Layouts/", "Mixes/", "Programs/",
        syncCaptures + "/", intake + "/",
        intake + "/BassFeedback/",
        intake + "/ProgramDumpVerification/", intake + "/EffectMappingVerification/",
        intake + "/FilterMappingVerification/", intake + "/GenerationFeedback/",
    };

    const char* words[] = { "Bass", "Lead", "Pad", "Pluck", "Bell", "FX", "Percussion", "StringsChoir", "Brass",
                            "Keys", "SeqArp", "Atmosphere" };

    for (const auto* word : words)
        expected.add (intake + "/" + word + "/");

    // Starts at 1 because the bass, words[0], has its feedback in BassFeedback directly under the
    // intake folder. The 12 words therefore give 12 intake folders but 11 under
    // GenerationFeedback.
    for (size_t i = 1; i < std::size (words); ++i)
        expected.add (intake + "/GenerationFeedback/" + words[i] + "/");

    expected.sort (false);
    return expected;
}

TEST (LibraryFolderTree, EnsureCreatesExactlyTheLibraryTree)
{
    TemporaryFolder temporary;
    const auto root = temporary.folder.getChildFile ("Library Root");

    // The root does not exist yet, so this call has to make it as well. The empty second member
    // means no source tree.
    ensureLibraryFolders ({ root, {} });

    EXPECT_EQ (listTree (root), expectedTree ("Sync Captures", "Generator Intake"));
    EXPECT_FALSE (root.getChildFile ("Sync Captures").getChildFile ("LatestProgramBank").exists());

    // A second run changes nothing.
    ensureLibraryFolders ({ root, {} });
    EXPECT_EQ (listTree (root), expectedTree ("Sync Captures", "Generator Intake"));
}

TEST (LibraryFolderTree, DeveloperSourceTreeTakesCapturesAndIntake)
{
    TemporaryFolder temporary;
    const auto root = temporary.folder.getChildFile ("root");
    const auto source = temporary.folder.getChildFile ("checkout");

    ensureLibraryFolders ({ root, source });

    juce::StringArray expectedRoot { "Banks/", "Environments/", "KnownProgramTags.json", "Layouts/", "Mixes/",
                                     "Programs/" };
    EXPECT_EQ (listTree (root), expectedRoot);

    // Starts from the full layout and takes out the six entries that stay under the root; removing
    // entries keeps the rest sorted.
    auto inSource = expectedTree ("SyncCaptures", "GeneratorIntake");
    inSource.removeString ("Banks/");
    inSource.removeString ("Environments/");
    inSource.removeString ("KnownProgramTags.json");
    inSource.removeString ("Layouts/");
    inSource.removeString ("Mixes/");
    inSource.removeString ("Programs/");
    EXPECT_EQ (listTree (source), inSource);
}

TEST (LibraryFolderTree, PathsOfTheFolderGetters)
{
    const auto root = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("root");
    const LibraryFolders folders { root, {} };

    struct Case { juce::File actual; juce::String relative; };
    // The bank number is held to 0..15 and written with two digits: -3 gives bank-00 and 40 gives
    // bank-15. A category index is not clamped: -1 and 12, just outside 0..11, give the name
    // Program. Feedback index 0 is the exception that leads to BassFeedback.
    const Case cases[] = {
        { folders.defaultEnvironmentFile(), "Environments/Default.a6x" },
        { folders.knownProgramTagsFile(), "KnownProgramTags.json" },
        { folders.latestProgramBank (-3), "Sync Captures/LatestProgramBank/bank-00" },
        { folders.latestProgramBank (2), "Sync Captures/LatestProgramBank/bank-02" },
        { folders.latestProgramBank (40), "Sync Captures/LatestProgramBank/bank-15" },
        { folders.generationFeedback (0), "Generator Intake/BassFeedback" },
        { folders.generationFeedback (7), "Generator Intake/GenerationFeedback/StringsChoir" },
        { folders.generationFeedback (12), "Generator Intake/GenerationFeedback/Program" },
        { folders.generatorIntakeCategory (-1), "Generator Intake/Program" },
        { folders.generatorIntakeCategory (11), "Generator Intake/Atmosphere" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.actual.getRelativePathFrom (root).replaceCharacter ('\\', '/'), c.relative);

    TemporaryFolder temporary;
    ensureLibraryFolders ({ temporary.folder, {} });
    const LibraryFolders created { temporary.folder, {} };
    EXPECT_FALSE (created.generationFeedback (12).exists());
}

TEST (LibraryFolderTree, RootFromTheStoredSetting)
{
    const auto absolute = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("My Library");

    // Spaces and tabs around the path are trimmed before it is judged, so a text of blanks alone
    // counts as empty and gives no root.
    EXPECT_EQ (libraryRootFromSetting ("  " + absolute.getFullPathName() + " \t"), absolute);
    EXPECT_FALSE (libraryRootFromSetting ("").has_value());
    EXPECT_FALSE (libraryRootFromSetting ("   \t").has_value());
    EXPECT_FALSE (libraryRootFromSetting ("relative/folder").has_value());
    EXPECT_FALSE (libraryRootFromSetting ("../up").has_value());

    EXPECT_EQ (defaultLibraryRoot().getFileName(), "Orvane");
}

/** An absolute path of that many names, each of that many bytes. */
juce::String pathOfNames (int names, int nameBytes)
{
    juce::String path;

    // Each name costs nameBytes plus one for its slash: 15 names of 255 make 3840 bytes, and one
    // of 254 adds 255, for a total of 4095, the longest path accepted.
    for (int i = 0; i < names; ++i)
        path << "/" << juce::String::repeatedString ("a", nameBytes);

    return path;
}

TEST (LibraryFolderTree, APathNoFolderHereCanHaveIsNoRoot)
{
    // Linux: PATH_MAX 4096 with the end mark, NAME_MAX 255, both in bytes of UTF-8.
    const struct
    {
        const char* what;
        juce::String path;
        // Empty where the path fits. A path that breaks both limits is reported by its whole
        // length: one name of 50000 bytes gives 50001 with its slash. Names count in bytes, so 128
        // two-byte characters make 256.
        std::optional<PathBeyondSystemLimits> beyond;
    } cases[] {
        { "4,095 bytes of names of 255", pathOfNames (15, 255) + pathOfNames (1, 254), std::nullopt },
        { "4,096 bytes", pathOfNames (16, 255), PathBeyondSystemLimits { true, 4096, 4095 } },
        { "25,000 names (50 kB)", pathOfNames (25000, 1), PathBeyondSystemLimits { true, 50000, 4095 } },
        { "one name of 50 kB", pathOfNames (1, 50000), PathBeyondSystemLimits { true, 50001, 4095 } },
        { "a name of 255 bytes", "/tmp" + pathOfNames (1, 255), std::nullopt },
        { "a name of 256 bytes", "/tmp" + pathOfNames (1, 256) + "/Library", PathBeyondSystemLimits { false, 256, 255 } },
        { "a name of 128 two-byte characters", "/tmp/" + juce::String::repeatedString (juce::String (juce::CharPointer_UTF8 ("\xc3\xa9")), 128),
          PathBeyondSystemLimits { false, 256, 255 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto beyond = pathBeyondSystemLimits (c.path);
        // Has to be an ASSERT: it ends the test before the optionals are dereferenced below when
        // only one of them holds a value.
        ASSERT_EQ (beyond.has_value(), c.beyond.has_value());
        EXPECT_EQ (libraryRootFromSetting (c.path).has_value(), ! beyond.has_value());

        if (beyond.has_value())
        {
            EXPECT_EQ (beyond->wholePath, c.beyond->wholePath);
            EXPECT_EQ (beyond->length, c.beyond->length);
            EXPECT_EQ (beyond->limit, c.beyond->limit);
        }
    }

    EXPECT_EQ (describeLimitPassed ({ true, 50000, 4095 }), "its path is 50000 bytes long, and the system takes at most 4095");
    EXPECT_EQ (describeLimitPassed ({ false, 256, 255 }), "a name in its path is 256 bytes long, and the system takes at most 255");
}

/** Makes the two markers of a developer source tree, as asked. */
void makeSourceTreeMarkers (const juce::File& folder, bool mainSource, bool projectFile, bool mainIsFolder = false)
{
    // mainIsFolder wins over mainSource. Both branches also make the Source folder when it is
    // missing.
    if (mainIsFolder)
        folder.getChildFile ("Source").getChildFile ("Main.cpp").createDirectory();
    else if (mainSource)
        folder.getChildFile ("Source").getChildFile ("Main.cpp").create();

    if (projectFile)
        folder.getChildFile ("CMakeLists.txt").create();
}

TEST (LibraryFolderTree, DeveloperSourceTreeSearch)
{
    TemporaryFolder temporary;
    const auto tree = temporary.folder.getChildFile ("tree");

    // The executable three levels below the tree.
    const auto exeFolder = tree.getChildFile ("build").getChildFile ("test").getChildFile ("tests");
    exeFolder.createDirectory();

    // The search climbs past the tree, so the empty answers here also need that no folder above
    // the temporary one holds both markers.
    EXPECT_EQ (findDeveloperSourceTree (exeFolder), juce::File());

    makeSourceTreeMarkers (tree, true, false);
    EXPECT_EQ (findDeveloperSourceTree (exeFolder), juce::File()) << "only Source/Main.cpp";

    // Main.cpp is a file at this point and would block the folder of the same name. The next
    // deletion clears that folder for a file again, while CMakeLists.txt stays.
    tree.getChildFile ("Source").deleteRecursively();
    makeSourceTreeMarkers (tree, false, true, true);
    EXPECT_EQ (findDeveloperSourceTree (exeFolder), juce::File()) << "Source/Main.cpp is a folder";

    tree.getChildFile ("Source").deleteRecursively();
    makeSourceTreeMarkers (tree, true, true);
    EXPECT_EQ (findDeveloperSourceTree (exeFolder), tree);
    EXPECT_EQ (findDeveloperSourceTree (tree), tree);

    // The start folder and 11 parents are examined, no more.
    auto deep = tree;
    // Makes d0 to d10, which puts the tree at the 11th parent, the last one examined. One level
    // more, d11 below, makes it the 12th and out of reach.
    for (int level = 0; level < 11; ++level)
        deep = deep.getChildFile ("d" + juce::String (level));
    deep.createDirectory();

    EXPECT_EQ (findDeveloperSourceTree (deep), tree);
    EXPECT_EQ (findDeveloperSourceTree (deep.getChildFile ("d11")), juce::File());
    EXPECT_EQ (findDeveloperSourceTree (juce::File()), juce::File());
}

TEST (LibraryFolderTree, TestsNeverSearchFromTheirCheckout)
{
    // The test executables switch the search off before any test runs.
    EXPECT_EQ (developerSourceTreeSearchStart(), juce::File());
    // An empty start folder makes the search end without a result, which is how it is switched
    // off.
    EXPECT_EQ (findDeveloperSourceTree (developerSourceTreeSearchStart()), juce::File());
}

TEST (LibraryFolderTree, FileStructureHelpText)
{
    // Compared as one string, so a changed blank line, space or capital fails; a change to the
    // help text needs the same change here.
    EXPECT_EQ (fileStructureHelpText(),
               "ORVANE FILE STRUCTURE:\n\n"
               "PROGRAMS: (.A6P) - Traditional program sysex file that also includes tags, editor values, and notes.\n\n"
               "MIXES: (.A6M) - One mix program with its mix setup and local editor data.\n\n"
               "BANKS: (.A6B) - Stores an entire bank of .A6P or .A6M files.\n\n"
               "SYSEX: (.SYX) - Raw A6 Program dump data only, with editor metadata removed.\n\n"
               "LAYOUTS: (.LAYOUT.JSON) - Stores app screen layout changes locally. The newest valid layout file in "
               "this folder is loaded at startup.\n\n"
               "ENVIRONMENT: - Stores a series of .A6B bank files along with various program settings. Layouts are "
               "not embedded in .A6X files.");
}
} // namespace
