// Save Program, Load Program, Save Mix and Load Mix: one slot between the editor and a ".a6p"
// or ".a6m" document. A save writes the document built when the chooser opened; a load takes
// the document into the current program number and then offers (Program) or declines (Mix)
// to send it to the A6.
#include "editor/MainComponent.h"

#include "device/ProgramDumpDecoder.h"
#include "library/DocumentJson.h"
#include "library/LibraryNames.h"
#include "library/MixDocument.h"
#include "library/TagList.h"
#include "library/WedgePresetAssignment.h"
#include "midi/A6SysExResponses.h"

namespace
{
juce::String kindText (bool isMix) { return isMix ? "Mix" : "Program"; }
juce::String extensionOf (bool isMix) { return isMix ? ".a6m" : ".a6p"; }
juce::String folderOf (bool isMix) { return isMix ? "Mixes" : "Programs"; }

constexpr int mixReadTimeoutMilliseconds = 5000;
} // namespace

void MainComponent::startSaveProgramOrMix (bool isMix)
{
    if (! checkCurrentBankKind (isMix, "Save " + kindText (isMix)))
        return;

    if (! isMix || hasCachedMixForCurrentSlot())
    {
        saveProgramOrMixFile (isMix);
        return;
    }

    if (hasMidiOutput())
    {
        pendingSaveMix = { true, clampLibraryBank (selectedBank), getSelectedProgram() };
        appendMonitorLog ("Save Mix: reading the complete current Mix payload from the A6 before opening the save dialog.\n");
        readCurrentMix (false);
        return;
    }

    appendMonitorLog ("No current A6 Mix payload is cached, so Save Mix will create an editor-only .a6m snapshot.\n");
    saveProgramOrMixFile (true);
}

void MainComponent::saveProgramOrMixFile (bool isMix)
{
    const auto bank = clampLibraryBank (selectedBank);
    const auto program = getSelectedProgram();
    const auto payloadIncluded = isMix && hasCachedMixForSlot (bank, program);
    const auto kind = kindText (isMix);

    // The file gets the slot as it is now, whatever changes while the chooser is open:
    // notes still being typed included.
    commitNotesEdit();
    const auto document = writeProgramDocument (isMix);
    const auto start = getLibraryRootDirectory().getChildFile (folderOf (isMix))
                                                .getChildFile (defaultDocumentFileStem (isMix) + extensionOf (isMix));

    launchSaveFileChooser ("Save " + kind, start, "*" + extensionOf (isMix), extensionOf (isMix),
                           [this, document, isMix, kind, bank, program, payloadIncluded] (const juce::File& chosen)
    {
        if (! saveDocumentFile (chosen, document, kind))
            return;

        setSlotSourceFile (bank, program, chosen);

        // The edits are saved only when no value changed after the document was built.
        if (bank == clampLibraryBank (selectedBank) && program == getSelectedProgram()
            && libraryDocumentText (document.getProperty ("parameters", {})) == libraryDocumentText (buildParametersArray()))
            settleProgramEdits();

        if (isMix)
            appendMonitorLog (payloadIncluded ? "The .a6m file includes the complete 1,024-byte A6 Mix payload.\n"
                                              : "The .a6m file is an editor snapshot; no current A6 Mix payload was available.\n");
    });
}

void MainComponent::chooseProgramOrMixFileToLoad (bool isMix)
{
    const auto kind = kindText (isMix);

    launchOpenFileChooser ("Load " + kind, getLibraryRootDirectory().getChildFile (folderOf (isMix)), "*" + extensionOf (isMix),
                           [this, isMix, kind] (const juce::File& chosen) { loadMixOrProgramFile (chosen, isMix, kind); });
}

void MainComponent::loadMixOrProgramFile (const juce::File& file, bool isMix, const juce::String& kind)
{
    // The slot on screen keeps what the user set there, also when the document lands in a
    // slot of another bank.
    commitNotesEdit();
    storeLiveStateInToolSlot();

    const auto read = readLibraryDocument (file);
    const auto* document = read.document.getDynamicObject();
    const auto path = file.getFullPathName();
    std::vector<juce::uint8> mixImage;
    auto payload = MixPayloadRead::absent;

    // A file that could not be read says why; only one that was read can be no document.
    if (read.unreadReason.isNotEmpty())
    {
        appendMonitorLog (documentNotLoadedLine (kind, file, read));
        return;
    }

    if (isMix)
    {
        juce::String error;

        if (! validateMixDocumentHeader (document, error))
        {
            appendMonitorLog ("Could not load Mix file: " + error + " " + path + "\n");
            return;
        }

        payload = readMixPayload (document, mixImage, error);

        if (payload == MixPayloadRead::invalid)
        {
            appendMonitorLog ("Could not load Mix file: " + error + " " + path + "\n");
            return;
        }
    }
    else if (document == nullptr || documentText (document->getProperty ("type")) != "program")
    {
        appendMonitorLog (documentNotLoadedLine (kind, file));
        return;
    }

    // Accepted: from here on the load runs to its end, and the screen shows the document.
    endHostProjectSound (false);
    const auto bank = documentBankIndex (isMix, document);
    const auto program = getSelectedProgram();
    auto name = sanitizeA6Name (documentText (document->getProperty ("name")));

    if (name.isEmpty())
        name = sanitizeA6Name (file.getFileNameWithoutExtension());

    loadedProgramDump.reset();

    // The edits on screen were stored with the slot they were made on; the screen shows what
    // the document gives its slot from here on.
    programEdited = false;
    showDocumentBank (bank);

    // A name that cleans to nothing keeps the slot's old one.
    if (name.isNotEmpty())
        programNames[static_cast<size_t> (bank)][static_cast<size_t> (program)] = name;

    setSlotTags (bank, program, readDocumentTags (document));
    slotNotes[static_cast<size_t> (bank)][static_cast<size_t> (program)] = documentText (document->getProperty ("notes"));
    readWedgePresetAssignment (bank, program, document);
    clearSlotParameters (bank, program);

    auto mapped = false;

    if (isMix)
    {
        keptMixImage = {};
    }
    else
    {
        {
            const juce::ScopedLock lock (programCacheLock);
            programSysexCache[static_cast<size_t> (bank)][static_cast<size_t> (program)].reset();
            programSysexCacheValid[static_cast<size_t> (bank)][static_cast<size_t> (program)] = false;
        }

        mapped = applyDocumentProgramSysEx (document, bank, program);
    }

    // A dump applied has had its say on the document's Wedge preset; without one the preset
    // is the document's effect.
    if (! mapped)
        keepWedgePresetWithShownEffect (false, {});

    const auto hadParameters = readSlotParameters (bank, program, document);
    const auto count = applyDocumentParameters (document->getProperty ("parameters"));

    if (! isMix && ! hadParameters && (mapped || count > 0))
        storeEditorParametersInSlot (bank, program);

    if (isMix && payload == MixPayloadRead::read)
    {
        juce::String status ("LOCAL .A6M MIX");

        if (name.isNotEmpty())
            status << " " << juce::String (juce::CharPointer_UTF8 ("\xe2\x80\x9c")) << name << juce::String (juce::CharPointer_UTF8 ("\xe2\x80\x9d"));

        status << " LOADED";

        if (! decodeMixChannels (mixImage, bank, program, status))
            appendMonitorLog ("Could not display the decoded Mix payload from " + path + "\n");
    }

    if (const auto controlPages = document->getProperty ("controlPages"); controlPages.getDynamicObject() != nullptr)
        slotToolStates[static_cast<size_t> (bank)][static_cast<size_t> (program)] = controlPages;

    toolSlotBank = bank;
    toolSlotProgram = program;
    restoreSidebarToolStateForCurrentSlot();
    refreshLibraryDisplays();
    saveEnvironment();
    setSlotSourceFile (bank, program, file);

    juce::String detail;

    if (isMix && payload == MixPayloadRead::read)
        detail = " (complete Mix payload and editor metadata)";
    else if (count > 0)
        detail = " (" + juce::String (count) + " editor parameters)";
    else
        detail = mapped ? " (mapped local Program dump)" : " (name and tags)";

    appendMonitorLog ("Loaded " + kind + " file into " + bankIds[static_cast<size_t> (bank)] + " " + threeDigitProgram (program) + ": "
                      + path + detail + "\n");

    if (isMix)
        appendMonitorLog ("The .a6m Mix was loaded locally only; no data was sent to the A6.\n");
    else
        offerLoadedProgram (kind, "The loaded " + kind + " has been applied to the editor.\n\nWould you like to transfer the current editor values to the A6 now?",
                            "TRANSFER TO A6");
}

bool MainComponent::applyDocumentProgramSysEx (const juce::DynamicObject* document, int bank, int program)
{
    if (document == nullptr)
        return false;

    const auto wanted = document->hasProperty ("program") ? static_cast<int> (documentInteger (document->getProperty ("program"))) : -1;
    juce::MemoryBlock dump;

    if (! decodeProgramSysexFromDocument (juce::var (const_cast<juce::DynamicObject*> (document)), wanted, dump, true))
        return false;

    DecodedProgram decoded;

    if (! decodeProgramDump (static_cast<const juce::uint8*> (dump.getData()), static_cast<int> (dump.getSize()), decoded))
    {
        appendMonitorLog ("Could not map Program SysEx data from the selected .a6p file.\n");
        return false;
    }

    loadedProgramDump = dump;

    if (isValidLibrarySlot (bank, program) && ! isMixBank (bank))
        storeProgramSysex (bank, program, dump);

    applyDecodedProgramToEditor (decoded);
    appendMonitorLog (logEnvelopeLoopMonitor (dump, "loaded Program SysEx"));
    return true;
}

//==============================================================================================
// Reading the A6's current Mix for Save Mix

void MainComponent::readCurrentMix (bool showProgress)
{
    if (showProgress)
    {
        // What the overlay showed belongs to the Mix read before; a failed read must not leave it on show.
        keptMixImage = {};
        mixSettingsOverlay.clearLoadedMix();
        setMixSettingsStatus ("READING CURRENT MIX FROM A6...");
    }

    if (! hasMidiOutput())
    {
        mixReadRequest.pending = false;

        if (showProgress)
            setMixSettingsStatus ("NO MIDI OUTPUT IS OPEN. SELECT THE A6 OUTPUT AND TRY AGAIN.");

        appendMonitorLog ("Mix Settings: no MIDI output is open, so the current Mix could not be read.\n");
        continueSaveMix (false);
        return;
    }

    const auto number = ++mixReadRequest.requestNumber;
    mixReadRequest.mixBank = selectedBank;
    mixReadRequest.mixNumber = getSelectedProgram();
    mixReadRequest.pending = true;

    const juce::uint8 request[] { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x07, 0x00, 0xF7 };
    sendMidiToA6 (juce::MidiMessage (request, static_cast<int> (sizeof (request))));
    appendMonitorLog ("Mix Settings: requested the current A6 Mix edit buffer.\n");

    runAfterDelay (mixReadTimeoutMilliseconds, [safeThis = juce::Component::SafePointer<MainComponent> (this), number, showProgress]
    {
        if (safeThis != nullptr)
            safeThis->handleMixReadTimeout (number, showProgress);
    });
}

void MainComponent::handleMixReadTimeout (int number, bool showProgress)
{
    if (mixReadRequest.requestNumber.load() != number || ! mixReadRequest.pending.exchange (false))
        return;

    if (showProgress)
        setMixSettingsStatus ("TIMED OUT WAITING FOR THE A6 MIX RESPONSE.");

    appendMonitorLog (juce::String ("Mix Settings: timed out waiting for the current A6 Mix edit buffer")
                      + (showProgress ? ".\n" : " after a live switch edit.\n"));
    continueSaveMix (false);
}
