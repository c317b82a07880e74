// The plug-in's editor window in JUCE's VST 3 host. Needs a display: these run under Xvfb
// (see CMakeLists.txt) and are skipped elsewhere.
#include <gtest/gtest.h>

#include "HostedPlugin.h"
#include "PluginProject.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
/** The host's window around the plug-in's editor, as a DAW shows it. */
class HostWindow final : public juce::DocumentWindow
{
public:
    explicit HostWindow (juce::AudioProcessorEditor* editorToShow)
        : juce::DocumentWindow ("Orvane", juce::Colours::black, 0, true), editor (editorToShow)
    {
        setUsingNativeTitleBar (false);
        setTitleBarHeight (0);
        setContentNonOwned (editor.get(), true);
        setVisible (true);
    }

    ~HostWindow() override
    {
        clearContentComponent();
    }

    juce::AudioProcessorEditor& getEditor() { return *editor; }

private:
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

juce::String sizeText (juce::Component& component)
{
    return juce::String (component.getWidth()) + "x" + juce::String (component.getHeight());
}

juce::String savedSize (HostedPlugin& plugin)
{
    const auto state = plugin.saveState();
    const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize()));
    return xml != nullptr ? xml->getStringAttribute ("editorWidth") + "x" + xml->getStringAttribute ("editorHeight") : "(no state)";
}

juce::String savedSelection (HostedPlugin& plugin)
{
    const auto state = plugin.saveState();
    const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize()));
    const auto* child = xml != nullptr ? xml->getChildByName ("EditorStateJson") : nullptr;

    if (child == nullptr)
        return "(no document)";

    const auto document = juce::JSON::parse (child->getAllSubText());
    return "bank " + document["selectedBankIndex"].toString() + " program " + document["selectedProgramIndex"].toString()
         + " page " + document["selectedPageTabIndex"].toString();
}

juce::String windowStateFileSize()
{
    const auto file = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                          .getChildFile ("Orvane").getChildFile ("PluginWindowState.xml");
    const auto xml = juce::XmlDocument::parse (file);
    return xml != nullptr && xml->hasTagName ("OrvanePluginWindowState")
             ? xml->getStringAttribute ("editorWidth") + "x" + xml->getStringAttribute ("editorHeight")
             : "(no file)";
}
} // namespace

class PluginEditorWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (! isDisplayAvailable())
            GTEST_SKIP() << "needs a display";

        internWindowManagerAtoms();
    }

    std::unique_ptr<HostWindow> open (HostedPlugin& plugin)
    {
        auto* editor = plugin.get().createEditorIfNeeded();
        EXPECT_NE (editor, nullptr);
        return editor != nullptr ? std::make_unique<HostWindow> (editor) : nullptr;
    }

    /** Closes the host's window once the plug-in's own size re-applications have run and the
        window system has delivered their events. JUCE 7's X11 embedding posts a call for a
        configure event that still points at the embedding component, so a window closed
        with such a call pending crashes the host a moment later. */
    static void close (std::unique_ptr<HostWindow>& window)
    {
        pumpFor (800);
        window.reset();
        pumpFor (100);
    }

    TemporaryAppData appData;
};

TEST_F (PluginEditorWindow, OpensAtTheDesignSizeAndRemembersEveryAcceptedSize)
{
    HostedPlugin plugin;

    // A project without a window size, whose editor shows bank 2, program 37, page tab 4.
    juce::XmlElement project ("OrvanePluginState");
    project.createNewChildElement ("EditorStateJson")
        ->addTextElement (R"({"selectedPageTabIndex": 4, "selectedBankIndex": 2, "selectedProgramIndex": 37})");
    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (project, state);
    plugin.restoreState (state);

    plugin.startAudio();

    auto window = open (plugin);
    ASSERT_NE (window, nullptr);
    auto& editor = window->getEditor();

    ASSERT_TRUE (pumpUntil ([&] { return sizeText (editor) == "1280x1024"; }, 5000)) << sizeText (editor);
    ASSERT_TRUE (pumpUntil ([&] { return windowStateFileSize() == "1280x1024"; }, 5000)) << windowStateFileSize();
    EXPECT_EQ (savedSize (plugin), "1280x1024");

    // A resize is recorded in the project and in the file.
    editor.setSize (1500, 1200);
    ASSERT_TRUE (pumpUntil ([&] { return windowStateFileSize() == "1500x1200"; }, 5000)) << windowStateFileSize();
    EXPECT_EQ (sizeText (editor), "1500x1200");
    EXPECT_EQ (savedSize (plugin), "1500x1200");

    // A request off the aspect ratio: the plug-in's size rules fit it into the requested
    // rectangle at 1.25, and what the window gets is what is recorded.
    editor.setSize (1500, 1000);
    ASSERT_TRUE (pumpUntil ([&] { return windowStateFileSize() == "1250x1000"; }, 5000)) << windowStateFileSize();
    EXPECT_EQ (sizeText (editor), "1250x1000");
    EXPECT_EQ (savedSize (plugin), "1250x1000");

    // Below the limits, the window stops at them.
    editor.setSize (700, 500);
    ASSERT_TRUE (pumpUntil ([&] { return windowStateFileSize() == "750x600"; }, 5000)) << windowStateFileSize();
    EXPECT_EQ (sizeText (editor), "750x600");

    editor.setSize (1600, 1280);
    ASSERT_TRUE (pumpUntil ([&] { return savedSize (plugin) == "1600x1280"; }, 5000));

    // The window closes; the surface stays with the plug-in and the next window takes the size.
    close (window);

    window = open (plugin);
    ASSERT_NE (window, nullptr);
    EXPECT_TRUE (pumpUntil ([&] { return sizeText (window->getEditor()) == "1600x1280"; }, 5000)) << sizeText (window->getEditor());
    close (window);

    // The editor surface that the first window took the project's document into is the one
    // still there.
    EXPECT_EQ (savedSelection (plugin), "bank 2 program 37 page 4");

    // A new instance without a size of its own opens at the size last used anywhere.
    HostedPlugin another;
    auto anotherWindow = open (another);
    ASSERT_NE (anotherWindow, nullptr);
    EXPECT_TRUE (pumpUntil ([&] { return sizeText (anotherWindow->getEditor()) == "1600x1280"; }, 5000))
        << sizeText (anotherWindow->getEditor());
    close (anotherWindow);
}

TEST_F (PluginEditorWindow, AHostThatShowsTheDesignSizeGetsTheStoredSizeBack)
{
    HostedPlugin plugin;

    // The project stored 1600 by 1280.
    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (*juce::parseXML ("<OrvanePluginState editorWidth=\"1600\" editorHeight=\"1280\"/>"), state);
    plugin.restoreState (state);

    auto window = open (plugin);
    ASSERT_NE (window, nullptr);
    auto& editor = window->getEditor();
    ASSERT_TRUE (pumpUntil ([&] { return sizeText (editor) == "1600x1280"; }, 5000)) << sizeText (editor);

    // The host puts the window back to the surface's design size right after showing it.
    editor.setSize (1280, 1024);
    pumpFor (50);

    EXPECT_TRUE (pumpUntil ([&] { return sizeText (editor) == "1600x1280"; }, 2000)) << sizeText (editor);
    EXPECT_EQ (savedSize (plugin), "1600x1280");
    EXPECT_EQ (windowStateFileSize(), "1600x1280");

    close (window);
}

TEST_F (PluginEditorWindow, TheEditorWindowMovesNoHostValueAndAProjectRestoresIntoIt)
{
    HostedPlugin first;
    first.startAudio();
    const auto saved = setProjectValues (first);
    const auto state = first.saveState();

    // Opening, resizing and closing the editor of the instance that set them moves none of
    // the values (a value off the A6's grid stays where the host put it).
    {
        ReportCounter reports (first);
        auto window = open (first);
        ASSERT_NE (window, nullptr);
        window->getEditor().setSize (1500, 1200);
        close (window);
        EXPECT_EQ (reports.rowsChangedBut(), "");
        EXPECT_EQ (reports.gestures.load(), 0);
        EXPECT_EQ (differingRows (hostValues (first), saved), "");
        EXPECT_EQ (editorStateOf (first.saveState()), editorStateOf (state));
    }

    // A fresh instance whose editor is open takes the project as a reopened one does.
    HostedPlugin second;
    second.startAudio();
    ReportCounter reports (second);
    auto window = open (second);
    ASSERT_NE (window, nullptr);
    pumpFor (800);
    EXPECT_EQ (reports.rowsChangedBut(), "");
    EXPECT_EQ (differingRows (hostValues (second), tableDefaults()), "");
    second.takeMidiFromPlugin();

    second.restoreState (state);
    EXPECT_EQ (differingRows (hostValues (second), saved), "");
    EXPECT_EQ (reports.gestures.load(), 0);

    // The surface shows what the host holds: comparing them for a while moves nothing, the
    // A6 hears nothing, and the surface's own values are the project's.
    reports.reset();
    pumpFor (800);
    close (window);
    EXPECT_EQ (reports.rowsChangedBut(), "");
    EXPECT_EQ (differingRows (hostValues (second), saved), "");
    EXPECT_TRUE (second.takeMidiFromPlugin().empty());

    const auto shown = savedEditorValues (second.saveState());

    for (size_t row = 0; row < 231; ++row)
        EXPECT_EQ (shown.at (hostParameterTable[row].targetId), saved[row]) << hostParameterTable[row].shortName;

    EXPECT_EQ (second.saveState(), second.saveState());
}
