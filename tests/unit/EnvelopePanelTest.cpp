// The envelope panel without the editor: its time texts, what the editor's pushes store and
// show, what the user's moves report, the loop rules with their LEDs, and the layout.
#include <gtest/gtest.h>

#include "panels/EnvelopePanel.h"
#include "support/ComboChoice.h"
#include "support/TestEnvironment.h"

#include <cmath>

using namespace orvane::test;

namespace
{
using Rect = juce::Rectangle<int>;

// juce compares images by the pixel data they share, not by colour. Copies of one result are
// equal, while two calls give different images even for the same colour, so a test has to keep the
// image it wants to compare with.
juce::Image solidImage (juce::Colour colour)
{
    juce::Image image (juce::Image::ARGB, 2, 2, true);
    image.clear (image.getBounds(), colour);
    return image;
}

/** The panel at its page size with told-apart LED images, every callback noting its report. */
class RecordedEnvelopePanel
{
public:
    RecordedEnvelopePanel()
    {
        panel.setSize (922, 622);
        panel.setLedBaseImages (lit, unlit);

        // The callbacks hold copies of this lambda, which points back at the object through this.
        // The recorder must therefore stay where it was built and not be copied or moved.
        const auto note = [this] (const juce::String& text) { reports.add (text); };
        panel.onTriggerClicked = [note] { note ("trigger"); };
        panel.onRetriggerClicked = [note] { note ("retrigger"); };
        panel.onModAssignClicked = [note] (int e, int slot) { note ("mod " + juce::String (e) + " " + juce::String (slot)); };
        // Values are written with two decimals, so a rounded or snapped number shows in the text:
        // 1234.4 reported as a whole raw reads "time 5 1234.00".
        panel.onStageTimeChanged = [note] (int s, double v) { note ("time " + juce::String (s) + " " + juce::String (v, 2)); };
        panel.onStageLevelChanged = [note] (int s, double v) { note ("level " + juce::String (s) + " " + juce::String (v, 2)); };
        panel.onStageCurveChanged = [note] (int s, EnvelopeCurveDisplay::Curve c) { note ("curve " + juce::String (s) + " " + juce::String (static_cast<int> (c))); };
        panel.onStageSelected = [note] (int s) { note ("selected " + juce::String (s)); };
        panel.onPolarityChanged = [note] (int id) { note ("polarity " + juce::String (id)); };
        panel.onLoopStartChanged = [note] (int id) { note ("start " + juce::String (id)); };
        panel.onLoopEndChanged = [note] (int id) { note ("end " + juce::String (id)); };
        panel.onLoopCountChanged = [note] (int id) { note ("count " + juce::String (id)); };
        panel.onLoopTypeChanged = [note] (int id) { note ("type " + juce::String (id)); };
        panel.onResetModeChanged = [note] (int id) { note ("reset " + juce::String (id)); };
        panel.onKeyBaseChanged = [note] (int id) { note ("keybase " + juce::String (id)); };
        panel.onSustainPedalChanged = [note] (bool on) { note (on ? "pedal on" : "pedal off"); };
        panel.onAmountChanged = [note] (int i, double v) { note ("amount " + juce::String (i) + " " + juce::String (v, 2)); };
        panel.onUserPresetsClicked = [note] { note ("presets"); };
    }

    // Returns what was reported since the last call, in order, and empties the list, so a check
    // covers just the moves made in between. An empty text means nothing was reported.
    juce::String takeReports()
    {
        const auto text = reports.joinIntoString (", ");
        reports.clear();
        return text;
    }

    /** The rows whose loop LED is lit, as "1 2 3". */
    juce::String litRows() const
    {
        juce::StringArray rows;

        // Goes through the SUSTAIN row (4) too, although it has no place in the layout, so a loop
        // that lit it would show up in the text.
        for (int row = 0; row < EnvelopePanel::rowCount; ++row)
            if (panel.rows[static_cast<size_t> (row)].led.getImage() == litImage())
                rows.add (juce::String (row));

        return rows.joinIntoString (" ");
    }

    const juce::Image& litImage() const { return lit; }

    /** Pushes an envelope the way the editor's refresher does, with these levels and loop ids. */
    void push (int envelope, std::array<double, 7> times, std::array<double, 7> levels, int polarity = 1, int start = 2,
               int end = 4, int count = 1, int type = 1)
    {
        // The amounts and the last three values are the same in each push. By default COUNT is id
        // 1, which is OFF, so a test that wants a loop has to pass its own count.
        panel.setEnvelopeValues (envelope, times, levels, { 10.0, -20.0, 30.0, -40.0 }, polarity, start, end, count, type, 2, 61, true);
    }

    // Two separate images, so a comparison with lit tells an LED that is on from one that is off.
    juce::Image lit = solidImage (juce::Colours::green), unlit = solidImage (juce::Colours::black);
    EnvelopePanel panel;
    juce::StringArray reports;
};

// Both arrays run DELAY, ATTACK, DECAY 1, DECAY 2, SUSTAIN, RELEASE 1, RELEASE 2. Two level slots
// mean something else: slot 0 is the smooth time and slot 6 the offset. Slot 4 is 0 in both,
// because the SUSTAIN stage takes its level from slot 3.
constexpr std::array<double, 7> someTimes { 0.0, 0.0, 900.0, 1200.0, 0.0, 1500.0, 2000.0 };
constexpr std::array<double, 7> someLevels { 40.0, 80.0, -30.0, 45.0, 0.0, -60.0, 12.0 };
} // namespace

//==============================================================================================
TEST (EnvelopeTimeTexts, RawTimesReadAlongTheMeasuredCurve)
{
    struct Case
    {
        double raw;
        bool allowZero;
        const char* text;
        double units;
        double clamped;
    };

    // Raw times are bent into units by the curve, and one unit reads as 2 ms: 500 units give 1.00
    // s and 65535 give 131.07 s. Raws above 4095 are held there. The allowZero flag decides what 0
    // means, either OFF or the shortest time, and a value as small as 0.00005 counts as 0.
    const Case cases[] {
        { 32.0, false, "5 ms", 2.5, 32.0 },       // 2.5 units: half-way between two measured points
        { 1000.0, false, "360 ms", 180.2317, 1000.0 },
        { 1497.0, false, "1.00 s", 500.0, 1497.0 },
        { 0.0, true, "OFF", 0.0, 0.0 },
        { 0.00005, true, "OFF", 0.0, 0.0 },
        { 0.0, false, "2 ms", 1.0, 1.0 },          // a time that cannot be off is at least raw 1
        { 9000.0, true, "131.07 s", 65535.0, 4095.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.raw);
        EXPECT_EQ (formatEnvelopeTimeRaw (c.raw, c.allowZero), c.text);
        // The units are interpolated between measured points, hence the tolerance; the clamped raw
        // is compared exactly.
        EXPECT_NEAR (envelopeTimeUnits (c.raw, c.allowZero), c.units, 0.001);
        EXPECT_EQ (clampEnvelopeTimeRaw (c.raw, c.allowZero), c.clamped);
    }

    // Raws are whole numbers, so the fraction is dropped from 12.4.
    EXPECT_EQ (clampEnvelopeTimeRaw (12.4, false), 12.0);
}

TEST (EnvelopePanel, KeyBaseAndCountItems)
{
    EnvelopePanel panel;
    // Item ids are the note number plus one, because juce keeps id 0 for "nothing selected". Index
    // 61 is therefore C#4, while the selected id 61 is note 60, C4.
    EXPECT_EQ (panel.keyBaseBox.getNumItems(), 128);
    EXPECT_EQ (panel.keyBaseBox.getItemText (0), "C -1");
    EXPECT_EQ (panel.keyBaseBox.getItemText (12), "C0");
    EXPECT_EQ (panel.keyBaseBox.getItemText (61), "C#4");
    EXPECT_EQ (panel.keyBaseBox.getItemText (127), "G9");
    EXPECT_EQ (panel.keyBaseBox.getSelectedId(), 61);
    EXPECT_EQ (panel.keyBaseBox.getText(), "C4");

    // Three entries come before the numbers, so a count n has the id n + 3: "1" is id 4 and "240"
    // is id 243. Code that turns an id into a count has to take off these three.
    EXPECT_EQ (panel.loopCountBox.getNumItems(), 243);
    EXPECT_EQ (panel.loopCountBox.getItemId (3), 4);
    EXPECT_EQ (panel.loopCountBox.getItemText (3), "1");
    EXPECT_EQ (panel.loopCountBox.getItemText (242), "240");
}

TEST (EnvelopePanel, StartsFromTheSeededStates)
{
    EnvelopePanel panel;

    // Curve codes by envelope and stage, in the order DELAY to RELEASE 2. Code 0 is LINEAR and
    // code 3 is EXP 3, as the two rows checked below show for ENV 1.
    const int curves[3][7] { { 3, 0, 2, 5, 0, 0, 5 }, { 3, 6, 5, 0, 0, 5, 4 }, { 4, 4, 2, 6, 0, 0, 4 } };

    for (int e = 0; e < 3; ++e)
    {
        const auto& state = panel.getEditState (e);
        EXPECT_EQ (state.stages[1].time, 45.0);
        EXPECT_EQ (state.stages[0].level, 1.0) << "smooth time";
        EXPECT_EQ (state.stages[6].level, 0.0) << "offset";
        // The start and end lists are numbered differently: start 1 is DELAY, while end 4 is
        // SUSTAIN.
        EXPECT_EQ (state.loopStartId, 1);
        EXPECT_EQ (state.loopEndId, 4);
        EXPECT_EQ (state.keyBaseId, 61);

        for (int s = 0; s < 7; ++s)
            EXPECT_EQ (state.stages[static_cast<size_t> (s)].curve, curves[e][s]) << e << " " << s;
    }

    // A new panel shows ENV 1, so its rows must already carry that envelope's seeds without a
    // push.
    EXPECT_EQ (panel.graph.getTitle(), "ENV 1 (PITCH)");
    EXPECT_EQ (panel.rows[1].curveDisplay.getCurve(), EnvelopeCurveDisplay::Linear);
    EXPECT_EQ (panel.rows[0].curveDisplay.getCurve(), EnvelopeCurveDisplay::Exp3);
    EXPECT_EQ (panel.rows[1].timeValueBox.getText(), formatEnvelopeTimeRaw (45.0, false));
}

//==============================================================================================
// Editor to panel

TEST (EnvelopePanel, PushedValuesAreClampedShownAndNeverReported)
{
    RecordedEnvelopePanel r;
    auto& p = r.panel;

    // ENV 1 keeps negative levels; ATTACK has none; DELAY 0 is off.
    r.push (0, someTimes, { 40.0, -20.0, -30.0, 45.0, 0.0, -60.0, 250.0 }, 2);
    EXPECT_EQ (p.getEditState (0).stages[2].level, -30.0);
    // ATTACK was pushed at -20 and the offset at 250. The first is held at 0, the second at 100.
    EXPECT_EQ (p.getEditState (0).stages[1].level, 0.0);
    EXPECT_EQ (p.getEditState (0).stages[6].level, 100.0);
    // The same raw 0 is kept for DELAY, which can be off, and lifted to 1 for ATTACK, which
    // cannot.
    EXPECT_EQ (p.getEditState (0).stages[0].time, 0.0);
    EXPECT_EQ (p.getEditState (0).stages[1].time, 1.0);
    EXPECT_EQ (p.getEditState (0).polarityId, 2);
    EXPECT_EQ (p.rows[2].levelKnob.getValue(), -30.0);
    EXPECT_EQ (p.rows[2].levelSlider.getValue(), -30.0);
    EXPECT_EQ (p.rows[2].levelValueBox.getText(), "-30.00");
    EXPECT_EQ (p.rows[0].timeValueBox.getText(), "OFF");
    // The value box loses its active palette while the time reads OFF.
    EXPECT_FALSE (static_cast<bool> (p.rows[0].timeValueBox.getProperties()["a6ValueBoxPaletteActive"]));
    EXPECT_EQ (p.rows[1].timeValueBox.getText(), formatEnvelopeTimeRaw (1.0, false));
    EXPECT_EQ (p.polarityBox.getSelectedId(), 2);
    EXPECT_EQ (p.amountGroups[3].valueBox.getText(), "-40.00");
    EXPECT_EQ (p.rows[0].levelValueBox.getText(), formatEnvelopeTimeRaw (40.0, false)) << "the smooth time";

    // ENV 3: no negative polarity, no negative levels; the offset stays bipolar. Not shown, so
    // nothing on the panel changes.
    r.push (2, someTimes, { 0.0, 50.0, -30.0, -10.0, 0.0, -60.0, -50.0 }, 2);
    // The push is clamped by the rules of the envelope it names, not by those of the one on
    // screen: polarity 2 becomes 1, and the decay levels -30 and -10 become 0.
    const auto& env3 = p.getEditState (2);
    EXPECT_EQ (env3.polarityId, 1);
    EXPECT_EQ (env3.stages[2].level, 0.0);
    EXPECT_EQ (env3.stages[3].level, 0.0);
    EXPECT_EQ (env3.stages[6].level, -50.0);
    EXPECT_EQ (env3.stages[0].level, 1.0) << "the smooth time is at least 1";
    // These are still ENV 1's values. A push to a hidden envelope must go into the model alone.
    EXPECT_EQ (p.rows[2].levelKnob.getValue(), -30.0);
    EXPECT_EQ (p.polarityBox.getSelectedId(), 2);

    p.selectEnvelope (2);
    EXPECT_EQ (p.rows[6].levelKnob.getValue(), -50.0);
    // The ranges belong to the shown envelope and are changed on selection: ENV 3's levels start
    // at 0, but its offset still reaches down to -100.
    EXPECT_EQ (p.rows[2].levelKnob.getMinimum(), 0.0);
    EXPECT_EQ (p.rows[6].levelKnob.getMinimum(), -100.0);
    EXPECT_FALSE (p.polarityBox.isEnabled());
    EXPECT_EQ (p.polarityBox.getSelectedId(), 1);
    EXPECT_EQ (p.graph.getTitle(), "ENV 3 (AMP)");

    // Back on ENV 1, its negative levels are shown whole, not cut at ENV 3's range.
    p.selectEnvelope (0);
    // A juce slider cuts a value to its current range. The minimum has to go back to -100 before
    // the level is set, or -30 would end up as 0.
    EXPECT_EQ (p.rows[2].levelKnob.getMinimum(), -100.0);
    EXPECT_EQ (p.rows[2].levelKnob.getValue(), -30.0);
    EXPECT_EQ (p.rows[5].levelKnob.getValue(), -60.0);
    EXPECT_EQ (p.rows[1].levelKnob.getMinimum(), 0.0);
    EXPECT_TRUE (p.polarityBox.isEnabled());

    // Selecting the shown envelope again reloads it quietly.
    p.selectEnvelope (0);
    // Lets queued messages run first. Without this, a notification sent asynchronously would
    // arrive after the check and go unseen.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    // Nothing was taken since the panel was built, so this covers the pushes and selections above
    // as well. A report here would send the editor's own values back to it.
    EXPECT_EQ (r.takeReports(), "");
}

TEST (EnvelopePanel, DisplaysGetTheStagesLevelsAndCurveDirections)
{
    RecordedEnvelopePanel r;
    auto& p = r.panel;
    r.push (0, someTimes, someLevels);

    const auto& stages = p.graph.getStages();
    // The pushed level of the SUSTAIN slot was 0; the displays get slot 3's 45 instead, so the
    // line holds flat until RELEASE 1.
    EXPECT_EQ (stages[4].level, 45.0) << "the sustain stage carries the D2 / SUS level";
    EXPECT_EQ (stages[4].time, 0.0);
    EXPECT_EQ (stages[0].time, 0.0) << "DELAY off";
    // The displays work in curve units, not raws, so the drawn lengths match the time texts.
    EXPECT_NEAR (stages[2].time, envelopeTimeUnits (900.0, true), 0.0001);
    EXPECT_EQ (stages[0].level, 0.0) << "the smooth time is no level";
    // The offset leaves its percent scale here: 12 becomes 0.12.
    EXPECT_FLOAT_EQ (p.graph.getOffset(), 0.12f);
    EXPECT_EQ (p.loopDisplay.getStages()[2].level, -30.0);

    // A 80, D1 -30, D2 45, R1 -60.
    EXPECT_TRUE (p.rows[1].curveDisplay.isRising());
    EXPECT_FALSE (p.rows[2].curveDisplay.isRising());
    EXPECT_TRUE (p.rows[3].curveDisplay.isRising());
    EXPECT_FALSE (p.rows[5].curveDisplay.isRising());
    EXPECT_TRUE (p.rows[6].curveDisplay.isRising());

    // Negative polarity turns every direction over.
    r.push (0, someTimes, someLevels, 2);
    EXPECT_TRUE (p.graph.isNegativePolarity());
    EXPECT_FALSE (p.rows[1].curveDisplay.isRising());
    EXPECT_TRUE (p.rows[2].curveDisplay.isRising());
    EXPECT_FALSE (p.rows[6].curveDisplay.isRising());
}

TEST (EnvelopePanel, StageCurvesAreStoredAndOnlyTheShownEnvelopeIsDrawn)
{
    RecordedEnvelopePanel r;
    auto& p = r.panel;

    // Stage 7 and stage -1 do not exist and must be ignored, neither stored nor used as an index.
    // The curve for envelope 1 is stored, but the visible row keeps ENV 1's curve 7.
    p.setStageCurve (0, 1, 7);
    p.setStageCurve (1, 1, 8);
    p.setStageCurve (0, 7, 2);
    p.setStageCurve (0, -1, 2);
    EXPECT_EQ (p.rows[1].curveDisplay.getCurve(), EnvelopeCurveDisplay::SCurve1);
    EXPECT_EQ (p.getEditState (1).stages[1].curve, 8);
    EXPECT_EQ (p.graph.getStages()[1].curve, 7);

    p.setStageCurve (0, 0, 6);
    EXPECT_EQ (p.graph.getLoopSettings().returnCurve, 6) << "the smooth curve is the return jump's";
    EXPECT_EQ (r.takeReports(), "");
}

//==============================================================================================
// Panel to editor

TEST (EnvelopePanel, MovesReportTheirStageAndValue)
{
    RecordedEnvelopePanel r;
    auto& p = r.panel;
    // With a synchronous notification the slider's callbacks have run by the time setValue
    // returns.
    const auto move = [] (juce::Slider& s, double v) { s.setValue (v, juce::sendNotificationSync); };

    struct Case
    {
        const char* what;
        std::function<void()> act;
        const char* reports;
    };

    // The cases share one panel and run in order, so a later one starts from what the earlier ones
    // left. The two dead zone cases need this: 5.01 moves the offset off 0, which makes -5 a real
    // change again. The zone includes its edge, as -5 gives 0 and 5.01 passes. COUNT "12" is id 12
    // + 3 = 15, and KEY BASE "C0" is note 12, id 13.
    const Case cases[] {
        { "DELAY time to its minimum", [&] { move (p.rows[0].timeSlider, 0.0); }, "time 0 0.00" },
        { "ATTACK time to its minimum", [&] { move (p.rows[1].timeKnob, 0.0); }, "time 1 1.00" },
        { "R1 time", [&] { move (p.rows[5].timeKnob, 1234.4); }, "time 5 1234.00" },
        { "R2 offset inside the dead zone", [&] { move (p.rows[6].levelSlider, 4.2); }, "level 6 0.00" },
        { "R2 offset outside it", [&] { move (p.rows[6].levelKnob, 5.01); }, "level 6 5.01" },
        { "R2 offset at -5", [&] { move (p.rows[6].levelKnob, -5.0); }, "level 6 0.00" },
        { "SMOOTH as a whole raw", [&] { move (p.rows[0].levelKnob, 99.6); }, "level 0 100.00" },
        { "D1 level", [&] { move (p.rows[2].levelSlider, -12.5); }, "level 2 -12.50" },
        { "VELOCITY MOD", [&] { move (p.amountGroups[2].knob, 33.0); }, "amount 2 33.00" },
        { "MOD 2", [&] { p.modButtons[1].triggerClick(); }, "mod 0 1" },
        { "SUSTAIN PEDAL", [&] { p.sustainPedalButton.triggerClick(); }, "pedal on" },
        { "RESET", [&] { chooseItem (p.resetBox, "ANALOG"); }, "reset 4" },
        { "KEY BASE", [&] { chooseItem (p.keyBaseBox, "C0"); }, "keybase 13" },
        { "COUNT", [&] { chooseItem (p.loopCountBox, "12"); }, "count 15" },
        { "LOOP TYPE", [&] { chooseItem (p.loopTypeBox, "REVERSE"); }, "type 2" },
        { "POLAR", [&] { chooseItem (p.polarityBox, "NEGATIVE"); }, "polarity 2" },
        { "TRIGGER", [&] { p.triggerButton.triggerClick(); }, "trigger" },
        { "RE-TRIGGER", [&] { p.retriggerButton.triggerClick(); }, "retrigger" },
        { "presets", [&] { p.userPresetsButton.triggerClick(); }, "presets" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        c.act();
        // juce posts a triggerClick as a message, so the button cases report nothing until the
        // loop has run.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        EXPECT_EQ (r.takeReports(), c.reports);
    }

    // Knob and slider follow each other; the model took every change.
    EXPECT_EQ (p.rows[6].levelKnob.getValue(), 0.0);
    EXPECT_EQ (p.rows[6].levelSlider.getValue(), 0.0);
    EXPECT_EQ (p.rows[0].timeValueBox.getText(), "OFF");
    // The reported raw was 1234, but the knob keeps the exact position it was moved to. Rounding
    // happens on the way to the model and the editor, not in the control.
    EXPECT_EQ (p.rows[5].timeKnob.getValue(), 1234.4);
    EXPECT_EQ (p.getEditState (0).stages[2].level, -12.5);
    EXPECT_EQ (p.getEditState (0).amounts[2], 33.0);
    EXPECT_TRUE (p.getEditState (0).sustainPedal);
    EXPECT_EQ (p.sustainPedalLed.getImage(), r.litImage());
    EXPECT_EQ (p.getEditState (0).keyBaseId, 13);
    // A click on a MOD button just reports its envelope and slot. The LED waits for
    // setModAssignLed.
    EXPECT_FALSE (p.isModAssignLit (0, 1)) << "the editor answers a MOD click";
}

TEST (EnvelopePanel, CurveClicksSelectThenStepThroughTheNineCurves)
{
    RecordedEnvelopePanel r;
    auto& p = r.panel;
    auto& attack = p.rows[1].curveDisplay;

    // The first click on an unselected stage selects it and leaves the curve alone, so a user can
    // pick a stage without changing its sound.
    attack.onClick();
    EXPECT_EQ (r.takeReports(), "selected 1");
    EXPECT_TRUE (attack.isSelected());
    EXPECT_EQ (attack.getCurve(), EnvelopeCurveDisplay::Linear);

    juce::StringArray steps;

    // Nine clicks from LINEAR pass codes 1 to 8 and return to 0. The curve is reported ahead of
    // the selection in each step.
    for (int click = 0; click < 9; ++click)
    {
        attack.onClick();
        steps.add (r.takeReports());
    }

    EXPECT_EQ (steps[0], "curve 1 1, selected 1");
    EXPECT_EQ (steps[7], "curve 1 8, selected 1");
    EXPECT_EQ (steps[8], "curve 1 0, selected 1") << "after curve 8 comes 0";
    EXPECT_EQ (p.getEditState (0).stages[1].curve, 0);

    // A curve received outside the nine counts as LINEAR: the next click gives EXP 1.
    p.setStageCurve (0, 1, 12);
    // The stage is still selected, as a received curve does not touch the selection, so this click
    // steps at once: 12 counts as 0 and the next code is 1.
    attack.onClick();
    EXPECT_EQ (r.takeReports(), "curve 1 1, selected 1");

    // A level move clears the selection, an amount move does not.
    p.amountGroups[0].knob.setValue (5.0, juce::sendNotificationSync);
    EXPECT_EQ (p.getSelectedStage(), 1);
    // The selection is cleared in the row's display as well as in the panel's index; the two have
    // to agree, or the next click would step where it should select.
    p.rows[3].levelKnob.setValue (20.0, juce::sendNotificationSync);
    EXPECT_EQ (p.getSelectedStage(), -1);
    EXPECT_FALSE (attack.isSelected());
    r.takeReports();

    // Another envelope clears it too.
    attack.onClick();
    p.selectEnvelope (1);
    EXPECT_EQ (p.getSelectedStage(), -1);
}

TEST (EnvelopePanel, RockNRollDisablesTheSmoothControls)
{
    RecordedEnvelopePanel r;
    auto& smooth = r.panel.rows[0];
    // Loop type 3 is ROCK N' ROLL. The lock must follow a pushed type as well as one chosen in the
    // box, which the second half checks.
    r.push (0, someTimes, someLevels, 1, 2, 4, 1, 3);

    EXPECT_FALSE (smooth.levelKnob.isEnabled());
    EXPECT_FALSE (smooth.levelSlider.isEnabled());
    EXPECT_FALSE (smooth.levelValueBox.isEnabled());
    // The smooth curve is locked along with the smooth time, since both shape the jump back to the
    // loop start.
    EXPECT_FALSE (smooth.curveDisplay.isClickable());

    chooseItem (r.panel.loopTypeBox, "FORWARD");
    EXPECT_TRUE (smooth.levelKnob.isEnabled());
    EXPECT_TRUE (smooth.curveDisplay.isClickable());
}

TEST (EnvelopePanel, TestIsAMomentaryGateThatSendsNothing)
{
    RecordedEnvelopePanel r;
    auto& p = r.panel;

    // Hovering must not open the gate; it opens with the button down and closes when the button is
    // let go. It then reads released, not idle, so the displays can tell a finished note from one
    // not yet played.
    p.testButton.setState (juce::Button::buttonOver);
    EXPECT_EQ (p.graph.getGate().state, EnvelopeGate::idle);

    p.testButton.setState (juce::Button::buttonDown);
    EXPECT_EQ (p.graph.getGate().state, EnvelopeGate::held);
    EXPECT_EQ (p.loopDisplay.getGate().state, EnvelopeGate::held);

    p.testButton.setState (juce::Button::buttonNormal);
    EXPECT_EQ (p.graph.getGate().state, EnvelopeGate::released);
    EXPECT_EQ (p.loopDisplay.getGate().state, EnvelopeGate::released);
    EXPECT_EQ (r.takeReports(), "");
}

//==============================================================================================
// Loop rules

TEST (EnvelopePanel, LoopSettingsLightTheirStagesAndReachTheDisplays)
{
    struct Case
    {
        int start, end, count;
        const char* lit;
        int displayEnd;
    };

    // The end list has no DELAY, so the same id means one stage later there: 4 is DECAY 2 as a
    // start but SUSTAIN as an end. A loop therefore needs an end id no lower than its start id.
    // Start 2 with end 6 lights rows 1, 2, 3, 5 and 6; row 4 stays dark because row 3 stands for
    // SUSTAIN.
    const Case cases[] {
        { 2, 6, 4, "1 2 3 5 6", 5 },    // ATTACK to RELEASE 2, once: RELEASE 2 reaches the displays as 5
        { 5, 5, 2, "3 5", 5 },          // SUSTAIN to RELEASE 1
        { 1, 4, 3, "0 1 2 3", 4 },      // DELAY to SUSTAIN, forever
        { 4, 4, 3, "3", 4 },            // DECAY 2 to SUSTAIN: the D2 / SUS row stands for both
        { 4, 3, 3, "", 3 },             // DECAY 2 to DECAY 2 is no loop
        { 2, 6, 1, "", 5 },             // COUNT OFF lights nothing
        { 3, 2, 5, "", 2 },             // an end before the start
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.start) + ".." + juce::String (c.end) + " x" + juce::String (c.count));
        RecordedEnvelopePanel r;
        r.push (0, someTimes, someLevels, 1, c.start, c.end, c.count);
        EXPECT_EQ (r.litRows(), c.lit);
        EXPECT_EQ (r.panel.graph.getLoopSettings().loopEnd, c.displayEnd);
        EXPECT_EQ (r.panel.loopDisplay.getLoopSettings().loopEnd, c.displayEnd);
        // Id 1 is the one count that switches the loop off. The displays still get the loop points
        // then, as the end checked above shows.
        EXPECT_EQ (r.panel.graph.getLoopSettings().loopOn, c.count != 1);
        EXPECT_EQ (r.takeReports(), "") << "pushed loops are not moved or reported";
    }
}

TEST (EnvelopePanel, ALoopStartAfterItsEndMovesTheEndFirst)
{
    RecordedEnvelopePanel r;
    auto& p = r.panel;
    r.push (0, someTimes, someLevels, 1, 2, 1, 1);

    chooseItem (p.loopStartBox, "SUSTAIN");
    // Start id 5 is past end id 1, so the end is lifted to 5, the lowest id that still makes a
    // loop. It is reported ahead of the start, so the receiver does not hold a start beyond its
    // end in between.
    EXPECT_EQ (r.takeReports(), "end 5, start 5");
    EXPECT_EQ (p.loopEndBox.getText(), "RELEASE 1");
    EXPECT_EQ (p.getEditState (0).loopEndId, 5);

    // End items below the start id are disabled, which keeps the user from picking a pair that is
    // no loop.
    for (int id = 1; id <= 6; ++id)
        EXPECT_EQ (p.loopEndBox.isItemEnabled (id), id >= 5) << id;

    // COUNT lights the stages at once.
    chooseItem (p.loopCountBox, "2");
    // Start SUSTAIN and end RELEASE 1 light rows 3 and 5. They were dark until now because COUNT
    // was OFF.
    EXPECT_EQ (r.litRows(), "3 5");
    EXPECT_EQ (r.takeReports(), "count 5");
}

//==============================================================================================
// Time response

TEST (EnvelopePanel, TimeResponsePutsItsRawAtMidTravel)
{
    EnvelopePanel p;
    // Reads the value at half of the knob's travel, which shows the response curve without moving
    // the knob.
    const auto mid = [&p] { return p.rows[1].timeKnob.proportionOfLengthToValue (0.5); };

    EXPECT_NEAR (mid(), 128.0, 0.01) << "LOGARITHMIC+ from the start";
    EXPECT_NEAR (p.rows[0].levelKnob.proportionOfLengthToValue (0.5), 128.0, 0.01) << "the smooth time too";

    p.rows[1].timeKnob.setValue (700.0, juce::dontSendNotification);

    struct Case
    {
        int setting, stored;
        double midValue;
    };

    // Settings run from 1 to 3 and others are held at the nearer end: 0 is stored as 1 and 7 as 3.
    // Higher settings give short times more of the travel: half-way is 2048 with 1, 512 with 2 and
    // 128 with 3.
    const Case cases[] { { 2, 2, 512.0 }, { 1, 1, 2048.0 }, { 0, 1, 2048.0 }, { 7, 3, 128.0 }, { 3, 3, 128.0 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.setting);
        p.setTimeResponsiveness (c.setting);
        EXPECT_EQ (p.getTimeResponsiveness(), c.stored);
        EXPECT_NEAR (mid(), c.midValue, 0.01);
        EXPECT_NEAR (p.rows[1].timeSlider.proportionOfLengthToValue (0.5), c.midValue, 0.01);
        // The response moves the knob's position for a value, not the value itself. A change here
        // would alter the sound when the user merely picks another feel.
        EXPECT_EQ (p.rows[1].timeKnob.getValue(), 700.0) << "the knobs keep their values";
        EXPECT_EQ (p.rows[1].timeSlider.getValue(), 700.0);
    }

    // A change of response drops the shown context's custom range of a time knob.
    auto& knob = p.rows[2].timeKnob;
    // An empty text means the range was accepted. The call also puts the range in place, as the
    // next line shows.
    EXPECT_TRUE (knob.validateCustomRangeValues (100.0, 2000.0, A6KnobResponseCurve::linear).isEmpty());
    EXPECT_TRUE (knob.hasCustomRange());
    // The last case left the response at 3, so this is a repeat and must not reset the knobs.
    p.setTimeResponsiveness (3);
    EXPECT_TRUE (knob.hasCustomRange()) << "the same response changes nothing";
    p.setTimeResponsiveness (2);
    EXPECT_FALSE (knob.hasCustomRange());
}

//==============================================================================================
// LEDs

TEST (EnvelopePanel, ModLedsBelongToTheirEnvelope)
{
    RecordedEnvelopePanel r;
    auto& p = r.panel;

    // The state is stored by envelope and slot, and an LED shows it once its envelope is selected.
    p.setModAssignLed (1, 2, true);
    EXPECT_NE (p.modLeds[2].getImage(), r.litImage()) << "ENV 2 is not shown";

    p.selectEnvelope (1);
    EXPECT_EQ (p.modLeds[2].getImage(), r.litImage());
    // Slot 0 was not set for ENV 2, so its LED has to show the unlit image itself.
    EXPECT_EQ (p.modLeds[0].getImage(), r.unlit);

    // An LED's own colour wins over the panel's.
    const auto orange = solidImage (juce::Colours::orange);
    // The orange image is kept in a variable because the check below compares identity, not
    // colour.
    p.setLedOnImages (solidImage (juce::Colours::red), orange, solidImage (juce::Colours::white));
    p.modLeds[2].getProperties().set ("layoutEditorLedColor", "orange");
    // The property is set first: this call gives the LEDs their images again, and LED 2 has to
    // take its own colour then.
    p.setLedColour ("red");
    EXPECT_EQ (p.modLeds[2].getImage(), orange);
}

//==============================================================================================
// Layout

TEST (EnvelopePanelLayout, PlacesEveryPartAtAnySize)
{
    struct Case
    {
        int width, height;
        int groupWidth;   // TIME and LEVEL groups of every placed row
        int spacing;   // -1: the rows do not all fit
    };

    // TIME and LEVEL share the width left over, so 24 px more give each group 12 more: 355 becomes
    // 367. The row spacing shrinks to 0 in a low panel and stops at 11 in a tall one.
    const Case cases[] {
        { 922, 622, 355, 11 },
        { 946, 622, 367, 11 },
        { 922, 400, 355, 0 },    // too low for the rows: no spacing, never negative
        { 922, 240, 355, -1 },
        { 922, 1500, 355, 11 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + "x" + juce::String (c.height));
        EnvelopePanel p;
        p.setSize (c.width, c.height);

        // Row 4 is left out because it gets no bounds; it is checked on its own below.
        for (int row : { 0, 1, 2, 3, 5, 6 })
        {
            SCOPED_TRACE (row);
            const auto& r = p.rows[static_cast<size_t> (row)];
            const auto curve = r.curveDisplay.getBounds();
            EXPECT_EQ (curve.getWidth(), 90);
            // The TIME group starts at x 106, so its width is its right edge less 106.
            EXPECT_EQ (r.timeValueBox.getRight() - 106, c.groupWidth);
            // The curve takes 90 px with 8 on either side, which is the second 106. At width 922
            // this leaves 922 - 106 - 355 - 106 = 355 for LEVEL, the same as TIME.
            EXPECT_EQ (r.levelValueBox.getRight() - (curve.getRight() + 8), c.width - 106 - c.groupWidth - 106);
            EXPECT_TRUE (r.levelKnob.isVisible());
        }

        if (c.spacing >= 0)
        {
            // A row is 40 px high, so what is left of the distance between two rows is the
            // spacing.
            EXPECT_EQ (p.rows[2].nameLabel.getY() - p.rows[1].nameLabel.getY() - 40, c.spacing);
        }

        for (auto& row : p.rows)
            EXPECT_LE (row.nameLabel.getBottom(), c.height) << "nothing leaves the panel";

        EXPECT_TRUE (p.rows[4].nameLabel.getBounds().isEmpty()) << "the SUSTAIN row is never placed";
        EXPECT_TRUE (p.rows[4].led.getBounds().isEmpty());

        const auto& velocity = p.amountGroups[2];
        EXPECT_FALSE (velocity.slider.isVisible());
        // The knob sits 3 px inside a column 38 px wide, so the column's left edge is the knob's x
        // less 3. With no slider in this group, the box follows the column directly.
        EXPECT_EQ (velocity.valueBox.getX(), velocity.knob.getX() - 3 + 38 + 5) << "5 px after the knob's column";
        EXPECT_TRUE (p.amountGroups[0].slider.isVisible());
    }
}

TEST (EnvelopePanelLayout, PagePlacesAt922By622)
{
    EnvelopePanel p;
    // Set to the left before the first layout, so the check below proves that placing the captions
    // centres them again.
    p.modCaptions[1].setJustificationType (juce::Justification::centredLeft);
    p.setSize (922, 622);

    // The graph and the loop display are 415 px wide at the two edges; the 92 px between them hold
    // the MOD column.
    EXPECT_EQ (p.graph.getBounds(), Rect (0, 0, 415, 156));
    EXPECT_EQ (p.loopDisplay.getBounds(), Rect (507, 0, 415, 156));
    EXPECT_EQ (p.modCaptions[0].getBounds(), Rect (425, 0, 72, 16));
    EXPECT_EQ (p.modButtons[0].getBounds(), Rect (435, 18, 24, 24));
    EXPECT_EQ (p.modLeds[0].getBounds(), Rect (468, 28, 15, 15));

    for (auto& caption : p.modCaptions)
        EXPECT_EQ (caption.getJustificationType(), juce::Justification (juce::Justification::centred));

    // The control line: POLAR, TRIGGER, TEST and RE-TRIGGER from the left, the loop from the right.
    EXPECT_EQ (p.polarityBox.getBounds(), Rect (44, 162, 100, 28));
    EXPECT_EQ (p.triggerButton.getBounds(), Rect (150, 162, 82, 28));
    EXPECT_EQ (p.testButton.getBounds(), Rect (234, 170, 24, 24));
    EXPECT_EQ (p.retriggerButton.getBounds(), Rect (263, 162, 83, 28));
    EXPECT_EQ (p.loopStartBox.getBounds(), Rect (400, 162, 100, 28));
    EXPECT_EQ (p.loopEndBox.getBounds(), Rect (529, 162, 100, 28));
    EXPECT_EQ (p.loopCountBox.getBounds(), Rect (679, 162, 100, 28));
    // The loop type box ends at 830 + 92 = 922, the panel's right edge.
    EXPECT_EQ (p.loopTypeBox.getBounds(), Rect (830, 162, 92, 28));

    // The first row, its LOOP caption and the DYNAMICS area below the last row.
    EXPECT_EQ (p.rows[0].led.getBounds(), Rect (8, 214, 16, 16));
    EXPECT_EQ (p.rows[0].timeKnob.getBounds(), Rect (108, 206, 32, 32));
    EXPECT_EQ (p.rows[0].timeSlider.getBounds(), Rect (142, 206, 242, 32));
    EXPECT_EQ (p.rows[0].curveDisplay.getBounds(), Rect (469, 203, 90, 38));
    EXPECT_EQ (p.rows[0].curveCaption.getBounds(), Rect (469, 242, 90, 10));
    EXPECT_EQ (p.rows[0].levelCaption.getText(), "SMOOTH");
    EXPECT_EQ (p.rows[6].levelCaption.getText(), "OFFSET");
    // The caption is wider than the LED and centred on it, so its x is negative: -10 + 26 and 8 +
    // 8 are both 16.
    EXPECT_EQ (p.loopCaption.getBounds(), Rect (-10, 199, 52, 12));
    // Five steps of 40 + 11 px lead from the first row at 202 to this one at 457, as the SUSTAIN
    // row takes no step.
    EXPECT_EQ (p.rows[6].nameLabel.getBounds(), Rect (30, 457, 68, 40));
    // The header follows 5 px below the last row, which ends at 497. A change in row height or
    // spacing therefore shifts everything checked from here on.
    EXPECT_EQ (p.header.getBounds(), Rect (0, 502, 922, 22));
    EXPECT_EQ (p.userPresetsButton.getBounds(), Rect (874, 503, 44, 20));
    EXPECT_EQ (p.resetBox.getBounds(), Rect (75, 532, 122, 28));
    EXPECT_EQ (p.amountGroups[0].knob.getBounds(), Rect (218, 530, 32, 32));
    EXPECT_EQ (p.amountGroups[0].valueBox.getBounds(), Rect (511, 534, 52, 23));
    EXPECT_EQ (p.keyBaseBox.getBounds(), Rect (75, 577, 78, 28));
    EXPECT_EQ (p.sustainPedalButton.getBounds(), Rect (233, 575, 24, 24));
    EXPECT_EQ (p.sustainPedalLed.getBounds(), Rect (228, 598, 15, 15));
    // The knob's column ends at 337, so the box starts at 342. The first group has its slider in
    // between, which puts its box at 511.
    EXPECT_EQ (p.amountGroups[2].valueBox.getBounds(), Rect (342, 579, 52, 23));
}
