#pragma once

#include "effects/DigitalEffectTable.h"
#include "effects/ParameterHelpEntry.h"

/** The help of every ordinary parameter and interface value, one entry each, found by its
    exact id. No digital-effect cell id is a key here: the cells share the family entries. */
inline constexpr int parameterHelpEntryCount = 355;

/** Entry 0..354 of the help table, nullptr outside. */
const ParameterHelpEntry* parameterHelpEntryAt (int index) noexcept;

/** One part of the help table; the parts live in files of their own. */
struct ParameterHelpGroup
{
    const ParameterHelpEntry* entries;
    int count;
};

ParameterHelpGroup soundParameterHelp() noexcept;       ///< performance, oscillators, mixes, filters
ParameterHelpGroup modulationParameterHelp() noexcept;  ///< LFOs, sample and hold, envelopes
ParameterHelpGroup interfaceParameterHelp() noexcept;   ///< routes and values without a parameter row

/** The help shared by the digital-effect cells: a help key ("reverb_decay_time") and its
    entry, whose id is "effects.digital.family." + key. */
struct EffectFamilyHelpRow
{
    const char* key;
    ParameterHelpEntry entry;
};

inline constexpr int effectFamilyHelpCount = 54;
const EffectFamilyHelpRow* effectFamilyHelpTable() noexcept;

/** A cell label (normalised, upper case) and the help key it always takes. */
struct EffectLabelHelpKey
{
    const char* label;
    const char* key;
};

inline constexpr int effectLabelHelpKeyCount = 54;
const EffectLabelHelpKey* effectLabelHelpKeyTable() noexcept;

/** The family entry of a digital-effect cell id (ignoring case), or nullptr. */
const ParameterHelpEntry* findEffectFamilyHelp (const juce::String& id);

/** The family help key of a cell, or nullptr when no rule gives one. */
const char* effectHelpKey (const DigitalEffectParameterEntry& entry);

/** True when the label is one digit 1..highestDigit followed by the suffix ("3TIME"). */
bool isNumberedEffectLabel (const juce::String& label, int highestDigit, const juce::String& suffix);

/** Whether a cell id belongs to a delay, a chorus or a flanger block. */
bool isDelayEffectId (const juce::String& id);
bool isChorusEffectId (const juce::String& id);
bool isFlangerEffectId (const juce::String& id);
