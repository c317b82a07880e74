/*
 * Switches one panel between a list view and a name entry view, with nameEntry as the state that
 * panelBounds, paint, resized and keyPressed read. showPresetList and enterSaveMode set that flag,
 * swap the visible children, lay them out again and move the keyboard focus. Button clicks,
 * Return, Escape and clicks outside the panel end in the actions given to the constructor, and an
 * empty action is skipped. Selections made in code send no notification, so the methods that make
 * them refresh the button states themselves.
 */
#include "overlays/EffectsUserPresetOverlay.h"

#include "tools/UserPresets.h"
#include "widgets/LookDrawingHelpers.h"
#include "widgets/WidgetFocus.h"

namespace
{
const juce::Colour dimColour = juce::Colours::black.withAlpha (static_cast<juce::uint8> (0x9e));
const juce::Colour panelColour (0xff050607);
const juce::Colour panelOutline = juce::Colours::white.withAlpha (static_cast<juce::uint8> (0x80));
const juce::Colour faintWhite = juce::Colours::white.withAlpha (static_cast<juce::uint8> (0x6b));

bool isPlainEscape (const juce::KeyPress& key)
{
    const auto modifiers = key.getModifiers();
    return key.getKeyCode() == juce::KeyPress::escapeKey && ! modifiers.isShiftDown() && ! modifiers.isCtrlDown()
           && ! modifiers.isAltDown();
}

// Looks the id up instead of comparing it with the item count, because left-out empty names make
// gaps in the ids.
bool hasItemWithId (const juce::ComboBox& combo, int itemId)
{
    for (int i = 0; i < combo.getNumItems(); ++i)
        if (combo.getItemId (i) == itemId)
            return true;

    return false;
}
} // namespace

juce::Colour lightenedPresetAccent (juce::Colour accent)
{
    // Cut, not rounded: a channel of 0 becomes 255 - 175.86 = 79.14, so 79, and 255 stays 255.
    const auto lighten = [] (juce::uint8 c) { return static_cast<juce::uint8> (255.0 - (255.0 - c) * 0.6896551); };
    return juce::Colour (lighten (accent.getRed()), lighten (accent.getGreen()), lighten (accent.getBlue()), accent.getAlpha());
}

bool EffectsUserPresetOverlay::NameField::keyPressed (const juce::KeyPress& key)
{
    // Returning false passes the key on to the parent, so it reaches the overlay's keyPressed; a
    // TextEditor would by default consume Escape itself.
    if (isPlainEscape (key))
        return false;

    return juce::TextEditor::keyPressed (key);
}

EffectsUserPresetOverlay::EffectsUserPresetOverlay (const juce::String& titleToShow, juce::Colour accentColour,
                                                    std::function<void (int)> loadAction, std::function<void()> saveRequestedAction,
                                                    std::function<void (int)> deleteAction,
                                                    std::function<void (const juce::String&)> saveAction,
                                                    std::function<void()> closeAction)
    : title (titleToShow),
      accent (accentColour),
      onLoad (std::move (loadAction)),
      onSaveRequested (std::move (saveRequestedAction)),
      onDelete (std::move (deleteAction)),
      onSave (std::move (saveAction)),
      onClose (std::move (closeAction))
{
    setInterceptsMouseClicks (true, true);
    // Without this the overlay could not take the focus in the list view, and Escape would not
    // reach its keyPressed.
    setWantsKeyboardFocus (true);

    presetList.setTextWhenNothingSelected ("NO USER PRESETS");
    presetList.getProperties().set ("a6DropdownPaletteCombo", true);
    presetList.getProperties().set ("a6DropdownPaletteActive", true);
    presetList.setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xffc9d900));
    presetList.setColour (juce::ComboBox::textColourId, juce::Colour (0xff1a2200));
    presetList.setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff354000));
    presetList.setColour (juce::ComboBox::arrowColourId, juce::Colour (0xff1a2200));
    presetList.setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xffc9d900));
    presetList.setColour (juce::PopupMenu::textColourId, juce::Colour (0xff1a2200));
    presetList.setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff354000));
    presetList.setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xff1a2200));
    // Runs for choices the user makes; changes from code use dontSendNotification and call
    // updateButtonStates directly.
    presetList.onChange = [this] { updateButtonStates(); };

    namePrompt.setText ("ENTER NAME OF SAVED PRESET", juce::dontSendNotification);
    namePrompt.setColour (juce::Label::textColourId, juce::Colours::white);
    namePrompt.setFont (LookDrawing::makeFont (14.0f, true));
    namePrompt.setJustificationType (juce::Justification::centredLeft);

    nameEditor.setMultiLine (false);
    nameEditor.setInputRestrictions (userPresetNameMaximumLength);
    nameEditor.setTextToShowWhenEmpty ("UP TO 24 CHARACTERS", faintWhite);
    nameEditor.setFont (LookDrawing::makeFont (17.0f, true));
    nameEditor.setJustification (juce::Justification::centredLeft);
    applyNameEditorColours();
    nameEditor.onTextChange = [this] { updateButtonStates(); };
    nameEditor.onReturnKey = [this]
    {
        // Return follows the same rule as a click on SAVE: with a blank name it does nothing.
        if (confirmButton.isEnabled())
            confirmSave();
    };

    for (auto* button : { &loadButton, &saveButton, &deleteButton, &confirmButton, &cancelButton, &closeButton })
    {
        button->setLookAndFeel (&look);
        button->setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        button->setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    }

    loadButton.onClick = [this] { callIndexAction (onLoad); };
    saveButton.onClick = [this] { enterSaveMode(); };
    deleteButton.onClick = [this] { callIndexAction (onDelete); };
    confirmButton.onClick = [this] { confirmSave(); };
    // Passing the current position back keeps the selection the user had before pressing SAVE.
    cancelButton.onClick = [this] { showPresetList (selectedPosition()); };
    closeButton.onClick = [this]
    {
        if (onClose != nullptr)
            onClose();
    };
    closeButton.setTooltip ("CLOSE " + title + " USER PRESETS");

    for (auto* child : std::initializer_list<juce::Component*> { &presetList, &namePrompt, &nameEditor, &loadButton, &saveButton,
                                                                 &deleteButton, &confirmButton, &cancelButton, &closeButton })
        addAndMakeVisible (*child);

    keepKeyboardFocusOffWidgets (*this); // keys stay with the overlay and its name field
    // Starts in the list view. The list is still empty here, so nothing gets selected and LOAD and
    // DELETE stay disabled until setPresetNames fills it.
    showPresetList (-1);
}

EffectsUserPresetOverlay::~EffectsUserPresetOverlay()
{
    // look is declared after the buttons and is therefore destroyed before them, so they must let
    // go of it here; JUCE asserts when a LookAndFeel is destroyed while still in use.
    for (auto* button : { &loadButton, &saveButton, &deleteButton, &confirmButton, &cancelButton, &closeButton })
        button->setLookAndFeel (nullptr);
}

void EffectsUserPresetOverlay::applyNameEditorColours()
{
    nameEditor.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff16191b));
    nameEditor.setColour (juce::TextEditor::textColourId, juce::Colours::white);
    nameEditor.setColour (juce::TextEditor::outlineColourId, faintWhite);
    // The one colour here that depends on the accent, and the reason setAccentColour calls this
    // method again.
    nameEditor.setColour (juce::TextEditor::focusedOutlineColourId, lightenedPresetAccent (accent));
    nameEditor.setColour (juce::CaretComponent::caretColourId, juce::Colours::white);
}

void EffectsUserPresetOverlay::setAccentColour (juce::Colour newAccent)
{
    accent = newAccent;
    applyNameEditorColours();
    repaint();
}

int EffectsUserPresetOverlay::selectedPosition() const
{
    // The item id, not the row: a name left out of the list must not shift the positions.
    return presetList.getSelectedId() - 1;
}

// Shared by LOAD and DELETE. Both buttons are disabled while nothing is selected, so a click does
// not hand -1 to the action.
void EffectsUserPresetOverlay::callIndexAction (const std::function<void (int)>& action) const
{
    if (action != nullptr)
        action (selectedPosition());
}

void EffectsUserPresetOverlay::setPresetNames (const juce::StringArray& names, int index)
{
    presetList.clear (juce::dontSendNotification);

    for (int i = 0; i < names.size(); ++i)
        if (names[i].isNotEmpty())
            presetList.addItem (names[i], i + 1);

    // With three names, an index of -1 or 3 becomes 0; with no names it becomes -1, which selects
    // nothing.
    if (! juce::isPositiveAndBelow (index, names.size()))
        index = names.isEmpty() ? -1 : 0;

    if (index >= 0)
        presetList.setSelectedId (index + 1, juce::dontSendNotification);
    else
        presetList.setSelectedId (0, juce::dontSendNotification);

    updateButtonStates();
}

void EffectsUserPresetOverlay::showPresetList (int index)
{
    nameEntry = false;

    // An index without an item, such as -1, leaves the current selection alone; the first item is
    // chosen only when nothing is selected yet.
    if (index >= 0 && hasItemWithId (presetList, index + 1))
        presetList.setSelectedId (index + 1, juce::dontSendNotification);
    else if (presetList.getNumItems() > 0 && presetList.getSelectedId() == 0)
        presetList.setSelectedId (presetList.getItemId (0), juce::dontSendNotification);

    for (auto* shown : std::initializer_list<juce::Component*> { &presetList, &loadButton, &saveButton, &deleteButton })
        shown->setVisible (true);

    for (auto* hidden : std::initializer_list<juce::Component*> { &namePrompt, &nameEditor, &confirmButton, &cancelButton })
        hidden->setVisible (false);

    // The overlay's own size has not changed, so JUCE would not call resized by itself, yet the
    // panel height and the children to place have. nameEntry must already hold its new value here.
    resized();
    repaint();
    updateButtonStates();

    // JUCE expects a component to be on screen when it grabs the focus, which is not yet so during
    // construction. Taking it back from the name field keeps Escape working in the list view.
    if (isShowing())
        grabKeyboardFocus();
}

void EffectsUserPresetOverlay::enterSaveMode()
{
    // Called before anything changes, so the action runs while the list view is still up.
    if (onSaveRequested != nullptr)
        onSaveRequested();

    nameEntry = true;
    nameEditor.clear(); // its text and its undo history

    for (auto* hidden : std::initializer_list<juce::Component*> { &presetList, &loadButton, &saveButton, &deleteButton })
        hidden->setVisible (false);

    for (auto* shown : std::initializer_list<juce::Component*> { &namePrompt, &nameEditor, &confirmButton, &cancelButton })
        shown->setVisible (true);

    resized();
    repaint();
    // The field is now empty, so this disables the name entry view's SAVE until something other
    // than spaces is typed.
    updateButtonStates();

    if (isShowing())
        nameEditor.grabKeyboardFocus();
}

// The name is normalised and checked again here, so a direct call cannot hand on an empty one. The
// view does not change: name entry stays open unless the save action calls showPresetList or
// closes the overlay.
void EffectsUserPresetOverlay::confirmSave()
{
    const auto name = normaliseUserPresetName (nameEditor.getText());

    if (name.isNotEmpty() && onSave != nullptr)
        onSave (name);
}

void EffectsUserPresetOverlay::updateButtonStates()
{
    const auto hasSelection = presetList.getSelectedId() != 0;
    loadButton.setEnabled (hasSelection);
    deleteButton.setEnabled (hasSelection);
    // Kept up to date in the list view too, where this button is hidden.
    confirmButton.setEnabled (nameEditor.getText().trim().isNotEmpty());
}

juce::Rectangle<int> EffectsUserPresetOverlay::panelBounds() const
{
    const auto height = nameEntry ? nameEntryPanelHeight : listPanelHeight;
    // In a 1000 x 700 overlay the panel starts at x = 280, and at y = 241 for the list or 235 for
    // name entry. In an overlay narrower than 440 x turns negative and both sides are cut off
    // equally.
    return { (getWidth() - panelWidth) / 2, (getHeight() - height) / 2, panelWidth, height };
}

void EffectsUserPresetOverlay::paint (juce::Graphics& g)
{
    g.fillAll (dimColour);

    const auto panel = panelBounds();
    const auto origin = panel.getPosition().toFloat();
    // 439 is panelWidth - 1; with the half pixel offset this centres the box in the panel, so it
    // has to follow any change of panelWidth.
    const juce::Rectangle<float> box (origin.x + 0.5f, origin.y + 0.5f, 439.0f, static_cast<float> (panel.getHeight() - 1));
    g.setColour (panelColour);
    g.fillRoundedRectangle (box, 7.0f);
    g.setColour (panelOutline);
    g.drawRoundedRectangle (box, 7.0f, 1.5f);

    g.setColour (accent);
    g.fillRoundedRectangle (panel.getX() + 10.0f, panel.getY() + 10.0f, 420.0f, 36.0f, 5.0f);

    g.setColour (juce::Colours::white);
    g.setFont (LookDrawing::makeFont (18.0f, true));
    const auto heading = nameEntry ? "SAVE " + title + " USER PRESET" : title + " USER PRESETS";
    // The text area ends at 374, left of the close button at 397; a longer title is shortened with
    // an ellipsis.
    g.drawText (heading, juce::Rectangle<int> (panel.getX() + 24, panel.getY() + 13, 350, 30), juce::Justification::centredLeft, true);
}

void EffectsUserPresetOverlay::resized()
{
    const auto panel = panelBounds();
    // Positions below are relative to the panel's top left corner, so they hold for any overlay
    // size.
    const auto place = [&panel] (juce::Component& component, int x, int y, int width, int height)
    {
        component.setBounds (panel.getX() + x, panel.getY() + y, width, height);
    };

    place (closeButton, 397, 13, 28, 30);

    // Places just the children of the current view; the hidden ones keep their old bounds until a
    // view switch calls resized again. The button rows are centred in the 440 pixels: 117 + 98 +
    // 10 + 98 leaves 117 on the right, and the row of three leaves 57 on both sides.
    if (nameEntry)
    {
        place (namePrompt, 28, 70, 384, 24);
        place (nameEditor, 28, 102, 384, 38);
        place (confirmButton, 117, 164, 98, 36);
        place (cancelButton, 225, 164, 98, 36);
    }
    else
    {
        place (presetList, 28, 70, 384, 38);
        place (loadButton, 57, 132, 102, 36);
        place (saveButton, 169, 132, 102, 36);
        place (deleteButton, 281, 132, 102, 36);
    }
}

bool EffectsUserPresetOverlay::keyPressed (const juce::KeyPress& key)
{
    if (! isPlainEscape (key))
        return false;

    // Escape goes back one step at a time: from name entry to the list with its selection kept,
    // and from the list to onClose. It is consumed even when onClose is empty.
    if (nameEntry)
        showPresetList (selectedPosition());
    else if (onClose != nullptr)
        onClose();

    return true;
}

void EffectsUserPresetOverlay::mouseDown (const juce::MouseEvent& event)
{
    // The position is relative to the component that was pressed, so it can be compared with
    // panelBounds only when that is the overlay itself.
    if (event.eventComponent != this)
        return;

    // A press on the dimmed area closes from both views, so in name entry a typed name is dropped
    // without being saved.
    if (! panelBounds().contains (event.getPosition()) && onClose != nullptr)
        onClose();
}
