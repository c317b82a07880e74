#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <functional>
#include <memory>
#include <optional>

/** The settings file is the framework's PropertiesFile in its XML form: a "PROPERTIES"
    element with one "VALUE" element per key, the key in "name" and the text in "val" (the
    framework itself writes a text that looks like XML as the child element instead).

    The framework's own reading and writing of it are unsafe: its XML parser hangs or crashes
    on a damaged file, at every start; its writer parses every value that looks like XML
    again, with the same parser; and on a full disk it renames a cut-off file over the old one
    and reports success. So the file is checked here before the framework reads it, and
    written here, never by the framework. */
namespace SettingsFile
{
/** Far beyond any settings file the program writes (a few kilobytes, the MIDI controller
    assignments being the longest value); a larger file is not one. */
constexpr juce::int64 maximumFileBytes = 4 * 1024 * 1024;

/** One "VALUE" element per key, a few dozen keys: more markup than this is not ours, and it
    bounds how deeply the framework's recursive parser can descend. */
constexpr int maximumMarkupOpenings = 1024;

/** The keys and values a settings text holds, as the framework would load them, when the
    framework may be given the text. Nothing for any other text: empty, truncated, not a
    "PROPERTIES" document (or one whose root carries attributes, which the framework's first
    look at the file would read from a cut-off copy), markup the framework cannot take, or more
    markup than leaves room for the program's own keys (the file saved from it must pass
    again). Any text may be handed in. */
std::optional<juce::StringPairArray> readSettingsText (const juce::String& text);

/** The text of a settings file that holds the values: the framework's XML form, every value in
    its "val" attribute, keys in the order given. */
juce::String settingsText (const juce::StringPairArray& values);

/** Replaces the settings file with settingsText of the values, through a temporary file, so
    that a failed write (a full disk) leaves the old file whole. A text that checkSettingsFile
    would not take (too large, too many keys) is not written. True when written. */
bool writeSettingsFile (const juce::File& location, const juce::StringPairArray& values);

/** What lies where the settings file belongs. */
enum class FileState
{
    absent,     ///< nothing there: the program starts with a new file
    readable,   ///< a file that readSettingsText accepts
    damaged     ///< anything else: a folder, a larger file, text that is not UTF-8 or not accepted
};

FileState checkSettingsFile (const juce::File& location);

/** The settings file as the program opens it at start. A damaged file is first handed to
    keepDamagedFileAside, which moves it away and returns true, or returns false when it
    cannot; the framework then reads the location, which is empty or holds a checked file.
    The framework never writes the file it returns (its "do not save" option is set, whatever
    the options say): the program saves it with writeSettingsFile. Nothing for an empty
    location, or when a damaged file stayed where it was: the program then runs without a
    settings file, so that nothing is ever written over it. Returns promptly whatever lies at
    the location. */
std::unique_ptr<juce::PropertiesFile> openSettingsFile (const juce::File& location, const juce::PropertiesFile::Options& options,
                                                        const std::function<bool (const juce::File&)>& keepDamagedFileAside);
} // namespace SettingsFile
