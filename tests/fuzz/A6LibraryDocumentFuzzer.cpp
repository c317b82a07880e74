// libFuzzer target: a library document's text (.a6p, .a6m, .a6b, .a6x, the start-up
// environment) through the document parser, the environment reader, the Mix payload reader
// and the readers of a Bank document's slots.
#include "FuzzCheck.h"
#include "device/MixImage.h"
#include "library/BankDocument.h"
#include "library/DocumentJson.h"
#include "library/EnvironmentDocument.h"
#include "library/FactoryNames.h"
#include "library/LibraryNames.h"
#include "library/MixDocument.h"
#include "library/TagList.h"
#include "library/WedgePresetAssignment.h"

#include <algorithm>
#include <iterator>

using orvane::fuzz::check;

namespace
{
/** The Mix payload of a document or a slot: an image only when it was read, and then one
    that writes back to the same keys. */
void readMixPayloadOf (const juce::DynamicObject* object)
{
    std::vector<juce::uint8> image;
    juce::String error;
    const auto read = readMixPayload (object, image, error);
    check ((read == MixPayloadRead::read) == ! image.empty());
    check ((read == MixPayloadRead::invalid) == error.isNotEmpty());

    if (read == MixPayloadRead::read)
    {
        check (isValidMixImage (image));
        auto* copy = new juce::DynamicObject();
        const juce::var holder (copy);
        check (writeMixPayload (copy, image));
        std::vector<juce::uint8> again;
        check (readMixPayload (copy, again, error) == MixPayloadRead::read && again == image);
    }
}

/** What loading a Bank document reads from each slot object. */
void readBankSlots (const juce::var& document)
{
    const auto* slots = document.getProperty ("slots", {}).getArray();

    if (slots == nullptr)
        return;

    const juce::File folder ("/fuzz/Programs");

    for (const auto& element : *slots)
    {
        const auto* slot = element.getDynamicObject();

        if (slot == nullptr)
            continue;

        juce::jlimit<juce::int64> (0, 127, documentInteger (slot->getProperty ("index")));
        check (sanitizeA6Name (documentText (slot->getProperty ("name"))).length() <= a6NameMaximumLength);
        filterKnownTags (normalizeTagArray (slot->getProperty ("tags")));
        readDocumentTags (slot);

        const auto wedge = readWedgePresetProgram (slot->getProperty ("wedgePreset"));
        check (wedge >= -1 && wedge < wedgePresetCount);

        // A slot's Program file reference never reaches outside the folder it is looked up in.
        const auto referenced = referencedProgramFile (folder, slot->getProperty ("programFile"));
        check (referenced == juce::File() || referenced.getParentDirectory() == folder);

        readMixPayloadOf (slot);
    }
}

/** The selective reader gives the whole reader's values under the names it is asked for, and
    nothing for an array. Where the whole reader refuses the text, the selective one may still
    read it: it does not count the names of what it does not build against the limit on a
    document's names, and only a text that can hold more names than that limit is read so. */
void checkSelectiveReading (const juce::String& text, const juce::var& document)
{
    const juce::Identifier names[] { "format", "type", "name" };
    const auto named = parseBoundedJsonProperties (text, { names[0], names[1], names[2] });
    const auto* whole = document.getDynamicObject();
    auto* selected = named.getDynamicObject();

    check (named.isVoid() == (selected == nullptr));

    if (whole == nullptr)
    {
        // Every name is written between two double quotes.
        constexpr size_t namesTheWholeReaderTakes = 1024;
        const auto* bytes = text.toRawUTF8();
        const auto quotes = static_cast<size_t> (std::count (bytes, bytes + text.getNumBytesAsUTF8(), '"'));
        check (selected == nullptr || (document.isVoid() && quotes > 2 * namesTheWholeReaderTakes));
        return;
    }

    check (selected != nullptr && selected->getProperties().size() <= static_cast<int> (std::size (names)));

    for (const auto& name : names)
        check (selected->hasProperty (name) == whole->hasProperty (name)
               && libraryDocumentText (selected->getProperty (name)) == libraryDocumentText (whole->getProperty (name)));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const juce::uint8* data, size_t size)
{
    if (size > 1u << 20)
        return 0;

    static const auto bankIds = makeFactoryBankIds();
    static const auto factoryNames = makeFactoryProgramNames();

    const auto text = orvane::fuzz::fileText (data, size);
    const auto document = parseLibraryDocument (text);

    // The selective reader agrees with the whole one, and any value alone is read safely.
    checkSelectiveReading (text, document);
    parseBoundedJsonValue (text);

    // What was read can be written.
    libraryDocumentText (document);

    if (const auto* root = document.getDynamicObject())
    {
        juce::String error;
        validateMixDocumentHeader (root, error);
        readMixPayloadOf (root);
    }

    if (readBankDocumentKind (document) != BankDocumentKind::none)
        readBankSlots (document);

    const auto start = makeResetEnvironmentContent (factoryNames, bankIds, 0, 0);
    readEnvironmentDocument (document, *start, bankIds);
    return 0;
}
