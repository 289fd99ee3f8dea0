#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/animator.hpp"
#include "engine/audio/sound_player.hpp"
#include "engine/engine.hpp"
#include "engine/light_2d.hpp"
#include "engine/platform/null/null_platform.hpp"
#include "engine/sprite_renderer.hpp"
#include "game/core/bgm_controller.hpp"
#include "game/core/day_night_cycle_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/light_color_setter.hpp"
#include "tests/support/null_rig.hpp"
#include "tests/support/test_clip.hpp"

namespace furrow::test {

// A small "MainGame" on the null platform: the hub, the HUD animator, the background,
// rain and cloud objects, the day-night light and the music, wired as the game does.
class CoreFixture : public ::testing::Test, protected furrow_test::NullRig {
protected:
    static constexpr float kFrame = 1.0f / 60;
    static inline const engine::Color kSunny{1, 1, 0.9f, 1};
    static inline const engine::Color kRain{0.5f, 0.5f, 0.6f, 1};
    static inline const engine::Color kDawn{0.1f, 0.1f, 0.3f, 1};
    static inline const engine::Color kDusk{0.9f, 0.5f, 0.2f, 1};

    CoreFixture() : NullRig("core", 7) {}

    void SetUp() override {
        engine_.log.recording = true;
        engine_.scenes.Register("MainGame", [this](engine::Scene& scene) { Build(scene); });
        engine_.scenes.LoadScene("MainGame");
        Frame();  // start steps
    }

    void TearDown() override { engine_.scenes.UnloadAll(); }

    // Runs one frame of `dt` seconds.
    void Frame(float dt = kFrame) { engine_.RunFrame(dt); }
    // A press on one frame and the release on the next.
    void Tap() {
        platform_.SetPointer(true, {10, 10});
        Frame();
        platform_.SetPointer(false, {10, 10});
        Frame();
    }
    // Makes the next frame take one clock step.
    void StepClock() {
        game->timing = 0;
        Frame();
    }
    // Whether the line was ever logged in this test.
    bool Logged(const std::string& line) const { return furrow_test::Has(engine_.log.lines(), line); }
    // A tenth of a second of sound, long enough for the music to be heard playing.
    static std::shared_ptr<const engine::AudioClip> TestClip(const std::string& name) {
        return furrow_test::TestClip(name, 0.1f, 22050, 2205);
    }

    void Build(engine::Scene& scene) {
        engine::GameObject& hub = scene.CreateObject("GameManager");
        game = &hub.AddComponent<GameManager>();
        engine::GameObject& hud = scene.CreateObject("HUD");
        hudAnimator = &hud.AddComponent<engine::Animator>();
        background = &scene.CreateObject("Background").AddComponent<engine::SpriteRenderer>();
        rain = &scene.CreateObject("Rain");
        cloud = &scene.CreateObject("Cloud");
        cave = &scene.CreateObject("Cave");
        cave->SetActive(false);

        engine::GameObject& sun = scene.CreateObject("Light");
        light2d = &sun.AddComponent<engine::Light2D>();
        lightSetter = &sun.AddComponent<LightColorSetter>();
        lightSetter->gradient = engine::Gradient({{0, kDawn}, {1, kDusk}});
        light = &sun.AddComponent<DayNightCycleController>();

        engine::GameObject& musicObject = scene.CreateObject("Music");
        musicObject.AddComponent<engine::SoundPlayer>().loop = true;
        music = &musicObject.AddComponent<BGMController>();
        music->spring = TestClip("spring");
        music->summer = TestClip("summer");
        music->autumn = TestClip("autumn");
        music->winter = TestClip("winter");
        music->rainy = TestClip("rainy");

        game->uIAnimator = hudAnimator;
        game->bgController = background;
        game->rainFX = rain;
        game->cloud = cloud;
        game->caveContent = cave;
        game->sunnyColor = kSunny;
        game->rainColor = kRain;
        game->dayNightCycleController = light;
        game->timeSpeed = 1000;  // the clock steps only when a test asks
    }

    bool MusicPlaying() const { return music->audioSource && music->audioSource->isPlaying(); }

    GameManager* game = nullptr;
    engine::Animator* hudAnimator = nullptr;
    engine::SpriteRenderer* background = nullptr;
    engine::GameObject* rain = nullptr;
    engine::GameObject* cloud = nullptr;
    engine::GameObject* cave = nullptr;  // the cave's content root, shown while underground
    engine::Light2D* light2d = nullptr;
    LightColorSetter* lightSetter = nullptr;
    DayNightCycleController* light = nullptr;
    BGMController* music = nullptr;
};

}  // namespace furrow::test
