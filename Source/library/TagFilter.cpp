/*
 * Compares tag lists without regard to letter case and works out how a tag button looks.
 * tagsPassFilter rests on containsTagIgnoringCase, and the list edits use the same case rule, so a
 * tag that matches the filter can also be found for removal or renaming.
 */
#include "library/TagFilter.h"

bool containsTagIgnoringCase (const juce::StringArray& list, const juce::String& name)
{
    return list.contains (name, true);
}

bool tagsPassFilter (const juce::StringArray& filter, const juce::StringArray& slotTags)
{
    for (const auto& tag : filter)
        if (! containsTagIgnoringCase (slotTags, tag))
            return false;

    return true;
}

void removeTagIgnoringCase (juce::StringArray& list, const juce::String& name)
{
    list.removeString (name, true);
}

void replaceFirstTagIgnoringCase (juce::StringArray& list, const juce::String& oldName, const juce::String& newName)
{
    const auto index = list.indexOf (oldName, true);

    // A name that is not in the list changes nothing; the new name is not added.
    if (index >= 0)
        list.set (index, newName);
}

TagButtonLook tagButtonLook (bool editMode, bool inFilter, bool usedInBank, bool onCurrent, int lcdColour)
{
    TagButtonLook look;
    look.on = editMode ? onCurrent : inFilter;
    // A selected filter tag stays enabled even if no Program of the bank carries it, since
    // otherwise it could not be switched off again.
    look.enabled = editMode || usedInBank || inFilter;

    const auto blackLcd = lcdColour == 3;
    look.buttonOn = look.on ? (blackLcd ? juce::Colour (0xffffffff) : juce::Colour (0xffc9d900)) : juce::Colour (0xff202326);
    look.textOn = look.on ? (blackLcd ? juce::Colour (0xff000000) : juce::Colour (0xff1a2200)) : juce::Colour (0xffffffff);

    if (editMode)
        look.tooltip = onCurrent ? "This tag is assigned to the current Program. Click to remove it."
                                 : "Click to assign this tag to the current Program.";
    else
        look.tooltip = "Use this tag to filter the Program list.";

    return look;
}
