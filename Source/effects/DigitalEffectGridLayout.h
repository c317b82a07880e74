#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** The grid of one algorithm as the effects page shows it: up to six columns (0 CONFIG,
    1..5 PARAM1..PARAM5), each a list of 7 texts: the column title, then the labels of rows
    0..5 ("" where the algorithm has no parameter). */
struct DigitalEffectGridLayout
{
    juce::String routingConfiguration;
    juce::String effectName;
    std::vector<juce::StringArray> columns;
};

/** The 29 layouts in algorithm order, built on the first call (safe from any thread) and
    kept until the process ends. */
const std::vector<DigitalEffectGridLayout>& digitalEffectGridLayouts();

/** Builds the layouts from the parameter table. */
std::vector<DigitalEffectGridLayout> buildDigitalEffectGridLayouts();

/** Appends empty texts until the list holds 7. */
void padEffectColumn (juce::StringArray& column);
