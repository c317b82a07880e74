// The display models of the section panels: coalesced refresh requests, the refreshes of every
// model after bulk changes, and the curve types of the envelope stages. Nothing here sends MIDI.
#include "editor/MainComponent.h"

#include "pages/PerformanceWidgets.h"
#include "parameters/ParameterTexts.h"

namespace
{
// Both delays count from the first redraw, not from each other, because the two timers are started
// in the same callback. The redraws therefore fall at about 0, 80 and 240 ms.
constexpr int waveSecondRedrawMilliseconds = 80;
constexpr int waveLastRedrawMilliseconds = 240;
} // namespace

//==============================================================================================
// Coalesced requests

void MainComponent::requestTuningDisplayRefresh()     { requestAsyncRefresh (tuningRefresh); }
void MainComponent::requestWaveDisplayRefresh()       { requestAsyncRefresh (waveRefresh); }
void MainComponent::requestModulationDisplayRefresh() { requestAsyncRefresh (modulationRefresh); }
void MainComponent::requestLfoDisplayRefresh()        { requestAsyncRefresh (lfoRefresh); }
void MainComponent::requestEnvelopeDisplayRefresh()   { requestAsyncRefresh (envelopeRefresh); }
void MainComponent::requestPostFilterDisplayRefresh() { requestAsyncRefresh (postFilterRefresh); }
void MainComponent::requestControlStateRefresh()      { requestAsyncRefresh (controlStateRefresh); }

// Each kind has one flag in asyncRefreshPending, raised here and lowered in the callback that
// carries out the refresh. While it is raised, further requests of that kind post nothing: five
// LFO requests made before the message loop gets round to them cause a single refresh.
void MainComponent::requestAsyncRefresh (int kind)
{
    // The kind is used as an array index below, so a negative number or one at or above
    // asyncRefreshKindCount is dropped here.
    if (! juce::isPositiveAndBelow (kind, static_cast<int> (asyncRefreshKindCount)))
        return;

    // The exchange needs a variable for the value it expects, and overwrites it when it fails. The
    // strong form fails only if the flag really was raised, so a request is not dropped by a
    // spurious failure.
    juce::uint8 idle = 0;

    // A refresh on its way will show this request's values too.
    if (! asyncRefreshPending[static_cast<size_t> (kind)].compare_exchange_strong (idle, 1))
        return;

    // The callbacks run later from the message queue, when the editor may be gone. They capture
    // this handle instead of this, and each tests getComponent() for null before it touches a
    // member.
    auto target = postedMessageTarget;

    if (kind != waveRefresh)
    {
        juce::MessageManager::callAsync ([target, kind]
        {
            if (auto* editor = target.getComponent())
            {
                // Cleared before the refresh, so a request made while it runs gets one more.
                editor->asyncRefreshPending[static_cast<size_t> (kind)].exchange (0);
                editor->performAsyncRefresh (kind);
            }
        });
        return;
    }

    // The wave displays settle after the panels: redrawn at once, after 80 and after 240 ms.
    // Requests until the last redraw are absorbed by it.
    juce::MessageManager::callAsync ([target]
    {
        auto* editor = target.getComponent();

        if (editor == nullptr)
            return;

        editor->performWaveDisplayRefresh();

        editor->runAfterDelay (waveSecondRedrawMilliseconds, [target]
        {
            if (auto* later = target.getComponent())
                later->performWaveDisplayRefresh();
        });

        editor->runAfterDelay (waveLastRedrawMilliseconds, [target]
        {
            if (auto* last = target.getComponent())
            {
                // Only this last step lowers the flag, and it does so before redrawing. A request
                // at 100 ms finds the flag raised and is covered here; one that arrives after this
                // line starts a new series of three redraws.
                last->asyncRefreshPending[waveRefresh].exchange (0);
                last->performWaveDisplayRefresh();
            }
        });
    });
}

void MainComponent::performWaveDisplayRefresh()
{
    refreshOscWavesPanels();
    pageAreaComponent.repaint();
}

// Carries out one refresh of the given kind at once, without touching the pending flags. The cases
// read the current selection when they run, not when the request was made, so a tab changed in
// between is the one shown.
void MainComponent::performAsyncRefresh (int kind)
{
    switch (kind)
    {
        case tuningRefresh:
            refreshOscTuningReadouts();
            refreshOscTuningPanels();
            break;

        case waveRefresh:
            performWaveDisplayRefresh();
            break;

        case modulationRefresh:
            refreshOsc2ToOsc1FmPanel();
            refreshNoiseExtModPanel();
            repaintOsc2ToOsc1FmArea();
            break;

        case lfoRefresh:
            // The tab is limited to 0 to 3 for the panels, so a stored -1 would select the first
            // LFO. The member itself is left as it is.
            selectLfoInPanels (juce::jlimit (0, 3, selectedLfoTab));
            refreshLfoModels();
            break;

        case envelopeRefresh:
            selectEnvelopeInPanels (selectedEnvelopeIndex);
            refreshEnvelopeModels();
            pageAreaComponent.repaint();
            break;

        case postFilterRefresh:
            refreshPerformanceSwitches();
            refreshModRouteIndicators();

            // These two controls are looked up by id, and one that is not found is skipped without
            // stopping the rest of the refresh.
            for (const auto* id : { "postfilter.osc2", "postfilter.subosc2" })
                if (auto* control = findParameterControlForCString (id))
                    control->repaint();

            for (auto* widgets : { &filterFeedbackSwitch, &filterBypassSwitch, &bpInvertSwitch })
                widgets->led.repaint();

            filter2InputSelector.repaint();
            noiseExtSourceSelector.repaint();
            pageAreaComponent.repaint();
            break;

        case controlStateRefresh:
            refreshPerformancePage();
            pageAreaComponent.repaint();
            break;

        default:
            break;
    }
}

// Repaints the four components and also the part of the page area around them, which a repaint of
// the components alone would not reach.
void MainComponent::repaintOsc2ToOsc1FmArea()
{
    juce::Rectangle<int> area;

    for (auto* component : std::initializer_list<juce::Component*> { &osc2ToOsc1FmHeader, &oscSyncHeader, &osc2ToOsc1FmPanel,
                                                                      &modsPanel })
    {
        component->repaint();

        // A component without a size adds nothing to the area. The first one that has bounds
        // starts it, and later ones enlarge it to the smallest rectangle that holds them all.
        if (! component->getBounds().isEmpty())
            area = area.isEmpty() ? component->getBounds() : area.getUnion (component->getBounds());
    }

    // The margin is 4 pixels on each side: an area at 10, 20 of size 100 by 50 is repainted from
    // 6, 16 with size 108 by 58. If no component has bounds, the page area is not asked to
    // repaint.
    if (! area.isEmpty())
        pageAreaComponent.repaint (area.expanded (4));
}

//==============================================================================================
// Refreshing every model

ControlLookup MainComponent::controlLookup() const
{
    // The returned function captures this, so it must not be called after the editor is destroyed.
    // It looks the control up on every call and so gives the value held at that moment; an id
    // without a control gives nullopt rather than a zero reading.
    return [this] (const juce::String& id) -> std::optional<ControlReading>
    {
        if (const auto* control = findParameterControl (id))
            return ControlReading { control->getRawValue(), control->rawToDisplayValue (control->getRawValue()) };

        return std::nullopt;
    };
}

// The part that refreshAllDisplayModels and refreshAllParameterDisplays have in common. It works
// directly, so the models are up to date when it returns.
void MainComponent::refreshPanelDisplayModels()
{
    refreshOscTuningReadouts();
    refreshOscTuningPanels();
    refreshOscWavesPanels();
    refreshOscEnvPitchPanels();
    refreshOsc2ToOsc1FmPanel();
    refreshNoiseExtModPanel();
    refreshEnvelopeModels();
    refreshLfoModels();
}

void MainComponent::refreshAllDisplayModels()
{
    refreshPanelDisplayModels();
    syncAllMacroKnobs();
    refreshMacroPanel();
    refreshMacroStatusText();
    refreshEffectsRouting();
    refreshPerformancePage();
}

// Besides the direct refresh it posts the coalesced ones, which run after the current message has
// been handled and so also show values that are stored later in the same message.
void MainComponent::refreshAllParameterDisplays()
{
    refreshPanelDisplayModels();
    refreshPerformanceSwitches();
    refreshModRouteIndicators();

    requestTuningDisplayRefresh();
    requestModulationDisplayRefresh();
    requestLfoDisplayRefresh();
    requestEnvelopeDisplayRefresh();
    requestPostFilterDisplayRefresh();
    requestControlStateRefresh();

    syncAllMacroKnobs();
    refreshEffectsRouting();

    // The details panel is filled again only if the selected id belongs to a parameter control;
    // with another kind of selection it is left alone.
    if (const auto* control = findParameterControl (selectedParameterId))
        refreshParameterDetailsPanel (control->getInfo(), control->getRawValue(), changeSourceEditor, true);

    repaint();
}

//==============================================================================================
// Envelope stage curves

void MainComponent::initialiseEnvelopeStageCurves()
{
    // The loop counts from 0 while the parameter ids count from 1, so envelope 0 reads
    // env1.smoothslope and env1.shape. A control that is not found counts as raw 0.
    for (int envelope = 0; envelope < 3; ++envelope)
    {
        const auto raw = [this, envelope] (const char* name)
        {
            const auto* control = findParameterControl ("env" + juce::String (envelope + 1) + "." + name);
            return control != nullptr ? control->getRawValue() : 0;
        };

        auto& row = envelopeStageCurveTypes[static_cast<size_t> (envelope)];
        storeEnvelopeStageCurve (row, "smoothslope", curveTypeForRaw (raw ("smoothslope")));
        storeEnvelopeStageCurve (row, "shape", curveTypeForRaw (raw ("shape")));
    }

    // Raised once all three rows are filled. From then on storeEnvelopeStageShape changes a row in
    // place and does not fill the rows again.
    envelopeStageCurvesInitialised = true;
}

// Expects an id such as env2.shape and ignores ids of other parameters. The envelope number taken
// from the id starts at 1, with 0 for an id that belongs to no envelope.
void MainComponent::storeEnvelopeStageShape (const juce::String& parameterId, int raw)
{
    const auto envelope = envelopeIndexOfId (parameterId);

    if (envelope == 0)
        return;

    const auto name = parameterId.fromFirstOccurrenceOf (".", false, false);

    if (name != "smoothslope" && name != "shape")
        return;

    // The rows must be filled before the new curve is stored. Otherwise the other envelopes would
    // have no stored curves, and a later filling would overwrite this one.
    if (! envelopeStageCurvesInitialised)
        initialiseEnvelopeStageCurves();

    storeEnvelopeStageCurve (envelopeStageCurveTypes[static_cast<size_t> (juce::jlimit (1, 3, envelope) - 1)], name,
                             curveTypeForRaw (raw));
}

// Takes an envelope counted from 0, unlike the number storeEnvelopeStageShape gets from an id.
// Being const it cannot fill the rows, so it passes the flag on together with the current raw
// values.
std::array<int, 7> MainComponent::envelopeStageCurvesFor (int envelope) const
{
    const auto e = juce::jlimit (0, 2, envelope);
    const auto raw = [this, e] (const char* name)
    {
        const auto* control = findParameterControl ("env" + juce::String (e + 1) + "." + name);
        return control != nullptr ? control->getRawValue() : 0;
    };

    return envelopeStageCurvesShown (curveTypeForRaw (raw ("smoothslope")), curveTypeForRaw (raw ("shape")),
                                     envelopeStageCurveTypes[static_cast<size_t> (e)], envelopeStageCurvesInitialised);
}
