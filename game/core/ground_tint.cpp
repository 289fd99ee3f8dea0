/*
 * Copies the background's current tint each frame, doing nothing while the hub, its background or
 * the own renderer is missing.
 */
#include "game/core/ground_tint.hpp"

#include "engine/sprite_renderer.hpp"
#include "game/core/game_manager.hpp"

namespace furrow {

void GroundTint::Start() {
    game_ = GameManager::Buat();
    ground_ = GetComponent<engine::SpriteRenderer>();
}

void GroundTint::Update() {
    if (game_ && game_->bgController && ground_) ground_->color = game_->bgController->color;
}

}  // namespace furrow
