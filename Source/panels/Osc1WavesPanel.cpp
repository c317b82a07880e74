/*
 * Shows the wave settings of an oscillator and turns clicks and knob turns into requests. Wave
 * buttons and knobs pass the wanted value to a callback and leave the stored wave state alone;
 * setWaveValues is where that state changes, and it then updates the knobs, picture, LEDs and
 * value boxes from it. Width and level pass through a detent before they are reported. The
 * updating flag, set during setWaveValues, keeps the handlers from reporting values that came from
 * outside. MOD LEDs have their own state, set through setModLed.
 */
#include "panels/Osc1WavesPanel.h"

#include "panels/PanelControls.h"
#include "widgets/LcdPaletteStyling.h"

#include <cmath>

Osc1WavesPanel::Osc1WavesPanel()
{
    const std::tuple<juce::Label*, const char*, const char*> captions[] {
        { &sqrLabel, "SQR Label", "SQR" },
        { &widthLabel, "Width Label", "WIDTH" },
        { &levelLabel, "Level Label", "LEVEL" },
        { &sawLabel, "SAW Label", "SAW" },
        { &sawPositiveLabel, "SAW Positive Label", "POS" },
        { &sawNegativeLabel, "SAW Negative Label", "NEG" },
        { &triLabel, "TRI Label", "TRI" },
        { &sineLabel, "SINE Label", "SINE" },
        { &waveModLabel, "Wave MOD Label", "MOD" },
    };

    for (const auto& [caption, name, text] : captions)
    {
        caption->setName (name);
        stylePanelCaption (*caption, text, 12.5f);
        addAndMakeVisible (caption);
    }

    const std::pair<juce::TextButton*, const char*> buttons[] {
        { &sqrButton, "SQR Button" },           { &waveModButton, "Wave MOD Button" }, { &sawPositiveButton, "SAW Positive Button" },
        { &sawNegativeButton, "SAW Negative Button" }, { &triButton, "TRI Button" },   { &sineButton, "SINE Button" },
    };

    for (const auto& [button, name] : buttons)
    {
        button->setName (name);
        button->setButtonText ({});
        addAndMakeVisible (button);
    }

    const std::pair<juce::ImageComponent*, const char*> ledNames[] {
        { &sqrLed, "SQR LED" },       { &waveModLed, "Wave MOD LED" }, { &sawPositiveLed, "SAW Positive LED" },
        { &sawNegativeLed, "SAW Negative LED" }, { &triLed, "TRI LED" }, { &sineLed, "SINE LED" },
    };

    for (const auto& [led, name] : ledNames)
    {
        led->setName (name);
        led->setImagePlacement (juce::RectanglePlacement::stretchToFit);
        addAndMakeVisible (led);
    }

    // One pass sets up button, LED and label of a MOD row, so the three arrays must have the same
    // length.
    for (size_t k = 0; k < modButtons.size(); ++k)
    {
        const auto number = "MOD " + juce::String (static_cast<int> (k) + 1);
        modButtons[k].setName (number + " Button");
        modButtons[k].setButtonText ({});
        // k is captured by value because the handler runs long after the loop has ended; it
        // becomes the index 0 to 2 given to the callback.
        modButtons[k].onClick = [this, k]
        {
            if (onModButtonClicked != nullptr)
                onModButtonClicked (static_cast<int> (k));
        };
        modLeds[k].setName (number + " LED");
        modLeds[k].setImagePlacement (juce::RectanglePlacement::stretchToFit);
        modLabels[k].setName (number + " Label");
        stylePanelCaption (modLabels[k], number, 11.5f, juce::Justification::centredLeft);

        addAndMakeVisible (modButtons[k]);
        addAndMakeVisible (modLeds[k]);
        addAndMakeVisible (modLabels[k]);
    }

    squareWaveDisplay.setName ("Square Wave Display");
    widthKnob.setName ("Width Knob");
    levelKnob.setName ("Level Knob");
    widthValueBox.setName ("Width Value Box");
    levelValueBox.setName ("Level Value Box");

    // The pairs differ only in knob and title. The start value of 50 equals the initial
    // squareWidth and squareLevel members, so knobs and state agree before the first
    // setWaveValues.
    for (auto [knob, title] : { std::pair { &widthKnob, "SQUARE WIDTH" }, std::pair { &levelKnob, "SQUARE LEVEL" } })
    {
        setUpPanelKnob (*knob, 0.0, 100.0, 0.01);
        knob->setValue (50.0, juce::dontSendNotification);
        // The init-capture makes a juce::String of the title once, which the provider then owns.
        knob->setRangeTitleProvider ([text = juce::String (title)] { return text; });
    }

    for (auto* box : { &widthValueBox, &levelValueBox })
        stylePanelValueBox (*box, 18.0f);

    for (auto* component : std::initializer_list<juce::Component*> { &squareWaveDisplay, &widthKnob, &levelKnob, &widthValueBox, &levelValueBox })
        addAndMakeVisible (component);

    // Captions and value boxes are listened to as well, so a press anywhere on a row's widgets
    // reaches mouseDown. The false leaves out events from children nested inside them.
    for (auto* component : std::initializer_list<juce::Component*> { &widthKnob, &widthLabel, &widthValueBox, &levelKnob, &levelLabel, &levelValueBox })
        component->addMouseListener (this, false);

    // The lambda reads squareOn at the time of the click and asks for the opposite. The LED does
    // not change until setWaveValues brings the new state back.
    sqrButton.onClick = [this] { clickWaveButton ([this] { if (onSquareToggled != nullptr) onSquareToggled (! squareOn); }); };
    // The two saw buttons share one mode. Pressing POS in mode 1 asks for 0, but in mode 0 or 2 it
    // asks for 1, so changing from negative to positive takes one click and never passes through
    // off.
    sawPositiveButton.onClick = [this] { clickWaveButton ([this] { if (onSawModeChanged != nullptr) onSawModeChanged (sawMode == 1 ? 0 : 1); }); };
    sawNegativeButton.onClick = [this] { clickWaveButton ([this] { if (onSawModeChanged != nullptr) onSawModeChanged (sawMode == 2 ? 0 : 2); }); };
    triButton.onClick = [this] { clickWaveButton ([this] { if (onTriangleToggled != nullptr) onTriangleToggled (! triangleOn); }); };
    sineButton.onClick = [this] { clickWaveButton ([this] { if (onSineToggled != nullptr) onSineToggled (! sineOn); }); };
    // The wave MOD button uses index 3, after the three MOD buttons, and goes straight to the
    // callback without the updating check of clickWaveButton.
    waveModButton.onClick = [this]
    {
        if (onModButtonClicked != nullptr)
            onModButtonClicked (3);
    };

    // Attached after the start values are set, so nothing during construction can reach these
    // handlers.
    widthKnob.onValueChange = [this] { widthKnobChanged(); };
    levelKnob.onValueChange = [this] { levelKnobChanged(); };
}

Osc1WavesPanel::~Osc1WavesPanel()
{
    // Must name the same six components that the constructor registered with.
    for (auto* component : std::initializer_list<juce::Component*> { &widthKnob, &widthLabel, &widthValueBox, &levelKnob, &levelLabel, &levelValueBox })
        component->removeMouseListener (this);

    // Covers each widget that setKnobLookAndFeel and setButtonLookAndFeels can give a look. A
    // widget added to either of those needs an entry here as well, so that it does not keep
    // pointing to a look the panel does not own.
    for (auto* component : std::initializer_list<juce::Component*> { &sqrButton, &waveModButton, &sawPositiveButton, &sawNegativeButton,
                                                                      &triButton, &sineButton, &modButtons[0], &modButtons[1],
                                                                      &modButtons[2], &widthKnob, &levelKnob })
        component->setLookAndFeel (nullptr);
}

//==================================================================================================
void Osc1WavesPanel::setWaveValues (bool newSquareOn, int newSawMode, bool newTriangleOn, bool newSineOn, double width, double level)
{
    const juce::ScopedValueSetter<bool> scope (updating, true);

    // All members are stored before any widget is touched, because the refresh methods below read
    // only the members.
    squareOn = newSquareOn;
    // Modes outside 0 to 2 go to the nearest end: -1 becomes 0 and 7 becomes 2.
    sawMode = juce::jlimit (0, 2, newSawMode);
    triangleOn = newTriangleOn;
    sineOn = newSineOn;
    squareWidth = juce::jlimit (0.0, 100.0, width);
    squareLevel = juce::jlimit (0.0, 100.0, level);

    // The clamped value is written without notification, so it skips the detent: a stored width of
    // 51 stays 51 on the knob, though a user's turn to 51 would snap to a centre of 50.
    widthKnob.setValue (squareWidth, juce::dontSendNotification);
    levelKnob.setValue (squareLevel, juce::dontSendNotification);

    squareWaveDisplay.setSquareOn (squareOn);
    squareWaveDisplay.setWidthAndLevel (squareWidth, squareLevel);

    refreshLeds();
    refreshValueBoxes();
}

void Osc1WavesPanel::refreshValueBoxes()
{
    // Two fixed decimals, fitting the knobs' step of 0.01: 50 shows as "50.00".
    widthValueBox.setText (juce::String (squareWidth, 2), juce::dontSendNotification);
    levelValueBox.setText (juce::String (squareLevel, 2), juce::dontSendNotification);
    // Both palettes depend on the square switch, not on the numbers, so the boxes must be
    // refreshed when squareOn changes even if width and level stay the same.
    applyValueBoxPalette (widthValueBox, squareOn);
    applyValueBoxPalette (levelValueBox, squareOn);
}

void Osc1WavesPanel::refreshLeds()
{
    // The whole table is rebuilt from the members on each call, so callers change the state first
    // and need not know which LED it affects. Since sawMode is a single number, the two saw LEDs
    // can never be lit together.
    const std::pair<juce::ImageComponent*, bool> states[] {
        { &sqrLed, squareOn },           { &waveModLed, modLedStates[3] }, { &sawPositiveLed, sawMode == 1 },
        { &sawNegativeLed, sawMode == 2 }, { &triLed, triangleOn },         { &sineLed, sineOn },
        { &modLeds[0], modLedStates[0] }, { &modLeds[1], modLedStates[1] }, { &modLeds[2], modLedStates[2] },
    };

    for (const auto& [led, lit] : states)
        leds.showLed (*led, lit);
}

void Osc1WavesPanel::setModLed (int index, bool on)
{
    // Accepts 0 to 3, as modLedStates has one entry more than modLeds: the last is for the wave
    // MOD LED. A negative index must be stopped before the cast to size_t, which would turn it
    // into a huge number.
    if (! juce::isPositiveAndBelow (index, static_cast<int> (modLedStates.size())))
        return;

    modLedStates[static_cast<size_t> (index)] = on;
    refreshLeds();
}

void Osc1WavesPanel::showModRows()
{
    // The flag is what lets resized place the rows; until then it returns before giving them
    // bounds. This method does not lay out anything itself, and nothing in the class resets the
    // flag.
    modRowsShown = true;

    for (size_t k = 0; k < modButtons.size(); ++k)
        for (auto* component : std::initializer_list<juce::Component*> { &modButtons[k], &modLeds[k], &modLabels[k] })
            component->setVisible (true);
}

void Osc1WavesPanel::setLedColour (const juce::String& colourName)
{
    // The LEDs are redrawn only when the look answers true.
    if (leds.setLedColour (colourName))
        refreshLeds();
}

void Osc1WavesPanel::setLedOnImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white)
{
    // The images are handed over first, then every LED is shown again, since the ones on screen
    // were chosen from the former set.
    leds.setLedOnImages (red, orange, white);
    refreshLeds();
}

void Osc1WavesPanel::setLedBaseImages (const juce::Image& lit, const juce::Image& unlit)
{
    leds.setLedBaseImages (lit, unlit);
    refreshLeds();
}

void Osc1WavesPanel::setKnobLookAndFeel (juce::LookAndFeel& look)
{
    setLookAndFeelIfChanged (widthKnob, look);
    setLookAndFeelIfChanged (levelKnob, look);
}

void Osc1WavesPanel::setButtonLookAndFeels (juce::LookAndFeel& waveButtons, juce::LookAndFeel& modButtonLook)
{
    for (auto* button : { &sqrButton, &sawPositiveButton, &sawNegativeButton, &triButton, &sineButton })
        setLookAndFeelIfChanged (*button, waveButtons);

    for (auto* button : { &waveModButton, &modButtons[0], &modButtons[1], &modButtons[2] })
        setLookAndFeelIfChanged (*button, modButtonLook);
}

//==================================================================================================
void Osc1WavesPanel::setSquareWidthCentre (double centre)
{
    // The limits keep the logarithm below usable: a centre of 0 would need log(0), and a centre of
    // 100 would divide by log(1), which is 0.
    widthCentre = juce::jlimit (0.01, 99.99, centre);

    // The knob keeps its 0..100 limits; only where its middle lies moves.
    widthKnob.setSkewFactor (1.0, false);

    if (std::abs (widthCentre - 50.0) > 0.001)
        widthKnob.setSkewFactor (std::log (0.5) / std::log (widthCentre / 100.0), false);

    // Either a double-click or a click with Alt held returns the knob to the centre.
    widthKnob.setDoubleClickReturnValue (true, widthCentre, juce::ModifierKeys::altModifier);
    // The value has not changed but its place on the travel has, so the knob needs an explicit
    // repaint.
    widthKnob.repaint();
}

bool Osc1WavesPanel::shiftHeld() const
{
    // An empty currentModifiers counts as Shift not held, which leaves the detents active.
    return currentModifiers != nullptr && currentModifiers().isShiftDown();
}

double Osc1WavesPanel::snapWidth (double value) const
{
    const auto width = juce::jlimit (0.0, 100.0, value);
    const auto centre = juce::jlimit (0.0, 100.0, widthCentre);
    // Both ends of the detent count. With a centre of 50, 48 and 52 give 50 while 52.1 stays as it
    // is. The detent follows the centre to the edges too: with a centre of 1, a width of 0 becomes
    // 1 unless Shift is held.
    return ! shiftHeld() && std::abs (width - centre) <= 2.0 ? centre : width;
}

double Osc1WavesPanel::snapLevel (double value) const
{
    // This range is fixed and does not follow widthCentre. Values outside it pass through without
    // clamping.
    return ! shiftHeld() && value >= 48.0 && value <= 52.0 ? 50.0 : value;
}

void Osc1WavesPanel::clickWaveButton (const std::function<void()>& report) const
{
    // The report runs at once, inside this call, so the reference to the temporary function is
    // valid throughout.
    if (! updating)
        report();
}

void Osc1WavesPanel::widthKnobChanged()
{
    if (updating)
        return;

    const auto snapped = snapWidth (widthKnob.getValue());

    // Moves the knob itself into the detent. Without notification this cannot start the handler
    // again, and the tolerance skips differences smaller than the knob's step of 0.01.
    if (std::abs (widthKnob.getValue() - snapped) > 0.001)
        widthKnob.setValue (snapped, juce::dontSendNotification);

    if (onWidthChanged != nullptr)
        onWidthChanged (snapped);
}

void Osc1WavesPanel::levelKnobChanged()
{
    if (updating || onLevelChanged == nullptr)
        return;

    // Here only the reported number is snapped, not the knob: at 51.3 the callback receives 50,
    // and the knob keeps its position until setWaveValues sets it.
    onLevelChanged (snapLevel (levelKnob.getValue()));
}

void Osc1WavesPanel::mouseDown (const juce::MouseEvent& event)
{
    const auto* source = event.eventComponent;

    // A width press without a callback falls through to the second test, which then fails because
    // the source is not part of the level row.
    if ((source == &widthKnob || source == &widthLabel || source == &widthValueBox) && onWidthRowClicked != nullptr)
        onWidthRowClicked (event);
    else if ((source == &levelKnob || source == &levelLabel || source == &levelValueBox) && onLevelRowClicked != nullptr)
        onLevelRowClicked (event);
}

//==================================================================================================
void Osc1WavesPanel::resized()
{
    auto area = getLocalBounds();
    const auto height = area.getHeight();
    const auto headerHeight = juce::jmin (height, 15);
    const auto belowHeader = height - headerHeight;

    // Left column: SQR with its LED, and the wave MOD button of the PWM route.
    auto column = area.removeFromLeft (juce::jmin (area.getWidth(), 54));
    const auto columnWidth = column.getWidth();
    sqrLabel.setBounds (column.removeFromTop (headerHeight));

    // Takes the next row off the column, cut to whatever height is left. Header and rows need 15 +
    // 28 + 24 + 26 + 20 + 16 = 129 pixels; at a height of 120 the MOD caption gets the last 7.
    const auto nextRow = [&column] (int rowHeight) { return column.removeFromTop (juce::jmin (column.getHeight(), rowHeight)); };
    const auto placeButton = [columnWidth] (juce::Component& button, juce::Rectangle<int> row)
    { button.setBounds ((columnWidth - 24) / 2, row.getY() + (row.getHeight() - 24) / 2, 24, 24); };
    // The LED sits right of the middle: in a column of 54 it spans 36 to 54, next to a button
    // spanning 15 to 39.
    const auto placeLed = [columnWidth] (juce::Component& led, juce::Rectangle<int> row)
    { led.setBounds ((columnWidth - 18) / 2 + 18, row.getY() + (row.getHeight() - 18) / 2, 18, 18); };

    placeButton (sqrButton, nextRow (28));
    placeLed (sqrLed, nextRow (24));
    placeButton (waveModButton, nextRow (26));
    placeLed (waveModLed, nextRow (20));
    const auto modCaptionRow = nextRow (16);
    waveModLabel.setBounds (0, modCaptionRow.getY(), columnWidth, modCaptionRow.getHeight());

    // Middle block: the picture, then the width and level knobs with their value boxes.
    area.removeFromLeft (juce::jmin (area.getWidth(), 2));
    const auto available = area.getWidth();
    // Leaves 250 pixels for the wave columns on the right, but never plans less than 190 for this
    // block. With 544 available it takes 294; with 300 it takes 190, and the columns to the right
    // share the remaining 110.
    auto middle = area.removeFromLeft (juce::jmin (available, juce::jmax (available - 250, 190)));

    const auto displayColumn = middle.removeFromLeft (juce::jmin (middle.getWidth(), 74));
    squareWaveDisplay.setBounds (displayColumn.getX() + (displayColumn.getWidth() - 72) / 2, (height - 72) / 2, 72, 72);
    middle.removeFromLeft (juce::jmin (middle.getWidth(), 2));
    const auto knobColumn = middle.removeFromLeft (juce::jmin (middle.getWidth(), 42));
    const auto boxStrip = middle;

    // Only the vertical extents of these rectangles are used, hence the width of 1. At a height of
    // 120 the rows cover 0 to 56 and 58 to 114.
    auto halves = juce::Rectangle<int> (0, 0, 1, height);
    const auto upper = halves.removeFromTop (juce::jmin (height, 56));
    halves.removeFromTop (juce::jmin (halves.getHeight(), 2));
    const auto lower = halves.removeFromTop (juce::jmin (halves.getHeight(), 56));

    const auto placeKnobRow = [&] (juce::Rectangle<int> half, juce::Slider& knob, juce::Label& caption, juce::Label& valueBox)
    {
        const auto knobBounds = juce::Rectangle<int> (knobColumn.getX() + (knobColumn.getWidth() - 28) / 2,
                                                      half.getY() + (half.getHeight() - 28) / 2, 28, 28);
        knob.setBounds (knobBounds);
        caption.setBounds (knobBounds.getX() - 10, knobBounds.getBottom(), knobBounds.getWidth() + 20, 16);
        // The box strip may be far wider than needed; the value box uses its first 54 pixels, next
        // to the knob.
        const auto boxColumn = boxStrip.withWidth (juce::jmin (boxStrip.getWidth(), 54));
        valueBox.setBounds (boxColumn.getX() + (boxColumn.getWidth() - 54) / 2, half.getY() + (half.getHeight() - 26) / 2, 54, 26);
    };

    placeKnobRow (upper, widthKnob, widthLabel, widthValueBox);
    placeKnobRow (lower, levelKnob, levelLabel, levelValueBox);

    // The saw block and the TRI and SINE columns share a button row and an LED row.
    const auto buttonRowHeight = juce::jmin (belowHeader, 26);
    // The LED row gets what the button row leaves, so a low panel shrinks it to nothing before it
    // turns negative.
    const auto ledRowHeight = juce::jmin (belowHeader - buttonRowHeight, 20);
    const auto buttonRow = juce::Rectangle<int> (0, headerHeight, 1, buttonRowHeight);
    const auto ledRow = juce::Rectangle<int> (0, headerHeight + buttonRowHeight, 1, ledRowHeight);
    const auto buttonY = buttonRow.getY() + (buttonRow.getHeight() - 24) / 2;
    const auto ledY = ledRow.getY() + (ledRow.getHeight() - 18) / 2;

    auto sawBlock = area.removeFromLeft (juce::jmin (area.getWidth(), 84));
    const auto positiveColumn = sawBlock.removeFromLeft (juce::jmin (sawBlock.getWidth(), 42));
    const auto negativeColumn = sawBlock.removeFromLeft (juce::jmin (sawBlock.getWidth(), 42));
    const auto centredX = [] (juce::Rectangle<int> c, int size) { return c.getX() + (c.getWidth() - size) / 2; };

    // The button is moved 12 pixels left of the column's centre, and the LED below by 6 right of
    // its own centred place, which makes room for the POS and NEG captions beside the LEDs.
    sawPositiveButton.setBounds (centredX (positiveColumn, 24) - 12, buttonY, 24, 24);
    sawNegativeButton.setBounds (centredX (negativeColumn, 24) - 12, buttonY, 24, 24);
    // Spans from the left edge of the POS button to the right edge of the NEG button, so both must
    // have their bounds by now.
    sawLabel.setBounds (sawPositiveButton.getX(), 0, sawNegativeButton.getRight() - sawPositiveButton.getX(), headerHeight);
    sawPositiveLed.setBounds (centredX (positiveColumn, 18) + 6, ledY, 18, 18);
    sawNegativeLed.setBounds (centredX (negativeColumn, 18) + 6, ledY, 18, 18);
    sawPositiveLabel.setBounds (sawPositiveLed.getX() - 28, ledY, 28, 18);
    sawNegativeLabel.setBounds (sawNegativeLed.getX() + 16, ledY, 30, 18);

    for (auto [caption, button, led] : { std::tuple { &triLabel, &triButton, &triLed }, std::tuple { &sineLabel, &sineButton, &sineLed } })
    {
        // Each pass cuts 42 pixels off the area, so the order of the list is the order on screen:
        // TRI, then SINE.
        const auto waveColumn = area.removeFromLeft (juce::jmin (area.getWidth(), 42));
        caption->setBounds (waveColumn.getX(), 0, waveColumn.getWidth(), headerHeight);
        button->setBounds (centredX (waveColumn, 24), buttonY, 24, 24);
        led->setBounds (centredX (waveColumn, 18) + 18, ledY, 18, 18);
    }

    if (! modRowsShown)
        return;

    // With full rows this is 15 + 26 + 20 + 14 = 75. The LEDs then end at 75 + 23 + 18 = 116.
    const auto modY = headerHeight + buttonRowHeight + ledRowHeight + 14;
    const auto first = sawPositiveButton.getBounds().getCentreX();
    const auto last = sineButton.getBounds().getCentreX();
    // The rows are spread between the POS and SINE buttons. With centres at 359 and 497, the
    // middle row lands on 428.
    const int centres[] { first, (first + last) / 2, last };

    for (size_t k = 0; k < modButtons.size(); ++k)
    {
        modButtons[k].setBounds (centres[k] - 12, modY, 24, 24);
        modLabels[k].setBounds (centres[k] + 12, modY, 46, 18);
        modLeds[k].setBounds (centres[k] + 9, modY + 23, 18, 18);
    }
}
