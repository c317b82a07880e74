#include "generator/StatusLogEditor.h"

namespace
{
/** The editor's own display rate. */
constexpr int displayTickMilliseconds = 33;
} // namespace

StatusLogEditor::StatusLogEditor() = default;

StatusLogEditor::~StatusLogEditor()
{
    stopTimer();
}

void StatusLogEditor::appendToLog (const juce::String& newText)
{
    if (newText.isEmpty())
        return;

    text.append (newText.toRawUTF8(), newText.getNumBytesAsUTF8());
    logLength += newText.length();
    requestDisplay();
}

juce::String StatusLogEditor::getText() const
{
    return juce::String::fromUTF8 (text.data(), static_cast<int> (text.size()));
}

void StatusLogEditor::setText (const juce::String& newText, bool)
{
    text.assign (newText.toRawUTF8(), newText.getNumBytesAsUTF8());
    logLength = newText.length();
    shownBytes = 0;
    replaced = true;
    requestDisplay();
}

void StatusLogEditor::clear()
{
    stopTimer();
    text.clear();
    logLength = 0;
    shownBytes = 0;
    replaced = false;
    juce::TextEditor::clear();
}

void StatusLogEditor::showLoggedText()
{
    stopTimer();

    if (! isVisible() || ! hasTextToShow())
        return;

    if (replaced)
    {
        juce::TextEditor::setText (getText(), false);
    }
    else
    {
        const auto end = getTotalNumChars();
        setHighlightedRegion ({ end, end });
        moveCaretToEnd();
        insertTextAtCaret (juce::String::fromUTF8 (text.data() + shownBytes, static_cast<int> (text.size() - shownBytes)));
    }

    shownBytes = text.size();
    replaced = false;
    moveCaretToEnd();
}

juce::String StatusLogEditor::trimmedLog (const juce::String& log, int keptTail)
{
    const auto length = log.length();
    const auto start = juce::jmax (0, length - keptTail);
    auto tailStart = start;
    const auto lineFeed = log.indexOfChar (start, '\n');

    if (lineFeed >= 0 && lineFeed + 1 < length)
        tailStart = lineFeed + 1;

    return juce::String ("[older diagnostic log discarded]\n") + log.substring (tailStart);
}

void StatusLogEditor::visibilityChanged()
{
    juce::TextEditor::visibilityChanged();

    // Shown again, it shows the whole log at once rather than a tick later.
    if (isVisible())
        showLoggedText();
}

void StatusLogEditor::timerCallback()
{
    showLoggedText();
}

void StatusLogEditor::requestDisplay()
{
    if (isVisible() && ! isTimerRunning())
        startTimer (displayTickMilliseconds);
}
