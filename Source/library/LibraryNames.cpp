#include "library/LibraryNames.h"

#include "device/ProgramImage.h"
#include "library/SafeFileWriter.h"

namespace
{
constexpr juce::juce_wchar firstPrintable = 32;
constexpr juce::juce_wchar lastPrintable = 126;

/** A fallback no caller has any reason to pass; used when a fallback leaves nothing. */
constexpr const char* lastResortStem = "file";

bool isPrintableAscii (juce::juce_wchar c) noexcept
{
    return c >= firstPrintable && c <= lastPrintable;
}

bool isAsciiLetterOrDigit (juce::juce_wchar c) noexcept
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

/** Steps 2 to 4 of the stem rule: filter, collapse dashes, trim dashes. */
juce::String filterStem (const juce::String& source)
{
    juce::String result;
    result.preallocateBytes (static_cast<size_t> (fileNameStemMaximumLength) + 1);
    int length = 0;

    for (auto p = source.getCharPointer(); ! p.isEmpty() && length < fileNameStemMaximumLength;)
    {
        const auto c = p.getAndAdvance();

        if (isAsciiLetterOrDigit (c))
        {
            result += c;
            ++length;
        }
        else if (c == ' ' || c == '-' || c == '_')
        {
            result += '-';
            ++length;
        }
    }

    while (result.contains ("--"))
        result = result.replace ("--", "-");

    return result.trimCharactersAtStart ("-").trimCharactersAtEnd ("-");
}
} // namespace

juce::String printableAsciiCharacters()
{
    juce::String characters;

    for (auto c = firstPrintable; c <= lastPrintable; ++c)
        characters += c;

    return characters;
}

juce::String sanitizeA6Name (const juce::String& text)
{
    const auto source = text.replaceCharacters ("\r\n\t", "   ").trim();

    juce::String result;
    int length = 0;

    for (auto p = source.getCharPointer(); ! p.isEmpty() && length < a6NameMaximumLength;)
    {
        const auto c = p.getAndAdvance();

        if (isPrintableAscii (c))
        {
            result += c;
            ++length;
        }
    }

    return result.trim();
}

juce::String sanitizeA6NameFromTemporary (juce::String&& text)
{
    const auto source = std::move (text);
    return sanitizeA6Name (source);
}

juce::String normalizeName (const juce::String& text)
{
    const auto source = text.trim().toLowerCase();

    juce::String result;
    bool previousWasWhitespace = false;

    for (auto p = source.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        if (juce::CharacterFunctions::isWhitespace (c))
        {
            if (result.isNotEmpty() && ! previousWasWhitespace)
                result += ' ';

            previousWasWhitespace = true;
        }
        else
        {
            result += c;
            previousWasWhitespace = false;
        }
    }

    return result.trim();
}

juce::String makeFileNameStem (const juce::String& text, const juce::String& fallback)
{
    const auto trimmed = text.trim();
    auto stem = filterStem (trimmed.isNotEmpty() ? trimmed : fallback);

    if (stem.isEmpty())
    {
        // The fallbacks are the program's own texts ("program-007", "bank" ...) and are
        // returned as given; one that could not name a file by itself is filtered too.
        if (isSafeFileNameComponent (fallback))
            return fallback;

        stem = filterStem (fallback);

        if (stem.isEmpty())
            stem = lastResortStem;
    }

    if (isReservedDeviceName (stem))
        stem += '_';

    return stem;
}

bool isReservedDeviceName (const juce::String& stem)
{
    const auto upper = stem.toUpperCase();

    // CONIN$ and CONOUT$ open the console on Windows just as CON does.
    if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL" || upper == "CONIN$" || upper == "CONOUT$")
        return true;

    // Windows also reserves the superscript digits 1, 2 and 3 after COM and LPT.
    return upper.length() == 4
        && (upper.startsWith ("COM") || upper.startsWith ("LPT"))
        && (juce::CharacterFunctions::isDigit (upper[3])
            || upper[3] == 0xb9 || upper[3] == 0xb2 || upper[3] == 0xb3);
}

bool isSafeFileNameComponent (const juce::String& fileName)
{
    if (fileName.isEmpty() || fileName.length() > 255 || fileName == "." || fileName == "..")
        return false;

    for (auto p = fileName.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        if (c < firstPrintable || c == 127 || juce::String ("<>:\"/\\|?*").containsChar (c))
            return false;
    }

    if (fileName.endsWithChar ('.') || fileName.endsWithChar (' '))
        return false;

    const auto beforeFirstDot = fileName.upToFirstOccurrenceOf (".", false, false);
    return ! isReservedDeviceName (beforeFirstDot.trimEnd());
}

juce::File childFileWithin (const juce::File& folder, const juce::String& fileName)
{
    if (folder == juce::File() || ! isSafeFileNameComponent (fileName))
        return {};

    return fileNamedIn (folder, fileName);
}

juce::File ensureFileExtension (const juce::File& file, const juce::String& extension)
{
    if (file == juce::File())
        return {};

    const auto dotted = extension.startsWithChar ('.') ? extension : "." + extension;
    const auto name = file.getFileName();

    // Dots that start a name start no extension: they only hide the file (".Dark" is stored as
    // ".Dark.a6p", ".a6p" as ".a6p.a6p").
    const auto leadingDots = name.length() - name.trimCharactersAtStart (".").length();

    if (name.endsWithIgnoreCase (dotted) && name.length() - dotted.length() >= leadingDots)
        return file;

    // The name is the one typed in the dialog: never read as a path ("~Dark" is no home folder),
    // and cut rather than made too long for the file system by the extension.
    const auto lastDot = name.lastIndexOfChar ('.');
    const auto base = lastDot >= leadingDots ? name.substring (0, lastDot) : name;
    return fittedFileNamedIn (file.getParentDirectory(), base, dotted);
}

int findBankIndexById (const juce::String& id, const BankTable<juce::String>& bankIds)
{
    for (size_t bank = 0; bank < bankIds.size(); ++bank)
        if (bankIds[bank] == id)
            return static_cast<int> (bank);

    return -1;
}

juce::String programNameTextFromDump (const std::vector<juce::uint8>& image)
{
    return programNameFromImage (image);
}
