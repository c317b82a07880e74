#pragma once

#include "device/PitchTable.h"

#include <cstdint>

/** The frequency an A6 oscillator plays for raw semitone, cents and fine values, and how it
    was found. */
struct PitchEstimate
{
    int32_t centiHz = 44000;       ///< frequency in hundredths of a hertz
    int32_t semitoneSteps = 0;     ///< -60..60
    int32_t centsSteps = 0;        ///< -100..100
    int32_t fineSteps = 0;         ///< -100..100
    int32_t pitchWord = 32768;     ///< the 16-bit pitch code of the three values
    int32_t sourceCharacter = 0;   ///< signed correction byte taken from the model
    int32_t sourceLevel = 0;       ///< 1-7 when the model was used: which of its tables answered
    bool fromTable = false;        ///< the measured model was used
    bool atMinimum = false;        ///< the pitch code reached 0
    bool atMaximum = false;        ///< the pitch code reached 65535
};

/** The measured pitch model compiled into the program ("A6A4EqualsModel.bin"), validated on
    first use (thread-safe). Invalid, and so the equal-temperament fallback, when the resource
    is missing or damaged. */
const PitchTable& pitchTable();

/** Drops the views of pitchTable() and validates the embedded model again. Must not run while
    another thread estimates a pitch. */
void resetPitchTable();

/** The frequency of raw semitone, cents and fine values (each clamped to 0..4095). With a valid
    table the measured model answers; otherwise equal temperament around 440 Hz. Never fails. */
PitchEstimate estimatePitch (const PitchTable& table, int rawSemitone, int rawCents, int rawFine) noexcept;

/** estimatePitch through the process-wide pitchTable(). */
PitchEstimate estimatePitch (int rawSemitone, int rawCents, int rawFine);
