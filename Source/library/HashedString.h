#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <random>

/** A string read from outside with a hash of its UTF-8 bytes, as the key of a table of names or
    keys: it is hashed once, in time proportional to its length, and compared with another in
    full only when their hashes are equal. The framework's own look-ups (StringArray::indexOf,
    XmlElement::hasAttribute, its table of identifiers) compare a string in full with many
    others, which costs many times their length when they share a long prefix, and a fixed hash
    can be given strings that all share one hash. This one is the bytes as a polynomial modulo
    2^61 - 1 at a point drawn at random once per run: two different strings of n bytes share a
    hash with a chance of at most n in 2^61, and no text can be made whose strings share one on
    purpose. */
struct HashedString
{
    explicit HashedString (const juce::String& s) : text (s), hash (hashOf (s)) {}

    bool operator== (const HashedString& other) const noexcept { return hash == other.hash && text == other.text; }

    /** The hash kept, for std::unordered_map and std::unordered_set. */
    struct Hash
    {
        size_t operator() (const HashedString& s) const noexcept { return static_cast<size_t> (s.hash); }
    };

    juce::String text;
    std::uint64_t hash;

private:
    static constexpr std::uint64_t modulus = (std::uint64_t { 1 } << 61) - 1;

    static std::uint64_t hashOf (const juce::String& s) noexcept
    {
        static const auto point = []
        {
            std::random_device device;
            const auto drawn = (static_cast<std::uint64_t> (device()) << 32) ^ device();
            return 256 + drawn % (modulus - 512);
        }();

        std::uint64_t result = 0;

        // Each byte counts one more than its value, so that no string is a zero term.
        for (auto* byte = s.toRawUTF8(); *byte != 0; ++byte)
        {
            result = multiply (result, point) + static_cast<unsigned char> (*byte) + 1;

            if (result >= modulus)
                result -= modulus;
        }

        return result;
    }

    /** a * b modulo 2^61 - 1, for a and b below it, in 64-bit arithmetic: 2^61 is 1. */
    static std::uint64_t multiply (std::uint64_t a, std::uint64_t b) noexcept
    {
        const auto aHigh = a >> 32, aLow = a & 0xffffffffu, bHigh = b >> 32, bLow = b & 0xffffffffu;
        const auto middle = aHigh * bLow + aLow * bHigh;   // below 2^62
        const auto low = aLow * bLow;
        auto sum = ((aHigh * bHigh) << 3) + (middle >> 29) + ((middle & ((std::uint64_t { 1 } << 29) - 1)) << 32)
                 + (low >> 61) + (low & modulus);
        sum = (sum >> 61) + (sum & modulus);
        return sum >= modulus ? sum - modulus : sum;
    }
};
