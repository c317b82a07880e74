/*
 * Turns the bytes of a SysEx file into checked Program records, and those records into Program or
 * Bank documents. Data runs from analyseSysExFile through analyseSysExBytes, which has the bytes
 * cut into messages and hands the Program dumps to validateProgramDumpForImport. A failure travels
 * back as a false return with the error text filled, while on success these functions leave that
 * text untouched. The records keep the raw dump bytes, and both writers store them next to the
 * values derived from them.
 */
#include "library/SysExImport.h"

#include "device/A6SysEx.h"
#include "library/BoundedFile.h"
#include "device/ProgramDumpDecoder.h"
#include "library/ExtractProgramDump.h"
#include "library/LibraryNames.h"
#include "library/ProgramDocument.h"

namespace
{
// Stands in for a blank name, so that an accepted record has a name to show and to store.
const juce::String unnamedImportedProgram ("Imported Program");

void putSourceKeys (juce::DynamicObject& document, const juce::File& source, juce::Time importedAt)
{
    document.setProperty ("source", "orvane-sysex-import");
    document.setProperty ("importedAt", documentTimestamp (importedAt));
    document.setProperty ("originalSysexFile", source.getFileName());
    document.setProperty ("originalSysexPath", source.getFullPathName());
}

// Shared by the Program document and the slots of a Bank document, so both carry a dump under the
// same keys. The length, the Base64 text and the hashes come from the same block and must stay
// together.
void putDumpKeys (juce::DynamicObject& document, const juce::MemoryBlock& dump)
{
    document.setProperty ("rawByteLength", static_cast<int> (dump.getSize()));
    document.setProperty ("sysexBase64", base64Of (dump));
    putProgramHashes (&document, dump);
}
} // namespace

bool validateProgramDumpForImport (const juce::MemoryBlock& message, ImportedProgram& result, juce::String& error)
{
    // The reset comes before the message is read, so the message must not be the dump of this same
    // record. The fields are filled after the last check, which leaves a refused record at its
    // defaults.
    result = {};
    const auto* bytes = static_cast<const juce::uint8*> (message.getData());
    const auto length = static_cast<int> (message.getSize());

    // The length is tested first; the reads of bytes 5 to 7 further down rely on at least 10 bytes
    // being there.
    if (length < 10 || ! isA6SysEx (bytes, length))
    {
        error = "The Program dump does not have the expected Alesis A6 SysEx header.";
        return false;
    }

    if (bytes[5] != 0x00 && bytes[5] != 0x02)
    {
        error = "The SysEx message is not an A6 Program dump.";
        return false;
    }

    const auto header = parseProgramDumpHeader (bytes, length);

    if (! header.valid)
    {
        error = "The A6 Program dump does not match the documented byte layout.";
        return false;
    }

    // The decoded values are not kept. Decoding proves that the payload can be parsed and supplies
    // the count for mappedParameterCount.
    DecodedProgram decoded;

    if (! decodeProgramDump (bytes, length, decoded))
    {
        error = "The A6 Program payload could not be parsed.";
        return false;
    }

    // Trimming comes before the blank test, so a name made of spaces also becomes "Imported
    // Program".
    const auto name = programNameTextFromDump (unpackProgramDump (bytes, length)).trim();

    result.dump = message;
    result.name = name.isEmpty() ? unnamedImportedProgram : name;
    result.opcode = bytes[5];
    result.mappedParameterCount = static_cast<int> (decoded.parameterValues.size());

    // Bank and program are taken over for opcode 0 alone. For an edit-buffer dump they stay -1,
    // which the writers and the fallback stem read as having no place of its own.
    if (result.opcode == 0x00)
    {
        result.bank = header.bank;
        result.program = header.program;
    }

    return true;
}

bool analyseSysExBytes (const juce::MemoryBlock& bytes, SysExImportAnalysis& analysis, juce::String& error)
{
    // Clearing the old analysis first means that an early return leaves kind at nothing and no
    // programs from a previous file.
    analysis = {};

    if (bytes.isEmpty())
    {
        error = "The file could not be read.";
        return false;
    }

    const auto spans = findSysExMessages (bytes);
    // Counts the complete messages of whatever type, so it can exceed the number of programs. The
    // single-Program test below depends on that difference.
    analysis.messageCount = spans.size();

    if (spans.empty())
    {
        error = "The file does not contain a complete SysEx message.";
        return false;
    }

    for (const auto& span : spans)
    {
        if (! span.isProgramDump)
            continue;

        ImportedProgram program;

        // One damaged dump makes the whole file suspect: nothing of it is imported.
        if (! validateProgramDumpForImport (copySysExMessage (bytes, span), program, error))
        {
            // Dumps accepted earlier in the file are dropped too, and the error text of the failed
            // check is passed on. messageCount keeps its value.
            analysis.programs.clear();
            return false;
        }

        analysis.programs.push_back (std::move (program));
    }

    if (analysis.programs.empty())
    {
        error = "The file contains A6 SysEx data, but not an importable Program dump. It may be a Mix, Global, or unsupported bank file.";
        return false;
    }

    // Both counts must be 1. A file with one Program dump and one other message has programs 1 and
    // messageCount 2, and is therefore handled as a bank with a single entry.
    if (analysis.programs.size() == 1 && analysis.messageCount == 1)
    {
        const auto& only = analysis.programs.front();
        analysis.kind = SysExImportAnalysis::singleProgram;
        analysis.kindLabel = "A6 Program";
        analysis.summary = "SysEx messages found: 1\nProgram name: " + only.name + "\nMapped editor values: "
                         + juce::String (only.mappedParameterCount);
        return true;
    }

    analysis.kind = SysExImportAnalysis::programBank;
    analysis.kindLabel = "A6 Program Bank";
    // front() and back() need a non-empty list, which the check for missing Program dumps above
    // ensures.
    analysis.summary = "SysEx messages found: " + juce::String (static_cast<juce::int64> (analysis.messageCount))
                     + "\nPrograms found: " + juce::String (static_cast<int> (analysis.programs.size()))
                     + "\nFirst Program: " + analysis.programs.front().name
                     + "\nLast Program: " + analysis.programs.back().name;
    return true;
}

bool analyseSysExFile (const juce::File& file, SysExImportAnalysis& analysis, juce::String& error)
{
    // When the bounded read gives no value, an empty block takes its place. analyseSysExBytes then
    // reports that the file could not be read, the same answer an empty file gets.
    const auto bytes = readBoundedFileBytes (file, maximumSysExFileBytes);
    return analyseSysExBytes (bytes.value_or (juce::MemoryBlock()), analysis, error);
}

juce::var writeImportedProgramDocument (const ImportedProgram& program, const juce::File& source, juce::Time importedAt)
{
    auto* document = new juce::DynamicObject();
    // The var shares ownership of the reference-counted object from here on, so the raw pointer
    // stays valid for as long as result lives.
    juce::var result (document);
    const auto name = program.name.trim();

    document->setProperty ("schema", "a6.program.v1");
    document->setProperty ("type", "program");
    document->setProperty ("extension", ".a6p");
    document->setProperty ("name", name);
    document->setProperty ("normalizedName", normalizeName (name));
    putSourceKeys (*document, source, importedAt);
    document->setProperty ("a6ProgramDumpOpcode", program.opcode);
    // Opcode 0 is a stored Program; the validator lets through just one other opcode, 2, the edit
    // buffer.
    document->setProperty ("dumpType", program.opcode == 0 ? "stored-program" : "program-edit-buffer");
    document->setProperty ("mappedParameterCount", program.mappedParameterCount);
    document->setProperty ("tags", juce::Array<juce::var>());
    document->setProperty ("notes", juce::String());

    // The bank and program keys are left out, not written as -1, when the dump names no place.
    if (program.bank >= 0)
        document->setProperty ("bankNumber", program.bank);

    if (program.program >= 0)
        document->setProperty ("program", program.program);

    putDumpKeys (*document, program.dump);
    return result;
}

juce::var writeImportedBankDocument (const SysExImportAnalysis& analysis, const juce::File& source, juce::Time importedAt)
{
    auto* document = new juce::DynamicObject();
    juce::var result (document);
    const auto name = source.getFileNameWithoutExtension();

    document->setProperty ("schema", "a6.bank.v1");
    document->setProperty ("type", "program-bank");
    document->setProperty ("extension", ".a6b");
    document->setProperty ("name", name);
    document->setProperty ("displayName", sanitizeA6Name (name));
    document->setProperty ("normalizedName", normalizeName (name));
    putSourceKeys (*document, source, importedAt);
    // The first Program speaks for the whole bank. The value is -1 when the list is empty or that
    // Program came from an edit buffer.
    document->setProperty ("bankNumber", analysis.programs.empty() ? -1 : analysis.programs.front().bank);
    document->setProperty ("notes", juce::String());

    juce::Array<juce::var> slots;

    for (size_t i = 0; i < analysis.programs.size(); ++i)
    {
        const auto& program = analysis.programs[i];
        auto* slot = new juce::DynamicObject();
        // A stored dump goes to its own program number, an edit-buffer dump to its position in the
        // file. The fourth dump, at i = 3, gets index 3, and positions beyond 127 all get 127.
        const auto index = program.program >= 0 ? program.program : static_cast<int> (juce::jmin<size_t> (i, 127));

        slot->setProperty ("index", juce::jlimit (0, 127, index));
        slot->setProperty ("type", "program");
        slot->setProperty ("name", program.name);
        slot->setProperty ("normalizedName", normalizeName (program.name));
        slot->setProperty ("tags", juce::Array<juce::var>());
        slot->setProperty ("notes", juce::String());
        putDumpKeys (*slot, program.dump);
        slots.add (juce::var (slot));
    }

    document->setProperty ("slots", slots);
    return result;
}

juce::String importedProgramFallbackStem (const ImportedProgram& program, int position)
{
    // Program 5 gives "program-005". An edit-buffer dump at position 12 gives "program-012".
    const auto number = program.program >= 0 ? program.program : position;
    return "program-" + juce::String (number).paddedLeft ('0', 3);
}
