#pragma once

#include "editor/MainComponent.h"
#include "overlays/A6AlertOverlay.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace orvane::test
{
/** The alert an editor shows, as the user sees it, and a click on one of its buttons. */
inline juce::String alertTitle (const MainComponent& editor)
{
    return editor.alertOverlay != nullptr ? editor.alertOverlay->getTitle() : juce::String();
}

inline juce::String alertMessage (const MainComponent& editor)
{
    return editor.alertOverlay != nullptr ? editor.alertOverlay->getMessage() : juce::String();
}

/** Each button as "TEXT=result". */
inline juce::StringArray alertButtons (const MainComponent& editor)
{
    juce::StringArray texts;
    if (editor.alertOverlay != nullptr)
        for (const auto& button : editor.alertOverlay->getButtons())
            texts.add (button.text + "=" + juce::String (button.result));
    return texts;
}

/** Clicks the button with this result and waits until that alert has gone (an alert that
    follows it may already be on screen). */
inline void answerAlert (MainComponent& editor, int result)
{
    ASSERT_NE (editor.alertOverlay, nullptr);
    juce::Component::SafePointer<A6AlertOverlay> shown (editor.alertOverlay.get());
    const auto& buttons = shown->getButtons();

    for (size_t i = 0; i < buttons.size(); ++i)
    {
        if (buttons[i].result == result)
        {
            shown->getButtonComponents()[i]->triggerClick();
            ASSERT_TRUE (pumpUntil ([&] { return shown == nullptr; }, 3000));
            pumpFor (20); // the answer's own follow-up runs on the message loop
            return;
        }
    }

    FAIL() << "no button with result " << result;
}

/** Clicks the button with this result where it lies on the surface, as the user does, and
    waits until that alert has gone. The surface must be visible. */
inline void clickAlertButton (MainComponent& editor, int result)
{
    ASSERT_NE (editor.alertOverlay, nullptr);
    juce::Component::SafePointer<A6AlertOverlay> shown (editor.alertOverlay.get());
    const auto& buttons = shown->getButtons();
    const auto found = std::find_if (buttons.begin(), buttons.end(), [result] (const auto& b) { return b.result == result; });
    ASSERT_NE (found, buttons.end()) << "no button with result " << result;

    clickOn (editor, *shown->getButtonComponents()[static_cast<size_t> (std::distance (buttons.begin(), found))]);
    ASSERT_TRUE (pumpUntil ([&] { return shown == nullptr; }, 3000));
    pumpFor (20); // the answer's own follow-up runs on the message loop
}
} // namespace orvane::test
