// The digital-effects grid of the current algorithm as the page, the details and the last-NRPN
// label read it: labels, titles, NRPNs, value texts and names. Everything here reads the
// constant effect tables and digitalEffectAlgorithm, nothing else.
#include "editor/MainComponent.h"

#include "effects/DigitalEffectLabels.h"
#include "effects/DigitalEffectTable.h"
#include "effects/DigitalEffectTexts.h"
#include "effects/DigitalEffectValues.h"
#include "parameters/ParameterTexts.h"

namespace
{
constexpr int gridSize = 6;

// The stored algorithm can be negative or too high; the table lookups here go through this limit,
// so -1 reads as algorithm 0.
int clampedAlgorithm (int algorithm) noexcept
{
    return juce::jlimit (0, digitalEffectAlgorithmCount - 1, algorithm);
}
} // namespace

// The layout is found by the algorithm's name, not by its number, so the layout table may stand in
// another order. A name without a layout falls back to the first one, which means the table must
// not be empty.
const DigitalEffectGridLayout& MainComponent::currentEffectGridLayout() const
{
    const auto& layouts = digitalEffectGridLayouts();
    const juce::String name (algorithmName (clampedAlgorithm (digitalEffectAlgorithm)));

    for (const auto& layout : layouts)
        if (layout.effectName.equalsIgnoreCase (name))
            return layout;

    return layouts.front();
}

// The first entry of a column's list is its title and the cells follow it. A missing or blank
// title gives "CONFIG" for column 0 and, for example, "PARAM 3" for column 3.
juce::String MainComponent::digitalEffectColumnTitle (int column)
{
    const auto& columns = currentEffectGridLayout().columns;

    if (column >= 0 && column < static_cast<int> (columns.size()))
    {
        const auto& list = columns[static_cast<size_t> (column)];

        if (! list.isEmpty() && list[0].trim().isNotEmpty())
            return list[0].trim().toUpperCase();
    }

    return column == 0 ? juce::String ("CONFIG") : "PARAM " + juce::String (column);
}

juce::String MainComponent::digitalEffectCellLabel (int column, int row) const
{
    const auto& columns = currentEffectGridLayout().columns;
    juce::String label;

    // Row 0 reads entry 1, because entry 0 is the title. A position outside the table keeps the
    // label empty, so callers can ask for all 36 cells even when a column lists fewer.
    if (column >= 0 && column < static_cast<int> (columns.size()) && row >= 0
        && row + 1 < columns[static_cast<size_t> (column)].size())
        label = columns[static_cast<size_t> (column)][row + 1].trim().toUpperCase();

    // The expansion depends on the algorithm, so the same short label can read differently in
    // another one. The other methods compare this expanded text, not the table's.
    return expandEffectLabel (label, clampedAlgorithm (digitalEffectAlgorithm));
}

bool MainComponent::isDigitalEffectColumnUsed (int column) const
{
    if (column >= gridSize)
        return false;

    for (int row = 0; row < gridSize; ++row)
        if (! isEmptyEffectLabel (digitalEffectCellLabel (column, row)))
            return true;

    return false;
}

// The first matching row wins; -1 means the algorithm has no send, which callers have to test
// before using it as an index.
int MainComponent::digitalEffectSendRow() const
{
    for (int row = 0; row < gridSize; ++row)
    {
        const auto label = digitalEffectCellLabel (0, row);

        if (! isEmptyEffectLabel (label) && labelContainsSend (label))
            return row;
    }

    return -1;
}

int MainComponent::digitalEffectOutputRow (int n) const
{
    int count = 0;

    for (int row = 0; row < gridSize; ++row)
    {
        const auto label = digitalEffectCellLabel (0, row);

        // The counter rises only on OUT rows, and n counts from 0. With OUT in rows 1 and 4, n = 0
        // gives row 1, n = 1 gives row 4 and n = 2 gives -1.
        if (! isEmptyEffectLabel (label) && label.containsIgnoreCase ("OUT") && ++count == n + 1)
            return row;
    }

    return -1;
}

int MainComponent::digitalEffectConfigNrpn (int row) const
{
    const auto nrpn = findDigitalEffectConfigNrpn (clampedAlgorithm (digitalEffectAlgorithm), row);
    // The algorithm's own table entry goes first. Without one the NRPN follows from the row, so
    // row 2 gives 3606.
    return nrpn >= 0 ? nrpn : 3604 + row;
}

int MainComponent::digitalEffectCellNrpn (int column, int row) const
{
    // Parameter NRPNs depend on the position alone, whatever the algorithm: column 1, row 0 is
    // 3609 and column 5, row 5 is 3638. CONFIG rows can differ between algorithms and need the
    // lookup.
    return column > 0 ? 3603 + 6 * column + row : digitalEffectConfigNrpn (row);
}

juce::String MainComponent::digitalEffectValueText (const juce::String& label, double value, int nrpn) const
{
    return digitalEffectValueTextFor (clampedAlgorithm (digitalEffectAlgorithm), label, value, nrpn);
}

juce::String MainComponent::digitalEffectParameterRangeText (const juce::String& label, int nrpn) const
{
    return digitalEffectRangeTextFor (clampedAlgorithm (digitalEffectAlgorithm), label, nrpn);
}

juce::String MainComponent::digitalEffectParameterTitle (const juce::String& label, const juce::String& columnTitle,
                                                         int nrpn) const
{
    // The help entry's title is preferred. Any gap on the way, be it no mapping id, no lookup
    // function, no entry or a blank title, ends at the long name made from the label.
    const auto id = findEffectMappingId (clampedAlgorithm (digitalEffectAlgorithm), columnTitle, label, nrpn);

    if (id.isNotEmpty() && parameterHelpLookup != nullptr)
        if (const auto* entry = parameterHelpLookup (id); entry != nullptr && entry->title != nullptr)
            if (const auto title = juce::String (entry->title).trim(); title.isNotEmpty())
                return title;

    return effectParameterLongName (label);
}

// Builds the part common to both modes first, then either the diagnostic block or the block on the
// current control and its modulation. The raw value is limited to 0..4095 for display, and a
// negative NRPN is shown as not wired.
juce::String MainComponent::digitalEffectDetailsText (const juce::String& label, const juce::String& columnTitle,
                                                      int nrpn, int raw, const juce::String& valueText) const
{
    const auto rangeText = digitalEffectParameterRangeText (label, nrpn);

    juce::String text;
    text << "NAME:\n" << digitalEffectParameterTitle (label, columnTitle, nrpn).toUpperCase() << "\n\n"
         << "VALUE:\n" << valueText.toUpperCase() << "\n" << rawValueText (juce::jlimit (0, 4095, raw), 0, 4095) << "\n\n"
         << "PAGE: EFFECTS\n\n"
         << "SECTION: DIGITAL EFFECTS\n\n"
         << "EFFECT: " << juce::String (algorithmName (clampedAlgorithm (digitalEffectAlgorithm))).toUpperCase() << "\n\n"
         << "ROW: " << effectScreenTitle (columnTitle).toUpperCase() << "\n\n"
         << "MIDI: " << (nrpn < 0 ? juce::String ("NOT WIRED") : "NRPN " + juce::String (nrpn)) << "\n\n";

    if (diagnosticMode)
    {
        text << "CONTROL: DIGITAL EFFECT PARAMETER\n\n"
             << "RANGE: " << rangeText << "\n\n"
             << "RAW RANGE: 0 TO 4095\n\n"
             << "MAPPING: INTERFACE NRPN\n\n"
             << "COPY/PASTE: NOT AVAILABLE\n\n"
             << "ID: " << (nrpn < 0 ? juce::String ("effects.digital.unwired") : "effects.digital.nrpn." + juce::String (nrpn));
        return text;
    }

    // The modulation lines come from the label alone; an empty list of destinations is what makes
    // the cell read as not capable.
    const auto destinations = modDestinationsForEffectLabel (label);

    text << "CURRENT CONTROL: " << parameterChangeSourceName (parameterChangeSource) << "\n\n"
         << "MOD CAPABLE: " << (destinations.empty() ? "NO" : "YES") << "\n\n"
         << "MOD SET: " << modulationSetText (destinations) << "\n\n"
         << "RANGE: " << rangeText << "\n\n"
         << "RAW RANGE: 0 TO 4095";
    return text;
}

// Gathers label, knob value and raw value from the live grid, but takes the NRPN from the
// reference as it stands. The reference should therefore belong to the current algorithm.
juce::String MainComponent::digitalEffectDetailsText (const EffectCellRef& cell, const juce::String& columnTitle)
{
    const auto label = digitalEffectCellLabel (cell.column, cell.row);
    const auto value = digitalEffectCellValue (cell.column, cell.row);
    const auto raw = digitalEffectValueToRaw (cell.column, label, value, isPanLabel (label));

    return digitalEffectDetailsText (label, columnTitle, cell.nrpn, raw, digitalEffectValueText (label, value, cell.nrpn));
}

// Searches column by column from CONFIG, so the first used cell with this NRPN gives the name. The
// result holds for the current algorithm only and is empty when none of its cells has the NRPN.
juce::String MainComponent::effectCellNameForNrpn (int nrpn)
{
    for (int column = 0; column < gridSize; ++column)
    {
        for (int row = 0; row < gridSize; ++row)
        {
            const auto label = digitalEffectCellLabel (column, row);

            if (isEmptyEffectLabel (label))
                continue;

            const auto cellNrpn = column == 0 ? digitalEffectConfigNrpn (row) : digitalEffectCellNrpn (column, row);

            // The sign test keeps a cell without an NRPN from matching a search for a negative
            // number.
            if (cellNrpn >= 0 && cellNrpn == nrpn)
                return digitalEffectParameterTitle (label, digitalEffectColumnTitle (column), cellNrpn);
        }
    }

    return {};
}
