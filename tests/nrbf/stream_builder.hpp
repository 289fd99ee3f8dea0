#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nrbf_test {

// Assembles a stream field by field, independently of the library's writer, so tests
// can state exactly which bytes a record holds (and damage them).
class StreamBuilder {
public:
    // SerializationHeader: root id, header id -1, version 1.0.
    StreamBuilder& Header(std::int32_t rootId = 1) { return Byte(0).I32(rootId).I32(-1).I32(1).I32(0); }
    StreamBuilder& Library(std::int32_t id, std::string_view name) { return Byte(12).I32(id).Str(name); }
    StreamBuilder& String(std::int32_t id, std::string_view text) { return Byte(6).I32(id).Str(text); }
    StreamBuilder& Reference(std::int32_t id) { return Byte(9).I32(id); }
    StreamBuilder& End() { return Byte(11); }

    StreamBuilder& Byte(std::uint8_t b) {
        bytes += static_cast<char>(b);
        return *this;
    }
    StreamBuilder& I32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // A string behind its 7-bit length prefix.
    StreamBuilder& Str(std::string_view text) {
        for (auto n = static_cast<std::uint32_t>(text.size());; n >>= 7) {
            Byte(static_cast<std::uint8_t>((n & 0x7F) | (n >= 0x80 ? 0x80 : 0)));
            if (n < 0x80) break;
        }
        bytes += text;
        return *this;
    }
    std::size_t Here() const { return bytes.size(); }

    std::string bytes;
};

}  // namespace nrbf_test
