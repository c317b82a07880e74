/*
 * Runs one dialog per slot and passes its answer to the caller's callback. The launch method fills
 * the slot's entry in the held map with either the program's own dialog or the framework's
 * chooser, and the dialog's callback later goes through release, which empties that entry. Dialogs
 * answer after launch has returned, so their callbacks carry a copy of the slot and a weak
 * reference to the launcher, and they drop the answer when the launcher is gone.
 */
#include "library/JuceFileChooserLauncher.h"

namespace
{
int chooserFlags (FileChooserRequest::Mode mode) noexcept
{
    switch (mode)
    {
        case FileChooserRequest::Mode::saveFile:
            return juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles;
        case FileChooserRequest::Mode::openFile:
            return juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles;
        case FileChooserRequest::Mode::chooseFolder:
            return juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories;
    }

    // Reached only by a value that is none of the enumerators, which is then treated as opening a
    // file.
    return juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles;
}
} // namespace

JuceFileChooserLauncher::~JuceFileChooserLauncher()
{
    // Dialogs still open are closed without an answer.
    held.clear();
}

void JuceFileChooserLauncher::launch (const FileChooserRequest& request, ResultCallback onResult)
{
    auto& slotHeld = held[request.slot];
    // Destroys the dialog the slot held before, so a second launch on a slot replaces the first.
    // The entry itself stays in the map, empty, until a dialog is put in it.
    slotHeld = {};

    const auto slot = request.slot;
    const juce::WeakReference<JuceFileChooserLauncher> weakThis (this);

    // The framework's own dialog would read a listed or typed "~Dark" as a home folder.
    if (request.mode != FileChooserRequest::Mode::chooseFolder && ! juce::FileChooser::isPlatformDialogAvailable())
    {
        const auto mode = request.mode == FileChooserRequest::Mode::saveFile ? FileDialog::Mode::save : FileDialog::Mode::open;

        // A dialog answers only while it is held: one replaced or left with the launcher is
        // deleted unanswered, so the dialog answering is the one the slot holds.
        slotHeld.ownDialog = std::make_unique<FileDialog> (mode, request.title, request.start, request.pattern,
                                                           [weakThis, slot, callback = std::move (onResult)] (const juce::File& folder,
                                                                                                            const juce::String& name)
        {
            if (weakThis == nullptr)
                return;

            // The slot is let go before the callback runs, so the callback may launch on the same
            // slot again. In the other order, this call would take the new dialog out of the map.
            weakThis->release (slot, nullptr);

            if (callback != nullptr)
                callback (name.isEmpty() ? FileChooserAnswer() : FileChooserAnswer (folder, name));
        }, makeOwnDialogFilter);

        slotHeld.ownDialog->show();
        return;
    }

    // Folders are chosen without a pattern, whatever the request holds.
    const auto pattern = request.mode == FileChooserRequest::Mode::chooseFolder ? juce::String() : request.pattern;
    slotHeld.chooser = std::make_unique<juce::FileChooser> (request.title, request.start, pattern, true);

    slotHeld.chooser->launchAsync (chooserFlags (request.mode),
                                   [weakThis, slot, callback = std::move (onResult)] (const juce::FileChooser& finished)
                                   {
                                       const auto result = finished.getResult();

                                       if (weakThis == nullptr)
                                           return;

                                       weakThis->release (slot, &finished);

                                       if (callback != nullptr)
                                           callback (result);
                                   });
}

bool JuceFileChooserLauncher::isHolding (FileChooserRequest::Slot slot) const
{
    const auto found = held.find (slot);
    // An entry alone is not enough: launch makes it before it has a dialog, with both pointers
    // null.
    return found != held.end() && (found->second.chooser != nullptr || found->second.ownDialog != nullptr);
}

void JuceFileChooserLauncher::release (FileChooserRequest::Slot slot, const juce::FileChooser* finished)
{
    auto found = held.find (slot);

    // For the program's own dialog both sides are null, since its entry has no chooser.
    if (found == held.end() || found->second.chooser.get() != finished)
        return;

    // The dialog is still on the stack that called back: free it once that call is over.
    auto retired = std::make_shared<Held> (std::move (found->second));
    held.erase (found);
    // The empty function does its work by being destroyed: it owns the last reference once this
    // method returns, and the message loop drops it later. The pointer is shared because the
    // queued function has to be copyable, which a Held with its unique pointers is not.
    juce::MessageManager::callAsync ([retired] {});
}

std::unique_ptr<FileChooserLauncher> makeNativeFileChooserLauncher()
{
    return std::make_unique<JuceFileChooserLauncher>();
}
