#include "game/core/bgm_controller.hpp"

#include "engine/audio/sound_player.hpp"
#include "engine/engine.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_instance.hpp"
#include "game/core/sound_bank.hpp"

namespace furrow {

engine::InstanceRef<BGMController> BGMController::buat;

BGMController* BGMController::Buat() { return SceneInstance(buat); }

void BGMController::Start() {
    GameManager::Buat()->OnNextDay.AddListener(lifetime(), [this] { NextDay(); });
    audioSource = GetComponent<engine::SoundPlayer>();
    NextDay();
    audioSource->Play();
}

void BGMController::NextDay() {
    const GameManager& game = *GameManager::Buat();
    if (game.weather == "Rainy") {
        // The pitch follows indoors and outdoors every frame.
        SetClip(rainy);
    } else {
        audioSource->SetPitch(1);
        if (game.season == "Spring") SetClip(spring);
        else if (game.season == "Summer") SetClip(summer);
        else if (game.season == "Autumn") SetClip(autumn);
        else if (game.season == "Winter") SetClip(winter);
    }
    audioSource->Play();
}

void BGMController::SetClip(std::shared_ptr<const engine::AudioClip>& tune) {
    // A tune is rendered the first time it plays, so start-up does not wait for music.
    tune = SoundBank::Ready(engine().platform.files(), engine().assets, tune);
    audioSource->clip = tune;
}

void BGMController::Update() {
    const GameManager& game = *GameManager::Buat();
    if (game.weather == "Rainy") audioSource->SetPitch(game.indoor ? -0.74f : 1.0f);
}

}  // namespace furrow
