/*
 * Checks the state a MainComponent has straight after construction, when it scans for MIDI
 * devices, and how an OrvaneScaledHost maps its own pixels onto a surface that stays 1280 by 1024.
 * The fixture installs a counting port backend before a test builds its editor and takes it out
 * afterwards, so a device scan shows as a change in one integer. The timing tests pump for spans
 * shorter and longer than the roughly one-second scan delay; the scaling tests compare host points
 * with hand-computed design points.
 */
#include <gtest/gtest.h>

#include "editor/OrvaneScaledHost.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
/** Counts device scans; the editor must not touch real ports in tests. */
class CountingBackend final : public MidiPortBackend
{
public:
    // Only the input query counts, so one scan that asks for both lists adds 1, not 2.
    juce::Array<juce::MidiDeviceInfo> getAvailableInputs() override { ++scans; return {}; }
    juce::Array<juce::MidiDeviceInfo> getAvailableOutputs() override { return {}; }
    std::unique_ptr<A6MidiInputPort> openInput (const juce::String&, juce::MidiInputCallback&) override { return nullptr; }
    std::unique_ptr<A6MidiOutputPort> openOutput (const juce::String&) override { return nullptr; }

    int scans = 0;
};

class MainComponentConstruction : public ::testing::Test
{
protected:
    // The backend is handed over as a plain pointer to a member. An editor local to a test body is
    // gone before TearDown clears that pointer, and the member itself outlives both.
    void SetUp() override { MidiPortBackend::setCurrentForTesting (&backend); }
    void TearDown() override { MidiPortBackend::setCurrentForTesting (nullptr); }

    TemporaryAppData appData;
    CountingBackend backend;
};

TEST_F (MainComponentConstruction, LeavesNothingPendingAndTicksAt30Hz)
{
    MainComponent editor (true, {}, false, {});

    EXPECT_EQ (editor.getWidth(), 1280);
    EXPECT_EQ (editor.getHeight(), 1024);
    EXPECT_TRUE (editor.isTimerRunning());
    // 1000 / 30 in whole milliseconds.
    EXPECT_EQ (editor.getTimerInterval(), 33);
    EXPECT_FALSE (editor.applyingHostParameterChange);
    EXPECT_TRUE (editor.getWantsKeyboardFocus());

    for (int i = 0; i < a6ParameterCount; ++i)
    {
        EXPECT_EQ (editor.pendingControlValues.values[static_cast<size_t> (i)].load(), -1) << i;
        EXPECT_FALSE (editor.pendingControlValues.highlight[static_cast<size_t> (i)].load()) << i;
    }

    for (const auto& channel : editor.bankSelectState)
    {
        // Bank select bytes run from 0 to 127, so -1 cannot be mistaken for a received one.
        EXPECT_EQ (channel.msb.load(), -1);
        EXPECT_EQ (channel.lsb.load(), -1);
        EXPECT_FALSE (channel.received.load());
    }

    for (const auto& bank : editor.wedgePresetAssignments)
        for (auto preset : bank)
            EXPECT_EQ (preset, -1);

    EXPECT_EQ (editor.a6MidiInput, nullptr);
    EXPECT_EQ (editor.a6MidiOutput, nullptr);
}

TEST_F (MainComponentConstruction, StandaloneScansDevicesOnceAboutOneSecondAfterStart)
{
    MainComponent editor (true, {}, true, {});
    EXPECT_EQ (backend.scans, 0) << "ports are never touched inside the constructor";

    pumpFor (700);
    EXPECT_EQ (backend.scans, 0);

    EXPECT_TRUE (pumpUntil ([this] { return backend.scans == 1; }, 2000));
    // Goes on pumping after the first scan, so that a repeated one would be counted.
    pumpFor (300);
    EXPECT_EQ (backend.scans, 1);
}

TEST_F (MainComponentConstruction, PluginNeverScansOnItsOwn)
{
    MainComponent editor (true, [] (const juce::MidiMessage&) {}, false, [] (const juce::String&, int) {});
    pumpFor (1300);
    EXPECT_EQ (backend.scans, 0);
}

TEST_F (MainComponentConstruction, DeletingBeforeTheDelayedScanCancelsIt)
{
    {
        auto editor = std::make_unique<MainComponent> (true, std::function<void (const juce::MidiMessage&)>(), true,
                                                       std::function<void (const juce::String&, int)>());
        // Ends the editor's life at about 200 ms, well before its scan is due; the 1300 ms that
        // follow carry the loop past that moment, where a callback left behind would run.
        pumpFor (200);
    }

    pumpFor (1300);
    EXPECT_EQ (backend.scans, 0);
}

TEST_F (MainComponentConstruction, ScaledHostShowsTheSurfaceInDesignCoordinates)
{
    OrvaneScaledHost host (true, {}, false, {});
    // getComponentAt finds nothing in an invisible component, so the hit tests below need this.
    host.setVisible (true);
    auto& surface = host.getMainComponent();

    EXPECT_EQ (host.getWidth(), 1280);
    EXPECT_EQ (host.getHeight(), 1024);
    EXPECT_EQ (surface.getBounds(), juce::Rectangle<int> (0, 0, 1280, 1024));

    // The host scales by the smaller of width / 1280 and height / 1024 and halves what is left
    // over: at 1280 x 2000 the scale is 1 and the top band (2000 - 1024) / 2 = 488, so host y 508
    // is design y 20.
    struct PointCase { juce::Rectangle<int> hostBounds; juce::Point<int> hostPoint; juce::Point<int> designPoint; };
    const PointCase cases[] = {
        { { 0, 0, 1280, 1024 }, { 100, 200 }, { 100, 200 } },
        { { 0, 0, 640, 512 }, { 320, 256 }, { 640, 512 } },
        { { 0, 0, 2000, 1024 }, { 360 + 640, 512 }, { 640, 512 } },   // centred with 360 pixels each side
        { { 0, 0, 1280, 2000 }, { 10, 488 + 20 }, { 10, 20 } },
    };

    for (const auto& c : cases)
    {
        host.setBounds (c.hostBounds);
        EXPECT_EQ (surface.getBounds(), juce::Rectangle<int> (0, 0, 1280, 1024)) << "the surface never resizes";
        EXPECT_EQ (surface.getLocalPoint (&host, c.hostPoint), c.designPoint);
        // The point lands on the surface or on one of its widgets.
        const auto* hit = host.getComponentAt (c.hostPoint);
        EXPECT_TRUE (hit == &surface || surface.isParentOf (hit));
    }

    // The uncovered band beside a fitted surface belongs to the host.
    host.setBounds (0, 0, 2000, 1024);
    EXPECT_EQ (host.getComponentAt (juce::Point<int> (100, 500)), &host);
}

TEST_F (MainComponentConstruction, MouseEventsReachTheSurfaceInDesignCoordinates)
{
    OrvaneScaledHost host (true, {}, false, {});
    host.setBounds (0, 0, 800, 500);   // fitted 625 x 500 at x 400 - 312 = 88, scale 500 / 1024
    auto& surface = host.getMainComponent();

    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const juce::Point<float> hostPosition { 88.0f + 312.5f, 250.0f };
    const juce::MouseEvent hostEvent (source, hostPosition, {}, juce::MouseInputSource::defaultPressure,
                                      0.0f, 0.0f, 0.0f, 0.0f, &host, &host, juce::Time::getCurrentTime(),
                                      hostPosition, juce::Time::getCurrentTime(), 1, false);

    const auto surfaceEvent = hostEvent.getEventRelativeTo (&surface);
    // (400.5 - 88) * 1024 / 500 = 640 and 250 * 1024 / 500 = 512; the tolerance takes up float
    // rounding.
    EXPECT_NEAR (surfaceEvent.position.x, 640.0f, 0.01f);
    EXPECT_NEAR (surfaceEvent.position.y, 512.0f, 0.01f);
    EXPECT_EQ (surfaceEvent.eventComponent, &surface);
}
} // namespace
