/*
 * Decodes, validates and encodes UTF-8 one code point at a time. IsValidUtf8 steps through text
 * with FirstCodePoint, which applies the strict rules, while AppendUtf8 goes the other way and
 * checks nothing, so its caller must pass a valid code point.
 */
#include "nrbf/utf8.hpp"

#include <cstdint>

namespace nrbf {

std::optional<CodePoint> FirstCodePoint(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // char may be signed, in which case bytes from 0x80 up would compare as negative without this
    // cast.
    const auto lead = static_cast<std::uint8_t>(text[0]);
    if (lead < 0x80) return CodePoint{lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;  // below this the sequence is an overlong form
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    // Catches what the bit patterns let through: C0 80 decodes to 0, below 0x80, and lead bytes F5
    // to F7 give values above 0x10FFFF.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    return CodePoint{value, length};
}

bool IsValidUtf8(std::string_view text) {
    if (IsAscii(text)) return true;
    while (!text.empty()) {
        // Runs of ASCII are the common case in saves; skip them without decoding.
        if (static_cast<std::uint8_t>(text[0]) < 0x80) {
            text.remove_prefix(1);
            continue;
        }
        const std::optional<CodePoint> cp = FirstCodePoint(text);
        if (!cp) return false;
        text.remove_prefix(cp->length);
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace nrbf
