#pragma once

#include "widgets/A6LcdLabel.h"
#include "widgets/LcdDrawing.h"
#include "widgets/SettingsLcdTextLayout.h"

#include <optional>
#include <vector>

/** The LCD screen for longer texts: setup notes, parameter details and parameter help.

    It shows one fitted line like any LCD label, several fitted lines, or, for texts made
    of headed sections (NAME:/VALUE:, PARAMETER NAME:, DETAILS:), a typeset page whose
    lines are classified, word-wrapped and scaled down to fit. It does not scroll: what
    does not fit is not shown. */
class A6SettingsLcdTextDisplay : public A6LcdLabel
{
public:
    A6SettingsLcdTextDisplay();
    ~A6SettingsLcdTextDisplay() override;

    /** Sets the text without a change notification. */
    void setDisplayText (const juce::String& text);

    /** Bold font of the given height, justification, and the line count of the plain
        multi-line layout (below 2 gives 1). */
    void setTextStyle (float fontHeight, juce::Justification textJustification, int maximumLines);

    /** Margins of the text area (each at least 0), also used as the label's LCD insets. */
    void setTextInsets (int horizontal, int vertical);

    /** Typeset texts with NAME:/VALUE: or SELECTED PARAMETER: headings. */
    void enableNameValueLayout();
    /** Typeset texts with a PARAMETER NAME: heading, in the smaller help sizes. */
    void enableParameterHelpLayout();
    /** Lay out texts with a DETAILS: heading as a details page. */
    void enableDetailsLayout();

    /** The glyph table of the value lines and of the single-line layout. */
    void setLcdFontVariant (LcdFontVariant variant);

    /** In diagnostic mode the COPY/PASTE: and ID: lines are shown and nothing is
        emphasised; otherwise those lines are hidden and body text after the raw value is
        drawn larger. */
    void setDiagnosticLines (bool diagnosticMode);

    /** Height kept free at the bottom of the text area by the typeset layouts. */
    void setReservedBottomHeight (int height);

    /** The DETAILS lines of the current text, wrapped at the given width. */
    std::vector<DetailsLine> buildDetailsLines (int width) const;

    /** The section lines of the current text, wrapped at the given width. */
    std::vector<SectionLine> buildSectionLines (int width) const;

    /** A value line of the sectioned layout as it is drawn: its text, the rectangle it is drawn
        in and where its LCD dots go (the text left after any cut, the dot size), if anywhere. */
    struct PlacedValueLine
    {
        juce::String text;
        juce::Rectangle<int> bounds;
        std::optional<LcdTextPlacement> placement;
    };

    /** The value lines the display draws now, top to bottom; none unless the current text is
        typeset in sections. */
    std::vector<PlacedValueLine> placeValueLines() const;

    /** The layout the current text is drawn with. */
    SettingsLcdLayout getCurrentLayout() const;

    /** The text colour, at 45 % of its alpha while the display is disabled. */
    juce::Colour getEffectiveTextColour() const;

    int getHorizontalInset() const noexcept { return horizontalInset; }
    int getVerticalInset() const noexcept   { return verticalInset; }
    int getMaxLines() const noexcept        { return maxLines; }

    void paint (juce::Graphics& g) override;

private:
    /** The sectioned layout's lines, where they go, and the LCD style of each placed line (read
        for the value lines only). */
    struct SectionedPage
    {
        std::vector<SectionLine> lines;
        PlacedLcdPage page;
        std::vector<LcdTextStyle> valueStyles;
    };

    /** The sectioned page for the current text and size; none when the text area is empty. */
    std::optional<SectionedPage> placeSectionedPage() const;

    void paintPanel (juce::Graphics& g);
    bool getTypesetArea (int& innerWidth, int& availableHeight) const;
    void drawSectionedLayout (juce::Graphics& g);
    void drawDetailsLayout (juce::Graphics& g);
    void drawFittedLine (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> bounds, float fontHeight,
                         juce::Colour colour);

    int maxLines = 1;
    int horizontalInset = 5;
    int verticalInset = 4;
    int reservedBottomHeight = 0;
    LcdFontVariant lcdFontVariant = LcdFontVariant::original;
    bool nameValueLayout = false;
    bool parameterHelpLayout = false;
    bool detailsLayout = false;
    bool showDiagnosticLines = true;
    bool emphasiseAfterRawValue = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6SettingsLcdTextDisplay)
};
