#include "tools/UserPresets.h"

#include "library/DocumentJson.h"
#include "library/LibraryNames.h"
#include "library/SafeFileWriter.h"
#include "tools/UserPresetSections.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr const char* presetExtension = ".a6preset";
constexpr int fileNameBaseMaximumLength = 40;

/** The characters the framework's legal-file-name rule removes. */
constexpr const char* illegalFileNameCharacters = "\"#@,;:<>*^|?\\/";

juce::String withoutControlCharacters (const juce::String& text)
{
    juce::String result;

    for (const auto character : text)
        if (character >= 32 && character != 127)
            result += juce::String::charToString (character);

    return result;
}

void sortByPathIgnoringCase (juce::Array<juce::File>& files)
{
    std::sort (files.begin(), files.end(), [] (const juce::File& a, const juce::File& b)
    {
        const auto order = a.getFullPathName().compareIgnoreCase (b.getFullPathName());
        return order != 0 ? order < 0 : a.getFullPathName() < b.getFullPathName();
    });
}

int clampedToInt (juce::int64 value)
{
    return static_cast<int> (juce::jlimit (static_cast<juce::int64> (std::numeric_limits<int>::min()),
                                           static_cast<juce::int64> (std::numeric_limits<int>::max()), value));
}

juce::var makeObject (std::initializer_list<std::pair<const char*, juce::var>> members)
{
    auto* object = new juce::DynamicObject();

    for (const auto& member : members)
        object->setProperty (member.first, member.second);

    return juce::var (object);
}

juce::String readName (const juce::var& document)
{
    return normaliseUserPresetName (documentText (document.getProperty ("name", {})));
}

/** Each element of the array member that is an object, in order. */
template <typename Visitor>
void forEachObjectIn (const juce::var& document, const char* member, Visitor&& visit)
{
    if (const auto* elements = document.getProperty (member, {}).getArray())
        for (const auto& element : *elements)
            if (element.isObject())
                visit (element);
}
} // namespace

//==============================================================================================
// Names

juce::String normaliseUserPresetName (const juce::String& name)
{
    // Trimmed again after the cut, so that a blank left at the cut is not stored: every reader
    // trims, and the name read back must be the name stored.
    return name.trim().substring (0, userPresetNameMaximumLength).trim();
}

bool isSameUserPresetName (const juce::String& a, const juce::String& b)
{
    return a.equalsIgnoreCase (b);
}

juce::uint64 userPresetNameHash (const juce::String& name)
{
    juce::uint64 hash = 0;

    for (const auto character : name)
        hash = hash * 101u + static_cast<juce::uint64> (static_cast<juce::uint32> (character));

    return hash;
}

juce::String userPresetFileName (const juce::String& name)
{
    auto base = withoutControlCharacters (name.trim().removeCharacters (illegalFileNameCharacters))
                    .substring (0, fileNameBaseMaximumLength);

    if (base.isEmpty())
        base = "Preset";

    auto hash = userPresetNameHash (name);
    juce::String digits;

    do
    {
        digits = juce::String::charToString ("0123456789abcdef"[hash % 16]) + digits;
        hash /= 16;
    } while (hash != 0);

    return base + "-" + digits + presetExtension;
}

//==============================================================================================
// Folders

juce::File userPresetsFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Orvane").getChildFile ("User Presets");
}

juce::File effectsUserPresetFolder()
{
    return userPresetsFolder().getChildFile ("Effects");
}

juce::File envelopeUserPresetFolder (int index)
{
    return userPresetsFolder().getChildFile ("Envelopes").getChildFile ("ENV " + juce::String (index + 1));
}

juce::File sectionUserPresetFolder (const juce::String& sectionId)
{
    if (! isUserPresetSectionId (sectionId))
        return {};

    return userPresetsFolder().getChildFile ("Sections").getChildFile (sectionId);
}

juce::Array<juce::File> listUserPresetFiles (const juce::File& folder)
{
    juce::Array<juce::File> files;

    if (! folder.isDirectory())
        return files;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*"))
        if (file.getFileExtension().equalsIgnoreCase (presetExtension))
            files.add (file);

    sortByPathIgnoringCase (files);
    return files;
}

juce::Array<juce::File> listUserPresetSubfolders (const juce::File& folder)
{
    juce::Array<juce::File> folders;

    if (folder.isDirectory())
        folders = folder.findChildFiles (juce::File::findDirectories, false, "*");

    sortByPathIgnoringCase (folders);
    return folders;
}

UserPresetFolderWrite rewriteUserPresetFolder (const juce::File& folder, const std::vector<UserPresetFileText>& documents,
                                               UserPresetFileSet& owned)
{
    UserPresetFolderWrite result;

    if (folder == juce::File() || (! folder.isDirectory() && (folder.createDirectory().failed() || ! folder.isDirectory())))
    {
        result.failures.add (folder.getFullPathName());
        return result;
    }

    UserPresetFileSet written;

    for (const auto& document : documents)
    {
        const auto file = childFileWithin (folder, document.fileName);

        if (file != juce::File() && replaceFileTextSafely (file, document.text))
            written.addIfNotAlreadyThere (file);
        else
            result.failures.add (document.fileName);
    }

    if (! result.succeeded())
    {
        // Until every preset is on disk again, its old file may be the only copy.
        for (const auto& file : written)
            owned.addIfNotAlreadyThere (file);

        return result;
    }

    for (const auto& file : owned)
        if (! written.contains (file))
            file.deleteFile();

    owned = written;
    return result;
}

//==============================================================================================
// Documents

int userPresetInteger (const juce::var& value)
{
    if (value.isDouble())
    {
        const auto number = static_cast<double> (value);

        if (std::isnan (number))
            return 0;

        const auto limited = juce::jlimit (static_cast<double> (std::numeric_limits<int>::min()),
                                           static_cast<double> (std::numeric_limits<int>::max()), number);
        return static_cast<int> (std::round (limited));
    }

    return clampedToInt (documentInteger (value));
}

juce::String userPresetDocumentText (const juce::var& document)
{
    return libraryDocumentText (document);
}

juce::var effectsUserPresetDocument (const EffectsUserPreset& preset)
{
    juce::Array<juce::var> parameters;

    for (const auto& entry : preset.parameters)
        parameters.add (makeObject ({ { "nrpn", entry.nrpn }, { "value", entry.value } }));

    return makeObject ({ { "schema", "a6.effects-user-preset.v1" },
                         { "type", "effects" },
                         { "name", preset.name },
                         { "digitalEffect", preset.digitalEffect },
                         { "parameters", parameters } });
}

juce::var envelopeUserPresetDocument (int envelopeIndex, const EnvelopeUserPreset& preset)
{
    juce::Array<juce::var> parameters;

    for (const auto& entry : preset.parameters)
        parameters.add (makeObject ({ { "id", entry.id }, { "value", entry.value } }));

    return makeObject ({ { "schema", "a6.envelope-user-preset.v1" },
                         { "type", "envelope" },
                         { "envelope", envelopeIndex + 1 },
                         { "name", preset.name },
                         { "parameters", parameters } });
}

juce::var sectionUserPresetDocument (const juce::String& sectionId, const SectionUserPreset& preset)
{
    juce::Array<juce::var> parameters, interfaceValues;

    for (const auto& entry : preset.parameters)
        parameters.add (makeObject ({ { "id", entry.id }, { "value", entry.value } }));

    for (const auto& entry : preset.interfaceValues)
        interfaceValues.add (makeObject ({ { "nrpn", entry.nrpn }, { "value", entry.value } }));

    return makeObject ({ { "schema", "a6.section-user-preset.v1" },
                         { "type", "section" },
                         { "section", sectionId },
                         { "name", preset.name },
                         { "parameters", parameters },
                         { "interface", interfaceValues } });
}

std::optional<EffectsUserPreset> readEffectsUserPreset (const juce::var& document)
{
    if (! document.isObject())
        return std::nullopt;

    EffectsUserPreset preset;
    preset.name = readName (document);
    preset.digitalEffect = juce::jlimit (0, 28, userPresetInteger (document.getProperty ("digitalEffect", {})));

    forEachObjectIn (document, "parameters", [&preset] (const juce::var& element)
    {
        const auto nrpn = userPresetInteger (element.getProperty ("nrpn", {}));

        if (nrpn >= 0)
            preset.parameters.push_back ({ nrpn, juce::jlimit (0, 4095, userPresetInteger (element.getProperty ("value", {}))) });
    });

    if (preset.name.isEmpty())
        return std::nullopt;

    return preset;
}

bool addEffectsUserPresetFromJson (std::vector<EffectsUserPreset>& list, const juce::var& document)
{
    auto preset = readEffectsUserPreset (document);

    if (! preset.has_value())
        return false;

    list.push_back (std::move (*preset));
    return true;
}

std::optional<EnvelopeUserPreset> readEnvelopeUserPreset (const juce::var& document, int envelopeIndex)
{
    if (! document.isObject())
        return std::nullopt;

    EnvelopeUserPreset preset;
    preset.name = readName (document);
    const auto prefix = "env" + juce::String (envelopeIndex + 1) + ".";

    forEachObjectIn (document, "parameters", [&preset, &prefix] (const juce::var& element)
    {
        const auto id = documentText (element.getProperty ("id", {}));

        if (id.startsWith (prefix))
            preset.parameters.push_back ({ id, userPresetInteger (element.getProperty ("value", {})) });
    });

    if (preset.name.isEmpty())
        return std::nullopt;

    return preset;
}

std::optional<SectionUserPresetDocument> readSectionUserPreset (const juce::var& document)
{
    if (! document.isObject())
        return std::nullopt;

    SectionUserPresetDocument result;
    result.sectionId = documentText (document.getProperty ("section", {}));
    result.preset.name = readName (document);

    if (result.preset.name.isEmpty() || ! isUserPresetSectionId (result.sectionId))
        return std::nullopt;

    forEachObjectIn (document, "parameters", [&result] (const juce::var& element)
    {
        result.preset.parameters.push_back ({ documentText (element.getProperty ("id", {})),
                                              userPresetInteger (element.getProperty ("value", {})) });
    });

    forEachObjectIn (document, "interface", [&result] (const juce::var& element)
    {
        result.preset.interfaceValues.push_back ({ userPresetInteger (element.getProperty ("nrpn", {})),
                                             userPresetInteger (element.getProperty ("value", {})) });
    });

    return result;
}
