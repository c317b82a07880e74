// Keys on a real window: the surface holds the keyboard focus from the moment its window shows,
// a click on a switch, knob or drop-down leaves the keys where they were (Return changes
// nothing the user did not aim at), an open overlay takes its own keys and a text area takes
// typing on the first click. These need a display: they run under Xvfb (see
// tests/CMakeLists.txt) and are skipped elsewhere.
#include <gtest/gtest.h>

#include "editor/OrvaneScaledHost.h"
#include "parameters/ModulationRoutes.h"
#include "support/AlertProbe.h"
#include "support/ComboChoice.h"
#include "support/EditorWindow.h"
#include "support/StatusLogReading.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
constexpr size_t lfosTab = 1, oscillatorsTab = 2, envelopesTab = 4;

class WindowKeyboardFocus : public EditorWindowTest
{
protected:
    void SetUp() override
    {
        if (! isDisplayAvailable())
            GTEST_SKIP() << "needs a display";

        openWindow();
    }

    /** Closes a drop-down's menu unchosen and waits until the window system has handed the
        focus back to the editor's window and JUCE has passed it on, as it has long before a
        user's next click; a loaded machine can take a while to say so. */
    void closeMenus()
    {
        // The menu's end raises the editor's window again, asynchronously; the window system's
        // focus events for that follow later still.
        juce::PopupMenu::dismissAllActiveMenus();
        pumpUntil ([] { return juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0; }, 1500);
        pumpFor (100);
        // The window system may say the window is focused before JUCE has handled its focus
        // event, which then hands the keys to the component that held them before the menu: wait
        // until a component of the window holds them again.
        pumpUntil ([this]
        {
            auto* peer = window->getPeer();
            auto* focused = juce::Component::getCurrentlyFocusedComponent();
            return peer != nullptr && peer->isFocused() && focused != nullptr && window->isParentOf (focused);
        }, 3000);
        pumpFor (500);
    }

    static juce::String nameOf (const juce::Component* component)
    {
        if (component == nullptr)
            return "nothing";

        return component->getName().isNotEmpty() ? component->getName() : juce::String (typeid (*component).name());
    }
};
} // namespace

//==============================================================================================
TEST_F (WindowKeyboardFocus, TheSurfaceHoldsTheKeysFromTheFirstShow)
{
    auto& e = surface();
    ASSERT_TRUE (e.hasKeyboardFocus (false)) << "focus on " << nameOf (juce::Component::getCurrentlyFocusedComponent());

    // Ctrl+C reaches the surface at once, without a first click into the window: with no
    // parameter chosen yet, it says in MONITOR that there is nothing to copy.
    takeStatusLog (e);
    EXPECT_TRUE (press (juce::KeyPress ('c', juce::ModifierKeys::commandModifier, 0)));
    EXPECT_TRUE (takeStatusLog (e).contains ("Copy parameter value is unavailable.")) << e.selectedParameterId;
}

TEST_F (WindowKeyboardFocus, ReturnAfterAClickOnAWidgetChangesNothing)
{
    auto& e = surface();
    auto* triangle = e.findParameterControl ("osc1.triangle");
    auto* semitone = e.findParameterControl ("osc1.semitone");
    ASSERT_NE (triangle, nullptr);
    ASSERT_NE (semitone, nullptr);

    struct Case
    {
        const char* what;
        size_t page;
        juce::Component* widget;
    };

    const Case cases[] = {
        { "the TRI switch", oscillatorsTab, &triangle->toggleButton },
        { "a knob", oscillatorsTab, &semitone->knob },
        { "a slider", oscillatorsTab, &semitone->slider },
        { "a page tab", envelopesTab, &e.pageTabButtons[envelopesTab] },
        { "the wave type drop-down", lfosTab, &e.lfoWavePanel.waveTypeBox },
    };

    for (const auto& c : cases)
    {
        click (e.pageTabButtons[c.page]);
        click (*c.widget);
        closeMenus(); // a drop-down's list, closed unchosen

        const auto triangleBefore = triangle->getRawValue();
        midi.take();

        EXPECT_TRUE (e.hasKeyboardFocus (false)) << c.what << ": focus on " << nameOf (juce::Component::getCurrentlyFocusedComponent());
        press (juce::KeyPress (juce::KeyPress::returnKey));
        press (juce::KeyPress (juce::KeyPress::returnKey));
        pumpFor (100);

        EXPECT_TRUE (midi.take().empty()) << c.what << ": Return sent something";
        EXPECT_EQ (triangle->getRawValue(), triangleBefore) << c.what;
    }
}

TEST_F (WindowKeyboardFocus, ReturnInTheModsOverlayLeavesItsEnableSwitchAlone)
{
    auto& e = surface();
    click (e.pageTabButtons[envelopesTab]);
    click (e.envelopePanel.modButtons[0]);
    ASSERT_TRUE (e.modOverlay.isVisible());

    const auto routeEnabled = [&e]
    {
        const auto index = modRouteIndex (e.modOverlay.currentDestination());
        return index >= 0 && e.modOverlay.routeStates()[static_cast<size_t> (index)].enabled;
    };

    click (e.modOverlay.enableSwitch);
    const auto enabled = routeEnabled();
    midi.take();

    press (juce::KeyPress (juce::KeyPress::returnKey));
    press (juce::KeyPress (juce::KeyPress::returnKey));

    EXPECT_EQ (routeEnabled(), enabled);
    EXPECT_TRUE (midi.take().empty());
}

TEST_F (WindowKeyboardFocus, EscapeClosesAnOpenUserPresetOverlay)
{
    auto& e = surface();
    click (e.pageTabButtons[envelopesTab]);
    click (e.envelopePresetButtons[0]);
    ASSERT_NE (e.envelopePresetOverlay, nullptr);

    // Its drop-down used first: the keys still reach the overlay.
    click (e.envelopePresetOverlay->presetList);
    closeMenus();

    // A DELETE question asked over it and cancelled: the keys come back to the overlay.
    if (e.envelopePresetOverlay->deleteButton.isEnabled())
    {
        click (e.envelopePresetOverlay->deleteButton);
        ASSERT_NE (e.alertOverlay, nullptr);
        answerAlert (e, 0);
        ASSERT_NE (e.envelopePresetOverlay, nullptr);
    }

    EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_TRUE (pumpUntil ([&e] { return e.envelopePresetOverlay == nullptr; }, 2000));
    EXPECT_TRUE (e.hasKeyboardFocus (false)) << "focus on " << nameOf (juce::Component::getCurrentlyFocusedComponent());
}

TEST_F (WindowKeyboardFocus, TheFirstClickIntoNotesAfterADropDownTakesTyping)
{
    auto& e = surface();
    chooseItem (e.sidebarTopList, "NOTES");
    pumpFor (50);
    ASSERT_TRUE (e.notesEditor.isShowing());

    click (e.sidebarBottomList);
    closeMenus();

    click (e.notesEditor);
    press (juce::KeyPress ('x', {}, 'x'));
    EXPECT_TRUE (e.notesEditor.getText().contains ("x")) << "focus on " << nameOf (juce::Component::getCurrentlyFocusedComponent());
}
