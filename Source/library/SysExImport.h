#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** One Program dump taken from a SysEx file; owns its bytes. */
struct ImportedProgram
{
    juce::MemoryBlock dump;        ///< the whole message as found in the file, F0 to F7
    juce::String name;             ///< the Program's name, trimmed; "Imported Program" when blank
    int opcode = -1;               ///< 0 stored Program dump, 2 edit-buffer dump
    int bank = -1;                 ///< byte 6 of a stored dump, -1 for an edit-buffer dump
    int program = -1;              ///< byte 7 of a stored dump, -1 for an edit-buffer dump
    int mappedParameterCount = 0;  ///< editor values decoding the dump produced
};

/** What a SysEx file holds that can be imported. */
struct SysExImportAnalysis
{
    enum Kind
    {
        nothing = 0,
        singleProgram = 1,
        programBank = 2
    };

    int kind = nothing;
    juce::String kindLabel;        ///< "A6 Program" or "A6 Program Bank"
    juce::String summary;          ///< the lines of the import prompt
    std::uint64_t messageCount = 0;
    std::vector<ImportedProgram> programs;
};

/** Checks one message as an importable Program dump and fills the record from it. The record
    is reset first; on failure the error text says why. */
bool validateProgramDumpForImport (const juce::MemoryBlock& message, ImportedProgram& result, juce::String& error);

/** Analyses the bytes of a SysEx file. The analysis is reset first; on failure the error text
    says why and nothing of the file counts as importable. */
bool analyseSysExBytes (const juce::MemoryBlock& bytes, SysExImportAnalysis& analysis, juce::String& error);

/** Reads the file (once, never writing it) and analyses its bytes. */
bool analyseSysExFile (const juce::File& file, SysExImportAnalysis& analysis, juce::String& error);

/** The Program document of an imported dump. */
juce::var writeImportedProgramDocument (const ImportedProgram& program, const juce::File& source, juce::Time importedAt);

/** The Bank document of every Program of an analysed file, in file order. */
juce::var writeImportedBankDocument (const SysExImportAnalysis& analysis, const juce::File& source, juce::Time importedAt);

/** The fallback file-name stem of an imported Program: "program-" and its program byte (or,
    for an edit-buffer dump, its position in the file) in at least three digits. */
juce::String importedProgramFallbackStem (const ImportedProgram& program, int position);
