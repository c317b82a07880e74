// A Program received from the A6 put into the editor: the same roads that values received as
// NRPN take, so that nothing is sent back and no control code is repeated here.
#include "editor/MainComponent.h"

#include "parameters/ParameterControlRules.h"

void MainComponent::applyLoopAndSquareValuesFromDump (const DecodedProgram& program)
{
    for (const auto& entry : program.parameterValues)
    {
        const auto* info = findParameterInfo (entry.parameterId);

        if (info == nullptr)
            continue;

        // The oscillator 1 tuning words arrive in display units (semitones, cents, fine steps).
        const auto raw = entry.isDisplayValue ? controlDisplayToRaw (*info, entry.value) : static_cast<int> (entry.value);
        applyIncomingControlValue (static_cast<int> (info - a6ParameterTable.data()), raw);
    }

    // Interface values take the handler chain of queued NRPNs; the digital-effect bytes are
    // not NRPN values and are left to the effects grid.
    for (const auto& value : program.interfaceValues)
        if (value.kind == 0)
            applyIncomingInterfaceNrpn (value.nrpn, value.value, false);

    refreshDisplaysAfterIncomingValues();
}
