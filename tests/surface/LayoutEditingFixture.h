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
        editor->pageAreaComponent.addAndMakeVisible (component);
        added.push_back ({ id, name, &component, info });
        editor->layoutOverrideStore.registerTarget (id, name, &component, info);
        return component;
    }

    /** Every resize registers the whole surface afresh, the test's components under automatic
        ids: registers only the test's components again, under their own ids. */
    void registerAdded()
    {
        editor->layoutOverrideStore.clearRegisteredTargets();

        for (const auto& a : added)
            editor->layoutOverrideStore.registerTarget (a.id, a.name, a.component, a.info);
    }

    void enterLayoutMode()
    {
        if (! editor->isLayoutEditPaneShown())
            editor->toggleLayoutMode();

        ASSERT_TRUE (editor->isLayoutEditPaneShown());
        registerAdded();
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

    struct Added
    {
        juce::String id, name;
        juce::Component* component;
        LayoutTargetInfo info;
    };

    std::vector<Added> added;
};
} // namespace orvane::test
