#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/A6KnobResponseCurve.h"
#include "widgets/A6Slider.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

class CustomRangePopup;

/** A knob that the user can narrow to a custom range inside its normal range and give a
    response curve, through a popup opened by a right-click.

    A slider that shows several things in turn (one envelope or LFO at a time) is given a
    context key and keeps one custom range per key. While a custom range or curve is active
    the slider carries the property "a6CustomRangeActive" = true, which turns the knob red. */
class A6CustomRangeSlider : public A6Slider
{
public:
    /** The custom range kept for a context that is not shown. */
    struct SavedCustomRange
    {
        std::optional<double> minimum, maximum;
        A6KnobResponseCurve curve = A6KnobResponseCurve::linear;
    };

    A6CustomRangeSlider();
    ~A6CustomRangeSlider() override;

    /** A fixed title for the popup ("MORPH", "MACRO 3" ...); adopts the current range as normal. */
    void setRangeTitle (const juce::String& title, juce::Slider* linked = nullptr);

    /** A function naming the knob in the popup; adopts the current range as normal. */
    void setRangeTitleProvider (std::function<juce::String()> provider, juce::Slider* linked = nullptr);

    /** A second control that shows the same range; its right-clicks open this slider's popup. */
    void setLinkedSlider (juce::Slider* linked);
    juce::Slider* getLinkedSlider() const noexcept { return linkedSlider.getComponent(); }

    /** Converters between slider values and the values the user sees and types. */
    void setValueTextConverters (std::function<double (double)> toDisplay,
                                 std::function<double (double)> fromDisplay,
                                 const juce::String& suffix);

    void setOnCustomRangeChanged (std::function<void()> callback);

    /** Saves the shown context's range, shows the context of this key and notifies. */
    void setContextKey (int key);
    int getContextKey() const noexcept { return contextKey; }

    /** Replaces the normal range; custom bounds that no longer fit are dropped (the curve stays). */
    void setNormalRange (double start, double end, double interval);

    /** The slider's current range becomes its normal range and every custom setting of the
        shown context is cleared. Callers set the slider's range first. */
    void adoptCurrentRangeAsNormal();

    void clearCustomRange();
    void clearAllCustomRanges();

    /** A custom minimum, maximum or curve in the shown context. */
    bool hasCustomRange() const noexcept;

    /** A custom range in the shown context or any saved one. */
    bool hasAnyCustomRange() const noexcept;

    /** Checks and applies a range in slider units; returns the error text or empty. */
    juce::String validateCustomRangeValues (std::optional<double> minimum, std::optional<double> maximum,
                                            A6KnobResponseCurve curve);

    /** The same in displayed units (through the converters when both are set). */
    juce::String validateCustomRange (std::optional<double> minimum, std::optional<double> maximum,
                                      A6KnobResponseCurve curve);

    /** The title shown in the popup: the provider's text, the component name, or "KNOB". */
    juce::String getRangeTitle() const;

    /** A slider value as the popup shows it. */
    juce::String formatRangeValue (double sliderValue) const;

    /** Builds the popup for the current state; none without a normal range. */
    std::unique_ptr<CustomRangePopup> createCustomRangePopup();

    /** Opens the popup in a call-out box at the slider. */
    void showCustomRangePopup();

    std::optional<double> getCustomMinimum() const noexcept { return customMinimum; }
    std::optional<double> getCustomMaximum() const noexcept { return customMaximum; }
    A6KnobResponseCurve getCurve() const noexcept { return curve; }
    const std::optional<juce::NormalisableRange<double>>& getNormalRange() const noexcept { return normalRange; }
    const std::map<int, SavedCustomRange>& getSavedRanges() const noexcept { return savedRanges; }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

protected:
    /** Shows a popup; the default puts it in a call-out box on the desktop. */
    virtual void launchCustomRangePopup (std::unique_ptr<CustomRangePopup> popup);

private:
    void captureNormalRanges();
    void applyCustomRange (bool notifyRangeChange, bool notifyValueChange);
    void saveCustomRangeForContext();
    void notifyCustomRangeChanged();
    void setCustomRangeProperty (bool active);
    bool isFromLinkedSlider (const juce::MouseEvent&) const;

    std::function<juce::String()> titleProvider;
    juce::Component::SafePointer<juce::Slider> linkedSlider;
    std::optional<juce::NormalisableRange<double>> normalRange, linkedNormalRange;
    std::optional<double> customMinimum, customMaximum;
    A6KnobResponseCurve curve = A6KnobResponseCurve::linear;
    std::map<int, SavedCustomRange> savedRanges;
    int contextKey = 0;
    std::function<double (double)> toDisplayValue, fromDisplayValue;
    int decimals = -1;
    juce::String suffix;
    std::function<void()> onCustomRangeChanged;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6CustomRangeSlider)
};
