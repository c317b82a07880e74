#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>

/** The MONITOR text area: a read-only juce::TextEditor whose text is the status log.

    juce::TextEditor lays out its whole text again on every insert and every caret move, so a
    line appended straight into it costs as much as the log is long, and an applied Program
    appends several. Here the log lives in a plain text buffer, where appending costs only
    the appended text, and the editor is brought up to it at most once per display tick, and
    only while it is visible.

    getText, setText and clear stand in for the editor's own: they read and change the whole
    log, also the part the editor does not show yet. Call them on this class, not through a
    juce::TextEditor reference, which would reach only what is shown. */
class StatusLogEditor : public juce::TextEditor,
                        private juce::Timer
{
public:
    StatusLogEditor();
    ~StatusLogEditor() override;

    /** Adds the text at the very end of the log. The editor shows it on its next display tick,
        with the selection cleared and the view scrolled to the end. */
    void appendToLog (const juce::String& text);

    /** The number of characters (code points, not bytes) in the log. */
    int getLogLength() const noexcept { return logLength; }

    /** The whole log. */
    juce::String getText() const;

    /** Replaces the whole log; the editor shows it on its next display tick. The log sends no
        change message, so the flag only keeps the editor's signature. */
    void setText (const juce::String& newText, bool sendTextChangeMessage = true);

    /** Empties the log and the editor at once. */
    void clear();

    /** Brings the editor up to the log now: what was appended since is inserted at the end
        (or the whole text is set again after a replacement), then the caret moves to the end.
        The display tick calls it; it does nothing while the editor is hidden. */
    void showLoggedText();

    /** True while the log holds text the editor does not show yet. */
    bool hasTextToShow() const noexcept { return replaced || shownBytes < text.size(); }

    /** The log text after a trim that keeps its last keptTail characters: the marker line
        "[older diagnostic log discarded]", then the tail, which begins after the first line
        feed at or after the cut point when one is there that is not the text's last character,
        and at the cut point otherwise. */
    static juce::String trimmedLog (const juce::String& log, int keptTail);

    void visibilityChanged() override;

private:
    void timerCallback() override;
    void requestDisplay();

    std::string text;       // the log in UTF-8
    int logLength = 0;      // characters in text
    size_t shownBytes = 0;  // bytes of text the editor shows, when replaced is false
    bool replaced = false;  // the editor shows text that is no longer the log's beginning

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StatusLogEditor)
};
