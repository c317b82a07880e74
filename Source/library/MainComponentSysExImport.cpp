// Importing a file of A6 SysEx: the file is read once and never written; its Program dumps
// become one Program document, one Bank document or one Program document each.
#include "editor/MainComponent.h"

#include "library/LibraryNames.h"
#include "library/SysExImport.h"

namespace
{
const juce::String importTitle ("Import SysEx File");
} // namespace

// The file is analysed before anything is asked, so a failed analysis ends here with one log entry
// and one alert. Otherwise the analysis passes through the overlay's callback to
// chooseImportDestination, and nothing is written until a destination has been chosen there.
void MainComponent::importSysExFile (const juce::File& file)
{
    SysExImportAnalysis analysis;
    juce::String error;

    if (! analyseSysExFile (file, analysis, error))
    {
        const auto text = "Could not import SysEx file. " + error + "\n" + file.getFullPathName() + "\n";
        appendMonitorLog (text);
        showOkAlert (importTitle, text);
        return;
    }

    const auto single = analysis.kind == SysExImportAnalysis::singleProgram;
    const juce::String advice (single ? "The editor will save this as a Program file (.a6p)."
                                      : "You can save this as one Program Bank file (.a6b), or split it into individual Program files (.a6p).");
    std::vector<AlertButton> buttons;

    // The numbers are the choices chooseImportDestination receives: 1 saves one document, 2
    // splits, 0 cancels. That method works out again whether there is a single Program, so the two
    // must keep agreeing on these values.
    if (single)
        buttons = { { "CONTINUE", 1 }, { "CANCEL", 0 } };
    else
        buttons = { { "SAVE BANK FILE", 1 }, { "SPLIT INTO PROGRAMS", 2 }, { "CANCEL", 0 } };

    // The text is put together before the next line moves the analysis, because its label and
    // summary can't be relied on afterwards.
    const auto message = "Detected: " + analysis.kindLabel + "\n\n" + analysis.summary + "\n\n" + advice;
    // Shared ownership keeps the analysis alive after this method returns: first the overlay
    // callback holds it, then the file chooser callback. It is const, so no step can alter what
    // another will read.
    auto shared = std::make_shared<const SysExImportAnalysis> (std::move (analysis));

    showAlertOverlay (importTitle, message, std::move (buttons),
                      [safeThis = juce::Component::SafePointer<MainComponent> (this), shared, file] (int choice)
                      {
                          // The pointer turns null if the component is deleted while the overlay
                          // is open; the answer is then dropped.
                          if (safeThis != nullptr)
                              safeThis->chooseImportDestination (shared, file, choice);
                      });
}

void MainComponent::chooseImportDestination (std::shared_ptr<const SysExImportAnalysis> analysis, const juce::File& source, int choice)
{
    const auto single = analysis->kind == SysExImportAnalysis::singleProgram;

    // For a single Program only 1 gets past this test; for a bank 1 and 2 do. Whatever else
    // arrives, such as 0 from CANCEL, counts as a cancel and is logged.
    if (choice < 1 || (single && choice != 1) || choice > 2)
    {
        appendMonitorLog ("SysEx import cancelled after file analysis.\n");
        return;
    }

    const auto stem = makeFileNameStem (source.getFileNameWithoutExtension(), "imported-sysex");
    const auto root = getLibraryRootDirectory();
    const auto sourcePath = source.getFullPathName();

    if (single)
    {
        launchSaveFileChooser ("Save Imported Program", root.getChildFile ("Programs").getChildFile (stem + ".a6p"), "*.a6p", ".a6p",
                               [this, analysis, source, sourcePath] (const juce::File& chosen)
                               {
                                   // The document is built only when a target has been chosen, so
                                   // the clock is read at save time and a dismissed chooser costs
                                   // no work.
                                   saveImportedDocument (chosen, writeImportedProgramDocument (analysis->programs.front(), source, documentClock()),
                                                         "Imported Program", "Imported SysEx file non-destructively. Original file was not modified: " + sourcePath);
                               });
        return;
    }

    // A single Program has already returned above, so a split is only ever started for a bank.
    if (choice == 2)
    {
        launchFolderChooser ("Choose Folder for Imported Programs", root.getChildFile ("Programs").getChildFile (stem),
                             [this, analysis, source, sourcePath] (const juce::File& folder)
                             {
                                 // Zero means that nothing was written, whether for want of
                                 // Programs, of a folder or of a successful save. The completion
                                 // line is left out in that case.
                                 if (splitImportedBank (*analysis, source, folder) > 0)
                                     appendMonitorLog ("Imported SysEx bank non-destructively as individual Program files. Original file was not modified: "
                                                       + sourcePath + "\n");
                             });
        return;
    }

    launchSaveFileChooser ("Save Imported Program Bank", root.getChildFile ("Banks").getChildFile (stem + ".a6b"), "*.a6b", ".a6b",
                           [this, analysis, source, sourcePath] (const juce::File& chosen)
                           {
                               saveImportedDocument (chosen, writeImportedBankDocument (*analysis, source, documentClock()), "Imported Program Bank",
                                                     "Imported SysEx bank non-destructively. Original file was not modified: " + sourcePath);
                           });
}

void MainComponent::saveImportedDocument (const juce::File& target, const juce::var& document, const juce::String& kind,
                                          const juce::String& completion)
{
    // The import only counts as done once its document is on disk.
    if (saveDocumentFile (target, document, kind))
        appendMonitorLog (completion + "\n");
    else
        showOkAlert (importTitle, "Could not save " + kind + " file:\n" + target.getFullPathName());
}

// Returns the number of files actually written. One failed save doesn't stop the loop, so the
// result can be lower than the number of Programs in the analysis.
int MainComponent::splitImportedBank (const SysExImportAnalysis& analysis, const juce::File& source, const juce::File& folder)
{
    if (analysis.programs.empty())
        return 0;

    if (! folder.isDirectory())
        folder.createDirectory();

    // The folder is looked at again instead of trusting the creation call, so what counts is
    // whether it exists now.
    if (! folder.isDirectory())
    {
        appendMonitorLog ("Could not create Program import folder: " + folder.getFullPathName() + "\n");
        return 0;
    }

    int written = 0;

    for (size_t i = 0; i < analysis.programs.size(); ++i)
    {
        const auto& program = analysis.programs[i];
        // The fallback stem gets the zero-based position in the analysis, for a Program whose name
        // yields no usable file name.
        const auto stem = makeFileNameStem (program.name, importedProgramFallbackStem (program, static_cast<int> (i)));

        // A split never replaces a file: a taken name gets the next free "-2", "-3" suffix.
        auto target = folder.getChildFile (stem + ".a6p");

        // Three Programs that all give the stem "Pad" become Pad.a6p, Pad-2.a6p and Pad-3.a6p in
        // an empty folder. This relies on each file being saved before the next name is looked
        // for, so naming and saving must stay in the same pass. Files from an earlier import are
        // stepped over in the same way.
        for (int suffix = 2; target.existsAsFile(); ++suffix)
            target = folder.getChildFile (stem + "-" + juce::String (suffix) + ".a6p");

        if (saveDocumentFile (target, writeImportedProgramDocument (program, source, documentClock()), "Imported Program"))
            ++written;
    }

    appendMonitorLog ("Split imported Program Bank into " + juce::String (written) + " Program files in " + folder.getFullPathName() + "\n");
    return written;
}
