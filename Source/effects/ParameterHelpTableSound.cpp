// Help of the performance, oscillator, mix and filter parameters.
#include "effects/ParameterHelpTables.h"

namespace
{
// Holds the help texts for 74 sound parameters as a compile-time table, which soundParameterHelp()
// hands out with its length. The strings are positional: dotted key, title, two-line summary split
// by one \n, a tip, then two paragraphs split by \n\n. Adjacent literals join, so a comma dropped
// between two fields merges them and moves each later text up one place. Keys don't always match
// their wording: "postfilter.osc1" describes Filter 1's high-pass output and "postfilter.ringmod"
// the unfiltered signal, so pair texts by key and not by title. The unnamed namespace keeps the
// array's name private to this source file.
constexpr ParameterHelpEntry entries[] {
    { "performance.tempo",
      "Clock Tempo",
      "Tempo sets the Program's master clock in beats per minute.\n"
      "The arpeggiator, the sequencer and every LFO or S&H synced to the clock follow it.",
      "Set the tempo first, then choose sync divisions for the LFOs.",
      "The clock runs from the Program unless the A6 follows an external MIDI clock. Synced LFO rates, arpeggiator steps and sequencer steps are all fractions of this tempo.\n\n"
      "Changing the tempo while notes play changes all synced motion at once, so tempo is a quick way to make a whole Program feel faster or slower." },
    { "performance.detune",
      "Unison Detune",
      "Detune spreads the pitch of the voices that play one note in unison.\n"
      "At 0 the stacked voices play the same pitch; higher values pull them further apart.",
      "Small amounts thicken a lead; large amounts give a wide, chorused stack.",
      "Detune only has an effect when more than one voice sounds per note, that is when Unison X stacks voices. Each stacked voice is shifted by a different amount so the stack beats gently.\n\n"
      "Because the A6 is analog, even a setting of 0 leaves a little natural drift between voices. Use detune for deliberate width and let the drift add life." },
    { "performance.unisonx",
      "Unison Voices",
      "Unison X sets how many voices play each note.\n"
      "At its lowest setting each note uses one voice; higher settings stack up to 16 voices on one key.",
      "Stack two to four voices for a fat lead without using up all 16 voices.",
      "The A6 has 16 voices in all, so stacking reduces the number of notes that can sound at once. With 16 voices stacked the Program plays one note at a time.\n\n"
      "Combine Unison X with Detune to spread the stacked voices in pitch. Unison works on the voices of the current Program only." },
    { "performance.monovox",
      "Mono Voice Count",
      "Monovox sets how many voices the A6 uses when the Program plays monophonically.\n"
      "The range is 1 to 16 voices.",
      "Use more than one voice for a thick mono bass or lead.",
      "In mono mode every new note takes over the voices already sounding, so legato lines glide and retrigger as the mono settings decide. Monovox sets how many voices play that single line together.\n\n"
      "More voices make the mono sound heavier but leave fewer voices for a second Program in a Mix." },
    { "performance.transpose",
      "Program Transpose",
      "Transpose shifts every note the Program plays by up to 24 semitones up or down.\n"
      "It moves the whole Program, oscillators and key tracking alike.",
      "Use 12 or -12 to move a patch by a whole octave without retuning the oscillators.",
      "Transpose acts on the incoming note numbers, so keyboard-tracked filters and envelopes move along with the pitch. The oscillator tuning controls stay where they are.\n\n"
      "This is handy when a Program was built for one part of the keyboard and you want to play it in another." },
    { "performance.arp.localbpm",
      "Arp Local Tempo",
      "Local BPM sets the arpeggiator's own tempo when it does not follow the master clock.\n"
      "The range runs from below 1 to 600 beats per minute.",
      "Use the arpeggiator's sync source to choose between this tempo and the clock.",
      "With its own tempo the arpeggiator can run at a speed unrelated to the synced LFOs and the sequencer. The arpeggiator's step size still divides this tempo into notes.\n\n"
      "When the arpeggiator is synced to the master clock this setting has no effect until you switch back to the local tempo." },
    { "performance.arp.length",
      "Arp Note Length",
      "Length sets how long each arpeggiated note is held, as a percentage of one step.\n"
      "Short values give staccato notes; values near 100 make the notes run into each other.",
      "Short lengths let the amp envelope's release be heard between steps.",
      "The note length is the gate time the arpeggiator sends to the voices, so envelopes enter their release stages when it ends. A release longer than the gap between steps keeps the sound continuous even with short lengths.\n\n"
      "Combine a short length with a fast filter envelope for classic plucked sequences." },
    { "performance.arp.octave",
      "Arp Octave Range",
      "Octave sets how many octaves the arpeggio spans beyond the held notes.\n"
      "Positive values climb upward and negative values reach downward, up to 10 octaves.",
      "One or two octaves keep the pattern musical; larger ranges suit effects.",
      "After the arpeggiator has played the held notes it repeats them shifted by an octave until it reaches the set range, then starts again. The arpeggio type decides the order of the notes within each pass.\n\n"
      "At 0 the arpeggio stays within the notes you hold." },
    { "performance.arp.progressor",
      "Arp Progressor",
      "Progressor steps the arpeggio pattern by a set amount on every pass.\n"
      "The value runs from -127 to 127, with 0 leaving the pattern unchanged.",
      "Set the progressor minimum and maximum to keep the movement within a useful range.",
      "The progressor shifts the arpeggio each time the pattern repeats, so a short held chord evolves over several passes. The shift wraps between the progressor's minimum and maximum.\n\n"
      "Small values give a slow climb or fall; larger values make the pattern jump." },
    { "performance.arp.progmin",
      "Arp Progressor Minimum",
      "The progressor minimum sets the lower limit of the progressor's movement.\n"
      "It runs from -127 to 127 and should sit below the maximum.",
      "Keep the window between minimum and maximum small for patterns that stay close to the played notes.",
      "When the progressor reaches this limit it wraps back, so the arpeggio cycles between the minimum and the maximum. The width of that window sets how far the pattern travels.\n\n"
      "If the minimum lies above the maximum the progressor has no room to move." },
    { "performance.arp.progmax",
      "Arp Progressor Maximum",
      "The progressor maximum sets the upper limit of the progressor's movement.\n"
      "It runs from -127 to 127 and should sit above the minimum.",
      "Raise it to let the pattern climb further before it wraps.",
      "Together with the minimum this defines the window in which the progressor moves the arpeggio. Each pass adds the progressor value until the maximum is passed.\n\n"
      "Set both limits to 0 to keep the arpeggio at the played pitch while the progressor is off." },
    { "performance.portamento.time",
      "Portamento Time",
      "Time sets how long portamento takes to glide from one note to the next.\n"
      "The range is 0 to about 32.8 seconds, and 0 means no glide.",
      "A few hundred milliseconds suit a lead; long times give slow pitch sweeps.",
      "Portamento glides the pitch of the oscillators, and if enabled the filter, from the previous note to the new one. Whether the glide uses a fixed time or depends on the interval is chosen by the portamento mode.\n\n"
      "The editor keeps this value with the Program; it has no NRPN of its own on the A6." },
    { "performance.portamento.offset",
      "Portamento Offset",
      "Offset adjusts the portamento glide by a fixed amount from -127 to 127.\n"
      "At 0 the glide is unchanged.",
      "Leave it at 0 unless a glide needs a slight push up or down.",
      "The offset is added to the glide as the A6 computes it, so it changes where the glide begins relative to the previous note.\n\n"
      "The editor keeps this value with the Program; it has no NRPN of its own on the A6." },
    { "performance.lowerportamento.time",
      "Lower Portamento Time",
      "Lower Portamento Time sets the glide time of the A6's portamento as sent to the instrument.\n"
      "The range is 0 to about 32.8 seconds, and 0 means no glide.",
      "Start around half a second and shorten it until the glide sits well in the phrase.",
      "This is the portamento time the A6 receives over MIDI. Portamento acts on the oscillators and, when enabled, on the filters, so both can glide together.\n\n"
      "Turn portamento on with its enable switch; the time has no audible effect while portamento is off." },
    { "performance.lowerportamento.offset",
      "Lower Portamento Offset",
      "Lower Portamento Offset adjusts the A6's portamento glide by -127 to 127.\n"
      "At 0 the glide runs between the notes as played.",
      "Small offsets add a scoop into each note.",
      "This is the portamento offset the A6 receives over MIDI. It shifts the glide relative to the notes, so the pitch approaches the new note from a little above or below.\n\n"
      "Combine it with a short portamento time for subtle expression." },
    { "performance.wheel.toprange",
      "Pitch Wheel Up Range",
      "Top Range sets how far the pitch wheel bends upward.\n"
      "The range is 0 to 48 semitones.",
      "Use 2 for natural bends and 12 or more for dive and rise effects.",
      "The A6 lets the upward and downward halves of the pitch wheel have different ranges. This one applies when the wheel moves above its centre.\n\n"
      "Whether each oscillator follows the wheel is set with the pitch wheel switches for OSC 1 and OSC 2." },
    { "performance.wheel.bottomrange",
      "Pitch Wheel Down Range",
      "Bottom Range sets how far the pitch wheel bends downward.\n"
      "The range is 0 to 48 semitones below the played note.",
      "A larger down range than up range suits guitar-style dives.",
      "This range applies when the wheel moves below its centre. It is set apart from the upward range so that each direction can have its own depth.\n\n"
      "The wheel's response curve for each half is set with the pitch wheel curve controls." },
    { "performance.wheel.scale",
      "Pitch Wheel Scale",
      "Scale sets how strongly the pitch wheel's movement is applied, from 0 to 100 percent.\n"
      "At 100 the wheel reaches its full up and down ranges.",
      "Lower the scale to make fine bends easier to control.",
      "Scale multiplies both wheel ranges, so it is a quick way to reduce the bend depth without changing the two ranges themselves.\n\n"
      "At 0 the wheel no longer bends the pitch at all." },
    { "osc1.semitone",
      "OSC 1 Semitone",
      "Semitone sets the coarse tuning of OSC 1 in semitone steps.\n"
      "The range is 60 semitones down to 60 semitones up, five octaves each way.",
      "Tune OSC 1 in fifths or octaves against OSC 2 for strong intervals.",
      "Semitone, Cents and Fine add together into the oscillator's pitch. The editor's tuning readout shows the frequency OSC 1 plays for the note A4 with all three.\n\n"
      "The knob has a small dead zone around 0, so the centre is easy to find again." },
    { "osc1.cents",
      "OSC 1 Cents",
      "Cents tunes OSC 1 in hundredths of a semitone.\n"
      "The range is one semitone down to one semitone up.",
      "Detune OSC 1 by a few cents against OSC 2 for a slow, warm beating.",
      "Cents sits between Semitone and Fine in resolution. A setting of 100 equals one semitone, so Cents covers the gap between two Semitone steps.\n\n"
      "Small offsets of 3 to 10 cents give the classic thick two-oscillator sound." },
    { "osc1.fine",
      "OSC 1 Fine Tune",
      "Fine adds the smallest tuning steps to OSC 1.\n"
      "The range runs from -100 to 100 fine steps.",
      "Use Fine to set a very slow beat rate between the oscillators.",
      "Fine is the last of the three tuning controls and is meant for precise matching, such as tuning OSC 1 against an external instrument or setting an exact beat speed.\n\n"
      "Because the A6's oscillators are analog, a little drift remains even when two oscillators are tuned alike." },
    { "osc1.square",
      "OSC 1 Square Wave",
      "This switch adds the square wave to the output of OSC 1.\n"
      "The A6 lets an oscillator play several waveforms at once.",
      "Combine the square with the saw for a brighter, fuller tone.",
      "The square's pulse width is set with the square width control, and the square has its own level within the oscillator. Turning the square on with all other waves off gives a pure pulse wave.\n\n"
      "Pulse width modulation from an LFO or envelope makes the square come alive." },
    { "osc1.pwm",
      "OSC 1 Square Width",
      "Square Width sets the pulse width of OSC 1's square wave.\n"
      "At 50 percent the wave is square; towards either end it becomes a narrow pulse.",
      "Narrow pulses sound thin and nasal; modulate the width for movement.",
      "The width only affects the square wave, so it is heard while the square switch of OSC 1 is on. Very narrow settings can make the pulse disappear.\n\n"
      "Modulation routes can sweep the width; the OSC1 PWM route is made for that." },
    { "osc1.env1level",
      "OSC 1 Square Level",
      "Square Level sets the level of OSC 1's square wave within the oscillator.\n"
      "It runs from 0 to 100 percent.",
      "Lower it to balance the square against the other waves of the same oscillator.",
      "Each waveform of OSC 1 is summed before the pre-filter mix. This control sets the square's share of that sum, which is useful when the square is combined with saw or triangle.\n\n"
      "The level can be modulated through the oscillator's modulation routes." },
    { "osc1.filterfm",
      "OSC 1 Filter FM",
      "This switch sends OSC 1 to the filters' frequency modulation input.\n"
      "The oscillator then moves the filter cutoff at audio rate.",
      "Use it sparingly: a little filter FM adds grit, a lot turns the sound metallic.",
      "Audio-rate filter modulation creates sidebands that a plain filter sweep cannot. The effect depends strongly on the oscillator's pitch and the filter's cutoff and resonance.\n\n"
      "Try it on basses and drones, where the added harmonics thicken the low end." },
    { "osc1.saw",
      "OSC 1 Saw Wave",
      "This selector adds the sawtooth wave to OSC 1.\n"
      "Off leaves it out, Pos plays a rising ramp and Neg a falling ramp.",
      "The saw is the brightest wave and the usual starting point for brass and strings.",
      "The positive and negative ramps sound alike on their own but differ when mixed with the other waves of OSC 1 or with OSC 2, because their phase relation changes.\n\n"
      "Several waves of one oscillator can sound together." },
    { "osc1.triangle",
      "OSC 1 Triangle Wave",
      "This switch adds the triangle wave to OSC 1.\n"
      "The triangle is soft, with weak odd harmonics.",
      "Use the triangle for flutes and soft leads, or under a saw to add body.",
      "The triangle sits between the sine and the square in brightness. It filters well and keeps a round tone at low cutoff settings.\n\n"
      "Several waves of one oscillator can sound together." },
    { "osc1.sine",
      "OSC 1 Sine Wave",
      "This switch adds the sine wave to OSC 1.\n"
      "The sine has no harmonics, only the fundamental.",
      "Add the sine to strengthen the fundamental of a bright sound.",
      "A sine is the usual choice for sub-bass tones and for clean FM. It passes through the filters almost unchanged.\n\n"
      "Several waves of one oscillator can sound together." },
    { "osc1.env1pitch.enable",
      "ENV 1 TO OSC 1 PITCH ENABLE",
      "This switch lets ENV 1 bend the pitch of OSC 1.\n"
      "When it is off the envelope amount and offset have no effect on this oscillator.",
      "Turn it on for pitch sweeps and drum sounds.",
      "ENV 1 is the A6's pitch envelope. Each oscillator has its own switch, so the envelope can sweep OSC 1 while OSC 2 stays put.\n\n"
      "Sweeping only one oscillator against the other gives a strong effect when the two are synced." },
    { "osc1.env1pitch.amount",
      "ENV 1 TO OSC 1 PITCH AMOUNT",
      "This sets how strongly ENV 1 moves the pitch of OSC 1.\n"
      "Positive values raise the pitch with the envelope and negative values lower it.",
      "Short envelopes with a large amount give percussive pitch drops.",
      "The amount is bipolar, from -100 to 100 percent, so the same envelope can sweep up or down. It acts only while the ENV 1 to OSC 1 pitch switch is on.\n\n"
      "Small amounts with a slow attack give a gentle rise into each note." },
    { "osc1.env1pitch.offset",
      "ENV 1 TO OSC 1 PITCH OFFSET",
      "This shifts the pitch of OSC 1 by a fixed amount along with the envelope.\n"
      "It runs from -100 to 100 percent.",
      "Use the offset to start the envelope's sweep from another pitch.",
      "The offset is added to the envelope's pitch modulation of OSC 1. Together with the amount it sets where the sweep starts and ends.\n\n"
      "Leave it at 0 when the oscillator should return to its tuned pitch at the end of the envelope." },
    { "osc2.semitone",
      "OSC 2 Semitone",
      "Semitone sets the coarse tuning of OSC 2 in semitone steps.\n"
      "The range is 60 semitones down to 60 semitones up, five octaves each way.",
      "Tune OSC 2 in fifths or octaves against OSC 1 for strong intervals.",
      "Semitone, Cents and Fine add together into the oscillator's pitch. The editor's tuning readout shows the frequency OSC 2 plays for the note A4 with all three.\n\n"
      "The knob has a small dead zone around 0, so the centre is easy to find again." },
    { "osc2.cents",
      "OSC 2 Cents",
      "Cents tunes OSC 2 in hundredths of a semitone.\n"
      "The range is one semitone down to one semitone up.",
      "Detune OSC 2 by a few cents against OSC 1 for a slow, warm beating.",
      "Cents sits between Semitone and Fine in resolution. A setting of 100 equals one semitone, so Cents covers the gap between two Semitone steps.\n\n"
      "Small offsets of 3 to 10 cents give the classic thick two-oscillator sound." },
    { "osc2.fine",
      "OSC 2 Fine Tune",
      "Fine adds the smallest tuning steps to OSC 2.\n"
      "The range runs from -100 to 100 fine steps.",
      "Use Fine to set a very slow beat rate between the oscillators.",
      "Fine is the last of the three tuning controls and is meant for precise matching, such as tuning OSC 2 against an external instrument or setting an exact beat speed.\n\n"
      "Because the A6's oscillators are analog, a little drift remains even when two oscillators are tuned alike." },
    { "osc2.square",
      "OSC 2 Square Wave",
      "This switch adds the square wave to the output of OSC 2.\n"
      "The A6 lets an oscillator play several waveforms at once.",
      "Combine the square with the saw for a brighter, fuller tone.",
      "The square's pulse width is set with the square width control, and the square has its own level within the oscillator. Turning the square on with all other waves off gives a pure pulse wave.\n\n"
      "Pulse width modulation from an LFO or envelope makes the square come alive." },
    { "osc2.pwm",
      "OSC 2 Square Width",
      "Square Width sets the pulse width of OSC 2's square wave.\n"
      "At 50 percent the wave is square; towards either end it becomes a narrow pulse.",
      "Narrow pulses sound thin and nasal; modulate the width for movement.",
      "The width only affects the square wave, so it is heard while the square switch of OSC 2 is on. Very narrow settings can make the pulse disappear.\n\n"
      "Modulation routes can sweep the width; the OSC2 PWM route is made for that." },
    { "osc2.env1level",
      "OSC 2 Square Level",
      "Square Level sets the level of OSC 2's square wave within the oscillator.\n"
      "It runs from 0 to 100 percent.",
      "Lower it to balance the square against the other waves of the same oscillator.",
      "Each waveform of OSC 2 is summed before the pre-filter mix. This control sets the square's share of that sum, which is useful when the square is combined with saw or triangle.\n\n"
      "The level can be modulated through the oscillator's modulation routes." },
    { "osc2.filterfm",
      "OSC 2 Filter FM",
      "This switch sends OSC 2 to the filters' frequency modulation input.\n"
      "The oscillator then moves the filter cutoff at audio rate.",
      "Use it sparingly: a little filter FM adds grit, a lot turns the sound metallic.",
      "Audio-rate filter modulation creates sidebands that a plain filter sweep cannot. The effect depends strongly on the oscillator's pitch and the filter's cutoff and resonance.\n\n"
      "Try it on basses and drones, where the added harmonics thicken the low end." },
    { "osc2.saw",
      "OSC 2 Saw Wave",
      "This selector adds the sawtooth wave to OSC 2.\n"
      "Off leaves it out, Pos plays a rising ramp and Neg a falling ramp.",
      "The saw is the brightest wave and the usual starting point for brass and strings.",
      "The positive and negative ramps sound alike on their own but differ when mixed with the other waves of OSC 2 or with OSC 1, because their phase relation changes.\n\n"
      "Several waves of one oscillator can sound together." },
    { "osc2.triangle",
      "OSC 2 Triangle Wave",
      "This switch adds the triangle wave to OSC 2.\n"
      "The triangle is soft, with weak odd harmonics.",
      "Use the triangle for flutes and soft leads, or under a saw to add body.",
      "The triangle sits between the sine and the square in brightness. It filters well and keeps a round tone at low cutoff settings.\n\n"
      "Several waves of one oscillator can sound together." },
    { "osc2.sine",
      "OSC 2 Sine Wave",
      "This switch adds the sine wave to OSC 2.\n"
      "The sine has no harmonics, only the fundamental.",
      "Add the sine to strengthen the fundamental of a bright sound.",
      "A sine is the usual choice for sub-bass tones and for clean FM. It passes through the filters almost unchanged.\n\n"
      "Several waves of one oscillator can sound together." },
    { "osc2.env1pitch.enable",
      "ENV 1 TO OSC 2 PITCH ENABLE",
      "This switch lets ENV 1 bend the pitch of OSC 2.\n"
      "When it is off the envelope amount and offset have no effect on this oscillator.",
      "Turn it on for pitch sweeps and drum sounds.",
      "ENV 1 is the A6's pitch envelope. Each oscillator has its own switch, so the envelope can sweep OSC 2 while OSC 1 stays put.\n\n"
      "Sweeping only one oscillator against the other gives a strong effect when the two are synced." },
    { "osc2.env1pitch.amount",
      "ENV 1 TO OSC 2 PITCH AMOUNT",
      "This sets how strongly ENV 1 moves the pitch of OSC 2.\n"
      "Positive values raise the pitch with the envelope and negative values lower it.",
      "Short envelopes with a large amount give percussive pitch drops.",
      "The amount is bipolar, from -100 to 100 percent, so the same envelope can sweep up or down. It acts only while the ENV 1 to OSC 2 pitch switch is on.\n\n"
      "Small amounts with a slow attack give a gentle rise into each note." },
    { "osc2.env1pitch.offset",
      "ENV 1 TO OSC 2 PITCH OFFSET",
      "This shifts the pitch of OSC 2 by a fixed amount along with the envelope.\n"
      "It runs from -100 to 100 percent.",
      "Use the offset to start the envelope's sweep from another pitch.",
      "The offset is added to the envelope's pitch modulation of OSC 2. Together with the amount it sets where the sweep starts and ends.\n\n"
      "Leave it at 0 when the oscillator should return to its tuned pitch at the end of the envelope." },
    { "osc2.sync",
      "OSC 2 Sync",
      "Sync locks the cycle of OSC 2 to OSC 1.\n"
      "Off runs the oscillators freely, Hard restarts OSC 2 with every cycle of OSC 1, Soft gives a milder lock.",
      "With hard sync on, sweep the pitch of OSC 2 for the classic sync lead.",
      "With hard sync OSC 2 follows the pitch of OSC 1, and the tuning of OSC 2 changes the harmonics instead of the pitch. Soft sync only resets OSC 2 when the two are near in phase, so the effect is gentler.\n\n"
      "Send ENV 1 or an LFO to the pitch of OSC 2 to hear the sync sweep." },
    { "osc2toosc1.linfm",
      "OSC 2 To OSC 1 Linear FM",
      "This sets how strongly OSC 2 modulates the frequency of OSC 1 in linear FM.\n"
      "Linear FM keeps OSC 1 in tune as the amount rises.",
      "Tune the two oscillators to simple ratios for bell and electric piano tones.",
      "Linear FM adds sidebands around the pitch of OSC 1 without moving its centre, so it suits tonal FM sounds. The ratio of the two oscillators decides whether the result is harmonic.\n\n"
      "Shape the amount with a route to change the brightness over the note." },
    { "osc2toosc1.expfm",
      "OSC 2 To OSC 1 Exp FM",
      "This sets how strongly OSC 2 modulates the pitch of OSC 1 exponentially.\n"
      "Exponential FM shifts the pitch as well as the tone, which sounds rough and clangy.",
      "Use small amounts for growl and larger ones for noisy effects.",
      "Exponential FM works like fast pitch modulation: at audio rates it produces many sidebands, and the perceived pitch of OSC 1 drifts as the amount rises.\n\n"
      "For cleaner FM tones use the linear FM control instead." },
    { "osc2toosc1.pwm",
      "OSC 2 To OSC 1 PWM",
      "This sets how strongly OSC 2 modulates the pulse width of OSC 1.\n"
      "It affects OSC 1's square wave only.",
      "Turn on the square of OSC 1 to hear it.",
      "With OSC 2 at a low pitch this gives a fast, animated pulse width sweep. At audio rates it adds harmonics similar to FM.\n\n"
      "The amount can itself be modulated through the OSC1 OSC2FM route." },
    { "osc.nzext.source",
      "Noise/Ext Mod Source",
      "This selects which noise or the external input the NZEXT modulation uses.\n"
      "The same source feeds the NZEXT amounts for both oscillators.",
      "Red noise gives slower, rumbling motion; white noise the most hiss-like.",
      "The NZEXT amounts below send this source to the oscillators' FM and pulse width inputs. Noise there roughens the tone, while an external signal lets another instrument shape the A6's oscillators.\n\n"
      "The source also sets what the NOISE/EXT level of the pre-filter mix plays." },
    { "osc.nzext.osc1linfm",
      "NZEXT To OSC 1 Linear FM",
      "This sets how much of the noise or external source modulates OSC 1 in linear FM.\n"
      "It runs from 0 to 100 percent.",
      "Small amounts add breath and grit to OSC 1.",
      "Noise in the linear FM input smears the pitch of OSC 1 around its centre. The source is chosen with the NZEXT source selector.\n\n"
      "With the external input, a second instrument can modulate OSC 1 directly." },
    { "osc.nzext.osc1expfm",
      "NZEXT To OSC 1 Exp FM",
      "This sets how much of the noise or external source modulates the pitch of OSC 1 exponentially.\n"
      "It runs from 0 to 100 percent.",
      "Keep it low for a rough edge; high settings turn OSC 1 into noise.",
      "Exponential modulation by noise makes the pitch wander randomly, which sounds like a growl at low levels and like a wind effect at high levels.\n\n"
      "The source is chosen with the NZEXT source selector." },
    { "osc.nzext.osc1pwm",
      "NZEXT To OSC 1 PWM",
      "This sets how much the noise or external source moves the pulse width of OSC 1.\n"
      "It acts on OSC 1's square wave.",
      "Turn on the square of OSC 1 and add a little for a buzzing, unstable pulse.",
      "Noise on the pulse width gives a rasping texture that a periodic modulation cannot. The amount runs from 0 to 100 percent.\n\n"
      "The source is chosen with the NZEXT source selector." },
    { "osc.nzext.osc2expfm",
      "NZEXT To OSC 2 Exp FM",
      "This sets how much of the noise or external source modulates the pitch of OSC 2 exponentially.\n"
      "It runs from 0 to 100 percent.",
      "Use it on OSC 2 alone to roughen one oscillator and keep the other clean.",
      "The modulation makes OSC 2 wander in pitch. With sync on, OSC 2 keeps the pitch of OSC 1, and the noise changes only its tone.\n\n"
      "The source is chosen with the NZEXT source selector." },
    { "osc.nzext.osc2pwm",
      "NZEXT To OSC 2 PWM",
      "This sets how much the noise or external source moves the pulse width of OSC 2.\n"
      "It acts on OSC 2's square wave.",
      "Turn on the square of OSC 2 to hear the effect.",
      "Noise on the pulse width gives a rasping texture to the square of OSC 2. The amount runs from 0 to 100 percent.\n\n"
      "The source is chosen with the NZEXT source selector." },
    { "prefilter.osc1",
      "OSC 1 Level",
      "This sets the level of OSC 1 in the pre-filter mix.\n"
      "The mix feeds both filters, and 0 removes the source.",
      "Balance OSC 1 against OSC 2 before reaching for the filter.",
      "The pre-filter mix adds up the oscillators, sub oscillators, ring modulator and noise before they reach the filters. High levels can drive the filter input into warm saturation.\n\n"
      "The level can be modulated with the OSC 1 LEVEL MOD route." },
    { "prefilter.osc2",
      "OSC 2 Level",
      "This sets the level of OSC 2 in the pre-filter mix.\n"
      "The mix feeds both filters, and 0 removes the source.",
      "Bring OSC 2 in a little below OSC 1 for a layered tone.",
      "The pre-filter mix adds up the oscillators, sub oscillators, ring modulator and noise before they reach the filters. High levels can drive the filter input into warm saturation.\n\n"
      "The level can be modulated with the OSC 2 LEVEL MOD route." },
    { "prefilter.subosc1",
      "Sub OSC 1 Level",
      "This sets the level of the sub oscillator of OSC 1 in the pre-filter mix.\n"
      "The mix feeds both filters, and 0 removes the source.",
      "Add the sub oscillator for weight under basses and leads.",
      "The pre-filter mix adds up the oscillators, sub oscillators, ring modulator and noise before they reach the filters. High levels can drive the filter input into warm saturation.\n\n"
      "The sub oscillator follows the pitch of OSC 1 below it. Its level can be modulated with the SUB OSC 1 LEVEL MOD route." },
    { "prefilter.subosc2",
      "Sub OSC 2 Level",
      "This sets the level of the sub oscillator of OSC 2 in the pre-filter mix.\n"
      "The mix feeds both filters, and 0 removes the source.",
      "Use it to thicken OSC 2 without retuning it.",
      "The pre-filter mix adds up the oscillators, sub oscillators, ring modulator and noise before they reach the filters. High levels can drive the filter input into warm saturation.\n\n"
      "The sub oscillator follows the pitch of OSC 2 below it. Its level can be modulated with the SUB OSC 2 LEVEL MOD route." },
    { "prefilter.ringmod",
      "Ring Mod Level",
      "This sets the level of the ring modulator in the pre-filter mix.\n"
      "The mix feeds both filters, and 0 removes the source.",
      "Detune the oscillators against each other to hear clangorous ring tones.",
      "The pre-filter mix adds up the oscillators, sub oscillators, ring modulator and noise before they reach the filters. High levels can drive the filter input into warm saturation.\n\n"
      "The ring modulator multiplies OSC 1 and OSC 2, giving the sum and difference of their frequencies. Its level can be modulated with the RING MOD LEVEL MOD route." },
    { "prefilter.noiseext",
      "Noise/Ext Level",
      "This sets the level of the noise or external input in the pre-filter mix.\n"
      "The mix feeds both filters, and 0 removes the source.",
      "A little noise adds breath to pads and air to leads.",
      "The pre-filter mix adds up the oscillators, sub oscillators, ring modulator and noise before they reach the filters. High levels can drive the filter input into warm saturation.\n\n"
      "The noise colour or external input is chosen with the noise source selector. The level can be modulated with the NOISE/EXTERNAL LEVEL MOD route." },
    { "filter1.frequency",
      "Filter 1 Frequency",
      "Frequency sets the cutoff of Filter 1.\n"
      "It runs from about 22 Hz to 22 kHz.",
      "Set the cutoff with the envelope amount at 0, then add the envelope.",
      "Filter 1 is the 12 dB per octave multimode filter with low-pass, band-pass and high-pass outputs. The cutoff is where the filter starts to take effect, and the frequency can be moved by ENV 2, key tracking and the filter's modulation routes.\n\n"
      "The A6's filters are analog, so the same setting can sound slightly different from voice to voice." },
    { "filter1.resonance",
      "Filter 1 Resonance",
      "Resonance boosts the frequencies around the cutoff of Filter 1.\n"
      "At high settings the filter rings and can oscillate on its own.",
      "Lower the resonance when the bass end thins out.",
      "Resonance sharpens the peak at the cutoff, which makes filter sweeps more pronounced. In the band-pass output resonance narrows the band.\n\n"
      "When the filter self-oscillates it produces a sine tone that can be played with key tracking at 100 percent." },
    { "filter1.keytrack",
      "Filter 1 Key Track",
      "Key Track sets how much the cutoff of Filter 1 follows the played note.\n"
      "At 100 percent the cutoff moves with the pitch; at 0 it stays fixed.",
      "Use around 50 percent so high notes do not sound duller than low ones.",
      "Key tracking keeps the brightness of a sound even across the keyboard: each higher note opens the filter a little further. Full tracking makes a self-oscillating filter play in tune.\n\n"
      "At 0 every note meets the same cutoff, which makes low notes sound brighter than high ones." },
    { "filter1.env2amount",
      "Filter 1 ENV 2 Amount",
      "This sets how far ENV 2 moves the cutoff of Filter 1.\n"
      "At 0 the envelope has no effect on this filter.",
      "Combine a fast ENV 2 decay with a large amount for plucked and bass sounds.",
      "ENV 2 is the A6's filter envelope. The amount scales its sweep before it reaches the cutoff of Filter 1, so the two filters can react to one envelope differently.\n\n"
      "The filter's cutoff setting is the point the sweep starts from." },
    { "filter2.frequency",
      "Filter 2 Frequency",
      "Frequency sets the cutoff of Filter 2.\n"
      "It runs from about 22 Hz to 44 kHz.",
      "Set the cutoff with the envelope amount at 0, then add the envelope.",
      "Filter 2 is the 24 dB per octave low-pass filter. The cutoff is where the filter starts to take effect, and the frequency can be moved by ENV 2, key tracking and the filter's modulation routes.\n\n"
      "The A6's filters are analog, so the same setting can sound slightly different from voice to voice." },
    { "filter2.resonance",
      "Filter 2 Resonance",
      "Resonance boosts the frequencies around the cutoff of Filter 2.\n"
      "At high settings the filter rings and can oscillate on its own.",
      "Lower the resonance when the bass end thins out.",
      "Resonance sharpens the peak at the cutoff, which makes filter sweeps more pronounced. On the 24 dB filter high resonance also reduces the low end.\n\n"
      "When the filter self-oscillates it produces a sine tone that can be played with key tracking at 100 percent." },
    { "filter2.keytrack",
      "Filter 2 Key Track",
      "Key Track sets how much the cutoff of Filter 2 follows the played note.\n"
      "At 100 percent the cutoff moves with the pitch; at 0 it stays fixed.",
      "Use around 50 percent so high notes do not sound duller than low ones.",
      "Key tracking keeps the brightness of a sound even across the keyboard: each higher note opens the filter a little further. Full tracking makes a self-oscillating filter play in tune.\n\n"
      "At 0 every note meets the same cutoff, which makes low notes sound brighter than high ones." },
    { "filter2.env2amount",
      "Filter 2 ENV 2 Amount",
      "This sets how far ENV 2 moves the cutoff of Filter 2.\n"
      "At 0 the envelope has no effect on this filter.",
      "Combine a fast ENV 2 decay with a large amount for plucked and bass sounds.",
      "ENV 2 is the A6's filter envelope. The amount scales its sweep before it reaches the cutoff of Filter 2, so the two filters can react to one envelope differently.\n\n"
      "The filter's cutoff setting is the point the sweep starts from." },
    { "postfilter.osc1",
      "Filter 1 High Pass Level",
      "This sets the level of Filter 1's high-pass output in the post-filter mix.\n"
      "The post-filter mix feeds the voice's amplifier.",
      "Blend several filter outputs for tones a single filter cannot make.",
      "The post-filter mix combines the outputs of both filters and the unfiltered pre-filter signal. Each level runs from 0 to 100 percent.\n\n"
      "Mixing the high-pass and low-pass outputs of Filter 1 gives a notch around the cutoff." },
    { "postfilter.subosc1",
      "Filter 1 Low Pass Level",
      "This sets the level of Filter 1's low-pass output in the post-filter mix.\n"
      "The post-filter mix feeds the voice's amplifier.",
      "Blend several filter outputs for tones a single filter cannot make.",
      "The post-filter mix combines the outputs of both filters and the unfiltered pre-filter signal. Each level runs from 0 to 100 percent.\n\n"
      "The low-pass output of Filter 1 is gentler than Filter 2 and keeps more of the high end." },
    { "postfilter.osc2",
      "Filter 1 Band Pass Level",
      "This sets the level of Filter 1's band-pass output in the post-filter mix.\n"
      "The post-filter mix feeds the voice's amplifier.",
      "Blend several filter outputs for tones a single filter cannot make.",
      "The post-filter mix combines the outputs of both filters and the unfiltered pre-filter signal. Each level runs from 0 to 100 percent.\n\n"
      "The band-pass output keeps only the frequencies around the cutoff, which suits vocal and thin tones." },
    { "postfilter.subosc2",
      "Filter 2 Low Pass Level",
      "This sets the level of Filter 2's low-pass output in the post-filter mix.\n"
      "The post-filter mix feeds the voice's amplifier.",
      "Blend several filter outputs for tones a single filter cannot make.",
      "The post-filter mix combines the outputs of both filters and the unfiltered pre-filter signal. Each level runs from 0 to 100 percent.\n\n"
      "Filter 2 is the steeper 24 dB per octave filter and gives the classic deep low-pass sound." },
    { "postfilter.ringmod",
      "Pre Filter Level",
      "This sets the level of the unfiltered pre-filter mix in the post-filter mix.\n"
      "The post-filter mix feeds the voice's amplifier.",
      "Blend several filter outputs for tones a single filter cannot make.",
      "The post-filter mix combines the outputs of both filters and the unfiltered pre-filter signal. Each level runs from 0 to 100 percent.\n\n"
      "Adding some unfiltered signal keeps the attack and top end present while the filters sweep." },
    { "postfilter.noiseext",
      "Post Filter Sources",
      "This chooses which extra sources go straight into the post-filter mix.\n"
      "The OSC 1 sine, OSC 2 sine and ring modulator can each bypass the filters.",
      "Send a sine past the filters to keep a solid fundamental under a filter sweep.",
      "The setting holds three switches, one for each source, so values 0 to 7 cover every combination. The A6 receives them as three separate on and off values.\n\n"
      "Sources sent here are not filtered, so they stay constant while the filters move." },
};
} // namespace

// Gives other source files their way into the table, since the array's own name has internal
// linkage. The call does no set-up and needs no earlier call: a constexpr array is initialised
// before any code runs, so even another file's static initialiser can use the result. The array
// has static storage and is constant, so its entries stay in place and unchanged for the whole
// run, and repeated calls describe the same data.
ParameterHelpGroup soundParameterHelp() noexcept
{
    // The count comes from the array's type, so adding or removing an entry above updates it with
    // no number to edit: the present 74 entries give 74. std::size needs the real array here; on a
    // plain pointer to the first entry it would not compile, which guards against a wrong length
    // if the table is ever declared differently. It returns an unsigned std::size_t, and the cast
    // makes the change to int explicit. The array must come first and the count second, matching
    // the order in which the group is initialised.
    return { entries, static_cast<int> (std::size (entries)) };
}
