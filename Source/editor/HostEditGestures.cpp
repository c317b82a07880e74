/*
 * Keeps one entry per target, in the order the gestures began. noteValue adds entries, noteStep
 * and pressStarted change when they may end, and the three closing calls remove them through take,
 * whose returned ids the caller reports as ended.
 */
#include "editor/HostEditGestures.h"

#include <algorithm>

bool HostEditGestures::noteValue (const juce::String& targetId, double now, bool heldByPress)
{
    for (auto& gesture : open)
    {
        if (gesture.targetId == targetId)
        {
            gesture.lastValueAt = now;
            // Once held, an entry stays held: a later value without a press cannot make it end by
            // pause.
            gesture.heldByPress = gesture.heldByPress || heldByPress;
            return false;
        }
    }

    open.push_back ({ targetId, now, heldByPress });
    return true;
}

void HostEditGestures::noteStep (double at)
{
    for (auto& gesture : open)
        if (! gesture.heldByPress)
            gesture.lastValueAt = juce::jmax (gesture.lastValueAt, at);
}

void HostEditGestures::pressStarted()
{
    for (auto& gesture : open)
        gesture.heldByPress = true;
}

template <typename Ends>
juce::StringArray HostEditGestures::take (Ends&& ends)
{
    juce::StringArray ended;

    // In the order they began.
    for (const auto& gesture : open)
        if (ends (gesture))
            ended.add (gesture.targetId);

    // The predicate runs again on each entry here, so it must answer as it did in the loop above.
    open.erase (std::remove_if (open.begin(), open.end(), ends), open.end());
    return ended;
}

juce::StringArray HostEditGestures::pressEnded()
{
    return take ([] (const Gesture& gesture) { return gesture.heldByPress; });
}

juce::StringArray HostEditGestures::takeEndedByPause (double now)
{
    // With a last value at 1000 ms the gesture ends at 1500, not at 1499.
    return take ([now] (const Gesture& gesture) { return ! gesture.heldByPress && now - gesture.lastValueAt >= pauseMilliseconds; });
}

juce::StringArray HostEditGestures::takeAll()
{
    return take ([] (const Gesture&) { return true; });
}

bool HostEditGestures::isOpen (const juce::String& targetId) const
{
    return std::any_of (open.begin(), open.end(), [&targetId] (const Gesture& gesture) { return gesture.targetId == targetId; });
}
