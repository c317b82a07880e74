// Layout mode in the editor: entering and leaving it, the edit actions with their status lines
// and undo, and saving, loading and reverting layout files in a temporary library.
#include <gtest/gtest.h>

#include "LayoutEditingFixture.h"
#include "layout/LayoutSaving.h"
#include "library/SafeFileWriter.h"
#include "support/AlertProbe.h"
#include "support/EditorWindow.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/ScopedReadOnlyFolder.h"

using namespace orvane::test;

namespace
{
using Rect = juce::Rectangle<int>;

// Adds nothing to the fixture and only gives these tests their suite name. GoogleTest builds a new
// fixture object for each test, so each one starts with its own editor, its own temporary library
// and the pages 1 and 2 that SetUp picks.
class LayoutMode : public LayoutEditing
{
};
} // namespace

//==============================================================================================
// Entering and leaving

TEST_F (LayoutMode, EnteringAndLeavingRemembersThePanesPages)
{
    auto& e = *editor;
    e.selectPage (0);

    // Diagnostic mode off: nothing happens.
    setDiagnosticMode (false);
    // SetUp has already turned diagnostic mode on, so it is turned off first to show that the
    // toggle alone does nothing. The pages stay at the 1 and 2 from SetUp.
    e.toggleLayoutMode();
    EXPECT_EQ (panes(), Panes (1, 2));
    EXPECT_FALSE (e.layoutEditOverlay.isActive());
    EXPECT_FALSE (e.layoutModeButton.isVisible());
    setDiagnosticMode (true);

    struct Case
    {
        // Used with SCOPED_TRACE, so that a failure inside the loop says which case it belongs to.
        const char* name;
        Panes start;
        // Left empty in the plain cases. An empty std::function tests as false, and calling one
        // would throw, so the loop checks it first.
        std::function<void()> between;   // runs in layout mode
        Panes end;
    };

    // Pages are list ids, and 8 is LAYOUT EDIT. A remembered page that cannot be shown falls back:
    // 11 off the EFFECTS page gives 1 on top. With 2 and 8 remembered, the top takes 2, and the
    // bottom can take neither 8, which would stay in layout mode, nor 2, which is already on top,
    // so it ends on 1.
    const Case cases[] = {
        { "details and monitor", { 1, 2 }, {}, { 1, 2 } },
        { "morph knob and monitor", { 3, 2 }, {}, { 3, 2 } },
        { "a remembered DIGITAL FX CONFIG off the EFFECTS page",
          { 1, 2 }, [&e] { e.layoutModeSavedTopPage = 11; }, { 1, 2 } },
        { "remembered pages that collide", { 1, 2 }, [&e] { e.layoutModeSavedTopPage = 2; e.layoutModeSavedBottomPage = 8; },
          { 2, 1 } },
        { "attributes while diagnostic mode is on", { 9, 2 }, {}, { 9, 2 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The start pages are asserted before toggling, because an end state means nothing if the
        // editor did not accept the start.
        e.setSidebarPages (c.start.first, c.start.second);
        ASSERT_EQ (panes(), c.start);
        e.clearStatusLog();

        // Entering puts LAYOUT EDIT in the top pane only. The bottom page stays where it was, so a
        // case starting at 3 and 2 shows 8 and 2 here.
        e.toggleLayoutMode();
        EXPECT_EQ (panes(), Panes (8, c.start.second));
        EXPECT_TRUE (e.layoutEditOverlay.isActive());
        EXPECT_TRUE (e.layoutEditOverlay.isVisible());
        EXPECT_EQ (e.layoutEditOverlay.getBounds(), e.getLocalBounds());
        EXPECT_TRUE (e.layoutEditPanel.isVisible());
        EXPECT_EQ (e.layoutModeButton.getButtonText(), "EXIT LAYOUT");
        EXPECT_TRUE (log().contains ("Layout mode enabled.\n"));

        if (c.between)
            c.between();

        // The same call leaves the mode and uses up the remembered pages. The flag checked below
        // has to be false afterwards, or the next case could return to pages from this one.
        e.toggleLayoutMode();
        EXPECT_EQ (panes(), c.end);
        EXPECT_FALSE (e.layoutEditOverlay.isActive());
        EXPECT_FALSE (e.layoutEditPanel.isVisible());
        EXPECT_EQ (e.layoutModeButton.getButtonText(), "LAYOUT");
        EXPECT_FALSE (e.hasLayoutModeSavedPages);
    }

    // The DIGITAL FX CONFIG page remembered on the EFFECTS page comes back there.
    e.selectPage (5);
    ASSERT_EQ (e.currentPageGroup, pageEffects);
    e.toggleLayoutMode();
    // Overwrites the remembered top page after entering, since entering is what stores it. The
    // bottom value is left alone and comes back as 2.
    e.layoutModeSavedTopPage = 11;
    e.toggleLayoutMode();
    EXPECT_EQ (panes(), Panes (11, 2));
    EXPECT_TRUE (e.isDigitalFxConfigPaneShown());
}

TEST_F (LayoutMode, LayoutEditPickedInAListIsLeftWithTheDefaultPages)
{
    auto& e = *editor;
    e.setSidebarPages (3, 4);
    // Reaches layout mode through the list instead of the toggle, so 3 and 4 are not remembered as
    // pages to return to. The synchronous notification runs the list's handler before the next
    // line, which lets the overlay be checked at once.
    e.sidebarBottomList.setSelectedId (8, juce::sendNotificationSync);
    ASSERT_EQ (panes(), Panes (3, 8));
    EXPECT_TRUE (e.layoutEditOverlay.isActive());

    // Ctrl+L through the editor's keys and through the overlay's own.
    EXPECT_TRUE (e.keyPressed (juce::KeyPress ('l', juce::ModifierKeys::commandModifier, 'l')));
    // The defaults 1 and 2 come up, not the 3 and 4 shown before the pick.
    EXPECT_EQ (panes(), Panes (1, 2));
    // Sends the other form of the shortcut: a capital letter as the key code and the control
    // character 12 as the text. Both forms have to be recognised. From 1 and 2 this enters layout
    // mode again, hence 8 on top.
    EXPECT_TRUE (e.layoutEditOverlay.keyPressed (juce::KeyPress ('L', juce::ModifierKeys::commandModifier, 12)));
    EXPECT_EQ (panes(), Panes (8, 2));
    e.layoutModeButton.triggerClick();
    // triggerClick only posts a message, so the click takes effect once the message loop has run.
    // Without the pump the panes would still read 8 and 2.
    pumpFor (20);
    EXPECT_EQ (panes(), Panes (1, 2));

    // Leaving diagnostic mode ends layout mode at once.
    e.toggleLayoutMode();
    // Layout mode is active at this point, so the switch has to close the pane and the overlay
    // itself, with no second toggle.
    setDiagnosticMode (false);
    EXPECT_FALSE (e.isLayoutEditPaneShown());
    EXPECT_FALSE (e.layoutEditOverlay.isActive());
}

TEST_F (LayoutMode, TheLayoutPanesTakeTheirSidebarPages)
{
    auto& e = *editor;
    e.setSidebarPages (9, 10);
    // This local variable hides the fixture's panes() for the rest of the test, so the selected
    // ids cannot be read through it here.
    const auto panes = splitSidebarPanes (e.currentSurfaceLayout().sidebarInner, e.currentSurfaceLayout().scale);
    const auto top = panes.top;
    EXPECT_TRUE (e.layoutAttributesPanel.isVisible());
    EXPECT_TRUE (e.parameterPropertiesPanel.isVisible());
    // The panel starts 38 below the pane's top and is 40 shorter than the pane, which leaves 2
    // free at the bottom. In a pane from y 100 with height 300, it runs from 138 to 398.
    EXPECT_EQ (e.layoutAttributesPanel.getBounds(), Rect (top.getX(), top.getY() + 28 + 8 + 2, top.getWidth(), top.getHeight() - 28 - 8 - 4));
    EXPECT_FALSE (e.layoutEditOverlay.isActive()) << "only LAYOUT EDIT makes layout mode";
    EXPECT_EQ (e.layoutAttributesPanel.text.getText(), "No layout item selected.");
}

//==============================================================================================
// Edit actions

TEST_F (LayoutMode, UndoKeepsOneStepPerDragKeyPressOrStyleChange)
{
    auto& e = *editor;
    add ("test.a", "A", { 10, 10, 40, 20 });
    // Comes after add, because entering registers the surface afresh; the helper then registers
    // the added components again, so that "test.a" is a known id for the edits below.
    enterLayoutMode();

    // A drag: many bounds, one step.
    e.layoutEditOverlay.onEditStarted ("test.a");
    // The callbacks are called directly, as the overlay would during a drag. Starting the edit
    // takes the one snapshot and holds back others, so these 19 changes, from x 11 to 29, add
    // none.
    for (int x = 11; x < 30; ++x)
        e.layoutEditOverlay.onBoundsChanged ("test.a", { x, 10, 40, 20 });
    e.layoutEditOverlay.onEditFinished();
    EXPECT_EQ (store().boundsOverrideFor ("test.a"), Rect (29, 10, 40, 20));
    // The snapshot dates from before the drag, when there was no override. UNDO therefore removes
    // the entry altogether instead of writing the starting bounds into it.
    e.layoutEditPanel.onUndo();
    EXPECT_FALSE (store().hasBoundsOverride ("test.a"));
    EXPECT_TRUE (log().endsWith ("Layout edit undone. Press SAVE to keep this layout.\n"));

    // Two arrow presses: UNDO takes back the second only, then there is nothing left.
    e.layoutEditOverlay.onBoundsChanged ("test.a", { 11, 10, 40, 20 });
    // Without a started edit, each change takes its own snapshot and replaces the one before. The
    // snapshot kept here holds x 11, so the first UNDO returns to 11 and the second finds nothing
    // and leaves 11 in place.
    e.layoutEditOverlay.onBoundsChanged ("test.a", { 12, 10, 40, 20 });
    e.layoutEditPanel.onUndo();
    EXPECT_EQ (store().boundsOverrideFor ("test.a"), Rect (11, 10, 40, 20));
    e.layoutEditPanel.onUndo();
    EXPECT_TRUE (log().endsWith ("No layout edit is available to undo.\n"));
    EXPECT_EQ (store().boundsOverrideFor ("test.a"), Rect (11, 10, 40, 20));

    // A style change takes its snapshot even in the middle of a drag.
    e.layoutEditOverlay.onEditStarted ("test.a");
    // Moves the target while snapshots are held back, so the style change below has to record this
    // position. If it did not, UNDO would lose x 50 along with the style.
    e.layoutEditOverlay.onBoundsChanged ("test.a", { 50, 10, 40, 20 });
    A6LayoutOverrideStore::StyleOverride style;
    style.fontSize = 20.0f;
    e.parameterPropertiesPanel.onStyleOverrideChanged ("test.a", style);
    e.layoutEditPanel.onUndo();
    // The drag is not finished in this test, so UNDO has to clear the flag itself. If it stayed
    // set, the following edits would be made without a snapshot to return to.
    EXPECT_FALSE (e.suppressLayoutUndoSnapshots) << "UNDO ends the drag's suppression";
    EXPECT_FALSE (store().hasStyleOverride ("test.a"));
    EXPECT_EQ (store().boundsOverrideFor ("test.a"), Rect (50, 10, 40, 20));

    // RESET ALL and REVERT are undone whole.
    const auto before = store().captureLayoutSnapshot();
    // The whole set of overrides is compared after UNDO, not just test.a, so an entry lost by the
    // reset shows up even if it came with the layout file.
    e.layoutEditPanel.onResetAll();
    EXPECT_TRUE (store().getBoundsOverrides().empty());
    EXPECT_TRUE (log().endsWith ("All layout overrides reset. Press SAVE to keep this layout.\n"));
    e.layoutEditPanel.onUndo();
    EXPECT_EQ (store().getBoundsOverrides(), before.boundsOverrides);

    // Nothing has been saved in this test, so the file knows nothing of test.a and its override
    // disappears. UNDO then has to bring back x 50, which exists only in the snapshot.
    e.layoutEditPanel.onRevert();
    EXPECT_TRUE (log().endsWith ("Layout reverted to last saved layout.\n"));
    EXPECT_FALSE (store().hasBoundsOverride ("test.a"));
    e.layoutEditPanel.onUndo();
    EXPECT_EQ (store().boundsOverrideFor ("test.a"), Rect (50, 10, 40, 20));

    // RESET of one target.
    e.layoutEditPanel.onResetTarget ("test.a");
    EXPECT_FALSE (store().hasBoundsOverride ("test.a"));
    EXPECT_TRUE (log().endsWith ("Layout override reset. Press SAVE to keep this layout.\n"));
}

TEST_F (LayoutMode, RevertWithoutAFileClearsButAnUnreadableFileChangesNothing)
{
    auto& e = *editor;
    add ("test.a", "A", { 10, 10, 40, 20 });
    enterLayoutMode();
    // Makes an override that is in memory only, so it is plain to see whether REVERT kept or
    // dropped the store's contents.
    e.setLayoutTargetBoundsFromEditor ("test.a", { 30, 30, 40, 20 });

    // A file that is there but broken: nothing changes and the load failure is shown.
    ASSERT_TRUE (e.currentLayoutFile.replaceWithText ("{\"format\": \"A6LayoutOverrides\", \"targets\": ["));
    // The file exists but its JSON stops inside the targets array, so REVERT takes the load
    // failure path. Clearing before parsing would lose the unsaved position checked next.
    e.layoutEditPanel.onRevert();
    EXPECT_EQ (store().boundsOverrideFor ("test.a"), Rect (30, 30, 40, 20));
    EXPECT_EQ (alertTitle (e), "Layout Load Failed");
    EXPECT_EQ (alertMessage (e), "The selected file is not an A6 layout file: " + e.currentLayoutFile.getFullPathName());
    answerAlert (e, 0);

    // No file at all: everything is cleared and the migrations add their entries.
    ASSERT_TRUE (e.currentLayoutFile.deleteFile());
    // With the file deleted, REVERT clears instead of failing. The TRACKING check accepts either a
    // migrated entry or, if there is none, the button's actual bounds; both have to give the same
    // rectangle.
    e.layoutEditPanel.onRevert();
    EXPECT_FALSE (store().hasBoundsOverride ("test.a"));
    // TRACKING is moved by a migration, unless the editor's own layout already puts it there.
    EXPECT_EQ (store().boundsOverrideFor ("bottom.tracking").value_or (e.trackingButton.getBounds()), Rect (1150, 931, 112, 30));
    EXPECT_TRUE (log().endsWith ("No saved layout file was found; layout overrides cleared.\n"));
}

TEST_F (LayoutMode, GroupLockAndUngroupTexts)
{
    auto& e = *editor;
    // Knob and label share this info, and the common association key is what lets them be grouped.
    // The component "Alone" is added with default info, so it has no partner.
    LayoutTargetInfo knob;
    knob.role = "Slider/Knob";
    knob.associationKey = "test.level";
    knob.associationName = "Level";
    add ("test.knob", "Knob", { 10, 10, 40, 40 }, knob);
    add ("test.label", "Label", { 10, 60, 40, 20 }, knob);
    add ("test.alone", "Alone", { 100, 10, 40, 40 });
    enterLayoutMode();

    e.layoutEditPanel.onGroup ("test.alone");
    EXPECT_TRUE (log().endsWith ("No associated layout group could be created for this item.\n"));

    // Grouping from the knob also takes in the label, which has the same key. The group's name
    // comes from the association name, "Level", not from either component's own name.
    e.layoutEditPanel.onGroup ("test.knob");
    EXPECT_TRUE (log().endsWith ("Layout group created. Press LOCK to move it as one unit, and SAVE to keep it.\n"));
    ASSERT_NE (store().groupContaining ("test.label"), nullptr);
    EXPECT_EQ (store().groupContaining ("test.label")->name, "Level");

    e.layoutEditPanel.onLock ("test.knob");
    EXPECT_TRUE (log().endsWith ("Layout group locked. Press SAVE to keep this layout.\n"));
    // The log is emptied so that silence can be checked. Otherwise the line from the first lock
    // would still be there.
    e.clearStatusLog();
    e.layoutEditPanel.onLock ("test.knob");
    EXPECT_EQ (log(), "") << "locking a locked group says nothing";
    e.layoutEditPanel.onUnlock ("test.knob");
    EXPECT_TRUE (log().endsWith ("Layout group unlocked. Press SAVE to keep this layout.\n"));
    e.layoutEditPanel.onUngroup ("test.knob");
    EXPECT_TRUE (log().endsWith ("Layout group removed. Press SAVE to keep this layout.\n"));
    e.clearStatusLog();
    // The group is already gone, so both UNGROUP and LOCK find nothing to work on and write no
    // status line.
    e.layoutEditPanel.onUngroup ("test.knob");
    e.layoutEditPanel.onLock ("test.knob");
    EXPECT_EQ (log(), "");
}

TEST_F (LayoutMode, FrontTwiceAndFitPageLimits)
{
    auto& e = *editor;
    add ("test.a", "A", { 10, 10, 40, 20 });
    add ("test.b", "B", { 10, 40, 40, 20 });
    enterLayoutMode();

    // Bringing the same target forward twice has to move its entry, not add a second one. The end
    // of the layer order is the front and its beginning the back.
    e.layoutEditPanel.onBringToFront ("test.a");
    e.layoutEditPanel.onBringToFront ("test.a");
    EXPECT_EQ (std::count (store().getLayerOrder().begin(), store().getLayerOrder().end(), "test.a"), 1);
    EXPECT_EQ (store().getLayerOrder().back(), "test.a");
    EXPECT_TRUE (log().endsWith ("Layout target brought to front. Press SAVE to keep this layout.\n"));
    e.layoutEditPanel.onSendToBack ("test.a");
    EXPECT_EQ (store().getLayerOrder().front(), "test.a");
    EXPECT_TRUE (log().endsWith ("Layout target sent to back. Press SAVE to keep this layout.\n"));
    e.clearStatusLog();
    // An id that is not registered is ignored without a status line.
    e.layoutEditPanel.onBringToFront ("not.registered");
    EXPECT_EQ (log(), "");

    // Items that end above the view keep the view's height; far below, the limit holds.
    const auto key = e.currentPageKey();
    e.layoutEditPanel.onFitPageHeight();
    // The expected height is the content's bottom plus 8, but at least the view's height, held
    // between 100 and 20000. If the content ended at 600 in a view 700 high, 608 would be less
    // than 700 and the result 700.
    EXPECT_EQ (store().pageHeightFor (key), juce::jlimit (100, 20000, juce::jmax (e.pageViewport.getHeight(), e.visibleContentBottom() + 8)));
    EXPECT_GE (*store().pageHeightFor (key), e.pageViewport.getHeight());
    EXPECT_TRUE (log().endsWith ("Layout page height fit to visible items. Press SAVE to keep this layout.\n"));

    // Moves test.b, the component added last, directly and without an override, so the fit has to
    // read real component bounds. Its bottom is 30020, and adding 8 gives 30028, which the limit
    // cuts to 20000.
    targets.back()->setBounds (10, 30000, 40, 20);
    e.layoutEditPanel.onFitPageHeight();
    EXPECT_EQ (store().pageHeightFor (key), 20000);
}

//==============================================================================================
// Saving, loading and choosing files

TEST_F (LayoutMode, SavesBackUpWriteOneLineAndReport)
{
    auto& e = *editor;
    const auto file = e.currentLayoutFile;
    // The first save makes a backup only if there is a file to copy, so the default layout has to
    // exist already.
    ASSERT_TRUE (file.existsAsFile());
    // Built from the editor's own clock instead of written out: the clock stands still, and
    // juce::Time counts months from zero, so a stamp typed by hand is easily one month off.
    const auto stamp = e.documentClock().formatted ("%Y%m%d-%H%M%S");

    ASSERT_TRUE (e.saveLayout ("Layout saved."));
    EXPECT_EQ (alertTitle (e), "Layout Saved");
    EXPECT_EQ (alertMessage (e), "Layout saved.") << "nothing is captured outside layout mode";
    answerAlert (e, 0);
    // Saves again with the same time stamp. The second backup has to take the ending "-2", as it
    // would otherwise replace the first.
    ASSERT_TRUE (e.saveLayout ("Layout saved."));
    answerAlert (e, 0);

    const auto backups = file.getSiblingFile ("Backups");
    EXPECT_TRUE (backups.getChildFile ("Default.backup-" + stamp + ".layout.json").existsAsFile());
    EXPECT_TRUE (backups.getChildFile ("Default.backup-" + stamp + "-2.layout.json").existsAsFile());

    const auto text = file.loadFileAsString();
    // The file is a single line without even a closing line break, and it matches the text made
    // from the store exactly.
    EXPECT_FALSE (text.containsAnyOf ("\r\n"));
    EXPECT_EQ (text, layoutFileText (store()));
}

TEST_F (LayoutMode, FailedSavesLeaveThePreviousFile)
{
    auto& e = *editor;
    const auto file = e.currentLayoutFile;
    const auto previous = file.loadFileAsString();

    struct Case
    {
        const char* name;
        // Tells whether the save goes over the default file, which gives a backup, or to a new
        // name, where there is nothing to back up.
        bool existing;
        std::function<bool (const juce::File&, const juce::String&)> writer;
        juce::String message;   // a prefix; "<backup>" stands for the new backup's path
    };

    // Spoils the file and still reports success. The save can only notice this by reading the file
    // back, so it covers the check that follows a write.
    const auto lying = [] (const juce::File& f, const juce::String&) { return f.replaceWithText ("not json"); };
    // A writer that returns false leads to the write failure texts, the lying one to the parse
    // failure texts. A backup's path is named only where verification fails on an existing file;
    // without an earlier file, a failed first write speaks of no restoring.
    const Case cases[] = {
        { "failing replace", true, [] (const juce::File&, const juce::String&) { return false; },
          "The layout file could not be written. The previous layout was restored from backup." },
        { "verification", true, lying, "The saved layout file could not be parsed. The previous layout was restored from <backup>." },
        { "verification without backup", false, lying, "The saved layout file could not be parsed. The previous layout was restored." },
        { "failing first write", false, [] (const juce::File&, const juce::String&) { return false; },
          "The layout file could not be written." },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        e.currentLayoutFile = c.existing ? file : file.getSiblingFile ("New.layout.json");
        // Listed before the save, so that the backup this case makes can be told from those of
        // earlier cases.
        const auto before = file.getSiblingFile ("Backups").findChildFiles (juce::File::findFiles, false);
        e.layoutFileWriter = c.writer;

        EXPECT_FALSE (e.saveLayout ("Layout saved."));
        EXPECT_EQ (alertTitle (e), "Layout Save Failed");

        const auto after = file.getSiblingFile ("Backups").findChildFiles (juce::File::findFiles, false);
        // Stays an empty File when the save made no backup. The messages of those cases have no
        // placeholder, so nothing is replaced in them.
        juce::File backup;
        for (const auto& candidate : after)
            if (! before.contains (candidate))
                backup = candidate;

        EXPECT_EQ (alertMessage (e), c.message.replace ("<backup>", backup.getFullPathName()));
        EXPECT_TRUE (log().endsWith ("LAYOUT SAVE FAILED: " + alertMessage (e) + "\n"));
        answerAlert (e, 0);

        // Holds for the lying writer too: it has really overwritten the file by then, so the old
        // text must have been put back from the backup.
        EXPECT_EQ (file.loadFileAsString(), previous);
        EXPECT_FALSE (file.getSiblingFile ("New.layout.json").exists());
    }
}

TEST_F (LayoutMode, AFolderThatCannotTakeABackupIsNotWritten)
{
    auto& e = *editor;
    const auto previous = e.currentLayoutFile.loadFileAsString();
    const ScopedReadOnlyFolder readOnly (e.currentLayoutFile.getParentDirectory());

    // Some accounts, such as root, can write in spite of the folder's permissions. The save would
    // then succeed and the test would prove nothing, so it is skipped.
    if (! readOnly.isEffective())
        GTEST_SKIP() << "the folder cannot be made read-only here";

    // The backup comes before the write. When it cannot be made, the save has to stop there and
    // leave the layout file as it was.
    EXPECT_FALSE (e.saveLayout ("Layout saved."));
    EXPECT_EQ (alertMessage (e), "Could not create a backup, so the layout was not written.");
    EXPECT_EQ (e.currentLayoutFile.loadFileAsString(), previous);
}

TEST_F (LayoutMode, AFullDiskNeitherFakesABackupNorTouchesTheLayout)
{
    auto& e = *editor;
    const auto previous = e.currentLayoutFile.loadFileAsString();
    const auto backups = e.currentLayoutFile.getSiblingFile ("Backups");
    const auto backupsBefore = backups.getNumberOfChildFiles (juce::File::findFiles);

    {
        // The inner block ends the limit before the checks below. A limit this small lets the
        // backup's file be created but not filled, which is a different failure from a folder that
        // refuses new files.
        const ScopedFileSizeLimit full (64);

        if (! full.isEffective())
            GTEST_SKIP() << "the file size cannot be limited here";

        EXPECT_FALSE (e.saveLayout ("Layout saved."));
    }

    // Not "restored from backup": there is no backup to restore from.
    EXPECT_EQ (alertMessage (e), "Could not create a backup, so the layout was not written.");
    EXPECT_EQ (e.currentLayoutFile.loadFileAsString(), previous);
    // An incomplete copy has to be removed again. Left behind, it would look like a backup and
    // raise this count.
    EXPECT_EQ (backups.getNumberOfChildFiles (juce::File::findFiles), backupsBefore);
}

TEST_F (LayoutMode, SaveAsNamesAndAFailedSaveAsKeepsTheCurrentFile)
{
    auto& e = *editor;
    // The editor owns the fake. This plain pointer can be used only as long as the editor keeps
    // that launcher.
    auto* launcher = useFakeFileChooser();
    const auto layouts = e.getLibraryFolders().layouts();
    const auto original = e.currentLayoutFile;

    // A typed ".json" gives way to the full ending, ".layout" is completed with ".json", and a
    // full ending is recognised in capitals and kept as typed.
    const struct { const char* answer; const char* written; } names[] = {
        { "Mine", "Mine.layout.json" }, { "Mine.json", "Mine.layout.json" }, { "Stage.layout", "Stage.layout.json" },
        { "Show.LAYOUT.JSON", "Show.LAYOUT.JSON" },
    };

    for (const auto& n : names)
    {
        // Each round starts from the original file, so the name saved in one round cannot affect
        // the suggestion expected in the next.
        e.currentLayoutFile = original;
        e.layoutEditPanel.onSaveAs();
        ASSERT_FALSE (launcher->requests.empty());
        const auto& request = launcher->requests.back();
        EXPECT_EQ (request.title, "Save Layout As");
        EXPECT_EQ (request.pattern, "*.layout.json");
        EXPECT_EQ (request.mode, FileChooserRequest::Mode::saveFile);
        EXPECT_EQ (request.start, layouts.getChildFile ("Default " + e.documentClock().formatted ("%Y%m%d-%H%M%S") + ".layout.json"));

        // The dialog hands back the name just as typed; completing the ending is left to the
        // editor.
        ASSERT_TRUE (launcher->answer (layouts.getChildFile (n.answer)));
        EXPECT_EQ (e.currentLayoutFile, layouts.getChildFile (n.written)) << n.answer;
        // The editor and the store each hold the current file, and both have to move to the new
        // one.
        EXPECT_EQ (store().currentFile, layouts.getChildFile (n.written));
        EXPECT_TRUE (layouts.getChildFile (n.written).existsAsFile());
        EXPECT_EQ (alertMessage (e), "Layout saved as " + juce::String (n.written) + ".");
        answerAlert (e, 0);
    }

    // Cancelled: nothing changes. Failed: the previous file is current again.
    const auto current = e.currentLayoutFile;
    e.layoutEditPanel.onSaveAs();
    ASSERT_TRUE (launcher->dismiss());
    EXPECT_EQ (e.currentLayoutFile, current);

    // Makes the write fail after a name has been chosen. The new name must not stay current, or
    // the next SAVE would go to a file that was not written.
    e.layoutFileWriter = [] (const juce::File&, const juce::String&) { return false; };
    e.layoutEditPanel.onSaveAs();
    ASSERT_TRUE (launcher->answer (layouts.getChildFile ("Broken")));
    EXPECT_EQ (e.currentLayoutFile, current);
    EXPECT_FALSE (layouts.getChildFile ("Broken.layout.json").exists());
}

TEST_F (LayoutMode, LoadingABackupIsForTestingAndAFailedLoadChangesNothing)
{
    auto& e = *editor;
    auto* launcher = useFakeFileChooser();
    const auto layouts = e.getLibraryFolders().layouts();
    const auto current = e.currentLayoutFile;
    const auto backup = layouts.getChildFile ("Backups").getChildFile ("Default.backup-20240101-000000.layout.json");
    ASSERT_TRUE (backup.getParentDirectory().createDirectory().wasOk());
    // The id "top.logo" appears twice. Both entries count towards the "2 saved positions" in the
    // message, but the first one wins, so the store ends with 1, 2, 30, 40.
    ASSERT_TRUE (backup.replaceWithText (R"({"format": "A6LayoutOverrides", "version": 8, "targets": [)"
                                         R"({"id": "top.logo", "x": 1, "y": 2, "width": 30, "height": 40},)"
                                         R"({"id": "top.logo", "x": 9, "y": 9, "width": 9, "height": 9}],)"
                                         R"("styles": [], "pageHeights": [{"id": "page0", "height": 900}]})"));
    // Set as if a drag were still going on. A successful load has to clear it, so that later edits
    // can be undone.
    e.suppressLayoutUndoSnapshots = true;

    e.layoutEditPanel.onLoad();
    ASSERT_EQ (launcher->requests.back().title, "Load Layout");
    EXPECT_EQ (launcher->requests.back().start, layouts);
    EXPECT_EQ (launcher->requests.back().pattern, "*.json");
    ASSERT_TRUE (launcher->answer (backup));

    EXPECT_EQ (alertTitle (e), "Layout Loaded");
    EXPECT_EQ (alertMessage (e), "Loaded layout file: " + backup.getFullPathName()
                                     + ". Read 2 saved positions, 0 style overrides, and 1 page height overrides."
                                       " Loaded backup for testing; SAVE writes to " + current.getFullPathName() + ".");
    // The loaded file lies in the Backups folder, so it does not become current. SAVE goes on
    // writing to the normal layout file and leaves the backup as it is.
    EXPECT_EQ (e.currentLayoutFile, current);
    EXPECT_EQ (store().boundsOverrideFor ("top.logo"), Rect (1, 2, 30, 40));
    EXPECT_FALSE (e.suppressLayoutUndoSnapshots);
    answerAlert (e, 0);

    // A file that is not a layout: the store, the current file and the selection stay.
    const auto before = store().captureLayoutSnapshot();
    // Valid JSON without the layout format, so it parses and has to be turned down for its
    // content. The load pattern is "*.json", wider than the one for saving, so a user can pick
    // such a file.
    const auto other = layouts.getChildFile ("Other.json");
    ASSERT_TRUE (other.replaceWithText ("{\"hello\": 1}"));
    e.layoutEditPanel.onLoad();
    ASSERT_TRUE (launcher->answer (other));
    EXPECT_EQ (alertTitle (e), "Layout Load Failed");
    EXPECT_EQ (alertMessage (e), "The selected file is not an A6 layout file: " + other.getFullPathName());
    EXPECT_EQ (store().getBoundsOverrides(), before.boundsOverrides);
    EXPECT_EQ (e.currentLayoutFile, current);
    answerAlert (e, 0);

    // A cancelled chooser does nothing.
    e.layoutEditPanel.onLoad();
    ASSERT_TRUE (launcher->dismiss());
    // This works as a check only because the alert before it was answered; a null overlay means
    // that cancelling opened no new one.
    EXPECT_EQ (e.alertOverlay, nullptr);
}

TEST_F (LayoutMode, SaveFxLayoutNeedsTheEffectsPage)
{
    auto& e = *editor;
    const auto previous = e.currentLayoutFile.loadFileAsString();
    // Off the EFFECTS page the save is refused before anything is captured, with a message that
    // says which page to open.
    e.selectPage (0);
    EXPECT_FALSE (e.saveDigitalFxLayout());
    EXPECT_EQ (alertTitle (e), "Layout Save Failed");
    EXPECT_EQ (alertMessage (e), "Open the Effects page before saving a Digital FX layout.");
    answerAlert (e, 0);

    e.selectPage (5);
    // The page is right this time, but the editor is in no window, so no control counts as
    // showing. An empty capture has to fail and leave the file alone, as the last check confirms.
    EXPECT_FALSE (e.saveDigitalFxLayout()) << "headless, nothing of the grid is showing";
    EXPECT_TRUE (alertMessage (e).startsWith ("No visible Digital FX controls were captured for "));
    EXPECT_EQ (e.currentLayoutFile.loadFileAsString(), previous);
}

//==============================================================================================
// Save As as the user reaches it

namespace
{
/** The editor in its window as it starts (a save captures what is showing on screen), with
    the file dialogs answered by the test and a clock that stands still, so that two saves
    share their time stamp. */
class WindowLayoutSaveAs : public EditorWindowTest
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps GoogleTest from running the test body, which would otherwise use
        // a window that was not opened.
        if (! isDisplayAvailable())
            GTEST_SKIP() << "needs a display";

        internWindowManagerAtoms(); // before the editor's first window looks them up
        start();
    }

    /** A new window and editor on the same library: a start of the program. */
    void start()
    {
        // The old window and editor go before new ones open, so two editors do not work on the
        // library at once. This also destroys the old fake launcher, so dialogs points at nothing
        // valid until it is set again below.
        window.reset();
        host.reset();
        openWindow();
        // A new editor comes with its own clock, so the fixed one has to be put in after each
        // start. Without it the time stamps the test expects would not match.
        surface().documentClock = [] { return juce::Time (2024, 5, 11, 10, 15, 30); };
        auto fake = std::make_unique<FakeFileChooserLauncher>();
        dialogs = fake.get();
        surface().fileChooserLauncher = std::move (fake);
    }

    /** PROGRAM SETTINGS, DIAGNOSTIC MODE on (unless it is on from the last run), PROGRAM
        SETTINGS again to close it, then LAYOUT. */
    void enterLayoutMode()
    {
        auto& e = surface();

        // The setting can survive a restart. Clicking the toggle when it is already on would turn
        // it off, and LAYOUT would then do nothing.
        if (! e.diagnosticMode)
        {
            click (e.topMenuButtons[1]);
            click (e.diagnosticModeToggle);
            click (e.topMenuButtons[1]);
        }

        click (e.layoutModeButton);
        // An ASSERT in a helper ends only the helper. The test itself goes on after a failure
        // here, so later errors may merely follow from this one.
        ASSERT_TRUE (e.isLayoutEditPaneShown());
    }

    // The button's enum value is its index in the panel's array, so the two orders have to match.
    void clickPanelButton (A6LayoutEditPanel::ButtonId button) { click (surface().layoutEditPanel.buttons[static_cast<size_t> (button)]); }

    /** SAVE, and the alert it shows dismissed; its title and message. */
    juce::String save()
    {
        // Title and message are read while the alert is open, before the click closes it. They
        // come back joined, as in "Layout Saved: Layout saved."
        clickPanelButton (A6LayoutEditPanel::saveButton);
        const auto shown = alertTitle (surface()) + ": " + alertMessage (surface());
        clickAlertButton (surface(), 0);
        return shown;
    }

    // Asks the present editor each time, because start() replaces it.
    juce::File layouts() { return surface().getLibraryFolders().layouts(); }

    // Not owned: the editor holds the launcher, and start() renews this pointer along with the
    // editor.
    FakeFileChooserLauncher* dialogs = nullptr;
};

// The count is in repetitions, not bytes. The text is read as UTF-8, so an "é" given as two bytes
// is one character.
juce::String repeated (const char* text, int count)
{
    return juce::String::repeatedString (juce::String::fromUTF8 (text), count);
}

// File name limits count bytes, not characters: 121 times "é" is 121 characters but 242 bytes.
int bytesOf (const juce::String& name)
{
    return static_cast<int> (name.getNumBytesAsUTF8());
}
} // namespace

TEST_F (WindowLayoutSaveAs, EveryNameTheDialogTakesIsSavedAgainAndAgainAndLoadsBackAfterARestart)
{
    const auto stamp = surface().documentClock().formatted ("%Y%m%d-%H%M%S");

    // Names up to the 255 bytes a file name may hold, typed with or without the ending. The
    // backups of a long name shorten the name, never their time stamp or number.
    struct Case
    {
        // The stem is what remains of the name in the first backup, before ".backup-" and the time
        // stamp.
        juce::String typed, written, firstBackupStem;
    };

    // The ending takes 12 bytes, so a name keeps 243 of 255, and the 250 typed "y" are cut to
    // that. A backup adds 8 for ".backup-", 15 for the stamp and 12 for the ending, 35 in all,
    // which leaves 220: 220 "y" or "x", or 110 "é" at two bytes each.
    const Case cases[] {
        { "Stage", "Stage.layout.json", "Stage" },
        { "~Dark", "~Dark.layout.json", "~Dark" },
        { "Show.json", "Show.layout.json", "Show" },
        { repeated ("y", 250), repeated ("y", 243) + ".layout.json", repeated ("y", 220) },
        { repeated ("\xc3\xa9", 121) + ".layout.json", repeated ("\xc3\xa9", 121) + ".layout.json", repeated ("\xc3\xa9", 110) },
        { repeated ("x", 243) + ".layout.json", repeated ("x", 243) + ".layout.json", repeated ("x", 220) },
    };

    enterLayoutMode();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.written);
        clickPanelButton (A6LayoutEditPanel::saveAsButton);
        ASSERT_EQ (dialogs->requests.back().title, "Save Layout As");
        // fileNamedIn is used instead of getChildFile because, outside Windows, JUCE takes a name
        // beginning with "~" for an absolute path. "~Dark" would then not end up in the layouts
        // folder.
        ASSERT_TRUE (dialogs->answer (fileNamedIn (layouts(), c.typed)));
        EXPECT_EQ (alertTitle (surface()), "Layout Saved") << alertMessage (surface());
        // Only the beginning is compared, because in layout mode the save may add to the message
        // what it captured.
        EXPECT_TRUE (alertMessage (surface()).startsWith ("Layout saved as " + c.written + ".")) << alertMessage (surface());
        clickAlertButton (surface(), 0);

        const auto file = fileNamedIn (layouts(), c.written);
        EXPECT_EQ (surface().currentLayoutFile, file);
        ASSERT_TRUE (file.existsAsFile());

        // Saved again, twice within the second: two backups of the same time stamp.
        const auto backups = layouts().getChildFile ("Backups");
        // Listed after Save As and before the two saves, so just the backups of those two count as
        // new.
        const auto before = backups.findChildFiles (juce::File::findFiles, false);
        EXPECT_TRUE (save().startsWith ("Layout Saved: Layout saved.")) << c.written;
        EXPECT_TRUE (save().startsWith ("Layout Saved: Layout saved.")) << c.written;

        juce::StringArray added;

        for (const auto& backup : backups.findChildFiles (juce::File::findFiles, false))
            if (! before.contains (backup))
                added.add (backup.getFileName());

        ASSERT_EQ (added.size(), 2) << added.joinIntoString ("\n");
        const auto first = c.firstBackupStem + ".backup-" + stamp + ".layout.json";
        EXPECT_LE (bytesOf (first), maximumFileNameBytes);
        ASSERT_TRUE (added.contains (first)) << added.joinIntoString ("\n");
        // The folder listing has no promised order, so the first backup is removed by name. What
        // is left at index 0 is the numbered one.
        added.removeString (first);

        // The number takes its room from the name too.
        const auto second = added[0];
        EXPECT_TRUE (second.endsWith (".backup-" + stamp + "-2.layout.json")) << second;
        // The "-2" costs two more bytes, so a long stem shrinks again, from 220 "y" to at most
        // 218. The test asks only that it is a beginning of the first stem; a short one such as
        // "Stage" meets this unchanged.
        EXPECT_TRUE (c.firstBackupStem.startsWith (second.upToFirstOccurrenceOf (".backup-", false, false))) << second;
        EXPECT_LE (bytesOf (second), maximumFileNameBytes);
    }

    // After a restart the newest file, the last saved, is the current one, and saves again.
    const auto last = fileNamedIn (layouts(), cases[std::size (cases) - 1].written);
    // Everything held in memory is gone after this, so the current file has to be found from the
    // library folder.
    start();
    EXPECT_EQ (surface().currentLayoutFile, last);
    enterLayoutMode();
    EXPECT_TRUE (save().startsWith ("Layout Saved: Layout saved.")) << "after the restart";

    // Every other one loads back and becomes the current file.
    for (const auto& c : cases)
    {
        // Goes through all the names, the one that is already current included, so each long or
        // unusual name is also read back from disk.
        SCOPED_TRACE (c.written);
        const auto file = fileNamedIn (layouts(), c.written);
        clickPanelButton (A6LayoutEditPanel::loadButton);
        ASSERT_TRUE (dialogs->answer (file));
        EXPECT_EQ (alertTitle (surface()), "Layout Loaded") << alertMessage (surface());
        EXPECT_TRUE (alertMessage (surface()).startsWith ("Loaded layout file: " + file.getFullPathName() + ".")) << alertMessage (surface());
        clickAlertButton (surface(), 0);
        // Unlike a file from the Backups folder, an ordinary layout becomes the target of the next
        // SAVE once it is loaded.
        EXPECT_EQ (surface().currentLayoutFile, file);
    }
}
