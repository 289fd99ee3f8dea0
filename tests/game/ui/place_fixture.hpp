#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/test_clip.hpp"
#include "engine/animator.hpp"
#include "engine/audio/sound_player.hpp"
#include "engine/box_collider.hpp"
#include "engine/platform/disk_file_system.hpp"
#include "engine/sprite_renderer.hpp"
#include "game/core/bgm_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/ui/fader_controller.hpp"
#include "game/scene/content_loader.hpp"
#include "game/ui/place_controller.hpp"
#include "game/ui/place_table.hpp"
#include "game/ui/ui_controller.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/recorded_output.hpp"

namespace furrow::test {

// The hub with every location root, the effects player, the HUD animator, the fader, the
// music, and a HUD whose own behaviour stays off (only its fields and OnUIBack are used).
// Places are added with AddPlace before the scene starts.
class PlaceFixture : public ::testing::Test, public furrow_test::EngineFixture {
protected:
    static std::shared_ptr<const engine::AudioClip> Clip(const std::string& name, float sample) {
        return furrow_test::TestClip(name, sample, 44100, 441);
    }

    // Builds the scene with places at x = 0, 2, 4, ... of the given status and name.
    void Build(const std::vector<std::pair<std::string, std::string>>& places) {
        engine.mixer.recording = true;
        engine.log.recording = true;
        LoadScene("MainGame", [this, places](engine::Scene& scene) {
            engine::GameObject& hub = scene.CreateObject("GameManager");
            game = &hub.AddComponent<GameManager>();
            game->tutorial = true;  // a new game: nothing is loaded
            game->timeSpeed = 1000;
            SE = &hub.AddComponent<engine::SoundPlayer>();
            game->SE = SE;
            game->doorSound = Clip("door", 0.5f);
            game->bgController = &scene.CreateObject("Background").AddComponent<engine::SpriteRenderer>();
            for (engine::GameObject** root : Roots()) *root = &scene.CreateObject("content");
            game->places = &hub.AddComponent<PlaceTable>();
            game->places->places = GamePlaces();

            engine::GameObject& hud = scene.CreateObject("HUD");
            hudAnimator = &hud.AddComponent<engine::Animator>();
            game->uIAnimator = hudAnimator;
            this->hud = &hud.AddComponent<UIController>();
            this->hud->SetEnabled(false);

            fader = &scene.CreateObject("Fader").AddComponent<FaderController>();
            fader->gameManager = game;

            engine::GameObject& musicObject = scene.CreateObject("Music");
            musicObject.AddComponent<engine::SoundPlayer>().loop = true;
            music = &musicObject.AddComponent<BGMController>();
            music->spring = music->summer = music->autumn = music->winter = music->rainy = Clip("tune", 0);

            float x = 0;
            for (const auto& [status, names] : places) {
                engine::GameObject& object = scene.CreateObject(names);
                object.transform.SetPosition({x, 0});
                object.AddComponent<engine::BoxCollider>();
                PlaceController& place = object.AddComponent<PlaceController>();
                place.status = status;
                place.names = names;
                place.faderController = fader;
                place.uIAnimator = hudAnimator;
                this->places.push_back(&place);
                x += 2;
            }
        });
        RunFrame();  // start steps
        output.Drain();
    }

    // The places of the content file, each given its root among the hub's.
    std::vector<Place> GamePlaces() {
        engine::DiskFileSystem files(FURROW_ASSET_DIR, ::testing::TempDir());
        std::vector<Place> places = LoadContent(*files.ReadAsset("content.json"), "content.json", nullptr).places;
        const std::map<std::string, engine::GameObject*> roots{
            {"House", game->houseContent},   {"Farm", game->farmContent},   {"Town", game->townContent},
            {"Forest", game->forestContent}, {"Beach", game->beachContent}, {"Cave", game->caveContent},
            {"Chop", game->chopContent},     {"Barn", game->barnContent},   {"Shed", game->shedContent}};
        for (Place& place : places) place.root = roots.at(place.name);
        return places;
    }

    std::vector<engine::GameObject**> Roots() {
        return {&game->houseContent, &game->farmContent, &game->townContent, &game->forestContent, &game->beachContent,
                &game->caveContent,  &game->chopContent, &game->barnContent, &game->shedContent};
    }

    void TapPlace(const PlaceController& place) { Tap(ScreenOf(place.gameObject().transform.position())); }

    // The level of the effects now sounding, read from the mixed output; they are then
    // played out, so the next reading hears only what starts after it.
    float MixedLevel() {
        std::vector<float> stereo(2 * 1000);
        engine.mixer.Mix(stereo.data(), 1000);
        return stereo[0];
    }

    furrow_test::RecordedOutput output{[this]() -> engine::Engine& { return engine; }, [this] { return hudAnimator; }};
    GameManager* game = nullptr;
    engine::SoundPlayer* SE = nullptr;
    engine::Animator* hudAnimator = nullptr;
    UIController* hud = nullptr;
    FaderController* fader = nullptr;
    BGMController* music = nullptr;
    std::vector<PlaceController*> places;
};

}  // namespace furrow::test
