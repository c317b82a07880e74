/*
 * Checks how the editor's alert hands its result to the caller. A button or Escape resolves the
 * alert at once, but the callback comes later from the message loop, when the overlay has already
 * been removed. The delivery tests therefore show an alert, act on it, pump the loop and then look
 * at what recorder() collected. Other cases delete the editor, replace the alert or show a new one
 * before or during that delivery.
 */
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
class AlertOverlay : public ::testing::Test
{
public:
    // Declared before the editor, so the temporary home is in place when the editor is built and
    // is removed after the editor is destroyed.
    TemporaryAppData appData;
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (true, nullptr, false, nullptr);

    std::vector<int> results;
    int callsWhileOverlayStillShown = 0;

    std::function<void (int)> recorder()
    {
        return [this] (int result)
        {
            // Just a resolved overlay counts as left behind; an unresolved one may be a newer
            // alert. The editor is checked first because some tests delete it.
            if (editor != nullptr && editor->alertOverlay != nullptr && editor->alertOverlay->isResolved())
                ++callsWhileOverlayStillShown;
            results.push_back (result);
        };
    }

    // Needs an alert on screen. The index follows the order of the buttons given to
    // showAlertOverlay, and at() throws when there is no such button.
    juce::TextButton& button (size_t index) { return *editor->alertOverlay->getButtonComponents().at (index); }

    static juce::KeyPress escape (juce::ModifierKeys mods = {}) { return juce::KeyPress (juce::KeyPress::escapeKey, mods, 0); }
};
} // namespace

TEST_F (AlertOverlay, ResultDeliveryTable)
{
    // One row: act works on a freshly shown alert, expected lists the results after the loop has
    // run, and overlayGone says whether the editor then holds no alert.
    struct Case
    {
        const char* name;
        std::function<void (AlertOverlay&)> act;
        std::vector<int> expected;
        bool overlayGone;
    };

    // CONFIRM is button 0 with result 1, CANCEL is button 1 with result 0. In "second click"
    // CANCEL comes first, so 0 is delivered and the later CONFIRM adds nothing. "replacement"
    // swaps out an alert nobody answered: its callback gets no result and the new alert stays.
    const Case cases[] {
        { "click", [] (AlertOverlay& t) { t.button (0).triggerClick(); }, { 1 }, true },
        { "second click", [] (AlertOverlay& t) { t.button (1).onClick(); t.button (0).onClick(); }, { 0 }, true },
        { "Escape", [] (AlertOverlay& t) { EXPECT_TRUE (t.editor->alertOverlay->keyPressed (escape())); }, { 0 }, true },
        { "Escape after a click",
          [] (AlertOverlay& t)
          {
              // The click settles the result as 1, so the 0 that Escape stands for must not follow
              // it.
              t.button (0).onClick();
              EXPECT_TRUE (t.editor->alertOverlay->keyPressed (escape())) << "consumed even though resolved";
          },
          { 1 }, true },
        { "Escape with Shift",
          [] (AlertOverlay& t) { EXPECT_FALSE (t.editor->alertOverlay->keyPressed (escape (juce::ModifierKeys::shiftModifier))); },
          {}, false },
        { "Escape with Ctrl",
          [] (AlertOverlay& t) { EXPECT_FALSE (t.editor->alertOverlay->keyPressed (escape (juce::ModifierKeys::ctrlModifier))); },
          {}, false },
        { "Return",
          [] (AlertOverlay& t) { EXPECT_FALSE (t.editor->alertOverlay->keyPressed (juce::KeyPress (juce::KeyPress::returnKey))); },
          {}, false },
        { "replacement",
          [] (AlertOverlay& t) { t.editor->showAlertOverlay ("SECOND", "Another question", { { "YES", 7 } }, nullptr); },
          {}, false },
    };

    for (const auto& c : cases)
    {
        // The rows share one editor and one recorder, so the traces of the row before are cleared.
        results.clear();
        callsWhileOverlayStillShown = 0;
        editor->showAlertOverlay ("CLEAR KNOBS", "CLEAR ALL CUSTOM KNOB RANGES?", { { "CONFIRM", 1 }, { "CANCEL", 0 } }, recorder(), true);

        c.act (*this);
        EXPECT_TRUE (results.empty()) << c.name << ": never inside the click or key handler";

        // triggerClick itself posts a message, so the "click" row needs the loop for the press as
        // well as for the delivery.
        pumpFor (60);
        EXPECT_EQ (results, c.expected) << c.name;
        EXPECT_EQ (callsWhileOverlayStillShown, 0) << c.name << ": the overlay is gone before the callback runs";
        EXPECT_EQ (editor->alertOverlay == nullptr, c.overlayGone) << c.name;

        // Rows that leave their alert open would otherwise pass it on to the next row.
        editor->alertOverlay.reset();
    }
}

TEST_F (AlertOverlay, OwnerDeletedBeforeTheAsynchronousStepDeliversNothing)
{
    editor->showAlertOverlay ("DELETE", "Delete the preset?", { { "DELETE", 1 }, { "CANCEL", 0 } }, recorder());
    // Calling onClick directly resolves the alert at once and leaves the delivery waiting in the
    // message loop, so the editor is deleted between the two.
    button (0).onClick();
    editor.reset();

    pumpFor (60);
    EXPECT_TRUE (results.empty());
}

TEST_F (AlertOverlay, OwnerDeletedWhileShowingDeliversNothing)
{
    editor->showAlertOverlay ("NOTICE", "Something happened.", { { "OK", 0 } }, recorder());
    // Here the alert is still unanswered when its owner goes.
    editor.reset();
    pumpFor (30);
    EXPECT_TRUE (results.empty());
}

TEST_F (AlertOverlay, ResultOfAReplacedAlertStillReachesItsCallerAndTheNewAlertStays)
{
    editor->showAlertOverlay ("FIRST", "First question", { { "YES", 1 } }, recorder());
    // Answered but not yet delivered when the second alert takes its place, unlike the
    // "replacement" row above, where the first alert had no answer to deliver.
    button (0).onClick();

    std::vector<int> secondResults;
    editor->showAlertOverlay ("SECOND", "Second question", { { "NO", 0 } }, [&] (int r) { secondResults.push_back (r); });

    pumpFor (60);
    EXPECT_EQ (results, std::vector<int> { 1 });
    // The delayed clean-up of the first alert must not take the second one with it.
    ASSERT_NE (editor->alertOverlay, nullptr);
    EXPECT_EQ (editor->alertOverlay->getTitle(), "SECOND");
    EXPECT_TRUE (secondResults.empty());
}

TEST_F (AlertOverlay, AnAlertShownFromTheCallbackStaysOnScreen)
{
    editor->showAlertOverlay ("STEP 1", "Continue?", { { "CONTINUE", 1 }, { "CANCEL", 0 } }, [this] (int result)
    {
        results.push_back (result);
        // Shown from inside the delivery: if the old overlay were cleared after the callback
        // instead of before it, this alert would vanish too.
        editor->showOkAlert ("STEP 2", "Done.");
    });

    button (0).onClick();
    pumpFor (60);

    EXPECT_EQ (results, std::vector<int> { 1 });
    ASSERT_NE (editor->alertOverlay, nullptr);
    EXPECT_EQ (editor->alertOverlay->getTitle(), "STEP 2");

    // OK removes it and nothing else happens.
    button (0).onClick();
    pumpFor (60);
    EXPECT_EQ (editor->alertOverlay, nullptr);
    EXPECT_EQ (results, std::vector<int> { 1 });
}

TEST_F (AlertOverlay, CoversTheSurfaceAndSwallowsClicksOutsideThePanel)
{
    // getComponentAt finds nothing in an invisible component, so the hit test below depends on
    // this.
    editor->setVisible (true);
    editor->showOkAlert ("NOTICE", "Saved.");
    auto& overlay = *editor->alertOverlay;

    EXPECT_EQ (overlay.getBounds(), editor->getLocalBounds());
    // The last child lies in front of its siblings.
    EXPECT_EQ (editor->getIndexOfChildComponent (&overlay), editor->getNumChildComponents() - 1) << "topmost";
    EXPECT_EQ (editor->getComponentAt (5, 5), &overlay) << "the dimmed area takes the click";
    EXPECT_FALSE (overlay.isCompact());
    ASSERT_EQ (overlay.getButtonComponents().size(), 1u);
    EXPECT_EQ (overlay.getButtonComponents()[0]->getButtonText(), "OK");
    EXPECT_FALSE (overlay.getButtonComponents()[0]->getTriggeredOnMouseDown());

    // Laid out again with the surface.
    editor->setSize (1000, 800);
    editor->layoutAlertOverlay();
    // The reference taken before the resize is used again: the layout moves the existing overlay
    // and does not build a new one.
    EXPECT_EQ (overlay.getBounds(), juce::Rectangle<int> (0, 0, 1000, 800));
}

TEST_F (AlertOverlay, WithoutButtonsOnlyEscapeCloses)
{
    editor->showAlertOverlay ("BUSY", "Waiting for the A6.", {}, recorder());
    EXPECT_TRUE (editor->alertOverlay->getButtonComponents().empty());

    // Escape gives 0 even with no button to carry that value.
    EXPECT_TRUE (editor->alertOverlay->keyPressed (escape()));
    pumpFor (60);
    EXPECT_EQ (results, std::vector<int> { 0 });
    EXPECT_EQ (editor->alertOverlay, nullptr);
}
