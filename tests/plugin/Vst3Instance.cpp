/*
 * Creates a plug-in instance from the bundle's factory by raw VST 3 calls and holds its references
 * by hand. Parts makes and initialises the component, then the edit controller, and joins them
 * through their connection points. The public methods work on those two pointers and give up early
 * unless isValid(). Teardown must run endComponent() before endController().
 */
#include "Vst3Instance.h"

// Makes JUCE's header bring in the SDK's declarations without its implementation sources.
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

// A successful queryInterface adds a reference, so the caller must release the result. A null
// source or an unsupported interface gives null.
template <typename Interface>
Interface* queryFrom (FUnknown* from)
{
    Interface* result = nullptr;

    if (from != nullptr)
        from->queryInterface (Interface::iid, reinterpret_cast<void**> (&result));

    return result;
}

// Takes the pointer by reference to null it, which makes a second release, and so a repeated
// end(), harmless.
template <typename Interface>
void release (Interface*& object)
{
    if (object != nullptr)
        object->release();

    object = nullptr;
}
} // namespace

struct Vst3Instance::Parts
{
    // For a bundle named Synth.vst3 this opens Contents/x86_64-linux/Synth.so inside it. When the
    // entry point is not found, every pointer stays null.
    explicit Parts (const juce::File& bundle)
        : module (bundle.getChildFile ("Contents/x86_64-linux").getChildFile (bundle.getFileNameWithoutExtension() + ".so").getFullPathName())
    {
        using GetFactory = IPluginFactory* (PLUGIN_API*)();
        const auto getFactory = reinterpret_cast<GetFactory> (module.getFunction ("GetPluginFactory"));

        if (getFactory == nullptr)
            return;

        factory = getFactory();

        // Stops at the first audio effect class that yields a component; classes of other
        // categories are passed over.
        for (int32 i = 0; i < factory->countClasses() && component == nullptr; ++i)
        {
            PClassInfo info;

            if (factory->getClassInfo (i, &info) == kResultOk && juce::String (info.category) == kVstAudioEffectClass)
                factory->createInstance (info.cid, Vst::IComponent::iid, reinterpret_cast<void**> (&component));
        }

        TUID controllerId;

        // The order of these tests matters: the component is initialised before it is asked for
        // its controller's class, and the controller is created before it is initialised. After a
        // failure the controller is null, so isValid() is false, while a component already made
        // stays for endComponent() to end.
        if (component == nullptr || component->initialize (nullptr) != kResultOk
            || component->getControllerClassId (controllerId) != kResultOk
            || factory->createInstance (controllerId, Vst::IEditController::iid, reinterpret_cast<void**> (&controller)) != kResultOk
            || controller->initialize (nullptr) != kResultOk)
        {
            release (controller);
            return;
        }

        // The controller learns of its processor through the connection, as a host connects them.
        componentPoint = queryFrom<Vst::IConnectionPoint> (component);
        controllerPoint = queryFrom<Vst::IConnectionPoint> (controller);

        if (componentPoint != nullptr && controllerPoint != nullptr)
        {
            componentPoint->connect (controllerPoint);
            controllerPoint->connect (componentPoint);
        }
    }

    void endComponent()
    {
        // The halves are parted while both still exist, before the component is terminated. The
        // connection points hold references of their own from queryFrom, released separately from
        // the component and controller.
        if (componentPoint != nullptr && controllerPoint != nullptr)
        {
            controllerPoint->disconnect (componentPoint);
            componentPoint->disconnect (controllerPoint);
        }

        release (componentPoint);
        release (controllerPoint);

        if (component != nullptr)
            component->terminate();

        release (component);
    }

    void endController()
    {
        if (controller != nullptr)
            controller->terminate();

        release (controller);
        // The factory goes last; endComponent() leaves it and the controller untouched, so the two
        // calls can be made apart.
        release (factory);
    }

    juce::DynamicLibrary module;
    IPluginFactory* factory = nullptr;
    Vst::IComponent* component = nullptr;
    Vst::IEditController* controller = nullptr;
    Vst::IConnectionPoint* componentPoint = nullptr;
    Vst::IConnectionPoint* controllerPoint = nullptr;
};

Vst3Instance::Vst3Instance (const juce::File& bundle) : parts (std::make_unique<Parts> (bundle)) {}

Vst3Instance::~Vst3Instance()
{
    // Parts holds raw pointers and closes the library when destroyed, so the references must be
    // given up first, while the plug-in's code is still loaded.
    end();
}

bool Vst3Instance::isValid() const noexcept
{
    return parts != nullptr && parts->component != nullptr && parts->controller != nullptr;
}

// A list "Bank" with programs "A" and "B" becomes "Bank: A, B". An invalid instance gives a marker
// line, which tells it apart from a controller without unit information, whose result is empty.
juce::StringArray Vst3Instance::programLists() const
{
    juce::StringArray lines;

    if (! isValid())
        return { "(no edit controller)" };

    auto* units = queryFrom<Vst::IUnitInfo> (parts->controller);

    if (units == nullptr)
        return lines;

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

    units->release();
    return lines;
}

void Vst3Instance::setParameter (int index, double normalised)
{
    if (! isValid())
        return;

    // VST 3 addresses parameters by id, not position, so the index is looked up first. Only the
    // edit controller is told the value here.
    Vst::ParameterInfo info {};

    if (parts->controller->getParameterInfo (index, info) == kResultOk)
        parts->controller->setParamNormalized (info.id, normalised);
}

juce::MemoryBlock Vst3Instance::savedState() const
{
    if (! isValid())
        return {};

    // The stream is reference counted and starts with one reference, so it lives on the heap and
    // ends by release(), after its bytes have been copied into the block.
    auto* stream = new MemoryStream();
    juce::MemoryBlock state;

    if (parts->component->getState (stream) == kResultOk)
        state.append (stream->getData(), static_cast<size_t> (stream->getSize()));

    stream->release();
    return state;
}

void Vst3Instance::endComponent()
{
    if (parts != nullptr)
        parts->endComponent();
}

void Vst3Instance::endController()
{
    if (parts != nullptr)
        parts->endController();
}

void Vst3Instance::end()
{
    endComponent();
    endController();
}
} // namespace orvane::test
