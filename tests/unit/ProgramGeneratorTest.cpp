/*
 * Exercises the seeded bass program generator and its edit-list helpers, mostly through exact
 * results and limits that must hold across many seeds. A fixed seed and experimental amount give a
 * repeatable program, so the tests compare whole programs as text, or replay the same random
 * sequence beside the generator and compare values or draw counts. The number and order of random
 * draws is therefore part of what is tested: one extra draw shifts the values after it. The
 * edit-list tests need no randomness and check replacement, order and scaling directly.
 */
#include "generator/ProgramGenerator.h"

#include "generator/GeneratorDraws.h"

#include "parameters/A6ParameterTable.h"
#include "parameters/ModulationRoutes.h"
#include "ProgramGeneratorGoldens.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// Builds a fresh random source from the seed on each call, so no state carries over between
// generations and the arguments alone decide the result.
GeneratedProgram generate (juce::int64 seed, double e, int voiceMode = 0, bool distortion = true, bool effects = true)
{
    juce::Random random (seed);
    GeneratorInputs inputs;
    inputs.experimentalAmount = e;
    inputs.voiceModePreference = voiceMode;
    inputs.analogDistortionAllowed = distortion;
    inputs.digitalEffectsAllowed = effects;
    return generateBassProgram (inputs, random);
}

/** The whole generation as text, one edit a line, values to six decimals. */
juce::String describe (const GeneratedProgram& program)
{
    // The text keeps the order of the notes and of both edit lists, so two programs holding the
    // same edits in a different order compare as different.
    juce::String text;
    text << "recipe " << program.recipe << " unison " << program.unisonVoices << " distortion " << program.analogDistortionType
         << " effect " << program.digitalEffectName << " pre " << juce::String (program.preFilterTotal, 3) << " post "
         << juce::String (program.postFilterTotal, 3) << "\n";

    for (const auto& note : program.guardrailNotes)
        text << "note " << note << "\n";

    for (const auto& edit : program.edits.parameterEdits)
        text << "P " << edit.parameterId << " " << (edit.kind == 1 ? "display" : "raw") << " " << juce::String (edit.value, 6) << "\n";

    for (const auto& edit : program.edits.interfaceEdits)
        text << "I " << edit.nrpn << " " << edit.value << " " << edit.label << "\n";

    return text;
}

// Scans the whole route table and matches any of a route's five numbers, not just its enable
// number.
bool isRouteNrpn (int nrpn)
{
    for (const auto& route : modRouteTable)
        for (auto routeNrpn : { route.enableNrpn, route.sourceNrpn, route.destinationNrpn, route.levelNrpn, route.offsetNrpn })
            if (routeNrpn == nrpn)
                return true;

    return false;
}
} // namespace

TEST (ProgramGenerator, GoldenGenerations)
{
    for (const auto& golden : programGeneratorGoldens)
    {
        SCOPED_TRACE (juce::String (golden.seed) + " e=" + juce::String (golden.e));
        const auto program = generate (golden.seed, golden.e, golden.voiceMode);
        // One string comparison covers recipe, notes, edits and their order. Changing the layout
        // or rounding in describe breaks the stored texts even when the generator behaves the
        // same.
        EXPECT_EQ (describe (program), juce::String (golden.text));
    }

    EXPECT_EQ (generate (1700000000000, 0).recipe, 5);
}

TEST (ProgramGenerator, SameSeedSameProgram)
{
    EXPECT_EQ (describe (generate (1765432109876, 0.6)), describe (generate (1765432109876, 0.6)));
    // Seeds only one apart must still give different programs somewhere in the text.
    EXPECT_NE (describe (generate (1765432109876, 0.6)), describe (generate (1765432109877, 0.6)));
}

TEST (ProgramGenerator, InvariantsOverManySeeds)
{
    // Guardrail notes that must be absent when the experimental amount is 0. They are matched as
    // whole strings, so the wording has to follow the generator's.
    const juce::StringArray wideningNotes { "safe-to-experimental slider routed filter, PWM, FM, optional LFO2, and effects modulation",
                                            "safe-to-experimental slider enabled LFO2 cross-motion" };
    std::set<int> recipesSeen;

    for (double e : { 0.0, 0.35, 1.0 })
    {
        // Seeds a millisecond apart draw nearly the same first value; spread them.
        for (juce::int64 seed = 1700000000000; seed < 1700000000000 + 400 * 1000003; seed += 1000003)
        {
            SCOPED_TRACE (juce::String (seed) + " e=" + juce::String (e));
            // The step 1000003 leaves remainder 1 when divided by 3, so successive seeds cycle
            // through voice modes 0, 1 and 2.
            const auto program = generate (seed, e, static_cast<int> (seed % 3));
            recipesSeen.insert (program.recipe);

            for (const auto& edit : program.edits.parameterEdits)
            {
                const auto* info = findParameterInfo (edit.parameterId);
                // ASSERT leaves the test at once, which keeps the range checks below from reading
                // through a null info.
                ASSERT_NE (info, nullptr) << edit.parameterId;

                if (edit.parameterId.endsWith ("keytrack") && edit.parameterId.startsWith ("filter"))
                {
                    // The widening may draw a falling key track, below the control's 0..100;
                    // the control clamps it when applied.
                    EXPECT_GE (edit.value, -42.0);
                    EXPECT_LE (edit.value, 82.0);
                }
                else if (edit.kind == 1)
                {
                    // Taking min and max of the two ends lets a control whose display range runs
                    // downwards pass the same check. The 1e-9 absorbs floating-point error at the
                    // ends.
                    EXPECT_GE (edit.value, std::min (info->displayMin, info->displayMax) - 1e-9) << edit.parameterId;
                    EXPECT_LE (edit.value, std::max (info->displayMin, info->displayMax) + 1e-9) << edit.parameterId;
                }
                else
                {
                    // Raw values are stored as doubles but must be whole numbers.
                    EXPECT_EQ (edit.value, std::round (edit.value)) << edit.parameterId;
                    EXPECT_GE (edit.value, info->rawMin) << edit.parameterId;
                    EXPECT_LE (edit.value, info->rawMax) << edit.parameterId;
                }
            }

            std::set<int> nrpns;

            for (const auto& edit : program.edits.interfaceEdits)
            {
                // insert reports false for a number already in the set, so this fails if an NRPN
                // appears twice in one program.
                EXPECT_TRUE (nrpns.insert (edit.nrpn).second) << edit.nrpn;
                EXPECT_GE (edit.value, 0) << edit.label;
                // 16383 is the largest 14-bit value, the most an NRPN data entry can carry.
                EXPECT_LE (edit.value, 16383) << edit.label;
                // Numbers below 2000 are accepted only when they belong to a modulation route.
                EXPECT_TRUE (edit.nrpn >= 2000 || isRouteNrpn (edit.nrpn)) << edit.nrpn;
            }

            for (const auto& note : program.guardrailNotes)
            {
                if (note.contains ("gain scaled"))
                {
                    // Checks that both totals are printed with one decimal: "from 200.0 to 150.0"
                    // becomes "200.0|to|150.0", and each ? in the pattern stands for exactly one
                    // character after the point.
                    EXPECT_TRUE (juce::StringArray::fromTokens (note.fromFirstOccurrenceOf ("from ", false, false), " ", "")
                                     .joinIntoString ("|")
                                     .matchesWildcard ("*.?|to|*.?", false)) << note;
                }
            }

            EXPECT_GE (program.postFilterTotal, 48.0);

            if (e == 0.0)
            {
                for (const auto& note : wideningNotes)
                    EXPECT_FALSE (program.guardrailNotes.contains (note));

                // At 0 these must be present as edits that hold 0; leaving them out of the list
                // would not do.
                EXPECT_EQ (program.edits.findParameterEdit ("lfo2.enable")->value, 0.0);
                EXPECT_EQ (program.edits.findParameterEdit ("filter1.keytrack")->value, 0.0);
                EXPECT_EQ (program.edits.findParameterEdit ("postfilter.osc1")->value, 0.0);

                if (program.recipe <= 4)
                {
                    // Exact list sizes are only fixed for some recipes: parameter edits for 0 to
                    // 4, interface edits for 0 to 3.
                    EXPECT_EQ (program.edits.parameterEdits.size(), 142u);
                }
                if (program.recipe <= 3)
                {
                    EXPECT_EQ (program.edits.interfaceEdits.size(), 106u);
                }
            }

            // Only voice mode 1 gives mono; modes 0 and 2 both end as poly with 16 voices.
            const auto mono = seed % 3 == 1;
            EXPECT_EQ (program.edits.findInterfaceEdit (3716)->label, mono ? "KEYBOARD POLYPHONY MONO" : "KEYBOARD POLYPHONY POLY");
            EXPECT_EQ (program.edits.findParameterEdit ("performance.monovox")->value, mono ? 1.0 : 16.0);
            EXPECT_EQ (program.voiceModeUsed, mono ? "mono" : "poly");

            if (! mono)
            {
                EXPECT_EQ (program.edits.findInterfaceEdit (3976)->value, 0);
            }
        }
    }

    // Guards the sweep itself: the 1200 programs must reach six different recipes, or the checks
    // above would have covered less than they seem to.
    EXPECT_EQ (recipesSeen.size(), 6u);
}

TEST (ProgramGenerator, InterfaceListOrderAndEffectRows)
{
    // Without effects: the 59 NRPNs of the fixed rows, then one ENABLE OFF per route.
    const auto plain = generate (1, 0, 0, false, false);
    // Stops the test before a short list is indexed at 58 and 59 below.
    ASSERT_GE (plain.edits.interfaceEdits.size(), 106u);
    EXPECT_EQ (plain.edits.interfaceEdits[0].nrpn, 3716);
    EXPECT_EQ (plain.edits.findInterfaceEdit (3603)->label, "DIGITAL EFFECTS SELECTION MONO DELAY");
    EXPECT_EQ (plain.edits.findInterfaceEdit (3333)->label, "ANALOG DISTORTION TYPE OFF");
    EXPECT_EQ (plain.edits.findInterfaceEdit (3609)->label, "DIGITAL EFFECTS OUTPUT 3 OFF");
    // Index 58 is the last of the 59 fixed rows, so index 59 is the first route. A fixed row added
    // or removed moves both.
    EXPECT_EQ (plain.edits.interfaceEdits[58].nrpn, 3638);
    EXPECT_TRUE (plain.edits.interfaceEdits[59].label.endsWith (" ENABLE OFF"));
    EXPECT_EQ (plain.edits.interfaceEdits[59].label, "CLOCK MOD ENABLE OFF");

    // A chorus puts its level on output 2, a delay or the room on output 1.
    int chorusSeen = 0, otherSeen = 0;

    // Ends as soon as both kinds of effect have turned up, with 399 seeds as the upper bound.
    for (juce::int64 seed = 1; seed < 400 && (chorusSeen == 0 || otherSeen == 0); ++seed)
    {
        const auto program = generate (seed, 1.0);

        if (! program.digitalEffectUsed)
            continue;

        const auto chorus = program.digitalEffectName == "Stereo Chorus/Flanger" || program.digitalEffectName == "Quad Chorus";
        (chorus ? chorusSeen : otherSeen)++;
        EXPECT_EQ (program.edits.findInterfaceEdit (chorus ? 3608 : 3607)->label, "DIGITAL EFFECTS OUTPUT");
        // The output that does not carry the level must be 0, so the two swap roles between a
        // chorus and the other effects.
        EXPECT_EQ (program.edits.findInterfaceEdit (chorus ? 3607 : 3608)->value, 0);
        EXPECT_NE (program.edits.findInterfaceEdit (3609)->label, "DIGITAL EFFECTS OUTPUT 3 OFF");
    }

    EXPECT_GT (chorusSeen, 0);
    EXPECT_GT (otherSeen, 0);
}

// Parameter edits are keyed by id and interface edits by NRPN. A repeated key overwrites the entry
// where it stands, including its kind or label, so "C" takes the first place from "A" and stays
// ahead of "B".
TEST (GeneratedEdits, ListsReplaceInPlace)
{
    GeneratedEditLists lists;
    lists.setDisplayEdit ("osc1.pwm", 50);
    lists.setRawEdit ("osc1.saw", 1);
    lists.setRawEdit ("osc1.pwm", 7);
    lists.setInterfaceEdit ("A", 10, 1);
    lists.setInterfaceEdit ("B", 11, 2);
    lists.setInterfaceEdit ("C", 10, 3);

    EXPECT_EQ (lists.parameterEdits, (std::vector<GeneratedParameterEdit> { { "osc1.pwm", 0, 7 }, { "osc1.saw", 0, 1 } }));
    EXPECT_EQ (lists.interfaceEdits, (std::vector<GeneratedNrpnEdit> { { "C", 10, 3 }, { "B", 11, 2 } }));
}

TEST (GeneratedEdits, GainScalingLeavesALimitAlone)
{
    struct Case
    {
        std::array<double, 5> levels;
        double limit;
        const char* note;
        std::array<double, 5> expected;
    };

    // A total equal to the limit, 50 + 50 + 50 + 5 = 155, is left alone with no note. In the third
    // case the negative level does not count towards the total of 200, yet it is scaled by the
    // same 160 / 200 = 0.8, from -20 to -16. The last case checks only the rounding in the note.
    const Case cases[] {
        { { 50, 50, 50, 5, 0 }, 155, "", { 50, 50, 50, 5, 0 } },
        { { 100, 100, 0, 0, 0 }, 150, "post-filter gain scaled from 200.0 to 150.0", { 75, 75, 0, 0, 0 } },
        { { 100, 100, -20, 0, 0 }, 160, "post-filter gain scaled from 200.0 to 160.0", { 80, 80, -16, 0, 0 } },
        { { 60.05, 60, 60, 0, 0 }, 155.26, "post-filter gain scaled from 180.1 to 155.3", { 0, 0, 0, 0, 0 } },
    };

    for (const auto& testCase : cases)
    {
        // A working copy, because the scaling writes through the pointers it is given.
        auto levels = testCase.levels;
        juce::StringArray notes;
        scalePostFilterGains ({ &levels[0], &levels[1], &levels[2], &levels[3], &levels[4] }, testCase.limit, "post-filter", notes);
        EXPECT_EQ (notes.joinIntoString ("|"), testCase.note);

        // A first expected level of 0 marks a case whose levels are not compared.
        if (testCase.expected[0] != 0)
        {
            for (size_t i = 0; i < levels.size(); ++i)
                EXPECT_NEAR (levels[i], testCase.expected[i], 1e-9);
        }
    }
}

TEST (GeneratedEdits, RouteAndEnvelopeResetEdits)
{
    GeneratedEditLists lists;
    // An unknown route name must add nothing to the list.
    setModRouteEdits (lists, "NO SUCH ROUTE", 3, 1, 1, 4, 0);
    EXPECT_TRUE (lists.interfaceEdits.empty());

    const auto route = *modRouteNrpns ("FILTER 1 MOD 1");
    lists.setInterfaceEdit ("FILTER 1 MOD 1 ENABLE OFF", route.enableNrpn, route.enableOffValue);
    lists.setInterfaceEdit ("OTHER", 1, 0);
    // The enable edit already in the list is switched to ON in place at index 0, and the other
    // four route edits are appended after "OTHER", giving 2 + 4 = 6.
    setModRouteEdits (lists, "FILTER 1 MOD 1", 3, 1, 1, 4, 0);

    ASSERT_EQ (lists.interfaceEdits.size(), 6u);
    EXPECT_EQ (lists.interfaceEdits[0], (GeneratedNrpnEdit { "FILTER 1 MOD 1 ENABLE ON", route.enableNrpn, route.enableOnValue }));
    EXPECT_EQ (lists.interfaceEdits[2].label, "FILTER 1 MOD 1 SOURCE");
    EXPECT_EQ (lists.interfaceEdits[2].value, rawForModSource (3, 1));
    EXPECT_EQ (lists.interfaceEdits[3].label, "FILTER 1 MOD 1 DESTINATION");
    EXPECT_EQ (lists.interfaceEdits[4].label, "FILTER 1 MOD 1 LEVEL");
    EXPECT_EQ (lists.interfaceEdits[5].label, "FILTER 1 MOD 1 OFFSET");

    GeneratedEditLists resets;
    // The envelope number becomes part of each id, here "env2". The order is fixed too: the ends
    // and index 13 are checked by position.
    setEnvelopeResetEdits (resets, 2);
    ASSERT_EQ (resets.parameterEdits.size(), 18u);
    EXPECT_EQ (resets.parameterEdits.front(), (GeneratedParameterEdit { "env2.triggerenable", 0, 0 }));
    EXPECT_EQ (resets.parameterEdits[13], (GeneratedParameterEdit { "env2.keybase", 1, 60 }));
    EXPECT_EQ (resets.parameterEdits.back(), (GeneratedParameterEdit { "env2.reset", 0, 0 }));
}

TEST (ProgramGenerator, UnisonDrawsOnlyForRecipesWithAChance)
{
    // osc1.pwm is the seventh draw of the base values, which no recipe replaces: it lands on
    // draw 7 without a unison chance, 8 after a missed chance and 9 after a hit (with detune).
    std::set<juce::String> seen;

    for (juce::int64 seed = 1700000000000; seed < 1700000000000 + 300 * 1000003; seed += 1000003)
    {
        SCOPED_TRACE (seed);
        const auto program = generate (seed, 0);
        // A negative unisonChance means the recipe makes no unison draw at all, unlike a chance
        // that is drawn and missed.
        const auto hasChance = generatorRecipes[static_cast<size_t> (program.recipe)].unisonChance >= 0;
        // Draws to skip before osc1.pwm. A hit gives 6 + 1 + 1 = 8, so the pulse width is the
        // ninth draw.
        const auto before = 6 + (hasChance ? 1 : 0) + (program.unisonVoices == 2 ? 1 : 0);

        juce::Random reference (seed);
        GeneratorDraws draws (reference, 0);

        for (int i = 0; i < before; ++i)
            draws.nextBits();

        // The reference must use the same range, centre and blend as the generator does for this
        // parameter, and the same experimental amount of 0, or the values part even when the draw
        // position is right.
        EXPECT_DOUBLE_EQ (program.edits.findParameterEdit ("osc1.pwm")->value, draws.blendedRandomReal (43, 58, 50, 0.45));
        EXPECT_EQ (program.edits.findParameterEdit ("performance.unisonx")->value, program.unisonVoices);

        if (! hasChance)
        {
            EXPECT_EQ (program.unisonVoices, 0);
        }

        seen.insert (juce::String (hasChance ? "chance" : "none") + juce::String (program.unisonVoices));
    }

    // Exactly these three outcomes may occur, and each must be seen. A voice count such as 1 would
    // add another entry and fail.
    EXPECT_EQ (seen, (std::set<juce::String> { "none0", "chance0", "chance2" }));
}

TEST (ProgramGenerator, FilterEnvelopeShapeDrawsAThirdChanceOnlyForTheLongShape)
{
    // At e = 1 a scaled chance of 100 always hits, so chance 60 alone picks the shape; at
    // e = 0.002 it rounds to 0: both scaled chances draw and nothing changes.
    std::set<int> shapesSeen;

    for (double e : { 1.0, 0.002 })
    {
        for (juce::int64 seed = 1; seed < 60; ++seed)
        {
            SCOPED_TRACE (juce::String (seed) + " e=" + juce::String (e));
            juce::Random random (seed * 1000003);
            GeneratorDraws draws (random, e);
            // Starting values the call may overwrite; for shape 0, decay1 and sustain must come
            // back as 500 and 10.
            double decay1 = 500, decay2 = 0, level = 40, sustain = 10;
            const auto shape = drawFilterEnvelopeShape (draws, decay1, decay2, level, sustain);
            shapesSeen.insert (shape);

            juce::Random reference (seed * 1000003);
            int taken = 0;
            // Counts the draws by stepping a second source from the same seed until its state
            // equals the used one. The cap of 20 ends the loop if the states never meet.
            for (; taken < 20 && reference.getSeed() != random.getSeed(); ++taken)
                reference.nextInt();

            // Indexed by shape: 2 draws when nothing changes, 6 for the short shape and 7 for the
            // long one.
            const int expectedDraws[] { 2, 6, 7 };
            EXPECT_EQ (taken, expectedDraws[shape]);

            if (shape == 0)
            {
                EXPECT_EQ (e, 0.002);
                EXPECT_EQ (decay1, 500.0);
                EXPECT_EQ (sustain, 10.0);
            }
            else
            {
                EXPECT_EQ (e, 1.0);
                // Shape 1 is the short decay, below 260, and shape 2 the long one, from 1800 up.
                EXPECT_TRUE (shape == 1 ? decay1 < 260 : decay1 >= 1800) << decay1;
            }
        }
    }

    EXPECT_EQ (shapesSeen, (std::set<int> { 0, 1, 2 }));
}
