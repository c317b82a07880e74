// The tag filter, tag list edits and the look of a tag button.
#include <gtest/gtest.h>

#include "library/TagFilter.h"

namespace
{
// The filter is a subset test: additional tags do no harm, one missing tag fails, and an empty
// filter passes even a Program without tags.
TEST (TagFilter, EveryFilterTagMustBeCarriedIgnoringCase)
{
    struct Case
    {
        const char* name;
        juce::StringArray filter, tags;
        bool passes;
    } const cases[] {
        { "empty filter", {}, {}, true },
        { "one tag of two", { "bass", "dark" }, { "bass" }, false },
        { "both, other case, more tags", { "bass", "dark" }, { "Bass", "dark", "pad" }, true },
        { "none", { "pad" }, { "lead" }, false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (tagsPassFilter (c.filter, c.tags), c.passes) << c.name;
}

TEST (TagFilter, ListEdits)
{
    // Three spellings of one tag surround another tag, so the removal has to take out every match
    // and not stop at the first.
    juce::StringArray tags { "bass", "Bass", "pad", "BASS" };
    removeTagIgnoringCase (tags, "bass");
    EXPECT_EQ (tags, juce::StringArray ("pad"));

    juce::StringArray renamed { "Bass", "pad", "bass" };
    // Unlike the removal, this changes only the first match. The later "bass" stays, and the new
    // tag takes the place of the old one.
    replaceFirstTagIgnoringCase (renamed, "bass", "deep-bass");
    EXPECT_EQ (renamed, juce::StringArray ({ "deep-bass", "pad", "bass" }));
    // A tag that is not in the list leaves it unchanged; the replacement is not appended.
    replaceFirstTagIgnoringCase (renamed, "lead", "x");
    EXPECT_EQ (renamed, juce::StringArray ({ "deep-bass", "pad", "bass" }));
}

// The two modes read different flags. When filtering, a button is on if its tag is in the filter,
// and enabled if the tag is used in the bank or already selected, so a selected tag can still be
// switched off. When editing, on follows the current Program, and both edit rows are enabled.
TEST (TagFilter, ButtonLook)
{
    struct Case
    {
        const char* name;
        bool edit, inFilter, usedInBank, onCurrent;
        // Selects the colours of a button that is on: the rows with 1 and 3 expect different
        // pairs. Buttons that are off expect the same dark pair for 1 and 2.
        int lcd;
        bool on, enabled;
        juce::uint32 buttonOn, textOn;
        const char* tooltip;
    } const cases[] {
        { "filter, unused tag", false, false, false, true, 1, false, false, 0xff202326, 0xffffffff, "Use this tag to filter the Program list." },
        { "filter, unused but selected", false, true, false, false, 1, true, true, 0xffc9d900, 0xff1a2200, "Use this tag to filter the Program list." },
        { "filter, used", false, false, true, false, 2, false, true, 0xff202326, 0xffffffff, "Use this tag to filter the Program list." },
        { "edit, on current, black LCD", true, true, false, true, 3, true, true, 0xffffffff, 0xff000000,
          "This tag is assigned to the current Program. Click to remove it." },
        { "edit, not on current", true, true, true, false, 1, false, true, 0xff202326, 0xffffffff,
          "Click to assign this tag to the current Program." },
    };

    for (const auto& c : cases)
    {
        const auto look = tagButtonLook (c.edit, c.inFilter, c.usedInBank, c.onCurrent, c.lcd);
        EXPECT_EQ (look.on, c.on) << c.name;
        EXPECT_EQ (look.enabled, c.enabled) << c.name;
        EXPECT_EQ (look.buttonOn.getARGB(), c.buttonOn) << c.name;
        EXPECT_EQ (look.textOn.getARGB(), c.textOn) << c.name;
        EXPECT_EQ (look.tooltip, c.tooltip) << c.name;
    }
}
} // namespace
