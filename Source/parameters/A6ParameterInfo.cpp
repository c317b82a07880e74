/*
 * Turns page group and control kind numbers into text through constant tables, whose order must
 * match the enumerations' values.
 */
#include "parameters/A6ParameterInfo.h"

#include <iterator>

const char* sectionName (int pageGroup) noexcept
{
    static constexpr const char* names[] { "PERFORMANCE", "OSC 1", "OSC 2", "PRE-FILTER MIX",
                                           "LFOs", "ENVELOPES", "EFFECTS" };

    // The limit follows the table's size; with seven names, 6 is the last valid group.
    if (pageGroup < 0 || pageGroup >= static_cast<int> (std::size (names)))
        return "";

    return names[pageGroup];
}

const char* parameterControlKindName (int controlKind) noexcept
{
    static constexpr const char* names[] { "CONTINUOUS", "TOGGLE", "ENUM BUTTONS", "LATCHED BUTTON",
                                           "MOMENTARY BUTTON" };

    if (controlKind < 0 || controlKind >= static_cast<int> (std::size (names)))
        return "UNKNOWN";

    return names[controlKind];
}
