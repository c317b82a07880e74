/*
 * Builds one random bass program by drawing a recipe, filling a map of working values keyed by
 * parameter id, and turning those values and a few flags into edits. Base values come first, the
 * recipe overwrites some of them, and an experimental amount above 0.001 widens the result.
 * Effects, switches and modulation routes are then decided and written, levels and filter settings
 * are repaired and limited, and the working values go out last. The steps share the map, the flags
 * and the edit list, so their order matters. They also share one random stream, so adding,
 * removing or reordering a draw changes what a given seed produces.
 */
#include "generator/ProgramGenerator.h"

#include "effects/DigitalEffectTable.h"
#include "effects/DigitalEffectValues.h"
#include "generator/GeneratorDraws.h"
#include "parameters/ModulationRoutes.h"

#include <map>

// The third number is the selection weight and the fourth the percent chance of unison, with -1
// for none. The weights add up to 100, so they read as percentages: recipe 1 comes up 24 times in
// 100. The row index is the recipe number that the switch in recipeValues, the rows of
// recipeEffects and the tests for recipes 3, 4 and 5 rely on, so a reordered or added row has to
// be matched there.
const std::array<GeneratorRecipe, 6> generatorRecipes {{
    { "learned_sub_bass", "learned sub bass with a reinforced low fundamental", 22, -1 },
    { "learned_classic_analog_bass", "learned classic analog bass with controlled two-oscillator weight", 24, 14 },
    { "learned_plucked_bass", "learned plucked bass with fast amp and filter movement", 16, -1 },
    { "learned_aggressive_resonant_bass", "learned aggressive/resonant bass with guarded gain", 16, 8 },
    { "learned_sync_fm_bass", "learned sync/FM-flavored bass with cautious ring/FM edge", 8, -1 },
    { "learned_moving_modulated_bass", "learned moving/modulated bass with gentle routed motion", 14, 18 },
}};

namespace
{
// Raw values sent as they are to NRPN 2465. The rest of the code compares against these names to
// learn whether filter 2 is in use.
constexpr int filter2InputOff = 0, filter2InputMix = 1025, filter2InputNotch = 2051;
constexpr int noiseWhite = 820;

// Modulation sources as (category, index): LFOS is category 3, ENVELOPES category 4.
constexpr int lfoCategory = 3, envelopeCategory = 4;

// Routes that writeInterfaceEdits switches off before writeRoutes enables a few. The routes used
// in writeRoutes are all listed here, so an unused one gets an explicit off edit. A newly used
// route needs an entry too, and its spelling must be one that modRouteNrpns finds, because a name
// without a match is skipped silently.
const char* const routesInOffOrder[] {
    "CLOCK MOD", "PORTAMENTO MOD", "SEQUENCER MOD", "ARP MOD", "OSC1 OSC2FM", "OSC1 PWM", "OSC1 MOD1", "OSC1 MOD2",
    "OSC1 MOD3", "OSC2 PWM", "OSC2 MOD1", "OSC2 MOD2", "OSC2 MOD3", "OSC 1 LEVEL MOD", "OSC 2 LEVEL MOD",
    "SUB OSC 1 LEVEL MOD", "SUB OSC 2 LEVEL MOD", "RING MOD LEVEL MOD", "NOISE/EXTERNAL LEVEL MOD", "FILTER 1 MOD 1",
    "FILTER 1 MOD 2", "FILTER 1 MOD 3", "FILTER 2 MOD 1", "FILTER 2 MOD 2", "FILTER 2 MOD 3", "FILTER 1 LOW PASS MOD",
    "FILTER 1 HIGH PASS MOD", "FILTER 1 BAND PASS MOD", "FILTER 1 MIX LEVEL MOD", "FILTER 2 LOW PASS MOD",
    "PRE FILTER MOD", "ENV 1 MOD 1", "ENV 1 MOD 2", "ENV 1 MOD 3", "ENV 2 MOD 1", "ENV 2 MOD 2", "ENV 2 MOD 3",
    "ENV 3 MOD 1", "ENV 3 MOD 2", "ENV 3 MOD 3", "VOICE MIX MOD", "ANALOG DISTORTION MOD", "DIGITAL EFFECTS MOD",
    "LFO 1 MOD", "LFO 2 MOD", "LFO 3 MOD", "S&H MOD"
};

struct EffectConstants
{
    // Percent chances given as a pair: the value at experimental amount 0, then the value at
    // amount 1.
    double distortionChance[2];
    double effectChance[2];
    // Handed in this order to the four arguments of rangeScaled when the distortion send is drawn.
    double sendRange[4];
};

// Indexed directly by recipe number, without a bounds check, so it needs one row per entry in
// generatorRecipes. Recipe 3 has the highest distortion chance (44 to 78) and recipe 5 the highest
// digital effect chance (36 to 76).
constexpr EffectConstants recipeEffects[] {
    { { 10, 36 }, { 12, 34 }, { 3, 14, 8, 26 } },
    { { 16, 48 }, { 20, 48 }, { 3, 14, 8, 26 } },
    { { 22, 58 }, { 26, 62 }, { 3, 14, 8, 26 } },
    { { 44, 78 }, { 22, 58 }, { 6, 24, 14, 34 } },
    { { 28, 68 }, { 32, 70 }, { 4, 18, 10, 30 } },
    { { 20, 64 }, { 36, 76 }, { 3, 14, 8, 26 } },
};

// One parameter of a digital effect, for up to two algorithm numbers that share the same layout.
// An algorithm without a partner repeats its own number, as 3 does.
struct EffectParameterRange
{
    int algorithmA, algorithmB;
    const char* label;
    int nrpn;
    double range[4];
};

// The meaning of an NRPN depends on the algorithm: 3609 is the 100 ms delay for 12 and 13, the
// chorus rate for 16 and 17, and the room decay for 3. The five algorithms that chooseEffects can
// pick all have rows here. One added there without rows would keep the zeros that
// writeInterfaceEdits puts in its parameters.
constexpr EffectParameterRange effectParameterRanges[] {
    { 12, 13, "DIGITAL EFFECTS DELAY 100MS", 3609, { 1, 4, 1, 6 } },
    { 12, 13, "DIGITAL EFFECTS DELAY 10MS", 3610, { 10, 65, 18, 90 } },
    { 12, 13, "DIGITAL EFFECTS DELAY FEEDBACK", 3612, { 6, 24, 14, 44 } },
    { 12, 13, "DIGITAL EFFECTS DELAY LOW CUT", 3613, { 18, 42, 18, 58 } },
    { 12, 13, "DIGITAL EFFECTS DELAY HIGH CUT", 3614, { 34, 68, 24, 82 } },
    { 16, 17, "DIGITAL EFFECTS CHORUS RATE", 3609, { 5, 22, 8, 34 } },
    { 16, 17, "DIGITAL EFFECTS CHORUS DEPTH", 3610, { 4, 20, 10, 40 } },
    { 16, 17, "DIGITAL EFFECTS CHORUS FEEDBACK", 3611, { 0, 12, 4, 28 } },
    { 16, 17, "DIGITAL EFFECTS CHORUS LPF", 3613, { 45, 78, 34, 88 } },
    { 3, 3, "DIGITAL EFFECTS ROOM DECAY", 3609, { 8, 22, 12, 38 } },
    { 3, 3, "DIGITAL EFFECTS ROOM LPF", 3610, { 36, 64, 28, 74 } },
    { 3, 3, "DIGITAL EFFECTS ROOM PRE-DELAY", 3611, { 0, 18, 0, 34 } },
    { 3, 3, "DIGITAL EFFECTS ROOM DENSITY", 3615, { 28, 58, 40, 82 } },
    { 3, 3, "DIGITAL EFFECTS ROOM DIFFUSION", 3616, { 28, 64, 36, 86 } },
};

/** The working values of one generation, by the parameter id each finally feeds. */
class Generation
{
public:
    // The amount is limited to 0..1 before anything uses it, since it serves as an interpolation
    // position throughout. The clamped e, not the raw input, is also what draws receives.
    Generation (const GeneratorInputs& inputs, juce::Random& random)
        : e (juce::jlimit (0.0, 1.0, inputs.experimentalAmount)), draws (random, e), in (inputs)
    {
        // Only preference 1 gives mono. Any value other than 1 or 2 is reported as "either" but
        // built as poly, so preference 0 yields "either" as the wish and "poly" as the mode used.
        mono = inputs.voiceModePreference == 1;
        widening = e > 0.001;
        out.experimentalAmount = e;
        out.voiceModePreference = inputs.voiceModePreference == 1 ? "mono" : (inputs.voiceModePreference == 2 ? "poly" : "either");
        out.voiceModeUsed = mono ? "mono" : "poly";
    }

    // Runs the steps once, in an order that later steps depend on. It empties out at the end, so
    // an object is good for a single run.
    GeneratedProgram run()
    {
        std::vector<int> weights;

        for (const auto& recipeRow : generatorRecipes)
            weights.push_back (recipeRow.weight);

        recipe = draws.weightedIndex (weights);
        out.recipe = recipe;

        const auto unisonChance = generatorRecipes[static_cast<size_t> (recipe)].unisonChance;

        // A chance of -1 is caught before the draw, so recipes without unison take nothing from
        // the random stream here.
        if (unisonChance >= 0 && draws.randomChance (unisonChance))
        {
            out.unisonVoices = 2;
            unisonDetune = draws.randomReal (2, 8);
        }

        // Must come first: it gives a value to the ids that the recipe may leave alone, and the
        // recipe then replaces what it cares about.
        baseValues();
        recipeValues();

        if (widening)
            widen();

        // The effect choice has to be known before the next two calls, because writeInterfaceEdits
        // writes the chosen algorithm and writeRoutes adds an effects route only when an effect is
        // used.
        chooseEffects();
        writeInterfaceEdits();
        writeRoutes();
        // Runs after the last change to the levels and before they are written out. Called any
        // later, its repairs and limits would not reach the parameter edits.
        guardrails();
        writeParameterEdits();

        out.guardrailNotes = notes;
        // The explicit move is needed because out is a member, which a plain return would copy.
        return std::move (out);
    }

private:
    // Returns a reference into the map, creating the entry with 0 when the id is new. A misspelt
    // id therefore reads as 0 instead of failing.
    double& v (const char* id) { return values[id]; }
    // Anything above zero counts as on, so an oscillator saw value of 2 is on just like 1. Asking
    // about an unknown id adds it to the map as 0.
    bool on (const char* id) { return values[id] > 0.0; }
    // Gives 1 with a chance of p percent, otherwise 0, which is the form the waveform switches
    // use.
    double chanceValue (int p) { return draws.randomChance (p) ? 1.0 : 0.0; }
    // Interpolates at the experimental amount and rounds. A chance of 22 to 58, for example,
    // becomes 40 at amount 0.5.
    double rL (double a, double b) const { return roundLerpNonNegative (a, b, e); }
    static double lerp (double a, double b, double t) { return generatorLerp (a, b, t); }

    // Sets a starting value for the ids that writeParameterEdits later reads from the map. Some of
    // them reach the output unless widen changes them: no recipe touches the two pulse widths or
    // the key tracking, and recipe 4 leaves osc1.triangle at its 12 percent chance from here.
    void baseValues()
    {
        // Pairs are value, then weight. The weights total 41, so the saw is off in 13 of 41 draws,
        // about 32 percent, and takes the value 2 in 7 of 41, about 17 percent.
        v ("osc1.saw") = draws.weightedChoice ({ { 1, 21 }, { 0, 13 }, { 2, 7 } });
        v ("osc1.square") = chanceValue (49);
        v ("osc1.triangle") = chanceValue (12);
        v ("osc1.sine") = chanceValue (8);
        v ("osc1.semitone") = draws.weightedChoice ({ { -12, 19 }, { 0, 9 }, { -6, 6 }, { -24, 6 }, { 6, 1 } });
        v ("osc1.pwm") = draws.blendedRandomReal (43, 58, 50, 0.45);
        v ("osc2.saw") = chanceValue (52);
        v ("osc2.square") = chanceValue (32);
        v ("osc2.triangle") = chanceValue (8);
        v ("osc2.sine") = chanceValue (14);
        v ("osc2.semitone") = draws.weightedChoice ({ { 0, 17 }, { -12, 8 }, { -6, 6 }, { -24, 4 }, { -2, 2 }, { 4, 1 }, { 7, 1 } });
        v ("osc2.cents") = draws.weightedChoice ({ { 0, 16 }, { -3, 5 }, { 3, 5 }, { -7, 3 }, { 6, 3 }, { 12, 1 } });
        v ("osc2.fine") = draws.randomIntInclusive (-4, 4);
        v ("osc2.pwm") = draws.blendedRandomReal (42, 62, 50, 0.4);

        // On its own this level of 44 is below the minimum total of 55 that guardrails asks for,
        // so a recipe that added nothing would trigger the repair there.
        v ("prefilter.osc1") = 44;
        for (auto* id : { "prefilter.subosc1", "prefilter.osc2", "prefilter.subosc2", "prefilter.ringmod", "prefilter.noiseext" })
            v (id) = 0;
        noiseSource = 0;

        v ("filter1.frequency") = draws.blendedRandomReal (0.08, 1.8, 0.22, 0.35);
        v ("filter1.resonance") = draws.blendedRandomReal (0, 12, 0, 0.55);
        v ("filter1.env2amount") = draws.blendedRandomReal (8, 48, 5, 0.18);
        v ("filter1.keytrack") = 0;
        v ("filter2.frequency") = 8;
        v ("filter2.resonance") = 0;
        v ("filter2.env2amount") = 0;
        v ("filter2.keytrack") = 0;
        filter2Input = filter2InputOff;
        filterFeedback = false;

        v ("postfilter.osc1") = 0;
        v ("postfilter.subosc1") = 78;
        v ("postfilter.osc2") = 0;
        v ("postfilter.subosc2") = 0;
        v ("postfilter.ringmod") = 0;

        v ("env2.decay1time") = draws.blendedRandomReal (180, 3600, 354, 0.28);
        v ("env2.decay2time") = 0;
        v ("env2.decay2level") = draws.blendedRandomReal (18, 52, 43, 0.35);
        v ("env2.sustainlevel") = draws.blendedRandomReal (-35, 43, 0.85, 0.3);
        // The second draw happens only in the 38 percent of cases that miss the fixed value of 1,
        // so the number of draws used varies from program to program.
        v ("env2.release2time") = draws.randomChance (62) ? 1.0 : draws.blendedRandomReal (120, 620, 1, 0.05);
        v ("env3.attacktime") = draws.randomChance (86) ? 1.0 : draws.blendedRandomReal (1, 18, 1, 0.55);
        v ("env3.decay1time") = draws.blendedRandomReal (120, 2200, 600, 0.22);
        v ("env3.decay2time") = 0;
        v ("env3.decay2level") = draws.blendedRandomReal (72, 100, 93.75, 0.4);
        v ("env3.sustainlevel") = draws.blendedRandomReal (56, 100, 76.5, 0.28);
        v ("env3.release2time") = draws.randomChance (56) ? 1.0 : draws.blendedRandomReal (45, 260, 1, 0.05);

        portamento = false;
        v ("performance.lowerportamento.time") = 0;
        lfo1 = lfo2 = false;
    }

    // Puts oscillator 2 an octave down and oscillator 1 either there too or at its original pitch,
    // then draws oscillator 2's saw and square with p and q percent. It overwrites both semitone
    // values, so a caller that wants another tuning for oscillator 2 has to set it afterwards.
    void pairStep (bool x, int p, int q)
    {
        v ("osc2.semitone") = -12;
        v ("osc1.semitone") = x ? -12 : 0;
        v ("osc2.saw") = chanceValue (p);
        v ("osc2.square") = chanceValue (q);
    }

    // Fixes the amp envelope's attack at 1, which overrides the 14 percent chance of a slower
    // attack in baseValues, and draws the first decay between a and b.
    void env3AttackStep (double a, double b)
    {
        v ("env3.attacktime") = 1;
        v ("env3.decay1time") = draws.randomReal (a, b);
    }

    // Gives a level between a and b in the stated percentage of cases and exactly 0 otherwise. The
    // exact zero matters, because on() and the guardrails take zero to mean that the source is
    // absent.
    double realWhen (int chance, double a, double b)
    {
        return draws.randomChance (chance) ? draws.randomReal (a, b) : 0.0;
    }

    // Overwrites the base values with those of the chosen recipe. Case numbers are row indexes in
    // generatorRecipes, and the default case serves index 5. It would also serve any row added
    // after that.
    void recipeValues()
    {
        switch (recipe)
        {
            case 0:
            {
                // This is the one recipe that leaves the filter 2 input off as baseValues set it.
                // Unless widen switches it on, guardrails then zeroes filter 2's resonance,
                // envelope amount and output level.
                v ("osc1.saw") = chanceValue (70);
                v ("osc1.square") = chanceValue (35);
                v ("osc1.triangle") = chanceValue (18);
                v ("osc1.sine") = chanceValue (35);
                const auto x = draws.randomChance (70);
                v ("osc2.semitone") = -12;
                v ("osc1.semitone") = x ? -12 : -24;
                v ("osc2.saw") = 0;
                v ("osc2.square") = 0;
                v ("osc2.triangle") = chanceValue (18);
                v ("osc2.sine") = chanceValue (65);
                // Has to follow the first assignment of -12. In one case out of four oscillator 2
                // drops a further octave, independently of oscillator 1's own choice between -12
                // and -24.
                if (! draws.randomChance (75))
                    v ("osc2.semitone") = -24;
                v ("osc2.cents") = draws.randomIntInclusive (-2, 2);
                v ("prefilter.osc1") = draws.randomReal (34, 52);
                v ("prefilter.subosc1") = draws.randomReal (24, 42);
                // The level depends on the sine alone, so with just the triangle switched on
                // oscillator 2 gets no level here. In that case its sub level on the next line may
                // still be drawn.
                v ("prefilter.osc2") = on ("osc2.sine") ? draws.randomReal (8, 22) : 0.0;
                v ("prefilter.subosc2") = realWhen (35, 6, 18);
                v ("filter1.frequency") = draws.blendedRandomReal (0.07, 0.48, 0.2165, 0.35);
                v ("filter1.resonance") = draws.randomReal (0, 5);
                v ("filter1.env2amount") = draws.randomReal (0, 22);
                v ("postfilter.subosc1") = draws.randomReal (82, 100);
                v ("env2.decay1time") = draws.blendedRandomReal (250, 2400, 354, 0.35);
                v ("env2.sustainlevel") = draws.randomReal (-18, 18);
                env3AttackStep (900, 2600);
                v ("env3.sustainlevel") = draws.randomReal (78, 100);
                v ("env3.release2time") = draws.randomReal (45, 180);
                v ("filter2.resonance") = 0;
                filterFeedback = false;
                break;
            }
            case 1:
            {
                v ("osc1.saw") = 1;
                v ("osc1.square") = chanceValue (55);
                v ("osc1.triangle") = chanceValue (10);
                v ("osc1.sine") = 0;
                pairStep (draws.randomChance (56), 70, 42);
                v ("osc2.sine") = chanceValue (12);
                // Comes after pairStep because that has just set oscillator 2 to -12. In 52
                // percent of cases this lifts it back to 0, whatever oscillator 1 was given.
                if (draws.randomChance (52))
                    v ("osc2.semitone") = 0;
                v ("osc2.cents") = draws.randomIntInclusive (-5, 5);
                v ("osc2.fine") = draws.randomIntInclusive (-3, 3);
                v ("prefilter.osc1") = draws.randomReal (36, 58);
                v ("prefilter.subosc1") = realWhen (52, 8, 24);
                v ("prefilter.osc2") = draws.randomReal (16, 42);
                v ("prefilter.subosc2") = realWhen (26, 5, 16);
                filter2Input = filter2InputMix;
                v ("filter1.frequency") = draws.blendedRandomReal (0.16, 1.15, 0.2165, 0.25);
                v ("filter1.resonance") = draws.randomReal (0, 10);
                v ("filter1.env2amount") = draws.blendedRandomReal (8, 42, 18, 0.15);
                v ("filter2.frequency") = draws.blendedRandomReal (0.12, 1.1, 0.1754, 0.25);
                v ("filter2.resonance") = draws.randomReal (0, 8);
                v ("filter2.env2amount") = draws.randomReal (0, 18);
                v ("postfilter.subosc1") = draws.randomReal (64, 92);
                v ("postfilter.subosc2") = draws.randomReal (0, 26);
                v ("env2.decay1time") = draws.blendedRandomReal (260, 3200, 354, 0.25);
                v ("env3.decay1time") = draws.randomReal (500, 2200);
                v ("env3.sustainlevel") = draws.randomReal (68, 96);
                filterFeedback = false;
                break;
            }
            case 2:
            {
                v ("osc1.saw") = 1;
                v ("osc1.square") = chanceValue (64);
                v ("osc1.triangle") = 0;
                v ("osc1.sine") = 0;
                // The shared step sets the octave pairing first, and the 62 percent draw below may
                // then return oscillator 2 to 0.
                pairStep (draws.randomChance (62), 42, 30);
                if (draws.randomChance (62))
                    v ("osc2.semitone") = 0;
                v ("osc2.cents") = draws.randomIntInclusive (-4, 4);
                v ("prefilter.osc1") = draws.randomReal (42, 66);
                v ("prefilter.subosc1") = realWhen (38, 6, 18);
                v ("prefilter.osc2") = realWhen (60, 10, 34);
                filter2Input = filter2InputMix;
                v ("filter1.frequency") = draws.blendedRandomReal (0.32, 2.2, 0.56, 0.18);
                v ("filter1.resonance") = draws.randomReal (0, 16);
                v ("filter1.env2amount") = draws.randomReal (34, 70);
                v ("filter2.frequency") = draws.blendedRandomReal (0.22, 1.7, 0.35, 0.15);
                v ("filter2.resonance") = draws.randomReal (0, 10);
                v ("postfilter.subosc1") = draws.randomReal (62, 90);
                // The short, sharp shape comes from this group: a filter decay of 90 to 720, a
                // filter sustain that is mostly negative, and a strong envelope amount of 34 to 70
                // set above.
                v ("env2.decay1time") = draws.randomReal (90, 720);
                v ("env2.decay2level") = draws.randomReal (0, 42);
                v ("env2.sustainlevel") = draws.randomReal (-46, 8);
                v ("env2.release2time") = draws.randomReal (1, 140);
                env3AttackStep (60, 650);
                v ("env3.decay2level") = draws.randomReal (58, 88);
                v ("env3.sustainlevel") = draws.randomReal (34, 66);
                v ("env3.release2time") = draws.randomReal (12, 120);
                filterFeedback = false;
                break;
            }
            case 3:
            {
                v ("osc1.saw") = draws.randomChance (72) ? 2 : 1;
                v ("osc1.square") = 1;
                v ("osc1.triangle") = 0;
                v ("osc1.sine") = 0;
                v ("osc1.semitone") = draws.randomChance (70) ? -12 : -6;
                v ("osc2.saw") = 1;
                v ("osc2.square") = chanceValue (52);
                v ("osc2.semitone") = draws.weightedChoice ({ { 0, 5 }, { -12, 4 }, { -6, 3 }, { 7, 1 } });
                v ("osc2.cents") = draws.randomIntInclusive (-7, 7);
                v ("prefilter.osc1") = draws.randomReal (34, 54);
                v ("prefilter.subosc1") = realWhen (58, 6, 20);
                v ("prefilter.osc2") = draws.randomReal (18, 44);
                v ("prefilter.subosc2") = realWhen (24, 4, 14);
                v ("prefilter.ringmod") = realWhen (38, 4, 13);
                v ("prefilter.noiseext") = realWhen (28, 3, 8);
                // Keeps the source in step with the level just drawn, so a zero noise level does
                // not leave a noise source selected.
                noiseSource = on ("prefilter.noiseext") ? noiseWhite : 0;
                // Must be drawn before the resonance, whose range depends on it.
                filterFeedback = draws.randomChance (32);
                filter2Input = filter2InputMix;
                v ("filter1.frequency") = draws.blendedRandomReal (0.22, 1.7, 0.2165, 0.15);
                // With feedback the range stops at 38, the same cap guardrails applies at amount
                // 0, so the recipe's own value is not cut. Without feedback the top is 46, which
                // is under the general limit of 48.
                v ("filter1.resonance") = filterFeedback ? draws.randomReal (14, 38) : draws.randomReal (14, 46);
                v ("filter1.env2amount") = draws.randomReal (32, 74);
                v ("filter2.frequency") = draws.blendedRandomReal (0.18, 1.6, 0.1754, 0.12);
                v ("filter2.resonance") = draws.randomReal (4, 28);
                v ("filter2.env2amount") = draws.randomReal (0, 24);
                v ("postfilter.subosc1") = draws.randomReal (58, 88);
                v ("postfilter.ringmod") = realWhen (20, 8, 24);
                v ("env2.decay1time") = draws.randomReal (120, 1450);
                v ("env2.sustainlevel") = draws.randomReal (-38, 8);
                env3AttackStep (300, 1600);
                v ("env3.sustainlevel") = draws.randomReal (58, 88);
                // Remembered apart from portamento so that widen can tell that the recipe has
                // already chosen a glide time and leaves it alone. In poly mode
                // writeInterfaceEdits clears both the switch and the time later.
                recipePortamento = draws.randomChance (18);
                portamento = recipePortamento;
                v ("performance.lowerportamento.time") = portamento ? draws.randomReal (0.035, 0.14) : 0.0;
                break;
            }
            case 4:
            {
                v ("osc1.saw") = 1;
                v ("osc1.square") = chanceValue (58);
                v ("osc1.semitone") = draws.randomChance (68) ? -12 : 0;
                v ("osc2.saw") = 1;
                v ("osc2.square") = chanceValue (44);
                v ("osc2.sine") = chanceValue (22);
                // A fifth up is the likeliest interval, at 4 of the 12 weight units, followed by
                // an octave up and no shift at 3 each.
                v ("osc2.semitone") = draws.weightedChoice ({ { 7, 4 }, { 12, 3 }, { 0, 3 }, { -12, 2 } });
                v ("osc2.cents") = draws.randomIntInclusive (-9, 9);
                v ("osc2.fine") = draws.randomIntInclusive (-8, 8);
                v ("prefilter.osc1") = draws.randomReal (30, 50);
                v ("prefilter.osc2") = draws.randomReal (24, 46);
                v ("prefilter.subosc1") = realWhen (30, 4, 14);
                v ("prefilter.ringmod") = realWhen (52, 4, 16);
                // The only recipe that starts with the notch input.
                filter2Input = filter2InputNotch;
                v ("filter1.frequency") = draws.blendedRandomReal (0.28, 2.45, 0.56, 0.18);
                v ("filter1.resonance") = draws.randomReal (4, 24);
                v ("filter1.env2amount") = draws.randomReal (20, 58);
                v ("filter2.frequency") = draws.blendedRandomReal (0.28, 2.2, 0.35, 0.12);
                v ("filter2.resonance") = draws.randomReal (0, 18);
                v ("postfilter.subosc1") = draws.randomReal (56, 86);
                v ("postfilter.ringmod") = realWhen (28, 6, 18);
                v ("env2.decay1time") = draws.randomReal (180, 1900);
                v ("env2.sustainlevel") = draws.randomReal (-32, 18);
                env3AttackStep (400, 1800);
                v ("env3.sustainlevel") = draws.randomReal (62, 92);
                // Only the note is added here. The route itself is written by writeRoutes, which
                // checks for recipe 4 both with and without widening, so the two places have to
                // stay in agreement.
                notes.add ("enabled very low ENV2-to-OSC2/FM motion for sync/FM edge");
                filterFeedback = false;
                break;
            }
            default:
            {
                v ("osc1.saw") = 1;
                v ("osc1.square") = chanceValue (45);
                v ("osc1.triangle") = chanceValue (22);
                pairStep (draws.randomChance (64), 46, 30);
                v ("osc2.sine") = chanceValue (20);
                if (draws.randomChance (58))
                    v ("osc2.semitone") = 0;
                v ("osc2.cents") = draws.randomIntInclusive (-6, 6);
                v ("prefilter.osc1") = draws.randomReal (32, 55);
                v ("prefilter.subosc1") = realWhen (62, 8, 28);
                v ("prefilter.osc2") = realWhen (62, 10, 36);
                filter2Input = filter2InputMix;
                v ("filter1.frequency") = draws.blendedRandomReal (0.12, 1.5, 0.2165, 0.22);
                v ("filter1.resonance") = draws.randomReal (0, 14);
                v ("filter1.env2amount") = draws.randomReal (14, 52);
                v ("filter2.frequency") = draws.blendedRandomReal (0.14, 1.25, 0.1754, 0.2);
                v ("filter2.resonance") = draws.randomReal (0, 12);
                v ("filter2.env2amount") = draws.randomReal (0, 18);
                v ("postfilter.subosc1") = draws.randomReal (62, 90);
                v ("env2.decay1time") = draws.randomReal (420, 3400);
                v ("env2.sustainlevel") = draws.randomReal (-24, 30);
                v ("env3.attacktime") = draws.randomReal (1, 8);
                v ("env3.decay1time") = draws.randomReal (800, 2600);
                v ("env3.sustainlevel") = draws.randomReal (64, 96);
                recipePortamento = draws.randomChance (14);
                portamento = recipePortamento;
                v ("performance.lowerportamento.time") = portamento ? draws.randomReal (0.03, 0.11) : 0.0;
                // Setting the flag stops writeParameterEdits from writing an enable of 0 for this
                // LFO. The matching filter and pulse width routes are written by writeRoutes.
                lfo1 = true;
                // These LFO settings go straight into the edit list and not through the value map,
                // so guardrails does not see them.
                out.edits.setRawEdit ("lfo1.enable", 4095);
                out.edits.setDisplayEdit ("lfo1.rate", draws.randomReal (0.08, 0.42));
                out.edits.setDisplayEdit ("lfo1.level", draws.randomReal (20, 48));
                out.edits.setDisplayEdit ("lfo1.wavewidth", 50);
                notes.add ("enabled gentle LFO1 movement on filter/PWM");
                filterFeedback = false;
                break;
            }
        }
    }

    // Raises a level in some of the cases and never lowers it: a recipe level above the drawn one
    // is kept. When the chance fails, the range draw is skipped as well.
    void raiseWhen (double p, const char* id, double a, double b, double c, double d)
    {
        if (draws.chanceScaled (p))
            v (id) = std::max (v (id), draws.rangeScaled (a, b, c, d));
    }

    // Pushes the recipe's values further, mostly by drawing through helpers that know the
    // experimental amount. Levels and resonances are raised with a maximum, frequencies are
    // multiplied, and offsets are added, so the character of the recipe remains the starting
    // point.
    void widen()
    {
        // An input that is off is always switched to mix, without a draw, so filter 2 is in use
        // whenever widening is. A notch input may become mix here and return to notch in the next
        // step.
        if (filter2Input == filter2InputOff || draws.chanceScaled (48))
            filter2Input = filter2InputMix;
        if (draws.chanceScaled (45))
            filter2Input = filter2InputNotch;
        // Can switch feedback on but not off. It is settled before the resonance lines because the
        // ceiling there depends on it.
        if (! filterFeedback && draws.chanceScaled (58))
            filterFeedback = true;

        // The products may leave the wanted range, and guardrails limits them afterwards. Recipe
        // 4's top value of 2.45 times a factor of 4.2 gives 10.29, just inside the limit of 10.5
        // that applies at full amount.
        v ("filter1.frequency") *= draws.rangeScaled (1, 1, 0.38, 4.2);
        v ("filter2.frequency") *= draws.rangeScaled (1, 1, 0.36, 3.4);
        // The 44 used with feedback equals the cap guardrails sets for that case at full amount.
        // The maximum keeps a recipe value that is already higher.
        v ("filter1.resonance") = std::max (v ("filter1.resonance"), draws.rangeScaled (0, 12, 24, filterFeedback ? 44 : 64));
        v ("filter2.resonance") = std::max (v ("filter2.resonance"), draws.rangeScaled (0, 8, 12, 46));
        v ("filter1.env2amount") = std::max (v ("filter1.env2amount"), draws.rangeScaled (8, 48, 52, 100));
        v ("filter2.env2amount") = std::max (v ("filter2.env2amount"), draws.rangeScaled (0, 18, 14, 58));

        // Key tracking is 0 in the base values and in the recipes, so these two draws are the only
        // source of any other value.
        if (draws.chanceScaled (58))
            v ("filter1.keytrack") = draws.rangeScaled (0, 0, -24, 82);
        if (draws.chanceScaled (50))
            v ("filter2.keytrack") = draws.rangeScaled (0, 0, -42, 74);
        if (draws.chanceScaled (42))
            v ("osc1.semitone") = draws.weightedChoice ({ { -24, 6 }, { -19, 2 }, { -12, 7 }, { -7, 4 }, { 0, 2 }, { 7, 1 } });
        if (draws.chanceScaled (64))
            v ("osc2.semitone") = draws.weightedChoice ({ { -19, 2 }, { -12, 5 }, { -7, 4 }, { 0, 4 }, { 5, 2 }, { 7, 6 }, { 12, 4 }, { 19, 1 } });

        // The spread grows with the amount and is applied on both sides: at 0.5 it is 12, so up to
        // 12 cents are added or taken away on top of the recipe's own detune.
        const auto centsSpread = roundLerp (0, 24, e);
        v ("osc2.cents") += draws.randomIntInclusive (-centsSpread, centsSpread);
        const auto fineSpread = roundLerp (0, 18, e);
        v ("osc2.fine") += draws.randomIntInclusive (-fineSpread, fineSpread);

        v ("osc1.pwm") = draws.towardScaled (v ("osc1.pwm"), 4, 96);
        v ("osc2.pwm") = draws.towardScaled (v ("osc2.pwm"), 4, 96);

        raiseWhen (84, "prefilter.ringmod", 0, 8, 8, 34);
        raiseWhen (68, "prefilter.noiseext", 0, 4, 3, 18);
        raiseWhen (58, "prefilter.subosc2", 0, 8, 5, 24);
        raiseWhen (48, "postfilter.osc1", 0, 0, 4, 30);
        raiseWhen (54, "postfilter.osc2", 0, 0, 8, 38);
        raiseWhen (70, "postfilter.ringmod", 0, 8, 14, 44);
        // Has an effect only with filter 2 in use, which the first step of this method ensures.
        // With the input off, guardrails would set this level back to 0.
        v ("postfilter.subosc2") = std::max (v ("postfilter.subosc2"), draws.rangeScaled (0, 12, 14, 48));

        // The level may have been raised just above for a recipe that had no noise. Without this
        // the source would remain off although its level is not zero.
        if (on ("prefilter.noiseext"))
            noiseSource = noiseWhite;

        // Changes the four envelope values in place. The references stay valid because std::map
        // does not move its entries when others are added.
        drawFilterEnvelopeShape (draws, v ("env2.decay1time"), v ("env2.decay2time"), v ("env2.decay2level"), v ("env2.sustainlevel"));

        if (draws.chanceScaled (100))
        {
            v ("env2.release2time") = draws.towardScaled (v ("env2.release2time"), 1, 760);
            // Chooses between two separate target bands, 35 to 330 or 2200 to 5800, so the decay
            // is pulled towards clearly short or clearly long times.
            const auto shortDecay = draws.randomChance (58);
            v ("env3.decay1time") = shortDecay ? draws.towardScaled (v ("env3.decay1time"), 35, 330)
                                               : draws.towardScaled (v ("env3.decay1time"), 2200, 5800);
            if (draws.randomChance (56))
                v ("env3.decay2time") = draws.towardScaled (0, 10, 1300);
            v ("env3.decay2level") = draws.towardScaled (v ("env3.decay2level"), 20, 100);
            v ("env3.sustainlevel") = draws.towardScaled (v ("env3.sustainlevel"), 8, 96);
            v ("env3.release2time") = draws.towardScaled (v ("env3.release2time"), 4, 720);
        }

        // Glide is added only in mono, since writeInterfaceEdits clears it in poly. A recipe that
        // drew its own glide keeps its time.
        if (mono && ! recipePortamento && draws.chanceScaled (56))
        {
            portamento = true;
            v ("performance.lowerportamento.time") = draws.rangeScaled (0, 0, 0.018, 0.28);
        }

        // LFO 1 is always on when widening. Recipe 5 has already written the same ids, and this
        // second set comes after it.
        lfo1 = true;
        out.edits.setRawEdit ("lfo1.enable", 4095);
        out.edits.setDisplayEdit ("lfo1.rate", draws.rangeScaled (0.08, 0.42, 0.25, 3.2));
        out.edits.setDisplayEdit ("lfo1.level", draws.rangeScaled (18, 56, 48, 96));
        out.edits.setDisplayEdit ("lfo1.wavewidth", draws.rangeScaled (50, 50, 12, 88));

        if (draws.chanceScaled (62))
        {
            // Besides protecting the enable edit from being followed by a 0, this flag opens the
            // LFO 2 routes in writeRoutes.
            lfo2 = true;
            out.edits.setRawEdit ("lfo2.enable", 4095);
            out.edits.setDisplayEdit ("lfo2.rate", draws.rangeScaled (0.07, 0.2, 0.07, 2.8));
            out.edits.setDisplayEdit ("lfo2.level", draws.rangeScaled (0, 20, 24, 82));
            out.edits.setDisplayEdit ("lfo2.offset", draws.rangeScaled (0, 0, -18, 18));
            out.edits.setDisplayEdit ("lfo2.wavewidth", draws.rangeScaled (50, 50, 10, 90));
            notes.add ("safe-to-experimental slider enabled LFO2 cross-motion");
        }
    }

    // Only decides what is used and with which settings; writeInterfaceEdits does the writing. A
    // kind of effect that the inputs forbid makes no draws and keeps the member defaults.
    void chooseEffects()
    {
        const auto& constants = recipeEffects[recipe];

        if (in.digitalEffectsAllowed && draws.randomChance (static_cast<int> (rL (constants.effectChance[0], constants.effectChance[1]))))
        {
            out.digitalEffectUsed = true;
            // The weights add up to 100 at both ends of the amount. From 0 to 1 the first delay
            // falls from 30 to 18 percent while the room effect rises from 12 to 18.
            algorithm = static_cast<int> (draws.weightedChoice ({ { 12, static_cast<int> (rL (30, 18)) },
                                                                  { 13, static_cast<int> (rL (18, 24)) },
                                                                  { 16, static_cast<int> (rL (26, 22)) },
                                                                  { 17, static_cast<int> (rL (14, 18)) },
                                                                  { 3, static_cast<int> (rL (12, 18)) } }));
            out.digitalEffectName = algorithmName (algorithm);
        }

        if (in.analogDistortionAllowed && draws.randomChance (static_cast<int> (rL (constants.distortionChance[0], constants.distortionChance[1]))))
        {
            const auto aggressive = recipe == 3;
            out.analogDistortionUsed = true;
            // Weights total 100 at either end, and a higher amount favours the stronger types. At
            // amount 0, types 3 and 4 together have 40 percent for recipe 3 and 19 percent for the
            // others; at amount 1 they have 70 percent for any recipe.
            distortionType = static_cast<int> (draws.weightedChoice ({ { 1, static_cast<int> (rL (aggressive ? 24 : 46, 8)) },
                                                                       { 2, static_cast<int> (rL (aggressive ? 36 : 35, 22)) },
                                                                       { 3, static_cast<int> (rL (aggressive ? 30 : 16, 44)) },
                                                                       { 4, static_cast<int> (rL (aggressive ? 10 : 3, 26)) } }));
            static const char* const words[] { "EASY", "LIGHT", "HEAVY", "KILLER" };
            // Types count from 1 and the array from 0, hence the subtraction.
            out.analogDistortionType = words[distortionType - 1];
            const auto* send = constants.sendRange;
            distortionSend = draws.rangeScaled (send[0], send[1], send[2], send[3]);
            distortionOutput = draws.rangeScaled (58, 92, 62, 100);
        }
    }

    const char* filter2InputLabel() const
    {
        return filter2Input == filter2InputMix ? "FILTER 2 INPUT MIX"
                                               : (filter2Input == filter2InputNotch ? "FILTER 2 INPUT NOTCH" : "FILTER 2 INPUT OFF");
    }

    // Runs twice: with the other interface edits, and again from guardrails, which may have
    // cleared the source in between.
    void writeNoiseSource()
    {
        out.edits.setInterfaceEdit (noiseSource == noiseWhite ? "NOISE/EXT SOURCE WHITE" : "NOISE/EXT SOURCE OFF", 2182, noiseSource);
    }

    // Writes the switches and mixer settings that are addressed by NRPN, including explicit off
    // values for what the program doesn't use.
    void writeInterfaceEdits()
    {
        auto& edits = out.edits;

        // Has to stand ahead of the portamento edits below. It also clears the time that
        // writeParameterEdits sends later, so a poly program carries neither the switch nor a
        // glide time.
        if (! mono)
        {
            portamento = false;
            v ("performance.lowerportamento.time") = 0;
        }

        edits.setInterfaceEdit (mono ? "KEYBOARD POLYPHONY MONO" : "KEYBOARD POLYPHONY POLY", 3716, mono ? 4095 : 0);
        // The two keyboard settings run in opposite directions: mono is 4095 for polyphony but 0
        // for the assign mode.
        edits.setInterfaceEdit (mono ? "KEYBOARD ASSIGN LOWEST" : "KEYBOARD ASSIGN ROTARY", 3718, mono ? 0 : 4095);
        edits.setInterfaceEdit (portamento ? "PORTAMENTO ENABLE ON" : "PORTAMENTO ENABLE OFF", 3976, portamento ? 1 : 0);
        edits.setInterfaceEdit (portamento ? "PORTAMENTO OSC ENABLE OSC 1 + 2" : "PORTAMENTO OSC ENABLE NONE", 3978, portamento ? 3072 : 0);
        edits.setInterfaceEdit ("PORTAMENTO FILTER ENABLE NONE", 3979, 0);
        edits.setInterfaceEdit ("PORTAMENTO MODE NORMAL", 3980, 0);
        edits.setInterfaceEdit ("PORTAMENTO SPEED OCTAVE", 3981, 0);
        edits.setInterfaceEdit ("PORTAMENTO KEYBOARD LASTKEY", 3983, 0);
        writeNoiseSource();
        edits.setInterfaceEdit (filterFeedback ? "FILTER FEEDBACK ON" : "FILTER FEEDBACK OFF", 2228, filterFeedback ? 1 : 0);
        edits.setInterfaceEdit ("FILTER BYPASS OFF", 2337, 0);
        edits.setInterfaceEdit (filter2InputLabel(), 2465, filter2Input);
        edits.setInterfaceEdit ("BP INVERT OFF", 2609, 0);
        // Recipe 3, with its high resonance and frequent distortion, gets a slightly lower voice
        // level than the rest.
        edits.setInterfaceEdit ("VOICE MIX LEVEL", 3072, percentToRaw (recipe == 3 ? 78 : 84, false));
        // The last argument is true for pans, where 0 percent is the centre, and false for levels,
        // where 0 percent is off.
        edits.setInterfaceEdit ("VOICE MIX PAN", 3073, percentToRaw (0, true));
        edits.setInterfaceEdit ("VOICE MIX VOICE OUTPUT ON", 3077, 1);
        edits.setInterfaceEdit ("VOICE MIX OUTPUT MAIN", 3078, voiceMixOutputToRaw (1));

        // When distortion was not chosen, send and output are still 0 and the type is still 1, so
        // the edits below write an off state without separate branches.
        const auto distortion = out.analogDistortionUsed;
        edits.setInterfaceEdit (distortion ? "ANALOG DISTORTION SEND" : "ANALOG DISTORTION SEND OFF", 3331, percentToRaw (distortionSend, false));
        edits.setInterfaceEdit (distortion ? "ANALOG DISTORTION OUTPUT" : "ANALOG DISTORTION OUTPUT OFF", 3332, percentToRaw (distortionOutput, false));
        edits.setInterfaceEdit ("ANALOG DISTORTION TYPE " + out.analogDistortionType, 3333, analogDistortionTypeToRaw (distortionType));
        edits.setInterfaceEdit (distortion ? "ANALOG DISTORTION MAIN OUTPUT ON" : "ANALOG DISTORTION MAIN OUTPUT OFF", 3336, distortion ? 4095 : 0);
        edits.setInterfaceEdit ("ANALOG DISTORTION DFX1 OUTPUT OFF", 3334, 0);
        edits.setInterfaceEdit ("ANALOG DISTORTION DFX2 OUTPUT OFF", 3335, 0);

        const auto effect = out.digitalEffectUsed;
        // Without an effect, algorithm still holds its default of 12, which is the mono delay
        // named in the fallback label.
        edits.setInterfaceEdit (effect ? "DIGITAL EFFECTS SELECTION " + juce::String (algorithmName (algorithm)).toUpperCase()
                                       : juce::String ("DIGITAL EFFECTS SELECTION MONO DELAY"),
                                3603, algorithmIndexToRaw (algorithm));
        edits.setInterfaceEdit (effect ? "DIGITAL EFFECTS SEND" : "DIGITAL EFFECTS SEND OFF", 3604,
                                percentToRaw (effect ? draws.rangeScaled (3, 14, 8, 28) : 0.0, false));
        edits.setInterfaceEdit ("DIGITAL EFFECTS PAN CENTER", 3605, percentToRaw (0, true));
        edits.setInterfaceEdit ("DIGITAL EFFECTS MIX/BLEND OFF", 3606, 0);
        edits.setInterfaceEdit ("DIGITAL EFFECTS OUTPUT 1 OFF", 3607, 0);
        edits.setInterfaceEdit ("DIGITAL EFFECTS OUTPUT 2 OFF", 3608, 0);
        edits.setInterfaceEdit ("DIGITAL EFFECTS OUTPUT 3 OFF", 3609, 0);

        // Clears the parameter numbers before the chosen effect writes its own. The block below
        // reuses some of them, as well as 3607 to 3609 above, so it has to follow this clearing.
        for (int nrpn = 3610; nrpn <= 3638; ++nrpn)
            edits.setInterfaceEdit ("DIGITAL EFFECTS PARAMETER OFF", nrpn, 0);

        if (effect)
        {
            const auto chorus = algorithm == 16 || algorithm == 17;
            // The chorus algorithms 16 and 17 are sent to output 2 (3608), the delays and the room
            // to output 1 (3607).
            edits.setInterfaceEdit ("DIGITAL EFFECTS OUTPUT", chorus ? 3608 : 3607, percentToRaw (draws.rangeScaled (34, 72, 42, 88), false));

            // Picks the rows that match either algorithm number. Algorithm 17, for instance, gets
            // the four chorus rows and algorithm 3 the five room rows.
            for (const auto& row : effectParameterRanges)
                if (row.algorithmA == algorithm || row.algorithmB == algorithm)
                    edits.setInterfaceEdit (row.label, row.nrpn,
                                            percentToRaw (draws.rangeScaled (row.range[0], row.range[1], row.range[2], row.range[3]), false));
        }

        // Disables the listed routes first. writeRoutes runs later and enables its selection, so
        // reversing the two would leave those routes followed by an off edit.
        for (const auto* route : routesInOffOrder)
            if (const auto row = modRouteNrpns (route))
                edits.setInterfaceEdit (juce::String (route) + " ENABLE OFF", row->enableNrpn, row->enableOffValue);
    }

    // Writes one route if the condition holds. The offset is drawn before the level, and a null
    // offset means 0 with no draw, so passing a range where there was none shifts the draws that
    // follow.
    void routeWhen (bool condition, const char* route, int category, int source, int destination,
                    const std::array<double, 4>& level, const std::array<double, 4>* offset)
    {
        if (! condition)
            return;

        const auto offsetValue = offset != nullptr ? draws.rangeScaled ((*offset)[0], (*offset)[1], (*offset)[2], (*offset)[3]) : 0.0;
        const auto levelValue = draws.rangeScaled (level[0], level[1], level[2], level[3]);
        setModRouteEdits (out.edits, route, category, source, destination, levelValue, offsetValue);
    }

    // Chooses the modulation routes. With widening, the first branch covers all recipes; otherwise
    // only recipes 4 and 5 get any routes, with low levels.
    void writeRoutes()
    {
        auto& edits = out.edits;

        if (widening)
        {
            static constexpr std::array<double, 4> offset3 { 0, 0, -3, 3 }, offset2 { 0, 0, -2, 2 };
            // Always true in this branch, because widen has switched the filter 2 input on by now.
            // The test keeps the route conditions correct by themselves.
            const auto filter2On = filter2Input != filter2InputOff;

            routeWhen (true, "FILTER 1 MOD 1", lfoCategory, 1, 1, { 2, 6, 8, 22 }, &offset3);
            routeWhen (filter2On, "FILTER 2 MOD 1", lfoCategory, 1, 1, { 0, 4, 6, 18 }, &offset3);
            routeWhen (on ("osc1.square"), "OSC1 PWM", lfoCategory, 1, 1, { 2, 5, 7, 20 }, nullptr);
            routeWhen (on ("osc2.square") && draws.chanceScaled (64), "OSC2 PWM", lfoCategory, 1, 1, { 0, 4, 6, 18 }, nullptr);
            // Recipe 4 passes without a draw, so its FM route is certain and matches the note
            // added in recipeValues. Other recipes depend on chance.
            routeWhen (recipe == 4 || draws.chanceScaled (62), "OSC1 OSC2FM", envelopeCategory, 2, 1, { 2, 7, 8, 22 }, nullptr);
            // LFO 2 routes depend on the flag set in widen, so a disabled LFO is not used as a
            // source.
            routeWhen (lfo2, "FILTER 1 MOD 2", lfoCategory, 2, 2, { 0, 3, 4, 12 }, &offset2);
            routeWhen (lfo2 && filter2On, "FILTER 2 MOD 2", lfoCategory, 2, 2, { 0, 2, 3, 10 }, &offset2);
            routeWhen (lfo2 && draws.chanceScaled (42), "OSC2 MOD1", lfoCategory, 2, 1, { 0, 1, 1.5, 5.5 }, nullptr);
            routeWhen (lfo2 && on ("prefilter.ringmod") && draws.chanceScaled (48), "RING MOD LEVEL MOD", lfoCategory, 2, 1, { 0, 3, 5, 16 }, nullptr);
            routeWhen (out.digitalEffectUsed && draws.chanceScaled (52), "DIGITAL EFFECTS MOD", lfoCategory, 1, 3, { 0, 2, 3, 12 }, nullptr);
            notes.add ("safe-to-experimental slider routed filter, PWM, FM, optional LFO2, and effects modulation");
        }
        else if (recipe == 4)
        {
            setModRouteEdits (edits, "OSC1 OSC2FM", envelopeCategory, 2, 1, draws.randomReal (2, 7), 0);
        }
        else if (recipe == 5)
        {
            setModRouteEdits (edits, "FILTER 1 MOD 1", lfoCategory, 1, 1, draws.randomReal (2, 6), 0);

            // Pulse width movement goes to the first oscillator with its square on. When neither
            // has one, only the filter route is written.
            if (on ("osc1.square"))
                setModRouteEdits (edits, "OSC1 PWM", lfoCategory, 1, 1, draws.randomReal (2, 5), 0);
            else if (on ("osc2.square"))
                setModRouteEdits (edits, "OSC2 PWM", lfoCategory, 1, 1, draws.randomReal (2, 5), 0);
        }
    }

    double preFilterTotal()
    {
        return v ("prefilter.subosc1") + v ("prefilter.osc1") + v ("prefilter.osc2") + v ("prefilter.subosc2")
             + v ("prefilter.ringmod") + v ("prefilter.noiseext");
    }

    double postFilterTotal()
    {
        return v ("postfilter.subosc1") + v ("postfilter.osc1") + v ("postfilter.osc2") + v ("postfilter.subosc2")
             + v ("postfilter.ringmod");
    }

    // Hands out pointers so that the scaling helper can change the levels in place. They point
    // into std::map entries, which stay where they are when other ids are added.
    std::array<double*, 6> preFilterLevels()
    {
        return { &v ("prefilter.osc1"), &v ("prefilter.subosc1"), &v ("prefilter.osc2"), &v ("prefilter.subosc2"),
                 &v ("prefilter.ringmod"), &v ("prefilter.noiseext") };
    }

    // Repairs and limits the working values in a set order: minimum levels and waveforms first,
    // then the caps for filter feedback, then the total gains, and finally the single ranges. The
    // totals are taken at the end so that they describe what is written.
    void guardrails()
    {
        // The two minimums add up to 60, which clears the threshold of 55. An oscillator 1 level
        // of 44 with nothing else keeps its 44 and gains a sub level of 18, giving 62.
        if (preFilterTotal() < 55)
        {
            v ("prefilter.osc1") = std::max (v ("prefilter.osc1"), 42.0);
            v ("prefilter.subosc1") = std::max (v ("prefilter.subosc1"), 18.0);
            notes.add ("audible pre-filter source repaired");
        }

        if (postFilterTotal() < 55)
        {
            // One level of 78 is enough to pass the threshold alone.
            v ("postfilter.subosc1") = std::max (v ("postfilter.subosc1"), 78.0);
            notes.add ("audible post-filter output repaired");
        }

        // Handles an oscillator that has a level but no waveform by switching its saw on. Recipe 0
        // needs this at times: its four independent waveform draws for oscillator 1 all fail in
        // about 10 percent of cases (0.30 x 0.65 x 0.82 x 0.65).
        const auto repairWaveform = [this] (int osc, const char* subLevel, const char* level)
        {
            const auto prefix = "osc" + juce::String (osc) + ".";

            // The joined strings are temporaries that live until the end of the whole condition,
            // so the raw pointers taken from them remain valid during the on() calls.
            if (v (subLevel) + v (level) > 0
                && ! on ((prefix + "saw").toRawUTF8()) && ! on ((prefix + "square").toRawUTF8())
                && ! on ((prefix + "triangle").toRawUTF8()) && ! on ((prefix + "sine").toRawUTF8()))
            {
                values[prefix + "saw"] = 1;
                notes.add ("OSC" + juce::String (osc) + " waveform repaired");
            }
        };

        repairWaveform (1, "prefilter.subosc1", "prefilter.osc1");
        repairWaveform (2, "prefilter.subosc2", "prefilter.osc2");

        // Reached when recipe 0 is used without widening. Clearing these keeps unused filter 2
        // settings out of the program and out of the post-filter total.
        if (filter2Input == filter2InputOff)
        {
            v ("postfilter.subosc2") = 0;
            v ("filter2.env2amount") = 0;
            v ("filter2.resonance") = 0;
        }

        // Feedback tightens four values, with slightly more room at a higher amount: the filter 1
        // resonance cap goes from 38 to 44 and the ring modulation cap from 10 to 14.
        if (filterFeedback)
        {
            v ("filter1.resonance") = std::min (v ("filter1.resonance"), lerp (38, 44, e));
            v ("filter2.resonance") = std::min (v ("filter2.resonance"), lerp (20, 24, e));
            v ("prefilter.noiseext") = std::min (v ("prefilter.noiseext"), lerp (5, 8, e));
            v ("prefilter.ringmod") = std::min (v ("prefilter.ringmod"), lerp (10, 14, e));
        }

        // Strong resonance or feedback asks for a lower total of 150 before the general limit. The
        // resonance limits further down are still above these thresholds (48 against 32, 32
        // against 24), so testing before them gives the same answer.
        if (v ("filter1.resonance") > 32 || v ("filter2.resonance") > 24 || filterFeedback)
            scalePreFilterGains (preFilterLevels(), 150, "resonant pre-filter", notes);

        // The general limit at amount 0 is 205 for recipe 3 and 178 for the others; at amount 1 it
        // is 235 for all.
        scalePreFilterGains (preFilterLevels(), lerp (recipe == 3 ? 205 : 178, 235, e), "pre-filter", notes);
        scalePostFilterGains ({ &v ("postfilter.osc1"), &v ("postfilter.subosc1"), &v ("postfilter.osc2"),
                                &v ("postfilter.subosc2"), &v ("postfilter.ringmod") },
                              lerp (155, 190, e), "post-filter", notes);

        // The lower bound is fixed while the upper one opens with the amount: for filter 1 it is
        // 4.35 at 0, 7.425 at 0.5 and 10.5 at 1.
        v ("filter1.frequency") = clampValue (v ("filter1.frequency"), 0.0218, lerp (4.35, 10.5, e));
        v ("filter2.frequency") = clampValue (v ("filter2.frequency"), 0.0218, lerp (3.75, 8.5, e));
        v ("filter1.resonance") = clampValue (v ("filter1.resonance"), 0, lerp (48, 64, e));
        v ("filter2.resonance") = clampValue (v ("filter2.resonance"), 0, lerp (32, 46, e));
        v ("filter1.env2amount") = clampValue (v ("filter1.env2amount"), 0, lerp (78, 100, e));
        v ("filter2.env2amount") = clampValue (v ("filter2.env2amount"), 0, lerp (28, 58, e));

        if (v ("prefilter.noiseext") <= 0)
            noiseSource = 0;

        // The source was first written before these repairs, so it is written again with its final
        // state.
        writeNoiseSource();

        // When filter 2 is heard, filter 1's sub output is kept at 48 or more. This comes after
        // the gain scaling and before the totals are recorded, so the reported figure includes it.
        if (on ("postfilter.subosc2"))
        {
            v ("postfilter.subosc1") = std::max (v ("postfilter.subosc1"), 48.0);
            notes.add ("Filter 2 output kept secondary until postfilter SUBOSC2 verification is complete");
        }

        out.preFilterTotal = preFilterTotal();
        out.postFilterTotal = postFilterTotal();
    }

    // Uses the same id for the map and for the edit, so a key in values has to be the real
    // parameter id.
    void display (const char* id) { out.edits.setDisplayEdit (id, v (id)); }
    void raw (const char* id) { out.edits.setRawEdit (id, v (id)); }

    // Writes the final working values together with fixed settings for parameters the generator
    // doesn't vary. Changes made to values after this call have no effect.
    void writeParameterEdits()
    {
        auto& edits = out.edits;

        edits.setDisplayEdit ("performance.detune", unisonDetune);
        edits.setDisplayEdit ("performance.unisonx", out.unisonVoices);
        edits.setDisplayEdit ("performance.monovox", mono ? 1 : 16);
        edits.setDisplayEdit ("performance.transpose", 0);
        display ("performance.lowerportamento.time");
        edits.setDisplayEdit ("performance.lowerportamento.offset", 0);

        for (auto* osc : { "osc1.", "osc2." })
        {
            const juce::String prefix (osc);
            const auto id = [&prefix] (const char* suffix) { return prefix + suffix; };

            edits.setDisplayEdit (id ("semitone"), values[id ("semitone")]);
            edits.setDisplayEdit (id ("cents"), values[id ("cents")]);
            edits.setDisplayEdit (id ("fine"), values[id ("fine")]);

            // Waveforms go out as raw numbers, unlike the tuning above, so a saw value of 2 is
            // written as 2.
            for (auto* wave : { "saw", "square", "triangle", "sine" })
                edits.setRawEdit (id (wave), values[id (wave)]);

            edits.setDisplayEdit (id ("pwm"), values[id ("pwm")]);
            // Envelope 1 has no part in the pitch of either oscillator, so its amount, switch and
            // offset are written as zero.
            edits.setDisplayEdit (id ("env1pitch.amount"), 0);
            edits.setRawEdit (id ("env1pitch.enable"), 0);
            edits.setDisplayEdit (id ("env1pitch.offset"), 0);
        }

        for (auto* id : { "prefilter.osc1", "prefilter.subosc1", "prefilter.osc2", "prefilter.subosc2", "prefilter.ringmod",
                          "prefilter.noiseext", "postfilter.osc1", "postfilter.subosc1", "postfilter.osc2", "postfilter.subosc2",
                          "postfilter.ringmod" })
            display (id);

        // Always 0. This output has no working value and is not counted in postFilterTotal.
        edits.setRawEdit ("postfilter.noiseext", 0);

        for (auto* id : { "filter1.frequency", "filter1.resonance", "filter1.keytrack", "filter1.env2amount",
                          "filter2.frequency", "filter2.resonance", "filter2.keytrack", "filter2.env2amount" })
            display (id);

        // Only the off state is written here. An LFO in use was enabled with its rate and level in
        // recipeValues or widen, and an unconditional 0 would follow that edit.
        if (! lfo1)
            edits.setRawEdit ("lfo1.enable", 0);
        if (! lfo2)
            edits.setRawEdit ("lfo2.enable", 0);
        edits.setRawEdit ("lfo3.enable", 0);
        edits.setRawEdit ("sh.enable", 0);

        // The reset comes first so that the specific envelope values below are written after it.
        for (int envelope = 1; envelope <= 3; ++envelope)
            setEnvelopeResetEdits (edits, envelope);

        struct Fixed { const char* id; int kind; double value; };

        // Envelope 1 is the same in every program; nothing is drawn for it.
        for (const auto& field : { Fixed { "env1.delaytime", 1, 0 }, Fixed { "env1.attacktime", 1, 1 }, Fixed { "env1.decay1time", 1, 50 },
                                   Fixed { "env1.decay2time", 1, 50 }, Fixed { "env1.release1time", 1, 1 }, Fixed { "env1.release2time", 1, 1 },
                                   Fixed { "env1.sustainlevel", 1, 0 }, Fixed { "env1.offsetlevel", 1, 0 }, Fixed { "env1.attacklevel", 1, 100 },
                                   Fixed { "env1.polarity", 0, 4095 } })
            edits.setParameterEdit (field.id, field.kind, field.value);

        // For the filter envelope, the two decays, the decay level, the sustain and the second
        // release come from the working values. The other stages are constants.
        edits.setDisplayEdit ("env2.delaytime", 0);
        edits.setDisplayEdit ("env2.attacktime", 1);
        display ("env2.decay1time");
        display ("env2.decay2time");
        edits.setDisplayEdit ("env2.release1time", 0);
        display ("env2.release2time");
        display ("env2.decay2level");
        display ("env2.sustainlevel");
        edits.setDisplayEdit ("env2.release2level", 0);
        edits.setDisplayEdit ("env2.offsetlevel", 0);
        edits.setDisplayEdit ("env2.attacklevel", 100);
        edits.setDisplayEdit ("env2.smoothtime", 0);
        edits.setRawEdit ("env2.polarity", 4095);

        // Same layout as envelope 2, except that the attack time is a working value and the smooth
        // time is 36 instead of 0.
        edits.setDisplayEdit ("env3.delaytime", 0);
        display ("env3.attacktime");
        display ("env3.decay1time");
        display ("env3.decay2time");
        edits.setDisplayEdit ("env3.release1time", 0);
        display ("env3.release2time");
        display ("env3.decay2level");
        display ("env3.sustainlevel");
        edits.setDisplayEdit ("env3.release2level", 0);
        edits.setDisplayEdit ("env3.offsetlevel", 0);
        edits.setDisplayEdit ("env3.attacklevel", 100);
        edits.setDisplayEdit ("env3.smoothtime", 36);
        edits.setRawEdit ("env3.polarity", 4095);
    }

    // Declared before draws on purpose of initialisation order: members are set up in the order of
    // declaration, and draws is constructed from e.
    const double e;
    GeneratorDraws draws;
    const GeneratorInputs in;
    GeneratedProgram out;
    // Holds numbers in the units the matching edit expects: display units for levels, times and
    // tuning, raw numbers for the waveform switches.
    std::map<juce::String, double> values;
    juce::StringArray notes;

    bool mono = false, widening = false;
    int recipe = 0;
    double unisonDetune = 0.0;
    bool portamento = false, recipePortamento = false, lfo1 = false, lfo2 = false, filterFeedback = false;
    int filter2Input = filter2InputOff, noiseSource = 0;
    // These defaults are valid choices, because both are converted to raw values and written even
    // when no effect or distortion was chosen.
    int algorithm = 12, distortionType = 1;
    double distortionSend = 0.0, distortionOutput = 0.0;
};
} // namespace

// Reshapes the four envelope values in place towards a short or a long form and returns 1 or 2 for
// the form taken, or 0 with the values untouched. Whenever a form is taken, the second decay time
// is drawn from a start of 0, so its incoming value is ignored.
int drawFilterEnvelopeShape (GeneratorDraws& draws, double& decay1Time, double& decay2Time, double& decay2Level, double& sustainLevel)
{
    // Two tests have to pass for the short form. The second is not drawn when the first fails, so
    // the number of draws depends on the outcome.
    if (draws.chanceScaled (100) && draws.randomChance (60))
    {
        decay1Time = draws.towardScaled (decay1Time, 25, 260);
        decay2Time = draws.towardScaled (0, 10, 520);
        decay2Level = draws.towardScaled (decay2Level, 0, 44);
        sustainLevel = draws.towardScaled (sustainLevel, -78, 10);
        return 1;
    }

    // A fresh draw for those that missed the short form. If the scaled chance passes both times,
    // the split is 60 percent short and 40 percent long.
    if (draws.chanceScaled (100))
    {
        decay1Time = draws.towardScaled (decay1Time, 1800, 6800);
        decay2Time = draws.towardScaled (0, 0, 2200);
        decay2Level = draws.towardScaled (decay2Level, 42, 100);
        sustainLevel = draws.towardScaled (sustainLevel, -32, 64);
        return 2;
    }

    return 0;
}

// Uses a temporary object per call, so no working values carry over to the next program; only the
// caller's random generator moves on.
GeneratedProgram generateBassProgram (const GeneratorInputs& inputs, juce::Random& random)
{
    return Generation (inputs, random).run();
}
