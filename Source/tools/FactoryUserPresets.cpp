#include "tools/FactoryUserPresets.h"

#include "device/Rounding.h"
#include "pages/PerformanceWidgets.h"
#include "pages/SectionPresetButtons.h"

#include <array>
#include <cmath>

namespace
{
constexpr int seedRawMaximum = 16383;
constexpr int centrePan = 2048;

int clampSeedRaw (int raw)
{
    return juce::jlimit (0, seedRawMaximum, raw);
}

juce::String envelopeId (int envelopeIndex, const char* field)
{
    return "env" + juce::String (envelopeIndex + 1) + "." + field;
}

juce::String lfoId (int lfoIndex, const char* field)
{
    return "lfo" + juce::String (lfoIndex + 1) + "." + field;
}

template <typename Preset>
void appendParameterFromDisplayValue (const FactoryPresetConversions& conversions, Preset& preset, const juce::String& id, double display)
{
    preset.parameters.push_back ({ id, conversions.rawFromDisplay (id, display) });
}

template <typename Preset>
void appendRaw (Preset& preset, const juce::String& id, int raw)
{
    preset.parameters.push_back ({ id, clampSeedRaw (raw) });
}

//==============================================================================================
// The tables

struct EffectsSeed
{
    const char* name;
    int algorithm;
    double send, mixBlend, output;
    std::array<double, 6> grid;
    int gridCount;
    double distortionSend, distortionOutput;
    int distortionType;
};

constexpr std::array<EffectsSeed, 5> effectsSeeds { {
    { "WARM HALL", 1, 28, 35, 72, { 58, 56, 12, 62, 70, 55 }, 6, 0, 0, 1 },
    { "TIGHT ROOM", 3, 22, 24, 70, { 18, 58, 4, 42, 48, 55 }, 6, 0, 0, 1 },
    { "SLAP DELAY", 12, 26, 28, 68, { 1, 35, 0, 12, 30, 65 }, 6, 0, 0, 1 },
    { "WIDE CHORUS", 16, 25, 32, 70, { 12, 22, 4, 0, 68, 50 }, 6, 0, 0, 1 },
    { "GRIT PLATE", 7, 24, 30, 66, { 44, 60, 8, 58, 62, 0 }, 5, 22, 58, 2 },
} };

struct EnvelopeSeed
{
    const char* name;
    double attack, decay1, decay2, decay2Level, sustainLevel, release1, release2, velocityMod;
    int shape;
};

constexpr std::array<EnvelopeSeed, 6> envelopeSeeds { {
    { "PERCUSSIVE", 1, 45, 90, 0, 0, 60, 90, 35, 1367 },
    { "SHORT PLUCK", 1, 120, 260, 22, 0, 180, 260, 28, 913 },
    { "BRASS SWELL", 140, 900, 1600, 76, 64, 850, 1200, 22, 1820 },
    { "WARM PAD", 1200, 2600, 4200, 82, 72, 3400, 4800, 16, 3187 },
    { "SLOW EVOLVE", 4200, 9000, 14000, 70, 54, 8500, 13000, 12, 3641 },
    { "ORGAN GATE", 1, 1, 1, 100, 100, 35, 50, 0, 0 },
} };

struct DynamicsSeed
{
    const char* name;
    double keyTrack, levelTrack, velocityMod, releaseMod;
};

constexpr std::array<DynamicsSeed, 4> dynamicsSeeds { {
    { "NEUTRAL", 0, 0, 0, 0 },
    { "VELOCITY EXPRESSIVE", 0, 0, 55, 0 },
    { "KEYBOARD TRACKED", 35, 18, 30, 0 },
    { "RELEASE EXPRESSIVE", 0, 0, 25, 45 },
} };

struct WaveTypeSeed
{
    const char* name;
    int shape;
    double rate, level, delay, phase, waveWidth;
};

constexpr std::array<WaveTypeSeed, 5> waveTypeSeeds { {
    { "SLOW TRIANGLE", 1600, 0.12, 45, 0, 0, 50 },
    { "GENTLE SINE", 2400, 0.35, 28, 0, 90, 50 },
    { "VIBRATO", 2400, 5.2, 18, 180, 0, 50 },
    { "PULSE MOTION", 0, 2, 65, 0, 0, 25 },
    { "RAMP SWEEP", 800, 0.22, 55, 0, 0, 50 },
} };

/** A preset of one of the seven fixed sections: display entries, raw entries, interface values. */
struct SectionSeed
{
    const char* name;
    std::vector<FactoryDisplayEntry> display;
    std::vector<FactoryRawEntry> raw;
    std::vector<SectionPresetInterfaceValue> interfaceValues;
};

std::vector<SectionSeed> preFilterMixSeeds()
{
    const std::vector<SectionPresetInterfaceValue> switchesOff { { 2228, 0 }, { 2337, 0 }, { 2609, 0 }, { 2465, 1025 }, { 2182, 0 } };

    const auto mix = [&switchesOff] (const char* name, double osc1, double osc2, double sub1, double sub2, double ring, double noise)
    {
        return SectionSeed { name,
                             { { "prefilter.osc1", osc1 }, { "prefilter.osc2", osc2 }, { "prefilter.subosc1", sub1 },
                               { "prefilter.subosc2", sub2 }, { "prefilter.ringmod", ring }, { "prefilter.noiseext", noise } },
                             {},
                             switchesOff };
    };

    return { mix ("SINGLE OSC", 72, 0, 0, 0, 0, 0),   mix ("DUAL OSC", 62, 48, 0, 0, 0, 0),
             mix ("SUB BASS", 58, 0, 42, 0, 0, 0),    mix ("METALLIC RING", 42, 38, 0, 0, 44, 0),
             mix ("NOISE TEXTURE", 48, 24, 0, 0, 0, 34) };
}

std::vector<SectionSeed> filter2Seeds()
{
    const auto filter = [] (const char* name, double frequency, double resonance, double keyTrack, double envAmount)
    {
        return SectionSeed { name,
                             { { "filter2.frequency", frequency }, { "filter2.resonance", resonance },
                               { "filter2.keytrack", keyTrack }, { "filter2.env2amount", envAmount } },
                             {},
                             {} };
    };

    return { filter ("WARM LOW PASS", 4.5, 8, 28, 22), filter ("BRIGHT LOW PASS", 16, 5, 42, 12),
             filter ("RESONANT SWEEP", 2.4, 58, 30, 62), filter ("ENV PLUCK", 1.2, 24, 38, 76),
             filter ("KEY TRACKED", 3.2, 32, 72, 18) };
}

std::vector<SectionSeed> postFilterMixSeeds()
{
    const auto mix = [] (const char* name, double sub1, double osc1, double osc2, double sub2, double ring)
    {
        return SectionSeed { name,
                             { { "postfilter.subosc1", sub1 }, { "postfilter.osc1", osc1 }, { "postfilter.osc2", osc2 },
                               { "postfilter.subosc2", sub2 }, { "postfilter.ringmod", ring } },
                             { { "postfilter.noiseext", 0 } },
                             {} };
    };

    return { mix ("FILTER1 LOW PASS", 86, 0, 0, 0, 0), mix ("FILTER2 LOW PASS", 0, 0, 0, 86, 0),
             mix ("DUAL FILTER BLEND", 58, 0, 0, 58, 0), mix ("BAND PASS EDGE", 34, 0, 72, 0, 0),
             mix ("DRY FILTER MIX", 45, 0, 0, 0, 52) };
}

std::vector<SectionSeed> sampleAndHoldSeeds()
{
    const auto sh = [] (const char* name, double level, double rate, int source)
    {
        return SectionSeed { name,
                             { { "sh.level", level }, { "sh.offset", 0 }, { "sh.rate", rate } },
                             { { "sh.samplesource", source }, { "sh.enable", 4095 } },
                             {} };
    };

    return { sh ("SLOW RANDOM", 55, 0.35, 53), sh ("SUBTLE DRIFT", 18, 0.08, 53), sh ("STEPPED MOTION", 72, 2, 1418),
             sh ("FAST CHAOS", 82, 12, 53) };
}

std::vector<SectionSeed> arpeggiatorSeeds()
{
    const auto arp = [] (const char* name, double bpm, double length, double octave, int type, int stepSize, int latched)
    {
        return SectionSeed { name,
                             { { "performance.arp.localbpm", bpm }, { "performance.arp.length", length },
                               { "performance.arp.octave", octave }, { "performance.arp.progressor", 0 },
                               { "performance.arp.progmin", 0 }, { "performance.arp.progmax", 0 } },
                             {},
                             { { 903, type }, { 907, 0 }, { 908, stepSize }, { 899, latched }, { 905, latched }, { 901, latched },
                               { 897, 4095 }, { 910, 0 }, { 911, 0 }, { 912, 2048 }, { 913, 1600 }, { 914, 0 }, { 915, 0 },
                               { 916, 0 } } };
    };

    return { arp ("UP 16TH", 120, 55, 1, 0, 528, 0), arp ("DOWN 8TH", 110, 62, 1, 1365, 808, 0),
             arp ("UP DOWN 16TH", 126, 48, 2, 2730, 528, 0), arp ("RANDOM 8TH", 105, 45, 2, 4095, 808, 0),
             arp ("LATCHED CHORD", 100, 78, 0, 0, 1327, 4095) };
}

std::vector<SectionSeed> wheelAssignSeeds()
{
    const auto wheel = [] (const char* name, double top, double bottom, double scale, int topCurve, int bottomCurve, int modCurve,
                           int osc1, int osc2)
    {
        return SectionSeed { name,
                             { { "performance.wheel.toprange", top }, { "performance.wheel.bottomrange", bottom },
                               { "performance.wheel.scale", scale } },
                             {},
                             { { 3842, topCurve }, { 3844, bottomCurve }, { 4098, modCurve }, { 3845, osc1 }, { 3846, osc2 } } };
    };

    return { wheel ("STANDARD 2 SEMI", 2, -2, 100, 0, 0, 0, 1, 1), wheel ("WIDE OCTAVE", 12, -12, 100, 0, 0, 457, 1, 1),
             wheel ("SUBTLE BEND", 1, -1, 65, 457, 457, 0, 1, 1), wheel ("OSC1 ONLY", 7, -5, 80, 913, 913, 457, 1, 0) };
}

std::vector<SectionSeed> portamentoSeeds()
{
    const auto porta = [] (const char* name, double time, int curve, int enable, int oscEnable, int filterEnable, int mode, int speed)
    {
        return SectionSeed { name,
                             { { "performance.lowerportamento.time", time }, { "performance.lowerportamento.offset", 0 } },
                             {},
                             { { 3968, curve }, { 3976, enable }, { 3978, oscEnable }, { 3979, filterEnable }, { 3980, mode },
                               { 3981, speed }, { 3983, 0 } } };
    };

    return { porta ("PORTA OFF", 0, 0, 0, 0, 0, 0, 0), porta ("FAST LEGATO", 0.08, 913, 1, 3072, 0, 2048, 0),
             porta ("SMOOTH GLIDE", 0.55, 3187, 1, 3072, 3072, 0, 0), porta ("SLOW SLIDE", 2.4, 3641, 1, 3072, 3072, 0, 4095),
             porta ("FILTER GLIDE", 0.9, 2276, 1, 0, 3072, 0, 0) };
}
} // namespace

//==============================================================================================
int rawFromDownwardDisplay (const A6ParameterInfo& info, double displayValue)
{
    const auto top = info.displayMin, bottom = info.displayMax;
    const auto value = juce::jlimit (bottom, top, std::isnan (displayValue) ? top : displayValue);
    const auto fraction = (value - top) / (bottom - top);
    const auto raw = info.rawMin + fraction * (info.rawMax - info.rawMin);
    return juce::jlimit (static_cast<int> (info.rawMin), static_cast<int> (info.rawMax), roundHalfAwayToInt (raw));
}

int percentToPresetRaw (double percent)
{
    return juce::jlimit (0, 4095, roundHalfAwayToInt (juce::jlimit (0.0, 100.0, percent) / 100.0 * 4095.0));
}

EffectsUserPreset makeFactoryEffectsPreset (const juce::String& name, int algorithm, double digitalEffectsSend, double mixBlend,
                                            double output, const std::vector<double>& grid, double distortionSend,
                                            double distortionOutput, int distortionType)
{
    EffectsUserPreset preset;
    preset.name = name;
    preset.digitalEffect = algorithm;

    auto& values = preset.parameters;
    values.push_back ({ 3331, percentToPresetRaw (distortionSend) });
    values.push_back ({ 3332, percentToPresetRaw (distortionOutput) });
    values.push_back ({ 3333, distortionTypeRaw (distortionType) });
    values.push_back ({ 3336, distortionSend > 0.0 ? 4095 : 0 });
    values.push_back ({ 3334, 0 });
    values.push_back ({ 3335, 0 });
    values.push_back ({ 3604, percentToPresetRaw (digitalEffectsSend) });
    values.push_back ({ 3605, centrePan });
    values.push_back ({ 3606, percentToPresetRaw (mixBlend) });
    values.push_back ({ 3607, percentToPresetRaw (output) });
    values.push_back ({ 3608, percentToPresetRaw (output) });

    for (size_t k = 0; k < grid.size(); ++k)
        values.push_back ({ 3609 + static_cast<int> (k), percentToPresetRaw (grid[k]) });

    return preset;
}

EnvelopeUserPreset makeFactoryEnvelopePreset (const FactoryPresetConversions& conversions, int envelopeIndex, const juce::String& name,
                                              double attack, double decay1, double decay2, double decay2Level, double sustainLevel,
                                              double release1, double release2, double velocityMod, int shape)
{
    EnvelopeUserPreset preset;
    preset.name = name;

    const auto display = [&] (const char* field, double value) { appendParameterFromDisplayValue (conversions, preset, envelopeId (envelopeIndex, field), value); };
    const auto raw = [&] (const char* field, int value) { appendRaw (preset, envelopeId (envelopeIndex, field), value); };

    display ("delaytime", 0);
    display ("attacktime", attack);
    display ("decay1time", decay1);
    display ("decay2time", decay2);
    display ("release1time", release1);
    display ("release2time", release2);
    raw ("shape", shape);
    display ("attacklevel", 100);
    display ("decay2level", decay2Level);
    display ("sustainlevel", sustainLevel);
    display ("release2level", 0);
    display ("offsetlevel", 0);
    raw ("polarity", 4095);

    for (const auto* field : { "triggermode", "triggersource" })
        raw (field, 0);

    display ("triggerlevel", 0);

    for (const auto* field : { "triggerpolarity", "triggerenable", "retriggerstage", "trigselect", "loopstart", "loopend" })
        raw (field, 0);

    display ("loopcount", 0);
    raw ("looptype", 0);
    display ("smoothtime", 0);

    for (const auto* field : { "smoothslope", "reset", "sustainpedal" })
        raw (field, 0);

    display ("keytrack", 0);
    display ("keybase", 60);
    display ("leveltrack", 0);
    display ("velocitymod", velocityMod);
    display ("releasemod", 0);
    return preset;
}

SectionUserPreset makeFactoryDynamicsPreset (const FactoryPresetConversions& conversions, int envelopeIndex, const juce::String& name,
                                             double keyTrack, double levelTrack, double velocityMod, double releaseMod)
{
    SectionUserPreset preset;
    preset.name = name;
    appendParameterFromDisplayValue (conversions, preset, envelopeId (envelopeIndex, "keytrack"), keyTrack);
    appendParameterFromDisplayValue (conversions, preset, envelopeId (envelopeIndex, "leveltrack"), levelTrack);
    appendParameterFromDisplayValue (conversions, preset, envelopeId (envelopeIndex, "velocitymod"), velocityMod);
    appendParameterFromDisplayValue (conversions, preset, envelopeId (envelopeIndex, "releasemod"), releaseMod);
    return preset;
}

SectionUserPreset makeFactoryWaveTypePreset (const FactoryPresetConversions& conversions, int lfoIndex, const juce::String& name,
                                             int shape, double rate, double level, double delay, double phase, double waveWidth)
{
    SectionUserPreset preset;
    preset.name = name;
    appendRaw (preset, lfoId (lfoIndex, "shape"), shape);
    appendParameterFromDisplayValue (conversions, preset, lfoId (lfoIndex, "rate"), rate);
    appendParameterFromDisplayValue (conversions, preset, lfoId (lfoIndex, "delay"), delay);
    appendParameterFromDisplayValue (conversions, preset, lfoId (lfoIndex, "phase"), phase);
    appendParameterFromDisplayValue (conversions, preset, lfoId (lfoIndex, "level"), level);
    appendParameterFromDisplayValue (conversions, preset, lfoId (lfoIndex, "offset"), 0);
    appendRaw (preset, lfoId (lfoIndex, "polarity"), 4095);
    appendParameterFromDisplayValue (conversions, preset, lfoId (lfoIndex, "wavewidth"), waveWidth);

    // Each LFO's switch has its own "on" value; without a control the switch's plain full value.
    const auto enableId = lfoId (lfoIndex, "enable");
    appendRaw (preset, enableId, conversions.onRaw (enableId).value_or (4095));
    appendRaw (preset, lfoId (lfoIndex, "startson"), 4095);
    return preset;
}

SectionUserPreset makeFactorySectionPreset (const FactoryPresetConversions& conversions, const juce::String& name,
                                            const std::vector<FactoryDisplayEntry>& displayEntries,
                                            const std::vector<FactoryRawEntry>& rawEntries,
                                            const std::vector<SectionPresetInterfaceValue>& interfaceValues)
{
    SectionUserPreset preset;
    preset.name = name;

    for (const auto& entry : displayEntries)
        appendParameterFromDisplayValue (conversions, preset, entry.parameterId, entry.displayValue);

    for (const auto& entry : rawEntries)
        appendRaw (preset, entry.parameterId, entry.rawValue);

    preset.interfaceValues = interfaceValues;
    return preset;
}

//==============================================================================================
std::vector<EffectsUserPreset> factoryEffectsPresets()
{
    std::vector<EffectsUserPreset> presets;

    for (const auto& seed : effectsSeeds)
        presets.push_back (makeFactoryEffectsPreset (seed.name, seed.algorithm, seed.send, seed.mixBlend, seed.output,
                                                     std::vector<double> (seed.grid.begin(), seed.grid.begin() + seed.gridCount),
                                                     seed.distortionSend, seed.distortionOutput, seed.distortionType));

    return presets;
}

std::vector<EnvelopeUserPreset> factoryEnvelopePresets (const FactoryPresetConversions& conversions, int envelopeIndex)
{
    std::vector<EnvelopeUserPreset> presets;

    for (const auto& seed : envelopeSeeds)
        presets.push_back (makeFactoryEnvelopePreset (conversions, envelopeIndex, seed.name, seed.attack, seed.decay1, seed.decay2,
                                                      seed.decay2Level, seed.sustainLevel, seed.release1, seed.release2,
                                                      seed.velocityMod, seed.shape));

    return presets;
}

std::vector<SectionUserPreset> factoryDynamicsPresets (const FactoryPresetConversions& conversions, int envelopeIndex)
{
    std::vector<SectionUserPreset> presets;

    for (const auto& seed : dynamicsSeeds)
        presets.push_back (makeFactoryDynamicsPreset (conversions, envelopeIndex, seed.name, seed.keyTrack, seed.levelTrack,
                                                      seed.velocityMod, seed.releaseMod));

    return presets;
}

std::vector<SectionUserPreset> factoryWaveTypePresets (const FactoryPresetConversions& conversions, int lfoIndex)
{
    std::vector<SectionUserPreset> presets;

    for (const auto& seed : waveTypeSeeds)
        presets.push_back (makeFactoryWaveTypePreset (conversions, lfoIndex, seed.name, seed.shape, seed.rate, seed.level, seed.delay,
                                                      seed.phase, seed.waveWidth));

    return presets;
}

std::vector<FactorySectionPresets> factorySectionPresets (const FactoryPresetConversions& conversions)
{
    const std::array<std::pair<size_t, std::vector<SectionSeed>>, 7> tables { {
        { preFilterMixPresets, preFilterMixSeeds() },
        { filter2Presets, filter2Seeds() },
        { postFilterMixPresets, postFilterMixSeeds() },
        { sampleHoldPresets, sampleAndHoldSeeds() },
        { arpeggiatorSettingsPresets, arpeggiatorSeeds() },
        { wheelAssignPresets, wheelAssignSeeds() },
        { portamentoPresets, portamentoSeeds() },
    } };

    std::vector<FactorySectionPresets> sections;

    for (const auto& [position, seeds] : tables)
    {
        FactorySectionPresets section { sectionPresetTable[position].sectionId, {} };

        for (const auto& seed : seeds)
            section.presets.push_back (makeFactorySectionPreset (conversions, seed.name, seed.display, seed.raw, seed.interfaceValues));

        sections.push_back (std::move (section));
    }

    return sections;
}

bool addOrReplaceFactorySectionPreset (std::vector<SectionUserPreset>& list, int seedVersionRead, SectionUserPreset preset)
{
    const auto existing = findUserPreset (list, preset.name);

    if (seedVersionRead == 1 && existing >= 0)
    {
        list[static_cast<size_t> (existing)] = std::move (preset);
        return true;
    }

    return addUserPresetIfNew (list, std::move (preset));
}
