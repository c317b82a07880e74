/*
 * Fills an editor pane and a read-only text pane for the selected layout targets, both reading a
 * store through a pointer they do not own. In the editor pane, setStore and setSelectedIds lead to
 * refresh, which looks up the target, shows the controls its info allows and fills them from the
 * stored style or the target's defaults. Input goes the other way: applyEdits and
 * resetEditableProperties start from the stored style, change the allowed fields and hand the
 * result to a callback. Nothing here listens to the store, so refresh has to be called again after
 * the store changes.
 */
#include "layout/A6ParameterPropertiesPanel.h"

#include "layout/LayoutStyleNames.h"
#include "panels/PanelLeds.h"

#include <algorithm>

namespace
{
using StyleOverride = A6LayoutOverrideStore::StyleOverride;

// Stored style names, in the same order as the items the constructor adds to the two lists. A list
// id is the index here plus one, so item 3, DARK GREY, stands for darkGrey. Changing one side
// means changing the other, along with the counts 5 and 4 used below.
constexpr const char* buttonStyleNames[] = { "lightGrey", "black", "darkGrey", "blackRectangle", "greyRectangle" };
constexpr const char* ledColourNames[] = { "green", "red", "orange", "white" };

// Keeps the order of first appearance, which matters because the editor pane takes the front id as
// the edited one. The ids " b", "", "a" and "b" give "b", "a".
std::vector<juce::String> trimmedDistinctIds (const std::vector<juce::String>& ids)
{
    std::vector<juce::String> result;

    for (const auto& id : ids)
        if (const auto trimmed = id.trim(); trimmed.isNotEmpty() && std::find (result.begin(), result.end(), trimmed) == result.end())
            result.push_back (trimmed);

    return result;
}

// Turns a name into a list item id: "orange" sits at index 2 of the LED names and gives 3, an
// unlisted name gives the fallback. The pointer carries no length, so count must not exceed the
// size of the array.
int itemOf (const juce::String& name, const char* const* names, int count, int fallback)
{
    for (int i = 0; i < count; ++i)
        if (name == names[i])
            return i + 1;

    return fallback;
}

// Decides whether APPLY and RESET are shown and whether applyEdits goes ahead. A new allows flag
// has to be added here too, or an item with that flag alone would count as not editable.
bool anyEditable (const LayoutTargetInfo& info)
{
    return info.allowsFontSize || info.allowsVisualSize || info.allowsText || info.allowsBold || info.allowsButtonStyle
        || info.allowsLedColour || info.allowsLcdStyle || info.allowsTextShift;
}

// The filter works on single characters and on length, not on the form of the number, which is
// left to the parsing in optionalFloat.
void configureUnsignedNumberBox (juce::TextEditor& box)
{
    box.setJustification (juce::Justification::centred);
    box.setInputRestrictions (6, "0123456789.");
}

// No decimal point, since each box set up this way is read back with optionalInt. The minus sign
// is needed for the shifts, which may be negative.
void configureSignedNumberBox (juce::TextEditor& box)
{
    box.setJustification (juce::Justification::centred);
    box.setInputRestrictions (6, "-0123456789");
}

// A single line cannot show line breaks, so refresh writes them in escaped form and applyEdits
// turns them back.
void configureTextBox (juce::TextEditor& box)
{
    box.setJustification (juce::Justification::centredLeft);
    box.setSelectAllWhenFocused (true);
    box.setMultiLine (false);
}

/** The trimmed box as an optional field: empty removes it. */
std::optional<int> optionalInt (const juce::TextEditor& box)
{
    // A blank box must be told apart from zero, because getIntValue gives 0 for empty text. Blank
    // leaves the field unset, so the target's default counts again, while "0" is kept as a real 0.
    const auto text = box.getText().trim();
    return text.isEmpty() ? std::optional<int>() : std::optional<int> (text.getIntValue());
}

std::optional<float> optionalFloat (const juce::TextEditor& box)
{
    const auto text = box.getText().trim();
    return text.isEmpty() ? std::optional<float>() : std::optional<float> (text.getFloatValue());
}

// The page name in the info wins. Otherwise the start of the id decides, with case respected:
// "top.x" gives "Top bar", and an id with none of the four prefixes gives "Unknown".
juce::String pageNameOf (const LayoutTarget& target)
{
    if (target.info.pageName.isNotEmpty())
        return target.info.pageName;

    const std::pair<const char*, const char*> prefixes[] = { { "param.", "Parameter page" }, { "editor.", "Editor page" },
                                                             { "top.", "Top bar" }, { "bottom.", "Bottom bar" } };

    for (const auto& [prefix, name] : prefixes)
        if (target.id.startsWith (prefix))
            return name;

    return "Unknown";
}
} // namespace

//==============================================================================================
// PARAMETER PROPERTIES

A6ParameterPropertiesPanel::A6ParameterPropertiesPanel()
{
    title.setText ("PARAMETER PROPERTIES", juce::dontSendNotification);
    title.setFont (juce::Font (13.0f, juce::Font::bold));

    const std::pair<juce::Label*, const char*> captions[] = {
        { &buttonColourCaption, "BUTTON COLOR" }, { &ledColourCaption, "LED COLOR" }, { &fontSizeCaption, "FONT SIZE" },
        { &visualSizeCaption, "VISUAL SIZE" },     { &lcdScaleCaption, "LCD SCALE" }, { &lcdPadXCaption, "LCD PAD X" },
        { &lcdPadYCaption, "LCD PAD Y" },          { &lcdShiftCaption, "LCD SHIFT Y" }, { &textShiftCaption, "TEXT SHIFT Y" },
        { &textCaption, "TEXT" }
    };

    for (auto* label : { &title, &headline })
        label->setColour (juce::Label::textColourId, juce::Colours::white);

    for (const auto& [caption, text] : captions)
    {
        caption->setText (text, juce::dontSendNotification);
        caption->setColour (juce::Label::textColourId, juce::Colours::white);
        caption->setJustificationType (juce::Justification::centredLeft);
    }

    for (auto* label : { &title, &headline, &subtitle })
        label->setJustificationType (juce::Justification::centredLeft);

    subtitle.setColour (juce::Label::textColourId, juce::Colour (0xffd3d3d3));
    status.setColour (juce::Label::textColourId, juce::Colour (0xffd3d3d3));
    status.setJustificationType (juce::Justification::topLeft);

    // Item ids start at 1 because JUCE keeps 0 for a list without a selection.
    const char* buttonItems[] = { "LIGHT GREY", "BLACK", "DARK GREY", "BLACK RECTANGLE", "GREY RECTANGLE" };

    for (int i = 0; i < 5; ++i)
        buttonColourList.addItem (buttonItems[i], i + 1);

    const char* ledItems[] = { "GREEN", "RED", "ORANGE", "WHITE" };

    for (int i = 0; i < 4; ++i)
        ledColourList.addItem (ledItems[i], i + 1);

    buttonColourList.setTextWhenNothingSelected ("BUTTON COLOR");
    ledColourList.setTextWhenNothingSelected ("LED COLOR");

    // refresh selects items without notification, so the flag is a second guard against taking a
    // filled list for a user's choice.
    for (auto* list : { &buttonColourList, &ledColourList })
        list->onChange = [this]
        {
            if (! refreshing)
                applyEdits();
        };

    for (auto* box : { &fontSizeBox, &lcdScaleBox })
        configureUnsignedNumberBox (*box);

    for (auto* box : { &visualSizeBox, &lcdPadXBox, &lcdPadYBox, &lcdShiftBox, &textShiftBox })
        configureSignedNumberBox (*box);

    configureTextBox (textBox);

    // A typed value is sent even if the user leaves the box without pressing Return. These
    // callbacks need no test of the flag, as applyEdits makes it itself.
    for (auto* box : { &fontSizeBox, &visualSizeBox, &lcdScaleBox, &lcdPadXBox, &lcdPadYBox, &lcdShiftBox, &textShiftBox, &textBox })
    {
        box->onReturnKey = [this] { applyEdits(); };
        box->onFocusLost = [this] { applyEdits(); };
    }

    // JUCE flips the toggle state before it calls onClick, so applyEdits already reads the new
    // state.
    boldButton.setClickingTogglesState (true);
    boldButton.onClick = [this]
    {
        if (! refreshing)
            applyEdits();
    };
    applyButton.onClick = [this] { applyEdits(); };
    resetButton.onClick = [this] { resetEditableProperties(); };

    for (auto* component : std::initializer_list<juce::Component*> {
             &title, &headline, &subtitle, &buttonColourCaption, &buttonColourList, &ledColourCaption, &ledColourList,
             &fontSizeCaption, &fontSizeBox, &visualSizeCaption, &visualSizeBox, &lcdScaleCaption, &lcdScaleBox,
             &lcdPadXCaption, &lcdPadXBox, &lcdPadYCaption, &lcdPadYBox, &lcdShiftCaption, &lcdShiftBox, &textShiftCaption,
             &textShiftBox, &textCaption, &textBox, &boldButton, &applyButton, &resetButton, &status })
        addAndMakeVisible (component);

    // Has to come after the loop above, which makes every control visible. With no store set yet,
    // this call hides the property controls again.
    refresh();
}

A6ParameterPropertiesPanel::~A6ParameterPropertiesPanel() = default;

// The store is borrowed: it has to outlive the panel or be replaced here first, with null if need
// be. The selection is kept, and its first id is looked up in the new store.
void A6ParameterPropertiesPanel::setStore (A6LayoutOverrideStore* storeToUse)
{
    store = storeToUse;
    refresh();
}

void A6ParameterPropertiesPanel::setSelectedIds (const std::vector<juce::String>& ids)
{
    selectedIds = trimmedDistinctIds (ids);
    // With several ids this still names the first, so a filled editedId does not prove a single
    // selection.
    editedId = selectedIds.empty() ? juce::String() : selectedIds.front();
    refresh();
}

// Looks the target up on each call, so no pointer into the store is kept between calls. Null
// stands for no store, no selection or an id the store does not find.
const LayoutTarget* A6ParameterPropertiesPanel::editedTarget() const
{
    return store != nullptr && editedId.isNotEmpty() ? store->findLayoutTarget (editedId) : nullptr;
}

// Caption and control must change together, because resized tests the caption alone to place both.
void A6ParameterPropertiesPanel::showProperty (juce::Label& caption, juce::Component& control, bool shown)
{
    caption.setVisible (shown);
    control.setVisible (shown);
    control.setEnabled (shown);
}

// Leaves title, headline, subtitle and status in view. A new property control has to join this
// list, or it would stay on screen when no single target is shown.
void A6ParameterPropertiesPanel::hidePropertyControls()
{
    for (auto* component : std::initializer_list<juce::Component*> {
             &buttonColourCaption, &buttonColourList, &ledColourCaption, &ledColourList, &fontSizeCaption, &fontSizeBox,
             &visualSizeCaption, &visualSizeBox, &lcdScaleCaption, &lcdScaleBox, &lcdPadXCaption, &lcdPadXBox, &lcdPadYCaption,
             &lcdPadYBox, &lcdShiftCaption, &lcdShiftBox, &textShiftCaption, &textShiftBox, &textCaption, &textBox, &boldButton,
             &applyButton, &resetButton })
        component->setVisible (false);
}

// Ends in one of three states: several items, no target, or one target with its controls filled.
// Each calls resized directly, since showing or hiding children does not make JUCE lay out the
// parent again.
void A6ParameterPropertiesPanel::refresh()
{
    // Holds for the whole method and is put back on each return path, so a callback raised while
    // the controls are being filled stops early instead of sending half-filled values.
    const juce::ScopedValueSetter<bool> filling (refreshing, true);
    const auto* target = editedTarget();

    // Tested before the target, because the first of several ids can have a target of its own and
    // would then fill the controls as if it were selected alone.
    if (store != nullptr && selectedIds.size() >= 2)
    {
        headline.setText (juce::String (static_cast<int> (selectedIds.size())) + " selected items", juce::dontSendNotification);
        subtitle.setText ("Multiple selection", juce::dontSendNotification);
        status.setText ("Properties edit one item at a time.", juce::dontSendNotification);
        hidePropertyControls();
        resized();
        return;
    }

    if (target == nullptr)
    {
        headline.setText ("No parameter item selected", juce::dontSendNotification);
        subtitle.setText ({}, juce::dontSendNotification);
        status.setText ({}, juce::dontSendNotification);
        hidePropertyControls();
        resized();
        return;
    }

    // Without a stored override the style is empty, and every value_or below falls through to a
    // default. The store needs no test here, since a target was found through it.
    const auto style = store->styleOverrideFor (editedId).value_or (StyleOverride {});
    const auto& info = target->info;
    headline.setText (target->displayName, juce::dontSendNotification);
    subtitle.setText (info.role.isNotEmpty() ? info.role : juce::String ("Layout Target"), juce::dontSendNotification);

    showProperty (buttonColourCaption, buttonColourList, info.allowsButtonStyle);
    // An unlisted name gives id 0, which clears the selection. The list then shows its prompt, and
    // applyEdits leaves the stored button style as it is.
    buttonColourList.setSelectedId (itemOf (normaliseButtonStyle (style.buttonStyle.value_or ("default")), buttonStyleNames, 5, 0),
                                    juce::dontSendNotification);

    showProperty (ledColourCaption, ledColourList, info.allowsLedColour);
    // The fallback is 1 here, not 0, so an unlisted colour selects GREEN and the list is never
    // left without a selection.
    ledColourList.setSelectedId (itemOf (normaliseLedColour (style.ledColor.value_or (A6LayoutOverrideStore::defaultLedColourOf (*target))),
                                         ledColourNames, 4, 1),
                                 juce::dontSendNotification);

    showProperty (fontSizeCaption, fontSizeBox, info.allowsFontSize);
    // A size of zero or less counts as unknown and gives an empty box, which applyEdits reads back
    // as no override. A size of 14 is shown as "14.0". The false argument keeps setText from
    // sending a change message.
    const auto fontSize = style.fontSize.value_or (target->defaultFontSize);
    fontSizeBox.setText (fontSize > 0.0f ? juce::String (fontSize, 1) : juce::String(), false);

    showProperty (visualSizeCaption, visualSizeBox, info.allowsVisualSize);
    // Set for each target, even if the info has no label of its own, as the caption would
    // otherwise keep the label of the item shown before.
    visualSizeCaption.setText (info.visualSizeLabel.isNotEmpty() ? info.visualSizeLabel.toUpperCase() : juce::String ("VISUAL SIZE"),
                               juce::dontSendNotification);
    const auto visualSize = style.visualSize.value_or (target->defaultVisualSize);
    visualSizeBox.setText (visualSize >= 1 ? juce::String (visualSize) : juce::String(), false);

    for (auto [caption, box] : { std::pair (&lcdScaleCaption, &lcdScaleBox), std::pair (&lcdPadXCaption, &lcdPadXBox),
                                 std::pair (&lcdPadYCaption, &lcdPadYBox), std::pair (&lcdShiftCaption, &lcdShiftBox) })
        showProperty (*caption, *box, info.allowsLcdStyle);

    const auto scale = style.lcdTextScale.value_or (target->defaultLcdTextScale);
    lcdScaleBox.setText (scale > 0.0f ? juce::String (scale, 2) : juce::String(), false);
    // Zero is a valid inset, so only a negative value empties the box, whereas for the scale above
    // zero does so too.
    const auto padX = style.lcdHorizontalInset.value_or (target->defaultLcdHorizontalInset);
    lcdPadXBox.setText (padX >= 0 ? juce::String (padX) : juce::String(), false);
    const auto padY = style.lcdVerticalInset.value_or (target->defaultLcdVerticalInset);
    lcdPadYBox.setText (padY >= 0 ? juce::String (padY) : juce::String(), false);
    // A shift may have any sign, so no value can stand for unknown and the box always gets a
    // number.
    lcdShiftBox.setText (juce::String (style.lcdVerticalShift.value_or (target->defaultLcdVerticalShift)), false);

    showProperty (textShiftCaption, textShiftBox, info.allowsTextShift);
    textShiftBox.setText (juce::String (style.textVerticalShift.value_or (target->defaultTextVerticalShift)), false);

    showProperty (textCaption, textBox, info.allowsText);
    textBox.setText (A6LayoutOverrideStore::escapeNewlines (style.text.value_or (target->defaultText)), false);

    // This button has no caption, so it is set directly and not through showProperty.
    boldButton.setVisible (info.allowsBold);
    boldButton.setEnabled (info.allowsBold);
    boldButton.setToggleState (style.bold.value_or (target->defaultBold), juce::dontSendNotification);

    const auto editable = anyEditable (info);

    for (auto* button : { &applyButton, &resetButton })
    {
        button->setVisible (editable);
        button->setEnabled (editable);
    }

    status.setText (editable ? juce::String() : juce::String ("No editable properties for this item."), juce::dontSendNotification);
    resized();
}

// Reads every allowed control, not just the one that changed, so defaults that refresh put in the
// boxes are sent as explicit values. On an item that allows both, changing the text while the font
// box shows a default of "13.0" also sends a font size of 13.
void A6ParameterPropertiesPanel::applyEdits()
{
    if (refreshing || store == nullptr || editedId.isEmpty())
        return;

    const auto* target = editedTarget();

    if (target == nullptr || ! anyEditable (target->info))
        return;

    const auto& info = target->info;
    // Starting from the stored style keeps the fields this target does not allow. A style built
    // from nothing would drop them from the result.
    auto style = store->styleOverrideFor (editedId).value_or (StyleOverride {});

    // The range test keeps id 0, no selection, from becoming index -1. Item 4 gives index 3,
    // "blackRectangle".
    if (info.allowsButtonStyle && buttonColourList.getSelectedId() >= 1 && buttonColourList.getSelectedId() <= 5)
        style.buttonStyle = buttonStyleNames[buttonColourList.getSelectedId() - 1];

    if (info.allowsLedColour && ledColourList.getSelectedId() >= 1 && ledColourList.getSelectedId() <= 4)
        style.ledColor = ledColourNames[ledColourList.getSelectedId() - 1];

    // Emptying a box removes that one override, here and for the other numbers, without touching
    // the rest of the style.
    if (info.allowsFontSize)
        style.fontSize = optionalFloat (fontSizeBox);

    if (info.allowsVisualSize)
        style.visualSize = optionalInt (visualSizeBox);

    if (info.allowsLcdStyle)
    {
        style.lcdTextScale = optionalFloat (lcdScaleBox);
        style.lcdHorizontalInset = optionalInt (lcdPadXBox);
        style.lcdVerticalInset = optionalInt (lcdPadYBox);
        style.lcdVerticalShift = optionalInt (lcdShiftBox);
    }

    if (info.allowsTextShift)
        style.textVerticalShift = optionalInt (textShiftBox);

    // Unlike the numbers, an empty box is stored as an empty text and is not trimmed, so an item
    // can be given a blank text. RESET is the way back to the default.
    if (info.allowsText)
        style.text = A6LayoutOverrideStore::unescapeNewlines (textBox.getText());

    if (info.allowsBold)
        style.bold = boldButton.getToggleState();

    // The controls are not refilled here, so they keep what was typed until the next refresh.
    if (onStyleOverrideChanged != nullptr)
        onStyleOverrideChanged (editedId, style);
}

// Clears the allowed fields in a copy of the stored style and sends that, leaving the other fields
// as they were. The controls are neither read nor refilled, so the defaults appear only when
// refresh runs after the new style has been stored.
void A6ParameterPropertiesPanel::resetEditableProperties()
{
    // A target can only be found through a store, so this null test covers the use of store
    // further down.
    const auto* target = editedTarget();

    if (target == nullptr)
        return;

    const auto& info = target->info;
    auto style = store->styleOverrideFor (editedId).value_or (StyleOverride {});

    if (info.allowsFontSize)    style.fontSize.reset();
    if (info.allowsVisualSize)  style.visualSize.reset();
    if (info.allowsTextShift)   style.textVerticalShift.reset();
    if (info.allowsText)        style.text.reset();
    if (info.allowsBold)        style.bold.reset();
    if (info.allowsButtonStyle) style.buttonStyle.reset();
    if (info.allowsLedColour)   style.ledColor.reset();

    if (info.allowsLcdStyle)
    {
        style.lcdTextScale.reset();
        style.lcdHorizontalInset.reset();
        style.lcdVerticalInset.reset();
        style.lcdVerticalShift.reset();
    }

    if (onStyleOverrideChanged != nullptr)
        onStyleOverrideChanged (editedId, style);
}

// Stacks rows from the top, each getting the smaller of its wish and the height left, so in a low
// panel the last rows shrink to nothing and do not run past the edge. At a height of 40, 36 are
// left after the margins: the title takes 24, the gap 6, the headline the last 6 and all later
// rows 0.
void A6ParameterPropertiesPanel::resized()
{
    const auto w = juce::jmax (0, getWidth());
    auto y = 2, left = juce::jmax (getHeight() - 4, 0);

    // Grants up to the wanted height and returns the top and the height granted. What y gains,
    // left loses, so their sum stays at the bottom edge of the usable area.
    const auto take = [&] (int height)
    {
        const auto taken = juce::jmin (height, left);
        const auto top = y;
        y += taken;
        left -= taken;
        return std::pair (top, taken);
    };

    const auto row = [&] (juce::Component& component, int height)
    {
        const auto [top, taken] = take (height);
        component.setBounds (0, top, w, taken);
    };

    const auto gap = [&] (int height) { take (height); };

    row (title, 24);
    gap (6);
    row (headline, 22);
    row (subtitle, 20);
    gap (6);

    // A hidden property takes no height, so the rows after it move up. A visible one uses 16 for
    // the caption, its control's height and a gap of 6.
    const auto captionedRow = [&] (juce::Label& caption, juce::Component& control, int controlHeight)
    {
        if (! caption.isVisible())
        {
            caption.setBounds ({});
            control.setBounds ({});
            return;
        }

        row (caption, 16);
        row (control, controlHeight);
        gap (6);
    };

    captionedRow (buttonColourCaption, buttonColourList, 26);
    captionedRow (ledColourCaption, ledColourList, 26);

    // Two columns with 6 between them, where the right one takes the odd pixel. A width of 201
    // gives a left column of 97, the right one starting at 103, and 98 for its width.
    const auto leftWidth = juce::jmin (w, (w - 6) / 2);
    const auto columnGap = juce::jmin (w - leftWidth, 6);
    const auto rightX = leftWidth + columnGap, rightWidth = w - rightX;

    // Two captioned boxes side by side; a hidden pair keeps its column empty.
    const auto pairRow = [&] (juce::Label& leftCaption, juce::Component& leftBox, juce::Label& rightCaption, juce::Component& rightBox)
    {
        // Height is taken once for both halves, before the loop, so the two captions and the two
        // boxes share their tops.
        const auto [captionTop, captionHeight] = take (16);
        const auto [boxTop, boxHeight] = take (26);
        gap (6);

        for (auto [caption, box, x, width] : { std::tuple (&leftCaption, &leftBox, 0, leftWidth),
                                               std::tuple (&rightCaption, &rightBox, rightX, rightWidth) })
        {
            caption->setBounds (caption->isVisible() ? juce::Rectangle<int> (x, captionTop, width, captionHeight) : juce::Rectangle<int>());
            box->setBounds (caption->isVisible() ? juce::Rectangle<int> (x, boxTop, width, boxHeight) : juce::Rectangle<int>());
        }
    };

    // One visible half is enough to use the row. If both are hidden, the row takes no height and
    // old bounds are cleared.
    if (fontSizeCaption.isVisible() || visualSizeCaption.isVisible())
        pairRow (fontSizeCaption, fontSizeBox, visualSizeCaption, visualSizeBox);
    else
        for (auto* component : std::initializer_list<juce::Component*> { &fontSizeCaption, &fontSizeBox, &visualSizeCaption, &visualSizeBox })
            component->setBounds ({});

    // One caption can speak for all eight components because refresh shows or hides them under the
    // single flag allowsLcdStyle.
    if (lcdScaleCaption.isVisible())
    {
        pairRow (lcdScaleCaption, lcdScaleBox, lcdShiftCaption, lcdShiftBox);
        pairRow (lcdPadXCaption, lcdPadXBox, lcdPadYCaption, lcdPadYBox);
    }
    else
    {
        for (auto* component : std::initializer_list<juce::Component*> { &lcdScaleCaption, &lcdScaleBox, &lcdShiftCaption, &lcdShiftBox,
                                                                        &lcdPadXCaption, &lcdPadXBox, &lcdPadYCaption, &lcdPadYBox })
            component->setBounds ({});
    }

    captionedRow (textShiftCaption, textShiftBox, 26);
    captionedRow (textCaption, textBox, 26);

    // Three buttons with two gaps of 6. A width of 240 gives 76 each, with BOLD at 0, APPLY at 82
    // and RESET at 164. RESET takes the width that remains, so it also absorbs the remainder of
    // the division.
    const auto [buttonsTop, buttonsHeight] = take (22);
    const auto buttonWidth = juce::jmin (w, (w - 12) / 3);
    auto x = 0;

    for (auto* button : { &boldButton, &applyButton })
    {
        const auto width = button->isVisible() ? juce::jmin (buttonWidth, w - x) : 0;
        button->setBounds (button->isVisible() ? juce::Rectangle<int> (x, buttonsTop, width, buttonsHeight) : juce::Rectangle<int>());
        x += width;
        x += juce::jmin (6, w - x);
    }

    resetButton.setBounds (resetButton.isVisible() ? juce::Rectangle<int> (x, buttonsTop, w - x, buttonsHeight) : juce::Rectangle<int>());

    gap (6);
    // The status text gets whatever height the rows above have left, which may be none.
    status.setBounds (0, y, w, left);
}

//==============================================================================================
// PARAMETER ATTRIBUTES

A6LayoutAttributesPanel::A6LayoutAttributesPanel()
{
    title.setText ("PARAMETER ATTRIBUTES", juce::dontSendNotification);
    title.setFont (juce::Font (13.0f, juce::Font::bold));
    title.setColour (juce::Label::textColourId, juce::Colours::white);
    title.setJustificationType (juce::Justification::centredLeft);

    // Multi-line with word wrap, because the description has one line per attribute and some may
    // be longer than the pane is wide.
    text.setMultiLine (true, true);
    text.setReadOnly (true);
    text.setCaretVisible (false);
    // The cast picks the overload that takes alpha from 0 to 255, where the float one expects 0 to
    // 1. Here 0x59 is 89 of 255, about 35 percent.
    text.setColour (juce::TextEditor::backgroundColourId, juce::Colours::black.withAlpha (static_cast<juce::uint8> (0x59)));
    text.setColour (juce::TextEditor::textColourId, juce::Colour (0xffd3d3d3));
    text.setColour (juce::TextEditor::outlineColourId, juce::Colours::white.withAlpha (static_cast<juce::uint8> (0x33)));
    // JUCE uses a text editor's font and text colour for text inserted afterwards, so both are set
    // before refresh writes the first text.
    text.setFont (juce::Font (13.0f));

    addAndMakeVisible (title);
    addAndMakeVisible (text);
    refresh();
}

A6LayoutAttributesPanel::~A6LayoutAttributesPanel() = default;

// The pointer is borrowed here as well, and null brings back the text for an empty selection.
void A6LayoutAttributesPanel::setStore (A6LayoutOverrideStore* storeToUse)
{
    store = storeToUse;
    refresh();
}

void A6LayoutAttributesPanel::setSelectedIds (const std::vector<juce::String>& ids)
{
    selectedIds = trimmedDistinctIds (ids);
    refresh();
}

// Builds the whole text anew from the store on each call. The heading counts the selected ids,
// while an id without a target adds no block of its own.
void A6LayoutAttributesPanel::refresh()
{
    if (store == nullptr || selectedIds.empty())
    {
        text.setText ("No layout item selected.", false);
        return;
    }

    auto description = "Selected items: " + juce::String (static_cast<int> (selectedIds.size())) + "\n\n";

    // Each block ends in a line feed and gets one more, which leaves an empty line between items.
    // trimEnd drops the surplus after the last one.
    for (const auto& id : selectedIds)
        if (const auto* target = store->findLayoutTarget (id))
            description << layoutAttributeText (*store, *target) << "\n";

    text.setText (description.trimEnd(), false);
}

// Uses the same top margin, title height and gap as the editor pane, cut down if space is short.
// At a height of 100, 96 are usable: the title takes 24, the gap 6, and the text starts at 32 with
// a height of 66.
void A6LayoutAttributesPanel::resized()
{
    const auto w = juce::jmax (getWidth(), 0);
    const auto height = juce::jmax (getHeight() - 4, 0);
    const auto titleHeight = juce::jmin (24, height);
    title.setBounds (0, 2, w, titleHeight);
    const auto gap = juce::jmin (6, height - titleHeight);
    text.setBounds (0, 2 + titleHeight + gap, w, height - titleHeight - gap);
}

// Takes each value from the stored override first and from the target's default otherwise. Numbers
// are printed as they are, so a negative default that the editor pane would show as an empty box
// appears here as a number.
juce::String layoutAttributeText (const A6LayoutOverrideStore& store, const LayoutTarget& target)
{
    const auto style = store.styleOverrideFor (target.id).value_or (StyleOverride {});
    const auto& info = target.info;
    // A target without a component reports 0 for position and size. Otherwise the position is
    // relative to the component's parent.
    const auto bounds = target.component != nullptr ? target.component->getBounds() : juce::Rectangle<int>();
    juce::String text;

    text << target.displayName << "\n"
         << "ID: " << target.id << "\n"
         << "Role: " << (info.role.isNotEmpty() ? info.role : juce::String ("Layout Target")) << "\n"
         << "Location: X " << bounds.getX() << " / Y " << bounds.getY() << "\n"
         << "Size: W " << bounds.getWidth() << " / H " << bounds.getHeight() << "\n";

    if (info.allowsFontSize)
        text << "Font: " << juce::String (style.fontSize.value_or (target.defaultFontSize), 1) << "\n";

    if (info.allowsVisualSize)
        text << (info.visualSizeLabel.isNotEmpty() ? info.visualSizeLabel : juce::String ("Visual")) << ": "
             << style.visualSize.value_or (target.defaultVisualSize) << "\n";

    if (info.allowsText)
        text << "Text: " << A6LayoutOverrideStore::escapeNewlines (style.text.value_or (target.defaultText)) << "\n";

    if (info.allowsBold)
        text << "Bold: " << (style.bold.value_or (target.defaultBold) ? "yes" : "no") << "\n";

    if (info.allowsButtonStyle)
        text << "Button style: " << buttonStyleDisplayName (style.buttonStyle.value_or (info.defaultButtonStyle)) << "\n";

    if (info.allowsLedColour)
        text << "LED color: " << ledColourDisplayName (style.ledColor.value_or (A6LayoutOverrideStore::defaultLedColourOf (target))) << "\n";

    if (info.allowsLcdStyle)
        text << "LCD scale: " << juce::String (style.lcdTextScale.value_or (target.defaultLcdTextScale), 2) << "\n"
             << "LCD inset X: " << style.lcdHorizontalInset.value_or (target.defaultLcdHorizontalInset) << "\n"
             << "LCD inset Y: " << style.lcdVerticalInset.value_or (target.defaultLcdVerticalInset) << "\n"
             << "LCD shift Y: " << style.lcdVerticalShift.value_or (target.defaultLcdVerticalShift) << "\n";

    if (info.allowsTextShift)
        text << "Text shift Y: " << style.textVerticalShift.value_or (target.defaultTextVerticalShift) << "\n";

    text << "Tab/Page: " << pageNameOf (target) << "\n";

    // The key decides whether the line appears and the name is optional: "name / key" with one,
    // just the key without.
    if (info.associationKey.isNotEmpty())
        text << "Association: " << (info.associationName.isNotEmpty() ? info.associationName + " / " : juce::String())
             << info.associationKey << "\n";

    // Zero is printed as a number like any other; only a negative value means that there is none.
    if (info.nrpn >= 0)
        text << "NRPN: " << info.nrpn << "\n";

    if (info.description.isNotEmpty())
        text << info.description << "\n";

    // The count covers the whole group, whether or not its other members are selected.
    if (const auto* group = store.groupContaining (target.id))
        text << "Group: " << group->name << "\n"
             << "Group state: " << (group->locked ? "Locked" : "Unlocked") << "\n"
             << "Group members: " << static_cast<int> (group->members.size()) << "\n";
    else
        text << "Group: none\n";

    return text;
}
