/*
 * Decodes the oscillator part of a Program in two independent steps, each with its own
 * ProgramDumpSection and its own report. The first covers the OSC 1 waves, the pre-filter mix, the
 * modulation amounts and the envelope-to-pitch settings of both oscillators; the second covers OSC
 * 2 tuning, sync and waves. Wave switches are single bits of a few shared bytes, whereas square
 * waves are derived from their pulse-width words. Values enter the record in call order, which is
 * not always the order of the report.
 */
#include "device/ProgramDumpConversions.h"
#include "device/ProgramDumpDecoderSections.h"
#include "device/ProgramDumpSection.h"

namespace
{
// The sound chip's switch bytes of the initial condition: wave selections of both
// oscillators, their sync and the noise/external routing.
constexpr int nzextSwitchOffset = 111;
constexpr int noiseMaskSwitchOffset = 113;
constexpr int osc2SwitchOffset = 114;
constexpr int osc1SwitchOffset = 115;

bool bitIsSet (int byte, int bit) noexcept
{
    return ((byte >> bit) & 1) != 0;
}

/** A wave switch: a small raw value (0, 1 or 2) and a "(switch ...)" note. */
void waveSwitch (ProgramDumpSection& section, const char* id, int value, const char* note)
{
    // The value goes in exactly as given, without flagToRaw, because these selectors count 0, 1, 2
    // instead of using the 4095 on value.
    section.addValue (id, value);
    section.item (id, value) << note;
}

/** A square wave is on whenever its pulse-width word is not 0. */
void squareWave (ProgramDumpSection& section, const char* id, int offset)
{
    const auto w = section.word (offset);
    const auto value = w != 0 ? 1 : 0;
    section.addValue (id, value);
    section.item (id, value) << "(asic " << w << " offset " << offset << ")";
}

/** An envelope-to-pitch enable: bit 0 of its byte, 4096 when set (the control's on value). */
int pitchEnable (ProgramDumpSection& section, const char* id, int offset)
{
    // Returns the value instead of reporting it, so that the caller can place the report item
    // later. The on value is 4096, not the 4095 of flagToRaw, so the two are not interchangeable.
    const auto value = (section.byte (offset) & 1) != 0 ? 4096 : 0;
    section.addValue (id, value);
    return value;
}
} // namespace

void decodeOscillatorSection (const ProgramImage& image, DecodedProgram& record)
{
    ProgramDumpSection section (image, record);

    const auto osc1Switches = section.byte (osc1SwitchOffset);
    waveSwitch (section, "osc1.sine", bitIsSet (osc1Switches, 4) ? 1 : 0, "(switch 115:4)");
    waveSwitch (section, "osc1.triangle", bitIsSet (osc1Switches, 5) ? 1 : 0, "(switch 115:5)");
    // Bit 6 wins when both saw bits are set: 0x40 and 0xC0 give 1, 0x80 gives 2, and neither bit
    // gives 0.
    waveSwitch (section, "osc1.saw", bitIsSet (osc1Switches, 6) ? 1 : (bitIsSet (osc1Switches, 7) ? 2 : 0), "(switch 115:6/7)");
    // The word at 86 serves twice: any content other than 0 switches the square wave on, and
    // osc1.env1level below reads its amount from the same offset. OSC 2 does the same with offset
    // 90.
    squareWave (section, "osc1.square", 86);

    section.asic ("prefilter.osc1", 94);
    section.asic ("prefilter.subosc1", 84);
    section.asic ("prefilter.ringmod", 96);
    section.asic ("prefilter.noiseext", 18);
    section.asic ("prefilter.osc2", 98);
    section.asic ("prefilter.subosc2", 88);

    {
        const auto value = nzextSourceToRaw (section.byte (nzextSwitchOffset) & 0x03);
        section.addValue ("osc.nzext.source", value);
        section.item ("osc.nzext.source", value) << "(bits 111:0-1)";
    }

    // The OSC 2 to OSC 1 and the noise/external modulation amounts of OSC 1 share their
    // control words on the A6.
    section.asic ("osc2toosc1.linfm", 20);
    section.asic ("osc2toosc1.expfm", 42);
    section.asic ("osc2toosc1.pwm", 60);
    section.asic ("osc.nzext.osc1linfm", 20);
    section.asic ("osc.nzext.osc1expfm", 42);
    section.asic ("osc.nzext.osc1pwm", 60);
    section.asic ("osc.nzext.osc2expfm", 62);
    section.asic ("osc.nzext.osc2pwm", 64);
    section.unsignedWord ("osc1.pwm", 76);
    section.unsignedWord ("osc2.pwm", 78);
    section.unsigned14 ("osc1.env1level", 86);
    section.unsigned14 ("osc2.env1level", 90);

    // Amount, offset and enable sit 0, 2 and 9 bytes into a 16-byte group, which starts at 596 for
    // OSC 1 and 16 bytes later, at 612, for OSC 2.
    const auto osc1Enable = pitchEnable (section, "osc1.env1pitch.enable", 605);
    section.signedPercent ("osc1.env1pitch.amount", 596);
    section.signedPercent ("osc1.env1pitch.offset", 598);
    const auto osc2Enable = pitchEnable (section, "osc2.env1pitch.enable", 621);
    section.signedPercent ("osc2.env1pitch.amount", 612);
    section.signedPercent ("osc2.env1pitch.offset", 614);

    // The enables were added to the record ahead of their amounts, but their text is written only
    // now, so they close the report.
    section.item ("osc1.env1pitch.enable", osc1Enable) << "(bit 605:0)";
    section.item ("osc2.env1pitch.enable", osc2Enable) << "(bit 621:0)";

    section.finishInto (record.oscillatorReport);
}

void decodeOsc2Section (const ProgramImage& image, DecodedProgram& record)
{
    ProgramDumpSection section (image, record);

    section.nativeSignedWord ("osc2.semitone", 964);
    section.nativeSignedWord ("osc2.cents", 966);
    section.nativeSignedWord ("osc2.fine", 968);

    const auto osc2Switches = section.byte (osc2SwitchOffset);
    // Bit 1 outranks bit 0, so a byte with both set (3) gives 2, and bit 0 alone gives 1.
    waveSwitch (section, "osc2.sync", bitIsSet (osc2Switches, 1) ? 2 : (bitIsSet (osc2Switches, 0) ? 1 : 0), "(switch 114:0-1)");
    // Either of the two bits is enough for the sine; both together still give 1.
    waveSwitch (section, "osc2.sine", bitIsSet (osc2Switches, 2) || bitIsSet (osc2Switches, 3) ? 1 : 0, "(switch 114:2/3)");
    waveSwitch (section, "osc2.triangle", bitIsSet (osc2Switches, 4) ? 1 : 0, "(switch 114:4)");
    // Same rule as the OSC 1 saw, one bit lower: bit 5 gives 1 and hides bit 6, which alone gives
    // 2.
    waveSwitch (section, "osc2.saw", bitIsSet (osc2Switches, 5) ? 1 : (bitIsSet (osc2Switches, 6) ? 2 : 0), "(switch 114:5/6)");
    squareWave (section, "osc2.square", 90);

    // Adds the four switch bytes undecoded to the report, so the wave values above can be checked
    // against their source. No value enters the record here.
    section.report() << " osc2.wave-src=[111:" << section.byte (nzextSwitchOffset)
                     << " 113:" << section.byte (noiseMaskSwitchOffset)
                     << " 114:" << osc2Switches
                     << " 115:" << section.byte (osc1SwitchOffset) << "]";

    section.finishInto (record.osc2Report);
}
