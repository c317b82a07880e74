#include <gtest/gtest.h>

#include "library/SafeFileWriter.h"
#include "support/ScopedReadOnlyFolder.h"
#include "support/TestEnvironment.h"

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

TEST_F (SafeFileWriter, RefusesFoldersAndEmptyTargets)
{
    const auto target = folder.getChildFile ("Default.a6x");
    ASSERT_TRUE (target.createDirectory().wasOk());

    EXPECT_FALSE (replaceFileTextSafely (target, "{}"));
    EXPECT_TRUE (target.isDirectory());
    EXPECT_FALSE (replaceFileTextSafely (juce::File(), "{}"));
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
}
