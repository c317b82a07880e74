#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** The bytes of A6 dumps as the A6 frames and packs them, written from the A6's description
    alone: with nothing of the product's codec, so that each checks the other, and so that the
    plug-in test, which shares no code with the plug-in, can answer as the A6 does. */
namespace orvane::test
{
using Bytes = std::vector<juce::uint8>;

/** The A6's SysEx frame around an opcode and its data bytes. */
Bytes a6Frame (juce::uint8 opcode, const Bytes& data);

/** The A6's 7-in-8 packing, written as a plain bit stream (least significant bit first). */
Bytes a6Pack (const Bytes& image);
Bytes a6Unpack (const Bytes& packed);

/** A 2048-byte Program image: A6 0A, the name in bytes 2-17 (space padded), zeros after. */
Bytes neutralProgramImage (const juce::String& name);

/** A 1024-byte Mix image: B6 0A, then zeros. */
Bytes neutralMixImage();

/** The request for the Program in the edit buffer: F0 00 00 0E 1D 03 10 F7. */
Bytes a6EditBufferRequest();

/** A stored Program dump (opcode 00) and an edit-buffer dump (opcode 02) of an image. */
Bytes storedProgramDump (const Bytes& image, int bank, int program);
Bytes editBufferDump (const Bytes& image);
} // namespace orvane::test
