#pragma once

#include "library/FileChooserLauncher.h"

#include <map>
#include <vector>

namespace orvane::test
{
/** Stands in for the native file dialogs: records every request and answers the dialog of
    a slot when the test says so. Like the real launcher it holds one dialog per slot, and a
    new launch drops the callback of the dialog it replaces. */
class FakeFileChooserLauncher final : public FileChooserLauncher
{
public:
    void launch (const FileChooserRequest& request, ResultCallback onResult) override
    {
        requests.push_back (request);
        pending[request.slot] = std::move (onResult);
    }

    /** True while a dialog of the slot waits for its answer. */
    bool isOpen (FileChooserRequest::Slot slot = FileChooserRequest::Slot::document) const
    {
        return pending.count (slot) != 0;
    }

    /** Answers the open dialog of the slot with a file (an empty file: dismissed). False
        when no dialog of the slot is open. */
    bool answer (const juce::File& chosen, FileChooserRequest::Slot slot = FileChooserRequest::Slot::document)
    {
        const auto found = pending.find (slot);

        if (found == pending.end())
            return false;

        auto callback = std::move (found->second);
        pending.erase (found);

        if (callback != nullptr)
            callback (chosen);

        return true;
    }

    bool dismiss (FileChooserRequest::Slot slot = FileChooserRequest::Slot::document)
    {
        return answer (juce::File(), slot);
    }

    std::vector<FileChooserRequest> requests;

private:
    std::map<FileChooserRequest::Slot, ResultCallback> pending;
};
} // namespace orvane::test
