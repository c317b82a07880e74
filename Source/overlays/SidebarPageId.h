#pragma once

#include <array>

/** The page shown in a sidebar pane: the item id of the page in a pane's list and in the
    DEFAULT SIDEBAR lists. */
enum SidebarPageId
{
    sidebarParameterDetails = 1,
    sidebarMonitor = 2,
    sidebarMorphKnob = 3,
    sidebarMacros = 4,
    sidebarNotes = 5,
    sidebarParameterHelp = 6,
    sidebarMidiControl = 7,
    sidebarLayoutEdit = 8,           ///< diagnostic mode only
    sidebarParameterAttributes = 9,  ///< diagnostic mode only
    sidebarParameterProperties = 10, ///< diagnostic mode only
    sidebarDigitalFxConfig = 11      ///< pane lists only, diagnostic mode on the EFFECTS page
};

/** One item of a sidebar page list. */
struct SidebarPageItem
{
    int id;
    const char* caption;
};

/** The pages a list can offer, in the order in which they are added to it. */
constexpr std::array<SidebarPageItem, 11> sidebarPageItems { {
    { sidebarParameterDetails, "PARAMETER DETAILS" },
    { sidebarMonitor, "MONITOR" },
    { sidebarMidiControl, "MIDI CONTROL" },
    { sidebarMorphKnob, "MORPH KNOB" },
    { sidebarMacros, "MACROS" },
    { sidebarNotes, "NOTES" },
    { sidebarParameterHelp, "PARAMETER HELP" },
    { sidebarLayoutEdit, "LAYOUT EDIT" },
    { sidebarParameterAttributes, "PARAMETER ATTRIBUTES" },
    { sidebarParameterProperties, "PARAMETER PROPERTIES" },
    { sidebarDigitalFxConfig, "DIGITAL FX CONFIG" },
} };
