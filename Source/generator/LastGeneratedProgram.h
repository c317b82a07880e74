#pragma once

#include "generator/GeneratedEdits.h"

/** What the editor keeps of the last generation, for its rating. Replaced by each generation,
    never persisted. */
struct LastGeneratedProgram
{
    bool hasGeneration = false;
    int categoryIndex = 0;
    juce::String categoryId { "bass" };
    juce::String categoryLabel { "BASS" };
    juce::String generationId;
    juce::String generatedAt;
    juce::String seed;
    juce::String recipeId;
    juce::String recipeDescription;
    juce::String appProgramName;
    juce::String appBank;
    int appBankNumber = 0;
    int appProgram = 0;
    int channel = 1;
    int unisonVoices = 0;
    juce::String voiceModePreference;
    juce::String voiceModeUsed;
    double experimentalAmount = 0.0;
    bool experimentalEdgeAuditionMode = false;
    int parameterEditCount = 0;
    int interfaceEditCount = 0;
    int sendableNrpnCount = 0;
    int skippedCount = 0;
    double preFilterTotal = 0.0;
    double postFilterTotal = 0.0;
    bool analogDistortionAvailable = false;
    bool analogDistortionUsed = false;
    juce::String analogDistortionType;
    bool digitalEffectsAvailable = false;
    bool digitalEffectsUsed = false;
    juce::String digitalEffectName;
    juce::Array<juce::var> guardrailNotes;
    juce::Array<juce::var> generatedParameterEdits;
    juce::Array<juce::var> generatedInterfaceEdits;
};

/** A parameter edit as the feedback file lists it, with the parameter's table entry when known. */
juce::var makeGeneratedParameterEditObject (const GeneratedParameterEdit& edit);

/** An interface edit as the feedback file lists it, with the parameter of that NRPN when known. */
juce::var makeGeneratedInterfaceEditObject (const GeneratedNrpnEdit& edit);

/** The feedback document of a rating, keys in file order; the bad reason and its label only
    when the reason is not empty. */
juce::var makeGeneratorFeedbackDocument (const LastGeneratedProgram& record, const juce::String& savedAt, const juce::String& rating,
                                         const juce::String& badReason, const juce::String& badReasonLabel);

/** The status after a saved rating: "<label> feedback saved: SAFE." ... "BAD - <reason label>.". */
juce::String generatorFeedbackStatusText (const juce::String& categoryLabel, const juce::String& rating, const juce::String& badReasonLabel);
