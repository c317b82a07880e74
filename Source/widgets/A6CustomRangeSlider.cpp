#include "widgets/A6CustomRangeSlider.h"
#include "widgets/NearestStepInside.h"

#include "editor/ComponentPropertyKeys.h"
#include "widgets/CustomRangePopup.h"

#include <cmath>

namespace
{
/** Places behind the decimal point that show every step of the interval; 3 for no interval. */
int decimalsForInterval (double interval)
{
    if (! std::isfinite (interval) || interval <= 0.0)
        return 3;

    int places = 0;

    while (places < 6 && std::abs (interval - std::round (interval)) > 0.000001)
    {
        interval *= 10.0;
        ++places;
    }

    return places;
}

/** The slider's range as it stands (JUCE 7 has no getter for the whole range). */
juce::NormalisableRange<double> currentRangeOf (const juce::Slider& slider)
{
   #if JUCE_MAJOR_VERSION >= 8
    return slider.getNormalisableRange();
   #else
    return { slider.getMinimum(), slider.getMaximum(), slider.getInterval(), slider.getSkewFactor(), slider.isSymmetricSkew() };
   #endif
}

juce::NormalisableRange<double> withBounds (juce::NormalisableRange<double> range, double start, double end)
{
    range.start = start;
    range.end = end;
    return range;
}

/** The slider value of a custom range end typed in displayed units: the step nearest it that
    still reads inside the typed end (steps of the range's interval, else 1). */
double sliderValueForDisplayedEnd (double displayed, bool isMaximum, const std::function<double (double)>& toDisplay,
                                   const std::function<double (double)>& fromDisplay, const juce::NormalisableRange<double>& normal)
{
    const auto tolerance = 1.0e-9 * juce::jmax (1.0, std::abs (displayed));
    const auto inside = [&] (double v)
    {
        const auto shown = toDisplay (v);
        return isMaximum ? shown <= displayed + tolerance : shown >= displayed - tolerance;
    };

    return nearestStepInside (fromDisplay (displayed), normal.interval > 0.0 ? normal.interval : 1.0, normal.start, normal.end, inside);
}
} // namespace

A6CustomRangeSlider::A6CustomRangeSlider() = default;

A6CustomRangeSlider::~A6CustomRangeSlider()
{
    if (auto* linked = linkedSlider.getComponent())
        linked->removeMouseListener (this);
}

void A6CustomRangeSlider::setRangeTitle (const juce::String& title, juce::Slider* linked)
{
    setRangeTitleProvider ([title] { return title; }, linked);
}

void A6CustomRangeSlider::setRangeTitleProvider (std::function<juce::String()> provider, juce::Slider* linked)
{
    titleProvider = std::move (provider);
    setLinkedSlider (linked);
    adoptCurrentRangeAsNormal();
}

void A6CustomRangeSlider::setLinkedSlider (juce::Slider* linked)
{
    if (auto* old = linkedSlider.getComponent())
        old->removeMouseListener (this);

    linkedSlider = linked;

    if (linked != nullptr)
        linked->addMouseListener (this, false);
}

void A6CustomRangeSlider::setValueTextConverters (std::function<double (double)> toDisplay,
                                                  std::function<double (double)> fromDisplay,
                                                  const juce::String& suffixText)
{
    toDisplayValue = std::move (toDisplay);
    fromDisplayValue = std::move (fromDisplay);
    suffix = suffixText;
    decimals = 3;
}

void A6CustomRangeSlider::setOnCustomRangeChanged (std::function<void()> callback)
{
    onCustomRangeChanged = std::move (callback);
}

bool A6CustomRangeSlider::hasCustomRange() const noexcept
{
    return customMinimum.has_value() || customMaximum.has_value() || curve != A6KnobResponseCurve::linear;
}

bool A6CustomRangeSlider::hasAnyCustomRange() const noexcept
{
    return hasCustomRange() || ! savedRanges.empty();
}

void A6CustomRangeSlider::notifyCustomRangeChanged()
{
    if (onCustomRangeChanged != nullptr)
        onCustomRangeChanged();
}

void A6CustomRangeSlider::setCustomRangeProperty (bool active)
{
    getProperties().set (PropertyKeys::a6CustomRangeActive, active);
    repaint();
}

void A6CustomRangeSlider::captureNormalRanges()
{
    if (! normalRange.has_value())
        normalRange = currentRangeOf (*this);

    if (auto* linked = linkedSlider.getComponent(); linked != nullptr && ! linkedNormalRange.has_value())
        linkedNormalRange = currentRangeOf (*linked);
}

void A6CustomRangeSlider::applyCustomRange (bool notifyRangeChange, bool notifyValueChange)
{
    captureNormalRanges();

    const auto lo = customMinimum.value_or (normalRange->start);
    const auto hi = customMaximum.value_or (normalRange->end);
    const auto valueBefore = getValue();

    setNormalisableRange (makeCurvedRange (withBounds (*normalRange, lo, hi), curve));

    auto* linked = linkedSlider.getComponent();

    if (linked != nullptr)
        linked->setNormalisableRange (makeCurvedRange (withBounds (linkedNormalRange.value_or (currentRangeOf (*linked)), lo, hi),
                                                       curve));

    const auto clamped = juce::jlimit (lo, hi, valueBefore);
    setValue (clamped, juce::dontSendNotification);

    if (notifyValueChange && std::abs (getValue() - valueBefore) > 0.0000001 && onValueChange != nullptr)
        onValueChange();

    if (linked != nullptr)
        linked->setValue (getValue(), juce::dontSendNotification);

    setCustomRangeProperty (hasCustomRange());

    if (notifyRangeChange)
        notifyCustomRangeChanged();
}

void A6CustomRangeSlider::saveCustomRangeForContext()
{
    if (! hasCustomRange())
        savedRanges.erase (contextKey);
    else
        savedRanges[contextKey] = { customMinimum, customMaximum, curve };
}

juce::String A6CustomRangeSlider::validateCustomRangeValues (std::optional<double> minimum, std::optional<double> maximum,
                                                             A6KnobResponseCurve newCurve)
{
    captureNormalRanges();

    if (! normalRange.has_value())
        return "Normal range is unavailable.";

    if (! minimum.has_value() && ! maximum.has_value() && newCurve == A6KnobResponseCurve::linear)
    {
        clearCustomRange();
        return {};
    }

    const auto start = normalRange->start;
    const auto end = normalRange->end;
    const auto tolerance = juce::jmax (0.000000001 * std::abs (end - start), 0.0000001);

    // Bounds typed as the normal ones are no custom bounds at all.
    if (minimum.has_value() && std::abs (*minimum - start) <= tolerance)
        minimum.reset();

    if (maximum.has_value() && std::abs (*maximum - end) <= tolerance)
        maximum.reset();

    auto outside = [start, end] (double value) { return ! std::isfinite (value) || value < start || value > end; };

    if (minimum.has_value() && outside (*minimum))
        return "Minimum must be within the normal range.";

    if (maximum.has_value() && outside (*maximum))
        return "Maximum must be within the normal range.";

    if (! minimum.has_value() && ! maximum.has_value() && newCurve == A6KnobResponseCurve::linear)
    {
        clearCustomRange();
        return {};
    }

    if (! (minimum.value_or (start) < maximum.value_or (end)))
        return "Minimum must be less than maximum.";

    customMinimum = minimum;
    customMaximum = maximum;
    curve = newCurve;
    applyCustomRange (true, true);
    saveCustomRangeForContext();
    return {};
}

juce::String A6CustomRangeSlider::validateCustomRange (std::optional<double> minimum, std::optional<double> maximum,
                                                       A6KnobResponseCurve newCurve)
{
    captureNormalRanges();

    if (! normalRange.has_value())
        return "Normal range is unavailable.";

    if (toDisplayValue == nullptr || fromDisplayValue == nullptr)
        return validateCustomRangeValues (minimum, maximum, newCurve);

    const auto displayStart = toDisplayValue (normalRange->start);
    const auto displayEnd = toDisplayValue (normalRange->end);
    const auto displayLow = juce::jmin (displayStart, displayEnd);
    const auto displayHigh = juce::jmax (displayStart, displayEnd);

    auto outside = [displayLow, displayHigh] (double value)
    { return ! std::isfinite (value) || value < displayLow || value > displayHigh; };

    if (minimum.has_value() && outside (*minimum))
        return "Minimum must be within the normal range.";

    if (maximum.has_value() && outside (*maximum))
        return "Maximum must be within the normal range.";

    if (minimum.has_value())
        minimum = sliderValueForDisplayedEnd (*minimum, false, toDisplayValue, fromDisplayValue, *normalRange);

    if (maximum.has_value())
        maximum = sliderValueForDisplayedEnd (*maximum, true, toDisplayValue, fromDisplayValue, *normalRange);

    return validateCustomRangeValues (minimum, maximum, newCurve);
}

void A6CustomRangeSlider::setContextKey (int key)
{
    if (key == contextKey)
        return;

    saveCustomRangeForContext();
    contextKey = key;

    if (const auto saved = savedRanges.find (key); saved != savedRanges.end())
    {
        customMinimum = saved->second.minimum;
        customMaximum = saved->second.maximum;
        curve = saved->second.curve;
    }
    else
    {
        customMinimum.reset();
        customMaximum.reset();
        curve = A6KnobResponseCurve::linear;
    }

    applyCustomRange (false, false);
    notifyCustomRangeChanged();
}

void A6CustomRangeSlider::setNormalRange (double start, double end, double interval)
{
    const auto hadCustomRange = hasCustomRange();

    auto range = normalRange.value_or (currentRangeOf (*this));
    range.start = start;
    range.end = end;
    range.interval = interval;
    normalRange = range;

    const auto outside = [start, end] (double value) { return value < start || value > end; };

    if ((customMinimum.has_value() && outside (*customMinimum))
        || (customMaximum.has_value() && outside (*customMaximum))
        || ! (customMinimum.value_or (start) < customMaximum.value_or (end)))
    {
        customMinimum.reset();
        customMaximum.reset();
    }

    applyCustomRange (false, true);
    saveCustomRangeForContext();

    if (hadCustomRange && ! hasCustomRange())
        notifyCustomRangeChanged();
}

void A6CustomRangeSlider::adoptCurrentRangeAsNormal()
{
    const auto hadCustomRange = hasCustomRange();

    customMinimum.reset();
    customMaximum.reset();
    curve = A6KnobResponseCurve::linear;
    savedRanges.erase (contextKey);

    normalRange = currentRangeOf (*this);

    if (auto* linked = linkedSlider.getComponent())
        linkedNormalRange = currentRangeOf (*linked);
    else
        linkedNormalRange.reset();

    setCustomRangeProperty (false);

    if (hadCustomRange)
        notifyCustomRangeChanged();
}

void A6CustomRangeSlider::clearCustomRange()
{
    const auto hadCustomRange = hasCustomRange();
    captureNormalRanges();

    customMinimum.reset();
    customMaximum.reset();
    curve = A6KnobResponseCurve::linear;
    savedRanges.erase (contextKey);

    setNormalisableRange (*normalRange);

    if (auto* linked = linkedSlider.getComponent(); linked != nullptr && linkedNormalRange.has_value())
        linked->setNormalisableRange (*linkedNormalRange);

    setCustomRangeProperty (false);

    if (hadCustomRange)
        notifyCustomRangeChanged();
}

void A6CustomRangeSlider::clearAllCustomRanges()
{
    const auto hadAnything = hasCustomRange() || ! savedRanges.empty();
    captureNormalRanges();

    customMinimum.reset();
    customMaximum.reset();
    curve = A6KnobResponseCurve::linear;
    savedRanges.clear();

    setNormalisableRange (*normalRange);

    if (auto* linked = linkedSlider.getComponent(); linked != nullptr && linkedNormalRange.has_value())
        linked->setNormalisableRange (*linkedNormalRange);

    setCustomRangeProperty (false);

    if (hadAnything)
        notifyCustomRangeChanged();
}

juce::String A6CustomRangeSlider::getRangeTitle() const
{
    if (titleProvider != nullptr)
        if (const auto title = titleProvider().trim(); title.isNotEmpty())
            return title;

    if (const auto name = getName().trim(); name.isNotEmpty())
        return name;

    return "KNOB";
}

juce::String A6CustomRangeSlider::formatRangeValue (double sliderValue) const
{
    if (toDisplayValue != nullptr)
        return juce::String (toDisplayValue (sliderValue), decimals < 0 ? 3 : decimals);

    const auto interval = normalRange.has_value() ? normalRange->interval : currentRangeOf (*this).interval;

    if (! std::isfinite (interval) || interval <= 0.0)
    {
        if (std::isfinite (sliderValue) && std::abs (sliderValue - std::round (sliderValue)) <= 0.000001)
            return juce::String (static_cast<juce::int64> (std::llround (sliderValue)));

        return juce::String (sliderValue, 3);
    }

    return juce::String (sliderValue, decimalsForInterval (interval));
}

std::unique_ptr<CustomRangePopup> A6CustomRangeSlider::createCustomRangePopup()
{
    captureNormalRanges();

    if (! normalRange.has_value())
        return nullptr;

    std::optional<juce::String> minimumText, maximumText;

    if (customMinimum.has_value())
        minimumText = formatRangeValue (*customMinimum);

    if (customMaximum.has_value())
        maximumText = formatRangeValue (*customMaximum);

    CustomRangePopup::Texts texts;
    texts.title = getRangeTitle() + " RANGE";
    texts.normalStart = formatRangeValue (normalRange->start);
    texts.normalEnd = formatRangeValue (normalRange->end);
    texts.currentValue = formatRangeValue (getValue());
    texts.customMinimum = minimumText;
    texts.customMaximum = maximumText;
    texts.suffix = suffix;

    juce::Component::SafePointer<A6CustomRangeSlider> safeThis (this);

    auto apply = [safeThis] (std::optional<double> minimum, std::optional<double> maximum, A6KnobResponseCurve newCurve)
    {
        if (safeThis == nullptr)
            return juce::String();

        return safeThis->validateCustomRange (minimum, maximum, newCurve);
    };

    auto clear = [safeThis]
    {
        if (safeThis != nullptr)
            safeThis->clearCustomRange();
    };

    return std::make_unique<CustomRangePopup> (texts, curve, std::move (apply), std::move (clear));
}

void A6CustomRangeSlider::showCustomRangePopup()
{
    if (auto popup = createCustomRangePopup())
        launchCustomRangePopup (std::move (popup));
}

void A6CustomRangeSlider::launchCustomRangePopup (std::unique_ptr<CustomRangePopup> popup)
{
    juce::CallOutBox::launchAsynchronously (std::move (popup), getScreenBounds(), nullptr);
}

bool A6CustomRangeSlider::isFromLinkedSlider (const juce::MouseEvent& event) const
{
    auto* linked = linkedSlider.getComponent();

    return linked != nullptr && event.eventComponent != nullptr
        && (event.eventComponent == linked || linked->isParentOf (event.eventComponent));
}

void A6CustomRangeSlider::mouseDown (const juce::MouseEvent& event)
{
    const auto linked = isFromLinkedSlider (event);

    if (event.mods.isRightButtonDown() && (isRotary() || linked))
    {
        showCustomRangePopup();
        return;
    }

    // The linked slider handles its own presses.
    if (linked)
        return;

    A6Slider::mouseDown (event);
}

// This slider listens to the linked slider's mouse only for the right-click: every other
// event of the linked slider belongs to that slider and must not move this one.
void A6CustomRangeSlider::mouseDrag (const juce::MouseEvent& event)
{
    if (! isFromLinkedSlider (event))
        juce::Slider::mouseDrag (event);
}

void A6CustomRangeSlider::mouseUp (const juce::MouseEvent& event)
{
    if (! isFromLinkedSlider (event))
        A6Slider::mouseUp (event);
}

void A6CustomRangeSlider::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (! isFromLinkedSlider (event))
        juce::Slider::mouseDoubleClick (event);
}

void A6CustomRangeSlider::mouseMove (const juce::MouseEvent& event)
{
    if (! isFromLinkedSlider (event))
        juce::Slider::mouseMove (event);
}

void A6CustomRangeSlider::mouseEnter (const juce::MouseEvent& event)
{
    if (! isFromLinkedSlider (event))
        juce::Slider::mouseEnter (event);
}

void A6CustomRangeSlider::mouseExit (const juce::MouseEvent& event)
{
    if (! isFromLinkedSlider (event))
        juce::Slider::mouseExit (event);
}

void A6CustomRangeSlider::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (! isFromLinkedSlider (event))
        A6Slider::mouseWheelMove (event, wheel);
}
