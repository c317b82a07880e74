#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/A6AlertButtonLookAndFeel.h"

#include <functional>

/** The dialog in which a USER Program gets a new name: it dims the editor surface and shows
    a centred panel with the current name, a field for the new one checked as the user types,
    and CANCEL and RENAME. It hands a valid, changed name to onSubmit (or calls onCancel) at
    most once; it renames nothing itself and never calls back from its destructor. */
class A6ProgramRenameOverlay : public juce::Component
{
public:
    A6ProgramRenameOverlay (const juce::String& currentName, const juce::String& subtitle, juce::Colour accent, int maximumLength,
                            const juce::String& allowedCharacters, std::function<void (const juce::String&)> onSubmit,
                            std::function<void()> onCancel);
    ~A6ProgramRenameOverlay() override;

    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void resized() override;

    /** The new name as it would be submitted (trimmed), or empty when it is not acceptable. */
    juce::String validatedName() const;
    /** Enables RENAME for a valid, changed name and says in the validation label why not. */
    void updateValidation();
    /** Hands a valid name to onSubmit, once. */
    void submit();
    /** Calls onCancel, once. */
    void cancel();

    /** Gives the keyboard focus to the new-name field when the overlay is on screen. */
    void focusNewName();

    /** The panel inside an overlay of that size. */
    static juce::Rectangle<int> panelBoundsFor (int width, int height);

    juce::TextEditor& getNewNameField() noexcept { return newNameField; }
    const juce::TextEditor& getCurrentNameField() const noexcept { return currentNameField; }
    const juce::Label& getValidationLabel() const noexcept { return validationLabel; }
    juce::TextButton& getRenameButton() noexcept { return renameButton; }
    juce::TextButton& getCancelButton() noexcept { return cancelButton; }
    bool isClosed() const noexcept { return closed; }

private:
    juce::String currentName, subtitle;
    juce::Colour accent;
    int maximumLength;
    juce::String allowedCharacters;
    std::function<void (const juce::String&)> onSubmit;
    std::function<void()> onCancel;
    bool closed = false;

    juce::Label currentNameCaption { {}, "CURRENT NAME" };
    juce::TextEditor currentNameField;
    juce::Label newNameCaption { {}, "NEW NAME" };
    juce::TextEditor newNameField;
    juce::Label validationLabel;
    juce::TextButton renameButton { "RENAME" }, cancelButton { "CANCEL" };
    A6AlertButtonLookAndFeel buttonLook;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6ProgramRenameOverlay)
};
