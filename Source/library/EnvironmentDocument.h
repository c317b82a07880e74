#pragma once

#include "library/FactoryNames.h"
#include "library/LibraryModel.h"
#include "library/WedgePresetAssignment.h"

#include <juce_core/juce_core.h>

#include <memory>

/** The part of the library model an environment document (".a6x", format "A6Exchange")
    holds: the tables it writes and the tables its reader fills. */
struct EnvironmentContent
{
    SlotTable<juce::String> programNames;
    SlotTable<juce::StringArray> slotTags;
    SlotTable<juce::String> slotNotes;
    SlotTable<int> slotWedgePresets;
    SlotTable<juce::var> slotParameters;
    SlotTable<juce::var> slotToolStates;
    /** The Program dump of each slot of banks 0-2; empty when there is none. */
    SlotTable<juce::MemoryBlock> programDumps;
    BankTable<juce::String> bankNames;
    BankTable<juce::String> bankNotes;
    std::array<juce::String, libraryTagCount> tagNames;
    juce::String environmentNotes;
    int selectedBank = 0;
    int selectedProgram = 0;
};

/** The content after the library reset: factory names, bank names equal to the ids, the
    tag vocabulary as tag names, no tags, notes, Wedge assignments (-1), stored values, tool
    states or dumps, and the given selection. */
std::unique_ptr<EnvironmentContent> makeResetEnvironmentContent (const SlotTable<juce::String>& factoryProgramNames,
                                                                 const BankTable<juce::String>& bankIds,
                                                                 int selectedBank, int selectedProgram);

/** One "slots" element: "index", "type", "name", "tags", "notes", "source" =
    "factory-default", then when present "wedgePreset", "parameters", the cached Program
    dump ("source" becomes "cached-program-sysex", "rawByteLength", "sysexBase64"; banks 0-2
    only) and "controlPages". */
juce::var buildEnvironmentSlot (const EnvironmentContent& content, int bank, int program,
                                const WedgePresetNameLookup& wedgePresetName);

/** One "banks" element: "id", "name", "displayName", "kind", "notes", "slots" (128). */
juce::var buildEnvironmentBank (const EnvironmentContent& content, const BankTable<juce::String>& bankIds, int bank,
                                const WedgePresetNameLookup& wedgePresetName);

/** The whole document: "format" "A6Exchange", "extension", "version", "name",
    "description", "createdBy", the three file-extension keys, "notes", "tags" (24 objects
    with a "name"), "banks" (5) and "lastSelection" ("bank" id, "program"). */
juce::var buildEnvironmentDocument (const EnvironmentContent& content, const BankTable<juce::String>& bankIds,
                                    const WedgePresetNameLookup& wedgePresetName);

/** Reads an environment document on top of a starting content (normally the reset content
    with the current selection). Accepted only when the value is an object whose "format" is
    exactly "A6Exchange" and whose "banks" is an array; otherwise nothing is returned.

    The tag names become the vocabulary again; bank elements with an unknown "id" and
    elements that are not objects are skipped; wrongly typed values inside an accepted
    document read as empty, 0 or -1; slot names are taken unchanged, bank names made into A6
    names; Program dumps are taken from "sysexBase64" for banks 0-2 when it holds one. */
std::unique_ptr<EnvironmentContent> readEnvironmentDocument (const juce::var& document,
                                                             const EnvironmentContent& startingPoint,
                                                             const BankTable<juce::String>& bankIds);

/** The display name of a bank as documents carry it: the bank's name made into an A6 name,
    or its id when that leaves nothing. */
juce::String environmentBankDisplayName (const BankTable<juce::String>& bankNames,
                                         const BankTable<juce::String>& bankIds, int bank);
