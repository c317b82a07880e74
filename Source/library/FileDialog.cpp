#include "library/FileDialog.h"

#include "library/FileChooserLauncher.h"
#include "library/SafeFileWriter.h"

#include <optional>

namespace
{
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
    struct Entry
    {
        juce::String name;
        bool isFolder = false;
    };

    Browser (Mode mode, const juce::File& start, const juce::FileFilter* filter)
        : juce::FileBrowserComponent (browserFlags (mode), start, filter, nullptr)
    {
        // A name that starts with a dot is a name like any other here (".Dark.a6p").
        contents().setIgnoresHiddenFiles (false);
    }

    /** A click on an entry, or the keys moving to it in the list. */
    std::function<void (const Entry&)> onEntryPicked;
    /** A double click on an entry. */
    std::function<void (const Entry&)> onEntryOpened;

    juce::ListBox& getList() const
    {
        auto* list = dynamic_cast<juce::ListBox*> (getDisplayComponent());
        jassert (list != nullptr); // the browser shows a list, not a tree
        return *list;
    }

    void selectionChanged() override
    {
        // Only the user's own moves through the list: the selection the browser makes itself
        // (the start name found once the folder is read, a folder left) leaves the file box as
        // the user has it.
        if (getList().hasKeyboardFocus (true))
            if (const auto entry = entryAt (getList().getSelectedRow()))
                notify (onEntryPicked, *entry);
    }

    void fileClicked (const juce::File& listed, const juce::MouseEvent&) override
    {
        if (const auto entry = entryOf (listed))
            notify (onEntryPicked, *entry);
    }

    void fileDoubleClicked (const juce::File& listed) override
    {
        if (const auto entry = entryOf (listed))
            notify (onEntryOpened, *entry);
    }

private:
    juce::DirectoryContentsList& contents() const { return getDisplayComponent()->directoryContentsList; }

    std::optional<Entry> entryAt (int row) const
    {
        juce::DirectoryContentsList::FileInfo info;

        if (row < 0 || ! contents().getFileInfo (row, info))
            return std::nullopt;

        return Entry { info.filename, info.isDirectory };
    }

    /** The entry the list handed out as this file: the one at the row clicked (the list
        selects it before it tells), else the first one handed out as the same file. */
    std::optional<Entry> entryOf (const juce::File& listed) const
    {
        const auto selected = getList().getSelectedRow();

        if (selected >= 0 && contents().getFile (selected) == listed)
            return entryAt (selected);

        for (int row = 0; row < contents().getNumFiles(); ++row)
            if (contents().getFile (row) == listed)
                return entryAt (row);

        return std::nullopt;
    }

    static void notify (const std::function<void (const Entry&)>& callback, const Entry& entry)
    {
        if (callback != nullptr)
            callback (entry);
    }
};

class FileDialog::Content final : public juce::Component
{
public:
    Content (Mode mode, const juce::File& start, const juce::String& pattern)
        : filter (pattern, {}, {}),
          browser (mode, start, &filter),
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
    auto owned = std::make_unique<Content> (mode, start, pattern);
    content = owned.get();
    setContentOwned (owned.release(), false);
    setResizable (true, true);
    setResizeLimits (300, 300, 1200, 1000);

    auto& browser = content->browser;
    browser.addListener (this);
    browser.onEntryPicked = [this] (const Browser::Entry& entry)
    {
        getFileBox().setText (entry.name, false);
        refreshActionButton();
    };
    browser.onEntryOpened = [this] (const Browser::Entry& entry)
    {
        const auto folder = getBrowser().getRoot();

        if (entry.isFolder)
            openFolder (fileNamedIn (folder, entry.name));
        else
            answer (folder, entry.name);
    };

    content->actionButton.onClick = [this] { act(); };
    content->cancelButton.onClick = [this] { closeButtonPressed(); };

    // Return in the file box takes what it holds as a name in the folder shown. In the save
    // dialog a text with a separator is still the framework's way of moving to another folder,
    // which the dialog then shows; the open dialog takes such a path whole (act).
    auto& box = getFileBox();
    moveAlongTypedPath = box.onReturnKey;
    box.onReturnKey = [this]
    {
        if (mode == Mode::save && holdsPathSeparator (getFileBox().getText()) && moveAlongTypedPath != nullptr)
            moveAlongTypedPath();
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
    browser.removeListener (this);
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
    getFileBox().grabKeyboardFocus();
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
        else if (along.existsAsFile())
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

    if (mode == Mode::open && ! named.existsAsFile())
        return;

    answer (folder, typed);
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
        return fileAlongTypedPath (folder, typed).exists();

    return FileChooserAnswer (folder, typed).file.exists();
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
