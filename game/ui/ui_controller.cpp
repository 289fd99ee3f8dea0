#include "game/ui/ui_controller.hpp"

#include <string>

#include "engine/ui/icon.hpp"
#include "engine/scene.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "game/core/game_manager.hpp"

namespace furrow {
namespace {

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

void UIController::Start() {
    WriteSeasonAndDate();
    // Coloured once: a season that changes during play keeps its colour until the next start.
    ColourSeason();
    UiUpdate();
    GameManager::Buat()->OnUiUpdate.AddListener(lifetime(), [this] { UiUpdate(); });
}

void UIController::Update() {
    const GameManager& game = *GameManager::Buat();
    moneyText->text = std::to_string(game.money) + " G";
    WriteSeasonAndDate();
    amPmText->text = game.amPM;
    WriteClock();
    ShowWeather();
}

void UIController::UiUpdate() {}

void UIController::ShowMessage(const std::string& text) {
    constexpr float kShownSeconds = 8;
    constexpr float kFadeSeconds = 0.5f;
    messageText->text = text;
    messagePanel->gameObject().SetActive(true);
    messagePanel->alpha = 1;
    engine::Scene& s = scene();
    s.sequences().Stop(messageSequence_);
    messageSequence_ = s.sequences().Start(
        lifetime(), engine::Sequence()
                        .Wait(kShownSeconds)
                        .Then([this, &s] { s.tweens().FadeAlpha(*messagePanel, 0, kFadeSeconds); })
                        .Wait(kFadeSeconds)
                        .Then([this] { messagePanel->gameObject().SetActive(false); }));
}

void UIController::WriteSeasonAndDate() {
    const GameManager& game = *GameManager::Buat();
    seasonText->text = game.season;
    dateText->text = "(" + std::to_string(game.date) + ", " + game.day + ")";
}

void UIController::ColourSeason() {
    const std::string& season = GameManager::Buat()->season;
    if (season == "Spring") seasonText->color = {1, 0, 1, 1};
    else if (season == "Summer") seasonText->color = {0, 1, 0, 1};
    else if (season == "Autumn") seasonText->color = {1, 0.92156863f, 0.015686275f, 1};
    else if (season == "Winter") seasonText->color = {0, 1, 1, 1};
}

void UIController::WriteClock() {
    const GameManager& game = *GameManager::Buat();
    minutText->text = TwoDigits(game.timeMinut);
    hourText->text = TwoDigits(game.timeHour);
}

void UIController::ShowWeather() {
    const std::string& now = GameManager::Buat()->weather;
    if (now == "Sunny") weather->sprite = sunnyIcon;
    else if (now == "Rainy") weather->sprite = rainyIcon;
    else if (now == "Snowy") weather->sprite = snowyIcon;
}

}  // namespace furrow
