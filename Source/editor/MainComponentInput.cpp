// The surface's keys and mouse clicks: each handler only decides which operation a key or
// click is for.
#include "editor/MainComponent.h"

#include "editor/SurfaceInputRules.h"

bool MainComponent::isInside (const juce::Component* component, const juce::Component& widget)
{
    return component != nullptr && (component == &widget || widget.isParentOf (component));
}

bool MainComponent::nudgeSelectedParameter (bool up)
{
    if (selectedParameterId.isEmpty())
        return false;

    auto* control = findParameterControl (selectedParameterId);

    if (control == nullptr)
        return false;

    const auto raw = SurfaceInputRules::nudgedRawValue (control->getInfo(), control->getRawValue(), up);

    if (! raw.has_value())
        return false;

    // An edit like any other: it is sent while "Send immediately" is on.
    control->setRawValueAndNotify (*raw);
    return true;
}
