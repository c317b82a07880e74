#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The save dialog the program shows where the system has no file dialog of its own: the
    framework's file browser with its file box, a Save and a Cancel button, in a modal window.

    The framework's own dialog reads the text of its file box as a path relative to the folder
    it shows: "~Dark" there is the home folder of a user named Dark, and the file lands outside
    the folder, or nowhere. This one hands back the folder shown and the text as typed, and the
    program joins the two itself (FileChooserAnswer). */
class SaveFileDialog final : public juce::DialogWindow,
                             private juce::FileBrowserListener
{
public:
    /** Called once: with the folder shown and the name as typed, or with a file picked in the
        list (its folder and name), or with an empty folder and name when the dialog was
        cancelled or closed. Never called by the destructor: a dialog deleted unanswered
        answers nothing. */
    using Answer = std::function<void (const juce::File& folder, const juce::String& name)>;

    /** A dialog titled title, showing the start file's folder with the start file's name in the
        file box (or the start folder itself), listing the files that match the pattern. */
    SaveFileDialog (const juce::String& title, const juce::File& start, const juce::String& pattern, Answer onAnswer);
    ~SaveFileDialog() override;

    /** Puts the dialog on the screen, in front and modal, with the keys in its file box. */
    void show();

    juce::FileBrowserComponent& getBrowser() noexcept;
    /** The browser's file box, where the name is typed. */
    juce::TextEditor& getFileBox() noexcept;
    juce::Button& getSaveButton() noexcept;
    juce::Button& getCancelButton() noexcept;

    void closeButtonPressed() override;
    /** The window itself taking the keys (as it does when the window system focuses it) hands
        them to the file box. */
    void focusGained (FocusChangeType cause) override;

private:
    class Content;

    void save();
    void answer (const juce::File& folder, const juce::String& name);
    void refreshSaveButton();

    void selectionChanged() override;
    void fileClicked (const juce::File&, const juce::MouseEvent&) override {}
    void fileDoubleClicked (const juce::File& file) override;
    void browserRootChanged (const juce::File&) override {}

    Content* content = nullptr;
    Answer onAnswer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SaveFileDialog)
};
