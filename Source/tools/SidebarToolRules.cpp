/*
 * Turns loosely typed tool state, typed text and page or bank numbers into values the sidebar
 * tools can use. Property reads go through one lookup that makes absent and void alike; the
 * readers then convert, and integers are clamped before they are rounded. The pane rules build on
 * each other: isDigitalFxConfigValid yields the flag that isValidPanePage and validatePanePages
 * take. The functions keep no state between calls, so the caller supplies pages, banks and times.
 */
#include "tools/SidebarToolRules.h"

#include "device/Rounding.h"
#include "effects/DigitalEffectTexts.h"
#include "parameters/ParameterControlRules.h"

#include <cmath>

namespace
{
// Points at the value held by the object itself, not at a copy, so the readers below use it at
// once and do not keep it.
const juce::var* findProperty (const juce::DynamicObject* object, const char* name)
{
    if (object == nullptr)
        return nullptr;

    // An absent property reads as void, the same as JSON null.
    const auto& value = object->getProperty (juce::Identifier (name));
    return value.isVoid() ? nullptr : &value;
}
} // namespace

double readDoubleProperty (const juce::DynamicObject* object, const char* name, double defaultValue)
{
    // An empty name cannot be an Identifier, and no reader stores such a property.
    if (name == nullptr || *name == 0)
        return defaultValue;

    const auto* value = findProperty (object, name);

    if (value == nullptr)
        return defaultValue;

    // A structured value is present but has no number in it, so it reads as 0 and not as the
    // default.
    if (value->isObject() || value->isArray())
        return 0.0;

    // Text without a leading number also becomes 0 here; the default is reserved for properties
    // that are missing or void.
    return static_cast<double> (*value);
}

juce::String readStringProperty (const juce::DynamicObject* object, const char* name, const juce::String& defaultValue)
{
    if (name == nullptr || *name == 0)
        return defaultValue;

    const auto* value = findProperty (object, name);
    return value == nullptr ? defaultValue : value->toString();
}

int clampRoundToInt (double value, int minimum, int maximum) noexcept
{
    // NaN fails every comparison, so the limit below would let it through to the integer
    // conversion.
    if (std::isnan (value))
        return minimum;

    // Limiting comes first because the conversion needs a value that fits an int: 3e9 with a
    // maximum of 127 becomes 127.0 and then 127.
    return roundHalfAwayToInt (juce::jlimit (static_cast<double> (minimum), static_cast<double> (maximum), value));
}

int readClampedIntProperty (const juce::DynamicObject* object, const char* name, double defaultValue, int minimum, int maximum)
{
    return clampRoundToInt (readDoubleProperty (object, name, defaultValue), minimum, maximum);
}

MidiControlInputType parseMidiControlInputType (const juce::String& word)
{
    const auto text = word.trim().toLowerCase();

    // This test must precede the next one, since "nrpn" also contains "rpn". The words from
    // midiControlInputTypeWord all parse back to their own type.
    if (text.contains ("nrpn"))
        return midiControlNrpn;

    if (text.contains ("rpn"))
        return midiControlRpn;

    if (text.contains ("14") || text.contains ("fourteen"))
        return midiControlCc14;

    return midiControlCc7;
}

juce::String midiControlInputTypeWord (int inputType)
{
    switch (inputType)
    {
        case midiControlCc14: return "14bitCc";
        case midiControlNrpn: return "nrpn";
        case midiControlRpn:  return "rpn";
        default:              return "7bitCc";
    }
}

//==============================================================================================
int morphRawAt (double knob, int low, int high, int minimum, int maximum) noexcept
{
    const auto t = juce::jlimit (0.0, 1.0, knob / 100.0);
    // The endpoints may run downwards: knob 25 with low 100 and high 0 gives 100 + 0.25 * -100 =
    // 75. Subtracting as double keeps far-apart endpoints from overflowing an int.
    const auto value = static_cast<double> (low) + t * (static_cast<double> (high) - static_cast<double> (low));
    return juce::jlimit (minimum, maximum, roundHalfAwayToInt (value));
}

juce::String morphEndpointText (int raw, bool panDisplay)
{
    // The fraction maps to 0..100 as a percent or -100..100 as a pan, so raw 0 is hard left and
    // raw 4095 hard right.
    const auto v = juce::jlimit (0, 4095, raw) / 4095.0;
    return percentOrPanText (panDisplay ? v * 200.0 - 100.0 : v * 100.0, panDisplay).toUpperCase();
}

std::optional<double> parsePanValueText (const juce::String& text)
{
    auto rest = text.trim().toUpperCase();

    // The centre mark carries no number, so it is answered before any parsing.
    if (rest == "C")
        return 0.0;

    // The text is upper case by now, so "l 30" and "L30" both leave 30 to parse, while the letter
    // is kept to set the sign afterwards.
    const auto letter = rest.isNotEmpty() ? rest[0] : 0;

    if (letter == 'L' || letter == 'R')
        rest = rest.substring (1).trim();

    const auto number = parseDisplayNumber (rest);

    if (! number.has_value())
        return std::nullopt;

    // After a letter only the magnitude counts; a bare number is read with its own sign,
    // as the pan scale of the endpoints runs from -100 (left) to 100 (right).
    if (letter == 'L')
        return -std::abs (*number);

    if (letter == 'R')
        return std::abs (*number);

    return *number;
}

//==============================================================================================
bool isValidPanePage (int page, bool diagnosticMode, bool digitalFxConfigValid) noexcept
{
    if (page < 1 || page > 11)
        return false;

    if (page >= 8 && page <= 10)
        return diagnosticMode;

    // Pages 1 to 7 need no condition and pass here; page 11 depends on the flag alone, which
    // isDigitalFxConfigValid grants only in diagnostic mode.
    return page != 11 || digitalFxConfigValid;
}

SidebarPanePages validatePanePages (SidebarPanePages pages, bool diagnosticMode, bool digitalFxConfigValid) noexcept
{
    // Both verdicts are taken before anything is replaced, because the collision step must still
    // know which pane held the invalid page.
    const auto topInvalid = ! isValidPanePage (pages.top, diagnosticMode, digitalFxConfigValid);
    const auto bottomInvalid = ! isValidPanePage (pages.bottom, diagnosticMode, digitalFxConfigValid);

    if (topInvalid)
        pages.top = 1;

    if (bottomInvalid)
        pages.bottom = 3;

    if (pages.top == pages.bottom)
    {
        // The pane whose page was valid keeps it. Top 3 with an invalid bottom first gives 3 and
        // 3, then bottom 2; an invalid top over bottom 1 gives 1 and 1, then top 2.
        if (bottomInvalid)
            pages.bottom = pages.top == 2 ? 1 : 2;
        else if (topInvalid)
            pages.top = pages.bottom == 1 ? 2 : 1;
    }

    return pages;
}

bool isDigitalFxConfigValid (SidebarPanePages pages, bool diagnosticMode, bool effectsPageShown) noexcept
{
    // Page 11 counts as well as page 8, so it stays valid on its own after page 8 has left the
    // other pane.
    const auto shows = [&pages] (int page) { return pages.top == page || pages.bottom == page; };
    return diagnosticMode && effectsPageShown && (shows (8) || shows (11));
}

//==============================================================================================
bool isSidebarToolPage (int page) noexcept
{
    return page == 3 || page == 4 || page == 5 || page == 7;
}

juce::String sidebarToolPageName (int page)
{
    switch (page)
    {
        case 3:  return "Morph Knob";
        case 4:  return "Macro";
        case 5:  return "Notes";
        case 7:  return "MIDI Control";
        default: return "Sidebar";
    }
}

juce::String sidebarToolPageKey (int page)
{
    switch (page)
    {
        // These keys are compared with the "page" text of a settings document, so changing one
        // stops documents that carry the former key from matching.
        case 3:  return "morph";
        case 4:  return "macros";
        case 5:  return "notes";
        case 7:  return "midiControl";
        default: return {};
    }
}

bool isMatchingSidebarSettingsDocument (const juce::var& parsed, int page)
{
    const auto* object = parsed.getDynamicObject();

    // The page test matters because other pages have an empty key, which a document without a
    // "page" property would otherwise match.
    if (object == nullptr || ! isSidebarToolPage (page))
        return false;

    return readStringProperty (object, "format", {}) == sidebarSettingsFormat
        && readStringProperty (object, "page", {}) == sidebarToolPageKey (page);
}

juce::String notesScopeWord (int scope)
{
    switch (scope)
    {
        case notesScopeMix:         return "mix";
        case notesScopeBank:        return "bank";
        case notesScopeEnvironment: return "environment";
        default:                    return "program";
    }
}

namespace
{
bool isMixBank (int bank) noexcept
{
    // There is no upper or lower bound check: a negative bank counts as a Program bank, and one
    // above 4 as a Mix bank.
    return bank >= 3;
}
} // namespace

bool isNotesScopeAllowed (int scope, int bank) noexcept
{
    switch (scope)
    {
        case notesScopeProgram:     return ! isMixBank (bank);
        case notesScopeMix:         return isMixBank (bank);
        case notesScopeBank:
        case notesScopeEnvironment: return true;
        default:                    return false;
    }
}

int notesScopeForBank (int scope, int bank) noexcept
{
    if (scope == notesScopeBank || scope == notesScopeEnvironment)
        return scope;

    // The result always satisfies isNotesScopeAllowed for the same bank: a program scope moved to
    // bank 3 becomes mix, and back on bank 2 program.
    return isMixBank (bank) ? notesScopeMix : notesScopeProgram;
}

bool isNotesEditDue (juce::uint32 now, juce::uint32 lastEdit) noexcept
{
    // Unsigned subtraction carries across the wrap: a last edit at 4294967000 and now at 100 are
    // 396 ms apart, so not yet due; at 500 they are 796 apart and due.
    return static_cast<juce::uint32> (now - lastEdit) >= 750u;
}
