// The surface's keys and clicks: copy, paste and layout mode, the arrow keys by what they
// move, clicks on the bottom bar's program displays and the logo, and the MORPH KNOB's clicks
// and endpoint drags.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "support/AlertProbe.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"
#include "support/StatusLogReading.h"

using namespace orvane::test;

namespace
{
using Point = juce::Point<int>;

class SurfaceInput : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (true, nullptr, false, nullptr);

    void SetUp() override
    {
        editor->setVisible (true); // as in its window, so that points find what lies there
        pumpFor (20);
    }

    void pressAt (Point point, int clicks = 1, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        orvane::test::pressAt (*editor, point, clicks, mods);
    }

    static juce::KeyPress ctrl (char letter)
    {
        return juce::KeyPress (letter, juce::ModifierKeys::commandModifier, static_cast<juce::juce_wchar> (letter));
    }

    static juce::KeyPress arrow (int keyCode, juce::ModifierKeys mods = {}) { return juce::KeyPress (keyCode, mods, 0); }
};
} // namespace

//==============================================================================================
TEST_F (SurfaceInput, CommandKeysCopyPasteAndLayoutMode)
{
    auto& e = *editor;
    auto* semitone = e.findParameterControl ("osc1.semitone");
    ASSERT_NE (semitone, nullptr);
    e.selectedParameterId = "osc1.semitone";
    semitone->setRawValueSilently (3000);

    // No sidebar tool shown: the selected parameter's value is copied and pasted.
    EXPECT_TRUE (e.keyPressed (ctrl ('c')));
    EXPECT_TRUE (e.copiedParameterValue.valid);
    EXPECT_EQ (e.copiedParameterValue.rawValue, 3000);
    semitone->setRawValueSilently (100);
    EXPECT_TRUE (e.keyPressed (ctrl ('v')));
    EXPECT_EQ (semitone->getRawValue(), 3000);

    // Upper case and a control character as text still name the letter.
    // Layout mode exists only in diagnostic mode; the key is taken either way.
    ASSERT_FALSE (e.diagnosticMode);
    EXPECT_TRUE (e.keyPressed (juce::KeyPress ('L', juce::ModifierKeys::commandModifier, 12)));
    EXPECT_FALSE (e.isLayoutEditPaneShown());
    e.diagnosticModeToggle.setToggleState (true, juce::dontSendNotification);
    e.onDiagnosticModeToggled();
    EXPECT_TRUE (e.keyPressed (juce::KeyPress ('L', juce::ModifierKeys::commandModifier, 12)));
    EXPECT_TRUE (e.isLayoutEditPaneShown());

    EXPECT_FALSE (e.keyPressed (ctrl ('x')));
}

TEST_F (SurfaceInput, ArrowKeysNudgeTheSelectedParameterByItsKind)
{
    auto& e = *editor;
    using juce::KeyPress;

    struct Case { const char* id; int start; int key; bool used; int result; };
    const Case cases[] = {
        { "osc1.semitone", 2048, KeyPress::upKey, true, 2049 },
        { "osc1.semitone", 2048, KeyPress::downKey, true, 2047 },
        { "osc1.square", 1, KeyPress::upKey, true, 0 },       // latched on: switched off
        { "osc1.square", 1, KeyPress::downKey, true, 0 },
        { "osc1.square", 0, KeyPress::downKey, true, 1 },
        { "osc1.saw", 1, KeyPress::upKey, true, 2 },
        { "osc1.saw", 2, KeyPress::upKey, true, 2 },          // the last option stays, still used
        { "osc1.saw", 0, KeyPress::downKey, true, 0 },
        { "osc1.semitone", 2048, KeyPress::leftKey, false, 2048 },
    };

    for (const auto& c : cases)
    {
        auto* control = e.findParameterControl (c.id);
        ASSERT_NE (control, nullptr) << c.id;
        e.selectedParameterId = c.id;
        control->setRawValueSilently (c.start);

        EXPECT_EQ (e.keyPressed (arrow (c.key)), c.used) << c.id << " " << c.start;
        EXPECT_EQ (control->getRawValue(), c.result) << c.id << " " << c.start;
    }

    // With a modifier, or with nothing selected, the keys travel on.
    e.selectedParameterId = "osc1.semitone";
    EXPECT_FALSE (e.keyPressed (arrow (KeyPress::upKey, juce::ModifierKeys::shiftModifier)));
    e.selectedParameterId = {};
    EXPECT_FALSE (e.keyPressed (arrow (KeyPress::upKey)));
}

TEST_F (SurfaceInput, ArrowKeysMoveTheProgramBrowserWhileItIsOpenAndNudgeInDiagnosticMode)
{
    auto& e = *editor;
    using juce::KeyPress;
    auto* semitone = e.findParameterControl ("osc1.semitone");
    e.selectedParameterId = "osc1.semitone";
    semitone->setRawValueSilently (2048);

    e.showProgramSelectionPanel();
    ASSERT_TRUE (e.programSelectionPanel.isVisible());

    // Programs run down the browser's columns, 16 to a column: from 17, Up is 16, Down 17,
    // Left 1 and Right 17 again; other keys leave the selection where it is.
    e.setSelectedProgramNumber (17);
    const auto selected = [&e] { return e.selectedProgramTens + e.selectedProgramUnits; };

    struct Case { int key; juce::ModifierKeys mods; bool used; int program; };
    const Case cases[] = {
        { KeyPress::upKey, {}, true, 16 },
        { KeyPress::downKey, {}, true, 17 },
        { KeyPress::leftKey, {}, true, 1 },
        { KeyPress::rightKey, {}, true, 17 },
        { KeyPress::upKey, juce::ModifierKeys::altModifier, false, 17 },
        { KeyPress::returnKey, {}, false, 17 },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (e.keyPressed (arrow (c.key, c.mods)), c.used) << c.key;
        EXPECT_EQ (selected(), c.program) << c.key;
    }

    EXPECT_EQ (semitone->getRawValue(), 2048); // the browser had the keys

    // Diagnostic mode: the arrows re-send the last NRPN instead.
    e.closeProgramSelectionPanel();
    e.diagnosticModeToggle.setToggleState (true, juce::sendNotificationSync);
    clearStartupLog (e);
    EXPECT_TRUE (e.keyPressed (arrow (KeyPress::upKey)));
    EXPECT_EQ (semitone->getRawValue(), 2048);
    EXPECT_TRUE (e.statusLog.getText().contains ("Diagnostic NRPN nudge"));
}

TEST_F (SurfaceInput, ProgramDisplaysOpenProgramSelectionAndADoubleClickRenames)
{
    auto& e = *editor;
    const auto programName = e.currentProgramDisplay.getBounds().getCentre();

    for (auto* display : std::initializer_list<juce::Component*> { &e.currentProgramDisplay, &e.programNumberDisplay,
                                                                   &e.programSelectorBankLabel })
    {
        pressAt (display->getBounds().getCentre());
        EXPECT_TRUE (e.programSelectionPanel.isVisible());
        EXPECT_EQ (e.programSelectionButton.getButtonText(), juce::String ("COLLAPSE"));
        EXPECT_EQ (e.programSelectionButton.findColour (juce::TextButton::buttonColourId), e.getLayoutHighlightColour());

        // A click outside the panel lands on the dismiss layer and closes it.
        pressAt ({ 700, 30 });
        EXPECT_FALSE (e.programSelectionPanel.isVisible());
        EXPECT_EQ (e.programSelectionButton.getButtonText(), juce::String ("EXPAND"));
    }

    EXPECT_EQ (alertTitle (e), "");

    // Double click: the first click opens Program Selection, whose dismiss layer now lies over
    // the display and takes the second click; that click still renames.
    pressAt (programName, 1);
    ASSERT_EQ (e.getComponentAt (programName), &e.programSelectionDismissLayer);
    pressAt (programName, 2);
    EXPECT_EQ (alertTitle (e), "Rename Program") << "the rename command refuses before an Initial Sync";
    EXPECT_FALSE (e.programSelectionPanel.isVisible());
    answerAlert (e, 0);

    // The logo opens the credits with either button.
    EXPECT_FALSE (e.creditsShown);
    pressAt (e.logoImage.getBounds().getCentre(), 1, juce::ModifierKeys::rightButtonModifier);
    EXPECT_TRUE (e.creditsShown);
}

TEST_F (SurfaceInput, MorphKnobAndSlotClicks)
{
    auto& e = *editor;
    const MorphSlot semitone { MorphSlot::editorParameter, "osc1.semitone", {}, -1, false, 100, 200, 150 };
    e.morphSlots[1] = semitone;

    e.mouseDown (mouseEventAt (e.morphKnob, e, {}, 1));
    EXPECT_EQ (e.selectedTargetId, "__morph");

    struct Case { bool assignMode, clearArmed, flipArmed; int slot; int selected; bool awaiting; int lowAfter; bool assignedAfter; };
    const Case cases[] = {
        { true, false, false, 2, 2, true, 0, false },          // ASSIGN: the slot waits for a parameter
        { true, true, false, 1, -1, false, 0, false },         // CLEAR armed: the slot is emptied
        { false, false, false, 0, -1, false, 0, false },       // empty slot: nothing
        { false, false, false, 1, 1, false, 100, true },       // selected, no wait
        { false, false, true, 1, -1, false, 200, true },       // FLIP armed: low and high swap
    };

    for (const auto& c : cases)
    {
        e.morphSlots[1] = semitone;
        e.morphAssignMode = c.assignMode;
        e.morphClearArmed = c.clearArmed;
        e.morphFlipArmed = c.flipArmed;
        e.morphSelectedSlot = -1;
        e.morphAwaitingParameter = false;

        e.mouseDown (mouseEventAt (e.morphSlotDisplays[static_cast<size_t> (c.slot)], e, {}, 1));

        EXPECT_EQ (e.morphSelectedSlot, c.selected) << c.slot;
        EXPECT_EQ (e.morphAwaitingParameter, c.awaiting) << c.slot;
        EXPECT_EQ (e.morphSlots[static_cast<size_t> (c.slot)].isAssigned(), c.assignedAfter) << c.slot;
        EXPECT_EQ (e.morphSlots[static_cast<size_t> (c.slot)].lowRaw, c.lowAfter) << c.slot;
    }

    EXPECT_FALSE (e.morphFlipArmed);

    // FLIP armed: an endpoint handle flips its slot and leaves FLIP.
    e.morphAssignMode = false;
    e.morphSlots[2] = semitone;
    e.morphFlipArmed = true;
    e.mouseDown (mouseEventAt (e.morphEndpointLabels[6], e, {}, 1));
    EXPECT_FALSE (e.morphFlipArmed);
    EXPECT_EQ (e.morphSlots[2].lowRaw, 200);
    EXPECT_EQ (e.morphSlots[2].highRaw, 100);
}

TEST_F (SurfaceInput, EndpointDragMovesOneStepPerSevenPixels)
{
    auto& e = *editor;
    e.morphSlots[1] = { MorphSlot::editorParameter, "performance.wheel.scale", {}, -1, false, 0, 0, 0 }; // display step 0.01
    const auto& control = *e.findParameterControl ("performance.wheel.scale");

    // The drag starts at the endpoint's own display value.
    const auto startRaw = control.displayToRawValue (40.0);
    const auto start = control.rawToDisplayValue (startRaw);

    const std::pair<float, int> cases[] { { 3.0f, 0 }, { 4.0f, 1 }, { 10.0f, 1 }, { 11.0f, 2 }, { -4.0f, -1 }, { 70.0f, 10 } };

    for (const auto& [travel, steps] : cases)
    {
        e.morphSlots[1].highRaw = startRaw;
        e.morphDragHandle = 5;
        e.morphDragStartValue = start;
        e.morphDragLastRaw = startRaw;

        auto event = mouseEventAt (e.morphEndpointLabels[5], e, {}, 1);
        e.mouseDrag (event.withNewPosition (event.mouseDownPosition.translated (travel, 0.0f)));

        EXPECT_EQ (e.morphSlots[1].highRaw, control.displayToRawValue (start + steps * 0.01)) << travel;
    }

    // An empty slot has no range: its endpoint never moves.
    e.morphDragHandle = 0;
    e.morphDragStartValue = 7.0;
    e.morphDragLastRaw = 7;
    auto event = mouseEventAt (e.morphEndpointLabels[0], e, {}, 1);
    e.mouseDrag (event.withNewPosition (event.mouseDownPosition.translated (14.0f, 0.0f)));
    EXPECT_FALSE (e.morphSlots[0].isAssigned());
    EXPECT_EQ (e.morphSlots[0].lowRaw, 0);

    e.mouseUp (mouseEventAt (e, e, {}, 1));
    EXPECT_EQ (e.morphDragHandle, -1);

    e.morphSlots[1].highRaw = 7;
    e.mouseDrag (mouseEventAt (e.morphEndpointLabels[5], e, {}, 1));
    EXPECT_EQ (e.morphSlots[1].highRaw, 7) << "no drag without a handle";
}
