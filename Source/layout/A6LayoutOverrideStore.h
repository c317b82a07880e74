#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

/** The dotted, trimmed, case-sensitive id under which a control's layout overrides are kept. */
using LayoutTargetId = juce::String;

/** A short name of a component's class: "dropdown", "button", "slider", "label", "image",
    "textEditor" or "component" (see componentKindName). */
using ComponentKind = juce::String;

/** What the layout editor knows of one layout target besides its id, name and component.
    A default info has empty texts, no extra keys, nrpn -1 and every flag false. */
struct LayoutTargetInfo
{
    juce::String role;                           ///< "Label", "Button", "LED", "Parameter Row" ...
    juce::String associationKey;                 ///< shared by the elements of one association
    juce::String associationName;                ///< names the association group
    juce::String description;                    ///< one line about the element
    std::vector<juce::String> extraAssociationKeys;
    juce::String visualSizeLabel;                ///< "SIZE", "DIAM", "THUMB"; empty: "VISUAL SIZE"
    juce::String pageName;                       ///< empty: derived from the id
    int nrpn = -1;
    bool allowsFontSize = false;
    bool allowsVisualSize = false;
    bool allowsText = false;
    bool allowsBold = false;
    bool allowsButtonStyle = false;
    bool allowsLedColour = false;
    bool allowsLcdStyle = false;                 ///< text scale, both insets and vertical shift
    bool allowsTextShift = false;
    juce::String defaultButtonStyle;
    juce::String defaultLedColour;
};

/** One registered element of the surface. The component is owned by the page or panel that
    made it; a target whose component has gone is skipped wherever it is used. */
struct LayoutTarget
{
    LayoutTargetId id;
    juce::String displayName;
    ComponentKind kind;
    juce::Component::SafePointer<juce::Component> component;
    bool resizable = true;
    LayoutTargetInfo info;

    float defaultFontSize = -1.0f;   ///< -1 when the component has no font
    int defaultVisualSize = -1;      ///< smaller side at registration, -1 when a side is not positive
    juce::String defaultText;
    bool defaultBold = false;
    float defaultLcdTextScale = 0.0f;
    int defaultLcdHorizontalInset = 0;
    int defaultLcdVerticalInset = 0;
    int defaultLcdVerticalShift = 0;
    int defaultTextVerticalShift = 0;

    /** True when the trimmed key is not empty and equals the trimmed associationKey or one of
        the trimmed extra keys. */
    bool matchesAssociation (const juce::String& key) const;
};

/** A user group: made from an association, by hand ("manual." ids) or read from a file. */
struct LayoutGroup
{
    juce::String id;
    juce::String name;
    std::vector<LayoutTargetId> members;
    bool locked = false;   ///< a locked group is moved and selected as one unit

    bool contains (const LayoutTargetId& targetId) const;
    bool operator== (const LayoutGroup& other) const;
};

/** A group declared by the registration code; rebuilt on every registration pass. */
struct BuiltinLayoutGroup
{
    juce::String id;
    juce::String name;
    std::vector<LayoutTargetId> members;
};

/** The registry of layout targets and the user's overrides for them: bounds, styles, page
    heights, layer order and groups, with one level of undo. Every registration pass starts
    with clearRegisteredTargets and registers the visible components again; the overrides
    survive passes. Ids that create or change entries are trimmed first, and an id that is
    empty after trimming changes nothing. Message thread only. */
class A6LayoutOverrideStore
{
public:
    /** Eleven independently optional style fields; an unset field keeps the element's own value. */
    struct StyleOverride
    {
        std::optional<float> fontSize;            ///< 6..48
        std::optional<int> visualSize;            ///< 4..240
        std::optional<juce::String> text;         ///< at most 256 characters, may be empty
        std::optional<bool> bold;
        std::optional<juce::String> buttonStyle;  ///< a canonical button style name
        std::optional<juce::String> ledColor;     ///< an LED colour name
        std::optional<float> lcdTextScale;        ///< 0.45..1.0
        std::optional<int> lcdHorizontalInset;    ///< 0..24
        std::optional<int> lcdVerticalInset;      ///< 0..24
        std::optional<int> lcdVerticalShift;      ///< -12..12
        std::optional<int> textVerticalShift;     ///< -12..12

        bool hasAnyValue() const;
        bool operator== (const StyleOverride& other) const;
        bool operator!= (const StyleOverride& other) const { return ! operator== (other); }
    };

    using BoundsMap = std::map<LayoutTargetId, juce::Rectangle<int>>;
    using KindMap = std::map<LayoutTargetId, ComponentKind>;
    using StyleMap = std::map<LayoutTargetId, StyleOverride>;
    using PageHeightMap = std::map<juce::String, int>;

    /** The state that undo returns to. It holds neither the kinds nor anything of the targets. */
    struct Snapshot
    {
        BoundsMap boundsOverrides;
        StyleMap styleOverrides;
        PageHeightMap pageHeights;
        std::vector<LayoutTargetId> layerOrder;
        std::vector<LayoutGroup> groups;
    };

    A6LayoutOverrideStore() = default;

    /** The layout file that saving writes and reloading reads. */
    juce::File currentFile;

    //==============================================================================================
    // Registration

    /** Forgets the targets, the built-in groups and the registration problems; overrides stay. */
    void clearRegisteredTargets();

    /** Registers a component under an id. An id already held by another component, and a
        component already registered under another id, are refused and noted in
        registrationProblems; the same component under the same id replaces its entry. Sets the
        component's component ID to the trimmed id and captures its values from before any
        override. A null component registers nothing. */
    void registerTarget (const juce::String& id, const juce::String& displayName, juce::Component* component,
                         const LayoutTargetInfo& info);

    /** Declares a built-in group of the registered members (blank, unregistered and repeated
        members skipped); kept only with two members or more. */
    void registerBuiltinGroup (const juce::String& id, const juce::String& name, const std::vector<LayoutTargetId>& members);

    /** Moves the overrides of a legacy id to its new id; an entry the new id already has wins.
        True when a bounds or style entry moved or a layer-order entry or group member was
        rewritten. */
    bool renameTargetId (const juce::String& oldId, const juce::String& newId);

    /** "DUPLICATE ID: " and "COMPONENT HAS MULTIPLE IDS: " lines of the refused registrations
        since the last clearRegisteredTargets. */
    const juce::StringArray& registrationProblems() const noexcept { return problems; }

    //==============================================================================================
    // Queries

    const LayoutTarget* findLayoutTarget (const juce::String& id) const;
    /** The target registered first for the component in this pass, or nullptr. */
    const LayoutTarget* findLayoutTargetHolding (const juce::Component* component) const { return findTargetHolding (component); }
    const std::vector<LayoutTarget>& registeredTargets() const noexcept { return targets; }
    const std::vector<BuiltinLayoutGroup>& builtinGroups() const noexcept { return builtinGroupList; }

    /** All targets front to back: the ids of the layer order from last to first, then the
        unlisted targets from the last registered to the first. */
    std::vector<const LayoutTarget*> targetsFrontToBack() const;

    std::optional<juce::Rectangle<int>> boundsOverrideFor (const juce::String& id) const;
    bool hasBoundsOverride (const juce::String& id) const;
    std::vector<LayoutTargetId> boundsOverrideIds() const;
    std::optional<StyleOverride> styleOverrideFor (const juce::String& id) const;
    bool hasStyleOverride (const juce::String& id) const;
    std::optional<int> pageHeightFor (const juce::String& pageId) const;

    /** The registered component's bounds; empty when the id has no target or no component. */
    juce::Rectangle<int> currentBoundsOf (const juce::String& id) const;

    const LayoutGroup* groupContaining (const juce::String& id) const;
    /** The first group holding the id when it is locked (a later locked group is not looked at). */
    const LayoutGroup* lockedGroupContaining (const juce::String& id) const;
    std::vector<const LayoutTarget*> lockedGroupTargets (const juce::String& id) const;
    bool inSameLockedGroup (const juce::String& a, const juce::String& b) const;
    const LayoutGroup* findGroup (const juce::String& groupId) const;

    const BoundsMap& getBoundsOverrides() const noexcept { return boundsOverrides; }
    const KindMap& getBoundsKinds() const noexcept { return boundsKinds; }
    const StyleMap& getStyleOverrides() const noexcept { return styleOverrides; }
    const KindMap& getStyleKinds() const noexcept { return styleKinds; }
    const PageHeightMap& getPageHeights() const noexcept { return pageHeights; }
    const std::vector<LayoutTargetId>& getLayerOrder() const noexcept { return layerOrder; }
    const std::vector<LayoutGroup>& getGroups() const noexcept { return groups; }
    bool hasUndoSnapshot() const noexcept { return undoSnapshot.has_value(); }

    /** The target's default LED colour as a colour name, "green" when it names none. */
    static juce::String defaultLedColourOf (const LayoutTarget& target);
    /** The component's layoutEditorResizeFromBottom flag (false without a component). */
    static bool resizesFromBottom (const LayoutTarget* target);
    /** True for the label and name texts of the digital-effects grid rows. */
    static bool isDigitalEffectRowTextId (const juce::String& id);
    /** Line feeds as backslash and "n", for editing a text on one line; and back. */
    static juce::String escapeNewlines (const juce::String& text);
    static juce::String unescapeNewlines (const juce::String& text);

    //==============================================================================================
    // Edits

    /** Stores a bounds override (x and y clamped to -20000..20000, width and height to
        4..20000) unless the element already has these bounds. A target that allows a visual
        size and changes size also gets the smaller side as its visual size, in the same edit. */
    void setTargetBounds (const juce::String& id, juce::Rectangle<int> bounds, bool pushUndo);

    /** Stores the normalised style, or erases the entry when it is empty; an unchanged style
        changes nothing. */
    void setStyleOverride (const juce::String& id, const StyleOverride& style, bool pushUndo);

    /** Erases the id's bounds, style, both kinds and layer-order entries; no snapshot. */
    void resetTarget (const juce::String& id);

    /** Always pushes a snapshot; the height is clamped to 100..20000. */
    void setPageHeight (const juce::String& pageId, int height);

    bool bringToFront (const juce::String& id);
    bool sendToBack (const juce::String& id);

    /** Empties the bounds, kinds, styles, page heights, layer order and groups. */
    void clearOverrides();

    bool createAssociationGroup (const juce::String& id);
    bool createManualGroup (const std::vector<juce::String>& ids, const juce::String& name);
    bool ungroup (const juce::String& id);
    bool setGroupLocked (const juce::String& id, bool locked);
    void removeGroupsContainingAny (const std::vector<juce::String>& ids);

    /** Replaces the one undo snapshot with the current state; a blank label does nothing. */
    void pushLayoutUndoSnapshot (const juce::String& label);
    /** Returns to the snapshot, consuming it, and applies; false without one. */
    bool undo();
    Snapshot captureLayoutSnapshot() const;
    void restoreLayoutSnapshot (const Snapshot& snapshot);

    /** Clamps every set field to its range, cuts the text to 256 characters and drops button
        style and LED colour names that name none. */
    static StyleOverride normaliseStyleOverride (StyleOverride style);

    //==============================================================================================
    // Applying to the components

    /** Bounds and style of every registered target whose recorded kinds match, in
        registration order, then the layer order. */
    void applyLayoutOverrides();
    void applyStyleOverride (const LayoutTarget& target);
    void applyLayerOrder();
    void applyBoundsForIds (const std::vector<juce::String>& ids);
    void applyBoundsForId (const juce::String& id);

    /** False when a bounds or style override was recorded for another kind of component. */
    bool recordedKindsMatch (const LayoutTarget& target) const;

    /** The ids whose components an applied bounds override has moved and that hold no bounds
        override now, however it went (undo, reset, a file read, a rename); each is reported
        once. Applying sets bounds only where an override is, so such a component stays where
        the override put it until its own layout places it again. */
    std::vector<LayoutTargetId> takeIdsThatLostBoundsOverrides();

    //==============================================================================================
    /** Reads currentFile into the store; clears the overrides and returns false when it
        is not an existing file. */
    bool reloadFromFile();

private:
    // The file reader fills the maps directly (LayoutOverridesJson.h).
    friend bool readLayoutOverridesJson (A6LayoutOverrideStore&, const juce::var&);

    LayoutTarget* findTarget (const juce::String& id);
    const LayoutTarget* findTargetHolding (const juce::Component* component) const;
    void applyBoundsOf (const LayoutTarget& target);
    bool moveInLayerOrder (const juce::String& id, bool toFront);
    void pushSnapshotIf (bool push, const juce::String& label);

    std::vector<LayoutTarget> targets;
    std::map<LayoutTargetId, size_t> targetIndexById;
    std::map<const juce::Component*, size_t> targetIndexByComponent;
    BoundsMap boundsOverrides;
    KindMap boundsKinds;
    StyleMap styleOverrides;
    KindMap styleKinds;
    PageHeightMap pageHeights;
    std::vector<LayoutTargetId> layerOrder;
    std::vector<LayoutGroup> groups;
    std::vector<BuiltinLayoutGroup> builtinGroupList;
    std::optional<Snapshot> undoSnapshot;
    juce::StringArray problems;
    std::set<LayoutTargetId> idsMovedByBoundsOverrides;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6LayoutOverrideStore)
};

using LayoutUndoSnapshot = A6LayoutOverrideStore::Snapshot;

/** Clamps a layout rectangle: x and y to -20000..20000, width and height to 4..20000. */
juce::Rectangle<int> clampLayoutRectangle (juce::Rectangle<int> bounds);
