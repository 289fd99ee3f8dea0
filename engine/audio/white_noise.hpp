#pragma once

#include <cstdint>

namespace engine {

// xorshift32 white noise in -1..1: cheap, and the same on every platform.
class WhiteNoise {
public:
    explicit WhiteNoise(std::uint32_t seed) : state_(seed | 1u) {}

    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

}  // namespace engine
