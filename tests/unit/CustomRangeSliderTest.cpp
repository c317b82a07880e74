/*
 * Checks the knob's custom range and its popup without opening a window. TestSlider catches each
 * popup the slider would launch and counts the range and value callbacks, so a test can tell a
 * real change from a call that did nothing. The slider tests go through validation, range
 * contexts, a changed normal range, display converters, titles and a linked slider. The popup
 * tests call the click handlers directly and then read the result from the popup and from the
 * slider that created it. Nearly every case builds its own slider, as ranges and counters stay
 * with the object.
 */
#include <gtest/gtest.h>

#include "editor/ComponentPropertyKeys.h"
#include "widgets/A6CustomRangeSlider.h"
#include "widgets/CustomRangePopup.h"

namespace
{
/** Keeps the popup instead of putting it on the desktop. */
class TestSlider : public A6CustomRangeSlider
{
public:
    // The callbacks are attached after the range and value are set, so both counters start at 0
    // whatever the setup does. The tests' numbers rest on this state: normal range 0 to 100 in
    // whole steps, value 50. The rotary style matters too, because a right click on a linear
    // slider does not open the popup.
    TestSlider()
    {
        setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        setRange (0.0, 100.0, 1.0);
        setValue (50.0, juce::dontSendNotification);
        setSize (60, 60);
        setOnCustomRangeChanged ([this] { ++rangeChanges; });
        onValueChange = [this] { ++valueChanges; };
    }

    // Owns the popup of the latest launch. The next launch replaces it and destroys the one
    // before, so a pointer to an earlier popup must not be kept.
    std::unique_ptr<CustomRangePopup> launched;
    int launches = 0;
    int rangeChanges = 0;
    int valueChanges = 0;

    // Reads the property rather than asking the slider for its range, so the tests can compare the
    // two. A property that was never set reads as false.
    bool isRed() const { return getProperties()[PropertyKeys::a6CustomRangeActive]; }

protected:
    void launchCustomRangePopup (std::unique_ptr<CustomRangePopup> popup) override
    {
        ++launches;
        launched = std::move (popup);
    }
};

// An empty optional means a bound that is not set, and in the parser table a text that gives no
// number.
std::optional<double> none() { return std::nullopt; }
} // namespace

// Each row runs on a new slider, so no range carries over. A refused range must leave the slider
// as it was: no bounds, no red state and no notification.
TEST (CustomRangeSlider, ValidationTable)
{
    struct Case
    {
        const char* name;
        std::optional<double> minimum, maximum;
        // Held as a number and cast at the call. With normal bounds, 0 leaves no custom range,
        // while 3 and 7 make one by themselves.
        int curve;
        const char* expectedError;
        bool expectCustom;
        // What the slider reports afterwards, not what was passed in. A bound equal to the normal
        // one is reported as unset: 0 and 100 with curve 7 give a custom range whose two bounds
        // are both empty.
        std::optional<double> expectedMinimum, expectedMaximum;
    };

    // The range check comes before the order check, and the minimum before the maximum, so 200 and
    // 300 report only the minimum. A missing bound counts as the normal end: a minimum of 100
    // alone is compared with 100 and is not less. A bound 0.00000005 away from normal still counts
    // as normal. Comparisons with NaN are false, so a check that only looks for values too low or
    // too high would let it through; the row demands a refusal.
    const Case cases[] {
        { "bounds equal to normal are no custom range", 0.0, 100.0, 0, "", false, none(), none() },
        { "bounds within tolerance of normal", 0.00000005, 99.99999995, 0, "", false, none(), none() },
        { "nothing at all", none(), none(), 0, "", false, none(), none() },
        { "a narrower range", 20.0, 80.0, 0, "", true, 20.0, 80.0 },
        { "only a minimum", 20.0, none(), 0, "", true, 20.0, none() },
        { "only a curve", none(), none(), 3, "", true, none(), none() },
        { "normal bounds with a curve", 0.0, 100.0, 7, "", true, none(), none() },
        { "inverted", 80.0, 20.0, 0, "Minimum must be less than maximum.", false, none(), none() },
        { "equal bounds", 40.0, 40.0, 0, "Minimum must be less than maximum.", false, none(), none() },
        { "minimum at the normal end", 100.0, none(), 0, "Minimum must be less than maximum.", false, none(), none() },
        { "minimum above the normal range", 120.0, none(), 0, "Minimum must be within the normal range.", false, none(), none() },
        { "minimum below the normal range", -1.0, 50.0, 0, "Minimum must be within the normal range.", false, none(), none() },
        { "maximum above the normal range", 10.0, 101.0, 0, "Maximum must be within the normal range.", false, none(), none() },
        { "minimum not a number", std::numeric_limits<double>::quiet_NaN(), none(), 0,
          "Minimum must be within the normal range.", false, none(), none() },
        { "both wrong reports the minimum", 200.0, 300.0, 0, "Minimum must be within the normal range.", false, none(), none() },
    };

    for (const auto& c : cases)
    {
        TestSlider slider;
        const auto error = slider.validateCustomRangeValues (c.minimum, c.maximum, static_cast<A6KnobResponseCurve> (c.curve));

        EXPECT_EQ (error, juce::String (c.expectedError)) << c.name;
        EXPECT_EQ (slider.hasCustomRange(), c.expectCustom) << c.name;
        EXPECT_EQ (slider.isRed(), c.expectCustom) << c.name;
        EXPECT_EQ (slider.getCustomMinimum(), c.expectedMinimum) << c.name;
        EXPECT_EQ (slider.getCustomMaximum(), c.expectedMaximum) << c.name;
        // A range that was taken notifies exactly once. Refused input and input equal to the
        // normal range do not notify.
        EXPECT_EQ (slider.rangeChanges, c.expectCustom ? 1 : 0) << c.name;
    }
}

// Follows one range from apply to clear. The value 90 lies above the new maximum, so it is pulled
// down to 60, and that move has to reach the value callback.
TEST (CustomRangeSlider, AppliedRangeClampsTheValueAndCurvesTheTravel)
{
    TestSlider slider;
    // Set silently, so the single value change counted below can only come from applying the
    // range.
    slider.setValue (90.0, juce::dontSendNotification);

    ASSERT_EQ (slider.validateCustomRangeValues (20.0, 60.0, A6KnobResponseCurve::exp1), "");
    EXPECT_EQ (slider.getMinimum(), 20.0);
    EXPECT_EQ (slider.getMaximum(), 60.0);
    EXPECT_EQ (slider.getValue(), 60.0);
    EXPECT_EQ (slider.valueChanges, 1) << "the value moved, so the value callback ran once";

    // Halfway along the travel is a quarter of the way through the values (EXP 1).
    EXPECT_NEAR (slider.proportionOfLengthToValue (0.5), 30.0, 1.0e-9);
    // The curve must not replace the step size: 30.4 is rounded to 30, counted in steps of 1 from
    // the minimum of 20.
    slider.setValue (30.4, juce::dontSendNotification);
    EXPECT_EQ (slider.getValue(), 30.0) << "still whole steps";

    // Clearing brings back the normal ends and the step. The count of 2 is one notification for
    // applying and one for clearing.
    slider.clearCustomRange();
    EXPECT_EQ (slider.getMinimum(), 0.0);
    EXPECT_EQ (slider.getMaximum(), 100.0);
    EXPECT_EQ (slider.getInterval(), 1.0);
    EXPECT_FALSE (slider.isRed());
    EXPECT_EQ (slider.rangeChanges, 2);

    slider.clearCustomRange();
    EXPECT_EQ (slider.rangeChanges, 2) << "nothing to clear, no notification";
}

// A new slider starts in context 0. Each key has its own bounds and curve, and switching puts the
// stored set into effect, so the slider's real maximum changes along with the reported bounds.
TEST (CustomRangeSlider, ContextSwitchingKeepsEachContextsRange)
{
    TestSlider slider;

    ASSERT_EQ (slider.validateCustomRangeValues (10.0, 40.0, A6KnobResponseCurve::linear), "");
    slider.setContextKey (1);
    EXPECT_FALSE (slider.hasCustomRange());
    EXPECT_TRUE (slider.hasAnyCustomRange()) << "context 0 keeps its range";
    EXPECT_EQ (slider.getMaximum(), 100.0);

    // Context 1 gets only a curve, so its bounds must stay empty even though context 0 has both.
    ASSERT_EQ (slider.validateCustomRangeValues (none(), none(), A6KnobResponseCurve::sCurve2), "");
    slider.setContextKey (2);
    EXPECT_FALSE (slider.isRed());

    // The second round shows that leaving a context and coming back does not alter what either one
    // stored.
    for (int round = 0; round < 2; ++round)
    {
        slider.setContextKey (0);
        EXPECT_EQ (slider.getCustomMinimum(), std::optional<double> (10.0));
        EXPECT_EQ (slider.getCustomMaximum(), std::optional<double> (40.0));
        EXPECT_EQ (slider.getCurve(), A6KnobResponseCurve::linear);
        EXPECT_EQ (slider.getMaximum(), 40.0);
        EXPECT_TRUE (slider.isRed());

        slider.setContextKey (1);
        EXPECT_FALSE (slider.getCustomMinimum().has_value());
        EXPECT_EQ (slider.getCurve(), A6KnobResponseCurve::sCurve2);
        EXPECT_TRUE (slider.isRed()) << "a curve alone turns the knob red";
    }

    const auto changesBefore = slider.rangeChanges;
    slider.setContextKey (1);
    EXPECT_EQ (slider.rangeChanges, changesBefore) << "the same key does nothing";

    // Called while context 1 is active. Going back to 0 afterwards proves that the ranges of
    // inactive contexts were removed as well.
    slider.clearAllCustomRanges();
    EXPECT_FALSE (slider.hasAnyCustomRange());
    slider.setContextKey (0);
    EXPECT_FALSE (slider.hasCustomRange());
}

// A bound that falls outside the new normal range takes the other one with it: against 30 to 200
// the minimum 20 no longer fits, and 60 is dropped too although it would.
TEST (CustomRangeSlider, NewNormalRangeDropsBoundsThatNoLongerFitButKeepsTheCurve)
{
    TestSlider slider;
    ASSERT_EQ (slider.validateCustomRangeValues (20.0, 60.0, A6KnobResponseCurve::log2), "");
    const auto changes = slider.rangeChanges;

    slider.setNormalRange (30.0, 200.0, 0.5);
    EXPECT_FALSE (slider.getCustomMinimum().has_value());
    EXPECT_FALSE (slider.getCustomMaximum().has_value());
    EXPECT_EQ (slider.getCurve(), A6KnobResponseCurve::log2);
    EXPECT_EQ (slider.getMinimum(), 30.0);
    EXPECT_EQ (slider.getMaximum(), 200.0);
    EXPECT_EQ (slider.rangeChanges, changes) << "a curve is left, so the slider still has a custom range";

    ASSERT_EQ (slider.validateCustomRangeValues (40.0, 60.0, A6KnobResponseCurve::linear), "");
    // The maximum 60 is above 50, so both bounds go, and with a linear curve nothing custom is
    // left. The two extra notifications are one for the range applied just before and one for
    // losing it here.
    slider.setNormalRange (0.0, 50.0, 1.0);
    EXPECT_FALSE (slider.hasCustomRange());
    EXPECT_EQ (slider.rangeChanges, changes + 2);
}

// validateCustomRange takes displayed numbers, while validateCustomRangeValues takes slider
// values. With a falling display the minimum is the bound at the slider's low end, so it may be
// the larger number: 6 becomes (10 - 6) * 5 = 20 and -6 becomes 80. Comparing the displayed
// numbers directly would refuse this pair as inverted.
TEST (CustomRangeSlider, DisplayConvertersCheckTheDisplayedRangeEitherWayRound)
{
    TestSlider slider;
    // Displayed as 10 .. -10, falling as the slider rises.
    slider.setValueTextConverters ([] (double v) { return 10.0 - v / 5.0; }, [] (double d) { return (10.0 - d) * 5.0; }, "dB");

    // 11 lies beyond the display's upper end of 10, yet it is reported as the minimum, because the
    // message names the field and not the side that was crossed.
    EXPECT_EQ (slider.validateCustomRange (11.0, none(), A6KnobResponseCurve::linear), "Minimum must be within the normal range.");
    EXPECT_EQ (slider.validateCustomRange (none(), -10.5, A6KnobResponseCurve::linear), "Maximum must be within the normal range.");

    // Display 6 .. -6 is slider 20 .. 80.
    EXPECT_EQ (slider.validateCustomRange (6.0, -6.0, A6KnobResponseCurve::linear), "");
    EXPECT_NEAR (*slider.getCustomMinimum(), 20.0, 1.0e-9);
    EXPECT_NEAR (*slider.getCustomMaximum(), 80.0, 1.0e-9);

    // The argument is a slider value: 10 - 25 / 5 = 5. With converters set the text has three
    // decimals and leaves out the unit.
    EXPECT_EQ (slider.formatRangeValue (25.0), "5.000");
}

// The step decides the decimals: none for 1, two for 0.25. With a step of 0 there are at most
// three, and a whole number is shown without any.
TEST (CustomRangeSlider, FormatsValuesByInterval)
{
    TestSlider slider;
    EXPECT_EQ (slider.formatRangeValue (42.0), "42");

    slider.setRange (0.0, 10.0, 0.25);
    slider.adoptCurrentRangeAsNormal();
    EXPECT_EQ (slider.formatRangeValue (2.5), "2.50");

    slider.setRange (0.0, 10.0, 0.0);
    slider.adoptCurrentRangeAsNormal();
    EXPECT_EQ (slider.formatRangeValue (3.0), "3");
    EXPECT_EQ (slider.formatRangeValue (3.14159), "3.142");
}

// Titles are trimmed, and one that is blank after trimming counts as absent, so a provider
// returning spaces falls through to the component name. "KNOB" is the last resort.
TEST (CustomRangeSlider, TitleFallsBackToNameThenKnob)
{
    TestSlider slider;
    EXPECT_EQ (slider.getRangeTitle(), "KNOB");

    slider.setName ("  LEVEL ");
    EXPECT_EQ (slider.getRangeTitle(), "LEVEL");

    slider.setRangeTitleProvider ([] { return juce::String ("   "); });
    EXPECT_EQ (slider.getRangeTitle(), "LEVEL");

    slider.setRangeTitle (" MACRO 3 ");
    EXPECT_EQ (slider.getRangeTitle(), "MACRO 3");
}

// The slider's mouse handlers also receive events that belong to the linked slider. Such an event
// may open the popup, but it must never move the knob.
TEST (CustomRangeSlider, RightClickOpensThePopupOnKnobsAndFromTheLinkedSlider)
{
    TestSlider slider;
    juce::Slider linked (juce::Slider::LinearVertical, juce::Slider::NoTextBox);
    linked.setRange (0.0, 100.0, 1.0);
    linked.setSize (20, 100);
    slider.setRangeTitle ("MORPH", &linked);

    auto source = juce::Desktop::getInstance().getMainMouseSource();
    // Builds the event by hand, with the given component as both its target and its origin. That
    // is how the slider can tell its own presses from those of the linked slider.
    const auto press = [&] (juce::Component& component, juce::ModifierKeys mods)
    {
        return juce::MouseEvent (source, { 5.0f, 5.0f }, mods, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &component, &component,
                                 juce::Time::getCurrentTime(), { 5.0f, 5.0f }, juce::Time::getCurrentTime(), 1, false);
    };

    slider.mouseDown (press (slider, juce::ModifierKeys::rightButtonModifier));
    EXPECT_EQ (slider.launches, 1);
    ASSERT_NE (slider.launched, nullptr);
    EXPECT_EQ (slider.launched->titleLabel.getText(), "MORPH RANGE");

    // The call goes to the knob, but the event names the linked slider, as it would when the knob
    // listens to it.
    slider.mouseDown (press (linked, juce::ModifierKeys::rightButtonModifier));
    EXPECT_EQ (slider.launches, 2);

    // The press comes before the drag, as in a real gesture, so a knob that wrongly took the press
    // as its own would also follow the drag.
    const auto value = slider.getValue();
    slider.mouseDown (press (linked, juce::ModifierKeys::leftButtonModifier));
    slider.mouseDrag (press (linked, juce::ModifierKeys::leftButtonModifier));
    EXPECT_EQ (slider.launches, 2);
    EXPECT_EQ (slider.getValue(), value) << "the linked slider's presses and drags are its own";

    // A linear slider of its own does not open the popup.
    slider.setSliderStyle (juce::Slider::LinearHorizontal);
    slider.mouseDown (press (slider, juce::ModifierKeys::rightButtonModifier));
    EXPECT_EQ (slider.launches, 2);
}

// The linked slider starts at 0, which the new range alone would raise to 10. It reads 30 because
// it takes the knob's value, 50 brought down to the new maximum.
TEST (CustomRangeSlider, LinkedSliderFollowsTheCustomRange)
{
    TestSlider slider;
    juce::Slider linked (juce::Slider::LinearVertical, juce::Slider::NoTextBox);
    linked.setRange (0.0, 100.0, 1.0);
    slider.setRangeTitle ("MACRO 1", &linked);

    ASSERT_EQ (slider.validateCustomRangeValues (10.0, 30.0, A6KnobResponseCurve::linear), "");
    EXPECT_EQ (linked.getMinimum(), 10.0);
    EXPECT_EQ (linked.getMaximum(), 30.0);
    EXPECT_EQ (linked.getValue(), 30.0);

    slider.clearCustomRange();
    EXPECT_EQ (linked.getMaximum(), 100.0);
}

//==================================================================================================
TEST (RangeValueText, ParsesPlainNumbersAndRefusesTheRest)
{
    struct Case
    {
        const char* text;
        bool valid;
        // Empty both for blank text and for refused text; only the valid flag tells the two apart.
        std::optional<double> value;
    };

    // Blank text is valid and means no bound. Spaces around the number and one closing percent
    // sign are accepted, and a sign may only stand in front. The whole text has to be a number:
    // "1-2" and "1.2.3" are refused rather than read as 1 or 1.2.
    const Case cases[] {
        { "", true, none() },
        { "   ", true, none() },
        { "50 %", true, 50.0 },
        { " -12.5 ", true, -12.5 },
        { "+3", true, 3.0 },
        { ".5", true, 0.5 },
        { "1,5", false, none() },
        { "%", false, none() },
        { "-", false, none() },
        { "abc", false, none() },
        { "1-2", false, none() },
        { "1.2.3", false, none() },
        { "5%%", false, none() },
    };

    for (const auto& c : cases)
    {
        const auto parsed = parseRangeValueText (c.text);
        EXPECT_EQ (parsed.valid, c.valid) << "'" << c.text << "'";
        EXPECT_EQ (parsed.value, c.value) << "'" << c.text << "'";
    }
}

// The editors are filled with the normal bounds, so Apply sends 0 and 100, which validation treats
// as no custom range. The popup closes and the slider sends no notification.
TEST (CustomRangePopup, ApplyWithoutEditingLeavesNoCustomRange)
{
    TestSlider slider;
    auto popup = slider.createCustomRangePopup();
    ASSERT_NE (popup, nullptr);

    EXPECT_EQ (popup->minimumEditor.getText(), "0");
    EXPECT_EQ (popup->maximumEditor.getText(), "100");
    EXPECT_EQ (popup->normalRangeLabel.getText(), "NORMAL RANGE  0  TO  100");

    popup->applyClicked();
    EXPECT_TRUE (popup->wasDismissed());
    EXPECT_FALSE (slider.hasCustomRange());
    EXPECT_EQ (slider.rangeChanges, 0);
}

// The first two rows fail while the text is parsed, the others in the slider's validation, whose
// mixed-case messages the popup turns into capitals. An empty maximum means the normal end, so a
// minimum of 100 is not less than it.
TEST (CustomRangePopup, ErrorsAreShownInUpperCaseAndKeepThePopupOpen)
{
    struct Case
    {
        const char* minimum;
        const char* maximum;
        const char* expectedStatus;
    };

    const Case cases[] {
        { "1,5", "100", "ENTER A VALID MINIMUM VALUE." },
        { "10", "x", "ENTER A VALID MAXIMUM VALUE." },
        { "100", "", "MINIMUM MUST BE LESS THAN MAXIMUM." },
        { "150", "", "MINIMUM MUST BE WITHIN THE NORMAL RANGE." },
    };

    for (const auto& c : cases)
    {
        TestSlider slider;
        auto popup = slider.createCustomRangePopup();
        // The false argument sets the text without a change message, so the error can only come
        // from the Apply click.
        popup->minimumEditor.setText (c.minimum, false);
        popup->maximumEditor.setText (c.maximum, false);
        popup->applyClicked();

        EXPECT_EQ (popup->statusLabel.getText(), juce::String (c.expectedStatus)) << c.minimum << " / " << c.maximum;
        EXPECT_FALSE (popup->wasDismissed());
        EXPECT_FALSE (slider.hasCustomRange());
    }
}

// The curve starts as linear and each click moves on by one: exp1, then exp2. The preview has its
// own curve type, so it is checked separately to keep the two in step. The default button is
// enabled only while the curve differs from linear.
TEST (CustomRangePopup, CurvePreviewCyclesAndUseDefaultResets)
{
    TestSlider slider;
    auto popup = slider.createCustomRangePopup();

    EXPECT_FALSE (popup->useDefaultButton.isEnabled());
    popup->curvePreviewClicked();
    popup->curvePreviewClicked();
    EXPECT_EQ (popup->getCurve(), A6KnobResponseCurve::exp2);
    EXPECT_EQ (popup->curvePreview.getCurve(), EnvelopeCurveDisplay::Exp2);
    EXPECT_TRUE (popup->useDefaultButton.isEnabled());

    popup->useDefaultClicked();
    EXPECT_EQ (popup->getCurve(), A6KnobResponseCurve::linear);
    EXPECT_FALSE (popup->useDefaultButton.isEnabled());

    // A curve alone, applied, turns the knob red.
    popup->curvePreviewClicked();
    popup->applyClicked();
    EXPECT_TRUE (popup->wasDismissed());
    EXPECT_TRUE (slider.isRed());
    EXPECT_EQ (slider.getCurve(), A6KnobResponseCurve::exp1);
}

// The argument false picks the minimum. The bound reaches the slider at once, without an Apply
// click, so the second popup already finds 30 when it is created.
TEST (CustomRangePopup, UseCurrentAppliesTheCurrentValueAndClearClears)
{
    TestSlider slider;
    slider.setValue (30.0, juce::dontSendNotification);
    auto popup = slider.createCustomRangePopup();

    popup->useCurrentClicked (false);
    EXPECT_EQ (popup->minimumEditor.getText(), "30");
    EXPECT_EQ (slider.getCustomMinimum(), std::optional<double> (30.0));

    auto second = slider.createCustomRangePopup();
    EXPECT_EQ (second->minimumEditor.getText(), "30") << "the popup shows the custom bound";
    second->clearClicked();
    EXPECT_TRUE (second->wasDismissed());
    EXPECT_FALSE (slider.hasCustomRange());
}

// A popup can outlive its slider, so its callbacks must check that the slider still exists before
// they use it. Apply and Clear are separate paths and each is tried with the slider already
// destroyed.
TEST (CustomRangePopup, CallbacksDoNothingOnceTheSliderIsGone)
{
    auto slider = std::make_unique<TestSlider>();
    auto popup = slider->createCustomRangePopup();
    slider.reset();

    popup->minimumEditor.setText ("10", false);
    popup->applyClicked();
    EXPECT_TRUE (popup->wasDismissed()) << "closes normally";

    auto another = std::make_unique<TestSlider>();
    auto secondPopup = another->createCustomRangePopup();
    another.reset();
    secondPopup->clearClicked();
    EXPECT_TRUE (secondPopup->wasDismissed());
}

// The three columns fill the width: 28 + 124 + 126 + 10 + 124 + 28 = 440. Rows begin 48 apart, at
// 102, 150 and 198. The default button is centred on the taller preview: 198 + (64 - 38) / 2 =
// 211. Clear and Apply are centred as a pair: 113 + 102 + 10 + 102 + 113 = 440.
TEST (CustomRangePopup, LayoutAtItsDesignSize)
{
    TestSlider slider;
    auto popup = slider.createCustomRangePopup();

    EXPECT_EQ (popup->getBounds(), juce::Rectangle<int> (0, 0, 440, 360));
    EXPECT_EQ (popup->titleLabel.getBounds(), juce::Rectangle<int> (24, 13, 392, 30));
    EXPECT_EQ (popup->normalRangeLabel.getBounds(), juce::Rectangle<int> (28, 70, 384, 22));
    EXPECT_EQ (popup->minimumCaption.getBounds(), juce::Rectangle<int> (28, 102, 124, 38));
    EXPECT_EQ (popup->minimumEditor.getBounds(), juce::Rectangle<int> (152, 102, 126, 38));
    EXPECT_EQ (popup->useCurrentMinimumButton.getBounds(), juce::Rectangle<int> (288, 102, 124, 38));
    EXPECT_EQ (popup->maximumEditor.getBounds(), juce::Rectangle<int> (152, 150, 126, 38));
    EXPECT_EQ (popup->curvePreview.getBounds(), juce::Rectangle<int> (152, 198, 126, 64));
    EXPECT_EQ (popup->useDefaultButton.getBounds(), juce::Rectangle<int> (288, 211, 124, 38));
    EXPECT_EQ (popup->statusLabel.getBounds(), juce::Rectangle<int> (28, 268, 384, 22));
    EXPECT_EQ (popup->clearButton.getBounds(), juce::Rectangle<int> (113, 302, 102, 36));
    EXPECT_EQ (popup->applyButton.getBounds(), juce::Rectangle<int> (225, 302, 102, 36));
    EXPECT_EQ (popup->minimumEditor.findColour (juce::TextEditor::focusedOutlineColourId), juce::Colour (0xff5f7ea5));
}
