/*
 * Builds the JSON objects that describe a rated generation, and the status line shown after the
 * rating. The two edit builders turn single edits into self-describing objects by adding what the
 * parameter table knows about them. The document builder copies the record's fields, including its
 * arrays of such objects, and adds the rating with its time and optional reason. Nothing here
 * writes a file or changes the record.
 */
#include "generator/LastGeneratedProgram.h"

#include "parameters/A6ParameterTable.h"

namespace
{
juce::DynamicObject::Ptr newObject()
{
    // DynamicObject is reference counted: the Ptr holds it while it is filled, and the var made
    // from it on return takes its own reference before the Ptr lets go.
    return new juce::DynamicObject();
}
} // namespace

juce::var makeGeneratedParameterEditObject (const GeneratedParameterEdit& edit)
{
    auto object = newObject();
    object->setProperty ("parameterId", edit.parameterId);
    // Any kind other than 1 is written as "raw".
    object->setProperty ("valueKind", edit.kind == 1 ? "display" : "raw");
    object->setProperty ("value", edit.value);

    // An id without a table entry still gives a valid object, just without the range and name
    // keys. Readers must treat those as optional.
    if (const auto* info = findParameterInfo (edit.parameterId))
    {
        object->setProperty ("nrpn", info->nrpn);
        object->setProperty ("displayName", juce::String (info->name));
        object->setProperty ("sectionName", juce::String (info->section));
        object->setProperty ("rawMin", info->rawMin);
        object->setProperty ("rawMax", info->rawMax);
        object->setProperty ("displayMin", info->displayMin);
        object->setProperty ("displayMax", info->displayMax);
    }

    return object.get();
}

juce::var makeGeneratedInterfaceEditObject (const GeneratedNrpnEdit& edit)
{
    auto object = newObject();
    object->setProperty ("label", edit.label);
    object->setProperty ("nrpn", edit.nrpn);
    object->setProperty ("rawValue", edit.value);

    // The lookup goes by NRPN, as an interface edit carries no parameter id. An NRPN that no table
    // entry has leaves these three keys out.
    if (const auto* info = findParameterInfoByNrpn (edit.nrpn))
    {
        object->setProperty ("parameterId", juce::String (info->id));
        object->setProperty ("displayName", juce::String (info->name));
        object->setProperty ("sectionName", juce::String (info->section));
    }

    return object.get();
}

juce::var makeGeneratorFeedbackDocument (const LastGeneratedProgram& record, const juce::String& savedAt, const juce::String& rating,
                                         const juce::String& badReason, const juce::String& badReasonLabel)
{
    auto object = newObject();
    // The schema name identifies the layout of the keys below, so renaming or removing a key
    // affects whoever reads files of this schema.
    object->setProperty ("schema", "a6.generator-feedback.v2");
    object->setProperty ("feedbackSavedAt", savedAt);
    object->setProperty ("category", record.categoryId);
    object->setProperty ("categoryLabel", record.categoryLabel);
    object->setProperty ("rating", rating);

    // With an empty reason both keys are absent rather than empty, and a label given without a
    // reason is not written.
    if (badReason.isNotEmpty())
    {
        object->setProperty ("badReason", badReason);
        object->setProperty ("badReasonLabel", badReasonLabel);
    }

    object->setProperty ("generationId", record.generationId);
    object->setProperty ("generatedAt", record.generatedAt);
    // The record holds the seed as a string, so it is written as JSON text and no digits are lost
    // to number conversion.
    object->setProperty ("seed", record.seed);
    object->setProperty ("recipeId", record.recipeId);
    object->setProperty ("recipeDescription", record.recipeDescription);
    object->setProperty ("appProgramName", record.appProgramName);
    object->setProperty ("appBank", record.appBank);
    object->setProperty ("appBankNumber", record.appBankNumber);
    object->setProperty ("appProgram", record.appProgram);
    object->setProperty ("channel", record.channel);
    object->setProperty ("unisonVoices", record.unisonVoices);
    object->setProperty ("voiceModePreference", record.voiceModePreference);
    object->setProperty ("voiceModeUsed", record.voiceModeUsed);
    object->setProperty ("experimentalAmount", record.experimentalAmount);
    object->setProperty ("experimentalEdgeAuditionMode", record.experimentalEdgeAuditionMode);
    object->setProperty ("preFilterTotal", record.preFilterTotal);
    object->setProperty ("postFilterTotal", record.postFilterTotal);
    // The counts are taken from the record as they stand; they are not recomputed from the edit
    // arrays written below.
    object->setProperty ("parameterEditCount", record.parameterEditCount);
    object->setProperty ("interfaceEditCount", record.interfaceEditCount);
    object->setProperty ("sendableNrpnCount", record.sendableNrpnCount);
    object->setProperty ("skippedCount", record.skippedCount);
    object->setProperty ("analogDistortionAvailable", record.analogDistortionAvailable);
    object->setProperty ("analogDistortionUsed", record.analogDistortionUsed);
    object->setProperty ("analogDistortionType", record.analogDistortionType);
    object->setProperty ("digitalEffectsAvailable", record.digitalEffectsAvailable);
    object->setProperty ("digitalEffectsUsed", record.digitalEffectsUsed);
    object->setProperty ("digitalEffectName", record.digitalEffectName);
    // These three are arrays. The edit entries are expected to be ready-made vars, such as those
    // from the two builders above, as they are written without conversion.
    object->setProperty ("guardrailNotes", record.guardrailNotes);
    object->setProperty ("generatedParameterEdits", record.generatedParameterEdits);
    object->setProperty ("generatedInterfaceEdits", record.generatedInterfaceEdits);
    return object.get();
}

juce::String generatorFeedbackStatusText (const juce::String& categoryLabel, const juce::String& rating, const juce::String& badReasonLabel)
{
    // The rating is compared exactly, in lower case. Whatever is not "safe", "experimental" or
    // "good" is worded as BAD. The label "BAD" itself adds nothing to the verdict, so it gives
    // "BAD." and not "BAD - BAD.".
    juce::String verdict;

    if (rating == "safe")
        verdict = "SAFE.";
    else if (rating == "experimental")
        verdict = "EXPERIMENTAL.";
    else if (rating == "good")
        verdict = "GOOD.";
    else if (badReasonLabel.isNotEmpty() && badReasonLabel != "BAD")
        verdict = "BAD - " + badReasonLabel + ".";
    else
        verdict = "BAD.";

    // For the category label "BASS" and the rating "good" this reads "BASS feedback saved: GOOD.".
    return categoryLabel + " feedback saved: " + verdict;
}
