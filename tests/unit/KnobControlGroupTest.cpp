/*
 * Tests a group of caption, knob, slider and value box that work as one control, using a small
 * panel that owns the group and the state its handlers touch. A user move enters through the knob
 * or the slider, is mirrored to the other one and to the box, and is then stored and reported. A
 * value set by the editor goes the other way and must not be reported. The panel's updating flag
 * separates the two directions, so the tests watch that flag and the list of reports.
 * Notifications are sent synchronously, which lets the results be read on the next line without a
 * message loop.
 */
#include <gtest/gtest.h>

#include "editor/ComponentPropertyKeys.h"
#include "panels/KnobControlGroup.h"

#include <vector>

namespace
{
/** A panel with one group, set up as the envelope panel sets up its groups: its handlers
    return while it is updating and report through a callback. */
class OneGroupPanel final : public juce::Component
{
public:
    // With guardsHandlers false the group still mirrors a move while the flag is up and only holds
    // back the report.
    explicit OneGroupPanel (bool guardsHandlers = true)
    {
        // The setup runs in the constructor body, when the members below already exist, so the
        // handlers may keep the address of the flag and a captured this. A juce::Component cannot
        // be copied, so these addresses hold as long as the panel lives.
        KnobControlGroup::Setup setup;
        setup.captionText = "KEY TRACK";
        setup.minimum = -100.0;
        setup.maximum = 100.0;
        setup.interval = 0.01;
        setup.value = 25.0;

        KnobControlGroup::Handlers handlers;
        handlers.updating = &updating;
        handlers.guardsHandlers = guardsHandlers;
        handlers.store = [this] (double v) { model = v; };
        handlers.report = [this] (double v)
        {
            // Recorded before the callback runs, so a nested report would show up as a later entry
            // in the list.
            reports.push_back (v);

            if (onReport != nullptr)
                onReport();
        };

        group.setUp (*this, setup, handlers);
        setSize (300, 60);
    }

    /** Editor to panel. */
    void setKeyTrack (double value)
    {
        // Raised before the controls move and put back on leaving the scope to what it was, even
        // on an early exit.
        const juce::ScopedValueSetter<bool> scope (updating, true);
        // The model is limited first and the group shows the limited value: 250 is stored and
        // shown as 100.
        model = juce::jlimit (-100.0, 100.0, value);
        group.showValue (model);
    }

    // The tests reach into these members directly, to move the controls and to raise the flag by
    // hand.
    KnobControlGroup group;
    bool updating = false;
    double model = 25.0;
    std::vector<double> reports;
    std::function<void()> onReport;
};

// Builds an event that can be handed straight to a component, with no window or real mouse. downAt
// stays at the point of the press for the whole gesture, because the slider measures a drag from
// there; a position away from it marks the event as a drag.
juce::MouseEvent mouseAt (juce::Component& component, juce::Point<float> position, juce::Point<float> downAt,
                          juce::ModifierKeys mods)
{
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (source, position, mods, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &component, &component, now, downAt,
                             now, 1, position != downAt);
}

/** How far a drag of the given number of pixels up moves the knob. */
double dragKnobUp (juce::Slider& knob, float pixels, juce::ModifierKeys mods)
{
    // The result is a difference, so a second drag may start from wherever the first one ended.
    const auto before = knob.getValue();
    const juce::Point<float> start (30.0f, 30.0f);
    knob.mouseDown (mouseAt (knob, start, start, mods.withFlags (juce::ModifierKeys::leftButtonModifier)));
    // Screen y grows downwards, so an upward drag subtracts the pixels.
    knob.mouseDrag (mouseAt (knob, start.translated (0.0f, -pixels), start, mods.withFlags (juce::ModifierKeys::leftButtonModifier)));
    knob.mouseUp (mouseAt (knob, start.translated (0.0f, -pixels), start, mods));
    return knob.getValue() - before;
}
} // namespace

TEST (KnobControlGroup, SetUpGivesTheSharedRangeLooksAndFirstText)
{
    OneGroupPanel panel;
    auto& group = panel.group;

    for (auto* component : std::initializer_list<juce::Component*> { &group.caption, &group.knob, &group.slider, &group.valueBox })
    {
        EXPECT_EQ (component->getParentComponent(), &panel);
        EXPECT_TRUE (component->isVisible());
    }

    EXPECT_EQ (group.caption.getText(), "KEY TRACK");
    EXPECT_EQ (group.caption.findColour (juce::Label::textColourId), juce::Colour (0xff161616));
    EXPECT_EQ (group.caption.getJustificationType(), juce::Justification (juce::Justification::centred));
    EXPECT_TRUE (group.caption.getFont().isBold());
    EXPECT_FLOAT_EQ (group.caption.getFont().getHeight(), 11.5f);

    for (auto* widget : std::initializer_list<juce::Slider*> { &group.knob, &group.slider })
    {
        EXPECT_EQ (widget->getMinimum(), -100.0);
        EXPECT_EQ (widget->getMaximum(), 100.0);
        EXPECT_EQ (widget->getInterval(), 0.01);
        EXPECT_EQ (widget->getValue(), 25.0);
        // The group has a value box of its own, so the sliders' built-in text boxes stay off.
        EXPECT_EQ (widget->getTextBoxPosition(), juce::Slider::NoTextBox);
        EXPECT_EQ (widget->getTextBoxWidth(), 0);
        EXPECT_EQ (widget->getTextBoxHeight(), 0);
        EXPECT_DOUBLE_EQ (widget->getVelocitySensitivity(), 0.2);
        EXPECT_EQ (widget->getVelocityThreshold(), 1);
        EXPECT_DOUBLE_EQ (widget->getVelocityOffset(), 0.05);
        EXPECT_TRUE (widget->getVelocityModeIsSwappable());
        // Velocity mode is off but swappable: a plain drag is absolute, and holding a modifier key
        // switches to the fine movement set by the parameters above.
        EXPECT_FALSE (widget->getVelocityBasedMode());
    }

    EXPECT_EQ (group.knob.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
    EXPECT_EQ (group.slider.getSliderStyle(), juce::Slider::LinearHorizontal);
    EXPECT_EQ (group.knob.getRangeTitle(), "KEY TRACK");
    EXPECT_EQ (group.knob.getLinkedSlider(), &group.slider);
    EXPECT_TRUE (static_cast<bool> (group.valueBox.getProperties()[PropertyKeys::a6ValueBoxPaletteLabel]));
    EXPECT_TRUE (static_cast<bool> (group.valueBox.getProperties()[PropertyKeys::a6ValueBoxPaletteActive]));
    // The setup names no number of decimals here, so this also pins the default of two.
    EXPECT_EQ (group.valueBox.getText(), "25.00");
    // Showing the first value must not look like a user move.
    EXPECT_TRUE (panel.reports.empty());
}

TEST (KnobControlGroup, ShiftDragMovesInVelocityModeAndAPlainDragDoesNot)
{
    OneGroupPanel panel;
    auto& knob = panel.group.knob;
    knob.setSize (60, 60);
    // Set silently, so that no handler runs before the drags. Zero leaves 100 units of room
    // upwards, and the drag is not cut off at the end of the range.
    knob.setValue (0.0, juce::dontSendNotification);

    // A plain drag follows the mouse: 10 of the 250 pixels of a full drag is 4 % of 200.
    EXPECT_NEAR (dragKnobUp (knob, 10.0f, {}), 8.0, 0.02);

    // With Shift held the same drag creeps in velocity mode.
    const auto fine = dragKnobUp (knob, 10.0f, juce::ModifierKeys (juce::ModifierKeys::shiftModifier));
    // Only bounds are checked, as the velocity step is not a fixed share of the pixels: it has to
    // move, but by less than an eighth of the plain drag's 8.
    EXPECT_GT (fine, 0.0);
    EXPECT_LT (fine, 1.0);
}

TEST (KnobControlGroup, SetterMovesKnobSliderAndBoxAndCallsNothing)
{
    OneGroupPanel panel;
    int sliderHandlerRuns = 0;
    // Takes the place of the slider's own handler, so a setter that moved the slider with a
    // notification would be counted.
    panel.group.slider.onValueChange = [&] { ++sliderHandlerRuns; };

    panel.setKeyTrack (-42.5);
    EXPECT_EQ (panel.group.knob.getValue(), -42.5);
    EXPECT_EQ (panel.group.slider.getValue(), -42.5);
    EXPECT_EQ (panel.group.valueBox.getText(), "-42.50");

    panel.setKeyTrack (250.0);
    EXPECT_EQ (panel.group.knob.getValue(), 100.0);
    EXPECT_EQ (panel.group.valueBox.getText(), "100.00");

    EXPECT_TRUE (panel.reports.empty());
    EXPECT_EQ (sliderHandlerRuns, 0);
    EXPECT_FALSE (panel.updating) << "the setter's scope restores the flag";
}

TEST (KnobControlGroup, AMoveMirrorsOnceAndReportsOnceWithoutReentry)
{
    OneGroupPanel panel;
    bool updatingDuringReport = false;

    // The report leads straight back into the panel, as an editor that pushes the value in
    // again or a control that moves the knob once more would.
    panel.onReport = [&]
    {
        // Read from inside the report, because the flag is down again once the move is over.
        updatingDuringReport = panel.updating;
        panel.group.knob.setValue (10.0, juce::sendNotificationSync);
    };

    panel.group.knob.setValue (60.0, juce::sendNotificationSync);

    // The nested move to 10 leaves no trace in the reports, slider, box or model: its handler
    // found the flag raised and returned. Without that, the report would call itself again.
    EXPECT_EQ (panel.reports, std::vector<double> { 60.0 });
    EXPECT_TRUE (updatingDuringReport);
    EXPECT_EQ (panel.group.slider.getValue(), 60.0);
    EXPECT_EQ (panel.group.valueBox.getText(), "60.00");
    EXPECT_EQ (panel.model, 60.0);
    EXPECT_FALSE (panel.updating);

    // The slider drives the knob the same way.
    panel.onReport = nullptr;
    panel.group.slider.setValue (-5.0, juce::sendNotificationSync);
    EXPECT_EQ (panel.group.knob.getValue(), -5.0);
    EXPECT_EQ (panel.reports, (std::vector<double> { 60.0, -5.0 }));
}

TEST (KnobControlGroup, APanelWithoutTheGuardMirrorsButDoesNotReportWhileUpdating)
{
    OneGroupPanel panel (false);
    // Raised by hand to stand for a panel in the middle of an update.
    panel.updating = true;
    panel.group.knob.setValue (33.0, juce::sendNotificationSync);

    EXPECT_EQ (panel.group.slider.getValue(), 33.0);
    EXPECT_EQ (panel.group.valueBox.getText(), "33.00");
    EXPECT_TRUE (panel.reports.empty());
    // The group leaves a flag that it found raised as it was, since the outer update still relies
    // on it.
    EXPECT_TRUE (panel.updating);

    // Without the guard nothing but the silent mirror keeps the other handler from reporting again.
    panel.updating = false;
    panel.group.slider.setValue (-12.0, juce::sendNotificationSync);
    EXPECT_EQ (panel.group.knob.getValue(), -12.0);
    EXPECT_EQ (panel.reports, std::vector<double> { -12.0 });
}

TEST (KnobControlGroup, LfoGroupSnapsADeadZoneAndFormatsWithItsOwnUnit)
{
    // Declared before the group, so it outlives the child components that the group adds to it.
    juce::Component panel;
    LfoKnobControlGroup group;
    std::vector<double> reports;

    KnobControlGroup::Setup setup;
    setup.captionText = "OFFSET";
    setup.captionFontHeight = 12.5f;
    setup.minimum = -100.0;
    setup.maximum = 100.0;
    setup.interval = 0.1;
    setup.value = 0.0;
    setup.decimals = 1;
    setup.suffix = " %";

    // No updating flag is given: the group also has to work without one.
    KnobControlGroup::Handlers handlers;
    // A dead zone around the centre, with both edges included: 1.5 and 2.0 become 0, while 2.1
    // stays.
    handlers.snap = [] (double v) { return std::abs (v) <= 2.0 ? 0.0 : v; };
    handlers.report = [&reports] (double v) { reports.push_back (v); };
    group.setUp (panel, setup, handlers);

    EXPECT_EQ (group.suffix, " %");
    EXPECT_EQ (group.decimals, 1);
    EXPECT_EQ (group.valueBox.getText(), "0.0 %");
    EXPECT_FLOAT_EQ (group.caption.getFont().getHeight(), 12.5f);

    group.slider.setValue (1.5, juce::sendNotificationSync);
    EXPECT_EQ (group.slider.getValue(), 0.0) << "snapped back into the moved control";
    EXPECT_EQ (group.knob.getValue(), 0.0);

    group.knob.setValue (-37.4, juce::sendNotificationSync);
    EXPECT_EQ (group.valueBox.getText(), "-37.4 %");
    // The first move is reported with the snapped value 0, not 1.5, although the group already
    // stood at 0.
    EXPECT_EQ (reports, (std::vector<double> { 0.0, -37.4 }));

    // The panel may change the unit later (the rate shows Hz or a note value).
    group.suffix = " HZ";
    group.decimals = 2;
    // Rewrites the box from the present value with the new unit and decimals; no control has to
    // move, so nothing is reported.
    group.refreshValueText();
    EXPECT_EQ (group.valueBox.getText(), "-37.40 HZ");
}
