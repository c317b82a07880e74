/*
 * Checks the rules that turn typed or stored text into names, tags, files and folders of the
 * library. Most tests are tables: a row holds an input and its expected result, and a loop runs
 * the rows and prints the input of one that fails. The first tests cover pure text; the later ones
 * join names to a folder, at first with paths that need not exist and then, in the last two,
 * against real files under a TemporaryAppData home. One rule runs through the file tests: a
 * leading "~" is part of a name, not the home folder.
 */
#include <gtest/gtest.h>

#include "library/FactoryNames.h"
#include "library/FileChooserLauncher.h"
#include "library/LibraryNames.h"
#include "library/SafeFileWriter.h"
#include "library/TagList.h"
#include "support/TestEnvironment.h"

#include <functional>

namespace
{
juce::String repeated (const char* text, int count)
{
    return juce::String::repeatedString (text, count);
}

/** One text rule applied to one input. */
struct TextRuleCase
{
    const char* rule;
    // A std::function, so that rules taking different arguments fit one table: the stem rule needs
    // a fallback too, which a lambda supplies.
    std::function<juce::String (const juce::String&)> apply;
    juce::String input;
    juce::String expected;
};

juce::String stemWith (const juce::String& text, const juce::String& fallback)
{
    return makeFileNameStem (text, fallback);
}

// A stem equal to a device name gets a "_" added, whatever the case of its letters, and this holds
// for the fallback too: AUX becomes AUX_. Longer names such as CONSOLE and COM10 stay as they are.
// If even the fallback leaves nothing, as "..." does, the stem is "file".
TEST (LibraryTextRules, EveryRuleWithItsEdgeCases)
{
    const auto sanitize = [] (const juce::String& t) { return sanitizeA6Name (t); };
    // The copy gives the function a temporary to work on, which the const input itself could not
    // be.
    const auto sanitizeTemporary = [] (const juce::String& t) { return sanitizeA6NameFromTemporary (juce::String (t)); };
    const auto normalize = [] (const juce::String& t) { return normalizeName (t); };
    // This fallback is the expected result wherever an input leaves no usable character, as "!?*"
    // does.
    const auto stem = [] (const juce::String& t) { return stemWith (t, "program-007"); };
    const auto tagName = [] (const juce::String& t) { return normalizeTagName (t); };
    const auto tag = [] (const juce::String& t) { return normalizeTag (t); };

    const auto twenty = juce::String ("ABCDEFGHIJ KLMNOPQRS");
    // 17 characters, of which the first is dropped. The count of 16 leaves it out, so the final F
    // survives.
    const auto sixteenBehindDropped = juce::String::fromUTF8 ("\xc3\xa9") + "0123456789ABCDEF";

    // In the A6 rule a tab or line break becomes a space of its own and runs are kept, so CR and
    // LF give two; other characters outside printable ASCII vanish. Trimming comes after the cut:
    // 15 letters and a space fill the 16 places, and the space then goes. In the long stem, 30 a's
    // and 18 spaces fill the 48 places, so the b's are lost. A blank text sends the fallback
    // through the rule ("fallback-text"), while a text with no usable character gets it unchanged
    // ("x y").
    const TextRuleCase cases[] = {
        // The A6 name rule: 16 printable ASCII characters, counted after dropped ones.
        { "sanitize", sanitize, "   Deep\tBass\n", "Deep Bass" },
        { "sanitize", sanitize, twenty, "ABCDEFGHIJ KLMNO" },
        { "sanitize", sanitize, "ABCDEFGHIJKLMNO PQRS", "ABCDEFGHIJKLMNO" },
        { "sanitize", sanitize, juce::String::fromUTF8 ("Caf\xc3\xa9 Night"), "Caf Night" },
        { "sanitize", sanitize, "\t \t  ", "" },
        { "sanitize", sanitize, sixteenBehindDropped, "0123456789ABCDEF" },
        { "sanitize", sanitize, juce::String::fromUTF8 ("\xe2\x98\x83 Snow"), "Snow" },
        { "sanitize", sanitize, "Acidic    +( )+", "Acidic    +( )+" },
        { "sanitize", sanitize, "a\x7f" "b", "ab" },
        { "sanitize", sanitizeTemporary, "  Lead\r\nOne  ", "Lead  One" },

        // The compared form of names.
        { "normalize", normalize, "  Deep   Abyss\tBass ", "deep abyss bass" },
        { "normalize", normalize, "A\t\tB", "a b" },
        { "normalize", normalize, "   \t ", "" },
        { "normalize", normalize, "MIX (USER)", "mix (user)" },

        // File-name stems: 48 characters counted before dashes collapse.
        { "stem", stem, "Deep Abyss Bass", "Deep-Abyss-Bass" },
        { "stem", stem, "Drum&Bass HooVer", "DrumBass-HooVer" },
        { "stem", stem, "> Chord Androma", "Chord-Androma" },
        { "stem", stem, "=Depth=", "Depth" },
        { "stem", stem, "!?*", "program-007" },
        { "stem", stem, "a _-_ b", "a-b" },
        { "stem", stem, repeated ("x", 60), repeated ("x", 48) },
        { "stem", stem, repeated ("a", 30) + repeated (" ", 30) + repeated ("b", 10), repeated ("a", 30) },
        { "stem", [] (const juce::String& t) { return stemWith (t, "fallback text"); }, "   ", "fallback-text" },
        { "stem", [] (const juce::String& t) { return stemWith (t, "x y"); }, "!!", "x y" },

        // Names that must not leave their folder or name a device.
        { "stem", stem, "../../etc/passwd", "etcpasswd" },
        { "stem", stem, "..\\..\\Windows\\win.ini", "Windowswinini" },
        { "stem", stem, "C:\\temp\\x", "Ctempx" },
        { "stem", stem, "/absolute", "absolute" },
        { "stem", stem, "..", "program-007" },
        { "stem", stem, "CON", "CON_" },
        { "stem", stem, "nul", "nul_" },
        { "stem", stem, "Com1", "Com1_" },
        { "stem", stem, "LPT9.", "LPT9_" },
        { "stem", stem, "CONSOLE", "CONSOLE" },
        { "stem", stem, "COM10", "COM10" },
        { "stem", [] (const juce::String& t) { return stemWith (t, "../evil"); }, "", "evil" },
        { "stem", [] (const juce::String& t) { return stemWith (t, "AUX"); }, "", "AUX_" },
        { "stem", [] (const juce::String& t) { return stemWith (t, "..."); }, "", "file" },

        // Tag names as typed, and tags as compared.
        { "tag name", tagName, "Strings Choir!", "stringschoir" },
        { "tag name", tagName, "abcdefghijklmnopqrst", "abcdefghijklm" },
        { "tag name", tagName, juce::String::fromUTF8 ("\xc3\x84-Pad"), "-pad" },
        { "tag name", tagName, "    ", "" },
        { "tag name", tagName, " Seq_Arp-2 ", "seq_arp-2" },
        { "tag", tag, "  Favorite ", "favorite" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.apply (c.input), c.expected) << c.rule << " of \"" << c.input << "\"";
}

TEST (LibraryTextRules, PrintableAsciiCharactersAreTheNinetyFiveInOrder)
{
    const auto characters = printableAsciiCharacters();
    // Ends the test before characters are read by index if the length is wrong. 95 is 126 - 32 +
    // 1, the codes from space to "~".
    ASSERT_EQ (characters.length(), 95);
    EXPECT_EQ (characters[0], ' ');
    EXPECT_EQ (characters[94], '~');

    for (int i = 0; i < characters.length(); ++i)
        EXPECT_EQ (characters[i], 32 + i);
}

TEST (LibraryTextRules, BankIdLookupComparesExactly)
{
    const auto ids = makeFactoryBankIds();

    struct Case { const char* id; int expected; };
    // The result is the place in the list of ids, or -1. Nothing is trimmed or folded: one
    // trailing space or lower-case letters make a known id unknown.
    const Case cases[] = {
        { "USER", 0 }, { "PRESET2", 2 }, { "MIX (USER)", 3 }, { "MIX (PRESET)", 4 },
        { "mix (user)", -1 }, { "MIX (USER) ", -1 }, { " USER", -1 }, { "", -1 }, { "PRESET3", -1 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (findBankIndexById (c.id, ids), c.expected) << c.id;
}

TEST (LibraryTextRules, ProgramNameOfAnImage)
{
    std::vector<juce::uint8> image (2048, 0);
    image[0] = 0xA6;
    image[1] = 0x0A;
    // Two spaces, "Deep", a control byte, a space, "Bass" and four spaces make exactly 16 bytes;
    // the closing zero is a 17th, which the loop below leaves out.
    const char name[] = "  Deep\x01 Bass    ";

    // The name takes the 16 bytes from offset 2 on, behind the two leading bytes.
    for (size_t i = 0; i < 16; ++i)
        image[2 + i] = static_cast<juce::uint8> (name[i]);

    EXPECT_EQ (programNameTextFromDump (image), "Deep Bass");

    image[11] = 0xC8; // a byte above 126 is not part of the name
    // Offset 11 is name[9], the "a" of "Bass", so only that letter goes missing.
    EXPECT_EQ (programNameTextFromDump (image), "Deep Bss");

    EXPECT_EQ (programNameTextFromDump ({}), "");
    // An image that ends inside the name field gives the characters it has: two here instead of
    // 16.
    EXPECT_EQ (programNameTextFromDump ({ 0xA6, 0x0A, 'A', 'B' }), "AB");
    EXPECT_EQ (programNameTextFromDump (std::vector<juce::uint8> (2048, 0x20)), "");
}

TEST (LibraryFileNames, SafeComponentsStayInsideTheirFolder)
{
    struct Case { juce::String name; bool safe; };
    // A device name is refused whatever its case or extension, even with a space before the dot
    // ("NUL .txt"). The character 0xb9 is a superscript one, which Windows also takes as a digit
    // in LPT and COM names. A dot or space at the end is refused too, since Windows drops it and
    // the name would then mean another file. 255 characters is the longest name taken.
    const Case cases[] = {
        { "Deep-Abyss-Bass.a6p", true },
        { "x y.a6b", true },
        { juce::String::fromUTF8 ("Caf\xc3\xa9.a6p"), true },
        { "", false },
        { ".", false },
        { "..", false },
        { "../x.a6p", false },
        { "a/b.a6p", false },
        { "a\\b.a6p", false },
        { "/etc/passwd", false },
        { "C:x.a6p", false },
        { "name.", false },
        { "name ", false },
        { "CON", false },
        { "con.a6p", false },
        { "NUL .txt", false },
        { "COM3.layout.json", false },
        { juce::String ("LPT") + juce::String::charToString (0xb9), false },
        { "CONSOLE.a6p", true },
        { "conin$.a6p", false },
        { "CONOUT$", false },
        { "a\tb", false },
        { "what?.a6p", false },
        { "pipe|.a6p", false },
        { repeated ("a", 255), true },
        { repeated ("a", 256), false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (isSafeFileNameComponent (c.name), c.safe) << "\"" << c.name << "\"";

    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("library");

    // An accepted name gives the direct child; a refused name or an empty folder gives an empty
    // File, which callers have to check for.
    EXPECT_EQ (childFileWithin (folder, "Deep-Bass.a6p"), folder.getChildFile ("Deep-Bass.a6p"));
    EXPECT_EQ (childFileWithin (folder, "../../x.a6p"), juce::File());
    EXPECT_EQ (childFileWithin (folder, "/etc/passwd"), juce::File());
    EXPECT_EQ (childFileWithin (juce::File(), "x.a6p"), juce::File());
    EXPECT_EQ (childFileWithin (folder, "~Dark-5.a6preset").getFullPathName(), folder.getFullPathName() + "/~Dark-5.a6preset")
        << "a leading ~ is part of the name, not the home folder";

    // Every stem of a hostile name, with any extension, is a file directly in the folder.
    const juce::String hostile[] = { "../../../etc/passwd", "..", "/", "C:\\Windows\\System32", "CON", "aux.txt",
                                     "~/.ssh/id_rsa", "a/../../b", "\\\\server\\share", "prn", "COM1 ", "." };

    for (const auto& name : hostile)
    {
        // The stem is made first and the extension added after it, because the stem rule strips
        // dots. A refusal would fail here too, since an empty File does not have this folder as
        // its parent.
        const auto file = childFileWithin (folder, makeFileNameStem (name, "program-000") + ".a6p");
        EXPECT_EQ (file.getParentDirectory(), folder) << name;
    }
}

TEST (LibraryFileNames, ExtensionIsForced)
{
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("Banks");

    struct Case { juce::String name; const char* extension; juce::String expected; };
    // The extension starts at the last dot, even where it was not meant as one: "v1.2 Lead" loses
    // ".2 Lead" and becomes "v1.a6p". It is compared without regard to case and may be given
    // without its dot. A name of 255 is shortened to 251, which leaves 4 places for ".a6p".
    const Case cases[] = {
        { "My Bank", ".a6b", "My Bank.a6b" },
        { "My Bank.txt", ".a6b", "My Bank.a6b" },
        { "My Bank.A6B", ".a6b", "My Bank.A6B" },
        { "My Bank.a6b", "a6b", "My Bank.a6b" },
        { "archive.tar.gz", ".syx", "archive.tar.syx" },
        { "v1.2 Lead", ".a6p", "v1.a6p" },
        // A leading "~" is part of the name typed in the dialog, not a home folder.
        { "~Dark", ".a6p", "~Dark.a6p" },
        { "~", ".a6m", "~.a6m" },
        { "~root", ".a6x", "~root.a6x" },
        // Dots that start a name start no extension: the name stays whole.
        { ".Dark", ".a6p", ".Dark.a6p" },
        { ".Dark.txt", ".a6b", ".Dark.a6b" },
        { ".Dark.A6P", ".a6p", ".Dark.A6P" },
        { "..Pad", ".a6m", "..Pad.a6m" },
        { ".a6p", ".a6p", ".a6p.a6p" },
        // The longest name the dialog takes gives way to the extension rather than fail.
        { repeated ("a", 255), ".a6p", repeated ("a", 251) + ".a6p" },
        { repeated ("a", 250) + ".txt", ".a6b", repeated ("a", 250) + ".a6b" },
    };

    // Both sides are built with fileNamedIn, because juce::File::getChildFile takes a leading "~"
    // as the start of a home path on Linux and macOS.
    for (const auto& c : cases)
        EXPECT_EQ (ensureFileExtension (fileNamedIn (folder, c.name), c.extension).getFullPathName(),
                   fileNamedIn (folder, c.expected).getFullPathName())
            << c.name;

    EXPECT_EQ (ensureFileExtension (juce::File(), ".a6b"), juce::File());
}

TEST (LibraryFileNames, NamesAndFoldersTypedInADialogAreJoinedToTheFolderShown)
{
    const auto shown = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("Programs");
    // Turns an expected entry into a full path. Empty stays empty, which matches the path of the
    // empty File returned where there is no file or folder.
    const auto joined = [&shown] (const juce::String& parts)
    {
        const auto separator = juce::File::getSeparatorString();
        return parts.isEmpty() ? juce::String() : shown.getFullPathName() + separator + parts.replace ("/", separator);
    };

    enum Box
    {
        // The values index boxNames below, so both must keep the same order.
        fileBox,     // a name in the file box (FileChooserAnswer)
        folderBox,   // the folder box (folderInside)
        openPath     // a path typed into the open dialog's file box (fileAlongTypedPath)
    };

    struct Case
    {
        Box box;
        const char* typed;
        const char* expected; // under the folder shown; "" for no file or folder
    };

    // The folder box and the open path treat dots differently. folderInside refuses "." and ".."
    // outright, even where the path would stay inside, as "./Sub" does, while fileAlongTypedPath
    // resolves them: "Sub/../~Dark.a6p" gives "~Dark.a6p". Doubled separators count as one in
    // both. The folder box also refuses a path from the root, such as "/tmp".
    const Case cases[] = {
        { fileBox, "~Dark.a6p", "~Dark.a6p" },
        { fileBox, "~", "~" },
        { fileBox, "~root", "~root" },
        { fileBox, ".Dark.a6p", ".Dark.a6p" },
        { fileBox, "~/Dark.a6p", "" },
        { fileBox, "..", "" },
        { fileBox, ".", "" },
        { fileBox, "", "" },
        { folderBox, "~Sub", "~Sub" },
        { folderBox, "~", "~" },
        { folderBox, "~Sub/~Deep", "~Sub/~Deep" },
        { folderBox, "Sub//Deep/", "Sub/Deep" },
        { folderBox, "~/Music", "~/Music" },
        { folderBox, "../Mixes", "" },
        { folderBox, "Sub/../../Mixes", "" },
        { folderBox, "./Sub", "" },
        { folderBox, "/tmp", "" },
        { folderBox, "/", "" },
        { folderBox, "", "" },
        { openPath, "~Sub/~Deep.a6p", "~Sub/~Deep.a6p" },
        { openPath, "~/Dark.a6p", "~/Dark.a6p" },
        { openPath, "./Sub//~Dark.a6p", "Sub/~Dark.a6p" },
        { openPath, "Sub/../~Dark.a6p", "~Dark.a6p" },
        { openPath, "", "" },
    };

    const char* const boxNames[] { "file box: ", "folder box: ", "open path: " };

    for (const auto& c : cases)
    {
        const auto file = c.box == folderBox ? folderInside (shown, c.typed)
                        : c.box == openPath  ? fileAlongTypedPath (shown, c.typed)
                                             : FileChooserAnswer (shown, c.typed).file;
        EXPECT_EQ (file.getFullPathName(), joined (c.expected)) << boxNames[c.box] << c.typed;
    }

    // A path typed into the save dialog: the folder before its last separator as the folder box
    // takes it, and the name after it.
    const struct
    {
        const char* typed;
        // A refused folder leaves the name intact: "../Mixes/Pad" gives no folder but still the
        // name "Pad". Unlike in folderInside, a path from the root is taken here, so "/Pad" gives
        // "/".
        juce::String folder; // "" for none
        const char* name;
    } savePaths[] {
        { "~Sub/Pad", joined ("~Sub"), "Pad" },
        { "~root/Pad", joined ("~root"), "Pad" },
        { "~Sub/~Deep/", joined ("~Sub/~Deep"), "" },
        { "../Mixes/Pad", "", "Pad" },
        { "./Pad", "", "Pad" },
        { "/tmp/Pad", "/tmp", "Pad" },
        { "/Pad", "/", "Pad" },
    };

    for (const auto& c : savePaths)
    {
        const auto [folder, name] = savePathAlongTypedText (shown, c.typed);
        EXPECT_EQ (folder.getFullPathName(), c.folder) << "save path: " << c.typed;
        EXPECT_EQ (name, c.name) << "save path: " << c.typed;
    }

    // A path from a root, and one that leaves the folder shown, lead where they say.
    EXPECT_EQ (fileAlongTypedPath (shown, "/tmp/Dark.a6p"), juce::File ("/tmp/Dark.a6p"));
    EXPECT_EQ (fileAlongTypedPath (shown, "../Mixes/~Dark.a6m").getFullPathName(),
               shown.getSiblingFile ("Mixes").getFullPathName() + juce::File::getSeparatorString() + "~Dark.a6m");

    // A "~" makes no root, so "~/Music" is joined to the folder shown like a plain name.
    EXPECT_TRUE (hasPathRoot ("/Music"));
    EXPECT_FALSE (hasPathRoot ("~/Music"));
    EXPECT_FALSE (hasPathRoot ("Programs"));
}

TEST (LibraryFileNames, ATextTypedIntoADialogLeadsToWhatIsThereOrSaysWhyNot)
{
    const orvane::test::TemporaryAppData appData;
    const auto shown = appData.getHome().getChildFile ("Programs");
    // Comes before the files below: it also makes the folder shown, which they are written into.
    // An ASSERT, since the table means nothing without these entries.
    ASSERT_TRUE (fileNamedIn (fileNamedIn (shown, "~Sub"), "Deep").createDirectory().wasOk());
    ASSERT_TRUE (fileNamedIn (shown, "~Dark.a6p").replaceWithText ("{}"));
    // The link's target is never made. The open dialog must still count the link as a file, which
    // a check that follows the link would miss.
    ASSERT_TRUE (fileNamedIn (shown, "Gone.a6p").createSymbolicLink (fileNamedIn (shown, "Gone Link.a6p"), true));
    const auto root = shown.getFullPathName();
    // A sentence whose quoted text ends in a full stop gets no second one.
    const juce::String dots ("A path typed here leads into the folders inside this one, so it holds no \".\" or \"..\"");
    using Kind = TypedTarget::Kind;

    const struct
    {
        // Saving may name a file that is not there yet but needs its folder to exist; opening
        // needs the file or folder itself. Saving also refuses ".." in a path, which opening
        // resolves.
        bool toSave;
        juce::String typed;
        Kind kind;
        juce::String folder; // under the folder shown, "/" between parts; "" the folder shown itself
        juce::String name;   // of a file
        juce::String why;    // of a refusal ("<shown>" the folder shown)
    } cases[] {
        { true, "Pad", Kind::file, "", "Pad", "" },
        { true, "~Dark.a6p", Kind::file, "", "~Dark.a6p", "" },
        { true, "~Sub", Kind::folder, "~Sub", "", "" },
        { true, "~Sub/Pad", Kind::file, "~Sub", "Pad", "" },
        { true, "~Sub//Deep/", Kind::folder, "~Sub/Deep", "", "" },
        { true, "~Sub/Deep", Kind::folder, "~Sub/Deep", "", "" },
        { true, root + "/~Sub/Pad", Kind::file, "~Sub", "Pad", "" },
        { true, "~root/Pad", Kind::refused, "", "", "There is no folder <shown>/~root." },
        { true, "~Sub/Nope/Pad", Kind::refused, "", "", "There is no folder <shown>/~Sub/Nope." },
        { true, root + "/Nope/Pad", Kind::refused, "", "", "There is no folder <shown>/Nope." },
        { true, "../Mixes/Pad", Kind::refused, "", "", dots },
        { true, "~Sub/../Pad", Kind::refused, "", "", dots },
        { true, "..", Kind::refused, "", "", "\"..\" is not a file name." },
        { true, "~Sub/.", Kind::refused, "", "", "\".\" is not a file name." },
        { false, "~Dark.a6p", Kind::file, "", "~Dark.a6p", "" },
        { false, "Gone Link.a6p", Kind::file, "", "Gone Link.a6p", "" },
        { false, "~Sub", Kind::folder, "~Sub", "", "" },
        { false, "~Sub/../~Dark.a6p", Kind::file, "", "~Dark.a6p", "" },
        { false, root + "/~Dark.a6p", Kind::file, "", "~Dark.a6p", "" },
        { false, "~Sub/Deep/", Kind::folder, "~Sub/Deep", "", "" },
        { false, "Nope.a6p", Kind::refused, "", "", "There is no file or folder <shown>/Nope.a6p." },
        { false, "~/Dark.a6p", Kind::refused, "", "", "There is no file or folder <shown>/~/Dark.a6p." },
        { false, "Nope.", Kind::refused, "", "", "There is no file or folder <shown>/Nope." },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ((c.toSave ? "save: " : "open: ") + c.typed);
        const auto target = whereTypedTextLeads (shown, c.typed, c.toSave);
        auto folder = shown;

        // Added part by part through fileNamedIn so that "~Sub" stays a name. An empty entry has
        // no parts and leaves the folder shown.
        for (const auto& part : juce::StringArray::fromTokens (c.folder, "/", {}))
            folder = fileNamedIn (folder, part);

        EXPECT_EQ (target.kind, c.kind);
        // The expected text is empty for an accepted input, so this also checks that no reason is
        // given without a refusal.
        EXPECT_EQ (target.why, c.why.replace ("<shown>", root));

        if (c.kind != Kind::refused)
        {
            EXPECT_EQ (target.folder.getFullPathName(), folder.getFullPathName());
        }

        EXPECT_EQ (target.name, c.name);
    }

    // "." and ".." in the open dialog are the folder shown and its parent.
    EXPECT_EQ (whereTypedTextLeads (shown, "..", false).folder, shown.getParentDirectory());
    EXPECT_EQ (whereTypedTextLeads (shown, ".", false).folder, shown);

    // The folder box's rule, which the save dialog's paths follow.
    EXPECT_EQ (whereTypedFolderLeads (shown, "~Sub/Deep").folder, fileNamedIn (fileNamedIn (shown, "~Sub"), "Deep"));
    EXPECT_EQ (whereTypedFolderLeads (shown, "~Nope").why, "There is no folder " + root + "/~Nope.");
    EXPECT_EQ (whereTypedFolderLeads (shown, "../Mixes").why, dots);

    // The path a sentence names, which the dialog may shorten where it shows the sentence.
    EXPECT_EQ (whereTypedFolderLeads (shown, "~Nope").path, root + "/~Nope");
    EXPECT_EQ (whereTypedTextLeads (shown, "~Sub/Nope.a6p", false).path, root + "/~Sub/Nope.a6p");
    // A refusal over dots names no folder, so its path is empty and there is nothing to shorten.
    EXPECT_EQ (whereTypedTextLeads (shown, "../Pad", true).path, "");
}

TEST (LibraryFileNames, ANameTypedIntoTheOpenDialogWithoutItsExtensionOpensTheDocumentWithIt)
{
    const orvane::test::TemporaryAppData appData;
    using Kind = TypedTarget::Kind;

    const struct
    {
        const char* typed;    // "<ext>" the dialog's extension, "<EXT>" in capitals, "<root>" the folder shown
        Kind kind;
        const char* folder;   // under the folder shown; "" the folder shown itself
        const char* name;     // of a file
        // The path is the text as typed, without the extension that was tried, so the message
        // names what the user wrote.
        const char* nothing;  // a refusal's path, under the folder shown
    } cases[] {
        { "~Dark Keys", Kind::file, "", "~Dark Keys<ext>", "" },
        { "~Dark Keys<ext>", Kind::file, "", "~Dark Keys<ext>", "" },
        { "~Dark Keys<EXT>", Kind::refused, "", "", "~Dark Keys<EXT>" },
        { "~Sub/~Deep", Kind::file, "~Sub", "~Deep<ext>", "" },
        { "<root>/~Sub/~Deep", Kind::file, "~Sub", "~Deep<ext>", "" },
        { "~Sub/../~Dark Keys", Kind::file, "", "~Dark Keys<ext>", "" },
        // A name there as typed wins, a file or a folder.
        { "~Both", Kind::file, "", "~Both", "" },
        { "~Only", Kind::folder, "~Only", "", "" },
        // A folder named like a document is no document to open.
        { "~Folder", Kind::refused, "", "", "~Folder" },
        { "Nope", Kind::refused, "", "", "Nope" },
        { "Nope.", Kind::refused, "", "", "Nope." },
        { "~Sub/", Kind::folder, "~Sub", "", "" },
        { ".", Kind::folder, "", "", "" },
    };

    for (const auto* extension : { ".a6p", ".a6m", ".a6b", ".a6x" })
    {
        const juce::String ext (extension);
        // Each extension gets a folder of its own, such as "Library a6p", so files made for one
        // round cannot answer a search in the next.
        const auto shown = appData.getHome().getChildFile ("Library " + ext.substring (1));
        const auto under = [&shown] (const juce::String& path)
        {
            auto file = shown;

            for (const auto& part : juce::StringArray::fromTokens (path, "/", {}))
                file = fileNamedIn (file, part);

            return file;
        };

        // Sets up the contested names: "~Both" exists with and without the extension, and "~Only"
        // becomes a folder beside the file "~Only.a6p". In both, the entry as typed must win.
        // "~Dark Keys" exists only with the extension, so it has to be added.
        for (const auto* file : { "~Dark Keys<ext>", "~Both", "~Both<ext>", "~Sub/~Deep<ext>", "~Only<ext>" })
        {
            const auto named = under (juce::String (file).replace ("<ext>", ext));
            ASSERT_TRUE (named.getParentDirectory().createDirectory().wasOk() && named.replaceWithText ("{}"));
        }

        // The folder "~Folder.a6p" is what adding the extension to "~Folder" leads to, and it must
        // not be taken for a document.
        for (const auto* folder : { "~Only", "~Folder<ext>" })
            ASSERT_TRUE (under (juce::String (folder).replace ("<ext>", ext)).createDirectory().wasOk());

        const auto filled = [&] (const char* text)
        {
            // replace() compares case by default, so "<ext>" and "<EXT>" are two separate marks.
            return juce::String (text).replace ("<ext>", ext).replace ("<EXT>", ext.toUpperCase()).replace ("<root>", shown.getFullPathName());
        };

        for (const auto& c : cases)
        {
            const auto typed = filled (c.typed);
            SCOPED_TRACE (typed);
            const auto target = whereTypedTextOpens (shown, typed, ext);
            EXPECT_EQ (target.kind, c.kind);
            EXPECT_EQ (target.name, filled (c.name));

            if (c.kind == Kind::refused)
            {
                const auto path = under (filled (c.nothing)).getFullPathName();
                // A path that ends in a full stop closes the sentence itself, so "Nope." gets no
                // second one.
                EXPECT_EQ (target.why, "There is no file or folder " + path + (path.endsWithChar ('.') ? "" : "."));
                EXPECT_EQ (target.path, path);
            }
            else
            {
                EXPECT_EQ (target.folder.getFullPathName(), under (c.folder).getFullPathName());
            }
        }

        // A dialog of several kinds of file has no extension to add.
        EXPECT_EQ (whereTypedTextOpens (shown, "~Dark Keys", {}).kind, Kind::refused);
    }
}
} // namespace
