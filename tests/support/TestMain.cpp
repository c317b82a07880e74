// Entry of the test executables: JUCE's message thread is the main thread, and no test
// ever sees the real user's home folder.
#include <gtest/gtest.h>

#include "library/LibraryFolders.h"
#include "support/TestEnvironment.h"

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);

    for (int i = 1; i < argc; ++i)
        if (juce::String (argv[i]) == "--orvane-with-display")
            orvane::test::setDisplayAvailable (true);

    // A process-wide scratch home first, so that even a test that forgets its own
    // temporary folder cannot write into the user's files.
    orvane::test::TemporaryAppData processHome;

    // Run from a checkout, the executable lies inside a developer source tree: no test may
    // send capture folders into it. Tests of that search give their own start folder.
    setDeveloperSourceTreeSearchStartForTesting (juce::File());

    // The window system reads the window-manager atoms once, when the first component
    // touches the display: they must exist by then, also when a test builds its editor
    // before it opens the editor's window, or runs alone.
    if (orvane::test::isDisplayAvailable())
        orvane::test::internWindowManagerAtoms();

    const juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
