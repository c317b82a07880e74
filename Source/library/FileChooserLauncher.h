#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

/** What a file dialog asks for. */
struct FileChooserRequest
{
    enum class Mode
    {
        saveFile,    ///< one file to write; no overwrite warning
        openFile,    ///< one existing file
        chooseFolder ///< one folder
    };

    /** The dialogs that may be open at the same time: at most one of each kind. */
    enum class Slot
    {
        document,     ///< library documents, SysEx files and layout files
        storageFolder ///< the library root folder
    };

    Mode mode = Mode::openFile;
    Slot slot = Slot::document;
    juce::String title;
    juce::File start;
    juce::String pattern;
};

/** What a file dialog answered. A native dialog answers with the whole path of the file or
    folder chosen. The program's own dialog answers with the folder it showed and the name typed
    into its file box or picked in its list, which is joined to that folder as it stands, never
    read as a path: a name that would reach outside the folder (one holding a path separator,
    "." or "..") gives no file. */
struct FileChooserAnswer
{
    FileChooserAnswer() = default;

    /** A whole path: a native dialog's answer, or a file picked in a dialog's list. */
    FileChooserAnswer (const juce::File& chosen) : file (chosen) {}

    /** A name typed in the folder a dialog showed. */
    FileChooserAnswer (const juce::File& folderShown, const juce::String& nameTyped);

    /** The file or folder chosen; empty for a dismissed dialog and for a typed name that is no
        file name in its folder. */
    operator const juce::File&() const noexcept { return file; }

    /** True when a name was typed that names no file in the folder shown. */
    bool isUnusableTypedName() const noexcept { return typedName.isNotEmpty() && file == juce::File(); }

    juce::File file;
    juce::File folder;      ///< for a typed name: the folder the dialog showed
    juce::String typedName; ///< for a typed name: the text as typed
};

/** True when a typed text holds a path separator of this platform or of another ('/'). */
bool holdsPathSeparator (const juce::String& typed);

/** True when a typed path starts from a root of the file system ("/Music", "C:\Music"). A
    leading "~" is no root: "~Sub" is a name like any other. */
bool hasPathRoot (const juce::String& typed);

/** The folder a typed path without a root names inside the folder shown: its parts joined to
    that folder one by one as they stand, never read as a path ("~Sub/Deep" is the folder Deep
    in the folder ~Sub of the folder shown). Empty for a text with a root, for an empty text
    and for a text with a part "." or "..", which would lead out of the folder shown. Whether
    the folder exists is for the caller to check. */
juce::File folderInside (const juce::File& folderShown, const juce::String& typed);

/** Where a path typed into the save dialog leads: a folder and the name of the file in it. */
struct TypedSavePath
{
    juce::File folder; ///< empty when the path leads out of the folder shown
    juce::String name; ///< the text after the last separator; empty when the path ends in one
};

/** The folder of a path typed into the save dialog (the text before its last separator) as
    the folder box takes one: a path from a root as it stands, any other inside the folder shown
    (folderInside). Whether the folder exists, and whether the name is a file name, is for the
    caller to check. */
TypedSavePath savePathAlongTypedText (const juce::File& folderShown, const juce::String& typed);

/** What a path typed into the open dialog leads to: a path from a root as it stands, any
    other joined to the folder shown part by part, each part as it stands but "." (the folder
    reached) and ".." (its parent), so that "~Sub/~Deep.a6p" stays in the folder shown. Whether
    it exists is for the caller to check. */
juce::File fileAlongTypedPath (const juce::File& folderShown, const juce::String& typed);

/** What a text typed into a file dialog leads to, once taken with Return or the dialog's Save or
    Open button. */
struct TypedTarget
{
    enum class Kind
    {
        folder, ///< a folder to show
        file,   ///< a file to hand over: the name in the folder
        refused ///< nothing; why says why
    };

    Kind kind = Kind::refused;
    juce::File folder;  ///< the folder to show, or the folder the file lies in
    juce::String name;  ///< the file's name in that folder
    juce::String why;   ///< a refusal's sentence, to show where the text was typed
    juce::String path;  ///< the path the sentence names, as it stands in it; empty for none
};

/** Where a folder typed without a root leads inside the folder shown (folderInside): that
    folder when it is there, else refused with why. */
TypedTarget whereTypedFolderLeads (const juce::File& folderShown, const juce::String& typed);

/** Where a text typed into a file dialog's file box leads. A name is the entry of that name in
    the folder shown: a folder there is shown, any other name is the file. A path leads, to
    save, along the folder box's rules (savePathAlongTypedText: its folder must be there and
    holds no "." or ".." part unless it starts from a root) to the file named after its last
    separator, or to a folder when it ends in one or names one; to open, along
    fileAlongTypedPath to whatever is there. A save takes any file name, an open only what
    is there (a link too, even where it leads nowhere). */
TypedTarget whereTypedTextLeads (const juce::File& folderShown, const juce::String& typed, bool toSave);

/** What a text typed into the open dialog's file box opens, whether taken with Return or Open,
    or looked at again once the folder box has moved to another folder: what
    whereTypedTextLeads finds there; where that is nothing, the file of the name typed with the
    dialog's extension appended, when it is there and the name does not end in the extension
    already ("~Dark Keys" opens "~Dark Keys.a6p"). A name that is there as typed wins over the
    one with the extension. Refused as whereTypedTextLeads refuses when neither is there. */
TypedTarget whereTypedTextOpens (const juce::File& folderShown, const juce::String& typed, const juce::String& extension);

/** Opens the program's file dialogs. Every file dialog of the editor goes through one
    launcher, so that tests can answer the dialogs without a native window.

    A launch replaces (and so closes) a dialog of the same slot still held. The launcher
    calls the callback once on the message thread with the chosen file or folder, or with
    an empty file when the dialog was dismissed, and then no longer holds the dialog. A
    dialog that was replaced, or whose launcher was destroyed, does not call back. */
class FileChooserLauncher
{
public:
    using ResultCallback = std::function<void (const FileChooserAnswer&)>;

    virtual ~FileChooserLauncher() = default;

    virtual void launch (const FileChooserRequest& request, ResultCallback onResult) = 0;
};

/** The launcher that shows the operating system's own dialogs, and the program's own file
    dialog where the system has none. */
std::unique_ptr<FileChooserLauncher> makeNativeFileChooserLauncher();
