#pragma once

#include "engine/component.hpp"

namespace furrow {

class AnimalMiniGameController;

// A foam bubble of the care mini-game: it goes when the run is closed or finished (or
// after its few seconds, which the mini-game schedules).
class BubbleController : public engine::Component {
public:
    AnimalMiniGameController* animalMiniGameController = nullptr;

    void Start() override;
};

}  // namespace furrow
