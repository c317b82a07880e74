#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/LcdDrawing.h"

/** A label painted as a small LCD screen, its text in the LCD bitmap font or, on a
    realistic screen, in its own font. The layout editor can move its text through the
    layoutEditorLcd... component properties. A new label shows the active LCD colours. */
class A6LcdLabel : public juce::Label
{
public:
    A6LcdLabel();

    /** Draw the text in the LCD bitmap font; repaints when it changed. */
    void setUseLcdFont (bool shouldUseLcdFont);
    bool getUseLcdFont() const noexcept { return useLcdFont; }

    /** The glyph table of the bitmap font; repaints when it changed. */
    void setLcdFontVariant (LcdFontVariant variant);
    LcdFontVariant getLcdFontVariant() const noexcept { return fontVariant; }

    /** The text insets used when the layout editor sets none (values below 1 count as 0);
        also published as the layoutEditorDefaultLcd...Inset properties. */
    void setLcdInsets (int horizontal, int vertical);

    /** Resets the default downward shift of the text to 0 (and its published property);
        does nothing when it is 0 already. */
    void resetLcdVerticalShift();

    int getDefaultHorizontalInset() const noexcept { return defaultHorizontalInset; }
    int getDefaultVerticalInset() const noexcept   { return defaultVerticalInset; }
    int getDefaultVerticalShift() const noexcept   { return defaultVerticalShift; }

    /** The rectangle the bitmap-font text is laid out in, after layout overrides. */
    juce::Rectangle<int> getLcdTextArea() const;

    /** The colour of the lit dots: the text colour, faded while the label is disabled. */
    juce::Colour getLitColour() const;

    /** The style the bitmap-font text is drawn with. */
    LcdTextStyle getLcdTextStyle() const;

    void paint (juce::Graphics& g) override;

private:
    bool useLcdFont = false;
    LcdFontVariant fontVariant = LcdFontVariant::original;
    int defaultHorizontalInset = 4;
    int defaultVerticalInset = 3;
    int defaultVerticalShift = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6LcdLabel)
};
