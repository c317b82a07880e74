#include "library/BoundedFile.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

#if JUCE_WINDOWS
#else
 #include <fcntl.h>
 #include <sys/stat.h>
 #include <unistd.h>
#endif

namespace
{
/** Read in pieces of this size at first; a file that says it is larger grows the buffer to
    its claimed size, one that is larger than it claims grows it by doubling. */
constexpr size_t firstPieceBytes = 64 * 1024;

/** Fills the block with at most limit bytes from read (pointer, room) -> bytes read, 0 at
    the end, -1 on an error; the block ends up exactly as long as what was read. False on an
    error. */
template <typename ReadSome>
bool readUpTo (juce::MemoryBlock& block, size_t limit, size_t sizeHint, ReadSome&& readSome)
{
    block.setSize (juce::jmin (limit, juce::jmax (firstPieceBytes, sizeHint + 1)));
    size_t size = 0;

    for (;;)
    {
        if (size == block.getSize())
        {
            if (size >= limit)
                break;

            block.setSize (juce::jmin (limit, size * 2));
        }

        const auto got = readSome (static_cast<char*> (block.getData()) + size, block.getSize() - size);

        if (got < 0)
            return false;

        if (got == 0)
            break;

        size += static_cast<size_t> (got);
    }

    block.setSize (size);
    return true;
}

/** Text in UTF-16 of the given byte order, its surrogates paired; nothing for an odd byte
    count, a lone surrogate or a zero character. */
std::optional<juce::String> utf16Text (const juce::uint8* bytes, size_t size, bool bigEndian)
{
    if (size % 2 != 0)
        return std::nullopt;

    const auto unitAt = [bytes, bigEndian] (size_t i)
    {
        return bigEndian ? static_cast<juce::uint32> ((bytes[i] << 8) | bytes[i + 1])
                         : static_cast<juce::uint32> (bytes[i] | (bytes[i + 1] << 8));
    };

    juce::MemoryOutputStream utf8 (size + size / 2);

    for (size_t i = 0; i < size; i += 2)
    {
        auto character = unitAt (i);

        if (character == 0 || (character >= 0xdc00 && character <= 0xdfff))
            return std::nullopt;

        if (character >= 0xd800 && character <= 0xdbff)
        {
            if (i + 4 > size)
                return std::nullopt;

            const auto low = unitAt (i + 2);

            if (low < 0xdc00 || low > 0xdfff)
                return std::nullopt;

            character = 0x10000 + ((character - 0xd800) << 10) + (low - 0xdc00);
            i += 2;
        }

        utf8.appendUTF8Char (static_cast<juce::juce_wchar> (character));
    }

    return utf8.toUTF8();
}

/** Each byte a character of Windows-1252, as the framework's loadFileAsString reads bytes
    that are not UTF-8. Decoded here: the framework's reader, handed what follows a UTF-8
    byte-order mark, takes FE FF or FF FE there for UTF-16's and reads the rest as UTF-16 at
    an odd address. */
juce::String windows1252Text (const char* text, size_t size)
{
    juce::MemoryOutputStream utf8 (size + size / 2);

    for (size_t i = 0; i < size; ++i)
        utf8.appendUTF8Char (juce::CharacterFunctions::getUnicodeCharFromWindows1252Codepage (static_cast<juce::uint8> (text[i])));

    return utf8.toUTF8();
}

#if ! JUCE_WINDOWS
FileReadOutcome outcomeOfType (mode_t mode) noexcept
{
    if (S_ISREG (mode))
        return FileReadOutcome::read;

    return S_ISDIR (mode) ? FileReadOutcome::folder : FileReadOutcome::notRegular;
}

/** The outcome of a failed stat, open or read, with the system's words for it. */
void takeError (BoundedFileRead& result, int error)
{
    result.outcome = error == ENOENT || error == ENOTDIR ? FileReadOutcome::absent : FileReadOutcome::unreadable;
    result.systemReason = juce::String (std::generic_category().message (error));
}

/** Closes its descriptor when it goes. */
struct Descriptor
{
    explicit Descriptor (int d) noexcept : fd (d) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close (fd);
    }

    const int fd;
    JUCE_DECLARE_NON_COPYABLE (Descriptor)
};

BoundedFileRead readPath (const char* path, size_t limit)
{
    BoundedFileRead result;
    struct stat found {};

    // The type is looked at first, so that a device is never opened at all (opening some does
    // something).
    if (::stat (path, &found) != 0)
    {
        takeError (result, errno);
        return result;
    }

    if (! S_ISREG (found.st_mode))
    {
        result.outcome = outcomeOfType (found.st_mode);
        return result;
    }

    // Should a named pipe take the file's place in between, opening it without waiting returns
    // at once instead of waiting for a writer, and the opened file's type refuses it.
    const Descriptor file (::open (path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));

    if (file.fd < 0)
    {
        takeError (result, errno);
        return result;
    }

    struct stat opened {};

    if (::fstat (file.fd, &opened) != 0)
    {
        takeError (result, errno);
        return result;
    }

    if (! S_ISREG (opened.st_mode))
    {
        result.outcome = outcomeOfType (opened.st_mode);
        return result;
    }

    // The size it reports is only a hint: the file may grow while it is read.
    const auto hint = opened.st_size > 0 ? static_cast<size_t> (juce::jmin (static_cast<juce::int64> (opened.st_size),
                                                                             static_cast<juce::int64> (limit)))
                                         : size_t {};

    auto readError = 0;
    const auto readWhole = readUpTo (result.bytes, limit, hint, [&file, &readError] (char* into, size_t room) -> juce::int64
    {
        for (;;)
        {
            const auto got = ::read (file.fd, into, room);

            if (got >= 0 || errno != EINTR)
            {
                readError = got < 0 ? errno : 0;
                return static_cast<juce::int64> (got);
            }
        }
    });

    if (readWhole)
        result.outcome = FileReadOutcome::read;
    else
        takeError (result, readError);

    return result;
}
#else
BoundedFileRead readPath (const juce::File& file, size_t limit)
{
    BoundedFileRead result;

    if (file.isDirectory())
    {
        result.outcome = FileReadOutcome::folder;
        return result;
    }

    if (! file.existsAsFile())
        return result;

    juce::FileInputStream in (file);

    if (in.failedToOpen())
    {
        result.outcome = FileReadOutcome::unreadable;
        result.systemReason = in.getStatus().getErrorMessage();
        return result;
    }

    const auto readWhole = readUpTo (result.bytes, limit, 0, [&in] (char* into, size_t room) -> juce::int64
    {
        return in.read (into, static_cast<int> (juce::jmin (room, static_cast<size_t> (1 << 30))));
    });

    result.outcome = readWhole ? FileReadOutcome::read : FileReadOutcome::unreadable;
    return result;
}
#endif
} // namespace

BoundedFileRead readBoundedFile (const juce::File& file, juce::int64 maximumBytes)
{
    const auto path = file.getFullPathName();

    if (path.isEmpty())
        return {};

    // One byte more than the bound tells a larger file from one of exactly the bound.
    const auto bound = static_cast<size_t> (juce::jlimit (juce::int64 {}, static_cast<juce::int64> (std::numeric_limits<int>::max()) - 1,
                                                          maximumBytes));
   #if JUCE_WINDOWS
    auto result = readPath (file, bound + 1);
   #else
    auto result = readPath (path.toRawUTF8(), bound + 1);
   #endif

    if (result.outcome == FileReadOutcome::read && result.bytes.getSize() > bound)
    {
        result.outcome = FileReadOutcome::tooLarge;
        result.bytes.reset();
    }

    if (result.outcome != FileReadOutcome::read)
        result.bytes.reset();

    return result;
}

juce::String describeUnreadFile (const juce::File& file, const BoundedFileRead& read, juce::int64 maximumBytes)
{
    switch (read.outcome)
    {
        case FileReadOutcome::read:
            return {};
        case FileReadOutcome::absent:
        {
            const auto reason = read.systemReason.isNotEmpty() ? read.systemReason
                                                               : juce::String (std::generic_category().message (ENOENT));

            // The link is listed where its target is not: the user sees a file the system says
            // is not there.
            if (file != juce::File() && file.isSymbolicLink())
                return reason + "; it is a link to " + file.getNativeLinkedTarget();

            return reason;
        }
        case FileReadOutcome::folder:
            return juce::String (std::generic_category().message (EISDIR));
        case FileReadOutcome::notRegular:
            return "not a regular file";
        case FileReadOutcome::tooLarge:
            return "larger than " + juce::File::descriptionOfSizeInBytes (maximumBytes);
        case FileReadOutcome::unreadable:
            return read.systemReason.isNotEmpty() ? read.systemReason : juce::String ("the system could not read it");
    }

    return {};
}

bool isNamedPipeOrDevice (const juce::File& file)
{
   #if JUCE_WINDOWS
    juce::ignoreUnused (file);
    return false;
   #else
    struct stat found {};
    return file != juce::File() && ::stat (file.getFullPathName().toRawUTF8(), &found) == 0
        && outcomeOfType (found.st_mode) == FileReadOutcome::notRegular;
   #endif
}

std::optional<juce::MemoryBlock> readBoundedFileBytes (const juce::File& file, juce::int64 maximumBytes)
{
    auto read = readBoundedFile (file, maximumBytes);

    if (read.outcome != FileReadOutcome::read)
        return std::nullopt;

    return std::move (read.bytes);
}

bool isWholeUtf8Text (const char* bytes, size_t size)
{
    return size <= static_cast<size_t> (std::numeric_limits<int>::max())
        && juce::CharPointer_UTF8::isValidString (bytes, static_cast<int> (size));
}

std::optional<juce::String> textOfFileBytes (const void* data, size_t size, TextEncodings encodings)
{
    const auto* bytes = static_cast<const juce::uint8*> (data);

    if (size >= 2 && ((bytes[0] == 0xff && bytes[1] == 0xfe) || (bytes[0] == 0xfe && bytes[1] == 0xff)))
        return utf16Text (bytes + 2, size - 2, bytes[0] == 0xfe);

    auto text = static_cast<const char*> (data);

    if (size >= 3 && juce::CharPointer_UTF8::isByteOrderMark (text))
    {
        text += 3;
        size -= 3;
    }

    if ((size > 0 && std::memchr (text, 0, size) != nullptr) || size > static_cast<size_t> (std::numeric_limits<int>::max()))
        return std::nullopt;

    if (isWholeUtf8Text (text, size))
        return juce::String::fromUTF8 (text, static_cast<int> (size));

    if (encodings == TextEncodings::unicodeOrWindows1252)
        return windows1252Text (text, size);

    return std::nullopt;
}

std::optional<juce::String> readBoundedTextFile (const juce::File& file, juce::int64 maximumBytes, TextEncodings encodings)
{
    const auto bytes = readBoundedFileBytes (file, maximumBytes);

    if (! bytes.has_value())
        return std::nullopt;

    return textOfFileBytes (bytes->getData(), bytes->getSize(), encodings);
}
