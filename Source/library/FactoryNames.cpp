/*
 * Copies the constant factory ids, tag words and slot names into juce::String tables that callers
 * own and may change.
 */
#include "library/FactoryNames.h"

BankTable<juce::String> makeFactoryBankIds()
{
    BankTable<juce::String> ids;

    for (size_t bank = 0; bank < ids.size(); ++bank)
        ids[bank] = factoryBankIds[bank];

    return ids;
}

std::array<juce::String, libraryTagCount> makeFactoryTagNames()
{
    std::array<juce::String, libraryTagCount> names;

    for (size_t i = 0; i < names.size(); ++i)
        names[i] = factoryTagWords[i];

    return names;
}

SlotTable<juce::String> makeFactoryProgramNames()
{
    SlotTable<juce::String> names;

    // Slots without an entry stay empty, and an entry outside the table is passed over because the
    // indexing below does not check.
    for (const auto& entry : knownFactoryNames)
        if (juce::isPositiveAndBelow (entry.bank, libraryBankCount)
            && juce::isPositiveAndBelow (entry.slot, librarySlotsPerBank))
            names[static_cast<size_t> (entry.bank)][static_cast<size_t> (entry.slot)] = entry.name;

    return names;
}
