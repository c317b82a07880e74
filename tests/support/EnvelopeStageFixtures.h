#pragma once

#include "panels/EnvelopeStage.h"

#include <initializer_list>

namespace orvane::test
{
/** The seven stages from times and levels (the SUSTAIN level is D2's, as the panel passes it),
    named as the envelope panel names them. */
inline EnvelopeStages envelopeStages (std::initializer_list<double> times, std::initializer_list<double> levels)
{
    static constexpr const char* names[] { "DELAY", "ATTACK", "D1", "D2", "SUSTAIN", "R1", "R2" };
    EnvelopeStages stages;

    for (size_t i = 0; i < stages.size(); ++i)
    {
        stages[i].name = names[i];
        stages[i].time = times.begin()[i];
        stages[i].level = levels.begin()[i];
    }

    return stages;
}

/** DELAY 0, ATTACK, D1, D2, R1, R2 100 units each; levels 100, 50, sustain 30, R1 10. */
inline EnvelopeStages plainEnvelope()
{
    return envelopeStages ({ 0, 100, 100, 100, 40, 100, 100 }, { 0, 100, 50, 30, 30, 10, 0 });
}

/** A clock the test moves by hand. */
struct ManualClock
{
    double now = 1000.0;

    MillisecondClock function()
    {
        return [this] { return now; };
    }
};

inline EnvelopeLoopSettings loopSettings (int start, int end, int count, int type, double returnTime = 20.0)
{
    return EnvelopeLoopSettings::clamped (true, start, end, count, type, returnTime, 0);
}
} // namespace orvane::test
