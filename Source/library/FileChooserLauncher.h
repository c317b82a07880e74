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

/** Opens the program's file dialogs. Every file dialog of the editor goes through one
    launcher, so that tests can answer the dialogs without a native window.

    A launch replaces (and so closes) a dialog of the same slot still held. The launcher
    calls the callback once on the message thread with the chosen file or folder, or with
    an empty file when the dialog was dismissed, and then no longer holds the dialog. A
    dialog that was replaced, or whose launcher was destroyed, does not call back. */
class FileChooserLauncher
{
public:
    using ResultCallback = std::function<void (const juce::File&)>;

    virtual ~FileChooserLauncher() = default;

    virtual void launch (const FileChooserRequest& request, ResultCallback onResult) = 0;
};

/** The launcher that shows the operating system's own dialogs. */
std::unique_ptr<FileChooserLauncher> makeNativeFileChooserLauncher();
