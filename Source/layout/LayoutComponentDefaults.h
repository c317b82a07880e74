#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The kind of a component, by the first test that holds: a combo box "dropdown", any
    button "button", a slider "slider", a label "label", an image component "image", a text
    editor "textEditor", anything else "component". */
juce::String componentKindName (const juce::Component& component);

/** The text a component shows: a label's text, a text button's text, a text editor's text,
    else empty. */
juce::String currentTextOf (const juce::Component& component);

/** A label drawn as a value box: not an A6LcdLabel, and marked with a6ValueBoxPaletteLabel. */
bool isValueBoxLabel (const juce::Component& component);

// The values a component had before any layout override. Each reader returns the value
// recorded under its layoutEditorDefault... property when there is one; otherwise it computes
// the value, records it and returns it, so the first value seen stays the default for the
// component's lifetime. defaultVisualSizeOf records nothing.

/** A label's or text editor's font height; -1 for other components (then nothing is recorded). */
float defaultFontSizeOf (juce::Component& component);
/** The smaller side; -1 when a side is not positive. */
int defaultVisualSizeOf (const juce::Component& component);
juce::String defaultTextOf (juce::Component& component);
/** Whether a label's or text editor's font is bold; false for others. */
bool defaultBoldOf (juce::Component& component);
/** The component's own positive layoutEditorLcdTextScale, else 0.84 for a value-box label
    and 0.88 otherwise. */
float defaultLcdTextScaleOf (juce::Component& component);
/** layoutEditorLcdHorizontalInset, else 5 for a value-box label and 4 otherwise. */
int defaultLcdHorizontalInsetOf (juce::Component& component);
/** layoutEditorLcdVerticalInset, else 4 for a value-box label and 3 otherwise. */
int defaultLcdVerticalInsetOf (juce::Component& component);
/** layoutEditorLcdVerticalShift, else 0. */
int defaultLcdVerticalShiftOf (juce::Component& component);
/** layoutEditorTextVerticalShift, else 0. */
int defaultTextVerticalShiftOf (juce::Component& component);
