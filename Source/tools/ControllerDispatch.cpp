#include "tools/ControllerDispatch.h"

#include "tools/SidebarToolRules.h"

#include <algorithm>

namespace
{
bool carriesLsb (int kind) noexcept
{
    return kind == midiControlCc14 || kind == midiControlNrpn || kind == midiControlRpn;
}

bool sameSource (const ControllerEvent& a, const ControllerEvent& b) noexcept
{
    return a.kind == b.kind && a.channel == b.channel && a.controller == b.controller
        && (! carriesLsb (a.kind) || a.lsbController == b.lsbController);
}
} // namespace

std::vector<ControllerEvent> coalesceControllerEvents (const std::vector<ControllerEvent>& events)
{
    if (events.size() < 2)
        return events;

    std::vector<ControllerEvent> kept;

    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (std::none_of (kept.begin(), kept.end(), [&] (const ControllerEvent& k) { return sameSource (k, *it); }))
            kept.push_back (*it);

    std::reverse (kept.begin(), kept.end());
    return kept;
}

double controllerEventUnitValue (const ControllerEvent& event) noexcept
{
    if (event.kind == midiControlCc7)
        return juce::jlimit (0, 127, event.msbValue) / 127.0;

    return juce::jlimit (0, 16383, event.value) / 16383.0;
}

bool midiControlAssignmentReceives (MidiControlAssignment assignment, const ControllerEvent& event) noexcept
{
    assignment.normalise();

    return (assignment.channel == 0 || assignment.channel == event.channel)
        && assignment.inputType == event.kind
        && assignment.controller == event.controller
        && (! carriesLsb (event.kind) || assignment.lsbController == event.lsbController);
}

bool isMidiLearnUpgrade (MidiControlAssignment& pending, MidiControlAssignment& candidate) noexcept
{
    pending.normalise();
    candidate.normalise();

    if (pending.inputType != midiControlCc7 || candidate.inputType == midiControlCc7)
        return false;

    if (pending.channel != 0 && candidate.channel != 0 && pending.channel != candidate.channel)
        return false;

    if (candidate.inputType == midiControlCc14)
        return pending.controller == candidate.controller || pending.controller == candidate.lsbController;

    return true;
}

juce::String midiControlAssignmentText (MidiControlAssignment& assignment)
{
    assignment.normalise();

    if (assignment.controller < 0)
        return "NONE";

    auto text = controllerEventKindText (assignment.inputType) + " "
              + (assignment.channel == 0 ? juce::String ("ALL") : "CH " + juce::String (assignment.channel)) + " "
              + juce::String (assignment.controller);

    if (carriesLsb (assignment.inputType))
        text << " / " << assignment.lsbController;

    return text;
}

juce::String stripNrpnPrefix (const juce::String& text)
{
    const auto trimmed = text.trim();

    if (trimmed.startsWith ("NRPN "))
        return trimmed.substring (5).trim();

    return trimmed.isEmpty() ? juce::String ("-") : trimmed;
}

juce::String midiControlSettingsText (const std::map<juce::String, MidiControlAssignment>& assignments)
{
    juce::String text;

    for (auto [targetId, assignment] : assignments)
    {
        assignment.normalise();

        if (targetId.isEmpty() || assignment.controller < 0)
            continue;

        text << targetId << "=" << midiControlInputTypeWord (assignment.inputType) << "," << assignment.channel << ","
             << assignment.controller << "," << assignment.lsbController << "\n";
    }

    return text;
}
