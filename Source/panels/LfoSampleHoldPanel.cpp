/*
 * Shows and edits the sample-and-hold section and reports changes through callbacks that may be
 * left empty. The rate knob and slider hold a raw value of 0..4095 while the owner deals in Hz, so
 * the rate is converted on its way out in the rate group's report and on its way in by setValues.
 * setValues and the other setters work without notification and refresh the value texts and LEDs
 * themselves. The two LEDs are drawn from the enabled and modAssigned flags.
 */
#include "panels/LfoSampleHoldPanel.h"
#include "panels/LfoRateTexts.h"

#include "device/SampleHoldRates.h"
#include "editor/ComponentPropertyKeys.h"
#include "panels/LfoTriggerPanel.h"
#include "panels/ModSourceLists.h"
#include "panels/PanelWidgetHelpers.h"
#include "widgets/LcdPaletteStyling.h"

#include <cmath>

using namespace panelwidgets;

double sampleHoldRawToRate (double raw) noexcept
{
    return rateAtRaw (sampleHoldRatePoints, raw);
}

juce::String sampleHoldRateText (double raw)
{
    // Uses the same conversion as the rate callback, so the value box shows the Hz that are
    // reported, to two decimals.
    return formatKnobGroupValue (sampleHoldRawToRate (raw), 2, " Hz");
}

double sampleHoldRateToRaw (double rate) noexcept
{
    return rawAtRate (sampleHoldRatePoints, rate);
}

double sampleHoldCentreDeadZone (double value) noexcept
{
    // Both ends belong to the zone: 3.0 gives 0, while 3.01 passes unchanged, so a dragged knob
    // jumps from 0 to just beyond 3. Values that come in through setValues skip this step, so a
    // level of 2 is shown as 2.
    return value >= -3.0 && value <= 3.0 ? 0.0 : value;
}

//==============================================================================================
LfoSampleHoldPanel::LfoSampleHoldPanel()
{
    addAndMakeVisible (categoryCaption);
    addAndMakeVisible (typeCaption);
    styleCaption (categoryCaption, "SOURCE CATEGORY");
    styleCaption (typeCaption, "SOURCE TYPE");

    for (auto* combo : { &categoryCombo, &typeCombo })
    {
        addAndMakeVisible (*combo);
        applyDropdownPalette (*combo, true);
    }

    addComboItems (categoryCombo, modSourceCategoryCaptions());
    // The category must be selected before the types are filled, because its text decides which
    // types the second list holds.
    categoryCombo.setSelectedId (1, juce::dontSendNotification);
    fillModSourceTypes (typeCombo, categoryCombo.getText());
    typeCombo.setSelectedId (1, juce::dontSendNotification);

    categoryCombo.onChange = [this]
    {
        // A new category replaces the type list, so the selection goes back to id 1. That
        // selection is silent and the source is reported once below; with a notification
        // typeCombo's own handler would report it a second time.
        fillModSourceTypes (typeCombo, categoryCombo.getText());
        typeCombo.setSelectedId (1, juce::dontSendNotification);
        reportSource();
    };
    typeCombo.onChange = [this] { reportSource(); };

    using CaptionText = std::pair<juce::Label*, const char*>;

    for (const auto& [caption, text] : { CaptionText { &enableCaption, "ENABLE" }, CaptionText { &modCaption, "MOD" } })
    {
        addAndMakeVisible (*caption);
        styleCaption (*caption, text);
        caption->setJustificationType (juce::Justification::centredLeft);
    }

    for (auto* button : { &enableButton, &modButton })
    {
        addAndMakeVisible (button);
        button->setButtonText ({});
    }

    enableButton.onClick = [this]
    {
        // The flag and the LED change before the callback runs, so an owner that asks isEnabled
        // from inside it gets the new state.
        enabled = ! enabled;
        refreshModAssignLeds();

        if (onEnableChanged != nullptr)
            onEnableChanged (enabled);
    };

    modButton.onClick = [this]
    {
        // With a handler in place the click leaves modAssigned and the LED alone, and the state
        // changes through setModAssigned. With no handler the button toggles the LED by itself.
        if (onModButtonClicked != nullptr)
        {
            onModButtonClicked();
            return;
        }

        modAssigned = ! modAssigned;
        refreshModAssignLeds();
    };

    for (auto* led : { &enableLed, &modLed })
    {
        addAndMakeVisible (led);
        led->setImagePlacement (juce::RectanglePlacement::stretchToFit);
    }

    // The handlers' updating pointer stays null and guardsHandlers false, so mirror reports each
    // change that reaches it. There is no store handler either: the current values live in the
    // widgets.
    const auto setUpGroup = [this] (LfoKnobControlGroup& group, const char* caption, double minimum, double maximum,
                                    double interval, double value, const char* suffix, std::function<double (double)> snap,
                                    std::function<void (double)> report, std::function<juce::String (double)> valueText = {})
    {
        KnobControlGroup::Setup setup;
        setup.captionText = caption;
        setup.captionFontHeight = 12.5f;
        setup.minimum = minimum;
        setup.maximum = maximum;
        setup.interval = interval;
        setup.value = value;
        setup.decimals = 2;
        setup.suffix = suffix;
        setup.valueText = std::move (valueText);

        KnobControlGroup::Handlers handlers;
        handlers.snap = std::move (snap);
        handlers.report = std::move (report);
        group.setUp (*this, setup, std::move (handlers));
    };

    setUpGroup (offsetGroup, "OFFSET", -100.0, 100.0, 0.01, 0.0, "", sampleHoldCentreDeadZone, [this] (double value)
    {
        if (onOffsetChanged != nullptr)
            onOffsetChanged (value);
    });

    // The knob moves over the raw range in whole steps, without a dead zone. The text function at
    // the end replaces the default text, which would print the raw number followed by the unit.
    setUpGroup (rateGroup, "RATE", 0.0, 4095.0, 1.0, 0.0, " Hz", nullptr, [this] (double raw)
    {
        if (onRateChanged != nullptr)
            onRateChanged (sampleHoldRawToRate (raw));
    }, [] (double raw) { return sampleHoldRateText (raw); });

    setUpGroup (levelGroup, "LEVEL", -100.0, 100.0, 0.01, 50.0, "", sampleHoldCentreDeadZone, [this] (double value)
    {
        if (onLevelChanged != nullptr)
            onLevelChanged (value);
    });

    levelGroup.valueBox.getProperties().set (PropertyKeys::layoutEditorResizeFromBottom, true);
    refreshModAssignLeds();
}

LfoSampleHoldPanel::~LfoSampleHoldPanel()
{
    // The looks belong to the editor; none may be left pointing at them.
    for (auto* component : std::initializer_list<juce::Component*> { &enableButton, &modButton })
        component->setLookAndFeel (nullptr);

    for (auto* group : { &offsetGroup, &rateGroup, &levelGroup })
    {
        group->knob.setLookAndFeel (nullptr);
        group->slider.setLookAndFeel (nullptr);
    }
}

void LfoSampleHoldPanel::reportSource()
{
    // The type's name alone gives the raw value; the category only narrows the list.
    if (onSourceChanged != nullptr)
        onSourceChanged (modSourceRawForTypeName (typeCombo.getText()));
}

//==============================================================================================
void LfoSampleHoldPanel::setValues (int sourceRaw, double level, double offset, double rate, bool enable)
{
    const auto source = modSourceStepForRaw (sourceRaw);
    // The order matters: the category selects the type list, and only then can the type be chosen
    // from it. Selecting the type first would pick from the previous category's list.
    categoryCombo.setSelectedId (source.category, juce::dontSendNotification);
    fillModSourceTypes (typeCombo, categoryCombo.getText());
    typeCombo.setSelectedId (1, juce::dontSendNotification);
    typeCombo.setSelectedId (source.index, juce::dontSendNotification);

    levelGroup.showValue (level);
    offsetGroup.showValue (offset);

    // The raw value may fall between two whole steps. The text is written further down from the
    // knob's own value, so the box shows the rate of the position the knob really took, which can
    // differ slightly from the Hz passed in.
    const auto rateRaw = sampleHoldRateToRaw (rate);
    rateGroup.knob.setValue (rateRaw, juce::dontSendNotification);
    rateGroup.slider.setValue (rateRaw, juce::dontSendNotification);

    enabled = enable;

    for (auto* group : { &levelGroup, &offsetGroup, &rateGroup })
        group->refreshValueText();

    refreshModAssignLeds();
}

void LfoSampleHoldPanel::setModAssigned (bool assigned)
{
    modAssigned = assigned;
    refreshModAssignLeds();
}

void LfoSampleHoldPanel::refreshModAssignLeds()
{
    ledLook.showLed (enableLed, enabled);
    ledLook.showLed (modLed, modAssigned);
}

void LfoSampleHoldPanel::setLedColour (const juce::String& name)
{
    if (ledLook.setLedColour (name))
        refreshModAssignLeds();
}

void LfoSampleHoldPanel::setLedOnImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white)
{
    ledLook.setLedOnImages (red, orange, white);
    refreshModAssignLeds();
}

void LfoSampleHoldPanel::setLedBaseImages (const juce::Image& lit, const juce::Image& unlit)
{
    ledLook.setLedBaseImages (lit, unlit);
    refreshModAssignLeds();
}

void LfoSampleHoldPanel::setButtonLookAndFeel (juce::LookAndFeel* look)
{
    setLookIfDifferent (enableButton, look);
    setLookIfDifferent (modButton, look);
}

void LfoSampleHoldPanel::setSliderLookAndFeel (juce::LookAndFeel* look)
{
    for (auto* group : { &offsetGroup, &rateGroup, &levelGroup })
        setLookIfDifferent (group->slider, look);
}

void LfoSampleHoldPanel::setKnobLookAndFeel (juce::LookAndFeel* look)
{
    for (auto* group : { &offsetGroup, &rateGroup, &levelGroup })
        setLookIfDifferent (group->knob, look);
}

//==============================================================================================
void LfoSampleHoldPanel::layoutGroupRow (LfoKnobControlGroup& group, juce::Rectangle<int> row)
{
    const auto x = row.getX(), y = row.getY(), w = row.getWidth(), h = row.getHeight();
    // The rate box is wider because its text carries the unit.
    const auto boxWidth = &group == &rateGroup ? 76 : 58;
    const auto knobCell = juce::jmin (w, 44);
    const auto knobX = x + (knobCell - 38) / 2;
    // The knob sits 8 above the middle of the row to leave room for the caption. In a row 52 high
    // at y 0 its top is at -1 and the caption covers 36..54, which uses up the gap of 2 before the
    // next row.
    const auto knobY = y - 8 + (h - 38) / 2;
    group.knob.setBounds (knobX, knobY, 38, 38);
    group.caption.setBounds (knobX - 28, knobY + 37, 94, 18);

    const auto rest = w - knobCell;
    const auto m = juce::jmin (rest, boxWidth);
    // The box is centred on its cell at the right end and keeps its full width even when the cell
    // is narrower. For a row at x 198 and 295 wide, the box starts at 435 and the slider runs from
    // 242 to 429, 6 short of it.
    group.valueBox.setBounds (x + w - m + (m - boxWidth) / 2, y + (h - 26) / 2, boxWidth, 26);
    group.slider.setBounds (bounds (x + knobCell, knobY, rest - m - juce::jmin (rest - m, 6), 38));
}

void LfoSampleHoldPanel::layoutLedRow (juce::Label& caption, juce::Button& button, juce::ImageComponent& led,
                                       juce::Rectangle<int> row)
{
    // The caption's text selects the width, so changing the text "MOD" in the constructor also
    // changes this layout.
    const auto captionWidth = caption.getText() == "MOD" ? 36 : 58;
    // Caption and LED are centred on this line, 10 below the middle of the row; the button ends 6
    // above it.
    const auto cy = row.getY() + row.getHeight() / 2 + 10;
    caption.setBounds (row.getX(), cy - 9, captionWidth, 18);
    button.setBounds (row.getX() + captionWidth - 19, cy - 30, 24, 24);
    led.setBounds (row.getX() + captionWidth + 4, cy - 9, 18, 18);
}

void LfoSampleHoldPanel::resized()
{
    const auto W = getWidth(), H = getHeight();

    const auto h1 = juce::jmin (H, 52);
    const auto A = juce::jmin (W, 186);
    placeCaptionOverDropdown (categoryCaption, categoryCombo, bounds (0, 0, A, h1));

    // The gap shrinks before anything runs past the right edge: 800 wide gives xB 198 and rB 602,
    // while 190 wide leaves a gap of 4 and rB 0.
    const auto xB = A + juce::jmin (W - A, 12);
    const auto rB = W - A - juce::jmin (W - A, 12);
    const auto wL = juce::jmin (rB, (rB - 12) / 2);
    layoutGroupRow (levelGroup, bounds (xB, 0, wL, h1));

    // The offset row takes what the level row leaves, so an odd pixel goes to it: rB 603 gives 295
    // for the level and 296 for the offset.
    const auto xOffset = xB + wL + juce::jmin (rB - wL, 12);
    layoutGroupRow (offsetGroup, bounds (xOffset, 0, xB + rB - xOffset, h1));

    const auto y2 = h1 + juce::jmin (H - h1, 2);
    const auto h2 = juce::jmin (H - h1 - juce::jmin (H - h1, 2), 52);
    placeCaptionOverDropdown (typeCaption, typeCombo, bounds (0, y2, A, h2));

    // The LED block takes its 156 at the right edge first and the rate row gets the rest. At 800
    // wide the rate row is 434 wide, ENABLE starts at 644 and MOD at 728.
    const auto wR = juce::jmin (rB, 156);
    const auto xR = xB + rB - wR;
    layoutGroupRow (rateGroup, bounds (xB, y2, rB - wR - juce::jmin (rB - wR, 12), h2));

    const auto enableWidth = juce::jmin (wR, 80);
    layoutLedRow (enableCaption, enableButton, enableLed, bounds (xR, y2, enableWidth, h2));

    const auto modGap = juce::jmin (wR - enableWidth, 4);
    layoutLedRow (modCaption, modButton, modLed, bounds (xR + enableWidth + modGap, y2 - 1, wR - enableWidth - modGap, h2));
}
