/*
 * Turns raw semitone, cents and fine values into a frequency. They become display steps, then one
 * 16-bit pitch word, which a correction from the most specific matching table shifts before the
 * frequency lookup; a measured value or an override may then replace the result. Without a valid
 * table, equal temperament answers instead. The three-argument overload uses one process-wide
 * table, built on first use.
 */
#include "device/OscillatorPitchModel.h"

#include "device/Rounding.h"
#include "device/ValueMapping.h"

#if ORVANE_HAS_BINARY_DATA
 #include "OrvaneBinaryData.h"
#endif

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
struct PitchOverride
{
    int semitone;
    int cents;
    int fine;
    int32_t centiHz;
};

// Settings whose measured frequency the model's tables do not reproduce.
constexpr PitchOverride pitchOverrides[] {
    { 3843, 3288, 2135, 1102223 },
    { 2875, 2613, 2151, 190084 },
    { 1921, 3336, 1991, 36550 },
    { 1277, 2535, 1991, 11179 },
    { 1535, 2323, 2151, 17616 },
    { 1519, 2396, 2135, 17666 },
};

[[maybe_unused]] constexpr const char* embeddedModelFileName = "A6A4EqualsModel.bin";

void validateEmbeddedModel (PitchTable& table)
{
    // Cleared up front, so that a missing resource leaves no earlier model in use.
    table.clear();

   #if ORVANE_HAS_BINARY_DATA
    for (int i = 0; i < OrvaneBinaryData::namedResourceListSize; ++i)
    {
        // The two resource arrays run in parallel: the file name finds the index, and the
        // identifier at that index fetches the data.
        if (std::strcmp (OrvaneBinaryData::originalFilenames[i], embeddedModelFileName) != 0)
            continue;

        int size = 0;

        if (const auto* data = OrvaneBinaryData::getNamedResource (OrvaneBinaryData::namedResourceList[i], size))
            table.validatePitchTable (data, static_cast<size_t> (std::max (size, 0)));

        return;
    }
   #endif
}

PitchTable& sharedPitchTable()
{
    // The language guarantees a single initialisation even when threads race here; that guarantee
    // does not cover a later resetPitchTable, which rewrites the same object in place.
    static PitchTable table = []
    {
        PitchTable t;
        validateEmbeddedModel (t);
        return t;
    }();

    return table;
}
} // namespace

const PitchTable& pitchTable()
{
    return sharedPitchTable();
}

void resetPitchTable()
{
    validateEmbeddedModel (sharedPitchTable());
}

PitchEstimate estimatePitch (const PitchTable& table, int rawSemitone, int rawCents, int rawFine) noexcept
{
    const auto S = std::clamp (rawSemitone, 0, 4095);
    const auto C = std::clamp (rawCents, 0, 4095);
    const auto F = std::clamp (rawFine, 0, 4095);

    PitchEstimate estimate;
    estimate.semitoneSteps = semitoneToDisplay (S);
    estimate.centsSteps = centsToDisplay (C);
    estimate.fineSteps = fineToDisplay (F);

    const auto s = estimate.semitoneSteps;
    const auto c = estimate.centsSteps;
    const auto f = estimate.fineSteps;

    if (! table.isValid())
    {
        // One step is a whole semitone, a hundredth or a thousandth of one. At 60 semitones the
        // formula gives 14080 Hz, which the clamp lowers to 14078.61.
        const auto semitones = c / 100.0 + s + f / 1000.0;
        const auto hertz = std::clamp (440.0 * std::pow (2.0, semitones / 12.0), 21.83, 14078.61);
        estimate.centiHz = roundHalfAwayToInt (hertz * 100.0);
        return estimate;
    }

    estimate.fromTable = true;

    // Thousandths of a semitone: steps s=1, c=2, f=3 give 1023.
    const int64_t total = f + 10 * c + 1000 * s;
    const int sign = total > 0 ? 1 : (total < 0 ? -1 : 0);
    // C++ remainders take the dividend's sign, so 15 is added to bring s=-1 to 14 rather than -1.
    const auto m = static_cast<uint32_t> (((s % 15) + 15) % 15);

    // 15 semitones span 8192 codes around 32768. One semitone gives 33314; -60 lands exactly on 0,
    // while +60 gives 65536 and needs the clamp.
    estimate.pitchWord = static_cast<int32_t> (std::clamp<int64_t> (divideRoundingHalfAway (total * 8192, 15000) + 32768, 0, 65535));

    const auto pitchWord = static_cast<uint32_t> (estimate.pitchWord);
    const auto uS = static_cast<uint32_t> (S);
    const auto uC = static_cast<uint32_t> (C);
    const auto uF = static_cast<uint32_t> (F);

    // E keeps cents and fine exact, plus the top three bits of the pitch word. It stays below
    // 2^31, so 32 bits hold it.
    const uint32_t E = pitchWord / 8192 + 8 * ((m * 4096 + uC) * 4096 + uF);
    // H is the coarse key: cents round to 0..256, hence the factor 257, and fine drops its low
    // four bits.
    const uint32_t H = (m * 257 + (uC + 8) / 16) * 256 + uF / 16;

    int character = 0;
    estimate.sourceLevel = 1;

    // Tables are tried from the narrowest key to the widest, and the first hit wins. The wide key
    // adds the raw semitone and needs 64 bits. Level 3 refines H with the sign of the total and
    // the four fine bits H dropped. With no hit the correction stays 0 at level 1.
    if (const auto hit = table.wideCharacter (static_cast<uint64_t> (E) * 4096 + uS))
    {
        character = *hit;
        estimate.sourceLevel = 5;
    }
    else if (const auto hit4 = table.character (4, E))
    {
        character = *hit4;
        estimate.sourceLevel = 4;
    }
    else if (const auto hit3 = table.character (3, static_cast<uint32_t> ((3 * static_cast<int64_t> (H) + 1 + sign) * 16) + uF % 16))
    {
        character = *hit3;
        estimate.sourceLevel = 3;
    }
    else if (const auto hit2 = table.character (2, H))
    {
        character = *hit2;
        estimate.sourceLevel = 2;
    }

    estimate.sourceCharacter = character;

    // The correction counts half codes: word 33314 with character 3 gives p=66631, halfway between
    // entries 33315 and 33316.
    const auto p = std::clamp<int64_t> (character + 2 * static_cast<int64_t> (pitchWord), 0, 131070);
    const auto i = static_cast<int> (p / 2);
    uint64_t centiHz = table.frequencyAt (i);
    uint64_t alternative = centiHz;

    if (p % 2 == 1 && i < 65535)
    {
        const auto sum = centiHz + table.frequencyAt (i + 1);
        centiHz = sum / 2;
        // An odd sum has two equally near roundings; both are kept for the comparison with the
        // measured value.
        alternative = (sum + 1) / 2;
    }

    estimate.centiHz = static_cast<int32_t> (centiHz);

    const auto measuredKey = (static_cast<uint64_t> (uS) * 4096 + uC) * 4096 + uF;

    if (const auto measured = table.measuredFrequency (measuredKey))
    {
        // A measured value is accepted only if it equals one of the two roundings, so it settles
        // the rounding and never moves the result further.
        if (static_cast<uint64_t> (*measured) == centiHz || static_cast<uint64_t> (*measured) == alternative)
        {
            estimate.centiHz = *measured;
            estimate.sourceLevel = 6;
        }
    }

    // Runs last, so an exact match on the clamped raw values beats every table, including a
    // measured value.
    for (const auto& row : pitchOverrides)
    {
        if (row.semitone == S && row.cents == C && row.fine == F)
        {
            estimate.centiHz = row.centiHz;
            estimate.sourceLevel = 7;
        }
    }

    estimate.atMinimum = estimate.pitchWord == 0;
    estimate.atMaximum = estimate.pitchWord == 65535;
    return estimate;
}

PitchEstimate estimatePitch (int rawSemitone, int rawCents, int rawFine)
{
    return estimatePitch (pitchTable(), rawSemitone, rawCents, rawFine);
}
