#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** Number of Wedge effect presets a slot can be assigned (0..227). */
constexpr int wedgePresetCount = 228;

/** Gives the display name of a Wedge preset 0..227. */
using WedgePresetNameLookup = std::function<juce::String (int preset)>;

/** The "wedgePreset" object of a document: {"schema": "a6.wedge-preset-assignment.v1",
    "group": "Alesis Wedge", "program": preset, "name": name}; void for a preset outside
    0..227 (no assignment). */
juce::var makeWedgePresetAssignment (int preset, const juce::String& name);

/** The preset a "wedgePreset" value assigns: its "program" as an integer when the value is
    an object that has a "program" and that integer is 0..227; otherwise -1. */
int readWedgePresetProgram (const juce::var& wedgePreset);
