#pragma once

#include "library/FileChooserLauncher.h"
#include "library/FileDialog.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>
#include <memory>

/** The launcher that shows the operating system's own file dialogs, asynchronously, and the
    program's own file dialog (FileDialog) to save or open a file where the system has no file
    dialog of its own. Folders are always chosen through the framework's chooser. */
class JuceFileChooserLauncher final : public FileChooserLauncher
{
public:
    JuceFileChooserLauncher() = default;
    /** The program's own dialogs list the files the filters made by makeFilter take (a test's
        filter that reads slowly, say) instead of those that match their pattern. */
    explicit JuceFileChooserLauncher (FileDialog::FilterMaker makeFilter) : makeOwnDialogFilter (std::move (makeFilter)) {}
    ~JuceFileChooserLauncher() override;

    void launch (const FileChooserRequest& request, ResultCallback onResult) override;

    /** True while a dialog of the slot is held. */
    bool isHolding (FileChooserRequest::Slot slot) const;

private:
    /** The dialog of a slot: the system's, or the program's own. */
    struct Held
    {
        std::unique_ptr<juce::FileChooser> chooser;
        std::unique_ptr<FileDialog> ownDialog;
    };

    /** Lets go of the slot's dialog that has answered: the system's dialog finished (compared,
        since a replaced one may still call back), or the program's own dialog (nullptr). */
    void release (FileChooserRequest::Slot slot, const juce::FileChooser* finished);

    const FileDialog::FilterMaker makeOwnDialogFilter;
    std::map<FileChooserRequest::Slot, Held> held;
    JUCE_DECLARE_WEAK_REFERENCEABLE (JuceFileChooserLauncher)
    JUCE_DECLARE_NON_COPYABLE (JuceFileChooserLauncher)
};
