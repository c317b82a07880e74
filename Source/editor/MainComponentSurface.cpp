// Surface painting, layout and input of MainComponent.
#include "editor/MainComponent.h"

void MainComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff202020));
}

void MainComponent::resized()
{
    layoutAlertOverlay();

    if (monitorShown.load())
        noteWindowSizeForLog (getWidth(), getHeight());
}

void MainComponent::mouseMove (const juce::MouseEvent&) {}
void MainComponent::mouseEnter (const juce::MouseEvent&) {}
void MainComponent::mouseExit (const juce::MouseEvent&) {}
void MainComponent::mouseDown (const juce::MouseEvent&) {}
void MainComponent::mouseDrag (const juce::MouseEvent&) {}
void MainComponent::mouseUp (const juce::MouseEvent&) {}

bool MainComponent::keyPressed (const juce::KeyPress& key)
{
    const auto modifiers = key.getModifiers();
    const auto plain = ! (modifiers.isCommandDown() || modifiers.isShiftDown() || modifiers.isAltDown());

    // Diagnostic mode: Up and Down re-send the last NRPN one raw step higher or lower.
    if (diagnosticMode && plain && (key.getKeyCode() == juce::KeyPress::upKey || key.getKeyCode() == juce::KeyPress::downKey))
        return sendDiagnosticNrpnNudge (key.getKeyCode() == juce::KeyPress::upKey ? 1 : -1);

    return false;
}

void MainComponent::configureSurfaceWidgets()
{
    configureParameterDetailsWidgets();
}

void MainComponent::runDeferredSurfaceRefresh()
{
    resized();
    repaint();
}
