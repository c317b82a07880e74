/*
 * Checks the JSON form of the overrides in both directions, mostly by comparing whole texts. A
 * document is read into a store and the store is written out again, so one expected string shows
 * what was kept, clamped or dropped. Stores filled at random must survive writing and reading
 * unchanged, and damaged documents must settle into a text that reproduces itself. A separate test
 * goes through a real file, because reloadFromFile takes its path from the store's currentFile.
 */
#include <gtest/gtest.h>

#include "layout/LayoutFiles.h"
#include "layout/LayoutOverridesJson.h"
#include "library/DocumentJson.h"

#include <memory>

namespace
{
using StyleOverride = A6LayoutOverrideStore::StyleOverride;

// Being an exact text, the result also fixes the order of keys, the spacing and the way numbers
// are written.
juce::String writtenText (const A6LayoutOverrideStore& store)
{
    return libraryDocumentText (buildLayoutOverridesJson (store));
}

/** The text the writer gives for a store holding these arrays (given as their JSON texts). */
juce::String documentWith (const juce::String& targets, const juce::String& styles = "[]", const juce::String& pageHeights = "[]",
                           const juce::String& groups = "[]", const juce::String& layerOrder = "[]")
{
    // The keys follow the writer's order, which puts layerOrder straight after targets although it
    // is the last parameter. The arguments are pasted in as they are, so they must already be
    // spaced as the writer spaces them.
    return "{\"format\": \"A6LayoutOverrides\", \"version\": 8, \"minimumEditorLayoutSchema\": 8, \"targets\": " + targets
         + ", \"layerOrder\": " + layerOrder + ", \"styles\": " + styles + ", \"pageHeights\": " + pageHeights
         + ", \"groups\": " + groups + "}";
}

/** Everything the file carries, for comparing two stores. */
void expectSameOverrides (const A6LayoutOverrideStore& a, const A6LayoutOverrideStore& b)
{
    // Values and kinds are held in separate maps, so a kind that gets lost shows up as its own
    // failure. Registered targets and the undo snapshot are not compared, since a file does not
    // hold them.
    EXPECT_EQ (a.getBoundsOverrides(), b.getBoundsOverrides());
    EXPECT_EQ (a.getBoundsKinds(), b.getBoundsKinds());
    EXPECT_EQ (a.getStyleOverrides(), b.getStyleOverrides());
    EXPECT_EQ (a.getStyleKinds(), b.getStyleKinds());
    EXPECT_EQ (a.getPageHeights(), b.getPageHeights());
    EXPECT_EQ (a.getLayerOrder(), b.getLayerOrder());
    EXPECT_EQ (a.getGroups(), b.getGroups());
}

/** A store filled from a seeded random source: every field of every record kind. */
void fillRandomly (A6LayoutOverrideStore& store, juce::Random& random)
{
    // Seven stems with forty endings give 280 ids, few enough that some repeat and overwrite
    // earlier entries. The bound of nextInt must match the number of stems. One stem holds a
    // non-ASCII letter and is therefore read explicitly as UTF-8.
    const auto randomId = [&random]
    {
        static const char* const stems[] { "bottom.programUp", "editor.effects.digital.row.2.label", "param.osc1.level.knob",
                                           "sidebar.top.macros.control.7", "Zeta", "a", "\xc3\xbcmlaut.ids" };
        return juce::String (juce::CharPointer_UTF8 (stems[random.nextInt (7)])) + "." + juce::String (random.nextInt (40));
    };
    // Both ends are included, hence the + 1: between (0, 5) can return 5.
    const auto between = [&random] (int low, int high) { return low + random.nextInt (high - low + 1); };
    // Whatever a caller gives; the store clamps.
    const auto anyInt = [&] { return between (-30000, 30000); };

    for (int i = between (0, 30); --i >= 0;)
        store.setTargetBounds (randomId(), { anyInt(), anyInt(), anyInt(), anyInt() }, false);

    for (int i = between (0, 30); --i >= 0;)
    {
        StyleOverride style;
        // Each of the eleven fields is set one time in three. Now and then a style ends up with no
        // field at all, which erases any entry stored under that id.
        const auto maybe = [&random] { return random.nextInt (3) == 0; };

        if (maybe()) style.fontSize = random.nextFloat() * 70.0f;
        if (maybe()) style.visualSize = between (-10, 300);
        // Up to 80 repeats of four characters make 320, past the limit of 256. The newline and the
        // quote also force the writer to escape.
        if (maybe()) style.text = juce::String::repeatedString ("Ab\n\"", between (0, 80));
        if (maybe()) style.bold = random.nextBool();
        if (maybe()) style.buttonStyle = juce::StringArray { "largeGrey", "flat", "nothing" }[random.nextInt (3)];
        if (maybe()) style.ledColor = juce::StringArray { "white", "RED" }[random.nextInt (2)];
        if (maybe()) style.lcdTextScale = random.nextFloat() * 1.5f;
        if (maybe()) style.lcdHorizontalInset = between (-5, 30);
        if (maybe()) style.lcdVerticalInset = between (-5, 30);
        if (maybe()) style.lcdVerticalShift = between (-20, 20);
        if (maybe()) style.textVerticalShift = between (-20, 20);

        store.setStyleOverride (randomId(), style, false);
    }

    for (int i = between (0, 5); --i >= 0;)
        store.setPageHeight ("page" + juce::String (random.nextInt (6)), anyInt());

    for (int i = between (0, 5); --i >= 0;)
    {
        // The component lives for one pass of the loop, so its registration is cleared before it
        // is destroyed. The layer order entry remains, and that is the part wanted here.
        juce::Component component;
        store.registerTarget (randomId(), "Front", &component, {});
        // The id is read back from the store because randomId would return a different one on a
        // second call.
        store.bringToFront (store.registeredTargets().back().id);
        store.clearRegisteredTargets();
    }
}

/** A document text with a group of each form, for the group cases. */
const char* const groupsDocument =
    R"({"format": "A6LayoutOverrides", "version": 8, "targets": [], "groups": [)"
    R"({"id": " manual.1 ", "name": " Pair ", "locked": true, "members": [" a ", "", "b", 7]},)"
    R"({"id": "single", "name": "One", "members": ["a"]},)"
    R"({"id": "", "name": "No id", "members": ["a", "b"]},)"
    R"({"id": "manual.1", "members": ["a", "a"]}]})";
} // namespace

TEST (LayoutOverridesJson, ReaderTakesEachFieldAsTheFileFormatSays)
{
    // A refused document still has an expected text: that of an empty store.
    struct Case
    {
        const char* what;
        juce::String document;
        bool accepted;
        juce::String written;
    };

    // The id is pasted between quotes, so a caller can end it early and add a key. An id given as
    // top.logo", "type": "image yields both an id and a type.
    const auto target = [] (const char* bounds, const char* id) { return documentWith (juce::String ("[{") + bounds + ", \"id\": \"" + id + "\"}]"); };
    // This piece also closes the document's outer object, so it can only be appended to a text
    // that has left that object open.
    const auto rowTextStyles = R"("styles": [{"id": "editor.effects.digital.row.1.label", "text": "ROW", "bold": true},)"
                               R"({"id": "effects.digital.effect.03.editor.effects.digital.row.2.slot.1.name", "text": "RATE"},)"
                               R"({"id": "top.menu.1", "text": "A6"}]})";
    // Below version 8 the texts of effect rows are dropped. The label keeps its bold field, the
    // name had nothing but its text and disappears entirely, and top.menu.1 is not a row text and
    // stays whole.
    const auto withoutRowTexts = R"([{"id": "editor.effects.digital.row.1.label", "bold": true}, {"id": "top.menu.1", "text": "A6"}])";
    const auto withRowTexts = R"([{"id": "editor.effects.digital.row.1.label", "text": "ROW", "bold": true},)"
                              R"( {"id": "effects.digital.effect.03.editor.effects.digital.row.2.slot.1.name", "text": "RATE"},)"
                              R"( {"id": "top.menu.1", "text": "A6"}])";

    // Numbers are converted first and clamped afterwards: 1e300 becomes 20000, "25 px" gives 25,
    // 40.9 is cut to 40, and a visual size of 2.7 becomes 2 and then 4. 1e999 exceeds a double and
    // counts as missing, which costs a target its whole entry but a style just that field. A text
    // scale of 0.1 is raised to the float nearest 0.45, which is written as 0.449999988079071. For
    // targets and styles the first entry of an id wins; for page heights the last one does.
    const Case cases[] {
        { "minimal", R"({"format": "A6LayoutOverrides", "targets": []})", true, documentWith ("[]") },
        { "not an object", R"([1, 2])", false, documentWith ("[]") },
        { "no format", R"({"version": 8, "targets": []})", false, documentWith ("[]") },
        { "format in another case", R"({"format": "a6layoutoverrides", "targets": []})", false, documentWith ("[]") },
        { "version 9", R"({"format": "A6LayoutOverrides", "version": 9, "targets": []})", false, documentWith ("[]") },
        { "version 0", R"({"format": "A6LayoutOverrides", "version": 0, "targets": []})", false, documentWith ("[]") },
        { "version as text", R"({"format": "A6LayoutOverrides", "version": "8", "targets": []})", true, documentWith ("[]") },
        { "version null counts as missing", R"({"format": "A6LayoutOverrides", "version": null, "targets": []})", true, documentWith ("[]") },
        { "targets an object", R"({"format": "A6LayoutOverrides", "targets": {}})", false, documentWith ("[]") },
        { "targets missing", R"({"format": "A6LayoutOverrides", "styles": []})", false, documentWith ("[]") },

        { "first entry of an id wins, type kept",
          R"({"format": "A6LayoutOverrides", "targets": [{"x": 1, "y": 2, "width": 30, "height": 40, "id": " top.logo ", "type": " image "},)"
          R"({"x": 9, "y": 9, "width": 90, "height": 90, "id": "top.logo", "type": "label"}]})",
          true, target ("\"x\": 1, \"y\": 2, \"width\": 30, \"height\": 40", "top.logo\", \"type\": \"image") },
        { "missing height skipped, width 1 becomes 4",
          R"({"format": "A6LayoutOverrides", "targets": [{"x": 1, "y": 2, "width": 30, "id": "a"}, {"x": 1, "y": 2, "width": 1, "height": 40, "id": "b"}]})",
          true, target ("\"x\": 1, \"y\": 2, \"width\": 4, \"height\": 40", "b") },
        { "null and blank ids count as missing",
          R"({"format": "A6LayoutOverrides", "targets": [{"x": null, "y": 2, "width": 30, "height": 40, "id": "a"}, {"x": 1, "y": 2, "width": 30, "height": 40, "id": "  "}, 5, "x"]})",
          true, documentWith ("[]") },
        { "huge and fractional numbers saturate and cut",
          R"({"format": "A6LayoutOverrides", "targets": [{"x": 1e300, "y": -99999999999, "width": "25 px", "height": 40.9, "id": "a"}]})",
          true, target ("\"x\": 20000, \"y\": -20000, \"width\": 25, \"height\": 40", "a") },
        { "a number too large for a double is missing",
          R"({"format": "A6LayoutOverrides", "targets": [{"x": 1e999, "y": 2, "width": 30, "height": 40, "id": "a"}], "styles": [{"id": "b", "fontSize": -1e999, "bold": false}]})",
          true, documentWith ("[]", R"([{"id": "b", "bold": false}])") },

        { "no version: row texts are ignored", juce::String (R"({"format": "A6LayoutOverrides", "targets": [], )") + rowTextStyles,
          true, documentWith ("[]", withoutRowTexts) },
        { "version 7: row texts are ignored", juce::String (R"({"format": "A6LayoutOverrides", "version": 7, "targets": [], )") + rowTextStyles,
          true, documentWith ("[]", withoutRowTexts) },
        { "version 8: row texts are kept", juce::String (R"({"format": "A6LayoutOverrides", "version": 8, "targets": [], )") + rowTextStyles,
          true, documentWith ("[]", withRowTexts) },

        { "styles: unknown names store nothing, first entry wins, values clamped",
          R"({"format": "A6LayoutOverrides", "targets": [], "styles": [{"id": "a", "buttonStyle": "chrome", "ledColor": "Red"},)"
          R"({"id": "b", "type": "button", "fontSize": 100, "visualSize": 2.7, "buttonStyle": " largeBlack", "ledColor": "white", "lcdTextScale": 0.1,)"
          R"( "lcdHorizontalInset": 40, "lcdVerticalInset": -1, "lcdVerticalShift": "-50", "textVerticalShift": 3, "text": "", "bold": 1},)"
          R"({"id": "b", "fontSize": 12}, {"fontSize": 12}]})",
          true, documentWith ("[]", R"([{"id": "b", "type": "button", "fontSize": 48.0, "visualSize": 4, "text": "", "bold": true, "buttonStyle": "blackRectangle",)"
                                    R"( "ledColor": "white", "lcdTextScale": 0.449999988079071, "lcdHorizontalInset": 24, "lcdVerticalInset": 0, "lcdVerticalShift": -12,)"
                                    R"( "textVerticalShift": 3}])") },
        { "page heights: missing height is 100, the later entry of an id wins",
          R"({"format": "A6LayoutOverrides", "targets": [], "pageHeights": [{"id": "page0", "height": 644}, {"id": "page1"}, {"id": "page0", "height": 99999}, {"height": 300}]})",
          true, documentWith ("[]", "[]", R"([{"id": "page0", "height": 20000}, {"id": "page1", "height": 100}])") },
        { "groups: one member dropped, repeats and ids without targets kept", groupsDocument, true,
          documentWith ("[]", "[]", "[]", R"([{"id": "manual.1", "name": "Pair", "locked": true, "members": ["a", "b", "7"]},)"
                                          R"( {"id": "manual.1", "name": "", "locked": false, "members": ["a", "a"]}])") },
        { "layer order keeps repeats, drops blanks",
          R"({"format": "A6LayoutOverrides", "targets": [], "layerOrder": [" a", "", "b", "a", null]})", true,
          documentWith ("[]", "[]", "[]", "[]", R"(["a", "b", "a"])") },
    };

    for (const auto& c : cases)
    {
        A6LayoutOverrideStore store;
        // Stands for a layout loaded earlier. It appears in no expected text, so a read must clear
        // the previous overrides whether it accepts the document or refuses it. Its snapshot is
        // the one that must still exist after reading.
        store.setTargetBounds ("left.over", { 1, 1, 10, 10 }, true);

        EXPECT_EQ (readLayoutOverridesJson (store, parseBoundedJson (c.document)), c.accepted) << c.what;
        EXPECT_EQ (writtenText (store), c.written) << c.what;
        EXPECT_TRUE (store.hasUndoSnapshot()) << c.what << ": reading leaves the undo snapshot alone";
    }
}

TEST (LayoutOverridesJson, WriterGoldenText)
{
    A6LayoutOverrideStore store;
    juce::Component parent;
    juce::Slider knob;
    juce::TextButton button;
    parent.addAndMakeVisible (knob);
    parent.addAndMakeVisible (button);

    // Clamping takes place in the store, before anything is written: x becomes -20000 and the
    // width 4. The entries are deliberately not added in the order in which the writer lists them.
    store.setTargetBounds ("param.osc1.level.knob", { -30000, 5, 2, 60 }, false);
    store.setTargetBounds ("Zeta", { 1, 2, 3, 4 }, false);
    // No component is ever registered for this id, so its entry must come out without a type.
    store.setTargetBounds ("bottom.mixLed", { 10, 20, 30, 40 }, false);

    StyleOverride onlyBold;
    // A bold value of false is a set field and differs from one left unset. It must be written,
    // and it is enough to keep the style.
    onlyBold.bold = false;
    store.setStyleOverride ("top.menu.1", onlyBold, false);

    StyleOverride lcd;
    // 0.625 and 10.5 are exact in binary, so they keep their short form when a float is written as
    // a double.
    lcd.lcdTextScale = 0.625f;
    lcd.fontSize = 10.5f;
    lcd.text = "SUSTAIN\nPEDAL";
    lcd.ledColor = "orange";
    store.setStyleOverride ("bottom.programNumber", lcd, false);

    store.setPageHeight ("page0", 644);
    // Registering after the overrides are stored is what records their kinds, which the writer
    // puts out as the types slider, button and component.
    store.registerTarget ("param.osc1.level.knob", "Knob", &knob, {});
    store.registerTarget ("top.menu.1", "Menu", &button, {});
    store.registerTarget ("Zeta", "Zeta", &parent, {});
    ASSERT_TRUE (store.createManualGroup ({ "top.menu.1", "param.osc1.level.knob" }, "Menu and knob"));
    ASSERT_TRUE (store.bringToFront ("Zeta"));

    const auto text = writtenText (store);
    // The id of a manual group is generated at run time, so it is fetched from the store and
    // spliced into the expected text.
    const auto groupId = store.getGroups()[0].id;

    // Entries are sorted by id with capitals first, so Zeta leads. Members of a group keep the
    // order in which they were given. Inside the raw string, \n is the two-character JSON escape,
    // while the style itself holds a real line break.
    EXPECT_EQ (text, documentWith (R"([{"x": 1, "y": 2, "width": 4, "height": 4, "id": "Zeta", "type": "component"},)"
                                   R"( {"x": 10, "y": 20, "width": 30, "height": 40, "id": "bottom.mixLed"},)"
                                   R"( {"x": -20000, "y": 5, "width": 4, "height": 60, "id": "param.osc1.level.knob", "type": "slider"}])",
                                   R"([{"id": "bottom.programNumber", "fontSize": 10.5, "text": "SUSTAIN\nPEDAL", "ledColor": "orange", "lcdTextScale": 0.625},)"
                                   R"( {"id": "top.menu.1", "type": "button", "bold": false}])",
                                   R"([{"id": "page0", "height": 644}])",
                                   R"([{"id": ")" + groupId + R"(", "name": "Menu and knob", "locked": false, "members": ["top.menu.1", "param.osc1.level.knob"]}])",
                                   R"(["Zeta"])"));

    // Empty arrays are written out too; no key is left away.
    EXPECT_EQ (writtenText (A6LayoutOverrideStore()), documentWith ("[]"));
}

TEST (LayoutOverridesJson, WhatIsWrittenReadsBackTheSame)
{
    // The seed is fixed, so a failing round fails again on the next run and can be found by the
    // number in its message.
    juce::Random random (20240611);

    for (int round = 0; round < 200; ++round)
    {
        A6LayoutOverrideStore original;
        fillRandomly (original, random);
        // Random ids end in a number and cannot collide with this one. It guarantees that every
        // round holds bounds and a style whose recorded kind is "slider".
        StyleOverride bold;
        bold.bold = true;
        original.setStyleOverride ("kinds.come.along", bold, false);
        original.setTargetBounds ("kinds.come.along", { 1, 2, 30, 40 }, false);
        juce::Slider registered;
        original.registerTarget ("kinds.come.along", "Kind", &registered, {});

        // Nothing is registered in the copy, so any kind found there must have come from the text.
        A6LayoutOverrideStore copy;
        ASSERT_TRUE (readLayoutOverridesJson (copy, parseBoundedJson (writtenText (original)))) << "round " << round;

        EXPECT_EQ (copy.getBoundsKinds().at ("kinds.come.along"), "slider");
        EXPECT_EQ (copy.getStyleKinds().at ("kinds.come.along"), "slider");
        expectSameOverrides (original, copy);
    }
}

TEST (LayoutOverridesJson, ReloadReadsTheCurrentFileOrClears)
{
    // createTempFile only picks an unused name and creates nothing, so the folder has to be made
    // explicitly.
    const auto folder = juce::File::createTempFile ("layout-reload");
    ASSERT_TRUE (folder.createDirectory().wasOk());
    const auto file = folder.getChildFile ("Stage.layout.json");
    ASSERT_TRUE (file.replaceWithText (R"({"format": "A6LayoutOverrides", "targets": [{"x": 1, "y": 2, "width": 30, "height": 40, "id": "a"}]})"));

    A6LayoutOverrideStore store;
    // An override that the file does not contain. It must be gone after the reload, which replaces
    // the state and does not merge into it.
    store.setPageHeight ("page2", 500);
    store.currentFile = file;
    EXPECT_TRUE (store.reloadFromFile());
    EXPECT_EQ (store.boundsOverrideIds(), std::vector<juce::String> { "a" });
    EXPECT_TRUE (store.getPageHeights().empty());

    // Three ways of having no readable file: a path that does not exist, a folder, and an empty
    // File.
    for (const auto& other : { folder.getChildFile ("Missing.layout.json"), folder, juce::File() })
    {
        // Set again for each path, because the failed reload before it has already cleared the
        // heights.
        store.setPageHeight ("page2", 500);
        store.currentFile = other;
        EXPECT_FALSE (store.reloadFromFile()) << other.getFullPathName();
        EXPECT_TRUE (store.getPageHeights().empty()) << other.getFullPathName();
    }

    store.currentFile = file;
    // The text breaks off inside the targets array. The file exists and can be read, but it does
    // not parse, so the reload reports failure.
    ASSERT_TRUE (file.replaceWithText ("{\"format\": \"A6LayoutOverrides\", \"targets\": ["));
    EXPECT_FALSE (store.reloadFromFile());
    EXPECT_TRUE (store.boundsOverrideIds().empty());

    folder.deleteRecursively();
}

TEST (LayoutOverridesJson, MutatedDocumentsNeverBreakTheReaderAndSettleAfterOneWrite)
{
    // Pieces that make hostile texts: structure, deep nesting, numbers past every range.
    const juce::StringArray pieces { "{", "}", "[", "]", "\"", ",", ":", "-", "- ", "1e999", "-1e999", "99999999999999999999999",
                                     "1e9999999999", "0.000000000000000000001", "null", "true", "\\u0000", "\\ud800", "\\",
                                     juce::String::repeatedString ("[", 70), juce::String::repeatedString ("{\"a\":", 70),
                                     "\"version\": 7", "\"format\": \"A6LayoutOverrides\"", "\"id\": \"editor.effects.digital.row.1.label\"",
                                     "\"text\": \"\\n\"" };

    // The sample covers a style, a target and a page height, and the row label makes the result
    // depend on the version key. If an edit turns that key into a version below 8, the text of the
    // style is dropped on reading.
    A6LayoutOverrideStore sample;
    StyleOverride style;
    style.text = "ROW";
    // 0.88 has no exact binary form, so this also checks that a written float reads back as the
    // same float.
    style.lcdTextScale = 0.88f;
    style.buttonStyle = "largeGrey";
    sample.setStyleOverride ("editor.effects.digital.row.1.label", style, false);
    sample.setTargetBounds ("bottom.programUp", { 1180, 936, 52, 20 }, false);
    sample.setPageHeight ("page0", 644);

    // One seed is in the writer's own form, the other is written by hand with padded ids, repeated
    // members and missing keys.
    const std::string seeds[] { writtenText (sample).toStdString(), groupsDocument };
    juce::Random random (0x5eed);

    for (int round = 0; round < 4000; ++round)
    {
        // Bytes, as a file holds them: any byte may come, malformed UTF-8 included.
        auto bytes = seeds[random.nextInt (2)];

        // Runs one to four times, since the counter is lowered before it is tested.
        for (int edits = 1 + random.nextInt (4); --edits >= 0;)
        {
            // The + 1 allows a position just past the end, which insert and erase both accept. It
            // also keeps the bound positive once earlier edits have emptied the text.
            const auto at = static_cast<size_t> (random.nextInt (static_cast<int> (bytes.size()) + 1));

            // The edits insert a piece, remove up to 8 bytes, insert a single byte from 1 to 255,
            // or cut out a stretch of any length. erase stops at the end of the string, so a count
            // that is too large does no harm.
            switch (random.nextInt (4))
            {
                case 0: bytes.insert (at, pieces[random.nextInt (pieces.size())].toStdString()); break;
                case 1: bytes.erase (at, static_cast<size_t> (1 + random.nextInt (8))); break;
                case 2: bytes.insert (at, 1, static_cast<char> (1 + random.nextInt (255))); break;
                default: bytes.erase (at, static_cast<size_t> (random.nextInt (static_cast<int> (bytes.size()) + 1))); break;
            }
        }

        const auto text = layoutTextFromBytes (bytes.data(), bytes.size());

        A6LayoutOverrideStore first;
        // The result is not checked, because a damaged text may be accepted or refused. Either way
        // the store must be left in a state that can be written.
        readLayoutOverridesJson (first, parseBoundedJson (text));
        const auto once = writtenText (first);

        A6LayoutOverrideStore second;
        // The first write may differ from the damaged input, since values are clamped and entries
        // dropped on reading. From then on nothing may change: a width of 1 is read as 4, written
        // as 4 and read as 4 again. The writer's own text must also be accepted without exception.
        ASSERT_TRUE (readLayoutOverridesJson (second, parseBoundedJson (once))) << text;
        ASSERT_EQ (writtenText (second), once) << text;
    }
}
