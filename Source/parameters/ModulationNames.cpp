/*
 * Names modulation sources and destinations and finds which routes modulate a given control. The
 * modDestinationsFor functions turn a parameter id, an interface name or NRPN, or an effect label
 * into pairs of route and destination. modulationSetTextFor() then holds these pairs against the
 * stored route states and lists the enabled matches with their source names. Source and
 * destination numbers are 1-based throughout, and destination 0 in a pair matches whatever
 * destination the route has. The name tables and the key lists must therefore keep the same order.
 */
#include "parameters/ModulationNames.h"
#include "editor/SharedHelpers.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace
{
// Set by the longest row, the envelope stage gates, with 3 envelopes of 7 stages each. A longer
// row would not compile until this is raised.
constexpr int maxSourcesPerCategory = 21;

// Position is category number minus 1, and the rows of sourceNames follow the same order. A
// category added or moved in one table must be added or moved in the other.
constexpr const char* categoryNames[modSourceCategoryCount] {
    "KEYBOARD / VOICE", "PERFORMANCE CONTROLS", "LFOS", "ENVELOPES", "RANDOM / S&H",
    "TRACKING GENERATOR", "SEQUENCER / ARP", "PORTAMENTO", "PROGRAM / KEY STATE",
    "CLOCK / TRANSPORT", "EXTERNAL / MIDI CC", "ENVELOPE STAGE GATES"
};

// Cells past a category's sources are empty; such a cell shows the category's name.
constexpr const char* sourceNames[modSourceCategoryCount][maxSourcesPerCategory] {
    { "OFFSET ONLY", "VOX KEY NUMBER", "VOX KEY ON VEL", "VOX KEY OFF VEL", "KEY AFTERTOUCH", "MIDI AFTERTOUCH" },
    { "MOD WHEEL", "PITCH WHEEL", "RIBBON VALUE", "RIBBON LEFT", "RIBBON RIGHT", "SUSTAIN PEDAL",
      "FOOT SWITCH", "CONTROL PEDAL", "MIDI VOLUME" },
    { "LFO 1", "LFO 2", "LFO 3" },
    { "ENVELOPE 1", "ENVELOPE 2", "ENVELOPE 3" },
    { "SAMPLE AND HOLD LVL", "VOICE RANDOM", "GLOBAL RANDOM" },
    { "TRACK GEN STEP", "TRACK GEN LEVEL" },
    { "SEQ LEVEL A", "SEQ LEVEL B", "SEQ LEVEL C", "ARP KEY NUMBER", "ARP VELOCITY" },
    { "PORTA LEVEL", "PORTA RAW LEVEL" },
    { "PGM KEY NUMBER", "KEY TRIG RATE", "PGM KEY ON VEL", "PGM KEY OFF VEL", "PGM KEY DOWN",
      "PGM NUMKEYS ON", "PGM KEY TRIGGER" },
    { "TEMPO", "MASTER CLOCK", "MIDI CLOCK", "MIDI START", "MIDI STOP", "MIDI FIRST CLK",
      "MIDI START/CONT", "SAMPHOLD CLOCK" },
    { "EXT TRIGGER 1", "EXT TRIGGER 2", "MIDI CC A", "MIDI CC B", "MIDI CC C", "MIDI CC D",
      "MIDI CC E", "MIDI CC F", "MIDI CC G", "MIDI CC H" },
    { "ENV 1 ATTACK", "ENV 1 DECAY 1", "ENV 1 DECAY 2", "ENV 1 SUSTAIN", "ENV 1 RELEASE 1", "ENV 1 RELEASE 2", "ENV 1 END",
      "ENV 2 ATTACK", "ENV 2 DECAY 1", "ENV 2 DECAY 2", "ENV 2 SUSTAIN", "ENV 2 RELEASE 1", "ENV 2 RELEASE 2", "ENV 2 END",
      "ENV 3 ATTACK", "ENV 3 DECAY 1", "ENV 3 DECAY 2", "ENV 3 SUSTAIN", "ENV 3 RELEASE 1", "ENV 3 RELEASE 2", "ENV 3 END" }
};

constexpr const char* osc2FmDestinations[] {
    "OSC2 TO OSC1 LINEAR FM AMOUNT", "OSC2 TO OSC1 EXPONENTIAL FM AMOUNT", "OSC2 TO OSC1 PWM AMOUNT"
};

// The first three entries of this list and of osc2ModDestinations are frequency, square level and
// pulse width. addOscillatorPairs() relies on that when it uses 1, 2 and 3 for both oscillators.
constexpr const char* osc1ModDestinations[] {
    "OSC1 FREQUENCY", "OSC1 SQUARE WAVE LEVEL", "OSC1 PULSE WIDTH", "OSC2 TO OSC1 PWM AMOUNT",
    "OSC2 TO OSC1 LINEAR FM AMOUNT", "OSC2 TO OSC1 EXPONENTIAL FM AMOUNT", "NZEXT TO OSC1 PULSE WIDTH",
    "NZEXT TO OSC1 LINEAR FM", "NZEXT TO OSC1 EXPONENTIAL FM"
};

constexpr const char* osc2ModDestinations[] {
    "OSC2 FREQUENCY", "OSC2 SQUARE WAVE LEVEL", "OSC2 PULSE WIDTH", "NZEXT TO OSC2 PULSE WIDTH",
    "NZEXT TO OSC2 EXPONENTIAL FM"
};

// Same order as envelopeKeys in modDestinationsForParameter(), which numbers the stages by
// position.
constexpr const char* envelopeDestinationStages[] {
    "DELAY TIME", "ATTACK TIME", "DECAY 1 TIME", "DECAY 2 TIME", "RELEASE 1 TIME", "RELEASE 2 TIME",
    "DECAY 2 LEVEL", "SUSTAIN LEVEL"
};

constexpr const char* voiceMixDestinations[] { "MAIN OUT PAN", "AUX OUT PAN" };
constexpr const char* digitalEffectsDestinations[] { "DFX SEND LEFT", "DFX SEND RIGHT", "DFX SEND L&R", "DFX PAN" };
// Same order as lfoKeys further down, though the words differ: the key "rate" stands for
// FREQUENCY, "level" for AMPLITUDE and "wavewidth" for PULSE WIDTH.
constexpr const char* lfoDestinations[] { "FREQUENCY", "DELAY", "AMPLITUDE", "PHASE", "PULSE WIDTH", "OFFSET" };

/** Entry i of a list, or its first entry when i is past the end. */
template <size_t N>
juce::String entryOrFirst (const char* const (&list)[N], int i)
{
    // The list length comes from the template argument, so a longer list needs no count changed
    // here. A negative index also gives the first entry.
    return list[i >= 0 && static_cast<size_t> (i) < N ? static_cast<size_t> (i) : 0];
}

using RouteTriple = std::array<juce::String, 3>;

/** The three numbered routes of a section: prefix + "1", "2", "3". */
RouteTriple numberedRoutes (const juce::String& prefix)
{
    return { prefix + "1", prefix + "2", prefix + "3" };
}

// Adds one pair per numbered route, all with the same 1-based destination, since any of the three
// can modulate the control.
void addRoutes (std::vector<ModRouteDestinationPair>& pairs, const RouteTriple& routes, int destination)
{
    for (const auto& route : routes)
        pairs.push_back ({ route, destination });
}

// Adds nothing unless the id belongs to this oscillator, so the caller can run it for both in
// turn. With osc 2, "osc2.pwm" gives OSC2 MOD1 to MOD3 at destination 3, then OSC2 PWM.
void addOscillatorPairs (std::vector<ModRouteDestinationPair>& pairs, const juce::String& id, int osc)
{
    const auto prefix = "osc" + juce::String (osc);
    const auto routePrefix = "OSC" + juce::String (osc);
    const auto modRoutes = numberedRoutes (routePrefix + " MOD");

    // Semitone, cents and fine all act on pitch, so they share the frequency destination.
    if (id == prefix + ".semitone" || id == prefix + ".cents" || id == prefix + ".fine")
    {
        addRoutes (pairs, modRoutes, 1);
    }
    else if (id == prefix + ".square")
    {
        addRoutes (pairs, modRoutes, 2);
    }
    else if (id == prefix + ".pwm")
    {
        addRoutes (pairs, modRoutes, 3);
        // This route has one fixed destination, so 0 accepts whatever number is stored for it.
        pairs.push_back ({ routePrefix + " PWM", 0 });
    }
}

/** A digital-effects label as the pan test compares it: trimmed, upper case, without blanks
    and dashes. */
juce::String normalisedEffectLabel (const juce::String& label)
{
    return label.trim().toUpperCase().removeCharacters (" -");
}

bool effectLabelContainsSend (const juce::String& label)
{
    return label.trim().toUpperCase().contains ("SEND");
}

// Compares the whole normalised label, not a part of it: "1 - Pan" becomes "1PAN" and matches,
// while "PAN LAW" becomes "PANLAW" and does not.
bool isEffectPanLabel (const juce::String& label)
{
    return isOneOf (normalisedEffectLabel (label), { "PAN", "1PAN", "2PAN", "3PAN", "4PAN", "5PAN" });
}
} // namespace

//==============================================================================
juce::String modSourceCategoryName (int category)
{
    if (category < 1 || category > modSourceCategoryCount)
        return "UNKNOWN";

    return categoryNames[category - 1];
}

juce::String modSourceName (int category, int index)
{
    // Limits are checked before the table is read because both numbers are reduced by 1 to index
    // it. Category 3 with index 2 reads row 2, cell 1, which is "LFO 2".
    if (category < 1 || category > modSourceCategoryCount || index < 1 || index > maxSourcesPerCategory)
        return "UNKNOWN";

    const auto* name = sourceNames[category - 1][index - 1];

    // Inside the table but past the category's own sources, as with category 4 and index 5, the
    // result is "ENVELOPES" and not "UNKNOWN".
    if (name == nullptr || *name == 0)
        return categoryNames[category - 1];

    return name;
}

// Needs no range check of its own, since modSourceName() answers "UNKNOWN" for a category or index
// outside the table.
juce::String modSourceNameForRaw (int raw)
{
    const auto source = modSourceForRaw (raw);
    return modSourceName (source.category, source.index);
}

// Tests the route name against the known groups in turn and picks the entry from that group's
// list. A number past the list gives the first entry, so a name returned here does not prove that
// the route accepts the destination.
juce::String modRouteDestinationName (const juce::String& routeName, int destinationIndex)
{
    // Turns the 1-based number into a list position. Destination 7 becomes 6, which for "ENV 2 MOD
    // 3" gives "ENV 2 DECAY 2 LEVEL"; 0, 1 and negative numbers all become 0.
    const auto i = destinationIndex < 2 ? 0 : destinationIndex - 1;

    if (routeName == "OSC1 OSC2FM")
        return entryOrFirst (osc2FmDestinations, i);

    if (routeName == "OSC1 PWM")
        return "OSC1 PULSE WIDTH";

    if (routeName == "OSC2 PWM")
        return "OSC2 PULSE WIDTH";

    if (isOneOf (routeName, { "OSC1 MOD1", "OSC1 MOD2", "OSC1 MOD3" }))
        return entryOrFirst (osc1ModDestinations, i);

    if (isOneOf (routeName, { "OSC2 MOD1", "OSC2 MOD2", "OSC2 MOD3" }))
        return entryOrFirst (osc2ModDestinations, i);

    for (const auto* filter : { "FILTER 1", "FILTER 2" })
        if (routeName.startsWith (juce::String (filter) + " MOD "))
            return juce::String (filter) + (i == 1 ? " RESONANCE" : " FREQUENCY");

    for (const auto* envelope : { "ENV 1", "ENV 2", "ENV 3" })
        if (routeName.startsWith (juce::String (envelope) + " MOD "))
            return juce::String (envelope) + " " + entryOrFirst (envelopeDestinationStages, i);

    if (routeName == "VOICE MIX MOD")
        return entryOrFirst (voiceMixDestinations, i);

    if (routeName == "ANALOG DISTORTION MOD")
        return "DISTORTION SEND";

    if (routeName == "DIGITAL EFFECTS MOD")
        return entryOrFirst (digitalEffectsDestinations, i);

    if (isOneOf (routeName, { "LFO 1 MOD", "LFO 2 MOD", "LFO 3 MOD" }))
        return entryOrFirst (lfoDestinations, i);

    if (routeName == "S&H MOD")
        return "RATE";

    // Routes with one fixed destination are named after what they modulate.
    const auto modAt = routeName.lastIndexOf (" MOD");
    // Cuts at the last " MOD", so "CLOCK MOD" gives "CLOCK". A name without it is kept whole, and
    // if nothing remains the generic word is used.
    const auto name = (modAt >= 0 ? routeName.substring (0, modAt) : routeName).trim().toUpperCase();
    return name.isNotEmpty() ? name : juce::String ("DESTINATION");
}

// The result may hold several pairs, and it is empty for a parameter that no route modulates. The
// pairs keep the order in which they are added, which is also the order of the final text.
std::vector<ModRouteDestinationPair> modDestinationsForParameter (const juce::String& parameterId)
{
    std::vector<ModRouteDestinationPair> pairs;
    const auto& id = parameterId;

    if (const auto mixRoute = modDestinationForMixParameter (id); mixRoute.isNotEmpty())
        pairs.push_back ({ mixRoute, 0 });

    addOscillatorPairs (pairs, id, 1);
    addOscillatorPairs (pairs, id, 2);

    for (int filter = 1; filter <= 2; ++filter)
    {
        const auto prefix = "filter" + juce::String (filter);
        const auto routes = numberedRoutes ("FILTER " + juce::String (filter) + " MOD ");

        if (id == prefix + ".frequency")
            addRoutes (pairs, routes, 1);
        else if (id == prefix + ".resonance")
            addRoutes (pairs, routes, 2);
    }

    // The position in this list plus 1 is the destination number: "decay2level" is at position 6,
    // so "env2.decay2level" gives destination 7 on all three ENV 2 routes.
    constexpr const char* envelopeKeys[] { "delaytime", "attacktime", "decay1time", "decay2time",
                                           "release1time", "release2time", "decay2level", "sustainlevel" };

    for (int envelope = 1; envelope <= 3; ++envelope)
    {
        const auto prefix = "env" + juce::String (envelope) + ".";
        const auto routes = numberedRoutes ("ENV " + juce::String (envelope) + " MOD ");

        for (size_t k = 0; k < std::size (envelopeKeys); ++k)
            if (id == prefix + envelopeKeys[k])
                addRoutes (pairs, routes, static_cast<int> (k) + 1);
    }

    constexpr const char* lfoKeys[] { "rate", "delay", "level", "phase", "wavewidth", "offset" };

    for (int lfo = 1; lfo <= 3; ++lfo)
    {
        const auto prefix = "lfo" + juce::String (lfo) + ".";

        // Each LFO has a single route, so a match adds one pair and not three.
        for (size_t k = 0; k < std::size (lfoKeys); ++k)
            if (id == prefix + lfoKeys[k])
                pairs.push_back ({ "LFO " + juce::String (lfo) + " MOD", static_cast<int> (k) + 1 });
    }

    if (id == "sh.rate")
        pairs.push_back ({ "S&H MOD", 0 });

    if (id == "performance.tempo")
        pairs.push_back ({ "CLOCK MOD", 0 });
    else if (isOneOf (id, { "performance.arp.length", "performance.arp.octave", "performance.arp.progressor",
                            "performance.arp.progmin", "performance.arp.progmax" }))
        pairs.push_back ({ "ARP MOD", 0 });
    else if (isOneOf (id, { "performance.lowerportamento.time", "performance.lowerportamento.offset" }))
        pairs.push_back ({ "PORTAMENTO MOD", 0 });

    return pairs;
}

// Either the NRPN or the name is enough for a match, and the name is compared without regard to
// case or outer blanks. Voice mix pan yields two pairs because main and aux pan are separate
// destinations of one route.
std::vector<ModRouteDestinationPair> modDestinationsForInterface (const juce::String& interfaceName, int nrpn)
{
    const auto name = interfaceName.trim().toUpperCase();

    if (nrpn == 3073 || name == "VOICE MIX PAN")
        return { { "VOICE MIX MOD", 1 }, { "VOICE MIX MOD", 2 } };

    if (nrpn == 3331 || name == "ANALOG DISTORTION SEND")
        return { { "ANALOG DISTORTION MOD", 1 } };

    return {};
}

std::vector<ModRouteDestinationPair> modDestinationsForEffectLabel (const juce::String& label)
{
    // The send test comes first and accepts the word anywhere in the label, so a label holding
    // both words counts as a send. Left, right and combined sends are all listed because the label
    // does not tell them apart.
    if (effectLabelContainsSend (label))
        return { { "DIGITAL EFFECTS MOD", 1 }, { "DIGITAL EFFECTS MOD", 2 }, { "DIGITAL EFFECTS MOD", 3 } };

    if (isEffectPanLabel (label))
        return { { "DIGITAL EFFECTS MOD", 4 } };

    return {};
}

// Reports the routes that are modulating a control right now. With the pair OSC1 MOD1 and
// destination 3, and that route enabled with destination 3, category 3 and source 1, the text is
// "OSC1 MOD1 BY LFO 1".
juce::String modulationSetTextFor (const std::vector<ModRouteDestinationPair>& pairs, const ModRouteStates& routes)
{
    juce::StringArray items;

    for (const auto& pair : pairs)
    {
        const auto index = modRouteIndex (pair.route);

        // A name missing from the route table has no stored state, so it is skipped before the
        // index is used.
        if (index < 0)
            continue;

        const auto& state = routes[static_cast<size_t> (index)];

        if (! state.enabled)
            continue;

        // A route stores one destination, so pairs that repeat a route with different numbers, as
        // for voice mix pan, add it at most once. A pair with destination 0 passes this test
        // regardless.
        if (pair.destinationIndex > 0 && pair.destinationIndex != state.destination)
            continue;

        items.add (pair.route.toUpperCase() + " BY " + modSourceName (state.category, state.source).toUpperCase());
    }

    // "NONE" covers both an empty pair list and pairs whose routes are off or aimed elsewhere.
    return items.isEmpty() ? juce::String ("NONE") : items.joinIntoString (", ");
}
