#include "game/scene/swipe_builder.hpp"

#include "engine/box_collider.hpp"
#include "engine/game_object.hpp"
#include "game/ui/swipe.hpp"
#include "game/ui/swipe_controller.hpp"

namespace furrow {

void SwipeBuilder::BuildHouseStrip(engine::GameObject& houseContent) {
    // The surface lies under the places on the floor, so a tap on the bed stays the bed's.
    houseContent.GetComponent<engine::BoxCollider>()->sortingOrder = -1;
    auto& detector = houseContent.AddComponent<SwipeController>();
    detector.index = kHouseFirstPage;
    detector.minIndex = kHouseFirstPage;
    detector.maxIndex = kHouseLastPage;
    auto& swipe = houseContent.AddComponent<Swipe>();
    swipe.swipeController = &detector;
    swipe.gameContent = &houseContent;
    swipe.desiredPosition = houseContent.transform.position();  // the first page
}

}  // namespace furrow
