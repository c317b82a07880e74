#include "editor/MainWindow.h"

#include "editor/DesignFit.h"

MainWindow::MainWindow()
    : juce::DocumentWindow ("Orvane", juce::Colour (0xff555555), juce::DocumentWindow::allButtons, true)
{
    setUsingNativeTitleBar (true);
    setContentOwned (new OrvaneScaledHost (true, {}, true, {}), true);

    const auto minWidth = juce::jmax (1, minimumWidth);
    const auto minHeight = juce::jmax (1, minimumHeight);
    constrainer.setSizeLimits (minWidth, minHeight,
                               juce::jmax (minWidth, maximumWidth), juce::jmax (minHeight, maximumHeight));
    constrainer.setFixedAspectRatio (juce::jmax (0.0, static_cast<double> (designSurfaceWidth) / designSurfaceHeight));
    setConstrainer (&constrainer);

    setResizable (true, true);
    centreWithSize (getWidth(), getHeight());
    setVisible (true);
}

void MainWindow::closeButtonPressed()
{
    if (auto* app = juce::JUCEApplication::getInstance())
        app->systemRequestedQuit();
}
