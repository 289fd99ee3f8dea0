#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/instance_ref.hpp"

namespace furrow {

struct Plant;

// The scene's list of every plant; planting and restoring a plot search it by name.
class PlantDataBase : public engine::Component {
public:
    std::vector<Plant*> plants;

    // The catalogue in use: the first one created while none is alive.
    static engine::InstanceRef<PlantDataBase> buat;

    void Awake() override;
};

}  // namespace furrow
