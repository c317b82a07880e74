/*
 * Runs the on-screen control of one A6 parameter: rawValue holds its value, and the knob, slider,
 * buttons, LEDs and value text are views of it. A user's gesture goes from a widget callback
 * through a conversion to a raw value, is stored and shown, and is then reported by notifyEdit;
 * values set silently or by the device are stored and shown without that report. While the control
 * moves its own widgets, suppressCallbacks keeps those moves from counting as edits. A custom
 * range narrows what the knob and slider can reach, while the value text keeps to the normal
 * range. The constructor creates the parts for all control kinds, and later calls only switch
 * which of them are visible.
 */
#include "parameters/ParameterControl.h"

#include "parameters/ParameterControlRules.h"
#include "parameters/ParameterTexts.h"
#include "device/Rounding.h"
#include "device/ValueMapping.h"
#include "editor/ComponentPropertyKeys.h"
#include "panels/PanelLeds.h"
#include "widgets/A6KnobResponseCurve.h"
#include "widgets/CustomRangePopup.h"
#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"
#include "widgets/NearestStepInside.h"
#include "widgets/ShownScaleComponentImage.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr auto pi = juce::MathConstants<float>::pi;

bool isContinuous (const A6ParameterInfo& info) noexcept
{
    return info.controlKind == controlContinuous;
}

// Limited to the size of the options array, so a loop up to this count cannot index past it even
// if the record states more; a negative count gives no passes.
int optionCountOf (const A6ParameterInfo& info) noexcept
{
    return std::clamp (info.optionCount, 0, static_cast<int> (info.options.size()));
}

/** A raw value of the control moved to the nearest one whose display value lies inside its
    custom range; unchanged without one. Display values are the normal (truthful) ones, as
    the value box shows them. */
int rawInsideCustomRange (const ParameterControl& control, int raw)
{
    // One bound is enough to make a range custom. The open end then comes from currentRangeMin or
    // currentRangeMax, which applyRangeToSliders has filled with the normal end.
    if (! (control.getCustomMin().has_value() || control.getCustomMax().has_value()))
        return raw;

    const auto& info = control.getInfo();
    // A parameter's display range may run downwards, with its minimum above its maximum, so the
    // ends are put in order before anything is compared with them.
    const auto low = std::min (control.getCurrentRangeMin(), control.getCurrentRangeMax());
    const auto high = std::max (control.getCurrentRangeMin(), control.getCurrentRangeMax());
    // The margin grows with the span and is never below 1e-9: a span of 200 gives 2e-7. A display
    // value that differs from a bound only by floating-point rounding therefore still counts as
    // inside.
    const auto tolerance = 1.0e-9 * std::max (1.0, high - low);
    const auto inside = [&] (double r)
    {
        const auto display = controlRawToDisplay (info, static_cast<int> (r), info.displayMin, info.displayMax);
        return display >= low - tolerance && display <= high + tolerance;
    };

    return static_cast<int> (nearestStepInside (raw, 1.0, info.rawMin, std::max (info.rawMin, info.rawMax), inside));
}
} // namespace

//==============================================================================
void ParameterControl::RangeSlider::mouseDown (const juce::MouseEvent& event)
{
    // A right-button press belongs to the range popup: it must not move the value first.
    if (! event.mods.isRightButtonDown())
        A6Slider::mouseDown (event);
}

// The press of a right-button gesture was withheld from the slider, so its drag start still
// belongs to an earlier gesture. The drag has to be withheld as well.
void ParameterControl::RangeSlider::mouseDrag (const juce::MouseEvent& event)
{
    if (! event.mods.isRightButtonDown())
        juce::Slider::mouseDrag (event);
}

// JUCE still names the released button in the modifiers of a mouseUp, so this test recognises the
// end of a right-button gesture whose press the slider did not get.
void ParameterControl::RangeSlider::mouseUp (const juce::MouseEvent& event)
{
    if (! event.mods.isRightButtonDown())
        A6Slider::mouseUp (event);
}

// A double-click sends a slider to its return value where applyWidgetRanges has set one; with the
// right button that would change the value while the range popup is wanted.
void ParameterControl::RangeSlider::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (! event.mods.isRightButtonDown())
        juce::Slider::mouseDoubleClick (event);
}

//==============================================================================
ParameterControl::ParameterControl (A6ParameterInfo record, double squareWidthCentre)
    : info (record),
      pwmCentreValue (squareWidthCentre)
{
    // applyRangeToSliders reads the normal ends and setDisplayValueSilently clamps to the current
    // ones, so both pairs must be filled before either runs.
    normalRangeMin = currentRangeMin = info.displayMin;
    normalRangeMax = currentRangeMax = info.displayMax;

    createParts();

    if (isContinuous (info))
    {
        // The widgets need their range before their value: a juce::Slider clamps what it is given
        // to the range it has at that moment.
        applyRangeToSliders (false);
        setDisplayValueSilently (initialDisplayValue (info, pwmCentreValue));
    }
    else
    {
        setDisplayValueSilently (rawToDisplayValue (info.offRaw));
    }
}

// The parts are members and outlive this body, so the mouse listener added in createParts is taken
// off while the control is still whole. Resetting the look-and-feel keeps a part from holding on
// to one that was set on it.
ParameterControl::~ParameterControl()
{
    for (auto* child : getChildren())
    {
        child->removeMouseListener (this);
        child->setLookAndFeel (nullptr);
    }
}

// Parts of the record's own kind are added visibly, and the others join as hidden children.
// useToggleLed, useSawLeds and resized() then only have to switch visibility and never create
// anything.
void ParameterControl::createParts()
{
    const auto textColourValue = juce::Colour (textColour);
    const juce::String name (info.name);

    nameLabel.setText (name, juce::dontSendNotification);
    nameLabel.setColour (juce::Label::textColourId, textColourValue);
    nameLabel.setJustificationType (juce::Justification::centredLeft);
    nameLabel.setTooltip ("NRPN: " + juce::String (info.nrpn) + "\nID: " + juce::String (info.id)
                          + "\nRaw range: " + juce::String (info.rawMin) + " to " + juce::String (info.rawMax));
    addAndMakeVisible (nameLabel);

    valueBox.setColour (juce::Label::textColourId, textColourValue);
    valueBox.setJustificationType (juce::Justification::centredRight);
    valueBox.setFont (LookDrawing::makeFont (13.5f, true));
    addAndMakeVisible (valueBox);

    setSendButtonTexts (false);
    addAndMakeVisible (sendButton);

    switch (info.controlKind)
    {
        case controlContinuous:
            configureRangeWidget (knob, juce::Slider::RotaryHorizontalVerticalDrag);
            configureRangeWidget (slider, juce::Slider::LinearHorizontal);
            // Rotary angles count clockwise from twelve o'clock: the knob turns from 225 to 495
            // degrees, a sweep of 270 degrees with the gap at the bottom. The last argument stops
            // it at the ends instead of letting a drag wrap round.
            knob.setRotaryParameters (pi * 1.25f, pi * 2.75f, true);
            addAndMakeVisible (knob);
            addAndMakeVisible (slider);
            break;

        case controlToggle:
        case controlLatchedButton:
            toggleButton.setButtonText (name);
            toggleButton.setColour (juce::ToggleButton::tickColourId, juce::Colour (accentColour));
            addAndMakeVisible (toggleButton);
            break;

        case controlEnumButtons:
            for (int i = 0; i < optionCountOf (info); ++i)
            {
                auto& button = choiceButtons[static_cast<size_t> (i)];
                button.setButtonText (info.options[static_cast<size_t> (i)].label);
                button.setColour (juce::TextButton::buttonColourId, juce::Colour (buttonColour));
                button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (accentColour));
                button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xffffffff));
                button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff000000));
                addAndMakeVisible (button);
            }
            break;

        case controlMomentaryButton:
            momentaryButton.setButtonText (name);
            addAndMakeVisible (momentaryButton);
            break;

        // A kind not listed gets no value widget, just the name, value box and send button made
        // above.
        default:
            break;
    }

    // Parts of other kinds and presentations start hidden.
    toggleLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    inlineLabel.setText (name, juce::dontSendNotification);
    inlineLabel.setJustificationType (juce::Justification::centredLeft);

    positiveLabel.setText ("POS", juce::dontSendNotification);
    negativeLabel.setText ("NEG", juce::dontSendNotification);

    modLabel.setText ("MOD", juce::dontSendNotification);
    modLabel.setFont (LookDrawing::makeFont (12.0f, true));
    modLabel.setJustificationType (juce::Justification::centred);

    const char* sourceNames[] { "OSC 1 SINE", "OSC 2 SINE", "RING MOD" };

    for (size_t i = 0; i < sourceLabels.size(); ++i)
    {
        sourceLabels[i].setText (sourceNames[i], juce::dontSendNotification);
        sourceLabels[i].setFont (LookDrawing::makeFont (11.0f, true));
        sourceLabels[i].setJustificationType (juce::Justification::centredLeft);
    }

    for (auto* label : { &inlineLabel, &positiveLabel, &negativeLabel, &modLabel, &sourceLabels[0], &sourceLabels[1], &sourceLabels[2] })
        label->setColour (juce::Label::textColourId, textColourValue);

    for (auto* led : { &toggleLed, &positiveLed, &negativeLed, &modLed, &sourceLeds[0], &sourceLeds[1], &sourceLeds[2] })
        led->setImagePlacement (juce::RectanglePlacement::stretchToFit);

    // A part without a parent is one the switch above did not add. This must come before the
    // listener loop below, which reaches only children; a part added later would not report its
    // presses to mouseDown.
    for (auto* part : std::initializer_list<juce::Component*> {
             &knob, &slider, &toggleButton, &toggleLed, &inlineLabel, &momentaryButton, &choiceButtons[0],
             &choiceButtons[1], &choiceButtons[2], &cycleButton, &positiveLed, &negativeLed, &positiveLabel,
             &negativeLabel, &modButton, &modLabel, &modLed, &sourceButton, &sourceLeds[0], &sourceLeds[1],
             &sourceLeds[2], &sourceLabels[0], &sourceLabels[1], &sourceLabels[2] })
        if (part->getParentComponent() == nullptr)
            addChildComponent (part);

    // Every press on a part reaches mouseDown: the knob and slider for the range popup, all
    // others for the details panel.
    for (auto* child : getChildren())
        child->addMouseListener (this, false);

    // The flag is a second guard beside dontSendNotification: whatever the widgets report while
    // the control itself moves them must not be stored and announced as an edit.
    knob.onValueChange = [this]
    {
        if (! suppressCallbacks)
            applySliderValue (knob.getValue(), true);
    };

    slider.onValueChange = [this]
    {
        if (! suppressCallbacks)
            applySliderValue (slider.getValue(), false);
    };

    toggleButton.onClick = [this]
    {
        // A ToggleButton has already flipped when onClick runs, so its state is the new value
        // wanted and not the old one.
        if (! suppressCallbacks)
            setRawValueAndNotify (toggleButton.getToggleState() ? info.onRaw : info.offRaw);
    };

    for (size_t i = 0; i < choiceButtons.size(); ++i)
    {
        // The click only picks the raw value of the option with the same index. refreshWidgets
        // then turns on the button whose option matches and turns off the others, so no radio
        // group is needed.
        choiceButtons[i].onClick = [this, i]
        {
            if (! suppressCallbacks)
                setRawValueAndNotify (info.options[i].raw);
        };
    }

    cycleButton.onClick = [this]
    {
        if (! suppressCallbacks)
            setRawValueAndNotify (nextCycleRaw (rawValue));
    };

    momentaryButton.onClick = [this]
    {
        // A repeated press must be reported although onRaw is already stored. That works because
        // setRawValueAndNotify, unlike setRawValueFromMove, does not compare with the old value.
        if (! suppressCallbacks)
            setRawValueAndNotify (info.onRaw);
    };

    sourceButton.onClick = [this]
    {
        if (! suppressCallbacks)
            setRawValueAndNotify (nextPostFilterSourceRaw (rawValue));
    };

    sendButton.onClick = [this]
    {
        if (suppressCallbacks)
            return;

        // The widgets are read back first, so that the value sent agrees with what they show, and
        // the text follows. Reading back only stores the value, so pressing send raises no
        // onValueChanged.
        readValueFromWidgets();
        refreshValueText();

        if (onSendRequested != nullptr)
            onSendRequested (info, rawValue);
    };

    modButton.onClick = [this]
    {
        if (! suppressCallbacks && onModButton != nullptr)
            onModButton (info);
    };
}

void ParameterControl::configureRangeWidget (juce::Slider& widget, juce::Slider::SliderStyle style)
{
    widget.setSliderStyle (style);
    widget.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    widget.setVelocityBasedMode (false);
    // Drags normally follow the mouse distance. The last two arguments let the user hold shift to
    // swap to velocity mode, where the speed of the mouse sets the size of the change.
    widget.setVelocityModeParameters (0.2, 1, 0.05, true, juce::ModifierKeys::shiftModifier);
}

//==============================================================================
int ParameterControl::clampRaw (int raw) const noexcept
{
    // std::clamp requires an upper bound that is not below the lower one. A record whose rawMax
    // lies under rawMin therefore gives rawMin for any input instead of undefined behaviour.
    return std::clamp (raw, info.rawMin, std::max (info.rawMin, info.rawMax));
}

// Works with the current ends, custom ones included, so it serves to place the widgets. Texts and
// range checks go through truthfulDisplayValue instead.
double ParameterControl::rawToDisplayValue (int raw) const
{
    return controlRawToDisplay (info, raw, currentRangeMin, currentRangeMax);
}

double ParameterControl::truthfulDisplayValue (int raw) const
{
    // Texts show the value as it is, also when a custom knob range does not reach it: a value
    // from the A6 outside the range must not read as the range end.
    return controlRawToDisplay (info, raw, normalRangeMin, normalRangeMax);
}

int ParameterControl::displayToRawValue (double display) const
{
    return controlDisplayToRaw (info, display);
}

// A widget counts in raw steps, in display units or in negated display units, as the record
// decides. widgetRange and rawForWidgetPosition branch on the same scale, and all three must agree
// or the widget would stand at one value and store another.
double ParameterControl::widgetValueForRaw (int raw, bool isKnob) const
{
    switch (isKnob ? knobScaleOf (info) : sliderScaleOf (info))
    {
        case WidgetScale::raw:             return clampRaw (raw);
        case WidgetScale::negatedDisplay:  return -rawToDisplayValue (raw);
        case WidgetScale::display:         break;
    }

    return rawToDisplayValue (raw);
}

// Reverses widgetValueForRaw: the position is taken back through the same scale, so a negated
// widget at -12 stands for display value 12.
int ParameterControl::rawForWidgetPosition (double position, bool isKnob) const
{
    int raw = 0;

    switch (isKnob ? knobScaleOf (info) : sliderScaleOf (info))
    {
        case WidgetScale::raw:             raw = clampRaw (roundHalfAwayToInt (position)); break;
        case WidgetScale::negatedDisplay:  raw = displayToRawValue (-position); break;
        case WidgetScale::display:         raw = displayToRawValue (position); break;
    }

    // Converting to a whole raw step can land just outside a custom bound, so the result is moved
    // to the nearest raw value inside it as the last step.
    return rawInsideCustomRange (*this, raw);
}

double ParameterControl::knobValueForRaw (int raw) const
{
    return widgetValueForRaw (raw, true);
}

double ParameterControl::sliderValueForRaw (int raw) const
{
    return widgetValueForRaw (raw, false);
}

juce::String ParameterControl::formatDisplayValue (double display) const
{
    return formatControlDisplayValue (info, display);
}

juce::String ParameterControl::valueTextForRaw (int raw) const
{
    if (isContinuous (info))
        return formatDisplayValue (truthfulDisplayValue (raw));

    return controlValueText (info, raw, normalRangeMin, normalRangeMax);
}

void ParameterControl::refreshValueText()
{
    // The test relies on the kinds from controlContinuous to controlMomentaryButton being
    // consecutive enum values. A new kind must be placed between them, or its value box stays
    // empty.
    const auto known = info.controlKind >= controlContinuous && info.controlKind <= controlMomentaryButton;
    valueBox.setText (known ? valueTextForRaw (rawValue) : juce::String(), juce::dontSendNotification);
}

void ParameterControl::moveWidgetsSilently()
{
    // The setter restores the value it found, not false. refreshWidgets and others call this with
    // the flag already set, and their own suppression has to last beyond this call.
    const juce::ScopedValueSetter<bool> guard (suppressCallbacks, true);
    slider.setValue (sliderValueForRaw (rawValue), juce::dontSendNotification);
    knob.setValue (knobValueForRaw (rawValue), juce::dontSendNotification);
}

void ParameterControl::refreshWidgets()
{
    const juce::ScopedValueSetter<bool> guard (suppressCallbacks, true);

    switch (info.controlKind)
    {
        case controlContinuous:
            moveWidgetsSilently();

            if (isPostFilterSourcesControl (info))
                updatePostFilterSourceLeds (rawValue);
            break;

        case controlToggle:
        case controlLatchedButton:
            // Any value other than offRaw shows as on, so a raw value that equals neither offRaw
            // nor onRaw still ticks the button. updateToggleLed uses the same test, which keeps
            // the LED and the button in step.
            toggleButton.setToggleState (clampRaw (rawValue) != info.offRaw, juce::dontSendNotification);
            updateToggleLed();
            break;

        case controlEnumButtons:
            // Here the match is exact: a raw value that belongs to no option leaves all the
            // buttons off.
            for (int i = 0; i < optionCountOf (info); ++i)
                choiceButtons[static_cast<size_t> (i)].setToggleState (info.options[static_cast<size_t> (i)].raw == rawValue,
                                                                       juce::dontSendNotification);
            updatePolarityLeds();
            break;

        default:
            break;
    }
}

// Stores without clamping, so limits are up to the caller. onRawValueStored hears of silent stores
// and of equal values too, whereas onValueChanged hears only of edits.
void ParameterControl::storeRawValue (int raw)
{
    rawValue = raw;

    if (onRawValueStored != nullptr)
        onRawValueStored (raw);
}

// The store comes first because both refreshes read rawValue and not the argument.
void ParameterControl::storeAndRefresh (int raw)
{
    storeRawValue (raw);
    refreshWidgets();
    refreshValueText();
}

//==============================================================================
void ParameterControl::setRawValueSilently (int raw)
{
    const auto clamped = clampRaw (raw);

    // An unchanged value does nothing here, not even a call of onRawValueStored.
    // setRawValueAndNotify and applyDeviceRawValue make no such test and run in full.
    if (clamped != rawValue)
        storeAndRefresh (clamped);
}

void ParameterControl::setDisplayValueSilently (double display)
{
    const juce::ScopedValueSetter<bool> guard (suppressCallbacks, true);

    if (isContinuous (info))
    {
        // Clamping to the current ends makes a custom range apply here too: with a range of 20 to
        // 80, a display value of 95 is stored as the raw value for 80.
        const auto raw = displayToRawValue (clampBetweenEnds (display, currentRangeMin, currentRangeMax));

        if (raw != rawValue)
        {
            storeRawValue (raw);
            moveWidgetsSilently();
        }
    }
    else
    {
        // Kinds other than continuous have no scale to convert from, so they take their kind's
        // default whatever display value is passed.
        storeRawValue (clampRaw (defaultRawOfKind (info)));
    }

    // Runs even if the raw value did not change. The constructor depends on this for the first
    // value text and the first state of the buttons.
    refreshWidgets();
    refreshValueText();
}

void ParameterControl::setRawValueAndNotify (int raw)
{
    storeAndRefresh (clampRaw (raw));
    notifyEdit();
}

// Takes a value from the device without notifyEdit, so it is not reported as an edit, and without
// pulling it into a custom range. For a latched button with offRaw 0 and onRaw 127, a first 127
// stores 127, a second stores 0 and a third stores 127 again.
void ParameterControl::applyDeviceRawValue (int raw)
{
    auto clamped = clampRaw (raw);

    // The A6 sends a latched switch's on value again to switch it off.
    if (info.controlKind == controlLatchedButton && clamped == info.onRaw && rawValue == info.onRaw)
        clamped = info.offRaw;

    storeAndRefresh (clamped);
}

void ParameterControl::notifyEdit()
{
    const auto raw = rawValue;
    // onShowDetails runs outside code that may delete this control. The pointer turns null in that
    // case, and it is tested before rawValue so that no member of a deleted object is read.
    const juce::Component::SafePointer<ParameterControl> safe (this);

    if (onShowDetails != nullptr)
        onShowDetails (info, raw);

    // Showing the details can set the value anew (a morph slot that takes the parameter applies
    // its knob at once), and that setting has reported itself in full: this edit's value is gone.
    if (safe != nullptr && rawValue == raw && onValueChanged != nullptr)
        onValueChanged (info, raw);
}

// Handles a move of either widget. If the move yields a new raw value, storing it also places both
// widgets; if not, they are put back explicitly, as the moved one would otherwise rest at a
// position that stands for no raw value and disagree with the other.
void ParameterControl::applySliderValue (double position, bool fromKnob)
{
    // Snapping comes before the clamp because the centre may lie outside a custom range; the clamp
    // then brings the position back to one the widget can take.
    if (isOscPwmParameterId (info.id))
        position = snapPercentToReference (position, pwmCentreValue, juce::ModifierKeys::currentModifiers.isShiftDown());

    const auto& widget = fromKnob ? knob : slider;
    position = clampBetweenEnds (position, widget.getMinimum(), widget.getMaximum());

    // A position between two raw values' places goes back to the place of the value it keeps.
    if (! setRawValueFromMove (rawForWidgetPosition (position, fromKnob)))
        moveWidgetsSilently();
}

// Compares before storing, so a drag that stays within one raw step is not reported over and over.
// The result tells applySliderValue whether the widgets have already been placed anew.
bool ParameterControl::setRawValueFromMove (int raw)
{
    const auto clamped = clampRaw (raw);

    if (clamped == rawValue)
        return false;

    setRawValueAndNotify (clamped);
    return true;
}

void ParameterControl::readValueFromWidgets()
{
    switch (info.controlKind)
    {
        case controlContinuous:
        {
            // A knob that counts in raw steps holds the value itself, so it is preferred over the
            // slider. Otherwise the slider's position is read and converted.
            const auto fromKnob = knobScaleOf (info) == WidgetScale::raw;
            const auto position = (fromKnob ? knob : slider).getValue();

            // A widget standing where the current value puts it keeps that value: reading it
            // back would round it onto the display grid or pull it into a custom range.
            const auto expected = widgetRange (fromKnob).snapToLegalValue (widgetValueForRaw (rawValue, fromKnob));

            // juce::Slider snaps the values it is given to its range, and expected went through
            // the same snapping. A widget left where moveWidgetsSilently put it therefore compares
            // exactly equal, with no tolerance needed.
            if (position != expected)
                storeRawValue (rawForWidgetPosition (position, fromKnob));
            break;
        }

        case controlToggle:
        case controlLatchedButton:
            storeRawValue (toggleButton.getToggleState() ? info.onRaw : info.offRaw);
            break;

        case controlEnumButtons:
        {
            // With the saw LEDs the choice buttons are hidden and cycleButton stores its value at
            // once, so rawValue already holds what is shown.
            if (sawUsesLeds)
                break;

            // Stands if no button is on; otherwise the first one that is on decides.
            auto raw = defaultRawOfKind (info);

            for (int i = 0; i < optionCountOf (info); ++i)
            {
                if (choiceButtons[static_cast<size_t> (i)].getToggleState())
                {
                    raw = info.options[static_cast<size_t> (i)].raw;
                    break;
                }
            }

            storeRawValue (clampRaw (raw));
            break;
        }

        default:
            break;
    }
}

int ParameterControl::preferredHeight() const
{
    return preferredControlHeight (info);
}

//==============================================================================
juce::Image ParameterControl::ledImageFor (const juce::Component& led, const juce::Image& onImage) const
{
    return litLedImage (led, defaultLedColour, { onImage, redLed, orangeLed, whiteLed });
}

// Only records the name. Nothing is redrawn until refreshLeds runs, and the returned flag tells
// the caller whether the colour has changed.
bool ParameterControl::setDefaultLedColour (const juce::String& colourName)
{
    if (defaultLedColour == colourName)
        return false;

    defaultLedColour = colourName;
    return true;
}

void ParameterControl::refreshLeds()
{
    setModLedLit (modLedLit);
    updateToggleLed();
    updatePolarityLeds();
    updatePostFilterSourceLeds (rawValue);
}

// The chosen colour applies to a lit LED only; an unlit one shows the off image as given.
void ParameterControl::showLed (juce::ImageComponent& led, bool lit, const juce::Image& onImage, const juce::Image& offImage)
{
    bufferAtShownScale (led); // the photograph is scaled once per pixel scale, not on every paint
    led.setImage (lit ? ledImageFor (led, onImage) : offImage, juce::RectanglePlacement::stretchToFit);
}

void ParameterControl::setModLedLit (bool lit)
{
    // Remembered so that refreshLeds and setModLedImages can draw the same state again with
    // another colour or other images.
    modLedLit = lit;
    showLed (modLed, lit, modLedOn, modLedOff);
}

void ParameterControl::updateToggleLed()
{
    if (toggleUsesLed)
        showLed (toggleLed, clampRaw (rawValue) != info.offRaw, toggleLedOn, toggleLedOff);
}

void ParameterControl::updatePolarityLeds()
{
    if (! sawUsesLeds)
        return;

    // Raw 1 lights the positive LED and raw 2 the negative one; with any other value both are
    // dark.
    showLed (positiveLed, rawValue == 1, polarityLedOn, polarityLedOff);
    showLed (negativeLed, rawValue == 2, polarityLedOn, polarityLedOff);
}

void ParameterControl::updatePostFilterSourceLeds (int raw)
{
    // Bit i belongs to LED i and to the label with the same index. Bits of 5, binary 101, light
    // the first and third LEDs, OSC 1 SINE and RING MOD, and leave OSC 2 SINE dark.
    const auto bits = postFilterSourceBits (raw);

    for (size_t i = 0; i < sourceLeds.size(); ++i)
        showLed (sourceLeds[i], (bits & (1 << i)) != 0, modLedOn, modLedOff);
}

void ParameterControl::setValueBoxActive (bool active)
{
    valueBox.setEnabled (active);

    if (valueBoxUsesPalette)
        applyValueBoxPalette (valueBox, active);
}

bool ParameterControl::usesEnvelopeTimeScale() const noexcept
{
    // The leading :: reaches the free function, which this member of the same name would otherwise
    // hide.
    return ::usesEnvelopeTimeScale (info);
}

//==============================================================================
juce::String ParameterControl::applyCustomRange (std::optional<double> minimum, std::optional<double> maximum, int curve)
{
    // An unknown curve index falls back to 0 before the check, so neither checkCustomRange nor the
    // stored responseCurve gets an index outside the known curves.
    if (curve < 0 || curve >= knobResponseCurveCount)
        curve = 0;

    const auto check = checkCustomRange (info, minimum, maximum, curve);

    if (check.clears)
    {
        clearCustomRange();
        return {};
    }

    // A refused range returns here with its message before anything is stored, so the previous
    // range stays in force. An empty string means that the range was applied or cleared.
    if (check.error.isNotEmpty())
        return check.error;

    customMin = check.minimum;
    customMax = check.maximum;
    responseCurve = curve;

    // applyRangeToSliders may move the value and report it, and a listener may delete this control
    // while handling that. The members are therefore touched again only if the pointer still
    // holds.
    const juce::Component::SafePointer<ParameterControl> safe (this);
    applyRangeToSliders (true);

    if (safe != nullptr && onCustomRangeChanged != nullptr)
        onCustomRangeChanged();

    return {};
}

void ParameterControl::clearCustomRange()
{
    // Has to be read before the resets, which remove what it asks about. Clearing a control that
    // had no custom range then stays quiet towards onCustomRangeChanged.
    const auto hadCustomRange = hasCustomRange();

    customMin.reset();
    customMax.reset();
    responseCurve = 0;
    applyRangeToSliders (false);

    if (hadCustomRange && onCustomRangeChanged != nullptr)
        onCustomRangeChanged();
}

juce::NormalisableRange<double> ParameterControl::widgetRange (bool isKnob) const
{
    const auto scale = isKnob ? knobScaleOf (info) : sliderScaleOf (info);
    double start = currentRangeMin, end = currentRangeMax;
    // An interval of 0 means no snapping to a NormalisableRange; a negative step is raised to
    // that.
    auto interval = std::max (0.0, info.displayStep);

    if (scale == WidgetScale::raw)
    {
        // Converted ends can miss the custom range by a fraction of a step. If raw 0 to 127 maps
        // linearly to 0 to 100, a minimum of 30 converts to raw 38, which shows 29.92 and is
        // outside, so the widget starts at raw 39, which shows 30.71.
        start = rawInsideCustomRange (*this, displayToRawValue (currentRangeMin));
        end = rawInsideCustomRange (*this, displayToRawValue (currentRangeMax));
        interval = 1.0;
    }
    else if (scale == WidgetScale::negatedDisplay)
    {
        // A slider range has to rise, so a falling display range is mirrored: 10 down to -50
        // becomes -10 up to 50.
        start = -currentRangeMin;
        end = -currentRangeMax;
    }

    // A range with no span (a row without values to choose) still gets a valid widget range.
    if (! (end > start))
        end = start + std::max (interval, 1.0);

    juce::NormalisableRange<double> range (start, end, interval);

    if (isOscPwmParameterId (info.id))
    {
        // The knob's and slider's middle shows the square-width centre.
        const auto centre = clampBetweenEnds (pwmCentreValue, currentRangeMin, currentRangeMax);
        const auto middle = (currentRangeMin + currentRangeMax) / 2.0;

        // The skew is computed with a logarithm that needs a centre strictly between the ends, so
        // a centre clamped onto an end gives none. Within 0.001 of the middle the range stays
        // linear. On 0 to 100 a centre of 40 gives a skew of about 0.76, which puts 40 at half
        // travel.
        if (centre > start && centre < end && std::abs (centre - middle) > 0.001)
            range.setSkewForCentre (centre);
    }

    // The response curve goes on last, over a range whose ends, step and skew are already settled.
    return makeCurvedRange (range, responseCurve);
}

void ParameterControl::applyWidgetRanges()
{
    slider.setNormalisableRange (widgetRange (false));
    knob.setNormalisableRange (widgetRange (true));

    if (isOscPwmParameterId (info.id))
    {
        // A centre outside a custom range is clamped, so a double-click goes to the nearer end.
        // The repaints are explicit because a new centre shifts where values lie along the widget
        // even if its own value stays the same.
        const auto centre = clampBetweenEnds (pwmCentreValue, currentRangeMin, currentRangeMax);
        slider.setDoubleClickReturnValue (true, centre);
        knob.setDoubleClickReturnValue (true, centre);
        slider.repaint();
        knob.repaint();
    }
}

void ParameterControl::applyRangeToSliders (bool notify)
{
    // A missing bound is filled with the normal end: a custom minimum of 20 alone on 0 to 100
    // gives 20 to 100. With a response curve but no bounds, the normal range is kept and only the
    // curve takes effect, through widgetRange.
    const auto hasBound = customMin.has_value() || customMax.has_value();
    const auto lo = hasBound ? customMin.value_or (info.displayMin) : normalRangeMin;
    const auto hi = hasBound ? customMax.value_or (info.displayMax) : normalRangeMax;

    const auto previousRaw = rawValue;
    const auto display = truthfulDisplayValue (rawValue);

    {
        const juce::ScopedValueSetter<bool> guard (suppressCallbacks, true);
        // The new ends must be in place before the calls below, since widgetRange,
        // rawInsideCustomRange and the widget positions all read them.
        currentRangeMin = lo;
        currentRangeMax = hi;

        if (isContinuous (info))
            applyWidgetRanges();

        // Only a value the new range excludes moves (to the nearer end); a value inside it
        // keeps its raw value, which a round trip through the display grid could change.
        const auto clamped = clampBetweenEnds (display, lo, hi);

        // Converting the bound can give a raw value that shows slightly beyond it, so the result
        // is moved to the nearest raw value that is really inside.
        if (clamped != display)
            storeRawValue (rawInsideCustomRange (*this, displayToRawValue (clamped)));

        // Needed even if the raw value is unchanged: a value outside the old range may have stood
        // at that range's end, and the new range can give it its true place.
        moveWidgetsSilently();
        refreshValueText();
    }

    // Setting a component property does not repaint the component, so the repaint is asked for
    // separately.
    knob.getProperties().set (PropertyKeys::a6CustomRangeActive, hasCustomRange());
    knob.repaint();

    // Runs after the guard has ended, so that changes which listeners make to the widgets are not
    // suppressed. It is also the last step, because a listener may delete this control. A new
    // range that leaves the value alone is not an edit.
    if (notify && rawValue != previousRaw)
        notifyEdit();
}

void ParameterControl::resetNormalRange()
{
    // Compared before the ends are overwritten, with a small tolerance for rounding. If nothing
    // differs, the widgets are left alone; if something does, custom bounds survive, because
    // applyRangeToSliders reads them again.
    const auto changed = std::abs (normalRangeMin - info.displayMin) >= 1.0e-6
                         || std::abs (normalRangeMax - info.displayMax) >= 1.0e-6;

    normalRangeMin = info.displayMin;
    normalRangeMax = info.displayMax;

    if (changed)
        applyRangeToSliders (false);
}

void ParameterControl::setPwmCentreValue (double centre)
{
    // The parameter is not set to the new centre: only the scale and the double-click target of
    // the widgets are worked out anew.
    pwmCentreValue = centre;
    applyRangeToSliders (false);
}

//==============================================================================
std::optional<double> ParameterControl::popupBoundToDisplay (std::optional<double> typed, double normalEnd) const
{
    if (! typed.has_value())
        return std::nullopt;

    // The popup shows the normal ends rounded to its precision; a bound that reads exactly as
    // the shown end is that end (APPLY without edits makes no custom range).
    const auto shownEnd = rangePopupNumberText (info, normalEnd);
    // Has to match the number of decimals in the text the popup shows, or an untouched bound would
    // not compare equal below.
    const auto precision = usesEnvelopeTimeScale() ? 3 : std::clamp (info.decimals, 0, 6);

    // With two decimals a normal end of 19.996 is shown as 20.00. A returned 20 is written as
    // 20.00 too, so the exact 19.996 is used and not the rounded number.
    if (fixedDecimalText (*typed, precision) == shownEnd)
        return normalEnd;

    return rangePopupNumberToDisplay (info, *typed);
}

juce::String ParameterControl::applyRangeFromPopup (std::optional<double> minimum, std::optional<double> maximum, int curve)
{
    return applyCustomRange (popupBoundToDisplay (minimum, info.displayMin),
                             popupBoundToDisplay (maximum, info.displayMax), curve);
}

std::unique_ptr<CustomRangePopup> ParameterControl::createRangePopup()
{
    // Only continuous controls have a range to edit; for the others the caller gets null and
    // showRangePopup opens nothing.
    if (! isContinuous (info))
        return nullptr;

    CustomRangePopup::Texts texts;
    texts.title = juce::String (info.name) + " RANGE";
    texts.normalStart = rangePopupNumberText (info, info.displayMin);
    texts.normalEnd = rangePopupNumberText (info, info.displayMax);
    texts.currentValue = rangePopupNumberText (info, truthfulDisplayValue (rawValue));

    if (customMin.has_value())
        texts.customMinimum = rangePopupNumberText (info, *customMin);

    if (customMax.has_value())
        texts.customMaximum = rangePopupNumberText (info, *customMax);

    texts.suffix = usesEnvelopeTimeScale() ? "SECONDS" : "";

    // The popup stays open after this call and can outlive the control, so both callbacks hold a
    // SafePointer and not this. A late APPLY then gets a message, and a late clear does nothing.
    const juce::Component::SafePointer<ParameterControl> safe (this);

    auto apply = [safe] (std::optional<double> minimum, std::optional<double> maximum, A6KnobResponseCurve curve) -> juce::String
    {
        if (safe == nullptr)
            return "The parameter is no longer available.";

        return safe->applyRangeFromPopup (minimum, maximum, static_cast<int> (curve));
    };

    auto clear = [safe]
    {
        if (safe != nullptr)
            safe->clearCustomRange();
    };

    auto popup = std::make_unique<CustomRangePopup> (texts, static_cast<A6KnobResponseCurve> (responseCurve),
                                                     std::move (apply), std::move (clear));

    // A parameter's own popup shows its normal range at full brightness.
    popup->setLabelColours (juce::Colours::white, juce::Colours::white.withAlpha (static_cast<juce::uint8> (0xdb)));
    return popup;
}

void ParameterControl::showRangePopup (juce::Component& widget)
{
    if (auto popup = createRangePopup())
        launchRangePopup (std::move (popup), widget);
}

void ParameterControl::launchRangePopup (std::unique_ptr<CustomRangePopup> popup, juce::Component& widget)
{
    auto* top = widget.getTopLevelComponent();
    const auto area = top->getLocalArea (&widget, widget.getLocalBounds());
    // The call-out box takes ownership of the popup and returns at once. It expects the target
    // area in the coordinates of the parent it is given, hence the conversion to the top-level
    // component.
    juce::CallOutBox::launchAsynchronously (std::move (popup), area, top);
}

//==============================================================================
void ParameterControl::setSendButtonTexts (bool sendImmediately)
{
    sendButton.setButtonText ("SEND");
    sendButton.setTooltip (sendImmediately ? "Re-send this parameter's current value to the A6."
                                           : "Send this parameter's current value to the A6.");
}

void ParameterControl::setColouredLedImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white)
{
    redLed = red;
    orangeLed = orange;
    whiteLed = white;
}

void ParameterControl::setModLedImages (const juce::Image& on, const juce::Image& off)
{
    modLedOn = on;
    modLedOff = off;
    // Shows the remembered state again with the new images. The source LEDs use the same pair of
    // images, so they are redrawn as well.
    setModLedLit (modLedLit);
    updatePostFilterSourceLeds (isPostFilterSourcesControl (info) ? rawValue : 0);
}

void ParameterControl::useToggleLed (const juce::Image& on, const juce::Image& off)
{
    // The flag goes first: updateToggleLed returns early without it, and resized() passes it to
    // the layout. The button keeps its place as the part to click and only loses its text.
    toggleUsesLed = true;
    toggleLedOn = on;
    toggleLedOff = off;
    toggleButton.setButtonText ({});
    toggleLed.setVisible (true);
    inlineLabel.setVisible (false);
    updateToggleLed();
    resized();
}

void ParameterControl::useSawLeds (const juce::Image& on, const juce::Image& off)
{
    // Set before the calls below, because updatePolarityLeds and the layout go by it. From here on
    // cycleButton steps through the values in place of the choice buttons.
    sawUsesLeds = true;
    polarityLedOn = on;
    polarityLedOff = off;

    for (auto* part : std::initializer_list<juce::Component*> { &cycleButton, &positiveLed, &negativeLed, &positiveLabel, &negativeLabel })
        part->setVisible (true);

    for (auto& button : choiceButtons)
        button.setVisible (false);

    updatePolarityLeds();
    resized();
}

void ParameterControl::useValueBoxPalette()
{
    valueBoxUsesPalette = true;
    valueBox.setJustificationType (juce::Justification::centred);
    valueBox.setFont (LookDrawing::makeFont (13.5f, true));
    applyValueBoxPalette (valueBox, valueBox.isEnabled());
}

//==============================================================================
std::vector<ParameterControl::PartLayoutTarget> ParameterControl::describePartLayoutTargets (const juce::String& idPrefix,
                                                                                             const juce::String& displayPrefix)
{
    std::vector<PartLayoutTarget> targets;

    // A hidden control contributes no targets. Those returned point straight at its parts and are
    // valid only as long as the control exists.
    if (! isVisible())
        return targets;

    const auto partFor = [this] (const juce::String& token) -> juce::Component*
    {
        if (token == "label")          return &nameLabel;
        if (token == "knob")           return &knob;
        if (token == "slider")         return &slider;
        if (token == "toggle")         return &toggleButton;
        if (token == "led")            return &toggleLed;
        if (token == "inlineLabel")    return &inlineLabel;
        if (token == "cycleButton")    return &cycleButton;
        if (token == "positiveLed")    return &positiveLed;
        if (token == "negativeLed")    return &negativeLed;
        if (token == "positiveLabel")  return &positiveLabel;
        if (token == "negativeLabel")  return &negativeLabel;
        if (token == "button")         return &momentaryButton;
        if (token == "value")          return &valueBox;
        if (token == "send")           return &sendButton;

        if (token.startsWith ("choice"))
        {
            // Choice tokens count from 1, so "choice2" is the button at index 1. A token without a
            // number reads as 0 and, like a number that is too high, yields no part.
            const auto n = token.getTrailingIntValue();

            if (n >= 1 && n <= static_cast<int> (choiceButtons.size()))
                return &choiceButtons[static_cast<size_t> (n - 1)];
        }

        return nullptr;
    };

    for (const auto& spec : partLayoutTargetSpecs (info, toggleUsesLed, sawUsesLeds))
    {
        auto* component = partFor (spec.token);

        // A listed part may be hidden in the current presentation; it is left out, so that each
        // target stands for something on screen.
        if (component == nullptr || ! component->isVisible())
            continue;

        PartLayoutTarget target;
        target.id = idPrefix + "." + spec.token;
        target.displayName = displayPrefix + " " + spec.displayName;
        target.component = component;
        target.spec = spec;
        // True only for a value box that carries the palette property; without the property the
        // default of false applies.
        target.lcd = component == &valueBox
                     && static_cast<bool> (valueBox.getProperties().getWithDefault (PropertyKeys::a6ValueBoxPaletteLabel, false));
        target.associationKey = info.id;
        target.associationName = info.name;
        target.pageGroupName = sectionName (info.pageGroup);
        target.detail = partLayoutDescription (info);
        target.nrpn = info.nrpn;
        targets.push_back (target);
    }

    return targets;
}

//==============================================================================
void ParameterControl::mouseDown (const juce::MouseEvent& event)
{
    auto* source = event.eventComponent;
    const auto within = [source] (juce::Component& widget)
    {
        return source != nullptr && (source == &widget || widget.isParentOf (source));
    };

    // The parts forward their presses here through the listener set in createParts. A right press
    // on the knob or slider opens the popup and returns, so it does not also show the details.
    if (event.mods.isRightButtonDown() && (within (knob) || within (slider)))
    {
        showRangePopup (within (knob) ? static_cast<juce::Component&> (knob) : slider);
        return;
    }

    if (onShowDetails != nullptr)
    {
        // Set only while onShowDetails runs, so that the receiver can tell a press on the MOD
        // button from one elsewhere on the control. The earlier value comes back when the call
        // ends.
        const juce::ScopedValueSetter<bool> modPress (reportingModButtonPress, within (modButton));
        onShowDetails (info, rawValue);
    }
}

void ParameterControl::resized()
{
    // All optional parts are hidden first and shown again further down only if the layout asks for
    // them. Without this, a MOD row or source block would stay visible after a resize to a layout
    // that has no place for it.
    for (auto* part : std::initializer_list<juce::Component*> { &modButton, &modLabel, &modLed, &sourceButton, &sourceLeds[0],
                                                               &sourceLeds[1], &sourceLeds[2], &sourceLabels[0],
                                                               &sourceLabels[1], &sourceLabels[2] })
        part->setVisible (false);

    // The layout depends only on the record, the two LED flags and the size. useToggleLed and
    // useSawLeds therefore call resized() themselves, as a changed flag alone triggers no resize.
    const auto g = layoutParameterControl (info, toggleUsesLed, sawUsesLeds, getWidth(), getHeight());

    nameLabel.setBounds (g.nameLabel);
    knob.setBounds (g.knob);
    slider.setBounds (g.slider);
    valueBox.setBounds (g.valueBox);
    sendButton.setBounds (g.sendButton);
    toggleButton.setBounds (g.toggleButton);
    toggleLed.setBounds (g.toggleLed);
    momentaryButton.setBounds (g.momentaryButton);

    for (size_t i = 0; i < choiceButtons.size(); ++i)
        choiceButtons[i].setBounds (g.choiceButtons[i]);

    cycleButton.setBounds (g.cycleButton);
    positiveLed.setBounds (g.positiveLed);
    positiveLabel.setBounds (g.positiveLabel);
    negativeLed.setBounds (g.negativeLed);
    negativeLabel.setBounds (g.negativeLabel);

    // A height of 0 means that the layout leaves the label's font and alignment as they are.
    if (g.nameFontHeight > 0.0f)
    {
        nameLabel.setFont (LookDrawing::makeFont (g.nameFontHeight, true));
        nameLabel.setJustificationType (g.nameCentred ? juce::Justification::centred : juce::Justification::centredLeft);
    }

    if (g.showsSources)
    {
        // Replaces the parameter's own name, which createParts put in the label.
        nameLabel.setText ("PRE-FILTER\nSOURCE", juce::dontSendNotification);
        sourceButton.setBounds (g.sourceButton);
        sourceButton.setVisible (true);

        for (size_t i = 0; i < sourceLeds.size(); ++i)
        {
            sourceLeds[i].setBounds (g.sourceLeds[i]);
            sourceLabels[i].setBounds (g.sourceLabels[i]);
            sourceLeds[i].setVisible (true);
            sourceLabels[i].setVisible (true);
        }
    }

    if (g.showsModRow)
    {
        modButton.setButtonText ({});
        modLabel.setJustificationType (juce::Justification::centredLeft);
        modButton.setBounds (g.modButton);
        modLabel.setBounds (g.modLabel);
        modLed.setBounds (g.modLed);

        for (auto* part : std::initializer_list<juce::Component*> { &modButton, &modLabel, &modLed })
        {
            part->setVisible (true);
            // The row may overlap other parts, so it is raised above them to stay visible and
            // clickable; false keeps it from taking the keyboard focus.
            part->toFront (false);
        }
    }
}
