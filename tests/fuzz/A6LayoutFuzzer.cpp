// libFuzzer target: a layout file's text through the bounded parser, the reader, the
// migrations of older layouts and the writer.
#include "layout/LayoutFiles.h"
#include "layout/LayoutMigrations.h"
#include "layout/LayoutTargetRegistration.h"
#include "layout/LayoutOverridesJson.h"
#include "library/DocumentJson.h"

#include <cstdlib>

namespace
{
void check (bool condition)
{
    if (! condition)
        std::abort();
}

juce::String written (const A6LayoutOverrideStore& store)
{
    return libraryDocumentText (buildLayoutOverridesJson (store));
}

/** Every migration, as the editor runs them when it lays out its pages (the logo and the
    last-NRPN display at the editor's own placement). */
void migrate (A6LayoutOverrideStore& store)
{
    renameLegacyLayoutIds (store, legacyFiltersLayoutIds());
    renameLegacyLayoutIds (store, legacyEffectsLayoutIds());
    migrateMidiControlLayoutOverrides (store);
    copyLegacyPerformanceLayoutOverrides (store);
    migrateCroutesLayoutOverrides (store);
    migrateSidebarMacroPane (store, "top");
    migrateSidebarMacroPane (store, "bottom");
    migrateBottomBarAndDigitalFxLayout (store);
    fixLastNrpnLayout (store, { 20, 8, 180, 48 }, { 560, 14, 160, 26 });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const juce::uint8* data, size_t size)
{
    if (size > 1u << 20)
        return 0;

    const auto text = layoutTextFromBytes (data, size);
    const auto document = parseBoundedJson (text);
    looksLikeLayoutDocument (document);

    A6LayoutOverrideStore first;
    readLayoutOverridesJson (first, document);
    const auto once = written (first);

    // What the writer wrote is read back whole, and writing it again gives the same text.
    A6LayoutOverrideStore second;
    check (readLayoutOverridesJson (second, parseBoundedJson (once)));
    check (written (second) == once);

    // The migrations change nothing on a second run.
    migrate (first);
    const auto migrated = written (first);
    migrate (first);
    check (written (first) == migrated);
    return 0;
}
