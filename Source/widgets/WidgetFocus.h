#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Keeps buttons, sliders, drop-down lists and viewports from taking the keyboard focus, the component
    itself and all its descendants. JUCE gives them the focus when they are clicked, and a
    focused button clicks itself on Return: a switch the user touched minutes ago would then
    change on a key meant for something else, and the surface or an open overlay would never
    see the keys. A click on such a widget leaves the focus where it was (the surface, an open
    overlay, or a text field the user clicked into); text fields still take it. */
void keepKeyboardFocusOffWidgets (juce::Component& root);

/** Gives the surface the keyboard focus whenever the window (or the plug-in editor) it sits in
    takes it: a window takes the focus when it shows, and the surface's keys would otherwise
    wait for a first click. A text field of the surface that held the keys last gets them back
    instead, while it is still shown. */
class SurfaceFocusKeeper final : private juce::FocusChangeListener
{
public:
    explicit SurfaceFocusKeeper (juce::Component& surfaceToKeepFocused);
    ~SurfaceFocusKeeper() override;

private:
    void globalFocusChanged (juce::Component* focusedComponent) override;

    juce::Component& surface;
    juce::Component::SafePointer<juce::Component> lastFocusedInside;

    JUCE_DECLARE_NON_COPYABLE (SurfaceFocusKeeper)
};
