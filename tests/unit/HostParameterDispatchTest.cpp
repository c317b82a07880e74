/*
 * Follows a host's parameter change from its target id to the editor method that must take it.
 * resolveHostTarget turns the id into a HostTarget once, and applyHostParameterChange then sends
 * the value to the matching apply method. While that method runs, the editor's flag and target
 * pointer must say that a host change is in progress, and afterwards both must be as before.
 * RecordingEditor notes the calls and what it saw during them.
 */
#include <gtest/gtest.h>

#include "editor/HostParameterDispatch.h"
#include "parameters/ModulationRoutes.h"

namespace
{
/** Stands in for MainComponent: every step records itself and answers as configured. */
struct RecordingEditor
{
    // These two members are written by the code under test. Their names, like those of the methods
    // below, have to match what the dispatch functions use on an editor.
    bool applyingHostParameterChange = false;
    const HostTarget* hostTargetBeingApplied = nullptr;
    juce::StringArray calls;
    // Copies taken inside an apply method, since the state is put back before the test can look at
    // it.
    bool flagSeenInsideApply = false;
    const HostTarget* targetSeenInsideApply = nullptr;

    bool hasDescription = true;
    bool effectLive = true;

    std::optional<InterfaceNrpnDescription> describeInterfaceNrpn (int nrpn)
    {
        if (! hasDescription)
            return std::nullopt;
        InterfaceNrpnDescription description;
        description.nrpn = nrpn;
        return description;
    }

    // Only one id has a control, at index 7; -1 stands for an id that is not known, which must
    // resolve to Kind::none.
    int parameterControlIndex (const juce::String& id) const { return id == "osc1.semitone" ? 7 : -1; }

    bool isLiveEffectCell (const EffectCellRef&) const { return effectLive; }

    bool applyValueToInterfaceTarget (const InterfaceNrpnDescription& description, int value)
    {
        flagSeenInsideApply = applyingHostParameterChange;
        targetSeenInsideApply = hostTargetBeingApplied;
        calls.add ("interface " + juce::String (description.nrpn) + "=" + juce::String (value));
        return true;
    }

    bool applyValueToEffectTarget (const EffectCellRef& cell, int value)
    {
        flagSeenInsideApply = applyingHostParameterChange;
        targetSeenInsideApply = hostTargetBeingApplied;
        calls.add ("effect " + juce::String (cell.nrpn) + " at " + juce::String (cell.column) + "," + juce::String (cell.row)
                   + "=" + juce::String (value));
        return true;
    }

    bool applyValueToModTarget (const ModRouteField& field, int value)
    {
        flagSeenInsideApply = applyingHostParameterChange;
        targetSeenInsideApply = hostTargetBeingApplied;
        calls.add ("mod " + juce::String (field.nrpn) + "=" + juce::String (value));
        return true;
    }

    void applyParameterValueAndSend (int index, int value)
    {
        flagSeenInsideApply = applyingHostParameterChange;
        targetSeenInsideApply = hostTargetBeingApplied;
        calls.add ("parameter #" + juce::String (index) + "=" + juce::String (value));
    }
};

struct DispatchCase
{
    const char* name;
    juce::String targetId;
    std::function<void (RecordingEditor&)> configure;
    HostTarget::Kind kind;
    juce::StringArray expectedCalls;
};

TEST (HostParameterDispatch, AnIdIsResolvedOnceAsInterfaceEffectModOrParameterAndTheChangeGoesThere)
{
    // A real route field: the resolver reads "__mod:" ids itself.
    const auto modId = makeModTargetId (modRouteTable.front().name, 4);
    const auto modField = parseModTargetId (modId);
    ASSERT_TRUE (modField.has_value());
    const auto modCall = "mod " + juce::String (modField->nrpn) + "=77";
    using Kind = HostTarget::Kind;

    // The two effect cases differ only in effectLive. The id still resolves to an effect cell when
    // the cell is not live, but the value then reaches no apply method. A missing interface
    // description, in contrast, already makes the id resolve to nothing.
    const DispatchCase cases[] = {
        { "described interface NRPN", "__interface:1932", [] (RecordingEditor&) {}, Kind::interfaceNrpn, { "interface 1932=77" } },
        { "an interface NRPN without a description names nothing", "__interface:9999",
          [] (RecordingEditor& e) { e.hasDescription = false; }, Kind::none, {} },
        { "a live effect cell", "__effect:3611:1:2", [] (RecordingEditor&) {}, Kind::effectCell, { "effect 3611 at 1,2=77" } },
        { "a cell the algorithm does not show takes nothing", "__effect:3611:1:2",
          [] (RecordingEditor& e) { e.effectLive = false; }, Kind::effectCell, {} },
        { "mod field", modId, [] (RecordingEditor&) {}, Kind::modField, { modCall } },
        { "an unknown route is no mod field", "__mod:NO SUCH ROUTE:level", [] (RecordingEditor&) {}, Kind::none, {} },
        { "plain parameter id", "osc1.semitone", [] (RecordingEditor&) {}, Kind::parameter, { "parameter #7=77" } },
        { "an id nothing answers to", "osc9.semitone", [] (RecordingEditor&) {}, Kind::none, {} },
        { "a negative interface id is not an interface", "__interface:-12", [] (RecordingEditor&) {}, Kind::none, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        // Starting with the flag already true shows that the old value is put back; code that
        // simply cleared it would pass only the false run.
        for (const bool flagBefore : { false, true })
        {
            RecordingEditor editor;
            c.configure (editor);
            editor.applyingHostParameterChange = flagBefore;

            const auto target = resolveHostTarget (editor, c.targetId);
            EXPECT_EQ (target.kind, c.kind);
            applyHostParameterChange (editor, target, 77);

            EXPECT_EQ (editor.calls, c.expectedCalls);
            EXPECT_TRUE (editor.calls.isEmpty() || editor.flagSeenInsideApply);
            // The pointer must be the address of this very target, not of a copy. When nothing was
            // called there is nothing recorded to compare, so an empty call list passes.
            EXPECT_TRUE (editor.calls.isEmpty() || editor.targetSeenInsideApply == &target);
            EXPECT_EQ (editor.applyingHostParameterChange, flagBefore);
            // The pointer must not outlive the call, because the target it refers to is a local of
            // the caller.
            EXPECT_EQ (editor.hostTargetBeingApplied, nullptr);
        }
    }
}

TEST (AssignableTargetId, InterfaceIdsRoundTripAndRejectMalformedText)
{
    EXPECT_EQ (makeInterfaceTargetId (1932), "__interface:1932");
    EXPECT_EQ (parseInterfaceTargetId ("__interface:1932"), std::optional<int> (1932));
    EXPECT_EQ (parseInterfaceTargetId ("__interface:0"), std::optional<int> (0));

    // The prefix is matched exactly, with both underscores and in lower case. Zero is a valid
    // number, a negative one is not.
    for (const auto* bad : { "__interface:-1", "interface:12", "__Interface:12" })
    {
        SCOPED_TRACE (bad);
        EXPECT_FALSE (parseInterfaceTargetId (bad).has_value());
    }
}
} // namespace
