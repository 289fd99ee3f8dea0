#pragma once

#include "engine/component.hpp"

namespace engine {
struct Sprite;
}

namespace furrow {

// The house on the farm: small before the upgrade, big after, in the season's colours.
class HouseController : public engine::Component {
public:
    const engine::Sprite* springSmall = nullptr;
    const engine::Sprite* summerSmall = nullptr;
    const engine::Sprite* fallSmall = nullptr;
    const engine::Sprite* winterSmall = nullptr;
    const engine::Sprite* springBig = nullptr;
    const engine::Sprite* summerBig = nullptr;
    const engine::Sprite* fallBig = nullptr;
    const engine::Sprite* winterBig = nullptr;

    void Update() override;
};

}  // namespace furrow
