#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

struct A6ParameterInfo;

/** One measured point of a curve: the display value the A6 shows at a raw value. */
struct MeasuredCurvePoint
{
    int32_t raw;
    double value;
};

/** A measured curve: points ordered by raw value, interpolated linearly in between. */
struct MeasuredCurve
{
    const MeasuredCurvePoint* points;
    int size;
};

/** Envelope times, 60 points, 1..65535 A6 time units (1 unit = 2 ms). */
extern const MeasuredCurve envelopeTimeCurve;
/** performance.tempo, 34 points, 0.458..500 BPM. */
extern const MeasuredCurve tempoCurve;
/** filter1.frequency, 24 points, 0.0218..22.3482. */
extern const MeasuredCurve filter1FrequencyCurve;
/** filter2.frequency, 27 points, 0.0218..44.696. */
extern const MeasuredCurve filter2FrequencyCurve;
/** performance.arp.length, 43 points, 0..100. */
extern const MeasuredCurve arpLengthCurve;
/** performance.arp.localbpm, 43 points, 0.46..600. */
extern const MeasuredCurve arpLocalBpmCurve;
/** The arp length curve as the Program dump decoder reads it: points 40 and 41 differ. */
extern const MeasuredCurve decoderArpLengthCurve;

//==============================================================================
/** Forward conversion through any curve: raw clamped to rawLow..rawHigh, interpolated
    between the surrounding points, clamped to the value range (ends in either order). */
double measuredCurveValue (const MeasuredCurve& curve, int raw, int rawLow, int rawHigh,
                           double valueLow, double valueHigh) noexcept;

/** Inverse search through any curve: the raw 0..4095 whose forward value (over raw 0..4095
    and the same value range) lies nearest the display value. The ends of the value range
    give 0 and 4095; a display equal to a measured point gives that point's raw. */
int measuredCurveRaw (const MeasuredCurve& curve, double display, double valueLow, double valueHigh) noexcept;

/** The Program dump decoder's inverse of a 43-point curve: the first point within 0.0005,
    else the rounded interpolation inside the first segment that holds the value. */
int curvePointsToRaw (const MeasuredCurve& curve, double display) noexcept;

double envelopeTimeCurveValue (int raw, int rawLow, int rawHigh, double valueLow, double valueHigh) noexcept;
int envelopeTimeCurveRaw (double display, double valueLow, double valueHigh) noexcept;
double tempoCurveValue (int raw, int rawLow, int rawHigh, double valueLow, double valueHigh) noexcept;
int tempoCurveRaw (double display, double valueLow, double valueHigh) noexcept;
double filter1FrequencyCurveValue (int raw, int rawLow, int rawHigh, double valueLow, double valueHigh) noexcept;
int filter1FrequencyCurveRaw (double display, double valueLow, double valueHigh) noexcept;
double filter2FrequencyCurveValue (int raw, int rawLow, int rawHigh, double valueLow, double valueHigh) noexcept;
int filter2FrequencyCurveRaw (double display, double valueLow, double valueHigh) noexcept;
/** For the two 43-point arpeggiator curves. */
double arpCurveValue (const MeasuredCurve& curve, int raw, int rawLow, int rawHigh, double valueLow, double valueHigh) noexcept;
int arpCurveRaw (const MeasuredCurve& curve, double display, double valueLow, double valueHigh) noexcept;

//==============================================================================
// Each curve over raw 0..4095 and its own display range.
double envelopeTimeToDisplay (int raw) noexcept;
int envelopeTimeFromDisplay (double display) noexcept;
double tempoToDisplay (int raw) noexcept;
int tempoFromDisplay (double display) noexcept;
double filter1FrequencyToDisplay (int raw) noexcept;
int filter1FrequencyFromDisplay (double display) noexcept;
double filter2FrequencyToDisplay (int raw) noexcept;
int filter2FrequencyFromDisplay (double display) noexcept;
double arpLengthToDisplay (int raw) noexcept;
int arpLengthFromDisplay (double display) noexcept;
double arpLocalBpmToDisplay (int raw) noexcept;
int arpLocalBpmFromDisplay (double display) noexcept;

//==============================================================================
/** Envelope time of a raw value in A6 units; 0 ("off") for the delay, decay 1, decay 2 and
    release 1 times at or below their raw minimum. */
double envelopeTimeDisplayValue (const A6ParameterInfo& info, int raw) noexcept;

/** "OFF" when allowed and the value is 0; else the time in whole milliseconds below one
    second ("998 ms"), in seconds with two decimals from there ("1.00 s"). */
juce::String formatEnvelopeTime (double value, bool offAllowed);

/** A level shown through the envelope-time curve, normalised onto the row's display range. */
double envelopeLevelDisplayValue (const A6ParameterInfo& info, int raw) noexcept;
/** Inverse of envelopeLevelDisplayValue; rawMin when either range is empty. */
int envelopeLevelRawFromDisplay (const A6ParameterInfo& info, double display) noexcept;
/** The 0..1 position on the curve that envelopeLevelDisplayValue scales. */
double envelopeLevelNormalisedFromRaw (const A6ParameterInfo& info, int raw) noexcept;
/** The raw value of a 0..1 position on the curve. */
int envelopeLevelRawFromNormalised (const A6ParameterInfo& info, double normalised) noexcept;

//==============================================================================
/** "env..." ids of the seven envelope times (delay, attack, decay 1/2, release 1/2, smooth). */
bool isEnvelopeTimeParameter (juce::StringRef id) noexcept;
/** "env1." to "env3." ids of the loop, smoothing and shape settings. */
bool isEnvelopeLoopOrShapeParameter (juce::StringRef id) noexcept;
/** The four envelope times that can be switched off: delay, decay 1, decay 2, release 1. */
bool isSwitchableEnvelopeTimeParameter (juce::StringRef id) noexcept;
/** "env..." ids ending ".keybase". */
bool isEnvelopeKeyBaseParameter (juce::StringRef id) noexcept;
/** "env..." ids ending "level". */
bool isEnvelopeLevelParameter (juce::StringRef id) noexcept;
/** Ids of envelopes 1 to 3. */
bool isEnvelopeParameter (juce::StringRef id) noexcept;
/** "performance.portamento.time" and "performance.lowerportamento.time". */
bool isPortamentoTimeParameter (juce::StringRef id) noexcept;
