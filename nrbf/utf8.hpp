#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nrbf {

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
