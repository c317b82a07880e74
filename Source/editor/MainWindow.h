#pragma once

#include "editor/OrvaneScaledHost.h"

/** The standalone program's window: the scaled editor surface in a resizable frame that
    keeps the surface's proportions. */
class MainWindow : public juce::DocumentWindow
{
public:
    MainWindow();
    ~MainWindow() override = default;

    void closeButtonPressed() override;

    static constexpr int minimumWidth = 750;
    static constexpr int minimumHeight = 600;
    static constexpr int maximumWidth = 2560;
    static constexpr int maximumHeight = 2048;

private:
    juce::ComponentBoundsConstrainer constrainer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
};
