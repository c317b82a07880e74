/*
 * Keeps a knob, a slider and a value box on one value. setUp stores the handlers and sends changes
 * of either range widget to mirror, which passes the value through snap, the other widget, store,
 * the value box and report, in that order. showValue sets all three without notification, so it
 * reaches none of the handlers.
 */
#include "panels/KnobControlGroup.h"

#include "panels/PanelControls.h"

#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"

#include <optional>

namespace
{
void setUpRangeWidget (juce::Slider& widget, const KnobControlGroup::Setup& setup, juce::Slider::SliderStyle style)
{
    setUpPanelRangeWidget (widget, setup.minimum, setup.maximum, setup.interval, style);
    // The range has to be set first, because a slider limits a new value to the range it has at
    // that moment.
    widget.setValue (setup.value, juce::dontSendNotification);
}
} // namespace

juce::String formatKnobGroupValue (double value, int decimals, const juce::String& suffix)
{
    return juce::String (value, juce::jmax (decimals, 0)) + suffix;
}

void KnobControlGroup::setUp (juce::Component& panel, const Setup& setup, Handlers handlers)
{
    panel.addAndMakeVisible (caption);
    stylePanelCaption (caption, setup.captionText, setup.captionFontHeight);

    for (auto* component : std::initializer_list<juce::Component*> { &knob, &slider, &valueBox })
        panel.addAndMakeVisible (component);

    textDecimals = setup.decimals;
    textSuffix = setup.suffix;
    customValueText = setup.valueText;

    setUpRangeWidget (knob, setup, juce::Slider::RotaryHorizontalVerticalDrag);
    setUpRangeWidget (slider, setup, juce::Slider::LinearHorizontal);

    // A right-click on the knob or the slider opens the knob's range popup, titled after the caption.
    knob.setRangeTitleProvider ([this] { return caption.getText(); }, &slider);

    applyValueBoxPalette (valueBox, true);

    mirrorHandlers = std::move (handlers);
    knob.onValueChange = [this] { mirror (knob, slider); };
    slider.onValueChange = [this] { mirror (slider, knob); };

    refreshValueText();
}

void KnobControlGroup::mirror (juce::Slider& moved, juce::Slider& other)
{
    // Read before the guard below sets the same flag; read afterwards it would be true in a
    // guarded panel and report would not run.
    const auto wasUpdating = mirrorHandlers.updating != nullptr && *mirrorHandlers.updating;

    // A guarded panel drops a change that arrives while the flag is set. Without guardsHandlers
    // such a change is still mirrored and stored, and only the report is left out.
    if (mirrorHandlers.guardsHandlers && wasUpdating)
        return;

    std::optional<juce::ScopedValueSetter<bool>> guard;

    if (mirrorHandlers.guardsHandlers && mirrorHandlers.updating != nullptr)
        guard.emplace (*mirrorHandlers.updating, true);

    auto value = moved.getValue();

    if (mirrorHandlers.snap != nullptr)
    {
        const auto snapped = mirrorHandlers.snap (value);

        // The moved widget is written back only for a real difference: with a dead zone of 3, a
        // knob at 2 goes to 0. The other widget takes the snapped value in either case.
        if (std::abs (snapped - value) > 0.0001)
            moved.setValue (snapped, juce::dontSendNotification);

        value = snapped;
    }

    other.setValue (value, juce::dontSendNotification);

    if (mirrorHandlers.store != nullptr)
        mirrorHandlers.store (value);

    valueBox.setText (valueTextFor (value), juce::dontSendNotification);

    if (! wasUpdating && mirrorHandlers.report != nullptr)
        mirrorHandlers.report (value);
}

void KnobControlGroup::showValue (double value)
{
    knob.setValue (value, juce::dontSendNotification);
    slider.setValue (value, juce::dontSendNotification);
    valueBox.setText (valueTextFor (value), juce::dontSendNotification);
}

juce::String KnobControlGroup::valueTextFor (double value) const
{
    return customValueText != nullptr ? customValueText (value) : defaultValueText (value);
}

void KnobControlGroup::refreshValueText()
{
    valueBox.setText (valueTextFor (knob.getValue()), juce::dontSendNotification);
}

juce::String KnobControlGroup::defaultValueText (double value) const
{
    return formatKnobGroupValue (value, textDecimals, textSuffix);
}

//==================================================================================================
void LfoKnobControlGroup::setUp (juce::Component& panel, const Setup& setup, Handlers handlers)
{
    // Both fields must be set before the base setUp, which ends by writing the first value box
    // text through this class's defaultValueText. Set later, that text would show the old unit and
    // decimals.
    suffix = setup.suffix;
    decimals = setup.decimals;
    KnobControlGroup::setUp (panel, setup, std::move (handlers));
}

juce::String LfoKnobControlGroup::defaultValueText (double value) const
{
    return formatKnobGroupValue (value, decimals, suffix);
}
