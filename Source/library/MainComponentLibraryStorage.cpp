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

void MainComponent::dropLibraryRootBeyondSystemLimits()
{
    if (settingsFile == nullptr)
        return;

    const auto key = PreferenceKeys::libraryRootDirectory;
    const auto beyond = pathBeyondSystemLimits (settingsFile->getValue (key).trim());

    if (! beyond.has_value())
        return;

    // A hand-edited or damaged file: such a path names nothing the user could have picked, and
    // every folder made or looked up under it costs the square of its length. The rest of the
    // file is the user's and stays; this one value is not saved again.
    settingsFile->removeValue (key);

    // Told as a damaged file is, so that it is still in view after the MIDI device listing.
    reportDamagedFile ("The settings file " + settingsFile->getFile().getFullPathName()
                       + " names a library folder that no folder here can have: " + describeLimitPassed (*beyond)
                       + ". The library is in its default folder, " + defaultLibraryRoot().getFullPathName() + ".\n");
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

    // A root that the next start would not find again is not taken: documents saved there now
    // would seem lost then. Without a settings file (a damaged one left in place) the root
    // cannot be stored at all.
    auto kept = false;

    if (settingsFile != nullptr)
    {
        const auto key = PreferenceKeys::libraryRootDirectory;
        const auto stored = settingsFile->containsKey (key);
        const auto previous = settingsFile->getValue (key);
        settingsFile->setValue (key, folder.getFullPathName());
        kept = saveSettingsFile();

        if (! kept)
        {
            if (stored)
                settingsFile->setValue (key, previous);
            else
                settingsFile->removeValue (key);
        }
    }

    if (! kept)
    {
        appendMonitorLog ("Librarian storage location not changed: " + folder.getFullPathName()
                          + " could not be stored. The library stays at " + getLibraryRootDirectory().getFullPathName()
                          + ".\n");
        return;
    }

    // The choice is stored: the dialogs open in its folders from now on.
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
