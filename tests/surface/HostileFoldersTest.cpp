// Folders of library documents that a user drops in, shared by other people or crafted, each
// document within every bound the readers set: documents whose member names differ from one
// document to the next. The framework keeps every name an object is given in one sorted table
// for the whole process, each name new to it moves the whole table, and names nobody holds
// leave it only every 30 seconds; such a folder made every start, and every read of the
// folder, take the square of its size. Each read goes through the code the program runs, on a
// thread with a generous time limit (that it ends is proven here; what it costs is the
// benchmark's figure), and must leave behind in that table no name the program does not keep.
#include <gtest/gtest.h>

#include "library/DocumentJson.h"
#include "library/ProgramDocumentLookup.h"
#include "support/TestEnvironment.h"

#include <chrono>
#include <future>
#include <memory>
#include <thread>

using namespace orvane::test;

namespace
{
/** Runs the read on a thread of its own: nothing when it has not returned in time (the thread
    is left behind, so that the suite can go on and report it), else whether it read. */
std::optional<bool> readsWithin (std::function<bool()> read)
{
    auto done = std::make_shared<std::promise<bool>>();
    auto future = done->get_future();
    std::thread ([read = std::move (read), done] { done->set_value (read()); }).detach();

    if (future.wait_for (std::chrono::seconds (60)) != std::future_status::ready)
        return std::nullopt;

    return future.get();
}

constexpr int folderDocuments = 160;
constexpr int namesPerDocument = 250;
constexpr const char* slotName = "Folder Pad";

juce::String documentNumber (int document)
{
    return juce::String (document).paddedLeft ('0', 4);
}

juce::String memberName (int document, int member)
{
    // The names of each document fall all over the framework's table of names, not after them all.
    return "m" + juce::String (member).paddedLeft ('0', 3) + "d" + documentNumber (document) + "_value_of_member";
}

juce::File documentFile (const juce::File& folder, int document)
{
    return folder.getChildFile ("Folder " + documentNumber (document) + ".a6p");
}

/** A Programs folder of 160 Program documents of about 8 kB, each with 250 member names of its
    own; every tenth is named like the slot, so that a search for the slot's document reads it
    whole. */
void writeFolderOfDistinctNames (const juce::File& folder)
{
    ASSERT_TRUE (folder.createDirectory());

    for (int document = 0; document < folderDocuments; ++document)
    {
        juce::MemoryOutputStream text;
        text << "{\"type\": \"program\", \"name\": \"" << (document % 10 == 0 ? juce::String (slotName) : "Folder " + documentNumber (document))
             << "\"";

        for (int member = 0; member < namesPerDocument; ++member)
            text << ", \"" << memberName (document, member) << "\": " << member;

        text << "}";
        ASSERT_TRUE (documentFile (folder, document).replaceWithText (text.toString()));
    }
}

/** Whether the framework's table of names holds the name: one it does not hold is added as the
    very string handed in, one it holds is given as its own. */
bool isInTableOfNames (const juce::String& name)
{
    const juce::String own (name.toRawUTF8()); // a string of its own, shared with nothing
    return juce::StringPool::getGlobalPool().getPooledString (own).getCharPointer() != own.getCharPointer();
}

/** The documents of the first half of the folder (in the order it is read) whose names are
    still in the framework's table. */
juce::StringArray documentsWithNamesLeft (const juce::File& folder)
{
    juce::StringArray left;

    for (int document = 0; document < folderDocuments / 2; ++document)
        if (isInTableOfNames (memberName (document, document % namesPerDocument)))
            left.add (documentFile (folder, document).getFileName());

    return left;
}

struct Case
{
    const char* what;
    /** Reads the folder as the program does; true when it read what it should have. */
    std::function<bool (const juce::File&)> read;
};
} // namespace

TEST (HostileInputs, FoldersOfDistinctNamesAreReadInTimeAndLeaveNoNameBehind)
{
    // The probe sees a name that something holds.
    const juce::Identifier held ("hostileFoldersProbe");
    ASSERT_TRUE (isInTableOfNames ("hostileFoldersProbe"));

    const Case cases[] {
        // As the editor does at start and at every pick: the names of every document, and those
        // named like the slot whole.
        { "the slot's Program document looked up in a Programs folder", [] (const juce::File& folder)
          { return findBestProgramDocument (folder, 0, 0, slotName) == documentFile (folder, 0); } },

        // As a Bank document's Program files, a user presets folder or a bank sync's results are read.
        { "every document of a folder read whole", [] (const juce::File& folder)
          {
              for (int document = 0; document < folderDocuments; ++document)
              {
                  const auto read = readLibraryDocumentFile (documentFile (folder, document));

                  if (read.getDynamicObject() == nullptr || read.getDynamicObject()->getProperties().size() != namesPerDocument + 2)
                      return false;
              }

              return true;
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        TemporaryAppData appData;
        const auto folder = appData.getHome().getChildFile ("Programs");
        writeFolderOfDistinctNames (folder);

        // Every name nobody holds leaves the table now, and the framework does not collect
        // them again by itself for 30 seconds: what stays after the read is the read's.
        juce::StringPool::getGlobalPool().garbageCollect();

        const auto result = readsWithin ([read = c.read, folder] { return read (folder); });
        ASSERT_TRUE (result.has_value()) << "did not end";
        EXPECT_TRUE (*result);

        // The names of the documents read last may wait for the next collection.
        const auto left = documentsWithNamesLeft (folder);
        EXPECT_TRUE (left.isEmpty()) << left.size() << " documents left names behind, among them "
                                     << left.joinIntoString (", ").substring (0, 200);
    }
}
