#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** Reading of the small XML texts that come from outside (the settings file, the plug-in's
    saved state, the plug-in window state file).

    The framework's XML parser is not given them: it loops for ever on a processing
    instruction followed by text inside an element, runs past the end of a text that ends
    inside a character reference, parses the name of an unknown entity again as markup,
    expands a document type's entities into one another, descends recursively (deeply nested
    elements exhaust its stack), and costs the square of the references in one attribute and
    of the distinct names in a document (each new name is inserted into a sorted global
    table). This reader reads what the framework's writer and a text editor write in one
    pass, in time proportional to the text, and builds the framework's XmlElement from it, so
    that the callers read the result as before. */

/** How much one document may hold; beyond it the text is refused. Each node costs a walk of
    its parent's children when it is added and each attribute a walk of its element's, so both
    counts are kept small. */
struct XmlLimits
{
    int nodes = 0;        ///< elements, text runs and CDATA sections, the root element included
    int attributes = 0;   ///< attributes of all elements together
};

/** The longest name of an element or an attribute that is read, in bytes, and the most distinct
    names one document may hold. The framework keeps each distinct name in a sorted table for
    the rest of the run and finds its place there by comparing it in full with a dozen others:
    many long names that share a prefix would cost many times their length, and stay in memory.
    The documents read use a few names of a few dozen bytes. */
constexpr int maximumXmlNameBytes = 256;
constexpr int maximumDistinctXmlNames = 256;

/** The root element of an XML text, as the framework's parser would read it: a byte-order
    mark, the XML declaration, comments, processing instructions, white space and a document
    type declaration before the root; comments and processing instructions anywhere; text runs
    with their references decoded and line ends as line feeds (runs of white space only are
    left out); CDATA sections as text; attribute values as written, their references decoded.
    A name repeated in one element keeps its first value.

    Nothing for any other text: empty, cut off, a reference other than the five predefined
    ones and character numbers from 1 to 0x10FFFF (a lone surrogate's number among them, as
    the framework writes one for it; named entities are not expanded), a name the framework
    does not take or that is longer than maximumXmlNameBytes, more distinct names than
    maximumDistinctXmlNames, a closing tag that does not match, anything but comments,
    processing instructions and white space after the root, or more than the limits allow.
    Any text may be handed in. */
std::unique_ptr<juce::XmlElement> parseBoundedXml (const juce::String& xmlText, XmlLimits limits);
