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

/** The bytes as the program reads a file's text (readBoundedTextFile): UTF-8 or UTF-16 after
    a byte-order mark; no text for anything else. */
inline juce::String fileText (const juce::uint8* data, size_t size)
{
    return textOfFileBytes (data, size).value_or (juce::String());
}
} // namespace orvane::fuzz
