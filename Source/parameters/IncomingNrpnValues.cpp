/*
 * Interprets received NRPN numbers and values in three independent steps. One adjusts values for
 * the arpeggio length and envelope key base rows and passes the rest through unchanged, one finds
 * the table rows of an NRPN, and one turns a raw assign value into a bit mask.
 */
#include "parameters/IncomingNrpnValues.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

int scaleIncomingNrpnValue (const A6ParameterInfo& info, int value) noexcept
{
    // No allocation: this runs on the MIDI input thread.
    const std::string_view id (info.id);

    if (id == "performance.arp.length")
        return juce::jlimit (static_cast<int> (info.rawMin), static_cast<int> (info.rawMax), value);

    constexpr std::string_view keyBaseSuffix (".keybase");

    // The size test must precede the suffix test: on a shorter id the subtraction would wrap round
    // and substr would throw, ending the program in this noexcept function.
    if (id.substr (0, 3) == "env" && id.size() >= keyBaseSuffix.size()
        && id.substr (id.size() - keyBaseSuffix.size()) == keyBaseSuffix)
    {
        if (value <= info.rawMax)
            return juce::jmax (static_cast<int> (info.rawMin), value);

        // Values above rawMax are read as a share of a 12-bit or 14-bit full scale. For a row of
        // 0..127, 100 stays 100, while 2048 gives 2048 / 4095 * 127 = 63.5, so 64.
        const auto fullScale = value <= 4095 ? 4095 : 16383;
        const auto fraction = static_cast<double> (juce::jmin (value, fullScale)) / fullScale;
        const auto scaled = static_cast<int> (std::lround (fraction * (info.rawMax - info.rawMin) + info.rawMin));
        return juce::jlimit (static_cast<int> (info.rawMin), static_cast<int> (info.rawMax), scaled);
    }

    return value;
}

const std::vector<int>& parameterRowsWithNrpn (int nrpn)
{
    // Built once, on the first call, which allocates. Rows sharing an NRPN stay in table order,
    // and unwired rows are left out, so -1 finds none. The returned references stay valid until
    // the program's statics are destroyed.
    static const auto rowsByNrpn = []
    {
        std::unordered_map<int, std::vector<int>> rows;

        for (size_t row = 0; row < a6ParameterTable.size(); ++row)
            if (a6ParameterTable[row].nrpn >= 0)
                rows[a6ParameterTable[row].nrpn].push_back (static_cast<int> (row));

        return rows;
    }();

    static const std::vector<int> none;
    const auto found = rowsByNrpn.find (nrpn);
    return found != rowsByNrpn.end() ? found->second : none;
}

int osc2ToOsc1DestinationMask (int assignRaw) noexcept
{
    struct Position
    {
        int raw;
        int mask;
    };

    // Masks 1, 2 and 4 are single bits and the others their sums. They do not rise with the raw
    // value (1536 gives 4, 2050 gives 3), hence the table.
    static constexpr std::array<Position, 8> positions { {
        { 0, 0 }, { 513, 1 }, { 1025, 2 }, { 1536, 4 }, { 2050, 3 }, { 2561, 5 }, { 3073, 6 }, { 3584, 7 },
    } };

    if (assignRaw >= 3584)
        return 7;

    auto best = positions.front();

    // Only a strictly nearer position replaces the best, so a tie keeps the lower one: 769 is 256
    // away from both 513 and 1025 and gives mask 1.
    for (const auto& position : positions)
        if (std::abs (assignRaw - position.raw) < std::abs (assignRaw - best.raw))
            best = position;

    return best.mask;
}
