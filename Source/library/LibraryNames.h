#pragma once

#include "library/LibraryModel.h"

#include <juce_core/juce_core.h>

#include <vector>

/** The longest Program or bank name the A6 stores. */
constexpr int a6NameMaximumLength = 16;

/** The longest file-name stem made from a name (before dashes are collapsed and trimmed). */
constexpr int fileNameStemMaximumLength = 48;

/** The 95 printable ASCII characters, codes 32..126 in ascending order: the characters an
    A6 name may hold. */
juce::String printableAsciiCharacters();

/** Makes a text into an A6 name: line breaks and tabs become blanks, the text is trimmed,
    then the first 16 printable ASCII characters are kept (any other character is dropped
    and does not count), and the result is trimmed again. The result may be empty. */
juce::String sanitizeA6Name (const juce::String& text);

/** sanitizeA6Name on a text the caller gives up. */
juce::String sanitizeA6NameFromTemporary (juce::String&& text);

/** The form under which names are compared: trimmed, lower case, every run of white space
    inside the text reduced to one blank. */
juce::String normalizeName (const juce::String& text);

/** The file-name stem of a name: ASCII letters and digits are kept, blanks, '-' and '_'
    become '-', everything else is dropped; at most 48 characters are taken, runs of '-' are
    collapsed and '-' is trimmed from both ends. A blank text uses the fallback as its
    source; when nothing is left, the fallback itself is returned.

    The stem never names anything outside its folder: it holds no separator, dot or other
    reserved character, and a stem that would be a Windows device name (CON, NUL, COM1 ...)
    gets a trailing '_'. A fallback that could not stand as a file name by itself is
    filtered like a name, and "file" stands in when nothing of it is left. */
juce::String makeFileNameStem (const juce::String& text, const juce::String& fallback);

/** True for CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM0..COM9 and LPT0..LPT9 (also with a
    superscript 1, 2 or 3) in any letter case: names that Windows takes as devices, whatever
    extension follows them. */
bool isReservedDeviceName (const juce::String& stem);

/** True when a text can be used as the name of one file inside a folder on every platform
    the program runs on: not empty, at most 255 characters, no path separator, drive colon,
    control or reserved character (< > : " / \ | ? *), not "." or "..", no trailing dot or
    blank, and no Windows device name before its first dot. */
bool isSafeFileNameComponent (const juce::String& fileName);

/** The file of that name directly inside the folder, or an empty file when the name is not
    a safe file-name component or the folder is empty. A name can never reach outside the
    folder through this function. */
juce::File childFileWithin (const juce::File& folder, const juce::String& fileName);

/** The file with the given extension: an empty file stays empty; the extension gets a
    leading '.' when it has none; a name that already ends in the extension (letter case
    ignored) is kept as it is; otherwise the part of the name from its last '.' on is
    replaced by the extension (appended when the name has no '.'), in the same folder. Dots
    that start a name start no extension (".Dark" gives ".Dark.a6p"). The
    name is never read as a path, and the part before the extension is cut when the name
    would otherwise be too long for the file system. */
juce::File ensureFileExtension (const juce::File& file, const juce::String& extension);

/** The index 0..4 of the first bank id that equals the id exactly (letter case and blanks
    count), or -1 when none does. */
int findBankIndexById (const juce::String& id, const BankTable<juce::String>& bankIds);

/** The name stored in an unpacked Program image: the characters 0x20..0x7E among bytes
    2-17, in order, trimmed of blanks at both ends. Empty for an empty image. */
juce::String programNameTextFromDump (const std::vector<juce::uint8>& image);
