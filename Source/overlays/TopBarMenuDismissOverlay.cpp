/*
 * Takes presses on the layer itself, gives its children none, and calls onDismiss only if one is
 * set.
 */
#include "overlays/TopBarMenuDismissOverlay.h"

TopBarMenuDismissOverlay::TopBarMenuDismissOverlay()
{
    setInterceptsMouseClicks (true, false);
    setOpaque (false);
}

TopBarMenuDismissOverlay::~TopBarMenuDismissOverlay() = default;

void TopBarMenuDismissOverlay::mouseDown (const juce::MouseEvent&)
{
    if (onDismiss != nullptr)
        onDismiss();
}
