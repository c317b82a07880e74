#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

/** The three kinds of user presets as the editor keeps them in memory, their names, their
    files and their documents. Every list is mirrored on disk as one ".a6preset" file per
    preset in one folder per list; the list is the truth and the files follow it. */

/** One value of an effects preset: an interface NRPN and its raw value. */
struct EffectsPresetValue
{
    int nrpn = 0;
    int value = 0;
};

/** The EFFECTS page under a name: the digital effect algorithm, the analog distortion and the
    labelled cells of the parameter grid. */
struct EffectsUserPreset
{
    juce::String name;
    int digitalEffect = 0;
    std::vector<EffectsPresetValue> parameters;
};

/** One parameter of an envelope preset: a full parameter id ("env1.attacktime") and its raw value. */
struct EnvelopePresetParameter
{
    juce::String id;
    int value = 0;
};

struct EnvelopeUserPreset
{
    juce::String name;
    std::vector<EnvelopePresetParameter> parameters;
};

struct SectionPresetParameter
{
    juce::String id;
    int value = 0;
};

struct SectionPresetInterfaceValue
{
    int nrpn = 0;
    int value = 0;
};

/** One section of the surface under a name: A6 parameters by id and interface values by NRPN. */
struct SectionUserPreset
{
    juce::String name;
    std::vector<SectionPresetParameter> parameters;
    std::vector<SectionPresetInterfaceValue> interfaceValues;
};

//==============================================================================================
// Names

inline constexpr int userPresetNameMaximumLength = 24;

/** The name as a preset stores it: trimmed, then its first 24 characters, trimmed again. */
juce::String normaliseUserPresetName (const juce::String& name);

/** Whether two names are the same preset name for storing: equal when every character is
    compared in upper case. */
bool isSameUserPresetName (const juce::String& a, const juce::String& b);

/** The 64-bit hash of a name: hash = hash x 101 + code point over every character, wrapping. */
juce::uint64 userPresetNameHash (const juce::String& name);

/** The file name of a preset: the trimmed name without the characters no file name may hold
    and without control characters, cut to 40 characters ("Preset" when nothing is left),
    then "-", the name's hash in lower-case hexadecimal and ".a6preset". Never a path, and
    one every file system takes: a Windows device name before the first dot ("Aux.Send",
    "con.txt") gets a '_' after it. The name itself lives in the file, so the file name only
    has to be one the folder takes. */
juce::String userPresetFileName (const juce::String& name);

/** The file names of a list's presets, in list order: userPresetFileName of each, and where a
    name is taken already (letter case ignored, as some file systems do) a "-2", "-3" ... in
    front of ".a6preset", so that no preset's file takes the place of another's. */
juce::StringArray userPresetFileNames (const juce::StringArray& presetNames);

//==============================================================================================
// Folders

/** <application data>/Orvane/User Presets; nothing is created. */
juce::File userPresetsFolder();
juce::File effectsUserPresetFolder();
/** Envelopes/ENV n for the index 0..2 (n = index + 1). */
juce::File envelopeUserPresetFolder (int index);
/** Sections/<id>; an id that is not a section id gives no folder. */
juce::File sectionUserPresetFolder (const juce::String& sectionId);

/** Files directly in a folder whose extension is ".a6preset" in any letter case (hidden files
    too), sorted by path ignoring case; empty when the folder does not exist. */
juce::Array<juce::File> listUserPresetFiles (const juce::File& folder);

/** The sub-folders directly in a folder, sorted by path ignoring case. */
juce::Array<juce::File> listUserPresetSubfolders (const juce::File& folder);

/** One file a list has loaded or written, with the name of the preset it holds. */
struct UserPresetFile
{
    juce::File file;
    juce::String presetName;
};

/** The files a list has loaded (a second file of a name already loaded among them) or
    written. A rewrite of the list deletes only these, so a file the list could not read
    (broken, someone else's) is never lost. */
using UserPresetFileSet = std::vector<UserPresetFile>;

/** What a folder rewrite did. */
struct UserPresetFolderWrite
{
    /** Files that could not be written (or the folder, when it could not be made). */
    juce::StringArray failures;

    /** The presets whose files could not be written. */
    juce::StringArray failedPresets;

    /** How many presets were written. */
    int writtenCount = 0;

    bool succeeded() const noexcept { return failures.isEmpty(); }

    /** True when the preset of that name was the only one that could not be written while
        others were: the folder takes files, but not this preset's. */
    bool failedOnlyFor (const juce::String& presetName) const
    {
        return writtenCount > 0 && failures.size() == 1 && failedPresets == juce::StringArray (presetName);
    }
};

/** One document to write: the name of the preset it holds and its text. */
struct UserPresetFileText
{
    juce::String presetName;
    juce::String text;
};

/** Writes every document into the folder under the names userPresetFileNames gives (each file
    replaced as a whole), then deletes the owned files that were not written again, except
    those of a preset whose new file could not be written: until it is on disk again, its old
    file may be its only copy. Afterwards owned holds what the list now owns. */
UserPresetFolderWrite rewriteUserPresetFolder (const juce::File& folder, const std::vector<UserPresetFileText>& documents,
                                               UserPresetFileSet& owned);

//==============================================================================================
// Documents

/** A number of a document as an int: whole numbers as they are, fractions rounded, anything
    beyond the int range (1e300, infinity) saturated first, NaN and non-numbers by the
    document rule. */
int userPresetInteger (const juce::var& value);

/** The one-line text of a preset document. */
juce::String userPresetDocumentText (const juce::var& document);

juce::var effectsUserPresetDocument (const EffectsUserPreset& preset);
juce::var envelopeUserPresetDocument (int envelopeIndex, const EnvelopeUserPreset& preset);
juce::var sectionUserPresetDocument (const juce::String& sectionId, const SectionUserPreset& preset);

/** Reads one effects document: the algorithm clamped to 0..28, values clamped to 0..4095,
    entries with a negative NRPN dropped. Nothing for a non-object or an empty name. */
std::optional<EffectsUserPreset> readEffectsUserPreset (const juce::var& document);

/** Appends the preset a document holds to the list; false when it holds none. */
bool addEffectsUserPresetFromJson (std::vector<EffectsUserPreset>& list, const juce::var& document);

/** Reads one envelope document for the envelope of its folder: only ids beginning "env" + n
    + "." are kept, values are not clamped. Nothing for a non-object or an empty name. */
std::optional<EnvelopeUserPreset> readEnvelopeUserPreset (const juce::var& document, int envelopeIndex);

/** A section document with the section it names. */
struct SectionUserPresetDocument
{
    juce::String sectionId;
    SectionUserPreset preset;
};

/** Reads one section document; nothing for a non-object, an empty name or a "section" that is
    not one of the thirteen section ids (it would name a folder). Values are not clamped. */
std::optional<SectionUserPresetDocument> readSectionUserPreset (const juce::var& document);

//==============================================================================================
// Lists

/** The names of a list, in order. */
template <typename Preset>
juce::StringArray userPresetNames (const std::vector<Preset>& list)
{
    juce::StringArray names;

    for (const auto& preset : list)
        names.add (preset.name);

    return names;
}

/** The position of the first preset of that name ignoring case; -1 for none. */
template <typename Preset>
int findUserPreset (const std::vector<Preset>& list, const juce::String& name)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (isSameUserPresetName (list[i].name, name))
            return static_cast<int> (i);

    return -1;
}

/** The position of the first preset of exactly that name; -1 for none. */
template <typename Preset>
int findUserPresetExactly (const std::vector<Preset>& list, const juce::String& name)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name)
            return static_cast<int> (i);

    return -1;
}

/** Puts a captured preset into the list: in place of the preset of the same name (ignoring
    case), which takes the new spelling, else at the end. Returns its position. */
template <typename Preset>
int storeUserPreset (std::vector<Preset>& list, Preset preset)
{
    const auto existing = findUserPreset (list, preset.name);

    if (existing >= 0)
    {
        list[static_cast<size_t> (existing)] = std::move (preset);
        return existing;
    }

    list.push_back (std::move (preset));
    return static_cast<int> (list.size()) - 1;
}

/** Removes the preset at the index; returns the new selected index (-1 for an empty list,
    else the smaller of the index and the last position), or nothing for an index outside the
    list. */
template <typename Preset>
std::optional<int> removeUserPreset (std::vector<Preset>& list, int index)
{
    if (index < 0 || index >= static_cast<int> (list.size()))
        return std::nullopt;

    list.erase (list.begin() + index);
    return list.empty() ? -1 : juce::jmin (index, static_cast<int> (list.size()) - 1);
}

/** Appends the preset when no preset of the list has its name (ignoring case); true when added. */
template <typename Preset>
bool addUserPresetIfNew (std::vector<Preset>& list, Preset preset)
{
    if (findUserPreset (list, preset.name) >= 0)
        return false;

    list.push_back (std::move (preset));
    return true;
}
