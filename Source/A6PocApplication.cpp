/*
 * Runs the program's lifetime: initialise creates the main window, shutdown releases it while JUCE
 * is still running, and the destructor's reset then finds nothing left.
 */
#include "A6PocApplication.h"

#include "editor/SharedHelpers.h"

#include "editor/MainWindow.h"

A6PocApplication::A6PocApplication() = default;

const juce::String A6PocApplication::getApplicationName()
{
    return "Orvane";
}

const juce::String A6PocApplication::getApplicationVersion()
{
    return orvaneVersion;
}

A6PocApplication::~A6PocApplication()
{
    mainWindow.reset();
}

void A6PocApplication::initialise (const juce::String&)
{
    mainWindow = std::make_unique<MainWindow>();
}

void A6PocApplication::shutdown()
{
    mainWindow.reset();
}
