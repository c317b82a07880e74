// The PARAMETER HELP page: the help of the details selection, its expanded view and its
// illustration, and the status text of the DIGITAL FX CONFIG page.
#include "editor/MainComponent.h"

#include "parameters/ParameterTexts.h"
#include "effects/DigitalEffectNames.h"

namespace
{
// The two constants below are inclusive upper limits: presets run from 0 to 227 and effect
// algorithms from 0 to 28. The key marks the one topic whose help is built from
// selectedWedgePreset, not looked up by key.
constexpr auto wedgePresetHelpKey = "effects.wedgePreset";
constexpr int lastWedgePreset = 227;
constexpr int lastDigitalEffectAlgorithm = 28;
} // namespace

// Picks the topic by precedence: the current selection, then the topic the expanded view holds,
// then the one shown last. Each key is returned with the id kept beside it, so a caller never
// pairs a key with another topic's parameter. An empty key means that none of the three is set.
MainComponent::HelpTopic MainComponent::currentHelpTopic() const
{
    if (helpKey.isNotEmpty())
        return { helpKey, selectedParameterId };

    if (helpExpanded && expandedHelpKey.isNotEmpty())
        return { expandedHelpKey, expandedHelpParameterId };

    if (lastHelpKey.isNotEmpty())
        return { lastHelpKey, lastHelpParameterId };

    return {};
}

void MainComponent::showParameterHelpContent (const ParameterHelpContent& content)
{
    helpTextDisplay.setDisplayText (content.helpText);
    helpHeaderBanner.setParameterName (content.title);
    helpDetailsDisplay.setDisplayText (content.detailsText);
    helpExpandButton.setEnabled (content.hasDetails);
}

void MainComponent::refreshParameterHelpPanel()
{
    // Taken before anything can close the view, because the last step compares it with the final
    // state to decide whether a new layout is needed.
    const auto wasExpanded = helpExpanded;

    const auto closeExpandedView = [this]
    {
        helpExpanded = false;
        expandedHelpKey = {};
        expandedHelpParameterId = {};
    };

    const auto topic = currentHelpTopic();

    if (topic.key.isEmpty())
    {
        if (lastHelpText.isEmpty())
        {
            // Nothing shown yet: the tempo default.
            updateHelpIllustration ({});
            showParameterHelpContent (defaultParameterHelpContent());
            closeExpandedView();
            repaintHelpPane();
        }
        else
        {
            helpTextDisplay.setDisplayText (lastHelpText);

            // An empty title or details text is skipped, so the banner and the details display
            // keep what they already show.
            if (lastHelpTitle.isNotEmpty())
                helpHeaderBanner.setParameterName (lastHelpTitle);

            if (lastHelpDetailsText.isNotEmpty())
                helpDetailsDisplay.setDisplayText (lastHelpDetailsText);

            helpExpandButton.setEnabled (lastHelpHasDetails);
            repaintHelpPane();
            updateHelpIllustration (lastHelpKey);
        }
    }
    else
    {
        ParameterHelpContent content;

        if (topic.key == wedgePresetHelpKey)
        {
            // Any negative selection becomes -1 and anything above the limit becomes 227, so -5
            // gives -1 and 300 gives 227. The three calls below then work from the same clamped
            // number.
            const auto preset = selectedWedgePreset < 0 ? -1 : juce::jmin (selectedWedgePreset, lastWedgePreset);
            content = wedgePresetHelpContent (preset, wedgePresetName (preset), effectPresetDescription (preset));
            updateHelpIllustration ({});
        }
        else if (const auto* entry = parameterHelpLookup != nullptr ? parameterHelpLookup (topic.key) : nullptr)
        {
            content = helpContentForEntry (topic.key, *entry);
            updateHelpIllustration (topic.key);
        }
        else
        {
            // The key itself is the fallback name. The short label replaces it when the parameter
            // has a raw value and its info is found.
            auto name = topic.key;

            if (topic.parameterId.isNotEmpty() && currentParameterRawValue (topic.parameterId).has_value())
                if (const auto* info = findParameterInfo (topic.parameterId))
                    name = shortParameterLabel (*info);

            content = missingHelpContent (topic.key, name);
            updateHelpIllustration (topic.key);
        }

        showParameterHelpContent (content);
        // Remembering the topic lets currentHelpTopic() fall back to it once the selection is
        // cleared, so the page keeps its help.
        rememberShownHelp (topic.key, topic.parameterId, content.title, content.helpText, content.detailsText,
                           content.hasDetails);

        // The expanded view follows the topic while it has details and closes otherwise.
        if (! content.hasDetails)
            closeExpandedView();
        else if (helpExpanded)
        {
            expandedHelpKey = topic.key;
            expandedHelpParameterId = topic.parameterId;
        }

        repaintHelpPane();
    }

    // A view that was open and closed here must leave the surface: lay it out again, after
    // whatever layout may be running now.
    if (wasExpanded && ! helpExpanded)
    {
        // The call runs later on the message thread, when the component may already be gone. The
        // SafePointer then reads as null and the layout is skipped.
        juce::MessageManager::callAsync ([safeThis = juce::Component::SafePointer<MainComponent> (this)]
        {
            if (safeThis != nullptr)
                safeThis->resized();
        });
    }
}

// Opens the details of the current topic. It returns without touching any state when there is no
// topic or the topic has no details text to show.
void MainComponent::expandParameterHelp()
{
    const auto topic = currentHelpTopic();

    if (topic.key.isEmpty())
        return;

    bool canOpen = false;

    if (topic.key == wedgePresetHelpKey)
    {
        canOpen = selectedWedgePreset >= 0 && selectedWedgePreset <= lastWedgePreset
               && effectPresetDescription (selectedWedgePreset).isNotEmpty();
    }
    else if (const auto* entry = parameterHelpLookup != nullptr ? parameterHelpLookup (topic.key) : nullptr)
    {
        canOpen = entry->details != nullptr && *entry->details != 0;
    }

    if (! canOpen)
        return;

    // These fields are set before the refresh because it reads them, and it may close the view
    // again if the content turns out to have no details. The layout comes last so that it sees the
    // final state.
    expandedHelpKey = topic.key;
    expandedHelpParameterId = topic.parameterId;
    helpExpanded = true;
    refreshParameterHelpPanel();
    resized();
}

// Clears the key and id together with the flag, so a later refresh cannot pick up the old expanded
// topic. Layout runs at once here, unlike the deferred one in refreshParameterHelpPanel().
void MainComponent::collapseExpandedHelp()
{
    helpExpanded = false;
    expandedHelpKey = {};
    expandedHelpParameterId = {};
    resized();
}

void MainComponent::updateHelpIllustration (const juce::String& key)
{
    // Topics count from 1, so topic 1 uses image 0. Zero, a negative number or a topic past the
    // list clears the picture. The index is checked against helpIllustrationImages, so the white
    // list must hold at least as many images.
    const auto topic = helpIllustrationTopic (key);

    if (topic <= 0 || topic > static_cast<int> (helpIllustrationImages.size()))
    {
        helpIllustration.setImage ({});
    }
    else
    {
        const auto index = static_cast<size_t> (topic - 1);
        helpIllustration.setImage (prefersDarkArtwork() ? helpIllustrationWhiteImages[index] : helpIllustrationImages[index]);
    }

    helpIllustration.repaint();
}

void MainComponent::rememberShownHelp (const juce::String& key, const juce::String& parameterId, const juce::String& title,
                                       const juce::String& helpText, const juce::String& detailsText, bool hasDetails)
{
    lastHelpKey = key;
    lastHelpParameterId = parameterId;
    lastHelpTitle = title;
    lastHelpText = helpText;
    lastHelpDetailsText = detailsText;
    lastHelpHasDetails = hasDetails;
}

void MainComponent::repaintHelpPane()
{
    helpTextDisplay.repaint();
    helpHeaderBanner.repaint();
    helpDetailsDisplay.repaint();
    helpIllustration.repaint();
}

// Returns the status text and sets no display itself. The algorithm is clamped to 0..28, and a
// missing name becomes an empty string.
juce::String MainComponent::refreshDigitalEffectHelpPanel()
{
    const auto* algorithm = algorithmName (juce::jlimit (0, lastDigitalEffectAlgorithm, digitalEffectAlgorithm));
    const auto hasEntry = helpKey.startsWithIgnoreCase ("effects.digital") && parameterHelpLookup != nullptr
                       && parameterHelpLookup (helpKey) != nullptr;

    return digitalEffectHelpStatusText (algorithm != nullptr ? juce::String (algorithm) : juce::String(), helpKey,
                                        detailsParameterName, hasEntry);
}
