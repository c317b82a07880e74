/*
 * Checks the rules behind the sidebar tools without any user interface: parsing target ids,
 * comparing MIDI assignments, reading JSON settings, interpolating morph values, choosing pane
 * pages and timing note edits. Much of the input is loose text or stored data, so the tables mix
 * well-formed values with odd ones and fix which are accepted, clamped or replaced by a fallback.
 * The functions get their state as arguments, so the tests need no set-up and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include "tools/AssignableTargetId.h"
#include "tools/SidebarToolRules.h"

#include <limits>

namespace
{
// Lets the tests write documents as raw strings. Text that does not parse would give a void var.
juce::var json (const char* text)
{
    return juce::JSON::parse (juce::String (text));
}

//==============================================================================================
TEST (AssignableTargetGrammar, IdsParseAsTheNumbersReadLikeAtoi)
{
    struct Case
    {
        const char* id;
        int macro;                 // parseMacroTargetId
        std::optional<int> nrpn;   // parseInterfaceTargetId
    };

    // Macros are numbered 1 to 8 in the id and 0 to 7 in the result, with -1 for no macro. Leading
    // spaces and trailing letters are tolerated, and missing digits read as 0. That is out of
    // range for a macro but a valid interface number, so "__interface:" gives 0. An oversized
    // interface number stops at the largest int.
    const Case cases[] {
        { "__macro1", 0, {} },         { "__macro08", 7, {} },        { "__macro 3", 2, {} },
        { "__macro3x", 2, {} },        { "__macro0", -1, {} },        { "__macro9", -1, {} },
        { "__macro", -1, {} },         { "__Macro1", -1, {} },        { "__macro-1", -1, {} },
        { "__macro99999999999999", -1, {} },
        { "__interface:3072", -1, 3072 }, { "__interface:", -1, 0 },  { "__interface: 12", -1, 12 },
        { "__interface:12abc", -1, 12 },  { "__interface:-3", -1, {} },
        { "__interface:99999999999", -1, std::numeric_limits<int>::max() },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        EXPECT_EQ (parseMacroTargetId (c.id), c.macro);
        EXPECT_EQ (parseInterfaceTargetId (c.id), c.nrpn);
    }

    // The morph id must match exactly, so a trailing space fails; macro ids follow the number
    // rules above.
    EXPECT_TRUE (isMorphOrMacroTargetId ("__morph"));
    EXPECT_TRUE (isMorphOrMacroTargetId ("__macro8"));
    EXPECT_FALSE (isMorphOrMacroTargetId ("__morph "));
    EXPECT_FALSE (isMorphOrMacroTargetId ("__macro9"));
}

TEST (AssignableTargetGrammar, EffectIdsNeedThreePiecesInRange)
{
    // The arguments are column, row and number, but the id puts the number first. All three are
    // integers, so swapping them would still compile.
    EXPECT_EQ (makeEffectTargetId (1, 0, 3609), "__effect:3609:1:0");

    struct Case
    {
        const char* id;
        bool parses;
        int nrpn, column, row;
    };

    // Empty pieces are skipped, which is why a double colon still parses, and spaces around
    // numbers are ignored. Column 5 is accepted and 6 is not; negative pieces are refused.
    const Case cases[] {
        { "__effect:3609:1:0", true, 3609, 1, 0 },   { "__effect:3609::1:0", true, 3609, 1, 0 },
        { "__effect: 3609 : 5 : 5 ", true, 3609, 5, 5 }, { "__effect:3609:6:0", false, 0, 0, 0 },
        { "__effect:3609:1", false, 0, 0, 0 },       { "__effect:3609:1:0:2", false, 0, 0, 0 },
        { "__effect:-1:1:0", false, 0, 0, 0 },       { "__effect:3609:1:-2", false, 0, 0, 0 },
        { "effect:3609:1:0", false, 0, 0, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        const auto target = parseEffectTargetId (c.id);
        // Fatal, because the checks below dereference the optional.
        ASSERT_EQ (target.has_value(), c.parses);

        if (c.parses)
        {
            EXPECT_EQ (target->nrpn, c.nrpn);
            EXPECT_EQ (target->column, c.column);
            EXPECT_EQ (target->row, c.row);
        }
    }
}

TEST (AssignableTargetGrammar, ModIdsTrimTheFieldAndMatchRoutesExactly)
{
    // The field after the last colon is trimmed and its case ignored, so " Level" works. The route
    // before it must match in case, so "clock mod" fails.
    const auto level = parseModTargetId ("__mod:CLOCK MOD: Level");
    ASSERT_TRUE (level.has_value());
    EXPECT_EQ (level->displayName, "CLOCK MOD LEVEL");
    EXPECT_EQ (level->rawMaximum, 4095);
    EXPECT_FALSE (parseModTargetId ("__mod:clock mod:level").has_value());
    EXPECT_FALSE (parseModTargetId ("__mod:CLOCK MOD:tab").has_value());
}

//==============================================================================================
TEST (MidiControlAssignment, SameSourceTellsNrpnsApartByTheirWholeNumber)
{
    struct Case
    {
        MidiControlAssignment a, b;
        bool same;
        const char* what;
    };

    // The members are type, channel, controller and LSB. Channel 0 meets any channel. Two NRPNs
    // compare as controller * 128 + LSB, so 7 and 1 give 897, 7 and 2 give 898. For 14-bit
    // controllers an LSB of -1 stands for controller + 32, here 39. Different types compare by the
    // controller alone, and a controller of -1 matches nothing.
    const Case cases[] {
        { { midiControlCc7, 1, 7, 0 }, { midiControlCc7, 1, 7, 40 }, true, "7-bit CC ignores the LSB" },
        { { midiControlCc7, 1, 7, 0 }, { midiControlCc7, 0, 7, 0 }, true, "any channel meets channel 1" },
        { { midiControlCc7, 1, 7, 0 }, { midiControlCc7, 2, 7, 0 }, false, "two channels" },
        { { midiControlCc14, 0, 7, 39 }, { midiControlCc14, 0, 7, 40 }, false, "14-bit CC compares the LSB" },
        { { midiControlCc14, 0, 7, -1 }, { midiControlCc14, 0, 7, 39 }, true, "default LSB is controller + 32" },
        { { midiControlNrpn, 0, 7, 1 }, { midiControlNrpn, 0, 7, 2 }, false, "NRPN 897 is not NRPN 898" },
        { { midiControlNrpn, 0, 7, 1 }, { midiControlNrpn, 0, 7, 1 }, true, "one NRPN" },
        { { midiControlRpn, 0, 0, 0 }, { midiControlRpn, 0, 0, 5 }, false, "RPNs by their whole number" },
        { { midiControlCc7, 0, 7, 0 }, { midiControlNrpn, 0, 7, 3 }, true, "across types the controller counts" },
        { { midiControlCc7, 0, -1, 0 }, { midiControlNrpn, 0, -1, 3 }, false, "no controller is no source" },
    };

    for (auto c : cases)
    {
        SCOPED_TRACE (c.what);
        EXPECT_EQ (c.a.sameSourceAs (c.b), c.same);
    }
}

//==============================================================================================
TEST (SidebarToolRules, PropertiesAreReadLenientlyAndClampedBeforeRounding)
{
    const auto object = json (R"({"n": 2.5, "m": -2.5, "s": "12abc", "t": true, "o": {}, "z": null, "huge": 1e300,
                                  "text": 42})");
    // The pointer belongs to the var above, which must stay alive while it is used.
    const auto* o = object.getDynamicObject();

    // Values are converted where possible: "12abc" reads as 12, true as 1, a nested object as 0.
    // The fallback 9 is used for null, a missing or empty name and a null object.
    EXPECT_EQ (readDoubleProperty (o, "n", 9.0), 2.5);
    EXPECT_EQ (readDoubleProperty (o, "s", 9.0), 12.0);
    EXPECT_EQ (readDoubleProperty (o, "t", 9.0), 1.0);
    EXPECT_EQ (readDoubleProperty (o, "o", 9.0), 0.0);
    EXPECT_EQ (readDoubleProperty (o, "z", 9.0), 9.0);
    EXPECT_EQ (readDoubleProperty (o, "absent", 9.0), 9.0);
    EXPECT_EQ (readDoubleProperty (nullptr, "n", 9.0), 9.0);
    EXPECT_EQ (readDoubleProperty (o, "", 9.0), 9.0);
    EXPECT_EQ (readStringProperty (o, "text", "d"), "42");
    EXPECT_EQ (readStringProperty (o, "z", "d"), "d");

    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. The limits apply before the
    // conversion, because 1e300 and infinity do not fit an int; a NaN ends up at the lower limit.
    EXPECT_EQ (readClampedIntProperty (o, "n", 0.0, 0, 10), 3);
    EXPECT_EQ (readClampedIntProperty (o, "m", 0.0, -10, 10), -3);
    EXPECT_EQ (readClampedIntProperty (o, "huge", 0.0, -1, 127), 127);
    EXPECT_EQ (clampRoundToInt (std::numeric_limits<double>::infinity(), 0, 16), 16);
    EXPECT_EQ (clampRoundToInt (-std::numeric_limits<double>::infinity(), 0, 16), 0);
    EXPECT_EQ (clampRoundToInt (std::numeric_limits<double>::quiet_NaN(), -1, 127), -1);
}

TEST (SidebarToolRules, InputTypeWords)
{
    const std::pair<const char*, MidiControlInputType> cases[] {
        { "NRPN", midiControlNrpn }, { " rpn ", midiControlRpn }, { "14-bit", midiControlCc14 },
        { "fourteen", midiControlCc14 }, { "14bitCc", midiControlCc14 }, { "", midiControlCc7 },
        { "cc", midiControlCc7 }, { "7bitCc", midiControlCc7 },
    };

    for (const auto& [word, type] : cases)
    {
        SCOPED_TRACE (word);
        EXPECT_EQ (parseMidiControlInputType (word), type);
        // The word written for a type must read back as the same type, or saved settings would
        // change when loaded.
        EXPECT_EQ (parseMidiControlInputType (midiControlInputTypeWord (type)), type);
    }
}

//==============================================================================================
TEST (SidebarToolRules, MorphKnobInterpolatesBetweenEndpointsEitherWay)
{
    struct Case
    {
        double knob;
        int low, high, minimum, maximum, expected;
    };

    // The knob is a percentage limited to 0 to 100. At 25 from 4095 down to 0 the result is 4095 -
    // 1023.75 = 3071.25, rounded to 3071. The range limits apply to the result, not to the
    // endpoints: halfway from 0 to 200 is 100, where limiting 200 to 127 first would give about
    // 64.
    const Case cases[] {
        { 0.0, 0, 4095, 0, 4095, 0 },       { 100.0, 0, 4095, 0, 4095, 4095 }, { 50.0, 0, 4095, 0, 4095, 2048 },
        { 25.0, 4095, 0, 0, 4095, 3071 },   { 150.0, 10, 20, 0, 127, 20 },     { -5.0, 10, 20, 0, 127, 10 },
        { 50.0, 0, 200, 0, 127, 100 },      { 100.0, 0, 200, 0, 127, 127 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (morphRawAt (c.knob, c.low, c.high, c.minimum, c.maximum), c.expected) << c.knob << " " << c.low << ".." << c.high;
}

TEST (SidebarToolRules, EndpointTextsAndTypedPanValues)
{
    // The flag selects pan notation, where 2048 is the centre and the sides count up to 100. Raw
    // values above the range read as its end, so 9999 gives R 100.0.
    EXPECT_EQ (morphEndpointText (2048, true), "C");
    EXPECT_EQ (morphEndpointText (4095, false), "100.0");
    EXPECT_EQ (morphEndpointText (0, true), "L 100.0");
    EXPECT_EQ (morphEndpointText (9999, true), "R 100.0");

    // A side letter decides the sign, so "L25" and "L-25" both give -25 and "R -25" gives 25;
    // without a letter the number's own sign counts. "C" is valid only alone, and a side letter
    // needs a number.
    const std::pair<const char*, std::optional<double>> cases[] {
        { "C", 0.0 },         { " c ", 0.0 },       { "L25", -25.0 },   { "l 25", -25.0 },  { "L-25", -25.0 },
        { "r25", 25.0 },      { "R -25", 25.0 },    { "-25", -25.0 },   { "25", 25.0 },     { "C25", {} },
        { "L", {} },          { "abc", {} },        { "", {} },
    };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (parsePanValueText (text), expected) << text;
}

//==============================================================================================
TEST (SidebarToolRules, PanePagesStayValidAndDistinct)
{
    struct Case
    {
        SidebarPanePages in;
        bool diagnostic, fxValid;
        SidebarPanePages out;
        const char* what;
    };

    // An invalid top becomes 1, or 2 if the bottom already shows 1: { 10, 1 } gives { 2, 1 }. An
    // invalid bottom becomes 3, or 2 if the top already shows 3: { 3, 8 } gives { 3, 2 }. Equal
    // pages are separated only when one of them had to be replaced, so { 2, 2 } stays.
    const Case cases[] {
        { { 1, 2 }, false, false, { 1, 2 }, "valid pages stay" },
        { { 1, 8 }, false, false, { 1, 3 }, "layout edit leaves the bottom for MORPH KNOB" },
        { { 3, 8 }, false, false, { 3, 2 }, "MORPH KNOB on top: bottom falls back to MONITOR" },
        { { 10, 1 }, false, false, { 2, 1 }, "top falls to 1, collides and becomes MONITOR" },
        { { 11, 5 }, true, false, { 1, 5 }, "DIGITAL FX CONFIG without the EFFECTS page" },
        { { 11, 8 }, true, true, { 11, 8 }, "DIGITAL FX CONFIG beside LAYOUT EDIT" },
        { { 0, 12 }, false, false, { 1, 3 }, "out of range" },
        { { 2, 2 }, false, false, { 2, 2 }, "two valid equal pages stay" },
        { { 2, 0 }, false, false, { 2, 3 }, "bottom invalid, no collision" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EXPECT_EQ (validatePanePages (c.in, c.diagnostic, c.fxValid), c.out);
    }

    // Both flags must be set, and one pane must show page 8 or page 11 itself.
    EXPECT_TRUE (isDigitalFxConfigValid ({ 1, 8 }, true, true));
    EXPECT_TRUE (isDigitalFxConfigValid ({ 11, 2 }, true, true));
    EXPECT_FALSE (isDigitalFxConfigValid ({ 11, 8 }, true, false));
    EXPECT_FALSE (isDigitalFxConfigValid ({ 11, 8 }, false, true));
    EXPECT_FALSE (isDigitalFxConfigValid ({ 1, 2 }, true, true));
}

//==============================================================================================
TEST (SidebarToolRules, SettingsDocumentsMatchByFormatAndPageOnly)
{
    // The version number is ignored, while the format is compared with its case. An array or an
    // empty var is refused, not treated as an error.
    EXPECT_TRUE (isMatchingSidebarSettingsDocument (json (R"({"format":"OrvaneSidebarSettings","page":"morph","version":7})"), 3));
    EXPECT_FALSE (isMatchingSidebarSettingsDocument (json (R"({"format":"OrvaneSidebarSettings","page":"macros"})"), 3));
    EXPECT_FALSE (isMatchingSidebarSettingsDocument (json (R"({"format":"orvaneSidebarSettings","page":"morph"})"), 3));
    EXPECT_FALSE (isMatchingSidebarSettingsDocument (json (R"(["OrvaneSidebarSettings"])"), 3));
    EXPECT_FALSE (isMatchingSidebarSettingsDocument ({}, 5));
    EXPECT_FALSE (isMatchingSidebarSettingsDocument (json (R"({"format":"OrvaneSidebarSettings","page":""})"), 2));

    for (const auto page : { 3, 4, 5, 7 })
        EXPECT_TRUE (isSidebarToolPage (page));

    EXPECT_EQ (sidebarToolPageName (7), "MIDI Control");
    EXPECT_EQ (sidebarToolPageName (2), "Sidebar");
}

// Banks 0 to 2 go with the program scope and 3 and 4 with the mix scope. Moving to the other kind
// of bank swaps the two, the bank and environment scopes stay, and an unknown scope takes the one
// that suits the bank.
TEST (SidebarToolRules, NotesScopesFollowTheBankKind)
{
    // scope, bank -> allowed, scope after the selection moved to the bank
    const std::tuple<int, int, bool, int> cases[] {
        { notesScopeProgram, 0, true, notesScopeProgram },  { notesScopeProgram, 3, false, notesScopeMix },
        { notesScopeMix, 2, false, notesScopeProgram },     { notesScopeMix, 4, true, notesScopeMix },
        { notesScopeBank, 3, true, notesScopeBank },        { notesScopeEnvironment, 0, true, notesScopeEnvironment },
        { 9, 4, false, notesScopeMix },                     { -1, 1, false, notesScopeProgram },
    };

    for (const auto& [scope, bank, allowed, after] : cases)
    {
        EXPECT_EQ (isNotesScopeAllowed (scope, bank), allowed) << scope << " in bank " << bank;
        EXPECT_EQ (notesScopeForBank (scope, bank), after) << scope << " in bank " << bank;
    }

    // An unknown scope number falls back to the word for program.
    EXPECT_EQ (notesScopeWord (2), "bank");
    EXPECT_EQ (notesScopeWord (42), "program");
}

TEST (SidebarToolRules, NotesCommitAfter750MillisecondsAcrossTheCounterWrap)
{
    // The arguments are the current time and the time of the edit, and exactly 750 ms is already
    // due. 0xffffff00 lies 256 ms before the counter wraps, so unsigned subtraction gives 494 +
    // 256 = 750; comparing the two times directly would take the later one for the earlier.
    EXPECT_FALSE (isNotesEditDue (1749, 1000));
    EXPECT_TRUE (isNotesEditDue (1750, 1000));
    EXPECT_FALSE (isNotesEditDue (100, 0xffffff00u));   // 356 ms after the wrap
    EXPECT_TRUE (isNotesEditDue (494, 0xffffff00u));    // 750 ms after the wrap
}
} // namespace
