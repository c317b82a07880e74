#include <gtest/gtest.h>

#include "editor/PluginSurfaceState.h"
#include "library/DocumentJson.h"
#include "plugin/PluginStateBlob.h"

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace
{
juce::MemoryBlock binaryXml (const juce::String& xmlText, std::optional<juce::uint32> declaredLength = std::nullopt)
{
    juce::MemoryOutputStream out;
    out.write ("VC2!", 4);
    const auto text = xmlText.toRawUTF8();
    const auto length = static_cast<juce::uint32> (std::strlen (text));
    out.writeInt (static_cast<int> (declaredLength.value_or (length)));
    out.write (text, length);
    out.writeByte (0);
    return out.getMemoryBlock();
}

juce::String textOf (const juce::MemoryBlock& block, size_t offset, size_t length)
{
    return juce::String::fromUTF8 (static_cast<const char*> (block.getData()) + offset, static_cast<int> (length));
}

juce::var document (const juce::String& json)
{
    return juce::JSON::parse (json);
}

std::optional<PluginStateContents> read (const juce::MemoryBlock& block)
{
    return readPluginStateBlob (block.getData(), block.getSize());
}
} // namespace

TEST (PluginStateBlob, IsJuceBinaryXmlWithTheSizeAttributes)
{
    const auto blob = writePluginStateBlob (1280, 1024, {});

    const juce::String expectedXml ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> "
                                    "<OrvanePluginState editorWidth=\"1280\" editorHeight=\"1024\"/>");

    ASSERT_EQ (blob.getSize(), 8 + static_cast<size_t> (expectedXml.getNumBytesAsUTF8()) + 1);
    EXPECT_EQ (textOf (blob, 0, 4), "VC2!");
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (static_cast<const char*> (blob.getData()) + 4),
               static_cast<juce::uint32> (expectedXml.getNumBytesAsUTF8()));
    EXPECT_EQ (textOf (blob, 8, blob.getSize() - 9), expectedXml);
    EXPECT_EQ (static_cast<const char*> (blob.getData())[blob.getSize() - 1], 0);
}

TEST (PluginStateBlob, CarriesTheEditorStateAsMultiLineJsonAndReadsItBack)
{
    const auto state = document (R"({"schema": "orvane.plugin-state.v1", "version": 1, "selectedBankIndex": 2,
                                     "parameters": [{"id": "osc1.semitone", "rawValue": 2048}], "note": "a <b> & \"c\"",
                                     "level": 0.123456789012345678})");
    const auto blob = writePluginStateBlob (1600, 1280, state);

    // The document as JUCE's JSON writer gives it, with the XML text escapes.
    const auto escapedJson = juce::JSON::toString (state).replace ("&", "&amp;").replace ("<", "&lt;")
                                                         .replace (">", "&gt;").replace ("\"", "&quot;");
    EXPECT_TRUE (juce::JSON::toString (state).contains ("\r\n  \"schema\": "));
    EXPECT_EQ (textOf (blob, 8, blob.getSize() - 9),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <OrvanePluginState editorWidth=\"1600\" editorHeight=\"1280\">"
               "<EditorStateJson>" + escapedJson + "</EditorStateJson></OrvanePluginState>");

    const auto contents = read (blob);
    ASSERT_TRUE (contents.has_value());
    EXPECT_EQ (contents->editorWidth, 1600);
    EXPECT_EQ (contents->editorHeight, 1280);
    EXPECT_EQ (juce::JSON::toString (contents->editorState, true), juce::JSON::toString (state, true));

    // What is not an object is not written.
    for (const auto& notAnObject : { juce::var(), juce::var ("text"), document ("[1, 2]"), juce::var (5) })
    {
        const auto plain = writePluginStateBlob (1280, 1024, notAnObject);
        const auto withoutChild = juce::parseXML (textOf (plain, 8, plain.getSize() - 9));
        ASSERT_NE (withoutChild, nullptr);
        EXPECT_EQ (withoutChild->getNumChildElements(), 0);
    }
}

TEST (PluginStateBlob, CarriesTheHostParameterValuesAfterTheEditorState)
{
    const auto state = document (R"({"selectedBankIndex": 2})");
    const auto values = document (R"([{"id": "a6_performance_tempo", "value": 1024}, {"id": "a6_osc1_saw", "value": 2}])");
    const auto blob = writePluginStateBlob (1280, 1024, state, values);

    const auto text = textOf (blob, 8, blob.getSize() - 9);
    EXPECT_TRUE (text.endsWith ("</EditorStateJson><HostParameterValues>[{&quot;id&quot;: &quot;a6_performance_tempo&quot;, "
                                "&quot;value&quot;: 1024}, {&quot;id&quot;: &quot;a6_osc1_saw&quot;, &quot;value&quot;: 2}]"
                                "</HostParameterValues></OrvanePluginState>"))
        << text;

    const auto contents = read (blob);
    ASSERT_TRUE (contents.has_value());
    EXPECT_EQ (juce::JSON::toString (contents->hostParameterValues, true), juce::JSON::toString (values, true));
    EXPECT_EQ (juce::JSON::toString (contents->editorState, true), juce::JSON::toString (state, true));

    // Values that are not an array are neither written nor read.
    const auto plain = read (writePluginStateBlob (1280, 1024, state, document (R"({"a6_osc1_saw": 2})")));
    ASSERT_TRUE (plain.has_value());
    EXPECT_TRUE (plain->hostParameterValues.isVoid());

    const auto foreign = read (binaryXml ("<OrvanePluginState><HostParameterValues>{\"value\": 1}</HostParameterValues></OrvanePluginState>"));
    ASSERT_TRUE (foreign.has_value());
    EXPECT_TRUE (foreign->hostParameterValues.isVoid());
}

TEST (PluginStateBlob, SavedHostValuesItCannotReadAreRefusedWithTheReason)
{
    const auto stateWithValues = [] (const juce::String& valuesJson)
    {
        return binaryXml ("<OrvanePluginState><EditorStateJson>{}</EditorStateJson><HostParameterValues>"
                          + valuesJson.replace ("&", "&amp;").replace ("<", "&lt;")
                          + "</HostParameterValues></OrvanePluginState>");
    };

    juce::String manyMembers ("[{");
    for (int i = 0; i < 257; ++i)
        manyMembers << (i > 0 ? ", " : "") << "\"m" << i << "\": 1";
    manyMembers << "}]";

    juce::String manyNames ("[");
    for (int i = 0; i < 1100; ++i)
        manyNames << (i > 0 ? ", " : "") << "{\"n" << i << "\": 1}";
    manyNames << "]";

    const struct
    {
        const char* what;
        juce::String values;
        const char* refusal;    // what the reason begins with; empty where the values are read
    } cases[] {
        { "one unquoted NaN", R"([{"id": "a6_performance_tempo", "value": NaN}])", "it is not JSON (at byte " },
        { "an entry of 257 members", manyMembers, "an object holds more than 256 members (at byte " },
        { "more distinct names than the reader takes", manyNames, "it holds more than 1024 distinct member names (at byte " },
        { "an object, not a list", R"({"a6_performance_tempo": 5})", "it holds no list of values" },
        { "numbers beyond a double", R"([{"id": "a6_performance_tempo", "value": 1e309}, {"id": "a6_osc1_saw", "value": )"
                                         + juce::String::repeatedString ("9", 401) + "}]", "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto contents = read (stateWithValues (c.values));
        ASSERT_TRUE (contents.has_value());
        EXPECT_TRUE (contents->hostValuesRefusal.startsWith (c.refusal)) << contents->hostValuesRefusal;
        EXPECT_EQ (contents->hostParameterValues.isArray(), juce::String (c.refusal).isEmpty());
        EXPECT_TRUE (isJsonObject (contents->editorState)) << "the editor state is read all the same";
    }

    // A state without the child has nothing to refuse.
    EXPECT_TRUE (read (binaryXml ("<OrvanePluginState/>"))->hostValuesRefusal.isEmpty());
}

TEST (PluginStateBlob, ReadsTheSizeAndLeavesOutWhatIsNotAnEditorStateObject)
{
    struct Case
    {
        const char* xml;
        int width, height;
        bool hasState;
    };

    const Case cases[] {
        { "<OrvanePluginState/>", 0, 0, false },
        { "<OrvanePluginState editorWidth=\"3000\" editorHeight=\"-4\"/>", 3000, -4, false },
        { "<OrvanePluginState editorWidth=\"wide\" editorHeight=\"99999999999\"/>", 0, std::numeric_limits<int>::max(), false },
        { "<OrvanePluginState editorWidth=\"1500\"><EditorStateJson>[1, 2, 3]</EditorStateJson></OrvanePluginState>", 1500, 0, false },
        { "<OrvanePluginState><EditorStateJson>{\"a\": </EditorStateJson></OrvanePluginState>", 0, 0, false },
        { "<OrvanePluginState><EditorStateJson>\"text\"</EditorStateJson></OrvanePluginState>", 0, 0, false },
        { "<OrvanePluginState><EditorStateJson></EditorStateJson></OrvanePluginState>", 0, 0, false },
        { "<OrvanePluginState><EditorStateJson>{\"selectedBankIndex\": 1}</EditorStateJson></OrvanePluginState>", 0, 0, true },
        { "<OrvanePluginState><EditorStateJson>{\"t\": \"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"}</EditorStateJson></OrvanePluginState>", 0, 0, true },
    };

    for (const auto& c : cases)
    {
        const auto contents = read (binaryXml (c.xml));
        ASSERT_TRUE (contents.has_value()) << c.xml;
        EXPECT_EQ (contents->editorWidth, c.width) << c.xml;
        EXPECT_EQ (contents->editorHeight, c.height) << c.xml;
        EXPECT_EQ (contents->editorState.isObject(), c.hasState) << c.xml;
    }
}

TEST (PluginStateBlob, RefusesWhatIsNotOurState)
{
    const auto valid = binaryXml ("<OrvanePluginState editorWidth=\"1500\" editorHeight=\"1200\"/>");
    const juce::String validText ("<OrvanePluginState editorWidth=\"1500\" editorHeight=\"1200\"/>");

    juce::MemoryBlock wrongMagic (valid);
    static_cast<char*> (wrongMagic.getData())[3] = '?';

    struct Case
    {
        const char* name;
        juce::MemoryBlock block;
    };

    const Case cases[] {
        { "empty", {} },
        { "header only", juce::MemoryBlock (valid.getData(), 8) },
        { "wrong magic", wrongMagic },
        { "zero length", binaryXml (validText, 0u) },
        { "length beyond the int range", binaryXml (validText, 0xffffffffu) },
        { "length cut inside the element", binaryXml (validText, 20u) },
        { "another root", binaryXml ("<PluginState editorWidth=\"1500\"/>") },
        { "plain text", binaryXml ("OrvanePluginState") },
        { "nested markup", binaryXml ("<OrvanePluginState>" + juce::String::repeatedString ("<a>", 300000) + "</OrvanePluginState>") },
        { "random bytes", [] { juce::MemoryBlock b (4096); juce::Random r (17); r.fillBitsRandomly (b.getData(), b.getSize()); return b; }() },
    };

    for (const auto& c : cases)
        EXPECT_FALSE (read (c.block).has_value()) << c.name;

    EXPECT_FALSE (readPluginStateBlob (nullptr, 100).has_value());

    // A declared length beyond the bytes present reads what is there.
    const auto longer = binaryXml (validText, 100000u);
    const auto contents = read (longer);
    ASSERT_TRUE (contents.has_value());
    EXPECT_EQ (contents->editorWidth, 1500);

    // Far larger than any state of ours: refused without being read.
    juce::MemoryBlock huge (valid);
    huge.setSize (40 * 1024 * 1024, true);
    EXPECT_FALSE (read (huge).has_value());
}

TEST (PluginStateBlob, DeeplyNestedJsonIsRefusedNotParsed)
{
    const auto nested = [] (int depth)
    {
        return "{\"a\": " + juce::String::repeatedString ("[", depth - 1) + juce::String::repeatedString ("]", depth - 1) + "}";
    };

    EXPECT_TRUE (parseBoundedJson (nested (64)).isObject());
    EXPECT_TRUE (parseBoundedJson (nested (65)).isVoid());
    EXPECT_TRUE (parseBoundedJson ("{\"a\": \"" + juce::String::repeatedString ("{[", 1000) + "\"}").isObject());
    EXPECT_TRUE (parseBoundedJson ("{\"a\": \"\\\"" + juce::String::repeatedString ("[", 1000) + "\"}").isObject());

    const auto blob = binaryXml ("<OrvanePluginState editorWidth=\"1500\" editorHeight=\"1200\"><EditorStateJson>"
                                 + nested (1000000) + "</EditorStateJson></OrvanePluginState>");
    const auto contents = read (blob);
    ASSERT_TRUE (contents.has_value());
    EXPECT_EQ (contents->editorWidth, 1500);
    EXPECT_TRUE (contents->editorState.isVoid());
}

namespace
{
/** Reads the bytes on a thread of its own: false when the reader has not returned in time
    (the thread is left behind, spinning, so that the suite can go on and report it). */
bool readsWithin (const juce::MemoryBlock& block, std::chrono::seconds limit, std::optional<PluginStateContents>& result)
{
    auto done = std::make_shared<std::promise<std::optional<PluginStateContents>>>();
    auto future = done->get_future();
    std::thread ([block, done] { done->set_value (readPluginStateBlob (block.getData(), block.getSize())); }).detach();

    if (future.wait_for (limit) != std::future_status::ready)
        return false;

    result = future.get();
    return true;
}

juce::MemoryBlock bytes (std::initializer_list<int> values)
{
    juce::MemoryBlock block;

    for (const auto value : values)
    {
        const auto byte = static_cast<juce::uint8> (value);
        block.append (&byte, 1);
    }

    return block;
}
} // namespace

TEST (PluginStateBlob, HostBytesThatHungOrOverranTheFrameworkAreReadOrRefusedPromptly)
{
    const juce::String declaration ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    const juce::String root ("<OrvanePluginState editorWidth=\"1500\" editorHeight=\"1200\">");

    struct Case
    {
        const char* what;
        juce::MemoryBlock block;
        bool read = false;
    };

    const Case cases[] {
        // "<O ><??>\"": a processing instruction followed by text inside an element (never closed).
        { "a processing instruction before text", bytes ({ 0x56, 0x43, 0x32, 0x21, 0x0f, 0x05, 0x00, 0x20, 0x3c, 0x4f, 0x20, 0x3e,
                                                           0x3c, 0x3f, 0x3f, 0x3e, 0x22 }) },
        // Well-formed: instructions and comments are passed over.
        { "our state holding <?x?>a", binaryXml (declaration + root + "<?x?>a</OrvanePluginState>"), true },
        { "an instruction between children", binaryXml (root + "<EditorStateJson>{}</EditorStateJson><?p x?>\n t</OrvanePluginState>"), true },
        { "a declaration never closed", binaryXml ("<?xml version=\"1.0\"" + root + "</OrvanePluginState>") },
        // An entity that expands into itself: entities are not expanded.
        { "a self-referring entity", binaryXml ("<!DOCTYPE OrvanePluginState [<!ENTITY e \"<a>&e;</a>\">]>" + root
                                                + "&e;</OrvanePluginState>") },
        { "a comment", binaryXml (root + "<!-- note --></OrvanePluginState>"), true },
        // Stray UTF-8 lead bytes, the last one at the very end of what the host handed over.
        { "stray lead bytes", bytes ({ 0x56, 0x43, 0x32, 0x21, 0x6e, 0xff, 0x6c, 0x6f, 0xff }) },
        { "a lead byte cut off", bytes ({ 0x56, 0x43, 0x32, 0x21, 0x04, 0x00, 0x00, 0x00, 0x3c, 0x4f, 0x2f, 0xe2 }) },
        // "<C>&#x": a character reference the text ends inside, which the XML reader reads past.
        { "a reference never closed", bytes ({ 0x56, 0x43, 0x32, 0x21, 0x1a, 0x00, 0x00, 0x00, 0x3c, 0x43, 0x3e, 0x26, 0x23, 0x78 }) },
        { "our state with a reference never closed", binaryXml (root + "&amp;&#x41</OrvanePluginState>") },
        // "<1M>&lt; &#x3c;W&lt;ito&<1>&l&#x3c;": the name of an unknown entity ("<1>&l&#x3c") is
        // parsed again as markup, and its reference runs past the end of the name.
        { "an unknown entity read again as markup", bytes ({ 0x56, 0x43, 0x32, 0x21, 0x43, 0x32, 0x27, 0x7e, 0x3c, 0x31, 0x4d, 0x3e,
                                                             0x26, 0x6c, 0x74, 0x3b, 0x20, 0x26, 0x23, 0x78, 0x33, 0x63, 0x3b, 0x57,
                                                             0x26, 0x6c, 0x74, 0x3b, 0x69, 0x74, 0x6f, 0x26, 0x3c, 0x31, 0x3e, 0x26,
                                                             0x6c, 0x26, 0x23, 0x78, 0x33, 0x63, 0x3b }) },
        { "our state with an unknown entity", binaryXml (root + "&nbsp;</OrvanePluginState>") },
    };

    for (const auto& c : cases)
    {
        std::optional<PluginStateContents> contents;
        ASSERT_TRUE (readsWithin (c.block, std::chrono::seconds (10), contents)) << c.what << " did not return";
        EXPECT_EQ (contents.has_value(), c.read) << c.what;

        if (contents.has_value())
        {
            EXPECT_EQ (contents->editorWidth, 1500) << c.what;
        }
    }

    // A long text full of references is checked in one pass, not one pass per reference.
    std::optional<PluginStateContents> references;
    ASSERT_TRUE (readsWithin (binaryXml (root + juce::String::repeatedString ("&amp;", 200000) + "</OrvanePluginState>"),
                              std::chrono::seconds (10), references)) << "a long text of references did not return";
    EXPECT_TRUE (references.has_value());

    // Our own state, with its declaration and text that is not ASCII, still reads.
    auto named = juce::var (new juce::DynamicObject());
    named.getDynamicObject()->setProperty ("bankName", juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 & \"Bells\" \xe2\x99\xab")));
    const auto written = writePluginStateBlob (1500, 1200, named);
    std::optional<PluginStateContents> contents;
    ASSERT_TRUE (readsWithin (written, std::chrono::seconds (10), contents));
    ASSERT_TRUE (contents.has_value());
    EXPECT_EQ (contents->editorState["bankName"].toString(), named["bankName"].toString());
}
