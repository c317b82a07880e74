#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

namespace orvane::test
{
/** Sets the process's local time zone (a POSIX TZ text such as "UTC0" or "CET-1") while
    the object lives, so that local-time texts are exact; the previous zone comes back
    afterwards. */
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone (const char* zone)
    {
        if (const auto* previous = std::getenv ("TZ"))
        {
            hadPrevious = true;
            previousZone = previous;
        }

        ::setenv ("TZ", zone, 1);
        ::tzset();
    }

    ~ScopedTimeZone()
    {
        if (hadPrevious)
            ::setenv ("TZ", previousZone.c_str(), 1);
        else
            ::unsetenv ("TZ");

        ::tzset();
    }

private:
    bool hadPrevious = false;
    std::string previousZone;

    ScopedTimeZone (const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator= (const ScopedTimeZone&) = delete;
};
} // namespace orvane::test
