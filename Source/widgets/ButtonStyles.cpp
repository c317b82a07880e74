/*
 * Translates between style names and ButtonStyle values through one table that both directions
 * search from the top, and sets button colours under the TextButton colour ids.
 */
#include "widgets/ButtonStyles.h"

#include "editor/ComponentPropertyKeys.h"

#include <utility>

namespace
{
// Order matters: where a style has two names, the canonical one must come first, since
// buttonStyleName returns the first match. The entries hold addresses, so building the table reads
// no string that might be constructed later.
const std::pair<const juce::String*, ButtonStyle> styleNames[] {
    { &ButtonStyleNames::lightGrey, ButtonStyle::lightGrey },
    { &ButtonStyleNames::black, ButtonStyle::black },
    { &ButtonStyleNames::smallBlack, ButtonStyle::black },
    { &ButtonStyleNames::darkGrey, ButtonStyle::darkGrey },
    { &ButtonStyleNames::smallGrey, ButtonStyle::darkGrey },
    { &ButtonStyleNames::blackRectangle, ButtonStyle::blackRectangle },
    { &ButtonStyleNames::largeBlack, ButtonStyle::blackRectangle },
    { &ButtonStyleNames::greyRectangle, ButtonStyle::greyRectangle },
    { &ButtonStyleNames::largeGrey, ButtonStyle::greyRectangle },
    { &ButtonStyleNames::flat, ButtonStyle::flat },
    { &ButtonStyleNames::topBar, ButtonStyle::topBar },
    { &ButtonStyleNames::panel, ButtonStyle::panel },
};
} // namespace

ButtonStyle buttonStyleFromName (const juce::String& name)
{
    const auto trimmed = name.trim();

    for (const auto& [styleName, style] : styleNames)
        if (trimmed == *styleName)
            return style;

    return ButtonStyle::none;
}

juce::String buttonStyleName (ButtonStyle style)
{
    for (const auto& [styleName, named] : styleNames)
        if (named == style)
            return *styleName;

    // Reached for none, which has no table entry; reading the name back then gives flat, not none.
    return ButtonStyleNames::flat;
}

void setButtonColours (juce::Button& button, juce::Colour colour, juce::Colour onColour)
{
    button.setColour (juce::TextButton::buttonColourId, colour);
    button.setColour (juce::TextButton::buttonOnColourId, onColour);
}

// One text colour for both states, so toggling changes only the face.
void setButtonColours (juce::Button& button, juce::Colour colour, juce::Colour onColour, juce::Colour text)
{
    setButtonColours (button, colour, onColour);
    button.setColour (juce::TextButton::textColourOffId, text);
    button.setColour (juce::TextButton::textColourOnId, text);
}
