/*
 * Checks that an active pause holder stops game time, pausable components and taps on the world,
 * while real time and the interface carry on. The fixture sets up one probe for each of these and
 * a holder on an inactive object, so a test pauses by activating that object. Frame and tap counts
 * are then compared with exact numbers, which is why Reset comes right before the measured
 * stretch.
 */
#include "engine/scene_pause.hpp"

#include <gtest/gtest.h>

#include "engine/animator.hpp"
#include "engine/box_collider.hpp"
#include "engine/camera.hpp"
#include "engine/scene.hpp"
#include "engine/ui/button.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

// Counts its frame ticks and the game time they saw.
struct Ticker : engine::Component {
    // The flag is the base component's own; it decides whether Update is called during a pause.
    explicit Ticker(bool isPausable) { pausable = isPausable; }
    int ticks = 0;
    float gameTime = 0;
    void Update() override {
        ++ticks;
        gameTime += engine().time.deltaTime;
    }
};

struct PressProbe : engine::Component {
    int downs = 0;
    void OnPointerDown() override { ++downs; }
};

// A camera at the origin (the screen centre is world 0, 0), a box there, a button in a
// corner, a timed part and a part of the interface, and a pause on a modal panel.
class ScenePauseTest : public furrow_test::EngineTest {
protected:
    ScenePauseTest() {
        Create("camera").AddComponent<engine::Camera>();
        auto& crate = Create("crate");
        crate.AddComponent<engine::BoxCollider>();
        world = &crate.AddComponent<PressProbe>();
        button = &Create("button").AddComponent<engine::Button>();
        button->rect = {0, 0, 80, 80};
        button->onClick.AddListener(button->lifetime(), [this] { ++clicks; });
        timed = &Create("timed").AddComponent<Ticker>(true);
        ui = &Create("ui").AddComponent<Ticker>(false);
        auto& modal = Create("modal");
        hold = &modal.AddComponent<engine::ScenePause>();
        // The holder is switched off before the first frame, so tests start with a running scene.
        modal.SetActive(false);
        RunFrame();
    }
    void Reset() {
        timed->ticks = ui->ticks = world->downs = clicks = 0;
        timed->gameTime = ui->gameTime = 0;
    }

    PressProbe* world = nullptr;
    engine::Button* button = nullptr;
    Ticker* timed = nullptr;
    Ticker* ui = nullptr;
    engine::ScenePause* hold = nullptr;
    int clicks = 0;
    static constexpr engine::Vec2 kCentre{640, 360};
};

TEST_F(ScenePauseTest, WhilePausedGameTimeAndTimedPartsStandStillAndTheWorldTakesNoTap) {
    hold->gameObject().SetActive(true);
    EXPECT_TRUE(scene().paused());
    Reset();
    const double before = engine.time.time;
    const double realBefore = engine.time.unscaledTime;
    RunFrames(30);
    Tap(kCentre);
    // This point lies in the button's 0 to 80 square, while the screen centre hits the box in the
    // world and misses the button.
    Tap({40, 40});

    EXPECT_EQ(engine.time.time, before) << "scaled time stands still";
    EXPECT_GT(engine.time.unscaledTime, realBefore) << "real time runs on";
    EXPECT_EQ(timed->ticks, 0);
    // A tap takes two frames, press and release, so 30 frames and two taps give 30 + 2 * 2 = 34.
    EXPECT_EQ(ui->ticks, 34) << "what is not a timed part ticks on";
    EXPECT_EQ(ui->gameTime, 0) << "but sees no game time pass";
    EXPECT_EQ(world->downs, 0) << "no tap reaches the world";
    EXPECT_EQ(clicks, 1) << "the interface still works";

    hold->gameObject().SetActive(false);
    EXPECT_FALSE(scene().paused());
    Reset();
    RunFrames(3);
    Tap(kCentre);
    EXPECT_EQ(timed->ticks, 5);
    // Three frames and one tap make 5 ticks of one frame each; the paused time is not made up for
    // afterwards.
    EXPECT_FLOAT_EQ(timed->gameTime, 5 * kFrame);
    EXPECT_EQ(world->downs, 1);
}

TEST_F(ScenePauseTest, ThePauseLastsUntilTheLastHolderLetsGo) {
    auto& second = Create("second modal");
    second.AddComponent<engine::ScenePause>();
    hold->gameObject().SetActive(true);
    EXPECT_TRUE(scene().paused());
    second.SetActive(false);
    EXPECT_TRUE(scene().paused()) << "the first still holds it";
    second.SetActive(true);
    // Disabling the component alone also has to release its hold, or the scene would stay paused
    // after the second holder is destroyed.
    hold->SetEnabled(false);
    EXPECT_TRUE(scene().paused());
    scene().Destroy(second);
    RunFrame();
    EXPECT_FALSE(scene().paused()) << "a destroyed holder lets go";
}

TEST_F(ScenePauseTest, AnimationsOnRealTimeRunOnAndThoseOnGameTimeWait) {
    auto& object = Create("animated");
    auto& onGameTime = object.AddComponent<engine::Animator>();
    auto& onRealTime = object.AddComponent<engine::Animator>();
    onRealTime.unscaledTime = true;
    for (engine::Animator* a : {&onGameTime, &onRealTime}) {
        const int layer = a->AddLayer("A");
        a->AddState(layer, {"A", 0.1f, {}, {}, "B"});
        a->AddState(layer, {"B", 0, {}, {}, ""});
    }
    hold->gameObject().SetActive(true);
    // 12 frames are 0.2 s, twice the 0.1 s that state A lasts before it passes on to B.
    RunFrames(12);
    EXPECT_EQ(onGameTime.CurrentState(), "A");
    EXPECT_EQ(onRealTime.CurrentState(), "B");
}

}  // namespace
