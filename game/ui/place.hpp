#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/color.hpp"

namespace engine {
class GameObject;
}

namespace furrow {

// One location of the world: what the content file says of it, and the root that holds
// its contents once the scene is built. Every part of the game that needs a location's
// name, its root or its nature reads it here.
struct Place {
    std::string name;               // the name its fades carry ("Chop")
    std::string displayName;        // what the player reads for it ("Coop")
    std::vector<std::string> from;  // the places it is reached from, hidden on arrival; none: no way in
    bool firstVisit = false;        // a page explains it on the player's first arrival
    // A room: its door sounds on the way in, its own tint replaces the daylight's, no sky
    // weather shows, and the rain's tune is heard through its walls.
    bool indoor = false;
    engine::Color tint;                  // a room's background tint
    engine::GameObject* root = nullptr;  // its contents; set when the scene is built
    std::function<void()> arrived;       // what else arriving does (the cave lays out a floor), or empty
};

}  // namespace furrow
