#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "panels/KnobControlGroup.h"
#include "panels/LfoTriggerDisplay.h"
#include "panels/ModSourceLists.h"
#include "panels/PanelLeds.h"

#include <array>
#include <functional>

/** The trigger section of an LFO: which modulation source triggers it (category and type),
    the trigger level, the trigger type (which crossings of the level fire) and free-run, with
    a picture of the source. It keeps the settings of four sections (LFO 1-3 and the sample
    and hold) and shows one. Two other owners switch it into a variant once after
    construction: the envelope trigger overlays (a seven-item trigger mode instead of the
    FREERUN switch) and the arpeggiator (RE-TRIG, TRIGGER VOX and TRIGGER MODE, and shorter
    source lists). Values pushed in by the editor never come back out through a callback. */
class LfoTriggerPanel : public juce::Component
{
public:
    LfoTriggerPanel();
    ~LfoTriggerPanel() override;

    /** The raw source value (triggerSourceRawValue). */
    std::function<void (int)> onSourceChanged;
    /** The trigger level, -100..100. */
    std::function<void (double)> onLevelChanged;
    /** The raw trigger type (polarityRawValue). */
    std::function<void (int)> onTriggerTypeChanged;
    /** The new free-run (RE-TRIG in the arpeggiator) state. */
    std::function<void (bool)> onFreerunChanged;
    /** The item id 1..7 of the envelope variant's trigger mode dropdown. */
    std::function<void (int)> onFreerunModeChanged;
    /** The raw values of TRIGGER VOX and TRIGGER MODE. */
    std::function<void (int)> onTriggerVoxChanged;
    std::function<void (int)> onTriggerModeChanged;

    /** One section's stored settings (item ids of the dropdowns). */
    struct TriggerSettings
    {
        int categoryId = 1;
        int typeId = 1;
        int polarityId = 1;
        int freerunModeId = 1;
        double level = 100.0;
        bool freerun = false;
    };

    //==============================================================================================
    // Editor to panel

    /** Stores one section's settings; the shown section is refreshed. A section without a
        free-run parameter keeps its free-run state unless it is the shown one. */
    void setTriggerValues (int index, int sourceRaw, double level, int triggerTypeRaw, bool hasFreerun, bool freerunOn);
    /** Shows section 0..3 (clamped), giving the level knob that context key. */
    void selectLfo (int index);
    /** The same, first storing the shown controls when the section changes. */
    void selectIndexKeepingEdits (int index);
    /** Shows the stored settings of the selected section, without reporting. */
    void refreshControls();
    /** Stores the shown controls into the selected section; nothing while updating. */
    void storeControls();

    /** Setters on the selected section, each followed by refreshControls. */
    void setTriggerSource (int raw);
    void setTriggerLevel (double level);
    void setTriggerTypeRaw (int raw);
    void setFreerun (bool on);
    /** TRIGGER VOX and TRIGGER MODE take the item of an evenly spaced raw value. */
    void setTriggerVoxRaw (int raw);
    void setTriggerModeRaw (int raw);

    //==============================================================================================
    // Getters

    /** The shown source's raw value; GLOBAL RANDOM is 1418 in the arpeggiator variant. */
    int triggerSourceRawValue() const;
    /** The shown trigger type's raw value. */
    int polarityRawValue() const;
    double triggerLevel() const;
    bool isFreerun() const;
    int triggerVoxRawValue() const;
    int triggerModeRawValue() const;
    int getSelectedIndex() const noexcept { return selectedIndex; }
    const TriggerSettings& getSettings (int index) const;
    A6CustomRangeSlider& getLevelKnob() noexcept  { return levelGroup.knob; }
    juce::Slider& getLevelSlider() noexcept       { return levelGroup.slider; }

    /** The trigger type raw value of a polarity item text; 1600 (POSITIVE) for any other. */
    static int polarityRawValueForText (const juce::String& text);
    /** The polarity item id (1..6) of a raw trigger type. */
    static int polarityIdForRaw (int raw) noexcept;

    //==============================================================================================
    // Looks

    void setLedColour (const juce::String& name);
    void setLedOnImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white);
    void setLedBaseImages (const juce::Image& lit, const juce::Image& unlit);
    void setButtonLookAndFeel (juce::LookAndFeel* look);
    void setSliderLookAndFeel (juce::LookAndFeel* look);
    void setKnobLookAndFeel (juce::LookAndFeel* look);

    /** Switch the panel into a variant, once, right after construction. */
    void setRetriggerMode();
    void setEnvelopeMode();
    bool isRetriggerMode() const noexcept { return retriggerMode; }
    bool isEnvelopeMode() const noexcept  { return envelopeMode; }

    void resized() override;

    // The controls, reachable for the owner's looks and for tests.
    juce::Label categoryCaption, typeCaption;
    juce::ComboBox categoryCombo, typeCombo;
    KnobControlGroup levelGroup;
    juce::Label polarityCaption;
    juce::ComboBox polarityCombo;
    juce::Label freerunCaption;
    juce::TextButton freerunButton;
    juce::ImageComponent freerunLed;
    juce::ComboBox freerunModeCombo;
    juce::Label voxCaption;
    juce::ComboBox voxCombo;
    juce::Label modeCaption;
    juce::ComboBox modeCombo;
    LfoTriggerDisplay display;

private:
    void rebuildSourceCategories();
    void rebuildSourceTypes();
    void refreshDisplay();
    void refreshLevelValueBox();
    void refreshFreerunLed();
    /** The category and type a raw source selects in this variant. */
    ModSource sourceForRaw (int raw) const noexcept;
    TriggerSettings& shownSettings() noexcept;

    void layoutTriggerVariant (int W, int H);
    void layoutRetriggerVariant (int W, int H);
    void layoutLevelRow (juce::Rectangle<int> row);

    void handleCategoryChange();
    void handleTypeChange();
    void handlePolarityChange();
    void handleFreerunClick();
    void handleFreerunModeChange();

    PanelLedLook ledLook;
    int selectedIndex = 0;
    bool updating = false;
    std::array<TriggerSettings, 4> settings;
    bool freerun = false;
    bool envelopeMode = false;
    bool retriggerMode = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoTriggerPanel)
};

/** A caption over a dropdown in a cell: the caption up to 18 high, then a gap of up to 2 and
    the dropdown up to 30 high. */
void placeCaptionOverDropdown (juce::Label& caption, juce::ComboBox& combo, juce::Rectangle<int> cell);
