#include <gtest/gtest.h>

#include "layout/LayoutContainerRelayout.h"

#include <memory>

namespace
{
using Rect = juce::Rectangle<int>;

/** A container that places its one child by its own rule, as a row places its knob, and
    notes each layout in a shared log. */
class Container : public juce::Component
{
public:
    Container (const juce::String& name, const juce::String& childId, juce::StringArray& logToUse) : log (logToUse)
    {
        setName (name);
        child.setComponentID (childId);
        addAndMakeVisible (child);
    }

    void resized() override
    {
        log.add (getName());
        child.setBounds (rule());
    }

    static Rect rule() { return { 4, 5, 38, 38 }; }
    juce::Component child;

private:
    juce::StringArray& log;
};
} // namespace

TEST (LayoutContainerRelayout, ContainersOfTheIdsPlaceThemAgainOuterFirstAndTheRootIsLeftAlone)
{
    juce::StringArray log;
    Container root ("root", "top.header", log);
    Container row ("row", "param.osc1.level.knob", log);
    Container panel ("panel", "editor.osc1.waves.label", log);
    Container other ("other", "param.osc2.level.knob", log);
    root.addAndMakeVisible (row);
    row.addAndMakeVisible (panel);   // nested: the outer one lays out first
    root.addChildComponent (other);

    for (auto* c : { &root, &row, &panel, &other })
        c->setBounds (0, 0, 400, 300);

    // Hidden behind another page, and moved by overrides that are gone now.
    panel.setVisible (false);
    for (auto* c : { &root, &row, &panel, &other })
        c->child.setBounds (200, 100, 68, 68);

    log.clear();
    relayoutContainersOf (root, { "param.osc1.level.knob", "editor.osc1.waves.label", "top.header", "popup.gone" });

    EXPECT_EQ (log, juce::StringArray ({ "row", "panel" }));
    EXPECT_EQ (row.child.getBounds(), Container::rule());
    EXPECT_EQ (panel.child.getBounds(), Container::rule());
    EXPECT_EQ (other.child.getBounds(), Rect (200, 100, 68, 68)) << "no id of it was named";
    EXPECT_EQ (root.child.getBounds(), Rect (200, 100, 68, 68)) << "the root's caller places its children";
}
