// The MIX SETTINGS overlay in the editor: building and wiring it, the MIX SETTINGS button,
// its place over the page with the dismiss layer behind it, and what a row change does: one
// Mix MIDI-edit message, then the value kept in the cached Mix image and the overlay's view.
#include "editor/MainComponent.h"

namespace
{
/** Offsets inside a channel's 48-byte block of the Mix image. */
constexpr int enabledByte = 0, lowKeyByte = 3, highKeyByte = 4, outputByte = 5, midiChannelByte = 8;
} // namespace

void MainComponent::buildMixSettingsOverlay()
{
    addChildComponent (mixSettingsOverlay);

    mixSettingsOverlay.setButtonColour (getLayoutBaseColour());
    mixSettingsOverlay.setButtonLookAndFeel (&smallBlackButtonLook);
    mixSettingsOverlay.setLedImages (ledOnImage, ledOffImage);

    mixSettingsOverlay.onClose = [this] { hideOverlayPanels(); };

    mixSettingsOverlay.onLowKeyChanged = [this] (int channel, int key) { sendMixRowChange ("KBD LOW", channel, 8, key, lowKeyByte); };
    mixSettingsOverlay.onHighKeyChanged = [this] (int channel, int key) { sendMixRowChange ("KBD HIGH", channel, 7, key, highKeyByte); };
    mixSettingsOverlay.onMidiChannelChanged = [this] (int channel, int midiChannel)
    { sendMixRowChange ("MIDI CHANNEL", channel, 18, midiChannel, midiChannelByte); };
    mixSettingsOverlay.onOutputChanged = [this] (int channel, int output) { sendMixRowChange ("OUTPUT", channel, 14, output, outputByte); };
    mixSettingsOverlay.onEnableChanged = [this] (int channel, bool on) { sendMixEnable (channel, on); };
    mixSettingsOverlay.onUseKeysChanged = [this] (int channel, bool on) { sendMixUseKeysChange (channel, on); };

}

void MainComponent::toggleMixSettingsOverlay()
{
    if (mixSettingsOverlay.isVisible())
    {
        hideOverlayPanels();
        return;
    }

    showExclusiveOverlay (mixSettingsOverlay);
    // Raised last, the overlay would cover its own button, which must stay clickable to close it.
    mixSettingsButton.toFront (false);
    readCurrentMix (true);
}

void MainComponent::placeMixSettingsOverlay (juce::Rectangle<int> viewport)
{
    mixSettingsOverlay.setBounds (placePageOverlays (viewport).mixSettings);

    const auto shown = mixSettingsOverlay.isVisible();
    overlayPanelsDismissLayer.setVisible (shown);
    overlayPanelsDismissLayer.setBounds (shown ? getLocalBounds() : juce::Rectangle<int>());
    raiseMixSettingsOverlay();
}

void MainComponent::raiseMixSettingsOverlay()
{
    // The MIX SETTINGS button stays clickable above the layer, so that it closes the overlay.
    if (mixSettingsOverlay.isVisible())
    {
        overlayPanelsDismissLayer.toFront (false);
        mixSettingsOverlay.toFront (false);
        mixSettingsButton.toFront (false);
    }
}

//==============================================================================================
void MainComponent::sendMixRowChange (const juce::String& label, int channel, int parameter, int value, int cachedByteInBlock)
{
    if (! sendMixSettings (label, channel, parameter, value))
    {
        showMixSendFailure();
        return;
    }

    const auto stored = juce::jlimit (0, 255, value);

    if (isValidMixImage (keptMixImage.bytes) && juce::isPositiveAndBelow (channel, MixImageLayout::channelCount))
        keptMixImage.bytes[static_cast<size_t> (MixImageLayout::firstChannelBlock + MixImageLayout::channelBlockLength * channel
                                                + cachedByteInBlock)] = static_cast<juce::uint8> (stored);

    mixSettingsOverlay.rememberChannelEdit (channel, [cachedByteInBlock, value] (MixChannelView& view)
    {
        switch (cachedByteInBlock)
        {
            case lowKeyByte:      view.lowKey = value; break;
            case highKeyByte:     view.highKey = value; break;
            case midiChannelByte: view.midiChannel = value; break;
            case outputByte:      view.output = value; break;
            default: break;
        }
    });
}

void MainComponent::sendMixEnable (int channel, bool on)
{
    if (! sendMixSettings ("ENABLE", channel, 30, on ? 1 : 0))
    {
        showMixSendFailure();
        return;
    }

    if (isValidMixImage (keptMixImage.bytes) && juce::isPositiveAndBelow (channel, MixImageLayout::channelCount))
        keptMixImage.bytes[static_cast<size_t> (MixImageLayout::firstChannelBlock + MixImageLayout::channelBlockLength * channel
                                                + enabledByte)] = static_cast<juce::uint8> (on ? 1 : 0);

    mixSettingsOverlay.rememberChannelEdit (channel, [on] (MixChannelView& view) { view.enabled = on; });
    scheduleCurrentMixRead();
}

void MainComponent::sendMixUseKeysChange (int channel, bool on)
{
    // The A6 takes USE KEYS only on its second control page; the setting follows a moment later.
    if (! sendMixSettings ("CNTRL PAGE 2", channel, 21, 1))
    {
        showMixSendFailure();
        return;
    }

    runAfterDelay (mixUseKeysDelayMilliseconds, [safeThis = juce::Component::SafePointer<MainComponent> (this), channel, on]
    {
        if (safeThis != nullptr)
            safeThis->sendMixUseKeys (channel, on);
    });
}

void MainComponent::showMixSendFailure()
{
    // The row still shows the user's choice, which the A6 never received.
    mixSettingsOverlay.setStatusMessage ("NO MIDI OUTPUT IS OPEN. SELECT THE A6 OUTPUT AND TRY AGAIN.");
}

//==============================================================================================
void MainComponent::setMixSettingsStatus (const juce::String& text)
{
    mixSettingsOverlay.setStatusMessage (text);
}

void MainComponent::showMixChannels (const std::array<MixChannelRecord, MixImageLayout::channelCount>& channels, const juce::String& title)
{
    std::array<MixChannelView, MixSettingsOverlayPanel::channelCount> views;

    for (size_t i = 0; i < views.size(); ++i)
    {
        const auto& record = channels[i];
        auto& view = views[i];
        view.channel = record.channel + 1;
        view.programName = describeMixChannelProgram (record.bank, record.program);
        view.lowKey = record.lowKey;
        view.highKey = record.highKey;
        view.midiChannel = record.midiChannel;
        view.output = record.output;
        view.useKeys = record.useKeys;
        view.enabled = record.enabled;
    }

    mixSettingsOverlay.setChannelViews (views, title);
}
