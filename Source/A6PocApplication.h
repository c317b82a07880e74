/*
 * Declares the application object that owns the main window, which exists between initialise and
 * shutdown.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MainWindow;

/** The standalone program. */
class A6PocApplication : public juce::JUCEApplication
{
public:
    A6PocApplication();
    ~A6PocApplication() override;

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String& commandLine) override;
    void shutdown() override;

    /* Null before initialise and after shutdown; the application keeps ownership of the window. */
    MainWindow* getMainWindow() const noexcept { return mainWindow.get(); }

private:
    std::unique_ptr<MainWindow> mainWindow;
};
