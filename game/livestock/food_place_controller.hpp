#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"

namespace engine {
class GameObject;
}

namespace furrow {

class LivestockData;

// One building's row of three troughs: shows the food in each filled trough, and empties
// every trough, of both buildings, when a new day begins.
class FoodPlaceController : public engine::Component {
public:
    std::string type;                       // "Barn" or "Chop"
    std::vector<engine::GameObject*> food;  // the food pictures of troughs 0, 1 and 2
    LivestockData* livestockData = nullptr;

    void Start() override;
    void Update() override;

private:
    void NextDay();

    const std::vector<bool>* troughs_ = nullptr;  // this building's, found by `type` at Start
};

}  // namespace furrow
