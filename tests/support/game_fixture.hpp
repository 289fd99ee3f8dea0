#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/furrow/game_app.hpp"
#include "app/furrow/tappable_objects.hpp"
#include "engine/engine.hpp"
#include "engine/platform/null/null_platform.hpp"
#include "game/core/game_manager.hpp"
#include "tests/support/recorded_output.hpp"

namespace furrow_test {

// The whole game on the null backend with the real assets and content, in a data
// folder of its own, driven frame by frame like the headless driver drives it: without
// the first-visit pages unless `firstVisitPages`.
class GameFixture {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit GameFixture(const std::string& firstScene = "MainGame", std::uint64_t seed = 7,
                         bool firstVisitPages = false)
        : dataDir_(FreshDataDir()),
          platform_(FURROW_ASSET_DIR, dataDir_),
          firstScene_(firstScene),
          seed_(seed),
          firstVisitPages_(firstVisitPages) {
        Launch();
    }

    // Ends the run and starts the game again on the same data folder, as a relaunch does.
    void Restart() {
        app_.reset();
        Launch();
    }
    ~GameFixture() {
        app_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

    engine::Engine& engine() { return app_->engine(); }
    furrow::GameApp& app() { return *app_; }
    engine::NullPlatform& platform() { return platform_; }
    engine::Scene& scene() { return *engine().scenes.active(); }
    furrow::GameManager& game() { return *furrow::GameManager::Buat(); }
    const std::string& dataDir() const { return dataDir_; }
    // The sounds, log lines and HUD triggers of the running game, across relaunches.
    RecordedOutput& output() { return output_; }

    void RunFrame() { engine().RunFrame(kFrame); }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) RunFrame();
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // Presses the named tappable object for one frame and releases it on the next.
    void Tap(const std::string& name) {
        engine::GameObject* object = furrow::FindTappable(scene(), name);
        ASSERT_NE(object, nullptr) << "no tappable object named " << name;
        TapAt(furrow::TapPoint(scene(), *object));
    }
    // The night screen, once open: its count-up and payout, the sums held for reading,
    // the tap that starts the new day and the screen's fade.
    void SleepThroughTheNight() {
        RunSeconds(7);
        Tap("Next Day Continue");
        RunSeconds(0.5f);
    }
    // A finger goes down on the named tappable object and stays down for the next frame.
    void Press(const std::string& name) {
        engine::GameObject* object = furrow::FindTappable(scene(), name);
        ASSERT_NE(object, nullptr) << "no tappable object named " << name;
        PressAt(furrow::TapPoint(scene(), *object));
    }
    // The held finger moves to a screen point; a frame runs.
    void MoveTo(engine::Vec2 screen) {
        platform_.MovePointer(screen);
        RunFrame();
    }
    // The finger comes up where it is; a frame runs.
    void Release() {
        platform_.SetPointer(false, platform_.pointer());
        RunFrame();
    }
    // A finger pressed on the named object, moved by `by` screen pixels over a few
    // frames, and lifted, as the headless driver's `drag` does.
    void Drag(const std::string& name, engine::Vec2 by) {
        engine::GameObject* object = furrow::FindTappable(scene(), name);
        ASSERT_NE(object, nullptr) << "no tappable object named " << name;
        const engine::Vec2 start = furrow::TapPoint(scene(), *object);
        platform_.SetPointer(true, start);
        RunFrame();
        for (int i = 1; i <= 8; ++i) {
            platform_.SetPointer(true, start + by * (static_cast<float>(i) / 8));
            RunFrame();
        }
        platform_.SetPointer(false, start + by);
        RunFrame();
    }
    // A finger down at a screen point for one frame, and up on the next.
    void TapAt(engine::Vec2 screen) {
        PressAt(screen);
        Release();
    }
    // A finger goes down at a screen point and stays there; the frame that sees it runs.
    void PressAt(engine::Vec2 screen) {
        platform_.SetPointer(true, screen);
        RunFrame();
    }

private:
    void Launch() {
        app_ = std::make_unique<furrow::GameApp>(platform_, seed_, false);
        if (!firstVisitPages_) app_->settings().firstVisitPages = false;
        engine().log.recording = true;
        engine().mixer.recording = true;
        app_->LoadFirstScene(firstScene_);
        RunFrame();
    }

    static std::string FreshDataDir() {
        static int counter = 0;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "game";
        auto dir = std::filesystem::path(::testing::TempDir()) / ("furrow-" + name + "-" + std::to_string(++counter));
        std::filesystem::remove_all(dir);
        return dir.string();
    }

    std::string dataDir_;
    engine::NullPlatform platform_;
    std::string firstScene_;
    std::uint64_t seed_;
    bool firstVisitPages_;
    std::unique_ptr<furrow::GameApp> app_;
    RecordedOutput output_{[this]() -> engine::Engine& { return engine(); },
                           [] {
                               furrow::GameManager* game = furrow::GameManager::Buat();
                               return game ? game->uIAnimator : nullptr;
                           }};
};

}  // namespace furrow_test
