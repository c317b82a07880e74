/*
 * Describes what the layout editor may change on each component, gives unregistered components ids
 * and names, and moves overrides stored under older ids to the current ones. The walk in
 * registerAutomaticLayoutTargets builds an id from layoutIdToken and a description from
 * makeAutomaticLayoutTargetInfo, hands both to a callback, and renames the matching position-based
 * id. The fixed tables pair such positions with hand-chosen ids, to be renamed or copied by the
 * functions after them. Overrides live in the store passed in; the tables are built once and then
 * only read.
 */
#include "layout/LayoutTargetRegistration.h"

#include "editor/ComponentPropertyKeys.h"
#include "widgets/A6LcdLabel.h"

#include <map>

namespace
{
// Needs both the Label type and the property; a label without the property counts as an ordinary
// label.
bool isValueBoxLabel (const juce::Component& component)
{
    return dynamic_cast<const juce::Label*> (&component) != nullptr
           && static_cast<bool> (component.getProperties().getWithDefault (PropertyKeys::a6ValueBoxPaletteLabel, false));
}

juce::String withLineFeedsAsSlashes (const juce::String& text)
{
    // Windows line ends are reduced first, so "A\r\nB" becomes "A / B" with no stray carriage
    // return left in the name.
    return text.replace ("\r\n", "\n").replace ("\n", " / ").trim();
}

// Component types without a text of their own give an empty string, which makes
// automaticLayoutDisplayName fall back to the item name.
juce::String shownTextOf (const juce::Component& component)
{
    if (auto* label = dynamic_cast<const juce::Label*> (&component))
        return label->getText();

    if (auto* button = dynamic_cast<const juce::TextButton*> (&component))
        return button->getButtonText();

    if (auto* editor = dynamic_cast<const juce::TextEditor*> (&component))
        return editor->getText();

    if (auto* combo = dynamic_cast<const juce::ComboBox*> (&component))
        return combo->getText();

    return {};
}

// One row of a legacy table: the child position that ended the old id, and the part that follows
// the new prefix.
struct NumberedSuffix
{
    int position;
    const char* suffix;
};

// With the prefixes "editor.auto.page3." and "editor.filters.", the row { 27, "filter1.header" }
// gives the pair "editor.auto.page3.27" and "editor.filters.filter1.header". Both prefixes must
// bring their own final dot. Row order is kept, and duplicates are not removed.
LegacyLayoutIdPairs makePairs (const char* legacyPrefix, const char* newPrefix, std::initializer_list<NumberedSuffix> entries)
{
    LegacyLayoutIdPairs pairs;

    for (const auto& entry : entries)
        pairs.emplace_back (juce::String (legacyPrefix) + juce::String (entry.position), juce::String (newPrefix) + entry.suffix);

    return pairs;
}
} // namespace

//==================================================================================================
LayoutTargetInfo makeLayoutTargetInfo (const juce::String& role, bool allowsFontSize, bool allowsVisualSize,
                                       const juce::String& visualSizeLabel, bool allowsText, bool allowsBold)
{
    LayoutTargetInfo info;
    info.role = role;
    info.allowsFontSize = allowsFontSize;
    info.allowsVisualSize = allowsVisualSize;
    info.visualSizeLabel = visualSizeLabel;
    info.allowsText = allowsText;
    info.allowsBold = allowsBold;
    return info;
}

LayoutTargetInfo makeAssociatedLayoutTargetInfo (const juce::String& role, bool allowsFontSize, bool allowsVisualSize,
                                                 const juce::String& visualSizeLabel, bool allowsText, bool allowsBold,
                                                 const juce::String& associationKey, const juce::String& associationName,
                                                 const juce::String& description,
                                                 std::vector<juce::String> extraAssociationKeys)
{
    auto info = makeLayoutTargetInfo (role, allowsFontSize, allowsVisualSize, visualSizeLabel, allowsText, allowsBold);
    info.associationKey = associationKey;
    info.associationName = associationName;
    info.description = description;
    info.extraAssociationKeys = std::move (extraAssociationKeys);
    return info;
}

LayoutTargetInfo makeLayoutTextLabelInfo()
{
    // Starts from the label preset, so a change to that preset reaches these labels too.
    auto info = LayoutTargetPresets::label();
    info.allowsTextShift = true;
    return info;
}

// The first matching type decides, so the order matters: a value box is also a Label and must be
// tested first, or it would be offered text editing. The roles given here are the same words that
// layoutRoleWord returns for the same component; change both together.
LayoutTargetInfo makeAutomaticLayoutTargetInfo (const juce::Component& component)
{
    if (isValueBoxLabel (component))
        return makeLayoutTargetInfo ("Value Box", true, false, {}, false, true);

    if (dynamic_cast<const juce::Label*> (&component) != nullptr)
    {
        // A drop-down's own label shows its selection: writing a stored or default text into
        // it would select another item.
        const bool showsSelection = dynamic_cast<const juce::ComboBox*> (component.getParentComponent()) != nullptr;
        return makeLayoutTargetInfo ("Label", true, false, {}, ! showsSelection, true);
    }

    if (dynamic_cast<const juce::TextButton*> (&component) != nullptr)
        return makeLayoutTargetInfo ("Button", true, true, "SIZE", true, false);

    if (dynamic_cast<const juce::TextEditor*> (&component) != nullptr)
        return makeLayoutTargetInfo ("Text", true, false, {}, true, true);

    if (dynamic_cast<const juce::ImageComponent*> (&component) != nullptr)
        return makeLayoutTargetInfo ("Image", false, true, "DIAM", false, false);

    if (dynamic_cast<const juce::Slider*> (&component) != nullptr)
        return makeLayoutTargetInfo ("Slider/Knob", false, true, "SIZE", false, false);

    if (dynamic_cast<const juce::ComboBox*> (&component) != nullptr)
        return makeLayoutTargetInfo ("Dropdown", true, false, {}, false, false);

    // Reached by types not tested above, among them buttons that are not TextButtons. Such a
    // target offers none of the font, size, text or bold settings.
    return makeLayoutTargetInfo ("Component", false, false, {}, false, false);
}

namespace LayoutTargetPresets
{
// The arguments after the role are font size, visual size, the caption of the size setting, text
// and bold. Presets may share a role and differ in a single permission: label and displayLabel are
// both "Label", but only the first lets its text be changed. The role is more than a caption,
// because completeLayoutTargetInfo compares it with "LED".
LayoutTargetInfo label()            { return makeLayoutTargetInfo ("Label", true, false, {}, true, true); }
LayoutTargetInfo displayLabel()     { return makeLayoutTargetInfo ("Label", true, false, {}, false, true); }
LayoutTargetInfo textDisplay()      { return makeLayoutTargetInfo ("Text", true, false, {}, false, true); }
LayoutTargetInfo textDisplayPanel() { return makeLayoutTargetInfo ("Text Display", true, false, {}, false, true); }
LayoutTargetInfo dynamicText()      { return makeLayoutTargetInfo ("Dynamic Text Display", true, false, {}, false, true); }
LayoutTargetInfo imageButton()      { return makeLayoutTargetInfo ("Button", false, true, "SIZE", false, false); }
LayoutTargetInfo textButton()       { return makeLayoutTargetInfo ("Button", true, true, "SIZE", true, false); }
LayoutTargetInfo panelButton()      { return makeLayoutTargetInfo ("Button", true, true, "SIZE", true, false); }
LayoutTargetInfo keypadButton()     { return makeLayoutTargetInfo ("Button", true, true, "SIZE", false, false); }
LayoutTargetInfo sectionHeader()    { return makeLayoutTargetInfo ("Section Header", true, false, {}, true, true); }
LayoutTargetInfo sizedLed()         { return makeLayoutTargetInfo ("LED", false, true, "DIAM", false, false); }
LayoutTargetInfo plainLed()         { return makeLayoutTargetInfo ("LED", false, false, {}, false, false); }
LayoutTargetInfo knob()             { return makeLayoutTargetInfo ("Slider/Knob", false, true, "SIZE", false, false); }
LayoutTargetInfo slider()           { return makeLayoutTargetInfo ("Slider", false, true, "SIZE", false, false); }
LayoutTargetInfo valueBox()         { return makeLayoutTargetInfo ("Value Box", true, false, {}, false, true); }
LayoutTargetInfo dropdown()         { return makeLayoutTargetInfo ("Dropdown", true, false, {}, false, false); }
LayoutTargetInfo curveDisplay()     { return makeLayoutTargetInfo ("Curve Display", false, true, "SIZE", false, false); }
LayoutTargetInfo panel()            { return makeLayoutTargetInfo ("Panel", false, false, {}, false, false); }
LayoutTargetInfo none()             { return {}; }
} // namespace LayoutTargetPresets

// Works on its own copy of the description and adds what follows from the component, the role or
// the id. Permissions are only switched on here, never off, so what the caller has allowed stays
// allowed.
LayoutTargetInfo completeLayoutTargetInfo (LayoutTargetInfo info, const juce::String& id, const juce::Component& component,
                                           const std::function<juce::String (const juce::Component&)>& buttonStyleOf)
{
    // Tests for any juce::Button, which is wider than the TextButton test used for automatic
    // targets, so image buttons get a style setting as well.
    if (dynamic_cast<const juce::Button*> (&component) != nullptr)
    {
        info.allowsButtonStyle = true;

        // A default chosen by the caller wins. The callback may be empty, in which case the
        // default style stays empty.
        if (info.defaultButtonStyle.isEmpty() && buttonStyleOf != nullptr)
            info.defaultButtonStyle = buttonStyleOf (component);
    }

    if (info.role == "LED")
        info.allowsLedColour = true;

    // This target becomes an LED whatever role it came with. It runs after the role test above, so
    // it has to allow the colour itself, and its orange replaces any default colour already set.
    if (id.trim() == "editor.filters.bypass.led")
    {
        info.role = "LED";
        info.allowsLedColour = true;
        info.defaultLedColour = "orange";
    }

    // The property alone is enough here, unlike in isValueBoxLabel, which also asks for a Label.
    if (dynamic_cast<const A6LcdLabel*> (&component) != nullptr
        || static_cast<bool> (component.getProperties().getWithDefault (PropertyKeys::a6ValueBoxPaletteLabel, false)))
        info.allowsLcdStyle = true;

    return info;
}

//==================================================================================================
juce::String layoutIdToken (const juce::Component& component)
{
    // The component's name wins over its type; the type word is used when the name is empty or
    // blank. Since tokens become part of stored ids, changing these words or the rules below would
    // detach saved overrides from their components.
    auto word = component.getName().trim();

    if (word.isEmpty())
    {
        if (dynamic_cast<const juce::ComboBox*> (&component) != nullptr)            word = "dropdown";
        else if (dynamic_cast<const juce::TextButton*> (&component) != nullptr)     word = "button";
        else if (dynamic_cast<const juce::TextEditor*> (&component) != nullptr)     word = "text";
        else if (dynamic_cast<const juce::ImageComponent*> (&component) != nullptr) word = "image";
        else if (dynamic_cast<const juce::Slider*> (&component) != nullptr)         word = "slider";
        else if (isValueBoxLabel (component))                                        word = "value";
        else if (dynamic_cast<const juce::Label*> (&component) != nullptr)          word = "label";
        else                                                                         word = "component";
    }

    juce::String token;
    bool lastWasDash = false;

    const auto lowered = word.toLowerCase();

    // Each run of other characters becomes a single dash, and none is written before the first
    // letter or digit. "LFO 1 -- Rate" gives "lfo-1-rate". A dot never gets into a token, so it
    // always separates the levels of an id.
    for (auto p = lowered.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;

        if (juce::CharacterFunctions::isLetterOrDigit (c))
        {
            token += juce::String::charToString (c);
            lastWasDash = false;
        }
        else if (token.isNotEmpty() && ! lastWasDash)
        {
            token += "-";
            lastWasDash = true;
        }
    }

    // A name such as "Level (dB)" ends in a character that became a dash; removing it gives
    // "level-db".
    while (token.endsWithChar ('-'))
        token = token.dropLastCharacters (1);

    // A name made of punctuation alone ends up here and gets "component", even if the component is
    // a button or a slider, because the type words serve blank names only.
    if (token.isEmpty())
        return "component";

    // The cut may leave a final "-": ids of stored files were made that way.
    return token.length() > 48 ? token.substring (0, 48) : token;
}

// As in makeAutomaticLayoutTargetInfo, the value box test must come before the Label test, since a
// value box passes both.
juce::String layoutRoleWord (const juce::Component& component)
{
    if (isValueBoxLabel (component))                                        return "Value Box";
    if (dynamic_cast<const juce::Label*> (&component) != nullptr)          return "Label";
    if (dynamic_cast<const juce::TextButton*> (&component) != nullptr)     return "Button";
    if (dynamic_cast<const juce::TextEditor*> (&component) != nullptr)     return "Text";
    if (dynamic_cast<const juce::ImageComponent*> (&component) != nullptr) return "Image";
    if (dynamic_cast<const juce::Slider*> (&component) != nullptr)         return "Slider/Knob";
    if (dynamic_cast<const juce::ComboBox*> (&component) != nullptr)       return "Dropdown";
    return "Component";
}

// Tries the component's name, then its shown text, then the item name. With the prefix "Page", an
// unnamed button reading "Run" becomes "Page - Run Button", while an unnamed slider with the item
// name "Page Item 3" becomes "Page Item 3 - Slider/Knob". A name is cut to 48 characters and gets
// no role word; a text is cut to 36 before the role word is added.
juce::String automaticLayoutDisplayName (const juce::Component& component, const juce::String& namePrefix,
                                         const juce::String& itemName)
{
    const auto roleWord = layoutRoleWord (component);

    if (const auto name = withLineFeedsAsSlashes (component.getName()); name.isNotEmpty())
        return namePrefix + " - " + name.substring (0, 48);

    if (const auto text = withLineFeedsAsSlashes (shownTextOf (component)); text.isNotEmpty())
        return namePrefix + " - " + text.substring (0, 36) + " " + roleWord;

    return itemName + " - " + roleWord;
}

// Walks the children in their current order and calls itself for each one it handles, so a
// parent's id is the prefix of its children's ids. Targets with hand-chosen ids have to be
// registered before the walk, or their components get automatic ids here. Child order matters as
// well, because legacy ids are made of positions.
void registerAutomaticLayoutTargets (A6LayoutOverrideStore& store, juce::Component& parent, const juce::String& legacyPrefix,
                                     const juce::String& newPrefix, const juce::String& namePrefix,
                                     const std::function<void (const juce::String&, const juce::String&, juce::Component*,
                                                               const LayoutTargetInfo&)>& registerTarget)
{
    // Counts start afresh for each parent, so equal tokens are numbered among siblings only.
    std::map<juce::String, int> tokenCounts;
    int position = 0;

    for (int i = 0; i < parent.getNumChildComponents(); ++i)
    {
        auto* child = parent.getChildComponent (i);

        if (child == nullptr)
            continue;

        const bool excluded = child->getProperties().getWithDefault (PropertyKeys::a6LayoutExcludeFromLegacyOrder, false);
        const auto* existing = store.findLayoutTargetHolding (child);

        // Excluded children do not advance the position, so adding one leaves the legacy numbers
        // of its siblings as they were. If it is a registered target, its children are still
        // walked under its id; otherwise its whole subtree is passed over.
        if (excluded)
        {
            if (existing != nullptr)
            {
                // Copied: the walk below registers more targets and may move the store's list.
                const auto id = existing->id;
                const auto name = existing->displayName;
                // The empty legacy prefix makes the numbered ids inside start with a dot, such as
                // ".1", so they cannot match an id of the surrounding page.
                registerAutomaticLayoutTargets (store, *child, {}, id, name, registerTarget);
            }

            continue;
        }

        // Position and token count advance before the visibility test, so a hidden child keeps its
        // place. If the second of three labels with the token "label" is hidden, the third still
        // has position 3 and the suffix ".3". The hidden child itself is not registered and its
        // children are not visited.
        ++position;
        const auto token = layoutIdToken (*child);
        const auto count = ++tokenCounts[token];

        if (! child->isVisible())
            continue;

        const auto legacyId = legacyPrefix + "." + juce::String (position);

        // An older layout stored an override here that belongs to no element any more.
        if (legacyId == "editor.auto.page2.12.5")
            continue;

        // Built even for a component that is already a target: the walk below uses this name, not
        // the registered one, as the prefix for the children's names.
        const auto displayName = automaticLayoutDisplayName (*child, namePrefix, namePrefix + " Item " + juce::String (position));
        juce::String id;

        // A component that is already registered keeps its id and description, and its children
        // build on that id. The id is copied for the same reason as above.
        if (existing != nullptr)
        {
            id = existing->id;
        }
        else
        {
            // The first sibling with a token gets no number, the next ones get ".2", ".3" and so
            // on: "page.button", then "page.button.2".
            id = newPrefix + "." + token + (count > 1 ? "." + juce::String (count) : juce::String());

            // The id can be taken even though the count is new: a child named "2" inside
            // "page.label" is itself "page.label.2". Raising the shared count, not a local one,
            // lets later siblings go on from the number found here.
            while (store.findLayoutTarget (id) != nullptr)
                id = newPrefix + "." + token + "." + juce::String (++tokenCounts[token]);

            registerTarget (id, displayName, child, makeAutomaticLayoutTargetInfo (*child));
        }

        // Done for targets registered earlier too, so an override stored under a position also
        // finds a component with a hand-chosen id.
        store.renameTargetId (legacyId, id);
        // The legacy id becomes the prefix of the next level, so each level adds one number: the
        // fifth counted child of the twelfth child of "editor.auto.page2" is
        // "editor.auto.page2.12.5".
        registerAutomaticLayoutTargets (store, *child, legacyId, id, displayName, registerTarget);
    }
}

//==================================================================================================
const LegacyLayoutIdPairs& legacyFiltersLayoutIds()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto pairs = []
    {
        auto list = makePairs ("editor.auto.page3.", "editor.filters.",
                               { { 27, "filter1.header" }, { 28, "filter2.header" }, { 29, "postMix.header" } });
        // One counter runs through both loops, so the order of the loops and of the part names
        // fixes which id each position gets. The first loop covers 30 to 47: position 35 is the
        // third part of k = 2, "editor.filters.mod.2.led".
        int position = 30;

        for (int k = 1; k <= 6; ++k)
            for (const auto* part : { ".button", ".label", ".led" })
                list.emplace_back ("editor.auto.page3." + juce::String (position++), "editor.filters.mod." + juce::String (k) + part);

        // Goes on at 48 and ends with 56, just before the fixed rows. The label comes before the
        // button here, the reverse of the loop above; position 53 is "editor.filters.bypass.led".
        for (const auto* set : { "feedback", "bypass", "bpInvert" })
            for (const auto* part : { ".label", ".button", ".led" })
                list.emplace_back ("editor.auto.page3." + juce::String (position++), juce::String ("editor.filters.") + set + part);

        for (const auto& pair : makePairs ("editor.auto.page3.", "editor.filters.",
                                           { { 57, "filter2Input.label" }, { 58, "filter2Input.box" }, { 59, "noiseExtSource.box" } }))
            list.push_back (pair);

        return list;
    }();

    return pairs;
}

const LegacyLayoutIdPairs& legacyEffectsLayoutIds()
{
    // The positions are keys in stored layouts and must not be renumbered when the page changes.
    // Gaps such as 67 and 116 to 231 have no fixed id in this table. Positions 235 and 237 both
    // lead to "routing.analog", and 236 and 238 to "routing.digital", so a new id may occur twice
    // and the list cannot be turned round into a map from new to legacy ids.
    static const auto pairs = makePairs (
        "editor.auto.page5.", "editor.effects.",
        { { 66, "distortion.header" }, { 68, "routing.header" }, { 69, "voice.output.label" }, { 70, "voice.output.button" },
          { 71, "voice.output.led" }, { 72, "voice.programOutput.button" }, { 73, "voice.programOutput.label" },
          { 74, "voice.programOutput.1.led" }, { 75, "voice.programOutput.1.label" }, { 76, "voice.programOutput.2.led" },
          { 77, "voice.programOutput.2.label" }, { 78, "voice.programOutput.3.led" }, { 79, "voice.programOutput.3.label" },
          { 80, "voice.level.label" }, { 81, "voice.level.knob" }, { 82, "voice.level.slider" }, { 83, "voice.level.value" },
          { 84, "voice.pan.label" }, { 85, "voice.pan.knob" }, { 86, "voice.pan.slider" }, { 87, "voice.pan.value" },
          { 88, "voice.mod.button" }, { 89, "voice.mod.label" }, { 90, "voice.mod.led" },
          { 91, "distortion.send.label" }, { 92, "distortion.send.knob" }, { 93, "distortion.send.slider" },
          { 94, "distortion.send.value" }, { 95, "distortion.output.label" }, { 96, "distortion.output.knob" },
          { 97, "distortion.output.slider" }, { 98, "distortion.output.value" }, { 99, "distortion.type.label" },
          { 100, "distortion.type.dropdown" }, { 101, "distortion.route.button" }, { 102, "distortion.route.label" },
          { 103, "distortion.route.1.led" }, { 104, "distortion.route.1.label" }, { 105, "distortion.route.2.led" },
          { 106, "distortion.route.2.label" }, { 107, "distortion.route.3.led" }, { 108, "distortion.route.3.label" },
          { 109, "distortion.mod.button" }, { 110, "distortion.mod.label" }, { 111, "distortion.mod.led" },
          { 112, "digital.category.label" }, { 113, "digital.category.dropdown" }, { 114, "digital.effect.label" },
          { 115, "digital.effect.dropdown" }, { 232, "digital.mod.button" }, { 233, "digital.mod.label" },
          { 234, "digital.mod.led" }, { 235, "routing.analog" }, { 236, "routing.digital" }, { 237, "routing.analog" },
          { 238, "routing.digital" } });

    return pairs;
}

const LegacyLayoutIdPairs& legacyPerformanceLayoutIds()
{
    // Numbers are left out where no fixed id exists, for instance 259 and 273 to 280, so a
    // position cannot be worked out from a row's place in the list. The new ids are stored as
    // well: "arpeggiator.header", "arp." and "arpTrigger." are separate spellings that must stay.
    static const auto pairs = makePairs ("editor.auto.page0.", "editor.performance.", {
        { 237, "clock.header" }, { 238, "keyboard.header" }, { 239, "portamento.header" },
        { 240, "wheel.header" }, { 241, "arpeggiator.header" }, { 242, "clock.tempo.label" },
        { 243, "clock.tempo.knob" }, { 244, "clock.tempo.slider" }, { 245, "clock.tempo.value" },
        { 246, "clock.start.label" }, { 247, "clock.start.dropdown" }, { 248, "clock.modVox.label" },
        { 249, "clock.modVox.dropdown" }, { 250, "clock.mod.button" }, { 251, "clock.mod.label" },
        { 252, "clock.mod.led" }, { 253, "keyboard.detune.label" }, { 254, "keyboard.detune.knob" },
        { 255, "keyboard.detune.slider" }, { 256, "keyboard.detune.value" }, { 257, "keyboard.unisonX.label" },
        { 258, "keyboard.unisonX.knob" }, { 260, "keyboard.unisonX.value" }, { 261, "keyboard.monovox.label" },
        { 262, "keyboard.monovox.knob" }, { 264, "keyboard.monovox.value" }, { 265, "keyboard.transpose.label" },
        { 266, "keyboard.transpose.knob" }, { 268, "keyboard.transpose.value" },
        { 269, "keyboard.polyphony.label" }, { 270, "keyboard.polyphony.dropdown" },
        { 271, "keyboard.assign.label" }, { 272, "keyboard.assign.dropdown" },
        { 281, "portamento.lowerTime.label" }, { 282, "portamento.lowerTime.knob" },
        { 283, "portamento.lowerTime.slider" }, { 284, "portamento.lowerTime.value" },
        { 285, "portamento.lowerOffset.label" }, { 286, "portamento.lowerOffset.knob" },
        { 288, "portamento.lowerOffset.value" }, { 289, "portamento.enable.button" },
        { 290, "portamento.enable.label" }, { 291, "portamento.enable.led" }, { 292, "portamento.mod.button" },
        { 293, "portamento.mod.label" }, { 294, "portamento.mod.led" }, { 295, "portamento.oscEnable.label" },
        { 296, "portamento.oscEnable.dropdown" }, { 297, "portamento.filterEnable.label" },
        { 298, "portamento.filterEnable.dropdown" }, { 299, "portamento.mode.label" },
        { 300, "portamento.mode.dropdown" }, { 301, "portamento.speed.label" },
        { 302, "portamento.speed.dropdown" }, { 303, "portamento.keyboard.label" },
        { 304, "portamento.keyboard.dropdown" }, { 305, "portamento.curve.label" },
        { 306, "portamento.curve.display" }, { 307, "wheel.topRange.label" }, { 308, "wheel.topRange.knob" },
        { 310, "wheel.topRange.value" }, { 311, "wheel.bottomRange.label" }, { 312, "wheel.bottomRange.knob" },
        { 314, "wheel.bottomRange.value" }, { 315, "wheel.scale.label" }, { 316, "wheel.scale.knob" },
        { 317, "wheel.scale.slider" }, { 318, "wheel.scale.value" }, { 319, "wheel.topCurve.label" },
        { 320, "wheel.topCurve.display" }, { 321, "wheel.bottomCurve.label" },
        { 322, "wheel.bottomCurve.display" }, { 323, "wheel.modCurve.label" }, { 324, "wheel.modCurve.display" },
        { 325, "wheel.osc1.button" }, { 326, "wheel.osc1.label" }, { 327, "wheel.osc1.led" },
        { 328, "wheel.osc2.button" }, { 329, "wheel.osc2.label" }, { 330, "wheel.osc2.led" },
        { 331, "arp.localBpm.label" }, { 332, "arp.localBpm.knob" }, { 333, "arp.localBpm.slider" },
        { 334, "arp.localBpm.value" }, { 335, "arp.length.label" }, { 336, "arp.length.knob" },
        { 337, "arp.length.slider" }, { 338, "arp.length.value" }, { 339, "arp.octave.label" },
        { 340, "arp.octave.knob" }, { 342, "arp.octave.value" }, { 343, "arp.progressor.label" },
        { 344, "arp.progressor.knob" }, { 346, "arp.progressor.value" }, { 347, "arp.progMin.label" },
        { 348, "arp.progMin.knob" }, { 350, "arp.progMin.value" }, { 351, "arp.progMax.label" },
        { 352, "arp.progMax.knob" }, { 354, "arp.progMax.value" }, { 355, "arp.type.label" },
        { 356, "arp.type.dropdown" }, { 357, "arp.sync.label" }, { 358, "arp.sync.dropdown" },
        { 359, "arp.step.label" }, { 360, "arp.step.dropdown" }, { 361, "arp.chord.button" },
        { 362, "arp.chord.label" }, { 363, "arp.chord.led" }, { 364, "arp.center.button" },
        { 365, "arp.center.label" }, { 366, "arp.center.led" }, { 367, "arp.latch.button" },
        { 368, "arp.latch.label" }, { 369, "arp.latch.led" }, { 370, "arp.run.button" },
        { 371, "arp.run.label" }, { 372, "arp.run.led" }, { 373, "arp.mod.button" }, { 374, "arp.mod.label" },
        { 375, "arp.mod.led" }, { 376, "arp.trigger.button" }, { 377, "arp.trigger.label" },
        { 378, "arp.trigger.led" }, { 379, "arpTrigger.header" }, { 380, "arpTrigger.panel" }
    });

    return pairs;
}

void renameLegacyLayoutIds (A6LayoutOverrideStore& store, const LegacyLayoutIdPairs& pairs)
{
    // Pairs reach the store in list order, so where two legacy ids share a new id the earlier row
    // is renamed first.
    for (const auto& [legacyId, newId] : pairs)
        store.renameTargetId (legacyId, newId);
}

void copyLegacyPerformanceLayoutOverrides (A6LayoutOverrideStore& store)
{
    // Copies and does not rename, so nothing here removes the legacy entries. An override already
    // held by the new id wins. Bounds and style are decided separately: a new id that has bounds
    // but no style keeps its bounds and receives just the legacy style.
    for (const auto& [legacyId, newId] : legacyPerformanceLayoutIds())
    {
        if (! store.hasBoundsOverride (newId))
            if (const auto bounds = store.boundsOverrideFor (legacyId))
                store.setTargetBounds (newId, *bounds, false);

        if (! store.hasStyleOverride (newId))
            if (const auto style = store.styleOverrideFor (legacyId))
                store.setStyleOverride (newId, *style, false);
    }
}

void migrateCroutesLayoutOverrides (A6LayoutOverrideStore& store)
{
    static const juce::String oldId ("bottom.croutes"), newId ("editor.performance.croutes.button");

    // An override already made under the new id is kept, and bounds and style are again decided
    // one by one.
    if (! store.hasBoundsOverride (newId))
        if (const auto bounds = store.boundsOverrideFor (oldId))
            store.setTargetBounds (newId, *bounds, false);

    if (! store.hasStyleOverride (newId))
        if (const auto style = store.styleOverrideFor (oldId))
            store.setStyleOverride (newId, *style, false);

    // The reset has to come last, after both overrides have been read from the old id. It happens
    // even when the new id had its own overrides and nothing was copied.
    if (store.hasBoundsOverride (oldId) || store.hasStyleOverride (oldId))
        store.resetTarget (oldId);
}

void migrateMidiControlLayoutOverrides (A6LayoutOverrideStore& store)
{
    const auto hasOverride = [&store] (const juce::String& id) { return store.hasBoundsOverride (id) || store.hasStyleOverride (id); };

    for (const auto* pane : { "top", "bottom" })
    {
        const auto prefix = "sidebar." + juce::String (pane) + ".midiControl.";

        // These ids have no ".single" or ".dual" ending. Their overrides are dropped, not carried
        // over to the ids with an ending.
        for (const auto* suffix : { "controllerLabel", "controller", "secondaryLabel", "secondary" })
            if (hasOverride (prefix + suffix))
                store.resetTarget (prefix + suffix);

        // The captions change with the controller type; a stored text would freeze one of them.
        for (const auto* suffix : { "controllerLabel.single", "controllerLabel.dual", "secondaryLabel.dual" })
        {
            // Only the text is taken out of the copied style before it is stored again, so the
            // other style settings survive.
            if (auto style = store.styleOverrideFor (prefix + suffix); style.has_value() && style->text.has_value())
            {
                style->text.reset();
                store.setStyleOverride (prefix + suffix, *style, false);
            }
        }

        // The order fixes the meaning of the positions in x below: 0 is the controller label, 1
        // the controller, 2 the secondary label and 3 the secondary control.
        const juce::StringArray dual { prefix + "controllerLabel.dual", prefix + "controller.dual",
                                       prefix + "secondaryLabel.dual", prefix + "secondary.dual" };
        std::vector<int> x;

        for (const auto& id : dual)
            if (const auto bounds = store.boundsOverrideFor (id))
                x.push_back (bounds->getX());

        // With fewer than four bounds the positions in x would no longer tell which id they belong
        // to, so this pane is left as it is and the loop goes on with the next.
        if (x.size() != 4)
            continue;

        const auto near = [] (int a, int b) { return std::abs (a - b) <= 4; };
        // Crossed means that each label stands at the x of the other control, within 4 pixels. The
        // values 10, 200, 202, 12 are crossed: 10 is near 12, and 202 is near 200. The values 10,
        // 12, 200, 202 are not, because the first label is near its own control.
        const auto crossed = ! near (x[0], x[1]) && near (x[0], x[3]) && ! near (x[2], x[3]) && near (x[2], x[1]);

        // All four are reset together, since dropping only some would mix default positions with
        // crossed ones. The reset takes their styles along with their bounds.
        if (crossed)
            for (const auto& id : dual)
                if (hasOverride (id))
                    store.resetTarget (id);
    }
}
