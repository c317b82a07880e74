#pragma once

#include "device/ProgramDumpDecoder.h"
#include "support/ProgramImageBuilder.h"

#include <optional>

namespace orvane::test
{
/** The first decoded parameter value with this id, if any. */
const DecodedParameterValue* findDecodedValue (const DecodedProgram& program, const juce::String& id);

/** The first decoded NRPN value with this number, if any. */
const DecodedNrpnValue* findDecodedNrpn (const DecodedProgram& program, int nrpn);

/** Decodes the stored dump of the builder's image; empty when decoding fails. */
std::optional<DecodedProgram> decodeStoredDump (const ProgramImageBuilder& builder);

/** Field-by-field equality of two decoded records, for identical-decode checks. */
bool decodedProgramsEqual (const DecodedProgram& a, const DecodedProgram& b);
} // namespace orvane::test
