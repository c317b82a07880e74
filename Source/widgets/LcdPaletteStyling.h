#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** Styles a label as an LCD from the current LCD palette and marks it so (properties
    a6ValueBoxPaletteLabel false, a6LcdPaletteLabel true, a6LcdPaletteActive = active). */
void applyLcdPalette (juce::Label& label, bool active);

/** Styles a label as a value box from the current value-box palette and marks it so
    (a6LcdPaletteLabel false, a6ValueBoxPaletteLabel true, a6ValueBoxPaletteActive = active). */
void applyValueBoxPalette (juce::Label& label, bool active);

/** Colours a combo box and the pop-up menu it opens from the current dropdown palette and
    marks it (a6DropdownPaletteCombo true, a6DropdownPaletteActive = active). */
void applyDropdownPalette (juce::ComboBox& comboBox, bool active);

/** The look of the editor pages' drop-down lists: the active dropdown colours for the box
    and the LCD palette's active colours for its pop-up menu; marks it as an active dropdown. */
void applyDropdownPaletteWithLcdMenu (juce::ComboBox& comboBox);

/** Colours a text editor, including the text it already holds, from the current LCD palette
    and marks it (a6LcdPaletteTextEditor true, a6LcdPaletteActive = active). */
void applyLcdPaletteToTextEditor (juce::TextEditor& editor, bool active);

/** Colours free layout text: white while the layout-text flag is set, else 0xff161616, with
    alpha from 0 to 1 (clamped); marks the label with a6LayoutTextLabel. */
void applyLayoutTextColour (juce::Label& label, float alpha);

/** Selects the item silently; false (and nothing changed) when the id is not above 0 or no
    item has it. */
bool selectComboBoxItemById (juce::ComboBox& comboBox, int itemId);

/** The property as a number when it exists and is above 0; otherwise the default. */
float getPositiveFloatProperty (const juce::Component& component, const juce::Identifier& key, float defaultValue);

/** The property as an integer of any sign when it exists; otherwise the default. */
int getIntProperty (const juce::Component& component, const juce::Identifier& key, int defaultValue);

/** Re-applies the LCD palette to one component marked for it (a label with a6LcdPaletteLabel
    or a text editor with a6LcdPaletteTextEditor) in the active state stored on it, and
    repaints it. Returns false, changing nothing, for any other component. */
bool restyleLcdPaletteWidget (juce::Component& component);

/** Re-applies the value-box palette colours to a label marked with a6ValueBoxPaletteLabel,
    in its stored active state, and repaints it; false for any other component. */
bool restyleValueBoxPaletteColours (juce::Component& component);

/** Re-applies the dropdown palette to a combo box marked with a6DropdownPaletteCombo, in its
    stored active state, and repaints it; false for any other component. */
bool restyleDropdownPaletteWidget (juce::Component& component);

/** Calls the function for the root and then for every child, depth first in child order. */
void forEachComponentDepthFirst (juce::Component& root, const std::function<void (juce::Component&)>& function);
