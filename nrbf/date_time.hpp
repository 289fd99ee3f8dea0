#pragma once

#include <cstdint>

namespace nrbf {

// A .NET DateTime as stored: 100 ns ticks in the low 62 bits, the kind in the top two.
struct DateTime {
    std::uint64_t raw = 0;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace nrbf
