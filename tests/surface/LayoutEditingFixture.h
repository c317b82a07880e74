#pragma once

// An editor with its own library root, in diagnostic mode, with MONITOR in the bottom pane,
// and plain components of the test's own registered as layout targets on the page.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "overlays/Preferences.h"
#include "support/FakeFileChooserLauncher.h"
#include "support/TestEnvironment.h"

#include <memory>
#include <utility>
#include <vector>

namespace orvane::test
{
class LayoutEditing : public ::testing::Test
{
protected:
    using Panes = std::pair<int, int>;

    void SetUp() override
    {
        editor = std::make_unique<MainComponent> (true, nullptr, false, nullptr);
        editor->documentClock = [] { return juce::Time (2024, 5, 11, 10, 15, 30); };
        editor->setLibraryRootDirectory (appData.getHome().getChildFile ("Library Root"));
        setDiagnosticMode (true);
        editor->setSidebarPages (1, 2);
        editor->clearStatusLog();
    }

    void TearDown() override
    {
        targets.clear();
        editor.reset();
    }

    void setDiagnosticMode (bool on)
    {
        editor->diagnosticModeToggle.setToggleState (on, juce::dontSendNotification);
        editor->onDiagnosticModeToggled();
    }

    /** A plain component on the page, registered under the id. */
    juce::Component& add (const juce::String& id, const juce::String& name, juce::Rectangle<int> bounds, const LayoutTargetInfo& info = {})
    {
        targets.push_back (std::make_unique<juce::Component>());
        auto& component = *targets.back();
        component.setBounds (bounds);
        editor->pageContent.addAndMakeVisible (component);
        editor->layoutOverrideStore.registerTarget (id, name, &component, info);
        return component;
    }

    void enterLayoutMode()
    {
        if (! editor->isLayoutEditPaneShown())
            editor->toggleLayoutMode();

        ASSERT_TRUE (editor->isLayoutEditPaneShown());
    }

    FakeFileChooserLauncher* useFakeFileChooser()
    {
        auto fake = std::make_unique<FakeFileChooserLauncher>();
        auto* raw = fake.get();
        editor->fileChooserLauncher = std::move (fake);
        return raw;
    }

    Panes panes() const { return { editor->sidebarTopList.getSelectedId(), editor->sidebarBottomList.getSelectedId() }; }
    juce::String log() const { return editor->statusLog.getText(); }
    const A6LayoutOverrideStore& store() const { return editor->layoutOverrideStore; }

    TemporaryAppData appData;
    std::unique_ptr<MainComponent> editor;
    std::vector<std::unique_ptr<juce::Component>> targets;
};
} // namespace orvane::test
