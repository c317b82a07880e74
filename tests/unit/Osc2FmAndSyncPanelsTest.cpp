// The OSC 2 sync panel and the OSC 2 TO OSC 1 FM panel headless: what a click or a turn
// reports, how ASSIGN links the amounts, what the editor's values show, and where the
// children sit at the page's band sizes.
#include <gtest/gtest.h>

#include "editor/ComponentPropertyKeys.h"
#include "panels/ModsPanel.h"
#include "panels/Osc2ToOsc1FmPanel.h"

#include <vector>

namespace
{
// juce::Image compares by shared pixel data and not by colour, so an LED check passes only for the
// very image that was handed in. Two calls with the same colour give unequal images.
juce::Image solidImage (juce::Colour colour)
{
    juce::Image image (juce::Image::ARGB, 2, 2, true);
    image.clear (image.getBounds(), colour);
    return image;
}

// Holds one image per LED state, so that a test can hand them to a panel and compare against the
// same objects later.
struct LedImages
{
    juce::Image on = solidImage (juce::Colours::green), off = solidImage (juce::Colours::black);
    juce::Image red = solidImage (juce::Colours::red), orange = solidImage (juce::Colours::orange),
                white = solidImage (juce::Colours::white);
};

// A property that was never set reads as false, so a box that is still untouched counts as
// inactive.
bool paletteActive (const juce::Label& box)
{
    return static_cast<bool> (box.getProperties()[PropertyKeys::a6ValueBoxPaletteActive]);
}

// %g drops trailing zeros, so 40.0 reads as 40 in the expected texts.
juce::String number (double value)
{
    return juce::String::formatted ("%g", value);
}
} // namespace

//==============================================================================================
TEST (ModsPanel, ClicksReportTheRequestedModeAndLightOneLed)
{
    ModsPanel panel;
    LedImages images;
    // The images must be in place before lit() is used, because it recognises a lit LED by the on
    // image.
    panel.setLedBaseImages (images.on, images.off);
    std::vector<int> reports;
    panel.onSyncModeChanged = [&reports] (int mode) { reports.push_back (mode); };

    // Gives one character per LED, so a single comparison shows which is lit and that the other is
    // not.
    const auto lit = [&] { return juce::String (panel.syncLeds[0].getImage() == images.on ? "H" : "-")
                                  + (panel.syncLeds[1].getImage() == images.on ? "S" : "-"); };

    EXPECT_EQ (lit(), "--");
    // onClick is called directly, which runs the handler at once and needs no message loop.
    panel.syncButtons[0].onClick();
    EXPECT_EQ (lit(), "H-");
    panel.syncButtons[0].onClick();
    EXPECT_EQ (lit(), "--") << "the lit mode clicked again switches sync off";
    panel.syncButtons[0].onClick();
    panel.syncButtons[1].onClick();
    EXPECT_EQ (lit(), "-S");
    // The reports hold the requested mode, with -1 for off: the second click on HARD gives -1, and
    // going from 0 to 1 needs no off in between.
    EXPECT_EQ (reports, (std::vector<int> { 0, -1, 0, 1 }));

    // The editor's pushes clamp and report nothing.
    reports.clear();
    // Modes are limited to -1 to 1, so 5 shows as soft and -7 as off.
    panel.setSyncMode (5);
    EXPECT_EQ (lit(), "-S");
    panel.setSyncMode (-7);
    EXPECT_EQ (lit(), "--");
    EXPECT_TRUE (reports.empty());
}

TEST (ModsPanel, LedColourAndLayout)
{
    ModsPanel panel;
    LedImages images;
    panel.setLedBaseImages (images.on, images.off);
    // The arguments are red, orange and white; the empty third one prepares the fallback checked
    // below.
    panel.setLedOnImages (images.red, images.orange, {});
    // An LED shows its colour only while lit, so one mode has to be on before the colours can be
    // compared.
    panel.setSyncMode (0);

    panel.setLedColour ("orange");
    EXPECT_TRUE (panel.syncLeds[0].getImage() == images.orange);
    EXPECT_TRUE (panel.syncLeds[1].getImage() == images.off);
    panel.setLedColour ("white");
    EXPECT_TRUE (panel.syncLeds[0].getImage() == images.on) << "no white image: the green one";

    // The page's SYNC band is 151 wide.
    panel.setSize (151, 84);
    EXPECT_EQ (panel.syncButtons[0].getBounds(), juce::Rectangle<int> (21, 8, 24, 24));
    EXPECT_EQ (panel.syncButtons[1].getBounds(), juce::Rectangle<int> (105, 8, 24, 24));
    EXPECT_EQ (panel.syncLeds[0].getBounds(), juce::Rectangle<int> (42, 29, 18, 18));
    EXPECT_EQ (panel.syncLeds[1].getBounds(), juce::Rectangle<int> (126, 29, 18, 18));
    EXPECT_EQ (panel.syncLabels[1].getBounds(), juce::Rectangle<int> (97, 45, 40, 18));
    EXPECT_EQ (panel.syncButtons[1].getName(), "SOFT Sync Button");
}

//==============================================================================================
TEST (Osc2ToOsc1FmPanel, AssignValuesAndTheButtonsWalk)
{
    struct Case { int raw, mask; };
    // In the mask bit 0 is linear, bit 1 exponential and bit 2 PWM, and a raw takes the mask of
    // the nearest assign value. Between 513 and 1025 the middle is 769, which stays on the lower
    // one, so 770 is the first raw with mask 2. Raws beyond the ends keep the first or last mask.
    const Case masks[] { { 0, 0 }, { 513, 1 }, { 769, 1 }, { 770, 2 }, { 2050, 3 }, { 3583, 7 }, { 3584, 7 }, { 4095, 7 }, { -40, 0 } };

    for (const auto& c : masks)
        EXPECT_EQ (Osc2ToOsc1FmPanel::assignMaskFor (c.raw), c.mask) << c.raw;

    Osc2ToOsc1FmPanel panel;
    LedImages images;
    panel.setLedBaseImages (images.on, images.off);
    std::vector<int> reports;
    panel.onAssignChanged = [&reports] (int raw) { reports.push_back (raw); };
    // One digit per amount group in the order linear, exponential, PWM, so 110 stands for mask 3.
    const auto assignLeds = [&]
    {
        juce::String text;

        for (auto& group : panel.amountGroups)
            text << (group.assignLed.getImage() == images.on ? "1" : "0");

        return text;
    };

    juce::StringArray leds;

    // Seven clicks pass through every combination of the three routes and the eighth returns to
    // none.
    for (int click = 0; click < 8; ++click)
    {
        panel.assignButton.onClick();
        leds.add (assignLeds());
    }

    EXPECT_EQ (reports, (std::vector<int> { 513, 1025, 1536, 2050, 2561, 3073, 3584, 0 }));
    EXPECT_EQ (leds, juce::StringArray ({ "100", "010", "001", "110", "101", "011", "111", "000" }));

    // 4095 is none of the values the button reports, yet it must show as all three and lead on to
    // 0.
    panel.setValues (0, 0, 0, 4095);
    EXPECT_EQ (assignLeds(), "111");
    EXPECT_EQ (Osc2ToOsc1FmPanel::nextAssignRaw (4095), 0) << "all three wraps to none";
}

TEST (Osc2ToOsc1FmPanel, LinkedAmountsMoveAndReportTogether)
{
    // One control moved to 40 on a fresh panel, with the reports and the box texts that must
    // follow.
    struct Case
    {
        const char* what;
        int assign;
        int moved;           // route moved: 0 linear, 1 exponential, 2 PWM
        bool bySlider;
        const char* reports; // in order
        const char* shown;   // the three value boxes afterwards
    };

    // Linking needs the moved route to be in the mask together with at least one other. 2050 links
    // linear and exponential, so moving EXP reports both, while PWM moves alone. Reports come in
    // the order linear, exponential, PWM, whichever control was turned.
    const Case cases[] {
        { "nothing assigned: LIN FM alone", 0, 0, false, "L40", "40 0 0" },
        { "linear and exponential: the EXP slider moves both", 2050, 1, true, "L40 E40", "40 40 0" },
        { "linear and exponential: PWM is outside the mask", 2050, 2, false, "P40", "0 0 40" },
        { "PWM only: a single route is not linked", 1536, 2, false, "P40", "0 0 40" },
        { "all three", 3584, 2, true, "L40 E40 P40", "40 40 40" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Osc2ToOsc1FmPanel panel;
        // The assign value has to be set before the move, because it decides which routes follow.
        panel.setValues (0, 0, 0, c.assign);
        juce::StringArray reports;
        panel.onLinearFmChanged = [&reports] (double v) { reports.add ("L" + number (v)); };
        panel.onExpFmChanged = [&reports] (double v) { reports.add ("E" + number (v)); };
        panel.onPwmChanged = [&reports] (double v) { reports.add ("P" + number (v)); };

        // The cast in the next statement gives knob and slider a common type. The synchronous
        // notification runs the callbacks before setValue returns, so the reports can be read
        // straight away.
        auto& group = panel.amountGroups[static_cast<size_t> (c.moved)];
        (c.bySlider ? static_cast<juce::Slider&> (group.slider) : group.knob).setValue (40.0, juce::sendNotificationSync);

        EXPECT_EQ (reports.joinIntoString (" "), c.reports);
        EXPECT_EQ (panel.amountGroups[0].valueBox.getText() + " " + panel.amountGroups[1].valueBox.getText() + " "
                       + panel.amountGroups[2].valueBox.getText(), c.shown);
        // Knob and slider of the moved route must agree, whichever of them was turned.
        EXPECT_EQ (group.knob.getValue(), 40.0);
        EXPECT_EQ (group.slider.getValue(), 40.0);
    }
}

TEST (Osc2ToOsc1FmPanel, PushedValuesClampAndReportNothing)
{
    Osc2ToOsc1FmPanel panel;
    int reports = 0;
    // One counter serves all three callbacks, since the test cares only that none of them runs.
    panel.onLinearFmChanged = panel.onExpFmChanged = panel.onPwmChanged = [&reports] (double) { ++reports; };
    panel.onAssignChanged = [&reports] (int) { ++reports; };

    for (auto& group : panel.amountGroups)
        EXPECT_FALSE (paletteActive (group.valueBox)) << "an amount of 0 starts inactive";

    // A box turns active above 0.5, so 0.5 itself stays inactive while 0.51 does not. Amounts are
    // limited to 0 to 100 and the assign raw to 0 to 4095, so 250 shows as 100 and 9000 is kept as
    // 4095.
    panel.setValues (0.5, 0.51, 250.0, 9000);

    EXPECT_EQ (panel.amountGroups[0].valueBox.getText(), "0.5");
    EXPECT_FALSE (paletteActive (panel.amountGroups[0].valueBox));
    EXPECT_EQ (panel.amountGroups[1].valueBox.getText(), "0.51");
    EXPECT_TRUE (paletteActive (panel.amountGroups[1].valueBox));
    EXPECT_EQ (panel.amountGroups[2].valueBox.getText(), "100");
    EXPECT_EQ (panel.amountGroups[2].knob.getValue(), 100.0);
    EXPECT_EQ (panel.getAssignRaw(), 4095);

    // The text drops trailing zeros but keeps two decimals where they are needed, as in 12.34.
    panel.setValues (-3, 12.34, 50, 2050);
    EXPECT_EQ (panel.amountGroups[0].valueBox.getText(), "0");
    EXPECT_EQ (panel.amountGroups[1].valueBox.getText(), "12.34");
    EXPECT_EQ (reports, 0);
}

TEST (Osc2ToOsc1FmPanel, ModButtonAndIndicator)
{
    Osc2ToOsc1FmPanel panel;
    LedImages images;
    panel.setLedBaseImages (images.on, images.off);
    panel.setLedOnImages (images.red, images.orange, images.white);
    int clicks = 0;
    panel.onModClicked = [&clicks] { ++clicks; };

    // The click is passed on and nothing else changes; the LED waits for setModIndicator.
    panel.modButton.onClick();
    EXPECT_EQ (clicks, 1);
    EXPECT_TRUE (panel.modLed.getImage() == images.off) << "only the editor lights the MOD LED";

    // The indicator goes on first, so setLedColour has to repaint an LED that is already lit.
    panel.setModIndicator (true);
    panel.setLedColour ("red");
    EXPECT_TRUE (panel.modLed.getImage() == images.red);
    panel.setModIndicator (false);
    EXPECT_TRUE (panel.modLed.getImage() == images.off);
}

TEST (Osc2ToOsc1FmPanel, LayoutAtThePageBand)
{
    Osc2ToOsc1FmPanel panel;
    panel.setSize (759, 84);

    // The first group is checked in full and the others by samples. The last value box lies 429
    // pixels right of the first, an odd distance that two equal whole-pixel steps cannot make, so
    // rounding in the layout shows up here.
    const std::pair<juce::Component*, juce::Rectangle<int>> expected[] {
        { &panel.modButton, { 12, 8, 24, 24 } },
        { &panel.modLed, { 33, 29, 18, 18 } },
        { &panel.modLabel, { 4, 45, 40, 18 } },
        { &panel.assignButton, { 717, 8, 24, 24 } },
        { &panel.assignLabel, { 695, 45, 68, 18 } },
        { &panel.amountGroups[0].knob, { 57, 4, 34, 34 } },
        { &panel.amountGroups[0].valueBox, { 208, 8, 54, 26 } },
        { &panel.amountGroups[0].slider, { 92, 4, 113, 34 } },
        { &panel.amountGroups[0].caption, { 116, 45, 70, 18 } },
        { &panel.amountGroups[0].assignLed, { 189, 47, 13, 13 } },
        { &panel.amountGroups[1].assignLed, { 403, 47, 13, 13 } },
        { &panel.amountGroups[2].valueBox, { 637, 8, 54, 26 } },
    };

    for (const auto& [component, bounds] : expected)
        EXPECT_EQ (component->getBounds(), bounds) << component->getName();

    // The placeholder must take no room as well as stay hidden.
    EXPECT_FALSE (panel.assignPlaceholder.isVisible());
    EXPECT_TRUE (panel.assignPlaceholder.getBounds().isEmpty());
}
