#include <gtest/gtest.h>

#include "editor/HostParameterDispatch.h"
#include "parameters/ModulationRoutes.h"

namespace
{
/** Stands in for MainComponent: every step records itself and answers as configured. */
struct RecordingEditor
{
    bool applyingHostParameterChange = false;
    juce::StringArray calls;
    bool flagSeenInsideApply = false;

    bool hasDescription = true;
    bool interfaceApplies = true;
    bool effectResolves = false;
    bool effectApplies = true;
    bool modApplies = true;

    std::optional<InterfaceNrpnDescription> describeInterfaceNrpn (int nrpn)
    {
        calls.add ("describe " + juce::String (nrpn));
        if (! hasDescription)
            return std::nullopt;
        InterfaceNrpnDescription description;
        description.nrpn = nrpn;
        return description;
    }

    bool applyValueToInterfaceTarget (const InterfaceNrpnDescription& description, int value)
    {
        flagSeenInsideApply = applyingHostParameterChange;
        calls.add ("interface " + juce::String (description.nrpn) + "=" + juce::String (value));
        return interfaceApplies;
    }

    std::optional<EffectCellRef> resolveEffectTargetId (const juce::String& id)
    {
        calls.add ("resolve effect " + id);
        if (! effectResolves)
            return std::nullopt;
        return EffectCellRef { 1, 2, 3611 };
    }

    bool applyValueToEffectTarget (const EffectCellRef& cell, int value)
    {
        flagSeenInsideApply = applyingHostParameterChange;
        calls.add ("effect " + juce::String (cell.nrpn) + "=" + juce::String (value));
        return effectApplies;
    }

    bool applyValueToModTarget (const ModRouteField& field, int value)
    {
        flagSeenInsideApply = applyingHostParameterChange;
        calls.add ("mod " + juce::String (field.nrpn) + "=" + juce::String (value));
        return modApplies;
    }

    void applyParameterValueAndSend (const juce::String& id, int value)
    {
        flagSeenInsideApply = applyingHostParameterChange;
        calls.add ("parameter " + id + "=" + juce::String (value));
    }
};

struct DispatchCase
{
    const char* name;
    juce::String targetId;
    std::function<void (RecordingEditor&)> configure;
    juce::StringArray expectedCalls;
};

TEST (HostParameterDispatch, TriesInterfaceThenEffectThenModThenPlainParameter)
{
    // A real route field: the dispatcher reads "__mod:" ids itself.
    const auto modId = makeModTargetId (modRouteTable.front().name, 4);
    const auto modField = parseModTargetId (modId);
    ASSERT_TRUE (modField.has_value());
    const auto modCall = "mod " + juce::String (modField->nrpn) + "=77";

    const DispatchCase cases[] = {
        { "described interface NRPN", "__interface:1932", [] (RecordingEditor&) {},
          { "describe 1932", "interface 1932=77" } },
        { "interface without description falls back", "__interface:9999",
          [] (RecordingEditor& e) { e.hasDescription = false; },
          { "describe 9999", "resolve effect __interface:9999", "parameter __interface:9999=77" } },
        { "interface apply refused falls back", "__interface:1932",
          [] (RecordingEditor& e) { e.interfaceApplies = false; },
          { "describe 1932", "interface 1932=77", "resolve effect __interface:1932", "parameter __interface:1932=77" } },
        { "effect cell", "__effect:3611:1:2", [] (RecordingEditor& e) { e.effectResolves = true; },
          { "resolve effect __effect:3611:1:2", "effect 3611=77" } },
        { "effect apply refused goes on to mod", modId,
          [] (RecordingEditor& e) { e.effectResolves = true; e.effectApplies = false; },
          { "resolve effect " + modId, "effect 3611=77", modCall } },
        { "mod field", modId, [] (RecordingEditor&) {},
          { "resolve effect " + modId, modCall } },
        { "mod apply refused falls back", modId,
          [] (RecordingEditor& e) { e.modApplies = false; },
          { "resolve effect " + modId, modCall, "parameter " + modId + "=77" } },
        { "an unknown route is no mod field", "__mod:NO SUCH ROUTE:level", [] (RecordingEditor&) {},
          { "resolve effect __mod:NO SUCH ROUTE:level", "parameter __mod:NO SUCH ROUTE:level=77" } },
        { "plain parameter id", "osc1.semitone", [] (RecordingEditor&) {},
          { "resolve effect osc1.semitone", "parameter osc1.semitone=77" } },
        { "a negative interface id is not an interface", "__interface:-12", [] (RecordingEditor&) {},
          { "resolve effect __interface:-12", "parameter __interface:-12=77" } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        for (const bool flagBefore : { false, true })
        {
            RecordingEditor editor;
            c.configure (editor);
            editor.applyingHostParameterChange = flagBefore;

            applyHostParameterChange (editor, c.targetId, 77);

            EXPECT_EQ (editor.calls, c.expectedCalls);
            EXPECT_TRUE (editor.flagSeenInsideApply);
            EXPECT_EQ (editor.applyingHostParameterChange, flagBefore);
        }
    }
}

TEST (AssignableTargetId, InterfaceIdsRoundTripAndRejectMalformedText)
{
    EXPECT_EQ (makeInterfaceTargetId (1932), "__interface:1932");
    EXPECT_EQ (parseInterfaceTargetId ("__interface:1932"), std::optional<int> (1932));
    EXPECT_EQ (parseInterfaceTargetId ("__interface:0"), std::optional<int> (0));

    for (const auto* bad : { "__interface:-1", "interface:12", "__Interface:12" })
    {
        SCOPED_TRACE (bad);
        EXPECT_FALSE (parseInterfaceTargetId (bad).has_value());
    }
}
} // namespace
