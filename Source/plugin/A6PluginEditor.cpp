#include "plugin/A6PluginEditor.h"

#include "editor/OrvaneScaledHost.h"

namespace
{
constexpr int sizeWatchIntervalMilliseconds = 100;
constexpr std::array<int, 3> reapplyDelaysMilliseconds { 50, 200, 600 };
} // namespace

A6PluginEditor::A6PluginEditor (A6PluginProcessor& processorToUse)
    : juce::AudioProcessorEditor (processorToUse), pluginProcessor (processorToUse)
{
    editorHost = &pluginProcessor.getOrCreateEditorHost();

    if (auto* surface = dynamic_cast<OrvaneScaledHost*> (editorHost))
        surface->setOnScreen (true);

    // An earlier window may still hold the surface.
    if (auto* parent = editorHost->getParentComponent())
        parent->removeChildComponent (editorHost);

    setResizable (true, true);
    setResizeLimits (minimumEditorBounds.width, minimumEditorBounds.height,
                     maximumEditorBounds.width, maximumEditorBounds.height);

    if (auto* sizeRules = getConstrainer())
        sizeRules->setFixedAspectRatio (editorAspectRatio);

    auto size = pluginProcessor.getEditorSize();

    // Without a size of its own in the project, a new window opens at the size last used.
    if (isDefaultEditorSize (size.width, size.height))
    {
        if (const auto remembered = readPluginWindowState (pluginWindowStateFile()))
        {
            pluginProcessor.setEditorSize (remembered->width, remembered->height);
            size = pluginProcessor.getEditorSize();
        }
    }

    storedWidth = size.width;
    storedHeight = size.height;
    setSize (size.width, size.height);

    addAndMakeVisible (editorHost);

    watchEditorSize();
    scheduleSizeReapply();
    startTimer (sizeWatchIntervalMilliseconds);
}

A6PluginEditor::~A6PluginEditor()
{
    stopTimer();
    watchEditorSize();

    // The surface belongs to the processor and outlives this window.
    if (editorHost != nullptr && editorHost->getParentComponent() == this)
    {
        removeChildComponent (editorHost);

        if (auto* surface = dynamic_cast<OrvaneScaledHost*> (editorHost))
            surface->setOnScreen (false);
    }
}

void A6PluginEditor::visibilityChanged()
{
    watchEditorSize();

    if (isShowing())
        scheduleSizeReapply();
}

void A6PluginEditor::parentHierarchyChanged()
{
    watchEditorSize();
    scheduleSizeReapply();
}

void A6PluginEditor::resized()
{
    watchEditorSize();

    if (editorHost != nullptr)
        editorHost->setBounds (0, 0, getWidth(), getHeight());
}

void A6PluginEditor::moved()
{
    watchEditorSize();
}

void A6PluginEditor::setScaleFactor (float newScale)
{
    juce::AudioProcessorEditor::setScaleFactor (newScale);
    watchEditorSize();
}

void A6PluginEditor::timerCallback()
{
    watchEditorSize();
}

void A6PluginEditor::watchEditorSize()
{
    const auto width = getWidth();
    const auto height = getHeight();

    // Setting the resize limits in the constructor already sizes the still empty window to
    // the minimum; nothing counts until the constructor has given the window its size.
    if (storedWidth < 0 || storedHeight < 0)
        return;

    if (width < minimumEditorBounds.width || height < minimumEditorBounds.height)
        return;

    // A host that shows the window at the surface's design size does not overwrite the size
    // the user chose; the re-application brings that size back.
    if (! applyingStoredSize && storedWidth > 0 && storedHeight > 0
        && ! isDefaultEditorSize (storedWidth, storedHeight) && isDefaultEditorSize (width, height))
        return;

    if (width == lastSavedWidth && height == lastSavedHeight)
        return;

    pluginProcessor.setEditorSize (width, height);
    writePluginWindowState (pluginWindowStateFile(), width, height);

    storedWidth = lastSavedWidth = width;
    storedHeight = lastSavedHeight = height;
}

void A6PluginEditor::reapplyStoredSize()
{
    if (pendingReapplications > 0)
        --pendingReapplications;

    if (storedWidth <= 0 || storedHeight <= 0 || (storedWidth == getWidth() && storedHeight == getHeight()))
        return;

    const juce::ScopedValueSetter<bool> applying (applyingStoredSize, true);

    const auto target = getBounds().withSize (storedWidth, storedHeight);

    if (auto* sizeRules = getConstrainer())
        sizeRules->setBoundsForComponent (this, target, false, false, false, false);
    else
        setBounds (target);

    watchEditorSize();
}

void A6PluginEditor::scheduleSizeReapply()
{
    if (storedWidth <= 0 || storedHeight <= 0 || isDefaultEditorSize (storedWidth, storedHeight)
        || pendingReapplications > 0)
        return;

    pendingReapplications = static_cast<int> (reapplyDelaysMilliseconds.size());

    for (const auto delay : reapplyDelaysMilliseconds)
        juce::Timer::callAfterDelay (delay, [safeThis = juce::Component::SafePointer<A6PluginEditor> (this)]
        {
            if (safeThis != nullptr)
                safeThis->reapplyStoredSize();
        });
}
