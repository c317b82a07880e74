#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>
#include <vector>

/** One decoded value for a parameter of the A6 parameter table. */
struct DecodedParameterValue
{
    juce::String parameterId;
    bool isDisplayValue = false;   ///< true: in the parameter's display units; false: a raw control value
    int32_t value = 0;
};

/** One decoded value for an NRPN number that has no parameter control. */
struct DecodedNrpnValue
{
    int32_t nrpn = 0;
    int32_t value = 0;
    int32_t kind = 0;              ///< 0 an interface value, 1 a digital-effect parameter byte
    int32_t byteIndex = -1;        ///< -1 for kind 0, 0..29 for kind 1
};

/** The modulation route of one LFO as the Program holds it. */
struct DecodedModRoute
{
    const char* name = "";         ///< "LFO 1 MOD", "LFO 2 MOD" or "LFO 3 MOD"
    bool enabled = false;
    int32_t sourceCategory = 0;
    int32_t sourceType = 0;
    int32_t destination = 0;       ///< 1..6
    double level = 0.0;            ///< percent
    double offset = 0.0;           ///< percent
};

/** A received Program dump turned into the values the editor's controls show, with one
    report text per section listing every decoded field and the bytes it came from. */
struct DecodedProgram
{
    int32_t osc1Semitone = 0;      ///< signed word at image offset 958
    int32_t osc1Cents = 0;         ///< signed word at 960
    int32_t osc1Fine = 0;          ///< signed word at 962

    std::vector<DecodedParameterValue> parameterValues;
    std::vector<DecodedNrpnValue> interfaceValues;
    std::vector<DecodedModRoute> modRoutes;

    /** Per envelope the curve bytes of smooth, attack, decay 1, decay 2, an unused slot (0),
        release 1 and release 2. */
    std::array<std::array<int32_t, 7>, 3> envelopeCurves {};
    bool hasEnvelopeCurves = false;

    juce::String oscillatorReport;
    juce::String osc2Report;
    juce::String performanceReport;
    juce::String filterReport;
    juce::String envelopeReport;
    juce::String lfoReport;
    juce::String voiceReport;

    /** Appends a raw control value. */
    void addValue (const juce::String& parameterId, int value);

    /** Appends a value in the parameter's display units. */
    void addDisplayValue (const juce::String& parameterId, int value);
};

/** Decodes a stored (opcode 00) or edit-buffer (opcode 02) Program dump, F0 to F7.

    The result is reset to the empty record first. Returns false, leaving it empty, for a
    message shorter than 10 bytes, one that does not begin with F0 and end with F7, or one
    that does not carry a 2048-byte Program image; otherwise fills it and returns true.
    Pure: safe on the MIDI input thread and the message thread at once for different records. */
bool decodeProgramDump (const juce::uint8* bytes, int length, DecodedProgram& result);
