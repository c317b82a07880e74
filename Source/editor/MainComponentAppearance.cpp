// Appearance settings applied to the surface.
#include "editor/MainComponent.h"

#include "editor/ComponentPropertyKeys.h"
#include "overlays/ColourSchemes.h"
#include "widgets/LcdColourPalette.h"
#include "widgets/LcdDrawing.h"
#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"

namespace
{
// A negative size counts as zero before the cast. Without the jmax, a size of -1 would wrap to a
// huge size_t and the decoder would be told to read far past the data.
juce::Image decodeEmbeddedPng (const char* data, int size)
{
    return LookDrawing::decodePng (data, static_cast<size_t> (juce::jmax (0, size)));
}

const juce::Colour white { 0xffffffff };

/** FONT: ids 1 and 2 draw in the LCD bitmap font, 2 with its normalized glyphs, 3 in a normal font. */
struct FontChoice
{
    bool lcdFont;
    LcdFontVariant variant;
};

// Clamping covers an empty selection, for which a JUCE combo box reports id 0: 0 becomes 1 and
// gives { true, original }, while 7 becomes 3 and gives { false, original }. The variant is filled
// in for id 3 too, because some displays take the variant alone.
FontChoice fontChoiceFor (int fontId)
{
    const auto id = juce::jlimit (1, 3, fontId);
    return { id != 3, id == 2 ? LcdFontVariant::normalized : LcdFontVariant::original };
}

void applyFontChoice (A6LcdLabel& label, FontChoice choice)
{
    label.setUseLcdFont (choice.lcdFont);
    label.setLcdFontVariant (choice.variant);
}
} // namespace

// These getters keep no copy of the colours. They look the scheme up from the list's current id on
// each call, so the list must already hold the new id when a layout change is applied.
juce::Colour MainComponent::getLayoutBaseColour() const      { return layoutColoursFor (layoutColourList.getSelectedId()).base; }
juce::Colour MainComponent::getLayoutHighlightColour() const { return layoutColoursFor (layoutColourList.getSelectedId()).highlight; }
juce::Colour MainComponent::getLayoutLightColour() const     { return layoutColoursFor (layoutColourList.getSelectedId()).light; }
bool MainComponent::isHeckBlackLayout() const                { return isHeckBlackLayoutId (layoutColourList.getSelectedId()); }

// The answer depends on both the layout colour and the LCD colour. That is why
// applyLcdColourSettings and applyLayoutColourSetting each refresh the help banner and the help
// illustration.
bool MainComponent::prefersDarkArtwork()
{
    return prefersDarkArtworkFor (layoutColourList.getSelectedId(), lcdColourList.getSelectedId());
}

// Fills the image members that other methods here read: the logos for applyLogoForLayoutColour and
// the bar texture for applyLayoutColourToProgramSelectionPanel. It has to run before those methods
// can show anything.
void MainComponent::decodeSurfaceImages()
{
    using namespace OrvaneBinaryData;

    orvaneLogoImage = decodeEmbeddedPng (OrvaneLogo_png, OrvaneLogo_pngSize);
    orvaneLogoLimitedRedImage = decodeEmbeddedPng (OrvaneLogoLimitedRed_png, OrvaneLogoLimitedRed_pngSize);
    orvaneLogoHeckBlackImage = decodeEmbeddedPng (OrvaneLogoHeckBlack_png, OrvaneLogoHeckBlack_pngSize);

    struct HelpPair
    {
        const char* plain;
        int plainSize;
        const char* white;
        int whiteSize;
    };

    // Rows are matched to help topics by position alone, so their order must be the topic order of
    // the two image arrays. The loop below is bounded by the size of helpIllustrationImages, not
    // by this table, so a topic added there needs a row here as well.
    const HelpPair helpPairs[] {
        { ParameterHelpBassBoost_png, ParameterHelpBassBoost_pngSize, ParameterHelpBassBoostWhite_png, ParameterHelpBassBoostWhite_pngSize },
        { ParameterHelpDiffusion_png, ParameterHelpDiffusion_pngSize, ParameterHelpDiffusionWhite_png, ParameterHelpDiffusionWhite_pngSize },
        { ParameterHelpEarlyReflections_png, ParameterHelpEarlyReflections_pngSize,
          ParameterHelpEarlyReflectionsWhite_png, ParameterHelpEarlyReflectionsWhite_pngSize },
        { ParameterHelpPassFilter_png, ParameterHelpPassFilter_pngSize, ParameterHelpPassFilterWhite_png, ParameterHelpPassFilterWhite_pngSize },
        { ParameterHelpTriggeredFlange_png, ParameterHelpTriggeredFlange_pngSize,
          ParameterHelpTriggeredFlangeWhite_png, ParameterHelpTriggeredFlangeWhite_pngSize },
        { ParameterHelpChorusFlange_png, ParameterHelpChorusFlange_pngSize, ParameterHelpChorusFlangeWhite_png, ParameterHelpChorusFlangeWhite_pngSize },
    };

    for (size_t topic = 0; topic < helpIllustrationImages.size(); ++topic)
    {
        helpIllustrationImages[topic] = decodeEmbeddedPng (helpPairs[topic].plain, helpPairs[topic].plainSize);
        helpIllustrationWhiteImages[topic] = decodeEmbeddedPng (helpPairs[topic].white, helpPairs[topic].whiteSize);
    }

    // Needs the three logos decoded above, since it picks one of them and tests whether the
    // special ones are valid.
    applyLogoForLayoutColour();

    // The LED images are decoded before the loop at the end, which puts the six LEDs into their
    // unlit state.
    ledOnImage = decodeEmbeddedPng (A6LEDOn_png, A6LEDOn_pngSize);
    ledOffImage = decodeEmbeddedPng (A6LEDOff_png, A6LEDOff_pngSize);
    ledRedImage = decodeEmbeddedPng (A6LEDRed_png, A6LEDRed_pngSize);
    ledOrangeImage = decodeEmbeddedPng (A6LEDOrange_png, A6LEDOrange_pngSize);
    ledWhiteImage = decodeEmbeddedPng (A6LEDWhite_png, A6LEDWhite_pngSize);

    bottomBarTexture = decodeEmbeddedPng (BottomBarGreyTexture_png, BottomBarGreyTexture_pngSize);

    for (auto* led : { &programBankLed, &mixBankLed, &midiLearnLed, &macroAssignLed, &midiInMonitorLed, &midiOutMonitorLed })
        setLedState (*led, false);
}

// Chooses the logo for the layout colour, then lays the component out again. While the bounds are
// still empty the layout is skipped; JUCE calls resized itself once the component gets a size.
void MainComponent::applyLogoForLayoutColour()
{
    // The lambda names a reference as its return type, so the chosen member image is passed on
    // without a copy. The id is clamped before the switch, so the cases see a scheme id even when
    // nothing is selected.
    const auto& chosen = [this]() -> const juce::Image&
    {
        switch (clampColourSchemeId (layoutColourList.getSelectedId()))
        {
            // If the special logo could not be decoded, its image is invalid and the standard logo
            // takes its place, so a failed decode doesn't leave this layout with an empty logo.
            case layoutLimitedRed: return orvaneLogoLimitedRedImage.isValid() ? orvaneLogoLimitedRedImage : orvaneLogoImage;
            case layoutHeckBlack: return orvaneLogoHeckBlackImage.isValid() ? orvaneLogoHeckBlackImage : orvaneLogoImage;
            default: return orvaneLogoImage;
        }
    }();

    // onlyReduceInSize lets a large logo shrink to fit but never stretches a small one beyond its
    // own pixels.
    logoImage.setImage (chosen, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize);

    // The logo's width follows the image's aspect.
    if (! getBounds().isEmpty())
        resized();

    repaint();
}

//==============================================================================================
void MainComponent::applyFontSetting()
{
    const auto choice = fontChoiceFor (programFontList.getSelectedId());

    for (auto* lcd : { &currentProgramDisplay, &programSelectorBankLabel, &programNumberDisplay })
    {
        applyFontChoice (*lcd, choice);
        lcd->resetLcdVerticalShift();
    }

    // These displays are given only the variant, not the choice between LCD and normal font. With
    // font id 3 they therefore get the original variant.
    for (auto* display : { &parameterDetailsDisplay, &helpTextDisplay, &helpDetailsDisplay, &midiControlAssignmentDisplay })
        display->setLcdFontVariant (choice.variant);

    applyValueBoxFont();
    applyEffectsRoutingFont();
    restyleValueBoxes (*this);
    refreshTagButtons();
    repaint();
}

// Changes the one look that value boxes share, so components already using it need no new look.
// Nothing is repainted here; the callers follow up with restyleValueBoxes and a repaint.
void MainComponent::applyValueBoxFont()
{
    const auto choice = fontChoiceFor (programFontList.getSelectedId());
    valueBoxLook.setUseLcdFont (choice.lcdFont);
    valueBoxLook.setLcdFontVariant (choice.variant);
    valueBoxLook.resetLcdVerticalShift();
}

// The scheme and the screen type are set first, because the restyling and the palette read below
// follow from them. Calling restyleLcdWidgets earlier would style the widgets with the previous
// scheme.
void MainComponent::applyLcdColourSettings()
{
    setLcdColourScheme (clampColourSchemeId (lcdColourList.getSelectedId()));
    // Reduces the list id to two values: 0 (nothing selected) and 1 give 1, while 2 and above give
    // 2.
    setRealisticLcdScreen (lcdScreenTypeList.getSelectedId() > 1 ? 2 : 1);
    restyleLcdWidgets (*this);

    helpHeaderBanner.setWhiteText (prefersDarkArtwork());
    updateHelpIllustration (currentHelpTopic().key);

    const auto& palette = getLcdPalette();

    // The list type is spelled out because these pointers have different label classes, and a
    // braced list of mixed pointer types can't be deduced.
    for (auto* label : std::initializer_list<juce::Label*> { &currentProgramDisplay, &programSelectorBankLabel,
                                                             &programNumberDisplay, &captureStatusLabel, &generatorStatusLabel })
    {
        auto& marks = label->getProperties();
        // A label carries one palette mark at a time: the value box mark is cleared as the LCD
        // mark is set. The LCD mark also makes isLcdOrValueBoxLabel true, which keeps
        // recolourLayoutTextLabels away from these labels.
        marks.set (PropertyKeys::a6ValueBoxPaletteLabel, false);
        marks.set (PropertyKeys::a6LcdPaletteLabel, true);
        marks.set (PropertyKeys::a6LcdPaletteActive, true);
        // The true passed to the palette asks for the active colours and has to agree with the
        // a6LcdPaletteActive mark set just above.
        label->setColour (juce::Label::backgroundColourId, palette.background (true));
        label->setColour (juce::Label::textColourId, palette.text (true));
        label->setColour (juce::Label::outlineColourId, palette.outline (true));
    }

    restyleValueBoxes (*this);
    repaint();
}

// The scheme and the look's font are set before restyleValueBoxes, which visits the components and
// repaints those it accepts.
void MainComponent::applyValueBoxColourSetting()
{
    setValueBoxColourScheme (clampColourSchemeId (valueBoxColourList.getSelectedId()));
    applyValueBoxFont();
    applyEffectsRoutingFont();
    restyleValueBoxes (*this);
    refreshTagButtons();
    repaint();
}

void MainComponent::applyDropdownColourSetting()
{
    setDropdownColourScheme (clampColourSchemeId (dropdownColourList.getSelectedId()));
    restyleDropdowns (*this);
    repaint();
}

// Applies a new layout colour across the whole surface. The widgets, sections and panels come
// first and the text labels last, so that the label walk sees the colours those steps have left
// behind.
void MainComponent::applyLayoutColourSetting()
{
    helpHeaderBanner.setWhiteText (prefersDarkArtwork());
    updateHelpIllustration (currentHelpTopic().key);
    applyLogoForLayoutColour();

    const auto heckBlack = isHeckBlackLayout();

    // The white focus outline is switched by the flag, so leaving the black layout turns it off
    // again on both looks.
    for (auto* look : { &largeBlackButtonLook, &smallBlackButtonLook })
        look->setFocusOutline (heckBlack, white, 1.5f);

    applyLayoutColourToWidgets();
    applyLayoutColourToSections();
    applyLayoutColourToProgramSelectionPanel();
    applyLayoutColourToOverlayPanels();
    applyLayoutColourToUserPresetOverlays();

    setLayoutTextWhite (heckBlack);
    recolourLayoutTextLabels (*this);
    // applyLayoutColourToWidgets has already made this call, but the label walk came after it and
    // may have changed label colours. Running it again gives these colours the last word.
    refreshMidiLearnLabelColours();
    repaint();
}

// Recolours the controls in passes. The plain button groups come first, then the refresh methods,
// which set colours according to state such as the selected tab. Moving a group below the
// refreshes would overwrite what they set.
void MainComponent::applyLayoutColourToWidgets()
{
    const auto base = getLayoutBaseColour();
    const auto highlight = getLayoutHighlightColour();

    applyLayoutDropdownColours();

    for (auto* list : { &a6InputDeviceList, &a6InputChannelList, &a6OutputDeviceList, &a6OutputChannelList,
                        &controllerInputDeviceList, &controllerChannelList, &controllerDecodeModeList, &oscEngineList,
                        &filterEngineList, &squareWidthFixList, &envelopeTimeResponseList,
                        &digitalEffectParameterVisibilityList, &layoutColourList, &programFontList, &lcdColourList,
                        &lcdScreenTypeList, &dropdownColourList, &valueBoxColourList, &defaultPageList,
                        &defaultSidebarTopList, &defaultSidebarBottomList, &midiControlInputTypeList,
                        &midiControlChannelList, &midiControlControllerList, &midiControlControllerLsbList })
        useLayoutDropdownLookAndFeel (*list);

    // A new button has to be added to one of these groups to follow the layout colour. This group
    // passes white explicitly as its last colour, while the groups from the monitor buttons on
    // leave that argument out.
    for (auto* button : { &scanMidiDevicesButton, &openA6InputButton, &openA6OutputButton, &openControllerInputButton,
                          &sendShownValuesButton, &clearLogButton, &copyLogButton, &helpExpandButton, &helpCloseButton,
                          &programSyncButton, &bankSyncButton, &systemSyncButton, &unsavedWarningsToggle,
                          &autoSaveToolsToggle, &resetWarningsButton, &programSelectionButton, &mixSettingsButton,
                          &croutesButton, &sequencerButton, &trackingButton, &clearKnobsButton,
                          &effectsUserPresetsButton, &midiLearnButton,
                          &midiControlClearButton, &macroAssignModeButton, &macroClearButton,
                          &createTagHashFileButton, &tagReferenceButton, &captureFilterMapButton, &captureFxMapButton,
                          &analogDistortionOptionButton, &digitalEffectsOptionButton, &forceMonoButton, &forcePolyButton })
        setButtonColours (*button, base, highlight, white);

    for (auto& button : generatorRatingButtons)
        setButtonColours (button, base, highlight, white);

    mixSettingsOverlay.setButtonColour (base);

    for (auto* button : { &midiInMonitorButton, &midiOutMonitorButton, &tagModeButton })
        setButtonColours (*button, base, highlight);

    for (auto& button : storageActionButtons)
        setButtonColours (button, base, highlight);

    for (auto& button : envelopePresetButtons)
        setButtonColours (button, base, highlight);

    for (auto& button : sectionPresetButtons)
        setButtonColours (button, base, highlight);

    applyLfoPanelLayoutColour();
    applyEnvelopePanelLayoutColour();

    for (auto& button : generatorCategoryButtons)
        setButtonColours (button, base, highlight);

    for (auto& button : morphModeButtons)
        setButtonColours (button, base, highlight);

    applyLayoutColourToSelectorButtons();
    styleTagButtons();

    // Only the normal colour is set here; the send button's on colour stays as it was.
    for (auto& control : parameterControls)
        control->sendButton.setColour (juce::TextButton::buttonColourId, base);

    updatePageTabButtons();
    refreshLfoTabButtons();
    refreshEnvelopeTabButtons();
    refreshTopMenuButtonColours();
    refreshUnsavedWarningsToggle();
    refreshAutoSaveToolsToggle();
    refreshGeneratorOptionToggles();
    refreshMidiLearnLabelColours();
    refreshProgramList();

    // The look given to the bottom bar's selector buttons above must not hide the styles the
    // layout gives them.
    applyButtonStyleOverrides();
    // The tabs are refreshed a second time because the style overrides ran after the first
    // refresh.
    updatePageTabButtons();
    refreshLfoTabButtons();
    refreshEnvelopeTabButtons();
    applyColourScheme (false);
    repaint();
}

// The looks are assigned before the colours, so a button has its final look when it is repainted.
void MainComponent::applyLayoutColourToSelectorButtons()
{
    const auto base = getLayoutBaseColour();
    const auto highlight = getLayoutHighlightColour();
    applySelectorButtonLookAndFeel();

    const auto colour = [&] (juce::Button& button)
    {
        setButtonColours (button, base, highlight, white);
        button.repaint();
    };

    for (auto* button : { &bankStepDownButton, &bankStepUpButton, &programDownButton, &programUpButton, &bottomMixButton })
        colour (*button);

    for (auto& button : programGroupButtons)
        colour (button);

    for (auto& button : programNumberButtons)
        colour (button);

    for (auto* badge : { &bankBadge, &programGroupBadge, &programNumberBadge, &numberEntryBadge })
    {
        badge->setBadgeColour (base);
        badge->repaint();
    }
}

// Can be called on every layout change. The program group buttons take the grey look, while the
// step, mix and number buttons take the black one.
void MainComponent::applySelectorButtonLookAndFeel()
{
    const auto useLook = [] (juce::Button& button, juce::LookAndFeel& look)
    {
        // getLookAndFeel also returns a look inherited from a parent. A button that already
        // resolves to the wanted look is left alone and gets no needless look change notification.
        if (&button.getLookAndFeel() != &look)
            button.setLookAndFeel (&look);
    };

    for (auto* button : { &bankStepDownButton, &bankStepUpButton, &programDownButton, &programUpButton, &bottomMixButton })
        useLook (*button, largeBlackButtonLook);

    for (auto& button : programGroupButtons)
        useLook (button, largeGreyButtonLook);

    for (auto& button : programNumberButtons)
        useLook (button, largeBlackButtonLook);
}

// Must cover the same buttons as applySelectorButtonLookAndFeel. JUCE components don't own their
// look, so a button has to let go of it before the look is destroyed. A null look makes the button
// fall back to its parent's look or the default one.
void MainComponent::releaseSelectorButtonLookAndFeel()
{
    for (auto* button : { &bankStepDownButton, &bankStepUpButton, &programDownButton, &programUpButton, &bottomMixButton })
        button->setLookAndFeel (nullptr);

    for (auto& button : programGroupButtons)
        button.setLookAndFeel (nullptr);

    for (auto& button : programNumberButtons)
        button.setLookAndFeel (nullptr);
}

void MainComponent::applyLayoutColourToSections()
{
    const auto base = getLayoutBaseColour();
    const auto heckBlack = isHeckBlackLayout();

    // Only direct children of the page area are visited, so a section header nested deeper would
    // keep its old colour.
    for (auto* child : pageAreaComponent.getChildren())
    {
        if (auto* header = dynamic_cast<SectionHeader*> (child))
        {
            if (header->getHeaderColour() != base)
            {
                header->setHeaderColour (base);
                header->repaint();
            }

            // Set even when the colour is unchanged, because the highlight depends on the layout
            // being black and not on the header colour.
            header->setHighlighted (heckBlack);
        }
    }

    pageAreaComponent.repaint();
}

void MainComponent::applyLayoutColourToProgramSelectionPanel()
{
    // Each branch sets the image, the background and both text colours, so that nothing is left
    // over when the layout changes back. The black layout removes the texture and uses light text;
    // the others put the texture back with dark text.
    if (isHeckBlackLayout())
    {
        programSelectionPanel.setImage ({});
        programSelectionPanel.setBackgroundColour (juce::Colours::black);
        programSelectionPanel.setTextColours (white, juce::Colour (0xffd3d3d3));
    }
    else
    {
        programSelectionPanel.setImage (bottomBarTexture);
        programSelectionPanel.setBackgroundColour (juce::Colour (0xff080a0b));
        programSelectionPanel.setTextColours (juce::Colour (0xff161616), juce::Colour (0xff303030));
    }

    programSelectionPanel.repaint();
    repaint();
}

void MainComponent::styleTagButtons()
{
    for (auto& button : tagButtons)
    {
        if (&button.getLookAndFeel() != &topBarButtonLook)
            button.setLookAndFeel (&topBarButtonLook);

        // Tag buttons use fixed dark colours instead of the layout colour, so they look the same
        // in every layout until refreshTagButtons lights them.
        setButtonColours (button, juce::Colour (0xff090a0b), juce::Colour (0xff202326), white);
        button.getProperties().set (PropertyKeys::layoutEditorFontSize, 14.5);
        button.getProperties().set (PropertyKeys::a6UseDirectButtonColours, true);
        button.repaint();
    }

    // The look's on colour is the unlit one: the filter or the current Program's tags light
    // their buttons again.
    refreshTagButtons();
}

void MainComponent::refreshTopMenuButtonColours()
{
    const juce::Colour black (0xff090a0b);

    for (auto& button : topMenuButtons)
    {
        // The old colours have to be compared before setButtonColours overwrites them. Only a
        // button whose normal or on colour differed is repainted, which keeps repeated refreshes
        // cheap.
        const auto changed = button.findColour (juce::TextButton::buttonColourId) != black
                          || button.findColour (juce::TextButton::buttonOnColourId) != black;
        // The normal and on colours are both black, so a toggled menu button gets no different
        // fill from these colours.
        setButtonColours (button, black, black, white);

        if (changed)
            button.repaint();
    }
}

//==============================================================================================
void MainComponent::restyleLcdWidgets (juce::Component& root)
{
    forEachComponentDepthFirst (root, [] (juce::Component& component) { restyleLcdPaletteWidget (component); });
}

// Walks the tree below root and styles what restyleValueBoxPaletteColours accepts. The font choice
// is read once, before the walk, so all boxes in a pass get the same one.
void MainComponent::restyleValueBoxes (juce::Component& root)
{
    const auto choice = fontChoiceFor (programFontList.getSelectedId());

    forEachComponentDepthFirst (root, [this, choice] (juce::Component& component)
    {
        if (! restyleValueBoxPaletteColours (component))
            return;

        // LCD labels hold their own font settings and receive them directly. Other value boxes get
        // the font through the shared valueBoxLook, which is why applyValueBoxFont has to keep
        // that look up to date.
        if (auto* lcd = dynamic_cast<A6LcdLabel*> (&component))
        {
            applyFontChoice (*lcd, choice);
            lcd->setLcdInsets (4, 3);
            lcd->resetLcdVerticalShift();
        }
        else if (&component.getLookAndFeel() != &valueBoxLook)
        {
            component.setLookAndFeel (&valueBoxLook);
        }

        component.repaint();
    });
}

void MainComponent::restyleDropdowns (juce::Component& root)
{
    forEachComponentDepthFirst (root, [] (juce::Component& component) { restyleDropdownPaletteWidget (component); });
}

// A component without either mark counts as false, so ordinary labels need no setup.
bool MainComponent::isLcdOrValueBoxLabel (const juce::Component& component)
{
    const auto& marks = component.getProperties();
    return static_cast<bool> (marks.getWithDefault (PropertyKeys::a6LcdPaletteLabel, false))
        || static_cast<bool> (marks.getWithDefault (PropertyKeys::a6ValueBoxPaletteLabel, false));
}

// Decides whether a label's text follows the layout. The exclusions come first, so a label in one
// of the listed overlays is refused even if it carries the layout text mark.
bool MainComponent::isLayoutTextLabel (const juce::Component& component) const
{
    const auto* label = dynamic_cast<const juce::Label*> (&component);

    if (label == nullptr || label == &tagsHeader || isLcdOrValueBoxLabel (*label))
        return false;

    // These overlays paint light bodies of their own, whatever the layout colour.
    for (const auto* overlay : std::initializer_list<const juce::Component*> { &modOverlay, &sequencerOverlay, &trackingOverlay,
                                                                                &croutesOverlay })
        if (overlay->isParentOf (label))
            return false;

    // The mark settles it whatever the current colour is. Unmarked labels are judged by colour
    // below, so one that was given a colour of its own outside the layout text colours is left
    // alone.
    if (static_cast<bool> (label->getProperties().getWithDefault (PropertyKeys::a6LayoutTextLabel, false)))
        return true;

    return isLayoutTextColour (label->findColour (juce::Label::textColourId), isHeckBlackLayout());
}

void MainComponent::recolourLayoutTextLabels (juce::Component& root)
{
    forEachComponentDepthFirst (root, [this] (juce::Component& component)
    {
        if (! isLayoutTextLabel (component))
            return;

        // The unchecked cast relies on isLayoutTextLabel, which returns true only after its own
        // dynamic_cast to a label has succeeded.
        auto& label = static_cast<juce::Label&> (component);
        // The current alpha is read and passed along with the label, so the dimming of a label at
        // alpha 0.5 isn't lost when its colour is replaced.
        applyLayoutTextColour (label, label.findColour (juce::Label::textColourId).getFloatAlpha());
        label.repaint();
    });
}

// Detaches the value box look from labels only. Other components that restyleValueBoxes gave this
// look keep it until releaseSurfaceLooks runs.
void MainComponent::releaseValueBoxLook (juce::Component& root)
{
    forEachComponentDepthFirst (root, [this] (juce::Component& component)
    {
        if (dynamic_cast<juce::Label*> (&component) != nullptr && &component.getLookAndFeel() == &valueBoxLook)
            component.setLookAndFeel (nullptr);
    });
}

// Clears the listed looks from the whole component tree, and has to run while both the looks and
// the components still exist. A component that isn't in the tree at that moment isn't reached.
void MainComponent::releaseSurfaceLooks()
{
    // A look that is handed to components on this surface but missing from this list would stay
    // attached to them after this call, so a new look member belongs here too.
    const juce::LookAndFeel* surfaceLooks[] { &largeBlackButtonLook, &largeGreyButtonLook, &smallDarkGreyButtonLook,
                                              &smallBlackButtonLook, &smallLightGreyButtonLook, &topBarButtonLook,
                                              &macroButtonLook, &valueBoxLook, &knobLook, &sliderLook,
                                              &layoutDropdownLook, &panelDropdownLook };

    forEachComponentDepthFirst (*this, [&surfaceLooks] (juce::Component& component)
    {
        for (const auto* look : surfaceLooks)
            if (&component.getLookAndFeel() == look)
                component.setLookAndFeel (nullptr);
    });
}
