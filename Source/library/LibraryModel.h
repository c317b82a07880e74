#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

/** The A6's memory as the editor keeps it: five banks of 128 slots. */
constexpr int libraryBankCount = 5;
constexpr int librarySlotsPerBank = 128;

/** Banks above this index hold Mixes; banks 0..2 hold Programs. */
constexpr int lastProgramBank = 2;

/** One value per library slot, indexed [bank][program]. */
template <typename Element>
using SlotTable = std::array<std::array<Element, librarySlotsPerBank>, libraryBankCount>;

/** One value per bank. */
template <typename Element>
using BankTable = std::array<Element, libraryBankCount>;

/** True for a bank 0..4 and a program 0..127. */
constexpr bool isValidLibrarySlot (int bank, int program) noexcept
{
    return bank >= 0 && bank < libraryBankCount && program >= 0 && program < librarySlotsPerBank;
}

/** True for the Mix banks 3 and 4 (any bank above 2). */
constexpr bool isMixBank (int bank) noexcept
{
    return bank > lastProgramBank;
}

/** The bank clamped to 0..4. */
constexpr int clampLibraryBank (int bank) noexcept
{
    return bank < 0 ? 0 : (bank >= libraryBankCount ? libraryBankCount - 1 : bank);
}

/** The program clamped to 0..127. */
constexpr int clampLibraryProgram (int program) noexcept
{
    return program < 0 ? 0 : (program >= librarySlotsPerBank ? librarySlotsPerBank - 1 : program);
}

/** The selected program held as tens (0, 10 ... 120) and units (0..9), clamped to 0..127. */
constexpr int programFromTensAndUnits (int tens, int units) noexcept
{
    return clampLibraryProgram (tens + units);
}

/** A slot table index: the bank and program clamped into range. */
constexpr size_t slotBankIndex (int bank) noexcept { return static_cast<size_t> (clampLibraryBank (bank)); }
constexpr size_t slotProgramIndex (int program) noexcept { return static_cast<size_t> (clampLibraryProgram (program)); }

/** The Mix image kept from the last Mix read, with the Mix bank (3..4) and number it
    belongs to; the bank is -1 while none is kept. */
struct KeptMixImage
{
    std::vector<juce::uint8> bytes;
    int bank = -1;
    int program = -1;
};

/** True when the kept image is a valid 1024-byte Mix image (B6 0A ...) and belongs to that
    Mix slot (a Mix bank, program 0..127). */
bool keptMixBelongsToSlot (const KeptMixImage& kept, int bank, int program) noexcept;

/** The page name a parameter's page group is stored under in a "parameters" array:
    "PERFORMANCE" (0), "OSC 1" (1), "OSC 2" (2), "PRE-FILTER MIX" (3), "LFOs" (4),
    "ENVELOPES" (5), "EFFECTS" (6); empty for any other group. */
juce::String parameterPageName (int pageGroup);

/** One element of a "parameters" array: {"id", "rawValue", "page", "section"} in this order. */
juce::var makeParameterEntry (const juce::String& id, int rawValue, int pageGroup, const juce::String& section);

/** True for a JSON array with at least one element: the only value a slot takes as its
    stored editor values. */
bool isNonEmptyParametersArray (const juce::var& value);
