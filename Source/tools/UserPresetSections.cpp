/*
 * Decides which sections can hold user presets, how they are titled and which parameters belong to
 * them. Envelope and LFO sections are handled by prefix, with the number at the end of the section
 * id carried into the title and the parameter prefix; the other sections are matched by their full
 * id.
 */
#include "tools/UserPresetSections.h"

#include "pages/SectionPresetButtons.h"

namespace
{
constexpr const char* dynamicsPrefix = "dynamics-env";
constexpr const char* waveTypePrefix = "wave-type-lfo";

// The text after the prefix must equal a field completely, so "lfo1.rate" matches "rate" but a
// longer name that merely begins with it does not.
bool restIsOneOf (const juce::String& parameterId, const juce::String& prefix, std::initializer_list<const char*> fields)
{
    if (! parameterId.startsWith (prefix))
        return false;

    const auto rest = parameterId.substring (prefix.length());

    for (const auto* field : fields)
        if (rest == field)
            return true;

    return false;
}
} // namespace

bool isUserPresetSectionId (const juce::String& sectionId)
{
    for (const auto* id : userPresetSectionIds)
        if (sectionId == id)
            return true;

    return false;
}

juce::String sectionUserPresetTitle (const juce::String& sectionId)
{
    if (sectionId.startsWith (dynamicsPrefix))
        return "ENV " + sectionId.fromFirstOccurrenceOf ("env", false, false) + " DYNAMICS";

    if (sectionId.startsWith (waveTypePrefix))
        return "LFO " + sectionId.fromFirstOccurrenceOf ("lfo", false, false) + " WAVE TYPE";

    // Fixed titles from the table win over the generic one built from the id below.
    for (const auto& fixed : sectionPresetTable)
        if (sectionId == fixed.sectionId)
            return fixed.title;

    // An id found nowhere above still gets a readable title: "filter-2" would become "FILTER 2".
    return sectionId.replace ("-", " ").toUpperCase();
}

bool sectionPresetIncludesParameter (const juce::String& sectionId, const juce::String& parameterId)
{
    // "dynamics-env2" yields the prefix "env2."; the closing dot keeps a section numbered 1 from
    // taking parameters numbered 10 and up.
    if (sectionId.startsWith (dynamicsPrefix))
        return restIsOneOf (parameterId, "env" + sectionId.fromFirstOccurrenceOf ("env", false, false) + ".",
                            { "keytrack", "leveltrack", "velocitymod", "releasemod" });

    if (sectionId.startsWith (waveTypePrefix))
        return restIsOneOf (parameterId, "lfo" + sectionId.fromFirstOccurrenceOf ("lfo", false, false) + ".",
                            { "shape", "rate", "delay", "phase", "level", "offset", "polarity", "wavewidth", "enable", "startson" });

    if (sectionId == "pre-filter-mix")        return parameterId.startsWith ("prefilter.");
    if (sectionId == "filter-2")              return parameterId.startsWith ("filter2.");
    if (sectionId == "post-filter-mix")       return parameterId.startsWith ("postfilter.");
    // Unlike its neighbours, this section takes only the listed fields, not everything under its
    // prefix.
    if (sectionId == "sample-and-hold")       return restIsOneOf (parameterId, "sh.", { "samplesource", "level", "offset", "rate", "enable" });
    if (sectionId == "arpeggiator-settings")  return parameterId.startsWith ("performance.arp.");
    if (sectionId == "wheel-assign")          return parameterId.startsWith ("performance.wheel.");
    if (sectionId == "portamento")            return parameterId.startsWith ("performance.lowerportamento.");

    // An unknown section includes no parameter.
    return false;
}
