// The oscillator panels headless: what their setters show, what their controls report, the
// detents of the square width and level, and their layouts at the worked and the page sizes.
#include <gtest/gtest.h>

#include "editor/ComponentPropertyKeys.h"
#include "panels/Osc1TuningPanel.h"
#include "panels/Osc1WavesPanel.h"
#include "panels/OscEnvPitchPanel.h"
#include "panels/OscModulationPanel.h"

#include <vector>

namespace
{
using Rect = juce::Rectangle<int>;

// Builds a single left-alone press at 2, 2 without real mouse input. The component is passed as
// both event component and originator, because the panel tells its rows apart by the component in
// the event.
juce::MouseEvent pressOn (juce::Component& component)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { 2.0f, 2.0f }, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                             &component, &component, now, { 2.0f, 2.0f }, now, 1, false);
}

// Searches direct children only and returns the first match, so names must be unique within a
// panel for the layout checks to mean anything.
juce::Component* childNamed (juce::Component& parent, const juce::String& name)
{
    for (auto* child : parent.getChildren())
        if (child->getName() == name)
            return child;

    return nullptr;
}

// A child's name and the bounds expected for it, relative to the panel.
struct Placed
{
    const char* name;
    Rect bounds;
};

// Sizes the panel, which makes it lay out its children, and compares those listed; children left
// out are not checked. A missing child ends this function but not the calling test, so a second
// layout in the same test is still checked.
void expectLayout (juce::Component& panel, int width, int height, std::initializer_list<Placed> expected)
{
    panel.setSize (width, height);

    for (const auto& item : expected)
    {
        auto* child = childNamed (panel, item.name);
        ASSERT_NE (child, nullptr) << item.name;
        EXPECT_EQ (child->getBounds(), item.bounds) << item.name << " at " << width << "x" << height;
    }
}

/** A reported value as the C library's %g writes it. */
juce::String number (double value)
{
    return juce::String::formatted ("%g", value);
}

// Reads the flag that a panel leaves on its value box; a box without the property counts as
// inactive.
bool paletteActive (const juce::Label& box)
{
    return static_cast<bool> (box.getProperties()[PropertyKeys::a6ValueBoxPaletteActive]);
}

// Two images of one colour are still unequal, because juce::Image compares by shared pixel data.
// The tests must therefore compare with the object they passed in.
juce::Image solidImage (juce::Colour colour)
{
    juce::Image image (juce::Image::ARGB, 4, 4, true);
    image.clear (image.getBounds(), colour);
    return image;
}
} // namespace

//==============================================================================================
TEST (Osc1TuningPanel, SetTuningClampsAndShowsWithoutReporting)
{
    Osc1TuningPanel panel;
    std::vector<double> reports;
    // All three callbacks fill one list, so a single emptiness check covers them.
    panel.onSemitoneChanged = panel.onCentsChanged = panel.onFineChanged = [&reports] (double v) { reports.push_back (v); };

    // The first three arguments are the shown values, limited to 60 semitones and 100 cents either
    // way, and the last three are raws. The readout must use limited values too: 60 semitones less
    // 100 cents already make 59, where the unlimited inputs would come to more than 73.
    panel.setTuning (75, -130, 12, 5000, -3, 2048);

    // The three tuples must have the same type for the list to form. The bindings copy pointers,
    // so the checks still read the panel's own controls.
    for (auto [knob, slider, box, value] : { std::tuple { &panel.semitoneKnob, &panel.semitoneSlider, &panel.semitoneValueBox, 60.0 },
                                             std::tuple { &panel.centsKnob, &panel.centsSlider, &panel.centsValueBox, -100.0 },
                                             std::tuple { &panel.fineKnob, &panel.fineSlider, &panel.fineValueBox, 12.0 } })
    {
        EXPECT_EQ (knob->getValue(), value);
        EXPECT_EQ (slider->getValue(), value);
        EXPECT_EQ (box->getText(), juce::String (juce::roundToInt (value)));
    }

    EXPECT_TRUE (reports.empty());
    EXPECT_EQ (panel.a4EqualsValueBox.getText(), "13298.97 Hz") << "59.012 semitones above 440 Hz";

    // With all values at zero and the raws at 2048 the readout is exactly the reference pitch.
    panel.setTuning (0, 0, 0, 2048, 2048, 2048);
    EXPECT_EQ (panel.a4EqualsValueBox.getText(), "440.00 Hz");
}

TEST (Osc1TuningPanel, ADragReportsOnceMirrorsItsTwinAndRefreshesTheReadout)
{
    Osc1TuningPanel panel;
    // A known start at 440 Hz makes the change below attributable to the cents alone.
    panel.setTuning (0, 0, 0, 2048, 2048, 2048);
    std::vector<std::pair<char, double>> reports;
    panel.onSemitoneChanged = [&reports] (double v) { reports.emplace_back ('s', v); };
    panel.onCentsChanged = [&reports] (double v) { reports.emplace_back ('c', v); };
    panel.onFineChanged = [&reports] (double v) { reports.emplace_back ('f', v); };

    // The slider stands for a drag. 25 cents are a quarter semitone, and 440 * 2^(0.25 / 12) gives
    // 446.40 Hz.
    panel.centsSlider.setValue (25, juce::sendNotificationSync);

    EXPECT_EQ (reports, (std::vector<std::pair<char, double>> { { 'c', 25.0 } }));
    EXPECT_EQ (panel.centsKnob.getValue(), 25.0);
    EXPECT_EQ (panel.centsValueBox.getText(), "25");
    EXPECT_EQ (panel.a4EqualsValueBox.getText(), "446.40 Hz");
    // The other rows must not move when the cents do.
    EXPECT_EQ (panel.semitoneKnob.getValue(), 0.0);
    EXPECT_EQ (panel.fineSlider.getValue(), 0.0);

    // Now the knob leads and the slider follows, so the mirroring is checked in both directions.
    panel.fineKnob.setValue (-40, juce::sendNotificationSync);
    EXPECT_EQ (reports.back(), (std::pair<char, double> { 'f', -40.0 }));
    EXPECT_EQ (panel.fineSlider.getValue(), -40.0);
    // If the twin were moved with a notification, it would report the same change a second time.
    EXPECT_EQ (reports.size(), 2u) << "moving the twin without notification reports nothing more";
}

TEST (Osc1TuningPanel, OnlyTheSemitoneRowReportsPresses)
{
    Osc1TuningPanel panel;
    std::vector<juce::Component*> pressed;
    // The event component identifies which control was pressed, so the list shows exactly what got
    // through.
    panel.onSemitoneRowClicked = [&pressed] (const juce::MouseEvent& e) { pressed.push_back (e.eventComponent); };

    // mouseDown is called on the panel itself, with controls of all the rows; those outside the
    // semitone row must be dropped without a report.
    for (auto* component : std::initializer_list<juce::Component*> { &panel.semitoneKnob, &panel.semitoneSlider, &panel.semitoneValueBox,
                                                                      &panel.centsKnob, &panel.centsValueBox, &panel.fineSlider,
                                                                      &panel.a4EqualsValueBox })
        panel.mouseDown (pressOn (*component));

    EXPECT_EQ (pressed, (std::vector<juce::Component*> { &panel.semitoneKnob, &panel.semitoneSlider, &panel.semitoneValueBox }));
}

TEST (Osc1TuningPanel, Layout)
{
    Osc1TuningPanel panel;
    // At the second, wider size the 53 extra pixels go to the sliders: the semitone slider grows
    // from 154 to 207, while the value boxes keep their width and the right-hand ones stay flush
    // with the edge. Two pixels less height move the lower row up by one.
    expectLayout (panel, 400, 120, {
        { "Semitone Knob", { 8, 1, 62, 62 } },        { "Semitone Label", { -4, 62, 86, 16 } },
        { "Semitone Slider", { 79, 1, 154, 62 } },    { "Semitone Value Box", { 238, 22, 54, 26 } },
        { "A4 Equals Value Box", { 300, 22, 100, 26 } }, { "A4 Equals Label", { 292, 4, 116, 16 } },
        { "Cents Knob", { 6, 79, 28, 28 } },          { "Cents Label", { -4, 106, 48, 16 } },
        { "Cents Slider", { 40, 79, 97, 28 } },       { "Cents Value Box", { 141, 82, 54, 26 } },
        { "Fine Knob", { 211, 79, 28, 28 } },         { "Fine Label", { 201, 106, 48, 16 } },
        { "Fine Slider", { 245, 79, 97, 28 } },       { "Fine Value Box", { 346, 82, 54, 26 } },
    });

    // The OSCILLATORS page's band: wider, two rows less for the bottom band.
    expectLayout (panel, 453, 118, {
        { "Semitone Slider", { 79, 1, 207, 62 } },    { "A4 Equals Value Box", { 353, 22, 100, 26 } },
        { "Cents Knob", { 6, 78, 28, 28 } },          { "Cents Slider", { 40, 78, 123, 28 } },
        { "Cents Value Box", { 167, 81, 54, 26 } },   { "Fine Knob", { 237, 78, 28, 28 } },
        { "Fine Value Box", { 399, 81, 54, 26 } },
    });
}

//==============================================================================================
TEST (Osc1WavesPanel, WidthDetentFollowsTheCentreUnlessShiftIsHeld)
{
    // One turn of the width knob: the centre in force, whether shift is held, the value turned to
    // and the value that must be reported.
    struct Case
    {
        double centre;
        bool shift;
        double turnedTo, reported;
    };

    // The detent reaches 2 either side of the centre with its ends included. Around 52 it catches
    // 50.5 and 54 but lets 49.99 and 54.01 through. The centre is the detent, not a fixed 50, and
    // shift switches it off so that 53 stays 53.
    const Case cases[] {
        { 50, false, 51, 50 },     { 50, true, 51, 51 },      { 50, false, 52, 50 },    { 50, false, 52.01, 52.01 },
        { 52, false, 50.5, 52 },     { 52, false, 54, 52 },     { 52, false, 54.01, 54.01 }, { 52, false, 49.99, 49.99 },
        { 52, true, 53, 53 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.centre) + (c.shift ? " shift " : " ") + juce::String (c.turnedTo));
        Osc1WavesPanel panel;
        panel.setSquareWidthCentre (c.centre);
        // Replaces the keyboard state so the test does not depend on real keys. The lambda copies
        // the flag and holds no reference to the loop's case.
        panel.currentModifiers = [shift = c.shift] { return shift ? juce::ModifierKeys (juce::ModifierKeys::shiftModifier) : juce::ModifierKeys(); };
        std::vector<double> reports;
        panel.onWidthChanged = [&reports] (double v) { reports.push_back (v); };

        // The synchronous notification runs the panel's handler inside this call, including the
        // move to the snapped value.
        panel.widthKnob.setValue (c.turnedTo, juce::sendNotificationSync);

        // The snap changes the knob's own value, which must not cause a second report. Asserting
        // here also protects the element access below.
        ASSERT_EQ (reports.size(), 1u);
        EXPECT_NEAR (reports[0], c.reported, 1e-9);
        EXPECT_NEAR (panel.widthKnob.getValue(), c.reported, 1e-9) << "the knob moves to its snapped value";
        EXPECT_EQ (panel.widthValueBox.getText(), "") << "the value box waits for the editor";
    }
}

TEST (Osc1WavesPanel, LevelDetentReportsFiftyWhileTheKnobStays)
{
    // One turn of the level knob, whose detent has a fixed centre of 50.
    struct Case
    {
        bool shift;
        double turnedTo, reported;
    };

    // The reach is 2 on either side, ends included, so 48 reports 50 and 47.99 reports itself.
    // Shift passes 49 through unchanged.
    for (const auto& c : { Case { false, 49, 50 }, Case { false, 48, 50 }, Case { false, 52, 50 }, Case { false, 47.99, 47.99 },
                           Case { false, 52.01, 52.01 }, Case { true, 49, 49 } })
    {
        SCOPED_TRACE (c.turnedTo);
        Osc1WavesPanel panel;
        panel.currentModifiers = [shift = c.shift] { return shift ? juce::ModifierKeys (juce::ModifierKeys::shiftModifier) : juce::ModifierKeys(); };
        std::vector<double> reports;
        panel.onLevelChanged = [&reports] (double v) { reports.push_back (v); };

        panel.levelKnob.setValue (c.turnedTo, juce::sendNotificationSync);

        ASSERT_EQ (reports.size(), 1u);
        EXPECT_NEAR (reports[0], c.reported, 1e-9);
        // Unlike the width knob this one is not pulled to the detent: turned to 48 it stays there
        // while 50 is reported.
        EXPECT_NEAR (panel.levelKnob.getValue(), c.turnedTo, 1e-9);
    }
}

TEST (Osc1WavesPanel, SquareWidthCentreSetsTheKnobsMiddleAndDoubleClickValue)
{
    Osc1WavesPanel panel;

    // A centre at the very bottom of the range cannot sit at mid-travel, because no skew factor
    // maps it there, so 0 is raised to 0.01.
    panel.setSquareWidthCentre (0);
    EXPECT_EQ (panel.getSquareWidthCentre(), 0.01);

    // A centre of 52 skews the travel so that half a turn gives 52, while the ends remain 0 and
    // 100.
    panel.setSquareWidthCentre (52);
    EXPECT_NEAR (panel.widthKnob.proportionOfLengthToValue (0.5), 52.0, 1e-9);
    EXPECT_EQ (panel.widthKnob.getDoubleClickReturnValue(), 52.0);
    EXPECT_EQ (panel.widthKnob.getMinimum(), 0.0);
    EXPECT_EQ (panel.widthKnob.getMaximum(), 100.0);

    // Going back from 52 matters here: the knob must return to an exactly linear travel, not to a
    // factor merely close to 1.
    panel.setSquareWidthCentre (50);
    EXPECT_EQ (panel.widthKnob.getSkewFactor(), 1.0) << "no skew is left behind at the normal centre";
    EXPECT_NEAR (panel.widthKnob.proportionOfLengthToValue (0.5), 50.0, 1e-9);
}

TEST (Osc1WavesPanel, ButtonsReportTheRequestedStateOnly)
{
    Osc1WavesPanel panel;
    juce::StringArray reports;
    panel.onSquareToggled = [&reports] (bool on) { reports.add ("square " + juce::String (on ? 1 : 0)); };
    panel.onSawModeChanged = [&reports] (int mode) { reports.add ("saw " + juce::String (mode)); };
    panel.onTriangleToggled = [&reports] (bool on) { reports.add ("tri " + juce::String (on ? 1 : 0)); };
    panel.onSineToggled = [&reports] (bool on) { reports.add ("sine " + juce::String (on ? 1 : 0)); };
    panel.onModButtonClicked = [&reports] (int tab) { reports.add ("mod " + juce::String (tab)); };

    // The saw mode shown before the click, the button clicked and the one report expected from it.
    struct Case
    {
        int sawMode;
        juce::Button* button;
        const char* reported;
    };

    // A saw button requests 0 when its own mode is showing and its own mode otherwise: with mode 2
    // showing, the positive button asks for 1 and the negative for 0. MOD buttons report a
    // zero-based tab, so modButtons[1] gives 1, and the wave MOD button uses 3.
    const Case cases[] {
        { 1, &panel.sawPositiveButton, "saw 0" }, { 2, &panel.sawPositiveButton, "saw 1" }, { 0, &panel.sawPositiveButton, "saw 1" },
        { 2, &panel.sawNegativeButton, "saw 0" }, { 1, &panel.sawNegativeButton, "saw 2" },
        { 0, &panel.sqrButton, "square 1" },      { 0, &panel.triButton, "tri 1" },           { 0, &panel.sineButton, "sine 1" },
        { 0, &panel.waveModButton, "mod 3" },     { 0, &panel.modButtons[1], "mod 1" },
    };

    for (const auto& c : cases)
    {
        // The request depends on the state shown, so that state is set again before each click.
        panel.setWaveValues (false, c.sawMode, false, false, 50, 50);
        reports.clear();
        c.button->triggerClick();
        // triggerClick only posts the click, so nothing is reported until the message loop has
        // run.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
        EXPECT_EQ (reports, juce::StringArray (c.reported)) << c.reported;
    }

    // With everything on, the same buttons must ask for off, which shows that the request is the
    // opposite of the shown state.
    panel.setWaveValues (true, 0, true, true, 50, 50);
    reports.clear();

    // The three clicks are queued together and delivered in order by the one dispatch below.
    for (auto* button : { &panel.sqrButton, &panel.triButton, &panel.sineButton })
        button->triggerClick();

    juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
    EXPECT_EQ (reports, juce::StringArray ({ "square 0", "tri 0", "sine 0" }));
}

TEST (Osc1WavesPanel, SetWaveValuesShowsClampedStateLedsAndPalette)
{
    Osc1WavesPanel panel;
    const auto lit = solidImage (juce::Colours::lime), unlit = solidImage (juce::Colours::black);
    // The LEDs must receive their images before isLit can tell the states apart.
    panel.setLedBaseImages (lit, unlit);
    auto reported = 0;
    panel.onWidthChanged = panel.onLevelChanged = [&reported] (double) { ++reported; };

    const auto isLit = [&lit] (const juce::ImageComponent& led) { return led.getImage() == lit; };

    // The arguments are square, saw mode, triangle, sine, width and level. Width and level are
    // limited to 0 to 100 and shown with two decimals, so 120 reads 100.00 and -5 reads 0.00.
    panel.setWaveValues (true, 5, false, true, 120, -5);
    EXPECT_EQ (panel.widthValueBox.getText(), "100.00");
    EXPECT_EQ (panel.levelValueBox.getText(), "0.00");
    EXPECT_EQ (panel.widthKnob.getValue(), 100.0);
    EXPECT_TRUE (paletteActive (panel.widthValueBox));
    EXPECT_TRUE (isLit (panel.sqrLed));
    EXPECT_TRUE (isLit (panel.sawNegativeLed)) << "saw mode 5 shows as 2";
    EXPECT_FALSE (isLit (panel.sawPositiveLed));
    EXPECT_FALSE (isLit (panel.triLed));
    EXPECT_TRUE (isLit (panel.sineLed));
    // The wave display is fed by the same call and must agree with the LED.
    EXPECT_TRUE (panel.squareWaveDisplay.isSquareOn());
    EXPECT_EQ (reported, 0);

    // With the square off both value boxes go inactive, although their values are not zero; the
    // palette follows the switch and not the amount.
    panel.setWaveValues (false, -1, true, false, 25, 75);
    EXPECT_FALSE (isLit (panel.sawNegativeLed)) << "saw mode -1 shows as 0";
    EXPECT_FALSE (isLit (panel.sawPositiveLed));
    EXPECT_FALSE (paletteActive (panel.widthValueBox));
    EXPECT_FALSE (paletteActive (panel.levelValueBox));
    EXPECT_EQ (panel.squareWaveDisplay.getPulseWidth(), 25.0);
    EXPECT_EQ (reported, 0);

    // Index 3 is the wave MOD LED, matching the tab its button reports. Index 4 belongs to no LED
    // and must light none of those checked below.
    panel.setModLed (3, true);
    panel.setModLed (4, true);
    EXPECT_TRUE (isLit (panel.waveModLed));
    EXPECT_FALSE (isLit (panel.modLeds[0]));
    EXPECT_FALSE (isLit (panel.modLeds[2]));
}

TEST (A6SquareWaveDisplay, SmallChangesAreIgnoredAndValuesClamped)
{
    A6SquareWaveDisplay display;
    display.setWidthAndLevel (40, 60);
    // Both differences are below a thousandth, so neither value is stored and the getters still
    // return the first pair exactly.
    display.setWidthAndLevel (40.0005, 60.0009);
    EXPECT_EQ (display.getPulseWidth(), 40.0);
    EXPECT_EQ (display.getPulseLevel(), 60.0);

    // The level now differs by 1, so the tiny width change is taken over with it. Storing only the
    // changed one would leave the width at 40.
    display.setWidthAndLevel (40.0005, 61);
    EXPECT_EQ (display.getPulseWidth(), 40.0005) << "both are stored once one of them moved";
    display.setWidthAndLevel (-3, 140);
    EXPECT_EQ (display.getPulseWidth(), 0.0);
    EXPECT_EQ (display.getPulseLevel(), 100.0);

    // Two periods from x = 9 of a 72 x 72 display: 25 % high time, the second cut at the edge.
    const auto path = A6SquareWaveDisplay::pulsePath (72, 72, 25, 100);
    // The path spans x from 1 to 71 and y from 8 to 64, so at full level it still keeps clear of
    // the display's edges.
    EXPECT_EQ (path.getBounds(), juce::Rectangle<float> (1.0f, 8.0f, 70.0f, 56.0f));
}

TEST (Osc1WavesPanel, Layout)
{
    Osc1WavesPanel panel;
    // Shown before the panel gets its size, so that the layout includes the MOD rows.
    panel.showModRows();
    // Spacing is uneven across the panel: the left block keeps its place at both sizes, while the
    // SAW, TRI, SINE and MOD groups move together, the SAW button from 307 to 243 when the width
    // drops from 560 to 453.
    expectLayout (panel, 560, 130, {
        { "SQR Label", { 0, 0, 54, 15 } },            { "SQR Button", { 15, 17, 24, 24 } },
        { "SQR LED", { 36, 46, 18, 18 } },            { "Wave MOD Button", { 15, 68, 24, 24 } },
        { "Wave MOD LED", { 36, 94, 18, 18 } },       { "Wave MOD Label", { 0, 113, 54, 16 } },
        { "Square Wave Display", { 57, 29, 72, 72 } }, { "Width Knob", { 139, 14, 28, 28 } },
        { "Width Label", { 129, 42, 48, 16 } },       { "Width Value Box", { 174, 15, 54, 26 } },
        { "Level Knob", { 139, 72, 28, 28 } },        { "Level Label", { 129, 100, 48, 16 } },
        { "Level Value Box", { 174, 73, 54, 26 } },   { "SAW Positive Button", { 307, 16, 24, 24 } },
        { "SAW Negative Button", { 349, 16, 24, 24 } }, { "SAW Label", { 307, 0, 66, 15 } },
        { "SAW Positive LED", { 328, 42, 18, 18 } },  { "SAW Negative LED", { 370, 42, 18, 18 } },
        { "SAW Positive Label", { 300, 42, 28, 18 } }, { "SAW Negative Label", { 386, 42, 30, 18 } },
        { "TRI Label", { 394, 0, 42, 15 } },          { "TRI Button", { 403, 16, 24, 24 } },
        { "TRI LED", { 424, 42, 18, 18 } },           { "SINE Label", { 436, 0, 42, 15 } },
        { "SINE Button", { 445, 16, 24, 24 } },       { "SINE LED", { 466, 42, 18, 18 } },
        { "MOD 1 Button", { 307, 75, 24, 24 } },      { "MOD 1 Label", { 331, 75, 46, 18 } },
        { "MOD 1 LED", { 328, 98, 18, 18 } },         { "MOD 2 Button", { 376, 75, 24, 24 } },
        { "MOD 2 Label", { 400, 75, 46, 18 } },       { "MOD 2 LED", { 397, 98, 18, 18 } },
        { "MOD 3 Button", { 445, 75, 24, 24 } },      { "MOD 3 Label", { 469, 75, 46, 18 } },
        { "MOD 3 LED", { 466, 98, 18, 18 } },
    });

    // The page's band leaves the middle block its 190-pixel minimum.
    expectLayout (panel, 453, 128, {
        { "Square Wave Display", { 57, 28, 72, 72 } }, { "SAW Positive Button", { 243, 16, 24, 24 } },
        { "TRI Button", { 339, 16, 24, 24 } },         { "SINE Button", { 381, 16, 24, 24 } },
        { "MOD 2 Button", { 312, 75, 24, 24 } },       { "Level Knob", { 139, 72, 28, 28 } },
    });
}

TEST (Osc1WavesPanel, ModRowsAreLaidOutOnlyOnceShown)
{
    Osc1WavesPanel panel;
    // Before the rows are shown a layout must leave their children without bounds.
    panel.setSize (560, 130);
    EXPECT_TRUE (panel.modButtons[0].getBounds().isEmpty());

    panel.showModRows();
    // The size does not change again, so the layout is run by hand here to place the rows just
    // shown.
    panel.resized();
    EXPECT_EQ (panel.modButtons[0].getBounds(), Rect (307, 75, 24, 24));
    EXPECT_TRUE (panel.modLabels[2].isVisible());
    EXPECT_EQ (panel.modLabels[2].getText(), "MOD 3");
}

//==============================================================================================
TEST (OscEnvPitchPanel, SetValuesClampsAndReportsNothing)
{
    OscEnvPitchPanel panel;
    auto reported = 0;
    panel.onEnvLevelChanged = panel.onOffsetChanged = [&reported] (double) { ++reported; };
    // The enable callback takes a bool and needs its own lambda, but adds to the same counter.
    panel.onEnableToggled = [&reported] (bool) { ++reported; };

    // The arguments are enabled, envelope level and offset. Amounts stop at 100 either way, so 150
    // shows as 100.00 and -100.5 as -100.00, on knob, slider and box alike.
    panel.setValues (false, 150, -100.5);
    EXPECT_EQ (panel.envLevelValueBox.getText(), "100.00");
    EXPECT_EQ (panel.offsetValueBox.getText(), "-100.00");
    EXPECT_EQ (panel.envLevelKnob.getValue(), 100.0);
    EXPECT_EQ (panel.envLevelSlider.getValue(), 100.0);
    EXPECT_EQ (panel.offsetSlider.getValue(), -100.0);
    // The box is inactive although it shows 100.00, because the palette follows the enable state.
    EXPECT_FALSE (paletteActive (panel.envLevelValueBox));
    EXPECT_FALSE (panel.enableButton.getToggleState());

    panel.setValues (true, 0, 0);
    // Switched on, even an amount of 0 counts as active, unlike in the FM panel where the amount
    // decides.
    EXPECT_TRUE (paletteActive (panel.offsetValueBox));
    EXPECT_TRUE (panel.enableButton.getToggleState());
    EXPECT_EQ (reported, 0);
}

TEST (OscEnvPitchPanel, ControlsOnlyReportRequests)
{
    OscEnvPitchPanel panel;
    // A start with distinct values lets the checks at the end tell an unchanged control from a
    // moved one.
    panel.setValues (true, 10, 20);
    juce::StringArray reports;
    panel.onEnableToggled = [&reports] (bool on) { reports.add ("enable " + juce::String (on ? 1 : 0)); };
    panel.onEnvLevelChanged = [&reports] (double v) { reports.add ("level " + number (v)); };
    panel.onOffsetChanged = [&reports] (double v) { reports.add ("offset " + number (v)); };

    panel.enableButton.triggerClick();
    // The click is delivered here, before the sliders move, which fixes its place at the head of
    // the reports.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
    panel.offsetSlider.setValue (12.5, juce::sendNotificationSync);
    panel.envLevelKnob.setValue (-33, juce::sendNotificationSync);

    EXPECT_EQ (reports, juce::StringArray ({ "enable 0", "offset 12.5", "level -33" }));
    EXPECT_TRUE (panel.enableButton.getToggleState()) << "the button waits for setValues";
    // Moving the slider leaves its knob and box at 20. This panel does not mirror twins itself, as
    // the tuning panel does, but waits for the values to come back through setValues.
    EXPECT_EQ (panel.offsetKnob.getValue(), 20.0);
    EXPECT_EQ (panel.offsetValueBox.getText(), "20.00");
    EXPECT_EQ (panel.envLevelSlider.getValue(), 10.0);
}

TEST (OscEnvPitchPanel, Layout)
{
    OscEnvPitchPanel panel;
    // At the second size the 24 extra pixels of height move the knobs down by half, from 11 to 23,
    // while the enable button keeps its place. The extra width goes to the sliders, as with the
    // level slider from 71 to 97.
    expectLayout (panel, 400, 60, {
        { "Enable Label", { 0, 0, 48, 16 } },             { "Enable Button", { 12, 21, 24, 24 } },
        { "Env 1 Level Knob", { 51, 11, 38, 38 } },       { "Env 1 Level Label", { 17, 48, 106, 16 } },
        { "Env 1 Level Slider", { 90, 11, 71, 38 } },     { "Env 1 Level Value Box", { 166, 17, 54, 26 } },
        { "Offset Knob", { 231, 11, 38, 38 } },           { "Offset Label", { 197, 48, 106, 16 } },
        { "Offset Slider", { 270, 11, 71, 38 } },         { "Offset Value Box", { 346, 17, 54, 26 } },
    });

    expectLayout (panel, 453, 84, {
        { "Enable Button", { 12, 21, 24, 24 } },          { "Env 1 Level Knob", { 51, 23, 38, 38 } },
        { "Env 1 Level Slider", { 90, 23, 97, 38 } },     { "Env 1 Level Value Box", { 192, 29, 54, 26 } },
        { "Offset Knob", { 257, 23, 38, 38 } },           { "Offset Value Box", { 399, 29, 54, 26 } },
    });
}

//==============================================================================================
TEST (OscModulationPanel, NearestSourceItem)
{
    // The item changes between 513 and 514, 1539 and 1540, and 2563 and 2564. Raws outside 0 to
    // 4095 select the first or last item, and items count from 1 as dropdown ids do.
    const std::pair<int, int> cases[] { { 0, 1 }, { 513, 1 }, { 514, 2 }, { 1539, 2 }, { 1540, 3 }, { 2563, 3 }, { 2564, 4 },
                                        { 4095, 4 }, { -50, 1 }, { 9999, 4 } };

    for (const auto& [raw, item] : cases)
        EXPECT_EQ (OscModulationPanel::nearestSourceItem (raw), item) << raw;
}

TEST (OscModulationPanel, SourceAndAmountsReportOnlyUserChanges)
{
    OscModulationPanel panel;
    juce::StringArray reports;
    panel.onSourceChanged = [&reports] (int raw) { reports.add ("source " + juce::String (raw)); };
    panel.onOsc1LinFmChanged = [&reports] (double v) { reports.add ("linfm1 " + number (v)); };
    panel.onOsc2PwmChanged = [&reports] (double v) { reports.add ("pwm2 " + number (v)); };

    // The source raw comes first, then the five amounts. Amounts are rounded to whole numbers and
    // limited to 0 to 100, so 37.6 becomes 38, 130 becomes 100 and -4 becomes 0.
    panel.setValues (2563, 37.6, 130, -4, 0, 12);
    EXPECT_EQ (panel.sourceDropdown.getSelectedId(), 3);
    EXPECT_EQ (panel.amounts[0].knob.getValue(), 38.0);
    EXPECT_EQ (panel.amounts[0].valueBox.getText(), "38");
    EXPECT_EQ (panel.amounts[1].valueBox.getText(), "100");
    EXPECT_EQ (panel.amounts[2].valueBox.getText(), "0");
    EXPECT_TRUE (reports.isEmpty());

    // Item 3 is already selected and selecting it again would notify nobody, so the test goes to
    // item 1 first. Coming back then reports the item's own raw, 2052, and not the 2563 that was
    // pushed.
    panel.sourceDropdown.setSelectedId (1, juce::sendNotificationSync);
    panel.sourceDropdown.setSelectedId (3, juce::sendNotificationSync);
    // Index 4 is the OSC 2 PWM amount and index 0 the OSC 1 linear FM; the reports prove that each
    // knob is wired to its own callback.
    panel.amounts[4].knob.setValue (61, juce::sendNotificationSync);
    panel.amounts[0].knob.setValue (5, juce::sendNotificationSync);

    EXPECT_EQ (reports, juce::StringArray ({ "source 0", "source 2052", "pwm2 61", "linfm1 5" }));
    EXPECT_EQ (panel.amounts[4].valueBox.getText(), "61") << "a value box follows its knob";
}

TEST (OscModulationPanel, Layout)
{
    OscModulationPanel panel;
    // The amounts repeat every 108 pixels, as the knobs at 171, 279 and 387 show, so samples from
    // several of them cover the row.
    expectLayout (panel, 700, 80, {
        { "Source Dropdown", { 0, 14, 150, 28 } },         { "Source Label", { 0, 44, 150, 18 } },
        { "OSC 1 Linear FM Knob", { 171, 2, 42, 42 } },    { "OSC 1 Linear FM Value Box", { 217, 14, 46, 24 } },
        { "OSC 1 Linear FM Label", { 171, 47, 92, 18 } },  { "OSC 1 Exponential FM Knob", { 279, 2, 42, 42 } },
        { "OSC 1 PWM Knob", { 387, 2, 42, 42 } },          { "OSC 2 Exponential FM Value Box", { 541, 14, 46, 24 } },
        { "OSC 2 PWM Label", { 603, 47, 92, 18 } },
    });

    // Captions stay in front of the knobs they sit under.
    EXPECT_GT (panel.getIndexOfChildComponent (&panel.amounts[0].caption), panel.getIndexOfChildComponent (&panel.amounts[4].knob));
}
