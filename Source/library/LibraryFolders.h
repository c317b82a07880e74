#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** The names of the folders and files under the library root. */
namespace LibraryFolderNames
{
inline constexpr const char* programs = "Programs";
inline constexpr const char* mixes = "Mixes";
inline constexpr const char* banks = "Banks";
inline constexpr const char* environments = "Environments";
inline constexpr const char* layouts = "Layouts";
inline constexpr const char* knownProgramTags = "KnownProgramTags.json";
inline constexpr const char* defaultEnvironment = "Default.a6x";
inline constexpr const char* syncCaptures = "Sync Captures";
inline constexpr const char* developerSyncCaptures = "SyncCaptures";
inline constexpr const char* generatorIntake = "Generator Intake";
inline constexpr const char* developerGeneratorIntake = "GeneratorIntake";
inline constexpr const char* latestProgramBank = "LatestProgramBank";
inline constexpr const char* bassFeedback = "BassFeedback";
inline constexpr const char* generationFeedback = "GenerationFeedback";
inline constexpr const char* programDumpVerification = "ProgramDumpVerification";
inline constexpr const char* effectMappingVerification = "EffectMappingVerification";
inline constexpr const char* filterMappingVerification = "FilterMappingVerification";
} // namespace LibraryFolderNames

/** Number of generator categories with a folder of their own (0..11). */
constexpr int generatorCategoryCount = 12;

/** The folder word of a generator category: 0 "Bass", 1 "Lead", 2 "Pad", 3 "Pluck",
    4 "Bell", 5 "FX", 6 "Percussion", 7 "StringsChoir", 8 "Brass", 9 "Keys", 10 "SeqArp",
    11 "Atmosphere"; "Program" for any other number. */
juce::String generatorCategoryFolderName (int category);

/** The library's folders under one root. Where a developer source tree is given, the sync
    captures and the generator intake live directly in it instead of under the root.
    Every path is computed from these two folders alone. */
struct LibraryFolders
{
    juce::File root;
    juce::File developerSourceTree;

    juce::File programs() const;
    juce::File mixes() const;
    juce::File banks() const;
    juce::File environments() const;
    juce::File layouts() const;
    juce::File knownProgramTagsFile() const;
    juce::File defaultEnvironmentFile() const;

    /** "SyncCaptures" in the developer source tree, else root / "Sync Captures". */
    juce::File syncCaptures() const;
    /** "GeneratorIntake" in the developer source tree, else root / "Generator Intake". */
    juce::File generatorIntake() const;
    /** intake / the category's folder word. */
    juce::File generatorIntakeCategory (int category) const;
    /** intake / "BassFeedback". */
    juce::File bassFeedback() const;
    /** bassFeedback for category 0, else intake / "GenerationFeedback" / folder word. */
    juce::File generationFeedback (int category) const;
    /** sync captures / "LatestProgramBank" / "bank-" and the bank clamped to 0..15 in two
        digits. */
    juce::File latestProgramBank (int bank) const;
};

/** Creates the library folder set in its fixed order, each with any missing parent,
    installing the default known-program tag table right after "Environments". Failures are
    ignored: whoever writes into a missing folder later reports it. The folders of
    "LatestProgramBank" are not created. */
void ensureLibraryFolders (const LibraryFolders& folders);

/** The default library root: the folder "Orvane" in the user's application-data folder,
    beside the settings file. When the system names no application-data folder, "Orvane" in
    the home folder, else in the temporary folder. */
juce::File defaultLibraryRoot();

/** What keeps every folder of this system from having a path: the whole path is longer than
    the system takes (PATH_MAX, 4,095 bytes and its end mark on Linux), or one name in it is
    longer than a name may be (NAME_MAX, 255 bytes). Lengths are counted as the system counts
    them: bytes of UTF-8, or UTF-16 units on Windows. */
struct PathBeyondSystemLimits
{
    bool wholePath = true;  ///< the whole path is too long; else one name in it is
    size_t length = 0;      ///< of the whole path, or of its longest name
    size_t limit = 0;       ///< the longest the system takes
};

/** Nothing for a path that a folder of this system could have; otherwise the limit it
    passes (the whole path's first). Takes time in proportion to the path's length. */
std::optional<PathBeyondSystemLimits> pathBeyondSystemLimits (const juce::String& path);

/** The limit a path passes, in words: "its path is 50000 bytes long, and the system takes at
    most 4095", or "a name in its path is 300 bytes long, and the system takes at most 255"
    (UTF-16 units are "characters"). */
juce::String describeLimitPassed (const PathBeyondSystemLimits& beyond);

/** The library root a stored "libraryRootDirectory" text names: the trimmed text as a
    folder when it is an absolute path that a folder of this system could have; nothing for a
    blank, relative or malformed text, or one beyond the system's limits. */
std::optional<juce::File> libraryRootFromSetting (const juce::String& storedText);

/** The developer source tree above a start folder: that folder or one of its next 11
    parents that holds both "Source/Main.cpp" and "CMakeLists.txt" as files. Empty when none
    of those 12 folders does, or the search reaches the file-system root first. */
juce::File findDeveloperSourceTree (const juce::File& startFolder);

/** Where the running program starts that search: the folder of the module holding the
    running code (the executable, or the plug-in module). */
juce::File developerSourceTreeSearchStart();

/** Replaces the search start for the whole process (an empty folder disables the search);
    std::nullopt restores the module's folder. Test executables set it before any test runs,
    so that a test run from a checkout never writes into that checkout. */
void setDeveloperSourceTreeSearchStartForTesting (std::optional<juce::File> start);

/** The Librarian page's default help: the file structure of the library. */
juce::String fileStructureHelpText();
