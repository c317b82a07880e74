#pragma once

#include "widgets/A6LcdLabel.h"

/** What the SIGNAL FLOW diagram shows: the voice mix, analog distortion and digital-effects
    levels (0..100, the pan -100..100) and where the voice mix and the distortion go. */
struct SignalFlowLevels
{
    int voiceMixLevel = 100;
    int voiceMixPan = 0;
    int distortionSend = 0;
    int distortionOutput = 100;
    int effectsSend = 0;
    int effectsOutput = 0;
    bool voiceToMain = true;
    bool voiceToAux = false;
    bool distortionToMain = false;
    bool distortionToDfx1 = false;
    bool distortionToDfx2 = false;

    bool operator== (const SignalFlowLevels& other) const noexcept;
};

/** The level that arrives at the main output in the SIGNAL FLOW diagram. */
int totalMainOutput (const SignalFlowLevels& levels) noexcept;

/** "C", "L n" or "R n". */
juce::String routingPanText (int value);

/** The caption of an output box: "DL OUT" gives "DL", a line feed and "OUTPUT"; "OUT" alone
    "OUTPUT". */
juce::String outputCaptionText (const juce::String& name);

/** An LCD panel of the EFFECTS page that draws the routing of the voice as a block diagram:
    the SIGNAL FLOW from the voice mix through the analog distortion and the digital effects
    to the outputs, or the inner routing of the current digital-effects algorithm. It reads no
    parameter: the editor pushes every value it draws through the setters, each of which
    repaints. Message thread only. */
class RoutingLcdDisplay : public A6LcdLabel
{
public:
    RoutingLcdDisplay();
    ~RoutingLcdDisplay() override;

    void setSignalFlowMode (bool on);
    void setDigitalEffectsMode (bool on);
    /** Repaints only when either changed. */
    void setLcdFontOptions (bool useLcdFont, LcdFontVariant variant);
    void setSignalFlowLevels (const SignalFlowLevels& levels);
    /** Clears all four topologies when any is set; otherwise does nothing. */
    void clearRoutingTopology();
    void setEffectName (const juce::String& name);
    void setPanParameter (bool present, int value);
    // The topology setters do not clear one another: callers clear first.
    void setParallelRouting (int blend, const juce::String& effect1, const juce::String& effect2,
                             const juce::String& output1Name, int output1Level,
                             const juce::String& output2Name, int output2Level);
    void setDualMonoRouting (int pan, const juce::String& leftEffect, const juce::String& rightEffect,
                             const juce::String& leftOutputName, int leftOutputLevel,
                             const juce::String& rightOutputName, int rightOutputLevel);
    void setMultiChainRouting (int mix, const juce::String& effect1, const juce::String& effect2);
    void setTripleChainRouting (int mix1, int mix2, const juce::String& effect1, const juce::String& effect2,
                                const juce::String& effect3);

    bool isSignalFlowMode() const noexcept     { return signalFlowMode; }
    bool isDigitalEffectsMode() const noexcept { return digitalEffectsMode; }
    bool getUsesLcdFont() const noexcept       { return useLcdFont; }
    bool hasPan() const noexcept               { return hasPanParameter; }
    bool isParallel() const noexcept           { return parallelTopology; }
    bool isDualMono() const noexcept           { return dualMonoTopology; }
    bool isMultiChain() const noexcept         { return multiChainTopology; }
    bool isTripleChain() const noexcept        { return tripleChainTopology; }
    int getPanValue() const noexcept           { return panValue; }
    int getBlendValue() const noexcept         { return blendValue; }
    int getMix1Value() const noexcept          { return mix1Value; }
    int getMix2Value() const noexcept          { return mix2Value; }
    int getOutput1Level() const noexcept       { return output1Level; }
    int getOutput2Level() const noexcept       { return output2Level; }
    const juce::String& getEffectName() const noexcept  { return effectName; }
    const juce::String& getEffect1Name() const noexcept { return effect1Name; }
    const juce::String& getEffect2Name() const noexcept { return effect2Name; }
    const juce::String& getEffect3Name() const noexcept { return effect3Name; }
    const juce::String& getOutput1Name() const noexcept { return output1Name; }
    const juce::String& getOutput2Name() const noexcept { return output2Name; }
    const SignalFlowLevels& getSignalFlowLevels() const noexcept { return signalFlowLevels; }

    void paint (juce::Graphics& g) override;

private:
    using Box = juce::Rectangle<float>;

    juce::Colour litColour() const;
    juce::Colour dimColour() const;

    Box drawValueBox (juce::Graphics& g, Box bounds, const juce::String& title, const juce::String& value, bool active);
    Box drawStageBlock (juce::Graphics& g, Box bounds, const juce::String& text, bool active);
    void drawWire (juce::Graphics& g, const std::vector<juce::Point<float>>& points, bool arrow, bool active, bool solid);
    void drawArrow (juce::Graphics& g, float x0, float y0, float x1, float y1, bool solid, bool active);
    void drawArrowHead (juce::Graphics& g, juce::Point<float> from, juce::Point<float> tip);
    void drawSummingJunction (juce::Graphics& g, float cx, float cy);
    void drawJunctionElbow (juce::Graphics& g, float x0, float y0, float jx, float jy, bool fromAbove);
    void drawPortLabel (juce::Graphics& g, const juce::String& text, float x, float y, float width, bool active);
    void drawMainOutputLabel (juce::Graphics& g, float x, float y, float width, int value, bool active);
    void drawTotalMainOutput (juce::Graphics& g, juce::Rectangle<int> area, int total);
    /** Draws the heading into the top row and returns what is left below it. */
    juce::Rectangle<int> drawHeading (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& heading);

    void drawSignalFlow (juce::Graphics& g, juce::Rectangle<int> area);
    void drawDigitalEffects (juce::Graphics& g, juce::Rectangle<int> area);
    void drawSingleRouting (juce::Graphics& g, float X, float Y, float W, float H, int halfWidth);
    void drawParallelRouting (juce::Graphics& g, float X, float Y, float W, float H);
    void drawDualMonoRouting (juce::Graphics& g, float X, float Y, float W, float H);
    void drawMultiChainRouting (juce::Graphics& g, float X, float Y, float W, float H, int halfWidth);
    void drawTripleChainRouting (juce::Graphics& g, float X, float Y, float W, float H, int halfWidth);
    void drawInputOutputCaptions (juce::Graphics& g, float xIn, float xOut, float Y, float H, float yTop, float yBot);

    bool signalFlowMode = false;
    bool digitalEffectsMode = false;
    bool hasPanParameter = false;
    bool parallelTopology = false;
    bool dualMonoTopology = false;
    bool multiChainTopology = false;
    bool tripleChainTopology = false;
    bool useLcdFont = true;
    LcdFontVariant lcdFontVariant = LcdFontVariant::original;
    int panValue = 0;
    int blendValue = 0;
    int mix1Value = 0;
    int mix2Value = 0;
    int output1Level = 0;
    int output2Level = 0;
    juce::String effectName { "EFFECT" };
    juce::String effect1Name { "EFFECT 1" };
    juce::String effect2Name { "EFFECT 2" };
    juce::String effect3Name { "EFFECT 3" };
    juce::String output1Name { "OUT 1" };
    juce::String output2Name { "OUT 2" };
    SignalFlowLevels signalFlowLevels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RoutingLcdDisplay)
};
