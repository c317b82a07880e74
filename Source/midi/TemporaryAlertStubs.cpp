// Placeholders of the alert overlay until it lands: they show nothing and record the last
// alert asked for, so that the MIDI link's questions can be tested. Delete this file (and
// the matching declarations in MainComponent.h) when MainComponentAlerts.cpp arrives.
#include "editor/MainComponent.h"

void MainComponent::showAlertOverlay (const juce::String& title, const juce::String& message, std::vector<AlertButton> buttons,
                                      std::function<void (int)> onResult, bool)
{
    temporaryLastAlert.title = title;
    temporaryLastAlert.message = message;
    temporaryLastAlert.buttons = std::move (buttons);
    temporaryLastAlert.onResult = std::move (onResult);
    ++temporaryLastAlert.count;
}

void MainComponent::showOkAlert (const juce::String& title, const juce::String& message)
{
    showAlertOverlay (title, message, { { "OK", 0 } }, [] (int) {}, false);
}
