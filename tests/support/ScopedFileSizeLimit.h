#pragma once

#include <csignal>
#include <sys/resource.h>

namespace orvane::test
{
/** Makes every file write of this process fail beyond the given size while the object lives,
    as a full disk does: a write that crosses the limit writes only part of its bytes and the
    next one fails. The signal the system sends for it is ignored meanwhile. */
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit (rlim_t maximumBytes)
    {
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        effective = ::getrlimit (RLIMIT_FSIZE, &previous) == 0;

        if (effective)
        {
            rlimit limited = previous;
            limited.rlim_cur = maximumBytes;
            effective = ::setrlimit (RLIMIT_FSIZE, &limited) == 0;
        }
    }

    ~ScopedFileSizeLimit()
    {
        if (effective)
            ::setrlimit (RLIMIT_FSIZE, &previous);

        std::signal (SIGXFSZ, previousHandler);
    }

    bool isEffective() const noexcept { return effective; }

    ScopedFileSizeLimit (const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator= (const ScopedFileSizeLimit&) = delete;

private:
    rlimit previous {};
    void (*previousHandler) (int) = SIG_DFL;
    bool effective = false;
};
} // namespace orvane::test
