// libFuzzer target: a library document's text (.a6p, .a6m, .a6b, .a6x, the start-up
// environment) through the document parser and the environment reader.
#include "FuzzCheck.h"
#include "library/BankDocument.h"
#include "library/DocumentJson.h"
#include "library/EnvironmentDocument.h"
#include "library/FactoryNames.h"

using orvane::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput (const juce::uint8* data, size_t size)
{
    if (size > 1u << 20)
        return 0;

    static const auto bankIds = makeFactoryBankIds();
    static const auto factoryNames = makeFactoryProgramNames();

    const auto text = orvane::fuzz::fileText (data, size);
    const auto document = parseLibraryDocument (text);

    // The selective reader agrees with the whole one, and any value alone is read safely.
    const auto named = parseBoundedJsonProperties (text, { "format", "type", "name" });
    check (named.isVoid() == (document.getDynamicObject() == nullptr));
    parseBoundedJsonValue (text);

    // What was read can be written.
    libraryDocumentText (document);
    readBankDocumentKind (document);

    const auto start = makeResetEnvironmentContent (factoryNames, bankIds, 0, 0);
    readEnvironmentDocument (document, *start, bankIds);
    return 0;
}
