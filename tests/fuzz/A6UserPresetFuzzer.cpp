// libFuzzer target: a user preset file's text through every preset reader.
#include "FuzzCheck.h"
#include "library/DocumentJson.h"
#include "tools/UserPresets.h"

using orvane::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput (const juce::uint8* data, size_t size)
{
    if (size > 1u << 20)
        return 0;

    const auto document = parseBoundedJson (orvane::fuzz::fileText (data, size));

    if (const auto effects = readEffectsUserPreset (document))
        check (effects->name == effects->name.trim());

    for (int envelope = 0; envelope < 3; ++envelope)
        readEnvelopeUserPreset (document, envelope);

    readSectionUserPreset (document);

    std::vector<EffectsUserPreset> list;
    addEffectsUserPresetFromJson (list, document);

    // A name stored is the name read back.
    const auto name = normaliseUserPresetName (orvane::fuzz::fileText (data, juce::jmin<size_t> (size, 40)));
    check (normaliseUserPresetName (name) == name && name.length() <= userPresetNameMaximumLength);
    return 0;
}
