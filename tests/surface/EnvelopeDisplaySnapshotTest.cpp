// Renders the envelope graph, the loop playback display and the curve displays to PNG files
// for a person to look at: into $ORVANE_SNAPSHOT_DIR when it is set, else into a temporary folder.
#include <gtest/gtest.h>

#include "panels/EnvelopeCurveDisplay.h"
#include "panels/EnvelopeGraphDisplay.h"
#include "panels/LoopPlaybackDisplay.h"
#include "support/EnvelopeStageFixtures.h"
#include "support/ScopedLcdLook.h"
#include "support/SnapshotFiles.h"

#include <functional>
#include <tuple>
#include <vector>

using namespace orvane::test;

namespace
{
// The size each of the two displays gets in a scenario picture; renderScenario derives the page
// size and the place of the second display from it.
constexpr int displayWidth = 415, displayHeight = 156;

constexpr juce::uint32 panelColour = 0xffb9bcbf;

/** A dark caption on the light panel colour. */
void panelCaption (SnapshotPage& page, juce::Rectangle<int> bounds, const juce::String& text)
{
    auto& label = page.caption (bounds, text);
    label.setColour (juce::Label::textColourId, juce::Colour (0xff161616));
    label.setFont (juce::Font (13.0f, juce::Font::bold));
    label.setJustificationType (juce::Justification::centredLeft);
}

/** The envelope of one scenario, as the envelope panel would hand it to both displays. */
struct Scenario
{
    // Takes just the file name and the caption, so that a push_back with two strings leaves the
    // rest at the defaults below; the test then changes what the scenario is about through
    // scenarios.back().
    Scenario (const char* fileName, const char* text) : file (fileName), description (text) {}

    // Held as a bare pointer, so the text must outlive the scenario; the string literals used here
    // do.
    const char* file;
    const char* description;
    EnvelopeStages stages = plainEnvelope();
    float offset = 0.0f;
    bool negative = false;
    EnvelopeLoopSettings loop;
    /** Held position of the TEST gate in envelope-time units; negative: no gate. */
    double heldUnits = -1.0;
    // Empty unless a scenario sets it. It reaches the graph alone, for marks and colours that the
    // loop playback display is not given.
    std::function<void (EnvelopeGraphDisplay&)> configureGraph;
};

/** A plain envelope with shaped stages, so that the curves show. */
EnvelopeStages curvedEnvelope()
{
    // The first list holds the seven stage times, the second the seven levels. By index the stages
    // run DELAY, ATTACK, D1, D2, SUSTAIN, RELEASE 1, RELEASE 2, so stages[2] is D1 with time 140
    // and level 35. Stages 0 and 4 keep the curve the fixture gives them.
    auto stages = envelopeStages ({ 60, 180, 140, 160, 40, 200, 150 }, { 0, 100, 35, 60, 60, 20, 0 });
    stages[1].curve = EnvelopeCurveDisplay::Log2;
    stages[2].curve = EnvelopeCurveDisplay::Exp1;
    stages[3].curve = EnvelopeCurveDisplay::SCurve1;
    stages[5].curve = EnvelopeCurveDisplay::Exp2;
    stages[6].curve = EnvelopeCurveDisplay::Log1;
    return stages;
}

// Works on the base class, so that the graph and the loop playback display get identical values
// and their pictures can be compared side by side.
void applyScenario (const Scenario& s, EnvelopePlaybackComponent& display)
{
    display.setStages (s.stages);
    display.setOffset (s.offset);
    display.setNegativePolarity (s.negative);
    display.setLoopSettings (s.loop.loopOn, s.loop.loopStart, s.loop.loopEnd, s.loop.loopCount, s.loop.loopType,
                             s.loop.returnTime, s.loop.returnCurve);
}

// Builds the page, gives both displays the scenario, plays the held gate through on a clock moved
// by hand, and only then writes the picture. No real time passes, so the playhead position depends
// on heldUnits alone.
juce::File renderScenario (const Scenario& s)
{
    // Declared before the page, so that it is destroyed after the displays that were given its
    // function.
    ManualClock clock;
    // Wide enough for two displays with 10 pixels at the left, between them and at the right: 2 *
    // 415 + 30 = 860. The extra 40 in height hold the caption above and a margin of 10 below.
    SnapshotPage page (2 * displayWidth + 30, displayHeight + 40, juce::Colour (panelColour));
    panelCaption (page, { 10, 4, page.getWidth() - 20, 22 }, s.description);

    auto& graph = page.add<EnvelopeGraphDisplay> ({ 10, 30, displayWidth, displayHeight }, clock.function());
    auto& loop = page.add<LoopPlaybackDisplay> ({ 20 + displayWidth, 30, displayWidth, displayHeight }, clock.function());
    graph.setTitle ("ENV 3 (AMP)");

    for (auto* display : std::initializer_list<EnvelopePlaybackComponent*> { &graph, &loop })
    {
        // The stages and the loop go in before the gate opens, so that playback starts on the
        // finished envelope.
        applyScenario (s, *display);

        if (s.heldUnits >= 0.0)
            display->setGate (true);
    }

    if (s.configureGraph != nullptr)
        s.configureGraph (graph);

    // Each step is 10 envelope units and 20 on the clock, so 800 units take 80 steps and end at
    // 1600, the 1.6 s of the caption. With the default of -1 the body does not run.
    for (double done = 0.0; done < s.heldUnits; done += 10.0)
    {
        clock.now += 20.0;
        // The timer callbacks are called by hand after the clock has moved, so that both displays
        // see the same instant without a running message loop.
        graph.timerCallback();
        loop.timerCallback();
    }

    return writeSnapshot (page, s.file);
}
} // namespace

TEST (EnvelopeDisplaySnapshots, GraphAndLoopPlaybackScenarios)
{
    const ScopedLcdLook look (lcdSchemeYellow, true);

    // Start and end are stage indices, so loop (1, 3, ...) spans ATTACK to D2. A finite count is
    // given as the number of passes plus 3: 4 is FORWARD 1, 5 is FORWARD 2 and 243 is 240 passes.
    const auto loop = [] (int start, int end, int count, int type, double returnTime = 30.0)
    { return EnvelopeLoopSettings::clamped (true, start, end, count, type, returnTime, 0); };

    std::vector<Scenario> scenarios;
    scenarios.push_back ({ "envelope-plain.png", "plain envelope with curves, no loop" });
    scenarios.back().stages = curvedEnvelope();

    scenarios.push_back ({ "envelope-negative-offset.png", "negative polarity, R2 offset +30, FORWARD 2 over ATTACK..D1" });
    scenarios.back().stages = curvedEnvelope();
    scenarios.back().negative = true;
    // The offset is a fraction of full level: 0.3 is the +30 of the caption.
    scenarios.back().offset = 0.3f;
    scenarios.back().loop = loop (1, 2, 5, loopForward);

    scenarios.push_back ({ "envelope-all-times-zero.png", "all stage times 0, FORWARD INFINITE over ATTACK..SUSTAIN" });
    // With no stage taking any time, an endless loop has no length; this checks that such an
    // envelope can still be drawn.
    scenarios.back().stages = envelopeStages ({ 0, 0, 0, 0, 0, 0, 0 }, { 0, 100, 50, 30, 30, 10, 0 });
    scenarios.back().loop = loop (1, 4, loopCountInfinite, loopForward);

    scenarios.push_back ({ "envelope-forward-infinite.png", "FORWARD INFINITE over ATTACK..D2" });
    scenarios.back().stages = curvedEnvelope();
    scenarios.back().loop = loop (1, 3, loopCountInfinite, loopForward);

    scenarios.push_back ({ "envelope-reverse-2.png", "REVERSE 2 over ATTACK..D2" });
    scenarios.back().stages = curvedEnvelope();
    scenarios.back().loop = loop (1, 3, 5, loopReverse);

    scenarios.push_back ({ "envelope-rock-n-roll-240.png", "ROCK N' ROLL 240 over D1..D2" });
    scenarios.back().stages = curvedEnvelope();
    scenarios.back().loop = loop (2, 3, 243, loopRockAndRoll);

    scenarios.push_back ({ "envelope-loop-off.png", "loop count OFF (start ATTACK, end D2 kept)" });
    scenarios.back().stages = curvedEnvelope();
    // Calls clamped directly because the loop helper above fixes the first argument to true, and
    // this scenario needs the loop off with its start and end kept.
    scenarios.back().loop = EnvelopeLoopSettings::clamped (false, 1, 3, loopCountOff, loopForward, 30.0, 0);

    scenarios.push_back ({ "envelope-highlighted-stage.png", "D1 stage highlighted, FORWARD 1 over ATTACK..D1" });
    scenarios.back().stages = curvedEnvelope();
    scenarios.back().loop = loop (1, 2, 4, loopForward);
    scenarios.back().configureGraph = [] (EnvelopeGraphDisplay& graph) { graph.setHighlightedStage (2); };

    scenarios.push_back ({ "envelope-highlighted-point.png", "point P3 (end of D1) marked, display colour blue" });
    scenarios.back().stages = curvedEnvelope();
    scenarios.back().configureGraph = [] (EnvelopeGraphDisplay& graph)
    {
        // A point's number is one above the index of the stage it ends: P3 ends stages[2], D1.
        graph.setHighlightedPoint (3);
        graph.setDisplayColour (juce::Colour (0xff17457d));
    };

    scenarios.push_back ({ "envelope-playhead-in-loop.png", "TEST held 1.6 s: playhead inside FORWARD INFINITE ATTACK..D2" });
    scenarios.back().stages = curvedEnvelope();
    scenarios.back().loop = loop (1, 3, loopCountInfinite, loopForward);
    // Kept as the last scenario, since the copy made below for the other LCD looks is taken from
    // scenarios.back() and needs this playhead.
    scenarios.back().heldUnits = 800.0;

    // The size is a coarse check that fails for a missing or almost empty PNG; whether the drawing
    // is right is for the person looking at it.
    for (const auto& scenario : scenarios)
        EXPECT_GT (renderScenario (scenario).getSize(), 4000) << scenario.file;

    // The displays take the LCD colours and the screen type when they paint.
    auto other = scenarios.back();

    for (const auto& [scheme, realistic, file] : { std::tuple<int, bool, const char*> { lcdSchemeBlue, false, "envelope-playhead-in-loop-blue-flat.png" },
                                                   { lcdSchemeBlack, true, "envelope-playhead-in-loop-black-realistic.png" } })
    {
        const ScopedLcdLook schemeLook (scheme, realistic);
        // Only the file name changes, so that these pictures do not overwrite the yellow one and
        // differ from it in the look alone.
        other.file = file;
        EXPECT_GT (renderScenario (other).getSize(), 4000) << file;
    }
}

TEST (EnvelopeDisplaySnapshots, CurveDisplaysInEverySchemeFlatAndRealistic)
{
    constexpr int width = 90, height = 38, gap = 8, left = 110;
    // Read with scheme - 1, so the order must follow the scheme constants from yellow, which has
    // to be 1, to black.
    const char* schemeNames[] { "yellow", "blue", "black" };

    struct Row
    {
        const char* caption;
        std::function<void (EnvelopeCurveDisplay&)> configure;
        juce::Point<int> size;
    };

    // One line of nine curves per row. RISING configures nothing and so shows the display's
    // defaults.
    const Row rows[] {
        { "RISING", [] (EnvelopeCurveDisplay&) {}, { width, height } },
        { "FALLING", [] (EnvelopeCurveDisplay& d) { d.setRising (false); }, { width, height } },
        { "SELECTED", [] (EnvelopeCurveDisplay& d) { d.setSelected (true); }, { width, height } },
        { "NOT CLICKABLE", [] (EnvelopeCurveDisplay& d) { d.setClickable (false); }, { width, height } },
        { "POPUP (STRETCHED)", [] (EnvelopeCurveDisplay& d) { d.setNormalisedSCurve2(); }, { 126, 64 } },
    };

    for (int scheme = lcdSchemeYellow; scheme <= lcdSchemeBlack; ++scheme)
    {
        for (const auto realistic : { false, true })
        {
            const ScopedLcdLook look (scheme, realistic);
            // The width is reckoned for the widest row, 110 + 9 * 134 = 1316. The height is the
            // caption band, four rows of 46 and the popup row of 72: 30 + 184 + 72 = 286.
            SnapshotPage page (left + 9 * (126 + gap), 30 + 4 * (height + gap) + 64 + gap, juce::Colour (panelColour));
            auto y = 30;

            panelCaption (page, { 10, 4, page.getWidth() - 20, 22 },
                          juce::String ("curve displays: ") + schemeNames[scheme - 1] + (realistic ? ", realistic" : ", flat"));

            for (const auto& row : rows)
            {
                panelCaption (page, { 6, y, left - 10, row.size.y }, row.caption);

                for (int curve = 0; curve < 9; ++curve)
                {
                    auto& display = page.add<EnvelopeCurveDisplay> ({ left + curve * (row.size.x + gap), y, row.size.x, row.size.y });
                    display.setCurve (static_cast<EnvelopeCurveDisplay::Curve> (curve));
                    // Runs after setCurve, so that a row's settings apply to the curve already
                    // chosen.
                    row.configure (display);
                }

                // The rows start at 30, 76, 122, 168 and 214; the taller popup row ends at 278,
                // which leaves one gap at the bottom.
                y += row.size.y + gap;
            }

            // Written while look is still in scope, since the displays read the LCD colours when
            // they paint.
            const auto file = writeSnapshot (page, juce::String ("curve-displays-") + schemeNames[scheme - 1]
                                                          + (realistic ? "-realistic.png" : "-flat.png"));
            EXPECT_GT (file.getSize(), 4000) << file.getFileName();
        }
    }
}
