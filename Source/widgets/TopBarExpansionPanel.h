#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/CoveringImageCache.h"

#include <functional>

/** Draws the image stretched uniformly (never shrunk) so that it covers the whole area,
    centred on the focus point as far as covering allows, through the cache. Nothing for an
    empty image. */
void drawImageCoveringArea (juce::Graphics&, const juce::Image&, juce::Rectangle<int> area, juce::Point<float> focus,
                            CoveringImageCache& cache);

/** The panel that unfolds below the top bar: a titled text or a settings page, with a Close
    button, over a background colour or a background image. */
class TopBarExpansionPanel : public juce::Component
{
public:
    TopBarExpansionPanel();

    /** Sets both texts without notification, shows the panel and brings it to the front. */
    void showMessage (const juce::String& titleText, const juce::String& bodyText);

    /** From now on the panel paints the title itself in the LCD font and hides the title label. */
    void setPaintsTitle();
    bool paintsTitle() const noexcept { return titlePainted; }

    void setTextColours (juce::Colour titleColour, juce::Colour bodyColour);
    void setBackgroundColour (juce::Colour colour);

    /** An area in the parent's coordinates on whose centre the background image is centred;
        an empty area centres it on the panel. */
    void setImageFocusArea (juce::Rectangle<int> area);
    void setImage (const juce::Image& image);
    void setTitleJustification (juce::Justification justification);
    void setOnClose (std::function<void()> callback);

    /** Hides the panel, then calls the close callback. */
    void closeClicked();

    void resized() override;
    void paint (juce::Graphics&) override;

    juce::Label titleLabel;
    juce::Label bodyLabel;
    juce::TextButton closeButton { "Close" };

private:
    void drawTitleAsLcdText (juce::Graphics&) const;

    juce::Image backgroundImage;
    CoveringImageCache backgroundCache;
    juce::Rectangle<int> imageFocusArea;
    juce::Colour backgroundColour { 0xff080a0b };
    juce::Justification titleJustification { juce::Justification::centredLeft };
    bool titlePainted = false;
    std::function<void()> onClose;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TopBarExpansionPanel)
};
