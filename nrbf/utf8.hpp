#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace nrbf {

// True when every byte is below 0x80, tested eight at a time: save strings are ASCII.
inline bool IsAscii(std::string_view text) {
    const char* p = text.data();
    std::size_t left = text.size();
    for (; left >= 8; p += 8, left -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080ull) return false;
    }
    if (left >= 4) {
        // The last four bytes and the first four of what is left, which may overlap.
        std::uint32_t head, tail;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + left - 4, 4);
        return !((head | tail) & 0x80808080u);
    }
    for (; left > 0; ++p, --left) {
        if (static_cast<std::uint8_t>(*p) >= 0x80) return false;
    }
    return true;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The code point at the start of `text` and the bytes it takes, or nullopt when the
// text does not start with a valid sequence.
struct CodePoint {
    char32_t value;
    std::size_t length;
};
std::optional<CodePoint> FirstCodePoint(std::string_view text);

void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace nrbf
