#include "overlays/SettingsFile.h"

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

/** Room for the keys the program adds to a file when it saves it: the file it saves must pass
    the check again. */
constexpr int markupOfTheProgramsOwnKeys = 64;
} // namespace

std::optional<juce::StringPairArray> readSettingsText (const juce::String& text)
{
    const auto document = parseBoundedXml (text, maximumMarkupOpenings - markupOfTheProgramsOwnKeys);

    if (document == nullptr || ! document->hasTagName (fileTag) || document->getNumAttributes() != 0)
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

FileState checkSettingsFile (const juce::File& location)
{
    if (! location.exists())
        return FileState::absent;

    const auto text = readBoundedTextFile (location, maximumFileBytes);
    return text.has_value() && readSettingsText (*text).has_value() ? FileState::readable : FileState::damaged;
}

std::unique_ptr<juce::PropertiesFile> openSettingsFile (const juce::File& location, const juce::PropertiesFile::Options& options,
                                                        const std::function<bool (const juce::File&)>& keepDamagedFileAside)
{
    if (location == juce::File())
        return nullptr;

    if (checkSettingsFile (location) == FileState::damaged && ! keepDamagedFileAside (location))
        return nullptr;

    auto readOnly = options;
    readOnly.doNotSave = true;
    return std::make_unique<juce::PropertiesFile> (location, readOnly);
}
} // namespace SettingsFile
