/*
 * Shows the season's picture by polling the hub every frame, so a new season needs no event. The
 * choice sits in a free function that the house shares.
 */
#include "game/core/season_changer.hpp"

#include "engine/sprite_renderer.hpp"
#include "game/core/game_manager.hpp"

namespace furrow {

void SeasonChanger::Start() {
    game_ = GameManager::Buat();
    renderer_ = GetComponent<engine::SpriteRenderer>();
}

void SeasonChanger::Update() { ShowSeasonPicture(*renderer_, game_->season, spring, summer, fall, winter); }

void ShowSeasonPicture(engine::SpriteRenderer& renderer, const std::string& season, const engine::Sprite* spring,
                       const engine::Sprite* summer, const engine::Sprite* fall, const engine::Sprite* winter) {
    // Names must match the calendar's spelling exactly: "Autumn" selects `fall`, while "Fall"
    // would match nothing.
    if (season == "Spring") renderer.sprite = spring;
    else if (season == "Summer") renderer.sprite = summer;
    else if (season == "Autumn") renderer.sprite = fall;
    else if (season == "Winter") renderer.sprite = winter;
}

}  // namespace furrow
