// The texts, items, looks and start states of the surface's widgets, given once at
// construction. Where they go is the layout's business; which pane or page shows them is the
// page and pane logic's.
#include "editor/MainComponent.h"

#include "editor/ComponentPropertyKeys.h"
#include "editor/SharedHelpers.h"
#include "library/LibraryNames.h"
#include "pages/PageVisibility.h"
#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"
#include "widgets/ShownScaleComponentImage.h"

namespace
{
// Fully opaque ARGB values, since the leading ff is the alpha byte. Captions that should look
// softer than pure white take white.withAlpha at the call site, for example 0.88 for the digital
// FX caption.
const juce::Colour white { 0xffffffff };
const juce::Colour darkLabelText { 0xff161616 };
// Each button colour comes as a pair for setButtonColours: the resting colour first, then the
// slightly lighter one for the on state. Keep the two in step when changing a tone.
const juce::Colour blueButton { 0xff17457d }, blueButtonOn { 0xff1f5a9a };
const juce::Colour blackButton { 0xff090a0b }, blackButtonOn { 0xff202326 };

// Applies the text style first and then, only if one is given, the start text. Leaving text out
// means setDisplayText is not called at all, so the display keeps whatever it holds; the help
// displays and the A6 setup displays are styled this way. To blank a display, set its text
// directly, because passing an empty string here does nothing.
void styleDisplay (A6SettingsLcdTextDisplay& display, float height, juce::Justification justification, int lines,
                   const juce::String& text = {})
{
    display.setTextStyle (height, justification, lines);

    if (text.isNotEmpty())
        display.setDisplayText (text);
}

// Sets text, font, justification and colour in one go, so a caller that wants to keep one of them
// has to pass the current value back, as the tag name label does with its own getFont(). The text
// is set without notification, so no label listener runs while the surface is still being built.
void styleLabel (juce::Label& label, const juce::String& text, juce::Font font, juce::Justification justification,
                 juce::Colour colour)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (font);
    label.setJustificationType (justification);
    label.setColour (juce::Label::textColourId, colour);
}

// boldFont and plainFont differ only in the flag passed to LookDrawing::makeFont. Taking fonts
// from that one place keeps these widgets in the same typeface as the drawing code that uses it.
juce::Font boldFont (float height)
{
    return LookDrawing::makeFont (height, true);
}

juce::Font plainFont (float height)
{
    return LookDrawing::makeFont (height, false);
}

/** The velocity-mode feel of the tool knobs and sliders: Shift switches to it. */
void setToolSliderFeel (juce::Slider& slider)
{
    // The range has to be in place before a value is set. A JUCE slider starts with the range 0 to
    // 10 and clips to it, so setting the morph knob to 50 before this call would leave it at 10.
    // The interval of 1 keeps values whole.
    slider.setRange (0.0, 100.0, 1.0);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    // Dragging is absolute by default. The true in the next call lets a held key swap the mode,
    // and the last argument makes that key Shift in place of JUCE's default of Ctrl, Alt or
    // Command. The sensitivity of 0.2 is well below the JUCE default of 1.0, so a Shift drag moves
    // the value more finely.
    slider.setVelocityBasedMode (false);
    slider.setVelocityModeParameters (0.2, 1, 0.05, true, juce::ModifierKeys::shiftModifier);
}

/** Dropdown items "0" to "127" with ids 1 to 128. */
void addControllerNumberItems (juce::ComboBox& list)
{
    // The id is the number plus one because JUCE reserves id 0 for "nothing selected". Controller
    // 0 therefore has id 1 and controller 74 has id 75; code that reads a selection must subtract
    // one, and treat id 0 as no choice.
    for (int number = 0; number <= 127; ++number)
        list.addItem (juce::String (number), number + 1);
}

/** The captions of the Program Settings selectors and toggles, in member order. */
constexpr const char* programSettingsCaptionTexts[] {
    "SQR WIDTH FIX:", "ENVELOPE TIME RESPONSE:", "DEFAULT PAGE:", "SIDEBAR TOP:", "SIDEBAR BOTTOM:",
    "DIGITAL FX PARAMETERS:", "LAYOUT COLOR:", "DEFAULT LED COLOR:", "LCD COLOR:", "LCD SCREEN TYPE:",
    "VALUE BOX COLOR:", "DROPDOWN COLOR:", "FONT:", "DIAGNOSTIC MODE:", "UNSAVED WARNINGS:", "AUTO SAVE TOOLS:",
};

// This table and the ones below are matched to their member arrays purely by position. The loops
// run to the size of the member array, so a table needs at least as many entries as its array, and
// inserting or moving an entry here must be mirrored there.
constexpr const char* generationCaptionTexts[] { "RANDOMIZE", "VOICE MODE", "SAFE", "EXPERIMENTAL", "FEEDBACK", "BAD WHY" };
constexpr const char* generatorRatingTexts[] { "SAFE", "EXPERIMENTAL", "BAD", "NOT BASS", "DOESNT PLAY", "TOO EXPER." };
constexpr const char* generatorCategoryTexts[] { "BASS", "LEAD", "PAD", "PLUCK", "BELL", "FX", "PERCUSSION",
                                                 "STRINGS / CHOIR", "BRASS", "KEYS", "SEQ / ARP", "ATMOSPHERE" };
constexpr const char* librarianSectionTexts[] { "SETUP", "PROGRAMS", "MIXES", "BANKS", "ENVIRONMENT" };
// "CTRL CH:" appears three times on purpose: each one follows the device caption it belongs to,
// first A6 Input, then A6 Output, then Controller. The position in the list, not the text, tells
// them apart.
constexpr const char* midiSettingsCaptionTexts[] { "A6 Input", "CTRL CH:", "A6 Output", "CTRL CH:", "Controller",
                                                   "CTRL CH:", "CTRL MODE" };
} // namespace

// The call order is also the stacking order, because JUCE places each newly added child in front
// of its siblings. The settings panel is added with the top bar, so the settings page widgets
// added later lie over it. The bottom bar has to stay last: its final step adds the progress
// overlays, and anything added after them would be drawn on top of them and could take their
// clicks.
void MainComponent::configureSurfaceWidgets()
{
    configureSidebarToolWidgets();
    configureTopBarWidgets();
    configureProgramSelectionWidgets();
    configureSettingsPageWidgets();
    configureBottomBarWidgets();
}

// Nearly all of these widgets are added with addChildComponent, which leaves a component's
// visibility as it is, and a JUCE component starts hidden. They are thus parented now but stay out
// of sight until something shows them. Using addAndMakeVisible here would put the tools of several
// panes on screen at once.
void MainComponent::configureSidebarToolWidgets()
{
    // DIGITAL FX CONFIG
    styleLabel (digitalFxEffectLabel, "DIGITAL FX EFFECT", boldFont (11.5f), juce::Justification::centredLeft,
                white.withAlpha (0.88f));
    usePanelDropdownLookAndFeel (digitalFxEffectList);
    saveFxLayoutButton.setLookAndFeel (&topBarButtonLook);
    setButtonColours (saveFxLayoutButton, blackButton, blackButtonOn, white);
    styleDisplay (digitalFxConfigDisplay, 12.5f, juce::Justification::topLeft, 10, "SELECT A DIGITAL FX PARAMETER.");
    digitalFxConfigDisplay.setTextInsets (12, 9);

    // The element type is spelled out because the list mixes labels, dropdowns, buttons and
    // displays, from which the compiler cannot deduce a common pointer type. Loops over widgets of
    // a single class can do with a plain braced list. The component does not take ownership of the
    // children added this way.
    for (auto* component : std::initializer_list<juce::Component*> { &digitalFxEffectLabel, &digitalFxEffectList,
                                                                      &saveFxLayoutButton, &digitalFxConfigDisplay })
        addChildComponent (component);

    // PARAMETER DETAILS and PARAMETER HELP
    configureParameterDetailsWidgets();
    helpExpandButton.setLookAndFeel (&topBarButtonLook);
    helpCloseButton.setLookAndFeel (&topBarButtonLook);
    setButtonColours (helpCloseButton, blackButton, blackButtonOn, white);

    // MIDI CONTROL
    styleDisplay (midiControlAssignmentDisplay, 12.0f, juce::Justification::topLeft, 16,
                  "SELECTED PARAMETER:\nNO ASSIGNABLE PARAMETER SELECTED\n\nMIDI CONTROL: -");
    midiControlAssignmentDisplay.enableNameValueLayout();
    midiControlAssignmentDisplay.setTextInsets (10, 5);
    // Learn latches: a click turns it on, and it stays on until the next click or until code
    // resets the toggle state. The Clear button next to it is a plain push button.
    midiLearnButton.setClickingTogglesState (true);
    midiLearnButton.setLookAndFeel (&topBarButtonLook);
    midiControlClearButton.setLookAndFeel (&topBarButtonLook);
    // Stretching ignores the image's proportions and fills the bounds, so the layout must give the
    // LED an area of the right shape or it will look squashed. The other LEDs are set up the same
    // way.
    midiLearnLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    styleDisplay (midiControlMappingDisplay, 13.0f, juce::Justification::topLeft, 8,
                  "A6 NRPN: -\nCURRENT VALUE: -\nMAPPED: NO");
    midiControlMappingDisplay.setTextInsets (12, 10);

    const char* midiControlCaptionTexts[] { "INPUT TYPE", "CHANNEL", "CONTROLLER", "CONTROLLER LSB" };

    // The loop is bounded by the member array while the texts come from the local table above, so
    // adding a caption member also needs a text here, in the same position.
    for (size_t i = 0; i < midiControlCaptions.size(); ++i)
    {
        auto& caption = midiControlCaptions[i];
        caption.setText (midiControlCaptionTexts[i], juce::dontSendNotification);
        caption.setJustificationType (juce::Justification::centred);
        caption.setFont (boldFont (10.5f));
        applyLayoutTextColour (caption, 1.0f);
    }

    // The ids start at 1 and follow the order of the list: CC 7-BIT is 1, CC 14-BIT is 2, NRPN is
    // 3 and RPN is 4. Reordering the strings changes what a given id stands for.
    midiControlInputTypeList.addItemList ({ "CC 7-BIT", "CC 14-BIT", "NRPN", "RPN" }, 1);
    // ALL is added first so that it tops the list, but it takes id 17 so that ids 1 to 16 can
    // equal the MIDI channel numbers. Id and row therefore differ: ALL sits at index 0 with id 17,
    // and CH 1 at index 1 with id 1. Select and read this list by id, not by index.
    midiControlChannelList.addItem ("ALL", 17);

    for (int channel = 1; channel <= 16; ++channel)
        midiControlChannelList.addItem ("CH " + juce::String (channel), channel);

    addControllerNumberItems (midiControlControllerList);
    addControllerNumberItems (midiControlControllerLsbList);

    for (auto* list : { &midiControlInputTypeList, &midiControlChannelList, &midiControlControllerList, &midiControlControllerLsbList })
        useLayoutDropdownLookAndFeel (*list);

    for (auto* component : std::initializer_list<juce::Component*> { &midiControlAssignmentDisplay, &midiLearnButton,
                                                                      &midiControlClearButton, &midiLearnLed,
                                                                      &midiControlMappingDisplay, &midiControlInputTypeList,
                                                                      &midiControlChannelList, &midiControlControllerList,
                                                                      &midiControlControllerLsbList })
        addChildComponent (component);

    for (auto& caption : midiControlCaptions)
        addChildComponent (caption);

    // MORPH KNOB
    setToolSliderFeel (morphKnob);
    // Starts the knob halfway between the two ends. No notification is sent, so building the
    // surface does not set off a morph through the knob's change callback.
    morphKnob.setValue (50.0, juce::dontSendNotification);
    morphKnob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    morphKnob.setLookAndFeel (&knobLook);
    morphKnob.setRangeTitle ("MORPH");
    addChildComponent (morphKnob);

    // The first four labels hold the low end and the rest the high end: index 3 starts at "000"
    // and index 4 at "100". Code that pairs the two ends of a morph has to keep this split.
    for (size_t i = 0; i < morphEndpointLabels.size(); ++i)
    {
        auto& endpoint = morphEndpointLabels[i];
        endpoint.setText (i < 4 ? "000" : "100", juce::dontSendNotification);
        endpoint.setJustificationType (juce::Justification::centred);
        endpoint.setFont (boldFont (15.0f));
        // The arguments mean that a single click does not edit, a double click does, and losing
        // focus keeps the typed text rather than discarding it. The single click stays free for
        // the mouse listener added on the next line.
        endpoint.setEditable (false, true, false);
        endpoint.addMouseListener (this, false);
        addChildComponent (endpoint);
    }

    for (auto& slot : morphSlotDisplays)
    {
        styleDisplay (slot, 13.0f, juce::Justification::centred, 3, "SELECT SLOT");
        slot.setTextInsets (5, 5);
        // Lets this component receive the mouse events of the slot. The false limits this to
        // events on the slot itself, leaving out any nested children.
        slot.addMouseListener (this, false);
        addChildComponent (slot);
    }

    const char* morphModeTexts[] { "FLIP", "ASSIGN", "SHUFFLE", "RANDOM" };

    for (size_t i = 0; i < morphModeButtons.size(); ++i)
    {
        auto& button = morphModeButtons[i];
        button.setButtonText (morphModeTexts[i]);
        button.setLookAndFeel (&macroButtonLook);
        // The colours are read from the current layout colour at this moment, so the layout colour
        // must already be settled when construction gets here.
        setButtonColours (button, getLayoutBaseColour(), getLayoutHighlightColour(), white);
        addChildComponent (button);
    }

    // Only ASSIGN, at index 1 of the texts above, is a mode that stays on. FLIP, SHUFFLE and
    // RANDOM remain push buttons that act once per click. If the texts are reordered, this index
    // must move with them.
    morphModeButtons[1].setClickingTogglesState (true);

    // NOTES
    const char* notesScopeTexts[] { "PROGRAM", "MIX", "BANK", "ENVIRONMENT" };

    // Each scope button toggles by itself and no radio group is set here, so JUCE will not switch
    // the others off when one is clicked. Keeping a single scope lit is up to the code that
    // handles the clicks.
    for (size_t i = 0; i < notesScopeButtons.size(); ++i)
    {
        auto& button = notesScopeButtons[i];
        button.setButtonText (notesScopeTexts[i]);
        button.setClickingTogglesState (true);
        button.setLookAndFeel (&macroButtonLook);
        button.setColour (juce::TextButton::textColourOffId, white);
        button.setColour (juce::TextButton::textColourOnId, white);
        addChildComponent (button);
    }

    notesEditor.setMultiLine (true, true);
    // Multi-line mode alone is not enough: unless this is set, JUCE treats Return as a command to
    // the editor's listeners instead of inserting a line break.
    notesEditor.setReturnKeyStartsNewLine (true);
    addChildComponent (notesEditor);

    // MACROS
    for (size_t i = 0; i < macroSliders.size(); ++i)
    {
        auto& slider = macroSliders[i];
        setToolSliderFeel (slider);

        // The first six macros are rotary knobs and the remaining ones horizontal sliders, all
        // with the same 0 to 100 range and Shift behaviour. Only the knobs get a range title. The
        // label below is made for both kinds and counts from one, so index 0 reads MACRO 1 and
        // index 6, the first slider, MACRO 7.
        if (i < 6)
        {
            slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
            slider.setLookAndFeel (&knobLook);
            slider.setRangeTitle ("MACRO " + juce::String (i + 1));
        }
        else
        {
            slider.setSliderStyle (juce::Slider::LinearHorizontal);
            slider.setLookAndFeel (&sliderLook);
        }

        addChildComponent (slider);

        styleLabel (macroLabels[i], "MACRO " + juce::String (i + 1), boldFont (11.5f), juce::Justification::centred,
                    white.withAlpha (0.86f));
        addChildComponent (macroLabels[i]);
    }

    macroAssignModeButton.setClickingTogglesState (true);

    for (auto* button : { &macroAssignModeButton, &macroClearButton })
    {
        button->setLookAndFeel (&topBarButtonLook);
        setButtonColours (*button, blueButton, blueButtonOn, white);
    }

    // Starts disabled, so clicks on Clear do nothing until it is enabled. This fits the start text
    // of the display below, which asks for a macro to be selected.
    macroClearButton.setEnabled (false);
    macroAssignLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    styleDisplay (macroDisplay, 12.5f, juce::Justification::centred, 2, "SELECT A MACRO.");

    for (auto* component : std::initializer_list<juce::Component*> { &macroAssignModeButton, &macroAssignLed,
                                                                      &macroClearButton, &macroDisplay })
        addChildComponent (component);
}

void MainComponent::configureTopBarWidgets()
{
    // The LAYOUT button as it stands outside layout mode.
    layoutModeButton.setButtonText ("LAYOUT");
    layoutModeButton.setLookAndFeel (&topBarButtonLook);
    setButtonColours (layoutModeButton, blackButton, blackButtonOn, white);
    layoutModeButton.setTooltip ("Enter or exit layout mode. Shortcut: Command+L.");
    addAndMakeVisible (layoutModeButton);

    settingsPanel.setVisible (false);
    addChildComponent (settingsPanel);

    const char* menuTexts[] { "A6 SETTINGS", "PROGRAM SETTINGS", "MIDI SETTINGS", "LIBRARIAN", "GENERATION" };

    // The menu buttons are made visible straight away, unlike the pages behind them. Their order
    // is fixed by the text table above, so index 3, for example, is LIBRARIAN.
    for (size_t i = 0; i < topMenuButtons.size(); ++i)
    {
        topMenuButtons[i].setButtonText (menuTexts[i]);
        topMenuButtons[i].setLookAndFeel (&topBarButtonLook);
        addAndMakeVisible (topMenuButtons[i]);
    }

    // The logo is centred and may be shrunk to fit, but it is never enlarged beyond its own size,
    // which would blur it.
    logoImage.setImagePlacement (juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize);
    bufferAtShownScale (logoImage); // a large photograph scaled down: kept as pixels
    // The image takes clicks itself, and the listener on the next line passes them to this
    // component. The second argument keeps child components of the image out of it.
    logoImage.setInterceptsMouseClicks (true, false);
    logoImage.addMouseListener (this, false);
    addAndMakeVisible (logoImage);

    for (size_t i = 0; i < pageTabButtons.size(); ++i)
    {
        auto& tab = pageTabButtons[i];
        tab.setButtonText (pageTabCaption (static_cast<int> (i)));
        // Drawn flat in exactly the colours the tab refresh gives them.
        tab.setLookAndFeel (&topBarButtonLook);
        tab.getProperties().set (PropertyKeys::a6UseDirectButtonColours, true);
        tab.setColour (juce::TextButton::textColourOffId, white);
        tab.setColour (juce::TextButton::textColourOnId, white);
        // The index is captured by value because the lambda runs long after the loop variable is
        // gone. It is the same index that chose the caption, so the tab's text and the page it
        // opens cannot drift apart.
        tab.onClick = [this, i] { selectPage (static_cast<int> (i)); };
        addAndMakeVisible (tab);
    }
}

void MainComponent::configureProgramSelectionWidgets()
{
    programSelectionPanel.setTextColours (darkLabelText, juce::Colour (0xff303030));
    programSelectionPanel.setPaintsTitle();
    programSelectionPanel.setVisible (false);
    // The panel is added before the buttons, labels and editors that follow, which places it
    // behind them. Added later, it would cover them.
    addChildComponent (programSelectionPanel);

    for (auto& button : programListButtons)
    {
        button.setColour (juce::TextButton::buttonColourId, blueButton);
        button.setColour (juce::TextButton::textColourOffId, white);
        button.setColour (juce::TextButton::textColourOnId, white);
        addChildComponent (button);
    }

    tagsHeader.setText ("TAGS", juce::dontSendNotification);
    tagsHeader.setColour (juce::Label::textColourId, juce::Colours::black);
    tagsHeader.setJustificationType (juce::Justification::centred);
    tagModeButton.setClickingTogglesState (true);
    tagModeButton.setLookAndFeel (&smallLightGreyButtonLook);
    setButtonColours (tagModeButton, blueButton, blueButtonOn, white);
    styleLabel (editTagsLabel, "EDIT TAGS", boldFont (14.0f), juce::Justification::centredLeft, darkLabelText);

    tagNameEditor.setJustification (juce::Justification::centred);
    // Limits typing to 13 characters from lower-case letters, digits, hyphen and underscore. The
    // match is case-sensitive, so a capital letter or a space is dropped as it is typed: "My Pad"
    // comes out as "yad".
    tagNameEditor.setInputRestrictions (13, "abcdefghijklmnopqrstuvwxyz0123456789-_");
    applyLcdPaletteToTextEditor (tagNameEditor, true);
    // Passes the label's own font back in, so styleLabel changes the text, placement and colour
    // but leaves the font as it was.
    styleLabel (tagNameLabel, "TAG NAME", tagNameLabel.getFont(), juce::Justification::centred, darkLabelText);
    clearAllTagsBadge.setText ("CLEAR ALL TAGS", juce::dontSendNotification);

    styleLabel (programNameLabel, "PROGRAM NAME", boldFont (13.0f), juce::Justification::centred, darkLabelText);
    styleLabel (bankNameLabel, "BANK NAME", boldFont (13.0f), juce::Justification::centred, darkLabelText);

    // Gives the program and bank name editors the same rules: at most 16 characters, all from the
    // printable ASCII set. The font is set here, before any name is loaded, because a JUCE text
    // editor applies setFont only to text added afterwards.
    const auto styleNameEditor = [this] (juce::TextEditor& editor, const juce::String& tooltip)
    {
        editor.setJustification (juce::Justification::centred);
        editor.setFont (plainFont (18.0f));
        editor.setInputRestrictions (16, printableAsciiCharacters());
        editor.setTooltip (tooltip);
        applyLcdPaletteToTextEditor (editor, true);
        editor.addMouseListener (this, false);
    };

    styleNameEditor (programNameEditor, "Rename the selected USER Program slot. A6 names are limited to 16 printable characters.");
    styleNameEditor (bankNameEditor, "Rename the selected Bank. Bank names are limited to 16 printable characters.");

    for (auto* component : std::initializer_list<juce::Component*> { &tagsHeader, &tagModeButton, &editTagsLabel,
                                                                      &tagNameEditor, &tagNameLabel, &clearAllTagsBadge,
                                                                      &programNameLabel, &programNameEditor,
                                                                      &bankNameLabel, &bankNameEditor })
        addChildComponent (component);

    // Text and index go together: button i carries tagNames[i], so tagNames needs an entry for
    // each button. The buttons latch, and the shared styling is applied once after the loop, when
    // all of them have their texts.
    for (size_t i = 0; i < tagButtons.size(); ++i)
    {
        tagButtons[i].setButtonText (tagNames[i]);
        tagButtons[i].setClickingTogglesState (true);
        addChildComponent (tagButtons[i]);
    }

    styleTagButtons();
}

void MainComponent::configureSettingsPageWidgets()
{
    // MIDI SETTINGS and the MONITOR buttons
    for (auto* component : std::initializer_list<juce::Component*> { &scanMidiDevicesButton, &openA6InputButton,
                                                                      &openA6OutputButton, &openControllerInputButton,
                                                                      &clearLogButton, &copyLogButton })
        addChildComponent (component);

    for (size_t i = 0; i < midiSettingsCaptions.size(); ++i)
    {
        midiSettingsCaptions[i].setText (midiSettingsCaptionTexts[i], juce::dontSendNotification);
        midiSettingsCaptions[i].setColour (juce::Label::textColourId, white);
        addChildComponent (midiSettingsCaptions[i]);
    }

    for (auto* list : { &a6InputDeviceList, &a6InputChannelList, &a6OutputDeviceList, &a6OutputChannelList,
                        &controllerInputDeviceList, &controllerChannelList, &controllerDecodeModeList })
        useLayoutDropdownLookAndFeel (*list);

    // Both options start switched on. They are set without notification, so their click handlers
    // do not run during construction.
    followIncomingToggle.setToggleState (true, juce::dontSendNotification);
    sendImmediately.setToggleState (true, juce::dontSendNotification);

    for (auto* toggle : { &midiInMonitorButton, &midiOutMonitorButton })
    {
        toggle->setClickingTogglesState (true);
        toggle->setToggleState (false, juce::dontSendNotification);
        // The same blue is given for both states, so the button's own colour does not change when
        // monitoring is switched on.
        setButtonColours (*toggle, blueButton, blueButton, white);
    }

    // The flags are set to match the two monitor buttons, which were just switched off. Button and
    // flag are separate state, and because the buttons were changed without notification, nothing
    // would have updated the flags for them.
    midiInputMonitorFlag.store (false);
    midiOutputMonitorFlag.store (false);

    styleDisplay (midiConnectionHeading, 13.0f, juce::Justification::centred, 1, "CONNECTION");
    styleDisplay (midiBehaviorHeading, 13.0f, juce::Justification::centred, 1, "BEHAVIOR");
    styleDisplay (midiSettingsHelpDisplay, 12.5f, juce::Justification::topLeft, 8);

    for (auto* component : std::initializer_list<juce::Component*> { &a6InputDeviceList, &a6OutputDeviceList,
                                                                      &controllerInputDeviceList, &sendImmediately,
                                                                      &midiInMonitorButton, &midiOutMonitorButton,
                                                                      &sendShownValuesButton, &midiConnectionHeading,
                                                                      &midiBehaviorHeading, &midiSettingsHelpDisplay })
        addChildComponent (component);

    // A6 SETTINGS
    programSyncButton.setTooltip ("Read the current A6 Program edit buffer into the editor.");
    bankSyncButton.setTooltip ("Read all 128 Programs from the currently selected A6 Program bank.");
    systemSyncButton.setTooltip ("Read USER, PRESET1, and PRESET2 Program banks from the A6.");
    programSyncButton.onClick = [this] { startProgramSync(); };
    bankSyncButton.onClick = [this] { startBankSync(); };
    // Unlike the other two, this button goes through confirmSystemSync instead of starting at
    // once. Going by the tooltips, it covers three banks where the bank sync reads one of 128
    // Programs, so it is by far the longest read.
    systemSyncButton.onClick = [this] { confirmSystemSync(); };

    for (auto* list : { &oscEngineList, &filterEngineList })
        useLayoutDropdownLookAndFeel (*list);

    styleLabel (oscEngineCaption, "OSC ENGINE:", boldFont (12.0f), juce::Justification::centredRight, white);
    styleLabel (filterEngineCaption, "FILTER ENGINE:", boldFont (12.0f), juce::Justification::centredRight, white);

    for (auto* heading : { &syncSettingsHeading, &engineSettingsHeading, &globalSettingsHeading })
        heading->setJustificationType (juce::Justification::centred);

    syncSettingsHeading.setText ("SYNC SETTINGS", juce::dontSendNotification);
    engineSettingsHeading.setText ("ENGINE SETTINGS", juce::dontSendNotification);
    globalSettingsHeading.setText ("GLOBAL SETTINGS", juce::dontSendNotification);
    styleDisplay (a6PanelSetupDisplay, 12.0f, juce::Justification::topLeft, 24);
    styleDisplay (a6MidiSetupDisplay, 12.0f, juce::Justification::topLeft, 24);
    styleDisplay (a6SettingsHelpDisplay, 12.0f, juce::Justification::topLeft, 14);

    for (auto* component : std::initializer_list<juce::Component*> { &programSyncButton, &bankSyncButton, &systemSyncButton,
                                                                      &oscEngineCaption, &filterEngineCaption,
                                                                      &syncSettingsHeading, &engineSettingsHeading,
                                                                      &globalSettingsHeading, &a6PanelSetupDisplay,
                                                                      &a6MidiSetupDisplay, &a6SettingsHelpDisplay })
        addChildComponent (component);

    // Brings together buttons from several places because they share one look. The last six, from
    // Program Selection to Clear Knobs, are only styled here; configureBottomBarWidgets adds them
    // and makes them visible.
    for (auto* button : { &scanMidiDevicesButton, &openA6InputButton, &openA6OutputButton, &openControllerInputButton,
                          &clearLogButton, &copyLogButton, &sendShownValuesButton, &programSyncButton, &bankSyncButton,
                          &systemSyncButton, &programSelectionButton, &mixSettingsButton, &croutesButton,
                          &sequencerButton, &trackingButton, &clearKnobsButton })
    {
        button->setLookAndFeel (&topBarButtonLook);
        setButtonColours (*button, getLayoutBaseColour(), getLayoutHighlightColour(), white);
    }

    // PROGRAM SETTINGS
    styleDisplay (defaultsHeading, 13.0f, juce::Justification::centred, 1, "DEFAULTS");
    styleDisplay (lookAndFeelHeading, 13.0f, juce::Justification::centred, 1, "LOOK AND FEEL");
    styleDisplay (programSettingsHelpDisplay, 12.5f, juce::Justification::topLeft, 8);

    for (size_t i = 0; i < programSettingsCaptions.size(); ++i)
    {
        programSettingsCaptions[i].setText (programSettingsCaptionTexts[i], juce::dontSendNotification);
        programSettingsCaptions[i].setColour (juce::Label::textColourId, white);
        addChildComponent (programSettingsCaptions[i]);
    }

    for (auto* list : { &squareWidthFixList, &envelopeTimeResponseList, &defaultPageList, &defaultSidebarTopList,
                        &defaultSidebarBottomList, &digitalEffectParameterVisibilityList, &layoutColourList,
                        &lcdColourList, &lcdScreenTypeList, &valueBoxColourList, &dropdownColourList, &programFontList })
        useLayoutDropdownLookAndFeel (*list);

    for (auto* toggle : { &diagnosticModeToggle, &unsavedWarningsToggle, &autoSaveToolsToggle })
        toggle->setLookAndFeel (&topBarButtonLook);

    resetWarningsButton.setLookAndFeel (&topBarButtonLook);
    // The layout colour is copied into the button here, so a later change of layout colour has to
    // set it again. No separate on colour is given, as the button is not made to toggle here.
    resetWarningsButton.setColour (juce::TextButton::buttonColourId, getLayoutBaseColour());
    resetWarningsButton.setColour (juce::TextButton::textColourOffId, white);
    resetWarningsButton.setColour (juce::TextButton::textColourOnId, white);

    for (auto* component : std::initializer_list<juce::Component*> { &defaultsHeading, &lookAndFeelHeading,
                                                                      &programSettingsHelpDisplay, &resetWarningsButton })
        addChildComponent (component);

    // LIBRARIAN
    styleDisplay (librarianHelpDisplay, 12.5f, juce::Justification::topLeft, 8);
    styleDisplay (orvaneFilesHeading, 13.0f, juce::Justification::centred, 1, "ORVANE FILES");
    addChildComponent (librarianHelpDisplay);
    addChildComponent (orvaneFilesHeading);

    for (size_t i = 0; i < librarianSectionHeadings.size(); ++i)
    {
        styleDisplay (librarianSectionHeadings[i], 13.0f, juce::Justification::centred, 1, librarianSectionTexts[i]);
        addChildComponent (librarianSectionHeadings[i]);
    }

    // Prepares the buttons of the Librarian and Generation pages alike and adds them hidden.
    // Toggling on click is switched off, so a click alone never changes the lit state. Code that
    // uses a button as an option or a choice has to set its toggle state itself.
    const auto styleSettingsPageButton = [this] (juce::TextButton& button, const juce::String& text)
    {
        button.setButtonText (text);
        button.setClickingTogglesState (false);
        button.setLookAndFeel (&topBarButtonLook);
        setButtonColours (button, getLayoutBaseColour(), getLayoutHighlightColour(), white);
        addChildComponent (button);
    };

    // The index doubles as the number of the storage action: it picks both the caption and the
    // enabled state, so the order of the buttons must follow the numbering those two functions
    // use. The enabled state is worked out once here and does not follow later changes by itself.
    for (size_t i = 0; i < storageActionButtons.size(); ++i)
    {
        styleSettingsPageButton (storageActionButtons[i], storageActionCaption (static_cast<unsigned int> (i)));
        storageActionButtons[i].setEnabled (isStorageActionEnabled (static_cast<unsigned int> (i)));
    }

    // GENERATION
    styleDisplay (generationHelpDisplay, 12.5f, juce::Justification::topLeft, 8);
    addChildComponent (generationHelpDisplay);

    for (size_t i = 0; i < generatorCategoryButtons.size(); ++i)
        styleSettingsPageButton (generatorCategoryButtons[i], generatorCategoryTexts[i]);

    // Hands the button its own text back, because the helper always sets one. The caption given
    // where the button was made is therefore kept, as it is for the option and capture buttons
    // below.
    styleSettingsPageButton (createTagHashFileButton, createTagHashFileButton.getButtonText());

    for (size_t i = 0; i < generationCaptions.size(); ++i)
    {
        styleLabel (generationCaptions[i], generationCaptionTexts[i], boldFont (12.0f), juce::Justification::centred, white);
        addChildComponent (generationCaptions[i]);
    }

    for (auto* button : { &analogDistortionOptionButton, &digitalEffectsOptionButton, &forceMonoButton, &forcePolyButton,
                          &tagReferenceButton, &captureFxMapButton, &captureFilterMapButton })
        styleSettingsPageButton (*button, button->getButtonText());

    for (size_t i = 0; i < generatorRatingButtons.size(); ++i)
        styleSettingsPageButton (generatorRatingButtons[i], generatorRatingTexts[i]);

    generationRangeSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    setToolSliderFeel (generationRangeSlider);
    generationRangeSlider.setLookAndFeel (&sliderLook);
    addChildComponent (generationRangeSlider);

    for (auto* label : { &captureStatusLabel, &captureInstructionLabel, &captureDetailLabel, &generatorStatusLabel })
    {
        label->setFont (boldFont (12.0f));
        label->setJustificationType (juce::Justification::centredLeft);
        applyLcdPalette (*label, true);
        addChildComponent (*label);
    }

    // Only the generator status gets a start text here. This comes after the loop that styles it
    // along with the three capture labels.
    generatorStatusLabel.setText ("READY", juce::dontSendNotification);
    addChildComponent (fxMapProgressBar);
}

void MainComponent::configureBottomBarWidgets()
{
    // Makes a label behave like a button: it cannot be edited in place, it shows a pointing hand,
    // and its mouse events go to this component as listener. Were it editable, a click could open
    // JUCE's own label editor instead of being left to that listener. These displays are made
    // visible at once, unlike the page widgets.
    const auto configureLcd = [this] (A6LcdLabel& lcd, const juce::String& text, int horizontalInset, const juce::String& tooltip)
    {
        lcd.setUseLcdFont (true);
        lcd.setLcdInsets (horizontalInset, 3);
        lcd.setText (text, juce::dontSendNotification);
        lcd.setEditable (false);
        lcd.setTooltip (tooltip);
        lcd.setMouseCursor (juce::MouseCursor::PointingHandCursor);
        lcd.addMouseListener (this, false);
        addAndMakeVisible (lcd);
    };

    configureLcd (currentProgramDisplay, "Current Program", 10,
                  "Single-click to open Program Selection. Double-click to rename this USER Program slot.");
    bankBadge.setText ("BANK", juce::dontSendNotification);
    addAndMakeVisible (bankBadge);
    configureLcd (programSelectorBankLabel, selectedBankDefaultName(), 8, "Single-click to open Program Selection.");

    bankStepDownButton.setButtonText ({});
    bankStepUpButton.setButtonText ({});
    programUpButton.getProperties().set (PropertyKeys::layoutEditorButtonTextVerticalOffset, -1.0);

    programGroupBadge.setText ("PROGRAM GROUP", juce::dontSendNotification);
    programGroupBadge.setJustificationType (juce::Justification::centred);
    programNumberBadge.setText ("PROGRAM NUMBER", juce::dontSendNotification);
    numberEntryBadge.setText ("NUMBER", juce::dontSendNotification);

    for (auto* component : std::initializer_list<juce::Component*> { &bankStepDownButton, &bankStepUpButton,
                                                                      &programDownButton, &programUpButton,
                                                                      &programGroupBadge, &programNumberBadge,
                                                                      &numberEntryBadge })
        addAndMakeVisible (component);

    // Keeps the font the label already has and changes only the text, placement and colour.
    const auto configureNumberLabel = [this] (juce::Label& label, const juce::String& text)
    {
        styleLabel (label, text, label.getFont(), juce::Justification::centred, darkLabelText);
        addAndMakeVisible (label);
    };

    for (size_t i = 0; i < programGroupButtons.size(); ++i)
    {
        addAndMakeVisible (programGroupButtons[i]);
        // The group labels count in tens: index 1 gives "10" and index 12 gives "120". Index 0 is
        // a special case because 0 * 10 would print as a single "0", while the label should read
        // "00".
        configureNumberLabel (programGroupLabels[i], i == 0 ? juce::String ("00") : juce::String (i * 10));
    }

    for (size_t i = 0; i < programNumberButtons.size(); ++i)
    {
        addAndMakeVisible (programNumberButtons[i]);
        // The number labels are the plain index, starting at 0, so a group label and a number
        // label add up to a number: 40 and 3 make 43.
        configureNumberLabel (programNumberLabels[i], juce::String (i));
    }

    configureLcd (programNumberDisplay, "000", 8, "Single-click to open Program Selection.");

    bottomMixLabel.setText ("Mix", juce::dontSendNotification);
    // The Mix label and button are added hidden, while the rest of the bar around them is visible
    // from the start.
    addChildComponent (bottomMixLabel);
    addChildComponent (bottomMixButton);

    // Bank kind indicators
    for (auto* led : { &programBankLed, &mixBankLed })
    {
        led->setImagePlacement (juce::RectanglePlacement::stretchToFit);
        addAndMakeVisible (led);
    }

    styleLabel (programBankLedLabel, "PROGRAM", plainFont (15.0f), juce::Justification::centredLeft, darkLabelText);
    styleLabel (mixBankLedLabel, "MIX", plainFont (15.0f), juce::Justification::centredLeft, darkLabelText);
    addAndMakeVisible (programBankLedLabel);
    addAndMakeVisible (mixBankLedLabel);

    // Tool buttons
    for (auto* button : { &programSelectionButton, &mixSettingsButton, &croutesButton, &sequencerButton, &trackingButton,
                          &clearKnobsButton })
    {
        // The size is stored as a named property on the button, as JUCE text buttons have no font
        // setter of their own. It takes effect only where the drawing code looks the property up.
        button->getProperties().set (PropertyKeys::layoutEditorFontSize, 15.2);
        addAndMakeVisible (button);
    }

    // Starts disabled, after the shared styling. The button is visible but ignores clicks until it
    // is enabled.
    clearKnobsButton.setEnabled (false);

    // MONITOR
    statusLog.setFont (plainFont (14.0f));
    applyLcdPaletteToTextEditor (statusLog, true);

    for (auto* led : { &midiInMonitorLed, &midiOutMonitorLed })
    {
        led->setImagePlacement (juce::RectanglePlacement::stretchToFit);
        addChildComponent (led);
    }

    // Progress overlays, above everything added before them
    syncOverlay.setTitle ("Syncing A6");
    // Of the three overlays only this one gets a cancel handler. Cancelling is switched off for
    // the other two below, so those stay up until code hides them.
    syncOverlay.setOnCancel ([this] { cancelSync(); });
    wedgeTransferOverlay.setTitle ("Sending Wedge Preset");
    effectReadbackOverlay.setTitle ("Getting Effect Data");

    for (auto* overlay : { &wedgeTransferOverlay, &effectReadbackOverlay })
        overlay->setCancelEnabled (false);

    // The overlays are added last and hidden. A widget added after this loop would end up in front
    // of them, so new bottom bar widgets belong further up.
    for (auto* overlay : { &syncOverlay, &wedgeTransferOverlay, &effectReadbackOverlay })
        addChildComponent (overlay);
}
