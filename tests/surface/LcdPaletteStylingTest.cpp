/*
 * Checks the functions that give JUCE widgets their scheme colours, and the restyle functions that
 * renew those colours later. An apply call writes the colours of the current scheme and records
 * the widget's role and active state as marks in its property set. Changing a scheme sets only
 * global state; a widget takes the new colours when a restyle call reads its marks, so the order
 * is apply, change scheme, restyle. The fixture resets that global state after each test, and the
 * last tests cover small helpers for combo boxes, properties and tree walks.
 */
#include <gtest/gtest.h>

#include "editor/ComponentPropertyKeys.h"
#include "support/TestEnvironment.h"
#include "widgets/A6LcdLabel.h"
#include "widgets/LcdColourPalette.h"
#include "widgets/LcdPaletteStyling.h"

namespace
{
class LcdPaletteStyling : public ::testing::Test
{
protected:
    // Schemes and text colour are global and outlive a test. Left at scheme 3, for example, the
    // LCD palette would break the tests that expect the yellow colours without choosing a scheme.
    void TearDown() override
    {
        setLcdColourScheme (1);
        setValueBoxColourScheme (1);
        setDropdownColourScheme (1);
        setLayoutTextWhite (false);
    }
};

// A missing mark and a stored false look the same here; where the difference matters, the tests
// use contains as well.
bool flag (const juce::Component& component, const juce::Identifier& key)
{
    return static_cast<bool> (component.getProperties().getWithDefault (key, false));
}

// Gives the colour as a plain number with its alpha, so it compares directly with the hex
// constants.
juce::uint32 colourOf (const juce::Component& component, int colourId)
{
    return component.findColour (colourId).getARGB();
}

// The name goes into each failure message, as one test checks several labels in a row.
void expectLabelColours (const juce::Label& label, juce::uint32 background, juce::uint32 text, juce::uint32 outline)
{
    EXPECT_EQ (colourOf (label, juce::Label::backgroundColourId), background) << label.getName();
    EXPECT_EQ (colourOf (label, juce::Label::textColourId), text) << label.getName();
    EXPECT_EQ (colourOf (label, juce::Label::outlineColourId), outline) << label.getName();
}

/** What the editor's tree walkers do for each component. */
void restyleTree (juce::Component& root)
{
    // Calls all three restylers on each component without asking what it is. That works because
    // each one goes by the marks and leaves components without its own mark alone.
    forEachComponentDepthFirst (root, [] (juce::Component& component)
    {
        restyleLcdPaletteWidget (component);
        restyleValueBoxPaletteColours (component);
        restyleDropdownPaletteWidget (component);
    });
}
} // namespace

// A label has one palette role at a time: taking a new one must clear the old mark, or two
// restylers would compete for the same colours.
TEST_F (LcdPaletteStyling, ALabelCarriesOnlyTheLastRolesMarks)
{
    juce::Label label;

    applyValueBoxPalette (label, false);
    applyLcdPalette (label, true);
    EXPECT_TRUE (flag (label, PropertyKeys::a6LcdPaletteLabel));
    EXPECT_FALSE (flag (label, PropertyKeys::a6ValueBoxPaletteLabel));
    EXPECT_TRUE (flag (label, PropertyKeys::a6LcdPaletteActive));

    applyValueBoxPalette (label, true);
    EXPECT_FALSE (flag (label, PropertyKeys::a6LcdPaletteLabel));
    EXPECT_TRUE (flag (label, PropertyKeys::a6ValueBoxPaletteLabel));
    EXPECT_TRUE (flag (label, PropertyKeys::a6ValueBoxPaletteActive));

    // A later value-box scheme change restyles it as a value box, an LCD change leaves it.
    setLcdColourScheme (3);
    setValueBoxColourScheme (2);
    // Returns false because the LCD mark went with the last apply call, even though the LCD scheme
    // has just changed.
    EXPECT_FALSE (restyleLcdPaletteWidget (label));
    EXPECT_TRUE (restyleValueBoxPaletteColours (label));
    // These are the active colours, since the last apply call passed true and the restyle reads
    // that stored state.
    expectLabelColours (label, 0xff456af4, 0xffe8f6e0, 0xff18307f);
}

TEST_F (LcdPaletteStyling, BlackSchemeLabels)
{
    setLcdColourScheme (3);
    juce::Label active, inactive;
    applyLcdPalette (active, true);
    applyLcdPalette (inactive, false);

    expectLabelColours (active, 0xff000000, 0xffffffff, 0xffffffff);
    // In this scheme the inactive label keeps its white text; only background and outline turn
    // grey.
    expectLabelColours (inactive, 0xff787878, 0xffffffff, 0xff555555);
    EXPECT_FALSE (flag (inactive, PropertyKeys::a6LcdPaletteActive));
}

TEST_F (LcdPaletteStyling, DropdownsAndTheirMenus)
{
    setDropdownColourScheme (2);
    juce::ComboBox combo;
    applyDropdownPalette (combo, false);

    EXPECT_TRUE (flag (combo, PropertyKeys::a6DropdownPaletteCombo));
    // The state must be stored even when it is false, because flag alone could not tell it from a
    // missing one.
    EXPECT_TRUE (combo.getProperties().contains (PropertyKeys::a6DropdownPaletteActive));
    EXPECT_FALSE (flag (combo, PropertyKeys::a6DropdownPaletteActive));
    EXPECT_EQ (colourOf (combo, juce::ComboBox::backgroundColourId), 0xff0a1f4au);
    EXPECT_EQ (colourOf (combo, juce::ComboBox::textColourId), 0xffe8f6e0u);
    EXPECT_EQ (colourOf (combo, juce::ComboBox::outlineColourId), 0xff06142fu);
    EXPECT_EQ (colourOf (combo, juce::ComboBox::arrowColourId), 0xffe8f6e0u);
    // The menu colours are set on the combo box itself under the PopupMenu ids. The highlighted
    // row takes the colour of the box outline, 0xff06142f.
    EXPECT_EQ (colourOf (combo, juce::PopupMenu::backgroundColourId), 0xff0a1f4au);
    EXPECT_EQ (colourOf (combo, juce::PopupMenu::textColourId), 0xffe8f6e0u);
    EXPECT_EQ (colourOf (combo, juce::PopupMenu::highlightedBackgroundColourId), 0xff06142fu);
    EXPECT_EQ (colourOf (combo, juce::PopupMenu::highlightedTextColourId), 0xffe8f6e0u);

    // Page drop-downs: active dropdown colours for the box, the LCD palette for the menu.
    setLcdColourScheme (1);
    juce::ComboBox page;
    applyDropdownPaletteWithLcdMenu (page);
    EXPECT_TRUE (flag (page, PropertyKeys::a6DropdownPaletteCombo));
    EXPECT_TRUE (flag (page, PropertyKeys::a6DropdownPaletteActive));
    // Dropdown scheme 2 is still in force, now with its active blue, while the menu below follows
    // LCD scheme 1.
    EXPECT_EQ (colourOf (page, juce::ComboBox::backgroundColourId), 0xff456af4u);
    EXPECT_EQ (colourOf (page, juce::PopupMenu::backgroundColourId), 0xffc9d900u);
    EXPECT_EQ (colourOf (page, juce::PopupMenu::textColourId), 0xff1a2200u);
    // The highlight is the menu's text colour with alpha 0x38, that is 56 of 255 or about 22
    // percent.
    EXPECT_EQ (colourOf (page, juce::PopupMenu::highlightedBackgroundColourId), 0x381a2200u);
    EXPECT_EQ (colourOf (page, juce::PopupMenu::highlightedTextColourId), 0xff1a2200u);
}

TEST_F (LcdPaletteStyling, TextEditorsTakeTheLcdPalette)
{
    juce::TextEditor editor;
    editor.setText ("PROGRAM NAME", false);
    applyLcdPaletteToTextEditor (editor, true);

    EXPECT_TRUE (flag (editor, PropertyKeys::a6LcdPaletteTextEditor));
    EXPECT_TRUE (flag (editor, PropertyKeys::a6LcdPaletteActive));
    EXPECT_EQ (colourOf (editor, juce::TextEditor::backgroundColourId), 0xffc9d900u);
    EXPECT_EQ (colourOf (editor, juce::TextEditor::textColourId), 0xff1a2200u);
    EXPECT_EQ (colourOf (editor, juce::TextEditor::outlineColourId), 0xff354000u);
    EXPECT_EQ (colourOf (editor, juce::TextEditor::focusedOutlineColourId), 0xff5d6633u);

    // The same function switches the state back, so both the mark and the colours have to change
    // on an editor that was already styled.
    applyLcdPaletteToTextEditor (editor, false);
    EXPECT_FALSE (flag (editor, PropertyKeys::a6LcdPaletteActive));
    EXPECT_EQ (colourOf (editor, juce::TextEditor::focusedOutlineColourId), 0xff2f312fu);
}

TEST_F (LcdPaletteStyling, RestylingATextEditorRecoloursTheTextItHolds)
{
    juce::TextEditor editor;
    editor.setBounds (0, 0, 200, 30);
    editor.setFont (juce::Font (18.0f, juce::Font::bold));
    applyLcdPaletteToTextEditor (editor, true);
    // The order matters: the text goes in after the palette, so it holds the dark scheme 1 colour.
    // A TextEditor keeps a colour with the text it holds, and setting a new text colour id does
    // not change that.
    editor.setText ("PROGRAM NAME", false);

    // BLACK: white text on black. Text left in the YELLOW scheme's dark colour would vanish.
    setLcdColourScheme (3);
    ASSERT_TRUE (restyleLcdPaletteWidget (editor));

    const auto image = editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
    int brightPixels = 0;

    // Skips a margin of 4 pixels on each side of the 200 x 30 editor, so a bright outline is not
    // counted as text.
    for (int y = 4; y < 26; ++y)
        for (int x = 4; x < 196; ++x)
            if (image.getPixelAt (x, y).getBrightness() > 0.8f)
                ++brightPixels;

    // Dark text on black would give no bright pixels, while a dozen white bold letters give far
    // more than 20.
    EXPECT_GT (brightPixels, 20);
}

TEST_F (LcdPaletteStyling, LayoutTextAlpha)
{
    struct Case
    {
        bool white;
        float alpha;
        juce::uint32 expected;
    };

    // Alpha is limited to 0 to 1 and then rounded to 8 bits: 1.5 gives 0xff, -1 gives 0, 0.5 gives
    // 127.5 and so 0x80, and 0.25 gives 63.75 and so 0x40.
    const Case cases[] {
        { false, 1.5f, 0xff161616 }, { false, -1.0f, 0x00161616 }, { false, 0.5f, 0x80161616 },
        { false, 0.0f, 0x00161616 }, { true, 1.0f, 0xffffffff }, { true, 0.25f, 0x40ffffff },
    };

    for (const auto& c : cases)
    {
        // Has to come before the apply call, which picks dark or white from this flag.
        setLayoutTextWhite (c.white);
        juce::Label label;
        applyLayoutTextColour (label, c.alpha);
        EXPECT_EQ (colourOf (label, juce::Label::textColourId), c.expected) << c.alpha;
        EXPECT_TRUE (flag (label, PropertyKeys::a6LayoutTextLabel));
    }
}

TEST_F (LcdPaletteStyling, SelectsComboItemsSilently)
{
    juce::ComboBox combo;
    combo.addItem ("ONE", 1);
    combo.addItem ("TWO", 2);
    combo.setSelectedId (1, juce::dontSendNotification);

    int changes = 0;
    combo.onChange = [&changes] { ++changes; };

    // JUCE uses 0 for "nothing selected", so it is no valid item id. Like the unknown ids below,
    // it is refused and the selection stays at 1.
    EXPECT_FALSE (selectComboBoxItemById (combo, 0));
    EXPECT_FALSE (selectComboBoxItemById (combo, -2));
    EXPECT_FALSE (selectComboBoxItemById (combo, 7));
    EXPECT_EQ (combo.getSelectedId(), 1);

    // Choosing the item that is already selected counts as success: the result tells whether the
    // id exists, not whether anything changed.
    EXPECT_TRUE (selectComboBoxItemById (combo, 1));
    EXPECT_EQ (combo.getSelectedId(), 1);

    EXPECT_TRUE (selectComboBoxItemById (combo, 2));
    EXPECT_EQ (combo.getSelectedId(), 2);
    EXPECT_EQ (combo.getText(), "TWO");

    // A ComboBox can send its change message later from the message loop, so the loop must run
    // before the count means anything.
    orvane::test::pumpFor (50);
    EXPECT_EQ (changes, 0);
}

TEST_F (LcdPaletteStyling, ReadsNumericProperties)
{
    juce::Component component;
    auto& properties = component.getProperties();
    const juce::Identifier key ("someNumber");

    struct Case
    {
        juce::var value;
        float positiveFloat;
        int integer;
    };

    // The float reader wants a value above 0 and otherwise gives its default, while the integer
    // reader also accepts 0 and -3. Fractions are cut, 1.25 to 1 and "2.5" to 2. "abc" reads as 0
    // and not as the default 5, since the property does exist.
    const Case cases[] {
        { juce::var(), 0.88f, 5 },            // absent: the defaults
        { 0, 0.88f, 0 },
        { -3, 0.88f, -3 },
        { 1.25, 1.25f, 1 },
        { "2.5", 2.5f, 2 },
        { "abc", 0.88f, 0 },
    };

    for (const auto& c : cases)
    {
        // Removes the key, so that the first case tests an absent property and not one holding an
        // empty value.
        if (c.value.isVoid())
            properties.remove (key);
        else
            properties.set (key, c.value);

        EXPECT_FLOAT_EQ (getPositiveFloatProperty (component, key, 0.88f), c.positiveFloat) << c.value.toString();
        EXPECT_EQ (getIntProperty (component, key, 5), c.integer) << c.value.toString();
    }
}

TEST_F (LcdPaletteStyling, SchemeChangeRestylesEveryMarkedWidgetInATree)
{
    juce::Component root, group, inner;
    A6LcdLabel lcdActive;
    juce::Label lcdInactive, valueBox, plain, markedWithoutState;
    juce::ComboBox dropdown;
    juce::TextEditor nameField;

    lcdActive.setName ("lcdActive");
    lcdInactive.setName ("lcdInactive");
    valueBox.setName ("valueBox");
    plain.setName ("plain");
    markedWithoutState.setName ("markedWithoutState");

    applyLcdPalette (lcdInactive, false);
    applyValueBoxPalette (valueBox, false);
    applyDropdownPalette (dropdown, true);
    applyLcdPaletteToTextEditor (nameField, false);
    // An unmarked control: its red must survive both the scheme change and the restyle.
    plain.setColour (juce::Label::backgroundColourId, juce::Colours::red);
    // Sets the role by hand and leaves out the active state, which an apply call would have
    // stored.
    markedWithoutState.getProperties().set (PropertyKeys::a6LcdPaletteLabel, true);

    // The marked widgets sit at different depths, up to three levels below the root, so a walk
    // that stopped at direct children would miss some.
    root.addAndMakeVisible (group);
    group.addAndMakeVisible (lcdActive);
    group.addAndMakeVisible (inner);
    inner.addAndMakeVisible (lcdInactive);
    inner.addAndMakeVisible (valueBox);
    inner.addAndMakeVisible (markedWithoutState);
    root.addAndMakeVisible (dropdown);
    root.addAndMakeVisible (nameField);
    root.addAndMakeVisible (plain);

    setLcdColourScheme (3);
    setValueBoxColourScheme (2);
    setDropdownColourScheme (3);
    // The setters above did not touch the widgets; the new colours arrive with this walk.
    restyleTree (root);

    expectLabelColours (lcdActive, 0xff000000, 0xffffffff, 0xffffffff);
    expectLabelColours (lcdInactive, 0xff787878, 0xffffffff, 0xff555555);
    expectLabelColours (markedWithoutState, 0xff000000, 0xffffffff, 0xffffffff);  // no state reads as active
    expectLabelColours (valueBox, 0xff0a1f4a, 0xffe8f6e0, 0xff06142f);
    EXPECT_EQ (colourOf (dropdown, juce::ComboBox::backgroundColourId), 0xff000000u);
    EXPECT_EQ (colourOf (dropdown, juce::PopupMenu::highlightedBackgroundColourId), 0xffffffffu);
    EXPECT_EQ (colourOf (nameField, juce::TextEditor::backgroundColourId), 0xff787878u);
    EXPECT_EQ (colourOf (plain, juce::Label::backgroundColourId), juce::Colours::red.getARGB());
    EXPECT_FALSE (flag (plain, PropertyKeys::a6LcdPaletteLabel));

    // The stored states survive the restyle, so going back gives the first look again.
    setLcdColourScheme (1);
    setValueBoxColourScheme (1);
    setDropdownColourScheme (1);
    restyleTree (root);
    expectLabelColours (lcdActive, 0xffc9d900, 0xff1a2200, 0xff354000);
    expectLabelColours (lcdInactive, 0xff4f7a45, 0xff242624, 0xff2f312f);
    // In scheme 1 an inactive value box has the same colours as an inactive LCD label; in the
    // schemes above the two differed.
    expectLabelColours (valueBox, 0xff4f7a45, 0xff242624, 0xff2f312f);
}

TEST_F (LcdPaletteStyling, WalksTheTreeDepthFirstInChildOrder)
{
    juce::Component root, a, a1, a2, b;
    root.setName ("root");
    a.setName ("a");
    a1.setName ("a1");
    a2.setName ("a2");
    b.setName ("b");
    // addChildComponent leaves the children invisible, so the walk has to include hidden
    // components too.
    root.addChildComponent (a);
    root.addChildComponent (b);
    a.addChildComponent (a1);
    a.addChildComponent (a2);

    juce::StringArray order;
    forEachComponentDepthFirst (root, [&order] (juce::Component& c) { order.add (c.getName()); });
    // A parent comes before its children, and the whole branch under a is finished before b. The
    // extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ (order, (juce::StringArray { "root", "a", "a1", "a2", "b" }));
}
