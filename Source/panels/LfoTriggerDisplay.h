#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The kinds of trace the trigger picture draws for a source: an illustration of how such a
    source moves, not live data. */
enum class TriggerSourceCurve
{
    lfo,
    aftertouch,
    controller,
    pitchWheel,
    ribbon,
    velocity,
    keyNumber,
    gate,
    keysHeld,
    keyTriggerRate,
    envelope,
    sampleAndHold,
    random,
    sequencer,
    trackStep,
    trackLevel,
    portamento,
    clock,
    triggers
};

/** Every curve, in declaration order. */
inline constexpr TriggerSourceCurve allTriggerSourceCurves[] {
    TriggerSourceCurve::lfo, TriggerSourceCurve::aftertouch, TriggerSourceCurve::controller, TriggerSourceCurve::pitchWheel,
    TriggerSourceCurve::ribbon, TriggerSourceCurve::velocity, TriggerSourceCurve::keyNumber, TriggerSourceCurve::gate,
    TriggerSourceCurve::keysHeld, TriggerSourceCurve::keyTriggerRate, TriggerSourceCurve::envelope,
    TriggerSourceCurve::sampleAndHold, TriggerSourceCurve::random, TriggerSourceCurve::sequencer,
    TriggerSourceCurve::trackStep, TriggerSourceCurve::trackLevel, TriggerSourceCurve::portamento,
    TriggerSourceCurve::clock, TriggerSourceCurve::triggers
};

/** The trigger polarities as the picture knows them. */
enum TriggerPolarity : int
{
    triggerPositive = 0,
    triggerNegative,
    triggerBipolar,
    triggerAbsolutePositive,
    triggerAbsoluteNegative,
    triggerAbsoluteBipolar
};

/** The value of a curve at time t (0..1 across the plot), on the scale -100..100. */
double triggerSourceValue (TriggerSourceCurve curve, double t) noexcept;

/** The curve for the category and type captions shown in the trigger panel's dropdowns
    (exact, case-sensitive comparisons). */
TriggerSourceCurve triggerSourceCurveFor (const juce::String& categoryCaption, const juce::String& typeCaption);

/** Whether the trace, going from sample a to sample b, fires for the polarity at the level.
    Two equal samples never fire. */
bool triggerCrossing (int polarity, double a, double b, double level) noexcept;

/** "POS", "NEG", "BI", "ABS POS", "ABS NEG", "ABS BI"; "POS" for anything else. */
juce::String polarityShortCaption (int polarity);
juce::Colour polarityColour (int polarity);

/** One firing found on the trace: the sample's position in the component, and whether the
    trace rose through the level there. */
struct TriggerPlotPoint
{
    float x = 0.0f, y = 0.0f;
    bool rising = false;
};

/** Where the picture plots, for a component of the given size. */
struct TriggerPlotArea
{
    int width = 0, height = 0;
    /** Plot width, caption height, plot top and plot height. */
    int plotWidth = 0, captionHeight = 0, top = 0, plotHeight = 0;

    static TriggerPlotArea forSize (int componentWidth, int componentHeight) noexcept;
    float xFor (double t) const noexcept;
    float yFor (double value) const noexcept;
};

/** The firing points of a curve sampled 221 times across the plot area. */
std::vector<TriggerPlotPoint> triggerPlotPoints (TriggerSourceCurve curve, int polarity, double level, const TriggerPlotArea& area);

/** The caption above the plot: source, short polarity and the number of firings. */
juce::String triggerPictureCaption (const juce::String& sourceCaption, int polarity, int triggerCount);

//==============================================================================================
/** The picture of the LFO trigger panel: a stylised trace of the chosen source on an LCD
    background, the trigger level as a dashed line and a marker wherever the trace fires. */
class LfoTriggerDisplay : public juce::Component
{
public:
    LfoTriggerDisplay() = default;

    /** Stores the picture (the level clamped to -100..100) and repaints. */
    void setPicture (int polarity, TriggerSourceCurve curve, const juce::String& sourceCaption, double level);

    int getPolarity() const noexcept                 { return polarity; }
    TriggerSourceCurve getSourceCurve() const noexcept { return sourceCurve; }
    const juce::String& getSourceCaption() const noexcept { return sourceCaption; }
    double getLevel() const noexcept                 { return level; }

    void paint (juce::Graphics& g) override;

private:
    int polarity = triggerPositive;
    TriggerSourceCurve sourceCurve = TriggerSourceCurve::controller;
    juce::String sourceCaption;
    double level = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoTriggerDisplay)
};
