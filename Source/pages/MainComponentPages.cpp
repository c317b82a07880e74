// Editor page builders. Each adds its widgets hidden to the page content; the page layout
// shows and places those of the selected page. The PERFORMANCE page and the voice mix have
// files of their own (MainComponentPerformancePage.cpp, MainComponentVoiceMixPage.cpp).
#include "editor/MainComponent.h"

#include "editor/ComponentPropertyKeys.h"
#include "pages/SectionPresetButtons.h"

void MainComponent::buildLfoPage()
{
    // OSCILLATORS: the headers over the bands of the NZEXT modulation, OSC 2 TO OSC 1 FM and
    // SYNC panels.
    addPageSectionHeader (nzextModulationHeader);
    addPageSectionHeader (osc2ToOsc1FmHeader);
    addPageSectionHeader (oscSyncHeader);
    buildOscillatorPanels();

    // LFOs: the four tabs, then the headers over the trigger, sync and sample-and-hold panels.
    const char* const lfoTabTexts[] { "LFO 1", "LFO 2", "LFO 3", "S&H" };

    for (size_t k = 0; k < lfoTabButtons.size(); ++k)
        addPageTab (lfoTabButtons[k], lfoTabTexts[k], [this, k] { onLfoTabSelected (static_cast<int> (k)); });

    addPageSectionHeader (lfoTriggerHeader);
    addPageSectionHeader (lfoSyncHeader);
    addPageSectionHeader (sampleHoldHeader);
    buildLfoTriggerPanels();
    buildLfoWaveAndSyncPanels();

    buildFiltersPageWidgets();

    // ENVELOPES: a tab per envelope, each with the button of that envelope's user presets.
    const char* const envelopeTabTexts[] { "ENV 1 (PITCH)", "ENV 2 (FILTER)", "ENV 3 (AMP)" };

    for (size_t k = 0; k < envelopeTabButtons.size(); ++k)
    {
        const auto envelope = static_cast<int> (k);
        addPageTab (envelopeTabButtons[k], envelopeTabTexts[k], [this, envelope] { onEnvelopeTabSelected (envelope); });
        addPagePresetButton (envelopePresetButtons[k], "ENV " + juce::String (envelope + 1),
                             [this, envelope] { showEnvelopeUserPresetOverlay (envelope); });
    }

    buildEnvelopePanel();
}

void MainComponent::buildSectionPresetButtons()
{
    for (size_t i = 0; i < sectionPresetButtons.size(); ++i)
    {
        const auto& preset = sectionPresetTable[i];
        const juce::String sectionId (preset.sectionId);
        addPagePresetButton (sectionPresetButtons[i], preset.title, [this, sectionId] { showSectionUserPresetOverlay (sectionId); });
    }
}

void MainComponent::onDynamicsPresetClicked()
{
    showSectionUserPresetOverlay (dynamicsPresetSectionId (selectedEnvelopeIndex));
}

void MainComponent::onWaveTypePresetClicked()
{
    // The sample and hold has no wave-type presets.
    if (const auto sectionId = waveTypePresetSectionId (selectedLfoTab); sectionId.isNotEmpty())
        showSectionUserPresetOverlay (sectionId);
}

//==============================================================================================
void MainComponent::addPageSectionHeader (SectionHeader& header)
{
    header.setHeaderColour (getLayoutBaseColour());
    pageAreaComponent.addChildComponent (header);
}

void MainComponent::addPageTab (juce::TextButton& tab, const juce::String& text, std::function<void()> onClick)
{
    tab.setButtonText (text);
    tab.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    tab.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    tab.setClickingTogglesState (false);
    tab.onClick = std::move (onClick);
    pageAreaComponent.addChildComponent (tab);
}

void MainComponent::addPagePresetButton (juce::TextButton& button, const juce::String& title, std::function<void()> onClick)
{
    pageAreaComponent.addChildComponent (button);
    button.getProperties().set (PropertyKeys::a6LayoutExcludeFromLegacyOrder, true);

    // The look draws the button; it carries no text of its own.
    button.setButtonText ({});

    button.setName (presetButtonName (title));
    button.setTooltip (presetButtonTooltip (title));
    button.setLookAndFeel (&largeGreyButtonLook);
    setButtonColours (button, getLayoutBaseColour(), getLayoutHighlightColour(), juce::Colours::white);
    button.setVisible (false);
    button.onClick = std::move (onClick);
}
