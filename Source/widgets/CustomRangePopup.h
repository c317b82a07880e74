#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "panels/EnvelopeCurveDisplay.h"
#include "widgets/A6AlertButtonLookAndFeel.h"
#include "widgets/A6KnobResponseCurve.h"

#include <functional>
#include <optional>

/** What a range editor field holds: nothing, a number, or text that is not a number. */
struct ParsedRangeValue
{
    bool valid = true;
    std::optional<double> value;
};

/** Reads a range editor's text: empty means no value; a trailing "%" is ignored; otherwise
    only digits, "+", "-" and "." are allowed, and the whole text must read as one finite
    decimal number. */
ParsedRangeValue parseRangeValueText (const juce::String& text);

/** The popup of A6CustomRangeSlider: custom minimum and maximum, a response curve preview
    that cycles through the curves when clicked, APPLY and CLEAR. It lives in a call-out box
    and closes it after a successful APPLY or a CLEAR. */
class CustomRangePopup : public juce::Component
{
public:
    struct Texts
    {
        juce::String title;
        juce::String normalStart, normalEnd;
        juce::String currentValue;
        std::optional<juce::String> customMinimum, customMaximum;
        juce::String suffix;
    };

    /** Checks and applies a range; returns an error text, empty on success. */
    using ApplyCallback = std::function<juce::String (std::optional<double>, std::optional<double>, A6KnobResponseCurve)>;

    CustomRangePopup (const Texts& texts, A6KnobResponseCurve curve, ApplyCallback onApply, std::function<void()> onClear);
    ~CustomRangePopup() override;

    /** Parses both editors and hands them to the apply callback; shows the error or closes. */
    void applyClicked();
    void clearClicked();
    void useDefaultClicked();
    void curvePreviewClicked();
    void useCurrentClicked (bool forMaximum);

    A6KnobResponseCurve getCurve() const noexcept { return curve; }

    /** Colours of the NORMAL RANGE line and of the three captions. */
    void setLabelColours (juce::Colour normalRange, juce::Colour captions);

    /** True once the popup asked its call-out box to close. */
    bool wasDismissed() const noexcept { return dismissed; }

    void resized() override;
    void paint (juce::Graphics&) override;

    static constexpr juce::uint32 accentColour = 0xff17457d;

    juce::Label titleLabel, normalRangeLabel;
    juce::Label minimumCaption { {}, "CUSTOM MINIMUM" };
    juce::Label maximumCaption { {}, "CUSTOM MAXIMUM" };
    juce::Label curveCaption { {}, "RESPONSE CURVE" };
    juce::TextEditor minimumEditor, maximumEditor;
    juce::TextButton useCurrentMinimumButton { "USE CURRENT" };
    juce::TextButton useCurrentMaximumButton { "USE CURRENT" };
    juce::TextButton useDefaultButton { "USE DEFAULT" };
    juce::TextButton applyButton { "APPLY" };
    juce::TextButton clearButton { "CLEAR" };
    juce::Label statusLabel;

    /** The response curve rising from left to right with its name, S-CURVE 2 stretched over
        the full height as the knob follows it; a click asks for the next curve. */
    EnvelopeCurveDisplay curvePreview;

private:
    void curveChanged();
    void dismiss();
    void styleEditor (juce::TextEditor&);
    static void focusEditor (juce::TextEditor&);

    juce::String currentValueText;
    A6KnobResponseCurve curve;
    ApplyCallback onApply;
    std::function<void()> onClear;
    A6AlertButtonLookAndFeel buttonLook;
    bool dismissed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomRangePopup)
};
