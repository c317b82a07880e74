/*
 * Converts raw A6 parameter values to the 0 to 1 positions a plugin host works with, and back,
 * guided by a constant table with one row per parameter. A caller finds a row by its target id,
 * then passes that row to the conversion functions. Rows with a choice list are placed by list
 * index, evenly spaced whatever their raw numbers are, while the other rows scale linearly from
 * minimum to maximum. The equality test goes through the same conversion, so raw values that share
 * a host position count as the same. Nothing here changes at run time.
 */
#include "plugin/HostParameterTable.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{
// The named values of the rows with choices, label and A6 value in the same position.
constexpr std::array<const char*, 2> offOnBitLabels { "Off", "On" };
// Used by the rows whose range is 0 to 1: the square, triangle, sine and filter FM switches of
// both oscillators and the enable row of each "__mod:" target. Other switches have their own
// arrays because their On number differs. Giving one of those rows this array would send 1 where
// 4095, 4096 or another value is expected.
constexpr std::array<int32_t, 2> offOnBitValues { 0, 1 };
// Shared by osc1.saw and osc2.saw. With three entries the host positions are 0.0, 0.5 and 1.0. A
// further entry would move the existing ones: with four, Pos would sit at 1/3 instead of 0.5, and
// positions already stored by a host would select something else.
constexpr std::array<const char*, 3> oscSawLabels { "Off", "Pos", "Neg" };
// Raw value and list index coincide here, so the conversion is easy to follow: raw 1 is nearest to
// index 1, which gives 1 / 2 = 0.5, and on the way back 2 x 0.5 = 1 picks index 1 and raw 1 again.
constexpr std::array<int32_t, 3> oscSawValues { 0, 1, 2 };
// Belongs to the osc2.sync row alone, as the table has no sync row for the first oscillator. The
// raw numbers match those of the saw list, but the words differ, so the two lists can't share one
// label array.
constexpr std::array<const char*, 3> oscSyncLabels { "Off", "Hard", "Soft" };
// The nearest entry wins even for a raw value outside the list. A raw 7 is 7, 6 and 5 away from
// the three entries, so it counts as Soft and is reported to the host as 1.0.
constexpr std::array<int32_t, 3> oscSyncValues { 0, 1, 2 };
// Used by the env1pitch.enable rows of both oscillators. The words are the same as in the other
// Off/On lists, but each label array stays paired with its own value array, so a row always names
// both from the same pair.
constexpr std::array<const char*, 2> envPitchEnableLabels { "Off", "On" };
// On is 4096 here, one more than the 4095 in offOnFullValues, and both rows that use this list
// have 4096 as their maximum as well. Raw 2048 is equally far from both entries and stays Off, the
// earlier one, while 2049 is the first value that reads as On.
constexpr std::array<int32_t, 2> envPitchEnableValues { 0, 4096 };
// Ordered as none, the three single targets, the three pairs, then all three together. The index
// is therefore not a bit mask: index 3 is PWM alone, not Lin+Exp, which is index 4. Code that
// needs the combination has to go by the label or the raw value at that index, not by testing bits
// of the index.
constexpr std::array<const char*, 8> fmAssignLabels { "None", "LinFM", "ExpFM", "PWM", "Lin+Exp", "Lin+PWM", "Exp+PWM", "Lin+Exp+PWM" };
// The gaps vary between 511 and 514, so the numbers are listed rather than computed from the
// index. The last one is 3584 although the row's maximum is 4095. A raw 4095 is 511 away from it
// and still reads as index 7, and a host position of 1.0 gives 3584, not 4095.
constexpr std::array<int32_t, 8> fmAssignValues { 0, 513, 1025, 1536, 2050, 2561, 3073, 3584 };
// Used by the osc.nzext.source row. Four entries put the host positions at 0, 1/3, 2/3 and 1, so a
// host position of 0.6 gives 3 x 0.6 = 1.8, which rounds to index 2, Red Noise.
constexpr std::array<const char*, 4> noiseSourceLabels { "White Noise", "PWM Noise", "Red Noise", "OSC 1" };
// The last value is also the maximum of the row, 3075 instead of 4095. Changing one without the
// other would leave the row's stated range out of step with its choices. Raw 513 is halfway
// between the first two entries and resolves to White Noise, while 514 resolves to PWM Noise.
constexpr std::array<int32_t, 4> noiseSourceValues { 0, 1026, 2052, 3075 };
// Shared by the shape rows of the three LFOs, so an edit here changes all three. The six entries
// lie 0.2 apart for the host: Square at 0.0, Triangle at 0.4 and Noise at 1.0.
constexpr std::array<const char*, 6> lfoWaveLabels { "Square", "Saw", "Triangle", "Sine", "Random", "Noise" };
// Steps of 800 up to Random, then a larger one of 895 to reach 4095. Computing the value as index
// x 800 would give 4000 for Noise. The change from Random to Noise falls between 3647, which is
// 447 from 3200 and 448 from 4095, and 3648, where the two distances swap.
constexpr std::array<int32_t, 6> lfoWaveValues { 0, 800, 1600, 2400, 3200, 4095 };
constexpr std::array<const char*, 3> lfoPolarityLabels { "Positive", "Bipolar", "Negative" };
constexpr std::array<int32_t, 3> lfoPolarityValues { 4095, 2050, 0 };
// The Off/On pair for switches that span the whole 0 to 4095 range. It serves the LFO start and
// free-run rows, the sample-and-hold enable, the envelope trigger enable and sustain pedal rows,
// and several effect routing rows.
constexpr std::array<const char*, 2> offOnFullLabels { "Off", "On" };
// The two ends of the row range. The switch point lies in the middle: raw 2047 is 2047 from Off
// and 2048 from On, so it reads as Off, and 2048 reads as On. Because there are two entries, the
// host sees just 0.0 and 1.0, never a position in between.
constexpr std::array<int32_t, 2> offOnFullValues { 0, 4095 };
// For lfo1.enable alone. The three LFO enable rows look alike in the host, but each has its own
// pair of arrays because the raw number for On is different for each LFO.
constexpr std::array<const char*, 2> lfo1EnableLabels { "Off", "On" };
// On is 2049, about half of the row's 4095 maximum. The split is therefore lower than for a
// full-range switch: raw 1024 still reads as Off, 1025 is one closer to 2049 than to 0 and reads
// as On, and 4095 reads as On too.
constexpr std::array<int32_t, 2> lfo1EnableValues { 0, 2049 };
// For lfo2.enable alone. A row copied from another LFO has to be switched to this pair, both
// labels and values, or turning the LFO on would send the other LFO's number.
constexpr std::array<const char*, 2> lfo2EnableLabels { "Off", "On" };
// On is 2050, one more than for the first LFO. Raw 1025 lies exactly halfway, and the tie goes to
// the earlier entry, so it reads as Off here although the same number reads as On in the
// lfo1.enable row.
constexpr std::array<int32_t, 2> lfo2EnableValues { 0, 2050 };
// For lfo3.enable alone. The host position of On is 1.0, as in the other two LFO enable rows,
// since the position depends on the index and the number of entries and not on the raw value.
constexpr std::array<const char*, 2> lfo3EnableLabels { "Off", "On" };
// On is 2069, so it doesn't continue the 2049, 2050 sequence of the other two and can't be
// computed from the LFO number. Raw 1034 reads as Off and 1035 as On.
constexpr std::array<int32_t, 2> lfo3EnableValues { 0, 2069 };
// Shared by the triggertype rows of the LFOs and the sample-and-hold, and by the triggerpolarity
// rows of the envelopes. Negative comes first here, the reverse of the LFO and envelope polarity
// lists, so the same word stands at another index and host position.
constexpr std::array<const char*, 6> triggerTypeLabels { "Negative", "Bipolar", "Positive", "Abs Negative", "Abs Bipolar", "Abs Positive" };
// Close to the LFO wave values but not the same: the fourth entry is 2500, not 2400, so the two
// lists can't be merged. The difference moves the boundaries on both sides of it. Raw 2050 is 450
// from 1600 and from 2500 and goes to Positive, and 2051 is the first to read as Abs Negative.
constexpr std::array<int32_t, 6> triggerTypeValues { 0, 800, 1600, 2500, 3200, 4095 };
// Used by the syncsource rows of the three LFOs and the sample-and-hold. A host position anywhere
// from 0.25 up to just below 0.75 selects A6 Clock, because twice the position is rounded to the
// nearest index.
constexpr std::array<const char*, 3> syncSourceLabels { "Local", "A6 Clock", "MIDI Clock" };
// The middle value is 2050, while a linear mapping of 0.5 over 0 to 4095 would give 2048. Reading
// goes by distance, so a raw 2048 still counts as A6 Clock, but writing that choice from the host
// always sends 2050.
constexpr std::array<int32_t, 3> syncSourceValues { 0, 2050, 4095 };
// Serves two rows in each envelope, shape and smoothslope, so a change to the list reaches six
// rows. Nine entries give host steps of exactly 0.125, with Log 1 in the middle at 0.5.
constexpr std::array<const char*, 9> envCurveLabels { "Linear", "Exp 1", "Exp 2", "Exp 3", "Log 1", "Log 2", "Log 3", "S-Curve 1", "S-Curve 2" };
// The steps vary from 453 to 457, and the list ends at 3641, well below the row maximum. Raw 2276
// is index 5 and becomes 5 / 8 = 0.625, while a linear mapping would give about 0.556. Raw values
// above 3641 all read as S-Curve 2.
constexpr std::array<int32_t, 9> envCurveValues { 0, 457, 913, 1367, 1820, 2276, 2732, 3187, 3641 };
// Used by the polarity rows of the three envelopes. Unlike the LFO list it has no Bipolar entry,
// so Negative is index 1 here and index 2 there. An index taken from one list means something else
// in the other.
constexpr std::array<const char*, 2> envPolarityLabels { "Positive", "Negative" };
constexpr std::array<int32_t, 2> envPolarityValues { 4095, 0 };
// Used by the triggermode rows of the three envelopes. Seven entries lie 1/6 apart, so Freerun is
// at 2/6, about 0.333, and SUS-REL is at 4/6, about 0.667. Rounding on the way back absorbs the
// small float error of such fractions.
constexpr std::array<const char*, 7> envTriggerModeLabels { "Normal 1", "Normal 2", "Freerun", "FR-Sustain", "SUS-REL", "Mod Trig", "Mod Trig Gate" };
// Steps of 700 except the last, which is 595 and ends at 4095. Index x 700 would give 4200 for the
// last mode, above the row maximum. The boundary between the last two modes lies between raw 3797,
// still Mod Trig, and 3798, already Mod Trig Gate.
constexpr std::array<int32_t, 7> envTriggerModeValues { 0, 700, 1400, 2100, 2800, 3500, 4095 };
// Used by the trigselect rows of the three envelopes. It is a two-way choice between named modes
// and not a switch, which is why it has its own words although the numbers are those of a
// full-range Off/On pair.
constexpr std::array<const char*, 2> envTriggerSelectLabels { "Trigger", "Re-Trigger" };
// Same numbers as offOnFullValues. As a separate array it can change without affecting the many
// switches that use the other one. Raw values up to 2047 read as Trigger and those from 2048 as
// Re-Trigger.
constexpr std::array<int32_t, 2> envTriggerSelectValues { 0, 4095 };
// Used by the loopstart rows of the envelopes. It begins with Delay, which the loop end list
// doesn't offer, and stops at Sustain. Stages therefore have different indices in the two lists:
// Sustain is index 4 here and index 3 there.
constexpr std::array<const char*, 5> envLoopStartLabels { "Delay", "Attack", "Decay 1", "Decay 2", "Sustain" };
constexpr std::array<int32_t, 5> envLoopStartValues { 0, 829, 1638, 2723, 3276 };
// Used by the loopend rows of the envelopes. It begins one stage later than the loop start list
// and goes on to Release 2. Comparing a loop start with a loop end by index is off by one: Attack
// is index 1 as a start and index 0 as an end.
constexpr std::array<const char*, 6> envLoopEndLabels { "Attack", "Decay 1", "Decay 2", "Sustain", "Release 1", "Release 2" };
// The same stage also has a different raw number from the loop start list: Sustain is 2458 here
// and 3276 there. Looking up a loop end in the start values would give a wrong stage, since 2458
// is nearest to 2723 there, which is Decay 2.
constexpr std::array<int32_t, 6> envLoopEndValues { 0, 822, 1641, 2458, 3265, 4095 };
// Used by the looptype rows of the envelopes. Three entries put Reverse at host position 0.5. The
// apostrophe is part of the displayed text and needs no escape inside double quotes.
constexpr std::array<const char*, 3> envLoopTypeLabels { "Forward", "Reverse", "Rock N' Roll" };
// The highest entry is 2673 although the rows go up to 4095. Host position 1.0 therefore sends
// 2673, and a raw 4095 reads as the third type and is sent as 2673 after a trip through the host.
constexpr std::array<int32_t, 3> envLoopTypeValues { 0, 1368, 2673 };
// Used by the reset rows of the envelopes. The four entries lie 1/3 apart for the host. A position
// of 0.5 gives 3 x 0.5 = 1.5, which rounds away from zero to index 2, Reassign.
constexpr std::array<const char*, 4> envResetLabels { "Normal", "Legato", "Reassign", "Analog" };
// Two steps of 1333 and a last one of 1429 that reaches 4095. Raw 2000 is 667 from Legato and 666
// from Reassign, so it reads as Reassign, while 1999 reads as Legato.
constexpr std::array<int32_t, 4> envResetValues { 0, 1333, 2666, 4095 };
// Used by the "__interface:3078" row. Off is the last entry here and not the first as in the
// switch lists, so host position 0.0 means Main and 1.0 means Off.
constexpr std::array<const char*, 3> voiceOutputLabels { "Main", "Aux", "Off" };
// The list doesn't contain 0, though the row's minimum is 0. A raw 0 is nearest to 1365 and reads
// as Main, and no host position produces a value below 1365. The row's default is 1365 for that
// reason: it is a listed value and maps to host position 0.0.
constexpr std::array<int32_t, 3> voiceOutputValues { 1365, 2730, 4095 };
constexpr std::array<const char*, 4> distortionTypeLabels { "Easy", "Light", "Heavy", "Killer" };
// Even steps of 1028 that start at 1011 instead of 0. The row's default is 1011, the first entry,
// so it maps to host position 0.0. A raw 1525 is 514 from each of the first two entries and
// resolves to Easy, the earlier one.
constexpr std::array<int32_t, 4> distortionTypeValues { 1011, 2039, 3067, 4095 };
// One name per algorithm of the "__interface:3603" row, 1/28 apart for the host. The position in
// this list has to match the value list below: host position 0.5 gives index 14, which is Multi
// Tap here and raw 1977 there. The fixed size of 29 rejects an extra name at compile time, but a
// dropped name would compile and leave a null pointer at the end, with the names after the gap
// shifted by one.
constexpr std::array<const char*, 29> digitalEffectLabels {
    "Large Hall", "Hall Reverb", "Stereo Room", "Room Reverb", "Chamber", "Ambience",
    "Large Plate", "Plate", "Room + Hall", "Room + Plate", "Plate + Hall", "Nonlinear",
    "Mono Delay", "Ping Pong", "Multi Tap", "Delay:Delay", "Chorus/Flange", "Quad Chorus",
    "Chorus:Chorus", "Pitch Shift", "Lezlie > Room", "Delay > Room", "Chorus > Room",
    "Room > Flange", "Flange > Room", "Room + Delay", "Room + Chorus", "Room + Flange",
    "Room > Delay"
};
// The A6's own NRPN 3603 value of each algorithm (algorithmIndexToRaw): the editor reads the
// selection back as raw x 29 / 4095, so an even 65 per step would land on other algorithms.
constexpr std::array<int32_t, 29> digitalEffectValues {
    0, 142, 283, 424, 565, 707, 848, 989, 1130, 1271, 1413, 1554, 1695, 1836, 1977, 2119, 2260, 2401, 2542,
    2683, 2825, 2966, 3107, 3248, 3389, 3531, 3672, 3813, 3954
};
} // namespace

// Fields per row: host id, target id, short name, minimum, maximum, default, choice labels,
// choice values, choice count.
constexpr std::array<HostParameterSpec, hostParameterCount> hostParameterTable { {
    /*   0 */ { "a6_performance_tempo", "performance.tempo", "P Tempo", 0, 4095, 0, nullptr, nullptr, 0 },
    /*   1 */ { "a6_performance_detune", "performance.detune", "P Detune", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*   2 */ { "a6_performance_unisonx", "performance.unisonx", "P Unison", 0, 4095, 0, nullptr, nullptr, 0 },
    /*   3 */ { "a6_performance_monovox", "performance.monovox", "P MonoVox", 0, 4095, 0, nullptr, nullptr, 0 },
    /*   4 */ { "a6_performance_transpose", "performance.transpose", "P Trans", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*   5 */ { "a6_arp_local_bpm", "performance.arp.localbpm", "Arp BPM", 0, 4095, 0, nullptr, nullptr, 0 },
    /*   6 */ { "a6_arp_length", "performance.arp.length", "Arp Len", 0, 4095, 3658, nullptr, nullptr, 0 },
    /*   7 */ { "a6_arp_octave", "performance.arp.octave", "Arp Oct", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*   8 */ { "a6_arp_progressor", "performance.arp.progressor", "Arp Prog", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*   9 */ { "a6_arp_prog_min", "performance.arp.progmin", "Arp Min", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  10 */ { "a6_arp_prog_max", "performance.arp.progmax", "Arp Max", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  11 */ { "a6_lower_portamento_time", "performance.lowerportamento.time", "LoPort Time", 0, 4095, 0, nullptr, nullptr, 0 },
    /*  12 */ { "a6_lower_portamento_offset", "performance.lowerportamento.offset", "LoPort Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  13 */ { "a6_wheel_top_range", "performance.wheel.toprange", "Wheel Top", 0, 4095, 0, nullptr, nullptr, 0 },
    /*  14 */ { "a6_wheel_bottom_range", "performance.wheel.bottomrange", "Wheel Bot", 0, 4095, 0, nullptr, nullptr, 0 },
    /*  15 */ { "a6_wheel_scale", "performance.wheel.scale", "Wheel Scale", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  16 */ { "a6_osc1_semitone", "osc1.semitone", "O1 Semi", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  17 */ { "a6_osc1_cents", "osc1.cents", "O1 Cents", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  18 */ { "a6_osc1_fine", "osc1.fine", "O1 Fine", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  19 */ { "a6_osc1_square", "osc1.square", "O1 Sqr", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /*  20 */ { "a6_osc1_saw", "osc1.saw", "O1 Saw", 0, 2, 0, oscSawLabels.data(), oscSawValues.data(), static_cast<int32_t> (oscSawValues.size()) },
    /*  21 */ { "a6_osc1_triangle", "osc1.triangle", "O1 Tri", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /*  22 */ { "a6_osc1_sine", "osc1.sine", "O1 Sine", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /*  23 */ { "a6_osc1_pwm", "osc1.pwm", "O1 PWM", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  24 */ { "a6_osc1_square_level", "osc1.env1level", "O1 Level", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  25 */ { "a6_osc1_filter_fm", "osc1.filterfm", "O1 FilterFM", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /*  26 */ { "a6_osc1_env1_pitch_enable", "osc1.env1pitch.enable", "O1 Env On", 0, 4096, 0, envPitchEnableLabels.data(), envPitchEnableValues.data(), static_cast<int32_t> (envPitchEnableValues.size()) },
    /*  27 */ { "a6_osc1_env1_pitch_amount", "osc1.env1pitch.amount", "O1 Env Amt", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  28 */ { "a6_osc1_env1_pitch_offset", "osc1.env1pitch.offset", "O1 Env Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  29 */ { "a6_osc2_semitone", "osc2.semitone", "O2 Semi", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  30 */ { "a6_osc2_cents", "osc2.cents", "O2 Cents", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  31 */ { "a6_osc2_fine", "osc2.fine", "O2 Fine", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  32 */ { "a6_osc2_sync", "osc2.sync", "O2 Sync", 0, 2, 0, oscSyncLabels.data(), oscSyncValues.data(), static_cast<int32_t> (oscSyncValues.size()) },
    /*  33 */ { "a6_osc2_square", "osc2.square", "O2 Sqr", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /*  34 */ { "a6_osc2_saw", "osc2.saw", "O2 Saw", 0, 2, 0, oscSawLabels.data(), oscSawValues.data(), static_cast<int32_t> (oscSawValues.size()) },
    /*  35 */ { "a6_osc2_triangle", "osc2.triangle", "O2 Tri", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /*  36 */ { "a6_osc2_sine", "osc2.sine", "O2 Sine", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /*  37 */ { "a6_osc2_pwm", "osc2.pwm", "O2 PWM", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  38 */ { "a6_osc2_square_level", "osc2.env1level", "O2 Level", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  39 */ { "a6_osc2_filter_fm", "osc2.filterfm", "O2 FilterFM", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /*  40 */ { "a6_osc2_env1_pitch_enable", "osc2.env1pitch.enable", "O2 Env On", 0, 4096, 0, envPitchEnableLabels.data(), envPitchEnableValues.data(), static_cast<int32_t> (envPitchEnableValues.size()) },
    /*  41 */ { "a6_osc2_env1_pitch_amount", "osc2.env1pitch.amount", "O2 Env Amt", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  42 */ { "a6_osc2_env1_pitch_offset", "osc2.env1pitch.offset", "O2 Env Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  43 */ { "a6_osc2_to_osc1_soft", "osc2toosc1.softamount", "O2>O1 Soft", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  44 */ { "a6_osc2_to_osc1_linfm", "osc2toosc1.linfm", "O2>O1 LinFM", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  45 */ { "a6_osc2_to_osc1_expfm", "osc2toosc1.expfm", "O2>O1 ExpFM", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  46 */ { "a6_osc2_to_osc1_pwm", "osc2toosc1.pwm", "O2>O1 PWM", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  47 */ { "a6_osc2_to_osc1_assign", "osc2toosc1.assign", "O2>O1 Assign", 0, 4095, 0, fmAssignLabels.data(), fmAssignValues.data(), static_cast<int32_t> (fmAssignValues.size()) },
    /*  48 */ { "a6_osc_nzext_source", "osc.nzext.source", "NZ Source", 0, 3075, 0, noiseSourceLabels.data(), noiseSourceValues.data(), static_cast<int32_t> (noiseSourceValues.size()) },
    /*  49 */ { "a6_osc_nzext_osc1_linfm", "osc.nzext.osc1linfm", "NZ O1 LinFM", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  50 */ { "a6_osc_nzext_osc1_expfm", "osc.nzext.osc1expfm", "NZ O1 ExpFM", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  51 */ { "a6_osc_nzext_osc1_pwm", "osc.nzext.osc1pwm", "NZ O1 PWM", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  52 */ { "a6_osc_nzext_osc2_expfm", "osc.nzext.osc2expfm", "NZ O2 ExpFM", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  53 */ { "a6_osc_nzext_osc2_pwm", "osc.nzext.osc2pwm", "NZ O2 PWM", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  54 */ { "a6_prefilter_osc1", "prefilter.osc1", "Pre O1", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  55 */ { "a6_prefilter_subosc1", "prefilter.subosc1", "Pre Sub1", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  56 */ { "a6_prefilter_osc2", "prefilter.osc2", "Pre O2", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  57 */ { "a6_prefilter_subosc2", "prefilter.subosc2", "Pre Sub2", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  58 */ { "a6_prefilter_ringmod", "prefilter.ringmod", "Pre Ring", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  59 */ { "a6_prefilter_noise_ext", "prefilter.noiseext", "Pre Noise", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  60 */ { "a6_filter1_frequency", "filter1.frequency", "F1 Freq", 0, 4095, 0, nullptr, nullptr, 0 },
    /*  61 */ { "a6_filter1_resonance", "filter1.resonance", "F1 Res", 0, 4095, 2047, nullptr, nullptr, 0 },
    /*  62 */ { "a6_filter1_keytrack", "filter1.keytrack", "F1 Key", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  63 */ { "a6_filter1_env2_amount", "filter1.env2amount", "F1 Env2", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  64 */ { "a6_filter2_frequency", "filter2.frequency", "F2 Freq", 0, 4095, 0, nullptr, nullptr, 0 },
    /*  65 */ { "a6_filter2_resonance", "filter2.resonance", "F2 Res", 0, 4095, 2047, nullptr, nullptr, 0 },
    /*  66 */ { "a6_filter2_keytrack", "filter2.keytrack", "F2 Key", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  67 */ { "a6_filter2_env2_amount", "filter2.env2amount", "F2 Env2", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  68 */ { "a6_postfilter_filter1_hp", "postfilter.osc1", "Post F1 HP", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  69 */ { "a6_postfilter_filter1_lp", "postfilter.subosc1", "Post F1 LP", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  70 */ { "a6_postfilter_filter1_bp", "postfilter.osc2", "Post F1 BP", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  71 */ { "a6_postfilter_filter2_lp", "postfilter.subosc2", "Post F2 LP", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  72 */ { "a6_postfilter_prefilter", "postfilter.ringmod", "Post Pre", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  73 */ { "a6_postfilter_sources", "postfilter.noiseext", "Post Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /*  74 */ { "a6_lfo1_wave", "lfo1.shape", "L1 Wave", 0, 4095, 0, lfoWaveLabels.data(), lfoWaveValues.data(), static_cast<int32_t> (lfoWaveValues.size()) },
    /*  75 */ { "a6_lfo1_polarity", "lfo1.polarity", "L1 Polar", 0, 4095, 0, lfoPolarityLabels.data(), lfoPolarityValues.data(), static_cast<int32_t> (lfoPolarityValues.size()) },
    /*  76 */ { "a6_lfo1_rate", "lfo1.rate", "L1 Rate", 0, 4095, 0, nullptr, nullptr, 0 },
    /*  77 */ { "a6_lfo1_phase", "lfo1.phase", "L1 Phase", 0, 4095, 0, nullptr, nullptr, 0 },
    /*  78 */ { "a6_lfo1_level", "lfo1.level", "L1 Level", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  79 */ { "a6_lfo1_delay", "lfo1.delay", "L1 Delay", 0, 4095, 0, nullptr, nullptr, 0 },
    /*  80 */ { "a6_lfo1_offset", "lfo1.offset", "L1 Offset", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  81 */ { "a6_lfo1_width", "lfo1.wavewidth", "L1 Width", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  82 */ { "a6_lfo1_startson", "lfo1.startson", "L1 Starts", 0, 4095, 0, offOnFullLabels.data(), offOnFullValues.data(), static_cast<int32_t> (offOnFullValues.size()) },
    /*  83 */ { "a6_lfo1_enable", "lfo1.enable", "L1 Enable", 0, 4095, 0, lfo1EnableLabels.data(), lfo1EnableValues.data(), static_cast<int32_t> (lfo1EnableValues.size()) },
    /*  84 */ { "a6_lfo1_trigger_source", "lfo1.triggersource", "L1 Trig Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /*  85 */ { "a6_lfo1_trigger_level", "lfo1.triggerlevel", "L1 Trig Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  86 */ { "a6_lfo1_trigger_type", "lfo1.triggertype", "L1 Trig Type", 0, 4095, 0, triggerTypeLabels.data(), triggerTypeValues.data(), static_cast<int32_t> (triggerTypeValues.size()) },
    /*  87 */ { "a6_lfo1_freerun", "lfo1.freerun", "L1 Free", 0, 4095, 0, offOnFullLabels.data(), offOnFullValues.data(), static_cast<int32_t> (offOnFullValues.size()) },
    /*  88 */ { "a6_lfo1_sync_source", "lfo1.syncsource", "L1 Sync", 0, 4095, 0, syncSourceLabels.data(), syncSourceValues.data(), static_cast<int32_t> (syncSourceValues.size()) },
    /*  89 */ { "a6_lfo1_period_size", "lfo1.periodsize", "L1 Step", 0, 4095, 0, nullptr, nullptr, 0 },
    /*  90 */ { "a6_lfo2_wave", "lfo2.shape", "L2 Wave", 0, 4095, 0, lfoWaveLabels.data(), lfoWaveValues.data(), static_cast<int32_t> (lfoWaveValues.size()) },
    /*  91 */ { "a6_lfo2_polarity", "lfo2.polarity", "L2 Polar", 0, 4095, 0, lfoPolarityLabels.data(), lfoPolarityValues.data(), static_cast<int32_t> (lfoPolarityValues.size()) },
    /*  92 */ { "a6_lfo2_rate", "lfo2.rate", "L2 Rate", 0, 4095, 0, nullptr, nullptr, 0 },
    /*  93 */ { "a6_lfo2_phase", "lfo2.phase", "L2 Phase", 0, 4095, 0, nullptr, nullptr, 0 },
    /*  94 */ { "a6_lfo2_level", "lfo2.level", "L2 Level", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  95 */ { "a6_lfo2_delay", "lfo2.delay", "L2 Delay", 0, 4095, 0, nullptr, nullptr, 0 },
    /*  96 */ { "a6_lfo2_offset", "lfo2.offset", "L2 Offset", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  97 */ { "a6_lfo2_width", "lfo2.wavewidth", "L2 Width", 0, 4095, 2048, nullptr, nullptr, 0 },
    /*  98 */ { "a6_lfo2_startson", "lfo2.startson", "L2 Starts", 0, 4095, 0, offOnFullLabels.data(), offOnFullValues.data(), static_cast<int32_t> (offOnFullValues.size()) },
    /*  99 */ { "a6_lfo2_enable", "lfo2.enable", "L2 Enable", 0, 4095, 0, lfo2EnableLabels.data(), lfo2EnableValues.data(), static_cast<int32_t> (lfo2EnableValues.size()) },
    /* 100 */ { "a6_lfo2_trigger_source", "lfo2.triggersource", "L2 Trig Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 101 */ { "a6_lfo2_trigger_level", "lfo2.triggerlevel", "L2 Trig Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 102 */ { "a6_lfo2_trigger_type", "lfo2.triggertype", "L2 Trig Type", 0, 4095, 0, triggerTypeLabels.data(), triggerTypeValues.data(), static_cast<int32_t> (triggerTypeValues.size()) },
    /* 103 */ { "a6_lfo2_freerun", "lfo2.freerun", "L2 Free", 0, 4095, 0, offOnFullLabels.data(), offOnFullValues.data(), static_cast<int32_t> (offOnFullValues.size()) },
    /* 104 */ { "a6_lfo2_sync_source", "lfo2.syncsource", "L2 Sync", 0, 4095, 0, syncSourceLabels.data(), syncSourceValues.data(), static_cast<int32_t> (syncSourceValues.size()) },
    /* 105 */ { "a6_lfo2_period_size", "lfo2.periodsize", "L2 Step", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 106 */ { "a6_lfo3_wave", "lfo3.shape", "L3 Wave", 0, 4095, 0, lfoWaveLabels.data(), lfoWaveValues.data(), static_cast<int32_t> (lfoWaveValues.size()) },
    /* 107 */ { "a6_lfo3_polarity", "lfo3.polarity", "L3 Polar", 0, 4095, 0, lfoPolarityLabels.data(), lfoPolarityValues.data(), static_cast<int32_t> (lfoPolarityValues.size()) },
    /* 108 */ { "a6_lfo3_rate", "lfo3.rate", "L3 Rate", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 109 */ { "a6_lfo3_phase", "lfo3.phase", "L3 Phase", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 110 */ { "a6_lfo3_level", "lfo3.level", "L3 Level", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 111 */ { "a6_lfo3_delay", "lfo3.delay", "L3 Delay", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 112 */ { "a6_lfo3_offset", "lfo3.offset", "L3 Offset", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 113 */ { "a6_lfo3_width", "lfo3.wavewidth", "L3 Width", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 114 */ { "a6_lfo3_startson", "lfo3.startson", "L3 Starts", 0, 4095, 0, offOnFullLabels.data(), offOnFullValues.data(), static_cast<int32_t> (offOnFullValues.size()) },
    /* 115 */ { "a6_lfo3_enable", "lfo3.enable", "L3 Enable", 0, 4095, 0, lfo3EnableLabels.data(), lfo3EnableValues.data(), static_cast<int32_t> (lfo3EnableValues.size()) },
    /* 116 */ { "a6_lfo3_trigger_source", "lfo3.triggersource", "L3 Trig Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 117 */ { "a6_lfo3_trigger_level", "lfo3.triggerlevel", "L3 Trig Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 118 */ { "a6_lfo3_trigger_type", "lfo3.triggertype", "L3 Trig Type", 0, 4095, 0, triggerTypeLabels.data(), triggerTypeValues.data(), static_cast<int32_t> (triggerTypeValues.size()) },
    /* 119 */ { "a6_lfo3_freerun", "lfo3.freerun", "L3 Free", 0, 4095, 0, offOnFullLabels.data(), offOnFullValues.data(), static_cast<int32_t> (offOnFullValues.size()) },
    /* 120 */ { "a6_lfo3_sync_source", "lfo3.syncsource", "L3 Sync", 0, 4095, 0, syncSourceLabels.data(), syncSourceValues.data(), static_cast<int32_t> (syncSourceValues.size()) },
    /* 121 */ { "a6_lfo3_period_size", "lfo3.periodsize", "L3 Step", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 122 */ { "a6_sh_sample_source", "sh.samplesource", "SH Source", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 123 */ { "a6_sh_level", "sh.level", "SH Level", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 124 */ { "a6_sh_offset", "sh.offset", "SH Offset", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 125 */ { "a6_sh_rate", "sh.rate", "SH Rate", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 126 */ { "a6_sh_enable", "sh.enable", "SH Enable", 0, 4095, 0, offOnFullLabels.data(), offOnFullValues.data(), static_cast<int32_t> (offOnFullValues.size()) },
    /* 127 */ { "a6_sh_trigger_source", "sh.triggersource", "SH Trig Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 128 */ { "a6_sh_trigger_level", "sh.triggerlevel", "SH Trig Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 129 */ { "a6_sh_trigger_type", "sh.triggertype", "SH Trig Type", 0, 4095, 0, triggerTypeLabels.data(), triggerTypeValues.data(), static_cast<int32_t> (triggerTypeValues.size()) },
    /* 130 */ { "a6_sh_sync_source", "sh.syncsource", "SH Sync", 0, 4095, 0, syncSourceLabels.data(), syncSourceValues.data(), static_cast<int32_t> (syncSourceValues.size()) },
    /* 131 */ { "a6_sh_period_size", "sh.periodsize", "SH Step", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 132 */ { "a6_env1_delay_time", "env1.delaytime", "E1 Delay", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 133 */ { "a6_env1_attack_time", "env1.attacktime", "E1 Attack", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 134 */ { "a6_env1_decay1_time", "env1.decay1time", "E1 D1 Time", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 135 */ { "a6_env1_decay2_time", "env1.decay2time", "E1 D2 Time", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 136 */ { "a6_env1_release1_time", "env1.release1time", "E1 R1 Time", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 137 */ { "a6_env1_release2_time", "env1.release2time", "E1 R2 Time", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 138 */ { "a6_env1_shape", "env1.shape", "E1 Curve", 0, 4095, 0, envCurveLabels.data(), envCurveValues.data(), static_cast<int32_t> (envCurveValues.size()) },
    /* 139 */ { "a6_env1_decay2_level", "env1.decay2level", "E1 D2 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 140 */ { "a6_env1_sustain_level", "env1.sustainlevel", "E1 Sus Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 141 */ { "a6_env1_release2_level", "env1.release2level", "E1 R2 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 142 */ { "a6_env1_offset_level", "env1.offsetlevel", "E1 Offset", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 143 */ { "a6_env1_attack_level", "env1.attacklevel", "E1 Att Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 144 */ { "a6_env1_polarity", "env1.polarity", "E1 Polar", 0, 4095, 0, envPolarityLabels.data(), envPolarityValues.data(), static_cast<int32_t> (envPolarityValues.size()) },
    /* 145 */ { "a6_env1_trigger_mode", "env1.triggermode", "E1 Trig Mode", 0, 4095, 0, envTriggerModeLabels.data(), envTriggerModeValues.data(), static_cast<int32_t> (envTriggerModeValues.size()) },
    /* 146 */ { "a6_env1_trigger_source", "env1.triggersource", "E1 Trig Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 147 */ { "a6_env1_trigger_level", "env1.triggerlevel", "E1 Trig Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 148 */ { "a6_env1_trigger_polarity", "env1.triggerpolarity", "E1 Trig Pol", 0, 4095, 0, triggerTypeLabels.data(), triggerTypeValues.data(), static_cast<int32_t> (triggerTypeValues.size()) },
    /* 149 */ { "a6_env1_trigger_enable", "env1.triggerenable", "E1 Trig On", 0, 4095, 0, offOnFullLabels.data(), offOnFullValues.data(), static_cast<int32_t> (offOnFullValues.size()) },
    /* 150 */ { "a6_env1_retrigger_stage", "env1.retriggerstage", "E1 Retrig Stg", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 151 */ { "a6_env1_trigger_select", "env1.trigselect", "E1 Trig Sel", 0, 4095, 0, envTriggerSelectLabels.data(), envTriggerSelectValues.data(), static_cast<int32_t> (envTriggerSelectValues.size()) },
    /* 152 */ { "a6_env1_loop_start", "env1.loopstart", "E1 Loop Start", 0, 4095, 0, envLoopStartLabels.data(), envLoopStartValues.data(), static_cast<int32_t> (envLoopStartValues.size()) },
    /* 153 */ { "a6_env1_loop_end", "env1.loopend", "E1 Loop End", 0, 4095, 0, envLoopEndLabels.data(), envLoopEndValues.data(), static_cast<int32_t> (envLoopEndValues.size()) },
    /* 154 */ { "a6_env1_loop_count", "env1.loopcount", "E1 Loop Count", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 155 */ { "a6_env1_loop_type", "env1.looptype", "E1 Loop Type", 0, 4095, 0, envLoopTypeLabels.data(), envLoopTypeValues.data(), static_cast<int32_t> (envLoopTypeValues.size()) },
    /* 156 */ { "a6_env1_smooth_time", "env1.smoothtime", "E1 Smooth", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 157 */ { "a6_env1_smooth_slope", "env1.smoothslope", "E1 Sm Curve", 0, 4095, 0, envCurveLabels.data(), envCurveValues.data(), static_cast<int32_t> (envCurveValues.size()) },
    /* 158 */ { "a6_env1_reset", "env1.reset", "E1 Reset", 0, 4095, 0, envResetLabels.data(), envResetValues.data(), static_cast<int32_t> (envResetValues.size()) },
    /* 159 */ { "a6_env1_sustain_pedal", "env1.sustainpedal", "E1 SusPedal", 0, 4095, 0, offOnFullLabels.data(), offOnFullValues.data(), static_cast<int32_t> (offOnFullValues.size()) },
    /* 160 */ { "a6_env1_key_track", "env1.keytrack", "E1 KeyTrk", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 161 */ { "a6_env1_key_base", "env1.keybase", "E1 KeyBase", 0, 127, 0, nullptr, nullptr, 0 },
    /* 162 */ { "a6_env1_level_track", "env1.leveltrack", "E1 LvlTrk", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 163 */ { "a6_env1_velocity_mod", "env1.velocitymod", "E1 VelMod", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 164 */ { "a6_env1_release_mod", "env1.releasemod", "E1 RelMod", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 165 */ { "a6_env2_delay_time", "env2.delaytime", "E2 Delay", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 166 */ { "a6_env2_attack_time", "env2.attacktime", "E2 Attack", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 167 */ { "a6_env2_decay1_time", "env2.decay1time", "E2 D1 Time", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 168 */ { "a6_env2_decay2_time", "env2.decay2time", "E2 D2 Time", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 169 */ { "a6_env2_release1_time", "env2.release1time", "E2 R1 Time", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 170 */ { "a6_env2_release2_time", "env2.release2time", "E2 R2 Time", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 171 */ { "a6_env2_shape", "env2.shape", "E2 Curve", 0, 4095, 0, envCurveLabels.data(), envCurveValues.data(), static_cast<int32_t> (envCurveValues.size()) },
    /* 172 */ { "a6_env2_decay2_level", "env2.decay2level", "E2 D2 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 173 */ { "a6_env2_sustain_level", "env2.sustainlevel", "E2 Sus Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 174 */ { "a6_env2_release2_level", "env2.release2level", "E2 R2 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 175 */ { "a6_env2_offset_level", "env2.offsetlevel", "E2 Offset", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 176 */ { "a6_env2_attack_level", "env2.attacklevel", "E2 Att Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 177 */ { "a6_env2_polarity", "env2.polarity", "E2 Polar", 0, 4095, 0, envPolarityLabels.data(), envPolarityValues.data(), static_cast<int32_t> (envPolarityValues.size()) },
    /* 178 */ { "a6_env2_trigger_mode", "env2.triggermode", "E2 Trig Mode", 0, 4095, 0, envTriggerModeLabels.data(), envTriggerModeValues.data(), static_cast<int32_t> (envTriggerModeValues.size()) },
    /* 179 */ { "a6_env2_trigger_source", "env2.triggersource", "E2 Trig Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 180 */ { "a6_env2_trigger_level", "env2.triggerlevel", "E2 Trig Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 181 */ { "a6_env2_trigger_polarity", "env2.triggerpolarity", "E2 Trig Pol", 0, 4095, 0, triggerTypeLabels.data(), triggerTypeValues.data(), static_cast<int32_t> (triggerTypeValues.size()) },
    /* 182 */ { "a6_env2_trigger_enable", "env2.triggerenable", "E2 Trig On", 0, 4095, 0, offOnFullLabels.data(), offOnFullValues.data(), static_cast<int32_t> (offOnFullValues.size()) },
    /* 183 */ { "a6_env2_retrigger_stage", "env2.retriggerstage", "E2 Retrig Stg", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 184 */ { "a6_env2_trigger_select", "env2.trigselect", "E2 Trig Sel", 0, 4095, 0, envTriggerSelectLabels.data(), envTriggerSelectValues.data(), static_cast<int32_t> (envTriggerSelectValues.size()) },
    /* 185 */ { "a6_env2_loop_start", "env2.loopstart", "E2 Loop Start", 0, 4095, 0, envLoopStartLabels.data(), envLoopStartValues.data(), static_cast<int32_t> (envLoopStartValues.size()) },
    /* 186 */ { "a6_env2_loop_end", "env2.loopend", "E2 Loop End", 0, 4095, 0, envLoopEndLabels.data(), envLoopEndValues.data(), static_cast<int32_t> (envLoopEndValues.size()) },
    /* 187 */ { "a6_env2_loop_count", "env2.loopcount", "E2 Loop Count", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 188 */ { "a6_env2_loop_type", "env2.looptype", "E2 Loop Type", 0, 4095, 0, envLoopTypeLabels.data(), envLoopTypeValues.data(), static_cast<int32_t> (envLoopTypeValues.size()) },
    /* 189 */ { "a6_env2_smooth_time", "env2.smoothtime", "E2 Smooth", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 190 */ { "a6_env2_smooth_slope", "env2.smoothslope", "E2 Sm Curve", 0, 4095, 0, envCurveLabels.data(), envCurveValues.data(), static_cast<int32_t> (envCurveValues.size()) },
    /* 191 */ { "a6_env2_reset", "env2.reset", "E2 Reset", 0, 4095, 0, envResetLabels.data(), envResetValues.data(), static_cast<int32_t> (envResetValues.size()) },
    /* 192 */ { "a6_env2_sustain_pedal", "env2.sustainpedal", "E2 SusPedal", 0, 4095, 0, offOnFullLabels.data(), offOnFullValues.data(), static_cast<int32_t> (offOnFullValues.size()) },
    /* 193 */ { "a6_env2_key_track", "env2.keytrack", "E2 KeyTrk", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 194 */ { "a6_env2_key_base", "env2.keybase", "E2 KeyBase", 0, 127, 0, nullptr, nullptr, 0 },
    /* 195 */ { "a6_env2_level_track", "env2.leveltrack", "E2 LvlTrk", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 196 */ { "a6_env2_velocity_mod", "env2.velocitymod", "E2 VelMod", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 197 */ { "a6_env2_release_mod", "env2.releasemod", "E2 RelMod", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 198 */ { "a6_env3_delay_time", "env3.delaytime", "E3 Delay", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 199 */ { "a6_env3_attack_time", "env3.attacktime", "E3 Attack", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 200 */ { "a6_env3_decay1_time", "env3.decay1time", "E3 D1 Time", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 201 */ { "a6_env3_decay2_time", "env3.decay2time", "E3 D2 Time", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 202 */ { "a6_env3_release1_time", "env3.release1time", "E3 R1 Time", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 203 */ { "a6_env3_release2_time", "env3.release2time", "E3 R2 Time", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 204 */ { "a6_env3_shape", "env3.shape", "E3 Curve", 0, 4095, 0, envCurveLabels.data(), envCurveValues.data(), static_cast<int32_t> (envCurveValues.size()) },
    /* 205 */ { "a6_env3_decay2_level", "env3.decay2level", "E3 D2 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 206 */ { "a6_env3_sustain_level", "env3.sustainlevel", "E3 Sus Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 207 */ { "a6_env3_release2_level", "env3.release2level", "E3 R2 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 208 */ { "a6_env3_offset_level", "env3.offsetlevel", "E3 Offset", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 209 */ { "a6_env3_attack_level", "env3.attacklevel", "E3 Att Lvl", 0, 4095, 2047, nullptr, nullptr, 0 },
    /* 210 */ { "a6_env3_polarity", "env3.polarity", "E3 Polar", 0, 4095, 0, envPolarityLabels.data(), envPolarityValues.data(), static_cast<int32_t> (envPolarityValues.size()) },
    /* 211 */ { "a6_env3_trigger_mode", "env3.triggermode", "E3 Trig Mode", 0, 4095, 0, envTriggerModeLabels.data(), envTriggerModeValues.data(), static_cast<int32_t> (envTriggerModeValues.size()) },
    /* 212 */ { "a6_env3_trigger_source", "env3.triggersource", "E3 Trig Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 213 */ { "a6_env3_trigger_level", "env3.triggerlevel", "E3 Trig Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 214 */ { "a6_env3_trigger_polarity", "env3.triggerpolarity", "E3 Trig Pol", 0, 4095, 0, triggerTypeLabels.data(), triggerTypeValues.data(), static_cast<int32_t> (triggerTypeValues.size()) },
    /* 215 */ { "a6_env3_trigger_enable", "env3.triggerenable", "E3 Trig On", 0, 4095, 0, offOnFullLabels.data(), offOnFullValues.data(), static_cast<int32_t> (offOnFullValues.size()) },
    /* 216 */ { "a6_env3_retrigger_stage", "env3.retriggerstage", "E3 Retrig Stg", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 217 */ { "a6_env3_trigger_select", "env3.trigselect", "E3 Trig Sel", 0, 4095, 0, envTriggerSelectLabels.data(), envTriggerSelectValues.data(), static_cast<int32_t> (envTriggerSelectValues.size()) },
    /* 218 */ { "a6_env3_loop_start", "env3.loopstart", "E3 Loop Start", 0, 4095, 0, envLoopStartLabels.data(), envLoopStartValues.data(), static_cast<int32_t> (envLoopStartValues.size()) },
    /* 219 */ { "a6_env3_loop_end", "env3.loopend", "E3 Loop End", 0, 4095, 0, envLoopEndLabels.data(), envLoopEndValues.data(), static_cast<int32_t> (envLoopEndValues.size()) },
    /* 220 */ { "a6_env3_loop_count", "env3.loopcount", "E3 Loop Count", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 221 */ { "a6_env3_loop_type", "env3.looptype", "E3 Loop Type", 0, 4095, 0, envLoopTypeLabels.data(), envLoopTypeValues.data(), static_cast<int32_t> (envLoopTypeValues.size()) },
    /* 222 */ { "a6_env3_smooth_time", "env3.smoothtime", "E3 Smooth", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 223 */ { "a6_env3_smooth_slope", "env3.smoothslope", "E3 Sm Curve", 0, 4095, 0, envCurveLabels.data(), envCurveValues.data(), static_cast<int32_t> (envCurveValues.size()) },
    /* 224 */ { "a6_env3_reset", "env3.reset", "E3 Reset", 0, 4095, 0, envResetLabels.data(), envResetValues.data(), static_cast<int32_t> (envResetValues.size()) },
    /* 225 */ { "a6_env3_sustain_pedal", "env3.sustainpedal", "E3 SusPedal", 0, 4095, 0, offOnFullLabels.data(), offOnFullValues.data(), static_cast<int32_t> (offOnFullValues.size()) },
    /* 226 */ { "a6_env3_key_track", "env3.keytrack", "E3 KeyTrk", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 227 */ { "a6_env3_key_base", "env3.keybase", "E3 KeyBase", 0, 127, 0, nullptr, nullptr, 0 },
    /* 228 */ { "a6_env3_level_track", "env3.leveltrack", "E3 LvlTrk", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 229 */ { "a6_env3_velocity_mod", "env3.velocitymod", "E3 VelMod", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 230 */ { "a6_env3_release_mod", "env3.releasemod", "E3 RelMod", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 231 */ { "a6_fx_voice_level", "__interface:3072", "FX Voice Lvl", 0, 4095, 4095, nullptr, nullptr, 0 },
    /* 232 */ { "a6_fx_voice_pan", "__interface:3073", "FX Voice Pan", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 233 */ { "a6_fx_voice_output_enable", "__interface:3077", "FX Voice Out", 0, 4095, 0, offOnFullLabels.data(), offOnFullValues.data(), static_cast<int32_t> (offOnFullValues.size()) },
    /* 234 */ { "a6_fx_voice_output", "__interface:3078", "FX Output", 0, 4095, 1365, voiceOutputLabels.data(), voiceOutputValues.data(), static_cast<int32_t> (voiceOutputValues.size()) },
    /* 235 */ { "a6_fx_distortion_send", "__interface:3331", "FX Dist Send", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 236 */ { "a6_fx_distortion_output", "__interface:3332", "FX Dist Out", 0, 4095, 4095, nullptr, nullptr, 0 },
    /* 237 */ { "a6_fx_distortion_type", "__interface:3333", "FX Dist Type", 0, 4095, 1011, distortionTypeLabels.data(), distortionTypeValues.data(), static_cast<int32_t> (distortionTypeValues.size()) },
    /* 238 */ { "a6_fx_distortion_main", "__interface:3336", "FX Dist Main", 0, 4095, 4095, offOnFullLabels.data(), offOnFullValues.data(), static_cast<int32_t> (offOnFullValues.size()) },
    /* 239 */ { "a6_fx_distortion_dfx1", "__interface:3334", "FX Dist DFX1", 0, 4095, 0, offOnFullLabels.data(), offOnFullValues.data(), static_cast<int32_t> (offOnFullValues.size()) },
    /* 240 */ { "a6_fx_distortion_dfx2", "__interface:3335", "FX Dist DFX2", 0, 4095, 0, offOnFullLabels.data(), offOnFullValues.data(), static_cast<int32_t> (offOnFullValues.size()) },
    /* 241 */ { "a6_fx_digital_effect", "__interface:3603", "FX Effect", 0, 4095, 0, digitalEffectLabels.data(), digitalEffectValues.data(), static_cast<int32_t> (digitalEffectValues.size()) },
    /* 242 */ { "a6_fx_config_1", "__effect:3604:0:0", "FX Cfg1", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 243 */ { "a6_fx_config_2", "__effect:3605:0:1", "FX Cfg2", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 244 */ { "a6_fx_config_3", "__effect:3606:0:2", "FX Cfg3", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 245 */ { "a6_fx_config_4", "__effect:3607:0:3", "FX Cfg4", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 246 */ { "a6_fx_config_5", "__effect:3608:0:4", "FX Cfg5", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 247 */ { "a6_fx_config_6", "__effect:3609:0:5", "FX Cfg6", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 248 */ { "a6_fx_grid_r1_c1", "__effect:3609:1:0", "FX R1C1", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 249 */ { "a6_fx_grid_r1_c2", "__effect:3610:1:1", "FX R1C2", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 250 */ { "a6_fx_grid_r1_c3", "__effect:3611:1:2", "FX R1C3", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 251 */ { "a6_fx_grid_r1_c4", "__effect:3612:1:3", "FX R1C4", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 252 */ { "a6_fx_grid_r1_c5", "__effect:3613:1:4", "FX R1C5", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 253 */ { "a6_fx_grid_r1_c6", "__effect:3614:1:5", "FX R1C6", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 254 */ { "a6_fx_grid_r2_c1", "__effect:3615:2:0", "FX R2C1", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 255 */ { "a6_fx_grid_r2_c2", "__effect:3616:2:1", "FX R2C2", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 256 */ { "a6_fx_grid_r2_c3", "__effect:3617:2:2", "FX R2C3", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 257 */ { "a6_fx_grid_r2_c4", "__effect:3618:2:3", "FX R2C4", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 258 */ { "a6_fx_grid_r2_c5", "__effect:3619:2:4", "FX R2C5", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 259 */ { "a6_fx_grid_r2_c6", "__effect:3620:2:5", "FX R2C6", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 260 */ { "a6_fx_grid_r3_c1", "__effect:3621:3:0", "FX R3C1", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 261 */ { "a6_fx_grid_r3_c2", "__effect:3622:3:1", "FX R3C2", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 262 */ { "a6_fx_grid_r3_c3", "__effect:3623:3:2", "FX R3C3", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 263 */ { "a6_fx_grid_r3_c4", "__effect:3624:3:3", "FX R3C4", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 264 */ { "a6_fx_grid_r3_c5", "__effect:3625:3:4", "FX R3C5", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 265 */ { "a6_fx_grid_r3_c6", "__effect:3626:3:5", "FX R3C6", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 266 */ { "a6_fx_grid_r4_c1", "__effect:3627:4:0", "FX R4C1", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 267 */ { "a6_fx_grid_r4_c2", "__effect:3628:4:1", "FX R4C2", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 268 */ { "a6_fx_grid_r4_c3", "__effect:3629:4:2", "FX R4C3", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 269 */ { "a6_fx_grid_r4_c4", "__effect:3630:4:3", "FX R4C4", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 270 */ { "a6_fx_grid_r4_c5", "__effect:3631:4:4", "FX R4C5", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 271 */ { "a6_fx_grid_r4_c6", "__effect:3632:4:5", "FX R4C6", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 272 */ { "a6_fx_grid_r5_c1", "__effect:3633:5:0", "FX R5C1", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 273 */ { "a6_fx_grid_r5_c2", "__effect:3634:5:1", "FX R5C2", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 274 */ { "a6_fx_grid_r5_c3", "__effect:3635:5:2", "FX R5C3", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 275 */ { "a6_fx_grid_r5_c4", "__effect:3636:5:3", "FX R5C4", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 276 */ { "a6_fx_grid_r5_c5", "__effect:3637:5:4", "FX R5C5", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 277 */ { "a6_fx_grid_r5_c6", "__effect:3638:5:5", "FX R5C6", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 278 */ { "a6_mod_osc1_mod1_enable", "__mod:OSC1 MOD1:enable", "M O1M1 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 279 */ { "a6_mod_osc1_mod1_source", "__mod:OSC1 MOD1:source", "M O1M1 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 280 */ { "a6_mod_osc1_mod1_destination", "__mod:OSC1 MOD1:destination", "M O1M1 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 281 */ { "a6_mod_osc1_mod1_level", "__mod:OSC1 MOD1:level", "M O1M1 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 282 */ { "a6_mod_osc1_mod1_offset", "__mod:OSC1 MOD1:offset", "M O1M1 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 283 */ { "a6_mod_osc1_mod2_enable", "__mod:OSC1 MOD2:enable", "M O1M2 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 284 */ { "a6_mod_osc1_mod2_source", "__mod:OSC1 MOD2:source", "M O1M2 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 285 */ { "a6_mod_osc1_mod2_destination", "__mod:OSC1 MOD2:destination", "M O1M2 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 286 */ { "a6_mod_osc1_mod2_level", "__mod:OSC1 MOD2:level", "M O1M2 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 287 */ { "a6_mod_osc1_mod2_offset", "__mod:OSC1 MOD2:offset", "M O1M2 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 288 */ { "a6_mod_osc1_mod3_enable", "__mod:OSC1 MOD3:enable", "M O1M3 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 289 */ { "a6_mod_osc1_mod3_source", "__mod:OSC1 MOD3:source", "M O1M3 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 290 */ { "a6_mod_osc1_mod3_destination", "__mod:OSC1 MOD3:destination", "M O1M3 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 291 */ { "a6_mod_osc1_mod3_level", "__mod:OSC1 MOD3:level", "M O1M3 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 292 */ { "a6_mod_osc1_mod3_offset", "__mod:OSC1 MOD3:offset", "M O1M3 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 293 */ { "a6_mod_osc1_pwm_enable", "__mod:OSC1 PWM:enable", "M O1PWM On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 294 */ { "a6_mod_osc1_pwm_source", "__mod:OSC1 PWM:source", "M O1PWM Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 295 */ { "a6_mod_osc1_pwm_destination", "__mod:OSC1 PWM:destination", "M O1PWM Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 296 */ { "a6_mod_osc1_pwm_level", "__mod:OSC1 PWM:level", "M O1PWM Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 297 */ { "a6_mod_osc1_pwm_offset", "__mod:OSC1 PWM:offset", "M O1PWM Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 298 */ { "a6_mod_osc1_osc2fm_enable", "__mod:OSC1 OSC2FM:enable", "M O1O2FM On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 299 */ { "a6_mod_osc1_osc2fm_source", "__mod:OSC1 OSC2FM:source", "M O1O2FM Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 300 */ { "a6_mod_osc1_osc2fm_destination", "__mod:OSC1 OSC2FM:destination", "M O1O2FM Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 301 */ { "a6_mod_osc1_osc2fm_level", "__mod:OSC1 OSC2FM:level", "M O1O2FM Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 302 */ { "a6_mod_osc1_osc2fm_offset", "__mod:OSC1 OSC2FM:offset", "M O1O2FM Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 303 */ { "a6_mod_osc2_mod1_enable", "__mod:OSC2 MOD1:enable", "M O2M1 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 304 */ { "a6_mod_osc2_mod1_source", "__mod:OSC2 MOD1:source", "M O2M1 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 305 */ { "a6_mod_osc2_mod1_destination", "__mod:OSC2 MOD1:destination", "M O2M1 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 306 */ { "a6_mod_osc2_mod1_level", "__mod:OSC2 MOD1:level", "M O2M1 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 307 */ { "a6_mod_osc2_mod1_offset", "__mod:OSC2 MOD1:offset", "M O2M1 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 308 */ { "a6_mod_osc2_mod2_enable", "__mod:OSC2 MOD2:enable", "M O2M2 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 309 */ { "a6_mod_osc2_mod2_source", "__mod:OSC2 MOD2:source", "M O2M2 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 310 */ { "a6_mod_osc2_mod2_destination", "__mod:OSC2 MOD2:destination", "M O2M2 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 311 */ { "a6_mod_osc2_mod2_level", "__mod:OSC2 MOD2:level", "M O2M2 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 312 */ { "a6_mod_osc2_mod2_offset", "__mod:OSC2 MOD2:offset", "M O2M2 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 313 */ { "a6_mod_osc2_mod3_enable", "__mod:OSC2 MOD3:enable", "M O2M3 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 314 */ { "a6_mod_osc2_mod3_source", "__mod:OSC2 MOD3:source", "M O2M3 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 315 */ { "a6_mod_osc2_mod3_destination", "__mod:OSC2 MOD3:destination", "M O2M3 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 316 */ { "a6_mod_osc2_mod3_level", "__mod:OSC2 MOD3:level", "M O2M3 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 317 */ { "a6_mod_osc2_mod3_offset", "__mod:OSC2 MOD3:offset", "M O2M3 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 318 */ { "a6_mod_osc2_pwm_enable", "__mod:OSC2 PWM:enable", "M O2PWM On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 319 */ { "a6_mod_osc2_pwm_source", "__mod:OSC2 PWM:source", "M O2PWM Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 320 */ { "a6_mod_osc2_pwm_destination", "__mod:OSC2 PWM:destination", "M O2PWM Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 321 */ { "a6_mod_osc2_pwm_level", "__mod:OSC2 PWM:level", "M O2PWM Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 322 */ { "a6_mod_osc2_pwm_offset", "__mod:OSC2 PWM:offset", "M O2PWM Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 323 */ { "a6_mod_lfo1_mod_enable", "__mod:LFO 1 MOD:enable", "M L1 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 324 */ { "a6_mod_lfo1_mod_source", "__mod:LFO 1 MOD:source", "M L1 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 325 */ { "a6_mod_lfo1_mod_destination", "__mod:LFO 1 MOD:destination", "M L1 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 326 */ { "a6_mod_lfo1_mod_level", "__mod:LFO 1 MOD:level", "M L1 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 327 */ { "a6_mod_lfo1_mod_offset", "__mod:LFO 1 MOD:offset", "M L1 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 328 */ { "a6_mod_lfo2_mod_enable", "__mod:LFO 2 MOD:enable", "M L2 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 329 */ { "a6_mod_lfo2_mod_source", "__mod:LFO 2 MOD:source", "M L2 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 330 */ { "a6_mod_lfo2_mod_destination", "__mod:LFO 2 MOD:destination", "M L2 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 331 */ { "a6_mod_lfo2_mod_level", "__mod:LFO 2 MOD:level", "M L2 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 332 */ { "a6_mod_lfo2_mod_offset", "__mod:LFO 2 MOD:offset", "M L2 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 333 */ { "a6_mod_lfo3_mod_enable", "__mod:LFO 3 MOD:enable", "M L3 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 334 */ { "a6_mod_lfo3_mod_source", "__mod:LFO 3 MOD:source", "M L3 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 335 */ { "a6_mod_lfo3_mod_destination", "__mod:LFO 3 MOD:destination", "M L3 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 336 */ { "a6_mod_lfo3_mod_level", "__mod:LFO 3 MOD:level", "M L3 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 337 */ { "a6_mod_lfo3_mod_offset", "__mod:LFO 3 MOD:offset", "M L3 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 338 */ { "a6_mod_sh_mod_enable", "__mod:S&H MOD:enable", "M SH On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 339 */ { "a6_mod_sh_mod_source", "__mod:S&H MOD:source", "M SH Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 340 */ { "a6_mod_sh_mod_level", "__mod:S&H MOD:level", "M SH Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 341 */ { "a6_mod_sh_mod_offset", "__mod:S&H MOD:offset", "M SH Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 342 */ { "a6_mod_osc1_level_mod_enable", "__mod:OSC 1 LEVEL MOD:enable", "M O1Lvl On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 343 */ { "a6_mod_osc1_level_mod_source", "__mod:OSC 1 LEVEL MOD:source", "M O1Lvl Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 344 */ { "a6_mod_osc1_level_mod_level", "__mod:OSC 1 LEVEL MOD:level", "M O1Lvl Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 345 */ { "a6_mod_osc1_level_mod_offset", "__mod:OSC 1 LEVEL MOD:offset", "M O1Lvl Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 346 */ { "a6_mod_osc2_level_mod_enable", "__mod:OSC 2 LEVEL MOD:enable", "M O2Lvl On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 347 */ { "a6_mod_osc2_level_mod_source", "__mod:OSC 2 LEVEL MOD:source", "M O2Lvl Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 348 */ { "a6_mod_osc2_level_mod_level", "__mod:OSC 2 LEVEL MOD:level", "M O2Lvl Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 349 */ { "a6_mod_osc2_level_mod_offset", "__mod:OSC 2 LEVEL MOD:offset", "M O2Lvl Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 350 */ { "a6_mod_ring_level_mod_enable", "__mod:RING MOD LEVEL MOD:enable", "M RingLvl On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 351 */ { "a6_mod_ring_level_mod_source", "__mod:RING MOD LEVEL MOD:source", "M RingLvl Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 352 */ { "a6_mod_ring_level_mod_level", "__mod:RING MOD LEVEL MOD:level", "M RingLvl Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 353 */ { "a6_mod_ring_level_mod_offset", "__mod:RING MOD LEVEL MOD:offset", "M RingLvl Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 354 */ { "a6_mod_subosc1_level_mod_enable", "__mod:SUB OSC 1 LEVEL MOD:enable", "M Sub1Lvl On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 355 */ { "a6_mod_subosc1_level_mod_source", "__mod:SUB OSC 1 LEVEL MOD:source", "M Sub1Lvl Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 356 */ { "a6_mod_subosc1_level_mod_level", "__mod:SUB OSC 1 LEVEL MOD:level", "M Sub1Lvl Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 357 */ { "a6_mod_subosc1_level_mod_offset", "__mod:SUB OSC 1 LEVEL MOD:offset", "M Sub1Lvl Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 358 */ { "a6_mod_subosc2_level_mod_enable", "__mod:SUB OSC 2 LEVEL MOD:enable", "M Sub2Lvl On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 359 */ { "a6_mod_subosc2_level_mod_source", "__mod:SUB OSC 2 LEVEL MOD:source", "M Sub2Lvl Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 360 */ { "a6_mod_subosc2_level_mod_level", "__mod:SUB OSC 2 LEVEL MOD:level", "M Sub2Lvl Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 361 */ { "a6_mod_subosc2_level_mod_offset", "__mod:SUB OSC 2 LEVEL MOD:offset", "M Sub2Lvl Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 362 */ { "a6_mod_noise_ext_level_mod_enable", "__mod:NOISE/EXTERNAL LEVEL MOD:enable", "M NoiseLvl On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 363 */ { "a6_mod_noise_ext_level_mod_source", "__mod:NOISE/EXTERNAL LEVEL MOD:source", "M NoiseLvl Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 364 */ { "a6_mod_noise_ext_level_mod_level", "__mod:NOISE/EXTERNAL LEVEL MOD:level", "M NoiseLvl Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 365 */ { "a6_mod_noise_ext_level_mod_offset", "__mod:NOISE/EXTERNAL LEVEL MOD:offset", "M NoiseLvl Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 366 */ { "a6_mod_filter1_mod1_enable", "__mod:FILTER 1 MOD 1:enable", "M F1M1 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 367 */ { "a6_mod_filter1_mod1_source", "__mod:FILTER 1 MOD 1:source", "M F1M1 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 368 */ { "a6_mod_filter1_mod1_destination", "__mod:FILTER 1 MOD 1:destination", "M F1M1 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 369 */ { "a6_mod_filter1_mod1_level", "__mod:FILTER 1 MOD 1:level", "M F1M1 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 370 */ { "a6_mod_filter1_mod1_offset", "__mod:FILTER 1 MOD 1:offset", "M F1M1 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 371 */ { "a6_mod_filter1_mod2_enable", "__mod:FILTER 1 MOD 2:enable", "M F1M2 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 372 */ { "a6_mod_filter1_mod2_source", "__mod:FILTER 1 MOD 2:source", "M F1M2 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 373 */ { "a6_mod_filter1_mod2_destination", "__mod:FILTER 1 MOD 2:destination", "M F1M2 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 374 */ { "a6_mod_filter1_mod2_level", "__mod:FILTER 1 MOD 2:level", "M F1M2 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 375 */ { "a6_mod_filter1_mod2_offset", "__mod:FILTER 1 MOD 2:offset", "M F1M2 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 376 */ { "a6_mod_filter1_mod3_enable", "__mod:FILTER 1 MOD 3:enable", "M F1M3 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 377 */ { "a6_mod_filter1_mod3_source", "__mod:FILTER 1 MOD 3:source", "M F1M3 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 378 */ { "a6_mod_filter1_mod3_destination", "__mod:FILTER 1 MOD 3:destination", "M F1M3 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 379 */ { "a6_mod_filter1_mod3_level", "__mod:FILTER 1 MOD 3:level", "M F1M3 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 380 */ { "a6_mod_filter1_mod3_offset", "__mod:FILTER 1 MOD 3:offset", "M F1M3 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 381 */ { "a6_mod_filter2_mod1_enable", "__mod:FILTER 2 MOD 1:enable", "M F2M1 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 382 */ { "a6_mod_filter2_mod1_source", "__mod:FILTER 2 MOD 1:source", "M F2M1 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 383 */ { "a6_mod_filter2_mod1_destination", "__mod:FILTER 2 MOD 1:destination", "M F2M1 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 384 */ { "a6_mod_filter2_mod1_level", "__mod:FILTER 2 MOD 1:level", "M F2M1 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 385 */ { "a6_mod_filter2_mod1_offset", "__mod:FILTER 2 MOD 1:offset", "M F2M1 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 386 */ { "a6_mod_filter2_mod2_enable", "__mod:FILTER 2 MOD 2:enable", "M F2M2 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 387 */ { "a6_mod_filter2_mod2_source", "__mod:FILTER 2 MOD 2:source", "M F2M2 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 388 */ { "a6_mod_filter2_mod2_destination", "__mod:FILTER 2 MOD 2:destination", "M F2M2 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 389 */ { "a6_mod_filter2_mod2_level", "__mod:FILTER 2 MOD 2:level", "M F2M2 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 390 */ { "a6_mod_filter2_mod2_offset", "__mod:FILTER 2 MOD 2:offset", "M F2M2 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 391 */ { "a6_mod_filter2_mod3_enable", "__mod:FILTER 2 MOD 3:enable", "M F2M3 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 392 */ { "a6_mod_filter2_mod3_source", "__mod:FILTER 2 MOD 3:source", "M F2M3 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 393 */ { "a6_mod_filter2_mod3_destination", "__mod:FILTER 2 MOD 3:destination", "M F2M3 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 394 */ { "a6_mod_filter2_mod3_level", "__mod:FILTER 2 MOD 3:level", "M F2M3 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 395 */ { "a6_mod_filter2_mod3_offset", "__mod:FILTER 2 MOD 3:offset", "M F2M3 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 396 */ { "a6_mod_filter1_high_pass_enable", "__mod:FILTER 1 HIGH PASS MOD:enable", "M F1HP On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 397 */ { "a6_mod_filter1_high_pass_source", "__mod:FILTER 1 HIGH PASS MOD:source", "M F1HP Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 398 */ { "a6_mod_filter1_high_pass_level", "__mod:FILTER 1 HIGH PASS MOD:level", "M F1HP Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 399 */ { "a6_mod_filter1_high_pass_offset", "__mod:FILTER 1 HIGH PASS MOD:offset", "M F1HP Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 400 */ { "a6_mod_filter1_band_pass_enable", "__mod:FILTER 1 BAND PASS MOD:enable", "M F1BP On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 401 */ { "a6_mod_filter1_band_pass_source", "__mod:FILTER 1 BAND PASS MOD:source", "M F1BP Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 402 */ { "a6_mod_filter1_band_pass_level", "__mod:FILTER 1 BAND PASS MOD:level", "M F1BP Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 403 */ { "a6_mod_filter1_band_pass_offset", "__mod:FILTER 1 BAND PASS MOD:offset", "M F1BP Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 404 */ { "a6_mod_pre_filter_mod_enable", "__mod:PRE FILTER MOD:enable", "M PreFlt On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 405 */ { "a6_mod_pre_filter_mod_source", "__mod:PRE FILTER MOD:source", "M PreFlt Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 406 */ { "a6_mod_pre_filter_mod_level", "__mod:PRE FILTER MOD:level", "M PreFlt Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 407 */ { "a6_mod_pre_filter_mod_offset", "__mod:PRE FILTER MOD:offset", "M PreFlt Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 408 */ { "a6_mod_filter1_low_pass_enable", "__mod:FILTER 1 LOW PASS MOD:enable", "M F1LP On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 409 */ { "a6_mod_filter1_low_pass_source", "__mod:FILTER 1 LOW PASS MOD:source", "M F1LP Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 410 */ { "a6_mod_filter1_low_pass_level", "__mod:FILTER 1 LOW PASS MOD:level", "M F1LP Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 411 */ { "a6_mod_filter1_low_pass_offset", "__mod:FILTER 1 LOW PASS MOD:offset", "M F1LP Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 412 */ { "a6_mod_filter2_low_pass_enable", "__mod:FILTER 2 LOW PASS MOD:enable", "M F2LP On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 413 */ { "a6_mod_filter2_low_pass_source", "__mod:FILTER 2 LOW PASS MOD:source", "M F2LP Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 414 */ { "a6_mod_filter2_low_pass_level", "__mod:FILTER 2 LOW PASS MOD:level", "M F2LP Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 415 */ { "a6_mod_filter2_low_pass_offset", "__mod:FILTER 2 LOW PASS MOD:offset", "M F2LP Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 416 */ { "a6_mod_filter1_mix_level_enable", "__mod:FILTER 1 MIX LEVEL MOD:enable", "M F1Mix On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 417 */ { "a6_mod_filter1_mix_level_source", "__mod:FILTER 1 MIX LEVEL MOD:source", "M F1Mix Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 418 */ { "a6_mod_filter1_mix_level_level", "__mod:FILTER 1 MIX LEVEL MOD:level", "M F1Mix Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 419 */ { "a6_mod_filter1_mix_level_offset", "__mod:FILTER 1 MIX LEVEL MOD:offset", "M F1Mix Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 420 */ { "a6_mod_env1_mod1_enable", "__mod:ENV 1 MOD 1:enable", "M E1M1 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 421 */ { "a6_mod_env1_mod1_source", "__mod:ENV 1 MOD 1:source", "M E1M1 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 422 */ { "a6_mod_env1_mod1_destination", "__mod:ENV 1 MOD 1:destination", "M E1M1 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 423 */ { "a6_mod_env1_mod1_level", "__mod:ENV 1 MOD 1:level", "M E1M1 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 424 */ { "a6_mod_env1_mod1_offset", "__mod:ENV 1 MOD 1:offset", "M E1M1 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 425 */ { "a6_mod_env1_mod2_enable", "__mod:ENV 1 MOD 2:enable", "M E1M2 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 426 */ { "a6_mod_env1_mod2_source", "__mod:ENV 1 MOD 2:source", "M E1M2 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 427 */ { "a6_mod_env1_mod2_destination", "__mod:ENV 1 MOD 2:destination", "M E1M2 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 428 */ { "a6_mod_env1_mod2_level", "__mod:ENV 1 MOD 2:level", "M E1M2 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 429 */ { "a6_mod_env1_mod2_offset", "__mod:ENV 1 MOD 2:offset", "M E1M2 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 430 */ { "a6_mod_env1_mod3_enable", "__mod:ENV 1 MOD 3:enable", "M E1M3 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 431 */ { "a6_mod_env1_mod3_source", "__mod:ENV 1 MOD 3:source", "M E1M3 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 432 */ { "a6_mod_env1_mod3_destination", "__mod:ENV 1 MOD 3:destination", "M E1M3 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 433 */ { "a6_mod_env1_mod3_level", "__mod:ENV 1 MOD 3:level", "M E1M3 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 434 */ { "a6_mod_env1_mod3_offset", "__mod:ENV 1 MOD 3:offset", "M E1M3 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 435 */ { "a6_mod_env2_mod1_enable", "__mod:ENV 2 MOD 1:enable", "M E2M1 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 436 */ { "a6_mod_env2_mod1_source", "__mod:ENV 2 MOD 1:source", "M E2M1 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 437 */ { "a6_mod_env2_mod1_destination", "__mod:ENV 2 MOD 1:destination", "M E2M1 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 438 */ { "a6_mod_env2_mod1_level", "__mod:ENV 2 MOD 1:level", "M E2M1 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 439 */ { "a6_mod_env2_mod1_offset", "__mod:ENV 2 MOD 1:offset", "M E2M1 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 440 */ { "a6_mod_env2_mod2_enable", "__mod:ENV 2 MOD 2:enable", "M E2M2 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 441 */ { "a6_mod_env2_mod2_source", "__mod:ENV 2 MOD 2:source", "M E2M2 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 442 */ { "a6_mod_env2_mod2_destination", "__mod:ENV 2 MOD 2:destination", "M E2M2 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 443 */ { "a6_mod_env2_mod2_level", "__mod:ENV 2 MOD 2:level", "M E2M2 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 444 */ { "a6_mod_env2_mod2_offset", "__mod:ENV 2 MOD 2:offset", "M E2M2 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 445 */ { "a6_mod_env2_mod3_enable", "__mod:ENV 2 MOD 3:enable", "M E2M3 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 446 */ { "a6_mod_env2_mod3_source", "__mod:ENV 2 MOD 3:source", "M E2M3 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 447 */ { "a6_mod_env2_mod3_destination", "__mod:ENV 2 MOD 3:destination", "M E2M3 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 448 */ { "a6_mod_env2_mod3_level", "__mod:ENV 2 MOD 3:level", "M E2M3 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 449 */ { "a6_mod_env2_mod3_offset", "__mod:ENV 2 MOD 3:offset", "M E2M3 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 450 */ { "a6_mod_env3_mod1_enable", "__mod:ENV 3 MOD 1:enable", "M E3M1 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 451 */ { "a6_mod_env3_mod1_source", "__mod:ENV 3 MOD 1:source", "M E3M1 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 452 */ { "a6_mod_env3_mod1_destination", "__mod:ENV 3 MOD 1:destination", "M E3M1 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 453 */ { "a6_mod_env3_mod1_level", "__mod:ENV 3 MOD 1:level", "M E3M1 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 454 */ { "a6_mod_env3_mod1_offset", "__mod:ENV 3 MOD 1:offset", "M E3M1 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 455 */ { "a6_mod_env3_mod2_enable", "__mod:ENV 3 MOD 2:enable", "M E3M2 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 456 */ { "a6_mod_env3_mod2_source", "__mod:ENV 3 MOD 2:source", "M E3M2 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 457 */ { "a6_mod_env3_mod2_destination", "__mod:ENV 3 MOD 2:destination", "M E3M2 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 458 */ { "a6_mod_env3_mod2_level", "__mod:ENV 3 MOD 2:level", "M E3M2 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 459 */ { "a6_mod_env3_mod2_offset", "__mod:ENV 3 MOD 2:offset", "M E3M2 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 460 */ { "a6_mod_env3_mod3_enable", "__mod:ENV 3 MOD 3:enable", "M E3M3 On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 461 */ { "a6_mod_env3_mod3_source", "__mod:ENV 3 MOD 3:source", "M E3M3 Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 462 */ { "a6_mod_env3_mod3_destination", "__mod:ENV 3 MOD 3:destination", "M E3M3 Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 463 */ { "a6_mod_env3_mod3_level", "__mod:ENV 3 MOD 3:level", "M E3M3 Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 464 */ { "a6_mod_env3_mod3_offset", "__mod:ENV 3 MOD 3:offset", "M E3M3 Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 465 */ { "a6_mod_voice_mix_mod_enable", "__mod:VOICE MIX MOD:enable", "M Voice On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 466 */ { "a6_mod_voice_mix_mod_source", "__mod:VOICE MIX MOD:source", "M Voice Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 467 */ { "a6_mod_voice_mix_mod_destination", "__mod:VOICE MIX MOD:destination", "M Voice Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 468 */ { "a6_mod_voice_mix_mod_level", "__mod:VOICE MIX MOD:level", "M Voice Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 469 */ { "a6_mod_voice_mix_mod_offset", "__mod:VOICE MIX MOD:offset", "M Voice Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 470 */ { "a6_mod_analog_dist_mod_enable", "__mod:ANALOG DISTORTION MOD:enable", "M Dist On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 471 */ { "a6_mod_analog_dist_mod_source", "__mod:ANALOG DISTORTION MOD:source", "M Dist Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 472 */ { "a6_mod_analog_dist_mod_level", "__mod:ANALOG DISTORTION MOD:level", "M Dist Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 473 */ { "a6_mod_analog_dist_mod_offset", "__mod:ANALOG DISTORTION MOD:offset", "M Dist Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 474 */ { "a6_mod_digital_effects_mod_enable", "__mod:DIGITAL EFFECTS MOD:enable", "M DigFX On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 475 */ { "a6_mod_digital_effects_mod_source", "__mod:DIGITAL EFFECTS MOD:source", "M DigFX Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 476 */ { "a6_mod_digital_effects_mod_destination", "__mod:DIGITAL EFFECTS MOD:destination", "M DigFX Dst", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 477 */ { "a6_mod_digital_effects_mod_level", "__mod:DIGITAL EFFECTS MOD:level", "M DigFX Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 478 */ { "a6_mod_digital_effects_mod_offset", "__mod:DIGITAL EFFECTS MOD:offset", "M DigFX Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 479 */ { "a6_mod_clock_mod_enable", "__mod:CLOCK MOD:enable", "M Clock On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 480 */ { "a6_mod_clock_mod_source", "__mod:CLOCK MOD:source", "M Clock Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 481 */ { "a6_mod_clock_mod_level", "__mod:CLOCK MOD:level", "M Clock Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 482 */ { "a6_mod_clock_mod_offset", "__mod:CLOCK MOD:offset", "M Clock Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 483 */ { "a6_mod_arp_mod_enable", "__mod:ARP MOD:enable", "M Arp On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 484 */ { "a6_mod_arp_mod_source", "__mod:ARP MOD:source", "M Arp Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 485 */ { "a6_mod_arp_mod_level", "__mod:ARP MOD:level", "M Arp Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 486 */ { "a6_mod_arp_mod_offset", "__mod:ARP MOD:offset", "M Arp Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 487 */ { "a6_mod_portamento_mod_enable", "__mod:PORTAMENTO MOD:enable", "M Porta On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 488 */ { "a6_mod_portamento_mod_source", "__mod:PORTAMENTO MOD:source", "M Porta Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 489 */ { "a6_mod_portamento_mod_level", "__mod:PORTAMENTO MOD:level", "M Porta Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 490 */ { "a6_mod_portamento_mod_offset", "__mod:PORTAMENTO MOD:offset", "M Porta Off", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 491 */ { "a6_mod_sequencer_mod_enable", "__mod:SEQUENCER MOD:enable", "M Seq On", 0, 1, 0, offOnBitLabels.data(), offOnBitValues.data(), static_cast<int32_t> (offOnBitValues.size()) },
    /* 492 */ { "a6_mod_sequencer_mod_source", "__mod:SEQUENCER MOD:source", "M Seq Src", 0, 4095, 0, nullptr, nullptr, 0 },
    /* 493 */ { "a6_mod_sequencer_mod_level", "__mod:SEQUENCER MOD:level", "M Seq Lvl", 0, 4095, 2048, nullptr, nullptr, 0 },
    /* 494 */ { "a6_mod_sequencer_mod_offset", "__mod:SEQUENCER MOD:offset", "M Seq Off", 0, 4095, 2048, nullptr, nullptr, 0 },
} };

// Tells whether a row can be shown as a list of named values. It needs all three fields, because a
// caller that shows names reads both arrays up to choiceCount. In the table each row has either
// all three set or two null pointers and a count of 0. The conversions below don't call it: they
// test the count and the values themselves, as they never read the labels.
bool hasHostChoices (const HostParameterSpec& row) noexcept
{
    // The count comes first, so a plain row such as performance.tempo is decided by its 0 alone.
    // The pointer tests cover a row that has a count but lacks one of its arrays. They can't tell
    // whether the arrays really hold choiceCount entries. The table ensures that by taking the
    // count from size() of the value array.
    return row.choiceCount > 0 && row.choiceLabels != nullptr && row.choiceValues != nullptr;
}

// Finds the row for a target id by scanning the table from the start and returns its index, or -1.
// It matches the second field of a row and not the host id: "lfo1.shape" gives 74, while
// "a6_lfo1_wave" gives -1. It allocates nothing and changes nothing, but it costs up to one string
// comparison per row, so a caller that needs the same row often does well to keep the index.
int findHostParameterIndex (juce::StringRef targetId) noexcept
{
    // The whole string has to match, including case. "osc1" doesn't find "osc1.semitone", and
    // "__effect:3609:0:5" and "__effect:3609:1:0", which share a number, stay apart as rows 247
    // and 248. If two rows had the same target id, the first would hide the second. Each row needs
    // a non-null target id, since strcmp reads it without a check.
    for (size_t i = 0; i < hostParameterTable.size(); ++i)
        if (std::strcmp (hostParameterTable[i].targetId, targetId.text.getAddress()) == 0)
            return static_cast<int> (i);

    // No row has this target id. The result has to be tested before it is used as an index,
    // because -1 converted to an unsigned index becomes a huge number far outside the table.
    return -1;
}

// Picks the list entry whose raw value is closest to the given one and returns its index. This
// lets raw values that aren't listed exactly still resolve to a choice: in the LFO wave list, 900
// is 100 from 800 and 700 from 1600, so it is index 1, Saw. The result depends on distance alone,
// and neither the row's minimum nor its maximum plays a part.
int nearestChoiceIndex (const HostParameterSpec& row, int a6Value) noexcept
{
    // With one entry or none there is nothing to choose between, and the null test keeps the read
    // of choiceValues[0] below valid. The returned 0 isn't distinguishable from a real match on
    // the first entry, so a caller that cares has to check the row first, as a6ValueToNormalised
    // does.
    if (row.choiceCount < 2 || row.choiceValues == nullptr)
        return 0;

    // Entry 0 is the first candidate, so there is a valid answer before the loop starts, and the
    // loop can begin at 1.
    int best = 0;
    // The subtraction is done in long long. In int, a raw value near the lower limit of the type
    // minus 4095 would overflow, which is undefined. In the wider type any int minus any int32_t
    // fits, and so does its absolute value.
    auto bestDistance = std::llabs (static_cast<long long> (a6Value) - row.choiceValues[0]);

    // Visits the whole list without stopping early. Leaving as soon as the distance grows would
    // need sorted values, and nothing enforces that. The full scan works for rising lists, for
    // falling ones such as 4095, 2050, 0, and for lists in any other order.
    for (int i = 1; i < row.choiceCount; ++i)
    {
        // Widened in the same way as the starting distance, so both sides of the comparison have
        // the same type and neither can wrap.
        const auto distance = std::llabs (static_cast<long long> (a6Value) - row.choiceValues[i]);

        // Strictly less, so on a tie the earlier entry stays. This means the lower value in a
        // rising list and the higher value in a falling one. In the LFO polarity list, raw 1025 is
        // 1025 from both 2050 and 0, and it stays Bipolar because 2050 comes first. With <= such
        // ties would go to the later entry.
        if (distance < bestDistance)
        {
            // The index is kept instead of the raw value, because the host position is computed
            // from the index.
            best = i;
            // Has to move together with the index. With raw 2500 in the LFO wave list the
            // distances are 2500, 1700, 900, 100, 700 and 1595. If the first distance were kept as
            // the limit, the last two would still be below it, and the result would be Noise
            // instead of Sine.
            bestDistance = distance;
        }
    }

    // Always between 0 and choiceCount - 1, so it can index the value array directly, and the
    // label array too when the row has one.
    return best;
}

// Tells whether two raw values look the same to the host, which is looser than comparing the
// integers. In a row with choices, two values nearest to the same entry are equal: 3584 and 4095
// in osc2toosc1.assign are both Lin+Exp+PWM. In a linear row, values beyond the same end are
// equal, since both are clamped. A caller can use it to tell a real change from one the host can't
// see.
bool isSameHostValue (const HostParameterSpec& row, int a6Value, int otherA6Value) noexcept
{
    // The tolerance only has to absorb float rounding. One raw step in a 0 to 4095 row is about
    // 0.000244, and neighbouring entries in the longest choice list are about 0.036 apart. Both
    // are far above 0.000001, so adjacent values never merge. A row with a range of a million or
    // more steps would need a smaller tolerance. The cmath overload of std::abs keeps the
    // difference a float.
    return std::abs (a6ValueToNormalised (row, a6Value) - a6ValueToNormalised (row, otherA6Value)) <= 0.000001f;
}

float a6ValueToNormalised (const HostParameterSpec& row, int a6Value) noexcept
{
    // Two entries are the least that work here, as the division is by choiceCount - 1 and a single
    // entry would divide by zero. The position comes from the index and not the raw number, so the
    // choices are evenly spread for the host: in sh.syncsource, raw 2050 is index 1 of 3 and gives
    // exactly 0.5. A row with one choice falls through to the linear scale.
    if (row.choiceCount >= 2 && row.choiceValues != nullptr)
        return static_cast<float> (nearestChoiceIndex (row, a6Value)) / static_cast<float> (row.choiceCount - 1);

    // A row whose minimum equals its maximum has no span to divide by, and a reversed one would
    // flip the scale. Both report 0.0 for any raw value. The test comes after the choice test, so
    // a choice row isn't affected by its range.
    if (row.minimum >= row.maximum)
        return 0.0f;

    // The difference is taken in long long, so an extreme raw value can't overflow before the
    // conversion to float. Both operands of the division are float, as an integer division would
    // give 0 for anything below the maximum. Raw 2048 in a 0 to 4095 row gives 2048 / 4095, about
    // 0.50012, so the usual centre default is slightly above 0.5.
    const auto normalised = static_cast<float> (static_cast<long long> (a6Value) - row.minimum)
                          / static_cast<float> (row.maximum - row.minimum);
    // The raw value isn't checked on entry, so the limit is applied to the result. Raw 5000 in a 0
    // to 4095 row gives about 1.22 and is returned as 1.0, and a negative raw value is returned as
    // 0.0.
    return juce::jlimit (0.0f, 1.0f, normalised);
}

// Turns a host position into a raw value that the row allows: one of the listed values in a row
// with choices, otherwise an integer between minimum and maximum. The position is cleaned up
// before any arithmetic, since converting NaN or an out-of-range float to int is undefined.
// Positive infinity ends up as 1.0 and negative infinity as 0.0 through the limit alone, but NaN
// compares false with everything and would pass it, so it needs its own test.
int normalisedToA6Value (const HostParameterSpec& row, float normalised) noexcept
{
    // A host may hand over anything a float can hold; what is not a number counts as 0.
    const auto value = std::isnan (normalised) ? 0.0f : juce::jlimit (0.0f, 1.0f, normalised);

    // One entry is enough here, unlike in the opposite direction, because this branch multiplies
    // by choiceCount - 1 and doesn't divide by it. With a single entry the product is 0 for every
    // position, and that entry is returned. The branch comes before the linear scale so that a
    // choice row never sends a number between two of its listed values.
    if (row.choiceCount > 0 && row.choiceValues != nullptr)
    {
        // Rounding gives each choice the stretch of positions nearest to it. Plain truncation
        // would leave the last entry reachable at exactly 1.0 and nowhere else. In the effect
        // list, 0.1 gives 28 x 0.1 = 2.8 and index 3, raw 424. Halves round away from zero, so 0.5
        // in a two-entry switch gives index 1, which is On.
        const auto index = static_cast<int> (std::round (static_cast<float> (row.choiceCount - 1) * value));
        // The position is already within 0 to 1, so the index should be in range by now. The limit
        // makes the array access hold by itself, without relying on the float arithmetic above.
        // The count is at least 1 in this branch, so the upper bound is never below the lower one.
        return row.choiceValues[juce::jlimit (0, row.choiceCount - 1, index)];
    }

    // Scales the position over the range and then adds the minimum, the reverse of the linear
    // branch of a6ValueToNormalised. Rounding is what makes the round trip exact, as a product may
    // land just under the intended integer and truncation would lose a step. Position 0.5 in a 0
    // to 4095 row gives 2047.5 and becomes 2048, the default of many of those rows. In
    // env1.keybase, with 0 to 127, 0.25 gives 31.75 and becomes 32.
    const auto a6Value = static_cast<int> (std::round (static_cast<float> (row.maximum - row.minimum) * value
                                                       + static_cast<float> (row.minimum)));
    // Keeps float rounding from carrying the result past an end of the range, which could happen
    // with bounds too large for a float to hold exactly. The table's bounds, 4095 at most in its
    // linear rows, are exact. The row's minimum must not be above its maximum, as the limit needs
    // ordered bounds. If the two are equal, that one value is returned for every position.
    return juce::jlimit (row.minimum, row.maximum, a6Value);
}
