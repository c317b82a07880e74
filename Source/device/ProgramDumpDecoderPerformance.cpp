/*
 * Decodes tempo, arpeggiator, portamento, wheels and keyboard mode from fixed offsets near the end
 * of the Program. Fields are read, limited or converted, then added to the record by id, by NRPN
 * number or as a display value. From portamento on, the report text is written in a second pass
 * after the values, in its own order, so the locals of the first pass have to stay alive until
 * then. Changing the order of the add calls changes the record, while changing the order of the
 * item calls changes only the report.
 */
#include "device/ProgramDumpConversions.h"
#include "device/ProgramDumpDecoderSections.h"
#include "device/ProgramDumpSection.h"

#include <algorithm>

namespace
{
constexpr int tempoOffset = 1568;
constexpr int arpLocalBpmOffset = 1736;
constexpr int arpLengthOffset = 1746;
constexpr int portamentoTimeOffset = 1776;
constexpr int portamentoOffsetOffset = 1785;
constexpr int wheelTopRangeOffset = 1808;
constexpr int wheelBottomRangeOffset = 1810;
constexpr int wheelMaskOffset = 1812;
constexpr int wheelTopCurveOffset = 1813;
constexpr int wheelBottomCurveOffset = 1814;
constexpr int wheelScaleOffset = 1832;
constexpr int modWheelCurveOffset = 1834;
constexpr int monovoxOffset = 1939;
constexpr int unisonOffset = 1941;
constexpr int detuneOffset = 1942;

// The curve and oscillator switches are added under these NRPN numbers, while the other wheel
// settings are added by id. Their report names are spelled out separately further down.
constexpr int wheelTopCurveNrpn = 3842;
constexpr int wheelBottomCurveNrpn = 3844;
constexpr int wheelOsc1Nrpn = 3845;
constexpr int wheelOsc2Nrpn = 3846;
constexpr int modWheelCurveNrpn = 4098;
} // namespace

void decodePerformanceSection (const ProgramImage& image, DecodedProgram& record)
{
    ProgramDumpSection section (image, record);

    const auto tempoPeriod = section.word (tempoOffset);
    // Both clocks are stored as periods, each with its own conversion, so the tempo and
    // arpeggiator functions must not be exchanged. The notes keep the stored periods.
    const auto tempo = tempoFromPeriod (tempoPeriod);
    section.addValue ("performance.tempo", tempo);
    section.item ("performance.tempo", tempo) << "(period " << tempoPeriod << " offset " << tempoOffset << ")";

    const auto arpPeriod = section.word (arpLocalBpmOffset);
    const auto localBpm = arpLocalBpmFromPeriod (arpPeriod);
    section.addValue ("performance.arp.localbpm", localBpm);
    section.item ("performance.arp.localbpm", localBpm) << "(period " << arpPeriod << " offset " << arpLocalBpmOffset << ")";

    // The gate is capped at 100 before conversion, so a stored 120 counts as 100. The note shows
    // the capped number.
    const auto gate = std::min (section.word (arpLengthOffset), 100);
    const auto arpLength = arpLengthFromGate (gate);
    section.addValue ("performance.arp.length", arpLength);
    section.item ("performance.arp.length", arpLength) << "(gate " << gate << " offset " << arpLengthOffset << ")";

    section.signedByte ("performance.arp.progressor", 1751);
    section.signedByte ("performance.arp.progmax", 1752);
    section.signedByte ("performance.arp.progmin", 1753);
    section.signedByte ("performance.arp.octave", 1755);

    // Upper and lower portamento are one setting in a Program.
    const auto milliseconds = section.word (portamentoTimeOffset);
    const auto portamentoTime = portamentoTimeToRaw (milliseconds);
    // One stored time feeds two controls. Both must be added, or the lower portamento would get no
    // value from this Program. The offset below is doubled in the same way.
    section.addValue ("performance.portamento.time", portamentoTime);
    section.addValue ("performance.lowerportamento.time", portamentoTime);

    const auto portamentoOffset = signedByteValue (section.byte (portamentoOffsetOffset));
    // Added as a display value because the signed byte already is the number to show; the time
    // above went through a raw conversion instead.
    section.addDisplayValue ("performance.portamento.offset", portamentoOffset);
    section.addDisplayValue ("performance.lowerportamento.offset", portamentoOffset);

    const auto topCents = section.word (wheelTopRangeOffset);
    // Top and bottom ranges are separate words in cents and use the same conversion, so the two
    // directions can differ.
    const auto topRange = wheelRangeToRaw (topCents);
    section.addValue ("performance.wheel.toprange", topRange);
    const auto bottomCents = section.word (wheelBottomRangeOffset);
    const auto bottomRange = wheelRangeToRaw (bottomCents);
    section.addValue ("performance.wheel.bottomrange", bottomRange);

    const auto scaleWord = section.word (wheelScaleOffset);
    const auto scale = unsignedWordToRaw (scaleWord);
    section.addValue ("performance.wheel.scale", scale);

    const auto topCurveCode = section.byte (wheelTopCurveOffset);
    const auto topCurve = curveTypeToRaw (topCurveCode);
    section.addInterfaceValue (wheelTopCurveNrpn, topCurve);
    const auto bottomCurveCode = section.byte (wheelBottomCurveOffset);
    const auto bottomCurve = curveTypeToRaw (bottomCurveCode);
    section.addInterfaceValue (wheelBottomCurveNrpn, bottomCurve);

    const auto wheelMask = section.byte (wheelMaskOffset);
    // Bit 0 is OSC 1 and bit 1 is OSC 2, each passed on as 0 or 1. A mask of 2 gives 0 for OSC 1
    // and 1 for OSC 2; higher bits are ignored but still show in the reported mask.
    const auto wheelOsc1 = wheelMask & 1;
    const auto wheelOsc2 = (wheelMask >> 1) & 1;
    section.addInterfaceValue (wheelOsc1Nrpn, wheelOsc1);
    section.addInterfaceValue (wheelOsc2Nrpn, wheelOsc2);

    const auto modWheelCurveCode = section.byte (modWheelCurveOffset);
    const auto modWheelCurve = curveTypeToRaw (modWheelCurveCode);
    section.addInterfaceValue (modWheelCurveNrpn, modWheelCurve);

    // The low four bits count from 0 while the control counts from 1: stored 0 gives 1 and stored
    // 15 gives 16. The upper four bits are dropped.
    const auto monovoxBits = section.byte (monovoxOffset) & 0x0F;
    section.addDisplayValue ("performance.monovox", monovoxBits + 1);
    // Limited at the top only: a stored 20 becomes 16, but a stored 0 stays 0. Detune is treated
    // alike with 100 as its limit. The report shows the limited values without the stored bytes.
    const auto unison = std::min (section.byte (unisonOffset), 16);
    section.addDisplayValue ("performance.unisonx", unison);
    const auto detune = std::min (section.byte (detuneOffset), 100);
    section.addDisplayValue ("performance.detune", detune);

    // A Program carries no transpose; the editor's neutral value goes with every decode.
    section.addDisplayValue ("performance.transpose", 0);

    // This must stay a reference. A copy would collect the text below on its own, and finishInto
    // would not see it.
    auto& report = section.report();
    // Two names share one note here because both controls come from the same word, so the line is
    // built by hand instead of with section.item.
    report << " performance.portamento.time=" << portamentoTime
           << " performance.lowerportamento.time=" << portamentoTime
           << "(milliseconds " << milliseconds << " offset " << portamentoTimeOffset << ")";
    report << " performance.portamento.offset=" << portamentoOffset
           << " performance.lowerportamento.offset=" << portamentoOffset
           << "(signed byte offset " << portamentoOffsetOffset << ")";
    // The scale is reported before the ranges, although its value was added after them.
    section.item ("performance.wheel.scale", scale) << "(unsigned " << scaleWord << " offset " << wheelScaleOffset << ")";
    section.item ("performance.wheel.toprange", topRange) << "(cents " << topCents << " offset " << wheelTopRangeOffset << ")";
    section.item ("performance.wheel.bottomrange", bottomRange) << "(cents " << bottomCents << " offset " << wheelBottomRangeOffset << ")";
    section.item ("performance.wheel.topcurve", topCurve) << "(curve " << topCurveCode << " offset " << wheelTopCurveOffset << ")";
    section.item ("performance.wheel.bottomcurve", bottomCurve) << "(curve " << bottomCurveCode << " offset " << wheelBottomCurveOffset << ")";
    report << " performance.wheel.osc1=" << wheelOsc1 << " performance.wheel.osc2=" << wheelOsc2
           << "(mask " << wheelMask << " offset " << wheelMaskOffset << ")";
    section.item ("performance.modwheel.curve", modWheelCurve) << "(curve " << modWheelCurveCode << " offset " << modWheelCurveOffset << ")";
    section.item ("performance.monovox", monovoxBits + 1) << "(bits " << monovoxBits << " offset " << monovoxOffset << ":0-3)";
    section.item ("performance.unisonx", unison) << "(offset " << unisonOffset << ")";
    section.item ("performance.detune", detune) << "(offset " << detuneOffset << ")";
    report << " performance.transpose=0(global neutral default; not present in Program Data Format)";

    // Comes last, since text added after this point would miss the record's report.
    section.finishInto (record.performanceReport);
}
