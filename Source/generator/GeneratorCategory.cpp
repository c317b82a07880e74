/*
 * Maps a category index to its button caption and its id through one table, with a single fallback
 * row for indexes outside it.
 */
#include "generator/GeneratorCategory.h"

#include <array>

namespace
{
struct CategoryRow
{
    const char* label;
    const char* id;
};

// The position in the table is the category index, so reordering rows changes what an index means;
// row 0 must stay BASS to match GeneratorCategory::bass.
constexpr std::array<CategoryRow, GeneratorCategory::count> categoryRows {{
    { "BASS", "bass" }, { "LEAD", "lead" }, { "PAD", "pad" }, { "PLUCK", "pluck" }, { "BELL", "bell" }, { "FX", "fx" },
    { "PERCUSSION", "percussion" }, { "STRINGS / CHOIR", "strings-choir" }, { "BRASS", "brass" }, { "KEYS", "keys" },
    { "SEQ / ARP", "seq-arp" }, { "ATMOSPHERE", "atmosphere" },
}};

constexpr CategoryRow otherCategory { "PROGRAM", "program" };

const CategoryRow& rowOf (int category) noexcept
{
    // The check also rejects negative indexes before the cast to size_t.
    return juce::isPositiveAndBelow (category, GeneratorCategory::count) ? categoryRows[static_cast<size_t> (category)] : otherCategory;
}
} // namespace

juce::String generatorCategoryLabel (int category) { return rowOf (category).label; }
juce::String generatorCategoryId (int category)    { return rowOf (category).id; }
