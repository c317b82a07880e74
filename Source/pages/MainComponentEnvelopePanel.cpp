// The ENVELOPES page's envelope panel: its looks, what its reports edit, its place, and the
// refreshes that bring it in line with the envelope parameters.
#include "editor/MainComponent.h"

#include "pages/PerformanceWidgets.h"
#include "pages/SectionPresetButtons.h"
#include "parameters/DisplayModels.h"

namespace
{
/** The MODS overlay's sections of ENV 1..3. */
constexpr int firstEnvelopeModsSection = 5;

/** The envelope parameter a stage's TIME edits; empty for the SUSTAIN stage and outside 0..6. */
const char* stageTimeName (int stage)
{
    // Indexed by stage, so stage 2 gives "decay1time". The blank entry at 4 and the out-of-range
    // return look the same to callers, which test for an empty name and then do nothing.
    static const char* const names[] { "delaytime", "attacktime", "decay1time", "decay2time", "", "release1time", "release2time" };
    return stage >= 0 && stage < 7 ? names[stage] : "";
}

/** The level parameter of stages 1..6 (the DELAY row's level is the smooth time). */
const char* stageLevelName (int stage)
{
    // This table does not run parallel to the time names: stage 2 has "decay1time" for its time
    // but "decay2level" for its level. Entry 0 stays blank because the level handler deals with
    // stage 0 before it looks here.
    static const char* const names[] { "", "attacklevel", "decay2level", "sustainlevel", "", "release2level", "offsetlevel" };
    return stage >= 0 && stage < 7 ? names[stage] : "";
}

int roundedRaw (double value)
{
    // Rounding comes before the clamp, so 4095.6 becomes 4096 and then 4095, and the result never
    // leaves 0..4095.
    return juce::jlimit (0, 4095, juce::roundToInt (value));
}

/** Raw values of the drop-downs' item ids; ids outside the table give the fallback. */
int rawForId (std::initializer_list<int> raws, int id, int fallback)
{
    // Item ids count from 1, as JUCE keeps 0 for "nothing selected". With { 0, 1368, 2673 }, id 2
    // reads 1368, while id 0 or 4 takes the fallback and never touches the list.
    return id >= 1 && id <= static_cast<int> (raws.size()) ? *(raws.begin() + (id - 1)) : fallback;
}

int loopCountDisplayForId (int id)
{
    // The first three ids are special values and the rest are plain counts shifted by 3: id 4
    // gives 1, id 243 gives 240. Larger ids stay at 240, and ids below 1 end up as 1.
    switch (id)
    {
        case 1: return 0;
        case 2: return 241;
        case 3: return 255;
        default: return juce::jlimit (1, 240, id - 3);
    }
}
} // namespace

//==============================================================================================
// Building

void MainComponent::buildEnvelopePanel()
{
    auto& panel = envelopePanel;
    // JUCE's addChildComponent leaves the panel invisible; placeEnvelopePanel later decides
    // whether it is shown.
    pageAreaComponent.addChildComponent (panel);

    panel.setKnobLookAndFeel (&knobLook);
    panel.setSliderLookAndFeel (&sliderLook);
    panel.setLedButtonLookAndFeel (&smallLightGreyButtonLook);
    panel.setTestButtonLookAndFeel (&smallBlackButtonLook);
    panel.setUserPresetsButtonLookAndFeel (&largeGreyButtonLook);
    panel.setLedBaseImages (ledOnImage, ledOffImage);
    panel.setLedOnImages (ledRedImage, ledOrangeImage, ledWhiteImage);
    applyEnvelopePanelLayoutColour();

    panel.onTriggerClicked = [this] { toggleEnvelopeTriggerOverlay (false); };
    panel.onRetriggerClicked = [this] { toggleEnvelopeTriggerOverlay (true); };
    panel.onModAssignClicked = [this] (int envelope, int slot)
    {
        // The clamp keeps the section within 5..7, so envelope 1 opens section 6. The label is
        // built from the envelope index as reported.
        toggleModOverlay (envelopeModLabel (envelope, slot), firstEnvelopeModsSection + juce::jlimit (0, 2, envelope));
    };

    panel.onStageTimeChanged = [this] (int stage, double raw)
    {
        const juce::String name (stageTimeName (stage));

        // Stage 4 has no time parameter, so a report from it ends here, before the edit flag is
        // raised.
        if (name.isEmpty())
            return;

        // The flag marks an edit that began in the panel. The scoped setter restores the earlier
        // value on each way out, and in this handler the display refresh for stage 0 still runs
        // with the flag set.
        const juce::ScopedValueSetter<bool> editing (envelopePanelEditInProgress, true);
        setEnvelopeParameterRaw (name, roundedRaw (raw));

        // The DELAY row also drives the smoothing display.
        if (stage == 0)
            requestEnvelopeDisplayRefresh();
    };

    panel.onStageLevelChanged = [this] (int stage, double value)
    {
        const juce::ScopedValueSetter<bool> editing (envelopePanelEditInProgress, true);

        // Stage 0's level control edits a time, so its value is rounded and written as a raw
        // number. The other levels are passed on unrounded as display values.
        if (stage == 0)
            setEnvelopeParameterRaw ("smoothtime", roundedRaw (value));
        else if (const juce::String name (stageLevelName (stage)); name.isNotEmpty())
            setEnvelopeParameterDisplay (name, value);
    };

    panel.onStageCurveChanged = [this] (int stage, EnvelopeCurveDisplay::Curve curve) { setEnvelopeStageCurve (stage, curve); };
    panel.onStageSelected = [this] (int stage) { sendEnvelopeStageTime (stage); };

    // The drop-downs and the pedal: each sets its parameter of the shown envelope.
    const auto guardedRaw = [this] (const char* name, std::function<int (int)> rawOf)
    {
        // The name is kept as a bare pointer, so callers must pass text that outlives the panel's
        // callbacks, such as the literals below. The conversion function is copied into the
        // handler.
        return [this, name, rawOf] (int id)
        {
            // Raised when the handler runs, not when it is built, so it covers just the one
            // parameter write.
            const juce::ScopedValueSetter<bool> editing (envelopePanelEditInProgress, true);
            setEnvelopeParameterRaw (name, rawOf (id));
        };
    };

    // Id 2 alone gives 0; any other id, including 0 for no selection, gives 4095.
    panel.onPolarityChanged = guardedRaw ("polarity", [] (int id) { return id == 2 ? 0 : 4095; });
    panel.onLoopStartChanged = [this, set = guardedRaw ("loopstart", [] (int id) { return rawForId ({ 0, 829, 1638, 2723, 3276 }, id, 0); })] (int id)
    {
        // The parameter must be written before the refresh reads it. The edit flag has already
        // been restored by the time the refresh starts.
        set (id);
        requestEnvelopeDisplayRefresh();
    };
    // The fallback here is the fourth entry, 2458, not the first as in the neighbouring tables.
    panel.onLoopEndChanged = guardedRaw ("loopend", [] (int id) { return rawForId ({ 0, 822, 1641, 2458, 3265, 4095 }, id, 2458); });
    panel.onLoopTypeChanged = guardedRaw ("looptype", [] (int id) { return rawForId ({ 0, 1368, 2673 }, id, 0); });
    panel.onResetModeChanged = guardedRaw ("reset", [] (int id) { return rawForId ({ 0, 1333, 2666, 4095 }, id, 0); });

    panel.onLoopCountChanged = [this] (int id)
    {
        const juce::ScopedValueSetter<bool> editing (envelopePanelEditInProgress, true);
        setEnvelopeParameterDisplay ("loopcount", loopCountDisplayForId (id));
    };
    panel.onKeyBaseChanged = [this] (int id)
    {
        const juce::ScopedValueSetter<bool> editing (envelopePanelEditInProgress, true);
        // Id 1 stands for key 0 and id 128 for key 127; an empty selection, id 0, is clamped up to
        // key 0.
        setEnvelopeParameterDisplay ("keybase", juce::jlimit (0, 127, id - 1));
    };
    panel.onSustainPedalChanged = [this] (bool on)
    {
        const juce::ScopedValueSetter<bool> editing (envelopePanelEditInProgress, true);
        setEnvelopeParameterRaw ("sustainpedal", on ? 4095 : 0);
    };
    panel.onAmountChanged = [this] (int index, double value)
    {
        static const char* const names[] { "keytrack", "leveltrack", "velocitymod", "releasemod" };

        // isPositiveAndBelow accepts 0 as well, so 0..3 pass and anything else returns before the
        // array is read. The order of the names must match the panel's amount indices.
        if (! juce::isPositiveAndBelow (index, 4))
            return;

        const juce::ScopedValueSetter<bool> editing (envelopePanelEditInProgress, true);
        setEnvelopeParameterDisplay (names[index], value);
    };
    panel.onUserPresetsClicked = [this] { onDynamicsPresetClicked(); };

    panel.setTimeResponsiveness (envelopeTimeResponseList.getSelectedId());
}

//==============================================================================================
// What the panel's reports lead to

void MainComponent::toggleEnvelopeTriggerOverlay (bool retrigger)
{
    auto& own = retrigger ? envelopeRetriggerOverlay : envelopeTriggerOverlay;
    auto& other = retrigger ? envelopeTriggerOverlay : envelopeRetriggerOverlay;

    // A second click on the same button closes the overlay. Calling resized() directly reruns the
    // layout although the window's size has not changed.
    if (own.isVisible())
    {
        hideEnvelopeTriggerOverlays();
        resized();
        return;
    }

    // Hiding the other overlay first means the two are not open together. The envelope index is
    // set before this one appears, so it opens on the selected envelope.
    other.setVisible (false);
    own.setEnvelopeIndex (selectedEnvelopeIndex);
    setEnvelopeTriggerSelect (retrigger);
    own.setVisible (true);
    resized();
    own.toFront (false);
}

void MainComponent::sendEnvelopeStageTime (int stage)
{
    // A new curve takes effect on the A6 only with its stage's time: that time goes out at
    // once, whatever "Send immediately" says. The DELAY and SUSTAIN stages have no shape.
    if (stage == 0 || stage == 4)
        return;

    const juce::String name (stageTimeName (stage));

    // Stage 4 has already returned, so this catches stage numbers outside 0..6.
    if (name.isEmpty())
        return;

    // The control only supplies the parameter's description; the value sent is the time the panel
    // holds for that stage. Without a matching control nothing is sent.
    if (const auto* control = findParameterControl (envelopeParameterId (name, -1)))
        sendControlNrpn (control->getInfo(), envelopePanel.getStageTimeRaw (stage));
}

//==============================================================================================
// Refreshes

void MainComponent::refreshEnvelopeModels()
{
    const auto lookup = controlLookup();

    for (int envelope = 1; envelope <= 3; ++envelope)
    {
        // The lookup numbers envelopes 1..3 and the panel 0..2, hence the envelope - 1 in the next
        // call.
        const auto v = envelopeModelValues (lookup, envelope);
        envelopePanel.setEnvelopeValues (envelope - 1, v.times, v.levels, v.amounts, v.polarity, v.loopStart, v.loopEnd, v.loopCount,
                                         v.loopType, v.reset, v.keyBase, v.sustainPedal);
    }

    // The curves are not part of the model values above, so they are applied in a separate pass.
    applyEnvelopeStageCurves();
}

void MainComponent::applyEnvelopeStageCurves()
{
    for (int envelope = 0; envelope < 3; ++envelope)
    {
        // One set of seven curves per envelope, indexed by stage; entry 4 is skipped because
        // SUSTAIN has no shape.
        const auto curves = envelopeStageCurvesFor (envelope);

        for (int stage = 0; stage < 7; ++stage)
            if (stage != 4)
                envelopePanel.setStageCurve (envelope, stage, curves[static_cast<size_t> (stage)]);
    }
}

void MainComponent::selectEnvelopeInPanels (int envelope)
{
    // Clamped once so that the panel and the trigger overlays receive the same index: 5 selects 2
    // in both.
    const auto e = juce::jlimit (0, 2, envelope);
    envelopePanel.selectEnvelope (e);
    setEnvelopeTriggerOverlayIndex (e);
    envelopePanel.refreshAll();
}

void MainComponent::applyEnvelopeTimeResponsiveness (int responsiveness)
{
    envelopePanel.setTimeResponsiveness (responsiveness);
}

bool MainComponent::showEnvelopeModRouteLed (const juce::String& routeName, bool on)
{
    for (int envelope = 0; envelope < 3; ++envelope)
    {
        for (int slot = 0; slot < 3; ++slot)
        {
            // The label comes from the same function that names the route when a slot is clicked,
            // so the two must stay in step. The nine labels are tried in turn.
            if (routeName == envelopeModLabel (envelope, slot))
            {
                envelopePanel.setModAssignLed (envelope, slot, on);
                envelopePanel.refreshModAssignLeds();
                return true;
            }
        }
    }

    // False tells the caller that the route is not one of the envelope slots and no LED was
    // touched.
    return false;
}

//==============================================================================================
// Place and looks

void MainComponent::placeEnvelopePanel()
{
    // The band is optional and may be read only when it has a value; a layout without one hides
    // the panel.
    if (sectionPanelBands.envelopePanel.has_value())
        showAt (envelopePanel, *sectionPanelBands.envelopePanel);
    else
        envelopePanel.setVisible (false);
}

void MainComponent::applyEnvelopePanelLayoutColour()
{
    envelopePanel.setAccentColour (getLayoutBaseColour());
    // The displays draw dark on the light layouts and light on HECK BLACK.
    envelopePanel.setDisplayColour (juce::Colour (isHeckBlackLayout() ? 0xffffffff : 0xff050505));
    setButtonColours (envelopePanel.getUserPresetsButton(), getLayoutBaseColour(), getLayoutHighlightColour(), juce::Colours::white);
}

void MainComponent::applyEnvelopePanelLedColours (const juce::String& ledColour, bool refreshImages)
{
    envelopePanel.setLedColour (ledColour);

    // The images are taken as the members hold them now, so a caller that reloads them must do so
    // before passing true.
    if (refreshImages)
        envelopePanel.setLedOnImages (ledRedImage, ledOrangeImage, ledWhiteImage);
}
