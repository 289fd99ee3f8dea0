#include "engine/animator.hpp"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.hpp"

namespace {

using engine::Animator;

// Idle --"Jump"--> Jump (0.5 s, an event at 0.2 s) --> Land (0.1 s) --> Idle;
// Idle <-> Walk on the bool "walking".
class AnimatorTest : public furrow_test::EngineTest {
protected:
    void SetUp() override {
        animator = &Create("animated").AddComponent<Animator>();
        const int layer = animator->AddLayer("Idle");
        animator->AddState(
            layer, {"Jump", 0.5f, [this](float p) { jumpProgress = p; }, {{0.2f, [this] { ++events; }}}, "Land"});
        animator->AddState(layer, {"Land", 0.1f, {}, {}, "Idle"});
        animator->AddState(layer, {"Walk", 0, {}, {}, ""});
        animator->AddTransition(layer, {"Idle", "Jump", "Jump", "", true});
        animator->AddTransition(layer, {"Idle", "Walk", "", "walking", true});
        animator->AddTransition(layer, {"Walk", "Idle", "", "walking", false});
    }
    Animator* animator = nullptr;
    float jumpProgress = -1;
    int events = 0;
};

TEST_F(AnimatorTest, TriggerEntersStateWhoseEventFiresOnceAndDurationLeadsOn) {
    animator->SetTrigger("Jump");
    animator->Step(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Jump");
    EXPECT_EQ(events, 0);
    // The step that entered Jump already counted its own 0.1 s, so progress is 0.25 / 0.5 = 0.5.
    animator->Step(0.15f);  // 0.25 s in: past the event
    EXPECT_EQ(events, 1);
    EXPECT_FLOAT_EQ(jumpProgress, 0.5f);
    animator->Step(0.2f);
    EXPECT_EQ(events, 1);
    animator->Step(0.1f);  // 0.55 s: the duration ran out
    EXPECT_EQ(animator->CurrentState(), "Land");
    animator->Step(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    // The log still holds the trigger after the transition has used it up.
    EXPECT_EQ(animator->DrainTriggerLog(), std::vector<std::string>{"Jump"});
}

TEST_F(AnimatorTest, TriggerNoStateTakesIsDroppedAfterOneStep) {
    animator->SetBool("walking", true);
    animator->Step(0.1f);
    ASSERT_EQ(animator->CurrentState(), "Walk");
    animator->SetTrigger("Jump");  // Walk does not jump
    animator->Step(0.1f);
    EXPECT_FALSE(animator->IsTriggerSet("Jump"));
    animator->SetBool("walking", false);
    // The first step returns to Idle; the second gives a leftover Jump request the chance to fire
    // from there.
    animator->Step(0.1f);
    animator->Step(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Idle");  // the old request is not replayed
}

TEST_F(AnimatorTest, SceneStepsItWithScaledTimeUnlessUnscaled) {
    animator->SetTrigger("Jump");
    engine.time.timeScale = 0;
    // With time stopped the trigger still moves the layer into Jump, but no time gathers there, so
    // the event at 0.2 s stays unfired.
    RunFrames(40);
    EXPECT_EQ(animator->CurrentState(), "Jump");
    EXPECT_EQ(events, 0);
    animator->unscaledTime = true;
    RunFrames(35);  // 0.58 s of real time: past Jump, within Land
    EXPECT_EQ(animator->CurrentState(), "Land");
    EXPECT_EQ(events, 1);
}

// Under reduced motion a fade and its events run in a third of the time; the hold after
// it ends when it always does (what the game times from the fade's start still finds it),
// and the fade after the hold is quick again.
TEST_F(AnimatorTest, ReducedMotionShortensFadesAndKeepsTheEndOfTheHoldBetweenThem) {
    const int layer = animator->AddLayer("Clear");
    float shade = 0;
    float darkestAt = -1;
    float elapsed = 0;
    animator->AddState(layer, {"Darken",
                               0.3f,
                               [&shade](float p) { shade = p; },
                               {{0.3f, [&darkestAt, &elapsed] { darkestAt = elapsed; }}},
                               "Dark",
                               true});
    animator->AddState(layer, {"Dark", 0.3f, [&shade](float) { shade = 1; }, {}, "Lighten"});
    animator->AddState(layer, {"Lighten", 0.3f, [&shade](float p) { shade = 1 - p; }, {}, "Clear", true});
    animator->AddTransition(layer, {"Clear", "Darken", "Fade", "", true});
    constexpr float kStep = 1.0f / 60;
    const struct {
        bool reduced;
        float shadeAfterTwoSteps;
        float dark, lightens, clear;  // seconds from the trigger
    } cases[] = {{false, 2 * kStep / 0.3f, 0.3f, 0.6f, 0.9f}, {true, 6 * kStep / 0.3f, 0.1f, 0.6f, 0.7f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reduced ? "reduced motion" : "full motion");
        elapsed = 0;
        darkestAt = -1;
        animator->SetTrigger("Fade");
        const auto runUntil = [&](const std::string& state) {
            while (animator->CurrentState(layer) != state && elapsed < 2) {
                animator->Step(kStep, c.reduced);
                elapsed += kStep;
            }
            return elapsed;
        };
        animator->Step(kStep, c.reduced);
        animator->Step(kStep, c.reduced);
        elapsed = 2 * kStep;
        EXPECT_NEAR(shade, c.shadeAfterTwoSteps, 1e-4f);
        EXPECT_NEAR(runUntil("Dark"), c.dark, kStep);
        EXPECT_NEAR(darkestAt, c.dark, kStep) << "the fade's end event comes with it";
        EXPECT_NEAR(runUntil("Lighten"), c.lightens, kStep);
        EXPECT_NEAR(runUntil("Clear"), c.clear, kStep);
        EXPECT_EQ(shade, 0.0f);
    }
}

}  // namespace
