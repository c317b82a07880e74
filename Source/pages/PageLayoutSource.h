#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>
#include <vector>

/** What the page height rules need of the layout customisation: the page height a user
    stored for a page key, and the components registered as layout targets (whose visible
    bottoms settle the height of the page content). */
class PageLayoutSource
{
public:
    virtual ~PageLayoutSource() = default;

    /** The stored height of the page of this key ("page" + tab), if any. */
    virtual std::optional<int> storedPageHeight (const juce::String& pageKey) const = 0;

    /** The components of the layout targets registered in the current layout pass. */
    virtual std::vector<juce::Component*> layoutTargetComponents() const = 0;
};
