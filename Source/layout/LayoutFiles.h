#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** The name of the built-in layout file in the "Layouts" folder. */
inline constexpr const char* defaultLayoutFileName = "Default.layout.json";

/** The ending of every layout file name, compared ignoring case. */
inline constexpr const char* layoutFileSuffix = ".layout.json";

/** True when the file's name ends in ".layout.json", ignoring case. */
bool isLayoutFileName (const juce::File& file);

/** The file as a layout file name in the same folder: unchanged when empty or already a
    layout file name; "x.layout" gets ".json", "x.json" becomes "x.layout.json", any other
    name gets ".layout.json" appended. When the ending would make the name too long for the
    file system, the part before it is cut to fit. */
juce::File withLayoutFileSuffix (const juce::File& file);

/** The part of a layout file name before ".layout.json" (any case); for any other file the
    name without its extension. */
juce::String getLayoutFileStem (const juce::File& file);

/** True for a file in a folder named "Backups" (any case), or whose name contains
    ".backup-" (any case). */
bool isLayoutBackupFile (const juce::File& file);

/** The text of a layout file's bytes: UTF-8 (a byte-order mark is skipped) or UTF-16 with
    its byte-order mark (see textOfFileBytes). Bytes that are neither give no text, which no
    reader accepts. */
juce::String layoutTextFromBytes (const void* data, size_t size);

/** Far beyond any layout file (every control's place and style is a few hundred kilobytes). */
inline constexpr juce::int64 maximumLayoutFileBytes = 16 * 1024 * 1024;

/** Every byte of a layout file (or a backup of one) that is a regular file of at most
    maximumLayoutFileBytes; nothing for any other or one that cannot be read. */
std::optional<juce::MemoryBlock> loadLayoutFileData (const juce::File& file);

/** layoutTextFromBytes of loadLayoutFileData; no text when that reads nothing. */
juce::String loadLayoutText (const juce::File& file);

/** The quick check of a layout document: an object whose "format" is missing, empty or
    "A6LayoutOverrides" and whose "targets" is an array. */
bool looksLikeLayoutDocument (const juce::var& document);

/** Reads, parses and fully checks one layout file without touching any live store. On
    failure sets the error to "The selected layout file does not exist: ", "The selected file
    is not an A6 layout file: " or "The selected layout file could not be read: " followed
    by the file's full path. The parsed document is handed back in either case. */
bool tryReadLayoutFile (const juce::File& file, juce::var& document, juce::String& error);

/** The layout files of a folder (not its subfolders, hidden ones included), newest first;
    files written at the same time in the order of their names. */
juce::Array<juce::File> findLayoutFiles (const juce::File& folder);

/** The built-in default layout document's text, as compiled in. */
juce::String defaultLayoutText();

/** Writes the built-in default layout to the file, with CR LF line ends, when nothing is
    there yet: completely or not at all, so that a failed write leaves no file and the next
    start tries again. An existing file is never replaced. True when the file was written. */
bool installDefaultLayoutFile (const juce::File& target);

/** The name SAVE AS proposes in the layout folder: the trimmed stem of the current layout
    file ("Layout" when that is empty, cut when the name would not fit the file system), a
    blank, the local time as "%Y%m%d-%H%M%S" and ".layout.json". */
juce::File makeTimestampedLayoutFile (const juce::File& layoutFolder, const juce::File& currentLayoutFile,
                                      juce::Time now);
