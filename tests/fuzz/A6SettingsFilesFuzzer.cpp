// libFuzzer target: the bytes of the files the program and the plug-in read from the
// application-data folder at start, through their readers: the settings file (read once,
// opened and written back as the program does) and PluginWindowState.xml. Run it with
// -timeout: a hang is a finding.
#include "FuzzCheck.h"
#include "overlays/Preferences.h"
#include "overlays/SettingsFile.h"
#include "plugin/PluginWindowState.h"

#include <unistd.h>

using orvane::fuzz::check;

namespace
{
/** Replaces the file with exactly the bytes, none included (the framework deletes a file it is
    asked to fill with nothing). */
void writeBytes (const juce::File& file, const juce::uint8* data, size_t size)
{
    file.deleteFile();
    file.create();

    if (size > 0)
        file.replaceWithData (data, size);
}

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
    writeBytes (location, data, size);

    const auto found = SettingsFile::readSettingsFile (location);
    check (found.state == SettingsFile::FileState::readable || found.state == SettingsFile::FileState::damaged);

    bool keptAside = false;
    auto settings = SettingsFile::openSettingsFile (location,
                                                    [&keptAside] (const juce::File& damaged)
    {
        keptAside = true;
        return damaged.deleteFile();
    },
                                                    [] (const juce::File&) { check (false); });

    check (settings != nullptr);
    check (keptAside == (found.state == SettingsFile::FileState::damaged));

    if (keptAside)
    {
        check (settings->getAllProperties().size() == 0);
        return;
    }

    // The values used are the values the one read found.
    check (settings->getAllProperties() == found.values);

    // What was read is written back with every one of the program's own keys added, and read
    // again the same.
    auto values = settings->getAllProperties();
    Preferences::readStartupPreferences (settings.get());
    settings.reset();

    for (const auto* key : PreferenceKeys::programsOwn)
        values.set (key, "1");

    check (SettingsFile::writeSettingsFile (location, values));
    check (SettingsFile::readSettingsFile (location).state == SettingsFile::FileState::readable);
    const auto reread = SettingsFile::readSettingsText (location.loadFileAsString());
    check (reread.has_value() && *reread == values);
}

void fuzzWindowStateFile (const juce::uint8* data, size_t size)
{
    const auto file = scratchFolder().getChildFile ("PluginWindowState.xml");
    writeBytes (file, data, size);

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
