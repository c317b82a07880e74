#pragma once

#include "HostedPlugin.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvane::test
{
/** The host's window around the plug-in's editor, as a DAW shows it. */
class HostWindow final : public juce::DocumentWindow
{
public:
    explicit HostWindow (juce::AudioProcessorEditor* editorToShow)
        : juce::DocumentWindow ("Orvane", juce::Colours::black, 0, true), editor (editorToShow)
    {
        setUsingNativeTitleBar (false);
        setTitleBarHeight (0);
        setContentNonOwned (editor.get(), true);
        setVisible (true);
    }

    ~HostWindow() override
    {
        clearContentComponent();
    }

    juce::AudioProcessorEditor& getEditor() { return *editor; }

private:
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

/** The plug-in's editor, made as a host makes it, in a window of the host. */
inline std::unique_ptr<HostWindow> openHostWindow (HostedPlugin& plugin)
{
    auto* editor = plugin.get().createEditorIfNeeded();
    EXPECT_NE (editor, nullptr);
    return editor != nullptr ? std::make_unique<HostWindow> (editor) : nullptr;
}

/** Closes the host's window once the plug-in's own size re-applications have run and the
    window system has delivered their events. JUCE 7's X11 embedding posts a call for a
    configure event that still points at the embedding component, so a window closed with
    such a call pending crashes the host a moment later. */
inline void closeHostWindow (std::unique_ptr<HostWindow>& window)
{
    pumpFor (800);
    window.reset();
    pumpFor (100);
}
} // namespace orvane::test
