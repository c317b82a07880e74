#pragma once

#include "support/SimulatedA6.h"

#include <initializer_list>

namespace orvane::test
{
/** Builds Program images for decoder tests: a neutral 2048-byte image (A6 0A, a name, zeros)
    with chosen fields set at their offsets, written directly (no write guard), then packed and
    framed as a stored or an edit-buffer dump with the independent test codec. */
class ProgramImageBuilder
{
public:
    explicit ProgramImageBuilder (const juce::String& name = "Decoder Test");

    /** A 16-bit field, big-endian; negative values are stored as two's complement. */
    ProgramImageBuilder& word (int offset, int value);
    /** One byte (the low 8 bits of value). */
    ProgramImageBuilder& byte (int offset, int value);
    /** Several bytes from offset on. */
    ProgramImageBuilder& bytes (int offset, std::initializer_list<int> values);
    /** Replaces width bits starting at bit shift (bit 0 least significant), leaving the others. */
    ProgramImageBuilder& bits (int offset, int shift, int width, int value);

    const Bytes& image() const noexcept  { return imageBytes; }
    Bytes storedDump (int bank = 0, int program = 0) const;
    Bytes editBufferDump() const;

    /** Block bases of the A6's Program layout, for tests that address a block's fields. */
    static int envelopeBase (int envelopeIndex) noexcept   { return 1272 + 88 * envelopeIndex; }
    static int lfoBase (int lfoIndex) noexcept             { return 1116 + 52 * lfoIndex; }

private:
    Bytes imageBytes;
};
} // namespace orvane::test
