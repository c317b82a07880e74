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
};

/** One cell of the digital-effects parameter grid. */
struct EffectCellRef
{
    int column = -1;
    int row = -1;
    int nrpn = -1;
};

/** The parsed form of an "__effect:" id. */
struct EffectTarget
{
    int nrpn = 0;     ///< 0 or more
    int column = 0;   ///< 0..5
    int row = 0;      ///< 0..5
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

/** "__effect:" + NRPN + ":" + column + ":" + row (the NRPN first, although it is passed last). */
juce::String makeEffectTargetId (int column, int row, int nrpn);

/** The cell an "__effect:" id names: exactly three numbers once the pieces between ":" are
    trimmed and empty ones dropped; none for a negative number or a column or row above 5. */
std::optional<EffectTarget> parseEffectTargetId (const juce::String& id);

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

/** "__interface:" followed by the NRPN number. */
juce::String makeInterfaceTargetId (int nrpn);

/** The NRPN (0 or more) of an id made of "__interface:" and a decimal number, else none. */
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
