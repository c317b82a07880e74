// The PARAMETER PROPERTIES and PARAMETER ATTRIBUTES panes on their own.
#include <gtest/gtest.h>

#include "layout/A6ParameterPropertiesPanel.h"

#include <memory>

namespace
{
using StyleOverride = A6LayoutOverrideStore::StyleOverride;

// Both panes read one store, and styles the properties pane sends end up in sent. The member order
// matters for teardown: members die in reverse, so the panes go before the store they point to,
// and the children go before their parent.
class LayoutPropertyPanes : public ::testing::Test
{
protected:
    LayoutPropertyPanes()
    {
        // The callback records the style and does not write it to the store, so a test sees
        // exactly what the pane sent.
        properties.onStyleOverrideChanged = [this] (const juce::String& id, const StyleOverride& style) { sent.emplace_back (id, style); };
        properties.setBounds (0, 0, 260, 500);
        properties.setStore (&store);
        attributes.setStore (&store);
    }

    // The store gets a plain pointer, so the fixture keeps the child alive in children. The 30 in
    // these bounds is the number the attributes text later shows as "diam: 30" and "Visual: 30".
    juce::Component& add (const juce::String& id, const juce::String& name, const LayoutTargetInfo& info)
    {
        children.push_back (std::make_unique<juce::Label> ("", "TEXT"));
        auto& child = *children.back();
        child.setBounds (10, 20, 40, 30);
        parent.addAndMakeVisible (child);
        store.registerTarget (id, name, &child, info);
        return child;
    }

    // The list reaches both panes as it is, with spaces and duplicates, so cleaning it up is left
    // to them.
    void select (std::vector<juce::String> ids)
    {
        properties.setSelectedIds (ids);
        attributes.setSelectedIds (ids);
    }

    juce::Component parent;
    std::vector<std::unique_ptr<juce::Component>> children;
    A6LayoutOverrideStore store;
    A6ParameterPropertiesPanel properties;
    A6LayoutAttributesPanel attributes;
    std::vector<std::pair<juce::String, StyleOverride>> sent;
};

// Switches on all eight editable properties but leaves visualSizeLabel at its default, so a test
// that needs a label of its own sets it afterwards.
LayoutTargetInfo everything()
{
    LayoutTargetInfo info;
    info.role = "Label";
    info.allowsFontSize = info.allowsVisualSize = info.allowsText = info.allowsBold = true;
    info.allowsButtonStyle = info.allowsLedColour = info.allowsLcdStyle = info.allowsTextShift = true;
    return info;
}
} // namespace

TEST_F (LayoutPropertyPanes, NothingTwoIdsOrNothingEditableShowNoPropertyControls)
{
    // No selection has been made yet, so this is the state right after setStore.
    EXPECT_EQ (properties.headline.getText(), "No parameter item selected");
    EXPECT_EQ (attributes.text.getText(), "No layout item selected.");

    add ("a", "Alpha", everything());
    LayoutTargetInfo plain;
    plain.role = "Image";
    add ("b", "Beta", plain);

    // " b " is trimmed and the second "a" is dropped, so three entries count as 2 items in both
    // panes.
    select ({ "a", " b ", "a" });
    EXPECT_EQ (properties.headline.getText(), "2 selected items");
    EXPECT_EQ (properties.subtitle.getText(), "Multiple selection");
    EXPECT_EQ (properties.status.getText(), "Properties edit one item at a time.");
    EXPECT_FALSE (properties.fontSizeBox.isVisible());
    EXPECT_FALSE (properties.applyButton.isVisible());
    EXPECT_TRUE (attributes.text.getText().startsWith ("Selected items: 2\n\nAlpha\nID: a\n"));
    EXPECT_TRUE (attributes.text.getText().contains ("\n\nBeta\nID: b\nRole: Image\n"));

    select ({ "b" });
    EXPECT_EQ (properties.headline.getText(), "Beta");
    EXPECT_EQ (properties.subtitle.getText(), "Image");
    EXPECT_EQ (properties.status.getText(), "No editable properties for this item.");
    EXPECT_FALSE (properties.applyButton.isVisible());
    EXPECT_FALSE (properties.resetButton.isVisible());
    // The buttons are hidden here, so their actions are called directly.
    properties.applyEdits();
    properties.resetEditableProperties();
    EXPECT_EQ (sent.size(), 1u) << "RESET sends the style as it is; APPLY sends nothing";

    // An id without a registered target counts as no selection and does not leave the previous
    // item on show.
    select ({ "unknown" });
    EXPECT_EQ (properties.headline.getText(), "No parameter item selected");
}

TEST_F (LayoutPropertyPanes, ValuesShowFromTheStyleOrTheDefaultsAndComeBackAsAStyle)
{
    auto info = everything();
    info.visualSizeLabel = "diam";
    add ("a", "Alpha", info);

    StyleOverride stored;
    stored.fontSize = 14.0f;
    stored.lcdTextScale = 0.88f;
    // The real line feed has to appear in the box as the two characters backslash and n, and turn
    // back into a line feed on apply.
    stored.text = "TWO\nLINES";
    stored.buttonStyle = "darkGrey";
    stored.textVerticalShift = -3;
    store.setStyleOverride ("a", stored, false);
    select ({ "a" });

    EXPECT_EQ (properties.fontSizeBox.getText(), "14.0");
    EXPECT_EQ (properties.lcdScaleBox.getText(), "0.88");
    EXPECT_EQ (properties.textBox.getText(), "TWO\\nLINES");
    // The pane shows the label in upper case, while the attributes text keeps it as given: "diam"
    // gives DIAM here and "diam: 30" below.
    EXPECT_EQ (properties.visualSizeCaption.getText(), "DIAM");
    EXPECT_EQ (properties.buttonColourList.getSelectedId(), 3);
    EXPECT_EQ (properties.ledColourList.getSelectedId(), 1) << "green when nothing is stored";
    EXPECT_TRUE (attributes.text.getText().contains ("\nFont: 14.0\n"));
    EXPECT_TRUE (attributes.text.getText().contains ("\ndiam: 30\n"));
    EXPECT_TRUE (attributes.text.getText().contains ("\nText: TWO\\nLINES\n"));
    EXPECT_TRUE (attributes.text.getText().contains ("\nButton style: DARK GREY\nLED color: GREEN\nLCD scale: 0.88\n"));
    EXPECT_TRUE (attributes.text.getText().contains ("\nText shift Y: -3\nTab/Page: Unknown\nGroup: none"));

    // A cleared font size goes; the text comes back with its line feed; fields the pane
    // shows keep their values.
    properties.fontSizeBox.setText ("", false);
    properties.textBox.setText ("ONE\\nTWO", false);
    // Setting the texts with false sends no change message. Calling the return key handler is what
    // applies both edits, so one style is sent and not one per field.
    properties.fontSizeBox.onReturnKey();
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0].first, "a");
    EXPECT_FALSE (sent[0].second.fontSize.has_value());
    EXPECT_EQ (sent[0].second.text, juce::String ("ONE\nTWO"));
    EXPECT_EQ (sent[0].second.buttonStyle, juce::String ("darkGrey"));
    // No LED colour was stored, but the list showed green, and APPLY sends what the list shows.
    EXPECT_EQ (sent[0].second.ledColor, juce::String ("green"));

    // RESET drops every editable field.
    properties.resetEditableProperties();
    ASSERT_EQ (sent.size(), 2u);
    // The target allows all eight properties, so nothing of the stored style is left after RESET.
    EXPECT_FALSE (sent[1].second.hasAnyValue());
}

TEST_F (LayoutPropertyPanes, AButtonWithoutAStoredStyleKeepsItOnApplyAndResetKeepsWhatIsNotEditable)
{
    // Text is stored below but not allowed here, which makes it the field that RESET has to leave
    // alone.
    LayoutTargetInfo info;
    info.role = "Button";
    info.allowsButtonStyle = true;
    info.allowsFontSize = true;
    add ("top.menu.1", "Menu", info);
    StyleOverride stored;
    stored.fontSize = 12.0f;
    stored.text = "KEPT";
    store.setStyleOverride ("top.menu.1", stored, false);
    select ({ "top.menu.1" });

    // Id 0 is a ComboBox without a selection. Unlike the LED list, which falls back to green, the
    // button list shows that nothing is stored.
    EXPECT_EQ (properties.buttonColourList.getSelectedId(), 0);
    EXPECT_EQ (properties.visualSizeCaption.isVisible(), false);
    EXPECT_TRUE (attributes.text.getText().contains ("Tab/Page: Top bar"));

    properties.applyEdits();
    ASSERT_EQ (sent.size(), 1u);
    // With no selection in the list, APPLY must not turn the missing style into a stored one.
    EXPECT_FALSE (sent[0].second.buttonStyle.has_value());

    properties.resetEditableProperties();
    ASSERT_EQ (sent.size(), 2u);
    EXPECT_FALSE (sent[1].second.fontSize.has_value());
    EXPECT_EQ (sent[1].second.text, juce::String ("KEPT"));
}

TEST_F (LayoutPropertyPanes, CaptionsAndRowsFollowTheEditableProperties)
{
    // Role and visualSizeLabel stay unset, so the pane falls back to "Layout Target" and "VISUAL
    // SIZE", and the attributes text to "Visual".
    LayoutTargetInfo visual;
    visual.allowsVisualSize = true;
    add ("v", "V", visual);
    select ({ "v" });
    EXPECT_EQ (properties.visualSizeCaption.getText(), "VISUAL SIZE");
    EXPECT_TRUE (attributes.text.getText().contains ("\nVisual: 30\n"));
    EXPECT_EQ (properties.subtitle.getText(), "Layout Target");

    // Title 24, gap 6, headline 22, subtitle 20, gap 6: the visual pair starts at y 80, in
    // the right column; the empty left column keeps its place.
    EXPECT_EQ (properties.visualSizeCaption.getBounds(), juce::Rectangle<int> (133, 80, 127, 16));
    // A field that is not editable gets empty bounds, yet its column stays reserved: the pane is
    // 260 wide, 127 + 6 + 127, so the right column starts at x 133.
    EXPECT_EQ (properties.fontSizeBox.getBounds(), juce::Rectangle<int>());
    // BOLD hidden: APPLY starts after the gap that follows it.
    EXPECT_EQ (properties.applyButton.getX(), 6);
}
