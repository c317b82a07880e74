#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "panels/EnvelopeCurveShapes.h"

#include <functional>

/** A small LCD screen showing one of the nine envelope curves with its name. Envelope
    stage rows, the knobs' custom range popups and the performance page's curve selectors
    show one each. It never changes its curve by itself: a click only calls onClick, and
    the owner decides what follows. */
class EnvelopeCurveDisplay : public juce::Component
{
public:
    /** The nine curves, stored as 0..8. A value outside that range draws as LINEAR without a name. */
    enum Curve : int
    {
        Linear = 0,
        Exp1,
        Exp2,
        Exp3,
        Log1,
        Log2,
        Log3,
        SCurve1,
        SCurve2
    };

    EnvelopeCurveDisplay();

    /** Called by the owner after it changed the curve, when it wants to report that. */
    std::function<void (Curve)> onCurveChanged;

    /** Called on mouse-up while the display is clickable. */
    std::function<void()> onClick;

    /** Repaints when the curve changed. */
    void setCurve (Curve newCurve);
    Curve getCurve() const noexcept { return curve; }

    /** Reacts to clicks and uses the active LCD colours only while clickable; always repaints. */
    void setClickable (bool shouldBeClickable);
    bool isClickable() const noexcept { return clickable; }

    /** True: the curve rises from the bottom left; false: it falls from the top left. */
    void setRising (bool shouldRise);
    bool isRising() const noexcept { return rising; }

    /** Draws the selection outline. */
    void setSelected (bool shouldBeSelected);
    bool isSelected() const noexcept { return selected; }

    /** From now on S-CURVE 2 is drawn stretched over the full height, as a knob response
        curve reaches both ends. There is no way back. */
    void setNormalisedSCurve2();
    bool isSCurve2Normalised() const noexcept { return sCurve2Stretched; }

    /** The 48 points of the curve in a plot of the given size whose top left is (0, 0). */
    static juce::Array<juce::Point<float>> curvePoints (int curve, bool rising, bool stretchSCurve2,
                                                        float plotWidth, float plotHeight);

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

protected:
    /** Every repaint a setter asks for goes through here. */
    virtual void requestRepaint() { repaint(); }

private:
    Curve curve = Linear;
    bool clickable = true;
    bool rising = true;
    bool selected = false;
    bool sCurve2Stretched = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvelopeCurveDisplay)
};
