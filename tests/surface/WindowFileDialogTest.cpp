// The file dialog the program shows where the system has no file dialog of its own (no dialog
// helper on the desktop), driven as a user drives it in real windows: the LIBRARIAN page's save
// and load buttons clicked, names typed into the dialog's file box and folder box, entries of its
// list clicked and double-clicked, its Save or Open button pressed. A name, typed or listed, is
// the entry of that name in the folder shown, whatever it starts with, also after the folder has
// been read again; the list shows a folder once it has been read whole, so that what the user
// clicks, types or moves to with the keys is what loads, however slowly the folder is read. A
// text the dialog cannot take says why in the dialog, and a file that cannot be read says why. These need a display: they run under Xvfb (see
// tests/CMakeLists.txt) and are skipped elsewhere.
#include <gtest/gtest.h>

#include "library/LibraryFolders.h"
#include "library/SafeFileWriter.h"
#include "library/FileDialog.h"
#include "library/JuceFileChooserLauncher.h"
#include "support/AlertProbe.h"
#include "support/EditorWindow.h"
#include "support/FolderWalks.h"
#include "support/ProgramFocus.h"
#include "support/ScopedUnreadableFile.h"
#include "support/SnapshotFiles.h"
#include "support/StatusLogReading.h"

#include <chrono>
#include <thread>

using namespace orvane::test;

namespace
{
constexpr int librarianPage = 3;

/** Presses and releases of the left button at the centre of an area of a component, as the
    mouse makes them: the pointer moved there, then the button events through the peer of the window it lies
    in, hit-tested through its component tree. Two clicks come close enough in time to make a
    double click. */
void clickInWindow (juce::Component& component, juce::Rectangle<int> area, int clicks = 1)
{
    auto* peer = component.getPeer();
    ASSERT_NE (peer, nullptr) << "not in a window: " << component.getName();
    const auto onScreen = component.localPointToGlobal (area.getCentre().toFloat());
    juce::Desktop::setMousePosition (onScreen.roundToInt());
    pumpFor (20);
    const auto at = peer->globalToLocal (onScreen);
    auto time = juce::Time::currentTimeMillis();

    for (int click = 0; click < clicks; ++click, time += 120)
    {
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, juce::ModifierKeys::leftButtonModifier,
                                juce::MouseInputSource::defaultPressure, 0.0f, time);
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, juce::ModifierKeys(),
                                juce::MouseInputSource::defaultPressure, 0.0f, time + 40);
    }

    pumpFor (50);
}

/** The same at the centre of the component. */
void clickInWindow (juce::Component& component, int clicks = 1)
{
    clickInWindow (component, component.getLocalBounds(), clicks);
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

/** One key pressed in the window, to its focused component. */
void pressKeyInWindow (juce::Component& inWindow, int keyCode)
{
    auto* peer = inWindow.getPeer();
    ASSERT_NE (peer, nullptr);
    peer->handleKeyPress (juce::KeyPress (keyCode));
    pumpFor (50);
}

/** The process's working folder moved to a folder of its own while the object lives. */
struct ScopedWorkingFolder
{
    explicit ScopedWorkingFolder (const juce::File& workingFolder)
        : folder (workingFolder), before (juce::File::getCurrentWorkingDirectory())
    {
        EXPECT_TRUE (folder.createDirectory().wasOk() && folder.setAsCurrentWorkingDirectory());
    }

    ~ScopedWorkingFolder() { before.setAsCurrentWorkingDirectory(); }

    const juce::File folder, before;
    JUCE_DECLARE_NON_COPYABLE (ScopedWorkingFolder)
};

bool noDialogOpen()
{
    return juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0;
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

class WindowFileDialog : public EditorWindowTest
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

    void TearDown() override
    {
        closeDialogLeftOpen();
        EditorWindowTest::TearDown();
    }

    /** A dialog a failed step left open must not take the keys of what follows. */
    static void closeDialogLeftOpen()
    {
        if (auto* left = dynamic_cast<FileDialog*> (juce::ModalComponentManager::getInstance()->getModalComponent (0)))
            left->closeButtonPressed();
    }

    juce::File folderOf (const Kind& kind) { return surface().getLibraryRootDirectory().getChildFile (kind.folder); }

    void openLibrarianPage()
    {
        if (! surface().isSettingsPageOpen (librarianPage))
            click (surface().topMenuButtons[librarianPage]);

        ASSERT_TRUE (surface().isSettingsPageOpen (librarianPage));
    }

    /** The kind's save or load button clicked, and the dialog it opens once it is in front,
        showing the kind's folder with the keys in its file box. */
    FileDialog* openDialog (const Kind& kind, bool save)
    {
        openLibrarianPage();
        click (surface().storageActionButtons[static_cast<size_t> (save ? kind.save : kind.load)]);

        auto* dialog = frontDialog<FileDialog>();
        EXPECT_NE (dialog, nullptr) << "no dialog in front";

        if (dialog != nullptr)
        {
            EXPECT_EQ (dialog->getBrowser().getRoot(), folderOf (kind)) << "it shows the kind's folder";
            EXPECT_TRUE (dialog->getFileBox().hasKeyboardFocus (false)) << "the keys go to the file box";
        }

        return dialog;
    }

    /** A click into a box of the dialog and the text typed there over what it held. */
    static void typeInto (juce::Component& box, const juce::String& text)
    {
        clickInWindow (box);
        ASSERT_TRUE (box.hasKeyboardFocus (true)) << "the keys go to " << box.getName();
        typeReplacing (*juce::Component::getCurrentlyFocusedComponent(), text);
    }

    /** The row of the dialog's list that shows the entry of that name, once the folder is read,
        scrolled on screen; -1 when the list shows no such entry. */
    static int listedRow (FileDialog& dialog, const juce::String& name)
    {
        int found = -1;

        pumpUntil ([&]
        {
            for (int row = 0; ! dialog.isReadingFolder() && dialog.getListedName (row).isNotEmpty(); ++row)
                if (dialog.getListedName (row) == name)
                    found = row;

            return found >= 0;
        }, 3000);

        if (found >= 0)
            dialog.getList().scrollToEnsureRowIsOnscreen (found);

        pumpFor (20);
        return found;
    }

    /** A click, or a double click, on a row of the dialog's list, which must be on screen. */
    static void clickRow (FileDialog& dialog, int row, int clicks = 1)
    {
        auto& list = dialog.getList();
        const auto area = list.getRowPosition (row, true);
        ASSERT_TRUE (row >= 0 && list.getLocalBounds().contains (area)) << "row " << row << " is not on screen";
        clickInWindow (list, area, clicks);
    }

    /** The dialog gone (one still open is cancelled, so that the next case starts afresh), and
        a load's own questions answered as the user would go on. */
    void awaitDialogClosed()
    {
        EXPECT_TRUE (pumpUntil (noDialogOpen, 3000)) << "the dialog is still open";
        closeDialogLeftOpen();
        pumpFor (50);

        if (alertTitle (surface()) == "Load Bank")
            clickAlertButton (surface(), 1);

        if (alertTitle (surface()) == "Transfer Loaded Program")
            clickAlertButton (surface(), 0); // NOT NOW
    }

    /** The kind's save button clicked, a name typed into the dialog's file box, and Save. */
    void saveAs (const Kind& kind, const juce::String& typed)
    {
        auto* dialog = openDialog (kind, true);
        ASSERT_NE (dialog, nullptr);
        typeInto (dialog->getFileBox(), typed);
        ASSERT_EQ (dialog->getFileBox().getText(), typed);
        ASSERT_TRUE (dialog->getActionButton().isEnabled()) << "Save takes the name";

        if (typed == "~")
            writeSnapshot (*dialog, juce::String ("save-dialog-") + kind.kind + ".png");

        clickInWindow (dialog->getActionButton());
        awaitDialogClosed();
    }

    /** The kind's load button clicked, the file's whole path typed into the dialog's file box,
        and Open. */
    void load (const Kind& kind, const juce::File& file)
    {
        auto* dialog = openDialog (kind, false);
        ASSERT_NE (dialog, nullptr);
        typeInto (dialog->getFileBox(), file.getFullPathName());
        ASSERT_EQ (dialog->getFileBox().getText(), file.getFullPathName());
        ASSERT_TRUE (dialog->getActionButton().isEnabled()) << "Open takes the path";
        clickInWindow (dialog->getActionButton());
        awaitDialogClosed();
    }

    /** The program sent behind another one and brought back to the front with the dialog, as
        the user does by clicking into another program's window, and a while later into the
        dialog again. */
    static void leaveAndComeBack (FileDialog& dialog, int awayMilliseconds)
    {
        ASSERT_TRUE (sendProgramBehind (dialog)) << "the program is still in front";
        pumpFor (awayMilliseconds);
        ASSERT_TRUE (bringProgramToFront (dialog)) << "the dialog is not in front again";
    }

    /** The kind's bank selected for its saves and loads, and USER again. */
    void stepToBankOf (const Kind& kind, bool there)
    {
        for (int step = 0; step < kind.bankStepsDown; ++step)
            click (there ? surface().bankStepDownButton : surface().bankStepUpButton);
    }
};
} // namespace

TEST_F (WindowFileDialog, ANameTypedLandsInTheFolderShownAndLoadsBack)
{
    struct Typed
    {
        const char* typed;
        const char* stem;       // of the file written; nullptr: nothing may be written
        const char* said = "";  // then what the dialog says ("<folder>" the kind's folder)
    };

    const Typed names[] {
        { "~Dark", "~Dark" },
        { "~", "~" },
        { "~Deep<ext>", "~Deep" },
        { "Plain Pad", "Plain Pad" },
        { "~/Escape", nullptr, "There is no folder <folder>/~." },
        { "../Outside", nullptr, "A path typed here leads into the folders inside this one, so it holds no \".\" or \"..\"" },
        { "..", nullptr, "\"..\" is not a file name." },
    };

    const auto home = appData.getHome();

    for (const auto& kind : kinds)
    {
        SCOPED_TRACE (kind.kind);

        stepToBankOf (kind, true);

        const auto folder = folderOf (kind);
        const auto filesBefore = folder.findChildFiles (juce::File::findFiles, false, "*").size();
        int written = 0;

        for (const auto& name : names)
        {
            const auto typed = juce::String (name.typed).replace ("<ext>", kind.extension);
            SCOPED_TRACE (typed);
            takeStatusLog (surface());

            // Refused in the dialog, which says why and stays open until the user goes on.
            if (name.stem == nullptr)
            {
                auto* dialog = openDialog (kind, true);
                ASSERT_NE (dialog, nullptr);
                typeInto (dialog->getFileBox(), typed);
                clickInWindow (dialog->getActionButton());
                EXPECT_EQ (dialog->getRefusal(), juce::String (name.said).replace ("<folder>", folder.getFullPathName()));
                EXPECT_FALSE (noDialogOpen()) << "the dialog stays open";
                clickInWindow (dialog->getCancelButton());
                awaitDialogClosed();
                EXPECT_FALSE (takeStatusLog (surface()).contains ("Saved "));
                continue;
            }

            saveAs (kind, typed);
            const auto log = takeStatusLog (surface());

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

        // The first one loads back, its whole path typed into the Load dialog.
        const auto dark = fileNamedIn (folder, "~Dark" + juce::String (kind.extension));
        load (kind, dark);
        const auto loadLog = takeStatusLog (surface());
        EXPECT_TRUE (loadLog.contains ("Loaded " + juce::String (kind.kind) + " file into ")) << loadLog;
        EXPECT_TRUE (loadLog.contains (dark.getFullPathName())) << loadLog;

        // Back to USER for the next kind.
        stepToBankOf (kind, false);
    }
}

namespace
{
/** The files a pattern takes, each after a wait, as a slow disk or a network folder hands them
    over: two thousand entries take most of a second to read. */
class SlowFilter final : public juce::FileFilter
{
public:
    explicit SlowFilter (const juce::String& pattern) : juce::FileFilter ({}), byPattern (pattern, {}, {}) {}

    bool isFileSuitable (const juce::File& file) const override
    {
        std::this_thread::sleep_for (std::chrono::microseconds (400));
        return byPattern.isFileSuitable (file);
    }

    bool isDirectorySuitable (const juce::File&) const override { return true; }

private:
    juce::WildcardFileFilter byPattern;
};

/** A Program document that loads: its type and name. */
void writeProgramDocument (const juce::File& file)
{
    ASSERT_TRUE (file.replaceWithText ("{\"schema\": \"a6.program.v1\", \"type\": \"program\", \"name\": \""
                                       + file.getFileNameWithoutExtension() + "\"}"));
}

/** The one load the log tells of: the file's whole path. */
void expectLoadedOnly (const juce::String& log, const juce::File& file)
{
    EXPECT_TRUE (log.contains ("Loaded Program file into USER 000: " + file.getFullPathName() + " (")) << log;
    EXPECT_EQ (log.indexOf ("Loaded Program file"), log.lastIndexOf ("Loaded Program file")) << log;
}
} // namespace

TEST_F (WindowFileDialog, WhatTheUserPicksInAFolderStillBeingReadIsWhatLoads)
{
    // The editor's own dialogs, reading folders slowly.
    surface().fileChooserLauncher = std::make_unique<JuceFileChooserLauncher> ([] (const juce::String& pattern)
    {
        return std::make_unique<SlowFilter> (pattern);
    });

    // Two thousand Program documents, written in an order other than the one they are listed in.
    const auto folder = folderOf (kinds[0]);
    ASSERT_TRUE (folder.createDirectory().wasOk());
    const char* const words[] { "Bass", "Bell", "Brass", "Keys", "Lead", "Pad", "Strings", "Sweep" };

    for (int n = 0; n < 2000; ++n)
        writeProgramDocument (fileNamedIn (folder, "Arp " + juce::String (words[n % 8]) + " " + juce::String ((n * 7919) % 2000) + ".a6p"));

    enum class Then
    {
        returnKey,   // Return, in the list clicked
        openButton,  // Open
        doubleClick, // a double click on the row clicked
        keysDown,    // the down key twice in the list, then Return
        typed        // no click: the name typed while the folder is read, then Return
    };

    const struct
    {
        Then then;
        int row; // clicked, among the rows on screen
    } tries[] {
        { Then::returnKey, 9 }, { Then::openButton, 9 }, { Then::doubleClick, 9 },
        { Then::returnKey, 2 }, { Then::openButton, 12 }, { Then::doubleClick, 5 },
        { Then::keysDown, 4 }, { Then::typed, -1 },
    };

    // Every walk of the folder to its end, whoever walks it.
    const FolderWalkCount walks (folder);

    for (const auto& t : tries)
    {
        SCOPED_TRACE ("row " + juce::String (t.row) + ", then " + juce::String (static_cast<int> (t.then)));
        const auto walksBefore = walks.walks();
        auto* dialog = openDialog (kinds[0], false);
        ASSERT_NE (dialog, nullptr);

        // While the folder is read the list shows no entry, and says so.
        EXPECT_TRUE (dialog->isReadingFolder());
        EXPECT_EQ (dialog->getListedName (0), "");

        if (&t == tries)
            writeSnapshot (*dialog, "open-dialog-reading.png");

        juce::String picked;

        if (t.then == Then::typed)
        {
            picked = "Arp Sweep 1337.a6p";
            typeInto (dialog->getFileBox(), picked);
            EXPECT_TRUE (dialog->isReadingFolder()) << "typed before the folder was read";
        }

        // A click on a row as soon as the list shows the folder.
        ASSERT_TRUE (pumpUntil ([dialog] { return dialog->getListedName (0).isNotEmpty(); }, 10000)) << "the folder is never listed";

        if (t.then != Then::typed)
        {
            picked = dialog->getListedName (t.row);
            clickRow (*dialog, t.row);
            ASSERT_EQ (dialog->getFileBox().getText(), picked);
        }

        if (t.then == Then::keysDown)
        {
            pressKeyInWindow (*dialog, juce::KeyPress::downKey);
            pressKeyInWindow (*dialog, juce::KeyPress::downKey);
            picked = dialog->getListedName (t.row + 2);
            EXPECT_EQ (dialog->getFileBox().getText(), picked);
        }

        // The read let finish: one walk of the folder for it.
        EXPECT_TRUE (pumpUntil ([dialog] { return ! dialog->isReadingFolder(); }, 10000));
        pumpFor (300);
        EXPECT_EQ (walks.walks() - walksBefore, 1) << "walks of the folder to show it";
        EXPECT_EQ (dialog->getFileBox().getText(), picked) << "the file box moved by itself";
        EXPECT_EQ (dialog->getListedName (dialog->getList().getSelectedRow()), picked) << "the highlight moved by itself";

        // The program behind another one and back in front: the folder is read again, in one
        // walk, the rows as they were until it ends, the pick left as it is. Long enough each way
        // for the framework's own look at the program's place in front (every two seconds).
        if (&t == tries)
        {
            const auto walksInFront = walks.walks();
            const auto rowsBefore = dialog->getListedName (0);
            leaveAndComeBack (*dialog, 2200);
            EXPECT_TRUE (dialog->isReadingFolder()) << "the folder is not read again";
            EXPECT_EQ (dialog->getListedName (0), rowsBefore) << "the rows went before the read ended";
            EXPECT_TRUE (pumpUntil ([dialog] { return ! dialog->isReadingFolder(); }, 10000));
            pumpFor (2500);
            EXPECT_EQ (walks.walks() - walksInFront, 1) << "walks of the folder to read it again";
            EXPECT_EQ (dialog->getFileBox().getText(), picked) << "the file box moved by itself";
            EXPECT_EQ (dialog->getListedName (dialog->getList().getSelectedRow()), picked) << "the highlight moved by itself";
        }

        switch (t.then)
        {
            case Then::returnKey:
            case Then::keysDown:
            case Then::typed:
                pressKeyInWindow (*dialog, juce::KeyPress::returnKey);
                break;
            case Then::openButton:
                clickInWindow (dialog->getActionButton());
                break;
            case Then::doubleClick:
                clickRow (*dialog, t.row, 2);
                break;
        }

        awaitDialogClosed();
        expectLoadedOnly (takeStatusLog (surface()), fileNamedIn (folder, picked));
    }
}

TEST_F (WindowFileDialog, ASelectionTheDialogMakesItselfNeverChangesTheFileBox)
{
    const auto folder = folderOf (kinds[0]);
    ASSERT_TRUE (folder.createDirectory().wasOk());

    for (const auto* name : { "B.a6p", "D.a6p", "F.a6p" })
        writeProgramDocument (fileNamedIn (folder, name));

    auto* dialog = openDialog (kinds[0], false);
    ASSERT_NE (dialog, nullptr);
    const auto row = listedRow (*dialog, "D.a6p");
    ASSERT_GE (row, 0);
    clickRow (*dialog, row);
    auto& box = dialog->getFileBox();
    auto& list = dialog->getList();
    ASSERT_EQ (box.getText(), "D.a6p");

    // The list's selection changed by the list's own calls, as the dialog changes it.
    list.selectRow (0);
    list.selectRow (2, true, true);
    list.selectRangeOfRows (0, 2);
    list.deselectAllRows();
    EXPECT_EQ (box.getText(), "D.a6p");

    // The folder read again with an entry before D: D is highlighted where it stands now.
    writeProgramDocument (fileNamedIn (folder, "A.a6p"));
    leaveAndComeBack (*dialog, 50);
    ASSERT_TRUE (pumpUntil ([dialog] { return dialog->getListedName (0) == "A.a6p"; }, 3000));
    EXPECT_EQ (box.getText(), "D.a6p");
    EXPECT_EQ (list.getSelectedRow(), 2);
    EXPECT_EQ (dialog->getListedName (2), "D.a6p");

    // D gone and the folder read again: nothing is highlighted, the box keeps D, and Return says
    // D is not there.
    ASSERT_TRUE (fileNamedIn (folder, "D.a6p").deleteFile());
    leaveAndComeBack (*dialog, 50);
    ASSERT_TRUE (pumpUntil ([dialog] { return dialog->getListedName (2) == "F.a6p"; }, 3000));
    EXPECT_EQ (box.getText(), "D.a6p");
    EXPECT_EQ (list.getNumSelectedRows(), 0);
    ASSERT_TRUE (list.hasKeyboardFocus (true));
    pressKeyInWindow (*dialog, juce::KeyPress::returnKey);
    EXPECT_EQ (dialog->getRefusal(), "There is no file or folder " + fileNamedIn (folder, "D.a6p").getFullPathName() + ".");
    EXPECT_FALSE (noDialogOpen());

    // A name typed: the highlight follows it, and Return loads it.
    typeInto (box, "F.a6p");
    EXPECT_EQ (dialog->getRefusal(), "");
    EXPECT_EQ (dialog->getListedName (list.getSelectedRow()), "F.a6p");
    pressKeyInWindow (*dialog, juce::KeyPress::returnKey);
    awaitDialogClosed();
    expectLoadedOnly (takeStatusLog (surface()), fileNamedIn (folder, "F.a6p"));
}

TEST_F (WindowFileDialog, HiddenEntriesGoAndComeBackWithTheirKeyInOneWalkEach)
{
    const auto folder = folderOf (kinds[0]);
    ASSERT_TRUE (folder.createDirectory().wasOk());

    for (const auto* name : { ".Hidden.a6p", "Shown.a6p" })
        writeProgramDocument (fileNamedIn (folder, name));

    const FolderWalkCount walks (folder);
    auto* dialog = openDialog (kinds[0], false);
    ASSERT_NE (dialog, nullptr);
    const auto listed = [dialog]
    {
        juce::StringArray names;

        for (int row = 0; dialog->getListedName (row).isNotEmpty(); ++row)
            names.add (dialog->getListedName (row));

        return names.joinIntoString (", ");
    };

    ASSERT_TRUE (pumpUntil ([&] { return ! dialog->isReadingFolder() && listed() == ".Hidden.a6p, Shown.a6p"; }, 3000)) << listed();

    // The framework's key for hidden entries, pressed in the file box, twice.
    for (const auto* expected : { "Shown.a6p", ".Hidden.a6p, Shown.a6p" })
    {
        const auto before = walks.walks();
        dialog->getPeer()->handleKeyPress (juce::KeyPress ('h', juce::ModifierKeys::commandModifier, 0));
        EXPECT_TRUE (pumpUntil ([&] { return ! dialog->isReadingFolder() && listed() == expected; }, 3000)) << listed();
        pumpFor (300);
        EXPECT_EQ (walks.walks() - before, 1) << "walks of the folder for " << expected;
    }

    clickInWindow (dialog->getCancelButton());
    awaitDialogClosed();
}

namespace
{
/** Where a rendered text has ink: how many lines it takes (runs of rows with ink), and the box
    of its first word (on the first line, up to the first gap of three blank columns). Alike for
    two texts that begin with the same word when that word is drawn alike. */
struct FirstWordInk
{
    int left = -1, right = -1, top = -1, bottom = -1;
    int lines = 0; // runs of rows with ink, one per line drawn

    bool operator== (const FirstWordInk& other) const
    {
        return right - left == other.right - other.left && bottom - top == other.bottom - other.top;
    }

    static FirstWordInk of (const juce::Image& image)
    {
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
        const auto ink = [&pixels] (int x, int y) { return pixels.getPixelColour (x, y).getAlpha() > 100; };
        const auto rowHasInk = [&] (int y)
        {
            for (int x = 0; x < pixels.width; ++x)
                if (ink (x, y))
                    return true;

            return false;
        };

        FirstWordInk found;
        int lineTop = -1, lineBottom = -1;

        for (int y = 0; y < pixels.height; ++y)
        {
            if (! rowHasInk (y))
                continue;

            if (y == 0 || ! rowHasInk (y - 1))
                ++found.lines;

            if (found.lines == 1)
            {
                lineTop = lineTop < 0 ? y : lineTop;
                lineBottom = y;
            }
        }

        const auto columnHasInk = [&] (int x)
        {
            for (int y = lineTop; y <= lineBottom; ++y)
                if (ink (x, y))
                    return true;

            return false;
        };

        for (int x = 0, blank = 0; x < pixels.width && lineTop >= 0; ++x)
        {
            if (columnHasInk (x))
            {
                found.left = found.left < 0 ? x : found.left;
                found.right = x;
                blank = 0;
            }
            else if (found.left >= 0 && ++blank == 3)
            {
                break;
            }
        }

        for (int y = lineTop; y <= lineBottom && found.left >= 0; ++y)
        {
            for (int x = found.left; x <= found.right; ++x)
            {
                if (ink (x, y))
                {
                    found.top = found.top < 0 ? y : found.top;
                    found.bottom = y;
                }
            }
        }

        return found;
    }
};
} // namespace

TEST_F (WindowFileDialog, ARefusalShowsItsWholeReasonInOneFontAndShortensALongPathInItsMiddle)
{
    // A folder deep down, with spaces in the names of its folders.
    const auto folder = folderOf (kinds[0]);
    juce::String deep;
    auto deepFolder = folder;

    for (const auto* part : { "A folder of run logs", "runs", "r01", "home", "another folder with a long name", "deeper still",
                              "Pads and Keys of the year", "and one more level", "Strings", "Brass and Bells", "archive 2024",
                              "archive 2025", "sounds from the studio sessions", "nearly there", "the folder the file is not in" })
    {
        deep << (deep.isEmpty() ? "" : "/") << part;
        deepFolder = fileNamedIn (deepFolder, part);
    }

    ASSERT_TRUE (deepFolder.createDirectory().wasOk());

    auto* dialog = openDialog (kinds[0], false);
    ASSERT_NE (dialog, nullptr);

    const juce::String start ("There is no file or folder ");
    const auto ellipsis = juce::String (juce::CharPointer_UTF8 ("\xe2\x80\xa6"));

    const auto expectBrokenOnlyAfterSpacesOrSeparators = [] (const juce::StringArray& lines)
    {
        for (int i = 0; i + 1 < lines.size(); ++i)
            EXPECT_TRUE (lines[i].endsWithChar (' ') || lines[i].endsWithChar ('/')) << "breaks after \"" << lines[i] << "\"";
    };

    // A name typed that ends with a full stop: the sentence ends with it, once.
    const auto refuse = [&] (const juce::String& typed, const juce::File& nothing)
    {
        typeInto (dialog->getFileBox(), typed);
        pressKeyInWindow (*dialog, juce::KeyPress::returnKey);
        EXPECT_EQ (dialog->getRefusal(), start + nothing.getFullPathName()) << "one full stop";
        EXPECT_FALSE (noDialogOpen());
        return FirstWordInk::of (dialog->getRefusalLine().createComponentSnapshot (dialog->getRefusalLine().getLocalBounds()));
    };

    for (const auto width : { 1200, 600, 420 })
    {
        SCOPED_TRACE ("a dialog " + juce::String (width) + " wide");
        dialog->setSize (width, 500);
        pumpFor (50);

        // Short: on one line where the dialog is wide.
        const auto shortLine = refuse ("Nope.", fileNamedIn (folder, "Nope."));

        if (width == 1200)
        {
            EXPECT_EQ (dialog->getRefusalLines(), juce::StringArray (dialog->getRefusal()));
            EXPECT_EQ (shortLine.lines, 1);
        }

        const auto path = fileNamedIn (deepFolder, "Nope.").getFullPathName();
        const auto longLine = refuse (deep + "/Nope.", fileNamedIn (deepFolder, "Nope."));
        writeSnapshot (*dialog, "open-dialog-long-refusal-" + juce::String (width) + ".png");

        // Two lines, in one font: the first word drawn alike on the line alone and on the first
        // of two.
        const auto lines = dialog->getRefusalLines();
        EXPECT_EQ (lines.size(), 2);
        EXPECT_EQ (longLine.lines, lines.size()) << "lines drawn";
        EXPECT_TRUE (longLine == shortLine) << "\"There\" is " << longLine.right - longLine.left << " by " << longLine.bottom - longLine.top
                                           << " pixels on two lines, " << shortLine.right - shortLine.left << " by "
                                           << shortLine.bottom - shortLine.top << " on one";

        expectBrokenOnlyAfterSpacesOrSeparators (lines);

        // The whole reason, the path shortened in its middle: its beginning and its end as they
        // are, the folders between them left out.
        const auto shown = lines.joinIntoString ({});
        ASSERT_TRUE (shown.startsWith (start)) << shown;
        const auto shownPath = shown.substring (start.length());
        const auto head = shownPath.upToFirstOccurrenceOf (ellipsis, false, false);
        const auto tail = shownPath.fromFirstOccurrenceOf (ellipsis, false, false);
        EXPECT_TRUE (shownPath.contains (ellipsis) && ! tail.contains (ellipsis)) << shownPath;
        EXPECT_TRUE (head.startsWith ("/") && path.startsWith (head)) << shownPath;
        EXPECT_TRUE (tail.endsWith ("/the folder the file is not in/Nope.") && path.endsWith (tail)) << shownPath;
        EXPECT_FALSE (shown.endsWith ("..")) << shown;
    }

    // Narrower than the words of the reason in two lines: they take the lines they need, whole.
    dialog->setSize (300, 500);
    pumpFor (50);
    const auto narrow = refuse (deep + "/Nope.", fileNamedIn (deepFolder, "Nope."));
    writeSnapshot (*dialog, "open-dialog-long-refusal-300.png");
    const auto lines = dialog->getRefusalLines();
    EXPECT_EQ (narrow.lines, lines.size()) << "lines drawn";
    EXPECT_TRUE (lines.joinIntoString ({}).startsWith (start) && lines.joinIntoString ({}).endsWith ("/Nope.")) << lines.joinIntoString ("|");

    expectBrokenOnlyAfterSpacesOrSeparators (lines);

    clickInWindow (dialog->getCancelButton());
    awaitDialogClosed();
}

namespace
{
/** What the user does in a dialog, or what a case looks at on the way. */
enum class Act
{
    click,        // a click on the listed entry of that name
    doubleClick,  // a double click on it
    type,         // the text typed into the file box
    typeFolder,   // the text typed into the folder box, then Return
    press,        // the Save or Open button, which must take what the file box holds
    enter,        // Return, to the file box or the list, whichever has the keys
    keyDown,      // the down arrow key, to the list
    escape,       // Escape in the file box
    appear,       // a document of that name appears in the folder shown (a copy of Plain), and
                  // the program goes behind another one and comes back, which reads the folder
                  // again: the list re-sorted
    expectBox,    // the file box holds the text (Save or Open usable when it holds one)
    expectGrey,   // Save or Open is grey: what the file box holds leads to nothing to take
    expectRow,    // the list's selected row is the entry of that name
    expectFolder, // the dialog shows the folder of that name in the kind's folder ("" the kind's folder)
    expectSaid,   // the dialog says this about the text it did not take ("<folder>" the kind's folder), and stays open
    snapshot      // the dialog as it looks, written to a PNG of that name
};

struct Step
{
    Act act;
    const char* text = "";
};

struct DialogCase
{
    const char* what;
    std::vector<size_t> kindsTried; // of kinds: 0 Program, 1 Mix, 2 Bank
    bool save;                      // the kind's save button, else its load button
    std::vector<Step> steps;
    const char* result;             // under the kind's folder: the one file saved or loaded; "" none
    bool replaceAsked = false;      // the save asks to replace the file first
    const char* refusal = nullptr;  // a load refused: the sentence of its MONITOR line ("<kind>" the kind)
    const char* refused = nullptr;  // and the file it names, in the kind's folder
};

/** The MONITOR line of a load refused, in the form of the kind's load. */
juce::String refusalLine (const Kind& kind, const juce::String& sentence, const juce::File& file)
{
    const juce::String name (kind.kind);

    // The Mix load's own checks of what it read.
    if (name == "Mix" && ! sentence.startsWith ("The selected file cannot be read"))
        return "Could not load Mix file: " + sentence + ". " + file.getFullPathName() + "\n";

    return "Could not load " + name + " file. " + sentence + ": " + file.getFullPathName() + "\n";
}

class WindowFileDialogCases : public WindowFileDialog
{
protected:
    /** The case for the kind: its dialog opened, its steps taken, and what was saved or
        loaded. "<ext>" in a text is the kind's extension. */
    void run (const DialogCase& c, const Kind& kind)
    {
        const auto withExtension = [&kind] (const char* text) { return juce::String (text).replace ("<ext>", kind.extension); };
        stepToBankOf (kind, true);
        takeStatusLog (surface());
        auto* dialog = openDialog (kind, c.save);
        ASSERT_NE (dialog, nullptr);

        for (const auto& step : c.steps)
        {
            const auto text = withExtension (step.text);
            SCOPED_TRACE (text);
            takeStep (*dialog, kind, step.act, text);

            // The cases after this one start afresh.
            if (HasFatalFailure())
            {
                closeDialogLeftOpen();
                pumpFor (50);
                stepToBankOf (kind, false);
                return;
            }
        }

        awaitDialogClosed();

        if (c.replaceAsked)
        {
            EXPECT_EQ (alertTitle (surface()), "Save " + juce::String (kind.kind));
            EXPECT_EQ (alertMessage (surface()), "A file named " + withExtension (c.result).fromLastOccurrenceOf ("/", false, false)
                                                     + " already exists. Do you want to replace it?");

            if (alertTitle (surface()).isNotEmpty())
                clickAlertButton (surface(), 1); // REPLACE
        }

        const auto log = takeStatusLog (surface());
        const auto result = withExtension (c.result);

        if (c.refusal != nullptr)
        {
            const auto sentence = withExtension (c.refusal).replace ("<kind>", kind.kind).replace ("<folder>", folderOf (kind).getFullPathName());
            EXPECT_EQ (log, refusalLine (kind, sentence, fileNamedIn (folderOf (kind), withExtension (c.refused))));
        }

        if (result.isEmpty())
        {
            EXPECT_FALSE (log.contains ("Saved ") || log.contains ("Loaded ")) << log;
        }
        else
        {
            auto file = folderOf (kind);

            for (const auto& part : juce::StringArray::fromTokens (result, "/", {}))
                file = fileNamedIn (file, part);

            EXPECT_TRUE (file.existsAsFile()) << file.getFullPathName();

            // That file and nothing else.
            const auto done = juce::String (c.save ? "Saved " : "Loaded ") + kind.kind + " file";
            EXPECT_TRUE (log.contains (done) && log.contains (": " + file.getFullPathName() + (c.save ? "\n" : ""))) << log;
            EXPECT_EQ (log.indexOf (done), log.lastIndexOf (done)) << log;
            EXPECT_FALSE (log.contains ("Plain")) << log;
        }

        stepToBankOf (kind, false);
    }

    void takeStep (FileDialog& dialog, const Kind& kind, Act act, const juce::String& text)
    {
        switch (act)
        {
            case Act::click:
            case Act::doubleClick:
            {
                const auto row = listedRow (dialog, text);
                ASSERT_GE (row, 0) << "not listed";
                clickRow (dialog, row, act == Act::click ? 1 : 2);
                break;
            }
            case Act::type:
                typeInto (dialog.getFileBox(), text);
                ASSERT_EQ (dialog.getFileBox().getText(), text);
                break;
            case Act::typeFolder:
                typeInto (dialog.getFolderBox(), text);
                pressKeyInWindow (dialog, juce::KeyPress::returnKey);
                break;
            case Act::press:
                ASSERT_TRUE (dialog.getActionButton().isEnabled()) << dialog.getActionButton().getButtonText() << " is grey";
                clickInWindow (dialog.getActionButton());
                break;
            case Act::enter:
                pressKeyInWindow (dialog, juce::KeyPress::returnKey);
                break;
            case Act::keyDown:
                ASSERT_TRUE (dialog.getList().hasKeyboardFocus (true));
                pressKeyInWindow (dialog, juce::KeyPress::downKey);
                break;
            case Act::escape:
                ASSERT_TRUE (dialog.getFileBox().hasKeyboardFocus (false));
                pressKeyInWindow (dialog.getFileBox(), juce::KeyPress::escapeKey);
                break;
            case Act::appear:
            {
                const auto folder = folderOf (kind);
                ASSERT_TRUE (fileNamedIn (folder, "Plain" + juce::String (kind.extension)).copyFileTo (fileNamedIn (folder, text)));
                leaveAndComeBack (dialog, 50);
                ASSERT_GE (listedRow (dialog, text), 0) << "not listed";
                pumpFor (50); // the list told of the change, the rows shown anew
                break;
            }
            case Act::expectBox:
                EXPECT_EQ (dialog.getFileBox().getText(), text);
                EXPECT_EQ (dialog.getActionButton().isEnabled(), text.isNotEmpty());
                break;
            case Act::expectGrey:
                EXPECT_FALSE (dialog.getActionButton().isEnabled()) << dialog.getActionButton().getButtonText() << " is usable";
                break;
            case Act::expectRow:
                // Once the folder shown has been read.
                pumpUntil ([&] { return dialog.getList().getNumSelectedRows() == 1 && dialog.getListedName (dialog.getList().getSelectedRow()) == text; },
                           3000);
                ASSERT_EQ (dialog.getList().getNumSelectedRows(), 1);
                EXPECT_EQ (dialog.getListedName (dialog.getList().getSelectedRow()), text);
                break;
            case Act::expectSaid:
                EXPECT_EQ (dialog.getRefusal(), juce::String (text).replace ("<folder>", folderOf (kind).getFullPathName()));
                EXPECT_TRUE (dialog.isShowing()) << "the dialog stays open";
                break;
            case Act::expectFolder:
                EXPECT_EQ (dialog.getBrowser().getRoot().getFullPathName(),
                           (text.isEmpty() ? folderOf (kind) : fileNamedIn (folderOf (kind), text)).getFullPathName());
                break;
            case Act::snapshot:
                writeSnapshot (dialog, text + "-" + kind.kind + ".png");
                break;
        }
    }
};
} // namespace

TEST_F (WindowFileDialogCases, AListedOrTypedNameIsTheEntryOfThatNameInTheFolderShown)
{
    // In order: the ".Dark" saved is the one loaded back.
    const DialogCase cases[] {
        { "a click on a listed file", { 0, 1, 2 }, false,
          { { Act::click, "~Dark<ext>" }, { Act::expectBox, "~Dark<ext>" }, { Act::snapshot, "open-dialog-picked" }, { Act::press } },
          "~Dark<ext>" },
        { "a double click after another file was picked", { 0, 1, 2 }, false,
          { { Act::click, "Plain<ext>" }, { Act::expectBox, "Plain<ext>" }, { Act::doubleClick, "~Dark<ext>" } }, "~Dark<ext>" },
        { "a listed name typed bare", { 0, 1, 2 }, false,
          { { Act::type, "~Dark<ext>" }, { Act::press } }, "~Dark<ext>" },
        // A name typed without its extension opens the document of that name with it; one there
        // as typed wins ("~Twice" is there both ways). Return and Open take it alike, and so does
        // the folder box, moved to a folder where the name names a document.
        { "a name typed without its extension, Return", { 0, 1, 2 }, false,
          { { Act::type, "~Dark" }, { Act::expectRow, "~Dark<ext>" }, { Act::snapshot, "open-dialog-typed-without-extension" }, { Act::enter } },
          "~Dark<ext>" },
        { "a name typed without its extension, Open", { 0, 1, 2 }, false,
          { { Act::type, "~Dark" }, { Act::expectBox, "~Dark" }, { Act::press } }, "~Dark<ext>" },
        { "a name typed with its extension, Return", { 0, 1, 2 }, false,
          { { Act::type, "~Dark<ext>" }, { Act::enter } }, "~Dark<ext>" },
        { "a name there with and without its extension, Return", { 0, 1, 2 }, false,
          { { Act::type, "~Twice" }, { Act::enter } }, "~Twice" },
        { "a name there with and without its extension, Open", { 0, 1, 2 }, false,
          { { Act::type, "~Twice" }, { Act::press } }, "~Twice" },
        { "a name typed without its extension, the folder box", { 0, 1, 2 }, false,
          { { Act::type, "~Deep" }, { Act::expectGrey }, { Act::typeFolder, "~Sub" }, { Act::expectFolder, "~Sub" },
            { Act::expectBox, "~Deep" }, { Act::expectRow, "~Deep<ext>" }, { Act::press } },
          "~Sub/~Deep<ext>" },
        { "a name typed with its extension, the folder box", { 0, 1, 2 }, false,
          { { Act::type, "~Deep<ext>" }, { Act::expectGrey }, { Act::typeFolder, "~Sub" }, { Act::expectBox, "~Deep<ext>" },
            { Act::press } },
          "~Sub/~Deep<ext>" },
        { "a name there with and without its extension, the folder box", { 0, 1, 2 }, false,
          { { Act::type, "~Deeper" }, { Act::expectGrey }, { Act::typeFolder, "~Sub" }, { Act::expectBox, "~Deeper" },
            { Act::press } },
          "~Sub/~Deeper" },
        { "a click on a listed file to save over", { 0 }, true,
          { { Act::click, "~Dark<ext>" }, { Act::expectBox, "~Dark<ext>" }, { Act::press } }, "~Dark<ext>", true },
        { "a double click on a listed file to save over", { 0 }, true,
          { { Act::doubleClick, "~Dark<ext>" } }, "~Dark<ext>", true },
        { "a double click on a listed folder", { 0 }, true,
          { { Act::snapshot, "save-dialog-listing" }, { Act::doubleClick, "~Sub" }, { Act::expectFolder, "~Sub" }, { Act::expectBox, "" },
            { Act::type, "In Sub" }, { Act::press } },
          "~Sub/In Sub<ext>" },
        { "a name that starts with a dot", { 0, 2 }, true,
          { { Act::type, ".Dark" }, { Act::press } }, ".Dark<ext>" },
        { "a listed name that starts with a dot", { 0, 2 }, false,
          { { Act::click, ".Dark<ext>" }, { Act::press } }, ".Dark<ext>" },
        { "folder texts without a root", { 0 }, true,
          { { Act::typeFolder, "Programs" }, { Act::expectFolder, "" }, { Act::typeFolder, "../Mixes" }, { Act::expectFolder, "" },
            { Act::typeFolder, "~Sub" }, { Act::expectFolder, "~Sub" }, { Act::type, "Relative" }, { Act::press } },
          "~Sub/Relative<ext>" },
        { "Escape in the file box", { 0, 2 }, false,
          { { Act::type, "~Dark<ext>" }, { Act::escape } }, "" },
        { "Escape in the file box", { 0 }, true,
          { { Act::type, "Never" }, { Act::escape } }, "" },
        // A path typed into the save dialog's file box leads into the folder shown, never into
        // the working folder ("~Sub" there too) or a home folder; Return and Save take it alike.
        { "a path typed, Return", { 0 }, true,
          { { Act::type, "~Sub/Pad" }, { Act::enter } }, "~Sub/Pad<ext>" },
        { "a path typed, Save", { 0 }, true,
          { { Act::type, "~Sub/Pad" }, { Act::press } }, "~Sub/Pad<ext>", true },
        { "a path to a folder typed, Return", { 0 }, true,
          { { Act::type, "~Sub/" }, { Act::enter }, { Act::expectFolder, "~Sub" }, { Act::expectBox, "" }, { Act::escape } }, "" },
        { "paths the save dialog refuses, Return and Save", { 0 }, true,
          { { Act::type, "~root/Pad" }, { Act::enter }, { Act::expectFolder, "" }, { Act::expectBox, "~root/Pad" },
            { Act::expectSaid, "There is no folder <folder>/~root." },
            { Act::type, "../Mixes/Pad" }, { Act::enter }, { Act::expectFolder, "" }, { Act::expectBox, "../Mixes/Pad" },
            { Act::expectSaid, "A path typed here leads into the folders inside this one, so it holds no \".\" or \"..\"" },
            { Act::snapshot, "save-dialog-refused-dots" }, { Act::type, "~Sub/Nope/Pad" }, { Act::press }, { Act::expectFolder, "" },
            { Act::expectSaid, "There is no folder <folder>/~Sub/Nope." }, { Act::snapshot, "save-dialog-refused" },
            { Act::type, "~Sub/.." }, { Act::enter }, { Act::expectSaid, "\"..\" is not a file name." },
            { Act::type, "~Sub/Pad2" }, { Act::expectSaid, "" }, { Act::escape } },
          "" },
        { "a name the open dialog cannot find, Return", { 0, 1 }, false,
          { { Act::type, "Nope<ext>" }, { Act::enter }, { Act::expectSaid, "There is no file or folder <folder>/Nope<ext>." },
            { Act::type, "~Sub/Nope<ext>" }, { Act::enter }, { Act::expectSaid, "There is no file or folder <folder>/~Sub/Nope<ext>." },
            { Act::escape } },
          "" },
        { "a folder typed into the folder box that is not there", { 0 }, true,
          { { Act::typeFolder, "~Nope" }, { Act::expectFolder, "" }, { Act::expectSaid, "There is no folder <folder>/~Nope." },
            { Act::type, "Never" }, { Act::escape } },
          "" },
        // The list re-sorts as the folder is read, an entry appearing before the one picked:
        // what is loaded is the entry picked, the one the file box names.
        { "Return in the list after the list re-sorted", { 0, 1, 2 }, false,
          { { Act::click, "~Dark<ext>" }, { Act::appear, "!Early Return<ext>" }, { Act::expectRow, "~Dark<ext>" },
            { Act::snapshot, "open-dialog-re-sorted" }, { Act::enter } },
          "~Dark<ext>" },
        { "a double click after the list re-sorted", { 0, 1, 2 }, false,
          { { Act::click, "~Dark<ext>" }, { Act::appear, "!Early Double<ext>" }, { Act::doubleClick, "~Dark<ext>" } }, "~Dark<ext>" },
        { "Open after the list re-sorted", { 0, 1, 2 }, false,
          { { Act::click, "~Dark<ext>" }, { Act::appear, "!Early Open<ext>" }, { Act::expectBox, "~Dark<ext>" }, { Act::press } },
          "~Dark<ext>" },
        { "the keys moving on after the list re-sorted", { 0, 2 }, false,
          { { Act::click, ".Dark<ext>" }, { Act::appear, "!Early Keys<ext>" }, { Act::keyDown }, { Act::expectBox, "~Dark<ext>" },
            { Act::expectRow, "~Dark<ext>" }, { Act::enter } },
          "~Dark<ext>" },
        { "a save over a file picked after the list re-sorted", { 0 }, true,
          { { Act::click, "~Dark<ext>" }, { Act::appear, "!Early Save<ext>" }, { Act::enter } }, "~Dark<ext>", true },
    };

    // The working folder holds a "~Sub" too: a path read from there would write into it.
    const ScopedWorkingFolder working (appData.getHome().getChildFile ("Working"));
    const auto workingSub = fileNamedIn (working.folder, "~Sub");
    ASSERT_TRUE (workingSub.createDirectory().wasOk());

    // Two documents of each kind, saved as the user saves them, and a folder beside them.
    for (const auto& kind : kinds)
    {
        stepToBankOf (kind, true);
        saveAs (kind, "~Dark");
        saveAs (kind, "Plain");
        stepToBankOf (kind, false);
        ASSERT_TRUE (fileNamedIn (folderOf (kind), "~Dark" + juce::String (kind.extension)).existsAsFile());
    }

    // A folder beside them; documents there both with and without their extension ("~Twice",
    // and "~Deeper" in the folder), and one there only with it ("~Deep" in the folder).
    for (const auto& kind : kinds)
    {
        const auto folder = folderOf (kind);
        const juce::String extension (kind.extension);
        const auto plain = fileNamedIn (folder, "Plain" + extension);
        const auto sub = fileNamedIn (folder, "~Sub");
        ASSERT_TRUE (sub.createDirectory().wasOk());

        for (const auto& copy : { fileNamedIn (folder, "~Twice"), fileNamedIn (folder, "~Twice" + extension), fileNamedIn (sub, "~Deep" + extension),
                                  fileNamedIn (sub, "~Deeper"), fileNamedIn (sub, "~Deeper" + extension) })
            ASSERT_TRUE (plain.copyFileTo (copy)) << copy.getFullPathName();
    }

    for (const auto& c : cases)
    {
        for (const auto index : c.kindsTried)
        {
            SCOPED_TRACE (juce::String (c.what) + ", " + (c.save ? "save " : "load ") + kinds[index].kind);
            run (c, kinds[index]);
        }
    }

    EXPECT_EQ (workingSub.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0) << "nothing in the working folder's ~Sub";
}

TEST_F (WindowFileDialogCases, ALinkThatLeadsNowhereOrAFileThatIsNoDocumentSaysWhy)
{
    const DialogCase cases[] {
        { "a link that leads nowhere, Open", { 0, 1, 2 }, false,
          { { Act::click, "Gone Link<ext>" }, { Act::expectBox, "Gone Link<ext>" }, { Act::press } }, "", false,
          "The selected file cannot be read (No such file or directory; it is a link to <folder>/Gone<ext>)", "Gone Link<ext>" },
        { "a link that leads nowhere, a double click", { 0, 1, 2 }, false,
          { { Act::doubleClick, "Gone Link<ext>" } }, "", false,
          "The selected file cannot be read (No such file or directory; it is a link to <folder>/Gone<ext>)", "Gone Link<ext>" },
        { "a link that leads nowhere, its name typed", { 0 }, false,
          { { Act::type, "Gone Link<ext>" }, { Act::enter } }, "", false,
          "The selected file cannot be read (No such file or directory; it is a link to <folder>/Gone<ext>)", "Gone Link<ext>" },
        { "a file read that is no document", { 0, 1, 2 }, false,
          { { Act::click, "Words<ext>" }, { Act::press } }, "", false,
          "The selected file is not an Orvane <kind> document", "Words<ext>" },
    };

    for (const auto& kind : kinds)
    {
        const auto folder = folderOf (kind);
        ASSERT_TRUE (folder.createDirectory().wasOk());
        const juce::String extension (kind.extension);
        ASSERT_TRUE (fileNamedIn (folder, "Gone" + extension).createSymbolicLink (fileNamedIn (folder, "Gone Link" + extension), true));
        ASSERT_TRUE (fileNamedIn (folder, "Words" + extension).replaceWithText ("Not a document at all."));
    }

    for (const auto& c : cases)
    {
        for (const auto index : c.kindsTried)
        {
            SCOPED_TRACE (juce::String (c.what) + ", load " + kinds[index].kind);
            run (c, kinds[index]);
        }
    }
}

TEST_F (WindowFileDialogCases, ADocumentWithoutReadPermissionSaysItCannotBeRead)
{
    std::vector<std::unique_ptr<ScopedUnreadableFile>> locked;

    for (const auto& kind : kinds)
    {
        stepToBankOf (kind, true);
        saveAs (kind, "Locked");
        stepToBankOf (kind, false);
        locked.push_back (std::make_unique<ScopedUnreadableFile> (fileNamedIn (folderOf (kind), "Locked" + juce::String (kind.extension))));

        if (! locked.back()->isEffective())
            GTEST_SKIP() << "this process reads a file without read permission";
    }

    const DialogCase cases[] {
        { "a document without read permission", { 0, 1, 2 }, false,
          { { Act::click, "Locked<ext>" }, { Act::expectBox, "Locked<ext>" }, { Act::press } }, "", false,
          "The selected file cannot be read (Permission denied)", "Locked<ext>" },
    };

    for (const auto& c : cases)
    {
        for (const auto index : c.kindsTried)
        {
            SCOPED_TRACE (juce::String (c.what) + ", load " + kinds[index].kind);
            run (c, kinds[index]);
        }
    }
}
