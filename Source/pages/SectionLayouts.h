#pragma once

#include "pages/PageGeometry.h"
#include "pages/PageRows.h"

#include <array>
#include <functional>

/** The OSCILLATORS and ENVELOPES page layouts and the general section flow, as pure
    geometry: what each routine shows, where, and which parameter controls a section panel
    stands in for. MainComponent applies the result to its widgets. */

/** The section panels of an oscillator that stand in for groups of its controls. */
enum class OscillatorPanel
{
    tuning,     ///< semitone, cents, fine (and for oscillator 2 the sync switch)
    waves,      ///< the wave switches, pulse width and square level
    envPitch    ///< ENV 1 TO OSC n PITCH: enable, amount, offset
};

struct OscillatorPanelBand
{
    OscillatorPanel panel = OscillatorPanel::tuning;
    int oscillator = 1;
    pagegeometry::Rect band;
};

/** What a section layout places: pooled headers, controls, the bands of the oscillator
    panels it shows and the ids of the controls those panels stand in for (to be hidden). */
struct SectionLayout
{
    std::vector<pagegeometry::PlacedHeader> headers;
    std::vector<pagegeometry::PlacedControl> controls;
    std::vector<OscillatorPanelBand> oscillatorPanels;
    juce::StringArray hiddenControlIds;
};

/** When the oscillator's "fine" row exists: cuts 118 for its tuning panel and hides the
    tuning controls. */
void cutOscTuningPanel (pagegeometry::Rect& area, const ParameterRows& rows, int oscillator, SectionLayout& layout);

/** When the oscillator's "sine" row exists: cuts 128 for its waves panel and hides the wave
    controls. */
void cutOscWavesPanel (pagegeometry::Rect& area, const ParameterRows& rows, int oscillator, SectionLayout& layout);

/** When the oscillator's "env1pitch.offset" row exists: cuts 84 for its ENV 1 TO OSC PITCH
    panel and hides the envelope-pitch controls. */
void cutOscEnvPitchPanel (pagegeometry::Rect& area, const ParameterRows& rows, int oscillator, SectionLayout& layout);

/** Height of an oscillator's tuning and waves band: 206, plus 128 when its square, saw, pwm
    and env1level rows all exist. */
int oscillatorTuningBandHeight (const ParameterRows& rows, int oscillator);

/** Height of an oscillator's envelope-pitch band (header, panel, row gap). */
constexpr int oscillatorEnvPitchBandHeight = 119;

/** The natural height of the OSCILLATORS page: the larger tuning band, the larger
    envelope-pitch band and 229 for the FM, sync and NZEXT bands. */
int oscillatorsPageHeight (const ParameterRows& rows);

/** The OSCILLATORS page: both oscillators' tuning and waves columns, OSC 2 TO OSC 1 FM
    beside SYNC, both envelope-pitch columns and the NZEXT modulation band. */
struct OscillatorsPageLayout : SectionLayout
{
    pagegeometry::Rect fmHeader, syncHeader, fmPanel, syncPanel;
    pagegeometry::Rect noiseExtHeader, noiseExtPanel;
};

OscillatorsPageLayout layoutOscillatorsPage (pagegeometry::Rect page, const ParameterRows& rows, pagegeometry::HeaderPool& pool);

/** The ENVELOPES page's fixed part: three tabs with their preset buttons, the envelope
    panel's band and what is left below it for the section flow. */
struct EnvelopesPageLayout
{
    std::array<pagegeometry::Rect, 3> tabs, presetButtons;
    pagegeometry::Rect panel, rest;
};

EnvelopesPageLayout layoutEnvelopesPage (pagegeometry::Rect page);

/** The natural height of the ENVELOPES page's fixed bands. */
constexpr int envelopesPageFixedHeight = 668;

/** Whether a control of the flowed page group takes part beyond the shared rules (its group
    is the flowed one and it is not in the "Envelope Bridge" section). */
using SectionFlowFilter = std::function<bool (const A6ParameterInfo&)>;

/** The general section flow of a page group: one pooled header per run of a section, the
    oscillator panels where their first control stands, side-by-side pairs and single
    full-width rows, each followed by its row gap. The area keeps what is left. */
SectionLayout flowParameterSections (pagegeometry::Rect& area, const ParameterRows& rows, int pageGroup,
                                     const SectionFlowFilter& takesPart, pagegeometry::HeaderPool& pool);

/** The height the section flow of a page group takes when it starts with the whole pool
    available: the bottom the flow itself reaches, so the page is sized to what it shows. */
int sectionFlowHeight (const ParameterRows& rows, int pageGroup, const SectionFlowFilter& takesPart, int poolSize);
