/*
 * Exercises the trigger panel in its LFO, retrigger and envelope variants. The panel keeps a set
 * of values per section and shows the selected one, so the tests push values into sections, switch
 * between them and compare the visible text. User edits must reach both the selected section and a
 * callback, while setters, refreshes and section changes must leave the recorded reports empty. A
 * variant is chosen before the panel gets its final size, so that the resize lays out the right
 * controls.
 */
#include <gtest/gtest.h>

#include "panels/LfoTriggerPanel.h"
#include "support/ComboChoice.h"
#include "support/TestEnvironment.h"

#include <vector>

using namespace orvane::test;

namespace
{
/** A trigger panel with every callback recorded as "name value". */
class RecordedTriggerPanel
{
public:
    // The free-run mode is reported as the dropdown's item id, whereas source, type, vox and
    // trigger mode are reported as raw values. Levels are rounded to whole numbers before they are
    // recorded.
    RecordedTriggerPanel()
    {
        panel.setSize (922, 116);
        panel.onSourceChanged = [this] (int v) { reports.add ("source " + juce::String (v)); };
        panel.onLevelChanged = [this] (double v) { reports.add ("level " + juce::String (juce::roundToInt (v))); };
        panel.onTriggerTypeChanged = [this] (int v) { reports.add ("type " + juce::String (v)); };
        panel.onFreerunChanged = [this] (bool v) { reports.add (juce::String ("freerun ") + (v ? "on" : "off")); };
        panel.onFreerunModeChanged = [this] (int v) { reports.add ("mode id " + juce::String (v)); };
        panel.onTriggerVoxChanged = [this] (int v) { reports.add ("vox " + juce::String (v)); };
        panel.onTriggerModeChanged = [this] (int v) { reports.add ("trigger mode " + juce::String (v)); };
    }

    /** What the panel shows: category, type, trigger type, level, LED and mode. */
    juce::String shown() const
    {
        // The level appears twice on purpose, once from the panel's value and once from the value
        // box, so a box that was not refreshed shows up as a mismatch.
        return juce::StringArray { panel.categoryCombo.getText(), panel.typeCombo.getText(), panel.polarityCombo.getText(),
                                   juce::String (juce::roundToInt (panel.triggerLevel())), panel.levelGroup.valueBox.getText(),
                                   panel.isFreerun() ? "free" : "triggered", panel.freerunModeCombo.getText() }
            .joinIntoString (" | ");
    }

    // Empties the list while reading it, so edits made before one check cannot leak into the next.
    juce::String takeReports()
    {
        const auto text = reports.joinIntoString (", ");
        reports.clear();
        return text;
    }

    LfoTriggerPanel panel;
    juce::StringArray reports;
};

// Writes entries as "text=id". The ids matter as much as the texts, because the shortened lists
// keep their gaps instead of being renumbered.
juce::StringArray itemsOf (const juce::ComboBox& box)
{
    juce::StringArray items;

    for (int i = 0; i < box.getNumItems(); ++i)
        items.add (box.getItemText (i) + "=" + juce::String (box.getItemId (i)));

    return items;
}
} // namespace

TEST (LfoTriggerPanel, StartsOnOffsetOnlyAndShowsStoredSettingsPerSection)
{
    RecordedTriggerPanel t;
    EXPECT_EQ (t.shown(), "KEYBOARD / VOICE | OFFSET ONLY | POSITIVE | 100 | 100 | triggered | NORMAL 1");
    // The mode dropdown is hidden in this variant, yet its text is still kept up to date, which is
    // why shown() can include it.
    EXPECT_FALSE (t.panel.freerunModeCombo.isVisible());
    EXPECT_FALSE (t.panel.voxCombo.isVisible());

    // A hidden section stores its values and shows them once it is selected.
    t.panel.setTriggerValues (2, 569, -30.0, 0, true, true);
    EXPECT_EQ (t.shown(), "KEYBOARD / VOICE | OFFSET ONLY | POSITIVE | 100 | 100 | triggered | NORMAL 1");
    t.panel.selectLfo (2);
    EXPECT_EQ (t.shown(), "LFOS | LFO 1 | NEGATIVE | -30 | -30 | free | FREERUN");
    // The knob's context key follows the selected section, so it has to change together with the
    // values.
    EXPECT_EQ (t.panel.getLevelKnob().getContextKey(), 2);

    // The sample and hold has no free-run: shown, it reads off whatever the flag says.
    t.panel.selectLfo (7);
    EXPECT_EQ (t.panel.getSelectedIndex(), 3);
    t.panel.setTriggerValues (3, 777, 40.0, 3000, false, true);
    EXPECT_EQ (t.shown(), "ENVELOPES | ENVELOPE 1 | ABSOLUTE BI-POLAR | 40 | 40 | triggered | NORMAL 1");
    EXPECT_EQ (t.panel.display.getSourceCaption(), "ENVELOPE 1");
    EXPECT_EQ (t.panel.display.getSourceCurve(), TriggerSourceCurve::envelope);
    EXPECT_EQ (t.panel.display.getPolarity(), triggerAbsoluteBipolar);

    // Setters and refreshes refill the dropdowns but report nothing.
    t.panel.setTriggerSource (2539);
    t.panel.setTriggerLevel (250.0);
    t.panel.setTriggerTypeRaw (0);
    t.panel.setFreerun (true);
    t.panel.setTriggerVoxRaw (4095);
    t.panel.setTriggerModeRaw (4095);
    t.panel.refreshControls();
    EXPECT_EQ (t.shown(), "RANDOM / S&H | GLOBAL RANDOM | NEGATIVE | 100 | 100 | free | FREERUN");
    EXPECT_EQ (t.takeReports(), "");
}

TEST (LfoTriggerPanel, RawTriggerTypesSelectTheirPolarity)
{
    // The cases sit on both sides of the band edges: 400 is still NEGATIVE and 401 already
    // BI-POLAR, and so on up to 3650 and 3651.
    const std::pair<int, const char*> cases[] {
        { 400, "NEGATIVE" },           { 401, "BI-POLAR" },          { 1200, "BI-POLAR" },
        { 1201, "POSITIVE" },          { 2050, "POSITIVE" },         { 2051, "ABSOLUTE NEGATIVE" },
        { 2850, "ABSOLUTE NEGATIVE" }, { 2851, "ABSOLUTE BI-POLAR" }, { 3650, "ABSOLUTE BI-POLAR" },
        { 3651, "ABSOLUTE POSITIVE" },
    };

    RecordedTriggerPanel t;

    for (const auto& [raw, text] : cases)
    {
        // The value sent out may differ from the one received, so ids are compared and not raws.
        // Raw 1201 shows POSITIVE, which goes out as 1600, and both belong to the same id.
        t.panel.setTriggerTypeRaw (raw);
        EXPECT_EQ (t.panel.polarityCombo.getText(), text) << raw;
        // What is shown goes back out as the A6's value of that type.
        EXPECT_EQ (LfoTriggerPanel::polarityIdForRaw (t.panel.polarityRawValue()), LfoTriggerPanel::polarityIdForRaw (raw)) << raw;
    }

    EXPECT_EQ (t.takeReports(), "");
}

TEST (LfoTriggerPanel, UserChoicesReportRawValuesAndAreKeptPerSection)
{
    RecordedTriggerPanel t;

    // The panel starts on POSITIVE, so another item is chosen first to make choosing POSITIVE a
    // real change that reports.
    chooseItem (t.panel.polarityCombo, "ABSOLUTE BI-POLAR");
    chooseItem (t.panel.polarityCombo, "POSITIVE");
    // Choosing a category also selects its first type and reports it: LFOS gives 569 for LFO 1,
    // then LFO 3 gives 673.
    chooseItem (t.panel.categoryCombo, "LFOS");
    EXPECT_EQ (itemsOf (t.panel.typeCombo).joinIntoString (" "), "LFO 1=1 LFO 2=2 LFO 3=3");
    EXPECT_EQ (t.panel.typeCombo.getText(), "LFO 1");
    chooseItem (t.panel.typeCombo, "LFO 3");
    EXPECT_EQ (t.takeReports(), "type 3200, type 1600, source 569, source 673");

    // The level knob moves the slider, the value box and the picture, and reports.
    t.panel.getLevelKnob().setValue (-42.0, juce::sendNotificationSync);
    EXPECT_DOUBLE_EQ (t.panel.getLevelSlider().getValue(), -42.0);
    EXPECT_EQ (t.panel.levelGroup.valueBox.getText(), "-42");
    EXPECT_DOUBLE_EQ (t.panel.display.getLevel(), -42.0);
    t.panel.freerunButton.triggerClick();
    // The click arrives as a message, while the knob's report is already in the list; hence the
    // order "level, freerun" in the next check.
    orvane::test::pumpFor (20);
    EXPECT_EQ (t.takeReports(), "level -42, freerun on");

    // Another section shows its own settings; coming back shows the edits.
    t.panel.selectLfo (1);
    EXPECT_EQ (t.shown(), "KEYBOARD / VOICE | OFFSET ONLY | POSITIVE | 100 | 100 | triggered | NORMAL 1");
    t.panel.selectLfo (0);
    // The button switched free-run on but left the mode dropdown on NORMAL 1; the two are stored
    // separately for the section.
    EXPECT_EQ (t.shown(), "LFOS | LFO 3 | POSITIVE | -42 | -42 | free | NORMAL 1");
    EXPECT_EQ (t.takeReports(), "");
}

TEST (LfoTriggerPanel, FreerunLedFollowsTheSwitch)
{
    RecordedTriggerPanel t;
    juce::Image lit (juce::Image::RGB, 4, 4, true), unlit (juce::Image::RGB, 4, 4, true);
    t.panel.setLedBaseImages (lit, unlit);
    EXPECT_EQ (t.panel.freerunLed.getImage(), unlit);

    t.panel.freerunButton.triggerClick();
    orvane::test::pumpFor (20);
    EXPECT_EQ (t.panel.freerunLed.getImage(), lit);
    EXPECT_TRUE (t.panel.isFreerun());

    // Unlike the click, the setter updates the LED at once, so no pumping is needed before the
    // check.
    t.panel.setFreerun (false);
    EXPECT_EQ (t.panel.freerunLed.getImage(), unlit);
}

// The retrigger lists use their own numbering of raw values: here 1418 is GLOBAL RANDOM, while the
// LFO variant reads the same number as VOICE RANDOM. A value must therefore be decoded by the
// variant it belongs to.
TEST (LfoTriggerPanel, RetriggerVariantHasShorterListsAndKeepsGlobalRandomAt1418)
{
    RecordedTriggerPanel t;
    t.panel.setRetriggerMode();
    t.panel.setSize (922, 124);

    EXPECT_EQ (t.panel.freerunCaption.getText(), "RE-TRIG");
    EXPECT_TRUE (t.panel.voxCombo.isVisible());
    EXPECT_TRUE (t.panel.modeCombo.isVisible());
    EXPECT_FALSE (t.panel.getLevelSlider().isVisible());
    EXPECT_EQ (itemsOf (t.panel.categoryCombo).joinIntoString (" "),
               "KEYBOARD / VOICE=1 PERFORMANCE CONTROLS=2 RANDOM / S&H=5 PROGRAM / KEY STATE=9 CLOCK / TRANSPORT=10 "
               "EXTERNAL / MIDI CC=11");
    EXPECT_EQ (itemsOf (t.panel.typeCombo).joinIntoString (" "), "OFFSET ONLY=1 KEY AFTERTOUCH=5 MIDI AFTERTOUCH=6");

    chooseItem (t.panel.categoryCombo, "RANDOM / S&H");
    EXPECT_EQ (itemsOf (t.panel.typeCombo).joinIntoString (" "), "GLOBAL RANDOM=3");
    EXPECT_EQ (t.takeReports(), "source 1418");

    // Moving to source 0 first makes sure that the texts come from decoding 1418 and are not left
    // over from the choice made above.
    t.panel.setTriggerSource (0);
    t.panel.setTriggerSource (1418);
    EXPECT_EQ (t.panel.categoryCombo.getText() + " / " + t.panel.typeCombo.getText(), "RANDOM / S&H / GLOBAL RANDOM");
    EXPECT_EQ (t.panel.triggerSourceRawValue(), 1418);

    // FIRST comes last so that the dropdown stands on NEWEST and choosing FIRST is a change.
    for (const auto& [item, raw] : { std::pair<const char*, int> { "OLDEST", 2048 }, { "NEWEST", 4095 }, { "FIRST", 0 } })
    {
        chooseItem (t.panel.voxCombo, item);
        EXPECT_EQ (t.takeReports(), "vox " + juce::String (raw));
        // Goes through 0 so that the next call has to move the dropdown for the non-zero values.
        // Should either setter report, the next check of the reports would contain the extra
        // entry.
        t.panel.setTriggerVoxRaw (0);
        t.panel.setTriggerVoxRaw (raw);
        EXPECT_EQ (t.panel.voxCombo.getText(), item);
    }

    chooseItem (t.panel.modeCombo, "ADVANCE");
    chooseItem (t.panel.modeCombo, "NORMAL");
    EXPECT_EQ (t.takeReports(), "trigger mode 4095, trigger mode 0");
    t.panel.setTriggerModeRaw (4095);
    EXPECT_EQ (t.panel.triggerModeRawValue(), 4095);
    EXPECT_EQ (t.takeReports(), "");

    // Outside the arpeggiator 1418 is VOICE RANDOM and GLOBAL RANDOM is 2539.
    RecordedTriggerPanel lfo;
    lfo.panel.setTriggerSource (1418);
    EXPECT_EQ (lfo.panel.typeCombo.getText(), "VOICE RANDOM");
    chooseItem (lfo.panel.typeCombo, "GLOBAL RANDOM");
    EXPECT_EQ (lfo.takeReports(), "source 2539");
}

// In this variant the button and its LED give way to the mode dropdown. A choice is reported by
// item id and stored in the selected section, so after two choices the settings of section 0 hold
// the last one, id 7.
TEST (LfoTriggerPanel, EnvelopeVariantReportsTheTriggerModeInsteadOfFreerun)
{
    RecordedTriggerPanel t;
    t.panel.setEnvelopeMode();

    EXPECT_FALSE (t.panel.freerunButton.isVisible());
    EXPECT_FALSE (t.panel.freerunLed.isVisible());
    EXPECT_TRUE (t.panel.freerunModeCombo.isVisible());
    EXPECT_EQ (t.panel.freerunCaption.getText(), "FREERUN");

    chooseItem (t.panel.freerunModeCombo, "FREERUN");
    chooseItem (t.panel.freerunModeCombo, "MOD TRIG GATE");
    EXPECT_EQ (t.takeReports(), "mode id 3, mode id 7");
    EXPECT_EQ (t.panel.getSettings (0).freerunModeId, 7);
}

TEST (LfoTriggerPanel, LayoutsPlaceTheControlsOfEachVariant)
{
    RecordedTriggerPanel lfo;
    lfo.panel.resized();
    // The picture ends at the panel's right edge in all three variants: 542 + 380 = 922 here, 588
    // + 290 = 878 for the envelope and 574 + 348 = 922 for the arpeggiator.
    EXPECT_EQ (lfo.panel.display.getBounds(), juce::Rectangle<int> (542, 4, 380, 108));
    EXPECT_EQ (lfo.panel.categoryCombo.getBounds(), juce::Rectangle<int> (0, 24, 186, 30));
    EXPECT_EQ (lfo.panel.getLevelKnob().getBounds(), juce::Rectangle<int> (205, 12, 38, 38));
    EXPECT_EQ (lfo.panel.levelGroup.valueBox.getBounds(), juce::Rectangle<int> (454, 18, 72, 26));
    EXPECT_EQ (lfo.panel.getLevelSlider().getBounds(), juce::Rectangle<int> (246, 12, 202, 38));
    EXPECT_EQ (lfo.panel.polarityCombo.getBounds(), juce::Rectangle<int> (202, 82, 190, 30));
    EXPECT_EQ (lfo.panel.freerunButton.getBounds(), juce::Rectangle<int> (471, 67, 24, 24));

    RecordedTriggerPanel envelope;
    // The variant is set before the new size, so the resize already places the envelope's
    // controls.
    envelope.panel.setEnvelopeMode();
    envelope.panel.setSize (878, 124);
    EXPECT_EQ (envelope.panel.display.getBounds(), juce::Rectangle<int> (588, 4, 290, 112));
    EXPECT_EQ (envelope.panel.freerunModeCombo.getBounds(), juce::Rectangle<int> (404, 82, 168, 30));

    RecordedTriggerPanel arp;
    arp.panel.setRetriggerMode();
    arp.panel.setSize (922, 124);
    EXPECT_EQ (arp.panel.display.getBounds(), juce::Rectangle<int> (574, 4, 348, 112));
    // Without the level slider the value box moves left, from x 454 in the LFO variant to 250,
    // which frees the space for the two extra dropdowns at x 424.
    EXPECT_EQ (arp.panel.levelGroup.valueBox.getBounds(), juce::Rectangle<int> (250, 18, 52, 26));
    EXPECT_EQ (arp.panel.modeCombo.getBounds(), juce::Rectangle<int> (424, 24, 142, 30));
    EXPECT_EQ (arp.panel.voxCombo.getBounds(), juce::Rectangle<int> (424, 82, 142, 30));
}
