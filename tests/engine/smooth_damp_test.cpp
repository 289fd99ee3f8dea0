#include "engine/smooth_damp.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct StepCase {
    const char* what;
    float current, target, velocity, smoothTime, deltaTime;
    float expectedPosition, expectedVelocity;  // worked out by hand from the step's definition
};

// Worked examples: with T = 1 and d = 1/60, w = 2, x = 1/30 and
// k = 1 / (1 + 1/30 + 0.48/900 + 0.235/27000) = 0.9672346; from rest at 0 toward 1,
// t = (0 + 2 * -1) / 60 = -0.0333333, v = (0 + 2 * 0.0333333) * k = 0.0644823 and the
// position is 1 + (-1 - 0.0333333) * k = 0.0005243.
const StepCase kSteps[] = {
    {"a frame at 60 fps from rest", 0, 1, 0, 1, 1.0f / 60, 0.00052428f, 0.06448230f},
    {"a frame at 30 fps from rest", 0, 1, 0, 1, 1.0f / 30, 0.00206102f, 0.12474237f},
    {"a long step already moving", 0.2f, 0.8f, 0.3f, 0.5f, 0.1f, 0.25704633f, 0.76415701f},
    {"downward from rest", 0.9f, 0.1f, 0, 1, 1.0f / 60, 0.89958058f, -0.05158584f},
    // A smoothing time of 0 is taken as 0.0001 s: nearly there in one frame, never past.
    {"no smoothing time", 0, 1, 0, 0, 1.0f / 60, 0.99996182f, 0.76126344f},
};

TEST(SmoothDamp, OneStepMatchesTheWorkedExamples) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(c.what);
        float velocity = c.velocity;
        const float position = engine::SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.deltaTime);
        EXPECT_NEAR(position, c.expectedPosition, 2e-6f);
        EXPECT_NEAR(velocity, c.expectedVelocity, 2e-6f);
    }
}

TEST(SmoothDamp, AStepThatWouldCarryPastTheTargetStopsOnItAtRest) {
    // Moving fast toward the target: t = (100 - 2) / 60 = 1.633, so the plain step would land
    // at 1 + (-1 + 1.633) * k = 1.613, beyond the target.
    float velocity = 100;
    EXPECT_EQ(engine::SmoothDamp(0, 1, velocity, 1, 1.0f / 60), 1.0f);
    EXPECT_EQ(velocity, 0.0f);
    velocity = -100;
    EXPECT_EQ(engine::SmoothDamp(1, 0, velocity, 1, 1.0f / 60), 0.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(SmoothDamp, StepsFollowTheCriticallyDampedCurve) {
    // From rest, a critically damped motion with w = 2 / T covers 1 - (1 + w t) e^(-w t) of
    // the way: 1 - 3 / e^2 = 0.594 after one second when T = 1, whatever the frame rate.
    for (const int fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        float position = 0;
        float velocity = 0;
        for (int frame = 0; frame < fps; ++frame)
            position = engine::SmoothDamp(position, 1, velocity, 1, 1.0f / static_cast<float>(fps));
        EXPECT_NEAR(position, 1 - 3 / std::exp(2.0f), 0.003f);
        EXPECT_GT(velocity, 0);
    }
}

}  // namespace
