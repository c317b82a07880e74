#pragma once

#include "pages/PageGeometry.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <optional>

/** An on/off switch of an editor page: its caption, button and LED. */
struct InterfaceSwitchWidgets
{
    juce::Label caption;
    juce::TextButton button;
    juce::ImageComponent led;
};

/** What the click of an interface switch needs: its widgets, the state it flips, the NRPN it
    sends and the name in front of " ON" or " OFF". */
struct InterfaceToggle
{
    InterfaceSwitchWidgets* widgets = nullptr;
    bool* state = nullptr;
    int nrpn = 0;
    juce::String name;
};

/** A FILTER MOD row: the button that opens the route in the MODS overlay, its "MOD n"
    caption and the LED that shows whether the route is on. */
struct FilterModRowWidgets
{
    juce::TextButton button;
    juce::Label caption;
    juce::ImageComponent led;
};

/** The bands a layout pass cut for the section panels, by panel; a panel is shown in its
    band and stays hidden without one. */
struct SectionPanelBands
{
    /** By oscillator 1 and 2. */
    std::array<std::optional<pagegeometry::Rect>, 2> oscTuning, oscWaves, oscEnvPitch;
    std::optional<pagegeometry::Rect> osc2ToOsc1Fm, oscSync, noiseExtModulation;
    std::optional<pagegeometry::Rect> envelopePanel;
};

/** Places a widget and shows it. */
inline void showAt (juce::Component& component, pagegeometry::Rect bounds)
{
    component.setBounds (bounds);
    component.setVisible (true);
}

/** Puts a section preset button at the right end of its header and in front of it, without
    taking the focus. */
inline void anchorPresetButton (juce::Component& button, const juce::Component& header)
{
    button.setBounds (pagegeometry::presetButtonOnHeader (header.getBounds()));
    button.toFront (false);
}

/** Shows a section preset button and anchors it to its header. */
inline void showPresetButtonOnHeader (juce::Component& button, const juce::Component& header)
{
    button.setVisible (true);
    anchorPresetButton (button, header);
}
