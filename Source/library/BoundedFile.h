#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** Reading of files that come from outside: the settings and window state files, library
    documents, layouts, presets, SysEx files and tag tables.

    The framework's own readers trust the size the file system reports and read until the end
    of the file: a symbolic link to a device such as /dev/zero makes them read without end,
    and a named pipe (FIFO) in a file's place blocks the opening for ever. These readers open
    regular files only, never wait for a writer, and read at most their bound in bytes
    whatever size the file claims to have. */

/** What lies at a path, as far as reading it goes. */
enum class FileReadOutcome
{
    read,           ///< a regular file of at most the bound, read whole
    absent,         ///< nothing there (or a symbolic link that leads nowhere)
    folder,         ///< a folder
    notRegular,     ///< a named pipe, a device, a socket: never opened
    tooLarge,       ///< a regular file with more bytes than the bound
    unreadable      ///< a regular file that could not be opened or read (permissions, I/O)
};

struct BoundedFileRead
{
    FileReadOutcome outcome = FileReadOutcome::absent;
    juce::MemoryBlock bytes;   ///< the whole file when read, empty otherwise
    /** For absent and unreadable: the system's own words for what stopped the read, such as
        "Permission denied"; empty where the system gave none. */
    juce::String systemReason;
};

/** Every byte of a regular file (or of one a symbolic link leads to) when it holds at most
    maximumBytes; otherwise only what lies there. Returns promptly whatever lies there. */
BoundedFileRead readBoundedFile (const juce::File& file, juce::int64 maximumBytes);

/** Why a file was not read, in words for a report: the system's own where it gave any ("Permission
    denied", "Is a directory"), else what lies there ("not a regular file", "larger than 32 MB"
    for the bound given). A symbolic link that leads nowhere also says where it leads. Empty when
    the file was read. */
juce::String describeUnreadFile (const juce::File& file, const BoundedFileRead& read, juce::int64 maximumBytes);

/** True for a named pipe, a device or a socket, also behind symbolic links: what no reader
    opens and no writer replaces. */
bool isNamedPipeOrDevice (const juce::File& file);

/** The bytes of readBoundedFile, or nothing when it did not read the file. */
std::optional<juce::MemoryBlock> readBoundedFileBytes (const juce::File& file, juce::int64 maximumBytes);

/** Whether the bytes are whole UTF-8 characters: the framework's text classes step over a
    stray lead byte by the length it announces, past the end of what they were given. */
bool isWholeUtf8Text (const char* bytes, size_t size);

/** The encodings a text file may be in. */
enum class TextEncodings
{
    unicode,                ///< UTF-8, or UTF-16 after its byte-order mark
    unicodeOrWindows1252    ///< the same, and bytes that are not UTF-8 as Windows-1252, as the
                            ///< framework's loadFileAsString reads them (an editor's "ANSI")
};

/** The text of a file's bytes as a text editor writes them: UTF-8, with or without the
    byte-order mark some editors put before it, UTF-16 after its byte-order mark, or where
    allowed Windows-1252. Nothing when they are not whole characters of such a form or hold
    a zero character (no text holds one, and it would end the text early where the rest is
    never checked). */
std::optional<juce::String> textOfFileBytes (const void* bytes, size_t size, TextEncodings encodings = TextEncodings::unicode);

/** The text (see textOfFileBytes) of a file that readBoundedFile reads; nothing otherwise. */
std::optional<juce::String> readBoundedTextFile (const juce::File& file, juce::int64 maximumBytes,
                                                 TextEncodings encodings = TextEncodings::unicode);

/** Bounds of the files the library reads. A Program document is a few kilobytes (a whole
    bank's SysEx in Base64 about 400 kB), an environment with every bank's values and tools
    about ten megabytes. */
constexpr juce::int64 maximumLibraryDocumentBytes = 32 * 1024 * 1024;

/** A SysEx file holds dumps of 2,350 bytes or less; a whole A6 (every bank, Mixes and
    Globals) is well under a megabyte. */
constexpr juce::int64 maximumSysExFileBytes = 16 * 1024 * 1024;
