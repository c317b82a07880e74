/*
 * Runs the controls that edit the waves of three LFOs, with one shared set of knobs and dropdowns
 * and a row of picture, LEDs and buttons for each LFO. Edits are copied into the selected slot's
 * model, the pictures are redrawn from the models, and the change is then reported through a
 * callback. Values pushed in by the owner take the opposite way, from model to controls, while the
 * updating flag keeps them from being captured or reported. Slot 3 has a stored model but no
 * controls here, so selecting it dims the shared ones. The row buttons act on their own LFO,
 * whichever slot is selected.
 */
#include "panels/LfoWavePanel.h"
#include "panels/LfoRateTexts.h"

#include "device/LfoTables.h"
#include "editor/ComponentPropertyKeys.h"
#include "panels/ModSourceLists.h"
#include "panels/PanelWidgetHelpers.h"
#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"

#include <cmath>

using namespace panelwidgets;

namespace
{
// The position in these lists plus 1 is the dropdown id, which also selects the entry in
// lfoWaveTypeRaws and lfoPolarityRaws. Reordering one list alone would report the wrong raw value.
// The width checks further down compare the texts SINE, RANDOM and NOISE literally.
const juce::StringArray waveTypeItems { "SQUARE", "SAW", "TRIANGLE", "SINE", "RANDOM", "NOISE" };
const juce::StringArray polarizationItems { "POSITIVE", "BI-POLARIZED", "NEGATIVE" };

/** Cuts up to n (never less than 0) from the top or the left of what remains. */
juce::Rectangle<int> cutTop (juce::Rectangle<int>& area, int n)  { return area.removeFromTop (juce::jmax (0, n)); }
// Both helpers shrink the rectangle they are given, so the order of the calls is the order of the
// layout. JUCE limits a cut to what is left, so a small panel ends up with empty pieces rather
// than negative ones.
juce::Rectangle<int> cutLeft (juce::Rectangle<int>& area, int n) { return area.removeFromLeft (juce::jmax (0, n)); }

// Measures the text itself, not the label's bounds, and rounds up so that no part of a pixel is
// lost.
int textWidth (const juce::Label& label)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (label.getFont(), label.getText(), 0.0f, 0.0f);
    return static_cast<int> (std::ceil (glyphs.getBoundingBox (0, -1, true).getWidth()));
}
} // namespace

//==============================================================================================
double LfoRateCurve::rateHzFromRaw (double raw) noexcept
{
    return rateAtRaw (lfoRatePoints, raw);
}

juce::String lfoRateText (double raw)
{
    return formatKnobGroupValue (LfoRateCurve::rateHzFromRaw (raw), 2, " Hz");
}

double LfoRateCurve::rateRawFromHz (double hz) noexcept
{
    return rawAtRate (lfoRatePoints, hz);
}

// Zero means no delay, so a small but real value must not round down to it: 0.4 becomes 1, while
// 0.0001 and below become 0. The result is a whole number of counts.
double lfoDelayCallbackValue (double value) noexcept
{
    return value <= 0.0001 ? 0.0 : juce::jlimit (1.0, 65535.0, std::round (value));
}

// A value of 250 counts is 0.5 s and reads "500 M", 500 counts read "1.00 S", and the maximum of
// 65535 reads "131.07 S".
juce::String formatDelayText (double value)
{
    if (value <= 0.0001)
        return "OFF";

    // The A6 counts the delay in steps of 2 ms.
    const auto seconds = lfoDelayCallbackValue (value) * 0.002;

    if (seconds < 1.0)
        return juce::String (juce::roundToInt (seconds * 1000.0)) + " M";

    return juce::String (seconds, 2) + " S";
}

// Makes exact zero easy to hit on a range of 200: -2 to 2 inclusive become 0, while 2.01 passes
// unchanged. It is the snap handler of the offset group only.
double lfoOffsetDeadZone (double value) noexcept
{
    return std::abs (value) <= 2.0 ? 0.0 : value;
}

// A dropdown without a selection has id 0, which lies outside the table and gives 0 here. The test
// also keeps id - 1 from wrapping around as an unsigned index.
int lfoWaveTypeRawForId (int id) noexcept
{
    return id >= 1 && id <= static_cast<int> (lfoWaveTypeRaws.size()) ? lfoWaveTypeRaws[static_cast<size_t> (id - 1)] : 0;
}

// Ids outside the table give 4095, not the 0 used for the wave type.
int lfoPolarityRawForId (int id) noexcept
{
    return id >= 1 && id <= static_cast<int> (lfoPolarityRaws.size()) ? lfoPolarityRaws[static_cast<size_t> (id - 1)] : 4095;
}

//==============================================================================================
LfoWavePanel::LfoWavePanel()
{
    addAndMakeVisible (waveTypeBadge);
    styleCaption (waveTypeBadge, "WAVE TYPE");
    waveTypeBadge.setColour (juce::Label::textColourId, juce::Colours::white);
    waveTypeBadge.setJustificationType (juce::Justification::centredLeft);
    waveTypeBadge.setFont (LookDrawing::makeFont (16.0f, true));
    waveTypeBadge.setTextInsets (10, 10, 1);

    addAndMakeVisible (userPresetsButton);
    userPresetsButton.getProperties().set (PropertyKeys::a6LayoutExcludeFromLegacyOrder, true);
    userPresetsButton.setButtonText ({});
    userPresetsButton.setName ("Wave Type User Presets");
    userPresetsButton.setTooltip ("OPEN WAVE TYPE USER PRESETS");
    // The callback is tested at the moment of the click, so the owner may set it at any time after
    // construction.
    userPresetsButton.onClick = [this]
    {
        if (onUserPresetsClicked != nullptr)
            onUserPresetsClicked();
    };

    addAndMakeVisible (waveTypeBox);
    addComboItems (waveTypeBox, waveTypeItems);
    waveTypeBox.setSelectedId (1, juce::dontSendNotification);
    applyDropdownPalette (waveTypeBox, true);
    waveTypeBox.onChange = [this] { waveTypeChanged(); };

    for (int i = 0; i < 3; ++i)
    {
        auto& row = lfoRows[static_cast<size_t> (i)];
        addAndMakeVisible (waveDisplays[static_cast<size_t> (i)]);

        addAndMakeVisible (row.lfoBadge);
        styleCaption (row.lfoBadge, "LFO " + juce::String (i + 1));
        row.lfoBadge.setColour (juce::Label::textColourId, juce::Colours::white);

        addAndMakeVisible (row.startsOnLabel);
        styleCaption (row.startsOnLabel, "STARTS ON:");

        for (auto* button : { &row.startsOnButton, &row.enableButton, &row.modButton })
        {
            addAndMakeVisible (*button);
            button->setButtonText ({});
        }

        // The index is captured by value, so each row's buttons keep their own LFO number after
        // the loop has moved on.
        row.startsOnButton.onClick = [this, i] { startsOnClicked (i); };
        row.enableButton.onClick = [this, i] { enableClicked (i); };
        row.modButton.onClick = [this, i] { modClicked (i); };

        // The order matches startsOnChoice: 0 is VOX and 1 is TRIGGER.
        const char* const choiceTexts[] { "VOX", "TRIGGER" };

        for (size_t j = 0; j < 2; ++j)
        {
            addAndMakeVisible (row.choiceLeds[j]);
            addAndMakeVisible (row.choiceLabels[j]);
            styleCaption (row.choiceLabels[j], choiceTexts[j]);
            row.choiceLabels[j].setJustificationType (juce::Justification::centredLeft);
        }

        addAndMakeVisible (row.enableLabel);
        styleCaption (row.enableLabel, "ENABLE");
        addAndMakeVisible (row.modLabel);
        styleCaption (row.modLabel, "MOD");

        for (auto* led : { &row.choiceLeds[0], &row.choiceLeds[1], &row.enableLed, &row.modLed })
        {
            addAndMakeVisible (*led);
            led->setImagePlacement (juce::RectanglePlacement::stretchToFit);
        }
    }

    addAndMakeVisible (polarizationLabel);
    styleCaption (polarizationLabel, "POLARIZATION");
    addAndMakeVisible (polarizationBox);
    addComboItems (polarizationBox, polarizationItems);
    polarizationBox.setSelectedId (1, juce::dontSendNotification);
    applyDropdownPalette (polarizationBox, true);
    polarizationBox.onChange = [this] { polarizationChanged(); };

    setUpGroups();

    addAndMakeVisible (waveShapeLabel);
    styleCaption (waveShapeLabel, "LFO WAVE SHAPE");
    waveShapeLabel.setFont (LookDrawing::makeFont (9.0f, true));
    waveShapeLabel.setInterceptsMouseClicks (false, false);

    // The LEDs come from the row states and the controls from the selected model.
    // applyModelToControls raises the updating flag, so this first fill is not taken for an edit.
    refreshChoiceLeds();
    refreshToggleLeds();
    refreshModAssignLeds();
    refreshSelectionHighlight();
    applyModelToControls();
    refreshPwmWidthText();
    refreshWaveDisplays();
}

LfoWavePanel::~LfoWavePanel()
{
    // The looks belong to the editor; none may be left pointing at them.
    for (auto* group : groups())
    {
        group->knob.setLookAndFeel (nullptr);
        group->slider.setLookAndFeel (nullptr);
    }

    for (auto& row : lfoRows)
        for (auto* button : { &row.startsOnButton, &row.enableButton, &row.modButton })
            button->setLookAndFeel (nullptr);
}

// The order is relied on by applyModelToControls, whose list of values is matched to this array by
// index. A group added or moved here has to be added or moved there too.
std::array<LfoKnobControlGroup*, 6> LfoWavePanel::groups() noexcept
{
    return { &rateGroup, &phaseGroup, &levelGroup, &delayGroup, &offsetGroup, &pwmWidthGroup };
}

// Describes the six groups in a table and wires each one to the same two methods:
// updateGroupValueText for storing and redrawing, and reportGroupValue for telling the owner.
void LfoWavePanel::setUpGroups()
{
    struct GroupSetup
    {
        LfoKnobControlGroup& group;
        const char* caption;
        double minimum, maximum, interval, value;
        int decimals;
        const char* suffix;
    };

    // The rate and delay ranges are in raw counts, not in Hz or seconds; conversion happens when a
    // value is shown or reported. The 0.01 steps match the two decimals shown for level, offset
    // and width.
    GroupSetup setups[] {
        { rateGroup, "RATE", 0.0, 4095.0, 1.0, 0.0, 2, " Hz" },
        { phaseGroup, "PHASE", 0.0, 360.0, 1.0, 0.0, 0, "" },
        { levelGroup, "LEVEL", 0.0, 100.0, 0.01, 100.0, 2, "" },
        { delayGroup, "DELAY", 0.0, 65535.0, 1.0, 0.0, 0, "" },
        { offsetGroup, "OFFSET", -100.0, 100.0, 0.01, 0.0, 2, "" },
        { pwmWidthGroup, "PWM WIDTH", 0.0, 100.0, 0.01, 50.0, 2, "" },
    };

    for (auto& s : setups)
    {
        // The handlers below outlive this function, so they capture a pointer to the panel's own
        // group and not the local table entry.
        auto* group = &s.group;
        KnobControlGroup::Setup setup;
        setup.captionText = s.caption;
        setup.captionFontHeight = 12.5f;
        setup.minimum = s.minimum;
        setup.maximum = s.maximum;
        setup.interval = s.interval;
        setup.value = s.value;
        setup.decimals = s.decimals;
        setup.suffix = s.suffix;

        // The knob of the rate moves over the raw value; its text is in Hz. The delay reads
        // as time, and the width is blank for waves that have none.
        if (group == &rateGroup)
            setup.valueText = [] (double raw) { return lfoRateText (raw); };
        else if (group == &delayGroup)
            setup.valueText = [] (double value) { return formatDelayText (value); };
        else if (group == &pwmWidthGroup)
            setup.valueText = [this, group] (double value)
            {
                const auto text = waveTypeBox.getText();
                return text == "SINE" || text == "RANDOM" || text == "NOISE" ? juce::String()
                                                                             : formatKnobGroupValue (value, group->decimals, group->suffix);
            };

        KnobControlGroup::Handlers handlers;
        // The flag is handed over by address, so the group sees its current state and not a copy
        // from construction.
        handlers.updating = &updating;

        if (group == &offsetGroup)
            handlers.snap = lfoOffsetDeadZone;

        // Storing and reporting are separate handlers because applyModelToControls needs the first
        // part, texts and pictures, without the second.
        handlers.store = [this, group] (double) { updateGroupValueText (*group); };
        handlers.report = [this, group] (double) { reportGroupValue (*group); };
        group->setUp (*this, setup, std::move (handlers));
    }

    levelGroup.valueBox.getProperties().set (PropertyKeys::layoutEditorResizeFromBottom, true);
}

//==============================================================================================
void LfoWavePanel::updateGroupValueText (LfoKnobControlGroup& group)
{
    group.refreshValueText();

    if (&group == &pwmWidthGroup)
    {
        captureSelectedLfoModel();
        refreshPwmWidthText();
        refreshWaveDisplays();
    }
    else if (&group == &delayGroup)
    {
        // The box looks active only when there is a delay. The pictures are left alone in this
        // branch, because setWave takes no delay.
        applyValueBoxPalette (delayGroup.valueBox, lfoDelayCallbackValue (delayGroup.knob.getValue()) > 0.0);
        captureSelectedLfoModel();
    }
    else
    {
        captureSelectedLfoModel();
        refreshWaveDisplays();
    }
}

// Sends the value in the unit the owner expects: the rate in Hz, the delay as whole counts with 0
// for off, and the others as the knob holds them.
void LfoWavePanel::reportGroupValue (LfoKnobControlGroup& group)
{
    if (updating)
        return;

    const auto value = group.knob.getValue();

    if (&group == &rateGroup)
    {
        if (onRateChanged != nullptr)
            onRateChanged (LfoRateCurve::rateHzFromRaw (value));
    }
    else if (&group == &delayGroup)
    {
        if (onDelayChanged != nullptr)
            onDelayChanged (lfoDelayCallbackValue (value));
    }
    else
    {
        // The last case takes whatever is not named above it, so a further group would be reported
        // as PWM width unless it gets its own branch. The reference avoids copying the
        // std::function.
        auto& callback = &group == &phaseGroup    ? onPhaseChanged
                         : &group == &levelGroup  ? onLevelChanged
                         : &group == &offsetGroup ? onOffsetChanged
                                                  : onPwmWidthChanged;

        if (callback != nullptr)
            callback (value);
    }
}

// The number disappears and the box goes dim for the waves without a width, but the knob keeps its
// value, so it is back when the wave type returns to one that uses it.
void LfoWavePanel::refreshPwmWidthText()
{
    const auto text = waveTypeBox.getText();
    const auto hasWidth = ! (text == "SINE" || text == "RANDOM" || text == "NOISE");
    pwmWidthGroup.refreshValueText();
    applyValueBoxPalette (pwmWidthGroup.valueBox, hasWidth);
}

// Copies all the shared controls into the selected slot, not just the one that changed. While
// updating it must do nothing: the controls may still hold a mix of two slots, and a rate applied
// from the model would be written back after its trip through the raw knob scale.
void LfoWavePanel::captureSelectedLfoModel()
{
    if (updating || selectedLfo == 3)
        return;

    auto& model = lfoModels[static_cast<size_t> (selectedLfo)];
    model.waveTypeId = waveTypeBox.getSelectedId();
    model.polarityId = polarizationBox.getSelectedId();
    model.rateHz = LfoRateCurve::rateHzFromRaw (rateGroup.knob.getValue());
    model.phase = phaseGroup.knob.getValue();
    model.level = levelGroup.knob.getValue();
    model.delay = delayGroup.knob.getValue();
    model.offset = offsetGroup.knob.getValue();
    model.pwmWidth = pwmWidthGroup.knob.getValue();
}

// Shows the selected model on the shared controls without reporting anything. Slot 3 is left out,
// so the controls go on showing the last LFO's values.
void LfoWavePanel::applyModelToControls()
{
    if (! juce::isPositiveAndBelow (selectedLfo, 3))
        return;

    // The setter restores the earlier value and not simply false. When setLfoModel has already
    // raised the flag, it therefore stays raised until that call ends.
    const juce::ScopedValueSetter<bool> applying (updating, true);
    const auto& model = lfoModels[static_cast<size_t> (selectedLfo)];
    waveTypeBox.setSelectedId (model.waveTypeId, juce::dontSendNotification);
    polarizationBox.setSelectedId (model.polarityId, juce::dontSendNotification);

    // The model keeps the rate in Hz while the knob runs over raw values, so only this entry is
    // converted. The order has to follow groups().
    const double values[] { LfoRateCurve::rateRawFromHz (model.rateHz), model.phase, model.level, model.delay, model.offset,
                            model.pwmWidth };
    const auto all = groups();

    for (size_t i = 0; i < all.size(); ++i)
    {
        all[i]->knob.setValue (values[i], juce::dontSendNotification);
        all[i]->slider.setValue (values[i], juce::dontSendNotification);
    }

    // Runs after every knob has its new value and the wave type box its new item, since the width
    // text reads that box.
    for (auto* group : all)
        updateGroupValueText (*group);
}

// With slot 3 selected no index matches, so all three pictures and badges are shown as inactive.
void LfoWavePanel::refreshSelectionHighlight()
{
    for (int i = 0; i < 3; ++i)
    {
        waveDisplays[static_cast<size_t> (i)].setSelected (selectedLfo == i);
        lfoRows[static_cast<size_t> (i)].lfoBadge.setEnabled (selectedLfo == i);
    }
}

//==============================================================================================
void LfoWavePanel::selectLfo (int slot)
{
    selectedLfo = juce::jlimit (0, 3, slot);

    for (auto* group : groups())
        group->knob.setContextKey (selectedLfo);

    userPresetsButton.setEnabled (selectedLfo < 3);

    // The sample-and-hold slot has its own panel; here the controls would take edits that go
    // nowhere, so they are shown inactive and take none.
    const auto editable = selectedLfo < 3;
    const auto alpha = editable ? 1.0f : 0.45f;

    for (auto* box : { &waveTypeBox, &polarizationBox })
    {
        box->setEnabled (editable);
        box->setAlpha (alpha);
    }

    for (auto* group : groups())
    {
        // The list's type is spelled out because the three controls have different classes, from
        // which the compiler could not deduce a common pointer type.
        for (auto* control : std::initializer_list<juce::Component*> { &group->caption, &group->knob, &group->slider })
        {
            control->setEnabled (editable);
            control->setAlpha (alpha);
        }

        group->valueBox.setEnabled (editable); // an LCD label dims its own text
    }

    refreshControls();
    refreshSelectionHighlight();
}

void LfoWavePanel::refreshControls()
{
    if (! juce::isPositiveAndBelow (selectedLfo, 3))
        return;

    applyModelToControls();
    refreshPwmWidthText();

    waveTypeBox.repaint();
    polarizationBox.repaint();

    for (auto* group : groups())
    {
        group->caption.repaint();
        group->slider.repaint();
        group->valueBox.repaint();
    }

    repaint();
}

void LfoWavePanel::setLfoModel (int slot, int waveTypeId, int polarityId, double rateHz, double phase, double level, double delay,
                                double offset, double pwmWidth)
{
    // Covers the whole method, so a value pushed in by the owner is not sent back through a
    // callback or captured again from the controls.
    const juce::ScopedValueSetter<bool> pushing (updating, true);
    // An index outside the range is moved to the nearest slot, so -1 writes LFO 1 and 7 writes
    // slot 3. setLfoToggles and setModActive ignore such an index instead.
    const auto index = juce::jlimit (0, 3, slot);
    lfoModels[static_cast<size_t> (index)] = { waveTypeId, polarityId, rateHz, phase, level, delay, offset, pwmWidth };

    if (index == selectedLfo)
        refreshControls();

    // The pictures show all three LFOs at once, so they are redrawn even when the changed slot
    // isn't the selected one.
    refreshWaveDisplays();
}

// The result refers to the stored model and changes with later edits; a caller that wants a
// snapshot has to copy it.
const LfoWaveModel& LfoWavePanel::getLfoModel (int slot) const
{
    return lfoModels[static_cast<size_t> (juce::jlimit (0, 3, slot))];
}

// Sets the row's state and LEDs without calling the callbacks, which belong to the click handlers.
void LfoWavePanel::setLfoToggles (int lfo, bool startsOnVox, bool enabled)
{
    if (! juce::isPositiveAndBelow (lfo, 3))
        return;

    auto& row = lfoRows[static_cast<size_t> (lfo)];
    row.startsOnChoice = startsOnVox ? 0 : 1;
    row.lfoEnabled = enabled;
    refreshChoiceLeds();
    refreshToggleLeds();
}

void LfoWavePanel::setModActive (int lfo, bool active)
{
    if (! juce::isPositiveAndBelow (lfo, 3))
        return;

    lfoRows[static_cast<size_t> (lfo)].modActive = active;
    refreshModAssignLeds();
}

void LfoWavePanel::refreshWaveDisplays()
{
    for (size_t i = 0; i < waveDisplays.size(); ++i)
    {
        const auto& model = lfoModels[i];
        // Dropdown ids start at 1 and picture numbers at 0, so id 3, TRIANGLE, becomes shape 2. An
        // id outside 1..6 is drawn as a SQUARE, and an unknown polarity as POSITIVE.
        const auto shape = model.waveTypeId >= 1 && model.waveTypeId <= 6 ? model.waveTypeId - 1 : 0;
        const auto polarity = model.polarityId == 2 ? 1 : (model.polarityId == 3 ? 2 : 0);
        waveDisplays[i].setWave (shape, polarity, model.rateHz, model.phase, model.level, model.offset, model.pwmWidth);
    }
}

void LfoWavePanel::refreshChoiceLeds()
{
    // Lights exactly one LED of each pair, as startsOnChoice is either 0 or 1.
    for (auto& row : lfoRows)
        for (int j = 0; j < 2; ++j)
            ledLook.showLed (row.choiceLeds[static_cast<size_t> (j)], j == row.startsOnChoice);
}

void LfoWavePanel::refreshToggleLeds()
{
    for (auto& row : lfoRows)
        ledLook.showLed (row.enableLed, row.lfoEnabled);
}

void LfoWavePanel::refreshModAssignLeds()
{
    for (auto& row : lfoRows)
        ledLook.showLed (row.modLed, row.modActive);
}

//==============================================================================================
void LfoWavePanel::waveTypeChanged()
{
    captureSelectedLfoModel();
    refreshPwmWidthText();
    refreshWaveDisplays();

    if (! updating && onWaveTypeChanged != nullptr)
        onWaveTypeChanged (lfoWaveTypeRawForId (waveTypeBox.getSelectedId()));
}

void LfoWavePanel::polarizationChanged()
{
    captureSelectedLfoModel();
    refreshWaveDisplays();

    if (! updating && onPolarityChanged != nullptr)
        onPolarityChanged (lfoPolarityRawForId (polarizationBox.getSelectedId()));
}

void LfoWavePanel::startsOnClicked (int lfo)
{
    auto& row = lfoRows[static_cast<size_t> (lfo)];
    // Switches between 0 and 1: VOX becomes TRIGGER and back. The callback receives true for VOX.
    row.startsOnChoice = 1 - row.startsOnChoice;
    refreshChoiceLeds();

    if (onStartsOnChanged != nullptr)
        onStartsOnChanged (lfo, row.startsOnChoice == 0);
}

void LfoWavePanel::enableClicked (int lfo)
{
    auto& row = lfoRows[static_cast<size_t> (lfo)];
    row.lfoEnabled = ! row.lfoEnabled;
    refreshToggleLeds();

    if (onLfoEnableChanged != nullptr)
        onLfoEnableChanged (lfo, row.lfoEnabled);
}

void LfoWavePanel::modClicked (int lfo)
{
    // With the editor listening, its route indicator lights the LED through setModActive.
    if (onModClicked != nullptr)
    {
        onModClicked (lfo);
        return;
    }

    // Without a listener the row keeps its own on/off state, which changes nothing but the LED.
    auto& row = lfoRows[static_cast<size_t> (lfo)];
    row.modActive = ! row.modActive;
    refreshModAssignLeds();
}

//==============================================================================================
void LfoWavePanel::setLedColour (const juce::String& name)
{
    // The LEDs are redrawn only when the look reports that it took the colour.
    if (! ledLook.setLedColour (name))
        return;

    refreshChoiceLeds();
    refreshToggleLeds();
    refreshModAssignLeds();
}

void LfoWavePanel::setLedOnImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white)
{
    ledLook.setLedOnImages (red, orange, white);
    refreshChoiceLeds();
    refreshToggleLeds();
    refreshModAssignLeds();
}

void LfoWavePanel::setLedBaseImages (const juce::Image& lit, const juce::Image& unlit)
{
    ledLook.setLedBaseImages (lit, unlit);
    refreshChoiceLeds();
    refreshToggleLeds();
    refreshModAssignLeds();
}

void LfoWavePanel::setKnobLookAndFeel (juce::LookAndFeel* look)
{
    for (auto* group : groups())
        setLookIfDifferent (group->knob, look);
}

void LfoWavePanel::setSliderLookAndFeel (juce::LookAndFeel* look)
{
    for (auto* group : groups())
        setLookIfDifferent (group->slider, look);
}

// Each look goes to the same button in all three rows. The buttons don't own it, which is why the
// destructor takes it off again.
void LfoWavePanel::setButtonLookAndFeels (juce::LookAndFeel* startsOn, juce::LookAndFeel* enable, juce::LookAndFeel* mod)
{
    for (auto& row : lfoRows)
    {
        setLookIfDifferent (row.startsOnButton, startsOn);
        setLookIfDifferent (row.enableButton, enable);
        setLookIfDifferent (row.modButton, mod);
    }
}

void LfoWavePanel::setBadgeColour (juce::Colour colour)
{
    waveTypeBadge.setBadgeColour (colour);
    waveTypeBadge.repaint();

    for (auto& row : lfoRows)
    {
        row.lfoBadge.setBadgeColour (colour);
        row.lfoBadge.repaint();
    }
}

//==============================================================================================
void LfoWavePanel::resized()
{
    const auto width = getWidth();
    auto area = bounds (0, 2, width, getHeight() - 4);

    waveTypeBadge.setBounds (cutTop (area, 24));
    // Has to follow the line above, since the button's place is computed from the badge's bounds.
    layoutHeaderCornerButton();
    cutTop (area, 2);

    auto row1 = cutTop (area, 64);
    cutTop (area, 6);
    auto row2 = cutTop (area, 70);
    cutTop (area, 8);
    auto row3 = cutTop (area, 112);

    // Row 1: wave type and rate on the left, phase and level on the right.
    {
        const auto w = row1.getWidth();
        const auto y1 = row1.getY();
        const auto h1 = row1.getHeight();
        // At a width of 800 each half gets (800 - 18) / 2 = 391. The left one gives 150 to the
        // dropdown and 10 to a gap, leaving 231 for the rate group.
        auto left = cutLeft (row1, (w - 18) / 2);
        cutLeft (row1, 18);
        auto right = row1;

        const auto column = cutLeft (left, 150).getWidth();
        waveTypeBox.setBounds (bounds (0, y1 + (h1 - 30) / 2 - 5, column, 30));
        waveShapeLabel.setBounds (bounds (0, y1 + (h1 - 30) / 2 + 26, column, 12));
        cutLeft (left, 10);
        layoutControlGroup (left, rateGroup);

        layoutControlGroup (cutLeft (right, (right.getWidth() - 12) / 2), phaseGroup);
        cutLeft (right, 12);
        layoutControlGroup (right, levelGroup);
    }

    // Row 2: polarization, then delay, offset and PWM width.
    {
        const auto y2 = row2.getY();
        const auto h2 = row2.getHeight();
        const auto column = cutLeft (row2, 152).getWidth();
        const auto labelHeight = juce::jmin (18, h2);
        polarizationLabel.setBounds (bounds (0, y2, column, labelHeight));
        polarizationBox.setBounds (bounds (0, y2 + labelHeight, column, juce::jmin (30, h2 - labelHeight)));

        cutLeft (row2, 8);
        // At a width of 800, 640 remain after the dropdown column and its gap. The groups get 205,
        // 205 and 206, the last one taking the pixel left over by the divisions.
        layoutControlGroup (cutLeft (row2, (row2.getWidth() - 24) / 3), delayGroup);
        cutLeft (row2, 12);
        layoutControlGroup (cutLeft (row2, (row2.getWidth() - 12) / 2), offsetGroup);
        cutLeft (row2, 12);
        layoutControlGroup (row2, pwmWidthGroup);
    }

    // Row 3: a column per LFO with its picture, badge and switches.
    const auto columnWidth = (row3.getWidth() - 8) / 3;

    for (size_t i = 0; i < 3; ++i)
    {
        // The third column takes all that remains, including pixels lost in the division by 3.
        auto column = i < 2 ? cutLeft (row3, columnWidth) : row3;

        if (i < 2)
            cutLeft (row3, 4);

        auto& display = waveDisplays[i];
        display.setBounds (bounds (column.getX(), column.getY(), juce::jmin (150, column.getWidth()), juce::jmin (86, column.getHeight())));
        // The badge has to be placed before layoutLfoRow is called, because the ENABLE and MOD
        // controls are positioned from its bottom edge.
        lfoRows[i].lfoBadge.setBounds (bounds (column.getX(), display.getBottom(), display.getWidth(),
                                               juce::jmin (16, column.getHeight() - display.getHeight())));

        cutLeft (column, display.getWidth());
        cutLeft (column, 4);
        layoutLfoRow (column, lfoRows[i]);
    }
}

// Places knob, slider and value box from left to right. In an area 231 wide the knob column takes
// 44 and the box 72, so 115 lie between them, and the slider gets 109 with a gap of 6 before the
// box.
void LfoWavePanel::layoutControlGroup (juce::Rectangle<int> area, LfoKnobControlGroup& group)
{
    const auto x = area.getX();
    const auto y = area.getY();
    const auto w = area.getWidth();
    const auto h = area.getHeight();
    const auto knobColumn = juce::jmin (44, w);

    // The knob is centred in its column and raised by 4 to make room for the caption, which is 94
    // wide and centred under it: 28 to the left plus half of 94 is 19, the knob's middle.
    const juce::Rectangle<int> knob (x + (knobColumn - 38) / 2, y + (h - 38) / 2 - 4, 38, 38);
    group.knob.setBounds (knob);
    group.caption.setBounds (knob.getX() - 28, knob.getY() + 37, 94, 18);

    const auto v = juce::jmin (72, w - knobColumn);
    group.valueBox.setBounds (x + w - v + (v - 72) / 2, y + (h - 26) / 2, 72, 26);

    const auto between = w - knobColumn - v;
    group.slider.setBounds (bounds (x + knobColumn, knob.getY(), between - juce::jmin (6, between), 38));
}

// The left 70 pixels hold the STARTS ON label with its button centred below, and the rest holds
// the two choices, 20 apart. The choice labels have to be placed before layoutEnableModRow, which
// measures from the second one.
void LfoWavePanel::layoutLfoRow (juce::Rectangle<int> area, LfoRow& row)
{
    const auto x = area.getX();
    const auto y = area.getY();
    const auto w = area.getWidth();
    const auto labelHeight = juce::jmin (20, area.getHeight());

    row.startsOnLabel.setBounds (bounds (x, y, 70, labelHeight));
    row.startsOnButton.setBounds (x + 23, y + labelHeight + 4, 24, 24);

    const auto choiceX = x + juce::jmin (70, w);
    const auto choiceWidth = w - juce::jmin (70, w);
    const auto ledWidth = juce::jmin (18, choiceWidth);
    const auto gap = juce::jmin (1, choiceWidth - ledWidth);
    const auto ledX = choiceX + (ledWidth - 18) / 2;
    const auto labelX = choiceX + ledWidth + gap;
    const auto labelWidth = choiceWidth - ledWidth - gap;

    for (int j = 0; j < 2; ++j)
    {
        row.choiceLeds[static_cast<size_t> (j)].setBounds (ledX, y + 1 + 20 * j, 18, 18);
        row.choiceLabels[static_cast<size_t> (j)].setBounds (bounds (labelX, y + 20 * j, labelWidth, 20));
    }

    layoutEnableModRow (x, row);
}

void LfoWavePanel::layoutEnableModRow (int x, LfoRow& row)
{
    // The row hangs from the LFO's badge, and the MOD group ends where the word TRIGGER ends.
    const auto b = row.lfoBadge.getBottom() - 9;
    // Uses the measured width of the text, so a change to that label's font or text needs a new
    // layout before the MOD group lines up again.
    const auto r = row.choiceLabels[1].getX() + textWidth (row.choiceLabels[1]);

    row.enableLabel.setJustificationType (juce::Justification::centredLeft);
    row.enableLabel.setBounds (x, b - 9, 56, 18);
    row.enableButton.setBounds (x + 29, b - 30, 24, 24);
    row.enableLed.setBounds (x + 52, b - 9, 18, 18);

    // The MOD group is placed leftwards from r, with the same 23 pixels from button to LED as in
    // the ENABLE group.
    row.modLabel.setJustificationType (juce::Justification::centredLeft);
    row.modLabel.setBounds (r - 64, b - 9, 36, 18);
    row.modButton.setBounds (r - 47, b - 30, 24, 24);
    row.modLed.setBounds (r - 24, b - 9, 18, 18);
}

void LfoWavePanel::layoutHeaderCornerButton()
{
    const auto badge = waveTypeBadge.getBounds();
    // Leaves 4 pixels between the button and the badge's right end. In a very narrow badge the
    // button starts at the left edge instead of sliding out past it.
    userPresetsButton.setBounds (juce::jmax (badge.getX(), badge.getRight() - 48), badge.getY() + badge.getHeight() / 2 - 10, 44, 20);
    // The button lies on top of the badge, so it has to be in front to be seen and clicked. The
    // false keeps it from taking the keyboard focus on each layout.
    userPresetsButton.toFront (false);
}
