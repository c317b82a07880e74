/*
 * Takes write permission from a folder, and root's privileges from the process, then tries a write
 * to learn whether it fails; the destructor undoes both in reverse order.
 */
#include "support/ScopedReadOnlyFolder.h"

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace orvane::test
{
namespace
{
constexpr uid_t unprivilegedUser = 65534; // "nobody"
} // namespace

ScopedReadOnlyFolder::ScopedReadOnlyFolder (const juce::File& folderToProtect)
    : folder (folderToProtect)
{
    ::chmod (folder.getFullPathName().toRawUTF8(), 0555);

    if (::geteuid() == 0)
        droppedPrivileges = ::seteuid (unprivilegedUser) == 0;

    const auto probe = folder.getChildFile (".orvane-write-probe");
    effective = ! probe.create().wasOk();

    if (! effective)
        probe.deleteFile();
}

ScopedReadOnlyFolder::~ScopedReadOnlyFolder()
{
    // Root comes back first, because the unprivileged user may not chmod a folder that belongs to
    // root.
    if (droppedPrivileges && ::seteuid (0) != 0)
        std::abort(); // running on without the privileges would break every later test

    ::chmod (folder.getFullPathName().toRawUTF8(), 0755);
}
} // namespace orvane::test
