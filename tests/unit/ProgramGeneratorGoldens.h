/*
 * Holds the expected result of eight generator runs as one constant table, each row pairing the
 * inputs of a run with the complete text that describes its outcome. A test can feed the inputs of
 * a row to the generator, describe the result in the same format and compare the two strings.
 * Because whole texts are stored, a changed value, a moved line or a different label shows up as a
 * difference. The rows form four pairs that share a seed and a voice mode, with 0.0 and 1.0 as the
 * second input.
 */
#pragma once

#include <juce_core/juce_core.h>

/** Whole generations for fixed seeds, as the generator test describes them: the recipe line,
    the notes, the parameter edits ("P") and the interface edits ("I") in list order. */
struct ProgramGeneratorGolden
{
    /* Needs 64 bits, since a value such as 1700000000000 is far beyond the 32-bit range. Both rows
       of a seed expect the same recipe number and the same levels for prefilter.osc1 and
       postfilter.subosc1. For seed 1700000000000 these are recipe 5, 43.592977 and 69.080838, so a
       difference between the rows of a pair there means that the draws for these values have
       shifted. */
    juce::int64 seed;
    /* The table uses only 0.0 and 1.0, which a double holds exactly, so no rounding enters through
       this input. */
    double e;
    /* The rows with 0 expect performance.monovox 16, polyphony POLY (3716 at 0) and assign ROTARY
       (3718 at 4095). The rows with 1 expect monovox 1, MONO (3716 at 4095) and LOWEST (3718 at
       0). The first seed is stored with 0 and the other three with 1. */
    int voiceMode;
    const char* text;
};

/* Rows are filled by position, so the struct members must keep their order. The raw strings start
   right after the bracket and end with a newline, and both count in a comparison. In the recipe
   line, pre and post are the sums of the prefilter and postfilter levels listed below it. In the
   second row, 43.592977 + 8 gives pre 51.593, and 15.558801 + 69.080838 + 25.337608 + 41.199457 +
   28.521932 gives post 179.699. A level edited by hand therefore needs its sum changed too. */
inline const ProgramGeneratorGolden programGeneratorGoldens[] {
    { 1700000000000, 0.0, 0, R"golden(recipe 5 unison 0 distortion EASY effect OFF pre 61.593 post 69.081
note enabled gentle LFO1 movement on filter/PWM
note audible pre-filter source repaired
P lfo1.enable raw 4095.000000
P lfo1.rate display 0.113363
P lfo1.level display 47.142840
P lfo1.wavewidth display 50.000000
P performance.detune display 0.000000
P performance.unisonx display 0.000000
P performance.monovox display 16.000000
P performance.transpose display 0.000000
P performance.lowerportamento.time display 0.000000
P performance.lowerportamento.offset display 0.000000
P osc1.semitone display 0.000000
P osc1.cents display 0.000000
P osc1.fine display 0.000000
P osc1.saw raw 1.000000
P osc1.square raw 1.000000
P osc1.triangle raw 0.000000
P osc1.sine raw 0.000000
P osc1.pwm display 48.651534
P osc1.env1pitch.amount display 0.000000
P osc1.env1pitch.enable raw 0.000000
P osc1.env1pitch.offset display 0.000000
P osc2.semitone display -12.000000
P osc2.cents display 2.000000
P osc2.fine display 0.000000
P osc2.saw raw 1.000000
P osc2.square raw 0.000000
P osc2.triangle raw 0.000000
P osc2.sine raw 0.000000
P osc2.pwm display 52.141533
P osc2.env1pitch.amount display 0.000000
P osc2.env1pitch.enable raw 0.000000
P osc2.env1pitch.offset display 0.000000
P prefilter.osc1 display 43.592977
P prefilter.subosc1 display 18.000000
P prefilter.osc2 display 0.000000
P prefilter.subosc2 display 0.000000
P prefilter.ringmod display 0.000000
P prefilter.noiseext display 0.000000
P postfilter.osc1 display 0.000000
P postfilter.subosc1 display 69.080838
P postfilter.osc2 display 0.000000
P postfilter.subosc2 display 0.000000
P postfilter.ringmod display 0.000000
P postfilter.noiseext raw 0.000000
P filter1.frequency display 0.700696
P filter1.resonance display 1.825230
P filter1.keytrack display 0.000000
P filter1.env2amount display 33.502826
P filter2.frequency display 0.944330
P filter2.resonance display 9.087910
P filter2.keytrack display 0.000000
P filter2.env2amount display 8.377414
P lfo2.enable raw 0.000000
P lfo3.enable raw 0.000000
P sh.enable raw 0.000000
P env1.triggerenable raw 0.000000
P env1.triggermode raw 0.000000
P env1.triggersource raw 0.000000
P env1.triggerlevel display 0.000000
P env1.triggerpolarity raw 0.000000
P env1.trigselect raw 0.000000
P env1.retriggerstage raw 0.000000
P env1.loopstart display 0.000000
P env1.loopend display 0.000000
P env1.loopcount display 0.000000
P env1.looptype raw 0.000000
P env1.sustainpedal raw 0.000000
P env1.keytrack display 0.000000
P env1.keybase display 60.000000
P env1.leveltrack display 0.000000
P env1.velocitymod display 0.000000
P env1.releasemod display 0.000000
P env1.reset raw 0.000000
P env2.triggerenable raw 0.000000
P env2.triggermode raw 0.000000
P env2.triggersource raw 0.000000
P env2.triggerlevel display 0.000000
P env2.triggerpolarity raw 0.000000
P env2.trigselect raw 0.000000
P env2.retriggerstage raw 0.000000
P env2.loopstart display 0.000000
P env2.loopend display 0.000000
P env2.loopcount display 0.000000
P env2.looptype raw 0.000000
P env2.sustainpedal raw 0.000000
P env2.keytrack display 0.000000
P env2.keybase display 60.000000
P env2.leveltrack display 0.000000
P env2.velocitymod display 0.000000
P env2.releasemod display 0.000000
P env2.reset raw 0.000000
P env3.triggerenable raw 0.000000
P env3.triggermode raw 0.000000
P env3.triggersource raw 0.000000
P env3.triggerlevel display 0.000000
P env3.triggerpolarity raw 0.000000
P env3.trigselect raw 0.000000
P env3.retriggerstage raw 0.000000
P env3.loopstart display 0.000000
P env3.loopend display 0.000000
P env3.loopcount display 0.000000
P env3.looptype raw 0.000000
P env3.sustainpedal raw 0.000000
P env3.keytrack display 0.000000
P env3.keybase display 60.000000
P env3.leveltrack display 0.000000
P env3.velocitymod display 0.000000
P env3.releasemod display 0.000000
P env3.reset raw 0.000000
P env1.delaytime display 0.000000
P env1.attacktime display 1.000000
P env1.decay1time display 50.000000
P env1.decay2time display 50.000000
P env1.release1time display 1.000000
P env1.release2time display 1.000000
P env1.sustainlevel display 0.000000
P env1.offsetlevel display 0.000000
P env1.attacklevel display 100.000000
P env1.polarity raw 4095.000000
P env2.delaytime display 0.000000
P env2.attacktime display 1.000000
P env2.decay1time display 1350.994066
P env2.decay2time display 0.000000
P env2.release1time display 0.000000
P env2.release2time display 1.000000
P env2.decay2level display 35.392557
P env2.sustainlevel display -16.078638
P env2.release2level display 0.000000
P env2.offsetlevel display 0.000000
P env2.attacklevel display 100.000000
P env2.smoothtime display 0.000000
P env2.polarity raw 4095.000000
P env3.delaytime display 0.000000
P env3.attacktime display 7.925572
P env3.decay1time display 1425.876398
P env3.decay2time display 0.000000
P env3.release1time display 0.000000
P env3.release2time display 211.998826
P env3.decay2level display 89.560464
P env3.sustainlevel display 85.009693
P env3.release2level display 0.000000
P env3.offsetlevel display 0.000000
P env3.attacklevel display 100.000000
P env3.smoothtime display 36.000000
P env3.polarity raw 4095.000000
I 3716 0 KEYBOARD POLYPHONY POLY
I 3718 4095 KEYBOARD ASSIGN ROTARY
I 3976 0 PORTAMENTO ENABLE OFF
I 3978 0 PORTAMENTO OSC ENABLE NONE
I 3979 0 PORTAMENTO FILTER ENABLE NONE
I 3980 0 PORTAMENTO MODE NORMAL
I 3981 0 PORTAMENTO SPEED OCTAVE
I 3983 0 PORTAMENTO KEYBOARD LASTKEY
I 2182 0 NOISE/EXT SOURCE OFF
I 2228 0 FILTER FEEDBACK OFF
I 2337 0 FILTER BYPASS OFF
I 2465 1025 FILTER 2 INPUT MIX
I 2609 0 BP INVERT OFF
I 3072 3440 VOICE MIX LEVEL
I 3073 2048 VOICE MIX PAN
I 3077 1 VOICE MIX VOICE OUTPUT ON
I 3078 1365 VOICE MIX OUTPUT MAIN
I 3331 152 ANALOG DISTORTION SEND
I 3332 2563 ANALOG DISTORTION OUTPUT
I 3333 1011 ANALOG DISTORTION TYPE EASY
I 3336 4095 ANALOG DISTORTION MAIN OUTPUT ON
I 3334 0 ANALOG DISTORTION DFX1 OUTPUT OFF
I 3335 0 ANALOG DISTORTION DFX2 OUTPUT OFF
I 3603 1695 DIGITAL EFFECTS SELECTION MONO DELAY
I 3604 0 DIGITAL EFFECTS SEND OFF
I 3605 2048 DIGITAL EFFECTS PAN CENTER
I 3606 0 DIGITAL EFFECTS MIX/BLEND OFF
I 3607 0 DIGITAL EFFECTS OUTPUT 1 OFF
I 3608 0 DIGITAL EFFECTS OUTPUT 2 OFF
I 3609 0 DIGITAL EFFECTS OUTPUT 3 OFF
I 3610 0 DIGITAL EFFECTS PARAMETER OFF
I 3611 0 DIGITAL EFFECTS PARAMETER OFF
I 3612 0 DIGITAL EFFECTS PARAMETER OFF
I 3613 0 DIGITAL EFFECTS PARAMETER OFF
I 3614 0 DIGITAL EFFECTS PARAMETER OFF
I 3615 0 DIGITAL EFFECTS PARAMETER OFF
I 3616 0 DIGITAL EFFECTS PARAMETER OFF
I 3617 0 DIGITAL EFFECTS PARAMETER OFF
I 3618 0 DIGITAL EFFECTS PARAMETER OFF
I 3619 0 DIGITAL EFFECTS PARAMETER OFF
I 3620 0 DIGITAL EFFECTS PARAMETER OFF
I 3621 0 DIGITAL EFFECTS PARAMETER OFF
I 3622 0 DIGITAL EFFECTS PARAMETER OFF
I 3623 0 DIGITAL EFFECTS PARAMETER OFF
I 3624 0 DIGITAL EFFECTS PARAMETER OFF
I 3625 0 DIGITAL EFFECTS PARAMETER OFF
I 3626 0 DIGITAL EFFECTS PARAMETER OFF
I 3627 0 DIGITAL EFFECTS PARAMETER OFF
I 3628 0 DIGITAL EFFECTS PARAMETER OFF
I 3629 0 DIGITAL EFFECTS PARAMETER OFF
I 3630 0 DIGITAL EFFECTS PARAMETER OFF
I 3631 0 DIGITAL EFFECTS PARAMETER OFF
I 3632 0 DIGITAL EFFECTS PARAMETER OFF
I 3633 0 DIGITAL EFFECTS PARAMETER OFF
I 3634 0 DIGITAL EFFECTS PARAMETER OFF
I 3635 0 DIGITAL EFFECTS PARAMETER OFF
I 3636 0 DIGITAL EFFECTS PARAMETER OFF
I 3637 0 DIGITAL EFFECTS PARAMETER OFF
I 3638 0 DIGITAL EFFECTS PARAMETER OFF
I 648 0 CLOCK MOD ENABLE OFF
I 3977 0 PORTAMENTO MOD ENABLE OFF
I 824 0 SEQUENCER MOD ENABLE OFF
I 917 0 ARP MOD ENABLE OFF
I 1956 0 OSC1 OSC2FM ENABLE OFF
I 1957 1 OSC1 PWM ENABLE ON
I 1958 0 OSC1 MOD1 ENABLE OFF
I 1959 0 OSC1 MOD2 ENABLE OFF
I 1960 0 OSC1 MOD3 ENABLE OFF
I 2073 0 OSC2 PWM ENABLE OFF
I 2074 0 OSC2 MOD1 ENABLE OFF
I 2075 0 OSC2 MOD2 ENABLE OFF
I 2076 0 OSC2 MOD3 ENABLE OFF
I 2197 0 OSC 1 LEVEL MOD ENABLE OFF
I 2198 0 OSC 2 LEVEL MOD ENABLE OFF
I 2199 0 SUB OSC 1 LEVEL MOD ENABLE OFF
I 2200 0 SUB OSC 2 LEVEL MOD ENABLE OFF
I 2201 0 RING MOD LEVEL MOD ENABLE OFF
I 2202 0 NOISE/EXTERNAL LEVEL MOD ENABLE OFF
I 2319 1 FILTER 1 MOD 1 ENABLE ON
I 2318 0 FILTER 1 MOD 2 ENABLE OFF
I 2317 0 FILTER 1 MOD 3 ENABLE OFF
I 2447 0 FILTER 2 MOD 1 ENABLE OFF
I 2446 0 FILTER 2 MOD 2 ENABLE OFF
I 2445 0 FILTER 2 MOD 3 ENABLE OFF
I 2579 0 FILTER 1 LOW PASS MOD ENABLE OFF
I 2580 0 FILTER 1 HIGH PASS MOD ENABLE OFF
I 2581 0 FILTER 1 BAND PASS MOD ENABLE OFF
I 2584 0 FILTER 1 MIX LEVEL MOD ENABLE OFF
I 2583 0 FILTER 2 LOW PASS MOD ENABLE OFF
I 2582 0 PRE FILTER MOD ENABLE OFF
I 2707 0 ENV 1 MOD 1 ENABLE OFF
I 2708 0 ENV 1 MOD 2 ENABLE OFF
I 2709 0 ENV 1 MOD 3 ENABLE OFF
I 2835 0 ENV 2 MOD 1 ENABLE OFF
I 2836 0 ENV 2 MOD 2 ENABLE OFF
I 2837 0 ENV 2 MOD 3 ENABLE OFF
I 2963 0 ENV 3 MOD 1 ENABLE OFF
I 2964 0 ENV 3 MOD 2 ENABLE OFF
I 2965 0 ENV 3 MOD 3 ENABLE OFF
I 3076 0 VOICE MIX MOD ENABLE OFF
I 3330 0 ANALOG DISTORTION MOD ENABLE OFF
I 3585 0 DIGITAL EFFECTS MOD ENABLE OFF
I 1033 0 LFO 1 MOD ENABLE OFF
I 1161 0 LFO 2 MOD ENABLE OFF
I 1289 0 LFO 3 MOD ENABLE OFF
I 1421 0 S&H MOD ENABLE OFF
I 2322 571 FILTER 1 MOD 1 SOURCE
I 2325 0 FILTER 1 MOD 1 DESTINATION
I 2331 2156 FILTER 1 MOD 1 LEVEL
I 2328 2048 FILTER 1 MOD 1 OFFSET
I 1967 571 OSC1 PWM SOURCE
I 1972 0 OSC1 PWM DESTINATION
I 1982 2134 OSC1 PWM LEVEL
I 1977 2048 OSC1 PWM OFFSET
)golden" },
    { 1700000000000, 1.0, 0, R"golden(recipe 5 unison 0 distortion HEAVY effect OFF pre 51.593 post 179.699
note enabled gentle LFO1 movement on filter/PWM
note safe-to-experimental slider routed filter, PWM, FM, optional LFO2, and effects modulation
note Filter 2 output kept secondary until postfilter SUBOSC2 verification is complete
P lfo1.enable raw 4095.000000
P lfo1.rate display 0.980943
P lfo1.level display 72.204131
P lfo1.wavewidth display 49.321959
P performance.detune display 0.000000
P performance.unisonx display 0.000000
P performance.monovox display 16.000000
P performance.transpose display 0.000000
P performance.lowerportamento.time display 0.000000
P performance.lowerportamento.offset display 0.000000
P osc1.semitone display 0.000000
P osc1.cents display 0.000000
P osc1.fine display 0.000000
P osc1.saw raw 1.000000
P osc1.square raw 1.000000
P osc1.triangle raw 0.000000
P osc1.sine raw 0.000000
P osc1.pwm display 60.587397
P osc1.env1pitch.amount display 0.000000
P osc1.env1pitch.enable raw 0.000000
P osc1.env1pitch.offset display 0.000000
P osc2.semitone display -12.000000
P osc2.cents display 4.000000
P osc2.fine display 14.000000
P osc2.saw raw 1.000000
P osc2.square raw 0.000000
P osc2.triangle raw 0.000000
P osc2.sine raw 0.000000
P osc2.pwm display 6.240486
P osc2.env1pitch.amount display 0.000000
P osc2.env1pitch.enable raw 0.000000
P osc2.env1pitch.offset display 0.000000
P prefilter.osc1 display 43.592977
P prefilter.subosc1 display 0.000000
P prefilter.osc2 display 0.000000
P prefilter.subosc2 display 0.000000
P prefilter.ringmod display 0.000000
P prefilter.noiseext display 8.000000
P postfilter.osc1 display 15.558801
P postfilter.subosc1 display 69.080838
P postfilter.osc2 display 25.337608
P postfilter.subosc2 display 41.199457
P postfilter.ringmod display 28.521932
P postfilter.noiseext raw 0.000000
P filter1.frequency display 0.441893
P filter1.resonance display 40.265363
P filter1.keytrack display 0.000000
P filter1.env2amount display 70.019119
P filter2.frequency display 0.728291
P filter2.resonance display 24.000000
P filter2.keytrack display 0.000000
P filter2.env2amount display 15.561435
P lfo2.enable raw 0.000000
P lfo3.enable raw 0.000000
P sh.enable raw 0.000000
P env1.triggerenable raw 0.000000
P env1.triggermode raw 0.000000
P env1.triggersource raw 0.000000
P env1.triggerlevel display 0.000000
P env1.triggerpolarity raw 0.000000
P env1.trigselect raw 0.000000
P env1.retriggerstage raw 0.000000
P env1.loopstart display 0.000000
P env1.loopend display 0.000000
P env1.loopcount display 0.000000
P env1.looptype raw 0.000000
P env1.sustainpedal raw 0.000000
P env1.keytrack display 0.000000
P env1.keybase display 60.000000
P env1.leveltrack display 0.000000
P env1.velocitymod display 0.000000
P env1.releasemod display 0.000000
P env1.reset raw 0.000000
P env2.triggerenable raw 0.000000
P env2.triggermode raw 0.000000
P env2.triggersource raw 0.000000
P env2.triggerlevel display 0.000000
P env2.triggerpolarity raw 0.000000
P env2.trigselect raw 0.000000
P env2.retriggerstage raw 0.000000
P env2.loopstart display 0.000000
P env2.loopend display 0.000000
P env2.loopcount display 0.000000
P env2.looptype raw 0.000000
P env2.sustainpedal raw 0.000000
P env2.keytrack display 0.000000
P env2.keybase display 60.000000
P env2.leveltrack display 0.000000
P env2.velocitymod display 0.000000
P env2.releasemod display 0.000000
P env2.reset raw 0.000000
P env3.triggerenable raw 0.000000
P env3.triggermode raw 0.000000
P env3.triggersource raw 0.000000
P env3.triggerlevel display 0.000000
P env3.triggerpolarity raw 0.000000
P env3.trigselect raw 0.000000
P env3.retriggerstage raw 0.000000
P env3.loopstart display 0.000000
P env3.loopend display 0.000000
P env3.loopcount display 0.000000
P env3.looptype raw 0.000000
P env3.sustainpedal raw 0.000000
P env3.keytrack display 0.000000
P env3.keybase display 60.000000
P env3.leveltrack display 0.000000
P env3.velocitymod display 0.000000
P env3.releasemod display 0.000000
P env3.reset raw 0.000000
P env1.delaytime display 0.000000
P env1.attacktime display 1.000000
P env1.decay1time display 50.000000
P env1.decay2time display 50.000000
P env1.release1time display 1.000000
P env1.release2time display 1.000000
P env1.sustainlevel display 0.000000
P env1.offsetlevel display 0.000000
P env1.attacklevel display 100.000000
P env1.polarity raw 4095.000000
P env2.delaytime display 0.000000
P env2.attacktime display 1.000000
P env2.decay1time display 3840.983681
P env2.decay2time display 1579.431947
P env2.release1time display 0.000000
P env2.release2time display 231.393214
P env2.decay2level display 71.366411
P env2.sustainlevel display 5.716162
P env2.release2level display 0.000000
P env2.offsetlevel display 0.000000
P env2.attacklevel display 100.000000
P env2.smoothtime display 0.000000
P env2.polarity raw 4095.000000
P env3.delaytime display 0.000000
P env3.attacktime display 7.925572
P env3.decay1time display 259.164818
P env3.decay2time display 0.000000
P env3.release1time display 0.000000
P env3.release2time display 662.137138
P env3.decay2level display 35.450507
P env3.sustainlevel display 35.713610
P env3.release2level display 0.000000
P env3.offsetlevel display 0.000000
P env3.attacklevel display 100.000000
P env3.smoothtime display 36.000000
P env3.polarity raw 4095.000000
I 3716 0 KEYBOARD POLYPHONY POLY
I 3718 4095 KEYBOARD ASSIGN ROTARY
I 3976 0 PORTAMENTO ENABLE OFF
I 3978 0 PORTAMENTO OSC ENABLE NONE
I 3979 0 PORTAMENTO FILTER ENABLE NONE
I 3980 0 PORTAMENTO MODE NORMAL
I 3981 0 PORTAMENTO SPEED OCTAVE
I 3983 0 PORTAMENTO KEYBOARD LASTKEY
I 2182 820 NOISE/EXT SOURCE WHITE
I 2228 1 FILTER FEEDBACK ON
I 2337 0 FILTER BYPASS OFF
I 2465 2051 FILTER 2 INPUT NOTCH
I 2609 0 BP INVERT OFF
I 3072 3440 VOICE MIX LEVEL
I 3073 2048 VOICE MIX PAN
I 3077 1 VOICE MIX VOICE OUTPUT ON
I 3078 1365 VOICE MIX OUTPUT MAIN
I 3331 786 ANALOG DISTORTION SEND
I 3332 2937 ANALOG DISTORTION OUTPUT
I 3333 3067 ANALOG DISTORTION TYPE HEAVY
I 3336 4095 ANALOG DISTORTION MAIN OUTPUT ON
I 3334 0 ANALOG DISTORTION DFX1 OUTPUT OFF
I 3335 0 ANALOG DISTORTION DFX2 OUTPUT OFF
I 3603 1695 DIGITAL EFFECTS SELECTION MONO DELAY
I 3604 0 DIGITAL EFFECTS SEND OFF
I 3605 2048 DIGITAL EFFECTS PAN CENTER
I 3606 0 DIGITAL EFFECTS MIX/BLEND OFF
I 3607 0 DIGITAL EFFECTS OUTPUT 1 OFF
I 3608 0 DIGITAL EFFECTS OUTPUT 2 OFF
I 3609 0 DIGITAL EFFECTS OUTPUT 3 OFF
I 3610 0 DIGITAL EFFECTS PARAMETER OFF
I 3611 0 DIGITAL EFFECTS PARAMETER OFF
I 3612 0 DIGITAL EFFECTS PARAMETER OFF
I 3613 0 DIGITAL EFFECTS PARAMETER OFF
I 3614 0 DIGITAL EFFECTS PARAMETER OFF
I 3615 0 DIGITAL EFFECTS PARAMETER OFF
I 3616 0 DIGITAL EFFECTS PARAMETER OFF
I 3617 0 DIGITAL EFFECTS PARAMETER OFF
I 3618 0 DIGITAL EFFECTS PARAMETER OFF
I 3619 0 DIGITAL EFFECTS PARAMETER OFF
I 3620 0 DIGITAL EFFECTS PARAMETER OFF
I 3621 0 DIGITAL EFFECTS PARAMETER OFF
I 3622 0 DIGITAL EFFECTS PARAMETER OFF
I 3623 0 DIGITAL EFFECTS PARAMETER OFF
I 3624 0 DIGITAL EFFECTS PARAMETER OFF
I 3625 0 DIGITAL EFFECTS PARAMETER OFF
I 3626 0 DIGITAL EFFECTS PARAMETER OFF
I 3627 0 DIGITAL EFFECTS PARAMETER OFF
I 3628 0 DIGITAL EFFECTS PARAMETER OFF
I 3629 0 DIGITAL EFFECTS PARAMETER OFF
I 3630 0 DIGITAL EFFECTS PARAMETER OFF
I 3631 0 DIGITAL EFFECTS PARAMETER OFF
I 3632 0 DIGITAL EFFECTS PARAMETER OFF
I 3633 0 DIGITAL EFFECTS PARAMETER OFF
I 3634 0 DIGITAL EFFECTS PARAMETER OFF
I 3635 0 DIGITAL EFFECTS PARAMETER OFF
I 3636 0 DIGITAL EFFECTS PARAMETER OFF
I 3637 0 DIGITAL EFFECTS PARAMETER OFF
I 3638 0 DIGITAL EFFECTS PARAMETER OFF
I 648 0 CLOCK MOD ENABLE OFF
I 3977 0 PORTAMENTO MOD ENABLE OFF
I 824 0 SEQUENCER MOD ENABLE OFF
I 917 0 ARP MOD ENABLE OFF
I 1956 1 OSC1 OSC2FM ENABLE ON
I 1957 1 OSC1 PWM ENABLE ON
I 1958 0 OSC1 MOD1 ENABLE OFF
I 1959 0 OSC1 MOD2 ENABLE OFF
I 1960 0 OSC1 MOD3 ENABLE OFF
I 2073 0 OSC2 PWM ENABLE OFF
I 2074 0 OSC2 MOD1 ENABLE OFF
I 2075 0 OSC2 MOD2 ENABLE OFF
I 2076 0 OSC2 MOD3 ENABLE OFF
I 2197 0 OSC 1 LEVEL MOD ENABLE OFF
I 2198 0 OSC 2 LEVEL MOD ENABLE OFF
I 2199 0 SUB OSC 1 LEVEL MOD ENABLE OFF
I 2200 0 SUB OSC 2 LEVEL MOD ENABLE OFF
I 2201 0 RING MOD LEVEL MOD ENABLE OFF
I 2202 0 NOISE/EXTERNAL LEVEL MOD ENABLE OFF
I 2319 1 FILTER 1 MOD 1 ENABLE ON
I 2318 0 FILTER 1 MOD 2 ENABLE OFF
I 2317 0 FILTER 1 MOD 3 ENABLE OFF
I 2447 1 FILTER 2 MOD 1 ENABLE ON
I 2446 0 FILTER 2 MOD 2 ENABLE OFF
I 2445 0 FILTER 2 MOD 3 ENABLE OFF
I 2579 0 FILTER 1 LOW PASS MOD ENABLE OFF
I 2580 0 FILTER 1 HIGH PASS MOD ENABLE OFF
I 2581 0 FILTER 1 BAND PASS MOD ENABLE OFF
I 2584 0 FILTER 1 MIX LEVEL MOD ENABLE OFF
I 2583 0 FILTER 2 LOW PASS MOD ENABLE OFF
I 2582 0 PRE FILTER MOD ENABLE OFF
I 2707 0 ENV 1 MOD 1 ENABLE OFF
I 2708 0 ENV 1 MOD 2 ENABLE OFF
I 2709 0 ENV 1 MOD 3 ENABLE OFF
I 2835 0 ENV 2 MOD 1 ENABLE OFF
I 2836 0 ENV 2 MOD 2 ENABLE OFF
I 2837 0 ENV 2 MOD 3 ENABLE OFF
I 2963 0 ENV 3 MOD 1 ENABLE OFF
I 2964 0 ENV 3 MOD 2 ENABLE OFF
I 2965 0 ENV 3 MOD 3 ENABLE OFF
I 3076 0 VOICE MIX MOD ENABLE OFF
I 3330 0 ANALOG DISTORTION MOD ENABLE OFF
I 3585 0 DIGITAL EFFECTS MOD ENABLE OFF
I 1033 0 LFO 1 MOD ENABLE OFF
I 1161 0 LFO 2 MOD ENABLE OFF
I 1289 0 LFO 3 MOD ENABLE OFF
I 1421 0 S&H MOD ENABLE OFF
I 2322 571 FILTER 1 MOD 1 SOURCE
I 2325 0 FILTER 1 MOD 1 DESTINATION
I 2331 2252 FILTER 1 MOD 1 LEVEL
I 2328 2006 FILTER 1 MOD 1 OFFSET
I 2450 571 FILTER 2 MOD 1 SOURCE
I 2453 0 FILTER 2 MOD 1 DESTINATION
I 2459 2401 FILTER 2 MOD 1 LEVEL
I 2456 2017 FILTER 2 MOD 1 OFFSET
I 1967 571 OSC1 PWM SOURCE
I 1972 0 OSC1 PWM DESTINATION
I 1982 2272 OSC1 PWM LEVEL
I 1977 2048 OSC1 PWM OFFSET
I 1966 830 OSC1 OSC2FM SOURCE
I 1971 0 OSC1 OSC2FM DESTINATION
I 1981 2244 OSC1 OSC2FM LEVEL
I 1976 2048 OSC1 OSC2FM OFFSET
)golden" },
    { 1765015555554, 0.0, 1, R"golden(recipe 0 unison 0 distortion OFF effect OFF pre 94.029 post 95.366
P performance.detune display 0.000000
P performance.unisonx display 0.000000
P performance.monovox display 1.000000
P performance.transpose display 0.000000
P performance.lowerportamento.time display 0.000000
P performance.lowerportamento.offset display 0.000000
P osc1.semitone display -24.000000
P osc1.cents display 0.000000
P osc1.fine display 0.000000
P osc1.saw raw 0.000000
P osc1.square raw 1.000000
P osc1.triangle raw 0.000000
P osc1.sine raw 1.000000
P osc1.pwm display 52.749468
P osc1.env1pitch.amount display 0.000000
P osc1.env1pitch.enable raw 0.000000
P osc1.env1pitch.offset display 0.000000
P osc2.semitone display -24.000000
P osc2.cents display -1.000000
P osc2.fine display 2.000000
P osc2.saw raw 0.000000
P osc2.square raw 0.000000
P osc2.triangle raw 1.000000
P osc2.sine raw 1.000000
P osc2.pwm display 47.717272
P osc2.env1pitch.amount display 0.000000
P osc2.env1pitch.enable raw 0.000000
P osc2.env1pitch.offset display 0.000000
P prefilter.osc1 display 44.768839
P prefilter.subosc1 display 30.466546
P prefilter.osc2 display 18.793384
P prefilter.subosc2 display 0.000000
P prefilter.ringmod display 0.000000
P prefilter.noiseext display 0.000000
P postfilter.osc1 display 0.000000
P postfilter.subosc1 display 95.365925
P postfilter.osc2 display 0.000000
P postfilter.subosc2 display 0.000000
P postfilter.ringmod display 0.000000
P postfilter.noiseext raw 0.000000
P filter1.frequency display 0.231676
P filter1.resonance display 3.506371
P filter1.keytrack display 0.000000
P filter1.env2amount display 19.016196
P filter2.frequency display 3.750000
P filter2.resonance display 0.000000
P filter2.keytrack display 0.000000
P filter2.env2amount display 0.000000
P lfo1.enable raw 0.000000
P lfo2.enable raw 0.000000
P lfo3.enable raw 0.000000
P sh.enable raw 0.000000
P env1.triggerenable raw 0.000000
P env1.triggermode raw 0.000000
P env1.triggersource raw 0.000000
P env1.triggerlevel display 0.000000
P env1.triggerpolarity raw 0.000000
P env1.trigselect raw 0.000000
P env1.retriggerstage raw 0.000000
P env1.loopstart display 0.000000
P env1.loopend display 0.000000
P env1.loopcount display 0.000000
P env1.looptype raw 0.000000
P env1.sustainpedal raw 0.000000
P env1.keytrack display 0.000000
P env1.keybase display 60.000000
P env1.leveltrack display 0.000000
P env1.velocitymod display 0.000000
P env1.releasemod display 0.000000
P env1.reset raw 0.000000
P env2.triggerenable raw 0.000000
P env2.triggermode raw 0.000000
P env2.triggersource raw 0.000000
P env2.triggerlevel display 0.000000
P env2.triggerpolarity raw 0.000000
P env2.trigselect raw 0.000000
P env2.retriggerstage raw 0.000000
P env2.loopstart display 0.000000
P env2.loopend display 0.000000
P env2.loopcount display 0.000000
P env2.looptype raw 0.000000
P env2.sustainpedal raw 0.000000
P env2.keytrack display 0.000000
P env2.keybase display 60.000000
P env2.leveltrack display 0.000000
P env2.velocitymod display 0.000000
P env2.releasemod display 0.000000
P env2.reset raw 0.000000
P env3.triggerenable raw 0.000000
P env3.triggermode raw 0.000000
P env3.triggersource raw 0.000000
P env3.triggerlevel display 0.000000
P env3.triggerpolarity raw 0.000000
P env3.trigselect raw 0.000000
P env3.retriggerstage raw 0.000000
P env3.loopstart display 0.000000
P env3.loopend display 0.000000
P env3.loopcount display 0.000000
P env3.looptype raw 0.000000
P env3.sustainpedal raw 0.000000
P env3.keytrack display 0.000000
P env3.keybase display 60.000000
P env3.leveltrack display 0.000000
P env3.velocitymod display 0.000000
P env3.releasemod display 0.000000
P env3.reset raw 0.000000
P env1.delaytime display 0.000000
P env1.attacktime display 1.000000
P env1.decay1time display 50.000000
P env1.decay2time display 50.000000
P env1.release1time display 1.000000
P env1.release2time display 1.000000
P env1.sustainlevel display 0.000000
P env1.offsetlevel display 0.000000
P env1.attacklevel display 100.000000
P env1.polarity raw 4095.000000
P env2.delaytime display 0.000000
P env2.attacktime display 1.000000
P env2.decay1time display 1574.804398
P env2.decay2time display 0.000000
P env2.release1time display 0.000000
P env2.release2time display 1.000000
P env2.decay2level display 37.349288
P env2.sustainlevel display 16.505064
P env2.release2level display 0.000000
P env2.offsetlevel display 0.000000
P env2.attacklevel display 100.000000
P env2.smoothtime display 0.000000
P env2.polarity raw 4095.000000
P env3.delaytime display 0.000000
P env3.attacktime display 1.000000
P env3.decay1time display 1756.759441
P env3.decay2time display 0.000000
P env3.release1time display 0.000000
P env3.release2time display 146.753577
P env3.decay2level display 87.505996
P env3.sustainlevel display 97.913082
P env3.release2level display 0.000000
P env3.offsetlevel display 0.000000
P env3.attacklevel display 100.000000
P env3.smoothtime display 36.000000
P env3.polarity raw 4095.000000
I 3716 4095 KEYBOARD POLYPHONY MONO
I 3718 0 KEYBOARD ASSIGN LOWEST
I 3976 0 PORTAMENTO ENABLE OFF
I 3978 0 PORTAMENTO OSC ENABLE NONE
I 3979 0 PORTAMENTO FILTER ENABLE NONE
I 3980 0 PORTAMENTO MODE NORMAL
I 3981 0 PORTAMENTO SPEED OCTAVE
I 3983 0 PORTAMENTO KEYBOARD LASTKEY
I 2182 0 NOISE/EXT SOURCE OFF
I 2228 0 FILTER FEEDBACK OFF
I 2337 0 FILTER BYPASS OFF
I 2465 0 FILTER 2 INPUT OFF
I 2609 0 BP INVERT OFF
I 3072 3440 VOICE MIX LEVEL
I 3073 2048 VOICE MIX PAN
I 3077 1 VOICE MIX VOICE OUTPUT ON
I 3078 1365 VOICE MIX OUTPUT MAIN
I 3331 0 ANALOG DISTORTION SEND OFF
I 3332 0 ANALOG DISTORTION OUTPUT OFF
I 3333 1011 ANALOG DISTORTION TYPE OFF
I 3336 0 ANALOG DISTORTION MAIN OUTPUT OFF
I 3334 0 ANALOG DISTORTION DFX1 OUTPUT OFF
I 3335 0 ANALOG DISTORTION DFX2 OUTPUT OFF
I 3603 1695 DIGITAL EFFECTS SELECTION MONO DELAY
I 3604 0 DIGITAL EFFECTS SEND OFF
I 3605 2048 DIGITAL EFFECTS PAN CENTER
I 3606 0 DIGITAL EFFECTS MIX/BLEND OFF
I 3607 0 DIGITAL EFFECTS OUTPUT 1 OFF
I 3608 0 DIGITAL EFFECTS OUTPUT 2 OFF
I 3609 0 DIGITAL EFFECTS OUTPUT 3 OFF
I 3610 0 DIGITAL EFFECTS PARAMETER OFF
I 3611 0 DIGITAL EFFECTS PARAMETER OFF
I 3612 0 DIGITAL EFFECTS PARAMETER OFF
I 3613 0 DIGITAL EFFECTS PARAMETER OFF
I 3614 0 DIGITAL EFFECTS PARAMETER OFF
I 3615 0 DIGITAL EFFECTS PARAMETER OFF
I 3616 0 DIGITAL EFFECTS PARAMETER OFF
I 3617 0 DIGITAL EFFECTS PARAMETER OFF
I 3618 0 DIGITAL EFFECTS PARAMETER OFF
I 3619 0 DIGITAL EFFECTS PARAMETER OFF
I 3620 0 DIGITAL EFFECTS PARAMETER OFF
I 3621 0 DIGITAL EFFECTS PARAMETER OFF
I 3622 0 DIGITAL EFFECTS PARAMETER OFF
I 3623 0 DIGITAL EFFECTS PARAMETER OFF
I 3624 0 DIGITAL EFFECTS PARAMETER OFF
I 3625 0 DIGITAL EFFECTS PARAMETER OFF
I 3626 0 DIGITAL EFFECTS PARAMETER OFF
I 3627 0 DIGITAL EFFECTS PARAMETER OFF
I 3628 0 DIGITAL EFFECTS PARAMETER OFF
I 3629 0 DIGITAL EFFECTS PARAMETER OFF
I 3630 0 DIGITAL EFFECTS PARAMETER OFF
I 3631 0 DIGITAL EFFECTS PARAMETER OFF
I 3632 0 DIGITAL EFFECTS PARAMETER OFF
I 3633 0 DIGITAL EFFECTS PARAMETER OFF
I 3634 0 DIGITAL EFFECTS PARAMETER OFF
I 3635 0 DIGITAL EFFECTS PARAMETER OFF
I 3636 0 DIGITAL EFFECTS PARAMETER OFF
I 3637 0 DIGITAL EFFECTS PARAMETER OFF
I 3638 0 DIGITAL EFFECTS PARAMETER OFF
I 648 0 CLOCK MOD ENABLE OFF
I 3977 0 PORTAMENTO MOD ENABLE OFF
I 824 0 SEQUENCER MOD ENABLE OFF
I 917 0 ARP MOD ENABLE OFF
I 1956 0 OSC1 OSC2FM ENABLE OFF
I 1957 0 OSC1 PWM ENABLE OFF
I 1958 0 OSC1 MOD1 ENABLE OFF
I 1959 0 OSC1 MOD2 ENABLE OFF
I 1960 0 OSC1 MOD3 ENABLE OFF
I 2073 0 OSC2 PWM ENABLE OFF
I 2074 0 OSC2 MOD1 ENABLE OFF
I 2075 0 OSC2 MOD2 ENABLE OFF
I 2076 0 OSC2 MOD3 ENABLE OFF
I 2197 0 OSC 1 LEVEL MOD ENABLE OFF
I 2198 0 OSC 2 LEVEL MOD ENABLE OFF
I 2199 0 SUB OSC 1 LEVEL MOD ENABLE OFF
I 2200 0 SUB OSC 2 LEVEL MOD ENABLE OFF
I 2201 0 RING MOD LEVEL MOD ENABLE OFF
I 2202 0 NOISE/EXTERNAL LEVEL MOD ENABLE OFF
I 2319 0 FILTER 1 MOD 1 ENABLE OFF
I 2318 0 FILTER 1 MOD 2 ENABLE OFF
I 2317 0 FILTER 1 MOD 3 ENABLE OFF
I 2447 0 FILTER 2 MOD 1 ENABLE OFF
I 2446 0 FILTER 2 MOD 2 ENABLE OFF
I 2445 0 FILTER 2 MOD 3 ENABLE OFF
I 2579 0 FILTER 1 LOW PASS MOD ENABLE OFF
I 2580 0 FILTER 1 HIGH PASS MOD ENABLE OFF
I 2581 0 FILTER 1 BAND PASS MOD ENABLE OFF
I 2584 0 FILTER 1 MIX LEVEL MOD ENABLE OFF
I 2583 0 FILTER 2 LOW PASS MOD ENABLE OFF
I 2582 0 PRE FILTER MOD ENABLE OFF
I 2707 0 ENV 1 MOD 1 ENABLE OFF
I 2708 0 ENV 1 MOD 2 ENABLE OFF
I 2709 0 ENV 1 MOD 3 ENABLE OFF
I 2835 0 ENV 2 MOD 1 ENABLE OFF
I 2836 0 ENV 2 MOD 2 ENABLE OFF
I 2837 0 ENV 2 MOD 3 ENABLE OFF
I 2963 0 ENV 3 MOD 1 ENABLE OFF
I 2964 0 ENV 3 MOD 2 ENABLE OFF
I 2965 0 ENV 3 MOD 3 ENABLE OFF
I 3076 0 VOICE MIX MOD ENABLE OFF
I 3330 0 ANALOG DISTORTION MOD ENABLE OFF
I 3585 0 DIGITAL EFFECTS MOD ENABLE OFF
I 1033 0 LFO 1 MOD ENABLE OFF
I 1161 0 LFO 2 MOD ENABLE OFF
I 1289 0 LFO 3 MOD ENABLE OFF
I 1421 0 S&H MOD ENABLE OFF
)golden" },
    { 1765015555554, 1.0, 1, R"golden(recipe 0 unison 0 distortion HEAVY effect OFF pre 94.029 post 177.374
note safe-to-experimental slider enabled LFO2 cross-motion
note safe-to-experimental slider routed filter, PWM, FM, optional LFO2, and effects modulation
note Filter 2 output kept secondary until postfilter SUBOSC2 verification is complete
P lfo1.enable raw 4095.000000
P lfo1.rate display 1.379452
P lfo1.level display 94.185425
P lfo1.wavewidth display 64.378029
P lfo2.enable raw 4095.000000
P lfo2.rate display 2.508723
P lfo2.level display 72.399665
P lfo2.offset display 14.855036
P lfo2.wavewidth display 78.362913
P performance.detune display 0.000000
P performance.unisonx display 0.000000
P performance.monovox display 1.000000
P performance.transpose display 0.000000
P performance.lowerportamento.time display 0.268231
P performance.lowerportamento.offset display 0.000000
P osc1.semitone display -24.000000
P osc1.cents display 0.000000
P osc1.fine display 0.000000
P osc1.saw raw 0.000000
P osc1.square raw 1.000000
P osc1.triangle raw 0.000000
P osc1.sine raw 1.000000
P osc1.pwm display 57.703626
P osc1.env1pitch.amount display 0.000000
P osc1.env1pitch.enable raw 0.000000
P osc1.env1pitch.offset display 0.000000
P osc2.semitone display -24.000000
P osc2.cents display -22.000000
P osc2.fine display 17.000000
P osc2.saw raw 0.000000
P osc2.square raw 0.000000
P osc2.triangle raw 1.000000
P osc2.sine raw 1.000000
P osc2.pwm display 73.663993
P osc2.env1pitch.amount display 0.000000
P osc2.env1pitch.enable raw 0.000000
P osc2.env1pitch.offset display 0.000000
P prefilter.osc1 display 44.768839
P prefilter.subosc1 display 30.466546
P prefilter.osc2 display 18.793384
P prefilter.subosc2 display 0.000000
P prefilter.ringmod display 0.000000
P prefilter.noiseext display 0.000000
P postfilter.osc1 display 5.244550
P postfilter.subosc1 display 95.365925
P postfilter.osc2 display 13.843821
P postfilter.subosc2 display 27.454281
P postfilter.ringmod display 35.465564
P postfilter.noiseext raw 0.000000
P filter1.frequency display 0.966111
P filter1.resonance display 57.800914
P filter1.keytrack display 59.779202
P filter1.env2amount display 96.741554
P filter2.frequency display 8.500000
P filter2.resonance display 32.014790
P filter2.keytrack display 59.024724
P filter2.env2amount display 23.647768
P lfo3.enable raw 0.000000
P sh.enable raw 0.000000
P env1.triggerenable raw 0.000000
P env1.triggermode raw 0.000000
P env1.triggersource raw 0.000000
P env1.triggerlevel display 0.000000
P env1.triggerpolarity raw 0.000000
P env1.trigselect raw 0.000000
P env1.retriggerstage raw 0.000000
P env1.loopstart display 0.000000
P env1.loopend display 0.000000
P env1.loopcount display 0.000000
P env1.looptype raw 0.000000
P env1.sustainpedal raw 0.000000
P env1.keytrack display 0.000000
P env1.keybase display 60.000000
P env1.leveltrack display 0.000000
P env1.velocitymod display 0.000000
P env1.releasemod display 0.000000
P env1.reset raw 0.000000
P env2.triggerenable raw 0.000000
P env2.triggermode raw 0.000000
P env2.triggersource raw 0.000000
P env2.triggerlevel display 0.000000
P env2.triggerpolarity raw 0.000000
P env2.trigselect raw 0.000000
P env2.retriggerstage raw 0.000000
P env2.loopstart display 0.000000
P env2.loopend display 0.000000
P env2.loopcount display 0.000000
P env2.looptype raw 0.000000
P env2.sustainpedal raw 0.000000
P env2.keytrack display 0.000000
P env2.keybase display 60.000000
P env2.leveltrack display 0.000000
P env2.velocitymod display 0.000000
P env2.releasemod display 0.000000
P env2.reset raw 0.000000
P env3.triggerenable raw 0.000000
P env3.triggermode raw 0.000000
P env3.triggersource raw 0.000000
P env3.triggerlevel display 0.000000
P env3.triggerpolarity raw 0.000000
P env3.trigselect raw 0.000000
P env3.retriggerstage raw 0.000000
P env3.loopstart display 0.000000
P env3.loopend display 0.000000
P env3.loopcount display 0.000000
P env3.looptype raw 0.000000
P env3.sustainpedal raw 0.000000
P env3.keytrack display 0.000000
P env3.keybase display 60.000000
P env3.leveltrack display 0.000000
P env3.velocitymod display 0.000000
P env3.releasemod display 0.000000
P env3.reset raw 0.000000
P env1.delaytime display 0.000000
P env1.attacktime display 1.000000
P env1.decay1time display 50.000000
P env1.decay2time display 50.000000
P env1.release1time display 1.000000
P env1.release2time display 1.000000
P env1.sustainlevel display 0.000000
P env1.offsetlevel display 0.000000
P env1.attacklevel display 100.000000
P env1.polarity raw 4095.000000
P env2.delaytime display 0.000000
P env2.attacktime display 1.000000
P env2.decay1time display 5186.816104
P env2.decay2time display 1057.813704
P env2.release1time display 0.000000
P env2.release2time display 53.178210
P env2.decay2level display 59.923655
P env2.sustainlevel display -4.067107
P env2.release2level display 0.000000
P env2.offsetlevel display 0.000000
P env2.attacklevel display 100.000000
P env2.smoothtime display 0.000000
P env2.polarity raw 4095.000000
P env3.delaytime display 0.000000
P env3.attacktime display 1.000000
P env3.decay1time display 283.364362
P env3.decay2time display 1036.746689
P env3.release1time display 0.000000
P env3.release2time display 599.277063
P env3.decay2level display 86.324209
P env3.sustainlevel display 23.145986
P env3.release2level display 0.000000
P env3.offsetlevel display 0.000000
P env3.attacklevel display 100.000000
P env3.smoothtime display 36.000000
P env3.polarity raw 4095.000000
I 3716 4095 KEYBOARD POLYPHONY MONO
I 3718 0 KEYBOARD ASSIGN LOWEST
I 3976 1 PORTAMENTO ENABLE ON
I 3978 3072 PORTAMENTO OSC ENABLE OSC 1 + 2
I 3979 0 PORTAMENTO FILTER ENABLE NONE
I 3980 0 PORTAMENTO MODE NORMAL
I 3981 0 PORTAMENTO SPEED OCTAVE
I 3983 0 PORTAMENTO KEYBOARD LASTKEY
I 2182 0 NOISE/EXT SOURCE OFF
I 2228 0 FILTER FEEDBACK OFF
I 2337 0 FILTER BYPASS OFF
I 2465 1025 FILTER 2 INPUT MIX
I 2609 0 BP INVERT OFF
I 3072 3440 VOICE MIX LEVEL
I 3073 2048 VOICE MIX PAN
I 3077 1 VOICE MIX VOICE OUTPUT ON
I 3078 1365 VOICE MIX OUTPUT MAIN
I 3331 869 ANALOG DISTORTION SEND
I 3332 3135 ANALOG DISTORTION OUTPUT
I 3333 3067 ANALOG DISTORTION TYPE HEAVY
I 3336 4095 ANALOG DISTORTION MAIN OUTPUT ON
I 3334 0 ANALOG DISTORTION DFX1 OUTPUT OFF
I 3335 0 ANALOG DISTORTION DFX2 OUTPUT OFF
I 3603 1695 DIGITAL EFFECTS SELECTION MONO DELAY
I 3604 0 DIGITAL EFFECTS SEND OFF
I 3605 2048 DIGITAL EFFECTS PAN CENTER
I 3606 0 DIGITAL EFFECTS MIX/BLEND OFF
I 3607 0 DIGITAL EFFECTS OUTPUT 1 OFF
I 3608 0 DIGITAL EFFECTS OUTPUT 2 OFF
I 3609 0 DIGITAL EFFECTS OUTPUT 3 OFF
I 3610 0 DIGITAL EFFECTS PARAMETER OFF
I 3611 0 DIGITAL EFFECTS PARAMETER OFF
I 3612 0 DIGITAL EFFECTS PARAMETER OFF
I 3613 0 DIGITAL EFFECTS PARAMETER OFF
I 3614 0 DIGITAL EFFECTS PARAMETER OFF
I 3615 0 DIGITAL EFFECTS PARAMETER OFF
I 3616 0 DIGITAL EFFECTS PARAMETER OFF
I 3617 0 DIGITAL EFFECTS PARAMETER OFF
I 3618 0 DIGITAL EFFECTS PARAMETER OFF
I 3619 0 DIGITAL EFFECTS PARAMETER OFF
I 3620 0 DIGITAL EFFECTS PARAMETER OFF
I 3621 0 DIGITAL EFFECTS PARAMETER OFF
I 3622 0 DIGITAL EFFECTS PARAMETER OFF
I 3623 0 DIGITAL EFFECTS PARAMETER OFF
I 3624 0 DIGITAL EFFECTS PARAMETER OFF
I 3625 0 DIGITAL EFFECTS PARAMETER OFF
I 3626 0 DIGITAL EFFECTS PARAMETER OFF
I 3627 0 DIGITAL EFFECTS PARAMETER OFF
I 3628 0 DIGITAL EFFECTS PARAMETER OFF
I 3629 0 DIGITAL EFFECTS PARAMETER OFF
I 3630 0 DIGITAL EFFECTS PARAMETER OFF
I 3631 0 DIGITAL EFFECTS PARAMETER OFF
I 3632 0 DIGITAL EFFECTS PARAMETER OFF
I 3633 0 DIGITAL EFFECTS PARAMETER OFF
I 3634 0 DIGITAL EFFECTS PARAMETER OFF
I 3635 0 DIGITAL EFFECTS PARAMETER OFF
I 3636 0 DIGITAL EFFECTS PARAMETER OFF
I 3637 0 DIGITAL EFFECTS PARAMETER OFF
I 3638 0 DIGITAL EFFECTS PARAMETER OFF
I 648 0 CLOCK MOD ENABLE OFF
I 3977 0 PORTAMENTO MOD ENABLE OFF
I 824 0 SEQUENCER MOD ENABLE OFF
I 917 0 ARP MOD ENABLE OFF
I 1956 0 OSC1 OSC2FM ENABLE OFF
I 1957 1 OSC1 PWM ENABLE ON
I 1958 0 OSC1 MOD1 ENABLE OFF
I 1959 0 OSC1 MOD2 ENABLE OFF
I 1960 0 OSC1 MOD3 ENABLE OFF
I 2073 0 OSC2 PWM ENABLE OFF
I 2074 1 OSC2 MOD1 ENABLE ON
I 2075 0 OSC2 MOD2 ENABLE OFF
I 2076 0 OSC2 MOD3 ENABLE OFF
I 2197 0 OSC 1 LEVEL MOD ENABLE OFF
I 2198 0 OSC 2 LEVEL MOD ENABLE OFF
I 2199 0 SUB OSC 1 LEVEL MOD ENABLE OFF
I 2200 0 SUB OSC 2 LEVEL MOD ENABLE OFF
I 2201 0 RING MOD LEVEL MOD ENABLE OFF
I 2202 0 NOISE/EXTERNAL LEVEL MOD ENABLE OFF
I 2319 1 FILTER 1 MOD 1 ENABLE ON
I 2318 1 FILTER 1 MOD 2 ENABLE ON
I 2317 0 FILTER 1 MOD 3 ENABLE OFF
I 2447 1 FILTER 2 MOD 1 ENABLE ON
I 2446 1 FILTER 2 MOD 2 ENABLE ON
I 2445 0 FILTER 2 MOD 3 ENABLE OFF
I 2579 0 FILTER 1 LOW PASS MOD ENABLE OFF
I 2580 0 FILTER 1 HIGH PASS MOD ENABLE OFF
I 2581 0 FILTER 1 BAND PASS MOD ENABLE OFF
I 2584 0 FILTER 1 MIX LEVEL MOD ENABLE OFF
I 2583 0 FILTER 2 LOW PASS MOD ENABLE OFF
I 2582 0 PRE FILTER MOD ENABLE OFF
I 2707 0 ENV 1 MOD 1 ENABLE OFF
I 2708 0 ENV 1 MOD 2 ENABLE OFF
I 2709 0 ENV 1 MOD 3 ENABLE OFF
I 2835 0 ENV 2 MOD 1 ENABLE OFF
I 2836 0 ENV 2 MOD 2 ENABLE OFF
I 2837 0 ENV 2 MOD 3 ENABLE OFF
I 2963 0 ENV 3 MOD 1 ENABLE OFF
I 2964 0 ENV 3 MOD 2 ENABLE OFF
I 2965 0 ENV 3 MOD 3 ENABLE OFF
I 3076 0 VOICE MIX MOD ENABLE OFF
I 3330 0 ANALOG DISTORTION MOD ENABLE OFF
I 3585 0 DIGITAL EFFECTS MOD ENABLE OFF
I 1033 0 LFO 1 MOD ENABLE OFF
I 1161 0 LFO 2 MOD ENABLE OFF
I 1289 0 LFO 3 MOD ENABLE OFF
I 1421 0 S&H MOD ENABLE OFF
I 2322 571 FILTER 1 MOD 1 SOURCE
I 2325 0 FILTER 1 MOD 1 DESTINATION
I 2331 2486 FILTER 1 MOD 1 LEVEL
I 2328 2058 FILTER 1 MOD 1 OFFSET
I 2450 571 FILTER 2 MOD 1 SOURCE
I 2453 0 FILTER 2 MOD 1 DESTINATION
I 2459 2206 FILTER 2 MOD 1 LEVEL
I 2456 2046 FILTER 2 MOD 1 OFFSET
I 1967 571 OSC1 PWM SOURCE
I 1972 0 OSC1 PWM DESTINATION
I 1982 2321 OSC1 PWM LEVEL
I 1977 2048 OSC1 PWM OFFSET
I 2323 623 FILTER 1 MOD 2 SOURCE
I 2326 2048 FILTER 1 MOD 2 DESTINATION
I 2332 2261 FILTER 1 MOD 2 LEVEL
I 2329 2051 FILTER 1 MOD 2 OFFSET
I 2451 623 FILTER 2 MOD 2 SOURCE
I 2454 2048 FILTER 2 MOD 2 DESTINATION
I 2460 2233 FILTER 2 MOD 2 LEVEL
I 2457 2035 FILTER 2 MOD 2 OFFSET
I 2082 623 OSC2 MOD1 SOURCE
I 2086 0 OSC2 MOD1 DESTINATION
I 2094 2145 OSC2 MOD1 LEVEL
I 2090 2048 OSC2 MOD1 OFFSET
)golden" },
    { 1765023333331, 0.0, 1, R"golden(recipe 4 unison 0 distortion OFF effect OFF pre 92.007 post 60.871
note enabled very low ENV2-to-OSC2/FM motion for sync/FM edge
P performance.detune display 0.000000
P performance.unisonx display 0.000000
P performance.monovox display 1.000000
P performance.transpose display 0.000000
P performance.lowerportamento.time display 0.000000
P performance.lowerportamento.offset display 0.000000
P osc1.semitone display 0.000000
P osc1.cents display 0.000000
P osc1.fine display 0.000000
P osc1.saw raw 1.000000
P osc1.square raw 1.000000
P osc1.triangle raw 0.000000
P osc1.sine raw 0.000000
P osc1.pwm display 47.047213
P osc1.env1pitch.amount display 0.000000
P osc1.env1pitch.enable raw 0.000000
P osc1.env1pitch.offset display 0.000000
P osc2.semitone display 0.000000
P osc2.cents display -7.000000
P osc2.fine display 4.000000
P osc2.saw raw 1.000000
P osc2.square raw 1.000000
P osc2.triangle raw 0.000000
P osc2.sine raw 1.000000
P osc2.pwm display 52.718660
P osc2.env1pitch.amount display 0.000000
P osc2.env1pitch.enable raw 0.000000
P osc2.env1pitch.offset display 0.000000
P prefilter.osc1 display 41.718514
P prefilter.subosc1 display 12.453836
P prefilter.osc2 display 37.834519
P prefilter.subosc2 display 0.000000
P prefilter.ringmod display 0.000000
P prefilter.noiseext display 0.000000
P postfilter.osc1 display 0.000000
P postfilter.subosc1 display 60.871387
P postfilter.osc2 display 0.000000
P postfilter.subosc2 display 0.000000
P postfilter.ringmod display 0.000000
P postfilter.noiseext raw 0.000000
P filter1.frequency display 0.643382
P filter1.resonance display 22.532993
P filter1.keytrack display 0.000000
P filter1.env2amount display 35.930158
P filter2.frequency display 1.126678
P filter2.resonance display 1.832069
P filter2.keytrack display 0.000000
P filter2.env2amount display 0.000000
P lfo1.enable raw 0.000000
P lfo2.enable raw 0.000000
P lfo3.enable raw 0.000000
P sh.enable raw 0.000000
P env1.triggerenable raw 0.000000
P env1.triggermode raw 0.000000
P env1.triggersource raw 0.000000
P env1.triggerlevel display 0.000000
P env1.triggerpolarity raw 0.000000
P env1.trigselect raw 0.000000
P env1.retriggerstage raw 0.000000
P env1.loopstart display 0.000000
P env1.loopend display 0.000000
P env1.loopcount display 0.000000
P env1.looptype raw 0.000000
P env1.sustainpedal raw 0.000000
P env1.keytrack display 0.000000
P env1.keybase display 60.000000
P env1.leveltrack display 0.000000
P env1.velocitymod display 0.000000
P env1.releasemod display 0.000000
P env1.reset raw 0.000000
P env2.triggerenable raw 0.000000
P env2.triggermode raw 0.000000
P env2.triggersource raw 0.000000
P env2.triggerlevel display 0.000000
P env2.triggerpolarity raw 0.000000
P env2.trigselect raw 0.000000
P env2.retriggerstage raw 0.000000
P env2.loopstart display 0.000000
P env2.loopend display 0.000000
P env2.loopcount display 0.000000
P env2.looptype raw 0.000000
P env2.sustainpedal raw 0.000000
P env2.keytrack display 0.000000
P env2.keybase display 60.000000
P env2.leveltrack display 0.000000
P env2.velocitymod display 0.000000
P env2.releasemod display 0.000000
P env2.reset raw 0.000000
P env3.triggerenable raw 0.000000
P env3.triggermode raw 0.000000
P env3.triggersource raw 0.000000
P env3.triggerlevel display 0.000000
P env3.triggerpolarity raw 0.000000
P env3.trigselect raw 0.000000
P env3.retriggerstage raw 0.000000
P env3.loopstart display 0.000000
P env3.loopend display 0.000000
P env3.loopcount display 0.000000
P env3.looptype raw 0.000000
P env3.sustainpedal raw 0.000000
P env3.keytrack display 0.000000
P env3.keybase display 60.000000
P env3.leveltrack display 0.000000
P env3.velocitymod display 0.000000
P env3.releasemod display 0.000000
P env3.reset raw 0.000000
P env1.delaytime display 0.000000
P env1.attacktime display 1.000000
P env1.decay1time display 50.000000
P env1.decay2time display 50.000000
P env1.release1time display 1.000000
P env1.release2time display 1.000000
P env1.sustainlevel display 0.000000
P env1.offsetlevel display 0.000000
P env1.attacklevel display 100.000000
P env1.polarity raw 4095.000000
P env2.delaytime display 0.000000
P env2.attacktime display 1.000000
P env2.decay1time display 1484.019365
P env2.decay2time display 0.000000
P env2.release1time display 0.000000
P env2.release2time display 526.199447
P env2.decay2level display 44.832175
P env2.sustainlevel display 12.902824
P env2.release2level display 0.000000
P env2.offsetlevel display 0.000000
P env2.attacklevel display 100.000000
P env2.smoothtime display 0.000000
P env2.polarity raw 4095.000000
P env3.delaytime display 0.000000
P env3.attacktime display 1.000000
P env3.decay1time display 484.461176
P env3.decay2time display 0.000000
P env3.release1time display 0.000000
P env3.release2time display 190.041658
P env3.decay2level display 92.662848
P env3.sustainlevel display 82.308298
P env3.release2level display 0.000000
P env3.offsetlevel display 0.000000
P env3.attacklevel display 100.000000
P env3.smoothtime display 36.000000
P env3.polarity raw 4095.000000
I 3716 4095 KEYBOARD POLYPHONY MONO
I 3718 0 KEYBOARD ASSIGN LOWEST
I 3976 0 PORTAMENTO ENABLE OFF
I 3978 0 PORTAMENTO OSC ENABLE NONE
I 3979 0 PORTAMENTO FILTER ENABLE NONE
I 3980 0 PORTAMENTO MODE NORMAL
I 3981 0 PORTAMENTO SPEED OCTAVE
I 3983 0 PORTAMENTO KEYBOARD LASTKEY
I 2182 0 NOISE/EXT SOURCE OFF
I 2228 0 FILTER FEEDBACK OFF
I 2337 0 FILTER BYPASS OFF
I 2465 2051 FILTER 2 INPUT NOTCH
I 2609 0 BP INVERT OFF
I 3072 3440 VOICE MIX LEVEL
I 3073 2048 VOICE MIX PAN
I 3077 1 VOICE MIX VOICE OUTPUT ON
I 3078 1365 VOICE MIX OUTPUT MAIN
I 3331 0 ANALOG DISTORTION SEND OFF
I 3332 0 ANALOG DISTORTION OUTPUT OFF
I 3333 1011 ANALOG DISTORTION TYPE OFF
I 3336 0 ANALOG DISTORTION MAIN OUTPUT OFF
I 3334 0 ANALOG DISTORTION DFX1 OUTPUT OFF
I 3335 0 ANALOG DISTORTION DFX2 OUTPUT OFF
I 3603 1695 DIGITAL EFFECTS SELECTION MONO DELAY
I 3604 0 DIGITAL EFFECTS SEND OFF
I 3605 2048 DIGITAL EFFECTS PAN CENTER
I 3606 0 DIGITAL EFFECTS MIX/BLEND OFF
I 3607 0 DIGITAL EFFECTS OUTPUT 1 OFF
I 3608 0 DIGITAL EFFECTS OUTPUT 2 OFF
I 3609 0 DIGITAL EFFECTS OUTPUT 3 OFF
I 3610 0 DIGITAL EFFECTS PARAMETER OFF
I 3611 0 DIGITAL EFFECTS PARAMETER OFF
I 3612 0 DIGITAL EFFECTS PARAMETER OFF
I 3613 0 DIGITAL EFFECTS PARAMETER OFF
I 3614 0 DIGITAL EFFECTS PARAMETER OFF
I 3615 0 DIGITAL EFFECTS PARAMETER OFF
I 3616 0 DIGITAL EFFECTS PARAMETER OFF
I 3617 0 DIGITAL EFFECTS PARAMETER OFF
I 3618 0 DIGITAL EFFECTS PARAMETER OFF
I 3619 0 DIGITAL EFFECTS PARAMETER OFF
I 3620 0 DIGITAL EFFECTS PARAMETER OFF
I 3621 0 DIGITAL EFFECTS PARAMETER OFF
I 3622 0 DIGITAL EFFECTS PARAMETER OFF
I 3623 0 DIGITAL EFFECTS PARAMETER OFF
I 3624 0 DIGITAL EFFECTS PARAMETER OFF
I 3625 0 DIGITAL EFFECTS PARAMETER OFF
I 3626 0 DIGITAL EFFECTS PARAMETER OFF
I 3627 0 DIGITAL EFFECTS PARAMETER OFF
I 3628 0 DIGITAL EFFECTS PARAMETER OFF
I 3629 0 DIGITAL EFFECTS PARAMETER OFF
I 3630 0 DIGITAL EFFECTS PARAMETER OFF
I 3631 0 DIGITAL EFFECTS PARAMETER OFF
I 3632 0 DIGITAL EFFECTS PARAMETER OFF
I 3633 0 DIGITAL EFFECTS PARAMETER OFF
I 3634 0 DIGITAL EFFECTS PARAMETER OFF
I 3635 0 DIGITAL EFFECTS PARAMETER OFF
I 3636 0 DIGITAL EFFECTS PARAMETER OFF
I 3637 0 DIGITAL EFFECTS PARAMETER OFF
I 3638 0 DIGITAL EFFECTS PARAMETER OFF
I 648 0 CLOCK MOD ENABLE OFF
I 3977 0 PORTAMENTO MOD ENABLE OFF
I 824 0 SEQUENCER MOD ENABLE OFF
I 917 0 ARP MOD ENABLE OFF
I 1956 1 OSC1 OSC2FM ENABLE ON
I 1957 0 OSC1 PWM ENABLE OFF
I 1958 0 OSC1 MOD1 ENABLE OFF
I 1959 0 OSC1 MOD2 ENABLE OFF
I 1960 0 OSC1 MOD3 ENABLE OFF
I 2073 0 OSC2 PWM ENABLE OFF
I 2074 0 OSC2 MOD1 ENABLE OFF
I 2075 0 OSC2 MOD2 ENABLE OFF
I 2076 0 OSC2 MOD3 ENABLE OFF
I 2197 0 OSC 1 LEVEL MOD ENABLE OFF
I 2198 0 OSC 2 LEVEL MOD ENABLE OFF
I 2199 0 SUB OSC 1 LEVEL MOD ENABLE OFF
I 2200 0 SUB OSC 2 LEVEL MOD ENABLE OFF
I 2201 0 RING MOD LEVEL MOD ENABLE OFF
I 2202 0 NOISE/EXTERNAL LEVEL MOD ENABLE OFF
I 2319 0 FILTER 1 MOD 1 ENABLE OFF
I 2318 0 FILTER 1 MOD 2 ENABLE OFF
I 2317 0 FILTER 1 MOD 3 ENABLE OFF
I 2447 0 FILTER 2 MOD 1 ENABLE OFF
I 2446 0 FILTER 2 MOD 2 ENABLE OFF
I 2445 0 FILTER 2 MOD 3 ENABLE OFF
I 2579 0 FILTER 1 LOW PASS MOD ENABLE OFF
I 2580 0 FILTER 1 HIGH PASS MOD ENABLE OFF
I 2581 0 FILTER 1 BAND PASS MOD ENABLE OFF
I 2584 0 FILTER 1 MIX LEVEL MOD ENABLE OFF
I 2583 0 FILTER 2 LOW PASS MOD ENABLE OFF
I 2582 0 PRE FILTER MOD ENABLE OFF
I 2707 0 ENV 1 MOD 1 ENABLE OFF
I 2708 0 ENV 1 MOD 2 ENABLE OFF
I 2709 0 ENV 1 MOD 3 ENABLE OFF
I 2835 0 ENV 2 MOD 1 ENABLE OFF
I 2836 0 ENV 2 MOD 2 ENABLE OFF
I 2837 0 ENV 2 MOD 3 ENABLE OFF
I 2963 0 ENV 3 MOD 1 ENABLE OFF
I 2964 0 ENV 3 MOD 2 ENABLE OFF
I 2965 0 ENV 3 MOD 3 ENABLE OFF
I 3076 0 VOICE MIX MOD ENABLE OFF
I 3330 0 ANALOG DISTORTION MOD ENABLE OFF
I 3585 0 DIGITAL EFFECTS MOD ENABLE OFF
I 1033 0 LFO 1 MOD ENABLE OFF
I 1161 0 LFO 2 MOD ENABLE OFF
I 1289 0 LFO 3 MOD ENABLE OFF
I 1421 0 S&H MOD ENABLE OFF
I 1966 830 OSC1 OSC2FM SOURCE
I 1971 0 OSC1 OSC2FM DESTINATION
I 1981 2190 OSC1 OSC2FM LEVEL
I 1976 2048 OSC1 OSC2FM OFFSET
)golden" },
    { 1765023333331, 1.0, 1, R"golden(recipe 4 unison 0 distortion OFF effect Ping Pong Delay pre 140.557 post 129.675
note enabled very low ENV2-to-OSC2/FM motion for sync/FM edge
note safe-to-experimental slider enabled LFO2 cross-motion
note safe-to-experimental slider routed filter, PWM, FM, optional LFO2, and effects modulation
note Filter 2 output kept secondary until postfilter SUBOSC2 verification is complete
P lfo1.enable raw 4095.000000
P lfo1.rate display 2.650106
P lfo1.level display 52.972917
P lfo1.wavewidth display 57.294148
P lfo2.enable raw 4095.000000
P lfo2.rate display 2.663779
P lfo2.level display 40.966122
P lfo2.offset display -1.434054
P lfo2.wavewidth display 47.962347
P performance.detune display 0.000000
P performance.unisonx display 0.000000
P performance.monovox display 1.000000
P performance.transpose display 0.000000
P performance.lowerportamento.time display 0.000000
P performance.lowerportamento.offset display 0.000000
P osc1.semitone display 0.000000
P osc1.cents display 0.000000
P osc1.fine display 0.000000
P osc1.saw raw 1.000000
P osc1.square raw 1.000000
P osc1.triangle raw 0.000000
P osc1.sine raw 0.000000
P osc1.pwm display 20.399354
P osc1.env1pitch.amount display 0.000000
P osc1.env1pitch.enable raw 0.000000
P osc1.env1pitch.offset display 0.000000
P osc2.semitone display 0.000000
P osc2.cents display -18.000000
P osc2.fine display 7.000000
P osc2.saw raw 1.000000
P osc2.square raw 1.000000
P osc2.triangle raw 0.000000
P osc2.sine raw 1.000000
P osc2.pwm display 37.928277
P osc2.env1pitch.amount display 0.000000
P osc2.env1pitch.enable raw 0.000000
P osc2.env1pitch.offset display 0.000000
P prefilter.osc1 display 41.718514
P prefilter.subosc1 display 12.453836
P prefilter.osc2 display 37.834519
P prefilter.subosc2 display 16.742158
P prefilter.ringmod display 23.795459
P prefilter.noiseext display 8.012079
P postfilter.osc1 display 0.000000
P postfilter.subosc1 display 60.871387
P postfilter.osc2 display 0.000000
P postfilter.subosc2 display 43.001023
P postfilter.ringmod display 25.802609
P postfilter.noiseext raw 0.000000
P filter1.frequency display 1.029481
P filter1.resonance display 51.484705
P filter1.keytrack display 0.000000
P filter1.env2amount display 56.690021
P filter2.frequency display 3.613222
P filter2.resonance display 18.838116
P filter2.keytrack display 39.718937
P filter2.env2amount display 38.544170
P lfo3.enable raw 0.000000
P sh.enable raw 0.000000
P env1.triggerenable raw 0.000000
P env1.triggermode raw 0.000000
P env1.triggersource raw 0.000000
P env1.triggerlevel display 0.000000
P env1.triggerpolarity raw 0.000000
P env1.trigselect raw 0.000000
P env1.retriggerstage raw 0.000000
P env1.loopstart display 0.000000
P env1.loopend display 0.000000
P env1.loopcount display 0.000000
P env1.looptype raw 0.000000
P env1.sustainpedal raw 0.000000
P env1.keytrack display 0.000000
P env1.keybase display 60.000000
P env1.leveltrack display 0.000000
P env1.velocitymod display 0.000000
P env1.releasemod display 0.000000
P env1.reset raw 0.000000
P env2.triggerenable raw 0.000000
P env2.triggermode raw 0.000000
P env2.triggersource raw 0.000000
P env2.triggerlevel display 0.000000
P env2.triggerpolarity raw 0.000000
P env2.trigselect raw 0.000000
P env2.retriggerstage raw 0.000000
P env2.loopstart display 0.000000
P env2.loopend display 0.000000
P env2.loopcount display 0.000000
P env2.looptype raw 0.000000
P env2.sustainpedal raw 0.000000
P env2.keytrack display 0.000000
P env2.keybase display 60.000000
P env2.leveltrack display 0.000000
P env2.velocitymod display 0.000000
P env2.releasemod display 0.000000
P env2.reset raw 0.000000
P env3.triggerenable raw 0.000000
P env3.triggermode raw 0.000000
P env3.triggersource raw 0.000000
P env3.triggerlevel display 0.000000
P env3.triggerpolarity raw 0.000000
P env3.trigselect raw 0.000000
P env3.retriggerstage raw 0.000000
P env3.loopstart display 0.000000
P env3.loopend display 0.000000
P env3.loopcount display 0.000000
P env3.looptype raw 0.000000
P env3.sustainpedal raw 0.000000
P env3.keytrack display 0.000000
P env3.keybase display 60.000000
P env3.leveltrack display 0.000000
P env3.velocitymod display 0.000000
P env3.releasemod display 0.000000
P env3.reset raw 0.000000
P env1.delaytime display 0.000000
P env1.attacktime display 1.000000
P env1.decay1time display 50.000000
P env1.decay2time display 50.000000
P env1.release1time display 1.000000
P env1.release2time display 1.000000
P env1.sustainlevel display 0.000000
P env1.offsetlevel display 0.000000
P env1.attacklevel display 100.000000
P env1.polarity raw 4095.000000
P env2.delaytime display 0.000000
P env2.attacktime display 1.000000
P env2.decay1time display 126.247896
P env2.decay2time display 499.118087
P env2.release1time display 0.000000
P env2.release2time display 666.479951
P env2.decay2level display 35.433588
P env2.sustainlevel display -20.509503
P env2.release2level display 0.000000
P env2.offsetlevel display 0.000000
P env2.attacklevel display 100.000000
P env2.smoothtime display 0.000000
P env2.polarity raw 4095.000000
P env3.delaytime display 0.000000
P env3.attacktime display 1.000000
P env3.decay1time display 116.954272
P env3.decay2time display 0.000000
P env3.release1time display 0.000000
P env3.release2time display 683.556730
P env3.decay2level display 68.886237
P env3.sustainlevel display 33.880794
P env3.release2level display 0.000000
P env3.offsetlevel display 0.000000
P env3.attacklevel display 100.000000
P env3.smoothtime display 36.000000
P env3.polarity raw 4095.000000
I 3716 4095 KEYBOARD POLYPHONY MONO
I 3718 0 KEYBOARD ASSIGN LOWEST
I 3976 0 PORTAMENTO ENABLE OFF
I 3978 0 PORTAMENTO OSC ENABLE NONE
I 3979 0 PORTAMENTO FILTER ENABLE NONE
I 3980 0 PORTAMENTO MODE NORMAL
I 3981 0 PORTAMENTO SPEED OCTAVE
I 3983 0 PORTAMENTO KEYBOARD LASTKEY
I 2182 820 NOISE/EXT SOURCE WHITE
I 2228 0 FILTER FEEDBACK OFF
I 2337 0 FILTER BYPASS OFF
I 2465 1025 FILTER 2 INPUT MIX
I 2609 0 BP INVERT OFF
I 3072 3440 VOICE MIX LEVEL
I 3073 2048 VOICE MIX PAN
I 3077 1 VOICE MIX VOICE OUTPUT ON
I 3078 1365 VOICE MIX OUTPUT MAIN
I 3331 0 ANALOG DISTORTION SEND OFF
I 3332 0 ANALOG DISTORTION OUTPUT OFF
I 3333 1011 ANALOG DISTORTION TYPE OFF
I 3336 0 ANALOG DISTORTION MAIN OUTPUT OFF
I 3334 0 ANALOG DISTORTION DFX1 OUTPUT OFF
I 3335 0 ANALOG DISTORTION DFX2 OUTPUT OFF
I 3603 1836 DIGITAL EFFECTS SELECTION PING PONG DELAY
I 3604 1018 DIGITAL EFFECTS SEND
I 3605 2048 DIGITAL EFFECTS PAN CENTER
I 3606 0 DIGITAL EFFECTS MIX/BLEND OFF
I 3607 2442 DIGITAL EFFECTS OUTPUT
I 3608 0 DIGITAL EFFECTS OUTPUT 2 OFF
I 3609 189 DIGITAL EFFECTS DELAY 100MS
I 3610 3363 DIGITAL EFFECTS DELAY 10MS
I 3611 0 DIGITAL EFFECTS PARAMETER OFF
I 3612 1603 DIGITAL EFFECTS DELAY FEEDBACK
I 3613 825 DIGITAL EFFECTS DELAY LOW CUT
I 3614 1173 DIGITAL EFFECTS DELAY HIGH CUT
I 3615 0 DIGITAL EFFECTS PARAMETER OFF
I 3616 0 DIGITAL EFFECTS PARAMETER OFF
I 3617 0 DIGITAL EFFECTS PARAMETER OFF
I 3618 0 DIGITAL EFFECTS PARAMETER OFF
I 3619 0 DIGITAL EFFECTS PARAMETER OFF
I 3620 0 DIGITAL EFFECTS PARAMETER OFF
I 3621 0 DIGITAL EFFECTS PARAMETER OFF
I 3622 0 DIGITAL EFFECTS PARAMETER OFF
I 3623 0 DIGITAL EFFECTS PARAMETER OFF
I 3624 0 DIGITAL EFFECTS PARAMETER OFF
I 3625 0 DIGITAL EFFECTS PARAMETER OFF
I 3626 0 DIGITAL EFFECTS PARAMETER OFF
I 3627 0 DIGITAL EFFECTS PARAMETER OFF
I 3628 0 DIGITAL EFFECTS PARAMETER OFF
I 3629 0 DIGITAL EFFECTS PARAMETER OFF
I 3630 0 DIGITAL EFFECTS PARAMETER OFF
I 3631 0 DIGITAL EFFECTS PARAMETER OFF
I 3632 0 DIGITAL EFFECTS PARAMETER OFF
I 3633 0 DIGITAL EFFECTS PARAMETER OFF
I 3634 0 DIGITAL EFFECTS PARAMETER OFF
I 3635 0 DIGITAL EFFECTS PARAMETER OFF
I 3636 0 DIGITAL EFFECTS PARAMETER OFF
I 3637 0 DIGITAL EFFECTS PARAMETER OFF
I 3638 0 DIGITAL EFFECTS PARAMETER OFF
I 648 0 CLOCK MOD ENABLE OFF
I 3977 0 PORTAMENTO MOD ENABLE OFF
I 824 0 SEQUENCER MOD ENABLE OFF
I 917 0 ARP MOD ENABLE OFF
I 1956 1 OSC1 OSC2FM ENABLE ON
I 1957 1 OSC1 PWM ENABLE ON
I 1958 0 OSC1 MOD1 ENABLE OFF
I 1959 0 OSC1 MOD2 ENABLE OFF
I 1960 0 OSC1 MOD3 ENABLE OFF
I 2073 0 OSC2 PWM ENABLE OFF
I 2074 0 OSC2 MOD1 ENABLE OFF
I 2075 0 OSC2 MOD2 ENABLE OFF
I 2076 0 OSC2 MOD3 ENABLE OFF
I 2197 0 OSC 1 LEVEL MOD ENABLE OFF
I 2198 0 OSC 2 LEVEL MOD ENABLE OFF
I 2199 0 SUB OSC 1 LEVEL MOD ENABLE OFF
I 2200 0 SUB OSC 2 LEVEL MOD ENABLE OFF
I 2201 0 RING MOD LEVEL MOD ENABLE OFF
I 2202 0 NOISE/EXTERNAL LEVEL MOD ENABLE OFF
I 2319 1 FILTER 1 MOD 1 ENABLE ON
I 2318 1 FILTER 1 MOD 2 ENABLE ON
I 2317 0 FILTER 1 MOD 3 ENABLE OFF
I 2447 1 FILTER 2 MOD 1 ENABLE ON
I 2446 1 FILTER 2 MOD 2 ENABLE ON
I 2445 0 FILTER 2 MOD 3 ENABLE OFF
I 2579 0 FILTER 1 LOW PASS MOD ENABLE OFF
I 2580 0 FILTER 1 HIGH PASS MOD ENABLE OFF
I 2581 0 FILTER 1 BAND PASS MOD ENABLE OFF
I 2584 0 FILTER 1 MIX LEVEL MOD ENABLE OFF
I 2583 0 FILTER 2 LOW PASS MOD ENABLE OFF
I 2582 0 PRE FILTER MOD ENABLE OFF
I 2707 0 ENV 1 MOD 1 ENABLE OFF
I 2708 0 ENV 1 MOD 2 ENABLE OFF
I 2709 0 ENV 1 MOD 3 ENABLE OFF
I 2835 0 ENV 2 MOD 1 ENABLE OFF
I 2836 0 ENV 2 MOD 2 ENABLE OFF
I 2837 0 ENV 2 MOD 3 ENABLE OFF
I 2963 0 ENV 3 MOD 1 ENABLE OFF
I 2964 0 ENV 3 MOD 2 ENABLE OFF
I 2965 0 ENV 3 MOD 3 ENABLE OFF
I 3076 0 VOICE MIX MOD ENABLE OFF
I 3330 0 ANALOG DISTORTION MOD ENABLE OFF
I 3585 0 DIGITAL EFFECTS MOD ENABLE OFF
I 1033 0 LFO 1 MOD ENABLE OFF
I 1161 0 LFO 2 MOD ENABLE OFF
I 1289 0 LFO 3 MOD ENABLE OFF
I 1421 0 S&H MOD ENABLE OFF
I 2322 571 FILTER 1 MOD 1 SOURCE
I 2325 0 FILTER 1 MOD 1 DESTINATION
I 2331 2466 FILTER 1 MOD 1 LEVEL
I 2328 2034 FILTER 1 MOD 1 OFFSET
I 2450 571 FILTER 2 MOD 1 SOURCE
I 2453 0 FILTER 2 MOD 1 DESTINATION
I 2459 2398 FILTER 2 MOD 1 LEVEL
I 2456 2081 FILTER 2 MOD 1 OFFSET
I 1967 571 OSC1 PWM SOURCE
I 1972 0 OSC1 PWM DESTINATION
I 1982 2238 OSC1 PWM LEVEL
I 1977 2048 OSC1 PWM OFFSET
I 1966 830 OSC1 OSC2FM SOURCE
I 1971 0 OSC1 OSC2FM DESTINATION
I 1981 2401 OSC1 OSC2FM LEVEL
I 1976 2048 OSC1 OSC2FM OFFSET
I 2323 623 FILTER 1 MOD 2 SOURCE
I 2326 2048 FILTER 1 MOD 2 DESTINATION
I 2332 2217 FILTER 1 MOD 2 LEVEL
I 2329 2065 FILTER 1 MOD 2 OFFSET
I 2451 623 FILTER 2 MOD 2 SOURCE
I 2454 2048 FILTER 2 MOD 2 DESTINATION
I 2460 2226 FILTER 2 MOD 2 LEVEL
I 2457 2031 FILTER 2 MOD 2 OFFSET
)golden" },
    { 1765116666655, 0.0, 1, R"golden(recipe 3 unison 0 distortion KILLER effect Quad Chorus pre 115.173 post 76.587
P performance.detune display 0.000000
P performance.unisonx display 0.000000
P performance.monovox display 1.000000
P performance.transpose display 0.000000
P performance.lowerportamento.time display 0.000000
P performance.lowerportamento.offset display 0.000000
P osc1.semitone display -12.000000
P osc1.cents display 0.000000
P osc1.fine display 0.000000
P osc1.saw raw 2.000000
P osc1.square raw 1.000000
P osc1.triangle raw 0.000000
P osc1.sine raw 0.000000
P osc1.pwm display 47.434357
P osc1.env1pitch.amount display 0.000000
P osc1.env1pitch.enable raw 0.000000
P osc1.env1pitch.offset display 0.000000
P osc2.semitone display 7.000000
P osc2.cents display 3.000000
P osc2.fine display 1.000000
P osc2.saw raw 1.000000
P osc2.square raw 1.000000
P osc2.triangle raw 0.000000
P osc2.sine raw 0.000000
P osc2.pwm display 50.758977
P osc2.env1pitch.amount display 0.000000
P osc2.env1pitch.enable raw 0.000000
P osc2.env1pitch.offset display 0.000000
P prefilter.osc1 display 41.530553
P prefilter.subosc1 display 10.284056
P prefilter.osc2 display 42.010258
P prefilter.subosc2 display 4.188138
P prefilter.ringmod display 12.227086
P prefilter.noiseext display 4.932845
P postfilter.osc1 display 0.000000
P postfilter.subosc1 display 76.587253
P postfilter.osc2 display 0.000000
P postfilter.subosc2 display 0.000000
P postfilter.ringmod display 0.000000
P postfilter.noiseext raw 0.000000
P filter1.frequency display 0.565988
P filter1.resonance display 21.976100
P filter1.keytrack display 0.000000
P filter1.env2amount display 55.468152
P filter2.frequency display 1.033213
P filter2.resonance display 13.333125
P filter2.keytrack display 0.000000
P filter2.env2amount display 21.077939
P lfo1.enable raw 0.000000
P lfo2.enable raw 0.000000
P lfo3.enable raw 0.000000
P sh.enable raw 0.000000
P env1.triggerenable raw 0.000000
P env1.triggermode raw 0.000000
P env1.triggersource raw 0.000000
P env1.triggerlevel display 0.000000
P env1.triggerpolarity raw 0.000000
P env1.trigselect raw 0.000000
P env1.retriggerstage raw 0.000000
P env1.loopstart display 0.000000
P env1.loopend display 0.000000
P env1.loopcount display 0.000000
P env1.looptype raw 0.000000
P env1.sustainpedal raw 0.000000
P env1.keytrack display 0.000000
P env1.keybase display 60.000000
P env1.leveltrack display 0.000000
P env1.velocitymod display 0.000000
P env1.releasemod display 0.000000
P env1.reset raw 0.000000
P env2.triggerenable raw 0.000000
P env2.triggermode raw 0.000000
P env2.triggersource raw 0.000000
P env2.triggerlevel display 0.000000
P env2.triggerpolarity raw 0.000000
P env2.trigselect raw 0.000000
P env2.retriggerstage raw 0.000000
P env2.loopstart display 0.000000
P env2.loopend display 0.000000
P env2.loopcount display 0.000000
P env2.looptype raw 0.000000
P env2.sustainpedal raw 0.000000
P env2.keytrack display 0.000000
P env2.keybase display 60.000000
P env2.leveltrack display 0.000000
P env2.velocitymod display 0.000000
P env2.releasemod display 0.000000
P env2.reset raw 0.000000
P env3.triggerenable raw 0.000000
P env3.triggermode raw 0.000000
P env3.triggersource raw 0.000000
P env3.triggerlevel display 0.000000
P env3.triggerpolarity raw 0.000000
P env3.trigselect raw 0.000000
P env3.retriggerstage raw 0.000000
P env3.loopstart display 0.000000
P env3.loopend display 0.000000
P env3.loopcount display 0.000000
P env3.looptype raw 0.000000
P env3.sustainpedal raw 0.000000
P env3.keytrack display 0.000000
P env3.keybase display 60.000000
P env3.leveltrack display 0.000000
P env3.velocitymod display 0.000000
P env3.releasemod display 0.000000
P env3.reset raw 0.000000
P env1.delaytime display 0.000000
P env1.attacktime display 1.000000
P env1.decay1time display 50.000000
P env1.decay2time display 50.000000
P env1.release1time display 1.000000
P env1.release2time display 1.000000
P env1.sustainlevel display 0.000000
P env1.offsetlevel display 0.000000
P env1.attacklevel display 100.000000
P env1.polarity raw 4095.000000
P env2.delaytime display 0.000000
P env2.attacktime display 1.000000
P env2.decay1time display 1255.328272
P env2.decay2time display 0.000000
P env2.release1time display 0.000000
P env2.release2time display 1.000000
P env2.decay2level display 27.340503
P env2.sustainlevel display -7.195474
P env2.release2level display 0.000000
P env2.offsetlevel display 0.000000
P env2.attacklevel display 100.000000
P env2.smoothtime display 0.000000
P env2.polarity raw 4095.000000
P env3.delaytime display 0.000000
P env3.attacktime display 1.000000
P env3.decay1time display 977.292825
P env3.decay2time display 0.000000
P env3.release1time display 0.000000
P env3.release2time display 135.299280
P env3.decay2level display 89.591308
P env3.sustainlevel display 63.443817
P env3.release2level display 0.000000
P env3.offsetlevel display 0.000000
P env3.attacklevel display 100.000000
P env3.smoothtime display 36.000000
P env3.polarity raw 4095.000000
I 3716 4095 KEYBOARD POLYPHONY MONO
I 3718 0 KEYBOARD ASSIGN LOWEST
I 3976 0 PORTAMENTO ENABLE OFF
I 3978 0 PORTAMENTO OSC ENABLE NONE
I 3979 0 PORTAMENTO FILTER ENABLE NONE
I 3980 0 PORTAMENTO MODE NORMAL
I 3981 0 PORTAMENTO SPEED OCTAVE
I 3983 0 PORTAMENTO KEYBOARD LASTKEY
I 2182 820 NOISE/EXT SOURCE WHITE
I 2228 0 FILTER FEEDBACK OFF
I 2337 0 FILTER BYPASS OFF
I 2465 1025 FILTER 2 INPUT MIX
I 2609 0 BP INVERT OFF
I 3072 3194 VOICE MIX LEVEL
I 3073 2048 VOICE MIX PAN
I 3077 1 VOICE MIX VOICE OUTPUT ON
I 3078 1365 VOICE MIX OUTPUT MAIN
I 3331 856 ANALOG DISTORTION SEND
I 3332 2846 ANALOG DISTORTION OUTPUT
I 3333 4095 ANALOG DISTORTION TYPE KILLER
I 3336 4095 ANALOG DISTORTION MAIN OUTPUT ON
I 3334 0 ANALOG DISTORTION DFX1 OUTPUT OFF
I 3335 0 ANALOG DISTORTION DFX2 OUTPUT OFF
I 3603 2401 DIGITAL EFFECTS SELECTION QUAD CHORUS
I 3604 567 DIGITAL EFFECTS SEND
I 3605 2048 DIGITAL EFFECTS PAN CENTER
I 3606 0 DIGITAL EFFECTS MIX/BLEND OFF
I 3607 0 DIGITAL EFFECTS OUTPUT 1 OFF
I 3608 2031 DIGITAL EFFECTS OUTPUT
I 3609 673 DIGITAL EFFECTS CHORUS RATE
I 3610 681 DIGITAL EFFECTS CHORUS DEPTH
I 3611 303 DIGITAL EFFECTS CHORUS FEEDBACK
I 3612 0 DIGITAL EFFECTS PARAMETER OFF
I 3613 2362 DIGITAL EFFECTS CHORUS LPF
I 3614 0 DIGITAL EFFECTS PARAMETER OFF
I 3615 0 DIGITAL EFFECTS PARAMETER OFF
I 3616 0 DIGITAL EFFECTS PARAMETER OFF
I 3617 0 DIGITAL EFFECTS PARAMETER OFF
I 3618 0 DIGITAL EFFECTS PARAMETER OFF
I 3619 0 DIGITAL EFFECTS PARAMETER OFF
I 3620 0 DIGITAL EFFECTS PARAMETER OFF
I 3621 0 DIGITAL EFFECTS PARAMETER OFF
I 3622 0 DIGITAL EFFECTS PARAMETER OFF
I 3623 0 DIGITAL EFFECTS PARAMETER OFF
I 3624 0 DIGITAL EFFECTS PARAMETER OFF
I 3625 0 DIGITAL EFFECTS PARAMETER OFF
I 3626 0 DIGITAL EFFECTS PARAMETER OFF
I 3627 0 DIGITAL EFFECTS PARAMETER OFF
I 3628 0 DIGITAL EFFECTS PARAMETER OFF
I 3629 0 DIGITAL EFFECTS PARAMETER OFF
I 3630 0 DIGITAL EFFECTS PARAMETER OFF
I 3631 0 DIGITAL EFFECTS PARAMETER OFF
I 3632 0 DIGITAL EFFECTS PARAMETER OFF
I 3633 0 DIGITAL EFFECTS PARAMETER OFF
I 3634 0 DIGITAL EFFECTS PARAMETER OFF
I 3635 0 DIGITAL EFFECTS PARAMETER OFF
I 3636 0 DIGITAL EFFECTS PARAMETER OFF
I 3637 0 DIGITAL EFFECTS PARAMETER OFF
I 3638 0 DIGITAL EFFECTS PARAMETER OFF
I 648 0 CLOCK MOD ENABLE OFF
I 3977 0 PORTAMENTO MOD ENABLE OFF
I 824 0 SEQUENCER MOD ENABLE OFF
I 917 0 ARP MOD ENABLE OFF
I 1956 0 OSC1 OSC2FM ENABLE OFF
I 1957 0 OSC1 PWM ENABLE OFF
I 1958 0 OSC1 MOD1 ENABLE OFF
I 1959 0 OSC1 MOD2 ENABLE OFF
I 1960 0 OSC1 MOD3 ENABLE OFF
I 2073 0 OSC2 PWM ENABLE OFF
I 2074 0 OSC2 MOD1 ENABLE OFF
I 2075 0 OSC2 MOD2 ENABLE OFF
I 2076 0 OSC2 MOD3 ENABLE OFF
I 2197 0 OSC 1 LEVEL MOD ENABLE OFF
I 2198 0 OSC 2 LEVEL MOD ENABLE OFF
I 2199 0 SUB OSC 1 LEVEL MOD ENABLE OFF
I 2200 0 SUB OSC 2 LEVEL MOD ENABLE OFF
I 2201 0 RING MOD LEVEL MOD ENABLE OFF
I 2202 0 NOISE/EXTERNAL LEVEL MOD ENABLE OFF
I 2319 0 FILTER 1 MOD 1 ENABLE OFF
I 2318 0 FILTER 1 MOD 2 ENABLE OFF
I 2317 0 FILTER 1 MOD 3 ENABLE OFF
I 2447 0 FILTER 2 MOD 1 ENABLE OFF
I 2446 0 FILTER 2 MOD 2 ENABLE OFF
I 2445 0 FILTER 2 MOD 3 ENABLE OFF
I 2579 0 FILTER 1 LOW PASS MOD ENABLE OFF
I 2580 0 FILTER 1 HIGH PASS MOD ENABLE OFF
I 2581 0 FILTER 1 BAND PASS MOD ENABLE OFF
I 2584 0 FILTER 1 MIX LEVEL MOD ENABLE OFF
I 2583 0 FILTER 2 LOW PASS MOD ENABLE OFF
I 2582 0 PRE FILTER MOD ENABLE OFF
I 2707 0 ENV 1 MOD 1 ENABLE OFF
I 2708 0 ENV 1 MOD 2 ENABLE OFF
I 2709 0 ENV 1 MOD 3 ENABLE OFF
I 2835 0 ENV 2 MOD 1 ENABLE OFF
I 2836 0 ENV 2 MOD 2 ENABLE OFF
I 2837 0 ENV 2 MOD 3 ENABLE OFF
I 2963 0 ENV 3 MOD 1 ENABLE OFF
I 2964 0 ENV 3 MOD 2 ENABLE OFF
I 2965 0 ENV 3 MOD 3 ENABLE OFF
I 3076 0 VOICE MIX MOD ENABLE OFF
I 3330 0 ANALOG DISTORTION MOD ENABLE OFF
I 3585 0 DIGITAL EFFECTS MOD ENABLE OFF
I 1033 0 LFO 1 MOD ENABLE OFF
I 1161 0 LFO 2 MOD ENABLE OFF
I 1289 0 LFO 3 MOD ENABLE OFF
I 1421 0 S&H MOD ENABLE OFF
)golden" },
    { 1765116666655, 1.0, 1, R"golden(recipe 3 unison 0 distortion HEAVY effect OFF pre 133.908 post 139.364
note safe-to-experimental slider enabled LFO2 cross-motion
note safe-to-experimental slider routed filter, PWM, FM, optional LFO2, and effects modulation
note Filter 2 output kept secondary until postfilter SUBOSC2 verification is complete
P lfo1.enable raw 4095.000000
P lfo1.rate display 1.690380
P lfo1.level display 54.804486
P lfo1.wavewidth display 12.917205
P lfo2.enable raw 4095.000000
P lfo2.rate display 1.448434
P lfo2.level display 62.956637
P lfo2.offset display 13.435046
P lfo2.wavewidth display 13.347650
P performance.detune display 0.000000
P performance.unisonx display 0.000000
P performance.monovox display 1.000000
P performance.transpose display 0.000000
P performance.lowerportamento.time display 0.000000
P performance.lowerportamento.offset display 0.000000
P osc1.semitone display -12.000000
P osc1.cents display 0.000000
P osc1.fine display 0.000000
P osc1.saw raw 2.000000
P osc1.square raw 1.000000
P osc1.triangle raw 0.000000
P osc1.sine raw 0.000000
P osc1.pwm display 30.269521
P osc1.env1pitch.amount display 0.000000
P osc1.env1pitch.enable raw 0.000000
P osc1.env1pitch.offset display 0.000000
P osc2.semitone display 12.000000
P osc2.cents display -16.000000
P osc2.fine display 6.000000
P osc2.saw raw 1.000000
P osc2.square raw 1.000000
P osc2.triangle raw 0.000000
P osc2.sine raw 0.000000
P osc2.pwm display 77.786815
P osc2.env1pitch.amount display 0.000000
P osc2.env1pitch.enable raw 0.000000
P osc2.env1pitch.offset display 0.000000
P prefilter.osc1 display 41.530553
P prefilter.subosc1 display 10.284056
P prefilter.osc2 display 42.010258
P prefilter.subosc2 display 21.150610
P prefilter.ringmod display 14.000000
P prefilter.noiseext display 4.932845
P postfilter.osc1 display 0.000000
P postfilter.subosc1 display 76.587253
P postfilter.osc2 display 0.000000
P postfilter.subosc2 display 27.258548
P postfilter.ringmod display 35.518365
P postfilter.noiseext raw 0.000000
P filter1.frequency display 2.278166
P filter1.resonance display 30.765658
P filter1.keytrack display 0.000000
P filter1.env2amount display 71.707162
P filter2.frequency display 2.972028
P filter2.resonance display 24.000000
P filter2.keytrack display 0.000000
P filter2.env2amount display 43.603239
P lfo3.enable raw 0.000000
P sh.enable raw 0.000000
P env1.triggerenable raw 0.000000
P env1.triggermode raw 0.000000
P env1.triggersource raw 0.000000
P env1.triggerlevel display 0.000000
P env1.triggerpolarity raw 0.000000
P env1.trigselect raw 0.000000
P env1.retriggerstage raw 0.000000
P env1.loopstart display 0.000000
P env1.loopend display 0.000000
P env1.loopcount display 0.000000
P env1.looptype raw 0.000000
P env1.sustainpedal raw 0.000000
P env1.keytrack display 0.000000
P env1.keybase display 60.000000
P env1.leveltrack display 0.000000
P env1.velocitymod display 0.000000
P env1.releasemod display 0.000000
P env1.reset raw 0.000000
P env2.triggerenable raw 0.000000
P env2.triggermode raw 0.000000
P env2.triggersource raw 0.000000
P env2.triggerlevel display 0.000000
P env2.triggerpolarity raw 0.000000
P env2.trigselect raw 0.000000
P env2.retriggerstage raw 0.000000
P env2.loopstart display 0.000000
P env2.loopend display 0.000000
P env2.loopcount display 0.000000
P env2.looptype raw 0.000000
P env2.sustainpedal raw 0.000000
P env2.keytrack display 0.000000
P env2.keybase display 60.000000
P env2.leveltrack display 0.000000
P env2.velocitymod display 0.000000
P env2.releasemod display 0.000000
P env2.reset raw 0.000000
P env3.triggerenable raw 0.000000
P env3.triggermode raw 0.000000
P env3.triggersource raw 0.000000
P env3.triggerlevel display 0.000000
P env3.triggerpolarity raw 0.000000
P env3.trigselect raw 0.000000
P env3.retriggerstage raw 0.000000
P env3.loopstart display 0.000000
P env3.loopend display 0.000000
P env3.loopcount display 0.000000
P env3.looptype raw 0.000000
P env3.sustainpedal raw 0.000000
P env3.keytrack display 0.000000
P env3.keybase display 60.000000
P env3.leveltrack display 0.000000
P env3.velocitymod display 0.000000
P env3.releasemod display 0.000000
P env3.reset raw 0.000000
P env1.delaytime display 0.000000
P env1.attacktime display 1.000000
P env1.decay1time display 50.000000
P env1.decay2time display 50.000000
P env1.release1time display 1.000000
P env1.release2time display 1.000000
P env1.sustainlevel display 0.000000
P env1.offsetlevel display 0.000000
P env1.attacklevel display 100.000000
P env1.polarity raw 4095.000000
P env2.delaytime display 0.000000
P env2.attacktime display 1.000000
P env2.decay1time display 4530.912571
P env2.decay2time display 621.325019
P env2.release1time display 0.000000
P env2.release2time display 559.894755
P env2.decay2level display 49.741092
P env2.sustainlevel display 2.785675
P env2.release2level display 0.000000
P env2.offsetlevel display 0.000000
P env2.attacklevel display 100.000000
P env2.smoothtime display 0.000000
P env2.polarity raw 4095.000000
P env3.delaytime display 0.000000
P env3.attacktime display 1.000000
P env3.decay1time display 171.423340
P env3.decay2time display 1120.088811
P env3.release1time display 0.000000
P env3.release2time display 203.504816
P env3.decay2level display 51.971950
P env3.sustainlevel display 56.251671
P env3.release2level display 0.000000
P env3.offsetlevel display 0.000000
P env3.attacklevel display 100.000000
P env3.smoothtime display 36.000000
P env3.polarity raw 4095.000000
I 3716 4095 KEYBOARD POLYPHONY MONO
I 3718 0 KEYBOARD ASSIGN LOWEST
I 3976 0 PORTAMENTO ENABLE OFF
I 3978 0 PORTAMENTO OSC ENABLE NONE
I 3979 0 PORTAMENTO FILTER ENABLE NONE
I 3980 0 PORTAMENTO MODE NORMAL
I 3981 0 PORTAMENTO SPEED OCTAVE
I 3983 0 PORTAMENTO KEYBOARD LASTKEY
I 2182 820 NOISE/EXT SOURCE WHITE
I 2228 1 FILTER FEEDBACK ON
I 2337 0 FILTER BYPASS OFF
I 2465 1025 FILTER 2 INPUT MIX
I 2609 0 BP INVERT OFF
I 3072 3194 VOICE MIX LEVEL
I 3073 2048 VOICE MIX PAN
I 3077 1 VOICE MIX VOICE OUTPUT ON
I 3078 1365 VOICE MIX OUTPUT MAIN
I 3331 891 ANALOG DISTORTION SEND
I 3332 3567 ANALOG DISTORTION OUTPUT
I 3333 3067 ANALOG DISTORTION TYPE HEAVY
I 3336 4095 ANALOG DISTORTION MAIN OUTPUT ON
I 3334 0 ANALOG DISTORTION DFX1 OUTPUT OFF
I 3335 0 ANALOG DISTORTION DFX2 OUTPUT OFF
I 3603 1695 DIGITAL EFFECTS SELECTION MONO DELAY
I 3604 0 DIGITAL EFFECTS SEND OFF
I 3605 2048 DIGITAL EFFECTS PAN CENTER
I 3606 0 DIGITAL EFFECTS MIX/BLEND OFF
I 3607 0 DIGITAL EFFECTS OUTPUT 1 OFF
I 3608 0 DIGITAL EFFECTS OUTPUT 2 OFF
I 3609 0 DIGITAL EFFECTS OUTPUT 3 OFF
I 3610 0 DIGITAL EFFECTS PARAMETER OFF
I 3611 0 DIGITAL EFFECTS PARAMETER OFF
I 3612 0 DIGITAL EFFECTS PARAMETER OFF
I 3613 0 DIGITAL EFFECTS PARAMETER OFF
I 3614 0 DIGITAL EFFECTS PARAMETER OFF
I 3615 0 DIGITAL EFFECTS PARAMETER OFF
I 3616 0 DIGITAL EFFECTS PARAMETER OFF
I 3617 0 DIGITAL EFFECTS PARAMETER OFF
I 3618 0 DIGITAL EFFECTS PARAMETER OFF
I 3619 0 DIGITAL EFFECTS PARAMETER OFF
I 3620 0 DIGITAL EFFECTS PARAMETER OFF
I 3621 0 DIGITAL EFFECTS PARAMETER OFF
I 3622 0 DIGITAL EFFECTS PARAMETER OFF
I 3623 0 DIGITAL EFFECTS PARAMETER OFF
I 3624 0 DIGITAL EFFECTS PARAMETER OFF
I 3625 0 DIGITAL EFFECTS PARAMETER OFF
I 3626 0 DIGITAL EFFECTS PARAMETER OFF
I 3627 0 DIGITAL EFFECTS PARAMETER OFF
I 3628 0 DIGITAL EFFECTS PARAMETER OFF
I 3629 0 DIGITAL EFFECTS PARAMETER OFF
I 3630 0 DIGITAL EFFECTS PARAMETER OFF
I 3631 0 DIGITAL EFFECTS PARAMETER OFF
I 3632 0 DIGITAL EFFECTS PARAMETER OFF
I 3633 0 DIGITAL EFFECTS PARAMETER OFF
I 3634 0 DIGITAL EFFECTS PARAMETER OFF
I 3635 0 DIGITAL EFFECTS PARAMETER OFF
I 3636 0 DIGITAL EFFECTS PARAMETER OFF
I 3637 0 DIGITAL EFFECTS PARAMETER OFF
I 3638 0 DIGITAL EFFECTS PARAMETER OFF
I 648 0 CLOCK MOD ENABLE OFF
I 3977 0 PORTAMENTO MOD ENABLE OFF
I 824 0 SEQUENCER MOD ENABLE OFF
I 917 0 ARP MOD ENABLE OFF
I 1956 1 OSC1 OSC2FM ENABLE ON
I 1957 1 OSC1 PWM ENABLE ON
I 1958 0 OSC1 MOD1 ENABLE OFF
I 1959 0 OSC1 MOD2 ENABLE OFF
I 1960 0 OSC1 MOD3 ENABLE OFF
I 2073 1 OSC2 PWM ENABLE ON
I 2074 1 OSC2 MOD1 ENABLE ON
I 2075 0 OSC2 MOD2 ENABLE OFF
I 2076 0 OSC2 MOD3 ENABLE OFF
I 2197 0 OSC 1 LEVEL MOD ENABLE OFF
I 2198 0 OSC 2 LEVEL MOD ENABLE OFF
I 2199 0 SUB OSC 1 LEVEL MOD ENABLE OFF
I 2200 0 SUB OSC 2 LEVEL MOD ENABLE OFF
I 2201 1 RING MOD LEVEL MOD ENABLE ON
I 2202 0 NOISE/EXTERNAL LEVEL MOD ENABLE OFF
I 2319 1 FILTER 1 MOD 1 ENABLE ON
I 2318 1 FILTER 1 MOD 2 ENABLE ON
I 2317 0 FILTER 1 MOD 3 ENABLE OFF
I 2447 1 FILTER 2 MOD 1 ENABLE ON
I 2446 1 FILTER 2 MOD 2 ENABLE ON
I 2445 0 FILTER 2 MOD 3 ENABLE OFF
I 2579 0 FILTER 1 LOW PASS MOD ENABLE OFF
I 2580 0 FILTER 1 HIGH PASS MOD ENABLE OFF
I 2581 0 FILTER 1 BAND PASS MOD ENABLE OFF
I 2584 0 FILTER 1 MIX LEVEL MOD ENABLE OFF
I 2583 0 FILTER 2 LOW PASS MOD ENABLE OFF
I 2582 0 PRE FILTER MOD ENABLE OFF
I 2707 0 ENV 1 MOD 1 ENABLE OFF
I 2708 0 ENV 1 MOD 2 ENABLE OFF
I 2709 0 ENV 1 MOD 3 ENABLE OFF
I 2835 0 ENV 2 MOD 1 ENABLE OFF
I 2836 0 ENV 2 MOD 2 ENABLE OFF
I 2837 0 ENV 2 MOD 3 ENABLE OFF
I 2963 0 ENV 3 MOD 1 ENABLE OFF
I 2964 0 ENV 3 MOD 2 ENABLE OFF
I 2965 0 ENV 3 MOD 3 ENABLE OFF
I 3076 0 VOICE MIX MOD ENABLE OFF
I 3330 0 ANALOG DISTORTION MOD ENABLE OFF
I 3585 0 DIGITAL EFFECTS MOD ENABLE OFF
I 1033 0 LFO 1 MOD ENABLE OFF
I 1161 0 LFO 2 MOD ENABLE OFF
I 1289 0 LFO 3 MOD ENABLE OFF
I 1421 0 S&H MOD ENABLE OFF
I 2322 571 FILTER 1 MOD 1 SOURCE
I 2325 0 FILTER 1 MOD 1 DESTINATION
I 2331 2371 FILTER 1 MOD 1 LEVEL
I 2328 2047 FILTER 1 MOD 1 OFFSET
I 2450 571 FILTER 2 MOD 1 SOURCE
I 2453 0 FILTER 2 MOD 1 DESTINATION
I 2459 2308 FILTER 2 MOD 1 LEVEL
I 2456 2038 FILTER 2 MOD 1 OFFSET
I 1967 571 OSC1 PWM SOURCE
I 1972 0 OSC1 PWM DESTINATION
I 1982 2390 OSC1 PWM LEVEL
I 1977 2048 OSC1 PWM OFFSET
I 2081 571 OSC2 PWM SOURCE
I 2085 0 OSC2 PWM DESTINATION
I 2093 2193 OSC2 PWM LEVEL
I 2089 2048 OSC2 PWM OFFSET
I 1966 830 OSC1 OSC2FM SOURCE
I 1971 0 OSC1 OSC2FM DESTINATION
I 1981 2445 OSC1 OSC2FM LEVEL
I 1976 2048 OSC1 OSC2FM OFFSET
I 2323 623 FILTER 1 MOD 2 SOURCE
I 2326 2048 FILTER 1 MOD 2 DESTINATION
I 2332 2241 FILTER 1 MOD 2 LEVEL
I 2329 2086 FILTER 1 MOD 2 OFFSET
I 2451 623 FILTER 2 MOD 2 SOURCE
I 2454 2048 FILTER 2 MOD 2 DESTINATION
I 2460 2116 FILTER 2 MOD 2 LEVEL
I 2457 2066 FILTER 2 MOD 2 OFFSET
I 2082 623 OSC2 MOD1 SOURCE
I 2086 0 OSC2 MOD1 DESTINATION
I 2094 2091 OSC2 MOD1 LEVEL
I 2090 2048 OSC2 MOD1 OFFSET
I 2207 623 RING MOD LEVEL MOD SOURCE
I 2213 2217 RING MOD LEVEL MOD LEVEL
I 2219 2048 RING MOD LEVEL MOD OFFSET
)golden" },
};
