// The EFFECTS page on the real editor: the grid of each algorithm, cell edits on the wire, the
// algorithm and category selection through the message loop, the page layout, the routing
// displays, the details selection of the page's controls and the analog handlers. The snapshot
// test writes the page of one algorithm of each routing configuration as PNGs.
#include <gtest/gtest.h>

#include "effects/DigitalEffectTable.h"
#include "effects/DigitalEffectValues.h"
#include "editor/MainComponent.h"
#include "support/MidiStreams.h"
#include "support/SnapshotFiles.h"
#include "support/TestEnvironment.h"
#include "support/StatusLogReading.h"

using namespace orvane::test;

namespace
{
// Operates the effects page of a real editor and checks what comes out at its edges: recorded
// MIDI, reports to the host, component state and texts. A test picks an algorithm by its name,
// moves a knob, slider or selector, lets the message loop run and then reads what was sent. Part
// of the work is posted and not done at once, so the loop has to be pumped before results are
// read. The settle step empties the recorder and the reports and sets a known Wedge preset, so
// that later checks see only the effects of the action under test.
int algorithmNamed (const char* name)
{
    // The comparison is exact and case-sensitive, so names are written as in the table ("Large
    // Hall"), not in the capitals the displays use.
    for (int a = 0; a < digitalEffectAlgorithmCount; ++a)
        if (juce::String (algorithmName (a)) == name)
            return a;

    // An unknown name is recorded as a failure without stopping the test, which goes on with
    // algorithm 0.
    ADD_FAILURE() << name;
    return 0;
}

// Fixture whose members depend on their order: the editor comes last because it is built with the
// recorder's callback and a lambda that fills reports. Being destroyed first, it can't call into
// either after they are gone.
class EffectsPage : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    MidiRecorder host;
    std::vector<HostReport> reports;
    // The lambda captures the fixture and stores each report as id and value, in the order of
    // arrival, so tests can compare the whole list.
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (
        true, host.callback(), false, [this] (const juce::String& id, int value) { reports.push_back ({ id, value }); });

    void SetUp() override
    {
        // The settled second send of an effect value (tested with the sender) would land in a
        // later case on a slow machine.
        editor->runAfterDelay = [] (int, std::function<void()>) {};
        // Lets the steps posted during construction run before the page is changed.
        pumpFor (20);
        editor->selectPage (9);
        pumpFor (100);
        // Comes last, so that messages and reports from start-up and the page change don't count
        // in the test.
        settle();
    }

    /** Lets the posted steps and the 80 ms resync run, then forgets what was sent and noted. */
    void settle()
    {
        // 150 ms leaves room for the 80 ms resync; with a shorter wait its output could land in
        // the next check.
        pumpFor (150);
        host.take();
        reports.clear();
        // Any value but -1 would do, since wedgeCleared() looks for -1. It is written after the
        // pumping so that a late step can't clear it again.
        wedgePreset() = 12;
    }

    /** The Wedge preset the surface shows (in a plug-in, its project's), given one by settle()
        so that clearing it shows. */
    int& wedgePreset() { return *editor->shownWedgePresetEntry(); }

    bool wedgeCleared() { return wedgePreset() == -1; }

    // Switches without sending the selection and then settles. The preset is therefore back at 12
    // and the reports are empty after each call, so a test that wants to see what the switch
    // itself does must call the setter directly.
    void useAlgorithm (int algorithm)
    {
        editor->setDigitalEffectAlgorithm (algorithm, false, true);
        settle();
    }

    // Returns the NRPNs as "number=value" texts since the previous take. Taking empties the
    // recorder, so two calls in a row don't report the same message twice.
    juce::StringArray sent()
    {
        pumpFor (20);
        return nrpnsIn (host.take());
    }

    // Column first, then row, both 0 to 5, with CONFIG as column 0. The casts only satisfy the
    // unsigned index type; a negative argument would become a huge index.
    A6CustomRangeSlider& knob (int c, int r) { return editor->digitalEffectKnobs[static_cast<size_t> (c)][static_cast<size_t> (r)]; }
    juce::Label& name (int c, int r) { return editor->digitalEffectNameLabels[static_cast<size_t> (c)][static_cast<size_t> (r)]; }
    juce::Label& box (int c, int r) { return editor->digitalEffectValueBoxes[static_cast<size_t> (c)][static_cast<size_t> (r)]; }
};
} // namespace

//==============================================================================================
TEST_F (EffectsPage, GridOfEachAlgorithm)
{
    struct Case
    {
        const char* algorithm;
        int column, row;
        const char* title;
        const char* nameText;
        double minimum, interval;
        float valueFontHeight;
        bool valueIsPlaceholder;
    };

    // A cell without a parameter shows "-" as its name and "--" as its value. Pan is the one
    // listed cell with a range below zero, -100 to 100.
    const Case cases[] {
        { "Large Hall", 0, 0, "CONFIG", "SEND", 0.0, 0.01, 12.0f, false },
        { "Large Hall", 0, 1, "CONFIG", "OUT", 0.0, 1.0, 12.0f, false },
        { "Large Hall", 2, 0, "PARAM2", "PRE-DELAY", 0.0, 1.0, 12.0f, false },
        { "Large Hall", 2, 2, "PARAM2", "-", 0.0, 1.0, 12.0f, true },
        { "Hall Reverb", 3, 0, "PARAM3", "SPREAD", 0.0, 0.4, 12.0f, false },
        { "Stereo Room", 0, 1, "CONFIG", "PAN", -100.0, 1.0, 14.0f, false },
        { "Chamber", 1, 4, "PARAM1", "DENSITY", 0.0, 1.0, 14.0f, false },
        { "Room + Hall", 0, 2, "CONFIG", "RM OUT", 0.0, 1.0, 14.0f, false },
        { "Delay:Delay", 0, 3, "CONFIG", "OUT R", 0.0, 1.0, 14.0f, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.algorithm) + " " + juce::String (c.column) + "/" + juce::String (c.row));
        const auto a = algorithmNamed (c.algorithm);
        useAlgorithm (a);

        EXPECT_EQ (editor->digitalEffectColumnTitles[static_cast<size_t> (c.column)].getText(), c.title);
        EXPECT_EQ (name (c.column, c.row).getText(), c.nameText);
        EXPECT_EQ (knob (c.column, c.row).getMinimum(), c.minimum);
        EXPECT_EQ (knob (c.column, c.row).getMaximum(), 100.0);
        EXPECT_DOUBLE_EQ (knob (c.column, c.row).getInterval(), c.interval);
        EXPECT_EQ (box (c.column, c.row).getFont().getHeight(), c.valueFontHeight);
        EXPECT_EQ (box (c.column, c.row).getText() == "--", c.valueIsPlaceholder);
        // The separate SEND slider has to follow the grid's step size: algorithms 0 to 2 use steps
        // of 0.01, the others whole steps.
        EXPECT_DOUBLE_EQ (editor->digitalFxSendSlider.getInterval(), a <= 2 ? 0.01 : 1.0);
    }

    // Every DENS cell: "DEL. DENSITY" in 11 points where its help says DELAY DENSITY, else 12.
    for (int a = 0; a < digitalEffectAlgorithmCount; ++a)
    {
        useAlgorithm (a);

        // Starts at column 1, since column 0 is CONFIG and holds no density parameter to look for.
        for (int c = 1; c < 6; ++c)
            for (int r = 0; r < 6; ++r)
                if (editor->digitalEffectCellLabel (c, r) == "DENS")
                {
                    // The choice hangs on the help title and not on the label, which is DENS in
                    // both cases. The longer wording gets the smaller font.
                    const auto delay = editor->digitalEffectParameterTitle ("DENS", editor->digitalEffectColumnTitle (c),
                                                                            editor->digitalEffectCellNrpn (c, r))
                                           .equalsIgnoreCase ("DELAY DENSITY");
                    EXPECT_EQ (name (c, r).getText(), delay ? "DEL. DENSITY" : "DENSITY") << a;
                    EXPECT_EQ (name (c, r).getFont().getHeight(), delay ? 11.0f : 12.0f) << a;
                }
    }
}

TEST_F (EffectsPage, CustomRangesAreDroppedOnlyWhenTheAlgorithmChanges)
{
    useAlgorithm (3);
    // In spite of its name, this call also applies the range, as the next check shows.
    ASSERT_EQ (knob (1, 0).validateCustomRangeValues (10.0, 60.0, A6KnobResponseCurve::linear), "");
    ASSERT_TRUE (knob (1, 0).hasCustomRange());

    // Both ways of rebuilding the grid for an unchanged algorithm are tried: the refresh alone and
    // selecting the same algorithm again.
    editor->refreshDigitalEffectGrid();
    useAlgorithm (3);
    EXPECT_TRUE (knob (1, 0).hasCustomRange()) << "a refresh for the same algorithm keeps it";

    useAlgorithm (4);
    EXPECT_FALSE (knob (1, 0).hasCustomRange());

    // A second range is set under algorithm 4. Going back to 3 must drop it and must not bring
    // back the one set under 3 earlier, so ranges are not remembered for each algorithm.
    ASSERT_EQ (knob (1, 0).validateCustomRangeValues (10.0, 60.0, A6KnobResponseCurve::linear), "");
    useAlgorithm (3);
    EXPECT_FALSE (knob (1, 0).hasCustomRange()) << "and back again";
}

//==============================================================================================
TEST_F (EffectsPage, CellEditsOnTheWire)
{
    struct Case
    {
        const char* algorithm;
        int column, row;
        double value;
        const char* nrpn;
        const char* valueText;
    };

    // The scale depends on the kind of cell. An output snaps 37.5 to 38 and sends 38 * 40 = 1520,
    // so its top is 4000. Other cells spread 0..100 over 0..4095: 25 gives 1023.75, sent as 1024,
    // and 40.4 gives 1654. Pan spreads -100..100 over the same span, so its centre is 2047.5, sent
    // as 2048.
    const Case cases[] {
        { "Stereo Room", 0, 1, 0.3, "3605=2048", nullptr },        // a pan snaps to the centre
        { "Stereo Room", 0, 1, -100.0, "3605=0", nullptr },
        { "Large Hall", 0, 1, 37.5, "3606=1520", nullptr },         // outputs in whole steps of 40
        { "Large Hall", 0, 0, 25.0, "3604=1024", "25.00" },         // sends on the A6's percent scale
        { "Hall Reverb", 3, 0, 40.4, "3621=1654", nullptr },
        { "Delay:Delay", 0, 3, 100.0, "3609=4000", nullptr },       // CONFIG OUT R ...
        { "Delay:Delay", 1, 0, 100.0, "3609=4095", nullptr },       // ... and PARAM1 row 0 share 3609
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.algorithm) + " " + juce::String (c.column) + "/" + juce::String (c.row));
        useAlgorithm (algorithmNamed (c.algorithm));
        // A slider notifies only when its value changes, so the knob is first moved elsewhere in
        // silence. The 0.3 case snaps to 0 and would send nothing from a start at 0, hence its
        // start at 5.
        knob (c.column, c.row).setValue (c.value == 0.3 ? 5.0 : 0.0, juce::dontSendNotification);
        knob (c.column, c.row).setValue (c.value, juce::sendNotificationSync);

        // Compares the full list, so an extra or repeated message fails as well as a wrong value.
        EXPECT_EQ (sent(), juce::StringArray (c.nrpn));

        // Null marks the cases whose value text is not checked.
        if (c.valueText != nullptr)
        {
            EXPECT_EQ (box (c.column, c.row).getText(), c.valueText);
        }
    }

    // The pan knob itself sits at the centre.
    EXPECT_EQ (editor->digitalEffectAlgorithm, algorithmNamed ("Delay:Delay"));
    useAlgorithm (algorithmNamed ("Stereo Room"));
    // The cases above looked only at the message; here the knob's own position must read 0 and not
    // 0.3.
    knob (0, 1).setValue (0.3, juce::sendNotificationSync);
    EXPECT_EQ (knob (0, 1).getValue(), 0.0);

    // An empty cell never sends.
    useAlgorithm (0);
    // Column 4 is unused in algorithm 0, yet its knob exists and can be moved by code.
    knob (4, 0).setValue (70.0, juce::sendNotificationSync);
    EXPECT_TRUE (sent().isEmpty());
}

// Changing a range can force a knob to a new value. That correction must not be taken for a user's
// edit, which would send it and clear the Wedge preset.
TEST_F (EffectsPage, AnAlgorithmChangeSendsNoCellThatItsRangesMoved)
{
    struct Case
    {
        const char* from;
        int column, row;
        double value;
        const char* to;
        double limited;
    };

    const Case cases[] {
        { "Stereo Room", 0, 1, -50.0, "Large Hall", 0.0 },    // PAN at L50 becomes OUT, 0..100
        { "Hall Reverb", 3, 0, 40.4, "Stereo Room", 40.0 },   // a 0.4 step becomes a whole one
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.from);
        useAlgorithm (algorithmNamed (c.from));
        knob (c.column, c.row).setValue (c.value, juce::dontSendNotification);
        // 40.4 is 101 steps of 0.4 and not exact in floating point, hence the tolerance. The check
        // proves the start value was accepted before the switch.
        ASSERT_NEAR (knob (c.column, c.row).getValue(), c.value, 1.0e-9);

        // Calls the setter and not useAlgorithm(), whose settle step would throw away the very
        // messages this test looks for and set the preset again.
        editor->setDigitalEffectAlgorithm (algorithmNamed (c.to), false, true);
        pumpFor (150);

        EXPECT_EQ (knob (c.column, c.row).getValue(), c.limited) << "limited to its new range";
        EXPECT_TRUE (nrpnsIn (host.take()).isEmpty());
        EXPECT_FALSE (wedgeCleared());
    }
}

// The two separate sliders and the CONFIG knobs show the same values, and an edit on either side
// must move the other and send once, without echoing back.
TEST_F (EffectsPage, ConfigSlidersDriveTheirCells)
{
    useAlgorithm (0);
    // 25 percent of 4095 rounds to 1024 on the send scale, while the output slider below uses 40
    // per step and sends 50 * 40 = 2000.
    editor->digitalFxSendSlider.setValue (25.0, juce::sendNotificationSync);
    EXPECT_EQ (sent(), juce::StringArray ("3604=1024"));
    EXPECT_EQ (knob (0, 0).getValue(), 25.0);
    editor->digitalFxOutputSlider.setValue (50.0, juce::sendNotificationSync);
    EXPECT_EQ (sent(), juce::StringArray ("3606=2000"));

    // Room + Hall: the sliders stand for RM OUT and HL OUT; SEND has none.
    useAlgorithm (algorithmNamed ("Room + Hall"));
    editor->digitalFxSendSlider.setValue (50.0, juce::sendNotificationSync);
    editor->digitalFxOutputSlider.setValue (25.0, juce::sendNotificationSync);
    // The message numbers prove the mapping: SEND's slider reaches row 2 (3606) and OUTPUT's
    // reaches row 3 (3607), both on the output scale of 40 per step.
    EXPECT_EQ (sent(), juce::StringArray ({ "3606=2000", "3607=1000" }));

    // A knob edit moves its slider back.
    knob (0, 3).setValue (60.0, juce::sendNotificationSync);
    // Row 3 is HL OUT, which the OUTPUT slider stands for with this algorithm.
    EXPECT_EQ (editor->digitalFxOutputSlider.getValue(), 60.0);
}

TEST_F (EffectsPage, WedgeAssignmentHostReportAndMacros)
{
    useAlgorithm (0);
    // The target id is built from NRPN, column and row: 3609 at column 1, row 0.
    editor->macroTargets[4] = "__effect:3609:1:0";
    knob (1, 0).setValue (50.0, juce::sendNotificationSync);
    EXPECT_TRUE (wedgeCleared());
    EXPECT_EQ (editor->macroSliders[4].getValue(), 50.0) << "the cell's macro follows it";
    // The host gets the cell's raw value, 50 percent being 2048, and not the knob position. The
    // list must hold this one report and no second one for the macro that moved along.
    EXPECT_EQ (reports, (std::vector<HostReport> { { "__effect:3609:1:0", 2048 } }));
    // Puts the preset back, which the edit above cleared; otherwise the next check could not tell
    // whether it was kept.
    settle();

    // Large Hall's OUT (3606) keeps the assignment.
    knob (0, 1).setValue (50.0, juce::sendNotificationSync);
    EXPECT_FALSE (wedgeCleared());
    // Keeping the assignment does not hold back the report, whose value is on the output scale: 50
    // * 40 = 2000.
    EXPECT_EQ (reports, (std::vector<HostReport> { { "__effect:3606:0:1", 2000 } }));

    // Delay:Delay's CONFIG OUT R (3609) is cleared by the sender, not as a parameter change.
    useAlgorithm (algorithmNamed ("Delay:Delay"));
    editor->diagnosticMode = true;
    clearStartupLog (*editor);
    // Emptied right before the edit, so that both log checks below read only what this edit wrote.
    editor->statusLog.clear();
    knob (0, 3).setValue (50.0, juce::sendNotificationSync);
    EXPECT_TRUE (wedgeCleared());
    EXPECT_TRUE (editor->statusLog.getText().contains ("Cleared current Program's Wedge preset assignment: digital-effect value sent.\n"));
    // The cleared preset alone would not show which path did it. The two log texts tell the paths
    // apart.
    EXPECT_FALSE (editor->statusLog.getText().contains ("digital-effect parameter changed"));
}

TEST_F (EffectsPage, ReceivedCellValuesShowWithoutSending)
{
    useAlgorithm (algorithmNamed ("Delay:Delay"));
    // Cells are addressed by column and row because both share NRPN 3609 here. They also scale
    // differently: 1520 / 40 = 38 in the output, 4095 = 100 in the parameter.
    editor->applyDigitalEffectCellRaw (0, 3, 1520);
    editor->applyDigitalEffectCellRaw (1, 0, 4095);
    EXPECT_EQ (knob (0, 3).getValue(), 38.0);
    EXPECT_EQ (knob (1, 0).getValue(), 100.0);

    // Outside the grid nothing happens (a negative column or row included).
    for (const auto& [c, r] : { std::pair { -1, 0 }, std::pair { 0, -1 }, std::pair { 6, 0 }, std::pair { 0, 6 } })
        editor->applyDigitalEffectCellRaw (c, r, 100);

    // Checked once at the end, so it covers the two applied values as well as the calls outside
    // the grid.
    EXPECT_TRUE (sent().isEmpty());
}

//==============================================================================================
TEST_F (EffectsPage, CellDescriptionsAndEffectTargets)
{
    useAlgorithm (0);
    // Set in silence; the description must read the raw value from the knob, 50 percent giving
    // 2048.
    knob (1, 0).setValue (50.0, juce::dontSendNotification);

    const auto cell = editor->describeDigitalEffectCell (1, 0);
    ASSERT_TRUE (cell.has_value());
    EXPECT_EQ (cell->nrpn, 3609);
    EXPECT_EQ (cell->label, "DECAY");
    EXPECT_EQ (cell->currentRaw, 2048);
    EXPECT_FALSE (editor->describeDigitalEffectCell (4, 0).has_value()) << "empty label";
    EXPECT_FALSE (editor->describeDigitalEffectCell (6, 0).has_value());

    // An id resolves only if its NRPN and its position both fit the current grid, so a stored
    // target can't land on a different parameter after an algorithm change.
    EXPECT_TRUE (editor->resolveEffectTargetId ("__effect:3609:1:0").has_value());
    EXPECT_FALSE (editor->resolveEffectTargetId ("__effect:3610:1:0").has_value()) << "another NRPN at that cell";
    EXPECT_TRUE (editor->isAssignableTargetId ("__effect:3609:1:0"));

    useAlgorithm (algorithmNamed ("Room + Hall"));
    EXPECT_FALSE (editor->resolveEffectTargetId ("__effect:3606:0:1").has_value()) << "Large Hall's OUT is BLEND here";
    // The same NRPN 3606 is valid again once the id names row 2, where Room + Hall has its RM OUT.
    EXPECT_TRUE (editor->resolveEffectTargetId ("__effect:3606:0:2").has_value());
}

//==============================================================================================
TEST_F (EffectsPage, OfABurstOfPicksOnlyTheLastIsAppliedSentAndReadBack)
{
    useAlgorithm (0);
    // The count is compared afterwards as a difference, because earlier steps may already have
    // raised it.
    const auto readbacksBefore = editor->effectReadbackGeneration.load();
    // Selector ids are the algorithm index plus one, so id 4 means algorithm 3 and id 5 means
    // algorithm 4.
    editor->effectSelector.setSelectedId (4, juce::sendNotificationSync);
    editor->effectSelector.setSelectedId (5, juce::sendNotificationSync);
    EXPECT_EQ (editor->digitalEffectAlgorithm, 4) << "recorded at once";
    // The algorithm is recorded within the pick, but sending and reading back happen in posted
    // steps. Both picks are made before the loop runs, which is what lets the first one be
    // dropped.
    pumpFor (200);

    EXPECT_EQ (nrpnsIn (host.take()), juce::StringArray ("3603=" + juce::String (algorithmIndexToRaw (4))));
    EXPECT_EQ (editor->effectReadbackGeneration.load(), readbacksBefore + 1);
    // The message names the effect of the last pick, which shows that the overlay was not left
    // with the first one.
    EXPECT_EQ (editor->effectReadbackOverlay.getMessage(), "Waiting for the A6 to load Chamber...");
    EXPECT_EQ (editor->effectSelector.getSelectedId(), 5);
}

TEST_F (EffectsPage, CategoryPicks)
{
    useAlgorithm (0);

    // PARALLEL from Large Hall: six effects, the first becomes current and is sent.
    editor->effectCategorySelector.setSelectedId (4, juce::sendNotificationSync);
    // Filling the list and sending the new algorithm are finished only after the loop has run.
    pumpFor (200);
    juce::StringArray listed;
    for (int i = 0; i < editor->effectSelector.getNumItems(); ++i)
        listed.add (editor->effectSelector.getItemText (i));
    EXPECT_EQ (listed, juce::StringArray ({ "ROOM + HALL", "ROOM + PLATE", "PLATE + HALL", "ROOM + DELAY", "ROOM + CHORUS",
                                            "ROOM + FLANGE" }));
    // Index 8 is Room + Hall, the first entry of the list above, and not the first algorithm of
    // the table.
    EXPECT_EQ (editor->digitalEffectAlgorithm, 8);
    EXPECT_EQ (nrpnsIn (host.take()), juce::StringArray ("3603=1130"));
    EXPECT_TRUE (wedgeCleared());
    // Gives the preset again and empties the recorder, so that the silence of the next pick can be
    // checked.
    settle();

    // ALL keeps the algorithm and sends nothing.
    editor->effectCategorySelector.setSelectedId (1, juce::sendNotificationSync);
    pumpFor (200);
    EXPECT_EQ (editor->effectSelector.getNumItems(), 29);
    EXPECT_EQ (editor->digitalEffectAlgorithm, 8);
    // The selection has to survive the refilling of the list: id 9 is algorithm 8 plus one.
    EXPECT_EQ (editor->effectSelector.getSelectedId(), 9);
    EXPECT_TRUE (nrpnsIn (host.take()).isEmpty());

    // A category chosen by the user stays when the algorithm is not in it.
    editor->effectCategorySelector.setSelectedId (5, juce::sendNotificationSync);  // DUAL MONO
    pumpFor (200);
    // The filter must not jump back to a category that holds the current algorithm.
    EXPECT_EQ (editor->effectCategoryFilter, 5);
    EXPECT_EQ (editor->effectCategoryName(), "Dual Mono");
}

TEST_F (EffectsPage, LayoutModePicksChangeOnlyTheView)
{
    useAlgorithm (0);
    // This visible list is the only difference in the set-up from a normal pick, and it turns the
    // pick into a change of view.
    editor->digitalFxEffectList.setVisible (true);
    editor->effectSelector.setSelectedId (4, juce::sendNotificationSync);
    pumpFor (200);

    // The algorithm does change, from 0 to 3, so the page can show its grid; what stays away is
    // the message, the waiting overlay and the clearing of the preset.
    EXPECT_EQ (editor->digitalEffectAlgorithm, 3);
    EXPECT_TRUE (nrpnsIn (host.take()).isEmpty());
    EXPECT_FALSE (editor->effectReadbackOverlay.isVisible());
    EXPECT_FALSE (wedgeCleared());
    EXPECT_EQ (editor->digitalFxEffectList.getSelectedId(), 4);
}

TEST_F (EffectsPage, LateStepsAfterTheEditorIsGoneDoNothing)
{
    editor->effectSelector.setSelectedId (6, juce::sendNotificationSync);
    // A second way to leave posted steps behind, this time with the sending form of the setter.
    editor->setDigitalEffectAlgorithm (7, true, true);
    // Drops what was sent at once; only what arrives after the editor's end counts. settle() can't
    // be used here, as its pumping would run the very steps that have to be late.
    host.take();
    editor.reset();
    // Runs the loop without an editor. A posted step that still used it would touch freed memory,
    // so each one must notice that it is gone. The recorder outlives the editor and can still be
    // read.
    pumpFor (200);
    EXPECT_TRUE (nrpnsIn (host.take()).isEmpty());
}

//==============================================================================================
TEST_F (EffectsPage, GridLayout)
{
    using Rect = juce::Rectangle<int>;

    // Large Hall: the CONFIG column in its fixed arrangement with both sliders.
    useAlgorithm (0);
    // Lays the page out at once, so the bounds can be read without waiting.
    editor->resized();
    EXPECT_EQ (name (0, 0).getBounds(), Rect (162, 304, 185, 13));
    // The slider starts where the name ends: 304 + 13 = 317, with the same left edge and width.
    EXPECT_EQ (editor->digitalFxSendSlider.getBounds(), Rect (162, 317, 185, 34));
    EXPECT_EQ (editor->digitalFxOutputSlider.getBounds(), Rect (389, 317, 185, 34));
    EXPECT_TRUE (editor->digitalFxSendSlider.isVisible() && editor->digitalFxOutputSlider.isVisible());
    EXPECT_FALSE (editor->digitalEffectColumnTitles[4].isVisible()) << "REMOVAL drops unused columns";

    // GREYED OUT keeps every band; the unused cells stay hidden.
    editor->digitalEffectParameterVisibilityList.setSelectedId (2, juce::sendNotificationSync);
    pumpFor (50);
    EXPECT_TRUE (editor->digitalEffectColumnTitles[4].isVisible());
    EXPECT_FALSE (knob (4, 0).isVisible());
    // Bands are 44 pixels apart, whether or not the column is used.
    EXPECT_EQ (editor->digitalEffectColumnTitles[4].getY() - editor->digitalEffectColumnTitles[3].getY(), 44);

    // Room + Hall: both outputs two slots wide, SEND and BLEND one.
    useAlgorithm (algorithmNamed ("Room + Hall"));
    editor->resized();
    // Two slots also include the gap of 6 pixels between them, so the width is twice one slot plus
    // 6. The next check finds the same gap between SEND and BLEND.
    EXPECT_EQ (name (0, 2).getWidth(), 2 * name (0, 0).getWidth() + 6);
    EXPECT_EQ (name (0, 1).getX(), name (0, 0).getRight() + 6);
    // The name is only a strip at the top of its cell. Giving it the band height of 44 makes it
    // cover the place below, where the slider that stands for RM OUT must lie.
    EXPECT_TRUE (editor->digitalFxSendSlider.getBounds().intersects (name (0, 2).getBounds().withHeight (44)));

    // Delay:Delay: the OUTPUT slider is hidden.
    useAlgorithm (algorithmNamed ("Delay:Delay"));
    editor->resized();
    EXPECT_FALSE (editor->digitalFxOutputSlider.isVisible());
    EXPECT_TRUE (editor->digitalFxSendSlider.isVisible());
}

TEST_F (EffectsPage, LayoutHooksCopyGenericOverridesPerAlgorithm)
{
    // The index is padded to two digits in the prefix, so algorithm 7 gives "07".
    useAlgorithm (7);
    EXPECT_EQ (editor->digitalEffectLayoutPrefix(), "effects.digital.effect.07.");

    auto& store = editor->layoutOverrideStore;
    juce::Label prefixed;
    // Added as a hidden child, so the label belongs to the page without being shown.
    editor->pageAreaComponent.addChildComponent (prefixed);
    store.registerTarget ("effects.digital.effect.07.editor.effects.digital.row.1.label", "ROW 1", &prefixed, {});
    // The override is stored under the generic id, without the algorithm's prefix; the label is
    // registered under the prefixed one. The hook has to carry the bounds from the first to the
    // second.
    store.setTargetBounds ("editor.effects.digital.row.1.label", { 10, 20, 90, 14 }, false);

    editor->applyDigitalEffectLayoutOverrides();
    EXPECT_EQ (store.boundsOverrideFor ("effects.digital.effect.07.editor.effects.digital.row.1.label"),
               std::optional<juce::Rectangle<int>> ({ 10, 20, 90, 14 }));

    // The store was given a pointer to a label that lives only in this test and is destroyed
    // before the editor, so the registration has to go first.
    store.clearRegisteredTargets();
}

//==============================================================================================
TEST_F (EffectsPage, RoutingDisplaysFollowTheAlgorithmAndItsConfigColumn)
{
    struct Case
    {
        const char* algorithm;
        bool parallel, dualMono, multi, triple;
        juce::StringArray names;  ///< effect name, then the part names
    };

    // At most one flag is set in a case. Large Hall, a single effect, has none of them and no part
    // names.
    const Case cases[] {
        { "Room + Hall", true, false, false, false, { "ROOM + HALL", "ROOM", "HALL" } },
        { "Chorus:Chorus", false, true, false, false, { "CHORUS:CHORUS", "CHORUS", "CHORUS" } },
        { "Lezlie > Room", false, false, true, false, { "LEZLIE > ROOM", "LEZLIE", "ROOM" } },
        { "Flange > Delay > Room", false, false, false, true, { "FLANGE > DELAY > ROOM", "FLANGE", "DELAY", "ROOM" } },
        { "Large Hall", false, false, false, false, { "LARGE HALL" } },
    };

    // A reference to the live display, so the checks after each switch read its present state.
    const auto& display = editor->digitalEffectsDisplay;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.algorithm);
        useAlgorithm (algorithmNamed (c.algorithm));
        EXPECT_EQ (display.isParallel(), c.parallel);
        EXPECT_EQ (display.isDualMono(), c.dualMono);
        EXPECT_EQ (display.isMultiChain(), c.multi);
        EXPECT_EQ (display.isTripleChain(), c.triple);
        EXPECT_EQ (display.getEffectName(), c.names[0]);

        // The size of the list tells how many parts to check: three names mean two parts, four
        // mean three, and a single name means the part names are not looked at.
        if (c.names.size() > 1)
        {
            EXPECT_EQ (display.getEffect1Name(), c.names[1]);
            EXPECT_EQ (display.getEffect2Name(), c.names[2]);
        }
        if (c.names.size() > 3)
        {
            EXPECT_EQ (display.getEffect3Name(), c.names[3]);
        }
    }

    // Room + Hall's levels: outputs from RM OUT and HL OUT, the send from SEND.
    useAlgorithm (algorithmNamed ("Room + Hall"));
    // Rows 0, 2 and 3 are SEND, RM OUT and HL OUT. Three different values show that no level is
    // taken from the wrong row.
    knob (0, 0).setValue (40.0, juce::sendNotificationSync);
    knob (0, 2).setValue (70.0, juce::sendNotificationSync);
    knob (0, 3).setValue (30.0, juce::sendNotificationSync);
    EXPECT_EQ (display.getOutput1Name(), "RM OUT");
    EXPECT_EQ (display.getOutput1Level(), 70);
    EXPECT_EQ (display.getOutput2Level(), 30);
    // The knob holds a double and the display whole numbers. BLEND was not set here, so it is
    // compared with whatever its knob holds.
    EXPECT_EQ (display.getBlendValue(), juce::roundToInt (knob (0, 1).getValue()));
    EXPECT_EQ (editor->analogEffectsDisplay.getSignalFlowLevels().effectsSend, 40);
    EXPECT_EQ (editor->analogEffectsDisplay.getSignalFlowLevels().effectsOutput, 100);

    // The analog controls reach the SIGNAL FLOW display.
    editor->distortionRouteButton.triggerClick();
    // triggerClick() only posts the click, so the button's handler has not run before this.
    pumpFor (20);
    const auto levels = editor->analogEffectsDisplay.getSignalFlowLevels();
    EXPECT_FALSE (levels.distortionToMain);
    EXPECT_TRUE (levels.distortionToDfx1);
}

//==============================================================================================
TEST_F (EffectsPage, ClickedControlsBecomeTheSelectedTarget)
{
    useAlgorithm (algorithmNamed ("Room + Hall"));
    // Written directly into the project's entry, so the selector has to be refreshed by hand
    // before its details can say that no preset is assigned.
    wedgePreset() = -1;
    editor->refreshWedgePresetSelector();

    struct Case
    {
        juce::Component* clicked;
        const char* target;
        const char* detailsContain;
    };

    // Controls of different kinds lead to the same selection: a caption selects the target of its
    // control, and the two CONFIG sliders select the cells they stand for in Room + Hall, at rows
    // 2 and 3.
    const Case cases[] {
        { &editor->voiceOutButton, "__interface:3077", "VOICE MIX VOICE OUTPUT" },
        { &editor->percentPairs[voiceMixPanPair].slider, "__interface:3073", "VOICE MIX PAN" },
        { &editor->distortionTypeCaption, "__interface:3333", "EASY" },
        { &editor->effectSelector, "__interface:3603", "VALUE:\nROOM + HALL\n" },
        { &editor->wedgePresetSelector, "", "No Wedge preset assigned" },
        { &editor->effectCategorySelector, "", "Parallel" },
        { &editor->digitalFxSendSlider, "__effect:3606:0:2", "NRPN 3606" },
        { &editor->digitalFxOutputSlider, "__effect:3607:0:3", "NRPN 3607" },
        { &box (1, 0), "__effect:3609:1:0", "NRPN 3609" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.target);
        EXPECT_TRUE (editor->refreshDigitalEffectsSelectionPanel (c.clicked));
        EXPECT_EQ (editor->selectedTargetId, c.target);
        // Ignores case because the details show values in capitals, while some expected texts are
        // written in mixed case.
        EXPECT_TRUE (editor->parameterDetailsDisplay.getText().containsIgnoreCase (c.detailsContain))
            << editor->parameterDetailsDisplay.getText();
    }

    // A grid cell's help topic: its mapping id, or the column's generic topic.
    EXPECT_TRUE (editor->helpKey.startsWith ("effects.digital."));

    // A cell without a parameter selects nothing: the previous selection stays.
    useAlgorithm (0);
    editor->refreshDigitalEffectsSelectionPanel (&knob (1, 0));
    // Kept for the comparison after the failed selection, which must leave the target untouched
    // and not clear it.
    const auto before = editor->selectedTargetId;
    EXPECT_FALSE (editor->refreshDigitalEffectsSelectionPanel (&knob (4, 0)));
    EXPECT_EQ (editor->selectedTargetId, before);
    // A component that is no control of this page is refused in the same way.
    EXPECT_FALSE (editor->refreshDigitalEffectsSelectionPanel (&editor->logoImage));
}

//==============================================================================================
TEST_F (EffectsPage, AnalogHandlerSequences)
{
    // The distortion OUTPUT button steps through the eight output sets, sending all three each time.
    editor->distortionRouteButton.triggerClick();
    EXPECT_EQ (sent(), juce::StringArray ({ "3336=0", "3334=4095", "3335=0" }));

    // Together with the click above this makes eight, which brings the outputs back to the first
    // set.
    for (int i = 0; i < 7; ++i)
        editor->distortionRouteButton.triggerClick();

    pumpFor (20);
    EXPECT_EQ (editor->distortionOutputMask, 1);
    const auto all = nrpnsIn (host.take());
    EXPECT_EQ (all.size(), 21);
    // Seven clicks with three messages each make 21, so index 18 is the first message of the last
    // click. It switches 3336 on again, matching the mask of 1.
    EXPECT_EQ (all[18], "3336=4095");

    // Voice mix OUTPUT: AUX, OFF, MAIN.
    for (int i = 0; i < 3; ++i)
        editor->voiceMixRouteButton.triggerClick();
    // The raw values of the three positions are 1365 apart, and the third click wraps from the top
    // value to the lowest.
    EXPECT_EQ (sent(), juce::StringArray ({ "3078=2730", "3078=4095", "3078=1365" }));

    // The PAN pair's second slider at 0.3 centres both and sends once.
    auto& pan = editor->percentPairs[voiceMixPanPair];
    // Moves the pair off the centre first, so that the step back to 0 is a real change and is
    // sent.
    pan.knob.setValue (20.0, juce::sendNotificationSync);
    host.take();
    pan.slider.setValue (0.3, juce::sendNotificationSync);
    EXPECT_EQ (pan.knob.getValue(), 0.0);
    EXPECT_EQ (pan.slider.getValue(), 0.0);
    // One message for two sliders: the partner that is moved along must not send the value a
    // second time.
    EXPECT_EQ (sent(), juce::StringArray ("3073=2048"));
}

//==============================================================================================
TEST_F (EffectsPage, SnapshotOfEachRoutingConfiguration)
{
    // A single effect, two parts in parallel, dual mono and the two chains are drawn, with a
    // second single effect whose CONFIG column has PAN.
    for (const auto* algorithm : { "Large Hall", "Stereo Room", "Room + Hall", "Delay:Delay", "Lezlie > Room", "Flange > Delay > Room" })
    {
        useAlgorithm (algorithmNamed (algorithm));
        editor->resized();
        // Spaces go first and the separators then become hyphens, so "Flange > Delay > Room" is
        // written as "Flange-Delay-Room", without characters a file name may not contain.
        const auto file = writeSnapshot (*editor, "effects-page-" + juce::String (algorithm)
                                                                       .replace (" ", "")
                                                                       .replace (":", "-")
                                                                       .replace (">", "-")
                                                                       .replace ("+", "-")
                                                                       + ".png");
        // Checks that the file was written; what the picture shows is not compared.
        EXPECT_TRUE (file.existsAsFile()) << algorithm;
        EXPECT_TRUE (editor->digitalEffectsDisplay.isVisible() && editor->analogEffectsDisplay.isVisible());
    }
}
