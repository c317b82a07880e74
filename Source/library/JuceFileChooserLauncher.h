#pragma once

#include "library/FileChooserLauncher.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>
#include <memory>

/** The launcher that shows the operating system's own file dialogs, asynchronously. */
class JuceFileChooserLauncher final : public FileChooserLauncher
{
public:
    JuceFileChooserLauncher() = default;
    ~JuceFileChooserLauncher() override;

    void launch (const FileChooserRequest& request, ResultCallback onResult) override;

    /** True while a dialog of the slot is held. */
    bool isHolding (FileChooserRequest::Slot slot) const;

private:
    void release (FileChooserRequest::Slot slot, const juce::FileChooser& finished);

    std::map<FileChooserRequest::Slot, std::unique_ptr<juce::FileChooser>> choosers;
    JUCE_DECLARE_WEAK_REFERENCEABLE (JuceFileChooserLauncher)
    JUCE_DECLARE_NON_COPYABLE (JuceFileChooserLauncher)
};
