#pragma once

#include "engine/component.hpp"

namespace furrow {

class AnimalController;

// The picture of an animal slot in the barn or coop, with the collider the player taps.
// It lives under the building's content and passes presses on to its slot, whose logic
// runs on an object that stays active while the player is elsewhere. A picture with no
// animal shown is an empty stall and takes no taps.
class AnimalPicture : public engine::Component {
public:
    AnimalController* animalController = nullptr;

    void OnPointerDown() override;
};

}  // namespace furrow
