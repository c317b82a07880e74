#pragma once

#include "editor/MainComponent.h"

#include <gtest/gtest.h>

namespace orvane::test
{
/** Refreshes the editor's port lists, picks the first A6 input and output in them and opens
    both, as a user does in MIDI SETTINGS. */
inline ::testing::AssertionResult openFirstA6Ports (MainComponent& editor)
{
    editor.refreshMidiDevices();
    editor.a6InputDeviceList.setSelectedId (1);
    editor.a6OutputDeviceList.setSelectedId (1);

    if (! editor.openA6MidiInput())
        return ::testing::AssertionFailure() << "the A6 input did not open";

    if (! editor.openA6MidiOutput())
        return ::testing::AssertionFailure() << "the A6 output did not open";

    return ::testing::AssertionSuccess();
}
} // namespace orvane::test
