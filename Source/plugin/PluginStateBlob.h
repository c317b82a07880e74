#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** What a saved plug-in state holds: the editor window size, the editor state document and
    the host parameters' values. */
struct PluginStateContents
{
    int editorWidth = 0;          ///< 0 when the attribute is missing
    int editorHeight = 0;         ///< 0 when the attribute is missing
    juce::var editorState;        ///< the editor state document (a JSON object), or void
    juce::var hostParameterValues; ///< the host parameters' values (a JSON array), or void
    /** Why a "HostParameterValues" child the state holds gave no values; empty otherwise. */
    juce::String hostValuesRefusal;
};

/** The framework's binary XML form of an XML text: "VC2!", the text's byte count as a 32-bit
    little-endian integer, the text, and one zero byte. */
juce::MemoryBlock binaryXmlOf (const juce::String& xmlText);

/** The saved plug-in state in JUCE's binary XML form: "VC2!", the 32-bit little-endian byte
    count of the XML text, the "OrvanePluginState" element on one line after the XML
    declaration, and one zero byte. The editor state document, when it is a JSON object,
    is the text of the child "EditorStateJson" in JUCE's multi-line JSON form; the host
    parameters' values, when they are a JSON array, the text of the child
    "HostParameterValues" after it, in JUCE's single-line JSON form. */
juce::MemoryBlock writePluginStateBlob (int editorWidth, int editorHeight, const juce::var& editorState,
                                        const juce::var& hostParameterValues = {});

/** Reads a saved plug-in state that a host hands back; any bytes may be handed in. Nothing
    when the bytes are not JUCE's binary XML, are larger than any state this plug-in writes,
    are not whole UTF-8 text, are not XML as parseBoundedXml reads it, hold more elements or
    attributes than a state has, or another root element. Takes time in proportion to the
    bytes, whatever they hold. The size
    attributes read as integers (0 when missing); the editor state is set only when
    "EditorStateJson" holds a JSON object, and is void otherwise; the host parameters' values
    only when "HostParameterValues" holds a JSON array, and why not where it holds anything
    else. */
std::optional<PluginStateContents> readPluginStateBlob (const void* data, size_t sizeInBytes);
