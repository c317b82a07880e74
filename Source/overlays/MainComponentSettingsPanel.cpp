// The top-bar settings panel: opening and closing its five pages, their layouts, the help
// displays that explain each control, the toggles' look, and the Program Selection panel,
// which opens and closes over the same kind of dismiss layer.
#include "editor/MainComponent.h"

#include "overlays/SettingsHelpTexts.h"
#include "overlays/SettingsPanelLayout.h"
#include "overlays/ToggleButtonLook.h"

namespace
{
using SettingsHelpTexts::HoverEntry;
namespace Help = SettingsHelpTexts;

// Every pointer is dereferenced unchecked, so a list passed in must hold no null entry.
void setVisibleAll (const std::vector<juce::Component*>& components, bool visible)
{
    for (auto* component : components)
        component->setVisible (visible);
}

/** Pages lie over the panel: each placed control comes to the front while its page is open. */
class PagePlacer
{
public:
    // The open state is read once at construction, so a placer belongs to a single layout pass;
    // one kept across an open or close would raise controls by the old state.
    explicit PagePlacer (bool pageIsOpen) : open (pageIsOpen) {}

    void operator() (juce::Component& component, juce::Rectangle<int> bounds) const
    {
        // Bounds are set whether or not the page is open. Only the z-order depends on it, so
        // laying out a closed page never lifts its controls above what is on screen.
        component.setBounds (bounds);

        if (open)
            component.toFront (false);
    }

private:
    bool open;
};

/** A dismiss layer covers the whole surface exactly while its pop-up is open. */
void coverWhileOpen (const juce::Component& surface, TopBarMenuDismissOverlay& layer, const juce::Component& popup)
{
    // The pop-up's own visibility is the only input, so callers must show or hide it before they
    // call this. Called earlier, the layer would keep matching the previous state.
    const auto open = popup.isVisible();
    layer.setBounds (open ? surface.getLocalBounds() : juce::Rectangle<int>());
    layer.setVisible (open);
}

/** An open pop-up and its layer come to the front, the pop-up above; false when closed. */
bool raiseOverDismissLayer (const juce::Component& surface, TopBarMenuDismissOverlay& layer, juce::Component& popup)
{
    // A closed pop-up leaves the layer untouched, so this function never takes a layer away. The
    // closing methods do that themselves: closeSettingsPanel directly, closeProgramSelectionPanel
    // through updateProgramSelectionDismissLayer.
    if (! popup.isVisible())
        return false;

    coverWhileOpen (surface, layer, popup);
    // Each toFront puts its component on top of its siblings, so the last call wins. Swapping
    // these two lines would put the layer over the pop-up, where it would take the clicks meant
    // for it. Passing false leaves the keyboard focus where it is.
    layer.toFront (false);
    popup.toFront (false);
    return true;
}

// Flattens the entries into one list in entry order. The entries hold const pointers because const
// methods build them; the cast restores write access for callers that change visibility or add
// listeners. The pointers are borrowed, not owned.
std::vector<juce::Component*> componentsOf (const std::vector<HoverEntry>& entries)
{
    std::vector<juce::Component*> all;

    for (const auto& entry : entries)
        for (auto* component : entry.components)
            all.push_back (const_cast<juce::Component*> (component));

    return all;
}

void listenTo (juce::MouseListener& listener, const std::vector<HoverEntry>& entries)
{
    // The true argument also delivers mouse events from nested children, so a hover over a part
    // inside a list or slider still reaches the listener. The component reported may then be that
    // child and not the one registered.
    for (auto* component : componentsOf (entries))
        component->addMouseListener (&listener, true);
}
} // namespace

//==============================================================================================
// Opening and closing

void MainComponent::showSettingsPage (int page)
{
    hideModOverlay();

    // The pressed button's page is not necessarily the page that results. With the MIDI page open,
    // its own button yields settingsPageNone and the panel closes, while the Librarian button
    // yields the Librarian page and the panel stays open.
    const auto next = settingsPageAfterButton (currentSettingsPage, settingsPanel.isVisible(), page);

    if (next == settingsPageNone || next >= settingsPageCount)
    {
        closeSettingsPanel();
        return;
    }

    // This must be stored before the calls below: setSettingsPanelBounds and
    // layoutCurrentSettingsPage both read it to choose the page. Each visibility setter then gets
    // a comparison with next, so exactly the chosen page is switched on and the other four are
    // switched off.
    currentSettingsPage = next;
    setA6SettingsPageVisible (next == settingsPageA6);
    setProgramSettingsPageVisible (next == settingsPageProgram);
    setMidiSettingsPageVisible (next == settingsPageMidi);
    setLibrarianPageVisible (next == settingsPageLibrarian);
    setGenerationPageVisible (next == settingsPageGeneration);
    refreshTopMenuButtonColours();
    // The two pop-ups exclude each other: this closes the program panel, and
    // showProgramSelectionPanel in turn closes the settings panel. It is called even when the
    // program panel is already closed.
    closeProgramSelectionPanel();
    setSettingsPanelBounds();

    settingsPanel.showMessage (settingsPageTitle (next), {});
    // Does nothing unless settingsPanel is visible by this point, so it has to follow showMessage
    // and cannot move above it.
    layoutSettingsPanel();

    // Resets the help text on each opening or switch, so an explanation left from an earlier hover
    // does not greet the user when the page comes back.
    switch (next)
    {
        case settingsPageA6:         showA6SettingsDefaultHelp(); break;
        case settingsPageProgram:    showProgramSettingsDefaultHelp(); break;
        case settingsPageMidi:       showMidiSettingsDefaultHelp(); break;
        case settingsPageLibrarian:  showFileStructureHelp(); break;
        case settingsPageGeneration: showGenerationHelp(); break;
        default: break;
    }

    // layoutSettingsPanel has already placed the page once, then raised the top bar buttons. This
    // second pass runs after the help text is set and brings the page's controls to the front
    // again.
    layoutCurrentSettingsPage();
}

void MainComponent::closeSettingsPanel()
{
    // The panel is hidden and the page number cleared before the pages are switched off, so the
    // refreshes inside setGenerationPageVisible run with the panel already closed. Calling this on
    // a closed panel repeats the same end state.
    settingsPanel.setVisible (false);
    settingsDismissLayer.setVisible (false);
    settingsDismissLayer.setBounds ({});
    currentSettingsPage = settingsPageNone;
    hideSettingsPages();
    refreshTopMenuButtonColours();
}

// Also runs the generation page's status and button refreshes, since setGenerationPageVisible does
// them for false as well as true.
void MainComponent::hideSettingsPages()
{
    setA6SettingsPageVisible (false);
    setProgramSettingsPageVisible (false);
    setMidiSettingsPageVisible (false);
    setLibrarianPageVisible (false);
    setGenerationPageVisible (false);
}

// The panel's size depends on the page, so currentSettingsPage must already hold the page about to
// be shown.
void MainComponent::setSettingsPanelBounds()
{
    const auto layout = currentSurfaceLayout();
    settingsPanel.setBounds (settingsPanelBounds (layout.topBar, layout.scale, currentSettingsPage));
}

// Refits the layer to the surface and to the panel's visibility without changing the z-order;
// layoutSettingsPanel is the method that also raises both.
void MainComponent::updateSettingsDismissLayer()
{
    coverWhileOpen (*this, settingsDismissLayer, settingsPanel);
}

void MainComponent::layoutSettingsPanel()
{
    if (! raiseOverDismissLayer (*this, settingsDismissLayer, settingsPanel))
        return;

    // Has to follow the raise above: the page's controls are brought to the front one by one, and
    // raising the panel after them would cover them.
    layoutCurrentSettingsPage();

    if (isLayoutEditPaneShown())
        updateLayoutEditOverlay();

    // Comes last because every earlier step may raise something over the top bar. Without it the
    // dismiss layer, which spans the whole surface, would take clicks meant for the page buttons.
    raiseTopBarOverlays();
}

// With settingsPageNone, or any other value not listed, nothing is laid out. A new page needs a
// case here as well as in showSettingsPage and hideSettingsPages.
void MainComponent::layoutCurrentSettingsPage()
{
    switch (currentSettingsPage)
    {
        case settingsPageA6:         layoutA6SettingsPage(); break;
        case settingsPageProgram:    layoutProgramSettingsPage(); break;
        case settingsPageMidi:       layoutMidiSettingsPage(); break;
        case settingsPageLibrarian:  layoutLibrarianPage(); break;
        case settingsPageGeneration: layoutGenerationPage(); break;
        default: break;
    }
}

void MainComponent::raiseTopBarOverlays()
{
    // The page buttons stay clickable above the dismiss layer: the open page's button closes
    // the panel, another one switches pages.
    for (auto& button : topMenuButtons)
        button.toFront (false);

    // This button is visible only in diagnostic mode, as refreshLayoutButton sets it, so outside
    // that mode its z-order is left alone.
    if (layoutModeButton.isVisible())
        layoutModeButton.toFront (false);
}

// Both conditions are needed: showSettingsPage stores the page number before it calls showMessage
// on the panel, so the number alone does not prove that the page is on screen.
bool MainComponent::isSettingsPageOpen (int page) const
{
    return settingsPanel.isVisible() && currentSettingsPage == page;
}

SettingsPageFrame MainComponent::settingsPageFrame (int page) const
{
    // Each page is laid out in the panel it opens in, open or not.
    const auto layout = currentSurfaceLayout();
    // Uses the page passed in and not currentSettingsPage, so a closed page gets the frame it will
    // have once opened. For the open page this matches the bounds from setSettingsPanelBounds.
    return computeSettingsPageFrame (settingsPanelBounds (layout.topBar, layout.scale, page));
}

//==============================================================================================
// The pages' controls, in the order their hover help looks them up

std::vector<HoverEntry> MainComponent::a6SettingsHoverEntries() const
{
    // This list drives three things: which controls setA6SettingsPageVisible shows, which ones
    // report hovers, and which text each one gets. A control added here joins all three, but its
    // position still has to be added to layoutA6SettingsPage. A caption shares its list's entry so
    // that both give the same help.
    return {
        { { &programSyncButton }, Help::hoverText (Help::A6Control::programSync) },
        { { &bankSyncButton }, Help::hoverText (Help::A6Control::bankSync) },
        { { &systemSyncButton }, Help::hoverText (Help::A6Control::systemSync) },
        { { &oscEngineCaption, &oscEngineList }, Help::hoverText (Help::A6Control::oscEngine) },
        { { &filterEngineCaption, &filterEngineList }, Help::hoverText (Help::A6Control::filterEngine) },
    };
}

std::vector<HoverEntry> MainComponent::midiSettingsHoverEntries() const
{
    using Control = Help::MidiControl;
    // The caption indexes must match those in layoutMidiSettingsPage. Indexes 0, 2 and 4 belong to
    // the device lists, 1, 3 and 5 to their channel lists, and 6 to the controller mode. A swapped
    // index would show the wrong help over a caption.
    const auto& c = midiSettingsCaptions;

    return {
        { { &c[0], &a6InputDeviceList }, Help::hoverText (Control::a6Input) },
        { { &c[1], &a6InputChannelList }, Help::hoverText (Control::a6InputChannel) },
        { { &c[2], &a6OutputDeviceList }, Help::hoverText (Control::a6Output) },
        { { &c[3], &a6OutputChannelList }, Help::hoverText (Control::a6OutputChannel) },
        { { &c[4], &controllerInputDeviceList }, Help::hoverText (Control::controllerInput) },
        { { &c[5], &controllerChannelList }, Help::hoverText (Control::controllerChannel) },
        { { &c[6], &controllerDecodeModeList }, Help::hoverText (Control::controllerMode) },
        { { &scanMidiDevicesButton }, Help::hoverText (Control::scanDevices) },
        { { &openA6InputButton }, Help::hoverText (Control::openInput) },
        { { &openA6OutputButton }, Help::hoverText (Control::openOutput) },
        { { &openControllerInputButton }, Help::hoverText (Control::openControllerInput) },
        { { &followIncomingToggle }, Help::hoverText (Control::followIncoming) },
        { { &sendImmediately }, Help::hoverText (Control::sendImmediately) },
        { { &sendShownValuesButton }, Help::hoverText (Control::sendShownValues) },
    };
}

std::vector<HoverEntry> MainComponent::programSettingsHoverEntries() const
{
    std::vector<HoverEntry> entries;

    // One index selects the caption, the control and the help text, so the order of
    // Help::ProgramControl must follow the array in programSettingsControl. For i = 0 that is the
    // first caption, squareWidthFixList and the enum's value 0.
    for (int i = 0; i < programSettingsControlCount; ++i)
        entries.push_back ({ { &programSettingsCaptions[static_cast<size_t> (i)], programSettingsControl (i) },
                             Help::hoverText (static_cast<Help::ProgramControl> (i)) });

    // The reset button has no caption and no layout cell, so it stays outside the indexed controls
    // and is added by name.
    entries.push_back ({ { &resetWarningsButton }, Help::hoverText (Help::ProgramControl::resetWarnings) });
    return entries;
}

std::vector<HoverEntry> MainComponent::librarianHoverEntries() const
{
    std::vector<HoverEntry> entries;

    // The help text is chosen by position, so reordering storageActionButtons also changes which
    // explanation each button shows.
    for (size_t i = 0; i < storageActionButtons.size(); ++i)
        entries.push_back ({ { &storageActionButtons[i] }, Help::librarianHoverText (static_cast<int> (i)) });

    return entries;
}

std::vector<HoverEntry> MainComponent::generationHoverEntries() const
{
    using Control = Help::GenerationControl;
    std::vector<HoverEntry> entries;

    // The category text receives the button's current label, and the entries are rebuilt for every
    // lookup, so a changed label reaches the help without further work.
    for (size_t i = 0; i < generatorCategoryButtons.size(); ++i)
        entries.push_back ({ { &generatorCategoryButtons[i] },
                             Help::generationCategoryHoverText (static_cast<int> (i), generatorCategoryButtons[i].getButtonText()) });

    const auto& captions = generationCaptions; // RANDOMIZE, VOICE MODE, SAFE, EXPERIMENTAL, FEEDBACK, BAD WHY
    const auto& ratings = generatorRatingButtons;

    // Holds diagnostic controls next to those shown in every mode, so unlike the other pages'
    // lists it cannot be used to switch the page's visibility. Ratings 2 to 5 share one text,
    // while 0 and 1 have their own.
    entries.insert (entries.end(), {
        { { &createTagHashFileButton }, Help::hoverText (Control::createTagHashFile) },
        { { &generationRangeSlider, &captions[2], &captions[3] }, Help::hoverText (Control::generationRange) },
        { { &analogDistortionOptionButton }, Help::hoverText (Control::analogDistortion) },
        { { &digitalEffectsOptionButton }, Help::hoverText (Control::digitalEffects) },
        { { &forceMonoButton }, Help::hoverText (Control::mono) },
        { { &forcePolyButton }, Help::hoverText (Control::poly) },
        { { &tagReferenceButton }, Help::hoverText (Control::tagReference) },
        { { &captureFilterMapButton }, Help::hoverText (Control::captureFilterMap) },
        { { &captureFxMapButton }, Help::hoverText (Control::captureFxMap) },
        { { &ratings[0] }, Help::hoverText (Control::safeRating) },
        { { &ratings[1] }, Help::hoverText (Control::experimentalRating) },
        { { &ratings[2], &ratings[3], &ratings[4], &ratings[5] }, Help::hoverText (Control::badRating) },
    });

    return entries;
}

juce::Component* MainComponent::programSettingsControl (int index) const
{
    // The order is a contract: the same index is used for programSettingsCaptions, the layout's
    // cells and Help::ProgramControl. Index 13, for example, is diagnosticModeToggle. If
    // programSettingsControlCount grows without a new entry here, the last slots are null and
    // layoutProgramSettingsPage would dereference them.
    const std::array<const juce::Component*, programSettingsControlCount> controls {
        &squareWidthFixList, &envelopeTimeResponseList, &defaultPageList, &defaultSidebarTopList,
        &defaultSidebarBottomList, &digitalEffectParameterVisibilityList, &layoutColourList, &defaultLedColourList,
        &lcdColourList, &lcdScreenTypeList, &valueBoxColourList, &dropdownColourList, &programFontList,
        &diagnosticModeToggle, &unsavedWarningsToggle, &autoSaveToolsToggle,
    };

    // Checked before the cast to size_t, which would turn -1 into a huge index. Callers that may
    // pass an index outside the range must handle the null result.
    if (index < 0 || index >= programSettingsControlCount)
        return nullptr;

    return const_cast<juce::Component*> (controls[static_cast<size_t> (index)]);
}

//==============================================================================================
// Showing and laying out each page

void MainComponent::setA6SettingsPageVisible (bool on)
{
    setVisibleAll (componentsOf (a6SettingsHoverEntries()), on);
    // Headings and displays have no hover help, so they are missing from the entries and must be
    // named here. One left out would stay on screen after the page closes.
    setVisibleAll ({ &syncSettingsHeading, &engineSettingsHeading, &globalSettingsHeading, &a6PanelSetupDisplay,
                     &a6MidiSetupDisplay, &a6SettingsHelpDisplay }, on);
}

void MainComponent::setProgramSettingsPageVisible (bool on)
{
    setVisibleAll (componentsOf (programSettingsHoverEntries()), on);
    setVisibleAll ({ &defaultsHeading, &lookAndFeelHeading, &programSettingsHelpDisplay }, on);
}

void MainComponent::setMidiSettingsPageVisible (bool on)
{
    setVisibleAll (componentsOf (midiSettingsHoverEntries()), on);
    setVisibleAll ({ &midiConnectionHeading, &midiBehaviorHeading, &midiSettingsHelpDisplay }, on);
}

void MainComponent::setLibrarianPageVisible (bool on)
{
    // Covers the storage buttons only; the headings and the help display have no entry and are
    // switched separately below.
    setVisibleAll (componentsOf (librarianHoverEntries()), on);
    setVisibleAll ({ &orvaneFilesHeading, &librarianHelpDisplay }, on);

    for (auto& heading : librarianSectionHeadings)
        heading.setVisible (on);
}

void MainComponent::setGenerationPageVisible (bool on)
{
    // Diagnostic controls need both the page and the mode. With on true and diagnosticMode false,
    // the ordinary controls appear and the diagnostic ones are hidden; with on false, both groups
    // are hidden.
    const auto diagnostic = on && diagnosticMode;

    for (auto& button : generatorCategoryButtons)
        button.setVisible (on);

    setVisibleAll ({ &generationHelpDisplay, &createTagHashFileButton, &generationCaptions[0], &generationCaptions[1],
                     &generationCaptions[2], &generationCaptions[3], &generationRangeSlider, &analogDistortionOptionButton,
                     &digitalEffectsOptionButton, &forceMonoButton, &forcePolyButton }, on);
    setVisibleAll (generationDiagnosticComponents(), diagnostic);

    refreshFxMapStatus();
    refreshGenerationPageButtons();
}

// Used by setGenerationPageVisible and layoutGenerationPage alike, so both switch the same set. A
// new diagnostic control belongs in this list, or it would not follow the mode.
std::vector<juce::Component*> MainComponent::generationDiagnosticComponents()
{
    std::vector<juce::Component*> components { &generationCaptions[4], &generationCaptions[5], &tagReferenceButton,
                                               &captureFilterMapButton, &captureFxMapButton, &captureStatusLabel,
                                               &captureInstructionLabel, &captureDetailLabel, &fxMapProgressBar,
                                               &generatorStatusLabel };

    for (auto& button : generatorRatingButtons)
        components.push_back (&button);

    return components;
}

void MainComponent::layoutA6SettingsPage()
{
    const auto frame = settingsPageFrame (settingsPageA6);
    // The leading :: selects the free function that computes the rectangles. Without it, the name
    // would resolve to this member function, which takes no arguments. The other page layouts do
    // the same.
    const auto p = ::layoutA6SettingsPage (frame.content);
    // Built after the page number and the panel's visibility are settled. If the page is closed,
    // the calls below only store bounds, ready for the next opening.
    const PagePlacer place (isSettingsPageOpen (settingsPageA6));

    place (syncSettingsHeading, p.syncHeading);
    place (programSyncButton, p.syncButtons[0]);
    place (bankSyncButton, p.syncButtons[1]);
    place (systemSyncButton, p.syncButtons[2]);
    place (engineSettingsHeading, p.engineHeading);
    place (oscEngineCaption, p.oscEngineCaption);
    place (oscEngineList, p.oscEngineList);
    place (filterEngineCaption, p.filterEngineCaption);
    place (filterEngineList, p.filterEngineList);
    place (globalSettingsHeading, p.globalHeading);
    place (a6PanelSetupDisplay, p.panelTabDisplay);
    place (a6MidiSetupDisplay, p.midiTabDisplay);
    place (a6SettingsHelpDisplay, frame.help);
}

void MainComponent::layoutProgramSettingsPage()
{
    const auto frame = settingsPageFrame (settingsPageProgram);
    const auto p = ::layoutProgramSettingsPage (frame.content);
    const PagePlacer place (isSettingsPageOpen (settingsPageProgram));

    place (defaultsHeading, p.defaultsHeading);
    place (lookAndFeelHeading, p.lookAndFeelHeading);
    place (resetWarningsButton, p.resetWarnings);

    for (int i = 0; i < programSettingsControlCount; ++i)
    {
        const auto& cell = p.cells[static_cast<size_t> (i)];
        place (programSettingsCaptions[static_cast<size_t> (i)], cell.caption);
        // The dereference relies on i staying below programSettingsControlCount, since
        // programSettingsControl returns null outside that range.
        place (*programSettingsControl (i), cell.control);
    }

    place (programSettingsHelpDisplay, frame.help);
}

void MainComponent::layoutMidiSettingsPage()
{
    const auto frame = settingsPageFrame (settingsPageMidi);
    const auto p = ::layoutMidiSettingsPage (frame.content);
    const PagePlacer place (isSettingsPageOpen (settingsPageMidi));
    auto& c = midiSettingsCaptions;

    place (midiConnectionHeading, p.connectionHeading);

    // All four components are passed as plain juce::Component references, so the compiler does not
    // notice two swapped arguments. The order is caption, device list, channel caption, channel
    // list.
    const auto placeRow = [&place] (const MidiPortRow& row, juce::Component& caption, juce::Component& list,
                                    juce::Component& channelCaption, juce::Component& channelList)
    {
        place (caption, row.caption);
        place (list, row.portList);
        place (channelCaption, row.channelCaption);
        place (channelList, row.channelList);
    };

    placeRow (p.a6Input, c[0], a6InputDeviceList, c[1], a6InputChannelList);
    placeRow (p.a6Output, c[2], a6OutputDeviceList, c[3], a6OutputChannelList);
    // The controller shares the row shape of the two A6 ports, but its open button and its mode
    // caption and list have their own places in the layout and are set separately.
    placeRow (p.controller, c[4], controllerInputDeviceList, c[5], controllerChannelList);
    place (openControllerInputButton, p.openControllerInput);
    place (c[6], p.modeCaption);
    place (controllerDecodeModeList, p.modeList);
    place (scanMidiDevicesButton, p.scanDevices);
    place (openA6InputButton, p.openInput);
    place (openA6OutputButton, p.openOutput);
    place (midiBehaviorHeading, p.behaviourHeading);
    place (followIncomingToggle, p.followIncoming);
    place (sendImmediately, p.sendImmediately);
    place (sendShownValuesButton, p.sendShownValues);
    place (midiSettingsHelpDisplay, frame.help);
}

void MainComponent::layoutLibrarianPage()
{
    const auto frame = settingsPageFrame (settingsPageLibrarian);
    const auto p = ::layoutLibrarianPage (frame.content);
    const PagePlacer place (isSettingsPageOpen (settingsPageLibrarian));

    place (orvaneFilesHeading, p.heading);

    // The loops run over the member arrays and index the layout's arrays with the same i, so the
    // layout must supply at least as many rectangles as there are headings and buttons.
    for (size_t i = 0; i < librarianSectionHeadings.size(); ++i)
        place (librarianSectionHeadings[i], p.rowCaptions[i]);

    for (size_t i = 0; i < storageActionButtons.size(); ++i)
        place (storageActionButtons[i], p.actionButtons[i]);

    place (librarianHelpDisplay, frame.help);
}

void MainComponent::layoutGenerationPage()
{
    const auto open = isSettingsPageOpen (settingsPageGeneration);
    const auto frame = settingsPageFrame (settingsPageGeneration);
    // The mode is passed to the layout as well as used for visibility, so the rectangles are
    // computed for the same mode that decides which controls are shown.
    const auto p = ::layoutGenerationPage (frame.content, diagnosticMode);
    const PagePlacer place (open);
    auto& captions = generationCaptions; // RANDOMIZE, VOICE MODE, SAFE, EXPERIMENTAL, FEEDBACK, BAD WHY

    for (size_t i = 0; i < generatorCategoryButtons.size(); ++i)
        place (generatorCategoryButtons[i], p.categoryButtons[i]);

    place (captions[2], p.safeCaption);
    place (generationRangeSlider, p.rangeSlider);
    place (captions[3], p.experimentalCaption);
    place (captions[0], p.randomizeCaption);
    place (analogDistortionOptionButton, p.analogDistortion);
    place (digitalEffectsOptionButton, p.digitalEffects);
    place (captions[1], p.voiceModeCaption);
    place (forceMonoButton, p.mono);
    place (forcePolyButton, p.poly);
    place (createTagHashFileButton, p.createTagHashFile);

    // Diagnostic mode can change while the page is open.
    setVisibleAll (generationDiagnosticComponents(), open && diagnosticMode);
    // From here on the diagnostic controls receive bounds even when the mode is off; the
    // visibility call above keeps them hidden then. The help display at the end is placed in both
    // modes.
    place (captions[4], p.feedbackCaption);
    place (captions[5], p.badWhyCaption);

    for (size_t i = 0; i < generatorRatingButtons.size(); ++i)
        place (generatorRatingButtons[i], p.ratingButtons[i]);

    place (tagReferenceButton, p.tagReference);
    place (captureFilterMapButton, p.captureFilterMap);
    place (captureFxMapButton, p.captureFxMap);
    place (captureStatusLabel, p.fxMapStatusTitle);
    place (captureInstructionLabel, p.fxMapInstruction);
    place (captureDetailLabel, p.fxMapTarget);
    place (fxMapProgressBar, p.fxMapProgress);
    place (generatorStatusLabel, p.generatorStatus);
    place (generationHelpDisplay, frame.help);
}

//==============================================================================================
// Help displays

void MainComponent::showA6SettingsDefaultHelp() { a6SettingsHelpDisplay.setDisplayText (Help::a6SettingsDefault); }
void MainComponent::showProgramSettingsDefaultHelp() { programSettingsHelpDisplay.setDisplayText (Help::programSettingsDefault); }
void MainComponent::showMidiSettingsDefaultHelp() { midiSettingsHelpDisplay.setDisplayText (Help::midiSettingsDefault); }
void MainComponent::showGenerationHelp() { generationHelpDisplay.setDisplayText (Help::generationDefault); }

// Builds the entry list anew and searches it for the component. The result only matters when it is
// not empty, because showHoverHelpOn ignores empty text.
juce::String MainComponent::a6SettingsHoverHelpText (const juce::Component* component) const
{
    return Help::findHoverText (component, a6SettingsHoverEntries());
}

juce::String MainComponent::programSettingsHoverHelpText (const juce::Component* component) const
{
    return Help::findHoverText (component, programSettingsHoverEntries());
}

juce::String MainComponent::midiSettingsHoverHelpText (const juce::Component* component) const
{
    return Help::findHoverText (component, midiSettingsHoverEntries());
}

juce::String MainComponent::librarianHoverHelpText (const juce::Component* component) const
{
    return Help::findHoverText (component, librarianHoverEntries());
}

juce::String MainComponent::generationHoverHelpText (const juce::Component* component)
{
    return Help::findHoverText (component, generationHoverEntries());
}

void MainComponent::showHoverHelpOn (int page, A6SettingsLcdTextDisplay& display, const juce::String& text)
{
    // Only the open page explains; a hover over anything else leaves the text.
    if (isSettingsPageOpen (page) && text.isNotEmpty())
        display.setDisplayText (text);
}

// The text is looked up before showHoverHelpOn checks the page, so this may be called for a hover
// over any component. If the A6 page is not open, the text found is dropped.
void MainComponent::showA6SettingsHoverHelp (const juce::Component* component)
{
    showHoverHelpOn (settingsPageA6, a6SettingsHelpDisplay, a6SettingsHoverHelpText (component));
}

void MainComponent::showProgramSettingsHoverHelp (const juce::Component* component)
{
    showHoverHelpOn (settingsPageProgram, programSettingsHelpDisplay, programSettingsHoverHelpText (component));
}

void MainComponent::showMidiSettingsHoverHelp (const juce::Component* component)
{
    showHoverHelpOn (settingsPageMidi, midiSettingsHelpDisplay, midiSettingsHoverHelpText (component));
}

void MainComponent::showLibrarianHoverHelp (const juce::Component* component)
{
    showHoverHelpOn (settingsPageLibrarian, librarianHelpDisplay, librarianHoverHelpText (component));
}

void MainComponent::showGenerationHoverHelp (const juce::Component* component)
{
    showHoverHelpOn (settingsPageGeneration, generationHelpDisplay, generationHoverHelpText (component));
}

// The entry list is temporary, but the registration is made on the components themselves and
// outlasts it. It does not depend on visibility, so controls of closed pages can be registered
// too.
void MainComponent::listenForA6SettingsHover() { listenTo (*this, a6SettingsHoverEntries()); }
void MainComponent::listenForProgramSettingsHover() { listenTo (*this, programSettingsHoverEntries()); }
void MainComponent::listenForMidiSettingsHover() { listenTo (*this, midiSettingsHoverEntries()); }

void MainComponent::listenForLibrarianAndGenerationHover()
{
    listenTo (*this, librarianHoverEntries());
    // Includes the diagnostic controls whatever the current mode, so switching diagnostic mode on
    // later needs no new registration.
    listenTo (*this, generationHoverEntries());
}

//==============================================================================================
// Toggles and the top bar

void MainComponent::refreshGeneratorOptionToggles()
{
    setToggleButtonLook (analogDistortionOptionButton, generatorAllowsAnalogDistortion);
    setToggleButtonLook (digitalEffectsOptionButton, generatorAllowsDigitalEffects);
    // One value drives both buttons, so they cannot both look on: 1 lights mono, 2 lights poly,
    // and any other value leaves both off. The buttons only display the preference; nothing is
    // read back from them here.
    setToggleButtonLook (forceMonoButton, generatorVoiceModePreference == 1);
    setToggleButtonLook (forcePolyButton, generatorVoiceModePreference == 2);
}

void MainComponent::refreshLayoutButton()
{
    // An open edit pane counts only in diagnostic mode. If the mode is off while the pane is still
    // shown, editing is false: the text is LAYOUT, the toggle is off and the button is hidden.
    const auto editing = diagnosticMode && isLayoutEditPaneShown();
    const juce::Colour colour (editing ? 0xff202326 : 0xff090a0b);

    layoutModeButton.setVisible (diagnosticMode);
    layoutModeButton.setButtonText (editing ? "EXIT LAYOUT" : "LAYOUT");
    // Sends no notification, so bringing the button in line with the state does not run its
    // listeners as a click would.
    layoutModeButton.setToggleState (editing, juce::dontSendNotification);
    layoutModeButton.setColour (juce::TextButton::buttonColourId, colour);
    layoutModeButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff202326));
    layoutModeButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    layoutModeButton.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    layoutModeButton.setAlpha (diagnosticMode ? 1.0f : 0.0f);
}

//==============================================================================================
// Program Selection panel

void MainComponent::showProgramSelectionPanel()
{
    hideModOverlay();

    // An open panel is left as it is, so this method never acts as a toggle. The mod overlay is
    // hidden in either case.
    if (programSelectionPanel.isVisible())
        return;

    // Other pop-ups are closed before this one is filled and raised, so that two dismiss layers
    // never cover the surface at once.
    closeSettingsPanel();
    hideOverlayPanels();
    programSelectionPanel.showMessage ("Program Selection", {});
    refreshProgramList();
    refreshProgramNameAndHints();
    bankNameEditor.setText (bankDisplayName (selectedBank), false);
    // Opening starts with no bank marked for renaming, whatever an earlier session in the panel
    // left behind.
    bankRenameTarget = -1;
    setProgramBrowserVisible (true);
    // Like its settings counterpart, this returns early while the panel is hidden, so it must come
    // after showMessage. It also refreshes the list and the names again once the controls have
    // their bounds.
    layoutProgramSelectionPanel();
    updateProgramSelectionButton();

    // A component can take keyboard focus only while it is showing on screen. The toFront calls
    // deliberately leave the focus alone, so it is requested here.
    if (isShowing())
        grabKeyboardFocus();
}

void MainComponent::closeProgramSelectionPanel()
{
    // Runs first, while the browser's editors are still visible and the selection is unchanged, so
    // a name being typed is committed before its controls are hidden.
    commitPendingRenames();
    selectedTagIndex = -1;

    // Closing always leaves tag mode. The toggle is changed without a notification, so
    // refreshTagEditMode has to be called by hand to bring the rest in line.
    if (tagModeButton.getToggleState())
    {
        tagModeButton.setToggleState (false, juce::dontSendNotification);
        refreshTagEditMode();
    }

    programSelectionPanel.setVisible (false);
    setProgramBrowserVisible (false);
    // Must follow setVisible (false): the layer takes its state from the panel. Called before it,
    // the layer would keep covering the whole surface and block the controls beneath. The button's
    // update below reads the same flag.
    updateProgramSelectionDismissLayer();
    setLibraryControlsEnabled (false);
    updateProgramSelectionButton();
}

void MainComponent::updateProgramSelectionDismissLayer()
{
    coverWhileOpen (*this, programSelectionDismissLayer, programSelectionPanel);
}

void MainComponent::layoutProgramSelectionPanel()
{
    // When the panel is closed, nothing below runs, so the library controls stay disabled as
    // closeProgramSelectionPanel left them.
    if (! raiseOverDismissLayer (*this, programSelectionDismissLayer, programSelectionPanel))
        return;

    setLibraryControlsEnabled (true);
    layoutProgramBrowser (programSelectionPanel.getBounds());

    registerLayoutTargets();
    // Applied after the browser has its computed bounds and the targets are registered. In the
    // reverse order, layoutProgramBrowser would overwrite the stored positions.
    layoutOverrideStore.applyLayoutOverrides();

    refreshProgramNameAndHints();
    bankNameEditor.setText (bankDisplayName (selectedBank), false);

    applyButtonStyleOverrides();
    applyColourScheme (false);
    updatePageTabButtons();
    updateProgramSelectionButton();
    refreshProgramList();
    styleTagButtons();
    refreshLayoutEditLists();
    updateLayoutEditOverlay();

    // As over the settings panel's layer: the page buttons stay clickable.
    raiseTopBarOverlays();
}

void MainComponent::updateProgramSelectionButton()
{
    // Label and colour follow the panel's visibility, so this has to be called after each change
    // to it. An open panel gives COLLAPSE in the highlight colour, a closed one EXPAND in the base
    // colour.
    const auto open = programSelectionPanel.isVisible();
    programSelectionButton.setButtonText (open ? "COLLAPSE" : "EXPAND");
    programSelectionButton.setColour (juce::TextButton::buttonColourId, open ? getLayoutHighlightColour() : getLayoutBaseColour());
    programSelectionButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    programSelectionButton.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
}
