#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

/** The sync-source item id (1 local clock, 2 A6 global clock, 3 MIDI clock) of a received raw value. */
int lfoSyncSourceIdForRaw (int raw) noexcept;
/** The raw value an item id sends: 0, 2050 or 4095; 0 for any other id. */
int lfoSyncSourceRawForId (int id) noexcept;

/** How the LFO chosen by the page's tabs is clocked: SYNC SOURCE and STEP SIZE, for LFO 1-3
    and the sample-and-hold slot. It keeps each slot's choice; values the editor pushes in
    never come back out through a callback. */
class LfoSyncPanel : public juce::Component
{
public:
    LfoSyncPanel();
    ~LfoSyncPanel() override;

    /** The raw sync source: 0, 2050 or 4095. */
    std::function<void (int)> onSyncSourceChanged;
    /** The raw period size of the chosen step. */
    std::function<void (int)> onStepSizeChanged;

    /** One slot's choice as item ids. */
    struct LfoSyncModel
    {
        int sourceId = 1;
        int stepId = 10;
    };

    /** Stores a slot's received sync-source and period-size raws; the nearest step is
        chosen, a tie going to the shorter one. */
    void setSyncValues (int slot, int syncSourceRaw, int periodSizeRaw);
    void setSyncValuesForSelected (int syncSourceRaw, int periodSizeRaw);
    /** Shows slot 0..3 (clamped); slot 3 calls its local clock "LOCAL S&H CLOCK". */
    void selectLfo (int slot);
    /** Shows the selected slot's choice without reporting it. */
    void refreshControls();

    const LfoSyncModel& getSyncModel (int slot) const;
    int getSelectedLfo() const noexcept { return selectedLfo; }

    void resized() override;

    juce::Label syncSourceLabel;
    juce::ComboBox syncSourceBox;
    juce::Label stepSizeLabel;
    juce::ComboBox stepSizeBox;

private:
    void refreshSyncSources();
    void fillStepSizes();
    void storeSelection();

    int selectedLfo = 0;
    bool updating = false;
    std::array<LfoSyncModel, 4> syncModels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoSyncPanel)
};
