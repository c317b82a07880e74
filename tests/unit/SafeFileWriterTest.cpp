#include <gtest/gtest.h>

#include "library/BackgroundFileWriter.h"
#include "library/BoundedFile.h"
#include "library/SafeFileWriter.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/ScopedReadOnlyFolder.h"
#include "support/TestEnvironment.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace orvane::test;

namespace
{
class SafeFileWriter : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    juce::File folder = appData.getHome().getChildFile ("Library").getChildFile ("Programs");

    /** Everything in the folder, hidden files included. */
    juce::StringArray folderContents() const
    {
        juce::StringArray names;

        for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
            names.add (entry.getFile().getFileName());

        names.sort (false);
        return names;
    }
};
} // namespace

TEST_F (SafeFileWriter, CreatesTheFolderAndReplacesTheWholeFile)
{
    const auto target = folder.getChildFile ("Deep-Abyss-Bass.a6p");

    ASSERT_TRUE (replaceFileTextSafely (target, juce::String (juce::CharPointer_UTF8 ("{\"name\": \"Caf\xc3\xa9\"} and a long tail"))));
    ASSERT_TRUE (replaceFileTextSafely (target, juce::String (juce::CharPointer_UTF8 ("{\"name\": \"Caf\xc3\xa9\"}"))));

    juce::MemoryBlock written;
    target.loadFileAsData (written);
    EXPECT_EQ (written.toString(), juce::String (juce::CharPointer_UTF8 ("{\"name\": \"Caf\xc3\xa9\"}")));
    EXPECT_EQ (written.getSize(), 17u); // UTF-8, no byte-order mark, nothing of the longer text left

    // The temporary file never stays behind.
    EXPECT_EQ (folderContents(), juce::StringArray ("Deep-Abyss-Bass.a6p"));
}

TEST_F (SafeFileWriter, LongFileNamesCanBeSaved)
{
    // A temporary name built from the target's own name would be longer than the file
    // system allows.
    const auto target = folder.getChildFile (juce::String::repeatedString ("x", 246) + ".a6p");
    ASSERT_TRUE (replaceFileTextSafely (target, "{}"));
    EXPECT_EQ (target.loadFileAsString(), "{}");
}

TEST_F (SafeFileWriter, RefusesFoldersNamedPipesAndEmptyTargets)
{
    const auto target = folder.getChildFile ("Default.a6x");
    ASSERT_TRUE (target.createDirectory().wasOk());

    EXPECT_FALSE (replaceFileTextSafely (target, "{}"));
    EXPECT_TRUE (target.isDirectory());
    EXPECT_FALSE (replaceFileTextSafely (juce::File(), "{}"));

    // A named pipe, also behind a link, stays what it is (behind a link to a device, the file
    // would have been made in the device's folder and renamed over the device).
    const auto pipe = folder.getChildFile ("PluginWindowState.xml");
    ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    const auto link = folder.getChildFile ("Orvane.settings");
    ASSERT_TRUE (pipe.createSymbolicLink (link, true));

    for (const auto& written : { pipe, link })
        EXPECT_FALSE (replaceFileTextSafely (written, "<x/>")) << written.getFileName();

    EXPECT_TRUE (isNamedPipeOrDevice (pipe));
    EXPECT_TRUE (link.isSymbolicLink());
    EXPECT_EQ (folderContents(), juce::StringArray ({ "Default.a6x", "Orvane.settings", "PluginWindowState.xml" }));
}

TEST_F (SafeFileWriter, AFailedWriteLeavesTheOldFileByteIdentical)
{
    const auto target = folder.getChildFile ("Default.a6x");
    ASSERT_TRUE (replaceFileTextSafely (target, "{\"format\": \"A6Exchange\"}"));
    const auto before = target.loadFileAsString();

    {
        const ScopedReadOnlyFolder readOnly (folder);

        if (! readOnly.isEffective())
            GTEST_SKIP() << "writing into a read-only folder still succeeds here";

        EXPECT_FALSE (replaceFileTextSafely (target, "{\"format\": \"something else entirely\"}"));
    }

    EXPECT_EQ (target.loadFileAsString(), before);
    EXPECT_EQ (folderContents(), juce::StringArray ("Default.a6x"));
}

TEST_F (SafeFileWriter, NumberedNamesSkipExistingFiles)
{
    ASSERT_TRUE (folder.createDirectory().wasOk());
    EXPECT_EQ (firstUnusedNumberedFile (folder, "Before A6 Sync 20240501-093009", ".a6x").getFileName(),
               "Before A6 Sync 20240501-093009.a6x");

    ASSERT_TRUE (folder.getChildFile ("Before A6 Sync 20240501-093009.a6x").create().wasOk());
    ASSERT_TRUE (folder.getChildFile ("Before A6 Sync 20240501-093009-2.a6x").createDirectory().wasOk());
    EXPECT_EQ (firstUnusedNumberedFile (folder, "Before A6 Sync 20240501-093009", ".a6x").getFileName(),
               "Before A6 Sync 20240501-093009-3.a6x");

    // A stem too long for the file system gives way to the tail, the number and the extension.
    const auto stem = juce::String::repeatedString ("s", 250);
    const juce::String tail (" unreadable 20240501-093009");
    const auto first = firstUnusedNumberedFile (folder, stem, tail, ".a6x");
    EXPECT_EQ (first.getFileName(), juce::String::repeatedString ("s", 224) + tail + ".a6x");
    ASSERT_TRUE (first.create().wasOk());
    EXPECT_EQ (firstUnusedNumberedFile (folder, stem, tail, ".a6x").getFileName(), juce::String::repeatedString ("s", 222) + tail + "-2.a6x");
    EXPECT_EQ (stemFittingFileName (juce::String::fromUTF8 ("ab\xc3\xa9"), juce::String::repeatedString ("r", 252)), "ab")
        << "cut at whole characters";
    EXPECT_EQ (stemFittingFileName (juce::String::repeatedString ("x", 253) + " . y", {}), juce::String::repeatedString ("x", 253))
        << "no blank or dot left at the end of a name";
    EXPECT_EQ (stemFittingFileName ("Stage. . x", "." + juce::String::repeatedString ("r", 246)), "Stage. .");

    // A stem from a user's file name stays in the folder: "~" is not the home folder here.
    EXPECT_EQ (firstUnusedNumberedFile (folder, "~Stage.backup", ".layout.json").getFullPathName(),
               folder.getFullPathName() + "/~Stage.backup.layout.json");
}

TEST_F (SafeFileWriter, TheBackgroundWriterWritesEveryBatchInOrderBeforeItGoes)
{
    const auto latest = folder.getChildFile ("latest.json");
    const auto text = [] (const juce::String& value) { return juce::MemoryBlock (value.toRawUTF8(), value.getNumBytesAsUTF8()); };
    std::atomic<int> reported { 0 }, failed { 0 };
    const auto report = [&] (bool allWritten)
    {
        ++reported;
        failed += allWritten ? 0 : 1;
    };

    {
        BackgroundFileWriter writer;

        for (int i = 0; i < 40; ++i)
            writer.write ({ { folder.getChildFile ("trace-" + juce::String (i) + ".json"), text ("trace " + juce::String (i)) },
                            { latest, text ("latest " + juce::String (i)) } },
                          report);

        // Until the last batch is written, the file is known to become what it holds.
        const auto pending = writer.pendingContentOf (latest);
        EXPECT_TRUE (! pending || pending->toString() == "latest 39");

        // A folder in the way fails its batch; the batch after it is written all the same. (The
        // writer may be making the folder above it right now: a second try makes it then.)
        const auto blocked = folder.getChildFile ("blocked");
        ASSERT_TRUE (blocked.createDirectory().wasOk() || blocked.createDirectory().wasOk());
        writer.write ({ { folder.getChildFile ("blocked"), text ("x") }, { folder.getChildFile ("after-blocked"), text ("y") } }, report);
    }

    EXPECT_EQ (reported.load(), 41);
    EXPECT_EQ (failed.load(), 1);
    EXPECT_EQ (latest.loadFileAsString(), "latest 39");
    EXPECT_EQ (folder.getChildFile ("trace-0.json").loadFileAsString(), "trace 0");
    EXPECT_EQ (folder.getChildFile ("trace-39.json").loadFileAsString(), "trace 39");
    EXPECT_EQ (folder.getChildFile ("after-blocked").loadFileAsString(), "y");
    EXPECT_EQ (folderContents().size(), 43); // 40 traces, latest, the folder, the file after it: no temporary file left
}

TEST_F (SafeFileWriter, WritesThroughASymbolicLinkToTheFileItPointsAt)
{
    // The user keeps the library file on another disk or in a synced folder, linked in here.
    const auto elsewhere = appData.getHome().getChildFile ("Synced").getChildFile ("Default.a6x");
    ASSERT_TRUE (replaceFileTextSafely (elsewhere, "{\"old\": 1}"));
    ASSERT_TRUE (folder.createDirectory().wasOk());

    struct Case
    {
        const char* what;
        juce::String pointsAt;
    };

    const Case cases[] {
        { "an absolute link", elsewhere.getFullPathName() },
        { "a relative link", "../../Synced/Default.a6x" },
    };

    for (const auto& c : cases)
    {
        const auto link = folder.getChildFile ("Default.a6x");
        link.deleteFile();
        ASSERT_EQ (::symlink (c.pointsAt.toRawUTF8(), link.getFullPathName().toRawUTF8()), 0) << c.what;

        const juce::String text ("{\"written through\": \"" + juce::String (c.what) + "\"}");
        ASSERT_TRUE (replaceFileTextSafely (link, text)) << c.what;

        EXPECT_TRUE (link.isSymbolicLink()) << c.what;
        EXPECT_EQ (elsewhere.loadFileAsString(), text) << c.what;
        EXPECT_EQ (link.loadFileAsString(), text) << c.what;
        EXPECT_EQ (folderContents(), juce::StringArray ("Default.a6x")) << c.what;
    }

    // A link that points at a missing file creates it there; a loop of links is refused.
    const auto missing = appData.getHome().getChildFile ("Synced").getChildFile ("New.a6p");
    const auto dangling = folder.getChildFile ("New.a6p");
    ASSERT_EQ (::symlink (missing.getFullPathName().toRawUTF8(), dangling.getFullPathName().toRawUTF8()), 0);
    ASSERT_TRUE (replaceFileTextSafely (dangling, "{}"));
    EXPECT_EQ (missing.loadFileAsString(), "{}");
    EXPECT_TRUE (dangling.isSymbolicLink());

    const auto loopA = folder.getChildFile ("A.a6p");
    const auto loopB = folder.getChildFile ("B.a6p");
    ASSERT_EQ (::symlink (loopB.getFullPathName().toRawUTF8(), loopA.getFullPathName().toRawUTF8()), 0);
    ASSERT_EQ (::symlink (loopA.getFullPathName().toRawUTF8(), loopB.getFullPathName().toRawUTF8()), 0);
    EXPECT_FALSE (replaceFileTextSafely (loopA, "{}"));
    EXPECT_TRUE (loopA.isSymbolicLink());
}

TEST_F (SafeFileWriter, AFullDiskLeavesTheOldFileWholeAndNoTemporaryFile)
{
    const auto target = folder.getChildFile ("Default.a6x");
    const auto before = "{\"format\": \"A6Exchange\", \"notes\": \"" + juce::String::repeatedString ("x", 300) + "\"}";
    ASSERT_TRUE (replaceFileTextSafely (target, before));

    {
        const ScopedFileSizeLimit full (64);

        if (! full.isEffective())
            GTEST_SKIP() << "the file size cannot be limited here";

        EXPECT_FALSE (replaceFileTextSafely (target, before.replace ("x", "y")));
        EXPECT_FALSE (replaceFileContentWithoutWaitingForDisk (target, before.toRawUTF8(), before.getNumBytesAsUTF8()));
    }

    EXPECT_EQ (target.loadFileAsString(), before);
    EXPECT_EQ (folderContents(), juce::StringArray ("Default.a6x"));
}
