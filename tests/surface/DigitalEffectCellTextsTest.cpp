// The digital-effects grid of the current algorithm as the editor reads it: titles, labels,
// NRPNs, value texts, names, the details text of a cell and the "Last NRPN" name of a cell.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "effects/DigitalEffectTable.h"
#include "support/SnapshotFiles.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
// Builds a real MainComponent for a test and checks the texts and numbers it answers about the
// digital-effect grid. A test usually assigns digitalEffectAlgorithm directly and then calls a
// query, so the answers must be worked out from that field at the time of the call and not from an
// earlier refresh. The expected values are written out in case tables, and gridAnswers() folds the
// whole grid into one string when two algorithms are to be compared. The editor is the only shared
// state: a changed algorithm, mode or help lookup lasts until the end of the test that set it.
class DigitalEffectCells : public ::testing::Test
{
protected:
    // Declared before the editor, so it is constructed first and destroyed after it.
    TemporaryAppData appData;
    // The two null arguments are the places where the page tests pass a MIDI callback and a report
    // callback; these tests look at texts only.
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (true, nullptr, false, nullptr);

    /** Every answer the grid queries give for the current algorithm, as one text. */
    juce::String gridAnswers()
    {
        juce::String text;

        // The grid has columns and rows 0 to 5. Running from -1 to 6 also takes in one index
        // outside each edge, so the answers for invalid cells are compared too.
        for (int column = -1; column <= 6; ++column)
        {
            // The "+" or "-" after the title records whether the column is used, so two algorithms
            // with equal titles but different use give different texts.
            text << editor->digitalEffectColumnTitle (column) << (editor->isDigitalEffectColumnUsed (column) ? "+" : "-") << ":";

            for (int row = -1; row <= 6; ++row)
                text << editor->digitalEffectCellLabel (column, row) << "/" << editor->digitalEffectCellNrpn (column, row) << ",";

            text << "\n";
        }

        // The three row numbers are appended without separators: send row 0 with outputs 1 and -1
        // ends the text as "01-1".
        text << editor->digitalEffectSendRow() << editor->digitalEffectOutputRow (0) << editor->digitalEffectOutputRow (1);
        return text;
    }
};
} // namespace

TEST_F (DigitalEffectCells, TitlesLabelsAndRowsOfTheCurrentAlgorithm)
{
    struct Case
    {
        int algorithm;
        int column;
        const char* title;
        const char* labels;   // rows 0..5 joined by "|"
        bool used;
    };

    // An empty cell keeps its place between the bars, so "PRE-DELAY|PDMIX||LOW DAMP|HI DAMP|"
    // means that rows 2 and 5 are empty, and "|||||" is a column of six empty cells. The titles
    // differ as well: a used column reads "PARAM2", an unused one "PARAM 4" with a space.
    const Case cases[] {
        { 0, 2, "PARAM2", "PRE-DELAY|PDMIX||LOW DAMP|HI DAMP|", true },
        { 0, 3, "PARAM3", "SWIRL|DEPTH||GATE|HOLD|RELEASE", true },
        { 0, 4, "PARAM 4", "|||||", false },
        { 1, 3, "PARAM3", "SPREAD|SHAPE|LEVEL|GATE|HOLD|RELEASE", true },
        { 3, 2, "PARAM2", "LDAMP|HDAMP||SPREAD|SHAPE|ELEVEL", true },
        { 3, 1, "PARAM1", "DECAY|LPF|PDTIME|PDMIX|DENS|DIFF", true },
        { 15, 0, "CONFIG", "SEND|PAN|OUT L|OUT R||", true },
        { 11, 5, "PARAM 5", "|||||", false },
    };

    for (const auto& c : cases)
    {
        // Only the field changes here, no grid refresh runs. The label, title and row queries must
        // therefore read the algorithm each time they are called.
        editor->digitalEffectAlgorithm = c.algorithm;
        juce::StringArray labels;

        for (int row = 0; row < 6; ++row)
            labels.add (editor->digitalEffectCellLabel (c.column, row));

        EXPECT_EQ (editor->digitalEffectColumnTitle (c.column), juce::String (c.title)) << c.algorithm;
        EXPECT_EQ (labels.joinIntoString ("|"), juce::String (c.labels)) << c.algorithm << " " << c.column;
        EXPECT_EQ (editor->isDigitalEffectColumnUsed (c.column), c.used) << c.algorithm << " " << c.column;
    }

    // The send is CONFIG row 0 everywhere; the outputs as the CONFIG screen lists them.
    const std::tuple<int, int, int> outputs[] { { 0, 1, -1 }, { 2, 2, -1 }, { 8, 2, 3 }, { 15, 2, 3 }, { 24, 3, -1 },
                                                { 26, 1, 2 } };

    for (int algorithm = 0; algorithm < digitalEffectAlgorithmCount; ++algorithm)
    {
        editor->digitalEffectAlgorithm = algorithm;
        EXPECT_EQ (editor->digitalEffectSendRow(), 0) << algorithm;
    }

    // Each entry holds the algorithm, its first output row and its second, with -1 for an output
    // it lacks. Algorithm 8 gives rows 2 and 3, algorithm 0 only row 1.
    for (const auto& [algorithm, first, second] : outputs)
    {
        editor->digitalEffectAlgorithm = algorithm;
        EXPECT_EQ (editor->digitalEffectOutputRow (0), first) << algorithm;
        EXPECT_EQ (editor->digitalEffectOutputRow (1), second) << algorithm;
        // Index 2 is past the last output an algorithm in this list has, and must answer -1 like a
        // missing second output.
        EXPECT_EQ (editor->digitalEffectOutputRow (2), -1) << algorithm;
    }
}

TEST_F (DigitalEffectCells, NrpnsOfTheCells)
{
    struct Case
    {
        int algorithm;
        int column;
        int row;
        int nrpn;
    };

    // The CONFIG numbers depend on the algorithm: row 1 is 3606 for algorithm 0 but 3605 for
    // algorithm 2. The parameter columns listed fit 3609 + 6 * (column - 1) + row, so column 5 row
    // 5 gives 3609 + 24 + 5 = 3638. Two cells may share a number, as 3609 does at CONFIG row 3 and
    // PARAM1 row 0 of algorithm 15.
    const Case cases[] {
        { 0, 0, 0, 3604 }, { 0, 0, 1, 3606 }, { 3, 0, 1, 3607 }, { 2, 0, 1, 3605 }, { 8, 0, 1, 3605 }, { 8, 0, 3, 3607 },
        { 20, 0, 1, 3606 }, { 24, 0, 2, 3607 }, { 24, 0, 3, 3608 }, { 15, 0, 2, 3608 }, { 15, 0, 3, 3609 },
        // Rows the CONFIG screen does not use fall back to 3604 + row.
        { 0, 0, 4, 3608 }, { 0, 0, 5, 3609 },
        { 15, 1, 0, 3609 }, { 0, 5, 5, 3638 }, { 0, 1, 3, 3612 },
    };

    for (const auto& c : cases)
    {
        editor->digitalEffectAlgorithm = c.algorithm;
        EXPECT_EQ (editor->digitalEffectCellNrpn (c.column, c.row), c.nrpn) << c.algorithm << " " << c.column << " " << c.row;
    }
}

TEST_F (DigitalEffectCells, AlgorithmsOutsideTheTableBehaveAsTheNearest)
{
    // 40 lies above the table and must act as 28, -3 lies below it and must act as 0.
    for (const auto& [outside, inside] : { std::pair<int, int> { 40, 28 }, { -3, 0 } })
    {
        // The expected answers are taken while the valid algorithm is set, before the field gets
        // the outside value. Both rounds then pass identical arguments, so a difference can come
        // from the algorithm alone.
        editor->digitalEffectAlgorithm = inside;
        const auto expected = gridAnswers();
        const auto expectedText = editor->digitalEffectValueText ("DEPTH", 60.0, 3632);
        const auto expectedDetails = editor->digitalEffectDetailsText ("DECAY", "PARAM1", 3609, 1000, "X");

        editor->digitalEffectAlgorithm = outside;
        EXPECT_EQ (gridAnswers(), expected) << outside;
        // The layout's effect name is compared with the table directly, which catches a name
        // looked up with the unlimited index.
        EXPECT_EQ (editor->currentEffectGridLayout().effectName, juce::String (algorithmName (inside)));
        EXPECT_EQ (editor->digitalEffectValueText ("DEPTH", 60.0, 3632), expectedText);
        EXPECT_EQ (editor->digitalEffectDetailsText ("DECAY", "PARAM1", 3609, 1000, "X"), expectedDetails);
    }
}

TEST_F (DigitalEffectCells, ValueTextsTitlesAndNamesFollowTheAlgorithm)
{
    // The checks that need the regular help texts come first, because the lookups installed
    // further down stay in place for the rest of the test.
    editor->digitalEffectAlgorithm = 0;
    EXPECT_EQ (editor->digitalEffectValueText ("DECAY", 100.0, 3609), "242.42s");
    EXPECT_EQ (editor->digitalEffectParameterRangeText ("DECAY", 3609), "1.33s TO 242.42s");
    EXPECT_EQ (editor->digitalEffectParameterTitle ("DECAY", "PARAM1", 3609), "REVERB DECAY TIME");
    EXPECT_EQ (editor->digitalEffectParameterTitle ("PRE-DELAY", "PARAM2", 3615), "PRE-DELAY TIME");

    editor->digitalEffectAlgorithm = 1;
    // The same 100 percent reads 242.42s under algorithm 0 and 143.98s here: the time range
    // belongs to the algorithm, not to the label or the NRPN.
    EXPECT_EQ (editor->digitalEffectValueText ("DECAY", 100.0, 3609), "143.98s");

    editor->digitalEffectAlgorithm = 3;
    EXPECT_EQ (editor->digitalEffectValueText ("DECAY", 0.0, 3609), "1.000s");

    // Without a help entry the title is the long name of the label.
    editor->parameterHelpLookup = [] (const juce::String&) -> const ParameterHelpEntry* { return nullptr; };
    EXPECT_EQ (editor->digitalEffectParameterTitle ("DECAY", "PARAM1", 3609), "Decay");
    // The long name depends on the label alone, so it is found even with -1 as the NRPN.
    EXPECT_EQ (editor->digitalEffectParameterTitle ("LRATE", "PARAM1", -1), "Left Rate");

    // A blank title counts as none.
    static constexpr ParameterHelpEntry blank { "x", "  ", "", "", "" };
    // The lambda captures nothing and returns an address, which stays valid because the entry has
    // static storage.
    editor->parameterHelpLookup = [] (const juce::String&) -> const ParameterHelpEntry* { return &blank; };
    EXPECT_EQ (editor->digitalEffectParameterTitle ("PDMIX", "PARAM1", 3612), "Pre-delay Mix");
}

TEST_F (DigitalEffectCells, DetailsTextInBothModes)
{
    // The first five fields after the mode are the arguments of digitalEffectDetailsText, and
    // expected is its complete result, so a changed heading or blank line fails the test.
    struct Case
    {
        int algorithm;
        bool diagnostic;
        const char* label;
        const char* columnTitle;
        int nrpn;
        int raw;
        const char* valueText;
        const char* expected;
    };

    // The raw value is limited to 0..4095 before it is shown: -20 becomes 0 (0%) and 9000 becomes
    // 4095 (100%). The percentage is rounded, 100 of 4095 being 2.44 and shown as 2%. The value
    // text is put in upper case, the range is not: "3.477S" stands beside "1.33s TO 242.42s".
    // PARAM1 is shortened to PG1 while CONFIG stays. Diagnostic mode replaces the current control
    // and modulation entries with the control kind, mapping, copy/paste and ID entries.
    const Case cases[] {
        { 0, false, "DECAY", "PARAM1", 3609, 2048, "3.477s",
          "NAME:\nREVERB DECAY TIME\n\nVALUE:\n3.477S\nRAW VALUE: 2048 (50%)\n\nPAGE: EFFECTS\n\nSECTION: DIGITAL EFFECTS\n\n"
          "EFFECT: LARGE HALL\n\nROW: PG1\n\nMIDI: NRPN 3609\n\nCURRENT CONTROL: EDITOR\n\nMOD CAPABLE: NO\n\n"
          "MOD SET: NONE\n\nRANGE: 1.33s TO 242.42s\n\nRAW RANGE: 0 TO 4095" },
        { 0, true, "DECAY", "PARAM1", 3609, 2048, "3.477s",
          "NAME:\nREVERB DECAY TIME\n\nVALUE:\n3.477S\nRAW VALUE: 2048 (50%)\n\nPAGE: EFFECTS\n\nSECTION: DIGITAL EFFECTS\n\n"
          "EFFECT: LARGE HALL\n\nROW: PG1\n\nMIDI: NRPN 3609\n\nCONTROL: DIGITAL EFFECT PARAMETER\n\n"
          "RANGE: 1.33s TO 242.42s\n\nRAW RANGE: 0 TO 4095\n\nMAPPING: INTERFACE NRPN\n\nCOPY/PASTE: NOT AVAILABLE\n\n"
          "ID: effects.digital.nrpn.3609" },
        { 2, false, "PAN", "CONFIG", 3605, -20, "l100.00",
          "NAME:\nEFFECT INPUT PAN\n\nVALUE:\nL100.00\nRAW VALUE: 0 (0%)\n\nPAGE: EFFECTS\n\nSECTION: DIGITAL EFFECTS\n\n"
          "EFFECT: STEREO ROOM\n\nROW: CONFIG\n\nMIDI: NRPN 3605\n\nCURRENT CONTROL: EDITOR\n\nMOD CAPABLE: YES\n\n"
          "MOD SET: NONE\n\nRANGE: L100.00 TO R100.00\n\nRAW RANGE: 0 TO 4095" },
        { 8, true, "RM OUT", "CONFIG", 3606, 9000, "100.00",
          "NAME:\nEFFECT OUTPUT LEVEL\n\nVALUE:\n100.00\nRAW VALUE: 4095 (100%)\n\nPAGE: EFFECTS\n\nSECTION: DIGITAL EFFECTS\n\n"
          "EFFECT: ROOM + HALL\n\nROW: CONFIG\n\nMIDI: NRPN 3606\n\nCONTROL: DIGITAL EFFECT PARAMETER\n\n"
          "RANGE: 0.00 TO 100.00\n\nRAW RANGE: 0 TO 4095\n\nMAPPING: INTERFACE NRPN\n\nCOPY/PASTE: NOT AVAILABLE\n\n"
          "ID: effects.digital.nrpn.3606" },
        // A cell without NRPN, and a label without help or long form.
        { 0, true, "ZZZ", "PARAM 4", -1, 100, "--",
          "NAME:\nZZZ\n\nVALUE:\n--\nRAW VALUE: 100 (2%)\n\nPAGE: EFFECTS\n\nSECTION: DIGITAL EFFECTS\n\n"
          "EFFECT: LARGE HALL\n\nROW: PG 4\n\nMIDI: NOT WIRED\n\nCONTROL: DIGITAL EFFECT PARAMETER\n\n"
          "RANGE: 0.0 TO 100.0\n\nRAW RANGE: 0 TO 4095\n\nMAPPING: INTERFACE NRPN\n\nCOPY/PASTE: NOT AVAILABLE\n\n"
          "ID: effects.digital.unwired" },
    };

    for (const auto& c : cases)
    {
        editor->digitalEffectAlgorithm = c.algorithm;
        editor->diagnosticMode = c.diagnostic;
        EXPECT_EQ (editor->digitalEffectDetailsText (c.label, c.columnTitle, c.nrpn, c.raw, c.valueText), juce::String (c.expected))
            << c.algorithm << " " << c.label;
    }

    // The change source and the routes acting on a send show in normal mode.
    editor->diagnosticMode = false;
    editor->digitalEffectAlgorithm = 0;
    // The source replaces EDITOR in the CURRENT CONTROL entry, which the cases above show with its
    // initial value.
    editor->parameterChangeSource = changeSourceMacro;
    const auto send = editor->digitalEffectDetailsText ("SEND", "CONFIG", 3604, 2048, "50.00");
    // Only the part from the control to the range is matched; on failure the whole text is
    // printed. SEND is modulation capable, as PAN is above, while DECAY is not.
    EXPECT_TRUE (send.contains ("\n\nCURRENT CONTROL: MACRO\n\nMOD CAPABLE: YES\n\nMOD SET: NONE\n\nRANGE: 0.00 TO 100.00\n\n")) << send;
}

TEST_F (DigitalEffectCells, DetailsOfACellAddressedAsATarget)
{
    // The cell's label and NRPN come from the current grid, its value from the grid's knob.
    editor->setDigitalEffectAlgorithm (0, false, true);
    // The knob is set after the algorithm, since an algorithm change can limit a knob to a new
    // range. No notification is sent, so this is not treated as an edit.
    editor->digitalEffectKnobs[1][0].setValue (50.0, juce::dontSendNotification);
    const auto text = editor->digitalEffectDetailsText (EffectCellRef { 1, 0, 3609 }, editor->digitalEffectColumnTitle (1));

    // Half of 4095 is 2047.5, which rounds to the raw value 2048 passed here. Both overloads must
    // then produce the same text.
    EXPECT_EQ (text, editor->digitalEffectDetailsText ("DECAY", "PARAM1", 3609, 2048, editor->digitalEffectValueText ("DECAY", 50.0, 3609)));
}

TEST_F (DigitalEffectCells, LastNrpnLabelNamesEffectCells)
{
    editor->diagnosticMode = true;

    struct Case
    {
        int algorithm;
        int nrpn;
        const char* text;
    };

    // The name depends on the algorithm as well as the number: 3609 is the decay under algorithm 0
    // and an output under 15. A number without a cell in the current grid is shown as unmapped,
    // even if another algorithm uses it, as algorithm 2 uses 3605.
    const Case cases[] {
        { 0, 3609, "Last NRPN: ch 1 / 3609 = 100 (REVERB DECAY TIME)" },
        // Delay:Delay: the CONFIG column comes first, so 3609 names its OUT R.
        { 15, 3609, "Last NRPN: ch 1 / 3609 = 100 (EFFECT OUTPUT LEVEL)" },
        { 0, 3604, "Last NRPN: ch 1 / 3604 = 100 (EFFECT SEND LEVEL)" },
        { 2, 3605, "Last NRPN: ch 1 / 3605 = 100 (EFFECT INPUT PAN)" },
        // Large Hall has no cell at 3605 or 3617.
        { 0, 3605, "Last NRPN: ch 1 / 3605 = 100 (unmapped)" },
        { 0, 3617, "Last NRPN: ch 1 / 3617 = 100 (unmapped)" },
    };

    for (const auto& c : cases)
    {
        editor->digitalEffectAlgorithm = c.algorithm;
        // Storing and showing are separate calls: the number, value 100 and channel 1 are recorded
        // first, then the refresh builds the label from them.
        editor->storeLastReceivedNrpn (c.nrpn, 100, 1, false);
        editor->refreshLastNrpnLabel();
        EXPECT_EQ (editor->lastNrpnLabel.getText(), juce::String (c.text)) << c.algorithm;
    }

    editor->digitalEffectAlgorithm = 0;
    EXPECT_EQ (editor->effectCellNameForNrpn (3604), "EFFECT SEND LEVEL");
    // -1 is also what a cell without an NRPN is given in the details cases, so looking it up must
    // not find such a cell.
    EXPECT_EQ (editor->effectCellNameForNrpn (-1), "");
    EXPECT_EQ (editor->effectCellNameForNrpn (9999), "");
}

TEST_F (DigitalEffectCells, HelpPaneShowsTheRealTexts)
{
    // Three kinds of topic: a parameter, a digital-effect cell (its family) and a route. The
    // picture is for a person to read; the test checks the panes received the texts.
    const char* const topics[] { "lfo2.rate", "effects.digital.large_hall.1.decay", "osc1_mod1" };
    constexpr int paneWidth = 300, detailsWidth = 620, height = 560;

    // Three bands of 560 + 60 = 620 pixels, one for each topic, on a sheet 300 + 620 + 30 = 950
    // pixels wide. The 30 pixels are the left margin, the gap and the right margin, 10 each.
    juce::Image sheet (juce::Image::RGB, paneWidth + detailsWidth + 30, (height + 60) * 3, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff181818));

    for (int i = 0; i < 3; ++i)
    {
        // The key only selects the topic; the refresh after it fills the panes.
        editor->helpKey = topics[i];
        editor->refreshParameterHelpPanel();

        const auto* entry = findParameterHelp (topics[i]);
        // Asserted and not merely expected, because the entry is dereferenced in the next checks.
        ASSERT_NE (entry, nullptr);
        EXPECT_TRUE (editor->helpTextDisplay.getText().contains (juce::String (entry->tips))) << topics[i];
        EXPECT_TRUE (editor->helpDetailsDisplay.getText().contains (juce::String (entry->details))) << topics[i];
        EXPECT_TRUE (editor->helpExpandButton.isEnabled());

        // Naming the element type converts the three addresses to a common base pointer, which a
        // plain braced list would not do for differing types.
        for (auto* pane : std::initializer_list<juce::Component*> { &editor->helpHeaderBanner, &editor->helpTextDisplay,
                                                                    &editor->helpDetailsDisplay })
            pane->setVisible (true);

        // The sizes must be set before the snapshots, which cover each pane's local bounds. The
        // details pane is 40 taller so that it ends level with the text pane under the 40 pixel
        // banner.
        editor->helpHeaderBanner.setSize (paneWidth, 40);
        editor->helpTextDisplay.setSize (paneWidth, height);
        editor->helpDetailsDisplay.setSize (detailsWidth, height + 40);

        const auto top = i * (height + 60) + 10;
        g.drawImageAt (editor->helpHeaderBanner.createComponentSnapshot (editor->helpHeaderBanner.getLocalBounds()), 10, top);
        g.drawImageAt (editor->helpTextDisplay.createComponentSnapshot (editor->helpTextDisplay.getLocalBounds()), 10, top + 40);
        g.drawImageAt (editor->helpDetailsDisplay.createComponentSnapshot (editor->helpDetailsDisplay.getLocalBounds()),
                       paneWidth + 20, top);
    }

    // A file size above 10000 bytes is a coarse check that something was drawn; the picture itself
    // is not compared.
    EXPECT_GT (writeSnapshotPng (sheet, "parameter-help-texts.png").getSize(), 10000);
}
