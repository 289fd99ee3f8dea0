#pragma once

#include <cstdint>

namespace engine {

// The game's one source of randomness; seeded, so a run can be replayed. The generator
// is our own (xoshiro128**) so sequences match on every platform and library.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);

    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    std::uint32_t NextUInt();

private:
    std::uint32_t s_[4];
};

}  // namespace engine
