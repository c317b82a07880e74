#pragma once

#include <juce_core/juce_core.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

/** Writes whole files on a thread of its own, in the order they were handed over, each
    through replaceFileContentWithoutWaitingForDisk: for files that must be written every time
    but that the message thread should not wait for. Everything handed over is written before
    the writer is destroyed. */
class BackgroundFileWriter
{
public:
    struct FileContent
    {
        juce::File target;
        juce::MemoryBlock bytes;
    };

    /** Told on the writer's thread, once every file of a batch was tried, whether all of them
        were written. */
    using Written = std::function<void (bool allWritten)>;

    BackgroundFileWriter() = default;
    ~BackgroundFileWriter();

    /** Queues the files of one batch; they are written one after another in the given order. */
    void write (std::vector<FileContent> files, Written written);

    /** What the file will hold once the writes queued for it are done: the bytes of the newest
        write to it that is still queued or under way; nothing when none is. */
    std::optional<juce::MemoryBlock> pendingContentOf (const juce::File& target) const;

    /** Returns once every batch queued so far has been written. */
    void waitUntilWritten();

private:
    struct Batch
    {
        std::vector<FileContent> files;
        Written written;
    };

    void run();

    mutable std::mutex lock;
    std::condition_variable changed;
    /** The batch under way stays at the front until it is written, so that pendingContentOf
        still finds its files. */
    std::deque<Batch> batches;
    bool stopping = false;
    std::thread thread;

    JUCE_DECLARE_NON_COPYABLE (BackgroundFileWriter)
};
