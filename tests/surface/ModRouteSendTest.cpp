// Modulation routes on the surface: every field change goes to the A6 through the interface
// sender whatever "Send immediately" says, is kept for the readers, and lights its indicator.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "support/MidiStreams.h"
#include "support/TestEnvironment.h"

#include <functional>

using namespace orvane::test;

namespace
{
// Drives the editor's two route setters, setModRouteEnabled and setModRouteField, and checks what
// leaves it on two sides: the MIDI bytes caught by host and the id=value strings that the
// constructor's lambda adds to reports. Each test gets a fresh editor, so nothing stored by one
// test reaches the next. The first two tests look at what is sent or refused. The last two look at
// what stays behind in the editor: raw values, texts, the selected target and the lights.
class ModRouteSend : public ::testing::Test
{
protected:
    // Members are destroyed in reverse order, so the editor goes first, while the list its lambda
    // writes to still exists. Keep the editor last when adding members.
    TemporaryAppData appData;
    MidiRecorder host;
    juce::StringArray reports;
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (
        true, host.callback(), false, [this] (const juce::String& id, int value) { reports.add (id + "=" + juce::String (value)); });

    void SetUp() override
    {
        // Routes send at once; the toggle is for knob edits only.
        editor->sendImmediately.setToggleState (false, juce::dontSendNotification);
        // Channel 2 is why the expected messages start with B1: the low half of the status byte
        // holds the channel minus one.
        editor->outputSendChannel.store (2);
    }
};
} // namespace

TEST_F (ModRouteSend, EachFieldSendsItsNrpnAndValue)
{
    struct Case
    {
        const char* name;
        std::function<void (MainComponent&)> change;
        // Level and offset run from -100 to 100 and go out as 0 to 4095: -100 gives 0, 0 gives
        // 2048 (06 10 is 16 * 128) and 100 gives 4095.
        const char* wire;
        // The id carries the route's full name, so a change made through the short NOISE/EXT LEVEL
        // MOD is reported as NOISE/EXTERNAL LEVEL MOD.
        const char* report;
    };

    // Each wire string is one NRPN as four controllers in hex: 63 and 62 carry the high and low
    // seven bits of the number, 06 and 26 those of the value. In the first row 05 and 08 give 5 *
    // 128 + 8 = 648. After the field name, setModRouteField takes two arguments for the source,
    // then destination, level and offset; those the named field does not use are passed as 0.
    const Case cases[] {
        { "enable on", [] (MainComponent& e) { e.setModRouteEnabled ("CLOCK MOD", true); },
          "B1 63 05 | B1 62 08 | B1 06 00 | B1 26 01", "__mod:CLOCK MOD:enable=1" },
        { "enable off", [] (MainComponent& e) { e.setModRouteEnabled ("CLOCK MOD", false); },
          "B1 63 05 | B1 62 08 | B1 06 00 | B1 26 00", "__mod:CLOCK MOD:enable=0" },
        // SAMPLE AND HOLD LVL: 726 in the A6's source order, 1089 in category order (S&H MOD).
        { "source, A6 order", [] (MainComponent& e) { e.setModRouteField ("LFO 1 MOD", "source", 5, 1, 0, 0.0, 0.0); },
          "B1 63 08 | B1 62 0C | B1 06 05 | B1 26 56", "__mod:LFO 1 MOD:source=726" },
        { "source, category order", [] (MainComponent& e) { e.setModRouteField ("S&H MOD", "source", 5, 1, 0, 0.0, 0.0); },
          "B1 63 0B | B1 62 10 | B1 06 08 | B1 26 41", "__mod:S&H MOD:source=1089" },
        { "destination", [] (MainComponent& e) { e.setModRouteField ("OSC1 MOD2", "destination", 0, 0, 9, 0.0, 0.0); },
          "B1 63 0F | B1 62 36 | B1 06 1C | B1 26 38", "__mod:OSC1 MOD2:destination=3640" },
        { "level", [] (MainComponent& e) { e.setModRouteField ("OSC 1 LEVEL MOD", "level", 0, 0, 0, -100.0, 0.0); },
          "B1 63 11 | B1 62 21 | B1 06 00 | B1 26 00", "__mod:OSC 1 LEVEL MOD:level=0" },
        { "offset", [] (MainComponent& e) { e.setModRouteField ("OSC 1 LEVEL MOD", "offset", 0, 0, 0, 0.0, 100.0); },
          "B1 63 11 | B1 62 27 | B1 06 1F | B1 26 7F", "__mod:OSC 1 LEVEL MOD:offset=4095" },
        { "alias", [] (MainComponent& e) { e.setModRouteField ("NOISE/EXT LEVEL MOD", "level", 0, 0, 0, 0.0, 0.0); },
          "B1 63 11 | B1 62 26 | B1 06 10 | B1 26 00", "__mod:NOISE/EXTERNAL LEVEL MOD:level=2048" },
    };

    for (const auto& c : cases)
    {
        // Emptied before the change, so that the comparisons below see this case alone and would
        // also catch a second send or report.
        host.take();
        reports.clear();
        c.change (*editor);
        EXPECT_EQ (wireText (host.take()), c.wire) << c.name;
        EXPECT_EQ (reports, juce::StringArray ({ c.report })) << c.name;
    }
}

TEST_F (ModRouteSend, UnknownRoutesFieldsAndValuesSendNothing)
{
    const auto targetBefore = editor->selectedTargetId;

    editor->setModRouteEnabled ("osc1 mod1", true);
    editor->setModRouteField ("NO SUCH MOD", "level", 0, 0, 0, 50.0, 0.0);
    editor->setModRouteField ("LFO 1 MOD", "tab", 0, 0, 0, 0.0, 0.0);
    editor->setModRouteField ("LFO 1 MOD", "source", 0, 1, 0, 0.0, 0.0);
    editor->setModRouteField ("S&H MOD", "source", 12, 22, 0, 0.0, 0.0);
    // The accepted destinations depend on the route: 1 is refused here but taken for LFO 1 MOD in
    // the next test, and OSC1 MOD2 takes 9 in the table above but not 10.
    editor->setModRouteField ("S&H MOD", "destination", 0, 0, 1, 0.0, 0.0);
    editor->setModRouteField ("OSC1 MOD2", "destination", 0, 0, 10, 0.0, 0.0);

    EXPECT_EQ (host.size(), 0u);
    EXPECT_TRUE (reports.isEmpty());
    EXPECT_EQ (editor->selectedTargetId, targetBefore);

    // What could not be sent is not kept either.
    EXPECT_EQ (editor->modRouteFieldRaw ("S&H MOD", modFieldSource), 0);
    // A known route without an accepted change reads 0. An empty result is kept for unknown
    // routes, as the next test shows.
    EXPECT_EQ (editor->modRouteFieldRaw ("OSC1 MOD2", modFieldDestination), 0);
    EXPECT_EQ (editor->modRouteFieldRaw ("LFO 1 MOD", modFieldSource), 0);
}

TEST_F (ModRouteSend, StoredValuesFeedTheReadersAndTheDetails)
{
    editor->captureFxMapButton.setVisible (true);
    host.take();
    editor->setModRouteEnabled ("LFO 1 MOD", true);

    // The route field becomes the selected target of the details and MIDI CONTROL pages.
    EXPECT_EQ (editor->selectedTargetId, "__mod:LFO 1 MOD:enable");
    EXPECT_TRUE (editor->selectedParameterId.isEmpty());
    EXPECT_EQ (wireText (host.take()), "B1 63 08 | B1 62 09 | B1 06 00 | B1 26 01");
    EXPECT_EQ (editor->captureDetailLabel.getText(), "Last edit: NRPN 1033 = 1 / LFO 1 MOD ENABLE");

    editor->setModRouteField ("LFO 1 MOD", "source", 3, 2, 0, 0.0, 0.0);
    // Destinations count from 1, so this stores raw 0, the same number an untouched field reads.
    editor->setModRouteField ("LFO 1 MOD", "destination", 0, 0, 1, 0.0, 0.0);
    editor->setModRouteField ("LFO 1 MOD", "level", 0, 0, 0, 37.5, 0.0);
    editor->setModRouteField ("LFO 1 MOD", "offset", 0, 0, 0, 0.0, -12.25);

    EXPECT_EQ (editor->modRouteFieldRaw ("LFO 1 MOD", modFieldEnable), 1);
    EXPECT_EQ (editor->modRouteFieldRaw ("LFO 1 MOD", modFieldSource), rawForModSource (3, 2));
    EXPECT_EQ (editor->modRouteFieldRaw ("LFO 1 MOD", modFieldDestination), 0);
    EXPECT_EQ (editor->modRouteFieldText ("LFO 1 MOD", modFieldSource), "LFO 2");
    // The text gives back the value to two decimals, which is finer than one raw step of 200 /
    // 4095, about 0.05.
    EXPECT_EQ (editor->modRouteFieldText ("LFO 1 MOD", modFieldLevel), "37.50");
    EXPECT_EQ (editor->modRouteFieldText ("LFO 1 MOD", modFieldOffset), "-12.25");
    EXPECT_EQ (editor->modRouteFieldText ("LFO 1 MOD", modFieldEnable), "ON");
    EXPECT_FALSE (editor->modRouteFieldRaw ("NO SUCH MOD", modFieldEnable).has_value());
    EXPECT_EQ (editor->modRouteFieldText ("NO SUCH MOD", modFieldEnable), "");

    // Each pair is a route and a destination number. The route is named only when it is enabled
    // and its stored destination matches: it holds 1, so asking for 2 gives NONE.
    EXPECT_EQ (editor->modulationSetText ({ { "LFO 1 MOD", 1 } }), "LFO 1 MOD BY LFO 2");
    EXPECT_EQ (editor->modulationSetText ({ { "LFO 1 MOD", 2 } }), "NONE");

    // Only the enable field changes here, and that alone takes the route out of the text.
    editor->setModRouteEnabled ("LFO 1 MOD", false);
    EXPECT_EQ (editor->modulationSetText ({ { "LFO 1 MOD", 1 } }), "NONE");
    EXPECT_EQ (editor->modRouteFieldRaw ("LFO 1 MOD", modFieldEnable), 0);
}

TEST_F (ModRouteSend, EnablingLightsTheRoutesIndicator)
{
    editor->setModRouteEnabled ("OSC 1 LEVEL MOD", true);
    editor->setModRouteEnabled ("NOISE/EXT LEVEL MOD", true);
    editor->setModRouteEnabled ("FILTER 1 MIX LEVEL MOD", true);
    editor->setModRouteEnabled ("CLOCK MOD", true);

    // Level routes light a mix control, while CLOCK MOD sets a flag on the editor itself. The osc2
    // control and the arp flag belong to routes not enabled here and must stay dark.
    EXPECT_TRUE (editor->findParameterControl ("prefilter.osc1")->isModLedLit());
    EXPECT_TRUE (editor->findParameterControl ("prefilter.noiseext")->isModLedLit());
    EXPECT_TRUE (editor->findParameterControl ("postfilter.noiseext")->isModLedLit());
    EXPECT_FALSE (editor->findParameterControl ("prefilter.osc2")->isModLedLit());
    EXPECT_TRUE (editor->clockModEnabled);
    EXPECT_FALSE (editor->arpModEnabled);

    editor->setModRouteEnabled ("OSC 1 LEVEL MOD", false);
    editor->setModRouteEnabled ("CLOCK MOD", false);
    EXPECT_FALSE (editor->findParameterControl ("prefilter.osc1")->isModLedLit());
    EXPECT_FALSE (editor->clockModEnabled);
}
