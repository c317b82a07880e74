// The C library's folder listing, seen on its way: this executable's opendir, readdir and closedir
// stand in front of the C library's own (found behind them with dlsym) and note the listings
// of the folder watched. With no folder watched they only hand on.
#include "support/FolderWalks.h"

#include <dirent.h>
#include <dlfcn.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

namespace
{
struct Watch
{
    std::atomic<bool> on { false };
    std::mutex lock;
    std::string folder;
    std::set<DIR*> listings; ///< of the folder, open and not yet read to their end
    int walks = 0;
};

Watch& watch()
{
    static Watch instance;
    return instance;
}

/** The C library's own function of that name, behind this executable's. */
template <typename Function>
Function behind (const char* name)
{
    static_assert (sizeof (Function) == sizeof (void*));
    Function function;
    auto* const found = dlsym (RTLD_NEXT, name);
    std::memcpy (&function, &found, sizeof (function));
    return function;
}
} // namespace

extern "C" DIR* opendir (const char* name)
{
    static const auto next = behind<DIR* (*) (const char*)> ("opendir");
    auto* const listing = next (name);
    auto& w = watch();

    if (listing != nullptr && w.on)
    {
        const std::lock_guard<std::mutex> held (w.lock);

        if (w.folder == name)
            w.listings.insert (listing);
    }

    return listing;
}

extern "C" struct dirent* readdir (DIR* listing)
{
    static const auto next = behind<struct dirent* (*) (DIR*)> ("readdir");
    auto* const entry = next (listing);
    auto& w = watch();

    if (entry == nullptr && w.on)
    {
        const std::lock_guard<std::mutex> held (w.lock);

        if (w.listings.erase (listing) > 0)
            ++w.walks;
    }

    return entry;
}

extern "C" int closedir (DIR* listing)
{
    static const auto next = behind<int (*) (DIR*)> ("closedir");
    auto& w = watch();

    if (w.on)
    {
        const std::lock_guard<std::mutex> held (w.lock);
        w.listings.erase (listing);
    }

    return next (listing);
}

namespace orvane::test
{
FolderWalkCount::FolderWalkCount (const juce::File& folder)
{
    auto& w = watch();
    const std::lock_guard<std::mutex> held (w.lock);
    jassert (! w.on);
    w.folder = folder.getFullPathName().toStdString();
    w.listings.clear();
    w.walks = 0;
    w.on = true;
}

FolderWalkCount::~FolderWalkCount()
{
    auto& w = watch();
    const std::lock_guard<std::mutex> held (w.lock);
    w.on = false;
    w.listings.clear();
}

int FolderWalkCount::walks() const
{
    auto& w = watch();
    const std::lock_guard<std::mutex> held (w.lock);
    return w.walks;
}
} // namespace orvane::test
