#pragma once

#include "generator/GeneratedEdits.h"

#include <array>

/** One of the six bass recipes; unisonChance is -1 for a recipe that never uses unison. */
struct GeneratorRecipe
{
    const char* id;
    const char* description;
    int weight;
    int unisonChance;
};

/** The recipes in draw order. */
extern const std::array<GeneratorRecipe, 6> generatorRecipes;

/** What the Generation page sets before a generation. */
struct GeneratorInputs
{
    /** The safe-to-experimental slider / 100; clamped to 0..1 by the generator. */
    double experimentalAmount = 0.0;
    /** 0 either, 1 mono, 2 poly. */
    int voiceModePreference = 0;
    bool analogDistortionAllowed = true;
    bool digitalEffectsAllowed = true;
};

/** Everything one generation decides, before it is applied to the editor. */
struct GeneratedProgram
{
    int recipe = 0;
    double experimentalAmount = 0.0;
    juce::String voiceModePreference, voiceModeUsed;
    int unisonVoices = 0;
    bool analogDistortionUsed = false;
    juce::String analogDistortionType { "OFF" };
    bool digitalEffectUsed = false;
    juce::String digitalEffectName { "OFF" };
    /** Pre-filter and post-filter level sums after the guardrails. */
    double preFilterTotal = 0.0, postFilterTotal = 0.0;
    juce::StringArray guardrailNotes;
    GeneratedEditLists edits;
};

class GeneratorDraws;

/** The widening's filter-envelope step: a short shape when a scaled chance of 100 and then a
    chance of 60 hit, else a long shape when a new scaled chance of 100 hits (a third draw),
    else nothing. Returns 1 short, 2 long, 0 unchanged. */
int drawFilterEnvelopeShape (GeneratorDraws& draws, double& decay1Time, double& decay2Time, double& decay2Level, double& sustainLevel);

/** Draws a bass Program from the source: the recipe, its values, the effects, the interface
    edits, the modulation routes and the guardrails. The same seed gives the same Program. */
GeneratedProgram generateBassProgram (const GeneratorInputs& inputs, juce::Random& random);
