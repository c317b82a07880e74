/*
 * Computes where everything on the settings panel goes, as plain rectangles, without touching a
 * component. settingsPanelBounds places the panel under the top bar, computeSettingsPageFrame
 * divides it into content and help areas, and one layout function per page fills the content area.
 * Those functions cut the area into bands with Column and the bands into strips with Row, so the
 * order of the calls is the order on screen. Both cutters limit each piece to the room left, so a
 * small panel yields cut or empty rectangles instead of overlapping or negative ones.
 */
#include "overlays/SettingsPanelLayout.h"

#include "device/Rounding.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace
{
using Rect = juce::Rectangle<int>;

/** The part of r that lies in area (an empty rectangle on area's edge when none does). */
Rect limitTo (Rect area, Rect r)
{
    const auto left = std::clamp (r.getX(), area.getX(), area.getRight());
    const auto top = std::clamp (r.getY(), area.getY(), area.getBottom());
    // The lower limit is left and not the area's edge, so the width cannot become negative. A
    // rectangle wholly to the right of the area ends up with left and right both on the area's
    // right edge.
    const auto right = std::clamp (r.getRight(), left, area.getRight());
    const auto bottom = std::clamp (r.getBottom(), top, area.getBottom());
    return { left, top, right - left, bottom - top };
}

/** Hands out horizontal bands from the top of an area; heights and gaps are limited by the
    room left. */
class Column
{
public:
    explicit Column (Rect areaToFill) : area (areaToFill), y (areaToFill.getY()) {}

    Rect take (int height)
    {
        // With 10 left, a request for 34 gives a band 10 high; after that each band is empty and
        // lies on the bottom edge. A negative height counts as 0, so y never moves back up.
        const auto h = std::clamp (height, 0, left());
        const Rect band { area.getX(), y, area.getWidth(), h };
        y += h;
        return band;
    }

    void gap (int n) { y += std::clamp (n, 0, left()); }
    // Uses up the column: whatever is taken afterwards is empty.
    Rect rest() { return take (left()); }

private:
    int left() const { return std::max (0, area.getBottom() - y); }

    Rect area;
    int y;
};

/** Hands out vertical strips of a band from its left or right end; widths and gaps are
    limited by the room left between the two ends. */
class Row
{
public:
    explicit Row (Rect band) : area (band), x (band.getX()), right (band.getRight()) {}

    Rect take (int width)
    {
        const auto w = std::clamp (width, 0, left());
        const Rect strip { x, area.getY(), w, area.getHeight() };
        x += w;
        return strip;
    }

    Rect takeFromRight (int width)
    {
        const auto w = std::clamp (width, 0, left());
        // The right end moves first, and its new position is then the left edge of the strip.
        // Successive calls therefore place strips from the outside inwards, the first one at the
        // far right.
        right -= w;
        return { right, area.getY(), w, area.getHeight() };
    }

    void gap (int n) { x += std::clamp (n, 0, left()); }
    void gapFromRight (int n) { right -= std::clamp (n, 0, left()); }
    Rect rest() { return take (left()); }
    // Measured between the two moving ends, so strips taken from the left and from the right can
    // never overlap.
    int left() const { return std::max (0, right - x); }

private:
    Rect area;
    int x, right;
};

/** Strips of the given widths, left to right and `gap` apart. */
void takeInTurn (Row& row, int gap, std::initializer_list<std::pair<Rect*, int>> strips)
{
    bool first = true;

    // The pairs hold pointers to the caller's rectangles, so each result is written straight into
    // the layout. Gaps are placed only between strips; a caller that goes on with the same row
    // adds its own gap.
    for (const auto& [strip, width] : strips)
    {
        if (! first)
            row.gap (gap);

        *strip = row.take (width);
        first = false;
    }
}

/** A caption with its control 3 below it, centred in the cell, 28 high and at most
    maximumWidth wide. */
SettingsCell placeCell (Rect cell, int maximumWidth)
{
    Column column (cell);
    SettingsCell placed;
    // 13, 3 and 28 add up to 44, the row height that layoutProgramSettingsPage takes. Raising one
    // of them alone would cut the control.
    placed.caption = column.take (13);
    column.gap (3);
    const auto band = column.take (28);
    // withY holds the top edge on the band's, so only the horizontal position is centred: in a
    // cell 282 wide, a control of 206 starts 38 from the left.
    placed.control = band.withSizeKeepingCentre (std::min (band.getWidth(), maximumWidth), band.getHeight())
                         .withY (band.getY());
    return placed;
}

/** A caption, then `count` buttons sharing the rest equally, all 8 apart. */
template <size_t count>
void placeCaptionedButtons (Rect band, int captionWidth, Rect& caption, std::array<Rect*, count> buttons)
{
    Row row (band);
    caption = row.take (captionWidth);
    row.gap (8);
    // With 208 left and three buttons this is (208 - 16) / 3 = 64. A remainder stays unused at the
    // right end, and in a very narrow band the result is negative, which Row::take turns into an
    // empty strip.
    const auto each = (row.left() - 8 * static_cast<int> (count - 1)) / static_cast<int> (count);

    for (size_t i = 0; i < count; ++i)
    {
        if (i > 0)
            row.gap (8);

        *buttons[i] = row.take (each);
    }
}

MidiPortRow placePortRow (Rect band)
{
    Row row (band);
    MidiPortRow placed;
    placed.caption = row.take (100);
    // Both channel parts are taken from the right before the port list gets the rest, so only the
    // port list stretches. A band 600 wide gives it 600 - 100 - 96 - 78 - 8 = 318.
    placed.channelList = row.takeFromRight (96);
    placed.channelCaption = row.takeFromRight (78);
    row.gapFromRight (8);
    placed.portList = row.rest();
    return placed;
}
} // namespace

//==============================================================================================
const char* settingsPageTitle (int page) noexcept
{
    switch (page)
    {
        case settingsPageA6:         return "A6 Settings";
        case settingsPageProgram:    return "Program Settings";
        case settingsPageMidi:       return "MIDI Settings";
        case settingsPageLibrarian:  return "Librarian";
        case settingsPageGeneration: return "Generation";
        default:                     return "";
    }
}

int settingsPageAfterButton (int currentPage, bool panelVisible, int pressed) noexcept
{
    // Only a press on the page now showing closes the panel. While the panel is hidden, a press on
    // the remembered page opens it again.
    return panelVisible && pressed == currentPage ? settingsPageNone : pressed;
}

int settingsPanelHeight (int page) noexcept
{
    // These heights are tied to the page layouts. The frame uses 66 of them for margins and title,
    // which leaves the Program page 404 for the 397 its rows add up to, and the Librarian 304 for
    // 296. A row added to a page needs a larger number here.
    switch (page)
    {
        case settingsPageA6:
        case settingsPageProgram:    return 470;
        case settingsPageMidi:
        case settingsPageLibrarian:  return 370;
        case settingsPageGeneration: return 420;
        default:                     return 190;
    }
}

juce::Rectangle<int> settingsPanelBounds (juce::Rectangle<int> topBar, double scale, int page)
{
    // The panel starts slightly above the bar's lower edge, 8 at scale 1 and 10 at 1.25. The
    // minimum of 1 keeps them overlapping when a tiny scale rounds to 0. The panel's height is not
    // scaled.
    const auto overlap = std::max (roundHalfAwayToInt (8.0 * scale), 1);
    return { topBar.getX(), topBar.getBottom() - overlap, topBar.getWidth(), settingsPanelHeight (page) };
}

SettingsPageFrame computeSettingsPageFrame (juce::Rectangle<int> panel)
{
    const auto width = std::max (panel.getWidth() - 32, 0);
    const auto below = std::max (panel.getHeight() - 24, 0);
    const auto titleBand = std::min (below, 42);
    const auto height = below - titleBand;
    const auto x0 = panel.getX() + 16;
    const auto y0 = panel.getY() + 12 + titleBand;

    // The help takes a quarter of the width but at least 240, unless the whole width is less. For
    // a panel 832 wide, 800 remain inside the margins: help 240, a gap of 16 and content 544.
    const auto helpWidth = std::min (width, std::max (width / 4, 240));
    const auto beside = width - helpWidth;
    const auto contentWidth = beside - std::min (beside, 16);

    return { { x0, y0, contentWidth, height }, { x0 + beside, y0, helpWidth, height } };
}

//==============================================================================================
A6SettingsPageLayout layoutA6SettingsPage (juce::Rectangle<int> content)
{
    A6SettingsPageLayout placed;
    Column column (content);

    placed.syncHeading = column.take (30);
    column.gap (10);

    Row buttons (column.take (34));
    // The lower limit can exceed the room: at a content width of 300 each button asks for 120, and
    // the row cuts the third to 40.
    const auto buttonWidth = std::clamp ((content.getWidth() - 20) / 3, 120, 145);
    auto& sync = placed.syncButtons;
    takeInTurn (buttons, 10, { { &sync[0], buttonWidth }, { &sync[1], buttonWidth }, { &sync[2], buttonWidth } });

    column.gap (16);
    placed.engineHeading = column.take (30);
    column.gap (10);

    Row engines (column.take (34));
    const auto half = std::max ((content.getWidth() - 16) / 2, 1);
    // Each half becomes a row of its own, so a long list cannot reach into the other engine's
    // half.
    Row oscHalf (engines.take (half));
    engines.gap (16);
    Row filterHalf (engines.take (half));

    placed.oscEngineCaption = oscHalf.take (105);
    oscHalf.gap (8);
    placed.oscEngineList = oscHalf.rest();
    placed.filterEngineCaption = filterHalf.take (105);
    filterHalf.gap (8);
    placed.filterEngineList = filterHalf.rest();

    column.gap (12);
    placed.globalHeading = column.take (30);
    column.gap (8);

    Row displays (column.rest());
    placed.panelTabDisplay = displays.take (std::max ((content.getWidth() - 10) / 2, 1));
    displays.gap (10);
    // Taking the rest gives this display the odd pixel: a width of 885 is divided into 437, 10 and
    // 438.
    placed.midiTabDisplay = displays.rest();
    return placed;
}

ProgramSettingsPageLayout layoutProgramSettingsPage (juce::Rectangle<int> content)
{
    // Cells of the rows, by the index of their control.
    enum : int
    {
        // The numbers index placed.cells and follow the first sixteen enumerators of
        // ProgramControl, so an insertion there has to be repeated here at the same position.
        squareWidthFix, envelopeTimeResponse, defaultPage, sidebarTop, sidebarBottom, digitalFxParameters,
        layoutColour, defaultLedColour, lcdColour, lcdScreenType, valueBoxColour, dropdownColour, font,
        diagnosticMode, unsavedWarnings, autoSaveTools, none = -1
    };

    constexpr int listWidth = 206, toggleWidth = 92;

    ProgramSettingsPageLayout placed;
    Column column (content);
    const auto cellWidth = std::max ((content.getWidth() - 2 * 18) / 3, 1);

    const auto placeRow = [&] (std::array<int, 3> controls, int maximumWidth)
    {
        Row row (column.take (44));

        for (size_t i = 0; i < controls.size(); ++i)
        {
            if (i > 0)
                row.gap (18);

            const auto cell = row.take (cellWidth);

            // The test must come before the cast, which would turn -1 into a huge index. A cell
            // marked none still takes its strip of the row, which keeps the columns aligned.
            if (controls[i] != none)
                placed.cells[static_cast<size_t> (controls[i])] = placeCell (cell, maximumWidth);
        }
    };

    placed.defaultsHeading = column.take (30);
    column.gap (5);
    placeRow ({ defaultPage, sidebarTop, sidebarBottom }, listWidth);
    column.gap (5);
    placeRow ({ diagnosticMode, unsavedWarnings, autoSaveTools }, toggleWidth);
    column.gap (5);

    const auto resetBand = column.take (28);
    placed.resetWarnings = resetBand.withSizeKeepingCentre (std::min (166, resetBand.getWidth()), resetBand.getHeight())
                               .withY (resetBand.getY());
    column.gap (10);

    placed.lookAndFeelHeading = column.take (30);
    column.gap (5);
    placeRow ({ squareWidthFix, envelopeTimeResponse, layoutColour }, listWidth);
    column.gap (5);
    placeRow ({ valueBoxColour, lcdColour, lcdScreenType }, listWidth);
    column.gap (5);
    placeRow ({ dropdownColour, font, defaultLedColour }, listWidth);
    column.gap (5);
    placeRow ({ digitalFxParameters, none, none }, listWidth);
    return placed;
}

MidiSettingsPageLayout layoutMidiSettingsPage (juce::Rectangle<int> content)
{
    MidiSettingsPageLayout placed;
    Column column (content);

    placed.connectionHeading = column.take (30);
    column.gap (12);
    placed.a6Input = placePortRow (column.take (32));
    column.gap (10);
    placed.a6Output = placePortRow (column.take (32));
    column.gap (10);

    // Not a placePortRow, because this row also holds the open button and has gaps around the
    // channel caption. The fixed parts on the right take 372, so a content width of 884 leaves 412
    // for the port list.
    Row controller (column.take (32));
    placed.controller.caption = controller.take (100);
    placed.openControllerInput = controller.takeFromRight (174);
    controller.gapFromRight (8);
    placed.controller.channelList = controller.takeFromRight (96);
    controller.gapFromRight (8);
    placed.controller.channelCaption = controller.takeFromRight (78);
    controller.gapFromRight (8);
    placed.controller.portList = controller.rest();
    column.gap (10);

    Row mode (column.take (32));
    placed.modeCaption = mode.take (100);
    // Caption, strips and gaps need 754 in all. In a narrower page the last strip suffers first:
    // at 700, openOutput gets 122 of its 176.
    takeInTurn (mode, 8, { { &placed.modeList, 150 }, { &placed.scanDevices, 146 }, { &placed.openInput, 158 },
                           { &placed.openOutput, 176 } });

    column.gap (14);
    placed.behaviourHeading = column.take (30);
    column.gap (12);

    Row behaviour (column.take (32));
    takeInTurn (behaviour, 10, { { &placed.followIncoming, 170 }, { &placed.sendImmediately, 170 }, { &placed.sendShownValues, 180 } });
    return placed;
}

LibrarianPageLayout layoutLibrarianPage (juce::Rectangle<int> content)
{
    // Per row: the storage action of its left and right button.
    constexpr std::array<std::array<int, 2>, 5> rowActions { { { 8, 9 }, { 1, 0 }, { 3, 2 }, { 5, 4 }, { 7, 6 } } };
    constexpr int setStorageAction = 10;

    const auto cw = content.getWidth();
    const auto captionColumn = std::clamp (cw / 4, 150, 210);
    // The 28 are the two gaps of 14 in each row. At a width of 884 the captions take 210 and each
    // button 323, which fills the row exactly.
    const auto buttonWidth = std::max ((cw - captionColumn - 28) / 2, 1);

    LibrarianPageLayout placed;
    Column column (content);
    placed.heading = column.take (30);
    column.gap (12);

    for (size_t r = 0; r < rowActions.size(); ++r)
    {
        Row row (column.take (34));
        const auto captionSlot = row.take (std::min (cw, captionColumn));
        placed.rowCaptions[r] = captionSlot.withSizeKeepingCentre (captionSlot.getWidth(), std::min (30, captionSlot.getHeight()));
        row.gap (14);
        // The left button takes the first action of the pair, which from the second row on is the
        // load action, with the save action to its right.
        placed.actionButtons[static_cast<size_t> (rowActions[r][0])] = row.take (buttonWidth);
        row.gap (14);
        placed.actionButtons[static_cast<size_t> (rowActions[r][1])] = row.take (buttonWidth);
        column.gap (10);
    }

    const auto slot = column.take (34);
    const auto besideCaptions = slot.withTrimmedLeft (std::min (cw, captionColumn));
    // Centred below the two button columns and not below the whole page. In a narrow page the
    // minimum button width can exceed the space, so limitTo cuts the result to its slot.
    const Rect centred { besideCaptions.getX() + (besideCaptions.getWidth() - buttonWidth) / 2, slot.getY(), buttonWidth, slot.getHeight() };
    placed.actionButtons[setStorageAction] = limitTo (slot, centred);
    return placed;
}

GenerationPageLayout layoutGenerationPage (juce::Rectangle<int> content, bool diagnosticMode)
{
    GenerationPageLayout placed;
    Column column (content);
    const auto cw = content.getWidth();

    // Two centred rows of six category buttons.
    const auto block = column.take (78);
    // The 40 are the five gaps of 8. A width of 884 gives buttons of 140 that take 880 with their
    // gaps, and rowLeft moves them 2 to the right to share the remainder.
    const auto buttonWidth = std::max ((cw - 40) / 6, 0);
    const auto rowLeft = content.getX() + (cw - (6 * buttonWidth + 5 * 8)) / 2;

    for (int i = 0; i < 12; ++i)
    {
        // Button 8 falls in column 2 of the second row. That row starts 44 down and is 34 high,
        // which together make the 78 taken for the block.
        const Rect button { rowLeft + (i % 6) * (buttonWidth + 8), block.getY() + (i / 6) * 44, buttonWidth, 34 };
        placed.categoryButtons[static_cast<size_t> (i)] = limitTo (block, button);
    }

    column.gap (12);
    Row split (column.rest());
    const auto leftArea = split.take (std::max (0, std::min (cw, (cw - 18) / 2)));
    split.gap (18);
    const auto rightArea = split.rest();

    // Left column: risk, options, voice mode, tag hash export.
    Column left (leftArea);
    // This band and randomizeBand are kept in variables because the right column reuses their
    // vertical positions below.
    const auto riskBand = left.take (30);
    Row risk (riskBand);
    placed.safeCaption = risk.take (44);
    risk.gap (8);
    placed.experimentalCaption = risk.takeFromRight (112);
    risk.gapFromRight (8);
    placed.rangeSlider = risk.rest();

    left.gap (8);
    const auto randomizeBand = left.take (30);
    // The count is written out because it cannot be deduced from a braced list.
    placeCaptionedButtons<2> (randomizeBand, 102, placed.randomizeCaption, { &placed.analogDistortion, &placed.digitalEffects });
    left.gap (8);
    placeCaptionedButtons<2> (left.take (30), 102, placed.voiceModeCaption, { &placed.mono, &placed.poly });
    left.gap (8);
    placed.createTagHashFile = left.take (30);

    // Without diagnostic mode, the rectangles of the right column keep the values they start with;
    // the left column is the same either way.
    if (! diagnosticMode)
        return placed;

    // Right column: ratings level with the left rows, then the capture tools.
    const auto level = [&rightArea] (Rect band) { return limitTo (rightArea, band.withX (rightArea.getX()).withWidth (rightArea.getWidth())); };
    auto& ratings = placed.ratingButtons;
    placeCaptionedButtons<3> (level (riskBand), 94, placed.feedbackCaption, { &ratings[0], &ratings[1], &ratings[2] });
    const auto badWhyBand = level (randomizeBand);
    placeCaptionedButtons<3> (badWhyBand, 94, placed.badWhyCaption, { &ratings[3], &ratings[4], &ratings[5] });

    // Starts below the reasons row, which was placed from the left column's bands and not through
    // a Column of the right area. Starting at the area's own top would cover both rating rows.
    Column tools (rightArea.withTop (std::max (rightArea.getY(), badWhyBand.getBottom())));
    tools.gap (10);
    Row captures (tools.take (30));
    takeInTurn (captures, 8, { { &placed.tagReference, 76 }, { &placed.captureFilterMap, 144 }, { &placed.captureFxMap, 132 } });
    captures.gap (8);
    // Gets what the three buttons leave: at a content width of 884 the right column has 433, of
    // which 376 are used, so the title has 57.
    placed.fxMapStatusTitle = captures.rest();

    tools.gap (6);
    placed.fxMapInstruction = tools.take (22);
    tools.gap (5);
    placed.fxMapTarget = tools.take (22);
    tools.gap (7);
    placed.fxMapProgress = tools.take (10);
    tools.gap (6);
    placed.generatorStatus = tools.take (26);
    return placed;
}
