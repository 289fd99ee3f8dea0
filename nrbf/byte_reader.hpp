#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace nrbf {

// Little-endian reads from the input with the offset kept for messages. Every read
// checks the bytes left first and fails (see failure.hpp) instead of reading past the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return pos_; }
    std::size_t Remaining() const { return bytes_.size() - pos_; }

    // `what` names the field for the truncation message ("the object id", ...).
    std::uint8_t U8(std::string_view what);
    std::uint16_t U16(std::string_view what);
    std::uint32_t U32(std::string_view what);
    std::uint64_t U64(std::string_view what);
    std::int32_t I32(std::string_view what) { return static_cast<std::int32_t>(U32(what)); }
    // A count or length: negative values fail.
    std::int32_t Count(std::string_view what);
    std::string_view Bytes(std::size_t count, std::string_view what);
    // A string behind a 7-bit variable-length prefix, checked for UTF-8 and the limit.
    std::string_view LengthPrefixedString(std::string_view what, std::size_t maxBytes);

private:
    void Need(std::size_t count, std::string_view what) const;
    template <class T>
    T Little(std::string_view what);

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

}  // namespace nrbf
