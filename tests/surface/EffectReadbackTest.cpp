// The digital-effects readback against the simulated A6 on a virtual clock: each way it can
// end and what its overlay shows then, the two ways it could be left without an end, answers
// racing the time-out or a newer readback, and the check files it leaves in a temporary
// documents folder.
#include <gtest/gtest.h>

#include <limits>

#include "editor/MainComponent.h"
#include "effects/DigitalEffectTable.h"
#include "support/ArrivalRecorder.h"
#include "support/SimulatedA6.h"
#include "support/SnapshotFiles.h"
#include "support/TestEnvironment.h"
#include "support/VirtualDelayScheduler.h"
#include "support/StatusLogReading.h"

using namespace orvane::test;

namespace
{
// The algorithm number serves twice: the editor is told to select it, and the simulated program
// image carries it in byte 1908.
constexpr int largePlate = 6;

// Gives the position of the first mapping with this label, which is also its offset from byte 1909
// in the program image. An unknown label marks the test as failed but lets it go on with index 0.
int storedIndexOf (int algorithm, const char* label)
{
    const auto mappings = mappingsForEffectFamily (algorithm);

    for (size_t i = 0; i < mappings.size(); ++i)
        if (juce::String (mappings[i].label) == label)
            return static_cast<int> (i);

    ADD_FAILURE() << label;
    return 0;
}

// Wires a windowless editor to the simulated A6: what the editor sends goes through the recorder
// to the A6, and the A6's answers come back as incoming MIDI. Delays run on the virtual scheduler,
// so a six-second time-out costs no real waiting, but work posted to the message loop still has to
// be pumped.
class EffectReadback : public ::testing::Test
{
public:
    TemporaryAppData appData;
    VirtualDelayScheduler scheduler;
    juce::TemporaryFile documentsHolder;
    juce::File documents = documentsHolder.getFile();
    std::unique_ptr<MainComponent> editor;
    // The editor is looked up when an answer arrives, not when this is built. It is still null at
    // construction, and EachWayItEnds replaces it for every case.
    SimulatedA6 a6 { [this] (const juce::MidiMessage& answer) { editor->handleIncomingMidiMessage (nullptr, answer); } };
    // Declared after the scheduler and the A6 because it reads the one's clock and passes messages
    // on to the other.
    ArrivalRecorder cable { [this] { return scheduler.now(); }, &a6 };

    // Also called by hand from EachWayItEnds, so it must replace everything a case may have
    // changed on the editor, the documents folder and the edit buffer. The A6's own switches are
    // not reset here.
    void SetUp() override
    {
        documents.createDirectory();
        editor = std::make_unique<MainComponent> (true, cable.callback(), false, nullptr);
        // Installed before any readback is scheduled, so that its delays run on the virtual clock.
        editor->runAfterDelay = scheduler.hook();
        editor->readbackCheckDocumentsFolder = [this] { return documents; };
        clearStartupLog (*editor);
        editor->setSize (1280, 1024);
        editor->windowSizeLogPending = false;
        editor->selectPage (9);
        pumpFor (50);
        editor->setDigitalEffectAlgorithm (largePlate, false, true);

        auto image = neutralProgramImage ("Plate Test");
        // Byte 1908 holds the algorithm and the stored parameters follow from 1909 in mapping
        // order. A DECAY byte of 50 expands to raw 2760 and displays as 1.467s, which the
        // applied-answer test checks.
        image[1908] = static_cast<juce::uint8> (largePlate);
        image[static_cast<size_t> (1909 + storedIndexOf (largePlate, "DECAY"))] = 50;
        a6.editBuffer = image;
        // Drops the lines logged during set-up, so a test's first takeLog() returns its own lines
        // only.
        takeLog();
    }

    void TearDown() override
    {
        // The editor goes before the folder it writes its check files to.
        editor.reset();
        documents.deleteRecursively();
    }

    // Reading consumes: each call returns only what was logged since the last one. Queued lines
    // are flushed first, or they would turn up in a later call, and the editor's separate length
    // count is zeroed together with the text.
    juce::String takeLog()
    {
        editor->flushQueuedDiagnosticLines();
        const auto text = editor->statusLog.getText();
        editor->statusLog.clear();
        editor->statusLogLength = 0;
        return text;
    }

    /** Runs the virtual clock and lets the posted hand-overs of the answers through. */
    void advance (juce::int64 ms)
    {
        // Due callbacks run first, then the message loop delivers what they posted. A test that
        // needs the moment between the two calls scheduler.advance() itself.
        scheduler.advance (ms);
        pumpFor (30);
    }

    SyncProgressOverlay& overlay() { return editor->effectReadbackOverlay; }

    /** How many pixels of the overlay's panel show its progress bar, filled and empty. */
    struct BarPixels
    {
        int filled = 0, empty = 0;
    };

    // Draws the overlay into an image and compares each panel pixel with the two exact bar
    // colours. Blended edge pixels match neither, so the counts tell whether a colour is present
    // rather than measure progress.
    BarPixels barPixels()
    {
        const auto panel = overlay().getPanelBounds();
        const auto image = overlay().createComponentSnapshot (overlay().getLocalBounds());
        BarPixels pixels;

        for (int y = panel.getY(); y < panel.getBottom(); ++y)
            for (int x = panel.getX(); x < panel.getRight(); ++x)
            {
                const auto colour = image.getPixelAt (x, y);
                pixels.filled += colour == juce::Colour (0xffc9d900) ? 1 : 0;
                pixels.empty += colour == juce::Colour (0xff0f0f0f) ? 1 : 0;
            }

        return pixels;
    }

    // Counts files in all subfolders but not the folders themselves.
    int fileCount() const { return documents.findChildFiles (juce::File::findFiles, true).size(); }
};
} // namespace

// Runs each case against a newly built editor within one test body, checking the overlay when
// scheduled, just before the end, at the end and after it has gone.
TEST_F (EffectReadback, EachWayItEnds)
{
    const struct
    {
        const char* what;
        std::function<void (EffectReadback&)> arrange;
        // A readback starts 320 ms after scheduling. The 400 ms cases leave 80 ms for the answer,
        // silence adds the 6000 ms time-out, and a busy line adds 14 waits of 500 ms, ending at
        // 7320 ms.
        juce::int64 runFor;        // from scheduling
        bool success;
        const char* message;
        const char* logLine;
        int files;
    } cases[] {
        { "the A6 answers", [] (EffectReadback&) {}, 400, true, "Effect parameters loaded from the A6.",
          "Read ", 8 },
        { "another algorithm", [] (EffectReadback& t) { t.a6.editBuffer[1908] = 5; }, 400, false,
          "The returned effect data did not match the selected effect.",
          "Digital Effects readback was not applied: expected algorithm 6, but the A6 Program dump reported 5.\n", 0 },
        { "silence", [] (EffectReadback& t) { t.a6.silent = true; }, 320 + 6000, false, "Timed out waiting for effect data from the A6.",
          "Digital Effects readback timed out waiting for the A6 Program edit buffer.\n", 0 },
        { "busy", [] (EffectReadback& t)
          {
              // The largest possible deadline keeps this made-up request from expiring, so the
              // readback has to use up all its waits.
              t.editor->editBufferRequestDeadline = std::numeric_limits<juce::int64>::max();
              t.editor->editBufferRequestPending = true;
          }, 320 + 14 * 500, false,
          "Could not read the effect because another A6 data request is still active.",
          "Digital Effects readback was skipped because another A6 Program read is still active.\n", 0 },
        { "no output", [] (EffectReadback& t) { t.editor->sendMidiToHost = nullptr; }, 320, false,
          "No A6 MIDI output is open. Effect values were not loaded.",
          "Digital Effects readback could not start because no A6 MIDI output is open.\n", 0 },
        { "undecodable", [] (EffectReadback& t) { t.a6.brokenDumps = BrokenDump::truncated; }, 400, false,
          "The A6 responded, but its effect data could not be read.",
          "Digital Effects readback received an A6 Program dump that could not be parsed.\n", 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The A6 outlives the editor of each case, so switches thrown by an earlier case are put
        // back here.
        a6.silent = false;
        a6.brokenDumps = BrokenDump::none;
        SetUp();
        c.arrange (*this);

        editor->scheduleDigitalEffectsReadback (largePlate);
        EXPECT_TRUE (overlay().isVisible());
        EXPECT_EQ (overlay().getTitle(), "Getting Effect Data");
        EXPECT_EQ (overlay().getMessage(), "Waiting for the A6 to load Large Plate...");
        EXPECT_DOUBLE_EQ (overlay().getProgress(), 0.12);

        // Stops 1 ms short, at 6319 of 6320 ms for silence, to prove the ending does not come
        // early. Cases of 400 ms or less are exempt, since their answer may already have been
        // handled by then.
        advance (c.runFor - 1);
        EXPECT_TRUE (c.runFor <= 400 || overlay().getMessage() != c.message) << "not before its time";
        advance (1);

        // A readback that ends without values says why, beside no progress at all.
        EXPECT_EQ (overlay().getMessage(), c.message);
        EXPECT_EQ (overlay().isProgressShown(), c.success);
        const auto bar = barPixels();
        EXPECT_EQ (bar.filled > 0, c.success);
        EXPECT_EQ (bar.empty, 0) << "a bar neither full nor empty, nor a track without a bar";

        if (c.success)
        {
            EXPECT_DOUBLE_EQ (overlay().getProgress(), 1.0);
        }

        EXPECT_TRUE (takeLog().contains (c.logLine));
        EXPECT_EQ (fileCount(), c.files);

        // A success stays up for 220 ms, while a failure gets 1500 ms so that its reason can be
        // read.
        advance (c.success ? 220 : 1500);
        EXPECT_FALSE (overlay().isVisible()) << "the overlay always goes";

        TearDown();
        documents.createDirectory();
    }
}

// Follows one stored byte through to the knob, the text box, the program slot and the JSON record.
TEST_F (EffectReadback, AnAppliedAnswerShowsStoresAndRecords)
{
    editor->selectedBank = 1;
    editor->setSelectedProgramNumber (44);
    editor->scheduleDigitalEffectsReadback (largePlate);
    advance (400);

    const auto decay = storedIndexOf (largePlate, "DECAY");
    const auto mapping = mappingsForEffectFamily (largePlate)[static_cast<size_t> (decay)];
    // The control may round, so 2719 to 2801 passes here, while the record below must hold exactly
    // 2760.
    EXPECT_NEAR (editor->describeDigitalEffectCell (mapping.column, mapping.row)->currentRaw, 2760, 41) << "within one knob step";
    EXPECT_EQ (editor->digitalEffectValueBoxes[static_cast<size_t> (mapping.column)][static_cast<size_t> (mapping.row)].getText(), "1.467s");
    EXPECT_TRUE (editor->slotParameters[1][44].isArray()) << "the slot is stored";

    const auto folder = documents.getChildFile ("A6DisplayMapperRuns/DigitalEffectReadbackChecks/06-largeplate");
    const auto json = juce::JSON::parse (folder.getChildFile ("latest-largeplate-readback.json"));
    EXPECT_EQ (json["effectName"].toString(), "Large Plate");
    EXPECT_EQ (json["appBank"].toString(), "PRESET1");
    EXPECT_EQ (static_cast<int> (json["appProgram"]), 44);

    // Without this flag, a record list lacking DECAY would pass with none of the checks in the
    // loop run.
    bool sawDecay = false;
    for (const auto& record : *json["parameters"].getArray())
    {
        if (record["parameter"].toString() == "DECAY")
        {
            sawDecay = true;
            EXPECT_EQ (record["sourceKind"].toString(), "stored-byte");
            EXPECT_EQ (static_cast<int> (record["sourceValue"]), 50);
            EXPECT_EQ (static_cast<int> (record["expandedRaw"]), 2760);
            EXPECT_EQ (record["editorDisplay"].toString(), "1.467s");
        }
    }
    EXPECT_TRUE (sawDecay);
}

TEST_F (EffectReadback, ReadbacksThatWouldBeLeftWithoutAnEnd)
{
    // The algorithm is replaced within the 320 ms (a Wedge preset, say): the overlay goes at once.
    editor->scheduleDigitalEffectsReadback (largePlate);
    editor->setDigitalEffectAlgorithm (3, false, true);
    advance (320);
    EXPECT_FALSE (overlay().isVisible());
    EXPECT_EQ (takeLog(), "");
    EXPECT_TRUE (cable.take().size() <= 1) << "no request";

    // Another request takes the readback's id: the time-out still ends it.
    editor->setDigitalEffectAlgorithm (largePlate, false, true);
    a6.silent = true;
    editor->scheduleDigitalEffectsReadback (largePlate);
    advance (320);
    // Sent just after the readback's own request. The 6000 ms still count from the readback's
    // start, so 5999 ms later the overlay is up and 1 ms more ends it.
    editor->requestProgramEditBuffer ("to refresh", -1);
    advance (5999);
    EXPECT_TRUE (overlay().isVisible());
    advance (1);
    EXPECT_EQ (overlay().getMessage(), "Timed out waiting for effect data from the A6.");
    EXPECT_EQ (editor->editBufferReadbackId.load(), -1);
    advance (1500);
    EXPECT_FALSE (overlay().isVisible());

    // Two within 320 ms: only the second starts.
    a6.silent = false;
    cable.take();
    // The silent A6 never answered the request above. Left pending, it would make the next
    // readback wait instead of asking at once.
    editor->editBufferRequestPending = false;
    editor->scheduleDigitalEffectsReadback (largePlate);
    advance (100);
    editor->scheduleDigitalEffectsReadback (largePlate);
    // The first readback would start at 320 ms and the second, scheduled at 100 ms, starts at 420
    // ms. Running on to 500 ms passes both, so a second request would be seen.
    advance (400);
    EXPECT_EQ (cable.take().size(), 1u) << "one request";
    EXPECT_EQ (overlay().getMessage(), "Effect parameters loaded from the A6.");
}

TEST_F (EffectReadback, AnAnswerAfterTheTimeoutIsNoReadback)
{
    a6.holdAnswers = true;
    editor->scheduleDigitalEffectsReadback (largePlate);
    advance (320 + 6000);
    EXPECT_EQ (overlay().getMessage(), "Timed out waiting for effect data from the A6.");
    // Discards the time-out's own line, leaving only what the late answer logs for the check
    // below.
    takeLog();

    a6.releaseHeldAnswers();
    // Only the message loop runs here. The virtual clock stands still, so the failure message has
    // not yet had its 1500 ms and must still be showing.
    pumpFor (50);
    EXPECT_EQ (overlay().getMessage(), "Timed out waiting for effect data from the A6.");
    EXPECT_FALSE (takeLog().contains ("visible Digital Effects controls"));
    EXPECT_EQ (fileCount(), 0);
}

TEST_F (EffectReadback, TheNextReadbackShowsItsProgressOnTheOverlayAFailedOneLeft)
{
    editor->sendMidiToHost = nullptr;
    editor->scheduleDigitalEffectsReadback (largePlate);
    advance (320);
    ASSERT_FALSE (overlay().isProgressShown());

    // Picked again before the failure has gone: the overlay stays up and counts again.
    editor->sendMidiToHost = cable.callback();
    editor->scheduleDigitalEffectsReadback (largePlate);
    EXPECT_TRUE (overlay().isProgressShown());
    EXPECT_DOUBLE_EQ (overlay().getProgress(), 0.12);
    EXPECT_GT (barPixels().filled, 0);
    // At 0.12 both the filled part and the empty track must be drawn, which shows that the bar
    // itself came back and not only its value.
    EXPECT_GT (barPixels().empty, 0);

    advance (400);
    EXPECT_EQ (overlay().getMessage(), "Effect parameters loaded from the A6.");
    EXPECT_EQ (barPixels().empty, 0) << "full";
}

TEST_F (EffectReadback, AnAnswerToAnEarlierEffectsRequestLeavesTheNewerReadbackWaitingForItsOwn)
{
    // The A6 is asked for Large Plate's values; before it answers, the effect moves on to
    // Room Reverb, whose readback waits for that request to finish rather than send another.
    constexpr int roomReverb = 3;
    a6.holdAnswers = true;
    editor->scheduleDigitalEffectsReadback (largePlate);
    advance (320);
    // Taking the message also empties the recorder, so the next check sees only what Room Reverb's
    // readback sends.
    ASSERT_EQ (cable.take().size(), 1u);

    editor->setDigitalEffectAlgorithm (roomReverb, false, true);
    editor->scheduleDigitalEffectsReadback (roomReverb);
    advance (320);
    EXPECT_EQ (overlay().getMessage(), "Waiting for another A6 data request to finish...");
    EXPECT_TRUE (cable.take().empty()) << "one request waits at a time";

    // Large Plate's answer ends nothing of Room Reverb's readback.
    takeLog();
    a6.releaseHeldAnswers();
    // Pumping without advancing delivers the old answer before the 500 ms wait is over, so the
    // newer readback is still seen waiting.
    pumpFor (50);
    EXPECT_TRUE (takeLog().contains ("Ignored an older Digital Effects readback after the effect selection changed.\n"));
    EXPECT_EQ (overlay().getMessage(), "Waiting for another A6 data request to finish...");
    EXPECT_TRUE (overlay().isProgressShown());

    // Room Reverb's own request follows, and its answer is shown.
    a6.editBuffer[1908] = static_cast<juce::uint8> (roomReverb);
    advance (500);
    EXPECT_EQ (cable.take().size(), 1u);
    // Answers are still being held, so the second one needs its own release.
    a6.releaseHeldAnswers();
    advance (10);
    EXPECT_EQ (overlay().getMessage(), "Effect parameters loaded from the A6.");
    EXPECT_TRUE (takeLog().contains ("visible Digital Effects controls from the A6 for Room Reverb.\n"));
}

TEST_F (EffectReadback, APickOnItsWayTakesTheOverlayOverWithoutTheOverlayGoingAndComing)
{
    // Large Plate's readback comes to its start just after the host moved the effect on, and
    // before that pick has been applied: the overlay stays up for the pick's own readback.
    constexpr int roomReverb = 3;
    editor->scheduleDigitalEffectsReadback (largePlate);
    editor->digitalEffectAlgorithmChanged (roomReverb, true, false);
    // Advances the scheduler directly, because the fixture's advance() would also pump the message
    // loop and apply the pick. This way the old readback reaches its start while the pick is still
    // queued.
    scheduler.advance (320);
    EXPECT_TRUE (overlay().isVisible());

    // Now the pick is applied and schedules its own readback, which takes over the overlay that
    // stayed up.
    pumpFor (30);
    EXPECT_TRUE (overlay().isVisible());
    EXPECT_EQ (overlay().getMessage(), "Waiting for the A6 to load Room Reverb...");

    a6.editBuffer[1908] = static_cast<juce::uint8> (roomReverb);
    advance (400);
    EXPECT_EQ (overlay().getMessage(), "Effect parameters loaded from the A6.");
}

TEST_F (EffectReadback, SnapshotsOfTheOverlayWhileItReadsAndOnceAReadbackEndedWithoutValues)
{
    // For a person to look at: the overlay over the EFFECTS page while the readback waits and
    // asks, and after it ended without values, once timed out and once without an output.
    a6.silent = true;
    editor->scheduleDigitalEffectsReadback (largePlate);
    advance (100);
    // The size floor only shows that an image with some content was written; judging the picture
    // is left to the person looking at it.
    EXPECT_GT (writeSnapshot (*editor, "effects-readback-waiting-for-the-a6.png").getSize(), 10000);

    // Together with the 100 ms above this reaches 320 ms, when the request is sent, so the
    // time-out follows exactly 6000 ms later.
    advance (220);
    EXPECT_EQ (overlay().getMessage(), "Requesting the current parameter values from the A6...");
    EXPECT_GT (writeSnapshot (*editor, "effects-readback-requesting.png").getSize(), 10000);

    advance (6000);
    EXPECT_EQ (overlay().getMessage(), "Timed out waiting for effect data from the A6.");
    EXPECT_GT (writeSnapshot (*editor, "effects-readback-timed-out.png").getSize(), 10000);

    // Lets the timed-out overlay go first, so the last picture shows a readback that started
    // afresh.
    advance (1500);
    editor->sendMidiToHost = nullptr;
    editor->scheduleDigitalEffectsReadback (largePlate);
    advance (320);
    EXPECT_EQ (overlay().getMessage(), "No A6 MIDI output is open. Effect values were not loaded.");
    EXPECT_GT (writeSnapshot (*editor, "effects-readback-no-output.png").getSize(), 10000);
}
