#include "layout/A6LayoutEditOverlay.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int hitMargin = 2;
constexpr int handleSize = 12;
constexpr int minimumSize = 8;
constexpr int snapDistance = 7;
constexpr int snapReach = 180;
constexpr int guideOverhang = 18;

bool containsId (const std::vector<juce::String>& ids, const juce::String& id)
{
    return std::find (ids.begin(), ids.end(), id) != ids.end();
}

/** Left and top edges inclusive, right and bottom exclusive, as juce::Rectangle::contains. */
bool insideAny (const std::vector<juce::Rectangle<int>>& areas, juce::Point<int> point)
{
    return std::any_of (areas.begin(), areas.end(), [point] (const juce::Rectangle<int>& area) { return area.contains (point); });
}
/** Only a component on screen can hold the keyboard focus. */
void takeFocus (juce::Component& component)
{
    if (component.isShowing())
        component.grabKeyboardFocus();
}
} // namespace

A6LayoutEditOverlay::A6LayoutEditOverlay()
{
    setInterceptsMouseClicks (true, true);
    setWantsKeyboardFocus (true);
    setVisible (false);
}

A6LayoutEditOverlay::~A6LayoutEditOverlay() = default;

//==============================================================================================
// Set-up from the owner

void A6LayoutEditOverlay::setStore (A6LayoutOverrideStore* storeToUse)
{
    store = storeToUse;
    pruneSelection();
    repaint();
}

void A6LayoutEditOverlay::setActive (bool shouldBeActive)
{
    if (active == shouldBeActive)
        return;

    active = shouldBeActive;
    setVisible (active);

    if (active)
        takeFocus (*this);

    repaint();
}

void A6LayoutEditOverlay::setPassThroughAreas (std::vector<juce::Rectangle<int>> areas)
{
    passThroughAreas = std::move (areas);
}

void A6LayoutEditOverlay::setPopupAreas (std::vector<juce::Rectangle<int>> areas)
{
    popupAreas.clear();

    for (const auto& area : areas)
        if (area.getWidth() > 0 && area.getHeight() > 0)
            popupAreas.push_back (area);

    pruneSelection();
    repaint();
}

//==============================================================================================
// Targets

juce::Rectangle<int> A6LayoutEditOverlay::boundsInOverlay (const juce::Component& component) const
{
    // Through the component tree, not the screen: in a scaled window screen pixels are not
    // the overlay's own units, in which it paints and hit-tests.
    return getLocalArea (&component, component.getLocalBounds());
}

bool A6LayoutEditOverlay::isEditableTarget (const LayoutTarget& target) const
{
    if (! popupAreas.empty() && ! target.id.startsWith ("popup."))
        return false;

    const auto* component = target.component.getComponent();

    if (component == nullptr || ! component->isShowing())
        return false;

    const auto bounds = boundsInOverlay (*component);

    if (bounds.getWidth() <= 0 || bounds.getHeight() <= 0)
        return false;

    if (popupAreas.empty())
        return true;

    return std::any_of (popupAreas.begin(), popupAreas.end(),
                        [bounds] (const juce::Rectangle<int>& popup) { return popup.intersects (bounds); });
}

const LayoutTarget* A6LayoutEditOverlay::editableTarget (const juce::String& id) const
{
    if (store == nullptr)
        return nullptr;

    const auto* target = store->findLayoutTarget (id);
    return target != nullptr && isEditableTarget (*target) ? target : nullptr;
}

const LayoutTarget* A6LayoutEditOverlay::targetAt (juce::Point<int> point) const
{
    if (store == nullptr)
        return nullptr;

    for (const auto* target : store->targetsFrontToBack())
    {
        if (target == nullptr || ! isEditableTarget (*target))
            continue;

        const auto bounds = boundsInOverlay (*target->component);

        if (bounds.getWidth() > 0 && bounds.getHeight() > 0 && bounds.expanded (hitMargin).contains (point))
            return target;
    }

    return nullptr;
}

bool A6LayoutEditOverlay::hitTest (int x, int y)
{
    if (! active || insideAny (passThroughAreas, { x, y }))
        return false;

    return targetAt ({ x, y }) != nullptr;
}

//==============================================================================================
// Selection

bool A6LayoutEditOverlay::isSelected (const juce::String& id) const
{
    return containsId (selectedIds, id);
}

void A6LayoutEditOverlay::notifySelection()
{
    if (onSelectionChanged != nullptr)
        onSelectionChanged (selectedId);

    repaint();
}

void A6LayoutEditOverlay::selectTarget (juce::String id)
{
    id = id.trim();

    if (id.isNotEmpty() && store != nullptr && editableTarget (id) == nullptr)
        id = {};

    if (id != selectedId)
    {
        selectedId = id;
        selectedIds.clear();

        if (id.isNotEmpty())
            selectedIds.push_back (id);

        notifySelection();
        return;
    }

    if (id.isNotEmpty() && selectedIds.empty())
        selectedIds.push_back (id);
}

void A6LayoutEditOverlay::toggleTargetSelection (juce::String id)
{
    id = id.trim();

    if (id.isEmpty() || (store != nullptr && editableTarget (id) == nullptr))
        return;

    if (! isSelected (id))
    {
        selectedIds.push_back (id);
        selectedId = id;
    }
    else
    {
        selectedIds.erase (std::remove (selectedIds.begin(), selectedIds.end(), id), selectedIds.end());

        if (selectedId == id)
            selectedId = selectedIds.empty() ? juce::String() : selectedIds.back();
    }

    notifySelection();
}

void A6LayoutEditOverlay::selectTargets (std::vector<juce::String> ids)
{
    selectedIds.clear();

    for (auto id : ids)
    {
        id = id.trim();

        if (id.isEmpty() || isSelected (id) || (store != nullptr && editableTarget (id) == nullptr))
            continue;

        selectedIds.push_back (id);
    }

    selectedId = selectedIds.empty() ? juce::String() : selectedIds.front();
    notifySelection();
}

void A6LayoutEditOverlay::pruneSelection()
{
    if (store == nullptr)
    {
        if (selectedId.isNotEmpty() || ! selectedIds.empty())
        {
            selectedId = {};
            selectedIds.clear();
            notifySelection();
        }

        return;
    }

    std::vector<juce::String> kept;

    for (const auto& id : selectedIds)
        if (editableTarget (id) != nullptr)
            kept.push_back (id);

    auto primary = selectedId;

    if (primary.isNotEmpty() && editableTarget (primary) != nullptr)
    {
        if (! containsId (kept, primary))
            kept.insert (kept.begin(), primary);
    }
    else
    {
        primary = kept.empty() ? juce::String() : kept.front();
    }

    if (primary == selectedId && kept == selectedIds)
        return;

    selectedId = primary;
    selectedIds = std::move (kept);
    notifySelection();
}

//==============================================================================================
// Mouse


juce::Rectangle<int> A6LayoutEditOverlay::resizeHandleBounds (juce::Rectangle<int> targetBounds, bool fromBottom)
{
    const auto y = fromBottom ? targetBounds.getY() : targetBounds.getBottom() - handleSize;
    return { targetBounds.getRight() - handleSize, y, handleSize, handleSize };
}

void A6LayoutEditOverlay::mouseDown (const juce::MouseEvent& event)
{
    if (store == nullptr)
        return;

    dragItems.clear();
    resizing = false;
    // A drag moves only what a plain press prepared.
    dragStartBounds = {};
    dragStartOverlayBounds = {};

    const auto point = event.position.roundToInt();
    const auto* target = targetAt (point);

    if (target == nullptr)
        return;

    if (event.mods.isCommandDown())
    {
        toggleTargetSelection (target->id);
        takeFocus (*this);
        return;
    }

    const auto multipleMove = selectedIds.size() > 1 && isSelected (target->id);

    if (multipleMove)
    {
        selectedId = target->id;
        notifySelection();
    }
    else
    {
        selectTarget (target->id);
    }

    dragStartBounds = target->component != nullptr ? target->component->getBounds() : juce::Rectangle<int>();
    dragStartOverlayBounds = target->component != nullptr ? boundsInOverlay (*target->component) : juce::Rectangle<int>();

    if (target->resizable
        && resizeHandleBounds (dragStartOverlayBounds, A6LayoutOverrideStore::resizesFromBottom (target)).contains (point))
    {
        resizing = true;
    }
    else if (multipleMove)
    {
        for (const auto& id : selectedIds)
            if (const auto* member = store->findLayoutTarget (id); member != nullptr && member->component != nullptr)
                dragItems.emplace_back (id, member->component->getBounds());
    }
    else
    {
        for (const auto* member : store->lockedGroupTargets (target->id))
            dragItems.emplace_back (member->id, member->component->getBounds());
    }

    takeFocus (*this);
}

void A6LayoutEditOverlay::mouseDrag (const juce::MouseEvent& event)
{
    if (selectedId.isEmpty() || store == nullptr || dragStartBounds.isEmpty())
        return;

    const auto* selected = editableTarget (selectedId);

    if (selected == nullptr)
        return;

    const auto offset = event.getOffsetFromDragStart();
    const auto start = dragStartBounds;
    juce::Rectangle<int> result;

    if (resizing)
    {
        const auto fromBottom = A6LayoutOverrideStore::resizesFromBottom (selected);
        auto width = juce::jmax (start.getWidth() + offset.x, minimumSize);
        auto height = juce::jmax (start.getHeight() + (fromBottom ? -offset.y : offset.y), minimumSize);

        if (event.mods.isShiftDown())
            width = height = juce::jmax (width, height);

        result = { start.getX(), fromBottom ? start.getBottom() - height : start.getY(), width, height };
        guides.clear();
    }
    else
    {
        result = snapToCentres (start + offset, dragStartOverlayBounds + offset);

        if (dragItems.size() > 1)
        {
            const auto moved = result.getPosition() - start.getPosition();

            if (moved.isOrigin())
            {
                repaint();
                return;
            }

            std::vector<LayoutBoundsChange> batch;

            for (const auto& [id, bounds] : dragItems)
                batch.emplace_back (id, bounds + moved);

            beginEdit();
            applyBoundsBatch (batch);
            return;
        }
    }

    if (result != start)
    {
        beginEdit();
        applyPrimaryBounds (result);
        return;
    }

    repaint();
}

void A6LayoutEditOverlay::mouseUp (const juce::MouseEvent&)
{
    resizing = false;
    dragItems.clear();
    guides.clear();

    if (editStarted && onEditFinished != nullptr)
        onEditFinished();

    editStarted = false;
    repaint();
}

juce::Rectangle<int> A6LayoutEditOverlay::snapToCentres (juce::Rectangle<int> bounds, juce::Rectangle<int> overlayBounds)
{
    guides.clear();

    if (store == nullptr)
        return bounds;

    const auto& o = overlayBounds;
    const auto cx = o.getX() + o.getWidth() / 2;
    const auto cy = o.getY() + o.getHeight() / 2;
    const auto* ownGroup = store->lockedGroupContaining (selectedId);
    auto bestX = snapDistance + 1, bestY = snapDistance + 1;
    int shiftX = 0, shiftY = 0;
    std::optional<LayoutGuide> verticalGuide, horizontalGuide;

    for (const auto& target : store->registeredTargets())
    {
        if (target.id == selectedId || target.component == nullptr || ! target.component->isShowing()
            || (ownGroup != nullptr && ownGroup->contains (target.id)) || ! isEditableTarget (target))
            continue;

        const auto t = boundsInOverlay (*target.component);

        if (t.getWidth() <= 0 || t.getHeight() <= 0)
            continue;

        if (o.getBottom() >= t.getY() - snapReach && t.getBottom() >= o.getY() - snapReach)
        {
            const auto centre = t.getX() + t.getWidth() / 2;
            const auto d = centre - cx;

            if (std::abs (d) <= snapDistance && std::abs (d) < bestX)
            {
                bestX = std::abs (d);
                shiftX = d;
                verticalGuide = LayoutGuide { true, centre, juce::jlimit (0, getHeight(), juce::jmin (t.getY(), o.getY()) - guideOverhang),
                                              juce::jlimit (0, getHeight(), juce::jmax (o.getBottom(), t.getBottom()) + guideOverhang) };
            }
        }

        if (o.getRight() >= t.getX() - snapReach && t.getRight() >= o.getX() - snapReach)
        {
            const auto centre = t.getY() + t.getHeight() / 2;
            const auto d = centre - cy;

            if (std::abs (d) <= snapDistance && std::abs (d) < bestY)
            {
                bestY = std::abs (d);
                shiftY = d;
                horizontalGuide = LayoutGuide { false, centre, juce::jlimit (0, getWidth(), juce::jmin (t.getX(), o.getX()) - guideOverhang),
                                                juce::jlimit (0, getWidth(), juce::jmax (o.getRight(), t.getRight()) + guideOverhang) };
            }
        }
    }

    if (verticalGuide.has_value())
    {
        bounds.setX (bounds.getX() + shiftX);
        guides.push_back (*verticalGuide);
    }

    if (horizontalGuide.has_value())
    {
        bounds.setY (bounds.getY() + shiftY);
        guides.push_back (*horizontalGuide);
    }

    return bounds;
}

void A6LayoutEditOverlay::beginEdit()
{
    if (editStarted)
        return;

    editStarted = true;

    if (onEditStarted != nullptr)
        onEditStarted (selectedId);
}

bool A6LayoutEditOverlay::applyPrimaryBounds (juce::Rectangle<int> bounds)
{
    if (selectedId.isEmpty())
        return false;

    if (onBoundsChanged != nullptr)
        onBoundsChanged (selectedId, bounds);

    repaint();
    return true;
}

bool A6LayoutEditOverlay::applyBoundsBatch (const std::vector<LayoutBoundsChange>& items)
{
    if (items.empty())
        return false;

    if (onBoundsBatchChanged != nullptr)
        onBoundsBatchChanged (items);
    else if (onBoundsChanged != nullptr)
        for (const auto& [id, bounds] : items)
            onBoundsChanged (id, bounds);

    repaint();
    return true;
}

//==============================================================================================
// Keys

bool A6LayoutEditOverlay::keyPressed (const juce::KeyPress& key)
{
    const auto modifiers = key.getModifiers();
    const auto code = key.getKeyCode();

    if (modifiers.isCommandDown())
    {
        // With Ctrl held some systems report a control character; the key code names the letter.
        auto character = key.getTextCharacter();

        if (character < ' ')
            character = static_cast<juce::juce_wchar> (code);

        if (juce::CharacterFunctions::toLowerCase (character) == 'l' && onToggleLayoutMode != nullptr)
        {
            onToggleLayoutMode();
            return true;
        }
    }

    const auto left = code == juce::KeyPress::leftKey, right = code == juce::KeyPress::rightKey;
    const auto up = code == juce::KeyPress::upKey, down = code == juce::KeyPress::downKey;

    if (! (left || right || up || down) || ! active || store == nullptr || selectedId.isEmpty())
        return false;

    const auto* selected = editableTarget (selectedId);

    if (selected == nullptr || selected->component == nullptr || selected->component->getWidth() <= 0
        || selected->component->getHeight() <= 0)
        return false;

    const auto step = modifiers.isShiftDown() ? 8 : 1;
    auto bounds = selected->component->getBounds();
    const auto start = bounds;

    if (modifiers.isCommandDown())
    {
        const auto fromBottom = A6LayoutOverrideStore::resizesFromBottom (selected);

        if (left)
            bounds.setWidth (juce::jmax (start.getWidth() - step, minimumSize));
        else if (right)
            bounds.setWidth (start.getWidth() + step);
        else if (up)
            bounds = { start.getX(), fromBottom ? start.getBottom() - juce::jmax (start.getHeight() - step, minimumSize) : start.getY(),
                       start.getWidth(), juce::jmax (start.getHeight() - step, minimumSize) };
        else
            bounds = { start.getX(), fromBottom ? start.getY() - step : start.getY(), start.getWidth(), start.getHeight() + step };

        return applyPrimaryBounds (bounds);
    }

    const juce::Point<int> delta { left ? -step : (right ? step : 0), up ? -step : (down ? step : 0) };
    std::vector<LayoutBoundsChange> batch;
    auto batchMove = false;

    if (selectedIds.size() > 1 && isSelected (selectedId))
    {
        batchMove = true;

        for (const auto& id : selectedIds)
            if (const auto* member = store->findLayoutTarget (id); member != nullptr && member->component != nullptr)
                batch.emplace_back (id, member->component->getBounds() + delta);
    }
    else if (const auto members = store->lockedGroupTargets (selectedId); members.size() > 1)
    {
        batchMove = true;

        for (const auto* member : members)
            batch.emplace_back (member->id, member->component->getBounds() + delta);
    }

    if (batchMove)
        return applyBoundsBatch (batch);

    return applyPrimaryBounds (start + delta);
}

//==============================================================================================
// Painting

juce::Rectangle<int> A6LayoutEditOverlay::nameLabelBounds (juce::Rectangle<int> targetBounds, const juce::String& displayName)
{
    const auto y = targetBounds.getY() >= 22 ? targetBounds.getY() - 20 : targetBounds.getY() + 2;
    const auto width = juce::jlimit (92, 220, 7 * displayName.length() + 18);
    return { targetBounds.getX(), y, width, 18 };
}

void A6LayoutEditOverlay::paint (juce::Graphics& g)
{
    if (! active || store == nullptr)
        return;

    g.fillAll (juce::Colours::black.withAlpha (static_cast<juce::uint8> (0x14)));

    for (const auto& target : store->registeredTargets())
    {
        if (! isEditableTarget (target))
            continue;

        const auto bounds = boundsInOverlay (*target.component);
        const auto primary = target.id == selectedId;
        const auto selected = isSelected (target.id);
        const auto colour = primary ? juce::Colour (0xffc9d900)
                                    : (selected ? juce::Colour (0xff7bc8ff) : juce::Colours::white.withAlpha (static_cast<juce::uint8> (0x85)));
        g.setColour (colour);
        g.drawRect (bounds.toFloat(), primary || selected ? 2.0f : 1.0f);

        if (! primary)
            continue;

        const auto label = nameLabelBounds (bounds, target.displayName);
        g.setColour (juce::Colour (0xe6151515));
        g.fillRect (label);
        g.setColour (juce::Colours::white);
        g.setFont (juce::Font (12.0f, juce::Font::bold));
        // The name stays inside its own box, cut with an ellipsis when it is longer.
        g.drawText (target.displayName, label.withTrimmedLeft (6), juce::Justification::centredLeft, true);

        if (target.resizable)
        {
            g.setColour (juce::Colour (0xffc9d900));
            g.fillRect (resizeHandleBounds (bounds, A6LayoutOverrideStore::resizesFromBottom (&target)));
        }
    }

    if (guides.empty())
        return;

    g.setColour (juce::Colour (0xe6c9d900));
    const float dashes[] = { 5.0f, 4.0f };

    for (const auto& guide : guides)
    {
        if (guide.start >= guide.end)
            continue;

        const auto p = static_cast<float> (guide.position);
        const auto line = guide.vertical ? juce::Line<float> (p, static_cast<float> (guide.start), p, static_cast<float> (guide.end))
                                         : juce::Line<float> (static_cast<float> (guide.start), p, static_cast<float> (guide.end), p);
        g.drawDashedLine (line, dashes, 2, 1.5f);
    }
}
