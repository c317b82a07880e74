#pragma once

#include <juce_core/juce_core.h>
#include <optional>

/** A named interface NRPN: an A6 value without a row in the parameter table. */
struct InterfaceNrpnDescription
{
    juce::String displayName;
    juce::String valueText;
    int nrpn = -1;
    int rawValue = 0;
    int rawMinimum = 0;
    int rawMaximum = 4095;
    bool panDisplay = false;   ///< a bipolar pan value ("L n", "C", "R n")
};

/** The place an "__effect:" id names, with the NRPN the cell had when it was assigned. */
struct EffectTarget
{
    int nrpn = -1;
    int column = -1;
    int row = -1;
};

/** One cell of the digital-effects parameter grid. */
struct EffectCellRef
{
    int column = -1;
    int row = -1;
    int nrpn = -1;
};

/** One labelled cell of the digital-effects grid as the current algorithm shows it. */
struct EffectCellDescription : EffectCellRef
{
    juce::String title;
    juce::String label;
    juce::String valueText;
    int currentRaw = 0;
    int rawMinimum = 0;
    int rawMaximum = 4095;
    bool panDisplay = false;
};

/** One field of a modulation route addressed by a "__mod:" target id. */
struct ModRouteField
{
    juce::String route;
    int fieldCode = 0;   ///< 1 enable, 2 source, 3 destination, 4 level, 5 offset
    juce::String displayName;
    int nrpn = -1;
    int rawMinimum = 0;
    int rawMaximum = 4095;
};

/** The MORPH KNOB's id. */
inline constexpr const char* morphTargetId = "__morph";

/** Reads a number as C's atoi does: leading white space skipped, one optional sign, then
    decimal digits up to the first other character; no digits read 0. Saturates at the int
    range instead of overflowing. */
int readTargetIdNumber (const juce::String& text) noexcept;

/** The macro index 0..7 of "__macro1".."__macro8" (the number read as readTargetIdNumber
    reads it), else -1. */
int parseMacroTargetId (const juce::String& id);

/** "__morph" or a macro id. */
bool isMorphOrMacroTargetId (const juce::String& id);

/** "__effect:" + nrpn + ":" + column + ":" + row. */
juce::String makeEffectTargetId (int column, int row, int nrpn);

/** The NRPN, column (0..5) and row (0..5) of an "__effect:" id: its pieces between colons,
    trimmed, empty ones dropped, exactly three, none negative. */
std::optional<EffectTarget> parseEffectTargetId (const juce::String& id);

/** "__interface:" followed by the NRPN number. */
juce::String makeInterfaceTargetId (int nrpn);

/** The NRPN (0 or more) of an id made of "__interface:" and a number (read as
    readTargetIdNumber reads it), else none. */
std::optional<int> parseInterfaceTargetId (const juce::String& id);

/** "__mod:", the trimmed route name, ":" and the field's word ("enable", "source",
    "destination", "level", "offset"; "tab" for any other code). */
juce::String makeModTargetId (const juce::String& routeName, int fieldCode);

/** The field code 1..5 of a field word (exact, lower case); none for "tab" and anything else. */
std::optional<int> parseModTargetField (const juce::String& fieldName);

/** The route field a "__mod:" id names: the route name up to the last ":" (trimmed, compared
    exactly with the route table's names) and the field word after it (trimmed, any letter
    case). None for another prefix, an unknown route or field, and the destination of a route
    without a destination NRPN. */
std::optional<ModRouteField> parseModTargetId (const juce::String& id);
