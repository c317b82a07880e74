// The EFFECTS page's two routing displays and what they draw, and the details selection of the
// page's controls that are not parameter controls.
#include "editor/MainComponent.h"

#include "device/NrpnMessages.h"
#include "effects/DigitalEffectLabels.h"
#include "effects/DigitalEffectNames.h"
#include "effects/DigitalEffectTable.h"
#include "effects/DigitalEffectTexts.h"
#include "effects/DigitalEffectValues.h"
#include "effects/EffectRouting.h"
#include "parameters/ParameterTexts.h"
#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"

namespace
{
// Pulls any stored algorithm number into the table's range, so -1 becomes 0 and a number past the
// end becomes the last algorithm. Both the name lookup and the help mapping below go through it.
int clampedAlgorithm (int algorithm) noexcept
{
    return juce::jlimit (0, digitalEffectAlgorithmCount - 1, algorithm);
}

// Climbs from the clicked component through its parents and compares pointers at each level, so a
// click on a child, such as the text box inside a slider, still counts as a hit on the slider. A
// null click gives false.
bool hits (const juce::Component* clicked, std::initializer_list<const juce::Component*> group)
{
    for (auto* component = clicked; component != nullptr; component = component->getParentComponent())
        for (const auto* member : group)
            if (component == member)
                return true;

    return false;
}

// The fallback stands in only for a part that is missing. A part that exists but is empty is
// returned as it is, and the index must not be negative because only the upper end is tested.
juce::String partOr (const juce::StringArray& parts, int index, const char* fallback)
{
    return index < parts.size() ? parts[index] : juce::String (fallback);
}
} // namespace

//==============================================================================================
// Routing displays

void MainComponent::setUpEffectsRoutingDisplay (RoutingLcdDisplay& display, const juce::String& title)
{
    pageAreaComponent.addChildComponent (display);
    display.setText (title, juce::dontSendNotification);
    // The mode follows from the exact, case-sensitive title, so rewording a title also changes
    // what the display draws. A title outside these three leaves both modes off.
    display.setSignalFlowMode (title == "SIGNAL FLOW" || title == "ANALOG EFFECTS");
    display.setDigitalEffectsMode (title == "DIGITAL EFFECTS");
    display.setFont (LookDrawing::makeFont (11.0f, true));
    const auto font = programFontList.getSelectedId();
    // Ids below 3 turn the LCD font on, and id 2 picks its normalized variant. With nothing
    // selected the id is 0, which also counts as LCD font with the original variant.
    display.setLcdFontOptions (font < 3, font == 2 ? LcdFontVariant::normalized : LcdFontVariant::original);
    applyLcdPalette (display, true);
    display.setVisible (false);
}

void MainComponent::applyEffectsRoutingFont()
{
    // The same rule as in setUpEffectsRoutingDisplay, applied again to displays that already
    // exist. The two places must change together, or a display would switch look after the first
    // font change.
    const auto font = programFontList.getSelectedId();

    for (auto* display : { &analogEffectsDisplay, &digitalEffectsDisplay })
        display->setLcdFontOptions (font < 3, font == 2 ? LcdFontVariant::normalized : LcdFontVariant::original);
}

// Takes a fresh snapshot of column 0 at each call, reading the knobs themselves, so the routing
// drawings follow what is on screen.
EffectConfigColumn MainComponent::currentEffectConfigColumn() const
{
    EffectConfigColumn column;

    // The label count sets the bound, so the values and the knobs of column 0 need at least as
    // many rows.
    for (size_t row = 0; row < column.labels.size(); ++row)
    {
        column.labels[row] = digitalEffectCellLabel (0, static_cast<int> (row)).trim();
        column.values[row] = digitalEffectKnobs[0][row].getValue();
    }

    return column;
}

int MainComponent::digitalEffectConfigValue (const juce::StringArray& labels, bool sum) const
{
    return effectConfigValue (currentEffectConfigColumn(), labels, sum);
}

// The count n starts at 0: the callers below ask for "OUT" with 0 and then 1 to get the first and
// the second output row.
DigitalEffectConfigRowMatch MainComponent::findDigitalEffectConfigRow (const juce::StringArray& names, int n) const
{
    return findEffectConfigRow (currentEffectConfigColumn(), names, n);
}

SignalFlowLevels MainComponent::collectSignalFlowLevels() const
{
    SignalFlowLevels levels;
    levels.voiceMixLevel = juce::roundToInt (percentPairs[voiceMixLevelPair].knob.getValue());
    levels.voiceMixPan = juce::roundToInt (percentPairs[voiceMixPanPair].knob.getValue());
    levels.distortionSend = juce::roundToInt (percentPairs[distortionSendPair].knob.getValue());
    levels.distortionOutput = juce::roundToInt (percentPairs[distortionOutputPair].knob.getValue());
    levels.effectsSend = digitalEffectConfigValue ({ "SEND" }, false);
    // Output rows go by many labels and an effect can have a pair of them, such as OUT1 and OUT2,
    // so this asks for a sum where SEND asks for a single value.
    levels.effectsOutput = digitalEffectConfigValue ({ "OUT", "OUT1", "OUT2", "OUT L", "OUT R", "OUTL", "OUTR", "RM OUT", "HL OUT",
                                                       "PL OUT", "DL OUT", "CH OUT", "FL OUT" },
                                                     true);
    // The voice route is one choice: 1 is main, 2 is aux, and any other value lights neither path.
    levels.voiceToMain = voiceMixOutputRoute == 1;
    levels.voiceToAux = voiceMixOutputRoute == 2;
    // The distortion outputs are independent bits, so several can be on at once: a mask of 5 feeds
    // main and DFX2 but not DFX1.
    levels.distortionToMain = (distortionOutputMask & 1) != 0;
    levels.distortionToDfx1 = (distortionOutputMask & 2) != 0;
    levels.distortionToDfx2 = (distortionOutputMask & 4) != 0;
    return levels;
}

void MainComponent::refreshEffectsRouting()
{
    // The analog display is fed first and in every case, since its levels do not depend on the
    // topology chosen below.
    analogEffectsDisplay.setSignalFlowLevels (collectSignalFlowLevels());

    const juce::String name (algorithmName (clampedAlgorithm (digitalEffectAlgorithm)));
    const auto topology = effectRoutingConfigurationOf (name);
    const auto pan = findDigitalEffectConfigRow ({ "PAN" }, 0);
    auto& display = digitalEffectsDisplay;

    // Cleared before the branches because a topology that matches none of them sets no new
    // routing, and the drawing of the previous algorithm would otherwise remain.
    display.clearRoutingTopology();
    display.setEffectName (name);
    display.setPanParameter (pan.found, pan.value);

    if (topology.equalsIgnoreCase ("Parallel"))
    {
        // The effect names come out of the algorithm's own name, split at the plus sign. A name
        // with no second part shows "Effect 2" instead.
        const auto parts = splitRouteText (name, "+");
        const auto blend = findDigitalEffectConfigRow ({ "BLEND" }, 0);
        const auto out1 = findDigitalEffectConfigRow ({ "OUT" }, 0);
        const auto out2 = findDigitalEffectConfigRow ({ "OUT" }, 1);
        display.setParallelRouting (blend.value, partOr (parts, 0, "Effect 1"), partOr (parts, 1, "Effect 2"),
                                    out1.found ? out1.label : juce::String ("OUT 1"), out1.value,
                                    out2.found ? out2.label : juce::String ("OUT 2"), out2.value);
    }
    else if (topology.equalsIgnoreCase ("Dual Mono"))
    {
        // Here the name is split at the colon, left side first, and the first and second "OUT"
        // rows are taken as left and right in that same order.
        const auto parts = splitRouteText (name, ":");
        const auto left = findDigitalEffectConfigRow ({ "OUT" }, 0);
        const auto right = findDigitalEffectConfigRow ({ "OUT" }, 1);
        display.setDualMonoRouting (pan.value, partOr (parts, 0, "Effect L"), partOr (parts, 1, "Effect R"),
                                    left.found ? left.label : juce::String ("OUT L"), left.value,
                                    right.found ? right.label : juce::String ("OUT R"), right.value);
    }
    else if (topology.equalsIgnoreCase ("Multi Chain"))
    {
        const auto parts = splitRouteText (name, ">");
        const auto mix = findDigitalEffectConfigRow ({ "MIX" }, 0);
        display.setMultiChainRouting (mix.value, partOr (parts, 0, "Effect 1"), partOr (parts, 1, "Effect 2"));
    }
    else if (topology.equalsIgnoreCase ("Triple Chain"))
    {
        const auto parts = splitRouteText (name, ">");
        // The two mixes have different labels, so each is the first match of its own name, unlike
        // the paired "OUT" rows, which share one name and differ by n.
        const auto mix1 = findDigitalEffectConfigRow ({ "MIX 1" }, 0);
        const auto mix2 = findDigitalEffectConfigRow ({ "MIX 2" }, 0);
        display.setTripleChainRouting (mix1.value, mix2.value, partOr (parts, 0, "Effect 1"), partOr (parts, 1, "Effect 2"),
                                       partOr (parts, 2, "Effect 3"));
    }
}

//==============================================================================================
// Details selection

bool MainComponent::showSliderDetails (const juce::String& name, int nrpn, const juce::Slider& control, bool bipolar)
{
    // The knob holds a percentage, while the details work in raw 0 to 4095. The bipolar flag must
    // match the control: pan passes true, the levels pass false.
    selectInterfaceTarget (name, nrpn, percentToRaw (control.getValue(), bipolar), 0, 4095, {}, {}, true);
    // Always true, so a click handler can return this call directly as "handled".
    return true;
}

bool MainComponent::selectDigitalEffectCell (int c, int r)
{
    // Both this test and the empty-label test come before any state is touched, so a refused cell
    // leaves the earlier selection as it was.
    if (c < 0 || c > 5 || r < 0 || r > 5)
        return false;

    const auto label = digitalEffectCellLabel (c, r);

    if (isEmptyEffectLabel (label))
        return false;

    const auto a = clampedAlgorithm (digitalEffectAlgorithm);
    const auto columnTitle = digitalEffectColumnTitle (c);
    // Column 0 holds the config rows, whose numbers depend on the row alone; columns 1 to 5 need
    // column and row.
    const auto nrpn = c > 0 ? digitalEffectCellNrpn (c, r) : digitalEffectConfigNrpn (r);
    const auto value = digitalEffectCellValue (c, r);
    const auto raw = digitalEffectValueToRaw (c, label, value, isPanLabel (label));
    const auto valueText = digitalEffectValueText (label, value, nrpn);

    hideModOverlay();
    // Drops the parameter selected before, so that it does not stay selected beside the effect
    // cell.
    selectedParameterId = {};

    const auto description = describeDigitalEffectCell (c, r);
    // A cell without a description gets an empty target id, and that empty id is still what the
    // macro assignment below receives.
    selectedTargetId = description.has_value() ? makeEffectTargetId (c, r, description->nrpn) : juce::String();

    const auto mappingId = findEffectMappingId (a, columnTitle, label, nrpn);
    // Without a mapping of its own, the cell falls back to a general help topic, one for column 0
    // and another for the rest.
    helpKey = mappingId.isNotEmpty() ? mappingId : juce::String (c > 0 ? "effects.digitalParams" : "effects.digitalConfigParams");
    parameterChangeSource = changeSourceEditor;
    detailsParameterName = digitalEffectParameterTitle (label, columnTitle, nrpn);

    parameterDetailsDisplay.setDisplayText (digitalEffectDetailsText (label, columnTitle, nrpn, raw, valueText));

    // Must follow the lines that set the target id, since the macro is given the id of this cell
    // and not of the one selected before.
    assignTargetToSelectedMacro (selectedTargetId, raw, 0, 4095);
    refreshParameterHelpPanel();

    if (digitalFxConfigDisplay.isVisible())
        digitalFxConfigDisplay.setDisplayText (refreshDigitalEffectHelpPanel());

    refreshMidiControlPage();
    return true;
}

// The tests run in order and the first hit decides. True means the click selected something; false
// means the click was null, hit none of these controls, or hit one with nothing to describe.
bool MainComponent::refreshDigitalEffectsSelectionPanel (juce::Component* clicked)
{
    if (clicked == nullptr)
        return false;

    const auto select = [this] (const juce::String& name, int nrpn, int value, int minimum, int maximum, const juce::String& text)
    {
        selectInterfaceTarget (name, nrpn, value, minimum, maximum, text, {}, true);
        return true;
    };

    const auto pairHit = [clicked] (const PercentSliderPair& pair)
    { return hits (clicked, { &pair.caption, &pair.knob, &pair.slider, &pair.valueBox }); };

    if (hits (clicked, { &voiceOutCaption, &voiceOutButton, &voiceOutLed }))
        return select ("VOICE MIX VOICE OUTPUT", voiceOutputNrpnNumber, voiceOutputOn ? 1 : 0, 0, 1, {});

    if (pairHit (percentPairs[voiceMixLevelPair]))
        return showSliderDetails ("VOICE MIX LEVEL", 3072, percentPairs[voiceMixLevelPair].knob, false);

    if (pairHit (percentPairs[voiceMixPanPair]))
        return showSliderDetails ("VOICE MIX PAN", 3073, percentPairs[voiceMixPanPair].knob, true);

    if (hits (clicked, { &voiceMixRouteButton, &voiceMixRouteCaption, &voiceMixRouteLeds[0], &voiceMixRouteLeds[1],
                         &voiceMixRouteLeds[2], &voiceMixRouteLabels[0], &voiceMixRouteLabels[1], &voiceMixRouteLabels[2] }))
        return select ("VOICE MIX OUTPUT", voiceMixOutputNrpnNumber, voiceMixOutputToRaw (voiceMixOutputRoute), 0, 4095, {});

    if (pairHit (percentPairs[distortionSendPair]))
        return showSliderDetails ("ANALOG DISTORTION SEND", 3331, percentPairs[distortionSendPair].knob, false);

    if (pairHit (percentPairs[distortionOutputPair]))
        return showSliderDetails ("ANALOG DISTORTION OUTPUT", 3332, percentPairs[distortionOutputPair].knob, false);

    if (hits (clicked, { &distortionTypeSelector, &distortionTypeCaption }))
        return select ("ANALOG DISTORTION TYPE", distortionTypeNrpnNumber,
                       analogDistortionTypeToRaw (distortionTypeSelector.getSelectedId()), 0, 4095, distortionTypeSelector.getText());

    // The route button covers all three outputs at once, so it is shown with -1 in place of a
    // number and with the whole mask as its value, 0 to 7.
    if (hits (clicked, { &distortionRouteButton, &distortionRouteCaption }))
        return select ("ANALOG DISTORTION OUTPUT ROUTE", -1, distortionOutputMask & 7, 0, 7, outputRouteText (distortionOutputMask & 7));

    for (size_t j = 0; j < distortionOutputs.size(); ++j)
    {
        if (hits (clicked, { &distortionOutputLeds[j], &distortionOutputLabels[j] }))
        {
            // Each output has its own number and is either fully on or off: with a mask of 5, the
            // output whose bit is 2 reads 0 and the one whose bit is 4 reads 4095.
            const auto& output = distortionOutputs[j];
            return select (output.actionText, output.nrpn, (distortionOutputMask & output.bit) != 0 ? 4095 : 0, 0, 4095, {});
        }
    }

    // A filter of zero or less is shown as 1 and a large one is capped at the category count. The
    // maximum is kept at 1 or more, so an empty selector does not give a range that ends below its
    // start.
    if (hits (clicked, { &effectCategorySelector }))
        return select ("DIGITAL EFFECTS CATEGORY", -1, effectCategoryFilter <= 0 ? 1 : juce::jmin (effectCategoryFilter, effectCategoryCount),
                       1, juce::jmax (1, effectCategorySelector.getNumItems()), effectCategoryName());

    if (hits (clicked, { &wedgePresetSelector }))
    {
        // -1 stands for no preset and is part of the range, so the name is looked up only from 0
        // upwards.
        const auto preset = juce::jlimit (-1, 227, selectedWedgePreset);
        return select ("WEDGE PRESET", -1, preset, -1, 227,
                       preset < 0 ? juce::String ("No Wedge preset assigned") : wedgePresetName (preset));
    }

    // Described as a pick from its menu or the A6 shows it: by the algorithm's name.
    if (hits (clicked, { &effectSelector }))
    {
        const auto selection = describeInterfaceNrpn (NrpnMessages::digitalEffectAlgorithmNrpn);
        // The && keeps the optional from being read when it is empty; the click then returns
        // false.
        return selection.has_value()
            && select (selection->displayName, selection->nrpn, selection->rawValue, selection->rawMinimum, selection->rawMaximum,
                       selection->valueText);
    }

    for (const auto output : { false, true })
    {
        if (hits (clicked, { output ? &digitalFxOutputSlider : &digitalFxSendSlider }))
        {
            // A negative row means no config row belongs to this slider, and the click then
            // selects nothing. Otherwise the slider selects the same column 0 cell as the knob of
            // that row.
            const auto row = configSliderRow (output);
            return row >= 0 && selectDigitalEffectCell (0, row);
        }
    }

    // The cell grid comes last. The first hit ends the search even when the cell's label is empty,
    // because the false from selectDigitalEffectCell is returned as it is.
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 6; ++r)
        {
            const auto cc = static_cast<size_t> (c), rr = static_cast<size_t> (r);

            if (hits (clicked, { &digitalEffectKnobs[cc][rr], &digitalEffectNameLabels[cc][rr], &digitalEffectValueBoxes[cc][rr] }))
                return selectDigitalEffectCell (c, r);
        }

    return false;
}
