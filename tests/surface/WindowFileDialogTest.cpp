// The file dialog the program shows where the system has no file dialog of its own (no dialog
// helper on the desktop), driven as a user drives it in real windows: the LIBRARIAN page's save
// and load buttons clicked, names typed into the dialog's file box and folder box, entries of its
// list clicked and double-clicked, its Save or Open button pressed. A name, typed or listed, is
// the entry of that name in the folder shown, whatever it starts with, also after the list has
// re-sorted; a name that would leave the folder saves nothing and says so in MONITOR, and a file
// that cannot be read says why. These need a display: they run under Xvfb (see
// tests/CMakeLists.txt) and are skipped elsewhere.
#include <gtest/gtest.h>

#include "library/LibraryFolders.h"
#include "library/SafeFileWriter.h"
#include "library/FileDialog.h"
#include "support/AlertProbe.h"
#include "support/EditorWindow.h"
#include "support/ScopedUnreadableFile.h"
#include "support/SnapshotFiles.h"
#include "support/StatusLogReading.h"

using namespace orvane::test;

namespace
{
constexpr int librarianPage = 3;

/** Presses and releases of the left button at the centre of a component, as the mouse makes
    them: the pointer moved there, then the button events through the peer of the window it lies
    in, hit-tested through its component tree. Two clicks come close enough in time to make a
    double click. */
void clickInWindow (juce::Component& component, int clicks = 1)
{
    auto* peer = component.getPeer();
    ASSERT_NE (peer, nullptr) << "not in a window: " << component.getName();
    const auto onScreen = component.localPointToGlobal (component.getLocalBounds().getCentre().toFloat());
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

    /** The row of the dialog's list that shows the entry of that name, once the folder is read
        and the row is on screen; nullptr when the list shows no such entry. */
    static juce::Component* listedEntry (FileDialog& dialog, const juce::String& name)
    {
        auto& list = dialog.getList();
        const auto& contents = dialog.getBrowser().getDisplayComponent()->directoryContentsList;
        int row = -1;

        pumpUntil ([&]
        {
            juce::DirectoryContentsList::FileInfo info;

            for (row = 0; ! contents.isStillLoading() && contents.getFileInfo (row, info); ++row)
            {
                if (info.filename == name)
                {
                    list.scrollToEnsureRowIsOnscreen (row);
                    return list.getComponentForRowNumber (row) != nullptr;
                }
            }

            return false;
        }, 3000);

        pumpFor (20);
        return list.getComponentForRowNumber (row);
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

        stepToBankOf (kind, true);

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
    appear,       // a document of that name appears in the folder shown (a copy of Plain) and
                  // the list is read again, re-sorted
    expectBox,    // the file box holds the text (Save or Open usable when it holds one)
    expectRow,    // the list's selected row is the entry of that name
    expectFolder, // the dialog shows the folder of that name in the kind's folder ("" the kind's folder)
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
            EXPECT_EQ (alertMessage (surface()), "A file named " + withExtension (c.result) + " already exists. Do you want to replace it?");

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
                auto* entry = listedEntry (dialog, text);
                ASSERT_NE (entry, nullptr) << "not listed";
                clickInWindow (*entry, act == Act::click ? 1 : 2);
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
                dialog.getBrowser().refresh();
                ASSERT_NE (listedEntry (dialog, text), nullptr) << "not listed";
                pumpFor (50); // the list told of the change, the rows shown anew
                break;
            }
            case Act::expectBox:
                EXPECT_EQ (dialog.getFileBox().getText(), text);
                EXPECT_EQ (dialog.getActionButton().isEnabled(), text.isNotEmpty());
                break;
            case Act::expectRow:
            {
                juce::DirectoryContentsList::FileInfo info;
                const auto& contents = dialog.getBrowser().getDisplayComponent()->directoryContentsList;
                ASSERT_EQ (dialog.getList().getNumSelectedRows(), 1);
                ASSERT_TRUE (contents.getFileInfo (dialog.getList().getSelectedRow(), info));
                EXPECT_EQ (info.filename, text);
                break;
            }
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
        // A path taken with Return in the save dialog's file box leads into the folder shown,
        // never into the working folder ("~Sub" there too) or a home folder.
        { "a path typed, Return", { 0 }, true,
          { { Act::type, "~Sub/Pad" }, { Act::enter }, { Act::expectFolder, "~Sub" }, { Act::expectBox, "Pad" }, { Act::press } },
          "~Sub/Pad<ext>" },
        { "paths that lead out of the folder shown, Return", { 0 }, true,
          { { Act::type, "~root/Pad" }, { Act::enter }, { Act::expectFolder, "" }, { Act::expectBox, "~root/Pad" },
            { Act::type, "../Mixes/Pad" }, { Act::enter }, { Act::expectFolder, "" }, { Act::expectBox, "../Mixes/Pad" },
            { Act::escape } },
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

    ASSERT_TRUE (fileNamedIn (folderOf (kinds[0]), "~Sub").createDirectory().wasOk());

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
