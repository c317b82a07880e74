/*
 * Holds the edits made to a set of registered components (bounds, styles, page heights, layer
 * order and groups) by trimmed id, and writes them onto the components. Registration has to come
 * first: it records each target's defaults and indexes it by id and by component. Edit methods
 * then change the maps, and the apply methods push stored values to whatever is registered, with
 * layer order last. Edits outlive clearRegisteredTargets, so they reach components registered
 * again under the same ids. A single snapshot backs undo, so it must be taken before a change.
 */
#include "layout/A6LayoutOverrideStore.h"

#include "editor/ComponentPropertyKeys.h"
#include "layout/LayoutComponentDefaults.h"
#include "layout/LayoutStyleNames.h"
#include "panels/PanelLeds.h"
#include "widgets/LookDrawingHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace
{
// A longer text override is cut to its first 256 characters by normaliseStyleOverride, not
// rejected.
constexpr int maximumStyleTextLength = 256;

// Compares exactly and walks the whole list; callers trim ids first where blanks around them may
// occur.
bool containsId (const std::vector<juce::String>& ids, const juce::String& id)
{
    return std::find (ids.begin(), ids.end(), id) != ids.end();
}

/** The trimmed ids, without blank ones and repeats, in their first order. A group of the
    effects grid has a hundred members and is registered at every layout pass. */
std::vector<juce::String> trimmedDistinct (const std::vector<juce::String>& ids)
{
    std::vector<juce::String> result;
    // The set makes each repeat check logarithmic, while the vector keeps the order of first
    // appearance. For example " a", "b", "a " gives "a", "b".
    std::set<juce::String> seen;

    for (const auto& id : ids)
        if (auto trimmed = id.trim(); trimmed.isNotEmpty() && seen.insert (trimmed).second)
            result.push_back (std::move (trimmed));

    return result;
}

/** Moves the entry of one key to another unless the other already has one; the old entry goes. */
template <typename Map>
bool moveEntry (Map& map, const juce::String& from, const juce::String& to)
{
    // Returns true whenever the old key had an entry, even if that entry was dropped because the
    // new key already held one: with a=1 and b=2, moving a to b leaves b=2 and removes a.
    const auto found = map.find (from);

    if (found == map.end())
        return false;

    if (map.find (to) == map.end())
        map.emplace (to, found->second);

    // Erasing comes last because the entry's value is copied through this iterator just above; in
    // a node-based map the insertion leaves the iterator valid.
    map.erase (found);
    return true;
}

// An unset value stays unset, so clamping cannot turn "no override" into an override.
template <typename Value>
void clampOptional (std::optional<Value>& value, Value low, Value high)
{
    if (value.has_value())
        value = juce::jlimit (low, high, *value);
}

// An absent property stands for "no override", so a cleared style field removes the key instead of
// storing a void value under it.
void setOrRemoveProperty (juce::Component& component, const juce::Identifier& key, const std::optional<juce::var>& value)
{
    if (value.has_value())
        component.getProperties().set (key, *value);
    else
        component.getProperties().remove (key);
}

template <typename Value>
std::optional<juce::var> asVar (const std::optional<Value>& value)
{
    if (! value.has_value())
        return std::nullopt;

    // A var has no constructor for float, and the conversion would be ambiguous, so floating point
    // values go in as double.
    if constexpr (std::is_floating_point_v<Value>)
        return juce::var (static_cast<double> (*value));
    else
        return juce::var (*value);
}

// The tolerance is relative for magnitudes above 1 and absolute below: two heights near 12 count
// as equal when they differ by no more than about 0.0000014.
bool sameFloat (float a, float b)
{
    return std::abs (a - b) <= std::numeric_limits<float>::epsilon() * juce::jmax (1.0f, std::abs (a), std::abs (b));
}

/** Gives a label or text editor a font of this height: a label keeps its typeface and style,
    a text editor gets the default typeface. */
void setFontHeight (juce::Component& component, float height)
{
    if (auto* label = dynamic_cast<juce::Label*> (&component))
    {
        const auto font = label->getFont();
        // The height is limited before the comparison, so a request outside the range compares
        // equal once it has been applied and the label's font is not set again on each pass.
        const auto limited = juce::jlimit (0.1f, 10000.0f, height);

        if (! sameFloat (font.getHeight(), limited))
            label->setFont (font.withHeight (limited));
    }
    else if (auto* editor = dynamic_cast<juce::TextEditor*> (&component))
    {
        editor->setFont (LookDrawing::makeFont (height, false));
    }
}

/** Set on a component while it shows a stored text override, so that the end of the
    override can give it back its default text. */
const juce::Identifier textOverriddenKey { "layoutEditorTextOverridden" };

// Labels and editors are told not to notify, so applying a stored text does not look like typing
// by the user to their listeners. Other component types are left as they are.
void setText (juce::Component& component, const juce::String& text)
{
    if (auto* label = dynamic_cast<juce::Label*> (&component))
        label->setText (text, juce::dontSendNotification);
    else if (auto* button = dynamic_cast<juce::TextButton*> (&component))
        button->setButtonText (text);
    else if (auto* editor = dynamic_cast<juce::TextEditor*> (&component))
        editor->setText (text, false);
}

// Builds a new font at the component's present height, so the height has to be set before this
// runs; applyStyleOverride keeps that order.
void setBold (juce::Component& component, bool bold)
{
    if (auto* label = dynamic_cast<juce::Label*> (&component))
        label->setFont (LookDrawing::makeFont (label->getFont().getHeight(), bold));
    else if (auto* editor = dynamic_cast<juce::TextEditor*> (&component))
        editor->setFont (LookDrawing::makeFont (editor->getFont().getHeight(), bold));
}
} // namespace

// Keeps positions within -20000 to 20000 and sizes within 4 to 20000, so a rectangle dragged to
// nothing can still be seen and grabbed: 0, 0, 0, 30 becomes 0, 0, 4, 30.
juce::Rectangle<int> clampLayoutRectangle (juce::Rectangle<int> bounds)
{
    return { juce::jlimit (-20000, 20000, bounds.getX()), juce::jlimit (-20000, 20000, bounds.getY()),
             juce::jlimit (4, 20000, bounds.getWidth()), juce::jlimit (4, 20000, bounds.getHeight()) };
}

//==================================================================================================
bool LayoutTarget::matchesAssociation (const juce::String& key) const
{
    // A blank key matches nothing. Without the early return below, it would match each target
    // whose own association key is blank and tie unrelated targets together.
    const auto trimmed = key.trim();

    if (trimmed.isEmpty())
        return false;

    if (info.associationKey.trim() == trimmed)
        return true;

    return std::any_of (info.extraAssociationKeys.begin(), info.extraAssociationKeys.end(),
                        [&] (const juce::String& extra) { return extra.trim() == trimmed; });
}

bool LayoutGroup::contains (const LayoutTargetId& targetId) const
{
    return containsId (members, targetId);
}

// Members are compared in order, so two groups with the same ids in a different sequence are not
// equal.
bool LayoutGroup::operator== (const LayoutGroup& other) const
{
    return id == other.id && name == other.name && members == other.members && locked == other.locked;
}

// Tests whether each field is set, not what it holds: bold set to false or an inset of 0 is still
// an override. A new style field has to be added here, in the comparison, in
// normaliseStyleOverride if it has a range, and in applyStyleOverride.
bool A6LayoutOverrideStore::StyleOverride::hasAnyValue() const
{
    return fontSize || visualSize || text || bold || buttonStyle || ledColor || lcdTextScale || lcdHorizontalInset
        || lcdVerticalInset || lcdVerticalShift || textVerticalShift;
}

bool A6LayoutOverrideStore::StyleOverride::operator== (const StyleOverride& other) const
{
    return fontSize == other.fontSize && visualSize == other.visualSize && text == other.text && bold == other.bold
        && buttonStyle == other.buttonStyle && ledColor == other.ledColor && lcdTextScale == other.lcdTextScale
        && lcdHorizontalInset == other.lcdHorizontalInset && lcdVerticalInset == other.lcdVerticalInset
        && lcdVerticalShift == other.lcdVerticalShift && textVerticalShift == other.textVerticalShift;
}

// Brings each set field into its range, so that styles can be compared and stored in one form. A
// font size of 60 becomes 48, and a vertical shift of -20 becomes -12.
A6LayoutOverrideStore::StyleOverride A6LayoutOverrideStore::normaliseStyleOverride (StyleOverride style)
{
    clampOptional (style.fontSize, 6.0f, 48.0f);
    clampOptional (style.visualSize, 4, 240);
    clampOptional (style.lcdTextScale, 0.45f, 1.0f);
    clampOptional (style.lcdHorizontalInset, 0, 24);
    clampOptional (style.lcdVerticalInset, 0, 24);
    clampOptional (style.lcdVerticalShift, -12, 12);
    clampOptional (style.textVerticalShift, -12, 12);

    if (style.text.has_value())
        style.text = style.text->substring (0, maximumStyleTextLength);

    // Replaces a name by its normalised form. When the normaliser returns an empty string the
    // field is unset, so an unusable name counts as no override.
    const auto keepNamed = [] (std::optional<juce::String>& name, juce::String (*normalise) (const juce::String&))
    {
        if (name.has_value())
        {
            const auto normalised = normalise (*name);
            name = normalised.isEmpty() ? std::nullopt : std::optional<juce::String> (normalised);
        }
    };

    keepNamed (style.buttonStyle, normaliseButtonStyle);
    keepNamed (style.ledColor, normaliseLedColour);
    return style;
}

//==================================================================================================
// Registration

void A6LayoutOverrideStore::clearRegisteredTargets()
{
    // Drops the targets and both indexes together, since the indexes hold positions in the vector.
    // Pointers handed out by findLayoutTarget or findTargetHolding are dead after this. The
    // overrides, user groups, layer order and undo snapshot stay.
    targets.clear();
    targetIndexById.clear();
    targetIndexByComponent.clear();
    builtinGroupList.clear();
    problems.clear();
}

namespace
{
bool isDigitalEffectGridRole (const juce::String& role)
{
    return role == "Digital FX Row Label" || role == "Digital FX Parameter Label" || role == "Digital FX Value Box";
}
} // namespace

// Registers a component or refreshes its entry when the same id and component come again. A clash
// adds a line to the problem list and leaves the earlier registration in force; a blank id or null
// component is ignored without a report.
void A6LayoutOverrideStore::registerTarget (const juce::String& id, const juce::String& displayName,
                                            juce::Component* component, const LayoutTargetInfo& info)
{
    const auto trimmed = id.trim();

    if (trimmed.isEmpty() || component == nullptr)
        return;

    // The pointer stays valid down to the end of the method, because the vector only grows in the
    // branch where nothing was found.
    auto* existing = findTarget (trimmed);

    if (existing != nullptr && existing->component.getComponent() != component)
    {
        problems.add ("DUPLICATE ID: " + trimmed);
        return;
    }

    // One component may carry one id only: with two, overrides stored under both would compete for
    // the same bounds and style.
    if (const auto* holder = findTargetHolding (component); holder != nullptr && holder->id != trimmed)
    {
        problems.add ("COMPONENT HAS MULTIPLE IDS: " + holder->id + " / " + trimmed);
        return;
    }

    // The entry is built completely before it replaces or joins the list, so an early return above
    // leaves no half-filled target behind.
    LayoutTarget target;
    target.id = trimmed;
    target.displayName = displayName;
    target.kind = componentKindName (*component);
    target.component = component;
    target.resizable = true;
    target.info = info;

    if (info.allowsText)
    {
        if (info.role == "Digital FX Row Label" || info.role == "Digital FX Parameter Label")
        {
            // The grid's labels are renamed with every algorithm, so their own text of the
            // moment is the default, not the first one ever seen.
            target.defaultText = currentTextOf (*component);
            component->getProperties().set (PropertyKeys::layoutEditorDefaultText, target.defaultText);
        }
        else
        {
            target.defaultText = defaultTextOf (*component);
        }
    }

    // The grid sets its own fonts with each algorithm: while no font override is stored, the
    // font of the moment is the default, not the first one ever seen.
    if (isDigitalEffectGridRole (info.role))
        if (const auto stored = styleOverrideFor (trimmed); ! stored.has_value() || ! stored->fontSize.has_value())
            component->getProperties().remove (PropertyKeys::layoutEditorDefaultFontSize);

    target.defaultFontSize = defaultFontSizeOf (*component);
    target.defaultVisualSize = defaultVisualSizeOf (*component);
    target.defaultBold = defaultBoldOf (*component);
    target.defaultLcdTextScale = defaultLcdTextScaleOf (*component);
    target.defaultLcdHorizontalInset = defaultLcdHorizontalInsetOf (*component);
    target.defaultLcdVerticalInset = defaultLcdVerticalInsetOf (*component);
    target.defaultLcdVerticalShift = defaultLcdVerticalShiftOf (*component);
    target.defaultTextVerticalShift = defaultTextVerticalShiftOf (*component);

    component->setComponentID (trimmed);

    // An override without a recorded kind takes the kind of the component that now claims its id.
    // A kind already recorded is left alone, so that recordedKindsMatch can notice when the id has
    // passed to a different sort of component.
    if (boundsOverrides.count (trimmed) != 0 && boundsKinds.count (trimmed) == 0)
        boundsKinds[trimmed] = target.kind;

    if (styleOverrides.count (trimmed) != 0 && styleKinds.count (trimmed) == 0)
        styleKinds[trimmed] = target.kind;

    if (existing != nullptr)
    {
        *existing = std::move (target);
    }
    else
    {
        // Both indexes take the size before the push, which is the position the new target is
        // about to get. A refreshed target keeps its position, so its index entries need no
        // change.
        targetIndexById[trimmed] = targets.size();
        targetIndexByComponent[component] = targets.size();
        targets.push_back (std::move (target));
    }
}

// Members have to be registered before their group, because ids without a target are dropped here.
// Fewer than two remaining members add no group. A blank name falls back to the id.
void A6LayoutOverrideStore::registerBuiltinGroup (const juce::String& id, const juce::String& name,
                                                  const std::vector<LayoutTargetId>& members)
{
    const auto trimmed = id.trim();

    if (trimmed.isEmpty())
        return;

    BuiltinLayoutGroup group { trimmed, name.isNotEmpty() ? name : trimmed, {} };

    for (const auto& member : trimmedDistinct (members))
        if (findLayoutTarget (member) != nullptr)
            group.members.push_back (member);

    if (group.members.size() < 2)
        return;

    const auto existing = std::find_if (builtinGroupList.begin(), builtinGroupList.end(),
                                        [&] (const BuiltinLayoutGroup& g) { return g.id == trimmed; });

    // A group registered again under its id is replaced in place, so its position in the list, and
    // that of the groups after it, does not shift.
    if (existing != builtinGroupList.end())
        *existing = std::move (group);
    else
        builtinGroupList.push_back (std::move (group));
}

// Carries stored edits from one id to another in the overrides, layer order and groups; the
// registered targets themselves are not renamed. Returns whether an edit was found under the old
// id. An override already stored under the new id wins over the old one.
bool A6LayoutOverrideStore::renameTargetId (const juce::String& oldIdToUse, const juce::String& newIdToUse)
{
    const auto oldId = oldIdToUse.trim();
    const auto newId = newIdToUse.trim();

    if (oldId.isEmpty() || newId.isEmpty() || oldId == newId)
        return false;

    auto changed = moveEntry (boundsOverrides, oldId, newId);
    moveEntry (boundsKinds, oldId, newId);
    // The move stands on the left of the "or" so that it runs even when the bounds have already
    // changed something; the other way round, the style would stay under the old id.
    changed = moveEntry (styleOverrides, oldId, newId) || changed;
    moveEntry (styleKinds, oldId, newId);

    for (auto& entry : layerOrder)
        if (entry == oldId)
        {
            entry = newId;
            changed = true;
        }

    for (auto& group : groups)
        for (auto& member : group.members)
            if (member == oldId)
            {
                member = newId;
                changed = true;
            }

    // If the new id is already registered, the kinds are taken from its target, because a kind
    // carried over from the old id could make recordedKindsMatch hold the overrides back.
    if (const auto* target = findLayoutTarget (newId))
    {
        if (boundsOverrides.count (newId) != 0)
            boundsKinds[newId] = target->kind;

        if (styleOverrides.count (newId) != 0)
            styleKinds[newId] = target->kind;
    }

    return changed;
}

//==================================================================================================
// Queries

LayoutTarget* A6LayoutOverrideStore::findTarget (const juce::String& id)
{
    // Every resize registers thousands of targets, each looked up first: an index keeps that cheap.
    const auto found = targetIndexById.find (id);
    // The pointer leads into the vector, so it must not be kept across a registration of a new
    // target or a clear. The id is looked up as given, without trimming.
    return found != targetIndexById.end() ? &targets[found->second] : nullptr;
}

const LayoutTarget* A6LayoutOverrideStore::findLayoutTarget (const juce::String& id) const
{
    // The cast only shares the lookup between the const and non-const forms; nothing is modified
    // and the result is const again.
    return const_cast<A6LayoutOverrideStore*> (this)->findTarget (id);
}

const LayoutTarget* A6LayoutOverrideStore::findTargetHolding (const juce::Component* component) const
{
    const auto found = targetIndexByComponent.find (component);
    return found != targetIndexByComponent.end() ? &targets[found->second] : nullptr;
}

// Lists the targets as they are stacked, front first. With layer order a, b and targets registered
// as a, b, c, d, the result is b, a, d, c: ordered targets come before the others because
// applyLayerOrder raises them, and the rest follow in reverse order of registration.
std::vector<const LayoutTarget*> A6LayoutOverrideStore::targetsFrontToBack() const
{
    std::vector<const LayoutTarget*> result;

    // Walks from the last entry, the front one. The search in the result skips a target listed
    // twice, which can happen when renameTargetId turns one entry into an id already in the list;
    // the entry nearest the front counts.
    for (auto entry = layerOrder.rbegin(); entry != layerOrder.rend(); ++entry)
        if (const auto* target = findLayoutTarget (*entry); target != nullptr
                                                           && std::find (result.begin(), result.end(), target) == result.end())
            result.push_back (target);

    for (auto target = targets.rbegin(); target != targets.rend(); ++target)
        if (! containsId (layerOrder, target->id))
            result.push_back (&*target);

    return result;
}

std::optional<juce::Rectangle<int>> A6LayoutOverrideStore::boundsOverrideFor (const juce::String& id) const
{
    if (const auto found = boundsOverrides.find (id); found != boundsOverrides.end())
        return found->second;

    return std::nullopt;
}

bool A6LayoutOverrideStore::hasBoundsOverride (const juce::String& id) const
{
    return boundsOverrides.count (id) != 0;
}

std::vector<LayoutTargetId> A6LayoutOverrideStore::boundsOverrideIds() const
{
    std::vector<LayoutTargetId> ids;

    for (const auto& entry : boundsOverrides)
        ids.push_back (entry.first);

    return ids;
}

std::optional<A6LayoutOverrideStore::StyleOverride> A6LayoutOverrideStore::styleOverrideFor (const juce::String& id) const
{
    if (const auto found = styleOverrides.find (id); found != styleOverrides.end())
        return found->second;

    return std::nullopt;
}

bool A6LayoutOverrideStore::hasStyleOverride (const juce::String& id) const
{
    return styleOverrides.count (id) != 0;
}

std::optional<int> A6LayoutOverrideStore::pageHeightFor (const juce::String& pageId) const
{
    if (const auto found = pageHeights.find (pageId); found != pageHeights.end())
        return found->second;

    return std::nullopt;
}

// Gives the bounds the component has now, not the stored override, and an empty rectangle when the
// id has no live component.
juce::Rectangle<int> A6LayoutOverrideStore::currentBoundsOf (const juce::String& id) const
{
    if (const auto* target = findLayoutTarget (id); target != nullptr && target->component != nullptr)
        return target->component->getBounds();

    return {};
}

// Returns the first group that holds the id. The two create methods remove groups that share a
// member with the new one. The pointer leads into the group list and must not be kept across a
// change of that list.
const LayoutGroup* A6LayoutOverrideStore::groupContaining (const juce::String& id) const
{
    const auto found = std::find_if (groups.begin(), groups.end(), [&] (const LayoutGroup& g) { return g.contains (id); });
    return found != groups.end() ? &*found : nullptr;
}

const LayoutGroup* A6LayoutOverrideStore::lockedGroupContaining (const juce::String& id) const
{
    const auto* group = groupContaining (id);
    return group != nullptr && group->locked ? group : nullptr;
}

// The result includes the target of the given id itself, and is empty when the id is in no locked
// group. Members without a live component are left out.
std::vector<const LayoutTarget*> A6LayoutOverrideStore::lockedGroupTargets (const juce::String& id) const
{
    std::vector<const LayoutTarget*> result;

    if (const auto* group = lockedGroupContaining (id))
        for (const auto& member : group->members)
            if (const auto* target = findLayoutTarget (member); target != nullptr && target->component != nullptr)
                result.push_back (target);

    return result;
}

// True for an id paired with itself as long as it is in a locked group, since the group contains
// both.
bool A6LayoutOverrideStore::inSameLockedGroup (const juce::String& a, const juce::String& b) const
{
    const auto* group = lockedGroupContaining (a);
    return group != nullptr && group->contains (b);
}

const LayoutGroup* A6LayoutOverrideStore::findGroup (const juce::String& groupId) const
{
    const auto found = std::find_if (groups.begin(), groups.end(), [&] (const LayoutGroup& g) { return g.id == groupId; });
    return found != groups.end() ? &*found : nullptr;
}

// Falls back to green when the registered default does not normalise to a colour name, so callers
// get a usable name in each case.
juce::String A6LayoutOverrideStore::defaultLedColourOf (const LayoutTarget& target)
{
    const auto colour = normaliseLedColour (target.info.defaultLedColour);
    return colour.isNotEmpty() ? colour : juce::String ("green");
}

bool A6LayoutOverrideStore::resizesFromBottom (const LayoutTarget* target)
{
    if (target == nullptr || target->component == nullptr)
        return false;

    // A component without this property yields a void value, which converts to false.
    return static_cast<bool> (target->component->getProperties()[PropertyKeys::layoutEditorResizeFromBottom]);
}

// Accepts, for example, "editor.effects.digital.row.3.label" but not
// "editor.effects.digital.row.3.value".
bool A6LayoutOverrideStore::isDigitalEffectRowTextId (const juce::String& id)
{
    return id.contains ("editor.effects.digital.row.") && (id.endsWith (".label") || id.endsWith (".name"));
}

// Turns each line break into a backslash followed by the letter n, so a text of several lines fits
// on one; unescapeNewlines turns that pair back into a line break.
juce::String A6LayoutOverrideStore::escapeNewlines (const juce::String& text)
{
    return text.replace ("\n", "\\n");
}

juce::String A6LayoutOverrideStore::unescapeNewlines (const juce::String& text)
{
    return text.replace ("\\n", "\n");
}

//==================================================================================================
// Edits

void A6LayoutOverrideStore::pushSnapshotIf (bool push, const juce::String& label)
{
    // Lets a caller that makes several changes as one edit take the snapshot once and pass false
    // for the rest. With only one snapshot kept, a push at each step would leave undo with just
    // the last step.
    if (push)
        pushLayoutUndoSnapshot (label);
}

// Stores the clamped bounds without moving the component; applyBoundsForIds or
// applyLayoutOverrides does that. An id with no registered target is stored too.
void A6LayoutOverrideStore::setTargetBounds (const juce::String& idToUse, juce::Rectangle<int> bounds, bool pushUndo)
{
    const auto id = idToUse.trim();

    if (id.isEmpty())
        return;

    const auto clamped = clampLayoutRectangle (bounds);
    const auto* target = findLayoutTarget (id);
    // Compares with the stored override or, without one, with where the component is now, so
    // dropping a target where it already stands creates neither an override nor an undo step.
    const auto current = boundsOverrideFor (id).value_or (currentBoundsOf (id));

    if (clamped == current)
        return;

    pushSnapshotIf (pushUndo, id);
    boundsOverrides[id] = clamped;

    // A knob, LED or button image follows the size the user drags its box to.
    if (target != nullptr && target->info.allowsVisualSize && target->component != nullptr
        && (clamped.getWidth() != target->component->getWidth() || clamped.getHeight() != target->component->getHeight()))
    {
        // Reached only when the size differs from the component's, so a plain move leaves the
        // visual size alone. The shorter side is used to fit the box: 60 by 40 gives 40, while 300
        // by 260 gives 260, which is then limited to 240. Other style fields are kept.
        auto style = styleOverrideFor (id).value_or (StyleOverride {});
        style.visualSize = juce::jmin (clamped.getWidth(), clamped.getHeight());
        styleOverrides[id] = normaliseStyleOverride (style);
    }
}

void A6LayoutOverrideStore::setStyleOverride (const juce::String& idToUse, const StyleOverride& styleToUse, bool pushUndo)
{
    const auto id = idToUse.trim();

    if (id.isEmpty())
        return;

    // Normalising first lets the comparison below recognise a request that differs only in values
    // out of range: 60 against a stored font size of 48 is no change and leaves the undo snapshot
    // alone.
    const auto style = normaliseStyleOverride (styleToUse);
    const auto stored = styleOverrideFor (id);

    if ((stored.has_value() && style.hasAnyValue() && *stored == style) || (! stored.has_value() && ! style.hasAnyValue()))
        return;

    pushSnapshotIf (pushUndo, id);

    // A style with no value set removes the entry, so hasStyleOverride is true only for a style
    // that was stored with something in it.
    if (style.hasAnyValue())
        styleOverrides[id] = style;
    else
        styleOverrides.erase (id);
}

// Expects an id already trimmed. Takes no undo snapshot and touches no component or group; a
// caller that wants undo pushes the snapshot beforehand.
void A6LayoutOverrideStore::resetTarget (const juce::String& id)
{
    boundsOverrides.erase (id);
    boundsKinds.erase (id);
    styleOverrides.erase (id);
    styleKinds.erase (id);
    layerOrder.erase (std::remove (layerOrder.begin(), layerOrder.end(), id), layerOrder.end());
}

void A6LayoutOverrideStore::setPageHeight (const juce::String& pageIdToUse, int height)
{
    const auto pageId = pageIdToUse.trim();

    if (pageId.isEmpty())
        return;

    pushLayoutUndoSnapshot (pageId);
    // A height outside 100 to 20000 is limited, so 50 is stored as 100.
    pageHeights[pageId] = juce::jlimit (100, 20000, height);
}

// The list runs from back to front. With a, b, c, moving a to the front gives b, c, a, and moving
// c to the back gives c, a, b. Unlike the bounds and style edits, this one is applied at once.
bool A6LayoutOverrideStore::moveInLayerOrder (const juce::String& idToUse, bool toFront)
{
    const auto id = idToUse.trim();

    if (id.isEmpty() || findLayoutTarget (id) == nullptr)
        return false;

    pushLayoutUndoSnapshot (id);
    // The old entry has to go before the new one is inserted, or the id would be in the list
    // twice.
    layerOrder.erase (std::remove (layerOrder.begin(), layerOrder.end(), id), layerOrder.end());
    layerOrder.insert (toFront ? layerOrder.end() : layerOrder.begin(), id);
    applyLayerOrder();
    return true;
}

bool A6LayoutOverrideStore::bringToFront (const juce::String& id)
{
    return moveInLayerOrder (id, true);
}

bool A6LayoutOverrideStore::sendToBack (const juce::String& id)
{
    return moveInLayerOrder (id, false);
}

// Leaves the registered targets, the undo snapshot and the record of moved ids alone, so
// takeIdsThatLostBoundsOverrides can still report the components that need their normal place
// back.
void A6LayoutOverrideStore::clearOverrides()
{
    boundsOverrides.clear();
    boundsKinds.clear();
    styleOverrides.clear();
    styleKinds.clear();
    pageHeights.clear();
    layerOrder.clear();
    groups.clear();
}

// Groups the live targets that share the origin's association key, either as their own or as an
// extra key. Returns false, with nothing changed, when the key is blank or fewer than two targets
// match.
bool A6LayoutOverrideStore::createAssociationGroup (const juce::String& id)
{
    const auto* origin = findLayoutTarget (id);

    if (origin == nullptr || origin->info.associationKey.trim().isEmpty())
        return false;

    const auto key = origin->info.associationKey.trim();

    const auto collect = [&] (bool skipRows)
    {
        std::vector<juce::String> members;

        for (const auto& target : targets)
            if (target.component != nullptr && target.matchesAssociation (key) && ! (skipRows && target.info.role == "Parameter Row"))
                members.push_back (target.id);

        return members;
    };

    // Parameter rows are left out at first and taken in only when too few others match: two labels
    // and a row give a group of the two labels, while one label and a row give a group of both.
    auto members = collect (true);

    if (members.size() < 2)
        members = collect (false);

    if (members.size() < 2)
        return false;

    // Taken before anything below changes the store or moves its targets.
    const auto groupName = origin->info.associationName.isNotEmpty() ? origin->info.associationName : origin->displayName;
    const auto groupId = "association." + key;

    // Taken after the last early return, so a failed attempt does not overwrite the state that
    // undo would bring back.
    pushLayoutUndoSnapshot (id);
    const auto* previous = findGroup (groupId);
    // The flag is copied before the next line removes groups, since that can remove the group this
    // pointer leads to. Grouping the same association again thus keeps its lock.
    const auto locked = previous != nullptr && previous->locked;
    removeGroupsContainingAny (members);
    groups.push_back ({ groupId, groupName, std::move (members), locked });
    return true;
}

bool A6LayoutOverrideStore::createManualGroup (const std::vector<juce::String>& ids, const juce::String& name)
{
    std::vector<juce::String> members;

    for (const auto& id : trimmedDistinct (ids))
        if (findLayoutTarget (id) != nullptr)
            members.push_back (id);

    if (members.size() < 2)
        return false;

    // Any group sharing a member is dissolved as a whole, including its members that are not in
    // the new group. The snapshot comes first so undo can bring it back.
    pushLayoutUndoSnapshot (members.front());
    removeGroupsContainingAny (members);

    // Keeping only the digits drops the decimal point, so a counter of 1234.5 gives the id
    // "manual.12345".
    const auto counter = juce::String (juce::Time::getMillisecondCounterHiRes());
    // The number counts the groups left after the removal above: with two left, the new one is
    // called "Custom Group 3".
    const auto groupName = name.isNotEmpty() ? name : "Custom Group " + juce::String (static_cast<int> (groups.size()) + 1);
    groups.push_back ({ "manual." + counter.retainCharacters ("0123456789"), groupName, std::move (members), false });
    return true;
}

// Dissolves the first group containing the id, locked or not. The bounds and styles of its members
// stay.
bool A6LayoutOverrideStore::ungroup (const juce::String& id)
{
    const auto found = std::find_if (groups.begin(), groups.end(), [&] (const LayoutGroup& g) { return g.contains (id); });

    if (found == groups.end())
        return false;

    const auto index = std::distance (groups.begin(), found);
    pushLayoutUndoSnapshot (id);
    groups.erase (groups.begin() + index);
    return true;
}

bool A6LayoutOverrideStore::setGroupLocked (const juce::String& id, bool locked)
{
    const auto* group = groupContaining (id);

    if (group == nullptr || group->locked == locked)
        return false;

    // The lookup returns a const pointer, so the position is worked out from the start of the
    // vector to reach the group for writing.
    const auto index = static_cast<size_t> (group - groups.data());
    pushLayoutUndoSnapshot (id);
    groups[index].locked = locked;
    return true;
}

void A6LayoutOverrideStore::removeGroupsContainingAny (const std::vector<juce::String>& ids)
{
    groups.erase (std::remove_if (groups.begin(), groups.end(), [&] (const LayoutGroup& group)
                                  {
                                      return std::any_of (ids.begin(), ids.end(), [&] (const juce::String& id) { return group.contains (id); });
                                  }),
                  groups.end());
}

// Replaces the previous snapshot, so undo reaches back one step. The label is not stored; a blank
// one prevents the snapshot.
void A6LayoutOverrideStore::pushLayoutUndoSnapshot (const juce::String& label)
{
    if (label.trim().isEmpty())
        return;

    undoSnapshot = captureLayoutSnapshot();
}

bool A6LayoutOverrideStore::undo()
{
    if (! undoSnapshot.has_value())
        return false;

    // The snapshot is moved out and cleared before it is restored, so a second undo returns false
    // until another edit has pushed one.
    const auto snapshot = std::move (*undoSnapshot);
    undoSnapshot.reset();
    restoreLayoutSnapshot (snapshot);
    return true;
}

A6LayoutOverrideStore::Snapshot A6LayoutOverrideStore::captureLayoutSnapshot() const
{
    return { boundsOverrides, styleOverrides, pageHeights, layerOrder, groups };
}

void A6LayoutOverrideStore::restoreLayoutSnapshot (const Snapshot& snapshot)
{
    boundsOverrides = snapshot.boundsOverrides;
    styleOverrides = snapshot.styleOverrides;
    pageHeights = snapshot.pageHeights;
    layerOrder = snapshot.layerOrder;
    groups = snapshot.groups;
    // Applying returns removed styles to their defaults, but a component whose bounds override is
    // gone stays where it is; takeIdsThatLostBoundsOverrides names it for the caller.
    applyLayoutOverrides();
}

//==================================================================================================
// Applying to the components

bool A6LayoutOverrideStore::recordedKindsMatch (const LayoutTarget& target) const
{
    // A mismatch in either map holds back both bounds and style, so a size meant for one kind of
    // component does not land on another that now has its id. A missing or empty kind counts as a
    // match.
    for (const auto* kinds : { &boundsKinds, &styleKinds })
        if (const auto found = kinds->find (target.id); found != kinds->end() && found->second.isNotEmpty()
                                                         && found->second != target.kind)
            return false;

    return true;
}

// Returns the ids moved by an override that no longer have one and forgets them, so each loss is
// reported once. The caller can then put those components back where its own layout wants them.
std::vector<LayoutTargetId> A6LayoutOverrideStore::takeIdsThatLostBoundsOverrides()
{
    std::vector<LayoutTargetId> lost;

    for (auto id = idsMovedByBoundsOverrides.begin(); id != idsMovedByBoundsOverrides.end();)
    {
        if (boundsOverrides.count (*id) != 0)
        {
            ++id;
            continue;
        }

        lost.push_back (*id);
        // Erasing returns the next iterator; advancing the erased one would be invalid.
        id = idsMovedByBoundsOverrides.erase (id);
    }

    return lost;
}

// The component must not be null; both callers check it. The id is remembered even if the bounds
// did not change, because the override now decides the position.
void A6LayoutOverrideStore::applyBoundsOf (const LayoutTarget& target)
{
    if (const auto bounds = boundsOverrideFor (target.id))
    {
        target.component->setBounds (*bounds);
        idsMovedByBoundsOverrides.insert (target.id);
    }
}

void A6LayoutOverrideStore::applyLayoutOverrides()
{
    for (const auto& target : targets)
    {
        if (target.component == nullptr || ! recordedKindsMatch (target))
            continue;

        applyBoundsOf (target);
        applyStyleOverride (target);
    }

    // Runs after the loop because raising one component changes its place among its siblings, so
    // the whole order is set in one go.
    applyLayerOrder();
}

void A6LayoutOverrideStore::applyStyleOverride (const LayoutTarget& target)
{
    auto* component = target.component.getComponent();

    if (component == nullptr)
        return;

    // Without a stored style, an empty one is applied, which clears the properties and brings back
    // the default font size and weight. This is how a removed override disappears from the
    // component.
    const auto style = styleOverrideFor (target.id).value_or (StyleOverride {});
    const auto& info = target.info;

    // Labels and buttons repaint themselves for a new font or text; what the looks read from
    // the properties repaints here, and only when it changed. Every layout pass applies every
    // style, and an unchanged one must not have the whole surface painted again.
    const auto propertiesBefore = component->getProperties();
    // An editor's font is not among the properties, so it is compared separately to decide on the
    // repaint.
    auto* editor = dynamic_cast<juce::TextEditor*> (component);
    const auto editorFontBefore = editor != nullptr ? editor->getFont() : juce::Font();

    if (info.allowsFontSize)
    {
        if (style.fontSize.has_value())
        {
            setFontHeight (*component, *style.fontSize);
            component->getProperties().set (PropertyKeys::layoutEditorFontSize, static_cast<double> (*style.fontSize));
        }
        else
        {
            component->getProperties().remove (PropertyKeys::layoutEditorFontSize);

            // A default of 0 or less leaves the font as it is.
            if (target.defaultFontSize > 0.0f)
                setFontHeight (*component, target.defaultFontSize);
        }
    }

    if (info.allowsVisualSize)
        setOrRemoveProperty (*component, PropertyKeys::layoutEditorVisualSize, asVar (style.visualSize));

    if (info.allowsLcdStyle)
    {
        setOrRemoveProperty (*component, PropertyKeys::layoutEditorLcdTextScale, asVar (style.lcdTextScale));
        setOrRemoveProperty (*component, PropertyKeys::layoutEditorLcdHorizontalInset, asVar (style.lcdHorizontalInset));
        setOrRemoveProperty (*component, PropertyKeys::layoutEditorLcdVerticalInset, asVar (style.lcdVerticalInset));
        setOrRemoveProperty (*component, PropertyKeys::layoutEditorLcdVerticalShift, asVar (style.lcdVerticalShift));
    }

    if (info.allowsTextShift)
        setOrRemoveProperty (*component, PropertyKeys::layoutEditorTextVerticalShift, asVar (style.textVerticalShift));

    if (info.allowsText)
    {
        // Without an override the text is the program's own, and it may have moved on since
        // the target was registered (a title that names the section or page a panel shows):
        // only a stored text, or the removal of one, writes it.
        auto& properties = component->getProperties();

        if (style.text.has_value())
        {
            setText (*component, *style.text);
            properties.set (textOverriddenKey, true);
        }
        else if (properties.contains (textOverriddenKey))
        {
            setText (*component, target.defaultText);
            properties.remove (textOverriddenKey);
        }
    }

    // Runs after the font size, because setBold keeps the height it finds on the component; done
    // earlier, it would build the font from the old height.
    if (info.allowsBold)
        setBold (*component, style.bold.value_or (target.defaultBold));

    if (info.allowsLedColour)
        setOrRemoveProperty (*component, PropertyKeys::layoutEditorLedColor, asVar (style.ledColor));

    if (component->getProperties() != propertiesBefore || (editor != nullptr && editor->getFont() != editorFontBefore))
        component->repaint();
}

void A6LayoutOverrideStore::applyLayerOrder()
{
    // Each call puts its component above its siblings, so going from back to front leaves the last
    // entry on top. The false keeps the keyboard focus where it is.
    for (const auto& id : layerOrder)
        if (const auto* target = findLayoutTarget (id); target != nullptr && target->component != nullptr)
            target->component->toFront (false);
}

// Applies positions without touching styles, for a few ids instead of the whole list. Ids without
// an override, a live component or a matching kind are passed over, but the layer order is applied
// in each case.
void A6LayoutOverrideStore::applyBoundsForIds (const std::vector<juce::String>& ids)
{
    for (const auto& id : ids)
        if (const auto* target = findLayoutTarget (id); target != nullptr && target->component != nullptr
                                                         && recordedKindsMatch (*target))
            applyBoundsOf (*target);

    applyLayerOrder();
}

void A6LayoutOverrideStore::applyBoundsForId (const juce::String& id)
{
    applyBoundsForIds ({ id });
}
