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
    animator->Step(0.15f);  // 0.25 s in: past the event
    EXPECT_EQ(events, 1);
    EXPECT_FLOAT_EQ(jumpProgress, 0.5f);
    animator->Step(0.2f);
    EXPECT_EQ(events, 1);
    animator->Step(0.1f);  // 0.55 s: the duration ran out
    EXPECT_EQ(animator->CurrentState(), "Land");
    animator->Step(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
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
    animator->Step(0.1f);
    animator->Step(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Idle");  // the old request is not replayed
}

TEST_F(AnimatorTest, SceneStepsItWithScaledTimeUnlessUnscaled) {
    animator->SetTrigger("Jump");
    engine.time.timeScale = 0;
    RunFrames(40);
    EXPECT_EQ(animator->CurrentState(), "Jump");
    EXPECT_EQ(events, 0);
    animator->unscaledTime = true;
    RunFrames(35);  // 0.58 s of real time: past Jump, within Land
    EXPECT_EQ(animator->CurrentState(), "Land");
    EXPECT_EQ(events, 1);
}

}  // namespace
