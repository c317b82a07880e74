// Captions shown whole in the boxes the surface paints them in, at the design size: the legends
// of the hardware-key buttons on every page, and the widest names the PARAMETER DETAILS screen
// is given (parameters, interface values, digital-effect parameters). The same boxes as a user
// meets them on a real window: WindowCaptionsTest.cpp.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "effects/DigitalEffectTable.h"
#include "pages/PerformanceWidgets.h"
#include "parameters/A6ParameterTable.h"
#include "parameters/ParameterDetailsTexts.h"
#include "parameters/ParameterTexts.h"
#include "support/CaptionMeasures.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <functional>

using namespace orvane::test;

namespace
{
/** The components under a component, depth first. */
void forEachDescendant (juce::Component& parent, const std::function<void (juce::Component&)>& visit)
{
    for (auto* child : parent.getChildren())
    {
        visit (*child);
        forEachDescendant (*child, visit);
    }
}

/** Shown on the surface: the component and every parent up to the surface are visible. */
bool shownOn (const juce::Component& surface, const juce::Component& component)
{
    for (auto* c = &component; c != &surface; c = c->getParentComponent())
        if (c == nullptr || ! c->isVisible())
            return false;

    return true;
}

/** A name and the details text that shows it. */
struct DetailsCase
{
    juce::String name, text;
};

/** The few cases with the widest names, by the width of their names in LCD columns; one case
    per name. */
std::vector<DetailsCase> widest (std::vector<DetailsCase> cases, size_t count)
{
    const auto columns = [] (const DetailsCase& c) { return lcdTextWidth (c.name, LcdFontVariant::original); };
    std::stable_sort (cases.begin(), cases.end(), [&] (const auto& a, const auto& b) { return columns (a) > columns (b); });
    cases.erase (std::unique (cases.begin(), cases.end(), [] (const auto& a, const auto& b) { return a.name == b.name; }),
                 cases.end());
    cases.resize (std::min (count, cases.size()));
    return cases;
}
} // namespace

TEST (CaptionsFit, EveryHardwareKeyOnEveryPageShowsItsLegendWhole)
{
    const TemporaryAppData appData;
    MainComponent e (true, nullptr, false, nullptr);
    e.setVisible (true);
    auto effectsPresetsChecked = false;

    for (size_t tab = 0; tab < e.pageTabButtons.size(); ++tab)
    {
        clickOn (e, e.pageTabButtons[tab]);
        pumpFor (20);
        SCOPED_TRACE (e.pageTabButtons[tab].getButtonText());

        forEachDescendant (e, [&] (juce::Component& component)
        {
            auto* button = dynamic_cast<juce::TextButton*> (&component);

            if (button == nullptr || ! shownOn (e, *button) || button->getBounds().isEmpty() || button->getButtonText().isEmpty()
                || dynamic_cast<A6PanelButtonLookAndFeel*> (&button->getLookAndFeel()) == nullptr)
                return;

            EXPECT_EQ (legendShortfall (*button), "") << button->getButtonText() << " in " << button->getBounds().toString();
            effectsPresetsChecked = effectsPresetsChecked || button == &e.effectsUserPresetsButton;
        });
    }

    EXPECT_TRUE (effectsPresetsChecked);
}

TEST (CaptionsFit, TheDetailsScreenShowsTheWidestNamesWhole)
{
    const TemporaryAppData appData;
    MainComponent e (true, nullptr, false, nullptr);
    e.setVisible (true);
    const ParameterDetailsContext context;

    std::vector<DetailsCase> parameters, interfaceValues, effectParameters;

    for (const auto& info : a6ParameterTable)
    {
        const auto name = shortParameterLabel (info).toUpperCase();
        parameters.push_back ({ name, parameterInfoText (info, info.rawMin, "0", context) });
    }

    const auto addInterface = [&] (const juce::String& name, int nrpn)
    {
        interfaceValues.push_back ({ name.toUpperCase(), interfaceInfoText (name, nrpn, 0, 0, 4095, "OFF", context) });
    };

    // The PERFORMANCE page's drop-downs name the value they send; the other interface values
    // are named by what the targets describe.
    for (size_t i = 0; i < performanceComboSpecs.size(); ++i)
    {
        const auto& spec = performanceComboSpecs[i];

        if (spec.rule == ComboSendRule::secondItem)
        {
            addInterface (spec.onText, spec.nrpn);
            addInterface (spec.offText, spec.nrpn);
        }
        else if (spec.rule == ComboSendRule::prefixedIndex || spec.rule == ComboSendRule::prefixedQuarterStep)
        {
            for (const auto& item : performanceComboItems (static_cast<int> (i)))
                addInterface (spec.actionText + item, spec.nrpn);
        }
        else
        {
            addInterface (spec.actionText, spec.nrpn);
        }
    }

    for (int nrpn = 0; nrpn < 16384; ++nrpn)
        if (const auto description = e.describeInterfaceNrpn (nrpn))
            addInterface (description->displayName, nrpn);

    forEachDigitalEffectParameterMapping ([&] (const DigitalEffectParameterMapping& m)
    {
        e.digitalEffectAlgorithm = m.algorithm;
        const auto name = e.digitalEffectParameterTitle (m.label, m.screen, m.nrpn).toUpperCase();
        effectParameters.push_back ({ name, e.digitalEffectDetailsText (m.label, m.screen, m.nrpn, 0, "0") });
    });

    ASSERT_FALSE (parameters.empty() || interfaceValues.empty() || effectParameters.empty());

    const struct
    {
        const char* source;
        std::vector<DetailsCase> cases;
    } sources[] {
        { "parameters", widest (parameters, 4) },
        { "interface values", widest (interfaceValues, 4) },
        { "digital-effect parameters", widest (effectParameters, 4) },
    };

    auto& display = e.parameterDetailsDisplay;
    ASSERT_TRUE (shownOn (e, display));

    for (const auto& source : sources)
    {
        for (const auto& c : source.cases)
        {
            SCOPED_TRACE (juce::String (source.source) + ": " + c.name);
            display.setDisplayText (c.text);
            EXPECT_EQ (valueLinesShortfall (display, c.name), "");
        }
    }
}
