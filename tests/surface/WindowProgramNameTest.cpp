// Leaving the PROGRAM NAME editor on a real window: by COLLAPSE, by Return or by a click
// elsewhere (the editor loses the keyboard focus). When renaming is not allowed (the A6's mode
// is unknown) or the text was not changed, leaving renames nothing, sends nothing and leaves
// the Program unedited. These need a display: they run under Xvfb (see tests/CMakeLists.txt)
// and are skipped elsewhere.
#include <gtest/gtest.h>

#include "editor/OrvaneScaledHost.h"
#include "library/LibraryFolders.h"
#include "support/EditorWindow.h"
#include "support/StatusLogReading.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
class WindowProgramName : public EditorWindowTest
{
protected:
    void SetUp() override
    {
        if (! isDisplayAvailable())
            GTEST_SKIP() << "needs a display";

        // The library the editor starts on: the last session ended on USER 005, a slot
        // without a name of its own.
        const auto environment = LibraryFolders { defaultLibraryRoot(), {} }.defaultEnvironmentFile();
        ASSERT_TRUE (environment.getParentDirectory().createDirectory().wasOk());
        ASSERT_TRUE (environment.replaceWithText (
            R"({"format": "A6Exchange", "banks": [], "lastSelection": {"bank": "USER", "program": 5}})"));

        openWindow();

        // MONITOR shows what the editor logs.
        showMonitorPane (surface(), true);
        takeStatusLog (surface());
    }

    /** A click into the PROGRAM NAME editor, which takes the keys. */
    void clickIntoNameEditor()
    {
        auto& editor = surface().programNameEditor;
        click (editor);
        pumpFor (400);
        ASSERT_TRUE (editor.hasKeyboardFocus (true));
    }

    /** EXPAND, unless Program Selection is open already. */
    void openProgramSelection()
    {
        if (! surface().programSelectionPanel.isVisible())
            click (surface().programSelectionButton);

        ASSERT_TRUE (surface().programSelectionPanel.isVisible());
    }
};
} // namespace

//==============================================================================================
TEST_F (WindowProgramName, LeavingTheEditorWithoutARenameChangesNothing)
{
    auto& e = surface();
    ASSERT_EQ (e.describeSlot (e.selectedBank, e.getSelectedProgram()), "USER 005");
    ASSERT_EQ (e.programNames[0][5], "");

    const struct
    {
        const char* way;
        std::function<void()> leave;
        bool takesTheKeys; // the editor loses the keyboard focus
    } ways[] {
        { "COLLAPSE", [this] { click (surface().programSelectionButton); }, true },
        { "Return", [this] { press (juce::KeyPress (juce::KeyPress::returnKey)); }, false },
        { "a click elsewhere", [this] { click (surface().pageTabButtons[1]); }, true },
    };

    // Renaming is not allowed while the A6's mode is unknown; then, with it known, the slot's
    // own (empty) name is left as it was.
    for (const auto modeKnown : { false, true })
    {
        if (modeKnown)
        {
            // A click on the slot's button selects it on the A6, which makes its mode known.
            openProgramSelection();
            click (e.programListButtons[5]);
            ASSERT_EQ (midi.take().size(), 4u);
            takeStatusLog (e);
        }
        else
        {
            ASSERT_EQ (e.currentProgramDisplay.getText(), "MODE UNKNOWN - PLEASE SYNC");
        }

        for (const auto& way : ways)
        {
            SCOPED_TRACE (juce::String (modeKnown ? "mode known, text unchanged: " : "mode unknown: ") + way.way);
            openProgramSelection();
            EXPECT_EQ (e.programNameEditor.isReadOnly(), ! modeKnown);

            ASSERT_NO_FATAL_FAILURE (clickIntoNameEditor());
            way.leave();
            pumpFor (100);

            if (way.takesTheKeys)
            {
                EXPECT_FALSE (e.programNameEditor.hasKeyboardFocus (true));
            }

            EXPECT_EQ (e.programNames[0][5], "");
            EXPECT_EQ (e.programNameEditor.getText(), "");
            EXPECT_FALSE (e.programEdited);
            EXPECT_TRUE (midi.take().empty());
            const auto log = takeStatusLog (e);
            EXPECT_FALSE (log.contains ("Renamed") || log.contains ("Program name")) << log;
        }
    }
}
