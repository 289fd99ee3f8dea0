/*
 * Stretches a 64-bit seed into four state words, which NextUInt stirs on each call; the float and
 * integer draws are reduced from its result, so the order of calls decides what each caller gets.
 */
#include "engine/random.hpp"

namespace engine {
namespace {
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    // SplitMix moves `seed` on through its reference, so the second call gives different bits.
    const std::uint64_t a = SplitMix(seed);
    const std::uint64_t b = SplitMix(seed);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::NextUInt() {
    const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits over [0, 2^24] so that both 0 and 1 can come out.
    const std::uint32_t bits = NextUInt() % ((1u << 24) + 1);
    return static_cast<float>(bits) / static_cast<float>(1u << 24);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
    // An empty range returns without a draw and leaves the sequence where it was.
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint32_t>(maxExclusive - min);
    // Range(3, 7) has a span of 4, so a draw of 10 gives 3 + 2 = 5.
    return min + static_cast<int>(NextUInt() % span);
}

}  // namespace engine
