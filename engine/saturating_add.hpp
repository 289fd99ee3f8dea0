#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

// A wide value held at the 32-bit limits: sums are taken wide and brought back with this,
// so they stop at a limit instead of wrapping past it (which is undefined behaviour besides).
constexpr std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// a + b, held at the 32-bit limits.
constexpr std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) { return ClampToInt32(std::int64_t{a} + b); }

// Whether a + b stays within the 32-bit limits: a count that cannot take b more refuses
// the addition rather than stopping short and losing the rest.
constexpr bool SumFits(std::int32_t a, std::int32_t b) { return std::int64_t{a} + b == SaturatingAdd(a, b); }

}  // namespace engine
