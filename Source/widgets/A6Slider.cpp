#include "widgets/A6Slider.h"

#include "widgets/A6ImageSliderLookAndFeel.h"
#include "widgets/UserInputScope.h"

#include <cmath>

namespace
{
/** A drag step this close to the pressed value (as a proportion of the slider's length) is the
    press's own rounding, not a move: no mouse moves by a billionth of a track. */
constexpr double stillProportion = 1.0e-9;
} // namespace

bool A6Slider::isOnLinearThumb (juce::Point<float> position)
{
    const auto style = getSliderStyle();

    if (style != LinearHorizontal && style != LinearVertical)
        return false;

    const auto along = style == LinearHorizontal ? position.x : position.y;

    // The fader cap as it is drawn: near the ends of the slot it sits inward of the value's place.
    if (auto* look = dynamic_cast<A6ImageSliderLookAndFeel*> (&getLookAndFeel()))
    {
        if (const auto cap = look->getCapBounds (*this); ! cap.isEmpty())
            return style == LinearHorizontal ? cap.getX() <= along && along <= cap.getRight()
                                             : cap.getY() <= along && along <= cap.getBottom();
    }

    const auto thumb = getPositionOfValue (getValue());
    return std::abs (along - thumb) <= static_cast<float> (getLookAndFeel().getSliderThumbRadius (*this));
}

void A6Slider::mouseDown (const juce::MouseEvent& event)
{
    releaseThumb();
    pressHeld = true;
    valueAtPress = getValue();

    if (isEnabled() && event.mods.isLeftButtonDown() && getMaximum() > getMinimum() && isOnLinearThumb (event.position))
    {
        thumbHeld = true;
        snappedToMouseBefore = getSliderSnapsToMousePosition();
        dragSensitivityBefore = getMouseDragSensitivity();

        const auto length = std::abs (getPositionOfValue (getMaximum()) - getPositionOfValue (getMinimum()));
        setSliderSnapsToMousePosition (false);
        setMouseDragSensitivity (juce::jmax (1, juce::roundToInt (length)));
    }

    juce::Slider::mouseDown (event);
}

void A6Slider::mouseUp (const juce::MouseEvent& event)
{
    juce::Slider::mouseUp (event);
    pressHeld = false;
    releaseThumb();
}

void A6Slider::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    const UserInputScope step;
    juce::Slider::mouseWheelMove (event, wheel);
}

bool A6Slider::keyPressed (const juce::KeyPress& key)
{
    const UserInputScope step;
    return juce::Slider::keyPressed (key);
}

double A6Slider::snapValue (double attemptedValue, DragMode dragMode)
{
    if (pressHeld && dragMode != notDragging
        && std::abs (valueToProportionOfLength (attemptedValue) - valueToProportionOfLength (valueAtPress)) < stillProportion)
        return valueAtPress;

    return juce::Slider::snapValue (attemptedValue, dragMode);
}

void A6Slider::releaseThumb()
{
    if (! thumbHeld)
        return;

    thumbHeld = false;
    setSliderSnapsToMousePosition (snappedToMouseBefore);
    setMouseDragSensitivity (dragSensitivityBefore);
}
