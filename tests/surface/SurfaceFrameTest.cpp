// The editor surface's frame: where resized puts the frame's widgets, what paint draws under
// each LAYOUT COLOR, the page tabs and page switching, the appearance appliers, button styles
// and LEDs. The snapshot test writes the whole surface per page and colour scheme as PNGs.
#include <gtest/gtest.h>

#include "editor/ComponentPropertyKeys.h"
#include "editor/MainComponent.h"
#include "support/ParameterRow.h"
#include "support/SnapshotFiles.h"
#include "support/TestEnvironment.h"
#include "support/StatusLogReading.h"
#include "widgets/LcdColourPalette.h"
#include "widgets/LcdPaletteStyling.h"

using namespace orvane::test;

namespace
{
using Rect = juce::Rectangle<int>;

// Fixture for the frame tests. Each test builds its own MainComponent without opening a window,
// then changes it through the helpers below, which call the editor's handlers synchronously, so
// that a check can stand on the very next line. Tests read the result from the editor's members or
// from the pixels of snapshot(). A test that goes through a posted event, such as triggerClick,
// has to call pumpFor before it looks.
class SurfaceFrame : public ::testing::Test
{
protected:
    // Declared before the editor because members are built in this order and destroyed in reverse.
    // The temporary application data is therefore in place before the editor's constructor runs
    // and is still there while its destructor runs.
    TemporaryAppData appData;
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (true, nullptr, false, nullptr);

    void SetUp() override
    {
        pumpFor (20); // the page refreshes that construction leaves for the message loop
    }

    // The synchronous notification runs the list's change handler before this returns. JUCE sends
    // no change for an id that is already selected, so choosing the current scheme again does not
    // apply it a second time. A test that needs the appliers to run must come from another scheme.
    void selectLayoutColour (int id) { editor->layoutColourList.setSelectedId (id, juce::sendNotificationSync); }

    void setDiagnosticMode (bool on)
    {
        // The toggle changes silently and first, so the handler called by hand on the next line
        // runs once and meets the new state. The explicit resized() then puts the widgets at the
        // bounds of that mode before the caller compares them.
        editor->diagnosticModeToggle.setToggleState (on, juce::dontSendNotification);
        editor->onDiagnosticModeToggled();
        editor->resized();
    }

    // The scale of 1.0 makes one image pixel equal one surface unit, so tests can use component
    // bounds directly as pixel coordinates. Child components are drawn too, which means a probe
    // point must lie where no child covers the background under test.
    juce::Image snapshot() const { return editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f); }

    ParameterControl& control (const char* id) const
    {
        // A function that returns a value cannot use ASSERT_NE, so an unknown id is recorded as a
        // failure with its name and the first control stands in for it. The test then runs on
        // without following a null pointer. This needs at least one control in parameterControls.
        auto* c = editor->findParameterControl (id);
        EXPECT_NE (c, nullptr) << id;
        return c != nullptr ? *c : *editor->parameterControls.front();
    }
};

juce::String hex (juce::Colour colour)
{
    // The digits come out in lower case with alpha first and without leading zeros: opaque
    // 0x181818 gives "ff181818", and white at alpha 0x6b gives "6bffffff". Expected strings have
    // to be written in the same form.
    return juce::String::toHexString (static_cast<int> (colour.getARGB()));
}

//==============================================================================================
TEST_F (SurfaceFrame, ResizedPlacesTheFrameAtTheDesignSize)
{
    auto& e = *editor;

    for (const auto diagnostic : { false, true })
    {
        SCOPED_TRACE (diagnostic ? "diagnostic mode" : "normal mode");
        setDiagnosticMode (diagnostic);

        // Diagnostic mode narrows the five menu buttons to make room for the layout button. Button
        // 4 starts at 235 + 4 * (199 + 6) = 1055 and ends at 1254 in normal mode. In diagnostic
        // mode it starts at 235 + 4 * (170 + 6) = 939 and ends at 1109, just short of the layout
        // button at 1118.
        const auto menuWidth = diagnostic ? 170 : 199;
        // The table is built inside the loop because some rows depend on the mode. Rect() stands
        // for empty bounds at the origin, expected of the two diagnostic widgets in normal mode.
        // The page tabs step by 148 + 6, so tab 5 starts at 334 + 5 * 154 = 1104.
        const std::pair<juce::Component*, Rect> cases[] {
            { &e.logoImage, { 24, 22, 195, 92 } },
            { &e.layoutModeButton, diagnostic ? Rect (1118, 64, 138, 34) : Rect() },
            { &e.lastNrpnLabel, diagnostic ? Rect (235, 22, 1021, 30) : Rect() },
            { &e.topMenuButtons[0], { 235, 64, menuWidth, 34 } },
            { &e.topMenuButtons[4], { 235 + 4 * (menuWidth + 6), 64, menuWidth, 34 } },
            { &e.pageTabButtons[0], { 334, 146, 148, 36 } },
            { &e.pageTabButtons[5], { 1104, 146, 148, 36 } },
            { &e.pageViewport, { 334, 190, 922, 672 } },
            { &e.programSelectorBankLabel, { 50, 894, 108, 30 } },
            { &e.programNumberDisplay, { 168, 894, 82, 30 } },
            { &e.programSelectionButton, { 269, 894, 112, 30 } },
            { &e.currentProgramDisplay, { 391, 894, 368, 30 } },
            { &e.mixSettingsButton, { 767, 894, 124, 30 } },
            { &e.sequencerButton, { 899, 894, 112, 30 } },
            { &e.trackingButton, { 1150, 931, 112, 30 } },
            { &e.clearKnobsButton, { 1150, 965, 112, 30 } },
            { &e.programGroupButtons[12], { 967, 936, 44, 20 } },
            { &e.programGroupLabels[12], { 967, 956, 44, 14 } },
            { &e.programNumberButtons[9], { 895, 975, 44, 20 } },
            { &e.programBankLed, { 1029, 936, 20, 20 } },
            { &e.mixBankLed, { 1029, 970, 20, 20 } },
            { &e.programSelectionPanel, { 12, 136, 1256, 748 } },
            { &e.croutesButton, { 672, 743, 92, 24 } },
        };

        for (size_t i = 0; i < std::size (cases); ++i)
            EXPECT_EQ (cases[i].first->getBounds(), cases[i].second) << i;

        // The button counts as shown when it is visible and has a size, so in normal mode its
        // empty bounds are enough to hide it. The label on the next line must have its visible
        // flag switched off as well.
        EXPECT_EQ (e.layoutModeButton.isVisible() && ! e.layoutModeButton.getBounds().isEmpty(), diagnostic);
        EXPECT_EQ (e.lastNrpnLabel.isVisible(), diagnostic);
    }

    // Without a settings file the editor opens on EFFECTS.
    EXPECT_EQ (e.selectedPageTabIndex, 5);
    // The page group is a different number from the tab index. Tabs 0 to 5 belong to groups 0, 4,
    // 1, 3, 5 and 6, as the table in the page switching test below spells out, so the two must not
    // be used in place of each other.
    EXPECT_EQ (e.currentPageGroup, 6);
    EXPECT_TRUE (e.pageTabButtons[5].getToggleState());

    // The texts of the frame as an A6 owner reads them.
    EXPECT_EQ (e.programSelectorBankLabel.getText(), "USER");
    EXPECT_EQ (e.programNumberDisplay.getText(), "000");
    // A group label reads ten times its index with at least two digits, checked at both ends of
    // the row: index 0 gives "00" and index 12 gives "120". The number labels carry the single
    // digit.
    EXPECT_EQ (e.programGroupLabels[0].getText(), "00");
    EXPECT_EQ (e.programGroupLabels[12].getText(), "120");
    EXPECT_EQ (e.programNumberLabels[9].getText(), "9");
    EXPECT_EQ (e.topMenuButtons[3].getButtonText(), "LIBRARIAN");
    EXPECT_FALSE (e.clearKnobsButton.isEnabled());
    EXPECT_FALSE (e.programSelectionPanel.isVisible());
    EXPECT_FALSE (e.storageActionButtons[6].isEnabled());
    EXPECT_TRUE (e.storageActionButtons[8].isEnabled());
}

TEST_F (SurfaceFrame, SelectPageSwitchesTabsRefreshesAndLogs)
{
    struct Case
    {
        // tabIndex is the argument for selectPage and tab is the index expected afterwards. They
        // differ where the argument is out of range: -1 is brought up to 0 and 9 down to 5.
        int tabIndex, tab, group;
        const char* name;
        juce::StringArray refreshes;
    };

    // Each page selects its default details target, an interface value the MIDI CONTROL page
    // then shows (checked below).
    const Case cases[] {
        { -1, 0, 0, "PERFORMANCE", { "requestControlStateRefresh" } },
        // The LFOs layout brings the LFO models in line with the tab as well.
        { 1, 1, 4, "LFOs", { "requestLfoDisplayRefresh" } },
        { 2, 2, 1, "OSCILLATORS", { "requestTuningDisplayRefresh", "requestWaveDisplayRefresh", "requestModulationDisplayRefresh" } },
        { 3, 3, 3, "FILTERS", { "requestPostFilterDisplayRefresh" } },
        { 4, 4, 5, "ENVELOPES", { "requestEnvelopeDisplayRefresh" } },
        { 9, 5, 6, "EFFECTS", {} },
        { 9, 5, 6, "EFFECTS", {} }, // the same tab again does everything again
    };

    clearStartupLog (*editor);

    // Held without a refresh: only a page that refreshes the FM panel shows it.
    editor->findParameterControl ("osc2toosc1.assign")->setRawValueSilently (1536);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.tabIndex);
        // The log and the pending marks are emptied before each page, so what is found afterwards
        // comes from this one selectPage call. The loop does not run the message loop, so the
        // refreshes stay pending long enough to be read. Pumping in between would let them be
        // carried out and their marks would be gone.
        editor->statusLog.clear();
        for (auto& pending : editor->asyncRefreshPending)
            pending = 0;

        editor->selectPage (c.tabIndex);

        // The coalesced refreshes the page requested.
        juce::StringArray refreshes;
        // The names are matched to asyncRefreshPending by position, so this list needs one name
        // for each kind, in the same order. The expected lists in the table must follow that order
        // too, because StringArray compares element by element: tuning, then wave, then modulation
        // for OSCILLATORS.
        const char* requestNames[] { "requestTuningDisplayRefresh", "requestWaveDisplayRefresh", "requestModulationDisplayRefresh",
                                     "requestLfoDisplayRefresh", "requestEnvelopeDisplayRefresh", "requestPostFilterDisplayRefresh",
                                     "requestControlStateRefresh" };
        for (size_t kind = 0; kind < editor->asyncRefreshPending.size(); ++kind)
            if (editor->asyncRefreshPending[kind].load() != 0)
                refreshes.add (requestNames[kind]);

        EXPECT_EQ (editor->selectedPageTabIndex, c.tab);
        EXPECT_EQ (editor->currentPageGroup, c.group);
        EXPECT_EQ (editor->currentPageName(), c.name);
        // This check leans on the order of the table. The first two cases, tabs 0 and 1, run
        // before OSCILLATORS and still find 0 in the panel. Tab 2 copies 1536 into it, and the
        // later cases find the value still there. Moving a case across that point would make the
        // condition wrong.
        EXPECT_EQ (refreshes, c.refreshes);
        // The OSCILLATORS page brings its FM panel in line with the controls at once.
        EXPECT_EQ (editor->osc2ToOsc1FmPanel.getAssignRaw(), c.tab >= 2 ? 1536 : 0);
        // The expected text is built from whichever target the page has just selected, so the
        // table need not name it. Comparing the start alone leaves the lines after "MIDI CONTROL:
        // NONE" open.
        EXPECT_TRUE (editor->midiControlAssignmentDisplay.getText().startsWith (
            "SELECTED PARAMETER:\n" + editor->describeTargetId (editor->selectedTargetId) + "\n\nMIDI CONTROL: NONE"))
            << editor->midiControlAssignmentDisplay.getText();
        // Equality with a single line, after the clear at the top of the loop, also shows that the
        // page change is logged exactly once. The repeated EFFECTS case must write its line again.
        EXPECT_EQ (editor->statusLog.getText(), juce::String ("Page changed to ") + c.name + ".\n");
        // This concerns visibility alone. The bounds of the button are laid out on other pages as
        // well: the test of the design size finds them while EFFECTS is selected.
        EXPECT_EQ (editor->croutesButton.isVisible(), c.group == 0);

        for (size_t i = 0; i < editor->pageTabButtons.size(); ++i)
        {
            const auto& tab = editor->pageTabButtons[i];
            const auto selected = static_cast<int> (i) == c.tab;
            EXPECT_EQ (tab.getToggleState(), selected) << i;
            EXPECT_EQ (tab.findColour (juce::TextButton::buttonColourId),
                       selected ? editor->getLayoutHighlightColour() : editor->getLayoutBaseColour()) << i;
        }
    }

    // A tab click selects its page; without MONITOR no line is written.
    showMonitorPane (*editor, false);
    // The log is cleared after the pane has been switched, so anything the switch itself wrote
    // does not count against the empty text expected below.
    editor->statusLog.clear();
    // triggerClick posts the click to the message queue and returns at once, so the page changes
    // during the pumpFor that follows and not on this line.
    editor->pageTabButtons[3].triggerClick();
    pumpFor (20);
    EXPECT_EQ (editor->selectedPageTabIndex, 3);
    EXPECT_EQ (editor->statusLog.getText(), "");
}

TEST_F (SurfaceFrame, SectionTabsHighlightTheSelectedOneInTheLightColour)
{
    selectLayoutColour (2);
    std::array<juce::TextButton, 4> tabs;
    juce::Array<juce::Button*> buttons;

    for (auto& tab : tabs)
        buttons.add (&tab);

    // The first and last valid index come first, then one past the end and -1. The last two match
    // no tab, so all four must lose the highlight, including tab 3, which the second pass had lit.
    for (const auto selected : { 0, 3, 4, -1 })
    {
        editor->highlightSectionTabs (buttons, selected);

        for (int k = 0; k < 4; ++k)
        {
            const auto& tab = tabs[(size_t) k];
            EXPECT_EQ (tab.getToggleState(), k == selected) << selected << "/" << k;
            // Section tabs use the light colour, ffb17086 under this scheme, where the page tabs
            // use the highlight colour, ff9e4c68.
            EXPECT_EQ (hex (tab.findColour (juce::TextButton::buttonColourId)), k == selected ? "ffb17086" : "ff8d2c4d")
                << selected << "/" << k;
            // JUCE draws a toggled TextButton with buttonOnColourId and any other with
            // buttonColourId. The selected tab therefore needs the light colour under both ids, or
            // its toggle state would bring up a different colour.
            EXPECT_EQ (hex (tab.findColour (juce::TextButton::buttonOnColourId)), "ffb17086");
            EXPECT_EQ (tab.findColour (juce::TextButton::textColourOnId), juce::Colours::white);
        }
    }
}

TEST_F (SurfaceFrame, LayoutShowsTheControlsOfTheSelectedPage)
{
    struct Case
    {
        int tab;
        std::vector<const char*> shown, hidden;
        // The section headers are a shared pool that pages fill from the front, so a count is
        // enough to describe a page: with 6, headers 0 to 5 must be visible and the rest hidden.
        // FILTERS then needs one, which also shows that the five left over from OSCILLATORS are
        // hidden again.
        size_t pooledHeadersShown;
    };

    // The oscillator panels stand in for every OSCILLATORS control; that page and FILTERS
    // title the first pooled headers.
    const Case cases[] {
        // PERFORMANCE shows slider rows of its own instead of its controls.
        { 0, {}, { "performance.tempo", "performance.arp.length", "osc1.semitone", "filter1.frequency" }, 0 },
        { 2, {}, { "osc1.semitone", "osc2.semitone", "performance.tempo", "filter1.frequency" }, 6 },
        { 3, { "filter1.frequency" }, { "osc1.semitone", "performance.tempo" }, 1 },
        { 4, {}, { "env1.attacktime", "filter1.frequency" }, 0 },
        { 5, {}, { "performance.tempo", "osc1.semitone", "filter1.frequency" }, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.tab);
        editor->selectPage (c.tab);

        for (const auto* id : c.shown)
            EXPECT_TRUE (control (id).isVisible()) << id;

        for (const auto* id : c.hidden)
            EXPECT_FALSE (control (id).isVisible()) << id;

        for (size_t i = 0; i < editor->sectionHeaders.size(); ++i)
            EXPECT_EQ (editor->sectionHeaders[i]->isVisible(), i < c.pooledHeadersShown) << editor->sectionHeaders[i]->getTitle();
    }

    // ENVELOPES shows none: every envelope row stands in the bridge section the envelope
    // panel edits.
    editor->selectPage (4);

    for (const auto& c : editor->parameterControls)
        EXPECT_FALSE (c->isVisible()) << c->getInfo().id;
}

TEST_F (SurfaceFrame, PaintsThePanelsOfEachScheme)
{
    struct Probe
    {
        const char* where;
        juce::Point<int> point;
    };

    // Each point lies in a gap between widgets. The top bar is read at x = 228, for instance,
    // between the logo, which ends at 24 + 195 = 219, and the first menu button at 235. A layout
    // change that moves a widget over one of these points needs a new point.
    const Probe background { "margin", { 5, 5 } }, topBar { "top bar", { 228, 105 } }, sidebar { "sidebar", { 18, 300 } };
    const Probe stripTop { "strip line at 499", { 100, 499 } }, stripBottom { "strip line at 509, beside the bottom pane's list", { editor->sidebarBottomList.getX() - 1, 509 } };
    // The pane's point follows the actual lower edge of its list. The points are worked out once,
    // before the loop, and serve all three schemes as well as the flat picture at the end.
    const Probe strip { "strip", { 100, 504 } }, pane { "top pane, between its list and its page", { 150, editor->sidebarTopList.getBottom() + 4 } }, body { "body", { 700, 500 } };
    const Probe bottomBar { "bottom bar", { 30, 1005 } };

    for (const auto scheme : { 1, 2, 3 })
    {
        SCOPED_TRACE (scheme);
        selectLayoutColour (scheme);
        const auto image = snapshot();
        const auto at = [&image] (const Probe& p) { return image.getPixelAt (p.point.x, p.point.y); };

        EXPECT_EQ (hex (at (background)), "ff181818");
        EXPECT_EQ (hex (at (topBar)), "ff080a0b");
        EXPECT_EQ (hex (at (sidebar)), "ff202020");
        EXPECT_EQ (hex (at (stripTop)), "ff3a3a3a");
        EXPECT_EQ (hex (at (stripBottom)), "ff3a3a3a");
        EXPECT_EQ (hex (at (strip)), "ff181818");

        for (const auto* probe : { &pane, &body, &bottomBar })
        {
            if (scheme == 3)
                EXPECT_EQ (hex (at (*probe)), "ff000000") << probe->where;
            else
                EXPECT_GT (at (*probe).getBrightness(), 0.3f) << probe->where << ": the grey texture, not a flat black";
        }

        // The selected tab in the highlight colour, the others in the base colour.
        const auto tabColour = [&image, this] (int tab)
        {
            // Six pixels in from the corner is past the button's edge and still clear of the
            // centred caption, so the pixel shows the fill.
            const auto bounds = editor->pageTabButtons[(size_t) tab].getBounds();
            return image.getPixelAt (bounds.getX() + 6, bounds.getY() + 6);
        };

        EXPECT_EQ (hex (tabColour (editor->selectedPageTabIndex)), hex (editor->getLayoutHighlightColour()));
        // The remainder keeps the neighbour in range: with EFFECTS open, (5 + 1) % 6 gives tab 0.
        EXPECT_EQ (hex (tabColour ((editor->selectedPageTabIndex + 1) % 6)), hex (editor->getLayoutBaseColour()));
    }

    // A texture that did not decode leaves flat panels.
    selectLayoutColour (1);
    // The loop ends on HECK BLACK, whose panels are black with or without a texture, so scheme 1
    // is selected first. Clearing the image needs no further call, because the texture is looked
    // up while painting. The pane, the page body and the bottom bar share it, but fall back to two
    // different greys.
    editor->bottomBarTexture = {};
    const auto flat = snapshot();
    EXPECT_EQ (hex (flat.getPixelAt (pane.point.x, pane.point.y)), "ffc9c9c5");
    EXPECT_EQ (hex (flat.getPixelAt (body.point.x, body.point.y)), "ffc9c9c5");
    EXPECT_EQ (hex (flat.getPixelAt (bottomBar.point.x, bottomBar.point.y)), "ff252525");
}

TEST_F (SurfaceFrame, LayoutColourReachesTheWidgets)
{
    selectLayoutColour (2);
    EXPECT_EQ (hex (editor->getLayoutHighlightColour()), "ff9e4c68");
    EXPECT_EQ (hex (editor->getLayoutLightColour()), "ffb17086");
    EXPECT_EQ (editor->programGroupBadge.getBadgeColour(), juce::Colour (0xff8d2c4d));
    EXPECT_EQ (editor->mixSettingsButton.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff8d2c4d));
    EXPECT_EQ (control ("osc1.semitone").sendButton.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff8d2c4d));
    EXPECT_FALSE (editor->largeBlackButtonLook.isFocusOutlineOn());

    EXPECT_EQ (hex (editor->layoutDropdownLook.findColour (juce::ComboBox::backgroundColourId)), "ff8d2c4d");
    EXPECT_EQ (hex (editor->layoutDropdownLook.findColour (juce::PopupMenu::highlightedBackgroundColourId)), "ff9e4c68");
    // The two dropdown looks part ways here. The layout look takes the base and highlight colours
    // of the scheme, while under the same LIMITED RED the panel look has a near-black background
    // with a translucent white outline.
    EXPECT_EQ (hex (editor->panelDropdownLook.findColour (juce::ComboBox::backgroundColourId)), "ff090a0b");
    EXPECT_EQ (hex (editor->panelDropdownLook.findColour (juce::ComboBox::outlineColourId)), "6bffffff");
    EXPECT_EQ (&editor->layoutColourList.getLookAndFeel(), &editor->layoutDropdownLook);
    EXPECT_EQ (&editor->digitalFxEffectList.getLookAndFeel(), &editor->panelDropdownLook);
    // Comparing two juce::Image objects asks whether they share the same pixel data, not whether
    // the pixels look alike. The check therefore shows that the logo holds this very member image.
    EXPECT_TRUE (editor->logoImage.getImage() == editor->orvaneLogoLimitedRedImage);

    selectLayoutColour (3);
    EXPECT_TRUE (editor->logoImage.getImage() == editor->orvaneLogoHeckBlackImage);
    EXPECT_TRUE (editor->largeBlackButtonLook.isFocusOutlineOn());
    EXPECT_TRUE (editor->smallBlackButtonLook.isFocusOutlineOn());

    // HECK BLACK takes the texture off the Program Selection panel.
    const auto panelPixel = [this]
    {
        // The panel is hidden at this point, so it is drawn by itself instead of being looked up
        // in a picture of the editor. The coordinates are local to the panel, and (300, 400) lies
        // within the 600 by 600 crop. Each call draws afresh, so the lambda can be used again
        // after a scheme change.
        const auto image = editor->programSelectionPanel.createComponentSnapshot ({ 0, 0, 600, 600 }, true, 1.0f);
        return image.getPixelAt (300, 400);
    };

    EXPECT_EQ (hex (panelPixel()), "ff000000");

    for (const auto& header : editor->sectionHeaders)
        EXPECT_TRUE (header->isHighlighted()) << header->getTitle();

    selectLayoutColour (1);
    EXPECT_FALSE (editor->largeBlackButtonLook.isFocusOutlineOn());
    EXPECT_GT (panelPixel().getBrightness(), 0.3f);
    EXPECT_TRUE (editor->logoImage.getImage() == editor->orvaneLogoImage);

    for (const auto& header : editor->sectionHeaders)
        EXPECT_FALSE (header->isHighlighted()) << header->getTitle();

    // A logo that did not decode leaves the default one.
    editor->orvaneLogoHeckBlackImage = {};
    // Scheme 1 is current when the image is cleared, so choosing 3 is a real change and the logo
    // is picked again. Had 3 been selected already, the list would have sent no notification and
    // the old logo would have stayed.
    selectLayoutColour (3);
    EXPECT_TRUE (editor->logoImage.getImage() == editor->orvaneLogoImage);
}

TEST_F (SurfaceFrame, LayoutTextLabelsFollowTheScheme)
{
    // An unmarked label counts as layout text by its own text colour: brightness 0.25 under
    // every scheme, 0.5 only under HECK BLACK, 0.99 never.
    struct Case
    {
        juce::uint32 text;
        bool classic, heckBlack;
    };

    // The brightness values are 64 / 255 = 0.25, 128 / 255 = 0.50 and 252 / 255 = 0.99. They
    // bracket the limits without fixing them: the one for scheme 1 lies somewhere from 0.25 to
    // 0.50, the one for HECK BLACK from 0.50 to 0.99.
    const Case cases[] { { 0xff404040, true, true }, { 0xff808080, false, true }, { 0xfffcfcfc, false, false } };

    for (const auto& c : cases)
    {
        // A new label for each case keeps one answer from influencing the next. It is not a child
        // of the editor, so the scheme changes below cannot recolour it and its text colour stays
        // the one from the table.
        juce::Label label;
        label.setColour (juce::Label::textColourId, juce::Colour (c.text));

        selectLayoutColour (1);
        EXPECT_EQ (editor->isLayoutTextLabel (label), c.classic) << hex (juce::Colour (c.text));
        selectLayoutColour (3);
        EXPECT_EQ (editor->isLayoutTextLabel (label), c.heckBlack) << hex (juce::Colour (c.text));
    }

    // LCD labels and the TAGS header never count; a label recoloured once stays layout text.
    juce::Label lcd;
    // This colour counts as layout text under every scheme tried above, so the property set on the
    // next line is what keeps the label out.
    lcd.setColour (juce::Label::textColourId, juce::Colour (0xff404040));
    lcd.getProperties().set (PropertyKeys::a6LcdPaletteLabel, true);
    EXPECT_FALSE (editor->isLayoutTextLabel (lcd));
    EXPECT_FALSE (editor->isLayoutTextLabel (editor->tagsHeader));

    selectLayoutColour (1);
    juce::Label dark ({}, "DARK");
    dark.setColour (juce::Label::textColourId, juce::Colour (0xc0161616));
    // The label has to be in the editor's tree for a scheme change to reach it; being hidden does
    // not matter. It joins under scheme 1, so the change to 3 finds it with its dark colour.
    editor->addChildComponent (dark);
    selectLayoutColour (3);
    EXPECT_EQ (hex (dark.findColour (juce::Label::textColourId)), "c0ffffff") << "white, alpha kept";
    // By now the label is white, which by brightness alone would not count as layout text. Getting
    // c0161616 back shows that the editor remembers both that it recoloured the label and the
    // colour it had before.
    selectLayoutColour (1);
    EXPECT_EQ (hex (dark.findColour (juce::Label::textColourId)), "c0161616");
    editor->removeChildComponent (&dark);
}

TEST_F (SurfaceFrame, ColourSelectorsRestyleTheMarkedWidgets)
{
    juce::Label lcd, valueBox, plain;
    A6LcdLabel lcdValueBox;
    juce::ComboBox dropdown;
    // The flag is the active state, and it must survive a change of colour: this label is
    // inactive, so it has to receive the inactive background of each new palette. Nothing marks
    // the plain label, which serves as the counterexample.
    applyLcdPalette (lcd, false);
    applyValueBoxPalette (valueBox, true);
    applyValueBoxPalette (lcdValueBox, true);
    applyDropdownPalette (dropdown, true);
    // Insets of 9 differ from the 4 and 3 expected further down, so those can only come from the
    // value box selector.
    lcdValueBox.setLcdInsets (9, 9);

    for (auto* c : std::initializer_list<juce::Component*> { &lcd, &valueBox, &plain, &lcdValueBox, &dropdown })
        editor->addChildComponent (c);

    const auto select = [] (juce::ComboBox& list, int id) { list.setSelectedId (id, juce::sendNotificationSync); };

    select (editor->lcdColourList, 2);
    EXPECT_EQ (lcd.findColour (juce::Label::backgroundColourId), lcdPaletteForScheme (2).background (false)) << "inactive stays inactive";
    EXPECT_EQ (editor->currentProgramDisplay.findColour (juce::Label::backgroundColourId), lcdPaletteForScheme (2).background (true));
    EXPECT_EQ (editor->generatorStatusLabel.findColour (juce::Label::textColourId), lcdPaletteForScheme (2).text (true));

    select (editor->valueBoxColourList, 3);
    EXPECT_EQ (valueBox.findColour (juce::Label::backgroundColourId), lcdPaletteForScheme (3).background (true));
    EXPECT_EQ (&valueBox.getLookAndFeel(), &editor->valueBoxLook);
    EXPECT_EQ (lcdValueBox.getDefaultHorizontalInset(), 4);
    EXPECT_EQ (lcdValueBox.getDefaultVerticalInset(), 3);
    EXPECT_NE (&plain.getLookAndFeel(), &editor->valueBoxLook) << "unmarked labels keep their look";

    select (editor->dropdownColourList, 2);
    EXPECT_EQ (dropdown.findColour (juce::ComboBox::backgroundColourId), lcdPaletteForScheme (2).background (true));

    // Id 0 counts as 1.
    select (editor->lcdColourList, 0);
    EXPECT_EQ (lcd.findColour (juce::Label::backgroundColourId), lcdPaletteForScheme (1).background (false));

    for (auto* list : { &editor->valueBoxColourList, &editor->dropdownColourList })
        select (*list, 1);

    // The call is given the editor and works on the value boxes beneath it, so it has to come
    // before the test's own labels are taken out of the tree.
    editor->releaseValueBoxLook (*editor);
    EXPECT_NE (&valueBox.getLookAndFeel(), &editor->valueBoxLook);

    for (auto* c : std::initializer_list<juce::Component*> { &lcd, &valueBox, &plain, &lcdValueBox, &dropdown })
        editor->removeChildComponent (c);
}

TEST_F (SurfaceFrame, FontSettingReachesTheBottomBarDisplays)
{
    // The order of the rows matters. Font 3 comes after 2, so it also shows that the variant goes
    // back to original when the LCD font is switched off. Id 0, no selection, comes after 3 and
    // must switch the LCD font on again, just as 1 does.
    const std::tuple<int, bool, LcdFontVariant> cases[] {
        { 1, true, LcdFontVariant::original }, { 2, true, LcdFontVariant::normalized },
        { 3, false, LcdFontVariant::original }, { 0, true, LcdFontVariant::original },
    };

    for (const auto& [font, lcdFont, variant] : cases)
    {
        // The list changes silently and the setting is applied by hand on the next line, so the
        // check covers applyFontSetting itself and not the list's handler.
        editor->programFontList.setSelectedId (font, juce::dontSendNotification);
        editor->applyFontSetting();

        for (const auto* lcd : { &editor->currentProgramDisplay, &editor->programSelectorBankLabel, &editor->programNumberDisplay })
        {
            EXPECT_EQ (lcd->getUseLcdFont(), lcdFont) << font;
            EXPECT_EQ (lcd->getLcdFontVariant(), variant) << font;
        }

        EXPECT_EQ (editor->valueBoxLook.getUseLcdFont(), lcdFont) << font;
    }
}

TEST_F (SurfaceFrame, LedImagesFollowTheirColours)
{
    juce::ImageComponent led, bypass;
    // The editor keeps a plain pointer to this local component, which is why the test sets it back
    // to null before the component goes out of scope. The pointer is how ledOnColour recognises
    // the bypass LED.
    editor->filterBypassLed = &bypass;

    struct Case
    {
        const char* own;
        int defaultColour;
        bool isBypass;
        const juce::Image* image;
    };

    // An LED's own colour wins over the default: "red" gives red even on the bypass LED. Without
    // one the default decides, except that default 4 gives the bypass LED orange instead of white.
    // Names are trimmed but case sensitive, so " white " is found while "Red" falls through to
    // default 1, the ledOnImage.
    const Case cases[] {
        { "", 1, false, &editor->ledOnImage },       { "", 4, false, &editor->ledWhiteImage },
        { "", 4, true, &editor->ledOrangeImage },    { "red", 1, false, &editor->ledRedImage },
        { "red", 4, true, &editor->ledRedImage },    { "Red", 1, false, &editor->ledOnImage },
        { " white ", 3, false, &editor->ledWhiteImage },
    };

    for (const auto& c : cases)
    {
        auto& target = c.isBypass ? bypass : led;
        target.getProperties().set (PropertyKeys::layoutEditorLedColor, c.own);
        editor->defaultLedColourList.setSelectedId (c.defaultColour, juce::dontSendNotification);

        EXPECT_TRUE (editor->ledOnColour (target) == *c.image) << c.own << " / " << c.defaultColour;
        editor->setLedState (target, true);
        EXPECT_TRUE (target.getImage() == *c.image);
        editor->setLedState (target, false);
        EXPECT_TRUE (target.getImage() == editor->ledOffImage);
    }

    editor->filterBypassLed = nullptr;
}

TEST_F (SurfaceFrame, DefaultLedColourRefreshesOnlyControlsStillOnTheOldColour)
{
    editor->defaultLedColourList.setSelectedId (1, juce::dontSendNotification);
    // Brings every control to default colour 1 first, so that the later change to 3 is a real one.
    // The argument false asks for no general refresh of the images.
    editor->applyColourScheme (false);

    // Two lit toggle LEDs; one control already draws red.
    auto& green = control ("osc1.sine");
    auto& alreadyRed = control ("osc2.sine");

    for (auto* c : { &green, &alreadyRed })
    {
        c->setRawValueSilently (c->getInfo().onRaw);
        c->updateToggleLed();
    }

    // This must follow the first applyColourScheme, which would otherwise set the control back to
    // colour 1. When the default then becomes 3, red, the other control differs and is redrawn,
    // while this one already matches and is skipped, so its emptied image stays empty.
    alreadyRed.setDefaultLedColour ("red");
    alreadyRed.toggleLed.setImage ({}); // a refresh would show the lit image again

    editor->defaultLedColourList.setSelectedId (3, juce::dontSendNotification);
    editor->applyColourScheme (false);

    EXPECT_EQ (green.getDefaultLedColour(), "red");
    EXPECT_TRUE (green.toggleLed.getImage() == editor->ledRedImage);
    EXPECT_FALSE (alreadyRed.toggleLed.getImage().isValid()) << "a control already on red is not refreshed";

    editor->applyColourScheme (true);
    EXPECT_TRUE (alreadyRed.toggleLed.getImage() == editor->ledRedImage) << "refreshImages refreshes every control";
}

TEST_F (SurfaceFrame, ButtonStylesApplyAndAreReadBack)
{
    juce::TextButton button;
    editor->applyButtonStyle (button, "blackRectangle");
    EXPECT_EQ (&button.getLookAndFeel(), &editor->largeBlackButtonLook);
    EXPECT_EQ (editor->buttonStyleOfComponent (button), "blackRectangle");

    editor->applyButtonStyle (button, "flat");
    // "flat" takes the button's own look away. The button has no parent to inherit from, so JUCE
    // falls back to the default look, and the colours checked next are set on the button itself.
    EXPECT_EQ (&button.getLookAndFeel(), &juce::LookAndFeel::getDefaultLookAndFeel());
    EXPECT_EQ (button.findColour (juce::TextButton::buttonColourId), editor->getLayoutBaseColour());
    EXPECT_EQ (button.findColour (juce::TextButton::buttonOnColourId), editor->getLayoutHighlightColour());
    EXPECT_EQ (button.findColour (juce::TextButton::textColourOffId), juce::Colours::white);
    EXPECT_EQ (editor->buttonStyleOfComponent (button), "flat");

    // The name is trimmed, and reading the style back gives the name that belongs to the look, not
    // the text passed in. That is why smallGrey returns as darkGrey, and why code that compares
    // styles should use the name read back.
    editor->applyButtonStyle (button, " smallGrey ");
    EXPECT_EQ (editor->buttonStyleOfComponent (button), "darkGrey");

    // A button without a look of its own reports its parent's.
    juce::Component parent;
    juce::TextButton child;
    parent.addAndMakeVisible (child);
    parent.setLookAndFeel (&editor->macroButtonLook);
    EXPECT_EQ (editor->buttonStyleOfComponent (child), "panel");
    parent.setLookAndFeel (nullptr);
    EXPECT_EQ (editor->buttonStyleOfComponent (child), "flat");

    // The surface's own buttons report the looks they were given.
    EXPECT_EQ (editor->buttonStyleOfComponent (editor->programGroupButtons[0]), "greyRectangle");
    EXPECT_EQ (editor->buttonStyleOfComponent (editor->programNumberButtons[0]), "blackRectangle");
    EXPECT_EQ (editor->buttonStyleOfComponent (editor->topMenuButtons[0]), "topBar");
    button.setLookAndFeel (nullptr);
}

TEST_F (SurfaceFrame, SnapshotsOfEveryPageUnderEveryLayoutColour)
{
    const char* schemeNames[] { "classic-blue", "limited-red", "heck-black" };

    for (int scheme = 1; scheme <= 3; ++scheme)
    {
        selectLayoutColour (scheme);

        for (int tab = 0; tab < 6; ++tab)
        {
            editor->selectPage (tab);
            // The parts make names such as surface-classic-blue-5-effects.png. The tests check
            // that each file was written and compare no pixels; the pictures are there to be
            // looked at.
            const auto name = juce::String ("surface-") + schemeNames[scheme - 1] + "-" + juce::String (tab) + "-"
                            + editor->currentPageName().toLowerCase() + ".png";
            EXPECT_TRUE (writeSnapshotPng (snapshot(), name).existsAsFile()) << name;
        }
    }

    // The Program Selection panel rises from the bottom bar over the page body.
    for (const auto scheme : { 1, 3 })
    {
        selectLayoutColour (scheme);
        editor->programSelectionPanel.setVisible (true);
        // The panel is made visible before the layout runs, so the picture shows it as laid out
        // while open. The loop above left EFFECTS selected, which is the page behind it.
        editor->resized();
        const auto name = juce::String ("surface-") + schemeNames[scheme - 1] + "-program-selection.png";
        EXPECT_TRUE (writeSnapshotPng (snapshot(), name).existsAsFile()) << name;
        editor->programSelectionPanel.setVisible (false);
    }

    // The loop before this one ends on scheme 3, so the scheme has to be set back to match the
    // file name below.
    selectLayoutColour (1);
    editor->selectPage (5);
    setDiagnosticMode (true);
    EXPECT_TRUE (writeSnapshotPng (snapshot(), "surface-classic-blue-diagnostic.png").existsAsFile());
}
} // namespace

//==============================================================================================
// The built-in layout gives room to the cells that the page rules leave too narrow at the
// design size: each caption is whole, inside its row and the page, and clear of its neighbours.
namespace
{
/** The widest line of the label's text in its own font, as drawn without squeezing. */
bool textFitsLabel (juce::Label& label)
{
    // Font and border come from the label's look, so LCD and value box labels are measured with
    // the same font and insets they are drawn with.
    const auto font = label.getLookAndFeel().getLabelFont (label);
    const auto area = label.getLookAndFeel().getLabelBorderSize (label).subtractedFrom (label.getLocalBounds());
    juce::StringArray lines;
    lines.addLines (label.getText());
    float widest = 0.0f;

    // The widest line decides the width and the number of lines the height: three lines in a font
    // 14 high need 42. Width is held against the area inside the border, height against the whole
    // label. An empty text has no lines and fits.
    for (const auto& line : lines)
        widest = juce::jmax (widest, font.getStringWidthFloat (line));

    return widest <= static_cast<float> (area.getWidth()) && font.getHeight() * static_cast<float> (lines.size()) <= static_cast<float> (label.getHeight());
}

bool textFitsButton (juce::TextButton& button)
{
    const auto font = button.getLookAndFeel().getTextButtonFont (button, button.getHeight());
    // Four pixels of the width are kept back as a margin, so a button 44 wide has 40 for its text.
    // Only the width of a single line is measured, and a button without text passes.
    return button.getButtonText().isEmpty() || font.getStringWidthFloat (button.getButtonText()) <= static_cast<float> (button.getWidth() - 4);
}
} // namespace

TEST_F (SurfaceFrame, BuiltInLayoutShowsCrampedCaptionsWholeAndUncovered)
{
    struct Case
    {
        int tab;
        const char* id;
        std::vector<const char*> neighbours;
        /** A preset button keeps the size its header anchors it at; its look fits the text in. */
        bool textFittedByItsLook = false;
    };

    const Case cases[] {
        { 3, "param.filter1.frequency.label", { "param.filter1.resonance", "param.filter1.keytrack" } },
        { 3, "param.filter1.resonance.label", { "param.filter1.env2amount", "param.filter1.keytrack.knob" } },
        { 3, "param.filter2.keytrack.label", { "param.filter2.env2amount", "param.filter2.resonance.value", "editor.filters.mod.4.button" } },
        { 3, "param.filter1.env2amount.label", { "editor.filters.postMix.header", "editor.filters.mod.1.label" } },
        { 3, "param.filter2.env2amount.label", { "editor.filters.mod.3.led", "editor.filters.mod.3.label" } },
        { 3, "editor.filters.mod.3.button", { "param.filter1.env2amount", "param.filter2.env2amount", "editor.filters.mod.2.led" } },
        { 3, "editor.filters.mod.3.label", { "editor.filters.mod.2.label", "param.filter2.env2amount" } },
        { 3, "editor.filters.mod.6.led", { "editor.filters.mod.6.button" } },
        { 3, "editor.filters.noiseExtSource.label", { "editor.filters.filter2Input.box", "editor.filters.noiseExtSource.box" } },
        { 0, "editor.performance.keyboard.transpose.label", { "editor.performance.keyboard.assign.dropdown" } },
        { 0, "editor.performance.keyboard.transpose.value", { "editor.performance.keyboard.transpose.knob" } },
        { 0, "editor.performance.keyboard.monovox.label", { "editor.performance.keyboard.polyphony.dropdown" } },
        { 0, "editor.performance.arp.trigger.label", { "editor.performance.arp.run.led", "editor.performance.arp.mod.led" } },
        { 0, "editor.performance.arp.trigger.led", { "editor.performance.arp.trigger.button" } },
        { 0, "editor.performance.wheel.topRange.label", { "editor.performance.wheel.bottomRange.label" } },
        { 0, "editor.performance.wheel.bottomRange.label", { "editor.performance.wheel.scale.label" } },
        { 0, "editor.performance.wheel.scale.value", { "editor.performance.croutes.button", "editor.performance.wheel.scale.slider" } },
        { 0, "editor.performance.portamento.curve.label", { "editor.performance.portamento.mode.label" } },
        { 0, "editor.performance.portamento.curve.display", { "editor.performance.portamento.mode.dropdown" } },
        { 0, "editor.performance.portamento.mod.label", { "editor.performance.portamento.lowerOffset.value" } },
        { 0, "editor.performance.portamento.mod.led", { "editor.performance.portamento.mod.label" } },
        { 0, "editor.performance.portamento.enable.label", { "editor.performance.portamento.enable.led", "editor.performance.portamento.lowerTime.label" } },
        { 4, "editor.envelope.panel.label.44", { "editor.envelope.panel.component.3" } }, // R2 CURVE under DYNAMICS
        { 5, "editor.effects.digital.userPresets.button", {}, true },
        { 5, "editor.effects.routing.header", { "editor.effects.digital.grid.header" } },
    };

    auto& e = *editor;
    // The expectations hold at the design size alone, so any other size stops the test here
    // instead of failing case after case.
    ASSERT_EQ (e.getLocalBounds(), Rect (0, 0, 1280, 1024));
    const auto& store = e.layoutOverrideStore;
    // Bounds are relative to a component's parent, and the widgets compared here sit in different
    // parents. Converting them all to editor coordinates makes containment and overlap meaningful.
    const auto onSurface = [&e] (const juce::Component& c) { return e.getLocalArea (c.getParentComponent(), c.getBounds()); };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        e.selectPage (c.tab);
        const auto* target = store.findLayoutTarget (c.id);
        ASSERT_TRUE (target != nullptr && target->component != nullptr);
        auto& component = *target->component;
        // isVisible reports a component's own flag, so every parent up to the editor is asked in
        // turn. If the component were not under the editor, the walk would reach null and the
        // assertion would end the test before the pointer is followed.
        for (auto* c2 = &component; c2 != &e; c2 = c2->getParentComponent())
            ASSERT_TRUE (c2 != nullptr && c2->isVisible());

        const auto bounds = onSurface (component);
        // The caption must lie in the part of the page that the viewport shows without scrolling,
        // not merely somewhere on the page. The next line checks the direct parent as well,
        // because JUCE clips a child to its parent's area.
        EXPECT_TRUE (onSurface (e.pageAreaComponent).getIntersection (e.pageViewport.getBounds()).contains (bounds)) << bounds.toString();
        EXPECT_TRUE (component.getParentComponent()->getLocalBounds().contains (component.getBounds())) << component.getBounds().toString();

        // The text checks apply to labels and text buttons. Other targets, such as LEDs, pass this
        // step and are judged by their bounds alone.
        if (auto* label = dynamic_cast<juce::Label*> (&component))
        {
            EXPECT_TRUE (textFitsLabel (*label)) << label->getText() << " in " << label->getWidth() << "x" << label->getHeight();
        }

        if (auto* button = dynamic_cast<juce::TextButton*> (&component); button != nullptr && ! c.textFittedByItsLook)
        {
            EXPECT_TRUE (textFitsButton (*button)) << button->getButtonText();
        }

        for (const auto* neighbourId : c.neighbours)
        {
            const auto* neighbour = store.findLayoutTarget (neighbourId);
            ASSERT_TRUE (neighbour != nullptr && neighbour->component != nullptr) << neighbourId;
            // Rectangles that merely touch do not intersect: a neighbour that starts at x = 100 is
            // clear of a caption that ends at 100.
            EXPECT_FALSE (onSurface (*neighbour->component).intersects (bounds)) << neighbourId << " " << onSurface (*neighbour->component).toString();
        }
    }
}
