#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** Everything a Program (".a6p") or Mix (".a6m") document is made of, gathered from the
    current slot and the editor. */
struct ProgramDocumentInputs
{
    bool isMix = false;
    int bank = 0;                          ///< 0..4
    int program = 0;                       ///< 0..127
    juce::String bankId;                   ///< "USER" ... "MIX (PRESET)"
    juce::String name;                     ///< the slot's name, written unchanged
    juce::String notes;
    juce::StringArray tags;
    juce::var parameters;                  ///< the "parameters" array
    juce::var controlPages;                ///< the sidebar tool state object
    juce::var wedgePreset;                 ///< the Wedge assignment object; void for none
    juce::Time capturedAt;
    juce::MemoryBlock programDump;         ///< Program documents: the slot's raw dump, empty when none
    std::vector<juce::uint8> mixImage;     ///< Mix documents: the kept Mix image when it is the slot's
};

/** The Program or Mix document: "schema", "type", "extension", "name", "normalizedName",
    "source", "bank", "bankNumber", "program", "capturedAt", "notes", "tags", "parameters",
    "controlPages", then "wedgePreset" when assigned, then for a Program the raw dump keys
    ("rawByteLength", "sysexBase64" and the digests) when there is a dump, for a Mix the Mix
    payload keys when the image is a valid Mix image. */
juce::var buildProgramDocument (const ProgramDocumentInputs& inputs);

/** The bytes in standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks), as the
    documents' "sysexBase64" holds a dump. */
juce::String base64Of (const juce::MemoryBlock& bytes);

/** A document time stamp: local date and time with milliseconds and the offset from UTC,
    such as 2024-05-01T09:30:09.120+02:00 ("Z" for a zero offset). */
juce::String documentTimestamp (juce::Time time);

/** Adds the digests of a dump in the order "programPayloadSha256",
    "nameNeutralPayloadSha256", "packedPayloadSha256", "rawSysExSha256", each only when not
    empty. Nothing for a null object or an empty dump. */
void putProgramHashes (juce::DynamicObject* document, const juce::MemoryBlock& dump);

/** Adds the cached-SysEx keys of a slot object: "source" = "cached-program-sysex" (in place
    when present), "rawByteLength", "sysexBase64", then the digests when asked for. False,
    writing nothing, for a null object or an empty dump. */
bool putCachedProgramSysex (juce::DynamicObject* slot, const juce::MemoryBlock& dump, bool withDigests);

/** The bank 0..4 a loaded Program (isMix false) or Mix document goes to: the current bank
    when it is of the document's kind, else the document's "bankNumber" when that is a bank
    of the right kind, else 0 for a Program and 3 for a Mix. */
int chooseDocumentBank (int currentBank, bool isMix, const juce::DynamicObject* document);

/** The default file-name stem of a slot's document: the name's file-name stem, or "program-"
    / "mix-" and the program number in three digits when the name gives none. */
juce::String defaultDocumentFileStemFor (const juce::String& name, bool isMix, int program);
