#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/LcdBitmapFont.h"

/** Draws value-box labels as small LCD screens, with the text in the LCD bitmap font or in
    the label's own font. */
class A6ValueBoxLabelLookAndFeel : public juce::LookAndFeel_V4
{
public:
    A6ValueBoxLabelLookAndFeel() = default;

    void drawLabel (juce::Graphics&, juce::Label&) override;

    /** Text in the LCD bitmap font (true) or in the label's font. Repaints nothing. */
    void setUseLcdFont (bool shouldUseLcdFont) noexcept { useLcdFont = shouldUseLcdFont; }
    bool getUseLcdFont() const noexcept { return useLcdFont; }

    /** The bitmap font's glyph table: 1 NORMALIZED, anything else ORIGINAL. Repaints nothing. */
    void setLcdFontVariant (LcdFontVariant variant) noexcept { fontVariant = variant; }
    LcdFontVariant getLcdFontVariant() const noexcept { return fontVariant; }

    /** Sets the downward shift used when no layout override is set back to 0. */
    void resetLcdVerticalShift() noexcept { defaultVerticalShift = 0; }
    int getDefaultLcdVerticalShift() const noexcept { return defaultVerticalShift; }

    /** The area the text is laid into, for a label of this size. */
    juce::Rectangle<int> textArea (const juce::Label&) const;

private:
    bool useLcdFont = true;
    LcdFontVariant fontVariant = LcdFontVariant::original;
    int defaultVerticalShift = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6ValueBoxLabelLookAndFeel)
};
