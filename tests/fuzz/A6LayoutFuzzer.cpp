// libFuzzer target: a layout file's text through the bounded parser, the reader and the writer.
#include "layout/LayoutFiles.h"
#include "layout/LayoutOverridesJson.h"
#include "library/DocumentJson.h"

#include <cstdlib>

namespace
{
void check (bool condition)
{
    if (! condition)
        std::abort();
}

juce::String written (const A6LayoutOverrideStore& store)
{
    return libraryDocumentText (buildLayoutOverridesJson (store));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const juce::uint8* data, size_t size)
{
    if (size > 1u << 20)
        return 0;

    const auto text = layoutTextFromBytes (data, size);
    const auto document = parseBoundedJson (text);
    looksLikeLayoutDocument (document);

    A6LayoutOverrideStore first;
    readLayoutOverridesJson (first, document);
    const auto once = written (first);

    // What the writer wrote is read back whole, and writing it again gives the same text.
    A6LayoutOverrideStore second;
    check (readLayoutOverridesJson (second, parseBoundedJson (once)));
    check (written (second) == once);
    return 0;
}
