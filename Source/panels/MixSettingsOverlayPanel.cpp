/*
 * Shows the Mix's channels one bank at a time in a fixed set of rows, and passes the user's edits
 * out through callbacks. The panel keeps a cached view of each channel; setChannelViews fills the
 * cache and unlocks the rows, and refreshChannelRows copies the bank at channelOffset into them.
 * An edit travels from a control through its row's callback to the panel, which adds the channel
 * index and calls the owner. The owner then calls rememberChannelEdit, so that the cache still
 * matches when the bank is shifted away and back. A status message locks the rows until the next
 * setChannelViews.
 */
#include "panels/MixSettingsOverlayPanel.h"

#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"

namespace
{
// Built through CharPointer_UTF8 because juce::String takes a plain char literal as ASCII, and
// these bytes lie above that range.
const juce::String enDash (juce::CharPointer_UTF8 ("\xe2\x80\x93"));

void styleCaption (juce::Label& caption, const juce::String& text)
{
    caption.setText (text, juce::dontSendNotification);
    caption.setColour (juce::Label::textColourId, juce::Colour (0xff161616));
    caption.setFont (LookDrawing::makeFont (12.5f, true));
    caption.setJustificationType (juce::Justification::centred);
}

void styleChoice (juce::ComboBox& box)
{
    // Boxes start in the locked look; setEditable applies the palette again whenever the state
    // changes.
    applyDropdownPalette (box, false);
    box.setJustificationType (juce::Justification::centred);
}

/** Selects the item of value + 1, clamped to the items, without notification. */
void selectClamped (juce::ComboBox& box, int value)
{
    // Relies on the item ids running from 1 to getNumItems() without gaps. In a key box of 128
    // items, value 60 selects id 61, and value 200 is held at id 128. The box must already have
    // its items, or the limits would be 1 and 0.
    box.setSelectedId (juce::jlimit (1, box.getNumItems(), value + 1), juce::dontSendNotification);
}

void styleFooterButton (juce::TextButton& button, juce::Colour colour)
{
    button.setColour (juce::TextButton::buttonColourId, colour);
    button.setColour (juce::TextButton::buttonOnColourId, brightenedMixButtonColour (colour));
    button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    button.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
}
} // namespace

// Note 0 gives "C -1", 60 gives "C4" (60 / 12 - 1 = 4) and 127 gives "G9". The space is added only
// before the negative octave, and notes outside 0..127 are clamped first, which keeps the table
// index valid.
juce::String mixKeyName (int note)
{
    static const char* const names[] { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    note = juce::jlimit (0, 127, note);
    const auto octave = note / 12 - 1;
    return juce::String (names[note % 12]) + (octave < 0 ? " " : "") + juce::String (octave);
}

// Divides each channel's distance to white by 1.18 and keeps the alpha. A channel of 0 becomes 38
// (255 - 216.1, truncated), while 255 stays 255, so the result cannot leave the byte range.
juce::Colour brightenedMixButtonColour (juce::Colour colour)
{
    const auto brighten = [] (juce::uint8 c) { return static_cast<juce::uint8> (255.0 - (255.0 - c) / 1.18); };
    return juce::Colour (brighten (colour.getRed()), brighten (colour.getGreen()), brighten (colour.getBlue()), colour.getAlpha());
}

//==================================================================================================
MixSettingsOverlayPanel::ChannelRow::ChannelRow (int index) : rowIndex (index)
{
    setName ("channel-" + juce::String (index + 1));

    const std::pair<juce::Component*, const char*> children[] {
        { &channelLabel, "channel-label" },         { &channelValue, "channel-value" },   { &programLabel, "program-label" },
        { &programValue, "program-value" },         { &lowKeyLabel, "low-key-label" },    { &lowKey, "low-key" },
        { &highKeyLabel, "high-key-label" },        { &highKey, "high-key" },             { &midiChannelLabel, "midi-channel-label" },
        { &midiChannel, "midi-channel" },           { &outputLabel, "output-label" },     { &output, "output" },
        { &useKeysLabel, "use-keys-label" },        { &useKeysButton, "use-keys-button" }, { &useKeysLed, "use-keys-led" },
        { &enableLabel, "enable-label" },           { &enableButton, "enable-button" },   { &enableLed, "enable-led" },
    };

    // The names go to the child components themselves, separate from the caption texts set below.
    for (const auto& [child, name] : children)
    {
        child->setName (name);
        addAndMakeVisible (child);
    }

    styleCaption (channelLabel, "CHANNEL");
    styleCaption (programLabel, "PROGRAM");
    styleCaption (lowKeyLabel, "LOW");
    styleCaption (highKeyLabel, "HIGH");
    styleCaption (midiChannelLabel, "MIDI CH");
    styleCaption (outputLabel, "OUTPUT");
    styleCaption (useKeysLabel, "USE KEYS");
    styleCaption (enableLabel, "ENABLE");

    channelValue.setText (juce::String (index + 1), juce::dontSendNotification);
    channelValue.setColour (juce::Label::textColourId, juce::Colour (0xff161616));
    channelValue.setFont (LookDrawing::makeFont (22.0f, true));
    channelValue.setJustificationType (juce::Justification::centred);

    programValue.setText ("WAITING FOR MIX DATA", juce::dontSendNotification);
    programValue.setFont (LookDrawing::makeFont (14.0f, true));
    programValue.setJustificationType (juce::Justification::centredLeft);
    programValue.setBorderSize ({ 1, 7, 1, 7 });
    applyValueBoxPalette (programValue, false);

    // Ids are note + 1 because a ComboBox reserves id 0 for "nothing selected"; reportChoice takes
    // the 1 off again.
    for (int note = 0; note < 128; ++note)
    {
        lowKey.addItem (mixKeyName (note), note + 1);
        highKey.addItem (mixKeyName (note), note + 1);
    }

    for (int channel = 1; channel <= 16; ++channel)
        midiChannel.addItem (juce::String (channel), channel);

    // Ids 1, 2 and 3 stand for the output values 0 (OFF), 1 (MAIN) and 2 (AUX).
    output.addItemList ({ "OFF", "MAIN", "AUX" }, 1);

    for (auto* box : { &lowKey, &highKey, &midiChannel, &output })
        styleChoice (*box);

    // Shown until the first mix arrives: the full key range, MIDI channel 1 and MAIN. No
    // notification is sent, so the placeholders are never reported as edits.
    lowKey.setSelectedId (1, juce::dontSendNotification);
    highKey.setSelectedId (128, juce::dontSendNotification);
    midiChannel.setSelectedId (1, juce::dontSendNotification);
    output.setSelectedId (2, juce::dontSendNotification);

    // The callbacks are read from the members when a choice is made, so they may be assigned after
    // the row is built.
    lowKey.onChange = [this] { reportChoice (lowKey, onLowKeyChanged); };
    highKey.onChange = [this] { reportChoice (highKey, onHighKeyChanged); };
    midiChannel.onChange = [this] { reportChoice (midiChannel, onMidiChannelChanged); };
    output.onChange = [this] { reportChoice (output, onOutputChanged); };

    for (auto* button : { &useKeysButton, &enableButton })
    {
        button->setButtonText ({});
        // The button flips its own state before onClick runs, which is why toggleClicked can read
        // the new state from it.
        button->setClickingTogglesState (true);
    }

    useKeysButton.onClick = [this] { toggleClicked (useKeysButton, useKeysLed, onUseKeysChanged); };
    enableButton.onClick = [this] { toggleClicked (enableButton, enableLed, onEnableChanged); };

    for (auto* led : { &useKeysLed, &enableLed })
        led->setImagePlacement (juce::RectanglePlacement::stretchToFit);

    // A new row stays locked, because its values are placeholders until setChannelViews supplies a
    // mix.
    setEditable (false);
}

MixSettingsOverlayPanel::ChannelRow::~ChannelRow()
{
    // The look is not owned by the row, so the buttons let go of it before they are destroyed.
    useKeysButton.setLookAndFeel (nullptr);
    enableButton.setLookAndFeel (nullptr);
}

void MixSettingsOverlayPanel::ChannelRow::setChannelView (const MixChannelView& view)
{
    // The setters below already suppress notifications; the flag also makes reportChoice and
    // toggleClicked stay silent. Filling a row must not send its values back out as edits. The old
    // flag value returns when the scope ends.
    const juce::ScopedValueSetter<bool> scope (updating, true);

    channelValue.setText (juce::String (view.channel), juce::dontSendNotification);
    programValue.setText (view.programName, juce::dontSendNotification);

    selectClamped (lowKey, view.lowKey);
    selectClamped (highKey, view.highKey);
    selectClamped (midiChannel, view.midiChannel);
    selectClamped (output, view.output);

    useKeysButton.setToggleState (view.useKeys, juce::dontSendNotification);
    enableButton.setToggleState (view.enabled, juce::dontSendNotification);
    showLed (useKeysLed, view.useKeys);
    showLed (enableLed, view.enabled);
}

// Changes the number alone and leaves the other controls as they are; used for a shift while no
// mix is loaded.
void MixSettingsOverlayPanel::ChannelRow::setChannelNumber (int channel)
{
    channelValue.setText (juce::String (channel), juce::dontSendNotification);
}

void MixSettingsOverlayPanel::ChannelRow::clearChannelView (int channel)
{
    const juce::ScopedValueSetter<bool> scope (updating, true);

    setChannelNumber (channel);
    programValue.setText ({}, juce::dontSendNotification);

    // Id 0 clears the selection. reportChoice would turn it into -1, but the panel also locks the
    // rows it clears, and unlocks them only together with fresh values.
    for (auto* box : { &lowKey, &highKey, &midiChannel, &output })
        box->setSelectedId (0, juce::dontSendNotification);

    useKeysButton.setToggleState (false, juce::dontSendNotification);
    enableButton.setToggleState (false, juce::dontSendNotification);
    showLed (useKeysLed, false);
    showLed (enableLed, false);
}

// Locks or unlocks the controls and switches their palettes; the values shown do not change.
void MixSettingsOverlayPanel::ChannelRow::setEditable (bool shouldBeEditable)
{
    editable = shouldBeEditable;

    for (auto* box : { &lowKey, &highKey, &midiChannel, &output })
    {
        box->setEnabled (editable);
        applyDropdownPalette (*box, editable);
    }

    useKeysButton.setEnabled (editable);
    enableButton.setEnabled (editable);
    applyValueBoxPalette (programValue, editable);
}

void MixSettingsOverlayPanel::ChannelRow::setLedImages (const juce::Image& lit, const juce::Image& unlit)
{
    // Index 0 holds the lit image and index 1 the unlit one, the order showLed relies on. Both
    // LEDs are set again at once, since they keep showing the image they were last given.
    ledImages = { lit, unlit };
    showLed (useKeysLed, useKeysButton.getToggleState());
    showLed (enableLed, enableButton.getToggleState());
}

void MixSettingsOverlayPanel::ChannelRow::setButtonLookAndFeel (juce::LookAndFeel* look)
{
    for (auto* button : { &useKeysButton, &enableButton })
        if (&button->getLookAndFeel() != look)
            button->setLookAndFeel (look);
}

void MixSettingsOverlayPanel::ChannelRow::reportChoice (juce::ComboBox& box, const std::function<void (int)>& callback) const
{
    if (updating || callback == nullptr)
        return;

    // Turns the item id back into the zero-based value: "C4" has id 61 and reports 60, and MIDI
    // channel 1 reports 0.
    callback (box.getSelectedId() - 1);
}

// The LED follows the button first, even without a callback, and only then is the new state
// reported.
void MixSettingsOverlayPanel::ChannelRow::toggleClicked (juce::TextButton& button, juce::ImageComponent& led,
                                                         const std::function<void (bool)>& callback)
{
    const auto on = button.getToggleState();
    showLed (led, on);

    if (! updating && callback != nullptr)
        callback (on);
}

void MixSettingsOverlayPanel::ChannelRow::showLed (juce::ImageComponent& led, bool on)
{
    led.setImage (ledImages[on ? 0u : 1u], juce::RectanglePlacement::stretchToFit);
}

void MixSettingsOverlayPanel::ChannelRow::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat().reduced (0.5f);
    g.setColour (juce::Colour (0xffc6c9c2));
    g.fillRoundedRectangle (area, 5.0f);
    g.setColour (juce::Colour (0x38000000));
    g.drawRoundedRectangle (area, 5.0f, 1.0f);
}

// The program box takes the spare width, and the columns after it have fixed offsets from a. At a
// width of 800, p is 202 and a is 287, so the last LED ends at 777. With p at its minimum of 160
// that LED ends at 735, the narrowest row that holds everything.
void MixSettingsOverlayPanel::ChannelRow::resized()
{
    const auto p = juce::jmax (getWidth() - 598, 160);
    const auto a = p + 85;

    const auto place = [] (juce::Component& caption, juce::Component& control, int x, int width)
    {
        caption.setBounds (x, 3, width, 18);
        control.setBounds (x, 24, width, 32);
    };

    place (channelLabel, channelValue, 8, 57);
    place (programLabel, programValue, 75, p);
    place (lowKeyLabel, lowKey, a, 87);
    place (highKeyLabel, highKey, a + 98, 87);
    place (midiChannelLabel, midiChannel, a + 196, 72);
    place (outputLabel, output, a + 279, 80);

    useKeysLabel.setBounds (a + 365, 3, 60, 18);
    useKeysButton.setBounds (a + 383, 27, 24, 24);
    useKeysLed.setBounds (a + 409, 35, 16, 16);
    enableLabel.setBounds (a + 430, 3, 60, 18);
    enableButton.setBounds (a + 448, 27, 24, 24);
    enableLed.setBounds (a + 474, 35, 16, 16);
}

//==================================================================================================
MixSettingsOverlayPanel::MixSettingsOverlayPanel()
{
    setName ("Mix Settings Popup");

    titleLabel.setText ("MIX SETTINGS", juce::dontSendNotification);
    titleLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    titleLabel.setFont (LookDrawing::makeFont (22.0f, true));
    titleLabel.setJustificationType (juce::Justification::centredLeft);

    statusLabel.setColour (juce::Label::textColourId, juce::Colour (0xff161616).withAlpha (static_cast<juce::uint8> (0xc7)));
    statusLabel.setFont (LookDrawing::makeFont (13.5f, false));
    statusLabel.setJustificationType (juce::Justification::centredLeft);

    shiftButton.setName ("channel-shift");

    for (auto* button : { &closeButton, &shiftButton })
        styleFooterButton (*button, buttonColour);

    for (auto* child : std::initializer_list<juce::Component*> { &titleLabel, &closeButton, &statusLabel, &shiftButton })
        addAndMakeVisible (child);

    closeButton.onClick = [this]
    {
        if (onClose != nullptr)
            onClose();
    };

    shiftButton.onClick = [this]
    {
        // Switches between offset 0 and rowCount. Edits need no saving here, because the owner has
        // already put the ones it sent into the cache.
        channelOffset = channelOffset == 0 ? rowCount : 0;
        refreshChannelRows();
    };

    for (int i = 0; i < channelCount; ++i)
        channelViews[static_cast<size_t> (i)].channel = i + 1;

    for (int i = 0; i < rowCount; ++i)
    {
        auto row = std::make_unique<ChannelRow> (i);
        // Reads channelOffset when the edit happens, not when the row is built, so one row serves
        // both banks. The index is zero-based: the third row (i = 2) at offset 8 reports 10, which
        // is shown as channel 11. The callback is taken by reference, so handlers assigned later
        // are found.
        const auto report = [this, i] (auto& callback, auto value)
        {
            if (callback != nullptr)
                callback (channelOffset + i, value);
        };

        row->onLowKeyChanged = [this, report] (int key) { report (onLowKeyChanged, key); };
        row->onHighKeyChanged = [this, report] (int key) { report (onHighKeyChanged, key); };
        row->onMidiChannelChanged = [this, report] (int channel) { report (onMidiChannelChanged, channel); };
        row->onOutputChanged = [this, report] (int value) { report (onOutputChanged, value); };
        row->onUseKeysChanged = [this, report] (bool on) { report (onUseKeysChanged, on); };
        row->onEnableChanged = [this, report] (bool on) { report (onEnableChanged, on); };

        addAndMakeVisible (*row);
        rows[static_cast<size_t> (i)] = std::move (row);
    }

    // Must follow the loop, because the refresh dereferences every entry of rows.
    refreshChannelRows();
    // Clicks between the controls stop at the panel instead of reaching the dismiss layer the
    // editor places behind it.
    setInterceptsMouseClicks (true, true);
}

MixSettingsOverlayPanel::~MixSettingsOverlayPanel() = default;

// The flags are set before the refresh, which reads them to fill and unlock the rows. The title
// takes the place of the last status message.
void MixSettingsOverlayPanel::setChannelViews (const std::array<MixChannelView, channelCount>& views, const juce::String& title)
{
    channelViews = views;
    hasMixData = true;
    editable = true;
    statusMessage = title;
    refreshChannelRows();
}

// Locks the rows but leaves the cache and the shown values alone. After a failed send the row
// therefore keeps the user's choice, while the cache keeps the earlier value, which returns at the
// next refreshChannelRows. The lock also survives a shift, because the refresh applies editable
// again.
void MixSettingsOverlayPanel::setStatusMessage (const juce::String& text)
{
    editable = false;

    for (auto& row : rows)
        row->setEditable (false);

    statusMessage = text;
    refreshChannelView();
}

void MixSettingsOverlayPanel::showReadingStatus()
{
    setStatusMessage ("READING CURRENT MIX FROM A6...");
}

// Empties the cache and the rows but keeps the current bank and the status message. With
// hasMixData false, later shifts update only the channel numbers.
void MixSettingsOverlayPanel::clearLoadedMix()
{
    channelViews = {};
    hasMixData = false;
    editable = false;

    for (int i = 0; i < rowCount; ++i)
    {
        auto& row = *rows[static_cast<size_t> (i)];
        row.clearChannelView (channelOffset + i + 1);
        row.setEditable (false);
    }

    refreshChannelView();
}

// Takes a zero-based index and applies the edit to the cache alone, since the row already shows
// it. Without this step, shifting away and back would bring the old value up again. Before a mix
// is loaded, or with an index out of range, nothing happens.
void MixSettingsOverlayPanel::rememberChannelEdit (int channelIndex, const std::function<void (MixChannelView&)>& edit)
{
    if (hasMixData && juce::isPositiveAndBelow (channelIndex, channelCount))
        edit (channelViews[static_cast<size_t> (channelIndex)]);
}

// Overwrites what the rows show with the cached bank, including choices that never reached the
// cache.
void MixSettingsOverlayPanel::refreshChannelRows()
{
    for (int i = 0; i < rowCount; ++i)
    {
        auto& row = *rows[static_cast<size_t> (i)];
        const auto channel = channelOffset + i;

        if (hasMixData)
            row.setChannelView (channelViews[static_cast<size_t> (channel)]);
        else
            row.setChannelNumber (channel + 1);

        row.setEditable (editable);
    }

    refreshChannelView();
}

// Updates only the footer, so setStatusMessage can use it without touching the row values. At
// offset 8 the status ends in "CHANNELS 9–16" and the button offers "SHIFT 1–8". The button's
// ranges are fixed text and must be changed along with rowCount.
void MixSettingsOverlayPanel::refreshChannelView()
{
    statusLabel.setText (statusMessage + "  CHANNELS " + juce::String (channelOffset + 1) + enDash + juce::String (channelOffset + rowCount),
                         juce::dontSendNotification);
    shiftButton.setButtonText (channelOffset == 0 ? "SHIFT 9" + enDash + "16" : "SHIFT 1" + enDash + "8");
}

void MixSettingsOverlayPanel::setLedImages (const juce::Image& lit, const juce::Image& unlit)
{
    for (auto& row : rows)
        row->setLedImages (lit, unlit);
}

void MixSettingsOverlayPanel::setButtonLookAndFeel (juce::LookAndFeel* look)
{
    for (auto& row : rows)
        row->setButtonLookAndFeel (look);
}

void MixSettingsOverlayPanel::setButtonColour (juce::Colour colour)
{
    // Nothing to do for the same colour: the constructor has already styled both buttons with the
    // initial buttonColour.
    if (colour == buttonColour)
        return;

    buttonColour = colour;

    for (auto* button : { &closeButton, &shiftButton })
    {
        button->setColour (juce::TextButton::buttonColourId, colour);
        button->setColour (juce::TextButton::buttonOnColourId, brightenedMixButtonColour (colour));
    }

    // The border and header are painted with buttonColour, so the panel itself needs redrawing as
    // well as its buttons.
    repaint();
}

void MixSettingsOverlayPanel::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat().reduced (1.0f);
    g.setColour (juce::Colour (0xfad7d9d2));
    g.fillRoundedRectangle (area, 6.0f);
    g.setColour (buttonColour);
    g.drawRoundedRectangle (area, 6.0f, 2.0f);

    // Uses the border's colour, still set on g. The area starts at y = 1, so taking 2 off the
    // height ends the band at 49, just inside the 50-pixel header.
    const auto header = area.withHeight (static_cast<float> (juce::jmax (0, juce::jmin (getHeight(), 50) - 2)));
    g.fillRoundedRectangle (header, 6.0f);
}

void MixSettingsOverlayPanel::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();

    // Header strip between x = 44 and W - 44: the title on the left, CLOSE on the right.
    const auto headerHeight = juce::jmin (height, 50);
    const auto stripWidth = juce::jmax (0, width - 88);
    titleLabel.setBounds (44, 0, juce::jmin (stripWidth, 240), headerHeight);
    const auto closeWidth = juce::jmin (stripWidth, 86);
    closeButton.setBounds (44 + stripWidth - closeWidth, (headerHeight - 32) / 2, closeWidth, 32);

    // Rows, each up to 60 high with 6 between them.
    const auto rowWidth = juce::jmax (0, width - 44);
    // The 36 is 18 above the rows and 18 below them. Each row and gap takes its share from what
    // remains, so heights never go negative. With 264 left, four rows get 60 plus their gaps, and
    // the rows after them get height 0.
    auto remaining = juce::jmax (0, height - headerHeight - 36);
    auto y = headerHeight + 18;

    for (int i = 0; i < rowCount; ++i)
    {
        const auto rowHeight = juce::jmin (remaining, 60);
        rows[static_cast<size_t> (i)]->setBounds (22, y, rowWidth, rowHeight);
        y += rowHeight;
        remaining -= rowHeight;

        if (i + 1 < rowCount)
        {
            const auto gap = juce::jmin (remaining, 6);
            y += gap;
            remaining -= gap;
        }
    }

    // Footer: the status line, then the shift button at the right end.
    y += 8;
    // The button keeps a 22-pixel margin on the right, matching the rows, and the status line ends
    // 10 pixels before it.
    const auto shiftX = width - 22 - 128;
    shiftButton.setBounds (shiftX, y, 128, 26);
    statusLabel.setBounds (22, y, juce::jmax (0, shiftX - 10 - 22), 26);
}
