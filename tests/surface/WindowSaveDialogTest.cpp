// The save dialog the program shows where the system has no file dialog of its own (no dialog
// helper on the desktop), driven as a user drives it in real windows: SAVE PROGRAM, SAVE MIX and
// SAVE BANK clicked on the LIBRARIAN page, a name typed into the dialog's file box, its Save
// button pressed. The name lands in the folder the dialog shows, whatever it starts with, and
// loads back through the Load dialog; a name that would leave the folder saves nothing and says
// so in MONITOR. These need a display: they run under Xvfb (see tests/CMakeLists.txt) and are
// skipped elsewhere.
#include <gtest/gtest.h>

#include "library/LibraryFolders.h"
#include "library/SafeFileWriter.h"
#include "library/SaveFileDialog.h"
#include "support/AlertProbe.h"
#include "support/EditorWindow.h"
#include "support/SnapshotFiles.h"
#include "support/StatusLogReading.h"

using namespace orvane::test;

namespace
{
constexpr int librarianPage = 3;

/** A press and a release of the left button at the centre of a component, as the mouse makes
    them: the pointer moved there, then the button events through the peer of the window it lies
    in, hit-tested through its component tree. */
void clickInWindow (juce::Component& component)
{
    auto* peer = component.getPeer();
    ASSERT_NE (peer, nullptr) << "not in a window: " << component.getName();
    const auto onScreen = component.localPointToGlobal (component.getLocalBounds().getCentre().toFloat());
    juce::Desktop::setMousePosition (onScreen.roundToInt());
    pumpFor (20);
    const auto at = peer->globalToLocal (onScreen);
    const auto time = juce::Time::currentTimeMillis();
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, juce::ModifierKeys::leftButtonModifier,
                            juce::MouseInputSource::defaultPressure, 0.0f, time);
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, juce::ModifierKeys(),
                            juce::MouseInputSource::defaultPressure, 0.0f, time + 80);
    pumpFor (50);
}

/** Keys typed into the window's focused component: select all, then the text. */
void typeReplacing (juce::Component& inWindow, const juce::String& text)
{
    auto* peer = inWindow.getPeer();
    ASSERT_NE (peer, nullptr);
    peer->handleKeyPress (juce::KeyPress ('a', juce::ModifierKeys::commandModifier, 0));

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        peer->handleKeyPress (juce::KeyPress (static_cast<int> (c), juce::ModifierKeys(), c));
    }

    pumpFor (20);
}

/** The modal window in front, once it is on the screen and the window system has given it
    the focus. */
template <typename WindowType>
WindowType* frontDialog()
{
    WindowType* found = nullptr;
    pumpUntil ([&found]
    {
        auto* modal = juce::ModalComponentManager::getInstance()->getModalComponent (0);
        found = dynamic_cast<WindowType*> (modal);
        return found != nullptr && found->isShowing() && found->getPeer() != nullptr && found->getPeer()->isFocused()
            && found->hasKeyboardFocus (true);
    }, 3000);
    pumpFor (200); // the window system's focus events of the first show, all handled
    return found;
}

/** The first child of the type anywhere under the component that passes the test. */
template <typename ChildType>
ChildType* findChild (juce::Component& parent, const std::function<bool (ChildType&)>& wanted)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* typed = dynamic_cast<ChildType*> (child); typed != nullptr && wanted (*typed))
            return typed;

        if (auto* deeper = findChild<ChildType> (*child, wanted))
            return deeper;
    }

    return nullptr;
}

struct Kind
{
    const char* kind;   // in the log's lines
    int save, load;     // LIBRARIAN storage buttons
    int bankStepsDown;  // from USER to a bank this kind saves
    const char* folder;
    const char* extension;
};

const Kind kinds[] {
    { "Program", 0, 1, 0, "Programs", ".a6p" },
    { "Mix", 2, 3, 2, "Mixes", ".a6m" },
    { "Bank", 4, 5, 0, "Banks", ".a6b" },
};

class WindowSaveDialog : public EditorWindowTest
{
protected:
    void SetUp() override
    {
        if (! isDisplayAvailable())
            GTEST_SKIP() << "needs a display";

        if (juce::FileChooser::isPlatformDialogAvailable())
            GTEST_SKIP() << "the desktop's own file dialog is used here";

        // The standalone program with no A6 connected: SAVE MIX asks no A6 for its Mix first.
        host = std::make_unique<OrvaneScaledHost> (true, nullptr, false, nullptr);
        window = openEditorWindow (*host);
        showMonitorPane (surface(), true);
        takeStatusLog (surface());
    }

    juce::File folderOf (const Kind& kind) { return surface().getLibraryRootDirectory().getChildFile (kind.folder); }

    void openLibrarianPage()
    {
        if (! surface().isSettingsPageOpen (librarianPage))
            click (surface().topMenuButtons[librarianPage]);

        ASSERT_TRUE (surface().isSettingsPageOpen (librarianPage));
    }

    /** The storage button clicked, a name typed into the save dialog that opens, and Save. */
    void saveAs (const Kind& kind, const juce::String& typed)
    {
        openLibrarianPage();
        click (surface().storageActionButtons[static_cast<size_t> (kind.save)]);

        auto* dialog = frontDialog<SaveFileDialog>();
        ASSERT_NE (dialog, nullptr) << "no save dialog in front";
        EXPECT_EQ (dialog->getBrowser().getRoot(), folderOf (kind)) << "it shows the kind's folder";
        EXPECT_TRUE (dialog->getFileBox().hasKeyboardFocus (false)) << "the keys go to the file box";

        clickInWindow (dialog->getFileBox());
        ASSERT_TRUE (dialog->getFileBox().hasKeyboardFocus (false));
        typeReplacing (dialog->getFileBox(), typed);
        ASSERT_EQ (dialog->getFileBox().getText(), typed);
        ASSERT_TRUE (dialog->getSaveButton().isEnabled()) << "Save takes the name";

        if (typed == "~")
            writeSnapshot (*dialog, juce::String ("save-dialog-") + kind.kind + ".png");

        clickInWindow (dialog->getSaveButton());
        pumpUntil ([] { return juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0; }, 3000);
        pumpFor (50);
    }

    /** The load button clicked, the file's whole path typed into the framework's open dialog,
        and Open. */
    void load (const Kind& kind, const juce::File& file)
    {
        openLibrarianPage();
        click (surface().storageActionButtons[static_cast<size_t> (kind.load)]);

        auto* dialog = frontDialog<juce::FileChooserDialogBox>();
        ASSERT_NE (dialog, nullptr) << "no open dialog in front";
        auto* box = findChild<juce::TextEditor> (*dialog, [] (juce::TextEditor& editor)
                                                 { return dynamic_cast<juce::FileBrowserComponent*> (editor.getParentComponent()) != nullptr; });
        auto* open = findChild<juce::TextButton> (*dialog, [] (juce::TextButton& button) { return button.getButtonText() == "Open"; });
        ASSERT_NE (box, nullptr);
        ASSERT_NE (open, nullptr);

        // The framework's dialog takes the keys for its window when the window system's focus
        // arrives late, after the click into the box: as a user would, click again.
        for (int attempt = 0; attempt < 3 && ! box->hasKeyboardFocus (false); ++attempt)
        {
            clickInWindow (*box);
            pumpFor (100);
        }

        ASSERT_TRUE (box->hasKeyboardFocus (false));
        typeReplacing (*box, file.getFullPathName());
        ASSERT_EQ (box->getText(), file.getFullPathName());
        clickInWindow (*open);
        pumpUntil ([] { return juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0; }, 3000);
        pumpFor (50);

        if (alertTitle (surface()) == "Load Bank")
            clickAlertButton (surface(), 1);

        if (alertTitle (surface()) == "Transfer Loaded Program")
            clickAlertButton (surface(), 0); // NOT NOW
    }
};
} // namespace

TEST_F (WindowSaveDialog, ANameTypedLandsInTheFolderShownAndLoadsBack)
{
    struct Typed
    {
        const char* typed;
        const char* stem; // of the file written; nullptr: nothing may be written
    };

    const Typed names[] {
        { "~Dark", "~Dark" },
        { "~", "~" },
        { "~Deep<ext>", "~Deep" },
        { "Plain Pad", "Plain Pad" },
        { "~/Escape", nullptr },
        { "../Outside", nullptr },
    };

    const auto home = appData.getHome();

    for (const auto& kind : kinds)
    {
        SCOPED_TRACE (kind.kind);

        for (int step = 0; step < kind.bankStepsDown; ++step)
            click (surface().bankStepDownButton);

        const auto folder = folderOf (kind);
        const auto filesBefore = folder.findChildFiles (juce::File::findFiles, false, "*").size();
        int written = 0;

        for (const auto& name : names)
        {
            const auto typed = juce::String (name.typed).replace ("<ext>", kind.extension);
            SCOPED_TRACE (typed);
            takeStatusLog (surface());
            saveAs (kind, typed);
            const auto log = takeStatusLog (surface());

            if (name.stem == nullptr)
            {
                EXPECT_TRUE (log.contains ("Save " + juce::String (kind.kind) + ": nothing was saved. \"" + typed
                                           + "\" is not a file name in " + folder.getFullPathName()))
                    << log;
                EXPECT_FALSE (log.contains ("Saved ")) << log;
                continue;
            }

            const auto file = fileNamedIn (folder, name.stem + juce::String (kind.extension));
            EXPECT_TRUE (log.contains ("Saved " + juce::String (kind.kind) + " file: " + file.getFullPathName() + "\n")) << log;
            EXPECT_TRUE (file.existsAsFile());
            ++written;
        }

        // Only the names typed, in the folder shown; nothing in the home folder, its parent
        // or the root.
        EXPECT_EQ (folder.findChildFiles (juce::File::findFiles, false, "*").size(), filesBefore + written);
        EXPECT_EQ (home.findChildFiles (juce::File::findFiles, false, "*").size(), 0);
        EXPECT_FALSE (juce::File ("/~Dark" + juce::String (kind.extension)).exists());
        EXPECT_FALSE (folder.getSiblingFile ("Outside" + juce::String (kind.extension)).exists());
        EXPECT_FALSE (home.getChildFile ("Escape" + juce::String (kind.extension)).exists());

        // The first one loads back.
        const auto dark = fileNamedIn (folder, "~Dark" + juce::String (kind.extension));
        load (kind, dark);
        const auto loadLog = takeStatusLog (surface());
        EXPECT_TRUE (loadLog.contains ("Loaded " + juce::String (kind.kind) + " file into ")) << loadLog;
        EXPECT_TRUE (loadLog.contains (dark.getFullPathName())) << loadLog;

        // Back to USER for the next kind.
        for (int step = 0; step < kind.bankStepsDown; ++step)
            click (surface().bankStepUpButton);
    }
}
