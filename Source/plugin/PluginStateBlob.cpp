/*
 * Packs the editor size, the editor state and the host parameter values into one XML element
 * inside a length-prefixed binary block, and unpacks such a block again. Writing builds the XML
 * first and wraps it last; reading goes the other way, checking size, header, text encoding and
 * XML limits before it looks at any content. A failure in those outer layers rejects the whole
 * block, while a bad child costs only its own field.
 */
#include "plugin/PluginStateBlob.h"

#include "editor/PluginSurfaceState.h"
#include "library/BoundedFile.h"
#include "library/BoundedXml.h"
#include "library/DocumentJson.h"
#include "overlays/Preferences.h"

#include <cstring>

namespace
{
constexpr const char* stateTag = "OrvanePluginState";
constexpr const char* widthAttribute = "editorWidth";
constexpr const char* heightAttribute = "editorHeight";
constexpr const char* editorStateTag = "EditorStateJson";
constexpr const char* hostValuesTag = "HostParameterValues";

constexpr juce::uint32 binaryXmlMagic = 0x21324356; // "VC2!" read as a little-endian integer
constexpr size_t binaryXmlHeaderSize = 8;

// The state is a few hundred kilobytes at most; hosts hand back what they stored, and
// anything much larger is not ours.
constexpr size_t maximumStateBytes = 32 * 1024 * 1024;

// The state is one element with two attributes and two children holding text: more than this
// is not ours.
constexpr XmlLimits stateLimits { 16, 16 };
} // namespace

juce::MemoryBlock binaryXmlOf (const juce::String& xmlText)
{
    juce::MemoryBlock block;

    {
        // The inner scope matters: the stream grows the block in larger steps and trims it to the
        // bytes written only when it is destroyed, so that must happen before the block is
        // returned.
        juce::MemoryOutputStream out (block, false);
        out.writeInt (static_cast<int> (binaryXmlMagic));
        // The count leaves out the closing zero byte: a text of 5 bytes gives a count of 5 and a
        // block of 8 + 5 + 1 = 14 bytes.
        out.writeInt (static_cast<int> (xmlText.getNumBytesAsUTF8()));
        out << xmlText;
        out.writeByte (0);
    }

    return block;
}

juce::MemoryBlock writePluginStateBlob (int editorWidth, int editorHeight, const juce::var& editorState,
                                        const juce::var& hostParameterValues)
{
    juce::XmlElement xml (stateTag);
    xml.setAttribute (widthAttribute, juce::String (editorWidth));
    xml.setAttribute (heightAttribute, juce::String (editorHeight));

    if (isJsonObject (editorState))
        xml.createNewChildElement (editorStateTag)->addTextElement (juce::JSON::toString (editorState, false, 15));

    if (hostParameterValues.isArray())
        xml.createNewChildElement (hostValuesTag)->addTextElement (juce::JSON::toString (hostParameterValues, true));

    return binaryXmlOf (xml.toString (juce::XmlElement::TextFormat().singleLine()));
}

std::optional<PluginStateContents> readPluginStateBlob (const void* data, size_t sizeInBytes)
{
    // A block of exactly 8 bytes is a header without text and is refused too; past this check both
    // header integers can be read.
    if (data == nullptr || sizeInBytes <= binaryXmlHeaderSize || sizeInBytes > maximumStateBytes)
        return std::nullopt;

    const auto* bytes = static_cast<const juce::uint8*> (data);

    if (juce::ByteOrder::littleEndianInt (bytes) != binaryXmlMagic)
        return std::nullopt;

    const auto declaredLength = static_cast<size_t> (juce::ByteOrder::littleEndianInt (bytes + 4));

    if (declaredLength == 0 || declaredLength > 0x7fffffff)
        return std::nullopt;

    // The declared length is only an upper bound. With 100 declared in a block of 58 bytes, 50 are
    // searched, and a zero found at offset 49 leaves 49 bytes of text.
    auto textLength = juce::jmin (declaredLength, sizeInBytes - binaryXmlHeaderSize);
    const auto* textBytes = reinterpret_cast<const char*> (bytes + binaryXmlHeaderSize);

    // The text ends at its closing zero byte, as the framework reads it, when the declared
    // length runs past it.
    if (const auto* zero = static_cast<const char*> (std::memchr (textBytes, 0, textLength)))
        textLength = static_cast<size_t> (zero - textBytes);

    if (! isWholeUtf8Text (textBytes, textLength))
        return std::nullopt;

    const auto xml = parseBoundedXml (juce::String::fromUTF8 (textBytes, static_cast<int> (textLength)), stateLimits);

    if (xml == nullptr || ! xml->hasTagName (stateTag))
        return std::nullopt;

    PluginStateContents contents;
    // Sizes are handed on as parsed, with no clamping to the editor's bounds here.
    contents.editorWidth = Preferences::parseSettingInteger (xml->getStringAttribute (widthAttribute));
    contents.editorHeight = Preferences::parseSettingInteger (xml->getStringAttribute (heightAttribute));

    // An empty optional means the child is absent; a child that fails to parse still returns a
    // result, which carries the refusal.
    const auto jsonIn = [&xml] (const char* tag)
    {
        const auto* child = xml->getChildByName (tag);
        return child != nullptr ? std::optional<BoundedJsonRead> (readBoundedJson (child->getAllSubText())) : std::nullopt;
    };

    if (const auto document = jsonIn (editorStateTag); document.has_value() && isJsonObject (document->value))
        contents.editorState = document->value;

    // An absent child leaves both the values and the refusal empty, so callers can tell it from a
    // child that was refused.
    if (const auto values = jsonIn (hostValuesTag))
    {
        if (values->value.isArray())
            contents.hostParameterValues = values->value;
        else
            contents.hostValuesRefusal = values->refusal.isNotEmpty() ? values->refusal : juce::String ("it holds no list of values");
    }

    return contents;
}
