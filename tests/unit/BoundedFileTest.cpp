// Files from outside are read only when they are regular files, whole and within their bound,
// whatever size they claim; named pipes and devices are never waited on.
#include <gtest/gtest.h>

#include "library/BoundedFile.h"
#include "support/ScopedUnreadableFile.h"
#include "support/TestEnvironment.h"

#include <chrono>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <thread>

using namespace orvane::test;

namespace
{
/** readBoundedFile on a thread of its own: false when it has not returned in time (the thread
    is left behind, so that the suite can go on and report it). */
bool readsWithin (const juce::File& file, juce::int64 bound, BoundedFileRead& result)
{
    // The promise is shared with the thread because a read that hangs outlives this function. A
    // promise on the stack would be gone by the time the thread sets it.
    auto done = std::make_shared<std::promise<BoundedFileRead>>();
    auto future = done->get_future();
    // The file and bound are captured by value for the same reason. A detached thread is needed,
    // as joining it would wait for the very read that may hang.
    std::thread ([file, bound, done] { done->set_value (readBoundedFile (file, bound)); }).detach();

    // The time limit only ends a failing run; a read that returns sooner is picked up at once. On
    // a timeout the caller's result is left untouched.
    if (future.wait_for (std::chrono::seconds (30)) != std::future_status::ready)
        return false;

    result = future.get();
    return true;
}
} // namespace

TEST (BoundedFile, ReadsRegularFilesWithinTheBoundAndPromptlyRefusesAnythingElse)
{
    TemporaryAppData appData;
    const auto folder = appData.getHome();
    const auto text = folder.getChildFile ("text.txt");
    ASSERT_TRUE (text.replaceWithText ("0123456789"));
    const auto fifo = folder.getChildFile ("pipe");
    // Opening a pipe for reading normally blocks until a writer opens it, and none does here. A
    // reader that simply opened the file would hang.
    ASSERT_EQ (::mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);

    // The target need not exist, which is how the dangling link is made.
    const auto linkTo = [&folder] (const char* name, const juce::File& target)
    {
        const auto link = folder.getChildFile (name);
        EXPECT_TRUE (target.createSymbolicLink (link, true));
        return link;
    };

    struct Case
    {
        const char* what;
        juce::File file;
        juce::int64 bound;
        FileReadOutcome outcome;
        juce::String content;
        // The expected reason is empty for files that were read.
        juce::String reason; // describeUnreadFile's
    };

    const auto gone = folder.getChildFile ("gone");
    const juce::String notThere ("No such file or directory");

    // The bound is inclusive: ten bytes pass a bound of 10 and fail one of 9. Links are followed,
    // so the outcome is that of the target, and a dangling link counts as absent with its target
    // named in the reason. Devices and pipes are refused by their kind, whatever their size.
    const Case cases[] {
        { "a regular file", text, 10, FileReadOutcome::read, "0123456789", {} },
        { "a link to a regular file", linkTo ("link", text), 10, FileReadOutcome::read, "0123456789", {} },
        { "an empty file", [&] { auto f = folder.getChildFile ("empty"); f.create(); return f; }(), 10, FileReadOutcome::read, {}, {} },
        // The system says 0 bytes; the file holds more, all of which is read.
        { "a file that claims no size", juce::File ("/proc/self/status"), 1 << 20, FileReadOutcome::read, "Name:", {} },
        { "one byte beyond the bound", text, 9, FileReadOutcome::tooLarge, {}, "larger than 9 bytes" },
        { "nothing", folder.getChildFile ("missing"), 10, FileReadOutcome::absent, {}, notThere },
        { "a link that leads nowhere", linkTo ("dangling", gone), 10, FileReadOutcome::absent, {},
          notThere + "; it is a link to " + gone.getFullPathName() },
        { "a folder", folder, 10, FileReadOutcome::folder, {}, "Is a directory" },
        { "a named pipe without a writer", fifo, 10, FileReadOutcome::notRegular, {}, "not a regular file" },
        { "a link to a named pipe", linkTo ("pipeLink", fifo), 10, FileReadOutcome::notRegular, {}, "not a regular file" },
        { "a link to an endless device", linkTo ("zero", juce::File ("/dev/zero")), 10, FileReadOutcome::notRegular, {}, "not a regular file" },
        { "a device", juce::File ("/dev/null"), 10, FileReadOutcome::notRegular, {}, "not a regular file" },
        { "no path", juce::File(), 10, FileReadOutcome::absent, {}, notThere },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        BoundedFileRead read;
        // The test stops here on a timeout, since the result would still be unset and the
        // comparisons below would mean nothing.
        ASSERT_TRUE (readsWithin (c.file, c.bound, read)) << "did not return";
        EXPECT_EQ (read.outcome, c.outcome);

        const auto content = read.bytes.toString();
        // Only the beginning is compared, because the status file differs from process to process
        // after its first word. For the other outcomes no bytes may be returned, not even those of
        // a file that was too large.
        EXPECT_TRUE (c.outcome == FileReadOutcome::read ? content.startsWith (c.content) : read.bytes.isEmpty()) << content;
        EXPECT_EQ (describeUnreadFile (c.file, read, c.bound), c.reason);
    }

    // The pipe was met directly and through a link, and neither read may have removed it.
    EXPECT_TRUE (fifo.exists()) << "a pipe is left as it is";
}

TEST (BoundedFile, AFileWithoutReadPermissionIsUnreadableInTheSystemsWords)
{
    TemporaryAppData appData;
    const auto file = appData.getHome().getChildFile ("locked.a6p");
    ASSERT_TRUE (file.replaceWithText ("{}"));
    // Declared after appData, so it is destroyed first, while the temporary folder is still there.
    const ScopedUnreadableFile locked (file);

    // A privileged user such as root can read a file whatever its permission bits say, and the
    // refusal could not be observed.
    if (! locked.isEffective())
        GTEST_SKIP() << "this process reads a file without read permission";

    BoundedFileRead read;
    ASSERT_TRUE (readsWithin (file, 10, read)) << "did not return";
    EXPECT_EQ (read.outcome, FileReadOutcome::unreadable);
    EXPECT_TRUE (read.bytes.isEmpty());
    EXPECT_EQ (describeUnreadFile (file, read, 10), "Permission denied");
}

TEST (BoundedFile, TextIsUtf8OrUtf16AfterItsByteOrderMarkOrWhereTakenWindows1252)
{
    // The values are taken as int so that bytes above 0x7F can be listed beside characters without
    // a narrowing error.
    const auto block = [] (std::initializer_list<int> values)
    {
        juce::MemoryBlock bytes;

        for (const auto value : values)
        {
            const auto byte = static_cast<char> (value);
            bytes.append (&byte, 1);
        }

        return bytes;
    };

    // The three characters take one, three and four bytes in UTF-8, and the last needs a surrogate
    // pair in UTF-16, so one text covers the different lengths.
    const juce::String note (juce::CharPointer_UTF8 ("a\xe2\x99\xab\xf0\x9f\x8e\xb9"));

    // An empty optional means that the bytes are not text, which differs from the empty string
    // that an empty file gives. The first four rows must decode to the same note: UTF-8 without
    // and with its mark, then UTF-16 in both byte orders.
    const std::pair<juce::MemoryBlock, std::optional<juce::String>> cases[] {
        { block ({ 'a', 0xe2, 0x99, 0xab, 0xf0, 0x9f, 0x8e, 0xb9 }), note },
        { block ({ 0xef, 0xbb, 0xbf, 'a', 0xe2, 0x99, 0xab, 0xf0, 0x9f, 0x8e, 0xb9 }), note },
        { block ({ 0xff, 0xfe, 'a', 0, 0x6b, 0x26, 0x3c, 0xd8, 0xb9, 0xdf }), note },
        { block ({ 0xfe, 0xff, 0, 'a', 0x26, 0x6b, 0xd8, 0x3c, 0xdf, 0xb9 }), note },
        { block ({}), juce::String() },
        { block ({ 'a', 0xe2, 0x99 }), std::nullopt },           // a character cut off
        { block ({ 'a', 0xff, 'b' }), std::nullopt },            // a byte of no character
        { block ({ 'a', 0, 'b' }), std::nullopt },               // a zero byte
        { block ({ 0xff, 0xfe, 'a', 0, 'b' }), std::nullopt },   // an odd byte count
        { block ({ 0xff, 0xfe, 0x3c, 0xd8, 'a', 0 }), std::nullopt },   // a lone surrogate
        { block ({ 0xff, 0xfe, 'a', 0, 0, 0 }), std::nullopt },  // a zero character
    };

    // No encoding is passed here, so the default applies and bytes that are not valid Unicode are
    // refused.
    for (size_t i = 0; i < std::size (cases); ++i)
        EXPECT_EQ (textOfFileBytes (cases[i].first.getData(), cases[i].first.getSize()), cases[i].second) << "case " << i;

    // Where an editor's "ANSI" is taken, bytes that are not UTF-8 are Windows-1252 (as the
    // framework's loadFileAsString reads them), also the bytes of UTF-16's byte-order mark after
    // UTF-8's; a zero byte is still no text.
    const std::pair<juce::MemoryBlock, std::optional<juce::String>> ansiCases[] {
        { block ({ 'C', 'a', 'f', 0xe9, ' ', 0x80 }), juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 \xe2\x82\xac")) },
        { block ({ 0xef, 0xbb, 0xbf, 0xfe, 0xff, 'a', 'b' }), juce::String (juce::CharPointer_UTF8 ("\xc3\xbe\xc3\xbf" "ab")) },
        { block ({ 0xef, 0xbb, 0xbf, 0xff, 0xfe, 'a', 'b', 'c' }), juce::String (juce::CharPointer_UTF8 ("\xc3\xbf\xc3\xbe" "abc")) },
        { block ({ 'C', 0xe9, 0 }), std::nullopt },
    };

    // The same function is called with Windows-1252 allowed. A byte such as 0xe9 followed by a
    // space, refused as UTF-8, is now read as a character of its own.
    for (size_t i = 0; i < std::size (ansiCases); ++i)
        EXPECT_EQ (textOfFileBytes (ansiCases[i].first.getData(), ansiCases[i].first.getSize(), TextEncodings::unicodeOrWindows1252),
                   ansiCases[i].second) << "ANSI case " << i;
}
