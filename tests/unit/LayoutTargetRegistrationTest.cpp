/*
 * Checks how components become layout targets and how values stored under legacy ids reach the
 * current ones. The first tests take the pieces one at a time: the id token, the display name and
 * the target info. The walk tests put them together on a small component tree, where stored bounds
 * must be in place before the walk, because they move to the new ids during it. The remaining
 * tests need no components: they look at the tables of id pairs, or fill a store, run one
 * migration and check which ids still hold values.
 */
#include <gtest/gtest.h>

#include "editor/ComponentPropertyKeys.h"
#include "layout/LayoutTargetRegistration.h"
#include "widgets/A6LcdLabel.h"

#include <memory>
#include <vector>

namespace
{
// The caller gets a base pointer, but the object keeps its real class, which decides the token
// when the name is empty.
template <typename Type>
std::unique_ptr<juce::Component> makeNamed (const juce::String& name)
{
    auto component = std::make_unique<Type>();
    component->setName (name);
    return component;
}

// The property is all that sets a value box apart from an ordinary label here, because both are a
// juce::Label.
std::unique_ptr<juce::Component> makeValueBox()
{
    auto label = std::make_unique<juce::Label>();
    label->getProperties().set (PropertyKeys::a6ValueBoxPaletteLabel, true);
    return label;
}

// A style with one field set is enough to count as a stored style, and bold is easy to tell from
// the text and size used elsewhere.
A6LayoutOverrideStore::StyleOverride boldStyle()
{
    A6LayoutOverrideStore::StyleOverride style;
    style.bold = true;
    return style;
}
} // namespace

// Letters and digits are kept in lower case, each run of other characters becomes one dash, dashes
// at the ends are dropped and the result is cut to 48 characters.
TEST (LayoutIdToken, NamesAndClassesBecomeTokens)
{
    const juce::String sixtyLetters = juce::String::repeatedString ("a", 60);
    // 47 letters and a dash make 48 characters, so the cut falls right after the dash. The dash
    // stays, which shows that the ends are trimmed before the cut and not again after it. Trimming
    // later would change such ids.
    const juce::String cutBeforeDash = juce::String::repeatedString ("b", 47) + " tail";

    struct Case
    {
        std::unique_ptr<juce::Component> component;
        juce::String expected;
    };

    // A Case owns its component and cannot be copied, so the cases are pushed one by one and not
    // given as an initializer list.
    std::vector<Case> cases;
    cases.push_back ({ makeNamed<juce::Component> ("Filter 2 Input"), "filter-2-input" });
    cases.push_back ({ makeNamed<juce::Component> ("  --Mix: A/B--  "), "mix-a-b" });
    // A name without a letter or digit leaves nothing to build a token from, so the fallback word
    // is used.
    cases.push_back ({ makeNamed<juce::Component> ("?!.,"), "component" });
    cases.push_back ({ makeNamed<juce::Component> (sixtyLetters), sixtyLetters.substring (0, 48) });
    cases.push_back ({ makeNamed<juce::Component> (cutBeforeDash), juce::String::repeatedString ("b", 47) + "-" });
    cases.push_back ({ makeNamed<juce::Component> ("Line\none"), "line-one" });
    // Accented letters count as letters wherever JUCE's classification says so (locale-bound on 7.0.5).
    const bool accentsAreLetters = juce::CharacterFunctions::isLetterOrDigit (static_cast<juce::juce_wchar> (0xe9));
    // If accented letters do not count as letters, the first one, the space and the second one
    // form a single run, so one dash is left: "caf-lan".
    cases.push_back ({ makeNamed<juce::Component> (juce::CharPointer_UTF8 ("Caf\xc3\xa9 \xc3\x89LAN")),
                       accentsAreLetters ? juce::String (juce::CharPointer_UTF8 ("caf\xc3\xa9-\xc3\xa9lan")) : juce::String ("caf-lan") });
    // From here on the names are empty and the class decides.
    cases.push_back ({ makeNamed<juce::ComboBox> (""), "dropdown" });
    cases.push_back ({ makeNamed<juce::TextButton> (""), "button" });
    cases.push_back ({ makeNamed<juce::TextEditor> (""), "text" });
    cases.push_back ({ makeNamed<juce::ImageComponent> (""), "image" });
    cases.push_back ({ makeNamed<juce::Slider> (""), "slider" });
    // The property has to be looked at before the class, or the value box would come out as
    // "label".
    cases.push_back ({ makeValueBox(), "value" });
    cases.push_back ({ makeNamed<juce::Label> (""), "label" });
    // A ToggleButton is a juce::Button but not a TextButton, and it gets the general word, not
    // "button".
    cases.push_back ({ makeNamed<juce::ToggleButton> (""), "component" });

    for (const auto& c : cases)
        EXPECT_EQ (layoutIdToken (*c.component), c.expected) << c.component->getName();
}

TEST (AutomaticLayoutDisplayName, NameThenTextThenItem)
{
    juce::Component named;
    // A component name wins over the other sources. Its line feed becomes " / ", and no class word
    // is added.
    named.setName ("First\nSecond");
    EXPECT_EQ (automaticLayoutDisplayName (named, "Editor", "Editor Item 3"), "Editor - First / Second");

    juce::TextButton button;
    // The button has no name, so its text is used, this time with the class word after it.
    button.setButtonText ("SEND ALL");
    EXPECT_EQ (automaticLayoutDisplayName (button, "Editor", "Editor Item 3"), "Editor - SEND ALL Button");

    juce::Label long36;
    // The text is cut to its first 36 characters without any mark for the missing 4.
    long36.setText (juce::String::repeatedString ("x", 40), juce::dontSendNotification);
    EXPECT_EQ (automaticLayoutDisplayName (long36, "P", "P Item 1"), "P - " + juce::String::repeatedString ("x", 36) + " Label");

    // With neither name nor text, the third argument replaces the "Editor - " form, and the class
    // word follows it.
    auto valueBox = makeValueBox();
    EXPECT_EQ (automaticLayoutDisplayName (*valueBox, "Editor", "Editor Item 7"), "Editor Item 7 - Value Box");

    juce::Component plain;
    EXPECT_EQ (automaticLayoutDisplayName (plain, "Editor", "Editor Item 2"), "Editor Item 2 - Component");
}

TEST (CompleteLayoutTargetInfo, AddsWhatTheComponentDecides)
{
    // The answer is the same for every component, so a default of "black" shows that the callback
    // was asked.
    const auto styleOf = [] (const juce::Component&) { return juce::String ("black"); };

    juce::TextButton button;
    auto info = completeLayoutTargetInfo (LayoutTargetPresets::textButton(), "x.button", button, styleOf);
    EXPECT_TRUE (info.allowsButtonStyle);
    EXPECT_EQ (info.defaultButtonStyle, "black");

    // A default already given in the info is kept, and the callback's "black" does not replace it.
    auto given = LayoutTargetPresets::imageButton();
    given.defaultButtonStyle = "panel";
    EXPECT_EQ (completeLayoutTargetInfo (given, "x", button, styleOf).defaultButtonStyle, "panel");

    // The preset itself allows the LED colour here, and under this id the default colour stays
    // empty.
    juce::ImageComponent led;
    info = completeLayoutTargetInfo (LayoutTargetPresets::plainLed(), "x.led", led, styleOf);
    EXPECT_TRUE (info.allowsLedColour);
    EXPECT_EQ (info.defaultLedColour, "");
    EXPECT_FALSE (info.allowsButtonStyle);

    // The empty preset brings no role and no LED colour. Under this id the same image component
    // still becomes an LED, with orange as its default.
    info = completeLayoutTargetInfo (LayoutTargetPresets::none(), "editor.filters.bypass.led", led, styleOf);
    EXPECT_EQ (info.role, "LED");
    EXPECT_TRUE (info.allowsLedColour);
    EXPECT_EQ (info.defaultLedColour, "orange");

    // All three start from the same label preset, so the difference comes from the component: the
    // LCD label and the value box accept an LCD style, the plain label does not.
    A6LcdLabel lcd;
    auto valueBox = makeValueBox();
    juce::Label plain;
    EXPECT_TRUE (completeLayoutTargetInfo (LayoutTargetPresets::label(), "a", lcd, styleOf).allowsLcdStyle);
    EXPECT_TRUE (completeLayoutTargetInfo (LayoutTargetPresets::label(), "b", *valueBox, styleOf).allowsLcdStyle);
    EXPECT_FALSE (completeLayoutTargetInfo (LayoutTargetPresets::label(), "c", plain, styleOf).allowsLcdStyle);
}

TEST (MakeAutomaticLayoutTargetInfo, ADropdownsOwnLabelKeepsItsSelectionText)
{
    juce::ComboBox dropdown;
    dropdown.addItem ("ONE", 1);
    dropdown.addItem ("TWO", 2);
    dropdown.setSelectedId (2, juce::dontSendNotification);
    // A ComboBox shows its selection in a label of its own, expected here as the first child. The
    // cast and the assertion stop the test if that is not so.
    auto* inner = dynamic_cast<juce::Label*> (dropdown.getChildComponent (0));
    ASSERT_NE (inner, nullptr);

    // A stored or default text written into this label would select another item.
    EXPECT_FALSE (makeAutomaticLayoutTargetInfo (*inner).allowsText);
    EXPECT_EQ (makeAutomaticLayoutTargetInfo (*inner).role, "Label");

    // A label outside a dropdown keeps its editable text, so the restriction comes from the parent
    // and not from the class.
    juce::Label free;
    EXPECT_TRUE (makeAutomaticLayoutTargetInfo (free).allowsText);
}

//==================================================================================================
namespace
{
/** A parent with children, walked as the page content is, registering straight into a store. */
struct WalkFixture
{
    // Members are destroyed in reverse order: the store first, then the children, which leave the
    // parent while it still exists.
    juce::Component parent;
    std::vector<std::unique_ptr<juce::Component>> children;
    A6LayoutOverrideStore store;

    // The order of the calls is the order of the children, which sets the positions the walk
    // counts. A child is added without being shown, so that visible alone decides whether it is
    // hidden.
    template <typename Type = juce::Component>
    Type& add (const juce::String& name = {}, bool visible = true)
    {
        auto child = std::make_unique<Type>();
        child->setName (name);
        child->setBounds (0, 0, 10, 10);
        parent.addChildComponent (*child);
        child->setVisible (visible);
        // The reference is taken before the pointer moves into the vector. It stays valid because
        // the component itself does not move.
        auto& result = *child;
        children.push_back (std::move (child));
        return result;
    }

    // legacy is the start of the position ids, such as "editor.auto.page3.4", and prefix the start
    // of the new token ids. The callback registers into the store being walked, so an id given to
    // one child is already taken when the next one asks.
    void walk (const juce::String& legacy = "editor.auto.page3", const juce::String& prefix = "editor.page3")
    {
        registerAutomaticLayoutTargets (store, parent, legacy, prefix, "Editor",
                                        [this] (const juce::String& id, const juce::String& name, juce::Component* c,
                                                const LayoutTargetInfo& info) { store.registerTarget (id, name, c, info); });
    }

    // Lists the targets in the order the store returns them, so the walk tests check order as well
    // as names.
    juce::StringArray ids() const
    {
        juce::StringArray result;

        for (const auto& target : store.registeredTargets())
            result.add (target.id + " | " + target.displayName);

        return result;
    }

    // Tests use a different x for each id, so x alone shows where a value came from after the
    // walk.
    void storeBounds (const juce::String& id, int x) { store.setTargetBounds (id, { x, 1, 20, 20 }, false); }
};
} // namespace

TEST (AutomaticLayoutWalk, NumbersTokensAndPositionsLikeOlderFiles)
{
    WalkFixture f;
    f.add<juce::Label>();                       // position 1
    f.add<juce::Label> ({}, false);             // position 2, hidden: keeps its count
    auto& excluded = f.add<juce::Label>();      // no position
    excluded.getProperties().set (PropertyKeys::a6LayoutExcludeFromLegacyOrder, true);
    f.add<juce::Label>();                       // position 3
    f.add ("Filter 2 Input");                   // position 4
    auto& value = f.add<juce::Label>();         // position 5
    value.getProperties().set (PropertyKeys::a6ValueBoxPaletteLabel, true);

    // These are position ids: 3 belongs to the third counted label and 4 to "Filter 2 Input".
    f.storeBounds ("editor.auto.page3.3", 7);
    f.storeBounds ("editor.auto.page3.4", 9);
    f.walk();

    // The first label takes the plain token. For the next visible one ".label" is taken, so its
    // position is added: it gets ".3" and not ".2", because the hidden label still counts. The
    // excluded label and the hidden one are not listed.
    EXPECT_EQ (f.ids(), (juce::StringArray { "editor.page3.label | Editor Item 1 - Label",
                                              "editor.page3.label.3 | Editor Item 3 - Label",
                                              "editor.page3.filter-2-input | Editor - Filter 2 Input",
                                              "editor.page3.value | Editor Item 5 - Value Box" }));
    EXPECT_EQ (f.store.boundsOverrideFor ("editor.page3.label.3")->getX(), 7);
    EXPECT_EQ (f.store.boundsOverrideFor ("editor.page3.filter-2-input")->getX(), 9);
    // The bounds were moved, so the position id no longer holds them.
    EXPECT_FALSE (f.store.hasBoundsOverride ("editor.auto.page3.3"));
}

TEST (AutomaticLayoutWalk, EarlierTargetsKeepTheirIdsAndLendThemToChildren)
{
    WalkFixture f;
    // This component is not under the walked parent. It is there to occupy the id the first free
    // label would otherwise take.
    juce::Component blocker;
    f.store.registerTarget ("editor.page3.label", "Fixed", &blocker, {});

    auto& fixed = f.add ("Panel");
    // Registered before the walk, so the walk must keep this id. It still counts as position 1,
    // and its id becomes the start of its child's id.
    f.store.registerTarget ("editor.filters.fixed", "Fixed Panel", &fixed, {});
    juce::Label inner;
    fixed.addAndMakeVisible (inner);

    f.add<juce::Label>();   // position 2: ".label" is taken
    f.add<juce::Label>();   // position 3

    // Exclusion takes away the position, so there is no legacy id to build on, and the child's
    // position id is just ".1". That is the odd id stored below.
    auto& excluded = f.add ("Skipped");
    excluded.getProperties().set (PropertyKeys::a6LayoutExcludeFromLegacyOrder, true);
    f.store.registerTarget ("editor.excluded", "Excluded", &excluded, {});
    juce::Label excludedChild;
    excluded.addAndMakeVisible (excludedChild);

    f.storeBounds ("editor.auto.page3.1", 3);
    f.storeBounds ("editor.auto.page3.1.1", 4);
    f.storeBounds (".1", 5);
    f.walk();

    // The three targets registered by hand come first, then those of the walk, which finishes a
    // child's own children before the next sibling. The names differ by parent: under the counted
    // panel they build on the component name, "Editor - Panel", and under the excluded one on the
    // registered name "Excluded", not on "Skipped".
    EXPECT_EQ (f.ids(), (juce::StringArray { "editor.page3.label | Fixed", "editor.filters.fixed | Fixed Panel",
                                              "editor.excluded | Excluded",
                                              "editor.filters.fixed.label | Editor - Panel Item 1 - Label",
                                              "editor.page3.label.2 | Editor Item 2 - Label",
                                              "editor.page3.label.3 | Editor Item 3 - Label",
                                              "editor.excluded.label | Excluded Item 1 - Label" }));
    EXPECT_EQ (f.store.boundsOverrideFor ("editor.filters.fixed")->getX(), 3);
    EXPECT_EQ (f.store.boundsOverrideFor ("editor.filters.fixed.label")->getX(), 4);
    EXPECT_EQ (f.store.boundsOverrideFor ("editor.excluded.label")->getX(), 5);
}

TEST (AutomaticLayoutWalk, SkipsTheRetiredOscillatorPosition)
{
    WalkFixture f;
    juce::Component* row = nullptr;

    // Twelve unnamed children are needed to reach position 12. After the loop row is the last of
    // them.
    for (int i = 0; i < 12; ++i)
        row = &f.add();

    // The fifth child of that row has position 12.5, the one the walk leaves out on page2.
    for (int i = 0; i < 5; ++i)
    {
        auto* child = new juce::Label();
        f.children.emplace_back (child);
        row->addAndMakeVisible (*child);
    }

    auto* grandChild = new juce::Label();
    f.children.emplace_back (grandChild);
    // Index 4 is the fifth child. A component below it shows that the whole branch is left out.
    row->getChildComponent (4)->addAndMakeVisible (*grandChild);
    f.storeBounds ("editor.auto.page2.12.5", 1);
    f.walk ("editor.auto.page2", "editor.page2");

    EXPECT_EQ (f.store.findLayoutTargetHolding (row->getChildComponent (4)), nullptr);
    EXPECT_EQ (f.store.findLayoutTargetHolding (grandChild), nullptr);
    // The neighbour at position 12.4 is registered as usual, so the gap is limited to one
    // position.
    EXPECT_NE (f.store.findLayoutTargetHolding (row->getChildComponent (3)), nullptr);
    // No target claims this position, so its stored bounds stay where they were.
    EXPECT_TRUE (f.store.hasBoundsOverride ("editor.auto.page2.12.5"));
}

//==================================================================================================
TEST (LegacyLayoutIds, TablesKeepTheirPairsInOrder)
{
    // Pairs are checked by index because the order is part of the contract: when two legacy ids
    // lead to one current id, the first pair wins. At the checked places the legacy number is the
    // index plus 27, for example 3 and 30, or the last index 32 and 59.
    const auto& filters = legacyFiltersLayoutIds();
    ASSERT_EQ (filters.size(), 33u);
    EXPECT_EQ (filters[3], std::make_pair (juce::String ("editor.auto.page3.30"), juce::String ("editor.filters.mod.1.button")));
    EXPECT_EQ (filters[20], std::make_pair (juce::String ("editor.auto.page3.47"), juce::String ("editor.filters.mod.6.led")));
    EXPECT_EQ (filters[24], std::make_pair (juce::String ("editor.auto.page3.51"), juce::String ("editor.filters.bypass.label")));
    EXPECT_EQ (filters.back(), std::make_pair (juce::String ("editor.auto.page3.59"), juce::String ("editor.filters.noiseExtSource.box")));

    const auto& performance = legacyPerformanceLayoutIds();
    // 237 to 380 would be 144 numbers, more than the 126 pairs, so the numbers are not one
    // unbroken run.
    ASSERT_EQ (performance.size(), 126u);
    EXPECT_EQ (performance.front().first, "editor.auto.page0.237");
    EXPECT_EQ (performance.front().second, "editor.performance.clock.header");
    EXPECT_EQ (performance.back().first, "editor.auto.page0.380");
    EXPECT_EQ (performance.back().second, "editor.performance.arpTrigger.panel");

    // Each gap includes its dot, so endsWith compares the whole last number and not just its final
    // digits.
    for (const auto& [legacy, current] : performance)
        for (const auto* gap : { ".259", ".263", ".273", ".280", ".287", ".353" })
            EXPECT_FALSE (legacy.endsWith (gap)) << legacy;
}

TEST (LegacyLayoutIds, FirstPairWinsAndCurrentIdsAreKept)
{
    A6LayoutOverrideStore store;
    // The x values mark the source. 1 and 2 compete for one current id and the first has to win,
    // while 3 already sits under a current id and must survive.
    store.setTargetBounds ("editor.auto.page5.235", { 1, 1, 50, 50 }, false);
    store.setTargetBounds ("editor.auto.page5.237", { 2, 2, 50, 50 }, false);
    store.setTargetBounds ("editor.effects.voice.mod.button", { 3, 3, 50, 50 }, false);
    store.setTargetBounds ("editor.auto.page5.88", { 4, 4, 50, 50 }, false);

    renameLegacyLayoutIds (store, legacyEffectsLayoutIds());

    EXPECT_EQ (store.boundsOverrideFor ("editor.effects.routing.analog")->getX(), 1);
    EXPECT_EQ (store.boundsOverrideFor ("editor.effects.voice.mod.button")->getX(), 3);

    // A legacy entry is removed even when its value was not used, so a later run finds nothing
    // left to move.
    for (const auto* legacy : { "editor.auto.page5.235", "editor.auto.page5.237", "editor.auto.page5.88" })
        EXPECT_FALSE (store.hasBoundsOverride (legacy)) << legacy;
}

TEST (LegacyLayoutIds, PerformanceCopyNeverReplacesAndKeepsTheLegacyEntry)
{
    A6LayoutOverrideStore store;
    store.setTargetBounds ("editor.auto.page0.237", { 1, 1, 50, 50 }, false);
    store.setStyleOverride ("editor.auto.page0.237", boldStyle(), false);
    // This value has a rival: the keyboard header below already holds x 9, and the copy must not
    // replace it.
    store.setTargetBounds ("editor.auto.page0.238", { 2, 2, 50, 50 }, false);
    store.setTargetBounds ("editor.performance.keyboard.header", { 9, 9, 50, 50 }, false);

    copyLegacyPerformanceLayoutOverrides (store);

    EXPECT_EQ (store.boundsOverrideFor ("editor.performance.clock.header")->getX(), 1);
    EXPECT_TRUE (store.hasStyleOverride ("editor.performance.clock.header"));
    EXPECT_EQ (store.boundsOverrideFor ("editor.performance.keyboard.header")->getX(), 9);
    // Unlike the rename above, the copy leaves the legacy entries in place, both the one that was
    // used and the one that was not.
    EXPECT_TRUE (store.hasBoundsOverride ("editor.auto.page0.237"));
    EXPECT_TRUE (store.hasBoundsOverride ("editor.auto.page0.238"));
    // Neither the setup calls nor the copy may leave a state that undo could go back to.
    EXPECT_FALSE (store.hasUndoSnapshot());
}

TEST (LegacyLayoutIds, CroutesMovesFromTheBottomBar)
{
    A6LayoutOverrideStore store;
    store.setTargetBounds ("bottom.croutes", { 5, 5, 60, 20 }, false);
    store.setStyleOverride ("bottom.croutes", boldStyle(), false);
    // The button already has a style of its own but no bounds. Bounds and style are decided
    // separately, so the bounds move in and the style stays.
    A6LayoutOverrideStore::StyleOverride sized;
    sized.visualSize = 40;
    store.setStyleOverride ("editor.performance.croutes.button", sized, false);

    migrateCroutesLayoutOverrides (store);

    EXPECT_EQ (store.boundsOverrideFor ("editor.performance.croutes.button")->getX(), 5);
    // The styles are not merged: the existing one keeps its place as a whole and bold does not
    // come across.
    EXPECT_FALSE (store.styleOverrideFor ("editor.performance.croutes.button")->bold.has_value());
    // The bottom bar entries go in both cases, including the style that was not taken over.
    EXPECT_FALSE (store.hasBoundsOverride ("bottom.croutes"));
    EXPECT_FALSE (store.hasStyleOverride ("bottom.croutes"));
}

TEST (MidiControlLayoutMigration, DropsChangedIdsTextsAndCrossedDualPairs)
{
    const juce::String top ("sidebar.top.midiControl."), bottom ("sidebar.bottom.midiControl.");

    struct Case
    {
        // The four values are the x of the controller label and box, then of the secondary label
        // and box.
        int controllerLabel, controller, secondaryLabel, secondary;
        bool reset;
    };

    // x of the four dual elements: labels crossed onto the other pair's box are reset.
    const Case cases[] { { 10, 100, 100, 14, true },  { 10, 100, 100, 6, true },    { 10, 14, 100, 14, false },
                         { 10, 100, 100, 104, false }, { 10, 100, 96, 10, true },    { 10, 100, 95, 10, false } };

    // The pairs are reset when each label lies within 4 of the other pair's box. 10 and 14 with
    // 100 and 100 are reset, and so are 10 and 10 with 96 and 100. 95 is 5 away from 100, so that
    // layout stays. In the third case the first label is 4 from both boxes, but the second label
    // is 86 from the first box, so nothing is crossed.
    for (const auto& c : cases)
    {
        // A new store for each case keeps the bounds of one case out of the next.
        A6LayoutOverrideStore store;
        store.setTargetBounds (bottom + "controllerLabel.dual", { c.controllerLabel, 0, 40, 10 }, false);
        store.setTargetBounds (bottom + "controller.dual", { c.controller, 0, 40, 10 }, false);
        store.setTargetBounds (bottom + "secondaryLabel.dual", { c.secondaryLabel, 0, 40, 10 }, false);
        store.setTargetBounds (bottom + "secondary.dual", { c.secondary, 0, 40, 10 }, false);

        migrateMidiControlLayoutOverrides (store);

        EXPECT_EQ (store.hasBoundsOverride (bottom + "controllerLabel.dual"), ! c.reset) << c.controllerLabel << " " << c.secondary;
        EXPECT_EQ (store.hasBoundsOverride (bottom + "secondary.dual"), ! c.reset) << c.controllerLabel << " " << c.secondary;
    }

    A6LayoutOverrideStore store;
    // This id has neither ".single" nor ".dual" at its end, and its bounds are dropped rather than
    // moved to another id.
    store.setTargetBounds (top + "controller", { 1, 1, 40, 10 }, false);
    // Two fields are set so that the test can tell dropping the text from dropping the whole
    // style: bold has to remain.
    auto withText = boldStyle();
    withText.text = juce::String ("CC");
    store.setStyleOverride (top + "controllerLabel.single", withText, false);
    // Text is the one field here, so once it is dropped the style is empty and the entry itself
    // must go.
    A6LayoutOverrideStore::StyleOverride onlyText;
    onlyText.text = juce::String ("LSB");
    store.setStyleOverride (top + "secondaryLabel.dual", onlyText, false);

    migrateMidiControlLayoutOverrides (store);

    EXPECT_FALSE (store.hasBoundsOverride (top + "controller"));
    // An assertion and not an expectation, because the next two lines use the style without
    // checking that it exists.
    ASSERT_TRUE (store.hasStyleOverride (top + "controllerLabel.single"));
    EXPECT_FALSE (store.styleOverrideFor (top + "controllerLabel.single")->text.has_value());
    EXPECT_TRUE (*store.styleOverrideFor (top + "controllerLabel.single")->bold);
    EXPECT_FALSE (store.hasStyleOverride (top + "secondaryLabel.dual"));
}
