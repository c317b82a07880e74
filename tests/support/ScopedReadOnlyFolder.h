#pragma once

#include <juce_core/juce_core.h>

namespace orvane::test
{
/** Makes a folder read-only while the object lives: nothing can be created, renamed or
    removed in it. A process running as root ignores file permissions, so there the object
    also drops the effective user to an unprivileged one for its lifetime (the real user
    stays root, so the privileges come back afterwards). isEffective tells whether writing
    into the folder really fails; a test skips when it does not. */
class ScopedReadOnlyFolder
{
public:
    explicit ScopedReadOnlyFolder (const juce::File& folder);
    ~ScopedReadOnlyFolder();

    bool isEffective() const noexcept { return effective; }

private:
    juce::File folder;
    bool droppedPrivileges = false;
    bool effective = false;

    JUCE_DECLARE_NON_COPYABLE (ScopedReadOnlyFolder)
};
} // namespace orvane::test
