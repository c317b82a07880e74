#pragma once

#include <juce_core/juce_core.h>

/** What loading a Bank document did. A fresh record is {false, false, false, -1, 0}. */
struct BankLoadResult
{
    bool loaded = false;        ///< the document was accepted and loaded
    bool isProgramBank = false; ///< its kind is "program-bank"
    bool isMixBank = false;     ///< its kind is "mix-bank"
    int bank = -1;              ///< the library bank it went into; -1 when not loaded
    int cachedDumpCount = 0;    ///< slots that received a Program dump
};

/** The two kinds of Bank document. */
enum class BankDocumentKind
{
    none,
    programBank,
    mixBank
};

/** The kind of a parsed Bank document: "type", or "kind" when "type" is missing or empty,
    compared exactly ("program-bank", "mix-bank"). none when it is neither, when the value
    is not an object or when it has no "slots" array. */
BankDocumentKind readBankDocumentKind (const juce::var& document);

/** One slot of a bank as a Bank document writes it. */
struct BankSlotInputs
{
    int index = 0;
    bool isMix = false;
    juce::String name;
    juce::StringArray tags;
    juce::String notes;
    juce::var wedgePreset;        ///< the assignment object; void for none
    juce::var parameters;         ///< written only when a non-empty array
    juce::MemoryBlock programDump; ///< Program banks only; empty for none
    juce::var controlPages;       ///< written only when an object
};

/** The slot object: "index", "type", "name", "normalizedName", "tags", "notes", then
    "wedgePreset", "parameters", the cached-SysEx keys with digests and "controlPages", each
    only when present. A Mix slot never carries SysEx. */
juce::var buildBankSlotEntry (const BankSlotInputs& slot);

/** The head of a Bank document. */
struct BankDocumentInputs
{
    int bank = 0;                 ///< 0..4
    juce::String bankId;
    juce::String displayName;
    juce::String notes;
    juce::Time capturedAt;
};

/** The Bank document: "schema", "type", "extension", "name", "displayName", "bank",
    "bankId", "normalizedName", "bankNumber", "capturedAt", "notes", then "slots". */
juce::var buildBankDocument (const BankDocumentInputs& head, juce::Array<juce::var> slots);

/** The Program document a slot's "programFile" names, directly inside the folder; an empty
    file when the value is not a plain file name (a path, "..", a separator), so that a
    document can never point outside the folder. */
juce::File referencedProgramFile (const juce::File& folder, const juce::var& programFile);

/** The first object of "slots" whose "index" is the program; when there is none, a new
    {"index", "type"} object appended to "slots" (created when missing or not an array). */
juce::DynamicObject* findOrAddBankDocumentSlot (juce::DynamicObject& bankDocument, int bank, int program);

/** The keys Auto Save Tools writes into a Program or Mix document or a Bank document's
    slot entry. */
struct SlotDocumentKeys
{
    juce::String name;
    juce::String bankId;
    int bank = 0;
    int program = 0;
    juce::String notes;
    juce::StringArray tags;
    juce::var controlPages; ///< written only when an object
};

/** Sets "name", "normalizedName", "bank", "bankNumber", "program", "notes", "tags" and
    "controlPages" (when an object): existing keys change where they stand, missing ones
    are appended. */
void updateSlotDocumentKeys (juce::DynamicObject& document, const SlotDocumentKeys& keys);
