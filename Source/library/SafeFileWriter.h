#pragma once

#include <juce_core/juce_core.h>

/** Replaces the whole content of a file so that it is either fully replaced or left exactly
    as it was: the bytes go to a hidden temporary file in the target's folder, which is then
    renamed over the target. The target's folder is created (with its parents) when missing.
    A target that is a symbolic link is written where the link points, and stays a link.

    Refuses an empty file and a target that is a folder, a named pipe or a device (also
    behind links). The temporary file never outlives the call. True when the target now holds exactly the given bytes. */
bool replaceFileContentSafely (const juce::File& target, const void* data, size_t numBytes);

/** As replaceFileContentSafely, but returns once the bytes are handed to the system instead
    of waiting until they are on the disk: for diagnostic files written by the hundred in one
    go, where waiting for the disk after each would stall the editor for seconds. */
bool replaceFileContentWithoutWaitingForDisk (const juce::File& target, const void* data, size_t numBytes);

/** replaceFileContentSafely with the text as UTF-8, without a byte-order mark. */
bool replaceFileTextSafely (const juce::File& target, const juce::String& text);

/** The text with every line feed that does not follow a carriage return written as carriage
    return plus line feed; existing CR LF pairs and lone carriage returns stay as they are. */
juce::String withCrLfLineEnds (const juce::String& text);

/** The file of exactly that name directly in the folder. Unlike the framework's getChildFile
    the name is never read as a path: a leading '~' is part of the name, not the home folder.
    The name must be one file name, without a separator and not "." or ".." (names made from
    what a user types are filtered first, see childFileWithin). */
juce::File fileNamedIn (const juce::File& folder, const juce::String& fileName);

/** The longest file name, in bytes of UTF-8, that every file system the program writes to
    takes (255 bytes, or 255 UTF-16 units, which a name of 255 UTF-8 bytes never exceeds). */
inline constexpr int maximumFileNameBytes = 255;

/** The stem, cut at a whole character when needed, so that stem + rest fits
    maximumFileNameBytes. Only the stem gives way: the rest (a time stamp, a number, an
    extension) is what tells the files apart and what readers look for. */
juce::String stemFittingFileName (const juce::String& stem, const juce::String& rest);

/** The file stem + rest in the folder (fileNamedIn), its stem cut where the name would not
    fit (stemFittingFileName). */
juce::File fittedFileNamedIn (const juce::File& folder, const juce::String& stem, const juce::String& rest);

/** The first file of the folder that does not exist yet among stem + tail + extension, then
    stem + tail + "-2" + extension, stem + tail + "-3" + extension and so on. A stem too long
    for the name to fit is cut (stemFittingFileName); the tail, the number and the extension
    are kept whole. */
juce::File firstUnusedNumberedFile (const juce::File& folder, const juce::String& stem, const juce::String& tail,
                                    const juce::String& extension);

/** firstUnusedNumberedFile without a tail. */
juce::File firstUnusedNumberedFile (const juce::File& folder, const juce::String& stem, const juce::String& extension);
