#include "A6PocApplication.h"

#include "editor/MainWindow.h"

A6PocApplication::A6PocApplication() = default;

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
