#pragma once

#include "parameters/A6ParameterInfo.h"
#include "parameters/ParameterControlLayout.h"
#include "widgets/A6Slider.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CustomRangePopup;

/** The on-screen control of one A6 parameter.

    Built from one row of the parameter table, it keeps the parameter's raw value, shows it
    through the widgets of the row's control kind (knob and slider, toggle, option buttons,
    polarity cycle button, momentary button) and a value box, and reports the user's edits
    through callbacks. Values the program writes itself (from the A6, refreshes, presets) go
    through the silent setters, which call nothing.

    A continuous control carries a custom knob range with a response curve, edited in the
    range popup that a right-click on its knob or slider opens. The parts are public so that
    the creator can give them their looks and place the control's LED images. */
class ParameterControl : public juce::Component
{
public:
    /** Builds the control of a table row; squareWidthCentre is where the oscillator pulse
        width knobs centre (52 or 50). The control starts at its kind's initial value. */
    ParameterControl (A6ParameterInfo record, double squareWidthCentre);
    ~ParameterControl() override;

    //==============================================================================
    /** A user edit: after onShowDetails, with the raw value the control then holds. */
    std::function<void (const A6ParameterInfo&, int)> onValueChanged;
    /** The SEND button, with the current raw value. */
    std::function<void (const A6ParameterInfo&, int)> onSendRequested;
    /** Any press on the control and every edit, with the current raw value. */
    std::function<void (const A6ParameterInfo&, int)> onShowDetails;
    /** The MOD button of the mix-level and post-filter source controls. */
    std::function<void (const A6ParameterInfo&)> onModButton;
    /** The custom range or curve was set or removed. */
    std::function<void()> onCustomRangeChanged;
    /** Every raw value the control comes to hold, however it got there: an edit, the A6, a
        document, a preset, the host. Called even when no other callback is. */
    std::function<void (int)> onRawValueStored;
    /** True while a press on the MOD button itself reports through onShowDetails. */
    bool isReportingModButtonPress() const noexcept { return reportingModButtonPress; }

    //==============================================================================
    const A6ParameterInfo& getInfo() const noexcept { return info; }
    int getRawValue() const noexcept { return rawValue; }

    /** The display value of a raw value, within the knob's current range. */
    double rawToDisplayValue (int raw) const;
    /** The raw value of a display value, inside the raw range. */
    int displayToRawValue (double display) const;

    /** Widget positions of a raw value (see WidgetScale). */
    double knobValueForRaw (int raw) const;
    double sliderValueForRaw (int raw) const;

    /** The text of a display value ("OFF", envelope times, the row's decimals). */
    juce::String formatDisplayValue (double display) const;
    /** The value text of a raw value by kind; a continuous value is shown as it is, also when
        it lies outside a custom knob range. */
    juce::String valueTextForRaw (int raw) const;

    /** Writes the current value text into the value box. */
    void refreshValueText();
    /** Moves the widgets to the current raw value; calls nothing. */
    void refreshWidgets();

    //==============================================================================
    /** Clamps, and when the value differs stores it and refreshes the widgets and value text.
        Calls nothing. */
    void setRawValueSilently (int raw);

    /** Continuous controls: the display value clamped into the current range; other kinds
        go to their default value. Calls nothing. */
    void setDisplayValueSilently (double display);

    /** Clamps, stores (also when unchanged), refreshes, then calls onShowDetails and
        onValueChanged with the stored value. */
    void setRawValueAndNotify (int raw);

    /** A value that arrived from the A6: like setRawValueSilently, except that a LATCHED
        BUTTON that is on and receives its on value again switches off. Calls nothing. */
    void applyDeviceRawValue (int raw);

    /** A move of a widget to a raw value (the control's own knob and slider, a page's widgets):
        like setRawValueAndNotify, except that a move that leaves the clamped raw value as it
        was is no edit and calls nothing. Returns whether the value changed. */
    bool setRawValueFromMove (int raw);

    /** The user moved the knob (fromKnob) or the slider to this position; as setRawValueFromMove. */
    void applySliderValue (double position, bool fromKnob);

    /** Recomputes the raw value from the widgets; a widget that stands where the current value
        puts it keeps that value. */
    void readValueFromWidgets();

    /** 77, 78, 46, 40 or 56, by the row. */
    int preferredHeight() const;

    //==============================================================================
    void setModLedLit (bool lit);
    bool isModLedLit() const noexcept { return modLedLit; }

    void updateToggleLed();
    void updatePolarityLeds();
    void updatePostFilterSourceLeds (int raw);

    /** The colour its LEDs light in when they have none of their own ("green", "red",
        "orange", "white"); true when it changed. Shows nothing by itself. */
    bool setDefaultLedColour (const juce::String& colourName);
    const juce::String& getDefaultLedColour() const noexcept { return defaultLedColour; }
    /** Shows every LED again for the current value and colours. */
    void refreshLeds();

    /** Enables or disables the value box; restyles it when it uses the value-box palette. */
    void setValueBoxActive (bool active);

    bool usesEnvelopeTimeScale() const noexcept;

    //==============================================================================
    /** Checks a custom knob range in display values and, when it is accepted, stores it and
        re-derives the widget ranges (a current value outside it moves to the nearer end and is
        reported). Returns an empty text or the reason it was refused; nothing is stored then. */
    juce::String applyCustomRange (std::optional<double> minimum, std::optional<double> maximum, int curve);

    /** Removes the custom range and curve; reports only when one was set. */
    void clearCustomRange();

    /** Re-derives the knob and slider ranges from the custom or normal range. With notify,
        a value that had to move into the range is reported. */
    void applyRangeToSliders (bool notify);

    /** Sets the normal range to the row's display range. */
    void resetNormalRange();

    bool hasCustomRange() const noexcept { return customMin.has_value() || customMax.has_value() || responseCurve != 0; }
    std::optional<double> getCustomMin() const noexcept { return customMin; }
    std::optional<double> getCustomMax() const noexcept { return customMax; }
    int getResponseCurve() const noexcept { return responseCurve; }
    double getCurrentRangeMin() const noexcept { return currentRangeMin; }
    double getCurrentRangeMax() const noexcept { return currentRangeMax; }

    /** Builds the range popup for the current state; none for controls without a knob. */
    std::unique_ptr<CustomRangePopup> createRangePopup();

    /** Opens the range popup at the knob or slider. */
    void showRangePopup (juce::Component& widget);

    //==============================================================================
    /** SEND's text and its tooltip for the "Send immediately" setting. */
    void setSendButtonTexts (bool sendImmediately);

    /** The square-width centre of the pulse-width knobs; re-derives the ranges silently. */
    void setPwmCentreValue (double centre);
    double getPwmCentreValue() const noexcept { return pwmCentreValue; }

    //==============================================================================
    /** The lit images of LEDs whose layout colour is red, orange or white. */
    void setColouredLedImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white);

    /** Images of the MOD LED and the three source LEDs; they show unlit (or the MOD state). */
    void setModLedImages (const juce::Image& on, const juce::Image& off);

    /** Shows the toggle as a key with an LED beside it instead of a labelled toggle. */
    void useToggleLed (const juce::Image& on, const juce::Image& off);

    /** Shows ENUM BUTTONS as one cycle key with POS and NEG LEDs (the oscillator saws). */
    void useSawLeds (const juce::Image& on, const juce::Image& off);

    /** Styles the value box with the value-box palette from now on. */
    void useValueBoxPalette();

    bool getToggleUsesLed() const noexcept { return toggleUsesLed; }
    bool getSawUsesLeds() const noexcept { return sawUsesLeds; }
    bool getValueBoxUsesPalette() const noexcept { return valueBoxUsesPalette; }

    //==============================================================================
    /** One visible part as a layout target. */
    struct PartLayoutTarget
    {
        juce::String id, displayName;
        juce::Component* component = nullptr;
        PartLayoutTargetSpec spec;
        bool lcd = false;   ///< the value box is an LCD or value-box palette label
        juce::String associationKey, associationName, pageGroupName, detail;
        int nrpn = -1;
    };

    /** The visible parts with their layout ids (idPrefix + "." + token) and names
        (displayPrefix + " " + name); none while the control is hidden. */
    std::vector<PartLayoutTarget> describePartLayoutTargets (const juce::String& idPrefix,
                                                             const juce::String& displayPrefix);

    //==============================================================================
    static constexpr juce::uint32 textColour = 0xff161616;
    static constexpr juce::uint32 activityTextColour = 0xff1a2200;
    static constexpr juce::uint32 buttonColour = 0xff17457d;
    static constexpr juce::uint32 accentColour = 0xffc9d900;

    void mouseDown (const juce::MouseEvent&) override;
    void resized() override;

    /** A knob or slider that leaves right-button presses to the control (for the range popup)
        instead of moving to the pointer. */
    class RangeSlider : public A6Slider
    {
    public:
        using A6Slider::A6Slider;

        void mouseDown (const juce::MouseEvent&) override;
        void mouseDrag (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override;
        void mouseDoubleClick (const juce::MouseEvent&) override;
    };

    juce::Label nameLabel;
    RangeSlider knob, slider;
    juce::ToggleButton toggleButton;
    juce::ImageComponent toggleLed;
    juce::Label inlineLabel;
    juce::TextButton momentaryButton;
    std::array<juce::TextButton, 3> choiceButtons;
    juce::TextButton cycleButton;
    juce::ImageComponent positiveLed, negativeLed;
    juce::Label positiveLabel, negativeLabel;
    juce::Label valueBox;
    juce::TextButton sendButton;
    juce::TextButton modButton;
    juce::Label modLabel;
    juce::ImageComponent modLed;
    juce::TextButton sourceButton;
    std::array<juce::ImageComponent, 3> sourceLeds;
    std::array<juce::Label, 3> sourceLabels;

protected:
    /** Shows a range popup; the default puts it in a call-out box over the top-level component. */
    virtual void launchRangePopup (std::unique_ptr<CustomRangePopup> popup, juce::Component& widget);

private:
    void createParts();
    void configureRangeWidget (juce::Slider& widget, juce::Slider::SliderStyle style);
    juce::NormalisableRange<double> widgetRange (bool isKnob) const;
    void applyWidgetRanges();
    void moveWidgetsSilently();
    void storeAndRefresh (int raw);
    void storeRawValue (int raw);
    int clampRaw (int raw) const noexcept;
    int rawForWidgetPosition (double position, bool isKnob) const;
    double widgetValueForRaw (int raw, bool isKnob) const;
    double truthfulDisplayValue (int raw) const;
    juce::Image ledImageFor (const juce::Component& led, const juce::Image& onImage) const;
    void showLed (juce::ImageComponent& led, bool lit, const juce::Image& onImage, const juce::Image& offImage);
    void notifyEdit();
    juce::String applyRangeFromPopup (std::optional<double> minimum, std::optional<double> maximum, int curve);
    std::optional<double> popupBoundToDisplay (std::optional<double> typed, double normalEnd) const;

    A6ParameterInfo info;

    bool suppressCallbacks = false;
    bool reportingModButtonPress = false;
    bool toggleUsesLed = false, sawUsesLeds = false, valueBoxUsesPalette = false;
    int rawValue = 0;

    double normalRangeMin = 0.0, normalRangeMax = 0.0;
    double currentRangeMin = 0.0, currentRangeMax = 0.0;
    std::optional<double> customMin, customMax;
    int responseCurve = 0;

    double pwmCentreValue = 50.0;

    juce::Image toggleLedOn, toggleLedOff, polarityLedOn, polarityLedOff, modLedOn, modLedOff;
    juce::Image redLed, orangeLed, whiteLed;
    juce::String defaultLedColour { "green" };
    bool modLedLit = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterControl)
};
