// The current digital-effects algorithm, the EFFECT CATEGORY filter and the EFFECT selector kept
// in step. A user's pick is recorded at once and applied through a posted message, so that of a
// burst of picks only the newest reaches the A6 as NRPN 3603 and is read back.
#include "editor/MainComponent.h"

#include "device/NrpnMessages.h"
#include "effects/DigitalEffectTable.h"
#include "effects/DigitalEffectValues.h"
#include "effects/EffectRouting.h"
#include "overlays/SidebarPageId.h"
#include "widgets/LcdPaletteStyling.h"

namespace
{
int clampedAlgorithm (int algorithm) noexcept
{
    return juce::jlimit (0, digitalEffectAlgorithmCount - 1, algorithm);
}

int clampedCategory (int category) noexcept
{
    return juce::jlimit (1, effectCategoryCount, category);
}

/** Sets a flag for as long as it lives and puts back what it held before. */
struct ScopedFlag
{
    explicit ScopedFlag (bool& f) : flag (f), previous (f) { flag = true; }
    ~ScopedFlag() { flag = previous; }

    bool& flag;
    const bool previous;

    JUCE_DECLARE_NON_COPYABLE (ScopedFlag)
};
} // namespace

juce::String MainComponent::effectCategoryName() const
{
    return effectCategoryNames[static_cast<size_t> (clampedCategory (effectCategoryFilter) - 1)];
}

void MainComponent::selectDigitalFxLayoutEffect()
{
    if (digitalFxEffectList.getNumItems() > 0)
        selectComboBoxItemById (digitalFxEffectList, clampedAlgorithm (digitalEffectAlgorithm) + 1);
}

void MainComponent::fillEffectMenuForCategory (bool adoptFirst)
{
    const ScopedFlag syncing (effectSelectorSyncInProgress);
    const auto category = clampedCategory (effectCategoryFilter);
    effectCategoryFilter = category;
    selectComboBoxItemById (effectCategorySelector, category);

    const auto name = juce::String (effectCategoryNames[static_cast<size_t> (category - 1)]).trim();
    const auto target = digitalEffectAlgorithm < 0 ? 1 : clampedAlgorithm (digitalEffectAlgorithm) + 1;

    // The items depend on the category alone: a host stepping through the algorithms of one
    // category does not have them made again at every step.
    if (category != effectMenuCategory || effectSelector.getNumItems() == 0)
    {
        effectSelector.clear (juce::dontSendNotification);

        for (int j = 0; j < digitalEffectAlgorithmCount; ++j)
        {
            const juce::String algorithm (algorithmName (j));

            if (algorithm.isEmpty())
                continue;

            if (name.isEmpty() || name.equalsIgnoreCase ("All") || name.equalsIgnoreCase (algorithmRoutingConfiguration (j)))
                effectSelector.addItem (algorithm.toUpperCase(), j + 1);
        }

        if (effectSelector.getNumItems() == 0)
            for (int j = 0; j < digitalEffectAlgorithmCount; ++j)
                effectSelector.addItem (juce::String (algorithmName (j)).toUpperCase(), j + 1);

        effectMenuCategory = category;
    }

    if (! selectComboBoxItemById (effectSelector, target) && adoptFirst && effectSelector.getNumItems() > 0)
    {
        const auto first = effectSelector.getItemId (0);
        digitalEffectAlgorithm = clampedAlgorithm (first - 1);
        selectComboBoxItemById (effectSelector, first);
    }

    refreshDigitalEffectGrid();
    selectDigitalFxLayoutEffect();
}

void MainComponent::selectCategoryForEffect (int algorithm)
{
    const juce::String routing (algorithm < 0 ? "Single" : algorithmRoutingConfiguration (clampedAlgorithm (algorithm)));
    auto category = 1;

    for (int i = 0; i < effectCategorySelector.getNumItems(); ++i)
    {
        if (effectCategorySelector.getItemText (i).equalsIgnoreCase (routing))
        {
            const auto id = effectCategorySelector.getItemId (i);
            category = id > 0 ? juce::jmin (id, effectCategoryCount) : 1;
            break;
        }
    }

    effectCategoryFilter = category;
    const ScopedFlag syncing (effectSelectorSyncInProgress);
    selectComboBoxItemById (effectCategorySelector, category);
}

void MainComponent::syncEffectSelectors()
{
    const ScopedFlag syncing (effectSelectorSyncInProgress);
    effectCategoryFilter = effectCategoryFilter <= 0 ? 1 : clampedCategory (effectCategoryFilter);
    selectComboBoxItemById (effectCategorySelector, effectCategoryFilter);

    if (effectSelector.getNumItems() == 0)
        return;

    const auto e = clampedAlgorithm (digitalEffectAlgorithm);

    if (effectSelector.indexOfItemId (e + 1) >= 0)
    {
        selectComboBoxItemById (effectSelector, e + 1);
        return;
    }

    if (effectCategoryChosenByUser)
    {
        selectComboBoxItemById (effectCategorySelector, effectCategoryFilter);
        effectSelector.setSelectedId (0, juce::dontSendNotification);
        effectSelector.repaint();
        return;
    }

    selectCategoryForEffect (e);
    fillEffectMenuForCategory (false);
    selectComboBoxItemById (effectSelector, e + 1);
}

void MainComponent::sendDigitalEffectSelection()
{
    if (effectSelector.getNumItems() == 0)
        return;

    sendInterfaceNrpn ("DIGITAL EFFECTS SELECTION", NrpnMessages::digitalEffectAlgorithmNrpn,
                       algorithmIndexToRaw (digitalEffectAlgorithm), false, {}, {});

    if (! suspendDetails && selectedTargetId == makeInterfaceTargetId (NrpnMessages::digitalEffectAlgorithmNrpn))
    {
        showDetailsForSelectedTarget();
        refreshMidiControlPage();
    }

    refreshEffectsRouting();
}

void MainComponent::setDigitalEffectAlgorithm (int algorithm, bool send, bool adoptCategory)
{
    noteProjectStateChange();

    {
        const ScopedFlag syncing (effectSelectorSyncInProgress);
        const auto d = clampedAlgorithm (algorithm);
        digitalEffectAlgorithm = d;

        if (adoptCategory)
        {
            effectCategoryChosenByUser = false;
            selectCategoryForEffect (d);
        }

        // Filling the menu refreshes the grid for the algorithm.
        fillEffectMenuForCategory (false);
        selectComboBoxItemById (effectSelector, d + 1);
        digitalEffectAlgorithm = d;
        syncEffectSelectors();
        selectDigitalFxLayoutEffect();

        if (send)
            sendDigitalEffectSelection();

        refreshEffectsRouting();
    }

    const auto generation = ++effectSelectorResyncGeneration;
    const juce::Component::SafePointer<MainComponent> self (this);
    onEffectSelectorsResync (self, generation);
    juce::MessageManager::callAsync ([self, generation] { onEffectSelectorsResync (self, generation); });
    juce::Timer::callAfterDelay (80, [self, generation] { onEffectSelectorsResync (self, generation); });

    if (! effectLayoutRefreshPending)
    {
        effectLayoutRefreshPending = true;
        juce::MessageManager::callAsync ([self] { onDigitalEffectAlgorithmApplied (self); });
    }
}

void MainComponent::onEffectSelectorsResync (juce::Component::SafePointer<MainComponent> self, int generation)
{
    if (self == nullptr || self->effectSelectorResyncGeneration != generation)
        return;

    self->syncEffectSelectors();
    self->selectDigitalFxLayoutEffect();
}

void MainComponent::onDigitalEffectAlgorithmApplied (juce::Component::SafePointer<MainComponent> self)
{
    if (self == nullptr)
        return;

    self->effectLayoutRefreshPending = false;
    self->syncEffectSelectors();
    self->selectDigitalFxLayoutEffect();

    // Each application refreshed the grid already; the layout of the page refreshes it again.
    self->layoutEffectsPageWhenShown();
}

void MainComponent::layoutEffectsPageWhenShown()
{
    // Only the EFFECTS page shows the algorithm's grid; nothing else on the surface moves with
    // it. Any other page leaves it to the layout that shows the EFFECTS page next, and a
    // surface out of sight to the moment it is back.
    effectsPageLayoutDue = currentPageGroup == pageEffects;

    if (effectsPageLayoutDue && surfaceOnScreen)
    {
        effectsPageLayoutDue = false;
        layoutShownPageAgain();
    }
}

void MainComponent::setSurfaceOnScreen (bool onScreen)
{
    surfaceOnScreen = onScreen;

    if (onScreen && effectsPageLayoutDue)
        layoutEffectsPageWhenShown();
}

void MainComponent::digitalEffectAlgorithmChanged (int algorithm, bool userChange, bool adoptCategory)
{
    const auto c = clampedAlgorithm (algorithm);

    if (userChange && c != clampedAlgorithm (digitalEffectAlgorithm))
        clearWedgePresetAssignment ("digital-effect algorithm changed");

    digitalEffectAlgorithm = c;
    const auto generation = ++algorithmChangeGeneration;
    algorithmPickAwaitsReadback = userChange;

    juce::MessageManager::callAsync ([self = juce::Component::SafePointer<MainComponent> (this), c, userChange, adoptCategory, generation]
    {
        if (self == nullptr || self->algorithmChangeGeneration != generation)
            return;

        self->algorithmPickAwaitsReadback = false;
        self->setDigitalEffectAlgorithm (c, userChange, adoptCategory);

        if (userChange)
            self->scheduleDigitalEffectsReadback (c);
    });
}

void MainComponent::onEffectCategorySelectorChanged()
{
    if (effectSelectorSyncInProgress)
        return;

    if (const auto id = effectCategorySelector.getSelectedId(); id > 0)
    {
        effectCategoryFilter = clampedCategory (id);
        const ScopedFlag syncing (effectSelectorSyncInProgress);
        selectComboBoxItemById (effectCategorySelector, effectCategoryFilter);
    }

    const auto old = clampedAlgorithm (digitalEffectAlgorithm);
    effectCategoryChosenByUser = true;
    fillEffectMenuForCategory (true);

    if (const auto picked = effectSelector.getSelectedId(); picked > 0 && clampedAlgorithm (picked - 1) != old)
        digitalEffectAlgorithmChanged (picked - 1, ! isDigitalFxLayoutMode(), false);

    resized();
}

void MainComponent::onEffectSelectorChanged()
{
    if (effectSelectorSyncInProgress)
        return;

    if (const auto id = effectSelector.getSelectedId(); id > 0)
        digitalEffectAlgorithmChanged (id - 1, ! isDigitalFxLayoutMode(), false);
}

//==============================================================================================
// Layout hooks

bool MainComponent::isDigitalFxLayoutMode()
{
    return currentPageGroup == pageEffects && (isSidebarPageShown (sidebarDigitalFxConfig) || digitalFxEffectList.isVisible());
}

bool MainComponent::isEffectsLayoutEditOpen()
{
    return currentPageGroup == pageEffects && isSidebarPageShown (sidebarLayoutEdit) && ! isDigitalFxLayoutMode();
}

bool MainComponent::currentEffectIsNotDualMono() const
{
    const juce::String name (algorithmName (clampedAlgorithm (digitalEffectAlgorithm)));
    return ! (name.equalsIgnoreCase ("Delay:Delay") || name.equalsIgnoreCase ("Chorus:Chorus"));
}

juce::String MainComponent::digitalEffectLayoutPrefix() const
{
    return "effects.digital.effect." + juce::String (clampedAlgorithm (digitalEffectAlgorithm)).paddedLeft ('0', 2) + ".";
}

void MainComponent::applyDigitalEffectLayoutOverrides()
{
    if (currentPageGroup != pageEffects || isEffectsLayoutEditOpen())
        return;

    const auto prefix = digitalEffectLayoutPrefix();
    auto& store = layoutOverrideStore;

    for (const auto& target : store.registeredTargets())
    {
        if (! target.id.startsWith (prefix))
            continue;

        const auto generic = target.id.substring (prefix.length());

        if (! store.hasBoundsOverride (target.id))
            if (const auto bounds = store.boundsOverrideFor (generic))
                store.setTargetBounds (target.id, *bounds, false);

        if (! store.hasStyleOverride (target.id))
            if (const auto style = store.styleOverrideFor (generic))
                store.setStyleOverride (target.id, *style, false);
    }
}

void MainComponent::applyDigitalEffectLayout()
{
    if (currentPageGroup != pageEffects || isEffectsLayoutEditOpen())
        return;

    layoutOverrideStore.applyLayoutOverrides();
    refreshDigitalEffectGridLabels();

    const auto prefix = digitalEffectLayoutPrefix();

    for (const auto& target : layoutOverrideStore.registeredTargets())
    {
        auto* component = target.component.getComponent();

        if (component == nullptr)
            continue;

        juce::String key;

        if (target.id.startsWith (prefix))
            key = target.id;
        else if (target.id.startsWith ("editor.effects.digital."))
            key = prefix + target.id;
        else
            continue;

        if (const auto bounds = layoutOverrideStore.boundsOverrideFor (key))
            component->setBounds (*bounds);
    }
}
