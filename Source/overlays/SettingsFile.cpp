#include "overlays/SettingsFile.h"

#include "library/BoundedFile.h"
#include "library/BoundedXml.h"
#include "library/SafeFileWriter.h"

namespace SettingsFile
{
namespace
{
// The framework's names in its PropertiesFile XML form.
constexpr const char* fileTag = "PROPERTIES";
constexpr const char* valueTag = "VALUE";
constexpr const char* nameAttribute = "name";
constexpr const char* valueAttribute = "val";

/** Room for the keys the program adds to a file when it saves it: the file it saves must be
    read again. */
constexpr int keysOfTheProgramsOwn = 64;

/** A key is a "VALUE" element with a name and a value, in the root. */
constexpr XmlLimits readLimits { maximumKeys - keysOfTheProgramsOwn, 2 * maximumKeys };
} // namespace

std::optional<juce::StringPairArray> readSettingsText (const juce::String& text)
{
    const auto document = parseBoundedXml (text, readLimits);

    if (document == nullptr || ! document->hasTagName (fileTag))
        return std::nullopt;

    juce::StringPairArray values (false);

    // As the framework loads the file: a value held as an element (the framework writes a
    // value that looks like XML so) is that element's text.
    for (auto* entry : document->getChildWithTagNameIterator (valueTag))
    {
        const auto name = entry->getStringAttribute (nameAttribute);

        if (name.isEmpty())
            continue;

        const auto* element = entry->getFirstChildElement();
        values.set (name, element != nullptr ? element->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader())
                                             : entry->getStringAttribute (valueAttribute));
    }

    return values;
}

juce::String settingsText (const juce::StringPairArray& values)
{
    juce::XmlElement document (fileTag);

    for (int i = 0; i < values.size(); ++i)
    {
        auto* entry = document.createNewChildElement (valueTag);
        entry->setAttribute (nameAttribute, values.getAllKeys()[i]);
        entry->setAttribute (valueAttribute, values.getAllValues()[i]);
    }

    // The framework's own layout of the file, so that a file it wrote changes only where a
    // value changes.
    return document.toString();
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
