/*
 * Edits three modulation amounts and the choice of which of them move together. assignRaw holds
 * that choice as a raw number, which assignMaskFor turns into a mask with one bit per route; the
 * mask lights the assign LEDs and decides which amounts follow a turned knob. A user's move goes
 * through amountChanged, which updates the widgets of every affected group and then reports each
 * one. setValues follows the same path to the widgets but reports nothing.
 */
#include "panels/Osc2ToOsc1FmPanel.h"

#include "panels/PanelControls.h"
#include "widgets/LcdPaletteStyling.h"

#include <cmath>

namespace
{
struct AmountGroupNames
{
    const char* name;
    const char* caption;
    const char* rangeTitle;
};

// Row k describes amountGroups[k] and belongs to allRoutes[k]. The three lists are walked with one
// index, so a change of order in one must be made in the others and in setValues.
constexpr AmountGroupNames amountGroupNames[] {
    { "Linear FM", "LIN FM AMT", "LIN FM AMOUNT" },
    { "Exponential FM", "EXP FM AMT", "EXP FM AMOUNT" },
    { "PWM", "PWM AMT", "PWM AMOUNT" },
};

constexpr FmRoute allRoutes[] { FmRoute::linearFm, FmRoute::exponentialFm, FmRoute::pwm };

int countRoutes (int mask) noexcept
{
    // Adds the three lowest bits: a mask of 5 gives 1 + 0 + 1 = 2.
    return (mask & 1) + ((mask >> 1) & 1) + ((mask >> 2) & 1);
}

juce::String amountText (double amount)
{
    return juce::String::formatted ("%g", amount);
}
} // namespace

int routeBit (FmRoute route) noexcept
{
    switch (route)
    {
        case FmRoute::linearFm:      return 1;
        case FmRoute::exponentialFm: return 2;
        case FmRoute::pwm:           return 4;
    }

    // Reached only by a value outside the enumerators; the 0 matches no mask, so such a route is
    // neither lit nor linked.
    return 0;
}

//==================================================================================================
Osc2ToOsc1FmPanel::Osc2ToOsc1FmPanel()
{
    modButton.setName ("MOD Button");
    modLed.setName ("MOD LED");
    modLabel.setName ("MOD Label");
    assignButton.setName ("Assign Button");
    assignPlaceholder.setName ("Legacy Assign LED Placeholder");
    assignLabel.setName ("Assign Label");

    for (size_t k = 0; k < amountGroups.size(); ++k)
    {
        const juce::String name (amountGroupNames[k].name);
        auto& group = amountGroups[k];
        group.knob.setName (name + " Amount Knob");
        group.slider.setName (name + " Amount Slider");
        group.caption.setName (name + " Amount Label");
        group.valueBox.setName (name + " Amount Value Box");
        group.assignLed.setName (name + " Assign LED");
    }

    modButton.setButtonText ({});
    modButton.onClick = [this]
    {
        if (onModClicked != nullptr)
            onModClicked();
    };
    addAndMakeVisible (modButton);
    modLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    addAndMakeVisible (modLed);
    stylePanelCaption (modLabel, "MOD", 12.0f);
    addAndMakeVisible (modLabel);

    assignButton.setButtonText ({});
    assignButton.onClick = [this] { assignClicked(); };
    addAndMakeVisible (assignButton);
    // Added as a child but left invisible, unlike the widgets around it.
    addChildComponent (assignPlaceholder);
    stylePanelCaption (assignLabel, "ASSIGN", 12.0f);
    addAndMakeVisible (assignLabel);

    for (size_t k = 0; k < amountGroups.size(); ++k)
    {
        stylePanelCaption (amountGroups[k].caption, amountGroupNames[k].caption, 12.0f);
        addAndMakeVisible (amountGroups[k].caption);
    }

    for (size_t k = 0; k < amountGroups.size(); ++k)
    {
        auto& group = amountGroups[k];
        setUpPanelKnob (group.knob, 0.0, 100.0, 1.0);
        setUpPanelRangeWidget (group.slider, 0.0, 100.0, 1.0, juce::Slider::LinearHorizontal);
        group.knob.setRangeTitleProvider ([title = juce::String (amountGroupNames[k].rangeTitle)] { return title; }, &group.slider);
        addAndMakeVisible (group.knob);
        addAndMakeVisible (group.slider);

        stylePanelValueBox (group.valueBox, 18.0f);
        addAndMakeVisible (group.valueBox);

        group.assignLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);
        addAndMakeVisible (group.assignLed);

        // Route and index are copied into the handlers, which look the group up again through
        // this. Knob and slider lead to the same method, so either one updates both.
        const auto route = allRoutes[k];
        group.knob.onValueChange = [this, route, k] { amountChanged (route, amountGroups[k].knob.getValue()); };
        group.slider.onValueChange = [this, route, k] { amountChanged (route, amountGroups[k].slider.getValue()); };
    }

    // Brings slider and value box into line with each knob's starting value. The handlers are
    // already attached, but setAmountControls sends no notification, so no callback is called.
    for (auto& group : amountGroups)
        setAmountControls (group.knob.getValue(), group);
}

Osc2ToOsc1FmPanel::~Osc2ToOsc1FmPanel()
{
    // The looks come from outside the panel, so each widget that can hold one drops its pointer
    // before it is destroyed.
    for (auto& group : amountGroups)
    {
        group.knob.setLookAndFeel (nullptr);
        group.slider.setLookAndFeel (nullptr);
    }

    modButton.setLookAndFeel (nullptr);
    assignButton.setLookAndFeel (nullptr);
}

//==================================================================================================
void Osc2ToOsc1FmPanel::setValues (double linearFm, double exponentialFm, double pwm, int assignRawValue)
{
    const juce::ScopedValueSetter<bool> scope (updating, true);

    // Each amount is shown as given, even when the assignment links routes: linking acts on user
    // moves and does not even out loaded values.
    setAmountControls (linearFm, amountGroups[0]);
    setAmountControls (exponentialFm, amountGroups[1]);
    setAmountControls (pwm, amountGroups[2]);
    assignRaw = juce::jlimit (0, 4095, assignRawValue);
    // Must follow the new assignRaw, from which the mask is worked out.
    refreshAssignLeds();
}

void Osc2ToOsc1FmPanel::setAmountControls (double amount, FmAmountGroup& group)
{
    // Everything below uses the clamped amount, so knob, slider, text and palette agree: 130 shows
    // as 100 in all of them.
    const auto clamped = juce::jlimit (0.0, 100.0, amount);
    group.knob.setValue (clamped, juce::dontSendNotification);
    group.slider.setValue (clamped, juce::dontSendNotification);
    group.valueBox.setText (amountText (clamped), juce::dontSendNotification);
    // The threshold of 0.5 separates zero from the first whole step: 0 counts as off and 1 as on.
    applyValueBoxPalette (group.valueBox, clamped > 0.5);
}

void Osc2ToOsc1FmPanel::refreshAssignLeds()
{
    const auto mask = assignMaskFor (assignRaw);

    // With a mask of 5, the first and third LEDs light and the second goes dark.
    for (size_t k = 0; k < amountGroups.size(); ++k)
        leds.showLed (amountGroups[k].assignLed, (mask & routeBit (allRoutes[k])) != 0);
}

void Osc2ToOsc1FmPanel::setModIndicator (bool on)
{
    modOn = on;
    showModLed();
}

void Osc2ToOsc1FmPanel::showModLed()
{
    leds.showLed (modLed, modOn);
}

int Osc2ToOsc1FmPanel::assignMaskFor (int raw) noexcept
{
    // From 3584 up all three routes are chosen, whatever the distances to the table rows would
    // say.
    if (raw >= 3584)
        return 7;

    auto best = fmAssignTable[0];

    for (const auto& row : fmAssignTable)
        if (std::abs (raw - row.raw) < std::abs (raw - best.raw))
            best = row;

    return best.mask;
}

int Osc2ToOsc1FmPanel::nextAssignRaw (int raw) noexcept
{
    // The search goes by mask because the current raw value may lie between the table's entries.
    // The result is always an exact table value.
    const auto mask = assignMaskFor (raw);

    for (size_t row = 0; row < fmAssignTable.size(); ++row)
        if (fmAssignTable[row].mask == mask)
            return fmAssignTable[(row + 1) % fmAssignTable.size()].raw;

    // Used when no row has the current mask: continue as if the first row had been found.
    return fmAssignTable[1].raw;
}

bool Osc2ToOsc1FmPanel::isRouteLinked (FmRoute route) const noexcept
{
    const auto mask = assignMaskFor (assignRaw);
    // A route is linked only if it is chosen itself and at least one other is too. With a mask of
    // 1, linear FM is chosen but moves alone.
    return (mask & routeBit (route)) != 0 && countRoutes (mask) >= 2;
}

void Osc2ToOsc1FmPanel::reportAmount (FmRoute route, double amount)
{
    // A reference to the chosen member avoids copying the function; any route that is not one of
    // the two FM routes ends at the PWM callback.
    auto& callback = route == FmRoute::linearFm ? onLinearFmChanged : route == FmRoute::exponentialFm ? onExpFmChanged : onPwmChanged;

    if (callback != nullptr)
        callback (amount);
}

void Osc2ToOsc1FmPanel::amountChanged (FmRoute route, double value)
{
    const auto amount = juce::jlimit (0.0, 100.0, value);
    // Has to be read before the next line sets the flag, or every change would look like an update
    // from outside.
    const auto wasUpdating = updating;
    const juce::ScopedValueSetter<bool> scope (updating, true);

    // Linked routes move together and each reports the amount; any other route moves alone.
    const auto linked = isRouteLinked (route);
    // With a mask of 3, turning linear FM to 40 sets both FM groups to 40 and reports 40 twice,
    // once per route. With a mask of 4 the same turn moves linear FM alone. The mask is fixed
    // here, so a callback that changes the assignment does not alter who is reported in this move.
    const auto mask = linked ? assignMaskFor (assignRaw) : routeBit (route);

    for (size_t k = 0; k < amountGroups.size(); ++k)
        if ((mask & routeBit (allRoutes[k])) != 0)
            setAmountControls (amount, amountGroups[k]);

    if (wasUpdating)
        return;

    // Runs after all widgets show the new amount. The updating flag is still set, so a change made
    // on this panel by a callback updates the widgets but is not reported again.
    for (const auto moved : allRoutes)
        if ((mask & routeBit (moved)) != 0)
            reportAmount (moved, amount);
}

void Osc2ToOsc1FmPanel::assignClicked()
{
    // Unlike the MOD button, this one changes the panel's state at once and then reports the new
    // raw value, so the LEDs do not wait for an answer.
    assignRaw = nextAssignRaw (assignRaw);
    refreshAssignLeds();

    if (onAssignChanged != nullptr)
        onAssignChanged (assignRaw);
}

//==================================================================================================
void Osc2ToOsc1FmPanel::setLedColour (const juce::String& colourName)
{
    if (! leds.setLedColour (colourName))
        return;

    // Both refreshes are needed because the MOD LED has its own state and is not part of the
    // assign mask.
    showModLed();
    refreshAssignLeds();
}

void Osc2ToOsc1FmPanel::setLedOnImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white)
{
    leds.setLedOnImages (red, orange, white);
    showModLed();
    refreshAssignLeds();
}

void Osc2ToOsc1FmPanel::setLedBaseImages (const juce::Image& lit, const juce::Image& unlit)
{
    leds.setLedBaseImages (lit, unlit);
    showModLed();
    refreshAssignLeds();
}

void Osc2ToOsc1FmPanel::setKnobLookAndFeel (juce::LookAndFeel& look)
{
    for (auto& group : amountGroups)
        setLookAndFeelIfChanged (group.knob, look);
}

void Osc2ToOsc1FmPanel::setSliderLookAndFeel (juce::LookAndFeel& look)
{
    for (auto& group : amountGroups)
        setLookAndFeelIfChanged (group.slider, look);
}

void Osc2ToOsc1FmPanel::setButtonLookAndFeel (juce::LookAndFeel& look)
{
    setLookAndFeelIfChanged (modButton, look);
    setLookAndFeelIfChanged (assignButton, look);
}

//==================================================================================================
void Osc2ToOsc1FmPanel::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();

    const auto modColumn = juce::jmin (width, 48);
    modButton.setBounds (modColumn / 2 - 12, 8, 24, 24);
    modLed.setBounds (modButton.getX() + 21, modButton.getY() + 21, 18, 18);
    modLabel.setBounds (modButton.getX() - 8, 45, 40, 18);

    auto x = modColumn + juce::jmin (width - modColumn, 8);
    auto rest = juce::jmax (0, width - x);
    const auto assignColumn = juce::jmin (rest, 60);
    // What remains for the amounts after the assign column and a gap. At a width of 500: x is 56,
    // rest is 444, and middle is 444 - 60 - 8 = 376.
    const auto middle = juce::jmax (0, rest - assignColumn - juce::jmin (rest - assignColumn, 8));

    // Centred 30 pixels from the right edge, the middle of the 60 pixel assign column.
    assignButton.setBounds (width - 30 - 12, 8, 24, 24);
    assignLabel.setBounds (assignButton.getX() - 22, 45, 68, 18);

    rest = middle;
    // The 16 are the two gaps of 8 between three columns, so a middle of 376 gives 120 each.
    const auto columnWidth = juce::jmax (0, (middle - 16) / 3);

    for (size_t k = 0; k < amountGroups.size(); ++k)
    {
        // The last column takes all that is left, including pixels lost in the division: a middle
        // of 377 gives 120, 120 and 121.
        const auto w = k + 1 < amountGroups.size() ? juce::jmin (rest, columnWidth) : rest;
        layoutAmountColumn (amountGroups[k], x, w, height);
        const auto gap = k + 1 < amountGroups.size() ? juce::jmin (rest - w, 8) : 0;
        x += w + gap;
        rest -= w + gap;
    }
}

void Osc2ToOsc1FmPanel::layoutAmountColumn (FmAmountGroup& group, int x, int width, int height)
{
    const auto knobArea = juce::Rectangle<int> (x, 0, juce::jmin (width, 36), juce::jmin (height, 42));
    group.knob.setBounds (centredIn (knobArea, 34, 34));

    const auto topHeight = juce::jmin (height, 42);
    group.valueBox.setBounds (x + width - 54, (topHeight - 26) / 2, 54, 26);
    // The slider fills the space between the knob's 36 pixels and the value box, less a gap of 3.
    // A column of 120 leaves 27; at 93 or less the width is held at 0 instead of turning negative.
    group.slider.setBounds (x + 36, group.knob.getY(), juce::jmax (0, group.valueBox.getX() - 3 - (x + 36)), 34);

    // Caption and LED form a centred band of 86: 70 for the caption, 3 between them and 13 for the
    // LED. In a column of 120 the band starts 17 pixels in.
    const auto bandWidth = juce::jmin (width, 86);
    const auto bandX = x + (width - bandWidth) / 2;
    group.caption.setBounds (bandX, 45, 70, 18);
    group.assignLed.setBounds (bandX + bandWidth - 13, 47, 13, 13);
}
