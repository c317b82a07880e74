#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** The texts of the settings pages' help displays: what each page says while nothing is
    pointed at, and what each control says about itself while the mouse is over it. A hover
    text is the control's name in upper case, a line feed and the explanation. */
namespace SettingsHelpTexts
{
extern const char* const a6SettingsDefault;
extern const char* const programSettingsDefault;
extern const char* const midiSettingsDefault;
extern const char* const generationDefault;

/** The two fixed displays of the A6 Settings page: what to set on the A6's own PANEL and
    MIDI tabs of its GLOBAL menu. */
extern const char* const a6PanelTabSetup;
extern const char* const a6MidiTabSetup;

enum class A6Control
{
    programSync,
    bankSync,
    systemSync,
    oscEngine,
    filterEngine
};

enum class MidiControl
{
    a6Input,
    a6InputChannel,
    a6Output,
    a6OutputChannel,
    controllerInput,
    controllerChannel,
    controllerMode,
    scanDevices,
    openInput,
    openOutput,
    openControllerInput,
    followIncoming,
    sendImmediately,
    sendShownValues
};

/** The Program Settings controls; the first sixteen in the order of their captions. */
enum class ProgramControl
{
    squareWidthFix,
    envelopeTimeResponse,
    defaultPage,
    sidebarTop,
    sidebarBottom,
    digitalFxParameters,
    layoutColour,
    defaultLedColour,
    lcdColour,
    lcdScreenType,
    valueBoxColour,
    dropdownColour,
    font,
    diagnosticMode,
    unsavedWarnings,
    autoSaveTools,
    resetWarnings
};

enum class GenerationControl
{
    createTagHashFile,
    generationRange,
    analogDistortion,
    digitalEffects,
    mono,
    poly,
    tagReference,
    captureFilterMap,
    captureFxMap,
    safeRating,
    experimentalRating,
    badRating
};

const char* hoverText (A6Control) noexcept;
const char* hoverText (MidiControl) noexcept;
const char* hoverText (ProgramControl) noexcept;
const char* hoverText (GenerationControl) noexcept;

/** The Librarian button of a storage action 0..10 (the order of storageActionCaption);
    empty outside that range. */
const char* librarianHoverText (int storageAction) noexcept;

/** A category button of the Generation page: BASS generates; the other categories are shown
    under their label but wait for a verified recipe. */
juce::String generationCategoryHoverText (int category, const juce::String& label);

/** One control of a settings page: the components that stand for it (the control and its
    caption) and the text it shows. */
struct HoverEntry
{
    std::vector<const juce::Component*> components;
    juce::String text;
};

/** The text for the component under the mouse: the component and then each of its parents
    is compared with the entries in order, and the first entry that holds one of them gives
    the text; empty when none does. So the arrow button inside a list finds the list's text. */
juce::String findHoverText (const juce::Component* underMouse, const std::vector<HoverEntry>& entries);
} // namespace SettingsHelpTexts
