#pragma once

#include "library/DocumentJson.h"

/** Every "*.a6p" file in the folder and below it, in sorted path order; folders reached
    again through a link (a cycle) are not walked twice. */
juce::Array<juce::File> findProgramDocumentCandidates (const juce::File& folder);

/** True when the document is a Program document ("type" exactly "program") whose name
    matches the slot's normalised name: its "normalizedName" (or, without one, its
    normalised "name"), or its normalised "name". */
bool programDocumentMatchesSlot (const juce::DynamicObject& document, const juce::String& slotKey);

/** How well a matching document fits the slot (bank 0..2, program 0..127): 1010 when its
    "bankNumber" and "program" are the slot's, else 10; +100 when the file stem is the
    expected stem (case ignored), +80 or +20 for its raw size, +10 for a dump, +10 for
    parameters, +5 when it lies in a folder below the Programs folder. */
int scoreProgramDocument (const juce::DynamicObject& document, int bank, int program, const juce::String& fileStem,
                          const juce::String& expectedStem, bool inSubfolder);

/** The best matching Program document for a slot among the candidates, in their order (an
    equal score keeps the earlier one); an empty file when none matches. */
juce::File findBestProgramDocument (const juce::File& programsFolder, int bank, int program, const juce::String& slotName);
