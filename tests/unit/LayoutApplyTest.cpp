/*
 * Checks that layout overrides held in a store reach live JUCE components, and that the components
 * get their own values back afterwards. Overrides enter by call or from JSON and pass through
 * registered targets to bounds, fonts, texts, child order and component properties. Order matters:
 * a component's defaults are captured when it is registered, so registration comes before the
 * first override is applied, and a pass registers the targets again without losing the overrides.
 * The later tests look at this capturing of defaults by itself.
 */
#include <gtest/gtest.h>

#include "editor/ComponentPropertyKeys.h"
#include "layout/A6LayoutOverrideStore.h"
#include "layout/LayoutComponentDefaults.h"
#include "layout/LayoutOverridesJson.h"
#include "library/DocumentJson.h"
#include "widgets/A6LcdLabel.h"
#include "widgets/A6PanelBadgeLabel.h"

#include <memory>

namespace
{
using StyleOverride = A6LayoutOverrideStore::StyleOverride;
using Rect = juce::Rectangle<int>;

// Describes a label target that accepts font size, text and bold. It returns a copy, so a test can
// change the role without affecting the others.
LayoutTargetInfo labelInfo()
{
    LayoutTargetInfo info;
    info.role = "Label";
    info.allowsFontSize = info.allowsText = info.allowsBold = true;
    return info;
}

/** One registration pass as the editor runs it on every resize: the page layout places the
    components, the targets are registered again, the overrides applied. */
class ApplyingOverrides : public ::testing::Test
{
protected:
    // The font height of 15 and the regular weight are the label's own values, which must return
    // once overrides go. The label is added first, so it starts as child 0 with the slider in
    // front of it as child 1; the layer test relies on this.
    ApplyingOverrides()
    {
        label.setFont (juce::Font (15.0f));
        label.setBounds (10, 10, 100, 20);
        slider.setBounds (10, 40, 60, 60);
        parent.addAndMakeVisible (label);
        parent.addAndMakeVisible (slider);
    }

    // Puts back only the bounds. Font, text and properties keep what the last pass left, so when
    // one of them returns to its own value, the store has restored it. Clearing drops the targets
    // but not the overrides, which are applied to the targets registered afresh.
    void pass()
    {
        label.setBounds (10, 10, 100, 20);
        slider.setBounds (10, 40, 60, 60);
        store.clearRegisteredTargets();
        store.registerTarget ("top.lastNrpn", "Last NRPN", &label, labelInfo());

        // Visual size is the one style switched on for the slider, and the only one the tests give
        // it.
        LayoutTargetInfo knob;
        knob.role = "Slider/Knob";
        knob.allowsVisualSize = true;
        store.registerTarget ("param.osc1.level.knob", "Knob", &slider, knob);
        store.applyLayoutOverrides();
    }

    // The store is declared last and so destroyed first, while the label and slider it was given
    // pointers to still exist.
    juce::Component parent;
    juce::Label label { "", "LAST NRPN" };
    juce::Slider slider;
    A6LayoutOverrideStore store;
};
} // namespace

TEST_F (ApplyingOverrides, BoundsAndStylesReachTheComponents)
{
    // The first pass runs without overrides and captures the components' own values. The overrides
    // are set after it, and the second pass applies them.
    pass();
    store.setTargetBounds ("top.lastNrpn", { 300, 5, 120, 24 }, false);
    StyleOverride style;
    style.fontSize = 20.0f;
    store.setStyleOverride ("top.lastNrpn", style, false);
    StyleOverride knob;
    knob.visualSize = 38;
    store.setStyleOverride ("param.osc1.level.knob", knob, false);
    pass();

    // pass() has just put the label back at (10, 10, 100, 20), so these bounds can only come from
    // the override applied at its end.
    EXPECT_EQ (label.getBounds(), Rect (300, 5, 120, 24));
    EXPECT_FLOAT_EQ (label.getFont().getHeight(), 20.0f);
    // The size is kept as a property as well as in the font, and both have to follow the override.
    EXPECT_EQ (static_cast<double> (label.getProperties()[PropertyKeys::layoutEditorFontSize]), 20.0);
    EXPECT_EQ (label.getText(), "LAST NRPN") << "the captured text is set again";
    EXPECT_EQ (static_cast<int> (slider.getProperties()[PropertyKeys::layoutEditorVisualSize]), 38);

    // Taking the overrides away brings back the component's own values.
    store.setStyleOverride ("top.lastNrpn", {}, false);
    store.setStyleOverride ("param.osc1.level.knob", {}, false);
    pass();
    EXPECT_FLOAT_EQ (label.getFont().getHeight(), 15.0f);
    // The property must be gone, not merely reset, since one that is still present would read as
    // an override.
    EXPECT_FALSE (label.getProperties().contains (PropertyKeys::layoutEditorFontSize));
    EXPECT_FALSE (slider.getProperties().contains (PropertyKeys::layoutEditorVisualSize));
}

TEST_F (ApplyingOverrides, TextAndBoldComeBackAfterSeveralPasses)
{
    pass();
    StyleOverride style;
    style.text = "NRPN";
    style.bold = true;
    store.setStyleOverride ("top.lastNrpn", style, false);

    // From the second of these passes on, the label is registered while it already shows "NRPN" in
    // bold. If the defaults were captured anew each time, "NRPN" would become the label's own text
    // and "LAST NRPN" would be lost.
    for (int i = 0; i < 3; ++i)
        pass();

    EXPECT_EQ (label.getText(), "NRPN");
    EXPECT_TRUE (label.getFont().isBold());

    store.setStyleOverride ("top.lastNrpn", {}, false);
    pass();
    EXPECT_EQ (label.getText(), "LAST NRPN");
    EXPECT_FALSE (label.getFont().isBold());
}

TEST_F (ApplyingOverrides, AnOverrideRecordedForAnotherKindIsNotForcedOnTheComponent)
{
    // Both targets are recorded as labels, but the knob's id now belongs to a slider. The label
    // moves to (1, 2, 30, 40), while the slider stays where the page layout put it. The style
    // entry carries no type of its own, yet its visualSize of 80 is held back too, because the
    // target with the same id has the wrong one.
    const auto document = parseBoundedJson (R"({"format": "A6LayoutOverrides", "version": 8,)"
                                            R"( "targets": [{"x": 1, "y": 2, "width": 30, "height": 40, "id": "param.osc1.level.knob", "type": "label"},)"
                                            R"( {"x": 1, "y": 2, "width": 30, "height": 40, "id": "top.lastNrpn", "type": "label"}],)"
                                            R"( "styles": [{"id": "param.osc1.level.knob", "visualSize": 80}]})");
    ASSERT_TRUE (readLayoutOverridesJson (store, document));
    pass();

    EXPECT_EQ (slider.getBounds(), Rect (10, 40, 60, 60)) << "recorded for a label, now a slider";
    EXPECT_FALSE (slider.getProperties().contains (PropertyKeys::layoutEditorVisualSize));
    EXPECT_EQ (label.getBounds(), Rect (1, 2, 30, 40));

    // Applying bounds by id is a second way to reach the component and has to respect the recorded
    // kind as well.
    store.applyBoundsForIds ({ "param.osc1.level.knob" });
    EXPECT_EQ (slider.getBounds(), Rect (10, 40, 60, 60));
}

TEST_F (ApplyingOverrides, ATargetWhoseComponentIsGoneIsSkipped)
{
    // Held by a unique_ptr so that the test can delete the component while its target is still
    // registered.
    auto button = std::make_unique<juce::TextButton> ("SAVE");
    parent.addAndMakeVisible (*button);
    pass();
    // The button is registered after pass(), which clears the targets. For the same reason the
    // overrides are applied directly below and not through another pass.
    LayoutTargetInfo info;
    info.allowsText = true;
    store.registerTarget ("top.menu.1", "Menu", button.get(), info);
    store.setTargetBounds ("top.menu.1", { 5, 5, 50, 20 }, false);
    StyleOverride text;
    text.text = "LOAD";
    store.setStyleOverride ("top.menu.1", text, false);
    store.applyLayoutOverrides();
    EXPECT_EQ (button->getButtonText(), "LOAD");

    // Deleting the button leaves its target and overrides in the store. Raising it by id still
    // succeeds, but calls that would touch the component must notice that it is gone: nothing is
    // applied, its bounds read as empty and it has no locked group.
    button.reset();
    ASSERT_TRUE (store.bringToFront ("top.menu.1"));
    store.applyLayoutOverrides();
    store.applyBoundsForId ("top.menu.1");
    EXPECT_EQ (store.currentBoundsOf ("top.menu.1"), Rect());
    EXPECT_TRUE (store.lockedGroupTargets ("top.menu.1").empty());
}

TEST_F (ApplyingOverrides, LayerOrderFollowsTheLastOccurrence)
{
    pass();
    // The label starts behind the slider. Raising the knob and then the label makes the label
    // child 1, the front place of two, without a call to applyLayoutOverrides() in between.
    ASSERT_TRUE (store.bringToFront ("param.osc1.level.knob"));
    ASSERT_TRUE (store.bringToFront ("top.lastNrpn"));
    EXPECT_EQ (parent.getIndexOfChildComponent (&label), 1);

    // A file may list an id twice: the later place counts.
    ASSERT_TRUE (readLayoutOverridesJson (store, parseBoundedJson (R"({"format": "A6LayoutOverrides", "targets": [],)"
                                                                    R"( "layerOrder": ["param.osc1.level.knob", "top.lastNrpn", "param.osc1.level.knob"]})")));
    // Counted by last occurrence the order is label, knob, so the slider ends in front. By first
    // occurrence it would be knob, label, and the label would stay child 1.
    pass();
    EXPECT_EQ (parent.getIndexOfChildComponent (&slider), 1);
}

TEST_F (ApplyingOverrides, LedColourAndLcdPropertiesAreSetAndRemoved)
{
    // Local to the test and so destroyed before the fixture's store, which by then holds a target
    // whose component is gone.
    A6LcdLabel lcd;
    parent.addAndMakeVisible (lcd);
    LayoutTargetInfo info;
    info.role = "LED";
    info.allowsLedColour = info.allowsLcdStyle = info.allowsTextShift = true;
    store.registerTarget ("bottom.programNumber", "Program Number", &lcd, info);

    // Each field gets a different value, so one written under the wrong key shows up. The LCD
    // shift and the text shift are separate settings, here -3 and 4.
    StyleOverride style;
    style.ledColor = "orange";
    style.lcdTextScale = 0.5f;
    style.lcdHorizontalInset = 2;
    style.lcdVerticalInset = 1;
    style.lcdVerticalShift = -3;
    style.textVerticalShift = 4;
    store.setStyleOverride ("bottom.programNumber", style, false);
    store.applyLayoutOverrides();

    // A reference to the component's live property set, so it also shows the removals after the
    // second apply.
    const auto& properties = lcd.getProperties();
    EXPECT_EQ (properties[PropertyKeys::layoutEditorLedColor].toString(), "orange");
    // 0.5 is exact in binary, so it survives the way from float to double and can be compared
    // exactly; a value such as 0.6 would not.
    EXPECT_EQ (static_cast<double> (properties[PropertyKeys::layoutEditorLcdTextScale]), 0.5);
    EXPECT_EQ (static_cast<int> (properties[PropertyKeys::layoutEditorLcdHorizontalInset]), 2);
    EXPECT_EQ (static_cast<int> (properties[PropertyKeys::layoutEditorLcdVerticalInset]), 1);
    EXPECT_EQ (static_cast<int> (properties[PropertyKeys::layoutEditorLcdVerticalShift]), -3);
    EXPECT_EQ (static_cast<int> (properties[PropertyKeys::layoutEditorTextVerticalShift]), 4);

    store.setStyleOverride ("bottom.programNumber", {}, false);
    store.applyLayoutOverrides();

    // Presence is tested because reading an absent key gives a void value, which converts to 0 and
    // could pass for a real inset or shift.
    for (const auto& key : { PropertyKeys::layoutEditorLedColor, PropertyKeys::layoutEditorLcdTextScale, PropertyKeys::layoutEditorLcdHorizontalInset,
                             PropertyKeys::layoutEditorLcdVerticalInset, PropertyKeys::layoutEditorLcdVerticalShift, PropertyKeys::layoutEditorTextVerticalShift })
        EXPECT_FALSE (properties.contains (key)) << key.toString();
}

TEST (LayoutComponentDefaults, FirstValuesSeenStayTheDefaults)
{
    struct Case
    {
        const char* what;
        // Builds a fresh component for the case. Defaults are recorded on the component itself, so
        // a shared one would carry them into the next case.
        std::function<std::unique_ptr<juce::Component>()> make;
        float textScale;
        int horizontalInset, verticalInset, verticalShift, textShift;
    };

    // A plain label gets scale 0.88 with insets 4 and 3, and the value-box mark changes these to
    // 0.84, 5 and 4. An LCD label is not affected by that mark: it keeps 0.88 and reports its own
    // insets, 7 and 2. A badge supplies its own text shift. Overrides found on a component with
    // nothing recorded yet are taken as its defaults, and the vertical inset missing there falls
    // back to 3.
    const Case cases[] {
        { "plain label", [] { return std::make_unique<juce::Label>(); }, 0.88f, 4, 3, 0, 0 },
        { "value-box label", []
          {
              auto label = std::make_unique<juce::Label>();
              label->getProperties().set (PropertyKeys::a6ValueBoxPaletteLabel, true);
              return label;
          }, 0.84f, 5, 4, 0, 0 },
        { "LCD label marked as value box", []
          {
              auto lcd = std::make_unique<A6LcdLabel>();
              lcd->getProperties().set (PropertyKeys::a6ValueBoxPaletteLabel, true);
              lcd->setLcdInsets (7, 2);
              return lcd;
          }, 0.88f, 7, 2, 0, 0 },
        { "badge with its own shift", []
          {
              auto badge = std::make_unique<A6PanelBadgeLabel>();
              badge->setDefaultTextVerticalShift (-2);
              return badge;
          }, 0.88f, 4, 3, 0, -2 },
        { "component carrying overrides before its first registration", []
          {
              auto component = std::make_unique<juce::Component>();
              component->getProperties().set (PropertyKeys::layoutEditorLcdTextScale, 0.6);
              component->getProperties().set (PropertyKeys::layoutEditorLcdHorizontalInset, 9);
              component->getProperties().set (PropertyKeys::layoutEditorLcdVerticalShift, -5);
              return component;
          }, 0.6f, 9, 3, -5, 0 },
    };

    for (const auto& c : cases)
    {
        auto component = c.make();
        // These first queries record the defaults as well as return them, so they have to come
        // before the property is changed below.
        EXPECT_FLOAT_EQ (defaultLcdTextScaleOf (*component), c.textScale) << c.what;
        EXPECT_EQ (defaultLcdHorizontalInsetOf (*component), c.horizontalInset) << c.what;
        EXPECT_EQ (defaultLcdVerticalInsetOf (*component), c.verticalInset) << c.what;
        EXPECT_EQ (defaultLcdVerticalShiftOf (*component), c.verticalShift) << c.what;
        EXPECT_EQ (defaultTextVerticalShiftOf (*component), c.textShift) << c.what;

        // Later overrides on the component do not change what was recorded.
        component->getProperties().set (PropertyKeys::layoutEditorLcdHorizontalInset, 20);
        // The last case took its 9 from this same property; only the record made then keeps the
        // answer from becoming 20.
        EXPECT_EQ (defaultLcdHorizontalInsetOf (*component), c.horizontalInset) << c.what;
    }

    juce::Label label ("", "SYNC");
    label.setFont (juce::Font (13.0f, juce::Font::bold));
    // Asking once pins the values: height 13, bold and "SYNC" are still reported after the label
    // has changed to another text and a regular font of height 20.
    EXPECT_FLOAT_EQ (defaultFontSizeOf (label), 13.0f);
    EXPECT_EQ (defaultTextOf (label), "SYNC");
    EXPECT_TRUE (defaultBoldOf (label));
    label.setText ("CHANGED", juce::dontSendNotification);
    label.setFont (juce::Font (20.0f));
    EXPECT_FLOAT_EQ (defaultFontSizeOf (label), 13.0f);
    EXPECT_EQ (defaultTextOf (label), "SYNC");
    EXPECT_TRUE (defaultBoldOf (label));

    juce::Slider slider;
    // For a slider there is no font size to report, so the answer is -1, and it is not recorded as
    // a default.
    EXPECT_EQ (defaultFontSizeOf (slider), -1.0f);
    EXPECT_FALSE (slider.getProperties().contains (PropertyKeys::layoutEditorDefaultFontSize));
    // A slider without a size yet gives -1, which must not be recorded either; otherwise the 38 of
    // the 50 by 38 slider would never be seen.
    EXPECT_EQ (defaultVisualSizeOf (slider), -1);
    slider.setSize (50, 38);
    EXPECT_EQ (defaultVisualSizeOf (slider), 38);

    const juce::ComboBox box;
    const juce::ImageComponent image;
    const juce::TextEditor editor;
    const juce::ToggleButton toggle;
    // The name tells the kind of component, not its class: a ToggleButton is a "button" and a
    // ComboBox a "dropdown".
    EXPECT_EQ (componentKindName (box), "dropdown");
    EXPECT_EQ (componentKindName (image), "image");
    EXPECT_EQ (componentKindName (editor), "textEditor");
    EXPECT_EQ (componentKindName (toggle), "button");
}

TEST (LayoutComponentDefaults, GridLabelsTakeTheirTextOfTheMoment)
{
    juce::Component parent;
    juce::Label row ("", "LFO RATE");
    juce::Label plain ("", "TEMPO");
    parent.addAndMakeVisible (row);
    parent.addAndMakeVisible (plain);
    A6LayoutOverrideStore store;

    auto info = labelInfo();
    // Apart from the ids, this role is all that sets the row label's registration apart from the
    // ordinary label's.
    info.role = "Digital FX Row Label";

    // Each round changes both texts and registers both labels again. The row label takes the new
    // text as its default, while the ordinary one keeps "LFO RATE", which it showed at its first
    // registration. "TEMPO" is overwritten before that and is never captured.
    for (const auto* text : { "LFO RATE", "DELAY TIME" })
    {
        row.setText (text, juce::dontSendNotification);
        plain.setText (text, juce::dontSendNotification);
        store.clearRegisteredTargets();
        store.registerTarget ("editor.effects.digital.row.1.label", "Row", &row, info);
        store.registerTarget ("editor.performance.clock.tempo.label", "Tempo", &plain, labelInfo());
    }

    EXPECT_EQ (store.findLayoutTarget ("editor.effects.digital.row.1.label")->defaultText, "DELAY TIME");
    // The default is held both in the target and as a property on the label, and the two must
    // agree after the text changes.
    EXPECT_EQ (row.getProperties()[PropertyKeys::layoutEditorDefaultText].toString(), "DELAY TIME");
    EXPECT_EQ (store.findLayoutTarget ("editor.performance.clock.tempo.label")->defaultText, "LFO RATE");
}
