/*
 * Edits modulation routes in an overlay, where a section picks a run of destination buttons and
 * the chosen destination fills three selectors, two knobs with matching sliders, and an enable
 * light. The shared state is the routes array, indexed like modRouteTable and destinationButtons,
 * plus the current name that says which entry the widgets stand for. A user edit passes from the
 * widget into routes and then out through a callback. Incoming values pass from routes to the
 * widgets while the updating flag blocks storing and reporting. The widgets must therefore be
 * stored before current changes and reloaded afterwards.
 */
#include "ModOverlayPanel.h"

#include "device/ValueMapping.h"
#include "panels/ModSourceLists.h"
#include "panels/PanelLeds.h"
#include "widgets/LcdPaletteStyling.h"

#include <tuple>

namespace
{
// Both numbers are inclusive indices into modRouteTable and destinationButtons, so 0 to 8 means
// nine buttons. The ranges join without gaps from 0 to 46; reordering the route table means
// changing them too. A section may hold at most ten destinations, because resized lays them out in
// two rows of five.
constexpr std::array<ModOverlaySection, 10> sections { {
    { "OSCILLATOR MODS", 0, 8 },
    { "LFO MODS", 9, 12 },
    { "PRE FILTER MIX MODS", 13, 18 },
    { "FILTER MODS", 19, 24 },
    { "POST FILTER MIX MODS", 25, 30 },
    { "ENV 1 MODS", 31, 33 },
    { "ENV 2 MODS", 34, 36 },
    { "ENV 3 MODS", 37, 39 },
    { "EFFECTS MODS", 40, 42 },
    { "PERFORMANCE MODS", 43, 46 },
} };

struct SelectorColours
{
    juce::uint32 background, text, outline, arrow;
};

constexpr SelectorColours activeSelector { 0xffc9d900, 0xff1a2200, 0xff354000, 0xff1a2200 };
constexpr SelectorColours inactiveSelector { 0xff5f625d, 0xff242624, 0xff2f312f, 0xff242624 };

constexpr juce::uint32 captionColour = 0xff151515;

/** Values within 5 of the centre are the A6's zero: the knob rests there. */
double snapNearZero (double value) noexcept
{
    // Both ends are included: 5.0 and -5.0 become 0, while 5.01 passes through unchanged.
    return value >= -5.0 && value <= 5.0 ? 0.0 : value;
}

juce::String twoDecimals (double value)
{
    // Tiny negatives would otherwise print as "-0.00"; with this test -0.004 reads "0.00".
    return juce::String (std::abs (value) < 0.005 ? 0.0 : value, 2);
}

void styleCaption (juce::Label& label, const juce::String& text, float size)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, juce::Colour (captionColour));
    label.setFont (juce::Font (size, juce::Font::bold));
    label.setJustificationType (juce::Justification::centred);
}

void setSelectorColours (juce::ComboBox& box, const SelectorColours& colours)
{
    box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (colours.background));
    box.setColour (juce::ComboBox::textColourId, juce::Colour (colours.text));
    box.setColour (juce::ComboBox::outlineColourId, juce::Colour (colours.outline));
    box.setColour (juce::ComboBox::arrowColourId, juce::Colour (colours.arrow));
}

void setUpModSlider (juce::Slider& slider)
{
    slider.setRange (-100.0, 100.0, 0.01);
    slider.setValue (0.0, juce::dontSendNotification);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    // These parameters describe velocity dragging without switching it on; holding shift swaps
    // into it for fine adjustment.
    slider.setVelocityModeParameters (0.2, 1, 0.05, true, juce::ModifierKeys::shiftModifier);
}

void selectIdOrFirst (juce::ComboBox& box, int id)
{
    // Ids count from 1, and an id the list does not hold falls back to the first entry. With four
    // items, id 3 is kept and id 7 becomes 1.
    box.setSelectedId (box.indexOfItemId (id) >= 0 ? id : 1, juce::dontSendNotification);
}
} // namespace

ModOverlaySection modOverlaySection (int section) noexcept
{
    // The fallback keeps the array access in range and still gives showSection a usable run of
    // buttons.
    if (section < 0 || section >= static_cast<int> (sections.size()))
        return { "MODS", 0, 8 };

    return sections[static_cast<size_t> (section)];
}

// The position in the returned list matters: the selector's id, counted from 1, is what a route
// stores as its type, so reordering or inserting entries changes what stored routes mean. Exact
// names are tested first and the general " MOD" ending last, since names such as "S&H MOD" share
// that ending and would otherwise get a single entry made from their own name.
juce::StringArray modOverlayTypeList (const juce::String& destination)
{
    const auto isOneOf = [&destination] (std::initializer_list<const char*> names)
    {
        return std::any_of (names.begin(), names.end(), [&destination] (const char* name) { return destination == name; });
    };

    if (isOneOf ({ "OSC1 MOD1", "OSC1 MOD2", "OSC1 MOD3" }))
        return { "OSC1 Frequency", "OSC1 Square Wave Level", "OSC1 Pulse Width", "OSC2 to OSC1 PWM Amount",
                 "OSC2 to OSC1 Linear FM Amount", "OSC2 to OSC1 Exponential FM Amount", "NZEXT to OSC1 Pulse Width",
                 "NZEXT to OSC1 Linear FM", "NZEXT to OSC1 Exponential FM" };

    if (destination == "OSC1 PWM")
        return { "OSC1 Pulse Width" };

    if (destination == "OSC1 OSC2FM")
        return { "OSC2 to OSC1 Linear FM Amount", "OSC2 to OSC1 Exponential FM Amount", "OSC2 to OSC1 PWM Amount" };

    if (isOneOf ({ "OSC2 MOD1", "OSC2 MOD2", "OSC2 MOD3" }))
        return { "OSC2 Frequency", "OSC2 Square Wave Level", "OSC2 Pulse Width", "NZEXT to OSC2 Pulse Width",
                 "NZEXT to OSC2 Exponential FM" };

    if (destination == "OSC2 PWM")
        return { "OSC2 Pulse Width" };

    if (isOneOf ({ "LFO 1 MOD", "LFO 2 MOD", "LFO 3 MOD" }))
        return { "FREQUENCY", "DELAY", "AMPLITUDE", "PHASE", "PULSE WIDTH", "OFFSET" };

    if (destination == "S&H MOD")
        return { "RATE" };

    // Matching by prefix lets one test cover numbered routes: "FILTER 1 MOD2" gives "FILTER 1
    // FREQUENCY" and "FILTER 1 RESONANCE". A name with a word in front of "FILTER 1" does not
    // match here and goes on to the later tests.
    for (const auto* filter : { "FILTER 1", "FILTER 2" })
        if (destination.startsWith (juce::String (filter) + " MOD"))
            return { juce::String (filter) + " FREQUENCY", juce::String (filter) + " RESONANCE" };

    // The envelope's own name is put before each stage, so "ENV 2 MOD1" yields eight entries
    // starting with "ENV 2 DELAY TIME".
    for (const auto* envelope : { "ENV 1", "ENV 2", "ENV 3" })
    {
        if (! destination.startsWith (juce::String (envelope) + " MOD"))
            continue;

        juce::StringArray types;

        for (const auto* stage : { "DELAY TIME", "ATTACK TIME", "DECAY 1 TIME", "DECAY 2 TIME", "RELEASE 1 TIME",
                                   "RELEASE 2 TIME", "LEVEL", "SUSTAIN LEVEL" })
            types.add (juce::String (envelope) + " " + stage);

        return types;
    }

    if (destination == "VOICE MIX MOD")
        return { "MAIN OUT PAN", "AUX OUT PAN" };

    if (destination == "ANALOG DISTORTION MOD")
        return { "DISTORTION SEND" };

    if (destination == "DIGITAL EFFECTS MOD")
        return { "DFX SEND LEFT", "DFX SEND RIGHT", "DFX SEND L&R", "DFX PAN" };

    // The mix levels and the performance routes act on the one quantity they are named after.
    if (destination.endsWith (" MOD"))
        return { destination.dropLastCharacters (4) };

    // An empty list leaves the type selector without a selection, and storeShownRouteValues then
    // keeps the type already stored.
    return {};
}

//==============================================================================================
ModOverlayPanel::ModOverlayPanel()
{
    const auto white = juce::Colours::white;

    titleLabel.setText ("MODS", juce::dontSendNotification);
    titleLabel.setColour (juce::Label::textColourId, white);
    titleLabel.setFont (juce::Font (22.0f, juce::Font::bold));
    addAndMakeVisible (titleLabel);

    closeButton.setColour (juce::TextButton::buttonColourId, panelColour);
    closeButton.setColour (juce::TextButton::textColourOffId, white);
    closeButton.onClick = [this]
    {
        if (onClose)
            onClose();
    };
    addAndMakeVisible (closeButton);

    for (size_t i = 0; i < destinationButtons.size(); ++i)
    {
        auto& button = destinationButtons[i];
        const juce::String name (modRouteTable[i].name);
        button.setButtonText (name);
        button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff575a58));
        button.setColour (juce::TextButton::buttonOnColourId, panelColour);
        button.setColour (juce::TextButton::textColourOffId, white);
        button.setColour (juce::TextButton::textColourOnId, white);
        // The name is captured by copy because the local string is gone by the time the button is
        // clicked.
        button.onClick = [this, name] { selectDestination (name); };
        // Added without being made visible; showSection decides which buttons appear.
        addChildComponent (button);
    }

    styleCaption (sourceCaption, "MOD SOURCE", 13.0f);
    styleCaption (categoryCaption, "MOD CATEGORY", 13.0f);
    styleCaption (typeCaption, "MOD TYPE", 13.0f);
    styleCaption (levelCaption, "MOD\nLEVEL", 13.0f);
    styleCaption (offsetCaption, "MOD\nOFFSET", 13.0f);
    styleCaption (destinationCaption, "MOD DESTINATION", 13.0f);
    styleCaption (enableCaption, "ENABLE", 12.0f);

    for (auto* caption : { &sourceCaption, &categoryCaption, &typeCaption, &levelCaption, &offsetCaption,
                           &destinationCaption, &enableCaption })
        addAndMakeVisible (caption);

    enableSwitch.onClick = [this] { enableSwitchClicked(); };
    addAndMakeVisible (enableSwitch);
    enableLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    addAndMakeVisible (enableLed);

    for (auto* selector : { &categorySelector, &sourceSelector, &typeSelector })
    {
        setSelectorColours (*selector, activeSelector);
        addAndMakeVisible (selector);
    }

    categorySelector.onChange = [this] { categoryChanged(); };
    // Storing comes before reporting, so a listener that reads routeStates() inside the callback
    // already finds the new source. The type selector below follows the same order.
    sourceSelector.onChange = [this]
    {
        storeShownRouteValues();
        notifyRouteChanged ("source");
    };
    typeSelector.onChange = [this]
    {
        storeShownRouteValues();
        notifyRouteChanged ("destination");
    };

    // KnobRow holds references to members of the panel. The handlers copy the row, which copies
    // those references and not the widgets, so they stay valid after the loop variable is gone and
    // for as long as the panel lives.
    for (auto row : { KnobRow { levelKnob, levelSlider, levelValueLabel }, KnobRow { offsetKnob, offsetSlider, offsetValueLabel } })
    {
        const auto level = &row.knob == &levelKnob;

        row.knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        setUpModSlider (row.knob);
        row.knob.setRangeTitle (level ? "MOD LEVEL" : "MOD OFFSET", &row.slider);
        row.knob.onValueChange = [this, row, level] { knobChanged (row, level); };
        addAndMakeVisible (row.knob);

        row.slider.setSliderStyle (juce::Slider::LinearVertical);
        setUpModSlider (row.slider);
        row.slider.setMouseDragSensitivity (160);
        row.slider.onValueChange = [this, row, level]
        {
            // The slider does not store anything itself: it moves the knob, and the knob's handler
            // does the rest. Dragging the slider to 3.2 gives 0 here; if the knob already rests at
            // 0, knobChanged is called directly and puts the slider back to 0.
            const auto value = snapNearZero (row.slider.getValue());

            // An unchanged knob would not run its handler, and the slider would keep a value
            // the A6 cannot take.
            if (std::abs (row.knob.getValue() - value) < 1.0e-9)
                knobChanged (row, level);
            else
                row.knob.setValue (value, juce::sendNotificationSync);
        };
        addAndMakeVisible (row.slider);

        row.label.setFont (juce::Font (18.0f, juce::Font::bold));
        row.label.setJustificationType (juce::Justification::centred);
        applyValueBoxPalette (row.label, false);
        addAndMakeVisible (row.label);
    }

    // Runs once the handlers and selectors are set up. No destination is current yet, so nothing
    // is stored from the widgets and the first oscillator route becomes selected.
    showSection (0);
    refreshValueLabels();
    refreshEnableLed();
}

ModOverlayPanel::~ModOverlayPanel() = default;

//==============================================================================================
int ModOverlayPanel::destinationIndex (const juce::String& destination)
{
    return modRouteIndex (destination);
}

void ModOverlayPanel::showSection (int sectionToShow)
{
    // Kept exactly as passed, so currentSection() can return an index outside the table even
    // though the fallback range is shown.
    section = sectionToShow;

    for (auto& button : destinationButtons)
        button.setVisible (false);

    const auto shown = modOverlaySection (sectionToShow);
    visibleDestinations.clear();

    for (auto i = shown.first; i <= shown.last; ++i)
    {
        destinationButtons[static_cast<size_t> (i)].setVisible (true);
        visibleDestinations.push_back (i);
    }

    titleLabel.setText (shown.title, juce::dontSendNotification);

    const auto index = destinationIndex (current);
    // Showing a section again keeps the user's destination if it belongs there; otherwise the
    // section's first destination is chosen. This search needs visibleDestinations to be rebuilt
    // already, and so does selectDestination, which ignores names outside that list.
    const auto currentShown = std::find (visibleDestinations.begin(), visibleDestinations.end(), index) != visibleDestinations.end();
    selectDestination (currentShown ? current : juce::String (modRouteTable[static_cast<size_t> (shown.first)].name));

    // Changing visibility does not move the buttons, and their widths depend on how many are
    // shown, so the layout is run again. Before the panel has a size there is nothing to lay out.
    if (getWidth() > 0 && getHeight() > 0)
        resized();
}

void ModOverlayPanel::selectDestination (const juce::String& destination)
{
    const auto index = destinationIndex (destination);

    if (index < 0 || std::find (visibleDestinations.begin(), visibleDestinations.end(), index) == visibleDestinations.end())
        return;

    // The widgets still show the old route at this point. Storing after the assignment to current
    // would write the old route's values into the newly chosen one.
    storeShownRouteValues();
    current = destination;
    fillSourceCategories();
    showRouteValues();

    for (auto i : visibleDestinations)
        destinationButtons[static_cast<size_t> (i)].setToggleState (i == index, juce::dontSendNotification);

    refreshEnableLed();
}

void ModOverlayPanel::setRouteValues (const juce::String& destination, bool enabled, int category, int source, int type,
                                      double level, double offset)
{
    const auto index = destinationIndex (destination);

    if (index < 0)
        return;

    // Values are limited before they are stored: a category of 0 becomes 1 and a level of 130
    // becomes 100. Ids have no upper limit here, because the valid count depends on lists filled
    // later; selectIdOrFirst deals with an id that is too high when the route is shown.
    auto& route = routes[static_cast<size_t> (index)];
    route.enabled = enabled;
    route.category = juce::jmax (1, category);
    route.source = juce::jmax (1, source);
    route.destination = juce::jmax (1, type);
    route.level = juce::jlimit (-100.0, 100.0, level);
    route.offset = juce::jlimit (-100.0, 100.0, offset);

    // A route that is not on display just waits in the array until it is selected. The displayed
    // one must be reloaded at once, or the next storeShownRouteValues would overwrite the arriving
    // values with the old widget contents.
    if (destination == current)
    {
        fillSourceCategories();
        showRouteValues();
        refreshEnableLed();
    }
}

//==============================================================================================
void ModOverlayPanel::fillSourceCategories()
{
    categorySelector.clear (juce::dontSendNotification);
    addComboItems (categorySelector, modSourceCategoryCaptions());

    if (categorySelector.getSelectedId() == 0)
        categorySelector.setSelectedId (1, juce::dontSendNotification);

    // The source list is looked up by the category selector's text, so a category has to be
    // selected before this call.
    fillSourceList();
    fillTypeList();
}

void ModOverlayPanel::fillSourceList()
{
    // Refilling replaces the items, so the id is saved first and restored if the new list also has
    // it. What is kept is the id, which may name a different source in another category.
    const auto remembered = sourceSelector.getSelectedId();
    fillModSourceTypes (sourceSelector, categorySelector.getText());
    selectIdOrFirst (sourceSelector, remembered);
}

void ModOverlayPanel::fillTypeList()
{
    typeSelector.clear (juce::dontSendNotification);
    addComboItems (typeSelector, modOverlayTypeList (current));

    if (typeSelector.getSelectedId() == 0 && typeSelector.getNumItems() > 0)
        typeSelector.setSelectedId (1, juce::dontSendNotification);
}

// Copies the widgets into the current route. It does nothing while showRouteValues is loading,
// when the widgets hold a mixture of two routes, or when no destination is current. A selector
// with id 0 has no selection and leaves the stored id alone. The enabled flag is not touched,
// since it changes through setRouteValues and enableSwitchClicked.
void ModOverlayPanel::storeShownRouteValues()
{
    const auto index = destinationIndex (current);

    if (updating || index < 0)
        return;

    auto& route = routes[static_cast<size_t> (index)];

    if (categorySelector.getSelectedId() > 0)
        route.category = categorySelector.getSelectedId();

    if (sourceSelector.getSelectedId() > 0)
        route.source = sourceSelector.getSelectedId();

    if (typeSelector.getSelectedId() > 0)
        route.destination = typeSelector.getSelectedId();

    route.level = levelKnob.getValue();
    route.offset = offsetKnob.getValue();
}

void ModOverlayPanel::showRouteValues()
{
    const auto index = destinationIndex (current);

    if (index < 0)
        return;

    // The flag returns to its previous value when the function ends, so storing and reporting stay
    // blocked for the whole load.
    const juce::ScopedValueSetter<bool> loading (updating, true);
    const auto& route = routes[static_cast<size_t> (index)];

    // The order follows the dependencies: the category decides which sources are listed, so the
    // source id can be selected only after the list is refilled. Selecting the source first would
    // test it against the previous category's list.
    selectIdOrFirst (categorySelector, route.category);
    fillSourceList();
    selectIdOrFirst (sourceSelector, route.source);
    fillTypeList();

    if (typeSelector.getNumItems() > 0)
        selectIdOrFirst (typeSelector, route.destination);

    levelKnob.setValue (route.level, juce::dontSendNotification);
    levelSlider.setValue (route.level, juce::dontSendNotification);
    offsetKnob.setValue (route.offset, juce::dontSendNotification);
    offsetSlider.setValue (route.offset, juce::dontSendNotification);
    refreshValueLabels();
}

bool ModOverlayPanel::isCurrentRouteEnabled() const
{
    const auto index = destinationIndex (current);
    return index >= 0 && routes[static_cast<size_t> (index)].enabled;
}

// Brings everything that depends on the enabled flag into line: the light's image, the selector
// colours and the value boxes. It has to run after a change of route, flag or light image, as none
// of these update the widgets by themselves.
void ModOverlayPanel::refreshEnableLed()
{
    const auto active = isCurrentRouteEnabled();
    enableLed.setImage (active ? litLedImage() : unlitImage);

    for (auto* selector : { &categorySelector, &sourceSelector, &typeSelector })
        setSelectorColours (*selector, active ? activeSelector : inactiveSelector);

    setValueLabelsActive (active);
}

juce::Image ModOverlayPanel::litLedImage() const
{
    // The leading colons are needed because this member hides the free function of the same name.
    // The component property is read again on each call, so a changed value appears at the next
    // refreshEnableLed.
    return ::litLedImage (enableLed.getProperties()["layoutEditorLedColor"].toString(), ledColourName,
                          { litImage, redImage, orangeImage, whiteImage });
}

// Takes the numbers from the knobs, not from the stored route, so the knobs must be set
// beforehand.
void ModOverlayPanel::refreshValueLabels()
{
    levelValueLabel.setText (twoDecimals (levelKnob.getValue()), juce::dontSendNotification);
    offsetValueLabel.setText (twoDecimals (offsetKnob.getValue()), juce::dontSendNotification);
}

void ModOverlayPanel::setValueLabelsActive (bool active)
{
    applyValueBoxPalette (levelValueLabel, active);
    applyValueBoxPalette (offsetValueLabel, active);
}

//==============================================================================================
void ModOverlayPanel::enableSwitchClicked()
{
    const auto index = destinationIndex (current);

    if (index < 0)
        return;

    auto& route = routes[static_cast<size_t> (index)];
    route.enabled = ! route.enabled;
    // The flag is flipped and displayed before the callback runs, so a listener sees the new state
    // both in its argument and in routeStates().
    refreshEnableLed();

    if (onEnableChanged)
        onEnableChanged (current, route.enabled);
}

void ModOverlayPanel::categoryChanged()
{
    fillSourceList();
    // A new category starts at its first source, overriding the id that fillSourceList tried to
    // keep. No notification is sent from the selector, because its handler would report the same
    // change a second time. The category has no field name of its own: it is reported as "source",
    // and the callback carries both ids.
    sourceSelector.setSelectedId (1, juce::dontSendNotification);
    storeShownRouteValues();
    notifyRouteChanged ("source");
    refreshEnableLed();
}

void ModOverlayPanel::knobChanged (KnobRow row, bool level)
{
    auto value = snapNearZero (row.knob.getValue());
    // Converting to the device's value and back leaves a number the device can represent. Level
    // and offset use different conversions, which is why the caller has to say which row moved.
    value = level ? modLevelToDisplay (modLevelFromDisplay (value)) : bipolarPercentToDisplay (bipolarPercentFromDisplay (value));

    // Differences up to 0.001 are rounding noise, well below the 0.01 step. The corrected value is
    // set without notification, or this handler would call itself.
    if (std::abs (value - row.knob.getValue()) > 0.001)
        row.knob.setValue (value, juce::dontSendNotification);

    row.label.setText (twoDecimals (value), juce::dontSendNotification);
    row.slider.setValue (value, juce::dontSendNotification);

    // Reads the level and offset back from the knobs, so the correction above must already be in
    // place.
    storeShownRouteValues();
    notifyRouteChanged (level ? "level" : "offset");
    setValueLabelsActive (isCurrentRouteEnabled());
}

// Sends the complete route along with the name of the field that changed: "source", "destination",
// "level" or "offset". The "destination" field refers to the type selector, while the first
// argument names the route itself.
void ModOverlayPanel::notifyRouteChanged (const juce::String& field)
{
    if (updating || ! onRouteChanged)
        return;

    onRouteChanged (current, field, categorySelector.getSelectedId(), sourceSelector.getSelectedId(), typeSelector.getSelectedId(),
                    levelKnob.getValue(), offsetKnob.getValue());
}

//==============================================================================================
void ModOverlayPanel::setPanelColour (juce::Colour colour)
{
    if (colour == panelColour)
        return;

    panelColour = colour;
    closeButton.setColour (juce::TextButton::buttonColourId, colour);

    for (auto& button : destinationButtons)
        button.setColour (juce::TextButton::buttonOnColourId, colour);

    repaint();
}

// JUCE components do not take ownership of a look and feel. The caller must keep these objects
// alive while they are set, or pass null before destroying them.
void ModOverlayPanel::setLookAndFeels (juce::LookAndFeel* switchLook, juce::LookAndFeel* knobLook, juce::LookAndFeel* valueSliderLook)
{
    enableSwitch.setLookAndFeel (switchLook);
    levelKnob.setLookAndFeel (knobLook);
    offsetKnob.setLookAndFeel (knobLook);
    levelSlider.setLookAndFeel (valueSliderLook);
    offsetSlider.setLookAndFeel (valueSliderLook);
}

void ModOverlayPanel::setLedImages (const juce::Image& lit, const juce::Image& unlit)
{
    litImage = lit;
    unlitImage = unlit;
    refreshEnableLed();
}

void ModOverlayPanel::setColouredLedImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white)
{
    redImage = red;
    orangeImage = orange;
    whiteImage = white;
    refreshEnableLed();
}

void ModOverlayPanel::setLedColour (const juce::String& name)
{
    auto normalised = normaliseLedColour (name);

    // A name that normalises to nothing falls back to green. The comparison below uses the
    // normalised name, so another spelling of the same colour causes no redraw.
    if (normalised.isEmpty())
        normalised = "green";

    if (normalised == ledColourName)
        return;

    ledColourName = normalised;
    refreshEnableLed();
}

//==============================================================================================
void ModOverlayPanel::paint (juce::Graphics& g)
{
    const auto w = static_cast<float> (juce::jmax (0, getWidth()));
    const auto h = static_cast<float> (juce::jmax (0, getHeight()));
    const auto positive = [] (float v) { return juce::jmax (0.0f, v); };

    g.setColour (juce::Colour (0xdd111111));
    g.fillRoundedRectangle (0.0f, 0.0f, w, h, 8.0f);

    g.setColour (panelColour);
    // The title bar is 30 pixels high once the panel reaches 42. At a height of 20 it shrinks to
    // 8, and below 12 it is clamped to 0 instead of going negative.
    g.fillRoundedRectangle (8.0f, 6.0f, positive (w - 16.0f), positive (juce::jmin (h, 42.0f) - 12.0f), 6.0f);

    g.setColour (juce::Colour (0xffc9c9c5));
    g.fillRoundedRectangle (8.0f, 48.0f, positive (w - 16.0f), positive (h - 50.0f), 6.0f);
}

void ModOverlayPanel::resized()
{
    const auto W = getWidth(), H = getHeight();
    const auto cw = juce::jmax (0, W - 32);
    const auto x0 = 16;

    titleLabel.setBounds (x0, 7, juce::jmax (0, cw - 78), 28);
    closeButton.setBounds (x0 + cw - 78, 10, 78, 22);

    // Destination grid: five to a row, three for the six-route sections.
    const auto count = static_cast<int> (visibleDestinations.size());
    const auto perRow = count == 6 ? 3 : 5;
    // Division rounded up: nine routes at five per row give (9 + 4) / 5 = 2 rows, and six at three
    // per row also give 2. Two rows take 2 * 36 - 6 = 66 pixels, as the last row needs no gap
    // after it.
    const auto rows = juce::jmax (1, (count + perRow - 1) / perRow);
    const auto gridTop = 50;
    const auto gridHeight = juce::jmin (rows * 36 - 6, juce::jmax (0, H - gridTop));

    for (int i = 0; i < count; ++i)
    {
        const auto row = i < perRow ? 0 : 1;
        const auto inRow = row == 0 ? juce::jmin (count, perRow) : count - perRow;
        const auto column = row == 0 ? i : i - perRow;
        // Each row divides the full width among its own buttons. With cw at 600 and nine routes,
        // the first row's five are (600 - 24) / 5 = 115 wide and the second row's four are (600 -
        // 18) / 4 = 145.
        const auto width = (cw - 6 * (inRow - 1)) / inRow;
        destinationButtons[static_cast<size_t> (visibleDestinations[static_cast<size_t> (i)])]
            .setBounds (x0 + column * (width + 6), gridTop + row * 36, juce::jmax (0, width), 30);
    }

    const auto g = gridTop + gridHeight + 2;
    enableCaption.setBounds (W - 132, g - 2, 68, 30);
    enableSwitch.setBounds (W - 52, g + 1, 24, 24);
    enableLed.setBounds (W - 31, g + 22, 18, 18);

    // Four columns below: source, level, offset, type.
    const auto columnHeight = juce::jmax (0, H - g);
    const auto quarter = cw / 4;
    auto left = cw;
    const auto take = [&left] (int wanted)
    {
        const auto width = juce::jmax (0, juce::jmin (wanted, left));
        left -= width;
        return width;
    };
    const auto gap = [&left] { left -= juce::jmin (14, juce::jmax (0, left)); };

    // Columns are served from the left and the last takes what remains. At cw 600 the first three
    // get 150 each, three gaps take 42, and 108 is left for the fourth. At cw 1200 the caps give
    // 230, 210 and 210, leaving 508. When the width runs out, take returns 0 and never a negative
    // width.
    const auto w1 = take (juce::jmin (quarter, 230));
    gap();
    const auto w2 = take (juce::jmin (quarter, 210));
    gap();
    const auto w3 = take (juce::jmin (quarter, 210));
    gap();
    const auto w4 = take (left);

    const juce::Rectangle<int> column1 (x0, g, w1, columnHeight);
    const juce::Rectangle<int> column2 (column1.getRight() + 14, g, w2, columnHeight);
    const juce::Rectangle<int> column3 (column2.getRight() + 14, g, w3, columnHeight);
    const juce::Rectangle<int> column4 (column3.getRight() + 14, g, w4, columnHeight);

    // The stack starts 32 pixels above the column's middle, moves up when fewer than 104 pixels
    // would remain below, and never starts above the column's top.
    auto y = juce::jmax (column1.getY(), juce::jmin (column1.getY() + column1.getHeight() / 2 - 32, column1.getBottom() - 104));
    const auto place = [&y, &column1] (juce::Component& component, int height, int gapAfter)
    {
        component.setBounds (column1.getX(), y, column1.getWidth(), height);
        y += height + gapAfter;
    };

    place (categoryCaption, 16, 2);
    place (categorySelector, 30, 8);
    // The captions do not follow the member names: "MOD TYPE" stands above sourceSelector, and
    // "MOD SOURCE" closes the column below it. The member typeSelector sits in the fourth column
    // with "MOD DESTINATION" underneath.
    place (typeCaption, 16, 2);
    place (sourceSelector, 30, 2);
    place (sourceCaption, 22, 0);

    for (const auto& [column, knob, slider, label, caption] :
         { std::tuple<juce::Rectangle<int>, juce::Component*, juce::Component*, juce::Component*, juce::Component*> {
               column2, &levelKnob, &levelSlider, &levelValueLabel, &levelCaption },
           std::tuple<juce::Rectangle<int>, juce::Component*, juce::Component*, juce::Component*, juce::Component*> {
               column3, &offsetKnob, &offsetSlider, &offsetValueLabel, &offsetCaption } })
    {
        // Everything is placed around the column's centre: knob from cx - 92 to cx - 36, slider
        // from cx - 23 to cx + 23, value box from cx + 37 to cx + 95. The caption goes under the
        // knob, not under the slider.
        const auto cx = column.getX() + column.getWidth() / 2;
        const auto a = juce::jmax (0, column.getHeight() - 8);
        const auto cy = column.getY() + 4 + a / 2;
        knob->setBounds (cx - 92, cy - 28, 56, 56);
        slider->setBounds (cx - 23, column.getY() + 6, 46, juce::jmax (56, a - 4));
        label->setBounds (cx + 37, cy - 14, 58, 28);
        caption->setBounds (cx - 98, cy + 30, 68, 34);
    }

    // The 56 pixels are the selector's 30, a gap of 4 and the caption's 22, so both fit above the
    // column's bottom unless the column is shorter than that; then they start at its top.
    const auto t = juce::jmax (column4.getY(), juce::jmin (column4.getBottom() - 56, column4.getY() + column4.getHeight() / 2 - 8));
    typeSelector.setBounds (column4.getX(), t, column4.getWidth(), 30);
    destinationCaption.setBounds (column4.getX(), t + 34, column4.getWidth(), 22);
}
