#include "game/ui/swipe_controller.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/scene.hpp"
#include "game/core/game_manager.hpp"
#include "game/ui/ui_controller.hpp"

namespace furrow {

void SwipeController::Start() {
    uIController = scene().FindObjectOfType<UIController>();
    GameManager& game = *GameManager::Buat();
    game.OnShowStorage.AddListener(lifetime(), [this](bool x) { interactable = !x; });
    game.OnShowShop.AddListener(lifetime(), [this](bool x) { interactable = !x; });
    game.OnFishing.AddListener(lifetime(), [this](bool x) { interactable = !x; });
    if (uIController) uIController->OnUIBack.AddListener(lifetime(), [this] { interactable = true; });
}

void SwipeController::OnPointerDown() {
    if (!interactable) return;
    selected = true;
    tap = true;
    startPosX = PointerWorldX() - gameObject().transform.position().x;
    startTouch = engine().input.pointerPosition;
}

void SwipeController::Update() {
    if (tap) on = false;  // a new press allows one new swipe
    swipeLeft = swipeRight = tap = false;
    if (selected) FollowFinger();
    const engine::Input& input = engine().input;
    if (input.pointerUp || input.pointerCancelled) {
        selected = false;
        swipeDelta = startTouch = {};
    }
    swipeDelta = {};
    if (selected && input.pointerHeld) swipeDelta = input.pointerPosition - startTouch;
    TakeSwipe();
}

float SwipeController::PointerWorldX() const { return scene().ScreenToWorld(engine().input.pointerPosition).x; }

void SwipeController::FollowFinger() {
    engine::Transform& t = gameObject().transform;
    t.SetPosition({PointerWorldX() - startPosX, t.position().y});
}

// One page per press: once a swipe is taken `on` holds further ones off until the next
// press; a drag past the last page takes nothing, so `on` stays clear for the way back.
void SwipeController::TakeSwipe() {
    if (swipeDelta.Length() <= kSwipePixels || std::abs(swipeDelta.x) <= std::abs(swipeDelta.y)) return;
    if (swipeDelta.x < 0) {
        if (!on && index < maxIndex) {
            swipeLeft = true;
            ++index;
        }
    } else if (swipeDelta.x > 0 && !on && index > minIndex) {
        swipeRight = true;
        --index;
    }
}

}  // namespace furrow
