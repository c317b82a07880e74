#pragma once

#include "device/ProgramDumpDecoder.h"
#include "device/ProgramImage.h"

// The section steps of decodeProgramDump, in the order it runs them. Each appends its values
// to the record and writes its own report text; the image is a valid 2048-byte Program.

/** OSC 1 waves, pre-filter mix and oscillator modulation: oscillatorReport. */
void decodeOscillatorSection (const ProgramImage& image, DecodedProgram& record);

/** OSC 2 tuning and waves: osc2Report. */
void decodeOsc2Section (const ProgramImage& image, DecodedProgram& record);

/** Clock, arpeggiator, portamento, wheels and keyboard mode: performanceReport. */
void decodePerformanceSection (const ProgramImage& image, DecodedProgram& record);

/** Filters, post-filter mix and the filter modulation enables: filterReport. */
void decodeFilterSection (const ProgramImage& image, DecodedProgram& record);

/** ENV 1, ENV 2 and ENV 3 with their curve bytes: envelopeReport. */
void decodeEnvelopeSection (const ProgramImage& image, DecodedProgram& record);

/** LFO 1, LFO 2, LFO 3 with their modulation routes, then Sample and Hold: lfoReport. */
void decodeLfoSection (const ProgramImage& image, DecodedProgram& record);

/** Voice, distortion, engines and digital effects: voiceReport. */
void decodeVoiceSection (const ProgramImage& image, DecodedProgram& record);
