/*
 * Builds, reads and edits saved plug-in states for tests, moves a HostedPlugin's parameters and
 * compares the values and MIDI it ends on. A state is a JUCE binary blob around one XML element,
 * whose EditorStateJson and HostParameterValues children hold JSON as text. The readers answer a
 * missing child with a marker value, while the functions that edit a state record a test failure
 * and hand it back unchanged. Parameter index and hostParameterTable row are used as the same
 * number throughout. The waiting helpers poll through pumpUntil, first for the editor state to
 * appear, then for a stretch without MIDI.
 */
#include "PluginProject.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>

namespace orvane::test
{
// The attributes are pasted into the tag as they stand, so they must already be well-formed XML
// with their quotes, such as name="1". The JSON goes in as a text element, which JUCE escapes
// itself.
juce::MemoryBlock stateBlob (const juce::String& attributes, const juce::String& editorStateJson)
{
    auto xml = juce::parseXML ("<OrvanePluginState " + attributes + "/>");
    jassert (xml != nullptr);

    if (editorStateJson.isNotEmpty())
        xml->createNewChildElement ("EditorStateJson")->addTextElement (editorStateJson);

    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (*xml, block);
    return block;
}

// Gives nullptr for data that lacks the header copyXmlToBinary writes, so callers test the result
// before they look for a child.
std::unique_ptr<juce::XmlElement> stateXml (const juce::MemoryBlock& state)
{
    return juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize()));
}

juce::String editorStateOf (const juce::MemoryBlock& state)
{
    const auto xml = stateXml (state);

    if (xml == nullptr)
        return "(no state)";

    const auto* child = xml->getChildByName ("EditorStateJson");
    // Parsing and printing again on one line drops differences in whitespace, so two states can be
    // compared as strings.
    return child != nullptr ? juce::JSON::toString (juce::JSON::parse (child->getAllSubText()), true) : juce::String ("(none)");
}

std::map<juce::String, int> savedEditorValues (const juce::MemoryBlock& state)
{
    std::map<juce::String, int> values;

    for (size_t row = 0; row < 231; ++row)
        values[hostParameterTable[row].targetId] = -1;

    const auto xml = stateXml (state);
    const auto* child = xml != nullptr ? xml->getChildByName ("EditorStateJson") : nullptr;

    if (child == nullptr)
        return values;

    const auto document = juce::JSON::parse (child->getAllSubText());

    // An id that isn't in the map yet is added here, and the last of several entries with the same
    // id wins.
    if (const auto* entries = document["parameters"].getArray())
        for (const auto& entry : *entries)
            values[entry["id"].toString()] = static_cast<int> (entry["rawValue"]);

    return values;
}

// Maps (channel, NRPN number) to the last value sent there. Each NRPN must arrive as controllers
// 99, 98, 6 and 38, next to each other, on one channel and in one block. The first broken group
// records a failure and ends the scan with what was read until then.
std::map<std::pair<int, int>, int> lastNrpnValues (const std::vector<BlockMidi>& midi, const char* run)
{
    constexpr std::array<int, 4> wireOrder { 99, 98, 6, 38 };
    std::map<std::pair<int, int>, int> last;

    for (size_t i = 0; i < midi.size(); ++i)
    {
        const auto& first = midi[i].message;

        // Other messages may lie between two groups. Inside a group they fail the check below, as
        // does a group that starts with anything but 99.
        if (! first.isController() || std::find (wireOrder.begin(), wireOrder.end(), first.getControllerNumber()) == wireOrder.end())
            continue;

        std::array<int, 4> bytes {};

        for (size_t k = 0; k < wireOrder.size(); ++k)
        {
            // A group cut off by the end of the list yields a null part here and counts as broken.
            const auto* part = i + k < midi.size() ? &midi[i + k] : nullptr;

            if (part == nullptr || ! part->message.isController() || part->message.getControllerNumber() != wireOrder[k]
                || part->message.getChannel() != first.getChannel() || part->block != midi[i].block)
            {
                ADD_FAILURE() << run << ": an NRPN not whole in one block at message " << i;
                return last;
            }

            bytes[k] = part->message.getControllerValue();
        }

        // Each pair of 7-bit bytes makes one 14-bit number: bytes 2, 5, 1, 3 store value 1 * 128 +
        // 3 = 131 under NRPN 2 * 128 + 5 = 261. A later group for the same key overwrites it.
        last[{ first.getChannel(), bytes[0] * 128 + bytes[1] }] = bytes[2] * 128 + bytes[3];
        // Together with the loop's own increment this steps over all four messages of the group.
        i += 3;
    }

    return last;
}

// The result follows the table's order, whatever order the state lists its entries in. A row
// without an entry keeps -1, and so does every row when the child is missing.
std::vector<int> savedHostValues (const juce::MemoryBlock& state)
{
    std::vector<int> values (hostParameterTable.size(), -1);
    const auto xml = stateXml (state);
    const auto* child = xml != nullptr ? xml->getChildByName ("HostParameterValues") : nullptr;

    if (child == nullptr)
        return values;

    const auto entries = juce::JSON::parse (child->getAllSubText());

    if (const auto* array = entries.getArray())
        for (const auto& entry : *array)
            for (size_t row = 0; row < hostParameterTable.size(); ++row)
                if (entry["id"].toString() == hostParameterTable[row].hostId)
                    values[row] = static_cast<int> (entry["value"]);

    return values;
}

juce::MemoryBlock withEditorState (const juce::MemoryBlock& state, const std::function<void (juce::DynamicObject&)>& edit)
{
    const auto xml = stateXml (state);
    auto* child = xml != nullptr ? xml->getChildByName ("EditorStateJson") : nullptr;

    if (child == nullptr)
    {
        ADD_FAILURE() << "the state holds no editor state";
        return state;
    }

    // An empty function asks for a state without any editor state, so the whole child goes, not
    // just its text.
    if (edit == nullptr)
    {
        xml->removeChildElement (child, true);
    }
    else
    {
        auto document = juce::JSON::parse (child->getAllSubText());

        // The object is shared with the document, so edits made through the reference show up when
        // the document is printed below.
        if (auto* object = document.getDynamicObject())
            edit (*object);

        // The old text must go first: getAllSubText joins all text elements, so a reader would
        // otherwise get both JSON documents in a row.
        child->deleteAllTextElements();
        child->addTextElement (juce::JSON::toString (document));
    }

    juce::MemoryBlock changed;
    juce::AudioProcessor::copyXmlToBinary (*xml, changed);
    return changed;
}

// Replaces the value of the entry with this id and writes the state anew. An id that no entry
// carries leaves the values as they were, without a test failure.
juce::MemoryBlock withSavedHostValue (const juce::MemoryBlock& state, const char* hostId, int value)
{
    const auto xml = stateXml (state);
    auto* child = xml != nullptr ? xml->getChildByName ("HostParameterValues") : nullptr;

    if (child == nullptr)
    {
        ADD_FAILURE() << "the state holds no host values";
        return state;
    }

    auto entries = juce::JSON::parse (child->getAllSubText());

    if (auto* array = entries.getArray())
        for (auto& entry : *array)
            if (entry["id"].toString() == hostId)
                entry.getDynamicObject()->setProperty ("value", value);

    child->deleteAllTextElements();
    child->addTextElement (juce::JSON::toString (entries, true));

    juce::MemoryBlock changed;
    juce::AudioProcessor::copyXmlToBinary (*xml, changed);
    return changed;
}

// An unknown id records a failure and gives row 0, so the result is still a usable index and the
// test runs on.
size_t rowOfHostId (const char* hostId)
{
    for (size_t row = 0; row < hostParameterTable.size(); ++row)
        if (juce::String (hostParameterTable[row].hostId) == hostId)
            return row;

    ADD_FAILURE() << hostId;
    return 0;
}

// The value change sits between the start and the end of a gesture, as when a user moves a
// control.
void automate (juce::AudioProcessorParameter& parameter, float normalised)
{
    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost (normalised);
    parameter.endChangeGesture();
}

// The thread uses the plug-in and the parameter pointers until stop() has joined it, so they must
// outlive this object or an earlier stop(). The same seed gives the same sequence of values.
AutomationEveryBlock::AutomationEveryBlock (HostedPlugin& plugin, std::vector<juce::AudioProcessorParameter*> parameters, int seed)
    : audio ([this, &plugin, parameters = std::move (parameters), seed]
      {
          juce::Random random (seed);
          auto next = std::chrono::steady_clock::now();
          const auto blockTime = std::chrono::microseconds (static_cast<int> (1.0e6 * HostedPlugin::blockSize / HostedPlugin::sampleRate));

          while (running)
          {
              // Every parameter gets a new value before each block. Plain setValue skips the
              // listener call that setValueNotifyingHost would add.
              for (auto* parameter : parameters)
                  parameter->setValue (random.nextFloat());

              plugin.runBlock (HostedPlugin::blockSize);
              // The deadline advances by a fixed step rather than from the present time, so a late
              // block doesn't shift the later ones; the thread catches up without sleeping.
              next += blockTime;
              std::this_thread::sleep_until (next);
          }
      })
{
}

AutomationEveryBlock::~AutomationEveryBlock()
{
    stop();
}

void AutomationEveryBlock::stop()
{
    running = false;

    // A joined thread is no longer joinable, so the destructor can call this again after an
    // explicit stop().
    if (audio.joinable())
        audio.join();
}

bool waitForEditorSurface (HostedPlugin& plugin)
{
    return pumpUntil ([&] { return editorStateOf (plugin.saveState()) != "(none)"; }, surfaceTimeoutMilliseconds);
}

// Appends to midi without clearing it, and returns true once 1500 ms pass without a new message.
// With the last message taken at 400 ms, it returns shortly after 1900 ms; false means the timeout
// came first.
bool collectUntilQuiet (HostedPlugin& plugin, std::vector<BlockMidi>& midi,
                        const std::function<void (const BlockMidi&)>& eachMessage, int timeoutMilliseconds)
{
    constexpr double quietMilliseconds = 1500.0;
    // Counting starts at the call, so a plug-in that sends nothing still has to stay silent for
    // the full time.
    auto lastSent = juce::Time::getMillisecondCounterHiRes();

    return pumpUntil ([&]
    {
        auto taken = plugin.takeMidiFromPlugin();

        if (! taken.empty())
            lastSent = juce::Time::getMillisecondCounterHiRes();

        for (const auto& sent : taken)
        {
            midi.push_back (sent);

            if (eachMessage != nullptr)
                eachMessage (sent);
        }

        return juce::Time::getMillisecondCounterHiRes() - lastSent > quietMilliseconds;
    }, timeoutMilliseconds);
}

::testing::AssertionResult moveAndSettle (HostedPlugin& plugin, const char* shortName, float normalised)
{
    std::vector<BlockMidi> midi;
    automate (*plugin.parameterNamed (shortName), normalised);

    if (! pumpUntil ([&] { midi = plugin.takeMidiFromPlugin(); return ! midi.empty(); }, surfaceTimeoutMilliseconds))
        return ::testing::AssertionFailure() << shortName << " reached no A6";

    if (! collectUntilQuiet (plugin, midi))
        return ::testing::AssertionFailure() << "the plug-in did not go quiet after " << shortName;

    return ::testing::AssertionSuccess();
}

// Sets lastValues once on a fresh instance, lets it settle and takes its last NRPN values as the
// expected ones. Entry n of lastValues goes to parameter n. Returns the fresh instance's MIDI.
std::vector<BlockMidi> expectEndedAsACalmInstance (const std::vector<BlockMidi>& ended, const std::vector<float>& lastValues, const char* run)
{
    std::vector<BlockMidi> calmMidi;

    {
        HostedPlugin plugin;
        plugin.startAudio();
        const auto& parameters = plugin.get().getParameters();

        for (size_t row = 0; row < lastValues.size(); ++row)
            parameters[static_cast<int> (row)]->setValueNotifyingHost (lastValues[row]);

        // The order matters: silence before the editor state exists wouldn't show that the plug-in
        // has finished sending.
        const auto settled = waitForEditorSurface (plugin) && collectUntilQuiet (plugin, calmMidi);
        plugin.stopAudio();

        if (! settled)
        {
            ADD_FAILURE() << "the calm instance did not settle";
            return calmMidi;
        }
    }

    const auto expected = lastNrpnValues (calmMidi, "calm");
    const auto endedOn = lastNrpnValues (ended, run);
    // Without this floor, a fresh instance that sent little or nothing would leave the loop below
    // with hardly anything to compare.
    EXPECT_GE (expected.size(), 200u) << "the host parameters that send NRPNs today";

    // Only keys the fresh instance sent are checked; an NRPN found only in the other run passes
    // unnoticed.
    for (const auto& [key, value] : expected)
    {
        const auto found = endedOn.find (key);
        if (found == endedOn.end())
            ADD_FAILURE() << run << ": no NRPN " << key.second << " on channel " << key.first;
        else
            EXPECT_EQ (found->second, value) << run << ": NRPN " << key.second << " on channel " << key.first;
    }

    return calmMidi;
}

std::vector<int> hostValues (HostedPlugin& plugin)
{
    const auto& parameters = plugin.get().getParameters();
    std::vector<int> values;

    for (size_t row = 0; row < hostParameterTable.size(); ++row)
        values.push_back (normalisedToA6Value (hostParameterTable[row], parameters[static_cast<int> (row)]->getValue()));

    return values;
}

std::vector<int> tableDefaults()
{
    std::vector<int> values;

    // Going to the normalised value and back applies the same rounding as hostValues, so the two
    // lists can be compared entry by entry.
    for (const auto& row : hostParameterTable)
        values.push_back (normalisedToA6Value (row, a6ValueToNormalised (row, row.defaultValue)));

    return values;
}

// Lists each difference as name, actual value and expected value in brackets: 3 against 5 reads
// "name 3 (5)". Rows beyond the shorter list aren't compared.
juce::String differingRows (const std::vector<int>& actual, const std::vector<int>& expected)
{
    juce::StringArray rows;

    for (size_t row = 0; row < hostParameterTable.size() && row < actual.size() && row < expected.size(); ++row)
        if (actual[row] != expected[row])
            rows.add (juce::String (hostParameterTable[row].shortName) + " " + juce::String (actual[row]) + " ("
                      + juce::String (expected[row]) + ")");

    return rows.joinIntoString (", ");
}

size_t rowNamed (const char* shortName)
{
    for (size_t row = 0; row < hostParameterTable.size(); ++row)
        if (juce::String (hostParameterTable[row].shortName) == shortName)
            return row;

    ADD_FAILURE() << shortName;
    return 0;
}

//==============================================================================
ReportCounter::ReportCounter (HostedPlugin& pluginToWatch) : plugin (pluginToWatch)
{
    for (int row = 0; row < hostParameterCount; ++row)
        plugin.get().getParameters()[row]->addListener (this);
}

ReportCounter::~ReportCounter()
{
    for (int row = 0; row < hostParameterCount; ++row)
        plugin.get().getParameters()[row]->removeListener (this);
}

void ReportCounter::parameterValueChanged (int index, float)
{
    // The guard keeps the index inside the array of counts.
    if (index >= 0 && index < hostParameterCount)
        ++changes[static_cast<size_t> (index)];
}

void ReportCounter::parameterGestureChanged (int, bool)
{
    // Start and end both count, so one complete gesture adds 2.
    ++gestures;
}

void ReportCounter::reset()
{
    for (auto& count : changes)
        count = 0;

    gestures = 0;
}

// Names the rows with at least one report since the last reset. Passing -1 leaves no row out.
juce::String ReportCounter::rowsChangedBut (int exceptRow) const
{
    juce::StringArray rows;

    for (size_t row = 0; row < changes.size(); ++row)
        if (changes[row].load() > 0 && static_cast<int> (row) != exceptRow)
            rows.add (hostParameterTable[row].shortName);

    return rows.joinIntoString (", ");
}

//==============================================================================
std::vector<int> setProjectValues (HostedPlugin& plugin)
{
    struct ProjectValue
    {
        const char* shortName;
        float normalised;
    };

    static constexpr ProjectValue projectValues[] {
        { "P Tempo", 0.25f },       // A6 parameters
        { "P Detune", 0.4f },
        { "O1 Saw", 1.0f },         // a choice: "Neg"
        { "L2 Trig Src", 0.75f },
        { "FX Voice Lvl", 0.2f },   // an interface value
        { "FX R1C1", 0.6f },        // a cell of the effect shown
        { "M O1M1 Lvl", 0.8f },     // a field of a modulation route
    };

    // Each move is a full gesture, and all are sent before the first wait.
    for (const auto& value : projectValues)
        automate (*plugin.parameterNamed (value.shortName), value.normalised);

    // The values are read only after the plug-in has settled. The collected MIDI is dropped;
    // taking it serves just to detect the silence.
    EXPECT_TRUE (waitForEditorSurface (plugin));
    std::vector<BlockMidi> midi;
    EXPECT_TRUE (collectUntilQuiet (plugin, midi));

    // The plug-in holds what the host set, each on the A6's grid, and none is a default.
    const auto values = hostValues (plugin);
    const auto defaults = tableDefaults();

    for (const auto& value : projectValues)
    {
        const auto row = rowNamed (value.shortName);
        EXPECT_EQ (values[row], normalisedToA6Value (hostParameterTable[row], value.normalised)) << value.shortName;
        // A value equal to its default couldn't show whether a later restore worked.
        EXPECT_NE (values[row], defaults[row]) << value.shortName;
    }

    return values;
}
} // namespace orvane::test
