/*
 * Puts a titled overlay with a close button around a trigger panel that edits one of three
 * envelopes. The constructor switches the inner panel to its envelope form and forwards its
 * reports to the overlay's callbacks, each tested for null when it fires, so an owner may set them
 * at any time or leave them out. The choice of envelope, the images and the LED colour go the
 * other way, straight into the inner panel. A separate function turns a trigger mode id into its
 * raw value.
 */
#include "overlays/EnvelopeTriggerOverlayPanel.h"

#include "widgets/LookDrawingHelpers.h"

// The raw values rise by 700 for each id, so id 4 gives 3 * 700 = 2100, but id 7 gives 4095 and
// not 4200; a plain multiplication would not replace the table.
int envelopeTriggerModeRaw (int modeId) noexcept
{
    switch (modeId)
    {
        case 2:  return 700;
        case 3:  return 1400;
        case 4:  return 2100;
        case 5:  return 2800;
        case 6:  return 3500;
        case 7:  return 4095;
        default: return 0;
    }
}

EnvelopeTriggerOverlayPanel::EnvelopeTriggerOverlayPanel (const juce::String& title)
{
    titleLabel.setText (title, juce::dontSendNotification);
    titleLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    titleLabel.setFont (LookDrawing::makeFont (22.0f, true));
    addAndMakeVisible (titleLabel);

    closeButton.setColour (juce::TextButton::buttonColourId, juce::Colour (headerColour));
    closeButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    closeButton.onClick = [this]
    {
        if (onClose != nullptr)
            onClose();
    };
    addAndMakeVisible (closeButton);

    triggerPanel.setEnvelopeMode();

    // Free-run is not an envelope setting: the trigger mode dropdown stands for it here.
    triggerPanel.onSourceChanged = [this] (int raw)
    {
        if (onTriggerSourceChanged != nullptr)
            onTriggerSourceChanged (raw);
    };
    triggerPanel.onLevelChanged = [this] (double level)
    {
        if (onTriggerLevelChanged != nullptr)
            onTriggerLevelChanged (level);
    };
    triggerPanel.onTriggerTypeChanged = [this] (int raw)
    {
        if (onTriggerPolarityChanged != nullptr)
            onTriggerPolarityChanged (raw);
    };
    triggerPanel.onFreerunModeChanged = [this] (int modeId)
    {
        if (onTriggerModeChanged != nullptr)
            onTriggerModeChanged (modeId);
    };
    addAndMakeVisible (triggerPanel);
}

EnvelopeTriggerOverlayPanel::~EnvelopeTriggerOverlayPanel() = default;

void EnvelopeTriggerOverlayPanel::setEnvelopeIndex (int index)
{
    const auto envelope = juce::jlimit (0, 2, index);

    // Storing has to come before selectLfo, while the controls still show the envelope being left.
    // Selecting the envelope already shown skips it.
    if (envelope != triggerPanel.getSelectedIndex())
        triggerPanel.storeControls();

    triggerPanel.getLevelKnob().setContextKey (envelope);
    triggerPanel.selectLfo (envelope);
}

void EnvelopeTriggerOverlayPanel::setSwitchImages (const juce::Image& lit, const juce::Image& unlit)
{
    triggerPanel.setLedBaseImages (lit, unlit);
}

void EnvelopeTriggerOverlayPanel::setLedImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white)
{
    triggerPanel.setLedOnImages (red, orange, white);
}

void EnvelopeTriggerOverlayPanel::setLedColour (const juce::String& name)
{
    triggerPanel.setLedColour (name);
}

void EnvelopeTriggerOverlayPanel::paint (juce::Graphics& g)
{
    const auto W = static_cast<float> (juce::jmax (0, getWidth()));
    const auto H = static_cast<float> (juce::jmax (0, getHeight()));

    g.setColour (juce::Colour (0xdd111111));
    g.fillRoundedRectangle (0.0f, 0.0f, W, H, 8.0f);

    g.setColour (juce::Colour (headerColour));
    g.fillRoundedRectangle (8.0f, 6.0f, juce::jmax (0.0f, W - 16.0f), juce::jmax (0.0f, juce::jmin (H, 42.0f) - 12.0f), 6.0f);

    g.setColour (juce::Colour (0xffc9c9c5));
    g.fillRoundedRectangle (8.0f, 48.0f, juce::jmax (0.0f, W - 16.0f), juce::jmax (0.0f, H - 50.0f), 6.0f);
}

void EnvelopeTriggerOverlayPanel::resized()
{
    // At a width of 400, cw is 368: the close button starts at 16 + 368 - 78 = 306 and ends at
    // 384, 16 from the right edge, and the title stops where the button starts.
    const auto cw = juce::jmax (0, getWidth() - 32);
    const auto ch = juce::jmax (0, getHeight() - 20);

    closeButton.setBounds (16 + cw - 78, 10, 78, 22);
    titleLabel.setBounds (16, 7, juce::jmax (0, cw - 78), 28);
    triggerPanel.setBounds (22, 58, juce::jmax (0, cw - 12), juce::jmax (0, ch - 54));
}
