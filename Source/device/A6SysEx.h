#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** A run of bytes as the SysEx codec returns it; empty means the input was refused. */
using ByteVector = std::vector<juce::uint8>;

/** Opcodes (byte 5) of the A6's System Exclusive messages. */
enum class A6SysExOpcode : juce::uint8
{
    storedProgramDump = 0x00,
    programEditBufferDump = 0x02,
    requestProgramEditBuffer = 0x03,
    mixEditBufferDump = 0x06,
    requestMixEditBuffer = 0x07,
    globalDump = 0x08,
    requestGlobalDump = 0x09,
    requestProgramBank = 0x0A,
    selectMode = 0x0D,
    midiEdit = 0x0E
};

/** The fixed sizes of the A6's dumps. */
namespace A6SysExSizes
{
constexpr int frameHeadLength = 5;           ///< F0 00 00 0E 1D
constexpr int minimumMessageLength = 8;
constexpr int programImageLength = 2048;
constexpr int packedProgramLength = 2341;
constexpr int storedProgramDumpLength = 2350;
constexpr int editBufferDumpLength = 2349;
constexpr int programEditBufferNumber = 0x10;
constexpr int mixImageLength = 1024;
constexpr int packedMixLength = 1171;
constexpr int mixDumpLength = 1179;
} // namespace A6SysExSizes

/** What parseProgramDumpHeader finds at the start of a Program dump. */
struct ProgramDumpHeader
{
    bool valid = false;              ///< the message is a well-formed Program dump
    int opcode = -1;                 ///< byte 5
    int bank = -1;                   ///< byte 6 of a stored dump
    int program = -1;                ///< byte 7 of a stored dump
    int editBufferNumber = -1;       ///< byte 6 of an edit-buffer dump
    int payloadOffset = -1;          ///< index of the first packed byte
    int payloadLength = 0;           ///< message length - payloadOffset - 1
    int expectedLength = 0;          ///< 2350 stored, 2349 edit buffer
    int packedLength = 0;            ///< 2341 once the opcode is recognised
    int unpackedLength = 2048;       ///< always the Program image size
    const char* kind = "";           ///< "stored-program" or "program-edit-buffer"
};

/** True when bytes is not null, length is at least 8, the message begins F0 00 00 0E 1D
    and ends with F7. The opcode is not looked at. */
bool isA6SysEx (const juce::uint8* bytes, int length) noexcept;

/** True for 0..127, the values a MIDI data byte can carry. */
bool isSevenBitValue (int value) noexcept;

/** Packs 8-bit data into 7-bit MIDI data bytes: the input is one bit stream, least
    significant bit first, cut into 7-bit pieces. n bytes become ceil (8n / 7).
    A null pointer or a length of 0 or less gives an empty result. */
ByteVector packSevenBit (const juce::uint8* bytes, int length);

/** The inverse of packSevenBit: m packed bytes give floor (7m / 8) bytes. The input bytes
    are used as they are. A null pointer or a length of 0 or less gives an empty result. */
ByteVector unpackSevenBit (const juce::uint8* bytes, int length);

/** Reads the frame and header of a stored (opcode 00) or edit-buffer (opcode 02) Program
    dump. Only a complete dump of the exact length (and, for an edit-buffer dump, buffer
    number 10 hex) is marked valid. */
ProgramDumpHeader parseProgramDumpHeader (const juce::uint8* bytes, int length) noexcept;

/** The 2048-byte Program image carried by a valid Program dump, or empty. */
ByteVector unpackProgramDump (const juce::uint8* bytes, int length);

/** Frames a Program image as F0 00 00 0E 1D opcode second [third] packed-image F7.
    third < 0 means no third byte. Refuses (empty) an invalid image, numbers above 127,
    and any result that is not 2350 bytes for opcode 00 or 2349 bytes for other opcodes. */
ByteVector buildProgramDump (const ByteVector& image, int opcode, int second, int third);

/** A stored Program dump (opcode 00) for a bank and program 0..127. */
ByteVector buildStoredProgramDump (const ByteVector& image, int bank, int program);

/** A Program edit-buffer dump (opcode 02) with the given buffer number. */
ByteVector buildEditBufferDump (const ByteVector& image, int bufferNumber);

/** The 1024-byte Mix image carried by a Mix edit-buffer dump (opcode 06), or empty. */
ByteVector parseMixDump (const juce::uint8* bytes, int length);

/** The 12-byte Mix MIDI-edit message F0 00 00 0E 1D 0E 01 pp xx yy zz F7 that sets one field
    of one channel of the A6's current Mix: the parameter's low 7 bits, then (channel × 8) plus
    bits 14..16 of the value, bits 7..13 and bits 0..6. The channel is limited to 0..15 and the
    value to -65536..65535, carried as 17-bit two's complement. */
ByteVector buildMixEditMessage (int channel, int parameter, int value);

/** The value buildMixEditMessage carries: limited to -65536..65535. */
int limitMixEditValue (int value) noexcept;
