/*
 * Reads the program lists through a short-lived Vst3Instance, or gives one placeholder line when
 * it isn't valid.
 */
#include "PluginProgramList.h"

#include "Vst3Instance.h"

namespace orvane::test
{
juce::StringArray programListsOf (const juce::File& bundle)
{
    const Vst3Instance instance (bundle);
    return instance.isValid() ? instance.programLists() : juce::StringArray { "(no edit controller)" };
}
} // namespace orvane::test
