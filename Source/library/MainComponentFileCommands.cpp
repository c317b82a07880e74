// The numbered file commands of the Librarian page's storage buttons: each hands over to the
// operation that owns it.
#include "editor/MainComponent.h"

void MainComponent::runFileCommand (int command)
{
    const auto root = getLibraryRootDirectory();

    switch (command)
    {
        case 0:  startSaveProgramOrMix (false); break;
        case 1:  chooseProgramOrMixFileToLoad (false); break;
        case 2:  startSaveProgramOrMix (true); break;
        case 3:  chooseProgramOrMixFileToLoad (true); break;
        case 4:  chooseBankFileToSave(); break;
        case 5:
            launchOpenFileChooser ("Load Bank", root.getChildFile ("Banks"), "*.a6b",
                                   [this] (const juce::File& file) { openBankFile (file); });
            break;
        case 8:
            launchOpenFileChooser ("Import SysEx File", root.getChildFile ("Programs"), "*.syx",
                                   [this] (const juce::File& file) { importSysExFile (file); });
            break;
        case 9:  showSysExExportChoice(); break;
        case 10: chooseStorageFolder(); break;
        default: break;   // 6 and 7 (environment files) are not offered here
    }
}
