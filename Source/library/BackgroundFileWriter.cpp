/*
 * Queues batches of files and writes them on one thread, which the first write starts and the
 * destructor joins. Callers and that thread share the deque and the stopping flag under one mutex,
 * and one condition variable announces new work, a finished batch and shutdown alike. The mutex is
 * released during disk work, so queueing and lookups need not wait for it.
 */
#include "library/BackgroundFileWriter.h"

#include "library/SafeFileWriter.h"

BackgroundFileWriter::~BackgroundFileWriter()
{
    {
        const std::lock_guard<std::mutex> guard (lock);
        stopping = true;
    }

    changed.notify_all();

    // The thread finishes every queued batch before it ends.
    if (thread.joinable())
        thread.join();
}

void BackgroundFileWriter::write (std::vector<FileContent> files, Written written)
{
    {
        const std::lock_guard<std::mutex> guard (lock);
        jassert (! stopping);
        batches.push_back ({ std::move (files), std::move (written) });

        // Checked under the lock, so two first callers cannot both start a thread.
        if (! thread.joinable())
            thread = std::thread ([this] { run(); });
    }

    changed.notify_all();
}

std::optional<juce::MemoryBlock> BackgroundFileWriter::pendingContentOf (const juce::File& target) const
{
    const std::lock_guard<std::mutex> guard (lock);

    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch)
        for (auto file = batch->files.rbegin(); file != batch->files.rend(); ++file)
            if (file->target == target)
                return file->bytes;

    return std::nullopt;
}

void BackgroundFileWriter::waitUntilWritten()
{
    std::unique_lock<std::mutex> guard (lock);
    changed.wait (guard, [this] { return batches.empty(); });
}

void BackgroundFileWriter::run()
{
    std::unique_lock<std::mutex> guard (lock);

    for (;;)
    {
        changed.wait (guard, [this] { return stopping || ! batches.empty(); });

        if (batches.empty())
            return;

        // The front batch is only read here and only removed below, under the lock.
        const auto& batch = batches.front();
        // Appending to a deque leaves references to its elements valid, so batch survives a
        // write() made meanwhile.
        guard.unlock();

        auto allWritten = true;

        for (const auto& file : batch.files)
            allWritten = replaceFileContentWithoutWaitingForDisk (file.target, file.bytes.getData(), file.bytes.getSize()) && allWritten;

        if (batch.written != nullptr)
            batch.written (allWritten);

        guard.lock();
        // Removed only after the callback, so a callback that called waitUntilWritten would wait
        // for itself forever.
        batches.pop_front();
        changed.notify_all();
    }
}
