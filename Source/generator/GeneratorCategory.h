#pragma once

#include <juce_core/juce_core.h>

/** The generator's categories, index 0..11 (0 BASS); only BASS generates. Any other index reads
    as the catch-all "PROGRAM" row. The folder words come from generatorCategoryFolderName. */
struct GeneratorCategory
{
    static constexpr int count = 12;
    static constexpr int bass = 0;
};

/** The caption of a category's Generation page button: "BASS" ... "ATMOSPHERE", else "PROGRAM". */
juce::String generatorCategoryLabel (int category);

/** The id written as a feedback file's "category": "bass" ... "atmosphere", else "program". */
juce::String generatorCategoryId (int category);
