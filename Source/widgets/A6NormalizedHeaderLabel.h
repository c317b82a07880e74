#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/LcdDrawing.h"

/** A header label whose text is always drawn in capitals in the NORMALIZED LCD bitmap
    font, in its text colour, with no screen behind it. */
class A6NormalizedHeaderLabel : public juce::Label
{
public:
    A6NormalizedHeaderLabel() = default;

    /** The style the header text is drawn with. */
    LcdTextStyle getLcdTextStyle() const;

    void paint (juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6NormalizedHeaderLabel)
};
