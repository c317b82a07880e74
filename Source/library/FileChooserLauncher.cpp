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

/** Where the last path separator of a typed text stands; -1 for none. */
int lastSeparatorIndex (const juce::String& typed)
{
    return juce::jmax (typed.lastIndexOfChar ('/'), typed.lastIndexOfChar (juce::File::getSeparatorChar()));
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
    const auto lastSeparator = lastSeparatorIndex (typed);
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

namespace
{
TypedTarget folderTarget (const juce::File& folder)
{
    return { TypedTarget::Kind::folder, folder, {}, {}, {} };
}

/** The text as a sentence: with its full stop, unless it ends in one already, also one inside a
    closing quote, or a path's own last dot. */
juce::String sentence (const juce::String& text)
{
    return text.endsWithChar ('.') || text.endsWith (".\"") ? text : text + ".";
}

/** Why nothing was taken, in a sentence that may name a path. */
TypedTarget refusal (const juce::String& why, const juce::String& path = {})
{
    return { TypedTarget::Kind::refused, {}, {}, sentence (why), path };
}

/** The folder, or the file of that name in the folder. */
TypedTarget entryTarget (const juce::File& folder, const juce::String& name)
{
    const auto named = fileNamedIn (folder, name);
    return named.isDirectory() ? folderTarget (named) : TypedTarget { TypedTarget::Kind::file, folder, name, {}, {} };
}

TypedTarget nothingThere (const juce::String& what, const juce::File& file)
{
    return refusal ("There is no " + what + " " + file.getFullPathName(), file.getFullPathName());
}

const juce::String dotsSentence ("A path typed here leads into the folders inside this one, so it holds no \".\" or \"..\"");

/** The folder a typed path leads to, or why it leads to none (an empty folder: the path left
    the folder shown). */
TypedTarget folderOrRefusal (const juce::File& folder)
{
    if (folder == juce::File())
        return refusal (dotsSentence);

    return folder.isDirectory() ? folderTarget (folder) : nothingThere ("folder", folder);
}

/** The entry of this name in the folder, or why the name is none the save dialog takes. */
TypedTarget entryOrRefusal (const juce::File& folder, const juce::String& name)
{
    return namesOneFile (name) ? entryTarget (folder, name) : refusal ("\"" + name + "\" is not a file name");
}

/** Whether something lies at the file for the open dialog to hand over: a file, a folder, or
    a link even where it leads nowhere, which the load then reports it cannot read. */
bool isThereToOpen (const juce::File& file)
{
    return file.exists() || file.isSymbolicLink();
}
} // namespace

TypedTarget whereTypedFolderLeads (const juce::File& folderShown, const juce::String& typed)
{
    return folderOrRefusal (folderInside (folderShown, typed));
}

TypedTarget whereTypedTextLeads (const juce::File& folderShown, const juce::String& typed, bool toSave)
{
    const auto isPath = holdsPathSeparator (typed);

    if (! toSave)
    {
        // "." and ".." are paths here too: the folder shown and its parent.
        const auto there = isPath || typed == "." || typed == ".." ? fileAlongTypedPath (folderShown, typed)
                                                                   : fileNamedIn (folderShown, typed);

        if (there.isDirectory())
            return folderTarget (there);

        if (isThereToOpen (there))
            return isPath ? TypedTarget { TypedTarget::Kind::file, there.getParentDirectory(), there.getFileName(), {}, {} }
                          : TypedTarget { TypedTarget::Kind::file, folderShown, typed, {}, {} };

        return nothingThere ("file or folder", there);
    }

    if (! isPath)
        return entryOrRefusal (folderShown, typed);

    const auto [folder, name] = savePathAlongTypedText (folderShown, typed);
    const auto leads = folderOrRefusal (folder);

    return leads.kind == TypedTarget::Kind::refused || name.isEmpty() ? leads : entryOrRefusal (folder, name);
}

TypedTarget whereTypedTextOpens (const juce::File& folderShown, const juce::String& typed, const juce::String& extension)
{
    const auto asTyped = whereTypedTextLeads (folderShown, typed, false);
    const auto name = typed.substring (lastSeparatorIndex (typed) + 1);

    if (asTyped.kind != TypedTarget::Kind::refused || extension.isEmpty() || ! namesOneFile (name)
        || name.endsWithIgnoreCase (extension))
        return asTyped;

    // Only a file: a folder named like a document is not what the name typed asks for.
    const auto withExtension = whereTypedTextLeads (folderShown, typed + extension, false);
    return withExtension.kind == TypedTarget::Kind::file ? withExtension : asTyped;
}

FileChooserAnswer::FileChooserAnswer (const juce::File& folderShown, const juce::String& nameTyped)
    : file (namesOneFile (nameTyped) ? fileNamedIn (folderShown, nameTyped) : juce::File()),
      folder (folderShown),
      typedName (nameTyped)
{
}
