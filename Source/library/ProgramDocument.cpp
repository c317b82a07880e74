/*
 * Turns a slot's gathered state into the object tree of a Program or Mix document, and holds the
 * helpers that give dumps, digests, times, banks and default names their form.
 * buildProgramDocument writes the shared keys first and the payload of the one kind last.
 * putCachedProgramSysex stores a dump in a slot object through the same base64Of and
 * putProgramHashes, so a change to either helper alters both outputs. No state is kept between
 * calls.
 */
#include "library/ProgramDocument.h"

#include "library/DocumentJson.h"
#include "library/LibraryModel.h"
#include "library/LibraryNames.h"
#include "library/MixDocument.h"
#include "library/ProgramDigests.h"
#include "library/TagList.h"

juce::String base64Of (const juce::MemoryBlock& bytes)
{
    // Every 3 bytes become 4 characters: a 2350-byte dump gives 784 groups, so 3136 characters
    // ending in "==".
    return juce::Base64::toBase64 (bytes.getData(), bytes.getSize());
}

juce::var buildProgramDocument (const ProgramDocumentInputs& inputs)
{
    auto* document = new juce::DynamicObject();
    // The var takes a counted reference at once and owns the object from here on; the raw pointer
    // is good only while it lives.
    const juce::var result (document);

    document->setProperty ("schema", inputs.isMix ? "a6.mix.v1" : "a6.program.v1");
    document->setProperty ("type", inputs.isMix ? "mix" : "program");
    document->setProperty ("extension", inputs.isMix ? ".a6m" : ".a6p");
    document->setProperty ("name", inputs.name);
    document->setProperty ("normalizedName", normalizeName (inputs.name));
    document->setProperty ("source", "orvane-librarian");
    document->setProperty ("bank", inputs.bankId);
    document->setProperty ("bankNumber", inputs.bank);
    document->setProperty ("program", inputs.program);
    document->setProperty ("capturedAt", documentTimestamp (inputs.capturedAt));
    document->setProperty ("notes", inputs.notes);
    document->setProperty ("tags", toVarArray (inputs.tags));
    document->setProperty ("parameters", inputs.parameters);
    document->setProperty ("controlPages", inputs.controlPages);

    if (inputs.wedgePreset.getDynamicObject() != nullptr)
        document->setProperty ("wedgePreset", inputs.wedgePreset);

    // The kind alone decides: a dump handed in with a Mix is ignored, as is a Mix image with a
    // Program.
    if (inputs.isMix)
    {
        writeMixPayload (document, inputs.mixImage);
    }
    else if (! inputs.programDump.isEmpty())
    {
        document->setProperty ("rawByteLength", static_cast<int> (inputs.programDump.getSize()));
        document->setProperty ("sysexBase64", base64Of (inputs.programDump));
        putProgramHashes (document, inputs.programDump);
    }

    return result;
}

juce::String documentTimestamp (juce::Time time)
{
    return time.toISO8601 (true);
}

void putProgramHashes (juce::DynamicObject* document, const juce::MemoryBlock& dump)
{
    if (document == nullptr || dump.isEmpty())
        return;

    const auto hashes = computeProgramHashSet (static_cast<const juce::uint8*> (dump.getData()), dump.getSize());

    // The pairs point into the local hashes, which must outlive the loop. Their order here is the
    // order in which new keys are added.
    const std::pair<const char*, const juce::String*> digests[] {
        { "programPayloadSha256", &hashes.programPayloadSha256 },
        { "nameNeutralPayloadSha256", &hashes.nameNeutralPayloadSha256 },
        { "packedPayloadSha256", &hashes.packedPayloadSha256 },
        { "rawSysExSha256", &hashes.rawSysExSha256 },
    };

    // A dump of, say, 100 bytes yields the raw digest alone, so just that key is written.
    for (const auto& [key, digest] : digests)
        if (digest->isNotEmpty())
            document->setProperty (key, *digest);
}

bool putCachedProgramSysex (juce::DynamicObject* slot, const juce::MemoryBlock& dump, bool withDigests)
{
    if (slot == nullptr || dump.isEmpty())
        return false;

    slot->setProperty ("source", "cached-program-sysex");
    slot->setProperty ("rawByteLength", static_cast<int> (dump.getSize()));
    slot->setProperty ("sysexBase64", base64Of (dump));

    if (withDigests)
        putProgramHashes (slot, dump);

    return true;
}

int chooseDocumentBank (int currentBank, bool isMix, const juce::DynamicObject* document)
{
    const auto current = clampLibraryBank (currentBank);

    // A current bank of the right kind wins even when the document names another.
    if (isMixBank (current) == isMix)
        return current;

    if (document != nullptr)
    {
        const auto number = documentInteger (document->getProperty ("bankNumber"));

        // The range is tested before the cast, so an oversized number cannot narrow into a valid
        // bank. With current bank 1 and a Mix, "bankNumber" 4 gives 4, while 2 is a Program bank
        // and falls through to 3.
        if (number >= 0 && number < libraryBankCount && isMixBank (static_cast<int> (number)) == isMix)
            return static_cast<int> (number);
    }

    return isMix ? lastProgramBank + 1 : 0;
}

juce::String defaultDocumentFileStemFor (const juce::String& name, bool isMix, int program)
{
    // Program 7 gives "program-007"; the padding keeps such names in numeric order when sorted as
    // text.
    const auto fallback = juce::String (isMix ? "mix-" : "program-")
                        + juce::String (clampLibraryProgram (program)).paddedLeft ('0', 3);
    return makeFileNameStem (name, fallback);
}
