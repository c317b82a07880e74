#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The credits box: the product name, the version title, the maker and the makers' contact
    address. It takes every click on itself. */
class CreditsPanel : public juce::Component
{
public:
    CreditsPanel();
    ~CreditsPanel() override;

    /** Trimmed; an empty title reads "Orvane". */
    void setTitle (const juce::String& title);
    const juce::String& getTitle() const noexcept { return title; }

    void paint (juce::Graphics& g) override;

private:
    juce::String title { "Orvane" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CreditsPanel)
};
