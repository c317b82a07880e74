#pragma once

#include "effects/ParameterHelpEntry.h"

#include <juce_core/juce_core.h>

/** What the PARAMETER HELP page shows for one topic. */
struct ParameterHelpContent
{
    juce::String title;        ///< the banner's parameter name
    juce::String helpText;     ///< PARAMETER NAME:, DESCRIPTION: and TIPS: sections
    juce::String detailsText;  ///< the DETAILS: section of the expanded view
    bool hasDetails = false;   ///< whether EXPAND can open the expanded view

    bool operator== (const ParameterHelpContent& other) const
    {
        return title == other.title && helpText == other.helpText && detailsText == other.detailsText
            && hasDetails == other.hasDetails;
    }
};

/** A help title as the banner shows it: upper case, short forms of long words ("ANALOG DIST.",
    "DIGITAL FX", "PORTA."), filter titles tagged "F1 " or "F2 " by the id, and no space
    before a digit ("OSC 1 LEVEL" becomes "OSC1 LEVEL"). */
juce::String formatHelpTitle (const juce::String& title, const juce::String& parameterId);

/** formatHelpTitle of the title, or of "UNKNOWN PARAMETER" when the title is blank. */
juce::String helpTitleForParameter (const juce::String& parameterId, const juce::String& title);

/** The help text of an entry: its name, description (after the approximate-values note when
    asked) and tips. */
juce::String parameterHelpText (const ParameterHelpEntry& entry, bool approximateNote, const juce::String& parameterId);

/** "DETAILS:" and the entry's details. */
juce::String parameterHelpDetailsText (const ParameterHelpEntry& entry);

/** The help text of a topic that has no help entry, titled with the name ("_" and "." read
    as spaces). */
juce::String missingParameterHelpText (const juce::String& name);

/** The part of a help key after its last ".", in lower case (the whole key without one). */
juce::String helpKeySuffix (const juce::String& key);

/** The illustration of a help key: 1 bass boost, 2 diffusion, 3 early reflections, 4 pass
    filter, 5 triggered flange, 6 chorus/flange, 0 none. */
int helpIllustrationTopic (const juce::String& key);

/** The help key of a modulation destination (a route name such as "OSC1 MOD1"). */
juce::String modDestinationHelpKey (const juce::String& destinationName);

/** The help key of an interface value: a route field's route, else the key of its NRPN,
    else of its name; empty when none applies. */
juce::String interfaceHelpKey (const juce::String& name, int nrpn);

//==============================================================================
/** The tempo help shown until the first topic is chosen. */
ParameterHelpContent defaultParameterHelpContent();

/** The help of a key that has a help entry. Only the tempo's help carries the note that the
    values shown are approximate. */
ParameterHelpContent helpContentForEntry (const juce::String& key, const ParameterHelpEntry& entry);

/** The help of a key without a help entry, titled with the name. */
ParameterHelpContent missingHelpContent (const juce::String& key, const juce::String& name);

/** The help of the WEDGE PRESET selector for the selected preset (negative: none; above 227
    counts as 227) with the preset's name and description. */
ParameterHelpContent wedgePresetHelpContent (int preset, const juce::String& presetName, const juce::String& description);

/** The text of the DIGITAL FX CONFIG page: the algorithm, the selected digital-effects
    parameter and whether help exists for it. */
juce::String digitalEffectHelpStatusText (const juce::String& algorithm, const juce::String& helpKey,
                                          const juce::String& selectedParameterName, bool hasHelpEntry);
