/*
 * Edits the trigger settings of four slots through one set of controls and keeps a picture of the
 * chosen source in step. Received values go into a slot, and refreshControls copies the shown slot
 * to the controls while the updating flag is set. A user's change runs the other way: the handler
 * stores the controls in the slot, redraws the picture and then reports a value through a
 * callback. setRetriggerMode and setEnvelopeMode switch the panel to other sets of controls, and
 * resized chooses the layout to match. Trigger vox and trigger mode stand outside the slots and
 * have one value for the whole panel.
 */
#include "panels/LfoTriggerPanel.h"

#include "editor/ComponentPropertyKeys.h"
#include "parameters/ModulationNames.h"
#include "panels/PanelWidgetHelpers.h"
#include "widgets/LcdPaletteStyling.h"

using namespace panelwidgets;

namespace
{
// Used in both directions, by sourceForRaw and triggerSourceRawValue, and in both just while
// retriggerMode is set.
constexpr int globalRandomRetriggerRaw = 1418;

// The order fixes the item ids that polarityIdForRaw returns, counted from 1. It differs from the
// TriggerPolarity enum, so an id cannot be used as a picture polarity. The texts matter too:
// polarityRawValueForText and refreshDisplay compare them, and a caption they do not know is
// treated as POSITIVE.
const juce::StringArray polarityItems { "POSITIVE", "BI-POLAR", "NEGATIVE", "ABSOLUTE POSITIVE", "ABSOLUTE BI-POLAR",
                                        "ABSOLUTE NEGATIVE" };
// Setting freerun from outside relies on two positions here: 3 for FREERUN and 1 for NORMAL 1.
const juce::StringArray freerunModeItems { "NORMAL 1", "NORMAL 2", "FREERUN", "FR-SUSTAIN", "SUS-REL", "MOD TRIG",
                                           "MOD TRIG GATE" };

/** The arpeggiator's shorter source lists: categories and, per category, the types it can
    use, each with its id in the full lists. */
struct RetriggerCategory
{
    int category;
    std::vector<int> types;
};

const std::vector<RetriggerCategory>& retriggerCategories()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid. The
    // ids are those of the full lists, which lets a slot keep the same numbers in either mode; the
    // random category, for instance, offers just type 3.
    static const std::vector<RetriggerCategory> categories {
        { modSourceKeyboardVoice, { 1, 5, 6 } },
        { modSourcePerformanceControls, { 1, 2, 3, 6, 7, 8, 9 } },
        { modSourceRandomSampleHold, { 3 } },
        { modSourceProgramKeyState, { 1, 2, 3, 4, 5, 7 } },
        { modSourceClockTransport, { 1, 2, 3, 4, 5, 6, 7 } },
        { modSourceExternalMidiCc, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } },
    };
    return categories;
}

/** The rows both layouts share: row 1 (height f) and row 2 (at y2, height h2), the SOURCE
    CATEGORY and SOURCE TYPE cells (A wide) and where column B begins (xB, c wide). */
struct SourceColumns
{
    int f, A, xB, c, y2, h2;
};

/** Places the picture right of the controls area L, after a gap of up to displayGap, and the
    two source cells at the left. */
SourceColumns placeSourceColumns (LfoTriggerPanel& panel, int W, int H, int L, int displayGap)
{
    // The controls area has priority: the gap and then the picture get what is left of the width,
    // down to nothing. With W = 800, L = 526 and a gap of 16, the picture starts at 542 and is 258
    // wide.
    const auto g = juce::jmin (W - L, displayGap);
    panel.display.setBounds (bounds (L + g, 4, W - L - g, juce::jmin (H, 112)));

    SourceColumns columns {};
    // Height goes to row 1 first, then to a gap of up to 4, then to row 2. For H = 112 and L = 526
    // this gives f = 54, y2 = 62, h2 = 54, A = 186, xB = 202 and c = 324.
    columns.f = juce::jmin (H, 54);
    columns.A = juce::jmin (L, 186);
    columns.xB = columns.A + juce::jmin (L - columns.A, 16);
    columns.c = L - columns.A - juce::jmin (L - columns.A, 16);
    columns.y2 = 4 + columns.f + juce::jmin (H - columns.f, 4);
    columns.h2 = juce::jmin (H - columns.f - juce::jmin (H - columns.f, 4), 54);

    placeCaptionOverDropdown (panel.categoryCaption, panel.categoryCombo, bounds (0, 4, columns.A, columns.f));
    placeCaptionOverDropdown (panel.typeCaption, panel.typeCombo, bounds (0, columns.y2, columns.A, columns.h2));
    return columns;
}
} // namespace

void placeCaptionOverDropdown (juce::Label& caption, juce::ComboBox& combo, juce::Rectangle<int> cell)
{
    // A cell that is too low loses the dropdown's height first, then the gap, then the caption. A
    // height of 54 gives 18 for the caption, 2 for the gap and 30 for the dropdown; a height of 19
    // leaves the dropdown nothing.
    const auto h = cell.getHeight();
    const auto captionHeight = juce::jmin (h, 18);
    const auto gap = juce::jmin (h - captionHeight, 2);
    caption.setBounds (bounds (cell.getX(), cell.getY(), cell.getWidth(), captionHeight));
    combo.setBounds (bounds (cell.getX(), cell.getY() + captionHeight + gap, cell.getWidth(), juce::jmin (h - captionHeight - gap, 30)));
}

//==============================================================================================
LfoTriggerPanel::LfoTriggerPanel()
{
    using CaptionText = std::pair<juce::Label*, const char*>;

    for (const auto& [caption, text] : { CaptionText { &categoryCaption, "SOURCE CATEGORY" }, CaptionText { &typeCaption, "SOURCE TYPE" },
                                         CaptionText { &polarityCaption, "TRIGGER TYPE" } })
    {
        addAndMakeVisible (*caption);
        styleCaption (*caption, text);
    }

    for (auto* combo : { &categoryCombo, &typeCombo, &polarityCombo })
    {
        addAndMakeVisible (*combo);
        applyDropdownPalette (*combo, true);
    }

    // Categories come first because the type list is built from the category's text. The change
    // handlers are attached after the lists are filled, and the picture drawn meanwhile is
    // provisional, as the polarity dropdown is still empty.
    rebuildSourceCategories();
    rebuildSourceTypes();
    categoryCombo.onChange = [this] { handleCategoryChange(); };
    typeCombo.onChange = [this] { handleTypeChange(); };

    addComboItems (polarityCombo, polarityItems);
    polarityCombo.setSelectedId (1, juce::dontSendNotification);
    polarityCombo.onChange = [this] { handlePolarityChange(); };

    addAndMakeVisible (freerunCaption);
    styleCaption (freerunCaption, "FREERUN");
    freerunCaption.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (freerunButton);
    freerunButton.setButtonText ({});
    freerunButton.onClick = [this] { handleFreerunClick(); };
    addAndMakeVisible (freerunLed);
    freerunLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    refreshFreerunLed();

    // Added hidden; setEnvelopeMode shows it in place of the freerun button and LED.
    addChildComponent (freerunModeCombo);
    applyDropdownPalette (freerunModeCombo, true);
    addComboItems (freerunModeCombo, freerunModeItems);
    freerunModeCombo.setSelectedId (1, juce::dontSendNotification);
    freerunModeCombo.onChange = [this] { handleFreerunModeChange(); };

    styleCaption (voxCaption, "TRIGGER VOX");
    styleCaption (modeCaption, "TRIGGER MODE");

    // These four stay hidden until setRetriggerMode shows them.
    for (auto* component : std::initializer_list<juce::Component*> { &voxCaption, &voxCombo, &modeCaption, &modeCombo })
        addChildComponent (component);

    for (auto* combo : { &voxCombo, &modeCombo })
        applyDropdownPalette (*combo, true);

    addComboItems (voxCombo, { "FIRST", "OLDEST", "NEWEST" });
    addComboItems (modeCombo, { "NORMAL", "ADVANCE" });
    voxCombo.setSelectedId (1, juce::dontSendNotification);
    modeCombo.setSelectedId (1, juce::dontSendNotification);
    // Reports without storing anything in a slot, because the dropdown itself holds the value. The
    // same goes for the trigger mode below.
    voxCombo.onChange = [this]
    {
        if (! updating && onTriggerVoxChanged != nullptr)
            onTriggerVoxChanged (rawValueForComboSelection (voxCombo));
    };
    modeCombo.onChange = [this]
    {
        if (! updating && onTriggerModeChanged != nullptr)
            onTriggerModeChanged (rawValueForComboSelection (modeCombo));
    };

    KnobControlGroup::Setup level;
    level.captionText = "LEVEL";
    level.captionFontHeight = 12.5f;
    level.minimum = -100.0;
    level.maximum = 100.0;
    level.interval = 1.0;
    level.value = 100.0;
    level.decimals = 0;

    KnobControlGroup::Handlers handlers;
    // The group gets the address of the panel's own flag, not a copy, so it can see when
    // refreshControls is at work.
    handlers.updating = &updating;
    // The slot and the picture are read back from the controls, so the value passed in is not
    // needed here.
    handlers.store = [this] (double)
    {
        storeControls();
        refreshDisplay();
    };
    handlers.report = [this] (double value)
    {
        if (onLevelChanged != nullptr)
            onLevelChanged (value);
    };

    levelGroup.setUp (*this, level, std::move (handlers));
    levelGroup.knob.setRangeTitle ("TRIGGER LEVEL", &levelGroup.slider);
    levelGroup.valueBox.getProperties().set (PropertyKeys::layoutEditorResizeFromBottom, true);
    refreshLevelValueBox();

    addAndMakeVisible (display);

    // Replaces the starting choices made above with the contents of the shown slot.
    refreshControls();
    refreshDisplay();
}

LfoTriggerPanel::~LfoTriggerPanel()
{
    // The looks belong to the editor; none may be left pointing at them.
    freerunButton.setLookAndFeel (nullptr);
    levelGroup.knob.setLookAndFeel (nullptr);
    levelGroup.slider.setLookAndFeel (nullptr);
}

//==============================================================================================
ModSource LfoTriggerPanel::sourceForRaw (int raw) const noexcept
{
    // The arpeggiator keeps GLOBAL RANDOM as 1418, a value the band table gives to VOICE RANDOM.
    if (retriggerMode && raw == globalRandomRetriggerRaw)
        return { modSourceRandomSampleHold, 3 };

    return modSourceStepForRaw (raw);
}

LfoTriggerPanel::TriggerSettings& LfoTriggerPanel::shownSettings() noexcept
{
    // The reference leads straight into the slot, so a setter that writes through it must call
    // refreshControls before the controls show the change.
    return settings[static_cast<size_t> (juce::jlimit (0, 3, selectedIndex))];
}

const LfoTriggerPanel::TriggerSettings& LfoTriggerPanel::getSettings (int index) const
{
    // An index outside 0..3 is clamped, so -1 reads slot 0 and 7 reads slot 3.
    return settings[static_cast<size_t> (juce::jlimit (0, 3, index))];
}

int LfoTriggerPanel::polarityRawValueForText (const juce::String& text)
{
    if (text == "NEGATIVE")          return 0;
    if (text == "BI-POLAR")          return 800;
    if (text == "ABSOLUTE NEGATIVE") return 2500;
    if (text == "ABSOLUTE BI-POLAR") return 3200;
    if (text == "ABSOLUTE POSITIVE") return 4095;
    // The value for POSITIVE, and also for an empty or unknown text.
    return 1600;
}

int LfoTriggerPanel::polarityIdForRaw (int raw) noexcept
{
    // Splits the range into bands around the values polarityRawValueForText sends, so each of
    // those comes back as its own id: 800 gives 2, 2500 gives 6. A value on a limit belongs to the
    // lower band: 400 is NEGATIVE and 401 is BI-POLAR.
    if (raw <= 400)  return 3;   // NEGATIVE
    if (raw <= 1200) return 2;   // BI-POLAR
    if (raw <= 2050) return 1;   // POSITIVE
    if (raw <= 2850) return 6;   // ABSOLUTE NEGATIVE
    if (raw <= 3650) return 5;   // ABSOLUTE BI-POLAR
    return 4;                    // ABSOLUTE POSITIVE
}

//==============================================================================================
void LfoTriggerPanel::setTriggerValues (int index, int sourceRaw, double level, int triggerTypeRaw, bool hasFreerun, bool freerunOn)
{
    const auto source = sourceForRaw (sourceRaw);
    auto& entry = settings[static_cast<size_t> (juce::jlimit (0, 3, index))];
    entry.categoryId = source.category;
    entry.typeId = source.index;
    entry.level = level;
    entry.polarityId = polarityIdForRaw (triggerTypeRaw);

    // Without freerun information a slot that is not shown keeps the freerun state it had, while
    // the shown slot goes on and has it switched off.
    if (! hasFreerun && index != selectedIndex)
        return;

    entry.freerun = hasFreerun && freerunOn;
    // What arrives is just on or off, so the mode becomes FREERUN or NORMAL 1 and replaces a finer
    // choice such as SUS-REL.
    entry.freerunModeId = entry.freerun ? 3 : 1;

    if (index == selectedIndex)
        refreshControls();
}

void LfoTriggerPanel::selectLfo (int index)
{
    const auto clamped = juce::jlimit (0, 3, index);
    // The knob gets the new key before refreshControls gives it the new slot's value.
    levelGroup.knob.setContextKey (clamped);
    selectedIndex = clamped;
    refreshControls();
}

void LfoTriggerPanel::selectIndexKeepingEdits (int index)
{
    // Must happen before selectLfo changes selectedIndex, because storeControls writes to
    // whichever slot is shown. If the slot stays the same, nothing is stored and the controls are
    // reloaded from it.
    if (juce::jlimit (0, 3, index) != selectedIndex)
        storeControls();

    selectLfo (index);
}

void LfoTriggerPanel::refreshControls()
{
    // Marks the controls as being filled by the program, so storeControls and the handlers neither
    // store nor report. The setter restores the earlier value on leaving, which also keeps nested
    // calls correct.
    const juce::ScopedValueSetter<bool> refreshing (updating, true);
    const auto& entry = shownSettings();

    categoryCombo.setSelectedId (entry.categoryId, juce::dontSendNotification);
    // Has to stand between the two selections: the type list depends on the category, and
    // rebuilding it makes a selection of its own that the next line replaces with the stored one.
    rebuildSourceTypes();
    typeCombo.setSelectedId (entry.typeId, juce::dontSendNotification);
    polarityCombo.setSelectedId (entry.polarityId, juce::dontSendNotification);
    levelGroup.knob.setValue (entry.level, juce::dontSendNotification);
    levelGroup.slider.setValue (entry.level, juce::dontSendNotification);
    // The member is the working copy that the LED shows and a click flips, so it must be loaded
    // before refreshFreerunLed.
    freerun = entry.freerun;
    freerunModeCombo.setSelectedId (entry.freerunModeId, juce::dontSendNotification);

    refreshLevelValueBox();
    refreshFreerunLed();
    // Rebuilding the types has already redrawn the picture, but with the old polarity and level;
    // this call draws it from the finished controls.
    refreshDisplay();
}

void LfoTriggerPanel::storeControls()
{
    // During a refresh the controls are a mix of old and new values, and storing them would
    // overwrite the slot being shown.
    if (updating)
        return;

    auto& entry = shownSettings();
    entry.categoryId = categoryCombo.getSelectedId();
    entry.typeId = typeCombo.getSelectedId();
    entry.polarityId = polarityCombo.getSelectedId();
    entry.level = levelGroup.knob.getValue();
    entry.freerun = freerun;
    const auto mode = freerunModeCombo.getSelectedId();
    // A dropdown with nothing selected has id 0, which is stored as NORMAL 1.
    entry.freerunModeId = mode > 0 ? mode : 1;
}

void LfoTriggerPanel::setTriggerSource (int raw)
{
    // Writes to the shown slot and refreshes without a callback, so a value received from outside
    // is not sent back. The other setters for the shown slot work the same way.
    const auto source = sourceForRaw (raw);
    shownSettings().categoryId = source.category;
    shownSettings().typeId = source.index;
    refreshControls();
}

void LfoTriggerPanel::setTriggerLevel (double level)
{
    // Limited to the knob's range, so 250 is stored as 100.
    shownSettings().level = juce::jlimit (-100.0, 100.0, level);
    refreshControls();
}

void LfoTriggerPanel::setTriggerTypeRaw (int raw)
{
    shownSettings().polarityId = polarityIdForRaw (raw);
    refreshControls();
}

void LfoTriggerPanel::setFreerun (bool on)
{
    shownSettings().freerun = on;
    shownSettings().freerunModeId = on ? 3 : 1;
    refreshControls();
}

void LfoTriggerPanel::setTriggerVoxRaw (int raw)
{
    // Goes directly to the dropdown, since no slot holds this value, and without notification, so
    // the change handler does not run.
    voxCombo.setSelectedId (comboItemIdForRawValue (voxCombo, raw), juce::dontSendNotification);
}

void LfoTriggerPanel::setTriggerModeRaw (int raw)
{
    modeCombo.setSelectedId (comboItemIdForRawValue (modeCombo, raw), juce::dontSendNotification);
}

//==============================================================================================
int LfoTriggerPanel::triggerSourceRawValue() const
{
    // Looks the value up by the type's caption, not by its id, so the captions in the list must
    // match the names the lookup knows.
    const auto type = typeCombo.getText();

    if (retriggerMode && type == "GLOBAL RANDOM")
        return globalRandomRetriggerRaw;

    return modSourceRawForTypeName (type);
}

int LfoTriggerPanel::polarityRawValue() const
{
    return polarityRawValueForText (polarityCombo.getText());
}

double LfoTriggerPanel::triggerLevel() const
{
    return levelGroup.knob.getValue();
}

bool LfoTriggerPanel::isFreerun() const
{
    // Reads the slot and not the working copy; the two agree once a click has been stored.
    return getSettings (selectedIndex).freerun;
}

int LfoTriggerPanel::triggerVoxRawValue() const
{
    return rawValueForComboSelection (voxCombo);
}

int LfoTriggerPanel::triggerModeRawValue() const
{
    return rawValueForComboSelection (modeCombo);
}

//==============================================================================================
void LfoTriggerPanel::rebuildSourceCategories()
{
    // Clearing the list loses its text, so it is saved first. The retrigger list tries to restore
    // it, while the full list starts again at its first id.
    const auto remembered = categoryCombo.getText();
    categoryCombo.clear (juce::dontSendNotification);

    if (! retriggerMode)
    {
        addComboItems (categoryCombo, modSourceCategoryCaptions());
        categoryCombo.setSelectedId (1, juce::dontSendNotification);
        return;
    }

    for (const auto& category : retriggerCategories())
        categoryCombo.addItem (modSourceCategoryName (category.category), category.category);

    // Setting a text that matches an item selects that item. If the category is not in the shorter
    // list the id stays 0, and the check below falls back to id 1.
    categoryCombo.setText (remembered, juce::dontSendNotification);

    if (categoryCombo.getSelectedId() == 0)
        categoryCombo.setSelectedId (1, juce::dontSendNotification);
}

void LfoTriggerPanel::rebuildSourceTypes()
{
    const auto remembered = typeCombo.getText();
    const auto category = categoryCombo.getText();

    if (! retriggerMode)
    {
        fillModSourceTypes (typeCombo, category);
        typeCombo.setSelectedId (1, juce::dontSendNotification);
    }
    else
    {
        typeCombo.clear (juce::dontSendNotification);

        // The category is matched by caption, and without a match the list stays empty, which is
        // why the item count is checked before the first item is chosen.
        for (const auto& entry : retriggerCategories())
            if (modSourceCategoryName (entry.category) == category)
                for (const auto type : entry.types)
                    typeCombo.addItem (modSourceName (entry.category, type), type);

        typeCombo.setText (remembered, juce::dontSendNotification);

        if (typeCombo.getSelectedId() == 0 && typeCombo.getNumItems() > 0)
            typeCombo.setSelectedId (typeCombo.getItemId (0), juce::dontSendNotification);
    }

    refreshDisplay();
}

void LfoTriggerPanel::refreshDisplay()
{
    // Reads the controls and not the slot, so the picture follows what is on screen. The polarity
    // goes by caption because the item ids and the picture's numbers are ordered differently.
    const auto polarityText = polarityCombo.getText();
    auto polarity = triggerPositive;

    if (polarityText == "NEGATIVE")               polarity = triggerNegative;
    else if (polarityText == "BI-POLAR")          polarity = triggerBipolar;
    else if (polarityText == "ABSOLUTE POSITIVE") polarity = triggerAbsolutePositive;
    else if (polarityText == "ABSOLUTE NEGATIVE") polarity = triggerAbsoluteNegative;
    else if (polarityText == "ABSOLUTE BI-POLAR") polarity = triggerAbsoluteBipolar;

    display.setPicture (polarity, triggerSourceCurveFor (categoryCombo.getText(), typeCombo.getText()), typeCombo.getText(),
                        juce::jlimit (-100.0, 100.0, levelGroup.knob.getValue()));
}

void LfoTriggerPanel::refreshLevelValueBox()
{
    levelGroup.valueBox.setText (juce::String (levelGroup.knob.getValue(), 0), juce::dontSendNotification);
}

void LfoTriggerPanel::refreshFreerunLed()
{
    ledLook.showLed (freerunLed, freerun);
}

//==============================================================================================
void LfoTriggerPanel::handleCategoryChange()
{
    // A new category also means a new type, so the list is rebuilt before storing; otherwise the
    // slot would pair the new category with the old type. The value reported is that of the newly
    // chosen type.
    rebuildSourceTypes();
    storeControls();
    refreshDisplay();

    if (! updating && onSourceChanged != nullptr)
        onSourceChanged (triggerSourceRawValue());
}

void LfoTriggerPanel::handleTypeChange()
{
    storeControls();
    refreshDisplay();

    if (! updating && onSourceChanged != nullptr)
        onSourceChanged (triggerSourceRawValue());
}

void LfoTriggerPanel::handlePolarityChange()
{
    storeControls();
    refreshDisplay();

    if (! updating && onTriggerTypeChanged != nullptr)
        onTriggerTypeChanged (polarityRawValue());
}

void LfoTriggerPanel::handleFreerunClick()
{
    freerun = ! freerun;
    refreshFreerunLed();
    // Stored before the callback, so code that asks isFreerun from inside it already gets the new
    // state.
    storeControls();

    if (! updating && onFreerunChanged != nullptr)
        onFreerunChanged (freerun);
}

void LfoTriggerPanel::handleFreerunModeChange()
{
    storeControls();

    if (! updating && onFreerunModeChanged != nullptr)
        onFreerunModeChanged (freerunModeCombo.getSelectedId());
}

//==============================================================================================
void LfoTriggerPanel::setLedColour (const juce::String& name)
{
    // The LED is redrawn when the look returns true for the name.
    if (ledLook.setLedColour (name))
        refreshFreerunLed();
}

void LfoTriggerPanel::setLedOnImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white)
{
    ledLook.setLedOnImages (red, orange, white);
    refreshFreerunLed();
}

void LfoTriggerPanel::setLedBaseImages (const juce::Image& lit, const juce::Image& unlit)
{
    ledLook.setLedBaseImages (lit, unlit);
    refreshFreerunLed();
}

void LfoTriggerPanel::setButtonLookAndFeel (juce::LookAndFeel* look)
{
    // The panel keeps no ownership of the look. A control that gains such a setter must also be
    // cleared in the destructor.
    setLookIfDifferent (freerunButton, look);
}

void LfoTriggerPanel::setSliderLookAndFeel (juce::LookAndFeel* look)
{
    setLookIfDifferent (levelGroup.slider, look);
}

void LfoTriggerPanel::setKnobLookAndFeel (juce::LookAndFeel* look)
{
    setLookIfDifferent (levelGroup.knob, look);
}

void LfoTriggerPanel::setRetriggerMode()
{
    // The mode cannot be left again, and a repeated call does nothing.
    if (retriggerMode)
        return;

    // Set before the calls below, because both rebuild functions and the layout read it.
    retriggerMode = true;
    rebuildSourceCategories();
    rebuildSourceTypes();
    freerunCaption.setText ("RE-TRIG", juce::dontSendNotification);
    freerunCaption.setJustificationType (juce::Justification::centred);

    for (auto* component : std::initializer_list<juce::Component*> { &voxCaption, &voxCombo, &modeCaption, &modeCombo,
                                                                      &freerunButton, &freerunLed })
        component->setVisible (true);

    levelGroup.slider.setVisible (false);
    freerunModeCombo.setVisible (false);
    // Called directly because the size has not changed, so JUCE would not call it by itself.
    resized();
}

void LfoTriggerPanel::setEnvelopeMode()
{
    if (envelopeMode)
        return;

    // Only layoutTriggerVariant reads this flag; with retriggerMode set as well, resized picks the
    // retrigger layout.
    envelopeMode = true;
    freerunCaption.setJustificationType (juce::Justification::centred);
    freerunButton.setVisible (false);
    freerunLed.setVisible (false);
    freerunModeCombo.setVisible (true);
    resized();
}

//==============================================================================================
void LfoTriggerPanel::resized()
{
    const auto W = juce::jmax (0, getWidth());
    // The rows start at y = 4, so taking off 8 leaves 4 free above and below.
    const auto H = juce::jmax (0, getHeight() - 8);

    if (retriggerMode)
        layoutRetriggerVariant (W, H);
    else
        layoutTriggerVariant (W, H);
}

void LfoTriggerPanel::layoutLevelRow (juce::Rectangle<int> row)
{
    const auto x = row.getX(), y = row.getY(), w = row.getWidth(), h = row.getHeight();
    const auto knobCell = juce::jmin (w, 44);
    const auto knobX = x + (knobCell - 38) / 2;
    // The knob keeps its 38 pixels and is centred in the row, even if that makes it overhang a
    // small one. The caption below is 94 wide and starts 28 to the left, which centres it on the
    // knob.
    const auto knobY = y + (h - 38) / 2;
    levelGroup.knob.setBounds (knobX, knobY, 38, 38);
    levelGroup.caption.setBounds (knobX - 28, knobY + 37, 94, 18);

    const auto boxWidth = retriggerMode ? 52 : 72;
    const auto boxY = y + (h - 26) / 2;
    const auto rest = w - knobCell;

    if (retriggerMode)
    {
        // The slider has no place in this narrower row. For a width of 118 the value box starts 48
        // from the left edge, after the knob cell of 44 and the gap of 4.
        const auto gap = juce::jmin (rest, 4);
        levelGroup.slider.setBounds ({});
        levelGroup.valueBox.setBounds (x + knobCell + gap + (juce::jmin (rest - gap, boxWidth) - boxWidth) / 2, boxY, boxWidth, 26);
        return;
    }

    // The value box sits at the right end and the slider fills what remains. For a row at x = 202
    // and 324 wide, the box starts at 454 and the slider runs from 246 for 202 pixels, leaving a
    // gap of 6.
    const auto m = juce::jmin (rest, boxWidth);
    levelGroup.valueBox.setBounds (x + w - m + (m - boxWidth) / 2, boxY, boxWidth, 26);
    levelGroup.slider.setBounds (bounds (x + knobCell, knobY, rest - m - juce::jmin (rest - m, 6), 38));
}

void LfoTriggerPanel::layoutTriggerVariant (int W, int H)
{
    // The width of the freerun cell, larger when it has to hold a dropdown. The 404 below is the
    // rest of the row: 186 and 16 for the source column and its gap, 190 and 12 for the trigger
    // type and its gap. The level row above spans 190 + 12 + k.
    const auto k = envelopeMode ? 168 : 122;
    // The names are bound by position, so they must follow the field order of SourceColumns.
    const auto [f, A, xB, c, y2, h2] = placeSourceColumns (*this, W, H, juce::jmin (W, k + 404), 16);
    layoutLevelRow (bounds (xB, 4, juce::jmin (c, k + 202), f));

    const auto t = juce::jmin (c, 190);
    placeCaptionOverDropdown (polarityCaption, polarityCombo, bounds (xB, y2, t, h2));

    const auto xF = xB + t + juce::jmin (c - t, 12);
    const auto wF = juce::jmin (c - t - juce::jmin (c - t, 12), k);

    if (envelopeMode)
    {
        placeCaptionOverDropdown (freerunCaption, freerunModeCombo, bounds (xF, y2, wF, h2));
        return;
    }

    freerunCaption.setBounds (xF, y2, 62, 18);
    // The button and the LED hang from this line at fixed offsets and do not shrink with the cell.
    // With y2 = 62 and h2 = 54 it is 99, which puts the button at 69 and the LED at 90.
    const auto cy = y2 + h2 / 2 + 10;
    freerunButton.setBounds (xF + 67, cy - 30, 24, 24);
    freerunLed.setBounds (xF + 90, cy - 9, 18, 18);
}

void LfoTriggerPanel::layoutRetriggerVariant (int W, int H)
{
    // 566 is the full width of the first row: 186 + 16 for the source column, then 118 + 8 for the
    // level, 88 + 8 for the button and 142 for the trigger mode. The second row fills the same 364
    // pixels right of the source column with 214 + 8 + 142.
    const auto [f, A, xB, c, y2, h2] = placeSourceColumns (*this, W, H, juce::jmin (W, 566), 8);
    const auto o = juce::jmin (c, 118);
    layoutLevelRow (bounds (xB, 4, o, f));

    const auto xR = xB + o + juce::jmin (c - o, 8);
    const auto u = juce::jmin (c - o - juce::jmin (c - o, 8), 88);
    const auto v = juce::jmin (f, 28);
    freerunButton.setBounds (xR + (u - 24) / 2 - 10, 4 + (v - 24) / 2 + 8, 24, 24);

    // When row 1 has less than 18 pixels left under the button, the caption and LED move up by
    // half of what is missing. With f = 54 they sit at 40; with f = 40 just 12 remain and they sit
    // at 37.
    const auto y3 = f - v < 18 ? 4 + v + 8 + (f - v - 18) / 2 : 4 + v + 8;
    const auto captionX = xR + (u - 84) / 2 - 10;
    freerunCaption.setBounds (captionX, y3, 62, 18);
    freerunLed.setBounds (captionX + 66, y3, 18, 18);

    // The width left after the level and button cells, 150 at full size: a gap of 8 and the 142 of
    // the trigger mode. In a narrower panel this cell is squeezed first.
    const auto e = c - o - juce::jmin (c - o, 8) - u;
    placeCaptionOverDropdown (modeCaption, modeCombo, bounds (xR + u + juce::jmin (e, 8), 4, juce::jmin (e - juce::jmin (e, 8), 142), f));

    const auto T = juce::jmin (c, 214);
    placeCaptionOverDropdown (polarityCaption, polarityCombo, bounds (xB, y2, T, h2));
    placeCaptionOverDropdown (voxCaption, voxCombo, bounds (xB + T + juce::jmin (c - T, 8), y2, juce::jmin (c - T - juce::jmin (c - T, 8), 142), h2));
}
