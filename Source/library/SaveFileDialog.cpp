#include "library/SaveFileDialog.h"

#include "library/FileChooserLauncher.h"

class SaveFileDialog::Content final : public juce::Component
{
public:
    Content (const juce::File& start, const juce::String& pattern)
        : filter (pattern, {}, {}),
          browser (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles, start, &filter, nullptr),
          saveButton (browser.getActionVerb()),
          cancelButton ("Cancel")
    {
        addAndMakeVisible (browser);
        addAndMakeVisible (saveButton);
        addAndMakeVisible (cancelButton);

        // The browser's own file box: the one text editor among its children (the folder list
        // above it is a combo box).
        for (auto* child : browser.getChildren())
            if (auto* editor = dynamic_cast<juce::TextEditor*> (child))
                fileBox = editor;

        jassert (fileBox != nullptr);
    }

    void resized() override
    {
        constexpr int buttonHeight = 26;
        auto area = getLocalBounds().reduced (4);
        auto buttons = area.removeFromBottom (buttonHeight + 20).reduced (16, 10);
        browser.setBounds (area);

        saveButton.changeWidthToFitText (buttonHeight);
        saveButton.setBounds (buttons.removeFromRight (saveButton.getWidth() + 16));
        buttons.removeFromRight (16);
        cancelButton.changeWidthToFitText (buttonHeight);
        cancelButton.setBounds (buttons.removeFromRight (cancelButton.getWidth()));
    }

    juce::WildcardFileFilter filter;
    juce::FileBrowserComponent browser;
    juce::TextButton saveButton, cancelButton;
    juce::TextEditor* fileBox = nullptr;

    JUCE_DECLARE_NON_COPYABLE (Content)
};

SaveFileDialog::SaveFileDialog (const juce::String& title, const juce::File& start, const juce::String& pattern, Answer answerCallback)
    : juce::DialogWindow (title, juce::LookAndFeel::getDefaultLookAndFeel().findColour (juce::AlertWindow::backgroundColourId), true),
      onAnswer (std::move (answerCallback))
{
    auto owned = std::make_unique<Content> (start, pattern);
    content = owned.get();
    setContentOwned (owned.release(), false);
    setResizable (true, true);
    setResizeLimits (300, 300, 1200, 1000);

    content->browser.addListener (this);
    content->saveButton.onClick = [this] { save(); };
    content->cancelButton.onClick = [this] { closeButtonPressed(); };

    // Return in the file box saves what it holds as a name in the folder shown. A text with a
    // separator is still the framework's way of moving to another folder, which the dialog
    // then shows.
    if (auto* box = content->fileBox)
    {
        box->onReturnKey = [this, moveToFolder = box->onReturnKey]
        {
            if (holdsPathSeparator (getFileBox().getText()) && moveToFolder != nullptr)
                moveToFolder();
            else
                save();
        };
    }

    refreshSaveButton();
}

SaveFileDialog::~SaveFileDialog()
{
    content->browser.removeListener (this);

    if (isCurrentlyModal (false))
        exitModalState (0);
}

void SaveFileDialog::show()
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

juce::FileBrowserComponent& SaveFileDialog::getBrowser() noexcept { return content->browser; }
juce::TextEditor& SaveFileDialog::getFileBox() noexcept { return *content->fileBox; }
juce::Button& SaveFileDialog::getSaveButton() noexcept { return content->saveButton; }
juce::Button& SaveFileDialog::getCancelButton() noexcept { return content->cancelButton; }

void SaveFileDialog::focusGained (FocusChangeType)
{
    getFileBox().grabKeyboardFocus();
}

void SaveFileDialog::closeButtonPressed()
{
    answer ({}, {});
}

void SaveFileDialog::save()
{
    const auto typed = getFileBox().getText();

    if (typed.trim().isEmpty())
        return;

    const auto folder = getBrowser().getRoot();

    // The name of a folder shown opens that folder, as a double click on it does.
    if (const auto named = FileChooserAnswer (folder, typed).file; named.isDirectory())
    {
        getBrowser().setRoot (named);
        getFileBox().clear();
        refreshSaveButton();
        return;
    }

    answer (folder, typed);
}

void SaveFileDialog::answer (const juce::File& folder, const juce::String& name)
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

void SaveFileDialog::refreshSaveButton()
{
    getSaveButton().setEnabled (getFileBox().getText().trim().isNotEmpty());
}

void SaveFileDialog::selectionChanged()
{
    refreshSaveButton();
}

void SaveFileDialog::fileDoubleClicked (const juce::File& file)
{
    // A file of the list: a whole path the browser itself listed.
    if (! file.isDirectory())
        answer (file.getParentDirectory(), file.getFileName());
}
