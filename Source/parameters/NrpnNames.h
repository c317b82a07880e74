#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** An NRPN by which the A6 reports that one of its envelope pages is on show. */
struct EnvelopePageNrpn
{
    enum class Page
    {
        trigger,
        loop
    };

    int envelope = 0;        ///< 0..2
    Page page = Page::trigger;
    const char* text = "";   ///< the name the editor shows for the NRPN
};

/** The envelope page an NRPN reports: 2706 ENV 1 Trigger, 2711 ENV 1 Loop Settings, 2834 and
    2839 for ENV 2, 2962 and 2967 for ENV 3; none for any other NRPN. */
std::optional<EnvelopePageNrpn> envelopePageForNrpn (int nrpn) noexcept;

/** The display name of the modulation route field with this NRPN ("OSC1 MOD1 LEVEL" ...), the
    routes taken in table order; empty when no route has the NRPN. A source and another field
    of one route may share an NRPN: a value above 1 is read as a source. */
juce::String modRouteFieldNameForNrpn (int nrpn, int value);

/** The name of an NRPN from the constant tables: an envelope page name, else the parameter
    table's name, else a modulation route field name; empty when none of them knows it.
    Safe on any thread. */
juce::String tableNameForNrpn (int nrpn, int value);

/** The text of the diagnostic "Last NRPN" label: "Last NRPN: none" before any NRPN, else
    "Last NRPN: ch 1 / 5000 = 7" followed by " (" name ")" or " (unmapped)". */
juce::String lastNrpnLabelText (int number, int value, int channel, const juce::String& name);
