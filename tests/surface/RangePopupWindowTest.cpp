// A knob's custom range as a user sets it in a real window: a right-press on the knob opens the
// range popup in a window of its own, and its curve preview, APPLY and CLEAR are clicked there.
// Every press and key goes through the window system's event path. These need a display: they
// run under Xvfb (see tests/CMakeLists.txt) and are skipped elsewhere.
#include <gtest/gtest.h>

#include "editor/OrvaneScaledHost.h"
#include "support/MidiStreams.h"
#include "support/SnapshotFiles.h"
#include "support/TestEnvironment.h"
#include "widgets/CustomRangePopup.h"

using namespace orvane::test;

namespace
{
constexpr size_t oscillatorsTab = 2;

class WindowRangePopup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (! isDisplayAvailable())
            GTEST_SKIP() << "needs a display";

        internWindowManagerAtoms();
        host = std::make_unique<OrvaneScaledHost> (true, midi.callback(), false, nullptr);
        host->setSize (1280, 1024);
        host->addToDesktop (0);
        host->setVisible (true);
        pumpFor (50);
    }

    void TearDown() override
    {
        closePopups();

        if (host != nullptr)
            host->removeFromDesktop();

        host.reset();
    }

    MainComponent& surface() { return host->getMainComponent(); }

    /** The call-out window that holds the range popup, when one is on screen. */
    static juce::CallOutBox* shownCallOut()
    {
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* box = dynamic_cast<juce::CallOutBox*> (desktop.getComponent (i)); box != nullptr && box->isShowing())
                return box;

        return nullptr;
    }

    static CustomRangePopup* shownPopup()
    {
        if (auto* box = shownCallOut())
            for (auto* child : box->getChildren())
                if (auto* popup = dynamic_cast<CustomRangePopup*> (child))
                    return popup;

        return nullptr;
    }

    static void closePopups()
    {
        if (auto* box = shownCallOut())
            box->dismiss();

        pumpFor (50);
    }

    /** A press and release of a button at the centre of a component, through the peer of the
        window it lies in, a second after the last gesture so that no two make a double click. */
    void clickIn (juce::Component& window, const juce::Component& component,
                  juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier)
    {
        ASSERT_TRUE (component.isShowing());
        auto* peer = window.getPeer();
        ASSERT_NE (peer, nullptr);

        const auto at = window.getLocalPoint (&component, component.getLocalBounds().toFloat().getCentre());
        const auto event = [&] (juce::ModifierKeys mods)
        {
            clock += 20;
            peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, mods,
                                    juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, clock);
        };

        clock += 1000;
        event ({});
        event (button);
        event ({});
        pumpFor (30);
    }

    /** Clicks into a field of the popup and types over its text. */
    void typeInto (juce::Component& window, juce::TextEditor& field, const juce::String& text)
    {
        clickIn (window, field);
        ASSERT_TRUE (field.hasKeyboardFocus (false));
        auto* peer = window.getPeer();
        peer->handleKeyPress (juce::KeyPress ('a', juce::ModifierKeys::commandModifier, 0));

        for (const auto character : text)
            peer->handleKeyPress (juce::KeyPress (static_cast<int> (character), {}, character));

        pumpFor (10);
    }

    MidiRecorder midi;
    TemporaryAppData appData;
    std::unique_ptr<OrvaneScaledHost> host;
    juce::int64 clock = juce::Time::currentTimeMillis();
};
} // namespace

TEST_F (WindowRangePopup, ARightPressOnAKnobOpensItsPopupWhoseButtonsApplyAndClear)
{
    auto& e = surface();
    clickIn (*host, e.pageTabButtons[oscillatorsTab]);
    auto& knob = e.oscWavesPanels[0].levelKnob;
    ASSERT_TRUE (knob.isShowing());
    const auto normalMinimum = knob.getMinimum(), normalMaximum = knob.getMaximum();
    midi.take();

    clickIn (*host, knob, juce::ModifierKeys::rightButtonModifier);
    ASSERT_TRUE (pumpUntil ([] { return shownPopup() != nullptr; }, 2000)) << "a right-press on the knob opens its range popup";
    auto* box = shownCallOut();
    auto* popup = shownPopup();
    EXPECT_TRUE (popup->titleLabel.getText().endsWith (" RANGE")) << popup->titleLabel.getText();

    typeInto (*box, popup->minimumEditor, "20");
    typeInto (*box, popup->maximumEditor, "80");
    writeSnapshot (*box, "range-popup-in-its-window.png");

    const auto curveBefore = static_cast<int> (popup->getCurve());

    for (int i = 0; i < 3; ++i)
        clickIn (*box, popup->curvePreview);

    const auto chosenCurve = static_cast<int> (popup->getCurve());
    EXPECT_NE (chosenCurve, curveBefore) << "each click on the preview takes the next curve";

    clickIn (*box, popup->applyButton);
    ASSERT_TRUE (pumpUntil ([] { return shownCallOut() == nullptr; }, 2000)) << "APPLY closes the popup";
    EXPECT_EQ (knob.getMinimum(), 20.0);
    EXPECT_EQ (knob.getMaximum(), 80.0);
    EXPECT_TRUE (knob.hasCustomRange());
    EXPECT_TRUE (e.clearKnobsButton.isEnabled());

    // Opened again, the popup shows the range and the curve; an error stays in it.
    clickIn (*host, knob, juce::ModifierKeys::rightButtonModifier);
    ASSERT_TRUE (pumpUntil ([] { return shownPopup() != nullptr; }, 2000));
    box = shownCallOut();
    popup = shownPopup();
    EXPECT_EQ (popup->minimumEditor.getText(), knob.formatRangeValue (20.0));
    EXPECT_EQ (popup->maximumEditor.getText(), knob.formatRangeValue (80.0));
    EXPECT_EQ (static_cast<int> (popup->getCurve()), chosenCurve);

    typeInto (*box, popup->minimumEditor, "90");
    typeInto (*box, popup->maximumEditor, "10");
    clickIn (*box, popup->applyButton);
    ASSERT_EQ (shownPopup(), popup) << "a refused range keeps the popup open";
    EXPECT_EQ (popup->statusLabel.getText(), "MINIMUM MUST BE LESS THAN MAXIMUM.");
    EXPECT_EQ (knob.getMinimum(), 20.0);

    clickIn (*box, popup->clearButton);
    ASSERT_TRUE (pumpUntil ([] { return shownCallOut() == nullptr; }, 2000)) << "CLEAR closes the popup";
    EXPECT_FALSE (knob.hasCustomRange());
    EXPECT_EQ (knob.getMinimum(), normalMinimum);
    EXPECT_EQ (knob.getMaximum(), normalMaximum);
    EXPECT_FALSE (e.clearKnobsButton.isEnabled());
}
