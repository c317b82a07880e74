#include "tools/UserPresets.h"

#include "library/DocumentJson.h"
#include "library/LibraryNames.h"
#include "library/SafeFileWriter.h"
#include "tools/UserPresetSections.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace
{
constexpr const char* presetExtension = ".a6preset";
constexpr int fileNameBaseMaximumLength = 40;

/** The characters the framework's legal-file-name rule removes. */
constexpr const char* illegalFileNameCharacters = "\"#@,;:<>*^|?\\/";

/** Control characters (C0, DEL and C1) and code points that are no characters (halves of
    surrogate pairs, anything past U+10FFFF), which some file systems refuse in a name. */
bool isFileNameCharacter (juce::juce_wchar character)
{
    const auto code = static_cast<juce::uint32> (character);
    return code >= 32 && ! (code >= 127 && code <= 159) && ! (code >= 0xd800 && code <= 0xdfff) && code <= 0x10ffff;
}

juce::String fileNameCharactersOf (const juce::String& text)
{
    juce::String result;

    for (const auto character : text)
        if (isFileNameCharacter (character))
            result += juce::String::charToString (character);

    return result;
}

/** The base with a '_' after a Windows device name that stands before its first dot: there
    "Aux.Send-..." or "con.txt-..." would name the AUX or CON device, whatever follows. Without
    a dot the hash follows the name, and no device is named. */
juce::String withoutDeviceName (const juce::String& base)
{
    if (! base.containsChar ('.'))
        return base;

    const auto beforeDot = base.upToFirstOccurrenceOf (".", false, false);
    const auto word = beforeDot.trim();

    if (! isReservedDeviceName (word))
        return base;

    const auto end = beforeDot.indexOf (word) + word.length();
    return base.substring (0, end) + "_" + base.substring (end);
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
    auto base = fileNameCharactersOf (name.trim().removeCharacters (illegalFileNameCharacters)).substring (0, fileNameBaseMaximumLength);

    if (base.isEmpty())
        base = "Preset";

    base = withoutDeviceName (base);

    auto hash = userPresetNameHash (name);
    juce::String digits;

    do
    {
        digits = juce::String::charToString ("0123456789abcdef"[hash % 16]) + digits;
        hash /= 16;
    } while (hash != 0);

    return base + "-" + digits + presetExtension;
}

juce::StringArray userPresetFileNames (const juce::StringArray& presetNames)
{
    juce::StringArray fileNames;

    for (const auto& name : presetNames)
    {
        const auto first = userPresetFileName (name);
        auto fileName = first;

        for (int number = 2; fileNames.contains (fileName, true); ++number)
            fileName = first.dropLastCharacters (static_cast<int> (std::strlen (presetExtension))) + "-" + juce::String (number)
                     + presetExtension;

        fileNames.add (fileName);
    }

    return fileNames;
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
    juce::StringArray presetNames;

    for (const auto& document : documents)
        presetNames.add (document.presetName);

    if (folder == juce::File() || (! folder.isDirectory() && (folder.createDirectory().failed() || ! folder.isDirectory())))
    {
        result.failures.add (folder.getFullPathName());
        result.failedPresets = presetNames;
        return result;
    }

    const auto fileNames = userPresetFileNames (presetNames);
    UserPresetFileSet written;
    juce::Array<juce::File> failedFiles;

    for (size_t i = 0; i < documents.size(); ++i)
    {
        const auto& fileName = fileNames[static_cast<int> (i)];
        const auto file = childFileWithin (folder, fileName);

        if (file != juce::File() && replaceFileTextSafely (file, documents[i].text))
        {
            written.push_back ({ file, documents[i].presetName });
            continue;
        }

        result.failures.add (fileName);
        result.failedPresets.add (documents[i].presetName);
        failedFiles.add (file);
    }

    result.writtenCount = static_cast<int> (written.size());

    const auto wasWritten = [&written] (const juce::File& file)
    {
        return std::any_of (written.begin(), written.end(), [&file] (const UserPresetFile& entry) { return entry.file == file; });
    };

    // A file of the list that was not written again goes, unless it belongs to a preset that
    // could not be written (the same name in any spelling) or cannot be deleted now.
    auto nowOwned = written;

    for (const auto& entry : owned)
    {
        if (wasWritten (entry.file))
            continue;

        const auto stillNeeded = failedFiles.contains (entry.file) || result.failedPresets.contains (entry.presetName, true);

        if (stillNeeded || ! entry.file.deleteFile())
            nowOwned.push_back (entry);
    }

    owned = std::move (nowOwned);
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
