/*
 * Checks the hover help lookups by comparing the returned text with literal strings, so rewording
 * a help text can fail these tests. The component lookup runs on a small parent and child tree
 * that is never shown, while the librarian and category lookups are called directly with indices.
 */
#include <gtest/gtest.h>

#include "overlays/SettingsHelpTexts.h"

using namespace SettingsHelpTexts;

TEST (SettingsHelpTexts, ComponentOrOneOfItsParentsFindsTheText)
{
    // A page: a list with its arrow button inside, the list's caption, a button, and the
    // panel background that holds them.
    juce::Component panel, list, listArrow, caption, button, elsewhere;
    // Only the parent links matter here: addChildComponent sets them without making the child
    // visible.
    panel.addChildComponent (list);
    panel.addChildComponent (caption);
    panel.addChildComponent (button);
    list.addChildComponent (listArrow);

    const std::vector<HoverEntry> entries {
        { { &list, &caption }, "LIST\nAbout the list." },
        { { &button }, "BUTTON\nAbout the button." },
    };

    struct Case { const juce::Component* under; const char* text; };
    // The arrow has no entry and gets its parent's text. The panel gets none, since the search
    // goes up to parents and not down to listed children.
    const Case cases[] = {
        { &list, "LIST\nAbout the list." },
        { &caption, "LIST\nAbout the list." },
        { &listArrow, "LIST\nAbout the list." },
        { &button, "BUTTON\nAbout the button." },
        { &panel, "" },
        { &elsewhere, "" },
        { nullptr, "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (findHoverText (c.under, entries), juce::String (c.text));

    // The page's order decides when a control sits inside another listed one.
    const std::vector<HoverEntry> outerFirst { { { &list }, "OUTER" }, { { &listArrow }, "INNER" } };
    // The arrow's own entry wins although its parent's is listed first.
    EXPECT_EQ (findHoverText (&listArrow, outerFirst), juce::String ("INNER"));
}

TEST (SettingsHelpTexts, LibrarianAndCategoryTexts)
{
    EXPECT_TRUE (juce::String (librarianHoverText (0)).startsWith ("SAVE PROGRAM\n"));
    EXPECT_TRUE (juce::String (librarianHoverText (8)).startsWith ("IMPORT SYSEX FILE\n"));
    EXPECT_TRUE (juce::String (librarianHoverText (10)).startsWith ("SET STORAGE LOCATION\n"));
    // Indices outside the known range, 11 and -1 here, give an empty text.
    EXPECT_EQ (juce::String (librarianHoverText (11)), juce::String());
    EXPECT_EQ (juce::String (librarianHoverText (-1)), juce::String());

    EXPECT_TRUE (generationCategoryHoverText (0, "ignored").startsWith ("BASS\nGenerates a bass Program"));
    EXPECT_EQ (generationCategoryHoverText (2, "PAD"),
               juce::String ("PAD\nCategory recipe button restored for visibility. It remains disabled until its safe "
                             "generation recipe has been verified."));
}
