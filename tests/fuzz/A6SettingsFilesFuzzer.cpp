// libFuzzer target: the bytes of the files the program and the plug-in read from the
// application-data folder at start, through their readers: the settings file (checked, then
// opened and saved by the framework as the program does) and PluginWindowState.xml. Run it
// with -timeout: a hang is a finding.
#include "FuzzCheck.h"
#include "overlays/Preferences.h"
#include "overlays/SettingsFile.h"
#include "plugin/PluginWindowState.h"

#include <unistd.h>

using orvane::fuzz::check;

namespace
{
/** A folder of this process's own, so that parallel runs do not share files. */
const juce::File& scratchFolder()
{
    static const auto folder = []
    {
        auto made = juce::File::getSpecialLocation (juce::File::tempDirectory)
                        .getChildFile ("orvane-settings-fuzz-" + juce::String (static_cast<int> (::getpid())));
        made.createDirectory();
        return made;
    }();

    return folder;
}

void fuzzSettingsFile (const juce::uint8* data, size_t size)
{
    const auto location = scratchFolder().getChildFile ("Orvane.settings");
    location.replaceWithData (data, size);

    const auto state = SettingsFile::checkSettingsFile (location);
    check (state != SettingsFile::FileState::absent);

    bool keptAside = false;
    auto settings = SettingsFile::openSettingsFile (location, Preferences::settingsFileOptions(),
                                                          [&keptAside] (const juce::File& damaged)
    {
        keptAside = true;
        return damaged.deleteFile();
    });

    check (settings != nullptr);
    check (keptAside == (state == SettingsFile::FileState::damaged));

    if (keptAside)
    {
        check (settings->getAllProperties().size() == 0);
        return;
    }

    // What the framework read, it saves (parsing every value that looks like XML again), and
    // what it saved is accepted again with the same keys.
    const auto keys = settings->getAllProperties().getAllKeys();
    Preferences::readStartupPreferences (settings.get());
    settings->setNeedsToBeSaved (true);
    check (settings->saveIfNeeded());
    settings.reset();

    check (SettingsFile::checkSettingsFile (location) == SettingsFile::FileState::readable);
    const auto reread = SettingsFile::readSettingsText (location.loadFileAsString());
    check (reread.has_value() && reread->getAllKeys() == keys);
}

void fuzzWindowStateFile (const juce::uint8* data, size_t size)
{
    const auto file = scratchFolder().getChildFile ("PluginWindowState.xml");
    file.replaceWithData (data, size);

    if (const auto read = readPluginWindowState (file))
    {
        check (read->width >= minimumEditorBounds.width && read->height >= minimumEditorBounds.height);
        const auto size = normaliseEditorSize (read->width, read->height);
        check (writePluginWindowState (file, size.width, size.height));
        check (readPluginWindowState (file) == size);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const juce::uint8* data, size_t size)
{
    if (size > 1u << 20)
        return 0;

    fuzzSettingsFile (data, size);
    fuzzWindowStateFile (data, size);
    return 0;
}
