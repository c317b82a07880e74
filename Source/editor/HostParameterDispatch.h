#pragma once

#include "tools/AssignableTargetId.h"

/** A host parameter's target as the editor resolves it once from its id: which kind of value
    it names and where that value is found.

    The kinds are tried in a fixed order: a described interface NRPN, a digital-effects cell, a
    modulation-route field; an id that is none of them names a parameter control, or nothing.
    A host change, a read of the editor's value and a restore of a project's value all take the
    resolved target, so they agree on what an id names. */
struct HostTarget
{
    enum class Kind
    {
        none,
        interfaceNrpn,
        effectCell,
        modField,
        parameter
    };

    Kind kind = Kind::none;
    juce::String id;
    int nrpn = -1;              ///< the interface NRPN
    EffectCellRef cell;         ///< the grid cell an effect id names; live only while the algorithm shows it there
    ModRouteField field;        ///< the route field
    int parameterIndex = -1;    ///< the parameter control's place among the editor's controls

    /** Whether a value stored at this place is the value of the given target: the same
        interface NRPN, grid cell, route (any of its fields) or parameter control. */
    bool holdsValueOf (const HostTarget& other) const noexcept
    {
        if (kind != other.kind)
            return false;

        switch (kind)
        {
            case Kind::interfaceNrpn: return nrpn == other.nrpn;
            case Kind::effectCell:    return cell.column == other.cell.column && cell.row == other.cell.row;
            case Kind::modField:      return field.route == other.field.route;
            case Kind::parameter:     return parameterIndex == other.parameterIndex;
            case Kind::none:          break;
        }

        return false;
    }

    /** The places where the editor stores values, as a store names itself. */
    static HostTarget interfaceNrpnStore (int nrpnToUse) { HostTarget t; t.kind = Kind::interfaceNrpn; t.nrpn = nrpnToUse; return t; }
    static HostTarget effectCellStore (int column, int row) { HostTarget t; t.kind = Kind::effectCell; t.cell = { column, row, -1 }; return t; }
    static HostTarget modRouteStore (const juce::String& route) { HostTarget t; t.kind = Kind::modField; t.field.route = route; return t; }
    static HostTarget parameterStore (int index) { HostTarget t; t.kind = Kind::parameter; t.parameterIndex = index; return t; }
};

/** Resolves a target id against the editor. Editor is MainComponent in the product; tests pass
    a recording stand-in. */
template <typename Editor>
HostTarget resolveHostTarget (Editor& editor, const juce::String& targetId)
{
    HostTarget target;
    target.id = targetId;

    if (const auto nrpn = parseInterfaceTargetId (targetId); nrpn.has_value() && editor.describeInterfaceNrpn (*nrpn).has_value())
    {
        target.kind = HostTarget::Kind::interfaceNrpn;
        target.nrpn = *nrpn;
    }
    else if (const auto cell = parseEffectTargetId (targetId))
    {
        target.kind = HostTarget::Kind::effectCell;
        target.cell = { cell->column, cell->row, cell->nrpn };
    }
    else if (auto field = parseModTargetId (targetId))
    {
        target.kind = HostTarget::Kind::modField;
        target.field = std::move (*field);
    }
    else if (const auto index = editor.parameterControlIndex (targetId); index >= 0)
    {
        target.kind = HostTarget::Kind::parameter;
        target.parameterIndex = index;
    }

    return target;
}

/** Applies one host parameter change to the editor: an interface value, a live effect cell or
    a route field is set as its own control sets it, a parameter's control takes the value and
    sends its NRPN. A cell the current algorithm does not show there takes nothing.
    The editor's applyingHostParameterChange flag is set for the whole call and has its
    earlier value again afterwards, so nothing applied here is reported back to the host; its
    hostTargetBeingApplied names the target meanwhile, whose value the host holds already. */
template <typename Editor>
void applyHostParameterChange (Editor& editor, const HostTarget& target, int value)
{
    const juce::ScopedValueSetter<bool> applying (editor.applyingHostParameterChange, true);
    const juce::ScopedValueSetter<const HostTarget*> applied (editor.hostTargetBeingApplied, &target);

    switch (target.kind)
    {
        case HostTarget::Kind::interfaceNrpn:
            if (const auto description = editor.describeInterfaceNrpn (target.nrpn))
                editor.applyValueToInterfaceTarget (*description, value);
            break;

        case HostTarget::Kind::effectCell:
            if (editor.isLiveEffectCell (target.cell))
                editor.applyValueToEffectTarget (target.cell, value);
            break;

        case HostTarget::Kind::modField:
            editor.applyValueToModTarget (target.field, value);
            break;

        case HostTarget::Kind::parameter:
            editor.applyParameterValueAndSend (target.parameterIndex, value);
            break;

        case HostTarget::Kind::none:
            break;
    }
}

/** The same for a target id, resolved first. */
template <typename Editor>
void applyHostParameterChange (Editor& editor, const juce::String& targetId, int value)
{
    applyHostParameterChange (editor, resolveHostTarget (editor, targetId), value);
}
