#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The header of the expanded parameter help: "PARAMETER NAME:" and the parameter's name in
    the LCD font, on a dark band with rounded top corners. It takes the mouse clicks on it
    and passes none to children. */
class ParameterHelpExpandedHeaderBanner : public juce::Component
{
public:
    ParameterHelpExpandedHeaderBanner();
    ~ParameterHelpExpandedHeaderBanner() override;

    /** Stores the name, trimmed ("TEMPO" when nothing is left); repaints when it changed. The
        name is drawn in upper case but kept as given. */
    void setParameterName (const juce::String& name);
    const juce::String& getParameterName() const noexcept { return parameterName; }

    /** Light name text for the dark colour schemes; repaints when it changed. */
    void setWhiteText (bool white);
    bool hasWhiteText() const noexcept { return whiteText; }

    void paint (juce::Graphics& g) override;

private:
    juce::String parameterName { "TEMPO" };
    bool whiteText = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterHelpExpandedHeaderBanner)
};
