#pragma once

#include "library/LibraryModel.h"

#include <juce_core/juce_core.h>

#include <array>

/** Number of words in the tag vocabulary. */
constexpr int libraryTagCount = 24;

/** The fixed ids of the five banks, also their default display names. Banks 0-2 hold
    Programs, banks 3-4 Mixes. */
constexpr std::array<const char*, libraryBankCount> factoryBankIds {
    "USER", "PRESET1", "PRESET2", "MIX (USER)", "MIX (PRESET)"
};

/** The tag vocabulary in tag order. */
constexpr std::array<const char*, libraryTagCount> factoryTagWords {
    "favorite", "bass", "lead", "pad", "pluck", "bell", "brass", "keys",
    "strings-choir", "atmosphere", "seq-arp", "percussion", "fx", "ambient", "arp", "bright",
    "dark", "drone", "layer", "mono", "noise", "poly", "split", "custom"
};

/** One factory name of a bank slot. */
struct FactoryNameEntry
{
    int bank;
    int slot;
    const char* name;
};

/** The factory Program and Mix names known to the program, stored character for character.
    Every other slot has no built-in name: the A6's own names arrive with a Bank Sync or a
    library document. */
constexpr FactoryNameEntry knownFactoryNames[] = {
    { 0, 0, "Astrology Sweep" },
    { 0, 1, "Organic Battery" },
    { 0, 4, "Acidic    +( )+" },
    { 0, 126, "AudInV16->S/HTrg" },
    { 0, 127, "AudInV16MIDIGate" },

    { 1, 0, "Brain Activity" },
    { 1, 1, "Unknown Lifeform" },
    { 1, 126, "Kick'n Snare" },
    { 1, 127, "Tchernobeat" },

    { 2, 0, "900lb Pluck Bass" },
    { 2, 1, "Sunset MineeLead" },
    { 2, 126, "Martian Winds" },
    { 2, 127, "Zweeper" },

    { 3, 0, "Bleeding Edge" },
    { 3, 1, "Strong Forces" },
    { 3, 126, "ConstructionKit7" },
    { 3, 127, "ConstructionKit8" },

    { 4, 0, "Modern Science" },
    { 4, 1, "Galaxy Boom" },
    { 4, 126, "Synthgods!" },
    { 4, 127, "Multitimbral Mix" },
};

/** The factory name of a slot; empty when it is not known or the slot is out of range. */
constexpr const char* factoryProgramName (int bank, int slot) noexcept
{
    for (const auto& entry : knownFactoryNames)
        if (entry.bank == bank && entry.slot == slot)
            return entry.name;

    return "";
}

/** The five bank ids as strings, indexed by bank. */
BankTable<juce::String> makeFactoryBankIds();

/** The tag vocabulary as strings, in tag order. */
std::array<juce::String, libraryTagCount> makeFactoryTagNames();

/** The 640-entry factory name table, indexed [bank][slot]. */
SlotTable<juce::String> makeFactoryProgramNames();
