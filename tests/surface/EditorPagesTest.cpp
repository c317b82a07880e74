// The OSCILLATORS, LFOs, FILTERS and ENVELOPES pages on the real editor: the FILTERS switches
// and selectors on the wire, the shared page operations, the tabs, the section preset buttons,
// where the page layouts put everything and how the page content settles its height. The
// snapshot test writes the laid-out pages as PNGs.
#include <gtest/gtest.h>

#include "editor/ComponentPropertyKeys.h"
#include "editor/MainComponent.h"
#include "support/MidiStreams.h"
#include "support/SnapshotFiles.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
using Rect = juce::Rectangle<int>;

// Runs the pages on a real editor whose outgoing MIDI goes to a recorder. The recorder is declared
// before the editor because its callback is passed to the constructor, and so it also outlives the
// editor.
class EditorPages : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    MidiRecorder host;
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (true, host.callback(), false, nullptr);

    void SetUp() override
    {
        pumpFor (20); // the page refreshes that construction leaves for the message loop
        // Empties the recorder, so a test starts without the messages that construction produced.
        host.take();
    }

    /** Clicks a button as a user does and lets its callback run. */
    void click (juce::Button& button)
    {
        // triggerClick() posts a message instead of calling back at once. Without the pump that
        // follows, the test would look at the state before the click.
        button.triggerClick();
        pumpFor (30);
    }

    // Gives the messages since the last call as "number=value" texts. Taking them empties the
    // recorder, so a bare call also serves to discard what came before.
    juce::StringArray sent()
    {
        pumpFor (30);
        return nrpnsIn (host.take());
    }

    // A missing id is reported as a failure but still yields a usable reference, the first
    // control, so the test can go on without a null pointer.
    ParameterControl& control (const char* id) const
    {
        auto* c = editor->findParameterControl (id);
        EXPECT_NE (c, nullptr) << id;
        return c != nullptr ? *c : *editor->parameterControls.front();
    }

    int indexOf (const char* id) const
    {
        for (size_t i = 0; i < editor->parameterControls.size(); ++i)
            if (juce::String (editor->parameterControls[i]->getInfo().id) == id)
                return static_cast<int> (i);

        // Marks the test as failed and goes on. The -1 is an index that the membership functions
        // must answer with false.
        ADD_FAILURE() << id;
        return -1;
    }

    // Comparing juce::Image objects tells whether they share the same pixel data, not whether they
    // look alike, so the LED has to show the editor's own image.
    bool isLit (const juce::ImageComponent& led) const { return led.getImage() == editor->ledOnColour (led); }
    bool isUnlit (const juce::ImageComponent& led) const { return led.getImage() == editor->ledOffImage; }

    /** Shows page 2, which no tab selects: the oscillator 2 controls flowed by section. */
    void showSectionFlowPage()
    {
        // The page is set directly, so resized() has to be called to lay it out.
        editor->currentPageGroup = pageOsc2;
        editor->resized();
    }
};

} // namespace

//==============================================================================================
TEST_F (EditorPages, FilterSwitchesAndSelectorsSendWhatTheA6Takes)
{
    editor->selectPage (3);
    // Drops anything the page change sent, so the first step sees its own messages alone.
    host.take();
    auto& e = *editor;

    // The steps run in order on one editor: the second click switches off what the first switched
    // on. feedbackLit is the expected state after the step, also for steps that use another
    // widget.
    struct Step
    {
        std::function<void()> act;
        juce::StringArray nrpns;
        const char* details;
        bool feedbackLit;
    };

    // A selector sends the raw value of the chosen item: id 4 of FILTER 2 INPUT gives 3074, id 5
    // of NOISE/EXT SOURCE gives 3277. The synchronous notification runs the handler before the
    // call returns.
    const Step steps[] {
        { [&] { click (e.filterFeedbackSwitch.button); }, { "2228=1" }, "FILTER FEEDBACK ON", true },
        { [&] { click (e.filterFeedbackSwitch.button); }, { "2228=0" }, "FILTER FEEDBACK OFF", false },
        { [&] { click (e.bpInvertSwitch.button); }, { "2609=1" }, "BP INVERT ON", false },
        { [&] { e.filter2InputSelector.setSelectedId (4, juce::sendNotificationSync); }, { "2465=3074" }, "FILTER 2 INPUT", false },
        { [&] { e.noiseExtSourceSelector.setSelectedId (5, juce::sendNotificationSync); }, { "2182=3277" }, "NOISE/EXT SOURCE", false },
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.details);
        step.act();
        // Compares the complete list, so an extra or repeated message fails the step too.
        EXPECT_EQ (sent(), step.nrpns);
        EXPECT_TRUE (e.parameterDetailsDisplay.getText().contains (step.details)) << e.parameterDetailsDisplay.getText();
        EXPECT_EQ (e.filterFeedbackOn, step.feedbackLit);
        EXPECT_EQ (e.filterFeedbackSwitch.button.getToggleState(), step.feedbackLit);
        EXPECT_TRUE (step.feedbackLit ? isLit (e.filterFeedbackSwitch.led) : isUnlit (e.filterFeedbackSwitch.led));
    }

    EXPECT_TRUE (e.bpInvertOn);
    EXPECT_TRUE (isLit (e.bpInvertSwitch.led));
    EXPECT_EQ (e.filter2InputRaw, 3074);
    EXPECT_EQ (e.noiseExtSourceRaw, 3277);
    EXPECT_EQ (e.filterBypassLed, &e.filterBypassSwitch.led) << "FILTER BYPASS lights orange unless told otherwise";
}

TEST_F (EditorPages, SwitchRefreshFollowsTheStateAndSendsNothing)
{
    auto& e = *editor;

    struct Case
    {
        bool on;
        int filter2Input, noiseSource;
        const char *filter2Text, *noiseText;
    };

    const Case cases[] {
        { true, 3074, 3277, "BANDPASS", "EXTERNAL" },
        { false, 1538, 410, "MIX", "OFF" },          // halfway: the lower item
        { true, -500, 16383, "OFF", "EXTERNAL" },    // out of range: the ends
        { false, 2051, 1639, "NOTCH", "PINK" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.filter2Text);
        // Writes the state behind the widgets' backs, as a loaded program would, so that the
        // refresh has something to catch up with.
        e.filterFeedbackOn = e.filterBypassOn = e.bpInvertOn = c.on;
        e.filter2InputRaw = c.filter2Input;
        e.noiseExtSourceRaw = c.noiseSource;

        e.refreshPerformanceSwitches();

        // Setting the widgets must not run the handlers that send. Otherwise showing a received
        // value would send it straight back to the A6.
        EXPECT_TRUE (sent().isEmpty());
        EXPECT_FALSE (e.switchRefreshInProgress);
        // The raw value need not be one that an item sends. 1538 lies halfway between two items
        // and shows MIX, while -500 and 16383 show the first and the last item.
        EXPECT_EQ (e.filter2InputSelector.getText(), c.filter2Text);
        EXPECT_EQ (e.noiseExtSourceSelector.getText(), c.noiseText);
        EXPECT_EQ (e.filter2InputRaw, c.filter2Input) << "the refresh shows the state, it does not change it";
        EXPECT_EQ (e.noiseExtSourceRaw, c.noiseSource);

        // The three switches got the same state, so one loop checks that toggle and LED agree on
        // each.
        for (auto* widgets : { &e.filterFeedbackSwitch, &e.filterBypassSwitch, &e.bpInvertSwitch })
        {
            EXPECT_EQ (widgets->button.getToggleState(), c.on);
            EXPECT_TRUE (c.on ? isLit (widgets->led) : isUnlit (widgets->led));
        }

        if (c.on)
        {
            // Checked by image, because a test for lit alone would not show which colour is used.
            EXPECT_TRUE (e.filterBypassSwitch.led.getImage() == e.ledOrangeImage) << "FILTER BYPASS lights orange";
        }
    }
}

TEST_F (EditorPages, FilterModButtonsOpenTheirRoutesAndLedsFollowTheRoutes)
{
    auto& e = *editor;
    editor->selectPage (3);

    // Rows 0 to 2 belong to filter 1 and rows 3 to 5 to filter 2. Row 4 is therefore 4 / 3 + 1 = 2
    // and 4 % 3 + 1 = 2, that is FILTER 2 MOD 2.
    click (e.filterModRows[4].button);
    EXPECT_TRUE (e.modOverlay.isVisible());
    EXPECT_EQ (e.modOverlay.currentDestination(), "FILTER 2 MOD 2");
    EXPECT_EQ (e.modOverlay.currentSection(), 3);
    EXPECT_EQ (e.filterModRows[4].caption.getText(), "MOD 2");

    // A route switched on lights its row's LED; the refreshers agree with the stored routes.
    e.setModRouteEnabled ("FILTER 1 MOD 3", true);
    EXPECT_TRUE (isLit (e.filterModRows[2].led));

    // Row 2 was checked above, so the loop passes over it and wants the other five dark.
    for (size_t k = 0; k < 6; ++k)
        EXPECT_TRUE (k == 2 || isUnlit (e.filterModRows[k].led)) << k;

    // Copies the stored state and changes one field, so the route's other settings stay as they
    // are. Tests call a refresher afterwards to bring the LEDs in line.
    const auto storeEnabled = [&e] (const char* route, bool on)
    {
        auto state = e.modOverlay.routeStates()[static_cast<size_t> (modRouteIndex (route))];
        state.enabled = on;
        e.storeModRouteState (modRouteIndex (route), state);
    };

    storeEnabled ("FILTER 2 MOD 1", true);
    // One route goes on and another off before a single refresh, so the refresher has to clear
    // LEDs as well as light them.
    storeEnabled ("FILTER 1 MOD 3", false);
    e.refreshFilterModLeds();
    EXPECT_TRUE (isLit (e.filterModRows[3].led));
    EXPECT_TRUE (isUnlit (e.filterModRows[2].led));

    storeEnabled ("FILTER 2 MOD 3", true);
    // The general refresher must cover the filter rows too, not just refreshFilterModLeds().
    e.refreshModRouteIndicators();
    EXPECT_TRUE (isLit (e.filterModRows[5].led));
}

//==============================================================================================
TEST_F (EditorPages, SelectControlOptionSetsTheOnOrOffValue)
{
    struct Case
    {
        const char* id;
        bool on;
        int raw;
    };

    // The on value depends on the control: 2069 for lfo3.enable, 4096 for osc1.env1pitch.enable.
    // Off is 0 for both.
    const Case cases[] {
        { "lfo3.enable", true, 2069 },
        { "lfo3.enable", false, 0 },
        { "osc1.env1pitch.enable", true, 4096 },
        { "osc1.env1pitch.enable", false, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.id) + (c.on ? " on" : " off"));
        // Opened anew for each case, since otherwise the check that the overlay closes would hold
        // without the call doing anything.
        editor->openModOverlay ("OSC1 MOD1", 0);
        editor->selectControlOption (c.id, c.on);

        EXPECT_EQ (control (c.id).getRawValue(), c.raw);
        EXPECT_FALSE (editor->modOverlay.isVisible()) << "the MODS overlay closes";
        EXPECT_TRUE (sent().contains (juce::String (control (c.id).getInfo().nrpn) + "=" + juce::String (c.raw)));
    }

    // An id without a control only closes the overlay.
    std::vector<int> before;
    // Remembers every raw value, so a call with an unknown id can be shown to leave all controls
    // alone and not just the one expected.
    for (const auto& c : editor->parameterControls)
        before.push_back (c->getRawValue());

    editor->openModOverlay ("OSC1 MOD1", 0);
    // Discards whatever was sent so far, so that the empty check below covers the next call alone.
    sent();
    editor->selectControlOption ("lfo4.enable", true);
    EXPECT_FALSE (editor->modOverlay.isVisible());
    EXPECT_TRUE (sent().isEmpty());

    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ (editor->parameterControls[i]->getRawValue(), before[i]) << i;
}

TEST_F (EditorPages, MembershipTests)
{
    // One beyond the last valid index. Together with -1 it checks both ends of the range.
    const auto pastTheEnd = static_cast<int> (editor->parameterControls.size());

    EXPECT_TRUE (editor->isPerformanceGridControl (indexOf ("performance.arp.length")));
    EXPECT_FALSE (editor->isPerformanceGridControl (indexOf ("performance.tempo")));
    EXPECT_FALSE (editor->isPerformanceGridControl (pastTheEnd));
    EXPECT_FALSE (editor->isPerformanceGridControl (-1));

    // Every envelope row stands in the bridge section: no control belongs to an envelope tab.
    for (const auto envelope : { 0, 1, 2 })
    {
        // Set directly, because the question depends on the selected envelope and on no layout.
        editor->selectedEnvelopeIndex = envelope;

        for (int i = 0; i < pastTheEnd; ++i)
            EXPECT_FALSE (editor->isControlOfSelectedEnvelope (i)) << i;
    }

    EXPECT_FALSE (editor->isControlOfSelectedEnvelope (pastTheEnd));
}

TEST_F (EditorPages, TabsSelectHighlightRefreshAndRelayout)
{
    // The tab and the selected index are read through functions, so the index is fetched after the
    // click and not when the table is built.
    struct Case
    {
        int page;
        std::function<juce::TextButton&()> tab;
        std::function<int()> selected;
    };

    auto& e = *editor;
    const Case cases[] {
        { 1, [&e]() -> juce::TextButton& { return e.lfoTabButtons[2]; }, [&e] { return e.selectedLfoTab; } },
        { 1, [&e]() -> juce::TextButton& { return e.lfoTabButtons[3]; }, [&e] { return e.selectedLfoTab; } },
        { 4, [&e]() -> juce::TextButton& { return e.envelopeTabButtons[2]; }, [&e] { return e.selectedEnvelopeIndex; } },
        { 4, [&e]() -> juce::TextButton& { return e.envelopeTabButtons[0]; }, [&e] { return e.selectedEnvelopeIndex; } },
    };

    for (const auto& c : cases)
    {
        // Selecting the page first and letting its refresh run keeps that refresh from being taken
        // for the effect of the click.
        editor->selectPage (c.page);
        pumpFor (30);   // the page's own display refresh
        auto& tab = c.tab();
        SCOPED_TRACE (tab.getButtonText());

        // A relayout puts the viewport back where the frame wants it.
        editor->pageViewport.setBounds ({});
        click (tab);

        if (c.page == 1)
        {
            EXPECT_EQ (editor->lfoTriggerPanel.getSelectedIndex(), c.selected());
        }
        else
        {
            // The panel and the retrigger overlay each keep an index of their own, and both have
            // to follow the tab.
            EXPECT_EQ (editor->envelopePanel.getShownEnvelope(), c.selected());
            EXPECT_EQ (editor->envelopeRetriggerOverlay.getTriggerPanel().getSelectedIndex(), c.selected());
        }
        // The bounds were emptied before the click, so these numbers can only come from a new
        // layout.
        EXPECT_EQ (editor->pageViewport.getBounds(), Rect (334, 190, 922, 672));
        EXPECT_TRUE (tab.getToggleState());
        EXPECT_EQ (tab.findColour (juce::TextButton::buttonColourId), editor->getLayoutLightColour());

        // The two sets of tabs are arrays of different types, as the LFO page has a fourth tab, so
        // a plain pointer and a count stand for either.
        auto* tabs = c.page == 1 ? static_cast<juce::TextButton*> (editor->lfoTabButtons.data()) : editor->envelopeTabButtons.data();
        const auto count = c.page == 1 ? editor->lfoTabButtons.size() : editor->envelopeTabButtons.size();

        for (size_t k = 0; k < count; ++k)
        {
            const auto selected = static_cast<int> (k) == c.selected();
            // The clicked button has to sit at the selected index, and the loop requires that no
            // other tab is toggled.
            EXPECT_EQ (&tabs[k] == &tab, selected) << k;
            EXPECT_EQ (tabs[k].getToggleState(), selected) << k;
        }
    }
}

namespace
{
/** Which preset overlay is open: "envelope" and its title, or "section", its id and its title. */
juce::String openedPresetOverlay (const MainComponent& e)
{
    // The envelope overlay is looked at first and would hide an open section overlay, so a caller
    // that needs a definite answer closes both beforehand.
    if (e.envelopePresetOverlay != nullptr)
        return "envelope " + e.envelopePresetOverlay->getTitle();

    if (e.sectionPresetOverlay != nullptr)
        return "section " + e.sectionPresetOverlaySection + " " + e.sectionPresetOverlay->getTitle();

    return {};
}
} // namespace

TEST_F (EditorPages, PresetButtonsNameTheirSectionAndOpenItsPresets)
{
    struct Case
    {
        juce::TextButton* button;
        const char *name, *tooltip, *opened;
    };

    auto& e = *editor;
    const Case cases[] {
        { &e.envelopePresetButtons[0], "ENV 1 User Presets", "OPEN ENV 1 USER PRESETS", "envelope ENV 1" },
        { &e.envelopePresetButtons[2], "ENV 3 User Presets", "OPEN ENV 3 USER PRESETS", "envelope ENV 3" },
        { &e.sectionPresetButtons[0], "PRE-FILTER MIX User Presets", "OPEN PRE-FILTER MIX USER PRESETS",
          "section pre-filter-mix PRE-FILTER MIX" },
        { &e.sectionPresetButtons[1], "FILTER 2 (24dB) User Presets", "OPEN FILTER 2 (24dB) USER PRESETS",
          "section filter-2 FILTER 2 (24dB)" },
        { &e.sectionPresetButtons[3], "SAMPLE & HOLD User Presets", "OPEN SAMPLE & HOLD USER PRESETS",
          "section sample-and-hold SAMPLE & HOLD" },
        { &e.sectionPresetButtons[5], "PITCH WHEEL & MOD WHEEL ASSIGN User Presets", "OPEN PITCH WHEEL & MOD WHEEL ASSIGN USER PRESETS",
          "section wheel-assign PITCH WHEEL & MOD WHEEL ASSIGN" },
        { &e.sectionPresetButtons[6], "PORTAMENTO User Presets", "OPEN PORTAMENTO USER PRESETS",
          "section portamento PORTAMENTO" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_EQ (c.button->getName(), c.name);
        EXPECT_EQ (c.button->getTooltip(), c.tooltip);
        EXPECT_EQ (c.button->getButtonText(), "");
        EXPECT_EQ (&c.button->getLookAndFeel(), &e.largeGreyButtonLook);
        // A property that was never set reads as false, so this also fails when the key is
        // missing.
        EXPECT_TRUE (static_cast<bool> (c.button->getProperties()[PropertyKeys::a6LayoutExcludeFromLegacyOrder]));
        EXPECT_EQ (c.button->getParentComponent(), &e.pageAreaComponent);

        // Closes both overlays so that one left by the previous case cannot be reported as the
        // result of this click.
        e.envelopePresetOverlay.reset();
        e.sectionPresetOverlay.reset();
        // Calls the handler itself, so the overlay is open on the next line without running the
        // message loop.
        c.button->onClick();
        EXPECT_EQ (openedPresetOverlay (e), c.opened);
    }
}

TEST_F (EditorPages, PanelPresetButtonsOpenTheSelectedSectionsPresets)
{
    struct Case
    {
        int envelope, lfoTab;
        juce::StringArray calls;
    };

    // Each case lists what is open after the dynamics button and then after the wave-type button.
    // With LFO tab 3 the second button opens nothing, so the dynamics overlay is still there and
    // its text appears twice.
    const Case cases[] {
        { 2, 0, { "section dynamics-env3 ENV 3 DYNAMICS", "section wave-type-lfo1 LFO 1 WAVE TYPE" } },
        { 0, 3, { "section dynamics-env1 ENV 1 DYNAMICS", "section dynamics-env1 ENV 1 DYNAMICS" } },   // the sample and hold has no wave-type presets
    };

    for (const auto& c : cases)
    {
        // Only the indices are changed. The handlers read them at the time of the click, so no
        // relayout is needed.
        editor->selectedEnvelopeIndex = c.envelope;
        editor->selectedLfoTab = c.lfoTab;
        editor->onDynamicsPresetClicked();
        juce::StringArray opened { openedPresetOverlay (*editor) };
        editor->onWaveTypePresetClicked();
        opened.add (openedPresetOverlay (*editor));
        EXPECT_EQ (opened, c.calls);
    }
}

//==============================================================================================
TEST_F (EditorPages, SectionPagesPlaceTheirWidgetsAndRenderThem)
{
    auto& e = *editor;
    // The pages' own rules, without the built-in layout's rows over them.
    e.layoutOverrideStore.clearOverrides();
    using Widget = std::pair<const juce::Component*, Rect>;

    // Checks visibility as well as bounds, because a hidden widget can still hold the right bounds
    // from an earlier layout. The number in a failure is the position in the list.
    const auto expectPlaced = [] (const std::vector<Widget>& widgets)
    {
        for (size_t i = 0; i < widgets.size(); ++i)
        {
            EXPECT_TRUE (widgets[i].first->isVisible()) << i;
            EXPECT_EQ (widgets[i].first->getBounds(), widgets[i].second) << i;
        }
    };

    // Headers come from a pool that each page fills from the start, so the same index has a
    // different title per page: 0 is PRE-FILTER MIX here and OSC 1 TUNING on the next page. Check
    // the title before using the bounds.
    const auto poolHeader = [&e] (size_t i) -> const SectionHeader& { return *e.sectionHeaders[i]; };

    // FILTERS
    e.selectPage (3);
    EXPECT_EQ (poolHeader (0).getTitle(), "PRE-FILTER MIX");
    // The columns fill the width of 922: three controls of 298 with gaps of 14 (2 * 312 + 298 =
    // 922), or two filter halves of 454 with the same gap (468 + 454 = 922). A preset button ends
    // 4 px before its header does.
    expectPlaced ({
        { &poolHeader (0), { 0, 2, 922, 26 } },
        { &e.sectionPresetButtons[0], { 874, 5, 44, 20 } },
        { &control ("prefilter.osc1"), { 0, 28, 298, 77 } },
        { &control ("prefilter.ringmod"), { 624, 28, 298, 77 } },
        { &control ("prefilter.subosc2"), { 312, 109, 298, 77 } },
        { &e.filterFeedbackSwitch.button, { 112, 194, 24, 24 } },
        { &e.filterFeedbackSwitch.led, { 140, 202, 18, 18 } },
        { &e.filterBypassSwitch.button, { 269, 194, 24, 24 } },
        { &e.bpInvertSwitch.button, { 406, 194, 24, 24 } },
        { &e.filter2InputSelector, { 583, 192, 76, 28 } },
        { &e.noiseExtSourceSelector, { 776, 192, 146, 28 } },
        { &e.filter1Header, { 0, 234, 454, 26 } },
        { &e.filter2Header, { 468, 234, 454, 26 } },
        { &e.sectionPresetButtons[1], { 874, 237, 44, 20 } },
        { &control ("filter2.frequency"), { 468, 264, 454, 78 } },
        { &e.filterModRows[0].button, { 232, 403, 24, 24 } },
        { &e.filterModRows[1].button, { 332, 403, 24, 24 } },
        { &e.filterModRows[2].button, { 431, 403, 24, 24 } },
        { &e.filterModRows[3].button, { 700, 403, 24, 24 } },
        { &e.filterModRows[5].button, { 899, 403, 24, 24 } },
        { &e.postFilterMixHeader, { 0, 446, 922, 26 } },
        { &e.sectionPresetButtons[2], { 874, 449, 44, 20 } },
        { &control ("postfilter.noiseext"), { 624, 554, 298, 77 } },
    });
    EXPECT_FALSE (e.filtersHeader.isVisible());
    EXPECT_EQ (e.pageAreaComponent.getBounds(), Rect (0, 0, 922, 672));
    EXPECT_FALSE (e.pageViewport.isVerticalScrollBarShown());
    EXPECT_TRUE (writeSnapshot (e, "editor-pages-filters.png").existsAsFile());

    // OSCILLATORS: the panels' bands are cut and every oscillator control is hidden.
    e.selectPage (2);
    const char* const titles[] { "OSC 1 TUNING", "OSC 1 WAVES", "OSC 2 TUNING", "OSC 2 WAVES", "ENV 1 TO OSC 1 PITCH", "ENV 1 TO OSC 2 PITCH" };
    // Two columns of 453 with a gap of 16: 469 + 453 = 922.
    const Rect headerBounds[] { { 0, 2, 453, 30 }, { 0, 161, 453, 30 }, { 469, 2, 453, 30 }, { 469, 161, 453, 30 },
                                { 0, 456, 453, 30 }, { 469, 456, 453, 30 } };

    for (size_t i = 0; i < std::size (titles); ++i)
    {
        EXPECT_EQ (poolHeader (i).getTitle(), titles[i]);
        expectPlaced ({ { &poolHeader (i), headerBounds[i] } });
    }

    expectPlaced ({
        { &e.osc2ToOsc1FmHeader, { 0, 342, 759, 30 } },
        { &e.oscSyncHeader, { 771, 342, 151, 30 } },
        { &e.nzextModulationHeader, { 0, 576, 922, 30 } },
    });

    // A reference, so the later checks see the bands of whichever page was laid out last. A band
    // that the page does not use is empty.
    const auto& bands = e.sectionPanelBands;
    // A band starts where its header ends, here 2 + 30 = 32. The OSC WAVES bands start 6 px lower:
    // 161 + 30 + 6 = 197.
    EXPECT_EQ (bands.oscTuning[0], std::optional<Rect> (Rect (0, 32, 453, 118)));
    EXPECT_EQ (bands.oscTuning[1], std::optional<Rect> (Rect (469, 32, 453, 118)));
    EXPECT_EQ (bands.oscWaves[0], std::optional<Rect> (Rect (0, 197, 453, 128)));
    EXPECT_EQ (bands.oscEnvPitch[1], std::optional<Rect> (Rect (469, 486, 453, 84)));
    EXPECT_EQ (bands.osc2ToOsc1Fm, std::optional<Rect> (Rect (0, 372, 759, 84)));
    EXPECT_EQ (bands.oscSync, std::optional<Rect> (Rect (771, 372, 151, 84)));
    // Ends at 606 + 74 = 680, which is 8 px below the 672 px view and so inside the 16 px
    // tolerance of the height check that follows.
    EXPECT_EQ (bands.noiseExtModulation, std::optional<Rect> (Rect (0, 606, 922, 74)));

    // The panels take the place of the separate controls on this page, so a control left visible
    // would lie over a panel.
    for (const auto& c : e.parameterControls)
        EXPECT_FALSE (c->isVisible()) << c->getInfo().id;

    // The registered panels end within 16 px of the view: the content takes the view's height.
    EXPECT_EQ (e.pageAreaComponent.getHeight(), e.pageViewport.getHeight());
    EXPECT_FALSE (e.pageViewport.isVerticalScrollBarShown());
    EXPECT_TRUE (writeSnapshot (e, "editor-pages-oscillators.png").existsAsFile());

    // ENVELOPES
    e.selectPage (4);
    // Tabs of 303 repeat every 309 px. Each preset button lies inside its tab, 255 px from the
    // tab's left edge: 309 + 255 = 564 and 618 + 255 = 873.
    expectPlaced ({
        { &e.envelopeTabButtons[0], { 0, 2, 303, 30 } },
        { &e.envelopeTabButtons[1], { 309, 2, 303, 30 } },
        { &e.envelopeTabButtons[2], { 618, 2, 303, 30 } },
        { &e.envelopePresetButtons[0], { 255, 7, 44, 20 } },
        { &e.envelopePresetButtons[1], { 564, 7, 44, 20 } },
        { &e.envelopePresetButtons[2], { 873, 7, 44, 20 } },
    });
    EXPECT_EQ (bands.envelopePanel, std::optional<Rect> (Rect (0, 38, 922, 622)));
    EXPECT_FALSE (bands.oscTuning[0].has_value()) << "each pass starts without bands";
    EXPECT_EQ (e.pageAreaComponent.getHeight(), 672);
    EXPECT_TRUE (e.envelopeTabButtons[0].getToggleState());
    EXPECT_TRUE (writeSnapshot (e, "editor-pages-envelopes.png").existsAsFile());

    // Page 2: the oscillator 2 controls flowed by section under pooled headers.
    showSectionFlowPage();
    EXPECT_EQ (poolHeader (0).getTitle(), "NZEXT OSCILLATOR MODULATION");
    EXPECT_EQ (poolHeader (3).getTitle(), "ENV 1 TO OSC 2 PITCH");
    // Sections stack from the top with 5 px after each row: the control at 38 is 56 high, so the
    // next one starts at 38 + 56 + 5 = 99 and the following header at 99 + 56 + 5 = 160.
    expectPlaced ({
        { &poolHeader (0), { 0, 2, 922, 30 } },
        { &control ("osc.nzext.osc2expfm"), { 0, 38, 922, 56 } },
        { &control ("osc.nzext.osc2pwm"), { 0, 99, 922, 56 } },
        { &poolHeader (1), { 0, 160, 922, 30 } },
        { &poolHeader (3), { 0, 527, 922, 30 } },
    });
    // Here the waves band takes the full width and a place in the stack: 394 + 128 + 5 = 527 is
    // where the last header starts.
    EXPECT_EQ (bands.oscWaves[1], std::optional<Rect> (Rect (0, 394, 922, 128)));
    EXPECT_FALSE (control ("osc2.semitone").isVisible());
    EXPECT_FALSE (control ("osc1.semitone").isVisible());
    EXPECT_EQ (e.pageAreaComponent.getHeight(), 672);
    EXPECT_TRUE (writeSnapshot (e, "editor-pages-page2.png").existsAsFile());
}

TEST_F (EditorPages, PageContentSettlesItsHeightAndScrollsOnlyWhenItMust)
{
    auto& e = *editor;
    auto& store = e.layoutOverrideStore;
    // A bare component stands in for page content, so the test can choose how far down the content
    // reaches. As a local it is destroyed before the fixture's editor.
    juce::Component probe;
    e.pageAreaComponent.addAndMakeVisible (probe);
    // Content is measured through registered targets, so the probe has to be registered as well as
    // added to the page.
    store.registerTarget ("test.pageProbe", "PROBE", &probe, {});
    store.registerTarget ("editor.filters.filter1.header", "FILTER 1", &e.filter1Header, {});
    e.selectPage (3);

    const auto view = e.pageViewport.getHeight();
    ASSERT_EQ (view, 672);

    struct Case
    {
        int probeBottom;
        std::optional<int> stored;
        int height;
        bool scrollBar;
    };

    // The view is 672 high. Content down to 688 (16 more) keeps that height without a scroll bar,
    // and 689 is enough to scroll. A stored height wins over the probe: 688 pins the view although
    // the probe ends at 900, and 1200 scrolls past the probe's 700.
    const Case cases[] {
        { view + 16, std::nullopt, view, false },
        { view + 17, std::nullopt, view + 17, true },
        { 900, view + 16, view, false },         // a stored height within 16 px pins the view
        { 700, 1200, 1200, true },               // a larger stored height scrolls further
        { 300, std::nullopt, view, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.probeBottom);
        // Also removes a page height stored by the previous case, which would otherwise decide
        // this one.
        store.clearOverrides();

        if (c.stored)
            store.setPageHeight (e.currentPageKey(), *c.stored);

        // The bottom edge is (probeBottom - 20) + 20, exactly the value the case asks for.
        probe.setBounds (10, c.probeBottom - 20, 10, 20);
        e.resized();

        EXPECT_EQ (e.pageAreaComponent.getHeight(), c.height);
        EXPECT_EQ (e.pageAreaComponent.getWidth(), 922);
        EXPECT_EQ (e.pageViewport.isVerticalScrollBarShown(), c.scrollBar);
    }

    // Scrolled down, then the page fits again: back to the top.
    store.clearOverrides();
    // The content now ends at 880 + 20 = 900, so there are 900 - 672 = 228 px to scroll and the
    // position of 150 below can be reached.
    probe.setBounds (10, 880, 10, 20);
    e.resized();
    e.pageViewport.setViewPosition (0, 150);
    ASSERT_EQ (e.pageViewport.getViewPositionY(), 150);

    // With its bottom at 620 the probe fits the view again. Keeping the old scroll position would
    // leave the top of the page out of sight.
    probe.setBounds (10, 600, 10, 20);
    e.resized();
    EXPECT_EQ (e.pageViewport.getViewPositionY(), 0);
    EXPECT_EQ (e.pageAreaComponent.getHeight(), view);

    // A hidden target does not count; the FILTERS page's own controls (the FILTER 1 header
    // among them) still do.
    probe.setBounds (10, 880, 10, 20);
    // Same bounds as the probe that made the page scroll before, so visibility is the only
    // difference.
    probe.setVisible (false);
    e.resized();
    EXPECT_EQ (e.pageAreaComponent.getHeight(), view);
    // Brackets the measured bottom: low enough to include the FILTER 1 header, yet above the top
    // of the hidden probe.
    EXPECT_GE (e.visibleContentBottom(), e.filter1Header.getBottom());
    EXPECT_LT (e.visibleContentBottom(), 880);

    // The probe was registered by address and is about to go out of scope, so it is taken out of
    // the store and off the page before the editor is destroyed.
    store.clearRegisteredTargets();
    e.pageAreaComponent.removeChildComponent (&probe);
}
