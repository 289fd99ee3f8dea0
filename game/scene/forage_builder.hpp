#pragma once

#include <string>
#include <vector>

#include "engine/vec2.hpp"
#include "game/scene/forage_values.hpp"
#include "game/scene/scene_kit.hpp"

namespace engine {
class GameObject;
}

namespace furrow {

class ForagingController;
class GameManager;

// Puts the forage spots of the content file into their locations: a wild spot becomes one
// spot per season that its list fills, a tree a seasonal tree with its stump, a nest an
// egg in the coop. The locations must already be built. A spot's growth runs on an
// object that stays active, so nights count while the player is elsewhere; its look and
// collider stand in the location.
class ForageBuilder {
public:
    ForageBuilder(SceneKit& kit, GameManager& game, const ForageValues& forage);

    void Build();

private:
    // What a spot looks like and where it takes a tap.
    struct Looks {
        std::string ripe;
        std::string growing;
        engine::Vec2 growingOffset;  // where the growing look stands against the ripe one
        std::vector<engine::Vec2> outline;
        int sortingOrder = 0;
    };

    engine::GameObject& Root(const std::string& location) const;
    void Wild(const ForageSpotValues& spot, std::size_t ordinal);
    void Tree(const ForageSpotValues& spot);
    void Nest(const ForageSpotValues& spot);
    ForagingController& Spot(const std::string& name, const ForageSpotValues& spot, Item& item, const Looks& looks);

    SceneKit& kit_;
    GameManager& game_;
    const ForageValues& forage_;
    engine::GameObject* growth_ = nullptr;  // the spots' logic, always active
};

}  // namespace furrow
