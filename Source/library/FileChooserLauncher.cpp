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

FileChooserAnswer::FileChooserAnswer (const juce::File& folderShown, const juce::String& nameTyped)
    : file (namesOneFile (nameTyped) ? fileNamedIn (folderShown, nameTyped) : juce::File()),
      folder (folderShown),
      typedName (nameTyped)
{
}
