#pragma once

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_gui_extra/juce_gui_extra.h>

#include "parameters/A6ParameterTable.h"
#include "parameters/DisplayModels.h"
#include "parameters/IncomingRouting.h"
#include "device/MixImage.h"
#include "device/ProgramImage.h"
#include "parameters/ModRouteFields.h"
#include "parameters/ModulationNames.h"
#include "parameters/ParameterClipboard.h"
#include "parameters/ParameterControl.h"
#include "parameters/ParameterDetailsTexts.h"
#include "parameters/ParameterHelpTexts.h"
#include "editor/HostEditGestures.h"
#include "editor/HostInterfaces.h"
#include "editor/HostParameterDispatch.h"
#include "editor/PluginSurfaceState.h"
#include "editor/SurfaceLayout.h"
#include "effects/DigitalEffectGridLayout.h"
#include "effects/EffectPresets.h"
#include "effects/EffectReadbackCache.h"
#include "generator/CaptureChecklists.h"
#include "generator/CaptureFiles.h"
#include "generator/LastGeneratedProgram.h"
#include "generator/MidiMonitorEntry.h"
#include "generator/StatusLogEditor.h"
#include "layout/A6LayoutEditOverlay.h"
#include "layout/A6LayoutEditPanel.h"
#include "layout/A6LayoutOverrideStore.h"
#include "layout/A6ParameterPropertiesPanel.h"
#include "library/BackgroundFileWriter.h"
#include "library/BankDocument.h"
#include "library/FactoryNames.h"
#include "library/FileChooserLauncher.h"
#include "library/HostProjectSound.h"
#include "library/KnownProgramTags.h"
#include "library/LibraryFolders.h"
#include "library/LibraryModel.h"
#include "library/SysExImport.h"
#include "midi/ActivationRefreshEcho.h"
#include "midi/ControllerDecoder.h"
#include "midi/ControllerEvent.h"
#include "midi/DelayedCall.h"
#include "midi/EditBufferPurposes.h"
#include "midi/IncomingNrpnQueue.h"
#include "midi/MidiPortBackend.h"
#include "midi/MonotonicClock.h"
#include "midi/NrpnAssembler.h"
#include "midi/PacedMidiOutput.h"
#include "midi/QueuedHardwareSelection.h"
#include "midi/SelectionEcho.h"
#include "midi/SyncProgress.h"
#include "midi/SyncState.h"
#include "overlays/A6AlertOverlay.h"
#include "overlays/EnvelopeTriggerOverlayPanel.h"
#include "overlays/A6ProgramRenameOverlay.h"
#include "overlays/ConstructionOverlayPanel.h"
#include "overlays/CreditsPanel.h"
#include "overlays/ModOverlayPanel.h"
#include "overlays/ParameterHelpExpandedHeaderBanner.h"
#include "overlays/SettingsFile.h"
#include "overlays/SettingsHelpTexts.h"
#include "overlays/SettingsPanelLayout.h"
#include "overlays/TopBarMenuDismissOverlay.h"
#include "pages/PageWidgetGroups.h"
#include "pages/PageWidgets.h"
#include "pages/PerformanceLayout.h"
#include "pages/PerformanceWidgets.h"
#include "pages/SectionLayouts.h"
#include "panels/LfoSampleHoldPanel.h"
#include "panels/LfoSyncPanel.h"
#include "panels/LfoTriggerPanel.h"
#include "panels/Osc1TuningPanel.h"
#include "panels/Osc1WavesPanel.h"
#include "panels/OscEnvPitchPanel.h"
#include "panels/OscModulationPanel.h"
#include "panels/LfoWavePanel.h"
#include "panels/EnvelopePanel.h"
#include "panels/MixSettingsOverlayPanel.h"
#include "panels/ModsPanel.h"
#include "panels/Osc2ToOsc1FmPanel.h"
#include "tools/AssignableTargetId.h"
#include "tools/MorphSlot.h"
#include "tools/SidebarToolRules.h"
#include "tools/TextClipboard.h"
#include "tools/FactoryUserPresets.h"
#include "tools/UserPresets.h"
#include "overlays/EffectsUserPresetOverlay.h"

#include <map>
#include "widgets/A6CustomRangeSlider.h"
#include "widgets/A6ImageKnobLookAndFeel.h"
#include "widgets/A6ImageSliderLookAndFeel.h"
#include "widgets/A6LcdLabel.h"
#include "widgets/A6MacroButtonLookAndFeel.h"
#include "widgets/A6NormalizedHeaderLabel.h"
#include "widgets/A6PanelBadgeLabel.h"
#include "widgets/A6PanelButtonLookAndFeel.h"
#include "widgets/A6SettingsLcdTextDisplay.h"
#include "widgets/A6SurfaceLookAndFeel.h"
#include "widgets/A6TopBarButtonLookAndFeel.h"
#include "widgets/A6ValueBoxLabelLookAndFeel.h"
#include "widgets/ButtonStyles.h"
#include "widgets/CoveringImageCache.h"
#include "widgets/RoutingLcdDisplay.h"
#include "widgets/SectionHeader.h"
#include "widgets/SyncProgressOverlay.h"
#include "widgets/TooltipsWhileShown.h"
#include "widgets/TopBarExpansionPanel.h"
#include "effects/EffectRouting.h"

#include "OrvaneBinaryData.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

/** The editor surface and the hub of the program.

    One component of fixed design size 1280 by 1024 that owns every widget, table, queue
    and lock of the editor. Its member functions are defined in the folder of the
    subsystem they belong to (Source/midi/MainComponent*.cpp, Source/library/... and so on);
    this header groups the members the same way. */
class MainComponent : public juce::Component,
                      public a6::HostMidiInputSink,
                      public juce::MidiInputCallback,
                      public juce::Timer
{
public:
    MainComponent (bool directHardwareMidiAllowed,
                   std::function<void (const juce::MidiMessage&)> sendMidiToHost,
                   bool autoOpenHardwareMidi,
                   std::function<void (const juce::String&, int)> notifyHostParameterChange,
                   std::function<void (const juce::String&, bool)> notifyHostGesture = {});
    ~MainComponent() override;

    //==============================================================================================
    // Application shell and editor surface (Source/editor)
    //==============================================================================================

    // juce::Component
    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;

    // Host wiring
    void handleHostMidiMessage (const juce::MidiMessage& message) override;

    const bool directHardwareMidiAllowed;
    const bool autoOpenHardwareMidi;
    std::function<void (const juce::MidiMessage&)> sendMidiToHost;
    std::function<void (const juce::String&, int)> notifyHostParameterChange;
    /** Opens (true) or closes (false) the host's change gesture of a target around the values a
        user's action on the surface gives it (see HostEditGestures); a value reported outside
        such a gesture comes with a gesture of its own. */
    std::function<void (const juce::String&, bool)> notifyHostGesture;

    /** Set while a host automation value is applied; no edit is reported back meanwhile. */
    bool applyingHostParameterChange = false;
    /** True in a plug-in, whose host keeps the sound with its project and follows the surface
        through its parameters. */
    bool soundLivesInHostProject() const noexcept { return notifyHostParameterChange != nullptr; }
    /** The selection the library's environment file holds as its last one. A plug-in leaves it
        as it found it. */
    struct LibrarySelection
    {
        int bank = 0;
        int program = 0;
    };
    LibrarySelection librarySelection;

    /** Host automation targets (see applyHostParameterChange). */
    std::optional<InterfaceNrpnDescription> describeInterfaceNrpn (int nrpn);
    bool applyValueToInterfaceTarget (const InterfaceNrpnDescription& description, int value);
    bool applyValueToEffectTarget (const EffectCellRef& cell, int value);
    bool applyValueToModTarget (const ModRouteField& field, int value);
    void applyParameterValueAndSend (const juce::String& parameterId, int rawValue);
    /** The same for the control at this place among parameterControls. */
    void applyParameterValueAndSend (int controlIndex, int rawValue);
    /** The route a field names, with that field set from a raw value as the host or a
        controller sends it; none for a route the table does not know. */
    std::optional<ModRouteState> modRouteWithFieldValue (const ModRouteField& field, int raw) const;

    /** The place of the parameter control with this id among parameterControls, or -1. */
    int parameterControlIndex (const juce::String& parameterId) const;
    /** Whether the current algorithm shows a cell with this NRPN at the cell's place. */
    bool isLiveEffectCell (const EffectCellRef& cell);
    /** The surface's value of a host automation target: a described interface NRPN's value, a
        live effect cell's raw value, a route field's raw value as the editor would send it, a
        parameter control's raw value. None where the surface holds no value for it (a cell the
        current algorithm leaves empty, an id nothing answers to). */
    std::optional<int> readTargetValue (const HostTarget& target);
    std::optional<int> readTargetValue (const juce::String& targetId);
    /** Puts a host target's value on the surface as a restored project holds it: as a value
        from the A6 is applied, so nothing is sent, nothing is marked edited and nothing is
        reported to the host. False where the surface holds no value for it. */
    bool restoreTargetValue (const HostTarget& target, int value);

    /** Moves whenever the surface may have changed what a host project keeps of it: a host
        target's value (also one it did not report, such as a dump's routes or the cells of a
        new algorithm), the selection, the page, the tools or the Wedge preset shown. Only the
        places that store these move it: noteProjectStateChange for the selection, the page,
        the tools and the preset, noteStoredValue for a value. Message thread. */
    std::uint64_t projectStateRevision = 0;
    void noteProjectStateChange() noexcept { ++projectStateRevision; }
    /** A value stored at this place: it moves the revision, unless a host change is putting its
        own value there, which the host holds already. */
    void noteStoredValue (const HostTarget& place) noexcept;
    /** The host change being applied, while it is (see applyHostParameterChange). */
    const HostTarget* hostTargetBeingApplied = nullptr;
    /** Host changes applied together: the displays each would refresh are refreshed once, when
        the last of them has been applied. Calls may nest; the outermost end refreshes. */
    void beginHostChanges() noexcept;
    void endHostChanges();
    /** After a host change: the details display shows the selected target's value, whatever
        moved it; the change selects nothing. */
    void refreshDetailsAfterHostChange (const HostTarget& target);

    // Plug-in editor state
    juce::var writePluginSurfaceState();
    /** A selection the document leaves out stays as it is. */
    bool restorePluginSurfaceState (const juce::var& state);
    bool restorePluginSurfaceState (const juce::var& state, const PluginSurfaceSelection& absentSelection);
    /** The editor state of a new instance: its first page, the first slot, fresh tools and no
        Wedge preset; the values stay as they are. */
    void restoreNewInstanceSurfaceState();

    // Construction services of the subsystems, called in this order by the constructor
    void createSettingsFile();
    void loadEffectsUserPresets();
    void loadEnvelopeUserPresets();
    void loadSectionUserPresets();
    void loadStartupLayout();
    void applyLayoutDropdownColours();
    void applyPanelDropdownColours();
    void configureSurfaceWidgets();
    void applyFontSetting();
    void decodeSurfaceImages();
    void applyLogoForLayoutColour();
    void listenForA6SettingsHover();
    void listenForProgramSettingsHover();
    void listenForMidiSettingsHover();
    void applySelectorButtonLookAndFeel();
    void releaseSelectorButtonLookAndFeel();
    void releaseValueBoxLook (juce::Component& root);
    void wireLayoutEditor();
    void buildLfoPage();
    void buildVoiceMixPage();
    void buildPerformancePage();
    void buildSectionPresetButtons();
    void createParameterControls();
    void seedFactoryUserPresets();
    void selectDefaultDetailsForPage (int pageGroup);
    void loadStartupEnvironment();
    void refreshSendButtons();
    void hideSettingsPages();
    void validateSidebarPages();
    void refreshTopMenuButtonColours();
    void updateProgramSelectionButton();
    /** Shows the selected slot: its name, number and displays, and unless told otherwise its
        tools and sound (a plug-in's new surface keeps its fresh ones). */
    void refreshProgramDisplay (bool logSelection, bool showSlotSound = true);
    void refreshBankKindButtons();
    void applyLcdColourSettings();
    void applyValueBoxColourSetting();
    void applyDropdownColourSetting();
    void applyLayoutColourSetting();
    void resetMidiHandOverState();
    void installCustomRangeChangeHandlers();
    void refreshClearCustomRangesButton();
    void refreshOscTuningReadouts();
    void runDeferredSurfaceRefresh();

    // Page area
    juce::Viewport pageViewport;
    juce::Component pageAreaComponent;

    // Surface frame: the fixed arrangement of top bar, sidebar, page body and bottom bar,
    // painted by paint and filled by resized (SurfaceLayout.h holds the geometry)
    SurfaceLayout currentSurfaceLayout() const;
    /** A rounded panel in the fill colour with the bottom-bar texture over it (no texture under
        HECK BLACK or when the texture did not decode). */
    void drawTexturedPanel (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour fill) const;
    /** The texture as each textured panel shows it, resampled once per panel size. */
    mutable CoveringImageCache textureCoveringCache;
    /** What paint draws: the frame, the panels and their texture; kept as pixels while the
        geometry and the look stay the same. */
    void paintSurfaceBackground (juce::Graphics& g, const SurfaceLayout& layout) const;
    PaintedImageCache surfaceBackgroundCache;
    /** The look of every child without one of its own; declared before the children, so
        that it outlives them. */
    A6SurfaceLookAndFeel surfaceLook;
    void layoutTopBar (const SurfaceLayout& layout);
    void layoutPageBody (const SurfaceLayout& layout);
    void layoutBottomBar (const SurfaceLayout& layout);
    void placeProgramSelectionPanel (const SurfaceLayout& layout);
    /** Gives every widget of the top bar, the bottom bar, the sidebar tools, the settings pages
        and the Program Selection panel its text, items, look and start state. */
    void configureTopBarWidgets();
    void configureBottomBarWidgets();
    void configureSidebarToolWidgets();
    void configureSettingsPageWidgets();
    void configureProgramSelectionWidgets();

    // Top bar
    juce::ImageComponent logoImage;
    /** A6 SETTINGS, PROGRAM SETTINGS, MIDI SETTINGS, LIBRARIAN, GENERATION. */
    std::array<juce::TextButton, 5> topMenuButtons;
    /** LAYOUT: shown only in diagnostic mode. */
    juce::TextButton layoutModeButton;
    /** The panel the five top menu buttons open. */
    TopBarExpansionPanel settingsPanel;

    // Page selection and page tabs
    /** Switches to a tab (clamped to 0..5) and brings the new page up to date. */
    void selectPage (int tabIndex);
    /** Toggle state and colours of the six tabs. */
    void updatePageTabButtons();
    /** The caption of the selected tab; PERFORMANCE for anything outside 1..5. */
    juce::String currentPageName() const;
    /** Synchronous refreshes of the page shown. */
    void refreshPageDisplays();
    /** Coalesced display refresh requests of the page shown. */
    void requestPageDisplayRefresh();
    /** Shows the controls of the selected page and hands the page rectangle on. */
    void layoutSelectedPage (juce::Rectangle<int> pageArea);
    /** Sizes the page content and lays the selected page out in it. */
    void layoutPageContent();
    /** Lays out again only the page shown, with its layout targets and overrides, where
        nothing else on the surface has changed (the effect of the EFFECTS page does). */
    void layoutShownPageAgain();
    /** Whether the surface is in a window a person sees: always in the standalone program; in
        the plug-in only while its editor window is open. A page that changes while the surface
        is away is laid out when it comes back. */
    void setSurfaceOnScreen (bool onScreen);
    bool surfaceOnScreen = true;
    /** The EFFECTS page shows another effect than it was laid out for. */
    bool effectsPageLayoutDue = false;
    /** Lays the EFFECTS page out for the current effect now when it is shown, else once it is. */
    void layoutEffectsPageWhenShown();
    /** After the layout overrides: the page's preset buttons and content height follow. */
    void applyLayoutOverridesToSurface();
    /** Brings the visible progress overlays in front again, then the overlays the editor owns. */
    void raiseOverlaysAgain();
    /** Layout passes so far, of the whole surface and of the selected page (also within the
        whole surface's): what a change costs, for tests and the MONITOR. */
    struct LayoutPasses
    {
        int surface = 0;
        int page = 0;
    };
    LayoutPasses layoutPasses;
    /** Brings the bottom bar's controls in front of the page. */
    void raiseBottomBarControls();
    /** The highlight rule of the LFO and envelope tabs: the selected tab in the light colour,
        the others in the base colour; an index out of range highlights none. */
    void highlightSectionTabs (const juce::Array<juce::Button*>& tabs, int selectedIndex);

    std::array<juce::TextButton, 6> pageTabButtons;
    /** The envelope the ENVELOPES page shows, 0..2. */
    int selectedEnvelopeIndex = 0;


    // Appearance settings applied to the surface: the LAYOUT COLOR scheme, FONT, LCD, value-box
    // and dropdown colours, applied by walking the widgets and restyling the marked ones
    juce::Colour getLayoutBaseColour() const;
    juce::Colour getLayoutHighlightColour() const;
    juce::Colour getLayoutLightColour() const;
    bool isHeckBlackLayout() const;
    /** White help images and the dark help banner: HECK BLACK, or a BLUE or BLACK LCD. */
    bool prefersDarkArtwork();
    void applyLayoutColourToWidgets();
    void applyLayoutColourToSections();
    void applyLayoutColourToProgramSelectionPanel();
    void applyLayoutColourToSelectorButtons();
    void applyValueBoxFont();
    void restyleLcdWidgets (juce::Component& root);
    void restyleValueBoxes (juce::Component& root);
    void restyleDropdowns (juce::Component& root);
    void recolourLayoutTextLabels (juce::Component& root);
    static bool isLcdOrValueBoxLabel (const juce::Component& component);
    bool isLayoutTextLabel (const juce::Component& component) const;
    /** Takes every surface look away from the widgets before the looks are destroyed. */
    void releaseSurfaceLooks();

    // Bottom bar (Program selector). The bank name display and the bank step buttons are the
    // selection link's (Source/midi).
    A6LcdLabel currentProgramDisplay;
    A6PanelBadgeLabel bankBadge, programGroupBadge, programNumberBadge, numberEntryBadge;
    A6LcdLabel programNumberDisplay;
    juce::TextButton programDownButton { "-" }, programUpButton { "+" };
    /** PROGRAM GROUP button i selects program i * 10; PROGRAM NUMBER button n its units. */
    std::array<juce::TextButton, 13> programGroupButtons;
    std::array<juce::Label, 13> programGroupLabels;
    std::array<juce::TextButton, 10> programNumberButtons;
    std::array<juce::Label, 10> programNumberLabels;
    /** Which kind of bank is selected: Program or Mix. */
    juce::ImageComponent programBankLed, mixBankLed;
    juce::Label programBankLedLabel, mixBankLedLabel;
    /** Kept hidden; still counted among the selector buttons that take the bottom bar's look. */
    juce::Label bottomMixLabel;
    juce::TextButton bottomMixButton;
    juce::TextButton programSelectionButton { "EXPAND" }, mixSettingsButton { "MIX SETTINGS" };
    juce::TextButton croutesButton { "CROUTES" }, sequencerButton { "SEQUENCER" }, trackingButton { "TRACKING" };

    // Sidebar tool widgets, placed by the sidebar panes
    juce::Label digitalFxEffectLabel;
    juce::ComboBox digitalFxEffectList;
    juce::TextButton saveFxLayoutButton { "SAVE FX LAYOUT" };
    A6SettingsLcdTextDisplay digitalFxConfigDisplay;

    A6SettingsLcdTextDisplay midiControlAssignmentDisplay, midiControlMappingDisplay;
    juce::TextButton midiLearnButton { "LEARN" }, midiControlClearButton { "CLEAR" };
    juce::ImageComponent midiLearnLed;
    /** INPUT TYPE, CHANNEL, CONTROLLER, CONTROLLER LSB. */
    std::array<juce::Label, 4> midiControlCaptions;
    juce::ComboBox midiControlInputTypeList, midiControlChannelList, midiControlControllerList, midiControlControllerLsbList;

    /** Four low then four high endpoints of the morph slots. */
    std::array<juce::Label, 8> morphEndpointLabels;
    std::array<A6SettingsLcdTextDisplay, 4> morphSlotDisplays;
    /** FLIP, ASSIGN, SHUFFLE and RANDOM (always hidden, but counted by the layout targets). */
    std::array<juce::TextButton, 4> morphModeButtons;

    /** PROGRAM, MIX, BANK, ENVIRONMENT. */
    std::array<juce::TextButton, 4> notesScopeButtons;
    juce::TextEditor notesEditor;

    /** Macros 1..6 are knobs, 7 and 8 horizontal sliders. */
    std::array<A6CustomRangeSlider, 8> macroSliders;
    std::array<juce::Label, 8> macroLabels;
    juce::TextButton macroAssignModeButton { "ASSIGN MODE" }, macroClearButton { "CLEAR" };
    juce::ImageComponent macroAssignLed;
    A6SettingsLcdTextDisplay macroDisplay;

    juce::TextButton clearLogButton { "CLEAR LOG" }, copyLogButton { "COPY LOG" };
    juce::TextButton midiInMonitorButton { "MIDI IN" }, midiOutMonitorButton { "MIDI OUT" };
    juce::ImageComponent midiInMonitorLed, midiOutMonitorLed;

    //==============================================================================================
    // A6 Program image and SysEx codec (Source/device)
    //==============================================================================================

    // Program SysEx cache: the raw dump of every Program slot received or loaded, guarded by
    // programCacheLock together with receivedProgramDumps
    void clearProgramSysexCache();
    void storeProgramSysex (int bank, int program, const juce::MemoryBlock& dump);
    bool readProgramSysexCache (int bank, int program, juce::MemoryBlock& out);
    bool findReceivedProgramSysex (int bank, int program, juce::MemoryBlock& out);
    /** The received dump of a Program slot, else its file in the bank's latest received folder. */
    bool loadProgramSysexForSlot (int bank, int program, juce::MemoryBlock& out);
    bool decodeProgramSysexFromDocument (const juce::var& document, int programNumber,
                                         juce::MemoryBlock& out, bool report);

    //==============================================================================================
    // Parameter model and parameter controls (Source/parameters)
    //==============================================================================================

    // NRPN sending: every parameter change sent to the A6, and the record of recent sends by
    // which the incoming side recognises the A6's echo of them
    void sendNrpnMessages (int channel, int nrpn, int value);
    void sendControlNrpn (const A6ParameterInfo& info, int rawValue);
    void sendInterfaceNrpn (const juce::String& actionText, int nrpn, int value, bool selectDetails,
                            const juce::String& valueText, const juce::String& hostTargetId);
    void sendPostFilterSources (int rawValue);
    void scheduleOscTuningResend (const A6ParameterInfo& info, int rawValue);
    void resendOscTuningValue (const juce::String& parameterId, int rawValue, int generation);
    void resendSettledDigitalEffectNrpn (int nrpn, int value, int index, int generation);
    void reportParameterToHost (const A6ParameterInfo& info, int rawValue);
    void reportTargetToHost (const juce::String& targetId, int value, int minimum, int maximum);
    /** Reports a value that an edit of a control gives a target. While the user's hand is on a
        control (a press on the surface, a step of the wheel or the keys) it goes inside the
        gesture of that action, which the host hears of as one touch; otherwise, as any report,
        in a gesture of its own. */
    void reportEditToHost (const juce::String& targetId, int value);

    // The gestures of the user's actions, for the plug-in host
    HostEditGestures hostEditGestures;
    /** Hears every press on the surface and its release, whichever widget takes them. */
    struct SurfacePressListener final : juce::MouseListener
    {
        explicit SurfacePressListener (MainComponent& o) : owner (o) {}
        void mouseDown (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override;

        MainComponent& owner;
        bool pressed = false;
    };
    SurfacePressListener surfacePressListener { *this };
    /** Whether a mouse button is held on the surface now: from the press reaching the widget
        under it to the release having reached it and every listener. */
    bool isSurfacePressUnderWay() const;
    /** The gestures a press holds end with its release; those of wheel and key steps once they
        have paused. Also ends what a press left open when its release never reached the
        surface. */
    void endHostGesturesDueNow();
    void endHostGestures (const juce::StringArray& targetIds);
    /** Re-sends the last NRPN received one raw step up (direction >= 0) or down; always true. */
    bool sendDiagnosticNrpnNudge (int direction);
    /** True while an NRPN with this number and value counts as the A6's echo of the last
        interface NRPN sent. Safe on the MIDI input thread. */
    bool isInterfaceNrpnEcho (int nrpn, int value) const;

    std::atomic<int> lastSentNrpn { 0 }, lastSentNrpnValue { 0 };
    std::atomic<int> lastSentEnvelopeNrpn { 0 };
    /** MonotonicClock time up to which the A6 sending lastSentEnvelopeNrpn back is an echo. */
    std::atomic<juce::int64> envelopeEchoDeadline { 0 };
    std::atomic<int> lastSentInterfaceNrpn { 0 }, lastSentInterfaceValue { 0 };
    std::atomic<juce::int64> interfaceEchoDeadline { 0 };
    /** Raised by every oscillator tuning send; a pending second send of an older value stops. */
    std::atomic<int> oscTuningResendGeneration { 0 };
    /** One counter per digital-effect value NRPN 3604..3638, raised by each send of it (all by
        an algorithm send); a pending settled re-send of an older value stops. */
    std::array<std::atomic<int>, 35> digitalEffectSendGenerations {};

    /** Sends the value of every wired control to the A6 (TRANSFER CURRENT MIDI TO A6); false,
        with a log line and nothing sent, when no output is open. */
    bool transferEditorValuesToA6();

    // Modulation routes: every change of a route field is sent at once, whatever "Send
    // immediately" says. The routes' values are kept here, one state per route in route-table
    // order, until the MODS overlay that shows them takes them over.
    void setModRouteEnabled (const juce::String& routeName, bool on);
    void setModRouteField (const juce::String& routeName, const juce::String& fieldName, int category, int index,
                           int destination, double level, double offset);
    std::optional<int> modRouteFieldRaw (const juce::String& routeName, int fieldCode) const;
    juce::String modRouteFieldText (const juce::String& routeName, int fieldCode) const;
    /** Lights or darkens the indicator that shows whether a route is enabled. */
    void updateModRouteIndicator (const juce::String& routeName, bool on);
    /** The MOD SET text of a parameter's or control's routes for the stored route values. */
    juce::String modulationSetText (const std::vector<ModRouteDestinationPair>& pairs) const;

    bool clockModEnabled = false, arpModEnabled = false, portamentoModEnabled = false;

    // Parameter controls: creation, wiring, lookup and clipboard
    /** Deletes the controls and headers; the destructor calls it while the looks they use
        still exist. */
    void deleteParameterControls();
    /** The control of a parameter id (exact, case-sensitive), or null. */
    ParameterControl* findParameterControl (const juce::String& parameterId) const;
    ParameterControl* findParameterControlForCString (const char* parameterId) const;
    /** Sets a control's raw value as if the user had moved it (clamped, shown, sent when "Send
        immediately" is on, reported to the host); a value the control already holds does nothing,
        as does an id that names no control. */
    void setParameterRaw (const juce::String& parameterId, int raw);
    /** The same with a display value: a CONTINUOUS control clamps it to its present range (its
        custom range when one is set) and converts it; other kinds take it as a slider value. */
    void setParameterDisplayValue (const juce::String& parameterId, double displayValue);
    /** The control of a parameter table row (the controls are built in table order), or null. */
    ParameterControl* controlOfRow (int row) const;
    /** Gives an edited value to the other controls with the same NRPN, silently. */
    void syncControlsSharingNrpn (const A6ParameterInfo& info, int rawValue);

    // The callbacks of every control: the road of an edit made on the surface.
    void onControlValueChanged (const A6ParameterInfo& info, int rawValue);
    void onControlSendRequested (const A6ParameterInfo& info, int rawValue);
    void onControlShowDetails (const A6ParameterInfo& info, int rawValue);
    void onControlModButton (const A6ParameterInfo& info);
    /** Where the edit in progress comes from: 3 MORPH, 2 MACRO or 0 EDITOR. */
    int currentParameterChangeSource() const noexcept;
    void refreshDisplayModelsAfterEdit (bool includeEnvelopeModels);
    /** The refreshes a batch of host changes owes (see beginHostChanges). */
    struct HostChangeRefreshes
    {
        int depth = 0;
        bool displayModels = false;
        bool envelopeModels = false;
        bool selectedDetails = false;
    };
    HostChangeRefreshes hostChangeRefreshes;
    void onSendImmediatelyToggled();

    void copyControlValue (const ParameterControl& control);
    void copyParameterValue();
    void pasteParameterValue();

    /** The controls in table order (233 once built) and the section headers over them. */
    std::vector<std::unique_ptr<ParameterControl>> parameterControls;
    std::vector<std::unique_ptr<SectionHeader>> sectionHeaders;
    CopiedParameterValue copiedParameterValue;

    /** Set by every user edit (markProgramEdited). */
    bool programEdited = false;
    /** A user edit: the Program is marked edited, and the values on screen are the tool slot's
        own from now on, also where they were only borrowed. */
    void markProgramEdited();
    /** Set while the morph knob, a macro or the envelope panel writes into the controls. */
    bool morphInProgress = false, macroInProgress = false, envelopePanelEditInProgress = false;
    /** Set while a press on a control's own MOD button shows its details: that press toggles
        the MODS overlay itself, so the details must not close it first. */
    bool modButtonPressInProgress = false;

    /** MIDI SETTINGS' "Send immediately": on at every start; while off, edits on the surface
        are not sent (SEND buttons, interface widgets and routes still send). */
    juce::ToggleButton sendImmediately { "Send immediately" };
    /** The bottom bar's CLEAR KNOBS button: enabled exactly while some knob has a custom range. */
    juce::TextButton clearKnobsButton { "CLEAR KNOBS" };
    /** The MORPH tool's knob; its own custom range does not count for CLEAR KNOBS. */
    A6CustomRangeSlider morphKnob;

    // Services of other subsystems that the controls call.
    void refreshOsc2ToOsc1FmPanel();
    void refreshArpeggiatorRows();
    void refreshEnvelopeModels();
    void refreshLfoModels();
    void refreshPerformancePage();
    void toggleModOverlay (const juce::String& destination, int section);

    // Parameter details and help
    // The PARAMETER DETAILS page shows the parameter or target last touched, and that selection
    // also chooses the PARAMETER HELP topic and the MIDI CONTROL target. The texts come from
    // the pure functions of parameters/ParameterDetailsTexts.h and parameters/ParameterHelpTexts.h;
    // these members keep the selection and put the texts on the widgets. Message thread only.
    /** Sets up the details and help widgets (hidden; the sidebar layout places them). */
    void configureParameterDetailsWidgets();
    /** The mode, change source and modulation lines every details text shares. */
    ParameterDetailsContext detailsContextForRoutes (const std::vector<ModRouteDestinationPair>& routes) const;
    juce::String buildParameterInfoText (const A6ParameterInfo& info, int rawValue);
    juce::String buildInterfaceInfoText (const juce::String& name, int nrpn, int value, int minimum, int maximum,
                                         const juce::String& valueText);
    /** Selects a parameter (changeSource is a ParameterChangeSource) and shows its details. */
    void refreshParameterDetailsPanel (const A6ParameterInfo& info, int rawValue, int changeSource, bool allowToolAssignment);
    /** Selects an interface value, route field or other non-parameter target and shows it. */
    void selectInterfaceTarget (const juce::String& name, int nrpn, int value, int minimum, int maximum,
                                const juce::String& valueText, const juce::String& targetId, bool assignToMacro);
    /** Shows the selected target when it is not a parameter; false when there is none to show. */
    bool showDetailsForSelectedTarget();
    /** Re-shows the details when this target is the selected one. */
    void refreshDetailsForTarget (const juce::String& targetId);
    /** Re-shows the details of the selected parameter at its current value, or of the
        selected target. */
    void refreshSelectedParameterDetails();
    /** The value text every caller shows for a parameter's raw value, upper case. */
    juce::String parameterValueText (const A6ParameterInfo& info, int rawValue);
    /** The raw value the editor holds for a parameter; none when it has no control. */
    std::optional<int> currentParameterRawValue (const juce::String& parameterId);

    juce::String selectedParameterId;   ///< empty while a non-parameter target is shown
    juce::String helpKey;               ///< the PARAMETER HELP topic
    juce::String selectedTargetId;      ///< the MIDI CONTROL, morph and macro target
    int parameterChangeSource = changeSourceEditor;
    /** The short name of the parameter last shown; read by the DIGITAL FX CONFIG text. */
    juce::String detailsParameterName { "Tempo" };
    /** While set, details refreshes do nothing. */
    bool suspendDetails = false;
    A6SettingsLcdTextDisplay parameterDetailsDisplay;

    /** A help topic: the help key and the parameter id it was chosen for (may be empty). */
    struct HelpTopic
    {
        juce::String key, parameterId;
    };

    HelpTopic currentHelpTopic() const;
    void refreshParameterHelpPanel();
    void expandParameterHelp();
    void collapseExpandedHelp();
    void updateHelpIllustration (const juce::String& key);
    void rememberShownHelp (const juce::String& key, const juce::String& parameterId, const juce::String& title,
                            const juce::String& helpText, const juce::String& detailsText, bool hasDetails);
    void repaintHelpPane();
    /** The text of the DIGITAL FX CONFIG page. */
    juce::String refreshDigitalEffectHelpPanel();
    /** Puts a help topic's texts on the help widgets and enables EXPAND for its details. */
    void showParameterHelpContent (const ParameterHelpContent& content);

    A6SettingsLcdTextDisplay helpTextDisplay;
    ParameterHelpExpandedHeaderBanner helpHeaderBanner;
    A6SettingsLcdTextDisplay helpDetailsDisplay;   ///< the expanded view's DETAILS text
    juce::TextButton helpExpandButton { "EXPAND" };
    juce::TextButton helpCloseButton { "CLOSE" };
    juce::ImageComponent helpIllustration;
    bool helpExpanded = false;
    juce::String expandedHelpKey, expandedHelpParameterId;
    juce::String lastHelpKey, lastHelpParameterId, lastHelpTitle, lastHelpText, lastHelpDetailsText;
    bool lastHelpHasDetails = false;
    /** Where help entries come from (the digital-effects help table); tests replace it. */
    std::function<const ParameterHelpEntry* (const juce::String&)> parameterHelpLookup = findParameterHelp;

    // Services of other subsystems that the details and help call.
    void syncMacroKnobsWithParameter (const A6ParameterInfo& info, int rawValue);
    bool assignParameterToSelectedMacro (const A6ParameterInfo& info, int rawValue);
    bool assignTargetToSelectedMacro (const juce::String& targetId, int value, int minimum, int maximum);
    void refreshMidiControlPage();
    void hideModOverlay();
    juce::String digitalEffectDetailsText (const EffectCellRef& cell, const juce::String& columnTitle);
    juce::String digitalEffectColumnTitle (int column);
    /** The current digital-effects algorithm 0..28 (owned by the digital-effects page). */
    int digitalEffectAlgorithm = 0;

    //==============================================================================================
    // MIDI link and A6 synchronisation (Source/midi)
    //==============================================================================================

    // MIDI link and A6 synchronisation
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;
    void timerCallback() override;
    void refreshMidiDevices();
    void closeMidiPorts();

    /** The current MIDI device lists (refreshMidiDevices keeps them). */
    juce::Array<juce::MidiDeviceInfo> availableMidiInputs, availableMidiOutputs;

    /** The open ports; empty when closed. */
    std::unique_ptr<A6MidiInputPort> a6MidiInput, controllerMidiInput;
    /** The controller port's identity as the input callback sees it (its source argument);
        null while no controller input is open. Read on the MIDI threads. */
    std::atomic<juce::MidiInput*> controllerInputSource { nullptr };
    std::unique_ptr<A6MidiOutputPort> a6MidiOutput;
    /** What waits for the A6 output's cable; pumpHardwareMidiOutput sends it on. */
    PacedMidiOutput hardwareMidiOutput;
    void pumpHardwareMidiOutput();

    /** Per-channel Bank Select state, -1 = none. */
    struct BankSelectState
    {
        std::atomic<int> msb { -1 };
        std::atomic<int> lsb { -1 };
        std::atomic<bool> received { false };
    };

    /** One pending value per parameter-table row, written by the MIDI thread, -1 = empty. */
    struct PendingControlValues
    {
        std::array<std::atomic<int>, a6ParameterCount> values;
        std::array<std::atomic<bool>, a6ParameterCount> highlight;
    };

    /** Per-channel state of the controller input's decoder; -1 = empty. */
    struct ControllerDecodeState
    {
        std::array<int, 4> nrpn { -1, -1, -1, -1 };  ///< parameter MSB, LSB, value MSB, LSB
        std::array<int, 4> rpn { -1, -1, -1, -1 };
        int lastParameterKind = 0;                  ///< 0 none, 1 NRPN, 2 RPN
        std::array<int, 32> fourteenBitMsb;
    };

    /** The bank being received, guarded by programCacheLock. */
    struct ReceivedProgramDumps
    {
        int bank = -1;
        std::array<juce::MemoryBlock, librarySlotsPerBank> dumps;
        std::array<bool, librarySlotsPerBank> received {};
        std::array<juce::String, librarySlotsPerBank> names;
        /** Counts every arming and clearing, so that a question about one receive is not
            answered with another's data. */
        int receiveNumber = 0;
    };

    PendingControlValues pendingControlValues;
    std::array<BankSelectState, 16> bankSelectState;
    /** The controller input's per-channel decoding state. */
    ControllerDecoder controllerDecoder;
    ReceivedProgramDumps receivedProgramDumps;

    // The editor's connection to the A6: the one road of outgoing MIDI, the ports and the
    // ports remembered in the settings file.
    /** Sends one message to the open A6 output, else to the host; nothing without either. */
    void sendMidiToA6 (const juce::MidiMessage& message);
    /** True when the A6 output is open or a host MIDI route exists. */
    bool hasMidiOutput() const;
    /** The channel of messages to the A6, 1..16. */
    int nrpnSendChannel() const;
    void autoConnectSavedMidiPorts();
    bool openA6MidiInput();
    bool openA6MidiOutput();
    bool openControllerInput();
    void confirmChangedMidiConnection();
    void handleInitialSyncChoice (int result);
    bool hasSavedMidiPort (juce::StringRef identifierKey, juce::StringRef nameKey) const;
    int findSavedMidiPortIndex (const juce::Array<juce::MidiDeviceInfo>& devices,
                                juce::StringRef identifierKey, juce::StringRef nameKey) const;
    bool matchesSavedMidiPort (const juce::MidiDeviceInfo& device, juce::StringRef identifierKey, juce::StringRef nameKey) const;
    juce::String savedMidiPortLabel (juce::StringRef identifierKey, juce::StringRef nameKey) const;
    void rememberOpenedA6Ports();
    void saveControllerInputSettings();

    /** Device selectors of the MIDI settings page; item id = 1-based position in the device list. */
    juce::ComboBox a6InputDeviceList, a6OutputDeviceList, controllerInputDeviceList;

    /** The A6 ports as opened (name and identifier). */
    juce::MidiDeviceInfo currentA6Input, currentA6Output;
    bool a6InputOpen = false, a6OutputOpen = false;

    /** One-shot guards: the reconnection at start, the controller's, and the Initial A6 Sync
        prompt for the current pair of ports. */
    bool midiAutoConnectDone = false, controllerAutoConnectDone = false;
    bool initialSyncOffered = false;

    /** Whether the A6's Program mode and bank state are established; cleared whenever the
        ports change. */
    std::atomic<bool> a6ModeKnown { false };

    /** MONITOR's MIDI OUT switch: outgoing messages are traced while it is on. */
    std::atomic<bool> midiOutputMonitorFlag { false };

    /** The last NRPN received from the A6 (written by the MIDI input thread); its channel is
        the send channel when none is configured. */
    struct LastReceivedNrpn
    {
        std::atomic<int> number { -1 };
        std::atomic<int> value { -1 };
        std::atomic<int> channel { 1 };
        std::atomic<bool> matched { false };
    };

    LastReceivedNrpn lastReceivedNrpn;

    // Services of other subsystems that the MIDI link calls.
    void refreshProgramNameAndHints();
    void applyStoredEditorParameterValues();
    void resetA6NrpnAssembly();
    void syncMacroKnobsWithInterfaceNrpn (int nrpn, int value);
    void refreshLastNrpnLabel();

    // Incoming MIDI dispatch and the timer pump
    // What arrives from the A6 is taken apart on the thread that delivers it and reaches the
    // surface only through the pending slots, the NRPN queue and the other hand-overs, which
    // the 30 Hz timer drains on the message thread. Nothing received is sent back.

    /** One step of the A6 input's NRPN assembly; a value when the message completed one.
        Any delivering thread. */
    std::optional<AssembledNrpn> assembleNrpn (const juce::MidiMessage& message);
    /** The decoded-NRPN monitor line of an assembled NRPN (constant-table names only, so it
        can be built on the MIDI thread). */
    juce::String describeDecodedNrpn (const AssembledNrpn& nrpn) const;
    void dispatchIncomingSysEx (const juce::MidiMessage& message);
    void handleIncomingBankSelect (int channel, int controller, int value);
    void handleAssembledNrpn (const AssembledNrpn& nrpn, bool tracing);

    /** Puts a value received for the parameter with this id into its pending slot, scaled to
        the parameter, and sets its highlight byte when asked. Any thread. */
    void queuePendingControlValue (juce::StringRef parameterId, int value, bool highlight);
    /** Stores an already scaled value in the pending slot of a parameter-table row. */
    void storePendingControlValue (int row, int value, bool highlight) noexcept;
    /** NRPN 1932: the value goes to OSC 2 TO OSC 1 Soft Amount and to the FM destinations the
        assign switch selects. Any thread; true. */
    bool queueOsc2ToOsc1AmountFromMidi (int value, bool highlight);
    /** The raw value of "osc2toosc1.assign" as the MIDI thread may read it. */
    int osc2ToOsc1AssignRaw() const noexcept;
    /** True when an NRPN for an envelope parameter is the A6 echoing the editor's last
        envelope send within its window. MIDI thread; takes no lock. */
    bool isEnvelopeNrpnEcho (const A6ParameterInfo& info, int nrpn) const;
    /** True while incoming values are held: hold ticks left, an edit-buffer request pending, or
        before the hold deadline. */
    bool isIncomingNrpnHoldActive() const;
    /** Holds incoming NRPNs for incomingHoldMilliseconds from now (a later deadline stays) and
        empties the NRPN queue. */
    void holdIncomingNrpns();

    /** The last NRPN received, read or written as one unit (the label and the send channel
        never mix two NRPNs). */
    struct LastReceivedNrpnValues
    {
        int number = -1;
        int value = -1;
        int channel = 1;
        bool matched = false;
    };

    void storeLastReceivedNrpn (int number, int value, int channel, bool matched);
    LastReceivedNrpnValues readLastReceivedNrpn() const;

    /** The A6's Global settings as the Global dump reports them; read on the MIDI thread. */
    struct A6GlobalState
    {
        std::atomic<int> mixChannel { 1 };
        std::atomic<int> programChannel { 1 };
        std::atomic<int> bankSelectType { 0 };   ///< 0 CC 0 = 0 then CC 32 = bank, 1 CC 0 only, 2 CC 32 only
    };

    A6GlobalState a6GlobalState;

    NrpnAssembler a6NrpnAssembler;       // guarded by nrpnAssemblyLock
    juce::SpinLock nrpnAssemblyLock;     // host MIDI and a hardware input may both deliver
    IncomingNrpnQueue incomingNrpnQueue; // guarded by incomingNrpnLock
    mutable juce::SpinLock lastReceivedNrpnLock;

    /** MONITOR's MIDI IN switch: incoming messages are traced while it is on. */
    std::atomic<bool> midiInputMonitorFlag { false };
    /** Timer ticks during which incoming values are held (only envelope loop and shape values
        are applied meanwhile). */
    std::atomic<int> incomingHoldTicks { 0 };
    /** MonotonicClock time before which incoming NRPNs without a control are held; it only
        ever moves forward. */
    std::atomic<juce::int64> incomingHoldUntilMs { 0 };
    /** Set while a Program edit-buffer request is unanswered. */
    std::atomic<bool> editBufferRequestPending { false };
    /** The assign switch value that NRPN 1932 fans out by; kept by the message thread. */
    std::atomic<int> osc2ToOsc1AssignShared { 0 };

    static constexpr int incomingHoldMilliseconds = 4000;
    static constexpr int highlightTicksOnReceive = 8;

    // The timer's side: one tick of timerCallback applies what arrived.
    /** Exchanges every pending slot with empty and applies what it held; true when at least
        one value was applied. */
    bool applyPendingControlValues (bool followIncoming, int holdTicksBeforeTick, bool highlightEnabled);
    /** Sets one parameter to a value received from the A6, silently (nothing is sent). */
    void applyIncomingControlValue (int row, int rawValue);
    void refreshDisplaysAfterIncomingValues();
    /** Takes the NRPN queue under its lock and applies the entries in arrival order. */
    void drainIncomingNrpnQueue();
    void discardIncomingNrpnQueue();
    void logPendingWindowSize();
    /** Called on resize while MONITOR is shown: the size is logged once it has settled. */
    void noteWindowSizeForLog (int width, int height);

    /** While off, received values are dropped and the NRPN queue is emptied every tick. */
    juce::ToggleButton followIncomingToggle { "Follow incoming" };
    /** Ticks each parameter's name label still shows the highlight colour. */
    std::array<int, a6ParameterCount> controlHighlightTicks {};
    /** Rows whose name label the highlight coloured on the last tick (only those need a look). */
    std::array<bool, a6ParameterCount> controlHighlightShown {};
    /** The last value the timer applied to each row, -1 for none, and how many it applied. */
    std::array<int, a6ParameterCount> lastAppliedControlValues = makeFilledRowArray (-1);
    std::array<int, a6ParameterCount> appliedControlValueCounts {};

    bool windowSizeLogPending = false;
    int pendingWindowWidth = 0, pendingWindowHeight = 0;
    juce::int64 windowSizeLogDue = 0;
    int lastLoggedWindowWidth = -1, lastLoggedWindowHeight = -1;
    static constexpr int windowSizeLogDelayMilliseconds = 500;

    // The diagnostic "Last NRPN" label of the top bar.
    void configureIncomingMidiWidgets();
    void updateLastNrpnLabel();
    /** The display name of an NRPN: envelope page, parameter, route field, interface value or
        digital-effect cell; empty when none knows it. Message thread. */
    juce::String nameForNrpn (int nrpn, int value);
    juce::String effectCellNameForNrpn (int nrpn);
    juce::Label lastNrpnLabel;

    static std::array<int, a6ParameterCount> makeFilledRowArray (int value)
    {
        std::array<int, a6ParameterCount> rows {};
        rows.fill (value);
        return rows;
    }

    // Hand-overs, run on the delivering thread. The SysEx handlers are in
    // Source/midi/MainComponentSysExResponses.cpp and MainComponentProgramEditBuffer.cpp, the
    // Program Change and Bank Select handlers in MainComponentSelectionLink.cpp, the controller
    // input in MainComponentControllerInput.cpp.
    bool handleControllerInput (const juce::MidiMessage& message);
    bool handleGlobalDump (const juce::MidiMessage& message);
    bool handleStoredProgramDump (const juce::MidiMessage& message);
    bool handleMixEditBuffer (const juce::MidiMessage& message);
    bool handleProgramEditBuffer (const juce::MidiMessage& message);
    juce::String describeUnclassifiedSysEx (const juce::MidiMessage& message, bool duringSync);
    void handleProgramChange (const juce::MidiMessage& message);
    void handleBankSelect (int channel, int value);
    bool syncWaitsForEditBuffer() const;
    /** The queued-NRPN handler chain; message thread. */
    void applyIncomingInterfaceNrpn (int nrpn, int value, bool startReadback);
    /** The same chain without clearing the Wedge assignment: for values that come with a
        whole Program, whose own assignment they belong to. */
    void routeInterfaceNrpn (int nrpn, int value, bool startReadback);

    // Locks shared with the MIDI thread
    juce::CriticalSection captureRequestLock;
    juce::CriticalSection diagnosticLineLock;
    juce::CriticalSection controllerHistoryLock;
    juce::CriticalSection incomingNrpnLock;
    juce::CriticalSection programCacheLock;

    // SysEx responses and the Program edit buffer
    // The A6's dumps are checked and taken apart on the thread that delivers them; what the
    // surface shows reaches the message thread as posted messages (which do nothing once the
    // editor is gone), through the sync state and through the queued selection.

    /** Shared by the sync operations, the SysEx handlers and the timer. */
    SyncState syncState;

    /** A selection the A6 reported, for the timer: a mailbox of one entry that a newer write
        replaces, held in one atomic word. */
    QueuedHardwareSelection queuedHardwareSelection;

    /** Prepares a bank receive: empties the received bank under the receive lock, then sets
        the bank, the count and the job and arms the receive last. Sends nothing. */
    void armBankReceive (int bank, int job);
    /** Disarms any bank receive and empties the received bank under the receive lock. */
    void clearReceivedProgramDumps();

    /** Asks the A6 for its Program edit buffer. readbackId < 0 is a plain refresh, which also
        holds incoming NRPN values until the dump has been applied. */
    void requestProgramEditBuffer (const juce::String& reason, int readbackId);
    /** Timer step: gives up a request the A6 has not answered in time, ending its hold. */
    void expireEditBufferRequest();
    /** Takes everything the dump that has just arrived was asked for. Any thread. */
    EditBufferPurposes takeEditBufferPurposes (bool requestPending);
    SysExExportRequest takeCaptureRequest();

    void applyProgramEditBuffer (const ProgramEditBufferMessage& message);
    void reportProgramEditBufferFailure (const ProgramEditBufferFailureMessage& message);

    /** The readback that asked for the pending request, -1 for none. */
    std::atomic<int> editBufferReadbackId { -1 };
    /** MonotonicClock time after which a pending request counts as unanswered. */
    std::atomic<juce::int64> editBufferRequestDeadline { 0 };
    /** Capture purposes of the pending request; each requester sets its own. */
    std::atomic<bool> bassReferenceCaptureRequested { false };
    std::atomic<bool> fxMapCaptureRequested { false }, filterMapCaptureRequested { false };
    std::atomic<bool> sysExExportPending { false };
    SysExExportRequest pendingSysExExport;       // guarded by captureRequestLock
    /** The number of the digital-effects readback in progress. */
    std::atomic<int> effectReadbackGeneration { 0 };

    static constexpr int editBufferRequestTimeoutMilliseconds = 8000;
    static constexpr int refreshHoldTicks = 120;

    /** The pending read of the A6's current Mix. */
    struct MixReadRequest
    {
        std::atomic<bool> pending { false };
        std::atomic<int> requestNumber { 0 };
        std::atomic<int> mixBank { -1 };
        std::atomic<int> mixNumber { -1 };
        std::atomic<int> scheduleCounter { 0 };
    };

    MixReadRequest mixReadRequest;

    /** A Save Mix waiting for the current Mix read, with the Mix slot it saves. */
    struct PendingSaveMix
    {
        bool waiting = false;
        int bank = -1;
        int number = -1;
    };

    PendingSaveMix pendingSaveMix;

    void applyCurrentMix (const juce::String& name, const MixImage& image, int bank, int number);
    void reportMixReadFailure();
    /** Keeps a valid image of a Mix slot (bank 3 or 4, number 0..127) as the current Mix and
        shows its 16 channels; false, keeping nothing, for anything else. */
    bool decodeMixChannels (const MixImage& image, int bank, int number, const juce::String& title);
    void continueSaveMix (bool readSucceeded);

    /** Taken on the message thread; posted messages copy it, the MIDI thread never creates one. */
    const juce::Component::SafePointer<MainComponent> postedMessageTarget { this };

    // Services of other subsystems that the SysEx responses call.
    bool updateProgramNameFromDump (const juce::MemoryBlock& dump);
    void writeSysExExportFile (const juce::String& path, const juce::MemoryBlock& bytes, const juce::String& kindLabel);
    void setGenerationStatus (const juce::String& text, double progress, bool busy, bool error);
    void refreshGenerationPageButtons();

    // Sync driver, Program Sync, bank receive jobs, Bank Sync and System Sync
    // One modal progress overlay shows every long read from the A6. The timer steps the phase
    // machine of syncState; time-outs end a phase or a stalled bank receive with a failure
    // text instead of "Sync complete.". Only one sync or bank job runs at a time: a second
    // start is refused with a message.

    /** PROGRAM-mode select, Global request and edit-buffer request; shows the overlay. */
    void startProgramSync();
    /** One step of the driver; the timer calls it on every tick. */
    void advanceSync();
    /** The overlay's CANCEL (or Escape): ends every job at once; late answers find nothing. */
    void cancelSync();
    /** Hides the overlay and its CANCEL button. */
    void hideSyncOverlay();

    /** Requests all 128 stored Programs of a bank (0..15) for a job; silent without an output. */
    void startBankReceive (int bank, int job);
    /** True when a bank job may start for the selected bank; reports why not otherwise. */
    bool checkBankSyncPreconditions (const juce::String& label);
    /** BANK SYNC: check, confirm, start. */
    void startBankSync();
    /** SYSTEM SYNC: check, confirm. */
    void confirmSystemSync();
    /** System Sync after confirmation: the environment backup, then USER. */
    void startSystemSync();
    /** Timer step: stores a finished System Sync bank and asks for the next one. */
    void advanceSystemSync();

    /** True while a sync, a bank receive or a Bank transfer to the A6 runs; false once it has
        ended, also while its overlay still shows how it ended. */
    bool isSyncOrBankJobRunning() const;
    /** When a sync or bank job runs: logs and shows why the new one (named by title) cannot
        start, and answers true. */
    bool refuseSyncWhileBusy (const juce::String& title);

    /** Shows the overlay over the whole surface with a fraction and a message. */
    void showSyncOverlay (double fraction, const juce::String& message, bool cancelEnabled);
    /** Ends the sync as failed: the job stops, late answers are ignored, the overlay shows the
        text with the progress reached and hides after a while. */
    void endSyncWithFailure (const juce::String& logLine, const juce::String& overlayText);
    /** Timer step in phase 4: ends a Bank Sync or System Sync whose dumps stopped coming. */
    bool checkBankReceiveStall();
    /** Clears every flag of a running job and the received bank, and sets the sync idle (cancel). */
    void resetSyncJobs();
    /** Stops the running job taking anything more from the A6: its waiting and result flags,
        the bank receive, the System Sync pause and the received bank. Under the receive lock,
        so a bank the MIDI thread completes meanwhile leaves no result behind. */
    void stopTakingSyncAnswers();

    /** Timer step: sends the next System Sync bank request once its pause is over. */
    void requestDueSystemSyncBank();

    /** The sync's progress overlay, added to the surface when first shown. */
    SyncProgressOverlay syncOverlay;
    /** syncClock time at which the overlay hides, once hideScheduled is set. */
    juce::int64 syncOverlayHideDue = 0;
    /** The System Sync bank to request when its pause is over, -1 for none. */
    int systemSyncNextBank = -1;
    juce::int64 systemSyncNextBankDue = 0;
    /** The clock of the phases, the pause between banks, the stall and the hide, in
        milliseconds; tests replace it. */
    std::function<juce::int64()> syncClock = [] { return MonotonicClock::nowMilliseconds(); };
    /** Set when the running sync failed; shown instead of "Sync complete.". */
    juce::String syncFailureText;
    BankReceiveStallWatch bankReceiveStallWatch;

    // Services of other subsystems that the sync calls.
    void applyBankSyncResult (bool saveBackup);
    void checkEnvironmentAgainstBank();
    bool isTagHashExportRunning() const;
    int tagHashExportBankCount() const;
    int tagHashExportBankPosition() const;
    void finishTagHashExport (bool cancelled);
    // Program selection link and transfers of loaded Programs and Banks
    // The editor's slot and the A6's program selection follow each other: a slot selected here
    // is selected on the A6, whose answering Program Change is expected and ignored; a selection
    // made on the A6 is interpreted where MIDI arrives and reaches the timer through
    // queuedHardwareSelection. Loaded Programs and Banks go to the A6 as chains of delayed
    // steps, each of which re-checks the output before it sends.

    /** Selects the current slot on the A6 (mode select, Bank Select, Program Change) and
        expects its echo; the echo is expected even without an output. */
    void sendBankProgramSelect (const juce::String& reason);
    /** F0 00 00 0E 1D 0D mm F7, mm 01 for MIX mode and 00 for PROGRAM mode. */
    void sendModeSelect (bool mixMode);
    /** The Bank Select for a bank byte as the A6's bank-select type asks. */
    void sendBankSelect (int channel, int bankByte);
    /** Expects (bank, program) back from the A6 for the next 8000 ms. */
    void expectSelectionEcho (int bank, int program);
    /** A document the user loads moved the editor to its slot: a selection still expected back
        from the A6 no longer holds the selector. */
    void forgetExpectedSelectionEcho();
    /** True while the editor's own selection is expected back. Any thread. */
    bool isSelectionEchoWindowActive() const;
    /** Stores the program (clamped to 0..127) as the selector's tens and units. */
    void setSelectedProgramNumber (int program);
    /** During the echo window, puts the selector back on the slot the editor selected; true
        when it moved it. */
    bool restoreExpectedSelection (const juce::String& reason);
    /** True when (bank, program) differs from the editor's own selection during its echo
        window. Any thread. */
    bool shouldIgnoreIncomingSelection (int bank, int program, const juce::String& source);
    /** True for the A6's echoes of an activation refresh. MIDI thread. */
    bool isActivationRefreshEcho (int bank, int program);
    /** Timer step: moves the editor to a selection the A6 reported. */
    void applyQueuedHardwareSelection();
    /** Moves the editor to a slot reported by the A6. */
    void applyHardwareSelection (int bank, int program, bool refreshEditor);
    void enableBankStepButtons();
    /** While MIDI is monitored, re-reads the A6's edit buffer 450 ms after a Program selection
        that is still current then. */
    void scheduleMonitoredEditBufferRefresh (int bank, int program, const juce::String& reason);
    /** "USER 005": the bank's fixed name and the program in three digits. */
    juce::String describeSlot (int bank, int program) const;
    /** Timer step: ends a selection echo whose window has passed. */
    void expireSelectionEcho();
    /** Makes the selected bank readable on the MIDI thread (each tick and at every change
        made here). */
    void publishSelectedBank();
    /** Wires the bottom-bar selector widgets and the bank-transfer overlay (construction). */
    void configureSelectionLinkWidgets();
    /** A selection-link line, queued for the timer to write (MONITOR shown only). Any thread. */
    void logSelectionLine (const juce::String& text);
    /** A line written only while MONITOR shows with its MIDI input monitor on. */
    void logWithInputMonitor (const juce::String& text);

    SelectionEcho selectionEcho;
    ActivationRefreshEcho activationRefreshEcho;
    /** The selected bank as the MIDI thread reads it. */
    std::atomic<int> selectedBankShared { 0 };

    /** The bottom-bar Program selector's bank name label and its two bank step buttons. */
    A6LcdLabel programSelectorBankLabel;
    juce::TextButton bankStepDownButton { "<" }, bankStepUpButton { ">" };

    /** The raw Program dump of the last loaded Program document (at least 2 bytes to count);
        after a send, the stored dump that was sent. */
    juce::MemoryBlock loadedProgramDump;
    /** Raised by each start and cancel of a Bank transfer; a step of an older one stops. */
    std::atomic<int> bankTransferGeneration { 0 };
    SyncProgressOverlay bankTransferOverlay;
    /** Progress of a Wedge preset transfer and of a digital-effects read-back; neither can be
        cancelled. */
    SyncProgressOverlay wedgeTransferOverlay, effectReadbackOverlay;

    using TransferDumps = std::shared_ptr<const std::vector<juce::MemoryBlock>>;

    /** Sends loadedProgramDump to the selected USER slot and has the A6 reload it. */
    void sendLoadedProgramDump();
    /** Makes the A6 reload a slot: after 1800 ms it briefly selects the neighbouring program,
        260 ms later the slot again. */
    void scheduleActivationRefresh (int channel, int bank, int program, bool checkSelection, const juce::String& label);
    /** The 128 cached dumps of a Program bank rebuilt for the target bank byte, or empty with
        the reason in error. */
    std::vector<juce::MemoryBlock> validateLoadedBankForTransfer (int sourceBank, int targetBankByte, juce::String& error);
    void transferLoadedBank (int sourceBank, int targetBankByte, const juce::String& targetLabel);
    void sendNextTransferStep (TransferDumps dumps, int index, int id, int targetBankByte, int program, int channel,
                               const juce::String& label);
    void showBankTransferProgress (int id, int sent, int total, const juce::String& label);
    void finishBankTransfer (int id, bool success, const juce::String& text);
    /** The overlay's CANCEL (or Escape); only while the overlay shows. */
    void cancelBankTransfer();
    void hideBankTransferOverlayLater (int id, int delayMilliseconds);
    /** Asks before a Bank document is loaded; the parsed document waits with the question. */
    void offerLoadedBank (const juce::File& file, const juce::var& document);
    void offerLoadedBankTransfer (int sourceBank);
    void offerLoadedProgram (const juce::String& kind, const juce::String& message, const juce::String& buttonText);

    /** Runs a step of a paced operation on the message thread, no sooner than the delay.
        Tests replace it to step through time without waiting. */
    std::function<void (int, std::function<void()>)> runAfterDelay = callAfterAtLeast;

    // Services of the librarian that the selection link and the transfers call.
    /** Runs the continuation once unsaved edits of the current slot may be left. */
    void confirmDiscardUnsavedChanges (int bank, int program, std::function<void()> continuation);
    /** Keeps the edits on screen with the slot they were made on (stored there, the
        environment asked to be written) and clears the edited mark: before the editor shows
        another slot, or once the edits are saved. */
    void settleProgramEdits();

    //==============================================================================================
    // Shared widgets, looks and displays (Source/widgets)
    //==============================================================================================

    // Looks
    TooltipsWhileShown tooltips { *this, 700 };

    // LCD widgets
    /** Styles a drop-down list of an editor page: active dropdown colours, LCD pop-up menu. */
    void applyActiveDropdownPalette (juce::ComboBox& comboBox);

    // Looks and images: the surface's twelve looks (made once, alive as long as the editor) and
    // the images decoded by decodeSurfaceImages. Widgets that use a look must drop it in the
    // destructor before these members go.
    A6PanelButtonLookAndFeel largeBlackButtonLook {
        OrvaneBinaryData::LargeBlack_png, static_cast<size_t> (OrvaneBinaryData::LargeBlack_pngSize),
        OrvaneBinaryData::LargeBlackDepressed_png, static_cast<size_t> (OrvaneBinaryData::LargeBlackDepressed_pngSize)
    };
    A6PanelButtonLookAndFeel largeGreyButtonLook {
        OrvaneBinaryData::LargeGrey_png, static_cast<size_t> (OrvaneBinaryData::LargeGrey_pngSize),
        OrvaneBinaryData::LargeGreyDepressed_png, static_cast<size_t> (OrvaneBinaryData::LargeGreyDepressed_pngSize)
    };
    A6PanelButtonLookAndFeel smallDarkGreyButtonLook {
        OrvaneBinaryData::SmallDarkGreyButton_png, static_cast<size_t> (OrvaneBinaryData::SmallDarkGreyButton_pngSize),
        OrvaneBinaryData::SmallDarkGreyButtonDepressed_png, static_cast<size_t> (OrvaneBinaryData::SmallDarkGreyButtonDepressed_pngSize)
    };
    A6PanelButtonLookAndFeel smallBlackButtonLook {
        OrvaneBinaryData::SmallBlackButton_png, static_cast<size_t> (OrvaneBinaryData::SmallBlackButton_pngSize),
        OrvaneBinaryData::SmallBlackButtonDepressed_png, static_cast<size_t> (OrvaneBinaryData::SmallBlackButtonDepressed_pngSize)
    };
    A6PanelButtonLookAndFeel smallLightGreyButtonLook {
        OrvaneBinaryData::SmallLightGreyButton_png, static_cast<size_t> (OrvaneBinaryData::SmallLightGreyButton_pngSize),
        OrvaneBinaryData::SmallLightGreyButtonDepressed_png, static_cast<size_t> (OrvaneBinaryData::SmallLightGreyButtonDepressed_pngSize)
    };
    A6TopBarButtonLookAndFeel topBarButtonLook;
    A6MacroButtonLookAndFeel macroButtonLook;
    A6ValueBoxLabelLookAndFeel valueBoxLook;
    A6ImageKnobLookAndFeel knobLook {
        OrvaneBinaryData::A6KnobWhite_png, static_cast<size_t> (OrvaneBinaryData::A6KnobWhite_pngSize),
        OrvaneBinaryData::A6KnobRed_png, static_cast<size_t> (OrvaneBinaryData::A6KnobRed_pngSize)
    };
    A6ImageSliderLookAndFeel sliderLook { OrvaneBinaryData::A6Slider_png, static_cast<size_t> (OrvaneBinaryData::A6Slider_pngSize) };
    juce::LookAndFeel_V4 layoutDropdownLook;
    juce::LookAndFeel_V4 panelDropdownLook; ///< the settings drop-down look

    juce::Image orvaneLogoImage, orvaneLogoLimitedRedImage, orvaneLogoHeckBlackImage;
    /** Help illustrations of topics 1..6 at index 0..5, dark lines and light lines. */
    std::array<juce::Image, 6> helpIllustrationImages, helpIllustrationWhiteImages;
    juce::Image ledOnImage, ledOffImage, ledRedImage, ledOrangeImage, ledWhiteImage;
    juce::Image bottomBarTexture;

    //==============================================================================================
    // Digital effects (Source/effects)
    //==============================================================================================

    // The current algorithm's grid, its NRPNs, value texts and names: pure reads of the constant
    // effect tables and of digitalEffectAlgorithm, which every query limits to 0..28. Message thread.
    /** The grid layout of the current algorithm. */
    const DigitalEffectGridLayout& currentEffectGridLayout() const;
    /** The label grid cell (column, row) shows, upper case; empty where there is none. */
    juce::String digitalEffectCellLabel (int column, int row) const;
    /** True when a row of the column has a parameter. */
    bool isDigitalEffectColumnUsed (int column) const;
    /** The CONFIG row of the send level, or -1. */
    int digitalEffectSendRow() const;
    /** The CONFIG row of output level n (0-based), or -1. */
    int digitalEffectOutputRow (int n) const;
    /** The NRPN of CONFIG row r: the table's for the current algorithm, else 3604 + r. */
    int digitalEffectConfigNrpn (int row) const;
    /** 3603 + 6 x column + row for columns 1..5, the CONFIG NRPN for column 0. */
    int digitalEffectCellNrpn (int column, int row) const;
    /** The value text of a cell of the current algorithm ("242.42s", "41.3K", "OFF"). */
    juce::String digitalEffectValueText (const juce::String& label, double value, int nrpn) const;
    /** The text of the cell's whole range ("1.33s TO 242.42s"). */
    juce::String digitalEffectParameterRangeText (const juce::String& label, int nrpn) const;
    /** The title of the cell's help entry, else the long name of its label. */
    juce::String digitalEffectParameterTitle (const juce::String& label, const juce::String& columnTitle, int nrpn) const;
    /** The PARAMETER DETAILS text of a cell with its raw value and value text. */
    juce::String digitalEffectDetailsText (const juce::String& label, const juce::String& columnTitle, int nrpn, int raw,
                                           const juce::String& valueText) const;
    /** The display value grid cell (column, row) holds (its knob's value); 0 outside the grid. */
    double digitalEffectCellValue (int column, int row);

    //==============================================================================================
    // Librarian and library storage (Source/library)
    //==============================================================================================

    // Library model (per-slot tables)
    SlotTable<juce::String> programNames;
    SlotTable<juce::StringArray> slotTags;
    SlotTable<juce::String> slotNotes;
    SlotTable<juce::var> slotParameters;
    SlotTable<juce::var> slotToolStates;
    SlotTable<juce::MemoryBlock> programSysexCache;
    SlotTable<bool> programSysexCacheValid {};
    SlotTable<juce::File> slotProgramFiles;
    SlotTable<bool> slotInBankFile {};
    BankTable<juce::File> bankFiles;
    BankTable<juce::String> bankNotes;
    BankTable<juce::String> bankNames;
    juce::String environmentNotes;
    BankTable<juce::String> bankIds = makeFactoryBankIds();
    std::array<juce::String, libraryTagCount> tagNames = makeFactoryTagNames();
    SlotTable<juce::String> factoryProgramNames = makeFactoryProgramNames();

    /** The selection: bank 0..4 and the program as tens (0, 10 ... 120) and units (0..9). */
    int selectedBank = 0;
    int selectedProgramTens = 0;
    int selectedProgramUnits = 0;
    /** The tool slot: the slot the live editor values and sidebar tool state belong to. */
    int toolSlotBank = 0;
    int toolSlotProgram = 0;
    /** The environment document that is saved after edits. */
    juce::File currentEnvironmentFile;
    /** The Mix image kept from the last Mix read, with the slot it belongs to. */
    KeptMixImage keptMixImage;

    /** The selected program: tens + units, clamped to 0..127. */
    int getSelectedProgram() const noexcept;
    juce::String selectedBankDefaultName() const;
    juce::String bankDisplayName (int bank) const;

    void resetProgramNames();
    void resetBankNames();
    void clearSlotSourceFiles();
    void clearSlotTags();
    void clearNotes();
    void clearWedgePresetAssignments();
    void clearSlotToolStates();
    void clearAllSlotParameters();
    /** Every table to its reset value and the Program SysEx cache emptied; tag names, the
        selection and the current environment file stay. */
    void resetLibrary();

    void setSlotSourceFile (int bank, int program, const juce::File& file);
    void setBankSourceFile (int bank, const juce::File& file);
    bool readSlotParameters (int bank, int program, const juce::DynamicObject* document);
    /** Whether the slot has stored editor values of its own. */
    bool slotHoldsParameters (int bank, int program) const;
    void writeSlotParameters (juce::DynamicObject* document, int bank, int program) const;
    void clearSlotParameters (int bank, int program);
    bool hasCachedMixForSlot (int bank, int program) const;
    bool hasCachedMixForCurrentSlot() const;
    void setSlotTags (int bank, int program, const juce::StringArray& tags);

    // Library storage: the folder tree under the library root, the known-program tag table
    // and the file dialogs
    juce::File getLibraryRootDirectory() const;
    /** At start: a stored library root that no folder of this system can have is dropped from
        the settings (the default root serves), and MONITOR says so. */
    void dropLibraryRootBeyondSystemLimits();
    LibraryFolders getLibraryFolders() const;
    juce::File getDefaultEnvironmentFile() const;
    juce::File findDeveloperSourceTree() const;
    juce::File getSyncCapturesDirectory() const;
    juce::File getGeneratorIntakeDirectory() const;
    juce::File getGeneratorIntakeCategoryDirectory (int category) const;
    juce::File getBassFeedbackDirectory() const;
    juce::File getGenerationFeedbackDirectory (int category) const;
    juce::File getLatestProgramBankDirectory (int bank) const;
    void ensureLibraryFolders();
    void showFileStructureHelp();
    void chooseStorageFolder();
    void setLibraryRootDirectory (const juce::File& folder);
    void installDefaultKnownProgramTags();
    TagAssociationTable loadKnownProgramTags() const;

    /** True when the selected bank is a Mix bank exactly when one is needed; otherwise
        reports which kind of bank the action needs and returns false. */
    bool checkCurrentBankKind (bool needsMixBank, const juce::String& actionName);
    void launchSaveFileChooser (const juce::String& title, const juce::File& startFile, const juce::String& pattern,
                                const juce::String& extension, std::function<void (const juce::File&)> onChosen);
    /** True, after a line in the status log, when a save dialog's answer is a name typed that
        names no file in the folder the dialog showed: nothing is saved then. */
    bool refuseUnusableTypedName (const juce::String& title, const FileChooserAnswer& answer);
    void launchOpenFileChooser (const juce::String& title, const juce::File& start, const juce::String& pattern,
                                std::function<void (const juce::File&)> onChosen);
    void launchFolderChooser (const juce::String& title, const juce::File& startFolder,
                              std::function<void (const juce::File&)> onChosen);

    /** Every file dialog of the editor opens through this launcher; tests replace it. */
    std::unique_ptr<FileChooserLauncher> fileChooserLauncher = makeNativeFileChooserLauncher();
    /** The Librarian settings page's help display. */
    A6SettingsLcdTextDisplay librarianHelpDisplay;

    // Program Selection panel: the program browser, the tags and the rename editors
    TopBarExpansionPanel programSelectionPanel;
    std::array<juce::TextButton, librarySlotsPerBank> programListButtons;
    A6NormalizedHeaderLabel tagsHeader;
    /** On: tag edit mode; off: the tag buttons filter the program list. */
    juce::TextButton tagModeButton;
    juce::Label editTagsLabel, tagNameLabel, programNameLabel, bankNameLabel;
    juce::TextEditor tagNameEditor, programNameEditor, bankNameEditor;
    A6PanelBadgeLabel clearAllTagsBadge;
    std::array<juce::TextButton, libraryTagCount> tagButtons;
    /** Gives the tag buttons of the Program Selection panel their look and colours. */
    void styleTagButtons();

    // Program, Mix and environment documents
    /** The editor's parameter values as a "parameters" array. */
    juce::var buildParametersArray();
    /** Sets controls from a "parameters" array without sending anything; the number set. */
    int applyDocumentParameters (const juce::var& parameters);
    /** Stores the live editor values as the slot's stored values (valid slots only). */
    void storeEditorParametersInSlot (int bank, int program);

    /** The Program (isMix false) or Mix document of the current slot; changes nothing. */
    juce::var writeProgramDocument (bool isMix);
    /** Adds the cached-SysEx keys of a Program slot (cache, else the bank being received). */
    bool writeCachedProgramSysex (juce::DynamicObject* slot, int bank, int program, bool withDigests);
    /** The bank 0..4 a loaded Program or Mix document goes to. */
    int documentBankIndex (bool isMix, const juce::DynamicObject* document) const;
    /** The default file-name stem of the current slot's document. */
    juce::String defaultDocumentFileStem (bool isMix) const;
    /** Writes a library document safely and reports it in the status log under the kind. */
    bool saveDocumentFile (const juce::File& file, const juce::var& document, const juce::String& kind);

    /** The library tables as an environment document. */
    juce::var buildExchangeDocument();
    /** Takes an environment document into the tables; false, changing nothing, when it is
        not one. Refreshing the surface is left to the caller. */
    bool readExchangeDocument (const juce::var& document);
    /** Stores the live state into the tool slot, then rewrites the current environment file
        from the tables; false when the write failed. */
    bool saveEnvironment();
    /** Rewrites the current environment file from the tables as they stand. */
    bool writeEnvironmentFile();
    /** Writes "Before A6 Sync <time>.a6x"; the file written, or an empty file on failure. */
    juce::File backupEnvironmentBeforeSync();
    /** Stores the editor values and the tools on screen into the tool slot. */
    void storeLiveStateInToolSlot();
    void chooseEnvironmentFileToSave();
    void loadEnvironmentFile (const juce::File& file);
    void logStartupStep (const juce::String& step, double milliseconds);
    /** Renames an unreadable file (an environment, the settings file) to "<name> unreadable
        <time>" beside it and reports where it went; false when it could not be moved. */
    bool keepUnreadableFileAside (const juce::File& file);

    /** An unreadable default environment that could not be moved aside at start-up; no save
        replaces it until it has been moved. */
    juce::File unreadableEnvironmentFile;

    /** The clock of document time stamps and backup names; tests replace it. */
    std::function<juce::Time()> documentClock = [] { return juce::Time::getCurrentTime(); };
    /** High-resolution milliseconds at which the editor's construction began. */
    const double constructionStartMilliseconds = juce::Time::getMillisecondCounterHiRes();
    /** Set until the constructor has finished. */
    bool constructing = true;

    // Program selection, the program browser, tags and applying a slot's values
    // Every selection source runs one sequence on the message thread: commit pending text, ask
    // before unsaved edits are dropped, move the selection, re-show the slot, apply its values
    // (a dump wins over stored values) and select it on the A6. Applied values never send MIDI
    // and never mark the Program edited.
    void selectProgramWithUnsavedCheck (int program, const juce::String& reason);
    /** Commits a selection the question allowed (or did not need). */
    void applyProgramSelection (int bank, int program, const juce::String& reason);
    void stepBankSelection (int delta);
    void applyBankSelection (int bank, int program);
    void stepProgramSelection (int delta);
    /** Moves in the browser grid to the neighbour that passes the tag filter; always true. */
    bool moveProgramBrowserSelection (int rowDelta, int columnDelta);
    void refreshProgramList();
    juce::String programListEntryText (int program) const;
    void refreshProgramNumberDisplay();
    /** The bank LCD: the id of the selected bank. */
    void showSelectedBankId();
    /** A loaded document moves the editor to a slot of this bank (see
        forgetExpectedSelectionEcho). */
    void showDocumentBank (int bank);
    void refreshMonitorToggleLeds();
    void layoutProgramBrowser (juce::Rectangle<int> area);
    void setProgramBrowserVisible (bool visible);
    void refreshLibraryDisplays();
    /** Wires the bottom-bar selector and the program browser's buttons and editors. */
    void wireProgramBrowserHandlers();

    /** Puts a decoded Program into the editor: values, interface and digital-effect values,
        modulation routes and envelope curve types, then every display. */
    void applyDecodedProgramToEditor (const DecodedProgram& program);
    /** Tells the host about every parameter value that differs from the snapshot. */
    void reportChangedParametersToHost (const std::vector<int>& rawBefore);
    std::vector<int> snapshotParameterRawValues() const;

    /** The best Program document of a slot under Programs, or an empty file. */
    juce::File findProgramFileForSlot (int bank, int program);
    /** Takes a document's parameters, Wedge preset and dump into the slot; true when it took any. */
    bool loadCachedProgramData (int bank, int program, const juce::File& file);

    /** The three envelopes as the editor shows them, written into a Program image. */
    bool writeEditorEnvelopesIntoImage (ProgramImage& image, juce::String& error);

    // Tags
    bool programMatchesTagFilter (int program) const;
    void refreshTagEditMode();
    /** Lights the tag edit toggle's LED by its state, in the current LED colour. */
    void refreshTagModeButtons();
    void refreshTagButtons();
    void toggleTagOnCurrentProgram (int tagIndex);
    void tagButtonClicked (int tagIndex);
    void clearTagsBadgeClicked();
    void confirmEraseTagFromBank();
    void eraseTagFromBank (const juce::String& name);
    void renameTag (int tagIndex, const juce::String& newName);
    void tagNameEditorChanged();
    void updateTagButtonTexts();
    bool isTagEditMode() const;

    /** The "Unsaved Program Changes" question is on screen. */
    bool unsavedPromptPending = false;
    /** The alert that asks it; another alert replacing it ends the question unanswered. */
    const A6AlertOverlay* unsavedPromptOverlay = nullptr;
    /** The tags the program list is filtered by, in the order chosen; never saved. */
    juce::StringArray tagFilter;
    /** The tag last clicked in tag edit mode, -1 for none. */
    int selectedTagIndex = -1;
    bool updatingTagNameEditor = false;
    juce::ImageComponent tagEditLed;

    /** Stage curve types per envelope (stage 4 unused); the flags say whether they were filled
        at all and whether a decoded Program dump filled them. */
    std::array<std::array<int, 7>, 3> envelopeStageCurveTypes {};
    bool envelopeStageCurvesInitialised = false;
    bool envelopeCurvesFromDecodedDump = false;

    /** A slot shown without data of its own keeps the previous slot's values on screen; they
        are not stored for it until a value is edited there. */
    bool currentSlotShowsBorrowedValues = false;
    /** A plug-in surface's project sound (a new instance's fresh one, a restored project's) on
        the slot it stands on; what the surface takes from the slot and gives to it goes
        through the functions below (Source/library/MainComponentHostProject.cpp). */
    HostProjectSound hostProjectSound;
    /** The surface shows its host project's sound on the selected slot, naming this Wedge
        preset (-1 for none). */
    void showHostProjectSound (int wedgePreset);
    /** The surface shows the selected slot's own sound again; with the slot's tools, when
        told so and the slot holds tools of its own. */
    void endHostProjectSound (bool showSlotTools);
    /** Whether the slot holds values, a dump, tools or a Wedge preset of its own. */
    bool slotHoldsSoundOfItsOwn (int bank, int program);
    /** Whether what the surface shows may be stored into the slot: always for a slot the
        surface does not stand on; for its own slot unless it shows a project's sound there and
        the slot holds its own. A slot that holds nothing takes the project's sound now. */
    bool mayStoreShownSoundInSlot (int bank, int program);
    /** The Wedge preset assignment the surface shows and edits: the project's while it shows
        one, else the selected slot's; null without a valid slot. */
    int* shownWedgePresetEntry();
    const int* shownWedgePresetEntry() const;
    /** The Wedge preset the selector names and the plug-in state keeps for the sound shown,
        or -1: the shown assignment, unless the surface shows its project's sound beside
        another effect than the preset's. */
    int wedgePresetShown() const;

    // Services of other subsystems that the selection and the browser call.
    void syncAllMacroKnobs();
    void refreshMacroPanel();
    void refreshMacroStatusText();

    //==============================================================================================
    // Librarian: bank documents, Program/Mix/Bank save and load commands, renaming, the renamed
    // transfer and Auto Save Tools (Source/library)
    //==============================================================================================

    // Program and Mix save and load commands. A save writes the document built when its
    // chooser opened; Save Mix first reads the A6's current Mix when no image of the slot is kept.
    void startSaveProgramOrMix (bool isMix);
    void saveProgramOrMixFile (bool isMix);
    void chooseProgramOrMixFileToLoad (bool isMix);
    void loadMixOrProgramFile (const juce::File& file, bool isMix, const juce::String& kind);
    /** Decodes the document's Program dump into the slot's cache and the editor; true when applied. */
    bool applyDocumentProgramSysEx (const juce::DynamicObject* document, int bank, int program);
    /** Requests the A6's current Mix (F0 00 00 0E 1D 07 00 F7); gives up after 5000 ms. */
    void readCurrentMix (bool showProgress);
    void handleMixReadTimeout (int requestNumber, bool showProgress);

    // Bank documents
    juce::var writeBankDocument();
    void chooseBankFileToSave();
    /** Load Bank with a chosen file: checks it, then loads it (and offers its transfer) or asks first. */
    void openBankFile (const juce::File& file);
    void loadBankFile (BankLoadResult& result, const juce::File& file, const juce::var& document);

    // Renaming: the program name LCD, the name editors and the rename overlay
    struct RenameTarget
    {
        int bank = -1;
        int program = -1;
        bool isSet() const noexcept { return bank >= 0 && program >= 0; }
    };

    void showProgramName (const juce::String& name, bool force = false);
    void refreshRenameHints();
    void refreshProgramNameDisplay (bool force = false);
    void showBankName (bool force = false);
    void updateRenameTargetSlot();
    void commitProgramRename();
    void renameProgram (const juce::String& name, int bank, int program);
    void openProgramRenameOverlay();
    void layoutProgramRenameOverlay();
    void renameBank();
    void commitPendingRenames();
    /** Escape in the program name editor (cancelProgramRename) or the bank name editor. */
    void cancelProgramRename();
    void cancelBankRename();
    void programNameEditorChanged();
    void bankNameEditorChanged();
    /** The hints, the stored name of the current slot and the selected bank's name again. */
    void restoreRenameDisplays();
    void showBankNameEditorText (const juce::String& text);
    bool isA6ModeUnknown() const;
    /** The A6's mode is known (or diagnostic mode is on) and the USER bank is selected. */
    bool isProgramRenameAllowed() const;
    juce::String currentSlotName() const;

    RenameTarget programRenameTarget;
    bool updatingProgramNameLabel = false, updatingProgramNameEditor = false, updatingBankNameEditor = false;
    std::unique_ptr<A6ProgramRenameOverlay> programRenameOverlay;

    // The renamed Program's way to the A6
    struct PendingRenameSend
    {
        bool pending = false;
        int bank = -1;
        int program = -1;
        juce::String name;
        juce::uint32 requestTime = 0;
    };

    bool renameCachedProgramSysEx (int bank, int program, const juce::String& name);
    void sendRenamedProgramName (int bank, int program, const juce::String& name);
    /** With every plain-refresh edit buffer: finishes a pending rename; true when it sent. */
    bool handleRenameEditBuffer (const juce::MemoryBlock& received, juce::MemoryBlock& dumpToReplace);
    void selectUserSlotThenSendRename (int program, const juce::MemoryBlock& dump, const juce::String& name);

    PendingRenameSend pendingRenameSend;

    // Auto Save Tools (enabled by autoSaveTools)
    struct AutoSaveState
    {
        bool pending = false;
        juce::uint32 lastToolChangeTime = 0;
        std::vector<std::pair<int, int>> dirtySlots;
        std::vector<int> dirtyBanks;
        bool environmentDirty = false;
    };

    void noteToolStateChange();
    void markSlotDirty (int bank, int program);
    /** Bank notes were committed: the bank's Bank document header is rewritten by the next pass. */
    void markBankDirty (int bank);
    void discardPendingAutoSave();
    /** Timer step: a pass 750 ms after the last change. */
    void runDueAutoSave();
    void runAutoSaveTools();
    void updateProgramDocumentFromSlot (juce::DynamicObject* document, int bank, int program);
    bool writeAutoSaveDocument (const juce::File& file, const juce::var& document, const juce::String& kind);
    bool autoSaveProgramFile (int bank, int program, const juce::File& file);
    bool autoSaveBankFileSlot (int bank, int program, const juce::File& file);
    bool autoSaveBankFileHeader (int bank, const juce::File& file);
    /** The root keys, and the slot entry when program is 0..127. */
    bool autoSaveBankFile (int bank, int program, const juce::File& file);

    AutoSaveState autoSave;

    //----------------------------------------------------------------------------------------------
    // Writes of the Program dump path that the editor does not wait for: the environment is
    // saved once after a burst of applied dumps, the envelope loop trace's files are written
    // on a thread of their own.
    struct EnvironmentSaveRequest
    {
        bool pending = false;
        juce::uint32 lastRequestTime = 0;
    };

    /** Stores the live values in the tool slot now, as saveEnvironment does, and leaves the
        write to the timer once the auto-save quiet time has passed without another request. */
    void saveEnvironmentSoon();
    /** Asks for the write saveEnvironmentSoon leaves to the timer; the write stores the live
        values into the tool slot first. */
    void requestEnvironmentSave();
    /** Timer step: the requested save once its quiet time has passed. */
    void runDueEnvironmentSave();
    /** A requested save that has not run yet runs now: before the editor closes and before
        another environment file takes the current one's place. */
    void saveRequestedEnvironment();
    /** Returns once every trace file handed to the background writer is written. */
    void finishBackgroundFileWrites();

    EnvironmentSaveRequest environmentSaveRequest;
    BackgroundFileWriter backgroundFileWriter;

    //==============================================================================================
    // Overlays, settings pages and preferences (Source/overlays)
    //==============================================================================================

    // Preferences and start-up settings
    void configureSettingsPages();
    int getIntSetting (juce::StringRef key, int defaultValue) const;
    void saveSettings();
    /** Writes the settings file when a change is still unwritten. A failed write is logged and
        leaves the change unwritten, so that the next save tries again; false after a failure
        (true when nothing needed writing, false when there is no settings file). */
    bool saveSettingsFile();
    int validSidebarPageOr (int page, int fallback) const;
    void fillSidebarPageMenu (juce::ComboBox& list);
    void keepSidebarPagesDistinct (bool keepTop);
    void rebuildSidebarPageMenus();
    void refreshDiagnosticModeToggle();
    void refreshUnsavedWarningsToggle();
    void refreshAutoSaveToolsToggle();
    void onSquareWidthFixChanged();
    void onEnvelopeTimeResponsivenessChanged();
    void onLayoutColourChanged();
    void onDefaultLedColourChanged();
    void onDiagnosticModeToggled();
    void onUnsavedWarningsToggled();
    void onAutoSaveToolsToggled();

    // Colour schemes, button styles and LEDs
    /** The style name of the look the component, or its nearest parent with one, uses;
        "flat" for any other look. */
    juce::String buttonStyleOfComponent (const juce::Component& component);
    /** Gives a button the look of a style (none for "flat" and unknown names) and the layout
        colours. */
    void applyButtonStyle (juce::Button& button, const juce::String& styleName);
    juce::LookAndFeel* lookOfButtonStyle (ButtonStyle style);
    /** The lit image of an LED: its own colour, else orange for FILTER BYPASS, else DEFAULT
        LED COLOR. */
    juce::Image ledOnColour (const juce::Component& led) const;
    void setLedState (juce::ImageComponent& led, bool lit);
    /** Pushes the DEFAULT LED COLOR (and with refreshImages the LED images) to every LED. */
    void applyColourScheme (bool refreshImages);
    void useLayoutDropdownLookAndFeel (juce::Component& component);
    void usePanelDropdownLookAndFeel (juce::Component& component);
    /** The FILTER BYPASS LED, which stays orange unless it has a colour of its own. */
    juce::Component* filterBypassLed = nullptr;

    /** The settings as read from the settings file once at start and saved to it; empty when
        the program runs without a settings file. */
    std::unique_ptr<SettingsFile::HeldSettings> settingsFile;

    /** Read by the MIDI input thread: channels 0 (all) or 1..16, decode mode 1..5. */
    std::atomic<int> inputListenChannel { 0 };
    std::atomic<int> outputSendChannel { 0 };
    std::atomic<int> controllerListenChannel { 0 };
    std::atomic<int> controllerDecodeMode { 1 };

    bool squareWidthCentre52 = false;
    bool diagnosticMode = false;
    bool unsavedWarningsEnabled = true;
    bool autoSaveTools = false;

    /** The page tab shown (0..5) and the parameter page group it shows. */
    int selectedPageTabIndex = 0;
    int currentPageGroup = 0;

    /** Settings-page selectors; the selected item id is the setting. */
    juce::ComboBox a6InputChannelList, a6OutputChannelList, controllerChannelList, controllerDecodeModeList;
    juce::ComboBox oscEngineList, filterEngineList;
    juce::ComboBox squareWidthFixList, envelopeTimeResponseList, defaultPageList;
    juce::ComboBox defaultSidebarTopList, defaultSidebarBottomList, digitalEffectParameterVisibilityList;
    juce::ComboBox layoutColourList, defaultLedColourList, lcdColourList, lcdScreenTypeList;
    juce::ComboBox valueBoxColourList, dropdownColourList, programFontList;

    /** ON/OFF toggles of the Program Settings page. */
    juce::TextButton diagnosticModeToggle, unsavedWarningsToggle, autoSaveToolsToggle;

    // Settings-page widgets (the settings panel lays out the open page)
    juce::TextButton scanMidiDevicesButton { "SCAN MIDI DEVICES" }, openA6InputButton { "OPEN SELECT INPUT" };
    juce::TextButton openA6OutputButton { "OPEN SELECTED OUTPUT" }, openControllerInputButton { "OPEN CONTROLLER INPUT" };
    juce::TextButton sendShownValuesButton { "Send Shown Values" };
    /** "A6 Input", "CTRL CH:", "A6 Output", "CTRL CH:", "Controller", "CTRL CH:", "CTRL MODE". */
    std::array<juce::Label, 7> midiSettingsCaptions;
    A6SettingsLcdTextDisplay midiConnectionHeading, midiBehaviorHeading, midiSettingsHelpDisplay;

    juce::TextButton programSyncButton { "PROGRAM SYNC" }, bankSyncButton { "BANK SYNC" }, systemSyncButton { "SYSTEM SYNC" };
    juce::Label oscEngineCaption, filterEngineCaption;
    A6LcdLabel syncSettingsHeading, engineSettingsHeading, globalSettingsHeading;
    A6SettingsLcdTextDisplay a6PanelSetupDisplay, a6MidiSetupDisplay, a6SettingsHelpDisplay;

    A6SettingsLcdTextDisplay defaultsHeading, lookAndFeelHeading, programSettingsHelpDisplay;
    /** One caption per Program Settings selector and toggle, in programSettingsCaptionTexts order. */
    std::array<juce::Label, 16> programSettingsCaptions;
    juce::TextButton resetWarningsButton { "RESET WARNINGS" };

    A6SettingsLcdTextDisplay orvaneFilesHeading;
    /** SETUP, PROGRAMS, MIXES, BANKS, ENVIRONMENT. */
    std::array<A6SettingsLcdTextDisplay, 5> librarianSectionHeadings;
    /** Storage actions 0..10, captioned by storageActionCaption. */
    std::array<juce::TextButton, 11> storageActionButtons;

    A6SettingsLcdTextDisplay generationHelpDisplay;
    std::array<juce::TextButton, 12> generatorCategoryButtons;
    juce::TextButton createTagHashFileButton { "CREATE TAG HASH FILE" };
    /** RANDOMIZE, VOICE MODE, SAFE, EXPERIMENTAL, FEEDBACK, BAD WHY. */
    std::array<juce::Label, 6> generationCaptions;
    juce::TextButton analogDistortionOptionButton { "ANALOG DIST" }, digitalEffectsOptionButton { "DIGITAL FX" };
    juce::TextButton forceMonoButton { "MONO" }, forcePolyButton { "POLY" };
    juce::TextButton tagReferenceButton { "TAG REF" }, captureFxMapButton { "CAPTURE FX MAP" };
    juce::TextButton captureFilterMapButton { "CAPTURE FILTER MAP" };
    /** SAFE, EXPERIMENTAL, BAD, NOT BASS, DOESNT PLAY, TOO EXPER. */
    std::array<juce::TextButton, 6> generatorRatingButtons;
    juce::Slider generationRangeSlider;
    /** The FX MAP dump step, expected and current parameter lines, and the generator status
        ("READY"). */
    juce::Label captureStatusLabel, captureInstructionLabel, captureDetailLabel, generatorStatusLabel;
    double fxMapCaptureProgress = 0.0;
    juce::ProgressBar fxMapProgressBar { fxMapCaptureProgress };

    // Alerts: every notice and question of the editor is an alert overlay over the surface
    /** Shows an alert, replacing the one on screen (whose callback then never runs). The
        result of the clicked button, or 0 for Escape, reaches onResult asynchronously after
        the alert is removed, and only while the editor exists. */
    void showAlertOverlay (const juce::String& title, const juce::String& message, std::vector<AlertButton> buttons,
                           std::function<void (int)> onResult, bool compact = false);
    /** A notice with a single OK button. */
    void showOkAlert (const juce::String& title, const juce::String& message);
    /** Gives the alert on screen the whole surface, the front and the keyboard focus (on resize). */
    void layoutAlertOverlay();
    /** Gives the keyboard focus back to an overlay left open under an answered alert. */
    void giveKeysToOpenOverlay();
    /** Gives each open user-preset, alert and rename overlay the whole surface and the front,
        in that order, so that nothing placed by a layout pass lies above them. */
    void layoutOwnedOverlays();

    std::unique_ptr<A6AlertOverlay> alertOverlay;

    //==============================================================================================
    // Status log (Source/generator)
    //==============================================================================================

    // Status log and MIDI event queues
    void appendStatusLog (const juce::String& text);
    /** Logs a line about a file found damaged and kept aside (or left where it was), or one
        that could not be written at start-up; the line is shown again after the MIDI device
        listing when that replaces the log, until the user clears the log. */
    void reportDamagedFile (const juce::String& line);
    juce::String damagedFileReport;
    void appendMonitorLog (const juce::String& text);
    void trimStatusLog();
    bool queueDiagnosticLine (const juce::String& line);
    void flushQueuedDiagnosticLines();
    void clearQueuedDiagnosticLines();
    void recordMidiEvent (const ControllerEvent& event);
    void recordMidiMonitorEvent (MidiControlAssignment& source, const juce::String& text, juce::uint8 pairable);
    void clearMidiEventHistory();
    MidiControlAssignment classifyControllerEvent (const ControllerEvent& event);

    /** The MONITOR tool's text, read-only. */
    StatusLogEditor statusLog;
    /** Running number of characters (code points) in the log. */
    int statusLogLength = 0;
    /** Set while a sidebar pane shows MONITOR. */
    std::atomic<bool> monitorShown { false };
    /** Set while MIDI learning is armed. */
    std::atomic<bool> midiLearnArmed { false };

    juce::StringArray queuedDiagnosticLines;          // guarded by diagnosticLineLock
    std::vector<ControllerEvent> controllerEventQueue; // guarded by controllerHistoryLock
    std::vector<MidiMonitorEntry> midiLearnCandidates; // guarded by controllerHistoryLock

    static constexpr int maxQueuedDiagnosticLines = 200;
    static constexpr int maxControllerEvents = 128;
    static constexpr int maxMidiLearnCandidates = 128;
    static constexpr int statusLogTrimThreshold = 50000;
    static constexpr int statusLogKeptTail = 32000;

    //==============================================================================================
    // Editor pages and page layout (Source/pages)
    //==============================================================================================

    // Page builders: the widgets of the OSCILLATORS, LFOs, FILTERS and ENVELOPES pages that are
    // not parameter controls, added hidden to the page content (section panels come with their
    // own members)
    void buildFiltersPageWidgets();
    /** Adds a header in the layout base colour. */
    void addPageSectionHeader (SectionHeader& header);
    /** Adds an LFO or envelope tab: white text, clicking does not toggle it. */
    void addPageTab (juce::TextButton& tab, const juce::String& text, std::function<void()> onClick);
    /** Adds a section user-preset button: drawn by the large grey look, named and tooltipped
        after its section's title. */
    void addPagePresetButton (juce::TextButton& button, const juce::String& title, std::function<void()> onClick);
    void addSwitchCaption (juce::Label& caption, const juce::String& text);
    void addInterfaceToggle (InterfaceSwitchWidgets& widgets, const juce::String& name, int nrpn, bool& state);
    void addFilterSelector (juce::ComboBox& selector, const juce::StringArray& items, std::function<void()> onChange);
    /** The clicks of the preset buttons inside the envelope panel (DYNAMICS of the selected
        envelope) and the LFO wave panel (wave type of the selected LFO). */
    void onDynamicsPresetClicked();
    void onWaveTypePresetClicked();

    SectionHeader nzextModulationHeader { "NZEXT OSCILLATOR MODULATION" }, osc2ToOsc1FmHeader { "OSC 2 TO OSC 1 FM" };
    SectionHeader oscSyncHeader { "SYNC" };
    SectionHeader lfoTriggerHeader { "TRIGGER" }, lfoSyncHeader { "SYNC" }, sampleHoldHeader { "SAMPLE & HOLD" };
    SectionHeader filtersHeader { "FILTERS" }, filter1Header { "FILTER 1 (12dB)" }, filter2Header { "FILTER 2 (24 dB)" };
    SectionHeader postFilterMixHeader { "POST FILTER MIX" };
    /** LFO 1, LFO 2, LFO 3, S&H. */
    std::array<juce::TextButton, 4> lfoTabButtons;
    /** ENV 1 (PITCH), ENV 2 (FILTER), ENV 3 (AMP), and the user-preset button on each tab. */
    std::array<juce::TextButton, 3> envelopeTabButtons, envelopePresetButtons;
    /** The section user-preset buttons, in sectionPresetTable order. */
    std::array<juce::TextButton, 7> sectionPresetButtons;
    /** FILTER 1 MOD 1..3, FILTER 2 MOD 1..3. */
    std::array<FilterModRowWidgets, 6> filterModRows;
    InterfaceSwitchWidgets filterFeedbackSwitch, filterBypassSwitch, bpInvertSwitch;
    juce::Label filter2InputCaption, noiseExtSourceCaption;
    juce::ComboBox filter2InputSelector, noiseExtSourceSelector;

    // Page state (message thread only)
    /** The LFOs page's tab: 0..2 LFO 1..3, 3 sample and hold. */
    int selectedLfoTab = 0;
    /** Set while refreshPerformanceSwitches writes the FILTERS switches and selectors; the
        selectors send nothing meanwhile. */
    bool switchRefreshInProgress = false;
    bool filterFeedbackOn = false, filterBypassOn = false, bpInvertOn = false;
    /** The raw values last sent (or received) for FILTER 2 INPUT and NOISE/EXT SOURCE. */
    int filter2InputRaw = 0, noiseExtSourceRaw = 0;

    // LFO and envelope tabs, and the operations the page builders and layouts share
    void onLfoTabSelected (int tab);
    void onEnvelopeTabSelected (int envelope);
    void refreshLfoTabButtons();
    void refreshEnvelopeTabButtons();
    /** Whether control i (in the control list) is one of the selected envelope's outside the
        "Envelope Bridge"; false past the end. */
    bool isControlOfSelectedEnvelope (int index) const;
    /** Whether control i is one of the PERFORMANCE page's arpeggiator controls; false past
        the end. */
    bool isPerformanceGridControl (int index) const;
    const ParameterControl* controlAtIndex (int index) const;
    /** Closes the MODS overlay, then sets the control of the id to its on or off raw value
        with notification; an unknown id changes nothing more. */
    void selectControlOption (const juce::String& parameterId, bool on);

    // FILTERS switches and selectors
    void onInterfaceToggleClicked (const InterfaceToggle& toggle);
    void onFilterSelectorChanged (juce::ComboBox& selector, const std::vector<int>& raws, int& lastRaw, int nrpn,
                                  const juce::String& actionText);
    /** Brings the FILTERS switches, their LEDs and both selectors in line with the editor
        state, sending nothing. */
    void refreshPerformanceSwitches();
    void refreshFilterModLeds();
    void showFilterModRouteLed (int row, bool on);
    bool isModRouteEnabled (const juce::String& routeName) const;
    /** Hands every route's enabled state to updateModRouteIndicator. */
    void refreshModRouteIndicators();

    // Page layout: each routine shows and places the widgets of its page in the page
    // rectangle and hides the controls its section panels stand in for
    /** Hides every widget the page builders add, before a page is laid out. */
    void hideEditorPageComponents();
    ParameterRows parameterRows() const;
    void applySectionLayout (const SectionLayout& layout);
    SectionFlowFilter sectionFlowFilter (int pageGroup) const;
    void layoutFiltersPage (juce::Rectangle<int> page, int& poolCounter);
    void layoutOscillatorsPage (juce::Rectangle<int> page, int& poolCounter);
    void layoutEnvelopePage (juce::Rectangle<int> page, int& poolCounter);
    void layoutParameterSections (juce::Rectangle<int> area, int pageGroup, int& poolCounter);

    /** The bands the current layout pass cut for the section panels: each panel is shown in
        its band and stays hidden without one. */
    SectionPanelBands sectionPanelBands;

    // Page heights and scrolling
    juce::String currentPageKey() const;
    std::optional<int> storedPageHeight() const;
    int naturalPageHeight() const;
    /** Sizes the page content before the layout: the view's width, the stored or natural
        height, at least the view's height. */
    void applyPageContentHeight();
    /** The lowest bottom of the visible registered layout targets in the page content; 0 for
        none. */
    int visibleContentBottom() const;
    void updatePageScrollBar();
    /** After the layout overrides: the height from the visible bottom, then the scroll bar. */
    void settlePageContentHeight();
    /** Anchors the selected page's section preset buttons to their headers again. */
    void layoutSectionPresetButtons();

    /** The digital-effects grid columns that get a band on the EFFECTS page (all six unless
        that page shows a compact grid). */
    int effectsGridBandColumns = 6;

    // Services of other subsystems the pages call.
    void showSectionUserPresetOverlay (const juce::String& sectionId);
    void showEnvelopeUserPresetOverlay (int envelope);
    /** When the MODS overlay shows an ENV n MOD m route, shows the same MOD of this envelope. */
    void followEnvelopeTabInModOverlay (int envelope);

    //==============================================================================================
    // Layout customisation (Source/layout)
    //==============================================================================================

    // Layout files, the start-up layout and the migrations of older layouts. The store holds
    // the overrides by id from start-up on; every resize registers the targets and applies them.
    juce::File getDefaultLayoutFile() const;
    juce::File getCurrentOrDefaultLayoutFile() const;
    /** The name SAVE AS proposes: the current file's stem and the time of documentClock. */
    juce::File makeTimestampedLayoutFile() const;
    juce::Array<juce::File> findLayoutFiles() const;
    /** Checks the file and reads it into the store, then migrates; nothing changes when the
        check fails. With makeCurrent, or while no file is current, the file becomes current.
        The counts are those of the file's "targets", "styles" and "pageHeights" entries. */
    bool loadLayoutFile (const juce::File& file, juce::String& error, bool makeCurrent,
                         int* targetCount = nullptr, int* styleCount = nullptr, int* pageHeightCount = nullptr);
    void installDefaultLayoutFile();
    void migrateSidebarMacroLayout();
    void migrateSidebarMacroPane (const juce::String& pane);
    void migrateBottomBarAndDigitalFxLayout();
    /** Runs in every resize between the registration of the targets and applying overrides. */
    void fixLastNrpnLayout();
    /** Runs first in every resize: a component that a bounds override had moved and whose
        override has gone since (undo, reset, revert, load), on any page, is placed again by
        its container's own rules (a row's parts by the row, a panel's controls by the panel),
        so that the pass then lays only the overrides that remain on top. The editor's own
        children are placed by the pass itself. */
    void placeAgainWhatLostItsBoundsOverride();

    // Layout targets (Source/layout/MainComponentLayoutTargets.cpp): every pass forgets the
    // registered targets and registers the surface again, fixed ids first, then the automatic
    // walk of the page and the popups, then the migrations of older ids.
    void registerLayoutTargets();
    /** Gives every registered button its override button style, else its own default style. */
    void applyButtonStyleOverrides();
    /** Completes the info from the component (button style, LED colour, LCD) and registers. */
    void registerLayoutTarget (const juce::String& id, const juce::String& name, juce::Component* component,
                               const LayoutTargetInfo& info);
    /** Registers only a component with a parent and its own visible flag set. */
    void registerVisibleLayoutTarget (const juce::String& id, const juce::String& name, juce::Component* component,
                                      const LayoutTargetInfo& info);
    juce::String registerLayoutTargetReturningId (const juce::String& id, const juce::String& name, juce::Component* component,
                                                  const LayoutTargetInfo& info);
    bool isLayoutTargetComponent (const juce::Component* component) const;
    /** Own visible flag, a direct child of the editor, a positive size and no target yet. */
    bool passesSidebarAndPopupGate (const juce::Component* component) const;
    void registerLedTarget (const juce::String& id, const juce::String& name, juce::Component* led);
    void registerLabelButtonLedTargets (const juce::String& id, const juce::String& name, juce::Component* label,
                                        juce::Component* button, juce::Component* led);
    void registerButtonLabelLedTargets (const juce::String& id, const juce::String& name, juce::Component* button,
                                        juce::Component* label, juce::Component* led);
    void registerLabelKnobSliderValueTargets (const juce::String& id, const juce::String& name, KnobControlGroup& group);
    /** On the EFFECTS page, outside a LAYOUT EDIT pane's shared view, the id under the current
        algorithm's prefix; otherwise the id itself. */
    juce::String digitalEffectScopedLayoutId (const juce::String& id);
    /** Whether a stored layout override names a target whose id or component changes with the
        effect shown: a cell of the grid, an effect's own layout, a positional id of the page. */
    bool layoutOverridesFollowTheEffect() const;
    void registerPerformanceTarget (const juce::String& idSuffix, const juce::String& nameSuffix, juce::Component* component,
                                    const LayoutTargetInfo& info);
    void registerPerformanceSectionHeader (const juce::String& id, const juce::String& name, juce::Component* header);
    void registerPerformanceKnobTargets (const juce::String& id, const juce::String& name, KnobControlGroup& group);
    void registerPerformanceChoiceTargets (const juce::String& id, const juce::String& name, juce::Component* label,
                                           juce::Component* dropdown);
    void registerPerformanceSwitchTargets (const juce::String& id, const juce::String& name, juce::Component* button,
                                           juce::Component* label, juce::Component* led);
    void registerPerformanceCurveTargets (const juce::String& id, const juce::String& name, juce::Component* label,
                                          juce::Component* display);
    void registerSidebarPageTargets (int pageId, const juce::String& paneKey, const juce::String& paneName,
                                     const juce::String& pageText);
    void registerSidebarTarget (const juce::String& id, const juce::String& name, juce::Component* component,
                                const LayoutTargetInfo& info);
    void registerPopupTargets (juce::Component& popup, const juce::String& id, const juce::String& name);
    void registerPopupChildTarget (const juce::String& id, const juce::String& name, juce::Component* component,
                                   std::optional<LayoutTargetInfo> info);
    void registerAutomaticLayoutTargets (juce::Component& parent, const juce::String& legacyPrefix, const juce::String& newPrefix,
                                         const juce::String& namePrefix);
    void registerParameterRowTargets (ParameterControl& control);
    void registerPanelTargets();
    void registerFiltersTargets();
    void registerEffectsTargets();
    void registerDigitalEffectGridTargets();
    void registerPerformancePageTargets();
    void registerBottomBarTargets();
    void registerPopupItemTargets();

    /** State of one registration pass: the PERFORMANCE ids, and the sidebar pane being registered. */
    std::vector<LayoutTargetId> performanceLayoutIds;
    juce::String sidebarPaneKey, sidebarPaneName;
    std::vector<LayoutTargetId> sidebarPaneIds;

    A6LayoutOverrideStore layoutOverrideStore;
    /** The layout file SAVE writes: the store's own file, so the two are always the same. */
    juce::File& currentLayoutFile = layoutOverrideStore.currentFile;

    //==============================================================================================
    // Layout mode: the overlay and the three layout panes, the edit actions they ask for, and
    // saving and loading layout files (Source/layout/MainComponentLayout*.cpp)
    //==============================================================================================

    /** Leaves layout mode and shows the pages remembered when it was entered. */
    void leaveLayoutMode();
    /** Selects pages in both panes, then fits the overlay and lays the editor out. */
    void setSidebarPages (int top, int bottom);
    bool isDigitalFxConfigPaneShown();
    /** LAYOUT EDIT, PARAMETER ATTRIBUTES or PARAMETER PROPERTIES in a sidebar page area. */
    void layoutLayoutEditingPane (juce::Rectangle<int> area, int page);
    /** The three layout panes, in the order they are stacked above the overlay. */
    std::array<juce::Component*, 3> layoutPanes();
    /** Of the candidates that overlap the child, the one lowest in the surface's stacking order
        (as the surface's child that holds it), or none. */
    juce::Component* lowestComponentOver (const juce::Component& child, const std::vector<juce::Component*>& candidates);
    /** After a registration pass: the LAYOUT EDIT lists are rebuilt from it. */
    void refreshLayoutEditLists();
    /** The attributes and properties panes take the overlay's selection; the overlay repaints. */
    void refreshLayoutPanes();
    /** Where the edit panel and the overlay follow an id one edit has changed. */
    void followLayoutEdit (const juce::String& id);
    void reapplyLayoutStyles();

    void setLayoutTargetBoundsFromEditor (const juce::String& id, juce::Rectangle<int> bounds);
    void setLayoutTargetBoundsBatch (const std::vector<LayoutBoundsChange>& changes, juce::String label);
    void applyStyleOverrideFromEditor (const juce::String& id, A6LayoutOverrideStore::StyleOverride style);
    void fitLayoutPageHeight();
    void resetAllLayoutOverrides();
    void createLayoutGroupFromSelection (const juce::String& id);
    void createAssociationLayoutGroup (const juce::String& id);
    void setLayoutGroupLocked (const juce::String& id, bool locked);
    void bringLayoutTargetToFront (const juce::String& id);
    void sendLayoutTargetToBack (const juce::String& id);
    void undoLayoutEdit();
    void resetLayoutTarget (const juce::String& id);
    void removeLayoutGroup (const juce::String& id);
    void revertLayout();

    juce::File getCurrentLayoutFile() const { return getCurrentOrDefaultLayoutFile(); }
    bool saveLayout (const juce::String& message);
    void chooseLayoutSaveAsFile();
    void saveLayoutAs (const juce::File& chosen);
    void chooseLayoutFileToLoad();
    void loadLayoutFromFile (const juce::File& file);
    std::vector<LayoutBoundsChange> captureVisibleLayoutBounds();
    std::vector<LayoutBoundsChange> captureDigitalFxLayoutBounds();
    int mirrorSidebarLayoutItems (std::vector<LayoutBoundsChange>& list);
    int addEditedPopupLayoutItems (std::vector<LayoutBoundsChange>& list);
    /** Backup, write, verify and restore; the texts name the file kind that failed. */
    bool writeVerifiedLayoutFile (const std::vector<LayoutBoundsChange>& list, bool digitalFx, juce::String& report,
                                  int& verified, juce::File& backup);
    void showLayoutSaveFailed (const juce::String& message);
    void showLayoutLoadFailed (const juce::String& message);

    A6LayoutEditOverlay layoutEditOverlay;
    A6LayoutEditPanel layoutEditPanel;
    A6LayoutAttributesPanel layoutAttributesPanel;
    A6ParameterPropertiesPanel parameterPropertiesPanel;
    int layoutModeSavedTopPage = 1;
    int layoutModeSavedBottomPage = 2;
    bool hasLayoutModeSavedPages = false;
    /** Set between the start and the end of one overlay drag: its moves take no snapshot. */
    bool suppressLayoutUndoSnapshots = false;
    /** Writes the layout file text through a temporary file; tests make it fail or lie. */
    std::function<bool (const juce::File&, const juce::String&)> layoutFileWriter = defaultLayoutFileWriter;
    static bool defaultLayoutFileWriter (const juce::File& file, const juce::String& text);

    //==============================================================================================
    // Diagnostic captures (Source/generator; the sync captures in Source/midi)
    //==============================================================================================

    // TAG REF, CAPTURE FX MAP and CAPTURE FILTER MAP file the A6's edit buffer with a
    // byte-by-byte description, while the two mapping checklists say what to change before
    // each capture. Every applied edit buffer also leaves an envelope-loop trace, and every
    // completely received bank its raw dumps. Message thread only.
    enum class CaptureRequestKind
    {
        bassIntake,
        fxMap,
        filterMap
    };

    void requestBassIntake();
    void requestFxMapCapture();
    void requestFilterMapCapture();
    /** Asks the A6 for its edit buffer for a capture of that kind; the request gets the next
        number and gives up after 8000 ms. */
    void requestCapture (CaptureRequestKind kind);
    /** The time-out of the request with that number; any later request makes it do nothing. */
    void onCaptureRequestTimeout (CaptureRequestKind kind, int requestNumber);
    std::atomic<bool>& capturePurposeFlag (CaptureRequestKind kind);

    /** Writes the .syx, .unpacked.bin and .json files of one capture. */
    CaptureResult writeCaptureFiles (const juce::MemoryBlock& dump, const DecodedProgram& decoded, const CaptureKind& kind);
    CaptureResult saveBassIntakeCapture (const juce::MemoryBlock& dump, const DecodedProgram& decoded);
    /** Captures the current step; the step moves on only when the capture was saved. */
    CaptureResult saveFxMapCapture (const juce::MemoryBlock& dump, const DecodedProgram& decoded);
    /** As saveFxMapCapture, then skips the steps already captured in an earlier run. */
    CaptureResult saveFilterMapCapture (const juce::MemoryBlock& dump, const DecodedProgram& decoded);
    /** The capture kind of a checklist step, its folder under the generator intake. */
    CaptureKind checklistCaptureKind (CaptureRequestKind kind, int step, const CaptureStep& captureStep) const;

    /** True once the FX map (filter map) checklist has no step left. */
    bool isFxMapChecklistComplete() const;
    bool isFilterMapChecklistComplete() const;
    void refreshFxMapStatus();
    void refreshFilterMapStatus();
    /** Puts the texts on the three capture labels. */
    void showCaptureChecklistTexts (const std::optional<CaptureChecklistTexts>& texts);
    /** The detail line after an interface NRPN was sent, while CAPTURE FX MAP is shown. */
    void showFxMapLastEdit (const juce::String& action, int nrpn, int value);
    /** The detail line for the parameter last selected or received. */
    void showVerificationLastEdit (const A6ParameterInfo& info, int rawValue);
    /** True when the filter map folder holds a capture JSON file of the step. */
    bool findFilterMapResumeStep (int step) const;

    /** "editor SUSTAIN(raw 2458)" for a loop end (or, with loopType, loop type) control. */
    juce::String envelopeLoopEditorValueText (const juce::String& parameterId, bool loopType) const;
    /** The "ENV LOOP MONITOR:" lines of a Program dump's loop bytes. */
    juce::String logEnvelopeLoopMonitor (const juce::MemoryBlock& dump, const juce::String& context);
    /** Hands the six files of an envelope-loop trace to the background writer and returns its
        status lines; a write that fails is logged when the writer reports it. */
    juce::String writeEnvelopeLoopTrace (const juce::MemoryBlock& dump, const DecodedProgram& decoded, const juce::String& source);

    /** Writes a received bank into its latest folder and a new time-stamped one. */
    juce::String saveSyncCaptures (int bank);
    /** Writes the received Programs and the manifest into one folder; true when the manifest
        was written. */
    bool writeSyncCaptureFolder (int bank, const juce::File& folder);

    /** The next step of each checklist; only a saved capture moves it, always forward. */
    int fxMapStep = 0, filterMapStep = 0;
    /** Number of the latest capture request; a time-out acts only for its own. */
    int captureRequestNumber = 0;

    //==============================================================================================
    // Program generator (Source/generator)
    //==============================================================================================

    // A generation: drawn, applied to the surface without sending, then sent as a paced stream
    // of NRPNs; the user's rating is written as one feedback file per generation.
    /** Sets a control silently and adds its NRPN to the send list; false, with a SKIP line,
        for a parameter without a control or a control without an NRPN. */
    bool applyGeneratedParameterEdit (const GeneratedParameterEdit& edit, juce::String& logText,
                                      std::vector<GeneratedNrpnEdit>& sendList);
    /** Applies an interface NRPN as if the A6 had sent it and adds it to the send list. */
    void applyGeneratedInterfaceEdit (const GeneratedNrpnEdit& edit, juce::String& logText,
                                      std::vector<GeneratedNrpnEdit>& sendList);
    void startGeneratedProgramTransfer (const juce::String& categoryLabel, std::vector<GeneratedNrpnEdit> sendList, int channel);
    void sendGeneratedNrpnStep();
    void onGeneratedTransferFinished (const juce::String& categoryLabel, int count);
    void refreshGeneratorRatingButtons();

    /** The generation seed: the millisecond time. Tests replace it to pin a generation. */
    std::function<juce::int64()> generatorSeedClock = [] { return juce::Time::currentTimeMillis(); };


    LastGeneratedProgram lastGeneratedProgram;
    /** The current generation's feedback file (empty until its first rating), its last rating
        and bad reason. */
    juce::File generatorFeedbackFile;
    juce::String lastGeneratorRating, lastGeneratorBadReason;

    /** The transfer in progress: entries not yet sent stay in the list from sentIndex on. */
    std::vector<GeneratedNrpnEdit> pendingGeneratedNrpns;
    size_t generatedNrpnSentIndex = 0;
    int generatedTransferChannel = 1;
    juce::String generatedTransferLabel { "BASS" };

    //==============================================================================================
    // Top-bar settings panel, settings-page handlers and surface input (Source/overlays,
    // Source/editor/MainComponentInput.cpp)
    //=======================================================================================
    // The settings panel and its five pages (SettingsPage numbers); the Program Selection panel
    void showSettingsPage (int page);
    void closeSettingsPanel();
    void setSettingsPanelBounds();
    void layoutSettingsPanel();
    void layoutCurrentSettingsPage();
    void updateSettingsDismissLayer();
    /** Keeps the five page buttons and LAYOUT clickable above the dismiss layer. */
    void raiseTopBarOverlays();
    bool isSettingsPageOpen (int page) const;
    /** The frame of a page in the panel it opens in. */
    SettingsPageFrame settingsPageFrame (int page) const;
    void setA6SettingsPageVisible (bool on);
    void setProgramSettingsPageVisible (bool on);
    void setMidiSettingsPageVisible (bool on);
    void setLibrarianPageVisible (bool on);
    void setGenerationPageVisible (bool on);
    void layoutA6SettingsPage();
    void layoutProgramSettingsPage();
    void layoutMidiSettingsPage();
    void layoutLibrarianPage();
    void layoutGenerationPage();
    /** The controls of a page with their help texts, in the order the hover help looks. */
    std::vector<SettingsHelpTexts::HoverEntry> a6SettingsHoverEntries() const;
    std::vector<SettingsHelpTexts::HoverEntry> programSettingsHoverEntries() const;
    std::vector<SettingsHelpTexts::HoverEntry> midiSettingsHoverEntries() const;
    std::vector<SettingsHelpTexts::HoverEntry> librarianHoverEntries() const;
    std::vector<SettingsHelpTexts::HoverEntry> generationHoverEntries() const;
    /** The Program Settings control of a SettingsHelpTexts::ProgramControl index below 16. */
    juce::Component* programSettingsControl (int index) const;
    std::vector<juce::Component*> generationDiagnosticComponents();
    void showA6SettingsDefaultHelp();
    void showProgramSettingsDefaultHelp();
    void showMidiSettingsDefaultHelp();
    juce::String a6SettingsHoverHelpText (const juce::Component* component) const;
    juce::String programSettingsHoverHelpText (const juce::Component* component) const;
    juce::String midiSettingsHoverHelpText (const juce::Component* component) const;
    juce::String librarianHoverHelpText (const juce::Component* component) const;
    void showHoverHelpOn (int page, A6SettingsLcdTextDisplay& display, const juce::String& text);
    void showA6SettingsHoverHelp (const juce::Component* component);
    void showProgramSettingsHoverHelp (const juce::Component* component);
    void showMidiSettingsHoverHelp (const juce::Component* component);
    void showLibrarianHoverHelp (const juce::Component* component);
    void listenForLibrarianAndGenerationHover();
    void refreshLayoutButton();
    void showProgramSelectionPanel();
    void closeProgramSelectionPanel();
    void updateProgramSelectionDismissLayer();
    void layoutProgramSelectionPanel();
    /** Gives the top bar's and the settings pages' controls their actions. */
    void wireSettingsPageControls();
    /** Sends every control of the page shown (OSC 1 and 2 together) and says so. */
    void sendShownValues();

    int currentSettingsPage = settingsPageNone;
    TopBarMenuDismissOverlay settingsDismissLayer, programSelectionDismissLayer;

    // MIDI device controls of the MIDI Settings page. Each reports what happened in the page's
    // help display while that page is open; the ports' own log lines come from the MIDI link.
    void scanMidiDevices();
    void openSelectedA6Input();
    void openSelectedA6Output();
    void openSelectedControllerInput();
    void showMidiDeviceReport (const juce::String& text);

    // A6 Settings: the engine optimizer choices go to the A6 on every change, whatever "Send
    // immediately" says.
    void sendOscEngineSelection();
    void sendFilterEngineSelection();

    // Program Settings
    /** Centres the pulse-width knobs and waves panels on 52 or 50; sends nothing. */
    void applySquareWidthCentre();
    void resetDismissedWarnings();
    /** The DEFAULT SIDEBAR selections as saved: 1..10, a diagnostic-only page only in
        diagnostic mode (else 1 for the top and 2 for the bottom). */
    int getDefaultSidebarTopSetting() const;
    int getDefaultSidebarBottomSetting() const;
    int lcdColourSetting() const;
    int lcdScreenTypeSetting() const;
    int dropdownColourSetting() const;
    int valueBoxColourSetting() const;

    // CLEAR KNOBS: after confirmation every custom knob range but the MORPH knob's goes.
    void confirmClearCustomKnobRanges();
    void clearCustomRangesInTree (juce::Component& root);

    // Generation page
    void onGeneratorCategoryClicked (int category);
    void onGenRangeChanged();
    void refreshGeneratorOptionToggles();
    juce::String generationHoverHelpText (const juce::Component* component);
    void showGenerationHoverHelp (const juce::Component* component);
    void showGenerationHelp();

    /** Current category (0 BASS) and the generator's options as the page sets them. */
    int generatorCategory = 0;
    /** 0 the generator chooses, 1 mono, 2 poly. */
    int generatorVoiceModePreference = 0;
    bool generatorAllowsAnalogDistortion = true;
    bool generatorAllowsDigitalEffects = true;
    /** GEN RANGE / 100. */
    double generatorExperimentalAmount = 0.0;
    /** Set while a generation transfer or a capture request runs. */
    bool generationBusy = false;
    bool genRangeUpdating = false;

    // Surface input
    /** Up or Down on the selected parameter; false when the key does nothing to it. */
    bool nudgeSelectedParameter (bool up);
    /** True when the component is the widget or lies inside it. */
    static bool isInside (const juce::Component* component, const juce::Component& widget);

    /** Set by a click on the logo; the surface layout then shows the credits. */
    bool creditsShown = false;
    /** The bank (0..4) the Program Selection panel's bank name editor renames, -1 none. */
    int bankRenameTarget = -1;

    // Services of other subsystems that the settings pages and the surface input call.
    void applyEnvelopeTimeResponsiveness (int responsiveness);
    void generateProgram();
    void startTagHashExport();
    void saveGeneratorFeedback (const juce::String& rating, const juce::String& reasonId, const juce::String& reasonLabel);
    void runFileCommand (int command);
    void toggleLayoutMode();
    bool isLayoutEditPaneShown();
    bool layoutEditOverlayKeyPressed (const juce::KeyPress& key);
    void updateLayoutEditOverlay();
    void selectMidiControlTarget (const juce::String& targetId);
    bool macroButtonClicked (juce::Component* component);
    void setLibraryControlsEnabled (bool enabled);

    //==============================================================================================
    // Editor pages: performance, voice mix and distortion (Source/pages)
    //==============================================================================================

    // PERFORMANCE page builders: the clock, keyboard mode, portamento, wheel and arpeggiator
    // widgets that are not parameter controls, added hidden to the page content
    /** Text colour 0xff151515, bold 12.5, centred, hidden. */
    void stylePageCaption (juce::Label& caption, const juce::String& text);
    void addPageSliderRow (PageSliderRow& row, const juce::String& parameterId, const juce::String& caption);
    void addCaptionedCombo (juce::Label& caption, juce::ComboBox& combo, const juce::String& captionText);
    void addCurveSelector (PerformanceCurveSelector& selector, const juce::String& caption, const juce::String& name, int nrpn,
                           bool rising);
    /** A button that does not toggle itself (small black look), its caption and its LED. */
    void addToggleButtonRow (juce::Button& button, juce::Label& caption, juce::ImageComponent& led, const juce::String& text);
    /** Refills STEP SIZE, keeping the selected id when it is one of the 51, else QUARTER NOTE. */
    void fillArpStepSizeItems();

    // PERFORMANCE page handlers: every drop-down, switch and curve sends its interface NRPN
    void onSliderRowMoved (PageSliderRow& row, juce::Slider& moved, juce::Slider& other);
    void onPerformanceComboChanged (int combo);
    void onPerformanceToggleClicked (int toggle);
    /** The arpeggiator trigger panel's callbacks (source, level, type, re-trigger, vox, mode). */
    void onArpTriggerPanelChanged (int field, double value);
    /** The state a switch shows; null for none. */
    bool* performanceSwitchState (int toggle);

    // Indicators, dimming and slider rows
    void refreshClockModIndicator();
    void refreshPortamentoEnableState();
    void refreshPortamentoModIndicator();
    void refreshPitchWheelOscSwitches();
    void refreshArpeggiatorSwitches();
    void showPerformanceSwitch (int toggle, bool on);
    void syncSliderRowFromControl (PageSliderRow& row);
    void applySliderRowValue (PageSliderRow& row, double displayValue);
    void cycleCurveSelector (PerformanceCurveSelector& selector);
    /** The components the arpeggiator TRIG switch dims: the trigger header and its panel. */
    std::vector<juce::Component*> arpeggiatorTriggerComponents();

    // Envelope helpers of the ENVELOPES page and the overlays that share the page area
    /** "env<n>.<name>" of envelope e, or of the selected envelope when e is negative. */
    juce::String envelopeParameterId (const juce::String& name, int envelope) const;
    /** The selected envelope's "trigselect": 4095 RE-TRIGGER, 0 TRIGGER, with callbacks. */
    void setEnvelopeTriggerSelect (bool retrigger);
    /** setParameterRaw / setParameterDisplayValue on the selected envelope's parameter of that name. */
    void setEnvelopeParameterRaw (const juce::String& name, int raw);
    void setEnvelopeParameterDisplay (const juce::String& name, double displayValue);
    /** Sets the curve of one stage (0 smoothing, 1..6) of the selected envelope. Stage 0 has a
        parameter of its own; the other stages share the A6's one shape parameter, so their
        per-stage types live only in envelopeStageCurveTypes. */
    void setEnvelopeStageCurve (int stage, int curveType);
    /** Hides the overlays that share the page area, then shows c in front and lays out. */
    void showExclusiveOverlay (juce::Component& component);
    void hideOverlayPanels();

    // PERFORMANCE and LFOs page layout
    void setPerformanceWidgetsVisible (bool visible);
    void layoutPerformancePage (juce::Rectangle<int> page);
    void layoutLfoPage (juce::Rectangle<int> page);

    std::array<PageSliderRow, performanceRowCount> performanceRows;
    std::array<CaptionedCombo, performanceComboCount> performanceCombos;
    std::array<InterfaceSwitchWidgets, performanceToggleCount> performanceToggles;
    std::array<PerformanceCurveSelector, performanceCurveCount> performanceCurves;
    SectionHeader clockHeader { "CLOCK" }, keyboardModeHeader { "KEYBOARD MODE" }, portamentoHeader { "PORTAMENTO" };
    SectionHeader wheelAssignHeader { "PITCH WHEEL & MOD WHEEL ASSIGN" }, arpeggiatorSettingsHeader { "ARPEGGIATOR SETTINGS" };
    SectionHeader arpeggiatorTriggerHeader { "ARPEGGIATOR TRIGGER" };
    /** Where the last layout put the arpeggiator trigger panel. */
    juce::Rectangle<int> arpeggiatorTriggerBand;
    /** The LFOs page's bands of the last layout; the LFO panels fill them. */
    performancelayout::LfoPageLayout lfoPageBands;

    // Switch states (message thread; also set by values from the A6)
    bool portamentoEnabled = false, pitchWheelOsc1Enabled = false, pitchWheelOsc2Enabled = false;
    bool arpChordOn = false, arpCenterOn = false, arpLatchOn = false, arpRunOn = false, arpTriggerEnabled = false;
    /** Set while the page's rows are written from the controls; the rows send nothing then. */
    bool sliderRowRefreshInProgress = false;

    // VOICE MIX and ANALOG DISTORTION of the EFFECTS page (placed by the effects page layout)
    void buildVoiceOutputControls();
    void addPercentSliderPair (PercentSliderPair& pair, const PercentPairSpec& spec);
    void addEffectsModButton (InterfaceSwitchWidgets& row, const juce::String& destination);
    void buildAnalogDistortionControls();
    void refreshVoiceOutputLed();
    void refreshVoiceMixOutputLeds();
    void refreshAnalogDistortionOutputLeds();
    void onVoiceMixVoiceOutputToggled();
    void onVoiceMixOutputChanged();
    void onPercentSliderPairChanged (PercentSliderPair& pair);
    void onPercentPairSliderMoved (PercentSliderPair& pair);
    void onAnalogDistortionTypeChanged();
    void onAnalogDistortionOutputClicked();
    /** Shows the details again when the selected target is this interface NRPN. */
    void refreshDetailsForInterfaceNrpn (int nrpn);
    /** The VOICE MIX LEVEL pair's percent. */
    double voiceMixLevelPercent();

    SectionHeader voiceMixHeader { "VOICE MIX" }, analogDistortionHeader { "ANALOG DISTORTION" };
    SectionHeader digitalEffectsHeader { "DIGITAL EFFECTS" }, routingHeader { "ROUTING" };
    juce::Label voiceOutCaption, voiceMixRouteCaption;
    juce::TextButton voiceOutButton, voiceMixRouteButton;
    juce::ImageComponent voiceOutLed;
    /** MAIN, AUX, OFF. */
    std::array<juce::ImageComponent, 3> voiceMixRouteLeds;
    std::array<juce::Label, 3> voiceMixRouteLabels;
    std::array<PercentSliderPair, percentPairCount> percentPairs;
    /** VOICE MIX MOD, ANALOG DISTORTION MOD, DIGITAL EFFECTS MOD. */
    std::array<InterfaceSwitchWidgets, 3> effectsModButtons;
    juce::Label distortionTypeCaption, distortionRouteCaption;
    juce::ComboBox distortionTypeSelector;
    juce::TextButton distortionRouteButton;
    /** MAIN, DFX1, DFX2. */
    std::array<juce::ImageComponent, 3> distortionOutputLeds;
    std::array<juce::Label, 3> distortionOutputLabels;

    bool voiceOutputOn = false;
    /** 1 MAIN, 2 AUX, 3 OFF. */
    int voiceMixOutputRoute = 1;
    /** Bit 0 MAIN, bit 1 DFX1, bit 2 DFX2. */
    int distortionOutputMask = 1;

    //==============================================================================================
    // Digital effects page: grid, algorithm selection, routing view, layout hooks and details
    // selection (Source/effects, Source/pages/MainComponentEffectsPageLayout.cpp)
    //==============================================================================================

    // Grid and selectors (built once, hidden; the EFFECTS page layout shows them)
    void buildDigitalEffectsPage();
    /** Rebuilds titles, names, ranges and value texts of all 36 cells for the current algorithm. */
    void refreshDigitalEffectGrid();
    void refreshDigitalEffectGridCells();
    /** Re-derives the name labels, keeping texts that layout overrides put there. */
    void refreshDigitalEffectGridLabels();
    /** The knob of a cell changed: value text, CONFIG sliders, host, macros, then its NRPN. */
    void onDigitalEffectCellChanged (int column, int row);
    /** Shows a raw value received for a cell without sending it back; columns and rows 0..5 only. */
    void applyDigitalEffectCellRaw (int column, int row, int raw);
    /** Keeps the two CONFIG sliders in step with the CONFIG cells (without notification). */
    void mirrorConfigToSignalFlow (int column, int row, double value);
    /** A CONFIG slider moved: the CONFIG knob it stands for takes the value and sends. */
    void onDigitalEffectConfigSliderMoved (bool outputSlider);
    /** The CONFIG row a slider stands for: for the Parallel algorithms the first or second
        output row, else the SEND row or the first output row; -1 for none. */
    int configSliderRow (bool outputSlider) const;
    std::optional<EffectCellDescription> describeDigitalEffectCell (int column, int row);
    /** The cell's NRPN, label and raw value without its texts: what reading it needs. */
    std::optional<EffectCellDescription> describeDigitalEffectCellValue (int column, int row);
    /** The cell as the current algorithm shows it, where it shows a cell with this NRPN there;
        without the texts unless asked for (a host reads every cell at every comparison). */
    std::optional<EffectCellDescription> describeLiveEffectCell (const EffectCellRef& cell, bool withTexts = true);
    std::optional<EffectCellDescription> resolveEffectTargetId (const juce::String& id);

    // Algorithm and category selection
    juce::String effectCategoryName() const;
    void fillEffectMenuForCategory (bool adoptFirst);
    void selectCategoryForEffect (int algorithm);
    void syncEffectSelectors();
    void sendDigitalEffectSelection();
    /** Applies an algorithm to the whole page at once. */
    void setDigitalEffectAlgorithm (int algorithm, bool send, bool adoptCategory);
    /** Records a change at once and applies it through a posted message; of a burst of
        changes only the newest is applied. */
    void digitalEffectAlgorithmChanged (int algorithm, bool userChange, bool adoptCategory);
    void onEffectCategorySelectorChanged();
    void onEffectSelectorChanged();
    /** Selects the current algorithm in the Digital FX layout panel's selector, when it has items. */
    void selectDigitalFxLayoutEffect();
    static void onEffectSelectorsResync (juce::Component::SafePointer<MainComponent> self, int generation);
    static void onDigitalEffectAlgorithmApplied (juce::Component::SafePointer<MainComponent> self);

    // Routing displays and the levels they draw
    void setUpEffectsRoutingDisplay (RoutingLcdDisplay& display, const juce::String& title);
    /** The FONT setting on both routing displays. */
    void applyEffectsRoutingFont();
    EffectConfigColumn currentEffectConfigColumn() const;
    int digitalEffectConfigValue (const juce::StringArray& labels, bool sum) const;
    SignalFlowLevels collectSignalFlowLevels() const;
    DigitalEffectConfigRowMatch findDigitalEffectConfigRow (const juce::StringArray& names, int n) const;
    void refreshEffectsRouting();

    // Layout hooks: one set of layout overrides per algorithm for the grid area
    bool isEffectsLayoutEditOpen();
    bool isDigitalFxLayoutMode();
    bool currentEffectIsNotDualMono() const;
    juce::String digitalEffectLayoutPrefix() const;
    void applyDigitalEffectLayoutOverrides();
    void applyDigitalEffectLayout();

    // EFFECTS page layout
    void setEffectsPageWidgetsVisible (bool show);
    void layoutEffectsPage (juce::Rectangle<int> page);
    void layoutProgramOutputCell (juce::Rectangle<int> cell);
    void layoutEffectGridBands (juce::Rectangle<int> grid);
    void applyDigitalEffectsGridBounds();
    /** True when unused grid columns take no band. */
    bool isCompactEffectGrid();

    // Details selection of the page's controls that are not parameter controls
    bool refreshDigitalEffectsSelectionPanel (juce::Component* component);
    bool showSliderDetails (const juce::String& name, int nrpn, const juce::Slider& control, bool bipolar);
    bool selectDigitalEffectCell (int column, int row);

    // Services of the effects user presets and the macros.
    void showEffectsUserPresetOverlay();
    void syncMacroKnobsWithTarget (const juce::String& targetId, int value, int minimum, int maximum);

    juce::TextButton effectsUserPresetsButton { "Effects User Presets" };
    juce::Label wedgePresetLabel, effectCategoryLabel, effectLabel;
    juce::ComboBox wedgePresetSelector, effectCategorySelector, effectSelector;
    A6Slider digitalFxSendSlider, digitalFxOutputSlider;
    std::array<juce::Label, 6> digitalEffectColumnTitles;
    std::array<std::array<A6CustomRangeSlider, 6>, 6> digitalEffectKnobs;
    std::array<std::array<juce::Label, 6>, 6> digitalEffectNameLabels;
    std::array<std::array<A6LcdLabel, 6>, 6> digitalEffectValueBoxes;
    RoutingLcdDisplay analogEffectsDisplay, digitalEffectsDisplay;

    /** The algorithm for which the knobs' custom ranges were last cleared. */
    int rangesResetForAlgorithm = 0;
    /** Set while the grid is rewritten: a knob its new range moves sends nothing. */
    bool digitalEffectGridRefreshInProgress = false;
    /** EFFECT CATEGORY item 1..7. */
    int effectCategoryFilter = 1;
    bool effectCategoryChosenByUser = false;
    /** Held while the selectors are brought in line or the surface lays out; the selector
        handlers ignore changes meanwhile. */
    bool effectSelectorSyncInProgress = false;
    bool effectLayoutRefreshPending = false;
    /** The EFFECT CATEGORY filter the EFFECT selector's items were made for; 0 before any. */
    int effectMenuCategory = 0;
    int algorithmChangeGeneration = 0;
    /** A pick (or a host change) has been recorded whose posted application, with its readback,
        has not run yet. */
    bool algorithmPickAwaitsReadback = false;
    int effectSelectorResyncGeneration = 0;
    /** The grid rectangle of the last EFFECTS page layout. */
    juce::Rectangle<int> storedEffectGridArea;
    /** The bounds the last layout gave the band captions and cell name labels (empty when hidden). */
    std::array<juce::Rectangle<int>, 6> storedEffectTitleBounds;
    std::array<std::array<juce::Rectangle<int>, 6>, 6> storedEffectNameBounds;

    //==============================================================================================
    // Wedge presets and the digital-effects readback (Source/effects/MainComponentWedgePresets.cpp,
    // MainComponentEffectReadback.cpp)
    //==============================================================================================

    // Assignment of a Wedge preset to each library slot, and the WEDGE PRESET selector
    /** The Wedge preset of every slot, -1 for none. */
    SlotTable<int> wedgePresetAssignments;
    /** The preset the selector shows, -1 for none. */
    int selectedWedgePreset = -1;
    /** The preset refreshWedgePresetSelector last showed. */
    int wedgePresetLastShown = -1;
    /** The slot's "wedgePreset" value for a document; void when the slot has no preset. */
    juce::var writeWedgePresetAssignment (int bank, int program) const;
    /** Takes a slot's assignment from its document object (null reads as none); true when it
        named a preset 0..227. Anything else clears the slot's assignment. */
    bool readWedgePresetAssignment (int bank, int program, const juce::DynamicObject* slotObject);
    /** Shows the current slot's assignment; never notifies the selector's listeners. */
    void refreshWedgePresetSelector();
    void onWedgePresetSelected();
    /** Drops the current slot's assignment, saving the environment unless told not to. */
    void clearWedgePresetAssignment (const juce::String& reason, bool save = true);
    /** Keeps the current slot's assignment only beside its preset's algorithm. When another
        algorithm is shown, a dump that gave it wins and the assignment is cleared for the
        reason given (the environment is saved soon, unless told not to); without a dump the
        preset is shown in the editor (nothing is sent). */
    void keepWedgePresetWithShownEffect (bool effectFromDump, const juce::String& reason, bool save = true);

    // Applying a preset and its paced transfer to the A6
    void applyWedgePreset (int preset);
    /** The preset's algorithm and values on the EFFECTS page, without sending anything. */
    void showWedgePresetEffect (const EffectPreset& preset);
    void startWedgePresetTransfer (const EffectPreset& preset);
    void sendWedgePresetSettingsStep (int transfer);
    void selectA6EffectsConfigScreen (int transfer);
    void finishWedgePresetTransfer (int transfer, bool success, const juce::String& message);
    /** Tested on the MIDI input thread for every effect NRPN no control takes. */
    bool isEffectReadbackEcho (int nrpn, int value) const;

    /** Raised by every apply and transfer start; a step of an older transfer does nothing. */
    int wedgeTransferGeneration = 0;
    /** The preset being sent, null when no transfer runs. */
    const EffectPreset* wedgeTransferPreset = nullptr;
    int wedgeTransferNextValue = 0;
    juce::int64 wedgeTransferStartMs = 0;
    /** Echoes of a Wedge transfer, armed here and tested by the MIDI input thread. */
    EffectReadbackCache effectReadbackCache;

    // Reading the effect values back from the A6's edit buffer after an algorithm change
    void scheduleDigitalEffectsReadback (int algorithm);
    void showEffectReadbackProgress (int algorithm, int readback);
    void startDigitalEffectsReadback (int algorithm, int readback, int attempt);
    void onDigitalEffectsReadbackTimeout (int algorithm, int readback);
    void finishEffectReadbackProgress (int readbackNumber, bool success, const juce::String& text);
    /** Hides a readback's overlay at once, without a message; for a readback that was dropped. */
    void abandonEffectReadbackProgress (int readback);
    bool applyDigitalEffectsReadback (const DecodedProgram& program, int readbackId, const juce::MemoryBlock& dump);
    /** Shows one stored effect byte of a Program dump in its grid cell; false when it names no
        cell or its scale cannot convert it. */
    bool applyStoredDigitalEffectParameters (int algorithm, int index, int storedByte);
    /** Writes the check files of an applied readback; returns the status-log report. */
    juce::String writeDigitalEffectReadbackCheck (const DecodedProgram& program, const juce::MemoryBlock& dump);

    /** Where the check files go; the user's documents folder unless a test moves it. */
    std::function<juce::File()> readbackCheckDocumentsFolder = []
    {
        return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    };

    /** The readback whose answer the MIDI thread took last; the time-out leaves that one to
        the answer. */
    std::atomic<int> effectReadbackAnswered { 0 };
    /** The readback that sent the edit-buffer request now pending: its answer ends that
        readback, not a newer one that waits for the request to finish. */
    std::atomic<int> effectReadbackRequested { 0 };

    static constexpr int effectReadbackStartDelayMs = 320;
    static constexpr int effectReadbackWaitMs = 500;
    static constexpr int effectReadbackMaxWaits = 14;
    static constexpr int effectReadbackTimeoutMs = 6000;

    //==============================================================================================
    // Trigger panels: the LFOs page's TRIGGER and SAMPLE & HOLD panels, the PERFORMANCE page's
    // arpeggiator trigger panel and the envelopes' TRIGGER and RE-TRIGGER overlays
    // (Source/pages/MainComponentTriggerPanels.cpp)
    //==============================================================================================

    /** Builds the two LFOs page panels (hidden, in the page content) with their looks, LED
        images and callbacks. */
    void buildLfoTriggerPanels();
    /** The arpeggiator's trigger panel: the re-trigger variant, sending NRPNs 911-916. */
    void buildArpeggiatorTriggerPanel();
    /** Both envelope trigger overlays, hidden children of the editor. */
    void buildEnvelopeTriggerOverlays();
    void wireEnvelopeTriggerOverlay (EnvelopeTriggerOverlayPanel& overlay, bool retrigger);
    /** The trigger id of a name on the selected LFO tab: "sh." on the S&H tab, else "lfo<n>.". */
    juce::String lfoTriggerParameterId (const juce::String& name) const;
    void placeLfoTriggerPanels();
    void placeEnvelopeTriggerOverlays (juce::Rectangle<int> viewport);
    void hideEnvelopeTriggerOverlays();
    /** Gives the LED colour (and with refreshImages the coloured LED images) to the panels. */
    void applyTriggerPanelLedColours (const juce::String& ledColour, bool refreshImages);

    LfoTriggerPanel lfoTriggerPanel, arpeggiatorTriggerPanel;
    LfoSampleHoldPanel sampleHoldPanel;
    EnvelopeTriggerOverlayPanel envelopeTriggerOverlay { "TRIGGER" }, envelopeRetriggerOverlay { "RE-TRIGGER" };

    //==============================================================================================
    // Section editor panels: the oscillator panels (Source/panels, their glue in
    // Source/pages/MainComponentOscillatorPanels.cpp and Source/parameters/MainComponentOscillatorRefresh.cpp)
    //==============================================================================================

    /** OSC 1 at index 0, OSC 2 at index 1: the same classes, told their oscillator only by the
        callbacks the editor installs. */
    std::array<Osc1TuningPanel, 2> oscTuningPanels;
    std::array<Osc1WavesPanel, 2> oscWavesPanels;
    std::array<OscEnvPitchPanel, 2> oscEnvPitchPanels;
    OscModulationPanel noiseExtModPanel;
    /** The OSC 1 and OSC 2 estimated-A4 readouts with their details as tooltips; hidden. */
    std::array<juce::Label, 2> oscTuningReadoutLabels;

    // Building and wiring: the panels go hidden into the page content; the OSCILLATORS layout
    // shows them in their bands.
    void buildOscillatorPanels();
    void wireOscTuningPanel (int oscillator);
    void wireOscWavesPanel (int oscillator);
    void wireOscEnvPitchPanel (int oscillator);
    void wireNoiseExtModPanel();
    /** Shows each oscillator panel in the band the layout pass cut for it, hides the others. */
    void placeOscillatorPanels();
    /** Tab 0..2 toggles the MODS overlay on the oscillator's MOD1..MOD3 route, tab 3 on its PWM route. */
    void onOscModTabSelected (int oscillator, int tab);
    /** Lights the waves panel's LED of an "OSCn MODk" or "OSCn PWM" route; false for any other route. */
    bool showOscillatorModRouteLed (const juce::String& routeName, bool on);
    /** The panels' LEDs take the default LED colour and the coloured images. */
    void applyOscillatorPanelLedColours();
    /** The square width at mid travel of both waves panels' width knobs. */
    void applyOscWavesSquareWidthCentre (double centre);

    // Refreshers: copy the parameter controls' values into the panels, sending nothing; a
    // panel whose controls are not all there keeps what it shows.
    Osc1TuningPanel& oscTuningPanel (int oscillator);
    Osc1WavesPanel& oscWavesPanel (int oscillator);
    OscEnvPitchPanel& oscEnvPitchPanel (int oscillator);
    void refreshOscTuningPanel (int oscillator, Osc1TuningPanel& panel);
    void refreshOscTuningPanels();
    void refreshOscWavesPanel (int oscillator, Osc1WavesPanel& panel);
    void refreshOscWavesPanels();
    void refreshOscEnvPitchPanel (int oscillator, OscEnvPitchPanel& panel);
    void refreshOscEnvPitchPanels();
    void refreshNoiseExtModPanel();
    /** Repaints OSC 1's square-wave picture ("editor.osc.squareDisplay") as a whole. */
    void repaintSquareWaveDisplay();

    //==============================================================================================
    // OSC 2 sync and OSC 2 TO OSC 1 FM panels, the MIX SETTINGS overlay with its Mix sends and
    // current-Mix reads (Source/pages/MainComponentOscillatorPanels.cpp,
    // Source/panels/MainComponentMixSettingsOverlay.cpp, Source/midi/MainComponentMixSettings.cpp)
    //==============================================================================================

    Osc2ToOsc1FmPanel osc2ToOsc1FmPanel;
    ModsPanel modsPanel;
    void buildOsc2FmAndSyncPanels();

    MixSettingsOverlayPanel mixSettingsOverlay;
    void buildMixSettingsOverlay();
    /** The MIX SETTINGS button: closes the overlay, or shows it and reads the current Mix. */
    void toggleMixSettingsOverlay();
    /** The bottom bar's MIX SETTINGS and CLEAR KNOBS buttons. */
    void wireBottomBarToolButtons();
    /** Places the overlay at the bottom of the page viewport, its layer and the MIX SETTINGS
        button in front while it shows. */
    void placeMixSettingsOverlay (juce::Rectangle<int> viewport);
    /** While the Mix settings overlay is open: its dismiss layer, the overlay and then the MIX
        SETTINGS button (which closes it) to the front. */
    void raiseMixSettingsOverlay();
    /** A row change: sends the Mix field and, once sent, keeps the value in the cached Mix
        image and the overlay's view of the channel. */
    void sendMixRowChange (const juce::String& label, int channel, int parameter, int value, int cachedByteInBlock);
    void sendMixEnable (int channel, bool on);
    void sendMixUseKeysChange (int channel, bool on);
    /** An edit that could not go out: the overlay says why and its rows become read-only. */
    void showMixSendFailure();

    /** Sends one Mix MIDI-edit message (value limited to -65536..65535, channel to 0..15);
        false, sending nothing, without a MIDI output. */
    bool sendMixSettings (const juce::String& label, int channel, int parameter, int value);
    /** The second step of a USE KEYS change, 120 ms after "CNTRL PAGE 2". */
    void sendMixUseKeys (int channel, bool useKeys);
    /** Reads the current Mix once, 350 ms after the last call, while the overlay shows. */
    void scheduleCurrentMixRead();
    /** "USER 012 — Pad": the bank word, the three-digit program and the slot name (Program banks). */
    juce::String describeMixChannelProgram (int bank, int program) const;
    void setMixSettingsStatus (const juce::String& text);
    void showMixChannels (const std::array<MixChannelRecord, MixImageLayout::channelCount>& channels, const juce::String& title);

    static constexpr int mixReadDebounceMilliseconds = 350;
    static constexpr int mixUseKeysDelayMilliseconds = 120;

    //==============================================================================================
    // Incoming NRPN routing, incoming route and interface values, display-model refresh
    // (Source/parameters)
    //==============================================================================================

    // The chain a queued NRPN from the A6 runs through (applyIncomingInterfaceNrpn): the A6's
    // envelope pages, the engine selectors, the modulation routes and their pages, the
    // PERFORMANCE widgets, the mix and filter switches, then the interface values. Handlers set
    // widgets without notification and send nothing; every applied value is reported to the host.
    bool followA6EnvelopePage (int nrpn, int value);
    /** Shows the ENVELOPES page with envelope e (clamped to 0..2) selected. */
    void selectEnvelopeTab (int envelope);
    bool applyEngineNrpn (int nrpn, int value);
    bool applyIncomingModRouteNrpn (int nrpn, int value);
    bool applyIncomingPerformanceNrpn (int nrpn, int value);
    bool applyIncomingMixNrpn (int nrpn, int value);
    /** Shows what the A6 shows for one of its modulation pages. */
    void followA6ModPage (const ModRoutePage& page);
    /** Switches a route (exact name) on or off as the A6 did; false for an unknown route. */
    bool applyA6ModRouteEnable (const juce::String& routeName, bool on);
    /** Tells the host a route field's value, re-encoded from the stored route where it can be. */
    void reportModRouteFieldToHost (const juce::String& routeName, int fieldCode, int value);
    bool applyInterfaceValue (int nrpn, int value, bool startReadback);
    /** Shows an interface value and reports it to the host; asAnEdit when the user's edit (a
        morph or a preset the user applies) gave it, so that it joins the gesture of that
        action (see reportEditToHost). */
    bool setInterfaceNrpnValue (int nrpn, int value, bool startReadback, bool asAnEdit = false);
    /** A parameter value the A6 implied (a trigger switch, a post-filter source): set silently,
        shown in the details when selected, reported to the host. */
    void applyImpliedParameterValue (const juce::String& parameterId, int raw);

    // Coalesced display refresh: any number of requests of a kind before its refresh runs cost
    // one refresh. Requests may come from any thread; refreshes run on the message thread and
    // never for an editor that has gone. The wave kind redraws at once, after 80 and after 240 ms.
    enum AsyncRefreshKind : int
    {
        tuningRefresh,
        waveRefresh,
        modulationRefresh,
        lfoRefresh,
        envelopeRefresh,
        postFilterRefresh,
        controlStateRefresh,
        asyncRefreshKindCount
    };

    void requestTuningDisplayRefresh();
    void requestWaveDisplayRefresh();
    void requestModulationDisplayRefresh();
    void requestLfoDisplayRefresh();
    void requestEnvelopeDisplayRefresh();
    void requestPostFilterDisplayRefresh();
    void requestControlStateRefresh();
    void requestAsyncRefresh (int kind);
    void performAsyncRefresh (int kind);
    void performWaveDisplayRefresh();

    /** The oscillator, envelope and LFO panels from the controls; every wider refresh starts here. */
    void refreshPanelDisplayModels();
    /** Every display model from the controls (after a section preset, a generated Program). */
    void refreshAllDisplayModels();
    /** Every parameter display and pending refresh after many values changed at once. */
    void refreshAllParameterDisplays();
    void repaintOsc2ToOsc1FmArea();
    /** The controls' values as the pure display-model functions read them. */
    ControlLookup controlLookup() const;

    // Envelope stage curves
    void initialiseEnvelopeStageCurves();
    /** Keeps a received "env<n>.smoothslope" or "env<n>.shape" value as stage curve types. */
    void storeEnvelopeStageShape (const juce::String& parameterId, int raw);
    /** The curve types envelope e (0..2) shows for stages 0..6. */
    std::array<int, 7> envelopeStageCurvesFor (int envelope) const;

    std::array<std::atomic<juce::uint8>, asyncRefreshKindCount> asyncRefreshPending {};

    // What the chain and the refreshes ask of the panels, overlays and effects grid
    /** Both envelope trigger overlays follow envelope e (0..2). */
    void setEnvelopeTriggerOverlayIndex (int envelope);
    /** Shows the TRIGGER overlay (never RE-TRIGGER) for envelope e, in front. */
    void showEnvelopeTriggerOverlay (int envelope);
    /** The LFOs page panels show tab 0..3 (3 is the sample and hold). */
    void selectLfoInPanels (int lfoTab);
    /** An arpeggiator trigger value (NRPNs 911-916) from the A6, shown on its panel. */
    void applyArpTriggerPanelValue (int nrpn, int value);
    /** Reports a grid cell's value to the host under its effect target id. */
    void reportDigitalEffectCellToHost (int column, int row, int raw);

    /** The envelope panel and both trigger overlays show envelope e (clamped to 0..2). */
    void selectEnvelopeInPanels (int envelope);
    // The MODS overlay's service the chain calls.
    void openModOverlay (const juce::String& destination, int section);

    //==============================================================================================
    // Sidebar tools: tool state, assignable targets, MORPH KNOB, settings clipboard, NOTES and
    // the sidebar panes (Source/tools, Source/overlays/MainComponentSidebarPanes.cpp)
    //==============================================================================================

    // Tool state kept per library slot
    juce::var buildSidebarToolStateJson();
    juce::var buildMorphStateJson();
    juce::var buildMacroStateJson();
    juce::var buildMidiControlStateJson();
    bool applySidebarToolStateJson (const juce::var& state);
    void applyMorphStateJson (const juce::var& morph);
    void applyMacroStateJson (const juce::var& macros);
    void applyMidiControlStateJson (const juce::var& midiControl);
    bool hasSidebarToolStateForSlot (int bank, int program) const;
    void storeSidebarToolStateForSlot (int bank, int program, const juce::var& state);
    void storeCurrentSidebarToolState();
    void updateSidebarToolSlot();
    /** Writes "controlPages" into a document for a slot that has tool state worth keeping. */
    void putControlPages (juce::DynamicObject* document, int bank, int program);
    /** The "controlPages" value putControlPages writes for a slot; void when it writes none. */
    juce::var controlPagesFor (int bank, int program);
    bool restoreSidebarToolStateForCurrentSlot();
    /** Makes the selected slot the tool slot, with its own tools (none for another slot that
        has none) unless told to keep the tools shown. */
    void takeToolSlotFromSelection (bool showSlotTools = true);
    void resetSidebarToolState();
    /** Every user change of a tool ends here: stored for the slot and marked for Auto Save. */
    void storeSidebarStateAndMarkDirty();
    /** Turns the MACROS page's mode button off and empties its targets and knobs (silently). */
    void clearMacroPageState();

    /** Set while tool state is applied or reset: nothing is stored into a slot meanwhile. */
    bool sidebarToolApplyInProgress = false;
    /** Macro targets (assignable target ids, empty when unassigned); the knobs hold the values. */
    std::array<juce::String, 8> macroTargets;
    /** MIDI CONTROL assignments by target id, and the 7-bit CC numbers of targets. */
    std::map<juce::String, MidiControlAssignment> midiControlAssignments;
    std::map<juce::String, int> midiControlCcNumbers;

    // Assignable targets
    bool isAssignableTargetId (const juce::String& targetId);
    juce::String describeTargetId (const juce::String& targetId);

    // MORPH KNOB
    void applyMorphKnob();
    void morphKnobChanged();
    bool assignMorphSlotFromParameter (const A6ParameterInfo& info, int rawValue);
    void syncMorphSlotsWithParameter (const A6ParameterInfo& info, int rawValue);
    void syncMorphSlotsWithInterfaceNrpn (int nrpn, int rawValue);
    bool isMorphHandleAssigned (int handle) const;
    bool isAnyMorphSlotAssigned() const;
    /** The raw range of a handle's slot: the parameter's, 0..4095 for NRPNs, else 0..0. */
    juce::Range<int> morphSlotRawRange (int handle) const;
    int morphEndpointRawFromValue (int handle, double value);
    std::optional<int> parseMorphEndpointText (int handle, const juce::String& text);
    void morphEndpointTextEdited (int handle);
    void setMorphEndpoint (int handle, int raw);
    bool beginMorphEndpointDrag (const juce::MouseEvent& event);
    void flipMorphSlot (int slot);
    void flipMorphSlotAndLeaveFlipMode (int slot);
    void clearMorphSlot (int slot);
    void clearMorphSlotData (int slot);
    void shuffleMorphEndpoints();
    void randomizeMorphSlots();
    void onMorphAssignClicked();
    void onMorphButtonOneClicked();
    juce::String morphSlotTargetText (int slot);
    juce::String morphEndpointLabelText (int handle);
    void refreshMorphPanel();
    void wireMorphKnobPage();
    /** The control of a kind-1 slot's parameter, or null (the slot is then dead). */
    ParameterControl* morphSlotControl (const MorphSlot& slot) const;
    juce::Random& morphRandom();

    std::array<MorphSlot, 4> morphSlots;
    bool morphAssignMode = false, morphFlipArmed = false, morphClearArmed = false, morphAwaitingParameter = false;
    int morphSelectedSlot = -1;
    /** The endpoint handle (0..3 low, 4..7 high) being dragged, -1 none. */
    int morphDragHandle = -1;
    double morphDragStartValue = 0.0;
    int morphDragLastRaw = 0;
    /** Tests draw RANDOM and SHUFFLE from a seeded source; otherwise a per-thread one. */
    juce::Random* morphRandomSource = nullptr;

    // Settings clipboard and NOTES
    bool trackActiveSidebarTool (juce::Component* component);
    int activeSidebarToolPage();
    juce::var buildSidebarSettingsDocument (int page);
    void copySidebarSettings();
    void pasteSidebarSettings();
    bool pasteToolSettings (int page, const juce::var& parsed);
    bool pasteNotesSettings (const juce::String& clipboardText, const juce::var& parsed);
    juce::String notesTextForCurrentScope() const;
    void setNotesTextForCurrentScope (const juce::String& text);
    void setNotesText (int scope, int bank, int program, const juce::String& text);
    void commitNotesEdit();
    void commitDueNotesEdit();
    void onNotesScopeClicked (int scope);
    void onNotesEditorChanged();
    void refreshNotesScopeButtons();
    void showNotesTextForCurrentScope();
    void wireNotesAndClipboard();
    /** A log line written only while MONITOR is shown, after the alert sound when refused. */
    void logSidebarTool (const juce::String& text, bool refused);

    int activeToolPage = 0;
    int notesScope = 0;
    bool notesShowGuard = false, notesEdited = false;
    juce::uint32 lastNotesEditTime = 0;
    /** The slot (and its bank) shown when the pending notes edit began. */
    int notesEditBank = 0, notesEditProgram = 0;
    /** The millisecond clock of the notes commit; tests inject their own. */
    std::function<juce::uint32()> notesClock = [] { return juce::Time::getMillisecondCounter(); };
    /** The clipboard the tools copy to; tests use an in-memory one. */
    std::unique_ptr<TextClipboard> toolClipboard = std::make_unique<SystemTextClipboard>();

    // Sidebar panes
    void setUpSidebarPaneLists();
    void fillSidebarPageComboItems (juce::ComboBox& list, int page);
    void enableAllSidebarPageItems (juce::ComboBox& list);
    void onSidebarPaneListChanged();
    void updateMonitorShownFlag();
    void hideSidebarPaneComponents();
    void layoutSidebarPanes (juce::Rectangle<int> pane, juce::ComboBox& list, juce::Label& placeholder,
                             bool& detailsClaimed, bool& monitorClaimed);
    void layoutAllSidebarPanes (const SurfaceLayout& layout);
    void showSidebarPanePlaceholder (juce::Rectangle<int> area, juce::Label& placeholder, const juce::String& title,
                                     const juce::String& message);
    void layoutMonitorPane (juce::Rectangle<int> area);
    void layoutMorphKnobPane (juce::Rectangle<int> area);
    void layoutMacrosPane (juce::Rectangle<int> area);
    void layoutNotesPane (juce::Rectangle<int> area);
    void layoutMidiControlPane (juce::Rectangle<int> area);
    void layoutParameterHelpPane (juce::Rectangle<int> area);
    void layoutDigitalFxConfigPane (juce::Rectangle<int> area);
    bool isDigitalFxConfigPaneValid() const;
    bool isSidebarPageShown (int page) const;
    void wireSidebarToolRows();
    /** Opens or closes the expanded PARAMETER HELP view beside the help pane, above yLimit. */
    void layoutExpandedParameterHelp (juce::Rectangle<int> area, int yLimit);
    TopBarMenuDismissOverlay helpDismissLayer;
    void clearStatusLog();
    void copyStatusLog();

    juce::ComboBox sidebarTopList, sidebarBottomList;
    std::array<juce::Label, 2> sidebarPlaceholders;

    // Services of other subsystems the sidebar tools call.
    void saveMidiControlAssignments();
    bool saveDigitalFxLayout();

    //==============================================================================================
    // External controller input and MIDI CONTROL: decoding on the controller's MIDI thread,
    // learning, dispatch to targets on the timer, and the MIDI CONTROL page
    // (Source/midi/MainComponentControllerInput.cpp, Source/tools/MainComponentMidiControl*.cpp)
    //==============================================================================================

    /** The decoder starts afresh: every channel's numbers, data-entry bytes and MSBs empty. */
    void resetControllerDecoding();
    /** The A6 input's NRPN assembly state of a channel 1..16, read under its lock. */
    NrpnAssembler::ChannelState a6NrpnChannelState (int channel);

    // Learning
    void onMidiLearnClicked();
    void refreshMidiLearnButton();
    void resetMidiLearnState();
    bool learnFromQueuedCandidates (bool& deferred);
    bool learnMidiControl (const juce::String& targetId, MidiControlAssignment& source);
    bool upgradeLearnedMidiControl (const ControllerEvent& event);

    // Dispatch, once per timer tick
    void drainControllerQueue();
    bool dispatchControllerEvent (const ControllerEvent& event);
    bool applyValueToTarget (const juce::String& targetId, const ControllerEvent& event);

    // The page
    void wireMidiControlPage();
    juce::String midiControlPageText();
    juce::String midiControlValueText();
    juce::String midiControlCurrentValueText (const juce::String& targetId);
    std::optional<MidiControlAssignment> findMidiControlAssignment (const juce::String& targetId) const;
    juce::String parameterMidiControlText (const A6ParameterInfo& info) const;
    /** True when the page's dropdowns edit something: a target is selected, or the layout
        editor shows beside the page. */
    bool isMidiControlPageLive();
    /** The LSB row shows for a live page whose assignment is 14-bit CC, NRPN or RPN. */
    bool isMidiControlLsbRowShown();
    void refreshLearnedMessageLabels();
    void refreshMidiLearnLabelColours();
    void assignMidiControlFromPage();
    bool assignMidiControl (const juce::String& targetId, const juce::String& targetName, MidiControlAssignment& assignment,
                            bool withLogLine);
    bool clearMidiControlAssignment();
    /** The assignments completed by the targets known only by a CC number, assignable ids only. */
    std::map<juce::String, MidiControlAssignment> completedMidiControlAssignments();
    /** Rebuilds the PARAMETER DETAILS text when it shows this target's parameter. */
    void refreshDetailsTextForAssignedParameter (const juce::String& targetId);

    /** What LEARN captured last as a 7-bit CC, which a following 14-bit CC, NRPN or RPN of
        the same control may replace within 1000 ms. Empty: no target, controller -1. */
    struct MidiLearnCapture
    {
        juce::String target;
        MidiControlAssignment source { midiControlCc7, 0, -1, 32 };
        juce::uint32 time = 0;
    };

    MidiLearnCapture midiLearnCapture;
    /** Set while the page writes its own dropdowns. */
    bool midiControlPageUpdating = false;
    /** The millisecond clock of controller events and learning; tests inject their own. Read on
        the MIDI threads too, so it is set only before the ports open. */
    std::function<juce::uint32()> controllerClock = [] { return juce::Time::getMillisecondCounter(); };

    //==============================================================================================
    // LFO wave and sync panels: the LFOs page's wave panel with its three LFO pictures and
    // switches, and the SYNC panel (Source/pages/MainComponentLfoPanels.cpp)
    //==============================================================================================

    /** Builds both panels (hidden, in the page content) with their looks, LED images and callbacks. */
    void buildLfoWaveAndSyncPanels();
    /** The wave, trigger and sync panels show the selected LFO tab. */
    void showLfoTabInPanels();
    void placeLfoWaveAndSyncPanels();
    /** The badges and the wave-type preset button take the layout colour. */
    void applyLfoPanelLayoutColour();
    /** Gives the LED colour (and with refreshImages the coloured LED images) to the wave panel. */
    void applyLfoPanelLedColours (const juce::String& ledColour, bool refreshImages);

    LfoWavePanel lfoWavePanel;
    LfoSyncPanel lfoSyncPanel;

    //==============================================================================================
    // Envelope panel: the ENVELOPES page's editor of ENV 1-3 and what its reports edit
    // (Source/pages/MainComponentEnvelopePanel.cpp)
    //==============================================================================================

    /** Builds the panel (hidden, in the page content) with its looks, LED images and callbacks,
        and gives it the ENVELOPE TIME RESPONSE setting. */
    void buildEnvelopePanel();
    /** TRIGGER or RE-TRIGGER: closes both overlays when this one shows, else opens this one
        alone for the selected envelope and points the envelope's "trigselect" at it. */
    void toggleEnvelopeTriggerOverlay (bool retrigger);
    /** Sends the time of stage 1, 2, 3, 5 or 6 of the selected envelope at once, as the panel
        shows it; the control keeps its value. */
    void sendEnvelopeStageTime (int stage);
    /** The curves of every envelope's stages, into the panel. */
    void applyEnvelopeStageCurves();
    /** Lights the panel's MOD LED of an "ENV n MOD m" route; false for any other route. */
    bool showEnvelopeModRouteLed (const juce::String& routeName, bool on);
    void placeEnvelopePanel();
    /** The DYNAMICS header, the trigger buttons and the displays take the layout colour. */
    void applyEnvelopePanelLayoutColour();
    void applyEnvelopePanelLedColours (const juce::String& ledColour, bool refreshImages);

    EnvelopePanel envelopePanel;

    //==============================================================================================
    // File commands, SysEx import and export, the tag-hash export and bank-sync results
    // (Source/library/MainComponentFileCommands.cpp, MainComponentSysExImport.cpp,
    // MainComponentSysExExport.cpp; Source/midi/MainComponentTagHashExport.cpp,
    // MainComponentBankSyncResults.cpp)
    //==============================================================================================

    // SysEx import: the file is read once; the prompt's and the choosers' callbacks hold the
    // analysis, nothing is kept here.
    void importSysExFile (const juce::File& file);
    void chooseImportDestination (std::shared_ptr<const SysExImportAnalysis> analysis, const juce::File& source, int choice);
    /** Writes one Program document per imported Program into the folder, never replacing a
        file; the number written. */
    int splitImportedBank (const SysExImportAnalysis& analysis, const juce::File& source, const juce::File& folder);
    void saveImportedDocument (const juce::File& target, const juce::var& document, const juce::String& kind,
                               const juce::String& completion);

    // SysEx export
    void showSysExExportChoice();
    void exportEditorEnvelopeSysEx();
    void exportProgramOrBankSysEx (bool bank);
    juce::MemoryBlock buildEditorEnvelopeSysEx (juce::String& error);
    juce::MemoryBlock exportCachedProgramSysEx (juce::String& error);
    juce::MemoryBlock exportCurrentBankSysEx (juce::String& error);
    /** Reports why the bytes are missing, or offers the save dialog that writes them. */
    void offerSysExExport (const juce::MemoryBlock& bytes, const juce::String& error, const juce::String& kind, const juce::File& startFile);
    void exportA6ProgramEditBufferSysEx();
    void requestEditBufferForExport (const juce::File& target, const juce::String& kind);
    void handleExportEditBufferTimeout (int requestNumber);
    /** Ends a pending A6 PROGRAM export unanswered, with its report; nothing when none is pending. */
    void abandonSysExExportRequest();
    bool refuseA6ProgramExport();
    void reportSysExExport (const juce::String& text);
    /** Numbers the A6 PROGRAM requests, so that each time-out ends only its own. */
    int sysExExportRequestNumber = 0;

    // Tag-hash export
    struct TagHashCandidate
    {
        int bank = 0;
        int program = 0;
        juce::String slotName;
        juce::StringArray tags;
    };

    struct TagHashExportJob
    {
        bool running = false;
        std::vector<TagHashCandidate> candidates;
        std::vector<int> banksToRequest;
        size_t nextBankIndex = 0;
        /** syncClock time of the current bank's request; 0 for none. */
        juce::int64 requestTime = 0;
    };

    bool findTagHashCandidateDump (const TagHashCandidate& candidate, juce::MemoryBlock& dump);
    bool isTagHashCandidateReady (const TagHashCandidate& candidate);
    void requestNextTagHashBank();
    void checkTagHashTimeout();
    /** Timer step: the time-out, then a finished bank leads to the next one or the file. */
    void advanceTagHashExport();

    TagHashExportJob tagHashExport;
    /** Shows a written file in the system's file manager; tests record it instead. */
    std::function<void (const juce::File&)> revealFileToUser = [] (const juce::File& file) { file.revealToUser(); };

    // Bank-sync results
    /** Writes the Program documents and the Bank document of the received bank; the summary lines. */
    juce::String writeBankSyncFiles (int bank);
    /** The receiveNumber of the received bank, read under the receive lock. */
    int receivedBankNumber();

    // Services the sidebar tools and the surface call
    /** Environment notes were committed: the next Auto Save pass saves the environment. */
    void markEnvironmentDirty();

    //==============================================================================================
    // MACROS, the MODS overlay and the small overlay panels (Source/tools/MainComponentMacros.cpp,
    // Source/overlays/MainComponentModOverlay.cpp)
    //==============================================================================================

    // MACROS
    void wireMacroPage();
    void macroKnobChanged (int index);
    /** Drives a target with x in 0..1; false when the id names nothing a macro can move. */
    bool applyMacroValue (const juce::String& targetId, double x);
    void selectMacro (int index);
    void setMacroAssignMode (bool on);
    void enterMacroClearMode();
    void clearMacroAssignment (int index);
    void setMacroKnobFromRange (int index, int value, int minimum, int maximum);
    void setMacroKnobPosition (int index, double fraction);
    void setMacroStatusMessage (const juce::String& text);
    juce::String macroStatusText (int index);
    juce::String macroButtonText (int index);
    bool isAnyMacroAssigned() const;

    int selectedMacro = -1;
    bool macroAssignMode = false, macroAwaitingTarget = false, macroClearMode = false;
    /** Set while the program moves a macro control, so that its change handler does nothing. */
    bool macroKnobUpdateGuard = false;
    /** A message that stands in the status line until it is cleared. */
    juce::String macroStatusMessage;

    // The MODS overlay (the store of the 47 routes), the construction overlays and the credits
    void buildOverlayPanels();
    void applyLayoutColourToOverlayPanels();
    void hideConstructionOverlays();
    /** Stores one route's values by route-table index in the MODS overlay. */
    void storeModRouteState (int index, const ModRouteState& state);
    void placeModOverlay (juce::Rectangle<int> viewport);
    void placeConstructionOverlays (juce::Rectangle<int> viewport);
    void placeCreditsPanel();

    ModOverlayPanel modOverlay;
    ConstructionOverlayPanel sequencerOverlay { "SEQUENCER", "SEQUENCER FUNCTIONS UNDER CONSTRUCTION" },
                             trackingOverlay { "TRACKING", "TRACKING IS UNDER CONSTRUCTION" },
                             croutesOverlay { "CROUTES", "CROUTES WINDOW IS UNDER CONSTRUCTION" };
    /** The transparent layer behind the Mix settings and construction overlays; a press on it
        closes them (added by buildOverlayPanels, shown while the Mix overlay is). */
    TopBarMenuDismissOverlay overlayPanelsDismissLayer;
    CreditsPanel creditsPanel;
    TopBarMenuDismissOverlay creditsDismissLayer;

    //==============================================================================================
    // User presets: effects, envelope and section presets, their files and factory seeds, and
    // the preset overlays (Source/tools/MainComponentUserPresets.cpp)
    //==============================================================================================

    // Effects presets
    juce::StringArray effectsUserPresetNames() const;
    EffectsUserPreset captureEffectsUserPreset (const juce::String& name);
    UserPresetFolderWrite writeEffectsUserPresetFiles();
    void storeEffectsUserPreset (const juce::String& name);
    void removeEffectsUserPreset (int index);
    void confirmDeleteEffectsUserPreset (int index);
    void applyEffectsUserPreset (int index);

    // Envelope presets, one list per envelope (index 0..2)
    juce::StringArray envelopeUserPresetNames (int index) const;
    EnvelopeUserPreset captureEnvelopeUserPreset (int index, const juce::String& name);
    UserPresetFolderWrite writeEnvelopeUserPresetFiles (int index);
    void storeEnvelopeUserPreset (int index, const juce::String& name);
    void removeEnvelopeUserPreset (int index, int presetIndex);
    void confirmDeleteEnvelopeUserPreset (int index, int presetIndex);
    void applyEnvelopeUserPreset (int index, int presetIndex);

    // Section presets, one list per section id
    std::vector<SectionPresetInterfaceValue> captureSectionInterfaceValues (const juce::String& sectionId);
    juce::StringArray sectionUserPresetNames (const juce::String& sectionId) const;
    SectionUserPreset captureSectionUserPreset (const juce::String& sectionId, const juce::String& name);
    UserPresetFolderWrite writeSectionUserPresetFiles (const juce::String& sectionId);
    void storeSectionUserPreset (const juce::String& sectionId, const juce::String& name);
    void removeSectionUserPreset (const juce::String& sectionId, int index);
    void confirmDeleteSectionUserPreset (const juce::String& sectionId, int index);
    void applySectionUserPreset (const juce::String& sectionId, int index);

    // Shared by the three kinds
    /** The raw value of a display value as the parameter's control converts it (a downward
        display range linearly); 0 when the editor has no control for the parameter. */
    int userPresetRawFromDisplayValue (const juce::String& parameterId, double displayValue) const;
    FactoryPresetConversions factoryPresetConversions() const;
    /** Rewrites one list's folder; a failure is noted for reportUserPresetWriteFailures. */
    UserPresetFolderWrite writeUserPresetFolder (const juce::File& folder, const std::vector<UserPresetFileText>& documents,
                                                 UserPresetFileSet& owned);
    /** Tells the user that a preset name was not stored because the folder takes no file for
        it (status log and an OK alert), in place of a report of the folder. */
    void refuseUserPresetName (const juce::String& name, const juce::File& folder);
    /** Tells the user, once for all failures noted since the last report, which folders could
        not be written (status log and an OK alert). */
    void reportUserPresetWriteFailures();
    /** Asks before a deletion; on DELETE the preset then bearing exactly that name goes. */
    void confirmUserPresetDeletion (const juce::String& title, const juce::String& name,
                                    std::function<void (MainComponent&, const juce::String&)> removeNamed);
    using UserPresetOverlaySlot = std::unique_ptr<EffectsUserPresetOverlay> MainComponent::*;
    /** Opens a preset overlay in its slot (replacing the one there) over the whole surface. */
    void openUserPresetOverlay (UserPresetOverlaySlot slot, const juce::String& title, std::function<void (int)> load,
                                std::function<void (int)> remove, std::function<void (const juce::String&)> save,
                                const juce::StringArray& names, int selection);
    /** The open overlays take the layout colour as their accent. */
    void applyLayoutColourToUserPresetOverlays();

    std::vector<EffectsUserPreset> effectsUserPresets;
    int selectedEffectsUserPreset = -1;
    std::unique_ptr<EffectsUserPresetOverlay> effectsPresetOverlay;

    std::array<std::vector<EnvelopeUserPreset>, 3> envelopeUserPresets;
    std::array<int, 3> selectedEnvelopeUserPreset { { -1, -1, -1 } };
    int envelopePresetOverlayEnvelope = 0;
    std::unique_ptr<EffectsUserPresetOverlay> envelopePresetOverlay;

    std::map<juce::String, std::vector<SectionUserPreset>> sectionUserPresets;
    std::map<juce::String, int> selectedSectionUserPreset;
    juce::String sectionPresetOverlaySection;
    std::unique_ptr<EffectsUserPresetOverlay> sectionPresetOverlay;

    /** The files each list has loaded or written: the only ones its rewrites delete. */
    UserPresetFileSet effectsUserPresetFiles;
    std::array<UserPresetFileSet, 3> envelopeUserPresetFiles;
    std::map<juce::String, UserPresetFileSet> sectionUserPresetFiles;
    /** Folders that could not be written since the last report. */
    juce::StringArray userPresetWriteFailures;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponent)
};
