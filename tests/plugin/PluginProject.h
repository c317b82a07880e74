#pragma once

#include "HostedPlugin.h"

#include <gtest/gtest.h>
#include "plugin/HostParameterTable.h"

#include <array>
#include <functional>
#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace orvane::test
{
/** Creating the editor surface takes a few seconds on a slow machine or a sanitizer build;
    the waits end as soon as what they wait for has happened. */
constexpr int surfaceTimeoutMilliseconds = 30000;

/** A saved state as the plug-in writes one: JUCE binary XML of "OrvanePluginState" with these
    attributes, and the editor state document when one is given. */
juce::MemoryBlock stateBlob (const juce::String& attributes, const juce::String& editorStateJson = {});

/** The plug-in's saved state read as the XML document it holds. */
std::unique_ptr<juce::XmlElement> stateXml (const juce::MemoryBlock& state);

/** The editor state document of a saved state in JUCE's single-line JSON form, "(none)"
    without one. */
juce::String editorStateOf (const juce::MemoryBlock& state);

/** The rawValue of each entry of the saved editor state's "parameters", by id; -1 for an A6
    parameter of the host table that the document leaves out. */
std::map<juce::String, int> savedEditorValues (const juce::MemoryBlock& state);

/** The last value of every NRPN the plug-in sent, by channel and number. Each NRPN must be
    its four controllers in wire order within one block. */
std::map<std::pair<int, int>, int> lastNrpnValues (const std::vector<BlockMidi>& midi, const char* run);

/** Fails unless the plug-in's MIDI ended on the last NRPN values that a fresh instance sends
    when the host sets the given normalised values of its first rows once, calmly: what the
    A6 must end with after a run of automation that ended on them. Gives that instance's MIDI. */
std::vector<BlockMidi> expectEndedAsACalmInstance (const std::vector<BlockMidi>& ended, const std::vector<float>& lastValues, const char* run);

/** The A6 value a saved state's "HostParameterValues" holds for each row, in table order;
    -1 for a row it leaves out. */
std::vector<int> savedHostValues (const juce::MemoryBlock& state);

/** The state with one row's saved host value replaced. */
juce::MemoryBlock withSavedHostValue (const juce::MemoryBlock& state, const char* hostId, int value);

/** The state with its editor state document changed by edit, or without one when edit is
    empty. */
juce::MemoryBlock withEditorState (const juce::MemoryBlock& state, const std::function<void (juce::DynamicObject&)>& edit);

/** The table row of a host id. */
size_t rowOfHostId (const char* hostId);

/** Moves one host parameter the way host automation does. */
void automate (juce::AudioProcessorParameter& parameter, float normalised);

/** A host's audio thread that, before every block, gives each of the parameters a random
    value, at the pace of real time, from construction until stop() or destruction. */
class AutomationEveryBlock
{
public:
    AutomationEveryBlock (HostedPlugin& plugin, std::vector<juce::AudioProcessorParameter*> parameters, int seed);
    ~AutomationEveryBlock();

    void stop();

private:
    std::atomic<bool> running { true };
    std::thread audio;
};

/** The plug-in creates its editor surface for the first automated change. */
bool waitForEditorSurface (HostedPlugin& plugin);

/** Runs the message loop, collecting the plug-in's MIDI, until it has sent nothing for a
    while (longer than the editor's delayed second sends), or until the time is out. Each
    message is handed to eachMessage as it is taken, for an A6 that answers. */
bool collectUntilQuiet (HostedPlugin& plugin, std::vector<BlockMidi>& midi,
                        const std::function<void (const BlockMidi&)>& eachMessage = {}, int timeoutMilliseconds = 120000);

/** The host moves one parameter; waits until the plug-in has passed it on to the A6 and has
    gone quiet, so that the surface and its comparisons with the host are done. */
::testing::AssertionResult moveAndSettle (HostedPlugin& plugin, const char* shortName, float normalised);

/** The A6 value the host holds for each of the plug-in's parameters, in table order. */
std::vector<int> hostValues (HostedPlugin& plugin);

/** Every row's default A6 value, as the host holds it. */
std::vector<int> tableDefaults();

/** The rows whose values differ, by short name, as "name actual (expected)". */
juce::String differingRows (const std::vector<int>& actual, const std::vector<int>& expected);

/** The table row of a short name. */
size_t rowNamed (const char* shortName);

/** Counts what each of the plug-in's parameters reports to the host, and the gestures. */
class ReportCounter final : public juce::AudioProcessorParameter::Listener
{
public:
    explicit ReportCounter (HostedPlugin& pluginToWatch);
    ~ReportCounter() override;

    void parameterValueChanged (int index, float) override;
    void parameterGestureChanged (int, bool) override;
    void reset();

    /** The rows that reported a change, by short name, but for the one given. */
    juce::String rowsChangedBut (int exceptRow = -1) const;

    std::atomic<int> gestures { 0 };

private:
    HostedPlugin& plugin;
    std::array<std::atomic<int>, hostParameterCount> changes {};
};

/** Has the host set a value of each kind of row (A6 parameters, a choice, an interface
    value, an effect cell, a route field) and waits until the plug-in has passed them on;
    returns every row's host value then. */
std::vector<int> setProjectValues (HostedPlugin& plugin);
} // namespace orvane::test
