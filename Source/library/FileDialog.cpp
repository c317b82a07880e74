#include "library/FileDialog.h"

#include "library/FileChooserLauncher.h"
#include "library/SafeFileWriter.h"

#include <optional>

namespace
{
/** Whether something lies at the file for the open dialog to hand over: a file, a folder, or
    a link even where it leads nowhere, which the load then reports it cannot read. */
bool isThereToOpen (const juce::File& file)
{
    return file.exists() || file.isSymbolicLink();
}

int browserFlags (FileDialog::Mode mode) noexcept
{
    return (mode == FileDialog::Mode::save ? juce::FileBrowserComponent::saveMode : juce::FileBrowserComponent::openMode)
         | juce::FileBrowserComponent::canSelectFiles;
}

/** The first child of the type among the component's own children. */
template <typename ChildType>
ChildType* childOfType (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
        if (auto* typed = dynamic_cast<ChildType*> (child))
            return typed;

    return nullptr;
}
} // namespace

/** The framework's browser with its list read by row: an entry of the list is the entry of its
    listed name in the folder shown, whatever the framework's getChildFile would make of that
    name. */
class FileDialog::Browser final : public juce::FileBrowserComponent
{
public:
    /** Showing the folder, with nothing selected: a start name given to the framework would be
        selected once the folder is read, over the entry the user has picked by then. */
    Browser (Mode mode, const juce::File& folder, const juce::FileFilter* filter)
        : juce::FileBrowserComponent (browserFlags (mode), folder, filter, nullptr)
    {
        // A name that starts with a dot is a name like any other here (".Dark.a6p").
        contents().setIgnoresHiddenFiles (false);
    }

    /** A click on an entry, or the keys moving to it in the list: its name. */
    std::function<void (const juce::String&)> onEntryPicked;
    /** A double click on an entry, or Return in the list. */
    std::function<void()> onEntryOpened;

    juce::DirectoryContentsList& contents() const { return getDisplayComponent()->directoryContentsList; }

    /** Selects the entry of that name, or nothing when none is listed, without moving the
        list. */
    void selectEntryNamed (const juce::String& name)
    {
        auto& list = getList();

        // The rows as the list holds them now, whichever listener of the list is told first.
        list.updateContent();

        juce::DirectoryContentsList::FileInfo info;

        for (int row = 0; name.isNotEmpty() && contents().getFileInfo (row, info); ++row)
        {
            if (info.filename == name)
            {
                if (list.getNumSelectedRows() != 1 || list.getSelectedRow() != row)
                    list.selectRow (row, true, true);

                return;
            }
        }

        if (list.getNumSelectedRows() > 0)
            list.deselectAllRows();
    }

    juce::ListBox& getList() const
    {
        auto* list = dynamic_cast<juce::ListBox*> (getDisplayComponent());
        jassert (list != nullptr); // the browser shows a list, not a tree
        return *list;
    }

    void selectionChanged() override
    {
        // Only the user's own moves through the list: a selection made for them (the file
        // box's entry found again in a list that changed, a folder left) leaves the file box as
        // the user has it.
        if (getList().hasKeyboardFocus (true))
            if (const auto name = nameAt (getList().getSelectedRow()))
                notify (onEntryPicked, *name);
    }

    void fileClicked (const juce::File& listed, const juce::MouseEvent&) override
    {
        if (const auto name = nameOf (listed))
            notify (onEntryPicked, *name);
    }

    void fileDoubleClicked (const juce::File&) override
    {
        // The entry in the row: the press that began the double click, or the click or keys
        // that selected the row for Return, has put its name in the file box already. The row
        // the list hands out here may hold another entry by now.
        if (onEntryOpened != nullptr)
            onEntryOpened();
    }

private:
    std::optional<juce::String> nameAt (int row) const
    {
        juce::DirectoryContentsList::FileInfo info;

        if (row < 0 || ! contents().getFileInfo (row, info))
            return std::nullopt;

        return info.filename;
    }

    /** The name of the entry the list handed out as this file: the one at the row clicked (the
        list selects it before it tells), else the first one handed out as the same file. */
    std::optional<juce::String> nameOf (const juce::File& listed) const
    {
        const auto selected = getList().getSelectedRow();

        if (selected >= 0 && contents().getFile (selected) == listed)
            return nameAt (selected);

        for (int row = 0; row < contents().getNumFiles(); ++row)
            if (contents().getFile (row) == listed)
                return nameAt (row);

        return std::nullopt;
    }

    static void notify (const std::function<void (const juce::String&)>& callback, const juce::String& name)
    {
        if (callback != nullptr)
            callback (name);
    }
};

class FileDialog::Content final : public juce::Component
{
public:
    Content (Mode mode, const juce::File& folder, const juce::String& pattern)
        : filter (pattern, {}, {}),
          browser (mode, folder, &filter),
          actionButton (browser.getActionVerb()),
          cancelButton ("Cancel")
    {
        addAndMakeVisible (browser);
        addAndMakeVisible (actionButton);
        addAndMakeVisible (cancelButton);

        // The browser's own file box and folder box: the one text editor and the one combo
        // box among its children.
        fileBox = childOfType<juce::TextEditor> (browser);
        folderBox = childOfType<juce::ComboBox> (browser);
        jassert (fileBox != nullptr && folderBox != nullptr);
    }

    void resized() override
    {
        constexpr int buttonHeight = 26;
        auto area = getLocalBounds().reduced (4);
        auto buttons = area.removeFromBottom (buttonHeight + 20).reduced (16, 10);
        browser.setBounds (area);

        actionButton.changeWidthToFitText (buttonHeight);
        actionButton.setBounds (buttons.removeFromRight (actionButton.getWidth() + 16));
        buttons.removeFromRight (16);
        cancelButton.changeWidthToFitText (buttonHeight);
        cancelButton.setBounds (buttons.removeFromRight (cancelButton.getWidth()));
    }

    juce::WildcardFileFilter filter;
    Browser browser;
    juce::TextButton actionButton, cancelButton;
    juce::TextEditor* fileBox = nullptr;
    juce::ComboBox* folderBox = nullptr;

    JUCE_DECLARE_NON_COPYABLE (Content)
};

FileDialog::FileDialog (Mode dialogMode, const juce::String& title, const juce::File& start, const juce::String& pattern,
                        Answer answerCallback)
    : juce::DialogWindow (title, juce::LookAndFeel::getDefaultLookAndFeel().findColour (juce::AlertWindow::backgroundColourId), true),
      mode (dialogMode),
      onAnswer (std::move (answerCallback))
{
    const auto startsInFolder = start.isDirectory();
    auto owned = std::make_unique<Content> (mode, startsInFolder ? start : start.getParentDirectory(), pattern);
    content = owned.get();
    setContentOwned (owned.release(), false);
    setResizable (true, true);
    setResizeLimits (300, 300, 1200, 1000);

    auto& browser = content->browser;
    browser.addListener (this);
    browser.contents().addChangeListener (this);
    browser.onEntryPicked = [this] (const juce::String& name)
    {
        getFileBox().setText (name, false);
        refreshActionButton();
    };
    browser.onEntryOpened = [this] { act(); };

    addMouseListener (&keysTracker, true);

    content->actionButton.onClick = [this] { act(); };
    content->cancelButton.onClick = [this] { closeButtonPressed(); };

    // Return in the file box takes what it holds as a name in the folder shown. In the save
    // dialog a text with a separator moves to the folder it names inside the one shown, with
    // the name after it in the box; the open dialog takes such a path whole (act).
    auto& box = getFileBox();

    if (! startsInFolder)
        box.setText (start.getFileName(), false);

    box.onReturnKey = [this]
    {
        const auto typed = getFileBox().getText();

        if (mode == Mode::save && holdsPathSeparator (typed))
            followTypedSavePath (typed);
        else
            act();
    };
    // The file box would keep Escape to itself; everywhere else in the dialog it cancels.
    box.onEscapeKey = [this] { closeButtonPressed(); };

    auto& folderBox = getFolderBox();
    takeRootedFolderText = folderBox.onChange;
    folderBox.onChange = [this] { takeFolderText(); };

    refreshActionButton();
}

FileDialog::~FileDialog()
{
    auto& browser = content->browser;
    removeMouseListener (&keysTracker);
    browser.removeListener (this);
    browser.contents().removeChangeListener (this);
    browser.onEntryPicked = nullptr;
    browser.onEntryOpened = nullptr;
    getFileBox().onReturnKey = nullptr;
    getFileBox().onEscapeKey = nullptr;
    getFolderBox().onChange = nullptr;

    if (isCurrentlyModal (false))
        exitModalState (0);
}

void FileDialog::show()
{
    auto width = 600, height = 500;

    if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
    {
        width = juce::jmin (width, display->userArea.getWidth() * 2 / 3);
        height = juce::jmin (height, display->userArea.getHeight() * 2 / 3);
    }

    centreAroundComponent (nullptr, width, height);
    setVisible (true);
    enterModalState (true, nullptr, false);
    getFileBox().grabKeyboardFocus();
}

juce::FileBrowserComponent& FileDialog::getBrowser() noexcept { return content->browser; }
juce::TextEditor& FileDialog::getFileBox() noexcept { return *content->fileBox; }
juce::ComboBox& FileDialog::getFolderBox() noexcept { return *content->folderBox; }
juce::ListBox& FileDialog::getList() noexcept { return content->browser.getList(); }
juce::Button& FileDialog::getActionButton() noexcept { return content->actionButton; }
juce::Button& FileDialog::getCancelButton() noexcept { return content->cancelButton; }

void FileDialog::focusGained (FocusChangeType)
{
    // The window itself taking the keys, as it does when the window system focuses it (also
    // late, after the user has clicked into the list): they go back to the box or list the user
    // gave them to, at first to the file box.
    if (keysHolder != nullptr && keysHolder->isShowing() && isParentOf (keysHolder))
        keysHolder->grabKeyboardFocus();
    else
        getFileBox().grabKeyboardFocus();
}

void FileDialog::KeysTracker::mouseDown (const juce::MouseEvent&)
{
    // After the press has given the keys to what was pressed, or to what holds it.
    if (auto* focused = juce::Component::getCurrentlyFocusedComponent(); focused != nullptr && owner.isParentOf (focused))
        owner.keysHolder = focused;
}

void FileDialog::closeButtonPressed()
{
    answer ({}, {});
}

void FileDialog::act()
{
    const auto typed = getFileBox().getText();

    if (typed.trim().isEmpty())
        return;

    const auto folder = getBrowser().getRoot();

    // A path typed into the open dialog, such as a whole one: a folder it leads to opens, a
    // file opens as its bare name in its own folder.
    if (mode == Mode::open && holdsPathSeparator (typed))
    {
        const auto along = fileAlongTypedPath (folder, typed);

        if (along.isDirectory())
            openFolder (along);
        else if (isThereToOpen (along))
            answer (along.getParentDirectory(), along.getFileName());

        return;
    }

    const auto named = FileChooserAnswer (folder, typed).file;

    // The name of a listed folder opens that folder, as a double click on it does.
    if (named.isDirectory())
    {
        openFolder (named);
        return;
    }

    if (mode == Mode::open && ! isThereToOpen (named))
        return;

    answer (folder, typed);
}

void FileDialog::followTypedSavePath (const juce::String& typed)
{
    const auto [folder, name] = savePathAlongTypedText (getBrowser().getRoot(), typed);

    // A path that leads out of the folder shown, or to no folder, is refused as the folder box
    // refuses one: the dialog stays where it is, with the text as typed.
    if (folder == juce::File() || ! folder.isDirectory())
        return;

    const auto named = name.isEmpty() ? folder : FileChooserAnswer (folder, name).file;

    if (named.isDirectory())
    {
        openFolder (named);
        return;
    }

    if (named == juce::File())
        return;

    getBrowser().setRoot (folder);
    getFileBox().setText (name, false);
    refreshActionButton();
}

void FileDialog::openFolder (const juce::File& folder)
{
    getBrowser().setRoot (folder);
    getFileBox().clear();
    refreshActionButton();
}

void FileDialog::takeFolderText()
{
    auto& box = getFolderBox();
    const auto text = box.getText().trim().unquoted();

    // A place picked from the box's list, or a path from a root: the framework's way.
    if (box.getSelectedId() != 0 || hasPathRoot (text))
    {
        if (takeRootedFolderText != nullptr)
            takeRootedFolderText();

        return;
    }

    // Any other text is a folder inside the one shown; one that is not there changes nothing.
    const auto shown = getBrowser().getRoot();

    if (const auto inside = folderInside (shown, text); inside.isDirectory())
    {
        getBrowser().setRoot (inside);
        refreshActionButton();
        return;
    }

    box.setText (shown.getFullPathName(), juce::dontSendNotification);
}

void FileDialog::answer (const juce::File& folder, const juce::String& name)
{
    if (onAnswer == nullptr)
        return;

    // Once: the dialog may stay on screen until its owner lets it go.
    const auto callback = std::move (onAnswer);
    onAnswer = nullptr;
    exitModalState (0);
    setVisible (false);
    callback (folder, name);
}

bool FileDialog::namesSomethingToOpen (const juce::String& typed) const
{
    const auto& folder = content->browser.getRoot();

    // A path as act follows it; a name as it stands.
    if (holdsPathSeparator (typed))
        return isThereToOpen (fileAlongTypedPath (folder, typed));

    return isThereToOpen (FileChooserAnswer (folder, typed).file);
}

void FileDialog::refreshActionButton()
{
    const auto typed = getFileBox().getText();
    getActionButton().setEnabled (typed.trim().isNotEmpty() && (mode == Mode::save || namesSomethingToOpen (typed)));
}

void FileDialog::selectionChanged()
{
    // The file box typed into.
    refreshActionButton();
}

void FileDialog::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // The list re-sorted or changed as the folder is read: the entry the file box names is
    // the one selected, wherever it stands now, and Open follows what is there.
    content->browser.selectEntryNamed (getFileBox().getText());
    refreshActionButton();
}
