/*
 * Maps stored style and colour names to canonical names and to panel captions. Both caption
 * functions normalise first, so older spellings and unknown names need no entries of their own.
 */
#include "layout/LayoutStyleNames.h"
#include "panels/PanelLeds.h"
#include "widgets/ButtonStyles.h"

#include "editor/ComponentPropertyKeys.h"

namespace
{
struct NamePair
{
    const char* from;
    const char* to;
};

// The left names must match the canonical spelling exactly; a style without a pair here is shown
// as "DEFAULT".
constexpr NamePair buttonStyleCaptions[] {
    { "lightGrey", "LIGHT GREY" },
    { "black", "BLACK" },
    { "darkGrey", "DARK GREY" },
    { "blackRectangle", "BLACK RECTANGLE" },
    { "greyRectangle", "GREY RECTANGLE" },
    { "topBar", "TOP BAR" },
    { "panel", "PANEL COLOR" },
    { "flat", "FLAT" },
};

juce::String lookUp (const juce::String& name, const NamePair* begin, const NamePair* end, const char* otherwise)
{
    for (auto* pair = begin; pair != end; ++pair)
        if (name == pair->from)
            return pair->to;

    return otherwise;
}
} // namespace

juce::String normaliseButtonStyle (const juce::String& name)
{
    const auto style = buttonStyleFromName (name);
    return style == ButtonStyle::none ? juce::String() : buttonStyleName (style);
}

juce::String buttonStyleDisplayName (const juce::String& name)
{
    // For example, "smallGrey" normalises to "darkGrey" and is shown as "DARK GREY".
    return lookUp (normaliseButtonStyle (name), std::begin (buttonStyleCaptions), std::end (buttonStyleCaptions), "DEFAULT");
}

juce::String ledColourDisplayName (const juce::String& name)
{
    const auto colour = normaliseLedColour (name);
    // Green shares the fallback, so an unset colour and an explicit green read the same.
    return colour.isEmpty() || colour == LedColourNames::green ? "GREEN" : colour.toUpperCase();
}
