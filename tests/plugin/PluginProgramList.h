#pragma once

#include <juce_core/juce_core.h>

namespace orvane::test
{
/** The program lists the bundle's edit controller offers a host, read through the VST 3
    interfaces the way a host's scan reads them (JUCE's own host shows none for a plug-in
    with a single program): one line per list, "list name: program, program ...". The
    bundle's module must be loaded already (a HostedPlugin exists). */
juce::StringArray programListsOf (const juce::File& bundle);
} // namespace orvane::test
