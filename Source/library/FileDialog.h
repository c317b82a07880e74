#pragma once

#include "library/FileChooserLauncher.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

/** The file dialog the program shows where the system has no file dialog of its own, to save a
    file or to open one: the framework's file browser with its folder box and its file box, a
    list of the folder shown, a Save or Open button and a Cancel button, in a modal window.

    The framework's own dialog builds each listed entry and each typed name with getChildFile,
    which reads a leading "~" as a home folder: "~Dark.a6p" there is the home folder of a user
    named Dark.a6p. This one knows each listed entry by its name and hands back the folder shown
    with a name, as typed or as listed, which the program joins to the folder itself
    (FileChooserAnswer). A folder typed without a root, into the folder box or into the file box
    before a name, is a folder inside the one shown, never one of the working folder.

    The pick is the user's alone. The framework's list grows and re-sorts while its scan reads
    the folder, so that a row comes to hold another entry under the user's hand; this one lists
    the folder once it has been read whole (saying meanwhile that it is reading it), and its
    rows stay as they are until the folder is read again: when it is shown, when hidden entries
    are shown or hidden, and when the program comes back to the front. Its reader is the only
    one that walks the folder. Only the user writes the file box:
    typing into it, clicking an entry or moving to one with the keys. Return, a double click,
    Save and Open act on the name in the file box; the list's highlight follows that name, and
    a selection the list makes for itself never changes it. In the open dialog a name typed
    without the extension of the dialog's pattern opens the file of that name with it, unless a
    file of the name as typed is there (whereTypedTextOpens). A text the dialog cannot take is
    answered in the dialog, with the whole reason beside the buttons, and the dialog stays
    open. */
class FileDialog final : public juce::DialogWindow,
                         private juce::FileBrowserListener
{
public:
    enum class Mode
    {
        save, ///< any name, new or listed
        open  ///< an existing file
    };

    /** Called once: with the folder shown and the name typed or picked in the list, or with an
        empty folder and name when the dialog was cancelled or closed. Never called by the
        destructor: a dialog deleted unanswered answers nothing. */
    using Answer = std::function<void (const juce::File& folder, const juce::String& name)>;

    /** Makes the filter that decides which files of a folder the list shows, from the
        dialog's pattern. It is asked about each file on the thread that reads the folder. */
    using FilterMaker = std::function<std::unique_ptr<juce::FileFilter> (const juce::String& pattern)>;

    /** A dialog titled title, showing the start file's folder with the start file's name in the
        file box (or the start folder itself), listing the folders and the files that match the
        pattern (or that the filter made from it takes), hidden ones included. */
    FileDialog (Mode mode, const juce::String& title, const juce::File& start, const juce::String& pattern, Answer onAnswer,
                const FilterMaker& makeFilter = {});
    ~FileDialog() override;

    /** Puts the dialog on the screen, in front and modal, with the keys in its file box. */
    void show();

    juce::FileBrowserComponent& getBrowser() noexcept;
    /** The browser's file box, where the name is typed. */
    juce::TextEditor& getFileBox() noexcept;
    /** The browser's folder box at the top, where a folder can be typed. */
    juce::ComboBox& getFolderBox() noexcept;
    /** The list of the folder shown. */
    juce::ListBox& getList() noexcept;
    /** Save or Open. */
    juce::Button& getActionButton() noexcept;
    juce::Button& getCancelButton() noexcept;

    /** True while the folder shown is being read. The list shows a folder's entries only once it
        has been read whole. */
    bool isReadingFolder() const noexcept;
    /** The name of the entry the list shows in the row; empty for a row it does not have. */
    juce::String getListedName (int row) const;
    /** Why the dialog did not take the text last typed; empty when it has nothing to say. */
    juce::String getRefusal() const;
    /** The reason as the dialog shows it: its lines, which together are the reason, with the
        path in it shortened where it needs to be. */
    const juce::StringArray& getRefusalLines() const noexcept;
    /** Where the dialog shows the reason. */
    juce::Component& getRefusalLine() noexcept;

    void closeButtonPressed() override;
    /** The window itself taking the keys (as it does when the window system focuses it) hands
        them back to the part of the dialog that had them last, at first to the file box. */
    void focusGained (FocusChangeType cause) override;
    /** The window back in front, after the program was behind another one: the folder is read
        again. */
    void activeWindowStatusChanged() override;

private:
    class EntryList;
    class Browser;
    class RefusalLine;
    class Content;

    /** Notes what holds the keys after each press of the mouse in the dialog. */
    struct KeysTracker final : juce::MouseListener
    {
        explicit KeysTracker (FileDialog& dialog) : owner (dialog) {}
        void mouseDown (const juce::MouseEvent&) override;
        FileDialog& owner;
    };

    void act();
    /** Where the text typed leads in the folder shown, as Return and Save or Open take it. */
    TypedTarget whereTyped (const juce::String& typed);
    /** The name of the entry the typed text names in the folder shown, for the highlight. */
    juce::String listedNameOf (const juce::String& typed);
    void takeEntry (const juce::String& name);
    void openFolder (const juce::File& folder);
    void takeFolderText();
    void refuse (const TypedTarget& refused);
    void answer (const juce::File& folder, const juce::String& name);
    void refreshActionButton();
    EntryList& entries() noexcept;

    /** The file box typed into (or left, in the open dialog). */
    void selectionChanged() override;
    void fileClicked (const juce::File&, const juce::MouseEvent&) override {}
    void fileDoubleClicked (const juce::File&) override {}
    void browserRootChanged (const juce::File&) override;

    const Mode mode;
    /** Of the files the pattern takes (".a6p"); empty for a pattern of several kinds. */
    const juce::String extension;
    Content* content = nullptr;
    Answer onAnswer;
    /** The framework's own answer to the folder box: for a path from a root or a place picked
        from the box's list. */
    std::function<void()> takeRootedFolderText;
    /** The part of the dialog the user gave the keys to last, with a press of the mouse. */
    juce::Component::SafePointer<juce::Component> keysHolder;
    KeysTracker keysTracker { *this };
    /** What the file box held when the dialog said why it refused a text. */
    juce::String fileBoxWhenRefused;
    /** The window has been in front; and it has been behind since it was last. */
    bool hasBeenInFront = false, behindSinceInFront = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FileDialog)
};
