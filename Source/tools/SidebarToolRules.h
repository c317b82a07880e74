#pragma once

#include "tools/MidiControlAssignment.h"

#include <juce_core/juce_core.h>
#include <optional>

/** Rules of the sidebar tools that need no editor: reading tool state leniently, the
    morph knob's arithmetic and texts, the pane pages, the settings clipboard and notes. */

//==============================================================================================
// Reading tool state from documents, the clipboard and host state

/** A property as a number: the default for a null object, an absent or void property;
    otherwise the value as juce::var converts it ("12abc" 12, true 1, objects 0). */
double readDoubleProperty (const juce::DynamicObject* object, const char* name, double defaultValue);

/** A property as text: the default for a null object, an absent or void property. */
juce::String readStringProperty (const juce::DynamicObject* object, const char* name, const juce::String& defaultValue);

/** A number clamped to minimum..maximum in double, then rounded half away from zero, so
    that 1e300, infinity and NaN (read as the minimum) never overflow. */
int clampRoundToInt (double value, int minimum, int maximum) noexcept;

/** A property read with readDoubleProperty, clamped and rounded by clampRoundToInt. */
int readClampedIntProperty (const juce::DynamicObject* object, const char* name, double defaultValue,
                            int minimum, int maximum);

/** The input type of a word: contains "nrpn" NRPN, else "rpn" RPN, else "14" or "fourteen"
    14-bit CC, else 7-bit CC (trimmed, any letter case). */
MidiControlInputType parseMidiControlInputType (const juce::String& word);

/** "7bitCc", "14bitCc", "nrpn" or "rpn" (7-bit CC for any other value). */
juce::String midiControlInputTypeWord (int inputType);

//==============================================================================================
// MORPH KNOB

/** The raw value of an endpoint pair at a knob position 0..100: round(low + t (high - low))
    with t clamped to 0..1, computed in double, then clamped to minimum..maximum. */
int morphRawAt (double knob, int low, int high, int minimum, int maximum) noexcept;

/** An interface value as the morph panel shows it: raw clamped to 0..4095 as a percent
    (0.0..100.0) or as a pan position ("L 100.0", "C", "R 100.0"), upper case. */
juce::String morphEndpointText (int raw, bool panDisplay);

/** A typed pan position: "C" 0; "L" then a number gives minus its magnitude, "R" plus it;
    a bare number keeps its sign. Trimmed, any letter case. */
std::optional<double> parsePanValueText (const juce::String& text);

//==============================================================================================
// Sidebar panes

struct SidebarPanePages
{
    int top = 1;
    int bottom = 3;

    bool operator== (const SidebarPanePages& other) const noexcept { return top == other.top && bottom == other.bottom; }
};

/** Whether a page may stand in a pane: 1..11, 8..10 only in diagnostic mode, 11 only while
    DIGITAL FX CONFIG is valid. */
bool isValidPanePage (int page, bool diagnosticMode, bool digitalFxConfigValid) noexcept;

/** Both pane pages made valid and different: an invalid top becomes 1, an invalid bottom 3;
    a collision moves the page that was invalid (the bottom first); two valid equal pages stay. */
SidebarPanePages validatePanePages (SidebarPanePages pages, bool diagnosticMode, bool digitalFxConfigValid) noexcept;

/** DIGITAL FX CONFIG is valid in diagnostic mode on the EFFECTS page while either pane shows
    LAYOUT EDIT or DIGITAL FX CONFIG. */
bool isDigitalFxConfigValid (SidebarPanePages pages, bool diagnosticMode, bool effectsPageShown) noexcept;

//==============================================================================================
// Settings clipboard and notes

/** True for the tool pages whose settings copy and paste: 3, 4, 5 and 7. */
bool isSidebarToolPage (int page) noexcept;

/** "Morph Knob", "Macro", "Notes", "MIDI Control"; "Sidebar" for any other page. */
juce::String sidebarToolPageName (int page);

/** "morph", "macros", "notes", "midiControl"; empty for any other page. */
juce::String sidebarToolPageKey (int page);

inline constexpr const char* sidebarSettingsFormat = "OrvaneSidebarSettings";

/** An object whose "format" is "OrvaneSidebarSettings" and whose "page" is the page's key. */
bool isMatchingSidebarSettingsDocument (const juce::var& parsed, int page);

enum NotesScope
{
    notesScopeProgram = 0,
    notesScopeMix = 1,
    notesScopeBank = 2,
    notesScopeEnvironment = 3
};

/** "program", "mix", "bank", "environment"; "program" for any other value. */
juce::String notesScopeWord (int scope);

/** PROGRAM only for the Program banks 0..2, MIX only for the Mix banks 3..4, BANK and
    ENVIRONMENT always. */
bool isNotesScopeAllowed (int scope, int bank) noexcept;

/** The scope after the selection moved to a bank: program and mix follow the bank's kind,
    bank and environment stay, anything else becomes the bank kind's own scope. */
int notesScopeForBank (int scope, int bank) noexcept;

/** A notes edit is committed once 750 ms have passed since the last keystroke, counted in
    unsigned 32-bit milliseconds so that the counter's wrap changes nothing. */
bool isNotesEditDue (juce::uint32 now, juce::uint32 lastEdit) noexcept;
