// Values the A6 sends from its own panel that have no parameter control: pages it opens,
// modulation routes, PERFORMANCE, mix and EFFECTS values. They arrive through the real MIDI
// input from the simulated A6, the timer applies them, and the editor follows: the page shown,
// the widgets, the stored routes and the host's lanes. Nothing goes back to the A6.
#include <gtest/gtest.h>

#include "device/ValueMapping.h"
#include "editor/MainComponent.h"
#include "effects/DigitalEffectLabels.h"
#include "effects/DigitalEffectTable.h"
#include "support/EditorPorts.h"
#include "support/InMemoryMidiBackend.h"
#include "support/MidiStreams.h"
#include "support/SimulatedA6.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
// Each test gets a fresh instance, and the order of the members matters. They are built top to
// bottom and destroyed bottom to top, so the editor goes first, while the reports its callback
// writes to, the simulated A6, the backend and the app data folder still exist.
class IncomingChain : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    InMemoryMidiBackend backend;
    // Takes its sender from the backend, so it has to be declared after it.
    SimulatedA6 a6 { backend.senderFrom ("in-a6") };
    // Every id and value the editor hands to the host callback, in order. The tests compare the
    // whole list, so an extra, missing or reordered report fails them.
    std::vector<HostReport> reports;
    std::unique_ptr<MainComponent> editor;

    // The ports and the simulated A6 are in place before the editor is built and opens them. If
    // the ports do not open, the ASSERT ends SetUp and GoogleTest skips the test body.
    void SetUp() override
    {
        backend.setInputs (midiDevices ({ { "A6 In", "in-a6" } }));
        backend.setOutputs (midiDevices ({ { "A6 Out", "out-a6" } }));
        backend.connect (&a6, "out-a6");

        editor = std::make_unique<MainComponent> (true, nullptr, false,
                                                  [this] (const juce::String& id, int value) { reports.push_back ({ id, value }); });
        // From here the timer runs only when a6Sends calls it, so each value is applied at a known
        // point and no tick falls between a test's steps.
        editor->stopTimer();
        ASSERT_TRUE (openFirstA6Ports (*editor));
        editor->alertOverlay.reset();   // the Initial A6 Sync question is not this test's
        // Lets the messages left over from opening the ports run before the records are cleared.
        // Otherwise startup traffic would count against the checks that nothing was sent.
        pumpFor (20);
        backend.clearSent();
        clearRecords();
    }

    // Runs before any member is destroyed, so whatever the editor still sends while closing no
    // longer reaches the simulated A6.
    void TearDown() override { backend.connect (nullptr, "out-a6"); }

    void clearRecords()
    {
        reports.clear();
    }

    /** The A6 sends an NRPN from its panel; the editor's timer takes it on its next tick. */
    void a6Sends (int nrpn, int value)
    {
        a6.sendNrpn (1, nrpn, value);
        // Delivery happens on another thread. Without this wait the tick below could run before
        // the value has arrived, and the test would see the old state.
        backend.waitUntilDelivered();
        editor->timerCallback();
    }

    /** Gives the current slot a Wedge preset, which an effect value from the A6 must clear. */
    // The Wedge preset the surface shows: a plug-in surface's is its project's.
    void assignWedgePreset() { *editor->shownWedgePresetEntry() = 12; }
    // -1 means that no preset is assigned.
    int currentWedgePreset() const { return *editor->shownWedgePresetEntry(); }

    const ModRouteState& route (const char* name)
    {
        // The clamp keeps a negative index from turning into a huge size_t. A name that is not
        // found therefore reads the first route, so a misspelt name shows up as wrong values and
        // not as a crash.
        return editor->modOverlay.routeStates()[static_cast<size_t> (juce::jmax (0, modRouteIndex (name)))];
    }

    void setRoute (const char* name, const ModRouteState& state) { editor->storeModRouteState (modRouteIndex (name), state); }

    void setRouteEnabled (const char* name, bool on)
    {
        // Works on a copy of the whole state, so the source, destination and levels are stored
        // back as they were and only the switch changes.
        auto state = route (name);
        state.enabled = on;
        setRoute (name, state);
    }

    // The id must name an existing control, as the pointer is used unchecked.
    int rawOf (const char* id) { return editor->findParameterControl (id)->getRawValue(); }

    // juce::Image compares by shared pixel data, not by content. A LED counts as lit as soon as it
    // holds any image other than the editor's one shared "off" image.
    bool lit (const juce::ImageComponent& led) const { return led.getImage() != editor->ledOffImage; }

    // Relies on performanceComboSpecs and performanceCombos having the same order: the index found
    // in the first is used in the second. JUCE gives 0 when nothing is selected, so -1 can only
    // mean that no combo has this NRPN.
    int comboId (int nrpn)
    {
        for (size_t i = 0; i < performanceComboSpecs.size(); ++i)
            if (performanceComboSpecs[i].nrpn == nrpn)
                return editor->performanceCombos[i].combo.getSelectedId();

        return -1;
    }
};

/** A value of the chain table: an NRPN and value from the A6, the state before it, and what
    the editor shows and tells the host afterwards. */
struct ChainCase
{
    const char* name;
    int nrpn, value;
    // Runs before the records are cleared, so reports it causes are not held against the case.
    std::function<void (MainComponent&)> before;
    std::function<void (MainComponent&)> after;
    // The exact list, in order. An empty list claims that the host hears nothing.
    std::vector<HostReport> reports;
};
} // namespace

// The cases share one editor and run in order, and some build on the state the case before left.
// "DFX1 output on", for example, expects mask 7 only because the case before it left 5. Take care
// when moving, removing or inserting a case.
TEST_F (IncomingChain, EachKindOfValueReachesItsPlace)
{
    auto& e = *editor;
    // Decoded with the same function for the expected route and the expected report. The host gets
    // the raw value encoded again from category and index, which need not be the 1000 that
    // arrived.
    const auto portamentoSource = modSourceForRaw (1000);
    const auto nothing = [] (MainComponent&) {};

    // Full scale does not name the same source on every route: 4095 is expected as category 12,
    // source 21 on S&H MOD, but as category 11, source 10 on LFO 1 MOD. That is why the expected
    // reports use two different encoders, modSourceRaw and rawForModSource.
    const ChainCase cases[] {
        // The A6's envelope pages: 16383 only shows the page, 0 and 1 also set the trigger.
        { "ENV 1 TRIGGER page", 2706, 16383,
          [] (MainComponent& m) { m.selectPage (0); m.findParameterControl ("env1.trigselect")->setRawValueSilently (4095); },
          [this] (MainComponent& m)
          {
              // The case starts on page 0 with the trigger select at 4095, so tab 4 and the 0
              // checked below must both come from the received value.
              EXPECT_EQ (m.selectedPageTabIndex, 4);
              EXPECT_EQ (m.selectedEnvelopeIndex, 0);
              EXPECT_TRUE (m.envelopeTriggerOverlay.isVisible());
              EXPECT_FALSE (m.envelopeRetriggerOverlay.isVisible());
              EXPECT_EQ (rawOf ("env1.trigselect"), 0);
          },
          { { "env1.trigselect", 0 } } },
        { "ENV 1 trigger on", 2706, 1, [] (MainComponent& m) { m.findParameterControl ("env1.triggerenable")->setRawValueSilently (0); },
          [this] (MainComponent&) { EXPECT_EQ (rawOf ("env1.triggerenable"), 4095); },
          { { "env1.trigselect", 0 }, { "env1.triggerenable", 4095 } } },
        { "another value shows the page and goes on down the chain", 2706, 300, nothing,
          [this] (MainComponent& m)
          {
              // 300 is neither the page value nor a switch value. The page still opens and the
              // trigger select is still reported, but the value is then also reported as a plain
              // interface NRPN, which does not happen for 1 in the case above.
              EXPECT_EQ (m.selectedPageTabIndex, 4);
          },
          { { "env1.trigselect", 0 }, { "__interface:2706", 300 } } },
        { "ENV 3 loop page with 0", 2967, 0,
          [] (MainComponent& m)
          {
              m.selectPage (0);
              // Set silently while another page shows, so the panel's knob can only show 777 if
              // opening the page fills the rows from the controls.
              m.findParameterControl ("env3.attacktime")->setRawValueSilently (777);
          },
          [] (MainComponent& m)
          {
              EXPECT_EQ (m.selectedPageTabIndex, 4);
              EXPECT_EQ (m.selectedEnvelopeIndex, 2);
              EXPECT_FALSE (m.envelopeTriggerOverlay.isVisible());
              EXPECT_EQ (m.envelopePanel.getShownEnvelope(), 2);
              EXPECT_EQ (m.envelopePanel.rows[1].timeKnob.getValue(), 777.0);
              // A refresh is still marked pending here, although the knob checked above already
              // shows 777: the rows do not wait for it.
              EXPECT_EQ (m.asyncRefreshPending[MainComponent::envelopeRefresh].load(), 1);
          },
          {} },

        // Modulation routes and their pages.
        { "PORTAMENTO MOD 1 enables it through the route, not the switch handler", 3977, 1,
          [this] (MainComponent& m) { setRouteEnabled ("PORTAMENTO MOD", false); m.portamentoModEnabled = false; },
          [this] (MainComponent& m)
          {
              // The route and the separate flag were both switched off beforehand, so updating
              // only one of them fails the case.
              EXPECT_TRUE (route ("PORTAMENTO MOD").enabled);
              EXPECT_TRUE (m.portamentoModEnabled);
          },
          { { "__mod:PORTAMENTO MOD:enable", 1 } } },
        { "PORTAMENTO MOD 1000 is a source and leaves it on", 3977, 1000, nothing,
          [this, portamentoSource] (MainComponent&)
          {
              // One NRPN carries three kinds of value: 1 switches the route, 16383 opens its page
              // and 1000 selects a source. The route is still on from the case before, and
              // choosing a source must not change that.
              EXPECT_TRUE (route ("PORTAMENTO MOD").enabled);
              EXPECT_EQ (route ("PORTAMENTO MOD").category, portamentoSource.category);
              EXPECT_EQ (route ("PORTAMENTO MOD").source, portamentoSource.index);
          },
          { { "__mod:PORTAMENTO MOD:source", rawForModSource (portamentoSource.category, portamentoSource.index) } } },
        { "PORTAMENTO MOD page", 3977, 16383, [] (MainComponent& m) { m.selectPage (4); },
          [this] (MainComponent& m)
          {
              EXPECT_EQ (m.selectedPageTabIndex, 0);
              EXPECT_TRUE (m.modOverlay.isVisible());
              EXPECT_EQ (m.modOverlay.currentDestination(), "PORTAMENTO MOD");
              EXPECT_EQ (m.modOverlay.currentSection(), 9);
          },
          {} },
        { "LFO 1 MOD page while LFO 3 and another page show", 1033, 16383,
          [] (MainComponent& m) { m.selectPage (2); m.selectedLfoTab = 2; m.lfoTriggerPanel.selectLfo (2); },
          [this] (MainComponent& m)
          {
              // Started from page 2 with the third LFO selected, so the page, the tab and the
              // trigger panel each have to move. The tab and the panel keep their own index, hence
              // the two checks.
              EXPECT_EQ (m.selectedPageTabIndex, 1);
              EXPECT_EQ (m.selectedLfoTab, 0);
              EXPECT_EQ (m.lfoTriggerPanel.getSelectedIndex(), 0);
              EXPECT_TRUE (m.modOverlay.isVisible());
              EXPECT_EQ (m.modOverlay.currentDestination(), "LFO 1 MOD");
              EXPECT_EQ (m.modOverlay.currentSection(), 1);
          },
          {} },
        { "LFO 1 MOD page with 1 switches the route on, keeping its values", 1033, 1,
          [this] (MainComponent&) { setRoute ("LFO 1 MOD", { false, 3, 2, 4, 25.0, -10.0 }); },
          [this] (MainComponent&)
          {
              // The route was stored switched off with category 3, destination 4 and level 25.0.
              // Only the switch may differ afterwards.
              const auto& r = route ("LFO 1 MOD");
              EXPECT_TRUE (r.enabled);
              EXPECT_EQ (r.category, 3);
              EXPECT_EQ (r.destination, 4);
              EXPECT_EQ (r.level, 25.0);
          },
          { { "__mod:LFO 1 MOD:enable", 1 } } },
        { "FILTER 1 MOD 1 page with 0 switches it off", 2315, 0, [this] (MainComponent&) { setRouteEnabled ("FILTER 1 MOD 1", true); },
          [this] (MainComponent& m)
          {
              EXPECT_FALSE (route ("FILTER 1 MOD 1").enabled);
              // The LED on the filter page has to follow the stored route, not just the route
              // itself.
              EXPECT_FALSE (lit (m.filterModRows[0].led));
          },
          { { "__mod:FILTER 1 MOD 1:enable", 0 } } },
        { "its own enable NRPN with 5 switches it on", 2319, 5, nothing,
          [this] (MainComponent& m)
          {
              // Any non-zero value shown here counts as on: 5 arrives, but the host is told 1.
              EXPECT_TRUE (route ("FILTER 1 MOD 1").enabled);
              EXPECT_TRUE (lit (m.filterModRows[0].led));
          },
          { { "__mod:FILTER 1 MOD 1:enable", 1 } } },
        { "S&H MOD source, category order", 1424, 4095, nothing,
          [this] (MainComponent&) { EXPECT_EQ (std::make_pair (route ("S&H MOD").category, route ("S&H MOD").source), std::make_pair (12, 21)); },
          { { "__mod:S&H MOD:source", modSourceRaw (12, 21) } } },
        { "LFO 1 MOD source, the A6's order", 1036, 4095, nothing,
          [this] (MainComponent&) { EXPECT_EQ (std::make_pair (route ("LFO 1 MOD").category, route ("LFO 1 MOD").source), std::make_pair (11, 10)); },
          { { "__mod:LFO 1 MOD:source", rawForModSource (11, 10) } } },
        { "a level reaches the host re-encoded from the stored route", 1983, 2048, nothing,
          [this] (MainComponent&) { EXPECT_EQ (route ("OSC1 MOD1").level, modLevelToDisplay (2048)); },
          { { "__mod:OSC1 MOD1:level", modLevelFromDisplay (modLevelToDisplay (2048)) } } },

        // PERFORMANCE widgets.
        { "KEYBOARD ASSIGN", 3718, 0, nothing, [this] (MainComponent&) { EXPECT_EQ (comboId (3718), 2); }, {} },
        { "KEYBOARD POLYPHONY", 3716, 0, [this] (MainComponent&) { editor->performanceCombos[2].combo.setSelectedId (2, juce::dontSendNotification); },
          [this] (MainComponent&) { EXPECT_EQ (comboId (3716), 1); }, {} },

        // Mix and filter values.
        { "OSC 2 SINE on as a post-filter source", 2611, 4095,
          [] (MainComponent& m) { m.findParameterControl ("postfilter.noiseext")->setRawValueSilently (0); },
          [this] (MainComponent&) { EXPECT_EQ (rawOf ("postfilter.noiseext"), 1200); },
          { { "postfilter.noiseext", 1200 } } },
        { "and off again", 2611, 0, nothing, [this] (MainComponent&) { EXPECT_EQ (rawOf ("postfilter.noiseext"), 0); },
          { { "postfilter.noiseext", 0 } } },
        { "NOISE/EXT SOURCE item number 2", 2182, 2, nothing,
          [] (MainComponent& m)
          {
              // Item numbers count from 0 and combo ids from 1, so item 2 is id 3. The raw value
              // kept is that item's 1639, not the received 2. The next case sends 1000, which is
              // read as a raw value and gives id 2.
              EXPECT_EQ (m.noiseExtSourceSelector.getSelectedId(), 3);
              EXPECT_EQ (m.noiseExtSourceRaw, 1639);
          },
          {} },
        { "NOISE/EXT SOURCE raw 1000", 2182, 1000, nothing,
          [] (MainComponent& m) { EXPECT_EQ (m.noiseExtSourceSelector.getSelectedId(), 2); }, {} },

        // EFFECTS page values.
        { "voice mix output 2047 is MAIN", 3078, 2047, nothing,
          [this] (MainComponent& m)
          {
              // 2047 and the 2048 of the next case sit on either side of the border between MAIN
              // and AUX. The host gets the received value, not the route number.
              EXPECT_EQ (m.voiceMixOutputRoute, 1);
              EXPECT_TRUE (lit (m.voiceMixRouteLeds[0]));
              EXPECT_FALSE (lit (m.voiceMixRouteLeds[1]));
          },
          { { "__interface:3078", 2047 } } },
        { "2048 is AUX", 3078, 2048, nothing, [] (MainComponent& m) { EXPECT_EQ (m.voiceMixOutputRoute, 2); },
          { { "__interface:3078", 2048 } } },
        { "DIST. TYPE halfway between EASY and LIGHT", 3333, 1525, nothing,
          [] (MainComponent& m) { EXPECT_EQ (m.distortionTypeSelector.getSelectedId(), 1); }, { { "__interface:3333", 1525 } } },
        { "DFX1 output off", 3334, 0, [] (MainComponent& m) { m.distortionOutputMask = 7; m.refreshAnalogDistortionOutputLeds(); },
          [this] (MainComponent& m)
          {
              // The mask has one bit per output and DFX1 is bit 1, worth 2: 7 - 2 = 5, which
              // leaves LEDs 0 and 2 lit.
              EXPECT_EQ (m.distortionOutputMask, 5);
              EXPECT_TRUE (lit (m.distortionOutputLeds[0]));
              EXPECT_FALSE (lit (m.distortionOutputLeds[1]));
              EXPECT_TRUE (lit (m.distortionOutputLeds[2]));
          },
          { { "__interface:3334", 0 } } },
        { "DFX1 output on", 3334, 1, nothing,
          [this] (MainComponent& m)
          {
              // Setting bit 1 again in the 5 left by the case above gives 5 + 2 = 7.
              EXPECT_EQ (m.distortionOutputMask, 7);
              EXPECT_TRUE (lit (m.distortionOutputLeds[1]));
          },
          { { "__interface:3334", 1 } } },
        { "algorithm at full scale is the last, read back from the A6", 3603, 4095, [this] (MainComponent&) { assignWedgePreset(); },
          [this] (MainComponent& m)
          {
              EXPECT_EQ (currentWedgePreset(), -1) << "a value from the A6 clears the Wedge assignment";
              // Algorithms run from 0 to 28, so full scale gives 28, and the combo id is one
              // higher.
              EXPECT_EQ (m.digitalEffectAlgorithm, 28);
              EXPECT_EQ (m.effectSelector.getSelectedId(), 29);
              EXPECT_TRUE (m.effectReadbackOverlay.isVisible());
              EXPECT_EQ (m.effectReadbackOverlay.getMessage(), "Waiting for the A6 to load Room > Delay...");
          },
          { { "__interface:3603", 4095 } } },
        { "the algorithm already shown is not read back", 3603, 142,
          [] (MainComponent& m)
          {
              // 142 selects algorithm 1. Setting that by hand and hiding the overlay left by the
              // case above means that an overlay seen afterwards would come from a needless
              // readback.
              m.digitalEffectAlgorithm = 1;
              m.effectReadbackOverlay.setVisible (false);
          },
          [] (MainComponent& m)
          {
              EXPECT_EQ (m.digitalEffectAlgorithm, 1);
              EXPECT_FALSE (m.effectReadbackOverlay.isVisible());
          },
          { { "__interface:3603", 142 } } },
        { "a value beyond 4095 is full scale", 3072, 9000, nothing,
          [] (MainComponent& m) { EXPECT_EQ (m.percentPairs[voiceMixLevelPair].knob.getValue(), 100.0); },
          { { "__interface:3072", 4095 } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        c.before (e);
        // Cleared after the preparation and right before the value is sent, so the checks below
        // see only what the value itself caused.
        clearRecords();
        e.programEdited = false;

        a6Sends (c.nrpn, c.value);

        c.after (e);
        EXPECT_EQ (reports, c.reports);
        // Following the A6 is not an edit by the user, so the program must not be marked as
        // changed.
        EXPECT_FALSE (e.programEdited);
    }

    // Nothing applied went back to the A6.
    EXPECT_TRUE (backend.allSent().empty());
    // Looks at the editor's own output as well, since a message could still be waiting there
    // without having reached the backend.
    EXPECT_TRUE (e.hardwareMidiOutput.isEmpty());
}

// The cell is searched for instead of fixed, so the test keeps working when the effect tables
// change, as long as one suitable cell remains.
TEST_F (IncomingChain, EffectCellsByTheLabelsOfTheCurrentAlgorithm)
{
    auto& e = *editor;

    // A cell of columns 1..5 that has a parameter in one algorithm and none in another, where
    // no CONFIG row answers to its NRPN either.
    const auto configTakes = [&e] (int nrpn)
    {
        // Reads the labels of the algorithm currently set in the editor, so the caller has to set
        // it first. Rows with an empty label do not count, even if their NRPN matches.
        for (int row = 0; row < 6; ++row)
            if (! isEmptyEffectLabel (e.digitalEffectCellLabel (0, row)) && e.digitalEffectConfigNrpn (row) == nrpn)
                return true;
        return false;
    };

    int column = -1, row = -1, withCell = -1, withoutCell = -1;

    for (int c = 1; c < 6 && withoutCell < 0; ++c)
    {
        for (int r = 0; r < 6 && withoutCell < 0; ++r)
        {
            // Reset for each cell, so that both algorithms found belong to the same cell.
            withCell = withoutCell = -1;

            for (int algorithm = 0; algorithm < 29; ++algorithm)
            {
                // Written straight to the member, because the search only needs the labels and not
                // the effects of a real algorithm change.
                e.digitalEffectAlgorithm = algorithm;
                const auto empty = isEmptyEffectLabel (e.digitalEffectCellLabel (c, r));

                if (! empty && withCell < 0)
                    withCell = algorithm;
                // The cells are numbered column by column, six rows each: column 1, row 0 is 3603
                // + 6 = 3609, and column 5, row 5 is 3603 + 30 + 5 = 3638.
                if (empty && ! configTakes (3603 + 6 * c + r) && withoutCell < 0)
                    withoutCell = algorithm;
            }

            // A cell that is empty in every algorithm would otherwise end the search with no
            // algorithm that uses it.
            if (withCell < 0)
                withoutCell = -1;

            // Written for every cell tried. The loops stop as soon as withoutCell is set, so the
            // last pair written is the cell that was found.
            column = c;
            row = r;
        }
    }

    ASSERT_GE (withCell, 0);
    ASSERT_GE (withoutCell, 0);

    const auto nrpn = 3603 + 6 * column + row;

    // The search left its last algorithm in the member, so the wanted one is now selected
    // properly. Its reports are dropped before the value is sent.
    e.setDigitalEffectAlgorithm (withCell, false, true);
    clearRecords();
    assignWedgePreset();
    a6Sends (nrpn, 1234);
    // The knob shows the value in its own steps, so it reads back within one step.
    EXPECT_NEAR (e.describeDigitalEffectCell (column, row)->currentRaw, 1234, 41);
    // The host first hears of the bare NRPN and then of the cell, whose id is made from column,
    // row and NRPN.
    EXPECT_EQ (reports, (std::vector<HostReport> { { "__interface:" + juce::String (nrpn), 1234 },
                                                   { makeEffectTargetId (column, row, nrpn), 1234 } }));
    EXPECT_EQ (currentWedgePreset(), -1);

    // An empty cell takes nothing; the host has heard of the NRPN all the same.
    e.digitalEffectAlgorithm = withoutCell;
    clearRecords();
    a6Sends (nrpn, 1234);

    // Only the first of the two reports above remains, as there is no cell to name.
    EXPECT_EQ (reports, (std::vector<HostReport> { { "__interface:" + juce::String (nrpn), 1234 } }));

    EXPECT_TRUE (backend.allSent().empty());
}

TEST_F (IncomingChain, ASharedEffectNrpnReachesEveryCellThatCarriesIt)
{
    auto& e = *editor;

    // Two algorithms where the CONFIG OUT R cell and PARAM1's first row both carry NRPN 3609.
    struct Case
    {
        const char* algorithm;
        int value;
    };

    // The values differ, so the second case cannot pass on what the first one left in the knobs.
    const Case cases[] { { "Delay:Delay", 2000 }, { "Chorus:Chorus", 3100 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.algorithm);
        auto algorithm = -1;

        // Finds the algorithm by its name. If the name is missing the index stays -1 and the
        // ASSERT below stops the test.
        for (int a = 0; a < 29; ++a)
            if (juce::String (algorithmName (a)) == c.algorithm)
                algorithm = a;

        ASSERT_GE (algorithm, 0);
        e.setDigitalEffectAlgorithm (algorithm, false, true);
        // These two checks make sure that both cells really share the NRPN under this algorithm.
        // Without that the test would prove nothing about sharing.
        ASSERT_EQ (e.describeDigitalEffectCell (0, 3)->nrpn, 3609);
        ASSERT_EQ (e.describeDigitalEffectCell (1, 0)->nrpn, 3609);
        // Lets anything that selecting the algorithm has put off run first, so that it is cleared
        // here and not mistaken for a result of the value sent next.
        pumpFor (20);
        backend.clearSent();
        clearRecords();

        a6Sends (3609, c.value);

        // Both knobs show the value, each in its own steps, and the host hears of both.
        EXPECT_NEAR (e.describeDigitalEffectCell (0, 3)->currentRaw, c.value, 41);
        EXPECT_NEAR (e.describeDigitalEffectCell (1, 0)->currentRaw, c.value, 41);
        // The order is part of the check: the bare NRPN, then the cell in column 0, then the one
        // in column 1.
        EXPECT_EQ (reports, (std::vector<HostReport> { { "__interface:3609", c.value },
                                                       { makeEffectTargetId (0, 3, 3609), c.value },
                                                       { makeEffectTargetId (1, 0, 3609), c.value } }));
    }

    EXPECT_TRUE (backend.allSent().empty());
}

TEST_F (IncomingChain, HostAutomationOfAnInterfaceValueIsNotReportedBack)
{
    // The flag marks the change as coming from the host and is what keeps it from being reported.
    // The same NRPN arriving from the A6 is reported as "__interface:3078"; here that would tell
    // the host of its own automation.
    editor->applyingHostParameterChange = true;
    editor->applyIncomingInterfaceNrpn (3078, 4095, false);
    editor->applyingHostParameterChange = false;

    // The value is still applied: full scale gives route 3, where 2047 gave 1 and 2048 gave 2.
    // This shows that the empty report list does not come from the value being ignored.
    EXPECT_EQ (editor->voiceMixOutputRoute, 3);
    EXPECT_TRUE (reports.empty());
}
