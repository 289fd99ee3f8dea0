#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "nrbf/raw_bytes.hpp"

namespace nrbf {

// The entries of a primitive array of fixed-size values, decoded from the stream's
// little-endian bytes as they are asked for: Boolean (bool), the integers, Single
// (float) and Double (double).
template <class T>
class PrimitiveSpan {
    static_assert(std::is_arithmetic_v<T>);

public:
    PrimitiveSpan() = default;
    // `raw` holds exactly size() values.
    explicit PrimitiveSpan(std::string_view raw) : raw_(raw) {}

    std::size_t size() const { return raw_.size() / sizeof(T); }

    T operator[](std::size_t i) const {
        if constexpr (std::is_same_v<T, bool>) {
            return raw_[i] != 0;
        } else {
            using Bits =
                std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                   std::conditional_t<sizeof(T) == 4, std::uint32_t,
                                                      std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint8_t>>>;
            const Bits bits = LoadLittle<Bits>(raw_.data() + i * sizeof(T));
            return BitCopy<T>(bits);
        }
    }

    // All the values into `out`, which holds size() of them: in one copy where the
    // stream's bytes are the machine's own.
    template <class Out>
    void CopyTo(Out& out) const {
        if constexpr (!std::is_same_v<T, bool> && std::endian::native == std::endian::little &&
                      requires { out.data(); }) {
            if (!raw_.empty()) std::memcpy(out.data(), raw_.data(), raw_.size());
        } else {
            for (std::size_t i = 0; i < size(); ++i) out[i] = (*this)[i];
        }
    }

private:
    std::string_view raw_;
};

}  // namespace nrbf
