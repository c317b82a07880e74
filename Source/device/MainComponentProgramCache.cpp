// The Program SysEx cache: MainComponent keeps the stores and the lock, ProgramSysexCache
// does the lookups.
#include "editor/MainComponent.h"

#include "device/ProgramSysexCache.h"

namespace
{
// Builds a short-lived ProgramSysexCache over the editor's stores for a single call. It is gone
// when that call ends, so whatever has to last stays in MainComponent.
ProgramSysexCache programSysexCacheOf (MainComponent& editor)
{
    return { editor.programSysexCache, editor.programSysexCacheValid,
             editor.receivedProgramDumps.bank, editor.receivedProgramDumps.dumps,
             editor.receivedProgramDumps.received, editor.programCacheLock };
}
} // namespace

void MainComponent::clearProgramSysexCache()
{
    programSysexCacheOf (*this).clear();
}

void MainComponent::storeProgramSysex (int bank, int program, const juce::MemoryBlock& dump)
{
    programSysexCacheOf (*this).store (bank, program, dump);
}

bool MainComponent::readProgramSysexCache (int bank, int program, juce::MemoryBlock& out)
{
    return programSysexCacheOf (*this).read (bank, program, out);
}

bool MainComponent::findReceivedProgramSysex (int bank, int program, juce::MemoryBlock& out)
{
    return programSysexCacheOf (*this).findReceived (bank, program, out);
}

bool MainComponent::decodeProgramSysexFromDocument (const juce::var& document, int programNumber,
                                                    juce::MemoryBlock& out, bool report)
{
    // Cleared first so that a document that is not an object leaves no dump from an earlier call
    // in out.
    out.reset();

    if (! document.isObject())
        return false;

    const auto text = document.getProperty ("sysexBase64", {}).toString();

    // The report flag decides whether a problem is written to the monitor log; it does not change
    // the result. Missing text is not logged at all, and a Program dump among several messages
    // still counts as success.
    switch (decodeProgramSysexBase64 (text, programNumber, out))
    {
        case DocumentSysexResult::noText:
            return false;

        case DocumentSysexResult::notBase64:
            if (report)
                appendMonitorLog ("Could not decode Program SysEx data from the selected .a6p file.\n");
            return false;

        case DocumentSysexResult::noProgramDump:
            if (report)
                appendMonitorLog ("The selected .a6p file does not contain an A6 Program SysEx dump.\n");
            return false;

        case DocumentSysexResult::programDumpAmongMore:
            if (report)
                appendMonitorLog ("The selected .a6p file contains multiple SysEx messages; using one Program dump for the loaded slot.\n");
            break;

        case DocumentSysexResult::programDump:
            break;
    }

    // Even a successful decode counts as a failure if it left no bytes in out.
    return ! out.isEmpty();
}

bool MainComponent::loadProgramSysexForSlot (int bank, int program, juce::MemoryBlock& out)
{
    // The bank directory is looked up on each call, before loadForSlot starts, because it is
    // passed as an argument.
    return programSysexCacheOf (*this).loadForSlot (bank, program, getLatestProgramBankDirectory (bank), out);
}
