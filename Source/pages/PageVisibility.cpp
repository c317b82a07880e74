/*
 * Decides from a parameter's page group, id and section which page shows its control;
 * isControlShownOnPage leaves the special cases to the two tests above it.
 */
#include "pages/PageVisibility.h"

#include <array>

namespace
{
constexpr std::array<const char*, 6> tabCaptions { "PERFORMANCE", "LFOs", "OSCILLATORS", "FILTERS", "ENVELOPES", "EFFECTS" };
} // namespace

juce::String pageTabCaption (int tab)
{
    return tabCaptions[juce::isPositiveAndBelow (tab, static_cast<int> (tabCaptions.size())) ? static_cast<size_t> (tab) : 0];
}

bool isArpeggiatorGridControl (const A6ParameterInfo& info)
{
    return info.pageGroup == pagePerformance
        && (juce::String (info.id).startsWith ("performance.arp.") || juce::String (info.section) == "ARPEGGIATOR");
}

bool isControlOfEnvelope (const A6ParameterInfo& info, int envelopeIndex)
{
    const juce::String section (info.section);

    // Checked before the id, so a bridge control stays out even if its id begins with an
    // envelope's prefix.
    if (info.pageGroup != pageEnvelopes || section == "Envelope Bridge")
        return false;

    const auto number = juce::String (envelopeIndex + 1);
    // Index 0 looks for "env1." or "ENV 1"; either match is enough.
    return juce::String (info.id).startsWith ("env" + number + ".") || section.startsWith ("ENV " + number);
}

bool isControlShownOnPage (const A6ParameterInfo& info, int page, int selectedEnvelope)
{
    switch (page)
    {
        case pageOsc1: return info.pageGroup == pageOsc1 || info.pageGroup == pageOsc2;
        // Arpeggiator controls are left out here, so this page does not show them twice.
        case pagePerformance: return info.pageGroup == pagePerformance && ! isArpeggiatorGridControl (info);
        case pageEnvelopes: return isControlOfEnvelope (info, selectedEnvelope);
        default: return info.pageGroup == page;
    }
}
