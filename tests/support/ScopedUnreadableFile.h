#pragma once

#include <juce_core/juce_core.h>

namespace orvane::test
{
/** Takes every read permission from a file while the object lives. A process running as root
    reads any file whatever its permissions, so there the calling thread also lays down the
    privilege of reading past them (from its effective set only, so that it comes back
    afterwards): it then reads what the owner of a file may, and root still owns the test's own
    files and folders. Threads started meanwhile take the same privileges. isEffective tells
    whether opening the file for reading really fails on this thread; a test skips when it does
    not. */
class ScopedUnreadableFile
{
public:
    explicit ScopedUnreadableFile (const juce::File& file);
    ~ScopedUnreadableFile();

    bool isEffective() const noexcept { return effective; }

private:
    juce::File file;
    bool droppedPrivilege = false;
    bool effective = false;

    JUCE_DECLARE_NON_COPYABLE (ScopedUnreadableFile)
};
} // namespace orvane::test
