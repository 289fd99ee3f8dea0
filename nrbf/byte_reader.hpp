#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "nrbf/raw_bytes.hpp"
#include "nrbf/utf8.hpp"

namespace nrbf {

// Little-endian reads from the input with the offset kept for messages. Every read
// checks the bytes left first and fails (see failure.hpp) instead of reading past the end.
// The reads are inline: the reader takes a few hundred of them per save, and only their
// failures are worth a call.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return pos_; }
    std::size_t Remaining() const { return bytes_.size() - pos_; }
    // The bytes read since `offset`.
    std::string_view Consumed(std::size_t offset) const { return bytes_.substr(offset, pos_ - offset); }

    // `what` names the field for the truncation message ("the object id", ...).
    std::uint8_t U8(std::string_view what) { return Little<std::uint8_t>(what); }
    std::uint16_t U16(std::string_view what) { return Little<std::uint16_t>(what); }
    std::uint32_t U32(std::string_view what) { return Little<std::uint32_t>(what); }
    std::uint64_t U64(std::string_view what) { return Little<std::uint64_t>(what); }
    std::int32_t I32(std::string_view what) { return static_cast<std::int32_t>(U32(what)); }
    // A count or length: negative values fail.
    std::int32_t Count(std::string_view what) {
        const std::int32_t value = static_cast<std::int32_t>(U32(what));
        if (value < 0) FailNegative(what, value);
        return value;
    }
    std::string_view Bytes(std::size_t count, std::string_view what) {
        Need(count, what);
        const std::string_view out = bytes_.substr(pos_, count);
        pos_ += count;
        return out;
    }
    // A string behind a 7-bit variable-length prefix, checked for UTF-8 and the limit.
    std::string_view LengthPrefixedString(std::string_view what, std::size_t maxBytes) {
        // The one-byte prefix of a short ASCII string is the common case.
        if (pos_ < bytes_.size()) {
            const auto length = static_cast<std::uint8_t>(bytes_[pos_]);
            if (length < 0x80 && length < Remaining() && length <= maxBytes) {
                const std::string_view text = bytes_.substr(pos_ + 1, length);
                if (IsAscii(text)) {
                    pos_ += 1 + length;
                    return text;
                }
            }
        }
        return AnyLengthPrefixedString(what, maxBytes);
    }

private:
    void Need(std::size_t count, std::string_view what) const {
        if (count > Remaining()) FailTruncated(count, what);
    }
    template <class T>
    T Little(std::string_view what) {
        Need(sizeof(T), what);
        const T value = LoadLittle<T>(bytes_.data() + pos_);
        pos_ += sizeof(T);
        return value;
    }
    std::string_view AnyLengthPrefixedString(std::string_view what, std::size_t maxBytes);
    [[noreturn]] void FailTruncated(std::size_t count, std::string_view what) const;
    [[noreturn]] void FailNegative(std::string_view what, std::int32_t value) const;

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

}  // namespace nrbf
