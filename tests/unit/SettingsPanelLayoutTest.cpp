/*
 * Checks where the settings panel, its pages and their controls lie, both in exact numbers at the
 * design size and as rules that hold for small panels. The rectangles come from a chain: the top
 * bar gives the panel bounds, the panel gives a frame with content and help areas, and each page
 * layout divides the content area. A change early in the chain therefore moves the expected
 * numbers of the pages after it. No component is created; the tests compare plain rectangles.
 */
#include <gtest/gtest.h>

#include "overlays/SettingsHelpTexts.h"
#include "overlays/SettingsPanelLayout.h"

#include <vector>

namespace
{
using Rect = juce::Rectangle<int>;
using Control = SettingsHelpTexts::ProgramControl;

// Its bottom edge is 12 + 112 = 124. Panels at scale 1 start at 116, so they overlap the bar by 8.
const Rect designTopBar { 12, 12, 1256, 112 };

SettingsPageFrame designFrame (int page)
{
    return computeSettingsPageFrame (settingsPanelBounds (designTopBar, 1.0, page));
}

// The control's enum value is the index into cells. The result refers into the layout passed in,
// so that layout must outlive it; a temporary would leave the reference dangling after the full
// expression.
const SettingsCell& cell (const ProgramSettingsPageLayout& layout, Control control)
{
    return layout.cells[static_cast<size_t> (control)];
}

/** Every rectangle a page layout gives, for the checks that hold for all of them. */
std::vector<Rect> allRectangles (Rect content, bool diagnostic)
{
    // The list is written out by hand. A rectangle added to one of the layouts is checked for
    // shrinking only once it is added here too.
    std::vector<Rect> all;
    const auto add = [&all] (std::initializer_list<Rect> rects) { all.insert (all.end(), rects); };

    const auto a6 = layoutA6SettingsPage (content);
    add ({ a6.syncHeading, a6.engineHeading, a6.oscEngineCaption, a6.oscEngineList, a6.filterEngineCaption,
           a6.filterEngineList, a6.globalHeading, a6.panelTabDisplay, a6.midiTabDisplay });
    all.insert (all.end(), a6.syncButtons.begin(), a6.syncButtons.end());

    const auto program = layoutProgramSettingsPage (content);
    add ({ program.defaultsHeading, program.resetWarnings, program.lookAndFeelHeading });
    for (const auto& c : program.cells)
        add ({ c.caption, c.control });

    const auto midi = layoutMidiSettingsPage (content);
    for (const auto& row : { midi.a6Input, midi.a6Output, midi.controller })
        add ({ row.caption, row.portList, row.channelCaption, row.channelList });
    add ({ midi.connectionHeading, midi.openControllerInput, midi.modeCaption, midi.modeList, midi.scanDevices,
           midi.openInput, midi.openOutput, midi.behaviourHeading, midi.followIncoming, midi.sendImmediately,
           midi.sendShownValues });

    const auto librarian = layoutLibrarianPage (content);
    add ({ librarian.heading });
    all.insert (all.end(), librarian.rowCaptions.begin(), librarian.rowCaptions.end());
    all.insert (all.end(), librarian.actionButtons.begin(), librarian.actionButtons.end());

    // Of the four pages, this one alone depends on the flag. In plain mode its right column comes
    // back as empty rectangles.
    const auto generation = layoutGenerationPage (content, diagnostic);
    all.insert (all.end(), generation.categoryButtons.begin(), generation.categoryButtons.end());
    all.insert (all.end(), generation.ratingButtons.begin(), generation.ratingButtons.end());
    add ({ generation.safeCaption, generation.rangeSlider, generation.experimentalCaption, generation.randomizeCaption,
           generation.analogDistortion, generation.digitalEffects, generation.voiceModeCaption, generation.mono,
           generation.poly, generation.createTagHashFile, generation.feedbackCaption, generation.badWhyCaption,
           generation.tagReference, generation.captureFilterMap, generation.captureFxMap, generation.fxMapStatusTitle,
           generation.fxMapInstruction, generation.fxMapTarget, generation.fxMapProgress, generation.generatorStatus });
    return all;
}
} // namespace

TEST (SettingsPanelLayout, PanelPerPageHangsFromTheTopBar)
{
    struct Case { int page; int height; const char* title; };
    // No page and an unknown page number such as 5 behave alike: the panel falls back to a height
    // of 190 and has no title.
    const Case cases[] = {
        { settingsPageA6, 470, "A6 Settings" },
        { settingsPageProgram, 470, "Program Settings" },
        { settingsPageMidi, 370, "MIDI Settings" },
        { settingsPageLibrarian, 370, "Librarian" },
        { settingsPageGeneration, 420, "Generation" },
        { settingsPageNone, 190, "" },
        { 5, 190, "" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (settingsPanelBounds (designTopBar, 1.0, c.page), Rect (12, 116, 1256, c.height)) << c.page;
        EXPECT_EQ (juce::String (settingsPageTitle (c.page)), juce::String (c.title)) << c.page;
    }

    // The overlap follows the surface scale but never vanishes.
    EXPECT_EQ (settingsPanelBounds ({ 6, 6, 628, 56 }, 0.5, settingsPageMidi).getY(), 58);
    // This bar ends at 62. Scale 0.5 halves the overlap of 8 to 4, giving 58; scale 0.01 would
    // make it 0.08, but at least 1 remains, giving 61.
    EXPECT_EQ (settingsPanelBounds ({ 6, 6, 628, 56 }, 0.01, settingsPageMidi).getY(), 61);
}

TEST (SettingsPanelLayout, TopBarButtonOpensSwitchesAndClosesAgain)
{
    struct Case { int current; bool visible; int pressed; int expected; };
    // The button of the page on view closes the panel by returning settingsPageNone. Otherwise the
    // result is the page pressed, whatever was current before.
    const Case cases[] = {
        { settingsPageNone, false, settingsPageGeneration, settingsPageGeneration },
        { settingsPageGeneration, true, settingsPageGeneration, settingsPageNone },
        { settingsPageGeneration, true, settingsPageMidi, settingsPageMidi },
        // Only a visible panel closes: a hidden one opens on the page pressed.
        { settingsPageMidi, false, settingsPageMidi, settingsPageMidi },
    };

    for (const auto& c : cases)
        EXPECT_EQ (settingsPageAfterButton (c.current, c.visible, c.pressed), c.expected) << c.current << " " << c.pressed;
}

TEST (SettingsPanelLayout, FrameSplitsContentAndHelpDisplay)
{
    for (const auto page : { settingsPageA6, settingsPageMidi, settingsPageGeneration })
    {
        const auto frame = designFrame (page);
        // The 66 are 54 above the content and 12 below it. With side margins of 16, a width of
        // 1256 leaves 1224, split into 902 for content, a gap of 16 and 306 for help.
        const auto height = settingsPanelHeight (page) - 66;
        EXPECT_EQ (frame.content, Rect (28, 170, 902, height)) << page;
        EXPECT_EQ (frame.help, Rect (946, 170, 306, height)) << page;
    }

    // A narrow panel keeps a help display of 240 and gives the content what is left.
    const auto narrow = computeSettingsPageFrame ({ 0, 0, 400, 200 });
    // The inner width is 400 - 32 = 368. Help keeps 240 and the gap 16, so 112 remain for the
    // content, and help starts at 16 + 112 + 16 = 144.
    EXPECT_EQ (narrow.help, Rect (144, 54, 240, 134));
    EXPECT_EQ (narrow.content, Rect (16, 54, 112, 134));
}

TEST (SettingsPanelLayout, PagesAtTheDesignSize)
{
    // The content spans x 28 to 930 and y 170 to 574. The right-hand list and display both end at
    // 930, and the two displays fill the height down to 574.
    const auto a6 = layoutA6SettingsPage (designFrame (settingsPageA6).content);
    EXPECT_EQ (a6.syncButtons[0], Rect (28, 210, 145, 34));
    EXPECT_EQ (a6.syncButtons[2], Rect (338, 210, 145, 34));
    EXPECT_EQ (a6.oscEngineCaption, Rect (28, 300, 105, 34));
    EXPECT_EQ (a6.oscEngineList, Rect (141, 300, 330, 34));
    EXPECT_EQ (a6.filterEngineList, Rect (600, 300, 330, 34));
    EXPECT_EQ (a6.panelTabDisplay, Rect (28, 384, 446, 190));
    EXPECT_EQ (a6.midiTabDisplay, Rect (484, 384, 446, 190));

    // Controls of different widths share the centre of their column: 69 + 103 and 126 + 46 both
    // give 172, and on the right 681 + 103 and 738 + 46 both give 784.
    const auto program = layoutProgramSettingsPage (designFrame (settingsPageProgram).content);
    EXPECT_EQ (cell (program, Control::defaultPage).caption, Rect (28, 205, 288, 13));
    EXPECT_EQ (cell (program, Control::defaultPage).control, Rect (69, 221, 206, 28));
    EXPECT_EQ (cell (program, Control::diagnosticMode).control, Rect (126, 270, 92, 28));
    EXPECT_EQ (cell (program, Control::autoSaveTools).control, Rect (738, 270, 92, 28));
    EXPECT_EQ (program.resetWarnings, Rect (396, 303, 166, 28));
    EXPECT_EQ (cell (program, Control::layoutColour).control, Rect (681, 392, 206, 28));
    EXPECT_EQ (cell (program, Control::defaultLedColour).control, Rect (681, 490, 206, 28));
    EXPECT_EQ (cell (program, Control::digitalFxParameters).control, Rect (69, 539, 206, 28));

    // Rows are 42 apart. The controller's port list is 430 wide instead of 620, so its channel
    // list ends at 748, where the other port lists end. That leaves room for the open button from
    // 756 to the right edge at 930.
    const auto midi = layoutMidiSettingsPage (designFrame (settingsPageMidi).content);
    EXPECT_EQ (midi.a6Input.caption, Rect (28, 212, 100, 32));
    EXPECT_EQ (midi.a6Input.portList, Rect (128, 212, 620, 32));
    EXPECT_EQ (midi.a6Input.channelCaption, Rect (756, 212, 78, 32));
    EXPECT_EQ (midi.a6Output.channelList, Rect (834, 254, 96, 32));
    EXPECT_EQ (midi.controller.portList, Rect (128, 296, 430, 32));
    EXPECT_EQ (midi.controller.channelCaption, Rect (566, 296, 78, 32));
    EXPECT_EQ (midi.controller.channelList, Rect (652, 296, 96, 32));
    EXPECT_EQ (midi.openControllerInput, Rect (756, 296, 174, 32));
    EXPECT_EQ (midi.modeList, Rect (128, 338, 150, 32));
    EXPECT_EQ (midi.openOutput, Rect (606, 338, 176, 32));
    EXPECT_EQ (midi.sendShownValues, Rect (388, 426, 180, 32));

    // The button index is the number of the storage action, not the position on screen: action 8
    // sits in the first row and action 0 in the second.
    const auto librarian = layoutLibrarianPage (designFrame (settingsPageLibrarian).content);
    EXPECT_EQ (librarian.rowCaptions[0], Rect (28, 214, 210, 30));
    EXPECT_EQ (librarian.actionButtons[8], Rect (252, 212, 332, 34));  // IMPORT SYSEX
    EXPECT_EQ (librarian.actionButtons[0], Rect (598, 256, 332, 34));  // SAVE PROGRAM
    EXPECT_EQ (librarian.actionButtons[7], Rect (252, 388, 332, 34));  // LOAD ENVIRONMENT
    EXPECT_EQ (librarian.actionButtons[10], Rect (418, 432, 332, 34)); // SET STORAGE

    // Category buttons run six to a row with a step of 151, so index 11 lies at 30 + 5 * 151 = 785
    // in the second row. Rating buttons run three to a row with a step of 116, so index 5 lies at
    // 590 + 2 * 116 = 822.
    const auto generation = layoutGenerationPage (designFrame (settingsPageGeneration).content, true);
    EXPECT_EQ (generation.categoryButtons[0], Rect (30, 170, 143, 34));
    EXPECT_EQ (generation.categoryButtons[11], Rect (785, 214, 143, 34));
    EXPECT_EQ (generation.rangeSlider, Rect (80, 260, 270, 30));
    EXPECT_EQ (generation.experimentalCaption, Rect (358, 260, 112, 30));
    EXPECT_EQ (generation.digitalEffects, Rect (308, 298, 162, 30));
    EXPECT_EQ (generation.poly, Rect (308, 336, 162, 30));
    EXPECT_EQ (generation.createTagHashFile, Rect (28, 374, 442, 30));
    EXPECT_EQ (generation.ratingButtons[0], Rect (590, 260, 108, 30));
    EXPECT_EQ (generation.ratingButtons[5], Rect (822, 298, 108, 30));
    EXPECT_EQ (generation.fxMapStatusTitle, Rect (864, 338, 66, 30));
    EXPECT_EQ (generation.generatorStatus, Rect (488, 446, 442, 26));
}

TEST (SettingsPanelLayout, GenerationRightColumnOnlyInDiagnosticMode)
{
    const auto content = designFrame (settingsPageGeneration).content;
    const auto plain = layoutGenerationPage (content, false);
    const auto diagnostic = layoutGenerationPage (content, true);

    // Rectangles from the top to the bottom of the right column are sampled, including the first
    // and last rating button.
    for (const auto& r : { plain.feedbackCaption, plain.badWhyCaption, plain.tagReference, plain.captureFxMap,
                           plain.fxMapProgress, plain.generatorStatus, plain.ratingButtons[0], plain.ratingButtons[5] })
        EXPECT_TRUE (r.isEmpty());

    EXPECT_EQ (plain.rangeSlider, diagnostic.rangeSlider);
    EXPECT_EQ (plain.categoryButtons, diagnostic.categoryButtons);
}

TEST (SettingsPanelLayout, SmallPanelsShrinkEverythingInsideTheContent)
{
    // The sizes go from the design panel down to nothing. A panel of 20 by 10 is smaller than its
    // own margins, where plain subtraction would give negative sizes.
    for (const auto& panel : { Rect (0, 0, 1256, 470), Rect (10, 20, 600, 300), Rect (0, 0, 300, 120),
                               Rect (0, 0, 60, 80), Rect (0, 0, 20, 10), Rect() })
    {
        const auto content = computeSettingsPageFrame (panel).content;
        EXPECT_GE (content.getWidth(), 0);
        EXPECT_GE (content.getHeight(), 0);

        for (const auto diagnostic : { false, true })
        {
            for (const auto& r : allRectangles (content, diagnostic))
            {
                EXPECT_GE (r.getWidth(), 0) << panel.toString() << " " << r.toString();
                EXPECT_GE (r.getHeight(), 0) << panel.toString() << " " << r.toString();

                // Empty rectangles are exempt, because a hidden one need not lie inside the
                // content; in plain mode the whole right column is hidden.
                if (! r.isEmpty())
                {
                    EXPECT_TRUE (content.contains (r)) << panel.toString() << " " << r.toString();
                }
            }
        }
    }
}
