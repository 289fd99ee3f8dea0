#include <gtest/gtest.h>

#include <cmath>

#include "engine/frame_pacer.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/recording_renderer.hpp"

namespace {

// Counts its updates and the presses it saw, as a rule that runs once a step would.
struct StepCounter : engine::Component {
    int updates = 0;
    int presses = 0;
    int releases = 0;
    bool heldAtPress = false;
    void Update() override {
        ++updates;
        const engine::Input& input = engine().input;
        if (input.pointerDown) {
            ++presses;
            heldAtPress = input.pointerHeld;
        }
        if (input.pointerUp) ++releases;
    }
};

// The null platform with a renderer that counts the frames drawn.
class DrawingPlatform : public engine::NullPlatform {
public:
    using NullPlatform::NullPlatform;
    struct CountingRenderer : furrow_test::RecordingRenderer {
        int presented = 0;
        void Present() override { ++presented; }
    } drawn;
    engine::Renderer* renderer() override { return &drawn; }
};

class FixedStepTest : public ::testing::TestWithParam<int> {
protected:
    FixedStepTest() : platform(FURROW_ASSET_DIR, ::testing::TempDir() + "furrow-fixed-step"), engine(platform, 1) {
        engine.scenes.Register("Test", [](engine::Scene&) {});
        engine.scenes.LoadScene("Test");
        counter = &engine.scenes.active()->CreateObject("Counter").AddComponent<StepCounter>();
        engine.RunFrame(0);  // starts the counter; no step yet
    }
    // A display at `hz`, its frames a little early or late as real ones are.
    void RunDisplay(int hz, double seconds) {
        const int frames = static_cast<int>(std::lround(seconds * hz));
        for (int i = 0; i < frames; ++i) {
            const double jitter = (i % 3 - 1) * 0.0004;
            engine.RunFrame(static_cast<float>(1.0 / hz + jitter));
        }
    }

    DrawingPlatform platform;
    engine::Engine engine;
    StepCounter* counter = nullptr;
};

// The rules that run once a step (the reel's velocity, the night's count-up, the clock)
// go at 60 steps a real second, and the picture is drawn at the display's own rate.
TEST_P(FixedStepTest, StepsSixtyTimesARealSecondAndDrawsEveryDisplayFrame) {
    const int hz = GetParam();
    const int drawnBefore = platform.drawn.presented;
    RunDisplay(hz, 2.0);
    EXPECT_NEAR(counter->updates, 120, 1) << "steps in two real seconds";
    EXPECT_NEAR(engine.time.time, 2.0, 1.5 / 60) << "game seconds";
    EXPECT_EQ(platform.drawn.presented - drawnBefore, 2 * hz) << "frames drawn";
}

// A tap reaches the game as a press with the pointer held and then a release, once each,
// whether its frames run two steps or none.
TEST_P(FixedStepTest, ATapIsSeenOnceAsAPressAndOnceAsARelease) {
    const float frame = 1.0f / static_cast<float>(GetParam());
    for (int tap = 0; tap < 6; ++tap) {
        platform.SetPointer(true, {5, 5});
        engine.RunFrame(frame);
        platform.SetPointer(false, {5, 5});
        engine.RunFrame(frame);
        for (int i = 0; i < 4; ++i) engine.RunFrame(frame);
    }
    EXPECT_EQ(counter->presses, 6);
    EXPECT_EQ(counter->releases, 6);
    EXPECT_TRUE(counter->heldAtPress);
}

INSTANTIATE_TEST_SUITE_P(DisplayRates, FixedStepTest, ::testing::Values(30, 60, 120),
                         [](const auto& info) { return std::to_string(info.param) + "Hz"; });

// A display called at its own rate draws the game at the chosen rate: every frame at 60
// on a 60 Hz screen, every other one at 30, every other one at 60 on a 120 Hz screen.
TEST(FramePacerTest, TakesTheDisplayFramesThatKeepTheChosenRate) {
    struct Case {
        int displayHz;
        int frameRate;
        int drawnPerSecond;
    };
    for (const Case c : {Case{60, 60, 60}, Case{60, 30, 30}, Case{120, 60, 60}, Case{120, 30, 30}, Case{144, 60, 60}}) {
        SCOPED_TRACE(std::to_string(c.displayHz) + " Hz at " + std::to_string(c.frameRate));
        engine::FramePacer pacer;
        pacer.SetFrameRate(c.frameRate);
        int drawn = 0;
        for (int i = 0; i < 10 * c.displayHz; ++i) {
            const double now = i / static_cast<double>(c.displayHz) + (i % 2 ? 0.0005 : -0.0005);
            if (!pacer.Due(now)) continue;
            pacer.Drew(now);
            ++drawn;
        }
        EXPECT_NEAR(drawn, 10 * c.drawnPerSecond, 2);
    }
}

// The desktop loop sleeps out the rest of each frame: at 30 a frame drawn in 5 ms waits
// the remaining 28 ms, and a stall does not make it rush frames to catch up.
TEST(FramePacerTest, TheWaitFillsTheFrameAndAStallIsNotCaughtUp) {
    engine::FramePacer pacer;
    pacer.SetFrameRate(30);
    pacer.Drew(0);
    EXPECT_NEAR(pacer.WaitFrom(0.005), 1.0 / 30 - 0.005, 1e-9);
    pacer.Drew(1.0 / 30);
    pacer.Drew(1.0);  // a second-long stall
    EXPECT_NEAR(pacer.WaitFrom(1.0), 1.0 / 30, 1e-9);
}

}  // namespace
