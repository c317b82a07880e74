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

    return juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles;
}
} // namespace

JuceFileChooserLauncher::~JuceFileChooserLauncher()
{
    // Dialogs still open are closed without an answer.
    choosers.clear();
}

void JuceFileChooserLauncher::launch (const FileChooserRequest& request, ResultCallback onResult)
{
    const auto pattern = request.mode == FileChooserRequest::Mode::chooseFolder ? juce::String() : request.pattern;
    auto& held = choosers[request.slot];
    held = std::make_unique<juce::FileChooser> (request.title, request.start, pattern, true);

    held->launchAsync (chooserFlags (request.mode),
                       [weakThis = juce::WeakReference<JuceFileChooserLauncher> (this), slot = request.slot,
                        callback = std::move (onResult)] (const juce::FileChooser& finished)
                       {
                           const auto result = finished.getResult();

                           if (weakThis == nullptr)
                               return;

                           weakThis->release (slot, finished);

                           if (callback != nullptr)
                               callback (result);
                       });
}

bool JuceFileChooserLauncher::isHolding (FileChooserRequest::Slot slot) const
{
    const auto found = choosers.find (slot);
    return found != choosers.end() && found->second != nullptr;
}

void JuceFileChooserLauncher::release (FileChooserRequest::Slot slot, const juce::FileChooser& finished)
{
    auto found = choosers.find (slot);

    if (found == choosers.end() || found->second.get() != &finished)
        return;

    // The dialog is still on the stack that called back: free it once that call is over.
    std::shared_ptr<juce::FileChooser> retired (std::move (found->second));
    choosers.erase (found);
    juce::MessageManager::callAsync ([retired] {});
}

std::unique_ptr<FileChooserLauncher> makeNativeFileChooserLauncher()
{
    return std::make_unique<JuceFileChooserLauncher>();
}
