// Finding a slot's Program document among the user's library files.
#include "library/ProgramDocumentLookup.h"

#include "library/DocumentJson.h"
#include "library/LibraryNames.h"
#include "library/ProgramDocument.h"

#include <map>
#include <mutex>
#include <set>

namespace
{
bool hasKey (const juce::DynamicObject& document, const char* key)
{
    return document.hasProperty (key);
}

/** A candidate file as the folder walk saw it. */
struct Candidate
{
    juce::File file;
    juce::int64 modified = 0;   ///< milliseconds
    juce::int64 size = 0;
};

void collectCandidates (const juce::File& folder, std::set<juce::String>& visited, std::vector<Candidate>& found)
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
            found.push_back ({ file, entry.getModificationTime().toMilliseconds(), entry.getFileSize() });
    }
}

std::vector<Candidate> walkProgramDocuments (const juce::File& folder)
{
    std::vector<Candidate> found;

    if (! folder.isDirectory())
        return found;

    std::set<juce::String> visited;
    collectCandidates (folder, visited, found);

    std::sort (found.begin(), found.end(), [] (const Candidate& a, const Candidate& b)
               { return a.file.getFullPathName().compareNatural (b.file.getFullPathName()) < 0; });
    return found;
}

/** What a document says about the slot it is for: whether it is a Program document and the
    two names a slot's name is compared with. */
struct SlotNames
{
    juce::int64 modified = 0;
    juce::int64 size = 0;
    bool program = false;
    juce::String nameKey;       ///< the normalised "name"
    juce::String documentKey;   ///< "normalizedName", or the normalised "name" without one
};

SlotNames slotNamesOf (const juce::DynamicObject& document)
{
    SlotNames names;

    if (document.getProperty ("type").toString() == "program")
    {
        names.program = true;
        names.nameKey = normalizeName (documentText (document.getProperty ("name")));
        names.documentKey = documentText (document.getProperty ("normalizedName"));

        if (names.documentKey.isEmpty())
            names.documentKey = names.nameKey;
    }

    return names;
}

bool namesMatchSlot (const SlotNames& names, const juce::String& slotKey)
{
    return names.program && slotKey.isNotEmpty() && (names.documentKey == slotKey || names.nameKey == slotKey);
}

/** Only the three names are read: most documents name another Program and are passed over. */
SlotNames readSlotNames (const juce::String& text)
{
    static const juce::Array<juce::Identifier> wanted { "type", "name", "normalizedName" };
    const auto read = parseBoundedJsonProperties (text, wanted);

    if (const auto* object = read.getDynamicObject())
        return slotNamesOf (*object);

    return {};
}

/** The names of every document seen by the last searches, by path. Picking a Program reads
    the names of every document in the library; a library of thousands took seconds per pick.
    A file whose modification time or size changed is read again. */
class SlotNameIndex
{
public:
    template <typename Visit>
    void forEach (const std::vector<Candidate>& candidates, Visit&& visit)
    {
        std::map<juce::String, SlotNames> seen;

        for (const auto& candidate : candidates)
        {
            const auto path = candidate.file.getFullPathName();
            SlotNames names;
            juce::String text;
            auto readAgain = false;

            {
                const std::lock_guard<std::mutex> lock (mutex);
                const auto known = byPath.find (path);

                if (known != byPath.end() && known->second.modified == candidate.modified && known->second.size == candidate.size)
                    names = known->second;
                else
                    readAgain = true;
            }

            if (readAgain)
            {
                text = readLibraryDocumentText (candidate.file);
                names = readSlotNames (text);
                names.modified = candidate.modified;
                names.size = candidate.size;
            }

            seen.emplace (path, names);

            visit (candidate, names, text);
        }

        // Only files of this walk are kept, so the index never outgrows the library.
        const std::lock_guard<std::mutex> lock (mutex);
        byPath.swap (seen);
    }

private:
    std::mutex mutex;
    std::map<juce::String, SlotNames> byPath;
};

SlotNameIndex& slotNameIndex()
{
    static SlotNameIndex index;
    return index;
}
} // namespace

juce::Array<juce::File> findProgramDocumentCandidates (const juce::File& folder)
{
    juce::Array<juce::File> found;

    for (const auto& candidate : walkProgramDocuments (folder))
        found.add (candidate.file);

    return found;
}

bool programDocumentMatchesSlot (const juce::DynamicObject& document, const juce::String& slotKey)
{
    return namesMatchSlot (slotNamesOf (document), slotKey);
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

    slotNameIndex().forEach (walkProgramDocuments (programsFolder),
                             [&] (const Candidate& candidate, const SlotNames& names, const juce::String& textRead)
    {
        if (! namesMatchSlot (names, slotKey))
            return;

        const auto& file = candidate.file;
        const auto document = parseBoundedJson (textRead.isNotEmpty() ? textRead : readLibraryDocumentText (file));
        const auto* object = document.getDynamicObject();

        if (object == nullptr)
            return;

        const auto inSubfolder = ! file.getParentDirectory().getFullPathName().equalsIgnoreCase (folderPath);
        const auto score = scoreProgramDocument (*object, bank, program, file.getFileNameWithoutExtension(), expectedStem,
                                                 inSubfolder);

        if (score > bestScore)
        {
            best = file;
            bestScore = score;
        }
    });

    return best;
}
