/*
 * Holds the fixed help wording of the settings pages and finds the piece that fits the mouse
 * position. The page defaults are plain constants, while the hover texts are chosen by control:
 * one overload for each enum, an index for the storage buttons, and a category with its label for
 * the generation buttons. The caller pairs these texts with components in HoverEntry lists, and
 * findHoverText searches such a list from the component under the mouse upwards. Nothing here
 * keeps state, so the functions can be called in any order.
 */
#include "overlays/SettingsHelpTexts.h"

#include <algorithm>

namespace SettingsHelpTexts
{
// A const pointer at namespace scope has internal linkage unless it was declared extern first. The
// include of the header above provides that declaration, so removing it would hide these constants
// from the other translation units.
const char* const a6SettingsDefault =
    "A6 HARDWARE SETUP\nThe Andromeda does not provide any method to control or read GLOBAL settings from an external device.\n\n"
    "To make sure your Andromeda unit is ready to communicate with the Orvane, please press the GLOBAL button and make sure "
    "the following settings are correct:\n\nHover over a button to describe what it does";

const char* const programSettingsDefault = "Hover over a Program setting to see what it changes.";

const char* const midiSettingsDefault =
    "MIDI SETUP\nChoose the A6 input and output ports, set their CTRL CH options, then open both ports.\n\n"
    "For an external controller, choose CONTROLLER INPUT, CTRL CHANNEL, and CTRL MODE, then open the controller input. "
    "Learned mappings are managed in the MIDI CONTROL sidebar.";

// BASS is described as active here and again in generationCategoryHoverText, where category 0 has
// its own text. When another category starts to generate, both places need the change.
const char* const generationDefault =
    "GENERATION\nChoose a category button to generate and apply a Program. BASS is active now; the other category buttons "
    "are visible as recipe targets while their safe ranges are rebuilt.\n\n"
    "CREATE TAG HASH FILE exports privacy-conscious Program fingerprints and manually assigned fixed tags for generation research.";

// Adjacent literals are joined with nothing between them. A fragment that breaks off within a
// sentence therefore ends in its own space, and one that closes a paragraph ends in two line
// feeds; dropping either runs words or paragraphs together.
const char* const a6PanelTabSetup =
    "ON THE PANEL TAB:\nPTHRU: Set to NONE to allow the Orvane to easily edit parameters.\n\n"
    "TXTHIN: Set as desired to reduce outgoing MIDI signals that can confuse older equipment. Start with DENSE and if "
    "problems with an external controller or sequencer persist, reduce it to THIN.\n\n"
    "RXMODE: Set to ON to allow incoming NRPN messages.\n\n"
    "TXMODE: Set to MIDI or LOCMIDI (preferred) depending on your usage. This allows NRPN messages to be sent via MIDI.";

// Six settings are explained here against four for the PANEL tab, yet layoutA6SettingsPage gives
// both displays the same height and nearly the same width. This is the text to check first when
// that page loses room.
const char* const a6MidiTabSetup =
    "ON THE MIDI TAB:\nPRG RX: Set to ON to receive Program/Bank change commands.\n\n"
    "PRG TX: Set to ON to transmit Program/Bank change commands.\n\n"
    "BANKSEL: Set to NORMAL to allow for MIDI bank selections.\n\n"
    "CC TX: Set to ON to transmit MIDI CC messages.\n\n"
    "CC RX: Set to ON to receive MIDI CC messages.\n\n"
    "SYSEX: Set to ON to receive sysex commands from the Orvane.";

// The scoped enum type selects the overload, so controls of different pages cannot be mixed up and
// a plain int does not compile. Every result points to a string literal, which lives as long as
// the program: callers may keep the pointer and must not free it.
const char* hoverText (A6Control control) noexcept
{
    // Without a default label, a compiler that warns about incomplete switches can name an
    // enumerator that was added to the header but has no text here. A default would silence that
    // warning.
    switch (control)
    {
        case A6Control::programSync:  return "PROGRAM SYNC\nReads the current A6 Program edit buffer and applies it to the editor.";
        case A6Control::bankSync:     return "BANK SYNC\nReads all 128 Programs from the currently selected A6 Program bank.";
        case A6Control::systemSync:   return "SYSTEM SYNC\nReads USER, PRESET1, and PRESET2 Program banks from the A6 into the editor library.";
        // The NRPN number in this text and in the next one is ordinary wording, not taken from a
        // constant. A change of the number used for sending has to be repeated by hand.
        case A6Control::oscEngine:
            return "OSC ENGINE\nSelects the per-Program Engine Optimizer response for oscillator pitch and PWM/LFO transitions. "
                   "NORMAL is the A6 default.\n\nChanges send NRPN 1793.";
        case A6Control::filterEngine:
            return "FILTER ENGINE\nSelects the per-Program Engine Optimizer response for filter changes. NORMAL is the A6 default.\n\n"
                   "Changes send NRPN 1794.";
    }

    // Reached only by a value that names no enumerator, such as one made with a cast. The
    // statement must stay, since running off the end of a function that returns a value is
    // undefined behaviour.
    return "";
}

const char* hoverText (MidiControl control) noexcept
{
    switch (control)
    {
        case MidiControl::a6Input:
            return "A6 INPUT\nSelects the MIDI input port that receives hardware knob, button, NRPN, bank, and program changes.";
        case MidiControl::a6InputChannel:
            return "A6 INPUT CHANNEL\nChooses which MIDI channel the editor accepts from the A6 input. OMNI accepts A6 controller "
                   "messages from any channel.";
        case MidiControl::a6Output:
            return "A6 OUTPUT\nSelects the MIDI output port used to send editor changes and sync requests to the Andromeda.";
        // OMNI reads differently for the two directions: the input accepts every channel, whereas
        // sending needs one particular channel, so the text says which one is followed.
        case MidiControl::a6OutputChannel:
            return "A6 OUTPUT CHANNEL\nChooses the MIDI channel used when sending editor parameter changes to the A6. OMNI follows "
                   "the last A6 NRPN channel.";
        case MidiControl::controllerInput:
            return "CONTROLLER INPUT\nSelects a second MIDI input port for an external controller. Matching NRPN messages update "
                   "the editor and forward to the A6 output.";
        case MidiControl::controllerChannel:
            return "CONTROLLER CHANNEL\nChooses which controller channel the editor listens to. ALL accepts controller messages "
                   "from any channel.";
        case MidiControl::controllerMode:
            return "CONTROLLER MODE\nSelects how the external controller input is decoded: Auto, 7-bit CC, 14-bit CC, NRPN, or RPN.";
        case MidiControl::scanDevices:
            return "SCAN MIDI DEVICES\nRefreshes the available MIDI input and output device lists.";
        case MidiControl::openInput:
            return "OPEN SELECTED INPUT\nOpens the selected input port so the editor can follow incoming A6 changes.";
        case MidiControl::openOutput:
            return "OPEN SELECTED OUTPUT\nOpens the selected output port so the editor can send changes to the A6.";
        // The controller has an open button of its own, which layoutMidiSettingsPage puts in the
        // controller's row; the two A6 open buttons stand together in the row with the controller
        // mode.
        case MidiControl::openControllerInput:
            return "OPEN CONTROLLER INPUT\nOpens the selected controller input port so incoming controller messages can be decoded "
                   "on the MIDI CONTROL sidebar page.";
        case MidiControl::followIncoming:
            return "FOLLOW INCOMING\nWhen enabled, incoming A6 parameter changes update the matching editor controls.";
        case MidiControl::sendImmediately:
            return "SEND IMMEDIATELY\nWhen enabled, editor control changes are sent to the A6 as you move them.";
        // This describes a single action, a press that sends once. The two texts before it
        // describe switches and so begin their explanation with "When enabled".
        case MidiControl::sendShownValues:
            return "SEND SHOWN VALUES\nSends every value currently visible on the active editor page to the A6.";
    }

    return "";
}

// Covers the sixteen controls that layoutProgramSettingsPage places as cells and also the reset
// button, which that function places on its own.
const char* hoverText (ProgramControl control) noexcept
{
    switch (control)
    {
        // The 50 and 52 named here are the centres that squareWidthCentre returns, before it
        // limits them to the display range. The text and that function have to change together.
        case ProgramControl::squareWidthFix:
            return "SQR WIDTH FIX\n50% (Normal) uses the published center. 52% (Fixed) compensates units whose pure square wave "
                   "occurs near 52%.\n\nThis moves the OSC 1/2 WIDTH knob midpoint, double-click target, and detent. Hold Shift to "
                   "pass through the detent. Loaded Programs and incoming MIDI retain their exact values.";
        case ProgramControl::envelopeTimeResponse:
            return "ENVELOPE TIME RESPONSE\nSets how envelope time controls scale as you move them. LOGARITHMIC+ gives finer feel "
                   "around short and medium times.";
        case ProgramControl::defaultPage:
            return "DEFAULT PAGE\nSelects the editor page that opens by default, so startup lands on the workflow you use most.";
        case ProgramControl::sidebarTop:
            return "DEFAULT SIDEBAR TOP\nChooses the utility window shown in the upper sidebar when the editor opens.";
        case ProgramControl::sidebarBottom:
            return "DEFAULT SIDEBAR BOTTOM\nChooses the utility window shown in the lower sidebar. Top and bottom defaults are kept unique.";
        case ProgramControl::digitalFxParameters:
            return "DIGITAL FX PARAMETER VISIBILITY\nREMOVAL hides unavailable effect parameters. GREYED OUT leaves them visible but disabled.";
        case ProgramControl::layoutColour:
            return "LAYOUT COLOR\nSelects the saved layout color theme, including top-bar logo, accent color, and panel text contrast.";
        case ProgramControl::defaultLedColour:
            return "DEFAULT LED COLOR\nSets the normal on-state LED color. Individual LEDs can still be changed in grid layout mode; "
                   "Filter Bypass ignores this default unless manually changed there.";
        case ProgramControl::lcdColour:
            return "LCD COLOR\nChanges the main LCD-style screens between yellow, blue, and black palettes.";
        case ProgramControl::lcdScreenType:
            return "LCD SCREEN TYPE\nChooses between a flat display and the more rounded realistic LCD rendering.";
        // The cases for the dropdown and the value box stand in the opposite order to the enum.
        // That has no effect, because the switch goes by value; only the enum's order matters to
        // code that uses it as an index.
        case ProgramControl::dropdownColour:
            return "DROPDOWN COLOR\nChanges the LCD-style dropdown and popup menu palette.";
        case ProgramControl::valueBoxColour:
            return "VALUE BOX COLOR\nChanges the small parameter value readouts without changing the larger LCD panels.";
        case ProgramControl::font:
            return "FONT\nChooses the A6 original LCD font, the normalized LCD font, or a regular computer font for program readouts.";
        // The controls named here are among those for which layoutGenerationPage sets rectangles
        // only when its diagnosticMode argument is true.
        case ProgramControl::diagnosticMode:
            return "DIAGNOSTIC MODE\nShows diagnostic-only generation controls such as TAG REF and CAPTURE FX MAP.";
        case ProgramControl::unsavedWarnings:
            return "UNSAVED WARNINGS\nShows a confirmation before changing programs when the current editor program has unsaved local edits.";
        case ProgramControl::autoSaveTools:
            return "AUTO SAVE TOOLS\nWhen enabled, Morph, Macros, MIDI Control, and Notes changes are saved to the current environment "
                   "and back to the loaded Program or Bank file when available.";
        case ProgramControl::resetWarnings:
            return "RESET WARNINGS\nClears dismissed warning prompts so they can appear again.";
    }

    return "";
}

// The twelve category buttons have no enumerator here. They are known by number and by a label
// supplied at run time, so generationCategoryHoverText builds their text.
const char* hoverText (GenerationControl control) noexcept
{
    switch (control)
    {
        case GenerationControl::createTagHashFile:
            return "CREATE TAG HASH FILE\nAutomatically collects complete data for tagged Programs, creates exact and name-neutral "
                   "SHA-256 fingerprints, saves only fingerprints and eligible tags, then reveals the JSON file. FAVORITE and CUSTOM "
                   "are excluded.";
        // The three snap points are those of snapGenerationRange, which catches values up to 2
        // away: 48.5 becomes 50, while 47 stays 47.
        case GenerationControl::generationRange:
            return "GEN RANGE\nMoves generation from the conservative SAFE endpoint toward the more adventurous EXPERIMENTAL endpoint. "
                   "The slider snaps at 25, 50, and 75 percent.";
        case GenerationControl::analogDistortion:
            return "ANALOG DIST\nAllows generated Programs to use the A6 analog distortion path when the recipe chooses it.";
        case GenerationControl::digitalEffects:
            return "DIGITAL FX\nAllows generated Programs to use digital effects when the effect mapping and recipe allow it.";
        // Pressing again releases the mode, as in voiceModeAfterMonoPressed: preference 0 or 2
        // becomes 1, and 1 becomes 0. POLY works the same way with 2.
        case GenerationControl::mono:
            return "MONO\nForces the generated Program toward a mono keyboard/voice assignment. Press again to let the generator choose.";
        case GenerationControl::poly:
            return "POLY\nForces the generated Program toward a poly keyboard/voice assignment. Press again to let the generator choose.";
        case GenerationControl::tagReference:
            return "TAG REF\nDiagnostic control. Captures the current A6 Program edit buffer as a reference for the current generation category.";
        case GenerationControl::captureFilterMap:
            return "CAPTURE FILTER MAP\nDiagnostic control. Captures the next filter mapping step from the current A6 Program edit buffer.";
        case GenerationControl::captureFxMap:
            return "CAPTURE FX MAP\nDiagnostic control. Captures the next effect mapping verification step from the current A6 Program "
                   "edit buffer.";
        case GenerationControl::safeRating:
            return "SAFE FEEDBACK\nMarks the latest generated Program as a safe usable result.";
        case GenerationControl::experimentalRating:
            return "EXPERIMENTAL FEEDBACK\nMarks the latest generated Program as useful but closer to the experimental edge.";
        // The reason buttons have no enumerator and no text of their own in this function, so the
        // text for BAD explains them too. In the layout they are rating buttons 3 to 5, in the row
        // below the three ratings.
        case GenerationControl::badRating:
            return "BAD FEEDBACK\nMarks the latest generated Program as a miss. Reason buttons add why it missed: not bass, does not "
                   "play, or too experimental.";
    }

    return "";
}

const char* librarianHoverText (int storageAction) noexcept
{
    // The position in this table is the storage action, and layoutLibrarianPage uses the same
    // numbers for its buttons: 0 saves a Program, 1 loads one, 10 sets the storage location. A
    // comma missing between two entries would still compile, but it would join them and shift
    // every later text by one.
    static const char* const texts[] {
        "SAVE PROGRAM\nSaves the currently selected Program slot as an .a6p file. The file stores the Program name, tags, current "
        "editor parameter values, and cached Program SysEx when available.",
        "LOAD PROGRAM\nLoads an .a6p file into the currently selected Program slot in the editor. This updates the local editor "
        "only and does not send anything to the A6.",
        "SAVE MIX\nSaves the currently selected Mix slot in the editor's .a6m format. When MIDI is connected, the editor first "
        "reads and includes the complete Mix payload from the A6; otherwise it saves the available editor metadata.",
        "LOAD MIX\nLoads an .a6m file into the currently selected Mix slot in the editor, including its complete Mix payload when "
        "present. This is local-only and does not send anything to the A6.",
        "SAVE BANK\nSaves the current Program or Mix bank as an .a6b file, including all slot names and tags for that bank.",
        "LOAD BANK\nLoads an .a6b file into the editor's matching Program or Mix bank area, replacing local slot names and tags "
        "for that bank.",
        "SAVE ENVIRONMENT\nSaves the editor library environment as an .a6x file, including Programs, Mixes, Banks, tag "
        "definitions, and the current selection. Layouts are saved separately in the Layouts folder.",
        "LOAD ENVIRONMENT\nLoads an .a6x editor environment from disk and makes it the active local editor library. Layout files "
        "are not changed by environment loading.",
        "IMPORT SYSEX FILE\nOpens an A6 Program .syx file, verifies that it is an A6 Program dump, and converts it to a new .a6p "
        "file without modifying the original .syx file.",
        "EXPORT SYSEX FILE\nExports plain A6 .syx data from the editor envelope values, the current A6 Program edit buffer, the "
        "cached Program dump, or the current cached Bank. Editor tags, notes, and other librarian metadata are not included.",
        "SET STORAGE LOCATION\nChooses the default library folder used by the editor. The app will create Programs, Mixes, Banks, "
        "Environments, and Layouts subfolders there.",
    };

    // The check must come before the table is read. It takes its upper limit from the table's own
    // size, so it follows when an entry is added; with eleven entries, -1 and 11 both give the
    // empty text.
    if (storageAction < 0 || storageAction >= static_cast<int> (std::size (texts)))
        return "";

    return texts[storageAction];
}

// Returns a juce::String instead of a literal pointer, because the text for every category but 0
// is put together from the label on each call.
juce::String generationCategoryHoverText (int category, const juce::String& label)
{
    // Category 0 ignores the label, so a renamed button would still be described as BASS.
    if (category == 0)
        return "BASS\nGenerates a bass Program, applies it to the editor, and queues the sendable NRPN values for transfer to the A6.";

    // Any other number ends here, negative ones included, as there is no range check. A label "X"
    // gives "X", a line feed and the sentence below.
    return label + "\nCategory recipe button restored for visibility. It remains disabled until its safe generation recipe has been verified.";
}

juce::String findHoverText (const juce::Component* underMouse, const std::vector<HoverEntry>& entries)
{
    // The walk over the parents is the outer loop, so the nearest component wins over the order of
    // the entries: if a control and its parent are both listed, the control's text is found even
    // when its entry comes later. The order decides only between entries that hold the same
    // component. A null underMouse skips the loop. The listed pointers are compared and never
    // followed.
    for (auto* component = underMouse; component != nullptr; component = component->getParentComponent())
        for (const auto& entry : entries)
            if (std::find (entry.components.begin(), entry.components.end(), component) != entry.components.end())
                return entry.text;

    // An entry whose own text is empty gives the same result as no match, so a caller cannot tell
    // the two apart.
    return {};
}
} // namespace SettingsHelpTexts
