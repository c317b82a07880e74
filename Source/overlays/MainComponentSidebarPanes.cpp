// The two sidebar panes: which page each shows, and where each page's widgets go.
#include "editor/MainComponent.h"

#include "overlays/SidebarPageId.h"

#include <cmath>
#include <limits>

namespace
{
// The value of currentPageGroup that isDigitalFxConfigPaneValid compares against to say that the
// effects group is open.
constexpr int effectsPageGroup = 6;

// Guards sizes got by subtraction: where a gap or margin is bigger than what is left, the
// rectangle becomes empty instead of getting a negative width or height. A Monitor area 60 wide
// gives 60 - 82 = -22, which becomes 0.
int clampAtLeastZero (int value) noexcept
{
    return juce::jmax (0, value);
}
} // namespace

//==============================================================================================
// Page choice

bool MainComponent::isSidebarPageShown (int page) const
{
    return sidebarTopList.getSelectedId() == page || sidebarBottomList.getSelectedId() == page;
}

// The answer depends on what both lists show at this moment as well as on the mode and page group,
// so call it while the lists still hold their selection. An emptied list reports id 0.
bool MainComponent::isDigitalFxConfigPaneValid() const
{
    return isDigitalFxConfigValid ({ sidebarTopList.getSelectedId(), sidebarBottomList.getSelectedId() }, diagnosticMode,
                                   currentPageGroup == effectsPageGroup);
}

// The stored defaults pass through validSidebarPageOr, with pages 1 and 2 as the fallbacks for top
// and bottom. Each list is filled before its onChange is attached, and the fill itself is silent,
// so no layout pass starts from here.
void MainComponent::setUpSidebarPaneLists()
{
    const auto top = validSidebarPageOr (getDefaultSidebarTopSetting(), 1);
    const auto bottom = validSidebarPageOr (getDefaultSidebarBottomSetting(), 2);

    for (auto* list : { &sidebarTopList, &sidebarBottomList })
    {
        usePanelDropdownLookAndFeel (*list);
        fillSidebarPageComboItems (*list, list == &sidebarTopList ? top : bottom);
        list->onChange = [this] { onSidebarPaneListChanged(); };
        addAndMakeVisible (*list);
    }

    // These labels start hidden. showSidebarPanePlaceholder makes one visible when its pane has no
    // page of its own to draw, and the next layout pass hides it again.
    for (auto& placeholder : sidebarPlaceholders)
    {
        placeholder.setJustificationType (juce::Justification::centred);
        placeholder.setFont (juce::Font (13.0f, juce::Font::bold));
        placeholder.setColour (juce::Label::textColourId, juce::Colours::white.withAlpha (0.8f));
        // A scale of 1 stops the label from squeezing its text sideways when the pane is narrow.
        placeholder.setMinimumHorizontalScale (1.0f);
        addChildComponent (placeholder);
    }
}

// Rebuilds one list with the pages that are valid now and selects the requested one, without
// firing onChange. Because the items are recreated, enabled states set earlier are lost and have
// to be applied again afterwards, as validateSidebarPages does.
void MainComponent::fillSidebarPageComboItems (juce::ComboBox& list, int page)
{
    // Judged before the list is emptied: an empty list shows no page at all.
    const auto fxConfigOffered = isDigitalFxConfigPaneValid();
    list.clear (juce::dontSendNotification);

    for (const auto& item : sidebarPageItems)
        if (isValidPanePage (item.id, diagnosticMode, fxConfigOffered))
            list.addItem (item.caption, item.id);

    // indexOfItemId gives -1 for a page that was filtered out above; page 1 is then selected in
    // its place.
    list.setSelectedId (list.indexOfItemId (page) >= 0 ? page : 1, juce::dontSendNotification);
}

// The ids are walked without checking which are listed: setItemEnabled ignores an id that has no
// item, so pages left out by the filter do no harm.
void MainComponent::enableAllSidebarPageItems (juce::ComboBox& list)
{
    for (int id = 1; id <= 11; ++id)
        list.setItemEnabled (id, true);
}

// Brings both lists to a permitted pair of pages: read the pair, let validatePanePages correct it,
// select it, rebuild the items, then grey out the page taken by the other pane. Each selection
// here is silent, so this can run from a list's own onChange without calling itself again.
void MainComponent::validateSidebarPages()
{
    const SidebarPanePages shown { sidebarTopList.getSelectedId(), sidebarBottomList.getSelectedId() };
    const auto pages = validatePanePages (shown, diagnosticMode, isDigitalFxConfigPaneValid());

    // Both selections are set before either list is rebuilt, because the rebuild asks
    // isDigitalFxConfigPaneValid, which reads the two lists. Rebuilding one first would judge it
    // against the other pane's old page.
    sidebarTopList.setSelectedId (pages.top, juce::dontSendNotification);
    sidebarBottomList.setSelectedId (pages.bottom, juce::dontSendNotification);
    fillSidebarPageComboItems (sidebarTopList, pages.top);
    fillSidebarPageComboItems (sidebarBottomList, pages.bottom);
    enableAllSidebarPageItems (sidebarTopList);
    enableAllSidebarPageItems (sidebarBottomList);

    // The page the other pane shows cannot be chosen.
    sidebarBottomList.setItemEnabled (sidebarTopList.getSelectedId(), false);
    sidebarTopList.setItemEnabled (sidebarBottomList.getSelectedId(), false);
}

// The order matters: the monitor flag is taken from the list selections, so these must be
// corrected first, and resized() comes last so that it runs with the choice and the flag settled.
void MainComponent::onSidebarPaneListChanged()
{
    validateSidebarPages();
    updateMonitorShownFlag();
    updateLayoutEditOverlay();
    resized();
}

// Records whether either pane shows the monitor, and drops the queued lines at the moment it goes
// out of view.
void MainComponent::updateMonitorShownFlag()
{
    const auto shown = isSidebarPageShown (sidebarMonitor);

    // exchange stores the new state and returns the old one, so the queue is cleared only on the
    // change from shown to hidden. Going from shown to shown, as when the monitor stays in one
    // pane while the other changes, keeps the queued lines.
    if (monitorShown.exchange (shown) && ! shown)
        clearQueuedDiagnosticLines();
}

//==============================================================================================
// Layout

void MainComponent::hideSidebarPaneComponents()
{
    // The widgets are shared members and not children of a page, so each layout pass starts by
    // hiding them and the chosen pages then show their own. A widget added to a page must also be
    // added here, or it stays on screen after the page is changed. The expanded help parts are
    // absent because layoutExpandedParameterHelp hides them itself.
    std::vector<juce::Component*> widgets { &parameterDetailsDisplay, &statusLog, &clearLogButton, &copyLogButton,
                                            &midiInMonitorButton, &midiOutMonitorButton, &midiInMonitorLed, &midiOutMonitorLed,
                                            &morphKnob, &notesEditor, &macroAssignModeButton, &macroClearButton, &macroAssignLed,
                                            &macroDisplay, &midiControlAssignmentDisplay, &midiLearnButton, &midiControlClearButton,
                                            &midiLearnLed, &midiControlMappingDisplay, &midiControlInputTypeList,
                                            &midiControlChannelList, &midiControlControllerList, &midiControlControllerLsbList,
                                            &helpTextDisplay, &helpExpandButton, &digitalFxEffectLabel, &digitalFxEffectList,
                                            &saveFxLayoutButton, &digitalFxConfigDisplay, &layoutEditPanel,
                                            &layoutAttributesPanel, &parameterPropertiesPanel };

    for (auto& w : morphEndpointLabels) widgets.push_back (&w);
    for (auto& w : morphSlotDisplays)   widgets.push_back (&w);
    for (auto& w : morphModeButtons)    widgets.push_back (&w);
    for (auto& w : notesScopeButtons)   widgets.push_back (&w);
    for (auto& w : macroSliders)        widgets.push_back (&w);
    for (auto& w : macroLabels)         widgets.push_back (&w);
    for (auto& w : midiControlCaptions) widgets.push_back (&w);
    for (auto& w : sidebarPlaceholders) widgets.push_back (&w);

    for (auto* widget : widgets)
        widget->setVisible (false);
}

// Runs one full pass over the sidebar. Hiding comes before the panes are laid out, since these
// turn their widgets on. Validation comes before them too, since each pane picks its page from its
// list's selected id. The expanded help goes last because it reads the visibility of the EXPAND
// button and the bounds of the help text that the pass has just set.
void MainComponent::layoutAllSidebarPanes (const SurfaceLayout& layout)
{
    hideSidebarPaneComponents();
    validateSidebarPages();

    const auto panes = splitSidebarPanes (layout.sidebarInner, layout.scale);
    // Both calls share these flags by reference. The top pane is laid out first, so it gets the
    // widgets if both panes ask for the same page, and the bottom one shows a placeholder.
    auto detailsClaimed = false, monitorClaimed = false;
    layoutSidebarPanes (panes.top, sidebarTopList, sidebarPlaceholders[0], detailsClaimed, monitorClaimed);
    layoutSidebarPanes (panes.bottom, sidebarBottomList, sidebarPlaceholders[1], detailsClaimed, monitorClaimed);
    layoutExpandedParameterHelp (layout.bodyInner, layout.bottomBar.getY());
}

// Puts the page list at the top of the pane and hands the rest to the layout method of the
// selected page. The caller must have hidden the page widgets already; nothing is hidden here.
void MainComponent::layoutSidebarPanes (juce::Rectangle<int> pane, juce::ComboBox& list, juce::Label& placeholder,
                                        bool& detailsClaimed, bool& monitorClaimed)
{
    const auto x = pane.getX(), y = pane.getY(), w = pane.getWidth(), h = pane.getHeight();
    // List and gap shrink to what the pane has, so the page area never goes negative. A pane 200
    // high gives a list of 28, a gap of 8 and an area of 164; one 30 high gives 28, 2 and 0.
    const auto listHeight = juce::jmin (h, 28);
    list.setBounds (x, y, w, listHeight);
    // The false argument raises the list without giving it keyboard focus.
    list.toFront (false);
    const auto gap = juce::jmin (h - listHeight, 8);
    const juce::Rectangle<int> area { x, y + listHeight + gap, w, clampAtLeastZero (h - listHeight - gap) };

    switch (list.getSelectedId())
    {
        // There is a single details display, and a second setBounds would pull it out of the pane
        // that already holds it. The first pane to get here therefore keeps it.
        case sidebarParameterDetails:
            if (detailsClaimed)
            {
                showSidebarPanePlaceholder (area, placeholder, "Parameter Details",
                                            "Parameter Details is already open in the other sidebar window.");
                break;
            }

            detailsClaimed = true;
            parameterDetailsDisplay.setBounds (area);
            parameterDetailsDisplay.setVisible (true);
            break;

        case sidebarMonitor:
            if (monitorClaimed)
            {
                showSidebarPanePlaceholder (area, placeholder, "Monitor", "Monitor is already open in the other sidebar window.");
                break;
            }

            monitorClaimed = true;
            layoutMonitorPane (area);
            break;

        case sidebarMorphKnob:      layoutMorphKnobPane (area); break;
        case sidebarMacros:         layoutMacrosPane (area); break;
        case sidebarNotes:          layoutNotesPane (area); break;
        case sidebarMidiControl:    layoutMidiControlPane (area); break;
        case sidebarParameterHelp:  layoutParameterHelpPane (area); break;
        case sidebarDigitalFxConfig: layoutDigitalFxConfigPane (area); break;

        // These three pages share one layout method, which is told by the id which of them to
        // draw.
        case sidebarLayoutEdit:
        case sidebarParameterAttributes:
        case sidebarParameterProperties:
            layoutLayoutEditingPane (area, list.getSelectedId());
            break;

        // Reached by pages without a case above, and also when the list has no selection (id 0).
        // The list's own text serves as the title.
        default:
            showSidebarPanePlaceholder (area, placeholder, list.getText(), "Placeholder tool window.");
            break;
    }
}

void MainComponent::showSidebarPanePlaceholder (juce::Rectangle<int> area, juce::Label& placeholder, const juce::String& title,
                                                const juce::String& message)
{
    placeholder.setText (title + "\n\n" + message, juce::dontSendNotification);
    placeholder.setBounds (area);
    placeholder.setVisible (true);
}

// Places two indicator and button pairs in the first row, COPY and CLEAR under the two buttons,
// and the log in the remaining height.
void MainComponent::layoutMonitorPane (juce::Rectangle<int> area)
{
    const auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();
    // The fixed parts of the row take 82: 36 before the first button, 36 between the buttons and
    // 10 at the right edge. With w = 282, d is 200 and g is 100, so the first button spans 36 to
    // 136, the second indicator 146 to 166, and the second button 172 to 272. The second button is
    // given d - g so that an odd pixel is not lost.
    const auto d = clampAtLeastZero (w - 82);
    const auto g = d / 2;

    midiInMonitorLed.setBounds (x + 10, y + 2, 20, 20);
    midiInMonitorButton.setBounds (x + 36, y, g, 24);
    midiOutMonitorLed.setBounds (x + g + 46, y + 2, 20, 20);
    midiOutMonitorButton.setBounds (x + g + 72, y, d - g, 24);

    // The header block is at most 60 high: a row of 24, a gap of 8, a row of 24 and 4 spare. In an
    // area 300 high the second row starts at 32 and the log at 64, with a height of 236.
    const auto t = juce::jmin (h, 60);
    const auto firstRow = juce::jmin (t, 24);
    const auto rowY = y + firstRow + juce::jmin (t - firstRow, 8);
    copyLogButton.setBounds (x + 36, rowY, g, 24);
    clearLogButton.setBounds (x + g + 72, rowY, d - g, 24);

    const auto logGap = juce::jmin (h - t, 4);
    statusLog.setBounds (x, y + t + logGap, w, clampAtLeastZero (h - t - logGap));

    for (auto* widget : std::initializer_list<juce::Component*> { &midiInMonitorLed, &midiInMonitorButton, &midiOutMonitorLed,
                                                                  &midiOutMonitorButton, &copyLogButton, &clearLogButton, &statusLog })
        widget->setVisible (true);
}

// Sizes are worked out first, each held between a lower and an upper limit, and the positions
// follow from the top down: knob with four labels on either side, then a two by two block of
// displays, then a row of three buttons.
void MainComponent::layoutMorphKnobPane (juce::Rectangle<int> area)
{
    const auto x = area.getX(), y = area.getY();
    const auto d = clampAtLeastZero (area.getWidth() - 16);
    const auto a = clampAtLeastZero (area.getHeight() - 4);

    // f and g are the width and height of an endpoint label, l and t those of a slot display, and
    // m is the button height. An area of 316 by 404 gives d = 300 and a = 400, where every size
    // reaches its upper limit: 64, 24, 126, 24 and 62.
    const auto f = juce::jlimit (52, 64, (d - 136) / 2);
    const auto g = juce::jlimit (20, 24, a / 12);
    const auto l = juce::jlimit (108, 126, (d - 8) / 2);
    const auto m = juce::jlimit (20, 24, a / 13);
    const auto t = juce::jlimit (48, 62, (a - m - 122) / 2);

    // The largest knob that fits both the height left by displays and buttons and the width left
    // by the two label columns. For 316 by 404 this is the smaller of 234 and 156, and the knob is
    // then capped at 112. At 95 or less the knob stays at 96.
    const auto u = juce::jmin (a - m - 2 * t - 18, d - 2 * f - 16);
    auto knob = 96, rowGap = 4;

    if (u > 95)
    {
        knob = juce::jmin (u, 112);
        rowGap = juce::jmax (knob / 24, 3);
    }

    // Centres labels, knob and their two gaps of 8. The final + 8 gives back the left half of the
    // 16 taken off the width in d. With d = 300, f = 64 and knob = 112, leftX is x + 30 and the
    // knob's centre is x + 158, the middle of an area 316 wide.
    const auto leftX = x + d / 2 - (2 * f + knob + 16) / 2 + 8;
    const auto knobX = leftX + f + 8;
    const auto rightX = knobX + knob + 8;
    // A third of the unused height, at most 8, goes above the knob.
    const auto spare = clampAtLeastZero (a - m - knob - 2 * t - 18);
    const auto knobY = y + 2 + juce::jmin (spare / 3, 8);
    morphKnob.setBounds (knobX, knobY, knob, knob);

    const auto rowsHeight = 4 * g + 3 * rowGap;
    // Centres the four label rows on the middle of the knob, so they stay aligned with it whatever
    // its size.
    const auto rowsTop = knobY + knob / 2 - rowsHeight / 2;

    // Labels 0 to 3 form the left column and 4 to 7 the right one, so row and row + 4 face each
    // other across the knob.
    for (int row = 0; row < 4; ++row)
    {
        const auto rowY = rowsTop + row * (g + rowGap);
        morphEndpointLabels[static_cast<size_t> (row)].setBounds (leftX, rowY, f, g);
        morphEndpointLabels[static_cast<size_t> (row + 4)].setBounds (rightX, rowY, f, g);
    }

    const auto displaysLeft = x + d / 2 + 8 - (2 * l + 8) / 2;
    const auto displaysTop = knobY + knob + 5;

    for (int i = 0; i < 4; ++i)
        morphSlotDisplays[static_cast<size_t> (i)].setBounds (displaysLeft + (i % 2) * (l + 8), displaysTop + (i / 2) * (t + 8), l, t);

    const auto buttonsTop = displaysTop + 2 * t + 8 + 5;
    // The button row is as wide as the two displays with their gap, 2 * l + 8. Taking off two gaps
    // of 8 leaves 2 * l - 8 for three buttons, which is 81 each when l is 126.
    const auto buttonWidth = (2 * l - 8) / 3;
    // Maps screen position to array index, so button 2 stands between 0 and 1. The index remains
    // the button's identity elsewhere.
    const std::array<size_t, 3> order { 0, 2, 1 };   // FLIP, SHUFFLE, ASSIGN

    for (size_t i = 0; i < order.size(); ++i)
        morphModeButtons[order[i]].setBounds (displaysLeft + static_cast<int> (i) * (buttonWidth + 8), buttonsTop, buttonWidth, m);

    // The fourth button has no place on this page: it gets empty bounds and is left out of the
    // loop that shows the others.
    morphModeButtons[3].setBounds ({});

    morphKnob.setVisible (true);

    for (auto& label : morphEndpointLabels)
        label.setVisible (true);

    for (auto& display : morphSlotDisplays)
        display.setVisible (true);

    for (size_t i = 0; i < 3; ++i)
        morphModeButtons[i].setVisible (true);

    // The colours are fetched on each layout pass, so a changed base or highlight colour reaches
    // the buttons the next time the page is laid out.
    for (auto& button : morphModeButtons)
    {
        button.setColour (juce::TextButton::buttonColourId, getLayoutBaseColour());
        button.setColour (juce::TextButton::buttonOnColourId, getLayoutHighlightColour());
    }

    refreshMorphPanel();
}

// The top row and the status text are fixed to the two ends of the area, and the macros share what
// lies between: 0 to 5 as two rows of three, 6 and 7 as full-width rows below.
void MainComponent::layoutMacrosPane (juce::Rectangle<int> area)
{
    const auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();
    const auto e = juce::jmin (h, 26);
    const auto ledBox = juce::jmin (w, 26);
    macroAssignLed.setBounds (juce::Rectangle<int> (x, y, ledBox, e).withSizeKeepingCentre (juce::jmin (20, ledBox), juce::jmin (20, e)));
    // Each width in this row is limited by what the earlier ones left over, so in a narrow pane
    // the clear button shrinks first, then the assign button. At w = 300 the row runs 26, 6, 112,
    // 6, 66.
    const auto gap1 = juce::jmin (6, clampAtLeastZero (w - ledBox));
    const auto assignWidth = juce::jmin (112, clampAtLeastZero (w - ledBox - gap1));
    macroAssignModeButton.setBounds (x + ledBox + gap1, y, assignWidth, e);
    const auto gap2 = juce::jmin (6, clampAtLeastZero (w - ledBox - gap1 - assignWidth));
    macroClearButton.setBounds (x + ledBox + gap1 + assignWidth + gap2, y, juce::jmin (66, clampAtLeastZero (w - ledBox - gap1 - assignWidth - gap2)), e);

    const auto statusGap = juce::jmin (h - e, 6);
    const auto statusHeight = clampAtLeastZero (juce::jmin (h - e - statusGap, 58));
    macroDisplay.setBounds (x, y + h - statusHeight, w, statusHeight);

    const auto topGap = juce::jmin (6, clampAtLeastZero (h - e));
    const auto middleTop = y + e + topGap;
    // Takes off the top row, the status text and a gap of up to 6 on either side. With h = 400 the
    // middle starts at 32 and is 400 - 26 - 6 - 58 - 6 = 304 high, ending 6 above the status text
    // at 342.
    const auto middleHeight = clampAtLeastZero (h - e - topGap - statusHeight - juce::jmin (6, clampAtLeastZero (h - e - statusHeight)));
    const auto wideBlock = juce::jmin (104, middleHeight);
    // The 16 covers two gaps of 8, one between the grid rows and one before the wide block. From a
    // middle height of 304 the wide block takes 104, leaving 184 for the grid and 92 for each of
    // its rows.
    const auto gridHeight = clampAtLeastZero (middleHeight - wideBlock - 16);
    const auto rowHeight = gridHeight / 2;
    const auto c = (w - 16) / 3;

    for (int i = 0; i < 6; ++i)
    {
        // i % 3 is the column and i / 3 the row: macro 4 sits in the second column of the second
        // row.
        const auto cellX = x + (i % 3) * (c + 8);
        const auto cellY = middleTop + (i / 3) * (rowHeight + 8);
        const auto labelHeight = juce::jmin (18, rowHeight);
        macroLabels[static_cast<size_t> (i)].setBounds (cellX, cellY, clampAtLeastZero (c), labelHeight);
        macroSliders[static_cast<size_t> (i)].setBounds (cellX + 4, cellY + labelHeight + 4, c < 9 ? 0 : c - 8,
                                                         clampAtLeastZero (rowHeight - labelHeight - 8));
    }

    // Measured back from the end of the middle part, so the wide rows stay just above the status
    // text and rounding in the grid height does not move them.
    const auto wideTop = middleTop + middleHeight - wideBlock;
    const auto wideRow = juce::jmin (48, clampAtLeastZero ((wideBlock - 8) / 2));

    for (int i = 6; i < 8; ++i)
    {
        const auto rowY = wideTop + (i - 6) * (wideRow + 8);
        const auto labelHeight = juce::jmin (18, wideRow);
        macroLabels[static_cast<size_t> (i)].setBounds (x, rowY, w, labelHeight);
        macroSliders[static_cast<size_t> (i)].setBounds (x + 4, rowY + labelHeight, clampAtLeastZero (w - 8),
                                                         juce::jmin (30, clampAtLeastZero (wideRow - labelHeight)));
    }

    for (auto* widget : std::initializer_list<juce::Component*> { &macroAssignLed, &macroAssignModeButton, &macroClearButton, &macroDisplay })
        widget->setVisible (true);

    for (size_t i = 0; i < macroSliders.size(); ++i)
    {
        macroSliders[i].setVisible (true);
        macroLabels[i].setVisible (true);
    }

    refreshMacroPanel();
    refreshMacroStatusText();
    // Raised once the refreshes have run, so that the indicator is not covered by its neighbours;
    // it takes no focus.
    macroAssignLed.toFront (false);
}

// Lays out four scope buttons in two columns above the notes editor, then loads the text for the
// current scope.
void MainComponent::layoutNotesPane (juce::Rectangle<int> area)
{
    const auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();
    const auto b = juce::jmin (h, 76);
    const auto d = clampAtLeastZero (w - 16);
    const auto leftWidth = juce::jmin (d, (d - 6) / 2);
    const auto columnGap = juce::jmin (6, clampAtLeastZero (d - leftWidth));
    const auto rightWidth = clampAtLeastZero (d - leftWidth - columnGap);
    // The button block of 76 has 7 above and below, leaving 62 for two rows. (62 - 6) / 2 gives
    // rows of 28 with a gap of 6, and 7 + 28 + 6 + 28 + 7 adds up to 76 again.
    const auto i = clampAtLeastZero (b - 14);
    const auto rowHeight = clampAtLeastZero ((i - 6) / 2);
    const auto rowGap = juce::jmin (6, clampAtLeastZero (i - 2 * rowHeight));

    refreshNotesScopeButtons();

    // Only this layout shows the scope buttons: a refresh from elsewhere (a bank change, a
    // paste) must not bring them up over another pane.
    for (int k = 0; k < 4; ++k)
    {
        const auto column = k % 2, row = k / 2;
        auto& button = notesScopeButtons[static_cast<size_t> (k)];
        button.setBounds (x + 8 + column * (leftWidth + columnGap), y + 7 + row * (rowHeight + rowGap),
                          column == 0 ? leftWidth : rightWidth, rowHeight);
        button.setVisible (true);
    }

    const auto editorGap = juce::jmin (8, clampAtLeastZero (h - b));
    // The editor gets the height left under the buttons: in an area 300 high it starts at 84 and
    // is 216 high.
    notesEditor.setBounds (x, y + b + editorGap, w, clampAtLeastZero (h - b - editorGap));
    notesEditor.setVisible (true);
    showNotesTextForCurrentScope();
}

// Works inwards from both ends: the button row is fixed to the bottom, the text display and field
// rows are stacked from the top, and the mapping display fills the space between.
void MainComponent::layoutMidiControlPane (juce::Rectangle<int> area)
{
    const auto x = area.getX(), w = area.getWidth(), h = area.getHeight();
    // Two pixels are kept free above and below; an area of 4 or less has no usable height.
    const auto g = h <= 4 ? 0 : h - 4;
    const auto top = area.getY() + 2;

    // Bottom row: learn indicator, LEARN and CLEAR.
    const auto bottomHeight = juce::jmin (22, g);
    const auto bottomY = top + g - bottomHeight;
    const auto q = juce::jmin (w, 26);
    const auto r = juce::jmin (clampAtLeastZero (w - q), 6);
    // The two buttons share evenly what the indicator and the gaps leave, up to 82 each.
    const auto buttonWidth = juce::jmin (82, clampAtLeastZero ((w - q - r - 6) / 2));
    midiLearnLed.setBounds (juce::Rectangle<int> (x, bottomY, q, bottomHeight).withSizeKeepingCentre (juce::jmin (22, q), bottomHeight));
    midiLearnButton.setBounds (x + q + r, bottomY, buttonWidth, bottomHeight);
    midiControlClearButton.setBounds (x + q + r + buttonWidth + 6, bottomY, buttonWidth, bottomHeight);

    // From the top: the text display, then the two rows of fields.
    const auto textHeight = juce::jmin (60, g);
    midiControlAssignmentDisplay.setBounds (x, top, w, textHeight);
    auto fieldsTop = top + textHeight + juce::jmin (6, clampAtLeastZero (g - textHeight));
    const auto leftWidth = clampAtLeastZero ((w - 6) / 2);
    const auto rightX = x + leftWidth + 6;
    const auto rightWidth = clampAtLeastZero (w - leftWidth - 6);
    const auto lsbShown = isMidiControlLsbRowShown();

    // Places one caption and field pair, or two side by side, and moves fieldsTop on for the next
    // call, so the calls must be made in screen order. Without a right pair the left one takes the
    // full width, and the right one is hidden with empty bounds so that nothing of an earlier
    // layout remains.
    const auto placeRow = [&] (juce::Label& leftCaption, juce::Component& leftField, juce::Label& rightCaption, juce::Component& rightField,
                               bool rightShown)
    {
        const auto leftW = rightShown ? leftWidth : w;
        leftCaption.setBounds (x, fieldsTop, leftW, 13);
        leftField.setBounds (x, fieldsTop + 15, leftW, 24);
        rightCaption.setBounds (rightShown ? juce::Rectangle<int> (rightX, fieldsTop, rightWidth, 13) : juce::Rectangle<int>());
        rightField.setBounds (rightShown ? juce::Rectangle<int> (rightX, fieldsTop + 15, rightWidth, 24) : juce::Rectangle<int>());
        rightCaption.setVisible (rightShown);
        rightField.setVisible (rightShown);
        // A row is 39 high, a caption of 13, a gap of 2 and a field of 24, followed by 6 before
        // the next row.
        fieldsTop += 39 + 6;
    };

    placeRow (midiControlCaptions[0], midiControlInputTypeList, midiControlCaptions[1], midiControlChannelList, true);
    placeRow (midiControlCaptions[2], midiControlControllerList, midiControlCaptions[3], midiControlControllerLsbList, lsbShown);

    // fieldsTop already includes the 6 after the last row, so this is taken back before the gap of
    // up to 8 is added. With h = 300 the last field ends at top + 150, and the mapping display
    // runs from top + 158 to top + 268, 6 above the buttons.
    const auto mappingTop = fieldsTop - 6 + juce::jmin (8, clampAtLeastZero (bottomY - fieldsTop));
    midiControlMappingDisplay.setBounds (x, mappingTop, w, clampAtLeastZero (bottomY - 6 - mappingTop));

    // The fourth caption and the LSB list are left out on purpose: placeRow has already shown or
    // hidden them, and showing them here would undo that.
    for (auto* widget : std::initializer_list<juce::Component*> { &midiControlAssignmentDisplay, &midiLearnButton, &midiControlClearButton,
                                                                  &midiLearnLed, &midiControlMappingDisplay, &midiControlInputTypeList,
                                                                  &midiControlChannelList, &midiControlControllerList,
                                                                  &midiControlCaptions[0], &midiControlCaptions[1],
                                                                  &midiControlCaptions[2] })
        widget->setVisible (true);

    refreshMidiControlPage();
}

// Keeps a strip of 32 at the bottom for the EXPAND button, right aligned, and gives the rest less
// a gap of 8 to the text. In an area 300 high the text gets 260.
void MainComponent::layoutParameterHelpPane (juce::Rectangle<int> area)
{
    const auto s = juce::jmin (area.getHeight(), 32);
    const auto gap = juce::jmin (area.getHeight() - s, 8);
    helpTextDisplay.setBounds (area.withHeight (clampAtLeastZero (area.getHeight() - s - gap)));
    const auto buttonWidth = juce::jmin (area.getWidth(), 96);
    helpExpandButton.setBounds (area.getRight() - buttonWidth, area.getBottom() - s, buttonWidth, s);
    helpTextDisplay.setVisible (true);
    // layoutExpandedParameterHelp tests this visibility later in the same pass, so the expanded
    // view can open only while a pane shows this page.
    helpExpandButton.setVisible (true);
    refreshParameterHelpPanel();
}

void MainComponent::layoutDigitalFxConfigPane (juce::Rectangle<int> area)
{
    // The list follows the selected algorithm; showing the page changes nothing on the A6.
    if (digitalFxEffectList.getNumItems() > 0)
    {
        // Marks the selection as coming from the program while this block runs; the list's
        // onChange handler does nothing while the flag is set. The old value returns when the
        // block is left.
        const juce::ScopedValueSetter<bool> updating (effectSelectorSyncInProgress, true);
        // Algorithms count from 0, but a combo box keeps id 0 for no selection, so the ids are one
        // higher: algorithm 5 is item 6. The onChange handler takes the 1 off again.
        digitalFxEffectList.setSelectedId (juce::jlimit (0, 28, digitalEffectAlgorithm) + 1, juce::dontSendNotification);
    }

    const auto x = area.getX(), w = area.getWidth();
    const auto h = area.getHeight() <= 4 ? 0 : area.getHeight() - 4;
    auto y = area.getY() + 2;
    auto left = h;

    // Cuts the next strip from the top of the remaining space, moving y down and reducing left by
    // the same amount. Once the space is used up, later widgets get a height of 0 instead of
    // running past the pane.
    const auto take = [&] (juce::Component& widget, int gapBefore, int height)
    {
        const auto gap = juce::jmin (gapBefore, left);
        y += gap;
        left -= gap;
        const auto taken = juce::jmin (height, left);
        widget.setBounds (x, y, w, taken);
        y += taken;
        left -= taken;
        widget.setVisible (true);
        widget.toFront (false);
    };

    take (digitalFxEffectLabel, 0, 16);
    take (digitalFxEffectList, 4, 28);
    take (saveFxLayoutButton, 10, 24);
    // The huge height asks for whatever remains. In an area 200 high, 196 is usable; the strips
    // and gaps above take 92, so the display gets 104.
    take (digitalFxConfigDisplay, 10, std::numeric_limits<int>::max());
    digitalFxConfigDisplay.setDisplayText (refreshDigitalEffectHelpPanel());
}

// Places the large help view next to the sidebar text, or hides its parts when it is closed or
// lacks room. It relies on the bounds and visibility set by layoutParameterHelpPane in the same
// pass.
void MainComponent::layoutExpandedParameterHelp (juce::Rectangle<int> area, int yLimit)
{
    // The order is the stacking order: the last loop brings each part to the front in turn, so the
    // dismiss layer ends up behind the others and the close button on top.
    const std::initializer_list<juce::Component*> parts { &helpDismissLayer, &helpHeaderBanner, &helpDetailsDisplay, &helpIllustration,
                                                          &helpCloseButton };
    const auto hideAll = [&parts]
    {
        for (auto* part : parts)
        {
            part->setVisible (false);
            part->setBounds ({});
        }
    };

    // isEnabled also asks the parents: EXPAND inside a disabled pane opens nothing.
    const auto open = helpExpanded && helpExpandButton.isVisible() && helpExpandButton.isEnabled();

    if (! open)
    {
        hideAll();
        return;
    }

    const auto ax = area.getX(), ay = area.getY(), aw = area.getWidth(), ah = area.getHeight();
    // The view ends 12 above the bottom bar or at the end of the area, whichever is higher up.
    const auto bottom = juce::jmin (yLimit - 12, ay + ah);
    const auto top = juce::jmin (bottom, ay) + 8;
    const auto usableHeight = clampAtLeastZero (bottom - ay - 16);
    const auto usableWidth = aw <= 20 ? 0 : aw - 20;

    // Below this size nothing is opened. helpExpanded is left as it is, so the view comes back at
    // a later layout with enough room.
    if (usableWidth < 160 || usableHeight < 180)
    {
        hideAll();
        return;
    }

    const auto start = helpTextDisplay.getRight() + 14;
    // Width between the help text and the right-hand limit. With ax = 0 and aw = 1000 that limit
    // is 982: help text ending at 300 gives start = 314 and a space of 668.
    const auto space = ax + usableWidth - start + 2;
    int width = 0, left = start;

    // Too little room beside the text, so the view is aligned to the right-hand limit and may lie
    // over the sidebar. If the text ends at 800, the space is 168, and a view 440 wide starts at
    // 542.
    if (space < 280)
    {
        width = juce::jmin (usableWidth - 16, 440);
        left = ax + usableWidth + 2 - width;
    }
    else
    {
        width = juce::jmin (space, 440);
    }

    width = juce::jmax (width, 120);

    const auto image = helpIllustration.getImage();
    const auto hasImage = image.isValid();
    auto imageHeight = 0;

    if (hasImage)
    {
        // The picture keeps its proportions at the view's width less 18 on each side. A 400 by 200
        // image in a view 440 wide gets 404 / 2 = 202; the result is held between 70 and 235.
        const auto ratio = static_cast<double> (image.getWidth()) / juce::jmax (1, image.getHeight() < 2 ? 1 : image.getHeight());
        imageHeight = juce::jlimit (70, 235, juce::roundToInt ((width - 36) / juce::jmax (ratio, 0.1)));
    }

    // The lines must be wrapped at the width the display will really have, or the height summed
    // below would not match what is drawn.
    const auto textWidth = width - 2 * helpDetailsDisplay.getHorizontalInset();
    double textHeight = 0.0;

    for (const auto& line : helpDetailsDisplay.buildDetailsLines (textWidth))
    {
        if (line.kind == DetailsLine::heading)
            textHeight += 22.0;
        else if (line.kind == DetailsLine::blank)
            textHeight += 14.0;
        else
            textHeight += 18.5;

        // A line that continues a wrapped one is set closer to the next, so a plain line counts
        // 20.5 and a continuation 19.5.
        textHeight += line.continuation ? 1.0 : 2.0;
    }

    // 88 is the banner's full height. With a picture, 107 is that 88 plus the 19 reserved along
    // with the picture further down, so these numbers have to change together.
    const auto wanted = static_cast<int> (std::ceil (textHeight)) + 2 * helpDetailsDisplay.getVerticalInset()
                      + (hasImage ? imageHeight + 107 : 88);
    // Short texts still get a view of 300, or 420 with a picture, and long ones are cut to the
    // usable height less 16. A wanted height of 250 without a picture becomes 300 if there is
    // room.
    const auto height = juce::jmin (juce::jmax (wanted, hasImage ? 420 : 300), juce::jmax (usableHeight - 16, 180));

    auto viewTop = top + 8;

    if (helpTextDisplay.getY() >= viewTop)
        viewTop = juce::jmax (juce::jmax (top + 8, top + usableHeight - height - 8), helpTextDisplay.getY());

    const juce::Rectangle<int> view { left, viewTop, width, height };
    // Covers the whole component, not just the view, so that the area around the view belongs to
    // the layer whose onDismiss collapses the help.
    helpDismissLayer.setBounds (getLocalBounds());
    const auto bannerHeight = juce::jmin (height, 88);
    helpHeaderBanner.setBounds (view.withHeight (bannerHeight));
    helpCloseButton.setBounds (view.getRight() - 94, view.getY() + 10, 84, 24);
    const auto display = view.withTrimmedTop (bannerHeight);
    helpDetailsDisplay.setBounds (display);

    if (hasImage)
    {
        const auto shownHeight = juce::jmin (imageHeight, display.getHeight() - 14);
        helpIllustration.setBounds (display.getX() + 18, display.getBottom() - 14 - shownHeight, width - 36, shownHeight);
        // Keeps the text clear of the picture: 14 below it and 5 above. The branch without a
        // picture resets this to 0, since the display would otherwise keep the space from an
        // earlier topic.
        helpDetailsDisplay.setReservedBottomHeight (imageHeight + 19);
    }
    else
    {
        helpIllustration.setBounds ({});
        helpDetailsDisplay.setReservedBottomHeight (0);
    }

    for (auto* part : parts)
    {
        // The picture is shown only if there is one; the other four parts always belong to the
        // open view.
        part->setVisible (part != &helpIllustration || hasImage);
        part->toFront (false);
    }
}

//==============================================================================================
// The MONITOR and DIGITAL FX CONFIG rows

void MainComponent::clearStatusLog()
{
    statusLog.clear();   // also forgets the undo history
    // The length is kept apart from the text, so both are reset together.
    statusLogLength = 0;

    // Read once cleared: the next device listing does not bring the damaged files' lines back.
    damagedFileReport.clear();
}

// The text is read before the confirmation is added, so that message is not in the copy. An empty
// log is copied as well, with its own message.
void MainComponent::copyStatusLog()
{
    const auto text = statusLog.getText();
    toolClipboard->copyText (text);
    appendMonitorLog (text.isEmpty() ? "Log is empty; copied blank text to clipboard.\n" : "Copied log to clipboard.\n");
}

// Connects the sidebar controls to their handlers, starting with the pane lists and their first
// pages.
void MainComponent::wireSidebarToolRows()
{
    setUpSidebarPaneLists();
    wireMorphKnobPage();
    wireMacroPage();
    wireNotesAndClipboard();
    wireMidiControlPage();

    clearLogButton.onClick = [this] { clearStatusLog(); };
    copyLogButton.onClick = [this] { copyStatusLog(); };

    digitalFxEffectList.onChange = [this]
    {
        // Passes on choices made by the user: changes made while the list is being synchronised
        // are ignored, and so is id 0, which would otherwise become algorithm -1.
        if (! effectSelectorSyncInProgress && digitalFxEffectList.getSelectedId() > 0)
            digitalEffectAlgorithmChanged (digitalFxEffectList.getSelectedId() - 1, false, true);
    };

    saveFxLayoutButton.onClick = [this] { saveDigitalFxLayout(); };
    helpDismissLayer.onDismiss = [this] { collapseExpandedHelp(); };
    // Added without being shown; layoutExpandedParameterHelp makes it visible when the help view
    // opens.
    addChildComponent (helpDismissLayer);
}
