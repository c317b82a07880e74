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
    if (juce::isPositiveAndBelow (pageGroup, static_cast<int> (parameterPageNames.size())))
        return parameterPageNames[static_cast<size_t> (pageGroup)];

    return {};
}

juce::var makeParameterEntry (const juce::String& id, int rawValue, int pageGroup, const juce::String& section)
{
    auto* entry = new juce::DynamicObject();
    entry->setProperty ("id", id);
    entry->setProperty ("rawValue", rawValue);
    entry->setProperty ("page", parameterPageName (pageGroup));
    entry->setProperty ("section", section);
    return juce::var (entry);
}

bool isNonEmptyParametersArray (const juce::var& value)
{
    const auto* array = value.getArray();
    return array != nullptr && ! array->isEmpty();
}
