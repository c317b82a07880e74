// Live edits of the A6's current Mix: one MIDI-edit message per change of a MIX SETTINGS row,
// the delayed second step of a USE KEYS change, the debounced re-read of the current Mix after a
// switch edit, and the label of the Program a Mix channel plays.
#include "editor/MainComponent.h"

// Every edit goes out through sendMixSettings, whose result says whether a message was sent.
// sendMixUseKeys relies on that result: after a successful send it patches the kept Mix image,
// tells the overlay and asks for a re-read. scheduleCurrentMixRead numbers its requests so that a
// burst of edits ends in one read. describeMixChannelProgram stands apart and formats text from
// the name table.
bool MainComponent::sendMixSettings (const juce::String& label, int channel, int parameter, int value)
{
    if (! hasMidiOutput())
    {
        appendMonitorLog ("Mix Settings: no MIDI output is open, so " + label + " was not sent.\n");
        return false;
    }

    // Channels count from 0 here and from 1 in the log: channel 20 is limited to 15 and logged as
    // 16.
    const auto limitedChannel = juce::jlimit (0, 15, channel);
    const auto message = buildMixEditMessage (limitedChannel, parameter, value);
    sendMidiToA6 (juce::MidiMessage (message.data(), static_cast<int> (message.size())));
    appendMonitorLog ("Mix Settings: sent " + label + "=" + juce::String (limitMixEditValue (value)) + " to Mix channel "
                      + juce::String (limitedChannel + 1) + ".\n");
    return true;
}

void MainComponent::sendMixUseKeys (int channel, bool useKeys)
{
    if (! sendMixSettings ("USE KEYS", channel, 29, useKeys ? 1 : 0))
        return;

    if (isValidMixImage (keptMixImage.bytes) && juce::isPositiveAndBelow (channel, MixImageLayout::channelCount))
    {
        auto& useKeysByte = keptMixImage.bytes[static_cast<size_t> (MixImageLayout::useKeysOffset (channel))];
        // USE KEYS is the top bit and the other seven must survive: 0x05 becomes 0x85 when
        // switched on, and 0x85 becomes 0x05 when switched off.
        useKeysByte = static_cast<juce::uint8> (useKeys ? (useKeysByte | 0x80) : (useKeysByte & 0x7F));
    }

    mixSettingsOverlay.rememberChannelEdit (channel, [useKeys] (MixChannelView& view) { view.useKeys = useKeys; });
    scheduleCurrentMixRead();
}

void MainComponent::scheduleCurrentMixRead()
{
    // Three quick calls take the numbers 1, 2 and 3; when their delays end, only number 3 still
    // equals the counter and reads.
    const auto number = ++mixReadRequest.scheduleCounter;

    runAfterDelay (mixReadDebounceMilliseconds, [safeThis = juce::Component::SafePointer<MainComponent> (this), number]
    {
        if (safeThis != nullptr && safeThis->mixReadRequest.scheduleCounter.load() == number
            && safeThis->mixSettingsOverlay.isVisible())
            safeThis->readCurrentMix (false);
    });
}

juce::String MainComponent::describeMixChannelProgram (int bank, int program) const
{
    static const char* const bankWords[] { "USER", "PRESET1", "PRESET2", "CARD" };
    const auto number = juce::jlimit (0, 127, program);

    auto text = juce::isPositiveAndBelow (bank, 4) ? juce::String (bankWords[bank]) : "BANK " + juce::String (bank);
    text << " " << juce::String (number).paddedLeft ('0', 3);

    // CARD and unknown banks have no name lookup: program 7 gives "CARD 007" for bank 3 and "BANK
    // 5 007" for bank 5.
    if (juce::isPositiveAndBelow (bank, 3))
    {
        const auto name = programNames[static_cast<size_t> (bank)][static_cast<size_t> (number)].trim();

        if (name.isNotEmpty())
            text << " " << juce::String (juce::CharPointer_UTF8 ("\xe2\x80\x94")) << " " << name;
    }

    return text;
}
