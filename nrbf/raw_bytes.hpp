#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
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

// Whether two runs hold the same bytes, compared a word at a time in place: the words
// and names of a save are short, and a library call costs more than comparing them.
inline bool SameBytes(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 <= size; i += 8)
            if (LoadLittle<std::uint64_t>(p + i) != LoadLittle<std::uint64_t>(q + i)) return false;
        return LoadLittle<std::uint64_t>(p + size - 8) == LoadLittle<std::uint64_t>(q + size - 8);
    }
    if (size >= 4) {
        return LoadLittle<std::uint32_t>(p) == LoadLittle<std::uint32_t>(q) &&
               LoadLittle<std::uint32_t>(p + size - 4) == LoadLittle<std::uint32_t>(q + size - 4);
    }
    // "Wet", "Dry": the first two bytes and the last, which may overlap.
    if (size >= 2) return LoadLittle<std::uint16_t>(p) == LoadLittle<std::uint16_t>(q) && p[size - 1] == q[size - 1];
    return size == 0 || p[0] == q[0];
}

// Copies a run of `size` bytes, a short one in a few word moves instead of a library call.
inline void CopyBytes(char* to, const char* from, std::size_t size) {
    if (size > 16) {
        std::memcpy(to, from, size);
    } else if (size >= 8) {
        const auto head = LoadLittle<std::uint64_t>(from);
        const auto tail = LoadLittle<std::uint64_t>(from + size - 8);
        StoreLittle(to, head);
        StoreLittle(to + size - 8, tail);
    } else if (size >= 4) {
        const auto head = LoadLittle<std::uint32_t>(from);
        const auto tail = LoadLittle<std::uint32_t>(from + size - 4);
        StoreLittle(to, head);
        StoreLittle(to + size - 4, tail);
    } else {
        for (std::size_t i = 0; i < size; ++i) to[i] = from[i];
    }
}

}  // namespace nrbf
