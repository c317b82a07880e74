#pragma once

#include "device/ProgramDumpDecoder.h"
#include "device/ProgramImage.h"

/** Decodes the fields of one section of a Program image into a DecodedProgram and writes the
    section's report text.

    Every field appends its value to the record and one item to the report: a space, the id,
    "=", the value in decimal and a parenthesised note of the bytes it came from. The offsets
    the sections pass are the A6's own Program data layout. */
class ProgramDumpSection
{
public:
    ProgramDumpSection (const ProgramImage& image, DecodedProgram& record);

    //==============================================================================================
    /** The byte at offset; 0 outside the image. */
    int byte (int offset) const noexcept;
    /** The unsigned big-endian word at offset; 0 outside the image. */
    int word (int offset) const noexcept;
    /** The signed big-endian word at offset; 0 outside the image. */
    int signedWord (int offset) const noexcept;
    /** The small number held in either byte of the word at offset, or -1. */
    int sevenBitPair (int offset) const noexcept;

    //==============================================================================================
    // The common encodings: each appends the value and its report item and returns the value.

    /** Word of the sound chip's control values; raw; note "(asic w offset n)". */
    int asic (const juce::String& id, int offset);
    /** Full-range unsigned word; raw; note "(unsigned w offset n)". */
    int unsignedWord (const juce::String& id, int offset);
    /** 14-bit word; raw; note "(unsigned14 w offset n)". */
    int unsigned14 (const juce::String& id, int offset);
    /** Signed level word; raw; note "(signed s offset n)". */
    int signedLevel (const juce::String& id, int offset);
    /** Signed percent word; display; note "(signed s offset n)". */
    int signedPercent (const juce::String& id, int offset);
    /** Unsigned word as stored; display; note "(offset n)". */
    int nativeWord (const juce::String& id, int offset);
    /** Signed word as stored; display; note "(offset n)". */
    int nativeSignedWord (const juce::String& id, int offset);
    /** Byte scaled from 0..max; raw; note "(byte b offset n)". */
    int scaledByte (const juce::String& id, int offset, int max);
    /** Byte as stored; display; note "(byte offset n)". */
    int nativeByte (const juce::String& id, int offset);
    /** Byte as a signed number; display; note "(signed byte offset n)". */
    int signedByte (const juce::String& id, int offset);
    /** Bit field scaled from its width; raw; note "(bits d offset n:shift+width)". */
    int bits (const juce::String& id, int offset, int shift, int width);

    //==============================================================================================
    void addValue (const juce::String& id, int value);
    void addDisplayValue (const juce::String& id, int value);
    /** An interface value: {nrpn, value, kind 0, byte index -1}. */
    void addInterfaceValue (int nrpn, int value);
    /** A digital-effect parameter byte: {nrpn, value, kind 1, byteIndex}. */
    void addDigitalEffectByte (int nrpn, int value, int byteIndex);

    //==============================================================================================
    /** Starts a report item " id=value" and returns the report to append its note to. */
    juce::String& item (const juce::String& id, int value);
    /** The report text, to append free-form items to. */
    juce::String& report() noexcept  { return text; }
    /** Moves the finished report text into target. */
    void finishInto (juce::String& target);

    const ProgramImage& image;
    DecodedProgram& record;

private:
    juce::String text;
};

/** A number in the report's general floating-point form: six significant digits, no
    trailing zeros ("100", "-33.3333", "0.00305185"). */
juce::String formatReportNumber (double value);
