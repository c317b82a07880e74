// libFuzzer target: the bytes of a .syx file through the SysEx import's analysis and the
// documents an import writes: one Program document per dump, and the Bank document of a bank.
#include "FuzzCheck.h"
#include "library/LibraryNames.h"
#include "library/SysExImport.h"

using orvane::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput (const juce::uint8* data, size_t size)
{
    if (size > 1u << 20)
        return 0;

    SysExImportAnalysis analysis;
    juce::String error;
    const auto accepted = analyseSysExBytes (juce::MemoryBlock (data, size), analysis, error);
    check (analysis.kind >= SysExImportAnalysis::nothing && analysis.kind <= SysExImportAnalysis::programBank);

    if (accepted)
    {
        const juce::Time at (2024, 4, 1, 9, 30, 9, 0, true);
        const juce::File source ("/fuzz/input.syx");

        for (size_t i = 0; i < analysis.programs.size(); ++i)
        {
            const auto& program = analysis.programs[i];
            check (writeImportedProgramDocument (program, source, at).isObject());
            check (isSafeFileNameComponent (makeFileNameStem (program.name, importedProgramFallbackStem (program, static_cast<int> (i)))
                                            + ".a6p"));
        }

        if (analysis.kind == SysExImportAnalysis::programBank)
            writeImportedBankDocument (analysis, source, at);
    }

    return 0;
}
