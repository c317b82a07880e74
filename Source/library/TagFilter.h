#pragma once

#include <juce_graphics/juce_graphics.h>

/** True when the list holds the name, letter case ignored. */
bool containsTagIgnoringCase (const juce::StringArray& list, const juce::String& name);

/** True when every tag of the filter occurs in the slot's tags, letter case ignored; an empty
    filter passes every slot. */
bool tagsPassFilter (const juce::StringArray& filter, const juce::StringArray& slotTags);

/** Removes every entry equal to the name, letter case ignored. */
void removeTagIgnoringCase (juce::StringArray& list, const juce::String& name);

/** Replaces the first entry equal to oldName (letter case ignored) by newName; later
    duplicates stay. */
void replaceFirstTagIgnoringCase (juce::StringArray& list, const juce::String& oldName, const juce::String& newName);

/** How one tag button shows. */
struct TagButtonLook
{
    bool on = false, enabled = false;
    juce::Colour buttonOn, textOn;
    juce::String tooltip;
};

/** A tag button's state: in edit mode it shows whether the current Program carries the tag,
    in filter mode whether the tag filters; in filter mode a tag no Program of the bank
    carries is disabled unless it is selected. lcdColour 3 is the black LCD. */
TagButtonLook tagButtonLook (bool editMode, bool inFilter, bool usedInBank, bool onCurrent, int lcdColour);
