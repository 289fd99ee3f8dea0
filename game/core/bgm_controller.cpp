/*
 * Keeps one sound player on the tune that the day's weather and season call for. Start() makes the
 * choice once, and the manager's OnNextDay event repeats it. A tune that is not rendered yet
 * leaves waiting_ pointing at its field, which Update() polls until the clip can be swapped in and
 * started.
 */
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
        // Update() sets the pitch only in rain, so a dry day has to undo the -0.74 that a rainy
        // day indoors may have left.
        audioSource->SetPitch(1);
        if (game.season == "Spring") SetClip(spring);
        else if (game.season == "Summer") SetClip(summer);
        else if (game.season == "Autumn") SetClip(autumn);
        else if (game.season == "Winter") SetClip(winter);
    }
    audioSource->Play();
}

// `tune` is the field itself, so the rendered clip is written back and kept for later days.
// Clearing waiting_ first keeps an earlier pending tune from replacing this one.
void BGMController::SetClip(std::shared_ptr<const engine::AudioClip>& tune) {
    waiting_ = nullptr;
    if (auto ready = Rendered(tune)) tune = std::move(ready);
    else waiting_ = &tune;
    audioSource->clip = tune;
}

void BGMController::Stop() {
    waiting_ = nullptr;
    audioSource->Stop();
}

std::shared_ptr<const engine::AudioClip> BGMController::Rendered(const std::shared_ptr<const engine::AudioClip>& tune) {
    return SoundBank::Ready(engine().platform.files(), engine().assets, tune);
}

// A tune still being rendered in the background starts once it is done, so that no
// frame waits for music.
void BGMController::StartWhenRendered() {
    auto ready = Rendered(*waiting_);
    if (!ready) return;
    *waiting_ = ready;
    audioSource->clip = std::move(ready);
    waiting_ = nullptr;
    audioSource->Play();
}

void BGMController::Update() {
    if (waiting_) StartWhenRendered();
    const GameManager& game = *GameManager::Buat();
    if (game.weather == "Rainy") audioSource->SetPitch(game.indoor ? -0.74f : 1.0f);
}

}  // namespace furrow
