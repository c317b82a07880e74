#pragma once

#include "layout/A6LayoutOverrideStore.h"

#include <functional>
#include <vector>

/** The PARAMETER PROPERTIES pane: edits the style of one selected layout target, showing
    only the properties its info marks as editable, filled from the stored style or the
    target's recorded defaults. It never changes the store: every edit leaves as a complete
    new style through onStyleOverrideChanged. Message thread only. */
class A6ParameterPropertiesPanel : public juce::Component
{
public:
    A6ParameterPropertiesPanel();
    ~A6ParameterPropertiesPanel() override;

    /** The edited id and the whole new style (APPLY, Return or focus loss in a box, a colour
        list change, BOLD, RESET). */
    std::function<void (const juce::String&, const A6LayoutOverrideStore::StyleOverride&)> onStyleOverrideChanged;

    void setStore (A6LayoutOverrideStore* storeToUse);
    /** Trimmed, blank ids and repeats dropped; the first becomes the edited id. Refreshes. */
    void setSelectedIds (const std::vector<juce::String>& ids);
    void refresh();
    void resized() override;

    /** Sends the shown values of the editable properties. */
    void applyEdits();
    /** Sends the stored style without any editable property. */
    void resetEditableProperties();

    const juce::String& getEditedId() const noexcept { return editedId; }

    // The controls, for the owner's tests.
    juce::Label title, headline, subtitle, status;
    juce::Label buttonColourCaption, ledColourCaption, fontSizeCaption, visualSizeCaption, lcdScaleCaption, lcdPadXCaption,
        lcdPadYCaption, lcdShiftCaption, textShiftCaption, textCaption;
    juce::ComboBox buttonColourList, ledColourList;
    juce::TextEditor fontSizeBox, visualSizeBox, lcdScaleBox, lcdPadXBox, lcdPadYBox, lcdShiftBox, textShiftBox, textBox;
    juce::TextButton boldButton { "BOLD" }, applyButton { "APPLY" }, resetButton { "RESET" };

private:
    void hidePropertyControls();
    void showProperty (juce::Label& caption, juce::Component& control, bool shown);
    const LayoutTarget* editedTarget() const;

    A6LayoutOverrideStore* store = nullptr;
    std::vector<juce::String> selectedIds;
    juce::String editedId;
    bool refreshing = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6ParameterPropertiesPanel)
};

/** The PARAMETER ATTRIBUTES pane: a read-only description of every selected layout target. */
class A6LayoutAttributesPanel : public juce::Component
{
public:
    A6LayoutAttributesPanel();
    ~A6LayoutAttributesPanel() override;

    void setStore (A6LayoutOverrideStore* storeToUse);
    void setSelectedIds (const std::vector<juce::String>& ids);
    void refresh();
    void resized() override;

    juce::Label title;
    juce::TextEditor text;

private:
    A6LayoutOverrideStore* store = nullptr;
    std::vector<juce::String> selectedIds;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6LayoutAttributesPanel)
};

/** The attributes pane's lines for one target, each ending in a line feed. */
juce::String layoutAttributeText (const A6LayoutOverrideStore& store, const LayoutTarget& target);
