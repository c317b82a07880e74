/*
 * Reads fields out of a Program image, appends each value to a DecodedProgram and writes a
 * matching item into a report string. The field methods share one path: a reader fetches the
 * stored number, a conversion scales it where the encoding needs one, the value goes into the
 * record, and item starts the text that the method completes with its note. The image and the
 * record are held by reference, so both must outlive the section. Report text builds up in call
 * order until finishInto hands it over.
 */
#include "device/ProgramDumpSection.h"

#include "device/ProgramDumpConversions.h"

#include <cstdio>

ProgramDumpSection::ProgramDumpSection (const ProgramImage& imageToRead, DecodedProgram& recordToFill)
    : image (imageToRead), record (recordToFill)
{
    // Saves repeated reallocation while items are appended; it sets no limit on the length of the
    // report.
    text.preallocateBytes (2048);
}

//==================================================================================================
int ProgramDumpSection::byte (int offset) const noexcept
{
    // An offset outside the image reads as 0 instead of failing, so the result alone cannot tell a
    // missing byte from a stored 0.
    if (offset < 0 || static_cast<size_t> (offset) >= image.size())
        return 0;

    return image[static_cast<size_t> (offset)];
}

int ProgramDumpSection::word (int offset) const noexcept         { return readWord (image, offset); }
int ProgramDumpSection::signedWord (int offset) const noexcept   { return readSignedWord (image, offset); }
// The other readers fall back to 0; this one answers -1, so a word that holds no small number
// stays distinct from a stored 0.
int ProgramDumpSection::sevenBitPair (int offset) const noexcept { return readSevenBitPair (image, offset); }

//==================================================================================================
int ProgramDumpSection::asic (const juce::String& id, int offset)
{
    const auto w = word (offset);
    const auto value = asicWordToRaw (w);
    addValue (id, value);
    // The note carries the stored word beside the converted value, so the conversion can be
    // checked from the report alone.
    item (id, value) << "(asic " << w << " offset " << offset << ")";
    return value;
}

int ProgramDumpSection::unsignedWord (const juce::String& id, int offset)
{
    const auto w = word (offset);
    const auto value = unsignedWordToRaw (w);
    addValue (id, value);
    item (id, value) << "(unsigned " << w << " offset " << offset << ")";
    return value;
}

int ProgramDumpSection::unsigned14 (const juce::String& id, int offset)
{
    const auto w = word (offset);
    const auto value = unsigned14WordToRaw (w);
    addValue (id, value);
    item (id, value) << "(unsigned14 " << w << " offset " << offset << ")";
    return value;
}

int ProgramDumpSection::signedLevel (const juce::String& id, int offset)
{
    const auto s = signedWord (offset);
    const auto value = signedLevelToRaw (s);
    addValue (id, value);
    item (id, value) << "(signed " << s << " offset " << offset << ")";
    return value;
}

// Reads the same kind of word as signedLevel, but its result is in display units and therefore
// goes through addDisplayValue. Conversion and add call have to be changed together.
int ProgramDumpSection::signedPercent (const juce::String& id, int offset)
{
    const auto s = signedWord (offset);
    const auto value = signedPercentToDisplay (s);
    addDisplayValue (id, value);
    item (id, value) << "(signed " << s << " offset " << offset << ")";
    return value;
}

int ProgramDumpSection::nativeWord (const juce::String& id, int offset)
{
    const auto value = word (offset);
    addDisplayValue (id, value);
    item (id, value) << "(offset " << offset << ")";
    return value;
}

int ProgramDumpSection::nativeSignedWord (const juce::String& id, int offset)
{
    const auto value = signedWord (offset);
    addDisplayValue (id, value);
    item (id, value) << "(offset " << offset << ")";
    return value;
}

int ProgramDumpSection::scaledByte (const juce::String& id, int offset, int max)
{
    const auto b = byte (offset);
    const auto value = scaledByteToRaw (b, max);
    addValue (id, value);
    item (id, value) << "(byte " << b << " offset " << offset << ")";
    return value;
}

int ProgramDumpSection::nativeByte (const juce::String& id, int offset)
{
    const auto value = byte (offset);
    addDisplayValue (id, value);
    item (id, value) << "(byte offset " << offset << ")";
    return value;
}

int ProgramDumpSection::signedByte (const juce::String& id, int offset)
{
    const auto value = signedByteValue (byte (offset));
    addDisplayValue (id, value);
    item (id, value) << "(signed byte offset " << offset << ")";
    return value;
}

// The note gives the extracted bits before scaling: a field of 2 at offset 10, shift 4, width 3 is
// reported as "(bits 2 offset 10:4+3)".
int ProgramDumpSection::bits (const juce::String& id, int offset, int shift, int width)
{
    const auto d = extractBits (byte (offset), shift, width);
    const auto value = bitFieldToRaw (d, width);
    addValue (id, value);
    item (id, value) << "(bits " << d << " offset " << offset << ":" << shift << "+" << width << ")";
    return value;
}

//==================================================================================================
void ProgramDumpSection::addValue (const juce::String& id, int value)         { record.addValue (id, value); }
void ProgramDumpSection::addDisplayValue (const juce::String& id, int value)  { record.addDisplayValue (id, value); }

// Shares one list with addDigitalEffectByte, in call order. The third member tells the two kinds
// apart, and -1 says that no byte index applies.
void ProgramDumpSection::addInterfaceValue (int nrpn, int value)
{
    record.interfaceValues.push_back ({ nrpn, value, 0, -1 });
}

void ProgramDumpSection::addDigitalEffectByte (int nrpn, int value, int byteIndex)
{
    record.interfaceValues.push_back ({ nrpn, value, 1, byteIndex });
}

//==================================================================================================
juce::String& ProgramDumpSection::item (const juce::String& id, int value)
{
    // Returns the report itself, so whatever the caller streams next lands directly behind the
    // value. The note must be appended before another item is started.
    return text << " " << id << "=" << value;
}

void ProgramDumpSection::finishInto (juce::String& target)
{
    target = std::move (text);
    // A moved-from string is not guaranteed to be empty, so the text is reset explicitly and later
    // items start a fresh report.
    text = {};
}

juce::String formatReportNumber (double value)
{
    char buffer[32] {};
    // Six significant digits with sign and exponent, such as "-1.23457e-308", fit well within the
    // 32 bytes.
    std::snprintf (buffer, sizeof (buffer), "%g", value);
    return buffer;
}
