// The settings file is read once, by the program's own reader, and the program writes it:
// damaged files of every kind are kept aside promptly, special files are left alone, files the
// framework or a text editor wrote are read as written, and every value is written back exactly.
#include <gtest/gtest.h>

#include "overlays/Preferences.h"
#include "overlays/SettingsFile.h"
#include "support/TestEnvironment.h"

#include <chrono>
#include <future>
#include <iterator>
#include <memory>
#include <thread>

using namespace orvane::test;
using SettingsFile::FileState;

namespace
{
const juce::String declaration ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");

/** What openSettingsFile did with one location. */
struct Opened
{
    std::unique_ptr<SettingsFile::HeldSettings> settings;
    juce::Array<juce::File> handedAside;
    juce::Array<juce::File> reportedNotAFile;
};

/** Opens the location as the program starts with it, on a thread of its own: false when it
    has not returned in time (the thread is left behind, so that the suite can go on and
    report it). keepAside says whether the damaged file can be moved away. */
bool opensWithin (const juce::File& location, bool keepAside, Opened& result)
{
    auto done = std::make_shared<std::promise<Opened>>();
    auto future = done->get_future();

    std::thread ([location, keepAside, done]
    {
        Opened opened;
        opened.settings = SettingsFile::openSettingsFile (location,
                                                          [&] (const juce::File& damaged)
        {
            opened.handedAside.add (damaged);
            return keepAside && damaged.moveFileTo (damaged.getSiblingFile ("aside"));
        },
                                                          [&] (const juce::File& special) { opened.reportedNotAFile.add (special); });
        done->set_value (std::move (opened));
    }).detach();

    if (future.wait_for (std::chrono::seconds (20)) != std::future_status::ready)
        return false;

    result = future.get();
    return true;
}

juce::MemoryBlock bytesOf (const juce::String& text)
{
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

/** Attributes with as many distinct names. */
juce::String distinctAttributes (int count)
{
    juce::String attributes;

    for (int i = 0; i < count; ++i)
        attributes << " n" << i << "=\"\"";

    return attributes;
}

/** A settings file as the framework writes it, holding the user's own choices. */
juce::String usersSettingsText()
{
    TemporaryAppData scratch;
    const auto file = scratch.getHome().getChildFile ("written.settings");
    {
        juce::PropertiesFile settings (file, Preferences::settingsFileOptions());
        settings.setValue ("libraryRootDirectory", "/home/someone/My A6 Library");
        settings.setValue ("defaultPage", 2);
        settings.setValue ("a6Midi.inputListenChannel", 7);
    }
    return file.loadFileAsString();
}
} // namespace

TEST (SettingsFile, DamagedFilesAreKeptAsideAndNeverReachTheFramework)
{
    struct Case
    {
        const char* what;
        std::function<void (const juce::File&)> make;
    };

    const auto withText = [] (juce::String text)
    {
        return [text] (const juce::File& file) { ASSERT_TRUE (file.replaceWithText (text, false, false, nullptr)); };
    };
    const auto withBytes = [] (juce::MemoryBlock bytes)
    {
        return [bytes] (const juce::File& file) { ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize())); };
    };

    const auto users = usersSettingsText();
    ASSERT_TRUE (users.contains ("My A6 Library"));
    juce::MemoryBlock strayLeadByte (bytesOf (users));
    strayLeadByte.append ("\xe2", 1);

    const Case cases[] {
        { "100,000 nested elements", withText ("<PROPERTIES>" + juce::String::repeatedString ("<a>", 100000) + "</PROPERTIES>") },
        { "truncated", withText (users.substring (0, users.indexOf ("My A6") + 5)) },
        { "0 bytes", withText ({}) },
        { "a folder in its place", [] (const juce::File& file) { ASSERT_TRUE (file.createDirectory().wasOk()); } },
        { "another document", withText (declaration + "<OrvanePluginWindowState editorWidth=\"1500\" editorHeight=\"1200\"/>\n") },
        { "a document type with entities", withText ("<!DOCTYPE PROPERTIES [<!ENTITY e \"&e;&e;\">]><PROPERTIES>&e;</PROPERTIES>") },
        { "a reference the text ends inside", withText ("<PROPERTIES><VALUE name=\"a\" val=\"&#x4") },
        // The name of an unknown entity ("<6>.>&f>&#x") is parsed again as markup, and its
        // reference runs past the end of the name.
        { "an unknown entity read again as markup", withText ("<6>.&<6>.>&f>&#x;\r\rN") },
        { "an unknown entity", withText ("<PROPERTIES><VALUE name=\"a\" val=\"&nbsp;\"/></PROPERTIES>") },
        { "a closing tag that does not match", withText ("<PROPERTIES><VALUE name=\"a\" val=\"1\"></PROPERTIES></VALUE>") },
        { "text after the root", withText ("<PROPERTIES/>\n<PROPERTIES/>\n") },
        { "more attributes than a settings file has",
          withText ("<PROPERTIES><VALUE name=\"a\" val=\"1\"" + distinctAttributes (3000) + "/></PROPERTIES>") },
        { "text that is not UTF-8", withBytes (strayLeadByte) },
        { "larger than any settings file", withText (users + juce::String::repeatedString (" ", 5 * 1024 * 1024)) },
        { "more keys than leave room for the program's own",
          withText ("<PROPERTIES>" + [] {
              juce::String keys;

              for (int i = 0; i < 1000; ++i)
                  keys << "<VALUE name=\"k" << i << "\" val=\"1\"/>";

              return keys;
          }() + "</PROPERTIES>") },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        TemporaryAppData appData;
        const auto location = appData.getHome().getChildFile ("Orvane.settings");
        c.make (location);
        juce::MemoryBlock before;
        location.loadFileAsData (before);

        EXPECT_EQ (SettingsFile::readSettingsFile (location).state, FileState::damaged);

        Opened opened;
        ASSERT_TRUE (opensWithin (location, true, opened)) << "did not return";
        EXPECT_EQ (opened.handedAside, juce::Array<juce::File> { location });
        EXPECT_TRUE (opened.reportedNotAFile.isEmpty());
        ASSERT_NE (opened.settings, nullptr);
        EXPECT_EQ (opened.settings->getAllProperties().size(), 0) << "every setting starts at its default";
        EXPECT_EQ (opened.settings->getFile(), location);
        EXPECT_FALSE (location.exists());

        const auto aside = location.getSiblingFile ("aside");
        juce::MemoryBlock kept;
        aside.loadFileAsData (kept);
        EXPECT_EQ (kept, before) << "the damaged file is kept as it was";
        EXPECT_EQ (aside.isDirectory(), juce::String (c.what) == "a folder in its place");
    }
}

TEST (SettingsFile, ADamagedFileThatCannotMoveStaysAndIsNeverWritten)
{
    TemporaryAppData appData;
    const auto location = appData.getHome().getChildFile ("Orvane.settings");
    ASSERT_TRUE (location.replaceWithText (declaration + "<PROPERTIES><VALUE name=\"lcdColor\" val=\"3\"/"));
    const auto before = location.loadFileAsString();

    Opened opened;
    ASSERT_TRUE (opensWithin (location, false, opened));
    EXPECT_EQ (opened.handedAside.size(), 1);
    EXPECT_EQ (opened.settings, nullptr) << "without a settings file nothing is written over it";
    EXPECT_EQ (location.loadFileAsString(), before);
}

TEST (SettingsFile, WhatTheFrameworkWroteIsReadAsTheFrameworkReadsIt)
{
    TemporaryAppData appData;
    const auto location = appData.getHome().getChildFile ("Orvane.settings");

    // Older versions of the program had the framework write the file; it writes a text that
    // looks like XML as the element itself.
    const std::pair<const char*, juce::String> values[] {
        { "defaultPage", "2" },
        { "libraryRootDirectory", "/home/someone/A6 & \"Friends\" <Library>" },
        { "a6Midi.inputName", juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 MIDI \xe2\x99\xab")) },
        { "element", "<port id=\"3\"><name>A6</name></port>" },
        { "notXml", "<not xml" },
    };

    {
        juce::PropertiesFile framework (location, Preferences::settingsFileOptions());

        for (const auto& [key, value] : values)
            framework.setValue (key, value);
    }

    EXPECT_TRUE (location.loadFileAsString().contains ("<port id=\"3\">")) << "stored as an element";
    EXPECT_EQ (SettingsFile::readSettingsFile (location).state, FileState::readable);
    const auto read = SettingsFile::readSettingsText (location.loadFileAsString());
    ASSERT_TRUE (read.has_value());

    Opened opened;
    ASSERT_TRUE (opensWithin (location, true, opened));
    EXPECT_TRUE (opened.handedAside.isEmpty());
    ASSERT_NE (opened.settings, nullptr);
    EXPECT_EQ (*read, opened.settings->getAllProperties());

    for (const auto& [key, value] : values)
        EXPECT_EQ (opened.settings->getValue (key), value) << key;
}

TEST (SettingsFile, WhatATextEditorLeavesIsReadAsWritten)
{
    const juce::String values ("<VALUE name=\"libraryRootDirectory\" val=\"/home/someone/A6\"/>"
                               "<VALUE name=\"lcdColor\" val=\"3\"/>");
    const juce::String root ("<PROPERTIES>" + values + "</PROPERTIES>");
    const auto crLf = [] (juce::String text) { return text.replace ("\n", "\r\n"); };

    const auto document = declaration + root;
    const auto plain = bytesOf (document);
    juce::MemoryBlock withMark ("\xef\xbb\xbf", 3);
    withMark.append (plain.getData(), plain.getSize());

    // Little-endian, as Windows editors write it.
    juce::MemoryBlock utf16 ("\xff\xfe", 2);
    const auto wide = document.toUTF16();
    utf16.append (wide.getAddress(), wide.sizeInBytes() - 2);

    const std::pair<const char*, juce::MemoryBlock> cases[] {
        { "a byte-order mark", withMark },
        { "white space before the declaration", bytesOf ("\n\n  " + declaration + root) },
        { "comments", bytesOf (declaration + "<!-- mine -->\n<PROPERTIES>\n  <!-- the library -->\n  "
                               + values + "\n</PROPERTIES>\n<!-- end -->\n") },
        { "CR LF line ends", bytesOf (crLf (declaration + "<PROPERTIES>\n  " + values + "\n</PROPERTIES>\n")) },
        // The framework's first look at the file reads 8 kB only, and found no root in it.
        { "the root after a long declaration",
          bytesOf ("<?xml version=\"1.0\" encoding=\"UTF-8\"" + juce::String::repeatedString (" ", 9000) + "?>" + root) },
        { "the root after blank lines", bytesOf (declaration + juce::String::repeatedString ("\n", 20000) + root) },
        { "a root with attributes", bytesOf ("<PROPERTIES version=\"2\">" + values + "</PROPERTIES>") },
        { "a processing instruction inside the root", bytesOf ("<PROPERTIES><?x?>" + values + "</PROPERTIES>") },
        { "a document type", bytesOf ("<!DOCTYPE PROPERTIES>" + root) },
        { "UTF-16", utf16 },
    };

    for (const auto& [what, bytes] : cases)
    {
        SCOPED_TRACE (what);
        TemporaryAppData appData;
        const auto location = appData.getHome().getChildFile ("Orvane.settings");
        ASSERT_TRUE (location.replaceWithData (bytes.getData(), bytes.getSize()));

        Opened opened;
        ASSERT_TRUE (opensWithin (location, true, opened));
        EXPECT_TRUE (opened.handedAside.isEmpty());
        ASSERT_NE (opened.settings, nullptr);
        EXPECT_EQ (opened.settings->getAllProperties().size(), 2);
        EXPECT_EQ (opened.settings->getValue ("libraryRootDirectory"), "/home/someone/A6");
        EXPECT_EQ (opened.settings->getValue ("lcdColor"), "3");
        EXPECT_FALSE (opened.settings->needsToBeSaved()) << "reading changes nothing";
    }
}

TEST (SettingsFile, TheProgramWritesEveryValueBackExactlyAndNeverParsesOne)
{
    TemporaryAppData appData;
    const auto location = appData.getHome().getChildFile ("Orvane.settings");

    // Texts that the framework's writer would parse again, and hang or crash on.
    juce::StringPairArray values (false);
    values.set ("defaultPage", "2");
    values.set ("a6Midi.inputName", "<a><?x?>b</a>");
    values.set ("nested", juce::String::repeatedString ("<a>", 30000));
    values.set ("libraryRootDirectory", juce::String (juce::CharPointer_UTF8 ("/home/someone/A6 & \"Caf\xc3\xa9\" <x>\t")));

    auto written = std::make_shared<std::promise<bool>>();
    auto done = written->get_future();
    std::thread ([location, values, written] { written->set_value (SettingsFile::writeSettingsFile (location, values)); }).detach();
    ASSERT_EQ (done.wait_for (std::chrono::seconds (20)), std::future_status::ready) << "the write did not return";
    ASSERT_TRUE (done.get());

    Opened opened;
    ASSERT_TRUE (opensWithin (location, true, opened));
    EXPECT_TRUE (opened.handedAside.isEmpty());
    ASSERT_NE (opened.settings, nullptr);
    EXPECT_EQ (opened.settings->getAllProperties(), values);

    // Plain values are laid out as the framework lays them out, so a file it wrote changes only
    // where a value changes.
    const auto frameworkFile = appData.getHome().getChildFile ("framework.settings");
    const std::pair<const char*, const char*> plainValues[] { { "lcdColor", "3" }, { "a6Midi.outputName", "A6 & \"Co\"" } };
    juce::StringPairArray plain (false);
    {
        juce::PropertiesFile framework (frameworkFile, Preferences::settingsFileOptions());

        for (const auto& [key, value] : plainValues)
        {
            framework.setValue (key, value);
            plain.set (key, value);
        }
    }
    EXPECT_EQ (SettingsFile::settingsText (plain), frameworkFile.loadFileAsString());

    // A file the next start would keep aside is not written, and the old one stays.
    const auto before = location.loadFileAsString();
    juce::StringPairArray tooMany (false);

    for (int i = 0; i < 1000; ++i)
        tooMany.set ("key" + juce::String (i), "1");

    EXPECT_FALSE (SettingsFile::writeSettingsFile (location, tooMany));
    EXPECT_EQ (location.loadFileAsString(), before);
}

TEST (SettingsFile, WhatTheWriterWritesTheReaderReadsBack)
{
    const auto character = [] (juce::juce_wchar c) { return juce::String::charToString (c); };

    // Whatever a value or a key holds: markup, quotes, line ends and control characters, which
    // the writer escapes, characters beyond ASCII, which it writes as numbers, and surrogates
    // alone, which a text holds when it was read from bytes that encode one.
    const juce::String texts[] {
        juce::String (juce::CharPointer_UTF8 ("a <b> & \"c\" 'd' \t tab\r\nline\rcr\nlf\x01\x1f\x7f Caf\xc3\xa9 \xe2\x99\xab \xf0\x9f\x8e\xb9")),
        "<VALUE name=\"x\" val=\"y\"/>]]>&amp;&#60;",
        "  leading and trailing blanks  ",
        character (0xd800) + character (0xdbff) + character (0xdc00) + character (0xdfff),
        character (0xd83d) + character (0xde00),
        character (0xfeff) + character (0xfffe) + character (0xffff) + character (0x10ffff),
    };

    juce::StringPairArray values (false);
    values.set ("empty", {});

    for (int i = 0; i < static_cast<int> (std::size (texts)); ++i)
    {
        values.set ("value" + juce::String (i), texts[i]);
        values.set (texts[i] + juce::String (i), "key");
    }

    // And any character at all, many times over.
    juce::Random random (20261218);

    for (int i = 0; i < 200; ++i)
    {
        juce::String text;

        for (int length = random.nextInt (40); --length >= 0;)
            text += character (static_cast<juce::juce_wchar> (1 + random.nextInt (0x10ffff)));

        values.set ("random" + juce::String (i), text);
    }

    const auto read = SettingsFile::readSettingsText (SettingsFile::settingsText (values));
    ASSERT_TRUE (read.has_value()) << SettingsFile::settingsText (values);
    EXPECT_EQ (read->getAllKeys(), values.getAllKeys());

    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ (read->getAllValues()[i], values.getAllValues()[i]) << values.getAllKeys()[i];
}

TEST (SettingsFile, EveryFileReadIsSavedAgainWithTheProgramsOwnKeysAdded)
{
    const auto keys = [] (int count)
    {
        juce::StringPairArray values (false);

        for (int i = 0; i < count; ++i)
            values.set ("user.key" + juce::String (i), juce::String (i));

        return values;
    };

    constexpr auto ownKeys = static_cast<int> (std::size (PreferenceKeys::programsOwn));
    auto withOwn = keys (SettingsFile::maximumKeys - ownKeys);

    for (const auto* key : PreferenceKeys::programsOwn)
        withOwn.set (key, "1");

    // A value whose text as the writer writes it leaves the room for the program's own and not
    // a byte more; a '>' is written as four bytes.
    const auto framed = [] (const juce::String& value)
    {
        juce::StringPairArray values (false);
        values.set ("note", value);
        return values;
    };
    const auto frame = static_cast<int> (SettingsFile::settingsText (framed ({})).getNumBytesAsUTF8());
    const auto room = static_cast<int> (SettingsFile::maximumFileBytes - SettingsFile::bytesOfTheProgramsOwn) - frame;

    const struct
    {
        const char* what;
        juce::StringPairArray values;
        bool read;
    } cases[] {
        { "as many other keys as leave room for the program's own", keys (SettingsFile::maximumKeys - ownKeys), true },
        { "one other key more", keys (SettingsFile::maximumKeys - ownKeys + 1), false },
        { "the program's own keys besides", withOwn, true },
        { "a value that fills the room", framed (juce::String::repeatedString ("a", room)), true },
        { "a value one byte longer", framed (juce::String::repeatedString ("a", room + 1)), false },
        { "a value of '>' that fills the room as written", framed (juce::String::repeatedString (">", room / 4)), true },
        { "a value of '>' that does not", framed (juce::String::repeatedString (">", room / 4 + 1)), false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto read = SettingsFile::readSettingsText (SettingsFile::settingsText (c.values));
        ASSERT_EQ (read.has_value(), c.read);

        if (! read.has_value())
            continue;

        // Saved with every one of the program's keys at values that fill the room kept for
        // them, the file is read again as saved.
        auto saved = *read;
        const auto longest = juce::String::repeatedString ("x", static_cast<int> (SettingsFile::bytesOfTheProgramsOwn) / ownKeys - 100);

        for (const auto* key : PreferenceKeys::programsOwn)
            saved.set (key, longest);

        TemporaryAppData appData;
        const auto location = appData.getHome().getChildFile ("Orvane.settings");
        ASSERT_TRUE (SettingsFile::writeSettingsFile (location, saved));
        const auto again = SettingsFile::readSettingsFile (location);
        ASSERT_EQ (again.state, FileState::readable);
        EXPECT_EQ (again.values, saved);
    }
}
