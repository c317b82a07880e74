/*
 * Recognises, builds and edits Bank documents held as trees of juce::var. Entries from
 * buildBankSlotEntry make up the array that buildBankDocument takes, while
 * findOrAddBankDocumentSlot hands out an entry inside an existing document, whose keys
 * updateSlotDocumentKeys can then change in place. The functions keep no state between calls.
 */
#include "library/BankDocument.h"

#include "library/DocumentJson.h"
#include "library/LibraryModel.h"
#include "library/LibraryNames.h"
#include "library/ProgramDocument.h"
#include "library/TagList.h"

BankDocumentKind readBankDocumentKind (const juce::var& document)
{
    const auto* object = document.getDynamicObject();

    if (object == nullptr || ! object->getProperty ("slots").isArray())
        return BankDocumentKind::none;

    auto kind = documentText (object->getProperty ("type"));

    // A non-empty "type" wins even when it is unknown: "type" of "other" beside "kind" of
    // "mix-bank" gives none.
    if (kind.isEmpty())
        kind = documentText (object->getProperty ("kind"));

    if (kind == "program-bank")
        return BankDocumentKind::programBank;

    if (kind == "mix-bank")
        return BankDocumentKind::mixBank;

    return BankDocumentKind::none;
}

juce::var buildBankSlotEntry (const BankSlotInputs& slot)
{
    auto* entry = new juce::DynamicObject();
    // The var holds the counted reference that keeps the object alive; entry is only a borrowed
    // pointer for filling it.
    juce::var result (entry);

    entry->setProperty ("index", slot.index);
    entry->setProperty ("type", slot.isMix ? "mix" : "program");
    entry->setProperty ("name", slot.name);
    entry->setProperty ("normalizedName", normalizeName (slot.name));
    entry->setProperty ("tags", toVarArray (slot.tags));
    entry->setProperty ("notes", slot.notes);

    if (slot.wedgePreset.isObject())
        entry->setProperty ("wedgePreset", slot.wedgePreset);

    if (const auto* parameters = slot.parameters.getArray(); parameters != nullptr && ! parameters->isEmpty())
        entry->setProperty ("parameters", slot.parameters);

    if (! slot.isMix)
        putCachedProgramSysex (entry, slot.programDump, true);

    if (slot.controlPages.getDynamicObject() != nullptr)
        entry->setProperty ("controlPages", slot.controlPages);

    return result;
}

juce::var buildBankDocument (const BankDocumentInputs& head, juce::Array<juce::var> slots)
{
    // The kind follows from the bank number alone and is not compared with the entries, so each
    // slot's isMix has to agree with it.
    const auto isMix = isMixBank (head.bank);
    auto* document = new juce::DynamicObject();
    juce::var result (document);

    document->setProperty ("schema", "a6.bank.v1");
    document->setProperty ("type", isMix ? "mix-bank" : "program-bank");
    document->setProperty ("extension", ".a6b");
    document->setProperty ("name", head.displayName);
    document->setProperty ("displayName", head.displayName);
    document->setProperty ("bank", head.bankId);
    document->setProperty ("bankId", head.bankId);
    document->setProperty ("normalizedName", normalizeName (head.displayName));
    document->setProperty ("bankNumber", head.bank);
    document->setProperty ("capturedAt", documentTimestamp (head.capturedAt));
    document->setProperty ("notes", head.notes);
    // Properties keep the order in which they are added, so the slots follow the whole head.
    document->setProperty ("slots", std::move (slots));
    return result;
}

juce::File referencedProgramFile (const juce::File& folder, const juce::var& programFile)
{
    // Without this check toString would turn a number such as 12 into the file name "12".
    if (! programFile.isString())
        return {};

    return childFileWithin (folder, programFile.toString());
}

juce::DynamicObject* findOrAddBankDocumentSlot (juce::DynamicObject& bankDocument, int bank, int program)
{
    if (! bankDocument.getProperty ("slots").isArray())
        bankDocument.setProperty ("slots", juce::Array<juce::var>());

    // This points at the array inside the document, not at a copy, so the add below changes the
    // document itself.
    auto* slots = bankDocument.getProperty ("slots").getArray();

    for (const auto& element : *slots)
        if (auto* object = element.getDynamicObject(); object != nullptr && documentInteger (object->getProperty ("index")) == program)
            return object;

    auto* added = new juce::DynamicObject();
    added->setProperty ("index", program);
    added->setProperty ("type", isMixBank (bank) ? "mix" : "program");
    // The array takes the reference to the new object. The returned pointer is borrowed and stays
    // good only while something, such as this entry, still holds the object.
    slots->add (juce::var (added));
    return added;
}

void updateSlotDocumentKeys (juce::DynamicObject& document, const SlotDocumentKeys& keys)
{
    // A slot entry's "index" and "type" are left alone; the number set here goes under "program".
    document.setProperty ("name", keys.name);
    document.setProperty ("normalizedName", normalizeName (keys.name));
    document.setProperty ("bank", keys.bankId);
    document.setProperty ("bankNumber", keys.bank);
    document.setProperty ("program", keys.program);
    document.setProperty ("notes", keys.notes);
    document.setProperty ("tags", toVarArray (keys.tags));

    // Without an object, "controlPages" already in the document stay as they are instead of being
    // removed. With one, the document shares that object with keys, since copying a var does not
    // clone it.
    if (keys.controlPages.getDynamicObject() != nullptr)
        document.setProperty ("controlPages", keys.controlPages);
}
