// The transfer of the editor's values to the A6's edit buffer.
#include "editor/MainComponent.h"

bool MainComponent::transferEditorValuesToA6()
{
    if (! hasMidiOutput())
    {
        appendMonitorLog ("No MIDI output is open. Open the A6 MIDI output before transferring current MIDI values.\n");
        return false;
    }

    int count = 0;

    for (const auto& control : parameterControls)
    {
        const auto& info = control->getInfo();

        // The post-filter sources go out as their three switches.
        if (info.nrpn < 0 && juce::String (info.id) != "postfilter.noiseext")
            continue;

        sendControlNrpn (info, control->getRawValue());
        ++count;
    }

    appendMonitorLog ("Transferred current MIDI editor values to A6: " + juce::String (count) + " parameters.\n");
    return true;
}
