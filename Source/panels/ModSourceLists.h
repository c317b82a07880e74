#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "parameters/ModulationRoutes.h"

#include <array>

/** The modulation source categories of the LFO panels' SOURCE CATEGORY dropdowns; the value
    is the item id. */
enum ModSourceCategory : int
{
    modSourceKeyboardVoice = 1,
    modSourcePerformanceControls,
    modSourceLfos,
    modSourceEnvelopes,
    modSourceRandomSampleHold,
    modSourceTrackingGenerator,
    modSourceSequencerArp,
    modSourcePortamento,
    modSourceProgramKeyState,
    modSourceClockTransport,
    modSourceExternalMidiCc,
    modSourceEnvelopeStageGates
};

/** The bands in which the LFO trigger and sample-and-hold panels read and write a source: the
    first raw value of each band, in the A6's source order. These are the panels' own values;
    the modulation routes keep a table that differs by a unit or two, and the two stay apart so
    that each sends exactly what it always sent. */
inline constexpr std::array<ModSourceStep, modSourceTotalCount> panelModSourceSteps { {
    { 0, 1, 1 }, { 53, 1, 2 }, { 104, 1, 3 }, { 156, 1, 4 }, { 208, 1, 5 }, { 260, 1, 6 },
    { 310, 2, 1 }, { 362, 2, 2 }, { 414, 2, 3 }, { 466, 2, 4 }, { 517, 2, 5 },
    { 569, 3, 1 }, { 621, 3, 2 }, { 673, 3, 3 }, { 725, 5, 1 },
    { 777, 4, 1 }, { 828, 4, 2 }, { 880, 4, 3 }, { 932, 6, 1 }, { 984, 6, 2 },
    { 1036, 7, 1 }, { 1088, 7, 2 }, { 1139, 7, 3 }, { 1191, 7, 4 }, { 1243, 7, 5 },
    { 1295, 8, 1 }, { 1347, 8, 2 }, { 1399, 5, 2 },
    { 1450, 2, 6 }, { 1502, 2, 7 }, { 1554, 2, 8 }, { 1606, 2, 9 },
    { 1658, 9, 1 }, { 1710, 9, 2 }, { 1761, 9, 3 }, { 1813, 9, 4 }, { 1865, 9, 5 }, { 1917, 9, 6 },
    { 1969, 10, 1 }, { 2021, 10, 2 }, { 2072, 10, 3 }, { 2124, 10, 4 }, { 2176, 10, 5 }, { 2228, 10, 6 },
    { 2280, 10, 7 }, { 2332, 10, 8 }, { 2383, 9, 7 },
    { 2435, 11, 1 }, { 2487, 11, 2 }, { 2539, 5, 3 },
    { 2591, 12, 1 }, { 2643, 12, 2 }, { 2694, 12, 3 }, { 2746, 12, 4 }, { 2798, 12, 5 }, { 2850, 12, 6 }, { 2902, 12, 7 },
    { 2954, 12, 8 }, { 3005, 12, 9 }, { 3057, 12, 10 }, { 3109, 12, 11 }, { 3161, 12, 12 }, { 3213, 12, 13 }, { 3265, 12, 14 },
    { 3316, 12, 15 }, { 3368, 12, 16 }, { 3420, 12, 17 }, { 3472, 12, 18 }, { 3524, 12, 19 }, { 3576, 12, 20 }, { 3627, 12, 21 },
    { 3679, 11, 3 }, { 3731, 11, 4 }, { 3783, 11, 5 }, { 3835, 11, 6 }, { 3887, 11, 7 }, { 3938, 11, 8 }, { 3990, 11, 9 },
    { 4042, 11, 10 }
} };

/** The category and type (item ids) of the band that holds a raw value, clamped to 0..4095. */
constexpr ModSource modSourceStepForRaw (int raw) noexcept
{
    return modSourceInSteps (panelModSourceSteps, raw);
}

/** The first raw value of the source with exactly this type caption (letter case counts); 0
    for any other text, "OFF" and an empty text included. */
int modSourceRawForTypeName (const juce::String& typeCaption);

/** The twelve category captions, in item order. */
juce::StringArray modSourceCategoryCaptions();

/** The type captions of the category with exactly this caption, in item order; the one item
    "OFF" for any other text. */
juce::StringArray modSourceTypesForCategory (const juce::String& categoryCaption);

/** Adds the texts with the item ids 1, 2, 3 ...; an empty text is skipped but uses up its id. */
void addComboItems (juce::ComboBox& comboBox, const juce::StringArray& texts);

/** Clears the SOURCE TYPE dropdown without notification and adds the category's types. It
    selects nothing. */
void fillModSourceTypes (juce::ComboBox& typeCombo, const juce::String& categoryCaption);

//==============================================================================================
// Dropdowns whose n items stand for n evenly spaced raw values over 0..4095 (so three items
// are 0, 2048 and 4095). Both directions round halves to even.

/** The item id 1..n that shows a raw value; 1 with fewer than two items. */
int comboItemIdForRawValue (int itemCount, int raw) noexcept;
int comboItemIdForRawValue (const juce::ComboBox& comboBox, int raw);

/** The raw value of a selected item id (0 when nothing is selected counts as the first). */
int rawValueForComboSelection (int itemCount, int selectedId) noexcept;
int rawValueForComboSelection (const juce::ComboBox& comboBox);
