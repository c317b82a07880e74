#pragma once

#include <cstdint>

// The conversions the Program dump decoder applies to the fields of a Program image, each a
// small pure function of plain numbers so that other code can use exactly the same rule.
// Every result that is a raw control value lies in 0..4095 unless its comment says otherwise.

//==================================================================================================
// Word, byte and bit-field encodings.

/** A word of the sound chip's control values: round (min (w, 32768) x 4095 / 32768). */
int asicWordToRaw (int word) noexcept;

/** A full-range unsigned word: round (w x 4095 / 65535). */
int unsignedWordToRaw (int word) noexcept;

/** A 14-bit word: round (min (w, 16383) x 4095 / 16383). */
int unsigned14WordToRaw (int word) noexcept;

/** A signed level word: 0 for -32768, else round ((s + 32768) x 4095 / 65535). */
int signedLevelToRaw (int signedWord) noexcept;

/** A signed percent word as a display value: round (s x 100 / 32768). */
int signedPercentToDisplay (int signedWord) noexcept;

/** A byte scaled onto the raw range: round (min (b, max) x 4095 / max); 0 when max <= 0. */
int scaledByteToRaw (int byte, int max) noexcept;

/** The value d of a bit field of the given width scaled onto the raw range. */
int bitFieldToRaw (int fieldValue, int width) noexcept;

/** (byte >> shift) AND (2^width - 1). */
int extractBits (int byte, int shift, int width) noexcept;

/** A byte read as a two's-complement number (-128..127). */
int signedByteValue (int byte) noexcept;

/** 4095 when the flag is set, else 0. */
int flagToRaw (bool flag) noexcept;

/** The image offset of an LFO or Sample and Hold field located by its NRPN number:
    398 + 2 x (nrpn - 1024); -1 (no field) when nrpn is below 1024. */
int chartOffset (int nrpn) noexcept;

//==================================================================================================
// Modulation sources.

/** A modulation-source code 1..79 as a raw value: round ((code - 1) x 4095 / 78); -1 outside. */
int modulationSourceCodeToRaw (int code) noexcept;

/** A source code as a trigger-source raw value: modulationSourceCodeToRaw, 0 outside 1..79. */
int triggerSourceCodeToRaw (int code) noexcept;

/** A modulation source: category 1..12 and type within the category. */
struct ModulationSourceChoice
{
    int32_t category = 1;
    int32_t type = 1;
};

/** The source of the decoder's modulation-source table whose raw value lies nearest to
    max (raw, 0); ties keep the earlier entry, and nothing nearer than category 1, type 1 at
    raw 0 replaces it. */
ModulationSourceChoice modulationSourceForRaw (int raw) noexcept;

/** A modulation-route level or offset word in percent: s x 100 / 32768 when negative,
    s x 100 / 32767 otherwise (not rounded). */
double modRoutePercent (int signedWord) noexcept;

//==================================================================================================
// Envelope codes.

/** Loop end code 0..15 (low nibble): 0 4095, 1 3265, 2 2458, 3 1641, 4 822, else 0. */
int envelopeLoopEndToRaw (int code) noexcept;

/** Loop start code 0..15 (high nibble): 0 4095, 2 2723, 3 1638, 4 829, 5 0, else 3276. */
int envelopeLoopStartToRaw (int code) noexcept;

/** Loop type code 0..3: 0 0, 1 1368, 2 and 3 2673. */
int envelopeLoopTypeToRaw (int code) noexcept;

//==================================================================================================
// LFO and Sample and Hold codes.

/** The trigger source held in a chart pair when the LFO block holds no source code: the low
    byte when the high byte is 0 (and the low byte below 128), min (high x 256, 4095) when the
    low byte is 0 (and the high byte below 128), else 0. */
int lfoTriggerSourcePairToRaw (int highByte, int lowByte) noexcept;

/** A trigger-type menu number: 2 800, 3 0, 4 4095, 5 3200, 6 2500, any other 1600. */
int menuCodeToRaw (int menuNumber) noexcept;

/** The raw value of period-size step code 1..51 (code 1 is 0); -1 for any other code. */
int periodSizeStepToRaw (int stepCode) noexcept;

/** LFO shape mode (bits 0-2 of the mode byte): 0, 800, 1600, 2400, 3200, then 4095 from 5. */
int lfoShapeToRaw (int mode) noexcept;

/** LFO polarity code (bits 3-4 of the mode byte): 0 2050, 1 4095, 2 and 3 0. */
int lfoPolarityToRaw (int code) noexcept;

/** Raw LFO rate of a period word: 500 / p Hz (25 Hz for 0) placed on the measured LFO rate
    table. */
int lfoRateFromPeriod (int period) noexcept;

/** Raw Sample and Hold rate of a period word: 500 / p Hz (100 Hz for 0) placed on the
    measured Sample and Hold rate table. */
int sampleHoldRateFromPeriod (int period) noexcept;

/** Sample and Hold offset: from the small number n (0..127) when there is one, else from the
    fallback word (pass -1 for n when the pair holds no number). */
int sampleHoldOffsetToRaw (int smallNumber, int fallbackWord) noexcept;

/** Sample and Hold sample source code: 5 1418, 6 2573, any other 0. */
int sampleHoldSourceToRaw (int code) noexcept;

//==================================================================================================
// Oscillator, filter and voice codes.

/** Noise/external modulation source (bits 0-1): 0, 1026, 2052, 3075. */
int nzextSourceToRaw (int index) noexcept;

/** Filter 2 input (bits 0-1): 0, 1025, 2051, 3074. */
int filter2InputToRaw (int index) noexcept;

/** Noise/external source index 0..4: 0, 820, 1639, 2457, 3277; -1 for any other index. */
int noiseExtSourceToRaw (int index) noexcept;

/** Post-filter noise/external mask (bits 0-2): 0, 600, 1200 ... 3600, 4095. */
int postFilterNoiseExtToRaw (int mask) noexcept;

/** Program output mode (bits 0-1): 1 1365, 2 2730, 0 and 3 4095. */
int programOutputModeToRaw (int mode) noexcept;

/** Distortion type (bits 0-1): 0 4095, 1 3067, 2 2039, 3 1011. */
int distortionTypeToRaw (int type) noexcept;

/** Oscillator or filter engine nibble 0..4: round (n x 4095 / 4); -1 above 4. */
int engineNibbleToRaw (int nibble) noexcept;

/** Digital effect algorithm byte: round (min (d, 28) x 4095 / 28). */
int digitalEffectToRaw (int algorithm) noexcept;

//==================================================================================================
// Performance.

/** The tempo curve's fitted bpm of a raw value (500 from raw 3654). */
double tempoFit (int raw) noexcept;

/** Raw tempo of a master clock period word: 30000 / p bpm placed on the tempo curve;
    4095 for a period of 0. */
int tempoFromPeriod (int period) noexcept;

/** Raw arpeggiator local BPM of a period word: 30000 / p on the arp local BPM curve;
    4095 for a period of 0. */
int arpLocalBpmFromPeriod (int period) noexcept;

/** Raw arpeggiator length of a gate word (percent, at most 100) on the decoder's length curve. */
int arpLengthFromGate (int gate) noexcept;

/** Raw portamento time of a time in milliseconds on the A6's logarithmic 10 ms..32.77 s
    scale; 0 for 0 ms. */
int portamentoTimeToRaw (int milliseconds) noexcept;

/** Pitch-wheel range in cents: round (min (cents, 4800) x 4095 / 4800). */
int wheelRangeToRaw (int cents) noexcept;

/** Curve type 0..8 as a raw value (0, 457, 913 ... 3641); codes above 8 count as 8. */
int curveTypeToRaw (int code) noexcept;
