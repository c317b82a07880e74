#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** The four SHA-256 digests that identify an A6 Program dump by its content, each empty or
    64 lower-case hexadecimal digits. */
struct ProgramHashSet
{
    /** Over the unpacked 2048-byte Program image. */
    juce::String programPayloadSha256;
    /** Over that image with its 16 name bytes (2-17) set to blanks. */
    juce::String nameNeutralPayloadSha256;
    /** Over the packed payload: the bytes after the header up to, not including, F7. */
    juce::String packedPayloadSha256;
    /** Over the whole message, F0 to F7. */
    juce::String rawSysExSha256;
};

/** The SHA-256 of the bytes as 64 lower-case hexadecimal digits; empty when there are no
    bytes (not the digest of the empty message). */
juce::String sha256HexOfBytes (const void* bytes, size_t length);

/** The digests of a Program dump. Any bytes give the raw digest; a valid stored (2350
    bytes) or edit-buffer (2349 bytes, buffer 16) Program dump also gives the packed digest,
    and, when it unpacks into an image beginning A6 0A, the two image digests. */
ProgramHashSet computeProgramHashSet (const juce::uint8* dump, size_t length);
ProgramHashSet computeProgramHashSet (const std::vector<juce::uint8>& dump);

/** A digest as written by people or tools, in the form the library compares: trimmed and
    lower-cased, anything up to its last ':' dropped (a "sha256:" prefix), only 0-9 and a-f
    kept; the result when exactly 64 digits remain, else empty. */
juce::String normalizeSha256Text (const juce::String& text);
