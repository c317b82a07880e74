#pragma once

#include <juce_core/juce_core.h>

/** Component properties through which widgets carry their palette role and the layout
    editor's overrides to the looks, the colour-scheme refreshers and the layout store.
    A flag that is absent reads as false, except the keys ending in "Active", which read
    as true when absent. */
namespace PropertyKeys
{
// Colour palettes and widget state
inline const juce::Identifier a6LcdPaletteLabel { "a6LcdPaletteLabel" };
inline const juce::Identifier a6LcdPaletteActive { "a6LcdPaletteActive" };
inline const juce::Identifier a6LcdPaletteTextEditor { "a6LcdPaletteTextEditor" };
inline const juce::Identifier a6ValueBoxPaletteLabel { "a6ValueBoxPaletteLabel" };
inline const juce::Identifier a6ValueBoxPaletteActive { "a6ValueBoxPaletteActive" };
inline const juce::Identifier a6DropdownPaletteCombo { "a6DropdownPaletteCombo" };
inline const juce::Identifier a6DropdownPaletteActive { "a6DropdownPaletteActive" };
inline const juce::Identifier a6LayoutTextLabel { "a6LayoutTextLabel" };
inline const juce::Identifier a6UseDirectButtonColours { "a6UseDirectButtonColours" };
inline const juce::Identifier a6CustomRangeActive { "a6CustomRangeActive" };
inline const juce::Identifier a6LayoutExcludeFromLegacyOrder { "a6LayoutExcludeFromLegacyOrder" };

// Layout editor overrides and the widget's own values from before any override
inline const juce::Identifier layoutEditorFontSize { "layoutEditorFontSize" };
inline const juce::Identifier layoutEditorDefaultFontSize { "layoutEditorDefaultFontSize" };
inline const juce::Identifier layoutEditorVisualSize { "layoutEditorVisualSize" };
inline const juce::Identifier layoutEditorDefaultText { "layoutEditorDefaultText" };
inline const juce::Identifier layoutEditorDefaultBold { "layoutEditorDefaultBold" };
inline const juce::Identifier layoutEditorLcdTextScale { "layoutEditorLcdTextScale" };
inline const juce::Identifier layoutEditorDefaultLcdTextScale { "layoutEditorDefaultLcdTextScale" };
inline const juce::Identifier layoutEditorLcdHorizontalInset { "layoutEditorLcdHorizontalInset" };
inline const juce::Identifier layoutEditorDefaultLcdHorizontalInset { "layoutEditorDefaultLcdHorizontalInset" };
inline const juce::Identifier layoutEditorLcdVerticalInset { "layoutEditorLcdVerticalInset" };
inline const juce::Identifier layoutEditorDefaultLcdVerticalInset { "layoutEditorDefaultLcdVerticalInset" };
inline const juce::Identifier layoutEditorLcdVerticalShift { "layoutEditorLcdVerticalShift" };
inline const juce::Identifier layoutEditorDefaultLcdVerticalShift { "layoutEditorDefaultLcdVerticalShift" };
inline const juce::Identifier layoutEditorTextVerticalShift { "layoutEditorTextVerticalShift" };
inline const juce::Identifier layoutEditorDefaultTextVerticalShift { "layoutEditorDefaultTextVerticalShift" };
inline const juce::Identifier layoutEditorButtonStyle { "layoutEditorButtonStyle" };
inline const juce::Identifier layoutEditorButtonTextVerticalOffset { "layoutEditorButtonTextVerticalOffset" };
inline const juce::Identifier layoutEditorLedColor { "layoutEditorLedColor" };
inline const juce::Identifier layoutEditorResizeFromBottom { "layoutEditorResizeFromBottom" };
} // namespace PropertyKeys

/** Button style names used by layout files and the layout editor. */
namespace ButtonStyleNames
{
inline const juce::String defaultStyle { "default" };
inline const juce::String lightGrey { "lightGrey" };
inline const juce::String black { "black" };
inline const juce::String darkGrey { "darkGrey" };
inline const juce::String blackRectangle { "blackRectangle" };
inline const juce::String greyRectangle { "greyRectangle" };
inline const juce::String flat { "flat" };
inline const juce::String largeBlack { "largeBlack" };
inline const juce::String largeGrey { "largeGrey" };
inline const juce::String smallBlack { "smallBlack" };
inline const juce::String smallGrey { "smallGrey" };
inline const juce::String topBar { "topBar" };
inline const juce::String panel { "panel" };
} // namespace ButtonStyleNames

/** LED colour names: the lit colour of an LED. */
namespace LedColourNames
{
inline const juce::String green { "green" };
inline const juce::String red { "red" };
inline const juce::String orange { "orange" };
inline const juce::String white { "white" };
} // namespace LedColourNames
