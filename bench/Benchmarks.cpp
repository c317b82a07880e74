// The benchmarks. Each goes through the code the program and the plug-in run; budgets are the
// natural limits named beside each one.
#include "BenchBudgets.h"

#include "device/A6SysEx.h"
#include "device/NrpnMessages.h"
#include "device/ProgramDumpDecoder.h"
#include "device/ProgramImage.h"
#include "editor/MainComponent.h"
#include "library/DocumentJson.h"
#include "library/ProgramDocument.h"
#include "library/ProgramDocumentLookup.h"
#include "library/SafeFileWriter.h"
#include "overlays/SettingsFile.h"
#include "parameters/A6ParameterTable.h"
#include "plugin/A6PluginProcessor.h"
#include "plugin/HostParameterTable.h"
#include "plugin/PluginStateBlob.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>
#include <memory>
#include <thread>

namespace orvane::bench
{
namespace
{
using Clock = std::chrono::steady_clock;

double secondsSince (Clock::time_point start)
{
    return std::chrono::duration<double> (Clock::now() - start).count();
}

/** Bytes a MIDI cable carries in a second: 31,250 baud at ten bits a byte. */
constexpr double wireBytesPerSecond = 3125.0;

//==============================================================================================
// A fresh user: HOME and XDG_CONFIG_HOME point into a temporary folder for the whole run, so
// the editor starts with a default environment and its files never touch the real user's.
class FreshUserFolders
{
public:
    FreshUserFolders()
        : home (juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("orvane-bench-", ""))
    {
        home.createDirectory();
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
        setenv ("XDG_CONFIG_HOME", home.getChildFile (".config").getFullPathName().toRawUTF8(), 1);

        // Run from a checkout, the benchmark lies inside a developer source tree, where the
        // editor would otherwise write its capture and trace folders.
        setDeveloperSourceTreeSearchStartForTesting (juce::File());
    }

    ~FreshUserFolders() { home.deleteRecursively(); }

    const juce::File& getHome() const noexcept { return home; }

private:
    juce::File home;
};

std::unique_ptr<FreshUserFolders> userFolders;

/** Counts what the editor sends to its host, the way the plug-in passes it on. */
struct SentBytes
{
    size_t bytes = 0;
    size_t messages = 0;
};

SentBytes editorSent;

std::unique_ptr<MainComponent> makeEditor()
{
    return std::make_unique<MainComponent> (
        true,
        [] (const juce::MidiMessage& message)
        {
            editorSent.bytes += static_cast<size_t> (message.getRawDataSize());
            ++editorSent.messages;
        },
        false, nullptr);
}

std::unique_ptr<MainComponent> sharedEditor;

MainComponent& editor()
{
    if (sharedEditor == nullptr)
        sharedEditor = makeEditor();

    return *sharedEditor;
}

/** Paints the whole component at its size into an image with JUCE's software renderer. */
void paintIntoImage (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, juce::jmax (1, component.getWidth()), juce::jmax (1, component.getHeight()), true,
                       juce::SoftwareImageType());
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
    benchmark::DoNotOptimize (image.getPixelAt (0, 0));
}

//==============================================================================================
/** Constructing the editor with a default environment until its first paint. */
void startUpToFirstPaint (benchmark::State& state)
{
    for (auto _ : state)
    {
        const auto start = Clock::now();
        auto surface = makeEditor();
        paintIntoImage (*surface);
        state.SetIterationTime (secondsSince (start));
        surface.reset();
    }
}

/** The whole 1280 x 1024 surface showing one page, painted into an image. */
void fullSurfaceRepaint (benchmark::State& state)
{
    auto& surface = editor();
    const auto tab = static_cast<int> (state.range (0));
    surface.selectPage (tab);
    state.SetLabel (surface.pageTabButtons[static_cast<size_t> (tab)].getButtonText().toStdString());

    // An opaque window paints into an image without alpha, as the editor's window does.
    juce::Image image (juce::Image::RGB, surface.getWidth(), surface.getHeight(), true, juce::SoftwareImageType());

    for (auto _ : state)
    {
        juce::Graphics g (image);
        surface.paintEntireComponent (g, true);
        benchmark::DoNotOptimize (image.getPixelAt (0, 0));
    }

    surface.selectPage (0);
}

/** The first parameter with an NRPN whose control the surface has. */
const A6ParameterInfo* firstWiredParameter (MainComponent& surface)
{
    for (const auto& info : a6ParameterTable)
        if (info.nrpn >= 0 && info.rawMax > info.rawMin && surface.findParameterControlForCString (info.id) != nullptr)
            return &info;

    return nullptr;
}

/** A knob moved: the value set, the surface's displays refreshed, the control repainted
    and the NRPN's bytes handed out. */
void knobChange (benchmark::State& state)
{
    auto& surface = editor();
    const auto* info = firstWiredParameter (surface);

    if (info == nullptr)
        return fail (state, "no parameter control on the surface");

    auto* control = surface.findParameterControlForCString (info->id);
    surface.selectPage (info->pageGroup >= 0 && info->pageGroup < 6 ? info->pageGroup : 0);
    state.SetLabel (info->id);

    const auto sentBefore = editorSent.bytes;
    int value = info->rawMin;

    for (auto _ : state)
    {
        value = value == info->rawMin ? info->rawMax : info->rawMin;
        surface.applyParameterValueAndSend (info->id, value);
        paintIntoImage (*control);
    }

    if (editorSent.bytes == sentBefore)
        fail (state, "no NRPN bytes left the editor");

    surface.selectPage (0);
}

/** The Program image every generated dump and document carries: the A6's neutral image. */
ByteVector programImage (const juce::String& name)
{
    ByteVector image (2048, 0);
    image[0] = 0xA6;
    image[1] = 0x0A;
    setProgramNameInImage (image, name);
    return image;
}

/** One Program dump decoded and applied to the editor, against 1 % of its wire time. */
void programDumpDecodeAndApply (benchmark::State& state)
{
    auto& surface = editor();
    const auto dump = buildEditBufferDump (programImage ("Bench Program"), A6SysExSizes::programEditBufferNumber);
    state.SetLabel (std::to_string (dump.size()) + " bytes");

    for (auto _ : state)
    {
        ProgramEditBufferMessage message;

        if (! decodeProgramDump (dump.data(), static_cast<int> (dump.size()), message.program))
            return fail (state, "the dump of " + std::to_string (dump.size()) + " bytes did not decode");

        message.rawDump.replaceAll (dump.data(), dump.size());
        surface.applyProgramEditBuffer (message);
    }
}

/** 10,000 NRPN values through the MIDI input callback and the timer's hand-over; the
    figure is per value. */
void incomingNrpns (benchmark::State& state)
{
    auto& surface = editor();
    const auto valueCount = isSmokeRun() ? 100 : 10000;

    std::vector<juce::MidiMessage> wire;
    wire.reserve (static_cast<size_t> (valueCount) * 4);
    size_t row = 0;

    for (int i = 0; i < valueCount; ++i)
    {
        const A6ParameterInfo* info = nullptr;

        while (info == nullptr || info->nrpn < 0)
        {
            info = &a6ParameterTable[row];
            row = (row + 1) % a6ParameterTable.size();
        }

        const auto range = juce::jmax (1, info->rawMax - info->rawMin + 1);
        const auto value = info->rawMin + (i % range);

        for (const auto& message : NrpnMessages::makeNrpnMessages (1, info->nrpn, value))
            wire.push_back (message);
    }

    for (auto _ : state)
    {
        const auto start = Clock::now();

        for (const auto& message : wire)
            surface.handleIncomingMidiMessage (nullptr, message);

        // The timer applies what arrived; a tick may take a share of a long queue.
        for (int tick = 0; tick < 1000; ++tick)
        {
            surface.timerCallback();

            const juce::ScopedLock lock (surface.incomingNrpnLock);

            if (surface.incomingNrpnQueue.entries().empty())
                break;
        }

        state.SetIterationTime (secondsSince (start) / valueCount);
    }
}

/** CPU time of the whole process while the editor idles with its 30 Hz timer. */
void idleTimer (benchmark::State& state)
{
    editor();
    const auto seconds = idleSeconds();
    state.SetLabel (std::to_string (seconds) + " s watched");

    for (auto _ : state)
    {
        // The program's own loop, which blocks between messages (runDispatchLoopUntil wakes
        // every millisecond and would measure itself). Stopping it is final, so this figure
        // is the last one that runs the message loop.
        const auto cpuBefore = std::clock();
        juce::Timer::callAfterDelay (static_cast<int> (seconds * 1000.0), [] { juce::MessageManager::getInstance()->stopDispatchLoop(); });
        juce::MessageManager::getInstance()->runDispatchLoop();
        const auto cpuAfter = std::clock();
        // Reported per second watched, against 1 % of one core.
        state.SetIterationTime (static_cast<double> (cpuAfter - cpuBefore) / CLOCKS_PER_SEC / seconds);
    }
}

//==============================================================================================
/** The plug-in under a validator's automation storm: an audio thread processes 500 blocks
    of 32 samples and sets every host parameter before each, while the message thread sets
    all 495 host parameters 500 times as host automation does. */
void automationStorm (benchmark::State& state)
{
    constexpr int blockSize = 32;
    constexpr double sampleRate = 48000.0;
    const auto blocks = isSmokeRun() ? 5 : 500;
    const auto rounds = isSmokeRun() ? 5 : 500;

    A6PluginProcessor plugin;
    plugin.setPlayConfigDetails (0, 2, sampleRate, blockSize);
    plugin.prepareToPlay (sampleRate, blockSize);
    // The editor surface exists, as in a session where the plug-in has been automated before.
    plugin.getOrCreateEditorHost();

    auto& parameters = plugin.getParameters();
    size_t midiBytesOut = 0;

    for (auto _ : state)
    {
        const auto start = Clock::now();

        std::thread audio ([&]
        {
            juce::AudioBuffer<float> buffer (2, blockSize);
            juce::MidiBuffer midi;
            juce::Random random (1);

            for (int block = 0; block < blocks; ++block)
            {
                for (auto* parameter : parameters)
                    parameter->setValue (random.nextFloat());

                midi.clear();
                plugin.processBlock (buffer, midi);
                midiBytesOut += static_cast<size_t> (midi.data.size());
            }
        });

        juce::Random random (2);

        for (int round = 0; round < rounds; ++round)
            for (auto* parameter : parameters)
            {
                parameter->beginChangeGesture();
                parameter->setValueNotifyingHost (random.nextFloat());
                parameter->endChangeGesture();
            }

        audio.join();
        state.SetIterationTime (secondsSince (start));

        // The plug-in's timer hands the marks to the editor surface; not part of the figure.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
    }

    state.SetLabel (std::to_string (parameters.size()) + " parameters, " + std::to_string (midiBytesOut)
                    + " MIDI buffer bytes out");
    plugin.releaseResources();
}

//==============================================================================================
} // namespace
} // namespace orvane::bench

namespace juce
{
// The framework's own step of its message loop: waits for the next message and dispatches it.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace orvane::bench
{
namespace
{
/** Runs the message loop for a while as a host's loop runs, asleep between messages, and can
    do so again (stopping JUCE's own loop is final). */
void runMessagesFor (double seconds)
{
    auto due = false;
    juce::Timer::callAfterDelay (juce::jmax (1, static_cast<int> (seconds * 1000.0)), [&due] { due = true; });

    while (! due)
        juce::dispatchNextMessageOnSystemQueue (false);
}

/** The process's CPU time while the message loop runs for this long. */
double cpuSecondsOfMessagesFor (double seconds)
{
    const auto before = std::clock();
    runMessagesFor (seconds);
    return static_cast<double> (std::clock() - before) / CLOCKS_PER_SEC;
}

/** A host's audio thread: a block of each instance at the pace of real time, each round after
    whatever beforeBlocks does, until it goes. */
class PacedAudioThread
{
public:
    PacedAudioThread (std::vector<A6PluginProcessor*> instances, int blockSize, double sampleRate,
                      std::function<void()> beforeBlocks = {})
        : thread ([this, instances, blockSize, sampleRate, beforeBlocks]
          {
              juce::AudioBuffer<float> buffer (2, blockSize);
              juce::MidiBuffer midi;
              auto next = Clock::now();

              while (running)
              {
                  if (beforeBlocks != nullptr)
                      beforeBlocks();

                  for (auto* instance : instances)
                  {
                      midi.clear();
                      instance->processBlock (buffer, midi);
                  }

                  next += std::chrono::microseconds (static_cast<int> (1.0e6 * blockSize / sampleRate));
                  std::this_thread::sleep_until (next);
              }
          })
    {
    }

    ~PacedAudioThread()
    {
        running = false;
        thread.join();
    }

private:
    std::atomic<bool> running { true };
    std::thread thread;
};

/** Eight plug-in instances in a host at rest: an audio thread runs their blocks at the pace of
    48 kHz in blocks of 256 samples, and the message loop runs, while nothing is automated and
    nothing arrives. The process's CPU time with every instance's editor surface created (the
    editor window closed, as in a session whose instances the host has automated before),
    against the same instances before any surface existed. */
void pluginIdleCost (benchmark::State& state)
{
    constexpr int instanceCount = 8;
    constexpr int blockSize = 256;
    constexpr double sampleRate = 48000.0;
    const auto seconds = isSmokeRun() ? 0.2 : 4.0;

    // Only the plug-ins idle here: the program's own editor of the other figures would count
    // on both sides (it is made again when one needs it).
    sharedEditor.reset();
    std::vector<std::unique_ptr<A6PluginProcessor>> plugins;

    for (int i = 0; i < instanceCount; ++i)
    {
        plugins.push_back (std::make_unique<A6PluginProcessor>());
        plugins.back()->setPlayConfigDetails (0, 2, sampleRate, blockSize);
        plugins.back()->prepareToPlay (sampleRate, blockSize);
    }

    std::vector<A6PluginProcessor*> instances;

    for (auto& plugin : plugins)
        instances.push_back (plugin.get());

    auto audio = std::make_unique<PacedAudioThread> (instances, blockSize, sampleRate);

    for (auto _ : state)
    {
        runMessagesFor (0.5);
        const auto untouched = cpuSecondsOfMessagesFor (seconds);

        for (auto& plugin : plugins)
            plugin->getOrCreateEditorHost();

        // What the new surfaces do once (their deferred first refreshes) is not idling.
        runMessagesFor (isSmokeRun() ? 0.2 : 2.0);
        const auto withSurfaces = cpuSecondsOfMessagesFor (seconds);
        state.SetIterationTime (withSurfaces / juce::jmax (1.0e-6, untouched));
        state.SetLabel ("ratio; " + std::to_string (untouched / seconds * 1000.0) + " ms untouched, "
                        + std::to_string (withSurfaces / seconds * 1000.0) + " ms with surfaces, per second of " + std::to_string (instanceCount)
                        + " instances");
    }

    audio.reset();

    for (auto& plugin : plugins)
        plugin->releaseResources();

    plugins.clear();
}

/** One instance whose editor surface exists (the editor window closed), automated as a DAW
    plays a project: an audio thread runs blocks of 512 samples at the pace of 48 kHz, and
    before each block the host moves this many lanes of A6 parameters, each along its own
    slow curve, the way JUCE's VST 3 wrapper hands a block's automation to the parameters.
    A second argument adds one lane beyond the A6 parameters: 1 the digital effect's
    algorithm (FX Effect), which gives the effect cells a new meaning at every step, 2 a cell
    of the effect shown (FX R1C1), for comparison. The figure is the process's CPU time per
    second above the same instance at rest (the same blocks, nothing moving). */
void pluginAutomationCost (benchmark::State& state)
{
    constexpr int blockSize = 512;
    constexpr double sampleRate = 48000.0;
    const auto lanes = static_cast<size_t> (state.range (0));
    const auto extraLane = state.range (1);
    const auto seconds = isSmokeRun() ? 0.2 : 4.0;

    sharedEditor.reset();
    A6PluginProcessor plugin;
    plugin.setPlayConfigDetails (0, 2, sampleRate, blockSize);
    plugin.prepareToPlay (sampleRate, blockSize);
    plugin.getOrCreateEditorHost();

    // The first A6 parameters (the table's first 231 rows) that take a range of values
    // rather than a few choices.
    constexpr size_t a6ParameterRows = 231;
    std::vector<juce::AudioProcessorParameter*> moving;

    for (size_t row = 0; row < a6ParameterRows && moving.size() < lanes; ++row)
        if (const auto& spec = hostParameterTable[row]; ! hasHostChoices (spec) && spec.maximum - spec.minimum >= 127)
            moving.push_back (plugin.getParameters()[static_cast<int> (row)]);

    if (extraLane != 0)
        moving.push_back (plugin.getParameters()[findHostParameterIndex (extraLane == 1 ? "__interface:3603" : "__effect:3609:1:0")]);

    std::atomic<bool> automating { false };
    double phase = 0.0;

    auto audio = std::make_unique<PacedAudioThread> (std::vector<A6PluginProcessor*> { &plugin }, blockSize, sampleRate, [&]
    {
        if (! automating)
            return;

        // Each lane a sine of two seconds' period, its own phase.
        phase += blockSize / sampleRate / 2.0;

        for (size_t lane = 0; lane < moving.size(); ++lane)
        {
            const auto value = static_cast<float> (0.5 + 0.45 * std::sin (juce::MathConstants<double>::twoPi
                                                                         * (phase + static_cast<double> (lane) / static_cast<double> (moving.size()))));
            moving[lane]->setValue (value);
            moving[lane]->sendValueChangedMessageToListeners (value);
        }
    });

    for (auto _ : state)
    {
        automating = false;
        runMessagesFor (isSmokeRun() ? 0.2 : 1.0);
        const auto atRest = cpuSecondsOfMessagesFor (seconds);
        automating = true;
        runMessagesFor (isSmokeRun() ? 0.2 : 1.0);
        const auto automated = cpuSecondsOfMessagesFor (seconds);
        automating = false;
        state.SetIterationTime (juce::jmax (0.0, automated - atRest) / seconds);
        state.SetLabel (std::to_string (moving.size()) + " lanes" + (extraLane == 1 ? " with FX Effect" : extraLane == 2 ? " with FX R1C1" : "")
                        + "; " + std::to_string (atRest / seconds * 1000.0) + " ms at rest, "
                        + std::to_string (automated / seconds * 1000.0) + " ms automated, per second");
    }

    audio.reset();
    plugin.releaseResources();
}

//==============================================================================================
int documentCount()
{
    return isSmokeRun() ? 20 : 10000;
}

juce::String documentName (int index)
{
    return "Bench " + juce::String (index).paddedLeft ('0', 5);
}

/** The editor's Programs folder holding 10,000 Program documents as the editor writes them. */
juce::File documentFolder;

juce::File programDocumentFolder()
{
    if (documentFolder.isDirectory())
        return documentFolder;

    documentFolder = editor().getLibraryFolders().programs();
    documentFolder.createDirectory();

    const auto count = documentCount();
    const auto parameters = editor().buildParametersArray();

    for (int i = 0; i < count; ++i)
    {
        const auto name = documentName (i);
        const auto dump = buildStoredProgramDump (programImage (name), 0, i % 128);

        ProgramDocumentInputs inputs;
        inputs.bank = 0;
        inputs.program = i % 128;
        inputs.bankId = "USER";
        inputs.name = name;
        inputs.tags = { "Bass", "Lead" };
        inputs.parameters = parameters;
        inputs.capturedAt = juce::Time (2026, 0, 1, 12, 0);
        inputs.programDump = juce::MemoryBlock (dump.data(), dump.size());

        const auto file = documentFolder.getChildFile (defaultDocumentFileStemFor (name, false, inputs.program) + ".a6p");
        replaceFileTextSafely (file, libraryDocumentText (buildProgramDocument (inputs)));
    }

    return documentFolder;
}

/** Reading every Program document of the folder the way the library reads one. */
void libraryFolderLoad (benchmark::State& state)
{
    const auto folder = programDocumentFolder();
    size_t documents = 0;

    for (auto _ : state)
    {
        documents = 0;

        for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*.a6p"))
        {
            const auto document = readLibraryDocumentFile (file);

            if (document.isObject())
                ++documents;
        }
    }

    if (documents == 0)
        fail (state, "no document in the folder was read");

    state.SetLabel (std::to_string (documents) + " documents");
}

/** The program browser opened over the folder, and a Program picked in it that the editor
    has not shown since it was saved: the slot holds neither a dump nor values of its own, so
    that its document is found among the folder's and applied. */
void programBrowserOpen (benchmark::State& state)
{
    const auto folder = programDocumentFolder();
    auto& surface = editor();
    const auto bank = 0;
    const auto program = 42;
    const auto startProgram = 41;
    // A name in the middle of the folder, so that the search cannot stop early by luck.
    const auto name = documentName (documentCount() / 2);

    juce::Image image (juce::Image::ARGB, surface.getWidth(), surface.getHeight(), true, juce::SoftwareImageType());

    for (auto _ : state)
    {
        state.PauseTiming();
        // The user comes from another slot; the pick before left the picked slot with the
        // document's values, which a slot keeps from then on.
        surface.closeProgramSelectionPanel();
        surface.selectedBank = bank;
        surface.programEdited = false;
        surface.selectProgramWithUnsavedCheck (startProgram, "program browser");
        surface.programNames[bank][program] = name;
        surface.clearProgramSysexCache();
        surface.clearSlotParameters (bank, program);
        state.ResumeTiming();

        surface.showProgramSelectionPanel();
        {
            juce::Graphics g (image);
            surface.paintEntireComponent (g, true);
        }
        surface.programListButtons[static_cast<size_t> (program)].onClick();

        juce::MemoryBlock dump;

        if (surface.getSelectedProgram() != program)
            return fail (state, "the pick did not select the Program");

        if (! surface.loadProgramSysexForSlot (bank, program, dump))
            return fail (state, "the picked Program's document was not found among " + std::to_string (documentCount()));
    }

    surface.closeProgramSelectionPanel();
    state.SetLabel (std::to_string (folder.getNumberOfChildFiles (juce::File::findFiles, "*.a6p")) + " documents");
}
//==============================================================================================
/** UNDO in layout mode after a knob of the FILTERS page was dragged bigger by its corner: the
    one layout pass that puts the knob back where its row places it and lays the remaining
    overrides on top. */
void layoutEditUndo (benchmark::State& state)
{
    auto& surface = editor();
    const juce::String id ("param.prefilter.osc1.knob");
    surface.diagnosticModeToggle.setToggleState (true, juce::dontSendNotification);
    surface.onDiagnosticModeToggled();
    surface.selectPage (3);

    if (! surface.isLayoutEditPaneShown())
        surface.toggleLayoutMode();

    const auto* target = surface.layoutOverrideStore.findLayoutTarget (id);

    if (target == nullptr || target->component == nullptr)
        return fail (state, "no " + id.toStdString() + " on the FILTERS page");

    const juce::Component::SafePointer<juce::Component> knob (target->component.getComponent());
    const auto placed = knob->getBounds();
    state.SetLabel (id.toStdString());

    for (auto _ : state)
    {
        state.PauseTiming();
        surface.layoutEditOverlay.onEditStarted (id);
        surface.setLayoutTargetBoundsFromEditor (id, placed.withSizeKeepingCentre (placed.getWidth() + 30, placed.getHeight() + 30));
        surface.layoutEditOverlay.onEditFinished();
        state.ResumeTiming();

        surface.undoLayoutEdit();

        if (knob == nullptr || knob->getBounds() != placed)
            return fail (state, "UNDO left the knob where the drag put it");
    }

    surface.toggleLayoutMode();
    surface.diagnosticModeToggle.setToggleState (false, juce::dontSendNotification);
    surface.onDiagnosticModeToggled();
    surface.selectPage (0);
}

//==============================================================================================
// Inputs whose cost grew with the square of their size: each is read as the program or the
// plug-in reads it, and the figure is its time as a ratio to reading a plain input of the same
// size, so that it reads the same on any machine. The time of a figure is that ratio.

/** One read of each of the two inputs, timed alternately; the figure is the ratio of their
    sums. The read returns false when it did not read what it should have; prepare, when
    given, runs untimed before each read. */
void ratioToPlainRead (benchmark::State& state, const std::string& what, const std::function<bool (bool references)>& read,
                       const std::function<void()>& prepare = {})
{
    double hostileSeconds = 0.0, plainSeconds = 0.0;

    for (auto _ : state)
    {
        if (prepare)
            prepare();

        auto start = Clock::now();

        if (! read (false))
            return fail (state, "the plain " + what + " was not read");

        plainSeconds += secondsSince (start);

        if (prepare)
            prepare();

        start = Clock::now();

        if (! read (true))
            return fail (state, "the " + what + " of references was not read");

        hostileSeconds += secondsSince (start);
        state.SetIterationTime (hostileSeconds / plainSeconds);
        hostileSeconds = plainSeconds = 0.0;
    }
}

/** The text of Orvane.settings as the framework writes it, with the elements given before an
    LCD colour of 3, which each read checks. */
juce::String settingsFileWith (const juce::String& inside)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>\n  " + inside + "<VALUE name=\"lcdColor\" val=\"3\"/>\n</PROPERTIES>\n";
}

/** Orvane.settings with one value of &lt; repeated a million times (4 MB), against one of the
    same size whose value is plain text, each read as the editor reads it at start. */
void settingsFileOfReferences (benchmark::State& state)
{
    const auto references = isSmokeRun() ? 10000 : 1000000;
    const auto folder = userFolders->getHome().getChildFile ("settings-bench");
    folder.createDirectory();

    const auto settingsWith = [] (const juce::String& value) { return settingsFileWith ("<VALUE name=\"note\" val=\"" + value + "\"/>\n  "); };

    const auto referencesFile = folder.getChildFile ("references.settings");
    const auto plainFile = folder.getChildFile ("plain.settings");
    replaceFileTextSafely (referencesFile, settingsWith (juce::String::repeatedString ("&lt;", references)));
    replaceFileTextSafely (plainFile, settingsWith (juce::String::repeatedString ("a", 4 * references)));
    state.SetLabel ("ratio to a plain read of " + std::to_string (plainFile.getSize() / 1000) + " kB");

    ratioToPlainRead (state, "settings file", [&] (bool withReferences)
    {
        const auto settings = SettingsFile::openSettingsFile (withReferences ? referencesFile : plainFile,
                                                              [] (const juce::File&) { return false; }, [] (const juce::File&) {});
        return settings != nullptr && settings->getValue ("lcdColor") == "3"
            && settings->getValue ("note").length() == (withReferences ? references : 4 * references);
    });

    folder.deleteRecursively();
}

/** Orvane.settings whose names share a long prefix, against one of the same size whose one
    value is plain text, each read as the editor reads it at start: 2,000 attributes of eight
    values, of 250 names sharing a 250-byte prefix (argument 0; as many and as long names as
    are read), or 930 keys sharing a 4,330-byte prefix (1, 4 MB; as many as leave room for the
    program's own keys). */
void settingsFileOfSharedPrefixNames (benchmark::State& state)
{
    const auto keys = state.range (0) == 1;
    const auto count = (keys ? 930 : 250) / (isSmokeRun() ? 10 : 1);
    const auto prefix = juce::String::repeatedString ("n", keys ? 4330 : 250);
    const auto folder = userFolders->getHome().getChildFile ("settings-names-bench");
    folder.createDirectory();

    juce::MemoryOutputStream names;

    for (int i = 0; i < count; ++i)
        names << (keys ? "<VALUE name=\"" : " ") << prefix << i << (keys ? "\" val=\"1\"/>\n  " : "=\"\"");

    juce::String inside;

    for (int i = 0; i < (keys ? 1 : 8); ++i)
        inside << (keys ? names.toString() : "<VALUE name=\"note" + juce::String (i) + "\" val=\"1\"" + names.toString() + "/>\n  ");

    const auto withNames = settingsFileWith (inside);
    const auto frame = settingsFileWith ("<VALUE name=\"note\" val=\"\"/>\n  ");
    const auto namesFile = folder.getChildFile ("names.settings");
    const auto plainFile = folder.getChildFile ("plain.settings");
    replaceFileTextSafely (namesFile, withNames);
    replaceFileTextSafely (plainFile, settingsFileWith ("<VALUE name=\"note\" val=\""
                                                    + juce::String::repeatedString ("a", withNames.length() - frame.length())
                                                    + "\"/>\n  "));
    state.SetLabel ("ratio to a plain read of " + std::to_string (plainFile.getSize() / 1000) + " kB");

    ratioToPlainRead (state, "settings file", [&] (bool hostile)
    {
        const auto settings = SettingsFile::openSettingsFile (hostile ? namesFile : plainFile,
                                                              [] (const juce::File&) { return false; }, [] (const juce::File&) {});
        return settings != nullptr && settings->getValue ("lcdColor") == "3"
            && (! hostile || settings->getAllProperties().size() == (keys ? count : 8) + 1);
    });

    folder.deleteRecursively();
}

/** A plug-in state of 8 MB whose one attribute holds &lt; two million times, against one of
    the same size whose attribute is plain text, each read as the plug-in reads what a host
    restores. */
void pluginStateOfReferences (benchmark::State& state)
{
    const auto references = isSmokeRun() ? 20000 : 2000000;

    const auto stateWith = [] (const juce::String& value)
    {
        return binaryXmlOf ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <OrvanePluginState editorWidth=\"1500\" "
                            "editorHeight=\"1200\" note=\"" + value + "\"/>");
    };

    const auto withReferences = stateWith (juce::String::repeatedString ("&lt;", references));
    const auto plain = stateWith (juce::String::repeatedString ("a", 4 * references));
    state.SetLabel ("ratio to a plain read of " + std::to_string (plain.getSize() / 1000) + " kB");

    ratioToPlainRead (state, "plug-in state", [&] (bool hostile)
    {
        const auto& block = hostile ? withReferences : plain;
        const auto contents = readPluginStateBlob (block.getData(), block.getSize());
        return contents.has_value() && contents->editorWidth == 1500;
    });
}

/** A Programs folder of 2,000 documents of about 8 kB, each with 250 member names of its own,
    against one of the same size whose documents share their names. Each is read as a new
    process reads it, with neither folder's names in the framework's table of names: searched
    for a slot's document as the editor searches when it starts (a tenth of the documents are
    named like the slot, so that the search reads those whole), or, with the argument 1, every
    document read whole, as a Bank document's Program files or a user presets folder are. */
void programsFolderOfDistinctNames (benchmark::State& state)
{
    const auto everyDocumentWhole = state.range (0) == 1;
    const auto documents = isSmokeRun() ? 20 : 2000;
    constexpr int namesPerDocument = 250;
    const juce::String slotName ("Folder Pad");

    const auto number = [] (int document) { return juce::String (document).paddedLeft ('0', 4); };
    const auto fileOf = [&] (const juce::File& folder, int document) { return folder.getChildFile ("Folder " + number (document) + ".a6p"); };

    const auto folderOf = [&] (bool distinct)
    {
        const auto folder = userFolders->getHome().getChildFile (distinct ? "distinct-names" : "shared-names").getChildFile ("Programs");
        folder.createDirectory();

        for (int i = 0; i < documents; ++i)
        {
            juce::MemoryOutputStream text;
            text << "{\"type\": \"program\", \"name\": \"" << (i % 10 == 0 ? slotName : "Folder " + number (i)) << "\", \"program\": " << i % 128;

            // Names of the same length either way, "m017d0042_value_of_member" or "m017share_value_of_member",
            // so that the names of each document fall all over the table of names, not after them all.
            for (int n = 0; n < namesPerDocument; ++n)
                text << ", \"m" << juce::String (n).paddedLeft ('0', 3) << (distinct ? "d" + number (i) : juce::String ("share"))
                     << "_value_of_member\": " << n;

            text << "}";
            fileOf (folder, i).replaceWithText (text.toString());
        }

        return folder;
    };

    const auto distinctFolder = folderOf (true);
    const auto sharedFolder = folderOf (false);
    state.SetLabel (std::string (everyDocumentWhole ? "every document read whole" : "the slot's document looked up")
                    + ", ratio to a folder of shared names, " + std::to_string (documents) + " documents of "
                    + std::to_string (fileOf (distinctFolder, 1).getSize() / 1000) + " kB");

    ratioToPlainRead (state, "Programs folder", [&] (bool distinct)
    {
        const auto folder = distinct ? distinctFolder : sharedFolder;

        if (! everyDocumentWhole)
            return findBestProgramDocument (folder, 0, 0, slotName) == fileOf (folder, 0);

        for (int i = 0; i < documents; ++i)
            if (! readLibraryDocumentFile (fileOf (folder, i)).isObject())
                return false;

        return true;
    }, [] { juce::StringPool::getGlobalPool().garbageCollect(); });

    distinctFolder.getParentDirectory().deleteRecursively();
    sharedFolder.getParentDirectory().deleteRecursively();
}
} // namespace

//==============================================================================================
void registerAll()
{
    userFolders = std::make_unique<FreshUserFolders>();

    addBenchmark ("StartUpToFirstPaint", 0.5, startUpToFirstPaint)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (iterations (5));
    addBenchmark ("FullSurfaceRepaint", 0.008, fullSurfaceRepaint)->DenseRange (0, 5)->Unit (benchmark::kMillisecond);
    addBenchmark ("KnobChange", 0.001, knobChange)->Unit (benchmark::kMicrosecond);
    // 2,350 bytes take 752 ms on the wire; 1 % of that.
    addBenchmark ("ProgramDumpDecodeAndApply", 0.01 * 2350.0 / wireBytesPerSecond, programDumpDecodeAndApply)->Unit (benchmark::kMillisecond);
    // One NRPN is four controllers, 12 bytes, 3.84 ms on the wire; 1 % of that.
    addBenchmark ("IncomingNrpnPerValue", 0.01 * 12.0 / wireBytesPerSecond, incomingNrpns)->UseManualTime()->Unit (benchmark::kMicrosecond)->Iterations (iterations (3));
    addBenchmark ("AutomationStorm", 1.0, automationStorm)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (iterations (3));
    // A ratio: the surfaces' own 30 Hz pump is all they add at rest, less than a third of
    // what the instances cost before they existed.
    addBenchmark ("PluginIdleCostRatio", 1.3, pluginIdleCost)->UseManualTime()->Unit (benchmark::kSecond)->Iterations (1);
    // CPU seconds per second above the instance at rest, for 8 and for 64 lanes moving.
    addBenchmark ("PluginAutomationCost8Lanes", 0.1, pluginAutomationCost)->Args ({ 8, 0 })->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (iterations (3));
    addBenchmark ("PluginAutomationCost64Lanes", 0.5, pluginAutomationCost)->Args ({ 64, 0 })->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (iterations (3));
    // The same with a lane on the effect's algorithm, and for comparison with one on an effect
    // cell: the algorithm costs what any lane costs.
    addBenchmark ("PluginAutomationCost8LanesWithFxEffect", 0.1, pluginAutomationCost)->Args ({ 8, 1 })->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (iterations (3));
    addBenchmark ("PluginAutomationCost8LanesWithFxCell", 0.1, pluginAutomationCost)->Args ({ 8, 2 })->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (iterations (3));
    addBenchmark ("PluginAutomationCost64LanesWithFxEffect", 0.5, pluginAutomationCost)->Args ({ 64, 1 })->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (iterations (3));
    addBenchmark ("LibraryFolderLoad", 2.0, libraryFolderLoad)->Unit (benchmark::kMillisecond)->Iterations (iterations (3));
    addBenchmark ("ProgramBrowserOpen", 2.0, programBrowserOpen)->Unit (benchmark::kMillisecond)->Iterations (iterations (3));
    // A click's answer that a person takes as immediate: a tenth of a second.
    addBenchmark ("LayoutEditUndo", 0.1, layoutEditUndo)->Unit (benchmark::kMillisecond)->Iterations (iterations (20));
    // At most three times a plain read of the same size.
    addBenchmark ("SettingsFileOfReferences", 3.0, settingsFileOfReferences)->UseManualTime()->Unit (benchmark::kSecond)->Iterations (iterations (5));
    addBenchmark ("SettingsFileOfSharedPrefixNames", 3.0, settingsFileOfSharedPrefixNames)->Arg (0)->Arg (1)->UseManualTime()->Unit (benchmark::kSecond)->Iterations (iterations (5));
    addBenchmark ("PluginStateOfReferences", 3.0, pluginStateOfReferences)->UseManualTime()->Unit (benchmark::kSecond)->Iterations (iterations (5));
    addBenchmark ("ProgramsFolderOfDistinctNames", 3.0, programsFolderOfDistinctNames)->Arg (0)->Arg (1)->UseManualTime()->Unit (benchmark::kSecond)->Iterations (iterations (3));
    // CPU seconds per second watched, against 1 % of one core. Once also in the smoke run: the
    // message loop it runs cannot run again once stopped.
    addBenchmark ("IdleTimerCpuPerSecond", 0.01, idleTimer)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (1);
}

void cleanUp()
{
    sharedEditor.reset();
    userFolders.reset();
}
} // namespace orvane::bench
