// Entry of the plug-in tests: the host's message thread is the main thread, and neither
// the host nor the hosted plug-in ever sees the real user's home folder.
#include <gtest/gtest.h>

#include "support/TestEnvironment.h"

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);

    for (int i = 1; i < argc; ++i)
        if (juce::String (argv[i]) == "--orvane-with-display")
            orvane::test::setDisplayAvailable (true);

    orvane::test::TemporaryAppData processHome;

    const juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
