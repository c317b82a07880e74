/*
 * Drives the rename overlay through its public controls: text goes into the new-name field, and
 * the outcome is read from the validation label, the RENAME button and two callbacks that write
 * into a Recorded. The field reports changes through the message loop, so the tests let that loop
 * run briefly before they read label and button. Submitting and cancelling both close the overlay,
 * and the tests check that one closing gives one callback. The last test pins the layout to pixel
 * numbers.
 */
#include <gtest/gtest.h>

#include "library/LibraryNames.h"
#include "overlays/A6ProgramRenameOverlay.h"

namespace
{
// The callbacks hold a reference to this record, so it must be declared before the overlay and
// outlive it. Submissions are collected in a list, so a second one shows up instead of overwriting
// the first.
struct Recorded
{
    juce::StringArray submitted;
    int cancelled = 0;
};

// The default current name has a blank at each end, yet the cases treat "Warm Pad" as unchanged:
// the comparison must work on trimmed names.
std::unique_ptr<A6ProgramRenameOverlay> makeOverlay (Recorded& recorded, const juce::String& currentName = " Warm Pad ")
{
    auto overlay = std::make_unique<A6ProgramRenameOverlay> (currentName, "USER 005", juce::Colour (0xff17457d), 16,
                                                             printableAsciiCharacters(),
                                                             [&recorded] (const juce::String& name) { recorded.submitted.add (name); },
                                                             [&recorded] { ++recorded.cancelled; });
    overlay->setBounds (0, 0, 1280, 1024);
    return overlay;
}
} // namespace

TEST (ProgramRenameOverlay, ValidatesWhileTyping)
{
    struct Case
    {
        const char* typed;
        const char* message;
        bool renameEnabled;
        const char* submitted;
    };

    const Case cases[] {
        { "", "Enter 1 to 16 printable characters.", false, "" },
        { "    ", "Enter 1 to 16 printable characters.", false, "" },
        { "Warm Pad", "Enter a name different from the current name.", false, "" },
        { "  Warm Pad  ", "Enter a name different from the current name.", false, "" },
        { "warm pad", "Name is valid.", true, "warm pad" },
        { "  Deep  Bass ", "Name is valid.", true, "Deep  Bass" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.typed);
        Recorded recorded;
        auto overlay = makeOverlay (recorded);
        overlay->getNewNameField().setText (c.typed, true);
        // The text editor posts its change message instead of calling back at once; without this
        // run the label and button would still show the state before the text.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

        EXPECT_EQ (overlay->getValidationLabel().getText(), c.message);
        EXPECT_EQ (overlay->getRenameButton().isEnabled(), c.renameEnabled);
        // The trimmed name is returned even when renaming is refused: "Warm Pad" comes back
        // although the button is disabled.
        EXPECT_EQ (overlay->validatedName(), juce::String (c.typed).trim().isEmpty() ? juce::String() : juce::String (c.typed).trim());

        // Return reaches the overlay itself: taken only when RENAME is enabled.
        EXPECT_EQ (overlay->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)), c.renameEnabled);
        EXPECT_EQ (recorded.submitted.joinIntoString ("|"), c.submitted);
    }
}

TEST (ProgramRenameOverlay, InputIsFilteredToPrintableAsciiAndSixteenCharacters)
{
    Recorded recorded;
    auto overlay = makeOverlay (recorded);
    auto& field = overlay->getNewNameField();

    // The bytes C3 A9 are one letter in UTF-8. It and the tab are dropped, which leaves six
    // characters.
    field.insertTextAtCaret (juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9\tPad")));
    EXPECT_EQ (field.getText(), "CafPad");

    // Ten of these 18 characters still fit after the six; a longer insertion is cut, not refused.
    field.insertTextAtCaret ("0123456789ABCDEFGH");
    EXPECT_EQ (field.getText().length(), 16);
}

TEST (ProgramRenameOverlay, SubmitsOrCancelsOnce)
{
    Recorded recorded;
    auto overlay = makeOverlay (recorded);
    overlay->getNewNameField().setText ("Bright Keys", true);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

    overlay->getRenameButton().triggerClick();
    // triggerClick is asynchronous, so the click has to be delivered before the direct calls below
    // try to close the overlay again.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    overlay->submit();
    overlay->cancel();
    EXPECT_TRUE (overlay->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));

    EXPECT_EQ (recorded.submitted, juce::StringArray ("Bright Keys"));
    EXPECT_EQ (recorded.cancelled, 0);
    EXPECT_TRUE (overlay->isClosed());

    Recorded escaped;
    auto other = makeOverlay (escaped);
    // Escape with Shift is not taken and leaves the overlay open, so the plain Escape after it can
    // still cancel.
    EXPECT_FALSE (other->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_TRUE (other->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    other->cancel();
    EXPECT_EQ (escaped.cancelled, 1);
}

TEST (ProgramRenameOverlay, Geometry)
{
    struct Case
    {
        int width, height;
        juce::Rectangle<int> panel;
    };

    // The panel is centred: (1280 - 560) / 2 = 360 and (1024 - 318) / 2 = 353.
    const Case cases[] {
        { 1280, 1024, { 360, 353, 560, 318 } },
        { 500, 380, { 40, 50, 420, 280 } },
        { 620, 420, { 70, 60, 480, 300 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (A6ProgramRenameOverlay::panelBoundsFor (c.width, c.height), c.panel) << c.width << "x" << c.height;

    Recorded recorded;
    auto overlay = makeOverlay (recorded);
    const auto top = 353;
    EXPECT_EQ (overlay->getCurrentNameField().getBounds(), juce::Rectangle<int> (388, top + 94, 504, 34));
    EXPECT_EQ (overlay->getNewNameField().getBounds(), juce::Rectangle<int> (388, top + 166, 504, 34));
    EXPECT_EQ (overlay->getValidationLabel().getBounds(), juce::Rectangle<int> (388, top + 205, 504, 28));
    // Two buttons of 112 with a gap of 12 make 236, centred in the 504 wide content: Cancel starts
    // at 522, RENAME at 646.
    EXPECT_EQ (overlay->getCancelButton().getBounds(), juce::Rectangle<int> (388 + (504 - 236) / 2, top + 318 - 56, 112, 36));
    EXPECT_EQ (overlay->getRenameButton().getBounds(), juce::Rectangle<int> (388 + (504 - 236) / 2 + 124, top + 318 - 56, 112, 36));
}
