// The built plug-in in JUCE's own VST 3 host: identity, buses, host parameters, the audio
// and MIDI paths and the saved state.
#include <gtest/gtest.h>

#include "HostedPlugin.h"
#include "PluginProject.h"
#include "Vst3Instance.h"
#include "plugin/HostParameterTable.h"
#include "support/A6DumpBytes.h"
#include "support/TestEnvironment.h"

#include <array>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>

using namespace orvane::test;

namespace
{
constexpr int ourParameterCount = 495;
constexpr int emulatedControllerCount = 16 * 130;   // JUCE's MIDI CC parameters, see below

juce::String sizeOf (const juce::MemoryBlock& state)
{
    const auto xml = stateXml (state);
    return xml != nullptr ? xml->getStringAttribute ("editorWidth") + "x" + xml->getStringAttribute ("editorHeight") : "(no state)";
}

const char* const savedDocument = R"({"schema": "orvane.plugin-state.v1", "version": 1, "selectedPageTabIndex": 4,
    "selectedBankIndex": 2, "selectedProgramIndex": 37, "parameters": [],
    "controlPages": {"version": 1, "morph": {"value": 64, "slots": [{"index": 1, "source": "interfaceNrpn",
        "interfaceName": "VOICE MIX PAN", "interfaceNrpn": 3073, "interfaceUsesPanDisplay": true, "lowRaw": 10, "highRaw": 4000,
        "currentRaw": 20}]}, "macros": {"controls": [{"index": 2, "parameterId": "__morph", "value": 33}]},
        "midiControl": {"assignments": [{"targetId": "__macro3", "inputType": "nrpn", "channel": 2, "controller": 7, "controllerLsb": 5}]}},
    "wedgePreset": {"schema": "a6.wedge-preset-assignment.v1", "group": "Alesis Wedge", "program": 12, "name": "Cedar Room"}})";

/** Records what a host parameter reports to the host, from whichever thread reports it. */
class ParameterReports final : public juce::AudioProcessorParameter::Listener
{
public:
    void parameterValueChanged (int, float newValue) override
    {
        const std::lock_guard<std::mutex> lock (mutex);
        events.add ("value " + juce::String (newValue, 4));
    }

    void parameterGestureChanged (int, bool starting) override
    {
        const std::lock_guard<std::mutex> lock (mutex);
        events.add (starting ? "begin" : "end");
    }

    juce::StringArray get() const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return events;
    }

private:
    mutable std::mutex mutex;
    juce::StringArray events;
};

//==============================================================================
// The plug-in's MIDI output as the A6 would take it.

/** A MIDI cable carries 3,125 bytes a second; the plug-in may run ahead of it by at most a
    small allowance of 64 bytes (a message larger than that leaves alone on an idle cable). */
constexpr double cableBytesPerSecond = 3125.0;
constexpr double cableAllowanceBytes = 64.0;

/** Fails at the first block by whose end the plug-in had sent more than the cable carries. */
void expectCablePace (const std::vector<BlockMidi>& midi, const char* run)
{
    juce::int64 bytes = 0;

    for (const auto& sent : midi)
    {
        bytes += sent.message.getRawDataSize();
        const auto carried = cableAllowanceBytes + static_cast<double> (sent.samplesThrough) * cableBytesPerSecond / HostedPlugin::sampleRate;

        if (static_cast<double> (bytes) > carried)
        {
            ADD_FAILURE() << run << ": " << bytes << " bytes sent by block " << sent.block << ", the cable carried " << carried;
            return;
        }
    }
}

/** The number of NRPNs among the plug-in's MIDI: controller 99 starts each. */
int nrpnCount (const std::vector<BlockMidi>& midi)
{
    return static_cast<int> (std::count_if (midi.begin(), midi.end(), [] (const BlockMidi& m)
    {
        return m.message.isController() && m.message.getControllerNumber() == 99;
    }));
}
} // namespace

class PluginHost : public ::testing::Test
{
protected:
    TemporaryAppData appData;
};

TEST_F (PluginHost, IdentifiesItselfAsTheOrvaneInstrument)
{
    ASSERT_TRUE (pluginBundle().isDirectory()) << pluginBundle().getFullPathName();

    const auto description = describePlugin();
    EXPECT_EQ (description.name, "Orvane");
    EXPECT_EQ (description.manufacturerName, "Tessaly");
    EXPECT_EQ (description.version, "0.11.0");
    EXPECT_EQ (description.category, "Instrument|Synth");
    EXPECT_EQ (description.pluginFormatName, "VST3");
    EXPECT_TRUE (description.isInstrument);

    HostedPlugin plugin;
    EXPECT_EQ (plugin.get().getName(), "Orvane");

    // The one program, the project's sound, has a name a host can list. JUCE's own host shows
    // none for a plug-in with a single program: the lists are read as a host's scan reads them.
    EXPECT_EQ (Vst3Instance (pluginBundle()).programLists().joinIntoString ("\n"), "Factory Presets: Default");
}

TEST_F (PluginHost, HasOneStereoOutputAndMidiBothWays)
{
    HostedPlugin plugin;
    auto& instance = plugin.get();

    EXPECT_EQ (instance.getBusCount (true), 0);
    ASSERT_EQ (instance.getBusCount (false), 1);
    EXPECT_EQ (instance.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (instance.getBus (false, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    EXPECT_TRUE (instance.getBus (false, 0)->isEnabled());
    EXPECT_TRUE (instance.acceptsMidi());
    EXPECT_TRUE (instance.producesMidi());
    EXPECT_FALSE (instance.isMidiEffect());
    EXPECT_EQ (instance.getTailLengthSeconds(), 0.0);

    const auto layoutWith = [] (const juce::AudioChannelSet& output)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.outputBuses.add (output);
        return layout;
    };

    instance.releaseResources();
    EXPECT_FALSE (instance.checkBusesLayoutSupported (layoutWith (juce::AudioChannelSet::create5point1())));
    EXPECT_TRUE (instance.checkBusesLayoutSupported (layoutWith (juce::AudioChannelSet::mono())));
    EXPECT_TRUE (instance.checkBusesLayoutSupported (layoutWith (juce::AudioChannelSet::stereo())));
}

TEST_F (PluginHost, PresentsThe495HostParametersInTableOrder)
{
    HostedPlugin plugin;
    const auto& parameters = plugin.get().getParameters();

    // Ours, then the bypass switch that JUCE's VST 3 wrapper adds for a plug-in without one,
    // then the wrapper's controller parameters, through which a VST 3 host delivers MIDI
    // controllers (and so the A6's NRPNs) to the plug-in.
    ASSERT_EQ (parameters.size(), ourParameterCount + 1 + emulatedControllerCount);

    for (int i = 0; i < ourParameterCount; ++i)
    {
        const auto& row = hostParameterTable[static_cast<size_t> (i)];
        auto& parameter = *parameters[i];

        ASSERT_EQ (parameter.getName (100), row.shortName) << i;
        EXPECT_TRUE (parameter.isAutomatable()) << row.hostId;

        // A VST 3 parameter's id is JUCE's hash of the host id: hosts store automation under it.
        const auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (&parameter);
        ASSERT_NE (hosted, nullptr);
        EXPECT_EQ (hosted->getParameterID(),
                   juce::String (static_cast<juce::uint32> (juce::String (row.hostId).hashCode()) & 0x7fffffffu)) << row.hostId;

        if (row.choiceCount > 0)
        {
            const auto positions = static_cast<float> (row.choiceCount - 1);
            EXPECT_TRUE (parameter.isDiscrete()) << row.hostId;
            EXPECT_EQ (parameter.getNumSteps(), row.choiceCount) << row.hostId;

            for (int c = 0; c < row.choiceCount; ++c)
                EXPECT_EQ (parameter.getText (static_cast<float> (c) / positions, 100), row.choiceLabels[c]) << row.hostId;

            EXPECT_NEAR (parameter.getDefaultValue(), static_cast<float> (nearestChoiceIndex (row, row.defaultValue)) / positions, 1.0e-6f) << row.hostId;
        }
        else
        {
            // JUCE presents an integer parameter to VST 3 as a continuous one whose texts
            // are the integers of its range.
            EXPECT_FALSE (parameter.isDiscrete()) << row.hostId;
            EXPECT_EQ (parameter.getText (0.0f, 100), juce::String (row.minimum)) << row.hostId;
            EXPECT_EQ (parameter.getText (1.0f, 100), juce::String (row.maximum)) << row.hostId;
            const auto middle = (row.minimum + row.maximum) / 2 + 1;
            EXPECT_EQ (parameter.getText (a6ValueToNormalised (row, middle), 100), juce::String (middle)) << row.hostId;
            EXPECT_NEAR (parameter.getDefaultValue(), a6ValueToNormalised (row, row.defaultValue), 1.0e-6f) << row.hostId;
        }
    }

    EXPECT_EQ (parameters[ourParameterCount]->getName (100), "Bypass");

    for (int i = 0; i < emulatedControllerCount; ++i)
    {
        auto& parameter = *parameters[ourParameterCount + 1 + i];
        ASSERT_EQ (parameter.getName (100), "MIDI CC " + juce::String (i / 130) + "|" + juce::String (i % 130));
        ASSERT_FALSE (parameter.isAutomatable());
    }
}

TEST_F (PluginHost, OutputsSilenceAndEchoesNoMidi)
{
    HostedPlugin plugin;
    plugin.startAudio();

    plugin.sendToPlugin ({ juce::MidiMessage::controllerEvent (1, 99, 18), juce::MidiMessage::controllerEvent (1, 98, 0),
                           juce::MidiMessage::controllerEvent (1, 6, 16), juce::MidiMessage::controllerEvent (1, 38, 0),
                           juce::MidiMessage::noteOn (1, 60, static_cast<juce::uint8> (100)),
                           juce::MidiMessage::noteOff (1, 60) });

    ASSERT_TRUE (plugin.waitForBlocks (40));
    EXPECT_EQ (plugin.loudBlocks(), 0);
    EXPECT_TRUE (plugin.takeMidiFromPlugin().empty());

    // Bypassed by the host, the plug-in does not pass the A6's messages back to it either.
    auto* bypass = plugin.get().getParameters()[ourParameterCount];
    ASSERT_EQ (bypass->getName (100), "Bypass");
    automate (*bypass, 1.0f);
    ASSERT_TRUE (plugin.waitForBlocks (4));

    plugin.sendToPlugin ({ juce::MidiMessage::controllerEvent (1, 99, 18), juce::MidiMessage::controllerEvent (1, 98, 0),
                           juce::MidiMessage::noteOn (1, 60, static_cast<juce::uint8> (100)) });
    ASSERT_TRUE (plugin.waitForBlocks (20));
    plugin.stopAudio();

    EXPECT_EQ (plugin.loudBlocks(), 0);
    EXPECT_TRUE (plugin.takeMidiFromPlugin().empty());
}

TEST_F (PluginHost, TheFirstAutomatedChangeCreatesTheEditorSurface)
{
    HostedPlugin plugin;
    plugin.startAudio();

    // Without the surface, there is no editor state to save, and host MIDI goes nowhere:
    // this NRPN of F1 Freq is not applied later either.
    plugin.sendToPlugin ({ juce::MidiMessage::controllerEvent (1, 99, 18), juce::MidiMessage::controllerEvent (1, 98, 0),
                           juce::MidiMessage::controllerEvent (1, 6, 16), juce::MidiMessage::controllerEvent (1, 38, 0) });
    ASSERT_TRUE (plugin.waitForBlocks (20));
    pumpFor (200);
    EXPECT_EQ (editorStateOf (plugin.saveState()), "(none)");

    auto* detune = plugin.parameterNamed ("P Detune");
    ASSERT_NE (detune, nullptr);
    automate (*detune, 0.5f);

    ASSERT_TRUE (waitForEditorSurface (plugin));
    pumpFor (300);
    EXPECT_EQ (plugin.parameterNamed ("F1 Freq")->getValue(), 0.0f);

    const auto document = juce::JSON::parse (stateXml (plugin.saveState())->getChildByName ("EditorStateJson")->getAllSubText());
    EXPECT_EQ (document["schema"].toString(), "orvane.plugin-state.v1");
    EXPECT_EQ (static_cast<int> (document["version"]), 1);
    EXPECT_TRUE (document["parameters"].isArray());
}

TEST_F (PluginHost, AutomationReachesTheA6AsItsNrpnInOneBlock)
{
    HostedPlugin plugin;
    plugin.startAudio();

    auto* frequency = plugin.parameterNamed ("F1 Freq");
    ASSERT_NE (frequency, nullptr);
    automate (*frequency, a6ValueToNormalised (hostParameterTable[static_cast<size_t> (findHostParameterIndex ("filter1.frequency"))], 2048));

    std::vector<BlockMidi> sent;
    ASSERT_TRUE (pumpUntil ([&]
    {
        for (auto& m : plugin.takeMidiFromPlugin())
            sent.push_back (m);
        return sent.size() >= 4;
    }, surfaceTimeoutMilliseconds));

    // NRPN 2304 = 18 x 128 + 0 with the value 2048 = 16 x 128 + 0, in one block from its start.
    ASSERT_EQ (sent.size(), 4u);
    juce::StringArray bytes;
    for (const auto& m : sent)
    {
        EXPECT_EQ (m.block, sent.front().block);
        EXPECT_EQ (m.samplePosition, 0);
        bytes.add (hexBytes (m.message));
    }
    EXPECT_EQ (bytes.joinIntoString (", "), "B0 63 12, B0 62 00, B0 06 10, B0 26 00");
}

TEST_F (PluginHost, AnNrpnFromTheA6ReachesTheHostInsideAGesture)
{
    HostedPlugin plugin;
    plugin.startAudio();

    // Host MIDI reaches the editor surface only once it exists.
    automate (*plugin.parameterNamed ("P Detune"), 0.25f);
    ASSERT_TRUE (waitForEditorSurface (plugin));
    ASSERT_TRUE (plugin.waitForBlocks (4));
    plugin.takeMidiFromPlugin();

    ParameterReports reports;
    auto* frequency = plugin.parameterNamed ("F1 Freq");
    frequency->addListener (&reports);

    plugin.sendToPlugin ({ juce::MidiMessage::controllerEvent (1, 99, 18), juce::MidiMessage::controllerEvent (1, 98, 0),
                           juce::MidiMessage::controllerEvent (1, 6, 16), juce::MidiMessage::controllerEvent (1, 38, 0) });

    EXPECT_TRUE (pumpUntil ([&] { return reports.get().contains ("end"); }, surfaceTimeoutMilliseconds));
    EXPECT_EQ (reports.get().joinIntoString (", "), "begin, value 0.5001, end");

    // The same value once more is no change for the host; and what the A6 reported is not
    // sent back to it as automation.
    plugin.sendToPlugin ({ juce::MidiMessage::controllerEvent (1, 99, 18), juce::MidiMessage::controllerEvent (1, 98, 0),
                           juce::MidiMessage::controllerEvent (1, 6, 16), juce::MidiMessage::controllerEvent (1, 38, 0) });
    ASSERT_TRUE (plugin.waitForBlocks (8));
    pumpFor (300);

    frequency->removeListener (&reports);
    EXPECT_EQ (reports.get().joinIntoString (", "), "begin, value 0.5001, end");
    EXPECT_TRUE (plugin.takeMidiFromPlugin().empty());
}

TEST_F (PluginHost, RouteAndInterfaceValuesFromTheA6ReachTheHostLanes)
{
    HostedPlugin plugin;
    plugin.startAudio();

    automate (*plugin.parameterNamed ("P Detune"), 0.25f);
    ASSERT_TRUE (waitForEditorSurface (plugin));
    ASSERT_TRUE (plugin.waitForBlocks (4));
    plugin.takeMidiFromPlugin();

    auto* routeEnable = plugin.parameterNamed ("M O1M1 On");
    auto* voiceLevel = plugin.parameterNamed ("FX Voice Lvl");
    ASSERT_NE (routeEnable, nullptr);
    ASSERT_NE (voiceLevel, nullptr);
    ASSERT_EQ (routeEnable->getValue(), 0.0f);

    // OSC1 MOD1 switched on (NRPN 1958 = 15 x 128 + 38, value 1), then the voice mix level at
    // full scale (NRPN 3072 = 24 x 128 + 0, value 4095 = 31 x 128 + 127).
    const auto nrpn = [] (int number, int value)
    {
        return std::vector<juce::MidiMessage> { juce::MidiMessage::controllerEvent (1, 99, number / 128),
                                                juce::MidiMessage::controllerEvent (1, 98, number % 128),
                                                juce::MidiMessage::controllerEvent (1, 6, value / 128),
                                                juce::MidiMessage::controllerEvent (1, 38, value % 128) };
    };

    plugin.sendToPlugin (nrpn (1958, 1));
    plugin.sendToPlugin (nrpn (3072, 4095));

    EXPECT_TRUE (pumpUntil ([&] { return routeEnable->getValue() == 1.0f && voiceLevel->getValue() == 1.0f; },
                            surfaceTimeoutMilliseconds));

    // What the A6 reported is not sent back to it.
    ASSERT_TRUE (plugin.waitForBlocks (8));
    pumpFor (300);
    EXPECT_TRUE (plugin.takeMidiFromPlugin().empty());
}

TEST_F (PluginHost, EachFxEffectChoiceSelectsThatAlgorithmAndStaysOnIt)
{
    HostedPlugin plugin;
    plugin.startAudio();

    automate (*plugin.parameterNamed ("P Detune"), 0.25f);
    ASSERT_TRUE (waitForEditorSurface (plugin));
    ASSERT_TRUE (plugin.waitForBlocks (4));
    pumpFor (200);
    plugin.takeMidiFromPlugin();

    auto* effect = plugin.parameterNamed ("FX Effect");
    ASSERT_NE (effect, nullptr);

    // The A6 numbers algorithm a as (a x 4095 + 28) / 29 on NRPN 3603 (= 28 x 128 + 19).
    const auto a6Value = [] (int algorithm) { return algorithm == 0 ? 0 : (algorithm * 4095 + 28) / 29; };

    for (int choice = 28; choice >= 0; --choice)
    {
        SCOPED_TRACE (effect->getText (static_cast<float> (choice) / 28.0f, 100));
        automate (*effect, static_cast<float> (choice) / 28.0f);

        int sentValue = -1, msb = -1, lsb = -1, valueMsb = 0;
        ASSERT_TRUE (pumpUntil ([&]
        {
            for (const auto& m : plugin.takeMidiFromPlugin())
            {
                if (! m.message.isController())
                    continue;

                switch (m.message.getControllerNumber())
                {
                    case 99: msb = m.message.getControllerValue(); break;
                    case 98: lsb = m.message.getControllerValue(); break;
                    case 6:  valueMsb = m.message.getControllerValue(); break;
                    case 38:
                        if (msb == 28 && lsb == 19)
                            sentValue = valueMsb * 128 + m.message.getControllerValue();
                        break;
                    default: break;
                }
            }

            return sentValue >= 0;
        }, surfaceTimeoutMilliseconds));

        EXPECT_EQ (sentValue, a6Value (choice));

        // The algorithm the editor then reports is the same choice, not a neighbour.
        pumpFor (150);
        EXPECT_NEAR (effect->getValue(), static_cast<float> (choice) / 28.0f, 1.0e-4f);
    }
}

TEST_F (PluginHost, AStormOfAutomationFromTwoThreadsStaysInTimeAndEndsWithEveryLastValue)
{
    // A plug-in validator's pattern: an audio thread runs 500 blocks of 32 samples and sets
    // every parameter before each, while the message thread sets every parameter 500 times.
    constexpr int stormBlocks = 500, stormRounds = 500, stormBlockSize = 32;

    std::vector<float> lastValues;
    std::vector<BlockMidi> stormMidi;

    {
        HostedPlugin plugin;
        const auto& parameters = plugin.get().getParameters();
        const std::vector<juce::AudioProcessorParameter*> ours (parameters.begin(), parameters.begin() + ourParameterCount);

        // The editor surface exists, as once the user has opened the editor.
        automate (*plugin.parameterNamed ("P Detune"), 0.25f);
        ASSERT_TRUE (waitForEditorSurface (plugin));

        std::atomic<bool> audioDone { false };
        std::thread audio ([&]
        {
            juce::Random random (1);

            for (int block = 0; block < stormBlocks; ++block)
            {
                for (auto* parameter : ours)
                    parameter->setValue (random.nextFloat());

                plugin.runBlock (stormBlockSize);
                std::this_thread::sleep_for (std::chrono::milliseconds (1));
            }

            audioDone = true;
        });

        // Between rounds the message loop runs, so the editor sends while the blocks run.
        juce::Random random (2);
        const auto setEveryParameter = [&]
        {
            for (auto* parameter : ours)
                parameter->setValueNotifyingHost (random.nextFloat());
        };

        for (int round = 0; round < stormRounds - 1; ++round)
        {
            setEveryParameter();
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        }

        // Only a guard: both threads end in a few seconds.
        EXPECT_TRUE (pumpUntil ([&] { return audioDone.load(); }, 120000)) << "the audio thread did not finish";
        audio.join();

        // JUCE's host passes a value set on its audio thread to the plug-in's edit controller at
        // its next timer tick, which may come after a newer value set on the message thread;
        // the plug-in then follows what it was told last. So that "last" means the same to
        // host and plug-in, the message thread's last round waits for those ticks, and runs
        // while the host's blocks go on, as they do in a DAW.
        pumpFor (300);
        plugin.startAudio();
        setEveryParameter();

        for (auto* parameter : ours)
            lastValues.push_back (parameter->getValue());

        ASSERT_TRUE (collectUntilQuiet (plugin, stormMidi));
        plugin.stopAudio();
    }

    expectCablePace (stormMidi, "storm");
    expectCablePace (expectEndedAsACalmInstance (stormMidi, lastValues, "storm"), "calm");
}

TEST_F (PluginHost, AutomationHeavierThanATickTakesGetsEveryRowToTheA6WhileItLastsInEitherOrder)
{
    // Every row moves before every block, in real time, more than one tick of the surface takes;
    // the host sends them in table order, or the other way round.
    constexpr int automatedMilliseconds = 8000;

    for (const auto reversed : { false, true })
    {
        SCOPED_TRACE (reversed ? "rows in reverse order" : "rows in table order");
        HostedPlugin plugin;
        const auto& parameters = plugin.get().getParameters();
        std::vector<juce::AudioProcessorParameter*> ours (parameters.begin(), parameters.begin() + ourParameterCount);

        if (reversed)
            std::reverse (ours.begin(), ours.end());

        automate (*plugin.parameterNamed ("P Detune"), 0.25f);
        ASSERT_TRUE (waitForEditorSurface (plugin));
        plugin.takeMidiFromPlugin();

        AutomationEveryBlock automation (plugin, ours, 5);
        pumpFor (automatedMilliseconds);
        automation.stop();
        const auto whileAutomated = lastNrpnValues (plugin.takeMidiFromPlugin(), "while automated");

        // What reaches the A6 once the automation has stopped: none of it may be reaching it for
        // the first time.
        plugin.startAudio();
        std::vector<BlockMidi> afterwards;
        EXPECT_TRUE (collectUntilQuiet (plugin, afterwards));
        plugin.stopAudio();

        juce::StringArray late;

        for (const auto& [nrpn, value] : lastNrpnValues (afterwards, "afterwards"))
            if (whileAutomated.count (nrpn) == 0)
                late.add (juce::String (nrpn.second));

        // A row the host's random values happen to leave where it was each time the surface
        // takes it (a switch has two) sends nothing meanwhile, so a few may come only now; the
        // rows that wait behind the others for as long as the host goes on are many more.
        const auto all = whileAutomated.size() + static_cast<size_t> (late.size());
        EXPECT_GT (all, 400u);
        EXPECT_LT (static_cast<size_t> (late.size()) * 10, all)
            << late.size() << " NRPNs of " << all << " reached the A6 only once the automation had stopped: "
            << late.joinIntoString (" ");
    }
}

//==============================================================================
TEST_F (PluginHost, SavesTheDefaultSizeAsBinaryXmlBeforeTheEditorEverOpened)
{
    HostedPlugin plugin;
    const auto state = plugin.saveState();

    // The plug-in's state: "VC2!", the length of the XML text, the text and a zero byte.
    // JUCE's VST 3 wrapper appends a private block of its own (the bypass state) after it.
    // The host parameters' values follow in table order, each at its default.
    juce::String values;

    for (const auto& row : hostParameterTable)
        values << (values.isEmpty() ? "[" : ", ") << "{&quot;id&quot;: &quot;" << row.hostId << "&quot;, &quot;value&quot;: "
               << row.defaultValue << "}";

    const auto expectedXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?> "
                             "<OrvanePluginState editorWidth=\"1280\" editorHeight=\"1024\"><HostParameterValues>"
                           + values + "]</HostParameterValues></OrvanePluginState>";
    const auto textLength = static_cast<size_t> (expectedXml.getNumBytesAsUTF8());

    ASSERT_GE (state.getSize(), 8 + textLength + 1);
    const auto* bytes = static_cast<const char*> (state.getData());
    EXPECT_EQ (juce::String (bytes, 4), "VC2!");
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), static_cast<juce::uint32> (textLength));
    EXPECT_EQ (juce::String::fromUTF8 (bytes + 8, static_cast<int> (textLength)), expectedXml);
    EXPECT_EQ (bytes[8 + textLength], 0);
}

TEST_F (PluginHost, TheStateRoundTripsIntoASecondInstance)
{
    HostedPlugin first;
    first.restoreState (stateBlob ("editorWidth=\"1600\" editorHeight=\"1280\"", savedDocument));

    // Before the surface exists the restored document waits, and is saved back as it came.
    const auto saved = first.saveState();
    EXPECT_EQ (sizeOf (saved), "1600x1280");
    EXPECT_EQ (editorStateOf (saved), juce::JSON::toString (juce::JSON::parse (savedDocument), true));

    HostedPlugin second;
    second.restoreState (saved);
    EXPECT_EQ (second.saveState(), saved);

    // The surface, once created, takes the document over.
    second.startAudio();
    automate (*second.parameterNamed ("P Detune"), 0.25f);
    // The surface names preset 12 by its own list, whatever name the document carried.
    ASSERT_TRUE (pumpUntil ([&] { return editorStateOf (second.saveState()).contains ("\"name\": \"Marble Room\""); },
                            surfaceTimeoutMilliseconds));

    const auto document = juce::JSON::parse (stateXml (second.saveState())->getChildByName ("EditorStateJson")->getAllSubText());
    EXPECT_EQ (static_cast<int> (document["selectedBankIndex"]), 2);
    EXPECT_EQ (static_cast<int> (document["selectedProgramIndex"]), 37);
    EXPECT_EQ (static_cast<int> (document["selectedPageTabIndex"]), 4);
    // The restored tools are live on the surface and saved from there.
    const auto& tools = document["controlPages"];
    EXPECT_EQ (static_cast<double> (tools["morph"]["value"]), 64.0);
    EXPECT_EQ (juce::JSON::toString (tools["morph"]["slots"][1], true),
               R"({"index": 1, "source": "interfaceNrpn", "parameterId": "", "interfaceName": "VOICE MIX PAN", "interfaceNrpn": 3073, )"
               R"("interfaceUsesPanDisplay": true, "lowRaw": 10, "highRaw": 4000, "currentRaw": 20})");
    EXPECT_EQ (tools["morph"]["slots"][0]["source"].toString(), "none");
    EXPECT_EQ (tools["macros"]["controls"][2]["parameterId"].toString(), "__morph");
    EXPECT_EQ (static_cast<double> (tools["macros"]["controls"][2]["value"]), 33.0);
    EXPECT_EQ (juce::JSON::toString (tools["midiControl"]["assignments"], true),
               R"([{"targetId": "__macro3", "targetName": "MACRO 3", "inputType": "nrpn", "channel": 2, "controller": 7, "controllerLsb": 5, "cc": 7}])");
    EXPECT_EQ (static_cast<int> (document["wedgePreset"]["program"]), 12);
    EXPECT_EQ (sizeOf (second.saveState()), "1600x1280");
}

TEST_F (PluginHost, AProjectGivesBackEveryHostValueItWasSavedWith)
{
    HostedPlugin first;
    first.startAudio();
    const auto saved = setProjectValues (first);
    const auto state = first.saveState();

    // Saved again without a change in between, the state is the same.
    EXPECT_EQ (first.saveState(), state);

    // Reopened in a fresh instance whose editor never opened: the host reads back every
    // value as it was saved, and nothing reaches the A6 or the host's automation.
    HostedPlugin second;
    ReportCounter reports (second);
    second.restoreState (state);
    EXPECT_EQ (differingRows (hostValues (second), saved), "");
    EXPECT_EQ (reports.gestures.load(), 0);
    reports.reset();

    second.startAudio();
    ASSERT_TRUE (second.waitForBlocks (20));
    EXPECT_TRUE (second.takeMidiFromPlugin().empty());
    EXPECT_EQ (second.saveState(), state);
    EXPECT_EQ (second.saveState(), state);

    // Once its surface exists (the host moves one value), the surface shows the project and
    // the host keeps every other value.
    ASSERT_TRUE (moveAndSettle (second, "F1 Freq", 0.5f));

    auto expected = saved;
    expected[rowNamed ("F1 Freq")] = 2048;
    EXPECT_EQ (differingRows (hostValues (second), expected), "");
    EXPECT_EQ (reports.rowsChangedBut (static_cast<int> (rowNamed ("F1 Freq"))), "");

    const auto shown = savedEditorValues (second.saveState());

    for (size_t row = 0; row < 231; ++row)
        EXPECT_EQ (shown.at (hostParameterTable[row].targetId), expected[row]) << hostParameterTable[row].shortName;
}

TEST_F (PluginHost, AStateWithoutReadableHostValuesGivesItsEditorValuesAndAFreshSurfacesRest)
{
    // Saved before the host's values were kept, only the editor state carries values; a
    // damaged project carries saved values the reader refuses.
    const auto document = juce::JSON::toString (juce::JSON::parse (R"({"selectedBankIndex": 0, "selectedProgramIndex": 3, "parameters": [
        {"id": "performance.tempo", "rawValue": 1024}, {"id": "osc1.saw", "rawValue": 2}, {"id": "lfo1.polarity", "rawValue": 4095}]})"));
    const auto earlier = stateBlob ("editorWidth=\"1280\" editorHeight=\"1024\"", document);
    auto damagedXml = stateXml (earlier);
    damagedXml->createNewChildElement ("HostParameterValues")->addTextElement (R"([{"id": "a6_fx_voice_level", "value": NaN}])");
    juce::MemoryBlock damaged;
    juce::AudioProcessor::copyXmlToBinary (*damagedXml, damaged);

    auto expected = tableDefaults();
    expected[rowNamed ("P Tempo")] = 1024;
    expected[rowNamed ("O1 Saw")] = 2;
    expected[rowNamed ("L1 Polar")] = 4095;

    for (const auto& [what, state] : { std::pair { "an earlier plug-in's state", earlier }, std::pair { "a damaged state", damaged } })
    {
        SCOPED_TRACE (what);

        {
            HostedPlugin plugin;
            plugin.restoreState (state);
            EXPECT_EQ (differingRows (hostValues (plugin), expected), "");
        }

        // Restored into an instance in use, whose interface, effect and route values the host
        // moved, the project gives the same: what it does not hold is what a fresh surface shows.
        HostedPlugin used;
        used.startAudio();
        setProjectValues (used);
        used.restoreState (state);
        EXPECT_EQ (differingRows (hostValues (used), expected), "");
        pumpFor (500);
        EXPECT_EQ (differingRows (hostValues (used), expected), "") << "the surface kept them as restored";
    }
}

TEST_F (PluginHost, ANewInstanceStartsFreshWhateverAnotherLeftInTheLibraryAndLeavesTheLibraryAsItWas)
{
    const auto environmentFile = appData.getAppDataFolder().getChildFile ("Orvane/Environments/Default.a6x");
    const auto firstSlot = [&] { return juce::JSON::parse (environmentFile)["banks"][0]["slots"][0]; };
    const auto storedValue = [] (const juce::var& slot, const char* id)
    {
        if (const auto* entries = slot["parameters"].getArray())
            for (const auto& entry : *entries)
                if (entry["id"].toString() == id)
                    return static_cast<int> (entry["rawValue"]);

        return -1;
    };

    std::vector<int> firstValues;

    {
        HostedPlugin first;
        first.startAudio();
        firstValues = setProjectValues (first);
    }

    // The first instance left its values in the shared library's slot, which gets a Wedge
    // preset too (020 DEEP PLATE, a Large Plate), as the standalone program may leave it.
    auto library = juce::JSON::parse (environmentFile);
    ASSERT_EQ (storedValue (library["banks"][0]["slots"][0], "performance.tempo"), firstValues[rowNamed ("P Tempo")]);
    auto* wedge = new juce::DynamicObject();
    wedge->setProperty ("program", 20);
    library["banks"][0]["slots"][0].getDynamicObject()->setProperty ("wedgePreset", juce::var (wedge));
    ASSERT_TRUE (environmentFile.replaceWithText (juce::JSON::toString (library, true)));

    // A new instance on the same machine changes only what its host changes, and names no
    // preset beside its fresh effect.
    juce::MemoryBlock secondState;

    {
        HostedPlugin second;
        second.startAudio();
        ReportCounter reports (second);
        ASSERT_TRUE (moveAndSettle (second, "P Detune", 0.75f));

        auto expected = tableDefaults();
        expected[rowNamed ("P Detune")] = 3071;
        EXPECT_EQ (differingRows (hostValues (second), expected), "");
        EXPECT_EQ (reports.rowsChangedBut (static_cast<int> (rowNamed ("P Detune"))), "");

        secondState = second.saveState();
        EXPECT_EQ (savedEditorValues (secondState).at ("performance.tempo"), expected[rowNamed ("P Tempo")]);
        EXPECT_FALSE (editorStateOf (secondState).contains ("wedgePreset"));
    }

    // The library's slot keeps what it held: the second instance's values are its project's.
    EXPECT_EQ (storedValue (firstSlot(), "performance.tempo"), firstValues[rowNamed ("P Tempo")]);
    EXPECT_EQ (storedValue (firstSlot(), "performance.detune"), firstValues[rowNamed ("P Detune")]);
    EXPECT_EQ (static_cast<int> (firstSlot()["wedgePreset"]["program"]), 20);

    // Reopened, that project stays as it was saved when the host moves another value.
    HostedPlugin third;
    third.startAudio();
    third.restoreState (secondState);
    const auto reopened = hostValues (third);
    ReportCounter reports (third);
    ASSERT_TRUE (moveAndSettle (third, "F1 Freq", 0.5f));

    auto expected = reopened;
    expected[rowNamed ("F1 Freq")] = 2048;
    EXPECT_EQ (differingRows (hostValues (third), expected), "");
    EXPECT_EQ (reports.rowsChangedBut (static_cast<int> (rowNamed ("F1 Freq"))), "");
}

TEST_F (PluginHost, ANewInstanceAndARestoredProjectLeaveTheLibrarySlotItsWedgePresetAndTools)
{
    // The standalone program left USER 005 selected, with Wedge preset 007 and a morph of 80.
    const auto environmentFile = appData.getAppDataFolder().getChildFile ("Orvane/Environments/Default.a6x");
    ASSERT_TRUE (environmentFile.getParentDirectory().createDirectory());
    ASSERT_TRUE (environmentFile.replaceWithText (R"({"format": "A6Exchange", "banks": [{"id": "USER", "slots": [{"index": 5,
        "wedgePreset": {"schema": "a6.wedge-preset-assignment.v1", "group": "Alesis Wedge", "program": 7},
        "controlPages": {"version": 1, "morph": {"value": 80}}}]}],
        "lastSelection": {"bank": "USER", "program": 5}})"));

    const auto librarySlot = [&]
    {
        const auto library = juce::JSON::parse (environmentFile);

        if (const auto* slots = library["banks"][0]["slots"].getArray())
            for (const auto& slot : *slots)
                if (static_cast<int> (slot["index"]) == 5)
                    return "wedge " + slot["wedgePreset"]["program"].toString() + ", morph "
                         + juce::String (static_cast<double> (slot["controlPages"]["morph"]["value"]));

        return juce::String ("(no slot)");
    };
    const auto projectSound = [] (const juce::MemoryBlock& state)
    {
        const auto document = juce::JSON::parse (editorStateOf (state));
        return "program " + document["selectedProgramIndex"].toString() + ", wedge " + document["wedgePreset"]["program"].toString()
             + ", morph " + juce::String (static_cast<double> (document["controlPages"]["morph"]["value"]));
    };

    // A new instance starts fresh on that slot, in everything its project keeps.
    juce::MemoryBlock project;

    {
        HostedPlugin fresh;
        fresh.startAudio();
        ASSERT_TRUE (moveAndSettle (fresh, "P Detune", 0.75f));
        project = fresh.saveState();
        EXPECT_EQ (projectSound (project), "program 5, wedge , morph 50");
    }

    EXPECT_EQ (librarySlot(), "wedge 7, morph 80");

    // Meanwhile the program moved the library on to USER 006.
    auto library = juce::JSON::parse (environmentFile);
    library["lastSelection"].getDynamicObject()->setProperty ("program", 6);
    ASSERT_TRUE (environmentFile.replaceWithText (juce::JSON::toString (library)));

    // Reopened and edited, the project stays its own, and gives nothing to the slot, nor its
    // selection to the library.
    {
        HostedPlugin reopened;
        reopened.startAudio();
        reopened.restoreState (project);
        ASSERT_TRUE (moveAndSettle (reopened, "P Tempo", 0.25f));
        EXPECT_EQ (projectSound (reopened.saveState()), "program 5, wedge , morph 50");
    }

    EXPECT_EQ (librarySlot(), "wedge 7, morph 80");
    EXPECT_EQ (juce::JSON::toString (juce::JSON::parse (environmentFile)["lastSelection"], true), R"({"bank": "USER", "program": 6})");
}

TEST_F (PluginHost, WhatTheHostSetJustBeforeASaveIsWhatTheProjectKeeps)
{
    HostedPlugin plugin;
    plugin.startAudio();
    ASSERT_TRUE (moveAndSettle (plugin, "F1 Freq", 0.5f));

    // Set and saved with no turn of the message loop between: the surface may not have
    // taken the values yet.
    automate (*plugin.parameterNamed ("P Tempo"), 0.25f);
    automate (*plugin.parameterNamed ("P Detune"), 0.75f);
    automate (*plugin.parameterNamed ("M O1M1 Lvl"), 0.8f);
    const auto state = plugin.saveState();

    const auto tempo = rowNamed ("P Tempo"), detune = rowNamed ("P Detune"), level = rowNamed ("M O1M1 Lvl");
    auto expected = hostValues (plugin);
    EXPECT_EQ (expected[tempo], normalisedToA6Value (hostParameterTable[tempo], 0.25f));
    EXPECT_EQ (savedEditorValues (state).at ("performance.tempo"), expected[tempo]);
    EXPECT_EQ (savedEditorValues (state).at ("performance.detune"), expected[detune]);
    EXPECT_EQ (differingRows (savedHostValues (state), expected), "");

    // Reopened, the project holds them, and keeps them once its surface exists.
    HostedPlugin reopened;
    reopened.startAudio();
    reopened.restoreState (state);
    EXPECT_EQ (differingRows (hostValues (reopened), expected), "");
    ASSERT_TRUE (moveAndSettle (reopened, "F1 Freq", 0.25f));
    expected[rowNamed ("F1 Freq")] = hostValues (reopened)[rowNamed ("F1 Freq")];
    EXPECT_EQ (differingRows (hostValues (reopened), expected), "");
    EXPECT_NE (expected[level], tableDefaults()[level]);
}

TEST_F (PluginHost, EveryHostDefaultIsWhatAFreshSurfaceShows)
{
    HostedPlugin plugin;
    plugin.startAudio();
    ReportCounter reports (plugin);

    // The surface comes with the first host change and takes every other value as it is:
    // not one of the 494 others moves, however long the plug-in compares them.
    const auto detune = rowNamed ("P Detune");
    ASSERT_TRUE (moveAndSettle (plugin, "P Detune", 0.75f));

    auto expected = tableDefaults();
    expected[detune] = 3071;
    EXPECT_EQ (differingRows (hostValues (plugin), expected), "");
    EXPECT_EQ (reports.rowsChangedBut (static_cast<int> (detune)), "");

    // The surface's own values of the A6 parameters are the defaults too.
    const auto shown = savedEditorValues (plugin.saveState());

    for (size_t row = 0; row < 231; ++row)
        EXPECT_EQ (a6ValueToNormalised (hostParameterTable[row], shown.at (hostParameterTable[row].targetId)),
                   a6ValueToNormalised (hostParameterTable[row], expected[row]))
            << hostParameterTable[row].shortName;
}

namespace
{
/** The A6 value NRPN 3603 carries for an algorithm. */
int algorithmValue (int algorithm)
{
    return algorithm == 0 ? 0 : (algorithm * 4095 + 28) / 29;
}

/** Runs the plug-in until its MIDI has been quiet for a while. An A6 that answers sends, for
    each Program edit-buffer request the plug-in makes, a dump of the algorithm given with the
    same stored effect bytes (the A6's own settings of every effect); -1 answers nothing. */
void settleAnswering (HostedPlugin& plugin, int algorithm)
{
    const auto answer = [algorithm]
    {
        auto image = neutralProgramImage ("Read Back");
        image[1908] = static_cast<juce::uint8> (algorithm);

        for (size_t slot = 0; slot < 30; ++slot)
            image[1909 + slot] = static_cast<juce::uint8> (20 + 7 * slot);

        const auto dump = editBufferDump (image);
        return juce::MidiMessage (dump.data(), static_cast<int> (dump.size()));
    };

    const auto request = hexBytes (a6EditBufferRequest());
    std::vector<BlockMidi> midi;

    EXPECT_TRUE (collectUntilQuiet (plugin, midi, [&] (const BlockMidi& sent)
    {
        if (algorithm >= 0 && hexBytes (sent.message) == request)
            plugin.sendToPlugin ({ answer() });
    }, 60000));
}
} // namespace

TEST_F (PluginHost, AnEffectTheHostMovesAwayAndBackShowsTheLastProjectsCellsOrWhatTheA6ReadBack)
{
    // Two projects restored one after the other into one instance, a Large Plate and then a
    // Room + Hall, each with its own values in all 36 effect cells. The host moves the
    // algorithm to Large Hall, which shows cells that Room + Hall does not, and back. An
    // instance that only ever held the last project ends the same way: no cell holds the
    // earlier project's values, in the host or in the next save.
    constexpr int largePlate = 6, roomAndHall = 8, largeHall = 0;
    const auto effectRow = rowOfHostId ("a6_fx_digital_effect");
    const auto firstCell = rowOfHostId ("a6_fx_config_1");
    const auto lastCell = rowOfHostId ("a6_fx_grid_r5_c6");

    juce::MemoryBlock fresh;

    {
        HostedPlugin plugin;
        plugin.startAudio();
        ASSERT_TRUE (moveAndSettle (plugin, "P Detune", 0.4f));
        fresh = plugin.saveState();
    }

    const auto cellValue = [&] (int from, size_t row) { return from + 10 * static_cast<int> (row - firstCell); };
    const auto project = [&] (int algorithm, int from)
    {
        auto state = withSavedHostValue (fresh, "a6_fx_digital_effect", algorithmValue (algorithm));

        for (auto row = firstCell; row <= lastCell; ++row)
            state = withSavedHostValue (state, hostParameterTable[row].hostId, cellValue (from, row));

        return state;
    };

    const auto earlier = project (largePlate, 3300);
    const auto last = project (roomAndHall, 500);

    const struct
    {
        const char* what;
        bool a6Answers;
    } cases[] {
        { "the A6 does not answer", false },
        { "the A6 reads each effect back", true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);

        // The effect's row and its cells as the host holds them and as the next save keeps them.
        const auto endOf = [&] (std::initializer_list<const juce::MemoryBlock*> projects)
        {
            HostedPlugin plugin;
            plugin.startAudio();
            EXPECT_TRUE (moveAndSettle (plugin, "P Detune", 0.4f));

            for (const auto* state : projects)
            {
                plugin.restoreState (*state);
                settleAnswering (plugin, -1);
            }

            for (const auto algorithm : { largeHall, roomAndHall })
            {
                automate (*plugin.parameterNamed ("FX Effect"), static_cast<float> (algorithm) / 28.0f);
                settleAnswering (plugin, c.a6Answers ? algorithm : -1);
            }

            const auto host = hostValues (plugin);
            const auto saved = savedHostValues (plugin.saveState());
            return std::vector<std::vector<int>> { { host.begin() + static_cast<std::ptrdiff_t> (effectRow), host.begin() + static_cast<std::ptrdiff_t> (lastCell + 1) },
                                                   { saved.begin() + static_cast<std::ptrdiff_t> (effectRow), saved.begin() + static_cast<std::ptrdiff_t> (lastCell + 1) } };
        };

        const auto afterBoth = endOf ({ &earlier, &last });
        const auto afterLast = endOf ({ &last });

        for (size_t where = 0; where < 2; ++where)
        {
            SCOPED_TRACE (where == 0 ? "the host" : "the next save");
            const auto& values = afterBoth[where];
            EXPECT_EQ (values[0], algorithmValue (roomAndHall));

            for (size_t i = 1; i < values.size(); ++i)
            {
                const auto row = effectRow + i;
                EXPECT_EQ (values[i], afterLast[where][i]) << hostParameterTable[row].shortName << ": as after the last project alone";

                // Without an answer every cell holds the last project's value, where the
                // surface showed it on the grid of its knob.
                if (! c.a6Answers)
                {
                    EXPECT_LE (std::abs (values[i] - cellValue (500, row)), 48) << hostParameterTable[row].shortName;
                }
            }
        }
    }
}

TEST_F (PluginHost, OneHostChangeSendsItsNrpnOnce)
{
    HostedPlugin plugin;
    plugin.startAudio();
    ASSERT_TRUE (moveAndSettle (plugin, "F1 Freq", 0.5f));
    std::vector<BlockMidi> midi;

    // Values off the A6's grid (and off its half steps, which the framework rounds its own
    // way), which a host hands over as an edit and once more later, as a float a little off
    // the first: both are one A6 value, one change.
    for (const auto& [name, value] : { std::pair { "P Detune", 0.31f }, { "P Tempo", 0.6f }, { "L1 Rate", 0.1234f } })
    {
        midi.clear();
        auto& parameter = *plugin.parameterNamed (name);
        const auto& row = hostParameterTable[rowNamed (name)];
        ASSERT_EQ (normalisedToA6Value (row, value), normalisedToA6Value (row, value + 0.00001f));
        automate (parameter, value);
        ASSERT_TRUE (pumpUntil ([&]
        {
            const auto taken = plugin.takeMidiFromPlugin();
            midi.insert (midi.end(), taken.begin(), taken.end());
            return nrpnCount (midi) > 0;
        }, surfaceTimeoutMilliseconds));
        automate (parameter, value + 0.00001f);
        ASSERT_TRUE (collectUntilQuiet (plugin, midi));
        EXPECT_EQ (nrpnCount (midi), 1) << name;
    }
}

TEST_F (PluginHost, RestoringClampsTheSizeAndKeepsTheEarlierDocumentForANonObject)
{
    HostedPlugin plugin;

    struct Case
    {
        const char* attributes;
        const char* editorStateJson;
        const char* expectedSize;
        bool expectSavedDocument;
    };

    const Case cases[] {
        { "editorWidth=\"1500\" editorHeight=\"1000\"", savedDocument, "1500x1200", true },
        { "editorWidth=\"3000\" editorHeight=\"3000\"", "[1, 2, 3]", "2560x2048", true },
        { "editorWidth=\"100\" editorHeight=\"100\"", "{\"a\": ", "750x600", true },
        { "", "\"text\"", "1280x1024", true },
        { "editorWidth=\"-5\" editorHeight=\"900\"", "", "1280x1024", true },
        { "editorWidth=\"1000\" editorHeight=\"1\"", "{\"selectedBankIndex\": 1}", "1000x800", false },
    };

    for (const auto& c : cases)
    {
        plugin.restoreState (stateBlob (c.attributes, c.editorStateJson));
        const auto saved = plugin.saveState();
        EXPECT_EQ (sizeOf (saved), c.expectedSize) << c.attributes;

        if (c.expectSavedDocument)
            EXPECT_EQ (editorStateOf (saved), juce::JSON::toString (juce::JSON::parse (savedDocument), true)) << c.attributes;
        else
            EXPECT_EQ (editorStateOf (saved), "{\"selectedBankIndex\": 1}");
    }
}

TEST_F (PluginHost, BrokenStateBlobsChangeNothing)
{
    HostedPlugin plugin;
    plugin.restoreState (stateBlob ("editorWidth=\"1500\" editorHeight=\"1200\"", savedDocument));
    const auto before = plugin.saveState();

    const auto withHeader = [] (const char* magic, juce::uint32 length, const juce::String& text)
    {
        juce::MemoryOutputStream out;
        out.write (magic, 4);
        out.writeInt (static_cast<int> (length));
        out << text;
        out.writeByte (0);
        return out.getMemoryBlock();
    };

    const auto bytes = [] (std::initializer_list<int> values)
    {
        juce::MemoryBlock block;

        for (const auto value : values)
        {
            const auto byte = static_cast<juce::uint8> (value);
            block.append (&byte, 1);
        }

        return block;
    };

    const juce::String ours ("<OrvanePluginState editorWidth=\"800\" editorHeight=\"640\"/>");
    juce::MemoryBlock noise (100000);
    juce::Random (3).fillBitsRandomly (noise.getData(), noise.getSize());

    const std::pair<const char*, juce::MemoryBlock> cases[] {
        { "empty", {} },
        { "three bytes", juce::MemoryBlock ("VC2", 3) },
        { "header only", withHeader ("VC2!", 0, {}) },
        { "wrong magic", withHeader ("VC3!", static_cast<juce::uint32> (ours.length()), ours) },
        { "zero length", withHeader ("VC2!", 0, ours) },
        { "negative length", withHeader ("VC2!", 0x80000000u, ours) },
        { "cut short", withHeader ("VC2!", 12, ours) },
        { "another root", withHeader ("VC2!", 54, "<AnotherPlugin editorWidth=\"800\" editorHeight=\"640\"/>") },
        { "deep markup", withHeader ("VC2!", 0x7fffffffu, "<OrvanePluginState>" + juce::String::repeatedString ("<a>", 500000)) },
        { "noise", noise },
        // Bytes that sent the framework's XML parser into an endless loop or past the end of the
        // buffer: the host must get setStateInformation back, with nothing changed.
        { "an instruction before text", bytes ({ 0x56, 0x43, 0x32, 0x21, 0x0f, 0x05, 0x00, 0x20, 0x3c, 0x4f, 0x20, 0x3e,
                                                  0x3c, 0x3f, 0x3f, 0x3e, 0x22 }) },
        { "our state holding <?x?>a, never closed", withHeader ("VC2!", 0x7fffffffu, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                                                       "<OrvanePluginState editorWidth=\"800\" editorHeight=\"640\">"
                                                                                       "<?x?>a") },
        { "stray lead bytes", bytes ({ 0x56, 0x43, 0x32, 0x21, 0x6e, 0xff, 0x6c, 0x6f, 0xff }) },
    };

    for (const auto& [name, blob] : cases)
    {
        plugin.restoreState (blob);
        EXPECT_EQ (plugin.saveState(), before) << name;
    }

    // Deeply nested JSON is refused as a document, while the size still applies.
    plugin.restoreState (stateBlob ("editorWidth=\"800\" editorHeight=\"640\"",
                                    "{\"a\": " + juce::String::repeatedString ("[", 200000) + "}"));
    const auto after = plugin.saveState();
    EXPECT_EQ (sizeOf (after), "800x640");
    EXPECT_EQ (editorStateOf (after), juce::JSON::toString (juce::JSON::parse (savedDocument), true));
}

TEST_F (PluginHost, ADamagedSettingsFileIsKeptAsideAndTheSurfaceStillComes)
{
    // The plug-in shares the program's settings file. These made the host hang or crash at
    // every load: the framework's parser looped on the first and ran out of stack on the second.
    const std::pair<const char*, juce::String> cases[] {
        { "a processing instruction inside an element, never closed",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES><?x?>a\n" },
        { "100,000 nested elements", "<PROPERTIES>" + juce::String::repeatedString ("<a>", 100000) + "</PROPERTIES>" },
    };

    for (const auto& [what, text] : cases)
    {
        SCOPED_TRACE (what);
        TemporaryAppData folder;
        const auto settings = folder.getAppDataFolder().getChildFile ("Orvane").getChildFile ("Orvane.settings");
        ASSERT_TRUE (settings.getParentDirectory().createDirectory());
        ASSERT_TRUE (settings.replaceWithText (text, false, false, nullptr));

        HostedPlugin plugin;
        plugin.startAudio();
        automate (*plugin.parameterNamed ("P Detune"), 0.5f);
        ASSERT_TRUE (waitForEditorSurface (plugin));

        const auto aside = settings.getParentDirectory().findChildFiles (juce::File::findFiles, false, "Orvane unreadable *.settings");
        ASSERT_EQ (aside.size(), 1);
        EXPECT_EQ (aside[0].loadFileAsString(), text);
        EXPECT_TRUE (juce::parseXMLIfTagMatches (settings, "PROPERTIES") != nullptr) << "a new file with the defaults";
    }
}
