/*
 * Turns the library's tables into a juce::var tree that can be stored as JSON, and reads such a
 * tree back. Writing runs from document to bank to slot, each builder calling the next one down.
 * Reading starts from a copy of a given content and lays the document's banks and slots over it,
 * so much of what the document leaves out keeps its starting value. Banks are matched by id and
 * not by position, so writer and reader need the same bankIds. No state is kept between calls.
 */
#include "library/EnvironmentDocument.h"

#include "device/ProgramSysexCache.h"
#include "library/DocumentJson.h"
#include "library/LibraryNames.h"
#include "library/ProgramDocument.h"
#include "library/TagList.h"

namespace
{
// Neither index is checked, so both must be valid beforehand: buildEnvironmentSlot clamps them,
// and the reader limits the program and skips banks below 0.
template <typename Element>
Element& at (SlotTable<Element>& table, int bank, int program)
{
    return table[static_cast<size_t> (bank)][static_cast<size_t> (program)];
}

template <typename Element>
const Element& at (const SlotTable<Element>& table, int bank, int program)
{
    return table[static_cast<size_t> (bank)][static_cast<size_t> (program)];
}

juce::var tagNameObjects (const std::array<juce::String, libraryTagCount>& tagNames)
{
    juce::Array<juce::var> tags;

    for (const auto& name : tagNames)
    {
        // The var made from this pointer holds a counted reference, so the object is freed with
        // the last var that refers to it.
        auto* tag = new juce::DynamicObject();
        tag->setProperty ("name", name);
        tags.add (juce::var (tag));
    }

    return tags;
}

juce::StringArray documentTags (const juce::var& value)
{
    juce::StringArray texts;

    // A value that is not an array leaves the list empty, so missing tags are no error.
    if (const auto* elements = value.getArray())
        for (const auto& element : *elements)
            texts.add (documentText (element));

    return filterKnownTags (texts);
}

// Tags, notes and the Wedge preset are overwritten even when the document leaves them out, while a
// missing name, parameters, dump or controlPages leaves the table entry as it was. The bank must
// already be a valid index.
void readEnvironmentSlot (const juce::DynamicObject& slot, int bank, EnvironmentContent& content)
{
    // Limited as a 64-bit value before the cast: 4294967301 gives 127, where casting first would
    // give 5. Elements that land on the same slot are applied in turn, so the later one wins field
    // by field.
    const auto program = static_cast<int> (juce::jlimit<juce::int64> (0, librarySlotsPerBank - 1,
                                                                       documentInteger (slot.getProperty ("index"))));

    const auto name = documentText (slot.getProperty ("name"));

    if (name.isNotEmpty())
        at (content.programNames, bank, program) = name;

    at (content.slotTags, bank, program) = documentTags (slot.getProperty ("tags"));
    at (content.slotNotes, bank, program) = documentText (slot.getProperty ("notes"));
    at (content.slotWedgePresets, bank, program) = readWedgePresetProgram (slot.getProperty ("wedgePreset"));

    const auto parameters = slot.getProperty ("parameters");

    if (isNonEmptyParametersArray (parameters))
        at (content.slotParameters, bank, program) = parameters;

    if (! isMixBank (bank))
    {
        juce::MemoryBlock dump;
        const auto found = decodeProgramSysexBase64 (documentText (slot.getProperty ("sysexBase64")), program, dump);

        // Both results that report a Program dump are accepted; with any other result, or an empty
        // block, the dump from the starting content stays.
        if ((found == DocumentSysexResult::programDump || found == DocumentSysexResult::programDumpAmongMore)
            && ! dump.isEmpty())
            at (content.programDumps, bank, program) = std::move (dump);
    }

    const auto controlPages = slot.getProperty ("controlPages");

    // Only an object is stored, and the table then shares it with the document, so a change made
    // through one shows in the other.
    if (controlPages.getDynamicObject() != nullptr)
        at (content.slotToolStates, bank, program) = controlPages;
}

juce::String sanitizedOrEmpty (const juce::var& value)
{
    return sanitizeA6Name (documentText (value));
}
} // namespace

juce::String environmentBankDisplayName (const BankTable<juce::String>& bankNames,
                                         const BankTable<juce::String>& bankIds, int bank)
{
    const auto index = slotBankIndex (bank);
    const auto name = sanitizeA6Name (bankNames[index]);
    return name.isNotEmpty() ? name : bankIds[index];
}

std::unique_ptr<EnvironmentContent> makeResetEnvironmentContent (const SlotTable<juce::String>& factoryProgramNames,
                                                                 const BankTable<juce::String>& bankIds,
                                                                 int selectedBank, int selectedProgram)
{
    auto content = std::make_unique<EnvironmentContent>();
    content->programNames = factoryProgramNames;

    // The new content's integers start at 0, so this pass is needed to give each slot -1, the
    // value for no assignment.
    for (auto& bank : content->slotWedgePresets)
        bank.fill (-1);

    content->bankNames = bankIds;
    content->tagNames = makeFactoryTagNames();
    content->selectedBank = clampLibraryBank (selectedBank);
    content->selectedProgram = clampLibraryProgram (selectedProgram);
    return content;
}

juce::var buildEnvironmentSlot (const EnvironmentContent& content, int bank, int program,
                                const WedgePresetNameLookup& wedgePresetName)
{
    // Clamped before the first table access, because at() does not check; an out-of-range request
    // still yields a slot.
    bank = clampLibraryBank (bank);
    program = clampLibraryProgram (program);

    auto* slot = new juce::DynamicObject();
    // Takes a counted reference at once, so the object lives as long as result or a copy of it,
    // and the plain pointer stays usable meanwhile. Properties keep the order in which they are
    // first set, which becomes the key order in the JSON.
    const juce::var result (slot);

    slot->setProperty ("index", program);
    slot->setProperty ("type", isMixBank (bank) ? "mix" : "program");
    slot->setProperty ("name", at (content.programNames, bank, program));
    slot->setProperty ("tags", toVarArray (at (content.slotTags, bank, program)));
    slot->setProperty ("notes", at (content.slotNotes, bank, program));
    // Must come before putCachedProgramSysex, which replaces this value for a slot with a cached
    // dump; set afterwards, it would undo that.
    slot->setProperty ("source", "factory-default");

    const auto preset = at (content.slotWedgePresets, bank, program);
    // An empty lookup function is allowed and gives an empty preset name. If the result is not an
    // object, the key is left out.
    const auto wedge = makeWedgePresetAssignment (preset, wedgePresetName != nullptr ? wedgePresetName (preset)
                                                                                     : juce::String());

    if (wedge.getDynamicObject() != nullptr)
        slot->setProperty ("wedgePreset", wedge);

    const auto& parameters = at (content.slotParameters, bank, program);

    // Reading applies the same test, so an empty array is neither written nor taken in.
    if (isNonEmptyParametersArray (parameters))
        slot->setProperty ("parameters", parameters);

    // A dump held for a Mix slot is not written, just as the reader ignores "sysexBase64" in Mix
    // banks.
    if (! isMixBank (bank))
        putCachedProgramSysex (slot, at (content.programDumps, bank, program), false);

    const auto& controlPages = at (content.slotToolStates, bank, program);

    // The document shares this object with the content, so changing the tool state before the
    // document is serialised changes the document too.
    if (controlPages.getDynamicObject() != nullptr)
        slot->setProperty ("controlPages", controlPages);

    return result;
}

juce::var buildEnvironmentBank (const EnvironmentContent& content, const BankTable<juce::String>& bankIds, int bank,
                                const WedgePresetNameLookup& wedgePresetName)
{
    // Needed before bankIds and bankNotes are indexed directly below.
    bank = clampLibraryBank (bank);
    const auto displayName = environmentBankDisplayName (content.bankNames, bankIds, bank);

    juce::Array<juce::var> slots;
    slots.ensureStorageAllocated (librarySlotsPerBank);

    // Slots without a name or data get an element too, so position and "index" agree: the sixth
    // element has index 5.
    for (int program = 0; program < librarySlotsPerBank; ++program)
        slots.add (buildEnvironmentSlot (content, bank, program, wedgePresetName));

    auto* object = new juce::DynamicObject();
    const juce::var result (object);

    object->setProperty ("id", bankIds[static_cast<size_t> (bank)]);
    // Both keys carry the same text; the reader tries "displayName" first and falls back to
    // "name".
    object->setProperty ("name", displayName);
    object->setProperty ("displayName", displayName);
    object->setProperty ("kind", isMixBank (bank) ? "mix-bank" : "program-bank");
    object->setProperty ("notes", content.bankNotes[static_cast<size_t> (bank)]);
    object->setProperty ("slots", slots);
    return result;
}

juce::var buildEnvironmentDocument (const EnvironmentContent& content, const BankTable<juce::String>& bankIds,
                                    const WedgePresetNameLookup& wedgePresetName)
{
    juce::Array<juce::var> banks;

    for (int bank = 0; bank < libraryBankCount; ++bank)
        banks.add (buildEnvironmentBank (content, bankIds, bank, wedgePresetName));

    // The bank is stored as its id and the program as a number: with the factory ids, bank 3 and
    // program 12 become "MIX (USER)" and 12.
    auto* selection = new juce::DynamicObject();
    selection->setProperty ("bank", bankIds[slotBankIndex (content.selectedBank)]);
    selection->setProperty ("program", clampLibraryProgram (content.selectedProgram));

    auto* document = new juce::DynamicObject();
    const juce::var result (document);

    // The reader accepts a document by this value and by its "banks" array. It does not look at
    // "version", the descriptive texts or "tags".
    document->setProperty ("format", "A6Exchange");
    document->setProperty ("extension", ".a6x");
    document->setProperty ("version", 1);
    document->setProperty ("name", "Orvane Factory Default");
    document->setProperty ("description", "Factory default Orvane environment with starter patch tags.");
    document->setProperty ("createdBy", "Orvane");
    document->setProperty ("programFileExtension", ".a6p");
    document->setProperty ("mixFileExtension", ".a6m");
    document->setProperty ("bankFileExtension", ".a6b");
    document->setProperty ("notes", content.environmentNotes);
    document->setProperty ("tags", tagNameObjects (content.tagNames));
    document->setProperty ("banks", banks);
    document->setProperty ("lastSelection", juce::var (selection));
    return result;
}

std::unique_ptr<EnvironmentContent> readEnvironmentDocument (const juce::var& document,
                                                             const EnvironmentContent& startingPoint,
                                                             const BankTable<juce::String>& bankIds)
{
    const auto* object = document.getDynamicObject();

    if (object == nullptr || documentText (object->getProperty ("format")) != "A6Exchange")
        return nullptr;

    const auto* banks = object->getProperty ("banks").getArray();

    if (banks == nullptr)
        return nullptr;

    // Working on a copy leaves startingPoint untouched. Banks the document does not list keep
    // their starting names, notes and slots.
    auto content = std::make_unique<EnvironmentContent> (startingPoint);
    content->tagNames = makeFactoryTagNames();
    content->environmentNotes = documentText (object->getProperty ("notes"));

    for (const auto& element : *banks)
    {
        const auto* bankObject = element.getDynamicObject();

        if (bankObject == nullptr)
            continue;

        const auto bank = findBankIndexById (documentText (bankObject->getProperty ("id")), bankIds);

        if (bank < 0)
            continue;

        // The first text that survives sanitizing wins: "displayName", then "name", then the id. A
        // listed bank without either name therefore goes back to its id, even if the starting
        // content had renamed it.
        auto name = sanitizedOrEmpty (bankObject->getProperty ("displayName"));

        if (name.isEmpty())
            name = sanitizedOrEmpty (bankObject->getProperty ("name"));

        content->bankNames[static_cast<size_t> (bank)] = name.isNotEmpty() ? name : bankIds[static_cast<size_t> (bank)];
        content->bankNotes[static_cast<size_t> (bank)] = documentText (bankObject->getProperty ("notes"));

        // Slots not listed keep their starting entries, and bank is known to be valid here, as
        // readEnvironmentSlot requires.
        if (const auto* slots = bankObject->getProperty ("slots").getArray())
            for (const auto& slot : *slots)
                if (const auto* slotObject = slot.getDynamicObject())
                    readEnvironmentSlot (*slotObject, bank, *content);
    }

    // Bank and program are taken separately: an unknown bank id with program 200 keeps the
    // starting bank but selects program 127. Without a selection object both starting values stay.
    if (const auto* selection = object->getProperty ("lastSelection").getDynamicObject())
    {
        const auto bank = findBankIndexById (documentText (selection->getProperty ("bank")), bankIds);

        if (bank >= 0)
            content->selectedBank = bank;

        content->selectedProgram = static_cast<int> (juce::jlimit<juce::int64> (0, librarySlotsPerBank - 1,
                                                                                 documentInteger (selection->getProperty ("program"))));
    }

    return content;
}
