/*
 * Fits the house interior to the house level on every frame, so an upgrade shows without any
 * notification. The collider and SwipeController must sit on the same object.
 */
#include "game/ui/content_controller.hpp"

#include <cstdint>

#include "engine/box_collider.hpp"
#include "engine/game_object.hpp"
#include "game/core/game_manager.hpp"
#include "game/ui/swipe_controller.hpp"

namespace furrow {
namespace {

struct HouseShape {
    engine::Vec2 offset;
    engine::Vec2 size;
    std::int32_t minIndex;  // the kitchen is page 0, reachable only in the big house
    bool kitchen;
};

// With the offset as the centre, both boxes end on the right at about 6.9085 (-0.0784 + 6.9869 and
// 2.4794 + 4.4292), so only the left edge moves.
constexpr HouseShape kBigHouse{{-0.07836986f, -0.7633371f}, {13.97382f, 2.095959f}, 0, true};
constexpr HouseShape kSmallHouse{{2.479388f, -0.7633371f}, {8.858301f, 2.095959f}, 1, false};

}  // namespace

void ContentController::Update() {
    const HouseShape& shape = GameManager::Buat()->houseLevel > 1 ? kBigHouse : kSmallHouse;
    auto& box = *GetComponent<engine::BoxCollider>();
    box.offset = shape.offset;
    box.size = shape.size;
    GetComponent<SwipeController>()->minIndex = shape.minIndex;
    kitchen->SetActive(shape.kitchen);
}

}  // namespace furrow
