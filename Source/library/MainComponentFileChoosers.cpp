// File dialogs of the librarian and the bank-kind check of its save commands.
#include "editor/MainComponent.h"

#include "library/LibraryNames.h"

namespace
{
// The save, open and folder dialogs here all carry the document slot; chooseStorageFolder builds
// its own request with the storageFolder slot.
FileChooserRequest documentRequest (FileChooserRequest::Mode mode, const juce::String& title, const juce::File& start,
                                    const juce::String& pattern)
{
    FileChooserRequest request;
    request.mode = mode;
    request.slot = FileChooserRequest::Slot::document;
    request.title = title;
    request.start = start;
    request.pattern = pattern;
    return request;
}
} // namespace

// A mismatch is only logged, so the caller has to stop on false. With a Program bank selected and
// needsMixBank true, the log asks for a Mix bank.
bool MainComponent::checkCurrentBankKind (bool needsMixBank, const juce::String& actionName)
{
    if (isMixBank (selectedBank) == needsMixBank)
        return true;

    const juce::String kind (needsMixBank ? "Mix" : "Program");
    appendMonitorLog (actionName + " uses " + kind + " slots. Select a " + kind + " bank first.\n");
    return false;
}

// onChosen runs only once the typed name has been accepted, the extension settled and, for an
// existing file, the replacement confirmed.
void MainComponent::launchSaveFileChooser (const juce::String& title, const juce::File& startFile, const juce::String& pattern,
                                           const juce::String& extension, std::function<void (const juce::File&)> onChosen)
{
    // The folders are made first, so that a start folder inside the library tree is there when the
    // dialog opens.
    ensureLibraryFolders();

    fileChooserLauncher->launch (documentRequest (FileChooserRequest::Mode::saveFile, title, startFile, pattern),
                                 [safeThis = juce::Component::SafePointer<MainComponent> (this),
                                  onChosen = std::move (onChosen), extension, title] (const FileChooserAnswer& answer)
    {
        // The answer can arrive after the component is gone, and the SafePointer is null then. The
        // null test has to stay on the left, because the second call goes through the pointer.
        if (safeThis == nullptr || safeThis->refuseUnusableTypedName (title, answer))
            return;

        const auto chosen = ensureFileExtension (answer, extension);

        // An empty File stands for no choice and ends the save without a message.
        if (chosen == juce::File() || onChosen == nullptr)
            return;

        // The extension may have turned the chosen name into one that exists, which the
        // dialog could not warn about.
        if (! chosen.existsAsFile())
        {
            onChosen (chosen);
            return;
        }

        // This answer also comes later, so the pointer is tested again inside. Only REPLACE (1)
        // writes; CANCEL (0) or another value leaves the existing file alone.
        safeThis->showAlertOverlay (title, "A file named " + chosen.getFileName() + " already exists. Do you want to replace it?",
                                    { { "REPLACE", 1 }, { "CANCEL", 0 } }, [safeThis, onChosen, chosen] (int choice)
        {
            if (safeThis != nullptr && choice == 1)
                onChosen (chosen);
        });
    });
}

// True means the answer was refused and logged, and the caller must stop.
bool MainComponent::refuseUnusableTypedName (const juce::String& title, const FileChooserAnswer& answer)
{
    if (! answer.isUnusableTypedName())
        return false;

    appendMonitorLog (title + ": nothing was saved. \"" + answer.typedName + "\" is not a file name in "
                      + answer.folder.getFullPathName() + "; a file name holds no \"/\" and is not \".\" or \"..\".\n");
    return true;
}

// The chosen file is passed on as it is: reading needs neither an extension added nor a
// replacement confirmed. An empty File ends without a call.
void MainComponent::launchOpenFileChooser (const juce::String& title, const juce::File& start, const juce::String& pattern,
                                           std::function<void (const juce::File&)> onChosen)
{
    ensureLibraryFolders();

    fileChooserLauncher->launch (documentRequest (FileChooserRequest::Mode::openFile, title, start, pattern),
                                 [safeThis = juce::Component::SafePointer<MainComponent> (this),
                                  onChosen = std::move (onChosen)] (const juce::File& chosen)
    {
        if (safeThis != nullptr && chosen != juce::File() && onChosen != nullptr)
            onChosen (chosen);
    });
}

// The pattern stays empty because folders are picked, not files.
void MainComponent::launchFolderChooser (const juce::String& title, const juce::File& startFolder,
                                         std::function<void (const juce::File&)> onChosen)
{
    ensureLibraryFolders();

    fileChooserLauncher->launch (documentRequest (FileChooserRequest::Mode::chooseFolder, title, startFolder, {}),
                                 [safeThis = juce::Component::SafePointer<MainComponent> (this),
                                  onChosen = std::move (onChosen)] (const juce::File& chosen)
    {
        if (safeThis != nullptr && chosen != juce::File() && onChosen != nullptr)
            onChosen (chosen);
    });
}
