#pragma once

#include "parameters/A6ParameterInfo.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

/** The parameter rows of the editor's control list, in list order, as the page layouts read
    them: control i stands for rows[i]. */
using ParameterRows = std::vector<const A6ParameterInfo*>;

/** The rows of every control in a list of objects with getInfo(), such as the editor's
    controls. */
template <typename ControlList>
ParameterRows parameterRowsOf (const ControlList& controls)
{
    ParameterRows rows;
    rows.reserve (controls.size());

    for (const auto& control : controls)
        rows.push_back (&control->getInfo());

    return rows;
}

/** Index of the first row whose id equals the text exactly, or none. */
std::optional<int> indexOfRow (const ParameterRows& rows, const juce::String& id);

bool hasRow (const ParameterRows& rows, const juce::String& id);

/** "osc1." or "osc2." for oscillator 1 or 2; any other number gives "osc" + n + ".". */
juce::String oscillatorPrefix (int oscillator);

/** Whether rows i and i + 1 are a CENTS then FINE pair of the page group: both in that
    group, the first id ending ".cents", the second ".fine". */
bool isCentsFinePair (const ParameterRows& rows, int i, int pageGroup);

/** Whether rows i and i + 1 stand side by side in the section flow of the page group: a
    cents-fine pair, an oscillator's "pwm" followed by its "env1level", and in group 3 the
    pre-filter level pairs osc1/subosc1, osc2/subosc2, ringmod/noiseext. */
bool isSideBySidePair (const ParameterRows& rows, int i, int pageGroup);

/** The gap below the row at index i in a layout of the page group: 0 for an oscillator's
    "semitone" row directly followed by its cents-fine pair (groups 1 and 2), else 5. */
int rowGapAfter (const ParameterRows& rows, int i, int pageGroup);

/** The gap below a pooled header of that title for oscillator (or page group) n: 0 for
    "OSC n TUNING" and for titles beginning "ENV 1 TO OSC", else 6. */
int headerGapBelow (const juce::String& title, int oscillator);
