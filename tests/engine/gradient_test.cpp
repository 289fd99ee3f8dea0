/*
 * Evaluates colour gradients at ordinary, outlying and non-numeric times and compares the colour
 * channel by channel. Inside the keys the colour is blended; outside them the nearest end holds.
 */
#include "engine/gradient.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
const engine::Color kDawn{1, 0.5f, 0, 1};
const engine::Color kNoon{1, 1, 1, 1};
const engine::Color kNight{0, 0, 0.5f, 1};

void ExpectColor(const engine::Color& got, const engine::Color& want) {
    EXPECT_FLOAT_EQ(got.r, want.r);
    EXPECT_FLOAT_EQ(got.g, want.g);
    EXPECT_FLOAT_EQ(got.b, want.b);
    EXPECT_FLOAT_EQ(got.a, want.a);
}

TEST(GradientTest, BlendsBetweenKeysAndHoldsTheEndsOutside) {
    // The keys are given out of order on purpose: the gradient has to put them in order of time
    // itself.
    const engine::Gradient gradient({{0.5f, kNoon}, {0, kDawn}, {1, kNight}});
    ExpectColor(gradient.Evaluate(0), kDawn);
    // Halfway from dawn to noon, green is (0.5 + 1) / 2 = 0.75 and blue (0 + 1) / 2 = 0.5.
    ExpectColor(gradient.Evaluate(0.25f), {1, 0.75f, 0.5f, 1});
    ExpectColor(gradient.Evaluate(0.5f), kNoon);
    ExpectColor(gradient.Evaluate(1.02f), kNight);
    ExpectColor(gradient.Evaluate(-3), kDawn);
}

// Whatever time it is asked for, a colour of the gradient comes back: the time may come
// from a damaged save.
TEST(GradientTest, AnyTimeAtAllGivesAColourOfTheGradient) {
    const engine::Gradient gradient({{0, kDawn}, {0.5f, kNoon}, {1, kNight}});
    // NaN compares false with everything, so it needs a defined outcome: the first key's colour.
    // The smallest positive float lies just inside the first span, where the blend is still dawn
    // within the comparison's tolerance.
    const struct {
        float time;
        engine::Color color;
    } cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), kDawn},
        {-std::numeric_limits<float>::quiet_NaN(), kDawn},
        {kInf, kNight},
        {-kInf, kDawn},
        {std::numeric_limits<float>::max(), kNight},
        {std::numeric_limits<float>::lowest(), kDawn},
        {std::numeric_limits<float>::denorm_min(), kDawn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        ExpectColor(gradient.Evaluate(c.time), c.color);
    }
    const engine::Gradient single({{0.3f, kNoon}});
    ExpectColor(single.Evaluate(std::numeric_limits<float>::quiet_NaN()), kNoon);
    // With no keys there is nothing to hold or blend, so a default colour comes back.
    ExpectColor(engine::Gradient().Evaluate(std::numeric_limits<float>::quiet_NaN()), engine::Color{});
}

}  // namespace
