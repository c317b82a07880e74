// The editor's envelope values put back into a Program image: one fixed map from the
// envelope parameters to the bytes and bit fields of the three 88-byte envelope blocks.
#include "library/EditorEnvelopeImage.h"

#include <cmath>

namespace
{
int roundHalfAway (double value) noexcept
{
    return static_cast<int> (value < 0.0 ? -std::floor (-value + 0.5) : std::floor (value + 0.5));
}

int clampRaw (int raw) noexcept
{
    return juce::jlimit (0, 4095, raw);
}

// Stretches the 12-bit raw range over a full 16-bit word: 0 stays 0, 2048 becomes 32776 and 4095
// becomes 65535.
int levelWord (int raw) noexcept
{
    return roundHalfAway (clampRaw (raw) * 65535.0 / 4095.0);
}

// 100 % scales to 32768, one more than a signed word holds, so the outer limit brings it to 32767;
// -100 % reaches -32768 exactly and 50 % gives 16384.
int percentWord (double percent) noexcept
{
    return juce::jlimit (-32768, 32767, roundHalfAway (juce::jlimit (-100.0, 100.0, percent) * 32768.0 / 100.0));
}

int timeWord (double display) noexcept
{
    return juce::jlimit (0, 65535, roundHalfAway (display));
}

int switchBit (int raw) noexcept
{
    return raw >= 2048 ? 1 : 0;
}

// The code falls as the raw value rises, from 5 down to 1. Unlike loopEndCode it never gives 0,
// and its thresholds differ slightly, so the two tables cannot be shared.
int loopStartCode (int raw) noexcept
{
    if (raw < 0)
        return 5;

    raw = clampRaw (raw);
    return raw < 415 ? 5 : raw < 1234 ? 4 : raw < 2181 ? 3 : raw < 3000 ? 2 : 1;
}

int loopEndCode (int raw) noexcept
{
    if (raw < 0)
        return 5;

    raw = clampRaw (raw);
    return raw < 411 ? 5 : raw < 1232 ? 4 : raw < 2050 ? 3 : raw < 2862 ? 2 : raw < 3680 ? 1 : 0;
}

// Writes one envelope block. It holds references to the image, source and record, so it must not
// outlive them. The prefix serves both to look values up and to name refused fields; the offsets
// passed to its methods are relative to block.
struct EnvelopeBlockWriter
{
    ProgramImage& image;
    const EnvelopeValueSource& source;
    EnvelopeImageWrite& record;
    juce::String prefix;
    int block = 0;

    std::optional<int> raw (const char* name) const { return source.raw (prefix + name); }
    std::optional<double> display (const char* name) const { return source.display (prefix + name); }

    // A refused write is recorded under its full name and does not stop the writes after it.
    void note (bool written, const juce::String& field)
    {
        if (written)
            ++record.writes;
        else
            record.refused.add (prefix + field);
    }

    void word (const char* name, int offset, int value) { note (writeWord (image, block + offset, value), name); }
    void signedWord (const char* name, int offset, int value) { note (writeSignedWord (image, block + offset, value), name); }
    void bits (const juce::String& field, int offset, int shift, int width, int value)
    {
        note (writeBitField (image, block + offset, shift, width, value), field);
    }
    void byte (const juce::String& field, int offset, int value) { note (writeByte (image, block + offset, value), field); }

    // A value the source does not have is skipped: the image keeps its bytes, and nothing is
    // counted or refused. The level, percent and switchField helpers work the same way.
    void time (const char* name, int offset)
    {
        if (const auto value = display (name))
            word (name, offset, timeWord (*value));
    }

    void level (const char* name, int offset)
    {
        if (const auto value = raw (name))
            word (name, offset, levelWord (*value));
    }

    void percent (const char* name, int offset)
    {
        if (const auto value = display (name))
            signedWord (name, offset, percentWord (*value));
    }

    void switchField (const char* name, int offset, int shift)
    {
        if (const auto value = raw (name))
            bits (name, offset, shift, 1, switchBit (*value));
    }

    void write (const std::array<int, 7>& curves)
    {
        time ("delaytime", 0);
        time ("attacktime", 2);
        time ("decay1time", 4);
        time ("decay2time", 6);
        level ("decay2level", 8);
        level ("sustainlevel", 10);
        time ("release1time", 12);
        level ("release2level", 14);
        time ("release2time", 16);
        time ("smoothtime", 18);
        level ("attacklevel", 20);
        percent ("offsetlevel", 34);

        const auto trigSelect = raw ("trigselect");
        // Uses the same 2048 threshold as switchBit, so the choice agrees with the trigselect bit
        // written below. It decides where the trigger level and polarity go; the other trigger's
        // fields are left as they were. A missing trigselect counts as the first trigger.
        const auto secondTrigger = trigSelect.has_value() && *trigSelect >= 2048;

        // Shifts the unsigned level word down by half its range: raw 0 gives -32768, 2048 gives 8
        // and 4095 gives 32767.
        if (const auto value = raw ("triggerlevel"))
            signedWord ("triggerlevel", secondTrigger ? 38 : 36, juce::jlimit (-32768, 32767, levelWord (*value) - 32768));

        percent ("keytrack", 40);
        percent ("leveltrack", 42);
        level ("smoothslope", 46);
        percent ("velocitymod", 48);
        percent ("releasemod", 50);
        switchField ("polarity", 52, 3);

        if (const auto value = raw ("looptype"))
        {
            const auto r = clampRaw (*value);
            bits ("looptype", 52, 4, 2, r < 684 ? 0 : (r < 2021 ? 1 : 2));
        }

        switchField ("sustainpedal", 52, 6);
        switchField ("triggerenable", 52, 7);
        switchField ("trigselect", 53, 3);

        if (const auto value = raw ("triggerpolarity"))
            bits ("triggerpolarity", 53, secondTrigger ? 4 : 0, 3, scaleRawToSteps (*value, 7));

        // Counts from 1 to 241 are stored as they are, zero or less as 0, and anything from 242 up
        // as 255.
        if (const auto value = display ("loopcount"))
        {
            const auto v = roundHalfAway (*value);
            byte ("loopcount", 54, v <= 0 ? 0 : (v >= 242 ? 255 : v));
        }

        // Curves come from the array rather than the source, so these bytes are written on every
        // call. Slot 0 holds the smooth curve and slot 4 is not read.
        const auto curveByte = [&] (const char* field, int offset, int slot)
        {
            byte (field, offset, juce::jlimit (0, 8, curves[static_cast<size_t> (slot)]));
        };

        curveByte ("attack curve", 55, 1);
        curveByte ("decay1 curve", 56, 2);
        curveByte ("decay2 curve", 57, 3);
        curveByte ("release1 curve", 58, 5);
        curveByte ("release2 curve", 59, 6);
        curveByte ("smooth curve", 60, 0);

        if (const auto value = raw ("triggermode"))
            bits ("triggermode", 61, 0, 4, scaleRawToSteps (*value, 15));

        if (const auto value = raw ("reset"))
            bits ("reset", 61, 4, 2, scaleRawToSteps (*value, 3));

        if (const auto value = raw ("retriggerstage"))
            byte ("retriggerstage", 64, juce::jlimit (0, 6, roundHalfAway (clampRaw (*value) * 6.0 / 4095.0)));

        const auto loopStart = raw ("loopstart");
        const auto loopEnd = raw ("loopend");

        // One byte holds both codes, start in the high four bits and end in the low four, so it is
        // written only when both values are present. Raw 0 for both gives 5 * 16 + 5 = 85.
        if (loopStart.has_value() && loopEnd.has_value())
            byte ("loop stages", 65, loopStartCode (*loopStart) * 16 + loopEndCode (*loopEnd));

        if (const auto value = display ("keybase"))
            byte ("keybase", 72, juce::jlimit (0, 127, roundHalfAway (*value)));
    }
};

// Base offsets lie 88 bytes apart, one block each. The order must match the first index of the
// curves array.
constexpr std::array<std::pair<const char*, int>, 3> envelopeBlocks { { { "env1.", 1272 }, { "env2.", 1360 }, { "env3.", 1448 } } };
} // namespace

// Gives steps + 1 evenly spread values, 0 to steps: raw 1000 with 8 steps is 1.95, so 2.
int scaleRawToSteps (int raw, int steps) noexcept
{
    if (steps <= 0)
        return 0;

    return juce::jlimit (0, steps, roundHalfAway (clampRaw (raw) * static_cast<double> (steps) / 4095.0));
}

// Changes the image in place. When it returns false because of refused fields, the accepted writes
// are already in the image; only the validity check fails before anything is touched.
bool writeEnvelopesIntoImage (ProgramImage& image, const EnvelopeValueSource& source,
                              const std::array<std::array<int, 7>, 3>& curves, bool curvesFromDump,
                              EnvelopeImageWrite& record, juce::String& error)
{
    error.clear();
    record = {};

    if (! isValidProgramImage (image))
    {
        error = "The cached Program payload could not be decoded before applying editor envelope values.";
        return false;
    }

    auto working = curves;

    // Without curves from a dump, each is derived from the panel values: shape fills the five
    // stage slots, 0 if missing, and smoothslope fills slot 0, falling back to shape.
    if (! curvesFromDump)
    {
        for (size_t e = 0; e < envelopeBlocks.size(); ++e)
        {
            const juce::String prefix (envelopeBlocks[e].first);
            const auto shapeRaw = source.raw (prefix + "shape");
            const auto shape = shapeRaw ? scaleRawToSteps (*shapeRaw, 8) : 0;
            const auto smoothRaw = source.raw (prefix + "smoothslope");
            const auto smooth = smoothRaw ? scaleRawToSteps (*smoothRaw, 8) : shape;

            working[e][0] = smooth;

            for (const auto slot : { 1, 2, 3, 5, 6 })
                working[e][static_cast<size_t> (slot)] = shape;
        }
    }

    for (size_t e = 0; e < envelopeBlocks.size(); ++e)
    {
        EnvelopeBlockWriter writer { image, source, record, envelopeBlocks[e].first, envelopeBlocks[e].second };
        writer.write (working[e]);
    }

    // Checked after all three blocks, so the message lists every refused field at once.
    if (! record.refused.isEmpty())
    {
        error = "Some editor envelope values could not be written into the documented A6 Program payload:\n"
              + record.refused.joinIntoString (", ");
        return false;
    }

    return true;
}
