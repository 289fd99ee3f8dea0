/*
 * Holds the out-of-line part of ByteReader: two failure messages, and the string read that
 * LengthPrefixedString falls back to when its short ASCII case does not apply. That fast path
 * leaves pos_ untouched when it gives up, so the prefix is decoded here from its first byte.
 */
#include "nrbf/byte_reader.hpp"

#include <string>

#include "nrbf/failure.hpp"

namespace nrbf {

void ByteReader::FailTruncated(std::size_t count, std::string_view what) const {
    FailAt(pos_, "truncated: " + std::string(what) + " needs " + std::to_string(count) + " bytes but " +
                     std::to_string(Remaining()) + " are left");
}

void ByteReader::FailNegative(std::string_view what, std::int32_t value) const {
    // Count has already consumed the four bytes, so stepping back 4 reports where the value
    // begins.
    FailAt(pos_ - 4, std::string(what) + " " + std::to_string(value) + " is negative");
}

std::string_view ByteReader::AnyLengthPrefixedString(std::string_view what, std::size_t maxBytes) {
    const std::size_t at = pos_;
    // Seven bits a byte, low first; the high bit says another byte follows. An int32
    // length needs at most five bytes, the fifth carrying only three bits.
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        const std::uint8_t b = U8(what);
        if (i == 4 && (b & 0x80)) FailAt(at, "the length of " + std::string(what) + " runs past 5 bytes");
        // The fifth byte is shifted by 28, so 0x07 fills bits 28 to 30 and 0x08 would reach the
        // sign bit of an int32.
        if (i == 4 && b > 0x07) FailAt(at, "the length of " + std::string(what) + " exceeds 2147483647");
        // Prefix bytes AC 02 give 0x2C + (2 << 7) = 300.
        length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) break;
    }
    if (length > Remaining()) {
        FailAt(at, std::string(what) + " length " + std::to_string(length) + " exceeds the " +
                       std::to_string(Remaining()) + " bytes left");
    }
    if (length > maxBytes) {
        FailAt(at, std::string(what) + " length " + std::to_string(length) + " exceeds the limit of " +
                       std::to_string(maxBytes) + " bytes");
    }
    const std::size_t start = pos_;
    const std::string_view text = Bytes(length, what);
    if (!IsValidUtf8(text)) FailAt(start, std::string(what) + " is not valid UTF-8");
    return text;
}

}  // namespace nrbf
