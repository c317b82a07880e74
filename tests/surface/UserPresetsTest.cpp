// User presets on the real editor: loading the folders at start-up, the factory seeds, capture
// and apply of each kind on the wire, deletion after confirmation, unwritable folders and the
// preset overlay. The snapshot test writes both views of the overlay as PNGs.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "effects/DigitalEffectValues.h"
#include "library/DocumentJson.h"
#include "library/SafeFileWriter.h"
#include "overlays/Preferences.h"
#include "support/AlertProbe.h"
#include "support/ComboChoice.h"
#include "support/MidiStreams.h"
#include "support/ScopedReadOnlyFolder.h"
#include "support/SnapshotFiles.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"
#include "support/StatusLogReading.h"
#include "tools/UserPresets.h"

using namespace orvane::test;

namespace
{
// There is no SetUp here: a test calls start() itself, so it can put files into the preset folders
// first, and it can call start() again to act as a restart on the same app data. The recorder and
// the data folder survive such a restart; the editor and the lists it holds do not.
class UserPresets : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    MidiRecorder host;
    std::unique_ptr<MainComponent> editor;

    void start()
    {
        // The old editor has to be gone before the new one is built. make_unique alone would
        // construct the second while the first still lived, with both working on the same settings
        // file and folders.
        editor.reset();
        editor = std::make_unique<MainComponent> (true, host.callback(), false, [] (const juce::String&, int) {});
        // Work the editor hands over for later is dropped, so no delayed action can fire in the
        // middle of a test.
        editor->runAfterDelay = [] (int, std::function<void()>) {};
        pumpFor (50);
        host.take();
    }

    juce::StringArray sent()
    {
        // Messages may still be on their way through the message loop, so they get a moment to
        // arrive before the recorder is emptied.
        pumpFor (20);
        return nrpnsIn (host.take());
    }

    static juce::File writePresetFile (const juce::File& folder, const juce::String& fileName, const juce::String& text)
    {
        // Creates the folder when it does not exist yet, since tests plant files before the
        // editor's first start.
        folder.createDirectory();
        auto file = folder.getChildFile (fileName);
        file.replaceWithText (text);
        return file;
    }

    static juce::StringArray allPresetFiles()
    {
        juce::StringArray paths;

        // Searches the subfolders too and returns paths relative to the presets folder, such as
        // "Effects/" followed by the file name, so that results do not depend on where the
        // temporary data lies.
        for (const auto& file : userPresetsFolder().findChildFiles (juce::File::findFiles, true, "*.a6preset"))
            paths.add (file.getRelativePathFrom (userPresetsFolder()));

        paths.sort (false);
        return paths;
    }

    // The lookup result is dereferenced at once, so the id has to be one the editor knows.
    ParameterControl& control (const char* id) { return *editor->findParameterControl (id); }

    /** The EFFECTS page is shown at start; its preset button opens the overlay. */
    void openEffectsPresetOverlay()
    {
        auto& viewport = editor->pageViewport;
        // Scrolls until the button sits 40 pixels below the top of the view, so that the click
        // lands on something visible. A button nearer to the top than that would give a negative
        // position, which jmax turns into 0.
        viewport.setViewPosition (0, juce::jmax (0, editor->pageAreaComponent.getLocalPoint (&editor->effectsUserPresetsButton,
                                                                                               juce::Point<int>()).y - 40));
        clickOn (*editor, editor->effectsUserPresetsButton);
        pumpFor (20);
        ASSERT_NE (editor->effectsPresetOverlay, nullptr);
    }

    /** SAVE, the name typed into the field, then the confirming button, as the user does. */
    void saveEffectsPresetAs (const juce::String& typed)
    {
        auto* overlay = editor->effectsPresetOverlay.get();
        // An ASSERT here leaves this helper and not the test that called it. The checks protect
        // the steps below from a missing overlay or from typing into a field that is not shown.
        ASSERT_NE (overlay, nullptr);
        clickOn (*editor, overlay->saveButton);
        pumpFor (20);
        ASSERT_TRUE (overlay->isNameEntryShown());
        overlay->nameEditor.insertTextAtCaret (typed);
        pumpFor (20); // the field reports its new text through the message loop
        clickOn (*editor, overlay->confirmButton);
        pumpFor (20);
    }
};

// Writes the values as "number=value" in stored order, the form in which sent NRPNs are compared
// too, so a change in order fails a check just as a wrong value does.
juce::String pairs (const std::vector<EffectsPresetValue>& values)
{
    juce::StringArray texts;

    for (const auto& entry : values)
        texts.add (juce::String (entry.nrpn) + "=" + juce::String (entry.value));

    return texts.joinIntoString (" ");
}

// Works for any list whose entries have an id, and keeps their order so that a test can compare
// the order as well.
template <typename Entries>
juce::StringArray ids (const Entries& entries)
{
    juce::StringArray texts;

    for (const auto& entry : entries)
        texts.add (entry.id);

    return texts;
}
} // namespace

//==============================================================================================
TEST_F (UserPresets, FirstStartSeedsEightyThreePresetsOnceAndKeepsTheUsersOwn)
{
    // A user preset "warm hall" (lower case) exists before the first start.
    writePresetFile (effectsUserPresetFolder(), "mine.a6preset",
                     "{\"name\": \"warm hall\", \"digitalEffect\": 2, \"parameters\": [{\"nrpn\": 3604, \"value\": 7}]}");
    // The planted file must exist by now, because the editor reads the folders and adds the
    // factory presets while it starts.
    start();

    EXPECT_EQ (editor->settingsFile->getIntValue (PreferenceKeys::factorySeedVersion), 2);
    // The user's "warm hall" stands in the place of the seed WARM HALL, as names are matched
    // without regard to letter case. Its single value 3604=7, checked next, shows that the seed
    // did not overwrite the contents.
    EXPECT_EQ (editor->effectsUserPresetNames(), juce::StringArray ({ "warm hall", "TIGHT ROOM", "SLAP DELAY", "WIDE CHORUS", "GRIT PLATE" }));
    EXPECT_EQ (pairs (editor->effectsUserPresets[0].parameters), "3604=7");

    const auto files = allPresetFiles();
    // The count includes the user's own file. As that takes the place of one seed, the total stays
    // at 83 and does not become 84.
    EXPECT_EQ (files.size(), 83);
    EXPECT_TRUE (files.contains ("Envelopes/ENV 3/" + userPresetFileName ("ORGAN GATE")));
    EXPECT_TRUE (files.contains ("Sections/portamento/" + userPresetFileName ("FILTER GLIDE")));
    // The user's file was taken over under its computed name.
    EXPECT_TRUE (files.contains ("Effects/" + userPresetFileName ("warm hall")));
    EXPECT_EQ (editor->envelopeUserPresetNames (1),
               juce::StringArray ({ "PERCUSSIVE", "SHORT PLUCK", "BRASS SWELL", "WARM PAD", "SLOW EVOLVE", "ORGAN GATE" }));

    // GRIT PLATE as written to disk.
    const auto grit = readEffectsUserPreset (parseBoundedJson (effectsUserPresetFolder().getChildFile (userPresetFileName ("GRIT PLATE")).loadFileAsString()));
    // Reading gives an empty optional when the document is no usable preset, so the test stops
    // here before it looks into the result.
    ASSERT_TRUE (grit.has_value());
    EXPECT_EQ (pairs (grit->parameters), "3331=901 3332=2375 3333=2039 3336=4095 3334=0 3335=0 3604=983 3605=2048 3606=1229 3607=2703 "
                                         "3608=2703 3609=1802 3610=2457 3611=328 3612=2375 3613=2539");

    // Display values go through the controls: OSC1 ONLY's downward bottom range, the LFO switches' own "on".
    const auto& wheel = editor->sectionUserPresets["wheel-assign"][3];
    EXPECT_EQ (wheel.name, "OSC1 ONLY");
    EXPECT_EQ (wheel.parameters[1].id, "performance.wheel.bottomrange");
    EXPECT_EQ (wheel.parameters[1].value, 427);
    // These checks compare with what the control itself reports and not with a fixed number, so
    // they hold for a switch whose raw "on" is not the usual one and for whatever scale the
    // control uses.
    EXPECT_EQ (editor->sectionUserPresets["wave-type-lfo3"][0].parameters[8].value, control ("lfo3.enable").getInfo().onRaw);
    EXPECT_EQ (editor->sectionUserPresets["dynamics-env2"][1].parameters[2].value, control ("env2.velocitymod").displayToRawValue (55));

    // The second start rewrites nothing.
    std::map<juce::String, juce::Time> modified;

    // Modification times are noted per full path. A file that the second start rewrote with the
    // same contents would still show up by its time.
    for (const auto& file : userPresetsFolder().findChildFiles (juce::File::findFiles, true, "*.a6preset"))
        modified[file.getFullPathName()] = file.getLastModificationTime();

    // File systems may keep times in whole seconds. Waiting longer than one second makes sure that
    // a rewrite gets a different time and cannot pass unnoticed.
    juce::Thread::sleep (1100);
    start();

    for (const auto& file : userPresetsFolder().findChildFiles (juce::File::findFiles, true, "*.a6preset"))
        EXPECT_EQ (file.getLastModificationTime(), modified[file.getFullPathName()]) << file.getFullPathName();

    EXPECT_EQ (allPresetFiles().size(), 83);
}

TEST_F (UserPresets, SeedSetOneReplacesOnlyTheWaveTypes)
{
    start();
    // Both stores replace a factory preset with a user's version. NEUTRAL now holds 3000 for the
    // velocity, which is entry 2 of this section, and "vibrato" takes the place of VIBRATO under
    // another spelling.
    control ("env2.velocitymod").setRawValueSilently (3000);
    editor->storeSectionUserPreset ("dynamics-env2", "NEUTRAL");
    editor->storeSectionUserPreset ("wave-type-lfo2", "vibrato");
    const auto neutral = editor->sectionUserPresets["dynamics-env2"][0].parameters;
    ASSERT_EQ (neutral[2].value, 3000);
    ASSERT_EQ (editor->sectionUserPresetNames ("wave-type-lfo2")[2], "vibrato");

    // Puts the stored seed version back to 1 and saves it, so that the next start finds an older
    // set and has to bring it up to 2. The file must be written before start(), which discards
    // this editor.
    editor->settingsFile->setValue (PreferenceKeys::factorySeedVersion, 1);
    editor->saveSettingsFile();
    start();

    // After a start the lists are in file-name order.
    const auto& waves = editor->sectionUserPresets["wave-type-lfo2"];
    // The exact search must find the factory spelling, while the search that ignores case must
    // lead to the same entry. Together with the size of 5 this shows that the new preset replaced
    // "vibrato" and was not added beside it.
    const auto vibrato = findUserPresetExactly (waves, "VIBRATO");
    ASSERT_GE (vibrato, 0);
    EXPECT_EQ (findUserPreset (waves, "vibrato"), vibrato);
    EXPECT_EQ (waves[static_cast<size_t> (vibrato)].parameters[0].value, 2400);
    EXPECT_EQ (waves.size(), 5u);
    EXPECT_TRUE (sectionUserPresetFolder ("wave-type-lfo2").getChildFile (userPresetFileName ("VIBRATO")).existsAsFile());
    // The file of the old spelling has to go as well. The two spellings have different file names,
    // so a file left behind would bring a second preset of the same name into the next start.
    EXPECT_FALSE (sectionUserPresetFolder ("wave-type-lfo2").getChildFile (userPresetFileName ("vibrato")).existsAsFile());

    const auto& dynamics = editor->sectionUserPresets["dynamics-env2"];
    // The NEUTRAL preset lies outside the wave types and keeps the user's 3000. It is looked up by
    // name because a restart changes the order of the list.
    EXPECT_EQ (dynamics[static_cast<size_t> (findUserPresetExactly (dynamics, "NEUTRAL"))].parameters[2].value, 3000);
    EXPECT_EQ (editor->settingsFile->getIntValue (PreferenceKeys::factorySeedVersion), 2);
}

//==============================================================================================
TEST_F (UserPresets, LoadersKeepWhatTheyCannotReadAndKeySectionsByTheirDocument)
{
    const auto sections = userPresetsFolder().getChildFile ("Sections");
    // The document names portamento although the file lies in the filter-2 folder. For sections
    // the document decides, so MOVED has to turn up in the portamento list.
    writePresetFile (sections.getChildFile ("filter-2"), "moved.a6preset",
                     "{\"section\": \"portamento\", \"name\": \"MOVED\", \"interface\": [{\"nrpn\": 3976, \"value\": 1}]}");
    // A section name that reads as a path must not lead out of the Sections folder. The file has
    // to stay where it is, and no preset of that name may appear under Effects.
    const auto foreign = writePresetFile (sections.getChildFile ("filter-2"), "foreign.a6preset",
                                          "{\"section\": \"../Effects\", \"name\": \"ESCAPE\"}");
    const auto broken = writePresetFile (envelopeUserPresetFolder (0), "broken.a6preset", "{\"name\": ");
    // For envelopes the folder decides: the file says envelope 2 but lies in the first envelope's
    // folder, and it is loaded there. Of its two values just the one for env1 is kept.
    writePresetFile (envelopeUserPresetFolder (0), "a.a6preset",
                     "{\"envelope\": 2, \"name\": \"MINE\", \"parameters\": [{\"id\": \"env2.shape\", \"value\": 1}, {\"id\": \"env1.shape\", \"value\": 99999}]}");
    // The name "mine" equals MINE apart from letter case. The file "a" is taken before "b", so
    // this one gives no second entry.
    const auto duplicate = writePresetFile (envelopeUserPresetFolder (0), "b.a6preset", "{\"name\": \"mine\", \"parameters\": []}");
    const auto renamed = writePresetFile (envelopeUserPresetFolder (0), "hand named.a6preset", "{\"name\": \"OWN\"}");
    start();

    EXPECT_EQ (editor->sectionUserPresetNames ("portamento").indexOf ("MOVED"), 0);
    EXPECT_TRUE (editor->sectionUserPresetNames ("filter-2").indexOf ("MOVED") < 0);
    // The presets read from files come first and the six factory ones are added behind them. The
    // broken file contributes nothing, and neither does the duplicate.
    EXPECT_EQ (editor->envelopeUserPresetNames (0).joinIntoString (","),
               "MINE,OWN,PERCUSSIVE,SHORT PLUCK,BRASS SWELL,WARM PAD,SLOW EVOLVE,ORGAN GATE");
    EXPECT_EQ (ids (editor->envelopeUserPresets[0][0].parameters), juce::StringArray ({ "env1.shape" }));

    // The seeding rewrote both folders: the moved preset went to its own folder, the files the
    // lists read were rewritten under their names (a second file of a loaded name went with
    // them: it would shadow the preset after the next start), and what could not be read stayed.
    EXPECT_TRUE (sectionUserPresetFolder ("portamento").getChildFile (userPresetFileName ("MOVED")).existsAsFile());
    EXPECT_FALSE (sections.getChildFile ("filter-2").getChildFile ("moved.a6preset").exists());
    EXPECT_TRUE (foreign.existsAsFile());
    EXPECT_FALSE (userPresetsFolder().getChildFile ("Effects").getChildFile (userPresetFileName ("ESCAPE")).exists());
    EXPECT_FALSE (renamed.exists());
    EXPECT_TRUE (envelopeUserPresetFolder (0).getChildFile (userPresetFileName ("OWN")).existsAsFile());
    EXPECT_TRUE (broken.existsAsFile());
    EXPECT_FALSE (duplicate.exists());

    // A stored 99999 is clamped by the control when applied; the other envelope's entry was dropped.
    editor->applyEnvelopeUserPreset (0, 0);
    EXPECT_EQ (control ("env1.shape").getRawValue(), control ("env1.shape").getInfo().rawMax);
}

TEST_F (UserPresets, LegacyEffectsPresetsMoveIntoFilesOnce)
{
    start();
    // Both the list and its folder are emptied, since the old settings key is consulted when the
    // files yield no preset. With the seeded files still there, the key would be passed over.
    editor->effectsUserPresets.clear();
    effectsUserPresetFolder().deleteRecursively();
    editor->settingsFile->setValue (PreferenceKeys::legacyEffectsUserPresets,
                                    "[{\"name\": \"OLD\", \"digitalEffect\": 4, \"parameters\": [{\"nrpn\": 3604, \"value\": 9}]}, {\"name\": \"  \"}]");
    // The load is called directly and not through start(), so no seeding adds to the result. The
    // second stored entry has a name of blanks and is dropped, which leaves OLD alone.
    editor->loadEffectsUserPresets();

    EXPECT_EQ (editor->effectsUserPresetNames(), juce::StringArray ({ "OLD" }));
    EXPECT_TRUE (effectsUserPresetFolder().getChildFile (userPresetFileName ("OLD")).existsAsFile());
    EXPECT_FALSE (editor->settingsFile->containsKey (PreferenceKeys::legacyEffectsUserPresets));

    // Files that yield a preset win over the key.
    editor->settingsFile->setValue (PreferenceKeys::legacyEffectsUserPresets, "[{\"name\": \"OTHER\"}]");
    // OLD now exists as a file, so the key is neither read into the list nor removed.
    editor->loadEffectsUserPresets();
    EXPECT_EQ (editor->effectsUserPresetNames(), juce::StringArray ({ "OLD" }));
    EXPECT_TRUE (editor->settingsFile->containsKey (PreferenceKeys::legacyEffectsUserPresets));
}

//==============================================================================================
TEST_F (UserPresets, EffectsCaptureAndApplyOnTheWire)
{
    start();
    editor->setDigitalEffectAlgorithm (0, false, true); // Large Hall: SEND and OUT in CONFIG
    // The controls are set without notification. The capture below therefore has to read its
    // values from the editor's state, not from anything sent earlier.
    editor->percentPairs[distortionSendPair].knob.setValue (50.0, juce::dontSendNotification);
    editor->distortionTypeSelector.setSelectedId (0, juce::dontSendNotification);
    // The mask holds one bit for each output switch. The value 4 has the third bit alone, so the
    // capture gives 4095 for 3335 and 0 for 3336 and 3334.
    editor->distortionOutputMask = 4;
    editor->digitalEffectKnobs[0][1].setValue (37.6, juce::dontSendNotification);
    pumpFor (50);

    const auto output = editor->describeDigitalEffectCell (0, 1);
    ASSERT_TRUE (output.has_value());
    // The blank in front and the equals sign behind make the search match the whole number. The
    // blank after the value in the checks below does the same for its end, so 1520 cannot match
    // the start of a longer value.
    const auto outputEntry = " " + juce::String (output->nrpn) + "=";

    auto preset = editor->captureEffectsUserPreset ("  CAPTURED  ");
    EXPECT_EQ (preset.name, "CAPTURED");
    EXPECT_EQ (preset.digitalEffect, 0);
    EXPECT_TRUE (pairs (preset.parameters).startsWith ("3331=2048 3332=4095 3333=1011 3336=0 3334=0 3335=4095 3604="))
        << pairs (preset.parameters);
    // The knob stands at 37.6 and the stored value is 1520, which is 38 × 40: the display value is
    // rounded to a whole step before it is scaled. In the second capture 250 gives 4000, which is
    // 100 × 40, so the display value is held at 100.
    EXPECT_TRUE (pairs (preset.parameters).contains (outputEntry + "1520 ")) << pairs (preset.parameters);

    editor->digitalEffectKnobs[0][1].setValue (250.0, juce::dontSendNotification);
    EXPECT_TRUE (pairs (editor->captureEffectsUserPreset ("X").parameters).contains (outputEntry + "4000 "));

    // Applying sends the algorithm first, then every value in stored order, with Send immediately off.
    editor->sendImmediately.setToggleState (false, juce::dontSendNotification);
    // The values are deliberately out of numerical order, 3609 before 3336, so that sending them
    // sorted would fail the check of the wire.
    editor->effectsUserPresets = { { "FX", 7, { { 3331, 901 }, { 3609, 1802 }, { 3336, 4095 } } } };
    // Refers to the entry inside the editor, so the later check sees what applying the preset did
    // to it. It is set to 12 first because a value that was already -1 would prove nothing.
    auto& wedge = *editor->shownWedgePresetEntry();
    wedge = 12;
    host.take();
    editor->applyEffectsUserPreset (0);

    const auto wire = sent();
    // The entries 0 to 3 are read next, so at least four messages must be there.
    ASSERT_GE (wire.size(), 4);
    EXPECT_EQ (wire[0], "3603=" + juce::String (algorithmIndexToRaw (7)));
    EXPECT_EQ (juce::StringArray (wire.begin() + 1, 3), juce::StringArray ({ "3331=901", "3609=1802", "3336=4095" }));
    EXPECT_EQ (editor->digitalEffectAlgorithm, 7);
    // Applying also has to update the editor's own state: 3336=4095 from the preset switches on
    // the lowest bit of the output mask.
    EXPECT_EQ (editor->distortionOutputMask & 1, 1);
    EXPECT_EQ (wedge, -1) << "the slot's Wedge preset no longer describes its effects";
    EXPECT_EQ (editor->selectedEffectsUserPreset, 0);

    editor->applyEffectsUserPreset (3); // outside the list
    EXPECT_TRUE (sent().isEmpty());
}

TEST_F (UserPresets, EnvelopeCaptureAndApplyOnTheWire)
{
    start();
    const auto captured = editor->captureEnvelopeUserPreset (0, "E");
    ASSERT_FALSE (captured.parameters.empty());

    // The first envelope has index 0 and ids that begin with "env1.". The capture must not pick up
    // a parameter of another envelope.
    for (const auto& entry : captured.parameters)
        EXPECT_TRUE (entry.id.startsWith ("env1.")) << entry.id;

    editor->sendImmediately.setToggleState (false, juce::dontSendNotification);
    // Starts on the first envelope, so that the switch to the third by the apply can be seen in
    // the index, the tab button and the panel.
    editor->selectedEnvelopeIndex = 0;
    // One ordinary value, one id that no control has and one value far above the range. The
    // unknown id is skipped without stopping the rest, and 99999 goes out as the highest raw value
    // of the control.
    editor->envelopeUserPresets[2] = { { "E3", { { "env3.sustainlevel", 4095 }, { "env3.nothing", 5 }, { "env3.attacktime", 99999 } } } };
    editor->programEdited = false;
    host.take();
    editor->applyEnvelopeUserPreset (2, 0);

    const auto attackMax = control ("env3.attacktime").getInfo().rawMax;
    EXPECT_EQ (sent(), lines ({ juce::String (control ("env3.sustainlevel").getInfo().nrpn) + "=4095",
                                            juce::String (control ("env3.attacktime").getInfo().nrpn) + "=" + juce::String (attackMax) }));
    EXPECT_EQ (control ("env3.attacktime").getRawValue(), attackMax);
    EXPECT_EQ (editor->selectedEnvelopeIndex, 2);
    EXPECT_TRUE (editor->envelopeTabButtons[2].getToggleState());
    EXPECT_EQ (editor->envelopePanel.getShownEnvelope(), 2);
    EXPECT_TRUE (editor->programEdited);
}

TEST_F (UserPresets, SectionCaptureAndApplyOnTheWire)
{
    start();
    // The order of these ids matters to other tests here, which reach the velocity value as entry
    // 2.
    EXPECT_EQ (ids (editor->captureSectionUserPreset ("dynamics-env2", "D").parameters),
               juce::StringArray ({ "env2.keytrack", "env2.leveltrack", "env2.velocitymod", "env2.releasemod" }));
    EXPECT_TRUE (editor->captureSectionUserPreset ("dynamics-env2", "D").interfaceValues.empty());

    // This section needs both kinds of value: two parameters that have controls and seven
    // interface numbers that are captured separately.
    const auto portamento = editor->captureSectionUserPreset ("portamento", "P");
    EXPECT_EQ (ids (portamento.parameters), juce::StringArray ({ "performance.lowerportamento.time", "performance.lowerportamento.offset" }));
    juce::StringArray nrpns;

    for (const auto& entry : portamento.interfaceValues)
        nrpns.add (juce::String (entry.nrpn));

    EXPECT_EQ (nrpns, juce::StringArray ({ "3968", "3976", "3978", "3979", "3980", "3981", "3983" }));
    EXPECT_EQ (editor->captureSectionInterfaceValues ("arpeggiator-settings").size(), 14u);

    // A wheel-assign preset: parameters first, then the interface values, Send immediately off.
    editor->diagnosticMode = true;
    clearStartupLog (*editor);
    editor->sendImmediately.setToggleState (false, juce::dontSendNotification);
    // Begins with the switch off, as the preset's 3845=1 has to turn it on in the editor and not
    // just on the wire.
    editor->pitchWheelOsc1Enabled = false;
    editor->sectionUserPresets["wheel-assign"] = { { "W", { { "performance.wheel.scale", 99999 } }, { { 3845, 1 }, { 3846, 0 } } } };
    editor->programEdited = false;
    host.take();
    editor->applySectionUserPreset ("wheel-assign", 0);

    const auto scale = control ("performance.wheel.scale").getInfo();
    EXPECT_EQ (sent(), lines ({ juce::String (scale.nrpn) + "=" + juce::String (scale.rawMax), "3845=1", "3846=0" }));
    EXPECT_TRUE (editor->pitchWheelOsc1Enabled);
    EXPECT_TRUE (editor->programEdited);
    EXPECT_TRUE (editor->statusLog.getText().contains ("action=\"PITCH WHEEL & MOD WHEEL ASSIGN USER PRESET\" parameter=3845 value=1"));
}

//==============================================================================================
TEST_F (UserPresets, DeleteAsksAndRemovesThePresetThenBearingThatName)
{
    start();
    editor->showSectionUserPresetOverlay ("portamento");
    // Entry 1 is FAST LEGATO at this moment. The question shows that name, and it is the name that
    // the answer has to act on.
    editor->confirmDeleteSectionUserPreset ("portamento", 1);
    EXPECT_EQ (alertTitle (*editor), "DELETE PORTAMENTO USER PRESET");
    EXPECT_EQ (alertMessage (*editor), "ARE YOU SURE YOU WANT TO DELETE \"FAST LEGATO\"?");
    EXPECT_EQ (alertButtons (*editor), juce::StringArray ({ "CANCEL=0", "DELETE=1" }));

    // Another preset moved in front meanwhile: the named one goes, at its new place.
    editor->storeSectionUserPreset ("portamento", "PORTA OFF");
    // FAST LEGATO moves from place 1 to place 2, and place 1 now holds PORTA OFF. Deleting by the
    // remembered position would remove the wrong preset. The store just before replaced PORTA OFF
    // in place and moved nothing.
    editor->sectionUserPresets["portamento"].insert (editor->sectionUserPresets["portamento"].begin(), { "NEW", {}, {} });
    answerAlert (*editor, 1);

    EXPECT_EQ (editor->sectionUserPresetNames ("portamento"),
               juce::StringArray ({ "NEW", "PORTA OFF", "SMOOTH GLIDE", "SLOW SLIDE", "FILTER GLIDE" }));
    EXPECT_FALSE (sectionUserPresetFolder ("portamento").getChildFile (userPresetFileName ("FAST LEGATO")).exists());
    ASSERT_NE (editor->sectionPresetOverlay, nullptr);
    // The open overlay has to follow the deletion as well: six presets less one leaves five in its
    // list.
    EXPECT_EQ (editor->sectionPresetOverlay->presetList.getNumItems(), 5);

    // Renamed by a store in another spelling before the answer: nothing is removed.
    editor->confirmDeleteEnvelopeUserPreset (0, 0);
    EXPECT_EQ (alertTitle (*editor), "DELETE ENV 1 USER PRESET");
    // Replaces PERCUSSIVE in place under another spelling. The answer looks for the exact name it
    // asked about, finds none and leaves "percussive" alone.
    editor->storeEnvelopeUserPreset (0, "percussive");
    answerAlert (*editor, 1);
    EXPECT_EQ (editor->envelopeUserPresetNames (0)[0], "percussive");

    // There is no entry 9, so no question may appear.
    editor->confirmDeleteEffectsUserPreset (9);
    EXPECT_EQ (editor->alertOverlay, nullptr);
}

TEST_F (UserPresets, AnUnwritableFolderIsReportedAndLosesNothing)
{
    start();
    const auto folder = effectsUserPresetFolder();
    // Counted before the folder is locked, so that the last checks can show that no file was added
    // or lost, temporary ones included.
    const auto before = folder.findChildFiles (juce::File::findFiles, false, "*").size();
    ScopedReadOnlyFolder readOnly (folder);

    // Where permissions do not bind the process, as for root on Unix, the writes would succeed and
    // the test would show nothing.
    if (! readOnly.isEffective())
        GTEST_SKIP() << "file permissions are not enforced here";

    editor->storeEffectsUserPreset ("NEW ONE");
    editor->removeEffectsUserPreset (0);

    // The lists in memory change even though the disk does not. NEW ONE is stored at place 5,
    // behind the five seeds, and moves to 4 when WARM HALL goes from place 0. The file of WARM
    // HALL stays on disk.
    EXPECT_EQ (editor->effectsUserPresetNames().indexOf ("NEW ONE"), 4);
    EXPECT_EQ (editor->effectsUserPresetNames().indexOf ("WARM HALL"), -1);
    EXPECT_EQ (alertTitle (*editor), "USER PRESETS NOT SAVED");
    EXPECT_TRUE (alertMessage (*editor).contains (folder.getFullPathName()));
    EXPECT_EQ (folder.findChildFiles (juce::File::findFiles, false, "*").size(), before);
    EXPECT_TRUE (folder.getChildFile (userPresetFileName ("WARM HALL")).existsAsFile());
}

TEST_F (UserPresets, EveryTypedNameIsStoredUnderItsOwnNameAndReadsBackAfterARestart)
{
    start();
    editor->setVisible (true);
    const auto folder = effectsUserPresetFolder();
    // A copy of the list that the test keeps up to date by the rule it expects, and compares with
    // the editor's list at the end.
    auto expected = editor->effectsUserPresetNames();
    openEffectsPresetOverlay();

    // Windows device names before a dot ("Aux.Send" is a name people give an effects preset),
    // names the framework's path functions read as paths (a leading "~" as a home folder),
    // dots and blanks at the ends, letters beyond ASCII, a name cut at 24 characters, and
    // names that differ only in letter case: the later spelling replaces the earlier in place.
    struct Case
    {
        const char* typed;
        const char* stored;
    };

    // The 30 characters of the long name end after X, the 24th. In the name with letters beyond
    // ASCII the string is split after the hex code, since the "b" and "e" that follow would
    // otherwise be read as further hex digits.
    const Case cases[] {
        { "Aux.Send", "Aux.Send" },
        { "con.txt", "con.txt" },
        { "NUL.txt", "NUL.txt" },
        { "prn.", "prn." },
        { "LPT9.a", "LPT9.a" },
        { "CON", "CON" },
        { "~Dark", "~Dark" },
        { " ~x", "~x" },
        { "~", "~" },
        { "~root", "~root" },
        { "..", ".." },
        { "a/b", "a/b" },
        { "C:\\Hall?", "C:\\Hall?" },
        { "warm keys", "warm keys" },
        { "\xc3\x9c" "ber. Pad \xe2\x99\xaa", "\xc3\x9c" "ber. Pad \xe2\x99\xaa" },
        { "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", "ABCDEFGHIJKLMNOPQRSTUVWX" },
        { "WARM KEYS", "WARM KEYS" },
    };

    for (const auto& c : cases)
    {
        // The texts hold UTF-8 bytes, which have to be converted explicitly: the plain constructor
        // of juce::String from a char pointer expects ASCII.
        const auto stored = juce::String::fromUTF8 (c.stored);
        SCOPED_TRACE (stored);
        saveEffectsPresetAs (juce::String::fromUTF8 (c.typed));

        // An empty title means that no alert is up. The alert's message is printed on failure, so
        // the reason for a refused name can be read in the test output.
        EXPECT_EQ (alertTitle (*editor), "") << alertMessage (*editor);
        EXPECT_EQ (editor->effectsPresetOverlay->presetList.getText(), stored);
        // Ignores letter case. WARM KEYS finds "warm keys" and takes over its place, so the 17
        // cases add 16 names to the five seeds.
        const auto earlier = expected.indexOf (stored, true);

        if (earlier >= 0)
            expected.set (earlier, stored);
        else
            expected.add (stored);
    }

    EXPECT_EQ (editor->effectsUserPresetNames(), expected);

    // Deleting one of them and storing after it work as for any name.
    chooseItem (editor->effectsPresetOverlay->presetList, "Aux.Send");
    clickOn (*editor, editor->effectsPresetOverlay->deleteButton);
    // Asserted before the confirming click, so that a question about another preset ends the test
    // and does not delete it.
    ASSERT_EQ (alertMessage (*editor), "ARE YOU SURE YOU WANT TO DELETE \"Aux.Send\"?");
    clickAlertButton (*editor, 1);
    saveEffectsPresetAs ("After");
    EXPECT_EQ (alertTitle (*editor), "") << alertMessage (*editor);
    expected.removeString ("Aux.Send");
    expected.add ("After");
    EXPECT_EQ (editor->effectsUserPresetNames(), expected);

    // After the removal of one name and the addition of another there are 21 presets, and there
    // must be 21 files. Two names that shared a file, or a file left behind by a deletion or a
    // replacement, would change the count.
    EXPECT_EQ (folder.findChildFiles (juce::File::findFiles, false, "*").size(), expected.size()) << "one file each, in its folder";
    EXPECT_EQ (appData.getHome().findChildFiles (juce::File::findFiles, false, "*").size(), 0) << "nothing in the home folder";

    // After a restart every name reads back as it was stored (in file-name order).
    start();
    auto names = editor->effectsUserPresetNames();
    // The restart returns the names in file-name order, while the test's list has the order of
    // storing. Sorting both by the same rule leaves just the names to compare.
    names.sort (true);
    expected.sort (true);
    EXPECT_EQ (names, expected);
}

TEST_F (UserPresets, ANameTheFolderTakesNoFileForIsRefusedAndNothingElseStops)
{
    start();
    editor->setVisible (true);
    const auto folder = effectsUserPresetFolder();
    const auto seeded = editor->effectsUserPresetNames();

    // Something else already stands where the file of "Stage Hall" would go.
    ASSERT_TRUE (fileNamedIn (folder, userPresetFileName ("Stage Hall")).createDirectory().wasOk());
    openEffectsPresetOverlay();
    clearStartupLog (*editor);
    saveEffectsPresetAs ("Stage Hall");

    EXPECT_EQ (alertTitle (*editor), "USER PRESET NOT SAVED");
    EXPECT_EQ (takeStatusLog (*editor), "User presets: \"Stage Hall\" was not stored: no file for it can be written in "
                                            + folder.getFullPathName() + ". The other presets are unchanged.\n");
    // The refused preset must not stay in the list either, where it would look stored until the
    // next start.
    EXPECT_EQ (editor->effectsUserPresetNames(), seeded);
    writeSnapshot (*editor, "user-preset-refused.png");
    clickAlertButton (*editor, 0);
    // After the alert is closed the overlay is still in its name view, so the user can correct the
    // name without beginning again.
    ASSERT_TRUE (editor->effectsPresetOverlay->isNameEntryShown()) << "the name is there to be changed";
    clickOn (*editor, editor->effectsPresetOverlay->cancelButton);

    // Later stores and deletes of the list go on as ever.
    saveEffectsPresetAs ("Club");
    chooseItem (editor->effectsPresetOverlay->presetList, "WARM HALL");
    clickOn (*editor, editor->effectsPresetOverlay->deleteButton);
    clickAlertButton (*editor, 1);
    EXPECT_EQ (alertTitle (*editor), "");
    // The refused name must not come back with later writes: storing Club and deleting WARM HALL
    // bring up neither an alert nor a line in the log.
    EXPECT_EQ (takeStatusLog (*editor), "");

    start();
    // In file-name order, with Club added and WARM HALL gone. The folder that stands in for Stage
    // Hall is not read as a preset.
    EXPECT_EQ (editor->effectsUserPresetNames(), juce::StringArray ({ "Club", "GRIT PLATE", "SLAP DELAY", "TIGHT ROOM", "WIDE CHORUS" }));
}

//==============================================================================================
TEST_F (UserPresets, OverlayViewsButtonsAndClicks)
{
    start();
    editor->setSize (1280, 1024);
    // There are three envelopes, so the index 7 is brought back to the last one and the overlay
    // opens for ENV 3.
    editor->showEnvelopeUserPresetOverlay (7);
    ASSERT_NE (editor->envelopePresetOverlay, nullptr);
    auto* overlay = editor->envelopePresetOverlay.get();
    EXPECT_EQ (overlay->getTitle(), "ENV 3");
    EXPECT_EQ (overlay->closeButton.getTooltip(), "CLOSE ENV 3 USER PRESETS");
    EXPECT_EQ (overlay->getBounds(), editor->getLocalBounds());
    // The panel is centred in the editor: (1280 - 440) / 2 = 420 and (1024 - 218) / 2 = 403. The
    // list lies 28 pixels in from both sides, which leaves 440 - 56 = 384 for its width.
    EXPECT_EQ (overlay->panelBounds(), juce::Rectangle<int> (420, 403, 440, 218));
    EXPECT_EQ (overlay->presetList.getBounds(), juce::Rectangle<int> (448, 473, 384, 38));
    EXPECT_EQ (overlay->deleteButton.getBounds(), juce::Rectangle<int> (701, 535, 102, 36));
    EXPECT_EQ (overlay->presetList.getText(), "PERCUSSIVE");

    struct NamesCase
    {
        juce::StringArray names;
        int index;
        juce::String shown;
        bool loadEnabled;
    };

    // An index outside the list, below or above, selects the first name. With no names at all LOAD
    // and DELETE have nothing to act on and are off, while SAVE stays on because it is how the
    // first preset comes about.
    for (const auto& c : { NamesCase { { "A", "B", "C" }, -1, "A", true }, NamesCase { { "A", "B", "C" }, 5, "A", true },
                           NamesCase { { "A", "B", "C" }, 2, "C", true }, NamesCase { {}, 0, "", false } })
    {
        overlay->setPresetNames (c.names, c.index);
        EXPECT_EQ (overlay->presetList.getText(), c.shown) << c.index;
        EXPECT_EQ (overlay->loadButton.isEnabled(), c.loadEnabled);
        EXPECT_EQ (overlay->deleteButton.isEnabled(), c.loadEnabled);
        EXPECT_TRUE (overlay->saveButton.isEnabled());
    }

    EXPECT_EQ (overlay->presetList.getTextWhenNothingSelected(), "NO USER PRESETS");

    // The name entry view: 12 pixels taller, 6 higher; blanks keep SAVE off; 30 characters stop at 24.
    overlay->setPresetNames (editor->envelopeUserPresetNames (2), 1);
    overlay->saveButton.triggerClick();
    pumpFor (20);
    ASSERT_TRUE (overlay->isNameEntryShown());
    // The taller panel is centred anew: (1024 - 230) / 2 = 397. The controls inside are placed
    // relative to it and move with it.
    EXPECT_EQ (overlay->panelBounds(), juce::Rectangle<int> (420, 397, 440, 230));
    EXPECT_EQ (overlay->closeButton.getBounds(), juce::Rectangle<int> (817, 410, 28, 30));
    EXPECT_EQ (overlay->nameEditor.getBounds(), juce::Rectangle<int> (448, 499, 384, 38));
    overlay->nameEditor.insertTextAtCaret ("   ");
    EXPECT_FALSE (overlay->confirmButton.isEnabled());
    // Removes the three blanks, which would otherwise use up part of the 24 characters in the next
    // check.
    overlay->nameEditor.setText ("", true);
    overlay->nameEditor.insertTextAtCaret ("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    EXPECT_EQ (overlay->nameEditor.getText(), "ABCDEFGHIJKLMNOPQRSTUVWX");
    // The field must report Escape as not handled, so that the key goes on to the overlay around
    // it, which then leaves the name view.
    EXPECT_FALSE (overlay->nameEditor.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_TRUE (overlay->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (overlay->isNameEntryShown());
    // Returning without saving keeps the earlier choice, entry 1, and does not fall back to the
    // first.
    EXPECT_EQ (overlay->presetList.getText(), "SHORT PLUCK");

    // SAVE stores into ENV 3 and returns to the list on the new preset.
    overlay->saveButton.triggerClick();
    pumpFor (20);
    overlay->nameEditor.insertTextAtCaret ("  NEW ENV  ");
    overlay->confirmButton.triggerClick();
    pumpFor (20);
    EXPECT_FALSE (overlay->isNameEntryShown());
    EXPECT_EQ (overlay->presetList.getText(), "NEW ENV");
    // The new preset follows the six seeds at place 6, with the blanks around its name removed.
    EXPECT_EQ (editor->envelopeUserPresetNames (2)[6], "NEW ENV");

    // Clicks: on the panel nothing, on the dimmed area the overlay closes, asynchronously.
    editor->setVisible (true);
    // In the list view the panel reaches from 420 to 860 across and from 403 to 621 down, so this
    // point is inside it and the next one, at 100 and 100, is outside.
    pressAt (*editor, { 430, 600 });
    pumpFor (20);
    EXPECT_EQ (editor->envelopePresetOverlay.get(), overlay);
    pressAt (*editor, { 100, 100 });
    pumpFor (20);
    // The overlay is destroyed by now, so the pointer taken above must not be followed any more;
    // the test asks the editor instead.
    EXPECT_EQ (editor->envelopePresetOverlay, nullptr);

    // A close followed at once by a new overlay leaves the new one open.
    editor->showSectionUserPresetOverlay ("filter-2");
    auto* first = editor->sectionPresetOverlay.get();
    // Escape only requests the closing, which happens later in the message loop. By then the
    // second overlay has taken the place of the first, so the pending request must not be applied
    // to whatever overlay is open.
    first->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    editor->showSectionUserPresetOverlay ("wave-type-lfo2");
    auto* second = editor->sectionPresetOverlay.get();
    // Gives the pending close time to run; without this the check would pass before it had a
    // chance to do harm.
    pumpFor (50);
    EXPECT_EQ (editor->sectionPresetOverlay.get(), second);
    EXPECT_EQ (second->getTitle(), "LFO 2 WAVE TYPE");
}

TEST_F (UserPresets, OverlaySnapshotsAndLayoutColour)
{
    start();
    editor->setSize (1280, 1024);
    editor->showEffectsUserPresetOverlay();
    auto* overlay = editor->effectsPresetOverlay.get();
    ASSERT_NE (overlay, nullptr);
    EXPECT_EQ (overlay->getAccentColour(), editor->getLayoutBaseColour());

    writeSnapshot (*editor, "user-presets-list.png");
    overlay->saveButton.triggerClick();
    pumpFor (20);
    overlay->nameEditor.insertTextAtCaret ("MY HALL");
    pumpFor (20);
    EXPECT_TRUE (overlay->confirmButton.isEnabled());
    writeSnapshot (*editor, "user-presets-name-entry.png");

    // The colour is chosen without notification and applied by the call after it, while the
    // overlay is open. An open overlay has to take the new colour at once, including the outline
    // of its name field.
    editor->layoutColourList.setSelectedId (2, juce::dontSendNotification);
    editor->applyLayoutColourSetting();
    EXPECT_EQ (overlay->getAccentColour(), editor->getLayoutBaseColour());
    EXPECT_EQ (overlay->nameEditor.findColour (juce::TextEditor::focusedOutlineColourId),
               lightenedPresetAccent (editor->getLayoutBaseColour()));
}

//==============================================================================================
// With a real window: the keyboard focus and the keys as the window delivers them.
TEST_F (UserPresets, WindowEscapeInTheNameFieldReturnsToTheListAndAgainCloses)
{
    // Keyboard focus needs a real window, which a machine without a display cannot provide.
    if (! isDisplayAvailable())
        GTEST_SKIP() << "needs a display";

    internWindowManagerAtoms();
    start();
    editor->setSize (1280, 1024);
    // Gives the editor a native window, the peer through which the keys are sent below.
    editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
    editor->setVisible (true);
    pumpFor (200);

    editor->showEnvelopeUserPresetOverlay (1);
    auto* overlay = editor->envelopePresetOverlay.get();
    ASSERT_NE (overlay, nullptr);
    // Entry 3 is selected and not the first, so that returning to it can be told apart from a
    // reset of the list.
    overlay->setPresetNames (editor->envelopeUserPresetNames (1), 3);
    overlay->saveButton.triggerClick();
    // Focus arrives through the message loop and its time depends on the window system, so the
    // test waits for it up to two seconds and then asserts it.
    pumpUntil ([&] { return overlay->nameEditor.hasKeyboardFocus (false); }, 2000);
    ASSERT_TRUE (overlay->nameEditor.hasKeyboardFocus (false));

    auto* peer = editor->getPeer();
    ASSERT_NE (peer, nullptr);
    overlay->nameEditor.insertTextAtCaret ("HALF");
    // The key enters at the window and goes to the component that has the focus, so this covers
    // the path from the name field to the overlay that the direct calls in the other test leave
    // out.
    EXPECT_TRUE (peer->handleKeyPress (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (overlay->isNameEntryShown());
    EXPECT_EQ (overlay->presetList.getText(), editor->envelopeUserPresetNames (1)[3]);
    // The overlay must take the focus back when the field disappears, or the second Escape would
    // not reach it.
    EXPECT_TRUE (overlay->hasKeyboardFocus (false));

    EXPECT_TRUE (peer->handleKeyPress (juce::KeyPress (juce::KeyPress::escapeKey)));
    pumpUntil ([&] { return editor->envelopePresetOverlay == nullptr; }, 2000);
    EXPECT_EQ (editor->envelopePresetOverlay, nullptr);
    // Still the six seeds: the half-typed name was given up and not stored.
    EXPECT_EQ (editor->envelopeUserPresetNames (1).size(), 6);

    editor->removeFromDesktop();
}
