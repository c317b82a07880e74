#pragma once

#include <juce_core/juce_core.h>

/** The text of a library document: the whole JSON value on one line, a blank after every
    colon and after every comma between members and array elements, no line break at the
    end. Strings are written as UTF-8 with only the escapes JSON requires (quote, backslash
    and the control characters below 0x20); every other character, ASCII or not, is written
    as itself. Numbers, booleans and null are written as the framework writes them (at most
    15 decimal places). */
juce::String libraryDocumentText (const juce::var& document);

/** The JSON value of a document's text (an object or an array); void when the text is not
    valid JSON or is JSON that the framework's recursive parser cannot take safely: arrays
    and objects nested deeper than 64 levels (which would exhaust its stack), a minus sign
    not followed by a digit, an integer beyond the 64-bit range or an exponent of more than
    9 digits (leading zeros not counted), which its number reader would overflow, an empty
    property name, which it cannot take, and more than 256 members in one object or 1,024
    names in one document, which it would take the square of their number to add. Any text
    may be handed in; the time taken grows with its length and no faster. */
juce::var parseLibraryDocument (const juce::String& text);

/** The text of a library document file (see readBoundedTextFile: a regular file of at most
    maximumLibraryDocumentBytes, UTF-8, UTF-16 or Windows-1252); empty for any other. */
juce::String readLibraryDocumentText (const juce::File& file);

/** What reading a library document file gave. */
struct LibraryDocumentRead
{
    /** The JSON value of the file's text; void when it could not be read or is not JSON. */
    juce::var document;
    /** Why the file could not be read at all (describeUnreadFile); empty when it was read,
        whatever it held. */
    juce::String unreadReason;
};

/** The line a load of a library document reports a file it refused with: "Could not load " +
    kind + " file. ", then "The selected file cannot be read (" + the reason + ")" for a file
    that could not be read, else "The selected file is not an Orvane " + kind + " document",
    then ": ", the file's full path and a line feed. */
juce::String documentNotLoadedLine (const juce::String& kind, const juce::File& file, const LibraryDocumentRead& read = {});

/** A library document file read as readLibraryDocumentText reads it and parsed, telling a file
    that could not be read from one that was read and holds no document. */
LibraryDocumentRead readLibraryDocument (const juce::File& file);

/** parseLibraryDocument of readLibraryDocumentText: void for a missing, oversized or
    unreadable file, one that is not a regular file, or text that is not JSON. */
juce::var readLibraryDocumentFile (const juce::File& file);

/** What parseLibraryDocument gives for a text, and why it gives nothing where it does: a
    sentence fragment such as "an object holds more than 256 members (at byte 9120)". */
struct BoundedJsonRead
{
    juce::var value;
    juce::String refusal;   ///< empty where the text was read
};

BoundedJsonRead readBoundedJson (const juce::String& text);

/** readLibraryDocumentFile when it gives a JSON object; void otherwise. */
juce::var readLibraryDocumentObject (const juce::File& file);

/** The same reading as parseLibraryDocument, under the name its callers reading text from
    outside the library (a saved plug-in state, a layout file) know it by. */
juce::var parseBoundedJson (const juce::String& text);

/** Any JSON value (a number, text or boolean alone too), as the framework's JSON::fromString
    reads it, with the limits of parseLibraryDocument; void when it cannot be read. */
juce::var parseBoundedJsonValue (const juce::String& text);

/** Only the named top-level properties of the object parseBoundedJson would read from the
    text, with the values it would give them; the rest is checked but not built (none of its
    names enters the framework's process-wide table of names), which makes a search through
    many documents for a few fields much quicker. Void where parseBoundedJson gives void or an
    array, except that the names of what is not built are not counted against the limit on
    names. */
juce::var parseBoundedJsonProperties (const juce::String& text, const juce::Array<juce::Identifier>& names);

/** A document value read as an integer, as the readers take numbers: an integer as it is,
    a decimal number cut towards zero (limited to ±9e18, infinity too; 0 for no number), a text
    by its leading digits, anything else 0. Never overflows. */
juce::int64 documentInteger (const juce::var& value);

/** A document value read as a text: a string as it is, a number or boolean as the
    framework writes it, anything else (objects, arrays, null, a missing key) empty. */
juce::String documentText (const juce::var& value);
