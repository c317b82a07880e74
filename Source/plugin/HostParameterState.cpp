#include "plugin/HostParameterState.h"

#include "editor/PluginSurfaceState.h"
#include "library/DocumentJson.h"

#include <unordered_map>

namespace
{
int clampToRow (const HostParameterSpec& row, juce::int64 value) noexcept
{
    return static_cast<int> (juce::jlimit (static_cast<juce::int64> (row.minimum), static_cast<juce::int64> (row.maximum), value));
}

bool isNumber (const juce::var& value) noexcept
{
    return value.isInt() || value.isInt64() || value.isDouble();
}

using RowsById = std::unordered_map<juce::String, size_t>;

/** The table's rows by one of their ids; the table is constant, so each is made once. */
template <typename IdOf>
RowsById rowsBy (IdOf idOf)
{
    RowsById rows;

    for (size_t i = 0; i < hostParameterTable.size(); ++i)
        rows.emplace (juce::String (idOf (hostParameterTable[i])), i);

    return rows;
}

const RowsById& rowsByHostId()
{
    static const auto rows = rowsBy ([] (const HostParameterSpec& row) { return row.hostId; });
    return rows;
}

const RowsById& rowsByTargetId()
{
    static const auto rows = rowsBy ([] (const HostParameterSpec& row) { return row.targetId; });
    return rows;
}
} // namespace

juce::var writeHostParameterValues (const std::vector<int>& a6Values)
{
    juce::Array<juce::var> entries;

    for (size_t i = 0; i < hostParameterTable.size() && i < a6Values.size(); ++i)
    {
        auto* entry = new juce::DynamicObject();
        entry->setProperty ("id", hostParameterTable[i].hostId);
        entry->setProperty ("value", clampToRow (hostParameterTable[i], a6Values[i]));
        entries.add (juce::var (entry));
    }

    return entries;
}

std::vector<std::optional<int>> restoredHostParameterValues (const juce::var& editorState, const juce::var& savedValues)
{
    std::vector<std::optional<int>> restored (hostParameterTable.size());

    // A state that holds a sound gives every row a value: what it does not hold (an earlier
    // plug-in kept only the editor's values) is what a fresh surface shows, so that one
    // project gives one result in a new instance and in one that was in use.
    if (isJsonObject (editorState) || savedValues.isArray())
        for (size_t i = 0; i < hostParameterTable.size(); ++i)
            restored[i] = clampToRow (hostParameterTable[i], hostParameterTable[i].defaultValue);

    // Entries name their rows by host id or by target id.
    const auto take = [&restored] (const juce::var* entries, const RowsById& rows, const char* valueKey, bool onlyNumbers)
    {
        if (entries == nullptr)
            return;

        for (const auto& entry : *entries->getArray())
        {
            if (entry.getDynamicObject() == nullptr)
                continue;

            const auto found = rows.find (entry.getProperty ("id", {}).toString());
            const auto& value = entry.getProperty (valueKey, {});

            if (found == rows.end() || (onlyNumbers && ! isNumber (value)))
                continue;

            restored[found->second] = clampToRow (hostParameterTable[found->second], documentInteger (value));
        }
    };

    if (savedValues.isArray())
        take (&savedValues, rowsByHostId(), "value", true);

    // The editor takes every entry whose id names one of its controls, a missing or foreign
    // "rawValue" reading as 0, and the last of two entries for one id wins.
    const auto& parameters = editorState.getProperty ("parameters", {});

    if (parameters.isArray())
        take (&parameters, rowsByTargetId(), "rawValue", false);

    return restored;
}

juce::var editorStateWithHostValues (const juce::var& editorState, const std::vector<int>& a6Values)
{
    if (! isJsonObject (editorState))
        return editorState;

    auto saved = editorState.clone();

    if (auto* entries = saved.getProperty ("parameters", {}).getArray())
    {
        const auto& rowsByTarget = rowsByTargetId();

        for (auto& entry : *entries)
        {
            auto* object = entry.getDynamicObject();
            const auto found = object != nullptr ? rowsByTarget.find (object->getProperty ("id").toString()) : rowsByTarget.end();

            if (found == rowsByTarget.end() || found->second >= a6Values.size())
                continue;

            const auto& row = hostParameterTable[found->second];
            const auto hostValue = a6Values[found->second];
            const auto shown = clampToRow (row, documentInteger (object->getProperty ("rawValue")));

            if (! isSameHostValue (row, shown, hostValue))
                object->setProperty ("rawValue", clampToRow (row, hostValue));
        }
    }

    return saved;
}

bool rowKeepsRestoredValue (const std::optional<int>& restored, std::uint32_t writesAfterRestore, std::uint32_t writesNow) noexcept
{
    return restored.has_value() && writesNow == writesAfterRestore;
}
