#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>

/** One automatable host parameter of the plug-in and the editor target it drives.

    The host id is the identity under which hosts store automation and parameter values, so
    ids, their order and the value mapping below must never change. */
struct HostParameterSpec
{
    const char* hostId;                 ///< "a6_..." identifier (parameter id version hint 1)
    const char* targetId;               ///< A6 parameter id or assignable target id
    const char* shortName;              ///< name shown by the host, at most 14 characters
    int32_t minimum;                    ///< lowest A6 value
    int32_t maximum;                    ///< highest A6 value
    int32_t defaultValue;               ///< default A6 value
    const char* const* choiceLabels;    ///< names of the allowed values, or nullptr
    const int32_t* choiceValues;        ///< the A6 value of each label, or nullptr
    int32_t choiceCount;                ///< number of labels and values; 0 without choices
};

/** Number of host parameters. */
constexpr int hostParameterCount = 495;

/** The host parameters in the order they are created: 231 A6 parameters, 11 interface
    NRPNs, 36 digital-effect cells and 217 modulation-route fields. Constant data; safe to
    read from any thread. */
extern const std::array<HostParameterSpec, hostParameterCount> hostParameterTable;

/** True when the row is presented to hosts as a list of named choices. */
bool hasHostChoices (const HostParameterSpec& row) noexcept;

/** The index of the first row whose target id equals the argument exactly (case-sensitive),
    or -1. */
int findHostParameterIndex (juce::StringRef targetId) noexcept;

/** The choice whose value lies nearest to the A6 value, the first one on a tie; 0 for a row
    with fewer than 2 choices. */
int nearestChoiceIndex (const HostParameterSpec& row, int a6Value) noexcept;

/** The host's normalised value 0..1 for an A6 value: a choice row gives the nearest choice's
    position, an integer row the value's place in its range. */
float a6ValueToNormalised (const HostParameterSpec& row, int a6Value) noexcept;

/** Whether two A6 values are one value to the host: the same normalised value, within the
    millionth a host's float carries. */
bool isSameHostValue (const HostParameterSpec& row, int a6Value, int otherA6Value) noexcept;

/** The A6 value for a host's normalised value (clamped to 0..1, a value that is not a number
    counting as 0): a choice row gives the value of the nearest choice position, an integer
    row the nearest integer of its range. Rounding is half away from zero. */
int normalisedToA6Value (const HostParameterSpec& row, float normalised) noexcept;
