#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** Groups what one action of the user reports to the plug-in host into one change gesture per
    target, as a host's Touch mode needs it: the gesture begins before the action's first value
    of the target and ends after its last.

    An action held by a press (from the mouse button going down on the surface to its release)
    ends with the release, however long the hand rests between two values. Wheel and key steps
    have no release: their gesture ends once a pause has passed without a further step, so a
    turn of the wheel is one touch. A press that begins while such a gesture is open takes it
    over, so that a value a control set as the button went down (before the surface heard of
    the press) is in the same gesture as the drag that follows.

    Only the grouping lives here; who reports and when the clock moves is the caller's. */
class HostEditGestures
{
public:
    /** The pause after a wheel or key step that ends its gesture. */
    static constexpr double pauseMilliseconds = 500.0;

    /** A value of the user's action on the target, at the time given (milliseconds); heldByPress
        when a press is under way. True when the target's gesture begins with this value: the
        host must hear of the beginning before the value. */
    bool noteValue (const juce::String& targetId, double now, bool heldByPress);

    /** A wheel or key step at this time, whether or not it moved a value: the gestures no press
        holds are still in the user's hand. */
    void noteStep (double at);

    /** The mouse button went down on the surface: the gestures open now end at its release. */
    void pressStarted();

    /** The release: the targets whose gestures end with it. */
    juce::StringArray pressEnded();

    /** The targets whose gesture, held by no press, has seen no value for the pause by now. */
    juce::StringArray takeEndedByPause (double now);

    /** Every open gesture ends (the surface goes, or stops reporting). */
    juce::StringArray takeAll();

    bool isOpen (const juce::String& targetId) const;
    bool hasOpenGestures() const noexcept { return ! open.empty(); }

private:
    struct Gesture
    {
        juce::String targetId;
        double lastValueAt = 0.0;
        bool heldByPress = false;
    };

    template <typename Ends>
    juce::StringArray take (Ends&& ends);

    std::vector<Gesture> open;
};
