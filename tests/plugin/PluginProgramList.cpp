#include "PluginProgramList.h"

#define JUCE_VST3HEADERS_INCLUDE_HEADERS_ONLY 1
#include <juce_audio_processors/format_types/juce_VST3Headers.h>

namespace orvane::test
{
namespace
{
using namespace Steinberg;

juce::String toJuceString (const Vst::String128 text)
{
    return juce::String (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (text)));
}

/** Releases a VST 3 object when it goes. */
template <typename Interface>
struct Owned
{
    Interface* object = nullptr;
    ~Owned()
    {
        if (object != nullptr)
            object->release();
    }
    Interface* operator->() const noexcept { return object; }
};

template <typename Interface>
Owned<Interface> queryFrom (FUnknown* from)
{
    Owned<Interface> result;

    if (from != nullptr)
        from->queryInterface (Interface::iid, reinterpret_cast<void**> (&result.object));

    return result;
}
} // namespace

juce::StringArray programListsOf (const juce::File& bundle)
{
    juce::StringArray lines;
    juce::DynamicLibrary module (bundle.getChildFile ("Contents/x86_64-linux").getChildFile (bundle.getFileNameWithoutExtension() + ".so")
                                      .getFullPathName());
    using GetFactory = IPluginFactory* (PLUGIN_API*)();
    const auto getFactory = reinterpret_cast<GetFactory> (module.getFunction ("GetPluginFactory"));

    if (getFactory == nullptr)
        return { "(no factory)" };

    Owned<IPluginFactory> factory { getFactory() };
    Owned<Vst::IComponent> component;
    Owned<Vst::IEditController> controller;

    for (int32 i = 0; i < factory->countClasses() && component.object == nullptr; ++i)
    {
        PClassInfo info;

        if (factory->getClassInfo (i, &info) == kResultOk && juce::String (info.category) == kVstAudioEffectClass)
            factory->createInstance (info.cid, Vst::IComponent::iid, reinterpret_cast<void**> (&component.object));
    }

    TUID controllerId;

    if (component.object == nullptr || component->initialize (nullptr) != kResultOk
        || component->getControllerClassId (controllerId) != kResultOk
        || factory->createInstance (controllerId, Vst::IEditController::iid, reinterpret_cast<void**> (&controller.object)) != kResultOk
        || controller->initialize (nullptr) != kResultOk)
        return { "(no edit controller)" };

    // The controller learns of its processor through the connection, as a host connects them.
    const auto componentPoint = queryFrom<Vst::IConnectionPoint> (component.object);
    const auto controllerPoint = queryFrom<Vst::IConnectionPoint> (controller.object);

    if (componentPoint.object != nullptr && controllerPoint.object != nullptr)
    {
        componentPoint->connect (controllerPoint.object);
        controllerPoint->connect (componentPoint.object);
    }

    if (const auto units = queryFrom<Vst::IUnitInfo> (controller.object); units.object != nullptr)
    {
        for (int32 list = 0; list < units->getProgramListCount(); ++list)
        {
            Vst::ProgramListInfo info {};

            if (units->getProgramListInfo (list, info) != kResultOk)
                continue;

            juce::StringArray programs;

            for (int32 program = 0; program < info.programCount; ++program)
            {
                Vst::String128 name {};
                units->getProgramName (info.id, program, name);
                programs.add (toJuceString (name));
            }

            lines.add (toJuceString (info.name) + ": " + programs.joinIntoString (", "));
        }
    }

    if (componentPoint.object != nullptr && controllerPoint.object != nullptr)
    {
        controllerPoint->disconnect (componentPoint.object);
        componentPoint->disconnect (controllerPoint.object);
    }

    controller->terminate();
    component->terminate();
    return lines;
}
} // namespace orvane::test
