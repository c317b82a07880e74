// Help of the LFO, sample and hold and envelope parameters.
#include "effects/ParameterHelpTables.h"

namespace
{
// Supplies the help texts for the modulation parameters: LFO 1 to 3, the sample and hold, and
// envelopes 1 to 3. Each entry holds five strings in a fixed order: a dotted lowercase parameter
// id, a display title, a two-line summary, a usage tip and a longer explanation whose paragraphs
// are split by a blank line. Adjacent literals with no comma between them join into one string, so
// a dropped comma merges two fields and shifts those after it. The table is constant and private
// to this translation unit, and modulationParameterHelp() hands it out as a pointer and count. The
// LFO blocks repeat the same wording with another number, while the envelope blocks also differ in
// their stated role and some tips, so a wording change usually has to be made three times.
constexpr ParameterHelpEntry entries[] {
    { "lfo1.shape",
      "LFO 1 Shape",
      "Shape chooses the waveform LFO 1 produces.\n"
      "The shape decides whether the modulation glides, steps or ramps.",
      "Use sine or triangle for vibrato and a square for trills.",
      "LFO 1 is a per-voice modulation source; its waveform, rate and level together decide how a destination moves. The wave width control changes the symmetry of the chosen shape.\n\n"
      "The shape display of the LFO panel shows the wave as it will run." },
    { "lfo1.rate",
      "LFO 1 Rate",
      "Rate sets how fast LFO 1 cycles, from below 0.01 Hz up to 25 Hz.\n"
      "Low rates give slow sweeps, high rates vibrato and tremolo.",
      "Around 5 to 6 Hz gives a natural vibrato.",
      "When LFO 1 is synced to a clock, the sync source and period size set its speed instead. Modulation routes can move the rate during a note.\n\n"
      "Very slow rates are useful for pads that change over many seconds." },
    { "lfo1.delay",
      "LFO 1 Delay",
      "Delay sets how long LFO 1 waits after a note starts before it begins to act.\n"
      "At 0 the LFO acts at once.",
      "Delay the vibrato so that short notes stay steady and long ones start to move.",
      "The delay uses the A6's envelope time scale, so a large range of times is available. It restarts with each new note unless LFO 1 runs freely.\n\n"
      "Combine the delay with a slow level route to fade the modulation in." },
    { "lfo1.phase",
      "LFO 1 Phase",
      "Phase sets the point in its cycle where LFO 1 starts, from 0 to 360 degrees.\n"
      "It matters when the LFO restarts with a note or trigger.",
      "Start at 90 degrees to begin a sine sweep from its peak.",
      "The phase is only heard when LFO 1 is restarted; a free-running LFO has no fixed starting point. Different phases on different LFOs can make two modulations move against each other.\n\n"
      "At 180 degrees the wave starts upside down compared to 0." },
    { "lfo1.level",
      "LFO 1 Level",
      "Level sets the output amount of LFO 1, from 0 to 100 percent.\n"
      "Every destination the LFO modulates receives this scaled output.",
      "Keep the level moderate and set the depth per destination in its route.",
      "Because the level scales the LFO before the routes, it is a quick master control over everything LFO 1 modulates. Routes can also modulate the LFO's amplitude.\n\n"
      "At 0 the LFO has no effect anywhere." },
    { "lfo1.offset",
      "LFO 1 Offset",
      "Offset shifts the output of LFO 1 up or down by -100 to 100 percent.\n"
      "It moves the centre of the modulation.",
      "Use the offset so that vibrato bends only upward.",
      "An offset adds a constant to the LFO, so its destinations move around a point other than their setting. Together with polarity it decides which range the modulation covers.\n\n"
      "Large offsets can push a destination to the end of its range for part of the cycle." },
    { "lfo1.polarity",
      "LFO 1 Polarity",
      "Polarity sets whether LFO 1 swings to both sides of zero or only to one side.\n"
      "A one-sided LFO only raises or only lowers its destinations.",
      "Use a one-sided polarity for filter sweeps that should never close below the cutoff setting.",
      "A bipolar LFO moves a destination above and below its setting. A unipolar one adds modulation in one direction only, which often suits level and filter destinations.\n\n"
      "Offset and polarity together set the final range of LFO 1." },
    { "lfo1.wavewidth",
      "LFO 1 Wave Width",
      "Wave Width changes the symmetry of LFO 1's waveform, from 0 to 100 percent.\n"
      "At the centre the wave is symmetrical.",
      "Skew a triangle into a ramp, or narrow a square into short pulses.",
      "The width works like pulse width for the LFO: it changes how long the wave spends rising compared to falling, or high compared to low.\n\n"
      "Modulating the width makes the LFO's motion change over time." },
    { "lfo1.triggersource",
      "LFO 1 Trigger Source",
      "Trigger Source chooses the modulation source that restarts LFO 1.\n"
      "The trigger level and trigger type decide when the source counts as a trigger.",
      "Use another LFO or a key event to restart the LFO in time with the music.",
      "When the chosen source crosses the trigger level, LFO 1 restarts at its phase setting. This makes the LFO follow events other than the key presses.\n\n"
      "The trigger works only while the LFO is not running freely." },
    { "lfo1.triggerlevel",
      "LFO 1 Trigger Level",
      "Trigger Level sets the level the trigger source must cross to restart LFO 1.\n"
      "It runs from -100 to 100 percent.",
      "Set the level just below the peaks of the source for reliable triggering.",
      "A level near 0 triggers on small movements of the source; a level near the source's peak triggers only on strong ones.\n\n"
      "The trigger type decides whether the crossing counts rising, falling or either way." },
    { "lfo1.triggertype",
      "LFO 1 Trigger Type",
      "Trigger Type chooses how the trigger source's signal is compared with the trigger level for LFO 1.\n"
      "It covers negative, positive and absolute crossings.",
      "Use an absolute type when the source swings both ways and both should count.",
      "The type decides which direction of a crossing restarts the LFO. With an absolute type the size of the source matters, not its sign.\n\n"
      "Watch the LFO display while changing the type to see when it restarts." },
    { "lfo1.enable",
      "LFO 1 Enable",
      "This switch turns LFO 1 on or off.\n"
      "While it is off the LFO sends no modulation.",
      "Turn an unused LFO off to keep the Program easy to read.",
      "Routes that use LFO 1 as their source stay set while the LFO is off, but they receive no movement. Turning it on again brings the modulation back as it was.\n\n"
      "The A6 receives the switch as its enable value." },
    { "lfo1.startson",
      "LFO 1 Starts On",
      "Starts On chooses the event that starts the cycle of LFO 1.\n"
      "It decides whether the LFO begins with a note or with its trigger.",
      "Start on the note for repeatable, in-time modulation on every key.",
      "Starting with the note gives each voice the same modulation from the same point. Starting with the trigger lets the trigger source decide.\n\n"
      "The phase setting sets where in the cycle LFO 1 begins." },
    { "lfo1.freerun",
      "LFO 1 Freerun",
      "Freerun lets LFO 1 cycle continuously instead of restarting with each note.\n"
      "Each voice then meets the LFO wherever it happens to be.",
      "Use freerun for ensemble-like motion across chords.",
      "A free-running LFO ignores note starts and triggers, so chords get voices modulated out of step with each other. With freerun off every note restarts the LFO.\n\n"
      "The phase control has no fixed meaning while the LFO runs freely." },
    { "lfo1.syncsource",
      "LFO 1 Sync Source",
      "Sync Source chooses the clock that LFO 1 follows.\n"
      "With a clock chosen the LFO's speed comes from the tempo and the period size.",
      "Sync LFOs to the clock so that filter sweeps land on the beat.",
      "When LFO 1 follows a clock, the rate control no longer sets its speed. The period size decides how many beats one cycle lasts.\n\n"
      "With no clock the LFO runs at its own rate." },
    { "lfo1.periodsize",
      "LFO 1 Period Size",
      "Period Size sets how long one cycle of LFO 1 lasts when it follows a clock.\n"
      "It is measured in note values of the tempo.",
      "Try one bar for slow sweeps and a sixteenth for rhythmic gating.",
      "The period size only matters while a sync source is chosen. Changing the tempo then changes the LFO's speed with it.\n\n"
      "Dotted and triplet sizes give cross-rhythms against the arpeggiator." },
    { "lfo2.shape",
      "LFO 2 Shape",
      "Shape chooses the waveform LFO 2 produces.\n"
      "The shape decides whether the modulation glides, steps or ramps.",
      "Use sine or triangle for vibrato and a square for trills.",
      "LFO 2 is a per-voice modulation source; its waveform, rate and level together decide how a destination moves. The wave width control changes the symmetry of the chosen shape.\n\n"
      "The shape display of the LFO panel shows the wave as it will run." },
    { "lfo2.rate",
      "LFO 2 Rate",
      "Rate sets how fast LFO 2 cycles, from below 0.01 Hz up to 25 Hz.\n"
      "Low rates give slow sweeps, high rates vibrato and tremolo.",
      "Around 5 to 6 Hz gives a natural vibrato.",
      "When LFO 2 is synced to a clock, the sync source and period size set its speed instead. Modulation routes can move the rate during a note.\n\n"
      "Very slow rates are useful for pads that change over many seconds." },
    { "lfo2.delay",
      "LFO 2 Delay",
      "Delay sets how long LFO 2 waits after a note starts before it begins to act.\n"
      "At 0 the LFO acts at once.",
      "Delay the vibrato so that short notes stay steady and long ones start to move.",
      "The delay uses the A6's envelope time scale, so a large range of times is available. It restarts with each new note unless LFO 2 runs freely.\n\n"
      "Combine the delay with a slow level route to fade the modulation in." },
    { "lfo2.phase",
      "LFO 2 Phase",
      "Phase sets the point in its cycle where LFO 2 starts, from 0 to 360 degrees.\n"
      "It matters when the LFO restarts with a note or trigger.",
      "Start at 90 degrees to begin a sine sweep from its peak.",
      "The phase is only heard when LFO 2 is restarted; a free-running LFO has no fixed starting point. Different phases on different LFOs can make two modulations move against each other.\n\n"
      "At 180 degrees the wave starts upside down compared to 0." },
    { "lfo2.level",
      "LFO 2 Level",
      "Level sets the output amount of LFO 2, from 0 to 100 percent.\n"
      "Every destination the LFO modulates receives this scaled output.",
      "Keep the level moderate and set the depth per destination in its route.",
      "Because the level scales the LFO before the routes, it is a quick master control over everything LFO 2 modulates. Routes can also modulate the LFO's amplitude.\n\n"
      "At 0 the LFO has no effect anywhere." },
    { "lfo2.offset",
      "LFO 2 Offset",
      "Offset shifts the output of LFO 2 up or down by -100 to 100 percent.\n"
      "It moves the centre of the modulation.",
      "Use the offset so that vibrato bends only upward.",
      "An offset adds a constant to the LFO, so its destinations move around a point other than their setting. Together with polarity it decides which range the modulation covers.\n\n"
      "Large offsets can push a destination to the end of its range for part of the cycle." },
    { "lfo2.polarity",
      "LFO 2 Polarity",
      "Polarity sets whether LFO 2 swings to both sides of zero or only to one side.\n"
      "A one-sided LFO only raises or only lowers its destinations.",
      "Use a one-sided polarity for filter sweeps that should never close below the cutoff setting.",
      "A bipolar LFO moves a destination above and below its setting. A unipolar one adds modulation in one direction only, which often suits level and filter destinations.\n\n"
      "Offset and polarity together set the final range of LFO 2." },
    { "lfo2.wavewidth",
      "LFO 2 Wave Width",
      "Wave Width changes the symmetry of LFO 2's waveform, from 0 to 100 percent.\n"
      "At the centre the wave is symmetrical.",
      "Skew a triangle into a ramp, or narrow a square into short pulses.",
      "The width works like pulse width for the LFO: it changes how long the wave spends rising compared to falling, or high compared to low.\n\n"
      "Modulating the width makes the LFO's motion change over time." },
    { "lfo2.triggersource",
      "LFO 2 Trigger Source",
      "Trigger Source chooses the modulation source that restarts LFO 2.\n"
      "The trigger level and trigger type decide when the source counts as a trigger.",
      "Use another LFO or a key event to restart the LFO in time with the music.",
      "When the chosen source crosses the trigger level, LFO 2 restarts at its phase setting. This makes the LFO follow events other than the key presses.\n\n"
      "The trigger works only while the LFO is not running freely." },
    { "lfo2.triggerlevel",
      "LFO 2 Trigger Level",
      "Trigger Level sets the level the trigger source must cross to restart LFO 2.\n"
      "It runs from -100 to 100 percent.",
      "Set the level just below the peaks of the source for reliable triggering.",
      "A level near 0 triggers on small movements of the source; a level near the source's peak triggers only on strong ones.\n\n"
      "The trigger type decides whether the crossing counts rising, falling or either way." },
    { "lfo2.triggertype",
      "LFO 2 Trigger Type",
      "Trigger Type chooses how the trigger source's signal is compared with the trigger level for LFO 2.\n"
      "It covers negative, positive and absolute crossings.",
      "Use an absolute type when the source swings both ways and both should count.",
      "The type decides which direction of a crossing restarts the LFO. With an absolute type the size of the source matters, not its sign.\n\n"
      "Watch the LFO display while changing the type to see when it restarts." },
    { "lfo2.enable",
      "LFO 2 Enable",
      "This switch turns LFO 2 on or off.\n"
      "While it is off the LFO sends no modulation.",
      "Turn an unused LFO off to keep the Program easy to read.",
      "Routes that use LFO 2 as their source stay set while the LFO is off, but they receive no movement. Turning it on again brings the modulation back as it was.\n\n"
      "The A6 receives the switch as its enable value." },
    { "lfo2.startson",
      "LFO 2 Starts On",
      "Starts On chooses the event that starts the cycle of LFO 2.\n"
      "It decides whether the LFO begins with a note or with its trigger.",
      "Start on the note for repeatable, in-time modulation on every key.",
      "Starting with the note gives each voice the same modulation from the same point. Starting with the trigger lets the trigger source decide.\n\n"
      "The phase setting sets where in the cycle LFO 2 begins." },
    { "lfo2.freerun",
      "LFO 2 Freerun",
      "Freerun lets LFO 2 cycle continuously instead of restarting with each note.\n"
      "Each voice then meets the LFO wherever it happens to be.",
      "Use freerun for ensemble-like motion across chords.",
      "A free-running LFO ignores note starts and triggers, so chords get voices modulated out of step with each other. With freerun off every note restarts the LFO.\n\n"
      "The phase control has no fixed meaning while the LFO runs freely." },
    { "lfo2.syncsource",
      "LFO 2 Sync Source",
      "Sync Source chooses the clock that LFO 2 follows.\n"
      "With a clock chosen the LFO's speed comes from the tempo and the period size.",
      "Sync LFOs to the clock so that filter sweeps land on the beat.",
      "When LFO 2 follows a clock, the rate control no longer sets its speed. The period size decides how many beats one cycle lasts.\n\n"
      "With no clock the LFO runs at its own rate." },
    { "lfo2.periodsize",
      "LFO 2 Period Size",
      "Period Size sets how long one cycle of LFO 2 lasts when it follows a clock.\n"
      "It is measured in note values of the tempo.",
      "Try one bar for slow sweeps and a sixteenth for rhythmic gating.",
      "The period size only matters while a sync source is chosen. Changing the tempo then changes the LFO's speed with it.\n\n"
      "Dotted and triplet sizes give cross-rhythms against the arpeggiator." },
    { "lfo3.shape",
      "LFO 3 Shape",
      "Shape chooses the waveform LFO 3 produces.\n"
      "The shape decides whether the modulation glides, steps or ramps.",
      "Use sine or triangle for vibrato and a square for trills.",
      "LFO 3 is a per-voice modulation source; its waveform, rate and level together decide how a destination moves. The wave width control changes the symmetry of the chosen shape.\n\n"
      "The shape display of the LFO panel shows the wave as it will run." },
    { "lfo3.rate",
      "LFO 3 Rate",
      "Rate sets how fast LFO 3 cycles, from below 0.01 Hz up to 25 Hz.\n"
      "Low rates give slow sweeps, high rates vibrato and tremolo.",
      "Around 5 to 6 Hz gives a natural vibrato.",
      "When LFO 3 is synced to a clock, the sync source and period size set its speed instead. Modulation routes can move the rate during a note.\n\n"
      "Very slow rates are useful for pads that change over many seconds." },
    { "lfo3.delay",
      "LFO 3 Delay",
      "Delay sets how long LFO 3 waits after a note starts before it begins to act.\n"
      "At 0 the LFO acts at once.",
      "Delay the vibrato so that short notes stay steady and long ones start to move.",
      "The delay uses the A6's envelope time scale, so a large range of times is available. It restarts with each new note unless LFO 3 runs freely.\n\n"
      "Combine the delay with a slow level route to fade the modulation in." },
    { "lfo3.phase",
      "LFO 3 Phase",
      "Phase sets the point in its cycle where LFO 3 starts, from 0 to 360 degrees.\n"
      "It matters when the LFO restarts with a note or trigger.",
      "Start at 90 degrees to begin a sine sweep from its peak.",
      "The phase is only heard when LFO 3 is restarted; a free-running LFO has no fixed starting point. Different phases on different LFOs can make two modulations move against each other.\n\n"
      "At 180 degrees the wave starts upside down compared to 0." },
    { "lfo3.level",
      "LFO 3 Level",
      "Level sets the output amount of LFO 3, from 0 to 100 percent.\n"
      "Every destination the LFO modulates receives this scaled output.",
      "Keep the level moderate and set the depth per destination in its route.",
      "Because the level scales the LFO before the routes, it is a quick master control over everything LFO 3 modulates. Routes can also modulate the LFO's amplitude.\n\n"
      "At 0 the LFO has no effect anywhere." },
    { "lfo3.offset",
      "LFO 3 Offset",
      "Offset shifts the output of LFO 3 up or down by -100 to 100 percent.\n"
      "It moves the centre of the modulation.",
      "Use the offset so that vibrato bends only upward.",
      "An offset adds a constant to the LFO, so its destinations move around a point other than their setting. Together with polarity it decides which range the modulation covers.\n\n"
      "Large offsets can push a destination to the end of its range for part of the cycle." },
    { "lfo3.polarity",
      "LFO 3 Polarity",
      "Polarity sets whether LFO 3 swings to both sides of zero or only to one side.\n"
      "A one-sided LFO only raises or only lowers its destinations.",
      "Use a one-sided polarity for filter sweeps that should never close below the cutoff setting.",
      "A bipolar LFO moves a destination above and below its setting. A unipolar one adds modulation in one direction only, which often suits level and filter destinations.\n\n"
      "Offset and polarity together set the final range of LFO 3." },
    { "lfo3.wavewidth",
      "LFO 3 Wave Width",
      "Wave Width changes the symmetry of LFO 3's waveform, from 0 to 100 percent.\n"
      "At the centre the wave is symmetrical.",
      "Skew a triangle into a ramp, or narrow a square into short pulses.",
      "The width works like pulse width for the LFO: it changes how long the wave spends rising compared to falling, or high compared to low.\n\n"
      "Modulating the width makes the LFO's motion change over time." },
    { "lfo3.triggersource",
      "LFO 3 Trigger Source",
      "Trigger Source chooses the modulation source that restarts LFO 3.\n"
      "The trigger level and trigger type decide when the source counts as a trigger.",
      "Use another LFO or a key event to restart the LFO in time with the music.",
      "When the chosen source crosses the trigger level, LFO 3 restarts at its phase setting. This makes the LFO follow events other than the key presses.\n\n"
      "The trigger works only while the LFO is not running freely." },
    { "lfo3.triggerlevel",
      "LFO 3 Trigger Level",
      "Trigger Level sets the level the trigger source must cross to restart LFO 3.\n"
      "It runs from -100 to 100 percent.",
      "Set the level just below the peaks of the source for reliable triggering.",
      "A level near 0 triggers on small movements of the source; a level near the source's peak triggers only on strong ones.\n\n"
      "The trigger type decides whether the crossing counts rising, falling or either way." },
    { "lfo3.triggertype",
      "LFO 3 Trigger Type",
      "Trigger Type chooses how the trigger source's signal is compared with the trigger level for LFO 3.\n"
      "It covers negative, positive and absolute crossings.",
      "Use an absolute type when the source swings both ways and both should count.",
      "The type decides which direction of a crossing restarts the LFO. With an absolute type the size of the source matters, not its sign.\n\n"
      "Watch the LFO display while changing the type to see when it restarts." },
    { "lfo3.enable",
      "LFO 3 Enable",
      "This switch turns LFO 3 on or off.\n"
      "While it is off the LFO sends no modulation.",
      "Turn an unused LFO off to keep the Program easy to read.",
      "Routes that use LFO 3 as their source stay set while the LFO is off, but they receive no movement. Turning it on again brings the modulation back as it was.\n\n"
      "The A6 receives the switch as its enable value." },
    { "lfo3.startson",
      "LFO 3 Starts On",
      "Starts On chooses the event that starts the cycle of LFO 3.\n"
      "It decides whether the LFO begins with a note or with its trigger.",
      "Start on the note for repeatable, in-time modulation on every key.",
      "Starting with the note gives each voice the same modulation from the same point. Starting with the trigger lets the trigger source decide.\n\n"
      "The phase setting sets where in the cycle LFO 3 begins." },
    { "lfo3.freerun",
      "LFO 3 Freerun",
      "Freerun lets LFO 3 cycle continuously instead of restarting with each note.\n"
      "Each voice then meets the LFO wherever it happens to be.",
      "Use freerun for ensemble-like motion across chords.",
      "A free-running LFO ignores note starts and triggers, so chords get voices modulated out of step with each other. With freerun off every note restarts the LFO.\n\n"
      "The phase control has no fixed meaning while the LFO runs freely." },
    { "lfo3.syncsource",
      "LFO 3 Sync Source",
      "Sync Source chooses the clock that LFO 3 follows.\n"
      "With a clock chosen the LFO's speed comes from the tempo and the period size.",
      "Sync LFOs to the clock so that filter sweeps land on the beat.",
      "When LFO 3 follows a clock, the rate control no longer sets its speed. The period size decides how many beats one cycle lasts.\n\n"
      "With no clock the LFO runs at its own rate." },
    { "lfo3.periodsize",
      "LFO 3 Period Size",
      "Period Size sets how long one cycle of LFO 3 lasts when it follows a clock.\n"
      "It is measured in note values of the tempo.",
      "Try one bar for slow sweeps and a sixteenth for rhythmic gating.",
      "The period size only matters while a sync source is chosen. Changing the tempo then changes the LFO's speed with it.\n\n"
      "Dotted and triplet sizes give cross-rhythms against the arpeggiator." },
    { "sh.samplesource",
      "S&H Sample Source",
      "Sample Source chooses the modulation source that the sample and hold reads.\n"
      "At each step it takes the source's value and holds it until the next.",
      "Sample noise for random steps, or an LFO for stepped patterns.",
      "The held values form a staircase that follows the source at the S&H rate or at its trigger. Routes can then use the S&H output like any other source.\n\n"
      "A slow LFO as the sample source gives a rising and falling staircase." },
    { "sh.level",
      "S&H Level",
      "Level sets how strongly the sample and hold output moves its destinations.\n"
      "It runs from -100 to 100 percent; negative values invert the steps.",
      "Keep the level low on pitch destinations unless wild jumps are wanted.",
      "The level scales the held values before they reach the routes. Inverting the level turns upward steps into downward ones.\n\n"
      "At 0 the sample and hold has no effect." },
    { "sh.offset",
      "S&H Offset",
      "Offset shifts the sample and hold output by -100 to 100 percent.\n"
      "It moves the centre of the stepped modulation.",
      "Use the offset to keep random filter steps above the cutoff setting.",
      "The offset is added to the held values, so the steps move around another point. Together with the level it sets the range the steps cover.\n\n"
      "Large offsets can pin a destination at the end of its range." },
    { "sh.rate",
      "S&H Rate",
      "Rate sets how often the sample and hold takes a new value, from 0.02 to 100 steps per second.\n"
      "Faster rates give a busier, more random texture.",
      "Around 8 steps per second gives the classic random filter burble.",
      "When the sample and hold follows a clock, its sync source and period size set the step speed instead. Very fast rates make the steps blur into noise.\n\n"
      "The S&H MOD route can move the rate during a note." },
    { "sh.enable",
      "S&H Enable",
      "This switch turns the sample and hold on or off.\n"
      "While it is off it sends no modulation.",
      "Turn it off when no route uses it.",
      "Routes that use the sample and hold keep their settings while it is off. Turning it on again brings the modulation back.\n\n"
      "The A6 receives the switch as its enable value." },
    { "sh.triggersource",
      "S&H Trigger Source",
      "Trigger Source chooses the modulation source that makes the sample and hold take a new value.\n"
      "The trigger level and type decide when it counts.",
      "Trigger from a key event to get one random value per note.",
      "A trigger lets the sample and hold step on events instead of at a steady rate. Each trigger takes one new sample.\n\n"
      "Combine the trigger with a noise sample source for a new random value on every note." },
    { "sh.triggerlevel",
      "S&H Trigger Level",
      "Trigger Level sets the level the trigger source must cross to take a new sample.\n"
      "It runs from -100 to 100 percent.",
      "Set it just below the source's peaks for dependable steps.",
      "A low level triggers on small movements; a high level only on strong peaks of the trigger source.\n\n"
      "The trigger type decides which direction of crossing counts." },
    { "sh.triggertype",
      "S&H Trigger Type",
      "Trigger Type chooses how the trigger source is compared with the trigger level.\n"
      "It covers negative, positive and absolute crossings.",
      "Use an absolute type for sources that swing both ways.",
      "The type decides whether rising crossings, falling crossings or both take a new sample. With an absolute type only the size of the source counts.\n\n"
      "Change it while watching the held steps to hear the difference." },
    { "sh.syncsource",
      "S&H Sync Source",
      "Sync Source chooses the clock the sample and hold steps with.\n"
      "With a clock chosen, the tempo and period size set the step speed.",
      "Sync it to the clock for random patterns that stay on the beat.",
      "While a clock is chosen the rate control no longer sets the step speed. The period size decides how many steps fall in a beat.\n\n"
      "With no clock the sample and hold runs at its own rate." },
    { "sh.periodsize",
      "S&H Period Size",
      "Period Size sets the length of one sample and hold step when it follows a clock.\n"
      "It is measured in note values of the tempo.",
      "Sixteenths give the familiar stepped filter pattern.",
      "The period size only matters while a sync source is chosen. Changing the tempo changes the step speed with it.\n\n"
      "Longer sizes give slowly changing random values for pads." },
    { "env1.delaytime",
      "ENV 1 Delay Time",
      "Delay Time sets how long ENV 1 takes for its delay stage before the attack begins.\n"
      "ENV 1 is the pitch envelope.",
      "Delay the envelope to let a sound start plain and change later.",
      "Envelope times use the A6's envelope time scale, from 0 up to its longest setting. During the delay the envelope holds its offset level.\n\n"
      "It usually bends the oscillators' pitch. The envelope panel draws the stages so the effect of each time can be seen." },
    { "env1.attacktime",
      "ENV 1 Attack Time",
      "Attack Time sets how long ENV 1 takes for its attack stage, from the start to the attack level.\n"
      "ENV 1 is the pitch envelope.",
      "A short attack gives a sharp, immediate sweep.",
      "Envelope times use the A6's envelope time scale, from 0 up to its longest setting. The attack curve is chosen with the envelope shape.\n\n"
      "It usually bends the oscillators' pitch. The envelope panel draws the stages so the effect of each time can be seen." },
    { "env1.decay1time",
      "ENV 1 Decay 1 Time",
      "Decay 1 Time sets how long ENV 1 takes for its first decay stage, from the attack level to the decay 2 level.\n"
      "ENV 1 is the pitch envelope.",
      "A fast first decay followed by a slower second one gives a natural pluck.",
      "Envelope times use the A6's envelope time scale, from 0 up to its longest setting. The A6's envelopes have two decay stages, so the fall after the attack can change speed.\n\n"
      "It usually bends the oscillators' pitch. The envelope panel draws the stages so the effect of each time can be seen." },
    { "env1.decay2time",
      "ENV 1 Decay 2 Time",
      "Decay 2 Time sets how long ENV 1 takes for its second decay stage, from the decay 2 level to the sustain level.\n"
      "ENV 1 is the pitch envelope.",
      "Use a long second decay for sounds that keep fading while the key is held.",
      "Envelope times use the A6's envelope time scale, from 0 up to its longest setting. After this stage the envelope stays at its sustain level until the key is released.\n\n"
      "It usually bends the oscillators' pitch. The envelope panel draws the stages so the effect of each time can be seen." },
    { "env1.release1time",
      "ENV 1 Release 1 Time",
      "Release 1 Time sets how long ENV 1 takes for its first release stage after the key is let go, down to the release 2 level.\n"
      "ENV 1 is the pitch envelope.",
      "A short first release with a long second one gives a quick drop and a soft tail.",
      "Envelope times use the A6's envelope time scale, from 0 up to its longest setting. The A6's envelopes have two release stages.\n\n"
      "It usually bends the oscillators' pitch. The envelope panel draws the stages so the effect of each time can be seen." },
    { "env1.release2time",
      "ENV 1 Release 2 Time",
      "Release 2 Time sets how long ENV 1 takes for its second release stage, from the release 2 level to the end.\n"
      "ENV 1 is the pitch envelope.",
      "Lengthen it to let the sweep settle slowly after the note.",
      "Envelope times use the A6's envelope time scale, from 0 up to its longest setting. The envelope ends at its offset level when this stage is over.\n\n"
      "It usually bends the oscillators' pitch. The envelope panel draws the stages so the effect of each time can be seen." },
    { "env1.shape",
      "ENV 1 Shape",
      "Shape chooses the curve of ENV 1's stages.\n"
      "Linear, exponential, logarithmic and S-curve shapes are available.",
      "Try a logarithmic attack for a sweep that rises fast and settles.",
      "The curve changes how each stage moves between its start and end levels without changing its time. The envelope panel can also set curves per stage.\n\n"
      "It usually bends the oscillators' pitch." },
    { "env1.decay2level",
      "ENV 1 Decay 2 Level",
      "Decay 2 Level sets the level ENV 1 reaches at the end of the first decay stage.\n"
      "It runs from -100 to 100 percent.",
      "Set it above the sustain level for a two-step fall.",
      "Negative levels make the envelope move its destinations the other way. It is also the level at which the second decay stage starts.\n\n"
      "It usually bends the oscillators' pitch." },
    { "env1.sustainlevel",
      "ENV 1 Sustain Level",
      "Sustain Level sets the level ENV 1 reaches while the key is held after the decay stages.\n"
      "It runs from -100 to 100 percent.",
      "Set it low so the sweep falls back after its peak.",
      "Negative levels make the envelope move its destinations the other way. The envelope stays at this level until the key is released.\n\n"
      "It usually bends the oscillators' pitch." },
    { "env1.release2level",
      "ENV 1 Release 2 Level",
      "Release 2 Level sets the level ENV 1 reaches at the end of the first release stage.\n"
      "It runs from -100 to 100 percent.",
      "Keep it low for a quick fade after release with a soft tail.",
      "Negative levels make the envelope move its destinations the other way. The second release stage moves from this level to the end.\n\n"
      "It usually bends the oscillators' pitch." },
    { "env1.offsetlevel",
      "ENV 1 Offset Level",
      "Offset Level sets the level ENV 1 reaches before it starts and after it ends.\n"
      "It runs from -100 to 100 percent.",
      "Leave it at 0 unless the destination should rest away from its setting.",
      "Negative levels make the envelope move its destinations the other way. The offset is the envelope's resting level during the delay stage and after the release.\n\n"
      "It usually bends the oscillators' pitch." },
    { "env1.attacklevel",
      "ENV 1 Attack Level",
      "Attack Level sets the level ENV 1 reaches at the peak of the attack stage.\n"
      "It runs from -100 to 100 percent.",
      "Lower the attack level below the decay 2 level for a swell after the attack.",
      "Negative levels make the envelope move its destinations the other way. The first decay stage starts from this level.\n\n"
      "It usually bends the oscillators' pitch." },
    { "env1.polarity",
      "ENV 1 Polarity",
      "Polarity chooses whether ENV 1 works positively or negatively.\n"
      "A negative envelope moves its destinations the opposite way.",
      "Use a negative polarity to close a filter with the envelope instead of opening it.",
      "Reversing the polarity turns the whole envelope upside down without changing its times or curve. Routes from ENV 1 then push their destinations down where they pushed up.\n\n"
      "It usually bends the oscillators' pitch." },
    { "env1.triggermode",
      "ENV 1 Trigger Mode",
      "Trigger Mode chooses what starts and ends ENV 1.\n"
      "The modes range from the normal key triggering to free running and trigger-driven modes.",
      "Keep a normal mode for ordinary playing and try the free-running modes for evolving sounds.",
      "The A6 offers Normal 1, Normal 2, Freerun, FR-Sustain, SUS-REL, Mod Trig and Mod Trig Gate. The modulation trigger modes take their start from the envelope's trigger source instead of the key.\n\n"
      "It usually bends the oscillators' pitch." },
    { "env1.triggersource",
      "ENV 1 Trigger Source",
      "Trigger Source chooses the modulation source that can trigger ENV 1.\n"
      "It is used by the trigger modes that listen to a source instead of the key.",
      "Trigger the envelope from an LFO to repeat it in rhythm.",
      "When the chosen source crosses the trigger level, ENV 1 starts again. The trigger type and polarity decide which crossings count.\n\n"
      "It usually bends the oscillators' pitch." },
    { "env1.triggerlevel",
      "ENV 1 Trigger Level",
      "Trigger Level sets the level the trigger source must cross to trigger ENV 1.\n"
      "It runs from -100 to 100 percent.",
      "Set it close to the source's peaks so that only strong movements trigger.",
      "A low level makes the envelope fire on small movements of the source. The level is compared using the trigger type and polarity.\n\n"
      "Use the envelope display to check how often it fires." },
    { "env1.triggerpolarity",
      "ENV 1 Trigger Polarity",
      "Trigger Polarity chooses which direction of crossing triggers ENV 1.\n"
      "The trigger source can fire on a rise or on a fall.",
      "Pick the polarity that matches the edge of the source you want to follow.",
      "The polarity works together with the trigger level. A falling trigger can start the envelope when a source drops away.\n\n"
      "It has no effect while the envelope is triggered only by the key." },
    { "env1.triggerenable",
      "ENV 1 Trigger Enable",
      "This switch lets the trigger source trigger ENV 1.\n"
      "While it is off only the key triggers the envelope.",
      "Turn it on only when the trigger source and level are set.",
      "The enable lets you keep a trigger set up without it acting. Turning it on adds the source's triggers to the normal ones.\n\n"
      "The A6 receives the switch as an on or off value." },
    { "env1.retriggerstage",
      "ENV 1 Retrigger Stage",
      "Retrigger Stage chooses the stage ENV 1 jumps to when it is triggered again while running.\n"
      "It lets a retrigger skip the delay or attack.",
      "Retrigger into the decay for a repeating pluck without a new attack.",
      "When a new trigger arrives before the envelope has ended, it restarts from this stage instead of the beginning. This smooths fast repeated triggers.\n\n"
      "It usually bends the oscillators' pitch." },
    { "env1.trigselect",
      "ENV 1 Trigger Select",
      "Trigger Select chooses whether a new trigger starts ENV 1 afresh or retriggers it.\n"
      "The choices are Trigger and Re-Trigger.",
      "Use Re-Trigger for legato lines that should not restart the whole envelope.",
      "With Trigger every new event restarts the envelope from the beginning. With Re-Trigger it continues from the retrigger stage.\n\n"
      "The choice matters most for fast playing and for looped envelopes." },
    { "env1.loopstart",
      "ENV 1 Loop Start",
      "Loop Start sets the stage where ENV 1's loop begins.\n"
      "The choices are Delay, Attack, Decay 1, Decay 2 and Sustain.",
      "Loop from Attack to Decay 1 for a repeating swell.",
      "A looped envelope repeats the stages between the loop start and the loop end, so it can act like a complex LFO. The loop count and type decide how it repeats.\n\n"
      "It usually bends the oscillators' pitch." },
    { "env1.loopend",
      "ENV 1 Loop End",
      "Loop End sets the stage where ENV 1's loop turns back.\n"
      "The choices run from Attack to Release 2.",
      "End the loop on Sustain to keep it cycling while the key is held.",
      "The end must lie after the loop start for the loop to play. Ending on a release stage loops through the release as well.\n\n"
      "The envelope panel shows the loop points on the graph." },
    { "env1.loopcount",
      "ENV 1 Loop Count",
      "Loop Count sets how many times ENV 1's loop repeats, from 0 to 255.\n"
      "At 0 the loop does not play.",
      "Use a few repeats for a stutter at the start of each note.",
      "After the set number of repeats the envelope continues with the stages after the loop end. The highest counts keep the loop running as long as the note lasts.\n\n"
      "The loop type decides the direction of each pass." },
    { "env1.looptype",
      "ENV 1 Loop Type",
      "Loop Type chooses how ENV 1 runs through its loop.\n"
      "The choices are Forward, Reverse and Rock N' Roll.",
      "Rock N' Roll goes back and forth for a smooth, LFO-like loop.",
      "Forward repeats the loop from start to end, Reverse from end to start, and Rock N' Roll alternates the two.\n\n"
      "Combine the type with curves to shape the loop's motion." },
    { "env1.smoothtime",
      "ENV 1 Smooth Time",
      "Smooth Time sets how long ENV 1 takes to move smoothly into a new stage.\n"
      "It rounds off sudden jumps between stages.",
      "A little smoothing removes clicks from fast envelope changes.",
      "Smoothing matters most when a stage starts far from where the previous one ended, such as on a retrigger. The smooth slope sets the curve of that transition.\n\n"
      "At 0 the envelope changes without smoothing." },
    { "env1.smoothslope",
      "ENV 1 Smooth Slope",
      "Smooth Slope chooses the curve of ENV 1's smoothing transitions.\n"
      "It works together with the smooth time.",
      "Pick a gentle curve when smoothing pitch destinations.",
      "The slope uses the same curve shapes as the stages. It only matters while the smooth time is above 0.\n\n"
      "The editor keeps the curve with the envelope's other curves." },
    { "env1.reset",
      "ENV 1 Reset",
      "Reset chooses how ENV 1 behaves when a voice is reused for a new note.\n"
      "The choices are Normal, Legato, Reassign and Analog.",
      "Legato keeps the envelope running between overlapping notes.",
      "Normal restarts the envelope from its offset level. Analog restarts it from the level it has reached, as older analog synthesizers do, which avoids clicks.\n\n"
      "The choice matters most for fast playing and mono Programs." },
    { "env1.sustainpedal",
      "ENV 1 Sustain Pedal",
      "This switch lets the sustain pedal hold ENV 1 in its sustain stage.\n"
      "With it off the envelope releases when the key is let go, pedal or not.",
      "Turn it off on the pitch or filter envelope to keep releases moving under the pedal.",
      "Each envelope follows the pedal separately, so the amplitude can be held while other envelopes release.\n\n"
      "The A6 receives the switch as an on or off value." },
    { "env1.keytrack",
      "ENV 1 Key Track",
      "Key Track sets how much the played note changes the times of ENV 1.\n"
      "Positive values make higher notes faster; negative values slow them.",
      "Use a little positive tracking so high notes decay faster, as on acoustic instruments.",
      "The tracking is measured from the key base note, so notes above and below it are changed in opposite directions. It runs from -100 to 100 percent.\n\n"
      "At 0 every note uses the same times." },
    { "env1.keybase",
      "ENV 1 Key Base",
      "Key Base sets the note at which ENV 1's key tracking has no effect.\n"
      "It is a MIDI note number from 0 to 127.",
      "Set it near the middle of the range you play, such as 60 for middle C.",
      "Notes above the base and notes below it are changed in opposite directions by the key tracking. The same base is used by the level tracking.\n\n"
      "It has no effect while both trackings are at 0." },
    { "env1.leveltrack",
      "ENV 1 Level Track",
      "Level Track sets how much the played note changes the levels of ENV 1.\n"
      "It runs from -100 to 100 percent around the key base.",
      "Use positive tracking so high notes get a stronger sweep.",
      "Level tracking scales the envelope's output by the distance of the note from the key base.\n\n"
      "It usually bends the oscillators' pitch." },
    { "env1.velocitymod",
      "ENV 1 Velocity Mod",
      "Velocity Mod sets how much key velocity scales ENV 1.\n"
      "It runs from -100 to 100 percent.",
      "Add velocity so harder playing gives a louder or brighter note.",
      "Positive values make harder playing give a larger envelope; negative values make it smaller. At 0 every note gets the same envelope.\n\n"
      "It usually bends the oscillators' pitch." },
    { "env1.releasemod",
      "ENV 1 Release Mod",
      "Release Mod sets how much the key's release velocity changes ENV 1's release.\n"
      "It runs from -100 to 100 percent.",
      "Use it so that letting go of a key quickly shortens the tail.",
      "Release velocity measures how fast a key comes up. Keyboards that do not send release velocity leave the release unchanged.\n\n"
      "At 0 the release always runs at its set times." },
    { "env2.delaytime",
      "ENV 2 Delay Time",
      "Delay Time sets how long ENV 2 takes for its delay stage before the attack begins.\n"
      "ENV 2 is the filter envelope.",
      "Delay the envelope to let a sound start plain and change later.",
      "Envelope times use the A6's envelope time scale, from 0 up to its longest setting. During the delay the envelope holds its offset level.\n\n"
      "It usually sweeps the filter cutoff. The envelope panel draws the stages so the effect of each time can be seen." },
    { "env2.attacktime",
      "ENV 2 Attack Time",
      "Attack Time sets how long ENV 2 takes for its attack stage, from the start to the attack level.\n"
      "ENV 2 is the filter envelope.",
      "A short attack gives a sharp, immediate sweep.",
      "Envelope times use the A6's envelope time scale, from 0 up to its longest setting. The attack curve is chosen with the envelope shape.\n\n"
      "It usually sweeps the filter cutoff. The envelope panel draws the stages so the effect of each time can be seen." },
    { "env2.decay1time",
      "ENV 2 Decay 1 Time",
      "Decay 1 Time sets how long ENV 2 takes for its first decay stage, from the attack level to the decay 2 level.\n"
      "ENV 2 is the filter envelope.",
      "A fast first decay followed by a slower second one gives a natural pluck.",
      "Envelope times use the A6's envelope time scale, from 0 up to its longest setting. The A6's envelopes have two decay stages, so the fall after the attack can change speed.\n\n"
      "It usually sweeps the filter cutoff. The envelope panel draws the stages so the effect of each time can be seen." },
    { "env2.decay2time",
      "ENV 2 Decay 2 Time",
      "Decay 2 Time sets how long ENV 2 takes for its second decay stage, from the decay 2 level to the sustain level.\n"
      "ENV 2 is the filter envelope.",
      "Use a long second decay for sounds that keep fading while the key is held.",
      "Envelope times use the A6's envelope time scale, from 0 up to its longest setting. After this stage the envelope stays at its sustain level until the key is released.\n\n"
      "It usually sweeps the filter cutoff. The envelope panel draws the stages so the effect of each time can be seen." },
    { "env2.release1time",
      "ENV 2 Release 1 Time",
      "Release 1 Time sets how long ENV 2 takes for its first release stage after the key is let go, down to the release 2 level.\n"
      "ENV 2 is the filter envelope.",
      "A short first release with a long second one gives a quick drop and a soft tail.",
      "Envelope times use the A6's envelope time scale, from 0 up to its longest setting. The A6's envelopes have two release stages.\n\n"
      "It usually sweeps the filter cutoff. The envelope panel draws the stages so the effect of each time can be seen." },
    { "env2.release2time",
      "ENV 2 Release 2 Time",
      "Release 2 Time sets how long ENV 2 takes for its second release stage, from the release 2 level to the end.\n"
      "ENV 2 is the filter envelope.",
      "Lengthen it to let the sweep settle slowly after the note.",
      "Envelope times use the A6's envelope time scale, from 0 up to its longest setting. The envelope ends at its offset level when this stage is over.\n\n"
      "It usually sweeps the filter cutoff. The envelope panel draws the stages so the effect of each time can be seen." },
    { "env2.shape",
      "ENV 2 Shape",
      "Shape chooses the curve of ENV 2's stages.\n"
      "Linear, exponential, logarithmic and S-curve shapes are available.",
      "Try a logarithmic attack for a sweep that rises fast and settles.",
      "The curve changes how each stage moves between its start and end levels without changing its time. The envelope panel can also set curves per stage.\n\n"
      "It usually sweeps the filter cutoff." },
    { "env2.decay2level",
      "ENV 2 Decay 2 Level",
      "Decay 2 Level sets the level ENV 2 reaches at the end of the first decay stage.\n"
      "It runs from -100 to 100 percent.",
      "Set it above the sustain level for a two-step fall.",
      "Negative levels make the envelope move its destinations the other way. It is also the level at which the second decay stage starts.\n\n"
      "It usually sweeps the filter cutoff." },
    { "env2.sustainlevel",
      "ENV 2 Sustain Level",
      "Sustain Level sets the level ENV 2 reaches while the key is held after the decay stages.\n"
      "It runs from -100 to 100 percent.",
      "Set it low so the sweep falls back after its peak.",
      "Negative levels make the envelope move its destinations the other way. The envelope stays at this level until the key is released.\n\n"
      "It usually sweeps the filter cutoff." },
    { "env2.release2level",
      "ENV 2 Release 2 Level",
      "Release 2 Level sets the level ENV 2 reaches at the end of the first release stage.\n"
      "It runs from -100 to 100 percent.",
      "Keep it low for a quick fade after release with a soft tail.",
      "Negative levels make the envelope move its destinations the other way. The second release stage moves from this level to the end.\n\n"
      "It usually sweeps the filter cutoff." },
    { "env2.offsetlevel",
      "ENV 2 Offset Level",
      "Offset Level sets the level ENV 2 reaches before it starts and after it ends.\n"
      "It runs from -100 to 100 percent.",
      "Leave it at 0 unless the destination should rest away from its setting.",
      "Negative levels make the envelope move its destinations the other way. The offset is the envelope's resting level during the delay stage and after the release.\n\n"
      "It usually sweeps the filter cutoff." },
    { "env2.attacklevel",
      "ENV 2 Attack Level",
      "Attack Level sets the level ENV 2 reaches at the peak of the attack stage.\n"
      "It runs from -100 to 100 percent.",
      "Lower the attack level below the decay 2 level for a swell after the attack.",
      "Negative levels make the envelope move its destinations the other way. The first decay stage starts from this level.\n\n"
      "It usually sweeps the filter cutoff." },
    { "env2.polarity",
      "ENV 2 Polarity",
      "Polarity chooses whether ENV 2 works positively or negatively.\n"
      "A negative envelope moves its destinations the opposite way.",
      "Use a negative polarity to close a filter with the envelope instead of opening it.",
      "Reversing the polarity turns the whole envelope upside down without changing its times or curve. Routes from ENV 2 then push their destinations down where they pushed up.\n\n"
      "It usually sweeps the filter cutoff." },
    { "env2.triggermode",
      "ENV 2 Trigger Mode",
      "Trigger Mode chooses what starts and ends ENV 2.\n"
      "The modes range from the normal key triggering to free running and trigger-driven modes.",
      "Keep a normal mode for ordinary playing and try the free-running modes for evolving sounds.",
      "The A6 offers Normal 1, Normal 2, Freerun, FR-Sustain, SUS-REL, Mod Trig and Mod Trig Gate. The modulation trigger modes take their start from the envelope's trigger source instead of the key.\n\n"
      "It usually sweeps the filter cutoff." },
    { "env2.triggersource",
      "ENV 2 Trigger Source",
      "Trigger Source chooses the modulation source that can trigger ENV 2.\n"
      "It is used by the trigger modes that listen to a source instead of the key.",
      "Trigger the envelope from an LFO to repeat it in rhythm.",
      "When the chosen source crosses the trigger level, ENV 2 starts again. The trigger type and polarity decide which crossings count.\n\n"
      "It usually sweeps the filter cutoff." },
    { "env2.triggerlevel",
      "ENV 2 Trigger Level",
      "Trigger Level sets the level the trigger source must cross to trigger ENV 2.\n"
      "It runs from -100 to 100 percent.",
      "Set it close to the source's peaks so that only strong movements trigger.",
      "A low level makes the envelope fire on small movements of the source. The level is compared using the trigger type and polarity.\n\n"
      "Use the envelope display to check how often it fires." },
    { "env2.triggerpolarity",
      "ENV 2 Trigger Polarity",
      "Trigger Polarity chooses which direction of crossing triggers ENV 2.\n"
      "The trigger source can fire on a rise or on a fall.",
      "Pick the polarity that matches the edge of the source you want to follow.",
      "The polarity works together with the trigger level. A falling trigger can start the envelope when a source drops away.\n\n"
      "It has no effect while the envelope is triggered only by the key." },
    { "env2.triggerenable",
      "ENV 2 Trigger Enable",
      "This switch lets the trigger source trigger ENV 2.\n"
      "While it is off only the key triggers the envelope.",
      "Turn it on only when the trigger source and level are set.",
      "The enable lets you keep a trigger set up without it acting. Turning it on adds the source's triggers to the normal ones.\n\n"
      "The A6 receives the switch as an on or off value." },
    { "env2.retriggerstage",
      "ENV 2 Retrigger Stage",
      "Retrigger Stage chooses the stage ENV 2 jumps to when it is triggered again while running.\n"
      "It lets a retrigger skip the delay or attack.",
      "Retrigger into the decay for a repeating pluck without a new attack.",
      "When a new trigger arrives before the envelope has ended, it restarts from this stage instead of the beginning. This smooths fast repeated triggers.\n\n"
      "It usually sweeps the filter cutoff." },
    { "env2.trigselect",
      "ENV 2 Trigger Select",
      "Trigger Select chooses whether a new trigger starts ENV 2 afresh or retriggers it.\n"
      "The choices are Trigger and Re-Trigger.",
      "Use Re-Trigger for legato lines that should not restart the whole envelope.",
      "With Trigger every new event restarts the envelope from the beginning. With Re-Trigger it continues from the retrigger stage.\n\n"
      "The choice matters most for fast playing and for looped envelopes." },
    { "env2.loopstart",
      "ENV 2 Loop Start",
      "Loop Start sets the stage where ENV 2's loop begins.\n"
      "The choices are Delay, Attack, Decay 1, Decay 2 and Sustain.",
      "Loop from Attack to Decay 1 for a repeating swell.",
      "A looped envelope repeats the stages between the loop start and the loop end, so it can act like a complex LFO. The loop count and type decide how it repeats.\n\n"
      "It usually sweeps the filter cutoff." },
    { "env2.loopend",
      "ENV 2 Loop End",
      "Loop End sets the stage where ENV 2's loop turns back.\n"
      "The choices run from Attack to Release 2.",
      "End the loop on Sustain to keep it cycling while the key is held.",
      "The end must lie after the loop start for the loop to play. Ending on a release stage loops through the release as well.\n\n"
      "The envelope panel shows the loop points on the graph." },
    { "env2.loopcount",
      "ENV 2 Loop Count",
      "Loop Count sets how many times ENV 2's loop repeats, from 0 to 255.\n"
      "At 0 the loop does not play.",
      "Use a few repeats for a stutter at the start of each note.",
      "After the set number of repeats the envelope continues with the stages after the loop end. The highest counts keep the loop running as long as the note lasts.\n\n"
      "The loop type decides the direction of each pass." },
    { "env2.looptype",
      "ENV 2 Loop Type",
      "Loop Type chooses how ENV 2 runs through its loop.\n"
      "The choices are Forward, Reverse and Rock N' Roll.",
      "Rock N' Roll goes back and forth for a smooth, LFO-like loop.",
      "Forward repeats the loop from start to end, Reverse from end to start, and Rock N' Roll alternates the two.\n\n"
      "Combine the type with curves to shape the loop's motion." },
    { "env2.smoothtime",
      "ENV 2 Smooth Time",
      "Smooth Time sets how long ENV 2 takes to move smoothly into a new stage.\n"
      "It rounds off sudden jumps between stages.",
      "A little smoothing removes clicks from fast envelope changes.",
      "Smoothing matters most when a stage starts far from where the previous one ended, such as on a retrigger. The smooth slope sets the curve of that transition.\n\n"
      "At 0 the envelope changes without smoothing." },
    { "env2.smoothslope",
      "ENV 2 Smooth Slope",
      "Smooth Slope chooses the curve of ENV 2's smoothing transitions.\n"
      "It works together with the smooth time.",
      "Pick a gentle curve when smoothing pitch destinations.",
      "The slope uses the same curve shapes as the stages. It only matters while the smooth time is above 0.\n\n"
      "The editor keeps the curve with the envelope's other curves." },
    { "env2.reset",
      "ENV 2 Reset",
      "Reset chooses how ENV 2 behaves when a voice is reused for a new note.\n"
      "The choices are Normal, Legato, Reassign and Analog.",
      "Legato keeps the envelope running between overlapping notes.",
      "Normal restarts the envelope from its offset level. Analog restarts it from the level it has reached, as older analog synthesizers do, which avoids clicks.\n\n"
      "The choice matters most for fast playing and mono Programs." },
    { "env2.sustainpedal",
      "ENV 2 Sustain Pedal",
      "This switch lets the sustain pedal hold ENV 2 in its sustain stage.\n"
      "With it off the envelope releases when the key is let go, pedal or not.",
      "Turn it off on the pitch or filter envelope to keep releases moving under the pedal.",
      "Each envelope follows the pedal separately, so the amplitude can be held while other envelopes release.\n\n"
      "The A6 receives the switch as an on or off value." },
    { "env2.keytrack",
      "ENV 2 Key Track",
      "Key Track sets how much the played note changes the times of ENV 2.\n"
      "Positive values make higher notes faster; negative values slow them.",
      "Use a little positive tracking so high notes decay faster, as on acoustic instruments.",
      "The tracking is measured from the key base note, so notes above and below it are changed in opposite directions. It runs from -100 to 100 percent.\n\n"
      "At 0 every note uses the same times." },
    { "env2.keybase",
      "ENV 2 Key Base",
      "Key Base sets the note at which ENV 2's key tracking has no effect.\n"
      "It is a MIDI note number from 0 to 127.",
      "Set it near the middle of the range you play, such as 60 for middle C.",
      "Notes above the base and notes below it are changed in opposite directions by the key tracking. The same base is used by the level tracking.\n\n"
      "It has no effect while both trackings are at 0." },
    { "env2.leveltrack",
      "ENV 2 Level Track",
      "Level Track sets how much the played note changes the levels of ENV 2.\n"
      "It runs from -100 to 100 percent around the key base.",
      "Use positive tracking so high notes get a stronger sweep.",
      "Level tracking scales the envelope's output by the distance of the note from the key base.\n\n"
      "It usually sweeps the filter cutoff." },
    { "env2.velocitymod",
      "ENV 2 Velocity Mod",
      "Velocity Mod sets how much key velocity scales ENV 2.\n"
      "It runs from -100 to 100 percent.",
      "Add velocity so harder playing gives a louder or brighter note.",
      "Positive values make harder playing give a larger envelope; negative values make it smaller. At 0 every note gets the same envelope.\n\n"
      "It usually sweeps the filter cutoff." },
    { "env2.releasemod",
      "ENV 2 Release Mod",
      "Release Mod sets how much the key's release velocity changes ENV 2's release.\n"
      "It runs from -100 to 100 percent.",
      "Use it so that letting go of a key quickly shortens the tail.",
      "Release velocity measures how fast a key comes up. Keyboards that do not send release velocity leave the release unchanged.\n\n"
      "At 0 the release always runs at its set times." },
    { "env3.delaytime",
      "ENV 3 Delay Time",
      "Delay Time sets how long ENV 3 takes for its delay stage before the attack begins.\n"
      "ENV 3 is the amplitude envelope.",
      "Delay the envelope to let a sound start plain and change later.",
      "Envelope times use the A6's envelope time scale, from 0 up to its longest setting. During the delay the envelope holds its offset level.\n\n"
      "It shapes the loudness of every note. The envelope panel draws the stages so the effect of each time can be seen." },
    { "env3.attacktime",
      "ENV 3 Attack Time",
      "Attack Time sets how long ENV 3 takes for its attack stage, from the start to the attack level.\n"
      "ENV 3 is the amplitude envelope.",
      "Short attacks give percussive starts; long ones let sounds swell in.",
      "Envelope times use the A6's envelope time scale, from 0 up to its longest setting. The attack curve is chosen with the envelope shape.\n\n"
      "It shapes the loudness of every note. The envelope panel draws the stages so the effect of each time can be seen." },
    { "env3.decay1time",
      "ENV 3 Decay 1 Time",
      "Decay 1 Time sets how long ENV 3 takes for its first decay stage, from the attack level to the decay 2 level.\n"
      "ENV 3 is the amplitude envelope.",
      "A fast first decay followed by a slower second one gives a natural pluck.",
      "Envelope times use the A6's envelope time scale, from 0 up to its longest setting. The A6's envelopes have two decay stages, so the fall after the attack can change speed.\n\n"
      "It shapes the loudness of every note. The envelope panel draws the stages so the effect of each time can be seen." },
    { "env3.decay2time",
      "ENV 3 Decay 2 Time",
      "Decay 2 Time sets how long ENV 3 takes for its second decay stage, from the decay 2 level to the sustain level.\n"
      "ENV 3 is the amplitude envelope.",
      "Use a long second decay for sounds that keep fading while the key is held.",
      "Envelope times use the A6's envelope time scale, from 0 up to its longest setting. After this stage the envelope stays at its sustain level until the key is released.\n\n"
      "It shapes the loudness of every note. The envelope panel draws the stages so the effect of each time can be seen." },
    { "env3.release1time",
      "ENV 3 Release 1 Time",
      "Release 1 Time sets how long ENV 3 takes for its first release stage after the key is let go, down to the release 2 level.\n"
      "ENV 3 is the amplitude envelope.",
      "A short first release with a long second one gives a quick drop and a soft tail.",
      "Envelope times use the A6's envelope time scale, from 0 up to its longest setting. The A6's envelopes have two release stages.\n\n"
      "It shapes the loudness of every note. The envelope panel draws the stages so the effect of each time can be seen." },
    { "env3.release2time",
      "ENV 3 Release 2 Time",
      "Release 2 Time sets how long ENV 3 takes for its second release stage, from the release 2 level to the end.\n"
      "ENV 3 is the amplitude envelope.",
      "Lengthen it for reverb-like tails.",
      "Envelope times use the A6's envelope time scale, from 0 up to its longest setting. The envelope ends at its offset level when this stage is over.\n\n"
      "It shapes the loudness of every note. The envelope panel draws the stages so the effect of each time can be seen." },
    { "env3.shape",
      "ENV 3 Shape",
      "Shape chooses the curve of ENV 3's stages.\n"
      "Linear, exponential, logarithmic and S-curve shapes are available.",
      "Exponential decays sound the most natural for amplitude.",
      "The curve changes how each stage moves between its start and end levels without changing its time. The envelope panel can also set curves per stage.\n\n"
      "It shapes the loudness of every note." },
    { "env3.decay2level",
      "ENV 3 Decay 2 Level",
      "Decay 2 Level sets the level ENV 3 reaches at the end of the first decay stage.\n"
      "It runs from -100 to 100 percent.",
      "Set it above the sustain level for a two-step fall.",
      "Negative levels make the envelope move its destinations the other way. It is also the level at which the second decay stage starts.\n\n"
      "It shapes the loudness of every note." },
    { "env3.sustainlevel",
      "ENV 3 Sustain Level",
      "Sustain Level sets the level ENV 3 reaches while the key is held after the decay stages.\n"
      "It runs from -100 to 100 percent.",
      "For organ-like sounds set the sustain level high and the decays short.",
      "Negative levels make the envelope move its destinations the other way. The envelope stays at this level until the key is released.\n\n"
      "It shapes the loudness of every note." },
    { "env3.release2level",
      "ENV 3 Release 2 Level",
      "Release 2 Level sets the level ENV 3 reaches at the end of the first release stage.\n"
      "It runs from -100 to 100 percent.",
      "Keep it low for a quick fade after release with a soft tail.",
      "Negative levels make the envelope move its destinations the other way. The second release stage moves from this level to the end.\n\n"
      "It shapes the loudness of every note." },
    { "env3.offsetlevel",
      "ENV 3 Offset Level",
      "Offset Level sets the level ENV 3 reaches before it starts and after it ends.\n"
      "It runs from -100 to 100 percent.",
      "Leave it at 0 unless the destination should rest away from its setting.",
      "Negative levels make the envelope move its destinations the other way. The offset is the envelope's resting level during the delay stage and after the release.\n\n"
      "It shapes the loudness of every note." },
    { "env3.attacklevel",
      "ENV 3 Attack Level",
      "Attack Level sets the level ENV 3 reaches at the peak of the attack stage.\n"
      "It runs from -100 to 100 percent.",
      "Lower the attack level below the decay 2 level for a swell after the attack.",
      "Negative levels make the envelope move its destinations the other way. The first decay stage starts from this level.\n\n"
      "It shapes the loudness of every note." },
    { "env3.polarity",
      "ENV 3 Polarity",
      "Polarity chooses whether ENV 3 works positively or negatively.\n"
      "A negative envelope moves its destinations the opposite way.",
      "Use a negative polarity to close a filter with the envelope instead of opening it.",
      "Reversing the polarity turns the whole envelope upside down without changing its times or curve. Routes from ENV 3 then push their destinations down where they pushed up.\n\n"
      "It shapes the loudness of every note." },
    { "env3.triggermode",
      "ENV 3 Trigger Mode",
      "Trigger Mode chooses what starts and ends ENV 3.\n"
      "The modes range from the normal key triggering to free running and trigger-driven modes.",
      "Keep a normal mode for ordinary playing and try the free-running modes for evolving sounds.",
      "The A6 offers Normal 1, Normal 2, Freerun, FR-Sustain, SUS-REL, Mod Trig and Mod Trig Gate. The modulation trigger modes take their start from the envelope's trigger source instead of the key.\n\n"
      "It shapes the loudness of every note." },
    { "env3.triggersource",
      "ENV 3 Trigger Source",
      "Trigger Source chooses the modulation source that can trigger ENV 3.\n"
      "It is used by the trigger modes that listen to a source instead of the key.",
      "Trigger the envelope from an LFO to repeat it in rhythm.",
      "When the chosen source crosses the trigger level, ENV 3 starts again. The trigger type and polarity decide which crossings count.\n\n"
      "It shapes the loudness of every note." },
    { "env3.triggerlevel",
      "ENV 3 Trigger Level",
      "Trigger Level sets the level the trigger source must cross to trigger ENV 3.\n"
      "It runs from -100 to 100 percent.",
      "Set it close to the source's peaks so that only strong movements trigger.",
      "A low level makes the envelope fire on small movements of the source. The level is compared using the trigger type and polarity.\n\n"
      "Use the envelope display to check how often it fires." },
    { "env3.triggerpolarity",
      "ENV 3 Trigger Polarity",
      "Trigger Polarity chooses which direction of crossing triggers ENV 3.\n"
      "The trigger source can fire on a rise or on a fall.",
      "Pick the polarity that matches the edge of the source you want to follow.",
      "The polarity works together with the trigger level. A falling trigger can start the envelope when a source drops away.\n\n"
      "It has no effect while the envelope is triggered only by the key." },
    { "env3.triggerenable",
      "ENV 3 Trigger Enable",
      "This switch lets the trigger source trigger ENV 3.\n"
      "While it is off only the key triggers the envelope.",
      "Turn it on only when the trigger source and level are set.",
      "The enable lets you keep a trigger set up without it acting. Turning it on adds the source's triggers to the normal ones.\n\n"
      "The A6 receives the switch as an on or off value." },
    { "env3.retriggerstage",
      "ENV 3 Retrigger Stage",
      "Retrigger Stage chooses the stage ENV 3 jumps to when it is triggered again while running.\n"
      "It lets a retrigger skip the delay or attack.",
      "Retrigger into the decay for a repeating pluck without a new attack.",
      "When a new trigger arrives before the envelope has ended, it restarts from this stage instead of the beginning. This smooths fast repeated triggers.\n\n"
      "It shapes the loudness of every note." },
    { "env3.trigselect",
      "ENV 3 Trigger Select",
      "Trigger Select chooses whether a new trigger starts ENV 3 afresh or retriggers it.\n"
      "The choices are Trigger and Re-Trigger.",
      "Use Re-Trigger for legato lines that should not restart the whole envelope.",
      "With Trigger every new event restarts the envelope from the beginning. With Re-Trigger it continues from the retrigger stage.\n\n"
      "The choice matters most for fast playing and for looped envelopes." },
    { "env3.loopstart",
      "ENV 3 Loop Start",
      "Loop Start sets the stage where ENV 3's loop begins.\n"
      "The choices are Delay, Attack, Decay 1, Decay 2 and Sustain.",
      "Loop from Attack to Decay 1 for a repeating swell.",
      "A looped envelope repeats the stages between the loop start and the loop end, so it can act like a complex LFO. The loop count and type decide how it repeats.\n\n"
      "It shapes the loudness of every note." },
    { "env3.loopend",
      "ENV 3 Loop End",
      "Loop End sets the stage where ENV 3's loop turns back.\n"
      "The choices run from Attack to Release 2.",
      "End the loop on Sustain to keep it cycling while the key is held.",
      "The end must lie after the loop start for the loop to play. Ending on a release stage loops through the release as well.\n\n"
      "The envelope panel shows the loop points on the graph." },
    { "env3.loopcount",
      "ENV 3 Loop Count",
      "Loop Count sets how many times ENV 3's loop repeats, from 0 to 255.\n"
      "At 0 the loop does not play.",
      "Use a few repeats for a stutter at the start of each note.",
      "After the set number of repeats the envelope continues with the stages after the loop end. The highest counts keep the loop running as long as the note lasts.\n\n"
      "The loop type decides the direction of each pass." },
    { "env3.looptype",
      "ENV 3 Loop Type",
      "Loop Type chooses how ENV 3 runs through its loop.\n"
      "The choices are Forward, Reverse and Rock N' Roll.",
      "Rock N' Roll goes back and forth for a smooth, LFO-like loop.",
      "Forward repeats the loop from start to end, Reverse from end to start, and Rock N' Roll alternates the two.\n\n"
      "Combine the type with curves to shape the loop's motion." },
    { "env3.smoothtime",
      "ENV 3 Smooth Time",
      "Smooth Time sets how long ENV 3 takes to move smoothly into a new stage.\n"
      "It rounds off sudden jumps between stages.",
      "A little smoothing removes clicks from fast envelope changes.",
      "Smoothing matters most when a stage starts far from where the previous one ended, such as on a retrigger. The smooth slope sets the curve of that transition.\n\n"
      "At 0 the envelope changes without smoothing." },
    { "env3.smoothslope",
      "ENV 3 Smooth Slope",
      "Smooth Slope chooses the curve of ENV 3's smoothing transitions.\n"
      "It works together with the smooth time.",
      "Pick a gentle curve when smoothing pitch destinations.",
      "The slope uses the same curve shapes as the stages. It only matters while the smooth time is above 0.\n\n"
      "The editor keeps the curve with the envelope's other curves." },
    { "env3.reset",
      "ENV 3 Reset",
      "Reset chooses how ENV 3 behaves when a voice is reused for a new note.\n"
      "The choices are Normal, Legato, Reassign and Analog.",
      "Legato keeps the envelope running between overlapping notes.",
      "Normal restarts the envelope from its offset level. Analog restarts it from the level it has reached, as older analog synthesizers do, which avoids clicks.\n\n"
      "The choice matters most for fast playing and mono Programs." },
    { "env3.sustainpedal",
      "ENV 3 Sustain Pedal",
      "This switch lets the sustain pedal hold ENV 3 in its sustain stage.\n"
      "With it off the envelope releases when the key is let go, pedal or not.",
      "Turn it off on the pitch or filter envelope to keep releases moving under the pedal.",
      "Each envelope follows the pedal separately, so the amplitude can be held while other envelopes release.\n\n"
      "The A6 receives the switch as an on or off value." },
    { "env3.keytrack",
      "ENV 3 Key Track",
      "Key Track sets how much the played note changes the times of ENV 3.\n"
      "Positive values make higher notes faster; negative values slow them.",
      "Use a little positive tracking so high notes decay faster, as on acoustic instruments.",
      "The tracking is measured from the key base note, so notes above and below it are changed in opposite directions. It runs from -100 to 100 percent.\n\n"
      "At 0 every note uses the same times." },
    { "env3.keybase",
      "ENV 3 Key Base",
      "Key Base sets the note at which ENV 3's key tracking has no effect.\n"
      "It is a MIDI note number from 0 to 127.",
      "Set it near the middle of the range you play, such as 60 for middle C.",
      "Notes above the base and notes below it are changed in opposite directions by the key tracking. The same base is used by the level tracking.\n\n"
      "It has no effect while both trackings are at 0." },
    { "env3.leveltrack",
      "ENV 3 Level Track",
      "Level Track sets how much the played note changes the levels of ENV 3.\n"
      "It runs from -100 to 100 percent around the key base.",
      "Use a little negative tracking so high notes sound softer.",
      "Level tracking scales the envelope's output by the distance of the note from the key base.\n\n"
      "It shapes the loudness of every note." },
    { "env3.velocitymod",
      "ENV 3 Velocity Mod",
      "Velocity Mod sets how much key velocity scales ENV 3.\n"
      "It runs from -100 to 100 percent.",
      "Add velocity so harder playing gives a louder or brighter note.",
      "Positive values make harder playing give a larger envelope; negative values make it smaller. At 0 every note gets the same envelope.\n\n"
      "It shapes the loudness of every note." },
    { "env3.releasemod",
      "ENV 3 Release Mod",
      "Release Mod sets how much the key's release velocity changes ENV 3's release.\n"
      "It runs from -100 to 100 percent.",
      "Use it so that letting go of a key quickly shortens the tail.",
      "Release velocity measures how fast a key comes up. Keyboards that do not send release velocity leave the release unchanged.\n\n"
      "At 0 the release always runs at its set times." },
};
} // namespace

// Returns a view of the table without building or searching anything, which is why it can be
// noexcept. The array has static storage duration and is constant-initialised, so the group can be
// requested during start-up of other static objects and the entries stay valid until the program
// ends; the caller has nothing to free. Because the array has internal linkage, this function is
// the route by which other translation units reach these texts. Finding an entry by its id is left
// to the caller.
ParameterHelpGroup modulationParameterHelp() noexcept
{
    // The count is taken from the array itself, so entries can be added or removed above without
    // updating a number here. With 16 entries for each of three LFOs, 10 for the sample and hold
    // and 33 for each of three envelopes, it gives 48 + 10 + 99 = 157. std::size accepts the real
    // array but would not compile on a plain pointer, so it must be applied to the array here,
    // before only an address is left. The cast turns its unsigned result into an int, and a table
    // of this size is far below the int limit.
    return { entries, static_cast<int> (std::size (entries)) };
}
