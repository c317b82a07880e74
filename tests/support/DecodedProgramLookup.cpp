/*
 * Looks up single entries in a decoded program, decodes a builder's dump into such a program, and
 * compares two of them. The lookups scan from the front and return pointers into the caller's
 * program rather than copies. The comparison is exact and depends on order: the same entries in a
 * different sequence count as unequal.
 */
#include "support/DecodedProgramLookup.h"

#include <cstring>
#include <functional>

namespace orvane::test
{
// The pointer refers into program.parameterValues, so it holds only while that program lives and
// the list is not changed; do not pass a temporary and keep the result.
const DecodedParameterValue* findDecodedValue (const DecodedProgram& program, const juce::String& id)
{
    for (const auto& entry : program.parameterValues)
        if (entry.parameterId == id)
            return &entry;

    return nullptr;
}

const DecodedNrpnValue* findDecodedNrpn (const DecodedProgram& program, int nrpn)
{
    for (const auto& entry : program.interfaceValues)
        if (entry.nrpn == nrpn)
            return &entry;

    return nullptr;
}

std::optional<DecodedProgram> decodeStoredDump (const ProgramImageBuilder& builder)
{
    const auto dump = builder.storedDump();
    DecodedProgram program;

    // The decoder fills the local program through a reference, so whatever it wrote before failing
    // is dropped here and no caller sees a half-decoded record.
    if (! decodeProgramDump (dump.data(), static_cast<int> (dump.size()), program))
        return std::nullopt;

    return program;
}

bool decodedProgramsEqual (const DecodedProgram& a, const DecodedProgram& b)
{
    if (a.osc1Semitone != b.osc1Semitone || a.osc1Cents != b.osc1Cents || a.osc1Fine != b.osc1Fine)
        return false;

    // Sizes must match before the loops below, which index b's lists with a's bounds.
    if (a.parameterValues.size() != b.parameterValues.size()
        || a.interfaceValues.size() != b.interfaceValues.size()
        || a.modRoutes.size() != b.modRoutes.size())
        return false;

    for (size_t i = 0; i < a.parameterValues.size(); ++i)
    {
        const auto& x = a.parameterValues[i];
        const auto& y = b.parameterValues[i];

        if (x.parameterId != y.parameterId || x.isDisplayValue != y.isDisplayValue || x.value != y.value)
            return false;
    }

    for (size_t i = 0; i < a.interfaceValues.size(); ++i)
    {
        const auto& x = a.interfaceValues[i];
        const auto& y = b.interfaceValues[i];

        if (x.nrpn != y.nrpn || x.value != y.value || x.kind != y.kind || x.byteIndex != y.byteIndex)
            return false;
    }

    for (size_t i = 0; i < a.modRoutes.size(); ++i)
    {
        const auto& x = a.modRoutes[i];
        const auto& y = b.modRoutes[i];

        // Names are compared as text because equal names may sit at different addresses. Levels
        // and offsets are compared without tolerance, so a NaN in either makes the records
        // unequal.
        if (std::strcmp (x.name, y.name) != 0 || x.enabled != y.enabled || x.sourceCategory != y.sourceCategory
            || x.sourceType != y.sourceType || x.destination != y.destination
            || ! std::equal_to<double>() (x.level, y.level) || ! std::equal_to<double>() (x.offset, y.offset))
            return false;
    }

    return a.envelopeCurves == b.envelopeCurves && a.hasEnvelopeCurves == b.hasEnvelopeCurves
           && a.oscillatorReport == b.oscillatorReport && a.osc2Report == b.osc2Report
           && a.performanceReport == b.performanceReport && a.filterReport == b.filterReport
           && a.envelopeReport == b.envelopeReport && a.lfoReport == b.lfoReport
           && a.voiceReport == b.voiceReport;
}
} // namespace orvane::test
