#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** What readMixPayload found. */
enum class MixPayloadRead
{
    absent = 0,   ///< the document carries no Mix payload
    read = 1,     ///< a valid 1024-byte Mix image was read
    invalid = 2   ///< a payload is there but is not acceptable; the error text says why
};

/** Adds "mixPayloadEncoding", "mixPayloadByteLength" (1024) and "mixPayloadBase64" when there
    is an object and the image is 1024 bytes beginning B6 0A; otherwise writes nothing and
    returns false. */
bool writeMixPayload (juce::DynamicObject* document, const std::vector<juce::uint8>& image);

/** Reads and checks the Mix payload keys. The image and the error text are emptied first;
    the image is filled only when the result is MixPayloadRead::read. */
MixPayloadRead readMixPayload (const juce::DynamicObject* document, std::vector<juce::uint8>& image, juce::String& error);

/** Checks "type" (exactly "mix"), "schema" (empty or exactly "a6.mix.v1") and "extension"
    (empty or ".a6m" in any letter case) of a Mix document, in that order; the first failure
    sets the error text (emptied first) and returns false. */
bool validateMixDocumentHeader (const juce::DynamicObject* document, juce::String& error);
