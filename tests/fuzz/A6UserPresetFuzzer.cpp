// libFuzzer target: a user preset file's text through every preset reader, and a typed
// preset name through storing: its file name, and the write and read back of its document.
#include "FuzzCheck.h"
#include "library/DocumentJson.h"
#include "library/LibraryNames.h"
#include "tools/UserPresetSections.h"
#include "tools/UserPresets.h"

using orvane::fuzz::check;

namespace
{
/** A name as the overlay's name field hands it over, stored and read back by each kind. */
void storeAndReadBack (const juce::String& typed)
{
    const auto name = normaliseUserPresetName (typed);
    check (normaliseUserPresetName (name) == name && name.length() <= userPresetNameMaximumLength);

    if (name.isEmpty())
        return;

    // The file name is one file directly in the preset folder, whatever the name holds.
    const juce::File folder ("/fuzz/User Presets/Effects");
    const auto fileName = userPresetFileName (name);
    check (isSafeFileNameComponent (fileName));
    const auto file = childFileWithin (folder, fileName);
    check (file.getParentDirectory() == folder && file.getFileName() == fileName);

    const EffectsUserPreset effects { name, 3, { { 3331, 7 } } };
    const auto readEffects = readEffectsUserPreset (parseBoundedJson (userPresetDocumentText (effectsUserPresetDocument (effects))));
    check (readEffects.has_value() && readEffects->name == name);

    const EnvelopeUserPreset envelope { name, { { "env2.attacktime", 100 } } };
    const auto readEnvelope = readEnvelopeUserPreset (parseBoundedJson (userPresetDocumentText (envelopeUserPresetDocument (1, envelope))), 1);
    check (readEnvelope.has_value() && readEnvelope->name == name);

    const SectionUserPreset section { name, {}, {} };
    const auto readSection = readSectionUserPreset (parseBoundedJson (userPresetDocumentText (sectionUserPresetDocument ("portamento", section))));
    check (readSection.has_value() && readSection->preset.name == name);
}
} // namespace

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

    // What a name field can hold: any character but U+0000 (which the framework's text keeps
    // only as an over-long UTF-8 form that no writer gives back).
    juce::String typed;

    for (const auto character : orvane::fuzz::fileText (data, juce::jmin<size_t> (size, 64)))
        if (character != 0)
            typed += juce::String::charToString (character);

    storeAndReadBack (typed);
    return 0;
}
