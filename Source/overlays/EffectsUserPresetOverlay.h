#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/A6AlertButtonLookAndFeel.h"

#include <functional>

/** The panel through which the user works with one list of user presets (effects, one
    envelope or one section): a drop-down of names with LOAD, SAVE and DELETE, and a name entry
    view with SAVE and CANCEL. It dims the whole editor surface and draws a 440 pixel wide
    panel in its centre. It knows nothing of presets or files: it shows the names it is given
    and calls its actions with a list position or a name. It never deletes itself. */
class EffectsUserPresetOverlay : public juce::Component
{
public:
    EffectsUserPresetOverlay (const juce::String& title, juce::Colour accent, std::function<void (int)> loadAction,
                              std::function<void()> saveRequestedAction, std::function<void (int)> deleteAction,
                              std::function<void (const juce::String&)> saveAction, std::function<void()> closeAction);
    ~EffectsUserPresetOverlay() override;

    static constexpr int panelWidth = 440;
    static constexpr int listPanelHeight = 218;
    static constexpr int nameEntryPanelHeight = 230;

    /** Fills the drop-down (position i has item id i + 1; empty names are left out) and selects
        the position, or the first one when it is not a valid position. */
    void setPresetNames (const juce::StringArray& names, int index);
    /** The list view, with the position selected when it is valid. */
    void showPresetList (int index);
    /** What the list view's SAVE does: the name entry view with an empty field. */
    void enterSaveMode();
    /** Hands the typed name (trimmed, at most 24 characters) to the save action when not empty. */
    void confirmSave();
    /** LOAD and DELETE need a selected name, SAVE in the name entry view a name that is not blank. */
    void updateButtonStates();

    void setAccentColour (juce::Colour newAccent);
    juce::Colour getAccentColour() const noexcept { return accent; }
    const juce::String& getTitle() const noexcept { return title; }
    bool isNameEntryShown() const noexcept { return nameEntry; }
    /** The list position of the selected name; -1 for none. */
    int selectedPosition() const;
    /** The panel in the overlay's own coordinates for the current view. */
    juce::Rectangle<int> panelBounds() const;

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    void mouseDown (const juce::MouseEvent&) override;

    /** The name field leaves a plain Escape to the overlay, which takes it as cancel. */
    class NameField : public juce::TextEditor
    {
    public:
        bool keyPressed (const juce::KeyPress&) override;
    };

    juce::ComboBox presetList;
    juce::Label namePrompt;
    NameField nameEditor;
    juce::TextButton loadButton { "LOAD" }, saveButton { "SAVE" }, deleteButton { "DELETE" };
    juce::TextButton confirmButton { "SAVE" }, cancelButton { "CANCEL" }, closeButton { "X" };

private:
    void callIndexAction (const std::function<void (int)>& action) const;
    void applyNameEditorColours();

    juce::String title;
    juce::Colour accent;
    A6AlertButtonLookAndFeel look;
    bool nameEntry = false;

    std::function<void (int)> onLoad;
    std::function<void()> onSaveRequested;
    std::function<void (int)> onDelete;
    std::function<void (const juce::String&)> onSave;
    std::function<void()> onClose;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectsUserPresetOverlay)
};

/** The accent lightened for the focused name field: each colour channel c becomes
    255 - (255 - c) x 0.6896551, cut to a whole number; alpha kept. */
juce::Colour lightenedPresetAccent (juce::Colour accent);
