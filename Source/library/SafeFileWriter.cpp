#include "library/SafeFileWriter.h"

#include "library/BoundedFile.h"

namespace
{
/** A short name of its own, whatever the target is called: a temporary name derived from
    a long target name could exceed the file system's limit and make a valid save fail. */
juce::File makeTemporaryFileBeside (const juce::File& target)
{
    return target.getParentDirectory().getNonexistentChildFile (".orvane-write-"
                                                                + juce::String::toHexString (juce::Random::getSystemRandom().nextInt()),
                                                                ".tmp", false);
}

/** The file a symbolic link finally points at (the file itself when it is none), so that a
    link to another disk or a synced folder gets the new content there instead of being
    replaced by a file of its own. Empty for a loop of links. */
juce::File fileBehindLinks (const juce::File& file)
{
    constexpr int maximumLinks = 40; // as many as the system follows before it gives up

    auto resolved = file;

    for (int i = 0; i < maximumLinks; ++i)
    {
        if (! resolved.isSymbolicLink())
            return resolved;

        resolved = resolved.getLinkedTarget();
    }

    return {};
}

/** Makes the folder and any above it that are missing, from the top down. Another thread may
    make one of them at the same moment (the framework then reports a failure for it): one that
    is there after the attempt counts as made. */
bool makeFolder (const juce::File& folder)
{
    if (folder.isDirectory())
        return true;

    const auto parent = folder.getParentDirectory();

    if (parent != folder && ! makeFolder (parent))
        return false;

    return folder.createDirectory().wasOk() || folder.isDirectory();
}

bool replaceThroughTemporaryFile (const juce::File& link, const void* data, size_t numBytes, bool waitForDisk)
{
    if (link == juce::File())
        return false;

    const auto target = fileBehindLinks (link);

    // A device or a named pipe is never replaced by a file (behind a link, the temporary file
    // would be made in the device's own folder and renamed over it).
    if (target == juce::File() || target.isDirectory() || isNamedPipeOrDevice (target))
        return false;

    const auto folder = target.getParentDirectory();

    if (! makeFolder (folder))
        return false;

    juce::TemporaryFile temporary (target, makeTemporaryFileBeside (target));

    {
        // Unbuffered when not waiting for the disk, so that every write reports its own failure.
        juce::FileOutputStream out (temporary.getFile(), waitForDisk ? 16384 : 0);

        if (! out.openedOk())
            return false;

        if (numBytes > 0 && ! out.write (data, numBytes))
            return false;

        if (waitForDisk)
            out.flush();

        if (out.getStatus().failed())
            return false;
    }

    if (temporary.getFile().getSize() != static_cast<juce::int64> (numBytes))
        return false;

    return temporary.overwriteTargetFileWithTemporary();
}
} // namespace

bool replaceFileContentSafely (const juce::File& target, const void* data, size_t numBytes)
{
    return replaceThroughTemporaryFile (target, data, numBytes, true);
}

bool replaceFileContentWithoutWaitingForDisk (const juce::File& target, const void* data, size_t numBytes)
{
    return replaceThroughTemporaryFile (target, data, numBytes, false);
}

bool replaceFileTextSafely (const juce::File& target, const juce::String& text)
{
    const auto utf8 = text.toUTF8();
    return replaceFileContentSafely (target, utf8.getAddress(), utf8.sizeInBytes() - 1);
}

juce::String withCrLfLineEnds (const juce::String& text)
{
    return text.replace ("\r\n", "\n").replace ("\n", "\r\n");
}

juce::File fileNamedIn (const juce::File& folder, const juce::String& fileName)
{
    return juce::File (juce::File::addTrailingSeparator (folder.getFullPathName()) + fileName);
}

juce::String stemFittingFileName (const juce::String& stem, const juce::String& rest)
{
    const auto room = maximumFileNameBytes - static_cast<int> (rest.getNumBytesAsUTF8());

    if (static_cast<int> (stem.getNumBytesAsUTF8()) <= room)
        return stem;

    juce::String cut;
    int bytes = 0;

    for (auto p = stem.getCharPointer(); ! p.isEmpty();)
    {
        const auto character = p.getAndAdvance();
        const auto size = static_cast<int> (juce::CharPointer_UTF8::getBytesRequiredFor (character));

        if (bytes + size > room)
            break;

        cut += character;
        bytes += size;
    }

    // Nothing may follow the cut stem: a trailing blank or dot would end the name.
    return rest.isEmpty() ? cut.trimCharactersAtEnd (" .") : cut;
}

juce::File fittedFileNamedIn (const juce::File& folder, const juce::String& stem, const juce::String& rest)
{
    return fileNamedIn (folder, stemFittingFileName (stem, rest) + rest);
}

juce::File firstUnusedNumberedFile (const juce::File& folder, const juce::String& stem, const juce::String& tail,
                                    const juce::String& extension)
{
    for (int number = 1;; ++number)
    {
        const auto rest = tail + (number > 1 ? "-" + juce::String (number) : juce::String()) + extension;
        const auto candidate = fittedFileNamedIn (folder, stem, rest);

        if (! candidate.exists())
            return candidate;
    }
}

juce::File firstUnusedNumberedFile (const juce::File& folder, const juce::String& stem, const juce::String& extension)
{
    return firstUnusedNumberedFile (folder, stem, {}, extension);
}
