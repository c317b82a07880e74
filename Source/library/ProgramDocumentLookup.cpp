// Finding a slot's Program document among the user's library files.
#include "library/ProgramDocumentLookup.h"

#include "library/DocumentJson.h"
#include "library/LibraryNames.h"
#include "library/ProgramDocument.h"

#include <set>

namespace
{
/** Far beyond any Program document (a whole bank's SysEx in Base64 is about 400 kB). */
constexpr juce::int64 maximumLibraryDocumentBytes = 16 * 1024 * 1024;

bool hasKey (const juce::DynamicObject& document, const char* key)
{
    return document.hasProperty (key);
}

void collectCandidates (const juce::File& folder, std::set<juce::String>& visited, juce::Array<juce::File>& found)
{
    // A link back to a folder already walked would otherwise be walked for ever.
    const auto real = folder.getLinkedTarget().getFullPathName();

    if (! visited.insert (real).second)
        return;

    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
    {
        const auto file = entry.getFile();

        if (entry.isDirectory())
            collectCandidates (file, visited, found);
        else if (file.hasFileExtension (".a6p"))
            found.add (file);
    }
}
} // namespace

juce::var readLibraryDocumentFile (const juce::File& file)
{
    return parseBoundedJson (readLibraryDocumentText (file));
}

juce::String readLibraryDocumentText (const juce::File& file)
{
    if (! file.existsAsFile() || file.getSize() > maximumLibraryDocumentBytes)
        return {};

    return file.loadFileAsString();
}

juce::Array<juce::File> findProgramDocumentCandidates (const juce::File& folder)
{
    juce::Array<juce::File> found;

    if (! folder.isDirectory())
        return found;

    std::set<juce::String> visited;
    collectCandidates (folder, visited, found);

    std::sort (found.begin(), found.end(), [] (const juce::File& a, const juce::File& b)
               { return a.getFullPathName().compareNatural (b.getFullPathName()) < 0; });
    return found;
}

bool programDocumentMatchesSlot (const juce::DynamicObject& document, const juce::String& slotKey)
{
    if (slotKey.isEmpty() || document.getProperty ("type").toString() != "program")
        return false;

    const auto nameKey = normalizeName (documentText (document.getProperty ("name")));
    auto docKey = documentText (document.getProperty ("normalizedName"));

    if (docKey.isEmpty())
        docKey = nameKey;

    return docKey == slotKey || nameKey == slotKey;
}

int scoreProgramDocument (const juce::DynamicObject& document, int bank, int program, const juce::String& fileStem,
                          const juce::String& expectedStem, bool inSubfolder)
{
    const auto sameSlot = hasKey (document, "bankNumber") && hasKey (document, "program")
                       && documentInteger (document.getProperty ("bankNumber")) == bank
                       && documentInteger (document.getProperty ("program")) == program;

    auto score = sameSlot ? 1010 : 10;

    if (fileStem.equalsIgnoreCase (expectedStem))
        score += 100;

    if (hasKey (document, "rawByteLength"))
    {
        const auto rawLength = documentInteger (document.getProperty ("rawByteLength"));

        if (rawLength >= 1 && rawLength <= 19999)
            score += 80;
        else if (rawLength >= 20000)
            score += 20;
    }

    if (documentText (document.getProperty ("sysexBase64")).isNotEmpty())
        score += 10;

    if (const auto* parameters = document.getProperty ("parameters").getArray(); parameters != nullptr && ! parameters->isEmpty())
        score += 10;

    if (inSubfolder)
        score += 5;

    return score;
}

juce::File findBestProgramDocument (const juce::File& programsFolder, int bank, int program, const juce::String& slotName)
{
    const auto name = slotName.trim();
    const auto slotKey = normalizeName (name);

    if (slotKey.isEmpty() || ! programsFolder.isDirectory())
        return {};

    const auto expectedStem = defaultDocumentFileStemFor (name, false, program);
    const auto folderPath = programsFolder.getFullPathName();

    juce::File best;
    auto bestScore = -1;

    // Most documents name another Program: only their names are read before they are passed
    // over, and only a matching document is read whole.
    const juce::Array<juce::Identifier> matchingKeys { "type", "name", "normalizedName" };

    for (const auto& file : findProgramDocumentCandidates (programsFolder))
    {
        const auto text = readLibraryDocumentText (file);
        const auto names = parseBoundedJsonProperties (text, matchingKeys);

        if (const auto* named = names.getDynamicObject(); named == nullptr || ! programDocumentMatchesSlot (*named, slotKey))
            continue;

        const auto document = parseBoundedJson (text);
        const auto* object = document.getDynamicObject();

        if (object == nullptr)
            continue;

        const auto inSubfolder = ! file.getParentDirectory().getFullPathName().equalsIgnoreCase (folderPath);
        const auto score = scoreProgramDocument (*object, bank, program, file.getFileNameWithoutExtension(), expectedStem,
                                                 inSubfolder);

        if (score > bestScore)
        {
            best = file;
            bestScore = score;
        }
    }

    return best;
}
