#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "parameters/ModRouteFields.h"
#include "widgets/A6CustomRangeSlider.h"

#include <array>
#include <functional>
#include <vector>

/** The destinations of one section of the MODS overlay: its title and its first and last
    destination index. */
struct ModOverlaySection
{
    const char* title;
    int first;
    int last;
};

/** The section's title and destinations; any index outside 0..9 gives the first nine
    destinations under "MODS". */
ModOverlaySection modOverlaySection (int section) noexcept;

/** The quantities a destination can modulate, in the order of the overlay's type selector;
    empty for a name the table does not know. */
juce::StringArray modOverlayTypeList (const juce::String& destination);

/** The MODS overlay: edits the 47 modulation routes one section at a time, and is the
    editor's one store of their values. Values that arrive from the A6 or from a decoded
    Program are stored with setRouteValues, which reports nothing; every edit the user makes
    in the overlay is reported through the callbacks. */
class ModOverlayPanel : public juce::Component
{
public:
    ModOverlayPanel();
    ~ModOverlayPanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    void showSection (int section);
    void selectDestination (const juce::String& destination);
    void setRouteValues (const juce::String& destination, bool enabled, int category, int source, int type,
                         double level, double offset);

    /** The index of the name among the 47 destinations (exact comparison), or -1. */
    static int destinationIndex (const juce::String& destination);

    void fillSourceCategories();
    void showRouteValues();
    void refreshEnableLed();

    void setPanelColour (juce::Colour colour);
    void setLookAndFeels (juce::LookAndFeel* switchLook, juce::LookAndFeel* knobLook, juce::LookAndFeel* valueSliderLook);
    void setLedImages (const juce::Image& lit, const juce::Image& unlit);
    void setColouredLedImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white);
    void setLedColour (const juce::String& name);

    /** The stored values of all routes, in route-table order. */
    const ModRouteStates& routeStates() const noexcept { return routes; }
    const juce::String& currentDestination() const noexcept { return current; }
    int currentSection() const noexcept { return section; }
    int visibleDestinationCount() const noexcept { return static_cast<int> (visibleDestinations.size()); }

    std::function<void()> onClose;
    std::function<void (const juce::String& destination, bool enabled)> onEnableChanged;
    std::function<void (const juce::String& destination, const juce::String& field, int category, int source, int type,
                        double level, double offset)> onRouteChanged;

    // The children, reachable for the owner's layout ids and for tests.
    juce::Label titleLabel;
    juce::TextButton closeButton { "CLOSE" };
    std::array<juce::TextButton, modRouteCount> destinationButtons;
    juce::Label sourceCaption, categoryCaption, typeCaption, levelCaption, offsetCaption, destinationCaption;
    juce::TextButton enableSwitch;
    juce::ImageComponent enableLed;
    juce::Label enableCaption;
    juce::ComboBox categorySelector, sourceSelector, typeSelector;
    A6CustomRangeSlider levelKnob, offsetKnob;
    A6Slider levelSlider, offsetSlider;
    juce::Label levelValueLabel, offsetValueLabel;

private:
    struct KnobRow
    {
        A6CustomRangeSlider& knob;
        juce::Slider& slider;
        juce::Label& label;
    };

    void fillSourceList();
    void fillTypeList();
    void storeShownRouteValues();
    void notifyRouteChanged (const juce::String& field);
    void refreshValueLabels();
    void setValueLabelsActive (bool active);
    bool isCurrentRouteEnabled() const;
    void enableSwitchClicked();
    void categoryChanged();
    /** A knob moved: snapped to the A6's scale, shown on its slider and label, reported. */
    void knobChanged (KnobRow row, bool level);
    juce::Image litLedImage() const;

    ModRouteStates routes {};
    juce::String current;
    int section = 0;
    std::vector<int> visibleDestinations;
    juce::Colour panelColour { 0xff17457d };
    juce::String ledColourName { "green" };
    juce::Image litImage, unlitImage, redImage, orangeImage, whiteImage;
    bool updating = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModOverlayPanel)
};
