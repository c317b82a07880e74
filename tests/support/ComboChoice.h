#pragma once

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane::test
{
/** Picks the item with this text as a user would, with the change notification delivered at
    once; a missing item fails the test. */
inline void chooseItem (juce::ComboBox& box, const juce::String& text)
{
    for (int i = 0; i < box.getNumItems(); ++i)
        if (box.getItemText (i) == text)
            return box.setSelectedItemIndex (i, juce::sendNotificationSync);

    ADD_FAILURE() << "no item " << text;
}
} // namespace orvane::test
