#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** An invisible layer behind a pop-up that catches every click outside it and asks the owner
    to close the pop-up. It paints nothing and passes no click on. */
class TopBarMenuDismissOverlay : public juce::Component
{
public:
    TopBarMenuDismissOverlay();
    ~TopBarMenuDismissOverlay() override;

    /** Any button, anywhere on the layer. */
    void mouseDown (const juce::MouseEvent&) override;

    std::function<void()> onDismiss;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TopBarMenuDismissOverlay)
};
