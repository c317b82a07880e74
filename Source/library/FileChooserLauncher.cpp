#include "library/FileChooserLauncher.h"

#include "library/SafeFileWriter.h"

#include <optional>

namespace
{
/** Whether a typed text names one file directly in a folder: not empty, not "." or "..", and
    without a path separator. */
bool namesOneFile (const juce::String& typed)
{
    return typed.isNotEmpty() && typed != "." && typed != ".." && ! holdsPathSeparator (typed);
}

/** The typed path's parts joined to the folder one by one with fileNamedIn; "." and ".." are
    followed when asked, else they give nothing. Doubled or trailing separators part nothing. */
std::optional<juce::File> walkTypedPath (const juce::File& folderShown, const juce::String& typed, bool followDots)
{
    auto folder = folderShown;
    const auto separators = juce::String ("/") + juce::File::getSeparatorString();

    for (const auto& part : juce::StringArray::fromTokens (typed, separators, {}))
    {
        if (part.isEmpty() || (followDots && part == "."))
            continue;

        if (followDots && part == "..")
            folder = folder.getParentDirectory();
        else if (namesOneFile (part))
            folder = fileNamedIn (folder, part);
        else
            return std::nullopt;
    }

    return folder;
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

    const auto folder = walkTypedPath (folderShown, typed, false);
    return folder.has_value() && *folder != folderShown ? *folder : juce::File();
}

TypedSavePath savePathAlongTypedText (const juce::File& folderShown, const juce::String& typed)
{
    const auto lastSeparator = juce::jmax (typed.lastIndexOfChar ('/'), typed.lastIndexOfChar (juce::File::getSeparatorChar()));
    const auto name = typed.substring (lastSeparator + 1);

    // With its separator, so that "/Pad" and "C:\Pad" keep their root.
    if (hasPathRoot (typed))
        return { juce::File (typed.substring (0, lastSeparator + 1)), name };

    return { folderInside (folderShown, typed.substring (0, lastSeparator)), name };
}

juce::File fileAlongTypedPath (const juce::File& folderShown, const juce::String& typed)
{
    if (hasPathRoot (typed))
        return juce::File (typed);

    if (folderShown == juce::File() || typed.isEmpty())
        return {};

    return walkTypedPath (folderShown, typed, true).value_or (juce::File());
}

FileChooserAnswer::FileChooserAnswer (const juce::File& folderShown, const juce::String& nameTyped)
    : file (namesOneFile (nameTyped) ? fileNamedIn (folderShown, nameTyped) : juce::File()),
      folder (folderShown),
      typedName (nameTyped)
{
}
