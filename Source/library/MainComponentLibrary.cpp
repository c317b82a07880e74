// Library storage: the start-up environment and the selected slot's displays.
#include "editor/MainComponent.h"

#include "library/DocumentJson.h"
#include "library/SafeFileWriter.h"

void MainComponent::loadStartupEnvironment()
{
    currentEnvironmentFile = getDefaultEnvironmentFile();
    const auto file = currentEnvironmentFile;

    if (! (file.existsAsFile() && readExchangeDocument (readLibraryDocumentFile (file))))
    {
        resetLibrary();
        selectedBank = 0;
        selectedProgramTens = 0;
        selectedProgramUnits = 0;
        toolSlotBank = 0;
        toolSlotProgram = 0;

        const auto generated = buildExchangeDocument();
        const auto text = libraryDocumentText (generated);

        if (file.existsAsFile())
        {
            logStartupStep ("default exchange parse failed; generated fallback loaded",
                            juce::Time::getMillisecondCounterHiRes() - constructionStartMilliseconds);

            // The unreadable file may be the user's only copy of the library: it moves aside
            // before a new default is written in its place, and stays protected when it can't.
            if (keepUnreadableFileAside (file))
                replaceFileTextSafely (file, text);
            else
                unreadableEnvironmentFile = file;
        }
        else
        {
            replaceFileTextSafely (file, text);
        }

        readExchangeDocument (generated);
    }

    // The selected slot's tools go on the surface, so that its first display stores them
    // again rather than the empty tools of a new editor.
    restoreSidebarToolStateForCurrentSlot();
    applyStoredEditorParameterValues();
}

bool MainComponent::keepUnreadableFileAside (const juce::File& file)
{
    const auto stamp = documentClock().formatted ("%Y%m%d-%H%M%S");
    const auto aside = firstUnusedNumberedFile (file.getParentDirectory(), file.getFileNameWithoutExtension(), " unreadable " + stamp,
                                                file.getFileExtension());

    if (file.moveFileTo (aside))
    {
        reportDamagedFile ("The unreadable " + file.getFileName() + " was kept as " + aside.getFullPathName() + "\n");
        return true;
    }

    reportDamagedFile ("The unreadable " + file.getFileName() + " could not be moved aside and is left unchanged at "
                       + file.getFullPathName() + "\n");
    return false;
}
