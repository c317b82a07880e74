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

/** The first file of the folder that does not exist yet among stem + extension, then
    stem + "-2" + extension, stem + "-3" + extension and so on. */
juce::File firstUnusedNumberedFile (const juce::File& folder, const juce::String& stem, const juce::String& extension);
