/*
 * Shows a modal-style panel with a message and buttons, and hands one result to its callback. The
 * constructor measures and creates the buttons, and every later step derives the panel from the
 * overlay's current size: resized() places the buttons, and paint() draws the panel around them.
 * Both depend on the same row wrapping and height calculation, so the margins in those methods
 * have to change together. A button click and Escape both end in deliver(), which lets only the
 * first result through.
 */
#include "overlays/A6AlertOverlay.h"

#include "widgets/LookDrawingHelpers.h"
#include "widgets/WidgetFocus.h"

#include <cmath>

namespace
{
constexpr int buttonHeight = 36;
constexpr int buttonGap = 10;
constexpr float layoutHeightLimit = 10000000.0f;

// Height of the rows with gaps only between them: one row takes 36, two take 82, none takes 0.
int buttonBlockHeight (int rows)
{
    return buttonHeight * rows + buttonGap * juce::jmax (0, rows - 1);
}

bool isPathSeparator (juce::juce_wchar c)
{
    return c == '/' || c == '\\';
}

/** One word cut into pieces no wider than a line: after the last path separator that fits,
    else after the last character that fits (at least one character per piece). */
juce::String breakWord (const juce::String& word, const juce::Font& font, float lineWidth)
{
    juce::String result, rest (word);

    // Each pass removes at least one character, so the loop ends even when a single character is
    // wider than the line.
    while (rest.length() > 1 && font.getStringWidthFloat (rest) > lineWidth)
    {
        int fits = 1;

        while (fits < rest.length() && font.getStringWidthFloat (rest.substring (0, fits + 1)) <= lineWidth)
            ++fits;

        // Looks backwards from the cut for a separator and keeps it at the end of the piece. If
        // five characters of "ab/cdef" fit, the cut moves back to 3 and the first piece is "ab/".
        // A separator at the very start is passed over, as it would leave a piece holding nothing
        // else.
        for (int i = fits; i > 1; --i)
        {
            if (isPathSeparator (rest[i - 1]))
            {
                fits = i;
                break;
            }
        }

        result << rest.substring (0, fits) << "\n";
        rest = rest.substring (fits);
    }

    return result + rest;
}

/** The text with line feeds inside every word wider than a line. Word wrapping breaks only
    at blanks, so a long file path would otherwise run on past the panel's edge. */
juce::String breakOverlongWords (const juce::String& text, const juce::Font& font, float lineWidth)
{
    juce::String result, word;

    // Measures the collected word as a whole and starts the next one. Calling it with no word
    // collected, as between two blanks, adds nothing.
    const auto flushWord = [&]
    {
        result << (font.getStringWidthFloat (word) > lineWidth ? breakWord (word, font, lineWidth) : word);
        word.clear();
    };

    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;

        // Whitespace is copied unchanged, so line feeds and double blanks in the caller's message
        // survive.
        if (juce::CharacterFunctions::isWhitespace (c))
        {
            flushWord();
            result << juce::String::charToString (c);
        }
        else
        {
            word << juce::String::charToString (c);
        }
    }

    // The last word has no whitespace after it to trigger the flush, and would be lost without
    // this call.
    flushWord();
    return result;
}

// Used both to measure words and to lay them out; with two different fonts the inserted breaks
// would not match the drawn lines.
juce::Font messageFont()
{
    return LookDrawing::makeFont (16.0f, true);
}
} // namespace

A6AlertOverlay::A6AlertOverlay (const juce::String& titleText, const juce::String& messageToShow, juce::Colour accentColour,
                                std::vector<AlertButton> buttonsToShow, std::function<void (int)> resultCallback,
                                bool useCompactForm)
    : title (titleText),
      message (messageToShow),
      accent (accentColour),
      buttons (std::move (buttonsToShow)),
      onResult (std::move (resultCallback)),
      compact (useCompactForm)
{
    setInterceptsMouseClicks (true, true);
    setWantsKeyboardFocus (true);

    // buttonWidths and buttonComponents grow together, so one index serves both here and in the
    // wrapped rows.
    for (const auto& entry : buttons)
    {
        auto button = std::make_unique<juce::TextButton> (entry.text);
        button->setLookAndFeel (&buttonLook);
        button->setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        button->setColour (juce::TextButton::textColourOnId, juce::Colours::white);
        button->setTriggeredOnMouseDown (false);
        // The result is captured by value, so the handler does not depend on the loop's entry.
        button->onClick = [this, result = entry.result] { deliver (result); };
        addAndMakeVisible (*button);

        buttonWidths.push_back (buttonWidthForText (entry.text));
        buttonComponents.push_back (std::move (button));
    }

    keepKeyboardFocusOffWidgets (*this); // Return and Escape stay with the overlay
}

// buttonLook is declared after buttonComponents and is therefore destroyed before them. The
// buttons have to let go of it and be deleted here, while it still exists.
A6AlertOverlay::~A6AlertOverlay()
{
    for (auto& button : buttonComponents)
        button->setLookAndFeel (nullptr);

    buttonComponents.clear();
}

void A6AlertOverlay::deliver (int result)
{
    if (resolved)
        return;

    // Set before the callback runs, so a second click or an Escape that arrives during it is
    // ignored.
    resolved = true;

    if (onResult != nullptr)
        onResult (result);
}

// The text width is cut to whole pixels before the padding is added: 40 gives 86 through the lower
// limit, 100 gives 130, and 200 gives 205 through the upper one.
int A6AlertOverlay::buttonWidthForText (const juce::String& text)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (LookDrawing::makeFont (13.0f, true), text, 0.0f, 0.0f);
    const auto textWidth = static_cast<int> (glyphs.getBoundingBox (0, -1, true).getWidth());
    return juce::jlimit (86, 205, textWidth + 30);
}

// Fills rows greedily in the caller's order and returns button indices. The 44 leaves 22 at each
// side of the panel. At panel width 420 there is room for 376: three buttons of 120 would need
// 380, so the third starts a second row. A button too wide for the space still gets a row of its
// own.
std::vector<std::vector<int>> A6AlertOverlay::wrapButtonsIntoRows (int panelWidth) const
{
    const auto available = panelWidth - 44;
    std::vector<std::vector<int>> rows;
    int rowWidth = 0;

    for (size_t i = 0; i < buttonWidths.size(); ++i)
    {
        const auto width = buttonWidths[i];

        if (rows.empty() || rowWidth + buttonGap + width > available)
        {
            rows.emplace_back();
            rowWidth = width;
        }
        else
        {
            rowWidth += buttonGap + width;
        }

        rows.back().push_back (static_cast<int> (i));
    }

    return rows;
}

// Without buttons this still counts one row, so the panel's height always includes space for one.
int A6AlertOverlay::countButtonRows (int panelWidth) const
{
    return juce::jmax (1, static_cast<int> (wrapButtonsIntoRows (panelWidth).size()));
}

juce::AttributedString A6AlertOverlay::messageText (float lineWidth) const
{
    juce::AttributedString text;
    const auto font = messageFont();
    text.append (breakOverlongWords (message, font, lineWidth), font, juce::Colours::white);
    text.setWordWrap (juce::AttributedString::byWord);
    text.setJustification (juce::Justification::topLeft);
    text.setLineSpacing (0.0f);
    return text;
}

// The 52 is the side margin of messageArea() taken twice; measuring at another width would break
// lines differently from paint(). The 108 is the rest of that method's spacing: 18 above and
// below, 50 for the title and 22 over the buttons.
int A6AlertOverlay::preferredPanelHeight (int panelWidth) const
{
    const auto lineWidth = static_cast<float> (juce::jmax (panelWidth - 52, 240));
    juce::TextLayout layout;
    layout.createLayout (messageText (lineWidth), lineWidth, layoutHeightLimit);

    const auto rows = countButtonRows (panelWidth);
    const auto height = static_cast<int> (std::ceil (layout.getHeight())) + buttonGap * juce::jmax (0, rows - 1)
                      + buttonHeight * rows + 108;

    return juce::jmax (height, compact ? 166 : 196);
}

juce::Rectangle<int> A6AlertOverlay::panelBounds() const
{
    const auto width = compact ? juce::jlimit (360, 440, getWidth() - 140) : juce::jlimit (420, 680, getWidth() - 140);
    // Long messages stop growing the panel 60 short of the overlay's top and bottom edges.
    const auto height = juce::jmin (preferredPanelHeight (width), getHeight() - 120);
    return { getWidth() / 2 - width / 2, getHeight() / 2 - height / 2, width, height };
}

// What remains for the message after the title and the button block, using the same row count as
// the panel's height.
juce::Rectangle<int> A6AlertOverlay::messageArea (juce::Rectangle<int> panel) const
{
    auto area = panel.reduced (26, 18);
    area.removeFromTop (50);
    area.removeFromBottom (buttonBlockHeight (countButtonRows (panel.getWidth())) + 22);
    return area;
}

void A6AlertOverlay::paint (juce::Graphics& g)
{
    // The cast selects the overload that takes 0..255; a plain int would be ambiguous with the one
    // that takes a float.
    g.fillAll (juce::Colours::black.withAlpha (static_cast<juce::uint8> (0x94)));

    const auto panel = panelBounds();
    const auto box = panel.toFloat().reduced (0.5f);
    g.setColour (juce::Colour (0xff050607));
    g.fillRoundedRectangle (box, 6.0f);
    g.setColour (juce::Colours::white.withAlpha (static_cast<juce::uint8> (0x80)));
    g.drawRoundedRectangle (box, 6.0f, 1.6f);

    const auto band = panel.reduced (22, 18).removeFromTop (34);
    g.setColour (accent);
    g.fillRoundedRectangle (band.toFloat(), 5.0f);
    g.setColour (juce::Colours::white.withAlpha (static_cast<juce::uint8> (0x3d)));
    g.drawRoundedRectangle (band.toFloat(), 5.0f, 1.0f);

    g.setColour (juce::Colours::white);
    g.setFont (LookDrawing::makeFont (18.0f, true));
    g.drawFittedText (title, band.reduced (14, 4), juce::Justification::centredLeft, 1);

    const auto area = messageArea (panel);

    // The compact form fits the message into two centred lines and skips the full layout, although
    // its panel height was still measured with that layout.
    if (compact)
    {
        g.setFont (LookDrawing::makeFont (16.0f, true));
        g.drawFittedText (message, area, juce::Justification::centred, 2);
        return;
    }

    // Laid out in full and not clipped: a message too long for a capped panel runs on over
    // the button block rather than losing its end.
    const auto lineWidth = static_cast<float> (area.getWidth());
    juce::TextLayout layout;
    layout.createLayout (messageText (lineWidth), lineWidth, layoutHeightLimit);
    layout.draw (g, { static_cast<float> (area.getX()), static_cast<float> (area.getY()),
                      static_cast<float> (area.getWidth()), layout.getHeight() });
}

bool A6AlertOverlay::keyPressed (const juce::KeyPress& key)
{
    const auto modifiers = key.getModifiers();

    // Other keys are reported as unused, so JUCE offers them to the parent component.
    if (key.getKeyCode() != juce::KeyPress::escapeKey || modifiers.isShiftDown() || modifiers.isCtrlDown() || modifiers.isAltDown())
        return false;

    deliver (0);
    return true;
}

void A6AlertOverlay::resized()
{
    const auto panel = panelBounds();
    const auto rows = wrapButtonsIntoRows (panel.getWidth());
    const auto rowCount = static_cast<int> (rows.size());
    // The block ends 20 above the panel's bottom edge, which also leaves 20 between it and the
    // message area.
    auto rowTop = panel.getBottom() - buttonBlockHeight (rowCount) - 20;

    for (const auto& row : rows)
    {
        int rowWidth = buttonGap * (static_cast<int> (row.size()) - 1);

        for (auto index : row)
            rowWidth += buttonWidths[static_cast<size_t> (index)];

        // Centres each row by itself: buttons of 100 and 86 make a row of 196, which starts 112
        // into a panel 420 wide.
        auto x = panel.getX() + panel.getWidth() / 2 - rowWidth / 2;

        for (auto index : row)
        {
            const auto width = buttonWidths[static_cast<size_t> (index)];
            buttonComponents[static_cast<size_t> (index)]->setBounds (x, rowTop, width, buttonHeight);
            x += width + buttonGap;
        }

        rowTop += buttonHeight + buttonGap;
    }
}
