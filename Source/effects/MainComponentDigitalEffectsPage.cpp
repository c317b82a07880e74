// The digital half of the EFFECTS page: the user-preset button, the WEDGE PRESET, EFFECT
// CATEGORY and EFFECT selectors, the two CONFIG sliders and the 6 x 6 grid of the current
// algorithm. Every knob turn reaches the A6 at once as the cell's NRPN.
#include "editor/MainComponent.h"

#include "editor/ComponentPropertyKeys.h"
#include "effects/DigitalEffectLabels.h"
#include "effects/DigitalEffectNames.h"
#include "effects/DigitalEffectTable.h"
#include "effects/DigitalEffectValues.h"
#include "effects/EffectRouting.h"
#include "pages/PageWidgetGroups.h"
#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"

namespace
{
constexpr int gridSize = 6;

int clampedAlgorithm (int algorithm) noexcept
{
    return juce::jlimit (0, digitalEffectAlgorithmCount - 1, algorithm);
}

// Has to be asked before a column or row is cast to size_t, where a negative number would turn
// into a huge index.
bool isGridCell (int column, int row) noexcept
{
    return column >= 0 && column < gridSize && row >= 0 && row < gridSize;
}

// Also styles the six column titles, which start with an empty text and get their words from
// refreshDigitalEffectGridCells.
void styleSelectorCaption (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, juce::Colour (0xff151515));
    label.setFont (LookDrawing::makeFont (13.0f, true));
    label.setJustificationType (juce::Justification::centredLeft);
}

// A plain drag moves a value normally; holding Shift drags it in fine velocity steps.
void useShiftVelocityDrag (juce::Slider& slider)
{
    // The fourth argument lets a modifier key swap the drag mode and the last one names Shift. As
    // velocity mode is switched off below, holding Shift switches it on.
    slider.setVelocityModeParameters (0.2, 1, 0.05, true, juce::ModifierKeys::shiftModifier);
    slider.setVelocityBasedMode (false);
}

// A heading of the preset menu and the number of the preset it stands above.
struct WedgeHeading
{
    int before;
    const char* text;
};

// The numbers refer to fillWedgePresetItems, which shows a heading only when its loop reaches
// exactly that number. The user half repeats the starts of the first half 128 higher, as with 65
// and 193 for the flangers; the default programs at 100 have no counterpart.
constexpr WedgeHeading wedgeHeadings[] {
    { 0, "HALLS" }, { 10, "ROOMS" }, { 20, "PLATES" }, { 30, "OTHER REVERBS" }, { 40, "FILM / POST EFFECTS" },
    { 50, "DELAYS" }, { 60, "CHORUS" }, { 65, "FLANGE" }, { 70, "MULTIEFFECTS" }, { 80, "DUAL-SEND REVERBS" },
    { 90, "DUAL-SEND EFFECTS" }, { 100, "DEFAULT PROGRAMS" }, { 128, "USER - HALLS" }, { 138, "USER - ROOMS" },
    { 148, "USER - PLATES" }, { 158, "USER - OTHER REVERBS" }, { 168, "USER - FILM / POST EFFECTS" },
    { 178, "USER - DELAYS" }, { 188, "USER - CHORUS" }, { 193, "USER - FLANGE" }, { 198, "USER - MULTIEFFECTS" },
    { 208, "USER - DUAL-SEND REVERBS" }, { 218, "USER - DUAL-SEND EFFECTS" },
};

// An item's id is its preset number plus one, because a combo box uses id 0 for nothing selected.
// Preset 5 is thus shown with the prefix "005" and has id 6.
void fillWedgePresetItems (juce::ComboBox& selector)
{
    for (int n = 0; n < 228; ++n)
    {
        // The separator goes in before the heading search, so the line stands above the first user
        // heading and not below it.
        if (n == 128)
            selector.addSeparator();

        for (const auto& heading : wedgeHeadings)
            if (heading.before == n)
                selector.addSectionHeading (heading.text);

        selector.addItem (juce::String (n).paddedLeft ('0', 3) + "  " + wedgePresetName (n).toUpperCase(), n + 1);
    }
}

// The long form gets a smaller font in both refresh methods, which recognise it by this very text.
// Changing the caption here means changing those comparisons too.
juce::String densityCaption (const juce::String& parameterTitle)
{
    return parameterTitle.equalsIgnoreCase ("DELAY DENSITY") ? "DEL. DENSITY" : "DENSITY";
}

void setFontIfDifferent (juce::Label& label, const juce::Font& font)
{
    if (label.getFont() != font)
        label.setFont (font);
}
} // namespace

//==============================================================================================
void MainComponent::buildDigitalEffectsPage()
{
    effectsUserPresetsButton.setTooltip ("OPEN EFFECTS USER PRESETS");
    effectsUserPresetsButton.setLookAndFeel (&largeGreyButtonLook);
    effectsUserPresetsButton.setColour (juce::TextButton::buttonColourId, getLayoutBaseColour());
    effectsUserPresetsButton.setColour (juce::TextButton::buttonOnColourId, getLayoutHighlightColour());
    effectsUserPresetsButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    effectsUserPresetsButton.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    effectsUserPresetsButton.onClick = [this] { showEffectsUserPresetOverlay(); };

    styleSelectorCaption (wedgePresetLabel, "WEDGE PRESET");
    styleSelectorCaption (effectCategoryLabel, "EFFECT CATEGORY");
    styleSelectorCaption (effectLabel, "EFFECT");

    applyActiveDropdownPalette (wedgePresetSelector);
    wedgePresetSelector.setTextWhenNothingSelected ("SELECT PRESET");
    wedgePresetSelector.setTooltip ("Wedge programs 000-227 include captured A6 settings. Selecting one associates it with the "
                                    "current Program, applies it to the editor, and sends it to the connected A6.");
    fillWedgePresetItems (wedgePresetSelector);
    applyDropdownPalette (wedgePresetSelector, false);
    wedgePresetSelector.onChange = [this] { onWedgePresetSelected(); };

    applyActiveDropdownPalette (effectCategorySelector);
    // Item ids count from 1, so id 1 is "All" and id 7 is "Triple Chain".
    for (int i = 0; i < effectCategoryCount; ++i)
        effectCategorySelector.addItem (juce::String (effectCategoryNames[static_cast<size_t> (i)]).toUpperCase(), i + 1);
    effectCategorySelector.onChange = [this] { onEffectCategorySelectorChanged(); };

    applyActiveDropdownPalette (effectSelector);
    effectSelector.onChange = [this] { onEffectSelectorChanged(); };

    for (auto* slider : { &digitalFxSendSlider, &digitalFxOutputSlider })
    {
        slider->setSliderStyle (juce::Slider::LinearHorizontal);
        slider->setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        // This is only a starting range; each grid refresh sets it again, with finer send steps
        // for some algorithms.
        slider->setRange (0.0, 100.0, 1.0);
        slider->setLookAndFeel (&sliderLook);
        useShiftVelocityDrag (*slider);
    }

    // The flag tells the two sliders apart: false for send, true for output. For a parallel
    // algorithm they stand for its first and second OUT row instead.
    digitalFxSendSlider.onValueChange = [this] { onDigitalEffectConfigSliderMoved (false); };
    digitalFxOutputSlider.onValueChange = [this] { onDigitalEffectConfigSliderMoved (true); };

    // Two lists are kept because not everything on the page listens for clicks: all of these
    // become children of the page area, while the user-preset button and the selector captions are
    // left out of the second list.
    std::vector<juce::Component*> widgets { &effectsUserPresetsButton, &wedgePresetLabel, &wedgePresetSelector,
                                            &effectCategoryLabel, &effectCategorySelector, &effectLabel, &effectSelector,
                                            &digitalFxSendSlider, &digitalFxOutputSlider };
    std::vector<juce::Component*> clickable { &wedgePresetSelector, &effectCategorySelector, &effectSelector,
                                              &digitalFxSendSlider, &digitalFxOutputSlider };

    for (auto* component : std::initializer_list<juce::Component*> { &effectsUserPresetsButton, &wedgePresetLabel, &wedgePresetSelector })
        component->getProperties().set (PropertyKeys::a6LayoutExcludeFromLegacyOrder, true);

    for (int column = 0; column < gridSize; ++column)
    {
        auto& title = digitalEffectColumnTitles[static_cast<size_t> (column)];
        // The text is empty for now, since the title depends on the algorithm.
        styleSelectorCaption (title, {});
        widgets.push_back (&title);
        clickable.push_back (&title);

        for (int row = 0; row < gridSize; ++row)
        {
            auto& knob = digitalEffectKnobs[static_cast<size_t> (column)][static_cast<size_t> (row)];
            auto& name = digitalEffectNameLabels[static_cast<size_t> (column)][static_cast<size_t> (row)];
            auto& value = digitalEffectValueBoxes[static_cast<size_t> (column)][static_cast<size_t> (row)];

            knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
            knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
            // A neutral range until the first refresh, which chooses range and step by the cell's
            // label.
            knob.setRange (0.0, 100.0, 1.0);
            knob.setLookAndFeel (&knobLook);
            useShiftVelocityDrag (knob);
            // The label is looked up when the title is asked for, so it follows a change of
            // algorithm without a new provider. Column and row are captured by value because the
            // loop variables are gone by then.
            knob.setRangeTitleProvider ([this, column, row]
            {
                const auto label = digitalEffectCellLabel (column, row);
                return isEmptyEffectLabel (label) ? juce::String ("DIGITAL EFFECT PARAMETER") : label;
            });
            // Every notified change of a knob passes through this handler, whether it comes from a
            // drag or from a CONFIG slider. Code that must not send has to set the knob without
            // notification or raise the refresh flag.
            knob.onValueChange = [this, column, row] { onDigitalEffectCellChanged (column, row); };

            name.setColour (juce::Label::textColourId, juce::Colour (0xff151515));
            name.setFont (LookDrawing::makeFont (12.0f, true));
            name.setJustificationType (juce::Justification::centred);

            value.setText ("0", juce::dontSendNotification);
            value.setFont (LookDrawing::makeFont (14.0f, true));
            value.setJustificationType (juce::Justification::centred);
            value.getProperties().set (PropertyKeys::a6LcdPaletteLabel, false);
            value.getProperties().set (PropertyKeys::a6ValueBoxPaletteLabel, true);
            value.getProperties().set (PropertyKeys::a6ValueBoxPaletteActive, true);
            value.setColour (juce::Label::backgroundColourId, juce::Colour (0xffc9d900));
            value.setColour (juce::Label::textColourId, juce::Colour (0xff1a2200));
            value.setColour (juce::Label::outlineColourId, juce::Colour (0xff354000));

            // All three widgets of a cell are registered, so a click on the name or the value box
            // is heard as well as one on the knob.
            for (auto* cell : std::initializer_list<juce::Component*> { &knob, &name, &value })
            {
                widgets.push_back (cell);
                clickable.push_back (cell);
            }
        }
    }

    // A child added this way is not made visible; showing the widgets is left to other code.
    for (auto* widget : widgets)
        pageAreaComponent.addChildComponent (widget);

    // The second argument also delivers events from nested children, such as the label inside a
    // combo box.
    for (auto* widget : clickable)
        widget->addMouseListener (this, true);

    // Id 1 is "All", so the page starts without narrowing the effects to one routing.
    effectCategoryFilter = 1;
    selectComboBoxItemById (effectCategorySelector, effectCategoryFilter);
    fillEffectMenuForCategory (false);

    // This second list holds the algorithms in number order with no category filter, so an item's
    // id is the algorithm plus one: algorithm 3 has id 4.
    digitalFxEffectList.clear (juce::dontSendNotification);
    for (int algorithm = 0; algorithm < digitalEffectAlgorithmCount; ++algorithm)
        digitalFxEffectList.addItem (juce::String (algorithmName (algorithm)).toUpperCase(), algorithm + 1);
    selectDigitalFxLayoutEffect();
}

//==============================================================================================
void MainComponent::refreshDigitalEffectGrid()
{
    // A new range limits a knob's value and reports the move; that is no edit of the user's and
    // must not reach the A6 as the new algorithm's parameter.
    const auto wasRefreshing = digitalEffectGridRefreshInProgress;
    // The former value is put back afterwards instead of false, so a refresh running inside
    // another one does not lift the outer one's guard.
    digitalEffectGridRefreshInProgress = true;
    refreshDigitalEffectGridCells();
    digitalEffectGridRefreshInProgress = wasRefreshing;

    // Which columns take a band and how wide the CONFIG cells are depends on the labels, so a new
    // algorithm can move the widgets. Off this page the layout is left alone.
    if (currentPageGroup == pageEffects)
        layoutEffectGridBands (storedEffectGridArea);

    refreshEffectsRouting();
    showDetailsForSelectedTarget();
}

void MainComponent::refreshDigitalEffectGridCells()
{
    const auto a = clampedAlgorithm (digitalEffectAlgorithm);

    // Custom knob ranges belong to the algorithm they were made for. They are dropped when the
    // algorithm changes, while a further refresh of the same one keeps them.
    if (a != rangesResetForAlgorithm)
    {
        for (auto& column : digitalEffectKnobs)
            for (auto& knob : column)
                knob.clearCustomRange();

        rangesResetForAlgorithm = a;
    }

    // Algorithms 0 to 2 get send steps of 0.01, the rest whole percents. The output slider moves
    // in whole percents for all of them.
    digitalFxSendSlider.setRange (0.0, 100.0, a <= 2 ? 0.01 : 1.0);
    digitalFxOutputSlider.setRange (0.0, 100.0, 1.0);

    const auto parallel = isParallelEffectAlgorithm (a);
    // Looked up once before the loops, as each search walks the CONFIG rows. A missing row is -1
    // and equals no r below.
    const auto outputRow0 = digitalEffectOutputRow (0), outputRow1 = digitalEffectOutputRow (1);

    for (int c = 0; c < gridSize; ++c)
    {
        const auto columnTitle = digitalEffectColumnTitle (c);
        digitalEffectColumnTitles[static_cast<size_t> (c)].setText (columnTitle, juce::dontSendNotification);

        for (int r = 0; r < gridSize; ++r)
        {
            auto& knob = digitalEffectKnobs[static_cast<size_t> (c)][static_cast<size_t> (r)];
            auto& name = digitalEffectNameLabels[static_cast<size_t> (c)][static_cast<size_t> (r)];
            auto& box = digitalEffectValueBoxes[static_cast<size_t> (c)][static_cast<size_t> (r)];
            const auto label = digitalEffectCellLabel (c, r);
            const auto empty = isEmptyEffectLabel (label);
            const auto nrpn = digitalEffectCellNrpn (c, r);
            const auto normalised = normalizeEffectLabel (label);

            // The short density label is ambiguous, so its caption comes from the parameter's full
            // title. Other labels are shown as they are.
            const auto caption = normalised == "DENS" ? densityCaption (digitalEffectParameterTitle (label, columnTitle, nrpn))
                                                      : label.trim().toUpperCase();
            name.setText (empty ? juce::String ("-") : caption, juce::dontSendNotification);
            setFontIfDifferent (name, LookDrawing::makeFont (caption == "DEL. DENSITY" ? 11.0f : 12.0f, true));
            box.setFont (LookDrawing::makeFont (a <= 1 ? 12.0f : 14.0f, true));

            // Send cells move in hundredths, and predelay and spread of algorithm 1 in steps of
            // 0.4. What fits none of the tests keeps whole steps.
            auto step = 1.0;

            if (isSendConfigLabel (c, label))
                step = 0.01;
            else if (a == 1 && c > 0 && (normalised == "PREDELAY" || normalised == "SPREAD"))
                step = 0.4;

            // Tested last and on its own, so it overrides the choice above: a CONFIG label that
            // counts as both send and output gets whole steps.
            if (isOutputConfigLabel (c, label))
                step = 1.0;

            // The range has to be set before the value is read for the text below, because a
            // narrower range can limit the knob. A pan cell at -50 that becomes a percent cell,
            // for example, no longer fits into 0..100.
            knob.setNormalRange (isPanLabel (label) ? -100.0 : 0.0, 100.0, step);
            box.setText (empty ? juce::String ("--") : digitalEffectValueText (label, knob.getValue(), nrpn),
                         juce::dontSendNotification);

            // The CONFIG sliders are copies of knobs, so they are brought into line here without
            // notification; otherwise their handlers would treat the refresh as a move.
            if (c == 0 && ! empty)
            {
                // A parallel algorithm has two outputs, so the send slider shows the first OUT row
                // and the output slider the second. A SEND label plays no part in this case.
                if (parallel)
                {
                    if (r == outputRow0)
                        digitalFxSendSlider.setValue (knob.getValue(), juce::dontSendNotification);
                    else if (r == outputRow1)
                        digitalFxOutputSlider.setValue (knob.getValue(), juce::dontSendNotification);
                }
                else if (labelContainsSend (label))
                {
                    digitalFxSendSlider.setValue (knob.getValue(), juce::dontSendNotification);
                }
                else if (label.containsIgnoreCase ("OUT"))
                {
                    digitalFxOutputSlider.setValue (knob.getValue(), juce::dontSendNotification);
                }
            }
        }
    }
}

// Works on the texts now on display, not on fresh labels, so a name that was set elsewhere
// survives and is only put in upper case. Ranges and values are left alone.
void MainComponent::refreshDigitalEffectGridLabels()
{
    // Known spellings of a density caption after spaces, dots, hyphens and underscores are taken
    // out.
    static const juce::StringArray densityTexts { "DENS", "DENSITY", "DELDENSITY", "DELAYDENSITY", "REVERBDENSITY" };

    for (int c = 0; c < gridSize; ++c)
    {
        for (int r = 0; r < gridSize; ++r)
        {
            const auto label = digitalEffectCellLabel (c, r);

            if (isEmptyEffectLabel (label))
                continue;

            auto& name = digitalEffectNameLabels[static_cast<size_t> (c)][static_cast<size_t> (r)];
            const auto current = name.getText();
            // "Del. Density" becomes "DELDENSITY" here and is found in the list above.
            const auto squeezed = current.trim().toUpperCase().removeCharacters (" .-_");

            // Both conditions are needed: the cell must be a density parameter, and its text must
            // still be one of the standard captions. Any other text counts as a name of its own
            // and is kept.
            if (normalizeEffectLabel (label) == "DENS" && densityTexts.contains (squeezed))
            {
                const auto caption = densityCaption (digitalEffectParameterTitle (label, digitalEffectColumnTitle (c),
                                                                                  digitalEffectCellNrpn (c, r)));
                name.setText (caption, juce::dontSendNotification);
                setFontIfDifferent (name, LookDrawing::makeFont (caption == "DEL. DENSITY" ? 11.0f : 12.0f, true));
            }
            else
            {
                name.setText (current.toUpperCase(), juce::dontSendNotification);
            }
        }
    }
}

// Reads the knob, which is where the grid keeps a cell's value. Outside the grid the answer is 0.
double MainComponent::digitalEffectCellValue (int column, int row)
{
    if (! isGridCell (column, row))
        return 0.0;

    return digitalEffectKnobs[static_cast<size_t> (column)][static_cast<size_t> (row)].getValue();
}

//==============================================================================================
void MainComponent::onDigitalEffectCellChanged (int c, int r)
{
    // The flag is raised while refreshDigitalEffectGrid changes the ranges; a value moved by that
    // is not sent.
    if (! isGridCell (c, r) || digitalEffectGridRefreshInProgress)
        return;

    const auto label = digitalEffectCellLabel (c, r);

    if (isEmptyEffectLabel (label))
        return;

    auto& knob = digitalEffectKnobs[static_cast<size_t> (c)][static_cast<size_t> (r)];
    auto value = knob.getValue();
    const auto pan = isPanLabel (label);

    // A pan value within half a step of the centre snaps to it, so -0.4 is shown and sent as 0.
    // The knob is corrected without notification, or it would call this handler again.
    if (pan && std::abs (value) < 0.5)
    {
        value = 0.0;

        if (std::abs (knob.getValue()) > 0.001)
            knob.setValue (0.0, juce::dontSendNotification);
    }

    const auto nrpn = digitalEffectCellNrpn (c, r);
    digitalEffectValueBoxes[static_cast<size_t> (c)][static_cast<size_t> (r)]
        .setText (digitalEffectValueText (label, value, nrpn), juce::dontSendNotification);
    // Uses the snapped value, so the CONFIG slider agrees with the value box and with what is
    // sent.
    mirrorConfigToSignalFlow (c, r, value);

    const auto raw = digitalEffectValueToRaw (c, label, value, pan);

    // Changing a grid parameter means the sound no longer matches the chosen preset. A CONFIG
    // change, such as the send level, leaves the assignment in place.
    if (c > 0)
        clearWedgePresetAssignment ("digital-effect parameter changed");

    // Stays empty when the cell cannot be described; the NRPN is still sent below, only without a
    // target id.
    juce::String targetId;

    if (const auto description = describeDigitalEffectCell (c, r))
    {
        targetId = makeEffectTargetId (c, r, description->nrpn);
        syncMacroKnobsWithTarget (targetId, raw, 0, 4095);

        // The details are rebuilt only when they show this very cell and are not suspended.
        if (! suspendDetails && targetId == selectedTargetId)
        {
            showDetailsForSelectedTarget();
            refreshMidiControlPage();
        }
    }

    // The host hears of the cell by its effect id (sendInterfaceNrpn reports it).
    sendInterfaceNrpn (c > 0 ? "DIGITAL EFFECTS PARAMETER" : "DIGITAL EFFECTS CONFIG PARAMETER", nrpn, raw, false, {},
                       suspendDetails ? juce::String() : targetId);
    // Comes last, so the routing view is refreshed after the knob, the sliders and the value box
    // have settled.
    refreshEffectsRouting();
}

// The counterpart of onDigitalEffectCellChanged for a value that arrives from outside. It updates
// the same displays, but sets the knob without notification, so the handler does not run and this
// method sends no NRPN. It does not clear the Wedge preset assignment either.
void MainComponent::applyDigitalEffectCellRaw (int column, int row, int raw)
{
    // Only cells of the grid: a negative column or row would index outside it.
    if (! isGridCell (column, row))
        return;

    noteStoredValue (HostTarget::effectCellStore (column, row));

    const auto label = digitalEffectCellLabel (column, row);
    // The conversion depends on the label, so the same raw value can mean a percent in one
    // algorithm and a pan position in another.
    const auto value = digitalEffectRawToValue (column, label, raw, isPanLabel (label));
    digitalEffectKnobs[static_cast<size_t> (column)][static_cast<size_t> (row)].setValue (value, juce::dontSendNotification);

    const auto nrpn = digitalEffectCellNrpn (column, row);
    digitalEffectValueBoxes[static_cast<size_t> (column)][static_cast<size_t> (row)]
        .setText (digitalEffectValueText (label, value, nrpn), juce::dontSendNotification);
    mirrorConfigToSignalFlow (column, row, value);

    // Macro knobs get the raw value as it came in, not one converted back from the knob, which may
    // have rounded it to its step.
    if (const auto description = describeDigitalEffectCell (column, row))
    {
        const auto id = makeEffectTargetId (column, row, description->nrpn);
        syncMacroKnobsWithTarget (id, raw, 0, 4095);
        refreshDetailsForTarget (id);
    }
}

// Copies a CONFIG value to the slider that stands for its row; other columns have no slider. Both
// handlers above come through here, and configSliderRow makes the same assignment the other way
// round, so the two must change together.
void MainComponent::mirrorConfigToSignalFlow (int column, int row, double value)
{
    if (column != 0 || row < 0 || row >= gridSize)
        return;

    const auto label = digitalEffectCellLabel (0, row);

    if (isParallelEffectAlgorithm (clampedAlgorithm (digitalEffectAlgorithm)))
    {
        // With OUT in rows 1 and 4, a change of row 1 moves the send slider and a change of row 4
        // the output slider.
        if (row == digitalEffectOutputRow (0))
            digitalFxSendSlider.setValue (value, juce::dontSendNotification);
        else if (row == digitalEffectOutputRow (1))
            digitalFxOutputSlider.setValue (value, juce::dontSendNotification);
    }
    else if (label.contains ("SEND"))
    {
        digitalFxSendSlider.setValue (value, juce::dontSendNotification);
    }
    else if (label.containsIgnoreCase ("OUT"))
    {
        digitalFxOutputSlider.setValue (value, juce::dontSendNotification);
    }
}

// Finds the CONFIG row a slider stands for. With OUT in rows 1 and 4 of a parallel algorithm, the
// send slider gives row 1 and the output slider row 4; otherwise the send slider gives the SEND
// row and the output slider the first OUT row. -1 means there is no such row.
int MainComponent::configSliderRow (bool outputSlider) const
{
    if (digitalEffectAlgorithm >= 0 && isParallelEffectAlgorithm (clampedAlgorithm (digitalEffectAlgorithm)))
        return digitalEffectOutputRow (outputSlider ? 1 : 0);

    return outputSlider ? digitalEffectOutputRow (0) : digitalEffectSendRow();
}

// A slider sends nothing by itself: it moves its knob, whose handler sends the NRPN and writes the
// value back to the slider. That write is silent, so the round ends there.
void MainComponent::onDigitalEffectConfigSliderMoved (bool outputSlider)
{
    const auto row = configSliderRow (outputSlider);

    // Without a matching row the slider moves on screen but has no knob to pass its value to.
    if (row < 0)
        return;

    const auto& slider = outputSlider ? digitalFxOutputSlider : digitalFxSendSlider;
    auto& knob = digitalEffectKnobs[0][static_cast<size_t> (row)];

    // The knob's handler sends; a value the knob already holds still has to reach the A6.
    if (knob.getValue() == slider.getValue())
        onDigitalEffectCellChanged (0, row);
    else
        knob.setValue (slider.getValue(), juce::sendNotificationSync);
}

//==============================================================================================
std::optional<EffectCellDescription> MainComponent::describeDigitalEffectCell (int column, int row)
{
    // The plain values come first and decide whether the cell can be described at all; the texts
    // are added only then.
    auto description = describeDigitalEffectCellValue (column, row);

    if (description.has_value())
    {
        const auto value = digitalEffectCellValue (column, row);
        description->valueText = digitalEffectValueText (description->label, value, description->nrpn);
        description->title = digitalEffectParameterTitle (description->label, digitalEffectColumnTitle (column), description->nrpn);
    }

    return description;
}

// The cheaper half of the description, without title and value text. A cell outside the grid,
// without a parameter or without an NRPN gives nullopt, so a description that exists carries a
// label and an NRPN.
std::optional<EffectCellDescription> MainComponent::describeDigitalEffectCellValue (int column, int row)
{
    if (! isGridCell (column, row))
        return std::nullopt;

    const auto label = digitalEffectCellLabel (column, row);

    if (isEmptyEffectLabel (label))
        return std::nullopt;

    const auto nrpn = column > 0 ? digitalEffectCellNrpn (column, row) : digitalEffectConfigNrpn (row);

    if (nrpn < 0)
        return std::nullopt;

    const auto value = digitalEffectCellValue (column, row);

    EffectCellDescription description;
    description.column = column;
    description.row = row;
    description.nrpn = nrpn;
    description.label = label;
    description.panDisplay = isPanLabel (label);
    // The raw value is worked out from the knob's position at this moment; the description does
    // not follow later moves.
    description.currentRaw = digitalEffectValueToRaw (column, label, value, description.panDisplay);
    return description;
}

// Reports the caller's raw value, limited to 0..4095, and not the one in the description. The
// description only supplies the NRPN for the id and shows that the cell exists.
void MainComponent::reportDigitalEffectCellToHost (int column, int row, int raw)
{
    if (const auto cell = describeDigitalEffectCell (column, row))
        reportTargetToHost (makeEffectTargetId (column, row, cell->nrpn), juce::jlimit (0, 4095, raw), 0, 4095);
}

std::optional<EffectCellDescription> MainComponent::describeLiveEffectCell (const EffectCellRef& cell, bool withTexts)
{
    // Callers that need only numbers can leave out the texts and save the title and value lookups.
    auto description = withTexts ? describeDigitalEffectCell (cell.column, cell.row) : describeDigitalEffectCellValue (cell.column, cell.row);

    // The reference may date from another algorithm. If it names row 2 of CONFIG with 3606 and
    // that row now has a different NRPN, it no longer means the same parameter and gives nullopt.
    // Parameter columns keep their NRPNs, so for them only an emptied cell does that.
    if (! description.has_value() || description->nrpn != cell.nrpn)
        return std::nullopt;

    return description;
}

// Turns a stored target id back into a live cell. An id that cannot be parsed and one that no
// longer fits the current algorithm give the same answer, nullopt, so callers cannot tell the two
// apart.
std::optional<EffectCellDescription> MainComponent::resolveEffectTargetId (const juce::String& id)
{
    const auto target = parseEffectTargetId (id);

    if (! target.has_value())
        return std::nullopt;

    return describeLiveEffectCell ({ target->column, target->row, target->nrpn });
}
