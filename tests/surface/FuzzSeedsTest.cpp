// The fuzz targets start from real documents: tests/fuzz/seeds holds, one folder per target,
// files the program's own writers wrote. This test writes them as a freshly started editor
// writes them and checks that each reader takes its seeds; with ORVANE_FUZZ_SEEDS_DIR naming
// tests/fuzz/seeds it writes them there, to be committed again when a writer changes.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "editor/PluginSurfaceState.h"
#include "layout/LayoutFiles.h"
#include "layout/LayoutOverridesJson.h"
#include "library/DocumentJson.h"
#include "overlays/Preferences.h"
#include "overlays/SettingsFile.h"
#include "plugin/HostParameterState.h"
#include "plugin/PluginStateBlob.h"
#include "plugin/PluginWindowState.h"
#include "support/TestEnvironment.h"
#include "tools/UserPresets.h"

#include <cstdlib>

using namespace orvane::test;

namespace
{
/** Seeds are kept small, so that a campaign mutates them quickly. */
constexpr juce::int64 largestSeedBytes = 256 * 1024;

juce::File seedsFolder (const TemporaryAppData& appData)
{
    if (const auto* named = std::getenv ("ORVANE_FUZZ_SEEDS_DIR"); named != nullptr && *named != 0)
        return juce::File (named);

    return appData.getHome().getChildFile ("seeds");
}
} // namespace

TEST (FuzzSeeds, AreWrittenByTheProgramsWritersAndTakenByTheirReaders)
{
    TemporaryAppData appData;
    const auto seeds = seedsFolder (appData);

    // A first start writes the settings file, the environment and the factory user presets.
    auto editor = std::make_unique<MainComponent> (true, nullptr, false, nullptr);

    std::vector<juce::File> written;
    const auto seed = [&] (const char* target, const juce::String& name, const juce::MemoryBlock& bytes)
    {
        const auto file = seeds.getChildFile (target).getChildFile (name);
        EXPECT_TRUE (file.getParentDirectory().createDirectory());
        EXPECT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
        written.push_back (file);
        return file;
    };
    const auto seedText = [&] (const char* target, const juce::String& name, const juce::String& text)
    {
        return seed (target, name, juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8()));
    };
    const auto seedCopy = [&] (const char* target, const juce::File& file, const juce::String& name)
    {
        juce::MemoryBlock bytes;
        EXPECT_TRUE (file.loadFileAsData (bytes)) << file.getFullPathName();
        return seed (target, name, bytes);
    };

    // The settings file and the plug-in window state file share a target.
    const auto settings = seedCopy ("A6SettingsFilesFuzzer", Preferences::settingsFileLocation(), "Orvane.settings");
    EXPECT_EQ (SettingsFile::readSettingsFile (settings).state, SettingsFile::FileState::readable);

    const auto windowState = seeds.getChildFile ("A6SettingsFilesFuzzer").getChildFile ("PluginWindowState.xml");
    ASSERT_TRUE (writePluginWindowState (windowState, 1500, 1200));
    written.push_back (windowState);
    EXPECT_EQ (readPluginWindowState (windowState), (EditorSize { 1500, 1200 }));

    // The plug-in's state with the host's values, as a save writes them.
    std::vector<int> hostValues;

    for (const auto& row : hostParameterTable)
        hostValues.push_back (editor->readTargetValue (row.targetId).value_or (row.defaultValue));

    const auto state = seed ("A6PluginStateFuzzer", "OrvanePluginState.bin",
                             writePluginStateBlob (1600, 1280, editor->writePluginSurfaceState(), writeHostParameterValues (hostValues)));
    juce::MemoryBlock stateBytes;
    ASSERT_TRUE (state.loadFileAsData (stateBytes));
    const auto contents = readPluginStateBlob (stateBytes.getData(), stateBytes.getSize());
    ASSERT_TRUE (contents.has_value());
    EXPECT_TRUE (isJsonObject (contents->editorState));
    EXPECT_TRUE (contents->hostParameterValues.isArray());

    // A Program, a Mix and a Bank as SAVE writes them, and the environment the first start wrote.
    for (const auto& document : { seedText ("A6LibraryDocumentFuzzer", "Program.a6p", libraryDocumentText (editor->writeProgramDocument (false))),
                                  seedText ("A6LibraryDocumentFuzzer", "Mix.a6m", libraryDocumentText (editor->writeProgramDocument (true))),
                                  seedText ("A6LibraryDocumentFuzzer", "Bank.a6b", libraryDocumentText (editor->writeBankDocument())),
                                  seedCopy ("A6LibraryDocumentFuzzer", editor->getDefaultEnvironmentFile(), "Default.a6x") })
        EXPECT_TRUE (readLibraryDocumentFile (document).isObject()) << document.getFileName();

    // The layout as the layout writer writes it, and a factory user preset of each kind.
    const auto layout = seedText ("A6LayoutFuzzer", defaultLayoutFileName, libraryDocumentText (buildLayoutOverridesJson (editor->layoutOverrideStore)));
    EXPECT_TRUE (looksLikeLayoutDocument (parseBoundedJson (loadLayoutText (layout))));

    const auto presets = userPresetsFolder().findChildFiles (juce::File::findFiles, true, "*.a6preset");
    ASSERT_FALSE (presets.isEmpty());
    juce::StringArray schemas;

    for (const auto& preset : presets)
    {
        const auto document = readLibraryDocumentFile (preset);
        const auto schema = document.getProperty ("schema", {}).toString();
        EXPECT_TRUE (schema.isNotEmpty()) << preset.getFullPathName();

        // One of each kind, named after it ("a6.effects-user-preset.v1" gives "effects").
        if (! schemas.contains (schema))
        {
            schemas.add (schema);
            seedCopy ("A6UserPresetFuzzer", preset, schema.fromFirstOccurrenceOf (".", false, false).upToFirstOccurrenceOf ("-", false, false)
                                                    + ".a6preset");
        }
    }

    for (const auto& file : written)
        EXPECT_LE (file.getSize(), largestSeedBytes) << file.getFullPathName();
}
