#include "plugin/PluginWindowState.h"

#include "library/BoundedFile.h"
#include "library/BoundedXml.h"
#include "library/SafeFileWriter.h"
#include "overlays/Preferences.h"

#include <cmath>

namespace
{
constexpr const char* windowStateTag = "OrvanePluginWindowState";
constexpr const char* widthAttribute = "editorWidth";
constexpr const char* heightAttribute = "editorHeight";

// Far beyond any window state document, which is one element with two attributes after the
// declaration; a larger file, or one with more in it, is not one.
constexpr juce::int64 maximumWindowStateFileSize = 4096;
constexpr XmlLimits windowStateLimits { 4, 8 };

bool isBelowMinimum (int width, int height) noexcept
{
    return width < minimumEditorBounds.width || height < minimumEditorBounds.height;
}
} // namespace

bool isDefaultEditorSize (int width, int height) noexcept
{
    return width == defaultEditorBounds.width && height == defaultEditorBounds.height;
}

EditorSize normaliseEditorSize (int width, int height) noexcept
{
    if (width <= 0 || height <= 0)
        return defaultEditorBounds;

    const auto clampedWidth = juce::jlimit (minimumEditorBounds.width, maximumEditorBounds.width, width);
    const auto fittedHeight = static_cast<int> (std::round (static_cast<double> (clampedWidth) / editorAspectRatio));
    return { clampedWidth, fittedHeight };
}

juce::File pluginWindowStateFile()
{
    const auto appData = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);

    if (appData == juce::File())
        return {};

    return appData.getChildFile ("Orvane").getChildFile ("PluginWindowState.xml");
}

std::optional<EditorSize> readPluginWindowState (const juce::File& file)
{
    const auto text = readBoundedTextFile (file, maximumWindowStateFileSize);

    if (! text.has_value())
        return std::nullopt;

    const auto xml = parseBoundedXml (*text, windowStateLimits);

    if (xml == nullptr || ! xml->hasTagName (windowStateTag))
        return std::nullopt;

    const EditorSize size { Preferences::parseSettingInteger (xml->getStringAttribute (widthAttribute)),
                            Preferences::parseSettingInteger (xml->getStringAttribute (heightAttribute)) };

    if (isBelowMinimum (size.width, size.height))
        return std::nullopt;

    return size;
}

bool writePluginWindowState (const juce::File& file, int width, int height)
{
    if (file == juce::File() || isBelowMinimum (width, height))
        return false;

    if (! file.getParentDirectory().createDirectory())
        return false;

    juce::XmlElement xml (windowStateTag);
    xml.setAttribute (widthAttribute, width);
    xml.setAttribute (heightAttribute, height);

    // Through a temporary file that is checked before it takes the old file's place: the
    // framework's own writer does not notice a short write (a full disk) and would put a
    // cut-off file in its place.
    return replaceFileTextSafely (file, xml.toString());
}
