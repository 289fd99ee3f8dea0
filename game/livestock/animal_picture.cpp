/*
 * Passes a press to the slot only while this object's own sprite renderer exists and is enabled.
 */
#include "game/livestock/animal_picture.hpp"

#include "engine/sprite_renderer.hpp"
#include "game/livestock/animal_controller.hpp"

namespace furrow {

void AnimalPicture::OnPointerDown() {
    const auto* look = GetComponent<engine::SpriteRenderer>();
    if (look && look->enabled()) animalController->OnPointerDown();
}

}  // namespace furrow
