#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace nrbf {

// The bits of `from` as a `To` of the same size. The game also builds with standard
// libraries that lack std::bit_cast; compilers turn this copy into a register move.
template <class To, class From>
To BitCopy(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

// The stream is little-endian. On a little-endian machine its integers are read and
// written with one move each; elsewhere byte by byte.
template <class T>
T LoadLittle(const char* at) {
    static_assert(std::is_unsigned_v<T>);
    if constexpr (std::endian::native == std::endian::little) {
        T value;
        std::memcpy(&value, at, sizeof value);
        return value;
    } else {
        T value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= static_cast<T>(static_cast<T>(static_cast<std::uint8_t>(at[i])) << (8 * i));
        return value;
    }
}

template <class T>
void StoreLittle(char* at, T value) {
    static_assert(std::is_unsigned_v<T>);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(at, &value, sizeof value);
    } else {
        for (std::size_t i = 0; i < sizeof(T); ++i) at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

}  // namespace nrbf
