/*
 * Checks how the plugin window's size is bounded and how it is stored as a small XML document.
 * Normalising turns any pair of integers into a 5:4 size inside the limits, while writing and
 * reading only check the size and never alter it. The file tests begin with a TemporaryAppData and
 * only then ask for the state path, because that path is expected to lie inside its folder.
 * Failures show as false or as an empty optional, and a refused write must leave the earlier
 * document readable.
 */
#include <gtest/gtest.h>

#include "plugin/PluginWindowState.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

TEST (PluginWindowSize, NormalisingKeepsTheLimitsAndTheAspectRatio)
{
    struct Case
    {
        int width, height;
        EditorSize expected;
    };

    // The width decides and the height only has to be positive: 751 gives 600.8, rounded to 601,
    // whatever height was asked for. The width is clamped before the height is derived, so 3000
    // becomes 2560 and then 2048. A zero or negative value on either side gives the default size
    // instead of the minimum.
    const Case cases[] {
        { 1000, 1, { 1000, 800 } },
        { 751, 5000, { 751, 601 } },
        { 3000, 3000, { 2560, 2048 } },
        { 100, 100, { 750, 600 } },
        { 1280, 1024, { 1280, 1024 } },
        { 1600, 1000, { 1600, 1280 } },
        { 753, 602, { 753, 602 } },     // 602.4
        { 754, 604, { 754, 603 } },     // 603.2
        { 0, 500, { 1280, 1024 } },
        { 500, 0, { 1280, 1024 } },
        { -1, 900, { 1280, 1024 } },
        { std::numeric_limits<int>::max(), 1, { 2560, 2048 } },
    };

    for (const auto& c : cases)
    {
        const auto size = normaliseEditorSize (c.width, c.height);
        EXPECT_EQ (size.width, c.expected.width) << c.width << "x" << c.height;
        EXPECT_EQ (size.height, c.expected.height) << c.width << "x" << c.height;
    }

    // Every width the window may have gets a height inside the limits.
    for (int width = minimumEditorBounds.width; width <= maximumEditorBounds.width; ++width)
    {
        // The height of 1 is far off the ratio on purpose, so the result can come from the width
        // alone.
        const auto size = normaliseEditorSize (width, 1);
        ASSERT_GE (size.height, minimumEditorBounds.height);
        ASSERT_LE (size.height, maximumEditorBounds.height);
        // Rounding moves the height by at most 0.4, which is 2 in these fifths: 753 gives 3012 -
        // 3010 = 2.
        ASSERT_LE (std::abs (size.width * 4 - size.height * 5), 2) << width;
    }

    EXPECT_TRUE (isDefaultEditorSize (1280, 1024));
    EXPECT_FALSE (isDefaultEditorSize (1280, 1025));
    EXPECT_FALSE (isDefaultEditorSize (1024, 1280));
}

TEST (PluginWindowStateFile, LivesInTheOrvaneApplicationDataFolderAndIsWrittenWhole)
{
    TemporaryAppData appData;

    const auto file = pluginWindowStateFile();
    EXPECT_EQ (file, appData.getAppDataFolder().getChildFile ("Orvane").getChildFile ("PluginWindowState.xml"));

    ASSERT_TRUE (writePluginWindowState (file, 1500, 1200));
    // The exact text pins the attribute order, the blank line after the declaration and the CRLF
    // line endings.
    EXPECT_EQ (file.loadFileAsString(),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"
               "<OrvanePluginWindowState editorWidth=\"1500\" editorHeight=\"1200\"/>\r\n");

    const auto read = readPluginWindowState (file);
    ASSERT_TRUE (read.has_value());
    // The inner parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ (*read, (EditorSize { 1500, 1200 }));

    // Sizes below the limits are never written; the earlier file stays as it was.
    EXPECT_FALSE (writePluginWindowState (file, 749, 1200));
    // Each call is one below a single minimum, 749 against 750 and 599 against 600, so both sides
    // have to be checked.
    EXPECT_FALSE (writePluginWindowState (file, 1500, 599));
    EXPECT_EQ (readPluginWindowState (file), (EditorSize { 1500, 1200 }));

    EXPECT_FALSE (writePluginWindowState (juce::File(), 1500, 1200));

    // On a full disk the write fails and says so, and the earlier file stays whole.
    {
        // The XML declaration and its blank line already take 42 bytes, so the document cannot
        // fit. The limit ends with this block, before the file is read back.
        ScopedFileSizeLimit full (40);

        if (! full.isEffective())
            GTEST_SKIP() << "file size limits are not enforced here";

        EXPECT_FALSE (writePluginWindowState (file, 1600, 1280));
    }

    EXPECT_EQ (readPluginWindowState (file), (EditorSize { 1500, 1200 }));
}

TEST (PluginWindowStateFile, ReadsOnlyAUsableSize)
{
    TemporaryAppData appData;
    const auto file = pluginWindowStateFile();
    // The cases below write the file directly, so its folder has to exist first.
    ASSERT_TRUE (file.getParentDirectory().createDirectory());

    struct Case
    {
        const char* content;
        std::optional<EditorSize> expected;
    };

    // Reading enforces the minimum on each side but neither the maximum nor the ratio, so 9000 by
    // 9000 comes back unchanged. A number too large for an int saturates, and one missing or
    // non-numeric attribute rejects the whole document.
    const Case cases[] {
        { "<OrvanePluginWindowState editorWidth=\"1500\" editorHeight=\"1000\"/>", EditorSize { 1500, 1000 } },   // the caller normalises
        { "<OrvanePluginWindowState editorWidth=\"9000\" editorHeight=\"9000\"/>", EditorSize { 9000, 9000 } },
        { "<OrvanePluginWindowState editorWidth=\"700\" editorHeight=\"900\"/>", std::nullopt },
        { "<OrvanePluginWindowState editorWidth=\"900\" editorHeight=\"599\"/>", std::nullopt },
        { "<OrvanePluginWindowState editorWidth=\"1500\"/>", std::nullopt },
        { "<OrvanePluginWindowState editorWidth=\"wide\" editorHeight=\"tall\"/>", std::nullopt },
        { "<OrvanePluginWindowState editorWidth=\"99999999999999\" editorHeight=\"1200\"/>", EditorSize { std::numeric_limits<int>::max(), 1200 } },
        { "<SomethingElse editorWidth=\"1500\" editorHeight=\"1200\"/>", std::nullopt },
        { "<OrvanePluginWindowState editorWidth=\"1500\" editorHeight=\"1200\">", std::nullopt },
        { "not xml at all", std::nullopt },
        // A processing instruction before text, on which the framework's parser never returned,
        // is passed over.
        { "<OrvanePluginWindowState editorWidth=\"1500\" editorHeight=\"1200\"><?x?>a</OrvanePluginWindowState>", EditorSize { 1500, 1200 } },
        { "", std::nullopt },
    };

    for (const auto& c : cases)
    {
        ASSERT_TRUE (file.replaceWithText (c.content));
        EXPECT_EQ (readPluginWindowState (file), c.expected) << c.content;
    }

    // Nested markup far beyond a window state document is refused unread.
    ASSERT_TRUE (file.replaceWithText ("<OrvanePluginWindowState editorWidth=\"1500\" editorHeight=\"1200\">"
                                       + juce::String::repeatedString ("<a>", 200000) + "</OrvanePluginWindowState>"));
    // The root element carries a valid size, so an empty result can only come from refusing the
    // document.
    EXPECT_EQ (readPluginWindowState (file), std::nullopt);

    ASSERT_TRUE (file.deleteFile());
    EXPECT_EQ (readPluginWindowState (file), std::nullopt);
    EXPECT_EQ (readPluginWindowState (juce::File()), std::nullopt);
    // A folder now takes the file's path, which works only because the file was deleted above. It
    // must read as no state, like a missing file.
    ASSERT_TRUE (file.createDirectory());
    EXPECT_EQ (readPluginWindowState (file), std::nullopt);
}
