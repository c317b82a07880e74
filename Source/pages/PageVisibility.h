#pragma once

#include <juce_core/juce_core.h>

#include "parameters/A6ParameterInfo.h"

/** The caption of a page tab ("PERFORMANCE", "LFOs", "OSCILLATORS", "FILTERS", "ENVELOPES",
    "EFFECTS"); anything outside 1..5 gives "PERFORMANCE". */
juce::String pageTabCaption (int tab);

/** The PERFORMANCE page's arpeggiator controls, which that page shows as its own slider rows:
    group 0 and an id beginning "performance.arp." or the section "ARPEGGIATOR". */
bool isArpeggiatorGridControl (const A6ParameterInfo& info);

/** A control of envelope 0..2 outside the "Envelope Bridge" section: group 5, and an id
    beginning "env<k>." or a section beginning "ENV <k>" for k = envelope + 1. */
bool isControlOfEnvelope (const A6ParameterInfo& info, int envelopeIndex);

/** Whether a parameter's control is shown on a page (0, 1, 3, 4, 5, 6; 2 has no tab): page 1
    shows groups 1 and 2, page 0 group 0 without the arpeggiator controls, page 5 the selected
    envelope's controls, any other page its own group. */
bool isControlShownOnPage (const A6ParameterInfo& info, int page, int selectedEnvelope);
