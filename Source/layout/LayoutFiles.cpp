/*
 * Names, finds, loads, checks and creates layout files. Reading runs through one chain: bounded
 * bytes, decoded text, a parsed document, a quick check of its shape and a trial read into a
 * throwaway store. Bytes that cannot be read or decoded become empty text, so those failures
 * surface at the shape check. New names pass through fittedFileNamedIn with the ending kept apart
 * from the part that may be cut.
 */
#include "layout/LayoutFiles.h"

#include "layout/A6LayoutOverrideStore.h"
#include "layout/LayoutOverridesJson.h"
#include "library/BoundedFile.h"
#include "library/DocumentJson.h"
#include "library/SafeFileWriter.h"

#include "OrvaneBinaryData.h"

#include <algorithm>

bool isLayoutFileName (const juce::File& file)
{
    return file.getFileName().endsWithIgnoreCase (layoutFileSuffix);
}

juce::File withLayoutFileSuffix (const juce::File& file)
{
    // The full ending has to be tested before ".json" alone: "x.layout.json" would otherwise lose
    // only its last part and come out as "x.layout.layout.json".
    if (file.getFullPathName().isEmpty() || isLayoutFileName (file))
        return file;

    // The last seven characters are the length of ".layout". They are handed on as typed, so
    // "Live.LAYOUT" becomes "Live.LAYOUT.json".
    const auto name = file.getFileName();
    const auto folder = file.getParentDirectory();

    // The dialog took a name of up to the longest a file system takes; the ending added here
    // must not make it one that cannot be written, so the name gives way.
    if (name.endsWithIgnoreCase (".layout"))
        return fittedFileNamedIn (folder, name.dropLastCharacters (7), name.getLastCharacters (7) + ".json");

    if (file.hasFileExtension (".json"))
        return fittedFileNamedIn (folder, file.getFileNameWithoutExtension(), layoutFileSuffix);

    return fittedFileNamedIn (folder, name, layoutFileSuffix);
}

juce::String getLayoutFileStem (const juce::File& file)
{
    // The suffix is plain ASCII, so its byte length, 12, is also its number of characters:
    // "Live.LAYOUT.json" gives "Live".
    if (isLayoutFileName (file))
        return file.getFileName().dropLastCharacters (static_cast<int> (std::strlen (layoutFileSuffix)));

    return file.getFileNameWithoutExtension();
}

bool isLayoutBackupFile (const juce::File& file)
{
    // Only the immediate parent folder is looked at: a file in "Backups/old" counts as a backup
    // only through its own name.
    return file.getParentDirectory().getFileName().equalsIgnoreCase ("Backups")
        || file.getFileName().containsIgnoreCase (".backup-");
}

juce::String layoutTextFromBytes (const void* data, size_t size)
{
    // Malformed text is no JSON text: decoded anyway, a stray byte can even read as a digit.
    return textOfFileBytes (data, size).value_or (juce::String());
}

std::optional<juce::MemoryBlock> loadLayoutFileData (const juce::File& file)
{
    return readBoundedFileBytes (file, maximumLayoutFileBytes);
}

juce::String loadLayoutText (const juce::File& file)
{
    const auto bytes = loadLayoutFileData (file);
    return bytes.has_value() ? layoutTextFromBytes (bytes->getData(), bytes->getSize()) : juce::String();
}

bool looksLikeLayoutDocument (const juce::var& document)
{
    if (! document.isObject())
        return false;

    // A missing format passes here but not in readLayoutOverridesJson, which wants the exact text.
    // In tryReadLayoutFile such a document therefore ends with the "could not be read" error.
    const auto format = documentText (document.getProperty ("format", {}));
    return (format.isEmpty() || format == layoutOverridesFormat) && document.getProperty ("targets", {}).isArray();
}

bool tryReadLayoutFile (const juce::File& file, juce::var& document, juce::String& error)
{
    const auto path = file.getFullPathName();

    if (path.isEmpty() || ! file.existsAsFile())
    {
        error = "The selected layout file does not exist: " + path;
        return false;
    }

    // From here on the caller's document is overwritten, even when a later check fails. The early
    // return for a missing file leaves it as it was.
    document = parseBoundedJson (loadLayoutText (file));

    if (! looksLikeLayoutDocument (document))
    {
        error = "The selected file is not an A6 layout file: " + path;
        return false;
    }

    // The reader clears its store before it checks anything, so a trial read into a live store
    // would lose that store's overrides on a bad document.
    A6LayoutOverrideStore scratch;

    if (! readLayoutOverridesJson (scratch, document))
    {
        error = "The selected layout file could not be read: " + path;
        return false;
    }

    return true;
}

juce::Array<juce::File> findLayoutFiles (const juce::File& folder)
{
    if (! folder.isDirectory())
        return {};

    struct Candidate
    {
        juce::File file;
        // Read once per file, so the sort compares fixed numbers even if a file is written while
        // it runs.
        juce::int64 modified;
    };

    std::vector<Candidate> candidates;

    // Every file, so that the suffix is compared ignoring case on any file system.
    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFiles))
        if (const auto file = entry.getFile(); file.getFullPathName().isNotEmpty() && ! file.isDirectory() && isLayoutFileName (file))
            candidates.push_back ({ file, file.getLastModificationTime().toMilliseconds() });

    // Files of the same time come in name order, so the choice at start-up repeats.
    std::sort (candidates.begin(), candidates.end(), [] (const Candidate& a, const Candidate& b)
    {
        if (a.modified != b.modified)
            return a.modified > b.modified;

        return a.file.getFileName() < b.file.getFileName();
    });

    juce::Array<juce::File> files;

    for (const auto& candidate : candidates)
        files.add (candidate.file);

    return files;
}

juce::String defaultLayoutText()
{
    return juce::String::fromUTF8 (OrvaneBinaryData::Default_layout_json, OrvaneBinaryData::Default_layout_jsonSize);
}

bool installDefaultLayoutFile (const juce::File& target)
{
    // exists() is true for a folder too, so a folder of that name also stops the write.
    if (target.getFullPathName().isEmpty() || target.exists())
        return false;

    return replaceFileTextSafely (target, withCrLfLineEnds (defaultLayoutText()));
}

juce::File makeTimestampedLayoutFile (const juce::File& layoutFolder, const juce::File& currentLayoutFile, juce::Time now)
{
    auto stem = getLayoutFileStem (currentLayoutFile).trim();

    if (stem.isEmpty())
        stem = "Layout";

    // The time is part of the ending, so a name that is too long loses characters of the stem and
    // not of the time. The time goes down to seconds: two calls within one second with the same
    // stem and folder give the same file.
    return fittedFileNamedIn (layoutFolder, stem, " " + now.formatted ("%Y%m%d-%H%M%S") + layoutFileSuffix);
}
