// Help of the values without a parameter row: modulation routes, filter, effects and
// performance settings.
#include "effects/ParameterHelpTables.h"

namespace
{
// Holds the help texts that are found by interface key and not through an effect family.
// Modulation routes come first, then filter, noise and effects settings, then performance
// settings, where each "performance." id is followed by a second entry for the same setting under
// an underscore key; a change to one usually concerns both. Fields are positional: id, title,
// description, tips, details. Neighbouring literals join into one text, so a lost comma merges two
// fields and shifts the rest. An id must match its caller's spelling and case exactly, and must be
// unique, as the first match wins.
constexpr ParameterHelpEntry entries[] {
    { "osc1_mod1",
      "OSC1 MOD1",
      "OSC1 MOD1 is the first of three general modulation routes of OSC 1.\n"
      "It sends a modulation source to one of nine destinations: its frequency, square level, pulse width, the OSC 2 to OSC 1 amounts, or the NZEXT amounts.\n"
      "The route acts only while its enable switch is on.",
      "Use an LFO on the frequency for vibrato, or an envelope on the pulse width for a moving tone.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "The three MOD routes of OSC 1 can target the same destination, so several sources can be combined on it." },
    { "osc1_mod2",
      "OSC1 MOD2",
      "OSC1 MOD2 is the second of three general modulation routes of OSC 1.\n"
      "It sends a modulation source to one of nine destinations: its frequency, square level, pulse width, the OSC 2 to OSC 1 amounts, or the NZEXT amounts.\n"
      "The route acts only while its enable switch is on.",
      "Use an LFO on the frequency for vibrato, or an envelope on the pulse width for a moving tone.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "The three MOD routes of OSC 1 can target the same destination, so several sources can be combined on it." },
    { "osc1_mod3",
      "OSC1 MOD3",
      "OSC1 MOD3 is the third of three general modulation routes of OSC 1.\n"
      "It sends a modulation source to one of nine destinations: its frequency, square level, pulse width, the OSC 2 to OSC 1 amounts, or the NZEXT amounts.\n"
      "The route acts only while its enable switch is on.",
      "Use an LFO on the frequency for vibrato, or an envelope on the pulse width for a moving tone.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "The three MOD routes of OSC 1 can target the same destination, so several sources can be combined on it." },
    { "osc1_pwm",
      "OSC1 PWM",
      "OSC1 PWM is the pulse width modulation route of OSC 1.\n"
      "It sends a modulation source to the pulse width of OSC 1's square wave.\n"
      "The route acts only while its enable switch is on.",
      "A slow triangle LFO at a moderate level gives classic PWM strings.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "The effect is heard only while the square wave of OSC 1 is on. The square width control sets the width the modulation moves around." },
    { "osc2_mod1",
      "OSC2 MOD1",
      "OSC2 MOD1 is the first of three general modulation routes of OSC 2.\n"
      "It sends a modulation source to one of five destinations: its frequency, square level, pulse width, or the NZEXT amounts.\n"
      "The route acts only while its enable switch is on.",
      "Use an LFO on the frequency for vibrato, or an envelope on the pulse width for a moving tone.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "The three MOD routes of OSC 2 can target the same destination, so several sources can be combined on it." },
    { "osc2_mod2",
      "OSC2 MOD2",
      "OSC2 MOD2 is the second of three general modulation routes of OSC 2.\n"
      "It sends a modulation source to one of five destinations: its frequency, square level, pulse width, or the NZEXT amounts.\n"
      "The route acts only while its enable switch is on.",
      "Use an LFO on the frequency for vibrato, or an envelope on the pulse width for a moving tone.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "The three MOD routes of OSC 2 can target the same destination, so several sources can be combined on it." },
    { "osc2_mod3",
      "OSC2 MOD3",
      "OSC2 MOD3 is the third of three general modulation routes of OSC 2.\n"
      "It sends a modulation source to one of five destinations: its frequency, square level, pulse width, or the NZEXT amounts.\n"
      "The route acts only while its enable switch is on.",
      "Use an LFO on the frequency for vibrato, or an envelope on the pulse width for a moving tone.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "The three MOD routes of OSC 2 can target the same destination, so several sources can be combined on it." },
    { "osc2_pwm",
      "OSC2 PWM",
      "OSC2 PWM is the pulse width modulation route of OSC 2.\n"
      "It sends a modulation source to the pulse width of OSC 2's square wave.\n"
      "The route acts only while its enable switch is on.",
      "A slow triangle LFO at a moderate level gives classic PWM strings.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "The effect is heard only while the square wave of OSC 2 is on. The square width control sets the width the modulation moves around." },
    { "osc1_osc2fm",
      "OSC1 OSC2FM",
      "OSC1 OSC2FM is the route that modulates the OSC 2 to OSC 1 amounts.\n"
      "It sends a modulation source to the linear FM, exponential FM or PWM amount of OSC 2 on OSC 1.\n"
      "The route acts only while its enable switch is on.",
      "Route an envelope to the FM amount so the tone is bright at the start and mellows.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Moving the FM amount over time is the key to lively FM sounds. The amounts themselves are set on the OSC 2 to OSC 1 FM panel." },
    { "lfo_1_mod",
      "LFO 1 MOD",
      "LFO 1 MOD is the modulation route of LFO 1 itself.\n"
      "It sends a modulation source to the frequency, delay, amplitude, phase, pulse width or offset of LFO 1.\n"
      "The route acts only while its enable switch is on.",
      "Route the mod wheel to the amplitude for vibrato that you bring in by hand.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Modulating an LFO with another source gives motion that changes over time, such as a vibrato that speeds up through a note." },
    { "lfo_2_mod",
      "LFO 2 MOD",
      "LFO 2 MOD is the modulation route of LFO 2 itself.\n"
      "It sends a modulation source to the frequency, delay, amplitude, phase, pulse width or offset of LFO 2.\n"
      "The route acts only while its enable switch is on.",
      "Route the mod wheel to the amplitude for vibrato that you bring in by hand.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Modulating an LFO with another source gives motion that changes over time, such as a vibrato that speeds up through a note." },
    { "lfo_3_mod",
      "LFO 3 MOD",
      "LFO 3 MOD is the modulation route of LFO 3 itself.\n"
      "It sends a modulation source to the frequency, delay, amplitude, phase, pulse width or offset of LFO 3.\n"
      "The route acts only while its enable switch is on.",
      "Route the mod wheel to the amplitude for vibrato that you bring in by hand.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Modulating an LFO with another source gives motion that changes over time, such as a vibrato that speeds up through a note." },
    { "s&h_mod",
      "S&H MOD",
      "S&H MOD is the modulation route of the sample and hold.\n"
      "It sends a modulation source to the sample and hold rate.\n"
      "The route acts only while its enable switch is on.",
      "Route an envelope to the rate so the random steps slow down through the note.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "The route makes the stepping speed follow another source, for example faster steps at higher velocities." },
    { "osc_1_level_mod",
      "OSC 1 LEVEL MOD",
      "OSC 1 LEVEL MOD is the modulation route of one pre-filter mix level.\n"
      "It sends a modulation source to the level of OSC 1 in the pre-filter mix.\n"
      "The route acts only while its enable switch is on.",
      "Route an envelope here to fade a source in or out over each note.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Moving a mix level changes the blend reaching the filters, and with high levels how hard the filters are driven." },
    { "osc_2_level_mod",
      "OSC 2 LEVEL MOD",
      "OSC 2 LEVEL MOD is the modulation route of one pre-filter mix level.\n"
      "It sends a modulation source to the level of OSC 2 in the pre-filter mix.\n"
      "The route acts only while its enable switch is on.",
      "Route an envelope here to fade a source in or out over each note.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Moving a mix level changes the blend reaching the filters, and with high levels how hard the filters are driven." },
    { "ring_mod_level_mod",
      "RING MOD LEVEL MOD",
      "RING MOD LEVEL MOD is the modulation route of one pre-filter mix level.\n"
      "It sends a modulation source to the ring modulator's level in the pre-filter mix.\n"
      "The route acts only while its enable switch is on.",
      "Route an envelope here to fade a source in or out over each note.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Moving a mix level changes the blend reaching the filters, and with high levels how hard the filters are driven." },
    { "sub_osc_1_level_mod",
      "SUB OSC 1 LEVEL MOD",
      "SUB OSC 1 LEVEL MOD is the modulation route of one pre-filter mix level.\n"
      "It sends a modulation source to the level of sub oscillator 1 in the pre-filter mix.\n"
      "The route acts only while its enable switch is on.",
      "Route an envelope here to fade a source in or out over each note.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Moving a mix level changes the blend reaching the filters, and with high levels how hard the filters are driven." },
    { "sub_osc_2_level_mod",
      "SUB OSC 2 LEVEL MOD",
      "SUB OSC 2 LEVEL MOD is the modulation route of one pre-filter mix level.\n"
      "It sends a modulation source to the level of sub oscillator 2 in the pre-filter mix.\n"
      "The route acts only while its enable switch is on.",
      "Route an envelope here to fade a source in or out over each note.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Moving a mix level changes the blend reaching the filters, and with high levels how hard the filters are driven." },
    { "noise/ext_level_mod",
      "NOISE/EXTERNAL LEVEL MOD",
      "NOISE/EXTERNAL LEVEL MOD is the modulation route of one pre-filter mix level.\n"
      "It sends a modulation source to the noise or external input level in the pre-filter mix.\n"
      "The route acts only while its enable switch is on.",
      "Route an envelope here to fade a source in or out over each note.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Moving a mix level changes the blend reaching the filters, and with high levels how hard the filters are driven." },
    { "filter_1_high_pass_mod",
      "FILTER 1 HIGH PASS MOD",
      "FILTER 1 HIGH PASS MOD is the modulation route of one post-filter mix level.\n"
      "It sends a modulation source to the level of Filter 1's high-pass output in the post-filter mix.\n"
      "The route acts only while its enable switch is on.",
      "Cross-fade between two filter outputs with an LFO for a shifting tone.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Modulating the post-filter levels changes which filter response is heard without moving the cutoff." },
    { "filter_1_band_pass_mod",
      "FILTER 1 BAND PASS MOD",
      "FILTER 1 BAND PASS MOD is the modulation route of one post-filter mix level.\n"
      "It sends a modulation source to the level of Filter 1's band-pass output in the post-filter mix.\n"
      "The route acts only while its enable switch is on.",
      "Cross-fade between two filter outputs with an LFO for a shifting tone.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Modulating the post-filter levels changes which filter response is heard without moving the cutoff." },
    { "filter_1_low_pass_mod",
      "FILTER 1 LOW PASS MOD",
      "FILTER 1 LOW PASS MOD is the modulation route of one post-filter mix level.\n"
      "It sends a modulation source to the level of Filter 1's low-pass output in the post-filter mix.\n"
      "The route acts only while its enable switch is on.",
      "Cross-fade between two filter outputs with an LFO for a shifting tone.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Modulating the post-filter levels changes which filter response is heard without moving the cutoff." },
    { "filter_2_low_pass_mod",
      "FILTER 2 LOW PASS MOD",
      "FILTER 2 LOW PASS MOD is the modulation route of one post-filter mix level.\n"
      "It sends a modulation source to the level of Filter 2's low-pass output in the post-filter mix.\n"
      "The route acts only while its enable switch is on.",
      "Cross-fade between two filter outputs with an LFO for a shifting tone.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Modulating the post-filter levels changes which filter response is heard without moving the cutoff." },
    { "pre_filter_mod",
      "PRE FILTER MOD",
      "PRE FILTER MOD is the modulation route of one post-filter mix level.\n"
      "It sends a modulation source to the level of the unfiltered signal in the post-filter mix.\n"
      "The route acts only while its enable switch is on.",
      "Cross-fade between two filter outputs with an LFO for a shifting tone.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Modulating the post-filter levels changes which filter response is heard without moving the cutoff." },
    { "pre-filter_source_mod",
      "PRE-FILTER SOURCE MOD",
      "PRE-FILTER SOURCE MOD is the modulation route of one post-filter mix level.\n"
      "It sends a modulation source to the level of the sources sent past the filters in the post-filter mix.\n"
      "The route acts only while its enable switch is on.",
      "Cross-fade between two filter outputs with an LFO for a shifting tone.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Modulating the post-filter levels changes which filter response is heard without moving the cutoff." },
    { "filter_1_mod_1",
      "FILTER 1 MOD 1",
      "FILTER 1 MOD 1 is the first of three modulation routes of Filter 1.\n"
      "It sends a modulation source to the cutoff frequency or the resonance of Filter 1.\n"
      "The route acts only while its enable switch is on.",
      "Route an LFO to the cutoff for a wah-like sweep, or velocity for brighter loud notes.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "ENV 2 already reaches the cutoff through the ENV 2 amount, so these routes are for further sources such as LFOs, velocity or the wheels." },
    { "filter_1_mod_2",
      "FILTER 1 MOD 2",
      "FILTER 1 MOD 2 is the second of three modulation routes of Filter 1.\n"
      "It sends a modulation source to the cutoff frequency or the resonance of Filter 1.\n"
      "The route acts only while its enable switch is on.",
      "Route an LFO to the cutoff for a wah-like sweep, or velocity for brighter loud notes.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "ENV 2 already reaches the cutoff through the ENV 2 amount, so these routes are for further sources such as LFOs, velocity or the wheels." },
    { "filter_1_mod_3",
      "FILTER 1 MOD 3",
      "FILTER 1 MOD 3 is the third of three modulation routes of Filter 1.\n"
      "It sends a modulation source to the cutoff frequency or the resonance of Filter 1.\n"
      "The route acts only while its enable switch is on.",
      "Route an LFO to the cutoff for a wah-like sweep, or velocity for brighter loud notes.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "ENV 2 already reaches the cutoff through the ENV 2 amount, so these routes are for further sources such as LFOs, velocity or the wheels." },
    { "filter_2_mod_1",
      "FILTER 2 MOD 1",
      "FILTER 2 MOD 1 is the first of three modulation routes of Filter 2.\n"
      "It sends a modulation source to the cutoff frequency or the resonance of Filter 2.\n"
      "The route acts only while its enable switch is on.",
      "Route an LFO to the cutoff for a wah-like sweep, or velocity for brighter loud notes.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "ENV 2 already reaches the cutoff through the ENV 2 amount, so these routes are for further sources such as LFOs, velocity or the wheels." },
    { "filter_2_mod_2",
      "FILTER 2 MOD 2",
      "FILTER 2 MOD 2 is the second of three modulation routes of Filter 2.\n"
      "It sends a modulation source to the cutoff frequency or the resonance of Filter 2.\n"
      "The route acts only while its enable switch is on.",
      "Route an LFO to the cutoff for a wah-like sweep, or velocity for brighter loud notes.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "ENV 2 already reaches the cutoff through the ENV 2 amount, so these routes are for further sources such as LFOs, velocity or the wheels." },
    { "filter_2_mod_3",
      "FILTER 2 MOD 3",
      "FILTER 2 MOD 3 is the third of three modulation routes of Filter 2.\n"
      "It sends a modulation source to the cutoff frequency or the resonance of Filter 2.\n"
      "The route acts only while its enable switch is on.",
      "Route an LFO to the cutoff for a wah-like sweep, or velocity for brighter loud notes.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "ENV 2 already reaches the cutoff through the ENV 2 amount, so these routes are for further sources such as LFOs, velocity or the wheels." },
    { "env_1_mod_1",
      "ENV 1 MOD 1",
      "ENV 1 MOD 1 is the first of three modulation routes of ENV 1.\n"
      "It sends a modulation source to one of the times or levels of ENV 1: the delay, attack, decay and release times, the decay 2 level or the sustain level.\n"
      "The route acts only while its enable switch is on.",
      "Route velocity to the attack time so soft notes swell and hard notes start at once.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Modulating envelope times and levels makes each note's shape depend on how it is played. Negative levels shorten or lower the stage instead." },
    { "env_1_mod_2",
      "ENV 1 MOD 2",
      "ENV 1 MOD 2 is the second of three modulation routes of ENV 1.\n"
      "It sends a modulation source to one of the times or levels of ENV 1: the delay, attack, decay and release times, the decay 2 level or the sustain level.\n"
      "The route acts only while its enable switch is on.",
      "Route velocity to the attack time so soft notes swell and hard notes start at once.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Modulating envelope times and levels makes each note's shape depend on how it is played. Negative levels shorten or lower the stage instead." },
    { "env_1_mod_3",
      "ENV 1 MOD 3",
      "ENV 1 MOD 3 is the third of three modulation routes of ENV 1.\n"
      "It sends a modulation source to one of the times or levels of ENV 1: the delay, attack, decay and release times, the decay 2 level or the sustain level.\n"
      "The route acts only while its enable switch is on.",
      "Route velocity to the attack time so soft notes swell and hard notes start at once.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Modulating envelope times and levels makes each note's shape depend on how it is played. Negative levels shorten or lower the stage instead." },
    { "env_2_mod_1",
      "ENV 2 MOD 1",
      "ENV 2 MOD 1 is the first of three modulation routes of ENV 2.\n"
      "It sends a modulation source to one of the times or levels of ENV 2: the delay, attack, decay and release times, the decay 2 level or the sustain level.\n"
      "The route acts only while its enable switch is on.",
      "Route velocity to the attack time so soft notes swell and hard notes start at once.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Modulating envelope times and levels makes each note's shape depend on how it is played. Negative levels shorten or lower the stage instead." },
    { "env_2_mod_2",
      "ENV 2 MOD 2",
      "ENV 2 MOD 2 is the second of three modulation routes of ENV 2.\n"
      "It sends a modulation source to one of the times or levels of ENV 2: the delay, attack, decay and release times, the decay 2 level or the sustain level.\n"
      "The route acts only while its enable switch is on.",
      "Route velocity to the attack time so soft notes swell and hard notes start at once.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Modulating envelope times and levels makes each note's shape depend on how it is played. Negative levels shorten or lower the stage instead." },
    { "env_2_mod_3",
      "ENV 2 MOD 3",
      "ENV 2 MOD 3 is the third of three modulation routes of ENV 2.\n"
      "It sends a modulation source to one of the times or levels of ENV 2: the delay, attack, decay and release times, the decay 2 level or the sustain level.\n"
      "The route acts only while its enable switch is on.",
      "Route velocity to the attack time so soft notes swell and hard notes start at once.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Modulating envelope times and levels makes each note's shape depend on how it is played. Negative levels shorten or lower the stage instead." },
    { "env_3_mod_1",
      "ENV 3 MOD 1",
      "ENV 3 MOD 1 is the first of three modulation routes of ENV 3.\n"
      "It sends a modulation source to one of the times or levels of ENV 3: the delay, attack, decay and release times, the decay 2 level or the sustain level.\n"
      "The route acts only while its enable switch is on.",
      "Route velocity to the attack time so soft notes swell and hard notes start at once.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Modulating envelope times and levels makes each note's shape depend on how it is played. Negative levels shorten or lower the stage instead." },
    { "env_3_mod_2",
      "ENV 3 MOD 2",
      "ENV 3 MOD 2 is the second of three modulation routes of ENV 3.\n"
      "It sends a modulation source to one of the times or levels of ENV 3: the delay, attack, decay and release times, the decay 2 level or the sustain level.\n"
      "The route acts only while its enable switch is on.",
      "Route velocity to the attack time so soft notes swell and hard notes start at once.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Modulating envelope times and levels makes each note's shape depend on how it is played. Negative levels shorten or lower the stage instead." },
    { "env_3_mod_3",
      "ENV 3 MOD 3",
      "ENV 3 MOD 3 is the third of three modulation routes of ENV 3.\n"
      "It sends a modulation source to one of the times or levels of ENV 3: the delay, attack, decay and release times, the decay 2 level or the sustain level.\n"
      "The route acts only while its enable switch is on.",
      "Route velocity to the attack time so soft notes swell and hard notes start at once.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Modulating envelope times and levels makes each note's shape depend on how it is played. Negative levels shorten or lower the stage instead." },
    { "voice_mix_mod",
      "VOICE MIX MOD",
      "VOICE MIX MOD is the modulation route of the voice mix.\n"
      "It sends a modulation source to the voice's pan on the main or the aux outputs.\n"
      "The route acts only while its enable switch is on.",
      "Route a slow LFO to the pan for voices that drift across the stereo field.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "The voice mix is the last stage of each voice before the outputs and effects, so panning here moves the whole voice." },
    { "analog_distortion_mod",
      "ANALOG DISTORTION MOD",
      "ANALOG DISTORTION MOD is the modulation route of the analog distortion.\n"
      "It sends a modulation source to the distortion send.\n"
      "The route acts only while its enable switch is on.",
      "Route velocity here so harder notes distort more.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Changing the send changes how hard the distortion is driven, so the tone gets rougher as the source rises." },
    { "digital_effects_mod",
      "DIGITAL EFFECTS MOD",
      "DIGITAL EFFECTS MOD is the modulation route of the digital effects.\n"
      "It sends a modulation source to the effect send left, right or both, or to the effect pan.\n"
      "The route acts only while its enable switch is on.",
      "Route the mod wheel to the send to bring in reverb or delay while playing.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "The route changes how much signal enters the digital effect, or where it sits, while the effect's own settings stay fixed." },
    { "clock_mod",
      "CLOCK MOD",
      "CLOCK MOD is the modulation route of the master clock.\n"
      "It sends a modulation source to the clock's tempo.\n"
      "The route acts only while its enable switch is on.",
      "Route an envelope or the wheel here for arpeggios that speed up or slow down.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Everything that follows the clock moves with it: the arpeggiator, the sequencer and synced LFOs." },
    { "arp_mod",
      "ARP MOD",
      "ARP MOD is the modulation route of the arpeggiator.\n"
      "It sends a modulation source to the arpeggiator.\n"
      "The route acts only while its enable switch is on.",
      "Try the mod wheel as the source to vary the pattern while playing.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Modulating the arpeggiator makes its pattern respond to the way you play." },
    { "portamento_mod",
      "PORTAMENTO MOD",
      "PORTAMENTO MOD is the modulation route of the portamento.\n"
      "It sends a modulation source to the portamento glide.\n"
      "The route acts only while its enable switch is on.",
      "Route velocity here so that soft notes glide longer than hard ones.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "The route makes the glide change with playing, while portamento itself is switched on with its enable." },
    { "sequencer_mod",
      "SEQUENCER MOD",
      "SEQUENCER MOD is the modulation route of the sequencer.\n"
      "It sends a modulation source to the sequencer.\n"
      "The route acts only while its enable switch is on.",
      "Use a slow source so the sequence changes gradually.",
      "Each route has an enable switch, a source, a level and an offset; the level sets how far the source moves the destination and the offset adds a fixed amount. The MODS overlay shows all fields of the route.\n\n"
      "Modulating the sequencer lets its steps respond to other sources of the Program." },
    { "filter.bpInvert",
      "Band Pass Invert",
      "This switch inverts the polarity of Filter 1's band-pass output.\n"
      "Inverted, the band-pass output cancels part of the other outputs it is mixed with.",
      "Mix the inverted band-pass with the low-pass output for a notch-like tone.",
      "Polarity matters only when the band-pass output is mixed with another output carrying the same frequencies. On its own the band-pass sounds the same either way.\n\n"
      "Switch it while holding a note to hear how the mix changes." },
    { "filter2.input",
      "Filter 2 Input",
      "This chooses what Filter 2 takes as its input.\n"
      "The choices are OFF, MIX, NOTCH and BANDPASS.",
      "Use BANDPASS to run the filters in series for a narrow, vocal tone.",
      "With MIX Filter 2 filters the pre-filter mix side by side with Filter 1. With NOTCH or BANDPASS it filters one of Filter 1's outputs, so the two filters act in series.\n\n"
      "OFF leaves Filter 2 without a signal, and its post-filter level then adds nothing." },
    { "filter.bypass",
      "Filter Bypass",
      "This switch lets the signal pass the filter without filtering.\n"
      "It is an on and off setting.",
      "Bypass the filter briefly to hear how much it shapes the sound.",
      "With the bypass on, the cutoff and resonance settings stop shaping the signal. The filter's modulation routes keep their settings and take effect again when the bypass is off.\n\n"
      "The A6 receives the switch as an on or off value." },
    { "filter.feedback",
      "Filter Feedback",
      "This switch feeds the filtered signal back into the filter input.\n"
      "Feedback thickens the sound and can make it growl.",
      "Try it with moderate resonance on basses.",
      "Feedback adds the filter's own output to its input, which raises the level and adds harmonics. The result depends on the cutoff, the resonance and the mix levels.\n\n"
      "The A6 receives the switch as an on or off value." },
    { "noiseExt.source",
      "Noise/Ext Source",
      "This chooses what the noise generator plays: OFF, WHITE, PINK, RED or EXTERNAL.\n"
      "The choice feeds the NOISE/EXT level of the pre-filter mix.",
      "White noise is bright, pink is even, and red is dark and rumbling.",
      "EXTERNAL takes the A6's external audio input instead of noise, so another instrument can run through the voice's filters and amplifier. OFF silences the source.\n\n"
      "The same source is used by the NZEXT modulation amounts of the oscillators." },
    { "effects.distortionSend",
      "Analog Distortion Send",
      "Send sets how much signal goes into the A6's analog distortion.\n"
      "More send drives the distortion harder.",
      "Start low and raise the send until the sound breaks up the way you want.",
      "The distortion is analog, so its character changes with the level that reaches it as well as with its type. The output control sets the level that leaves it.\n\n"
      "The ANALOG DISTORTION MOD route can move the send while you play." },
    { "effects.distortionOutput",
      "Analog Distortion Output",
      "Output sets the level that leaves the analog distortion.\n"
      "Use it to balance the distorted sound against the rest of the Program.",
      "Lower the output as you raise the send to keep the volume steady.",
      "The send decides how hard the distortion is driven and the output how loud the result is, so the two are set together.\n\n"
      "Where the output goes is chosen with the distortion output route." },
    { "effects.distortionType",
      "Analog Distortion Type",
      "Type chooses the character of the analog distortion.\n"
      "The choices are EASY, LIGHT, HEAVY and KILLER.",
      "EASY and LIGHT add warmth; HEAVY and KILLER are for aggressive sounds.",
      "The types range from gentle saturation to hard clipping. Each responds to the send level in its own way.\n\n"
      "Try each type at the same send to hear the difference." },
    { "effects.distortionRoute",
      "Analog Distortion Route",
      "Route chooses where the analog distortion's output goes.\n"
      "It can feed the main outputs and the two digital effect inputs, DFX1 and DFX2.",
      "Send the distortion into the digital effects for distorted reverbs and delays.",
      "Each of the three destinations has its own switch, so the distortion can reach several at once. With none chosen the distortion is not heard.\n\n"
      "The routing display on the effects page shows the chosen paths." },
    { "effects.voiceLevel",
      "Voice Mix Level",
      "Level sets the output level of the Program's voices in the voice mix.\n"
      "It is the main volume of the Program before the effects.",
      "Balance Programs in a Mix with this level rather than with the filters.",
      "The voice mix is the last stage of each voice. Its level decides how loud the Program is and how hard it drives the digital effects and outputs.\n\n"
      "The VOICE MIX MOD route can modulate the pan, not the level." },
    { "effects.voicePan",
      "Voice Mix Pan",
      "Pan places the Program's voices in the stereo field.\n"
      "The centre is the middle; negative values go left and positive values right.",
      "Keep the pan centred for basses and spread other parts in a Mix.",
      "Pan works on the voice output before it reaches the main and aux outputs. The VOICE MIX MOD route can move it while you play.\n\n"
      "The value runs from -100 (left) to 100 (right)." },
    { "effects.voiceOutput",
      "Voice Mix Voice Output",
      "This switch sends the voices to their output.\n"
      "With it off the voices do not reach the output chosen for the Program.",
      "Leave it on unless the Program should only be heard through the effects.",
      "The switch works together with the voice mix output choice of MAIN, AUX or OFF.\n\n"
      "The A6 receives the switch as an on or off value." },
    { "effects.voiceProgramOutput",
      "Voice Mix Output",
      "Output chooses which outputs the Program's voices go to.\n"
      "The choices are MAIN, AUX and OFF.",
      "Use AUX to process one Program separately on a mixing desk.",
      "MAIN sends the voices to the main outputs and AUX to the auxiliary outputs. OFF removes the dry voices from both, leaving what the effects return.\n\n"
      "The routing display on the effects page shows the choice." },
    { "effects.digitalEffect",
      "EFFECT",
      "EFFECT chooses which of the A6's 29 digital effect algorithms the Program uses.\n"
      "Each algorithm has its own CONFIG screen and parameter screens.",
      "Pick a category first to narrow the list.",
      "The algorithms range from reverbs and delays to chorus, flanger, pitch shifter and chains of several effects. Changing the algorithm sends it to the A6 at once and reads the new effect's values back.\n\n"
      "Changing the algorithm by hand clears the Program's Wedge preset assignment." },
    { "effects.digitalCategory",
      "EFFECT CATEGORY",
      "EFFECT CATEGORY filters the effect list by routing configuration.\n"
      "The categories are Single, Stereo, Parallel, Dual Mono, Multi Chain and Triple Chain, or All.",
      "Choose Parallel or a chain to combine a reverb with a delay or modulation effect.",
      "Single algorithms run one effect, Parallel ones two side by side, and chains run effects one after another. Dual Mono algorithms process the left and right channels separately.\n\n"
      "Choosing a category can select the first effect of that category." },
    { "effects.digitalParams",
      "DIGITAL EFFECTS PARAMETER",
      "This is a parameter on one of the effect's PARAM screens.\n"
      "Its meaning depends on the selected algorithm.",
      "Select a cell of the grid to see its own help.",
      "The A6 shows each algorithm's parameters on up to five PARAM screens of six parameters each. The grid on the effects page shows them in the same places.\n\n"
      "Every cell sends its value to the A6 as soon as it changes." },
    { "effects.digitalConfigParams",
      "DIGITAL EFFECTS CONFIG PARAMETER",
      "This is a parameter on the effect's CONFIG screen.\n"
      "CONFIG holds the send, pan or blend and the output levels.",
      "Set the send and outputs first, then shape the effect on its PARAM screens.",
      "The CONFIG screen sets how much signal reaches the effect and how loud its outputs are. Its rows differ between algorithms.\n\n"
      "Every cell sends its value to the A6 as soon as it changes." },
    { "performance.clock.start",
      "Clock Start",
      "Start Mode chooses what starts the Program's clock.\n"
      "It decides whether the clock restarts with the keyboard or keeps running.",
      "Restart the clock with the first key so arpeggios and synced LFOs begin on the beat.",
      "The clock drives the arpeggiator, the sequencer and every synced LFO, so its start decides where their patterns begin. A clock that keeps running lets patterns continue between phrases.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "keyboard_start",
      "Clock Start Mode",
      "Start Mode chooses what starts the Program's clock.\n"
      "The editor handles it as one of the A6's performance values.",
      "Restart the clock with the first key so arpeggios and synced LFOs begin on the beat.",
      "The clock drives the arpeggiator, the sequencer and every synced LFO, so its start decides where their patterns begin. A clock that keeps running lets patterns continue between phrases.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.clock.modvox",
      "Clock Mod Voice",
      "Mod Vox chooses which voice supplies the modulation source of the clock route.\n"
      "The clock is shared by all voices, while modulation sources belong to single voices.",
      "Pick the newest voice so the most recent note controls the clock.",
      "Sources such as envelopes and velocity exist once per voice, but the clock exists once per Program. This setting picks the voice whose source the CLOCK MOD route reads.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "clock_mod_vox",
      "Clock Mod Vox",
      "Mod Vox chooses which voice supplies the modulation source of the clock route.\n"
      "The A6 receives it as NRPN 643.",
      "Pick the newest voice so the most recent note controls the clock.",
      "Sources such as envelopes and velocity exist once per voice, but the clock exists once per Program. This setting picks the voice whose source the CLOCK MOD route reads.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.keyboard.polyphony",
      "Keyboard Polyphony",
      "Polyphony chooses whether the Program plays chords or one note at a time.\n"
      "In mono the voices set with Monovox play a single line.",
      "Use mono for basses and leads that should glide and not overlap.",
      "In poly mode each note gets its own voice as long as voices are free. In mono mode a new note takes over the sounding voices, which suits legato playing and portamento.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "keyboard_polyphony",
      "Keyboard Polyphony Mode",
      "Polyphony chooses whether the Program plays chords or one note at a time.\n"
      "The A6 receives it as NRPN 3716.",
      "Use mono for basses and leads that should glide and not overlap.",
      "In poly mode each note gets its own voice as long as voices are free. In mono mode a new note takes over the sounding voices, which suits legato playing and portamento.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.keyboard.assign",
      "Voice Assignment",
      "Assign chooses how the A6 hands voices to new notes.\n"
      "It decides which voice a note takes when voices are busy or reused.",
      "Keep the default unless repeated notes sound uneven.",
      "Because every analog voice differs a little, the assignment affects how repeated notes sound. Rotating through the voices spreads the notes, while reusing a voice keeps repeated notes alike.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "keyboard_assign",
      "Keyboard Voice Assign",
      "Assign chooses how the A6 hands voices to new notes.\n"
      "The A6 receives it as NRPN 3718.",
      "Keep the default unless repeated notes sound uneven.",
      "Because every analog voice differs a little, the assignment affects how repeated notes sound. Rotating through the voices spreads the notes, while reusing a voice keeps repeated notes alike.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.arp.syncsource",
      "Arp Sync Source",
      "Sync Source chooses the tempo the arpeggiator follows.\n"
      "It can follow the master clock or run at its own local tempo.",
      "Follow the master clock when the arpeggio should line up with synced LFOs.",
      "With the master clock the arpeggiator moves with the Program's tempo and any clock modulation. With the local tempo it keeps its own speed.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "arp_sync_source",
      "Arp Sync Source",
      "Sync Source chooses the tempo the arpeggiator follows.\n"
      "The A6 receives it as NRPN 907.",
      "Follow the master clock when the arpeggio should line up with synced LFOs.",
      "With the master clock the arpeggiator moves with the Program's tempo and any clock modulation. With the local tempo it keeps its own speed.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.arp.stepsize",
      "Arp Step Size",
      "Step Size sets the note value of each arpeggiator step.\n"
      "Smaller values play more notes per beat.",
      "Sixteenths suit most patterns; try triplets for a rolling feel.",
      "The step size divides the arpeggiator's tempo into notes. Changing it changes the speed of the pattern without changing the tempo.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "arp_step_size",
      "Arp Step Size",
      "Step Size sets the note value of each arpeggiator step.\n"
      "The A6 receives it as NRPN 908.",
      "Sixteenths suit most patterns; try triplets for a rolling feel.",
      "The step size divides the arpeggiator's tempo into notes. Changing it changes the speed of the pattern without changing the tempo.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.arp.type",
      "Arp Pattern",
      "Type chooses the order in which the arpeggiator plays the held notes.\n"
      "Patterns run up, down, both ways or in the order the notes were played.",
      "Up and down patterns work well with an octave range of one or two.",
      "The type decides the order within one pass through the held notes. The octave range then repeats that pass at higher or lower octaves.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "arp_type",
      "Arp Type",
      "Type chooses the order in which the arpeggiator plays the held notes.\n"
      "The A6 receives it as NRPN 903.",
      "Up and down patterns work well with an octave range of one or two.",
      "The type decides the order within one pass through the held notes. The octave range then repeats that pass at higher or lower octaves.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.arp.center",
      "Arp Center",
      "Center places the arpeggio's octave range around the notes you hold.\n"
      "With it off the range extends from the held notes in one direction.",
      "Turn it on when the arpeggio should stay in the register you play.",
      "Centring spreads the octave range below and above the held notes, so a wide range does not climb out of reach.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "arp_center",
      "Arp Center",
      "Center places the arpeggio's octave range around the notes you hold.\n"
      "The A6 receives it as NRPN 905.",
      "Turn it on when the arpeggio should stay in the register you play.",
      "Centring spreads the octave range below and above the held notes, so a wide range does not climb out of reach.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.arp.chord",
      "Arp Chord Mode",
      "Chord makes the arpeggiator play all held notes together on each step.\n"
      "With it off the notes are played one after another.",
      "Use chord mode with a short length for rhythmic chord stabs.",
      "In chord mode the pattern becomes a rhythm of repeated chords. The step size and length still set the timing.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "arp_chord",
      "Arp Chord",
      "Chord makes the arpeggiator play all held notes together on each step.\n"
      "The A6 receives it as NRPN 899.",
      "Use chord mode with a short length for rhythmic chord stabs.",
      "In chord mode the pattern becomes a rhythm of repeated chords. The step size and length still set the timing.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.arp.trigger.enable",
      "Arp Trigger Enable",
      "This switch lets a modulation source step the arpeggiator.\n"
      "With it off the arpeggiator steps with its tempo.",
      "Set the trigger source and level before turning it on.",
      "With the trigger on, the arpeggiator moves to its next note each time the trigger source crosses the trigger level. This lets an LFO or envelope drive the pattern.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "arp_trigger_enable",
      "Arp Trigger Enable",
      "This switch lets a modulation source step the arpeggiator.\n"
      "The A6 receives it as NRPN 910.",
      "Set the trigger source and level before turning it on.",
      "With the trigger on, the arpeggiator moves to its next note each time the trigger source crosses the trigger level. This lets an LFO or envelope drive the pattern.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.arp.run",
      "Arp Run",
      "Run switches the arpeggiator on and off.\n"
      "While it is on, held notes are played as an arpeggio.",
      "Turn it off to play the Program normally without changing the arpeggiator settings.",
      "The arpeggiator settings stay as they are while it is off, so switching it on again brings back the same pattern.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "arp_run",
      "Arp Run",
      "Run switches the arpeggiator on and off.\n"
      "The A6 receives it as NRPN 897.",
      "Turn it off to play the Program normally without changing the arpeggiator settings.",
      "The arpeggiator settings stay as they are while it is off, so switching it on again brings back the same pattern.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.arp.latch",
      "Arp Latch",
      "Latch keeps the arpeggio playing after you let go of the keys.\n"
      "A new chord replaces the latched notes.",
      "Latch a chord and use both hands on the filter and effects.",
      "With latch on the arpeggiator remembers the last notes held. Turning latch off stops the latched notes.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "arp_latch",
      "Arp Latch",
      "Latch keeps the arpeggio playing after you let go of the keys.\n"
      "The A6 receives it as NRPN 901.",
      "Latch a chord and use both hands on the filter and effects.",
      "With latch on the arpeggiator remembers the last notes held. Turning latch off stops the latched notes.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.arp.trigger.source",
      "Arp Trigger Source",
      "Trigger Source chooses the modulation source that steps the arpeggiator.\n"
      "It is used while the arpeggiator trigger is enabled.",
      "An LFO as the source steps the arpeggio at the LFO's rate.",
      "Each time the source crosses the trigger level, the arpeggiator plays its next step. The trigger type decides which crossings count.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "arp_trigger_source_type",
      "Arp Trigger Source",
      "Trigger Source chooses the modulation source that steps the arpeggiator.\n"
      "The A6 receives it as NRPN 911.",
      "An LFO as the source steps the arpeggio at the LFO's rate.",
      "Each time the source crosses the trigger level, the arpeggiator plays its next step. The trigger type decides which crossings count.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.arp.trigger.level",
      "Arp Trigger Level",
      "Trigger Level sets the level the trigger source must cross to step the arpeggiator.\n"
      "It runs from the bottom to the top of the source's range.",
      "Set it just below the source's peaks so every cycle gives one step.",
      "A level close to the source's resting value triggers often; a level near its peak only on strong movements.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "arp_trigger_level",
      "Arp Trigger Level",
      "Trigger Level sets the level the trigger source must cross to step the arpeggiator.\n"
      "The A6 receives it as NRPN 912.",
      "Set it just below the source's peaks so every cycle gives one step.",
      "A level close to the source's resting value triggers often; a level near its peak only on strong movements.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.arp.trigger.type",
      "Arp Trigger Type",
      "Trigger Type chooses how the trigger source is compared with the trigger level.\n"
      "It covers negative, positive and absolute crossings.",
      "Use an absolute type for sources that swing both ways.",
      "The type decides whether rising crossings, falling crossings or both step the arpeggiator. With an absolute type only the size of the source counts.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "arp_trigger_type",
      "Arp Trigger Type",
      "Trigger Type chooses how the trigger source is compared with the trigger level.\n"
      "The A6 receives it as NRPN 913.",
      "Use an absolute type for sources that swing both ways.",
      "The type decides whether rising crossings, falling crossings or both step the arpeggiator. With an absolute type only the size of the source counts.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.arp.trigger.retrigger",
      "Arp Re-Trigger",
      "Re-Trigger restarts the arpeggio pattern with each new note or chord.\n"
      "With it off the pattern carries on from where it was.",
      "Turn it on when every new chord should start the pattern from the top.",
      "Restarting keeps the pattern in a fixed relation to your playing. Leaving it off lets the pattern flow across chord changes.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "arp_retrigger",
      "Arp Retrigger",
      "Re-Trigger restarts the arpeggio pattern with each new note or chord.\n"
      "The A6 receives it as NRPN 914.",
      "Turn it on when every new chord should start the pattern from the top.",
      "Restarting keeps the pattern in a fixed relation to your playing. Leaving it off lets the pattern flow across chord changes.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.arp.trigger.vox",
      "Arp Trigger Voice",
      "Trigger Vox chooses which voice supplies the arpeggiator's trigger source.\n"
      "The choices are FIRST, OLDEST and NEWEST.",
      "Use NEWEST so the last note played drives the trigger.",
      "The arpeggiator is shared by the voices, while modulation sources belong to single voices. This setting picks the voice whose source triggers the steps.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "arp_trigger_vox",
      "Arp Trigger Vox",
      "Trigger Vox chooses which voice supplies the arpeggiator's trigger source.\n"
      "The A6 receives it as NRPN 915.",
      "Use NEWEST so the last note played drives the trigger.",
      "The arpeggiator is shared by the voices, while modulation sources belong to single voices. This setting picks the voice whose source triggers the steps.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.arp.trigger.mode",
      "Arp Trigger Mode",
      "Trigger Mode chooses what a trigger does to the arpeggiator.\n"
      "The choices are NORMAL and ADVANCE.",
      "Try ADVANCE when the trigger should only move the pattern on.",
      "In NORMAL mode a trigger plays the arpeggiator's next step as the tempo would. In ADVANCE mode it moves the pattern on one step.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "arp_trigger_mode",
      "Arp Trigger Mode",
      "Trigger Mode chooses what a trigger does to the arpeggiator.\n"
      "The A6 receives it as NRPN 916.",
      "Try ADVANCE when the trigger should only move the pattern on.",
      "In NORMAL mode a trigger plays the arpeggiator's next step as the tempo would. In ADVANCE mode it moves the pattern on one step.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.portamento.speed",
      "Portamento Speed",
      "Speed sets how quickly portamento glides between notes.\n"
      "Higher speeds give shorter glides.",
      "Use a moderate speed for expressive leads.",
      "Portamento glides the pitch, and if enabled the filter, from the previous note to the new one. The mode decides whether the glide takes a fixed time or depends on the interval.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "portamento_speed",
      "Portamento Speed",
      "Speed sets how quickly portamento glides between notes.\n"
      "The A6 receives it as NRPN 3981.",
      "Use a moderate speed for expressive leads.",
      "Portamento glides the pitch, and if enabled the filter, from the previous note to the new one. The mode decides whether the glide takes a fixed time or depends on the interval.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.portamento.mode",
      "Portamento Mode",
      "Mode chooses how portamento behaves.\n"
      "It decides when the glide happens and how its length is measured.",
      "Choose a legato mode when only overlapping notes should glide.",
      "Some modes glide on every note and others only when notes overlap. The length of the glide is set with the speed.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "portamento_mode",
      "Portamento Mode",
      "Mode chooses how portamento behaves.\n"
      "The A6 receives it as NRPN 3980.",
      "Choose a legato mode when only overlapping notes should glide.",
      "Some modes glide on every note and others only when notes overlap. The length of the glide is set with the speed.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.portamento.curve",
      "Portamento Curve",
      "Curve chooses the shape of the portamento glide.\n"
      "A linear glide moves evenly; curved glides start fast and slow down, or the other way round.",
      "An exponential curve sounds like the glide of classic synthesizers.",
      "The curve changes how the pitch moves during the glide without changing its length.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "portamento_curve",
      "Portamento Curve",
      "Curve chooses the shape of the portamento glide.\n"
      "The A6 receives it as NRPN 3968.",
      "An exponential curve sounds like the glide of classic synthesizers.",
      "The curve changes how the pitch moves during the glide without changing its length.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.portamento.oscenable",
      "Portamento Oscillators",
      "This switch lets portamento glide the oscillators' pitch.\n"
      "With it off the oscillators jump straight to each new note.",
      "Keep it on for the usual pitch glide.",
      "Portamento can act on the oscillators and the filters separately. With only the filter enabled, the pitch jumps while the key tracking of the filter glides.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "portamento_osc_enable",
      "Portamento Osc Enable",
      "This switch lets portamento glide the oscillators' pitch.\n"
      "The A6 receives it as NRPN 3978.",
      "Keep it on for the usual pitch glide.",
      "Portamento can act on the oscillators and the filters separately. With only the filter enabled, the pitch jumps while the key tracking of the filter glides.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.portamento.filterenable",
      "Portamento Filters",
      "This switch lets portamento glide the filters' key tracking.\n"
      "The cutoff then follows the pitch smoothly from note to note.",
      "Turn it on with key tracking so the brightness glides with the pitch.",
      "Without it the filter's key tracking jumps to each new note while the pitch glides. The effect is heard only when the filters track the keyboard.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "portamento_filter_enable",
      "Portamento Filter Enable",
      "This switch lets portamento glide the filters' key tracking.\n"
      "The A6 receives it as NRPN 3979.",
      "Turn it on with key tracking so the brightness glides with the pitch.",
      "Without it the filter's key tracking jumps to each new note while the pitch glides. The effect is heard only when the filters track the keyboard.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.portamento.stereomode",
      "Portamento Start",
      "Start Mode chooses where each portamento glide starts from.\n"
      "It decides how the glide behaves when notes are played in quick succession.",
      "Try each setting on fast runs to hear where the glide begins.",
      "The start mode matters when a new note arrives before the previous glide has finished. It works together with the portamento mode and speed.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "portamento_stereo_mode",
      "Portamento Start Mode",
      "Start Mode chooses where each portamento glide starts from.\n"
      "The A6 receives it as NRPN 3983.",
      "Try each setting on fast runs to hear where the glide begins.",
      "The start mode matters when a new note arrives before the previous glide has finished. It works together with the portamento mode and speed.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.portamento.enable",
      "Portamento Enable",
      "This switch turns portamento on or off.\n"
      "While it is off notes change pitch at once.",
      "Turn it on for glides and off for precise, fast passages.",
      "The portamento settings are kept while it is off, so switching it on brings back the same glide.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "portamento_enable",
      "Portamento Enable",
      "This switch turns portamento on or off.\n"
      "The A6 receives it as NRPNs 3975 and 3976.",
      "Turn it on for glides and off for precise, fast passages.",
      "The portamento settings are kept while it is off, so switching it on brings back the same glide.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.wheel.topcurve",
      "Pitch Wheel Up Curve",
      "Top Curve chooses the response of the pitch wheel above its centre.\n"
      "A linear curve bends evenly; other curves give finer control near the centre.",
      "Pick a curve with fine control near the centre for small, expressive bends.",
      "The curve changes how the wheel's movement maps onto the bend, not the size of the bend. The upward range sets how far the wheel bends at its top.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "pitch_wheel_top_curve",
      "Pitch Wheel Top Curve",
      "Top Curve chooses the response of the pitch wheel above its centre.\n"
      "The A6 receives it as NRPN 3842.",
      "Pick a curve with fine control near the centre for small, expressive bends.",
      "The curve changes how the wheel's movement maps onto the bend, not the size of the bend. The upward range sets how far the wheel bends at its top.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.wheel.bottomcurve",
      "Pitch Wheel Down Curve",
      "Bottom Curve chooses the response of the pitch wheel below its centre.\n"
      "It can differ from the upward curve.",
      "Use a steeper curve for quick dives at the end of the wheel's travel.",
      "The curve shapes the downward bend between the centre and the bottom of the wheel. The downward range sets how far it reaches.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "pitch_wheel_bottom_curve",
      "Pitch Wheel Bottom Curve",
      "Bottom Curve chooses the response of the pitch wheel below its centre.\n"
      "The A6 receives it as NRPN 3844.",
      "Use a steeper curve for quick dives at the end of the wheel's travel.",
      "The curve shapes the downward bend between the centre and the bottom of the wheel. The downward range sets how far it reaches.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.modwheel.curve",
      "Mod Wheel Curve",
      "Curve chooses the response of the modulation wheel.\n"
      "It shapes how the wheel's position maps onto the routes that use it.",
      "Use a curve with fine control at the bottom for subtle vibrato.",
      "Every route that takes the mod wheel as its source follows this curve. It changes the feel of the wheel, not its full range.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "mod_wheel_curve",
      "Mod Wheel Curve",
      "Curve chooses the response of the modulation wheel.\n"
      "The A6 receives it as NRPN 4098.",
      "Use a curve with fine control at the bottom for subtle vibrato.",
      "Every route that takes the mod wheel as its source follows this curve. It changes the feel of the wheel, not its full range.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.wheel.osc1",
      "Pitch Wheel OSC 1",
      "This switch lets the pitch wheel bend OSC 1.\n"
      "With it off OSC 1 ignores the wheel.",
      "Bend only one oscillator for a chorus-like bend between the two.",
      "Each oscillator has its own switch, so the wheel can bend one while the other holds its pitch.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "pitch_wheel_osc_1",
      "Pitch Wheel OSC 1",
      "This switch lets the pitch wheel bend OSC 1.\n"
      "The A6 receives it as NRPN 3845.",
      "Bend only one oscillator for a chorus-like bend between the two.",
      "Each oscillator has its own switch, so the wheel can bend one while the other holds its pitch.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
    { "performance.wheel.osc2",
      "Pitch Wheel OSC 2",
      "This switch lets the pitch wheel bend OSC 2.\n"
      "With it off OSC 2 ignores the wheel.",
      "With sync on, bending only OSC 2 sweeps its harmonics instead of the pitch.",
      "Each oscillator has its own switch, so the wheel can bend one while the other holds its pitch.\n\n"
      "The control sits on the performance page; its value belongs to the Program and reaches the A6 when it changes." },
    { "pitch_wheel_osc_2",
      "Pitch Wheel OSC 2",
      "This switch lets the pitch wheel bend OSC 2.\n"
      "The A6 receives it as NRPN 3846.",
      "With sync on, bending only OSC 2 sweeps its harmonics instead of the pitch.",
      "Each oscillator has its own switch, so the wheel can bend one while the other holds its pitch.\n\n"
      "When the A6 reports this value the editor shows it with this help, and macros, the morph knob and MIDI controllers can address it." },
};
} // namespace

// Hands the table to helpGroups() in ParameterHelp.cpp, where it is the third group. Its entries
// are therefore numbered after those of the sound and modulation groups, and an id that also
// occurs in one of those is answered from there. Inserting or moving an entry shifts the running
// index of the ones behind it, while lookup by id is unaffected. The table sits in an unnamed
// namespace, so this function is the way to reach it from other source files.
ParameterHelpGroup interfaceParameterHelp() noexcept
{
    // The count is taken from the array itself, so adding or removing an entry needs no second
    // change. It is cast because std::size gives an unsigned type, while the lookups compare the
    // count with int indexes. Only a reference to the table is passed on, not a copy of the texts;
    // the table has static storage, so pointers to its entries stay valid for the whole run.
    return { entries, static_cast<int> (std::size (entries)) };
}
