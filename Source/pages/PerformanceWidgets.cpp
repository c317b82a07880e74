/*
 * Turns what the user picks on the PERFORMANCE page and a few related widgets into raw values and
 * texts to send, and raw values back into selections. The send functions look up a widget's table
 * entry by its enum index, start from the entry's NRPN and text, then apply its rule through the
 * conversion helpers further down. Nothing here transmits or keeps state: callers get a result and
 * act on it. Item ids count from 1, while indices count from 0.
 */
#include "pages/PerformanceWidgets.h"

#include "device/LfoTables.h"
#include "device/ProgramDumpConversions.h"
#include "device/Rounding.h"

#include <cmath>
#include <cstdlib>

namespace
{
// Ties the header's count to the table, because arpStepSizeRaw clamps with the count and then
// indexes without a further check.
static_assert (periodSizeSteps.size() == static_cast<size_t> (arpStepSizeCount));

int clampRaw (int value) noexcept
{
    return juce::jlimit (0, 4095, value);
}
} // namespace

juce::StringArray performanceComboItems (int combo)
{
    switch (combo)
    {
        case clockStartCombo:             return { "NORMAL", "KEYDOWN" };
        case clockModVoxCombo:            return { "FIRST", "OLDEST", "NEWEST" };
        case polyphonyCombo:              return { "POLY", "MONO" };
        case assignCombo:                 return { "ROTARY", "LOWEST" };
        // Item order matters here: ids 1 to 4 become 0, 1024, 2048 and 3072 in quarterStepRaw, so
        // "OSC1 + OSC2" sends 3072.
        case portamentoOscEnableCombo:    return enableComboItems ("OSC1", "OSC2");
        case portamentoFilterEnableCombo: return enableComboItems ("FILT1", "FILT2");
        case portamentoModeCombo:         return { "NORMAL", "LEGATO", "LEGATO 2" };
        case portamentoSpeedCombo:        return { "OCTAVE", "1 SPEED" };
        case portamentoKeyboardCombo:     return { "LASTKEY", "OFFSET", "CHORD", "OLDEST" };
        case arpTypeCombo:                return { "UP", "DOWN", "UP / DOWN", "RANDOM" };
        case arpSyncSourceCombo:          return { "LOCAL BPM", "MIDI CLOCK", "MASTER CLOCK" };
        case arpStepSizeCombo:
        {
            juce::StringArray names;

            for (const auto& size : periodSizeSteps)
                names.add (size.text);

            return names;
        }
        default:                          return {};
    }
}

InterfaceSend performanceComboSend (int combo, int selectedId, int selectedIndex, int itemCount, const juce::String& shownText)
{
    // An unknown index yields a default send with NRPN 0 and empty texts, so the table is never
    // read out of bounds.
    if (! juce::isPositiveAndBelow (combo, performanceComboCount))
        return {};

    const auto& spec = performanceComboSpecs[static_cast<size_t> (combo)];
    InterfaceSend send { spec.actionText, spec.nrpn, 0, shownText };

    switch (spec.rule)
    {
        // No selection (id 0) counts as the first item. The on value need not be the larger one:
        // LOWEST in ASSIGN is id 2 and sends 0, while ROTARY sends 4095.
        case ComboSendRule::secondItem:
            send.actionText = selectedId == 2 ? spec.onText : spec.offText;
            send.value = selectedId == 2 ? spec.onValue : spec.offValue;
            break;

        case ComboSendRule::prefixedIndex:
            // The table's prefixes end in a blank, so the text joins up as "CLOCK MOD VOX OLDEST".
            send.actionText << shownText;
            send.value = comboIndexToRaw (selectedIndex, itemCount);
            break;

        case ComboSendRule::prefixedQuarterStep:
            send.actionText << shownText;
            send.value = quarterStepRaw (selectedId);
            break;

        case ComboSendRule::fixedIndex:
            send.value = comboIndexToRaw (selectedIndex, itemCount);
            break;

        case ComboSendRule::stepSize:
            // With nothing selected, id 0 clamps to the first step size.
            send.value = arpStepSizeRawForId (selectedId);
            break;
    }

    return send;
}

// A MOD button's -1 would pass straight into the result, so callers must handle those buttons
// before asking for a send.
InterfaceSend performanceToggleSend (int toggle, bool on)
{
    if (! juce::isPositiveAndBelow (toggle, performanceToggleCount))
        return {};

    const auto& spec = performanceToggleSpecs[static_cast<size_t> (toggle)];

    if (spec.sendsOneAndZero)
        return { juce::String (spec.name) + (on ? " ON" : " OFF"), spec.nrpn, on ? 1 : 0, on ? "ON" : "OFF" };

    return { spec.name, spec.nrpn, on ? 4095 : 0, {} };
}

InterfaceSend arpTriggerSend (int field, double value)
{
    switch (field)
    {
        case arpTriggerSourceField: return { "ARP TRIGGER SOURCE TYPE", 911, roundHalfAwayToInt (value), {} };
        case arpTriggerLevelField:
            // A level of 50 sends round(150 / 200 x 4095) = 3071 with the text "50".
            return { "ARP TRIGGER LEVEL", 912, bipolarPercentToRaw (value), juce::String (roundHalfAwayToInt (value)) };
        case arpTriggerTypeField:   return { "ARP TRIGGER TYPE", 913, roundHalfAwayToInt (value), {} };
        case arpRetriggerField:     return { "ARP RE-TRIGGER", 914, value != 0.0 ? 4095 : 0, {} };
        case arpTriggerVoxField:    return { "ARP TRIGGER VOX", 915, roundHalfAwayToInt (value), {} };
        case arpTriggerModeField:   return { "ARP TRIGGER MODE", 916, roundHalfAwayToInt (value), {} };
        default:                    return {};
    }
}

//==============================================================================================
int comboIdForRaw (int raw, int itemCount) noexcept
{
    if (itemCount <= 0)
        return 0;

    // The product is taken in 64 bits so a long list cannot overflow it. With 3 items, raw 1023
    // gives 2046 / 4095, which rounds to 0 and id 1; raw 1024 gives 2048 / 4095, which rounds to 1
    // and id 2.
    return static_cast<int> (divideRoundingHalfAway (static_cast<int64_t> (itemCount - 1) * clampRaw (raw), 4095)) + 1;
}

int quarterStepRaw (int selectedId) noexcept
{
    return selectedId >= 2 && selectedId <= 4 ? (selectedId - 1) * 1024 : 0;
}

int bipolarPercentToRaw (double percent) noexcept
{
    // -100 gives 0 and 100 gives 4095; 0 lands on 2047.5, which rounds away from zero to 2048.
    return clampRaw (roundHalfAwayToInt ((juce::jlimit (-100.0, 100.0, percent) + 100.0) / 200.0 * 4095.0));
}

int envelopeCurveTypeToRaw (int type) noexcept
{
    return type >= 0 && type <= 8 ? curveTypeToRaw (type) : 0;
}

int nearestCurveType (int raw) noexcept
{
    auto best = 0;

    // Scanning upwards with a strict comparison keeps the lower type on a tie. Raw 228 is 228 from
    // type 0 and 229 from type 1 (457), so it stays 0; raw 229 becomes 1.
    for (int type = 1; type <= 8; ++type)
        if (std::abs (raw - curveTypeToRaw (type)) < std::abs (raw - curveTypeToRaw (best)))
            best = type;

    return best;
}

int curveTypeForRaw (int raw) noexcept
{
    // Clamping first also keeps the subtractions in the search small for extreme input.
    return nearestCurveType (clampRaw (raw));
}

juce::String arpStepSizeName (int index)
{
    // An index outside the table has no name, whereas arpStepSizeRaw still returns the nearest
    // end's value for it.
    return juce::isPositiveAndBelow (index, arpStepSizeCount) ? juce::String (periodSizeSteps[static_cast<size_t> (index)].text)
                                                              : juce::String();
}

int arpStepSizeRaw (int index) noexcept
{
    return periodSizeSteps[static_cast<size_t> (juce::jlimit (0, arpStepSizeCount - 1, index))].raw;
}

int arpStepSizeRawForId (int itemId) noexcept
{
    return arpStepSizeRaw (itemId - 1);
}

juce::StringArray enableComboItems (const juce::String& first, const juce::String& second)
{
    return { "NONE", first, second, first + " + " + second };
}

//==============================================================================================
juce::String envelopeModLabel (int envelope, int route)
{
    return "ENV " + juce::String (juce::jlimit (0, 2, envelope) + 1) + " MOD " + juce::String (juce::jlimit (0, 2, route) + 1);
}

int envelopeIndexFromLabel (const juce::String& label)
{
    // Without a blank the whole label is taken, so "3" gives 2. Only the last number counts: "ENV
    // 2" gives 1, but "ENV 2 MOD 3" gives 2, from the route.
    const auto word = label.fromLastOccurrenceOf (" ", false, false);
    const auto isNumber = word.isNotEmpty() && word.containsOnly ("0123456789");
    return juce::jlimit (0, 2, (isNumber ? word.getIntValue() : 0) - 1);
}

juce::String envelopeParameterIdFor (const juce::String& name, int envelope, int selectedEnvelope)
{
    // A negative envelope means "use the selected one": -1 with selection 1 gives "env2." and the
    // name.
    if (envelope < 0)
        envelope = juce::jmax (0, selectedEnvelope);

    return "env" + juce::String (juce::jmin (envelope, 2) + 1) + "." + name;
}

juce::String makeLfoParameterId (int lfoIndex, const juce::String& field)
{
    // A bad index gives an empty id instead of clamping, so it cannot address another LFO's
    // parameter.
    if (lfoIndex < 0 || lfoIndex > 2)
        return {};

    return "lfo" + juce::String (lfoIndex + 1) + "." + field;
}

//==============================================================================================
int voiceMixRouteRaw (int route) noexcept
{
    // Three steps of 1365 reach exactly 4095.
    return juce::jlimit (1, 3, route) * 1365;
}

int nextVoiceMixRoute (int route) noexcept
{
    return route % 3 + 1;
}

int distortionTypeRaw (int itemId) noexcept
{
    // The values lie 1028 apart, and ids outside 1 to 4 take the nearest end.
    constexpr std::array<int, 4> raws { 1011, 2039, 3067, 4095 };
    return raws[static_cast<size_t> (juce::jlimit (0, 3, itemId - 1))];
}

double snapPercentPairValue (double value, bool bipolar) noexcept
{
    // The comparison is strict: -0.4 becomes 0, while 0.5 stays.
    return bipolar && std::abs (value) < 0.5 ? 0.0 : value;
}
