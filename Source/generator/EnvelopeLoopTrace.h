#pragma once

#include "device/ProgramDumpDecoder.h"

#include <juce_core/juce_core.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

/** The loop bytes of one envelope's block in the Program image. */
struct EnvelopeLoopBlock
{
    const char* id;          ///< "env1" .. "env3"
    int number;
    const char* label;       ///< "ENV1" .. "ENV3"
    int baseOffset;          ///< 88-byte blocks from 1272
};

inline constexpr std::array<EnvelopeLoopBlock, 3> envelopeLoopBlocks { {
    { "env1", 1, "ENV1", 1272 }, { "env2", 2, "ENV2", 1360 }, { "env3", 3, "ENV3", 1448 } } };

inline constexpr int envelopeLoopBlockLength = 88;
inline constexpr int envelopeLoopTypeByte = 52;     ///< type code in bits 4-5
inline constexpr int envelopeLoopCountByte = 54;
inline constexpr int envelopeLoopStageByte = 65;    ///< end code in bits 0-3, start code in bits 4-7

/** "ENV1 Loop End -> SUSTAIN" for the nine envelope loop start, end and type NRPNs, the value
    named by its nearest stage or type; empty for every other NRPN. Pure. */
juce::String envelopeLoopEditText (int nrpn, int value);

/** The stage a loop end control value (0..4095, clamped) is nearest to. */
juce::String loopEndStageName (int raw);
/** The loop type a loop type control value (0..4095, clamped) is nearest to. */
juce::String loopTypeName (int raw);

/** The names of the codes stored in the image: loop end 0..5 (else "UNKNOWN") and loop
    type 0..3. */
juce::String loopEndCodeName (int code);
juce::String loopTypeCodeName (int code);

/** One line of the envelope loop monitor for a block: its END and TYPE bytes, their codes
    and names, each beside the editor's value text. */
juce::String envelopeLoopMonitorLine (const std::vector<juce::uint8>& image, const EnvelopeLoopBlock& block,
                                      const juce::String& editorEndText, const juce::String& editorTypeText);

/** The suffix ("loopstart", "loopend", "loopcount" or "looptype") of an envelope loop
    parameter id such as "env2.loopend"; empty for any other id. */
juce::String envelopeLoopParameterSuffix (const juce::String& parameterId);

/** What an envelope loop trace says besides the image and the decoded values. */
struct EnvelopeLoopTraceContext
{
    juce::String source;
    juce::String capturedAt;          ///< "%Y-%m-%d %H:%M:%S %Z"
    juce::String patchName;
    juce::String appBank;
    int appBankNumber = 0;
    int appProgram = 0;
    int selectedEnvelopeTab = 1;
    juce::String rawSysExFile;
    juce::String unpackedFile;
    int rawByteLength = 0;
};

/** A control's raw value after the dump was applied and its display value. */
struct LoopControlValue
{
    int raw = 0;
    double display = 0.0;
};

/** The control value of a parameter id, or nothing when the editor has no control for it. */
using LoopControlLookup = std::function<std::optional<LoopControlValue> (const juce::String& parameterId)>;

/** The trace document: the decoded loop values beside the controls, the documented loop
    bytes and an 88-byte window of each envelope block, and the bytes of those windows that
    changed since the previous image (none when there is no previous image). */
juce::var makeEnvelopeLoopTraceDocument (const EnvelopeLoopTraceContext& context, const std::vector<juce::uint8>& image,
                                         const std::optional<std::vector<juce::uint8>>& previousImage,
                                         const DecodedProgram& decoded, const LoopControlLookup& controlValue);
