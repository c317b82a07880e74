// What every fuzz target shares: a check that stops the run, and the bytes as the program
// reads a file's text.
#pragma once

#include <juce_core/juce_core.h>

#include "library/BoundedFile.h"

#include <cstdlib>

namespace orvane::fuzz
{
inline void check (bool condition)
{
    if (! condition)
        std::abort();
}

/** The bytes as the program reads a document's text (readLibraryDocumentText): UTF-8, UTF-16
    after a byte-order mark or Windows-1252; no text for bytes holding a zero. */
inline juce::String fileText (const juce::uint8* data, size_t size)
{
    return textOfFileBytes (data, size, TextEncodings::unicodeOrWindows1252).value_or (juce::String());
}
} // namespace orvane::fuzz
