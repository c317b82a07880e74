#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <functional>
#include <memory>
#include <optional>

/** The settings file is the framework's PropertiesFile in its XML form: a "PROPERTIES"
    element with one "VALUE" element per key, the key in "name" and the text in "val" (the
    framework itself writes a text that looks like XML as the child element instead).

    The framework's own reading and writing of it are unsafe: its XML parser hangs or crashes
    on a damaged file, at every start, and takes the square of the references in one value;
    its first look at the file reads only the first 8 kB, so that a file whose root comes
    later reads as empty; its writer parses every value that looks like XML again, with the
    same parser; and on a full disk it renames a cut-off file over the old one and reports
    success. So the program reads the file once, with its own reader, and the values it uses
    are the ones that reader found; it writes the file itself from the values it holds. */
namespace SettingsFile
{
/** Far beyond any settings file the program writes (a few kilobytes, the MIDI controller
    assignments being the longest value); a larger file is not one. */
constexpr juce::int64 maximumFileBytes = 4 * 1024 * 1024;

/** One "VALUE" element per key, a few dozen keys: more than this is not ours. */
constexpr int maximumKeys = 1024;

/** Room kept in every file read for the program's own keys as they are written, beside the
    other keys: their values take a few kilobytes, the MIDI controller assignments (about 30
    bytes a target) the most. */
constexpr juce::int64 bytesOfTheProgramsOwn = 64 * 1024;

/** The keys and values a settings text holds, as the framework would load them: a text the
    framework's writer or a text editor can produce (a byte-order mark, white space, comments
    and the declaration before the root, CR LF line ends) is read as written. Nothing for any
    other text: empty, cut off, not a "PROPERTIES" document, markup the reader does not take
    (see parseBoundedXml), or keys other than the program's own that leave no room for those:
    with every key of the program's added they would be more than maximumKeys, or as the
    writer writes them they take more than maximumFileBytes less bytesOfTheProgramsOwn. So
    every text read is saved again, with the program's keys added, as a text that is read
    again. Any text may be handed in; the time taken grows with its length and no faster, also
    for keys and names that share a long prefix. */
std::optional<juce::StringPairArray> readSettingsText (const juce::String& text);

/** The text of a settings file that holds the values: the framework's XML form, every value in
    its "val" attribute, keys in the order given. Whatever the values hold, readSettingsText
    reads the same values from it whenever it takes the text. */
juce::String settingsText (const juce::StringPairArray& values);

/** Replaces the settings file with settingsText of the values, through a temporary file, so
    that a failed write (a full disk) leaves the old file whole. A text that the next start
    would not read (too large, too many keys) is not written. True when written. */
bool writeSettingsFile (const juce::File& location, const juce::StringPairArray& values);

/** What lies where the settings file belongs. */
enum class FileState
{
    absent,     ///< nothing there: the program starts with a new file
    readable,   ///< a file that readSettingsText accepts
    damaged,    ///< a folder, a larger file, one that cannot be read, text that is not accepted
    notAFile    ///< a named pipe, a device or a socket (also behind a symbolic link): never opened
};

/** One read of the location: what lies there and, when readable, its keys and values. Returns
    promptly whatever lies there, and reads at most maximumFileBytes. */
struct Found
{
    FileState state = FileState::absent;
    juce::StringPairArray values { false };
};

Found readSettingsFile (const juce::File& location);

/** The settings the program holds: the values read from the file, changed through the
    framework's property operations, and the file they are saved to with writeSettingsFile.
    A change marks them as needing to be saved; nothing here writes the file. */
class HeldSettings : public juce::PropertySet
{
public:
    HeldSettings (const juce::File& location, const juce::StringPairArray& values);

    /** Where the settings are saved. */
    const juce::File& getFile() const noexcept { return file; }

    /** True when a value changed since the settings were read or last marked saved. */
    bool needsToBeSaved() const noexcept { return unsaved; }
    void setNeedsToBeSaved (bool needed) noexcept { unsaved = needed; }

protected:
    void propertyChanged() override;

private:
    const juce::File file;
    bool unsaved = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HeldSettings)
};

/** The settings as the program opens them at start, read once (readSettingsFile). A damaged
    file is first handed to keepDamagedFileAside, which moves it away and returns true, or
    returns false when it cannot; the settings then start empty. A named pipe or a device in
    the file's place is handed to reportNotAFile and left as it is. Nothing for an empty
    location, a damaged file that stayed where it was or a location that is not a file: the
    program then runs without a settings file, so that nothing is ever written over it.
    Returns promptly whatever lies at the location. */
std::unique_ptr<HeldSettings> openSettingsFile (const juce::File& location,
                                                const std::function<bool (const juce::File&)>& keepDamagedFileAside,
                                                const std::function<void (const juce::File&)>& reportNotAFile);
} // namespace SettingsFile
