#pragma once

#include <juce_core/juce_core.h>

/** A grid cell's display value and the 12-bit raw value the A6 receives. Ordinary cells run
    0..100, pans -100..100 (2048 the raw centre), CONFIG sends 0..100 in hundredths and
    CONFIG outputs 0..100 in whole steps. */

/** A percent (0..100, or -100..100 when bipolar) as a raw value 0..4095. A bipolar value
    within 0.5 of 0 is the centre, 2048. */
int percentToRaw (double value, bool bipolar);

/** A raw value as a percent: r / 4095 x 100, or r / 4095 x 200 - 100 when bipolar. */
double rawToPercent (int raw, bool bipolar);

/** True in column 0 for a label that is "SEND" once normalised. */
bool isSendConfigLabel (int column, const juce::String& label);

/** True in column 0 for a label that contains "OUT" once normalised. */
bool isOutputConfigLabel (int column, const juce::String& label);

/** A cell's display value as its raw value: outputs as whole steps of 40 (0..4000), sends on
    the A6's unipolar percent scale, every other cell by percentToRaw. */
int digitalEffectValueToRaw (int column, const juce::String& label, double value, bool bipolar);

/** A cell's raw value as its display value, the inverse of digitalEffectValueToRaw. */
double digitalEffectRawToValue (int column, const juce::String& label, int raw, bool bipolar);

/** The NRPN 3603 value of an algorithm: 0 for 0 or less, else (min (a, 28) x 4095 + 28) / 29. */
int algorithmIndexToRaw (int algorithm) noexcept;

/** The algorithm of an NRPN 3603 value: min (raw x 29 / 4095, 28), the raw limited to 0..4095. */
int algorithmIndexFromRaw (int raw) noexcept;

/** The raw value of the analog distortion type 1..4 (EASY, LIGHT, HEAVY, KILLER). */
int analogDistortionTypeToRaw (int type) noexcept;

/** The raw value of the voice mix output route 1..3. */
int voiceMixOutputToRaw (int route) noexcept;
