#pragma once

#include "layout/A6LayoutOverrideStore.h"

#include <functional>
#include <utility>
#include <vector>

/** Info builders, the automatic id walk and the id migrations that a registration pass of the
    editor's layout targets uses. Nothing here knows the editor: the walk registers through a
    callback, the migrations work on the store alone. */

/** A role with its font size, visual size (with caption), text and bold capabilities. */
LayoutTargetInfo makeLayoutTargetInfo (const juce::String& role, bool allowsFontSize, bool allowsVisualSize,
                                       const juce::String& visualSizeLabel, bool allowsText, bool allowsBold);

/** makeLayoutTargetInfo with the association fields. */
LayoutTargetInfo makeAssociatedLayoutTargetInfo (const juce::String& role, bool allowsFontSize, bool allowsVisualSize,
                                                 const juce::String& visualSizeLabel, bool allowsText, bool allowsBold,
                                                 const juce::String& associationKey, const juce::String& associationName,
                                                 const juce::String& description,
                                                 std::vector<juce::String> extraAssociationKeys);

/** A label whose text may also be shifted vertically. */
LayoutTargetInfo makeLayoutTextLabelInfo();

/** The info an element without a fixed registration gets, chosen by its class. */
LayoutTargetInfo makeAutomaticLayoutTargetInfo (const juce::Component& component);

/** The presets the fixed registrations use. */
namespace LayoutTargetPresets
{
LayoutTargetInfo label();
LayoutTargetInfo displayLabel();
LayoutTargetInfo textDisplay();        ///< role "Text"
LayoutTargetInfo textDisplayPanel();   ///< role "Text Display", for the sidebar tools
LayoutTargetInfo dynamicText();
LayoutTargetInfo imageButton();
LayoutTargetInfo textButton();
LayoutTargetInfo panelButton();
LayoutTargetInfo keypadButton();
LayoutTargetInfo sectionHeader();
LayoutTargetInfo sizedLed();
LayoutTargetInfo plainLed();
LayoutTargetInfo knob();
LayoutTargetInfo slider();
LayoutTargetInfo valueBox();
LayoutTargetInfo dropdown();
LayoutTargetInfo curveDisplay();
LayoutTargetInfo panel();
LayoutTargetInfo none();
} // namespace LayoutTargetPresets

/** Completes an info from its component before it reaches the store: button style, LED colour
    (orange for the FILTERS bypass LED) and the LCD flag. buttonStyleOf gives the style name of
    the look the button wears before any override. */
LayoutTargetInfo completeLayoutTargetInfo (LayoutTargetInfo info, const juce::String& id, const juce::Component& component,
                                           const std::function<juce::String (const juce::Component&)>& buttonStyleOf);

/** A lower-case word of letters, digits and single "-" made from the component's name, or from
    its class when it has none; at most 48 characters, "component" when nothing is left. */
juce::String layoutIdToken (const juce::Component& component);

/** "Value Box", "Label", "Button", "Text", "Image", "Slider/Knob", "Dropdown" or "Component". */
juce::String layoutRoleWord (const juce::Component& component);

/** The prefix and the component's name or text, else the item name, with its role word. */
juce::String automaticLayoutDisplayName (const juce::Component& component, const juce::String& namePrefix,
                                         const juce::String& itemName);

/** Registers the children of a parent (and, recursively, theirs) under ids made of the new
    prefix and their tokens, and moves the overrides of their positional ids to those ids.
    registerTarget is handed the id, display name, component and info of each new target. */
void registerAutomaticLayoutTargets (A6LayoutOverrideStore& store, juce::Component& parent, const juce::String& legacyPrefix,
                                     const juce::String& newPrefix, const juce::String& namePrefix,
                                     const std::function<void (const juce::String&, const juce::String&, juce::Component*,
                                                               const LayoutTargetInfo&)>& registerTarget);

using LegacyLayoutIdPairs = std::vector<std::pair<juce::String, juce::String>>;

/** Positional ids of the FILTERS and EFFECTS pages of older files and their current ids. */
const LegacyLayoutIdPairs& legacyFiltersLayoutIds();
const LegacyLayoutIdPairs& legacyEffectsLayoutIds();
/** The 126 positional ids of the PERFORMANCE page of older files and their current ids. */
const LegacyLayoutIdPairs& legacyPerformanceLayoutIds();

/** Renames each pair in order; of two pairs with one new id the earlier one wins. */
void renameLegacyLayoutIds (A6LayoutOverrideStore& store, const LegacyLayoutIdPairs& pairs);

/** Copies the bounds and style of each legacy PERFORMANCE id to its new id where the new id
    has none; the legacy entries stay. */
void copyLegacyPerformanceLayoutOverrides (A6LayoutOverrideStore& store);

/** Moves the bottom bar's old CROUTES overrides to the PERFORMANCE page's CROUTES button. */
void migrateCroutesLayoutOverrides (A6LayoutOverrideStore& store);

/** Drops the MIDI CONTROL overrides of ids that changed meaning, the stored texts of its
    controller captions, and a dual arrangement whose labels sit over the other pair's box. */
void migrateMidiControlLayoutOverrides (A6LayoutOverrideStore& store);
