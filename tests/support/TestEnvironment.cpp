/*
 * Gives tests a private home folder, runs the message loop while they wait, and formats bytes and
 * lines for assertions. TemporaryAppData changes the environment of the whole process and puts
 * back what it found, so nested instances must end in reverse order of creation.
 */
#include "support/TestEnvironment.h"

#include <cstdlib>

namespace orvane::test
{
namespace
{
bool displayAvailable = false;

juce::String readEnvironment (const char* name, bool& present)
{
    const auto* value = std::getenv (name);
    // An unset variable and an empty one both read as an empty string; the flag lets
    // restoreEnvironment unset the first and write back the second.
    present = value != nullptr;
    return present ? juce::String (value) : juce::String();
}

void restoreEnvironment (const char* name, bool present, const juce::String& value)
{
    if (present)
        setenv (name, value.toRawUTF8(), 1);
    else
        unsetenv (name);
}

// Every editor's first start writes its seeds and settings through the safe writer, which waits
// for the disk after each file: on a disk-backed folder that wait is most of a surface test's
// time. A memory-backed folder, where there is one with room to spare, makes the wait free
// without changing what the code under test does.
juce::File scratchFolder()
{
    const juce::File memoryBacked ("/dev/shm");

    // 256 shifted left by 20 is 268,435,456 bytes (256 MiB), computed in 64 bits.
    if (memoryBacked.isDirectory() && memoryBacked.hasWriteAccess()
        && memoryBacked.getBytesFreeOnVolume() >= (juce::int64 { 256 } << 20))
        return memoryBacked;

    return juce::File::getSpecialLocation (juce::File::tempDirectory);
}
} // namespace

TemporaryAppData::TemporaryAppData()
{
    previousHome = readEnvironment ("HOME", hadPreviousHome);
    previousConfigHome = readEnvironment ("XDG_CONFIG_HOME", hadPreviousConfigHome);

    // The random suffix keeps test processes that run side by side apart: two of them could both
    // find a fixed name free before either creates it.
    home = scratchFolder().getNonexistentChildFile ("orvane-home-" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()), {}, false);
    home.createDirectory();
    home.getChildFile (".config").createDirectory();

    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    setenv ("XDG_CONFIG_HOME", home.getChildFile (".config").getFullPathName().toRawUTF8(), 1);
}

TemporaryAppData::~TemporaryAppData()
{
    // The old values come back before the folder goes, so HOME does not name a deleted folder.
    restoreEnvironment ("HOME", hadPreviousHome, previousHome);
    restoreEnvironment ("XDG_CONFIG_HOME", hadPreviousConfigHome, previousConfigHome);
    home.deleteRecursively();
}

juce::File TemporaryAppData::getAppDataFolder() const
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
}

bool pumpUntil (const std::function<bool()>& condition, int timeoutMilliseconds)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + timeoutMilliseconds;

    while (! condition())
    {
        // The condition is tried once more at the deadline, as it may have come true since the
        // check above. With a timeout of 0 it is still evaluated, but the loop does not run.
        if (juce::Time::getMillisecondCounterHiRes() >= deadline)
            return condition();

        // Short slices of 2 ms let the condition be checked again soon after a message changes it.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (2);
    }

    return true;
}

void pumpFor (int milliseconds)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + milliseconds;

    while (juce::Time::getMillisecondCounterHiRes() < deadline)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (2);
}

void setDisplayAvailable (bool available) { displayAvailable = available; }
bool isDisplayAvailable() { return displayAvailable; }

juce::String hexBytes (const std::vector<juce::uint8>& bytes)
{
    juce::StringArray parts;
    // toHexString drops leading zeros: 5 gives "5", padded to "05".
    for (auto byte : bytes)
        parts.add (juce::String::toHexString (static_cast<int> (byte)).paddedLeft ('0', 2).toUpperCase());
    return parts.joinIntoString (" ");
}

juce::String hexBytes (const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    return hexBytes (std::vector<juce::uint8> (data, data + message.getRawDataSize()));
}

juce::StringArray lines (std::initializer_list<juce::String> items)
{
    juce::StringArray result;
    for (const auto& item : items)
        result.add (item);
    return result;
}
} // namespace orvane::test
