#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/engine.hpp"
#include "engine/platform/null/null_platform.hpp"
#include "engine/scene.hpp"
#include "engine/vec2.hpp"

namespace furrow_test {

// An engine on the null backend with a running scene, driven frame by frame. Tests build
// the few objects a behaviour needs in `scene()` and step frames; the pointer helpers set
// the pointer state and run the frame that sees it, as a finger on the screen would.
// The scene is torn down with the fixture, after a test body's locals: components that
// write into test state from OnDisable / OnDestroy should keep it in the fixture.
class EngineFixture {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit EngineFixture(std::uint64_t seed = 1)
        : platform(FURROW_ASSET_DIR, ::testing::TempDir() + "furrow-engine-fixture"), engine(platform, seed) {
        LoadScene("Test");
    }

    // Replaces the running scene with a fresh one built by `builder` (its objects wake
    // after it returns, as an authored scene's do). The first load takes place at once;
    // later ones at the end of the next frame, so this runs that frame.
    void LoadScene(
        const std::string& name, engine::SceneManager::Builder builder = [](engine::Scene&) {}) {
        engine.scenes.Register(name, std::move(builder));
        const bool immediate = engine.scenes.active() == nullptr;
        engine.scenes.LoadScene(name);
        if (!immediate) RunFrame();
    }

    engine::Scene& scene() const { return *engine.scenes.active(); }
    engine::GameObject& Create(const std::string& name, engine::GameObject* parent = nullptr) {
        return scene().CreateObject(name, parent);
    }

    void RunFrame(float dt = kFrame) { engine.RunFrame(dt); }
    void RunFrames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) RunFrame(dt);
    }
    // Runs whole frames until `seconds` of real time have passed.
    void RunSeconds(float seconds, float dt = kFrame) {
        for (float elapsed = 0; elapsed + dt * 0.5f < seconds; elapsed += dt) RunFrame(dt);
    }

    // The pointer goes down at `screen` in the next frame, which then runs.
    void Press(engine::Vec2 screen) {
        platform.SetPointer(true, screen);
        RunFrame();
    }
    // The held pointer moves to `screen` and a frame runs.
    void DragTo(engine::Vec2 screen) {
        platform.MovePointer(screen);
        RunFrame();
    }
    // The pointer comes up where it is (or at `screen`) and a frame runs.
    void Release() { ReleaseAt(platform.pointer()); }
    void ReleaseAt(engine::Vec2 screen) {
        platform.SetPointer(false, screen);
        RunFrame();
    }
    // The system takes the held pointer away (an edge swipe) and a frame runs.
    void Cancel() {
        platform.CancelPointer();
        RunFrame();
    }
    void Tap(engine::Vec2 screen) {
        Press(screen);
        Release();
    }
    // Where a world point is on the screen, through the scene's camera.
    engine::Vec2 ScreenOf(engine::Vec2 world) const { return scene().WorldToScreen(world); }

    engine::NullPlatform platform;
    engine::Engine engine;
};

// The same as a GoogleTest fixture: TEST_F(EngineTest, ...) { Create("x"); RunFrame(); }
class EngineTest : public ::testing::Test, public EngineFixture {};

}  // namespace furrow_test
