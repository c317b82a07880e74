// The MODS overlay on its own: sections and their buttons, snapping of level and offset to the
// A6's scales, what it reports and what it keeps quiet about, and its route store.
#include <gtest/gtest.h>

#include "device/ValueMapping.h"
#include "overlays/ModOverlayPanel.h"

namespace
{
// One call of onRouteChanged. The field text says which control caused it; the remaining members
// carry the whole route as it stood then.
struct Report
{
    juce::String destination, field;
    int category, source, type;
    double level, offset;
};

// Holds a sized panel and logs both of its callbacks. The lambdas capture this and write into the
// members, so an object must stay where it was built and must not be copied or moved.
struct RecordingPanel
{
    RecordingPanel()
    {
        panel.setBounds (0, 0, 922, 306);
        panel.onRouteChanged = [this] (const juce::String& d, const juce::String& f, int c, int s, int t, double l, double o)
        {
            reports.push_back ({ d, f, c, s, t, l, o });
        };
        // A switch is logged as text, destination and state together, for example "LFO 2 MOD off".
        panel.onEnableChanged = [this] (const juce::String& d, bool on) { enables.add (d + (on ? " on" : " off")); };
    }

    ModOverlayPanel panel;
    std::vector<Report> reports;
    juce::StringArray enables;
};

// Expects a name from the destination table: for an unknown one destinationIndex gives -1, which
// the cast turns into a huge index.
juce::Rectangle<int> boundsOf (const ModOverlayPanel& panel, const char* destination)
{
    return panel.destinationButtons[static_cast<size_t> (ModOverlayPanel::destinationIndex (destination))].getBounds();
}

juce::StringArray itemsOf (const juce::ComboBox& box)
{
    juce::StringArray items;
    for (int i = 0; i < box.getNumItems(); ++i)
        items.add (box.getItemText (i));
    return items;
}
} // namespace

TEST (ModOverlayPanel, SectionsLayTheirButtonsOutInOneOrTwoRows)
{
    struct Case
    {
        int section;
        const char* title;
        const char* destination;
        juce::Rectangle<int> bounds;
        int enableCaptionY;
    };

    // 922 wide: the content is 890; five buttons to a row are 173 wide, four 218, three 292.
    const Case cases[] {
        { 0, "OSCILLATOR MODS", "OSC1 MOD1", { 16, 50, 173, 30 }, 116 },
        { 0, "OSCILLATOR MODS", "OSC1 OSC2FM", { 16 + 4 * 179, 50, 173, 30 }, 116 },
        { 0, "OSCILLATOR MODS", "OSC2 MOD1", { 16, 86, 218, 30 }, 116 },
        { 0, "OSCILLATOR MODS", "OSC2 PWM", { 16 + 3 * 224, 86, 218, 30 }, 116 },
        { 2, "PRE FILTER MIX MODS", "SUB OSC 1 LEVEL MOD", { 16, 86, 292, 30 }, 116 },
        { 2, "PRE FILTER MIX MODS", "RING MOD LEVEL MOD", { 16 + 2 * 298, 50, 292, 30 }, 116 },
        { 6, "ENV 2 MODS", "ENV 2 MOD 3", { 16 + 2 * 298, 50, 292, 30 }, 80 },
        { 9, "PERFORMANCE MODS", "SEQUENCER MOD", { 16 + 3 * 224, 50, 218, 30 }, 80 },
        { 12, "MODS", "OSC2 PWM", { 16 + 3 * 224, 86, 218, 30 }, 116 },
    };

    // A single panel goes through all the cases, so showSection also has to move buttons that an
    // earlier section placed elsewhere.
    RecordingPanel r;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.destination);
        r.panel.showSection (c.section);
        EXPECT_EQ (r.panel.titleLabel.getText(), c.title);
        EXPECT_EQ (boundsOf (r.panel, c.destination), c.bounds);
        EXPECT_TRUE (r.panel.destinationButtons[static_cast<size_t> (ModOverlayPanel::destinationIndex (c.destination))].isVisible());
        EXPECT_EQ (r.panel.enableCaption.getY(), c.enableCaptionY);
    }

    // Only the section's buttons show; its first is current unless the current one is in it.
    r.panel.showSection (9);
    EXPECT_EQ (r.panel.visibleDestinationCount(), 4);
    EXPECT_FALSE (r.panel.destinationButtons[0].isVisible());
    EXPECT_EQ (r.panel.currentDestination(), "CLOCK MOD");
    EXPECT_EQ (itemsOf (r.panel.typeSelector), juce::StringArray ({ "CLOCK" }));
    // Choosing a destination and then showing the same section again must not jump back to its
    // first button.
    r.panel.selectDestination ("ARP MOD");
    r.panel.showSection (9);
    EXPECT_EQ (r.panel.currentDestination(), "ARP MOD");
    EXPECT_TRUE (r.panel.destinationButtons[static_cast<size_t> (ModOverlayPanel::destinationIndex ("ARP MOD"))].getToggleState());
    r.panel.selectDestination ("OSC1 MOD1");
    EXPECT_EQ (r.panel.currentDestination(), "ARP MOD") << "a destination of another section is ignored";
    // Neither changing the section nor choosing a destination counts as an edit of a route.
    EXPECT_TRUE (r.reports.empty());
}

TEST (ModOverlayPanel, TypeListsFollowTheDestinationTable)
{
    struct Case
    {
        const char* destination;
        int count;
        const char* first;
    };

    const Case cases[] {
        { "OSC1 MOD2", 9, "OSC1 Frequency" }, { "OSC1 OSC2FM", 3, "OSC2 to OSC1 Linear FM Amount" },
        { "OSC2 MOD3", 5, "OSC2 Frequency" }, { "LFO 2 MOD", 6, "FREQUENCY" }, { "S&H MOD", 1, "RATE" },
        { "RING MOD LEVEL MOD", 1, "RING MOD LEVEL" }, { "FILTER 2 MOD 1", 2, "FILTER 2 FREQUENCY" },
        { "ENV 3 MOD 2", 8, "ENV 3 DELAY TIME" }, { "DIGITAL EFFECTS MOD", 4, "DFX SEND LEFT" },
        { "FILTER 1 MIX LEVEL MOD", 1, "FILTER 1 MIX LEVEL" }, { "SOMETHING ELSE", 0, "" },
    };

    for (const auto& c : cases)
    {
        const auto types = modOverlayTypeList (c.destination);
        EXPECT_EQ (types.size(), c.count) << c.destination;
        // For an unknown destination the list is empty. Reading index 0 is still fine, because
        // juce::StringArray returns an empty string for an index out of range.
        EXPECT_EQ (types[0], c.first) << c.destination;
    }

    // The index is the position in the shared destination table, which also orders
    // destinationButtons and routeStates. Inserting a destination before this one would change the
    // number.
    EXPECT_EQ (ModOverlayPanel::destinationIndex ("SEQUENCER MOD"), 46);
    EXPECT_EQ (ModOverlayPanel::destinationIndex ("sequencer mod"), -1) << "names compare with their case";
    EXPECT_EQ (ModOverlayPanel::destinationIndex ("NOISE/EXT LEVEL MOD"), -1) << "no aliases";
}

TEST (ModOverlayPanel, LevelAndOffsetSnapToTheA6sScales)
{
    struct Case
    {
        bool level;
        double typed;
        double expected;
    };

    // The expected value goes from display to device value and back, using the shared mapping
    // functions. Those rows check that the panel agrees with the mapping; the rows expecting 0.0
    // state the result outright, such as 3.7 and 5.0 for the level.
    const auto snappedLevel = [] (double v) { return modLevelToDisplay (modLevelFromDisplay (v)); };
    const auto snappedOffset = [] (double v) { return bipolarPercentToDisplay (bipolarPercentFromDisplay (v)); };

    const Case cases[] {
        { true, 3.7, 0.0 }, { true, -5.0, 0.0 }, { true, 5.0, 0.0 },
        { true, 37.3, snappedLevel (37.3) }, { true, -100.0, snappedLevel (-100.0) },
        { false, -4.99, 0.0 }, { false, 61.2, snappedOffset (61.2) }, { false, 100.0, snappedOffset (100.0) },
    };

    RecordingPanel r;
    // The first destination of this section becomes current, which is why the reports below name
    // "FILTER 1 MOD 1".
    r.panel.showSection (3);

    for (const auto& c : cases)
    {
        SCOPED_TRACE ((c.level ? "level " : "offset ") + juce::String (c.typed));
        r.reports.clear();
        auto& knob = c.level ? r.panel.levelKnob : r.panel.offsetKnob;
        auto& slider = c.level ? r.panel.levelSlider : r.panel.offsetSlider;
        auto& label = c.level ? r.panel.levelValueLabel : r.panel.offsetValueLabel;

        // The synchronous notification runs the knob's handler before the call returns, so the
        // results can be checked straight away.
        knob.setValue (c.typed, juce::sendNotificationSync);

        EXPECT_NEAR (knob.getValue(), c.expected, 0.001);
        EXPECT_NEAR (slider.getValue(), c.expected, 0.001);
        EXPECT_EQ (label.getText(), juce::String (c.expected, 2));
        // Snapping changes the knob and moves the slider and label too, yet just one report may
        // come out. A second one would mean that an inner update sent its own notification.
        ASSERT_EQ (r.reports.size(), 1u);
        EXPECT_EQ (r.reports[0].field, c.level ? "level" : "offset");
        EXPECT_NEAR (c.level ? r.reports[0].level : r.reports[0].offset, c.expected, 0.001);
        EXPECT_EQ (r.reports[0].destination, "FILTER 1 MOD 1");
    }

    // The value slider drives the knob, whose snapping runs, also when the knob already holds
    // the snapped value.
    r.reports.clear();
    // The knob comes from the last level case, near -100, and drops to 0 here. The next value,
    // 2.0, then meets a knob already at 0; the slider must still return to 0, and this step too
    // must report, which makes two.
    r.panel.levelSlider.setValue (4.0, juce::sendNotificationSync);
    EXPECT_EQ (r.panel.levelKnob.getValue(), 0.0);
    r.panel.levelSlider.setValue (2.0, juce::sendNotificationSync);
    EXPECT_EQ (r.panel.levelSlider.getValue(), 0.0) << "a slider value the A6 cannot take springs back";
    EXPECT_EQ (r.reports.size(), 2u);
}

TEST (ModOverlayPanel, ReportsComeFromTheUserOnly)
{
    RecordingPanel r;
    r.panel.showSection (1);
    r.panel.selectDestination ("LFO 2 MOD");

    // Values from the A6 are stored and shown, never reported; out-of-range ones are limited.
    r.panel.setRouteValues ("LFO 2 MOD", true, 0, 3, 4, 150.0, -37.5);
    // This destination is not the one on display, and the next name does not exist. Neither call
    // may disturb what is shown or cause a report.
    r.panel.setRouteValues ("OSC1 MOD1", true, 3, 2, 2, 10.0, 10.0);
    r.panel.setRouteValues ("NO SUCH MOD", true, 3, 2, 2, 10.0, 10.0);
    r.panel.showRouteValues();
    EXPECT_TRUE (r.reports.empty());
    EXPECT_TRUE (r.enables.isEmpty());

    const auto& stored = r.panel.routeStates()[static_cast<size_t> (ModOverlayPanel::destinationIndex ("LFO 2 MOD"))];
    // Category 0 was passed in and is stored as 1, and level 150 as 100. The limits apply on
    // storing, not just in the display.
    EXPECT_EQ (stored.category, 1);
    EXPECT_EQ (stored.level, 100.0);
    EXPECT_EQ (r.panel.categorySelector.getSelectedId(), 1);
    // Combo box ids start at 1, because JUCE uses 0 for "nothing selected". The route numbers are
    // these ids and not list positions.
    EXPECT_EQ (r.panel.sourceSelector.getSelectedId(), 3);
    EXPECT_EQ (r.panel.typeSelector.getText(), "PHASE");
    EXPECT_EQ (r.panel.offsetValueLabel.getText(), "-37.50");
    EXPECT_EQ (r.panel.categorySelector.findColour (juce::ComboBox::backgroundColourId), juce::Colour (0xffc9d900)) << "enabled";

    // Another category picks its first source and reports once.
    r.panel.categorySelector.setSelectedId (4, juce::sendNotificationSync);
    // The category and the source both change, but a single report covers them. Its field is
    // "source", and the type stays at 4.
    ASSERT_EQ (r.reports.size(), 1u);
    EXPECT_EQ (r.reports[0].field, "source");
    EXPECT_EQ (r.reports[0].category, 4);
    EXPECT_EQ (r.reports[0].source, 1);
    EXPECT_EQ (r.reports[0].type, 4);
    EXPECT_EQ (r.panel.sourceSelector.getText(), "ENVELOPE 1");

    r.panel.typeSelector.setSelectedId (2, juce::sendNotificationSync);
    // The type selector reports under the field name "destination", not "type".
    EXPECT_EQ (r.reports.back().field, "destination");

    // The switch reports the new state and greys the selectors.
    r.panel.enableSwitch.onClick();
    // The route was stored as enabled above, so the first click turns it off. The switch uses its
    // own callback and leaves the route reports alone.
    EXPECT_EQ (r.enables, juce::StringArray ({ "LFO 2 MOD off" }));
    EXPECT_EQ (r.panel.categorySelector.findColour (juce::ComboBox::backgroundColourId), juce::Colour (0xff5f625d));

    // What was edited is kept when another destination is shown and back.
    r.panel.selectDestination ("LFO 1 MOD");
    r.panel.selectDestination ("LFO 2 MOD");
    EXPECT_EQ (r.panel.categorySelector.getSelectedId(), 4);
    EXPECT_EQ (r.panel.typeSelector.getSelectedId(), 2);
    // The switched-off state is part of the stored route as well and survives the change of
    // destination.
    EXPECT_FALSE (r.panel.routeStates()[static_cast<size_t> (ModOverlayPanel::destinationIndex ("LFO 2 MOD"))].enabled);
}

TEST (ModOverlayPanel, TheLedLightsInTheLedColour)
{
    RecordingPanel r;
    // The images look the same, but comparison goes by the pixel data they share, so each one can
    // be recognised.
    juce::Image lit (juce::Image::RGB, 2, 2, true), unlit (juce::Image::RGB, 2, 2, true), red (juce::Image::RGB, 2, 2, true);
    r.panel.setLedImages (lit, unlit);
    r.panel.setColouredLedImages (red, {}, {});
    // A route that has not been set yet is off, so the unlit image shows as soon as it is
    // supplied.
    EXPECT_TRUE (r.panel.enableLed.getImage() == unlit);

    r.panel.setRouteValues ("OSC1 MOD1", true, 1, 1, 1, 0.0, 0.0);
    EXPECT_TRUE (r.panel.enableLed.getImage() == lit) << "green by default";

    // The colour name is accepted with blanks around it.
    r.panel.setLedColour (" red ");
    EXPECT_TRUE (r.panel.enableLed.getImage() == red);

    // The LED's own colour from the layout wins over the panel's.
    r.panel.enableLed.getProperties().set ("layoutEditorLedColor", "green");
    // Writing a component property notifies nobody, so the LED has to be refreshed by hand.
    r.panel.refreshEnableLed();
    EXPECT_TRUE (r.panel.enableLed.getImage() == lit);
    // Without this the property's "green" would still win, and the last check would pass without
    // testing the orange case.
    r.panel.enableLed.getProperties().remove ("layoutEditorLedColor");

    r.panel.setLedColour ("orange");
    EXPECT_TRUE (r.panel.enableLed.getImage() == lit) << "no orange image: the plain lit one";
}
