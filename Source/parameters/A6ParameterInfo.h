#pragma once

#include <array>
#include <cstdint>

/** The editor page group on which a parameter's control stands. Stored as an int32 in
    A6ParameterInfo::pageGroup. */
enum ParameterPageGroup : int32_t
{
    pagePerformance = 0,
    pageOsc1 = 1,
    pageOsc2 = 2,
    pagePreFilterMix = 3,   ///< pre-filter mix, both filters and post-filter mix
    pageLfos = 4,
    pageEnvelopes = 5,
    pageEffects = 6
};

/** Which widgets a parameter's control shows. Stored as an int32 in
    A6ParameterInfo::controlKind. */
enum ParameterControlKind : int32_t
{
    controlContinuous = 0,       ///< knob with linear slider and value box
    controlToggle = 1,
    controlEnumButtons = 2,      ///< one button per option
    controlLatchedButton = 3,    ///< toggle with LED
    controlMomentaryButton = 4   ///< a press sends the on value
};

/** One labelled choice of an ENUM BUTTONS control. */
struct ParameterOption
{
    const char* label = "";   ///< empty in unused slots
    int32_t raw = 0;          ///< raw value the option selects; 0 in unused slots
};

/** The constant description of one A6 sound parameter. */
struct A6ParameterInfo
{
    const char* id;             ///< unique dotted lower-case key, e.g. "osc1.semitone"
    const char* name;           ///< text of the control's label
    const char* section;        ///< title of the section header the control stands under
    int32_t pageGroup;          ///< a ParameterPageGroup
    int32_t controlKind;        ///< a ParameterControlKind
    int32_t nrpn;               ///< NRPN 0..16383 on the A6, or -1 when the parameter is not wired
    int32_t rawMin;
    int32_t rawMax;
    double displayMin;
    double displayMax;          ///< may be below displayMin (the display falls as raw rises)
    double displayStep;         ///< step display values are rounded to
    int32_t decimals;           ///< digits after the decimal point in the value text
    int32_t valueMapping;       ///< a ValueMapping kind
    int32_t offRaw;             ///< raw value of the off state; rawMin for continuous rows
    int32_t onRaw;              ///< raw value of the on state; rawMax for continuous rows
    std::array<ParameterOption, 3> options;   ///< choices of ENUM BUTTONS controls, in button order
    int32_t optionCount;        ///< used entries of options, 0..3
    std::array<int32_t, 5> reserved;          ///< -1, -1, -1, -1, 0; never read
};

/** The name of a page group ("PERFORMANCE", "OSC 1" ...); "" outside 0..6. */
const char* sectionName (int pageGroup) noexcept;

/** The name of a control kind ("CONTINUOUS" ...); "UNKNOWN" for any other value. */
const char* parameterControlKindName (int controlKind) noexcept;
