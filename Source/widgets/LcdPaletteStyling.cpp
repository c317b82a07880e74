/*
 * Colours labels, combo boxes and text editors from the current palettes and records on the
 * component, as properties, which palette it uses and whether it is active. The restyle functions
 * read those marks and run the matching apply function again, so a widget can follow a palette
 * change without its owner's help. The new palette has to be selected before they run, since the
 * apply functions read the current one. Components without the right mark are left alone, so the
 * restyle functions can be handed to forEachComponentDepthFirst for a whole window.
 */
#include "widgets/LcdPaletteStyling.h"

#include "editor/ComponentPropertyKeys.h"
#include "widgets/LcdColourPalette.h"

#include <cmath>

namespace
{
/** A stored active state; absent reads as active. */
bool storedActiveState (const juce::Component& component, const juce::Identifier& key)
{
    return static_cast<bool> (component.getProperties().getWithDefault (key, true));
}

bool hasFlag (const juce::Component& component, const juce::Identifier& key)
{
    // Absent reads as false, unlike the active state above, so a component that was never marked
    // is not restyled.
    return static_cast<bool> (component.getProperties().getWithDefault (key, false));
}

void colourLabel (juce::Label& label, const LcdColourPalette& palette, bool active)
{
    label.setColour (juce::Label::backgroundColourId, palette.background (active));
    label.setColour (juce::Label::textColourId, palette.text (active));
    label.setColour (juce::Label::outlineColourId, palette.outline (active));
}

void colourComboBox (juce::ComboBox& comboBox, const LcdColourPalette& palette, bool active)
{
    comboBox.setColour (juce::ComboBox::backgroundColourId, palette.background (active));
    comboBox.setColour (juce::ComboBox::textColourId, palette.text (active));
    comboBox.setColour (juce::ComboBox::outlineColourId, palette.outline (active));
    // The arrow follows the text colour, as the palette has no colour of its own for it.
    comboBox.setColour (juce::ComboBox::arrowColourId, palette.text (active));
}

/** 255 - (255 - c) x 0.8 per colour channel, truncated; alpha kept. */
juce::Colour focusedOutlineOf (juce::Colour outline)
{
    // Moves a channel a fifth of the way to white: 0 becomes 51, 100 becomes 131 and 255 stays.
    const auto lift = [] (juce::uint8 c) { return static_cast<juce::uint8> (255.0 - (255 - c) * 0.8); };
    return juce::Colour (lift (outline.getRed()), lift (outline.getGreen()), lift (outline.getBlue()), outline.getAlpha());
}
} // namespace

void applyLcdPalette (juce::Label& label, bool active)
{
    auto& properties = label.getProperties();
    // A label carries one of the two marks at a time. If the other one stayed set, both restyle
    // functions would accept the label and the last to run would decide its colours.
    properties.set (PropertyKeys::a6ValueBoxPaletteLabel, false);
    properties.set (PropertyKeys::a6LcdPaletteLabel, true);
    properties.set (PropertyKeys::a6LcdPaletteActive, active);
    colourLabel (label, getLcdPalette(), active);
}

void applyValueBoxPalette (juce::Label& label, bool active)
{
    auto& properties = label.getProperties();
    // Clears the LCD mark for the same reason as applyLcdPalette clears this one, so a label can
    // change roles by a single call.
    properties.set (PropertyKeys::a6LcdPaletteLabel, false);
    properties.set (PropertyKeys::a6ValueBoxPaletteLabel, true);
    properties.set (PropertyKeys::a6ValueBoxPaletteActive, active);
    colourLabel (label, getValueBoxPalette(), active);
}

void applyDropdownPalette (juce::ComboBox& comboBox, bool active)
{
    auto& properties = comboBox.getProperties();
    properties.set (PropertyKeys::a6DropdownPaletteCombo, true);
    properties.set (PropertyKeys::a6DropdownPaletteActive, active);

    const auto& palette = getDropdownPalette();
    colourComboBox (comboBox, palette, active);
    comboBox.setColour (juce::PopupMenu::backgroundColourId, palette.background (active));
    comboBox.setColour (juce::PopupMenu::textColourId, palette.text (active));
    // The highlighted row is shown by the outline colour behind it; its text colour stays that of
    // the other rows.
    comboBox.setColour (juce::PopupMenu::highlightedBackgroundColourId, palette.outline (active));
    comboBox.setColour (juce::PopupMenu::highlightedTextColourId, palette.text (active));
}

void applyDropdownPaletteWithLcdMenu (juce::ComboBox& comboBox)
{
    auto& properties = comboBox.getProperties();
    properties.set (PropertyKeys::a6DropdownPaletteCombo, true);
    properties.set (PropertyKeys::a6DropdownPaletteActive, true);

    colourComboBox (comboBox, getDropdownPalette(), true);

    const auto& lcd = getLcdPalette();
    comboBox.setColour (juce::PopupMenu::backgroundColourId, lcd.background (true));
    comboBox.setColour (juce::PopupMenu::textColourId, lcd.text (true));
    // The highlight is the text colour at 56 of 255, about 22 % opaque, so text in the same colour
    // stays readable on it. The uint8 type selects the byte overload of withAlpha.
    comboBox.setColour (juce::PopupMenu::highlightedBackgroundColourId, lcd.text (true).withAlpha (juce::uint8 { 0x38 }));
    comboBox.setColour (juce::PopupMenu::highlightedTextColourId, lcd.text (true));
}

void applyLcdPaletteToTextEditor (juce::TextEditor& editor, bool active)
{
    auto& properties = editor.getProperties();
    properties.set (PropertyKeys::a6LcdPaletteTextEditor, true);
    properties.set (PropertyKeys::a6LcdPaletteActive, active);

    const auto& palette = getLcdPalette();
    editor.setColour (juce::TextEditor::backgroundColourId, palette.background (active));
    editor.setColour (juce::TextEditor::outlineColourId, palette.outline (active));
    // Only an active editor gets a lighter outline on focus; an inactive one looks the same with
    // and without it.
    editor.setColour (juce::TextEditor::focusedOutlineColourId,
                      active ? focusedOutlineOf (palette.outline (true)) : palette.outline (false));

    // The text colour of a text editor only reaches text typed later; recolour what it holds.
    editor.setColour (juce::TextEditor::textColourId, palette.text (active));
    editor.applyColourToAllText (palette.text (active), true);
}

void applyLayoutTextColour (juce::Label& label, float alpha)
{
    // The alpha is not stored as a property, so recolouring after the layout-text flag changes
    // needs the caller to pass it again.
    label.getProperties().set (PropertyKeys::a6LayoutTextLabel, true);

    // Clamped before rounding, so the result always fits a byte for ordinary numbers: 0.5 becomes
    // 128, 1.7 becomes 255.
    const int alphaByte = alpha <= 0.0f ? 0
                        : alpha >= 1.0f ? 255
                                        : static_cast<int> (std::lround (alpha * 255.0f));
    const auto base = isLayoutTextWhite() ? juce::Colour (0xffffffff) : juce::Colour (0xff161616);
    label.setColour (juce::Label::textColourId, base.withAlpha (static_cast<juce::uint8> (alphaByte)));
}

bool selectComboBoxItemById (juce::ComboBox& comboBox, int itemId)
{
    // JUCE uses id 0 for "nothing selected", so it can't name an item. The check comes before any
    // change, which leaves the old selection in place on failure.
    if (itemId <= 0 || comboBox.indexOfItemId (itemId) < 0)
        return false;

    const auto selected = comboBox.getSelectedId();

    // Goes through the empty selection when another item is selected: from 3 to 5 the ids run 3,
    // 0, 5. Neither step notifies listeners.
    if (selected != itemId && selected != 0)
        comboBox.setSelectedId (0, juce::dontSendNotification);

    comboBox.setSelectedId (itemId, juce::dontSendNotification);
    // Asked for even when the item was already selected.
    comboBox.repaint();
    return true;
}

float getPositiveFloatProperty (const juce::Component& component, const juce::Identifier& key, float defaultValue)
{
    if (const auto* value = component.getProperties().getVarPointer (key))
    {
        const auto number = static_cast<double> (*value);

        // Zero, negative numbers and NaN all fail this test and give the default, as does text
        // that is not a number, which JUCE converts to 0.
        if (number > 0.0)
            return static_cast<float> (number);
    }

    return defaultValue;
}

int getIntProperty (const juce::Component& component, const juce::Identifier& key, int defaultValue)
{
    // The default stands in for a missing property, not for a bad value: a stored 0 or -3 is
    // returned as it is, and text that is not a number gives 0.
    if (const auto* value = component.getProperties().getVarPointer (key))
        return static_cast<int> (*value);

    return defaultValue;
}

bool restyleLcdPaletteWidget (juce::Component& component)
{
    if (auto* label = dynamic_cast<juce::Label*> (&component))
    {
        if (! hasFlag (*label, PropertyKeys::a6LcdPaletteLabel))
            return false;

        // The apply function writes the same active state back, so restyling can be repeated
        // without changing it.
        applyLcdPalette (*label, storedActiveState (*label, PropertyKeys::a6LcdPaletteActive));
        label->repaint();
        return true;
    }

    if (auto* editor = dynamic_cast<juce::TextEditor*> (&component))
    {
        if (! hasFlag (*editor, PropertyKeys::a6LcdPaletteTextEditor))
            return false;

        // Recolours the text already in the editor too, so old and new text match after a palette
        // change.
        applyLcdPaletteToTextEditor (*editor, storedActiveState (*editor, PropertyKeys::a6LcdPaletteActive));
        editor->repaint();
        return true;
    }

    return false;
}

bool restyleValueBoxPaletteColours (juce::Component& component)
{
    auto* label = dynamic_cast<juce::Label*> (&component);

    // The null test has to come first, as hasFlag receives the dereferenced pointer.
    if (label == nullptr || ! hasFlag (*label, PropertyKeys::a6ValueBoxPaletteLabel))
        return false;

    applyValueBoxPalette (*label, storedActiveState (*label, PropertyKeys::a6ValueBoxPaletteActive));
    label->repaint();
    return true;
}

bool restyleDropdownPaletteWidget (juce::Component& component)
{
    auto* comboBox = dynamic_cast<juce::ComboBox*> (&component);

    if (comboBox == nullptr || ! hasFlag (*comboBox, PropertyKeys::a6DropdownPaletteCombo))
        return false;

    // Sets the colours of the pop-up menu along with those of the box.
    applyDropdownPalette (*comboBox, storedActiveState (*comboBox, PropertyKeys::a6DropdownPaletteActive));
    comboBox->repaint();
    return true;
}

void forEachComponentDepthFirst (juce::Component& root, const std::function<void (juce::Component&)>& function)
{
    // Runs before the children are visited, so the function must not delete the component it is
    // given. The child count is read again on each pass: children added by the function are
    // visited, while removing siblings during the walk shifts the indices and can skip one.
    function (root);

    for (int i = 0; i < root.getNumChildComponents(); ++i)
        if (auto* child = root.getChildComponent (i))
            forEachComponentDepthFirst (*child, function);
}
