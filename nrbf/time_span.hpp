#pragma once

#include <cstdint>

namespace nrbf {

// A .NET TimeSpan: signed 100 ns ticks.
struct TimeSpan {
    std::int64_t ticks = 0;

    friend bool operator==(const TimeSpan&, const TimeSpan&) = default;
};

}  // namespace nrbf
