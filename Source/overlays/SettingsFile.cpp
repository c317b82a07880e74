#include "overlays/SettingsFile.h"

#include "library/BoundedFile.h"
#include "library/BoundedXml.h"
#include "library/HashedString.h"
#include "library/SafeFileWriter.h"
#include "overlays/Preferences.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace SettingsFile
{
namespace
{
// The framework's names in its PropertiesFile XML form.
constexpr const char* fileTag = "PROPERTIES";
constexpr const char* valueTag = "VALUE";
constexpr const char* nameAttribute = "name";
constexpr const char* valueAttribute = "val";

/** A key is a "VALUE" element with a name and a value, in the root; a value the framework
    wrote as an element is one more. */
constexpr XmlLimits readLimits { 2 * maximumKeys, 2 * maximumKeys };

/** Where each distinct key first came, found in time proportional to the key's length: the
    framework's StringPairArray::set compares a new key with every earlier one in full, which
    costs the square of their number when they share a long prefix. */
class KeyPositions
{
public:
    /** The position of an earlier equal key; nothing when there is none, and the key is noted
        at the position. */
    std::optional<int> findOrAdd (const juce::String& key, int position)
    {
        const auto [found, added] = positions.emplace (HashedString (key), position);
        return added ? std::nullopt : std::optional<int> (found->second);
    }

private:
    std::unordered_map<HashedString, int, HashedString::Hash> positions;
};

/** The pairs of distinct keys in linear time: StringPairArray::set would look for each key
    among the earlier ones (see KeyPositions). The arrays are the pairs' own, handed out read
    only, and filled here before anyone else holds the pairs. */
juce::StringPairArray pairsOfDistinctKeys (juce::StringArray keys, juce::StringArray values)
{
    juce::StringPairArray pairs (false);
    const_cast<juce::StringArray&> (pairs.getAllKeys()) = std::move (keys);
    const_cast<juce::StringArray&> (pairs.getAllValues()) = std::move (values);
    return pairs;
}

/** The framework's XML form of the pairs, keys in the order given. */
juce::String textOf (const juce::StringArray& keys, const juce::StringArray& values)
{
    juce::XmlElement document (fileTag);

    for (int i = 0; i < keys.size(); ++i)
    {
        auto* entry = document.createNewChildElement (valueTag);
        entry->setAttribute (nameAttribute, keys[i]);
        entry->setAttribute (valueAttribute, values[i]);
    }

    // The framework's own layout of the file, so that a file it wrote changes only where a
    // value changes.
    return document.toString();
}

bool isProgramsOwnKey (const juce::String& key)
{
    return std::any_of (std::begin (PreferenceKeys::programsOwn), std::end (PreferenceKeys::programsOwn),
                        [&key] (const char* own) { return key == own; });
}

/** Whether the file saved from the distinct keys, with every one of the program's own keys
    added, is one that is read again: the other keys leave room for the program's own in count
    and, as the writer writes them (it escapes what a text editor may leave as it is: '>' as
    four bytes, a quote as six, a character beyond ASCII as up to ten), in size. */
bool leavesRoomForTheProgramsOwn (const juce::StringArray& keys, const juce::StringArray& values)
{
    juce::StringArray otherKeys, otherValues;

    for (int i = 0; i < keys.size(); ++i)
    {
        if (! isProgramsOwnKey (keys[i]))
        {
            otherKeys.add (keys[i]);
            otherValues.add (values[i]);
        }
    }

    constexpr auto ownKeys = static_cast<int> (std::size (PreferenceKeys::programsOwn));

    return otherKeys.size() + ownKeys <= maximumKeys
        && static_cast<juce::int64> (textOf (otherKeys, otherValues).getNumBytesAsUTF8()) + bytesOfTheProgramsOwn <= maximumFileBytes;
}
} // namespace

std::optional<juce::StringPairArray> readSettingsText (const juce::String& text)
{
    const auto document = parseBoundedXml (text, readLimits);

    if (document == nullptr || ! document->hasTagName (fileTag))
        return std::nullopt;

    juce::StringArray keys, values;
    KeyPositions positions;

    // As the framework loads the file: a value held as an element (the framework writes a
    // value that looks like XML so) is that element's text, and a key repeated keeps its first
    // place and takes its last value.
    for (auto* entry : document->getChildWithTagNameIterator (valueTag))
    {
        const auto name = entry->getStringAttribute (nameAttribute);

        if (name.isEmpty())
            continue;

        const auto* element = entry->getFirstChildElement();
        const auto value = element != nullptr ? element->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader())
                                              : entry->getStringAttribute (valueAttribute);

        if (const auto earlier = positions.findOrAdd (name, keys.size()))
        {
            values.set (*earlier, value);
        }
        else
        {
            keys.add (name);
            values.add (value);
        }
    }

    if (! leavesRoomForTheProgramsOwn (keys, values))
        return std::nullopt;

    return pairsOfDistinctKeys (std::move (keys), std::move (values));
}

juce::String settingsText (const juce::StringPairArray& values)
{
    return textOf (values.getAllKeys(), values.getAllValues());
}

bool writeSettingsFile (const juce::File& location, const juce::StringPairArray& values)
{
    const auto text = settingsText (values);

    // A file that the next start would keep aside as damaged is not written.
    if (static_cast<juce::int64> (text.getNumBytesAsUTF8()) > maximumFileBytes || ! readSettingsText (text).has_value())
        return false;

    return replaceFileTextSafely (location, text);
}

Found readSettingsFile (const juce::File& location)
{
    Found found;
    const auto read = readBoundedFile (location, maximumFileBytes);

    switch (read.outcome)
    {
        case FileReadOutcome::absent:
            found.state = FileState::absent;
            return found;

        case FileReadOutcome::notRegular:
            found.state = FileState::notAFile;
            return found;

        case FileReadOutcome::read:
            if (const auto text = textOfFileBytes (read.bytes.getData(), read.bytes.getSize()))
            {
                if (auto values = readSettingsText (*text))
                {
                    found.state = FileState::readable;
                    found.values = std::move (*values);
                    return found;
                }
            }

            break;

        case FileReadOutcome::folder:
        case FileReadOutcome::tooLarge:
        case FileReadOutcome::unreadable:
            break;
    }

    found.state = FileState::damaged;
    return found;
}

HeldSettings::HeldSettings (const juce::File& location, const juce::StringPairArray& values)
    : juce::PropertySet (false), file (location)
{
    getAllProperties() = values;
}

void HeldSettings::propertyChanged()
{
    unsaved = true;
}

std::unique_ptr<HeldSettings> openSettingsFile (const juce::File& location,
                                                const std::function<bool (const juce::File&)>& keepDamagedFileAside,
                                                const std::function<void (const juce::File&)>& reportNotAFile)
{
    if (location == juce::File())
        return nullptr;

    const auto found = readSettingsFile (location);

    switch (found.state)
    {
        case FileState::notAFile:
            reportNotAFile (location);
            return nullptr;

        case FileState::damaged:
            if (! keepDamagedFileAside (location))
                return nullptr;

            return std::make_unique<HeldSettings> (location, juce::StringPairArray (false));

        case FileState::absent:
        case FileState::readable:
            break;
    }

    return std::make_unique<HeldSettings> (location, found.values);
}
} // namespace SettingsFile
