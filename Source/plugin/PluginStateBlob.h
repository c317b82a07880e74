#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** What a saved plug-in state holds: the editor window size and the editor state document. */
struct PluginStateContents
{
    int editorWidth = 0;          ///< 0 when the attribute is missing
    int editorHeight = 0;         ///< 0 when the attribute is missing
    juce::var editorState;        ///< the editor state document (a JSON object), or void
};

/** The framework's binary XML form of an XML text: "VC2!", the text's byte count as a 32-bit
    little-endian integer, the text, and one zero byte. */
juce::MemoryBlock binaryXmlOf (const juce::String& xmlText);

/** The saved plug-in state in JUCE's binary XML form: "VC2!", the 32-bit little-endian byte
    count of the XML text, the "OrvanePluginState" element on one line after the XML
    declaration, and one zero byte. The editor state document, when it is a JSON object,
    is the text of the child "EditorStateJson" in JUCE's multi-line JSON form. */
juce::MemoryBlock writePluginStateBlob (int editorWidth, int editorHeight, const juce::var& editorState);

/** Reads a saved plug-in state that a host hands back; any bytes may be handed in. Nothing
    when the bytes are not JUCE's binary XML, are larger than any state this plug-in writes,
    are not whole UTF-8 text, are not XML as parseBoundedXml reads it, hold more elements or
    attributes than a state has, or another root element. Takes time in proportion to the
    bytes, whatever they hold. The size
    attributes read as integers (0 when missing); the editor state is set only when
    "EditorStateJson" holds a JSON object, and is void otherwise. */
std::optional<PluginStateContents> readPluginStateBlob (const void* data, size_t sizeInBytes);
