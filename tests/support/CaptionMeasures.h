#pragma once

#include "panels/EnvelopeGraphDisplay.h"
#include "widgets/A6PanelButtonLookAndFeel.h"
#include "widgets/A6SettingsLcdTextDisplay.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>

/** Whether a caption shows whole in the box its widget paints it in, measured here with the
    font it is painted in: each helper answers with an empty text when it does, else with what
    is cut short. JUCE's fitted text squeezes a line down to 0.7 of its width before it cuts it. */
namespace orvane::test
{
/** The width JUCE's fitted text gives a line set in the font before squeezing it. */
inline float lineWidthIn (const juce::Font& font, const juce::String& line)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, line.trim(), 0.0f, 0.0f);
    return glyphs.getNumGlyphs() == 0 ? 0.0f
                                      : glyphs.getGlyph (glyphs.getNumGlyphs() - 1).getRight() - glyphs.getGlyph (0).getLeft();
}

inline bool squeezesInto (const juce::Font& font, const juce::String& line, float width)
{
    return lineWidthIn (font, line) * 0.7f < width;
}

/** A text as TextFitting set it for its box, measured here: every line in the font height it
    is set in squeezes into the box's width, the lines stack within its height, and together
    they are the text. */
inline juce::String fittedTextShortfall (const juce::String& text, const TextFitting::FittedText& fitted, const juce::Font& ownFont,
                                         juce::Rectangle<int> area)
{
    const auto font = ownFont.withHeight (fitted.fontHeight);

    if (fitted.lines.joinIntoString (" ") != text.trim())
        return "set as \"" + fitted.lines.joinIntoString (" / ") + "\"";

    if (fitted.lines.size() > 1 && fitted.fontHeight * static_cast<float> (fitted.lines.size()) > static_cast<float> (area.getHeight()) + 0.01f)
        return juce::String (fitted.lines.size()) + " lines of " + juce::String (fitted.fontHeight) + " px in "
               + juce::String (area.getHeight()) + " px";

    for (const auto& line : fitted.lines)
        if (! squeezesInto (font, line, static_cast<float> (area.getWidth())))
            return "\"" + line + "\" is " + juce::String (lineWidthIn (font, line)) + " px wide at " + juce::String (fitted.fontHeight)
                   + " px in " + juce::String (area.getWidth()) + " px";

    return {};
}

/** A text button of the hardware-key look: its legend shows whole in the legend's area. */
inline juce::String legendShortfall (const juce::TextButton& button)
{
    return fittedTextShortfall (button.getButtonText(), A6PanelButtonLookAndFeel::fitLegend (button),
                                A6PanelButtonLookAndFeel::legendFont (button), A6PanelButtonLookAndFeel::legendArea (button));
}

/** The value lines a sectioned LCD screen draws for a name, in LCD dots: together they are the
    name, none is cut short, and each lies inside the rectangle it is drawn in. */
inline juce::String valueLinesShortfall (const A6SettingsLcdTextDisplay& display, const juce::String& name)
{
    juce::StringArray shown;

    for (const auto& value : display.placeValueLines())
    {
        if (shown.joinIntoString (" ") == name)
            break;

        if (! value.placement.has_value())
            return "\"" + value.text + "\" is not drawn";

        const auto& placed = *value.placement;
        const auto right = placed.x + static_cast<float> (placed.columns) * placed.pixelSize;

        if (placed.text != value.text || right > static_cast<float> (value.bounds.getRight()) + 0.01f)
            return "\"" + value.text + "\" is drawn as \"" + placed.text + "\" reaching " + juce::String (right) + " of "
                   + juce::String (value.bounds.getRight());

        shown.add (placed.text);
    }

    return shown.joinIntoString (" ") == name ? juce::String() : "shown as \"" + shown.joinIntoString (" / ") + "\"";
}

/** The stage names of an envelope graph as it draws them now: each fits its box in the label
    font, the drawn names keep clear of each other and stay on the label row. */
inline juce::String stageNamesShortfall (const EnvelopeGraphDisplay& graph)
{
    const auto geometry = EnvelopeGraphDisplay::computeGeometry (graph.getWidth(), graph.getHeight(), graph.getStages(),
                                                                 graph.getOffset(), graph.isNegativePolarity());
    const auto labels = EnvelopeGraphDisplay::stageLabels (geometry, graph.getStages());
    const auto font = EnvelopeGraphDisplay::stageLabelFont();
    const auto row = geometry.labelArea.toFloat();
    auto previousRight = row.getX();

    for (const auto& label : labels)
    {
        const auto box = label.area.toFloat();

        if (! squeezesInto (font, label.text, box.getWidth()))
            return "\"" + label.text + "\" is " + juce::String (lineWidthIn (font, label.text)) + " px wide in " + label.area.toString();

        // Where the centred text lies, squeezed to its box when it is wider.
        const auto width = juce::jmin (lineWidthIn (font, label.text), box.getWidth());
        const auto left = box.getCentreX() - width / 2.0f;

        if (left < previousRight - 0.01f || left + width > row.getRight() + 0.01f)
            return "\"" + label.text + "\" from " + juce::String (left) + " to " + juce::String (left + width) + " meets its neighbour or leaves the row "
                   + geometry.labelArea.toString();

        previousRight = left + width;
    }

    return {};
}
} // namespace orvane::test
