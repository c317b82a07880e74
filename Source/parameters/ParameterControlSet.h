#pragma once

#include "parameters/A6ParameterInfo.h"

#include <juce_core/juce_core.h>

#include <vector>

/** The positions, in list order, of the controls whose parameter has this NRPN. Controls
    is any list of pointers to objects with getInfo(), such as the editor's control list. */
template <typename ControlList>
std::vector<int> controlIndicesWithNrpn (const ControlList& controls, int nrpn)
{
    std::vector<int> indices;
    int position = 0;

    for (const auto& control : controls)
    {
        if (control != nullptr && control->getInfo().nrpn == nrpn)
            indices.push_back (position);

        ++position;
    }

    return indices;
}

/** The titles of the section headers over a list of parameter rows, in order: a row whose
    section differs from the previous row's starts a new header (the first row always). */
template <typename Rows>
juce::StringArray sectionHeaderTitles (const Rows& rows)
{
    juce::StringArray titles;
    const char* previous = nullptr;

    for (const auto& row : rows)
    {
        if (previous == nullptr || juce::String (row.section) != juce::String (previous))
            titles.add (row.section);

        previous = row.section;
    }

    return titles;
}

/** The MODS overlay section a mix control's MOD button opens: 2 (PRE FILTER MIX MODS) for
    ids beginning "prefilter.", 4 (POST FILTER MIX MODS) for all others. */
int modOverlaySectionForMixParameter (const juce::String& parameterId);

