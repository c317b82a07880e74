#include "widgets/WidgetFocus.h"

void keepKeyboardFocusOffWidgets (juce::Component& root)
{
    // A text field takes the keys for typing, through the viewport inside it.
    if (dynamic_cast<juce::TextEditor*> (&root) != nullptr)
        return;

    // A viewport wants the focus for its arrow keys: a click on anything inside it that does
    // not take the focus itself would hand the keys to the page's scroller.
    if (dynamic_cast<juce::Button*> (&root) != nullptr || dynamic_cast<juce::Slider*> (&root) != nullptr
        || dynamic_cast<juce::ComboBox*> (&root) != nullptr || dynamic_cast<juce::Viewport*> (&root) != nullptr)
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
    if (focusedComponent == nullptr)
        return;

    // The surface's own children keep what they took, and are remembered.
    if (focusedComponent == &surface || surface.isParentOf (focusedComponent))
    {
        lastFocusedInside = focusedComponent;
        return;
    }

    // Only a component that holds the surface (the window, the scaled host, the plug-in
    // editor) hands the focus on: to the text field that held the keys before, when it is still
    // there to take them, otherwise to the surface. A window's focus event can come late, after
    // a click has already put the keys into a text field; it must not take them away again.
    if (! focusedComponent->isParentOf (&surface) || ! surface.isShowing() || ! surface.getWantsKeyboardFocus())
        return;

    if (auto* previous = lastFocusedInside.getComponent();
        previous != nullptr && previous != &surface && previous->isShowing() && previous->getWantsKeyboardFocus())
        previous->grabKeyboardFocus();
    else
        surface.grabKeyboardFocus();
}
