/*
 * Turns the parameter mappings into one grid of texts per algorithm. Each mapping is placed by its
 * column and row, the first one in a column supplies the title from its screen, and the finished
 * list is built once and handed out by reference.
 */
#include "effects/DigitalEffectGridLayout.h"

#include "effects/DigitalEffectTable.h"

#include <array>

namespace
{
constexpr int gridColumns = 6;
constexpr int columnEntries = 7;   // the title and six rows
} // namespace

void padEffectColumn (juce::StringArray& column)
{
    while (column.size() < columnEntries)
        column.add ({});
}

std::vector<DigitalEffectGridLayout> buildDigitalEffectGridLayouts()
{
    std::vector<DigitalEffectGridLayout> layouts;

    for (int algorithm = 0; algorithm < digitalEffectAlgorithmCount && algorithmName (algorithm) != nullptr; ++algorithm)
    {
        std::array<juce::StringArray, gridColumns> columns;
        std::array<bool, gridColumns> used {};

        forEachDigitalEffectParameterMapping ([&] (const DigitalEffectParameterMapping& mapping)
        {
            // Rows are held to 0..5, so row + 1 stays within the seven texts of a padded column.
            if (mapping.algorithm != algorithm || mapping.column < 0 || mapping.row < 0
                || mapping.column >= gridColumns || mapping.row >= gridColumns)
                return;

            auto& column = columns[static_cast<size_t> (mapping.column)];
            // Padding comes first because StringArray::set appends when the index is past the end,
            // which would put a label in the wrong row.
            padEffectColumn (column);

            if (column[0].isEmpty())
                column.set (0, mapping.screen);

            column.set (mapping.row + 1, mapping.label);
            used[static_cast<size_t> (mapping.column)] = true;
        });

        // Unused columns at the end are dropped but gaps stay: with columns 0 and 3 used, kept is
        // 4, and columns 1 and 2 become seven blanks.
        size_t kept = 0;

        for (size_t c = 0; c < used.size(); ++c)
            if (used[c])
                kept = c + 1;

        DigitalEffectGridLayout layout;
        layout.routingConfiguration = algorithmRoutingConfiguration (algorithm);
        layout.effectName = algorithmName (algorithm);

        for (size_t c = 0; c < kept; ++c)
        {
            padEffectColumn (columns[c]);
            layout.columns.push_back (columns[c]);
        }

        layouts.push_back (std::move (layout));
    }

    return layouts;
}

const std::vector<DigitalEffectGridLayout>& digitalEffectGridLayouts()
{
    // A function-local static is initialised once, safely, whichever thread asks first.
    static const std::vector<DigitalEffectGridLayout> layouts = buildDigitalEffectGridLayouts();
    return layouts;
}
