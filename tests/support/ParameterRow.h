#pragma once

#include "parameters/A6ParameterTable.h"

namespace orvane::test
{
/** The parameter table's row for an id; a test naming an id the table lacks fails at once
    (the exception ends the test with the id in its message). */
const A6ParameterInfo& parameterRow (const char* id);
} // namespace orvane::test
