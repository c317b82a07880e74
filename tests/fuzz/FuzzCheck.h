// What every fuzz target shares: a check that stops the run, and the bytes as the program
// reads a file's text.
#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>

namespace orvane::fuzz
{
inline void check (bool condition)
{
    if (! condition)
        std::abort();
}

/** The bytes as juce::File::loadFileAsString reads them: UTF-8 when they are valid UTF-8,
    Windows-1252 otherwise, a byte-order mark skipped. */
inline juce::String fileText (const juce::uint8* data, size_t size)
{
    return juce::String::createStringFromData (data, static_cast<int> (size));
}
} // namespace orvane::fuzz
