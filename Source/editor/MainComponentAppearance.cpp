// Appearance settings applied to the surface.
#include "editor/MainComponent.h"

namespace
{
juce::Image decodeEmbeddedPng (const char* data, int size)
{
    return juce::ImageCache::getFromMemory (data, size);
}
} // namespace

void MainComponent::applyFontSetting() {}
void MainComponent::decodeSurfaceImages()
{
    using namespace OrvaneBinaryData;

    orvaneLogoImage = decodeEmbeddedPng (OrvaneLogo_png, OrvaneLogo_pngSize);
    orvaneLogoLimitedRedImage = decodeEmbeddedPng (OrvaneLogoLimitedRed_png, OrvaneLogoLimitedRed_pngSize);
    orvaneLogoHeckBlackImage = decodeEmbeddedPng (OrvaneLogoHeckBlack_png, OrvaneLogoHeckBlack_pngSize);

    struct HelpPair
    {
        const char* plain;
        int plainSize;
        const char* white;
        int whiteSize;
    };

    const HelpPair helpPairs[] {
        { ParameterHelpBassBoost_png, ParameterHelpBassBoost_pngSize, ParameterHelpBassBoostWhite_png, ParameterHelpBassBoostWhite_pngSize },
        { ParameterHelpDiffusion_png, ParameterHelpDiffusion_pngSize, ParameterHelpDiffusionWhite_png, ParameterHelpDiffusionWhite_pngSize },
        { ParameterHelpEarlyReflections_png, ParameterHelpEarlyReflections_pngSize,
          ParameterHelpEarlyReflectionsWhite_png, ParameterHelpEarlyReflectionsWhite_pngSize },
        { ParameterHelpPassFilter_png, ParameterHelpPassFilter_pngSize, ParameterHelpPassFilterWhite_png, ParameterHelpPassFilterWhite_pngSize },
        { ParameterHelpTriggeredFlange_png, ParameterHelpTriggeredFlange_pngSize,
          ParameterHelpTriggeredFlangeWhite_png, ParameterHelpTriggeredFlangeWhite_pngSize },
        { ParameterHelpChorusFlange_png, ParameterHelpChorusFlange_pngSize, ParameterHelpChorusFlangeWhite_png, ParameterHelpChorusFlangeWhite_pngSize },
    };

    for (size_t topic = 0; topic < helpIllustrationImages.size(); ++topic)
    {
        helpIllustrationImages[topic] = decodeEmbeddedPng (helpPairs[topic].plain, helpPairs[topic].plainSize);
        helpIllustrationWhiteImages[topic] = decodeEmbeddedPng (helpPairs[topic].white, helpPairs[topic].whiteSize);
    }

    applyLogoForLayoutColour();

    ledOnImage = decodeEmbeddedPng (A6LEDOn_png, A6LEDOn_pngSize);
    ledOffImage = decodeEmbeddedPng (A6LEDOff_png, A6LEDOff_pngSize);
    ledRedImage = decodeEmbeddedPng (A6LEDRed_png, A6LEDRed_pngSize);
    ledOrangeImage = decodeEmbeddedPng (A6LEDOrange_png, A6LEDOrange_pngSize);
    ledWhiteImage = decodeEmbeddedPng (A6LEDWhite_png, A6LEDWhite_pngSize);

    bottomBarGreyTexture = decodeEmbeddedPng (BottomBarGreyTexture_png, BottomBarGreyTexture_pngSize);
}
void MainComponent::applyLogoForLayoutColour() {}
void MainComponent::applySelectorButtonLookAndFeel() {}
void MainComponent::releaseSelectorButtonLookAndFeel() {}
void MainComponent::releaseValueBoxLook (juce::Component&) {}
void MainComponent::applyLcdColourSettings() {}
void MainComponent::applyValueBoxColourSetting() {}
void MainComponent::applyDropdownColourSetting() {}
void MainComponent::applyLayoutColourSetting() {}
