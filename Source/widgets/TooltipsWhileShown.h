#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The tooltip window of a surface, there only while the mouse can reach the surface.

    A tooltip window looks at the mouse several times a second for as long as it lives. A
    plug-in's surface lives as long as its instance, mostly with no window on screen, and a
    project holds many instances: their tooltip windows would keep a host busy at rest. This
    one comes when the mouse enters the surface and goes when the surface leaves the screen. */
class TooltipsWhileShown final : private juce::MouseListener,
                                 private juce::ComponentListener
{
public:
    TooltipsWhileShown (juce::Component& surfaceToWatch, int delayMilliseconds);
    ~TooltipsWhileShown() override;

    /** Whether the tooltip window exists now. */
    bool isActive() const noexcept { return window != nullptr; }

private:
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void componentParentHierarchyChanged (juce::Component&) override;
    void componentVisibilityChanged (juce::Component&) override;

    void showTooltipsIfShowing();
    void dropTooltipsUnlessShowing();

    juce::Component& surface;
    const int delay;
    std::unique_ptr<juce::TooltipWindow> window;

    JUCE_DECLARE_NON_COPYABLE (TooltipsWhileShown)
};
