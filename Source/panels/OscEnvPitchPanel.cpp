/*
 * Pairs a knob with a slider for each of two amounts, adds an on/off button, and passes what the
 * user does to callbacks held by the panel. A move travels from the widget's onValueChange through
 * report to the owner; the twin widget and the value box keep their old reading until the owner
 * answers with setValues. That call stores the clamped state and holds the updating flag, which
 * report and the button handler check before they call out.
 */
#include "panels/OscEnvPitchPanel.h"

#include "panels/PanelControls.h"
#include "widgets/LcdPaletteStyling.h"

OscEnvPitchPanel::OscEnvPitchPanel()
{
    enableButton.setName ("Enable Button");
    enableButton.setButtonText ({});
    addAndMakeVisible (enableButton);

    for (auto [caption, name, text] : { std::tuple { &enableLabel, "Enable Label", "ENABLE" },
                                        std::tuple { &envLevelLabel, "Env 1 Level Label", "ENV 1 LEVEL" },
                                        std::tuple { &offsetLabel, "Offset Label", "OFFSET" } })
    {
        caption->setName (name);
        stylePanelCaption (*caption, text, 12.5f);
        addAndMakeVisible (caption);
    }

    envLevelValueBox.setName ("Env 1 Level Value Box");
    offsetValueBox.setName ("Offset Value Box");

    for (auto* box : { &envLevelValueBox, &offsetValueBox })
    {
        stylePanelValueBox (*box, 18.0f);
        addAndMakeVisible (box);
    }

    // Both widgets of an amount share one pointer to the public callback member, so an owner may
    // assign the callback after construction and the handlers still find it.
    for (auto [knob, slider, knobName, sliderName, title, callback] :
         { std::tuple { &envLevelKnob, &envLevelSlider, "Env 1 Level Knob", "Env 1 Level Slider", "ENV 1 LEVEL", &onEnvLevelChanged },
           std::tuple { &offsetKnob, &offsetSlider, "Offset Knob", "Offset Slider", "OFFSET", &onOffsetChanged } })
    {
        knob->setName (knobName);
        slider->setName (sliderName);
        setUpPanelKnob (*knob, -100.0, 100.0, 0.01);
        setUpPanelRangeWidget (*slider, -100.0, 100.0, 0.01, juce::Slider::LinearHorizontal);
        knob->setRangeTitleProvider ([text = juce::String (title)] { return text; }, slider);

        // The init-captures copy the pointers, as C++17 lambdas cannot capture structured bindings
        // by name. They point at members, so they stay valid as long as the panel does.
        knob->onValueChange = [this, knob = knob, callback = callback] { report (*callback, *knob); };
        slider->onValueChange = [this, slider = slider, callback = callback] { report (*callback, *slider); };

        addAndMakeVisible (knob);
        addAndMakeVisible (slider);
    }

    enableButton.onClick = [this]
    {
        // A click requests the opposite of the stored state and changes neither enabled nor the
        // toggle state. With enabled true it sends false, and a second click sends false again
        // unless setValues came in between.
        if (! updating && onEnableToggled != nullptr)
            onEnableToggled (! enabled);
    };
}

OscEnvPitchPanel::~OscEnvPitchPanel()
{
    // Components do not own their look-and-feel, so each widget that the setters below may have
    // touched is detached before it is destroyed.
    for (auto* component : std::initializer_list<juce::Component*> { &enableButton, &envLevelKnob, &envLevelSlider, &offsetKnob, &offsetSlider })
        component->setLookAndFeel (nullptr);
}

void OscEnvPitchPanel::setValues (bool newEnabled, double newEnvLevel, double newOffset)
{
    // The previous flag value comes back when the function is left, by whatever path.
    const juce::ScopedValueSetter<bool> scope (updating, true);

    enabled = newEnabled;
    // Clamping comes first so that knob, slider and text all show the same number: 130 is stored
    // as 100 and displayed as "100.00".
    envLevel = juce::jlimit (-100.0, 100.0, newEnvLevel);
    offset = juce::jlimit (-100.0, 100.0, newOffset);

    enableButton.setToggleState (enabled, juce::dontSendNotification);

    for (auto* widget : std::initializer_list<juce::Slider*> { &envLevelKnob, &envLevelSlider })
        widget->setValue (envLevel, juce::dontSendNotification);

    for (auto* widget : std::initializer_list<juce::Slider*> { &offsetKnob, &offsetSlider })
        widget->setValue (offset, juce::dontSendNotification);

    envLevelValueBox.setText (juce::String (envLevel, 2), juce::dontSendNotification);
    offsetValueBox.setText (juce::String (offset, 2), juce::dontSendNotification);
    // The palette depends on enabled, so it is applied again on each call, even when the amounts
    // are unchanged.
    applyValueBoxPalette (envLevelValueBox, enabled);
    applyValueBoxPalette (offsetValueBox, enabled);
}

void OscEnvPitchPanel::report (const std::function<void (double)>& callback, const juce::Slider& moved) const
{
    // The value is read from the widget that moved, because its twin still holds the earlier
    // amount at this point.
    if (! updating && callback != nullptr)
        callback (moved.getValue());
}

void OscEnvPitchPanel::setKnobLookAndFeel (juce::LookAndFeel& look)
{
    setLookAndFeelIfChanged (envLevelKnob, look);
    setLookAndFeelIfChanged (offsetKnob, look);
}

void OscEnvPitchPanel::setSliderLookAndFeel (juce::LookAndFeel& look)
{
    setLookAndFeelIfChanged (envLevelSlider, look);
    setLookAndFeelIfChanged (offsetSlider, look);
}

void OscEnvPitchPanel::setButtonLookAndFeel (juce::LookAndFeel& look)
{
    setLookAndFeelIfChanged (enableButton, look);
}

void OscEnvPitchPanel::resized()
{
    auto area = getLocalBounds();
    const auto height = area.getHeight();

    auto column = area.removeFromLeft (juce::jmin (area.getWidth(), 48));
    enableLabel.setBounds (column.removeFromTop (juce::jmin (column.getHeight(), 16)));
    enableButton.setBounds (centredIn (column.removeFromTop (juce::jmin (column.getHeight(), 34)), 24, 24));

    area.removeFromLeft (juce::jmin (area.getWidth(), 2));
    // The 10 pixels are the gap between the halves. A panel 500 wide has 450 left after the button
    // column and its margin, giving two halves of 220.
    const auto left = area.removeFromLeft ((area.getWidth() - 10) / 2);
    area.removeFromLeft (juce::jmin (area.getWidth(), 10));

    // The half arrives by value, so the slices taken here leave the caller's rectangle alone. Of
    // 220 pixels the knob column takes 40, the value box 54 and the gap 5, which leaves 121 for
    // the slider.
    const auto layoutRow = [height] (juce::Rectangle<int> half, juce::Slider& knob, juce::Label& caption, juce::Slider& slider,
                                     juce::Label& valueBox)
    {
        const auto knobColumn = half.removeFromLeft (juce::jmin (half.getWidth(), 40));
        const auto knobBounds = juce::Rectangle<int> (knobColumn.getX() + (knobColumn.getWidth() - 38) / 2, (height - 38) / 2, 38, 38);
        knob.setBounds (knobBounds);
        // The 106 wide caption starts 34 left of the 38 wide knob, so both share a centre (53 - 34
        // = 19), and it reaches beyond the knob column on both sides.
        caption.setBounds (knobBounds.getX() - 34, knobBounds.getY() + 37, 106, 16);

        const auto boxStrip = half.removeFromRight (juce::jmin (half.getWidth(), 54));
        valueBox.setBounds (boxStrip.getX() + (boxStrip.getWidth() - 54) / 2, (height - 26) / 2, 54, 26);

        half.removeFromRight (juce::jmin (half.getWidth(), 5));
        slider.setBounds (half.getX(), knobBounds.getY(), half.getWidth(), 38);
    };

    layoutRow (left, envLevelKnob, envLevelLabel, envLevelSlider, envLevelValueBox);
    layoutRow (area, offsetKnob, offsetLabel, offsetSlider, offsetValueBox);
}
