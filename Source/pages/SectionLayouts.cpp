/*
 * Turns the parameter rows into rectangles by cutting bands off the top of an area, so each cut
 * decides where the next one starts and the order of the calls is the order on screen.
 * layoutOscillatorsPage uses fixed bands with two columns, while flowParameterSections walks the
 * rows and places what it meets; both use the same cutOsc...Panel functions. Those reserve a
 * panel's band and, in the same step, list the ids of the controls it replaces. Results collect in
 * a SectionLayout, and headers come from one HeaderPool passed by reference through the calls. The
 * height functions must agree with the cuts made here.
 */
#include "pages/SectionLayouts.h"

#include "parameters/ParameterControlLayout.h"

using namespace pagegeometry;

namespace
{
// The prefix is joined to each field as it stands, so it has to end with its dot: "osc2toosc1."
// and "linfm" give "osc2toosc1.linfm".
void hideAll (SectionLayout& layout, const juce::String& prefix, std::initializer_list<const char*> fields)
{
    for (const auto* field : fields)
        layout.hiddenControlIds.add (prefix + field);
}

/** Cuts the band of a panel that is shown when its key row exists. */
bool cutPanelBand (Rect& area, const ParameterRows& rows, int oscillator, const char* keyField, int height,
                   OscillatorPanel panel, SectionLayout& layout)
{
    // Without the key row nothing is cut or recorded, and the false result keeps the callers from
    // hiding controls that no panel would replace.
    if (! hasRow (rows, oscillatorPrefix (oscillator) + keyField))
        return false;

    layout.oscillatorPanels.push_back ({ panel, oscillator, cutTop (area, height) });
    return true;
}

/** One oscillator's column of the tuning band: OSC n TUNING, its panel, OSC n WAVES and
    its panel. */
void layoutOscillatorTuning (Rect column, const ParameterRows& rows, int oscillator, HeaderPool& pool, SectionLayout& layout)
{
    // The column is a copy, so the cuts made here move nothing in the caller's page.
    const auto number = juce::String (oscillator);
    const auto prefix = oscillatorPrefix (oscillator);

    placePooledHeader (column, pool, "OSC " + number + " TUNING", headerGapBelow ("OSC " + number + " TUNING", oscillator),
                       layout.headers);
    cutOscTuningPanel (column, rows, oscillator, layout);
    // This is the gap the section flow also leaves after the "fine" row, the last one the tuning
    // panel covers.
    cutTop (column, rowGapAfter (rows, indexOfRow (rows, prefix + "fine").value_or (0), oscillator));
    cutTop (column, 6);

    const auto wavesTitle = "OSC " + number + " WAVES";
    placePooledHeader (column, pool, wavesTitle, headerGapBelow (wavesTitle, oscillator), layout.headers);
    cutOscWavesPanel (column, rows, oscillator, layout);
}

void layoutOscillatorEnvPitch (Rect column, const ParameterRows& rows, int oscillator, HeaderPool& pool, SectionLayout& layout)
{
    const auto title = "ENV 1 TO OSC " + juce::String (oscillator) + " PITCH";
    placePooledHeader (column, pool, title, headerGapBelow (title, oscillator), layout.headers);
    cutOscEnvPitchPanel (column, rows, oscillator, layout);
}
} // namespace

//==============================================================================================
void cutOscTuningPanel (Rect& area, const ParameterRows& rows, int oscillator, SectionLayout& layout)
{
    if (! cutPanelBand (area, rows, oscillator, "fine", 118, OscillatorPanel::tuning, layout))
        return;

    hideAll (layout, oscillatorPrefix (oscillator), { "semitone", "cents", "fine" });

    if (oscillator == 2)
        layout.hiddenControlIds.add ("osc2.sync");
}

void cutOscWavesPanel (Rect& area, const ParameterRows& rows, int oscillator, SectionLayout& layout)
{
    if (cutPanelBand (area, rows, oscillator, "sine", 128, OscillatorPanel::waves, layout))
        hideAll (layout, oscillatorPrefix (oscillator), { "square", "pwm", "env1level", "filterfm", "saw", "triangle", "sine" });
}

void cutOscEnvPitchPanel (Rect& area, const ParameterRows& rows, int oscillator, SectionLayout& layout)
{
    if (cutPanelBand (area, rows, oscillator, "env1pitch.offset", 84, OscillatorPanel::envPitch, layout))
        hideAll (layout, oscillatorPrefix (oscillator), { "env1pitch.enable", "env1pitch.amount", "env1pitch.offset" });
}

int oscillatorTuningBandHeight (const ParameterRows& rows, int oscillator)
{
    const auto prefix = oscillatorPrefix (oscillator);

    // One missing row is enough for the lower height. With all four the band is 206 + 128 = 334.
    for (const auto* field : { "square", "saw", "pwm", "env1level" })
        if (! hasRow (rows, prefix + field))
            return 206;

    return 206 + 128;
}

int oscillatorsPageHeight (const ParameterRows& rows)
{
    // The 229 is the sum of the fixed cuts in layoutOscillatorsPage: 6 + 30 + 84 for FM and sync,
    // then 1 + 30 + 78 for NZEXT. With a full tuning band the page is 334 + 119 + 229 = 682 high.
    // A changed cut there needs the same change here.
    return juce::jmax (oscillatorTuningBandHeight (rows, 1), oscillatorTuningBandHeight (rows, 2))
         + oscillatorEnvPitchBandHeight + 229;
}

OscillatorsPageLayout layoutOscillatorsPage (Rect page, const ParameterRows& rows, HeaderPool& pool)
{
    OscillatorsPageLayout layout;

    // Both columns get the height of the taller oscillator, so the bands below start at one common
    // line even when only one oscillator has the full set of wave rows.
    const auto tuning = splitColumns (cutTop (page, juce::jmax (oscillatorTuningBandHeight (rows, 1),
                                                                oscillatorTuningBandHeight (rows, 2))), 16);
    layoutOscillatorTuning (tuning.left, rows, 1, pool, layout);
    layoutOscillatorTuning (tuning.right, rows, 2, pool, layout);

    // OSC 2 TO OSC 1 FM takes all but a sixth of the width; SYNC the rest.
    cutTop (page, 6);
    // The left width is what remains after the sync part and the gap of 12. For a width of 612 the
    // sync part is (612 - 12) / 6 = 100, which leaves 500 for FM. Header and panel bands share
    // this calculation, so their edges line up.
    const auto fmSplitWidth = [] (int w) { return juce::jmin (w, w - (w - 12) / 6 - 12); };
    const auto headerBand = cutTop (page, 30);
    const auto headers = splitBand (headerBand, fmSplitWidth (headerBand.getWidth()), 12);
    layout.fmHeader = headers.left;
    layout.syncHeader = headers.right;

    const auto panelBand = cutTop (page, 84);
    const auto panels = splitBand (panelBand, fmSplitWidth (panelBand.getWidth()), 12);
    layout.fmPanel = panels.left;
    layout.syncPanel = panels.right;
    // Unlike the oscillator panels, the FM, sync and NZEXT bands depend on no row, so the controls
    // listed here and below are hidden in every case.
    hideAll (layout, "osc2toosc1.", { "softamount", "linfm", "expfm", "pwm", "assign" });

    const auto envPitch = splitColumns (cutTop (page, oscillatorEnvPitchBandHeight), 16);
    layoutOscillatorEnvPitch (envPitch.left, rows, 1, pool, layout);
    layoutOscillatorEnvPitch (envPitch.right, rows, 2, pool, layout);

    cutTop (page, 1);
    layout.noiseExtHeader = cutTop (page, 30);
    layout.noiseExtPanel = cutTop (page, 78);
    hideAll (layout, "osc.nzext.", { "source", "osc1linfm", "osc1expfm", "osc1pwm", "osc2expfm", "osc2pwm" });

    return layout;
}

//==============================================================================================
EnvelopesPageLayout layoutEnvelopesPage (Rect page)
{
    EnvelopesPageLayout layout;

    auto tabBand = cutTop (page, 30);
    // The 12 stands for the two gaps of 6 between three tabs: a band 612 wide gives tabs of 200.
    // The division rounds down, so up to two units can stay unused at the right.
    const auto tabWidth = (tabBand.getWidth() - 12) / 3;

    for (size_t k = 0; k < layout.tabs.size(); ++k)
    {
        layout.tabs[k] = cutLeft (tabBand, tabWidth);
        layout.presetButtons[k] = presetButtonOnHeader (layout.tabs[k]);
        cutLeft (tabBand, 6);
    }

    // The vertical cuts 30 + 6 + 622 + 10 add up to envelopesPageFixedHeight, 668, and have to be
    // kept in step with it.
    cutTop (page, 6);
    layout.panel = cutTop (page, 622);
    cutTop (page, 10);
    layout.rest = page;
    return layout;
}

//==============================================================================================
SectionLayout flowParameterSections (Rect& area, const ParameterRows& rows, int pageGroup, const SectionFlowFilter& takesPart,
                                     HeaderPool& pool)
{
    SectionLayout layout;
    juce::String previousSection;
    // For these two groups the page group also serves as the oscillator number: it is passed to
    // oscillatorPrefix and to the panel functions, so the constants must equal the numbers 1 and
    // 2.
    const auto oscillatorGroup = pageGroup == pageOsc1 || pageGroup == pageOsc2;
    const auto prefix = oscillatorPrefix (pageGroup);
    const auto count = static_cast<int> (rows.size());

    const auto preferredHeight = [&rows] (int i) { return preferredControlHeight (*rows[static_cast<size_t> (i)]); };

    for (int i = 0; i < count; ++i)
    {
        const auto& row = *rows[static_cast<size_t> (i)];
        const juce::String section (row.section);

        // Rows skipped here leave previousSection alone, so a section interrupted only by such
        // rows continues without a second header.
        if (row.pageGroup != pageGroup || section == "Envelope Bridge" || (takesPart != nullptr && ! takesPart (row)))
            continue;

        if (section != previousSection)
        {
            placePooledHeader (area, pool, section, headerGapBelow (section, pageGroup), layout.headers);
            previousSection = section;
        }

        const juce::String id (row.id);

        // A panel stands at the first row of its group, and i then jumps to the last one. The rows
        // between are passed over without being placed, the gap below is that of the last row, and
        // the loop goes on behind it. This needs the last row to come after the first in the
        // table.
        if (oscillatorGroup && id == prefix + "semitone")
        {
            cutOscTuningPanel (area, rows, pageGroup, layout);
            i = indexOfRow (rows, prefix + "fine").value_or (i);
        }
        else if (oscillatorGroup && id == prefix + "square")
        {
            cutOscWavesPanel (area, rows, pageGroup, layout);
            i = indexOfRow (rows, prefix + "sine").value_or (i);
        }
        else if (oscillatorGroup && id == prefix + "env1pitch.enable")
        {
            cutOscEnvPitchPanel (area, rows, pageGroup, layout);
            i = indexOfRow (rows, prefix + "env1pitch.offset").value_or (i);
        }
        else if (isSideBySidePair (rows, i, pageGroup))
        {
            // Both halves share a band as high as the taller control. With a width of 310 the left
            // half is (310 - 10) / 2 = 150. The filter was asked about the first row only, so it
            // should treat both rows of a pair alike.
            const auto band = cutTop (area, juce::jmax (preferredHeight (i), preferredHeight (i + 1)));
            const auto pair = splitBand (band, juce::jmin (band.getWidth(), (band.getWidth() - 10) / 2), 10);
            layout.controls.push_back ({ i, pair.left });
            layout.controls.push_back ({ i + 1, pair.right });
            // Steps over the second control, so that it is not placed again and the gap below is
            // taken after it.
            ++i;
        }
        else
        {
            layout.controls.push_back ({ i, cutTop (area, preferredHeight (i)) });
        }

        cutTop (area, rowGapAfter (rows, i, pageGroup));
    }

    return layout;
}

int sectionFlowHeight (const ParameterRows& rows, int pageGroup, const SectionFlowFilter& takesPart, int poolSize)
{
    // The height of 268,435,456 is there so that the flow does not run out of area. The width of 1
    // is enough because only the vertical cuts count, and the rectangles are thrown away.
    constexpr int unbounded = 1 << 28;
    Rect area { 0, 0, 1, unbounded };
    HeaderPool pool { 0, poolSize };
    flowParameterSections (area, rows, pageGroup, takesPart, pool);
    // The area began at 0, so its top is now the sum of all cuts, including the gap after the last
    // row.
    return area.getY();
}
