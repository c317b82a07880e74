#pragma once

#include "parameters/A6ParameterInfo.h"

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <vector>

/** The five arrangements of a parameter control's parts. */
enum class ParameterControlLayoutKind
{
    postFilterSources,   ///< "postfilter.noiseext": source button, three source LEDs, MOD row
    mixLevel,            ///< mix-level knob: small knob, slider, value box, MOD row
    filterFrequency,     ///< large knob with the name under it
    filterOther,         ///< small knob with the name under it
    genericWide,         ///< one row: name, widgets, value box, SEND (width 560 and more)
    genericCompact       ///< the same row with narrower parts
};

/** True for "postfilter.noiseext", whose control sets the three post-filter sources. */
bool isPostFilterSourcesControl (const A6ParameterInfo& info) noexcept;

/** True for the continuous PRE-FILTER MIX rows of the pre- and post-filter mixes (not the
    post-filter sources). */
bool isMixLevelKnob (const A6ParameterInfo& info) noexcept;

/** The arrangement a control of this row and width uses. */
ParameterControlLayoutKind parameterControlLayoutKind (const A6ParameterInfo& info, int width) noexcept;

/** The height a control of this row wants: 77 for mix levels and the post-filter sources, 78
    for filter frequencies, 46 for other filter rows, 40 for buttons, 56 for other knobs. */
int preferredControlHeight (const A6ParameterInfo& info) noexcept;

/** The bounds of every part of a control of the given size; parts a layout does not use get
    empty bounds. */
struct ParameterControlGeometry
{
    ParameterControlLayoutKind kind = ParameterControlLayoutKind::genericWide;

    juce::Rectangle<int> nameLabel, knob, slider, valueBox, sendButton;
    juce::Rectangle<int> toggleButton, toggleLed, momentaryButton;
    std::array<juce::Rectangle<int>, 3> choiceButtons;
    juce::Rectangle<int> cycleButton, positiveLed, positiveLabel, negativeLed, negativeLabel;

    bool showsModRow = false;
    juce::Rectangle<int> modButton, modLabel, modLed;

    bool showsSources = false;
    juce::Rectangle<int> sourceButton;
    std::array<juce::Rectangle<int>, 3> sourceLeds, sourceLabels;

    /** The name label's bold font height in the special layouts; 0 keeps its own font. */
    float nameFontHeight = 0.0f;
    bool nameCentred = false;
};

/** Lays out a control of this row at width by height. toggleUsesLed and sawUsesLeds are the
    control's presentation switches. */
ParameterControlGeometry layoutParameterControl (const A6ParameterInfo& info, bool toggleUsesLed,
                                                 bool sawUsesLeds, int width, int height);

//==============================================================================
/** One part of a control as the layout editor knows it. */
struct PartLayoutTargetSpec
{
    juce::String token;          ///< appended to the control's id prefix after a dot
    juce::String displayName;    ///< appended to the display prefix after a space
    juce::String role;
    juce::String sizeKey;        ///< "DIAM", "THUMB", "SIZE" or empty
    bool fontSize = false, visualSize = false, text = false, bold = false;
    bool button = false, led = false;
    juce::String defaultButtonStyle;
};

/** The parts a control of this row registers as layout targets, in registration order
    (before the check that a part is visible). */
std::vector<PartLayoutTargetSpec> partLayoutTargetSpecs (const A6ParameterInfo& info, bool toggleUsesLed, bool sawUsesLeds);

/** The detail line of a control's layout targets: "Raw 0-4095", with the off and on values of
    toggles or the option values of ENUM BUTTONS. */
juce::String partLayoutDescription (const A6ParameterInfo& info);
