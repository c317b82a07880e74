/*
 * Holds the small helpers that page widgets share for dimming, styling and showing raw values
 * without reporting them as edits.
 */
#include "pages/PageWidgetGroups.h"

#include "pages/PerformanceWidgets.h"
#include "widgets/LookDrawingHelpers.h"

namespace
{
/** Opacity of a control that a switch has made irrelevant. */
constexpr float dimmedAlpha = 0.42f;
} // namespace

void setComponentsEnabledDimmed (bool enabled, std::initializer_list<juce::Component*> components)
{
    for (auto* component : components)
    {
        // Null entries are skipped, so a caller can list components that may not exist.
        if (component == nullptr)
            continue;

        component->setEnabled (enabled);
        component->setAlpha (enabled ? 1.0f : dimmedAlpha);
    }
}

void dimSliderRow (PageSliderRow& row, bool enabled)
{
    setComponentsEnabledDimmed (enabled, { &row.caption, &row.knob, &row.slider, &row.valueBox });
}

void setComboFromRaw (juce::ComboBox& combo, int raw)
{
    // The item count takes part in the conversion, so the list must be filled first. The silent
    // selection keeps onChange from treating a shown value as a user's choice.
    if (combo.getNumItems() > 0)
        combo.setSelectedId (comboIdForRaw (raw, combo.getNumItems()), juce::dontSendNotification);
}

void setCurveSelectorFromRaw (PerformanceCurveSelector& selector, int raw)
{
    const auto type = nearestCurveType (raw);

    // Comparing first avoids setting, and so repainting, a curve already shown.
    if (type != selector.display.getCurve())
        selector.display.setCurve (static_cast<EnvelopeCurveDisplay::Curve> (type));
}

void stylePageLabel (juce::Label& label, const juce::String& text, juce::Justification justification)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, juce::Colour (0xff151515));
    label.setFont (LookDrawing::makeFont (12.0f, true));
    label.setJustificationType (justification);
}
