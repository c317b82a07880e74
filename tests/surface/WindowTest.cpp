// The standalone program's window. Needs a display: these run under Xvfb (see
// tests/CMakeLists.txt) and are skipped elsewhere.
#include <gtest/gtest.h>

#include "A6PocApplication.h"
#include "editor/MainWindow.h"
#include "support/EditorWindow.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
// Runs the standalone application object, and then a bare surface host, against a MIDI backend
// that lists no ports and opens none, so neither test depends on the machine's devices. The first
// test follows one window from initialise through its size limits to the close button and
// shutdown. The second follows the tooltips' active state from a host without a window, through a
// mouse move, to the host leaving the window. Both tests hand a local backend to a process-wide
// pointer and clear that pointer before the local ends.
class NoMidiDevices final : public MidiPortBackend
{
public:
    juce::Array<juce::MidiDeviceInfo> getAvailableInputs() override { return {}; }
    juce::Array<juce::MidiDeviceInfo> getAvailableOutputs() override { return {}; }
    std::unique_ptr<A6MidiInputPort> openInput (const juce::String&, juce::MidiInputCallback&) override { return nullptr; }
    std::unique_ptr<A6MidiOutputPort> openOutput (const juce::String&) override { return nullptr; }
};

TEST (Window, OpensAtDesignSizeKeepsItsProportionsAndQuitsFromItsCloseButton)
{
    if (! isDisplayAvailable())
        GTEST_SKIP() << "needs a display";

    internWindowManagerAtoms();
    // JUCE takes the process for a standalone program as soon as this factory is set, and its
    // application base class expects that when constructed. The factory returns null because the
    // test builds the application itself, on its own stack.
    juce::JUCEApplicationBase::createInstance = [] () -> juce::JUCEApplicationBase* { return nullptr; };

    TemporaryAppData appData;
    NoMidiDevices devices;
    MidiPortBackend::setCurrentForTesting (&devices);

    A6PocApplication application;
    // No JUCE main loop starts the application here, so the test makes the start and shutdown
    // calls itself, with an empty command line.
    application.initialise ({});
    auto* window = application.getMainWindow();
    ASSERT_NE (window, nullptr);

    EXPECT_EQ (window->getName(), "Orvane");
    EXPECT_EQ (application.getApplicationName(), "Orvane");
    EXPECT_EQ (application.getApplicationVersion(), "0.11.0");
    EXPECT_TRUE (window->isVisible());
    EXPECT_TRUE (window->isOnDesktop());
    EXPECT_TRUE (window->isUsingNativeTitleBar());
    EXPECT_TRUE (window->isResizable());
    EXPECT_EQ (window->getDesktopWindowStyleFlags() & juce::ComponentPeer::windowHasCloseButton,
               juce::ComponentPeer::windowHasCloseButton);

    auto* content = window->getContentComponent();
    ASSERT_NE (dynamic_cast<OrvaneScaledHost*> (content), nullptr);
    EXPECT_EQ (content->getWidth(), 1280);
    EXPECT_EQ (content->getHeight(), 1024);

    auto* constrainer = window->getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    EXPECT_EQ (constrainer->getMinimumWidth(), 750);
    EXPECT_EQ (constrainer->getMinimumHeight(), 600);
    EXPECT_EQ (constrainer->getMaximumWidth(), 2560);
    EXPECT_EQ (constrainer->getMaximumHeight(), 2048);
    // The limits share the ratio of the design size: 750/600, 1280/1024 and 2560/2048 are all
    // 1.25, so the smallest and the largest window can both keep the proportions exactly.
    EXPECT_DOUBLE_EQ (constrainer->getFixedAspectRatio(), 1.25);

    // A user drag to any size keeps the proportions and the limits.
    struct Drag { juce::Rectangle<int> wanted; };
    // A shape of the wrong ratio, one below both minimums and one wider than the maximum.
    for (const auto& wanted : { juce::Rectangle<int> (0, 0, 1000, 1000), juce::Rectangle<int> (0, 0, 300, 200),
                                juce::Rectangle<int> (0, 0, 4000, 1500) })
    {
        auto bounds = wanted;
        // The four flags name the dragged edges in the order top, left, bottom, right, so this is
        // a drag of the bottom right corner. The rectangle is changed in place, hence the copy
        // above.
        constrainer->checkBounds (bounds, window->getBounds(), { 0, 0, 8000, 8000 }, false, false, true, true);
        // Whole pixels can't always give exactly 1.25, so the ratio has a small tolerance.
        EXPECT_NEAR (bounds.getWidth() / static_cast<double> (bounds.getHeight()), 1.25, 0.01) << wanted.toString();
        EXPECT_GE (bounds.getWidth(), 750);
        EXPECT_LE (bounds.getWidth(), 2560);
        EXPECT_GE (bounds.getHeight(), 600);
        EXPECT_LE (bounds.getHeight(), 2048);
    }

    // Messages left over from the start are handled first, so a stop request seen below can only
    // come from the close button.
    pumpFor (100);
    EXPECT_FALSE (juce::MessageManager::getInstance()->hasStopMessageBeenSent());
    window->closeButtonPressed();
    EXPECT_TRUE (juce::MessageManager::getInstance()->hasStopMessageBeenSent());

    application.shutdown();
    EXPECT_EQ (application.getMainWindow(), nullptr);
    MidiPortBackend::setCurrentForTesting (nullptr);
}
} // namespace

TEST (Window, TooltipsComeWithTheMouseOverTheSurfaceAndGoWithItsWindow)
{
    if (! isDisplayAvailable())
        GTEST_SKIP() << "needs a display";

    TemporaryAppData appData;
    NoMidiDevices devices;
    MidiPortBackend::setCurrentForTesting (&devices);

    // A plug-in's surface lives without a window for most of its life: no tooltip window
    // looks at the mouse for it then.
    OrvaneScaledHost host (true, [] (const juce::MidiMessage&) {}, false, [] (const juce::String&, int) {});
    host.setSize (1280, 1024);
    pumpFor (50);
    EXPECT_FALSE (host.getMainComponent().tooltips.isActive());

    {
        auto window = openEditorWindow (host);
        auto* peer = window->getPeer();
        ASSERT_NE (peer, nullptr);
        EXPECT_FALSE (host.getMainComponent().tooltips.isActive()) << "nothing asked for a tooltip yet";

        // The mouse moves over the surface, as the window system reports it.
        const auto inside = peer->globalToLocal (host.getScreenBounds().getCentre().toFloat());
        // Empty modifiers mean that no button is down: a plain move, at the centre of the host in
        // the window's own coordinates.
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, inside, {}, juce::MouseInputSource::defaultPressure,
                                juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
        pumpFor (50);
        EXPECT_TRUE (host.getMainComponent().tooltips.isActive());

        // The host lives on the test's stack, so the window only lets go of it here. The tooltips
        // must stop because the surface left its window, not because it was destroyed.
        window->setContentNonOwned (nullptr, false);
        pumpFor (50);
    }

    EXPECT_FALSE (host.getMainComponent().tooltips.isActive()) << "the surface left the screen";
    MidiPortBackend::setCurrentForTesting (nullptr);
}
