#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Where the sidebar tools put and find text: the system clipboard in the program, an
    in-memory one in tests. */
struct TextClipboard
{
    virtual ~TextClipboard() = default;
    virtual void copyText (const juce::String& text) = 0;
    virtual juce::String pasteText() = 0;
};

struct SystemTextClipboard final : TextClipboard
{
    void copyText (const juce::String& text) override { juce::SystemClipboard::copyTextToClipboard (text); }
    juce::String pasteText() override { return juce::SystemClipboard::getTextFromClipboard(); }
};
