#include "support/ScopedUnreadableFile.h"

#include <cstdlib>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace orvane::test
{
namespace
{
/** Lays down or takes up again, on the calling thread only, root's privilege of reading and
    searching past permissions. False when the system refuses. */
bool setReadingPastPermissions (bool allowed)
{
    __user_cap_header_struct header {};
    header.version = _LINUX_CAPABILITY_VERSION_3;
    header.pid = 0;
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] {};

    if (::syscall (SYS_capget, &header, data) != 0)
        return false;

    constexpr auto bits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

    if (allowed)
        data[0].effective |= bits & data[0].permitted;
    else
        data[0].effective &= ~bits;

    return ::syscall (SYS_capset, &header, data) == 0;
}
} // namespace

ScopedUnreadableFile::ScopedUnreadableFile (const juce::File& fileToLock)
    : file (fileToLock)
{
    const auto path = file.getFullPathName();
    ::chmod (path.toRawUTF8(), 0);

    if (::geteuid() == 0)
        droppedPrivilege = setReadingPastPermissions (false);

    const auto probe = ::open (path.toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    effective = probe < 0;

    if (probe >= 0)
        ::close (probe);
}

ScopedUnreadableFile::~ScopedUnreadableFile()
{
    if (droppedPrivilege && ! setReadingPastPermissions (true))
        std::abort(); // running on without the privilege would break every later test

    ::chmod (file.getFullPathName().toRawUTF8(), 0644);
}
} // namespace orvane::test
