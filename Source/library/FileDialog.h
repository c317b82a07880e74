#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The file dialog the program shows where the system has no file dialog of its own, to save a
    file or to open one: the framework's file browser with its folder box, its list and its file
    box, a Save or Open button and a Cancel button, in a modal window.

    The framework's own dialog builds each listed entry and each typed name with getChildFile,
    which reads a leading "~" as a home folder: "~Dark.a6p" there is the home folder of a user
    named Dark.a6p, so a click on it picks nothing, the name typed opens nothing, and a double
    click opens whatever the file box held before. This one knows each listed entry by its name
    and hands back the folder shown with a name, as typed or as listed, which the program joins
    to the folder itself (FileChooserAnswer). A folder typed without a root, into the folder box
    or before a name taken with Return in the save dialog's file box, is a folder inside the one
    shown, never one of the working folder.

    The framework's list re-sorts as its background scan adds the files of the folder and keeps
    the row number selected, so that the row selected comes to hold another entry. This one acts
    on the name in the file box however the user asks (Return in the box or in the list, a
    double click, Save or Open), and puts the list's selection back on the entry of that name
    whenever the list changes. */
class FileDialog final : public juce::DialogWindow,
                         private juce::FileBrowserListener,
                         private juce::ChangeListener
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

    /** A dialog titled title, showing the start file's folder with the start file's name in the
        file box (or the start folder itself), listing the folders and the files that match the
        pattern, hidden ones included. */
    FileDialog (Mode mode, const juce::String& title, const juce::File& start, const juce::String& pattern, Answer onAnswer);
    ~FileDialog() override;

    /** Puts the dialog on the screen, in front and modal, with the keys in its file box. */
    void show();

    juce::FileBrowserComponent& getBrowser() noexcept;
    /** The browser's file box, where the name is typed. */
    juce::TextEditor& getFileBox() noexcept;
    /** The browser's folder box at the top, where a folder can be typed. */
    juce::ComboBox& getFolderBox() noexcept;
    /** The browser's list of the folder shown. */
    juce::ListBox& getList() noexcept;
    /** Save or Open. */
    juce::Button& getActionButton() noexcept;
    juce::Button& getCancelButton() noexcept;

    void closeButtonPressed() override;
    /** The window itself taking the keys (as it does when the window system focuses it) hands
        them back to the part of the dialog that had them last, at first to the file box. */
    void focusGained (FocusChangeType cause) override;

private:
    class Browser;
    class Content;

    /** Notes what holds the keys after each press of the mouse in the dialog. */
    struct KeysTracker final : juce::MouseListener
    {
        explicit KeysTracker (FileDialog& dialog) : owner (dialog) {}
        void mouseDown (const juce::MouseEvent&) override;
        FileDialog& owner;
    };

    void act();
    void followTypedSavePath (const juce::String& typed);
    void openFolder (const juce::File& folder);
    void takeFolderText();
    void answer (const juce::File& folder, const juce::String& name);
    void refreshActionButton();
    bool namesSomethingToOpen (const juce::String& typed) const;

    void selectionChanged() override;
    void fileClicked (const juce::File&, const juce::MouseEvent&) override {}
    void fileDoubleClicked (const juce::File&) override {}
    void browserRootChanged (const juce::File&) override {}
    /** The list of the folder shown changed. */
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    const Mode mode;
    Content* content = nullptr;
    Answer onAnswer;
    /** The framework's own answer to the folder box: for a path from a root or a place picked
        from the box's list. */
    std::function<void()> takeRootedFolderText;
    /** The part of the dialog the user gave the keys to last, with a press of the mouse. */
    juce::Component::SafePointer<juce::Component> keysHolder;
    KeysTracker keysTracker { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FileDialog)
};
