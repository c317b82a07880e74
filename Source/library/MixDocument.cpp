/*
 * Stores a Mix image in a JSON document as Base64 text with its encoding and length, and reads it
 * back through a chain of checks. Reading goes from cheap to costly: presence, encoding, declared
 * length, decoding, real length and finally the image itself. The first failed check ends the read
 * with its own error text. The header check is separate and doesn't look at the payload, so a
 * caller that needs both has to call both.
 */
#include "library/MixDocument.h"

#include "device/MixImage.h"
#include "library/DocumentJson.h"

namespace
{
constexpr int mixPayloadByteLength = 1024;
constexpr const char* mixPayloadEncoding = "a6-unpacked-8bit-base64";
} // namespace

bool writeMixPayload (juce::DynamicObject* document, const std::vector<juce::uint8>& image)
{
    if (document == nullptr || ! isValidMixImage (image))
        return false;

    document->setProperty ("mixPayloadEncoding", mixPayloadEncoding);
    document->setProperty ("mixPayloadByteLength", mixPayloadByteLength);
    document->setProperty ("mixPayloadBase64", juce::Base64::toBase64 (image.data(), image.size()));
    return true;
}

MixPayloadRead readMixPayload (const juce::DynamicObject* document, std::vector<juce::uint8>& image, juce::String& error)
{
    image.clear();
    error.clear();

    if (document == nullptr)
    {
        error = "The Mix document could not be read.";
        return MixPayloadRead::invalid;
    }

    const auto base64 = document->getProperty ("mixPayloadBase64").toString();

    // This comes before the other checks so that a document without a payload is no error. One
    // that names an encoding but has empty payload text also counts as absent.
    if (base64.isEmpty())
        return MixPayloadRead::absent;

    if (document->getProperty ("mixPayloadEncoding").toString() != mixPayloadEncoding)
    {
        error = "The Mix payload uses an unsupported encoding.";
        return MixPayloadRead::invalid;
    }

    if (documentInteger (document->getProperty ("mixPayloadByteLength")) != mixPayloadByteLength)
    {
        error = "The Mix payload has an invalid declared byte length.";
        return MixPayloadRead::invalid;
    }

    juce::MemoryOutputStream decoded;

    if (! juce::Base64::convertFromBase64 (decoded, base64))
    {
        error = "The Mix payload is not valid Base64 data.";
        return MixPayloadRead::invalid;
    }

    // The declared length is only a claim, so the decoded bytes are counted too.
    if (decoded.getDataSize() != static_cast<size_t> (mixPayloadByteLength))
    {
        error = "The decoded Mix payload is not 1,024 bytes.";
        return MixPayloadRead::invalid;
    }

    const auto* bytes = static_cast<const juce::uint8*> (decoded.getData());
    // The bytes are copied because the stream's buffer goes away when this function returns.
    image.assign (bytes, bytes + decoded.getDataSize());

    if (! isValidMixImage (image))
    {
        // The image was filled for the check, so it is emptied again to keep rejected bytes from
        // the caller.
        image.clear();
        error = "The decoded Mix payload does not have the expected A6 signature.";
        return MixPayloadRead::invalid;
    }

    return MixPayloadRead::read;
}

bool validateMixDocumentHeader (const juce::DynamicObject* document, juce::String& error)
{
    error.clear();

    if (document == nullptr || document->getProperty ("type").toString() != "mix")
    {
        error = "The selected file is not an Orvane Mix document.";
        return false;
    }

    const auto schema = document->getProperty ("schema").toString();

    // A missing key reads as an empty string, so a document without a schema or extension passes;
    // only a differing value is refused.
    if (schema.isNotEmpty() && schema != "a6.mix.v1")
    {
        error = "The selected Mix file uses an unsupported schema: " + schema;
        return false;
    }

    const auto extension = document->getProperty ("extension").toString();

    if (extension.isNotEmpty() && ! extension.equalsIgnoreCase (".a6m"))
    {
        error = "The selected Mix document does not identify itself as an .a6m file.";
        return false;
    }

    return true;
}
