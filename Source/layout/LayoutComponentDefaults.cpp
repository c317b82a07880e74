/*
 * Works out a component's default text, font, size and LCD settings, and, apart from the visual
 * size, records what it finds in the component's own properties. Later calls return the record, so
 * a default stays put when the component is changed afterwards. Each default therefore has to be
 * asked for before an override is applied, or the overridden value would be recorded as the
 * default.
 */
#include "layout/LayoutComponentDefaults.h"

#include "editor/ComponentPropertyKeys.h"
#include "widgets/A6LcdLabel.h"
#include "widgets/LcdPaletteStyling.h"

namespace
{
/** The recorded value under the key, or else the computed one, recorded first. */
template <typename Value, typename Compute>
Value recordedOr (juce::Component& component, const juce::Identifier& key, Compute&& compute)
{
    // Testing for the key and not for the value lets false, 0 and an empty string count as
    // recorded.
    if (const auto* recorded = component.getProperties().getVarPointer (key))
        return static_cast<Value> (*recorded);

    const Value value = compute();
    component.getProperties().set (key, value);
    return value;
}
} // namespace

// The first matching cast wins, and subclasses get the name of their base: a ToggleButton gives
// "button".
juce::String componentKindName (const juce::Component& component)
{
    if (dynamic_cast<const juce::ComboBox*> (&component) != nullptr)      return "dropdown";
    if (dynamic_cast<const juce::Button*> (&component) != nullptr)        return "button";
    if (dynamic_cast<const juce::Slider*> (&component) != nullptr)        return "slider";
    if (dynamic_cast<const juce::Label*> (&component) != nullptr)         return "label";
    if (dynamic_cast<const juce::ImageComponent*> (&component) != nullptr) return "image";
    if (dynamic_cast<const juce::TextEditor*> (&component) != nullptr)    return "textEditor";
    return "component";
}

// Asks for TextButton, not Button, so a toggle button gives an empty string, as does a combo box.
juce::String currentTextOf (const juce::Component& component)
{
    if (const auto* label = dynamic_cast<const juce::Label*> (&component))
        return label->getText();

    if (const auto* button = dynamic_cast<const juce::TextButton*> (&component))
        return button->getButtonText();

    if (const auto* editor = dynamic_cast<const juce::TextEditor*> (&component))
        return editor->getText();

    return {};
}

// A missing property converts to false, so an unmarked component does not count, nor does an
// A6LcdLabel even if marked. The result picks the fallback scale and insets below.
bool isValueBoxLabel (const juce::Component& component)
{
    return dynamic_cast<const A6LcdLabel*> (&component) == nullptr
        && static_cast<bool> (component.getProperties()[PropertyKeys::a6ValueBoxPaletteLabel]);
}

// Does not go through recordedOr, because a component that is neither label nor text editor gives
// -1, which must not be recorded as a size.
float defaultFontSizeOf (juce::Component& component)
{
    if (const auto* recorded = component.getProperties().getVarPointer (PropertyKeys::layoutEditorDefaultFontSize))
        return static_cast<float> (static_cast<double> (*recorded));

    float height = -1.0f;

    if (const auto* label = dynamic_cast<const juce::Label*> (&component))
        height = label->getFont().getHeight();
    else if (const auto* editor = dynamic_cast<const juce::TextEditor*> (&component))
        height = editor->getFont().getHeight();

    if (height > 0.0f)
        component.getProperties().set (PropertyKeys::layoutEditorDefaultFontSize, static_cast<double> (height));

    return height;
}

// The shorter side, so 40 by 24 gives 24, or -1 while either side is zero. It follows the current
// bounds on every call.
int defaultVisualSizeOf (const juce::Component& component)
{
    if (component.getWidth() <= 0 || component.getHeight() <= 0)
        return -1;

    return juce::jmin (component.getWidth(), component.getHeight());
}

juce::String defaultTextOf (juce::Component& component)
{
    return recordedOr<juce::String> (component, PropertyKeys::layoutEditorDefaultText,
                                     [&] { return currentTextOf (component); });
}

// Anything but a label or text editor, buttons included, is recorded as not bold.
bool defaultBoldOf (juce::Component& component)
{
    return recordedOr<bool> (component, PropertyKeys::layoutEditorDefaultBold, [&]
    {
        if (const auto* label = dynamic_cast<const juce::Label*> (&component))
            return label->getFont().isBold();

        if (const auto* editor = dynamic_cast<const juce::TextEditor*> (&component))
            return editor->getFont().isBold();

        return false;
    });
}

float defaultLcdTextScaleOf (juce::Component& component)
{
    const auto scale = recordedOr<double> (component, PropertyKeys::layoutEditorDefaultLcdTextScale, [&]
    {
        // Two keys are in play: the scale in use, read here, and the recorded default. The
        // fallback handed over is 0.84 for a value box and 0.88 otherwise.
        const auto fallback = isValueBoxLabel (component) ? 0.84f : 0.88f;
        return static_cast<double> (getPositiveFloatProperty (component, PropertyKeys::layoutEditorLcdTextScale, fallback));
    });

    return static_cast<float> (scale);
}

// The inset in use at the first call becomes the default, with 5 as the fallback for a value box
// and 4 otherwise.
int defaultLcdHorizontalInsetOf (juce::Component& component)
{
    return recordedOr<int> (component, PropertyKeys::layoutEditorDefaultLcdHorizontalInset, [&]
    {
        return getIntProperty (component, PropertyKeys::layoutEditorLcdHorizontalInset, isValueBoxLabel (component) ? 5 : 4);
    });
}

int defaultLcdVerticalInsetOf (juce::Component& component)
{
    return recordedOr<int> (component, PropertyKeys::layoutEditorDefaultLcdVerticalInset, [&]
    {
        return getIntProperty (component, PropertyKeys::layoutEditorLcdVerticalInset, isValueBoxLabel (component) ? 4 : 3);
    });
}

// Shifts have the same fallback, 0, for value boxes and other components.
int defaultLcdVerticalShiftOf (juce::Component& component)
{
    return recordedOr<int> (component, PropertyKeys::layoutEditorDefaultLcdVerticalShift, [&]
    {
        return getIntProperty (component, PropertyKeys::layoutEditorLcdVerticalShift, 0);
    });
}

int defaultTextVerticalShiftOf (juce::Component& component)
{
    return recordedOr<int> (component, PropertyKeys::layoutEditorDefaultTextVerticalShift, [&]
    {
        return getIntProperty (component, PropertyKeys::layoutEditorTextVerticalShift, 0);
    });
}
