// The routing display: its setters, the texts it derives, the level at the main output, and
// every diagram painted into an image (written to the snapshot folder for a person to look at).
#include <gtest/gtest.h>

#include "support/SnapshotFiles.h"
#include "widgets/RoutingLcdDisplay.h"

using namespace orvane::test;

TEST (RoutingLcdDisplay, TextsOfPanAndOutputCaptions)
{
    // The sign picks the letter and the number is shown without it; zero is the centre and has no
    // number.
    EXPECT_EQ (routingPanText (0), "C");
    EXPECT_EQ (routingPanText (-25), "L 25");
    EXPECT_EQ (routingPanText (40), "R 40");

    // The caption is trimmed and put in upper case first. An OUT that follows another word then
    // moves to a new line as OUTPUT.
    EXPECT_EQ (outputCaptionText (" dl out "), "DL\nOUTPUT");
    EXPECT_EQ (outputCaptionText ("OUT"), "OUTPUT");
    // A leading OUT with something after it is left as it is; standing alone, as in the line
    // above, it is written out.
    EXPECT_EQ (outputCaptionText ("OUT 2"), "OUT 2");
    EXPECT_EQ (outputCaptionText ("A OUT B"), "A\nOUTPUT B");
}

TEST (RoutingLcdDisplay, TotalAtTheMainOutput)
{
    struct Case
    {
        const char* what;
        SignalFlowLevels levels;
        int total;
    };

    // The three levels 80, 30 and 50 give a different sum for each mix of paths used below, so a
    // wrong total shows which path was counted. With no send set, neither effects nor distortion
    // adds its output.
    auto base = SignalFlowLevels {};
    base.voiceMixLevel = 80;
    base.effectsOutput = 30;
    base.distortionOutput = 50;

    // A send above zero opens the effects path, which adds its output level and not the amount
    // sent: 80 + 30 = 110.
    auto effectsSent = base;
    effectsSent.effectsSend = 20;
    // The distortion signal goes into the effects, so the effects output counts although
    // effectsSend is unset. The distortion's own 50 is not added: again 80 + 30 = 110.
    auto distortionToDfx1 = base;
    distortionToDfx1.distortionSend = 10;
    distortionToDfx1.distortionToDfx1 = true;
    // Here the distortion reaches the main output itself, and nothing feeds the effects: 80 + 50 =
    // 130.
    auto distortionToMain = base;
    distortionToMain.distortionSend = 10;
    distortionToMain.distortionToMain = true;
    // Switching off the voice output removes its 80 but not the effects fed by the send, which
    // leaves 30.
    auto voiceOff = effectsSent;
    voiceOff.voiceToMain = false;

    const Case cases[] {
        { "only the voice path", base, 80 },
        { "effects sent", effectsSent, 110 },
        { "distortion feeds the effects, not the main output", distortionToDfx1, 110 },
        { "distortion to main, effects path idle", distortionToMain, 130 },
        { "voice output off", voiceOff, 30 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (totalMainOutput (c.levels), c.total) << c.what;
}

TEST (RoutingLcdDisplay, SettersUpperCaseAndTopologyIsClearedOnlyByItsOwnCall)
{
    RoutingLcdDisplay display;
    display.setEffectName ("Room + Hall");
    display.setParallelRouting (12, "Room", "Hall", "rm out", 70, "hl out", 30);
    EXPECT_EQ (display.getEffectName(), "ROOM + HALL");
    EXPECT_EQ (display.getEffect1Name(), "ROOM");
    EXPECT_EQ (display.getOutput2Name(), "HL OUT");

    // Both flags are now set at once. Code that moves from one topology to another therefore has
    // to call clearRoutingTopology first if the older one is not to stay.
    display.setMultiChainRouting (40, "Lezlie", "Room");
    EXPECT_TRUE (display.isParallel()) << "a topology setter leaves the others alone";
    EXPECT_TRUE (display.isMultiChain());

    display.clearRoutingTopology();
    EXPECT_FALSE (display.isParallel() || display.isMultiChain() || display.isDualMono() || display.isTripleChain());
}

namespace
{
/** The number of pixels that differ from the top-left one inside the area. */
int inkIn (const juce::Image& image, juce::Rectangle<int> area)
{
    // The corner of the area stands for the background, so callers must choose an area whose
    // top-left pixel is free of drawing; otherwise the plain background would be counted as ink.
    const auto background = image.getPixelAt (area.getX(), area.getY());
    auto count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += image.getPixelAt (x, y) != background ? 1 : 0;

    return count;
}

juce::Image paintDisplay (RoutingLcdDisplay& display)
{
    // Size and colours are fixed before the snapshot, so that images of different diagrams can be
    // compared pixel by pixel. At scale 1 an image pixel is one component unit, and the areas
    // given to inkIn can be read as component coordinates.
    display.setBounds (0, 0, 420, 176);
    display.setColour (juce::Label::backgroundColourId, juce::Colour (0xffc9d900));
    display.setColour (juce::Label::textColourId, juce::Colour (0xff1a2200));
    display.setColour (juce::Label::outlineColourId, juce::Colour (0xff354000));
    return display.createComponentSnapshot (display.getLocalBounds(), true, 1.0f);
}
} // namespace

TEST (RoutingLcdDisplay, EveryDiagramPaints)
{
    struct Case
    {
        const char* name;
        std::function<void (RoutingLcdDisplay&)> setUp;
    };

    // Each diagram is compared with the one before it, so the order matters: the single effect
    // with and without pan stand next to each other and must look different.
    const Case cases[] {
        { "signal-flow", [] (RoutingLcdDisplay& d)
          {
              d.setText ("ANALOG EFFECTS", juce::dontSendNotification);
              d.setSignalFlowMode (true);
              SignalFlowLevels levels;
              levels.effectsSend = 35;
              levels.effectsOutput = 60;
              levels.distortionSend = 20;
              levels.distortionToDfx2 = true;
              d.setSignalFlowLevels (levels);
          } },
        { "single-with-pan", [] (RoutingLcdDisplay& d)
          {
              d.setDigitalEffectsMode (true);
              d.setEffectName ("Stereo Room");
              d.setPanParameter (true, -25);
          } },
        { "single", [] (RoutingLcdDisplay& d)
          {
              d.setDigitalEffectsMode (true);
              d.setEffectName ("Large Hall");
          } },
        { "parallel", [] (RoutingLcdDisplay& d)
          {
              d.setDigitalEffectsMode (true);
              d.setParallelRouting (12, "Room", "Hall", "RM OUT", 70, "HL OUT", 30);
          } },
        { "dual-mono", [] (RoutingLcdDisplay& d)
          {
              d.setDigitalEffectsMode (true);
              d.setDualMonoRouting (0, "Delay", "Delay", "OUT L", 50, "OUT R", 45);
          } },
        { "multi-chain", [] (RoutingLcdDisplay& d)
          {
              d.setDigitalEffectsMode (true);
              d.setMultiChainRouting (40, "Lezlie", "Room");
          } },
        { "triple-chain", [] (RoutingLcdDisplay& d)
          {
              d.setDigitalEffectsMode (true);
              d.setTripleChainRouting (30, 60, "Flange", "Delay", "Room");
          } },
    };

    juce::Image previous;

    for (const auto& c : cases)
    {
        // A new display for each case, because topology setters leave each other's state in place
        // and an earlier diagram would carry over.
        RoutingLcdDisplay display;
        c.setUp (display);
        const auto image = paintDisplay (display);
        writeSnapshotPng (image, juce::String ("routing-") + c.name + ".png");

        // A diagram, not just the frame: the body below the heading has ink in it, and each
        // diagram differs from the one before.
        EXPECT_GT (inkIn (image, { 20, 30, 380, 120 }), 800) << c.name;

        // The first case has nothing to be compared with.
        if (previous.isValid())
        {
            auto differing = 0;
            // Every second pixel in both directions is enough: 210 x 88 = 18480 samples, of which
            // more than 200 must differ. Both images have the same size, so the coordinates match.
            for (int y = 0; y < image.getHeight(); y += 2)
                for (int x = 0; x < image.getWidth(); x += 2)
                    differing += image.getPixelAt (x, y) != previous.getPixelAt (x, y) ? 1 : 0;
            EXPECT_GT (differing, 200) << c.name;
        }

        previous = image;
    }
}
