// Library storage: the library root and its folder tree, the storage-folder chooser and the
// known-program tag table.
#include "editor/MainComponent.h"

#include "overlays/Preferences.h"

juce::File MainComponent::getLibraryRootDirectory() const
{
    if (settingsFile != nullptr)
        if (const auto root = libraryRootFromSetting (settingsFile->getValue (PreferenceKeys::libraryRootDirectory)))
            return *root;

    return defaultLibraryRoot();
}

LibraryFolders MainComponent::getLibraryFolders() const
{
    return { getLibraryRootDirectory(), findDeveloperSourceTree() };
}

juce::File MainComponent::getDefaultEnvironmentFile() const
{
    return LibraryFolders { getLibraryRootDirectory(), {} }.defaultEnvironmentFile();
}

juce::File MainComponent::findDeveloperSourceTree() const
{
    return ::findDeveloperSourceTree (developerSourceTreeSearchStart());
}

juce::File MainComponent::getSyncCapturesDirectory() const
{
    return getLibraryFolders().syncCaptures();
}

juce::File MainComponent::getGeneratorIntakeDirectory() const
{
    return getLibraryFolders().generatorIntake();
}

juce::File MainComponent::getGeneratorIntakeCategoryDirectory (int category) const
{
    return getLibraryFolders().generatorIntakeCategory (category);
}

juce::File MainComponent::getBassFeedbackDirectory() const
{
    return getLibraryFolders().bassFeedback();
}

juce::File MainComponent::getGenerationFeedbackDirectory (int category) const
{
    return getLibraryFolders().generationFeedback (category);
}

juce::File MainComponent::getLatestProgramBankDirectory (int bank) const
{
    return getLibraryFolders().latestProgramBank (bank);
}

void MainComponent::ensureLibraryFolders()
{
    ::ensureLibraryFolders (getLibraryFolders());
}

void MainComponent::showFileStructureHelp()
{
    librarianHelpDisplay.setDisplayText (fileStructureHelpText());
}

void MainComponent::chooseStorageFolder()
{
    FileChooserRequest request;
    request.mode = FileChooserRequest::Mode::chooseFolder;
    request.slot = FileChooserRequest::Slot::storageFolder;
    request.title = "Choose Orvane storage folder";
    request.start = getLibraryRootDirectory();

    fileChooserLauncher->launch (request, [safeThis = juce::Component::SafePointer<MainComponent> (this)] (const juce::File& chosen)
    {
        if (safeThis != nullptr && chosen.getFullPathName().isNotEmpty())
            safeThis->setLibraryRootDirectory (chosen);
    });
}

void MainComponent::setLibraryRootDirectory (const juce::File& folder)
{
    if (folder.getFullPathName().isEmpty())
        return;

    if (settingsFile != nullptr)
    {
        settingsFile->setValue (PreferenceKeys::libraryRootDirectory, folder.getFullPathName());

        if (settingsFile->needsToBeSaved())
            settingsFile->saveIfNeeded();
    }

    // Under the chosen folder even when the choice could not be stored.
    ::ensureLibraryFolders (LibraryFolders { folder, findDeveloperSourceTree() });

    loadStartupLayout();
    showFileStructureHelp();
    resized();

    appendMonitorLog ("Librarian storage location changed to " + folder.getFullPathName()
                      + ". Programs, Mixes, Banks, Environments, and Layouts folders are ready there.\n");
}

void MainComponent::installDefaultKnownProgramTags()
{
    ::installDefaultKnownProgramTags (getLibraryRootDirectory());
}

TagAssociationTable MainComponent::loadKnownProgramTags() const
{
    return ::loadKnownProgramTags (getLibraryRootDirectory());
}
