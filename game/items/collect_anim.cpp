/*
 * Flies a copied icon to the bag and then removes it. Start fixes the target once and hands the
 * movement to the scene's tweens, while Update keeps its own clock and destroys the object after
 * the same kFlightSeconds.
 */
#include "game/items/collect_anim.hpp"

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/rect.hpp"
#include "engine/scene.hpp"
#include "engine/sprite_renderer.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/ui_element.hpp"
#include "game/core/game_manager.hpp"

namespace furrow {

engine::Vec2 CollectAnim::BagWorldPosition() {
    GameManager* game = GameManager::Buat();
    if (!game || !game->bag) return {};
    engine::GameObject& bag = *game->bag;
    // The bag icon is a HUD widget: its place in the world is the world point under its centre.
    if (const auto* widget = bag.GetComponent<engine::UIElement>()) {
        // For example, a rect with x 100 and w 40 gives a centre x of 120.
        const engine::Rect screen = bag.scene().ScreenRectOf(*widget);
        return bag.scene().ScreenToWorld({screen.x + screen.w / 2, screen.y + screen.h / 2});
    }
    return bag.transform.position();
}

void CollectAnim::Start() {
    bagPos = BagWorldPosition();
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->sprite = image;
    if (auto* icon = GetComponent<engine::Icon>()) icon->sprite = image;
    scene().tweens().Move(gameObject(), bagPos, kFlightSeconds, true);
}

void CollectAnim::Update() {
    duration += engine().time.deltaTime;
    // The pending check keeps Destroy from being requested twice if another Update comes before
    // the removal.
    if (duration >= kFlightSeconds && !gameObject().destroyPending()) scene().Destroy(gameObject());
}

}  // namespace furrow
