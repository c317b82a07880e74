#include "widgets/WidgetFocus.h"

void keepKeyboardFocusOffWidgets (juce::Component& root)
{
    if (dynamic_cast<juce::Button*> (&root) != nullptr || dynamic_cast<juce::Slider*> (&root) != nullptr
        || dynamic_cast<juce::ComboBox*> (&root) != nullptr)
    {
        root.setWantsKeyboardFocus (false);
        root.setMouseClickGrabsKeyboardFocus (false);
    }

    for (auto* child : root.getChildren())
        keepKeyboardFocusOffWidgets (*child);
}

SurfaceFocusKeeper::SurfaceFocusKeeper (juce::Component& surfaceToKeepFocused) : surface (surfaceToKeepFocused)
{
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

SurfaceFocusKeeper::~SurfaceFocusKeeper()
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
}

void SurfaceFocusKeeper::globalFocusChanged (juce::Component* focusedComponent)
{
    // Only a component that holds the surface (the window, the scaled host, the plug-in
    // editor) hands the focus on; the surface's own children keep what they took.
    if (focusedComponent != nullptr && focusedComponent != &surface && focusedComponent->isParentOf (&surface)
        && surface.isShowing() && surface.getWantsKeyboardFocus())
        surface.grabKeyboardFocus();
}
