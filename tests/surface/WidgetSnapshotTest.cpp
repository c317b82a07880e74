// Renders the shared widgets and looks in each state to PNG files for a person to look at:
// into $ORVANE_SNAPSHOT_DIR when it is set, else into a temporary folder.
#include <gtest/gtest.h>

#include "editor/ComponentPropertyKeys.h"
#include "editor/MainComponent.h"
#include "support/SnapshotFiles.h"
#include "support/TestEnvironment.h"
#include "widgets/A6CustomRangeSlider.h"
#include "widgets/CustomRangePopup.h"
#include "widgets/SectionHeader.h"
#include "widgets/SyncProgressOverlay.h"
#include "widgets/TopBarExpansionPanel.h"

using namespace orvane::test;

namespace
{
enum class State
{
    normal,
    pressed,
    hovered,
    disabled
};

const char* stateName (State state)
{
    switch (state)
    {
        case State::normal: return "normal";
        case State::pressed: return "pressed";
        case State::hovered: return "hovered";
        case State::disabled: return "disabled";
    }

    return "";
}

void applyState (juce::Button& button, State state)
{
    if (state == State::pressed)
        button.setToggleState (true, juce::dontSendNotification);
    else if (state == State::hovered)
        button.setState (juce::Button::buttonOver);
    else if (state == State::disabled)
        button.setEnabled (false);
}
} // namespace

TEST (WidgetSnapshots, LooksInEveryState)
{
    TemporaryAppData appData;
    MainComponent editor (true, nullptr, false, nullptr);
    auto alertLook = std::make_unique<A6AlertButtonLookAndFeel>();
    SnapshotPage page (1280, 900);
    constexpr auto pi = juce::MathConstants<float>::pi;

    const State states[] { State::normal, State::pressed, State::hovered, State::disabled };
    const int columnX[] { 180, 360, 540, 720 };

    for (int i = 0; i < 4; ++i)
        page.caption ({ columnX[i], 8, 160, 20 }, stateName (states[i]));

    struct ButtonRow
    {
        const char* name;
        juce::LookAndFeel* look;
        bool round;
        juce::Colour colour;
    };

    const ButtonRow rows[] {
        { "blackRectangle", &editor.largeBlackButtonLook, false, juce::Colour (0xff17457d) },
        { "greyRectangle", &editor.largeGreyButtonLook, false, juce::Colour (0xff17457d) },
        { "black", &editor.smallBlackButtonLook, true, juce::Colour (0xff17457d) },
        { "darkGrey", &editor.smallDarkGreyButtonLook, true, juce::Colour (0xff17457d) },
        { "lightGrey", &editor.smallLightGreyButtonLook, true, juce::Colour (0xff17457d) },
        { "topBar", &editor.topBarButtonLook, false, juce::Colour (0xff17457d) },
        { "topBar black", &editor.topBarButtonLook, false, juce::Colour (0xff090a0b) },
        { "panel (macro)", &editor.macroButtonLook, false, juce::Colour (0xff8d2c4d) },
    };

    int y = 34;

    for (const auto& row : rows)
    {
        page.caption ({ 10, y, 160, 44 }, row.name).setJustificationType (juce::Justification::centredLeft);

        for (int i = 0; i < 4; ++i)
        {
            juce::Button* button = nullptr;

            if (row.round)
                button = &page.add<juce::ToggleButton> ({ columnX[i] + 58, y, 44, 44 }, "ON");
            else
                button = &page.add<juce::TextButton> ({ columnX[i], y + 6, 150, 32 }, "SAVE PROGRAM");

            button->setLookAndFeel (row.look);
            button->setColour (juce::TextButton::buttonColourId, row.colour);
            button->setColour (juce::TextButton::buttonOnColourId, row.colour);
            button->setColour (juce::TextButton::textColourOffId, juce::Colours::white);
            button->setColour (juce::TextButton::textColourOnId, juce::Colours::white);
            applyState (*button, states[i]);
        }

        y += 54;
    }

    page.caption ({ 10, y, 160, 44 }, "alert").setJustificationType (juce::Justification::centredLeft);
    for (int i = 0; i < 4; ++i)
    {
        auto& button = page.add<juce::TextButton> ({ columnX[i], y + 4, 120, 36 }, "CONFIRM");
        button.setLookAndFeel (alertLook.get());
        applyState (button, states[i]);
    }

    // Knobs, sliders and value boxes on the right.
    const char* knobStates[] { "normal", "custom range", "disabled", "layout size 30" };
    for (int i = 0; i < 4; ++i)
    {
        auto& knob = page.add<juce::Slider> ({ 900 + (i % 2) * 180, 34 + (i / 2) * 130, 90, 90 });
        knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        knob.setRotaryParameters (pi * 1.25f, pi * 2.75f, true);
        knob.setRange (0.0, 100.0, 1.0);
        knob.setValue (20.0 + 20.0 * i, juce::dontSendNotification);
        knob.setLookAndFeel (&editor.knobLook);

        if (i == 1)
            knob.getProperties().set (PropertyKeys::a6CustomRangeActive, true);
        if (i == 2)
            knob.setEnabled (false);
        if (i == 3)
            knob.getProperties().set (PropertyKeys::layoutEditorVisualSize, 30);

        page.caption ({ 880 + (i % 2) * 180, 128 + (i / 2) * 130, 130, 20 }, knobStates[i]);
    }

    // A custom-range knob with a curve applied through its own operations.
    auto& rangeKnob = page.add<A6CustomRangeSlider> ({ 900, 300, 90, 90 });
    rangeKnob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    rangeKnob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    rangeKnob.setRotaryParameters (pi * 1.25f, pi * 2.75f, true);
    rangeKnob.setRange (0.0, 127.0, 1.0);
    rangeKnob.setValue (64.0, juce::dontSendNotification);
    rangeKnob.setRangeTitle ("MORPH");
    rangeKnob.setLookAndFeel (&editor.knobLook);
    ASSERT_EQ (rangeKnob.validateCustomRangeValues (20.0, 100.0, A6KnobResponseCurve::sCurve1), "");
    page.caption ({ 880, 394, 130, 20 }, "custom range active");

    auto& vertical = page.add<juce::Slider> ({ 1110, 290, 40, 180 }, juce::Slider::LinearVertical, juce::Slider::NoTextBox);
    vertical.setRange (0.0, 1.0);
    vertical.setValue (0.7, juce::dontSendNotification);
    vertical.setLookAndFeel (&editor.sliderLook);

    auto& horizontal = page.add<juce::Slider> ({ 880, 440, 220, 40 }, juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    horizontal.setRange (0.0, 1.0);
    horizontal.setValue (0.3, juce::dontSendNotification);
    horizontal.setLookAndFeel (&editor.sliderLook);

    auto& disabledSlider = page.add<juce::Slider> ({ 880, 490, 220, 40 }, juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    disabledSlider.setValue (0.8, juce::dontSendNotification);
    disabledSlider.setLookAndFeel (&editor.sliderLook);
    disabledSlider.setEnabled (false);

    const char* boxTexts[] { "1234", "-12.5 dB", "OFF" };
    for (int i = 0; i < 3; ++i)
    {
        auto& box = page.add<juce::Label> ({ 880 + i * 120, 560, 100, 26 }, juce::String(), boxTexts[i]);
        box.setColour (juce::Label::backgroundColourId, juce::Colour (0xffc9d900));
        box.setColour (juce::Label::textColourId, juce::Colour (0xff1a2200));
        box.setColour (juce::Label::outlineColourId, juce::Colour (0xff354000));
        box.setJustificationType (juce::Justification::centred);
        box.setLookAndFeel (&editor.valueBoxLook);
        if (i == 2)
            box.setEnabled (false);
    }

    auto& header = page.add<SectionHeader> ({ 880, 610, 360, 28 }, "FILTER 1 (12dB)");
    auto& highlighted = page.add<SectionHeader> ({ 880, 646, 360, 28 }, "ARPEGGIATOR SETTINGS");
    highlighted.setHeaderColour (juce::Colour (0xff8d2c4d));
    highlighted.setHighlighted (true);
    juce::ignoreUnused (header);

    const auto file = writeSnapshot (page, "widgets-looks.png");
    EXPECT_GT (file.getSize(), 10000);

    const auto countRedPixels = [image = page.createComponentSnapshot (page.getLocalBounds())] (juce::Rectangle<int> area)
    {
        int red = 0;
        for (int py = area.getY(); py < area.getBottom(); ++py)
            for (int px = area.getX(); px < area.getRight(); ++px)
                if (const auto c = image.getPixelAt (px, py); c.getRed() > c.getGreen() + 80)
                    ++red;
        return red;
    };

    EXPECT_GT (countRedPixels ({ 900, 300, 90, 90 }), 100) << "the custom-range knob is drawn with the red image";
    EXPECT_EQ (countRedPixels ({ 900, 34, 90, 90 }), 0) << "a normal knob is drawn with the white image";
}

TEST (WidgetSnapshots, PanelsOverlaysAndPopup)
{
    TemporaryAppData appData;
    MainComponent editor (true, nullptr, false, nullptr);

    SnapshotPage page (1280, 1024);

    auto& plainPanel = page.add<TopBarExpansionPanel> ({ 20, 20, 600, 260 });
    plainPanel.showMessage ("PROGRAM SETTINGS", "Settings of the Program in the edit buffer.\nChanges go to the A6 at once.");

    auto& texturedPanel = page.add<TopBarExpansionPanel> ({ 660, 20, 600, 260 });
    texturedPanel.setImage (editor.bottomBarTexture);
    texturedPanel.setTextColours (juce::Colour (0xff161616), juce::Colour (0xff303030));
    texturedPanel.setPaintsTitle();
    texturedPanel.showMessage ("Top menu", "Over the grey texture.");

    auto& logo = page.add<juce::ImageComponent> ({ 20, 300, 256, 120 });
    logo.setImage (editor.orvaneLogoImage);

    const juce::Image* leds[] { &editor.ledOnImage, &editor.ledOffImage, &editor.ledRedImage, &editor.ledOrangeImage, &editor.ledWhiteImage };
    for (int i = 0; i < 5; ++i)
        page.add<juce::ImageComponent> ({ 300 + i * 40, 340, 24, 24 }).setImage (*leds[i]);

    auto& help = page.add<juce::ImageComponent> ({ 560, 300, 700, 320 });
    help.setImage (editor.helpIllustrationWhiteImages[2]);

    auto& progress = page.add<SyncProgressOverlay> ({ 0, 0, 1280, 1024 });
    progress.setTitle ("Sending Bank to A6");
    progress.setCancelEnabled (true);
    progress.setProgress (0.6, "Program 77 of 128: USER 077\nWaiting 900 ms between dumps.");
    progress.setVisible (true);

    const auto file = writeSnapshot (page, "widgets-panels.png");
    EXPECT_GT (file.getSize(), 10000);

    // The range popup on its own.
    A6CustomRangeSlider slider;
    slider.setRange (0.0, 100.0, 1.0);
    slider.setValue (30.0, juce::dontSendNotification);
    slider.setRangeTitle ("MACRO 3");
    ASSERT_EQ (slider.validateCustomRangeValues (10.0, 80.0, A6KnobResponseCurve::exp2), "");
    auto popup = slider.createCustomRangePopup();
    popup->minimumEditor.setText ("1,5", false);
    popup->applyClicked();
    EXPECT_GT (writeSnapshot (*popup, "widgets-range-popup.png").getSize(), 5000);

    // Alerts over the editor surface.
    editor.showAlertOverlay ("CLEAR KNOBS", "CLEAR ALL CUSTOM KNOB RANGES?", { { "CONFIRM", 1 }, { "CANCEL", 0 } }, nullptr, true);
    EXPECT_GT (writeSnapshot (editor, "widgets-alert-compact.png").getSize(), 5000);

    editor.showAlertOverlay ("BANK SYNC",
                             "The A6's USER bank differs from the loaded bank in 12 programs.\n\n"
                             "Receiving the bank replaces the loaded programs; a backup of the current environment is kept first.",
                             { { "START BANK SYNC", 1 }, { "SAVE BACKUP ONLY", 2 }, { "OPEN LIBRARY FOLDER", 3 }, { "NOT NOW", 0 } },
                             nullptr);
    EXPECT_GT (writeSnapshot (editor, "widgets-alert.png").getSize(), 5000);
}
