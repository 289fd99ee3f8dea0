#include "game/core/ground_tint.hpp"

#include "engine/sprite_renderer.hpp"
#include "game/core/game_manager.hpp"

namespace furrow {

void GroundTint::Update() {
    const GameManager* game = GameManager::Buat();
    auto* ground = GetComponent<engine::SpriteRenderer>();
    if (game && game->bgController && ground) ground->color = game->bgController->color;
}

}  // namespace furrow
