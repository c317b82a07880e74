#pragma once

#include "device/ProgramImage.h"

#include <array>
#include <functional>
#include <optional>

/** raw (clamped to 0..4095) scaled to 0..steps, rounded half away from zero; 0 for steps <= 0. */
int scaleRawToSteps (int raw, int steps) noexcept;

/** Where the envelope writer reads the editor: a control's raw value and its display value,
    both none when the editor has no control of that parameter id. */
struct EnvelopeValueSource
{
    std::function<std::optional<int> (const juce::String& parameterId)> raw;
    std::function<std::optional<double> (const juce::String& parameterId)> display;
};

/** The editor's three envelopes written into a Program image through the protected writers.
    curves holds the stage curve types per envelope (slot 4 unused); when curvesFromDump is
    false they are taken from the "shape" and "smoothslope" controls instead. The result
    counts the writes made and names, in order, every field a writer refused. */
struct EnvelopeImageWrite
{
    int writes = 0;
    juce::StringArray refused;
};

/** Fills the image's envelope blocks; false with the reason in error for an invalid image
    or when any write was refused. */
bool writeEnvelopesIntoImage (ProgramImage& image, const EnvelopeValueSource& source,
                              const std::array<std::array<int, 7>, 3>& curves, bool curvesFromDump,
                              EnvelopeImageWrite& record, juce::String& error);
