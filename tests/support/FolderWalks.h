#pragma once

#include <juce_core/juce_core.h>

namespace orvane::test
{
/** Counts the walks of one folder that code in this process makes to the folder's end, whatever
    code it is: each listing of the folder opened (the C library's opendir) and read until it
    has no entry left (readdir). A look that stops before the end is no walk. While the object
    lives; one at a time. */
class FolderWalkCount
{
public:
    explicit FolderWalkCount (const juce::File& folder);
    ~FolderWalkCount();

    /** The walks to the end so far. */
    int walks() const;

    JUCE_DECLARE_NON_COPYABLE (FolderWalkCount)
};
} // namespace orvane::test
