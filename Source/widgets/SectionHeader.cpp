#include "widgets/SectionHeader.h"

#include "widgets/LookDrawingHelpers.h"

SectionHeader::SectionHeader (const juce::String& initialTitle)
    : title (initialTitle)
{
}

void SectionHeader::setTitle (const juce::String& newTitle)
{
    title = newTitle;
    repaint();
}

void SectionHeader::setHeaderColour (juce::Colour newColour)
{
    headerColour = newColour;
    repaint();
}

void SectionHeader::setHighlighted (bool shouldBeHighlighted)
{
    if (highlighted == shouldBeHighlighted)
        return;

    highlighted = shouldBeHighlighted;
    repaint();
}

void SectionHeader::mouseUp (const juce::MouseEvent&)
{
    if (onClick != nullptr)
        onClick();
}

void SectionHeader::paint (juce::Graphics& g)
{
    const auto width = getWidth();
    const auto height = getHeight();
    const juce::Rectangle<float> bar (1.0f, 1.0f, static_cast<float> (juce::jmax (0, width - 2)),
                                      static_cast<float> (juce::jmax (0, height - 2)));

    g.setColour (headerColour);
    g.fillRoundedRectangle (bar, 4.0f);

    if (highlighted)
    {
        g.setColour (juce::Colours::white.withAlpha (static_cast<juce::uint8> (214)));
        g.drawRoundedRectangle (bar, 4.0f, 1.5f);
    }

    LookDrawing::drawFittedText (g, title, LookDrawing::makeFont (16.0f, true), juce::Colours::white,
                                 { 10, 0, juce::jmax (0, width - 20), juce::jmax (0, height) },
                                 juce::Justification::centredLeft, 1);
}
