#pragma once

#include "engine/component.hpp"

namespace engine {

// Pauses its scene while it is active and enabled (see Scene::paused). Put it on a
// modal panel: showing the panel stops the game's time, hiding it lets it run again.
// Several may hold the pause at once; it ends when the last lets go.
class ScenePause : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
