#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "panels/PanelLeds.h"
#include "widgets/A6CustomRangeSlider.h"

#include <array>
#include <functional>

/** The routes by which oscillator 2 modulates oscillator 1. */
enum class FmRoute
{
    linearFm = 0,
    exponentialFm = 1,
    pwm = 2
};

/** 1, 2 or 4 for the three routes; 0 for anything else. */
int routeBit (FmRoute route) noexcept;

/** One row of the A6's ASSIGN setting: its raw value and the mask of the routes it links. */
struct FmAssignRow
{
    int raw;
    int mask;
};

/** The eight ASSIGN settings in the order the ASSIGN button walks them. */
inline constexpr std::array<FmAssignRow, 8> fmAssignTable { { { 0, 0 }, { 513, 1 }, { 1025, 2 }, { 1536, 4 },
                                                                { 2050, 3 }, { 2561, 5 }, { 3073, 6 }, { 3584, 7 } } };

/** OSC 2 TO OSC 1 FM: the linear FM, exponential FM and PWM amounts, the ASSIGN setting that
    links two or three of them so that they move together, and the MOD button of the route
    "OSC1 OSC2FM". The panel reports what the user asks for; the editor pushes the A6's
    values back in through setValues. */
class Osc2ToOsc1FmPanel : public juce::Component
{
public:
    Osc2ToOsc1FmPanel();
    ~Osc2ToOsc1FmPanel() override;

    /** The controls of one route. */
    struct FmAmountGroup
    {
        A6CustomRangeSlider knob;
        A6Slider slider;
        juce::Label caption, valueBox;
        juce::ImageComponent assignLed;
    };

    /** Shows the three amounts (clamped to 0..100) and the ASSIGN value (clamped to
        0..4095) without reporting anything. */
    void setValues (double linearFm, double exponentialFm, double pwm, int assignRawValue);
    /** One route's knob, slider and value box show the amount (clamped to 0..100). */
    void setAmountControls (double amount, FmAmountGroup& group);
    /** Each route's assign LED shows whether ASSIGN links it. */
    void refreshAssignLeds();
    /** The MOD LED shows whether the route "OSC1 OSC2FM" is on. */
    void setModIndicator (bool on);

    /** The route mask of a raw ASSIGN value: 7 from 3584 up, else that of the nearest table
        row (the earlier of two equally near). */
    static int assignMaskFor (int raw) noexcept;
    /** The raw value of the table row after the first row with the mask of raw (row 7 wraps
        to row 0; 513 when no row matches). */
    static int nextAssignRaw (int raw) noexcept;
    /** The route is in the ASSIGN mask and the mask links at least two routes. */
    bool isRouteLinked (FmRoute route) const noexcept;
    void reportAmount (FmRoute route, double amount);

    int getAssignRaw() const noexcept { return assignRaw; }
    bool isModOn() const noexcept { return modOn; }

    void setLedColour (const juce::String& colourName);
    void setLedOnImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white);
    void setLedBaseImages (const juce::Image& lit, const juce::Image& unlit);
    void setKnobLookAndFeel (juce::LookAndFeel& look);
    void setSliderLookAndFeel (juce::LookAndFeel& look);
    void setButtonLookAndFeel (juce::LookAndFeel& look);

    void resized() override;

    std::function<void()> onModClicked;
    std::function<void (double)> onLinearFmChanged, onExpFmChanged, onPwmChanged;
    /** The raw value of the ASSIGN row the button moved to. */
    std::function<void (int)> onAssignChanged;

    juce::TextButton modButton;
    juce::ImageComponent modLed;
    juce::Label modLabel;
    /** Linear FM, exponential FM, PWM. */
    std::array<FmAmountGroup, 3> amountGroups;
    juce::TextButton assignButton;
    /** Kept, hidden and never placed, so that stored layouts naming it still load. */
    juce::Component assignPlaceholder;
    juce::Label assignLabel;

private:
    void amountChanged (FmRoute route, double value);
    void assignClicked();
    void showModLed();
    void layoutAmountColumn (FmAmountGroup& group, int x, int width, int height);

    PanelLedLook leds;
    bool modOn = false;
    int assignRaw = 0;
    bool updating = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Osc2ToOsc1FmPanel)
};
