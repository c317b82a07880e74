// The PERFORMANCE page and the voice mix and distortion widgets driven like a user: what each
// selector, switch, curve and slider sends through the host MIDI route, the rows that mirror
// their parameters, the LEDs and dimming that follow the switches, and where the PERFORMANCE
// and LFOs pages put their widgets (rendered to PNG for a person to look at).
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "pages/SectionPresetButtons.h"
#include "support/MidiStreams.h"
#include "support/SnapshotFiles.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
using Rect = juce::Rectangle<int>;

// Each test gets its own instance: gtest builds a new fixture object per test, so no selection,
// switch or recorded message carries over. A test acts on a widget of the real editor and then
// reads what reached the recorder. Reading drains the recorder, so the order of acts and reads
// decides which messages a check covers.
class PerformancePage : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    MidiRecorder host;
    // Declared last on purpose: members are built in order and destroyed in reverse, so the
    // temporary app data and the recorder exist before the editor starts and outlive it. Moving
    // this line above them would hand the editor a callback of a recorder not yet built.
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (true, host.callback(), false, nullptr);

    void SetUp() override
    {
        // Lets the messages posted during construction run first. What the editor sends while
        // starting and selecting its page is then thrown away by the take below, so a test's first
        // sent() holds only its own traffic.
        pumpFor (20);
        editor->selectPage (0);
        host.take();
    }

    /** The NRPNs sent since the last look, as "number=value" joined by blanks. */
    juce::String sent() { return nrpnsIn (host.take()).joinIntoString (" "); }
    juce::String details() const { return editor->parameterDetailsDisplay.getText(); }

    // These three accessors take the page's enum values as plain ints; the cast turns them into
    // the index type of the editor's containers. They return references into the editor, so
    // changes made through them act on the live widgets.
    juce::ComboBox& combo (int which) { return editor->performanceCombos[static_cast<size_t> (which)].combo; }
    PageSliderRow& row (int which) { return editor->performanceRows[static_cast<size_t> (which)]; }
    juce::Button& toggle (int which) { return editor->performanceToggles[static_cast<size_t> (which)].button; }

    ParameterControl& control (const juce::String& id) const
    {
        auto* c = editor->findParameterControl (id);
        EXPECT_NE (c, nullptr) << id;
        return *c;
    }

    /** Picks an item by its text as a user would, with the change notification. */
    void choose (int which, const juce::String& item)
    {
        // The change is notified synchronously, so the editor's handler has run by the time this
        // returns and sent() can be read without pumping. JUCE notifies only when the selection
        // really changes, so an item that is already shown would send nothing. Reaching the end of
        // the loop means the text matched no item, which is reported as a failure rather than
        // passed over.
        auto& box = combo (which);

        for (int i = 0; i < box.getNumItems(); ++i)
            if (box.getItemText (i) == item)
                return box.setSelectedItemIndex (i, juce::sendNotificationSync);

        ADD_FAILURE() << "no item " << item;
    }

    // triggerClick only posts the click to the message queue; without the pump the button's
    // handler would not have run when the caller looks at the result.
    void click (juce::Button& button) { button.triggerClick(); pumpFor (5); }
};

// Writes an expected message in the form sent() returns, so a failure shows both sides alike, such
// as "3718=4095".
juce::String nrpn (int number, int value)
{
    return juce::String (number) + "=" + juce::String (value);
}

// Joins expected messages with the same blank that sent() uses. The comparison is therefore exact
// in count and order: an extra, missing or swapped message fails it.
juce::String nrpns (std::initializer_list<juce::String> each)
{
    return juce::StringArray (each.begin(), static_cast<int> (each.size())).joinIntoString (" ");
}
} // namespace

//==============================================================================================
TEST_F (PerformancePage, SelectorsSendTheirInterfaceNrpn)
{
    // One pick: the selector and item text to choose, the NRPN number and raw value expected from
    // it, and the name the details must show.
    struct Case
    {
        int combo;
        const char* item;
        int number, value;
        const char* action;
    };

    // The rows run in order on one editor. Where a selector appears twice, the second row starts
    // from the first one's item, as with LOWEST sending 0 and then ROTARY sending 4095 on 3718.
    const Case cases[] {
        { assignCombo, "LOWEST", 3718, 0, "KEYBOARD ASSIGN LOWEST" },
        { assignCombo, "ROTARY", 3718, 4095, "KEYBOARD ASSIGN ROTARY" },
        { clockModVoxCombo, "OLDEST", 643, 2048, "CLOCK MOD VOX OLDEST" },
        { portamentoFilterEnableCombo, "FILT1 + FILT2", 3979, 3072, "PORTAMENTO FILTER ENABLE FILT1 + FILT2" },
        { portamentoKeyboardCombo, "OLDEST", 3983, 4095, "PORTAMENTO KEYBOARD OLDEST" },
        { arpStepSizeCombo, "124 BARS", 908, 4059, "ARP STEP SIZE" },
        { arpStepSizeCombo, "32ND TRIPLET", 908, 0, "ARP STEP SIZE" },
        { polyphonyCombo, "MONO", 3716, 4095, "KEYBOARD POLYPHONY MONO" },
    };

    for (const auto& c : cases)
    {
        choose (c.combo, c.item);
        // Equality with a single pair also proves that the pick sent nothing besides its own NRPN.
        // Reading drains the recorder, so the next row starts empty.
        EXPECT_EQ (sent(), nrpn (c.number, c.value)) << c.item;
        // Only the start is compared, so text after the value is left open. The newline after the
        // item keeps a longer value that merely begins with the item's text from passing.
        EXPECT_TRUE (details().startsWith ("NAME:\n" + juce::String (c.action) + "\n\nVALUE:\n" + c.item + "\n")) << details();
    }
}

TEST_F (PerformancePage, StepSizeRefillKeepsItsChoiceOrFallsBackToQuarterNote)
{
    auto& box = combo (arpStepSizeCombo);
    EXPECT_EQ (box.getText(), "QUARTER NOTE");

    // Selects by id, not by index, and silently, so that only the refill can be the cause of what
    // follows.
    box.setSelectedId (51, juce::dontSendNotification);
    editor->fillArpStepSizeItems();
    EXPECT_EQ (box.getSelectedId(), 51);
    EXPECT_EQ (box.getNumItems(), 51);

    // Id 0 is JUCE's "nothing selected", which is the state that makes the refill fall back to
    // QUARTER NOTE.
    box.setSelectedId (0, juce::dontSendNotification);
    editor->fillArpStepSizeItems();
    EXPECT_EQ (box.getText(), "QUARTER NOTE");
    // Nothing has drained the recorder since set-up, so this covers both refills at once: neither
    // keeping the choice nor falling back may send.
    EXPECT_TRUE (sent().isEmpty());
}

TEST_F (PerformancePage, SwitchesFlipTheirStateLedAndSend)
{
    click (toggle (portamentoEnableToggle));
    EXPECT_TRUE (editor->portamentoEnabled);
    EXPECT_TRUE (toggle (portamentoEnableToggle).getToggleState());
    EXPECT_TRUE (details().startsWith ("NAME:\nPORTAMENTO ENABLE ON\n\nVALUE:\nON\n"));
    click (toggle (portamentoEnableToggle));
    // Both clicks are read together. This switch sends 1 and 0, while ARP RUN below sends 4095 for
    // on, so the raw value for "on" depends on the switch.
    EXPECT_EQ (sent(), nrpns ({ nrpn (3976, 1), nrpn (3976, 0) }));

    click (toggle (arpRunToggle));
    EXPECT_EQ (sent(), nrpn (897, 4095));
    EXPECT_TRUE (editor->arpRunOn);
    // Comparing JUCE images asks whether they share the same pixel data, not whether they look
    // alike, so the LED must hold the very image that ledOnColour returns for it.
    EXPECT_TRUE (editor->performanceToggles[arpRunToggle].led.getImage()
                     == editor->ledOnColour (editor->performanceToggles[arpRunToggle].led));

    click (toggle (pitchWheelOsc1Toggle));
    EXPECT_EQ (sent(), nrpn (3845, 1));

    // A MOD button opens its route instead of sending.
    click (toggle (arpModToggle));
    // The empty result matters as much as the overlay: opening a route must not change a value on
    // the instrument.
    EXPECT_TRUE (sent().isEmpty());
    EXPECT_TRUE (editor->modOverlay.isVisible());
    EXPECT_EQ (editor->modOverlay.currentDestination(), "ARP MOD");
    EXPECT_EQ (editor->modOverlay.currentSection(), 9);
}

TEST_F (PerformancePage, CurveSelectorCyclesThroughTheNineCurves)
{
    auto& selector = editor->performanceCurves[wheelTopCurve];
    juce::StringArray expected;

    // The modulo makes the ninth click expect type 0 again: clicks 1 to 8 expect types 1 to 8, and
    // click 9 gives 9 % 9 = 0, which is Linear. This holds only because the selector starts on
    // type 0. The handler is called directly, so no pumping is needed.
    for (int click = 1; click <= 9; ++click)
    {
        selector.display.onClick();
        expected.add (nrpn (3842, envelopeCurveTypeToRaw (click % 9)));
    }

    EXPECT_EQ (sent(), expected.joinIntoString (" "));
    EXPECT_EQ (selector.display.getCurve(), EnvelopeCurveDisplay::Linear);
    EXPECT_TRUE (details().startsWith ("NAME:\nPITCH WHEEL TOP CURVE LINEAR\n\nVALUE:\nLINEAR\n"));
}

TEST_F (PerformancePage, SliderRowsEditTheirParameterOnceAndRefreshesSendNothing)
{
    auto& tempo = row (tempoRow);
    auto& tempoControl = control ("performance.tempo");
    // Raw 3000 is turned into display units first, because the knob works in those.
    const auto target = tempoControl.rawToDisplayValue (3000);

    tempo.knob.setValue (target, juce::sendNotificationSync);
    EXPECT_DOUBLE_EQ (tempo.slider.getValue(), tempo.knob.getValue());
    // The expected raw value is worked out from where the knob came to rest, not from 3000, since
    // a knob may snap to its step and land on a neighbouring value.
    EXPECT_EQ (tempoControl.getRawValue(), tempoControl.displayToRawValue (tempo.knob.getValue()));
    // One message only, although knob and slider both moved: the two follow each other without the
    // edit being sent a second time.
    EXPECT_EQ (sent(), nrpn (tempoControl.getInfo().nrpn, tempoControl.getRawValue()));
    EXPECT_EQ (tempo.valueBox.getText(), editor->parameterValueText (tempoControl.getInfo(), tempoControl.getRawValue()));

    // The slider drives the knob the same way.
    auto& detune = row (detuneRow);
    detune.slider.setValue (detune.slider.getMaximum(), juce::sendNotificationSync);
    EXPECT_DOUBLE_EQ (detune.knob.getValue(), detune.slider.getMaximum());
    EXPECT_EQ (nrpnsIn (host.take()).size(), 1);

    // An edit of the control on the surface's road reaches its row.
    auto& length = control ("performance.arp.length");
    // The edit's own message is not under test here, so it is discarded; the row must already show
    // the new value without a refresh.
    length.setRawValueAndNotify (3000);
    host.take();
    EXPECT_DOUBLE_EQ (row (arpLengthRow).knob.getValue(), length.rawToDisplayValue (3000));
    EXPECT_EQ (row (arpLengthRow).valueBox.getText(), editor->parameterValueText (length.getInfo(), 3000));

    // A value set on the control reaches the rows by a refresh, which sends nothing; a knob
    // move during a refresh is ignored.
    tempoControl.setRawValueSilently (1000);
    // The silent change above leaves the row behind its control; this call is what brings knob and
    // slider up to raw 1000.
    editor->refreshPerformancePage();
    EXPECT_DOUBLE_EQ (tempo.knob.getValue(), tempoControl.rawToDisplayValue (1000));
    EXPECT_DOUBLE_EQ (tempo.slider.getValue(), tempo.knob.getValue());

    {
        // The setter restores the flag when the block ends, so later edits are taken again. While
        // it is set, the knob really moves to the place of raw 4000 and notifies, but its handler
        // must drop the move: the control stays at 1000 and the slider stays where the refresh put
        // it.
        const juce::ScopedValueSetter<bool> refreshing (editor->sliderRowRefreshInProgress, true);
        tempo.knob.setValue (tempoControl.rawToDisplayValue (4000), juce::sendNotificationSync);
    }

    EXPECT_EQ (tempoControl.getRawValue(), 1000);
    EXPECT_DOUBLE_EQ (tempo.slider.getValue(), tempoControl.rawToDisplayValue (1000));
    // Covers everything since the last take: the silent change, the refresh and the ignored knob
    // move.
    EXPECT_TRUE (sent().isEmpty());
}

TEST_F (PerformancePage, PortamentoEnableDimsWhatItSwitchesOff)
{
    auto& e = *editor;
    const auto& lowerTime = e.performanceRows[lowerPortamentoTimeRow];
    const auto& upperTime = e.performanceRows[portamentoTimeRow];

    // Thirteen components besides the two lower rows and the curve.
    std::vector<const juce::Component*> dimmed;

    // Two rows of four parts each give the 8 in the count below; the curve adds its caption and
    // display.
    for (const auto* r : std::initializer_list<const PageSliderRow*> { &lowerTime, &e.performanceRows[lowerPortamentoOffsetRow] })
        dimmed.insert (dimmed.end(), { &r->caption, &r->knob, &r->slider, &r->valueBox });

    dimmed.insert (dimmed.end(), { &e.performanceCurves[portamentoCurve].caption, &e.performanceCurves[portamentoCurve].display });

    for (const auto combo : { portamentoOscEnableCombo, portamentoFilterEnableCombo, portamentoModeCombo, portamentoSpeedCombo,
                              portamentoKeyboardCombo })
        dimmed.insert (dimmed.end(), { &e.performanceCombos[static_cast<size_t> (combo)].caption,
                                       &e.performanceCombos[static_cast<size_t> (combo)].combo });

    const auto& mod = e.performanceToggles[portamentoModToggle];
    dimmed.insert (dimmed.end(), { &mod.button, &mod.caption, &mod.led });
    // The 13 are five selectors with a caption and a box each, 10, plus the button, caption and
    // LED of the MOD switch. It is an ASSERT so that the loops below never run over a list that
    // has lost or gained a component unnoticed.
    ASSERT_EQ (dimmed.size(), 8u + 2u + 13u);

    // Rounds the alpha to steps of 255 so that it can be compared exactly; the dimmed 107 is an
    // alpha of about 0.42.
    const auto opacityOf = [] (const juce::Component* c) { return juce::roundToInt (c->getAlpha() * 255.0f); };

    // Off, on and off again checks both directions, so a refresh that only dims, or only restores,
    // fails. The flag is set directly to test the refresh apart from the switch.
    for (const auto enabled : { false, true, false })
    {
        e.portamentoEnabled = enabled;
        e.refreshPortamentoEnableState();

        for (const auto* c : dimmed)
        {
            EXPECT_EQ (c->isEnabled(), enabled);
            EXPECT_EQ (opacityOf (c), enabled ? 255 : 107);
        }

        // The upper portamento time row and the tempo row are not governed by the switch and must
        // stay enabled in all three rounds.
        EXPECT_TRUE (upperTime.knob.isEnabled());
        EXPECT_TRUE (e.performanceRows[tempoRow].knob.isEnabled());
    }

    e.arpTriggerEnabled = false;
    e.refreshArpeggiatorSwitches();
    EXPECT_FALSE (e.arpeggiatorTriggerHeader.isEnabled());
    click (toggle (arpTriggerToggle));
    EXPECT_TRUE (e.arpeggiatorTriggerHeader.isEnabled());
    // The recorder was not drained earlier in this test, so the single message also shows that the
    // portamento and arpeggiator refreshes sent nothing.
    EXPECT_EQ (sent(), nrpn (910, 4095));
}

//==============================================================================================
TEST_F (PerformancePage, VoiceMixPairsRoutesAndOutputs)
{
    auto& e = *editor;
    auto& level = e.percentPairs[voiceMixLevelPair];
    auto& pan = e.percentPairs[voiceMixPanPair];

    // 50 percent of 4095 is 2047.5, which goes out as 2048 in the check below.
    level.knob.setValue (50.0, juce::sendNotificationSync);
    EXPECT_EQ (level.valueBox.getText(), "50.0");
    EXPECT_DOUBLE_EQ (level.slider.getValue(), 50.0);
    EXPECT_DOUBLE_EQ (e.voiceMixLevelPercent(), 50.0);

    pan.knob.setValue (20.0, juce::sendNotificationSync);
    EXPECT_EQ (pan.valueBox.getText(), "R 20.0");
    // A pan close to the middle is pulled to exactly 0, on the slider too, and reads C. The raw
    // values fit a range of -100 to 100: 20 gives 0.6 × 4095 = 2457, and 0 gives 2048. Without the
    // pull, 0.4 would send about 2056. The check below also shows that moving the knob to 0 adds
    // no second message.
    pan.knob.setValue (0.4, juce::sendNotificationSync);
    EXPECT_DOUBLE_EQ (pan.knob.getValue(), 0.0);
    EXPECT_DOUBLE_EQ (pan.slider.getValue(), 0.0);
    EXPECT_EQ (pan.valueBox.getText(), "C");
    EXPECT_EQ (sent(), nrpns ({ nrpn (3072, 2048), nrpn (3073, 2457), nrpn (3073, 2048) }));

    // The slider hands its value to the knob, which sends once.
    e.percentPairs[distortionSendPair].slider.setValue (100.0, juce::sendNotificationSync);
    EXPECT_DOUBLE_EQ (e.percentPairs[distortionSendPair].knob.getValue(), 100.0);
    EXPECT_EQ (sent(), nrpn (3331, 4095));

    for (int i = 0; i < 3; ++i)
        click (e.voiceMixRouteButton);

    // The route sends its number times 1365, a third of 4095. From route 1 the clicks go to 2
    // (2730), 3 (4095) and back to 1 (1365); route 0 is not part of the round.
    EXPECT_EQ (sent(), nrpns ({ nrpn (3078, 2730), nrpn (3078, 4095), nrpn (3078, 1365) }));
    EXPECT_EQ (e.voiceMixOutputRoute, 1);

    click (e.distortionRouteButton);
    // Each click sends all three outputs, also those that did not change. The click moves the mask
    // from 1 to 2, binary 010, so only 3334 gets 4095 and only the middle LED is lit.
    EXPECT_EQ (sent(), nrpns ({ nrpn (3336, 0), nrpn (3334, 4095), nrpn (3335, 0) }));
    EXPECT_EQ (e.distortionOutputMask, 2);

    const auto lit = [&e] (juce::ImageComponent& led) { return led.getImage() == e.ledOnColour (led); };
    EXPECT_FALSE (lit (e.distortionOutputLeds[0]));
    EXPECT_TRUE (lit (e.distortionOutputLeds[1]));
    EXPECT_FALSE (lit (e.distortionOutputLeds[2]));

    // Round the eight masks: after 7 comes none.
    for (int i = 0; i < 5; ++i)
        click (e.distortionRouteButton);

    // Five clicks from 2 pass through 3, 4, 5 and 6 to 7, all outputs on. Their messages are
    // dropped so that the next read holds just the wrap to 0.
    EXPECT_EQ (e.distortionOutputMask, 7);
    host.take();
    click (e.distortionRouteButton);
    EXPECT_EQ (sent(), nrpns ({ nrpn (3336, 0), nrpn (3334, 0), nrpn (3335, 0) }));

    click (e.voiceOutButton);
    EXPECT_EQ (sent(), nrpn (3077, 4095));
    EXPECT_TRUE (lit (e.voiceOutLed));

    e.distortionTypeSelector.setSelectedId (4, juce::sendNotificationSync);
    EXPECT_EQ (sent(), nrpn (3333, 4095));
}

TEST_F (PerformancePage, VoiceMixRefreshesTheDetailsOfItsSelectedTarget)
{
    auto& e = *editor;
    e.selectedTargetId = makeInterfaceTargetId (3078);
    // Any refresh of the details would overwrite this marker, which makes "refreshed" and "left
    // alone" easy to tell apart.
    e.midiControlMappingDisplay.setDisplayText ("marker");
    click (e.voiceMixRouteButton);
    // The current value is left open; the point is that the text was rebuilt for NRPN 3078.
    EXPECT_TRUE (e.midiControlMappingDisplay.getText().startsWith ("A6 NRPN: 3078\nCURRENT VALUE: "))
        << e.midiControlMappingDisplay.getText();

    // Another target stays as it is.
    e.selectedTargetId = makeInterfaceTargetId (3072);
    e.midiControlMappingDisplay.setDisplayText ("marker");
    click (e.voiceMixRouteButton);
    EXPECT_EQ (e.midiControlMappingDisplay.getText(), "marker");
}

TEST_F (PerformancePage, RouteIndicatorsLightTheirModLeds)
{
    auto& e = *editor;
    const std::pair<const char*, juce::ImageComponent*> cases[] {
        { "CLOCK MOD", &e.performanceToggles[clockModToggle].led },
        { "PORTAMENTO MOD", &e.performanceToggles[portamentoModToggle].led },
        { "ARP MOD", &e.performanceToggles[arpModToggle].led },
        { "VOICE MIX MOD", &e.effectsModButtons[0].led },
        { "ANALOG DISTORTION MOD", &e.effectsModButtons[1].led },
        { "DIGITAL EFFECTS MOD", &e.effectsModButtons[2].led },
    };

    // Each route is lit alone and put out again before the next, so every round starts with all
    // six LEDs dark.
    for (const auto& [route, led] : cases)
    {
        e.updateModRouteIndicator (route, true);
        EXPECT_TRUE (led->getImage() == e.ledOnColour (*led)) << route;

        // Includes the lit route itself: the names are compared as text, so the expected answer is
        // "not the off image" for that one and "the off image" for the other five. A route wired
        // to another's LED is caught here.
        for (const auto& [other, otherLed] : cases)
            EXPECT_EQ (otherLed->getImage() == e.ledOffImage, juce::String (other) != route) << route << " / " << other;

        e.updateModRouteIndicator (route, false);
        EXPECT_TRUE (led->getImage() == e.ledOffImage) << route;
    }
}

//==============================================================================================
TEST_F (PerformancePage, PagesPlaceTheirWidgetsAndRender)
{
    auto& e = *editor;
    // The page's own rules, without the built-in layout's rows over them.
    e.layoutOverrideStore.clearOverrides();
    // The rectangles below hold for this window size; another size may place the widgets
    // elsewhere.
    e.setBounds (0, 0, 1280, 1024);
    e.selectPage (0);

    // Page content coordinates; the surface shows them at + (334, 190).
    const std::pair<const juce::Component*, Rect> placed[] {
        { &e.clockHeader, { 0, 2, 453, 28 } },
        { &e.keyboardModeHeader, { 469, 2, 453, 28 } },
        { &e.arpeggiatorSettingsHeader, { 0, 168, 922, 28 } },
        { &e.arpeggiatorTriggerHeader, { 0, 334, 922, 28 } },
        { &e.wheelAssignHeader, { 0, 500, 453, 28 } },
        { &e.portamentoHeader, { 469, 500, 453, 28 } },
        { &e.performanceRows[tempoRow].knob, { 6, 40, 38, 38 } },
        { &e.performanceRows[tempoRow].slider, { 50, 42, 128, 38 } },
        { &e.performanceRows[tempoRow].valueBox, { 186, 51, 74, 28 } },
        { &e.performanceCombos[clockStartCombo].combo, { 0, 123, 112, 30 } },
        { &e.performanceCombos[assignCombo].combo, { 731, 123, 128, 30 } },
        { &e.performanceToggles[arpRunToggle].button, { 808, 204, 24, 24 } },
        { &e.performanceToggles[arpRunToggle].led, { 840, 230, 18, 18 } },
        { &e.performanceCurves[wheelBottomCurve].display, { 104, 621, 96, 34 } },
        { &e.performanceToggles[pitchWheelOsc2Toggle].button, { 407, 602, 24, 24 } },
        { &e.performanceToggles[portamentoEnableToggle].button, { 490, 536, 24, 24 } },
        { &e.performanceToggles[portamentoEnableToggle].led, { 517, 562, 18, 18 } },
    };

    for (const auto& [component, bounds] : placed)
    {
        EXPECT_EQ (component->getBounds(), bounds);
        EXPECT_TRUE (component->isVisible());
        // getBounds is relative to the parent, so the rectangles mean page content coordinates
        // only for direct children of the page area. The tempo knob at (6, 40), for example,
        // appears on the surface at (340, 230).
        EXPECT_EQ (component->getParentComponent(), &e.pageAreaComponent);
    }

    // Each button ends 4 pixels before its header's right edge and is centred in its height. For
    // the wheel header, 453 wide at y 500, that gives 405 + 44 = 449 and a top of 500 + (28 - 20)
    // / 2 = 504.
    const std::pair<const juce::Component*, Rect> presets[] {
        { &e.sectionPresetButtons[arpeggiatorSettingsPresets], { 874, 172, 44, 20 } },
        { &e.sectionPresetButtons[wheelAssignPresets], { 405, 504, 44, 20 } },
        { &e.sectionPresetButtons[portamentoPresets], { 874, 504, 44, 20 } },
    };

    for (const auto& [button, bounds] : presets)
    {
        EXPECT_EQ (button->getBounds(), bounds);
        EXPECT_TRUE (button->isVisible());
    }

    // The band starts 6 pixels under its header, which ends at 334 + 28 = 362, and ends at 492, 8
    // above the next headers at 500.
    EXPECT_EQ (e.arpeggiatorTriggerBand, Rect (0, 368, 922, 124));
    EXPECT_EQ (e.naturalPageHeight(), 656);
    EXPECT_EQ (e.pageViewport.getPosition(), juce::Point<int> (334, 190));

    // The upper portamento rows, compact sliders and the page's own parameter controls stay hidden.
    EXPECT_FALSE (e.performanceRows[portamentoTimeRow].knob.isVisible());
    EXPECT_FALSE (e.performanceRows[unisonRow].slider.isVisible());
    EXPECT_TRUE (e.performanceRows[lowerPortamentoTimeRow].knob.isVisible());

    // These controls hold the values that the rows mirror, so they exist though they are never
    // shown; a visible one would lie over the page's own widgets.
    for (const auto& c : e.parameterControls)
        EXPECT_FALSE (c->getInfo().pageGroup == pagePerformance && c->isVisible()) << c->getInfo().id;

    // The size limit is only a rough check that the page was drawn, since an empty picture
    // compresses to very little. Whether it looks right is for a person to judge.
    EXPECT_GT (writeSnapshot (e, "page-performance.png").getSize(), 10000);

    // Under HECK BLACK the captions turn white.
    e.layoutColourList.setSelectedId (3, juce::sendNotificationSync);
    EXPECT_EQ (e.performanceRows[tempoRow].caption.findColour (juce::Label::textColourId), juce::Colours::white);
    EXPECT_GT (writeSnapshot (e, "page-performance-heck-black.png").getSize(), 10000);
    // Puts the first colour choice back so that the LFOs page below is not rendered in HECK BLACK.
    e.layoutColourList.setSelectedId (1, juce::sendNotificationSync);

    // Changing the page must hide the old page's headers, rows and preset buttons, as they share
    // the page area with the new ones.
    e.selectPage (1);
    EXPECT_FALSE (e.clockHeader.isVisible());
    EXPECT_FALSE (e.performanceRows[tempoRow].knob.isVisible());

    EXPECT_FALSE (e.sectionPresetButtons[portamentoPresets].isVisible());

    // The tabs are 226 wide and repeat every 232 pixels, so index 3 starts at 3 × 232 = 696 and
    // ends at 922, the full page width.
    const std::pair<const juce::Component*, Rect> lfoPlaced[] {
        { &e.lfoTabButtons[0], { 0, 2, 226, 30 } },
        { &e.lfoTabButtons[1], { 232, 2, 226, 30 } },
        { &e.lfoTabButtons[3], { 696, 2, 226, 30 } },
        { &e.lfoTriggerHeader, { 0, 338, 922, 24 } },
        { &e.lfoSyncHeader, { 0, 489, 226, 24 } },
        { &e.sampleHoldHeader, { 242, 489, 680, 24 } },
        { &e.sectionPresetButtons[sampleHoldPresets], { 874, 491, 44, 20 } },
    };

    for (const auto& [component, bounds] : lfoPlaced)
    {
        EXPECT_EQ (component->getBounds(), bounds);
        EXPECT_TRUE (component->isVisible());
    }

    EXPECT_EQ (e.lfoPageBands.wavePanel, Rect (0, 38, 922, 290));
    EXPECT_EQ (e.lfoPageBands.sampleHoldPanel, Rect (242, 516, 680, 106));
    EXPECT_EQ (e.naturalPageHeight(), 620);

    for (const auto& c : e.parameterControls)
        EXPECT_FALSE (c->getInfo().pageGroup == pageLfos && c->isVisible()) << c->getInfo().id;

    EXPECT_GT (writeSnapshot (e, "page-lfos.png").getSize(), 1000);
}

TEST_F (PerformancePage, ParameterSettersActLikeTheUserAndStageCurvesShareTheShapeParameter)
{
    // A display value beyond a custom range stops at the range's end, then is sent like a knob move.
    auto& level = control ("env1.attacklevel");
    level.applyCustomRange (10.0, 20.0, 0);
    // Drops anything the range change may have sent, so the next read holds the setter's message
    // alone.
    host.take();
    editor->setParameterDisplayValue ("env1.attacklevel", 50.0);
    // 50 is cut to 20, and the expected raw value is computed through the control's custom range
    // rather than written as a number.
    EXPECT_EQ (level.getRawValue(), level.displayToRawValue (20.0));
    EXPECT_EQ (sent(), nrpn (level.getInfo().nrpn, level.getRawValue()));

    // An id that names no control changes and sends nothing.
    editor->setParameterRaw ("env9.nothing", 100);
    editor->setParameterDisplayValue ("env9.nothing", 1.0);
    EXPECT_TRUE (sent().isEmpty());

    // The index counts from 0, so 1 selects the envelope whose parameter ids begin with "env2".
    // The stage setter writes to whichever envelope is selected.
    editor->selectedEnvelopeIndex = 1;
    auto& smoothing = control ("env2.smoothslope");
    auto& shape = control ("env2.shape");

    // Stage 0 is the exception among the stages: its curve goes to the smooth slope parameter, not
    // to the shape.
    editor->setEnvelopeStageCurve (0, 4);
    EXPECT_EQ (smoothing.getRawValue(), envelopeCurveTypeToRaw (4));
    EXPECT_EQ (sent(), nrpn (smoothing.getInfo().nrpn, envelopeCurveTypeToRaw (4)));

    // Stages 1..6 write the one shape parameter, and only the chosen stage's own type is kept.
    editor->programEdited = false;
    editor->setEnvelopeStageCurve (3, 2);
    EXPECT_EQ (shape.getRawValue(), envelopeCurveTypeToRaw (2));
    EXPECT_TRUE (editor->programEdited);
    EXPECT_EQ (sent(), nrpn (shape.getInfo().nrpn, envelopeCurveTypeToRaw (2)));
    // Indexed by envelope, then stage. Stage 3 takes the new type 2, stage 0 of the same envelope
    // keeps the 4 set above, and the same stage of the first envelope is untouched.
    EXPECT_EQ (editor->envelopeStageCurveTypes[1][3], 2);
    EXPECT_EQ (editor->envelopeStageCurveTypes[1][0], 4);
    EXPECT_EQ (editor->envelopeStageCurveTypes[0][3], 0);

    // With "Send immediately" off the change stays in the editor.
    editor->sendImmediately.setToggleState (false, juce::dontSendNotification);
    editor->setEnvelopeStageCurve (5, 7);
    // The shape goes from type 2, written by stage 3, to type 7, written by stage 5: the last
    // stage edited decides the shared parameter. The control is updated even though no message
    // leaves.
    EXPECT_EQ (shape.getRawValue(), envelopeCurveTypeToRaw (7));
    EXPECT_TRUE (sent().isEmpty());
}
