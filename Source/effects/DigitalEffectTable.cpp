/*
 * Turns the constant table of effect parameters into answers about one algorithm: its names, its
 * parameters in stored byte order, and the id or NRPN of a cell. A row holds no algorithm number,
 * so the number is worked out from the slug inside its parameter id, cached per row, and then used
 * by each lookup that walks the table. The stored order starts from a sort by column and row and
 * is rearranged per algorithm, where a rearrangement counts only if its length comes out right.
 * The only state kept between calls is that cache, filled on first use.
 */
#include "effects/DigitalEffectTable.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>
#include <initializer_list>

namespace
{
// The index is the algorithm number, shared with the slug and routing arrays below, so an entry
// inserted or moved here must move in all three. The case numbers in reorderForStoredBytes rest on
// the same numbering.
constexpr std::array<const char*, digitalEffectAlgorithmCount> algorithmNames {
    "Large Hall", "Hall Reverb", "Stereo Room", "Room Reverb", "Chamber", "Ambience", "Large Plate", "Plate",
    "Room + Hall", "Room + Plate", "Plate + Hall", "Nonlinear Reverb", "Mono Delay", "Ping Pong Delay",
    "Multi Tap Delay", "Delay:Delay", "Stereo Chorus/Flanger", "Quad Chorus", "Chorus:Chorus", "Quad Pitch Shifter",
    "Lezlie > Room", "Delay > Room", "Chorus > Room", "Room > Flange", "Flange > Delay > Room", "Room + Delay",
    "Room + Chorus", "Room + Flange", "Room > Delay"
};

// These words are matched against parameter ids to find a row's algorithm, so changing one without
// the ids in the table leaves its rows with algorithm -1, and they drop out of every lookup. They
// don't always follow the display name, as entry 24 shows.
constexpr std::array<const char*, digitalEffectAlgorithmCount> algorithmSlugs {
    "large_hall", "hall_reverb", "stereo_room", "room_reverb", "chamber", "ambience", "large_plate", "plate",
    "room_plus_hall", "room_plus_plate", "plate_plus_hall", "nonlinear_reverb", "mono_delay", "ping_pong_delay",
    "multi_tap_delay", "delay_delay", "stereo_chorus_flanger", "quad_chorus", "chorus_chorus", "quad_pitch_shifter",
    "lezlie_to_room", "delay_to_room", "chorus_to_room", "room_to_flange", "flange_to_delay_to_room_multi_3",
    "room_plus_delay", "room_plus_chorus", "room_plus_flange", "room_to_delay"
};

constexpr std::array<const char*, digitalEffectAlgorithmCount> algorithmRoutings {
    "Single", "Single", "Stereo", "Single", "Single", "Single", "Single", "Single",
    "Parallel", "Parallel", "Parallel", "Single", "Single", "Single",
    "Single", "Dual Mono", "Stereo", "Stereo", "Dual Mono", "Stereo",
    "Multi Chain", "Multi Chain", "Multi Chain", "Multi Chain", "Triple Chain",
    "Parallel", "Parallel", "Parallel", "Multi Chain"
};

// The range check comes before the cast to size_t, so a negative number gives nullptr and is never
// used as an index.
const char* entryAt (const std::array<const char*, digitalEffectAlgorithmCount>& names, int algorithm) noexcept
{
    return algorithm >= 0 && algorithm < digitalEffectAlgorithmCount ? names[static_cast<size_t> (algorithm)] : nullptr;
}

/** Algorithm 23 stores a room-gate byte that the editor does not show; it keeps that byte's
    place in the stored order. */
constexpr DigitalEffectParameterMapping unusedRoomGate { 23, "Room > Flange", "UNUSED", "UNUSED ROOM GATE", -1, -1, -1 };

using MappingList = std::vector<DigitalEffectParameterMapping>;

// Both column bounds are inclusive, and the order within the source list is kept, so the source
// has to be sorted already. The two lists must be different objects, since push_back can move the
// elements being walked.
void appendColumns (MappingList& out, const MappingList& from, int firstColumn, int lastColumn)
{
    for (const auto& mapping : from)
        if (mapping.column >= firstColumn && mapping.column <= lastColumn)
            out.push_back (mapping);
}

/** The first entry of each label in turn (labels without an entry add nothing). */
MappingList orderedByLabels (const MappingList& grid, std::initializer_list<const char*> labels)
{
    // A missing label or a second entry with the same label leaves the result shorter than the
    // grid. As the labels in each call differ from one another, a result as long as the grid holds
    // every grid entry exactly once, which is what the size check in takeGridOnly relies on.
    MappingList result;

    for (const auto* label : labels)
    {
        const auto found = std::find_if (grid.begin(), grid.end(), [label] (const DigitalEffectParameterMapping& m)
                                         { return juce::String (m.label).equalsIgnoreCase (label); });

        if (found != grid.end())
            result.push_back (*found);
    }

    return result;
}

/** The grid of a two-block algorithm with each block's configuration entry after it:
    columns up to splitColumn, [extra], config 1, the columns after it, config 2. */
MappingList interleaveTwoBlocks (const MappingList& grid, const MappingList& config, int splitColumn,
                                 const DigitalEffectParameterMapping* extra)
{
    // Reads config[0] and config[1] unchecked; callers make sure there are exactly two. For
    // algorithm 23, with a split of 2, the order is columns 1 and 2, the placeholder, the first
    // configuration entry, columns 3 to 5, then the second configuration entry.
    MappingList result;
    appendColumns (result, grid, 1, splitColumn);

    if (extra != nullptr)
        result.push_back (*extra);

    result.push_back (config[0]);
    appendColumns (result, grid, splitColumn + 1, 5);
    result.push_back (config[1]);
    return result;
}

/** Reorders the sorted grid list into the algorithm's stored order. A reorder is taken only
    when it comes out with the expected number of entries; when it also places the
    configuration entries, the configuration list is emptied. */
void reorderForStoredBytes (int algorithm, MappingList& grid, MappingList& config)
{
    // Leaves the configuration list alone, so mappingsForEffectFamily still appends it after the
    // reordered grid. On a size mismatch the grid stays in column and row order.
    const auto takeGridOnly = [&grid] (MappingList reordered)
    {
        if (reordered.size() == grid.size())
            grid = std::move (reordered);
    };

    // The extra count stands for entries that come from neither list, such as the placeholder of
    // algorithm 23. Without it the result would be one longer than expected and would be refused.
    const auto takeWithConfig = [&grid, &config] (MappingList reordered, size_t extra)
    {
        if (reordered.size() == grid.size() + config.size() + extra)
        {
            grid = std::move (reordered);
            // The configuration entries now sit inside the grid; left here they would be appended
            // a second time and shift the byte count.
            config.clear();
        }
    };

    switch (algorithm)
    {
        case 2:
            takeGridOnly (orderedByLabels (grid, { "DECAY", "LPF", "PDTIME", "PDMIX", "DENS", "DIFF", "LDAMP", "HDAMP",
                                                   "GATE", "HOLD", "RELEAS", "SWIRL", "WIDTH" }));
            break;

        case 3: case 4: case 5:
            takeGridOnly (orderedByLabels (grid, { "DECAY", "LPF", "PDTIME", "PDMIX", "DENS", "DIFF", "LDAMP", "HDAMP",
                                                   "SPREAD", "SHAPE", "ELEVEL", "GATE", "HOLD", "RELEAS", "SWIRL", "DEPTH" }));
            break;

        case 8: case 9: case 10: case 25: case 26: case 27: case 15: case 18:
            if (config.size() == 2)
                takeWithConfig (interleaveTwoBlocks (grid, config, 2, nullptr), 0);
            break;

        case 20: case 21: case 22: case 23:
            if (config.size() == 2)
            {
                // The last column of the first block: 1 for algorithm 20, 2 for 23, and 3 for 21
                // and 22.
                const auto split = algorithm == 20 ? 1 : (algorithm == 23 ? 2 : 3);
                const auto* extra = algorithm == 23 ? &unusedRoomGate : nullptr;
                takeWithConfig (interleaveTwoBlocks (grid, config, split, extra), extra != nullptr ? 1 : 0);
            }
            break;

        case 28:
            if (config.size() == 2)
            {
                MappingList reordered;
                // Points into the grid, which stays valid because the grid is not replaced until
                // takeWithConfig, after the entry has been copied.
                const DigitalEffectParameterMapping* release = nullptr;

                // Moves RELEAS behind all other grid entries, with the two configuration entries
                // following it. A second RELEAS would be left out, and the size check would then
                // keep the sorted order.
                for (const auto& mapping : grid)
                {
                    if (! juce::String (mapping.label).equalsIgnoreCase ("RELEAS"))
                        reordered.push_back (mapping);
                    else if (release == nullptr)
                        release = &mapping;
                }

                if (release != nullptr)
                    reordered.push_back (*release);

                reordered.insert (reordered.end(), config.begin(), config.end());
                takeWithConfig (std::move (reordered), 0);
            }
            break;

        case 24:
            // Three chained blocks, each followed by its own configuration entry: columns 1 and 2,
            // column 3, then columns 4 and 5.
            if (config.size() == 3)
            {
                MappingList reordered;
                appendColumns (reordered, grid, 1, 2);
                reordered.push_back (config[0]);
                appendColumns (reordered, grid, 3, 3);
                reordered.push_back (config[1]);
                appendColumns (reordered, grid, 4, 5);
                reordered.push_back (config[2]);
                takeWithConfig (std::move (reordered), 0);
            }
            break;

        case 14:
            // Taps 4 and 5 store PAN before LEVEL, and the master feedback before tap 5's.
            takeGridOnly (orderedByLabels (grid, { "1TIME", "1LEVEL", "1PAN", "1FDBK", "2TIME", "2LEVEL", "2PAN", "2FDBK",
                                                   "3TIME", "3LEVEL", "3PAN", "3FDBK", "LOCUT", "4TIME", "4PAN", "4LEVEL",
                                                   "4FDBK", "5TIME", "5PAN", "5LEVEL", "MFDBK", "5FDBK", "HICUT" }));
            break;

        // The remaining algorithms store the grid by column and row, with the configuration
        // entries last.
        default:
            break;
    }
}
} // namespace

const char* algorithmName (int algorithm) noexcept                  { return entryAt (algorithmNames, algorithm); }
const char* algorithmSlug (int algorithm) noexcept                  { return entryAt (algorithmSlugs, algorithm); }
const char* algorithmRoutingConfiguration (int algorithm) noexcept  { return entryAt (algorithmRoutings, algorithm); }

namespace
{
int computeEffectFamily (const DigitalEffectParameterEntry& entry) noexcept
{
    const char* id = entry.parameterId != nullptr ? entry.parameterId : "";
    constexpr const char* idStart = "effects.digital.";
    const auto startLength = std::strlen (idStart);

    for (int algorithm = 0; algorithm < digitalEffectAlgorithmCount; ++algorithm)
    {
        const char* slug = algorithmSlugs[static_cast<size_t> (algorithm)];
        const auto slugLength = std::strlen (slug);

        // Guarantees that the comparisons and the look at the character after the slug stay inside
        // the id. The prefix has 16 characters, so for "plate" an id needs at least 22, and the
        // character looked at has index 21.
        if (std::strlen (id) < startLength + slugLength + 1)
            continue;

        const auto matchesIgnoringCase = [] (const char* text, const char* expected, size_t length)
        {
            for (size_t i = 0; i < length; ++i)
                if (juce::CharacterFunctions::toLowerCase (static_cast<juce::juce_wchar> (text[i]))
                    != juce::CharacterFunctions::toLowerCase (static_cast<juce::juce_wchar> (expected[i])))
                    return false;

            return true;
        };

        // The dot must follow the slug directly, because one slug can begin another: "plate" also
        // fits the start of "plate_plus_hall", but there the next character is an underscore.
        if (matchesIgnoringCase (id, idStart, startLength) && matchesIgnoringCase (id + startLength, slug, slugLength)
            && id[startLength + slugLength] == '.')
            return algorithm;
    }

    return -1;
}
} // namespace

int effectFamilyOfMapping (const DigitalEffectParameterEntry& entry) noexcept
{
    // Every grid refresh and every applied dump asks this of each row many times over; the
    // answer of a table row never changes, so it is worked out once per row.
    const auto* rows = digitalEffectParameterTable();
    // A function-local static is initialised once, even when several threads arrive together;
    // later calls only read it. Entry i belongs to table row i.
    static const auto families = [rows]
    {
        std::vector<int> result;
        result.reserve (static_cast<size_t> (digitalEffectParameterCount));

        for (int i = 0; i < digitalEffectParameterCount; ++i)
            result.push_back (computeEffectFamily (rows[i]));

        return result;
    }();

    // std::less orders any two pointers, also one from outside the table.
    const std::less<const DigitalEffectParameterEntry*> before;

    if (! before (&entry, rows) && before (&entry, rows + digitalEffectParameterCount))
        return families[static_cast<size_t> (&entry - rows)];

    // An entry outside the table, such as a caller's own copy of a row, has no cached answer and
    // is worked out each time from its id.
    return computeEffectFamily (entry);
}

void forEachDigitalEffectParameterMapping (const std::function<void (const DigitalEffectParameterMapping&)>& visitor)
{
    const auto* rows = digitalEffectParameterTable();

    for (int i = 0; i < digitalEffectParameterCount; ++i)
    {
        const auto& row = rows[i];
        const auto algorithm = effectFamilyOfMapping (row);

        if (algorithm < 0)
            continue;

        // The mapping is a temporary that ends with the call, so a visitor that wants to keep it
        // must copy it; the texts it points to outlive it.
        visitor ({ algorithm, row.effectName, row.screen, row.label, row.nrpn, row.column, row.row });
    }
}

std::vector<DigitalEffectParameterMapping> mappingsForEffectFamily (int algorithm)
{
    if (algorithm < 0 || algorithm >= digitalEffectAlgorithmCount)
        return {};

    MappingList grid, config;

    forEachDigitalEffectParameterMapping ([&] (const DigitalEffectParameterMapping& mapping)
    {
        if (mapping.algorithm != algorithm)
            return;

        // Column 0 is the CONFIG screen. The NRPN exclusion below applies to that column alone;
        // parameter columns are taken whatever their NRPN.
        if (mapping.column > 0)
            grid.push_back (mapping);
        else if (mapping.nrpn != 3603 && mapping.nrpn != 3604 && mapping.nrpn != 3605)
            config.push_back (mapping);   // SEND, PAN and BLEND are not stored with the others
    });

    // Column first, then row: row 5 of column 1 comes before row 0 of column 2.
    const auto byCell = [] (const DigitalEffectParameterMapping& a, const DigitalEffectParameterMapping& b)
    {
        return a.column != b.column ? a.column < b.column : a.row < b.row;
    };

    // Sorting has to precede the reordering, which keeps the order it finds within columns and
    // takes config[0] and config[1] by position. Being stable, the sort leaves entries of the same
    // cell in table order.
    std::stable_sort (grid.begin(), grid.end(), byCell);
    std::stable_sort (config.begin(), config.end(), byCell);

    reorderForStoredBytes (algorithm, grid, config);

    // Adds nothing when the reordering has already placed the configuration entries.
    grid.insert (grid.end(), config.begin(), config.end());
    return grid;
}

juce::String findEffectMappingId (int algorithm, const juce::String& screen, const juce::String& label, int nrpn)
{
    if (algorithm < 0 || algorithm >= digitalEffectAlgorithmCount)
        return {};

    const auto* rows = digitalEffectParameterTable();

    // Returns the id of the first row in table order that belongs to the algorithm and passes the
    // test, or nullptr.
    const auto firstRow = [&] (auto matches) -> const char*
    {
        for (int i = 0; i < digitalEffectParameterCount; ++i)
            if (effectFamilyOfMapping (rows[i]) == algorithm && matches (rows[i]))
                return rows[i].parameterId;

        return nullptr;
    };

    const auto labelMatches = [&label] (const DigitalEffectParameterEntry& row)
    {
        return label.isEmpty() || effectNamesMatch (label, row.label);
    };

    const char* found = nullptr;

    // The passes run from the strictest match to the loosest, each only if the one before found
    // nothing. A negative NRPN skips this pass and the last, leaving screen and label to decide.
    if (nrpn >= 0)
        found = firstRow ([&] (const DigitalEffectParameterEntry& row) { return row.nrpn == nrpn && labelMatches (row); });

    if (found == nullptr)
        found = firstRow ([&] (const DigitalEffectParameterEntry& row)
                          { return effectNamesMatch (screen, row.screen) && effectNamesMatch (label, row.label); });

    // Reached when the label fits no row, for instance because the caller spells it differently;
    // the NRPN alone then decides, and the first row carrying it wins.
    if (found == nullptr && nrpn >= 0)
        found = firstRow ([nrpn] (const DigitalEffectParameterEntry& row) { return row.nrpn == nrpn; });

    return found != nullptr ? juce::String (found) : juce::String();
}

int findDigitalEffectConfigNrpn (int algorithm, int row)
{
    int nrpn = -1;

    forEachDigitalEffectParameterMapping ([algorithm, row, &nrpn] (const DigitalEffectParameterMapping& mapping)
    {
        // The visitor can't stop the walk, so the test for a negative result keeps the first match
        // and ignores later ones.
        if (nrpn < 0 && mapping.algorithm == algorithm && mapping.column == 0 && mapping.row == row)
            nrpn = mapping.nrpn;
    });

    return nrpn;
}

juce::String normaliseEffectName (const juce::String& name)
{
    // "Delay:Delay" becomes "delaydelay". The separators vanish entirely, so "Room > Delay" and
    // "Room + Delay" both give "roomdelay"; the form suits comparing spellings but doesn't tell
    // those two algorithms apart.
    return name.trim().toLowerCase().removeCharacters (" _-:/+>&()[]");
}

bool effectNamesMatch (const juce::String& a, const char* b)
{
    const juce::String other (b != nullptr ? b : "");

    if (a.trim().equalsIgnoreCase (other.trim()))
        return true;

    // Names made up only of removed characters become empty here and so match each other, and also
    // match a null or empty b.
    return normaliseEffectName (a) == normaliseEffectName (other);
}
