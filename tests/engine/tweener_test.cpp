/*
 * Starts fades and moves through the scene's tweens, steps frames, then reads the target's alpha
 * or position and the tween count. A tween is advanced by the frames, so values are compared after
 * RunFrame or RunFrames, not straight after the call that starts it. Frame counts run slightly
 * past a tween's length at 60 frames a second, so that rounding cannot leave it one step short.
 */
#include "engine/tweener.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera.hpp"
#include "engine/scene.hpp"
#include "engine/ui/panel.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

class Tweens : public furrow_test::EngineTest {};

// A fade begun from 0 would still be under 0.4 after one frame, and one that jumped to its target
// would be over 0.5. The 62 frames in all outlast the 60 that one second takes.
TEST_F(Tweens, FadeStartsFromTheCurrentAlphaAndEndsOnTarget) {
    auto& panel = Create("panel").AddComponent<engine::Panel>();
    panel.alpha = 0.4f;
    scene().tweens().FadeAlpha(panel, 1, 1);
    RunFrame();
    EXPECT_GT(panel.alpha, 0.4f);
    EXPECT_LT(panel.alpha, 0.5f);
    RunFrames(61);
    EXPECT_FLOAT_EQ(panel.alpha, 1);
    EXPECT_FALSE(scene().tweens().Running(&panel));
}

// Both fades write the same alpha, so they cannot coexist: a surviving first fade would end later
// and leave the panel at 1.
TEST_F(Tweens, NewFadeReplacesTheRunningOneOnTheSameTarget) {
    auto& panel = Create("panel").AddComponent<engine::Panel>();
    panel.alpha = 0;
    scene().tweens().FadeAlpha(panel, 1, 1);
    RunFrames(30);
    const float midway = panel.alpha;
    ASSERT_GT(midway, 0);
    scene().tweens().FadeAlpha(panel, 0, 0.25f);
    EXPECT_EQ(scene().tweens().count(), 1u);
    RunFrame();
    EXPECT_LT(panel.alpha, midway);  // heading down from where it was, not from 0 or 1
    RunFrames(60);                   // long past the first fade's end too
    EXPECT_FLOAT_EQ(panel.alpha, 0);
}

TEST_F(Tweens, UnscaledFadeRunsWhileGameTimeIsFrozen) {
    auto& scaled = Create("scaled").AddComponent<engine::Panel>();
    auto& unscaled = Create("unscaled").AddComponent<engine::Panel>();
    scaled.alpha = unscaled.alpha = 0;
    engine.time.timeScale = 0;
    scene().tweens().FadeAlpha(scaled, 1, 0.5f);
    scene().tweens().FadeAlpha(unscaled, 1, 0.5f, true);
    RunFrames(31);
    EXPECT_FLOAT_EQ(scaled.alpha, 0);
    EXPECT_FLOAT_EQ(unscaled.alpha, 1);
}

TEST_F(Tweens, SnappedMoveStaysOnWholeCameraPixelsAndCompletesOnce) {
    Create("camera").AddComponent<engine::Camera>();  // 64 pixels a unit
    auto& mover = Create("mover");
    int completed = 0;
    // In camera pixels x is 1.01 * 64 = 64.64, which rounds to 65, so the move ends at 65/64 and
    // not at 1.01; y is -32 and already whole.
    const engine::Vec2 target{1.01f, -0.5f};
    scene().tweens().Move(mover, target, 0.5f, true, [&completed] { ++completed; });
    // The move takes 30 frames; the ten after it would expose a completion that is called again.
    for (int frame = 0; frame < 40; ++frame) {
        RunFrame();
        const engine::Vec2 p = mover.transform.position() * 64;
        EXPECT_FLOAT_EQ(p.x, std::round(p.x)) << "frame " << frame;
        EXPECT_FLOAT_EQ(p.y, std::round(p.y)) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(mover.transform.position().x, 65.0f / 64);
    EXPECT_FLOAT_EQ(mover.transform.position().y, -0.5f);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, TweenOfDestroyedTargetIsDroppedWithoutCompleting) {
    auto& mover = Create("mover");
    int completed = 0;
    scene().tweens().Move(mover, {5, 5}, 0.2f, false, [&completed] { ++completed; });
    scene().Destroy(mover);
    RunFrames(20);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(scene().tweens().count(), 0u);
}

}  // namespace

namespace {

// For a player who asked for less motion a move lands on its first step, with its
// completion, and a fade takes a third of its time.
TEST_F(Tweens, ReducedMotionLandsMovesAtOnceAndShortensFades) {
    engine.reducedMotion = true;
    auto& box = Create("box");
    auto& panel = Create("panel").AddComponent<engine::Panel>();
    panel.alpha = 0;
    bool landed = false;
    scene().tweens().Move(box, {3, 4}, 0.5f, false, [&landed] { landed = true; });
    // The fade shrinks from 0.3 s to 0.1 s, or six frames, so it is still under way after the
    // first.
    scene().tweens().FadeAlpha(panel, 1, 0.3f);
    RunFrame();
    EXPECT_EQ(box.transform.position(), (engine::Vec2{3, 4}));
    EXPECT_TRUE(landed);
    EXPECT_LT(panel.alpha, 1);
    RunFrames(6);  // 0.1 s: a third of the fade
    EXPECT_FLOAT_EQ(panel.alpha, 1);
}

}  // namespace
