#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>

/** One Mix channel as the MIX SETTINGS overlay shows it. Values are kept as they come; the
    rows clamp them only when showing them. */
struct MixChannelView
{
    int channel = 1;             ///< 1..16
    juce::String programName;    ///< e.g. "USER 012 — Pad"
    int lowKey = 0;
    int highKey = 127;
    int midiChannel = 0;         ///< 0..15, shown as 1..16
    int output = 0;              ///< 0 OFF, 1 MAIN, 2 AUX
    bool useKeys = false;
    bool enabled = false;
};

/** MIX SETTINGS: the sixteen channels of the A6's current Mix, eight at a time, with their key
    range, MIDI channel, output, USE KEYS and ENABLE. The overlay holds no connection to the A6:
    the editor hands it the decoded channels and a status line, and each change the user makes
    is reported with its 0-based channel index. */
class MixSettingsOverlayPanel : public juce::Component
{
public:
    static constexpr int channelCount = 16;
    static constexpr int rowCount = 8;

    /** One row of the overlay; named "channel-1" .. "channel-8" whatever channels it shows. */
    class ChannelRow : public juce::Component
    {
    public:
        explicit ChannelRow (int rowIndex);
        ~ChannelRow() override;

        /** Shows a view (dropdown values clamped to their items) without reporting anything. */
        void setChannelView (const MixChannelView& view);
        void setChannelNumber (int channel);
        /** Shows the channel number and no values: nothing of another Mix stays on show. */
        void clearChannelView (int channel);
        /** Enables or disables the dropdowns and toggles and switches their palettes. */
        void setEditable (bool shouldBeEditable);
        bool isEditable() const noexcept { return editable; }
        void setLedImages (const juce::Image& lit, const juce::Image& unlit);
        void setButtonLookAndFeel (juce::LookAndFeel* look);

        void paint (juce::Graphics& g) override;
        void resized() override;

        std::function<void (int)> onLowKeyChanged, onHighKeyChanged, onMidiChannelChanged, onOutputChanged;
        std::function<void (bool)> onUseKeysChanged, onEnableChanged;

        const int rowIndex;

        juce::Label channelLabel, channelValue, programLabel, programValue;
        juce::Label lowKeyLabel;
        juce::ComboBox lowKey;
        juce::Label highKeyLabel;
        juce::ComboBox highKey;
        juce::Label midiChannelLabel;
        juce::ComboBox midiChannel;
        juce::Label outputLabel;
        juce::ComboBox output;
        juce::Label useKeysLabel;
        juce::TextButton useKeysButton;
        juce::ImageComponent useKeysLed;
        juce::Label enableLabel;
        juce::TextButton enableButton;
        juce::ImageComponent enableLed;

    private:
        void reportChoice (juce::ComboBox& box, const std::function<void (int)>& callback) const;
        void toggleClicked (juce::TextButton& button, juce::ImageComponent& led, const std::function<void (bool)>& callback);
        void showLed (juce::ImageComponent& led, bool on);

        /** Lit, then unlit. */
        std::array<juce::Image, 2> ledImages;
        bool updating = false;
        bool editable = false;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelRow)
    };

    MixSettingsOverlayPanel();
    ~MixSettingsOverlayPanel() override;

    /** A decoded Mix: the rows show it and become editable; the title becomes the status. */
    void setChannelViews (const std::array<MixChannelView, channelCount>& views, const juce::String& title);
    /** A status instead of the title: the rows keep what they show and become read-only. */
    void setStatusMessage (const juce::String& text);
    void showReadingStatus();
    /** Forgets the Mix on show: the rows show only their channel numbers and are read-only
        until the next decoded Mix. */
    void clearLoadedMix();

    void refreshChannelRows();
    void refreshChannelView();

    void setLedImages (const juce::Image& lit, const juce::Image& unlit);
    void setButtonLookAndFeel (juce::LookAndFeel* look);
    void setButtonColour (juce::Colour colour);
    /** The height at which rows, header and footer fit without squeezing. */
    int getPreferredHeight() const noexcept { return 642; }

    bool hasLoadedMix() const noexcept { return hasMixData; }
    bool isEditable() const noexcept { return editable; }
    int getChannelOffset() const noexcept { return channelOffset; }
    const std::array<MixChannelView, channelCount>& getChannelViews() const noexcept { return channelViews; }
    /** Keeps a change that reached the A6, so that the rows show it again after a shift. */
    void rememberChannelEdit (int channelIndex, const std::function<void (MixChannelView&)>& edit);
    ChannelRow& getRow (int row) { return *rows[static_cast<size_t> (juce::jlimit (0, rowCount - 1, row))]; }

    void paint (juce::Graphics& g) override;
    void resized() override;

    std::function<void()> onClose;
    std::function<void (int, int)> onLowKeyChanged, onHighKeyChanged, onMidiChannelChanged, onOutputChanged;
    std::function<void (int, bool)> onUseKeysChanged, onEnableChanged;

    juce::Label titleLabel;
    juce::TextButton closeButton { "CLOSE" };
    juce::Label statusLabel;
    juce::TextButton shiftButton;

private:
    std::array<std::unique_ptr<ChannelRow>, rowCount> rows;
    std::array<MixChannelView, channelCount> channelViews;
    juce::String statusMessage { "Open Mix Settings to read the current A6 Mix." };
    int channelOffset = 0;
    bool hasMixData = false;
    bool editable = false;
    juce::Colour buttonColour { 0xff17457d };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MixSettingsOverlayPanel)
};

/** "C -1" .. "G9": the note name, then the octave (note / 12 - 1), a blank between them only
    for a negative octave. */
juce::String mixKeyName (int note);

/** A colour's red, green and blue each moved to 255 - (255 - c) / 1.18 (truncated), alpha kept. */
juce::Colour brightenedMixButtonColour (juce::Colour colour);
