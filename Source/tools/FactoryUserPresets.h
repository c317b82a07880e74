#pragma once

#include "parameters/A6ParameterInfo.h"
#include "tools/UserPresets.h"

#include <functional>
#include <vector>

/** The factory user presets the editor adds to the user's lists at start-up: 5 effects
    presets, 6 envelope presets per envelope and 4 or 5 presets per section. Their values are
    written in display units where an A6 owner thinks in them (times, levels, rates), and the
    editor turns them into raw values with its own conversions. */

/** The seed set these tables make; stored under "userPresets.factorySeedVersion". */
inline constexpr int factoryUserPresetSeedVersion = 2;

/** What the builders need of the editor's parameter controls. */
struct FactoryPresetConversions
{
    /** The raw value of a display value of a parameter (0 when the editor has no control for it). */
    std::function<int (const juce::String& parameterId, double displayValue)> rawFromDisplay;
    /** The "on" raw value of a switch parameter, when the editor has a control for it. */
    std::function<std::optional<int> (const juce::String& parameterId)> onRaw;
};

/** A display value of a parameter whose display range runs downwards (display minimum above
    its maximum): clamped into that range and mapped linearly so that the display minimum
    gives the raw minimum, rounded halves away from zero. */
int rawFromDownwardDisplay (const A6ParameterInfo& info, double displayValue);

/** A percent as a raw value: round(clamp(p, 0, 100) / 100 x 4095), halves away from zero. */
int percentToPresetRaw (double percent);

EffectsUserPreset makeFactoryEffectsPreset (const juce::String& name, int algorithm, double digitalEffectsSend, double mixBlend,
                                            double output, const std::vector<double>& grid, double distortionSend,
                                            double distortionOutput, int distortionType);

EnvelopeUserPreset makeFactoryEnvelopePreset (const FactoryPresetConversions& conversions, int envelopeIndex, const juce::String& name,
                                              double attack, double decay1, double decay2, double decay2Level, double sustainLevel,
                                              double release1, double release2, double velocityMod, int shape);

SectionUserPreset makeFactoryDynamicsPreset (const FactoryPresetConversions& conversions, int envelopeIndex, const juce::String& name,
                                             double keyTrack, double levelTrack, double velocityMod, double releaseMod);

SectionUserPreset makeFactoryWaveTypePreset (const FactoryPresetConversions& conversions, int lfoIndex, const juce::String& name,
                                             int shape, double rate, double level, double delay, double phase, double waveWidth);

struct FactoryDisplayEntry
{
    const char* parameterId;
    double displayValue;
};

struct FactoryRawEntry
{
    const char* parameterId;
    int rawValue;
};

SectionUserPreset makeFactorySectionPreset (const FactoryPresetConversions& conversions, const juce::String& name,
                                            const std::vector<FactoryDisplayEntry>& displayEntries,
                                            const std::vector<FactoryRawEntry>& rawEntries,
                                            const std::vector<SectionPresetInterfaceValue>& interfaceValues);

/** The factory presets of each list, in the order they are offered. */
std::vector<EffectsUserPreset> factoryEffectsPresets();
std::vector<EnvelopeUserPreset> factoryEnvelopePresets (const FactoryPresetConversions& conversions, int envelopeIndex);
std::vector<SectionUserPreset> factoryDynamicsPresets (const FactoryPresetConversions& conversions, int envelopeIndex);
std::vector<SectionUserPreset> factoryWaveTypePresets (const FactoryPresetConversions& conversions, int lfoIndex);

/** The presets of the seven sections that are not per envelope or LFO, by section id, in
    seeding order. */
struct FactorySectionPresets
{
    juce::String sectionId;
    std::vector<SectionUserPreset> presets;
};

std::vector<FactorySectionPresets> factorySectionPresets (const FactoryPresetConversions& conversions);

/** With the seed version read exactly 1, a preset of the same name (ignoring case) takes the
    factory preset's name, parameters and interface values in place; otherwise as
    addUserPresetIfNew. True when the list changed. */
bool addOrReplaceFactorySectionPreset (std::vector<SectionUserPreset>& list, int seedVersionRead, SectionUserPreset preset);
