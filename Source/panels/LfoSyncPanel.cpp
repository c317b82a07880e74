/*
 * Edits the sync source and step size of four slots, 0..3, through one pair of dropdowns.
 * syncModels keeps the item ids of each slot, and the dropdowns show those of selectedLfo, so
 * switching slots loads them from the model. A choice in a dropdown is stored for the selected
 * slot first and then reported as a raw value. While refreshControls holds updating, the change
 * handlers neither store nor report.
 */
#include "panels/LfoSyncPanel.h"

#include "device/LfoTables.h"
#include "panels/LfoTriggerPanel.h"
#include "panels/PanelWidgetHelpers.h"
#include "widgets/LcdPaletteStyling.h"

using namespace panelwidgets;

int lfoSyncSourceIdForRaw (int raw) noexcept
{
    // Id 1 covers raw values up to 1024, id 2 covers 1025..3072 and id 3 the rest. The values from
    // lfoSyncSourceRawForId, 0, 2050 and 4095, each lead back to their own id.
    if (raw > 3072)
        return 3;

    return raw <= 1024 ? 1 : 2;
}

int lfoSyncSourceRawForId (int id) noexcept
{
    switch (id)
    {
        case 2:  return 2050;
        case 3:  return 4095;
        default: return 0;
    }
}

//==============================================================================================
LfoSyncPanel::LfoSyncPanel()
{
    for (auto* label : { &syncSourceLabel, &stepSizeLabel })
        addAndMakeVisible (*label);

    styleCaption (syncSourceLabel, "SYNC SOURCE");
    styleCaption (stepSizeLabel, "STEP SIZE");

    for (auto* box : { &syncSourceBox, &stepSizeBox })
    {
        addAndMakeVisible (*box);
        applyDropdownPalette (*box, true);
    }

    refreshSyncSources();
    fillStepSizes();

    syncSourceBox.onChange = [this]
    {
        storeSelection();

        if (! updating && onSyncSourceChanged != nullptr)
            onSyncSourceChanged (lfoSyncSourceRawForId (syncSourceBox.getSelectedId()));
    };

    stepSizeBox.onChange = [this]
    {
        storeSelection();

        if (! updating && onStepSizeChanged != nullptr)
        {
            // Item ids count from 1 and table rows from 0. With nothing selected the id is 0,
            // which the limit turns into the first row instead of an index before the table.
            const auto row = juce::jlimit (1, static_cast<int> (periodSizeSteps.size()), stepSizeBox.getSelectedId()) - 1;
            onStepSizeChanged (periodSizeSteps[static_cast<size_t> (row)].raw);
        }
    };
}

LfoSyncPanel::~LfoSyncPanel() = default;

void LfoSyncPanel::storeSelection()
{
    if (updating)
        return;

    auto& model = syncModels[static_cast<size_t> (juce::jlimit (0, 3, selectedLfo))];
    model.sourceId = syncSourceBox.getSelectedId();
    model.stepId = stepSizeBox.getSelectedId();
}

void LfoSyncPanel::setSyncValues (int slot, int syncSourceRaw, int periodSizeRaw)
{
    const auto index = juce::jlimit (0, 3, slot);
    auto& model = syncModels[static_cast<size_t> (index)];
    model.sourceId = lfoSyncSourceIdForRaw (syncSourceRaw);
    // The step found is a table row counted from 0, and fillStepSizes gives row 0 the id 1.
    model.stepId = 1 + nearestPeriodSizeStep (periodSizeRaw);

    // Values for a slot that is not selected are only stored; they appear when selectLfo picks it.
    if (index == selectedLfo)
        refreshControls();
}

void LfoSyncPanel::setSyncValuesForSelected (int syncSourceRaw, int periodSizeRaw)
{
    setSyncValues (selectedLfo, syncSourceRaw, periodSizeRaw);
}

void LfoSyncPanel::selectLfo (int slot)
{
    selectedLfo = juce::jlimit (0, 3, slot);
    refreshControls();
}

void LfoSyncPanel::refreshControls()
{
    const juce::ScopedValueSetter<bool> refreshing (updating, true);
    // The list is rebuilt first because the text of item 1 depends on the selected slot. The id it
    // carries over is the one shown before, so the model's id has to be set after it.
    refreshSyncSources();

    const auto& model = getSyncModel (selectedLfo);
    syncSourceBox.setSelectedId (model.sourceId, juce::dontSendNotification);
    stepSizeBox.setSelectedId (model.stepId, juce::dontSendNotification);
}

const LfoSyncPanel::LfoSyncModel& LfoSyncPanel::getSyncModel (int slot) const
{
    return syncModels[static_cast<size_t> (juce::jlimit (0, 3, slot))];
}

void LfoSyncPanel::refreshSyncSources()
{
    // Read before clear, which drops the selection. The first call, from the constructor, finds 0
    // here and falls back to item 1.
    const auto remembered = syncSourceBox.getSelectedId();
    syncSourceBox.clear (juce::dontSendNotification);
    syncSourceBox.addItem (selectedLfo == 3 ? "LOCAL S&H CLOCK" : "LOCAL LFO CLOCK", 1);
    syncSourceBox.addItem ("A6 GLOBAL CLOCK", 2);
    syncSourceBox.addItem ("MIDI CLOCK", 3);
    syncSourceBox.setSelectedId (remembered >= 1 && remembered <= 3 ? remembered : 1, juce::dontSendNotification);
}

void LfoSyncPanel::fillStepSizes()
{
    stepSizeBox.clear (juce::dontSendNotification);

    for (size_t row = 0; row < periodSizeSteps.size(); ++row)
        stepSizeBox.addItem (periodSizeSteps[row].text, static_cast<int> (row) + 1);

    // The starting step is found by its text, so it does not depend on the row's position in the
    // table; if no row matches, nothing is selected.
    for (int i = 0; i < stepSizeBox.getNumItems(); ++i)
        if (stepSizeBox.getItemText (i) == "QUARTER NOTE")
            stepSizeBox.setSelectedItemIndex (i, juce::dontSendNotification);
}

void LfoSyncPanel::resized()
{
    auto area = bounds (0, 0, getWidth(), getHeight());
    // Each row takes at most 52 of the height that is left: a height of 106 gives two full rows
    // with a gap of 2, a height of 60 leaves 6 for the second.
    placeCaptionOverDropdown (syncSourceLabel, syncSourceBox, area.removeFromTop (juce::jmin (52, area.getHeight())));
    area.removeFromTop (juce::jmin (2, area.getHeight()));
    placeCaptionOverDropdown (stepSizeLabel, stepSizeBox, area.removeFromTop (juce::jmin (52, area.getHeight())));
}
