/*
 * Turns a library root and an optional developer source tree into library paths, and creates the
 * folders behind them on disk. Paths are computed afresh on each call, so LibraryFolders holds
 * nothing but its two folders. A stored root text is measured against the system's path limits
 * before it becomes a file. The search for a source tree climbs from a start folder, normally the
 * running module's, which a process-wide override can replace; that override is the one piece of
 * changeable state here, so it must be set before the start is asked for.
 */
#include "library/LibraryFolders.h"

#include "library/KnownProgramTags.h"
#include "overlays/Preferences.h"

#include <algorithm>
#include <array>
#include <climits>

namespace
{
// The position is the category number and the word is a folder name on disk, so reordering or
// renaming entries would send a category to a different folder than before. Raising
// generatorCategoryCount without adding a word here would leave a null entry.
constexpr std::array<const char*, generatorCategoryCount> categoryFolderWords {
    "Bass", "Lead", "Pad", "Pluck", "Bell", "FX", "Percussion", "StringsChoir", "Brass", "Keys",
    "SeqArp", "Atmosphere"
};

constexpr const char* otherCategoryFolderWord = "Program";
constexpr const char* productFolderName = "Orvane";
constexpr int developerSourceTreeSearchDepth = 12;
constexpr int lastCapturedBank = 15;

// No value means no override. An empty file is a value of its own: it is returned as the start and
// ends the search at its first step.
std::optional<juce::File> searchStartOverride;

// The longest path and the longest name the system's file calls take, in the units they count.
#if JUCE_WINDOWS
constexpr size_t longestPathUnits = 32767;  // the longest path of the "\\?\" form
constexpr size_t longestNameUnits = 255;
constexpr const char* unitName = "characters";

// A character above U+FFFF needs a surrogate pair, 4 bytes in UTF-16, and so counts as 2 units.
size_t unitsOf (juce::juce_wchar c) noexcept { return juce::CharPointer_UTF16::getBytesRequiredFor (c) / 2; }
bool isPathSeparator (juce::juce_wchar c) noexcept { return c == '\\' || c == '/'; }
#else
constexpr size_t longestPathUnits = PATH_MAX - 1;  // PATH_MAX counts the end mark
constexpr size_t longestNameUnits = NAME_MAX;
constexpr const char* unitName = "bytes";

size_t unitsOf (juce::juce_wchar c) noexcept { return juce::CharPointer_UTF8::getBytesRequiredFor (c); }
bool isPathSeparator (juce::juce_wchar c) noexcept { return c == '/'; }
#endif

// An existing folder counts as success and missing parents are made too, so the whole set can be
// created again over a library already in use.
void createFolder (const juce::File& folder)
{
    // Failures are left to whoever writes into the folder later.
    [[maybe_unused]] const auto result = folder.createDirectory();
}
} // namespace

juce::String generatorCategoryFolderName (int category)
{
    if (juce::isPositiveAndBelow (category, generatorCategoryCount))
        return categoryFolderWords[static_cast<size_t> (category)];

    return otherCategoryFolderWord;
}

juce::File LibraryFolders::programs() const              { return root.getChildFile (LibraryFolderNames::programs); }
juce::File LibraryFolders::mixes() const                 { return root.getChildFile (LibraryFolderNames::mixes); }
juce::File LibraryFolders::banks() const                 { return root.getChildFile (LibraryFolderNames::banks); }
juce::File LibraryFolders::environments() const          { return root.getChildFile (LibraryFolderNames::environments); }
juce::File LibraryFolders::layouts() const               { return root.getChildFile (LibraryFolderNames::layouts); }
juce::File LibraryFolders::knownProgramTagsFile() const  { return root.getChildFile (LibraryFolderNames::knownProgramTags); }
juce::File LibraryFolders::defaultEnvironmentFile() const
{
    return environments().getChildFile (LibraryFolderNames::defaultEnvironment);
}

juce::File LibraryFolders::syncCaptures() const
{
    // An empty file stands for "no source tree". generatorIntake() makes the same test, so
    // captures and intake move together.
    if (developerSourceTree != juce::File())
        return developerSourceTree.getChildFile (LibraryFolderNames::developerSyncCaptures);

    return root.getChildFile (LibraryFolderNames::syncCaptures);
}

juce::File LibraryFolders::generatorIntake() const
{
    if (developerSourceTree != juce::File())
        return developerSourceTree.getChildFile (LibraryFolderNames::developerGeneratorIntake);

    return root.getChildFile (LibraryFolderNames::generatorIntake);
}

juce::File LibraryFolders::generatorIntakeCategory (int category) const
{
    // A category outside 0..11 does not fail here; it leads to the "Program" folder.
    return generatorIntake().getChildFile (generatorCategoryFolderName (category));
}

juce::File LibraryFolders::bassFeedback() const
{
    return generatorIntake().getChildFile (LibraryFolderNames::bassFeedback);
}

juce::File LibraryFolders::generationFeedback (int category) const
{
    // Category 0 has its folder directly in the intake, so "GenerationFeedback/Bass" is never a
    // result of this method.
    if (category == 0)
        return bassFeedback();

    return generatorIntake().getChildFile (LibraryFolderNames::generationFeedback)
                            .getChildFile (generatorCategoryFolderName (category));
}

juce::File LibraryFolders::latestProgramBank (int bank) const
{
    // Clamping keeps the name at two digits: 7 gives "bank-07", 20 gives "bank-15" and -3 gives
    // "bank-00".
    const auto number = juce::jlimit (0, lastCapturedBank, bank);
    return syncCaptures().getChildFile (LibraryFolderNames::latestProgramBank)
                         .getChildFile ("bank-" + juce::String (number).paddedLeft ('0', 2));
}

void ensureLibraryFolders (const LibraryFolders& folders)
{
    createFolder (folders.programs());
    createFolder (folders.mixes());
    createFolder (folders.banks());
    createFolder (folders.environments());

    // The table goes directly into the root, which the folders created above have already brought
    // into being where the system allowed it.
    installDefaultKnownProgramTags (folders.root);

    createFolder (folders.layouts());
    createFolder (folders.syncCaptures());
    createFolder (folders.generatorIntake());

    for (int category = 0; category < generatorCategoryCount; ++category)
        createFolder (folders.generatorIntakeCategory (category));

    createFolder (folders.bassFeedback());

    // Starts at 1 because category 0 resolves to the bass feedback folder created just above.
    for (int category = 1; category < generatorCategoryCount; ++category)
        createFolder (folders.generationFeedback (category));

    const auto intake = folders.generatorIntake();
    createFolder (intake.getChildFile (LibraryFolderNames::programDumpVerification));
    createFolder (intake.getChildFile (LibraryFolderNames::effectMappingVerification));
    createFolder (intake.getChildFile (LibraryFolderNames::filterMappingVerification));
}

juce::File defaultLibraryRoot()
{
    const auto settingsFile = Preferences::settingsFileLocation();

    if (settingsFile != juce::File())
        return settingsFile.getParentDirectory();

    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);

    if (home != juce::File())
        return home.getChildFile (productFolderName);

    return juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile (productFolderName);
}

std::optional<PathBeyondSystemLimits> pathBeyondSystemLimits (const juce::String& path)
{
    // On Linux "/ab/cde" gives a whole length of 7 and a longest name of 3.
    size_t wholeLength = 0, nameLength = 0, longestName = 0;

    for (auto p = path.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;
        const auto units = unitsOf (c);
        wholeLength += units;

        if (isPathSeparator (c))
        {
            // A separator counts towards the whole path but ends the current name, so the next
            // name is measured from zero.
            nameLength = 0;
            continue;
        }

        nameLength += units;
        longestName = std::max (longestName, nameLength);
    }

    // Both limits are inclusive: a path of exactly the longest length passes.
    if (wholeLength > longestPathUnits)
        return PathBeyondSystemLimits { true, wholeLength, longestPathUnits };

    if (longestName > longestNameUnits)
        return PathBeyondSystemLimits { false, longestName, longestNameUnits };

    return std::nullopt;
}

juce::String describeLimitPassed (const PathBeyondSystemLimits& beyond)
{
    return juce::String (beyond.wholePath ? "its path is " : "a name in its path is ") + juce::String (beyond.length) + " "
         + unitName + " long, and the system takes at most " + juce::String (beyond.limit);
}

std::optional<juce::File> libraryRootFromSetting (const juce::String& storedText)
{
    const auto path = storedText.trim();

    // The tests come before the juce::File is built, because its constructor expects an absolute
    // path.
    if (path.isEmpty() || ! juce::File::isAbsolutePath (path) || pathBeyondSystemLimits (path).has_value())
        return std::nullopt;

    return juce::File (path);
}

juce::File findDeveloperSourceTree (const juce::File& startFolder)
{
    auto folder = startFolder;

    // Bounds the climb: the start folder is examined first, then at most 11 parents.
    for (int examined = 0; examined < developerSourceTreeSearchDepth; ++examined)
    {
        if (folder.getFullPathName().isEmpty())
            return {};

        // Both files must be in the same folder; one alone does not mark a source tree, and the
        // climb goes on.
        if (folder.getChildFile ("Source").getChildFile ("Main.cpp").existsAsFile()
            && folder.getChildFile ("CMakeLists.txt").existsAsFile())
            return folder;

        // The file-system root is its own parent, which is how the top is recognised.
        const auto parent = folder.getParentDirectory();

        if (parent == folder)
            return {};

        folder = parent;
    }

    return {};
}

juce::File developerSourceTreeSearchStart()
{
    // Tests for a value and not for a non-empty file, so that an empty override still disables the
    // search.
    if (searchStartOverride.has_value())
        return *searchStartOverride;

    return juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory();
}

void setDeveloperSourceTreeSearchStartForTesting (std::optional<juce::File> start)
{
    // The variable has no lock, so set it while no other thread can be asking for the search
    // start.
    searchStartOverride = std::move (start);
}

juce::String fileStructureHelpText()
{
    // The first piece must be a juce::String: two plain literals cannot be joined with +.
    return juce::String ("ORVANE FILE STRUCTURE:\n\n")
         + "PROGRAMS: (.A6P) - Traditional program sysex file that also includes tags, editor values, and notes.\n\n"
         + "MIXES: (.A6M) - One mix program with its mix setup and local editor data.\n\n"
         + "BANKS: (.A6B) - Stores an entire bank of .A6P or .A6M files.\n\n"
         + "SYSEX: (.SYX) - Raw A6 Program dump data only, with editor metadata removed.\n\n"
         + "LAYOUTS: (.LAYOUT.JSON) - Stores app screen layout changes locally. The newest valid layout file in this folder is loaded at startup.\n\n"
         + "ENVIRONMENT: - Stores a series of .A6B bank files along with various program settings. Layouts are not embedded in .A6X files.";
}
