/*
 * Turns an override store into a JSON document and back. Writing goes through the store's getters;
 * reading clears the store and fills its containers directly. A wrong format, version or targets
 * list rejects the whole document, while a bad entry inside a list is skipped or clamped and the
 * rest still loads. The small readers at the top carry that tolerance, as they report a missing
 * value as nothing instead of failing. Reloading the store from its current file ends in the same
 * reader.
 */
#include "layout/LayoutOverridesJson.h"

#include "layout/LayoutFiles.h"
#include "library/DocumentJson.h"

#include <cmath>

namespace
{
using StyleOverride = A6LayoutOverrideStore::StyleOverride;

/** A key's value, or nothing when it is missing, null or a number that is not finite. */
std::optional<juce::var> presentValue (const juce::var& object, const juce::Identifier& key)
{
    // Null for any value that is not an object, so callers may pass whatever the document held.
    const auto* properties = object.getDynamicObject();

    if (properties == nullptr || ! properties->hasProperty (key))
        return std::nullopt;

    const auto value = properties->getProperty (key);

    if (value.isVoid() || value.isUndefined() || (value.isDouble() && ! std::isfinite (static_cast<double> (value))))
        return std::nullopt;

    return value;
}

/** An integer key read with saturation and clamped to the range. */
std::optional<int> readInteger (const juce::var& object, const juce::Identifier& key, int low, int high)
{
    // The limit is applied in 64 bits before the cast. With a range up to 1000000, a stored
    // 5000000000 becomes 1000000 instead of wrapping in an int.
    if (const auto value = presentValue (object, key))
        return static_cast<int> (juce::jlimit<juce::int64> (low, high, documentInteger (*value)));

    return std::nullopt;
}

/** A number key clamped to the range; a text that reads as no finite number counts as missing. */
std::optional<float> readNumber (const juce::var& object, const juce::Identifier& key, float low, float high)
{
    // presentValue tests only values stored as doubles, so a text needs its own finite test after
    // conversion. The clamp runs in double, so 1e300 is brought into range before it is narrowed
    // to float.
    if (const auto value = presentValue (object, key))
        if (const auto number = static_cast<double> (*value); std::isfinite (number))
            return static_cast<float> (juce::jlimit (static_cast<double> (low), static_cast<double> (high), number));

    return std::nullopt;
}

std::optional<juce::String> readText (const juce::var& object, const juce::Identifier& key)
{
    if (const auto value = presentValue (object, key))
        return documentText (*value);

    return std::nullopt;
}

juce::String trimmedText (const juce::var& object, const juce::Identifier& key)
{
    // A missing id and a blank one both come out empty, so callers need a single test.
    return readText (object, key).value_or (juce::String()).trim();
}

/** The style of one "styles" entry as it stands, before normalising. */
StyleOverride readStyle (const juce::var& entry, const juce::String& id, bool withRowTexts)
{
    StyleOverride style;
    // The ranges here only keep the numbers small enough to convert; normalising clamps them.
    constexpr int wide = 1000000;
    style.fontSize = readNumber (entry, "fontSize", -1.0e6f, 1.0e6f);
    style.visualSize = readInteger (entry, "visualSize", -wide, wide);

    // For a document older than version 8 the text of a digital effect row is ignored, while the
    // entry's other style values are still read.
    if (withRowTexts || ! A6LayoutOverrideStore::isDigitalEffectRowTextId (id))
        style.text = readText (entry, "text");

    // The optional is set only when the key is present, so an explicit false overrides the default
    // while a missing key leaves it alone.
    if (const auto bold = presentValue (entry, "bold"))
        style.bold = static_cast<bool> (*bold);

    style.buttonStyle = readText (entry, "buttonStyle");
    style.ledColor = readText (entry, "ledColor");
    style.lcdTextScale = readNumber (entry, "lcdTextScale", -1.0e6f, 1.0e6f);
    style.lcdHorizontalInset = readInteger (entry, "lcdHorizontalInset", -wide, wide);
    style.lcdVerticalInset = readInteger (entry, "lcdVerticalInset", -wide, wide);
    style.lcdVerticalShift = readInteger (entry, "lcdVerticalShift", -wide, wide);
    style.textVerticalShift = readInteger (entry, "textVerticalShift", -wide, wide);
    return style;
}

template <typename Function>
void forEachObject (const juce::var& list, Function&& function)
{
    // A missing section arrives here as a value that is no array and reads as an empty list. This
    // is why a document without styles, page heights or groups still loads.
    if (const auto* array = list.getArray())
        for (const auto& element : *array)
            if (element.isObject())
                function (element);
}

juce::var stringArray (const std::vector<juce::String>& texts)
{
    juce::Array<juce::var> array;

    for (const auto& text : texts)
        array.add (text);

    return array;
}

/** The kind written for an id: the registered target's, else the recorded one. */
juce::String kindFor (const A6LayoutOverrideStore& store, const A6LayoutOverrideStore::KindMap& recorded,
                      const juce::String& id)
{
    if (const auto* target = store.findLayoutTarget (id))
        return target->kind;

    // The kind recorded on reading is the fallback for an id that has no registered target now, so
    // saving again does not drop its type from the file.
    const auto found = recorded.find (id);
    return found != recorded.end() ? found->second : juce::String();
}

void setTypeIfKnown (juce::DynamicObject& entry, const juce::String& kind)
{
    if (kind.isNotEmpty())
        entry.setProperty ("type", kind);
}
} // namespace

std::optional<juce::Rectangle<int>> layoutRectangleFromJson (const juce::var& value)
{
    constexpr int wide = 1000000;
    const auto x = readInteger (value, "x", -wide, wide);
    const auto y = readInteger (value, "y", -wide, wide);
    const auto width = readInteger (value, "width", -wide, wide);
    const auto height = readInteger (value, "height", -wide, wide);

    // All four numbers are required. A rectangle without a height is refused as a whole, not
    // completed with a zero.
    if (! (x && y && width && height))
        return std::nullopt;

    return clampLayoutRectangle ({ *x, *y, *width, *height });
}

juce::var layoutRectangleToJson (juce::Rectangle<int> bounds)
{
    const auto clamped = clampLayoutRectangle (bounds);
    auto* object = new juce::DynamicObject();
    object->setProperty ("x", clamped.getX());
    object->setProperty ("y", clamped.getY());
    object->setProperty ("width", clamped.getWidth());
    object->setProperty ("height", clamped.getHeight());
    return juce::var (object);
}

juce::var buildLayoutOverridesJson (const A6LayoutOverrideStore& store)
{
    auto* root = new juce::DynamicObject();
    // The var takes a counted reference to root at once, so the object is owned while the rest of
    // the function fills it through the raw pointer.
    const juce::var document (root);
    root->setProperty ("format", layoutOverridesFormat);
    root->setProperty ("version", layoutOverridesVersion);
    root->setProperty ("minimumEditorLayoutSchema", layoutOverridesVersion);

    juce::Array<juce::var> targets;

    for (const auto& [id, bounds] : store.getBoundsOverrides())
    {
        auto entry = layoutRectangleToJson (bounds);
        entry.getDynamicObject()->setProperty ("id", id);
        setTypeIfKnown (*entry.getDynamicObject(), kindFor (store, store.getBoundsKinds(), id));
        targets.add (entry);
    }

    root->setProperty ("targets", targets);
    root->setProperty ("layerOrder", stringArray (store.getLayerOrder()));

    juce::Array<juce::var> styles;

    for (const auto& [id, style] : store.getStyleOverrides())
    {
        auto* entry = new juce::DynamicObject();
        // The array's var shares the object, so properties set through entry after this line still
        // reach the document.
        styles.add (juce::var (entry));
        entry->setProperty ("id", id);
        setTypeIfKnown (*entry, kindFor (store, store.getStyleKinds(), id));

        const auto setIf = [entry] (const char* key, const auto& field)
        {
            // An unset field writes no key, and the reader then leaves it unset again. A set field
            // is written even when it holds false, 0 or an empty text.
            if (field.has_value())
            {
                // Floats are widened to double, which is exact; readNumber narrows them again on
                // loading.
                if constexpr (std::is_floating_point_v<std::decay_t<decltype (*field)>>)
                    entry->setProperty (key, static_cast<double> (*field));
                else
                    entry->setProperty (key, *field);
            }
        };

        setIf ("fontSize", style.fontSize);
        setIf ("visualSize", style.visualSize);
        setIf ("text", style.text);
        setIf ("bold", style.bold);
        setIf ("buttonStyle", style.buttonStyle);
        setIf ("ledColor", style.ledColor);
        setIf ("lcdTextScale", style.lcdTextScale);
        setIf ("lcdHorizontalInset", style.lcdHorizontalInset);
        setIf ("lcdVerticalInset", style.lcdVerticalInset);
        setIf ("lcdVerticalShift", style.lcdVerticalShift);
        setIf ("textVerticalShift", style.textVerticalShift);
    }

    root->setProperty ("styles", styles);

    juce::Array<juce::var> pageHeights;

    for (const auto& [id, height] : store.getPageHeights())
    {
        auto* entry = new juce::DynamicObject();
        entry->setProperty ("id", id);
        entry->setProperty ("height", height);
        pageHeights.add (juce::var (entry));
    }

    root->setProperty ("pageHeights", pageHeights);

    juce::Array<juce::var> groups;

    for (const auto& group : store.getGroups())
    {
        auto* entry = new juce::DynamicObject();
        entry->setProperty ("id", group.id);
        entry->setProperty ("name", group.name);
        entry->setProperty ("locked", group.locked);
        entry->setProperty ("members", stringArray (group.members));
        groups.add (juce::var (entry));
    }

    root->setProperty ("groups", groups);
    return document;
}

// The containers are filled directly and not through the store's setters, so whatever limits them
// has to be applied here: layoutRectangleFromJson clamps the bounds and normaliseStyleOverride the
// styles.
bool readLayoutOverridesJson (A6LayoutOverrideStore& store, const juce::var& document)
{
    // Clearing comes before the first check, so a rejected document leaves the store without
    // overrides. Each return of false comes before the first entry is added.
    store.clearOverrides();

    if (! document.isObject() || documentText (document.getProperty ("format", {})) != layoutOverridesFormat)
        return false;

    // The upper limit is one above the current version on purpose: a far newer number is clamped
    // to that and refused below. With the current version as the limit it would be clamped to a
    // valid one and accepted. A negative number becomes 0 and is refused too, and a missing
    // version counts as 1.
    const auto version = readInteger (document, "version", 0, layoutOverridesVersion + 1).value_or (1);

    if (version < 1 || version > layoutOverridesVersion || ! document.getProperty ("targets", {}).isArray())
        return false;

    forEachObject (document.getProperty ("targets", {}), [&] (const juce::var& entry)
    {
        const auto id = trimmedText (entry, "id");
        const auto bounds = layoutRectangleFromJson (entry);

        // The first usable entry for an id wins. An entry with incomplete bounds does not claim
        // its id, so a later complete one can still take it.
        if (id.isEmpty() || ! bounds.has_value() || store.boundsOverrides.count (id) != 0)
            return;

        store.boundsOverrides[id] = *bounds;

        if (const auto kind = trimmedText (entry, "type"); kind.isNotEmpty())
            store.boundsKinds[id] = kind;
    });

    // The order of the file is kept, and ids are neither checked against the targets nor freed of
    // duplicates.
    if (const auto* layerOrder = document.getProperty ("layerOrder", {}).getArray())
        for (const auto& element : *layerOrder)
            if (const auto id = documentText (element).trim(); id.isNotEmpty())
                store.layerOrder.push_back (id);

    const auto withRowTexts = version >= 8;

    forEachObject (document.getProperty ("styles", {}), [&] (const juce::var& entry)
    {
        const auto id = trimmedText (entry, "id");

        if (id.isEmpty())
            return;

        // Normalising comes before the test for any value, so an entry it leaves with nothing is
        // dropped and does not block a later entry of the same id.
        const auto style = A6LayoutOverrideStore::normaliseStyleOverride (readStyle (entry, id, withRowTexts));

        if (! style.hasAnyValue() || store.styleOverrides.count (id) != 0)
            return;

        store.styleOverrides[id] = style;

        if (const auto kind = trimmedText (entry, "type"); kind.isNotEmpty())
            store.styleKinds[id] = kind;
    });

    forEachObject (document.getProperty ("pageHeights", {}), [&] (const juce::var& entry)
    {
        // Here the last entry for an id wins, unlike in targets and styles. A height of 50 is
        // raised to 100, 30000 is lowered to 20000, and a missing one counts as 100.
        if (const auto id = trimmedText (entry, "id"); id.isNotEmpty())
            store.pageHeights[id] = readInteger (entry, "height", 100, 20000).value_or (100);
    });

    forEachObject (document.getProperty ("groups", {}), [&] (const juce::var& entry)
    {
        LayoutGroup group;
        group.id = trimmedText (entry, "id");
        group.name = trimmedText (entry, "name");

        // Without the key the group keeps the locked state a new LayoutGroup starts with.
        if (const auto locked = presentValue (entry, "locked"))
            group.locked = static_cast<bool> (*locked);

        if (const auto* members = entry.getProperty ("members", {}).getArray())
            for (const auto& member : *members)
                if (const auto id = documentText (member).trim(); id.isNotEmpty())
                    group.members.push_back (id);

        // Blank member ids are already gone when the size is tested, so a group listing "a" and a
        // blank has one member and is dropped.
        if (group.id.isNotEmpty() && group.members.size() >= 2)
            store.groups.push_back (std::move (group));
    });

    return true;
}

// False means the store holds no overrides from the file: a missing file clears it here, and the
// reader clears it before refusing a document. The earlier overrides are gone in both cases, so a
// caller that wants them must keep a copy before reloading.
bool A6LayoutOverrideStore::reloadFromFile()
{
    if (currentFile.getFullPathName().isEmpty() || ! currentFile.existsAsFile())
    {
        clearOverrides();
        return false;
    }

    return readLayoutOverridesJson (*this, parseBoundedJson (loadLayoutText (currentFile)));
}
