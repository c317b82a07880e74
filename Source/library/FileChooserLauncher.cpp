#include "library/FileChooserLauncher.h"

#include "library/SafeFileWriter.h"

namespace
{
/** Whether a typed text names one file directly in a folder: not empty, not "." or "..", and
    without a path separator. */
bool namesOneFile (const juce::String& typed)
{
    return typed.isNotEmpty() && typed != "." && typed != ".." && ! holdsPathSeparator (typed);
}
} // namespace

bool holdsPathSeparator (const juce::String& typed)
{
    return typed.containsChar ('/') || typed.containsChar (juce::File::getSeparatorChar());
}

bool hasPathRoot (const juce::String& typed)
{
    return typed.startsWithChar ('/') || (juce::File::isAbsolutePath (typed) && ! typed.startsWithChar ('~'));
}

juce::File folderInside (const juce::File& folderShown, const juce::String& typed)
{
    if (folderShown == juce::File() || typed.isEmpty() || hasPathRoot (typed))
        return {};

    auto folder = folderShown;
    const auto separators = juce::String ("/") + juce::File::getSeparatorString();

    // Doubled or trailing separators part nothing.
    for (const auto& part : juce::StringArray::fromTokens (typed, separators, {}))
    {
        if (part.isEmpty())
            continue;

        if (! namesOneFile (part))
            return {};

        folder = fileNamedIn (folder, part);
    }

    return folder == folderShown ? juce::File() : folder;
}

FileChooserAnswer::FileChooserAnswer (const juce::File& folderShown, const juce::String& nameTyped)
    : file (namesOneFile (nameTyped) ? fileNamedIn (folderShown, nameTyped) : juce::File()),
      folder (folderShown),
      typedName (nameTyped)
{
}
