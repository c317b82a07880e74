#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace orvane::test
{
/** One instance of the bundle's plug-in made through the VST 3 interfaces alone, as a host
    that is not built on JUCE makes one: its component and edit controller, initialised and
    connected. The bundle's module must be loaded already (a HostedPlugin exists), so that
    the instance shares it, and its message thread, with the plug-ins of that host. */
class Vst3Instance
{
public:
    explicit Vst3Instance (const juce::File& bundle);
    ~Vst3Instance();

    /** False when the factory made no component and edit controller. */
    bool isValid() const noexcept;

    /** The program lists the edit controller offers a host, one line per list, "list name:
        program, program ...", as a host's scan reads them. */
    juce::StringArray programLists() const;

    /** The host sets the normalised value of the parameter at this index, as its UI does while
        it is not playing. */
    void setParameter (int index, double normalised);

    /** The component's saved state, as the host stores it. */
    juce::MemoryBlock savedState() const;

    /** Ends the instance as a host does: disconnects the halves, then terminates and releases
        the component and then the edit controller, which holds the plug-in's last reference.
        The two parts may come on different threads; nothing is left afterwards. */
    void endComponent();
    void endController();
    void end();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
} // namespace orvane::test
