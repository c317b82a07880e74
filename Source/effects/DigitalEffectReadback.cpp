/*
 * Converts the effect bytes of a decoded Program dump into grid values and saves the results of a
 * readback check. One part finds the dump's algorithm, looks up the parameter behind a stored byte
 * index and converts that byte to a 12-bit value. The other part turns a filled ReadbackCheck into
 * JSON and CSV and writes them beside the raw and unpacked dump, under a time-stamped name and a
 * "latest-" name. The mapping lists are the one piece of shared state, built once and then read.
 */
#include "effects/DigitalEffectReadback.h"

#include "effects/DigitalEffectScales.h"
#include "library/SafeFileWriter.h"

#include <array>

namespace
{
constexpr int algorithmNrpn = 3603;

const std::array<std::vector<DigitalEffectParameterMapping>, digitalEffectAlgorithmCount>& buildDigitalEffectMappingLists()
{
    // The static's initialiser runs once, and other threads making the first call wait for it. The
    // order within each list matters, because digitalEffectMappingAt uses the position as the
    // stored byte's index.
    static const auto lists = []
    {
        std::array<std::vector<DigitalEffectParameterMapping>, digitalEffectAlgorithmCount> built;

        for (int algorithm = 0; algorithm < digitalEffectAlgorithmCount; ++algorithm)
            built[static_cast<size_t> (algorithm)] = mappingsForEffectFamily (algorithm);

        return built;
    }();

    return lists;
}

juce::String quoted (const juce::String& text)
{
    // A quote inside a quoted CSV field is written twice, so commas and quotes in a label cannot
    // split the row.
    return "\"" + text.replace ("\"", "\"\"") + "\"";
}

juce::var recordObject (const ReadbackCheckRecord& record, int checkIndex)
{
    // DynamicObject is reference counted: the var returned below takes hold of it and frees it
    // with the last reference, so it must not be deleted here.
    auto* object = new juce::DynamicObject();
    object->setProperty ("checkIndex", checkIndex);
    object->setProperty ("screen", record.screen);
    object->setProperty ("row", record.row);
    object->setProperty ("column", record.column);
    object->setProperty ("parameter", record.parameter);
    object->setProperty ("nrpn", record.nrpn);
    object->setProperty ("receivedStatus", record.sourceKind == "missing" ? "not-present-in-decoded-program-dump" : "received");
    object->setProperty ("sourceKind", record.sourceKind);
    object->setProperty ("storedSlot", record.storedSlot);
    object->setProperty ("sourceValue", record.sourceValue);
    object->setProperty ("curveFamily", record.curveFamily);
    object->setProperty ("expandedRaw", record.expandedRaw);
    object->setProperty ("editorRawAfterApply", record.editorRaw);
    object->setProperty ("editorDisplay", record.editorDisplay);
    // The record has no source for these three, so they are written as empty texts to keep the
    // keys in place.
    object->setProperty ("a6Display", "");
    object->setProperty ("match", "");
    object->setProperty ("imagePath", "");
    return juce::var (object);
}

bool writeBytes (const juce::File& file, const juce::MemoryBlock& bytes)
{
    // An image that could not be unpacked leaves no stale file from an earlier readback.
    if (bytes.isEmpty())
        return ! file.exists() || file.deleteFile();

    return replaceFileContentSafely (file, bytes.getData(), bytes.getSize());
}
} // namespace

int decodedEffectAlgorithm (const DecodedProgram& program)
{
    // The first entry with this NRPN whose kind is not 1 decides. Value 2000 gives 2000 * 29 /
    // 4095 = 14; 4095 itself would give 29, which jmin brings back to the last algorithm, 28.
    for (const auto& entry : program.interfaceValues)
        if (entry.nrpn == algorithmNrpn && entry.kind != 1)
            return juce::jmin (28, juce::jlimit (0, 4095, static_cast<int> (entry.value)) * 29 / 4095);

    return -1;
}

std::optional<DigitalEffectParameterMapping> digitalEffectMappingAt (int algorithm, int index)
{
    // The -1 that decodedEffectAlgorithm returns for a dump without an algorithm ends here as no
    // mapping, so its result can be passed on unchecked.
    if (! juce::isPositiveAndBelow (algorithm, digitalEffectAlgorithmCount) || index < 0)
        return std::nullopt;

    const auto& list = buildDigitalEffectMappingLists()[static_cast<size_t> (algorithm)];

    if (static_cast<size_t> (index) >= list.size())
        return std::nullopt;

    return list[static_cast<size_t> (index)];
}

std::optional<int> storedEffectByteToGridRaw (int algorithm, const juce::String& label, int nrpn, int storedByte)
{
    // The scale has to convert the byte before a captured value can replace the result. For the
    // hall decay below, byte 61 scales to 61 * 40 = 2440 and is then replaced by 2520.
    auto value = storedEffectByteToControlValue (effectScaleIdFor (algorithm, label, nrpn), storedByte);

    if (! value.has_value())
        return std::nullopt;

    // Room + Hall's hall decay reads 4.856 s on the A6 at byte 61, which the scale misses.
    if (algorithm == 8 && nrpn == 3621 && label.equalsIgnoreCase ("DECAY"))
        if (const auto captured = capturedHallDecayValue (storedByte))
            value = captured;

    // Needs an exact match of algorithm, label, NRPN and byte. Algorithm 23's FDBK at byte 20
    // scales to 412 but is returned as 433.
    if (const auto captured = capturedEffectValueOverride (algorithm, label, nrpn, storedByte))
        value = captured;

    return value;
}

juce::String readbackCheckSlug (int algorithm)
{
    if (algorithm == 0)
        return "large-hall";

    if (algorithm == 1)
        return "hall-reverb";

    const auto name = juce::String (algorithmName (algorithm)).toLowerCase();
    juce::String slug;

    for (auto c : name)
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            slug << juce::String::charToString (c);

    // Only a-z and 0-9 survive the loop, which keeps the slug fit for file names; a name with none
    // of them becomes "effect" and its number.
    return slug.isNotEmpty() ? slug : "effect" + juce::String (algorithm);
}

juce::File readbackCheckFolder (const juce::File& documents, int algorithm)
{
    const auto runs = documents.getChildFile ("A6DisplayMapperRuns");

    if (algorithm == 0)
        return runs.getChildFile ("LargeHallReadbackChecks");

    if (algorithm == 1)
        return runs.getChildFile ("HallReverbReadbackChecks");

    // The two-digit number makes the folders sort in algorithm order.
    return runs.getChildFile ("DigitalEffectReadbackChecks")
        .getChildFile (juce::String (algorithm).paddedLeft ('0', 2) + "-" + readbackCheckSlug (algorithm));
}

juce::String readbackCheckJson (const ReadbackCheck& check, const juce::String& rawSysExFile, const juce::String& unpackedFile)
{
    juce::Array<juce::var> parameters;
    int index = 0;

    // Counting starts at 1 here and in the CSV, so a checkIndex names the same record in both
    // files.
    for (const auto& record : check.records)
        parameters.add (recordObject (record, ++index));

    auto* document = new juce::DynamicObject();
    document->setProperty ("schema", "a6.digital-effects-readback-check.v1");
    document->setProperty ("capturedAt", check.time.toISO8601 (true));
    document->setProperty ("effectOrderIndex", check.algorithm);
    document->setProperty ("effectName", juce::String (algorithmName (check.algorithm)));
    document->setProperty ("appBank", check.bankName);
    document->setProperty ("appBankNumber", check.bankNumber);
    document->setProperty ("appProgram", check.program);
    document->setProperty ("patchName", check.patchName.trim());
    document->setProperty ("purpose", "Compare each editor value reconstructed from the A6 Program dump with the value shown on the A6 "
                                      "display. The complete response is retained for correcting slot routing and value conversion.");
    document->setProperty ("parameterCount", static_cast<int> (check.records.size()));
    document->setProperty ("parameters", parameters);
    document->setProperty ("rawSysExFile", rawSysExFile);
    document->setProperty ("unpackedFile", unpackedFile);
    return juce::JSON::toString (juce::var (document), true, 15) + "\r\n";
}

juce::String readbackCheckCsv (const ReadbackCheck& check)
{
    juce::String text ("checkIndex,screen,parameter,nrpn,receivedStatus,sourceKind,storedSlot,sourceValue,expandedRaw,editorRaw,"
                       "editorDisplay,a6Display,match,imagePath\r\n");
    int index = 0;

    for (const auto& record : check.records)
    {
        const auto received = record.sourceKind == "missing" ? "not-present-in-decoded-program-dump" : "received";
        // The closing commas leave a6Display, match and imagePath empty, which brings the row to
        // the header's 14 fields. A column added to one must be added to the other.
        text << ++index << "," << quoted (record.screen) << "," << quoted (record.parameter) << "," << record.nrpn << ","
             << quoted (received) << "," << quoted (record.sourceKind) << "," << record.storedSlot << "," << record.sourceValue << ","
             << record.expandedRaw << "," << record.editorRaw << "," << quoted (record.editorDisplay.trim()) << ",,,\r\n";
    }

    return text;
}

juce::String writeReadbackCheckFiles (const juce::File& documents, const ReadbackCheck& check)
{
    // The title, folder and file names use the clamped number, so the name lookup for them stays
    // inside the table.
    const auto a = juce::jlimit (0, digitalEffectAlgorithmCount - 1, check.algorithm);
    const auto title = juce::String (algorithmName (a)).toUpperCase() + " CHECK";
    const auto folder = readbackCheckFolder (documents, a);
    folder.createDirectory();

    if (! folder.isDirectory())
        return title + ": could not create the comparison folder.\n";

    // The stamp is the check's own time, not the time of writing, so saving the same check again
    // replaces the same files.
    const auto stem = check.time.formatted ("%Y%m%d-%H%M%S") + "-" + readbackCheckSlug (a) + "-readback";
    const auto latest = "latest-" + readbackCheckSlug (a) + "-readback";
    // Both JSON copies hold this one text, so the "latest-" copy also refers to the time-stamped
    // dump and image.
    const auto json = readbackCheckJson (check, stem + ".syx", stem + ".unpacked.bin");
    const auto csv = readbackCheckCsv (check);

    const auto writeText = [&folder] (const juce::String& name, const juce::String& text)
    {
        return replaceFileTextSafely (folder.getChildFile (name), text);
    };

    // A failure skips the remaining writes but removes nothing, so files saved before it stay in
    // the folder.
    const auto allWritten = writeText (stem + ".json", json) && writeText (latest + ".json", json)
                            && writeText (stem + ".csv", csv) && writeText (latest + ".csv", csv)
                            && writeBytes (folder.getChildFile (stem + ".syx"), check.rawDump)
                            && writeBytes (folder.getChildFile (latest + ".syx"), check.rawDump)
                            && writeBytes (folder.getChildFile (stem + ".unpacked.bin"), check.unpackedImage)
                            && writeBytes (folder.getChildFile (latest + ".unpacked.bin"), check.unpackedImage);

    if (! allWritten)
        return title + ": one or more comparison files could not be saved.\n";

    return title + ": saved " + juce::String (static_cast<int> (check.records.size())) + " received/editor values for comparison.\n"
           + title + ": " + folder.getChildFile (stem + ".json").getFullPathName() + "\n";
}
