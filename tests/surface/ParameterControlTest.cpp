// The parameter control built headless: initial values, setters and their callbacks, the
// widget kinds, custom ranges and the range popup, layout, and a snapshot for a person to
// look at (into $ORVANE_SNAPSHOT_DIR when it is set, else into a temporary folder).
#include <gtest/gtest.h>

#include "OrvaneBinaryData.h"
#include "parameters/A6ParameterTable.h"
#include "parameters/ParameterControl.h"
#include "parameters/ParameterControlRules.h"
#include "editor/ComponentPropertyKeys.h"
#include "support/ParameterRow.h"
#include "support/SnapshotFiles.h"
#include "support/TestEnvironment.h"
#include "widgets/A6ImageKnobLookAndFeel.h"
#include "widgets/A6ImageSliderLookAndFeel.h"
#include "widgets/A6PanelButtonLookAndFeel.h"
#include "widgets/A6ValueBoxLabelLookAndFeel.h"
#include "widgets/CustomRangePopup.h"
#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace orvane::test;

namespace
{
// Works on a copy of the table row, so the same id can be tried as another kind while its range,
// name and raw values stay those of the table.
A6ParameterInfo withKind (const char* id, int kind)
{
    auto info = parameterRow (id);
    info.controlKind = kind;
    return info;
}

using Calls = std::vector<std::string>;

/** A control that records its callbacks and keeps its range popup instead of showing it. */
class RecordingControl : public ParameterControl
{
public:
    // All five callbacks write into one list, which lets the tests check the order between them,
    // such as details before value before range. The size is set at the end so that the parts are
    // laid out before a test looks at them.
    explicit RecordingControl (const A6ParameterInfo& parameter, double squareWidthCentre = 52.0)
        : ParameterControl (parameter, squareWidthCentre)
    {
        onShowDetails = [this] (const A6ParameterInfo& i, int raw) { record ("details", i, raw); };
        onValueChanged = [this] (const A6ParameterInfo& i, int raw) { record ("value", i, raw); };
        onSendRequested = [this] (const A6ParameterInfo& i, int raw) { record ("send", i, raw); };
        onModButton = [this] (const A6ParameterInfo& i) { calls.push_back ("mod " + std::string (i.id)); };
        onCustomRangeChanged = [this] { calls.push_back ("range"); };
        setSize (600, preferredHeight());
    }

    // Hands over the list and leaves it empty, so each check sees only the calls made since the
    // previous one.
    Calls takeCalls() { return std::exchange (calls, {}); }

    // The control owns the latest popup only. Opening another one destroys the one before, and
    // references to it must not be used after that.
    std::unique_ptr<CustomRangePopup> launched;
    juce::Component* launchedAt = nullptr;
    int launches = 0;
    Calls calls;

protected:
    // Takes the place of showing the popup on screen: it keeps the popup and notes which widget it
    // belongs to, so a test can work its editors and buttons directly.
    void launchRangePopup (std::unique_ptr<CustomRangePopup> popup, juce::Component& widget) override
    {
        ++launches;
        launched = std::move (popup);
        launchedAt = &widget;
    }

private:
    void record (const char* what, const A6ParameterInfo& i, int raw)
    {
        // Compares addresses, not contents: a copy of the record with the same values would fail
        // here.
        EXPECT_EQ (&i, &getInfo()) << "callbacks receive the control's own record";
        calls.push_back (std::string (what) + " " + std::to_string (raw));
    }
};

// Builds a single press without a drag at a fixed point. The component given here becomes the
// event's own component, which is how the control can tell a press on its knob from one on its
// label when mouseDown is called directly.
juce::MouseEvent press (juce::Component& component, juce::ModifierKeys mods)
{
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    return juce::MouseEvent (source, { 5.0f, 5.0f }, mods, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &component, &component,
                             juce::Time::getCurrentTime(), { 5.0f, 5.0f }, juce::Time::getCurrentTime(), 1, false);
}

const juce::ModifierKeys rightButton { juce::ModifierKeys::rightButtonModifier };
const juce::ModifierKeys leftButton { juce::ModifierKeys::leftButtonModifier };

// JUCE carries out triggerClick later, through the message queue, so without the short pump the
// click would not have happened yet when the test goes on.
void click (juce::Button& button)
{
    button.triggerClick();
    pumpFor (20);
}

// The tests compare images with ==, which in JUCE asks whether both share the same pixel data and
// does not compare colours. Each call therefore gives an image that can be told from all others;
// the colour is only for the reader.
juce::Image solidImage (juce::Colour colour)
{
    juce::Image image (juce::Image::ARGB, 8, 8, true);
    image.clear (image.getBounds(), colour);
    return image;
}

// Gives "no limit on this side" a definite type, so that it can stand next to plain numbers in the
// range calls and tables.
std::optional<double> none() { return std::nullopt; }
} // namespace

//==================================================================================================
TEST (ParameterControl, StartsAtTheInitialValueOfEveryKind)
{
    auto toggle = withKind ("lfo1.enable", controlToggle);
    auto momentary = withKind ("lfo1.enable", controlMomentaryButton);
    // Not-a-number serves as the mark for "not checked" because 0.0 is a real knob position in
    // several rows.
    const auto unset = std::numeric_limits<double>::quiet_NaN();

    struct Case
    {
        const char* name;
        A6ParameterInfo info;
        double squareWidthCentre;
        int raw;               // -1: not checked
        const char* text;
        double knob;           // NaN: not checked
    };

    // The knob column is not always the number in the text. The semitone knob moves in raw steps
    // and stands at 2048 while the box reads 0, and the attack knob stands at 0 while the box
    // reads 2 ms. A momentary button holds its on value from the start.
    const Case cases[] {
        { "detune", parameterRow ("performance.detune"), 52.0, 2048, "50", 50.0 },
        { "pulse width at 52", parameterRow ("osc1.pwm"), 52.0, -1, "52.00", 52.0 },
        { "pulse width at 50", parameterRow ("osc2.pwm"), 50.0, -1, "50.00", 50.0 },
        { "bipolar amount", parameterRow ("osc1.env1pitch.amount"), 52.0, -1, "0.00", 0.0 },
        { "monovox", parameterRow ("performance.monovox"), 52.0, 0, "1", 1.0 },
        { "transpose", parameterRow ("performance.transpose"), 52.0, 2048, "0", 0.0 },
        { "wheel bottom range", parameterRow ("performance.wheel.bottomrange"), 52.0, 0, "0", 0.0 },
        { "semitone (raw knob)", parameterRow ("osc1.semitone"), 52.0, 2048, "0", 2048.0 },
        { "delay time", parameterRow ("env1.delaytime"), 52.0, 0, "OFF", 0.0 },
        { "attack time", parameterRow ("env1.attacktime"), 52.0, 0, "2 ms", 0.0 },
        { "filter frequency", parameterRow ("filter1.frequency"), 52.0, 0, "0.0218", 0.0 },
        { "tempo", parameterRow ("performance.tempo"), 52.0, 0, "0.458", 0.458 },
        { "saw", parameterRow ("osc1.saw"), 52.0, 0, "Off", unset },
        { "sync", parameterRow ("osc2.sync"), 52.0, 0, "Off", unset },
        { "latched", parameterRow ("lfo1.enable"), 52.0, 0, "Off", unset },
        { "toggle", toggle, 52.0, 0, "Off", unset },
        { "momentary", momentary, 52.0, 2049, "Press", unset },
    };

    for (const auto& c : cases)
    {
        RecordingControl control (c.info, c.squareWidthCentre);

        if (c.raw >= 0)
        {
            EXPECT_EQ (control.getRawValue(), c.raw) << c.name;
        }

        EXPECT_EQ (control.valueBox.getText(), c.text) << c.name;
        // The text box and the formatting function must agree, since other parts can ask for the
        // text of a raw value without going through the box.
        EXPECT_EQ (control.valueTextForRaw (control.getRawValue()), c.text) << c.name;

        // NaN is unequal even to itself, so the mark has to be found with isnan; a plain
        // comparison would never match.
        if (! std::isnan (c.knob))
        {
            EXPECT_DOUBLE_EQ (control.knob.getValue(), c.knob) << c.name;
        }

        EXPECT_TRUE (control.calls.empty()) << c.name << ": construction reports nothing";
        // Only continuous controls show a knob. The other kinds still have the member, but hidden.
        EXPECT_EQ (control.knob.isVisible(), c.info.controlKind == controlContinuous) << c.name;
    }

    RecordingControl sync (parameterRow ("osc2.sync"));
    // The index of a choice button is its raw value: 0 lights the first button, and Soft at index
    // 2 stands for raw 2.
    EXPECT_TRUE (sync.choiceButtons[0].getToggleState());
    EXPECT_FALSE (sync.choiceButtons[1].getToggleState());
    EXPECT_EQ (sync.choiceButtons[2].getButtonText(), "Soft");

    RecordingControl detune (parameterRow ("performance.detune"));
    EXPECT_EQ (detune.nameLabel.getText(), "Detune");
    EXPECT_EQ (detune.nameLabel.getTooltip(), "NRPN: 3712\nID: performance.detune\nRaw range: 0 to 4095");
    EXPECT_EQ (RecordingControl (parameterRow ("performance.portamento.time")).nameLabel.getTooltip(),
               "NRPN: -1\nID: performance.portamento.time\nRaw range: 0 to 4095");
    EXPECT_EQ (detune.sendButton.getButtonText(), "SEND");
    EXPECT_EQ (detune.sendButton.getTooltip(), "Send this parameter's current value to the A6.");
    // The argument changes only the tooltip from "Send" to "Re-send" in what is checked here; it
    // sends nothing.
    detune.setSendButtonTexts (true);
    EXPECT_EQ (detune.sendButton.getTooltip(), "Re-send this parameter's current value to the A6.");
}

TEST (ParameterControl, NotifyingSettersReportEveryEditSilentSettersNothing)
{
    RecordingControl control (parameterRow ("performance.detune"));

    // The notifying setter reports even when nothing changes, so 1000 twice gives two pairs of
    // calls. 99999 is clamped first, and the callbacks see 4095 and not the number passed in.
    control.setRawValueAndNotify (1000);
    control.setRawValueAndNotify (1000);
    control.setRawValueAndNotify (99999);
    EXPECT_EQ (control.takeCalls(), (Calls { "details 1000", "value 1000", "details 1000", "value 1000",
                                             "details 4095", "value 4095" }));

    // A move of the knob or the slider reports a new raw value; a move to the value the control
    // holds already is no edit and reports nothing.
    control.applySliderValue (25.0, true);
    control.applySliderValue (25.0, false);
    // Detune maps 0 to 100 onto raw 0 to 4095. 25 is 1023.75 steps and 25.01 is 1024.16, and both
    // round to 1024, so this move does not reach a new raw value and counts as no edit.
    control.applySliderValue (25.01, true);
    EXPECT_EQ (control.takeCalls(), (Calls { "details 1024", "value 1024" }));
    EXPECT_EQ (control.valueBox.getText(), "25");
    EXPECT_DOUBLE_EQ (control.knob.getValue(), 25.0) << "the knob goes back to the place of the value it keeps";

    // The widgets' own change handlers take the same road.
    control.knob.setValue (30.0, juce::sendNotificationSync);
    control.slider.setValue (40.0, juce::sendNotificationSync);
    // The synchronous notification runs the handlers inside setValue, so no pump is needed. 30
    // gives 1228.5, rounded up to 1229, and 40 gives exactly 1638.
    EXPECT_EQ (control.takeCalls(), (Calls { "details 1229", "value 1229", "details 1638", "value 1638" }));
    EXPECT_DOUBLE_EQ (control.knob.getValue(), 40.0) << "the other widget follows";

    // Showing the details may set the value anew (a morph slot taking the parameter applies its
    // knob): that setting reports itself, and the edit it replaced reports nothing more.
    auto reentered = false;
    // Replaces the recording callback with one that sets a value from inside the notification. The
    // control must notice, once the callback returns, that its value has been changed under it.
    control.onShowDetails = [&] (const A6ParameterInfo& i, int raw)
    {
        control.calls.push_back ("details " + std::to_string (raw));

        // The flag lets only the first call set a value; without it each setting would call back
        // in here and the recursion would not end.
        if (! std::exchange (reentered, true))
            control.setRawValueAndNotify (2048);

        EXPECT_EQ (&i, &control.getInfo());
    };
    control.knob.setValue (10.0, juce::sendNotificationSync);
    // Traced through: 10 on the knob is raw 410 and announces its details. The callback then sets
    // 2048, which reports details and value of its own. Back in the outer edit, "value 410" is
    // held back because 410 is no longer the value.
    EXPECT_EQ (control.takeCalls(), (Calls { "details 410", "details 2048", "value 2048" }));
    EXPECT_EQ (control.getRawValue(), 2048);
    control.onShowDetails = [&control] (const A6ParameterInfo&, int raw) { control.calls.push_back ("details " + std::to_string (raw)); };

    control.setRawValueSilently (10);
    control.setRawValueSilently (10);
    control.setDisplayValueSilently (70.0);
    control.applyDeviceRawValue (5);
    control.refreshWidgets();
    control.refreshValueText();
    // Reading the widgets back must not count as an edit either. The knob still stands where raw 5
    // put it, so the raw value remains 5 and is not replaced by one computed from the rounded
    // position.
    control.readValueFromWidgets();
    control.resetNormalRange();
    control.setPwmCentreValue (50.0);
    EXPECT_TRUE (control.calls.empty());
    EXPECT_EQ (control.getRawValue(), 5);
    EXPECT_EQ (control.valueBox.getText(), "0");

    control.setDisplayValueSilently (70.0);
    // 70 percent of 4095 is 2866.5, which rounds up to 2867.
    EXPECT_EQ (control.getRawValue(), 2867);
    EXPECT_DOUBLE_EQ (control.slider.getValue(), 70.0);
    EXPECT_EQ (control.valueBox.getText(), "70");
    EXPECT_TRUE (control.calls.empty());

    // Without callbacks nothing breaks.
    control.onShowDetails = nullptr;
    control.onValueChanged = nullptr;
    // Calling an empty std::function throws, so the control has to test each callback before using
    // it.
    control.setRawValueAndNotify (3);
    control.applySliderValue (10.0, true);
    EXPECT_EQ (control.getRawValue(), 410);
}

TEST (ParameterControl, LatchedAndToggleButtons)
{
    RecordingControl latched (parameterRow ("lfo1.enable"));   // off 0, on 2049

    click (latched.toggleButton);
    // A click reports one pair with the on value of the table row, 2049, and not 1.
    EXPECT_EQ (latched.takeCalls(), (Calls { "details 2049", "value 2049" }));
    EXPECT_EQ (latched.valueBox.getText(), "On");

    // The A6 switches a latched button off by sending its on value again.
    latched.applyDeviceRawValue (2049);
    EXPECT_EQ (latched.getRawValue(), 0);
    EXPECT_FALSE (latched.toggleButton.getToggleState());
    // The repeat rule looks at the value held at that moment. The control is off again after the
    // last message, so the same 2049 now switches it on.
    latched.applyDeviceRawValue (2049);
    EXPECT_EQ (latched.getRawValue(), 2049);
    // Only applyDeviceRawValue treats a repeat as a switch. Loading a stored value goes through
    // the silent setter and must be able to write "on" over "on".
    latched.setRawValueSilently (2049);
    EXPECT_EQ (latched.getRawValue(), 2049) << "a silent write of the same value changes nothing";
    EXPECT_TRUE (latched.calls.empty());

    RecordingControl toggle (withKind ("lfo1.enable", controlToggle));
    toggle.applyDeviceRawValue (2049);
    toggle.applyDeviceRawValue (2049);
    EXPECT_EQ (toggle.getRawValue(), 2049) << "only LATCHED BUTTON switches off on a repeat";
    EXPECT_TRUE (toggle.toggleButton.getToggleState());
    click (toggle.toggleButton);
    EXPECT_EQ (toggle.takeCalls(), (Calls { "details 0", "value 0" }));

    // The oscillator wave switches show an LED beside a blank key; its colour follows the layout.
    const auto on = solidImage (juce::Colours::green), off = solidImage (juce::Colours::black);
    const auto red = solidImage (juce::Colours::red);
    RecordingControl square (parameterRow ("osc1.square"));
    // Only the red image is supplied. The two empty ones matter below, where a colour without an
    // image has to fall back to the ordinary lit LED.
    square.setColouredLedImages (red, {}, {});
    square.useToggleLed (on, off);
    EXPECT_TRUE (square.getToggleUsesLed());
    EXPECT_TRUE (square.toggleButton.getButtonText().isEmpty());
    EXPECT_TRUE (square.toggleLed.isVisible());
    EXPECT_FALSE (square.inlineLabel.isVisible());
    EXPECT_TRUE (square.toggleLed.getImage() == off);

    square.setRawValueAndNotify (1);
    EXPECT_TRUE (square.toggleLed.getImage() == on);
    // The property holds free text, so the spaces around the name must not keep the colour from
    // being found.
    square.toggleLed.getProperties().set (PropertyKeys::layoutEditorLedColor, " red ");
    // The image is chosen anew in this call, so it follows each change of the property here.
    square.updateToggleLed();
    EXPECT_TRUE (square.toggleLed.getImage() == red);
    square.toggleLed.getProperties().set (PropertyKeys::layoutEditorLedColor, "orange");
    square.updateToggleLed();
    EXPECT_TRUE (square.toggleLed.getImage() == on) << "no orange image was supplied";
}

TEST (ParameterControl, OptionCycleAndMomentaryButtons)
{
    RecordingControl sync (parameterRow ("osc2.sync"));
    click (sync.choiceButtons[2]);
    EXPECT_EQ (sync.takeCalls(), (Calls { "details 2", "value 2" }));
    EXPECT_EQ (sync.valueBox.getText(), "Soft");
    EXPECT_TRUE (sync.choiceButtons[2].getToggleState());
    EXPECT_FALSE (sync.choiceButtons[0].getToggleState());
    // The silent write has to move the button states as well. If Soft were still lit, reading the
    // widgets back would return 2 instead of 1.
    sync.setRawValueSilently (1);
    sync.readValueFromWidgets();
    EXPECT_EQ (sync.getRawValue(), 1);

    // The saw steps Off -> Pos -> Neg -> Off with one lit LED per polarity.
    const auto on = solidImage (juce::Colours::green), off = solidImage (juce::Colours::black);
    RecordingControl saw (parameterRow ("osc1.saw"));
    // Turns the three-way choice into one key with two LEDs; the separate choice buttons must
    // disappear, or both sets would lie in the same row.
    saw.useSawLeds (on, off);
    EXPECT_TRUE (saw.cycleButton.isVisible() && saw.positiveLed.isVisible() && saw.negativeLabel.isVisible());
    EXPECT_FALSE (saw.choiceButtons[0].isVisible());

    // The expected states in the order of the clicks. Off has no LED of its own and shows as both
    // dark, so at most one of the two is lit.
    const struct
    {
        int raw;
        const char* text;
        bool positive, negative;
    } steps[] { { 1, "Pos", true, false }, { 2, "Neg", false, true }, { 0, "Off", false, false } };

    // Each click starts from the value the previous one left, so the steps cannot be reordered.
    for (const auto& step : steps)
    {
        click (saw.cycleButton);
        EXPECT_EQ (saw.getRawValue(), step.raw);
        EXPECT_EQ (saw.valueBox.getText(), step.text);
        EXPECT_TRUE (saw.positiveLed.getImage() == (step.positive ? on : off)) << step.raw;
        EXPECT_TRUE (saw.negativeLed.getImage() == (step.negative ? on : off)) << step.raw;
    }

    EXPECT_EQ (saw.takeCalls(), (Calls { "details 1", "value 1", "details 2", "value 2", "details 0", "value 0" }));

    RecordingControl momentary (withKind ("lfo1.enable", controlMomentaryButton));
    click (momentary.momentaryButton);
    click (momentary.momentaryButton);
    // A momentary button already holds 2049, and yet every press reports. The rule that an
    // unchanged value is no edit holds for the knob and slider, not here.
    EXPECT_EQ (momentary.takeCalls(), (Calls { "details 2049", "value 2049", "details 2049", "value 2049" }));
}

TEST (ParameterControl, PostFilterSourcesAndModRow)
{
    const auto on = solidImage (juce::Colours::green), off = solidImage (juce::Colours::black);
    RecordingControl sources (parameterRow ("postfilter.noiseext"));
    sources.setModLedImages (on, off);
    // The bounds checked below depend on this size, which replaces the one from the constructor of
    // RecordingControl.
    sources.setSize (300, 77);

    EXPECT_EQ (sources.nameLabel.getText(), "PRE-FILTER\nSOURCE");
    EXPECT_TRUE (sources.sourceButton.isVisible() && sources.sourceLeds[2].isVisible() && sources.sourceLabels[0].isVisible());
    EXPECT_TRUE (sources.modButton.isVisible() && sources.modLabel.isVisible() && sources.modLed.isVisible());
    EXPECT_EQ (sources.sourceLabels[2].getText(), "RING MOD");
    EXPECT_EQ (sources.sourceButton.getBounds(), juce::Rectangle<int> (36, 11, 24, 24));

    // Reads the three LEDs as a number, with LED 0 as bit 0. If the first two are lit and the
    // third is dark, the result is 1 + 2 = 3.
    const auto lit = [&sources, &on]
    {
        int bits = 0;

        for (size_t i = 0; i < 3; ++i)
            if (sources.sourceLeds[i].getImage() == on)
                bits |= 1 << i;

        return bits;
    };

    // The button counts through all combinations: press 3 lights the first two LEDs, press 7 all
    // three, and press 8 returns to none.
    for (int press = 1; press <= 8; ++press)
    {
        click (sources.sourceButton);
        EXPECT_EQ (lit(), press % 8) << "press " << press;
    }

    // The top of the raw range must belong to the last combination, so that the next press wraps
    // round to 0 and does not run past the end.
    sources.setRawValueSilently (4095);
    EXPECT_EQ (lit(), 7);
    sources.takeCalls();
    click (sources.sourceButton);
    EXPECT_EQ (sources.getRawValue(), 0);
    EXPECT_EQ (lit(), 0);
    EXPECT_EQ (sources.takeCalls(), (Calls { "details 0", "value 0" }));

    click (sources.modButton);
    // The MOD button reports itself only. It is no edit, so neither details nor value may appear.
    EXPECT_EQ (sources.takeCalls(), (Calls { "mod postfilter.noiseext" }));
    sources.setModLedLit (true);
    EXPECT_TRUE (sources.modLed.getImage() == on);
    EXPECT_TRUE (sources.isModLedLit());

    // A control of the generic layout shows no MOD row.
    RecordingControl detune (parameterRow ("performance.detune"));
    // The MOD and source parts exist in the generic layout too, but must stay hidden there.
    EXPECT_FALSE (detune.modButton.isVisible());
    EXPECT_FALSE (detune.sourceButton.isVisible());
    EXPECT_EQ (detune.nameLabel.getBounds(), juce::Rectangle<int> (0, 0, 210, 56));

    RecordingControl mix (parameterRow ("prefilter.osc1"));
    mix.setSize (200, 77);
    EXPECT_TRUE (mix.modButton.isVisible());
    EXPECT_TRUE (mix.modButton.getButtonText().isEmpty());
    // This layout has no place for SEND. The button gets empty bounds, so it can be neither seen
    // nor hit.
    EXPECT_TRUE (mix.sendButton.getBounds().isEmpty());
}

TEST (ParameterControl, SendReadsTheWidgetsWithoutRoundingTheValue)
{
    RecordingControl monovox (parameterRow ("performance.monovox"));   // 1..16 over raw 0..4095

    // Raw 1000 shows as 5; reading the widget back must not turn it into 5's own raw value.
    monovox.applyDeviceRawValue (1000);
    click (monovox.sendButton);
    // Raw 1000 is 1 + 1000 * 15 / 4095 = 4.66, shown as 5. Turning the 5 back into raw would give
    // 1092, so a plain read of the widget would change the value by sending it.
    EXPECT_EQ (monovox.takeCalls(), (Calls { "send 1000" }));

    // A widget moved without its handler is read.
    monovox.slider.setValue (8.0, juce::dontSendNotification);
    click (monovox.sendButton);
    // The slider no longer stands where the held value put it, so this time the widget wins: (8 -
    // 1) / 15 * 4095 is 1911.
    EXPECT_EQ (monovox.takeCalls(), (Calls { "send 1911" }));
    EXPECT_EQ (monovox.valueBox.getText(), "8");
}

TEST (ParameterControl, PulseWidthSnapsToTheSquareWidthCentre)
{
    RecordingControl pwm (parameterRow ("osc2.pwm"), 52.0);
    // Asks the control for its own conversion, so the expected calls follow the mapping and do not
    // repeat raw numbers here.
    const auto rawOf = [&pwm] (double display) { return std::to_string (pwm.displayToRawValue (display)); };

    // Starts well away from the centre. From 52 itself the snapped move would land on the value
    // already held and would report nothing.
    pwm.setRawValueSilently (pwm.displayToRawValue (60.0));
    pwm.applySliderValue (51.0, true);
    // 51 lies close enough to the centre to be pulled onto 52.
    EXPECT_EQ (pwm.valueBox.getText(), "52.00");

    // The modifier state is shared by the whole process, so it is put back right after the call;
    // otherwise later tests would run with Shift held down.
    const auto previous = juce::ModifierKeys::currentModifiers;
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys (juce::ModifierKeys::shiftModifier);
    pwm.applySliderValue (51.0, true);
    juce::ModifierKeys::currentModifiers = previous;
    // With Shift held the same move stays at 51, which keeps values next to the centre within
    // reach.
    EXPECT_EQ (pwm.valueBox.getText(), "51.00");
    EXPECT_EQ (pwm.takeCalls(), (Calls { "details " + rawOf (52.0), "value " + rawOf (52.0),
                                         "details " + rawOf (51.0), "value " + rawOf (51.0) }));

    // The knob's middle and its double-click value are the centre.
    EXPECT_NEAR (pwm.knob.valueToProportionOfLength (52.0), 0.5, 1.0e-9);
    // The scale is bent so that 52 sits in the middle of the travel although the range runs from 0
    // to 100.
    EXPECT_NEAR (pwm.slider.valueToProportionOfLength (52.0), 0.5, 1.0e-9);
    EXPECT_EQ (pwm.knob.getDoubleClickReturnValue(), 52.0);

    pwm.setPwmCentreValue (50.0);
    // With the centre at 50 the scale is straight again, and 52 lies at 52 hundredths of the way.
    EXPECT_NEAR (pwm.knob.valueToProportionOfLength (52.0), 0.52, 1.0e-9);
    EXPECT_EQ (pwm.slider.getDoubleClickReturnValue(), 50.0);
    EXPECT_TRUE (pwm.calls.empty());
}

//==================================================================================================
TEST (ParameterControl, CustomRangeTable)
{
    struct Case
    {
        const char* name;
        std::optional<double> minimum, maximum;
        int curve;
        const char* error;
    };

    // A missing limit stands for the normal end, so a minimum of 100 without a maximum means 100
    // to 100 and is reversed. In the row with 50.01 both ends round to raw 2048, which leaves the
    // knob a single value.
    const Case refused[] {
        { "reversed", 20.0, 10.0, 0, "Minimum must be less than maximum." },
        { "minimum below", -5.0, none(), 0, "Minimum must be within the normal range." },
        { "maximum above", none(), 101.0, 0, "Maximum must be within the normal range." },
        { "one raw step", 50.0, 50.01, 0, "Custom range must contain at least two parameter values." },
        { "minimum at the normal end", 100.0, none(), 4, "Minimum must be less than maximum." },
    };

    RecordingControl control (parameterRow ("performance.detune"));
    // A range is put in place first, with a curve other than 0, so that each refused call can be
    // shown to leave limits, curve and knob as they were.
    ASSERT_EQ (control.applyCustomRange (20.0, 80.0, 2), "");
    control.takeCalls();

    for (const auto& c : refused)
    {
        // The returned text is the whole outcome: empty means accepted, anything else is the
        // reason and nothing has been changed.
        EXPECT_EQ (control.applyCustomRange (c.minimum, c.maximum, c.curve), c.error) << c.name;
        EXPECT_EQ (control.getCustomMin(), std::optional<double> (20.0)) << c.name << ": nothing stored";
        EXPECT_EQ (control.getCustomMax(), std::optional<double> (80.0)) << c.name;
        EXPECT_EQ (control.getResponseCurve(), 2) << c.name;
        EXPECT_EQ (control.knob.getMinimum(), 20.0) << c.name;
        EXPECT_EQ (control.knob.getMaximum(), 80.0) << c.name;
        EXPECT_TRUE (control.calls.empty()) << c.name;
    }

    // Ranges that clear.
    EXPECT_EQ (control.applyCustomRange (0.0, 100.0, 0), "");
    // Limits equal to the normal ones with curve 0 say nothing special, so they are kept as "no
    // custom range". The call still reports, because it removed the range from 20 to 80.
    EXPECT_FALSE (control.hasCustomRange());
    EXPECT_EQ (control.takeCalls(), (Calls { "range" }));
    EXPECT_EQ (control.applyCustomRange (none(), none(), 0), "");
    EXPECT_TRUE (control.calls.empty()) << "clearing nothing reports nothing";
    EXPECT_FALSE (static_cast<bool> (control.knob.getProperties()[PropertyKeys::a6CustomRangeActive]));

    // A curve alone keeps the normal range, bends the knob and turns it red.
    EXPECT_EQ (control.applyCustomRange (none(), none(), 3), "");
    // A curve other than 0 is enough to count as a custom range, even with both limits missing.
    EXPECT_EQ (control.takeCalls(), (Calls { "range" }));
    EXPECT_EQ (control.knob.getMinimum(), 0.0);
    EXPECT_EQ (control.knob.getMaximum(), 100.0);
    EXPECT_GT (std::abs (control.knob.valueToProportionOfLength (50.0) - 0.5), 0.05);
    EXPECT_TRUE (static_cast<bool> (control.knob.getProperties()[PropertyKeys::a6CustomRangeActive]));
    control.clearCustomRange();
    EXPECT_EQ (control.takeCalls(), (Calls { "range" }));
    EXPECT_NEAR (control.knob.valueToProportionOfLength (50.0), 0.5, 1.0e-9);

    // A range that excludes the value moves it to the nearer end: one pair of callbacks.
    ASSERT_EQ (control.getRawValue(), 2048);
    EXPECT_EQ (control.applyCustomRange (60.0, 80.0, 0), "");
    // 50 lies below the new minimum and moves to 60, raw 2457. The edit is reported before the
    // range, so a listener to the range change finds the value already inside it.
    EXPECT_EQ (control.takeCalls(), (Calls { "details 2457", "value 2457", "range" }));
    EXPECT_EQ (control.valueBox.getText(), "60");
    EXPECT_EQ (control.slider.getMinimum(), 60.0);
    EXPECT_EQ (control.slider.getMaximum(), 80.0);

    EXPECT_EQ (control.applyCustomRange (10.0, 40.0, 0), "");
    // Now the value 60 lies above the range and moves down to 40, raw 1638: always the nearer end,
    // not the minimum.
    EXPECT_EQ (control.takeCalls(), (Calls { "details 1638", "value 1638", "range" }));

    // The knob cannot leave the range: held at its end already, it reports nothing.
    control.applySliderValue (95.0, true);
    // 95 is cut to the maximum of 40, which is raw 1638 and already held, so the rule for moves
    // without a change applies.
    EXPECT_TRUE (control.takeCalls().empty());
    EXPECT_EQ (control.getRawValue(), 1638);
}

TEST (ParameterControl, CustomRangeKeepsValuesItIncludesAndShowsValuesOutsideIt)
{
    // Raw 1000 shows as 5 on a 1..16 row; a range that includes it leaves it alone.
    RecordingControl monovox (parameterRow ("performance.monovox"));
    monovox.applyDeviceRawValue (1000);
    EXPECT_EQ (monovox.applyCustomRange (2.0, 10.0, 0), "");
    // The value stays raw 1000 and is not rounded to 1092, the raw value of the shown 5. Setting a
    // range must not alter a sound that already fits it.
    EXPECT_EQ (monovox.getRawValue(), 1000);
    EXPECT_EQ (monovox.takeCalls(), (Calls { "range" }));

    // A value from the A6 below the range reads as itself; the knob waits at the range end.
    RecordingControl detune (parameterRow ("performance.detune"));
    ASSERT_EQ (detune.applyCustomRange (20.0, 80.0, 0), "");
    // A received value is not forced into the custom range, since the control has to show what the
    // device really holds.
    detune.applyDeviceRawValue (0);
    EXPECT_EQ (detune.getRawValue(), 0);
    EXPECT_EQ (detune.valueBox.getText(), "0");
    EXPECT_EQ (detune.knob.getValue(), 20.0);
    // This conversion gives the place for the knob and is therefore held to the range, while the
    // text box is made from the raw value itself.
    EXPECT_EQ (detune.rawToDisplayValue (0), 20.0);
    detune.takeCalls();
    click (detune.sendButton);
    // The knob stands at 20, which would be raw 819, but nobody moved it there. SEND must
    // recognise that and keep to the held 0.
    EXPECT_EQ (detune.takeCalls(), (Calls { "send 0" }));
}

TEST (ParameterControl, RightClickOnTheKnobOpensTheRangePopup)
{
    RecordingControl control (parameterRow ("performance.detune"));

    control.mouseDown (press (control.knob, rightButton));
    ASSERT_NE (control.launched, nullptr);
    EXPECT_EQ (control.launchedAt, &control.knob);
    EXPECT_TRUE (control.calls.empty());

    // This reference is good only until the next popup is launched, because the control then drops
    // the first one.
    auto& popup = *control.launched;
    EXPECT_EQ (popup.titleLabel.getText(), "Detune RANGE");
    EXPECT_EQ (popup.normalRangeLabel.getText(), "NORMAL RANGE  0  TO  100");
    EXPECT_EQ (popup.minimumEditor.getText(), "0");
    EXPECT_EQ (popup.maximumEditor.getText(), "100");

    popup.minimumEditor.setText ("20");
    // A unit typed after the number is accepted; 80 is what gets stored.
    popup.maximumEditor.setText ("80 %");

    for (int i = 0; i < 3; ++i)
        popup.curvePreviewClicked();

    popup.applyClicked();
    EXPECT_TRUE (popup.wasDismissed());
    EXPECT_EQ (control.getCustomMin(), std::optional<double> (20.0));
    EXPECT_EQ (control.getCustomMax(), std::optional<double> (80.0));
    EXPECT_EQ (control.getResponseCurve(), 3);
    // The value 50 lies inside 20 to 80, so applying reports the range alone and no edit.
    EXPECT_EQ (control.takeCalls(), (Calls { "range" }));
    EXPECT_EQ (control.knob.getMinimum(), 20.0);
    EXPECT_TRUE (static_cast<bool> (control.knob.getProperties()[PropertyKeys::a6CustomRangeActive]));

    // The knob now spans the range along the curve.
    control.knob.setValue (control.knob.proportionOfLengthToValue (0.5), juce::sendNotificationSync);
    // The range spans 60 units from 20 upwards, and the curve decides how much of it half a turn
    // covers. The tolerance of half a unit allows for the rounding of the knob to its steps.
    EXPECT_NEAR (control.knob.getValue(), 20.0 + 60.0 * applyKnobCurve (3, 0.5), 0.5);
    control.takeCalls();

    // The slider opens the same popup; it shows the custom range and curve.
    control.mouseDown (press (control.slider, rightButton));
    // The first popup is gone from here on, so the checks go through launched.
    EXPECT_EQ (control.launches, 2);
    EXPECT_EQ (control.launchedAt, &control.slider);
    EXPECT_EQ (control.launched->minimumEditor.getText(), "20");
    EXPECT_EQ (control.launched->maximumEditor.getText(), "80");
    EXPECT_EQ (control.launched->getCurve(), A6KnobResponseCurve::exp3);

    // Errors stay in the popup, in capitals.
    control.launched->minimumEditor.setText ("90");
    control.launched->maximumEditor.setText ("10");
    control.launched->applyClicked();
    EXPECT_FALSE (control.launched->wasDismissed());
    // The popup shows the text returned by applyCustomRange, changed only to capitals, and stays
    // open so that the entry can be corrected.
    EXPECT_EQ (control.launched->statusLabel.getText(), "MINIMUM MUST BE LESS THAN MAXIMUM.");
    EXPECT_EQ (control.getCustomMin(), std::optional<double> (20.0));

    control.launched->clearClicked();
    EXPECT_TRUE (control.launched->wasDismissed());
    EXPECT_FALSE (control.hasCustomRange());
    EXPECT_EQ (control.takeCalls(), (Calls { "range" }));

    // Other presses show the details and open nothing.
    for (auto* part : std::initializer_list<juce::Component*> { &control.nameLabel, &control.valueBox, &control.sendButton, &control })
        control.mouseDown (press (*part, rightButton));

    control.mouseDown (press (control.knob, leftButton));
    EXPECT_EQ (control.launches, 2);
    // Five calls: four right presses on parts without a range, counting the control itself, and
    // one left press on the knob.
    EXPECT_EQ (control.takeCalls(), (Calls (5, "details " + std::to_string (control.getRawValue()))));

    // No popup for controls without a knob.
    RecordingControl sync (parameterRow ("osc2.sync"));
    // Callers have to expect null, since a choice control has no range to edit.
    EXPECT_EQ (sync.createRangePopup(), nullptr);
}

TEST (ParameterControl, RightClickDoesNotMoveTheSlider)
{
    RecordingControl control (parameterRow ("performance.detune"));
    control.setSize (600, 56);
    const auto before = control.getRawValue();

    // Press the linear slider's far left with the right button, through the widget itself.
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    // The point lies at the left end of the track, where a press with the left button would pull
    // the detune value from 50 towards 0. The event goes to the slider itself, so the slider's own
    // handling is tested and not the control's mouseDown.
    const juce::MouseEvent rightPress (source, { 1.0f, 20.0f }, rightButton, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                       &control.slider, &control.slider, juce::Time::getCurrentTime(),
                                       { 1.0f, 20.0f }, juce::Time::getCurrentTime(), 1, false);
    control.slider.mouseDown (rightPress);
    // The release is sent too, so the press is complete and does not leave the slider in the
    // middle of a gesture.
    control.slider.mouseUp (rightPress);
    EXPECT_EQ (control.getRawValue(), before);
    EXPECT_TRUE (control.calls.empty());
}

TEST (ParameterControl, RangePopupTextsAndDeletedControls)
{
    // Envelope times are edited in seconds.
    RecordingControl attack (parameterRow ("env1.attacktime"));
    auto popup = attack.createRangePopup();
    ASSERT_NE (popup, nullptr);
    EXPECT_EQ (popup->normalRangeLabel.getText(), "NORMAL RANGE  0.000  TO  131.070  SECONDS");
    popup->minimumEditor.setText ("1");
    popup->applyClicked();
    EXPECT_TRUE (popup->wasDismissed());
    // The editor works in seconds, but the range is stored in display units of 2 ms, so 1 second
    // becomes 500.
    EXPECT_EQ (attack.getCustomMin(), std::optional<double> (500.0));
    // The maximum was left at its normal end and is therefore stored as no limit, not as a number.
    EXPECT_EQ (attack.getCustomMax(), std::nullopt);
    EXPECT_EQ (attack.knob.getMinimum(), attack.displayToRawValue (500.0)) << "the knob moves in raw steps";

    // The shown ends are rounded: APPLY without edits makes no custom range.
    RecordingControl rate (parameterRow ("lfo1.rate"));
    auto ratePopup = rate.createRangePopup();
    // The shown text is a rounded form of the real lower end. The popup must treat an untouched
    // field as the normal limit, or a plain APPLY would create a range that differs by the
    // rounding.
    EXPECT_EQ (ratePopup->minimumEditor.getText(), "0.01");
    ratePopup->applyClicked();
    EXPECT_TRUE (ratePopup->wasDismissed());
    EXPECT_FALSE (rate.hasCustomRange());

    // USE CURRENT of a value below the custom minimum is refused as a reversed range.
    RecordingControl detune (parameterRow ("performance.detune"));
    ASSERT_EQ (detune.applyCustomRange (60.0, 80.0, 0), "");
    detune.applyDeviceRawValue (0);
    auto current = detune.createRangePopup();
    // True picks the maximum field. The current value 0 goes there while the minimum is still 60,
    // so the result is reversed and refused like a typed one.
    current->useCurrentClicked (true);
    EXPECT_EQ (current->maximumEditor.getText(), "0");
    EXPECT_EQ (current->statusLabel.getText(), "MINIMUM MUST BE LESS THAN MAXIMUM.");
    EXPECT_FALSE (current->wasDismissed());

    // A popup that outlives its control.
    auto orphan = std::make_unique<RecordingControl> (parameterRow ("performance.detune"));
    auto orphanPopup = orphan->createRangePopup();
    // The popup may still be open when its control is deleted. It has to find that out at each
    // action and must not reach through an old pointer.
    orphan.reset();
    orphanPopup->minimumEditor.setText ("10");
    orphanPopup->applyClicked();
    EXPECT_EQ (orphanPopup->statusLabel.getText(), "THE PARAMETER IS NO LONGER AVAILABLE.");
    EXPECT_FALSE (orphanPopup->wasDismissed());
    orphanPopup->clearClicked();
    // With the control gone there is nothing left to clear, so CLEAR simply closes, while APPLY
    // above stays open to show its message.
    EXPECT_TRUE (orphanPopup->wasDismissed());
}

TEST (ParameterControl, WheelBottomRangeTurnsUpAwayFromZero)
{
    RecordingControl wheel (parameterRow ("performance.wheel.bottomrange"));
    // The knob runs from 0 to 48 while the text runs from 0 to -48: the widgets hold the distance
    // from zero, and only the display carries the minus sign.
    EXPECT_EQ (wheel.knob.getMinimum(), 0.0);
    EXPECT_EQ (wheel.knob.getMaximum(), 48.0);
    EXPECT_EQ (wheel.slider.getMaximum(), 48.0);

    // Turning up goes further below zero, turning down comes back, over the whole range.
    const struct
    {
        juce::Slider* widget;
        double position;
        int raw;
        const char* text;
    } moves[] {
        { &wheel.knob, 30.0, 2559, "-30" },
        { &wheel.knob, 48.0, 4095, "-48" },
        { &wheel.knob, 0.0, 0, "0" },
        { &wheel.slider, 12.0, 1024, "-12" },
        { &wheel.slider, 47.0, 4010, "-47" },
        { &wheel.slider, 1.0, 85, "-1" },
    };

    for (const auto& move : moves)
    {
        move.widget->setValue (move.position, juce::sendNotificationSync);
        EXPECT_EQ (wheel.getRawValue(), move.raw) << move.position;
        EXPECT_EQ (wheel.valueBox.getText(), move.text) << move.position;
        // Each position is a new value for the control, so every row must give exactly one pair of
        // calls.
        EXPECT_EQ (wheel.takeCalls(), (Calls { "details " + std::to_string (move.raw), "value " + std::to_string (move.raw) }));
    }

    wheel.applyDeviceRawValue (4095);
    EXPECT_EQ (wheel.knob.getValue(), 48.0);
    EXPECT_EQ (wheel.slider.getValue(), 48.0);
    EXPECT_EQ (wheel.valueBox.getText(), "-48");
    EXPECT_EQ (wheel.valueTextForRaw (2048), "-24");

    // The setter takes the number as displayed, with its sign, while the knob ends up at the
    // positive 20.
    wheel.setDisplayValueSilently (-20.0);
    EXPECT_EQ (wheel.getRawValue(), 1706);
    EXPECT_EQ (wheel.knob.getValue(), 20.0);

    // Its range popup keeps the knob's direction: minimum 0 side, maximum -48 side.
    auto popup = wheel.createRangePopup();
    EXPECT_EQ (popup->normalRangeLabel.getText(), "NORMAL RANGE  0  TO  -48");
    popup->minimumEditor.setText ("-12");
    popup->maximumEditor.setText ("-36");
    popup->applyClicked();
    EXPECT_TRUE (popup->wasDismissed());
    // The typed -12 and -36 turn into knob limits 12 and 36, so the side nearer zero is the
    // minimum.
    EXPECT_EQ (wheel.knob.getMinimum(), 12.0);
    EXPECT_EQ (wheel.knob.getMaximum(), 36.0);
    EXPECT_EQ (wheel.getRawValue(), 1706) << "-20 lies inside";
    // Sorted as ordinary numbers -36 comes first, but in the direction of the knob that is 36 to
    // 12 and therefore reversed.
    EXPECT_EQ (wheel.applyCustomRange (-36.0, -12.0, 0), "Minimum must be less than maximum.");

    wheel.setDisplayValueSilently (-40.0);
    // The silent display setter keeps to the custom range, unlike a raw value from the device.
    EXPECT_EQ (wheel.valueBox.getText(), "-36");
    wheel.knob.setValue (12.0, juce::sendNotificationSync);
    EXPECT_EQ (wheel.valueBox.getText(), "-12");
}

TEST (ParameterControl, ValueBoxPaletteAndLayoutTargets)
{
    RecordingControl filter (parameterRow ("filter1.resonance"));
    filter.useValueBoxPalette();
    EXPECT_TRUE (static_cast<bool> (filter.valueBox.getProperties()[PropertyKeys::a6ValueBoxPaletteLabel]));
    // Two things change together: the label is disabled, and the property read by its look is
    // cleared.
    filter.setValueBoxActive (false);
    EXPECT_FALSE (filter.valueBox.isEnabled());
    EXPECT_FALSE (static_cast<bool> (filter.valueBox.getProperties()[PropertyKeys::a6ValueBoxPaletteActive]));

    EXPECT_TRUE (filter.describePartLayoutTargets ("p", "P").empty()) << "a hidden control registers nothing";
    // A JUCE component starts out invisible, so the control has to be shown before it offers its
    // parts for the layout.
    filter.setVisible (true);

    const auto targets = filter.describePartLayoutTargets ("pre.filter1.resonance", "Resonance");
    juce::StringArray ids;

    // An asterisk marks the targets flagged as lcd, so one string checks order, names and flags
    // together.
    for (const auto& target : targets)
        ids.add (target.id + (target.lcd ? "*" : ""));

    EXPECT_EQ (ids.joinIntoString (" "), "pre.filter1.resonance.label pre.filter1.resonance.knob pre.filter1.resonance.slider "
                                         "pre.filter1.resonance.value* pre.filter1.resonance.send");
    EXPECT_EQ (targets[0].displayName, "Resonance Label");
    // The key is the parameter's own id and does not contain the prefix passed in, so the same
    // parameter can be matched under different prefixes.
    EXPECT_EQ (targets[0].associationKey, "filter1.resonance");
    EXPECT_EQ (targets[0].pageGroupName, "PRE-FILTER MIX");
    EXPECT_EQ (targets[0].detail, "Raw 0-4095");
    EXPECT_EQ (targets[0].nrpn, 2305);
    EXPECT_EQ (targets[3].component, &filter.valueBox);

    RecordingControl square (parameterRow ("osc1.square"));
    square.useToggleLed (solidImage (juce::Colours::green), solidImage (juce::Colours::black));
    square.setVisible (true);
    juce::StringArray squareTokens;

    for (const auto& target : square.describePartLayoutTargets ("s", "S"))
        squareTokens.add (target.id);

    // The tokens follow the widgets in use: a switch with an LED offers toggle and led in place of
    // knob and slider.
    EXPECT_EQ (squareTokens.joinIntoString (" "), "s.label s.toggle s.led s.value s.send");
}

//==================================================================================================
TEST (ParameterControl, Snapshot)
{
    // The looks are declared before the page and the controls, so they are destroyed after them.
    // JUCE components only refer to a look and feel and do not own it.
    A6ImageKnobLookAndFeel knobLook (OrvaneBinaryData::A6KnobWhite_png, static_cast<size_t> (OrvaneBinaryData::A6KnobWhite_pngSize),
                                     OrvaneBinaryData::A6KnobRed_png, static_cast<size_t> (OrvaneBinaryData::A6KnobRed_pngSize));
    A6ImageSliderLookAndFeel sliderLook (OrvaneBinaryData::A6Slider_png, static_cast<size_t> (OrvaneBinaryData::A6Slider_pngSize));
    A6PanelButtonLookAndFeel darkGrey (OrvaneBinaryData::SmallDarkGreyButton_png, static_cast<size_t> (OrvaneBinaryData::SmallDarkGreyButton_pngSize),
                                       OrvaneBinaryData::SmallDarkGreyButtonDepressed_png,
                                       static_cast<size_t> (OrvaneBinaryData::SmallDarkGreyButtonDepressed_pngSize));
    A6PanelButtonLookAndFeel black (OrvaneBinaryData::SmallBlackButton_png, static_cast<size_t> (OrvaneBinaryData::SmallBlackButton_pngSize),
                                    OrvaneBinaryData::SmallBlackButtonDepressed_png,
                                    static_cast<size_t> (OrvaneBinaryData::SmallBlackButtonDepressed_pngSize));
    A6PanelButtonLookAndFeel lightGrey (OrvaneBinaryData::SmallLightGreyButton_png, static_cast<size_t> (OrvaneBinaryData::SmallLightGreyButton_pngSize),
                                        OrvaneBinaryData::SmallLightGreyButtonDepressed_png,
                                        static_cast<size_t> (OrvaneBinaryData::SmallLightGreyButtonDepressed_pngSize));
    A6ValueBoxLabelLookAndFeel valueBoxLook;
    const auto ledOn = LookDrawing::decodePng (OrvaneBinaryData::A6LEDOn_png, static_cast<size_t> (OrvaneBinaryData::A6LEDOn_pngSize));
    const auto ledOff = LookDrawing::decodePng (OrvaneBinaryData::A6LEDOff_png, static_cast<size_t> (OrvaneBinaryData::A6LEDOff_pngSize));

    struct Page : public juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xffc8c8c8)); }
    } page;
    page.setSize (760, 760);

    // Owns the controls; the page only refers to them. As the later local it is destroyed first,
    // and each control takes itself off the page as it goes.
    std::vector<std::unique_ptr<ParameterControl>> controls;
    int y = 8;

    // Adds one row: common looks first, then the row's own style, then the position. The height is
    // asked for after styling, and y moves on by that height plus a gap of 6.
    const auto add = [&] (const char* id, int width, std::function<void (ParameterControl&)> style)
    {
        auto control = std::make_unique<ParameterControl> (parameterRow (id), 52.0);
        control->sendButton.setLookAndFeel (&darkGrey);
        control->sendButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff17457d));

        if (control->getInfo().controlKind == controlContinuous)
        {
            control->knob.setLookAndFeel (&knobLook);
            control->slider.setLookAndFeel (&sliderLook);
        }

        if (control->getInfo().pageGroup == pagePreFilterMix)
        {
            control->valueBox.setLookAndFeel (&valueBoxLook);
            control->useValueBoxPalette();
            control->modButton.setLookAndFeel (&lightGrey);
            control->sourceButton.setLookAndFeel (&black);
            control->setModLedImages (ledOn, ledOff);
        }

        // Rows without special styling pass nullptr, which makes an empty function that must not
        // be called.
        if (style != nullptr)
            style (*control);

        control->setBounds (8, y, width, control->preferredHeight());
        y += control->preferredHeight() + 6;
        page.addAndMakeVisible (*control);
        controls.push_back (std::move (control));
    };

    add ("performance.detune", 740, nullptr);
    add ("performance.wheel.bottomrange", 540, [] (ParameterControl& c) { c.setRawValueSilently (3000); });
    // The only row with a custom range. Its place as the third call matters, because the pixel
    // check at the end finds it by index.
    add ("osc1.pwm", 740, [] (ParameterControl& c) { c.applyCustomRange (20.0, 80.0, 7); });
    add ("osc1.square", 740, [&] (ParameterControl& c)
    {
        c.toggleButton.setLookAndFeel (&black);
        c.useToggleLed (ledOn, ledOff);
        c.setRawValueSilently (1);
    });
    add ("osc1.saw", 740, [&] (ParameterControl& c)
    {
        c.cycleButton.setLookAndFeel (&black);
        c.useSawLeds (ledOn, ledOff);
        c.setRawValueSilently (2);
    });
    add ("osc2.sync", 740, [] (ParameterControl& c) { c.setRawValueSilently (1); });
    add ("lfo1.enable", 480, nullptr);
    add ("prefilter.osc1", 300, [] (ParameterControl& c) { c.setModLedLit (true); });
    add ("postfilter.noiseext", 300, [] (ParameterControl& c) { c.setRawValueSilently (2340); });
    add ("filter1.frequency", 400, [] (ParameterControl& c) { c.setRawValueSilently (2600); });
    add ("filter1.resonance", 400, [] (ParameterControl& c) { c.setRawValueSilently (1500); });
    add ("env1.attacktime", 740, [] (ParameterControl& c) { c.setRawValueSilently (2500); });

    // At scale 1 one image pixel is one page unit, which lets redPixels use component coordinates
    // directly as pixel positions.
    const auto image = page.createComponentSnapshot (page.getLocalBounds(), true, 1.0f);
    const auto file = writeSnapshotPng (image, "parameter-controls.png");
    ASSERT_TRUE (file.existsAsFile());
    // A rough lower limit that catches an empty or nearly blank picture; how the controls look is
    // left to the person who opens it.
    EXPECT_GT (file.getSize(), 10000);

    // The custom-range knob is drawn red, the others white.
    const auto redPixels = [&image, &page] (const juce::Slider& knob)
    {
        const auto area = page.getLocalArea (&knob, knob.getLocalBounds());
        int count = 0;

        // Counts pixels whose red exceeds green by more than 60. The grey page has equal channels
        // and white or dark parts nearly so, which leaves them out of the count.
        for (int py = area.getY(); py < area.getBottom(); ++py)
            for (int px = area.getX(); px < area.getRight(); ++px)
                if (const auto pixel = image.getPixelAt (px, py); pixel.getRed() > pixel.getGreen() + 60)
                    ++count;

        return count;
    };

    // Index 2 is the pulse width with its range from 20 to 80, index 0 is detune without one. A
    // row added above them would shift these numbers.
    EXPECT_GT (redPixels (controls[2]->knob), 20);
    EXPECT_EQ (redPixels (controls[0]->knob), 0);
}
