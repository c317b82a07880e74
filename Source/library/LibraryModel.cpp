/*
 * Checks whether a kept Mix image fits a slot, and builds and tests the stored "parameters"
 * values. An entry takes its page text from the page group's number, through a table shared by all
 * entries.
 */
#include "library/LibraryModel.h"

namespace
{
constexpr size_t mixImageLength = 1024;

constexpr std::array<const char*, 7> parameterPageNames {
    "PERFORMANCE", "OSC 1", "OSC 2", "PRE-FILTER MIX", "LFOs", "ENVELOPES", "EFFECTS"
};
} // namespace

bool keptMixBelongsToSlot (const KeptMixImage& kept, int bank, int program) noexcept
{
    // The order matters: the size is tested before bytes 0 and 1 are read, so an empty image gives
    // false without being indexed. isMixBank alone would accept bank 5; the slot test rejects it.
    // The initial bank of -1 matches no Mix bank.
    return isMixBank (bank)
        && isValidLibrarySlot (bank, program)
        && kept.bank == bank
        && kept.program == program
        && kept.bytes.size() == mixImageLength
        && kept.bytes[0] == 0xB6
        && kept.bytes[1] == 0x0A;
}

juce::String parameterPageName (int pageGroup)
{
    // Shared texts: every stored parameter entry names its page.
    static const auto names = []
    {
        // Built on the first call only; later calls return copies that share the same
        // reference-counted text.
        std::array<juce::String, parameterPageNames.size()> texts;

        for (size_t i = 0; i < texts.size(); ++i)
            texts[i] = parameterPageNames[i];

        return texts;
    }();

    if (juce::isPositiveAndBelow (pageGroup, static_cast<int> (names.size())))
        return names[static_cast<size_t> (pageGroup)];

    return {};
}

juce::var makeParameterEntry (const juce::String& id, int rawValue, int pageGroup, const juce::String& section)
{
    // Made for every control each time a slot's values are stored: the names are looked up
    // in the identifier pool once.
    static const juce::Identifier idName { "id" }, rawValueName { "rawValue" }, pageName { "page" }, sectionName { "section" };

    auto* entry = new juce::DynamicObject();
    entry->setProperty (idName, id);
    entry->setProperty (rawValueName, rawValue);
    entry->setProperty (pageName, parameterPageName (pageGroup));
    entry->setProperty (sectionName, section);
    // The var takes a counted reference to the object, which is freed with its last holder and
    // needs no delete.
    return juce::var (entry);
}

bool isNonEmptyParametersArray (const juce::var& value)
{
    const auto* array = value.getArray();
    return array != nullptr && ! array->isEmpty();
}
