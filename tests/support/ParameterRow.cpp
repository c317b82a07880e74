/*
 * Looks up a table row for tests and turns a missing one into an exception, so callers need no
 * null check.
 */
#include "support/ParameterRow.h"

#include <stdexcept>
#include <string>

namespace orvane::test
{
const A6ParameterInfo& parameterRow (const char* id)
{
    const auto* info = findParameterInfo (id);

    if (info == nullptr)
        throw std::runtime_error (std::string ("no row ") + id);

    return *info;
}
} // namespace orvane::test
