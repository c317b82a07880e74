// Library storage: the start-up environment and the selected slot's displays.
#include "editor/MainComponent.h"

#include "library/BoundedFile.h"
#include "library/DocumentJson.h"
#include "library/SafeFileWriter.h"

void MainComponent::loadStartupEnvironment()
{
    currentEnvironmentFile = getDefaultEnvironmentFile();
    const auto file = currentEnvironmentFile;
    const auto path = file.getFullPathName();

    // A named pipe or a device in the file's place (also behind a link) was put there on
    // purpose or by mistake: it is neither read, moved nor written over.
    const auto special = isNamedPipeOrDevice (file);

    if (special || ! (file.existsAsFile() && readExchangeDocument (readLibraryDocumentFile (file))))
    {
        resetLibrary();
        selectedBank = 0;
        selectedProgramTens = 0;
        selectedProgramUnits = 0;
        toolSlotBank = 0;
        toolSlotProgram = 0;

        const auto generated = buildExchangeDocument();
        const auto text = libraryDocumentText (generated);
        auto written = true;

        if (file.existsAsFile())
            logStartupStep ("default exchange parse failed; generated fallback loaded",
                            juce::Time::getMillisecondCounterHiRes() - constructionStartMilliseconds);

        if (special)
        {
            reportDamagedFile ("The environment file " + path + " is not a regular file (a named pipe or a device) and is left "
                               "as it is. The library starts with a new environment.\n"
                               "Library changes are not saved while it is there.\n");
        }
        else if (file.existsAsFile())
        {
            // The unreadable file may be the user's only copy of the library: it moves aside
            // before a new default is written in its place, and stays protected when it can't.
            if (keepUnreadableFileAside (file))
                written = replaceFileTextSafely (file, text);
            else
                unreadableEnvironmentFile = file;
        }
        else
        {
            written = replaceFileTextSafely (file, text);
        }

        // A folder or a loop of links in the file's place, or a folder that takes no file: every
        // later save fails as this one did, and the user learns of it now.
        if (! written)
            reportDamagedFile ("The environment file " + path + " could not be written. Library changes are not saved until it can be.\n");

        readExchangeDocument (generated);
    }

    // In a plug-in the sound lives in the host's project, and the host's parameters start
    // where a fresh surface does: a new instance shows none of the values, tools or Wedge
    // preset the standalone program, another instance or another project left on the shared
    // library's slot.
    if (soundLivesInHostProject())
    {
        showHostProjectSound (-1);
        return;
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
