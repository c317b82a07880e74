/*
 * Checks how the editor's selection, parameters, control pages and Wedge preset become a JSON
 * document and how they are restored from one. The tests compare the writer's result as one-line
 * text, feed the reader hand-made documents with missing, out-of-range or wrongly typed values,
 * and then join the two in a round trip. The reader also takes the current selection, which fills
 * in for selection keys that the document lacks. The last test covers the text line that reports a
 * restore.
 */
#include <gtest/gtest.h>

#include "editor/PluginSurfaceState.h"

namespace
{
// Text that does not parse gives a void var and no error, so a typo in a test document shows up as
// a value that is not an object.
juce::var json (const juce::String& text)
{
    return juce::JSON::parse (text);
}

// Comparing text makes key order and number format part of the check; two object vars compared
// directly are equal only if they share the same object.
juce::String oneLine (const juce::var& value)
{
    return juce::JSON::toString (value, true);
}
} // namespace

TEST (PluginSurfaceDocument, IsWrittenKeyByKeyInItsOrder)
{
    const auto parameters = json (R"([{"id": "osc1.semitone", "rawValue": 2048, "page": "OSC 1", "section": "OSC 1 TUNING"}])");
    const auto tools = json (R"({"version": 1, "morph": {}, "macros": [], "midiControl": {}})");

    // The braces hold page tab, bank and program in that order. Program 12 lies within 0..227, so
    // the wedgePreset object is written, with the name passed last.
    EXPECT_EQ (oneLine (writePluginSurfaceDocument ({ 4, 2, 37 }, parameters, tools, 12, "Cedar Room")),
               R"({"schema": "orvane.plugin-state.v1", "version": 1, "selectedPageTabIndex": 4, "selectedBankIndex": 2, )"
               R"("selectedProgramIndex": 37, "parameters": [{"id": "osc1.semitone", "rawValue": 2048, "page": "OSC 1", )"
               R"("section": "OSC 1 TUNING"}], "controlPages": {"version": 1, "morph": {}, "macros": [], "midiControl": {}}, )"
               R"("wedgePreset": {"schema": "a6.wedge-preset-assignment.v1", "group": "Alesis Wedge", "program": 12, "name": "Cedar Room"}})");

    // No Wedge preset outside 0..227; the program clamped; parameters always an array.
    EXPECT_EQ (oneLine (writePluginSurfaceDocument ({ 0, 4, 300 }, {}, {}, 228, {})),
               R"({"schema": "orvane.plugin-state.v1", "version": 1, "selectedPageTabIndex": 0, "selectedBankIndex": 4, )"
               R"("selectedProgramIndex": 127, "parameters": []})");
    // Here the types are swapped: an object given as parameters becomes an empty array, and an
    // array given as tools leaves controlPages out. Program -3 is raised to 0.
    EXPECT_EQ (oneLine (writePluginSurfaceDocument ({ 1, 0, -3 }, json ("{}"), json ("[]"), -1, {})),
               R"({"schema": "orvane.plugin-state.v1", "version": 1, "selectedPageTabIndex": 1, "selectedBankIndex": 0, )"
               R"("selectedProgramIndex": 0, "parameters": []})");
}

TEST (PluginSurfaceDocument, OnlyAnObjectIsRead)
{
    const PluginSurfaceSelection current { 2, 1, 55 };

    // juce::var ("{}") is a string that merely contains JSON; the reader does not parse it, so it
    // is refused like a number.
    for (const auto& notAnObject : { juce::var(), juce::var ("{}"), json ("[1]"), juce::var (3), juce::var (true) })
        EXPECT_FALSE (readPluginSurfaceDocument (notAnObject, current).has_value()) << oneLine (notAnObject);

    // Any object counts, whatever its schema says; what it lacks keeps the current state.
    const auto restored = readPluginSurfaceDocument (json (R"({"schema": "something.else.v9"})"), current);
    ASSERT_TRUE (restored.has_value());
    EXPECT_EQ (restored->selection.pageTabIndex, 2);
    EXPECT_EQ (restored->selection.bankIndex, 1);
    EXPECT_EQ (restored->selection.programIndex, 55);
    // The program splits into tens and ones: 55 gives group 50 and number 5.
    EXPECT_EQ (restored->programGroup(), 50);
    EXPECT_EQ (restored->programNumber(), 5);
    // -1 means no Wedge preset.
    EXPECT_EQ (restored->wedgePreset, -1);
    EXPECT_TRUE (restored->parameters.isVoid());
    EXPECT_TRUE (restored->controlPages.isVoid());
}

TEST (PluginSurfaceDocument, SelectionNumbersAreRoundedAndClamped)
{
    struct Case
    {
        const char* key;
        // Spliced into the document unquoted, so a JSON string needs its own escaped quotes: 42 is
        // a number, \"42\" a string.
        const char* stored;   // JSON value text
        int expected;
    };

    // Halves round up, so 12.5 gives 13 and 2.5 gives 3. The upper limits are 127 for the program,
    // 4 for the bank and 5 for the page tab. A key that is present but unusable, such as null,
    // gives 0 and not the current 99.
    const Case cases[] {
        { "selectedProgramIndex", "127", 127 },
        { "selectedProgramIndex", "300", 127 },
        { "selectedProgramIndex", "-5", 0 },
        { "selectedProgramIndex", "12.5", 13 },
        { "selectedProgramIndex", "-0.4", 0 },
        { "selectedProgramIndex", "\"42\"", 42 },
        { "selectedProgramIndex", "\"abc\"", 0 },
        { "selectedProgramIndex", "1e20", 0 },     // beyond 32 bits counts as negative
        { "selectedProgramIndex", "null", 0 },
        { "selectedProgramIndex", "[7]", 0 },
        { "selectedBankIndex", "7", 4 },
        { "selectedBankIndex", "-3", 0 },
        { "selectedBankIndex", "2.5", 3 },
        { "selectedBankIndex", "true", 1 },
        { "selectedBankIndex", "-1e12", 0 },
        { "selectedPageTabIndex", "9", 5 },
        { "selectedPageTabIndex", "-1", 0 },
        { "selectedPageTabIndex", "3", 3 },
        { "selectedPageTabIndex", "\"5\"", 5 },
    };

    const PluginSurfaceSelection current { 1, 3, 99 };

    for (const auto& c : cases)
    {
        const auto restored = readPluginSurfaceDocument (json ("{\"" + juce::String (c.key) + "\": " + c.stored + "}"), current);
        ASSERT_TRUE (restored.has_value()) << c.key << " " << c.stored;

        const auto& s = restored->selection;
        // The keys are C strings, so one side is wrapped in juce::String to compare characters,
        // not pointers. Any key other than the first two is checked against the page tab.
        const auto actual = juce::String (c.key) == "selectedProgramIndex" ? s.programIndex
                          : juce::String (c.key) == "selectedBankIndex"    ? s.bankIndex
                                                                            : s.pageTabIndex;
        EXPECT_EQ (actual, c.expected) << c.key << " " << c.stored;
    }

    const auto top = readPluginSurfaceDocument (json (R"({"selectedProgramIndex": 127})"), current);
    EXPECT_EQ (top->programGroup(), 120);
    EXPECT_EQ (top->programNumber(), 7);
}

TEST (PluginSurfaceDocument, TheWedgeAssignmentIsItsProgramWhenValid)
{
    struct Case
    {
        const char* wedge;
        int expected;
    };

    // Unlike the selection numbers, a fraction is cut off: 12.9 gives 12. A program of "many"
    // counts as 0, which is valid, while a missing program gives -1. Schema and group are not
    // required.
    const Case cases[] {
        { R"({"schema": "a6.wedge-preset-assignment.v1", "group": "Alesis Wedge", "program": 12, "name": "Cedar Room"})", 12 },
        { R"({"program": 0})", 0 },
        { R"({"program": 227})", 227 },
        { R"({"program": 228})", -1 },
        { R"({"program": -1})", -1 },
        { R"({"program": 12.9})", 12 },
        { R"({"program": "31"})", 31 },
        { R"({"program": "many"})", 0 },
        { R"({"name": "Cedar Room"})", -1 },
        { R"(12)", -1 },
        { R"([{"program": 12}])", -1 },
    };

    for (const auto& c : cases)
    {
        const auto restored = readPluginSurfaceDocument (json (juce::String ("{\"wedgePreset\": ") + c.wedge + "}"), {});
        ASSERT_TRUE (restored.has_value());
        EXPECT_EQ (restored->wedgePreset, c.expected) << c.wedge;
    }
}

TEST (PluginSurfaceDocument, RoundTripsThroughItsOwnReader)
{
    const auto tools = json (R"({"version": 1, "morph": {"value": 50}, "macros": [], "midiControl": {}})");
    const auto parameters = json (R"([{"id": "filter1.frequency", "rawValue": 1000, "page": "FILTERS", "section": "FILTER 1"}])");

    const auto written = writePluginSurfaceDocument ({ 5, 3, 118 }, parameters, tools, 200, {});
    // Going through text proves that the values survive being saved and parsed, not just handed
    // over as the same var objects.
    const auto restored = readPluginSurfaceDocument (juce::JSON::parse (juce::JSON::toString (written)), {});

    ASSERT_TRUE (restored.has_value());
    EXPECT_EQ (restored->selection.pageTabIndex, 5);
    EXPECT_EQ (restored->selection.bankIndex, 3);
    EXPECT_EQ (restored->selection.programIndex, 118);
    EXPECT_EQ (restored->wedgePreset, 200);
    EXPECT_EQ (oneLine (restored->parameters), oneLine (parameters));
    EXPECT_EQ (oneLine (restored->controlPages), oneLine (tools));

    const auto notObjectTools = readPluginSurfaceDocument (json (R"({"controlPages": [1], "parameters": {"id": 1}})"), {});
    EXPECT_TRUE (notObjectTools->controlPages.isVoid());
    EXPECT_TRUE (notObjectTools->parameters.isObject());   // passed on as stored; the applier wants an array
}

TEST (PluginSurfaceDocument, RestoreLineNamesTheSlotPageAndCount)
{
    // The braces start with the page tab, but the line prints bank and program first: { 4, 2, 37 }
    // reads bank=2 program=37 page=4. The closing newline is part of the result.
    EXPECT_EQ (describeRestoredPluginSurface ({ 4, 2, 37 }, 0),
               "Restored VST editor state: bank=2 program=37 page=4 parameters=0\n");
    EXPECT_EQ (describeRestoredPluginSurface ({ 0, 0, 127 }, 231),
               "Restored VST editor state: bank=0 program=127 page=0 parameters=231\n");
}
